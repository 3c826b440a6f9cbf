// The predefined well generator on a small catalogue of its own: pipe, ladder, coupler and seal
// families, the short-well variants and the definitions that cannot make a height.
#include "BazaGeneratora.h"
#include "Dane/TDane.h"
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/GeneracjaPredef.h"
#include "Encje/TStudnia/Sprawdzenia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Families by predefined group: 1 pipes 1/2/3 m, 2 pipes 1/2 m, 3 ladders, 4 R1000NG pipes,
// 5 R600 pipes, 6 R1000 rings that cannot reach, 7 a pipe of no height, 8 R425 pipes (whose
// custom-order base channel is taller than the short wells), 9 R1000 rings shorter than the
// extension and cone of the short well (class B125).
const char* const TrescGeneratora = R"SQL(
INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, IdRelTyp, IdTypZwienczenia, IdTypFormularza, Formularz,
                      HMin, HMax, PredefGrupa, Cena, Lp) VALUES
    ('K600', 'Kineta', 'K', 'Kineta', NULL, NULL, 0, 500, 500, NULL, 100, 1),
    ('K2', 'Kineta niska', 'K', 'Kineta', NULL, NULL, 0, 100, 100, NULL, 100, 2),
    ('W100', 'Właz', 'Z', 'WlazZel', 'WLAZ', NULL, 0, 100, 100, NULL, 50, 3),
    ('P1', 'Rura 1 m', 'T', 'Rura', NULL, NULL, 0, 250, 1000, 1, 10, 11),
    ('P2', 'Rura 2 m', 'T', 'Rura', NULL, NULL, 0, 250, 2000, 1, 20, 12),
    ('P3', 'Rura 3 m', 'T', 'Rura', NULL, NULL, 0, 250, 3000, 1, 30, 13),
    ('Q1', 'Rura 1 m bez 3 m', 'T', 'Rura', NULL, NULL, 0, 250, 1000, 2, 10, 14),
    ('Q2', 'Rura 2 m bez 3 m', 'T', 'Rura', NULL, NULL, 0, 250, 2000, 2, 20, 15),
    ('ZL', 'Złączka', 'T', 'Zlaczka', NULL, NULL, 0, 0, 0, NULL, 5, 16),
    ('ZU', 'Złączka z uszczelką', 'T', 'ZlaczkaUszcz', NULL, NULL, 0, 0, 0, NULL, 6, 17),
    ('US', 'Uszczelka', 'T', 'Uszczelka', NULL, NULL, 0, 0, 0, NULL, 1, 18),
    ('D1', 'Drabinka 1486', 'D', 'Drabinka', NULL, NULL, 0, 586, 1486, 3, 40, 21),
    ('D2', 'Drabinka 2386', 'D', 'Drabinka', NULL, NULL, 0, 586, 2386, 3, 50, 22),
    ('D3', 'Drabinka 3286', 'D', 'Drabinka', NULL, NULL, 0, 586, 3286, 3, 60, 23),
    ('KNG', 'Kineta NG', 'KSW', 'Kineta', NULL, NULL, 0, 700, 700, NULL, 100, 31),
    ('XNG', 'Nadstawka NG', 'T', 'InnyPrZwie', NULL, NULL, 0, 150, 1200, NULL, 100, 32),
    ('SNG', 'Stożek NG', 'Z', 'Stozek', 'STOZ', NULL, 0, 600, 600, NULL, 100, 33),
    ('WNG', 'Właz NG', 'Z', 'WlazZel', 'WLAZ', NULL, 0, 110, 110, NULL, 100, 34),
    ('PNG', 'Pokrywa NG', 'Z', 'Pokrywa', 'POKR', NULL, 0, 150, 150, NULL, 100, 35),
    ('ANG', 'Adapter NG', 'Z', 'Adapter', 'ADAPT', NULL, 0, 100, 100, NULL, 100, 36),
    ('RNG', 'Rura NG', 'T', 'Rura', NULL, NULL, 0, 300, 1000, 4, 100, 37),
    ('K6', 'Kineta R600', 'K', 'Kineta', NULL, NULL, 0, 400, 400, NULL, 100, 41),
    ('F6', 'Kineta R600 z rurą', 'K', 'Kineta', NULL, 'Rury', 1, 0, 0, NULL, 900, 42),
    ('B6', 'Kineta bazowa R600', 'K', 'Kineta', NULL, NULL, 0, 300, 300, NULL, 0, 43),
    ('W6', 'Właz R600', 'Z', 'WlazZel', 'WLAZ', NULL, 0, 200, 200, NULL, 100, 44),
    ('P6', 'Rura R600', 'T', 'Rura', NULL, NULL, 0, 250, 1000, 5, 100, 45),
    ('K10', 'Kineta R1000', 'K', 'Kineta', NULL, NULL, 0, 850, 850, NULL, 100, 51),
    ('X10', 'Nadstawka R1000', 'T', 'InnyPrZwie', NULL, NULL, 0, 2000, 2500, NULL, 100, 52),
    ('S10', 'Stożek R1000', 'Z', 'Stozek', 'INNY', NULL, 0, 600, 600, NULL, 100, 53),
    ('R10', 'Pierścień R1000', 'T', 'Pierscien', NULL, NULL, 0, 750, 750, 6, 100, 54),
    ('X11', 'Nadstawka R1000 niska', 'T', 'InnyPrZwie', NULL, NULL, 0, 100, 1250, NULL, 100, 55),
    ('R25', 'Pierścień R1000 250', 'T', 'Pierscien', NULL, NULL, 0, 250, 250, 9, 100, 56),
    ('R50', 'Pierścień R1000 500', 'T', 'Pierscien', NULL, NULL, 0, 500, 500, 9, 100, 57),
    ('K315', 'Kineta J315', 'K', 'Kineta', NULL, NULL, 0, 300, 300, NULL, 100, 61),
    ('R0', 'Rura J315 bez wysokości', 'T', 'Rura', NULL, NULL, 0, 0, 0, 7, 100, 62),
    ('K425', 'Kineta J425', 'K', 'Kineta', NULL, NULL, 0, 300, 300, NULL, 100, 71),
    ('RX', 'Rura J425 bez rodziny', 'T', 'Rura', NULL, NULL, 0, 250, 1000, NULL, 100, 72),
    ('K4', 'Kineta R425', 'K', 'Kineta', NULL, NULL, 0, 300, 300, NULL, 100, 81),
    ('F4', 'Kineta R425 z rurą', 'K', 'Kineta', NULL, 'Rury', 1, 0, 0, NULL, 900, 82),
    ('B4', 'Kineta bazowa R425 wysoka', 'K', 'Kineta', NULL, NULL, 0, 500, 500, NULL, 0, 83),
    ('W4', 'Właz R425', 'Z', 'WlazZel', 'WLAZ', NULL, 0, 100, 100, NULL, 100, 84),
    ('P4', 'Rura R425', 'T', 'Rura', NULL, NULL, 0, 250, 1000, 8, 100, 85);

