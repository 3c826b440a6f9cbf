#pragma once
// The model as the batch front end prints it.
#include <QJsonArray>
#include <QJsonObject>

#include <QString>

class TElement;
class TElemList;
class TProjekt;
class TStudnia;

// Heights as the user reads them: metres to the millimetre, millimetres whole.
double ZaokraglijMetry(double AMetry);
double ZaokraglijMilimetry(double AMilimetry);

QJsonObject JsonElementu(const TElement& E);
QJsonArray JsonListy(const TElemList& L);
QJsonObject JsonStudni(const TStudnia& S);
// The project with its summaries rebuilt: data, wells, totals, element summaries (standard and
// optimised), custom-order tables, optimisation settings and statistics.
QJsonObject JsonProjektu(const TProjekt& P);
QJsonObject JsonCenProjektu(const TProjekt& P);
// Discount percentage by category name.
QJsonObject JsonUpustow(const TProjekt& P);
QJsonObject JsonOptymalizacji(const TProjekt& P);

// The object of a JSON text; EConvertError in Polish with the line and column of a syntax error.
QJsonObject CzytajObiektJson(const QByteArray& ADane, const QString& AOpis);

// Builds a well from its JSON description, completing every element from the catalogue;
// raises EBrakElementu for an unknown index and EConvertError for a malformed description, an
// unknown field name or an unknown type or class code.
void WypelnijStudnieZJson(TStudnia& S, const QJsonObject& Opis, bool Inteligentnie);
