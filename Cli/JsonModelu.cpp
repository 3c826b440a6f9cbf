/*
 * Turns the model (elements, wells, project totals, discounts and optimisation settings) into
 * QJsonObjects for printing, and reads JSON descriptions back into a well. Output is built as a
 * tree: JsonProjektu calls JsonStudni for each well, JsonStudni calls JsonListy, and JsonListy
 * calls JsonElementu for each element; heights are rounded on the way out. Input goes through
 * CzytajObiektJson and then WypelnijStudnieZJson. Unknown fields and wrongly typed values raise
 * EConvertError, and every element is completed from the catalogue through Dane().
 */
#include "JsonModelu.h"

#include "Dane/TDane.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWyporStudni.h"
#include "Encje/TypyProste.h"
#include "Platforma/Wyjatek.h"
#include "Encje/LimityProjektu.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>

// Rounds to three decimals. Example: 12.34567 becomes 12345.67, rounds to 12346, and is divided
// back to 12.346.
double ZaokraglijMetry(double AMetry) { return std::round(AMetry * 1000) / 1000; }
// std::round sends halves away from zero, so 1234.5 mm becomes 1235.
double ZaokraglijMilimetry(double AMilimetry) { return std::round(AMilimetry); }

QJsonObject JsonElementu(const TElement& E) {
    return QJsonObject{
        {QStringLiteral("Indeks"), E.Indeks()},
        {QStringLiteral("SAP"), E.SAP()},
        {QStringLiteral("Nazwa"), E.Nazwa()},
        {QStringLiteral("NazwaRozszerzona"), E.NazwaRozszerzona()},
        {QStringLiteral("RelTyp"), TypyProste::Kod(E.RelTyp())},
        {QStringLiteral("TypElementu"), TypyProste::Identyfikator(E.TypElementu())},
        {QStringLiteral("HMin"), ZaokraglijMilimetry(E.Hmin())},
        {QStringLiteral("HMax"), ZaokraglijMilimetry(E.Hmax())},
        {QStringLiteral("LSztuk"), E.LSztuk()},
        {QStringLiteral("CenaKatalogowa"), E.CenaJednostkowaBezUpustu()},
        {QStringLiteral("CenaBezUpustu"), E.CenaBezUpustu()},
        {QStringLiteral("Cena"), E.Cena()},
        {QStringLiteral("KategoriaUpustu"), E.KategoriaUpustu()},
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
    // Any signal other than error or warning is reported as tkOK, so the output has only three
    // possible values.
    return TypyProste::Identyfikator(s == tkBlad || s == tkOstrzezenie ? s : tkOK);
}

QString cytat(const QString& T) { return QStringLiteral("„") + T + QStringLiteral("”"); }

// A description may hold only the fields it names: a mistyped one must not fall back to a default.
void sprawdzPola(const QJsonObject& O, const QStringList& Dozwolone, const QString& Gdzie) {
    // Only field names are checked here. Each value's type is checked later, when liczba, tekst,
    // tablica or calkowita reads it.
    for (const QString& k : O.keys())
        if (!Dozwolone.contains(k))
            throw EConvertError(QStringLiteral("Nieznane pole %1 %2; dozwolone: %3").arg(cytat(k), Gdzie, Dozwolone.join(QStringLiteral(", "))));
}

double liczba(const QJsonObject& O, const char* Klucz, double Domyslna) {
    const QJsonValue v = O.value(QLatin1String(Klucz));
    // A missing key gives the default. A key present with null is not undefined, so null fails the
    // isDouble test and throws.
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
    // A missing array reads as empty, so a well described without "Elementy" or "Dodatki" gets
    // nothing added from that list.
    if (v.isUndefined()) return {};
    if (!v.isArray()) throw EConvertError(QStringLiteral("Pole \"%1\" musi być tablicą").arg(QLatin1String(Klucz)));
    return v.toArray();
}

int calkowita(const QJsonObject& O, const char* Klucz, int Domyslna) {
    // The default goes through the same test as a given value. Examples: 3.0 gives 3, 2.5 fails
    // the floor test and 0 fails the lower bound. The 1e9 cap keeps the cast within int.
    const double v = liczba(O, Klucz, Domyslna);
    if (v < 1 || v != std::floor(v) || v > 1e9)
        throw EConvertError(QStringLiteral("Pole \"%1\" musi być liczbą całkowitą dodatnią").arg(QLatin1String(Klucz)));
    return static_cast<int>(v);
}

QString opisBleduJson(QJsonParseError::ParseError B) {
    // Any code not listed here gets the generic "błąd składni".
    switch (B) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("oczekiwano przecinka albo „}”");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("brak dwukropka po nazwie pola");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("oczekiwano przecinka albo „]”");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("brak przecinka między wartościami");
    case QJsonParseError::IllegalValue: return QStringLiteral("niepoprawna wartość");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("dane kończą się w środku liczby");
    case QJsonParseError::IllegalNumber: return QStringLiteral("niepoprawna liczba");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("niepoprawny znak po \\");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("tekst nie jest poprawnym UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("niezamknięty tekst");
    case QJsonParseError::MissingObject: return QStringLiteral("oczekiwano obiektu");
    case QJsonParseError::DeepNesting: return QStringLiteral("zbyt głębokie zagnieżdżenie");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("dokument jest zbyt duży");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("nadmiarowe znaki po końcu dokumentu");
    default: return QStringLiteral("błąd składni");
    }
}
}  // namespace

