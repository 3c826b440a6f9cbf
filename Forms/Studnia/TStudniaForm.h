#pragma once
// The well editor: a child window beside the project window that edits one well on a working
// copy (TDokumentStudni) with its own undo, and writes it back into the project only when the
// user saves. Around the copy: the catalogue tabs, the element and accessory grids with their red
// order lines, the messages with the traffic light, the height indicator, the catalogue drawings
// and the drawn elevation, the navigation list of the project's wells, saving as a template.
#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TypyProste.h"
#include "Encje/TKomunikaty.h"
#include "Modele/TModelTabeli.h"
#include "Studnia/TZakladkiKatalogu.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStatusBar;
class QTableWidget;
class QToolButton;
class TDokumentProjektu;
class TElement;
class TInterakcja;
class TKomendyProgramu;
class TListyIkon;
class TModelSortowany;
class TRzutStudni;
class TStudnia;
class QMimeData;
class TUstawieniaZmienne;
class TUstKomunikaty;
class TWidokRzutu;
class TWskaznikWysokosci;
class TWstega;

// What the project window hands to its editor.
struct TSrodowiskoEdytora {
    TInterakcja* Interakcja = nullptr;               // required: every question and message
    const TListyIkon* Ikony = nullptr;               // command and message pictures; null: none
    TKomendyProgramu* Komendy = nullptr;             // the "Program" page; null: no such page
    const TUstawieniaZmienne* Zmienne = nullptr;     // the user's switches; null: their defaults
    TKatalogEdytora Katalog;                          // the catalogue lists and picture folder
    // Shows a drawing file large (the program's drawing viewer); null: the click does nothing.
    std::function<void(const QString& Plik)> PokazRysunek;
};

class TSiatkaElementow;

class TStudniaForm : public QMdiSubWindow {
    Q_OBJECT
public:
    // Edits the well AIndeks of AProjekt, or a new well named ANazwa when AIndeks is -1. Without a
    // project document nothing can be saved (the window then only checks a well). The window frees
    // itself when closed.
    TStudniaForm(TDokumentProjektu* AProjekt, int AIndeks, const QString& ANazwa, TSrodowiskoEdytora ASrodowisko,
                 QWidget* AParent = nullptr);
    ~TStudniaForm() override;

    TDokumentStudni* Dokument() const { return FDokument.get(); }
    TWstega* Wstega() const { return FWstega; }
    TZakladkiKatalogu* Zakladki() const { return FZakladki; }
    TSiatkaElementow* Elementy() const { return FElementy; }
    QTableView* Dodatki() const { return FDodatki; }
    QTableWidget* Komunikaty() const { return FKomunikaty; }
    // A network well's pipes and what the well has for each; the panel is hidden for other wells.
    QTableWidget* Polaczenia() const { return FPolaczenia; }
    QWidget* PanelPolaczen() const { return FPanelPolaczen; }
    // The uplift figures of the well in groundwater and its own water table.
    QTableWidget* Wypor() const { return FWypor; }
    QLineEdit* RzWody() const { return FRzWody; }
    QStatusBar* PasekStanu() const { return FPasekStanu; }
    QTableWidget* Nawigacja() const { return FNawigacja; }
    TWskaznikWysokosci* Wskaznik() const { return FWskaznik; }
    TWidokRzutu* Rzut() const { return FRzut; }
    QComboBox* WyborRysunku() const { return FWyborRysunku; }
    QMenu* MenuEdytuj() const { return FMenuEdytuj; }
    // The traffic light shown: tkBlad, tkOstrzezenie or tkOK.
    TTypKomunikatu Sygnal() const { return FSygnal; }
    // "H min:", "H max:" and the two "Różn.:" fields as shown.
    QStringList Granice() const;

