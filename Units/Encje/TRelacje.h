#pragma once
// Placement relations of element types: which type may sit directly on which, per well type and
// layer (0 main, 1 secondary). One process-wide table, loaded once at start-up.
#include "Encje/TypyProste.h"

#include <vector>

class TElement;
class TElemList;

// One row of the catalogue's relation table: A (IdRelTypElement) may sit directly below B.
struct TWierszRelacji {
    QString IdTypStudni;
    QString IdRelTypElement;
    QString IdRelTypRelacja;
    int Glebokosc = 0;
};

class TRelacje {
public:
    static constexpr int LiczbaTypowStudni = TOpisTypu<TTypStudni>::Liczba;
    static constexpr int LiczbaWarstw = 2;
    static constexpr int LiczbaRelTypow = TOpisTypu<TRelTyp>::Liczba;
    using TTablica = std::array<std::array<std::array<TRelTypy, LiczbaRelTypow>, LiczbaWarstw>, LiczbaTypowStudni>;
    // A distance that no chain reaches.
    static constexpr int Nieosiagalny = 1000;

    // Replaces the table with the given rows; rows with an unknown code or a layer other than
    // 0 or 1 are skipped and logged. Returns the number of rows taken.
    static int WczytajTabliceRelacji(const std::vector<TWierszRelacji>& AWiersze);
    static void Wyczysc();
    static const TTablica& TablicaRelacjiG();
    static const TTablica& TablicaRelacjiD();

    // Types allowed directly below the element (main layer) in its well's type.
    static TRelTypy DajRelacjeDlaElementuD(const TElement* AElement);
    // Insertion position of AElement in ALista; -1 when ALista does not belong to a well.
    static int DajInteligetnyIndeksDodania(const TElement* AElement, const TElemList* ALista);
    // Intermediate types needed from X to Y upwards (AWGore) or downwards; Nieosiagalny when none within 20.
    static int Odleglosc(TTypStudni t, int g, bool AWGore, TRelTyp X, TRelTyp Y);
};
