#include "OptymalizacjaTestowa.h"

#include "Encje/TKomunikaty.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

using Kawalek = std::tuple<double, bool, int>;  // length, needs a connector, copy tag

std::vector<Kawalek> Kawalki(const QList<TStudniaElem>& L) {
    std::vector<Kawalek> w;
    for (const TStudniaElem& e : L) w.emplace_back(e.HElem, e.Wysoka, e.NumTag);
    return w;
}

QStringList Indeksy(const TElemList* L) {
    QStringList w;
    for (int i = 0; i < L->Count(); ++i) w << L->Items(i)->Indeks() + QLatin1Char('x') + QString::number(L->Items(i)->LSztuk());
    return w;
}

using Optymalizacja = OptymalizacjaNaKatalogu;

// --- collecting the pieces ---

struct TPrzypadekKawalkow {
    const char* Opis;
    TTypStudni Typ;
    double HRur;
    int Sztuk;
    bool Drabinka;
    std::vector<Kawalek> Rury;     // in the group's sorted list
    std::vector<Kawalek> Drabiny;  // in the ladder list
};

TEST_F(Optymalizacja, KawalkiRurIDrabinekWedlugWysokosciTrzonu) {
    const TPrzypadekKawalkow przypadki[] = {
        {"short shaft, one piece", stR600, 2500, 1, false, {{2500, false, 0}}, {}},
        {"7000 with a 100 connector", stR600, 7000, 1, false, {{1000, true, 0}, {6000, false, 0}}, {}},
        {"6020 leaves half a connector", stJ600, 6020, 1, false, {{50, true, 0}, {5970, false, 0}}, {}},
        {"exactly the maximum splits", stJ400, 6000, 1, false, {{50, true, 0}, {5950, false, 0}}, {}},
        {"three copies, three tags", stR600, 1500, 3, false, {{1500, false, 0}, {1500, false, 1}, {1500, false, 2}}, {}},
        {"ladder for 1000", stR1000NG, 1000, 1, true, {{1000, false, 0}}, {{1486, false, 0}}},
        {"ladder for 5000 limited", stR1000NG, 5000, 1, true, {{5000, false, 0}}, {{5230, false, 0}}},
        {"no ladder above 5000", stR1000NG, 5001, 1, true, {{5001, false, 0}}, {}},
        {"no ladder without one in the well", stR1000NG, 2000, 1, false, {{2000, false, 0}}, {}},
        {"R1000 is never cut", stR1000, 2000, 1, false, {}, {}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TProjekt p(nullptr);
        TStudnia* s = Studnia(p, "S1", c.Typ, c.HRur, c.Sztuk, c.Drabinka ? std::vector<const char*>{"DN"} : std::vector<const char*>{});
        ASSERT_DOUBLE_EQ(s->HRur(), c.HRur);
        TOptymalizacja(p, aoRosnacy).ZbierzElementy();
        std::vector<Kawalek> rury = Kawalki(p.OSortStudRurList[TOptymalizacja::Grupa(c.Typ)]);
        std::sort(rury.begin(), rury.end());
        EXPECT_EQ(rury, c.Rury);
        EXPECT_EQ(Kawalki(p.OSortStudDrabList), c.Drabiny);
        for (int t = 0; t < TProjekt::LiczbaTypowStudni; ++t) {
            if (t != TOptymalizacja::Grupa(c.Typ)) {
                EXPECT_TRUE(p.OSortStudRurList[t].isEmpty()) << t;
            }
        }
    }
}

TEST_F(Optymalizacja, WstawianieTrzymaPorzadekRosnacyIRowneRazem) {
    QList<TStudniaElem> l;
    int tag = 0;
    for (double h : {3000.0, 1000.0, 2000.0, 1000.0, 5000.0, 2000.0}) TOptymalizacja::WstawPosortowany(l, {false, h, nullptr, tag++});
    EXPECT_EQ(Kawalki(l), (std::vector<Kawalek>{{1000, false, 3}, {1000, false, 1}, {2000, false, 5}, {2000, false, 2}, {3000, false, 0},
                                                 {5000, false, 4}}));
}

TEST_F(Optymalizacja, SortowanieNaRazDajeKolejnoscWstawianiaPoJednym) {
    // Where an equal piece lands depends on every insert before it: long runs of few lengths,
    // lengths each met once, and mixes of both.
    const std::vector<std::pair<int, int>> przypadki{{0, 1}, {1, 1}, {7, 1}, {40, 3}, {300, 5}, {300, 40}, {1000, 1000}, {2500, 90}};
    for (const auto& [ile, dlugosci] : przypadki) {
        SCOPED_TRACE(testing::Message() << ile << " pieces of " << dlugosci << " lengths");
        QList<TStudniaElem> wejscie, poJednym;
        unsigned x = 12345u + static_cast<unsigned>(ile);
        for (int i = 0; i < ile; ++i) {
            x = x * 1103515245u + 12345u;
            wejscie.append({i % 3 == 0, 500.0 + 10.0 * ((x >> 16) % static_cast<unsigned>(dlugosci)), nullptr, i});
        }
        for (const TStudniaElem& e : wejscie) TOptymalizacja::WstawPosortowany(poJednym, e);
        EXPECT_EQ(TOptymalizacja::Posortuj(wejscie), poJednym);
    }
}

// --- the search for one stock length ---

struct TPrzypadekSzukania {
    std::vector<double> Kawalki;  // sorted
    bool Rosnaco;
    std::vector<double> Wynik;
};

TEST(OptymalizacjaSzukanie, NajdluzszyZestawPonizejMaksimum) {
    const TPrzypadekSzukania przypadki[] = {
        {{1000, 2000, 2500}, true, {1000, 2000, 2500}},
        {{1000, 2000, 2500}, false, {2500, 2000, 1000}},  // shorter pieces still fit after 4500
        {{3000, 3000, 3000}, true, {3000}},
        {{3000, 3000, 3000}, false, {3000}},
        {{1000, 2000, 2500, 3000, 3500}, true, {1000, 2000, 3000}},
        {{1000, 2000, 2500, 3000, 3500}, false, {3500, 2500}},
        {{6000}, true, {6000}},
        {{800, 900, 4000, 4900}, true, {800, 900, 4000}},  // the accuracy threshold ends the search
    };
    for (const auto& c : przypadki) {
        QList<TStudniaElem> l;
        for (double h : c.Kawalki) l.append({false, h, nullptr, 0});
        const TPakowanieElem start{c.Rosnaco ? 0 : static_cast<int>(l.count()) - 1, 0, {}};
        const TPakowanieElem w = TOptymalizacja::Szukaj(start, l, 6000, 5700, c.Rosnaco);
        std::vector<double> wynik;
        for (const TStudniaElem& e : w.ListaStudni) wynik.push_back(e.HElem);
        EXPECT_EQ(wynik, c.Wynik) << c.Kawalki.size() << " " << c.Rosnaco;
    }
    // A start piece that does not fit is marked as such.
    const QList<TStudniaElem> l{{false, 6500, nullptr, 0}};
    EXPECT_EQ(TOptymalizacja::Szukaj({0, 0, {}}, l, 6000, 5700, true).HElem, TOptymalizacja::NiePasuje);
}

// --- whole runs ---

double Suma(const TElemList* L) { return L->Cena(); }

TEST_F(Optymalizacja, BiegTnieRuryZMagazynuWObuAlgorytmach) {
    for (const auto a : {aoRosnacy, aoMalejacy}) {
        SCOPED_TRACE(a);
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(a);
        TStudnia* s1 = Studnia(p, "S1", stR600, 2500, 1, {"R66"});
        TStudnia* s2 = Studnia(p, "S2", stJ600, 2000, 1, {"R66"});
        TStudnia* s3 = Studnia(p, "S3", stR600, 1000, 1, {"R66"});
        p.OPoliczOptymalizacje(true);
        ASSERT_TRUE(p.OPrzeliczono());

        EXPECT_EQ(Indeksy(p.OListaRur[stR600]), QStringList{QStringLiteral("R66x1")});
        for (auto [s, h] : {std::pair{s1, 2500.0}, std::pair{s2, 2000.0}, std::pair{s3, 1000.0}}) {
            // The stock pipe is gone from the well's optimised list, the channel base stays.
            ASSERT_EQ(s->OElementy()->Count(), 2) << s->Nazwa().toStdString();
            const TElement* k = s->OElementy()->Items(0);
            const TElement* o = s->OElementy()->Items(1);
            EXPECT_EQ(k->Indeks(), QStringLiteral("K6"));
            EXPECT_TRUE(o->Wirtualny());
            EXPECT_EQ(o->Hmax(), h);
            EXPECT_EQ(o->NumTag(), 0);
            EXPECT_NEAR(o->CenaJednostkowaBezUpustu(), 1800 * h / 6000, 1e-9);
            EXPECT_EQ(o->Owner(), s->OElementy());
        }
        EXPECT_TRUE(p.OSortStudRurList[stR600].isEmpty());
    }
}

TEST_F(Optymalizacja, DodatkiCieciaUszczelkiZlaczkiIObejmy) {
    TProjekt p(nullptr);
    // Ladders 886 and 3886 share one stock ladder of 5230; pipes 300 and 3300 share one 6 m pipe.
    TStudnia* n1 = Studnia(p, "N1", stR1000NG, 300, 1, {"RN3", "DN"});
    TStudnia* n2 = Studnia(p, "N2", stR1000NG, 3300, 1, {"RN6", "DN"});
    TStudnia* w6 = Studnia(p, "W6", stR600, 7000, 1, {"R66", "R66"});
    TStudnia* w4 = Studnia(p, "W4", stJ400, 6500, 1, {"R46", "R46"});
    p.OPoliczOptymalizacje(true);

    EXPECT_EQ(Indeksy(p.OListaRur[stR1000NG]), (QStringList{"RN6x1", "UNx1", "UNx1", "UNx1", "UNx1"}));
    EXPECT_EQ(Indeksy(n1->OElementy()), (QStringList{"KNx1", "RN6x1", "UNx1", "UNx1"}));
    EXPECT_EQ(Indeksy(p.OListaDrab), (QStringList{"DNx1", "ONx1"}));
    EXPECT_EQ(Indeksy(n1->ODodatki()), QStringList{"DNx1"});
    EXPECT_EQ(Indeksy(n2->ODodatki()), (QStringList{"DNx1", "ONx1"}));
    EXPECT_EQ(n2->ODodatki()->Items(0)->Hmax(), 3886);
    // The 1000 piece of the 7000 shaft brings the connector; a J400 well never gets one.
    EXPECT_EQ(Indeksy(p.OListaRur[stR600]), (QStringList{"R66x1", "Z6x1", "R66x1"}));
    EXPECT_EQ(Indeksy(w6->OElementy()), (QStringList{"K6x1", "R66x1", "Z6x1", "R66x1"}));
    EXPECT_EQ(Indeksy(w4->OElementy()), (QStringList{"K4x1", "R46x1", "R46x1"}));
    EXPECT_EQ(Indeksy(p.OListaRur[stJ400]), (QStringList{"R46x1", "R46x1"}));
}

TEST_F(Optymalizacja, KopieStudniDostajaWlasneOdcinki) {
    TProjekt p(nullptr);
    TStudnia* s = Studnia(p, "S1", stR600, 2500, 3, {"R66"});
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(Indeksy(p.OListaRur[stR600]), (QStringList{"R66x1", "R66x1"}));
    QList<int> tagi;
    for (int i = 0; i < s->OElementy()->Count(); ++i)
        if (s->OElementy()->Items(i)->Wirtualny()) tagi << s->OElementy()->Items(i)->NumTag();
    std::sort(tagi.begin(), tagi.end());
    EXPECT_EQ(tagi, (QList<int>{0, 1, 2}));
    const auto widok = s->DajListeElementowStudniOptymalizowanych();
    ASSERT_EQ(widok->Count(), 3);
    for (int n = 0; n < 3; ++n) EXPECT_EQ(static_cast<TElemList*>(widok->Items(n))->Count(), 2) << n;
}

TEST_F(Optymalizacja, StudnieBezOptymalizacjiIBezMagazynuZostajaStandardowe) {
    TProjekt p(nullptr);
    TStudnia* zla = Studnia(p, "ZLA", stR600, 2500, 1, {"R66"});
    zla->Komunikaty()->Add(QStringLiteral("x"), zla->Nazwa(), tkBezOptymalizacji);
    Studnia(p, "DOBRA", stR600, 2000, 1, {"R66"});
    // J315 has no stock pipe to cut from.
    TStudnia* j315 = Studnia(p, "J315", stJ315, 1500, 1, {"R36"});
    p.KonfiguracjaOptymalizacji()->UstawTryb(opWymuszona);
    p.OPoliczOptymalizacje(true);

    EXPECT_EQ(Indeksy(zla->OElementy()), (QStringList{"K6x1", "R66x1"}));
    EXPECT_FALSE(zla->OElementy()->Items(1)->Wirtualny());
    EXPECT_EQ(Indeksy(j315->OElementy()), (QStringList{"K4x1", "R36x1"}));
    EXPECT_TRUE(j315->Komunikaty()->JestSygnal({tkBezOptymalizacji}));
    EXPECT_EQ(Indeksy(p.OListaRur[stR600]), QStringList{QStringLiteral("R66x1")});
    EXPECT_EQ(p.OListaRur[stJ315]->Count(), 0);

    p.PrzeliczZestawienia();
    // The excluded wells' own pipes join the stock pipe of the packed one.
    EXPECT_EQ(Indeksy(p.TabelaOZestawien()[stR600]), (QStringList{"K6x2", "R66x2"}));
    EXPECT_EQ(Indeksy(p.TabelaOZestawien()[stJ315]), (QStringList{"K4x1", "R36x1"}));
}

TEST_F(Optymalizacja, CenaOptymalizowanaToMagazynPlusResztaElementow) {
    for (const auto a : {aoRosnacy, aoMalejacy}) {
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(a);
        p.KonfiguracjaOptymalizacji()->UstawTryb(opWymuszona);
        Studnia(p, "N1", stR1000NG, 1000, 2, {"RN3", "DN"});
        Studnia(p, "N2", stR1000NG, 4200, 1, {"RN3", "RN3", "DN"});
        Studnia(p, "W1", stR600, 2500, 1, {"R66"});
        Studnia(p, "W2", stJ600, 3000, 2, {"R66"});
        Studnia(p, "J1", stJ400, 6500, 1, {"R46", "R46"});
        p.OPoliczOptymalizacje(true);
        p.PrzeliczZestawienia();

        double reszta = 0;
        for (int i = 0; i < p.Zestawienie->Count(); ++i)
            if (!p.Zestawienie->Items(i)->Optymalizowany()) reszta += p.Zestawienie->Items(i)->Cena();
        double magazyn = Suma(p.OListaDrab);
        for (const TElemList* l : p.OListaRur) magazyn += Suma(l);
        EXPECT_NEAR(p.OCena(), reszta + magazyn, 1e-6) << a;
        EXPECT_NEAR(p.ORoznica(), p.Cena() - p.OCena(), 1e-9);
        EXPECT_GT(p.ORoznica(), 0) << a;
    }
}

// --- optimised summary and statistics ---

struct TPrzypadekZestawienia {
    const char* Opis;
    TTrybOptymalizacji Tryb;
    TTypyStudni ManualnaRury;
    bool ManualnaDrabinki;
    QStringList OZestawienie;
    bool StatusR600;
};

TEST_F(Optymalizacja, ZestawienieOptymalizowaneWedlugTrybu) {
    const TPrzypadekZestawienia przypadki[] = {
        // Pipes of 2500 and 3000 cut from one 6 m pipe are cheaper than two 6 m pipes.
        {"automatic takes the cheaper side", opAutomatyczna, {}, false, {"K6x2", "R66x1"}, true},
        {"manual without R600 keeps R600 and J600", opManualna, {stJ315}, false, {"K6x1", "R66x1", "K6x1", "R66x1"}, false},
        {"forced", opWymuszona, {}, false, {"K6x2", "R66x1"}, true},
        {"off", opWylaczona, {}, false, {"K6x1", "R66x1", "K6x1", "R66x1"}, false},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.Opis);
        TProjekt p(nullptr);
        TKonfiguracjaOptymalizacji* k = p.KonfiguracjaOptymalizacji();
        k->UstawTryb(c.Tryb);
        k->UstawManualnaRury(c.ManualnaRury);
        k->UstawManualnaDrabinki(c.ManualnaDrabinki);
        Studnia(p, "W1", stR600, 2500, 1, {"R66"});
        Studnia(p, "W2", stJ600, 3000, 1, {"R66"});
        p.OPoliczOptymalizacje(true);
        p.PrzeliczZestawienia();
        EXPECT_EQ(Indeksy(p.OZestawienie()), c.OZestawienie);
        EXPECT_EQ(p.StatusyOptymalizacji[stR600], c.StatusR600);
    }
}

