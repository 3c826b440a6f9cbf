/*
 * Runs a well's checks and writes their results as messages into the well's TKomunikaty.
 * WykonajSprawdzenia builds a TSprawdzanie on the well. Its Wykonaj clears the messages and
 * refreshes the well's statistics, which the counting helpers N, Z and T read. It then runs the
 * height, element-count, stack-order, line, network, buoyancy, frost and standard checks in a
 * fixed order. Order matters because SprawdzWylaczenieZOptymalizacji inspects the messages already
 * added, so only earlier checks can exclude the well from optimisation. Texts come from the fixed
 * settings by key and get their values through WstawWartosci.
 */
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Helpers/FormyLiczby.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TProjektModelu.h"
#include "Encje/TRelacje.h"
#include "Encje/TWyporStudni.h"
#include "Encje/TStudnia.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// Depths in whole millimetres: levels are typed in centimetres, and comparing the rounded height
// keeps the float noise of a level difference (5.000000000000001 m) from crossing a limit.
constexpr int GlebokoscZalecanaR1000 = 5000;
// R1000 wells use this 5 m / 9 m pair, other types use the 6 m / 10 m pair below, and R1000NG only
// the 10 m limit.
constexpr int GlebokoscDopuszczalnaR1000 = 9000;
constexpr int GlebokoscZalecana = 6000;
constexpr int GlebokoscDopuszczalna = 10000;
// Shaft lengths (mm) outside which an R1000NG ladder is advised against; above the upper one
// no ladder at all.
constexpr double TrzonDrabinkiMin = 400;
// Also used by the depth check: an R1000NG shaft longer than this gets the no-ladders note instead
// of the depth error.
constexpr double TrzonDrabinkiMaks = 5000;
// The J315 cast-iron manhole top that carries its load without a telescopic pipe.
const QString IndeksWlazuJ315BezTeleskopu = QStringLiteral("3164142673");

// Lowest R1000 well height (mm) for the outlet diameter of its channel base.
struct TMinWysokoscR1000 {
    // Compared with the channel base's column header, e.g. "200".
    const char* NaglowekKolumny;
    int ZeStozkiem;
    int BezStozka;
};
// Example: a DN200 base with a cone needs HStudni of at least 1158 mm, and without a cone 671 mm;
// a header missing from the table is never reported as too low.
constexpr TMinWysokoscR1000 MinWysokosciR1000[] = {
    {"160", 1102, 615}, {"200", 1158, 671}, {"250", 1215, 728}, {"315", 1269, 782}, {"400", 1269, 851},
};

// Without fixed settings the text is empty, but the message is still added under its key.
QString TekstOstrzezenia(const QString& AKlucz) {
    const TUstawieniaStale* u = UstawieniaStale();
    return u ? u->DajOstrzezenie(AKlucz) : QString();
}

QString TekstStatusu(const QString& AKlucz) {
    const TUstawieniaStale* u = UstawieniaStale();
    return u ? u->DajStatusStudni(AKlucz) : QString();
}

class TSprawdzanie {
public:
    // The well must already have a message list, since Komunikaty() is dereferenced once here and
    // K stays bound to it.
    explicit TSprawdzanie(TStudnia& AStudnia) : S(AStudnia), K(*AStudnia.Komunikaty()) {}

    bool Wykonaj(bool AUproszczone) {
        // Clearing first makes every run replace the previous messages rather than add to them.
        K.Clear();
        // Refreshed before any check, because N, Z and T read these counts.
        S.stat = S.DajStatystyke();
        SprawdzGlebokoscStudni();
        if (!AUproszczone) {
            SprawdzLiczbeKinet();
            SprawdzLiczbeZwienczen();
            SprawdzKolejnoscElementow();
            SprawdzWysokoscElementow();
            SprawdzRegulyLinii();
        }
        // Its tkFormularz is not one of the signals the exclusion looks for, so a custom order
        // alone does not exclude the well.
        SprawdzFormularze();
        SprawdzWylaczenieZOptymalizacji();
        // After the exclusion: what the pipes and the ground ask of the well does not change how
        // its shaft is cut. Checked in both modes, since a level change may bring any of it.
        SprawdzPolaczeniaSieci();
        SprawdzWypor();
        SprawdzPrzemarzanie();
        // The depth limits of the line stay what colours the light; the product standard's is a note.
        if (!AUproszczone) SprawdzGlebokoscNormy();
        // Taken before the OK line is added, so that line cannot affect the result.
        S.StudniaOK = K.OK();
        // Any message at all, even an informational one, suppresses the OK line.
        if (K.Count() == 0) K.Add(TekstStatusu(QStringLiteral("STR_STUDNIA_OK")), S.Nazwa(), tkOK, QStringLiteral("STR_STUDNIA_OK"));
        return S.StudniaOK;
    }

private:
    TStudnia& S;
    TKomunikaty& K;

