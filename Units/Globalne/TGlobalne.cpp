/*
 * Keeps the program-wide catalogue pointer that UstawGlobalne sets and loads every catalogue list
 * when the object is built. The constructor reads all 8 × 3 × 6 combinations while one TPartia of
 * ADane is alive, and each list is owned by this component.
 */
#include "Globalne/TGlobalne.h"

#include "Dane/TDane.h"
#include "Encje/TElemList.h"

namespace {
TGlobalne* gGlobalne = nullptr;

}  // namespace

TGlobalne* Globalne() { return gGlobalne; }
void UstawGlobalne(TGlobalne* AGlobalne) { gGlobalne = AGlobalne; }

TGlobalne::TGlobalne(TComponent* AOwner, TDane& ADane) : TComponent(AOwner, "TGlobalne") {
    TDane::TPartia partia(ADane);
    for (int t = 0; t < LiczbaTypow; ++t) {
        const QString typ = TypyProste::Kod(static_cast<TTypStudni>(t));
        for (int k = 0; k < LiczbaKlas; ++k) {
            const QString klasa = TypyProste::Kod(static_cast<TKlasaZwienczenia>(k));
            for (int z = 0; z < LiczbaZakladek; ++z) {
                const auto zakladka = static_cast<TTab>(z);
                // Untracked: the caches never report changes to anyone.
                auto* lista = new TElemList(this, false);
                FListaListWszystkichElementow[t][k][z] = lista;
                // Only tab tbZ is read per closure class; the other tabs are read by type and tab
                // alone, so the three class slots of such a tab get equal lists.
                if (zakladka == tbZ)
                    ADane.CzytajListeWszystkichElementow(lista, typ, klasa, TypyProste::Kod(zakladka));
                else
                    ADane.CzytajListeWszystkichElementow(lista, typ, TypyProste::Kod(zakladka));
            }
        }
    }
}

TElemList* TGlobalne::Lista(TTypStudni ATyp, TKlasaZwienczenia AKlasa, TTab AZakladka) const {
    return FListaListWszystkichElementow.at(static_cast<size_t>(ATyp)).at(static_cast<size_t>(AKlasa)).at(static_cast<size_t>(AZakladka));
}
