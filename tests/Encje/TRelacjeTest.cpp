/*
 * Checks the relation table that orders a well's elements. It covers loading rows from code
 * strings, the distance search along the upward and downward tables, and where AddInteligetnie
 * places a new element. The fixture loads four R1000 rows and sets the well type before each test,
 * then clears the global table afterwards, so no test sees another's rows. The last test compares
 * the search with a plain recursive definition on random graphs.
 */
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"
#include "ModelTestowy.h"

#include <gtest/gtest.h>

#include <random>

namespace {
class Relacje : public ::testing::Test {
protected:
    // Channel base below pipe, pipe below pipe, pipe below cone, cone below cover (R1000, layer 0).
    void SetUp() override {
        ASSERT_EQ(TRelacje::WczytajTabliceRelacji({Relacja("R1000", rtKineta, rtRura), Relacja("R1000", rtRura, rtRura),
                                                   Relacja("R1000", rtRura, rtStozek), Relacja("R1000", rtStozek, rtPokrywa)}),
                  4);
        s.UstawTypStudni(stR1000);
    }
    // The tables are global, so clearing them keeps rows from reaching later tests.
    void TearDown() override { TRelacje::Wyczysc(); }

    TElement* Dodaj(TRelTyp ARelTyp, const char* ANazwa) {
        auto* e = NowyElement(nullptr, QString::fromLatin1(ANazwa), ARelTyp, elTrzon, 100, 100);
        // The element is inserted at the position the relations give, not at the end of the list.
        s.Elementy()->AddInteligetnie(e);
        return e;
    }
    QStringList Nazwy() const {
        QStringList n;
        for (int i = 0; i < s.Elementy()->Count(); ++i) n << s.Elementy()->Items(i)->Nazwa();
        return n;
    }
    TStudnia s{nullptr};
};
}  // namespace

TEST_F(Relacje, WorkedExamplePutsThePipeAtPosition2) {
    for (auto [r, n] : {std::pair{rtPokrywa, "Pokrywa"}, {rtStozek, "Stozek"}, {rtKineta, "Kineta"}}) s.Elementy()->Add(NowyElement(nullptr, QString::fromLatin1(n), r, elTrzon, 1, 1));
    TOwned<TElement> rura(NowyElement(nullptr, QStringLiteral("Rura"), rtRura, elTrzon, 1, 1));
    // The pipe sits below the cone and above the channel, so it goes between Stozek at 1 and
    // Kineta at 2.
    EXPECT_EQ(s.Elementy()->DajInteligetnyIndeksDodania(rura.get()), 2);
    // Upward from the pipe the cone is direct and the cover one step further, which gives 1.
    EXPECT_EQ(TRelacje::Odleglosc(stR1000, 0, true, rtRura, rtPokrywa), 1);
    // The downward table from the pipe leads only to what lies below, so the cone cannot be
    // reached.
    EXPECT_EQ(TRelacje::Odleglosc(stR1000, 0, false, rtRura, rtStozek), TRelacje::Nieosiagalny);
    EXPECT_EQ(TRelacje::DajRelacjeDlaElementuD(s.Elementy()->Items(1)), TRelTypy{rtRura});
}

TEST_F(Relacje, InsertionOrderBuildsTheStackFromAnyOrder) {
    Dodaj(rtKineta, "Kineta");   // empty list: position 0
    Dodaj(rtPokrywa, "Pokrywa");
    Dodaj(rtRura, "Rura1");
    Dodaj(rtStozek, "Stozek");
    Dodaj(rtRura, "Rura2");      // ties go to the higher position
    EXPECT_EQ(Nazwy(), (QStringList{"Pokrywa", "Stozek", "Rura2", "Rura1", "Kineta"}));
    Dodaj(rtWlaz, "Wlaz");       // no main-layer relation: bottom
    EXPECT_EQ(Nazwy().last(), QStringLiteral("Wlaz"));

    // Moving the cover to the bottom and sorting again brings it back to the top, and the list
    // still owns every element.
    s.Elementy()->Move(0, 4);
    s.Elementy()->SortujInteligetnie();
    EXPECT_TRUE(s.Elementy()->OwnObjects());
    EXPECT_EQ(Nazwy().first(), QStringLiteral("Pokrywa"));
    for (int i = 0; i < s.Elementy()->Count(); ++i) EXPECT_EQ(s.Elementy()->Items(i)->Owner(), s.Elementy());
}

