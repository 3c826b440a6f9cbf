#include "Projekt/TProjektForm.h"

#include "Dokumenty/TKopieRatunkowe.h"
#include "Dokumenty/TSchowekStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWzorzecUpustow.h"
#include "Encje/TWzorceUpustowList.h"
#include "Eksport/TEksport.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Helpers/TSystemHelpers.h"
#include "Import/TImportListyStudni.h"
#include "Logi/TLog.h"
#include "Main/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/TWskaznikRabatu.h"
#include "Raporty/TDaneRaportu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"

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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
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

constexpr int RolaSygnalow = Qt::UserRole + 20;

// A table over a list given by functions: the window's grids read the document at every call.
class TModelFunkcyjny : public TModelTabeli {
public:
    struct TKol {
        TOpisKolumny Opis;
        std::function<QVariant(int)> Wartosc;
        std::function<QVariant(int)> Klucz = {};
    };
    TModelFunkcyjny(std::vector<TKol> Kolumny, std::function<int()> Liczba, QObject* Rodzic)
        : TModelTabeli(Rodzic), FKolumny(std::move(Kolumny)), FLiczba(std::move(Liczba)) {}

    int rowCount(const QModelIndex& Rodzic = {}) const override { return Rodzic.isValid() ? 0 : FLiczba(); }
    QVariant data(const QModelIndex& I, int Rola) const override {
        if (!I.isValid() || I.row() >= rowCount()) return {};
        if (Rola == RolaSygnalow) return Sygnaly ? Sygnaly(I.row()) : QVariant();
        if (Rola == Qt::ForegroundRole && Kolor) return Kolor(I.row());
        // Metres are edited as text with the locale's separator: no spin box limits a typed value.
        if (Rola == Qt::EditRole && Kolumna(I.column()).Format == TFormat::Metry)
            return QLocale().toString(Wartosc(I.row(), I.column()).toDouble(), 'f', 2);
        if (Rola == Qt::EditRole && Kolumna(I.column()).Format == TFormat::Calkowita)
            return QString::number(Wartosc(I.row(), I.column()).toLongLong());
        return TModelTabeli::data(I, Rola);
    }
    std::function<QVariant(int)> Sygnaly;
    std::function<QVariant(int)> Kolor;

protected:
    const TOpisKolumny& Kolumna(int K) const override { return FKolumny[static_cast<size_t>(K)].Opis; }
    int LiczbaKolumn() const override { return static_cast<int>(FKolumny.size()); }
    QVariant Wartosc(int W, int K) const override { return FKolumny[static_cast<size_t>(K)].Wartosc(W); }
    QVariant KluczSortowania(int W, int K) const override {
        const auto& k = FKolumny[static_cast<size_t>(K)];
        return k.Klucz ? k.Klucz(W) : k.Wartosc(W);
    }

private:
    std::vector<TKol> FKolumny;
    std::function<int()> FLiczba;
};

// "Lp" is the display position: the proxy knows it, the list does not.
class TSortZLp : public TModelSortowany {
public:
    using TModelSortowany::TModelSortowany;
    QVariant data(const QModelIndex& I, int Rola) const override {
        if (I.isValid() && (Rola == Qt::DisplayRole || Rola == RolaTekstu) && Pole(I.column()) == QLatin1String("Lp"))
            return QString::number(I.row() + 1);
        return TModelSortowany::data(I, Rola);
    }
};

// The status pictures of a row, one 16-pixel picture per message kind, left to right.
class TDelegatSygnalow : public QStyledItemDelegate {
public:
    TDelegatSygnalow(const TListyIkon* Ikony, QObject* Rodzic) : QStyledItemDelegate(Rodzic), FIkony(Ikony) {}
    void paint(QPainter* P, const QStyleOptionViewItem& O, const QModelIndex& I) const override {
        QStyledItemDelegate::paint(P, O, QModelIndex());
        if (!FIkony) return;
        int x = O.rect.left() + 1;
        for (const QVariant& n : I.data(RolaSygnalow).toList()) {
            const QPixmap pm = FIkony->ilIkony16.value(n.toInt());
            P->drawPixmap(x, O.rect.top() + (O.rect.height() - 16) / 2, pm);
            x += 16;
        }
    }

private:
    const TListyIkon* FIkony;
};

QVariantList Sygnaly(const TStudnia* S) {
    QVariantList w;
    if (!S) return w;
    const TTypyKomunikatow s = S->Komunikaty()->DajSygnaly();
    for (int t = 0; t < TOpisTypu<TTypKomunikatu>::Liczba; ++t)
        if (s.Zawiera(static_cast<TTypKomunikatu>(t))) w << TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(t));
    return w;
}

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

const QString TekstOptymalizacji = QStringLiteral("Przeliczanie optymalizacji…");

QString Metry(double M) { return QLocale().toString(M, 'f', 2) + QStringLiteral(" m"); }

// A typed level: " m" dropped, a decimal comma or point.
std::optional<double> CzytajMetry(QString Tekst) {
    Tekst = Tekst.trimmed();
    if (Tekst.endsWith(QLatin1String(" m"))) Tekst.chop(2);
    Tekst = Tekst.trimmed();
    Tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = Tekst.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QTableView* NowyGrid(QWidget* Rodzic, const QString& Nazwa, const QString& Opis) {
    auto* g = new QTableView(Rodzic);
    g->setObjectName(Nazwa);
    g->setAccessibleName(Opis);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setAlternatingRowColors(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// The pipe groups of the optimisation tab in the order of its table rows and manual check list,
// after the ladders.
constexpr TTypStudni RuryOptymalizacji[] = {stR1000NG, stR600, stR425, stJ400, stJ315};

// The row of the optimisation table that shows a group.
int WierszGrupyOptymalizacji(TTypStudni Grupa, bool Drabinki) {
    if (Drabinki) return 0;
    const auto* it = std::find(std::begin(RuryOptymalizacji), std::end(RuryOptymalizacji), Grupa);
    return it == std::end(RuryOptymalizacji) ? -1 : static_cast<int>(it - std::begin(RuryOptymalizacji)) + 1;
}

// Widens the columns whose title would be cut. The header draws the titles bold while rows are
// selected and a sorted column's title carries an arrow, which its own size hint counts neither of.
void TytulyWCalosci(QTableView* Grid) {
    const QHeaderView* h = Grid->horizontalHeader();
    const QAbstractItemModel* m = h->model();
    if (const auto* sort = qobject_cast<const QSortFilterProxyModel*>(m)) m = sort->sourceModel();
    QFont f = h->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int marginesy = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int k = 0; k < h->count(); ++k) {
        const QString tytul = m->headerData(k, Qt::Horizontal).toString();
        const int tekst = std::max(fm.horizontalAdvance(tytul + QStringLiteral(" ▲")), fm.horizontalAdvance(tytul + QStringLiteral(" ▼")));
        Grid->setColumnWidth(k, std::max(Grid->columnWidth(k), tekst + marginesy));
    }
}

// A read-only grid's popup with "Kopiuj" (Ctrl+C: the current cell's text) and "Kopiuj całą
// tabelę", shown on a right click; the caller adds its own commands below.
QMenu* MenuKopiowania(QTableView* Grid) {
    auto* menu = new QMenu(Grid);
    auto* kopiuj = menu->addAction(QStringLiteral("Kopiuj"), Grid, [Grid] {
        const QModelIndex i = Grid->currentIndex();
        QApplication::clipboard()->setText(i.isValid() ? i.data(Qt::EditRole).toString() : QString());
    });
    kopiuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    kopiuj->setShortcutContext(Qt::WidgetShortcut);
    Grid->addAction(kopiuj);
    menu->addAction(QStringLiteral("Kopiuj całą tabelę"), Grid, [Grid] { TFormHelpers::KopiujTabeleDoSchowka(Grid); });
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Grid, &QWidget::customContextMenuRequested, menu,
                     [Grid, menu](const QPoint& P) { menu->popup(Grid->viewport()->mapToGlobal(P)); });
    return menu;
}

// Shown instead of the optimised figures while there is no current result.
QLabel* NowyNapisRecznie(QWidget* Rodzic) {
    auto* l = new QLabel(QStringLiteral("Włączony tryb ręczny przeliczania. Naciśnij \"Przelicz optymalizację\""), Rodzic);
    l->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    return l;
}

// The yellow note of the optimised view.
QLabel* NowaUwaga(const QString& Tekst, QWidget* Rodzic) {
    auto* l = new QLabel(Tekst, Rodzic);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { background: #fff59d; padding: 4px; }"));
    return l;
}

// The pictures of a virtual and of a custom-order element.
QVariantList ObrazkiElementu(const TElement* E) {
    QVariantList w;
    if (E && E->Wirtualny()) w << NumeryIkon::KomunikatWirtualny;
    if (E && E->CzyFormularz()) w << NumeryIkon::KomunikatFormularz;
    return w;
}

const QStringList& TypyStudni() {
    static const QStringList t{QStringLiteral("R1000NG"), QStringLiteral("R1000"), QStringLiteral("R600"), QStringLiteral("J600"),
                               QStringLiteral("R425"),    QStringLiteral("J425"),  QStringLiteral("J400"), QStringLiteral("J315")};
    return t;
}

}  // namespace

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
    FZakladki->addTab(ZbudujZakladkeStudni(), QStringLiteral("Zestawienie studzienek"));
    FZakladki->addTab(ZbudujZakladkeZestawienia(), QStringLiteral("Zbiorcze zestawienie elementów"));
    FZakladki->addTab(ZbudujZakladkeSpecyfikacji(), QStringLiteral("Szczegółowy wykaz elementów"));
    FZakladki->addTab(ZbudujZakladkeFormularzy(), QStringLiteral("Zestawienie formularzy"));
    FZakladki->addTab(ZbudujZakladkeDanych(), QStringLiteral("Dane projektu"));
    FZakladki->addTab(ZbudujZakladkeOptymalizacji(), QStringLiteral("Optymalizacja"));
    FZakladki->addTab(ZbudujZakladkeRabatow(), QStringLiteral("Rabaty / Opcje"));
    pion->addWidget(FZakladki, 1);

    auto* status = new QStatusBar(tresc);
    status->setObjectName(QStringLiteral("Status"));
    FStatusLewy = new QLabel(status);
    FStatusSrodek = new QLabel(status);
    FStatusPrawy = new QLabel(status);
    status->addWidget(FStatusLewy, 1);
    status->addWidget(FStatusSrodek, 1);
    status->addPermanentWidget(FStatusPrawy);
    pion->addWidget(status);
    setWidget(tresc);

    connect(FDokument.get(), &TDokumentProjektu::Zmieniono, this, &TProjektForm::NaZmiane);
    FZegarKopii = new QTimer(this);
    connect(FZegarKopii, &QTimer::timeout, this, &TProjektForm::ZapiszKopieRatunkowa);
    if (FSrodowisko.Kopie && FSrodowisko.Zmienne && FSrodowisko.Zmienne->MinutyKopiiRatunkowej > 0)
        FZegarKopii->start(FSrodowisko.Zmienne->MinutyKopiiRatunkowej * 60 * 1000);
    FWstega->setCurrentIndex(1);
    resize(1100, 700);
    // A project window fills the frame: its own ribbon then stands in for the main one.
    setWindowState(Qt::WindowMaximized);
    Aktualizuj();
}

