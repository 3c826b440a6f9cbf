#pragma once
// A grid of the project's wells, one row a well: the status pictures, a sort by a title's column
// (by "Lp" back to the project's order) or by type and name, the wells popup, the search, Insert
// and Delete, and the window's one current well kept in step with the current row. The wells tab
// and the detailed list show it with their own columns.
#include "Dokumenty/TDokumentProjektu.h"
#include "Projekt/SiatkiProjektu.h"

#include <QTableView>

class QAction;
class QMenu;
class TKontekstProjektu;
class TSzukajStudni;

class TSiatkaStudni : public QTableView {
    Q_OBJECT
public:
    // Kolumny: 0 "Lp", 1 the status pictures, 2 the name, and a column named "Typ" for the sort by
    // type and name. KolumnyCen: the price columns, marked and explained for a network well whose
    // price is not complete.
    TSiatkaStudni(TKontekstProjektu& Kontekst, std::vector<SiatkiProjektu::TModelFunkcyjny::TKol> Kolumny, const QList<int>& KolumnyCen,
                  const QString& Nazwa, const QString& Opis, QWidget* Rodzic);

    SiatkiProjektu::TModelFunkcyjny* Model() const { return FModel; }
    TModelSortowany* Sort() const { return FSort; }
    QMenu* Menu() const { return FMenu; }
    TSzukajStudni* Szukaj() const { return FSzukaj; }
    // The wells of the selected rows (not the mere cursor row), by their index in the project.
    QList<int> Zaznaczone() const;
    // The wells in the grid's display order.
    QList<int> Kolejnosc() const;
    // The edit text of the grid's current cell.
    QString TekstBiezacejKomorki() const;
    // Set while the grid rewrites its rows: their signals are not the user's.
    bool Wypelnianie() const { return FWypelnianie; }
    // Brought up to the document after a change: rows inserted, removed and changed are told to
    // the grid as such. After a change of the well list the window's current well is the grid's
    // one current and selected row, as after a refill.
    void Odswiez(const TOpisZmiany& Zmiana);

    QAction* actNieSortuj;
    QAction* actSortujTypNazwa;

protected:
    void keyPressEvent(QKeyEvent* E) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void PokazStudnie(int Indeks);
    // A sort chosen: "Wklej poniżej" follows whether the order is the project's.
    void Posortowana();

    TKontekstProjektu& FKontekst;
    SiatkiProjektu::TModelFunkcyjny* FModel = nullptr;
    TModelSortowany* FSort = nullptr;
    QMenu* FMenu = nullptr;
    TSzukajStudni* FSzukaj = nullptr;
    bool FWypelnianie = false;
    // The view the rows were last filled for.
    bool FWidok = false;
};
