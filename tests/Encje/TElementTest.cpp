/*
 * Checks single elements. A custom-order channel takes its heights from a base channel it owns.
 * The piece count is clamped, and prices need a project found through the chain of owners. The
 * tests also cover virtual cut pieces named and priced by length, ladder cut heights, the value
 * lists of the custom-order parameters, the stream snapshot and the log text. KinetaZRura builds
 * the custom-order element that several tests share, and the price and locale tests set up their
 * own TProjektTestowy or TZmianaLocale.
 */
#include "Encje/TElemList.h"
#include "Encje/TStudnia.h"
#include "ModelTestowy.h"
#include "Platforma/Strumien.h"

#include <gtest/gtest.h>

namespace {
// A pipe-extended custom-order base on a base channel of 500/600.
TOwned<TElement> KinetaZRura(TTypFormularza AForma = tfRury) {
    TOwned<TElement> e(NowyElement(nullptr, QStringLiteral("KinetaRura"), rtKinetaRura, elKineta, 100, 100));
    e->UstawTypFormularza(AForma);
    // Under the pipe form, H of 1200 plus the base's 500 and 600 gives the 1700 and 1800 that the
    // tests expect.
    e->ParamNaZamowienie.H = 1200;
    // The base channel carries a unit price of 80, which the price test reads back.
    e->UstawKinetaNaZamowienie(NowyElement(nullptr, QStringLiteral("Baza"), rtKineta, elKineta, 500, 600, 80));
    return e;
}
}  // namespace

TEST(TElement, CustomOrderHeightsComeFromTheBaseChannelAndSurviveCopies) {
    TOwned<TElement> rury = KinetaZRura();
    EXPECT_DOUBLE_EQ(rury->Hmin(), 1700);
    EXPECT_DOUBLE_EQ(rury->Hmax(), 1800);
    // Under the socket form the base is not used, and the element's own 100 stands.
    EXPECT_DOUBLE_EQ(KinetaZRura(tfKrocce)->Hmax(), 100);

    TOwned<TElement> kopia(new TElement(nullptr));
    kopia->Assign(rury.get());
    ASSERT_NE(kopia->KinetaNaZamowienie(), nullptr);
    // Assign gives the copy a base channel of its own, owned by the copy.
    EXPECT_NE(kopia->KinetaNaZamowienie(), rury->KinetaNaZamowienie());
    EXPECT_EQ(kopia->KinetaNaZamowienie()->Owner(), kopia.get());
    EXPECT_DOUBLE_EQ(kopia->ParamNaZamowienie.H, 1200);
    EXPECT_DOUBLE_EQ(kopia->Hmin(), 1700);
    EXPECT_DOUBLE_EQ(kopia->Hmax(), 1800);
    kopia->UstawTypFormularza(tfBrak);  // own fields hold the effective heights
    EXPECT_DOUBLE_EQ(kopia->Hmin(), 1700);
    EXPECT_DOUBLE_EQ(kopia->Hmax(), 1800);

    // The base channel freed on its own leaves no dangling reference.
    rury->KinetaNaZamowienie()->Free();
    EXPECT_EQ(rury->KinetaNaZamowienie(), nullptr);
    // With the base gone, the element's own height of 100 applies again.
    EXPECT_DOUBLE_EQ(rury->Hmax(), 100);
}

TEST(TElement, QuantityIsBounded) {
    TElement e(nullptr);
    // A new element counts one piece.
    EXPECT_EQ(e.LSztuk(), 1);
    // Input is clamped to 0..20000: 25000 gives 20000 and -3 gives 0.
    const std::pair<int, int> przypadki[] = {{25000, 20000}, {-3, 0}, {0, 0}, {20000, 20000}, {7, 7}};
    for (const auto& [dane, wynik] : przypadki) {
        e.UstawLSztuk(dane);
        EXPECT_EQ(e.LSztuk(), wynik) << dane;
    }
}

