#pragma once
// The modal window of a custom-order channel base: the base channel (list and picture grid), the
// shaft pipe length, the extra stubs, the relief base's pressure inlet and gravity outlet, the
// quantity and remarks, with its own undo. It edits a copy: the element changes only on OK.
#include "Encje/TypyProste.h"
#include "Historia/THistoria.h"
#include "Platforma/TComponent.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class TElement;
class TElemList;
class TInterakcja;
class TKatalogModelu;
class TModelTabeli;
class TObrazek;
class TSiatkaKinet;
class TWstega;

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
    // The base-channel row shown as selected, or -1.
    int WybranyWiersz() const;
    void WybierzWiersz(int Wiersz);
    void Cofnij();
    void Ponow();

    QAction* actOK;
    QAction* actCofnij;
    QAction* actPonow;
    QAction* actAnuluj;

    // "0.00 m" with the locale's separator.
    static QString TekstDlugosci(double Metry);

public Q_SLOTS:
    // OK writes the element back; read-only windows cannot be closed with OK.
    void accept() override;

private:
    void Inicjuj();
    // A state of the history (undo, redo) becomes the edited copy.
    void Przywroc(TOwned<TComponent> Stan);
    void Aktualizuj();
    void AktualizujDane();
    void AktualizujWstege();
    void AktualizujWybranaKineteBazowa();
    void ZmianaWiersza(int Wiersz);
    void ZapiszZmiany();
    void PodepnijKopie();
    // Edited texts count when their field is left; OK leaves the field being edited.
    void ZatwierdzPola();
    void ZatwierdzDlugosc();
    void ZatwierdzKat(QLineEdit* Pole, int& Kat, int Zakres);
    void ZatwierdzMaterial(QComboBox* Pole, QString& Material);
    void ZatwierdzInfo();
    void Zmieniono();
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
    bool FHistoriaIstnieje = false;
    bool FWypelnianie = false;
    bool FZatwierdzanie = false;

    TWstega* FWstega;
    QLabel* FNaglowek;
    QGroupBox* FPanelKinet;
    QTableView* FKinety;
    TModelTabeli* FModelKinet;
    TSiatkaKinet* FSiatka;
    QLineEdit* FWybranyIndeks;
    QLineEdit* FWybranaNazwa;
    QGroupBox* FPanelRysunku;
    TObrazek* FRysunek;
    QGroupBox* FPanelDlugosci;
    QLineEdit* FDlugosc;
    QGroupBox* FPanelKroccow;
    QComboBox* FKrociec1;
    QComboBox* FKrociec2;
    QGroupBox* FPanelTlocz;
    QGroupBox* FPanelGraw;
    QComboBox* FSrednicaTlocz;
    QComboBox* FMaterialTlocz;
    QLineEdit* FKatTlocz;
    QComboBox* FSrednicaGraw;
    QComboBox* FMaterialGraw;
    QLineEdit* FKatGraw;
    QSpinBox* FIloscSztuk;
    QPlainTextEdit* FInfo;
    QPushButton* FPrzyciskOK;
    QGroupBox* FPanelSchematu;
    TObrazek* FSchemat;
    QString FPlikSchematu;
};