TEST_F(Optymalizacja, AutomatycznyPrzyRownychCenachBierzeStandard) {
    TProjekt p(nullptr);
    // One 6 m pipe per well either way: both sides cost the same.
    Studnia(p, "W1", stR600, 5000, 1, {"R66"});
    p.OPoliczOptymalizacje(true);
    p.PrzeliczZestawienia();
    EXPECT_FALSE(p.StatusyOptymalizacji[stR600]);
    ASSERT_EQ(p.OZestawienie()->Count(), 2);
    EXPECT_EQ(p.OZestawienie()->Items(1), p.TabelaZestawien()[stR600]->Items(1));
    EXPECT_DOUBLE_EQ(p.ORoznica(), 0);
}

TEST_F(Optymalizacja, TabelaWartosciWedlugTrybu) {
    const auto projekt = [this](TProjekt& p) {
        Studnia(p, "N1", stR1000NG, 1000, 1, {"RN3", "DN"});
        Studnia(p, "N2", stR1000NG, 1000, 1, {"RN3", "DN"});
        Studnia(p, "W1", stR600, 2500, 1, {"R66"});
        Studnia(p, "W2", stJ600, 3000, 1, {"R66"});
        Studnia(p, "J3", stJ315, 1500, 1, {"R36"});
        p.OPoliczOptymalizacje(true);
        p.PrzeliczZestawienia();
        return p.DajTabliceWartosciOptymalizacji();
    };
    {
        // Manual with only J315 pipes: values in the J315 and sum columns alone.
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawTryb(opManualna);
        p.KonfiguracjaOptymalizacji()->UstawManualnaRury({stJ315});
        p.KonfiguracjaOptymalizacji()->UstawManualnaDrabinki(false);
        const TTablicaWartosciOptymalizacji w = projekt(p);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 8; ++c) {
                if (c != 5 && c != 6) {
                    EXPECT_EQ(w[r][c], 0) << r << "," << c;
                }
            }
        EXPECT_EQ(w[0][5], 900);
        EXPECT_EQ(w[0][6], 900);
    }
    {
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawTryb(opWymuszona);
        const TTablicaWartosciOptymalizacji w = projekt(p);
        // R600 column: two 6 m pipes against one; R1000NG pipes: two 3 m pipes against one 3 m
        // pipe with four seals; ladders: two against one with no extra clamp.
        EXPECT_EQ(w[0][2], 3600);
        EXPECT_EQ(w[1][2], 1800);
        EXPECT_EQ(w[2][2], 1800);
        EXPECT_EQ(w[0][1], 3000);
        EXPECT_EQ(w[1][1], 1500 + 4 * 30);
        EXPECT_EQ(w[0][0], 1400);
        EXPECT_EQ(w[1][0], 700);
        EXPECT_EQ(w[2][5], 0);
        for (int r = 0; r < 6; ++r) {
            double suma = 0;
            for (int c = 0; c < 6; ++c) suma += w[r][c];
            EXPECT_DOUBLE_EQ(w[r][6], suma) << r;
            EXPECT_EQ(w[r][7], 0);
        }
        EXPECT_DOUBLE_EQ(w[3][6], w[0][6]);  // no discounts on
    }
    {
        // Automatic never shows a loss: the optimised row holds the lower price.
        TProjekt p(nullptr);
        const TTablicaWartosciOptymalizacji w = projekt(p);
        for (int c = 0; c < 7; ++c) EXPECT_GE(w[2][c], 0) << c;
        TProjekt wyl(nullptr);
        wyl.KonfiguracjaOptymalizacji()->UstawTryb(opWylaczona);
        EXPECT_EQ(projekt(wyl), TTablicaWartosciOptymalizacji{});
    }
}

