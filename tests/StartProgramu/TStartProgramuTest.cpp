/*
 * Tests program start-up: command-line switches, clearing of the local folder, the first start,
 * failures that end the run, and how the local catalogue is kept, archived or replaced. Each test
 * builds a TInstalacjaTestowa from ini text and scripts the user's answers in
 * TInterakcjaSkryptowa. It then constructs TStartProgramu and calls StartUstawieniaStale,
 * optionally StartLogi, and then UruchomBlokChroniony, in that order. What was shown is read back
 * from the Wpisy entries, and what was logged is read from the log file after Oproznij. An empty
 * optional exit code means the start goes on; a value means the program would end with it.
 */
#include "Encje/TUpustyList.h"
#include "NazwaTestu.h"
#include "Encje/TWzorceUpustowList.h"
#include "Dane/TDane.h"
#include "Globalne/TGlobalne.h"
#include "Helpers/TInterakcja.h"
#include "BazaTestowa.h"
#include "Instalacja.h"
#include "Logi/TLog.h"
#include "Platforma/Foldery.h"
#include "StartProgramu/TStartProgramu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

namespace {

// The local folder name here must match the one lokalny appends, and the variable ini name must
// match the file zrobInstalacje places; logging is on so tests can read start.log.
const QString kIni = QStringLiteral(
    "[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=ZAMB_Sarvo\nPLIK_ZMIENNE_INI=Kamzar.Zmienne.ini\n"
    "[Logi]\nTWORZ_LOGI=1\nPLIK_LOGOWANIA=start.log\n");

// Builds the local folder path from the data folder and the name given in kIni; with any other ini
// the result does not name the folder the program uses.
QString lokalny(const TInstalacjaTestowa& inst) { return inst.FolderDanych() + QStringLiteral("/ZAMB_Sarvo"); }


// Puts the built catalogue and a default variable ini into the installation's Start folder, the
// source the first start copies from; the tests compare the local copies against these same bytes.
void zrobInstalacje(const TInstalacjaTestowa& inst) {
    inst.ZapiszPlik(QStringLiteral("Start/ZAMB_Sarvo.db"), TInstalacjaTestowa::BazaZbudowana());
    inst.ZapiszPlik(QStringLiteral("Start/Kamzar.Zmienne.ini"), "[Domyslne]\n");
}

// One command-line case: the arguments, the expected exit code, whether the local folder should be
// gone afterwards, every text shown or asked in order, and the scripted answers the questions
// consume in order.
struct Przelacznik {
    QStringList argumenty;
    std::optional<int> kod;
    bool usuniete;
    QStringList teksty;  // what the user was shown or asked, in order
    std::vector<bool> odpowiedzi;
};

class Przelaczniki : public ::testing::TestWithParam<Przelacznik> {};

}  // namespace

// Only an exact first argument acts as a switch: "/W" in upper case and "/w" after a project path
// are both ignored, and the start continues.
TEST_P(Przelaczniki, OnlyTheExactFirstArgumentCounts) {
    const Przelacznik& p = GetParam();
    TInstalacjaTestowa inst(kIni);
    // Creates the local folder with a Bazy subfolder so its absence afterwards shows that a
    // clearing switch removed it.
    QDir().mkpath(lokalny(inst) + QStringLiteral("/Bazy"));
    TInterakcjaSkryptowa odp;
    for (bool b : p.odpowiedzi) odp.DodajOdpowiedz(b);
    // The switches are handled inside the constructor, so KodWyjscia and the shown texts can be
    // checked straight away.
    TStartProgramu start(odp, inst.SciezkaProgramu(), p.argumenty);
    EXPECT_EQ(start.KodWyjscia(), p.kod);
    EXPECT_EQ(!QDir(lokalny(inst)).exists(), p.usuniete);
    QStringList pokazane;
    for (const auto& w : odp.Wpisy) {
        pokazane << w.Tekst;
        // Questions must carry the uninstall title; every other entry must carry the program title
        // and the information icon.
        if (w.Ikona == TIkona::Pytanie) {
            EXPECT_EQ(w.Tytul, QStringLiteral("Deinstalacja progamu ZAMB"));
        } else {
            EXPECT_EQ(w.Tytul, QStringLiteral("ZAMB Sarvo"));
            EXPECT_EQ(w.Ikona, TIkona::Informacja);
        }
    }
    EXPECT_EQ(pokazane, p.teksty);
    // With no exit code the first argument, or an empty string when there is none, becomes the
    // project to open; for {"a.prjx", "/w"} that is "a.prjx", and for {"/W"} it is "/W" itself.
    if (!p.kod) {
        start.StartUstawieniaStale();
        EXPECT_EQ(start.Ustawienia()->ParamProjektDoOtwarcia, p.argumenty.value(0));
    }
}