TProjektForm::~TProjektForm() {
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
    actZapisz = akcja(QStringLiteral("Zapisz projekt"), NumeryIkon::Zapisz, QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ZapiszProjekt(); });
    actZapiszJako = akcja(QStringLiteral("Zapisz projekt jako"), NumeryIkon::Zapisz, {}, [this] { ZapiszProjektJako(); });
    actDodajPredef = akcja(QStringLiteral("Dodaj studzienkę predefiniowaną"), NumeryIkon::DodajPredef, {}, [this] { DodajStudniePredefiniowana(); });
    actPrzelicz = akcja(QStringLiteral("Przelicz optymalizację"), NumeryIkon::Przelicz, QKeySequence(Qt::CTRL | Qt::Key_K), [this] { PrzeliczOptymalizacje(); });
    actWidokOpt = akcja(QStringLiteral("Widok optymalizowany (wyłączony)"), NumeryIkon::WidokOptymalizowany, QKeySequence(Qt::CTRL | Qt::Key_L), [this] {
        FWidokOptymalizowany = !FWidokOptymalizowany;
        Log().Add(QStringLiteral("ZmianaWidokuOptymalizowanego"));
        NaZmiane(TZmianyDokumentu(TZmianaDokumentu::Studnie) | TZmianaDokumentu::Zestawienia, -1);
    });
    actWidokOpt->setCheckable(true);
    actZobaczFormularze = akcja(QStringLiteral("Zobacz Formularze"), NumeryIkon::Formularze, {}, [this] { FZakladki->setCurrentIndex(3); });
    actZamknijProjekt = akcja(QStringLiteral("Zamknij projekt"), NumeryIkon::Zamknij, QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    actAktualizujCeny = akcja(QStringLiteral("Aktualizuj ceny elementów z bazy danych"), NumeryIkon::AktualizujCeny, {}, [this] { AktualizujCeny(); });
    actImportuj = akcja(QStringLiteral("Importuj listę studni"), NumeryIkon::Importuj, {}, [this] { ImportujListeStudni(); });
    actNieSortuj = akcja(QStringLiteral("Nie sortuj"), -1, {}, [this] {
        DBGridNoSort(FGridStudnie);
        AktualizujWstege();
    });
    actSortujTypNazwa = akcja(QStringLiteral("Sortuj Typ / Nazwa"), -1, {}, [this] {
        FSortStudni->UstawNazweIndeksu(QStringLiteral("TypNazwa"));
        FSortStudni->UstawStrzalke(-1, false);
        AktualizujWstege();
    });
    actKopiujTabele = akcja(QStringLiteral("Kopiuj całą tabelę"), NumeryIkon::Kopiuj, {}, [this] { TFormHelpers::KopiujTabeleDoSchowka(FGridStudnie); });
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
    if (TGrupaWstegi* g = FWstega->Grupa(QStringLiteral("Projekt"))) g->DodajRozwijany(actZapisz, menuZapisz);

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
    edycja->DodajRozwijany(actZapisz, menuZapisz);

    TGrupaWstegi* predef = projekt->DodajGrupe(QStringLiteral("Studzienka Predefiniowana"));
    edNazwaPredef = new QLineEdit(predef);
    edNazwaPredef->setObjectName(QStringLiteral("NazwaPredef"));
    edNazwaPredef->setAccessibleName(QStringLiteral("Nazwa studz."));
    cbTypPredef = new QComboBox(predef);
    cbTypPredef->setAccessibleName(QStringLiteral("Typ Studzienki"));
    cbTypPredef->addItems(TypyStudni());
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
        e->setMaximumWidth(90);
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
    connect(edNazwaPredef, &QLineEdit::editingFinished, this, [this] { PredefStudnia.Nazwa = edNazwaPredef->text(); });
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
    connect(cbTryb, &QComboBox::activated, this, [this](int i) {
        Polecenie("UstawTryb", [&] { FDokument->UstawTrybOptymalizacji(static_cast<TTrybOptymalizacji>(i)); }, TekstOptymalizacji);
    });
    connect(cbWyzwalanie, &QComboBox::activated, this, [this](int i) {
        Polecenie("UstawWyzwalanie", [&] { FDokument->UstawWyzwalanieOptymalizacji(static_cast<TWyzwalanieOptymalizacji>(i)); }, TekstOptymalizacji);
    });
    projekt->DodajGrupe(QStringLiteral("Import"))->DodajDuzy(actImportuj);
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
    FWstega->DodajStrone(QStringLiteral("Inne"))->DodajGrupe(QStringLiteral("Aktualizacja"))->DodajDuzy(actAktualizujCeny);

    // "Edycja", merged into the main window's menu bar while this window is active.
    FMenuEdycja = new QMenu(QStringLiteral("Edycja"));
    FMenuEdycja->addAction(actKopiuj);
    FMenuEdycja->addAction(actWklej);
    FMenuEdycja->addSeparator();
    FMenuEdycja->addAction(QStringLiteral("Nowa studzienka"), this, [this] { NowaStudnia(); });
    FMenuEdycja->addAction(QStringLiteral("Edytuj studzienkę"), this, [this] { EdytujStudnie(); });
    FMenuEdycja->addAction(QStringLiteral("Duplikuj studzienkę"), this, [this] { DuplikujStudnie(); });
    FMenuEdycja->addAction(QStringLiteral("Kasuj studzienkę"), this, [this] { KasujStudnie(); });
    FMenuEdycja->addAction(QStringLiteral("Kasuj wszystkie studzienki"), this, [this] { KasujWszystkieStudnie(); });
    FMenuEdycja->addAction(QStringLiteral("Dodaj studzienkę predefiniowana"), this, [this] { DodajStudniePredefiniowana(); });
    FMenuEdycja->addAction(QStringLiteral("Optymalizuj"), this, [this] { PrzeliczOptymalizacje(); });
    FMenuEdycja->addAction(QStringLiteral("Aktualizuj ceny z bazy danych"), this, [this] { AktualizujCeny(); });
}

QWidget* TProjektForm::ZbudujZakladkeStudni() {
    auto* w = new QWidget(this);
    auto* pion = new QVBoxLayout(w);
    lblRecznie = NowyNapisRecznie(w);
    pion->addWidget(lblRecznie);

    const auto studnia = [this](int i) { return FDokument->Studnia(i); };
    std::vector<TModelFunkcyjny::TKol> kol{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), TFormat::Tekst, true}, [studnia](int i) { return QVariant(studnia(i)->Nazwa()); }},
        {{QStringLiteral("Wysokość"), QStringLiteral("Wysokosc"), TFormat::Metry, true}, [studnia](int i) { return QVariant(studnia(i)->HStudni() / 1000.0); }},
        {{QStringLiteral("Typ"), QStringLiteral("Typ")}, [studnia](int i) { return QVariant(studnia(i)->TypStudniStr()); },
         [studnia](int i) { return QVariant(static_cast<int>(studnia(i)->TypStudni())); }},
        {{QStringLiteral("Klasa zwieńczenia"), QStringLiteral("KlasaZwie")}, [studnia](int i) { return QVariant(studnia(i)->KlasaZwienczeniaStr()); }},
        {{QStringLiteral("Kineta"), QStringLiteral("Kineta")}, [studnia](int i) {
             const TElement* k = studnia(i)->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
             return QVariant(k ? k->Nazwa() : QString());
         }},
        {{QStringLiteral("Zwieńczenie"), QStringLiteral("Zwienczenie")}, [this, studnia](int i) {
             TTypyZwienczenia t{tzPokrywa, tzStozek, tzWlaz, tzWpust};
             if (!FWidokOptymalizowany) t.Dodaj(tzInny);
             const TElement* z = studnia(i)->Elementy()->DajPierwszeZwienczenieTypu(t);
             return QVariant(z ? z->Nazwa() : QString());
         }},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita, true}, [studnia](int i) { return QVariant(studnia(i)->LiczbaSztuk()); }},
        {{QStringLiteral("Cena katalogowa"), QStringLiteral("CenaJednNetto"), TFormat::Cena},
         [this, studnia](int i) { return QVariant(FWidokOptymalizowany ? studnia(i)->DajOCeneJedn() : studnia(i)->DajCeneJedn()); }},
        {{QStringLiteral("Łączna cena"), QStringLiteral("CenaLacznNetto"), TFormat::Cena},
         [this, studnia](int i) { return QVariant(FWidokOptymalizowany ? studnia(i)->DajOCene() : studnia(i)->DajCene()); }},
    };
    auto* model = new TModelFunkcyjny(std::move(kol), [this] { return FDokument->LiczbaStudni(); }, this);
    model->Sygnaly = [studnia](int i) { return QVariant(Sygnaly(studnia(i))); };
    // A grid edit is one document command; the corrections are the document's.
    model->UstawEdycje([this](int Wiersz, int Kolumna, const QVariant& V) {
        if (FWypelnianie) return false;
        bool ok = true;
        Polecenie("EdycjaSiatki", [&] {
            const QString t = V.toString().trimmed();
            switch (Kolumna) {
            case 2: FDokument->UstawNazweStudni(Wiersz, t); break;
            case 3: {
                if (t.isEmpty()) {
                    FDokument->UstawWysokoscStudni(Wiersz, std::nullopt);
                    break;
                }
                const auto m = CzytajMetry(t);
                if (!m) throw EConvertError(QStringLiteral("\"%1\" nie jest poprawną wysokością").arg(t));
                FDokument->UstawWysokoscStudni(Wiersz, *m);
                break;
            }
            case 8: {
                if (t.isEmpty()) {
                    FDokument->UstawIloscStudni(Wiersz, std::nullopt);
                    break;
                }
                bool liczba = false;
                const int n = t.toInt(&liczba);
                if (!liczba) throw EConvertError(QStringLiteral("\"%1\" nie jest poprawną liczbą sztuk").arg(t));
                FDokument->UstawIloscStudni(Wiersz, n);
                break;
            }
            default: ok = false;
            }
        });
        return ok;
    });
    FModelStudni = model;
    FSortStudni = new TSortZLp(this);
    FSortStudni->setSourceModel(model);
    FSortStudni->DodajIndeks(QStringLiteral("TypNazwa"), {QStringLiteral("Typ"), QStringLiteral("Nazwa")});
    FGridStudnie = NowyGrid(w, QStringLiteral("Studnie"), QStringLiteral("Zestawienie studzienek"));
    FGridStudnie->setModel(FSortStudni);
    FGridStudnie->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGridStudnie->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    FGridStudnie->setItemDelegateForColumn(1, new TDelegatSygnalow(FSrodowisko.Ikony, FGridStudnie));
    FGridStudnie->setColumnWidth(0, 40);
    FGridStudnie->setColumnWidth(1, 60);
    FGridStudnie->setColumnWidth(2, 140);
    FGridStudnie->setColumnWidth(3, 80);
    FGridStudnie->setColumnWidth(5, 120);
    FGridStudnie->setColumnWidth(6, 220);
    FGridStudnie->setColumnWidth(7, 220);
    FGridStudnie->setColumnWidth(9, 120);
    FGridStudnie->horizontalHeader()->setStretchLastSection(false);
    FGridStudnie->setColumnWidth(10, 120);
    TytulyWCalosci(FGridStudnie);
    // The program's font is fixed after the window exists: the titles are measured again then.
    FGridStudnie->horizontalHeader()->installEventFilter(this);
    FGridStudnie->installEventFilter(this);
    connect(FGridStudnie->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        const QString pole = FSortStudni->Pole(k);
        if (pole == QLatin1String("Status")) return;
        if (pole == QLatin1String("Lp"))
            DBGridNoSort(FGridStudnie);
        else
            DBGridTitleSort(FGridStudnie, k);
        AktualizujWstege();
    });
    connect(FGridStudnie, &QTableView::doubleClicked, this, [this](const QModelIndex& I) {
        // The editable cells edit themselves; elsewhere a double click opens the well.
        if (!(I.flags() & Qt::ItemIsEditable)) EdytujStudnie();
    });
    connect(FGridStudnie->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { AktualizujDaneProjektu(); });
    FMenuStudni = new QMenu(FGridStudnie);
    FMenuStudni->addAction(actKopiuj);
    FMenuStudni->addAction(actKopiujTabele);
    FMenuStudni->addAction(actWklej);
    FMenuStudni->addAction(actWklejPonizej);
    FMenuStudni->addSeparator();
    FMenuStudni->addAction(actNowaStudnia);
    FMenuStudni->addAction(actEdytuj);
    FMenuStudni->addAction(actKasuj);
    FMenuStudni->addAction(actWyczysc);
    FMenuStudni->addAction(actDuplikuj);
    FMenuStudni->addSeparator();
    FMenuStudni->addAction(actNieSortuj);
    FMenuStudni->addAction(actSortujTypNazwa);
    QMenu* eksport = FMenuStudni->addMenu(QStringLiteral("Eksport"));
    const auto eksportuj = [this](TTypUnitEksport Format) { Eksport(tzStudzienki, Format); };
    eksport->addAction(QStringLiteral("xls (MS Excel)"), this, [eksportuj] { eksportuj(teXLS); });
    eksport->addAction(QStringLiteral("csv"), this, [eksportuj] { eksportuj(teCSV); });
    FGridStudnie->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGridStudnie, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& P) { FMenuStudni->popup(FGridStudnie->viewport()->mapToGlobal(P)); });
    pion->addWidget(FGridStudnie, 1);

    lblUwagaOpt = NowaUwaga(QStringLiteral("Uwaga! W widoku optymalizowanym ceny studzienek są wyliczane na podstawie długości elementów "
                                           "wirtualnych. Suma cen studzienek może się różnić od łącznej wartości projektu"),
                            w);
    pion->addWidget(lblUwagaOpt);

    pion->addWidget(NowaLegenda(w));
    lblCenaRabat = new QLabel(w);
    lblCenaRabat->setObjectName(QStringLiteral("CenaZRabatem"));
    lblCenaKat = new QLabel(w);
    lblCenaKat->setObjectName(QStringLiteral("CenaKatalogowa"));
    auto* sortuj = new QToolButton(w);
    sortuj->setText(QStringLiteral("Sort Typ / Nazwa"));
    connect(sortuj, &QToolButton::clicked, actSortujTypNazwa, &QAction::trigger);
    pion->addLayout(NowyDol(w, {{QStringLiteral("Łączna cena z rabatem:"), lblCenaRabat}, {QStringLiteral("Łączna cena katalogowa: "), lblCenaKat}}, 0,
                            tzStudzienki, QStringLiteral("RAPORT Zestawienie studzienek"), QStringLiteral("Stworz raport studni"), {sortuj}));
    return w;
}