TEST_F(Optymalizacja, NieforsowanyBiegTylkoGdyWolno) {
    TProjekt p(nullptr);
    Studnia(p, "W1", stR600, 3000, 1, {"R66"});
    TStudnia* s = Studnia(p, "W2", stR600, 2000, 1, {"R66"});
    // A changed well starts nothing in the model: the document runs it after its command.
    EXPECT_FALSE(p.OPrzeliczono());
    p.OPoliczOptymalizacje(false);
    EXPECT_FALSE(p.OPrzeliczono());  // paused until started
    p.OStart();
    p.OPoliczOptymalizacje(false);
    EXPECT_TRUE(p.OPrzeliczono());
    EXPECT_EQ(p.OListaRur[stR600]->Count(), 1);
    EXPECT_TRUE(s->OElementy()->Items(1)->Wirtualny());
    p.KonfiguracjaOptymalizacji()->UstawWyzwalanie(owReczne);
    s->SetHStudniM(s->HStudniM() + 0.1);
    p.OPoliczOptymalizacje(false);
    EXPECT_FALSE(p.OPrzeliczono());
}

}  // namespace

namespace {

// --- the search budget and the groups' own stock ---

TEST(OptymalizacjaSzukanie, BudzetKonczySzukanieNajlepszymZnalezionym) {
    // Forty distinct short pieces and a threshold no total reaches: without a budget the search
    // would walk every combination below the maximum.
    QList<TStudniaElem> l;
    for (int i = 0; i < 40; ++i) l.append({false, 100 + i * 7.3, nullptr, i});
    for (bool rosnaco : {true, false}) {
        const TPakowanieElem start{rosnaco ? 0 : static_cast<int>(l.count()) - 1, 0, {}};
        const TPakowanieElem w = TOptymalizacja::Szukaj(start, l, 6000, 1e9, rosnaco, 1000);
        double suma = 0;
        for (const TStudniaElem& e : w.ListaStudni) suma += e.HElem;
        EXPECT_DOUBLE_EQ(w.HElem, suma) << rosnaco;
        EXPECT_LE(w.HElem, 6000) << rosnaco;
        EXPECT_GT(w.HElem, 5000) << rosnaco;
        EXPECT_EQ(w.ListaStudni.first().NumTag, rosnaco ? 0 : 39);
    }
}

}  // namespace