// Of these cases only "/?" shows the help, and only the clearing switches remove the folder: "/w"
// and "/wyczysc" report the removal, "/wc" removes it silently, and "/wd" asks first and removes
// it only on a yes answer.
INSTANTIATE_TEST_SUITE_P(
    Start, Przelaczniki,
    ::testing::Values(
        Przelacznik{{}, std::nullopt, false, {}, {}},
        Przelacznik{{QStringLiteral("/?")}, 0, false,
                    {QStringLiteral("Uruchomienie :\nKamzar.exe [Parametry programu][ścieżka projektu .prjx]\n"
                                    "Parametry programu: \n /s - pokazanie tego okna\n"
                                    " /wyczysc (/w) - wyczyszczenie całości danych lokalnych\n"
                                    " /wc - wyczyszczenie całości danych lokalnych bez potwierdzenia\n"
                                    " /wd - wyczyszczenie całości danych lokalnych z zapytaniem bez potwierdzenia "
                                    "(proces deinstalacji) ")},
                    {}},
        Przelacznik{{QStringLiteral("/W")}, std::nullopt, false, {}, {}},
        Przelacznik{{QStringLiteral("/s")}, std::nullopt, false, {}, {}},
        Przelacznik{{QStringLiteral("a.prjx"), QStringLiteral("/w")}, std::nullopt, false, {}, {}},
        Przelacznik{{QStringLiteral("/w")}, 0, true, {QStringLiteral("Foldery lokalne usunięte")}, {}},
        Przelacznik{{QStringLiteral("/wyczysc")}, 0, true, {QStringLiteral("Foldery lokalne usunięte")}, {}},
        Przelacznik{{QStringLiteral("/wc")}, 0, true, {}, {}},
        Przelacznik{{QStringLiteral("/wd")}, 0, false,
                    {QStringLiteral("Czy usunąć wszystkie lokalne ustawienia programu ?")}, {false}},
        Przelacznik{{QStringLiteral("/wd")}, 0, true,
                    {QStringLiteral("Czy usunąć wszystkie lokalne ustawienia programu ?")}, {true}}),
    [](const auto& I) {
        // The name joins the arguments without their leading slash, then appends the answers; for
        // example {"/wd"} answered yes becomes "wd_tak", and no arguments give "bez_argumentow".
        std::string n;
        for (const QString& a : I.param.argumenty) n += (n.empty() ? "" : "_") + NazwaTestu(a.toStdString().substr(a.startsWith(u'/') ? 1 : 0));
        for (bool o : I.param.odpowiedzi) n += o ? "_tak" : "_nie";
        return n.empty() ? std::string("bez_argumentow") : n;
    });

// No local folder is created here, so "/w" fails to remove it: the program still exits with 0 but
// shows one warning instead of the success message.
TEST(StartProgramu, ClearingReportsAFolderThatCannotBeRemoved) {
    TInstalacjaTestowa inst(kIni);
    TInterakcjaSkryptowa odp;
    TStartProgramu start(odp, inst.SciezkaProgramu(), {QStringLiteral("/w")});
    EXPECT_EQ(start.KodWyjscia(), 0);
    ASSERT_EQ(odp.Wpisy.size(), 1u);
    EXPECT_EQ(odp.Wpisy[0].Tekst, QStringLiteral("Nie udało się usunąć lokalnych folderów"));
    EXPECT_EQ(odp.Wpisy[0].Ikona, TIkona::Ostrzezenie);
}

