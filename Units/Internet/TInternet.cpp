/*
 * Checks a configured host's XML document for a newer program and for database updates, then
 * downloads and stores those updates on request. SprawdzAktualizacje clears all state, fetches
 * FHost and reads the Wersje part, which must succeed. The AktualizacjeBazy part may fail with
 * only a log entry. Porownaj then sets flags by comparing the document's dates with TDane's local
 * ones. PobierzAktualizacjeZInternetu follows the link that only SprawdzAktualizacje fills, so it
 * needs that call first. ZapiszAktualizacje writes the changes and the new dates through TDane.
 * Internet() hands out one instance set by UstawInternet.
 */
#include "Internet/TInternet.h"

#include "Dane/TDane.h"
#include "Helpers/TSystemHelpers.h"
#include "Logi/TLog.h"
#include "Platforma/XmlGlebokosc.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QDomDocument>
#include <QDomElement>

namespace {
// Not owned here; the destructor clears it when it points at the object being destroyed.
TInternet* gInternet = nullptr;

// Exception carries its own message; other exceptions give what().
QString Opis(const std::exception& E) {
    if (const auto* w = dynamic_cast<const Exception*>(&E)) return w->Message();
    return QString::fromUtf8(E.what());
}

// The first record keeps the known text, the second one says why.
void LogujBlad(const QString& Tekst, const std::exception& E) {
    Log().AddIntError(Tekst);
    Log().AddIntError(Opis(E));
}

// The document is returned whole: its nodes live only as long as it does.
QDomDocument Dokument(const QByteArray& Tresc, const QString& Adres) {
    QDomDocument doc;
    QString blad;
    int linia = 0;
    int kolumna = 0;
    // Refused before the DOM, which takes minutes over such nesting and would hang the start.
    if (XmlGlebokosc::ZaGleboki(Tresc))
        throw EBladInternetu(QStringLiteral("Dokument %1 ma za głęboko zagnieżdżone elementy XML.").arg(Adres));
    // Parse failures report the line and column Qt gives.
    if (!doc.setContent(Tresc, &blad, &linia, &kolumna))
        throw EBladInternetu(QStringLiteral("Dokument %1 nie jest poprawnym XML (wiersz %2, kolumna %3): %4")
                                 .arg(Adres)
                                 .arg(linia)
                                 .arg(kolumna)
                                 .arg(blad));
    return doc;
}

// A date the document leaves out stays empty; one it writes badly fails the whole reading.
QDate Data(const QDomElement& Rodzic, const QString& Nazwa) {
    const QDomElement e = Rodzic.firstChildElement(Nazwa);
    return e.isNull() ? QDate() : TSystemHelpers::StrToDate(e.text());
}

// A missing element gives an empty, trimmed text, not an error.
QString Tekst(const QDomElement& Rodzic, const QString& Nazwa) {
    return Rodzic.firstChildElement(Nazwa).text().trimmed();
}

// The parts this reading cannot do without throw when missing.
QDomElement Czesc(const QDomElement& Korzen, const QString& Nazwa) {
    const QDomElement c = Korzen.firstChildElement(Nazwa);
    if (c.isNull()) throw EBladInternetu(QStringLiteral("Dokument nie zawiera elementu %1").arg(Nazwa));
    return c;
}

struct TNowaWersja {
    QString Wersja;
    QDate DataBazy;
    QDate DataProgramu;
    QDate DataCennika;
    QString Odnosnik;
    QStringList Szczegoly;
};

// The first child element of Wersje, whatever its tag, holds the version; an empty Wersje fails
// the reading.
TNowaWersja CzytajWersje(const QDomElement& Korzen) {
    const QDomElement w = Czesc(Korzen, QStringLiteral("Wersje")).firstChildElement();
    if (w.isNull()) throw EBladInternetu(QStringLiteral("Element Wersje jest pusty"));
    TNowaWersja n;
    n.Wersja = Tekst(w, QStringLiteral("WersjaProgramu"));
    n.DataBazy = Data(w, QStringLiteral("DataBazy"));
    n.DataProgramu = Data(w, QStringLiteral("DataProgramu"));
    n.DataCennika = Data(w, QStringLiteral("DataCennika"));
    n.Odnosnik = Tekst(w, QStringLiteral("Odnosnik"));
    // The page is opened in the user's browser, so nothing but a web address may get there.
    if (!n.Odnosnik.isEmpty() && !THttpKlient::AdresHttp(n.Odnosnik)) {
        Log().AddIntError(QStringLiteral("Odrzucony odnośnik nowej wersji: ") + n.Odnosnik);
        n.Odnosnik.clear();
    }
    const QDomElement s = w.firstChildElement(QStringLiteral("Szczegoly"));
    // Every child element of Szczegoly gives one line of text, whatever its tag; without Szczegoly
    // the list stays empty.
    for (QDomElement l = s.firstChildElement(); !l.isNull(); l = l.nextSiblingElement()) n.Szczegoly.append(l.text());
    return n;
}

struct TAktualizacjaBazy {
    QDate DataBazy;
    QDate DataCennika;
    QString Odnosnik;
};

// An empty AktualizacjeBazy means no update and returns empty fields. An entry that is present
// must link to an http or https address, or the reading fails.
TAktualizacjaBazy CzytajAktualizacjeBazy(const QDomElement& Korzen) {
    const QDomElement a = Czesc(Korzen, QStringLiteral("AktualizacjeBazy")).firstChildElement();
    TAktualizacjaBazy n;
    if (a.isNull()) return n;
    n.DataBazy = Data(a, QStringLiteral("DataBazy"));
    n.DataCennika = Data(a, QStringLiteral("DataCennika"));
    n.Odnosnik = Tekst(a, QStringLiteral("Odnosnik"));
    if (!THttpKlient::AdresHttp(n.Odnosnik))
        throw EBladInternetu(QStringLiteral("Nieobsługiwany adres aktualizacji bazy: ") + n.Odnosnik);
    return n;
}

QList<TAktualizacjaElementu> CzytajZmiany(const QDomElement& Korzen) {
    const QDomElement akt = Czesc(Korzen, QStringLiteral("Aktualizacje"));
    QList<TAktualizacjaElementu> lista;
    // Each child of Aktualizacje is one change: the Indeks and SAP attributes, then its first
    // child element's tag as the field and its text as the value.
    for (QDomElement z = akt.firstChildElement(); !z.isNull(); z = z.nextSiblingElement()) {
        const QDomElement pole = z.firstChildElement();
        if (pole.isNull())
            throw EBladInternetu(QStringLiteral("Zmiana nr %1 dokumentu aktualizacji nie zawiera pola").arg(lista.size() + 1));
        lista.append({z.attribute(QStringLiteral("Indeks")), z.attribute(QStringLiteral("SAP")), pole.tagName(), pole.text()});
    }
    return lista;
}

// A date left out by the document never counts as later.
bool Pozniejsza(const QDate& Nowa, const QDate& Lokalna) { return Nowa.isValid() && (!Lokalna.isValid() || Nowa > Lokalna); }
}  // namespace