QWidget* TProjektForm::ZbudujZakladkeZestawienia() {
    auto* w = new QWidget(this);
    auto* pion = new QVBoxLayout(w);
    lblRecznieZest = NowyNapisRecznie(w);
    pion->addWidget(lblRecznieZest);
    const auto lista = [this]() -> const TElemList* {
        return FWidokOptymalizowany ? FDokument->Projekt()->OZestawienie() : FDokument->Projekt()->Zestawienie;
    };
    const auto el = [lista](int i) { return lista()->Items(i); };
    std::vector<TModelFunkcyjny::TKol> kol{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, [el](int i) { return QVariant(el(i)->SAP()); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [el](int i) { return QVariant(el(i)->Nazwa()); }},
        {{QStringLiteral("Cena katalogowa"), QStringLiteral("CenaJedn"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->CenaJednostkowaBezUpustu()); }},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita}, [el](int i) { return QVariant(el(i)->LSztuk()); }},
        {{QStringLiteral("Łączna cena"), QStringLiteral("CenaZb"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->CenaBezUpustu()); }},
        {{QStringLiteral("Rabat"), QStringLiteral("Rabat")}, [this, el](int i) {
             return QVariant(QLocale().toString(FDokument->Projekt()->DajUpust(el(i)->KategoriaUpustu()), 'f', 1) + QStringLiteral(" %"));
         }},
        {{QStringLiteral("Cena katalogowa z rabatem"), QStringLiteral("CenaJednRab"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->CenaJednostkowa()); }},
        {{QStringLiteral("Łączna cena z rabatem"), QStringLiteral("CenaZbRab"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->Cena()); }},
    };
    auto* model = new TModelFunkcyjny(std::move(kol), [this, lista] { return FDokument->BrakWynikuOptymalizacji() && FWidokOptymalizowany ? 0 : lista()->Count(); }, this);
    model->Sygnaly = [el](int i) { return QVariant(ObrazkiElementu(el(i))); };
    FModelZestawienia = model;
    FSortZestawienia = new TSortZLp(this);
    FSortZestawienia->setSourceModel(FModelZestawienia);
    FGridZestawienie = NowyGrid(w, QStringLiteral("Zestawienie"), QStringLiteral("Zbiorcze zestawienie elementów"));
    FGridZestawienie->setModel(FSortZestawienia);
    FGridZestawienie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridZestawienie->setItemDelegateForColumn(1, new TDelegatSygnalow(FSrodowisko.Ikony, FGridZestawienie));
    FGridZestawienie->horizontalHeader()->setStretchLastSection(false);
    FGridZestawienie->setColumnWidth(0, 40);
    FGridZestawienie->setColumnWidth(1, 40);
    FGridZestawienie->setColumnWidth(3, 380);
    for (int k = 4; k <= 9; ++k) FGridZestawienie->setColumnWidth(k, k == 5 || k == 7 ? 70 : 170);
    TytulyWCalosci(FGridZestawienie);
    FGridZestawienie->horizontalHeader()->installEventFilter(this);
    connect(FGridZestawienie->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        const QString pole = FSortZestawienia->Pole(k);
        if (pole != QLatin1String("Lp") && pole != QLatin1String("Status")) DBGridTitleSort(FGridZestawienie, k);
    });
    QMenu* menu = MenuKopiowania(FGridZestawienie);
    DodajMenuEksportu(menu, QStringLiteral("Eksport"), tzZestawienieElementow);
    pion->addWidget(FGridZestawienie, 1);
    // Holds the bottom down while the grid is hidden.
    pion->addStretch(0);
    lblCenaRabatZest = new QLabel(w);
    lblCenaKatZest = new QLabel(w);
    pion->addLayout(NowyDol(w, {{QStringLiteral("Łączna cena z rabatem: "), lblCenaRabatZest}, {QStringLiteral("Łączna cena katalogowa: "), lblCenaKatZest}}, 1,
                            tzZestawienieElementow, QStringLiteral("RAPORT Zbiorcze zestawienie"), QStringLiteral("Stworz raport zestawienie")));
    return w;
}

QWidget* TProjektForm::NowaLegenda(QWidget* Rodzic) const {
    auto* w = new QWidget(Rodzic);
    w->setObjectName(QStringLiteral("Legenda"));
    auto* legenda = new QHBoxLayout(w);
    legenda->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<int, QString>> opisy{{NumeryIkon::KomunikatOK, QStringLiteral("W porządku")},
                                          {NumeryIkon::KomunikatOstrzezenie, QStringLiteral("Studzienka nieprawidłowa")},
                                          {NumeryIkon::KomunikatBlad, QStringLiteral("Studzienka za wysoka lub za niska")},
                                          {NumeryIkon::KomunikatFormularz, QStringLiteral("Formularz")},
                                          {NumeryIkon::KomunikatWirtualny, QStringLiteral("Wirtualny")},
                                          {NumeryIkon::KomunikatInformacja, QStringLiteral("Informacja dodatkowa")},
                                          {NumeryIkon::KomunikatBezOptymalizacji, QStringLiteral("Optymalizacja niemożliwa")}};
    for (const auto& [nr, opis] : opisy) {
        auto* obraz = new QLabel(w);
        if (FSrodowisko.Ikony) obraz->setPixmap(FSrodowisko.Ikony->ilIkony16.value(nr));
        legenda->addWidget(obraz);
        legenda->addWidget(new QLabel(opis, w));
        legenda->addSpacing(12);
    }
    legenda->addStretch(1);
    return w;
}

QHBoxLayout* TProjektForm::NowyDol(QWidget* Rodzic, const QList<QPair<QString, QLabel*>>& Sumy, int Zakladka, TTypZestawienia Typ,
                                   const QString& Raport, const QString& Podpowiedz, const QList<QToolButton*>& Dodatkowe) {
    auto* dol = new QHBoxLayout();
    for (const auto& [tytul, wartosc] : Sumy) {
        dol->addWidget(new QLabel(tytul, Rodzic));
        dol->addWidget(wartosc);
        dol->addSpacing(20);
    }
    dol->addStretch(1);
    TDolZakladki& d = FDolZakladek[static_cast<size_t>(Zakladka)];
    d.Raport = new QToolButton(Rodzic);
    d.Raport->setText(Raport);
    d.Raport->setToolTip(Podpowiedz);
    // The report of the view shown, as Ctrl+P gives it.
    connect(d.Raport, &QToolButton::clicked, this, [this, Typ] { PokazRaport(Typ, FWidokOptymalizowany); });
    d.Eksport = new QToolButton(Rodzic);
    d.Eksport->setText(QStringLiteral("Eksport danych"));
    connect(d.Eksport, &QToolButton::clicked, this, [this, Typ] { Eksport(Typ, teXLS); });
    d.Wszystkie = QList<QToolButton*>{d.Raport} + Dodatkowe + QList<QToolButton*>{d.Eksport};
    for (QToolButton* b : d.Wszystkie) dol->addWidget(b);
    return dol;
}