INSERT INTO KinetyBazowe (IdIndeksFormularza, IdIndeks, Lp) VALUES ('F6', 'B6', 1), ('F4', 'B4', 1);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni) VALUES
    ('P1', 'J600'), ('P2', 'J600'), ('P3', 'J600'), ('Q1', 'J600'), ('Q2', 'J600'),
    ('D1', 'J600'), ('D2', 'J600'), ('D3', 'J600'),
    ('P1', 'J400'), ('P2', 'J400'), ('P3', 'J400'),
    ('P1', 'J425'), ('P2', 'J425'), ('P3', 'J425'), ('D1', 'J425'), ('D2', 'J425'), ('D3', 'J425'), ('RX', 'J425'),
    ('KNG', 'R1000NG'), ('RNG', 'R1000NG'), ('WNG', 'R1000NG'), ('PNG', 'R1000NG'), ('ANG', 'R1000NG'),
    ('K6', 'R600'), ('F6', 'R600'), ('P6', 'R600'),
    ('R10', 'R1000'), ('R25', 'R1000'), ('R50', 'R1000'), ('R0', 'J315'), ('K4', 'R425'), ('F4', 'R425'), ('P4', 'R425');

INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc) VALUES
    ('J600', 'Kineta', 'Rura', 0), ('J600', 'Rura', 'Rura', 0), ('J600', 'Rura', 'WlazZel', 0),
    ('J400', 'Kineta', 'Rura', 0), ('J400', 'Rura', 'WlazZel', 0),
    ('R1000NG', 'Kineta', 'InnyPrZwie', 0), ('R1000NG', 'InnyPrZwie', 'Pokrywa', 0),
    ('R1000NG', 'InnyPrZwie', 'Stozek', 0), ('R1000NG', 'Stozek', 'WlazZel', 0),
    ('R1000NG', 'InnyPrZwie', 'Adapter', 0), ('R1000NG', 'Adapter', 'WlazZel', 0),
    ('R1000NG', 'Kineta', 'Rura', 1), ('R1000NG', 'Rura', 'InnyPrZwie', 1),
    ('R600', 'Kineta', 'Rura', 0), ('R600', 'Rura', 'WlazZel', 0), ('R600', 'Kineta', 'WlazZel', 0);

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia) VALUES
    ('K600', 'J600', 'A15'), ('W100', 'J600', 'A15'), ('P1', 'J600', 'A15'), ('ZL', 'J600', 'A15'),
    ('US', 'J600', 'A15'), ('D1', 'J600', 'A15'),
    ('K600', 'J600', 'B125'), ('W100', 'J600', 'B125'), ('Q1', 'J600', 'B125'), ('US', 'J600', 'B125'),
    ('K600', 'J600', 'D400'), ('W100', 'J600', 'D400'), ('P1', 'J600', 'D400'), ('ZU', 'J600', 'D400'),
    ('ZL', 'J600', 'D400'), ('US', 'J600', 'D400'),
    ('K600', 'J400', 'A15'), ('W100', 'J400', 'A15'), ('P1', 'J400', 'A15'), ('US', 'J400', 'A15'),
    ('K2', 'J425', 'B125'), ('P1', 'J425', 'B125'), ('D1', 'J425', 'B125'),
    ('KNG', 'R1000NG', 'A15'), ('XNG', 'R1000NG', 'A15'), ('SNG', 'R1000NG', 'A15'), ('WNG', 'R1000NG', 'A15'),
    ('RNG', 'R1000NG', 'A15'), ('US', 'R1000NG', 'A15'), ('ZL', 'R1000NG', 'A15'),
    ('K6', 'R600', 'A15'), ('W6', 'R600', 'A15'), ('P6', 'R600', 'A15'), ('ZU', 'R600', 'A15'), ('US', 'R600', 'A15'),
    ('XNG', 'R1000NG', 'D400'), ('SNG', 'R1000NG', 'D400'), ('WNG', 'R1000NG', 'D400'), ('RNG', 'R1000NG', 'D400'),
    ('K10', 'R1000', 'A15'), ('X10', 'R1000', 'A15'), ('S10', 'R1000', 'A15'), ('R10', 'R1000', 'A15'), ('US', 'R1000', 'A15'),
    ('K10', 'R1000', 'B125'), ('X11', 'R1000', 'B125'), ('S10', 'R1000', 'B125'), ('R25', 'R1000', 'B125'), ('US', 'R1000', 'B125'),
    ('K315', 'J315', 'A15'), ('R0', 'J315', 'A15'),
    ('K425', 'J425', 'A15'), ('RX', 'J425', 'A15'),
    ('K4', 'R425', 'A15'), ('W4', 'R425', 'A15'), ('P4', 'R425', 'A15');
)SQL";

class GeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Baza = std::make_unique<TBazaGeneratora>(QString::fromUtf8(TrescGeneratora));
        Dane_ = std::make_unique<TDane>(Baza->Sciezka());
        Dane_->WczytajTabliceRelacji();
        UstawDane(Dane_.get());
    }
    static void TearDownTestSuite() {
        UstawDane(nullptr);
        Dane_.reset();
        Baza.reset();
        TRelacje::Wyczysc();
    }

    // A well of the type, class and height (mm), generated through the well's own operation.
    static TOwned<TStudnia> Generuj(TTypStudni ATyp, TKlasaZwienczenia AKlasa, int AH, double ARzDnaM = 100) {
        TOwned<TStudnia> s(new TStudnia(nullptr));
        s->UstawTypStudni(ATyp);
        s->UstawKlasaZwienczenia(AKlasa);
        s->SetRzDnaM(ARzDnaM);
        s->SetRzTerenuM(ARzDnaM + AH / 1000.0);
        s->GenerujStudniePredef();
        return s;
    }

    static std::vector<double> Wysokosci(const TElemList* ALista, TRelTyp ARel) {
        std::vector<double> w;
        for (int i = 0; i < ALista->Count(); ++i)
            if (ALista->Items(i)->RelTyp() == ARel) w.push_back(ALista->Items(i)->Hmax());
        std::sort(w.begin(), w.end(), std::greater<>());
        return w;
    }

    static int Ile(const TElemList* ALista, TRelTyp ARel) { return static_cast<int>(Wysokosci(ALista, ARel).size()); }

    static QStringList Indeksy(const TElemList* ALista) {
        QStringList l;
        for (int i = 0; i < ALista->Count(); ++i) l << ALista->Items(i)->Indeks();
        return l;
    }

    static inline std::unique_ptr<TBazaGeneratora> Baza;
    static inline std::unique_ptr<TDane> Dane_;
};