TEST_F(Optymalizacja, BiegNaWybuchowymZestawieKonczySieINieKupujeWiecejNizFfd) {
    for (const auto a : {aoRosnacy, aoMalejacy}) {
        SCOPED_TRACE(a);
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(a);
        // Only a full 6 m is good enough, which these lengths hardly ever make.
        p.KonfiguracjaOptymalizacji()->UstawDokladnoscWsp(1.0);
        for (int i = 0; i < 120; ++i) Studnia(p, qPrintable(QStringLiteral("J%1").arg(i)), stJ400, 100 + i * 2.7, 1, {"R46"});
        TOptymalizacja(p, a).ZbierzElementy();
        const int ffd = TOptymalizacja::PaskiPierwszyPasujacyMalejaco(p.OSortStudRurList[stJ400], 6000);
        p.OPoliczOptymalizacje(true);
        ASSERT_TRUE(p.OPrzeliczono());
        EXPECT_LE(p.OListaRur[stJ400]->Count(), ffd);
        int odcinki = 0;
        for (int i = 0; i < p.StudList()->Count(); ++i)
            for (int j = 0; j < p.StudList()->Items(i)->OElementy()->Count(); ++j)
                odcinki += p.StudList()->Items(i)->OElementy()->Items(j)->Wirtualny() ? 1 : 0;
        EXPECT_EQ(odcinki, 120);
    }
}