TEST(TElement, PricesNeedAProjectFoundThroughTheOwners) {
    TOwned<TElement> wolny(NowyElement(nullptr, QStringLiteral("R"), rtRura, elTrzon, 1000, 1000, 300));
    // Outside any project the three computed prices are 0, and only the stored unit price of 300
    // is read back.
    EXPECT_EQ(wolny->Cena(), 0);
    EXPECT_EQ(wolny->CenaJednostkowa(), 0);
    EXPECT_EQ(wolny->CenaBezUpustu(), 0);
    EXPECT_EQ(wolny->CenaJednostkowaBezUpustu(), 300);

    TProjektTestowy p;
    auto* s = new TStudnia(p.Studnie);
    p.Studnie->Add(s);
    TOwned<TElement> wzor = KinetaZRura();
    auto* kineta = new TElement(nullptr);
    kineta->Assign(wzor.get());
    kineta->UstawKategoriaUpustu(QStringLiteral("Kinety"));
    kineta->UstawLSztuk(2);
    kineta->UstawCenaJednostkowaBezUpustu(1000);
    s->Elementy()->Add(kineta);
    // The base channel needs all five steps: element, list, well, well list, project.
    TElement* baza = kineta->KinetaNaZamowienie();
    EXPECT_EQ(baza->DajProjekt(), static_cast<TProjektModelu*>(&p));
    // Upusty is still off, so the base costs its 80 for its one piece.
    EXPECT_DOUBLE_EQ(baza->Cena(), 80);

    // 1000 per piece times 2 pieces.
    EXPECT_DOUBLE_EQ(kineta->Cena(), 2000);
    p.Upusty = true;
    p.Procenty.insert(QStringLiteral("Kinety"), 25);
    // A 25% discount on Kinety gives 1000 × 0.75 = 750 per piece and 1500 for two, while the
    // undiscounted total stays 2000.
    EXPECT_DOUBLE_EQ(kineta->CenaJednostkowa(), 750);
    EXPECT_DOUBLE_EQ(kineta->Cena(), 1500);
    EXPECT_DOUBLE_EQ(kineta->CenaBezUpustu(), 2000);
    // A list's sum prices its own elements in the list's project and any other element through
    // that element's own owners: here one outside every project, which costs nothing.
    TElemList widok(nullptr, false);
    widok.UstawOwnObjects(false);
    TElement* wlasny = wolny.release();
    s->Elementy()->Add(wlasny);
    widok.Add(kineta);
    widok.Add(wlasny);
    // 1500 for the discounted channel plus 300 for the pipe, which is now priced because it sits
    // in the project's well.
    EXPECT_DOUBLE_EQ(s->Elementy()->Cena(), 1500 + 300);
    EXPECT_DOUBLE_EQ(widok.Cena(), 1500 + 300);
    TElemList obcaLista(nullptr);
    auto* obcy = NowyElement(nullptr, QStringLiteral("O"), rtRura, elTrzon, 1000, 1000, 300);
    obcaLista.Add(obcy);
    widok.Add(obcy);
    // The third element's own list has no project, so it adds nothing to the view's sum.
    EXPECT_DOUBLE_EQ(widok.Cena(), 1500 + 300);
    // Without discounts the sum is 2000 + 300, and the outside element again adds 0.
    EXPECT_DOUBLE_EQ(widok.CenaBezUpustu(), 2000 + 300);
    p.Liczone = {elTrzon};
    // Once only trunk elements are priced, the channel costs nothing, though its unit price can
    // still be read.
    EXPECT_EQ(kineta->Cena(), 0);
    EXPECT_EQ(kineta->CenaBezUpustu(), 0);
    EXPECT_EQ(kineta->CenaJednostkowaBezUpustu(), 1000);
}

struct PrzypadekOdcinka {
    TRelTyp RelTyp;
    double Wysokosc;
    const char* Nazwa;
    double Cena;
};

