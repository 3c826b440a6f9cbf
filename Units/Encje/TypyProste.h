#pragma once
// Enumerations of the model with their identifier texts and the codes under which the catalogue,
// the caches and the windows exchange them; their set types and a few plain records.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>

class TComponent;

enum TTab : int { tbK, tbKSW, tbKQT, tbZ, tbT, tbD };
enum TTypElementu : int { elKineta, elZwienczenie, elTrzon, elDodatek };
enum TTypStudni : int { stR1000NG, stR1000, stR600, stJ600, stR425, stJ425, stJ400, stJ315 };
enum TTypZestawienia : int {
    tzStudzienki,
    tzZestawienieElementow,
    tzSzczegolowazSpecyfikacja,
    tzRaportFormularzRury,
    tzRaportFormularzKrocce,
    tzRaportFormularzRozpr
};
enum TKlasaZwienczenia : int { kzA15, kzB125, kzD400 };
enum TSygnalStudni : int { sgCzerwony, sgZolty, sgZielony };
enum TTypZwienczenia : int { tzAdapter, tzPierscien, tzPokrywa, tzStozek, tzWlaz, tzWpust, tzRuraTeleskopowa, tzInny };
enum TRelTyp : int {
    rtAdapter,
    rtDrabinka,
    rtFiltr,
    rtInSitu,
    rtKineta,
    rtObejmaDrab,
    rtPierscien,
    rtPierscienOdcZel,
    rtPokrywa,
    rtPokrywaTAR,
    rtPokrywaZelBet,
    rtRura,
    rtRuraKiel,
    rtRuraTel,
    rtRuraTelUszcz,
    rtStozek,
    rtStozekTAR,
    rtStozekTARAdapt,
    rtStozekZelBet,
    rtStudOs,
    rtStudzienka,
    rtUszczelka,
    rtUszczelka640,
    reUszczelkaAdapt,
    rtUszczelkaMansz,
    rtWiaderko,
    rtWlaz,
    rtWlazPP,
    rtWlazZel,
    rtWpustKraw,
    rtWpustKrawAdapt,
    rtWpustZel,
    rtWpustZelAdapt,
    rtWpustZelSfe,
    rtWpustZelSfeAdpt,
    rtQuartel,
    rtZlaczka,
    rtZlaczkaUszcz,
    rtKinetaRura,
    rtInnyPrZwie
};
enum TTypFormularza : int { tfRury, tfKrocce, tfRozprezne, tfBrak };
enum TTypDoklFormularza : int {
    tdfRuryR600,
    tdfRuryR425,
    tdfKrocceR600,
    tdfKrocceR425,
    tdfKrocceJ400,
    tdfRozprezneR1000NG,
    tdfRozprezneR600,
    tdfBrak
};
enum TRodzajEdycji : int { reNowa, reEdycja, reTylkoDoOdczytu };
enum TTypOpcjaDruku : int { odNaglowek, odOpisProjektu, odDaneInwestora, odOsobaSpZest, odUwagi };
enum TTrybOptymalizacji : int { opAutomatyczna, opManualna, opWymuszona, opWylaczona };
enum TWyzwalanieOptymalizacji : int { owAutomatyczne, owReczne };
enum TWybranyAlgorytmObliczeniowy : int { aoMalejacy, aoRosnacy, aoDoGranicy };
enum THistTypOperacji : int { htStworzenie, htStart, htDodanyStan, htCofanie };

// Identifier texts ("stR1000NG") and codes ("R1000NG") of every enumeration, in value order.
template <typename E>
struct TOpisTypu;

#define KAMZAR_OPIS_TYPU(E, N)                           \
    template <>                                          \
    struct TOpisTypu<E> {                                \
        static constexpr int Liczba = N;                 \
        static const std::array<const char*, N> Id;      \
        static const std::array<const char*, N> Kod;     \
        static constexpr const char* Nazwa = #E;         \
    };
KAMZAR_OPIS_TYPU(TTab, 6)
KAMZAR_OPIS_TYPU(TTypElementu, 4)
KAMZAR_OPIS_TYPU(TTypStudni, 8)
KAMZAR_OPIS_TYPU(TTypZestawienia, 6)
KAMZAR_OPIS_TYPU(TKlasaZwienczenia, 3)
KAMZAR_OPIS_TYPU(TSygnalStudni, 3)
KAMZAR_OPIS_TYPU(TTypZwienczenia, 8)
KAMZAR_OPIS_TYPU(TRelTyp, 40)
KAMZAR_OPIS_TYPU(TTypFormularza, 4)
KAMZAR_OPIS_TYPU(TTypDoklFormularza, 8)
KAMZAR_OPIS_TYPU(TRodzajEdycji, 3)
KAMZAR_OPIS_TYPU(TTypOpcjaDruku, 5)
KAMZAR_OPIS_TYPU(TTrybOptymalizacji, 4)
KAMZAR_OPIS_TYPU(TWyzwalanieOptymalizacji, 2)
KAMZAR_OPIS_TYPU(TWybranyAlgorytmObliczeniowy, 3)
KAMZAR_OPIS_TYPU(THistTypOperacji, 4)
#undef KAMZAR_OPIS_TYPU

