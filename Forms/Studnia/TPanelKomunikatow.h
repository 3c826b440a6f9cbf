#pragma once
// Panel "Komunikaty": one row per message of the well check, the picture of its kind and its text.
#include "Studnia/TKontekstEdytora.h"

#include <QTableWidget>

class TPanelKomunikatow : public QTableWidget {
    Q_OBJECT
public:
    TPanelKomunikatow(TKontekstEdytora& AKontekst, QWidget* ARodzic = nullptr);
    void Aktualizuj();

private:
    TKontekstEdytora& K;
};
