#pragma once
// The model as the batch front end prints it.
#include <QJsonArray>
#include <QJsonObject>

#include <QString>

class TElement;
class TElemList;
class TStudnia;

QJsonObject JsonElementu(const TElement& E);
QJsonArray JsonListy(const TElemList& L);
QJsonObject JsonStudni(const TStudnia& S);

// Builds a well from its JSON description, completing every element from the catalogue;
// raises EBrakElementu for an unknown index and EConvertError for a malformed description.
void WypelnijStudnieZJson(TStudnia& S, const QJsonObject& Opis, bool Inteligentnie);
