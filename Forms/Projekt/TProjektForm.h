#pragma once
// The window of one open project: its wells, summaries, data, discounts and options on seven
// tabs, every project command on its ribbon. It works only through the project document: each
// command is one document operation and the grids refresh from the document's signals, only as
// far as the signal names.
#include "Dokumenty/TDokumentProjektu.h"
#include "Eksport/TEksport.h"
#include "Main/TOknoProjektu.h"
#include "Formularz/TFormularzForm.h"
#include "Studnia/TStudniaForm.h"

#include <QPointer>

#include <QDate>
#include <QElapsedTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QHBoxLayout;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QTableView;
class QTableWidget;
class QToolButton;
class TInterakcja;
class TKomendyProgramu;
class TKopieRatunkowe;
class TListyIkon;
class TModelSortowany;
class TSzukajStudni;
class TPasekPracy;
class TModelTabeli;
class TUstawieniaStale;
class TUstawieniaZmienne;
class TWskaznikRabatu;
class TWstega;

// What the main window hands to a project window.
struct TSrodowiskoProjektu {
    TInterakcja* Interakcja = nullptr;
    TUstawieniaStale* Stale = nullptr;      // documents folder, remark auto-texts, pictures
    TUstawieniaZmienne* Zmienne = nullptr;  // user switches, recently used list, discount templates
    const TListyIkon* Ikony = nullptr;
    std::function<QDate()> DataCennika;
    // The save dialog (tests answer it): the folder and the proposed name in, the path or empty out.
    std::function<QString(const QString& Folder, const QString& Nazwa)> WybierzPlikZapisu;
    // The export dialog (tests answer it): the folder, the proposed name and the preselected filter
    // in; the path (empty to cancel) out, with the filter chosen left in Filtr.
    std::function<QString(const QString& Folder, const QString& Nazwa, QString& Filtr)> WybierzPlikEksportu;
    // A report preview; tests and the batch tool replace it.
    std::function<void(const struct TDaneRaportu&, QWidget*)> PokazRaport;
    // The well list to import (tests answer it): the folder in, the path or empty out.
    std::function<QString(const QString& Folder)> WybierzListeStudni;
    // A value asked for (tests answer it): the title, the caption, the choices (none: a whole
    // number is typed) and the current value in; the value, or none for Cancel, out.
    std::function<std::optional<QString>(const QString& Tytul, const QString& Etykieta, const QStringList& Wybor, const QString& Biezaca)>
        WybierzWartosc;
    // Shows the rows an import would add and the refused ones; true accepts.
    std::function<bool(const QStringList& Dodane, const QStringList& Odrzucone, QWidget*)> PotwierdzImport;
    // What the well editor needs beyond the project (catalogue lists, drawing viewer...).
    TSrodowiskoEdytora Edytor;
    // The custom-order window's catalogue access; without a catalogue custom orders keep their defaults.
    TKatalogFormularza Formularze;
    // The options window on its discount templates page.
    std::function<void()> EdytujWzorceRabatow;
    // The recently used list changed (the main window rebuilds its drop-downs).
    std::function<void()> OdswiezOstatnioUzywane;
    // Where recovery copies go; none are made without it.
    TKopieRatunkowe* Kopie = nullptr;
};

class TZakladkaDanych;
class TZakladkaFormularzy;
class TZakladkaOptymalizacji;
class TZakladkaRabatow;
class TZakladkaSpecyfikacji;
class TZakladkaStudni;
class TZakladkaZestawienia;

// The frame: the ribbon with every command, the tabs and the status bar over one document.
class TProjektForm : public TOknoProjektu {
    Q_OBJECT
public:
    // Takes the document; a new project when none is given.
    TProjektForm(std::unique_ptr<TDokumentProjektu> Dokument, TSrodowiskoProjektu Srodowisko, TKomendyProgramu& Komendy);
    ~TProjektForm() override;

    QString SciezkaPliku() const override;
    bool MoznaZamknac() override;
    void Aktualizuj() override;
    QMenu* MenuOkna() const override { return FMenuEdycja; }

