#pragma once
// The project window's commands as actions, built once: the ribbon, the "Edycja" menu, the
// popups of the grids and the shortcuts share them, so whether a command can be given is set in
// one place (Aktualizuj). The quick-add well's fields are the ribbon's too.
#include "Dokumenty/TDokumentProjektu.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>

class QAction;
class QComboBox;
class QEvent;
class QLineEdit;
class QMenu;
class TElement;
class TGrupaWstegi;
class TKomendyProgramu;
class TKontekstProjektu;
class TProjektForm;
class TWstega;

class TAkcjeProjektu : public QObject {
    Q_OBJECT
public:
    // The actions are the window's (its shortcuts); the ribbon's pages are laid out in Wstega.
    TAkcjeProjektu(TProjektForm& Okno, TKontekstProjektu& Kontekst, TWstega& Wstega, TKomendyProgramu& Komendy);
    ~TAkcjeProjektu() override;

    // The enabled states, the optimisation choices and the quick-add fields brought up to the
    // document, the current well and the grids.
    void Aktualizuj();
    // "Przebuduj z sieci" is enabled while the selected wells (or the current one) hold a network well.
    void AktualizujPrzebudoweZSieci();
    // The "Edycja" menu, merged into the main window's menu bar while the window is active.
    QMenu* MenuEdycja() const { return FMenuEdycja; }
    // The ribbon group the network commands join.
    TGrupaWstegi* GrupaImportu() const { return FGrupaImportu; }

    // Commands the tabs give besides the actions.
    // A class typed or chosen in the grid: the same for one well. False when nothing changed.
    bool ZmienKlaseStudni(int Indeks, const QString& Klasa);
    // A custom-order element of a well in the custom-order window, edit mode, as one document step.
    void EdytujFormularz(int Studnia, int Element);
    void EdytujFormularz(const TElement* Element);
    // AWymuszona: recalculated at once (the optimisation tab); the ribbon's choices are not.
    void UstawTrybOptymalizacji(int Tryb, bool AWymuszona = false);
    void UstawWyzwalanieOptymalizacji(int Wyzwalanie, bool AWymuszona = false);
    // A change of an optimisation setting: in a large project the run after it goes to the worker
    // (Krok gets the work bar's runner), in a small one it runs at once under the status text.
    void UstawienieOptymalizacji(const char* Nazwa, const std::function<void(const TWykonawcaPracy&)>& Krok);
    // The optimised view on or off; on, it is recalculated first (forced) unless optimisation is
    // off. A run refused or stopped leaves the view as it was.
    void PrzelaczWidok();
    // The quick-add well takes the next proposed name again.
    void PredefRobNazweStudni();

    QAction *actNowaStudnia, *actEdytuj, *actKasuj, *actWyczysc, *actDuplikuj, *actKopiuj, *actWklej, *actWklejPonizej,
        *actCofnij, *actPonow, *actZapisz, *actZapiszJako, *actDodajPredef, *actPrzelicz, *actWidokOpt, *actZobaczFormularze,
        *actZamknijProjekt, *actAktualizujCeny, *actImportuj, *actKopiujTabele;
    // Ctrl+F, F3 and Shift+F3 over the grid of wells on the tab shown (the wells tab otherwise).
    QAction *actSzukaj, *actSzukajDalej, *actSzukajWstecz;
    QAction *actZmienKlase, *actZmienTyp, *actZmienIlosc, *actPrzebuduj, *actPrzebudujZSieci;
    QList<QAction*> actRaporty;  // wells, element summary, detailed list; the same optimised; three order forms

    // The quick-add well as the user asked for it (the height is refused before any clamping).
    TParametryStudni PredefStudnia;
    QLineEdit *edNazwaPredef, *edRzTerenu, *edRzDna, *edWysokosc;
    QComboBox *cbTypPredef, *cbKlasaPredef, *cbTryb, *cbWyzwalanie;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    // The work bar's runner for work over every well of a large project; none for a small one,
    // where a copy in a worker costs more than the wait it saves.
    TWykonawcaPracy WykonawcaDlaWielu() const;
    void ZbudujPredef(TGrupaWstegi& Grupa);
    void ZbudujMenu();
    void PolePredefOpuszczone(QLineEdit* Pole);
    void DodajStudniePredefiniowana();
    // The well commands that need no more than the context and the grids.
    void KasujStudnie();
    void KasujWszystkieStudnie();
    void DuplikujStudnie();
    void KopiujStudnie();
    void WklejStudnie(bool Ponizej);
    void AktualizujCeny();
    void PrzeliczOptymalizacje();

    TProjektForm& FOkno;
    TKontekstProjektu& FKontekst;
    QMenu* FMenuEdycja = nullptr;
    QList<QAction*> FMenuStudni;
    TGrupaWstegi* FGrupaImportu = nullptr;
    // The quick-add name was typed by the user (it is not the list's proposal).
    bool FNazwaPredefWpisana = false;
    bool FNazwaPredefZaznaczona = false;  // the name field had a selection when the mouse was pressed
    // What has been typed into the quick-add type drop-down, and since when.
    QPair<QString, QElapsedTimer> FSzukanyTyp;
};
