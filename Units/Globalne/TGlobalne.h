#pragma once
// The catalogue held in memory for the well editor: one element list per well type, closure
// class and catalogue tab (144 lists), and the channel-base grid headers. Loaded once at start.
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

#include <QStringList>
#include <array>

class TDane;
class TElemList;

class TGlobalne : public TComponent {
public:
    static constexpr int LiczbaTypow = 8;
    static constexpr int LiczbaKlas = 3;
    static constexpr int LiczbaZakladek = 6;

    // Reads every list inside one transaction of ADane; failures reach the caller.
    TGlobalne(TComponent* AOwner, TDane& ADane);

    // Never null: a combination without elements is an empty list.
    TElemList* Lista(TTypStudni ATyp, TKlasaZwienczenia AKlasa, TTab AZakladka) const;

    QStringList NaglowkiKolumn;
    QStringList NaglowkiWierszy;

private:
    std::array<std::array<std::array<TElemList*, LiczbaZakladek>, LiczbaKlas>, LiczbaTypow> FListaListWszystkichElementow{};
};

// The program-wide catalogue caches; null until start-up has loaded them.
TGlobalne* Globalne();
void UstawGlobalne(TGlobalne* AGlobalne);