struct Wypelnienie {
    TTypStudni Typ;
    TKlasaZwienczenia Klasa;
    int H;
    std::vector<double> Rury;  // longest first
    int Zlaczki, ZlaczkiUszcz, Uszczelki;
};

// The fixed stack of J600 and J400 is 600 mm high at most, so the rest for pipes is H - 600.
TEST_F(GeneratorTest, PipesCouplersAndSealsFollowTheRest) {
    const Wypelnienie przypadki[] = {
        {stJ600, kzA15, 3100, {3000}, 0, 0, 2},               // rest 2500
        {stJ600, kzA15, 7600, {3000, 3000, 2000}, 2, 0, 6},   // rest 7000: the last 1000 takes a 2 m pipe
        {stJ600, kzA15, 5100, {3000, 2000}, 1, 0, 4},         // two pipes with couplers
        {stJ600, kzB125, 2600, {2000, 1000}, 0, 0, 3},        // rest exactly 2000 takes one more pipe; no couplers
        {stJ600, kzD400, 5100, {3000, 2000}, 1, 1, 4},        // sealed couplers as well
        {stJ600, kzA15, 850, {1000}, 0, 0, 2},                // the lowest well has one pipe
        {stJ400, kzA15, 7600, {3000}, 0, 0, 2},               // one pipe only, whatever the rest
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << TStudnia::DajTypStudniStr(p.Typ).toStdString() << " " << p.Klasa << " H=" << p.H);
        const auto s = Generuj(p.Typ, p.Klasa, p.H);
        const TElemList* stos = s->Elementy();
        EXPECT_EQ(Wysokosci(stos, rtRura), p.Rury);
        EXPECT_EQ(Ile(stos, rtZlaczka), p.Zlaczki);
        EXPECT_EQ(Ile(stos, rtZlaczkaUszcz), p.ZlaczkiUszcz);
        EXPECT_EQ(Ile(stos, rtUszczelka), p.Uszczelki);
        EXPECT_EQ(Ile(stos, rtKineta), 1);
        EXPECT_TRUE(stos->JestElement(QStringLiteral("W100")));
        if (p.Typ != stJ400) {
            EXPECT_LE(s->Hmin(), p.H);
            EXPECT_GE(s->Hmax(), p.H);
        }
    }
}

struct Drabiny {
    TTypStudni Typ;
    TKlasaZwienczenia Klasa;
    int H;
    std::vector<double> Drabinki;  // longest first
    double RzDnaM = 100;
};