    // Counts by relation type, closure type and element type, taken from the statistics refreshed
    // in Wykonaj.
    int N(TRelTyp r) const { return S.stat.RelTypy[r]; }
    int Z(TTypZwienczenia z) const { return S.stat.TypyZwie[z]; }
    int T(TTypElementu k) const { return S.stat.Typy[k]; }
    // B125 and D400 count as traffic-loaded classes here.
    bool KlasaObciazona() const { return S.KlasaZwienczenia() == kzB125 || S.KlasaZwienczenia() == kzD400; }

    void Dodaj(const char* AKlucz, TTypKomunikatu ATyp) {
        K.Add(TekstOstrzezenia(QLatin1String(AKlucz)), S.Nazwa(), ATyp, QLatin1String(AKlucz));
    }
    void Blad(const char* AKlucz) { Dodaj(AKlucz, tkBlad); }
    void Ostrzezenie(const char* AKlucz) { Dodaj(AKlucz, tkOstrzezenie); }
    void Informacja(const char* AKlucz) { Dodaj(AKlucz, tkInformacja); }

    // One message made of several keys' texts, each ending its own line; its key is the common
    // stem of theirs ("..._0", "..._1" give "...").
    void DodajZlozony(std::initializer_list<const char*> AKlucze, TTypKomunikatu ATyp) {
        QString t;
        for (const char* k : AKlucze) t += TekstOstrzezenia(QLatin1String(k)) + QLatin1Char('\n');
        // The list must not be empty, since its first key is dereferenced.
        const QString pierwszy = QLatin1String(*AKlucze.begin());
        // Example: "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0" gives "OST_STUDNIA_PRZEKR_WYS_DOP_pow10";
        // a key without '_' is kept whole, because left(-1) returns the full string.
        K.Add(t, S.Nazwa(), ATyp, pierwszy.left(pierwszy.lastIndexOf(QLatin1Char('_'))));
    }
    void GlebokoscPonadZalecana(TTypKomunikatu ATyp) {
        DodajZlozony({"OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_1", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_2"}, ATyp);
    }
    void GlebokoscPonadDopuszczalna(TTypKomunikatu ATyp) {
        DodajZlozony({"OST_STUDNIA_PRZEKR_WYS_DOP_pow10_0", "OST_STUDNIA_PRZEKR_WYS_DOP_pow10_1"}, ATyp);
    }

    void SprawdzGlebokoscStudni() {
        // In millimetres, like the limit constants.
        const int h = S.HStudni();
        switch (S.TypStudni()) {
            case stR1000NG:
                // The shaft-length note takes precedence: with HRur 4000 and h 10500 the error is
                // raised, but with HRur 5200 only the note appears.
                if (S.HRur() > TrzonDrabinkiMaks)
                    Informacja("OST_NIE_UZYWAC_DRABINEK");
                else if (h > GlebokoscDopuszczalna)
                    GlebokoscPonadDopuszczalna(tkBlad);
                break;
            case stR1000:
                // The ranges do not overlap, so at most one message appears, and for R1000 it is
                // always informational: h 7000 gives the 5–10 text, h 9500 the above-10 text.
                if (h > GlebokoscZalecanaR1000 && h <= GlebokoscDopuszczalnaR1000) GlebokoscPonadZalecana(tkInformacja);
                if (h > GlebokoscDopuszczalnaR1000) GlebokoscPonadDopuszczalna(tkInformacja);
                break;
            default:
                // Same scheme with 6000/10000: h 6000 exactly gives nothing, h 6001 gives the 5–10
                // text.
                if (h > GlebokoscZalecana && h <= GlebokoscDopuszczalna) GlebokoscPonadZalecana(tkInformacja);
                if (h > GlebokoscDopuszczalna) GlebokoscPonadDopuszczalna(tkInformacja);
                break;
        }
    }

    void SprawdzLiczbeKinet() {
        // Exactly one channel base is expected.
        if (T(elKineta) >= 2) Ostrzezenie("OST_M1000_ZA_DUZO_STUDZIENEK");
        if (T(elKineta) == 0) Ostrzezenie("OST_M1000_NIE_MA_STUDZIENKI");
    }

    void SprawdzLiczbeZwienczen() {
        const int w = Z(tzWlaz), p = Z(tzPokrywa), g = Z(tzWpust), s = Z(tzStozek), i = Z(tzInny);
        // Manhole, cover and gully exclude one another, and cones and other closures may appear at
        // most once each. Example: a cover with a gully warns, while a manhole with one cone does
        // not.
        if (w > 1 || w + p > 1 || w + g > 1 || p + g > 1 || s > 1 || i > 1) Ostrzezenie("OST_ZA_DUZO_ZWIENCZEN");
        // A cone alone does not close the well.
        if (w + p + g + i == 0) Ostrzezenie("OST_BRAK_ZWIENCZENIA");
    }

    // Both relation types count as a channel base for the order walk.
    static bool JestKineta(const TElement* e) { return e->RelTyp() == rtKineta || e->RelTyp() == rtStudzienka; }
    static bool JestZwienczenieGorne(const TElement* e) {
        // Only these four end the stack from the top; a cone, ring, adapter or telescopic pipe
        // does not.
        return e->TypElementu() == elZwienczenie && TTypyZwienczenia{tzPokrywa, tzWlaz, tzWpust, tzInny}.Zawiera(e->TypZwienczenia());
    }

    // Walks up from the channel bases to the top closure; each element must be allowed directly
    // below its upper neighbour in this well's type.
    void SprawdzKolejnoscElementow() {
        const TElemList* l = S.Elementy();
        // Row 0 of the relation table for this well type: for each upper element's relation type,
        // the set of types allowed directly below it.
        const auto& dozwolonePod = TRelacje::TablicaRelacjiD()[S.TypStudni()][0];
        // Index 0 is the top and Count()-1 the bottom, so the trailing run of bases is marked OK
        // without a check.
        int i = l->Count() - 1;
        for (; i >= 0 && JestKineta(l->Items(i)); --i) l->Items(i)->UstawRelOK(true);
        const int koniecKinet = i;
        bool zle = false;
        // Stops at index 0 or at the first top closure, neither of which is marked; i > 0 keeps
        // Items(i - 1) valid.
        for (; i > 0 && !JestZwienczenieGorne(l->Items(i)); --i) {
            TElement* e = l->Items(i);
            const bool ok = dozwolonePod[l->Items(i - 1)->RelTyp()].Zawiera(e->RelTyp());
            e->UstawRelOK(ok);
            zle = zle || !ok;
        }
        // After the walk, whose marks a misplaced base would otherwise pass.
        zle = SprawdzOdwroconyStos(koniecKinet) || zle;
        // One message, however many elements are misplaced.
        if (zle) Dodaj("OST_BRAK_ELEMENTOW", tkZleRelacje);
    }

    // The walk stops at the first top closure from the bottom, so it never sees a stack put
    // together upside down: a channel base above the bottom run (positions up to AKoniecKinet),
    // or a top closure with shaft parts above it, is out of order wherever it stands.
    bool SprawdzOdwroconyStos(int AKoniecKinet) {
        const TElemList* l = S.Elementy();
        bool zle = false;
        bool trzonWyzej = false;
        // Example: [kineta, trzon, wlaz, kineta] ends the bottom run at index 2; the walk stops at
        // the manhole at once. Here the kineta at 0 is flagged, and the manhole at 2 is flagged
        // because the shaft at 1 lies above it.
        for (int j = 0; j < l->Count(); ++j) {
            TElement* e = l->Items(j);
            if ((j <= AKoniecKinet && JestKineta(e)) || (trzonWyzej && JestZwienczenieGorne(e))) {
                e->UstawRelOK(false);
                zle = true;
            }
            trzonWyzej = trzonWyzej || e->TypElementu() == elTrzon;
        }
        return zle;
    }

    void SprawdzWysokoscElementow() {
        const int h = S.HStudni();
        if (h > S.Hmax()) Blad("OST_STUDNIA_ZA_NISKA");
        if (h < S.Hmin()) Blad("OST_STUDNIA_ZA_WYSOKA");
        // Nothing in elements or additions: an informational status text.
        if (S.CountElementyIDodatki() == 0) K.Add(TekstStatusu(QStringLiteral("STR_STUDNIA_PUSTA")), S.Nazwa(), tkInformacja, QStringLiteral("STR_STUDNIA_PUSTA"));
        if (N(rtRuraTel) > 1) Ostrzezenie("OST_TYLKO_JEDNA_RURA_TELESKOPOWA");
        if (Z(tzStozek) > 1 || Z(tzPierscien) > 1) Ostrzezenie("OST_ZA_DUZO_PIERSCIENI_LUB_STOZKOW");
    }

    void SprawdzRegulyLinii() {
        // Any other well type has no line-specific rules.
        switch (S.TypStudni()) {
            case stR1000NG: SprawdzR1000NG(); break;
            case stR1000: SprawdzR1000(); break;
            case stR600:
            case stJ600: SprawdzDN600(); break;
            case stR425:
            case stJ425: SprawdzDN425(); break;
            case stJ400: SprawdzJ400(); break;
            case stJ315: SprawdzJ315(); break;
        }
    }

    // Every joint of two shaft pipes needs one coupler of the line's kind.
    void SprawdzDwuzlaczki(TRelTyp AZlaczka) {
        // Example: 3 pipes need 2 couplers, so 1 coupler warns (1+1 < 3); a single pipe never
        // warns, and surplus couplers do not either.
        if (N(rtRura) > 1 && N(AZlaczka) + 1 < N(rtRura)) Ostrzezenie("OST_ZA_MALO_DWUZLACZEK");
    }
    void SprawdzPokrywyZelBetA15() {
        // Under A15, each reinforced-concrete cover needs a matching cone, and vice versa.
        if (S.KlasaZwienczenia() == kzA15 && N(rtPokrywaZelBet) != N(rtStozekZelBet)) Ostrzezenie("OST_425_STOZKI_BET_POKR");
    }
    void SprawdzPokrywyTARA15() {
        if (S.KlasaZwienczenia() == kzA15 && N(rtPokrywaTAR) != N(rtStozekTAR)) Ostrzezenie("OST_425_STOZKI_TAR_POKR");
    }
    // Under traffic load a manhole or gully top rests on a telescopic pipe.
    void SprawdzRureTeleskopowa(int AZamkniecia) {
        // AZamkniecia is the count of closures that need the pipe; the caller chooses which ones
        // count.
        if (KlasaObciazona() && AZamkniecia > 0 && Z(tzRuraTeleskopowa) == 0) Ostrzezenie("OST_POTRZEBNA_RURA_TELESKOPOWA");
    }
    // Too low for the closure on a standard channel base, but high enough for the base itself.
    void SprawdzKineteZDogrzanymTrzonem() {
        const int h = S.HStudni();
        // Applies only when h lies strictly between the minimum of the base alone and the minimum
        // of the base with the closure.
        if (h < S.Elementy()->Hmin(TTypyElementow{elKineta, elZwienczenie}) && h > S.Elementy()->Hmin(TTypyElementow{elKineta}))
            Informacja("OST_ZAMOW_KINETE_Z_DOGRZANYM_TRZONEM");
    }

    void SprawdzR1000NG() {
        if (Z(tzWlaz) > 0 && Z(tzStozek) == 0 && Z(tzPierscien) == 0 && Z(tzAdapter) == 0) Ostrzezenie("OST_BRAK_ST_PIER_ADAP");
        if (Z(tzWpust) > 0 && Z(tzAdapter) == 0) Ostrzezenie("OST_BRAK_AD_AD_ZEL");
        // Outside 400–5000 mm of shaft, any ladder is advised against.
        if ((S.HRur() < TrzonDrabinkiMin || S.HRur() > TrzonDrabinkiMaks) && N(rtDrabinka) > 0) Informacja("OST_1000NG_NIE_ZALECA_DRABINKI");
        if (N(rtStozek) > 1) Ostrzezenie("OST_1000_ZA_DUZO_STOZKOW");
        SprawdzDwuzlaczki(rtZlaczka);
        if (S.HStudni() < S.Hmin() && N(rtStozek) > 0) Informacja("OST_1000_SPROBUJ_Z_PLYTA_STROPOWA");
        if (N(rtAdapter) > 1) Ostrzezenie("OST_ZA_DUZO_ADAPTEROW");
    }

    bool R1000ZaNiska() const {
        // Without a channel base there is no table row to compare with, so the well is not called
        // too low.
        const TElement* kineta = S.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
        if (!kineta) return false;
        // The first matching header decides; the cone count chooses the column.
        for (const TMinWysokoscR1000& m : MinWysokosciR1000)
            if (kineta->NaglowekKolumny() == QLatin1String(m.NaglowekKolumny))
                return S.HStudni() < (N(rtStozek) > 0 ? m.ZeStozkiem : m.BezStozka);
        return false;
    }

    void SprawdzR1000() {
        if (R1000ZaNiska()) Ostrzezenie("OST_1000_ZA_NISKA");
        if (N(rtPierscienOdcZel) > 0) Ostrzezenie("OST_1000_PIERSCIEN");
        if (N(rtStozek) > 1) Ostrzezenie("OST_1000_ZA_DUZO_STOZKOW");
        if (S.HStudni() < S.Hmin() && (N(rtStozek) > 0 || T(elTrzon) > 0)) Ostrzezenie("OST_1000_SPROBUJ_Z_PLYTA_STROPOWA");
        // One seal per ring or cone: 2 rings and 1 cone need exactly 3, and a surplus warns as
        // well.
        if (N(rtPierscien) + N(rtStozek) != N(rtUszczelka)) Ostrzezenie("OST_1000_USZCZELKI_1000");
        if ((Z(tzWlaz) > 0 || Z(tzWpust) > 0) && N(rtPierscienOdcZel) == 0 && N(rtStozekTAR) == 0) Ostrzezenie("OST_1000_PIERSC_DO_WLAZU");
    }

    void SprawdzDN600() {
        if (N(rtAdapter) > 0) Ostrzezenie("OST_TELESKOP_805");
        // A manhole needs a TAR cone, a cast-iron offset ring or an adapter to sit on.
        if (Z(tzWlaz) > 0 && N(rtStozekTAR) == 0 && N(rtPierscienOdcZel) == 0 && N(rtAdapter) == 0) Ostrzezenie("OST_BRAK_ST_PIER_ADAP");
        if (Z(tzWpust) > 0 && N(rtAdapter) == 0) Ostrzezenie("OST_BRAK_AD_AD_ZEL");
        SprawdzDwuzlaczki(rtZlaczkaUszcz);
        if (N(rtAdapter) > 1) Ostrzezenie("OST_ZA_DUZO_ADAPTEROW");
        // Only R600 gets this check, not J600; likewise only R425 below.
        if (S.TypStudni() == stR600) SprawdzKineteZDogrzanymTrzonem();
    }

    void SprawdzDN425() {
        SprawdzPokrywyZelBetA15();
        SprawdzPokrywyTARA15();
        SprawdzDwuzlaczki(rtZlaczkaUszcz);
        SprawdzRureTeleskopowa(Z(tzWlaz) + Z(tzWpust));
        if (S.TypStudni() == stR425) SprawdzKineteZDogrzanymTrzonem();
    }

    void SprawdzJ400() {
        // Each telescopic pipe needs its own sleeve seal; surplus seals do not warn.
        if (N(rtRuraTel) > N(rtUszczelkaMansz)) Ostrzezenie("OST_400_USZCZELKI_MANSZ");
        if (N(rtRura) > 1) Ostrzezenie("OST_400_DUZO_RUR");
        SprawdzPokrywyTARA15();
        SprawdzRureTeleskopowa(Z(tzWlaz) + Z(tzWpust));
    }

    void SprawdzJ315() {
        SprawdzPokrywyZelBetA15();
        SprawdzPokrywyTARA15();
        SprawdzDwuzlaczki(rtZlaczkaUszcz);
        // With that catalogue index present, no telescopic pipe is asked for; otherwise cast-iron
        // manhole relations and gullies are counted.
        if (!S.Elementy()->JestElement(IndeksWlazuJ315BezTeleskopu)) SprawdzRureTeleskopowa(N(rtWlazZel) + Z(tzWpust));
    }

    // A text with the pipes, levels and heights put in for %1, %2 ...
    void DodajZ(const char* AKlucz, TTypKomunikatu ATyp, const QStringList& AWartosci) {
        K.Add(WstawWartosci(TekstOstrzezenia(QLatin1String(AKlucz)), AWartosci), S.Nazwa(), ATyp, QLatin1String(AKlucz));
    }

    void SprawdzPolaczeniaSieci() {
        const auto& wezel = S.WezelSieci();
        // Wells outside the network skip all pipe checks.
        if (!wezel) return;
        for (const QStringList* l : {&wezel->Uwagi, &wezel->UwagiBudowy})
            for (const QString& u : *l) DodajZ("INF_SIEC_UWAGA", tkInformacja, {u});
        const TPolaczeniaStudni p = TPolaczeniaStudni::Z(*wezel, DomyslneModelu().SpadekKaskadyM);
        const std::optional<TRuraStudni>& wylot = p.Wylot;
        // Only the first of the other outlets is named.
        if (wylot && !p.InneWyloty.isEmpty()) DodajZ("OST_SIEC_DWA_ODPLYWY", tkOstrzezenie, {wylot->Opis(), p.InneWyloty.first().Opis()});
        QVector<TRuraStudni> wloty = p.DodatkoweWloty;
        // The main inlet goes first, so its messages lead.
        if (p.Wlot) wloty.prepend(*p.Wlot);
        if (wylot && wylot->RzednaM) {
            for (const TRuraStudni& w : wloty) {
                if (!w.RzednaM) continue;
                // Tolerance 0.0005 m: an outlet at 100.002 above an inlet at 100.000 warns, but
                // 100.0004 does not. Pipes without a level are skipped.
                if (*wylot->RzednaM > *w.RzednaM + 0.0005)
                    DodajZ("OST_SIEC_PRZECIWSPADEK", tkOstrzezenie, {wylot->Opis(), Metry(*wylot->RzednaM), w.Opis(), Metry(*w.RzednaM)});
                else if (w.Kaskada)
                    DodajZ("OST_SIEC_KASKADA", tkOstrzezenie, {w.Opis(), Metry(*w.RzednaM - *wylot->RzednaM), wylot->Opis()});
            }
            // Where the pipe grows across the well its crown must not rise above the inlet's.
            const std::optional<TRuraStudni>& wlot = p.Wlot;
            // Only the main inlet is compared, and only into a larger-DN outlet without a drop.
            if (wlot && wlot->RzednaM && wylot->DN > wlot->DN && !wlot->Kaskada) {
                // Crown = invert + diameter. Example: an inlet at 100.00 with 0.20 m (crown
                // 100.20) and an outlet at 99.95 with 0.30 m (crown 100.25) differ by 0.05 and
                // warn.
                const double roznica = (*wylot->RzednaM + wylot->SrednicaM) - (*wlot->RzednaM + wlot->SrednicaM);
                if (roznica > 0.0005) DodajZ("OST_SIEC_KORONY", tkOstrzezenie, {wylot->Opis(), wlot->Opis(), Metry(roznica)});
            }
        }
        // Every pipe that Przydziel leaves without provision is reported with its direction.
        for (const TPolaczenieStudni& c : p.Przydziel(S))
            if (c.Zapewnienie == TZapewnienie::Brak)
                DodajZ("OST_SIEC_BRAK_POLACZENIA", tkOstrzezenie,
                       {c.Rura.Opis(), c.Rura.Wylot ? QStringLiteral("odpływ") : QStringLiteral("dopływ")});
        // A drop inlet with its connector but no drop kit of its DN: the drop pipe is ordered apart.
        QVector<int> zestawy;
        // Collects the DN of each drop kit, once per piece, from both elements and additions; the
        // column header is read as the DN.
        for (const TElemList* l : {S.Elementy(), S.Dodatki()})
            for (int i = 0; i < l->Count(); ++i)
                if (l->Items(i)->RelTyp() == rtInSitu && l->Items(i)->NaglowekWiersza() == NaglowekZestawuSpadowego)
                    for (int n = 0; n < l->Items(i)->LSztuk(); ++n) zestawy.append(l->Items(i)->NaglowekKolumny().toInt());
        // Each drop inlet not below the outlet uses up one kit of its DN: two DN160 drops with one
        // DN160 kit leave the second one reported.
        for (const TRuraStudni& w : wloty)
            if (w.Kaskada && wylot && wylot->RzednaM && *wylot->RzednaM <= *w.RzednaM && !zestawy.removeOne(w.DN))
                DodajZ("OST_SIEC_KASKADA_BEZ_ZESTAWU", tkInformacja, {w.Opis()});
    }

    // Two decimals with the locale's separator.
    static QString KN(double AKN) { return QLocale().toString(AKN, 'f', 2) + QStringLiteral(" kN"); }

    void SprawdzWypor() {
        const std::optional<TWyporStudni> w = TWyporStudni::Oblicz(S, TRegulyWyporu::Domyslne());
        // No computed result, or a satisfied check, means no message.
        if (!w || w->Spelniony()) return;
        // Fills %1 to %6 with uplift, weight, method, missing ballast, dry concrete and the ring
        // suggestion.
        DodajZ("OST_WYPOR", tkOstrzezenie,
               {KN(w->WyporKN), KN(w->CiezarKN), w->Metoda, KN(w->BalastKN), KN(w->BetonSuchyKN), PierscienieBalastowe(w->BalastKN)});
    }

    // The catalogue's ballast rings of the line that cover the missing weight, fewest first.
    QString PierscienieBalastowe(double ABrakKN) const {
        TKatalogModelu* k = KatalogModelu();
        if (!k) return {};
        struct TPierscien {
            QString Nazwa;
            double KN;
        };
        // Filled on first use for each catalogue pointer and well type, then reused within the
        // thread.
        thread_local std::map<std::pair<const void*, int>, std::vector<TPierscien>> pamiec;
        auto& pierscienie = pamiec[{k, static_cast<int>(S.TypStudni())}];
        if (pierscienie.empty()) {
            TOwned<TElemList> l(new TElemList(nullptr, false));
            k->CzytajListeWszystkichElementow(l.get(), TypyProste::Kod(S.TypStudni()), QString(), TElement::DajTabStr(tbD));
            for (int i = 0; i < l->Count(); ++i)
                if (TWyporStudni::JestBalastem(*l->Items(i)) && l->Items(i)->Masa() > 0)
                    pierscienie.push_back({l->Items(i)->Nazwa(), TWyporStudni::KN(l->Items(i)->Masa()) * (TWyporStudni::GammaBetonu - TWyporStudni::GammaWody) /
                                                                   TWyporStudni::GammaBetonu});
            // A 0 kN placeholder marks a line without rings as read; the loop below skips it, so
            // the result is empty.
            if (pierscienie.empty()) pierscienie.push_back({QString(), 0});
        }
        const TPierscien* najlepszy = nullptr;
        int ile = 0;
        for (const TPierscien& p : pierscienie) {
            if (p.KN <= 0) continue;
            // Pieces needed, rounded up: 5.0 kN over 2.5 kN gives 2, and the 1e-9 keeps float
            // noise from making it 3. 5.1 kN gives 3.
            const int n = static_cast<int>(std::ceil(ABrakKN / p.KN - 1e-9));
            // Fewest pieces wins; on a tie the ring read first is kept.
            if (!najlepszy || n < ile) {
                najlepszy = &p;
                ile = n;
            }
        }
        if (!najlepszy) return {};
        return QStringLiteral("Katalog: %1 × %2 (%3 pod wodą każdy).").arg(ile).arg(najlepszy->Nazwa, KN(najlepszy->KN));
    }

    // Ground to the outlet's crown against the frost depth of the project's zone.
    void SprawdzPrzemarzanie() {
        const TProjektModelu* projekt = S.ProjektModelu();
        const int strefa = projekt ? projekt->StrefaPrzemarzania() : 0;
        // Only zones 1 to 4 are checked; with no project the zone is 0 and the check is skipped.
        if (strefa < 1 || strefa > 4) return;
        static constexpr double Glebokosci[] = {0.8, 1.0, 1.2, 1.4};
        static const char* const Strefy[] = {"I", "II", "III", "IV"};
        // Defaults to the well bottom and zero diameter until an outlet or base supplies them.
        double dno = S.RzDnaM(), srednica = 0;
        QString rura;
        if (S.WezelSieci()) {
            const TPolaczeniaStudni p = TPolaczeniaStudni::Z(*S.WezelSieci(), DomyslneModelu().SpadekKaskadyM);
            if (p.Wylot && p.Wylot->RzednaM) {
                dno = *p.Wylot->RzednaM;
                srednica = p.Wylot->SrednicaM;
                rura = p.Wylot->Opis();
            }
        }
        // Without a levelled outlet, the base header gives the diameter: "200" becomes 0.2 m; with
        // no base the diameter stays 0 and the text reads "kinety".
        if (rura.isEmpty()) {
            const TElement* k = S.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
            const int dn = k ? k->NaglowekKolumny().toInt() : 0;
            srednica = dn / 1000.0;
            rura = dn > 0 ? QStringLiteral("DN%1").arg(dn) : QStringLiteral("kinety");
        }
        // Example: ground 101.50, invert 100.00 and 0.2 m give 1.30 m of cover, which is enough
        // for zone III (1.2) but warns in zone IV (1.4).
        const double przykrycie = S.RzTerenuM() - (dno + srednica);
        const double granica = Glebokosci[strefa - 1];
        if (przykrycie < granica - 0.0005)
            DodajZ("OST_PRZEMARZANIE", tkOstrzezenie, {rura, Metry(przykrycie), Metry(granica), QLatin1String(Strefy[strefa - 1])});
    }

    // The product standard of plastic chambers covers depths to 6 m from ground to invert.
    void SprawdzGlebokoscNormy() {
        // A fixed 6000 mm, independent of the line limits, and informational only.
        if (S.HStudni() > 6000) DodajZ("OST_GLEBOKOSC_EN13598", tkInformacja, {Metry(S.HStudniM())});
    }

    void SprawdzFormularze() {
        // One message however many custom elements exist; the search returns at the first.
        for (const TElemList* l : {S.Elementy(), S.Dodatki()})
            for (int i = 0; i < l->Count(); ++i)
                if (l->Items(i)->Formularz()) {
                    Dodaj("OST_FORMULARZ", tkFormularz);
                    return;
                }
    }

    void SprawdzWylaczenieZOptymalizacji() {
        // Sees only the messages added before this point in Wykonaj.
        if (K.JestSygnal({tkBlad, tkOstrzezenie, tkZleRelacje})) Dodaj("OST_BEZ_OPTYMALIZACJI", tkBezOptymalizacji);
    }
};

}  // namespace

bool WykonajSprawdzenia(TStudnia* AStudnia, bool AUproszczone) {
    if (!AStudnia) return false;
    return TSprawdzanie(*AStudnia).Wykonaj(AUproszczone);
}

QString WstawWartosci(QString ATekst, const QStringList& W) {
    // A value holding '%' or a text with "%L" forces the chained form below.
    const bool procent = std::any_of(W.cbegin(), W.cend(), [](const QString& w) { return w.contains(QLatin1Char('%')); });
    if (!procent && !ATekst.contains(QLatin1String("%L"))) {
        switch (W.size()) {
        case 0: return ATekst;
        case 1: return ATekst.arg(W[0]);
        case 2: return ATekst.arg(W[0], W[1]);
        case 3: return ATekst.arg(W[0], W[1], W[2]);
        case 4: return ATekst.arg(W[0], W[1], W[2], W[3]);
        case 5: return ATekst.arg(W[0], W[1], W[2], W[3], W[4]);
        case 6: return ATekst.arg(W[0], W[1], W[2], W[3], W[4], W[5]);
        default: break;
        }
    }
    // Also reached for more than six values; each arg() replaces the lowest-numbered marker left.
    for (const QString& w : W) ATekst = ATekst.arg(w);
    return ATekst;
}
