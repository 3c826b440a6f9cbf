/*
 * Tests TDane against throw-away SQLite catalogues from TBazaTestowa: configuration dates,
 * connections and transactions, lists and views, discount templates, predefined wells, catalogue
 * updates and a copy of the built database. A TDane opens a connection per operation and closes it
 * unless ZostawiajPolaczenie, Connect or an open transaction keeps it. That is why many tests end
 * by checking Connected() is false. Each write method is expected to act as a whole, so a failing
 * row leaves the tables as before, and some failures leave a line in the program log. TLogTestowy
 * points that log at a temporary file for reading, and TDaneOdkryte exposes the raw sqlite3 handle
 * for tests that drive TTransakcjaBazy and TZapytanie directly.
 */
#include "BazaTestowa.h"
#include "NazwaTestu.h"

#include "Dane/TDane.h"
#include "Dane/TTransakcjaBazy.h"
#include "Dane/TZapytanie.h"
#include "Dane/WyjatkiDanych.h"
#include "Encje/TRelacje.h"
#include "Logi/TLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>

namespace {

// The literals here hold Polish letters, so they are decoded as UTF-8.
QString S(const char* t) { return QString::fromUtf8(t); }

// The program-wide log of this test program: made before anything asks for Log(), since the
// inactive stand-in would otherwise take that place for good. Started on a temporary file while a
// test reads the lines the database writes.
TLog gLogTestowy;

// Starts the shared log on a file inside its own temporary folder. The destructor body stops the
// log before the FTmp member is destroyed, so the file is closed before its folder goes.
class TLogTestowy {
public:
    TLogTestowy() { gLogTestowy.Start(FTmp.path() + QStringLiteral("/test.log")); }
    ~TLogTestowy() { gLogTestowy.Stop(); }
    QString Tresc() const {
        // Oproznij is called before reading, so lines written so far are expected to be in the
        // file.
        gLogTestowy.Oproznij();
        QFile f(gLogTestowy.Sciezka());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir FTmp;
};

// The using-declarations make TDane's Polaczenie and its constructors public in this subclass.
class TDaneOdkryte : public TDane {
public:
    using TDane::Polaczenie;
    using TDane::TDane;
};

// Runs f and returns the Message of an exception of type E. If nothing is thrown, it records a
// failure and returns an empty string; other exception types pass through to the test.
template <class E, class F>
QString Komunikat(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    ADD_FAILURE() << "no exception";
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Configuration

TEST(DaneKonfiguracja, DatesAreReadOnceUntilReset) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    EXPECT_EQ(d.DataBazy(), QDate(2026, 3, 1));
    EXPECT_EQ(d.DataCennika(), QDate(2026, 2, 15));
    EXPECT_EQ(d.DataProgramu(), QDate(2026, 1, 20));
    EXPECT_EQ(d.WersjaProgramuStr(), S("3.1.0"));
    EXPECT_FALSE(d.Connected());

    // The date is kept after the first read, so the update stays unseen until ResetujDaty.
    b.Wykonaj(S("UPDATE Konfiguracja SET DataBazy = '2027-05-06'"));
    EXPECT_EQ(d.DataBazy(), QDate(2026, 3, 1));
    d.ResetujDaty();
    EXPECT_EQ(d.DataBazy(), QDate(2027, 5, 6));
}

TEST(DaneKonfiguracja, EmptyConfigurationGivesNoDates) {
    TBazaTestowa b;
    TDane d(b.Sciezka());
    // An empty Konfiguracja table gives null dates rather than an error.
    EXPECT_TRUE(d.DataBazy().isNull());
    EXPECT_TRUE(d.DataCennika().isNull());
    EXPECT_TRUE(d.DataProgramu().isNull());
    // Nothing is kept: a row written later is seen without a reset.
    b.Wykonaj(S("INSERT INTO Konfiguracja VALUES ('2026-01-02', '2026-01-03', '2026-01-04', NULL)"));
    EXPECT_EQ(d.DataBazy(), QDate(2026, 1, 2));
}

TEST(DaneKonfiguracja, OldestDatabaseHasNoVersionColumn) {
    TBazaTestowa b(TBazaTestowa::TBezSchematu{},
                   S("CREATE TABLE Konfiguracja (DataBazy TEXT, DataCennika TEXT, DataProgramu TEXT);"
                     "INSERT INTO Konfiguracja VALUES ('2010-01-01', '2010-01-02', 'zła data');"));
    TDane d(b.Sciezka());
    // With no version column a fixed version string is expected. The unparseable 'zła data' makes
    // only DataProgramu throw, while the other dates still read.
    EXPECT_EQ(d.GetWersjaProgramuStr(), S("3.0.5"));
    EXPECT_EQ(d.DataCennika(), QDate(2010, 1, 2));
    EXPECT_THROW(d.DataProgramu(), EConvertError);
    EXPECT_FALSE(d.Connected());
}

TEST(DaneKonfiguracja, WritingDatesRollsBackAndLogsFailures) {
    TLogTestowy log;
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    // Each call writes only its own column; DataProgramu keeps 2026-01-20.
    d.ZapiszDateKonfiguracjiBaza(QDate(2026, 12, 24));
    d.ZapiszDateKonfiguracjiCennik(QDate(2026, 12, 1));
    EXPECT_EQ(b.Wiersze(S("SELECT DataBazy, DataCennika, DataProgramu FROM Konfiguracja")),
              S("2026-12-24|2026-12-01|2026-01-20"));

    // No date at all: the column refuses it, the old value stays, nothing is raised.
    EXPECT_NO_THROW(d.ZapiszDateKonfiguracjiBaza(QDate()));
    EXPECT_EQ(b.Wartosc(S("SELECT DataBazy FROM Konfiguracja")), S("2026-12-24"));
    EXPECT_TRUE(log.Tresc().contains(S("[ERRBD]:[Błąd bazy : NOT NULL constraint failed: Konfiguracja.DataBazy")));
    EXPECT_FALSE(d.Connected());
}

TEST(DaneKonfiguracja, MissingFileIsAnErrorNotANewDatabase) {
    QTemporaryDir tmp;
    const QString plik = tmp.path() + S("/brak.db");
    // Opening a missing path throws and does not create an empty database there.
    TDane d(plik);
    EXPECT_THROW(d.DataBazy(), EBladBazy);
    EXPECT_FALSE(QFile::exists(plik));
}

// A kept connection serves the next operation, and a file moved away or replaced between
// operations is noticed as a closed connection would notice it.
TEST(DaneKonfiguracja, ZostawionePolaczenieWidziZmianePliku) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    d.ZostawiajPolaczenie(true);
    EXPECT_EQ(d.DataBazy(), QDate(2026, 3, 1));
    EXPECT_TRUE(d.Connected());
    // The reset drops the cached date, but the kept connection stays open.
    d.ResetujDaty();
    EXPECT_EQ(d.DataBazy(), QDate(2026, 3, 1));
    EXPECT_TRUE(d.Connected());