// A local folder name that is empty, "..", or "../dane" must be refused by every clearing switch,
// so that nothing outside the program's own folder is removed.
TEST(StartProgramu, ClearingRefusesAnEmptyOrEscapingLocalFolder) {
    for (const char* nazwa : {"", "..", "../dane"}) {
        for (const char* przel : {"/w", "/wc", "/wd"}) {
            TInstalacjaTestowa inst(QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=") + QString::fromUtf8(nazwa));
            // The file is written through the installation-relative "../dane" and then checked in
            // FolderDanych, so both paths name the user's data folder that must survive.
            inst.ZapiszPlik(QStringLiteral("../dane/moje.txt"), "dane użytkownika");
            TInterakcjaSkryptowa odp(true);
            TStartProgramu start(odp, inst.SciezkaProgramu(), {QString::fromUtf8(przel)});
            // A missing exit code counts as zero here, so the start must end with an actual
            // non-zero code.
            EXPECT_NE(start.KodWyjscia().value_or(0), 0) << nazwa << przel;
            ASSERT_EQ(odp.Wpisy.size(), 1u);
            EXPECT_EQ(odp.Wpisy[0].Tekst, TStartProgramu::TekstOdmowyUsuniecia);
            EXPECT_TRUE(QFile::exists(inst.FolderDanych() + QStringLiteral("/moje.txt")));
        }
    }
}

// The first start on an installation with no local folder creates Bazy and Archiwum, copies the
// catalogue and the variable ini, loads the user settings and reports its stages through
// OnStatusChange.
TEST(StartProgramu, FirstStartPreparesTheLocalFolderAndReportsEachStage) {
    TInstalacjaTestowa inst(kIni);
    zrobInstalacje(inst);
    TInterakcjaSkryptowa odp;
    TStartProgramu start(odp, inst.SciezkaProgramu(), {});
    start.Pauzy = false;
    QStringList statusy;
    start.OnStatusChange = [&](TStartProgramu*, const QString& s) { statusy << s; };
    start.StartUstawieniaStale();
    start.StartLogi();
    bool okna = false;
    // UruchomBlokChroniony runs the given callback, standing for the windows, and returns no code
    // when everything succeeded.
    EXPECT_EQ(start.UruchomBlokChroniony([&] { okna = true; }), std::nullopt);
    EXPECT_TRUE(okna);
    EXPECT_TRUE(odp.Wpisy.empty());

    const QString lok = lokalny(inst);
    EXPECT_TRUE(QDir(lok + QStringLiteral("/Bazy")).exists());
    EXPECT_TRUE(QDir(lok + QStringLiteral("/Archiwum")).exists());
    EXPECT_EQ(TInstalacjaTestowa::CzytajPlik(lok + QStringLiteral("/Bazy/ZAMB_Sarvo.db")), TInstalacjaTestowa::BazaZbudowana());
    EXPECT_EQ(TInstalacjaTestowa::CzytajPlik(lok + QStringLiteral("/Kamzar.Zmienne.ini")), "[Domyslne]\n");
    // A zero result means neither the group nor others may read the copied variable ini.
    EXPECT_EQ(QFile::permissions(lok + QStringLiteral("/Kamzar.Zmienne.ini")) & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    ASSERT_NE(start.UstawieniaUzytkownika(), nullptr);
    EXPECT_EQ(start.UstawieniaUzytkownika()->Domysle.DefStudTypStud, QStringLiteral("R1000NG"));
    // Only the first five stages are fixed, and in this order; any later statuses are not checked.
    EXPECT_EQ(statusy.mid(0, 5), (QStringList{QStringLiteral("Otwieranie pliku ini"), QStringLiteral("Tworzenie logu"),
                                             QStringLiteral("Sprawdzanie plików i katalogów"),
                                             QStringLiteral("Przygotowanie do pierwszego uruchomienia"),
                                             QStringLiteral("Sprawdzanie czy baza była aktualizowana")}));
    // Every log read in these tests is preceded by Oproznij on the program log.
    start.LogProgramu()->Oproznij();
    const QString log = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(start.LogProgramu()->Sciezka()));
    EXPECT_TRUE(log.contains(QStringLiteral("=== Pierwsze uruchomienie progrmu")));
    EXPECT_TRUE(log.contains(QStringLiteral("=Parametr: SciezkaBazySQL : ") + lok + QStringLiteral("/Bazy/ZAMB_Sarvo.db")));
    // Even a successful first start logs an error entry for the files-and-folders check that names
    // the local folder, which did not exist yet.
    EXPECT_TRUE(log.contains(QStringLiteral("[ERR]:[Sprawdzanie plików i katalogów|") + lok + QStringLiteral("]")));
}

// When the local catalogue already exists it must not be overwritten; only the missing variable
// ini is copied.
TEST(StartProgramu, FirstStartCopiesOnlyWhatIsMissing) {
    TInstalacjaTestowa inst(kIni);
    zrobInstalacje(inst);
    const QString lok = lokalny(inst);
    QDir().mkpath(lok + QStringLiteral("/Bazy"));
    QDir().mkpath(lok + QStringLiteral("/Archiwum"));
    const QString moja = lok + QStringLiteral("/Bazy/ZAMB_Sarvo.db");
    // Places the catalogue at the local path and marks it with a changed description, which must
    // still be there after the start.
    inst.ZapiszPlik(QStringLiteral("../dane/ZAMB_Sarvo/Bazy/ZAMB_Sarvo.db"), TInstalacjaTestowa::BazaZbudowana());
    TBazaTestowa::Wykonaj(moja, QStringLiteral("UPDATE WzorceUpustow SET Opis = 'moja baza'"));
    TInterakcjaSkryptowa odp;
    TStartProgramu start(odp, inst.SciezkaProgramu(), {});
    start.Pauzy = false;
    start.StartUstawieniaStale();
    EXPECT_EQ(start.UruchomBlokChroniony({}), std::nullopt);
    EXPECT_EQ(TBazaTestowa::Wartosc(moja, QStringLiteral("SELECT Opis FROM WzorceUpustow")), QStringLiteral("moja baza"));
    EXPECT_EQ(TInstalacjaTestowa::CzytajPlik(lok + QStringLiteral("/Kamzar.Zmienne.ini")), "[Domyslne]\n");
}

// Each failure ends the run with code 1 and exactly one error message with the error title and
// icon, and the same failure is logged.
TEST(StartProgramu, FailuresEndTheRunWithTheirMessage) {
    struct Przypadek {
        const char* nazwa;
        QString ini;
        bool bezObrazkow;
        bool oknaRzucaja;
        QString komunikat;
    };
    const Przypadek przypadki[] = {
        {"bez Obrazki", kIni, true, false,
         QStringLiteral("Nie można odnaleźć wszystkich plików programu. Prawdopodobnie program został źle "
                        "zainstalowany / rozpakowany.\n")},
        // Two levels that do not exist: the one-level folder creation fails.
        {"folder nie do utworzenia", QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=a/b\n[Logi]\nTWORZ_LOGI=1\n"), false, false,
         QStringLiteral("Nie można odświeżyć lokalnych ustawień\n")},
        {"pusta nazwa folderu", QStringLiteral("[Sciezki]\nFOLDER_LOKALNY_PROGRAMU=\n[Logi]\nTWORZ_LOGI=1\n"), false, false,
         QStringLiteral("Nie można odświeżyć lokalnych ustawień\n")},
        {"nieznany błąd", kIni, false, true, QStringLiteral("Nieznany błąd")},
    };
    for (const auto& p : przypadki) {
        TInstalacjaTestowa inst(p.ini);
        zrobInstalacje(inst);
        // Folder() is joined without a separator, so it already ends with one.
        if (p.bezObrazkow) QDir(inst.Folder() + QStringLiteral("Obrazki")).removeRecursively();
        TInterakcjaSkryptowa odp;
        TStartProgramu start(odp, inst.SciezkaProgramu(), {});
        start.Pauzy = false;
        start.StartUstawieniaStale();
        start.StartLogi();
        // A throwing callback stands for a failure in the windows; it must end up as the
        // unknown-error message, not escape the call.
        const auto kod = start.UruchomBlokChroniony([&] {
            if (p.oknaRzucaja) throw std::runtime_error("okno");
        });
        EXPECT_EQ(kod, 1) << p.nazwa;
        ASSERT_EQ(odp.Wpisy.size(), 1u) << p.nazwa;
        EXPECT_EQ(odp.Wpisy[0].Tekst, p.komunikat) << p.nazwa;
        EXPECT_EQ(odp.Wpisy[0].Tytul, QStringLiteral("Błąd"));
        EXPECT_EQ(odp.Wpisy[0].Ikona, TIkona::Blad);
        start.LogProgramu()->Oproznij();
        const QString log = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(start.LogProgramu()->Sciezka()));
        // An exception's text is logged after the unknown-error label; other messages appear after
        // "] ERR:" without their trailing newline, which chopped(1) removes.
        EXPECT_TRUE(log.contains(p.oknaRzucaja ? QStringLiteral("[ERR]:[Nieznany błąd: okno]")
                                               : QStringLiteral("] ERR:") + p.komunikat.chopped(1)))
            << p.nazwa;
    }
}