TEST_F(Optymalizacja, DrabinkiMierzaDokladnoscSwoimMagazynem) {
    // Ladders 886, 1486, 2686 and 4186: 5058 reaches 0.95 of the 5230 stock ladder and ends the
    // search; measured against 6 m it would go on to 886 + 4186 = 5072. The extra clamp shows
    // which: the 2686 piece shares a long stock ladder with two short ones.
    TProjekt p(nullptr);
    Studnia(p, "N1", stR1000NG, 300, 1, {"RN3", "DN"});
    Studnia(p, "N2", stR1000NG, 1000, 1, {"RN3", "DN"});
    TStudnia* n3 = Studnia(p, "N3", stR1000NG, 2200, 1, {"RN3", "DN"});
    TStudnia* n4 = Studnia(p, "N4", stR1000NG, 3700, 1, {"RN6", "DN"});
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(Indeksy(p.OListaDrab), (QStringList{"DNx1", "ONx1", "DNx1"}));
    EXPECT_EQ(Indeksy(n3->ODodatki()), (QStringList{"DNx1", "ONx1"}));
    EXPECT_EQ(n3->ODodatki()->Items(0)->Hmax(), 2686);
    EXPECT_EQ(Indeksy(n4->ODodatki()), QStringList{QStringLiteral("DNx1")});
    EXPECT_EQ(n4->ODodatki()->Items(0)->Hmax(), 4186);
    // Both groups bought as few stock lengths as the bound allows: 7200 mm of pipe pieces in two
    // pipes, 9244 mm of ladder pieces in two ladders.
    EXPECT_EQ(TOptymalizacja::DajPaskiIGranice(p), (QList<TPaskiGrupy>{{stR1000NG, false, 2, 2, 2}, {stR1000NG, true, 2, 2, 2}}));
}