    // Another catalogue put in the file's place is read, not the one still open.
    const QString inny = b.Sciezka() + S(".nowy");
    // The copy is changed through a separate sqlite3 connection, then moved into the original's
    // place by remove and rename while d still holds its connection.
    ASSERT_TRUE(QFile::copy(b.Sciezka(), inny));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(inny.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "UPDATE Konfiguracja SET DataBazy = '2027-05-06'", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    ASSERT_TRUE(QFile::remove(b.Sciezka()));
    ASSERT_TRUE(QFile::rename(inny, b.Sciezka()));
    // After the reset d reads the replacement's 2027 date, not the content of the file it opened
    // first.
    d.ResetujDaty();
    EXPECT_EQ(d.DataBazy(), QDate(2027, 5, 6));

    // Moved away: the next operation fails as on a closed connection.
    ASSERT_TRUE(QFile::rename(b.Sciezka(), b.Sciezka() + S(".gdzie")));
    d.ResetujDaty();
    EXPECT_THROW(d.DataBazy(), EBladBazy);
    // The failure also drops the kept connection.
    EXPECT_FALSE(d.Connected());

    // Switched off, the connection closes after each operation again.
    ASSERT_TRUE(QFile::rename(b.Sciezka() + S(".gdzie"), b.Sciezka()));
    d.ZostawiajPolaczenie(false);
    EXPECT_EQ(d.DataBazy(), QDate(2027, 5, 6));
    EXPECT_FALSE(d.Connected());
}

// A catalogue that cannot be read says why in Polish before SQLite's own text.
TEST(DaneKonfiguracja, BrakujacyIUszkodzonyKatalogPoPolsku) {
    QTemporaryDir tmp;
    const QString uszkodzony = tmp.path() + S("/uszkodzony.db");
    QFile f(uszkodzony);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A file of 8192 'x' bytes is rejected by SQLite as not a database.
    f.write(QByteArray(8192, 'x'));
    f.close();
    const std::pair<QString, const char*> przypadki[] = {
        {tmp.path() + S("/brak.db"), "nie można otworzyć pliku katalogu (unable to open database file)"},
        {uszkodzony, "plik katalogu jest uszkodzony (file is not a database)"},
    };
    // Each case expects EBladBazy whose message starts with the Polish cause followed by SQLite's
    // text in parentheses. Reaching the line after DataBazy counts as a failure.
    for (const auto& [plik, komunikat] : przypadki) {
        TDane d(plik);
        try {
            d.DataBazy();
            ADD_FAILURE() << komunikat;
        } catch (const EBladBazy& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(komunikat))) << e.Message().toStdString();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Connection and transactions

TEST(DaneTransakcje, GuardRollsBackUnlessCommittedAndNests) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDaneOdkryte d(b.Sciezka());
    d.Connect();
    auto wstaw = [&](const char* nazwa) {
        const QString sql = S("INSERT INTO Slown_NaglowkiKolumn VALUES ('%1', 50)").arg(S(nazwa));
        ASSERT_EQ(sqlite3_exec(d.Polaczenie(), sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    };
    {
        // The guard is destroyed without Commit, so '500' is rolled back.
        TTransakcjaBazy t(d.Polaczenie());
        wstaw("500");
    }
    {
        TTransakcjaBazy t(d.Polaczenie());
        wstaw("600");
        t.Commit();
    }
    {
        // The inner guard commits, but the outer one does not; the final list holds neither 700
        // nor 800.
        TTransakcjaBazy zew(d.Polaczenie());
        wstaw("700");
        {
            TTransakcjaBazy wew(d.Polaczenie());
            wstaw("800");
            wew.Commit();
        }
    }
    {
        // The inner guard drops its own 900, while the outer guard still commits 1000 written
        // afterwards.
        TTransakcjaBazy zew(d.Polaczenie());
        {
            TTransakcjaBazy wew(d.Polaczenie());
            wstaw("900");
        }
        wstaw("1000");
        zew.Commit();
    }
    EXPECT_FALSE(d.InTransaction());
    d.Disconnect();
    // Only 1000 and 600 survive from the four blocks. Both share 50 in the second column and come
    // after the base headers 200 and 315.
    EXPECT_EQ(d.DajListeNaglowkowKolumn(), (QStringList{S("200"), S("315"), S("1000"), S("600")}));
}

TEST(DaneTransakcje, BatchKeepsOneConnectionOpen) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    // Begin calls nest: the connection opens on the first and stays open until the matching last
    // EndTransaction.
    d.BeginTransaction();
    d.BeginTransaction();
    EXPECT_TRUE(d.Connected());
    EXPECT_TRUE(d.InTransaction());
    d.DajListeNaglowkowWierszy();
    EXPECT_TRUE(d.Connected());
    d.EndTransaction();
    EXPECT_TRUE(d.InTransaction());
    d.EndTransaction();
    EXPECT_FALSE(d.Connected());

    // A connection opened by the caller stays open after the transaction.
    d.Connect();
    d.BeginTransaction();
    d.EndTransaction();
    EXPECT_TRUE(d.Connected());
    EXPECT_FALSE(d.InTransaction());
}

// A statement kept for the next query of its text starts clean: no binding, row or lock of the
// query before it, also when that one failed or stopped half way; the same text twice at once
// gets two statements.
TEST(DaneTransakcje, KeptStatementsStartClean) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDaneOdkryte d(b.Sciezka());
    d.Connect();
    // The query gives two rows: the first carries :a, the second is the constant 2.
    const QString sql = QStringLiteral("SELECT :a AS a UNION ALL SELECT 2");
    {
        TZapytanie q(d.Polaczenie(), sql);
        q.Bind(":a", 1);
        ASSERT_TRUE(q.Nastepny());
        EXPECT_EQ(q.Tekst(QStringLiteral("a")), QStringLiteral("1"));
    }
    {
        // The same text without Bind reads :a as NULL, so no binding from the previous query stays
        // on the kept statement.
        TZapytanie q(d.Polaczenie(), sql);
        ASSERT_TRUE(q.Nastepny());
        EXPECT_TRUE(q.JestNull(QStringLiteral("a")));
        // While q is between rows, the same text gets a separate statement. Binding 3 there does
        // not disturb q, which goes on to its second row.
        TZapytanie drugie(d.Polaczenie(), sql);
        drugie.Bind(":a", 3);
        ASSERT_TRUE(drugie.Nastepny());
        EXPECT_EQ(drugie.Tekst(QStringLiteral("a")), QStringLiteral("3"));
        ASSERT_TRUE(q.Nastepny());
        EXPECT_EQ(q.Tekst(QStringLiteral("a")), QStringLiteral("2"));
    }
    const QString blad = QStringLiteral("SELECT abs(:a)");
    for (int i = 0; i < 2; ++i) {
        TZapytanie q(d.Polaczenie(), blad);
        // SQLite's abs of the smallest 64-bit integer raises an integer-overflow error. Running it
        // twice checks that the failed statement can be reused.
        q.Bind(":a", static_cast<qint64>(std::numeric_limits<qint64>::min()));
        EXPECT_THROW(q.Nastepny(), EBladBazy);
    }
    {
        // After the two failures the same text runs normally with -4.
        TZapytanie q(d.Polaczenie(), blad);
        q.Bind(":a", -4);
        ASSERT_TRUE(q.Nastepny());
        EXPECT_EQ(q.Tekst(0), QStringLiteral("4"));
    }
    // Nothing holds the file: another connection writes at once.
    sqlite3* inne = nullptr;
    // A write from another connection succeeds at once, so no read or lock is left holding the
    // file.
    ASSERT_EQ(sqlite3_open(b.Sciezka().toUtf8().constData(), &inne), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(inne, "CREATE TABLE Zapis(x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(inne);
    d.Disconnect();
}

TEST(DaneTransakcje, ProgramWideAccessor) {
    // Dane() is null before any UstawDane and is expected to become null again once the registered
    // TDane is destroyed.
    EXPECT_EQ(Dane(), nullptr);
    {
        TBazaTestowa b;
        TDane d(b.Sciezka());
        UstawDane(&d);
        EXPECT_EQ(Dane(), &d);
    }
    EXPECT_EQ(Dane(), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Lists and whole views

TEST(DaneListy, HeadersPicturesAndRelationRows) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    EXPECT_EQ(d.DajListeNaglowkowKolumn(), (QStringList{S("200"), S("315")}));
    EXPECT_EQ(d.DajListeNaglowkowWierszy(), (QStringList{S("0"), S("45"), S("MON")}));
    QStringList rysunki = d.DajListeWszystkichRysunkow();
    // The order of pictures is not part of the check, so the list is sorted first.
    rysunki.sort();
    EXPECT_EQ(rysunki, (QStringList{S("k.jpg"), S("r.jpg")}));
    EXPECT_EQ(d.DajListeWszystkichRysunkowTechnicznych(), QStringList{S("t1.jpg")});

}

TEST(DaneListy, RelationTableLoadedFromRows) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa() +
                   S("INSERT INTO Relacje VALUES ('R1000', 'Uszczelka', 'Rura', 0), ('J315', 'Kineta', 'RuraTel', 0);"));
    TDane d(b.Sciezka());
    // WczytajTabliceRelacji fills TRelacje's static tables; TRelacje::Wyczysc at the end empties
    // them again.
    d.WczytajTabliceRelacji();
    const auto& g = TRelacje::TablicaRelacjiG();
    const auto& dol = TRelacje::TablicaRelacjiD();
    EXPECT_EQ(g[stR1000][0][rtKineta], TRelTypy{rtUszczelka});
    EXPECT_EQ(dol[stR1000][0][rtUszczelka], TRelTypy{rtKineta});
    // The same contact in both layers counts in both.
    EXPECT_EQ(g[stR1000][1][rtUszczelka], TRelTypy{rtRura});
    EXPECT_EQ(g[stR1000][0][rtUszczelka], TRelTypy{rtRura});
    EXPECT_EQ(dol[stR1000][1][rtRura], TRelTypy{rtUszczelka});
    EXPECT_EQ(g[stJ315][0][rtKineta], TRelTypy{rtRuraTel});
    // R600 has no relation rows, so its entry is empty.
    EXPECT_TRUE(g[stR600][0][rtKineta].Pusty());
    TRelacje::Wyczysc();
}

TEST(DaneListy, CatalogueBrowserViews) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    const auto forma = d.DajListeElementowNaForme();
    // One row per element and well type, in the view's order (R1000 before R600).
    ASSERT_EQ(forma.size(), 5);
    const QStringList pola{S("Nazwa"),  S("Nazwa Angielska"), S("Indeks"),           S("Numer SAP"),
                           S("Numer EAN"), S("Typ Studni"),   S("H Min"),            S("H Max"),
                           S("Cena"),   S("Kategoria upustu"), S("Typ Elementu"),    S("Rysunek"),
                           S("Data utworzenia"), S("Data zmiany")};
    // The key order is not checked, so both lists are sorted before comparing.
    QStringList klucze = forma[0].keys();
    QStringList oczekiwane = pola;
    klucze.sort();
    oczekiwane.sort();
    EXPECT_EQ(klucze, oczekiwane);
    EXPECT_EQ(forma[0].value(S("Indeks")), S("K1"));
    EXPECT_EQ(forma[0].value(S("Kategoria upustu")), S("Kinety"));
    EXPECT_EQ(forma[0].value(S("Numer EAN")), QString());
    EXPECT_EQ(forma[3].value(S("Indeks")), S("U1"));
    // An inactive category is no category for the program.
    EXPECT_EQ(forma[3].value(S("Kategoria upustu")), QString());
    EXPECT_EQ(forma[4].value(S("Typ Studni")), S("R600"));

    const auto eksport = d.DajListeElementowDoEksportu();
    ASSERT_EQ(eksport.size(), 5);
    EXPECT_TRUE(eksport[0].contains(S("Indeks")));
    // Row 0 carries the column names; the index column is found by name, and the next row holds
    // K1.
    const int kolumnaIndeksu = static_cast<int>(eksport[0].indexOf(S("Indeks")));
    EXPECT_EQ(eksport[1][kolumnaIndeksu], S("K1"));
}

// ---------------------------------------------------------------------------------------------
// Discount templates

namespace {
// Builds one template with the two categories KIN and TRZ and the given percentages.
TWierszWzorca Wzorzec(const char* nazwa, bool fabryczny, double kin, double trz) {
    return {S(nazwa), fabryczny, {{S("KIN"), S("Kinety"), kin}, {S("TRZ"), S("Rury"), trz}}};
}

// Renders each template as Nazwa(flag):Kinety=…,Rury=… joined by spaces. One string then compares
// names, flags, order and percentages together.
QString Opis(const QVector<TWierszWzorca>& lista) {
    QStringList t;
    for (const auto& w : lista) {
        QStringList u;
        for (const auto& x : w.Upusty) u.append(S("%1=%2").arg(x.Nazwa).arg(x.Upust));
        t.append(S("%1(%2):%3").arg(w.Nazwa).arg(w.UstawienieFabryczne).arg(u.join(S(","))));
    }
    return t.join(S(" "));
}
}  // namespace

TEST(DaneWzorce, EmptyListsHoldEveryActiveCategoryAtZero) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    // The stale "X" row shows that the vector is replaced, not appended to.
    QVector<TWierszUpustu> upusty{{S("X"), S("stary"), 5}};
    d.CzytajUpustyPuste(upusty);
    ASSERT_EQ(upusty.size(), 2);
    EXPECT_EQ(upusty[0].Id, S("KIN"));
    EXPECT_EQ(upusty[1].Nazwa, S("Rury"));
    EXPECT_EQ(upusty[1].Upust, 0.0);
}

TEST(DaneWzorce, SavedListReadsBackAndDeletesCascade) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    // true is stored as -1 and false as 0, and they read back as 1 and 0.
    d.ZapiszListeWzorcow({Wzorzec("Hurt", true, 10, 20.5), Wzorzec("Detal", false, 0, 5)});
    EXPECT_EQ(Opis(d.DajListeWzorcow()), S("Hurt(1):Kinety=10,Rury=20.5 Detal(0):Kinety=0,Rury=5"));
    EXPECT_EQ(b.Wiersze(S("SELECT Nazwa, UstawienieFabryczne FROM WzorceUpustow ORDER BY rowid")),
              S("Hurt|-1;Detal|0"));