TInternet* Internet() { return gInternet; }
void UstawInternet(TInternet* AInternet) { gInternet = AInternet; }

TInternet::TInternet(const QString& AHost, const TUstInternet& Ustawienia, TDane& ADane, TComponent* AOwner)
    : TComponent(AOwner, "TInternet"), FDane(&ADane), FHost(AHost.trimmed()), FProxy(Ustawienia.Proxy),
      FAktywny(Ustawienia.Aktywny) {
    Log().AddInt(QStringLiteral("=== Wczytanie parametrów internetu"));
    // Without a proxy, FIdHTTP.Proxy stays empty and connections go direct.
    if (!FProxy) return;
    FIdHTTP.Proxy = TProxyHttp{Ustawienia.ProxySerwer, Ustawienia.ProxyPort, Ustawienia.ProxyAutentykacja,
                               Ustawienia.ProxyUzytkownik, Ustawienia.ProxyHaslo};
    Log().AddInt(QStringLiteral("ProxyServer: ") + Ustawienia.ProxySerwer);
    Log().AddInt(QStringLiteral("ProxyPort: ") + QString::number(Ustawienia.ProxyPort));
    // The flag is logged as -1 or 0; the password is never logged.
    Log().AddInt(QStringLiteral("BasicAuthentication: ") +
                 (Ustawienia.ProxyAutentykacja ? QStringLiteral("-1") : QStringLiteral("0")));
    Log().AddInt(QStringLiteral("ProxyUsername: ") + Ustawienia.ProxyUzytkownik);
}

TInternet::~TInternet() {
    if (gInternet == this) gInternet = nullptr;
}

