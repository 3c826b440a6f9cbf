/*
 * Checks wells and well lists: defaults from the settings source, the level setters and their 10 m
 * rule, heights, the kept shaft length, statistics and stream snapshots. It also covers copying,
 * revision numbers that follow changes, optimised per-copy views and prices, and the naming of new
 * and copied wells. Most tests build a lone TStudnia. Those on revisions, prices or marks put the
 * well in a TProjektTestowy so that changes and prices reach a project. The settings source is
 * global and is reset at the end of the test that sets it.
 */
#include "Encje/TDomyslneModelu.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Rzedne.h"
#include "ModelTestowy.h"
#include "Platforma/Strumien.h"

#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

TEST(TStudnia, NewWellTakesTheDefaults) {
    TStudnia s(nullptr);
    // The built-in defaults are bottom 0, ground 2, type R1000NG, class A15 and one piece, and a
    // new well starts marked changed.
    EXPECT_DOUBLE_EQ(s.RzDnaM(), 0);
    EXPECT_DOUBLE_EQ(s.RzTerenuM(), 2);
    EXPECT_EQ(s.TypStudni(), stR1000NG);
    EXPECT_EQ(s.KlasaZwienczenia(), kzA15);
    EXPECT_EQ(s.LiczbaSztuk(), 1);
    EXPECT_TRUE(s.CzyZmieniono());

    // Wells built after this call take the source's values.
    UstawZrodloDomyslnychModelu([] { return TDomyslneModelu{-3, 1.5, QStringLiteral("J315"), QStringLiteral("D400"), {}}; });
    TStudnia t(nullptr);
    EXPECT_DOUBLE_EQ(t.RzDnaM(), -3);
    EXPECT_DOUBLE_EQ(t.RzTerenuM(), 1.5);
    EXPECT_EQ(t.TypStudni(), stJ315);
    EXPECT_EQ(t.KlasaZwienczenia(), kzD400);

    // A damaged type code in the settings leaves the built-in type but still takes the class.
    UstawZrodloDomyslnychModelu([] { return TDomyslneModelu{0, 2, QStringLiteral("R9999"), QStringLiteral("B125"), {}}; });
    TStudnia u(nullptr);
    EXPECT_EQ(u.TypStudni(), stR1000NG);
    EXPECT_EQ(u.KlasaZwienczenia(), kzB125);
    // An empty function restores the built-in defaults for the tests that follow.
    UstawZrodloDomyslnychModelu({});
}

struct PrzypadekPoziomow {
    // Starting ground and bottom in metres.
    double Teren, Dno;
    char Operacja;  // 'T' ground, 'D' bottom, 'H' height
    double Wartosc;
    // Expected ground and bottom in metres after the operation.
    double OczTeren, OczDno;
    // Expected well height in millimetres.
    int OczH;
};