    // A percentage of a category that was switched off since is not read back.
    b.Wykonaj(S("UPDATE Slown_RodzajeUpustow SET Aktywny = 0 WHERE Id = 'TRZ'"));
    EXPECT_EQ(Opis(d.DajListeWzorcow()), S("Hurt(1):Kinety=10 Detal(0):Kinety=0"));

    // Deleting a template removes its Upusty rows too, so Detal's two are all that remain.
    d.KasujWzorzec(S("Hurt"));
    EXPECT_EQ(b.Wartosc(S("SELECT count(*) FROM Upusty WHERE IdWzorzecUpustu = 'Hurt'")), S("0"));
    EXPECT_EQ(b.Wartosc(S("SELECT count(*) FROM Upusty")), S("2"));
    d.KasujWzorce();
    EXPECT_EQ(b.Wartosc(S("SELECT (SELECT count(*) FROM Upusty) + (SELECT count(*) FROM WzorceUpustow)")), S("0"));
    EXPECT_FALSE(d.Connected());
}

TEST(DaneWzorce, RepeatedNamesRollBackAsAWhole) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    d.ZapiszListeWzorcow({Wzorzec("Stary", false, 1, 2)});
    // The duplicate name "Nowy" makes the save throw, and the earlier list reads back unchanged.
    EXPECT_EQ(Komunikat<EUniqueConstraint>([&] {
                  d.ZapiszListeWzorcow({Wzorzec("Nowy", false, 3, 4), Wzorzec("Nowy", true, 5, 6)});
              }),
              S("Unique constaint"));
    EXPECT_EQ(Opis(d.DajListeWzorcow()), S("Stary(0):Kinety=1,Rury=2"));
    EXPECT_FALSE(d.Connected());
}

