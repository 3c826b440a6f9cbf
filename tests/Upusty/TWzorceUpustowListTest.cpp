/*
 * Checks discount templates, each holding its own category list. The template list saves to and
 * reads from the WzorceUpustow and Upusty tables, replacing what was stored. Duplicate names are
 * refused without touching the database or the settings' copy. TUstawieniaZmienne reads templates
 * only when a database is installed. New templates are numbered, and the factory set can be
 * restored. Opis and Dodaj build the expected text and the templates under test.
 */
#include "BazaUpustow.h"
#include "Encje/TWzorceUpustowList.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "name(flag):category=percent,..." per template, templates joined by "; ".
QString Opis(const TWzorceUpustowList& l) {
    QStringList t;
    for (const auto& w : l.DajWiersze()) {
        QStringList u;
        for (const auto& e : w.Upusty) u.append(e.Nazwa + QLatin1Char('=') + QString::number(e.Upust));
        t.append(w.Nazwa + (w.UstawienieFabryczne ? QStringLiteral("(F):") : QStringLiteral(":")) + u.join(QLatin1Char(',')));
    }
    return t.join(QStringLiteral("; "));
}

// Sets the percent by category name, so the Kinety category must exist in the installed test
// database.
TWzorzecUpustow* Dodaj(TWzorceUpustowList& l, const QString& nazwa, double kinety = 0, bool fabryczny = false) {
    auto* w = new TWzorzecUpustow(&l);
    w->UstawNazwa(nazwa);
    w->UstawUstawienieFabryczne(fabryczny);
    w->Upusty().Items(QStringLiteral("Kinety"))->UstawUpust(kinety);
    l.Add(w);
    return w;
}

// Ordered by template and category so the expected text is stable, e.g.
// "Biuro|KIN|3.0;Biuro|TRZ|4.5;Biuro|ZWI|0.0".
const QString kUpustyWBazie = QStringLiteral("SELECT IdWzorzecUpustu, IdRodzajUpustu, Upust FROM Upusty ORDER BY 1, 2");

TEST(WzorceUpustow, SavedListReadsBackWholeAndReplacesWhatWasStored) {
    const TBazaUpustow b;
    // A stale template is stored first so the test can see that saving removes it and its rows.
    b.Wykonaj(QStringLiteral("INSERT INTO WzorceUpustow VALUES ('Stary', '0', null, null);"
                             "INSERT INTO Upusty VALUES ('Stary', 'TRZ', 5, null, null);"));
    TWzorceUpustowList l;
    Dodaj(l, QStringLiteral("Zielony"), 12.5);
    TWzorzecUpustow* hurt = Dodaj(l, QStringLiteral("Hurt żółty"), 0, true);
    hurt->Upusty().Items(QStringLiteral("Zwieńczenia"))->UstawUpust(100);
    Dodaj(l, QStringLiteral("zielony"), 1);  // letter case makes another name
    l.ZapiszDoBazy();

    // The factory flag is stored as '0' or '-1', and rowid order shows that rows keep the list's
    // order.
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT Nazwa, UstawienieFabryczne FROM WzorceUpustow ORDER BY rowid")),
              QStringLiteral("Zielony|0;Hurt żółty|-1;zielony|0"));
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT count(*) FROM Upusty WHERE IdWzorzecUpustu = 'Stary'")), QStringLiteral("0"));

    const TOwned<TWzorceUpustowList> odczyt = TWzorceUpustowList::CzytajListe();
    // Comparing with Opis(l) and with literal text checks the round trip and that unset categories
    // come back filled at 0.
    EXPECT_EQ(Opis(*odczyt), Opis(l));
    EXPECT_EQ(Opis(*odczyt), QStringLiteral("Zielony:Kinety=12.5,Rury=0,Zwieńczenia=0; "
                                            "Hurt żółty(F):Kinety=0,Rury=0,Zwieńczenia=100; "
                                            "zielony:Kinety=1,Rury=0,Zwieńczenia=0"));
    EXPECT_EQ(odczyt->Items(0)->Owner(), odczyt.get());
}

