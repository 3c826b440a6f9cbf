/*
 * Checks TKonfiguracjaOptymalizacji on its own: which well types count and whether ladders count
 * under each mode, and the mapping between algorithm ids and display names. It also checks how the
 * accuracy coefficient becomes a height, and that settings written to a stream and read into
 * another project's configuration arrive intact and bound to that project. Each case builds its
 * own objects, so no state passes between them.
 */
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjekt.h"
#include "Platforma/Strumien.h"

#include <gtest/gtest.h>

namespace {

TEST(KonfiguracjaOptymalizacji, CountedGroupsFollowTheMode) {
    const TTypyStudni manualne{stR600, stJ315};
    // Expected results per mode. Automatic and forced count the fixed optimised types and the
    // ladders. Manual counts the manual pipe types, and ladders only when the manual ladder flag
    // is set. Disabled counts neither, even with that flag set.
    struct {
        TTrybOptymalizacji Tryb;
        bool ManualnaDrabinki;
        TTypyStudni Rury;
        bool Draby;
    } const przypadki[] = {
        {opAutomatyczna, false, TKonfiguracjaOptymalizacji::TypyOptymalizowane, true},
        {opWymuszona, false, TKonfiguracjaOptymalizacji::TypyOptymalizowane, true},
        {opManualna, false, manualne, false},
        {opManualna, true, manualne, true},
        {opWylaczona, true, {}, false},
    };
    // R1000 is outside the optimised types, so automatic and forced modes do not count it.
    EXPECT_FALSE(TKonfiguracjaOptymalizacji::TypyOptymalizowane.Zawiera(stR1000));
    for (const auto& c : przypadki) {
        TKonfiguracjaOptymalizacji k(nullptr);
        k.UstawManualnaRury(manualne);
        k.UstawManualnaDrabinki(c.ManualnaDrabinki);
        k.UstawTryb(c.Tryb);
        EXPECT_EQ(k.LiczoneRury(), c.Rury) << c.Tryb;
        EXPECT_EQ(k.LiczoneDraby(), c.Draby) << c.Tryb << c.ManualnaDrabinki;
    }
}

TEST(KonfiguracjaOptymalizacji, AlgorithmNamesAndCoefficients) {
    EXPECT_EQ(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(aoMalejacy), QStringLiteral("Malejący"));
    EXPECT_EQ(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(aoRosnacy), QStringLiteral("Rosnący"));
    EXPECT_EQ(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(aoDoGranicy), QStringLiteral("Do granicy"));
    EXPECT_EQ(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmId(QStringLiteral("Do granicy")), aoDoGranicy);
    EXPECT_EQ(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmId(QStringLiteral("Rosnący")), aoRosnacy);
    // The lookup is case-sensitive: a lower-case name matches nothing and comes back as
    // aoMalejacy.
    EXPECT_EQ(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmId(QStringLiteral("rosnący")), aoMalejacy);

    TKonfiguracjaOptymalizacji k(nullptr);
    // DokladnoscH is this coefficient times the fixed height, so 0.5 × 6000 gives 3000.
    k.UstawDokladnoscWsp(0.5);
    EXPECT_DOUBLE_EQ(k.DokladnoscH(), 3000);  // always against 6000, whatever the maximum
    k.UstawWspOdpadow(0.2);
    // After the waste coefficient is set, the pipe maximum still reads 6000.
    EXPECT_EQ(k.MaxWysokoscRur(), 6000);
    EXPECT_EQ(k.MaxWysokoscDrab(), 5230);
}

TEST(KonfiguracjaOptymalizacji, StreamedSettingsRebindTheRoutineOfTheOwnerProject) {
    TProjekt zrodlo(nullptr);
    TKonfiguracjaOptymalizacji* k = zrodlo.KonfiguracjaOptymalizacji();
    k->UstawAlgorytm(aoMalejacy);
    k->UstawTryb(opWymuszona);
    k->UstawWyzwalanie(owReczne);
    k->UstawManualnaRury({stJ400});
    k->UstawManualnaDrabinki(false);
    k->UstawDokladnoscWsp(0.8);
    k->UstawWspOdpadow(0.1);

    TProjekt cel(nullptr);
    // Zapisano clears the change flag first, so the CzyZmieniono check at the end passes only if
    // reading the stream marked the project changed.
    cel.Zapisano();
    CzytajKomponentDo(ZapiszKomponent(k), cel.KonfiguracjaOptymalizacji());
    const TKonfiguracjaOptymalizacji* o = cel.KonfiguracjaOptymalizacji();
    EXPECT_EQ(o->WybranyAlgorytm(), aoMalejacy);
    // After reading, the settings belong to cel, not to the project they were written from.
    EXPECT_EQ(o->Projekt(), &cel);
    EXPECT_EQ(o->Tryb(), opWymuszona);
    EXPECT_EQ(o->Wyzwalanie(), owReczne);
    EXPECT_EQ(o->ManualnaRury(), TTypyStudni{stJ400});
    EXPECT_FALSE(o->ManualnaDrabinki());
    // 0.8 × 6000 = 4800, rebuilt from the streamed coefficient.
    EXPECT_DOUBLE_EQ(o->DokladnoscH(), 4800);
    EXPECT_DOUBLE_EQ(o->WspOdpadow(), 0.1);
    EXPECT_TRUE(cel.CzyZmieniono());  // the coefficients go through their setters
}

}  // namespace