TEST(DaneWzorce, FactorySetIsReadFromItsOwnTables) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa() +
                   S("INSERT INTO y_UstFabryczneWzorceUpustow VALUES ('Fabryka', '-1');"
                     "INSERT INTO y_UstFabryczneUpusty VALUES ('Fabryka', 'TRZ', 12.5);"));
    TDane d(b.Sciezka());
    // The KIN category has no factory row and reads as 0. The user's own list stays empty.
    EXPECT_EQ(Opis(d.DajListeWzorcowFabrycznych()), S("Fabryka(1):Kinety=0,Rury=12.5"));
    EXPECT_TRUE(d.DajListeWzorcow().isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Predefined wells

namespace {
// Rows for three pairs: R1000/A15, R1000/B125 and R600/A15.
const char* kStudniePredef = R"SQL(
INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('K1', 'R1000', 'A15', 1, '-1'), ('R1', 'R1000', 'A15', 1, '-1'),
    ('K1', 'R1000', 'B125', 1, '-1'), ('R2', 'R1000', 'B125', 2, '-1'),
    ('R1', 'R600', 'A15', 1, '-1');
)SQL";
const char* kWierszePredef =
    "SELECT IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne FROM StudniePredefiniowane ORDER BY rowid";
}  // namespace

TEST(DaneStudniePredef, SavingReplacesOnlyItsOwnTypeAndClass) {
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa() + S(kStudniePredef));
    TDane d(b.Sciezka());
    // Only the two R1000/A15 rows are removed. One row per given index is appended at the end,
    // duplicates kept, with Ilosc 1 and factory flag 0.
    d.ZapiszStudniePredef(S("R1000"), S("A15"), {S("U1"), S("R2"), S("U1"), S("K1")});
    EXPECT_EQ(b.Wiersze(S(kWierszePredef)),
              S("K1|R1000|B125|1|-1;R2|R1000|B125|2|-1;R1|R600|A15|1|-1;"
                "U1|R1000|A15|1|0;R2|R1000|A15|1|0;U1|R1000|A15|1|0;K1|R1000|A15|1|0"));

    // An index the catalogue does not hold fails the whole save.
    const QString przed = b.Wiersze(S(kWierszePredef));
    // The unknown index makes the save throw EUniqueConstraint, and all rows stay as they were
    // before.
    EXPECT_EQ(Komunikat<EUniqueConstraint>(
                  [&] { d.ZapiszStudniePredef(S("R1000"), S("A15"), {S("K1"), S("NIEMA")}); }),
              S("Unique constaint"));
    EXPECT_EQ(b.Wiersze(S(kWierszePredef)), przed);
    EXPECT_FALSE(d.Connected());
}

