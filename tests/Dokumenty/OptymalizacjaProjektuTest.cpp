#include "DokumentNaKatalogu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TElemList.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"

#include <functional>
#include <vector>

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

namespace {

// What a designer reads of the optimisation: the settings, whether a result is current, the
// prices of the project and of every well, the stock bought per group and its bound.
QString WynikOptymalizacji(const TDokumentProjektu& D) {
    const TProjekt& p = *D.Projekt();
    const TKonfiguracjaOptymalizacji& k = *p.KonfiguracjaOptymalizacji();
    QStringList w{QStringLiteral("tryb %1 wyzwalanie %2 algorytm %3 precyzja %4 manualna %5/%6 brak %7")
                      .arg(k.Tryb())
                      .arg(k.Wyzwalanie())
                      .arg(k.WybranyAlgorytm())
                      .arg(k.DokladnoscWsp())
                      .arg(k.ManualnaRury().Bity())
                      .arg(k.ManualnaDrabinki())
                      .arg(D.BrakWynikuOptymalizacji()),
                  p.CenaStr() + QLatin1Char('/') + p.OCenaStr()};
    for (int i = 0; i < p.StudList()->Count(); ++i) w << p.StudList()->Items(i)->DajOCeneStr();
    for (const TPaskiGrupy& g : TOptymalizacja::DajPaskiIGranice(p))
        w << QStringLiteral("grupa %1%2: %3 >= %4").arg(g.Grupa).arg(g.Drabinki ? QStringLiteral(" drabinki") : QString()).arg(g.Paski).arg(g.GranicaLP);
    return w.join(QLatin1Char('\n'));
}

// A setting changed on a large project with a worker: a run over every well (the optimisation
// switched on or off, or a result not there) goes to a copy in the worker, which takes the
// project's place, and ends as the same change made in place ends; other settings, and one that
// starts no run (a manual trigger), are made in place. Undo puts back each earlier setting with
// its result, through the worker by the same rule.
TEST_F(DokumentNaKatalogu, ASettingsRunInTheWorkerEndsAsInPlaceAndUndoesToTheSettingBefore) {
    QVector<TParametryStudni> studnie;
    const TTypStudni typy[] = {stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315, stR1000};
    for (int i = 0; i <= TDokumentProjektu::WieleStudni; ++i)
        studnie << Parametry(qPrintable(QStringLiteral("S%1").arg(i + 1)), typy[i % 8], 1.7 + 0.37 * (i % 17));
    TDokumentProjektu wMiejscu, wTle;
    wMiejscu.DodajStudniePredef(studnie);
    wTle.DodajStudniePredef(studnie);
    QStringList tytuly;
    const TWykonawcaPracy wykonawca = [&](const QString& T, const std::function<void(TPostepPracy&)>& P) {
        tytuly << T;
        WykonajNaMiejscu(T, P);
    };
    QVector<TZmianyDokumentu> zmiany;
    QObject::connect(&wTle, &TDokumentProjektu::Zmieniono, [&](const TOpisZmiany& Z) { zmiany << Z.Rodzaje; });
    TTypyStudni r600;
    r600.Dodaj(stR600);
    struct TKrok {
        const char* Nazwa;
        std::function<void(TDokumentProjektu&, const TWykonawcaPracy&)> Zmiana;
        bool WTle;
    };
    const std::vector<TKrok> kroki{
        {"algorytm do granicy", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawAlgorytm(aoDoGranicy, W); }, false},
        {"precyzja 0,8", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawDokladnoscAlgorytmu(0.8, W); }, false},
        {"tryb wylaczony", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawTrybOptymalizacji(opWylaczona, true, W); }, true},
        {"tryb manualny", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawTrybOptymalizacji(opManualna, true, W); }, true},
        {"manualnie R600", [&](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawManualnaOptymalizacja(r600, true, W); }, false},
        {"obliczanie reczne", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawWyzwalanieOptymalizacji(owReczne, false, W); }, false},
        {"tryb wymuszony przy recznym", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawTrybOptymalizacji(opWymuszona, false, W); }, false},
        {"obliczanie automatyczne", [](TDokumentProjektu& D, const TWykonawcaPracy& W) { D.UstawWyzwalanieOptymalizacji(owAutomatyczne, false, W); }, true},
    };
    QStringList przed;
    QVector<TTrybOptymalizacji> trybPrzed;
    for (const TKrok& k : kroki) {
        SCOPED_TRACE(k.Nazwa);
        przed << WynikOptymalizacji(wTle);
        trybPrzed << wTle.Projekt()->KonfiguracjaOptymalizacji()->Tryb();
        tytuly.clear();
        zmiany.clear();
        const int krokiHistorii = wTle.Historia().LiczbaKrokow();
        k.Zmiana(wMiejscu, {});
        k.Zmiana(wTle, wykonawca);
        EXPECT_EQ(tytuly, k.WTle ? QStringList{QStringLiteral("Optymalizacja")} : QStringList{});
        ASSERT_EQ(zmiany.size(), 1);
        EXPECT_EQ(bool(zmiany[0] & TZmianaDokumentu::Projekt), k.WTle);
        EXPECT_EQ(wTle.Historia().LiczbaKrokow(), krokiHistorii + 1);
        EXPECT_TRUE(wTle.CzyZmieniono());
        EXPECT_EQ(WynikOptymalizacji(wTle), WynikOptymalizacji(wMiejscu));
        EXPECT_NE(WynikOptymalizacji(wTle), przed.back());
    }
    // Every step changed a setting alone: its undo goes to the worker when it runs over every well.
    int wTleCofniete = 0;
    for (int i = static_cast<int>(kroki.size()) - 1; i >= 0; --i) {
        SCOPED_TRACE(kroki[static_cast<size_t>(i)].Nazwa);
        tytuly.clear();
        const bool wTleOczekiwane = wTle.BrakWynikuOptymalizacji() || trybPrzed[i] == opWylaczona;
        wTleCofniete += wTleOczekiwane ? 1 : 0;
        ASSERT_TRUE(wTle.Cofnij(wykonawca));
        ASSERT_TRUE(wMiejscu.Cofnij());
        EXPECT_EQ(tytuly, wTleOczekiwane ? QStringList{QStringLiteral("Optymalizacja")} : QStringList{});
        EXPECT_EQ(WynikOptymalizacji(wTle), WynikOptymalizacji(wMiejscu));
        // An undo runs the optimisation: a state left without a current result comes back with one.
        if (!przed[i].contains(QStringLiteral("brak 1"))) EXPECT_EQ(WynikOptymalizacji(wTle), przed[i]);
        EXPECT_EQ(WynikOptymalizacji(wTle).section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(" brak"), 0, 0),
                  przed[i].section(QLatin1Char('\n'), 0, 0).section(QStringLiteral(" brak"), 0, 0));
    }
    EXPECT_GE(wTleCofniete, 2);
    ASSERT_TRUE(wTle.Ponow(wykonawca));
    ASSERT_TRUE(wMiejscu.Ponow());
    EXPECT_EQ(WynikOptymalizacji(wTle), WynikOptymalizacji(wMiejscu));
    EXPECT_EQ(wTle.Projekt()->KonfiguracjaOptymalizacji()->WybranyAlgorytm(), aoDoGranicy);
    // A change of wells is put back in place.
    wTle.UstawWysokoscStudni(3, 2.9);
    tytuly.clear();
    ASSERT_TRUE(wTle.Cofnij(wykonawca));
    EXPECT_TRUE(tytuly.isEmpty());
}

}  // namespace
