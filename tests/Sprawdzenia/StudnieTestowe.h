/*
 * Builds small test wells from plain value descriptions and prepares the global state the checks
 * read. Each El describes one element, and the factory functions fill it in for kinetas, pipes,
 * shaft parts, closures and extras. Zbuduj turns a Stud into an owned TStudnia by creating one
 * TElement per El, in list order. TUstawieniaTestowe replaces the process-wide installation
 * settings until it is destroyed, so nested instances must end in reverse order of creation.
 * TestSprawdzen loads those settings and the relation rows once per suite and removes both
 * afterwards. Znajdz and Klucze read the resulting messages back by their first line.
 */
#pragma once
// Small wells for the check tests: elements described by value, a well built from them, settings
// whose message texts are their own keys, and a relation table that accepts the clean wells.
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"
#include "Instalacja.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// An empty Kolumna or Indeks means the value is not set; NowyElement then falls back to the
// relation type string for the index, and it reads Kolumna only for kinetas.
struct El {
    TRelTyp Rel;
    TTypElementu Typ;
    TTypZwienczenia Tz = tzAdapter;
    double Hmin = 0;
    double Hmax = 0;
    const char* Kolumna = "";
    const char* Indeks = "";
    TTypFormularza Formularz = tfBrak;
};

// A kineta has a fixed height, with AH used as both minimum and maximum.
constexpr El Kin(const char* AKolumna = "160", double AH = 500) { return {rtKineta, elKineta, tzAdapter, AH, AH, AKolumna}; }
// A shaft pipe whose height can be cut anywhere between AHmin and AHmax.
constexpr El Rura(double AHmin = 100, double AHmax = 2000) { return {rtRura, elTrzon, tzAdapter, AHmin, AHmax}; }
// A fixed-height shaft part; couplers and seals below use the default height of 0.
constexpr El Trz(TRelTyp ARel, double AH = 0) { return {ARel, elTrzon, tzAdapter, AH, AH}; }
// A negative AHmax means the same as AHmin. So Zw(rtStozek, tzStozek, 600) is a fixed 600, while
// Zw(rtRuraTel, tzRuraTeleskopowa, 300, 500) is a range.
constexpr El Zw(TRelTyp ARel, TTypZwienczenia ATz, double AHmin = 0, double AHmax = -1) {
    return {ARel, elZwienczenie, ATz, AHmin, AHmax < 0 ? AHmin : AHmax};
}
constexpr El Dod(TRelTyp ARel) { return {ARel, elDodatek}; }
// Indeks and Formularz take the El by value and return the changed copy, so the constants below
// stay as they are.
constexpr El Indeks(El AE, const char* AIndeks) {
    AE.Indeks = AIndeks;
    return AE;
}
constexpr El Formularz(El AE, TTypFormularza AForm) {
    AE.Formularz = AForm;
    return AE;
}

// The closure and shaft constants all have zero height, which suits tests that do not depend on
// heights.
constexpr El WLAZ = Zw(rtWlaz, tzWlaz);
constexpr El WLAZ_ZEL = Zw(rtWlazZel, tzWlaz);
constexpr El WLAZ_J315 = Indeks(Zw(rtWlazZel, tzWlaz), "3164142673");
constexpr El POKRYWA = Zw(rtPokrywa, tzPokrywa);
constexpr El POKRYWA_TAR = Zw(rtPokrywaTAR, tzPokrywa);
constexpr El POKRYWA_ZELBET = Zw(rtPokrywaZelBet, tzPokrywa);
constexpr El WPUST = Zw(rtWpustZel, tzWpust);
constexpr El INNE_ZWIENCZENIE = Zw(rtWiaderko, tzInny);
constexpr El STOZEK = Zw(rtStozek, tzStozek);
constexpr El STOZEK_TAR = Zw(rtStozekTAR, tzStozek);
constexpr El STOZEK_ZELBET = Zw(rtStozekZelBet, tzStozek);
constexpr El ADAPTER = Zw(rtAdapter, tzAdapter);
// A closure part of kind adapter whose relation type is not rtAdapter.
constexpr El ADAPTER_STOZKA_TAR = Zw(rtStozekTARAdapt, tzAdapter);
constexpr El PIERSCIEN = Zw(rtPierscien, tzPierscien);
constexpr El PIERSCIEN_ODC = Zw(rtPierscienOdcZel, tzPierscien);
constexpr El RURA_TEL = Zw(rtRuraTel, tzRuraTeleskopowa);
constexpr El ZLACZKA = Trz(rtZlaczka);
constexpr El ZLACZKA_U = Trz(rtZlaczkaUszcz);
constexpr El USZCZELKA = Trz(rtUszczelka);
constexpr El USZCZELKA_M = Trz(rtUszczelkaMansz);
constexpr El DRABINKA = Dod(rtDrabinka);

