#pragma once
// Settings of the cutting optimisation of a project, and the records the packing works with.
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class TProjekt;
class TStudnia;

// Six rows (standard, optimised, difference; without and with discount) by eight columns.
using TTablicaWartosciOptymalizacji = std::array<std::array<double, 8>, 6>;

// One piece to be packed.
struct TStudniaElem {
    bool Wysoka = false;
    double HElem = 0;
    TStudnia* Studnia = nullptr;
    int NumTag = 0;
    bool operator==(const TStudniaElem&) const = default;
};

// One candidate packing; HElem -10000 marks one that does not fit.
struct TPakowanieElem {
    int Lp = 0;
    double HElem = 0;
    QList<TStudniaElem> ListaStudni;
    bool operator==(const TPakowanieElem&) const = default;
};

// The last packing of one group: reused while its pieces and what the packing depends on stay
// the same, so a change to one well packs only its own group again.
struct TPamiecPakowania {
    std::vector<double> H;         // distinct piece lengths, ascending
    std::vector<int> Liczba;       // pieces of each length
    double Limit = 0;
    double Prog = 0;
    int Algorytm = -1;
    std::vector<double> Magazyn;   // stock lengths, as offered
    // Stock lengths as length indices; a single negative entry drops a piece no stock can hold.
    std::vector<std::vector<int>> Paski;
    // The least stock lengths any cutting of these pieces needs (the LP bound rounded up).
    int GranicaLP = 0;
    // Cutting patterns (length, pieces) the group's last LP generated: the next LP of the group
    // starts from them, after an edit it needs a few columns more, not all again.
    std::vector<std::vector<std::pair<double, int>>> Wzorce;
    // The duals of that LP by length: scaled by the best pattern's value they bound any later
    // pieces of the group, which mostly proves an edit's packing without an LP.
    std::vector<std::pair<double, double>> Duale;
    // Earlier packings of the group, newest first: an undo or an edit typed back finds its data
    // packed already and gets the very same stock lengths at once.
    std::vector<TPamiecPakowania> Poprzednie;
    static constexpr size_t Pamietane = 8;
    bool TeSameDane(const TPamiecPakowania& AInna) const {
        return H == AInna.H && Liczba == AInna.Liczba && Limit == AInna.Limit && Prog == AInna.Prog && Algorytm == AInna.Algorytm &&
               Magazyn == AInna.Magazyn;
    }
};

class TKonfiguracjaOptymalizacji : public TComponent {
public:
    // Every well type but R1000.
    static constexpr TTypyStudni TypyOptymalizowane{stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315};

    explicit TKonfiguracjaOptymalizacji(TComponent* AOwner, TWybranyAlgorytmObliczeniowy AWybranyAlgorytm = aoRosnacy);

    // The algorithm the owner project's optimisation runs.
    void UstawAlgorytm(TWybranyAlgorytmObliczeniowy AWybranyAlgorytm) { FWybranyAlgorytm = AWybranyAlgorytm; }
    // The settings of new settings; the algorithm stays as it is.
    void PrzywrocDomyslne();

    // The project that owns the settings, if any.
    TProjekt* Projekt() const;
    TWybranyAlgorytmObliczeniowy WybranyAlgorytm() const { return FWybranyAlgorytm; }
    double DokladnoscWsp() const { return FDokladnoscWsp; }
    // Also sets the stop threshold: the coefficient times 6000.
    void UstawDokladnoscWsp(double Value);
    double WspOdpadow() const { return FWspOdpadow; }
    // Also restores both maxima, which are never stored.
    void UstawWspOdpadow(double Value);
    double DokladnoscH() const { return FDokladnoscH; }
    double MaxWysokoscRur() const { return FMaxWysokoscRur; }
    double MaxWysokoscDrab() const { return FMaxWysokoscDrab; }
    TTrybOptymalizacji Tryb() const { return FTryb; }
    void UstawTryb(TTrybOptymalizacji Value);
    TWyzwalanieOptymalizacji Wyzwalanie() const { return FWyzwalanie; }
    void UstawWyzwalanie(TWyzwalanieOptymalizacji Value);
    TTypyStudni ManualnaRury() const { return FManualnaRury; }
    void UstawManualnaRury(TTypyStudni Value);
    bool ManualnaDrabinki() const { return FManualnaDrabinki; }
    void UstawManualnaDrabinki(bool Value);

    TTypyStudni LiczoneRury() const;
    bool LiczoneDraby() const;

    static QString DajWybranyAlgorytmStr(TWybranyAlgorytmObliczeniowy AId);
    static TWybranyAlgorytmObliczeniowy DajWybranyAlgorytmId(const QString& ANazwa);

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

    // Changed since the project was saved; the project reads it.
    bool CzyZmieniono() const { return FZmieniono; }
    void Zapisano() { FZmieniono = false; }

private:
    void Zmieniono() { FZmieniono = true; }

    bool FZmieniono = false;

    TWybranyAlgorytmObliczeniowy FWybranyAlgorytm = aoRosnacy;
    double FDokladnoscH = -1;
    double FMaxWysokoscRur = -1;
    double FMaxWysokoscDrab = 5230;
    double FDokladnoscWsp = 0.95;
    double FWspOdpadow = 0.05;
    TTrybOptymalizacji FTryb = opAutomatyczna;
    TWyzwalanieOptymalizacji FWyzwalanie = owAutomatyczne;
    TTypyStudni FManualnaRury = TypyOptymalizowane;
    bool FManualnaDrabinki = true;
};