TEST(DaneStudniePredef, CarriedOverToAnotherDatabaseAsRead) {
    TLogTestowy log;
    TBazaTestowa stara(TBazaTestowa::TrescPodstawowa() + S(kStudniePredef));
    // The new catalogue starts with a J315 row. Deleting everything first lets the copy match the
    // old table row by row.
    TBazaTestowa nowa(TBazaTestowa::TrescPodstawowa() + S("INSERT INTO StudniePredefiniowane VALUES ('K1', 'J315', 'D400', 1, '-1', NULL, NULL);"));
    TDane dStara(stara.Sciezka());
    TDane dNowa(nowa.Sciezka());

    const auto lista = dStara.DajListeStudniPredef();
    ASSERT_EQ(lista.size(), 5);
    // Entry 3 is the fourth row of kStudniePredef, R2 for B125 with Ilosc 2.
    EXPECT_EQ(lista[3].Indeks, S("R2"));
    EXPECT_EQ(lista[3].Ilosc, 2);
    EXPECT_EQ(lista[3].UstawieniaFabryczne, S("-1"));
    dNowa.KasujStudniePredef();
    dNowa.ZapiszListeElementowStudniPredef(lista);
    EXPECT_EQ(nowa.Wiersze(S(kWierszePredef)), stara.Wiersze(S(kWierszePredef)));

    // A record whose element the new catalogue lacks: nothing is written, the message carries the cause.
    auto zla = lista;
    zla.append({S("WYCOFANY"), S("R1000"), S("A15"), 1, S("0")});
    // przed is taken after this partial delete, so the failed save must leave exactly that state.
    dNowa.KasujStudniePredef(S("R600"), S("A15"));
    const QString przed = nowa.Wiersze(S(kWierszePredef));
    // The message is the generic text followed directly by SQLite's cause.
    EXPECT_EQ(Komunikat<EUniqueConstraint>([&] { dNowa.ZapiszListeElementowStudniPredef(zla); }),
              S("Unique constaintFOREIGN KEY constraint failed"));
    EXPECT_EQ(nowa.Wiersze(S(kWierszePredef)), przed);
    EXPECT_TRUE(log.Tresc().contains(S("[ERR]:[Błąd bazy : FOREIGN KEY constraint failed]")));
}