TEST_F(GeneratorTest, LaddersOnlyForShaftsFrom40CentimetresUpTo5Metres) {
    // The J425 B125 well stands on a 100 mm channel base: its shaft is 100 mm below its height.
    // The check advises against a ladder in a shaft under 0.4 m, so the generator adds none.
    const Drabiny przypadki[] = {
        {stJ600, kzA15, 3100, {3286}},         // ladder rest 2640
        {stJ600, kzA15, 5600, {3286, 2386}},   // shaft exactly 5 m
        {stJ600, kzA15, 5601, {}},             // shaft above 5 m
        {stJ425, kzB125, 400, {}},             // well of 0.4 m, shaft of 0.3 m
        {stJ425, kzB125, 499, {}},             // shaft below 0.4 m
        {stJ425, kzB125, 500, {1486}},         // shaft exactly 0.4 m
        {stJ425, kzB125, 500, {1486}, 0.1},    // levels 0.60 and 0.10 m differ by 0.4999… m
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << TStudnia::DajTypStudniStr(p.Typ).toStdString() << " H=" << p.H << " dno " << p.RzDnaM);
        const auto s = Generuj(p.Typ, p.Klasa, p.H, p.RzDnaM);
        EXPECT_EQ(Wysokosci(s->Dodatki(), rtDrabinka), p.Drabinki);
        EXPECT_GE(Ile(s->Elementy(), rtRura), 1);
        for (int i = 0; i < s->Dodatki()->Count(); ++i) EXPECT_EQ(s->Dodatki()->Items(i)->Owner(), s->Dodatki());
    }
}

TEST_F(GeneratorTest, TooLowForTheLineIsRefusedAndFromThereOnFilled) {
    // J600: shortest pipe 250 + fixed stack 600.
    try {
        Generuj(stJ600, kzA15, 849);
        ADD_FAILURE() << "no exception";
    } catch (const EStudzienkaZaNiska& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Studzienka za niska. Nie można nic wygenerować"));
    }
    EXPECT_FALSE(Dane_->InTransaction());
    EXPECT_FALSE(Dane_->Connected());
    EXPECT_EQ(Ile(Generuj(stJ600, kzA15, 850)->Elementy(), rtRura), 1);
    // R1000NG: channel base 700 + shortest pipe 300.
    EXPECT_THROW(Generuj(stR1000NG, kzA15, 999), EStudzienkaZaNiska);
    // R600: first channel base of the line 400 + closure 200.
    EXPECT_THROW(Generuj(stR600, kzA15, 599), EStudzienkaZaNiska);
}

TEST_F(GeneratorTest, R1000NGBetweenTheCoverHeightsGetsBaseExtensionAndCover) {
    // min(K, X, P) = 1000, max(K, X, P) = 2050; pipes start at 300 + 700 + 150 + 710 = 1860.
    for (int h : {1000, 1500, 1859}) {
        const auto s = Generuj(stR1000NG, kzA15, h);
        EXPECT_EQ(Indeksy(s->Elementy()), QStringList({"PNG", "XNG", "KNG"})) << h;
        EXPECT_LE(s->Hmin(), h);
        EXPECT_GE(s->Hmax(), h);
    }
}

TEST_F(GeneratorTest, AFixedStackThatAlreadyReachesStillGetsOnePipe) {
    // R1000NG A15 is filled from 1860; base 700, extension up to 1200, cone 600 and top 110 reach
    // 2610 without a pipe, yet every filled well holds one pipe (rest 0 at 2610 included), and
    // the adjustable parts keep their range around it.
    for (int h : {1860, 2610, 2611}) {
        SCOPED_TRACE(h);
        const auto s = Generuj(stR1000NG, kzA15, h);
        const TElemList* stos = s->Elementy();
        EXPECT_TRUE(stos->JestElement(QStringLiteral("SNG")));
        EXPECT_TRUE(stos->JestElement(QStringLiteral("WNG")));
        EXPECT_FALSE(stos->JestElement(QStringLiteral("PNG")));
        EXPECT_EQ(Ile(stos, rtRura), 1);
        EXPECT_EQ(Ile(stos, rtZlaczka), 0);
        EXPECT_EQ(Ile(stos, rtUszczelka), 2);
        EXPECT_LE(s->Hmin(), h);
        EXPECT_GE(s->Hmax(), h);
    }
    // R1000 rings alike: base 850, extension up to 1250 and cone 600 reach 2700.
    for (int h : {1800, 2700, 2701}) {
        SCOPED_TRACE(h);
        const auto s = Generuj(stR1000, kzB125, h);
        EXPECT_EQ(Wysokosci(s->Elementy(), rtPierscien), std::vector<double>{250});
        EXPECT_EQ(Ile(s->Elementy(), rtUszczelka), 2);
        EXPECT_LE(s->Hmin(), h);
        EXPECT_GE(s->Hmax(), h);
    }
}

