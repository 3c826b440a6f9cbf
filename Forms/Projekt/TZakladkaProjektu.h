#pragma once
// A tab of the project window: it refreshes itself from the document's change signal (and from
// the window's own view changes), only as far as the change names.
#include "Dokumenty/TDokumentProjektu.h"

#include <QWidget>

class QTableView;
class TProjektForm;
class TStudnia;
namespace SiatkiProjektu {
class TModelFunkcyjny;
}

class TZakladkaProjektu : public QWidget {
    Q_OBJECT
public:
    explicit TZakladkaProjektu(TProjektForm& Okno);

protected:
    // A grid header whose font changed measures its titles again.
    bool eventFilter(QObject* Obiekt, QEvent* E) override;
    // Insert and Delete on a grid of wells add and delete wells, wherever the grid is.
    bool KlawiszStudni(const QObject* Grid, QObject* Obiekt, QEvent* E);
    virtual void NaZmiane(TZmianyDokumentu Zmiany, int Studnia) = 0;
    TDokumentProjektu& Dokument() const;
    bool Optymalizowany() const;
    // A grid of wells (rows told apart by the well and its revision) brought up to the document
    // after a change: rows inserted, removed and changed are told to the grid as such. After a
    // change of the well list the window's current well is the grid's one current and selected
    // row, as after a refill. AWidok keeps the view the rows were last filled for.
    void OdswiezStudnie(SiatkiProjektu::TModelFunkcyjny* Model, QTableView* Grid, TZmianyDokumentu Zmiany, bool& AWidok);
    // The well and its revision with its status pictures: what a row of wells shows besides the
    // prices, which follow the project's discounts and the view.
    static QPair<const void*, quint64> TozsamoscStudni(const TStudnia* S);
    // Grids of a tab hidden behind another one of a shown window refresh when it is shown.
    bool Zasloniety() const;

    void showEvent(QShowEvent* E) override;
    // Grid refreshes left for when the tab is shown; Dogon does them now.
    virtual void OdswiezZalegle() {}
    void Dogon() const;
    bool FZalegle = false;

    TProjektForm& FOkno;
    // Set while the tab rewrites its controls: their change signals are not the user's.
    bool FWypelnianie = false;
};
