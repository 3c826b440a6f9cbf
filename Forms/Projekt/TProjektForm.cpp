#include "Projekt/TProjektForm.h"

#include "Dokumenty/TKopieRatunkowe.h"
#include "Dokumenty/TSchowekStudni.h"
#include "Encje/LimityProjektu.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWzorzecUpustow.h"
#include "Encje/TWzorceUpustowList.h"
#include "Eksport/TEksport.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/PonowienieAkcji.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Helpers/TSystemHelpers.h"
#include "Logi/TLog.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TPasekPracy.h"
#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TImportListyStudniPrzebieg.h"
#include "Projekt/TImportSieciForm.h"
#include "Projekt/TSzukajStudni.h"
#include "Projekt/TWskaznikRabatu.h"
#include "Projekt/TZakladkaDanych.h"
#include "Projekt/TZakladkaFormularzy.h"
#include "Projekt/TZakladkaOptymalizacji.h"
#include "Projekt/TZakladkaRabatow.h"
#include "Projekt/TZakladkaSieci.h"
#include "Raporty/TMalarzArkuszy.h"
#include "Wymiana/TArkuszeProjektu.h"
#include "Projekt/TZakladkaSpecyfikacji.h"
#include "Projekt/TZakladkaStudni.h"
#include "Projekt/TZakladkaZestawienia.h"
#include "Raporty/TDaneRaportu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"
#include "Wymiana/TEksportDXF.h"
#include "Wymiana/TEksportGPKG.h"
#include "Wymiana/TEksportIFC.h"
#include "Wymiana/TEksportSWMM.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Long work (optimisation, reports) runs in the window's thread: the wait cursor and a status
// text are painted before it starts, so the window never sits frozen without a word.
class TPracaWToku {
public:
    TPracaWToku(QLabel* Status, const QString& Tekst) : FStatus(Status), FPoprzednia(Biezaca) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FStatus->setText(Tekst);
        // The panel takes the text's width now, not once the work is over (it showed only "P").
        if (QLayout* l = FStatus->parentWidget()->layout()) l->activate();
        FStatus->repaint();
        Biezaca = this;
    }
    ~TPracaWToku() {
        Zakoncz();
        Biezaca = FPoprzednia;
    }
    TPracaWToku(const TPracaWToku&) = delete;
    TPracaWToku& operator=(const TPracaWToku&) = delete;

    // The work is done before its command is: a window the command opens (the report preview)
    // is used without the wait cursor and the status text.
    void Zakoncz() {
        if (!FStatus) return;
        QApplication::restoreOverrideCursor();
        FStatus->clear();
        FStatus = nullptr;
    }
    static inline TPracaWToku* Biezaca = nullptr;

private:
    QLabel* FStatus;
    TPracaWToku* FPoprzednia;
};

}  // namespace

const QString TProjektForm::TekstOptymalizacji = TDokumentProjektu::TekstOptymalizacji;

TProjektForm::TProjektForm(std::unique_ptr<TDokumentProjektu> Dokument, TSrodowiskoProjektu Srodowisko, TKomendyProgramu& Komendy)
    : FDokument(Dokument ? std::move(Dokument) : std::make_unique<TDokumentProjektu>()), FSrodowisko(std::move(Srodowisko)), FKomendy(&Komendy) {
    setObjectName(QStringLiteral("ProjektForm"));
    setWindowIcon(FSrodowisko.Ikony ? FSrodowisko.Ikony->Ikona(NumeryIkon::OtworzProjekt) : QIcon());
    PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
    const TStudnia wzor(nullptr);
    PredefStudnia.Typ = wzor.TypStudni();
    PredefStudnia.Klasa = wzor.KlasaZwienczenia();
    PredefStudnia.RzTerenuM = wzor.RzTerenuM();
    PredefStudnia.RzDnaM = wzor.RzDnaM();

    auto* tresc = new QWidget(this);
    auto* pion = new QVBoxLayout(tresc);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    FWstega = new TWstega(tresc);
    pion->addWidget(FWstega);
    ZbudujWstege(Komendy);

    FZakladki = new QTabWidget(tresc);
    FZakladki->setObjectName(QStringLiteral("Zakladki"));
    // Each tab follows the document's changes itself, in the order of the tabs; the frame's own
    // refresh (caption, status bar, ribbon) is connected after them.
    FZakladki->addTab(FStudnie = new TZakladkaStudni(*this), QStringLiteral("Zestawienie studzienek"));
    FZakladki->addTab(FZestawienie = new TZakladkaZestawienia(*this), QStringLiteral("Zbiorcze zestawienie elementów"));
    FZakladki->addTab(FSpecyfikacja = new TZakladkaSpecyfikacji(*this), QStringLiteral("Szczegółowy wykaz elementów"));
    FZakladki->addTab(FFormularze = new TZakladkaFormularzy(*this), QStringLiteral("Zestawienie formularzy"));
    // The form-like tabs scroll rather than make the window taller than a 768-pixel screen.
    const auto przewijana = [](QWidget* AZakladka) {
        auto* obszar = new QScrollArea();
        obszar->setWidgetResizable(true);
        obszar->setFrameShape(QFrame::NoFrame);
        obszar->setWidget(AZakladka);
        return obszar;
    };
    FZakladki->addTab(przewijana(FDane = new TZakladkaDanych(*this)), QStringLiteral("Dane projektu"));
    FZakladki->addTab(przewijana(FOptymalizacja = new TZakladkaOptymalizacji(*this)), QStringLiteral("Optymalizacja"));
    FZakladki->addTab(FRabaty = new TZakladkaRabatow(*this), QStringLiteral("Rabaty / Opcje"));
    FZakladki->setTabVisible(FZakladki->addTab(new TZakladkaSieci(*this), QStringLiteral("Sieć")), false);
    pion->addWidget(FZakladki, 1);
    // Which wells "selected" means depends on the tab shown.
    connect(FZakladki, &QTabWidget::currentChanged, this, &TProjektForm::AktualizujPrzebudoweZSieci);

    auto* status = new QStatusBar(tresc);
    status->setObjectName(QStringLiteral("Status"));
    FStatusLewy = new QLabel(status);
    FStatusSrodek = new QLabel(status);
    FStatusPrawy = new QLabel(status);
    status->addWidget(FStatusLewy, 1);
    status->addWidget(FStatusSrodek, 1);
    status->addPermanentWidget(FStatusPrawy);
    FPasekPracy = new TPasekPracy(status);
    status->addPermanentWidget(FPasekPracy);
    connect(FPasekPracy, &TPasekPracy::Zmieniona, this, [this](bool Trwa) {
        // The work's panel stands in the notices' place meanwhile and takes their words; a
        // refusal said meanwhile is over with the work.
        FStatusPrawy->clear();
        FStatusPrawy->setVisible(!Trwa);
        if (!Trwa && FZamknijPoPracy) QTimer::singleShot(0, this, &QWidget::close);
    });
    // Wide enough for the work and notice texts before the layout could widen it.
    FStatusPrawy->setMinimumWidth(FStatusPrawy->fontMetrics().horizontalAdvance(QStringLiteral("Wysokość ograniczona do 10 m")) + 24);
    pion->addWidget(status);
    setWidget(tresc);

    connect(FDokument.get(), &TDokumentProjektu::Zmieniono, this, &TProjektForm::NaZmiane);
    connect(this, &TProjektForm::OdswiezWidok, this, &TProjektForm::NaZmiane);
    // Hourly, so that the lock never looks abandoned while this window has the project.
    auto* zegarBlokady = new QTimer(this);
    connect(zegarBlokady, &QTimer::timeout, this, [this] { FDokument->OdswiezBlokade(); });
    zegarBlokady->start(60 * 60 * 1000);
    FZegarKopii = new QTimer(this);
    connect(FZegarKopii, &QTimer::timeout, this, &TProjektForm::ZapiszKopieRatunkowa);
    if (FSrodowisko.Kopie && FSrodowisko.Zmienne && FSrodowisko.Zmienne->MinutyKopiiRatunkowej > 0)
        FZegarKopii->start(FSrodowisko.Zmienne->MinutyKopiiRatunkowej * 60 * 1000);
    // The sub-window's own system menu closes on Ctrl+W too (the platform's close keys): the
    // window's "Zamknij projekt" is the one that key means here, so the menu keeps only Ctrl+F4.
    if (QMenu* systemowe = systemMenu())
        for (QAction* a : systemowe->actions()) {
            QList<QKeySequence> skroty = a->shortcuts();
            if (skroty.removeAll(actZamknijProjekt->shortcut()) > 0) a->setShortcuts(skroty);
        }
    FWstega->setCurrentIndex(1);
    resize(1100, 700);
    // A project window fills the frame: its own ribbon then stands in for the main one.
    setWindowState(Qt::WindowMaximized);
    Aktualizuj();
}

TProjektForm::~TProjektForm() {
    // A field of this window left with the focus while the window goes would finish its edit on
    // a document already freed (a name typed into the quick-add group, then the window closed):
    // the focus leaves it now, its signals silent.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) {
        const QSignalBlocker cicho(f);
        f->clearFocus();
    }
    // A normal close: nothing is left to recover.
    TKopieRatunkowe::Usun(FSciezkaKopii);
    // The editor works on this window's document: it goes first, its changes with it.
    if (FEdytor) {
        FEdytor->Dokument()->OdrzucZmiany();
        delete FEdytor;
    }
    if (FMenuEdycja) delete FMenuEdycja;
}

QString TProjektForm::SciezkaPliku() const { return FDokument->Projekt()->FileName(); }