    // The user's commands, as the ribbon, the menu, the buttons and the keys run them.
    void DodajElement();
    // An element of the catalogue dragged onto the stack before position APozycja (or added to
    // the accessories); custom orders go through Formularz first.
    void WstawElement(const TElement* AWzor, int APozycja);
    // A double click on a custom-order element of the stack: its window in edit mode, one undo
    // state when closed with OK.
    void EdytujFormularz();
    // The predefined set for the copy's levels, type and class ("Przebuduj studzienkę do wysokości").
    void Przebuduj();
    void KasujElement();
    void KasujDodatek();
    void ZmianaTypu(TTypStudni ATyp);
    void ZmianaKlasy(TKlasaZwienczenia AKlasa);
    // Reads a level field's text as the user left it: "Rz. terenu", "Rz. dna", "Wysokość".
    enum class TPoziom { RzTerenu, RzDna, Wysokosc };
    void UstawPoziom(TPoziom APoziom, const QString& ATekst);
    enum class TZapis { Tak, Pytaj };
    void ZapiszStudnie(TZapis AOdpowiedz);
    void DodajDoProjektu();
    void ZapiszJakoWzorzec();
    // Leaves the current well for the project's well AIndeks, saving first with asking.
    void Przejdz(int AIndeks);
    void Cofnij();
    void Ponow();
    // Saves the elevation as SVG or PDF (by the file's extension); false when writing failed.
    bool ZapiszRzut(const QString& APlik);

    // A custom-order element is filled in before it joins the well; false discards it. Until the
    // custom-order window exists every custom order is added with its defaults.
    std::function<bool(TElement& AElement, bool ANowy)> Formularz = [](TElement&, bool) { return true; };
    // The file the elevation is saved to, empty for Cancel.
    std::function<QString()> WybierzPlikRzutu;
    // The file "Zapisz rysunek DXF" writes, empty for Cancel; a save dialog when not set.
    std::function<QString()> WybierzPlikDXF;

