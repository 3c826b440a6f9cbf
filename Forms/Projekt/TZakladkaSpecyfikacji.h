#pragma once
// The detailed list tab: a small wells grid beside the elements of the well current in the
// window (or of one copy of it in the optimised view) with its prices.
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TZakladkaProjektu.h"

class QLabel;
class QAction;
class QSpinBox;
class QTableView;
class TSiatkaStudni;

class TZakladkaSpecyfikacji : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaSpecyfikacji(TKontekstProjektu& Kontekst);

    TSiatkaStudni* Siatka() const { return FGridStudnie; }

    QAction* actKolejnoscWStudni = nullptr;
    // Which copy of the well the optimised view shows, and what it costs.
    QWidget* pnlNumerStudni;
    QSpinBox* spNumerStudni;
    QLabel *lblRecznieSpec, *lblUwagaOptSpec, *lblWybranaStudnia, *lblCenaStudni, *lblCenaRabatSpec;
    SiatkiProjektu::TDolZakladki Dol;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;

private:
    // The current well's elements (or one copy's optimised pieces) and its prices.
    void AktualizujWykaz();

    TSiatkaStudni* FGridStudnie = nullptr;
    QTableView* FGridElementy = nullptr;
    SiatkiProjektu::TModelFunkcyjny* FModelElementow = nullptr;
    // The well whose elements are listed.
    int FStudnia = -1;
    // Its rows: positions in the well's elements followed by its accessories (the optimised ones
    // when FWykazOptymalizowany), in the order the relations give them.
    std::vector<int> FWykaz;
    bool FWykazOptymalizowany = false;
};
