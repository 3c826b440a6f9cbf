/*
 * Defines the identifier and code texts behind Identyfikator, Kod, ZIdentyfikatora and ZKodu, and
 * the two error raisers they end in. Each table is indexed by the enumeration's value, so entry i
 * belongs to the i-th enumerator. A value added, removed or reordered in an enumeration must be
 * matched here at the same position. Each array's length must equal the Liczba declared for its
 * type.
 */
#include "Encje/TypyProste.h"

#include "Platforma/Wyjatek.h"

// Types without a code of their own exchange their identifier.

const std::array<const char*, 6> TOpisTypu<TTab>::Id = {"tbK", "tbKSW", "tbKQT", "tbZ", "tbT", "tbD"};
// TTab codes drop the "tb" prefix: Kod(tbKQT) is "KQT", and ZKodu("KQT") gives tbKQT, index 2.
const std::array<const char*, 6> TOpisTypu<TTab>::Kod = {"K", "KSW", "KQT", "Z", "T", "D"};
const std::array<const char*, 4> TOpisTypu<TTypElementu>::Id = {"elKineta", "elZwienczenie", "elTrzon", "elDodatek"};
const std::array<const char*, 4> TOpisTypu<TTypElementu>::Kod = {"elKineta", "elZwienczenie", "elTrzon", "elDodatek"};
const std::array<const char*, 8> TOpisTypu<TTypStudni>::Id = {"stR1000NG", "stR1000", "stR600", "stJ600", "stR425", "stJ425", "stJ400", "stJ315"};
// Codes are the identifiers without "st". ZKoduDowolnaWielkosc<TTypStudni> trims " r600 " and
// ignores case, giving stR600, index 2.
const std::array<const char*, 8> TOpisTypu<TTypStudni>::Kod = {"R1000NG", "R1000", "R600", "J600", "R425", "J425", "J400", "J315"};
const std::array<const char*, 6> TOpisTypu<TTypZestawienia>::Id = {"tzStudzienki", "tzZestawienieElementow", "tzSzczegolowazSpecyfikacja", "tzRaportFormularzRury", "tzRaportFormularzKrocce", "tzRaportFormularzRozpr"};
const std::array<const char*, 6> TOpisTypu<TTypZestawienia>::Kod = {"tzStudzienki", "tzZestawienieElementow", "tzSzczegolowazSpecyfikacja", "tzRaportFormularzRury", "tzRaportFormularzKrocce", "tzRaportFormularzRozpr"};
const std::array<const char*, 3> TOpisTypu<TKlasaZwienczenia>::Id = {"kzA15", "kzB125", "kzD400"};
// Codes keep the class without "kz": Kod(kzD400) is "D400".
const std::array<const char*, 3> TOpisTypu<TKlasaZwienczenia>::Kod = {"A15", "B125", "D400"};
const std::array<const char*, 3> TOpisTypu<TSygnalStudni>::Id = {"sgCzerwony", "sgZolty", "sgZielony"};
const std::array<const char*, 3> TOpisTypu<TSygnalStudni>::Kod = {"sgCzerwony", "sgZolty", "sgZielony"};
const std::array<const char*, 8> TOpisTypu<TTypZwienczenia>::Id = {"tzAdapter", "tzPierscien", "tzPokrywa", "tzStozek", "tzWlaz", "tzWpust", "tzRuraTeleskopowa", "tzInny"};
// Codes are shortened: ZKodu<TTypZwienczenia>("POKR") gives tzPokrywa, index 2. A full identifier
// such as "tzPokrywa" is not a code, so ZKodu raises EConvertError for it.
const std::array<const char*, 8> TOpisTypu<TTypZwienczenia>::Kod = {"ADAPT", "PIER", "POKR", "STOZ", "WLAZ", "WPUST", "RURTEL", "INNY"};
// Forty entries, one per TRelTyp value, each identifier spelled exactly as its enumerator is
// declared. The codes beside them drop the prefix, so Kod(rtRuraKiel) is "RuraKiel".
const std::array<const char*, 40> TOpisTypu<TRelTyp>::Id = {"rtAdapter", "rtDrabinka", "rtFiltr", "rtInSitu", "rtKineta", "rtObejmaDrab", "rtPierscien", "rtPierscienOdcZel", "rtPokrywa", "rtPokrywaTAR", "rtPokrywaZelBet", "rtRura", "rtRuraKiel", "rtRuraTel", "rtRuraTelUszcz", "rtStozek", "rtStozekTAR", "rtStozekTARAdapt", "rtStozekZelBet", "rtStudOs", "rtStudzienka", "rtUszczelka", "rtUszczelka640", "reUszczelkaAdapt", "rtUszczelkaMansz", "rtWiaderko", "rtWlaz", "rtWlazPP", "rtWlazZel", "rtWpustKraw", "rtWpustKrawAdapt", "rtWpustZel", "rtWpustZelAdapt", "rtWpustZelSfe", "rtWpustZelSfeAdpt", "rtQuartel", "rtZlaczka", "rtZlaczkaUszcz", "rtKinetaRura", "rtInnyPrZwie"};
const std::array<const char*, 40> TOpisTypu<TRelTyp>::Kod = {"Adapter", "Drabinka", "Filtr", "InSitu", "Kineta", "ObejmaDrab", "Pierscien", "PierscienOdcZel", "Pokrywa", "PokrywaTAR", "PokrywaZelBet", "Rura", "RuraKiel", "RuraTel", "RuraTelUszcz", "Stozek", "StozekTAR", "StozekTARAdapt", "StozekZelBet", "StudOs", "Studzienka", "Uszczelka", "Uszczelka640", "UszczelkaAdapt", "UszczelkaMansz", "Wiaderko", "Wlaz", "WlazPP", "WlazZel", "WpustKraw", "WpustKrawAdapt", "WpustZel", "WpustZelAdapt", "WpustZelSfe", "WpustZelSfeAdpt", "Quartel", "Zlaczka", "ZlaczkaUszcz", "KinetaRura", "InnyPrZwie"};
const std::array<const char*, 4> TOpisTypu<TTypFormularza>::Id = {"tfRury", "tfKrocce", "tfRozprezne", "tfBrak"};
const std::array<const char*, 4> TOpisTypu<TTypFormularza>::Kod = {"Rury", "Krocce", "Rozpr", ""};
const std::array<const char*, 8> TOpisTypu<TTypDoklFormularza>::Id = {"tdfRuryR600", "tdfRuryR425", "tdfKrocceR600", "tdfKrocceR425", "tdfKrocceJ400", "tdfRozprezneR1000NG", "tdfRozprezneR600", "tdfBrak"};
const std::array<const char*, 8> TOpisTypu<TTypDoklFormularza>::Kod = {"tdfRuryR600", "tdfRuryR425", "tdfKrocceR600", "tdfKrocceR425", "tdfKrocceJ400", "tdfRozprezneR1000NG", "tdfRozprezneR600", "tdfBrak"};
const std::array<const char*, 3> TOpisTypu<TRodzajEdycji>::Id = {"reNowa", "reEdycja", "reTylkoDoOdczytu"};
// Because the code equals the identifier here, ZKodu and ZIdentyfikatora accept the same texts for
// TRodzajEdycji.
const std::array<const char*, 3> TOpisTypu<TRodzajEdycji>::Kod = {"reNowa", "reEdycja", "reTylkoDoOdczytu"};
const std::array<const char*, 5> TOpisTypu<TTypOpcjaDruku>::Id = {"odNaglowek", "odOpisProjektu", "odDaneInwestora", "odOsobaSpZest", "odUwagi"};
const std::array<const char*, 5> TOpisTypu<TTypOpcjaDruku>::Kod = {"odNaglowek", "odOpisProjektu", "odDaneInwestora", "odOsobaSpZest", "odUwagi"};
const std::array<const char*, 4> TOpisTypu<TTrybOptymalizacji>::Id = {"opAutomatyczna", "opManualna", "opWymuszona", "opWylaczona"};
const std::array<const char*, 4> TOpisTypu<TTrybOptymalizacji>::Kod = {"opAutomatyczna", "opManualna", "opWymuszona", "opWylaczona"};
const std::array<const char*, 2> TOpisTypu<TWyzwalanieOptymalizacji>::Id = {"owAutomatyczne", "owReczne"};
const std::array<const char*, 2> TOpisTypu<TWyzwalanieOptymalizacji>::Kod = {"owAutomatyczne", "owReczne"};
const std::array<const char*, 3> TOpisTypu<TWybranyAlgorytmObliczeniowy>::Id = {"aoMalejacy", "aoRosnacy", "aoDoGranicy"};
const std::array<const char*, 3> TOpisTypu<TWybranyAlgorytmObliczeniowy>::Kod = {"aoMalejacy", "aoRosnacy", "aoDoGranicy"};
const std::array<const char*, 4> TOpisTypu<THistTypOperacji>::Id = {"htStworzenie", "htStart", "htDodanyStan", "htCofanie"};
const std::array<const char*, 4> TOpisTypu<THistTypOperacji>::Kod = {"htStworzenie", "htStart", "htDodanyStan", "htCofanie"};

// Always raises, as its [[noreturn]] declaration promises. With AOpis "Nieznany typ studzienki",
// text "X1" and DozwoloneKody<TTypStudni>(), the message reads "Nieznany typ studzienki „X1”;
// dozwolone: R1000NG, R1000, R600, J600, R425, J425, J400, J315".
void TypyProste::BladKoduDozwolone(const QString& AOpis, const QString& ATekst, const QString& ADozwolone) {
    throw EConvertError(QStringLiteral("%1 „%2”; dozwolone: %3").arg(AOpis, ATekst, ADozwolone));
}

// Always raises. ATyp is the Nazwa of TOpisTypu, so ZKodu<TTypStudni>("R700") fails with "\"R700\"
// nie jest wartością typu TTypStudni".
void TypyProste::BladKodu(const char* ATyp, const QString& ATekst) {
    throw EConvertError(QStringLiteral("\"%1\" nie jest wartością typu %2").arg(ATekst, QString::fromLatin1(ATyp)));
}