// A missing installation folder is logged twice: once as the failed folder search and once by its
// name together with its full path.
TEST(StartProgramu, MissingInstallationFolderIsLoggedByName) {
    TInstalacjaTestowa inst(kIni);
    QDir(inst.Folder() + QStringLiteral("Obrazki")).removeRecursively();
    TInterakcjaSkryptowa odp;
    TStartProgramu start(odp, inst.SciezkaProgramu(), {});
    start.Pauzy = false;
    start.StartUstawieniaStale();
    start.StartLogi();
    start.UruchomBlokChroniony({});
    start.LogProgramu()->Oproznij();
    const QString log = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(start.LogProgramu()->Sciezka()));
    EXPECT_TRUE(log.contains(QStringLiteral("[ERR]:[Błąd wyszukiwania folderów]")));
    EXPECT_TRUE(log.contains(QStringLiteral("[ERR]:[Obrazki : ") + inst.Folder() + QStringLiteral("Obrazki]")));
}

namespace {
// A started program whose local catalogue is the shipped one with its dates changed.
struct StartZBaza {
    // Fixture for catalogue tests: a started program whose local catalogue is a copy of the
    // shipped one with altered Konfiguracja dates and version, one user template, and a single
    // predefined well.
    TInstalacjaTestowa inst{kIni};
    TInterakcjaSkryptowa odp;
    std::unique_ptr<TStartProgramu> start;
    QString lokalna;

