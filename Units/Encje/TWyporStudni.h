#pragma once
// Uplift of a well in groundwater: the water its outer envelope displaces below the water table
// against the weight of its parts, as the uplift limit state of EN 1997-1 (1,0·W ≤ 0,9·G) or the
// simpler G ≥ 1,1·W; and the ballast that would hold it down.
#include <QString>
#include <optional>

class TElement;
class TStudnia;

struct TRegulyWyporu {
    // EN 1997-1 UPL: destabilising and stabilising partial factors; else G ≥ WspProsty·W.
    bool Eurokod = true;
    double WspWyporu = 1.0;
    double WspCiezaru = 0.9;
    double WspProsty = 1.1;
    // The user's setting.
    static TRegulyWyporu Domyslne();
};

struct TWyporStudni {
    static constexpr double GammaWody = 10;         // kN/m³
    static constexpr double GammaBetonu = 24;       // kN/m³
    static constexpr double PrzyspieszenieG = 9.81;  // m/s²

    double RzWodyM = 0;
    double ZanurzenieM = 0;  // water above the bottom, up to the ground
    double ObjetoscM3 = 0;   // envelope below the water table
    double WyporKN = 0;      // W
    double CiezarKN = 0;     // G, ballast rings with their weight under water
    // Stabilising over destabilising, factors applied: 1 or more holds.
    double Wskaznik = 0;
    // The permanent weight still missing (0 when it holds), and that ballast as dry concrete.
    double BalastKN = 0;
    double BetonSuchyKN = 0;
    QString Metoda;  // "EN 1997-1, UPL" or "G ≥ 1,1·W"
    bool Spelniony() const { return BalastKN <= 0; }

    // None when there is no water table or it is not above the bottom.
    static std::optional<TWyporStudni> Oblicz(const TStudnia& AStudnia, const TRegulyWyporu& AReguly);
    // The well's water table: its own, else its project's.
    static std::optional<double> RzednaWody(const TStudnia& AStudnia);
    // A ballast ring of the catalogue: the in-situ relation type with the row header "BALAST".
    static bool JestBalastem(const TElement& AElement);
    // Weight (kN) of a mass (kg).
    static double KN(double AKg) { return AKg * PrzyspieszenieG / 1000; }
};
