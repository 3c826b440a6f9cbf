/*
 * These tests check the update client against a loopback HTTP server. They cover reading the
 * information document that announces a new release and a catalogue update, transport failures,
 * downloading and applying catalogue changes, and use of a proxy. Each test sets what the server
 * answers with Serwuj, builds a fresh client over the fixture database and settings with Klient,
 * calls SprawdzAktualizacje, and then checks the news flags, the log text or the database. Wersje,
 * AktualizacjeBazy and Info assemble the XML from dated parts, so most cases differ from the
 * fixture's stored dates in a single field. During the check a failure is logged and swallowed,
 * while a bad update must throw and leave the database as it was.
 */
#include "BazaTestowa.h"
#include "SerwerTestowy.h"

#include "Dane/TDane.h"
#include "Internet/TInternet.h"
#include "Logi/TLog.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {
// The fixture catalogue: database 2026-03-01, price list 2026-02-15, program 2026-01-20.
QByteArray Wersje(const QByteArray& DataBazy, const QByteArray& DataProgramu, const QByteArray& DataCennika,
                  const QByteArray& Odnosnik = "https://zamb.example/pobierz") {
    // The one release carries two detail lines that Szczegoly returns in order. Each date is
    // compared with the stored one: for example, a DataBazy of 2026-03-02 is one day after the
    // fixture's 2026-03-01 and so counts as newer.
    return "<Wersje><Wersja><WersjaProgramu>3.2.0</WersjaProgramu><DataBazy>" + DataBazy + "</DataBazy><DataProgramu>" +
           DataProgramu + "</DataProgramu><DataCennika>" + DataCennika + "</DataCennika><Odnosnik>" + Odnosnik +
           "</Odnosnik><Szczegoly><L>Nowe kinety R600</L><L>Poprawki cen</L></Szczegoly></Wersja></Wersje>";
}
// These are the fixture's own three dates, so this release part never announces a new version.
const QByteArray kWersjeBezZmian = Wersje("2026-03-01", "2026-01-20", "2026-02-15");

// The price-list date is fixed at 2026-04-02, the value CatalogueUpdateIsDownloadedAndApplied
// expects to be stored after applying.
QByteArray AktualizacjeBazy(const QByteArray& DataBazy, const QByteArray& Odnosnik) {
    return "<AktualizacjeBazy><A><DataBazy>" + DataBazy + "</DataBazy><DataCennika>2026-04-02</DataCennika><Odnosnik>" +
           Odnosnik + "</Odnosnik></A></AktualizacjeBazy>";
}

