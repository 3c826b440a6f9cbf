#include "JsonModelu.h"

#include "Dane/TDane.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Platforma/Wyjatek.h"

#include <QJsonValue>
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

namespace {
QString sygnal(const TKomunikaty& K) {
    const TTypKomunikatu s = K.DajSygnal();
    return TypyProste::Identyfikator(s == tkBlad || s == tkOstrzezenie ? s : tkOK);
}

double liczba(const QJsonObject& O, const char* Klucz, double Domyslna) {
    const QJsonValue v = O.value(QLatin1String(Klucz));
    if (v.isUndefined()) return Domyslna;
    if (!v.isDouble()) throw EConvertError(QStringLiteral("Pole \"%1\" musi być liczbą").arg(QLatin1String(Klucz)));
    return v.toDouble();
}

QString tekst(const QJsonObject& O, const char* Klucz, const QString& Domyslny) {
    const QJsonValue v = O.value(QLatin1String(Klucz));
    if (v.isUndefined()) return Domyslny;
    if (!v.isString()) throw EConvertError(QStringLiteral("Pole \"%1\" musi być tekstem").arg(QLatin1String(Klucz)));
    return v.toString();
}

QJsonArray tablica(const QJsonObject& O, const char* Klucz) {
    const QJsonValue v = O.value(QLatin1String(Klucz));
    if (v.isUndefined()) return {};
    if (!v.isArray()) throw EConvertError(QStringLiteral("Pole \"%1\" musi być tablicą").arg(QLatin1String(Klucz)));
    return v.toArray();
}
}  // namespace

QJsonObject JsonStudni(const TStudnia& S) {
    QJsonArray komunikaty;
    for (const TKomunikat& k : *S.Komunikaty())
        komunikaty.append(QJsonObject{{QStringLiteral("TypKomunikatu"), TypyProste::Identyfikator(k.TypKomunikatu)},
                                      {QStringLiteral("Tekst"), k.Tekst}});
    return QJsonObject{
        {QStringLiteral("Nazwa"), S.Nazwa()},
        {QStringLiteral("TypStudni"), TypyProste::Kod(S.TypStudni())},
        {QStringLiteral("KlasaZwienczenia"), TypyProste::Kod(S.KlasaZwienczenia())},
        {QStringLiteral("LiczbaSztuk"), S.LiczbaSztuk()},
        {QStringLiteral("RzTerenuM"), S.RzTerenuM()},
        {QStringLiteral("RzDnaM"), S.RzDnaM()},
        {QStringLiteral("Wysokosc"), S.HStudniM()},
        {QStringLiteral("HStudni"), S.HStudni()},
        {QStringLiteral("Hmin"), S.Hmin()},
        {QStringLiteral("Hmax"), S.Hmax()},
        {QStringLiteral("HRur"), S.HRur()},
        {QStringLiteral("StudniaOK"), S.StudniaOK},
        {QStringLiteral("Sygnal"), sygnal(*S.Komunikaty())},
        {QStringLiteral("CenaJednostkowa"), S.CenaJednostkowa()},
        {QStringLiteral("CenaJednostkowaBezUpustu"), S.CenaJednostkowaBezUpustu()},
        {QStringLiteral("Elementy"), JsonListy(*S.Elementy())},
        {QStringLiteral("Dodatki"), JsonListy(*S.Dodatki())},
        {QStringLiteral("Komunikaty"), komunikaty},
    };
}

void WypelnijStudnieZJson(TStudnia& S, const QJsonObject& Opis, bool Inteligentnie) {
    S.UstawTypStudni(TypyProste::ZKodu<TTypStudni>(tekst(Opis, "TypStudni", TypyProste::Kod(S.TypStudni()))));
    S.UstawKlasaZwienczenia(
        TypyProste::ZKodu<TKlasaZwienczenia>(tekst(Opis, "KlasaZwienczenia", TypyProste::Kod(S.KlasaZwienczenia()))));
    S.SetRzDnaM(liczba(Opis, "RzDnaM", S.RzDnaM()));
    S.SetRzTerenuM(liczba(Opis, "RzTerenuM", S.RzTerenuM()));
    const double sztuk = liczba(Opis, "LiczbaSztuk", S.LiczbaSztuk());
    if (sztuk < 1 || sztuk != static_cast<int>(sztuk))
        throw EConvertError(QStringLiteral("Pole \"LiczbaSztuk\" musi być liczbą całkowitą dodatnią"));
    S.SetLiczbaSztuk(static_cast<int>(sztuk));
    if (Opis.contains(QStringLiteral("Nazwa"))) S.SetNazwa(tekst(Opis, "Nazwa", QString()));

    for (const char* lista : {"Elementy", "Dodatki"}) {
        for (const QJsonValue& v : tablica(Opis, lista)) {
            if (!v.isObject()) throw EConvertError(QStringLiteral("Element musi być obiektem JSON"));
            const QJsonObject o = v.toObject();
            const QString indeks = tekst(o, "Indeks", QString());
            const double lSztuk = liczba(o, "LSztuk", 1);
            if (lSztuk < 1 || lSztuk != static_cast<int>(lSztuk))
                throw EConvertError(QStringLiteral("Pole \"LSztuk\" musi być liczbą całkowitą dodatnią"));
            TOwned<TElement> e(new TElement(nullptr));
            Dane()->CzytajElement(e.get(), indeks);
            e->UstawLSztuk(static_cast<int>(lSztuk));
            TElement* el = e.release();
            if (Inteligentnie)
                S.AddInteligetnieElementAlboDodatek(el);
            else if (el->TypElementu() == elDodatek || QLatin1String(lista) == QLatin1String("Dodatki"))
                S.Dodatki()->Add(el);
            else
                S.Elementy()->Add(el);
        }
    }
}