// Everything is reset first, so an inactive or failed check leaves nothing from an earlier one.
void TInternet::SprawdzAktualizacje() {
    FWersjaProgramu.clear();
    FDataBazy = FDataProgramu = FDataCennika = QDate();
    FOdnosnikNowejWersji.clear();
    FSzczegolyNowejWersji.clear();
    FOdnosnikAktualizacjiBazy.clear();
    FDataAtualizowanejBazy = FDataAktualizowanegoCennika = QDate();
    FJestNowaWersja = FJestAktualizacjaBazy = FBladPobrania = false;
    if (!FAktywny) return;

    Log().AddInt(QStringLiteral("=== Pobranie danych z internetu"));
    QDomDocument dokument;
    TNowaWersja wersja;
    try {
        // Download and XML errors both end in the catch below.
        dokument = Dokument(FIdHTTP.Get(FHost), FHost);
        Log().AddInt(QStringLiteral(" Pobranie info o programie"));
        wersja = CzytajWersje(dokument.documentElement());
    } catch (const std::exception& e) {
        // A document read only in part announces nothing.
        LogujBlad(QStringLiteral("Błąd przy pobieraniu danych z internetu"), e);
        FBladPobrania = true;
        return;
    }
    Log().AddInt(QStringLiteral(" Pobranie info o aktualizacjach"));
    TAktualizacjaBazy aktualizacja;
    try {
        // A failure here is only logged: aktualizacja stays empty, so no database update is
        // announced, but the version still is.
        aktualizacja = CzytajAktualizacjeBazy(dokument.documentElement());
    } catch (const std::exception& e) {
        LogujBlad(QStringLiteral("Nie można pobrać informacji o aktualizacjach bazy danych"), e);
    }

    // The fields are filled only after both readings, so a failed version reading changes none of
    // them.
    FWersjaProgramu = wersja.Wersja;
    FDataBazy = wersja.DataBazy;
    FDataProgramu = wersja.DataProgramu;
    FDataCennika = wersja.DataCennika;
    FOdnosnikNowejWersji = wersja.Odnosnik;
    FSzczegolyNowejWersji = wersja.Szczegoly;
    FDataAtualizowanejBazy = aktualizacja.DataBazy;
    FDataAktualizowanegoCennika = aktualizacja.DataCennika;
    FOdnosnikAktualizacjiBazy = aktualizacja.Odnosnik;
    Porownaj();
}

void TInternet::Porownaj() {
    const QDate lokalnaBazy = FDane->GetDataBazy();
    // A later date for the database, program or price list announces a new version.
    if (Pozniejsza(FDataBazy, lokalnaBazy) || Pozniejsza(FDataProgramu, FDane->GetDataProgramu()) ||
        Pozniejsza(FDataCennika, FDane->GetDataCennika())) {
        Log().AddInt(QStringLiteral("Nowa wersja do pobrania z internetu"));
        FJestNowaWersja = true;
    }
    // An update counts only against the local database date, not the price list's.
    if (Pozniejsza(FDataAtualizowanejBazy, lokalnaBazy)) {
        Log().AddInt(QStringLiteral("Aktualizacje bazy do pobrania"));
        FJestAktualizacjaBazy = true;
    }
}

QList<TAktualizacjaElementu> TInternet::PobierzAktualizacjeZInternetu() {
    try {
        // An empty link fails in Get, since it is no http address.
        const QDomDocument dokument = Dokument(FIdHTTP.Get(FOdnosnikAktualizacjiBazy), FOdnosnikAktualizacjiBazy);
        return CzytajZmiany(dokument.documentElement());
    } catch (const std::exception& e) {
        LogujBlad(QStringLiteral("Błąd przy pobieraniu aktualizacji z internetu"), e);
        // The error is logged here and passed on unchanged to the caller.
        throw;
    }
}

void TInternet::ZapiszAktualizacje(const QList<TAktualizacjaElementu>& Zmiany) {
    // The changes are written before the dates that record them.
    FDane->ZapiszAktualizacjeElementow(Zmiany);
    // An empty date would leave the configuration unreadable.
    if (FDataAtualizowanejBazy.isValid()) FDane->ZapiszDateKonfiguracjiBaza(FDataAtualizowanejBazy);
    if (FDataAktualizowanegoCennika.isValid()) FDane->ZapiszDateKonfiguracjiCennik(FDataAktualizowanegoCennika);
    FDane->ResetujDaty();
}