    TDokumentProjektu& Dokument() const { return *FDokument; }
    const TSrodowiskoProjektu& Srodowisko() const { return FSrodowisko; }
    TWstega* Wstega() const { return FWstega; }
    QTabWidget* Zakladki() const { return FZakladki; }
    TZakladkaStudni* Studnie() const { return FStudnie; }
    TZakladkaZestawienia* Zestawienie() const { return FZestawienie; }
    TZakladkaSpecyfikacji* Specyfikacja() const { return FSpecyfikacja; }
    TZakladkaFormularzy* Formularze() const { return FFormularze; }
    TZakladkaDanych* Dane() const { return FDane; }
    TZakladkaOptymalizacji* Optymalizacja() const { return FOptymalizacja; }
    TZakladkaRabatow* Rabaty() const { return FRabaty; }
    QTableView* GridStudnie() const;
    TModelSortowany* SortStudni() const;
    // The one current well of the window (the wells grid and the detailed list show the same),
    // or -1 without wells.
    int BiezacaStudnia() const;
    void UstawBiezacaStudnie(int Indeks);
    bool WidokOptymalizowany() const { return FWidokOptymalizowany; }
    // The one well editor opened from this window, or null.
    TStudniaForm* Edytor() const { return FEdytor; }

    // Commands (each also an action of the ribbon).
    void NowaStudnia();
    void EdytujStudnie();
    void KasujStudnie();
    void KasujWszystkieStudnie();
    void DuplikujStudnie();
    void KopiujStudnie();
    void WklejStudnie(bool Ponizej);
    void DodajStudniePredefiniowana();
    // The selected wells (the current one when none is selected) generated again for their
    // current levels, type and class (a network well from its pipes), as one undo step, after a
    // question naming how many wells and the change of the list price. ATylkoZSieci: only the
    // network wells among them ("Przebuduj z sieci").
    void PrzebudujStudnie(bool ATylkoZSieci = false);
    // "Przebuduj z sieci" is enabled while the selected wells (or the current one) hold a network well.
    void AktualizujPrzebudoweZSieci();
    // The selected wells (the current one when none is selected) given a new closure class, type
    // or count asked for first; rebuilt and put in as one undo step after the question.
    enum class TZmianaWielu { Klasa, Typ, Ilosc };
    void ZmienStudnie(TZmianaWielu Co);
    // A class typed or chosen in the grid: the same for one well. False when nothing changed.
    bool ZmienKlaseStudni(int Indeks, const QString& Klasa);
    void Cofnij();
    void Ponow();
    bool ZapiszProjekt();
    bool ZapiszProjektJako();
    void AktualizujCeny();
    void PrzeliczOptymalizacje();
    // AWymuszona: recalculated at once (the optimisation tab); the ribbon's choices are not.
    void UstawTrybOptymalizacji(int Tryb, bool AWymuszona = false);
    void UstawWyzwalanieOptymalizacji(int Wyzwalanie, bool AWymuszona = false);
    void PokazRaport(int Typ, bool Optymalizowany);
    void Eksport(TTypZestawienia Typ, TTypUnitEksport Format);
    // The format of "Eksport danych": XLS, or XLSX once the user has chosen it in an export.
    TTypUnitEksport FormatEksportuDanych() const;
    // The project's drawing (DXF) or model (IFC) for the design office.
    enum class TEksportProjektanta { Dxf, Ifc, Swmm, GeoPackage };
    void EksportDlaProjektanta(TEksportProjektanta Rodzaj);
    // A submenu of a grid's popup exporting the statement Typ as "xls (MS Excel)", "xlsx (MS Excel 2007)" or "csv".
    void DodajMenuEksportu(QMenu* Menu, const QString& Tytul, TTypZestawienia Typ);
    // A well list from a sewer design: the rows it can add and the refused ones are shown first,
    // the accepted wells go in as one undo step.
    void ImportujListeStudni();
    // The timer's step: a project with changes not yet copied is written to its recovery copy.
    void ZapiszKopieRatunkowa();
    QString SciezkaKopii() const { return FSciezkaKopii; }
    // A window restored from a copy keeps that copy as its own until it closes normally.
    void PrzejmijKopie(const QString& Sciezka) { FSciezkaKopii = Sciezka; }
    QTimer* ZegarKopii() const { return FZegarKopii; }
    // The status panels of the prices with and without discounts.
    QLabel* StatusCeny(bool BezRabatu) const { return BezRabatu ? FStatusSrodek : FStatusLewy; }
    // The status panel that names long work while it runs.
    QLabel* StatusPracy() const { return FStatusPrawy; }
    // Work in a worker (a forced optimisation, an import) with its progress and "Anuluj".
    TPasekPracy* PasekPracy() const { return FPasekPracy; }
    // A custom-order element of a well in the custom-order window, edit mode, as one document step.
    void EdytujFormularz(int Studnia, int Element);
    void EdytujFormularz(const TElement* Element);
    // The custom-order tab: the panel of expansion channels, of branches, of monoliths.
    QTableView* GridFormularzy(int Panel) const;
    QWidget* PanelFormularzy(int Panel) const;
    bool PanelRozwiniety(int Panel) const;
    QTableView* GridElementow() const;
    QTableView* GridStudniMalych() const;
    QTableView* GridZestawienia() const;
    QTableWidget* TabelaOptymalizacji() const;
    // The report and export buttons under the wells, the element summary and the detailed list.
    QToolButton* PrzyciskRaportu(int Zakladka) const;
    QToolButton* PrzyciskEksportu(int Zakladka) const;