// Stos lists the stack from the top element (index 0) down to the bottom base. Dodatki go to the
// well's separate list of extras.
struct Stud {
    TTypStudni Typ;
    TKlasaZwienczenia Klasa;
    int H;  // mm
    std::vector<El> Stos;
    std::vector<El> Dodatki = {};
};

// The element is created with no owner. Its name, and its index when Indeks is empty, is the
// relation type string. Only a kineta gets the column header.
inline TElement* NowyElement(const El& AE) {
    auto* e = new TElement(nullptr);
    e->SetNazwa(TElement::DajRelTypStr(AE.Rel));
    e->UstawIndeks(*AE.Indeks ? QString::fromLatin1(AE.Indeks) : TElement::DajRelTypStr(AE.Rel));
    e->UstawRelTyp(AE.Rel);
    e->UstawTypElementu(AE.Typ);
    e->UstawTypZwienczenia(AE.Tz);
    e->UstawHmin(AE.Hmin);
    e->UstawHmax(AE.Hmax);
    if (AE.Typ == elKineta) e->UstawNaglowekKolumny(QString::fromLatin1(AE.Kolumna));
    e->UstawTypFormularza(AE.Formularz);
    return e;
}

// The well's height is set through the two levels: ground at 100 m and bottom at 100 − AH/1000.
// For example, 2450 mm gives a bottom at 97.55 m, a 2.45 m well. Dividing by 1000.0 keeps the
// fraction that integer division would drop.
inline void UstawWysokosc(TStudnia& AStudnia, int AH) {
    AStudnia.SetRzTerenuM(100);
    AStudnia.SetRzDnaM(100 - AH / 1000.0);
}

// Every built well is named S1. Type, class and height are set before the elements are added, the
// stack in Stos order and then the extras.
inline TOwned<TStudnia> Zbuduj(const Stud& AS) {
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->SetNazwa(QStringLiteral("S1"));
    s->UstawTypStudni(AS.Typ);
    s->UstawKlasaZwienczenia(AS.Klasa);
    UstawWysokosc(*s, AS.H);
    for (const El& e : AS.Stos) s->Elementy()->Add(NowyElement(e));
    for (const El& e : AS.Dodatki) s->Dodatki()->Add(NowyElement(e));
    return s;
}

// The message whose first line is the text of AKlucz (texts are keys here), or null.
inline const TKomunikat* Znajdz(const TStudnia& AS, const QString& AKlucz) {
    // Returns the first match in the list's stored order.
    for (const TKomunikat& k : *AS.Komunikaty())
        if (k.Tekst.section(QLatin1Char('\n'), 0, 0) == AKlucz) return &k;
    return nullptr;
}

// A message whose text has several lines contributes only its first line.
inline QStringList Klucze(const TStudnia& AS) {
    QStringList l;
    for (const TKomunikat& k : *AS.Komunikaty()) l << k.Tekst.section(QLatin1Char('\n'), 0, 0);
    return l;
}

// Installation settings made current for the life of the object; empty Ini is the shipped file.
class TUstawieniaTestowe {
public:
    // FPoprzednie is initialised after FInst and FUst but before the body runs, so it holds the
    // settings that were current before this object made FUst current.
    explicit TUstawieniaTestowe(const QString& AIni = {}) : FInst(AIni), FUst(FInst.SciezkaProgramu(), QString()), FPoprzednie(UstawieniaStale()) {
        UstawUstawieniaStale(&FUst);
    }
    // This puts back whatever was current at construction. An instance made inside a test
    // therefore returns to the suite's settings, not to none.
    ~TUstawieniaTestowe() { UstawUstawieniaStale(FPoprzednie); }
    const TUstawieniaStale& Ustawienia() const { return FUst; }