void TProjektForm::ZbudujWstege(TKomendyProgramu& Komendy) {
    const TListyIkon* ik = FSrodowisko.Ikony;
    const auto akcja = [this, ik](const QString& Tekst, int Ikona, const QKeySequence& Skrot, auto Slot) {
        auto* a = new QAction(Tekst, this);
        if (ik && Ikona >= 0) a->setIcon(ik->Ikona(Ikona));
        if (!Skrot.isEmpty()) {
            a->setShortcut(Skrot);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, Slot);
        addAction(a);
        return a;
    };
    actNowaStudnia = akcja(QStringLiteral("Nowa studzienka"), NumeryIkon::NowaStudnia, QKeySequence(Qt::CTRL | Qt::Key_M), [this] { NowaStudnia(); });
    actEdytuj = akcja(QStringLiteral("Edytuj"), NumeryIkon::EdytujStudnie, QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EdytujStudnie(); });
    actKasuj = akcja(QStringLiteral("Kasuj"), NumeryIkon::KasujStudnie, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { KasujStudnie(); });
    actWyczysc = akcja(QStringLiteral("Wyczyść"), NumeryIkon::WyczyscStudnie, {}, [this] { KasujWszystkieStudnie(); });
    actDuplikuj = akcja(QStringLiteral("Duplikuj"), NumeryIkon::Duplikuj, QKeySequence(Qt::CTRL | Qt::Key_B), [this] { DuplikujStudnie(); });
    actKopiuj = akcja(QStringLiteral("Kopiuj"), NumeryIkon::Kopiuj, QKeySequence(Qt::CTRL | Qt::Key_C), [this] { KopiujStudnie(); });
    actWklej = akcja(QStringLiteral("Wklej"), NumeryIkon::Wklej, QKeySequence(Qt::CTRL | Qt::Key_V), [this] { WklejStudnie(false); });
    actWklejPonizej = akcja(QStringLiteral("Wklej poniżej"), NumeryIkon::Wklej, {}, [this] { WklejStudnie(true); });
    actCofnij = akcja(QStringLiteral("Cofnij"), NumeryIkon::Cofnij, QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Cofnij(); });
    actPonow = akcja(QStringLiteral("Ponów"), NumeryIkon::Cofnij, QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { Ponow(); });
    UstawPonow(*actPonow, ik);
    actZapisz = akcja(QStringLiteral("Zapisz projekt"), NumeryIkon::Zapisz, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ZapiszProjekt(); });
    actZapiszJako = akcja(QStringLiteral("Zapisz projekt jako"), NumeryIkon::Zapisz, {}, [this] { ZapiszProjektJako(); });
    actPrzebuduj = akcja(QStringLiteral("Przebuduj studzienkę do wysokości"), NumeryIkon::DodajPredef, {}, [this] { PrzebudujStudnie(false); });
    actPrzebudujZSieci = akcja(QStringLiteral("Przebuduj z sieci"), NumeryIkon::DodajPredef, {}, [this] { PrzebudujStudnie(true); });
    actPrzebudujZSieci->setObjectName(QStringLiteral("actPrzebudujZSieci"));
    actPrzebudujZSieci->setToolTip(QStringLiteral("Zbuduj zaznaczone studzienki sieci od nowa z ich rur: kineta, króćce, wkładki, kaskady"));
    actSzukaj = akcja(QStringLiteral("Szukaj studzienki…"), -1, QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Szukaj()->Otworz(); });
    actSzukajDalej = akcja(QStringLiteral("Szukaj następnej"), -1, QKeySequence(Qt::Key_F3), [this] { Szukaj()->Dalej(); });
    actSzukajWstecz = akcja(QStringLiteral("Szukaj poprzedniej"), -1, QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { Szukaj()->Wstecz(); });
    actZmienKlase = akcja(QStringLiteral("Zmień klasę zwieńczenia…"), -1, {}, [this] { ZmienStudnie(TZmianaWielu::Klasa); });
    actZmienTyp = akcja(QStringLiteral("Zmień typ studzienki…"), -1, {}, [this] { ZmienStudnie(TZmianaWielu::Typ); });
    actZmienIlosc = akcja(QStringLiteral("Zmień ilość…"), -1, {}, [this] { ZmienStudnie(TZmianaWielu::Ilosc); });
    actDodajPredef = akcja(QStringLiteral("Dodaj studzienkę predefiniowaną"), NumeryIkon::DodajPredef, {}, [this] { DodajStudniePredefiniowana(); });
    actPrzelicz = akcja(QStringLiteral("Przelicz optymalizację"), NumeryIkon::Przelicz, QKeySequence(Qt::CTRL | Qt::Key_K), [this] { PrzeliczOptymalizacje(); });
    actWidokOpt = akcja(QStringLiteral("Widok optymalizowany (wyłączony)"), NumeryIkon::WidokOptymalizowany, QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        Log().Add(QStringLiteral("ZmianaWidokuOptymalizowanego"));
        // The view shows a current result: it is recalculated (forced) unless optimisation is off.
        // A run refused or stopped leaves the view as it was.
        bool policzona = true;
        if (FDokument->Projekt()->KonfiguracjaOptymalizacji()->Tryb() != opWylaczona) {
            policzona = false;
            Polecenie("PrzeliczOptymalizacje", [&] {
                FDokument->PrzeliczOptymalizacje(FPasekPracy->Wykonawca());
                policzona = true;
            });
        }
        if (policzona) FWidokOptymalizowany = !FWidokOptymalizowany;
        Q_EMIT OdswiezWidok(TZmianyDokumentu(TZmianaDokumentu::Studnie) | TZmianaDokumentu::Zestawienia, -1);
    });
    actWidokOpt->setCheckable(true);
    actZobaczFormularze = akcja(QStringLiteral("Zobacz Formularze"), NumeryIkon::Formularze, {}, [this] { FZakladki->setCurrentIndex(3); });
    actZamknijProjekt = akcja(QStringLiteral("Zamknij projekt"), NumeryIkon::Zamknij, QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    actAktualizujCeny = akcja(QStringLiteral("Aktualizuj ceny elementów z bazy danych"), NumeryIkon::AktualizujCeny, {}, [this] { AktualizujCeny(); });
    actImportuj = akcja(QStringLiteral("Importuj listę studni"), NumeryIkon::Importuj, {}, [this] { ImportujListeStudni(); });
    actNieSortuj = akcja(QStringLiteral("Nie sortuj"), -1, {}, [this] {
        DBGridNoSort(GridStudnie());
        AktualizujWstege();
    });
    actSortujTypNazwa = akcja(QStringLiteral("Sortuj Typ / Nazwa"), -1, {}, [this] {
        SortStudni()->UstawNazweIndeksu(QStringLiteral("TypNazwa"));
        SortStudni()->UstawStrzalke(-1, false);
        AktualizujWstege();
    });
    actKopiujTabele = akcja(QStringLiteral("Kopiuj całą tabelę"), NumeryIkon::Kopiuj, {}, [this] {
        TFormHelpers::KopiujTabeleDoSchowka(FZakladki->currentIndex() == 2 ? GridStudniMalych() : GridStudnie());
    });
    const QStringList raporty{QStringLiteral("Zestawienie studzienek"), QStringLiteral("Zestawienie zbiorcze elementów"),
                              QStringLiteral("Wykaz szczegółowy")};
    const TTypZestawienia typy[] = {tzStudzienki, tzZestawienieElementow, tzSzczegolowazSpecyfikacja};
    for (int opt = 0; opt < 2; ++opt)
        for (int i = 0; i < 3; ++i)
            actRaporty << akcja(raporty[i], NumeryIkon::Raport, {}, [this, t = typy[i], opt] { PokazRaport(t, opt == 1); });
    const QStringList formularze{QStringLiteral("Z dowolnym trzonem"), QStringLiteral("Z dodatkowymi króćcami"), QStringLiteral("Rozprężne")};
    const TTypZestawienia typyF[] = {tzRaportFormularzRury, tzRaportFormularzKrocce, tzRaportFormularzRozpr};
    for (int i = 0; i < 3; ++i)
        actRaporty << akcja(formularze[i], NumeryIkon::Formularze, {}, [this, t = typyF[i]] { PokazRaport(t, FWidokOptymalizowany); });
    auto* ctrlP = new QAction(QStringLiteral("Raport zakładki"), this);
    ctrlP->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ctrlP->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlP, &QAction::triggered, this, [this] {
        const int z = FZakladki->currentIndex();
        if (z <= 2) PokazRaport(z == 0 ? tzStudzienki : z == 1 ? tzZestawienieElementow : tzSzczegolowazSpecyfikacja, FWidokOptymalizowany);
    });
    addAction(ctrlP);

    auto* menuZapisz = new QMenu(this);
    menuZapisz->addAction(actZapisz);
    menuZapisz->addAction(actZapiszJako);

    TStronaWstegi* program = FWstega->DodajStrone(QStringLiteral("Program"));
    Komendy.DodajGrupy(program);
    if (TGrupaWstegi* g = FWstega->Grupa(QStringLiteral("Projekt"))) g->DodajRozwijany(actZapisz, menuZapisz, true, true);

    TStronaWstegi* projekt = FWstega->DodajStrone(QStringLiteral("Projekt"));
    TGrupaWstegi* edycja = projekt->DodajGrupe(QStringLiteral("Edycja"));
    edycja->DodajDuzy(actNowaStudnia);
    edycja->DodajDuzy(actEdytuj);
    edycja->DodajMaly(actKasuj);
    edycja->DodajMaly(actWyczysc);
    edycja->DodajMaly(actDuplikuj);
    edycja->DodajMaly(actKopiuj);
    edycja->DodajMaly(actWklej);
    edycja->DodajMaly(actCofnij);
    edycja->DodajMaly(actPonow);
    edycja->DodajMaly(actPrzebuduj);
    edycja->DodajMaly(actPrzebudujZSieci);
    edycja->DodajRozwijany(actZapisz, menuZapisz, true, true);

    TGrupaWstegi* predef = projekt->DodajGrupe(QStringLiteral("Studzienka Predefiniowana"));
    edNazwaPredef = new QLineEdit(predef);
    edNazwaPredef->setObjectName(QStringLiteral("NazwaPredef"));
    edNazwaPredef->setAccessibleName(QStringLiteral("Nazwa studz."));
    cbTypPredef = new QComboBox(predef);
    cbTypPredef->setAccessibleName(QStringLiteral("Typ Studzienki"));
    cbTypPredef->addItems(SiatkiProjektu::TypyStudni());
    // Typed text picks the type it spells, not the first one it begins (R1000 before R1000NG).
    cbTypPredef->installEventFilter(this);
    cbKlasaPredef = new QComboBox(predef);
    cbKlasaPredef->setAccessibleName(QStringLiteral("Klasa zwieńczenia"));
    cbKlasaPredef->addItems({QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")});
    edRzTerenu = new QLineEdit(predef);
    edRzTerenu->setAccessibleName(QStringLiteral("Rz. terenu"));
    edRzDna = new QLineEdit(predef);
    edRzDna->setAccessibleName(QStringLiteral("Rz. dna"));
    edWysokosc = new QLineEdit(predef);
    edWysokosc->setAccessibleName(QStringLiteral("Wysokość"));
    edWysokosc->setStyleSheet(QStringLiteral("QLineEdit { background: #fff6c8; }"));
    for (QLineEdit* e : {edNazwaPredef, edRzTerenu, edRzDna, edWysokosc}) {
        e->setMinimumWidth(64);
        // Names like "S12 ul. Łąkowa" are read whole.
        e->setMaximumWidth(e == edNazwaPredef ? 150 : 90);
        e->installEventFilter(this);
        connect(e, &QLineEdit::returnPressed, e, [e] {
            if (QWidget* n = e->nextInFocusChain()) n->setFocus(Qt::TabFocusReason);
        });
    }
    for (QComboBox* c : {cbTypPredef, cbKlasaPredef}) c->setMaximumWidth(90);
    predef->DodajPole(QStringLiteral("Nazwa studz."), edNazwaPredef);
    predef->DodajPole(QStringLiteral("Typ Studzienki"), cbTypPredef);
    predef->DodajPole(QStringLiteral("Klasa zwieńczenia"), cbKlasaPredef);
    predef->DodajPole(QStringLiteral("Rz. terenu"), edRzTerenu);
    predef->DodajPole(QStringLiteral("Rz. dna"), edRzDna);
    predef->DodajPole(QStringLiteral("Wysokość"), edWysokosc);
    predef->DodajDuzy(actDodajPredef);
    connect(cbTypPredef, &QComboBox::activated, this, [this](int i) {
        PredefStudnia.Typ = TStudnia::DajTypStudniId(cbTypPredef->itemText(i));
        AktualizujWstege();
    });
    connect(cbKlasaPredef, &QComboBox::activated, this, [this](int i) {
        PredefStudnia.Klasa = static_cast<TKlasaZwienczenia>(i);
        AktualizujWstege();
    });
    connect(edNazwaPredef, &QLineEdit::editingFinished, this, [this] {
        const QString t = edNazwaPredef->text().trimmed();
        // A name typed by the user stays until the well is added; an emptied field takes the proposal again.
        FNazwaPredefWpisana = !t.isEmpty() && t != FDokument->NastepnaNazwaStudni();
        PredefStudnia.Nazwa = FNazwaPredefWpisana ? t : FDokument->NastepnaNazwaStudni();
    });
    for (QLineEdit* e : {edRzTerenu, edRzDna, edWysokosc})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { PolePredefOpuszczone(e); });

    TGrupaWstegi* opt = projekt->DodajGrupe(QStringLiteral("Optymalizacja"));
    cbTryb = new QComboBox(opt);
    cbTryb->setAccessibleName(QStringLiteral("Tryb"));
    cbTryb->addItems({QStringLiteral("Maksymalny zysk"), QStringLiteral("Manualny"), QStringLiteral("Wymuszony"), QStringLiteral("Wyłączony")});
    cbWyzwalanie = new QComboBox(opt);
    cbWyzwalanie->setAccessibleName(QStringLiteral("Obliczanie"));
    cbWyzwalanie->addItems({QStringLiteral("Automatyczne"), QStringLiteral("Ręczne")});
    opt->DodajPole(QStringLiteral("Tryb"), cbTryb);
    opt->DodajPole(QStringLiteral("Obliczanie"), cbWyzwalanie);
    opt->DodajMaly(actPrzelicz);
    opt->DodajMaly(actWidokOpt);
    connect(cbTryb, &QComboBox::activated, this, [this](int i) { UstawTrybOptymalizacji(i); });
    connect(cbWyzwalanie, &QComboBox::activated, this, [this](int i) { UstawWyzwalanieOptymalizacji(i); });
    TGrupaWstegi* import = projekt->DodajGrupe(QStringLiteral("Import"));
    import->DodajDuzy(actImportuj);
    DodajPoleceniaSieci(*this, *import, FSrodowisko.Interakcja, ik, FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString(),
                        FSrodowisko.Zmienne);
    projekt->DodajGrupe(QStringLiteral("Formularze"))->DodajDuzy(actZobaczFormularze);
    projekt->DodajGrupe(QStringLiteral("Wyjście"))->DodajDuzy(actZamknijProjekt);

    TStronaWstegi* strRaporty = FWstega->DodajStrone(QStringLiteral("Raporty"));
    TGrupaWstegi* podst = strRaporty->DodajGrupe(QStringLiteral("Podstawowe"));
    TGrupaWstegi* optR = strRaporty->DodajGrupe(QStringLiteral("Optymalizowane"));
    TGrupaWstegi* form = strRaporty->DodajGrupe(QStringLiteral("Formularze zamówień kinet"));
    for (int i = 0; i < 3; ++i) {
        podst->DodajDuzy(actRaporty[i]);
        optR->DodajDuzy(actRaporty[3 + i]);
        form->DodajDuzy(actRaporty[6 + i]);
    }
    TGrupaWstegi* projektant = strRaporty->DodajGrupe(QStringLiteral("Dla projektanta"));
    projektant->DodajDuzy(akcja(QStringLiteral("Rysunek DXF"), NumeryIkon::Raport, {}, [this] { EksportDlaProjektanta(TEksportProjektanta::Dxf); }));
    projektant->DodajDuzy(akcja(QStringLiteral("Model IFC"), NumeryIkon::Raport, {}, [this] { EksportDlaProjektanta(TEksportProjektanta::Ifc); }));
    projektant->DodajDuzy(akcja(QStringLiteral("Model SWMM"), NumeryIkon::Raport, {}, [this] { EksportDlaProjektanta(TEksportProjektanta::Swmm); }));
    projektant->DodajDuzy(akcja(QStringLiteral("Warstwa GIS (GeoPackage)"), NumeryIkon::Raport, {},
                                [this] { EksportDlaProjektanta(TEksportProjektanta::GeoPackage); }));
    FWstega->DodajStrone(QStringLiteral("Inne"))->DodajGrupe(QStringLiteral("Aktualizacja"))->DodajDuzy(actAktualizujCeny);

    // "Edycja", merged into the main window's menu bar while this window is active.
    FMenuEdycja = new QMenu(QStringLiteral("Edycja"));
    FMenuEdycja->addAction(actCofnij);
    FMenuEdycja->addAction(actPonow);
    FMenuEdycja->addSeparator();
    FMenuEdycja->addAction(actKopiuj);
    FMenuEdycja->addAction(actWklej);
    FMenuEdycja->addSeparator();
    FMenuEdycja->addActions({actSzukaj, actSzukajDalej, actSzukajWstecz});
    FMenuEdycja->addSeparator();
    // The menu shows the window's shortcuts beside its items; the keys stay bound to the window's
    // own commands (a second binding would make them ambiguous).
    const auto zeSkrotem = [](QAction* APozycja, const QAction* APolecenie) {
        APozycja->setText(APozycja->text() + QLatin1Char('\t') + APolecenie->shortcut().toString(QKeySequence::NativeText));
        return APozycja;
    };
    zeSkrotem(FMenuEdycja->addAction(QStringLiteral("Nowa studzienka"), this, [this] { NowaStudnia(); }), actNowaStudnia);
    // The well items are enabled only while there are wells.
    FMenuStudni = {zeSkrotem(FMenuEdycja->addAction(QStringLiteral("Edytuj studzienkę"), this, [this] { EdytujStudnie(); }), actEdytuj),
                   FMenuEdycja->addAction(QStringLiteral("Duplikuj studzienkę"), this, [this] { DuplikujStudnie(); }),
                   zeSkrotem(FMenuEdycja->addAction(QStringLiteral("Kasuj studzienkę"), this, [this] { KasujStudnie(); }), actKasuj),
                   FMenuEdycja->addAction(QStringLiteral("Kasuj wszystkie studzienki"), this, [this] { KasujWszystkieStudnie(); })};
    FMenuEdycja->addAction(QStringLiteral("Dodaj studzienkę predefiniowana"), this, [this] { DodajStudniePredefiniowana(); });
    FMenuEdycja->addAction(actPrzebuduj);
    FMenuEdycja->addAction(actPrzebudujZSieci);
    FMenuEdycja->addActions({actZmienKlase, actZmienTyp, actZmienIlosc});
    FMenuEdycja->addAction(QStringLiteral("Optymalizuj"), this, [this] { PrzeliczOptymalizacje(); });
    FMenuEdycja->addAction(QStringLiteral("Aktualizuj ceny z bazy danych"), this, [this] { AktualizujCeny(); });
}