namespace {

// Four stock lengths of 6 m that three pieces fill exactly: the bound L2 is 4, first fit
// decreasing needs 5.
const std::vector<double> Trojki[] = {
    {1510, 1510, 1710, 1710, 1750, 2070, 2160, 2210, 2220, 2280, 2330, 2540},
    {1530, 1560, 1710, 1720, 1750, 1800, 2090, 2130, 2150, 2350, 2540, 2670},
    {1550, 1620, 1750, 1750, 1870, 1960, 1970, 2050, 2070, 2200, 2380, 2830},
};

}  // namespace

TEST_F(Optymalizacja, TrzeciAlgorytmSiegaDolnejGranicyNaTrojkach) {
    for (const std::vector<double>& kawalki : Trojki) {
        SCOPED_TRACE(kawalki.front());
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(aoDoGranicy);
        int n = 0;
        for (double h : kawalki) Studnia(p, qPrintable(QStringLiteral("J%1").arg(++n)), stJ400, h, 1, {"R46"});
        TOptymalizacja(p, aoDoGranicy).ZbierzElementy();
        ASSERT_EQ(TOptymalizacja::DolnaGranicaL2(p.OSortStudRurList[stJ400], 6000), 4);
        ASSERT_EQ(TOptymalizacja::PaskiPierwszyPasujacyMalejaco(p.OSortStudRurList[stJ400], 6000), 5);
        p.OPoliczOptymalizacje(true);
        EXPECT_EQ(Indeksy(p.OListaRur[stJ400]), (QStringList{"R46x1", "R46x1", "R46x1", "R46x1"}));
        EXPECT_EQ(TOptymalizacja::DajPaskiIGranice(p), (QList<TPaskiGrupy>{{stJ400, false, 4, 4, 4}}));
        // Every well has its own cut piece of its own length.
        for (int i = 0; i < p.StudList()->Count(); ++i) {
            const TStudnia* s = p.StudList()->Items(i);
            ASSERT_EQ(s->OElementy()->Count(), 2);
            EXPECT_EQ(s->OElementy()->Items(1)->Hmax(), kawalki[i]);
        }
    }
}

