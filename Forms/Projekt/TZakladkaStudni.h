#pragma once
// The wells tab: the wells grid with its popup, the legend, the totals and the buttons.
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TZakladkaProjektu.h"

#include <optional>

class QLabel;
class QMenu;
class QTableView;
class TSzukajStudni;

class TZakladkaStudni : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaStudni(TProjektForm& Okno);

    QTableView* Grid() const { return FGrid; }
    TModelSortowany* Sort() const { return FSort; }
    QMenu* Menu() const { return FMenu; }
    TSzukajStudni* Szukaj() const { return FSzukaj; }
    // The wells of the selected rows (not the mere cursor row), by their index in the project.
    QList<int> Zaznaczone() const;
    // The wells in the grid's display order.
    QList<int> Kolejnosc() const;
    // The edit text of the grid's current cell.
    QString TekstBiezacejKomorki() const;
    void PokazStudnie(int Indeks);

    // The closure class, water table and uplift columns.
    static constexpr int KolKlasa = 5, KolRzWody = 11, KolWypor = 12;

    QLabel *lblRecznie, *lblUwagaOpt, *lblCenaRabat, *lblCenaKat;
    SiatkiProjektu::TDolZakladki Dol;

protected:
    void NaZmiane(TZmianyDokumentu Zmiany, int Studnia) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void AktualizujSumy();

    QTableView* FGrid = nullptr;
    SiatkiProjektu::TModelFunkcyjny* FModel = nullptr;
    TModelSortowany* FSort = nullptr;
    QMenu* FMenu = nullptr;
    TSzukajStudni* FSzukaj = nullptr;
    bool FWidok = false;
    std::optional<double> FRzWodyProjektu;
};