TEST(TStudnia, LevelSettersKeepTheBottomWithin10Metres) {
    // Ground 100 over bottom 97.55 gives 2450 mm. Ground 97 under bottom 97.55 keeps both levels
    // with height 0. Raising the ground to 120 pulls the bottom up to 110. A bottom at 85 under
    // ground 95 is already 10 m deep and stays. A height of 12 m is cut to 10, moving the bottom
    // to 90, and 3.5 m puts it at 96.5. Ground 104.9999 keeps bottom 95 and rounds 9.9999 m to
    // 10000 mm.
    const PrzypadekPoziomow przypadki[] = {
        {100.00, 97.55, 'T', 100.00, 100.00, 97.55, 2450},
        {97.00, 97.55, 'T', 97.00, 97.00, 97.55, 0},
        {100, 100, 'T', 120, 120, 110, 10000},
        {100, 95, 'D', 85, 95, 85, 10000},
        {100, 95, 'H', 12, 100, 90, 10000},
        {100, 95, 'H', 3.5, 100, 96.5, 3500},
        {100, 95, 'H', 10, 100, 90, 10000},
        {100, 95, 'T', 104.9999, 104.9999, 95, 10000},
    };
    for (const auto& c : przypadki) {
        TStudnia s(nullptr);
        // The bottom is set before and after the ground because a setter may move the other level.
        // The second call then sets the intended bottom against the intended ground.
        s.SetRzDnaM(c.Dno);
        s.SetRzTerenuM(c.Teren);
        s.SetRzDnaM(c.Dno);
        if (c.Operacja == 'T') s.SetRzTerenuM(c.Wartosc);
        if (c.Operacja == 'D') s.SetRzDnaM(c.Wartosc);
        if (c.Operacja == 'H') s.SetHStudniM(c.Wartosc);
        EXPECT_DOUBLE_EQ(s.RzTerenuM(), c.OczTeren) << c.Operacja << c.Wartosc;
        EXPECT_DOUBLE_EQ(s.RzDnaM(), c.OczDno) << c.Operacja << c.Wartosc;
        EXPECT_EQ(s.HStudni(), c.OczH) << c.Operacja << c.Wartosc;
        // The metre height agrees with the millimetre one within half a millimetre.
        EXPECT_NEAR(s.HStudniM() * 1000, c.OczH, 0.5);
        // Levels proposed for a well not made yet follow the same rule.
        TRzedneStudni r{c.Teren, c.Dno};
        bool pelna = true;
        if (c.Operacja == 'T') r.UstawTeren(c.Wartosc);
        if (c.Operacja == 'D') r.UstawDno(c.Wartosc);
        // UstawWysokosc returns false when it had to cut the height, as for 12 m, while exactly 10
        // m counts as whole.
        if (c.Operacja == 'H') pelna = r.UstawWysokosc(c.Wartosc);
        EXPECT_DOUBLE_EQ(r.TerenM, c.OczTeren) << c.Operacja << c.Wartosc;
        EXPECT_DOUBLE_EQ(r.DnoM, c.OczDno) << c.Operacja << c.Wartosc;
        EXPECT_NEAR(r.Wysokosc() * 1000, c.OczH, 0.5) << c.Operacja << c.Wartosc;
        EXPECT_EQ(pelna, c.Operacja != 'H' || c.Wartosc <= 10) << c.Operacja << c.Wartosc;
    }
    TStudnia s(nullptr);
    // The piece count is clamped to 0..20000, like an element's.
    for (auto [v, w] : {std::pair{25000, 20000}, {-1, 0}, {3, 3}}) {
        s.SetLiczbaSztuk(v);
        EXPECT_EQ(s.LiczbaSztuk(), w);
    }
}

TEST(TStudnia, HeightsShaftLengthAndStatistics) {
    TStudnia s(nullptr);
    s.SetRzDnaM(97.55);
    s.SetRzTerenuM(100);
    auto* stozek = NowyElement(nullptr, QStringLiteral("Stożek"), rtStozek, elZwienczenie, 300, 300);
    stozek->UstawTypZwienczenia(tzStozek);
    s.Elementy()->Add(stozek);
    auto* rura = NowyElement(nullptr, QStringLiteral("Rura"), rtRura, elTrzon, 1000, 2000);
    rura->UstawLSztuk(2);
    s.Elementy()->Add(rura);
    s.Elementy()->Add(NowyElement(nullptr, QStringLiteral("Kineta"), rtKineta, elKineta, 500, 600));
    s.Elementy()->Add(NowyElement(nullptr, QStringLiteral("Drabinka"), rtDrabinka, elDodatek, 800, 800));
    // The ladder add-on and the pipe's second piece do not count: 300 + 1000 + 500 = 1800 and 300
    // + 2000 + 600 = 2900.
    EXPECT_DOUBLE_EQ(s.Hmin(), 1800);
    EXPECT_DOUBLE_EQ(s.Hmax(), 2900);
    // Shaft length is the well height less the channel and crown maxima: 2450 − 600 − 300 = 1550.
    EXPECT_DOUBLE_EQ(s.HRur(), 1550);
    EXPECT_DOUBLE_EQ(s.HDrab(), 1936);
    // The cache follows every change.
    s.SetRzTerenuM(101);
    // Raising the ground by 1 m gives 3450 − 900 = 2550. Lowering the channel maximum to 700 then
    // gives 3450 − 1000 = 2450.
    EXPECT_DOUBLE_EQ(s.HRur(), 2550);
    s.Elementy()->Items(2)->UstawHmax(700);
    EXPECT_DOUBLE_EQ(s.HRur(), 2450);

    // Add-ons move from the element list into their own list, which owns them.
    s.OdseparujDodatkiOdElementow();
    EXPECT_EQ(s.Elementy()->Count(), 3);
    ASSERT_EQ(s.Dodatki()->Count(), 1);
    EXPECT_EQ(s.Dodatki()->Items(0)->Owner(), s.Dodatki());
    // Index 3 runs past the three elements into the add-ons.
    EXPECT_EQ(s.DajElementAlboDodatek(3)->Nazwa(), QStringLiteral("Drabinka"));
    const TStatystykaStudni st = s.DajStatystyke();
    EXPECT_EQ(st.RelTypy[rtRura], 1);
    EXPECT_EQ(st.Typy[elDodatek], 1);
    EXPECT_EQ(st.TypyZwie[tzStozek], 1);
    EXPECT_EQ(st.TypyZwie[tzAdapter], 0);
}

