#include "DokumentNaKatalogu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"

namespace {

// Two generated wells of 1.86 m (the lowest filled R1000NG A15 well) and 2 m: their extension ring
// at full height already reaches, yet each holds its 1 m pipe, so no shaft is left to measure and
// there is nothing to cut. The optimised view keeps
// the pipes with their seals, prices the project as its elements, and each well says why it is
// left out (nothing to cut), not that it has faults.
TEST_F(DokumentNaKatalogu, TheOptimisedViewKeepsThePipesAndSealsOfAWellWithNothingToCut) {
    TDokumentProjektu d;
    d.DodajStudniePredef(Parametry("S1", stR1000NG, 1.86, kzA15));
    d.DodajStudniePredef(Parametry("S2", stR1000NG, 2.0, kzA15));
    for (int i : {0, 1}) {
        ASSERT_LE(d.Studnia(i)->HRur(), 0) << i;
        const TElement* r = d.Studnia(i)->Elementy()->DajPierwszyElement(TRelTypy{rtRura});
        ASSERT_NE(r, nullptr) << i;
        EXPECT_DOUBLE_EQ(r->Hmax(), 1000) << i;
    }
    const TStudnia* s = d.Studnia(0);
    const TElement* rura = s->Elementy()->DajPierwszyElement(TRelTypy{rtRura});
    const TElement* uszczelka = s->Elementy()->DajPierwszyElement(TRelTypy{rtUszczelka});
    ASSERT_NE(uszczelka, nullptr);
    ASSERT_TRUE(uszczelka->Optymalizowany());
    int uszczelkiStudni = 0;
    for (int j = 0; j < s->Elementy()->Count(); ++j)
        if (s->Elementy()->Items(j)->Indeks() == uszczelka->Indeks()) ++uszczelkiStudni;
    TProjekt& p = *d.Projekt();
    p.PrzeliczZestawienia();
    auto ile = [&p](const QString& AIndeks) {
        int n = 0;
        for (int i = 0; i < p.OZestawienie()->Count(); ++i)
            if (p.OZestawienie()->Items(i)->Indeks() == AIndeks) n += p.OZestawienie()->Items(i)->LSztuk();
        return n;
    };
    EXPECT_EQ(ile(rura->Indeks()), 2);
    EXPECT_EQ(ile(uszczelka->Indeks()), 2 * uszczelkiStudni);
    EXPECT_DOUBLE_EQ(p.OCena(), p.Cena());
    QStringList klucze;
    for (const TKomunikat& k : *s->Komunikaty()) klucze << k.Klucz;
    EXPECT_TRUE(klucze.contains(QStringLiteral("OST_BEZ_TRZONU_DO_CIECIA"))) << klucze.join(u',').toStdString();
    EXPECT_FALSE(klucze.contains(QStringLiteral("OST_BEZ_OPTYMALIZACJI")));
    EXPECT_FALSE(s->Komunikaty()->JestSygnal(TTypyKomunikatow{tkBlad, tkOstrzezenie, tkZleRelacje}))
        << s->Komunikaty()->AsStringHint().toStdString();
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