namespace TypyProste {
// Raises EConvertError naming the type and the text.
[[noreturn]] void BladKodu(const char* ATyp, const QString& ATekst);
// Raises EConvertError: "<AOpis> „<ATekst>”; dozwolone: <ADozwolone>" (AOpis: "Nieznany typ studzienki").
[[noreturn]] void BladKoduDozwolone(const QString& AOpis, const QString& ATekst, const QString& ADozwolone);

template <typename E>
QString Identyfikator(E AValue) {
    return QString::fromLatin1(TOpisTypu<E>::Id.at(static_cast<int>(AValue)));
}
template <typename E>
QString Kod(E AValue) {
    return QString::fromLatin1(TOpisTypu<E>::Kod.at(static_cast<int>(AValue)));
}
// First value whose identifier equals the text exactly; EConvertError when none does.
template <typename E>
E ZIdentyfikatora(const QString& ATekst) {
    for (int i = 0; i < TOpisTypu<E>::Liczba; ++i)
        if (ATekst == QLatin1String(TOpisTypu<E>::Id[i])) return static_cast<E>(i);
    BladKodu(TOpisTypu<E>::Nazwa, ATekst);
}
// First value whose code equals the text exactly; EConvertError when none does.
template <typename E>
E ZKodu(const QString& ATekst) {
    for (int i = 0; i < TOpisTypu<E>::Liczba; ++i)
        if (ATekst == QLatin1String(TOpisTypu<E>::Kod[i])) return static_cast<E>(i);
    BladKodu(TOpisTypu<E>::Nazwa, ATekst);
}
// The codes joined by ", " in value order, for messages that name what is allowed.
template <typename E>
QString DozwoloneKody() {
    QString s;
    for (int i = 0; i < TOpisTypu<E>::Liczba; ++i) {
        if (i > 0) s += QStringLiteral(", ");
        s += QLatin1String(TOpisTypu<E>::Kod[i]);
    }
    return s;
}
// The value whose code equals the trimmed text in any letter case, as people type codes
// ("r1000ng"); EConvertError with AOpis and the allowed codes when none does.
template <typename E>
E ZKoduDowolnaWielkosc(const QString& ATekst, const QString& AOpis) {
    const QString t = ATekst.trimmed();
    for (int i = 0; i < TOpisTypu<E>::Liczba; ++i)
        if (t.compare(QLatin1String(TOpisTypu<E>::Kod[i]), Qt::CaseInsensitive) == 0) return static_cast<E>(i);
    BladKoduDozwolone(AOpis, ATekst, DozwoloneKody<E>());
}
}  // namespace TypyProste

// Set of enumeration values (at most 64), as the model's set types.
template <typename E>
class TZbior {
public:
    constexpr TZbior() = default;
    constexpr TZbior(std::initializer_list<E> AWartosci) {
        for (E e : AWartosci) FBity |= Bit(e);
    }
    static constexpr TZbior Wszystkie() {
        TZbior z;
        for (int i = 0; i < TOpisTypu<E>::Liczba; ++i) z.FBity |= Bit(static_cast<E>(i));
        return z;
    }
    static constexpr TZbior ZBitow(std::uint64_t ABity) {
        TZbior z;
        z.FBity = ABity;
        return z;
    }
    constexpr bool Zawiera(E e) const { return (FBity & Bit(e)) != 0; }
    constexpr void Dodaj(E e) { FBity |= Bit(e); }
    constexpr void Usun(E e) { FBity &= ~Bit(e); }
    constexpr bool Pusty() const { return FBity == 0; }
    constexpr std::uint64_t Bity() const { return FBity; }
    constexpr TZbior operator|(TZbior z) const { return ZBitow(FBity | z.FBity); }
    constexpr TZbior operator&(TZbior z) const { return ZBitow(FBity & z.FBity); }
    constexpr bool operator==(const TZbior&) const = default;

private:
    static constexpr std::uint64_t Bit(E e) { return std::uint64_t{1} << static_cast<int>(e); }
    std::uint64_t FBity = 0;
};

using TTypyElementow = TZbior<TTypElementu>;
using TTypyStudni = TZbior<TTypStudni>;
using TTypyZwienczenia = TZbior<TTypZwienczenia>;
using TRelTypy = TZbior<TRelTyp>;
using TTypOpcjeDruku = TZbior<TTypOpcjaDruku>;

// One field update of a catalogue element.
struct TAktualizacjaElementu {
    QString Indeks;
    QString SAP;
    QString Pole;
    QString Wartosc;
};

// Per-kind counts of a well's elements, each element once whatever its quantity.
struct TStatystykaStudni {
    std::array<int, 40> RelTypy{};
    std::array<int, 8> TypyZwie{};
    std::array<int, 4> Typy{};
};
