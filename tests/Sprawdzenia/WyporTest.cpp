// Buoyancy, frost cover and depth: the figures against hand calculation, the boundaries, and the
// messages naming their rules.
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TWyporStudni.h"

#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"

#include <cmath>
#include <functional>

namespace {

// A part of the envelope: kind, height (mm), outer diameter (mm), mass (kg).
struct TCzesc {
    TTypElementu Typ;
    TRelTyp Rel;
    double H, D, Kg;
    const char* Wiersz = "";
};

struct TPrzypadekWyporu {
    const char* Nazwa;
    std::vector<TCzesc> Czesci;  // top to bottom
    double HStudni;              // m
    std::optional<double> Woda;  // above the bottom, m
    bool Eurokod;
    // Expected: none when no figures at all.
    std::optional<double> W, G, Balast, BetonSuchy;
};

void PrintTo(const TPrzypadekWyporu& P, std::ostream* os) { *os << P.Nazwa; }

double Kg(double AKN) { return AKN * 1000 / 9.81; }

class Wypor : public ::testing::TestWithParam<TPrzypadekWyporu> {};

TEST_P(Wypor, AgreesWithHandCalculation) {
    const TPrzypadekWyporu& p = GetParam();
    TStudnia s(nullptr);
    s.SetRzDnaM(100);
    s.SetRzTerenuM(100 + p.HStudni);
    if (p.Woda) s.UstawRzWodyM(100 + *p.Woda);
    for (const TCzesc& c : p.Czesci) {
        auto* e = new TElement(nullptr);
        e->UstawTypElementu(c.Typ);
        e->UstawRelTyp(c.Rel);
        e->UstawHmin(c.H);
        e->UstawHmax(c.H);
        e->UstawSrednicaZewn(c.D);
        e->UstawMasa(c.Kg);
        e->UstawNaglowekWiersza(QString::fromLatin1(c.Wiersz));
        (c.Typ == elDodatek ? s.Dodatki() : s.Elementy())->Add(e);
    }
    TRegulyWyporu r;
    r.Eurokod = p.Eurokod;
    const std::optional<TWyporStudni> w = TWyporStudni::Oblicz(s, r);
    ASSERT_EQ(w.has_value(), p.W.has_value());
    if (!w) return;
    EXPECT_NEAR(w->WyporKN, *p.W, 0.005);
    EXPECT_NEAR(w->CiezarKN, *p.G, 0.005);
    EXPECT_NEAR(w->BalastKN, *p.Balast, 0.005);
    EXPECT_NEAR(w->BetonSuchyKN, *p.BetonSuchy, 0.005);
    EXPECT_EQ(w->Spelniony(), *p.Balast == 0);
    EXPECT_EQ(w->Metoda, p.Eurokod ? QStringLiteral("EN 1997-1, UPL") : QStringLiteral("G ≥ 1,1·W"));
}

// W = γw·π/4·D²·h; EN 1997-1 UPL: ΔG = 1,0·W / 0,9 − G; the simple method ΔG = 1,1·W − G;
// ballast as dry concrete ΔG·24/14.
const TPrzypadekWyporu PrzypadkiWyporu[] = {
    {"Diameter124And15mOfWater", {{elKineta, rtKineta, 3000, 1240, 0}}, 3.0, 1.5, true, 18.11, 0, 20.13, 34.50},
    {"DN1000Chamber2mOfWaterFloats",
     {{elZwienczenie, rtStozek, 600, 1200, 0}, {elTrzon, rtRura, 2000, 1200, 0}, {elKineta, rtKineta, 400, 1200, Kg(2.0)}},
     3.0, 2.0, true, 22.62, 2.0, 23.13, 39.66},
    {"AtTheBoundaryItHolds", {{elKineta, rtKineta, 3000, 1200, Kg(22.62 / 0.9)}}, 3.0, 2.0, true, 22.62, 25.13, 0, 0},
    {"SimpleMethod", {{elKineta, rtKineta, 3000, 1200, Kg(2.0)}}, 3.0, 2.0, false, 22.62, 2.0, 22.88, 39.23},
    {"WaterAboveGroundCountsToTheGroundOnly", {{elKineta, rtKineta, 2000, 1000, 0}}, 2.0, 3.5, true, 15.71, 0, 17.45, 29.92},
    {"ConcreteCoverHoldsItDown",
     {{elZwienczenie, rtPokrywaZelBet, 200, 1200, 1500}, {elTrzon, rtRura, 2000, 1200, 0}, {elKineta, rtKineta, 800, 1200, 100}},
     3.0, 1.0, true, 11.31, 15.70, 0, 0},
    {"BallastRingWeighsWhatItWeighsUnderWater", {{elKineta, rtKineta, 3000, 1200, 0}, {elDodatek, rtInSitu, 0, 0, 1200, "BALAST"}},
     3.0, 2.0, true, 22.62, 6.87, 18.27, 31.31},
    {"NoWaterNoFigures", {{elKineta, rtKineta, 3000, 1200, 0}}, 3.0, std::nullopt, true},
    {"WaterAtTheBottomNoFigures", {{elKineta, rtKineta, 3000, 1200, 0}}, 3.0, 0.0, true},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, Wypor, ::testing::ValuesIn(PrzypadkiWyporu),
                         [](const ::testing::TestParamInfo<TPrzypadekWyporu>& i) { return NazwaTestu(i.param.Nazwa); });

// Frost cover and depth on generated wells of the shipped catalogue (R1000NG, base DN200).
struct TPrzypadekGruntu {
    const char* Nazwa;
    double H;      // m
    int Strefa;    // 0 none
    std::optional<double> Woda;  // above the bottom
    std::vector<const char*> Klucze;  // of these checks, the ones expected
};

void PrintTo(const TPrzypadekGruntu& P, std::ostream* os) { *os << P.Nazwa; }

class Grunt : public DokumentNaKatalogu, public ::testing::WithParamInterface<TPrzypadekGruntu> {};

TEST_P(Grunt, FlagsFrostDepthAndUpliftNamingTheRule) {
    const TPrzypadekGruntu& p = GetParam();
    TDokumentProjektu d;
    d.DodajStudniePredef(Parametry("S1", stR1000NG, p.H));
    d.Projekt()->UstawStrefePrzemarzania(p.Strefa);
    if (p.Woda) d.Projekt()->UstawRzWodyGruntowejM(100 + *p.Woda);
    TStudnia* s = d.Studnia(0);
    WykonajSprawdzenia(s, false);
    QStringList klucze;
    QString teksty;
    for (const TKomunikat& k : *s->Komunikaty())
        if (k.Klucz == QLatin1String("OST_PRZEMARZANIE") || k.Klucz == QLatin1String("OST_GLEBOKOSC_EN13598") || k.Klucz == QLatin1String("OST_WYPOR")) {
            klucze << k.Klucz;
            teksty += k.Tekst;
        }
    QStringList oczekiwane;
    for (const char* k : p.Klucze) oczekiwane << QString::fromLatin1(k);
    EXPECT_EQ(klucze, oczekiwane) << teksty.toStdString();
    if (klucze.contains(QStringLiteral("OST_PRZEMARZANIE"))) EXPECT_TRUE(teksty.contains(QStringLiteral("(PN-81/B-03020)")));
    if (klucze.contains(QStringLiteral("OST_GLEBOKOSC_EN13598"))) EXPECT_TRUE(teksty.contains(QStringLiteral("(EN 13598-2)")));
    if (klucze.contains(QStringLiteral("OST_WYPOR"))) {
        EXPECT_TRUE(teksty.contains(QStringLiteral("(EN 1997-1, UPL)")));
        EXPECT_TRUE(teksty.contains(QStringLiteral("Pierścień balastowy DN1000"))) << teksty.toStdString();
    }
    // These warnings leave the cutting of the shaft alone.
    bool bezOptymalizacji = false;
    for (const TKomunikat& k : *s->Komunikaty()) bezOptymalizacji = bezOptymalizacji || k.TypKomunikatu == tkBezOptymalizacji;
    EXPECT_FALSE(bezOptymalizacji);
}

// Zone IV: 1.4 m over the crown of the DN200 outlet; the product standard ends at 6.00 m.
const TPrzypadekGruntu PrzypadkiGruntu[] = {
    {"FrostCoverShort", 1.59, 4, std::nullopt, {"OST_PRZEMARZANIE"}},
    {"FrostCoverEnough", 1.60, 4, std::nullopt, {}},
    {"NoZoneNoFrostCheck", 1.59, 0, std::nullopt, {}},
    {"Depth600IsInTheStandard", 6.0, 0, std::nullopt, {}},
    {"Depth601IsBeyondIt", 6.01, 0, std::nullopt, {"OST_GLEBOKOSC_EN13598"}},
    {"HighWaterFloatsTheChamber", 3.0, 0, 2.5, {"OST_WYPOR"}},
    {"WaterBelowTheBottomNoUplift", 3.0, 0, -0.5, {}},
};

class GruntCofniecie : public DokumentNaKatalogu {};

// The wells do not change with the project's water table or frost zone, their checks do: undo
// and redo of either leave every well's warnings as a fresh check finds them.
TEST_F(GruntCofniecie, UndoAndRedoOfGroundFieldsCheckTheWellsAgain) {
    const struct {
        const char* Opis;
        double H;
        const char* Klucz;
        std::function<void(TDokumentProjektu&)> Zmien;
    } przypadki[] = {
        {"woda", 3.0, "OST_WYPOR", [](TDokumentProjektu& D) { D.UstawRzWodyGruntowej(102.5); }},
        {"strefa", 1.59, "OST_PRZEMARZANIE", [](TDokumentProjektu& D) { D.UstawStrefePrzemarzania(4); }},
    };
    const auto ma = [](const TStudnia* S, const char* AKlucz) {
        for (const TKomunikat& k : *S->Komunikaty())
            if (k.Klucz == QLatin1String(AKlucz)) return true;
        return false;
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Opis);
        TDokumentProjektu d;
        d.DodajStudniePredef(Parametry("S1", stR1000NG, p.H));
        d.DodajStudniePredef(Parametry("S2", stR1000NG, p.H));
        p.Zmien(d);
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(ma(d.Studnia(i), p.Klucz));
        ASSERT_TRUE(d.Cofnij());
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(ma(d.Studnia(i), p.Klucz));
        ASSERT_TRUE(d.Ponow());
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(ma(d.Studnia(i), p.Klucz));
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, Grunt, ::testing::ValuesIn(PrzypadkiGruntu),
                         [](const ::testing::TestParamInfo<TPrzypadekGruntu>& i) { return NazwaTestu(i.param.Nazwa); });

}  // namespace
