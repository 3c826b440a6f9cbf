#pragma once
// A tab of the project window: it refreshes itself from the document's change signal (and from
// the window's own view changes), only as far as the change names.
#include "Dokumenty/TDokumentProjektu.h"

#include <QWidget>

class TProjektForm;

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

    TProjektForm& FOkno;
    // Set while the tab rewrites its controls: their change signals are not the user's.
    bool FWypelnianie = false;
};
