#pragma once
// The navigation list of the editor: the project's wells with the pictures of their messages; a
// row chosen asks the editor to move to that well. Only in edit mode.
#include "Studnia/TKontekstEdytora.h"

#include <QWidget>

class QTableWidget;

class TPanelNawigacji : public QWidget {
    Q_OBJECT
public:
    TPanelNawigacji(TKontekstEdytora& AKontekst, QWidget* ARodzic);
    // The rows and "Poprzednia" / "Następna" for the well edited now.
    void Aktualizuj();

Q_SIGNALS:
    void Wybrano(int AIndeks);

private:
    TKontekstEdytora& K;
    QTableWidget* FLista;
    bool FWypelnianie = false;
};