QWidget* TProjektForm::ZbudujZakladkeSpecyfikacji() {
    auto* w = new QSplitter(this);
    const auto studnia = [this](int i) { return FDokument->Studnia(i); };
    std::vector<TModelFunkcyjny::TKol> kolS{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Studzienka"), QStringLiteral("Nazwa")}, [studnia](int i) { return QVariant(studnia(i)->Nazwa()); }},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita}, [studnia](int i) { return QVariant(studnia(i)->LiczbaSztuk()); }},
        {{QStringLiteral("Wysokość"), QStringLiteral("Wysokosc"), TFormat::Metry}, [studnia](int i) { return QVariant(studnia(i)->HStudni() / 1000.0); }},
        {{QStringLiteral("Łączna cena"), QStringLiteral("CenaLacznNetto"), TFormat::Cena},
         [this, studnia](int i) { return QVariant(FWidokOptymalizowany ? studnia(i)->DajOCene() : studnia(i)->DajCene()); }},
    };
    auto* ms = new TModelFunkcyjny(std::move(kolS), [this] { return FDokument->LiczbaStudni(); }, this);
    ms->Sygnaly = [studnia](int i) { return QVariant(Sygnaly(studnia(i))); };
    FModelStudniMalych = ms;
    auto* sortS = new TSortZLp(this);
    sortS->setSourceModel(ms);
    FGridStudnieMale = NowyGrid(w, QStringLiteral("StudnieMale"), QStringLiteral("Studzienki"));
    FGridStudnieMale->setModel(sortS);
    FGridStudnieMale->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridStudnieMale->setItemDelegateForColumn(1, new TDelegatSygnalow(FSrodowisko.Ikony, FGridStudnieMale));
    FGridStudnieMale->installEventFilter(this);
    FGridStudnieMale->horizontalHeader()->setStretchLastSection(false);
    for (const auto& [k, szer] : {std::pair{0, 30}, {1, 40}, {2, 90}, {3, 45}, {4, 70}, {5, 100}}) FGridStudnieMale->setColumnWidth(k, szer);
    TytulyWCalosci(FGridStudnieMale);
    FGridStudnieMale->horizontalHeader()->installEventFilter(this);
    connect(FGridStudnieMale, &QTableView::doubleClicked, this, [this] { EdytujStudnie(); });
    w->addWidget(FGridStudnieMale);

    // The right side: the copy chosen, the elements, the notes, the legend and the totals.
    auto* prawa = new QWidget(w);
    auto* pion = new QVBoxLayout(prawa);
    pion->setContentsMargins(0, 0, 0, 0);
    pnlNumerStudni = new QWidget(prawa);
    pnlNumerStudni->setObjectName(QStringLiteral("NumerStudzienki"));
    auto* numer = new QHBoxLayout(pnlNumerStudni);
    numer->setContentsMargins(0, 0, 0, 0);
    spNumerStudni = new QSpinBox(pnlNumerStudni);
    spNumerStudni->setAccessibleName(QStringLiteral("Numer studzienki optymalizowanej"));
    spNumerStudni->setRange(1, 20);
    spNumerStudni->setMinimumWidth(60);
    auto* tytulNumeru = new QLabel(QStringLiteral("Numer studzienki optymalizowanej"), pnlNumerStudni);
    tytulNumeru->setBuddy(spNumerStudni);
    numer->addWidget(tytulNumeru);
    numer->addWidget(spNumerStudni);
    numer->addStretch(1);
    pion->addWidget(pnlNumerStudni);
    connect(spNumerStudni, &QSpinBox::valueChanged, this, [this] {
        if (!FWypelnianie) AktualizujSpecyfikacje();
    });

    const auto element = [this](int i) -> const TElement* {
        const TStudnia* s = FDokument->Studnia(FStudniaSpecyfikacji);
        if (!s || i < 0 || i >= static_cast<int>(FWykaz.size())) return nullptr;
        const int k = FWykaz[static_cast<size_t>(i)];
        if (FWykazOptymalizowany) return k < s->CountOElementyIODodatki() ? s->DajOElementAlboDodatek(k) : nullptr;
        return k < s->CountElementyIDodatki() ? s->DajElementAlboDodatek(k) : nullptr;
    };
    // A cell of a row whose element is gone reads empty until the refresh that follows every change.
    const auto pole = [element](auto Wartosc) {
        return [element, Wartosc](int i) {
            const TElement* e = element(i);
            return e ? QVariant(Wartosc(e)) : QVariant();
        };
    };
    const auto mm = [](double V) { return QString::number(std::lround(V)) + QStringLiteral(" mm"); };
    std::vector<TModelFunkcyjny::TKol> kolE{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, pole([](const TElement* e) { return e->SAP(); })},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, pole([](const TElement* e) { return e->NazwaRozszerzona(); })},
        {{QStringLiteral("H min"), QStringLiteral("HMin")}, pole([mm](const TElement* e) { return mm(e->DajHMin()); }),
         pole([](const TElement* e) { return e->DajHMin(); })},
        {{QStringLiteral("H max"), QStringLiteral("HMax")}, pole([mm](const TElement* e) { return mm(e->DajHMax()); }),
         pole([](const TElement* e) { return e->DajHMax(); })},
        {{QStringLiteral("Cena katalogowa"), QStringLiteral("Cena"), TFormat::Cena}, pole([](const TElement* e) { return e->CenaBezUpustu(); })},
        {{QStringLiteral("Rabat"), QStringLiteral("Rabat")}, pole([this](const TElement* e) {
             return QLocale().toString(FDokument->Projekt()->DajUpust(e->KategoriaUpustu()), 'f', 1) + QStringLiteral(" %");
         })},
        {{QStringLiteral("Cena z rabatem"), QStringLiteral("CenaZRabatem"), TFormat::Cena}, pole([](const TElement* e) { return e->Cena(); })},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita}, pole([](const TElement* e) { return e->LSztuk(); })},
    };
    auto* modelE = new TModelFunkcyjny(std::move(kolE), [this] { return static_cast<int>(FWykaz.size()); }, this);
    FModelElementow = modelE;
    auto* sortE = new TSortZLp(this);
    sortE->setSourceModel(FModelElementow);
    FGridElementy = NowyGrid(prawa, QStringLiteral("Elementy"), QStringLiteral("Elementy studzienki"));
    FGridElementy->setModel(sortE);
    FGridElementy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridElementy->setColumnWidth(0, 40);
    FGridElementy->setColumnWidth(1, 40);
    // The names of cut pieces are long: the name column takes the room the others leave.
    FGridElementy->horizontalHeader()->setStretchLastSection(false);
    FGridElementy->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    for (int k : {4, 5}) FGridElementy->setColumnWidth(k, 70);
    for (int k : {6, 8}) FGridElementy->setColumnWidth(k, 110);
    FGridElementy->setColumnWidth(7, 60);
    // The quantity goes with the row (copies, exports) but is not shown.
    FGridElementy->setColumnHidden(9, true);
    FGridElementy->setItemDelegateForColumn(1, new TDelegatSygnalow(FSrodowisko.Ikony, FGridElementy));
    // Virtual elements teal, custom orders green: told apart by the prefix of their names.
    modelE->Kolor = [element](int i) {
        const TElement* e = element(i);
        const QString n = e ? e->NazwaRozszerzona() : QString();
        if (n.contains(QLatin1String("Element Wirtualny"))) return QVariant(QColor(0, 128, 128));
        if (n.contains(QLatin1String("Formularz"))) return QVariant(QColor(0, 128, 0));
        return QVariant(QColor(Qt::black));
    };
    modelE->Sygnaly = [element](int i) { return QVariant(ObrazkiElementu(element(i))); };
    connect(FGridElementy->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, sortE](int k) {
        const QString pole = sortE->Pole(k);
        if (pole != QLatin1String("Lp") && pole != QLatin1String("Status")) DBGridTitleSort(FGridElementy, k);
    });
    connect(FGridElementy, &QTableView::doubleClicked, this, [this, sortE, element](const QModelIndex& I) {
        // Custom orders are edited in the normal view only: the optimised lists are computed.
        if (FWykazOptymalizowany || !I.isValid()) return;
        const int r = sortE->mapToSource(I).row();
        const TElement* el = element(r);
        if (el && el->CzyFormularz()) EdytujFormularz(FStudniaSpecyfikacji, FWykaz[static_cast<size_t>(r)]);
    });
    QMenu* menuE = MenuKopiowania(FGridElementy);
    actKolejnoscWStudni = menuE->addAction(QStringLiteral("Elementy wg kolejności w studzience"), this, [this] { DBGridNoSort(FGridElementy); });
    DodajMenuEksportu(menuE, QStringLiteral("Eksportuj cały wykaz"), tzSzczegolowazSpecyfikacja);
    pion->addWidget(FGridElementy, 1);

    lblRecznieSpec = NowyNapisRecznie(prawa);
    pion->addWidget(lblRecznieSpec);
    lblUwagaOptSpec = NowaUwaga(QStringLiteral("Uwaga! W widoku optymalizowanym ceny elementów wirtualnych są wyliczane na podstawie ułamka "
                                               "długości elementu z którego są zbudowane."),
                                prawa);
    lblUwagaOptSpec->setToolTip(QStringLiteral("Tabela może nie prezentować odpowiedniej kolejności elementów w przypadku większej ilości studzienek."));
    pion->addWidget(lblUwagaOptSpec);
    pion->addWidget(NowaLegenda(prawa));
    // Holds the bottom down while the grid is hidden.
    pion->addStretch(0);
    lblWybranaStudnia = new QLabel(prawa);
    lblWybranaStudnia->setObjectName(QStringLiteral("WybranaStudnia"));
    lblCenaStudni = new QLabel(prawa);
    lblCenaStudni->setObjectName(QStringLiteral("CenaStudzienki"));
    lblCenaRabatSpec = new QLabel(prawa);
    pion->addLayout(NowyDol(prawa,
                            {{QStringLiteral("Wybrana studnia:"), lblWybranaStudnia},
                             {QStringLiteral("Cena studzienki z rabatem:"), lblCenaStudni},
                             {QStringLiteral("Łączna cena z rabatem: "), lblCenaRabatSpec}},
                            2, tzSzczegolowazSpecyfikacja, QStringLiteral("RAPORT Specyfikacja studzienek"),
                            QStringLiteral("RAPORT Zbiorcze zestawienie elementow studznienek")));
    w->addWidget(prawa);

    // The wells grid opens with all its columns in view; the element grid takes the rest.
    const QHeaderView* hs = FGridStudnieMale->horizontalHeader();
    const int lewa = hs->length() + FGridStudnieMale->verticalScrollBar()->sizeHint().width() + 2 * FGridStudnieMale->frameWidth();
    w->setStretchFactor(0, 0);
    w->setStretchFactor(1, 1);
    w->setSizes({lewa, 4 * lewa});
    connect(FGridStudnieMale->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, sortS](const QModelIndex& I) {
        // A refill of the wells puts the current row back itself.
        if (FWypelnianie) return;
        FStudniaSpecyfikacji = I.isValid() ? sortS->mapToSource(I).row() : -1;
        AktualizujSpecyfikacje();
    });
    // Entering the tab without a well chosen on it shows the well current on the wells tab.
    connect(FZakladki, &QTabWidget::currentChanged, this, [this, sortS, w](int) {
        if (FZakladki->currentWidget() != w || FGridStudnieMale->currentIndex().isValid()) return;
        const QModelIndex i = sortS->mapFromSource(FModelStudniMalych->index(BiezacaStudnia(), 2));
        if (i.isValid()) FGridStudnieMale->setCurrentIndex(i);
    });
    return w;
}

QWidget* TProjektForm::ZbudujZakladkeFormularzy() {
    auto* w = new QWidget(this);
    auto* pion = new QVBoxLayout(w);
    lblBrakFormularzy = new QLabel(QStringLiteral("Nie ma żadych elementów na zamówienie"), w);
    lblBrakFormularzy->setAlignment(Qt::AlignCenter);
    pion->addWidget(lblBrakFormularzy);
    const auto mm = [](int V) { return QVariant(V ? QString::number(V) + QStringLiteral(" mm") : QString()); };
    using K = TModelFunkcyjny::TKol;
    const auto sap = [](auto el) { return K{{QStringLiteral("SAP"), QStringLiteral("SAP")}, [el](int i) { return QVariant(el(i)->SAP()); }}; };
    const auto nazwa = [](auto el) { return K{{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [el](int i) { return QVariant(el(i)->Nazwa()); }}; };
    const auto baza = [](auto el) {
        return std::vector<K>{
            {{QStringLiteral("Numer SAP kinety bazowej"), QStringLiteral("SAPBaz")},
             [el](int i) { return QVariant(el(i)->KinetaNaZamowienie() ? el(i)->KinetaNaZamowienie()->SAP() : QString()); }},
            {{QStringLiteral("Nazwa kinety bazowej"), QStringLiteral("NazwaBaz")},
             [el](int i) { return QVariant(el(i)->KinetaNaZamowienie() ? el(i)->KinetaNaZamowienie()->Nazwa() : QString()); }}};
    };
    const auto ilosc = [](auto el, const QString& Tytul) {
        return K{{Tytul, QStringLiteral("Ilosc"), TFormat::Calkowita}, [el](int i) { return QVariant(el(i)->LSztuk()); }};
    };
    const TTypFormularza typy[] = {tfRozprezne, tfKrocce, tfRury};
    const QString tytuly[] = {QStringLiteral("Kinety rozprężne"), QStringLiteral("Kinety z dodatkowymi króćcami"), QStringLiteral("Monolit z rurą trzonową")};
    const int raporty[] = {8, 7, 6};
    for (int n = 0; n < 3; ++n) {
        const TTypFormularza typ = typy[n];
        const auto el = [this, typ](int i) -> const TElement* { return FDokument->Projekt()->TabelaZestawienFormularzy()[typ]->Items(i); };
        std::vector<K> kol{sap(el), nazwa(el)};
        if (typ == tfRury) {
            for (K& k : baza(el)) kol.push_back(k);
            kol.push_back({{QStringLiteral("Długość trzonu"), QStringLiteral("DlTrzonu")},
                           [el](int i) { return QVariant(QLocale().toString(el(i)->ParamNaZamowienie.DajHM(), 'f', 2) + QStringLiteral(" m")); }});
            kol.push_back(ilosc(el, QStringLiteral("Ilość sztuk")));
        } else if (typ == tfKrocce) {
            for (K& k : baza(el)) kol.push_back(k);
            for (int k = 0; k < 2; ++k)
                kol.push_back({{QStringLiteral("Króciec %1").arg(k + 1), QStringLiteral("Krociec%1").arg(k + 1)},
                               [el, k, mm](int i) { return mm(el(i)->ParamNaZamowienie.SredniceKroccow[static_cast<size_t>(k)]); }});
            kol.push_back(ilosc(el, QStringLiteral("Ilość sztuk")));
        } else {
            const auto p = [el](int i) { return el(i)->ParamNaZamowienie; };
            kol.push_back({{QStringLiteral("Średnica rurociągu tłocz."), QStringLiteral("SrTlocz")}, [p, mm](int i) { return mm(p(i).RozpSrednicaKinetyTlocz); }});
            kol.push_back({{QStringLiteral("Materiał rurociągu tłocz."), QStringLiteral("MatTlocz")}, [p](int i) { return QVariant(p(i).RozpMaterialKinetyTlocz); }});
            kol.push_back({{QStringLiteral("Kąt α rurociągu tłocz."), QStringLiteral("KatTlocz")},
                           [p](int i) { return QVariant(QString::number(p(i).RozpKatKinetyTlocz) + QStringLiteral("°")); }});
            kol.push_back({{QStringLiteral("Średnica rurociągu graw."), QStringLiteral("SrGraw")}, [p, mm](int i) { return mm(p(i).RozpSrednicaKinetyGraw); }});
            kol.push_back({{QStringLiteral("Materiał rurociągu graw."), QStringLiteral("MatGraw")}, [p](int i) { return QVariant(p(i).RozpMaterialKinetyGraw); }});
            kol.push_back({{QStringLiteral("Kąt β rurociągu graw."), QStringLiteral("KatGraw")},
                           [p](int i) { return QVariant(QString::number(p(i).RozpKatKinetyGraw) + QStringLiteral("°")); }});
            kol.push_back(ilosc(el, QStringLiteral("Ilość szt.")));
        }
        auto* model = new TModelFunkcyjny(std::move(kol), [this, typ] {
            const TElemList* l = FDokument->Projekt()->TabelaZestawienFormularzy()[typ];
            return l ? l->Count() : 0;
        }, this);
        auto* sort = new TModelSortowany(this);
        sort->setSourceModel(model);

        // A panel: its title bar folds the grid and the button away.
        auto* panel = new QWidget(w);
        panel->setObjectName(QStringLiteral("PanelFormularzy%1").arg(n));
        auto* pp = new QVBoxLayout(panel);
        pp->setContentsMargins(0, 0, 0, 0);
        auto* naglowek = new QToolButton(panel);
        naglowek->setText(tytuly[n]);
        naglowek->setCheckable(true);
        naglowek->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        naglowek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        naglowek->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; }"));
        auto* tresc = new QWidget(panel);
        auto* tp = new QVBoxLayout(tresc);
        tp->setContentsMargins(0, 0, 0, 0);
        QTableView* g = NowyGrid(tresc, QStringLiteral("Formularze%1").arg(n), tytuly[n]);
        g->setModel(sort);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tp->addWidget(g, 1);
        auto* przycisk = new QPushButton(QStringLiteral("Formularz zamówienia"), tresc);
        przycisk->setObjectName(QStringLiteral("FormularzZamowienia%1").arg(n));
        connect(przycisk, &QPushButton::clicked, actRaporty[raporty[n]], &QAction::trigger);
        auto* dol = new QHBoxLayout();
        dol->addStretch(1);
        dol->addWidget(przycisk);
        tp->addLayout(dol);
        pp->addWidget(naglowek);
        pp->addWidget(tresc, 1);
        connect(naglowek, &QToolButton::toggled, tresc, [naglowek, tresc](bool Rozwiniety) {
            tresc->setVisible(Rozwiniety);
            naglowek->setArrowType(Rozwiniety ? Qt::DownArrow : Qt::RightArrow);
        });
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [g](int k) { DBGridTitleSort(g, k); });
        connect(g, &QTableView::doubleClicked, this, [this, sort, typ](const QModelIndex& I) {
            const TElemList* l = FDokument->Projekt()->TabelaZestawienFormularzy()[typ];
            const int r = sort->mapToSource(I).row();
            if (l && r >= 0 && r < l->Count()) EdytujFormularz(l->Items(r));
        });
        pion->addWidget(panel, 1);
        FPaneleFormularzy[n] = {panel, naglowek, g, przycisk, model};
    }
    pion->addStretch(0);
    return w;
}