    // Sets up the files, edits the local catalogue, scripts the answers, fixes the clock and calls
    // StartUstawieniaStale; the test itself then calls UruchomBlokChroniony.
    StartZBaza(const QString& DatyLokalne, const QString& Wersja, std::vector<bool> Odpowiedzi) {
        zrobInstalacje(inst);
        const QString lok = lokalny(inst);
        QDir().mkpath(lok + QStringLiteral("/Archiwum"));
        inst.ZapiszPlik(QStringLiteral("../dane/ZAMB_Sarvo/Kamzar.Zmienne.ini"), "");
        inst.ZapiszPlik(QStringLiteral("../dane/ZAMB_Sarvo/Bazy/ZAMB_Sarvo.db"), TInstalacjaTestowa::BazaZbudowana());
        lokalna = lok + QStringLiteral("/Bazy/ZAMB_Sarvo.db");
        // Deleting all but the lowest rowid leaves one predefined well, so a count of 1 means the
        // local rows were kept, while the shipped count means they were replaced.
        TBazaTestowa::Wykonaj(lokalna, QStringLiteral("UPDATE Konfiguracja SET ") + DatyLokalne + QStringLiteral(", WersjaProgramu = '") +
                         Wersja + QStringLiteral("';"
                                                 "INSERT INTO WzorceUpustow (Nazwa, UstawienieFabryczne) VALUES ('Mój wzorzec', '0');"
                                                 "DELETE FROM StudniePredefiniowane WHERE rowid NOT IN (SELECT min(rowid) FROM StudniePredefiniowane);"));
        for (bool b : Odpowiedzi) odp.DodajOdpowiedz(b);
        start = std::make_unique<TStartProgramu>(odp, inst.SciezkaProgramu(), QStringList{});
        start->Pauzy = false;
        // The fixed clock makes the archive folder name predictable: 2026-12-13 10:11:12 gives
        // ArcDB.20261213101112.
        start->Zegar = [] { return QDateTime(QDate(2026, 12, 13), QTime(10, 11, 12)); };
        start->StartUstawieniaStale();
    }
    // Lists only the subfolders of Archiwum, one for each archived catalogue.
    QStringList archiwa() const {
        return QDir(lokalny(inst) + QStringLiteral("/Archiwum")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
    // Counts rows of a table; callers pass a WHERE clause within Tabela to count matching rows
    // only.
    int wiersze(const QString& Tabela) const {
        return TBazaTestowa::Wartosc(lokalna, QStringLiteral("SELECT count(*) FROM ") + Tabela).toInt();
    }
};
// Every date is far in the future, so the local catalogue is newer than the shipped one in every
// respect.
const QString kNowsze = QStringLiteral("DataBazy = '2099-01-01', DataCennika = '2099-01-01', DataProgramu = '2099-01-01'");
// Only the price list date goes back one day; the subquery reads the copied shipped date, so the
// local price list is exactly one day older than the shipped one.
const QString kCennikStarszy = QStringLiteral(
    "DataBazy = '2099-01-01', DataProgramu = '2099-01-01', DataCennika = date((SELECT DataCennika FROM Konfiguracja), '-1 day')");
}  // namespace

// A local catalogue newer than the shipped one is kept: no question, no archive and no new-version
// flag, while the user's template and the loaded catalogue are available.
TEST(StartProgramuBazy, NewerLocalCatalogueIsKeptWithoutAQuestion) {
    StartZBaza s(kNowsze, QStringLiteral("3.1.22"), {});
    EXPECT_EQ(s.start->UruchomBlokChroniony({}), std::nullopt);
    EXPECT_TRUE(s.odp.Wpisy.empty());
    EXPECT_TRUE(s.archiwa().isEmpty());
    EXPECT_FALSE(s.start->UruchomionoNowaWersjaProgramu);
    EXPECT_EQ(s.wiersze(QStringLiteral("WzorceUpustow WHERE Nazwa = 'Mój wzorzec'")), 1);
    // The catalogue is loaded for the windows.
    ASSERT_NE(s.start->GlobalneProgramu(), nullptr);
    EXPECT_FALSE(s.start->GlobalneProgramu()->NaglowkiKolumn.isEmpty());
    // The user's templates and the discount categories come from the local catalogue.
    EXPECT_TRUE(s.start->UstawieniaUzytkownika()->WzorceUpustow->NameExists(QStringLiteral("Mój wzorzec")));
    EXPECT_FALSE(TUpustyList::DajIdUpustu(QStringLiteral("Akcesoria")).isEmpty());
}

// An older price list leads to one question, an archive of the old catalogue, and its replacement
// by the shipped one. A yes answer with the same version keeps both the template and the
// predefined wells; a yes answer with version 3.0.5 keeps only the template; a no answer keeps
// neither and sets WyczyszczoneStdPredefiniowane.
TEST(StartProgramuBazy, OlderCatalogueIsArchivedAndReplacedCarryingWhatTheUserChose) {
    struct Przypadek {
        const char* wersja;
        bool odpowiedz;
        bool wzorzecZostaje;
        bool predefZostaja;
    };
    for (const Przypadek& p : {Przypadek{"3.1.22", true, true, true}, Przypadek{"3.0.5", true, true, false},
                               Przypadek{"3.1.22", false, false, false}}) {
        StartZBaza s(kCennikStarszy, QString::fromLatin1(p.wersja), {p.odpowiedz});
        // The number of predefined wells in the shipped catalogue, which the local table must hold
        // once its own rows are replaced.
        const int predefWzorcowych = TBazaTestowa::Wartosc(s.inst.Folder() + QStringLiteral("Start/ZAMB_Sarvo.db"),
                                              QStringLiteral("SELECT count(*) FROM StudniePredefiniowane")).toInt();
        EXPECT_EQ(s.start->UruchomBlokChroniony({}), std::nullopt);
        ASSERT_EQ(s.odp.Wpisy.size(), 1u);
        EXPECT_EQ(s.odp.Wpisy[0].Tytul, QStringLiteral("Uwaga"));
        EXPECT_TRUE(s.odp.Wpisy[0].Tekst.endsWith(
            QStringLiteral("\n (Wybranie \" NIE \" spowoduje wpisanie ustawień fabrycznych)")));
        EXPECT_EQ(s.archiwa(), QStringList{QStringLiteral("ArcDB.20261213101112")});
        EXPECT_TRUE(QFile::exists(lokalny(s.inst) + QStringLiteral("/Archiwum/ArcDB.20261213101112/ZAMB_Sarvo.db")));
        EXPECT_EQ(s.wiersze(QStringLiteral("WzorceUpustow WHERE Nazwa = 'Mój wzorzec'")), p.wzorzecZostaje ? 1 : 0);
        EXPECT_EQ(s.wiersze(QStringLiteral("StudniePredefiniowane")), p.predefZostaja ? 1 : predefWzorcowych) << p.wersja;
        EXPECT_TRUE(s.start->UruchomionoNowaWersjaProgramu);
        EXPECT_EQ(s.start->WyczyszczoneStdPredefiniowane, !p.odpowiedz);
    }
}

// An archive folder for the same second already exists, so archiving fails: the run ends with 1
// and, after the question, the archive error is shown while the old catalogue keeps the user's
// template.
TEST(StartProgramuBazy, ASecondInstallationInTheSameSecondFailsAndKeepsTheCatalogue) {
    StartZBaza s(kCennikStarszy, QStringLiteral("3.1.22"), {true});
    QDir().mkpath(lokalny(s.inst) + QStringLiteral("/Archiwum/ArcDB.20261213101112"));
    EXPECT_EQ(s.start->UruchomBlokChroniony({}), 1);
    ASSERT_EQ(s.odp.Wpisy.size(), 2u);
    EXPECT_EQ(s.odp.Wpisy[1].Tekst, QStringLiteral("Błąd archiwizacji starej bazy danych\n"));
    EXPECT_EQ(s.wiersze(QStringLiteral("WzorceUpustow WHERE Nazwa = 'Mój wzorzec'")), 1);
}

// Each kind of damage leads to archiving the damaged file byte for byte and putting the shipped
// catalogue in its place; one warning gives the cause and the archive path, and says whether the
// user's templates and predefined wells were carried over.
TEST(StartProgramuBazy, DamagedCatalogueIsArchivedAndTheShippedOneTakesItsPlace) {
    const auto nadpisz = [](const QString& Plik, const QByteArray& Tresc) {
        QFile f(Plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Tresc);
    };
    struct Przypadek {
        const char* nazwa;
        std::function<void(const QString&)> uszkodz;
        const char* przyczyna;
        bool daneUzytkownikaCzytelne;
    };
    // Damage that leaves the tables with the user's data readable, such as a dropped Konfiguracja
    // or dropped catalogue tables, lets those rows be carried over; unreadable files lose them.
    const Przypadek przypadki[] = {
        {"nie baza", [&](const QString& P) { nadpisz(P, QByteArray("to nie jest katalog ").repeated(300)); },
         "plik katalogu jest uszkodzony", false},
        {"pusty plik", [&](const QString& P) { nadpisz(P, QByteArray()); }, "plik nie zawiera katalogu", false},
        {"uciety", [&](const QString& P) { const QByteArray b = TInstalacjaTestowa::CzytajPlik(P); nadpisz(P, b.left(b.size() / 2)); },
         "uszkodzony", false},
        {"bez konfiguracji", [](const QString& P) { TBazaTestowa::Wykonaj(P, QStringLiteral("DROP TABLE Konfiguracja;")); },
         "plik nie zawiera katalogu", true},
        {"bez tabel", [](const QString& P) { TBazaTestowa::Wykonaj(P, QStringLiteral("PRAGMA foreign_keys = OFF; DROP TABLE Relacje; DROP TABLE Slown_NaglowkiKolumn;")); },
         "brak tabel katalogu: Relacje, Slown_NaglowkiKolumn", true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Newer dates ensure that only the damage, not the catalogue's age, causes the
        // replacement.
        StartZBaza s(kNowsze, QStringLiteral("3.1.22"), {});
        s.start->StartLogi();
        p.uszkodz(s.lokalna);
        // Keeps the damaged bytes so the archived copy can be compared against them exactly.
        const QByteArray zly = TInstalacjaTestowa::CzytajPlik(s.lokalna);
        EXPECT_EQ(s.start->UruchomBlokChroniony({}), std::nullopt);
        // The damaged file is kept in the archive, the shipped catalogue works in its place.
        EXPECT_EQ(s.archiwa(), QStringList{QStringLiteral("ArcDB.20261213101112")});
        EXPECT_EQ(TInstalacjaTestowa::CzytajPlik(lokalny(s.inst) + QStringLiteral("/Archiwum/ArcDB.20261213101112/ZAMB_Sarvo.db")), zly);
        EXPECT_EQ(TDane::SprawdzPlik(s.lokalna).Stan, TDane::TStanPliku::Dobry);
        ASSERT_NE(s.start->GlobalneProgramu(), nullptr);
        EXPECT_FALSE(s.start->GlobalneProgramu()->NaglowkiKolumn.isEmpty());
        ASSERT_EQ(s.odp.Wpisy.size(), 1u);
        EXPECT_EQ(s.odp.Wpisy[0].Tytul, QStringLiteral("Uwaga"));
        EXPECT_EQ(s.odp.Wpisy[0].Ikona, TIkona::Ostrzezenie);
        const QString tekst = s.odp.Wpisy[0].Tekst;
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Katalog lokalny był uszkodzony ("))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(p.przyczyna))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("ArcDB.20261213101112/ZAMB_Sarvo.db")));
        // What of the user's data can still be read comes along.
        EXPECT_EQ(s.wiersze(QStringLiteral("WzorceUpustow WHERE Nazwa = 'Mój wzorzec'")), p.daneUzytkownikaCzytelne ? 1 : 0);
        EXPECT_EQ(s.start->WyczyszczoneStdPredefiniowane, !p.daneUzytkownikaCzytelne);
        if (p.daneUzytkownikaCzytelne) {
            EXPECT_EQ(s.wiersze(QStringLiteral("StudniePredefiniowane")), 1);
        }
        EXPECT_TRUE(tekst.endsWith(p.daneUzytkownikaCzytelne
                                       ? QStringLiteral(" Wzorce upustów i studnie predefiniowane przeniesiono.")
                                       : QStringLiteral(" Wzorców upustów ani studni predefiniowanych nie dało się odczytać.")))
            << tekst.toStdString();
        s.start->LogProgramu()->Oproznij();
        const QString log = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(s.start->LogProgramu()->Sciezka()));
        EXPECT_TRUE(log.contains(QStringLiteral("[ERR]:[Katalog lokalny: "))) << p.nazwa;
    }
}

// A lock held by another connection is waited for up to OczekiwanieNaBlokadeMs. Released after 300
// ms within a 10 s wait, the start succeeds; held past a 100 ms wait, it ends with 1 and a message
// naming the lock and the file.
TEST(StartProgramuBazy, ALockOfAnotherProgramIsWaitedForAndNamedWhenItStays) {
    struct Przypadek {
        const char* nazwa;
        int oczekiwanieMs;
        bool zwolnionaPoChwili;
    };
    const int domyslne = TDane::OczekiwanieNaBlokadeMs;
    for (const Przypadek& p : {Przypadek{"zwolniona w trakcie", 10000, true}, Przypadek{"trzymana", 100, false}}) {
        SCOPED_TRACE(p.nazwa);
        StartZBaza s(kNowsze, QStringLiteral("3.1.22"), {});
        TDane::OczekiwanieNaBlokadeMs = p.oczekiwanieMs;
        // Another program holds the catalogue in a write transaction.
        sqlite3* inny = nullptr;
        ASSERT_EQ(sqlite3_open(s.lokalna.toUtf8().constData(), &inny), SQLITE_OK);
        // The exclusive transaction locks the file for every other connection until ROLLBACK.
        ASSERT_EQ(sqlite3_exec(inny, "BEGIN EXCLUSIVE; UPDATE Konfiguracja SET WersjaProgramu = WersjaProgramu;", nullptr, nullptr, nullptr), SQLITE_OK);
        // When the thread is started, it rolls back and closes the other connection; otherwise the
        // connection is closed here after the run.
        std::thread zwalniajacy;
        if (p.zwolnionaPoChwili)
            zwalniajacy = std::thread([inny] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                sqlite3_exec(inny, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close(inny);
            });
        const auto kod = s.start->UruchomBlokChroniony({});
        if (zwalniajacy.joinable()) zwalniajacy.join();
        else sqlite3_close(inny);
        // The wait time is a shared static setting, so it is restored before the checks and later
        // tests see the default.
        TDane::OczekiwanieNaBlokadeMs = domyslne;

        // In both cases nothing is archived and the user's data stays: a lock is never treated as
        // a damaged catalogue.
        EXPECT_TRUE(s.archiwa().isEmpty());
        EXPECT_EQ(s.wiersze(QStringLiteral("WzorceUpustow WHERE Nazwa = 'Mój wzorzec'")), 1);
        if (p.zwolnionaPoChwili) {
            EXPECT_EQ(kod, std::nullopt);
            EXPECT_TRUE(s.odp.Wpisy.empty());
        } else {
            EXPECT_EQ(kod, 1);
            ASSERT_EQ(s.odp.Wpisy.size(), 1u);
            EXPECT_EQ(s.odp.Wpisy[0].Tekst, QStringLiteral("Nie można otworzyć katalogu lokalnego: katalog jest zablokowany przez "
                                                           "inny program (database is locked).\n") + s.lokalna + QLatin1Char('\n'));
        }
    }
}

// The test installation has no pictures; each missing picture is only logged, and the run still
// succeeds and logs its start.
TEST(StartProgramuBazy, MissingPicturesAreOnlyLogged) {
    StartZBaza s(kNowsze, QStringLiteral("3.1.22"), {});
    s.start->StartLogi();
    EXPECT_EQ(s.start->UruchomBlokChroniony({}), std::nullopt);
    s.start->LogProgramu()->Oproznij();
    const QString log = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(s.start->LogProgramu()->Sciezka()));
    EXPECT_TRUE(log.contains(QStringLiteral("[ERR]:[Brak obrazka : "))) << "the test installation has no pictures";
    EXPECT_TRUE(log.contains(QStringLiteral("=== URUCHOMIENIE PROGRAMU")));
}

// With the whole data folder removed, the first start must create it along with the local folder,
// then copy the catalogue.
TEST(StartProgramu, FirstStartOnAFreshAccountCreatesTheDataFolderToo) {
    TInstalacjaTestowa inst(kIni);
    zrobInstalacje(inst);
    ASSERT_TRUE(QDir(inst.FolderDanych()).removeRecursively());
    TInterakcjaSkryptowa odp;
    TStartProgramu start(odp, inst.SciezkaProgramu(), {});
    start.Pauzy = false;
    start.StartUstawieniaStale();
    EXPECT_EQ(start.UruchomBlokChroniony({}), std::nullopt);
    EXPECT_TRUE(QFile::exists(lokalny(inst) + QStringLiteral("/Bazy/ZAMB_Sarvo.db")));
}