QJsonObject CzytajObiektJson(const QByteArray& ADane, const QString& AOpis) {
    QJsonParseError blad{};
    const QJsonDocument doc = QJsonDocument::fromJson(ADane, &blad);
    if (blad.error != QJsonParseError::NoError) {
        // Line and column of the byte offset, columns counted in characters.
        const QByteArray przed = ADane.left(blad.offset);
        // lastIndexOf gives -1 when there is no newline, so on the first line poczatek is 0.
        const qsizetype poczatek = przed.lastIndexOf('\n') + 1;
        const int wiersz = static_cast<int>(przed.count('\n')) + 1;
        const int kolumna = QString::fromUtf8(przed.mid(poczatek)).size() + 1;
        throw EConvertError(QStringLiteral("Niepoprawny %1 (JSON), wiersz %2, kolumna %3: %4")
                                .arg(AOpis)
                                .arg(wiersz)
                                .arg(kolumna)
                                .arg(opisBleduJson(blad.error)));
    }
    // Well-formed JSON whose top level is an array or a scalar is rejected here, with no position.
    if (!doc.isObject()) throw EConvertError(QStringLiteral("Niepoprawny %1 (JSON): oczekiwano obiektu {...}").arg(AOpis));
    return doc.object();
}

QJsonObject JsonStudni(const TStudnia& S) {
    QJsonArray komunikaty;
    // Messages are written in the well's own order, each as its type identifier, key and text.
    for (const TKomunikat& k : *S.Komunikaty())
        komunikaty.append(QJsonObject{{QStringLiteral("TypKomunikatu"), TypyProste::Identyfikator(k.TypKomunikatu)},
                                      {QStringLiteral("Klucz"), k.Klucz},
                                      {QStringLiteral("Tekst"), k.Tekst}});
    QJsonObject w{
        {QStringLiteral("Nazwa"), S.Nazwa()},
        {QStringLiteral("TypStudni"), TypyProste::Kod(S.TypStudni())},
        {QStringLiteral("KlasaZwienczenia"), TypyProste::Kod(S.KlasaZwienczenia())},
        {QStringLiteral("LiczbaSztuk"), S.LiczbaSztuk()},
        {QStringLiteral("RzTerenuM"), ZaokraglijMetry(S.RzTerenuM())},
        {QStringLiteral("RzDnaM"), ZaokraglijMetry(S.RzDnaM())},
        {QStringLiteral("Wysokosc"), ZaokraglijMetry(S.HStudniM())},
        {QStringLiteral("HStudni"), S.HStudni()},
        {QStringLiteral("Hmin"), ZaokraglijMilimetry(S.Hmin())},
        {QStringLiteral("Hmax"), ZaokraglijMilimetry(S.Hmax())},
        {QStringLiteral("HRur"), ZaokraglijMilimetry(S.HRur())},
        {QStringLiteral("StudniaOK"), S.StudniaOK},
        {QStringLiteral("Sygnal"), sygnal(*S.Komunikaty())},
        {QStringLiteral("CenaJednostkowa"), S.CenaJednostkowa()},
        {QStringLiteral("CenaJednostkowaBezUpustu"), S.CenaJednostkowaBezUpustu()},
        {QStringLiteral("Cena"), S.Cena()},
        {QStringLiteral("CenaBezUpustu"), S.CenaBezUpustu()},
        {QStringLiteral("OCena"), S.DajOCene()},
        {QStringLiteral("OCenaBezUpustu"), S.DajOCeneBezUpustu()},
        {QStringLiteral("Elementy"), JsonListy(*S.Elementy())},
        {QStringLiteral("Dodatki"), JsonListy(*S.Dodatki())},
        {QStringLiteral("Komunikaty"), komunikaty},
    };
    // When the well has no water level, the key is left out rather than written as null.
    if (S.RzWodyM()) w.insert(QStringLiteral("RzWodyM"), ZaokraglijMetry(*S.RzWodyM()));
    // Whenever the water table stands above the bottom: the uplift, the weight and what is missing.
    if (const auto wypor = TWyporStudni::Oblicz(S, TRegulyWyporu::Domyslne())) {
        // Forces in kN are rounded to two decimals; the index on the next lines is rounded to
        // three.
        auto kn = [](double V) { return std::round(V * 100) / 100; };
        w.insert(QStringLiteral("Wypor"), QJsonObject{{QStringLiteral("RzWodyM"), ZaokraglijMetry(wypor->RzWodyM)},
                                                      {QStringLiteral("WyporKN"), kn(wypor->WyporKN)},
                                                      {QStringLiteral("CiezarKN"), kn(wypor->CiezarKN)},
                                                      {QStringLiteral("Wskaznik"), std::round(wypor->Wskaznik * 1000) / 1000},
                                                      {QStringLiteral("BalastKN"), kn(wypor->BalastKN)},
                                                      {QStringLiteral("BetonSuchyKN"), kn(wypor->BetonSuchyKN)},
                                                      {QStringLiteral("Metoda"), wypor->Metoda}});
    }
    // A network well: its structure, each pipe with what the well has for it, the import's notes.
    if (const auto& wezel = S.WezelSieci())
        w.insert(QStringLiteral("Siec"), QJsonObject{{QStringLiteral("Siec"), wezel->Siec},
                                                      {QStringLiteral("Struktura"), wezel->Struktura},
                                                      {QStringLiteral("Polaczenia"), QJsonArray::fromStringList(TBudowaZSieci::OpisPolaczen(
                                                                                         S, DomyslneModelu().SpadekKaskadyM))},
                                                      {QStringLiteral("Uwagi"), QJsonArray::fromStringList(wezel->Uwagi + wezel->UwagiBudowy)},
                                                      {QStringLiteral("CenaNiepelna"), S.CenaNiepelna()}});
    return w;
}