QWidget* TProjektForm::ZbudujZakladkeDanych() {
    auto* w = new QWidget(this);
    auto* grupa = new QGroupBox(QStringLiteral("Opisy projektu"), w);
    auto* f = new QFormLayout(grupa);
    edNazwaProjektu = new QLineEdit(grupa);
    edNazwaProjektu->setObjectName(QStringLiteral("NazwaProjektu"));
    memoOpis = new QPlainTextEdit(grupa);
    memoInwestor = new QPlainTextEdit(grupa);
    memoProjektant = new QPlainTextEdit(grupa);
    memoUwagi = new QPlainTextEdit(grupa);
    cbAutotekst = new QComboBox(grupa);
    cbAutotekst->setToolTip(QStringLiteral("Wybierz autotekst i dodaj go do uwag"));
    if (FSrodowisko.Stale) cbAutotekst->addItems(FSrodowisko.Stale->AutotekstyUwag);
    cbAutotekst->setCurrentIndex(-1);
    edMiejscowosc = new QLineEdit(grupa);
    edData = new QLineEdit(grupa);
    auto* aktualna = new QLineEdit(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), grupa);
    aktualna->setReadOnly(true);
    f->addRow(QStringLiteral("Nazwa projektu"), edNazwaProjektu);
    f->addRow(QStringLiteral("Opis projektu:"), memoOpis);
    f->addRow(QStringLiteral("Dane inwestora:"), memoInwestor);
    f->addRow(QStringLiteral("Dane osoby sporządzającej zestawienie:"), memoProjektant);
    auto* uwagi = new QHBoxLayout();
    uwagi->addWidget(memoUwagi, 1);
    uwagi->addWidget(cbAutotekst);
    f->addRow(QStringLiteral("Uwagi:"), uwagi);
    f->addRow(QStringLiteral("Miejscowość"), edMiejscowosc);
    f->addRow(QStringLiteral("Data:"), edData);
    f->addRow(QStringLiteral("Aktualna data"), aktualna);
    auto* pion = new QVBoxLayout(w);
    pion->addWidget(grupa, 1);
    auto* dol = new QHBoxLayout();
    lblWartoscNetto = new QLabel(w);
    dol->addWidget(new QLabel(QStringLiteral("Łączna wartość netto:"), w));
    dol->addWidget(lblWartoscNetto);
    dol->addStretch(1);
    pion->addLayout(dol);

    connect(edNazwaProjektu, &QLineEdit::editingFinished, this, [this] {
        Polecenie("UstawNazweProjektu", [&] { FDokument->UstawOpis(TPoleOpisu::Nazwa, edNazwaProjektu->text()); });
    });
    connect(edMiejscowosc, &QLineEdit::editingFinished, this, [this] {
        Polecenie("UstawMiejscowosc", [&] { FDokument->UstawOpis(TPoleOpisu::Miejscowosc, edMiejscowosc->text()); });
    });
    connect(edData, &QLineEdit::editingFinished, this, [this] {
        const QDate d = QLocale().toDate(edData->text().trimmed(), QLocale::ShortFormat);
        QDate data = d.isValid() ? d : QLocale().toDate(edData->text().trimmed(), QStringLiteral("d.M.yyyy"));
        if (!data.isValid()) {
            try {
                data = TSystemHelpers::StrToDate(edData->text().trimmed());
            } catch (const Exception&) {
            }
        }
        if (!data.isValid()) {
            // Unreadable: the project's own date again.
            AktualizujOpisy();
            return;
        }
        Polecenie("UstawDate", [&] { FDokument->UstawDateProjektu(QDateTime(data, FDokument->Projekt()->DataProj().time())); });
    });
    const QList<QPair<QPlainTextEdit*, TPoleOpisu>> memo{{memoOpis, TPoleOpisu::OpisProjektu},
                                                         {memoInwestor, TPoleOpisu::DaneInwestora},
                                                         {memoProjektant, TPoleOpisu::DaneProjektanta},
                                                         {memoUwagi, TPoleOpisu::Uwagi}};
    for (const auto& [m, pole] : memo) m->installEventFilter(this), m->setProperty("pole", static_cast<int>(pole));
    connect(cbAutotekst, &QComboBox::activated, this, [this](int i) {
        Polecenie("Autotekst", [&] { FDokument->DodajAutotekst(cbAutotekst->itemText(i)); });
        cbAutotekst->setCurrentIndex(-1);
    });
    return w;
}

QWidget* TProjektForm::ZbudujZakladkeOptymalizacji() {
    auto* w = new QWidget(this);
    auto* pion = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Wyliczenia optymalizacji"), w);
    auto* gp = new QVBoxLayout(g);
    auto* ceny = new QFormLayout();
    lblCenaPrzedOpt = new QLabel(g);
    lblCenaPoOpt = new QLabel(g);
    lblOszczednosc = new QLabel(g);
    for (QLabel* l : {lblCenaPrzedOpt, lblCenaPoOpt, lblOszczednosc}) l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    ceny->addRow(QStringLiteral("Cena projektu przed optymalizacją :"), lblCenaPrzedOpt);
    ceny->addRow(QStringLiteral("Cena projektu po optymalizacji : "), lblCenaPoOpt);
    ceny->addRow(QStringLiteral("Oszczędność:"), lblOszczednosc);
    gp->addLayout(ceny);
    FGridOptymalizacja = new QTableWidget(7, 8, g);
    FGridOptymalizacja->setObjectName(QStringLiteral("TabelaOptymalizacji"));
    FGridOptymalizacja->setHorizontalHeaderLabels({QStringLiteral("Cena"), QStringLiteral("Cena opt"), QStringLiteral("Różnica"),
                                                   QStringLiteral("Cena z rabatem"), QStringLiteral("Cena z rabatem opt"),
                                                   QStringLiteral("Różnica z rabatem"), QStringLiteral("Sztangi"),
                                                   QStringLiteral("Dolna granica")});
    FGridOptymalizacja->setVerticalHeaderLabels({QStringLiteral("Rivol 1000 NG - Drabinki"), QStringLiteral("Rivol 1000 NG - Rury"),
                                                 QStringLiteral("Rivol / Jorva 600 - Rury"), QStringLiteral("Rivol / Jorva 425 - Rury"),
                                                 QStringLiteral("Jorva 400 - Rury"), QStringLiteral("Jorva 315 - Rury"),
                                                 QStringLiteral("Wszystkie elementy opt.")});
    FGridOptymalizacja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridOptymalizacja->verticalHeader()->setFixedWidth(165);
    FGridOptymalizacja->horizontalHeader()->setDefaultSectionSize(125);
    // The selected cell keeps its colour readable: highlight behind black text.
    FGridOptymalizacja->setStyleSheet(QStringLiteral("QTableWidget::item:selected { color: black; }"));
    gp->addWidget(FGridOptymalizacja);
    pion->addWidget(g, 1);

    auto* konf = new QHBoxLayout();
    auto* podst = new QGroupBox(QStringLiteral("Konfiguracja podstawowa"), w);
    auto* pf = new QFormLayout(podst);
    cbTrybOpt = new QComboBox(podst);
    cbTrybOpt->setObjectName(QStringLiteral("TrybOptymalizacji"));
    cbTrybOpt->addItems({QStringLiteral("Maksymalny Zysk"), QStringLiteral("Manualny"), QStringLiteral("Wymuszony"), QStringLiteral("Wyłączony")});
    cbObliczanieOpt = new QComboBox(podst);
    cbObliczanieOpt->setObjectName(QStringLiteral("TrybObliczania"));
    cbObliczanieOpt->addItems({QStringLiteral("Automatyczny"), QStringLiteral("Ręczny")});
    pf->addRow(QStringLiteral("Tryb optymalizacji"), cbTrybOpt);
    pf->addRow(QStringLiteral("Tryb obliczania"), cbObliczanieOpt);
    auto* manualna = new QGroupBox(QStringLiteral("Konfiguracja manualnego wyboru"), podst);
    auto* mp = new QVBoxLayout(manualna);
    listaManualna = new QListWidget(manualna);
    listaManualna->setObjectName(QStringLiteral("ManualnaOptymalizacja"));
    for (const char* t : {"Przeliczaj drabinki R1000NG", "Przeliczaj rury R1000 NG", "Przeliczaj rury R600", "Przeliczaj rury R425/425",
                          "Przeliczaj rury R400", "Przeliczaj rury R315"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), listaManualna);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    listaManualna->setMaximumHeight(listaManualna->sizeHintForRow(0) * 6 + 2 * listaManualna->frameWidth() + 4);
    mp->addWidget(listaManualna);
    pf->addRow(manualna);
    konf->addWidget(podst);
    auto* zaaw = new QGroupBox(QStringLiteral("Konfiguracja zaawansowana"), w);
    auto* zf = new QFormLayout(zaaw);
    cbAlgorytm = new QComboBox(zaaw);
    cbAlgorytm->setObjectName(QStringLiteral("Algorytm"));
    for (TWybranyAlgorytmObliczeniowy a : {aoMalejacy, aoRosnacy, aoDoGranicy}) cbAlgorytm->addItem(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(a), static_cast<int>(a));
    edPrecyzja = new QLineEdit(zaaw);
    edPrecyzja->setObjectName(QStringLiteral("Precyzja"));
    edPrecyzja->setAlignment(Qt::AlignRight);
    zf->addRow(QStringLiteral("Algorytm"), cbAlgorytm);
    zf->addRow(QStringLiteral("Precyzja algorytmu"), edPrecyzja);
    konf->addWidget(zaaw, 0, Qt::AlignTop);
    konf->addStretch(1);
    pion->addLayout(konf);

    connect(cbTrybOpt, &QComboBox::activated, this, [this](int i) {
        Polecenie("UstawTryb", [&] { FDokument->UstawTrybOptymalizacji(static_cast<TTrybOptymalizacji>(i)); }, TekstOptymalizacji);
    });
    connect(cbObliczanieOpt, &QComboBox::activated, this, [this](int i) {
        Polecenie("UstawWyzwalanie", [&] { FDokument->UstawWyzwalanieOptymalizacji(static_cast<TWyzwalanieOptymalizacji>(i)); }, TekstOptymalizacji);
    });
    connect(cbAlgorytm, &QComboBox::activated, this, [this](int i) {
        Polecenie("UstawAlgorytm", [&] { FDokument->UstawAlgorytm(static_cast<TWybranyAlgorytmObliczeniowy>(cbAlgorytm->itemData(i).toInt())); }, TekstOptymalizacji);
    });
    connect(edPrecyzja, &QLineEdit::editingFinished, this, [this] {
        const auto v = CzytajMetry(edPrecyzja->text());
        // Other text is ignored and stays until the next refresh rewrites it.
        if (!v || !(*v > 0 && *v <= 1)) return;
        Polecenie("UstawPrecyzje", [&] { FDokument->UstawDokladnoscAlgorytmu(*v); }, TekstOptymalizacji);
    });
    connect(edPrecyzja, &QLineEdit::returnPressed, edPrecyzja, [this] {
        if (QWidget* n = edPrecyzja->nextInFocusChain()) n->setFocus(Qt::TabFocusReason);
    });
    connect(listaManualna, &QListWidget::itemChanged, this, [this] {
        if (FWypelnianie) return;
        TTypyStudni t;
        for (int i = 0; i < 5; ++i)
            if (listaManualna->item(i + 1)->checkState() == Qt::Checked) t.Dodaj(RuryOptymalizacji[i]);
        const bool drabinki = listaManualna->item(0)->checkState() == Qt::Checked;
        Polecenie("UstawManualna", [&] { FDokument->UstawManualnaOptymalizacja(t, drabinki); }, TekstOptymalizacji);
    });
    return w;
}