TEST_F(Relacje, ListsOutsideAWellAppend) {
    TElemList wolna(nullptr);
    wolna.Add(NowyElement(nullptr, QStringLiteral("Kineta"), rtKineta, elKineta, 1, 1));
    auto* pokrywa = NowyElement(nullptr, QStringLiteral("Pokrywa"), rtPokrywa, elZwienczenie, 1, 1);
    // Outside a well the index is -1, and AddInteligetnie then appends and takes ownership.
    EXPECT_EQ(wolna.DajInteligetnyIndeksDodania(pokrywa), -1);
    wolna.AddInteligetnie(pokrywa);
    EXPECT_EQ(wolna.Items(1), pokrywa);
    EXPECT_EQ(pokrywa->Owner(), &wolna);
}

TEST_F(Relacje, BadRowsAreSkippedAndLayersCountAlike) {
    // Of six rows only the two Kineta–Rura rows at layers 0 and 1 are taken. The layer-2 row, the
    // unknown type name, the unknown well code and layer -1 are dropped.
    EXPECT_EQ(TRelacje::WczytajTabliceRelacji({Relacja("R600", rtKineta, rtRura, 0), Relacja("R600", rtKineta, rtRura, 1),
                                               Relacja("R600", rtRura, rtStozek, 2), {"R600", "Rura", "Nieznany", 0},
                                               {"X", "Rura", "Rura", 0}, Relacja("R600", rtStozek, rtPokrywa, -1)}),
              2);
    EXPECT_EQ(TRelacje::Odleglosc(stR600, 0, true, rtKineta, rtRura), 0);
    EXPECT_EQ(TRelacje::Odleglosc(stR600, 1, true, rtKineta, rtRura), 0);
    // The dropped layer-2 row leaves the pipe with no upward relation at layer 0.
    EXPECT_TRUE(TRelacje::TablicaRelacjiG()[stR600][0][rtRura].Pusty());
    EXPECT_TRUE(TRelacje::TablicaRelacjiD()[stR600][1][rtRura] == TRelTypy{rtKineta});
}

namespace {
// The recursive definition, as the reference for the search.
int OdlegloscRekurencyjna(const TRelacje::TTablica& T, TTypStudni t, int g, TRelTyp X, TRelTyp Y, int d) {
    // Depth 20 ends the recursion with 1000, the same value it gives when there is no path.
    if (d == 20) return 1000;
    const TRelTypy S = T[t][g][X];
    if (S.Zawiera(Y)) return d;
    int wynik = 1000;
    // Each of the 40 types is tried as an intermediate step, and the smallest depth found wins.
    for (int z = 0; z < 40; ++z)
        if (S.Zawiera(static_cast<TRelTyp>(z))) wynik = std::min(wynik, OdlegloscRekurencyjna(T, t, g, static_cast<TRelTyp>(z), Y, d + 1));
    return wynik;
}
}  // namespace

TEST(RelacjeOdleglosc, SearchGivesTheNumbersOfTheRecursiveDefinition) {
    // Sparse random graphs with cycles and long chains; the recursion stays small at this density.
    std::mt19937 los(7);
    for (int proba = 0; proba < 6; ++proba) {
        std::vector<TWierszRelacji> w;
        // The chain 0→1→…→39 makes long paths: from 0 up to 39 needs depth 38, which the reference
        // turns into 1000 unless random rows shorten it.
        for (int i = 0; i < 39; ++i) w.push_back(Relacja("J400", static_cast<TRelTyp>(i), static_cast<TRelTyp>(i + 1)));
        // Each trial adds 3 to 8 random rows, which may close cycles.
        for (int i = 0; i < 3 + proba; ++i)
            w.push_back(Relacja("J400", static_cast<TRelTyp>(los() % 40), static_cast<TRelTyp>(los() % 40)));
        TRelacje::WczytajTabliceRelacji(w);
        // Every third source type is checked against every target, in both directions.
        for (int x = 0; x < 40; x += 3)
            for (int y = 0; y < 40; ++y)
                for (bool wGore : {true, false}) {
                    const auto& T = wGore ? TRelacje::TablicaRelacjiG() : TRelacje::TablicaRelacjiD();
                    ASSERT_EQ(TRelacje::Odleglosc(stJ400, 0, wGore, static_cast<TRelTyp>(x), static_cast<TRelTyp>(y)),
                              OdlegloscRekurencyjna(T, stJ400, 0, static_cast<TRelTyp>(x), static_cast<TRelTyp>(y), 0))
                        << proba << " " << x << " " << y << " " << wGore;
                }
    }
    // This test has no fixture, so it clears the global table itself.
    TRelacje::Wyczysc();
}