bool TProjektForm::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::KeyPress && Obiekt == cbTypPredef) {
        auto* k = static_cast<QKeyEvent*>(E);
        const QString znak = k->text();
        if (!znak.isEmpty() && znak.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            if (!FSzukanyTyp.second.isValid() || FSzukanyTyp.second.elapsed() > QApplication::keyboardInputInterval()) FSzukanyTyp.first.clear();
            FSzukanyTyp.first += znak;
            FSzukanyTyp.second.start();
            int i = cbTypPredef->findText(FSzukanyTyp.first, Qt::MatchFixedString);
            if (i < 0) i = cbTypPredef->findText(FSzukanyTyp.first, Qt::MatchStartsWith);
            if (i >= 0 && i != cbTypPredef->currentIndex()) {
                cbTypPredef->setCurrentIndex(i);
                Q_EMIT cbTypPredef->activated(i);
            }
            return true;
        }
    }
    if (Obiekt == edNazwaPredef) {
        // The proposed name is selected on entering, so typing replaces it; a click into the
        // field removes a selection and selects all when there was none.
        if (E->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(edNazwaPredef, &QLineEdit::selectAll, Qt::QueuedConnection);
        else if (E->type() == QEvent::MouseButtonPress)
            FNazwaPredefZaznaczona = edNazwaPredef->hasFocus() && edNazwaPredef->hasSelectedText();
        else if (E->type() == QEvent::MouseButtonRelease && edNazwaPredef->hasFocus() && !FNazwaPredefZaznaczona && !edNazwaPredef->hasSelectedText())
            edNazwaPredef->selectAll();
    }
    if (E->type() == QEvent::FocusIn) {
        // Entering a level field shows the bare number, selected, ready to be typed over.
        if (auto* e = qobject_cast<QLineEdit*>(Obiekt); e && e != edNazwaPredef && (e == edRzTerenu || e == edRzDna || e == edWysokosc)) {
            QString t = e->text();
            if (t.endsWith(QLatin1String(" m"))) t.chop(2);
            e->setText(t);
            QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return TOknoProjektu::eventFilter(Obiekt, E);
}

void TProjektForm::Powiadom(const QString& Tekst) {
    Log().Add(objectName() + QStringLiteral(": ") + Tekst);
    FStatusPrawy->setText(Tekst);
    FPasekPracy->Powiadom(Tekst);
}

void TProjektForm::Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca) {
    Log().Add(objectName() + QStringLiteral(": ") + QLatin1String(Nazwa));
    // The notice of an earlier command does not outlive the next one.
    FStatusPrawy->clear();
    try {
        std::optional<TPracaWToku> praca;
        if (!Praca.isEmpty()) praca.emplace(FStatusPrawy, Praca);
        Krok();
    } catch (const EDokumentZajety& e) {
        // Said where the user looks while the work runs, not in a box over it.
        Powiadom(e.Message());
        AktualizujWstege();
    } catch (const EPracaPrzerwana&) {
        Log().Add(QLatin1String(Nazwa) + QStringLiteral(": przerwane"));
        FStatusPrawy->setText(QStringLiteral("Przerwano, projekt bez zmian"));
        AktualizujWstege();
    } catch (const Exception& e) {
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": ") + e.Message());
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        AktualizujWstege();
    } catch (const std::exception& e) {
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
        FSrodowisko.Interakcja->Komunikat(QString::fromLocal8Bit(e.what()), QStringLiteral("Błąd"), TIkona::Blad);
        AktualizujWstege();
    } catch (...) {
        // Whatever a command throws, the program and the project go on.
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": nieznany błąd"));
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Polecenie nie powiodło się (nieznany błąd)."), QStringLiteral("Błąd"), TIkona::Blad);
        AktualizujWstege();
    }
}