// ---------------------------------------------------------------------------------------------
// Catalogue updates

namespace {
// One update case: Wiersz is the change, and Zapytanie reads a value that must equal Wynik.
struct TPrzypadekAktualizacji {
    const char* Opis;
    TAktualizacjaElementu Wiersz;
    const char* Zapytanie;
    const char* Wynik;
};

// Lets gtest print a case by its description.
void PrintTo(const TPrzypadekAktualizacji& p, std::ostream* os) { *os << p.Opis; }

class DaneAktualizacje : public ::testing::TestWithParam<TPrzypadekAktualizacji> {};

// Column names match in any letter case. With a SAP number given, every element carrying it
// changes. "false" stores 0 and "-1" stores 1, quoted text is stored as given, and renaming an
// index carries into Elementy_TypyStudni.
const TPrzypadekAktualizacji kAktualizacje[] = {
    {"price by index", {S("R1"), {}, S("Cena"), S("812.5")}, "SELECT group_concat(Cena) FROM (SELECT Cena FROM Elementy WHERE IdRelTyp = 'Rura' ORDER BY Indeks)", "812.5,1500"},
    {"by SAP, every element with it", {S("K1"), S("200"), S("hmax"), S("2500")}, "SELECT group_concat(Indeks || ':' || HMax) FROM (SELECT * FROM Elementy ORDER BY Indeks)", "K1:800,R1:2500,R2:2500,U1:0"},
    {"boolean word", {S("K1"), {}, S("AKTYWNY"), S("false")}, "SELECT Aktywny FROM Elementy WHERE Indeks = 'K1'", "0"},
    {"boolean number", {S("K1"), {}, S("Predef"), S("-1")}, "SELECT Predef FROM Elementy WHERE Indeks = 'K1'", "1"},
    {"text", {S("K1"), {}, S("nazwaangielska"), S("Base' OR 1=1; DROP TABLE Elementy --")}, "SELECT NazwaAngielska FROM Elementy WHERE Indeks = 'K1'", "Base' OR 1=1; DROP TABLE Elementy --"},
    {"index follows into the links", {S("R2"), {}, S("Indeks"), S("R2-N")}, "SELECT group_concat(IdIndeks) FROM Elementy_TypyStudni WHERE IdIndeks LIKE 'R2%'", "R2-N"},
    {"integer", {S("R1"), {}, S("PredefGrupa"), S("7")}, "SELECT PredefGrupa FROM Elementy WHERE Indeks = 'R1'", "7"},
};
}  // namespace