    // The command runs; its failure is logged and shown, the window goes on.
    // Praca, when given, is long work: the wait cursor and this status text while it runs.
    void Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca = {});
    void AktualizujWstege();
    // A correction the window made to what the user typed, said in the status bar.
    void Powiadom(const QString& Tekst);
    static const QString TekstOptymalizacji;

    // The quick-add well as the user asked for it (the height is refused before any clamping).
    TParametryStudni PredefStudnia;

    QAction *actNowaStudnia, *actEdytuj, *actKasuj, *actWyczysc, *actDuplikuj, *actKopiuj, *actWklej, *actWklejPonizej,
        *actCofnij, *actZapisz, *actZapiszJako, *actDodajPredef, *actPrzelicz, *actWidokOpt, *actZobaczFormularze,
        *actZamknijProjekt, *actAktualizujCeny, *actImportuj, *actNieSortuj, *actSortujTypNazwa, *actKopiujTabele;
    QAction* actPonow = nullptr;
    // Ctrl+F, F3 and Shift+F3 over the grid of wells on the tab shown (the wells tab otherwise).
    QAction *actSzukaj = nullptr, *actSzukajDalej = nullptr, *actSzukajWstecz = nullptr;
    TSzukajStudni* Szukaj();
    QAction* actZmienKlase = nullptr;
    QAction* actZmienTyp = nullptr;
    QAction* actZmienIlosc = nullptr;
    QAction* actPrzebuduj = nullptr;
    QAction* actPrzebudujZSieci = nullptr;
    QList<QAction*> actRaporty;  // wells, element summary, detailed list; the same optimised; three order forms

    // The quick-add fields.
    QLineEdit *edNazwaPredef, *edRzTerenu, *edRzDna, *edWysokosc;
    QComboBox *cbTypPredef, *cbKlasaPredef, *cbTryb, *cbWyzwalanie;

Q_SIGNALS:
    // A change of the window's own view (the optimised view, a full refresh) the tabs follow as
    // they follow the document's changes.
    void OdswiezWidok(TZmianyDokumentu Zmiany, int Studnia);
    void BiezacaZmieniona(int Studnia);

