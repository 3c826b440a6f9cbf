#pragma once
// The least number of stock lengths a group of pieces can be cut from: the LP over cutting
// patterns (solved by column generation, GLPK doing the simplex) gives a lower bound, and an
// integer program over the patterns it generated tries to reach it within a budget.
#include <chrono>
#include <utility>
#include <vector>

class TCiecieLP {
public:
    // Distinct piece lengths (any order, each at most AC) with their counts; AC the capacity of
    // one stock length.
    TCiecieLP(std::vector<double> AH, std::vector<int> ALiczba, double AC);
    ~TCiecieLP();
    // Patterns to start the columns from beside the constructor's (counts per length index);
    // ones that do not fit the capacity or repeat one in hand are left out. Call before Granica.
    void DodajWzorce(const std::vector<std::vector<int>>& AWzorce);
    const std::vector<std::vector<int>>& Wzorce() const { return FWzorce; }
    // The last LP's duals, per length index (empty before Granica).
    const std::vector<double>& Duale() const { return FY; }
    // A bound from any duals (per length index; negative ones count as none): their value over
    // the pieces scaled down by the best pattern's, rounded up, never below L1. One knapsack, no LP.
    // With ACel the knapsack only settles whether the bound reaches ACel: the result is then ACel
    // or more when it does, and may be weaker than the exact one when it does not.
    int GranicaZDuali(std::vector<double> AY, int ACel = 0) const;
    TCiecieLP(const TCiecieLP&) = delete;
    TCiecieLP& operator=(const TCiecieLP&) = delete;

    // The LP bound rounded up (never below L1). AWystarczy: a bound this high proves the packing
    // in hand, so the columns stop there. The result stays valid when the budget stops the
    // generation early (Farley's bound of the last restricted LP).
    int Granica(int AWystarczy = 0, std::chrono::milliseconds ABudzet = BudzetLP);
    // True when the bound is that of the LP solved to the end.
    bool Zbiezne() const { return FZbiezne; }
    double WartoscLP() const { return FDolna; }

    // The stock lengths the last LP takes whole (as length indices), and the pieces of each length
    // they leave. Call after Granica.
    std::pair<std::vector<std::vector<int>>, std::vector<int>> CzescCalkowita() const;
    // Stock lengths (as length indices) for every piece, fewer than AMniejNiz of them, found by the
    // integer program over the generated patterns within ABudzet; empty when none was found.
    // Call after Granica.
    std::vector<std::vector<int>> Pakuj(int AMniejNiz, std::chrono::milliseconds ABudzet);

    // Patterns the generation may add, and pricing steps per pattern: a run keeps polynomial.
    static constexpr int MaksWzorcow = 4000;
    static constexpr long long MaksKrokowWyceny = 200000;
    static constexpr int InnychWzorcow = 24;
    // Time the columns may take; stopped early, the bound is Farley's of the last LP.
    static constexpr std::chrono::milliseconds BudzetLP{100};

private:
    // The best pattern for the duals AY: its value, and an upper bound on it when the steps ran out.
    // AInne, when given, takes other patterns worth adding. APrzeg, when not negative: the search
    // prunes at it and stops at the first pattern worth more; none found, it is the upper bound.
    double Wycen(const std::vector<double>& AY, std::vector<int>& AWzorzec, double& AGornaGranica,
                 std::vector<std::vector<int>>* AInne = nullptr, double APrzeg = -1) const;

    std::vector<double> H;
    std::vector<int> Liczba;
    double C;
    // Stock lengths of the patterns taken so many times each, pieces beyond the counts left out.
    std::vector<std::vector<int>> Paski(const std::vector<std::pair<const std::vector<int>*, int>>& AWzorce) const;
    std::vector<std::vector<int>> ZaokraglonyLP() const;
    // Only patterns that fit exactly are cut: the generation allowed a hair more.
    bool Miesci(const std::vector<int>& AWzorzec) const;

    std::vector<std::vector<int>> FWzorce;  // counts per length index
    std::vector<double> FX;                 // the last LP's solution, per pattern
    std::vector<double> FY;                 // and its duals, per length
    std::vector<std::vector<int>> FZaokraglony;
    double FDolna = 0;
    bool FZbiezne = false;
    bool FPoliczona = false;
    int FGranica = 0;
};
