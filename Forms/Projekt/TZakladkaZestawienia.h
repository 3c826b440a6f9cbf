#pragma once
// The element summary tab: every element of the project's wells added up, with its prices.
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TZakladkaProjektu.h"

class QLabel;
class QTableView;

class TZakladkaZestawienia : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaZestawienia(TKontekstProjektu& Kontekst);

    QTableView* Grid() const {
        Dogon();
        return FGrid;
    }
    // The summary's rows in the grid's display order.
    QList<int> Kolejnosc() const;

    QLabel *lblRecznieZest, *lblCenaRabatZest, *lblCenaKatZest;
    SiatkiProjektu::TDolZakladki Dol;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;
    void OdswiezZalegle() override;

private:
    QTableView* FGrid = nullptr;
    SiatkiProjektu::TModelFunkcyjny* FModel = nullptr;
    TModelSortowany* FSort = nullptr;
};
