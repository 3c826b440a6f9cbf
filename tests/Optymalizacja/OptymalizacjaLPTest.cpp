#include "OptymalizacjaTestowa.h"

#include "Encje/OptymalizacjaLP.h"
#include "NazwaTestu.h"

#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <string>

namespace {

// Pieces that fill AIle stock lengths of 6 m exactly, APoIle to a length: the optimum is AIle.
std::vector<double> PelnePaski(int AIle, int APoIle, quint32 AZiarno) {
    QRandomGenerator los(AZiarno);
    std::vector<double> w;
    for (int p = 0; p < AIle; ++p) {
        double zostalo = 6000;
        for (int k = APoIle; k > 1; --k) {
            // Around an even share, so that no piece is tiny and first fit decreasing stumbles.
            const double udzial = zostalo / k;
            const double h = std::round(udzial * (0.8 + 0.4 * los.generateDouble()) / 10) * 10;
            w.push_back(h);
            zostalo -= h;
        }
        w.push_back(zostalo);
    }
    return w;
}

std::vector<double> Razy(double AH, int ALiczba) { return std::vector<double>(ALiczba, AH); }

std::vector<double> Kawalki(const std::vector<std::pair<double, int>>& ADlugosci) {
    std::vector<double> w;
    for (const auto& [h, n] : ADlugosci) w.insert(w.end(), n, h);
    return w;
}

QList<TStudniaElem> Elementy(const std::vector<double>& AKawalki) {
    QList<TStudniaElem> w;
    for (double h : AKawalki) w.append(TStudniaElem{false, h, nullptr, 0});
    return w;
}

struct TGrupaZOptimum {
    const char* Opis;
    std::vector<double> Kawalki;
    int Optimum;
    // Distinct lengths, ascending, and the pieces of each.
    std::pair<std::vector<double>, std::vector<int>> Dlugosci() const {
        std::map<double, int> ile;
        for (double h : Kawalki) ++ile[h];
        std::pair<std::vector<double>, std::vector<int>> w;
        for (const auto& [d, n] : ile) {
            w.first.push_back(d);
            w.second.push_back(n);
        }
        return w;
    }
};

std::vector<TGrupaZOptimum> GrupyZOptimum() {
    return {
        {"trojki pelne 1", {1510, 1510, 1710, 1710, 1750, 2070, 2160, 2210, 2220, 2280, 2330, 2540}, 4},
        {"trojki pelne 2", {1530, 1560, 1710, 1720, 1750, 1800, 2090, 2130, 2150, 2350, 2540, 2670}, 4},
        {"trojki losowe 20 pasow", PelnePaski(20, 3, 7), 20},
        {"czworki losowe 12 pasow", PelnePaski(12, 4, 11), 12},
        // L2 sees 21000 mm in 4 lengths; two pieces a length is all that fits: the LP bound is 5.
        {"po dwa na pasek", Razy(2100, 10), 5},
        // 2 x 2500 + 1000 fills a length: the 1000s are the scarce ones.
        {"reszta z dwoch dlugich", [] {
             std::vector<double> w = Razy(2500, 8);
             const std::vector<double> k = Razy(1000, 4);
             w.insert(w.end(), k.begin(), k.end());
             return w;
         }(), 4},
        // A J400 group of the generated 200-well project: first fit decreasing and the searches buy
        // 54, L2 proves 53 and some packing reaches it.
        {"generowane 117 kawalkow",
         Kawalki({{475, 2}, {500, 3}, {715, 2}, {735, 1}, {805, 3}, {825, 2}, {850, 3}, {1065, 2}, {1085, 1}, {1155, 3},
                  {1175, 2}, {1290, 1}, {1415, 2}, {1435, 1}, {1525, 2}, {1550, 3}, {1640, 1}, {1765, 2}, {1785, 1}, {1900, 3},
                  {1990, 1}, {2135, 1}, {2205, 3}, {2250, 3}, {2340, 1}, {2465, 2}, {2555, 3}, {2575, 2}, {2600, 3}, {2690, 1},
                  {2815, 2}, {2905, 3}, {2925, 2}, {2950, 3}, {3165, 2}, {3185, 1}, {3255, 3}, {3275, 2}, {3390, 1}, {3515, 2},
                  {3535, 1}, {3605, 3}, {3625, 2}, {3740, 1}, {3865, 2}, {3885, 1}, {3975, 2}, {4000, 3}, {4090, 1}, {4235, 1},
                  {4305, 3}, {4350, 3}, {4440, 1}, {4655, 3}, {4700, 3}, {4790, 1}, {4915, 2}, {5005, 3}}),
         53},
    };
}

class OptymalizacjaLP : public OptymalizacjaNaKatalogu, public ::testing::WithParamInterface<TGrupaZOptimum> {};

}  // namespace