TEST_F(Optymalizacja, ZadenAlgorytmNieKupujeWiecejNizFfd) {
    // Three pieces of 3000: the searches stop as soon as a second piece of the same length would
    // reach 6 m and would buy a pipe per piece; two pipes hold them.
    for (const auto a : {aoRosnacy, aoMalejacy, aoDoGranicy}) {
        SCOPED_TRACE(a);
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(a);
        for (const char* n : {"W1", "W2", "W3"}) Studnia(p, n, stR600, 3000, 1, {"R66"});
        p.OPoliczOptymalizacje(true);
        EXPECT_EQ(Indeksy(p.OListaRur[stR600]), (QStringList{"R66x1", "R66x1"}));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.StudList()->Items(i)->OElementy()->Items(1)->Hmax(), 3000);
    }
}

TEST_F(Optymalizacja, PonownyBiegPakujeTylkoZmienioneGrupy) {
    TProjekt p(nullptr);
    p.OStart();
    for (int i = 0; i < 4; ++i) Studnia(p, qPrintable(QStringLiteral("J%1").arg(i)), stJ400, 1000 + 100 * i, 1, {"R46"});
    Studnia(p, "R1", stR600, 2000, 1, {"R66"});
    p.OPoliczOptymalizacje(true);
    ASSERT_EQ(p.OListaRur[stJ400]->Count(), 1);
    // The J400 group's pieces are those of the last run: its stock list and its wells' optimised
    // lists stay the very objects they were.
    const TElement* rura = p.OListaRur[stJ400]->Items(0);
    const TElement* odcinek = p.StudList()->Items(0)->OElementy()->Items(1);
    Studnia(p, "R2", stR600, 2500, 1, {"R66"});
    p.OPoliczOptymalizacje(true);
    ASSERT_EQ(p.OListaRur[stJ400]->Count(), 1);
    EXPECT_EQ(p.OListaRur[stJ400]->Items(0), rura);
    EXPECT_EQ(p.StudList()->Items(0)->OElementy()->Items(1), odcinek);
    EXPECT_EQ(Indeksy(p.OListaRur[stR600]), QStringList{QStringLiteral("R66x1")});
    EXPECT_EQ(p.StudList()->Items(5)->OElementy()->Items(1)->Hmax(), 2500);

    // A changed setting the packing depends on packs every group again.
    p.KonfiguracjaOptymalizacji()->UstawDokladnoscWsp(0.9);
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(p.OListaRur[stJ400]->Count(), 1);
    p.OPamiecRur[stJ400].Paski = {{0}, {1}, {2}, {3}};
    p.KonfiguracjaOptymalizacji()->UstawAlgorytm(aoMalejacy);
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(p.OListaRur[stJ400]->Count(), 1);
    // So does a changed piece.
    p.OPamiecRur[stJ400].Paski = {{0}, {1}, {2}, {3}};
    p.StudList()->Items(0)->SetHStudniM(p.StudList()->Items(0)->HStudniM() + 0.05);
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(p.OListaRur[stJ400]->Count(), 1);
}