QWidget* TProjektForm::ZbudujZakladkeRabatow() {
    auto* w = new QWidget(this);
    auto* poziom = new QHBoxLayout(w);
    auto* rabaty = new QGroupBox(QStringLiteral("Rabaty"), w);
    auto* rp = new QHBoxLayout(rabaty);
    WskaznikRabatu = new TWskaznikRabatu(rabaty);
    rp->addWidget(WskaznikRabatu);
    auto* rk = new QVBoxLayout();
    chkRabatyAktywne = new QCheckBox(QStringLiteral("Rabaty aktywne"), rabaty);
    rk->addWidget(chkRabatyAktywne);
    gridRabaty = new QTableWidget(0, 2, rabaty);
    gridRabaty->setObjectName(QStringLiteral("Rabaty"));
    gridRabaty->setHorizontalHeaderLabels({QStringLiteral("Typ"), QStringLiteral("Upust")});
    gridRabaty->verticalHeader()->hide();
    gridRabaty->horizontalHeader()->setStretchLastSection(true);
    gridRabaty->setColumnWidth(0, 220);
    rk->addWidget(gridRabaty, 1);
    auto* wz = new QGroupBox(QStringLiteral("Wzorce rabatów"), rabaty);
    auto* wzp = new QHBoxLayout(wz);
    cbWzorce = new QComboBox(wz);
    cbWzorce->setAccessibleName(QStringLiteral("Wzorce rabatów"));
    auto* zastosuj = new QPushButton(QStringLiteral("Zastosuj"), wz);
    auto* edytujWzorce = new QToolButton(wz);
    edytujWzorce->setText(QStringLiteral("…"));
    edytujWzorce->setToolTip(QStringLiteral("Edytuj wzorce rabatów"));
    edytujWzorce->setAccessibleName(QStringLiteral("Edytuj wzorce rabatów"));
    edytujWzorce->setEnabled(static_cast<bool>(FSrodowisko.EdytujWzorceRabatow));
    connect(edytujWzorce, &QToolButton::clicked, this, [this] {
        const int wybrany = cbWzorce->currentIndex();
        FSrodowisko.EdytujWzorceRabatow();
        Aktualizuj();
        cbWzorce->setCurrentIndex(std::min(wybrany, cbWzorce->count() - 1));
    });
    wzp->addWidget(cbWzorce, 1);
    wzp->addWidget(zastosuj);
    wzp->addWidget(edytujWzorce);
    rk->addWidget(wz);
    rp->addLayout(rk, 1);
    poziom->addWidget(rabaty, 2);

    auto* opcje = new QVBoxLayout();
    auto* druk = new QGroupBox(QStringLiteral("Drukowanie raportow"), w);
    auto* dp = new QVBoxLayout(druk);
    dp->addWidget(new QLabel(QStringLiteral("Wybierz elementy, które będą drukowane"), druk));
    listaOpcjeDruku = new QListWidget(druk);
    for (const char* t : {"Drukuj naglowek SARVO", "Drukuj opis projektu", "Drukuj dane inwestora",
                          "Drukuj dane osoby sporządzającej zestawienie", "Drukuj uwagi"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), listaOpcjeDruku);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    dp->addWidget(listaOpcjeDruku);
    opcje->addWidget(druk);
    auto* obl = new QGroupBox(QStringLiteral("Obliczenia"), w);
    auto* op = new QVBoxLayout(obl);
    op->addWidget(new QLabel(QStringLiteral("Wybierz typy przeliczanych cen"), obl));
    listaLiczoneCeny = new QListWidget(obl);
    for (const char* t : {"Licz kinety", "Licz zwieńczenia", "Licz trzony", "Licz dodatki"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), listaLiczoneCeny);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    op->addWidget(listaLiczoneCeny);
    opcje->addWidget(obl);
    poziom->addLayout(opcje, 1);

    connect(chkRabatyAktywne, &QCheckBox::toggled, this, [this](bool b) {
        if (FWypelnianie) return;
        Polecenie("RabatyAktywne", [&] { FDokument->UstawUpustyDzialaja(b); });
    });
    connect(gridRabaty, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (FWypelnianie || it->column() != 1) return;
        const QString kategoria = gridRabaty->item(it->row(), 0)->text();
        Polecenie("UstawUpust", [&] { FDokument->UstawUpust(kategoria, TUpust::DajUpustZTekstu(it->text())); });
        AktualizujDaneProjektu();
    });
    connect(zastosuj, &QPushButton::clicked, this, [this] {
        const TUstawieniaZmienne* z = FSrodowisko.Zmienne;
        const int i = cbWzorce->currentIndex();
        if (!z || !z->WzorceUpustow || i < 0 || i >= z->WzorceUpustow->Count()) return;
        Polecenie("AkceptujWzorzec", [&] { FDokument->ZastosujWzorzec(*z->WzorceUpustow->Items(i)); });
    });
    const auto zbior = [](QListWidget* L) {
        std::uint64_t bity = 0;
        for (int i = 0; i < L->count(); ++i)
            if (L->item(i)->checkState() == Qt::Checked) bity |= std::uint64_t{1} << i;
        return bity;
    };
    connect(listaOpcjeDruku, &QListWidget::itemChanged, this, [this, zbior] {
        if (FWypelnianie) return;
        Polecenie("OpcjeDruku", [&] { FDokument->UstawOpcjeDruku(TTypOpcjeDruku::ZBitow(zbior(listaOpcjeDruku))); });
    });
    connect(listaLiczoneCeny, &QListWidget::itemChanged, this, [this, zbior] {
        if (FWypelnianie) return;
        Polecenie("TypyLiczonychCen", [&] { FDokument->UstawTypyLiczonychCen(TTypyElementow::ZBitow(zbior(listaLiczoneCeny))); });
    });
    return w;
}

bool TProjektForm::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::FontChange)
        if (auto* h = qobject_cast<QHeaderView*>(Obiekt))
            if (auto* g = qobject_cast<QTableView*>(h->parentWidget())) TytulyWCalosci(g);
    if (E->type() == QEvent::KeyPress && (Obiekt == FGridStudnie || Obiekt == FGridStudnieMale)) {
        auto* k = static_cast<QKeyEvent*>(E);
        if (k->key() == Qt::Key_Insert) {
            NowaStudnia();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            KasujStudnie();
            return true;
        }
    }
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
    if (E->type() == QEvent::FocusOut) {
        if (auto* m = qobject_cast<QPlainTextEdit*>(Obiekt); m && m->property("pole").isValid()) {
            const auto pole = static_cast<TPoleOpisu>(m->property("pole").toInt());
            Polecenie("UstawOpis", [&] { FDokument->UstawOpis(pole, m->toPlainText()); });
        }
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

void TProjektForm::Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca) {
    Log().Add(objectName() + QStringLiteral(": ") + QLatin1String(Nazwa));
    try {
        std::optional<TPracaWToku> praca;
        if (!Praca.isEmpty()) praca.emplace(FStatusPrawy, Praca);
        Krok();
    } catch (const Exception& e) {
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": ") + e.Message());
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        AktualizujWstege();
    } catch (const std::exception& e) {
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": ") + QString::fromLocal8Bit(e.what()));
        FSrodowisko.Interakcja->Komunikat(QString::fromLocal8Bit(e.what()), QStringLiteral("Błąd"), TIkona::Blad);
        AktualizujWstege();
    }
}

int TProjektForm::BiezacaStudnia() const {
    if (FDokument->LiczbaStudni() == 0) return -1;
    const QModelIndex i = FGridStudnie->currentIndex();
    if (!i.isValid()) return 0;
    return FSortStudni->mapToSource(i).row();
}

void TProjektForm::UstawBiezacaStudnie(int Indeks) {
    const QModelIndex z = FModelStudni->index(Indeks, 2);
    const QModelIndex p = FSortStudni->mapFromSource(z);
    if (p.isValid()) FGridStudnie->setCurrentIndex(p);
}

QList<int> TProjektForm::ZaznaczoneStudnie() const {
    QTableView* g = FZakladki->currentIndex() == 2 ? FGridStudnieMale : FGridStudnie;
    QList<int> w;
    const auto* proxy = static_cast<const QSortFilterProxyModel*>(g->model());
    for (const QModelIndex& i : g->selectionModel()->selectedRows()) w << proxy->mapToSource(i).row();
    return w;
}