TEST(WzorceUpustow, RepeatedNamesAreRefusedAsAWholeInTheDatabaseAndInTheSettings) {
    struct Przypadek {
        const char* Opis;
        QString Kategorie;
    };
    const Przypadek przypadki[] = {
        {"with categories", TBazaUpustow::TrescUpustow()},
        // Without percentages only the names themselves can tell the templates apart.
        {"without active categories", QStringLiteral("INSERT INTO Slown_RodzajeUpustow VALUES ('STA', 'Wycofane', 0, 1);")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        const TBazaUpustow b(p.Kategorie);
        b.Wykonaj(QStringLiteral("INSERT INTO WzorceUpustow VALUES ('Stary', '0', null, null);"));
        // Only the first case defines KIN, so only then can Stary get a row in Upusty.
        if (p.Kategorie == TBazaUpustow::TrescUpustow())
            b.Wykonaj(QStringLiteral("INSERT INTO Upusty VALUES ('Stary', 'KIN', 5, null, null);"));
        const QString wzorceWBazie = b.Wiersze(QStringLiteral("SELECT * FROM WzorceUpustow"));
        const QString upustyWBazie = b.Wiersze(kUpustyWBazie);

        QTemporaryDir tmp;
        // Constructing the settings reads the templates from the installed database, so the list
        // starts with Stary.
        TUstawieniaZmienne u(tmp.path() + QStringLiteral("/Kamzar.Zmienne.ini"), 10);
        const QString wPamieci = Opis(*u.WzorceUpustow);
        ASSERT_TRUE(wPamieci.startsWith(QStringLiteral("Stary:")));

        TWzorceUpustowList nowe;
        // The repeated "Podwójny" makes the save throw; the checks below expect the database rows
        // and the settings' list to be left exactly as before.
        for (const QString& nazwa : {QStringLiteral("Nowy"), QStringLiteral("Podwójny"), QStringLiteral("Podwójny")})
        {
            auto* w = new TWzorzecUpustow(&nowe);
            w->UstawNazwa(nazwa);
            nowe.Add(w);
        }
        try {
            u.ZapiszWzorceUpustow(nowe);
            ADD_FAILURE() << "saved";
        } catch (const EUniqueConstraint& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Unique constaint"));
        }
        EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT * FROM WzorceUpustow")), wzorceWBazie);
        EXPECT_EQ(b.Wiersze(kUpustyWBazie), upustyWBazie);
        EXPECT_EQ(Opis(*u.WzorceUpustow), wPamieci);

        // Once the names differ the same list is taken over by both.
        nowe.Items(2)->UstawNazwa(QStringLiteral("podwójny"));
        u.ZapiszWzorceUpustow(nowe);
        EXPECT_EQ(Opis(*u.WzorceUpustow), Opis(nowe));
        EXPECT_EQ(Opis(*TWzorceUpustowList::CzytajListe()), Opis(nowe));
    }
}

TEST(WzorceUpustow, SettingsReadTemplatesOnlyWhenThereIsADatabase) {
    QTemporaryDir tmp;
    const QString plik = tmp.path() + QStringLiteral("/Kamzar.Zmienne.ini");
    {
        // Without a database the settings still hold an empty template list, not a null pointer.
        const TUstawieniaZmienne bezBazy(plik, 10);
        ASSERT_NE(bezBazy.WzorceUpustow, nullptr);
        EXPECT_EQ(bezBazy.WzorceUpustow->Count(), 0);
    }
    const TBazaUpustow b;
    b.Wykonaj(QStringLiteral("INSERT INTO WzorceUpustow VALUES ('Biuro', '-1', null, null);"
                             "INSERT INTO Upusty VALUES ('Biuro', 'TRZ', 4.5, null, null);"));
    TUstawieniaZmienne u(plik, 10);
    EXPECT_EQ(Opis(*u.WzorceUpustow), QStringLiteral("Biuro(F):Kinety=0,Rury=4.5,Zwieńczenia=0"));

    // Without an argument the settings save their own list, and each active category is written,
    // zero ones included.
    u.WzorceUpustow->Items(0)->Upusty().Items(QStringLiteral("Kinety"))->UstawUpust(3);
    u.ZapiszWzorceUpustow();
    EXPECT_EQ(b.Wiersze(kUpustyWBazie), QStringLiteral("Biuro|KIN|3.0;Biuro|TRZ|4.5;Biuro|ZWI|0.0"));
}

TEST(WzorceUpustow, ClearingKeepsEveryCategoryAtZeroAndCopiesAreIndependent) {
    const TBazaUpustow b;
    TWzorceUpustowList l;
    TWzorzecUpustow* w = Dodaj(l, QStringLiteral("A"), 40);
    w->Upusty().Items(QStringLiteral("Rury"))->UstawUpust(60);

    TWzorceUpustowList kopia;
    // Copied before clearing, so the copy keeping 40 and 60 shows the two are independent.
    kopia.Assign(l);
    w->WyczyscUpusty();
    EXPECT_EQ(Opis(l), QStringLiteral("A:Kinety=0,Rury=0,Zwieńczenia=0"));
    EXPECT_EQ(Opis(kopia), QStringLiteral("A:Kinety=40,Rury=60,Zwieńczenia=0"));
    // The copied category list must be owned by the copied template, not the original.
    EXPECT_EQ(kopia.Items(0)->Upusty().Items(0)->Owner()->Owner(), kopia.Items(0));
}

TEST(WzorceUpustow, NewTemplateTakesTheFirstFreeCounter) {
    const TBazaUpustow b;
    TWzorceUpustowList l;
    Dodaj(l, QStringLiteral("Wzorzec 2"));
    Dodaj(l, QStringLiteral("Wzorzec 1"));
    Dodaj(l, QStringLiteral("wzorzec 3"));  // another name: letter case counts
    int inkrementer = 1;
    // The counter is passed by reference: "Wzorzec 1" and "Wzorzec 2" are taken, so it stops at 3
    // and gives "Wzorzec 3"; lower-case "wzorzec 3" does not block it.
    TWzorzecUpustow* nowy = l.DodajWzorzec(inkrementer);
    EXPECT_EQ(nowy->Nazwa(), QStringLiteral("Wzorzec 3"));
    EXPECT_EQ(inkrementer, 3);
    EXPECT_EQ(l.IndexOf(nowy), 3);
    EXPECT_FALSE(nowy->UstawienieFabryczne());
    EXPECT_EQ(Opis(l).section(QStringLiteral("; "), 3), QStringLiteral("Wzorzec 3:Kinety=0,Rury=0,Zwieńczenia=0"));
    // With the counter left at 3 and that name now taken, the next template becomes "Wzorzec 4".
    EXPECT_EQ(l.DodajWzorzec(inkrementer)->Nazwa(), QStringLiteral("Wzorzec 4"));
    EXPECT_TRUE(l.NameExists(QStringLiteral("wzorzec 3")));
    EXPECT_FALSE(l.NameExists(QStringLiteral("WZORZEC 3")));
}

TEST(WzorceUpustow, DeletingOneAndRestoringTheFactorySet) {
    const TBazaUpustow b;
    TWzorceUpustowList l;
    Dodaj(l, QStringLiteral("A"), 1);
    Dodaj(l, QStringLiteral("B"), 2);
    l.ZapiszDoBazy();

    // UsunZBazy removes only this template's rows, so only B remains.
    l.Items(0)->UsunZBazy();
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT DISTINCT IdWzorzecUpustu FROM Upusty")), QStringLiteral("B"));

    TWzorceUpustowList::WyczyscBaze();
    EXPECT_EQ(TWzorceUpustowList::CzytajListe()->Count(), 0);
    EXPECT_EQ(b.Wiersze(QStringLiteral("SELECT count(*) FROM Upusty")), QStringLiteral("0"));

    // Saving the factory list restores the single factory template, with Kinety at 10 and
    // Zwieńczenia at 2.5 from the default data.
    TWzorceUpustowList::CzytajListeFabryczna()->ZapiszDoBazy();
    EXPECT_EQ(Opis(*TWzorceUpustowList::CzytajListe()), QStringLiteral("Fabryczny(F):Kinety=10,Rury=0,Zwieńczenia=2.5"));
}

}  // namespace