namespace {
// Every group's stock list and every well's optimised list, element by element.
QStringList OpisWyniku(const TProjekt& P) {
    QStringList w;
    for (int g = 0; g < TProjekt::LiczbaTypowStudni; ++g) w << Indeksy(P.OListaRur[g]).join(QLatin1Char(','));
    for (int i = 0; i < P.StudList()->Count(); ++i) {
        const TElemList* l = P.StudList()->Items(i)->OElementy();
        for (int j = 0; j < l->Count(); ++j) w << QStringLiteral("%1:%2:%3").arg(l->Items(j)->Indeks()).arg(l->Items(j)->Hmax()).arg(l->Items(j)->NumTag());
    }
    return w;
}
}  // namespace

TEST_F(Optymalizacja, PakowanieOdNowaBudujeTylkoStudnieZInnymiOdcinkami) {
    TProjekt p(nullptr);
    p.OStart();
    for (int i = 0; i < 6; ++i) Studnia(p, qPrintable(QStringLiteral("J%1").arg(i)), stJ400, 1000 + 700 * i, 1 + i % 2, {"R46"});
    for (int i = 0; i < 4; ++i) Studnia(p, qPrintable(QStringLiteral("R%1").arg(i)), stR600, 1500 + 500 * i, 1, {"R66"});
    p.OPoliczOptymalizacje(true);
    const auto opis = [&p] { return OpisWyniku(p); };
    const QStringList przedtem = opis();
    const TElement* odcinek = p.StudList()->Items(0)->OElementy()->Items(1);

    // The same pieces packed anew come out the same: every well keeps its list.
    p.OZapomnijPakowania();
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(opis(), przedtem);
    EXPECT_EQ(p.StudList()->Items(0)->OElementy()->Items(1), odcinek);

    // Another algorithm packs otherwise: the pieces move as in a run from nothing.
    p.OZapomnijPakowania();
    p.KonfiguracjaOptymalizacji()->UstawAlgorytm(aoRosnacy);
    p.OPoliczOptymalizacje(true);
    const QStringList rosnaco = opis();
    p.OZapomnij();
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(opis(), rosnaco);

    // A well changed between the runs is built again, the others keep theirs.
    p.StudList()->Items(7)->SetHStudniM(p.StudList()->Items(7)->HStudniM() + 0.2);
    p.OZapomnijPakowania();
    p.OPoliczOptymalizacje(true);
    const QStringList poZmianie = opis();
    p.OZapomnij();
    p.OPoliczOptymalizacje(true);
    EXPECT_EQ(opis(), poZmianie);
}


TEST_F(Optymalizacja, InnyAlgorytmLubPrecyzjaBudujeTylkoStudnieZInnymiOdcinkami) {
    TProjekt p(nullptr);
    p.OStart();
    for (int i = 0; i < 6; ++i) Studnia(p, qPrintable(QStringLiteral("J%1").arg(i)), stJ400, 1000 + 700 * i, 1 + i % 2, {"R46"});
    for (int i = 0; i < 4; ++i) Studnia(p, qPrintable(QStringLiteral("R%1").arg(i)), stR600, 1500 + 500 * i, 1, {"R66"});
    p.OPoliczOptymalizacje(true);
    TKonfiguracjaOptymalizacji* k = p.KonfiguracjaOptymalizacji();
    const std::pair<const char*, std::function<void()>> zmiany[] = {
        {"descending", [k] { k->UstawAlgorytm(aoMalejacy); }},
        {"to the bound", [k] { k->UstawAlgorytm(aoDoGranicy); }},
        {"precision", [k] { k->UstawDokladnoscWsp(0.8); }},
        {"ascending", [k] { k->UstawAlgorytm(aoRosnacy); }},
    };
    for (const auto& [opis, zmien] : zmiany) {
        SCOPED_TRACE(opis);
        // An R600 well of one copy: its piece is cut from the one stock length wherever it is packed.
        const TElement* odcinek = p.StudList()->Items(6)->OElementy()->Items(1);
        zmien();
        p.OPoliczOptymalizacje(true);
        const QStringList wynik = OpisWyniku(p);
        EXPECT_EQ(p.StudList()->Items(6)->OElementy()->Items(1), odcinek);
        // What a run with nothing kept makes of the same settings.
        p.OZapomnij();
        p.OPoliczOptymalizacje(true);
        EXPECT_EQ(OpisWyniku(p), wynik);
    }
}