QJsonObject JsonCenProjektu(const TProjekt& P) {
    return QJsonObject{
        {QStringLiteral("Cena"), P.Cena()},
        {QStringLiteral("CenaBezUpustu"), P.CenaBezUpustu()},
        {QStringLiteral("OCena"), P.OCena()},
        {QStringLiteral("OCenaBezUpustu"), P.OCenaBezUpustu()},
        {QStringLiteral("ORoznica"), P.ORoznica()},
        {QStringLiteral("ORoznicaBezUpustu"), P.ORoznicaBezUpustu()},
    };
}

QJsonObject JsonUpustow(const TProjekt& P) {
    QJsonObject upusty;
    // Keys are category names. QJsonObject keeps one value per key, so of two categories with the
    // same name the later one's discount is kept.
    for (int i = 0; i < P.Upusty()->Count(); ++i) upusty.insert(P.Upusty()->Items(i)->Nazwa(), P.Upusty()->Items(i)->Upust());
    return upusty;
}

QJsonObject JsonOptymalizacji(const TProjekt& P) {
    const TKonfiguracjaOptymalizacji& k = *P.KonfiguracjaOptymalizacji();
    QJsonArray rury;
    // Well types are visited as integers 0 to LiczbaTypowStudni−1, each cast to TTypStudni. Those
    // in the manual set are listed by code in that order.
    for (int t = 0; t < TProjekt::LiczbaTypowStudni; ++t)
        if (k.ManualnaRury().Zawiera(static_cast<TTypStudni>(t))) rury.append(TypyProste::Kod(static_cast<TTypStudni>(t)));
    // Rows and columns of the window's statistics table.
    static const char* const wiersze[] = {"StandardBezUpustu", "OptymalizowanaBezUpustu", "RoznicaBezUpustu",
                                          "Standard", "Optymalizowana", "Roznica"};
    static const char* const kolumny[] = {"DrabinkiR1000NG", "RuryR1000NG", "RuryR600", "RuryR425", "RuryJ400", "RuryJ315", "Razem"};
    // t is indexed [row][column], 6 by 7, matching wiersze and kolumny. The output turns it around
    // into one object per column holding its six rows. Example: statystyka["RuryR600"]["Roznica"]
    // is t[5][2].
    const TTablicaWartosciOptymalizacji t = P.DajTabliceWartosciOptymalizacji();
    QJsonObject statystyka;
    // The literal bounds 7 and 6 must stay equal to the lengths of kolumny and wiersze.
    for (int c = 0; c < 7; ++c) {
        QJsonObject kol;
        for (int w = 0; w < 6; ++w) kol.insert(QLatin1String(wiersze[w]), t[w][c]);
        statystyka.insert(QLatin1String(kolumny[c]), kol);
    }
    // Stock lengths bought per group against the lower bound: how far the packing is from the best.
    QJsonArray paski;
    for (const TPaskiGrupy& g : TOptymalizacja::DajPaskiIGranice(P))
        paski.append(QJsonObject{{QStringLiteral("Grupa"), TypyProste::Kod(g.Grupa)},
                                 {QStringLiteral("Drabinki"), g.Drabinki},
                                 {QStringLiteral("Paski"), g.Paski},
                                 {QStringLiteral("DolnaGranica"), g.DolnaGranica},
                                 {QStringLiteral("GranicaLP"), g.GranicaLP},
                                 {QStringLiteral("Optimum"), g.Optimum()}});
    return QJsonObject{
        {QStringLiteral("Tryb"), TypyProste::Kod(k.Tryb())},
        {QStringLiteral("Wyzwalanie"), TypyProste::Kod(k.Wyzwalanie())},
        {QStringLiteral("Algorytm"), TypyProste::Kod(k.WybranyAlgorytm())},
        {QStringLiteral("ManualnaRury"), rury},
        {QStringLiteral("ManualnaDrabinki"), k.ManualnaDrabinki()},
        {QStringLiteral("Przeliczono"), P.OPrzeliczono()},
        {QStringLiteral("Statystyka"), statystyka},
        {QStringLiteral("Paski"), paski},
    };
}