QList<int> TProjektForm::KolejnoscStudni() const {
    QList<int> w;
    for (int r = 0; r < FSortStudni->rowCount(); ++r) w << FSortStudni->mapToSource(FSortStudni->index(r, 0)).row();
    return w;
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
    PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
    FEdytor = new TStudniaForm(FDokument.get(), Indeks, nazwa, s);
    if (FSrodowisko.Formularze.Katalog) {
        TKatalogFormularza k = FSrodowisko.Formularze;
        if (!k.Interakcja) k.Interakcja = FSrodowisko.Interakcja;
        FEdytor->Formularz = [k, e = FEdytor.data()](TElement& Element, bool Nowy) {
            return TFormularzForm::Wykonaj(Element, Nowy ? reNowa : reEdycja, k, e);
        };
    }
    connect(FEdytor, &TStudniaForm::Zamknieta, this, [this](TStudniaForm*, int I) {
        PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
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
    if (studnie.isEmpty()) return;
    if ((!FSrodowisko.Zmienne || FSrodowisko.Zmienne->Komunikaty.PytKasStud) &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac zaznaczone studzienki"), QStringLiteral("Pytanie")))
        return;
    Polecenie("KasujStudnie", [&] { FDokument->KasujStudnie(studnie); });
}

void TProjektForm::KasujWszystkieStudnie() {
    if (FDokument->LiczbaStudni() == 0) return;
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
    const int z = FZakladki->currentIndex();
    if ((z != 0 && z != 2) || BiezacaStudnia() < 0) {
        QApplication::clipboard()->setText(QString());
        return;
    }
    Polecenie("KopiujDoSchowka", [&] {
        FDokument->KopiujDoSchowka(BiezacaStudnia());
        const QModelIndex i = FGridStudnie->currentIndex();
        QApplication::clipboard()->setText(i.isValid() ? i.data(Qt::EditRole).toString() : QString());
    });
    AktualizujWstege();
}

void TProjektForm::WklejStudnie(bool Ponizej) {
    if (Ponizej && !FSortStudni->NazwaIndeksu().isEmpty()) return;
    Polecenie("WklejZeSchowka", [&] {
        const int poz = FDokument->WklejZeSchowka(BiezacaStudnia(), Ponizej);
        if (poz >= 0) UstawBiezacaStudnie(poz);
    });
}

void TProjektForm::AktualizujPoleMetrow(QLineEdit* Pole, double Wartosc) { Pole->setText(Metry(Wartosc)); }

void TProjektForm::PolePredefOpuszczone(QLineEdit* Pole) {
    const auto m = CzytajMetry(Pole->text());
    if (!m) {
        // Unreadable: the value and the field agree on 0 (the height falls back to 0 m as well).
        if (Pole == edRzTerenu) PredefStudnia.RzTerenuM = 0;
        if (Pole == edRzDna) PredefStudnia.RzDnaM = 0;
        if (Pole == edWysokosc) PredefStudnia.RzTerenuM = PredefStudnia.RzDnaM;
        AktualizujWstege();
        return;
    }
    if (Pole == edRzTerenu) PredefStudnia.RzTerenuM = *m;
    if (Pole == edRzDna) {
        // The ground follows the bottom: the height stays what it was.
        const double h = PredefStudnia.RzTerenuM - PredefStudnia.RzDnaM;
        PredefStudnia.RzDnaM = *m;
        PredefStudnia.RzTerenuM = *m + h;
    }
    if (Pole == edWysokosc) PredefStudnia.RzTerenuM = PredefStudnia.RzDnaM + *m;
    const double h = PredefStudnia.RzTerenuM - PredefStudnia.RzDnaM;
    if (h < 0 || h > 10)
        FSrodowisko.Interakcja->Komunikat(h < 0 ? QStringLiteral("Studzienka nie może mieć ujemnej wysokości")
                                                : QStringLiteral("Studzienka nie może być wyższa niż 10 metrów"),
                                          QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
    AktualizujWstege();
}

void TProjektForm::DodajStudniePredefiniowana() {
    PredefStudnia.Nazwa = edNazwaPredef->text().isEmpty() ? FDokument->NastepnaNazwaStudni() : edNazwaPredef->text();
    Polecenie("DodajStudPredefinowana", [&] {
        const int i = FDokument->DodajStudniePredef(PredefStudnia);
        UstawBiezacaStudnie(i);
        PredefStudnia.Nazwa = FDokument->NastepnaNazwaStudni();
    });
    AktualizujWstege();
}

void TProjektForm::Cofnij() {
    Polecenie("Cofnij", [&] { FDokument->Cofnij(); });
}

bool TProjektForm::Zapisz(const QString& Sciezka) {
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
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    QString plik = FSrodowisko.WybierzPlikZapisu
                       ? FSrodowisko.WybierzPlikZapisu(folder, FDokument->Projekt()->Nazwa())
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz projekt jako"), folder + FDokument->Projekt()->Nazwa(),
                                                      QStringLiteral("Projekty (*.prjx);;Wszystkie (*.*)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty()) return false;
    if (QFileInfo(plik).suffix().isEmpty()) plik += QStringLiteral(".prjx");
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
    Polecenie("PrzeliczOptymalizacje", [&] { FDokument->PrzeliczOptymalizacje(); }, TekstOptymalizacji);
}

void TProjektForm::PokazRaport(int Typ, bool Optymalizowany) {
    Polecenie("RobRaport", [&] {
        const auto typ = static_cast<TTypZestawienia>(Typ);
        QList<int> kolejnosc;
        if (typ == tzStudzienki) kolejnosc = KolejnoscStudni();
        if (typ == tzZestawienieElementow) {
            FDokument->Projekt()->PrzeliczZestawienia();
            for (int r = 0; r < FSortZestawienia->rowCount(); ++r) kolejnosc << FSortZestawienia->mapToSource(FSortZestawienia->index(r, 0)).row();
        }
        const QDate cennik = FSrodowisko.DataCennika ? FSrodowisko.DataCennika() : QDate();
        const TDaneRaportu dane = DajDaneRaportu(*FDokument->Projekt(), typ, Optymalizowany, cennik, kolejnosc);
        if (TPracaWToku::Biezaca) TPracaWToku::Biezaca->Zakoncz();
        if (FSrodowisko.PokazRaport) FSrodowisko.PokazRaport(dane, this);
    }, QStringLiteral("Przygotowanie raportu…"));
}

void TProjektForm::ImportujListeStudni() {
    Log().Add(QStringLiteral("ImportujListeStudni"));
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    const QString plik = FSrodowisko.WybierzListeStudni
                             ? FSrodowisko.WybierzListeStudni(folder)
                             : QFileDialog::getOpenFileName(this, QStringLiteral("Importuj listę studni"), folder,
                                                            QStringLiteral("Listy studni (*.csv *.txt);;Wszystkie (*.*)"));
    if (plik.isEmpty()) return;
    Polecenie("ImportujListeStudni", [&] {
        TListaStudni lista = TImportListyStudni::CzytajPlik(plik);
        std::vector<TOwned<TStudnia>> studnie = TImportListyStudni::Generuj(lista);
        QStringList dodane, odrzucone;
        for (int i = 0; i < lista.Wiersze.size(); ++i) {
            const TStudnia& s = *studnie[static_cast<size_t>(i)];
            dodane << QStringLiteral("%1\t%2\t%3\t%4 m\t%5 szt.")
                          .arg(s.Nazwa(), s.TypStudniStr(), s.KlasaZwienczeniaStr(), QLocale().toString(s.HStudni() / 1000.0, 'f', 2))
                          .arg(s.LiczbaSztuk());
        }
        for (const TOdrzuconyWiersz& o : lista.Odrzucone) odrzucone << QStringLiteral("Wiersz %1: %2").arg(o.Linia).arg(o.Powod);
        if (dodane.isEmpty()) {
            FSrodowisko.Interakcja->Komunikat(QStringLiteral("Żaden wiersz listy nie daje studzienki:\n") + odrzucone.join(QLatin1Char('\n')),
                                              QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
            return;
        }
        const bool tak = FSrodowisko.PotwierdzImport
                             ? FSrodowisko.PotwierdzImport(dodane, odrzucone, this)
                             : FSrodowisko.Interakcja->PytanieTakNie(
                                   QStringLiteral("Dodać do projektu %1?").arg(LiczbaIRzeczownik(dodane.size(), QStringLiteral("studzienkę"), QStringLiteral("studzienki"), QStringLiteral("studzienek"))) +
                                       (odrzucone.isEmpty() ? QString() : QStringLiteral("\n\nPominięte wiersze:\n") + odrzucone.join(QLatin1Char('\n'))),
                                   QStringLiteral("Pytanie"));
        if (!tak) return;
        QList<const TStudnia*> kopie;
        for (const auto& s : studnie) kopie << s.get();
        UstawBiezacaStudnie(FDokument->DodajStudnie(kopie));
    });
}

bool TProjektForm::MoznaZamknac() {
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
    FKopiaNieaktualna = true;
    // Saved: the file holds everything a copy would.
    if (!FDokument->CzyZmieniono() && !FSciezkaKopii.isEmpty()) {
        TKopieRatunkowe::Usun(FSciezkaKopii);
        FSciezkaKopii.clear();
    }
    const bool wszystko = Zmiany.testFlag(TZmianaDokumentu::Projekt);
    if (wszystko || Zmiany.testFlag(TZmianaDokumentu::Studnie)) {
        AktualizujStudnie();
    } else if (Zmiany.testFlag(TZmianaDokumentu::Studnia)) {
        FModelStudni->OdswiezWiersz(Studnia);
        FModelStudniMalych->OdswiezWiersz(Studnia);
    }
    if (wszystko || Zmiany & (TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja | TZmianaDokumentu::Upusty)) {
        AktualizujZestawienia();
        AktualizujOptymalizacje();
    }
    if (wszystko || Zmiany.testFlag(TZmianaDokumentu::Opisy)) AktualizujOpisy();
    AktualizujSumy();
    AktualizujSpecyfikacje();
    AktualizujDaneProjektu();
    AktualizujWstege();
}

void TProjektForm::Aktualizuj() {
    // Undo switched on in the options takes effect at once: the history starts from now.
    FDokument->WlaczHistorie();
    NaZmiane(TZmianaDokumentu::Projekt, -1);
}

void TProjektForm::AktualizujStudnie() {
    const int biezaca = BiezacaStudnia();
    const auto* sortS = static_cast<const QSortFilterProxyModel*>(FGridStudnieMale->model());
    const QModelIndex mala = FGridStudnieMale->currentIndex();
    // A row past the end is a well just deleted: the grid stays on the last one.
    int biezacaMala = mala.isValid() ? sortS->mapToSource(mala).row() : -1;
    if (mala.isValid() && biezacaMala < 0) biezacaMala = FDokument->LiczbaStudni() - 1;
    FWypelnianie = true;
    FModelStudni->Przeladuj();
    FModelStudniMalych->Przeladuj();
    if (biezacaMala >= 0 && FDokument->LiczbaStudni() > 0) {
        FStudniaSpecyfikacji = std::min(biezacaMala, FDokument->LiczbaStudni() - 1);
        FGridStudnieMale->setCurrentIndex(sortS->mapFromSource(FModelStudniMalych->index(FStudniaSpecyfikacji, 2)));
    }
    FWypelnianie = false;
    if (biezaca >= 0) UstawBiezacaStudnie(std::min(biezaca, FDokument->LiczbaStudni() - 1));
}

void TProjektForm::AktualizujZestawienia() {
    FDokument->Projekt()->PrzeliczZestawienia();
    FDokument->Projekt()->PrzeliczZestawienieFormularzy();
    FModelZestawienia->Przeladuj();
    AktualizujFormularze();
    if (FWidokOptymalizowany) FModelStudni->Przeladuj();
}

void TProjektForm::AktualizujSpecyfikacje() {
    const bool studnie = FDokument->LiczbaStudni() > 0;
    const bool brak = FWidokOptymalizowany && FDokument->BrakWynikuOptymalizacji();
    // Before a well is chosen on this tab it shows the one current on the wells tab.
    if (!FDokument->Studnia(FStudniaSpecyfikacji)) FStudniaSpecyfikacji = BiezacaStudnia();
    TStudnia* s = FDokument->Studnia(FStudniaSpecyfikacji);
    const int sztuk = s ? std::max(1, s->LiczbaSztuk()) : 1;
    FWypelnianie = true;
    if (spNumerStudni->value() > sztuk) spNumerStudni->setValue(1);
    spNumerStudni->setMaximum(sztuk);
    FWypelnianie = false;
    pnlNumerStudni->setVisible(FWidokOptymalizowany && sztuk > 1);
    lblUwagaOptSpec->setVisible(studnie && FWidokOptymalizowany && !brak);
    lblRecznieSpec->setVisible(studnie && brak);
    FGridStudnieMale->setVisible(!(studnie && brak));
    FGridElementy->setVisible(!(studnie && brak));
    AktualizujDol(2, studnie && !brak);
    if (brak) {
        // Nothing computed to show: the rows stay as they were, hidden.
        lblWybranaStudnia->clear();
        lblCenaStudni->setText(QStringLiteral("0 zł"));
        lblCenaRabatSpec->setText(QStringLiteral("0 zł"));
        return;
    }

    // The rows: positions in the well's own lists, in the order the relations give the well.
    const auto* sortE = static_cast<const QSortFilterProxyModel*>(FGridElementy->model());
    const QModelIndex biezacy = FGridElementy->currentIndex();
    const int wiersz = biezacy.isValid() ? sortE->mapToSource(biezacy).row() : -1;
    FWykaz.clear();
    FWykazOptymalizowany = FWidokOptymalizowany;
    if (s) {
        const auto dodaj = [this](const TElemList* Widok, const TElemList* Lista, int Przesuniecie) {
            for (int i = 0; i < Widok->Count(); ++i) {
                const int k = Lista->IndexOf(Widok->Items(i));
                if (k >= 0) FWykaz.push_back(Przesuniecie + k);
            }
        };
        if (FWidokOptymalizowany) {
            const int kopia = spNumerStudni->value() - 1;
            const auto elementy = s->DajListeElementowStudniOptymalizowanych();
            const auto dodatki = s->DajListeDodatkowStudniOptymalizowanych();
            if (kopia < elementy->Count()) dodaj(static_cast<const TElemList*>(elementy->Items(kopia)), s->OElementy(), 0);
            if (kopia < dodatki->Count()) dodaj(static_cast<const TElemList*>(dodatki->Items(kopia)), s->ODodatki(), s->OElementy()->Count());
        } else {
            // A view of the well's own elements: nothing is copied and the well is not marked changed.
            for (const auto& [lista, przesuniecie] : {std::pair{s->Elementy(), 0}, std::pair{s->Dodatki(), s->Elementy()->Count()}}) {
                TElemList widok(s, false);
                widok.UstawOwnObjects(false);
                for (int i = 0; i < lista->Count(); ++i) widok.AddInteligetnie(lista->Items(i));
                dodaj(&widok, lista, przesuniecie);
            }
        }
    }
    FModelElementow->Przeladuj();
    if (wiersz >= 0 && wiersz < static_cast<int>(FWykaz.size())) FGridElementy->setCurrentIndex(sortE->mapFromSource(FModelElementow->index(wiersz, 2)));

    const TProjekt& p = *FDokument->Projekt();
    lblWybranaStudnia->setText(s ? s->Nazwa() : QString());
    lblCenaStudni->setText(s ? (FWidokOptymalizowany ? s->DajOCeneStr() : s->DajCeneStr()) + QStringLiteral(" zł") : QString());
    lblCenaRabatSpec->setText((FWidokOptymalizowany ? p.OCenaStr() : p.CenaStr()) + QStringLiteral(" zł"));
}

void TProjektForm::AktualizujDol(int Zakladka, bool Czynne) {
    for (QToolButton* b : FDolZakladek[static_cast<size_t>(Zakladka)].Wszystkie) b->setEnabled(Czynne);
}

void TProjektForm::AktualizujFormularze() {
    bool jest = false;
    for (TPanelFormularzy& p : FPaneleFormularzy) {
        p.Model->Przeladuj();
        const bool pusty = p.Model->rowCount() == 0;
        jest = jest || !pusty;
        p.Naglowek->setChecked(!pusty);
        Q_EMIT p.Naglowek->toggled(!pusty);
        p.Przycisk->setEnabled(!pusty);
        if (!pusty) p.Grid->setCurrentIndex(p.Grid->model()->index(0, 0));
    }
    for (TPanelFormularzy& p : FPaneleFormularzy) p.Panel->setVisible(jest);
    lblBrakFormularzy->setVisible(!jest);
}

void TProjektForm::DodajMenuEksportu(QMenu* Menu, const QString& Tytul, TTypZestawienia Typ) {
    QMenu* eksport = Menu->addMenu(Tytul);
    eksport->addAction(QStringLiteral("xls (MS Excel)"), this, [this, Typ] { Eksport(Typ, teXLS); });
    eksport->addAction(QStringLiteral("csv"), this, [this, Typ] { Eksport(Typ, teCSV); });
}

void TProjektForm::Eksport(TTypZestawienia Typ, TTypUnitEksport Format) {
    Log().Add(objectName() + QStringLiteral(": Eksport"));
    const QString excel = QStringLiteral("Excel (*.xls)"), csv = QStringLiteral("CSV (*.csv)");
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    // The format asked for comes preselected; the filter chosen in the dialog decides what is written.
    QString filtr = Format == teCSV ? csv : excel;
    const QString nazwa = Format == teCSV ? QStringLiteral("*.csv") : QStringLiteral("*.xls");
    QString plik = FSrodowisko.WybierzPlikEksportu
                       ? FSrodowisko.WybierzPlikEksportu(folder, nazwa, filtr)
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Eksport"), folder + nazwa, excel + QStringLiteral(";;") + csv, &filtr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty()) return;
    const TTypUnitEksport format = filtr == csv ? teCSV : teXLS;
    if (QFileInfo(plik).suffix().isEmpty()) plik += format == teCSV ? QStringLiteral(".csv") : QStringLiteral(".xls");
    if (QFileInfo::exists(plik) &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"), QStringLiteral("Pytanie")))
        return;
    Polecenie("ZapiszEksport", [&] {
        FDokument->Projekt()->PrzeliczZestawienia();
        TEksport::SaveToFile(plik, TEksport(FDokument->Projekt(), FWidokOptymalizowany).Daj(Typ, format));
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Dane wyeksportowane"), QStringLiteral("Zapisano"), TIkona::Informacja);
        if (FSrodowisko.Stale) FSrodowisko.Stale->FolderDokumentow = QFileInfo(plik).absolutePath() + QLatin1Char('/');
    });
}

bool TProjektForm::PanelRozwiniety(int Panel) const { return FPaneleFormularzy[static_cast<size_t>(Panel)].Naglowek->isChecked(); }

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

void TProjektForm::AktualizujSumy() {
    const TProjekt& p = *FDokument->Projekt();
    const bool brak = FWidokOptymalizowany && FDokument->BrakWynikuOptymalizacji();
    const bool czynne = !brak && FDokument->LiczbaStudni() > 0;
    lblRecznie->setVisible(brak);
    lblUwagaOpt->setVisible(FWidokOptymalizowany && !brak);
    FGridStudnie->setEnabled(!brak);
    lblRecznieZest->setVisible(brak);
    FGridZestawienie->setVisible(!brak);
    AktualizujDol(0, czynne);
    AktualizujDol(1, czynne);
    // Without a current result the optimised totals are not known: "0 zł" rather than stale figures.
    const auto zl = [brak](const QString& Cena) { return brak ? QStringLiteral("0 zł") : Cena + QStringLiteral(" zł"); };
    const QString zRabatem = zl(FWidokOptymalizowany ? p.OCenaStr() : p.CenaStr());
    const QString katalogowa = zl(FWidokOptymalizowany ? p.OCenaBezUpustuStr() : p.CenaBezUpustuStr());
    for (QLabel* l : {lblCenaRabat, lblCenaRabatZest}) l->setText(zRabatem);
    for (QLabel* l : {lblCenaKat, lblCenaKatZest}) l->setText(katalogowa);
    lblWartoscNetto->setText(zl(QLocale().toString(FWidokOptymalizowany ? p.OCena() : p.Cena(), 'f', 2)));
}

void TProjektForm::AktualizujOpisy() {
    const TProjekt& p = *FDokument->Projekt();
    FWypelnianie = true;
    edNazwaProjektu->setText(p.Nazwa());
    edMiejscowosc->setText(p.Miejscowosc());
    edData->setText(QLocale().toString(p.DataProj().date(), QLocale::ShortFormat));
    const QList<QPair<QPlainTextEdit*, QString>> memo{
        {memoOpis, p.OpisProjektu()}, {memoInwestor, p.DaneInwestora()}, {memoProjektant, p.DaneProjektanta()}, {memoUwagi, p.Uwagi()}};
    for (const auto& [m, t] : memo)
        if (m->toPlainText() != t) m->setPlainText(t);
    for (int i = 0; i < listaOpcjeDruku->count(); ++i)
        listaOpcjeDruku->item(i)->setCheckState(p.OpcjeDruku().Zawiera(static_cast<TTypOpcjaDruku>(i)) ? Qt::Checked : Qt::Unchecked);
    FWypelnianie = false;
}

void TProjektForm::AktualizujOptymalizacje() {
    const TProjekt& p = *FDokument->Projekt();
    const bool brak = FDokument->BrakWynikuOptymalizacji();
    const TTablicaWartosciOptymalizacji t = p.DajTabliceWartosciOptymalizacji();
    // Columns: standard, optimised, difference, then the same with discounts; rows the groups.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c) {
            const QString tekst = brak ? QStringLiteral("-") : QLocale().toString(t[static_cast<size_t>(c)][static_cast<size_t>(r)], 'f', 2) + QStringLiteral(" zł");
            auto* it = new QTableWidgetItem(tekst);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Differences: a saving green, none black, an extra cost red.
            if ((c == 2 || c == 5) && !brak)
                it->setForeground(tekst.startsWith(QLatin1Char('-'))                         ? QColor(Qt::red)
                                  : tekst.startsWith(QLocale().toString(0.0, 'f', 2)) ? QColor(Qt::black)
                                                                                            : QColor(0, 128, 0));
            if (r == 6) {
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
            FGridOptymalizacja->setItem(r, c, it);
        }
    // Stock lengths bought against the least any cutting could buy, on the rows of the groups
    // that had pieces to cut; the total row adds nothing up across pipes and ladders.
    for (int r = 0; r < 7; ++r)
        for (int c = 6; c < 8; ++c) FGridOptymalizacja->setItem(r, c, nullptr);
    for (const TPaskiGrupy& g : TOptymalizacja::DajPaskiIGranice(p)) {
        const int r = WierszGrupyOptymalizacji(g.Grupa, g.Drabinki);
        if (r < 0) continue;
        const int wartosci[] = {g.Paski, g.DolnaGranica};
        for (int c = 0; c < 2; ++c) {
            auto* it = new QTableWidgetItem(brak ? QStringLiteral("-") : QString::number(wartosci[c]));
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGridOptymalizacja->setItem(r, 6 + c, it);
        }
    }
    lblCenaPrzedOpt->setText(p.CenaStr() + QStringLiteral(" zł"));
    lblCenaPoOpt->setText(p.OCenaStr() + QStringLiteral(" zł"));
    lblOszczednosc->setText((p.Cena() > 0 ? QLocale().toString(100 * p.ORoznica() / p.Cena(), 'f', 1) : QLocale().toString(0.0, 'f', 1)) +
                            QStringLiteral(" %"));

    const TKonfiguracjaOptymalizacji* k = p.KonfiguracjaOptymalizacji();
    FWypelnianie = true;
    cbTrybOpt->setCurrentIndex(static_cast<int>(k->Tryb()));
    cbObliczanieOpt->setCurrentIndex(static_cast<int>(k->Wyzwalanie()));
    listaManualna->item(0)->setCheckState(k->ManualnaDrabinki() ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < 5; ++i)
        listaManualna->item(i + 1)->setCheckState(k->ManualnaRury().Zawiera(RuryOptymalizacji[i]) ? Qt::Checked : Qt::Unchecked);
    listaManualna->parentWidget()->setEnabled(k->Tryb() == opManualna);
    cbAlgorytm->setCurrentIndex(cbAlgorytm->findText(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(k->WybranyAlgorytm())));
    if (!edPrecyzja->hasFocus()) edPrecyzja->setText(QLocale().toString(k->DokladnoscWsp(), 'f', 2));
    FWypelnianie = false;
}

void TProjektForm::AktualizujDaneProjektu() {
    const TProjekt& p = *FDokument->Projekt();
    QString tytul = (p.CzyZmieniono() ? QStringLiteral("*") : QString()) + p.Nazwa();
    if (!p.FileName().isEmpty()) tytul += QStringLiteral(" (") + p.FileName() + QLatin1Char(')');
    setWindowTitle(tytul);
    QString wstega = QStringLiteral("Projekt : ") + p.Nazwa();
    if (const TStudnia* s = FDokument->Studnia(BiezacaStudnia())) wstega += QStringLiteral(" / studzienka : ") + s->Nazwa();
    FWstega->setToolTip(wstega);

    FWypelnianie = true;
    chkRabatyAktywne->setChecked(p.UpustyDzialaja());
    gridRabaty->setEnabled(p.UpustyDzialaja());
    cbWzorce->parentWidget()->setEnabled(p.UpustyDzialaja());
    const TUpustyList* u = p.Upusty();
    gridRabaty->setRowCount(u->Count());
    for (int i = 0; i < u->Count(); ++i) {
        auto* nazwa = new QTableWidgetItem(u->Items(i)->Nazwa());
        nazwa->setFlags(nazwa->flags() & ~Qt::ItemIsEditable);
        gridRabaty->setItem(i, 0, nazwa);
        gridRabaty->setItem(i, 1, new QTableWidgetItem(QLocale().toString(u->Items(i)->Upust(), 'f', 1) + QStringLiteral("%")));
    }
    const int wzorzec = cbWzorce->currentIndex();
    cbWzorce->clear();
    if (FSrodowisko.Zmienne && FSrodowisko.Zmienne->WzorceUpustow)
        for (int i = 0; i < FSrodowisko.Zmienne->WzorceUpustow->Count(); ++i) cbWzorce->addItem(FSrodowisko.Zmienne->WzorceUpustow->Items(i)->Nazwa());
    cbWzorce->setCurrentIndex(std::min(wzorzec, cbWzorce->count() - 1));
    for (int i = 0; i < listaLiczoneCeny->count(); ++i)
        listaLiczoneCeny->item(i)->setCheckState(p.TypyLiczonychCen().Zawiera(static_cast<TTypElementu>(i)) ? Qt::Checked : Qt::Unchecked);
    FWypelnianie = false;
    WskaznikRabatu->Ustaw(p.UpustyDzialaja() && FDokument->LiczbaStudni() > 0 && p.CenaBezUpustu() > 0
                              ? std::optional<double>(p.Cena() / p.CenaBezUpustu())
                              : std::nullopt);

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
    for (QAction* a : {actEdytuj, actKasuj, actWyczysc, actDuplikuj, actKopiuj}) a->setEnabled(w);
    for (int i = 0; i < 6; ++i) actRaporty[i]->setEnabled(w);
    FDokument->Projekt()->PrzeliczZestawienieFormularzy();
    for (int i = 0; i < 3; ++i) {
        const TTypFormularza f = i == 0 ? tfRury : i == 1 ? tfKrocce : tfRozprezne;
        const TElemList* l = FDokument->Projekt()->TabelaZestawienFormularzy()[f];
        actRaporty[6 + i]->setEnabled(l && l->Count() > 0);
    }
    actZobaczFormularze->setEnabled(actRaporty[6]->isEnabled() || actRaporty[7]->isEnabled() || actRaporty[8]->isEnabled());
    const bool schowek = SchowekStudni().Schowek() != nullptr;
    actWklej->setEnabled(schowek);
    // After a sort the grid's order is not the project's: "below" would not mean what it shows.
    actWklejPonizej->setEnabled(schowek && FSortStudni->NazwaIndeksu().isEmpty());
    actAktualizujCeny->setEnabled(!FDokument->Projekt()->AktualneCeny);
    edNazwaPredef->setText(FDokument->NastepnaNazwaStudni());
    for (QLineEdit* e : {edRzTerenu, edRzDna, edWysokosc})
        if (!e->hasFocus()) {
            const double v = e == edRzTerenu ? PredefStudnia.RzTerenuM : e == edRzDna ? PredefStudnia.RzDnaM : PredefStudnia.RzTerenuM - PredefStudnia.RzDnaM;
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
}

TOknoProjektu* TFabrykaProjektow::NowyProjekt(TKomendyProgramu& Komendy) { return new TProjektForm(nullptr, FSrodowisko, Komendy); }

TOknoProjektu* TFabrykaProjektow::OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) {
    return new TProjektForm(TDokumentProjektu::Otworz(Sciezka, *FSrodowisko.Interakcja), FSrodowisko, Komendy);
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
