/*
 * Checks the messages that WykonajSprawdzenia attaches to a well. A table of Regula rows describes
 * a well by type, load class, height and its stack and accessories. Each row is built with Zbuduj
 * and checked for one message key. A parameterised test asserts for each row whether the key is
 * present, and when it is, checks the message's kind and well name. A separate test checks the
 * R1000 minimum height by outlet diameter, on both sides of each limit, and which channel base or
 * cone decides that limit.
 */
#include "Encje/TStudnia/Sprawdzenia.h"
#include "StudnieTestowe.h"

namespace {

// One rule: the well, the key of its message, the kind and whether the message must be there.
struct Regula {
    // Used as the generated test name, so each row's text must be unique and made only of letters,
    // digits and underscores.
    const char* Opis;
    // Well description for Zbuduj: type, load class, height in millimetres, the element stack, and
    // optionally accessories.
    Stud Studnia;
    // Message key that Znajdz looks up among the well's messages after the checks.
    const char* Klucz;
    // Expected message kind, compared only when the message is found.
    TTypKomunikatu Typ;
    // Whether the key must be present (true) or absent (false) after the checks.
    bool Jest;
};

// googletest prints a parameter with this overload, so failure output shows the row's name instead
// of raw bytes.
void PrintTo(const Regula& r, std::ostream* os) { *os << r.Opis; }

// Short aliases for the kind column. The custom-order rows use tkFormularz directly.
constexpr TTypKomunikatu E = tkBlad, W = tkOstrzezenie, I = tkInformacja;

// Rows mostly come in pairs on either side of a limit. For example, R1000 at 5000 gets no 5-10
// note and at 5010 gets one. At 9000 it still gets the 5-10 note, and at 9010 it gets only the
// pow10 note. Limits such as 600 and 2000 for the stack are therefore inclusive.
const Regula TabelaRegul[] = {
    // Height limits.
    {"NG_Shaft5200_NoLadders", {stR1000NG, kzA15, 5700, {Kin()}}, "OST_NIE_UZYWAC_DRABINEK", I, true},
    {"NG_Shaft5000", {stR1000NG, kzA15, 5500, {Kin()}}, "OST_NIE_UZYWAC_DRABINEK", I, false},
    {"NG_7m_NoDepthNote", {stR1000NG, kzA15, 7000, {Kin()}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, false},
    {"R1000_5010_Over5", {stR1000, kzA15, 5010, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, true},
    {"R1000_5000", {stR1000, kzA15, 5000, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, false},
    {"R1000_9000_StillOver5", {stR1000, kzA15, 9000, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, true},
    {"R1000_9000_NotOver9", {stR1000, kzA15, 9000, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0", I, false},
    {"R1000_9010_Over9", {stR1000, kzA15, 9010, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0", I, true},
    {"R1000_9010_NotTheLowerNote", {stR1000, kzA15, 9010, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, false},
    {"J315_6010_Over6", {stJ315, kzA15, 6010, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, true},
    {"J315_6000", {stJ315, kzA15, 6000, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, false},
    {"R600_10m_StillOver6", {stR600, kzA15, 10000, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", I, true},
    {"R600_10m_NotOver10", {stR600, kzA15, 10000, {}}, "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0", I, false},

    // Channel-base count.
    {"TwoChannelBases", {stR1000NG, kzA15, 1000, {Kin(), Kin()}}, "OST_M1000_ZA_DUZO_STUDZIENEK", W, true},
    {"OneChannelBase", {stR1000NG, kzA15, 1000, {Kin()}}, "OST_M1000_ZA_DUZO_STUDZIENEK", W, false},
    {"NoChannelBase", {stJ400, kzA15, 1000, {WLAZ}}, "OST_M1000_NIE_MA_STUDZIENKI", W, true},
    {"ChannelBasePresent", {stJ400, kzA15, 1000, {WLAZ, Kin()}}, "OST_M1000_NIE_MA_STUDZIENKI", W, false},

    // Closure count.
    {"TwoCovers", {stR425, kzA15, 1000, {POKRYWA, POKRYWA, Kin()}}, "OST_ZA_DUZO_ZWIENCZEN", W, true},
    {"ManholeTopAndCone", {stR425, kzA15, 1000, {WLAZ, STOZEK, Kin()}}, "OST_ZA_DUZO_ZWIENCZEN", W, false},
    {"ManholeTopAndGully", {stR425, kzA15, 1000, {WLAZ, WPUST, Kin()}}, "OST_ZA_DUZO_ZWIENCZEN", W, true},
    {"CoverAndGully", {stR425, kzA15, 1000, {POKRYWA, WPUST, Kin()}}, "OST_ZA_DUZO_ZWIENCZEN", W, true},
    {"TwoCones", {stR425, kzA15, 1000, {POKRYWA, STOZEK, STOZEK, Kin()}}, "OST_ZA_DUZO_ZWIENCZEN", W, true},
    {"TwoOtherClosures", {stR425, kzA15, 1000, {INNE_ZWIENCZENIE, INNE_ZWIENCZENIE, Kin()}}, "OST_ZA_DUZO_ZWIENCZEN", W, true},
    {"ConeOnlyIsNoClosure", {stR425, kzA15, 1000, {STOZEK, Kin()}}, "OST_BRAK_ZWIENCZENIA", W, true},
    {"OtherClosureCloses", {stR425, kzA15, 1000, {INNE_ZWIENCZENIE, Kin()}}, "OST_BRAK_ZWIENCZENIA", W, false},
    {"GullyCloses", {stR425, kzA15, 1000, {WPUST, Kin()}}, "OST_BRAK_ZWIENCZENIA", W, false},

    // Height fit: the stack can reach 600 to 2000 mm.
    {"StackTooLow", {stR1000NG, kzA15, 2001, {Rura(100, 1500), Kin()}}, "OST_STUDNIA_ZA_NISKA", E, true},
    {"StackReachesExactly", {stR1000NG, kzA15, 2000, {Rura(100, 1500), Kin()}}, "OST_STUDNIA_ZA_NISKA", E, false},
    {"StackTooTall", {stR1000NG, kzA15, 599, {Rura(100, 1500), Kin()}}, "OST_STUDNIA_ZA_WYSOKA", E, true},
    {"StackFitsExactly", {stR1000NG, kzA15, 600, {Rura(100, 1500), Kin()}}, "OST_STUDNIA_ZA_WYSOKA", E, false},
    {"AccessoriesDoNotCountInHeight", {stR1000NG, kzA15, 600, {Rura(100, 1500), Kin()}, {El{rtObejmaDrab, elDodatek, tzAdapter, 5000, 5000}}},
     "OST_STUDNIA_ZA_WYSOKA", E, false},
    {"EmptyWell", {stR1000NG, kzA15, 2000, {}}, "STR_STUDNIA_PUSTA", I, true},
    {"AccessoryOnlyIsNotEmpty", {stR1000NG, kzA15, 2000, {}, {DRABINKA}}, "STR_STUDNIA_PUSTA", I, false},
    {"TwoTelescopicPipes", {stR425, kzA15, 1000, {WLAZ, RURA_TEL, RURA_TEL, Kin()}}, "OST_TYLKO_JEDNA_RURA_TELESKOPOWA", W, true},
    {"OneTelescopicPipe", {stR425, kzA15, 1000, {WLAZ, RURA_TEL, Kin()}}, "OST_TYLKO_JEDNA_RURA_TELESKOPOWA", W, false},
    {"TwoRings", {stR1000NG, kzA15, 1000, {WLAZ, PIERSCIEN, PIERSCIEN_ODC, Kin()}}, "OST_ZA_DUZO_PIERSCIENI_LUB_STOZKOW", W, true},
    {"TwoConesTooMany", {stR1000NG, kzA15, 1000, {WLAZ, STOZEK, STOZEK_TAR, Kin()}}, "OST_ZA_DUZO_PIERSCIENI_LUB_STOZKOW", W, true},
    {"RingAndCone", {stR1000NG, kzA15, 1000, {WLAZ, STOZEK, PIERSCIEN, Kin()}}, "OST_ZA_DUZO_PIERSCIENI_LUB_STOZKOW", W, false},

    // R1000NG.
    {"NG_ManholeTopUnsupported", {stR1000NG, kzA15, 1000, {WLAZ, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, true},
    {"NG_ManholeTopOnRing", {stR1000NG, kzA15, 1000, {WLAZ, PIERSCIEN, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, false},
    // The first two rules count closure parts of kind adapter, whatever their relation type.
    {"NG_ManholeTopOnAnyAdapterKind", {stR1000NG, kzA15, 1000, {WLAZ, ADAPTER_STOZKA_TAR, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, false},
    {"NG_GullyWithoutAdapter", {stR1000NG, kzA15, 1000, {WPUST, STOZEK, Kin()}}, "OST_BRAK_AD_AD_ZEL", W, true},
    {"NG_GullyOnAdapter", {stR1000NG, kzA15, 1000, {WPUST, ADAPTER, Kin()}}, "OST_BRAK_AD_AD_ZEL", W, false},
    {"NG_Ladder_Shaft300", {stR1000NG, kzA15, 800, {Kin()}, {DRABINKA}}, "OST_1000NG_NIE_ZALECA_DRABINKI", I, true},
    {"NG_Ladder_Shaft300_NoLadderBan", {stR1000NG, kzA15, 800, {Kin()}, {DRABINKA}}, "OST_NIE_UZYWAC_DRABINEK", I, false},
    {"NG_Ladder_Shaft400", {stR1000NG, kzA15, 900, {Kin()}, {DRABINKA}}, "OST_1000NG_NIE_ZALECA_DRABINKI", I, false},
    {"NG_Ladder_Shaft5000", {stR1000NG, kzA15, 5500, {Kin()}, {DRABINKA}}, "OST_1000NG_NIE_ZALECA_DRABINKI", I, false},
    {"NG_Ladder_Shaft5200", {stR1000NG, kzA15, 5700, {Kin()}, {DRABINKA}}, "OST_1000NG_NIE_ZALECA_DRABINKI", I, true},
    {"NG_NoLadder_Shaft300", {stR1000NG, kzA15, 800, {Kin()}}, "OST_1000NG_NIE_ZALECA_DRABINKI", I, false},
    {"NG_TwoCones", {stR1000NG, kzA15, 1000, {WLAZ, STOZEK, STOZEK, Kin()}}, "OST_1000_ZA_DUZO_STOZKOW", W, true},
    {"NG_ThreePipesOneCoupler", {stR1000NG, kzA15, 3000, {WLAZ, STOZEK, Rura(), ZLACZKA, Rura(), Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, true},
    {"NG_ThreePipesTwoCouplers", {stR1000NG, kzA15, 3000, {WLAZ, STOZEK, Rura(), ZLACZKA, Rura(), ZLACZKA, Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, false},
    {"NG_SealedCouplersDoNotCount", {stR1000NG, kzA15, 3000, {WLAZ, STOZEK, Rura(), ZLACZKA_U, Rura(), ZLACZKA_U, Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, true},
    {"NG_OnePipe", {stR1000NG, kzA15, 1000, {WLAZ, STOZEK, Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, false},
    {"NG_TooTallWithCone", {stR1000NG, kzA15, 1000, {WLAZ, Zw(rtStozek, tzStozek, 600), Kin()}}, "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA", I, true},
    {"NG_TooTallWithoutCone", {stR1000NG, kzA15, 1000, {WLAZ, ADAPTER, Rura(1000, 2000), Kin()}}, "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA", I, false},
    {"NG_TwoAdapters", {stR1000NG, kzA15, 1000, {WLAZ, ADAPTER, ADAPTER, Kin()}}, "OST_ZA_DUZO_ADAPTEROW", W, true},
    {"NG_OneAdapter", {stR1000NG, kzA15, 1000, {WLAZ, ADAPTER, Kin()}}, "OST_ZA_DUZO_ADAPTEROW", W, false},

    // R1000 (the minimum heights by outlet diameter have their own test).
    {"R1000_ReliefRing", {stR1000, kzA15, 1500, {WLAZ, PIERSCIEN_ODC, Kin()}}, "OST_1000_PIERSCIEN", W, true},
    {"R1000_TwoCones", {stR1000, kzA15, 1500, {POKRYWA, STOZEK, STOZEK, Kin()}}, "OST_1000_ZA_DUZO_STOZKOW", W, true},
    {"R1000_TooTallWithShaft", {stR1000, kzA15, 1400, {POKRYWA, Rura(1000, 2000), Kin()}}, "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA", W, true},
    {"R1000_TooTallWithCone", {stR1000, kzA15, 1000, {POKRYWA, Zw(rtStozek, tzStozek, 600), USZCZELKA, Kin()}}, "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA", W, true},
    {"R1000_TooTallClosureOnly", {stR1000, kzA15, 1400, {Zw(rtPokrywa, tzPokrywa, 1000), Kin()}}, "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA", W, false},
    {"R1000_ConeWithoutSeal", {stR1000, kzA15, 1500, {POKRYWA, STOZEK, Kin()}}, "OST_1000_USZCZELKI_1000", W, true},
    {"R1000_ConeAndRingTwoSeals", {stR1000, kzA15, 1500, {POKRYWA, STOZEK, USZCZELKA, PIERSCIEN, USZCZELKA, Kin()}}, "OST_1000_USZCZELKI_1000", W, false},
    {"R1000_SealWithoutRingOrCone", {stR1000, kzA15, 1500, {POKRYWA, USZCZELKA, Kin()}}, "OST_1000_USZCZELKI_1000", W, true},
    {"R1000_ManholeTopOnConcreteCone", {stR1000, kzA15, 1500, {WLAZ, STOZEK, USZCZELKA, Kin()}}, "OST_1000_PIERSC_DO_WLAZU", W, true},
    {"R1000_GullyOnConcreteCone", {stR1000, kzA15, 1500, {WPUST, STOZEK, USZCZELKA, Kin()}}, "OST_1000_PIERSC_DO_WLAZU", W, true},
    {"R1000_ManholeTopOnTARCone", {stR1000, kzA15, 1500, {WLAZ, STOZEK_TAR, Kin()}}, "OST_1000_PIERSC_DO_WLAZU", W, false},
    {"R1000_ManholeTopOnReliefRing", {stR1000, kzA15, 1500, {WLAZ, PIERSCIEN_ODC, Kin()}}, "OST_1000_PIERSC_DO_WLAZU", W, false},
    {"R1000_CoverNeedsNoReliefRing", {stR1000, kzA15, 1500, {POKRYWA, STOZEK, USZCZELKA, Kin()}}, "OST_1000_PIERSC_DO_WLAZU", W, false},

    // R600 and J600.
    {"R600_Adapter", {stR600, kzA15, 1500, {WLAZ, ADAPTER, Rura(), Kin()}}, "OST_TELESKOP_805", W, true},
    {"J600_NoAdapter", {stJ600, kzA15, 1500, {WLAZ, STOZEK_TAR, Rura(), Kin()}}, "OST_TELESKOP_805", W, false},
    {"J600_ManholeTopUnsupported", {stJ600, kzA15, 1500, {WLAZ, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, true},
    {"J600_ManholeTopOnReliefRing", {stJ600, kzA15, 1500, {WLAZ, PIERSCIEN_ODC, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, false},
    {"J600_ManholeTopOnAdapter", {stJ600, kzA15, 1500, {WLAZ, ADAPTER, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, false},
    // Here adapters are counted by relation type.
    {"R600_AdapterKindIsNotAnAdapter", {stR600, kzA15, 1500, {WLAZ, ADAPTER_STOZKA_TAR, Rura(), Kin()}}, "OST_BRAK_ST_PIER_ADAP", W, true},
    {"R600_GullyWithoutAdapter", {stR600, kzA15, 1500, {WPUST, Rura(), Kin()}}, "OST_BRAK_AD_AD_ZEL", W, true},
    {"R600_GullyOnAdapter", {stR600, kzA15, 1500, {WPUST, ADAPTER, Rura(), Kin()}}, "OST_BRAK_AD_AD_ZEL", W, false},
    {"R600_ThreePipesOneSealedCoupler", {stR600, kzA15, 3000, {WLAZ, STOZEK_TAR, Rura(), ZLACZKA_U, Rura(), Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, true},
    {"R600_ThreePipesTwoSealedCouplers", {stR600, kzA15, 3000, {WLAZ, STOZEK_TAR, Rura(), ZLACZKA_U, Rura(), ZLACZKA_U, Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, false},
    {"R600_PlainCouplersDoNotCount", {stR600, kzA15, 3000, {WLAZ, STOZEK_TAR, Rura(), ZLACZKA, Rura(), ZLACZKA, Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, true},
    {"J600_TwoAdapters", {stJ600, kzA15, 1500, {WLAZ, ADAPTER, ADAPTER, Kin()}}, "OST_ZA_DUZO_ADAPTEROW", W, true},
    // Closure 400 mm on a 500 mm base: a well between 500 and 900 mm needs a base with a welded shaft.
    {"R600_BetweenBaseAndClosure", {stR600, kzA15, 700, {Zw(rtWlaz, tzWlaz, 100), Zw(rtStozekTAR, tzStozek, 300), Kin()}}, "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", I, true},
    {"R600_NoHigherThanBase", {stR600, kzA15, 500, {Zw(rtWlaz, tzWlaz, 100), Zw(rtStozekTAR, tzStozek, 300), Kin()}}, "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", I, false},
    {"R600_TallEnough", {stR600, kzA15, 900, {Zw(rtWlaz, tzWlaz, 100), Zw(rtStozekTAR, tzStozek, 300), Kin()}}, "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", I, false},
    {"J600_NoWeldedShaftNote", {stJ600, kzA15, 700, {Zw(rtWlaz, tzWlaz, 100), Zw(rtStozekTAR, tzStozek, 300), Kin()}}, "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", I, false},

    // R425 and J425.
    {"R425_A15_ConcreteCoverWithoutCone", {stR425, kzA15, 1500, {POKRYWA_ZELBET, Rura(), Kin()}}, "OST_425_STOZKI_BET_POKR", W, true},
    {"R425_A15_ConcreteCoverAndCone", {stR425, kzA15, 1500, {POKRYWA_ZELBET, STOZEK_ZELBET, Rura(), Kin()}}, "OST_425_STOZKI_BET_POKR", W, false},
    {"J425_B125_ConcreteCoverWithoutCone", {stJ425, kzB125, 1500, {POKRYWA_ZELBET, Rura(), Kin()}}, "OST_425_STOZKI_BET_POKR", W, false},
    {"J425_A15_TARCoverWithoutCone", {stJ425, kzA15, 1500, {POKRYWA_TAR, Rura(), Kin()}}, "OST_425_STOZKI_TAR_POKR", W, true},
    {"J425_A15_TARConeUnderManholeTop", {stJ425, kzA15, 1500, {WLAZ, STOZEK_TAR, Rura(), Kin()}}, "OST_425_STOZKI_TAR_POKR", W, true},
    {"J425_A15_TARCoverAndCone", {stJ425, kzA15, 1500, {POKRYWA_TAR, STOZEK_TAR, Rura(), Kin()}}, "OST_425_STOZKI_TAR_POKR", W, false},
    {"R425_ThreePipesOneSealedCoupler", {stR425, kzA15, 3000, {WLAZ, Rura(), ZLACZKA_U, Rura(), Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, true},
    {"R425_TwoPipesOneSealedCoupler", {stR425, kzA15, 3000, {WLAZ, Rura(), ZLACZKA_U, Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, false},
    {"R425_B125_ManholeTopWithoutTelescope", {stR425, kzB125, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, true},
    {"J425_D400_GullyWithoutTelescope", {stJ425, kzD400, 1500, {WPUST, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, true},
    {"R425_B125_ManholeTopOnTelescope", {stR425, kzB125, 1500, {WLAZ_ZEL, RURA_TEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    {"R425_A15_ManholeTopWithoutTelescope", {stR425, kzA15, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    {"R425_D400_CoverNeedsNoTelescope", {stR425, kzD400, 1500, {POKRYWA, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    {"R425_BetweenBaseAndClosure", {stR425, kzA15, 700, {Zw(rtWlaz, tzWlaz, 100), Zw(rtRuraTel, tzRuraTeleskopowa, 300, 500), Kin()}}, "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", I, true},
    {"J425_NoWeldedShaftNote", {stJ425, kzA15, 700, {Zw(rtWlaz, tzWlaz, 100), Zw(rtRuraTel, tzRuraTeleskopowa, 300, 500), Kin()}}, "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", I, false},

    // J400.
    {"J400_TelescopeWithoutCuffSeal", {stJ400, kzA15, 1500, {WLAZ_ZEL, RURA_TEL, Rura(), Kin()}}, "OST_400_USZCZELKI_MANSZ", W, true},
    {"J400_TelescopeWithCuffSeal", {stJ400, kzA15, 1500, {WLAZ_ZEL, RURA_TEL, USZCZELKA_M, Rura(), Kin()}}, "OST_400_USZCZELKI_MANSZ", W, false},
    {"J400_TwoPipes", {stJ400, kzA15, 1500, {WLAZ_ZEL, Rura(), ZLACZKA_U, Rura(), Kin()}}, "OST_400_DUZO_RUR", W, true},
    {"J400_OnePipe", {stJ400, kzA15, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_400_DUZO_RUR", W, false},
    {"J400_A15_TARConeWithoutCover", {stJ400, kzA15, 1500, {WLAZ, STOZEK_TAR, Rura(), Kin()}}, "OST_425_STOZKI_TAR_POKR", W, true},
    {"J400_A15_ConcreteCoverIsNotChecked", {stJ400, kzA15, 1500, {POKRYWA_ZELBET, Rura(), Kin()}}, "OST_425_STOZKI_BET_POKR", W, false},
    {"J400_B125_ManholeTopWithoutTelescope", {stJ400, kzB125, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, true},
    {"J400_A15_ManholeTopWithoutTelescope", {stJ400, kzA15, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},

    // J315.
    {"J315_B125_CastIronTopWithoutTelescope", {stJ315, kzB125, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, true},
    {"J315_B125_Top3164142673", {stJ315, kzB125, 1500, {WLAZ_J315, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    {"J315_A15_CastIronTopWithoutTelescope", {stJ315, kzA15, 1500, {WLAZ_ZEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    {"J315_B125_CastIronTopOnTelescope", {stJ315, kzB125, 1500, {WLAZ_ZEL, RURA_TEL, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    // Only cast-iron manhole tops count here.
    {"J315_D400_PlainManholeTop", {stJ315, kzD400, 1500, {WLAZ, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, false},
    {"J315_D400_GullyWithoutTelescope", {stJ315, kzD400, 1500, {WPUST, Rura(), Kin()}}, "OST_POTRZEBNA_RURA_TELESKOPOWA", W, true},
    {"J315_A15_ConcreteCoverWithoutCone", {stJ315, kzA15, 1500, {POKRYWA_ZELBET, Rura(), Kin()}}, "OST_425_STOZKI_BET_POKR", W, true},
    {"J315_A15_TARCoverWithoutCone", {stJ315, kzA15, 1500, {POKRYWA_TAR, Rura(), Kin()}}, "OST_425_STOZKI_TAR_POKR", W, true},
    {"J315_ThreePipesOneSealedCoupler", {stJ315, kzA15, 3000, {WLAZ, Rura(), ZLACZKA_U, Rura(), Rura(), Kin()}}, "OST_ZA_MALO_DWUZLACZEK", W, true},

    // Custom orders.
    {"CustomOrderInStack", {stR600, kzA15, 1500, {WLAZ, Formularz(Kin(), tfKrocce)}}, "OST_FORMULARZ", tkFormularz, true},
    {"CustomOrderAmongAccessories", {stR600, kzA15, 1500, {WLAZ, Kin()}, {Formularz(Dod(rtFiltr), tfRury)}}, "OST_FORMULARZ", tkFormularz, true},
    {"NoCustomOrder", {stR600, kzA15, 1500, {WLAZ, Kin()}, {DRABINKA}}, "OST_FORMULARZ", tkFormularz, false},
};

// Adds the Regula parameter to the TestSprawdzen fixture, whose helpers Zbuduj, Znajdz and Klucze
// the test uses.
class Reguly : public TestSprawdzen, public ::testing::WithParamInterface<Regula> {};

}  // namespace

TEST_P(Reguly, FireOnlyWhenTheirConditionHolds) {
    const Regula& r = GetParam();
    // The well is built fresh for each row, so no messages carry over between rows.
    TOwned<TStudnia> s = Zbuduj(r.Studnia);
    WykonajSprawdzenia(s.get(), false);
    // Znajdz returns null when no message has the key, which the next assertion compares with
    // Jest.
    const TKomunikat* k = Znajdz(*s, QLatin1String(r.Klucz));
    // Lists every key that fired, so a failure shows which messages were produced instead.
    SCOPED_TRACE(Klucze(*s).join(QStringLiteral(", ")).toStdString());
    ASSERT_EQ(k != nullptr, r.Jest);
    // Reached with a null k only when absence was expected, since an unexpected null already
    // failed the assertion.
    if (!k) return;
    EXPECT_EQ(k->TypKomunikatu, r.Typ);
    // The message carries the well's name, which for a well built by Zbuduj is expected to be S1.
    EXPECT_EQ(k->NazwaStudzienki, QStringLiteral("S1"));
}

// Each row becomes one test instance named by its Opis.
INSTANTIATE_TEST_SUITE_P(Sprawdzenia, Reguly, ::testing::ValuesIn(TabelaRegul),
                         [](const ::testing::TestParamInfo<Regula>& i) { return std::string(i.param.Opis); });

TEST_F(TestSprawdzen, R1000MinimumHeightByOutletDiameter) {
    struct Granica {
        const char* Kolumna;
        int ZeStozkiem, BezStozka;
    };
    // The minimum height for each base column, with a concrete cone and without one. For "160" the
    // limits are 1102 and 615.
    const Granica granice[] = {{"160", 1102, 615}, {"200", 1158, 671}, {"250", 1215, 728}, {"315", 1269, 782}, {"400", 1269, 851}};
    for (const Granica& g : granice)
        for (bool stozek : {true, false}) {
            const int granica = stozek ? g.ZeStozkiem : g.BezStozka;
            // A cover on a base of the given column, with the cone put between them when stozek is
            // set.
            std::vector<El> stos = {POKRYWA, Kin(g.Kolumna)};
            if (stozek) stos.insert(stos.begin() + 1, STOZEK);
            // Each limit is tried one below and at the limit. For "160" with a cone, 1101 must
            // raise OST_1000_ZA_NISKA and 1102 must not.
            for (int h : {granica - 1, granica}) {
                TOwned<TStudnia> s = Zbuduj({stR1000, kzA15, h, stos});
                WykonajSprawdzenia(s.get(), false);
                EXPECT_EQ(Znajdz(*s, QStringLiteral("OST_1000_ZA_NISKA")) != nullptr, h < granica) << g.Kolumna << " stożek " << stozek << " H " << h;
            }
        }

    struct Przypadek {
        const char* opis;
        std::vector<El> stos;
        int h;
        bool jest;
    };
    // Edge cases at fixed heights. A base column outside the table, or no base at all, raises
    // nothing even at 100. With the lowest base, the 160 limit without a cone is 615, so 700
    // passes, while a lowest 400 needs 851, so 700 fails.
    const Przypadek przypadki[] = {
        {"a header outside the table", {POKRYWA, STOZEK, Kin("110")}, 100, false},
        {"no channel base", {POKRYWA, STOZEK}, 100, false},
        // The lowest channel base decides: 160 without a cone allows 615, 400 would need 851.
        {"lowest base", {POKRYWA, Kin("400"), Kin("160")}, 700, false},
        {"lowest base too low", {POKRYWA, Kin("160"), Kin("400")}, 700, true},
        // A TAR cone is no cone here.
        {"TAR cone", {WLAZ, STOZEK_TAR, Kin("160")}, 1100, false},
        {"concrete cone", {WLAZ, STOZEK, Kin("160")}, 1100, true},
    };
    for (const Przypadek& p : przypadki) {
        TOwned<TStudnia> s = Zbuduj({stR1000, kzA15, p.h, p.stos});
        WykonajSprawdzenia(s.get(), false);
        // With a TAR cone the 160 base uses the no-cone limit of 615, so 1100 passes. With a
        // concrete cone it needs 1102, so 1100 raises the message.
        EXPECT_EQ(Znajdz(*s, QStringLiteral("OST_1000_ZA_NISKA")) != nullptr, p.jest) << p.opis;
    }
}