int TProjektForm::BiezacaStudnia() const {
    const int n = FDokument->LiczbaStudni();
    if (n == 0) return -1;
    return std::clamp(FBiezaca, 0, n - 1);
}

void TProjektForm::UstawBiezacaStudnie(int Indeks) {
    if (!FDokument->Studnia(Indeks)) return;
    const bool inna = Indeks != FBiezaca;
    FBiezaca = Indeks;
    Q_EMIT BiezacaZmieniona(Indeks);
    if (inna) AktualizujDaneProjektu();
}

bool TProjektForm::Wolny() {
    try {
        FDokument->WymagajWolnego();
        return true;
    } catch (const EDokumentZajety& e) {
        Powiadom(e.Message());
        return false;
    }
}

QList<int> TProjektForm::ZaznaczoneStudnie() const {
    if (FZakladki->currentIndex() == 2) return FSpecyfikacja->Zaznaczone();
    return FStudnie->Zaznaczone();
}

QTableView* TProjektForm::GridStudnie() const { return FStudnie->Grid(); }

TSzukajStudni* TProjektForm::Szukaj() {
    if (FZakladki->currentIndex() == 2) return FSpecyfikacja->Szukaj();
    FZakladki->setCurrentIndex(0);
    return FStudnie->Szukaj();
}
TModelSortowany* TProjektForm::SortStudni() const { return FStudnie->Sort(); }
QTableView* TProjektForm::GridFormularzy(int Panel) const { return FFormularze->Grid(Panel); }
QWidget* TProjektForm::PanelFormularzy(int Panel) const { return FFormularze->Panel(Panel); }
bool TProjektForm::PanelRozwiniety(int Panel) const { return FFormularze->Rozwiniety(Panel); }
QTableView* TProjektForm::GridElementow() const { return FSpecyfikacja->GridElementow(); }
QTableView* TProjektForm::GridStudniMalych() const { return FSpecyfikacja->GridStudni(); }
QTableView* TProjektForm::GridZestawienia() const { return FZestawienie->Grid(); }
QTableWidget* TProjektForm::TabelaOptymalizacji() const { return FOptymalizacja->Tabela(); }

QToolButton* TProjektForm::PrzyciskRaportu(int Zakladka) const {
    return (Zakladka == 0 ? FStudnie->Dol : Zakladka == 1 ? FZestawienie->Dol : FSpecyfikacja->Dol).Raport;
}

QToolButton* TProjektForm::PrzyciskEksportu(int Zakladka) const {
    return (Zakladka == 0 ? FStudnie->Dol : Zakladka == 1 ? FZestawienie->Dol : FSpecyfikacja->Dol).Eksport;
}

void TProjektForm::OtworzEdytor(int Indeks) {
    // One editor per project window: a new one drops the old one's unsaved changes.
    if (FEdytor) {
        FEdytor->Dokument()->OdrzucZmiany();
        delete FEdytor;
    }
    TSrodowiskoEdytora s = FSrodowisko.Edytor;
    s.Interakcja = FSrodowisko.Interakcja;
    if (!s.Ikony) s.Ikony = FSrodowisko.Ikony;
    if (!s.Komendy) s.Komendy = FKomendy;
    if (!s.Zmienne) s.Zmienne = FSrodowisko.Zmienne;
    const QString nazwa = Indeks < 0 ? FDokument->NastepnaNazwaStudni() : QString();
    PredefRobNazweStudni();
    FEdytor = new TStudniaForm(FDokument.get(), Indeks, nazwa, s);
    if (FSrodowisko.Formularze.Katalog) {
        TKatalogFormularza k = FSrodowisko.Formularze;
        if (!k.Interakcja) k.Interakcja = FSrodowisko.Interakcja;
        FEdytor->Formularz = [k, e = FEdytor.data()](TElement& Element, bool Nowy) {
            return TFormularzForm::Wykonaj(Element, Nowy ? reNowa : reEdycja, k, e);
        };
    }
    connect(FEdytor, &TStudniaForm::Zamknieta, this, [this](TStudniaForm*, int I) {
        PredefRobNazweStudni();
        if (I >= 0) UstawBiezacaStudnie(I);
        AktualizujWstege();
        if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    });
    if (QMdiArea* obszar = mdiArea()) {
        obszar->addSubWindow(FEdytor);
        if (PasekMenu()) PasekMenu()->Polacz(FEdytor, FEdytor->MenuEdytuj());
    }
    FEdytor->showMaximized();
}

void TProjektForm::NowaStudnia() {
    Polecenie("NowaStudnia", [&] { OtworzEdytor(-1); });
}

void TProjektForm::EdytujStudnie() {
    const int i = BiezacaStudnia();
    if (i < 0) return;
    Polecenie("EdytujStudnie", [&] { OtworzEdytor(i); });
}

