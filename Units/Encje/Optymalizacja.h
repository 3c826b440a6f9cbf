#pragma once
// One run of the cutting optimisation of a project: collects the pipe and ladder pieces of its
// wells, prepares the wells' optimised lists and packs the pieces into stock lengths.
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjekt.h"

#include <QSet>

#include <chrono>
#include <vector>

class TElement;
class TElemList;

// Stock lengths one group bought in the last run against the lower bound on them.
struct TPaskiGrupy {
    TTypStudni Grupa;
    bool Drabinki;
    int Paski;
    int DolnaGranica;  // Martello and Toth's L2
    int GranicaLP;     // the LP bound rounded up: the least any cutting buys
    bool Optimum() const { return Paski == GranicaLP; }
    // "optimum", or how many stock lengths above the bound, as the designer reads it.
    QString Ocena() const;
    bool operator==(const TPaskiGrupy&) const = default;
};

class TOptymalizacja {
public:
    TOptymalizacja(TProjekt& AProjekt, TWybranyAlgorytmObliczeniowy AAlgorytm);
    void Policz();

    void ZbierzElementy();
    // Packs every counted group and the ladders; a well whose cut pieces differ from those its
    // optimised lists were built with is built again.
    void Rozmiesc();
    // The optimised lists of the wells to be built (of every well before the first run).
    void PrzygotujStudnie();
    void PakujRury();
    void PakujDrabinki();

    // The group a well type's pieces and results are kept in: J600 with R600, J425 with R425.
    static TTypStudni Grupa(TTypStudni ATyp);
    static bool BezOptymalizacji(const TStudnia* AStudnia);
    // Ascending by length; a newcomer goes before the equal piece found.
    static void WstawPosortowany(QList<TStudniaElem>& ALista, const TStudniaElem& AElem);
    // The pieces as WstawPosortowany puts them, one after another, into an empty list.
    static QList<TStudniaElem> Posortuj(const QList<TStudniaElem>& AWejscie);
    // The longest total of pieces from S on, in list order, not above AMax; HElem -10000 when
    // the piece at S does not fit. Past ABudzet search steps the longest total found so far.
    static TPakowanieElem Szukaj(const TPakowanieElem& S, const QList<TStudniaElem>& L, double AMax, double ADokladnoscH,
                                 bool ARosnaco, long long ABudzet = BudzetSzukania);
    // Stock lengths of capacity AC that first fit decreasing packs the pieces into: the
    // reference every packing is measured against.
    static int PaskiPierwszyPasujacyMalejaco(const QList<TStudniaElem>& AL, double AC);
    // Martello and Toth's lower bound L2 on the stock lengths of capacity AC the pieces need.
    static int DolnaGranicaL2(const QList<TStudniaElem>& AL, double AC);
    // Fekete and Schepers' bound over the same pieces (their dual feasible functions after L2's
    // long-piece rule): often one above L2, never above the LP bound.
    static int DolnaGranicaDFF(const QList<TStudniaElem>& AL, double AC);
    // Per pipe group in packing order, then the ladders: the stock lengths of the last run and the
    // bound L2 over the pieces cut from them. Groups without pieces are left out.
    static QList<TPaskiGrupy> DajPaskiIGranice(const TProjekt& P);
    // Length the packing may fill: the maximum, but never more than the longest stock element.
    static double DajLimit(double AMax, const TElemList* AMagazyn);

    static constexpr double NiePasuje = -10000;
    // Search steps allowed for one stock length; keeps a run polynomial in the number of pieces.
    static constexpr long long BudzetSzukania = 20000;
    // Steps allowed per stock length to prove a packing at the lower bound (or one above it).
    static constexpr long long BudzetDowodu = 2000;
    // Time the exact step may take per group to reach the LP bound. A re-run after one edit runs
    // on the window's thread: kept short, a group stuck one bar above its bound costs little.
    static constexpr std::chrono::milliseconds BudzetDokladny{60};

private:
    // Pipe groups that are both counted and optimisable.
    TTypyStudni LiczoneGrupy() const;
    // The pieces of one copy of a well; a well left out of the run (which may be made here) gives none.
    TProjekt::TOKawalkiStudni KawalkiStudni(TStudnia* AStudnia, double ALimitDrab);
    // Takes a well out of the run with the message of key AKlucz: it keeps what it holds.
    void Wyklucz(TStudnia* AStudnia, const QString& AKlucz);
    // Stock element for a packed total; a copy owned by the project joins AWynik (none without it).
    const TElement* DajMagazynowy(const TElemList* AMagazyn, double AHElem, TElemList* AWynik);
    // A copy for a well's optimised list (none without ALista) and, with AWynik, one for the
    // project's stock list.
    TElement* DodajKopie(const TElement* AWzor, TElemList* ALista, int ANumTag, TElemList* AWynik);
    // The extra clamps of each ladder piece of a packing, in its order: the stock ladder's free
    // clamps are used first.
    static QList<int> ObejmyDrabin(const TPakowanieElem& APakowanie, const TElement* ADrabina);
    // Compares this run's pieces and settings with the last run's: which groups pack again and
    // which wells are built again; then remembers this run's.
    void UstalZmiany();
    bool DoBudowy(const TStudnia* AStudnia) const { return FWszystkie || FDoBudowy.contains(AStudnia); }
    // Empties AL into stock lengths of AMagazyn, each at most ALimit long; APamiec keeps the
    // group's last packing and is used again while its data stay the same.
    QList<TPakowanieElem> PakujGrupe(QList<TStudniaElem>& AL, double ALimit, const TElemList* AMagazyn, TPamiecPakowania& APamiec) const;
    // Stock lengths, as length indices, for pieces of lengths h in the counts given; never more
    // than first fit decreasing buys, nor more than the exact step needs within its budget.
    // AGranica gets the least any cutting of them buys; APoprzednia, the group's last packing under
    // the same settings, is a candidate carried over; AWzorce the LP's patterns, which it starts
    // from when given some, ADuale its duals, whose bound is tried before any LP.
    std::vector<std::vector<int>> Paski(const std::vector<double>& h, std::vector<int> zostalo, double ALimit, double AProg,
                                        const TElemList* AMagazyn, int& AGranica, const TPamiecPakowania* APoprzednia,
                                        std::vector<std::vector<std::pair<double, int>>>& AWzorce,
                                        std::vector<std::pair<double, double>>& ADuale) const;

    TProjekt& P;
    const TKonfiguracjaOptymalizacji& K;
    TWybranyAlgorytmObliczeniowy FAlgorytm;
    bool FRosnaco;
    // The third algorithm: as few stock lengths as the lower bound allows, proved by bin completion.
    bool FDoGranicy;
    // Wells whose ladder gives no piece to cut: they keep the ladder in their optimised view.
    QSet<const TStudnia*> FDrabinyBezKawalka;
    // Every well is built again; every group is packed again.
    bool FWszystkie = true;
    bool FPakujWszystkie = true;
    QSet<const TStudnia*> FDoBudowy;
    std::array<bool, TOpisTypu<TTypStudni>::Liczba> FGrupaZmieniona{};
    // This run's packings, made before the wells are built.
    std::array<QList<TPakowanieElem>, TOpisTypu<TTypStudni>::Liczba> FPakowaniaRur;
    QList<TPakowanieElem> FPakowanieDrab;
    bool FDrabinyZmienione = true;
};
