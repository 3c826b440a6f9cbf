#include "DokumentNaKatalogu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"

namespace {

// Two 2 m wells whose extension ring at its full height already reaches: a 1 m pipe added by hand
// to each leaves no shaft to measure, so there is nothing to cut. The optimised view used to drop the pipes
// and seals altogether and priced the project lower than its elements.
TEST_F(DokumentNaKatalogu, TheOptimisedViewNeverLosesPipesOfAWellWithNothingToCut) {
    TDokumentProjektu d;
    for (const char* nazwa : {"S1", "S2"}) {
        const int i = d.DodajStudniePredef(Parametry(nazwa, stR1000NG, 2.0, kzA15));
        ASSERT_LE(d.Studnia(i)->HRur(), 0);
        TDokumentStudni e(&d, i);
        // The pipe with its second seal, as the generator used to add them.
        for (const char* indeks : {"3110100100", "3110101200"}) {
            TOwned<TElement> el(new TElement(nullptr));
            FDane->CzytajElement(el.get(), QString::fromLatin1(indeks));
            e.DodajElement(std::move(el));
        }
        e.ZapiszDoProjektu();
    }
    TProjekt& p = *d.Projekt();
    const TElement* rura = d.Studnia(0)->Elementy()->DajPierwszyElement(TRelTypy{rtRura});
    ASSERT_NE(rura, nullptr);
    p.PrzeliczZestawienia();
    int rury = 0;
    for (int i = 0; i < p.OZestawienie()->Count(); ++i)
        if (p.OZestawienie()->Items(i)->Indeks() == rura->Indeks()) rury += p.OZestawienie()->Items(i)->LSztuk();
    EXPECT_EQ(rury, 2);
    EXPECT_DOUBLE_EQ(p.OCena(), p.Cena());
    // Left out for having nothing to cut, not for a fault of the check.
    EXPECT_TRUE(d.Studnia(0)->Komunikaty()->JestSygnal(TTypyKomunikatow{tkBezOptymalizacji}));
    EXPECT_FALSE(d.Studnia(0)->Komunikaty()->JestSygnal(TTypyKomunikatow{tkBlad, tkOstrzezenie, tkZleRelacje}))
        << d.Studnia(0)->Komunikaty()->AsStringHint().toStdString();
}

// A generated well whose extension reaches without any shaft pipe still has the seal under the
// extension. Seals are counted with the cut pieces, and such a well has none: the optimised view
// used to lose the seal and priced the project 150 zł under its elements.
TEST_F(DokumentNaKatalogu, AWellWithoutAShaftKeepsItsSealInTheOptimisedView) {
    TDokumentProjektu d;
    const int i = d.DodajStudniePredef(Parametry("S1", stR1000NG, 2.0, kzA15));
    const TStudnia* s = d.Studnia(i);
    ASSERT_EQ(s->Elementy()->DajPierwszyElement(TRelTypy{rtRura, rtRuraKiel}), nullptr);
    const TElement* uszczelka = s->Elementy()->DajPierwszyElement(TRelTypy{rtUszczelka});
    ASSERT_NE(uszczelka, nullptr);
    ASSERT_TRUE(uszczelka->Optymalizowany());
    TProjekt& p = *d.Projekt();
    p.PrzeliczZestawienia();
    EXPECT_DOUBLE_EQ(p.OCena(), p.Cena());
    int uszczelki = 0;
    for (int j = 0; j < p.OZestawienie()->Count(); ++j)
        if (p.OZestawienie()->Items(j)->Indeks() == uszczelka->Indeks()) uszczelki += p.OZestawienie()->Items(j)->LSztuk();
    EXPECT_EQ(uszczelki, 1);
    // The well says why it is left out, not that it has faults.
    QStringList klucze;
    for (const TKomunikat& k : *s->Komunikaty()) klucze << k.Klucz;
    EXPECT_TRUE(klucze.contains(QStringLiteral("OST_BEZ_TRZONU_DO_CIECIA"))) << klucze.join(u',').toStdString();
    EXPECT_FALSE(klucze.contains(QStringLiteral("OST_BEZ_OPTYMALIZACJI")));
}

}  // namespace

namespace {

// A ladder put into a well deeper than ladders are cut for gives no piece: it stays in the
// optimised view and price instead of vanishing from both, while the pipes are still cut.
TEST_F(DokumentNaKatalogu, ALadderWithNothingToCutStaysInTheOptimisedView) {
    TDokumentProjektu d;
    d.DodajStudniePredef(Parametry("S1", stR1000NG, 8.5, kzD400));
    {
        TDokumentStudni e(&d, 0);
        TOwned<TElement> drabina(new TElement(nullptr));
        FDane->CzytajElement(drabina.get(), QStringLiteral("3110400500"));
        e.DodajElement(std::move(drabina));
        e.ZapiszDoProjektu();
    }
    TProjekt& p = *d.Projekt();
    ASSERT_GT(d.Studnia(0)->HRur(), 5000);
    p.PrzeliczZestawienia();
    int drabiny = 0;
    for (int i = 0; i < p.OZestawienie()->Count(); ++i)
        if (p.OZestawienie()->Items(i)->Indeks() == QLatin1String("3110400500")) drabiny += p.OZestawienie()->Items(i)->LSztuk();
    EXPECT_EQ(drabiny, 1);
    EXPECT_FALSE(d.Studnia(0)->Komunikaty()->JestSygnal(TTypyKomunikatow{tkBezOptymalizacji}));
}

}  // namespace
