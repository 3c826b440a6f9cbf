#pragma once
// The modal window of a custom-order channel base: the base channel (TWyborKinety), the order's
// parameters (TPolaFormularza), its picture and schematic drawing, with its own undo. It edits a
// copy: the element changes only on OK. Every change of the copy, and every undo and redo, runs
// in the documents' command frame.
#include "Encje/TypyProste.h"
#include "Historia/THistoria.h"
#include "Platforma/TComponent.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class TAkcjeFormularza;
class TElement;
class TElemList;
class TInterakcja;
class TKatalogModelu;
class TObrazek;
class TPolaFormularza;
class TWyborKinety;

// What the window needs from its creator.
struct TKatalogFormularza {
    TKatalogModelu* Katalog = nullptr;  // required: the admissible base channels, elements by index
    QStringList NaglowkiKolumn;         // the catalogue's diameter and angle headings, in its order
    QStringList NaglowkiWierszy;        // (TGlobalne::NaglowkiKolumn / NaglowkiWierszy)
    QString FolderObrazkow;             // channel pictures and schematic drawings
    TInterakcja* Interakcja = nullptr;  // a failure on OK; without it the program's message box
    // Shows a schematic drawing large (the main window's drawing viewer); empty: a viewer of its own.
    std::function<void(const QString& Plik)> PokazRysunek;
};

class TFormularzForm : public QDialog {
    Q_OBJECT
public:
    // The window for Element (its TypFormularza must not be tfBrak), shown modally. True when it
    // was closed with OK: only then are the base channel, quantity, remarks and the parameters of
    // its kind written into Element. reNowa: an element being added (pipe length starts at 1 m,
    // the first admissible base channel is selected); reTylkoDoOdczytu: nothing can change.
    static bool Wykonaj(TElement& Element, TRodzajEdycji Rodzaj, const TKatalogFormularza& Katalog,
                        QWidget* Rodzic = nullptr);
    // GUI tests drive the modal window here; it runs instead of exec() when set.
    static inline std::function<int(TFormularzForm&)> Wykonanie;

    TFormularzForm(TElement& Element, TRodzajEdycji Rodzaj, const TKatalogFormularza& Katalog, QWidget* Rodzic = nullptr);
    ~TFormularzForm() override;

    TRodzajEdycji RodzajEdycji() const { return FRodzajEdycji; }
    const TElement& ElementTymczasowy() const { return *FElementTymczasowy; }
    const TElemList& ListaKinetBazowych() const { return *FListaKinetBazowych; }
    const THistoria& Historia() const { return FHistoria; }
    TAkcjeFormularza& Akcje() const { return *FAkcje; }
    // The base-channel row shown as selected, or -1.
    int WybranyWiersz() const;
    void WybierzWiersz(int Wiersz);
    void Cofnij();
    void Ponow();

public Q_SLOTS:
    // OK writes the element back; read-only windows cannot be closed with OK.
    void accept() override;

private:
    void Inicjuj();
    // Runs Kroki in the documents' command frame; a failure puts the copy back as it was and is
    // shown, and the window goes on.
    bool Operacja(const char* Nazwa, const std::function<bool()>& Kroki);
    // One change of the copy as a command: one undo state when it changed something.
    bool Zmien(const char* Nazwa, const std::function<bool(TElement&)>& Zmiana);
    // Undo or redo: the state Krok takes from the history becomes the copy; when it cannot,
    // Odwrot steps the history back to the copy.
    void Przywroc(const char* Nazwa, const std::function<TOwned<TComponent>()>& Krok, const std::function<void()>& Odwrot);
    // A state of the history (undo, redo, a rollback) becomes the edited copy.
    bool Przyjmij(TOwned<TComponent> Stan);
    void PokazBlad(const QString& Tekst);
    void Aktualizuj();
    void AktualizujWstege();
    void WybranoKinete(const TElement& Kineta, bool WSiatce);
    void ZapiszZmiany();
    void PokazObrazek(TObrazek* Obraz, const QString& Plik);
    void PokazSchemat();
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

    TElement& FElementEdytowany;
    TRodzajEdycji FRodzajEdycji;
    TKatalogFormularza FKatalog;
    TTypFormularza FTyp;
    TOwned<TElement> FElementTymczasowy;
    TOwned<TElemList> FListaKinetBazowych;
    THistoria FHistoria;
    bool FWypelnianie = false;

    TAkcjeFormularza* FAkcje;
    QLabel* FNaglowek;
    TWyborKinety* FWybor;
    QGroupBox* FPanelRysunku;
    TObrazek* FRysunek;
    TPolaFormularza* FPola;
    QPushButton* FPrzyciskOK;
    TObrazek* FSchemat;
    QString FPlikSchematu;
};