QJsonObject JsonProjektu(const TProjekt& P) {
    QJsonArray studnie;
    // Wells appear in list order, and LiczbaStudni below is the same Count().
    for (int i = 0; i < P.StudList()->Count(); ++i) studnie.append(JsonStudni(*P.StudList()->Items(i)));
    QJsonObject formularze;
    // Only these three form types are written. A type whose table entry is null is left out of
    // "Formularze" rather than written as an empty list.
    for (TTypFormularza f : {tfRury, tfKrocce, tfRozprezne})
        if (const TElemList* l = P.TabelaZestawienFormularzy()[f]) formularze.insert(TypyProste::Kod(f), JsonListy(*l));
    return QJsonObject{
        {QStringLiteral("Nazwa"), P.Nazwa()},
        {QStringLiteral("Plik"), P.FileName()},
        {QStringLiteral("OpisProjektu"), P.OpisProjektu()},
        {QStringLiteral("DaneInwestora"), P.DaneInwestora()},
        {QStringLiteral("DaneProjektanta"), P.DaneProjektanta()},
        {QStringLiteral("Uwagi"), P.Uwagi()},
        {QStringLiteral("Miejscowosc"), P.Miejscowosc()},
        {QStringLiteral("DataProjektu"), P.DataProj().toString(Qt::ISODate)},
        {QStringLiteral("UpustyDzialaja"), P.UpustyDzialaja()},
        {QStringLiteral("Upusty"), JsonUpustow(P)},
        {QStringLiteral("LiczbaStudni"), P.StudList()->Count()},
        {QStringLiteral("Studnie"), studnie},
        {QStringLiteral("Ceny"), JsonCenProjektu(P)},
        {QStringLiteral("Zestawienie"), JsonListy(*P.Zestawienie)},
        {QStringLiteral("OZestawienie"), JsonListy(*P.OZestawienie())},
        {QStringLiteral("Formularze"), formularze},
        {QStringLiteral("Optymalizacja"), JsonOptymalizacji(P)},
    };
}

