#pragma once
// The model as the batch front end prints it.
#include <QJsonArray>
#include <QJsonObject>

class TElement;
class TElemList;

QJsonObject JsonElementu(const TElement& E);
QJsonArray JsonListy(const TElemList& L);