TEST(TElement, CutPiecesAreNamedAndPricedByLength) {
    // The Polish locale writes 1250 mm as 1,25 m, with a decimal comma.
    TZmianaLocale l(QLocale(QLocale::Polish, QLocale::Poland));
    const PrzypadekOdcinka przypadki[] = {
        {rtDrabinka, 700, "Odcinek 3 stopnie - Wzór", 700},
        {rtDrabinka, 300, "Odcinek 1 stopni - Wzór", 300},
        {rtDrabinka, 300.4, "Odcinek 1 stopni - Wzór", 300.4},
        {rtDrabinka, 5000, "Odcinek 16 stopni - Wzór", 5000},
        {rtDrabinka, 1500, "Odcinek 5 stopni - Wzór", 1500},
        {rtRura, 1250, "Odcinek 1,25 m - Wzór", 125},
    };
    TProjektTestowy p;
    auto* s = new TStudnia(p.Studnie);
    p.Studnie->Add(s);
    for (const auto& c : przypadki) {
        // Both patterns are 3000 mm tall, so a piece costs its share of the length: 300 × 1250 /
        // 3000 = 125 for the pipe and 3000 × 700 / 3000 = 700 for the ladder.
        const double cenaWzoru = c.RelTyp == rtRura ? 300 : 3000;
        auto* wzor = NowyElement(nullptr, QStringLiteral("Wzór"), c.RelTyp, elTrzon, 3000, 3000, cenaWzoru);
        // The pattern sits in the project's well so that the cut piece can take its price from it.
        s->Elementy()->Add(wzor);
        TOwned<TElement> odc(TElement::CreateVirtual(wzor, nullptr, c.Wysokosc));
        EXPECT_EQ(odc->Nazwa(), QString::fromUtf8(c.Nazwa));
        EXPECT_DOUBLE_EQ(odc->CenaJednostkowaBezUpustu(), c.Cena) << c.Nazwa;
        EXPECT_DOUBLE_EQ(odc->Hmin(), c.Wysokosc);
        EXPECT_DOUBLE_EQ(odc->Hmax(), c.Wysokosc);
        // A cut piece is virtual, cannot be saved, is unmarked and carries NumTag -1.
        EXPECT_TRUE(odc->Wirtualny());
        EXPECT_FALSE(odc->Zapisywalny());
        EXPECT_FALSE(odc->CzyZmieniono());
        EXPECT_EQ(odc->NumTag(), -1);
        EXPECT_EQ(odc->DajNazweRozszerzona(), QStringLiteral("Element Wirtualny : ") + odc->Nazwa());
    }
    // Outside a project the pattern has no price to share; a pattern without height gives 0, not infinity.
    TOwned<TElement> wolny(NowyElement(nullptr, QStringLiteral("W"), rtRura, elTrzon, 0, 0, 300));
    TOwned<TElement> odc(TElement::CreateVirtual(wolny.get(), nullptr, 1000));
    EXPECT_EQ(odc->CenaJednostkowaBezUpustu(), 0);
}

TEST(TElement, LadderCutHeightsGrowInStepsOf300) {
    // Each pair is an input height and its expected cut height. An input above the range, such as
    // 9000, gets the top value 5386.
    const std::pair<double, double> przypadki[] = {{686, 886}, {985.6, 1186}, {985.4, 886}, {986, 1186}, {5186, 5386}, {9000, 5386}};
    for (const auto& [h, wynik] : przypadki) EXPECT_DOUBLE_EQ(TElement::DajNajblizszaWysokoscCiecia(rtDrabinka, h), wynik) << h;
    // Types other than ladder answer -1.
    EXPECT_DOUBLE_EQ(TElement::DajNajblizszaWysokoscCiecia(rtRura, 2000), -1);
}

