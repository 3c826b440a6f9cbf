#pragma once
// A tab of the project window: it works through the window's context (the document, the current
// well, the shared actions, the command runner) and refreshes itself from the document's change
// signal (and from the window's own view changes), only as far as the change names.
#include "Dokumenty/TDokumentProjektu.h"
#include "Projekt/TKontekstProjektu.h"

#include <QWidget>

class TZakladkaProjektu : public QWidget {
    Q_OBJECT
public:
    explicit TZakladkaProjektu(TKontekstProjektu& Kontekst);

protected:
    // A grid header whose font changed measures its titles again.
    bool eventFilter(QObject* Obiekt, QEvent* E) override;
    // The tab's whole reaction to a change of the document or of the window's view.
    virtual void NaZmiane(const TOpisZmiany& Zmiana) = 0;
    TDokumentProjektu& Dokument() const { return FKontekst.Dokument(); }
    bool Optymalizowany() const { return FKontekst.WidokOptymalizowany(); }
    // Grids of a tab hidden behind another one of a shown window refresh when it is shown.
    bool Zasloniety() const;

    void showEvent(QShowEvent* E) override;
    // Grid refreshes left for when the tab is shown; Dogon does them now.
    virtual void OdswiezZalegle() {}
    void Dogon() const;
    bool FZalegle = false;

    TKontekstProjektu& FKontekst;
    // Set while the tab rewrites its controls: their change signals are not the user's.
    bool FWypelnianie = false;
};
