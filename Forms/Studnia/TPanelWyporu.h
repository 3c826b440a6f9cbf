#pragma once
// Panel "Wypór": the uplift of the well in groundwater, with the well's own water table as the
// table's first row (so the panel costs no more height than the messages beside it).
#include "Studnia/TKontekstEdytora.h"

#include <QTableWidget>

class QLineEdit;

class TPanelWyporu : public QTableWidget {
    Q_OBJECT
public:
    TPanelWyporu(TKontekstEdytora& AKontekst, QWidget* ARodzic = nullptr);
    void Aktualizuj();

private:
    // The water table as the user left the field; empty: the project's.
    void UstawRzWody(const QString& ATekst);

    TKontekstEdytora& K;
    QLineEdit* FRzWody;
};
