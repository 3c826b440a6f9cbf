#pragma once
// Cells of the element grids and catalogue lists: cut pieces in teal, custom-order elements in
// green, and in the status column the picture of their message kind.
#include "Helpers/TFormHelpers.h"

#include <QStyledItemDelegate>

class TListyIkon;

class TDelegatElementow : public QStyledItemDelegate {
    Q_OBJECT
public:
    // KolumnaNazwy holds the extended name; KolumnaStatusu is -1 where there is none.
    TDelegatElementow(const TListyIkon* Ikony, int KolumnaNazwy, int KolumnaStatusu, bool FormularzWygrywa,
                      QObject* Rodzic = nullptr);

    TRodzajElementu Rodzaj(const QModelIndex& Indeks) const;
    void paint(QPainter* Plotno, const QStyleOptionViewItem& Opcje, const QModelIndex& Indeks) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* Opcje, const QModelIndex& Indeks) const override;

private:
    const TListyIkon* FIkony;
    int FKolumnaNazwy;
    int FKolumnaStatusu;
    bool FFormularzWygrywa;
};
