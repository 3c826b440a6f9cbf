/*
 * Checks the shipped constants INI file against the keys the program reads from it. Each
 * check-message key listed here must have a text of at most 200 characters, the message section
 * must hold exactly those keys, and both well-status texts must exist. The path, log, internet and
 * note-template settings must also be ready as shipped. The fixture loads the file again for each
 * test and stops the test if the file fails to load or has no sections.
 */
#include "Instalacja.h"
#include "Platforma/IniFile.h"

#include <gtest/gtest.h>

namespace {

// The check-message keys looked up in the Ostrzezenia section; the count is pinned below and the
// section must match it exactly, so adding a message means adding its key here.
const char* const kOstrzezenia[] = {
    "OST_1000NG_NIE_ZALECA_DRABINKI", "OST_1000_PIERSCIEN", "OST_1000_PIERSC_DO_WLAZU",
    "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA", "OST_1000_USZCZELKI_1000", "OST_1000_ZA_DUZO_STOZKOW",
    "OST_1000_ZA_NISKA", "OST_400_DUZO_RUR", "OST_400_USZCZELKI_MANSZ", "OST_425_STOZKI_BET_POKR",
    "OST_425_STOZKI_TAR_POKR", "OST_BEZ_OPTYMALIZACJI", "OST_BEZ_TRZONU_DO_CIECIA", "OST_BRAK_AD_AD_ZEL", "OST_BRAK_ELEMENTOW",
    "OST_BRAK_ST_PIER_ADAP", "OST_BRAK_ZWIENCZENIA", "OST_FORMULARZ", "OST_M1000_NIE_MA_STUDZIENKI",
    "OST_M1000_ZA_DUZO_STUDZIENEK", "OST_NIE_UZYWAC_DRABINEK", "OST_POTRZEBNA_RURA_TELESKOPOWA",
    "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_1",
    "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_2", "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0",
    "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_1", "OST_STUDNIA_ZA_NISKA", "OST_STUDNIA_ZA_WYSOKA",
    "OST_TELESKOP_805", "OST_TYLKO_JEDNA_RURA_TELESKOPOWA", "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM",
    "OST_ZA_DUZO_ADAPTEROW", "OST_ZA_DUZO_PIERSCIENI_LUB_STOZKOW", "OST_ZA_DUZO_ZWIENCZEN",
    "OST_ZA_MALO_DWUZLACZEK", "OST_SIEC_BRAK_POLACZENIA", "OST_SIEC_KASKADA", "OST_SIEC_KASKADA_BEZ_ZESTAWU",
    "OST_SIEC_PRZECIWSPADEK", "OST_SIEC_KORONY", "OST_SIEC_DWA_ODPLYWY", "INF_SIEC_UWAGA",
    "OST_WYPOR", "OST_PRZEMARZANIE", "OST_GLEBOKOSC_EN13598",
};

class DaneInstalacji : public ::testing::Test {
protected:
    void SetUp() override {
        const QString sciezka = TInstalacjaTestowa::ZrodlaDanych() + QStringLiteral("/Kamzar.Stale.ini");
        ASSERT_TRUE(ini.Load(sciezka)) << sciezka.toStdString();
        ASSERT_FALSE(ini.ReadSections().isEmpty()) << sciezka.toStdString();
    }
    TIniFile ini;
};

TEST_F(DaneInstalacji, EveryCheckMessageAndWellStatusHasAText) {
    // Fails compilation if a key is added or removed without updating the count of 46.
    static_assert(std::size(kOstrzezenia) == 46);
    for (const char* klucz : kOstrzezenia) {
        const QString tekst = ini.ReadString(QStringLiteral("Ostrzezenia"), QLatin1String(klucz));
        EXPECT_FALSE(tekst.isEmpty()) << klucz;
        EXPECT_LE(tekst.size(), 200) << klucz;
    }
    // Catches keys present in the file but missing from the list above.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Ostrzezenia")).size(), qsizetype(std::size(kOstrzezenia)));
    for (const char* klucz : {"STR_STUDNIA_OK", "STR_STUDNIA_PUSTA"})
        EXPECT_FALSE(ini.ReadString(QStringLiteral("Status studni"), QLatin1String(klucz)).isEmpty()) << klucz;
}

TEST_F(DaneInstalacji, ShippedSettingsAreReadyForUse) {
    EXPECT_FALSE(ini.ReadString(QStringLiteral("Sciezki"), QStringLiteral("FOLDER_LOKALNY_PROGRAMU")).isEmpty());
    EXPECT_FALSE(ini.ReadString(QStringLiteral("Sciezki"), QStringLiteral("PLIK_ZMIENNE_INI")).isEmpty());
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Logi"), QStringLiteral("TWORZ_LOGI")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("Internet"), QStringLiteral("Host")));
    // Host must be present in the shipped file but left empty.
    EXPECT_TRUE(ini.ReadString(QStringLiteral("Internet"), QStringLiteral("Host")).isEmpty());

    // Counts Tekst1, Tekst2 and onwards up to the first missing or empty one, so a gap in the
    // numbering ends the count early; the shipped file must hold three to five.
    int teksty = 0;
    while (!ini.ReadString(QStringLiteral("Autoteksty uwag"), QStringLiteral("Tekst%1").arg(teksty + 1)).isEmpty())
        ++teksty;
    EXPECT_GE(teksty, 3);
    EXPECT_LE(teksty, 5);
}

}  // namespace