TEST(TStudnia, SnapshotRestoresLevelsListAndCustomOrderElements) {
    TStudnia s(nullptr);
    s.SetNazwa(QStringLiteral("S7"));
    s.SetRzDnaM(-4);
    s.SetRzTerenuM(0);  // a level of 0 must survive although the defaults say 2
    s.UstawTypStudni(stR600);
    s.UstawKlasaZwienczenia(kzB125);
    s.SetLiczbaSztuk(0);
    // Its own heights are 0/0, and under the pipe form the base added below supplies them.
    auto* k = NowyElement(nullptr, QStringLiteral("KinetaRura"), rtKinetaRura, elKineta, 0, 0, 100);
    k->UstawTypFormularza(tfRury);
    k->ParamNaZamowienie = {1200, 63, QStringLiteral("PE (zgrzewane doczołowo)"), 15, 200, QStringLiteral("kielichowe strukturalne (QT)"), -2,
                            QStringLiteral("uwagi"), {160, 110}};
    k->UstawKinetaNaZamowienie(NowyElement(nullptr, QStringLiteral("Baza"), rtKineta, elKineta, 500, 600));
    s.Elementy()->Add(NowyElement(nullptr, QStringLiteral("Właz"), rtWlaz, elZwienczenie, 100, 100));
    s.Elementy()->Add(k);
    s.Dodatki()->Add(NowyElement(nullptr, QStringLiteral("Drabinka"), rtDrabinka, elDodatek, 1, 1));

    // The well goes through one stream with its lists and nested elements and comes back as a new
    // owned well.
    TOwned<TStudnia> r(dynamic_cast<TStudnia*>(CzytajKomponent(ZapiszKomponent(&s), nullptr)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nazwa(), QStringLiteral("S7"));
    EXPECT_DOUBLE_EQ(r->RzTerenuM(), 0);
    EXPECT_DOUBLE_EQ(r->RzDnaM(), -4);
    EXPECT_EQ(r->TypStudni(), stR600);
    EXPECT_EQ(r->KlasaZwienczenia(), kzB125);
    EXPECT_EQ(r->LiczbaSztuk(), 0);
    ASSERT_EQ(r->Dodatki()->Count(), 1);
    EXPECT_EQ(r->Dodatki()->Items(0)->Nazwa(), QStringLiteral("Drabinka"));
    ASSERT_EQ(r->Elementy()->Count(), 2);
    // UpdateOwners is called before the owners are checked and before the edit below is expected
    // to mark the well.
    r->UpdateOwners();
    TElement* rk = r->Elementy()->Items(1);
    EXPECT_EQ(rk->Owner(), r->Elementy());
    // An edit of a restored element reaches the well again.
    r->Zapisano();
    rk->UstawLSztuk(2);
    EXPECT_TRUE(r->CzyZmieniono());
    EXPECT_EQ(rk->ParamNaZamowienie, k->ParamNaZamowienie);
    ASSERT_NE(rk->KinetaNaZamowienie(), nullptr);
    EXPECT_EQ(rk->KinetaNaZamowienie()->Owner(), rk);
    rk->UstawTypFormularza(tfRury);
    // 1200 + 600 comes from the restored base, and 100 is the element's own unit price.
    EXPECT_DOUBLE_EQ(rk->Hmax(), 1800);
    EXPECT_DOUBLE_EQ(rk->CenaJednostkowaBezUpustu(), 100);

    // A well list carries each well as a stream of its own.
    TStudList lista(nullptr);
    lista.Add(r.release());
    lista.Add(new TStudnia(nullptr));
    TOwned<TStudList> rl(dynamic_cast<TStudList*>(CzytajKomponent(ZapiszKomponent(&lista), nullptr)));
    ASSERT_TRUE(rl);
    ASSERT_EQ(rl->Count(), 2);
    EXPECT_EQ(rl->Items(0)->Nazwa(), QStringLiteral("S7"));
    EXPECT_EQ(rl->Items(0)->Elementy()->Count(), 2);
    EXPECT_EQ(rl->Items(0)->Dodatki()->Count(), 1);
    // The second well was new, so its ground of 2 is the default.
    EXPECT_DOUBLE_EQ(rl->Items(1)->RzTerenuM(), 2);
}

TEST(TStudnia, AssignCopiesTheWellAndAlwaysRunsTheCheck) {
    TStudnia z(nullptr);
    z.SetRzDnaM(95);
    z.SetRzTerenuM(100);
    z.Elementy()->Add(NowyElement(nullptr, QStringLiteral("K"), rtKineta, elKineta, 500, 600));
    z.OElementy()->Add(NowyElement(nullptr, QStringLiteral("O"), rtRura, elTrzon, 1, 1));
    TStudnia s(nullptr);
    s.Elementy()->Add(NowyElement(nullptr, QStringLiteral("stary"), rtRura, elTrzon, 1, 1));
    // The old element is replaced, not kept alongside: only K remains, owned by the target's list,
    // and the optimised list is copied too.
    s.Assign(&z);
    EXPECT_DOUBLE_EQ(s.RzTerenuM(), 100);
    EXPECT_DOUBLE_EQ(s.RzDnaM(), 95);
    ASSERT_EQ(s.Elementy()->Count(), 1);
    EXPECT_EQ(s.Elementy()->Items(0)->Nazwa(), QStringLiteral("K"));
    EXPECT_EQ(s.Elementy()->Items(0)->Owner(), s.Elementy());
    EXPECT_EQ(s.OElementy()->Count(), 1);
    // The check leaves its verdict in the messages: a channel alone is no complete well.
    EXPECT_GT(s.Komunikaty()->Count(), 0);

    s.Zapisano();
    s.Komunikaty()->Clear();
    TElemList nieStudnia(nullptr);
    // A source that is not a well still runs the check and marks the well changed.
    s.Assign(&nieStudnia);
    EXPECT_GT(s.Komunikaty()->Count(), 0);
    EXPECT_TRUE(s.CzyZmieniono());
}

// A well's revision is read from its lists and elements and kept between reads: after a read,
// every kind of change still moves it, to a number not seen before, and the shaft length kept at
// a revision is what a fresh computation gives.
TEST(TStudnia, RevisionFollowsEveryChangeAfterARead) {
    TProjektTestowy p;
    auto* s = new TStudnia(p.Studnie);
    p.Studnie->Add(s);
    s->SetRzTerenuM(104);
    s->SetRzDnaM(100);
    auto* rura = NowyElement(nullptr, QStringLiteral("R"), rtRura, elTrzon, 250, 2000);
    auto* kineta = NowyElement(nullptr, QStringLiteral("K"), rtKineta, elKineta, 500, 500);
    s->Elementy()->Add(rura);
    s->Elementy()->Add(kineta);
    auto* drabina = NowyElement(nullptr, QStringLiteral("D"), rtDrabinka, elDodatek, 300, 3000);
    s->Dodatki()->Add(drabina);
    TElement* nowy = nullptr;
    // Builds unowned pipe elements for the steps that add one.
    const auto element = [](const char* ANazwa) { return NowyElement(nullptr, QString::fromLatin1(ANazwa), rtRura, elTrzon, 1, 1); };
    const struct {
        const char* Opis;
        std::function<void()> Zmiana;
        // Whether the step must move the revision.
        bool Rusza;
    } kroki[] = {
        {"liczba_elementu", [&] { rura->UstawLSztuk(2); }, true},
        {"znowu_ten_sam_element", [&] { rura->UstawLSztuk(3); }, true},
        {"dwie_zmiany_bez_odczytu", [&] { rura->UstawLSztuk(4); rura->UstawHmax(2100); }, true},
        {"wysokosc_kinety", [&] { kineta->UstawHmax(600); }, true},
        {"dodatek", [&] { drabina->UstawHmax(3500); }, true},
        {"element_dodany", [&] { s->Elementy()->Add(nowy = element("N")); }, true},
        {"dodany_zmieniony", [&] { nowy->UstawHmax(1500); }, true},
        {"element_zwolniony", [&] { nowy->Free(); }, true},
        {"przestawienie", [&] { s->Elementy()->Move(0, 1); }, true},
        {"kineta_bazowa", [&] { rura->UstawKinetaNaZamowienie(element("B")); }, true},
        {"kineta_bazowa_zmieniona", [&] { rura->KinetaNaZamowienie()->UstawHmax(200); }, true},
        {"kineta_bazowa_zwolniona", [&] { rura->KinetaNaZamowienie()->Free(); }, true},
        {"wysokosc_studni", [&] { s->SetHStudniM(3.5); }, true},
        {"cena", [&] { kineta->UstawCenaJednostkowaBezUpustu(99); }, true},
        {"lista_optymalizowana", [&] { s->OElementy()->Add(element("O")); s->OElementy()->Items(0)->UstawLSztuk(4); }, false},
        {"tylko_odczyt", [] {}, false},
    };
    // Every revision seen so far, used to show that a moving step never returns to an old number.
    QSet<quint64> widziane{s->Rewizja()};
    for (const auto& k : kroki) {
        SCOPED_TRACE(k.Opis);
        // HRur is read right after this, so each step makes its change after a read has kept a
        // shaft length.
        const quint64 przed = s->Rewizja();
        (void)s->HRur();
        k.Zmiana();
        const quint64 po = s->Rewizja();
        // The optimised-list edit and the empty step must keep the number, and every other step
        // must move it.
        EXPECT_EQ(po != przed, k.Rusza);
        if (k.Rusza) EXPECT_FALSE(widziane.contains(po));
        widziane.insert(po);
        // The kept length must equal a fresh computation from the well height and the maxima.
        EXPECT_DOUBLE_EQ(s->HRur(), s->HStudni() - s->Hmax(TTypyElementow{elKineta, elZwienczenie}) - s->Hmax(TRelTypy{rtInnyPrZwie}));
    }
}

// Kept revisions are told apart by a few groups of readers: across enough wells to fill every
// group, a change read anywhere moves exactly its own well, the others keep theirs.
TEST(TStudnia, AChangeMovesOnlyItsOwnWellsRevision) {
    TProjektTestowy p;
    QVector<TElement*> elementy;
    for (int i = 0; i < 200; ++i) {
        auto* s = new TStudnia(p.Studnie);
        p.Studnie->Add(s);
        // Odd wells hold the element among the add-ons and even wells among the elements, so both
        // lists are covered.
        auto* e = NowyElement(nullptr, QStringLiteral("R"), rtRura, elTrzon, 250, 2000);
        (i % 2 ? s->Dodatki() : s->Elementy())->Add(e);
        elementy.append(e);
    }
    const auto rewizje = [&] {
        QVector<quint64> r;
        for (int i = 0; i < p.Studnie->Count(); ++i) r.append(p.Studnie->Items(i)->Rewizja());
        return r;
    };
    // Well 0 is changed twice, so a second change to the same well is covered.
    for (int zmieniana : {0, 1, 77, 199, 0}) {
        SCOPED_TRACE(zmieniana);
        const QVector<quint64> przed = rewizje();
        elementy[zmieniana]->UstawLSztuk(elementy[zmieniana]->LSztuk() + 1);
        const QVector<quint64> po = rewizje();
        // Only the changed well's revision may differ.
        for (int i = 0; i < po.size(); ++i) EXPECT_EQ(po[i] != przed[i], i == zmieniana) << i;
    }
}

TEST(TStudnia, OptimisedViewsPerCopyReferToTheOptimisedElements) {
    TProjektTestowy p;
    auto* s = new TStudnia(p.Studnie);
    p.Studnie->Add(s);
    s->SetLiczbaSztuk(2);
    // Tags -1, 0, 1 and 1 on a well of two pieces.
    for (int tag : {-1, 0, 1, 1}) {
        auto* e = NowyElement(nullptr, QStringLiteral("E%1").arg(tag), rtRura, elTrzon, 1, 1);
        e->UstawNumTag(tag);
        s->OElementy()->Add(e);
    }
    p.Zapisano();
    s->Zapisano();
    auto widoki = s->DajListeElementowStudniOptymalizowanych();
    ASSERT_EQ(widoki->Count(), 2);
    // Copy 0 gets the tag -1 and tag 0 elements. Copy 1 gets the tag -1 element and both tag 1
    // elements, which makes 2 and 3.
    EXPECT_EQ(static_cast<TElemList*>(widoki->Items(0))->Count(), 2);
    EXPECT_EQ(static_cast<TElemList*>(widoki->Items(1))->Count(), 3);
    // Building the views leaves the project and the well unmarked.
    EXPECT_FALSE(p.CzyZmieniono());
    EXPECT_FALSE(s->CzyZmieniono());
    // The views only refer: freeing them leaves the optimised elements in place.
    widoki.reset();
    EXPECT_EQ(s->OElementy()->Count(), 4);
}

struct PrzypadekNazwy {
    const char* Ostatnia;
    const char* Nastepna;
};

class NastepnaNazwa : public ::testing::TestWithParam<PrzypadekNazwy> {};

TEST_P(NastepnaNazwa, FollowsTheFirstRunOfDigits) {
    TStudList l(nullptr);
    auto* s = new TStudnia(nullptr);
    s->SetNazwa(QString::fromUtf8(GetParam().Ostatnia));
    l.Add(s);
    EXPECT_EQ(l.DajNazweNastepnejStudzienki().DajNazwe(), QString::fromUtf8(GetParam().Nastepna));
}

// The first run of digits is the number. S007 becomes S8 without the leading zeros, a name without
// digits gets 1 appended, an empty name gives 1, and in Ś1ą2 only the first run changes. Values
// past 32 bits up to the 64-bit maximum are incremented, while the maximum followed by x expects 1
// written after its digits. Test names are built from the index because names such as K-9/a hold
// characters gtest does not accept.
INSTANTIATE_TEST_SUITE_P(
    TStudList, NastepnaNazwa,
    ::testing::Values(PrzypadekNazwy{"S12", "S13"}, PrzypadekNazwy{"K-9/a", "K-10/a"}, PrzypadekNazwy{"Zbiornik", "Zbiornik1"},
                      PrzypadekNazwy{"S007", "S8"}, PrzypadekNazwy{"", "1"}, PrzypadekNazwy{"Ś1ą2", "Ś2ą2"},
                      PrzypadekNazwy{"S2147483647", "S2147483648"}, PrzypadekNazwy{"S9223372036854775806", "S9223372036854775807"},
                      PrzypadekNazwy{"S9223372036854775807x", "S92233720368547758071x"},
                      PrzypadekNazwy{"A99999999999999999999999-b", "A999999999999999999999991-b"}),
    [](const ::testing::TestParamInfo<PrzypadekNazwy>& i) { return "Przypadek" + std::to_string(i.index); });

// The copy of a well is named by what the name looks like: a prefix and a number continue the
// sequence with the next number no well has (keeping the width); any other name gets " (n)".
struct PrzypadekKopii {
    const char* Opis;
    // Names of the wells already in the list.
    std::vector<const char*> Studnie;
    // Name of the well being copied, followed by the expected copy name.
    const char* Kopiowana;
    const char* Kopia;
};

class NazwaKopii : public ::testing::TestWithParam<PrzypadekKopii> {};

TEST_P(NazwaKopii, IsFreeInTheList) {
    TStudList l(nullptr);
    for (const char* n : GetParam().Studnie) {
        auto* s = new TStudnia(nullptr);
        s->SetNazwa(QString::fromUtf8(n));
        l.Add(s);
    }
    EXPECT_EQ(l.DajWolnaNazweKopii(QString::fromUtf8(GetParam().Kopiowana)), QString::fromUtf8(GetParam().Kopia));
}

// When S13 and S14 are taken, S12's copy is S15. When K-008 is taken, K-007's copy is K-009,
// keeping three digits. Text after the number, a degree sign, or a number too large for the
// counter falls back to the bracket form. A copy of Ł1 rów (2) replaces the bracket with (3), and
// an empty name gives " (2)".
INSTANTIATE_TEST_SUITE_P(
    TStudList, NazwaKopii,
    ::testing::Values(PrzypadekKopii{"numer_wolny", {"S11", "S12"}, "S12", "S13"},
                      PrzypadekKopii{"numer_zajety_dalej", {"S12", "S13", "S14", "S20"}, "S12", "S15"},
                      PrzypadekKopii{"szerokosc_zachowana", {"K-007", "K-008"}, "K-007", "K-009"},
                      PrzypadekKopii{"sam_numer", {"7"}, "7", "8"},
                      PrzypadekKopii{"tekst_po_numerze", {"S12a"}, "S12a", "S12a (2)"},
                      PrzypadekKopii{"bez_numeru", {"Studnia przy drodze", "Studnia przy drodze (2)"}, "Studnia przy drodze", "Studnia przy drodze (3)"},
                      PrzypadekKopii{"kopia_kopii", {"Ł1 rów", "Ł1 rów (2)"}, "Ł1 rów (2)", "Ł1 rów (3)"},
                      PrzypadekKopii{"stopnie", {"Kąt 15°"}, "Kąt 15°", "Kąt 15° (2)"},
                      PrzypadekKopii{"pusta", {""}, "", " (2)"},
                      PrzypadekKopii{"liczba_ponad_licznik", {"S12345678901"}, "S12345678901", "S12345678901 (2)"}),
    [](const ::testing::TestParamInfo<PrzypadekKopii>& i) { return std::string(i.param.Opis); });

TEST(TStudList, FirstNameAndLastAddedName) {
    TStudList l(nullptr);
    // An empty list proposes S1.
    EXPECT_EQ(l.DajNazweNastepnejStudzienki().DajNazwe(), QStringLiteral("S1"));
    // The call returns the list's stored name by reference, so changing its prefix changes later
    // proposals.
    l.DajNazweNastepnejStudzienki().Prefix = QStringLiteral("W");
    EXPECT_EQ(l.DajNazweNastepnejStudzienki().DajNazwe(), QStringLiteral("W1"));
    for (const char* n : {"S5", "S1"}) {
        auto* s = new TStudnia(nullptr);
        s->SetNazwa(QString::fromLatin1(n));
        l.Add(s);
    }
    // Adding wells takes the prefix and number from the last added name. After S5 and S1 the
    // proposal is S2, and the W prefix is gone.
    EXPECT_EQ(l.DajNazweNastepnejStudzienki().DajNazwe(), QStringLiteral("S2"));
    EXPECT_EQ(l.OstatnioDodanaNazwaStudzienki(), QStringLiteral("S1"));
}

TEST(TStudList, UndoSnapshotKeepsTheNameSequence) {
    TProjektTestowy p;
    QByteArray zrzut;
    for (const char* n : {"K-4", "K-5"}) {
        auto* s = new TStudnia(nullptr);
        s->SetNazwa(QString::fromLatin1(n));
        p.Studnie->Add(s);
        // A snapshot is taken after each add, so the one kept is from after K-5.
        zrzut = ZapiszKomponent(p.Studnie);
    }
    // The snapshot taken right after the adding already knows the new well's name.
    TOwned<TStudList> r(dynamic_cast<TStudList*>(CzytajKomponent(zrzut, nullptr)));
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Count(), 2);
    EXPECT_EQ(r->DajNazweNastepnejStudzienki().DajNazwe(), QStringLiteral("K-6"));
}

TEST(TStudnia, OptimisedPriceCountsSharedElementsPerCopyAndCutPiecesOnce) {
    TProjektTestowy p;
    auto* s = new TStudnia(p.Studnie);
    p.Studnie->Add(s);
    // Two copies of the well.
    s->SetLiczbaSztuk(2);
    const struct {
        double cena;
        int numTag;
    } elementy[] = {{100, -1}, {30, 0}, {50, 1}};
    for (const auto& e : elementy) {
        TElement* el = NowyElement(nullptr, QStringLiteral("E"), rtRura, elTrzon, 0, 1000, e.cena);
        el->UstawNumTag(e.numTag);
        s->OElementy()->Add(el);
    }
    // The tag -1 element counts once per copy, 2 × 100, and the tagged ones once each: 200 + 30 +
    // 50 = 280.
    EXPECT_DOUBLE_EQ(s->DajOCene(), 2 * 100 + 30 + 50);
    // Per piece: 280 / 2 = 140.
    EXPECT_DOUBLE_EQ(s->DajOCeneJedn(), 140);
    // With discounts off, the undiscounted total equals the total.
    EXPECT_DOUBLE_EQ(s->DajOCeneBezUpustu(), 280);
}
