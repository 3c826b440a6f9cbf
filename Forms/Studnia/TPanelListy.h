#pragma once
// The common part of the well editor's two grids, the element stack and the accessories: the
// adapter over the copy's list with title-click sorting, the current row by list position, the
// Delete and Alt+arrow keys, the copied cell and the delete question.
#include "Modele/TModelTabeli.h"
#include "Studnia/TKontekstEdytora.h"

#include <QWidget>
#include <functional>
#include <vector>

class QTableView;
class QToolButton;
class TElemList;
class TModelSortowany;

class TPanelListy : public QWidget {
    Q_OBJECT
public:
    ~TPanelListy() override;
    // The list position of the current row; the first when no row is current, -1 for an empty list.
    int Biezacy() const;
    void UstawBiezacy(int AIndeks);
    // The rows again from the copy's list.
    virtual void Aktualizuj() = 0;

protected:
    TPanelListy(TKontekstEdytora& AKontekst, QWidget* ARodzic);
    // AWidok shows ALista, sorted by its titles; the panel's buttons stand beside it.
    void Podepnij(QTableView* AWidok, std::function<const TElemList*()> ALista, const QList<QAction*>& APrzyciski);
    // Delete and Alt+Up / Alt+Down in the grid.
    virtual void Kasuj() = 0;
    virtual void Przesun(int AKierunek) = 0;
    // After a title click.
    virtual void Posortowano() { Aktualizuj(); }
    bool PytajOKasowanie(const QString& ANazwa) const;
    // "Kopiuj": the current cell's own text.
    void KopiujKomorke() const;
    bool eventFilter(QObject* AObiekt, QEvent* E) override;

    TKontekstEdytora& K;
    std::function<const TElemList*()> FLista;
    // The adapter keeps a reference to its column table.
    std::vector<TModelListy<TElement>::TKolumna> FKolumny;
    TModelTabeli* FModel = nullptr;
    TModelSortowany* FSort = nullptr;
    QTableView* FWidok = nullptr;
};
