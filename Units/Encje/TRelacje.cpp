/*
 * Loads the catalogue's placement rows into two mirrored tables kept in function-local statics. G
 * maps a type to the types that may sit directly on it, and D maps a type to the types that may
 * sit directly under it, each per well type and layer. Odleglosc walks either table breadth-first
 * over 64-bit type sets, and DajInteligetnyIndeksDodania sums those distances to choose where a
 * new element enters a well's list.
 */
#include "Encje/TRelacje.h"

#include "Encje/TElemList.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"
#include "Platforma/Wyjatek.h"

#include <bit>

namespace {
TRelacje::TTablica& TablicaG() {
    static TRelacje::TTablica t{};
    return t;
}
TRelacje::TTablica& TablicaD() {
    static TRelacje::TTablica t{};
    return t;
}

// The search depth cap, the cost of a neighbour past either end of the list, and the starting best
// score; a position must score below 4000 to replace the default position 0.
constexpr int MaksGlebokosc = 20;
constexpr int KosztPozaLista = 500;
constexpr int GranicaWyniku = 4000;

const TStudnia* StudniaListy(const TComponent* ALista) { return ALista ? dynamic_cast<const TStudnia*>(ALista->Owner()) : nullptr; }

// The well that owns the element directly or through one of its lists.
const TStudnia* StudniaElementu(const TElement* AElement) {
    if (!AElement) return nullptr;
    if (auto* s = dynamic_cast<const TStudnia*>(AElement->Owner())) return s;
    return StudniaListy(AElement->Owner());
}
}  // namespace

int TRelacje::WczytajTabliceRelacji(const std::vector<TWierszRelacji>& AWiersze) {
    // Cleared first, so a reload replaces the tables rather than merging into them.
    Wyczysc();
    int wczytane = 0;
    for (const TWierszRelacji& w : AWiersze) {
        if (w.Glebokosc < 0 || w.Glebokosc >= LiczbaWarstw) {
            Log().AddError(QStringLiteral("Pominięto relację %1 %2 %3: głębokość %4").arg(w.IdTypStudni, w.IdRelTypElement, w.IdRelTypRelacja).arg(w.Glebokosc));
            continue;
        }
        try {
            const TTypStudni t = TypyProste::ZKodu<TTypStudni>(w.IdTypStudni);
            const TRelTyp a = TypyProste::ZKodu<TRelTyp>(w.IdRelTypElement);
            const TRelTyp b = TypyProste::ZKodu<TRelTyp>(w.IdRelTypRelacja);
            // Each row enters both tables together, and only after all three codes converted: G[a]
            // gains b and D[b] gains a.
            TablicaG()[t][w.Glebokosc][a].Dodaj(b);
            TablicaD()[t][w.Glebokosc][b].Dodaj(a);
            ++wczytane;
        } catch (const EConvertError& E) {
            Log().AddError(QStringLiteral("Pominięto relację %1 %2 %3: %4").arg(w.IdTypStudni, w.IdRelTypElement, w.IdRelTypRelacja, E.Message()));
        }
    }
    return wczytane;
}

void TRelacje::Wyczysc() {
    TablicaG() = TTablica{};
    TablicaD() = TTablica{};
}

const TRelacje::TTablica& TRelacje::TablicaRelacjiG() { return TablicaG(); }
const TRelacje::TTablica& TRelacje::TablicaRelacjiD() { return TablicaD(); }

TRelTypy TRelacje::DajRelacjeDlaElementuD(const TElement* AElement) {
    const TStudnia* s = StudniaElementu(AElement);
    if (!s) return {};
    return TablicaD()[s->TypStudni()][0][AElement->RelTyp()];
}

int TRelacje::Odleglosc(TTypStudni t, int g, bool AWGore, TRelTyp X, TRelTyp Y) {
    const auto& komorki = (AWGore ? TablicaG() : TablicaD())[t][g];
    // Breadth-first by depth: the frontier holds the types first reached at depth d.
    std::uint64_t odwiedzone = TRelTypy{X}.Bity();
    std::uint64_t front = odwiedzone;
    for (int d = 0; d < MaksGlebokosc && front != 0; ++d) {
        std::uint64_t sasiedzi = 0;
        // f &= f - 1 drops the lowest set bit, and countr_zero turns that bit's index into the
        // type.
        for (std::uint64_t f = front; f != 0; f &= f - 1) sasiedzi |= komorki[std::countr_zero(f)].Bity();
        if (TRelTypy::ZBitow(sasiedzi).Zawiera(Y)) return d;
        front = sasiedzi & ~odwiedzone;
        odwiedzone |= sasiedzi;
    }
    return Nieosiagalny;
}

int TRelacje::DajInteligetnyIndeksDodania(const TElement* AElement, const TElemList* ALista) {
    const TStudnia* s = StudniaListy(ALista);
    if (!s) return -1;
    const int n = ALista->Count();
    if (n == 0) return 0;
    const TTypStudni t = s->TypStudni();
    const TRelTyp e = AElement->RelTyp();
    // A type with no relation in layer 0 of either table is not scored and gets n + 1.
    if (TablicaG()[t][0][e].Pusty() && TablicaD()[t][0][e].Pusty()) return n + 1;

    // Layer 0 distances count double (2 - g) and layer 1 distances single; a missing neighbour
    // costs 500 per layer, and an unreachable one costs 1000 or 2000.
    auto koszt = [&](int g, bool wGore, int j) {
        if (j < 0 || j >= n) return KosztPozaLista;
        return Odleglosc(t, g, wGore, e, ALista->Items(j)->RelTyp()) * (2 - g);
    };
    int najlepszy = GranicaWyniku;
    int wynik = 0;
    for (int j = 0; j <= n; ++j) {
        int wartosc = 0;
        for (int g = 0; g < LiczbaWarstw; ++g) wartosc += koszt(g, true, j - 1) + koszt(g, false, j);
        // Strict less keeps the lowest position on ties; if no position scores below 4000, 0 is
        // returned.
        if (wartosc < najlepszy) {
            najlepszy = wartosc;
            wynik = j;
        }
    }
    return wynik;
}