    // Every message text is its own key.
    static QString IniKluczy() {
        // In [Ostrzezenia] each key is mapped to itself. A check's message text then equals its
        // key, and tests compare keys instead of the installation's wording.
        static const char* const ostrzezenia[] = {
            "OST_1000NG_NIE_ZALECA_DRABINKI", "OST_1000_PIERSCIEN", "OST_1000_PIERSC_DO_WLAZU", "OST_1000_SPROBUJ_Z_PLYTA_STROPOWA",
            "OST_1000_USZCZELKI_1000", "OST_1000_ZA_DUZO_STOZKOW", "OST_1000_ZA_NISKA", "OST_400_DUZO_RUR", "OST_400_USZCZELKI_MANSZ",
            "OST_425_STOZKI_BET_POKR", "OST_425_STOZKI_TAR_POKR", "OST_BEZ_OPTYMALIZACJI", "OST_BEZ_TRZONU_DO_CIECIA", "OST_BRAK_AD_AD_ZEL", "OST_BRAK_ELEMENTOW",
            "OST_BRAK_ST_PIER_ADAP", "OST_BRAK_ZWIENCZENIA", "OST_FORMULARZ", "OST_M1000_NIE_MA_STUDZIENKI", "OST_M1000_ZA_DUZO_STUDZIENEK",
            "OST_NIE_UZYWAC_DRABINEK", "OST_POTRZEBNA_RURA_TELESKOPOWA", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0",
            "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_1", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_2", "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0",
            "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_1", "OST_STUDNIA_ZA_NISKA", "OST_STUDNIA_ZA_WYSOKA", "OST_TELESKOP_805",
            "OST_TYLKO_JEDNA_RURA_TELESKOPOWA", "OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM", "OST_ZA_DUZO_ADAPTEROW",
            "OST_ZA_DUZO_PIERSCIENI_LUB_STOZKOW", "OST_ZA_DUZO_ZWIENCZEN", "OST_ZA_MALO_DWUZLACZEK"};
        QString ini = QStringLiteral("[Ostrzezenia]\n");
        // Both markers receive the same k, giving lines such as "OST_FORMULARZ=OST_FORMULARZ".
        for (const char* k : ostrzezenia) ini += QStringLiteral("%1=%1\n").arg(QLatin1String(k));
        return ini + QStringLiteral("[Status studni]\nSTR_STUDNIA_OK=STR_STUDNIA_OK\nSTR_STUDNIA_PUSTA=STR_STUDNIA_PUSTA\n");
    }

private:
    TInstalacjaTestowa FInst;
    TUstawieniaStale FUst;
    TUstawieniaStale* FPoprzednie;
};

// Contacts (lower, upper) in the main layer that the tests' clean wells need, per well type.
inline void WczytajRelacjeTestowe() {
    // Pod is the relation type of the lower element of a contact and Nad that of the element
    // directly above it.
    struct Kontakt {
        TTypyStudni Typy;
        TRelTyp Pod, Nad;
    };
    const TTypyStudni wszystkie = TTypyStudni::Wszystkie();
    // For example, the R1000NG clean well needs kineta–rura, rura–zlaczka, zlaczka–rura,
    // rura–stozek and stozek–wlaz, which are the first five rows here.
    const Kontakt kontakty[] = {
        {wszystkie, rtKineta, rtRura},
        {{stR1000NG}, rtRura, rtZlaczka},
        {{stR1000NG}, rtZlaczka, rtRura},
        {{stR1000NG, stR1000}, rtRura, rtStozek},
        {{stR1000NG}, rtStozek, rtWlaz},
        {{stR1000, stR600, stJ600, stR425, stJ425}, rtRura, rtStozekTAR},
        {{stR1000, stR600, stJ600}, rtStozekTAR, rtWlaz},
        {{stR1000}, rtRura, rtUszczelka},
        {{stR1000}, rtUszczelka, rtStozek},
        {{stR1000}, rtStozek, rtPokrywa},
        {{stR600, stJ600}, rtRura, rtZlaczkaUszcz},
        {{stR600, stJ600}, rtZlaczkaUszcz, rtRura},
        {{stR425, stJ425, stJ315}, rtRura, rtRuraTel},
        {{stR425, stJ425, stJ400, stJ315}, rtRuraTel, rtWlazZel},
        {{stR425, stJ425}, rtStozekTAR, rtPokrywaTAR},
        {{stJ400}, rtRura, rtUszczelkaMansz},
        {{stJ400}, rtUszczelkaMansz, rtRuraTel},
        {{stJ315}, rtRura, rtWlazZel},
    };
    std::vector<TWierszRelacji> wiersze;
    // Each contact becomes one row per well type it contains, walking the type enum by index. The
    // last field of every row is 0.
    for (const Kontakt& k : kontakty)
        for (int t = 0; t < TOpisTypu<TTypStudni>::Liczba; ++t)
            if (k.Typy.Zawiera(static_cast<TTypStudni>(t)))
                wiersze.push_back({TStudnia::DajTypStudniStr(static_cast<TTypStudni>(t)), TElement::DajRelTypStr(k.Pod), TElement::DajRelTypStr(k.Nad), 0});
    TRelacje::WczytajTabliceRelacji(wiersze);
}

// Key texts and the test relations for a whole suite.
class TestSprawdzen : public ::testing::Test {
protected:
    // This runs once before the suite's first test. The static settings object then stays current
    // until TearDownTestSuite.
    static void SetUpTestSuite() {
        Ustawienia = std::make_unique<TUstawieniaTestowe>(TUstawieniaTestowe::IniKluczy());
        WczytajRelacjeTestowe();
    }
    // Teardown undoes setup in reverse order: first the relation table, then the settings, whose
    // destructor restores the previous ones.
    static void TearDownTestSuite() {
        TRelacje::Wyczysc();
        Ustawienia.reset();
    }
    static inline std::unique_ptr<TUstawieniaTestowe> Ustawienia;
};