void WypelnijStudnieZJson(TStudnia& S, const QJsonObject& Opis, bool Inteligentnie) {
    // All field names are checked before anything is written to S, so an unknown field leaves the
    // well unchanged. A badly typed value found further down still leaves the fields set before it
    // in place.
    sprawdzPola(Opis,
                {QStringLiteral("Nazwa"), QStringLiteral("TypStudni"), QStringLiteral("KlasaZwienczenia"), QStringLiteral("RzTerenuM"),
                 QStringLiteral("RzDnaM"), QStringLiteral("LiczbaSztuk"), QStringLiteral("Elementy"), QStringLiteral("Dodatki"),
                 QStringLiteral("RzWodyM")},
                QStringLiteral("w opisie studni"));
    // tekst is called only when the key is present, so its default is never used and a non-string
    // value throws.
    if (Opis.contains(QStringLiteral("TypStudni")))
        S.UstawTypStudni(TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(tekst(Opis, "TypStudni", {}), QStringLiteral("Nieznany typ studzienki")));
    if (Opis.contains(QStringLiteral("KlasaZwienczenia")))
        S.UstawKlasaZwienczenia(TypyProste::ZKoduDowolnaWielkosc<TKlasaZwienczenia>(tekst(Opis, "KlasaZwienczenia", {}),
                                                                                     QStringLiteral("Nieznana klasa zwieńczenia")));
    // Each current value is passed as the default, so a field left out of the description keeps
    // what the well already had.
    S.SetRzDnaM(liczba(Opis, "RzDnaM", S.RzDnaM()));
    S.SetRzTerenuM(liczba(Opis, "RzTerenuM", S.RzTerenuM()));
    S.SetLiczbaSztuk(calkowita(Opis, "LiczbaSztuk", S.LiczbaSztuk()));
    // If RzWodyM is absent, the water level S already had is left as it is.
    if (Opis.contains(QStringLiteral("RzWodyM"))) S.UstawRzWodyM(liczba(Opis, "RzWodyM", 0));
    if (Opis.contains(QStringLiteral("Nazwa"))) S.SetNazwa(tekst(Opis, "Nazwa", QString()));

    // Counted before any is looked up in the catalogue: each costs a query and a check.
    if (tablica(Opis, "Elementy").size() + tablica(Opis, "Dodatki").size() > LimityProjektu::MaksElementowStudni)
        throw EConvertError(LimityProjektu::Zdanie(LimityProjektu::ZaDuzoElementowStudni(S.Nazwa())));
    for (const char* lista : {"Elementy", "Dodatki"}) {
        for (const QJsonValue& v : tablica(Opis, lista)) {
            // A non-object entry stops the whole load; elements added before it stay in S.
            if (!v.isObject()) throw EConvertError(QStringLiteral("Element musi być obiektem JSON"));
            const QJsonObject o = v.toObject();
            sprawdzPola(o, {QStringLiteral("Indeks"), QStringLiteral("LSztuk")}, QStringLiteral("w opisie elementu"));
            const QString indeks = tekst(o, "Indeks", QString());
            // A missing count gives 1; 0 or 1.5 throws.
            const int lSztuk = calkowita(o, "LSztuk", 1);
            // The element stays in e while it is read from the catalogue and given its count. Only
            // then is it released to a plain pointer and handed to the well.
            TOwned<TElement> e(new TElement(nullptr));
            Dane()->CzytajElement(e.get(), indeks);
            e->UstawLSztuk(lSztuk);
            TElement* el = e.release();
            // When Inteligentnie is set, the well decides the placement. Otherwise an elDodatek
            // element goes to Dodatki even when it comes from the Elementy list, and anything in
            // the Dodatki list stays there whatever its type.
            if (Inteligentnie)
                S.AddInteligetnieElementAlboDodatek(el);
            else if (el->TypElementu() == elDodatek || QLatin1String(lista) == QLatin1String("Dodatki"))
                S.Dodatki()->Add(el);
            else
                S.Elementy()->Add(el);
        }
    }
}