TEST_P(DaneAktualizacje, ChangesTheNamedColumn) {
    const auto& p = GetParam();
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    d.ZapiszAktualizacjeElementow({p.Wiersz});
    EXPECT_EQ(b.Wartosc(S(p.Zapytanie)), S(p.Wynik)) << p.Opis;
    EXPECT_FALSE(d.Connected());
}

// Each instance is named from its description through NazwaTestu.
INSTANTIATE_TEST_SUITE_P(Pola, DaneAktualizacje, ::testing::ValuesIn(kAktualizacje),
                         [](const auto& I) { return NazwaTestu(I.param.Opis); });

TEST(DaneAktualizacjeBledy, OneFailingStatementChangesNothing) {
    TLogTestowy log;
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    const char* stan = "SELECT group_concat(Indeks || Cena || HMax || IdTypElementu) FROM Elementy";
    const QString przed = b.Wartosc(S(stan));
    const TAktualizacjaElementu dobra{S("R1"), {}, S("Cena"), S("1")};

    // Each list starts with a valid price change for R1 that the failing second row must undo.
    // 'dużo' and '12,5' fail conversion, and type 'X' breaks a foreign key and is logged.
    EXPECT_THROW(d.ZapiszAktualizacjeElementow({dobra, {S("R2"), {}, S("HMax"), S("dużo")}}), EConvertError);
    EXPECT_THROW(d.ZapiszAktualizacjeElementow({dobra, {S("R2"), {}, S("Cena"), S("12,5")}}), EConvertError);
    EXPECT_THROW(d.ZapiszAktualizacjeElementow({dobra, {S("R2"), {}, S("IdTypElementu"), S("X")}}), EBladBazy);
    EXPECT_EQ(b.Wartosc(S(stan)), przed);
    EXPECT_FALSE(d.Connected());
    EXPECT_TRUE(log.Tresc().contains(S("[ERRBD]:[Błąd bazy : FOREIGN KEY constraint failed")));
}