QByteArray Info(const QByteArray& Tresc) { return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Info>" + Tresc + "</Info>"; }

class InternetTest : public ::testing::Test {
protected:
    // The log is started inside the temporary folder so TrescLogu can read it back. Aktywny is set
    // because an inactive client sends no request.
    void SetUp() override {
        FLog.Start(FTmp.path() + QStringLiteral("/k.log"));
        FUstawienia.Aktywny = true;
    }

    // Both time limits are 2000 ms, so a test never waits long on a silent server; HttpTest lowers
    // the total limit to 300 ms.
    std::unique_ptr<TInternet> Klient(const QString& Host) {
        auto k = std::make_unique<TInternet>(Host, FUstawienia, FDane);
        k->IdHTTP().CzasPolaczeniaMs = 2000;
        k->IdHTTP().CzasCalkowityMs = 2000;
        return k;
    }
    std::unique_ptr<TInternet> Klient() { return Klient(FSerwer.Adres("/info.xml")); }

    // Kod defaults to 200, so most callers only give the body.
    void Serwuj(const QByteArray& Sciezka, const QByteArray& Tresc, int Kod = 200) {
        TSerwerTestowy::TOdpowiedz o;
        o.Kod = Kod;
        o.Tresc = Tresc;
        FSerwer.Ustaw(Sciezka, o);
    }

    // Oproznij is called before the file is opened, so every record written so far is read. A file
    // that cannot be opened gives an empty string, which makes any contains check fail.
    QString TrescLogu() {
        FLog.Oproznij();
        QFile f(FLog.Sciezka());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Everything an update may touch, to prove that a failed one touched nothing.
    QString StanBazy() const {
        // The '#' keeps the two tables apart in one string, so a change in either table shows up
        // when the before and after states are compared.
        return FBaza.Wiersze(QStringLiteral("SELECT * FROM Konfiguracja")) + QLatin1Char('#') +
               FBaza.Wiersze(QStringLiteral("SELECT * FROM Elementy ORDER BY Indeks"));
    }

    QTemporaryDir FTmp;
    TLog FLog;
    // Members are initialised in declaration order, and FDane is built from FBaza.Sciezka(), so
    // FBaza must stay declared above FDane.
    TBazaTestowa FBaza{TBazaTestowa::TrescPodstawowa()};
    TDane FDane{FBaza.Sciezka()};
    TUstInternet FUstawienia;
    TSerwerTestowy FSerwer;
};

// ---------------------------------------------------------------------------------------------
// The information document

struct TPrzypadekInfo {
    const char* Nazwa;
    QByteArray Tresc;
    bool NowaWersja;
    bool AktualizacjaBazy;
    // An empty string skips the record check (see the *p.Log test below), but the announcement
    // records are still compared.
    const char* Log;  // an error record expected, or nothing
};

// gtest prints the case name instead of dumping the struct's bytes.
void PrintTo(const TPrzypadekInfo& P, std::ostream* Os) { *Os << P.Nazwa; }

class InfoTest : public InternetTest, public ::testing::WithParamInterface<TPrzypadekInfo> {};

TEST_P(InfoTest, ComparesTheDocumentWithTheDatabase) {
    const auto& p = GetParam();
    Serwuj("/info.xml", p.Tresc);
    auto k = Klient();
    k->SprawdzAktualizacje();
    EXPECT_EQ(k->JestNowaWersja(), p.NowaWersja);
    EXPECT_EQ(k->JestAktualizacjaBazy(), p.AktualizacjaBazy);
    const QString log = TrescLogu();
    // *p.Log is the first character, so an empty string skips this check.
    if (*p.Log) {
        EXPECT_TRUE(log.contains(QString::fromUtf8(p.Log))) << qPrintable(log);
    }
    // Each announcement record must be in the log exactly when its flag is set; this is checked
    // both ways, so an extra record fails as well as a missing one.
    EXPECT_EQ(log.contains(QStringLiteral("Nowa wersja do pobrania z internetu")), p.NowaWersja);
    EXPECT_EQ(log.contains(QStringLiteral("Aktualizacje bazy do pobrania")), p.AktualizacjaBazy);
}

// 2026-03-20 is later than the fixture's stored database date of 2026-03-01, so this part
// announces a catalogue update.
const QByteArray kAkt = AktualizacjeBazy("2026-03-20", "http://127.0.0.1:1/akt.xml");
const char* const kBladDanych = "[ERRInt]:[Błąd przy pobieraniu danych z internetu]";
const char* const kBladAktualizacji = "[ERRInt]:[Nie można pobrać informacji o aktualizacjach bazy danych]";

// Worked cases: in NothingNewer the update is dated 2026-03-01, equal to the stored date, so it is
// not later and no flag is set. In OnlyPriceListNewer the database and program dates are from
// 2025, but the price list's 2026-02-16 beats 2026-02-15, so one newer date is enough for a new
// release. OnlyProgramDateNewer has no update part, which is logged as kBladAktualizacji while the
// release still counts.
INSTANTIATE_TEST_SUITE_P(
    Internet, InfoTest,
    ::testing::Values(
        TPrzypadekInfo{"NothingNewer", Info(kWersjeBezZmian + AktualizacjeBazy("2026-03-01", "http://h/a")), false, false, ""},
        TPrzypadekInfo{"NewerDatabaseDate", Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15") + kAkt), true, true, ""},
        TPrzypadekInfo{"OnlyProgramDateNewer", Info(Wersje("2026-03-01", "2026-01-21", "2026-02-15")), true, false, kBladAktualizacji},
        TPrzypadekInfo{"OnlyPriceListNewer", Info(Wersje("2025-01-01", "2025-01-01", "2026-02-16")), true, false, ""},
        TPrzypadekInfo{"CatalogueUpdateOnly", Info(kWersjeBezZmian + kAkt), false, true, ""},
        TPrzypadekInfo{"EmptyCatalogueUpdatePart", Info(kWersjeBezZmian + "<AktualizacjeBazy/>"), false, false, ""},
        TPrzypadekInfo{"MissingDatesNeverLater",
                       Info("<Wersje><W><WersjaProgramu>9</WersjaProgramu></W></Wersje><AktualizacjeBazy><A><Odnosnik>"
                            "http://h/a</Odnosnik></A></AktualizacjeBazy>"),
                       false, false, ""},
        // The release part still counts when the update part is unusable.
        TPrzypadekInfo{"UpdateLinkNotHttp", Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15") +
                                                 AktualizacjeBazy("2026-03-20", "file:///etc/passwd")),
                       true, false, kBladAktualizacji},
        TPrzypadekInfo{"UpdateDateMalformed", Info(kWersjeBezZmian + AktualizacjeBazy("20.03.2026", "http://h/a")), false,
                       false, kBladAktualizacji},
        TPrzypadekInfo{"NotXml", "<Info><Wersje>", false, false, kBladDanych},
        TPrzypadekInfo{"EmptyBody", "", false, false, kBladDanych},
        TPrzypadekInfo{"NoReleasePart", Info(kAkt), false, false, kBladDanych},
        TPrzypadekInfo{"EmptyReleasePart", Info("<Wersje/>" + kAkt), false, false, kBladDanych},
        // A half-read release announces nothing, not even the catalogue update after it.
        TPrzypadekInfo{"ReleaseDateMalformed", Info(Wersje("2026-03-02", "2026-13-40", "2026-02-15") + kAkt), false, false,
                       kBladDanych}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

// Every field of the release and of the update part is read from the document and returned
// unchanged. The update's price-list date comes from the fixed 2026-04-02 set in AktualizacjeBazy.
TEST_F(InternetTest, ReadsTheReleaseInDocumentOrder) {
    Serwuj("/info.xml", Info(Wersje("2026-03-02", "2026-01-21", "2026-02-16") +
                             AktualizacjeBazy("2026-03-20", "https://zamb.example/akt.xml")));
    auto k = Klient();
    k->SprawdzAktualizacje();
    EXPECT_EQ(k->WersjaProgramu(), QStringLiteral("3.2.0"));
    EXPECT_EQ(k->DataBazy(), QDate(2026, 3, 2));
    EXPECT_EQ(k->DataProgramu(), QDate(2026, 1, 21));
    EXPECT_EQ(k->DataCennika(), QDate(2026, 2, 16));
    EXPECT_EQ(k->Odnosnik(), QStringLiteral("https://zamb.example/pobierz"));
    EXPECT_EQ(k->Szczegoly(), QStringList({QStringLiteral("Nowe kinety R600"), QStringLiteral("Poprawki cen")}));
    EXPECT_EQ(k->OdnosnikAktualizacjiBazy(), QStringLiteral("https://zamb.example/akt.xml"));
    EXPECT_EQ(k->DataAktualizowanejBazy(), QDate(2026, 3, 20));
    EXPECT_EQ(k->DAtaAktualizowanegoCennika(), QDate(2026, 4, 2));
}

// The release page goes to the user's browser: nothing but a web address may get there.
TEST_F(InternetTest, ReleaseLinkOtherThanHttpIsDropped) {
    // The database date is newer in every case, so the release is still announced; only its link
    // must come back empty. The set covers a local file, a script, a network share path and FTP.
    for (const QByteArray& link : {QByteArray("file:///etc/passwd"), QByteArray("javascript:alert(1)"),
                                  QByteArray("\\\\serwer\\udzial\\setup.exe"), QByteArray("ftp://h/setup.exe")}) {
        Serwuj("/info.xml", Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15", link)));
        auto k = Klient();
        k->SprawdzAktualizacje();
        EXPECT_TRUE(k->JestNowaWersja()) << link.constData();
        EXPECT_TRUE(k->Odnosnik().isEmpty()) << link.constData();
    }
    // The log builds up over the loop; only the first link's rejection record is checked.
    EXPECT_TRUE(TrescLogu().contains(QStringLiteral("Odrzucony odnośnik nowej wersji: file:///etc/passwd")));
}

// With Aktywny off, no request reaches the server and the details stay empty even though the
// served document announces both kinds of news.
TEST_F(InternetTest, InactiveClientAsksNothing) {
    FUstawienia.Aktywny = false;
    Serwuj("/info.xml", Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15") + kAkt));
    auto k = Klient();
    k->SprawdzAktualizacje();
    EXPECT_EQ(FSerwer.LiczbaZadan(), 0);
    EXPECT_FALSE(k->JestNowaWersja());
    EXPECT_FALSE(k->JestAktualizacjaBazy());
    EXPECT_TRUE(k->Szczegoly().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Transport failures: each is logged with its cause and leaves no news

struct TPrzypadekHttp {
    const char* Nazwa;
    TSerwerTestowy::TOdpowiedz Odpowiedz;
    // When the field is empty, the test server's /info.xml is used.
    const char* Host;   // empty: the test server's /info.xml
    const char* Przyczyna;
    // This is false for addresses refused before any connection and for the closed port.
    bool DotarloDoSerwera;
};

void PrintTo(const TPrzypadekHttp& P, std::ostream* Os) { *Os << P.Nazwa; }

class HttpTest : public InternetTest, public ::testing::WithParamInterface<TPrzypadekHttp> {};

TEST_P(HttpTest, FailureIsLoggedAndSwallowed) {
    const auto& p = GetParam();
    // The served body defaults to a document announcing both kinds of news, so only the transport
    // failure can explain false flags.
    const QByteArray dobry = Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15") + kAkt);
    TSerwerTestowy::TOdpowiedz o = p.Odpowiedz;
    if (o.Tresc.isEmpty()) o.Tresc = dobry;
    FSerwer.Ustaw("/info.xml", o);
    // The same good document waits at /inny.xml, so a followed redirect would show up as news.
    Serwuj("/inny.xml", dobry);
    auto k = *p.Host ? Klient(QString::fromUtf8(p.Host)) : Klient();
    k->IdHTTP().CzasCalkowityMs = 300;
    // 64 * 1024 = 65536, the limit quoted in the oversize messages; the 300 ms total limit is well
    // below Silence's 3000 ms delay.
    k->IdHTTP().MaksRozmiar = 64 * 1024;
    ASSERT_NO_THROW(k->SprawdzAktualizacje());
    EXPECT_FALSE(k->JestNowaWersja());
    EXPECT_FALSE(k->JestAktualizacjaBazy());
    const QString log = TrescLogu();
    EXPECT_TRUE(log.contains(QString::fromUtf8(kBladDanych))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QString::fromUtf8(p.Przyczyna))) << qPrintable(log);
    // A request must reach the server only in the cases that say so; scheme and host checks stop
    // the rest before connecting.
    EXPECT_EQ(FSerwer.LiczbaZadan() > 0, p.DotarloDoSerwera);
}

// This aggregate-initialises TOdpowiedz in its field order, so the arguments must keep that order:
// code, body, extra headers, no declared length, delay.
TSerwerTestowy::TOdpowiedz Odp(int Kod, const QByteArray& Tresc = {}, const QByteArray& Naglowki = {}, bool BezDlugosci = false,
                               int OpoznienieMs = 0) {
    return {Kod, Tresc, Naglowki, BezDlugosci, OpoznienieMs};
}
// 100 * 1024 = 102400 bytes, above the 65536-byte limit whether or not its length is declared.
const QByteArray kDuzo(100 * 1024, 'x');

// Port 1 on loopback refuses the connection. The file, ftp and host-less addresses are rejected
// before any request, so no request reaches the server in those cases.
INSTANTIATE_TEST_SUITE_P(
    Internet, HttpTest,
    ::testing::Values(
        TPrzypadekHttp{"NotFound", Odp(404, "brak"), "", "odpowiedział kodem HTTP 404", true},
        TPrzypadekHttp{"ServerError", Odp(500, "awaria"), "", "odpowiedział kodem HTTP 500", true},
        // Redirects are not followed, wherever they point.
        TPrzypadekHttp{"Redirect", Odp(301, "x", "Location: /inny.xml\r\n"), "", "odpowiedział kodem HTTP 301", true},
        TPrzypadekHttp{"Silence", Odp(200, {}, {}, false, 3000), "", "Przekroczono czas oczekiwania", true},
        TPrzypadekHttp{"OversizeDeclared", Odp(200, kDuzo), "", "jest większa niż 65536 bajtów", true},
        TPrzypadekHttp{"OversizeUndeclared", Odp(200, kDuzo, {}, true), "", "jest większa niż 65536 bajtów", true},
        TPrzypadekHttp{"Refused", Odp(200), "http://127.0.0.1:1/info.xml", "Błąd połączenia z http://127.0.0.1:1", false},
        TPrzypadekHttp{"FileScheme", Odp(200), "file:///etc/passwd", "Nieobsługiwany adres: file:///etc/passwd", false},
        TPrzypadekHttp{"FtpScheme", Odp(200), "ftp://127.0.0.1/info.xml", "Nieobsługiwany adres: ftp://", false},
        TPrzypadekHttp{"NoHost", Odp(200), "aktualizacje/info.xml", "Nieobsługiwany adres: aktualizacje", false}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

// ---------------------------------------------------------------------------------------------
// Catalogue updates

const QByteArray kZmiany = R"(<?xml version="1.0" encoding="UTF-8"?>
<Dokument>
  <Aktualizacje>
    <Z Indeks="K1"><Cena>4321.5</Cena></Z>
    <Zmiana SAP="200"><Nazwa>Rura PP ø1000</Nazwa></Zmiana>
    <Z Indeks="R1" SAP="999"><Cena>1</Cena></Z>
    <Z Indeks="U1"><Aktywny>False</Aktywny><Ignorowane>x</Ignorowane></Z>
  </Aktualizacje>
</Dokument>)";

// Changes come from both <Z> and <Zmiana> elements, in document order. Each change is keyed by
// Indeks or SAP, and its child element names the field.
TEST_F(InternetTest, CatalogueUpdateIsDownloadedAndApplied) {
    Serwuj("/info.xml", Info(kWersjeBezZmian + AktualizacjeBazy("2026-03-20", FSerwer.Adres("/akt.xml").toUtf8())));
    Serwuj("/akt.xml", kZmiany);
    auto k = Klient();
    k->SprawdzAktualizacje();
    ASSERT_TRUE(k->JestAktualizacjaBazy());
    ASSERT_FALSE(k->JestNowaWersja());

    const QList<TAktualizacjaElementu> zmiany = k->PobierzAktualizacjeZInternetu();
    // Four elements give four changes; U1's second child, Ignorowane, adds none.
    ASSERT_EQ(zmiany.size(), 4);
    EXPECT_EQ(zmiany[0].Indeks, QStringLiteral("K1"));
    EXPECT_EQ(zmiany[0].SAP, QString());
    EXPECT_EQ(zmiany[0].Pole, QStringLiteral("Cena"));
    EXPECT_EQ(zmiany[0].Wartosc, QStringLiteral("4321.5"));
    EXPECT_EQ(zmiany[1].Indeks, QString());
    EXPECT_EQ(zmiany[1].SAP, QStringLiteral("200"));
    EXPECT_EQ(zmiany[1].Wartosc, QStringLiteral("Rura PP ø1000"));
    EXPECT_EQ(zmiany[3].Pole, QStringLiteral("Aktywny"));

    // Applying writes the element changes and also the update's dates. The SAP change renames both
    // R1 and R2, and Aktywny False is stored as 0.
    k->ZapiszAktualizacje(zmiany);
    EXPECT_EQ(FBaza.Wiersze(QStringLiteral("SELECT Indeks, Nazwa, Cena, Aktywny FROM Elementy ORDER BY Indeks")),
              QStringLiteral("K1|Kineta 1|4321.5|1;R1|Rura PP ø1000|800|1;R2|Rura PP ø1000|1500|1;U1|Uszczelka|90|0"));
    // The database and price-list dates come from the announcement (2026-03-20 and 2026-04-02);
    // the program date keeps the fixture's 2026-01-20.
    EXPECT_EQ(FBaza.Wiersze(QStringLiteral("SELECT DataBazy, DataCennika, DataProgramu FROM Konfiguracja")),
              QStringLiteral("2026-03-20|2026-04-02|2026-01-20"));
    // FDane reads the new date, so the client and the data object share one database file.
    EXPECT_EQ(FDane.GetDataBazy(), QDate(2026, 3, 20));

    // The next start finds nothing newer.
    auto nastepny = Klient();
    // 2026-03-20 is now stored, so the same update date is no longer later, and the release dates
    // are all older.
    nastepny->SprawdzAktualizacje();
    EXPECT_FALSE(nastepny->JestAktualizacjaBazy());
    EXPECT_FALSE(nastepny->JestNowaWersja());
}

TEST_F(InternetTest, UpdateWithoutPriceListDateKeepsTheStoredOne) {
    Serwuj("/info.xml", Info(kWersjeBezZmian + "<AktualizacjeBazy><A><DataBazy>2026-03-20</DataBazy><Odnosnik>" +
                             FSerwer.Adres("/akt.xml").toUtf8() + "</Odnosnik></A></AktualizacjeBazy>"));
    // An empty Aktualizacje element gives no changes, but applying still writes the new database
    // date.
    Serwuj("/akt.xml", "<D><Aktualizacje/></D>");
    auto k = Klient();
    k->SprawdzAktualizacje();
    ASSERT_TRUE(k->JestAktualizacjaBazy());
    k->ZapiszAktualizacje(k->PobierzAktualizacjeZInternetu());
    // With no DataCennika in the announcement, the stored price-list date 2026-02-15 stays.
    EXPECT_EQ(FBaza.Wiersze(QStringLiteral("SELECT DataBazy, DataCennika FROM Konfiguracja")),
              QStringLiteral("2026-03-20|2026-02-15"));
    EXPECT_EQ(FDane.GetDataCennika(), QDate(2026, 2, 15));
}

struct TPrzypadekZmian {
    const char* Nazwa;
    TSerwerTestowy::TOdpowiedz Odpowiedz;
    const char* Przyczyna;
};

void PrintTo(const TPrzypadekZmian& P, std::ostream* Os) { *Os << P.Nazwa; }

class ZmianyTest : public InternetTest, public ::testing::WithParamInterface<TPrzypadekZmian> {};

TEST_P(ZmianyTest, BadUpdateChangesNothing) {
    const auto& p = GetParam();
    Serwuj("/info.xml", Info(kWersjeBezZmian + AktualizacjeBazy("2026-03-20", FSerwer.Adres("/akt.xml").toUtf8())));
    FSerwer.Ustaw("/akt.xml", p.Odpowiedz);
    auto k = Klient();
    k->SprawdzAktualizacje();
    ASSERT_TRUE(k->JestAktualizacjaBazy());
    const QString przed = StanBazy();
    // The cause may come from the download or from applying it, so both calls sit inside the try;
    // reaching the next line means nothing was thrown.
    try {
        k->ZapiszAktualizacje(k->PobierzAktualizacjeZInternetu());
        ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(p.Przyczyna))) << qPrintable(e.Message());
    }
    // The valid first change must not be written either, and the stored database date stays at
    // 2026-03-01.
    EXPECT_EQ(StanBazy(), przed);
    EXPECT_EQ(FDane.GetDataBazy(), QDate(2026, 3, 1));
}

// This valid change comes first in every case, so each case also proves that a later bad change
// undoes it.
const QByteArray kDobraZmiana = R"(<Z Indeks="K1"><Cena>1</Cena></Z>)";

// Changes are counted from 1. The DOM cases nest 5000 elements deep. The value cases cover
// infinity, NaN, 1e308, the largest 64-bit integer and a negative height, each refused with the
// whole update.
INSTANTIATE_TEST_SUITE_P(
    Internet, ZmianyTest,
    ::testing::Values(
        TPrzypadekZmian{"NotXml", Odp(200, "<D><Aktualizacje>" + kDobraZmiana), "nie jest poprawnym XML"},
        TPrzypadekZmian{"NoChangesPart", Odp(200, "<D><Zmiany>" + kDobraZmiana + "</Zmiany></D>"),
                        "nie zawiera elementu Aktualizacje"},
        TPrzypadekZmian{"ChangeWithoutField", Odp(200, "<D><Aktualizacje>" + kDobraZmiana + "<Z Indeks=\"R1\">5</Z></Aktualizacje></D>"),
                        "Zmiana nr 2 dokumentu aktualizacji nie zawiera pola"},
        // The database takes known columns only, and all changes or none.
        TPrzypadekZmian{"ColumnOutsideTheList", Odp(200, "<D><Aktualizacje>" + kDobraZmiana +
                                                            "<Z Indeks=\"R1\"><Rysunek>a.jpg</Rysunek></Z></Aktualizacje></D>"),
                        "Nieznane pole aktualizacji: Rysunek"},
        TPrzypadekZmian{"ServerError", Odp(503, "<D><Aktualizacje/></D>"), "odpowiedział kodem HTTP 503"},
        // A document the DOM would read for minutes at start-up.
        TPrzypadekZmian{"DeeplyNested", Odp(200, "<D>" + QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000) + "</D>"),
                        "za głęboko zagnieżdżone"},
        TPrzypadekZmian{"DeeplyNestedBehindAnUndeclaredPrefix",
                        Odp(200, "<D><p:x/>" + QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000) + "</D>"),
                        "za głęboko zagnieżdżone"},
        // Values no catalogue holds are refused with every other change of the update.
        TPrzypadekZmian{"InfinitePrice", Odp(200, "<D><Aktualizacje>" + kDobraZmiana + "<Z Indeks=\"R1\"><Cena>inf</Cena></Z></Aktualizacje></D>"),
                        "nie jest poprawną wartością pola Cena"},
        TPrzypadekZmian{"NaNPrice", Odp(200, "<D><Aktualizacje>" + kDobraZmiana + "<Z Indeks=\"R1\"><Cena>nan</Cena></Z></Aktualizacje></D>"),
                        "nie jest poprawną wartością pola Cena"},
        TPrzypadekZmian{"HugePrice", Odp(200, "<D><Aktualizacje>" + kDobraZmiana + "<Z Indeks=\"R1\"><Cena>1e308</Cena></Z></Aktualizacje></D>"),
                        "nie jest poprawną wartością pola Cena"},
        TPrzypadekZmian{"HugeHeight",
                        Odp(200, "<D><Aktualizacje>" + kDobraZmiana + "<Z Indeks=\"R1\"><HMin>9223372036854775807</HMin></Z></Aktualizacje></D>"),
                        "nie jest poprawną wartością pola HMin"},
        TPrzypadekZmian{"NegativeHeight", Odp(200, "<D><Aktualizacje>" + kDobraZmiana + "<Z Indeks=\"R1\"><HMax>-5</HMax></Z></Aktualizacje></D>"),
                        "nie jest poprawną wartością pola HMax"}),
    [](const auto& i) { return std::string(i.param.Nazwa); });

TEST_F(InternetTest, DownloadFailureIsLoggedAndRaised) {
    // No Serwuj call sets /brak.xml, so the announced update cannot be downloaded.
    Serwuj("/info.xml", Info(kWersjeBezZmian + AktualizacjeBazy("2026-03-20", FSerwer.Adres("/brak.xml").toUtf8())));
    auto k = Klient();
    k->SprawdzAktualizacje();
    // The check itself succeeds; only the explicit download throws, and it logs its own record
    // before doing so.
    EXPECT_THROW(k->PobierzAktualizacjeZInternetu(), EBladInternetu);
    EXPECT_TRUE(TrescLogu().contains(QStringLiteral("[ERRInt]:[Błąd przy pobieraniu aktualizacji z internetu]")));
}

// ---------------------------------------------------------------------------------------------
// Proxy

TEST_F(InternetTest, ProxyGetsTheRequestAndCredentialsButTheLogNeverThePassword) {
    // The password holds a colon and a non-ASCII letter; the header below encodes it as UTF-8
    // after "jan:".
    const QString haslo = QStringLiteral("Tajne:Hasło1");
    for (const bool autentykacja : {true, false}) {
        FUstawienia.Proxy = true;
        FUstawienia.ProxySerwer = QStringLiteral("127.0.0.1");
        // The test server acts as the proxy, so a request for an .invalid host can only arrive
        // through it.
        FUstawienia.ProxyPort = FSerwer.Port();
        FUstawienia.ProxyAutentykacja = autentykacja;
        FUstawienia.ProxyUzytkownik = QStringLiteral("jan");
        FUstawienia.ProxyHaslo = haslo;
        Serwuj("/info.xml", Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15")));
        auto k = Klient(QStringLiteral("http://aktualizacje.invalid/info.xml"));
        k->SprawdzAktualizacje();
        EXPECT_TRUE(k->JestNowaWersja());
        const QByteArray zadanie = FSerwer.OstatnieZadanie();
        // A request line with the full address shows that the client spoke to a proxy rather than
        // to the host itself.
        EXPECT_TRUE(zadanie.startsWith("GET http://aktualizacje.invalid/info.xml HTTP/1.1\r\n")) << zadanie.constData();
        // Without the switch the credentials wait until the proxy asks for them.
        const QByteArray naglowek = "Proxy-Authorization: Basic " + (QByteArray("jan:") + haslo.toUtf8()).toBase64();
        EXPECT_EQ(zadanie.contains(naglowek), autentykacja) << zadanie.constData();
    }
    const QString log = TrescLogu();
    EXPECT_TRUE(log.contains(QStringLiteral("[Int]ProxyServer: 127.0.0.1")));
    EXPECT_TRUE(log.contains(QStringLiteral("[Int]ProxyPort: %1").arg(FSerwer.Port())));
    // The log records the switch as -1 when it is on and 0 when it is off; both values appear
    // because the loop runs once each way.
    EXPECT_TRUE(log.contains(QStringLiteral("[Int]BasicAuthentication: -1")));
    EXPECT_TRUE(log.contains(QStringLiteral("[Int]BasicAuthentication: 0")));
    EXPECT_TRUE(log.contains(QStringLiteral("[Int]ProxyUsername: jan")));
    // The user name is logged but neither the password nor any part of it appears.
    EXPECT_FALSE(log.contains(haslo));
    EXPECT_FALSE(log.contains(QStringLiteral("Tajne")));
}

TEST_F(InternetTest, ProxyOtherThanHttpIsRefused) {
    FUstawienia.Proxy = true;
    // The proxy scheme is checked before any connection, so a SOCKS address fails the check and no
    // request reaches the server.
    FUstawienia.ProxySerwer = QStringLiteral("socks5://127.0.0.1:%1").arg(FSerwer.Port());
    Serwuj("/info.xml", Info(Wersje("2026-03-02", "2026-01-20", "2026-02-15")));
    auto k = Klient();
    k->SprawdzAktualizacje();
    EXPECT_FALSE(k->JestNowaWersja());
    EXPECT_EQ(FSerwer.LiczbaZadan(), 0);
    EXPECT_TRUE(TrescLogu().contains(QStringLiteral("Nieobsługiwany adres serwera proxy: socks5://")));
}
}  // namespace