    QAction* actDodajElement;
    QAction* actWyczyscWszystkie;
    QAction* actCofnij;
    QAction* actPonow;
    QAction* actDodajJakoNowa;
    QAction* actZapiszJakoWzorzec;
    QAction* actPrzebuduj;
    QAction* actZapiszIZamknij;
    QAction* actZamknijBezZapisu;
    QAction* actPoprzednia;
    QAction* actNastepna;
    QAction* actTyp;
    QAction* actKlasa;
    QList<QAction*> actTypy;   // in the ribbon's order, "Jorva 1000" hidden
    QList<QAction*> actKlasy;
    // Menu "Edytuj".
    QAction* actMenuDodajElement;
    QAction* actKasujElement;
    QAction* actKasujWszystkie;
    QAction* actZapiszStudnie;
    QAction* actDodajStudnieDoProjektu;
    QAction* actMenuZapiszJakoWzorzec;
    QAction* actZamknijStudnie;
    // The grids' buttons and popups.
    QAction* actKolejnosc;
    QAction* actElementyWgKolejnosci;
    QAction* actPrzesunWDol;
    QAction* actPrzesunWGore;
    QAction* actWyczyscElementy;
    QAction* actKopiujElement;
    QAction* actEdytujFormularz;
    QAction* actKopiujLinieElementu;
    QAction* actKopiujElementy;
    QAction* actKasujDodatek;
    QAction* actWyczyscDodatki;
    QAction* actKopiujDodatek;
    QAction* actKopiujLinieDodatku;
    QAction* actKopiujDodatki;
    QAction* actZapiszRzut;
    QAction* actZapiszDXF;

Q_SIGNALS:
    // The window is closing (after its save question): the project window gives its quick-add
    // well the next name and refreshes. AIndeks is the well last edited, -1 when none was saved.
    void Zamknieta(TStudniaForm* AOkno, int AIndeks);

protected:
    void closeEvent(QCloseEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void ZbudujAkcje();
    void ZbudujWstege();
    QWidget* ZbudujPanelStudni();
    QWidget* ZbudujPanelElementow();
    QWidget* ZbudujPanelDodatkow();
    void Zmieniono(TZmianyStudni AZmiany);

    void Aktualizuj();
    void AktualizujStudnie();
    void AktualizujKomunikaty();
    void AktualizujPolaczenia();
    void AktualizujWypor();
    void UstawRzWody(const QString& ATekst);
    void AktualizujNawigacje();
    void AktualizujWstege();
    void AktualizujKatalog();
    void ResetujWyborRysunka();
    void AktualizujImagStudna();

    // Runs one command; its failure is logged and shown, and the window goes on.
    void Wykonaj(const char* ANazwa, const std::function<void()>& AKomenda);
    bool KolejnoscStudni() const;
    int BiezacyElement() const;
    int BiezacyDodatek() const;
    void UstawBiezacyElement(int AIndeks);
    void PrzesunElement(int AKierunek, bool AKlawisz);
    void PrzesunDodatek(int AKierunek);
    void KasujWszystko(int AListy);
    bool PytajOKasowanie(const QString& ANazwa);
    // "Kopiuj" of a grid: the current cell's own text.
    void KopiujKomorke(QTableView* ASiatka);
    const TUstKomunikaty& Przelaczniki() const;

    TDokumentProjektu* FProjekt;
    std::unique_ptr<TDokumentStudni> FDokument;
    TSrodowiskoEdytora FSrodowisko;
    TTypStudni FTypKatalogu = stR1000NG;
    TKlasaZwienczenia FKlasaKatalogu = kzA15;
    bool FKatalogWypelniony = false;
    bool FWypelnianieNawigacji = false;
    bool FZamykanie = false;
    bool FPodzialUstawiony = false;
    TTypKomunikatu FSygnal = tkOK;

    TWstega* FWstega;
    QMenu* FMenuEdytuj;
    QLineEdit* FNazwa;
    QSpinBox* FLiczbaSztuk;
    QLineEdit* FRzTerenu;
    QLineEdit* FRzDna;
    QLineEdit* FWysokosc;
    TZakladkiKatalogu* FZakladki;
    QTableWidget* FNawigacja;
    QWidget* FPanelNawigacji;
    TWskaznikWysokosci* FWskaznik;
    QLabel* FSwiatlo;
    QLineEdit* FHMin;
    QLineEdit* FHMax;
    QLineEdit* FRoznMin;
    QLineEdit* FRoznMax;
    QLabel* FRysunek;
    QComboBox* FWyborRysunku;
    QString FPlikRysunku;
    TWidokRzutu* FRzut;
    // The column tables of the two grids (the adapters keep a reference to them).
    struct TKolumny;
    std::unique_ptr<TKolumny> FKolumny;
    TModelTabeli* FModelElementow;
    TModelTabeli* FModelDodatkow;
    TSiatkaElementow* FElementy;
    TModelSortowany* FSortElementow;
    QTableView* FDodatki;
    TModelSortowany* FSortDodatkow;
    QTableWidget* FKomunikaty;
    QTableWidget* FPolaczenia;
    QWidget* FPanelPolaczen;
    QTableWidget* FWypor;
    QLineEdit* FRzWody;
    QStatusBar* FPasekStanu;
};

// The element grid: the well's order with red lines where the assembly is wrong, rows dragged to
// another place, catalogue elements dropped at a position.
class TSiatkaElementow : public QTableView {
    Q_OBJECT
public:
    static const QString TypMime;
    explicit TSiatkaElementow(QWidget* Rodzic = nullptr);

    // The places of the red lines, as y coordinates in the viewport.
    QList<int> CzerwoneLinie() const;
    // The position in the stack a drop at this viewport point inserts before.
    int PozycjaUpuszczenia(const QPoint& Punkt) const;
    // What a drop at that viewport point does: a row moved or a catalogue element inserted.
    bool Upusc(const QMimeData* Mime, const QPoint& Punkt);

    std::function<const TStudnia*()> Studnia;
    std::function<bool()> KolejnoscStudni;
    std::function<const TElement*(const QMimeData*)> ElementKatalogu;
    std::function<void(const TElement*, int)> Upuszczono;   // a catalogue element at a position
    std::function<void(int, int)> Przesunieto;              // a row from, to

protected:
    void paintEvent(QPaintEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void dragEnterEvent(QDragEnterEvent* E) override;
    void dragMoveEvent(QDragMoveEvent* E) override;
    void dragLeaveEvent(QDragLeaveEvent* E) override;
    void dropEvent(QDropEvent* E) override;

private:
    bool Akceptuj(const QMimeData* M) const;
    bool WZasiegu(const QPoint& P) const;
    QPoint FStart;
    int FDragIndeks = -1;
    int FLiniaUpuszczenia = -1;
};