// Every algorithm reaches the optimum of groups whose optimum is known, and says so.
TEST_P(OptymalizacjaLP, KazdyAlgorytmSiegaOptimumIMowiOTym) {
    const TGrupaZOptimum& g = GetParam();
    for (const auto a : {aoRosnacy, aoMalejacy, aoDoGranicy}) {
        SCOPED_TRACE(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(a).toStdString());
        TProjekt p(nullptr);
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(a);
        int n = 0;
        for (double h : g.Kawalki) Studnia(p, qPrintable(QStringLiteral("J%1").arg(++n)), stJ400, h, 1, {"R46"});
        p.OPoliczOptymalizacje(true);
        const QList<TPaskiGrupy> paski = TOptymalizacja::DajPaskiIGranice(p);
        ASSERT_EQ(paski.size(), 1);
        EXPECT_EQ(paski[0].Paski, g.Optimum);
        EXPECT_EQ(paski[0].GranicaLP, g.Optimum);
        EXPECT_EQ(paski[0].Ocena(), QStringLiteral("optimum"));
        // Each well still has its own piece.
        for (int i = 0; i < p.StudList()->Count(); ++i) {
            const TStudnia* s = p.StudList()->Items(i);
            ASSERT_EQ(s->OElementy()->Count(), 2);
            EXPECT_EQ(s->OElementy()->Items(1)->Hmax(), g.Kawalki[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(p.OListaRur[stJ400]->Count(), g.Optimum);
    }
}

INSTANTIATE_TEST_SUITE_P(ZnaneOptima, OptymalizacjaLP, ::testing::ValuesIn(GrupyZOptimum()),
                         [](const auto& AInfo) { return NazwaTestu(AInfo.param.Opis); });

// The LP sees what L2 cannot: pieces just over a third of the length go two to a length.
TEST(CiecieLP, GranicaLPPonadL2) {
    TCiecieLP lp({2100}, {10}, 6000);
    EXPECT_EQ(lp.Granica(), 5);
    EXPECT_TRUE(lp.Zbiezne());
    EXPECT_NEAR(lp.WartoscLP(), 5.0, 1e-6);
    EXPECT_EQ(TOptymalizacja::DolnaGranicaL2(QList<TStudniaElem>(10, TStudniaElem{false, 2100, nullptr, 0}), 6000), 4);
}

// Fekete and Schepers' bound never passes the LP bound, also where pieces are whole fractions of
// the length, and proves what L2 leaves one below.
TEST(CiecieLP, GranicaDFFNigdyPonadLP) {
    struct TGrupa {
        std::string Opis;
        std::vector<double> Kawalki;
        double C;
    };
    std::vector<TGrupa> grupy;
    for (const TGrupaZOptimum& g : GrupyZOptimum()) grupy.push_back({g.Opis, g.Kawalki, 6000});
    // Ladders of the generated 200-well project on 5.23 m: L2 15, the LP 16.
    const std::vector<double> drabiny = Kawalki({{886, 2}, {1186, 5}, {1486, 2}, {1786, 3}, {2086, 4}, {2386, 3}, {2686, 4}, {2986, 5}, {3286, 6}});
    grupy.push_back({"drabiny", drabiny, 5230});
    QRandomGenerator los(3);
    for (int i = 0; i < 40; ++i) {
        std::vector<double> k;
        const int n = 4 + static_cast<int>(los.bounded(40));
        for (int j = 0; j < n; ++j)
            // Half the groups of whole fractions of 6 m, where the functions meet their edge cases.
            k.push_back(i % 2 ? 6000.0 / (2 + los.bounded(6)) * (1 + los.bounded(2)) : 300 + 10 * los.bounded(560));
        grupy.push_back({"losowa " + std::to_string(i), k, 6000});
    }
    for (const TGrupa& g : grupy) {
        SCOPED_TRACE(g.Opis);
        const QList<TStudniaElem> l = Elementy(g.Kawalki);
        const auto [h, liczba] = TGrupaZOptimum{g.Opis.c_str(), g.Kawalki, 0}.Dlugosci();
        const int dff = TOptymalizacja::DolnaGranicaDFF(l, g.C);
        EXPECT_LE(dff, TCiecieLP(h, liczba, g.C).Granica());
        if (g.Opis == "drabiny" || g.Opis == "po dwa na pasek") {
            EXPECT_EQ(dff, TOptymalizacja::DolnaGranicaL2(l, g.C) + 1);
        }
    }
}

// On generated projects every group buys at least its bound and never more than first fit
// decreasing, whatever the algorithm.
TEST_F(OptymalizacjaNaKatalogu, WynikMiedzyGranicaAFfdNaWygenerowanychProjektach) {
    for (const auto a : {aoRosnacy, aoMalejacy, aoDoGranicy})
        for (quint32 ziarno : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << a << " " << ziarno);
            TProjekt p(nullptr);
            p.KonfiguracjaOptymalizacji()->UstawAlgorytm(a);
            QRandomGenerator los(ziarno);
            for (int i = 0; i < 150; ++i) {
                // J600 pieces join the R600 group.
                const TTypStudni t = i % 3 == 0 ? stR600 : i % 3 == 1 ? stJ400 : stJ600;
                const char* rura = t == stJ400 ? "R46" : "R66";
                Studnia(p, qPrintable(QStringLiteral("S%1").arg(i)), t, 300 + 10 * los.bounded(400), 1 + los.bounded(2), {rura});
            }
            TOptymalizacja(p, a).ZbierzElementy();
            std::map<TTypStudni, int> ffd;
            for (TTypStudni g : {stR600, stJ400}) ffd[g] = TOptymalizacja::PaskiPierwszyPasujacyMalejaco(p.OSortStudRurList[g], 6000);
            p.OPoliczOptymalizacje(true);
            const QList<TPaskiGrupy> grupy = TOptymalizacja::DajPaskiIGranice(p);
            ASSERT_EQ(grupy.size(), 2);
            for (const TPaskiGrupy& g : grupy) {
                EXPECT_GE(g.GranicaLP, g.DolnaGranica);
                EXPECT_GE(g.Paski, g.GranicaLP);
                EXPECT_LE(g.Paski, ffd[g.Grupa]);
                EXPECT_EQ(g.Ocena(), g.Optimum() ? QStringLiteral("optimum") : QStringLiteral("%1 ponad dolną granicę").arg(g.Paski - g.GranicaLP));
            }
        }
}

// Any duals bound the pieces once scaled by the best pattern's value: the LP's own duals give its
// bound, those of the group before an edit or plain guesses never more than the optimum.
TEST(CiecieLP, GranicaZDualiNigdyPonadOptimum) {
    for (const TGrupaZOptimum& g : GrupyZOptimum()) {
        SCOPED_TRACE(g.Opis);
        const auto [h, liczba] = g.Dlugosci();
        TCiecieLP lp(h, liczba, 6000);
        const int granica = lp.Granica();
        ASSERT_TRUE(lp.Zbiezne());
        EXPECT_EQ(lp.GranicaZDuali(lp.Duale()), granica);
        // Asked only whether a target is reached: reached exactly when the full bound reaches it,
        // and never above the full bound.
        for (int cel = granica - 1; cel <= granica + 1; ++cel) {
            const int doCelu = lp.GranicaZDuali(lp.Duale(), cel);
            EXPECT_EQ(doCelu >= cel, granica >= cel) << cel;
            EXPECT_LE(doCelu, granica) << cel;
        }

        // One piece fewer of the longest length: the old duals still bound the new group.
        std::vector<int> mniej = liczba;
        --mniej.back();
        TCiecieLP poEdycji(h, mniej, 6000);
        EXPECT_LE(poEdycji.GranicaZDuali(lp.Duale()), poEdycji.Granica());

        QRandomGenerator los(5);
        for (int proba = 0; proba < 20; ++proba) {
            std::vector<double> y(h.size());
            for (double& v : y) v = los.generateDouble() - 0.2;
            EXPECT_LE(lp.GranicaZDuali(y), g.Optimum);
        }
    }
}

// The LP's whole stock lengths, from which the exact step completes the rest: each fits, and with
// the pieces they leave they hold every piece once.
TEST(CiecieLP, CzescCalkowitaIResztaToWszystkieKawalki) {
    for (const TGrupaZOptimum& g : GrupyZOptimum()) {
        SCOPED_TRACE(g.Opis);
        const auto [h, liczba] = g.Dlugosci();
        TCiecieLP lp(h, liczba, 6000);
        lp.Granica();
        const auto [cale, reszta] = lp.CzescCalkowita();
        std::vector<int> razem = reszta;
        for (const std::vector<int>& pasek : cale) {
            double suma = 0;
            for (int i : pasek) {
                suma += h[static_cast<size_t>(i)];
                ++razem[static_cast<size_t>(i)];
            }
            EXPECT_LE(suma, 6000);
        }
        EXPECT_TRUE(std::all_of(reszta.begin(), reszta.end(), [](int r) { return r >= 0; }));
        EXPECT_EQ(razem, liczba);
    }
}

// A re-run after one changed piece buys no more than a run from scratch on the same pieces, and
// the piece changed back brings back the very packing it had.
TEST_F(OptymalizacjaNaKatalogu, EdycjaIJejCofniecieTrzymajaWynikBiegu) {
    const std::vector<double> kawalki = PelnePaski(20, 3, 7);
    const auto projekt = [&](TProjekt& p, double AZmiana) {
        p.KonfiguracjaOptymalizacji()->UstawAlgorytm(aoRosnacy);
        int n = 0;
        for (double h : kawalki) {
            ++n;
            Studnia(p, qPrintable(QStringLiteral("J%1").arg(n)), stJ400, h + (n == 1 ? AZmiana : 0), 1, {"R46"});
        }
    };
    TProjekt p(nullptr);
    projekt(p, 0);
    p.OPoliczOptymalizacje(true);
    const std::vector<std::vector<int>> przed = p.OPamiecRur[stJ400].Paski;
    ASSERT_EQ(TOptymalizacja::DajPaskiIGranice(p)[0].Paski, 20);

    for (double zmiana : {-50.0, 40.0}) {
        SCOPED_TRACE(zmiana);
        TStudnia* s = p.StudList()->Items(0);
        const double h = s->HStudniM();
        s->SetHStudniM(h + zmiana / 1000);
        p.OPoliczOptymalizacje(true);
        TProjekt swiezy(nullptr);
        projekt(swiezy, zmiana);
        swiezy.OPoliczOptymalizacje(true);
        const TPaskiGrupy poEdycji = TOptymalizacja::DajPaskiIGranice(p)[0];
        EXPECT_LE(poEdycji.Paski, TOptymalizacja::DajPaskiIGranice(swiezy)[0].Paski);
        EXPECT_GE(poEdycji.Paski, poEdycji.GranicaLP);

        s->SetHStudniM(h);
        p.OPoliczOptymalizacje(true);
        EXPECT_EQ(p.OPamiecRur[stJ400].Paski, przed);
        EXPECT_EQ(p.OListaRur[stJ400]->Count(), 20);
    }
}
