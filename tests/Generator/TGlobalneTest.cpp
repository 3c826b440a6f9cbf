// The catalogue caches: every list of every type, class and tab, closure parts per class, and
// reading after the database file is gone.
#include "BazaGeneratora.h"
#include "Dane/TDane.h"
#include "Encje/TElemList.h"
#include "Globalne/TGlobalne.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace {

// R1000 has closure parts for A15 only, one of them shared with J315; R600 has none at all.
const char* const TrescKatalogu = R"SQL(
INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, IdRelTyp, IdTypZwienczenia, HMin, HMax, Cena, Lp) VALUES
    ('K1', 'Kineta', 'K', 'Kineta', NULL, 800, 800, '4000,50', 1),
    ('KS', 'Kineta SW', 'KSW', 'Kineta', NULL, 700, 700, 3900, 2),
    ('Z1', 'Stożek', 'Z', 'Stozek', 'STOZ', 600, 600, 1950, 3),
    ('Z2', 'Właz', 'Z', 'WlazZel', 'WLAZ', 110, 110, 520, 4),
    ('R1', 'Rura', 'T', 'Rura', NULL, 250, 1000, 800, 5),
    ('D1', 'Drabinka', 'D', 'Drabinka', NULL, 586, 1486, 690, 6),
    ('K6', 'Kineta R600', 'K', 'Kineta', NULL, 400, 400, 1000, 7);
INSERT INTO Elementy_TypyStudni VALUES ('K1', 'R1000'), ('KS', 'R1000'), ('Z1', 'R1000'), ('Z2', 'R1000'), ('Z2', 'J315'),
    ('R1', 'R1000'), ('D1', 'R1000'), ('K6', 'R600');
INSERT INTO Elementy_KlasyZwienczen VALUES ('Z1', 'R1000', 'A15'), ('Z2', 'R1000', 'A15'), ('Z2', 'J315', 'D400');
)SQL";

QStringList Indeksy(const TElemList* ALista) {
    QStringList l;
    for (int i = 0; i < ALista->Count(); ++i) l << ALista->Items(i)->Indeks();
    return l;
}

// Members are built in declaration order: the database file comes first, `TDane` opens its path,
// and `TGlobalne` then loads from `Dane_`. Reordering them would hand `TDane` an empty path or
// `TGlobalne` an unopened database.
class TGlobalneTest : public ::testing::Test {
protected:
    TBazaGeneratora Baza{QString::fromUtf8(TrescKatalogu)};
    TDane Dane_{Baza.Sciezka()};
    // The catalogue is read inside this constructor, before any test body runs. That is why the
    // disconnect test can delete the file and still get lists, and why a bad row throws from the
    // constructor.
    std::unique_ptr<TGlobalne> Globalne_ = std::make_unique<TGlobalne>(nullptr, Dane_);
};

TEST_F(TGlobalneTest, EveryTypeClassAndTabHasItsList) {
    int listy = 0;
    // 144 is the product of the three counts, so a changed count or a skipped combination fails
    // here.
    for (int t = 0; t < TGlobalne::LiczbaTypow; ++t)
        for (int k = 0; k < TGlobalne::LiczbaKlas; ++k)
            for (int z = 0; z < TGlobalne::LiczbaZakladek; ++z) {
                const TElemList* l = Globalne_->Lista(static_cast<TTypStudni>(t), static_cast<TKlasaZwienczenia>(k), static_cast<TTab>(z));
                ASSERT_NE(l, nullptr) << t << k << z;
                // Every list is owned by the cache itself, not by the caller.
                EXPECT_EQ(l->Owner(), Globalne_.get());
                ++listy;
            }
    EXPECT_EQ(listy, 144);
    EXPECT_FALSE(Dane_.InTransaction());
}

TEST_F(TGlobalneTest, ClosurePartsDependOnTheClassAndTheOtherTabsDoNot) {
    // `QStringList` equality is order-sensitive, so this also checks that Z1 comes before Z2.
    EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, kzA15, tbZ)), QStringList({"Z1", "Z2"}));
    for (TKlasaZwienczenia k : {kzB125, kzD400}) {
        // The only R1000 rows in `Elementy_KlasyZwienczen` are for A15, so B125 and D400 get empty
        // closure lists. R600 has no rows there at all.
        EXPECT_EQ(Globalne_->Lista(stR1000, k, tbZ)->Count(), 0) << k;
        EXPECT_EQ(Globalne_->Lista(stR600, k, tbZ)->Count(), 0) << k;
    }
    // Z2 is linked to both R1000 and J315, but J315 gets it only in D400. The class row decides,
    // not the type link.
    EXPECT_EQ(Indeksy(Globalne_->Lista(stJ315, kzD400, tbZ)), QStringList({"Z2"}));
    EXPECT_EQ(Globalne_->Lista(stJ315, kzA15, tbZ)->Count(), 0);
    for (TKlasaZwienczenia k : {kzA15, kzB125, kzD400}) {
        // For the other tabs the class is ignored: every class yields the same list.
        EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, k, tbK)), QStringList({"K1"}));
        EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, k, tbKSW)), QStringList({"KS"}));
        EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, k, tbT)), QStringList({"R1"}));
        EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, k, tbD)), QStringList({"D1"}));
        EXPECT_EQ(Indeksy(Globalne_->Lista(stR600, k, tbK)), QStringList({"K6"}));
    }
    // The price is stored as the text '4000,50' with a decimal comma and must come back as 4000.5.
    EXPECT_DOUBLE_EQ(Globalne_->Lista(stR1000, kzB125, tbK)->Items(0)->CenaJednostkowaBezUpustu(), 4000.5);
}

TEST_F(TGlobalneTest, SwitchingTheClassNeedsNoDatabase) {
    Dane_.Disconnect();
    ASSERT_TRUE(QFile::remove(Baza.Sciezka()));
    EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, kzA15, tbZ)), QStringList({"Z1", "Z2"}));
    EXPECT_EQ(Globalne_->Lista(stR1000, kzD400, tbZ)->Count(), 0);
    EXPECT_EQ(Indeksy(Globalne_->Lista(stR1000, kzD400, tbT)), QStringList({"R1"}));
    EXPECT_FALSE(Dane_.Connected());
    EXPECT_FALSE(QFile::exists(Baza.Sciezka()));
}

TEST(TGlobalne, AFailingReadReachesTheCaller) {
    // A price that is not a number stops the loading.
    TBazaGeneratora baza(QStringLiteral("INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, HMin, HMax, Cena) VALUES "
                                        "('X', 'X', 'T', 0, 0, 'abc'); INSERT INTO Elementy_TypyStudni VALUES ('X', 'J400');"));
    TDane dane(baza.Sciezka());
    // 'abc' is not a number, so the constructor throws. Afterwards no transaction may be left
    // open.
    EXPECT_THROW(TGlobalne(nullptr, dane), Exception);
    EXPECT_FALSE(dane.InTransaction());
}

}  // namespace