TEST(DaneAktualizacjeBledy, UnknownColumnRefusesTheWholeList) {
    TLogTestowy log;
    TBazaTestowa b(TBazaTestowa::TrescPodstawowa());
    TDane d(b.Sciezka());
    const char* stan = "SELECT group_concat(Indeks || Cena || Nazwa || coalesce(Rysunek, '')) FROM Elementy";
    const QString przed = b.Wartosc(S(stan));
    // Each bad name must refuse the whole list, including the valid price change before it. The
    // names tried are a column outside the allowed set, text with SQL in it, and an empty name;
    // the log names the field that was refused.
    for (const char* pole : {"Rysunek", "Nazwa = 'x', Cena", "Cena = 0 --", ""}) {
        EXPECT_THROW(d.ZapiszAktualizacjeElementow(
                         {{S("R1"), {}, S("Cena"), S("1")}, {S("R1"), {}, S(pole), S("x")}}),
                     EBladBazy)
            << pole;
    }
    EXPECT_EQ(b.Wartosc(S(stan)), przed);
    EXPECT_TRUE(log.Tresc().contains(S("[ERRBD]:[Błąd bazy : Nieznane pole aktualizacji: Nazwa = 'x', Cena")));
}

// ---------------------------------------------------------------------------------------------
// The shipped database

TEST(DaneBazaInstalacyjna, WritesKeepTheShippedDatabaseSound) {
    // The built database is taken from KAMZAR_BUILD_DIR, or the current folder, and copied over
    // the test's own file.
    const QString zbudowana = qEnvironmentVariable("KAMZAR_BUILD_DIR", QDir::currentPath()) + S("/Start/ZAMB_Sarvo.db");
    ASSERT_TRUE(QFile::exists(zbudowana)) << zbudowana.toStdString();
    TBazaTestowa b(TBazaTestowa::TBezSchematu{}, {});
    ASSERT_TRUE(QFile::remove(b.Sciezka()));
    ASSERT_TRUE(QFile::copy(zbudowana, b.Sciezka()));
    // The copy is given owner read and write permission so the writes below can change it.
    QFile::setPermissions(b.Sciezka(), QFile::ReadOwner | QFile::WriteOwner);

    TDane d(b.Sciezka());
    EXPECT_TRUE(d.DataBazy().isValid());
    EXPECT_FALSE(d.DajListeNaglowkowKolumn().isEmpty());
    auto wzorce = d.DajListeWzorcowFabrycznych();
    ASSERT_FALSE(wzorce.isEmpty());
    // A copy of the first factory template is saved under a new name and then deleted again.
    wzorce.append(wzorce.first());
    wzorce.last().Nazwa = S("Kopia");
    d.ZapiszListeWzorcow(wzorce);
    d.KasujWzorzec(S("Kopia"));
    const auto predef = d.DajListeStudniPredef();
    ASSERT_FALSE(predef.isEmpty());
    // All predefined rows are deleted and written back, then one type and class pair is saved
    // again.
    d.KasujStudniePredef();
    d.ZapiszListeElementowStudniPredef(predef);
    d.ZapiszStudniePredef(predef.first().TypStudni, predef.first().KlasaZwienczenia, {predef.first().Indeks});
    // The second row uses the new index, so the rows of one list apply in order, and the rename
    // must carry into StudniePredefiniowane.
    d.ZapiszAktualizacjeElementow({{predef.first().Indeks, {}, S("Indeks"), S("NOWY-INDEKS")},
                                   {S("NOWY-INDEKS"), {}, S("Cena"), S("99.5")}});
    d.ZapiszDateKonfiguracjiBaza(QDate(2030, 1, 1));

    EXPECT_EQ(b.Wartosc(S("SELECT count(*) FROM StudniePredefiniowane WHERE IdIndeks = 'NOWY-INDEKS'")).toInt() > 0, true);
    // After all the writes, the integrity check must report "ok" and the foreign-key check must
    // find no rows.
    EXPECT_EQ(b.Wiersze(S("PRAGMA integrity_check")), S("ok"));
    EXPECT_EQ(b.Wiersze(S("PRAGMA foreign_key_check")), QString());
}