TEST_F(GeneratorTest, R1000ShortWellStartsWhereBaseExtensionAndConeFit) {
    // Rings of 250 mm under an extension of 100-1250 mm: base + shortest ring (1100) is lower than
    // base, seal, extension and cone (1550), the stack every well below the fill (1800) gets.
    EXPECT_THROW(Generuj(stR1000, kzB125, 1100), EStudzienkaZaNiska);
    EXPECT_THROW(Generuj(stR1000, kzB125, 1549), EStudzienkaZaNiska);
    for (int h : {1550, 1799}) {
        const auto s = Generuj(stR1000, kzB125, h);
        QStringList indeksy = Indeksy(s->Elementy());
        indeksy.sort();
        EXPECT_EQ(indeksy, QStringList({"K10", "S10", "US", "X11"})) << h;
        EXPECT_LE(s->Hmin(), h);
        EXPECT_GE(s->Hmax(), h);
    }
}

TEST_F(GeneratorTest, R600BelowOnePipeGetsACustomOrderBaseOfTheRemainingHeight) {
    // Fixed stack: base 400 and top 200; pipes start at 850.
    const auto s = Generuj(stR600, kzA15, 700);
    ASSERT_EQ(Indeksy(s->Elementy()), QStringList({"W6", "F6"}));
    const TElement* f = s->Elementy()->Items(1);
    ASSERT_NE(f->KinetaNaZamowienie(), nullptr);
    EXPECT_EQ(f->KinetaNaZamowienie()->Indeks(), QStringLiteral("B6"));
    EXPECT_EQ(f->Owner(), s->Elementy());
    EXPECT_DOUBLE_EQ(f->ParamNaZamowienie.H, 200);
    EXPECT_DOUBLE_EQ(f->Hmin(), 500);
    EXPECT_DOUBLE_EQ(f->Hmax(), 500);
    EXPECT_DOUBLE_EQ(s->Hmin(), 700);
    EXPECT_DOUBLE_EQ(s->HRur(), 0);
    WykonajSprawdzenia(s.get(), false);
    EXPECT_TRUE(s->Komunikaty()->JestSygnal({tkFormularz}));
    EXPECT_FALSE(s->Komunikaty()->JestSygnal({tkBlad}));
    // The database object keeps nothing of the run.
    EXPECT_EQ(Dane_->ComponentCount(), 0);
}

TEST_F(GeneratorTest, DefinitionsThatCannotMakeTheHeightAreRefused) {
    const struct {
        TTypStudni Typ;
        TKlasaZwienczenia Klasa;
        int H;
        const char* Powod;
    } przypadki[] = {
        {stR1000, kzA15, 1700, "short well: no ring reaches the height"},
        {stR1000, kzA15, 3000, "short well: base, extension and cone are taller than the well"},
        {stJ315, kzA15, 1000, "the longest pipe has no height"},
        {stJ425, kzA15, 1000, "the pipe belongs to no family"},
        {stR1000NG, kzD400, 1500, "no channel base"},
        {stJ315, kzB125, 1000, "no definition at all"},
        {stR425, kzA15, 450, "the custom order's base channel is taller than the well leaves for it"},
    };
    for (const auto& p : przypadki) {
        try {
            Generuj(p.Typ, p.Klasa, p.H);
            ADD_FAILURE() << p.Powod;
        } catch (const EZlaDefinicjaPredef& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Błędna definicja studzienki predefiniowanej. Nie można wygenerować takiej wysokości"));
        }
        EXPECT_FALSE(Dane_->InTransaction()) << p.Powod;
    }
}

TEST_F(GeneratorTest, ThePreviousContentsAreReplaced) {
    auto s = Generuj(stJ600, kzA15, 7600);
    s->SetRzTerenuM(100 + 3.1);
    s->GenerujStudniePredef();
    EXPECT_EQ(Wysokosci(s->Elementy(), rtRura), std::vector<double>{3000});
    EXPECT_EQ(s->Dodatki()->Count(), 1);
    EXPECT_TRUE(s->CzyZmieniono());
}

}  // namespace
