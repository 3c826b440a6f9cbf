#pragma once
// Panel "Połączenia": a network well's pipes, each with what the well has to take it; a pipe the
// well has nothing for is marked.
#include "Studnia/TKontekstEdytora.h"

#include <QTableWidget>

class TPanelPolaczen : public QTableWidget {
    Q_OBJECT
public:
    TPanelPolaczen(TKontekstEdytora& AKontekst, QWidget* ARodzic = nullptr);
    // False for a well from outside a network: it has no pipes to list.
    bool Aktualizuj();

private:
    TKontekstEdytora& K;
};
