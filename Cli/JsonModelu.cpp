#include "JsonModelu.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TypyProste.h"

QJsonObject JsonElementu(const TElement& E) {
    return QJsonObject{
        {QStringLiteral("Indeks"), E.Indeks()},
        {QStringLiteral("SAP"), E.SAP()},
        {QStringLiteral("Nazwa"), E.Nazwa()},
        {QStringLiteral("NazwaRozszerzona"), E.NazwaRozszerzona()},
        {QStringLiteral("RelTyp"), TypyProste::Kod(E.RelTyp())},
        {QStringLiteral("TypElementu"), TypyProste::Identyfikator(E.TypElementu())},
        {QStringLiteral("HMin"), E.Hmin()},
        {QStringLiteral("HMax"), E.Hmax()},
        {QStringLiteral("LSztuk"), E.LSztuk()},
        {QStringLiteral("Cena"), E.Cena()},
        {QStringLiteral("RelOK"), E.RelOK()},
        {QStringLiteral("Formularz"), E.Formularz()},
    };
}

QJsonArray JsonListy(const TElemList& L) {
    QJsonArray a;
    for (int i = 0; i < L.Count(); ++i)
        if (const TElement* e = L.Items(i)) a.append(JsonElementu(*e));
    return a;
}