TEST(TElement, ValueListsOfTheCustomOrderWindow) {
    using P = TParametryNaZamowienie;
    // The lookups go both ways between list positions and values. Position 0 yields -1, and a
    // diameter of 64 yields index 0.
    EXPECT_EQ(P::DajSrednKinTlocz(0), -1);
    EXPECT_EQ(P::DajSrednKinTlocz(11), 250);
    EXPECT_EQ(P::DajIndeksSredTlocz(63), 3);
    EXPECT_EQ(P::DajIndeksSredTlocz(64), 0);
    EXPECT_EQ(P::DajSrednKinGraw(6), 400);
    EXPECT_EQ(P::DajIndeksSredGraw(315), 5);
    EXPECT_EQ(P::DajMatKinTlocz(1), QStringLiteral("PE (zgrzewane doczołowo)"));
    EXPECT_EQ(P::DajIndeksMatGraw(QStringLiteral("kielichowe strukturalne (QT)")), 2);
    EXPECT_EQ(P::DajIndeksMatGraw(QStringLiteral("pe (zgrzewane doczołowo)")), 0);
    P p;
    // UstawHM takes metres and stores millimetres, so 1.25 m becomes H of 1250.
    p.UstawHM(1.25);
    EXPECT_DOUBLE_EQ(p.H, 1250);
    EXPECT_DOUBLE_EQ(p.DajHM(), 1.25);
}

TEST(TElement, SnapshotCarriesTheListedFieldsAndTheBaseChannel) {
    TOwned<TElement> e = KinetaZRura();
    e->SetNazwa(QStringLiteral("Kineta z rurą"));
    e->UstawHZlaczki(150);
    // Zero count, zero price and the virtual flag are set so the read-back shows that these values
    // are carried.
    e->UstawLSztuk(0);
    e->UstawCenaJednostkowaBezUpustu(0);
    e->UstawWirtualny(true);
    // The parameters get non-default values, including negatives, so the equality check after
    // reading shows they are carried.
    e->ParamNaZamowienie = {1200, 110, QStringLiteral("PE (złącza elektrooporowe)"), -30, 160, QStringLiteral("(brak)"), 4, QStringLiteral("pilne"), {200, 315}};
    e->UstawRelTyp(rtWlaz);  // not carried: filled again from the catalogue

    // The element is written to a byte stream and read back as a new component, cast to TElement
    // and owned by the test.
    TOwned<TElement> r(dynamic_cast<TElement*>(CzytajKomponent(ZapiszKomponent(e.get()), nullptr)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Nazwa(), e->Nazwa());
    EXPECT_EQ(r->Indeks(), e->Indeks());
    EXPECT_EQ(r->CenaJednostkowaBezUpustu(), 0);
    EXPECT_EQ(r->LSztuk(), 0);
    EXPECT_TRUE(r->Wirtualny());
    EXPECT_DOUBLE_EQ(r->HZlaczki(), 150);
    EXPECT_EQ(r->ParamNaZamowienie, e->ParamNaZamowienie);
    EXPECT_EQ(r->RelTyp(), rtAdapter);
    ASSERT_NE(r->KinetaNaZamowienie(), nullptr);
    EXPECT_EQ(r->KinetaNaZamowienie()->Owner(), r.get());
    EXPECT_EQ(r->KinetaNaZamowienie()->Nazwa(), QStringLiteral("Baza"));
    EXPECT_DOUBLE_EQ(r->KinetaNaZamowienie()->CenaJednostkowaBezUpustu(), 80);
    // With the pipe form set, the restored base again gives 1200 + 500 and 1200 + 600.
    r->UstawTypFormularza(tfRury);
    EXPECT_DOUBLE_EQ(r->Hmin(), 1700);
    EXPECT_DOUBLE_EQ(r->Hmax(), 1800);
}

TEST(TElement, LogDescriptionUsesTheGeneralFloatFormatWithoutGrouping) {
    TZmianaLocale l(QLocale(QLocale::Polish, QLocale::Poland));
    TOwned<TElement> e(NowyElement(nullptr, QStringLiteral("Rura"), rtRura, elTrzon, 1000, 12345.5, 10));
    // 12345.5 prints with a decimal comma and no thousands grouping. Cena is 0 because the element
    // has no project, despite its unit price of 10.
    EXPECT_EQ(e->AsString(), QStringLiteral("TElement:(FNazwa:Rura) ( Rura FIndeks: Rura , HMin: 1000 , HMax: 12345,5 , Cena: 0 , LSztuk: 1 ) "));
}