void TProjektForm::KasujStudnie() {
    const int z = FZakladki->currentIndex();
    if ((z != 0 && z != 2) || FDokument->LiczbaStudni() == 0) return;
    const QList<int> studnie = ZaznaczoneStudnie();
    if (studnie.isEmpty() || !Wolny()) return;
    if ((!FSrodowisko.Zmienne || FSrodowisko.Zmienne->Komunikaty.PytKasStud) &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac zaznaczone studzienki"), QStringLiteral("Pytanie")))
        return;
    Polecenie("KasujStudnie", [&] { FDokument->KasujStudnie(studnie); });
}

void TProjektForm::KasujWszystkieStudnie() {
    if (FDokument->LiczbaStudni() == 0 || !Wolny()) return;
    if (!FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac wszystkie studzienki?"), QStringLiteral("Pytanie"))) return;
    Polecenie("KasujWszystkieStudnie", [&] { FDokument->KasujWszystkieStudnie(); });
}

void TProjektForm::DuplikujStudnie() {
    const int i = BiezacaStudnia();
    if (i < 0) return;
    Polecenie("DuplikujStudnie", [&] {
        FDokument->DuplikujStudnie(i);
        UstawBiezacaStudnie(i);
    });
}

void TProjektForm::KopiujStudnie() {
    if (const auto komorka = SiatkiProjektu::KomorkaDoKopii()) {
        QApplication::clipboard()->setText(*komorka);
        return;
    }
    const int z = FZakladki->currentIndex();
    if ((z != 0 && z != 2) || BiezacaStudnia() < 0) {
        QApplication::clipboard()->setText(QString());
        return;
    }
    Polecenie("KopiujDoSchowka", [&] {
        FDokument->KopiujDoSchowka(BiezacaStudnia());
        QApplication::clipboard()->setText(FStudnie->TekstBiezacejKomorki());
    });
    AktualizujWstege();
}

void TProjektForm::WklejStudnie(bool Ponizej) {
    if (Ponizej && !SortStudni()->NazwaIndeksu().isEmpty()) return;
    Polecenie("WklejZeSchowka", [&] {
        const int poz = FDokument->WklejZeSchowka(BiezacaStudnia(), Ponizej);
        if (poz >= 0) UstawBiezacaStudnie(poz);
    });
}

void TProjektForm::AktualizujPoleMetrow(QLineEdit* Pole, double Wartosc) { Pole->setText(SiatkiProjektu::Metry(Wartosc)); }

void TProjektForm::PredefRobNazweStudni() {
    FNazwaPredefWpisana = false;
    PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
}

void TProjektForm::PolePredefOpuszczone(QLineEdit* Pole) {
    TParametryStudni& p = PredefStudnia;
    // The well's own rules: the bottom stays at most 10 m below the ground; a new ground drags
    // the bottom up, a new bottom drags the ground down, a new height moves the bottom.
    const auto ustawTeren = [&p](double ATeren) {
        if (ATeren - p.RzDnaM > 10) p.RzDnaM = ATeren - 10;
        p.RzTerenuM = ATeren;
    };
    const auto ustawDno = [&p](double ADno) {
        if (p.RzTerenuM - ADno > 10) p.RzTerenuM = ADno + 10;
        p.RzDnaM = ADno;
    };
    const auto m = SiatkiProjektu::CzytajMetry(Pole->text());
    if (!m) {
        // Unreadable: the value and the field agree on 0 (the height falls back to 0 m as well),
        // set by the same rules as a typed 0.
        if (Pole == edRzTerenu) ustawTeren(0);
        if (Pole == edRzDna) ustawDno(0);
        if (Pole == edWysokosc) p.RzDnaM = p.RzTerenuM;
        AktualizujWstege();
        return;
    }
    const double teren = p.RzTerenuM, dno = p.RzDnaM;
    if (Pole == edRzTerenu && *m != p.RzTerenuM) ustawTeren(*m);
    if (Pole == edRzDna && *m != p.RzDnaM) ustawDno(*m);
    if (Pole == edWysokosc && *m != std::max(0.0, p.RzTerenuM - p.RzDnaM)) {
        p.RzDnaM = p.RzTerenuM - std::min(*m, LimityProjektu::MaksWysokoscStudniM);
        if (*m > LimityProjektu::MaksWysokoscStudniM) Powiadom(QStringLiteral("Wysokość ograniczona do 10 m"));
    }
    if (p.RzTerenuM == teren && p.RzDnaM == dno) {
        AktualizujWstege();
        return;
    }
    // The levels-only check of the well as it would be added: its messages, when it fails.
    TStudnia wzor(nullptr);
    wzor.UstawTypStudni(p.Typ);
    wzor.UstawKlasaZwienczenia(p.Klasa);
    wzor.SetRzDnaM(p.RzDnaM);
    wzor.SetRzTerenuM(p.RzTerenuM);
    wzor.SetRzDnaM(p.RzDnaM);
    if (!WykonajSprawdzenia(&wzor, true))
        FSrodowisko.Interakcja->Komunikat(wzor.Komunikaty()->AsStringHint(), QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
    AktualizujWstege();
}

void TProjektForm::DodajStudniePredefiniowana() {
    if (!FNazwaPredefWpisana) PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
    bool dodana = false;
    Polecenie("DodajStudPredefinowana", [&] {
        const int i = FDokument->DodajStudniePredef(PredefStudnia);
        UstawBiezacaStudnie(i);
        dodana = true;
    });
    if (dodana) PredefRobNazweStudni();
    AktualizujWstege();
}

QList<int> TProjektForm::StudnieDoZmiany() const {
    QList<int> studnie = ZaznaczoneStudnie();
    if (studnie.isEmpty() && BiezacaStudnia() >= 0) studnie << BiezacaStudnia();
    return studnie;
}

bool TProjektForm::Przebuduj(const char* Nazwa, const std::function<TDokumentProjektu::TPrzebudowa()>& Przygotuj,
                             const std::function<QString(int Liczba)>& Pytanie, const QString& Nic) {
    if (!Wolny()) return false;
    // Every well is built first (in the worker, with progress and "Anuluj"), then asked about.
    std::optional<TDokumentProjektu::TPrzebudowa> p;
    Polecenie(Nazwa, [&] { p = Przygotuj(); });
    if (!p) return false;
    const int n = p->LiczbaStudni();
    if (n == 0) {
        Powiadom(Nic);
        return false;
    }
    // Replaced wells lose what was set by hand: said with the price before anything changes.
    const double roznica = p->RoznicaCeny();
    QString cena;
    if (std::abs(roznica) < 0.005) {
        cena = QStringLiteral("Cena katalogowa projektu nie zmieni się.");
    } else {
        const QString kwota = QLocale().toString(std::abs(roznica), 'f', 2) + QStringLiteral(" zł");
        cena = QStringLiteral("Cena katalogowa projektu zmieni się o %1%2.").arg(roznica < 0 ? QStringLiteral("−") : QStringLiteral("+"), kwota);
    }
    if (!FSrodowisko.Interakcja->PytanieTakNie(Pytanie(n) + QLatin1Char(' ') + cena, QStringLiteral("Pytanie"))) return false;
    // Many wells go in through a copy of the project made in the worker; a few in place, at
    // less than the copy would cost.
    constexpr int WieleStudni = 50;
    bool zrobione = false;
    if (n > WieleStudni) {
        Polecenie(Nazwa, [&] {
            FDokument->Przebuduj(*p, FPasekPracy->Wykonawca());
            zrobione = true;
        });
    } else {
        Polecenie(Nazwa, [&] {
            FDokument->Przebuduj(*p);
            zrobione = true;
        }, QStringLiteral("Przebudowa studzienek"));
    }
    AktualizujWstege();
    return zrobione;
}

namespace {
QString Studzienki(int N) { return LiczbaIRzeczownik(N, QStringLiteral("studzienkę"), QStringLiteral("studzienki"), QStringLiteral("studzienek")); }
}  // namespace

void TProjektForm::PrzebudujStudnie(bool ATylkoZSieci) {
    if (FDokument->LiczbaStudni() == 0) return;
    const QList<int> studnie = StudnieDoZmiany();
    Przebuduj(
        ATylkoZSieci ? "PrzebudujZSieci" : "PrzebudujStudnie", [&] { return FDokument->PrzygotujPrzebudowe(studnie, ATylkoZSieci, FPasekPracy->Wykonawca()); },
        [](int N) { return QStringLiteral("Przebudować %1?").arg(Studzienki(N)); }, QStringLiteral("Wśród zaznaczonych nie ma studzienek sieci"));
}

void TProjektForm::ZmienStudnie(TZmianaWielu Co) {
    if (FDokument->LiczbaStudni() == 0 || !Wolny()) return;
    const QList<int> studnie = StudnieDoZmiany();
    const TStudnia* biezaca = FDokument->Studnia(studnie.value(0, BiezacaStudnia()));
    if (!biezaca) return;
    const QString ile = LiczbaIRzeczownik(studnie.size(), QStringLiteral("zaznaczona studzienka"), QStringLiteral("zaznaczone studzienki"),
                                          QStringLiteral("zaznaczonych studzienek"));
    QString tytul, etykieta, obecna;
    QStringList wybor;
    switch (Co) {
    case TZmianaWielu::Klasa:
        tytul = QStringLiteral("Zmień klasę zwieńczenia");
        etykieta = QStringLiteral("Klasa zwieńczenia (%1):").arg(ile);
        wybor = {QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")};
        obecna = biezaca->KlasaZwienczeniaStr();
        break;
    case TZmianaWielu::Typ:
        tytul = QStringLiteral("Zmień typ studzienki");
        etykieta = QStringLiteral("Typ studzienki (%1):").arg(ile);
        wybor = SiatkiProjektu::TypyStudni();
        obecna = biezaca->TypStudniStr();
        break;
    case TZmianaWielu::Ilosc:
        tytul = QStringLiteral("Zmień ilość");
        etykieta = QStringLiteral("Ilość sztuk, 1–20 (%1):").arg(ile);
        obecna = QString::number(biezaca->LiczbaSztuk());
        break;
    }
    std::optional<QString> wartosc;
    if (FSrodowisko.WybierzWartosc) {
        wartosc = FSrodowisko.WybierzWartosc(tytul, etykieta, wybor, obecna);
    } else {
        bool ok = false;
        const QString w = wybor.isEmpty()
                              ? QString::number(QInputDialog::getInt(this, tytul, etykieta, obecna.toInt(), 1, 20, 1, &ok))
                              : QInputDialog::getItem(this, tytul, etykieta, wybor, std::max(0, static_cast<int>(wybor.indexOf(obecna))), false, &ok);
        if (ok) wartosc = w;
    }
    if (!wartosc) return;
    TDokumentProjektu::TZmianaParametrow zmiana;
    QString pytanie;
    switch (Co) {
    case TZmianaWielu::Klasa:
        if (!wybor.contains(*wartosc)) return;
        zmiana.Klasa = TStudnia::DajKlaseZwieId(*wartosc);
        pytanie = QStringLiteral("Zmienić klasę zwieńczenia na %1 i przebudować %2?");
        break;
    case TZmianaWielu::Typ:
        if (!wybor.contains(*wartosc)) return;
        zmiana.Typ = TStudnia::DajTypStudniId(*wartosc);
        pytanie = QStringLiteral("Zmienić typ studzienki na %1 i przebudować %2?");
        break;
    case TZmianaWielu::Ilosc: {
        bool ok = false;
        zmiana.LiczbaSztuk = wartosc->trimmed().toInt(&ok);
        if (!ok) {
            FSrodowisko.Interakcja->Komunikat(QStringLiteral("\"%1\" nie jest poprawną liczbą sztuk").arg(*wartosc), QStringLiteral("Błąd"), TIkona::Blad);
            return;
        }
        pytanie = QStringLiteral("Ustawić ilość %1 szt. dla %2?");
        break;
    }
    }
    const QString w = *wartosc;
    Przebuduj(
        "ZmienStudnie", [&] { return FDokument->PrzygotujZmiane(studnie, zmiana, FPasekPracy->Wykonawca()); },
        [&](int N) {
            QString t = pytanie.arg(w, Co == TZmianaWielu::Ilosc ? LiczbaIRzeczownik(N, QStringLiteral("studzienki"), QStringLiteral("studzienek"),
                                                                                    QStringLiteral("studzienek"))
                                                                 : Studzienki(N));
            // The count asked about is not the count selected: said why.
            if (const int juz = static_cast<int>(studnie.size()) - N; juz > 0) t += QStringLiteral(" %1 z zaznaczonych już to ma.").arg(juz);
            return t;
        },
        QStringLiteral("Nic do zmiany: %1 już to ma").arg(studnie.size() == 1 ? QStringLiteral("studzienka") : QStringLiteral("każda ze studzienek")));
}

bool TProjektForm::ZmienKlaseStudni(int Indeks, const QString& Klasa) {
    const TStudnia* s = FDokument->Studnia(Indeks);
    if (!s) return false;
    const QString k = Klasa.trimmed().toUpper();
    const QStringList klasy{QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")};
    if (!klasy.contains(k)) {
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("\"%1\" nie jest klasą zwieńczenia (A15, B125, D400)").arg(Klasa), QStringLiteral("Błąd"),
                                          TIkona::Blad);
        return false;
    }
    if (k == s->KlasaZwienczeniaStr()) return false;
    TDokumentProjektu::TZmianaParametrow zmiana;
    zmiana.Klasa = TStudnia::DajKlaseZwieId(k);
    return Przebuduj(
        "ZmienKlaseStudni", [&] { return FDokument->PrzygotujZmiane({Indeks}, zmiana); },
        [&](int N) { return QStringLiteral("Zmienić klasę zwieńczenia na %1 i przebudować %2?").arg(k, Studzienki(N)); }, QString());
}

void TProjektForm::AktualizujPrzebudoweZSieci() {
    if (!actPrzebudujZSieci) return;
    QList<int> studnie = ZaznaczoneStudnie();
    if (studnie.isEmpty()) studnie << BiezacaStudnia();
    bool siec = false;
    for (int i : studnie)
        if (const TStudnia* s = FDokument->Studnia(i); s && s->WezelSieci()) {
            siec = true;
            break;
        }
    actPrzebudujZSieci->setEnabled(siec);
}

bool TProjektForm::PotwierdzBledneStudnie() {
    QStringList bledne;
    for (int i = 0; i < FDokument->LiczbaStudni(); ++i)
        if (!FDokument->Studnia(i)->StudniaOK) bledne << FDokument->Studnia(i)->Nazwa();
    if (bledne.isEmpty()) return true;
    const int n = static_cast<int>(bledne.size());
    const QString ile = LiczbaIRzeczownik(n, QStringLiteral("studzienka ma"), QStringLiteral("studzienki mają"), QStringLiteral("studzienek ma")) +
                        QStringLiteral(" błędy");
    // A long list is cut: the question must fit on the screen.
    constexpr int Pokazane = 20;
    QString nazwy = QStringList(bledne.mid(0, Pokazane)).join(QStringLiteral(", "));
    if (n > Pokazane) nazwy += QStringLiteral(", …");
    Log().Add(objectName() + QStringLiteral(": ") + ile);
    return FSrodowisko.Interakcja->PytanieTakNie(ile + QStringLiteral(": ") + nazwy + QStringLiteral(". Kontynuować?"), QStringLiteral("Pytanie"));
}

void TProjektForm::Cofnij() {
    Polecenie("Cofnij", [&] { FDokument->Cofnij(); });
}

void TProjektForm::Ponow() {
    Polecenie("Ponow", [&] { FDokument->Ponow(); });
}

bool TProjektForm::Zapisz(const QString& Sciezka) {
    // Another program saved the file since this window read it: never written over unasked.
    if (Sciezka == SciezkaPliku() && FDokument->PlikZmienionyNaDysku()) {
        switch (FSrodowisko.Interakcja->Wybor(TDokumentProjektu::PytanieOZmianieNaDysku.arg(Sciezka), QStringLiteral("Uwaga"),
                                              TDokumentProjektu::OdpowiedziOZmianieNaDysku)) {
        case 0:
            Polecenie("WczytajPonownie", [&] { FDokument->WczytajPonownie(); });
            return false;
        case 1:
            return ZapiszProjektJako();
        case 2:
            break;
        default:
            return false;
        }
    }
    bool ok = false;
    Polecenie("ZapiszProjekt", [&] {
        if (Sciezka == SciezkaPliku())
            FDokument->Zapisz();
        else
            FDokument->ZapiszJako(Sciezka);
        ok = true;
    });
    if (!ok) return false;
    if (FSrodowisko.Zmienne) FSrodowisko.Zmienne->DodajIniOstatnioUzyw(Sciezka);
    if (FSrodowisko.OdswiezOstatnioUzywane) FSrodowisko.OdswiezOstatnioUzywane();
    FSrodowisko.Interakcja->Komunikat(QStringLiteral("Projekt zapisany"), QStringLiteral("Zapisano"), TIkona::Informacja);
    return true;
}

bool TProjektForm::ZapiszProjekt() {
    if (SciezkaPliku().isEmpty()) return ZapiszProjektJako();
    return Zapisz(SciezkaPliku());
}

bool TProjektForm::ZapiszProjektJako() {
    if (!Wolny()) return false;
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    QString plik = FSrodowisko.WybierzPlikZapisu
                       ? FSrodowisko.WybierzPlikZapisu(folder, FDokument->Projekt()->Nazwa())
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz projekt jako"), folder + FDokument->Projekt()->Nazwa(),
                                                      QStringLiteral("Projekty (*.prjx);;Wszystkie (*.*)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty()) return false;
    plik = TFormHelpers::ZRozszerzeniem(plik, QStringLiteral("prjx"));
    if (QFileInfo::exists(plik) && plik != SciezkaPliku() &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"), QStringLiteral("Pytanie")))
        return false;
    if (plik == SciezkaPliku()) return Zapisz(plik);
    bool ok = false;
    Polecenie("ZapiszProjektJako", [&] {
        FDokument->ZapiszJako(plik);
        ok = true;
    });
    if (!ok) return false;
    if (FSrodowisko.Stale) FSrodowisko.Stale->FolderDokumentow = QFileInfo(plik).absolutePath() + QLatin1Char('/');
    if (FSrodowisko.Zmienne) FSrodowisko.Zmienne->DodajIniOstatnioUzyw(plik);
    if (FSrodowisko.OdswiezOstatnioUzywane) FSrodowisko.OdswiezOstatnioUzywane();
    FSrodowisko.Interakcja->Komunikat(QStringLiteral("Projekt zapisany"), QStringLiteral("Zapisano"), TIkona::Informacja);
    return true;
}

void TProjektForm::AktualizujCeny() {
    bool ok = false;
    Polecenie("PobierzCeny", [&] {
        FDokument->AktualizujCeny();
        ok = true;
    });
    if (ok) FSrodowisko.Interakcja->Komunikat(QStringLiteral("Nowe ceny zostały przepisane z bazy"), QStringLiteral("Informacja"), TIkona::Informacja);
}

void TProjektForm::PrzeliczOptymalizacje() {
    Polecenie("PrzeliczOptymalizacje", [&] { FDokument->PrzeliczOptymalizacje(FPasekPracy->Wykonawca()); });
}

void TProjektForm::UstawTrybOptymalizacji(int Tryb, bool AWymuszona) {
    Polecenie("UstawTryb", [&] { FDokument->UstawTrybOptymalizacji(static_cast<TTrybOptymalizacji>(Tryb), AWymuszona); }, TekstOptymalizacji);
}

void TProjektForm::UstawWyzwalanieOptymalizacji(int Wyzwalanie, bool AWymuszona) {
    Polecenie("UstawWyzwalanie", [&] { FDokument->UstawWyzwalanieOptymalizacji(static_cast<TWyzwalanieOptymalizacji>(Wyzwalanie), AWymuszona); },
              TekstOptymalizacji);
}

void TProjektForm::PokazRaport(int Typ, bool Optymalizowany) {
    if (!PotwierdzBledneStudnie()) return;
    // The optimised wells list and summary read a current result: with the view off it is switched
    // on through its toggle (a forced recalculation) for the report and off again afterwards. A
    // run refused or stopped makes no report of an old result.
    const bool przelacz = Optymalizowany && !FWidokOptymalizowany && (Typ == tzStudzienki || Typ == tzZestawienieElementow);
    if (przelacz) {
        actWidokOpt->trigger();
        if (!FWidokOptymalizowany) return;
    }
    const auto wylacz = qScopeGuard([&] {
        if (przelacz && FWidokOptymalizowany) actWidokOpt->trigger();
    });
    Polecenie("RobRaport", [&] {
        const auto typ = static_cast<TTypZestawienia>(Typ);
        QList<int> kolejnosc;
        if (typ == tzStudzienki) kolejnosc = FStudnie->Kolejnosc();
        if (typ == tzZestawienieElementow) kolejnosc = FZestawienie->Kolejnosc();
        const QDate cennik = FSrodowisko.DataCennika ? FSrodowisko.DataCennika() : QDate();
        const TDaneRaportu dane = DajDaneRaportu(*FDokument->Projekt(), typ, Optymalizowany, cennik, kolejnosc);
        if (TPracaWToku::Biezaca) TPracaWToku::Biezaca->Zakoncz();
        if (FSrodowisko.PokazRaport) FSrodowisko.PokazRaport(dane, this);
    }, QStringLiteral("Przygotowanie raportu…"));
}

void TProjektForm::ImportujListeStudni() { TImportListyStudniPrzebieg(*this).Wykonaj(); }

bool TProjektForm::MoznaZamknac() {
    if (FPasekPracy->Trwa()) {
        // The work stops first; the window closes (with its question) once it has.
        FZamknijPoPracy = true;
        FPasekPracy->Anuluj();
        return false;
    }
    FZamknijPoPracy = false;
    const bool pytaj = !FSrodowisko.Zmienne || FSrodowisko.Zmienne->Komunikaty.PytZapisPrzyZamk;
    if (!FDokument->CzyZmieniono() || !pytaj) return true;
    const QString plik = QFileInfo(SciezkaPliku()).fileName();
    const QString tytul = plik.isEmpty() ? QStringLiteral("Zapisz jako") : QStringLiteral("Zapisz - ") + plik;
    QString tekst = QStringLiteral("Czy chcesz zapisać zmiany w projekcie %NAZWA ?");
    tekst.replace(QStringLiteral("%NAZWA"), FDokument->Projekt()->Nazwa());
    switch (FSrodowisko.Interakcja->PytanieTakNieAnuluj(tekst, tytul)) {
    case TOdpowiedz::Tak: return ZapiszProjekt();
    case TOdpowiedz::Nie: return true;
    case TOdpowiedz::Anuluj: break;
    }
    return false;
}

void TProjektForm::ZapiszKopieRatunkowa() {
    if (!FSrodowisko.Kopie || !FKopiaNieaktualna || !FDokument->CzyZmieniono()) return;
    if (FSciezkaKopii.isEmpty()) FSciezkaKopii = FSrodowisko.Kopie->NowaSciezka();
    try {
        FSrodowisko.Kopie->Zapisz(*FDokument, FSciezkaKopii);
        FKopiaNieaktualna = false;
    } catch (const std::exception& e) {
        // Nobody asked for it: the log says it, the user goes on working.
        const auto* w = dynamic_cast<const Exception*>(&e);
        Log().AddError(QStringLiteral("Kopia ratunkowa: ") + (w ? w->Message() : QString::fromLocal8Bit(e.what())));
    }
}

void TProjektForm::NaZmiane(TZmianyDokumentu Zmiany, int Studnia) {
    (void)Zmiany, (void)Studnia;
    FKopiaNieaktualna = true;
    // Saved: the file holds everything a copy would.
    if (!FDokument->CzyZmieniono() && !FSciezkaKopii.isEmpty()) {
        TKopieRatunkowe::Usun(FSciezkaKopii);
        FSciezkaKopii.clear();
    }
    AktualizujDaneProjektu();
    AktualizujWstege();
}

void TProjektForm::Aktualizuj() {
    // Undo switched on in the options takes effect at once: the history starts from now.
    FDokument->WlaczHistorie();
    Q_EMIT OdswiezWidok(TZmianaDokumentu::Projekt, -1);
}

void TProjektForm::DodajMenuEksportu(QMenu* Menu, const QString& Tytul, TTypZestawienia Typ) {
    QMenu* eksport = Menu->addMenu(Tytul);
    eksport->addAction(QStringLiteral("xls (MS Excel)"), this, [this, Typ] { Eksport(Typ, teXLS); });
    eksport->addAction(QStringLiteral("xlsx (MS Excel 2007)"), this, [this, Typ] { Eksport(Typ, teXLSX); });
    eksport->addAction(QStringLiteral("csv"), this, [this, Typ] { Eksport(Typ, teCSV); });
}

TTypUnitEksport TProjektForm::FormatEksportuDanych() const {
    return FSrodowisko.Zmienne && FSrodowisko.Zmienne->Domysle.FormatEksportu == TEksport::Rozszerzenie(teXLSX) ? teXLSX : teXLS;
}

void TProjektForm::Eksport(TTypZestawienia Typ, TTypUnitEksport Format) {
    Log().Add(objectName() + QStringLiteral(": Eksport"));
    if (!PotwierdzBledneStudnie()) return;
    // The format asked for comes preselected; the filter chosen in the dialog decides what is written.
    const QList<TTypUnitEksport> formaty{teXLS, teCSV, teXLSX};
    const QStringList filtry{QStringLiteral("Excel (*.xls)"), QStringLiteral("CSV (*.csv)"), QStringLiteral("Excel 2007 (*.xlsx)")};
    int wybrany = static_cast<int>(formaty.indexOf(Format));
    const QString plik = WybierzPlikEksportu(DajOpisRaportu(Typ).Tytul, filtry,
                                             {TEksport::Rozszerzenie(teXLS), TEksport::Rozszerzenie(teCSV), TEksport::Rozszerzenie(teXLSX)}, wybrany);
    if (plik.isEmpty()) return;
    // The spreadsheet format chosen last is the next "Eksport danych"'s.
    if (const TTypUnitEksport f = formaty.value(wybrany); f != teCSV && FSrodowisko.Zmienne && f != FormatEksportuDanych()) {
        FSrodowisko.Zmienne->Domysle.FormatEksportu = TEksport::Rozszerzenie(f);
        FSrodowisko.Zmienne->ZapiszDomyslne();
    }
    ZapiszEksport(plik, [&] {
        return TEksport(FDokument->Projekt(), FWidokOptymalizowany).DajPlik(Typ, formaty.value(wybrany));
    });
}

QString TProjektForm::WybierzPlikEksportu(const QString& ACo, const QStringList& Filtry, const QStringList& Rozszerzenia, int& Wybrany) {
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    QString filtr = Filtry.value(Wybrany);
    const QString nazwa = TEksport::NazwaPlikuProjektu(FDokument->Projekt()->Nazwa(), ACo, Rozszerzenia.value(Wybrany));
    QString plik = FSrodowisko.WybierzPlikEksportu
                       ? FSrodowisko.WybierzPlikEksportu(folder, nazwa, filtr)
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Eksport"), folder + nazwa, Filtry.join(QStringLiteral(";;")), &filtr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty()) return {};
    if (Filtry.contains(filtr)) Wybrany = static_cast<int>(Filtry.indexOf(filtr));
    // A name typed with one of the offered extensions is taken as it is; any other gets the chosen one.
    if (std::none_of(Rozszerzenia.cbegin(), Rozszerzenia.cend(),
                     [&](const QString& R) { return plik.endsWith(QLatin1Char('.') + R, Qt::CaseInsensitive); }))
        plik = TFormHelpers::ZRozszerzeniem(plik, Rozszerzenia.value(Wybrany));
    if (QFileInfo::exists(plik) &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"), QStringLiteral("Pytanie")))
        return {};
    return plik;
}

void TProjektForm::ZapiszEksport(const QString& Plik, const std::function<QByteArray()>& Dane) {
    Polecenie("ZapiszEksport", [&] {
        TEksport::ZapiszDane(Plik, Dane());
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Dane wyeksportowane"), QStringLiteral("Zapisano"), TIkona::Informacja);
        if (FSrodowisko.Stale) FSrodowisko.Stale->FolderDokumentow = QFileInfo(Plik).absolutePath() + QLatin1Char('/');
    });
}

void TProjektForm::EksportDlaProjektanta(TEksportProjektanta Rodzaj) {
    Log().Add(objectName() + QStringLiteral(": EksportDlaProjektanta"));
    int wybrany = 0;
    QString plik;
    switch (Rodzaj) {
    case TEksportProjektanta::Dxf:
        plik = WybierzPlikEksportu(QStringLiteral("Rysunek"), {QStringLiteral("Rysunek DXF (*.dxf)"), QStringLiteral("Rysunek PDF (*.pdf)")},
                                   {QStringLiteral("dxf"), QStringLiteral("pdf")}, wybrany);
        break;
    case TEksportProjektanta::Ifc:
        plik = WybierzPlikEksportu(QStringLiteral("Model"), {QStringLiteral("Model IFC 4.3 (*.ifc)"), QStringLiteral("Model IFC4 (*.ifc)")},
                                   {QStringLiteral("ifc"), QStringLiteral("ifc")}, wybrany);
        break;
    case TEksportProjektanta::Swmm:
        plik = WybierzPlikEksportu(QStringLiteral("Model SWMM"), {QStringLiteral("Model SWMM (*.inp)")}, {QStringLiteral("inp")}, wybrany);
        break;
    case TEksportProjektanta::GeoPackage:
        plik = WybierzPlikEksportu(QStringLiteral("Warstwa GIS"), {QStringLiteral("Warstwa GIS GeoPackage (*.gpkg)")}, {QStringLiteral("gpkg")}, wybrany);
        break;
    }
    if (plik.isEmpty()) return;
    ZapiszEksport(plik, [&] {
        const TProjekt& p = *FDokument->Projekt();
        switch (Rodzaj) {
        case TEksportProjektanta::Dxf:
            return wybrany == 1 ? MalarzArkuszy::Pdf(ArkuszeProjektu::Rysunek(p, QDate::currentDate()), p.Nazwa()) : EksportDXF::DajProjekt(p);
        case TEksportProjektanta::Ifc:
            return EksportIFC::DajProjekt(p, plik, QDateTime::currentDateTime(), wybrany == 1 ? EksportIFC::TSchemat::IFC4 : EksportIFC::TSchemat::IFC4X3);
        case TEksportProjektanta::Swmm: return TEksportSWMM::Daj(p).Dokument;
        case TEksportProjektanta::GeoPackage: return TEksportGPKG::Daj(p).Dane;
        }
        return QByteArray();
    });
}

void TProjektForm::EdytujFormularz(const TElement* Element) {
    // The summary holds the wells' own elements: find the well and the place of this one.
    for (int s = 0; s < FDokument->LiczbaStudni(); ++s) {
        const TStudnia* st = FDokument->Studnia(s);
        for (int e = 0; e < st->CountElementyIDodatki(); ++e)
            if (st->DajElementAlboDodatek(e) == Element) {
                EdytujFormularz(s, e);
                return;
            }
    }
}

void TProjektForm::EdytujFormularz(int Studnia, int Element) {
    TKatalogFormularza k = FSrodowisko.Formularze;
    if (!k.Interakcja) k.Interakcja = FSrodowisko.Interakcja;
    Polecenie("EdytujFormularz", [&] {
        if (!k.Katalog) throw EOdmowaDokumentu(QStringLiteral("Brak bazy elementów: formularza nie można edytować"));
        FDokument->EdytujFormularz(Studnia, Element, [&](TElement& E) { return TFormularzForm::Wykonaj(E, reEdycja, k, this); });
    });
    Aktualizuj();
}

void TProjektForm::AktualizujDaneProjektu() {
    const TProjekt& p = *FDokument->Projekt();
    QString tytul = (p.CzyZmieniono() ? QStringLiteral("*") : QString()) + p.Nazwa();
    if (!p.FileName().isEmpty()) tytul += QStringLiteral(" (") + p.FileName() + QLatin1Char(')');
    // Open in another instance too: said where the designer looks, not only when "Zapisz" is refused.
    const QString tylkoDoOdczytu = FDokument->TylkoDoOdczytu() ? QStringLiteral(" [tylko do odczytu]") : QString();
    setWindowTitle(tytul + tylkoDoOdczytu);
    QString wstega = QStringLiteral("Projekt : ") + p.Nazwa();
    if (const TStudnia* s = FDokument->Studnia(BiezacaStudnia())) wstega += QStringLiteral(" / studzienka : ") + s->Nazwa();
    wstega += tylkoDoOdczytu;
    FWstega->setToolTip(wstega);
    FWstega->UstawTytul(wstega);

    if (!FDokument->BrakWynikuOptymalizacji()) {
        FStatusLewy->setText(QStringLiteral("Cena net. z rabatem (norm - opt = różn) : ") + p.CenaStr() + QStringLiteral(" zł - ") + p.OCenaStr() +
                             QStringLiteral(" zł = ") + p.ORoznicaStr() + QStringLiteral(" zł"));
        FStatusSrodek->setText(QStringLiteral("Cena net. bez rabatu (norm - opt = różn) : ") + p.CenaBezUpustuStr() + QStringLiteral(" zł - ") +
                               p.OCenaBezUpustuStr() + QStringLiteral(" zł = ") + p.ORoznicaBezUpustuStr() + QStringLiteral(" zł"));
    } else {
        // Nothing optimised to set against: the difference is the whole price.
        FStatusLewy->setText(QStringLiteral("Cena net. z rabatem (norm - opt = różn) : ") + p.CenaStr() + QStringLiteral(" zł - 0 zł = ") + p.CenaStr() +
                             QStringLiteral(" zł"));
        FStatusSrodek->setText(QStringLiteral("Cena net. bez rabatu (norm - opt = różn) : ") + p.CenaBezUpustuStr() + QStringLiteral(" zł - 0 zł = ") +
                               p.CenaBezUpustuStr() + QStringLiteral(" zł"));
    }
}

void TProjektForm::AktualizujWstege() {
    const bool w = FDokument->LiczbaStudni() > 0;
    for (QAction* a : {actEdytuj, actKasuj, actWyczysc, actDuplikuj, actKopiuj, actKopiujTabele, actPrzebuduj, actZmienKlase, actZmienTyp, actZmienIlosc})
        a->setEnabled(w);
    AktualizujPrzebudoweZSieci();
    for (QAction* a : FMenuStudni) a->setEnabled(w);
    for (int i = 0; i < 6; ++i) actRaporty[i]->setEnabled(w);
    for (int i = 0; i < 3; ++i) {
        const TTypFormularza f = i == 0 ? tfRury : i == 1 ? tfKrocce : tfRozprezne;
        const TElemList* l = FDokument->Projekt()->TabelaZestawienFormularzy()[f];
        actRaporty[6 + i]->setEnabled(l && l->Count() > 0);
    }
    actZobaczFormularze->setEnabled(actRaporty[6]->isEnabled() || actRaporty[7]->isEnabled() || actRaporty[8]->isEnabled());
    const bool schowek = SchowekStudni().Schowek() != nullptr;
    actWklej->setEnabled(schowek);
    // After a sort the grid's order is not the project's: "below" would not mean what it shows.
    actWklejPonizej->setEnabled(schowek && SortStudni()->NazwaIndeksu().isEmpty());
    actAktualizujCeny->setEnabled(!FDokument->Projekt()->AktualneCeny);
    if (!FNazwaPredefWpisana) PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
    if (!edNazwaPredef->hasFocus()) edNazwaPredef->setText(PredefStudnia.Nazwa);
    for (QLineEdit* e : {edRzTerenu, edRzDna, edWysokosc})
        if (!e->hasFocus()) {
            const double v = e == edRzTerenu ? PredefStudnia.RzTerenuM
                             : e == edRzDna  ? PredefStudnia.RzDnaM
                                             : std::max(0.0, PredefStudnia.RzTerenuM - PredefStudnia.RzDnaM);
            AktualizujPoleMetrow(e, v);
        }
    cbTypPredef->setCurrentText(TStudnia::DajTypStudniStr(PredefStudnia.Typ));
    cbKlasaPredef->setCurrentIndex(static_cast<int>(PredefStudnia.Klasa));
    const TKonfiguracjaOptymalizacji* k = FDokument->Projekt()->KonfiguracjaOptymalizacji();
    if (k->Tryb() == opWylaczona && FWidokOptymalizowany) FWidokOptymalizowany = false;
    actWidokOpt->setChecked(FWidokOptymalizowany);
    actWidokOpt->setText(FWidokOptymalizowany ? QStringLiteral("Widok optymalizowany (włączony)") : QStringLiteral("Widok optymalizowany (wyłączony)"));
    actWidokOpt->setEnabled(k->Tryb() != opWylaczona);
    actPrzelicz->setEnabled(k->Wyzwalanie() == owReczne && k->Tryb() != opWylaczona);
    cbTryb->setCurrentIndex(static_cast<int>(k->Tryb()));
    cbWyzwalanie->setCurrentIndex(static_cast<int>(k->Wyzwalanie()));
    actCofnij->setEnabled(FDokument->MoznaCofnac());
    actPonow->setEnabled(FDokument->MoznaPonowic());
}

TOknoProjektu* TFabrykaProjektow::NowyProjekt(TKomendyProgramu& Komendy) { return new TProjektForm(nullptr, FSrodowisko, Komendy); }

TOknoProjektu* TFabrykaProjektow::OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) {
    return new TProjektForm(TDokumentProjektu::Otworz(Sciezka, *FSrodowisko.Interakcja, nullptr, PracaWTle), FSrodowisko, Komendy);
}

void TFabrykaProjektow::PrzywrocPozostawione(TInterakcja& AInterakcja, TKomendyProgramu& Komendy,
                                             const std::function<void(TOknoProjektu*)>& Dodaj) {
    if (!FSrodowisko.Kopie) return;
    for (const QString& kopia : FSrodowisko.Kopie->Pozostawione()) {
        const QString plik = TKopieRatunkowe::PlikProjektu(kopia);
        const QString nazwa = plik.isEmpty() ? QStringLiteral("(nowy projekt)") : QFileInfo(plik).fileName();
        const QString kiedy = QLocale().toString(QFileInfo(kopia).lastModified(), QLocale::ShortFormat);
        if (!AInterakcja.PytanieTakNie(TKopieRatunkowe::Pytanie.arg(nazwa, kiedy), QStringLiteral("Przywracanie projektu"))) {
            TKopieRatunkowe::Usun(kopia);
            continue;
        }
        try {
            auto* okno = new TProjektForm(TKopieRatunkowe::Przywroc(kopia, AInterakcja), FSrodowisko, Komendy);
            okno->PrzejmijKopie(FSrodowisko.Kopie->Przejmij(kopia));
            Dodaj(okno);
        } catch (const std::exception& e) {
            // A copy that cannot be read is kept for whoever wants to look at it, but not offered again.
            const auto* w = dynamic_cast<const Exception*>(&e);
            AInterakcja.Komunikat(QStringLiteral("Nie udało się przywrócić projektu\n") + (w ? w->Message() : QString::fromLocal8Bit(e.what())),
                                  QStringLiteral("Uwaga"), TIkona::Blad);
            QFile::rename(kopia, kopia + QStringLiteral(".uszkodzona"));
        }
    }
}