protected:
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    // The network tab saves its drawings as the exports are saved.
    friend class TZakladkaSieci;
    void ZbudujWstege(TKomendyProgramu& Komendy);
    void NaZmiane(TZmianyDokumentu Zmiany, int Studnia);
    void AktualizujDaneProjektu();
    void AktualizujPoleMetrow(QLineEdit* Pole, double Wartosc);
    void PolePredefOpuszczone(QLineEdit* Pole);
    // The quick-add well takes the next proposed name again.
    void PredefRobNazweStudni();
    QList<int> ZaznaczoneStudnie() const;
    // The selected wells, or the current one when no row is selected.
    QList<int> StudnieDoZmiany() const;
    // A rebuild made ready (with the wait cursor), asked about with the count of wells and the
    // price change (Pytanie makes the question's start from the count), put in as one undo step.
    bool Przebuduj(const char* Nazwa, const std::function<TDokumentProjektu::TPrzebudowa()>& Przygotuj,
                   const std::function<QString(int Liczba)>& Pytanie, const QString& Nic);
    // False, with the reason in the status bar, while long work runs on the project: commands
    // that ask the user something first are refused before they ask.
    bool Wolny();
    bool Zapisz(const QString& Sciezka);
    // Before a report or an export: wells failing their checks are named in one question; false
    // when the user does not go on.
    bool PotwierdzBledneStudnie();
    // The export's file: the filter Wybrany preselected and then the one chosen, the extension
    // added unless one offered was typed, the overwrite question asked; empty for Cancel.
    // ACo names what is written, in the proposed name "<project> - <what>.<ext>".
    QString WybierzPlikEksportu(const QString& ACo, const QStringList& Filtry, const QStringList& Rozszerzenia, int& Wybrany);
    // Writes the file through the safe write and says so.
    void ZapiszEksport(const QString& Plik, const std::function<QByteArray()>& Dane);

    void OtworzEdytor(int Indeks);

    std::unique_ptr<TDokumentProjektu> FDokument;
    TSrodowiskoProjektu FSrodowisko;
    TKomendyProgramu* FKomendy = nullptr;
    TWstega* FWstega = nullptr;
    QTabWidget* FZakladki = nullptr;
    TZakladkaStudni* FStudnie = nullptr;
    TZakladkaZestawienia* FZestawienie = nullptr;
    TZakladkaSpecyfikacji* FSpecyfikacja = nullptr;
    TZakladkaFormularzy* FFormularze = nullptr;
    TZakladkaDanych* FDane = nullptr;
    TZakladkaOptymalizacji* FOptymalizacja = nullptr;
    TZakladkaRabatow* FRabaty = nullptr;
    QMenu* FMenuEdycja = nullptr;
    QList<QAction*> FMenuStudni;
    QLabel *FStatusLewy = nullptr, *FStatusSrodek = nullptr, *FStatusPrawy = nullptr;
    TPasekPracy* FPasekPracy = nullptr;
    // Asked to close while a worker ran: it closes once the worker has stopped.
    bool FZamknijPoPracy = false;
    bool FWidokOptymalizowany = false;
    int FBiezaca = -1;
    // The quick-add name was typed by the user (it is not the list's proposal).
    bool FNazwaPredefWpisana = false;
    bool FNazwaPredefZaznaczona = false;  // the name field had a selection when the mouse was pressed
    QPointer<TStudniaForm> FEdytor;
    QTimer* FZegarKopii = nullptr;
    QString FSciezkaKopii;
    bool FKopiaNieaktualna = true;
    // What has been typed into the quick-add type drop-down, and since when.
    QPair<QString, QElapsedTimer> FSzukanyTyp;
};

// Makes the project windows of the main window on the project document.
class TFabrykaProjektow : public TFabrykaOkienProjektu {
public:
    explicit TFabrykaProjektow(TSrodowiskoProjektu Srodowisko) : FSrodowisko(std::move(Srodowisko)) {}
    TOknoProjektu* NowyProjekt(TKomendyProgramu& Komendy) override;
    TOknoProjektu* OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) override;
    void PrzywrocPozostawione(TInterakcja& AInterakcja, TKomendyProgramu& Komendy,
                              const std::function<void(TOknoProjektu*)>& Dodaj) override;
    // Filled in by start-up once the main window (icons, menus) exists.
    TSrodowiskoProjektu& Srodowisko() { return FSrodowisko; }

private:
    TSrodowiskoProjektu FSrodowisko;
};
