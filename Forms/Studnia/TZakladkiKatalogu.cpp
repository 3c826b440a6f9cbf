/*
 * Shows catalogue lists as text tables and picture grids, and turns the user's picks into add
 * requests and drags. TZakladkiKatalogu makes six TZakladkaKatalogu tabs that all hold a reference
 * to its TKatalogEdytora; Aktualizuj maps each tab to a list for the well type and refills it.
 * Within a tab, a grid click sets the table's current row, and the current-row change moves the
 * grid's frame back through KomorkaElementu. A drag from a row or a picture becomes MIME data
 * naming the tab and list position, which ElementZMime resolves against that tab's current list.
 */
#include "Studnia/TZakladkiKatalogu.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Helpers/TDelegatElementow.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TSiatkaKinet.h"
#include "Modele/TModelTabeli.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using TModelKatalogu = TModelListy<TElement>;

// llround takes the nearest whole millimetre, halves away from zero, so the column shows an
// integer.
QVariant Milimetry(double x) { return QVariant(static_cast<qlonglong>(std::llround(x))); }

// Built once. KolumnyAkcesoriow picks entries by index, so reordering these columns changes the
// accessory columns too.
const std::vector<TModelKatalogu::TKolumna>& KolumnyListy() {
    static const std::vector<TModelKatalogu::TKolumna> k = {
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [](const TElement& e) { return QVariant(e.Nazwa()); }},
        {{QStringLiteral("Hmin"), QStringLiteral("HMin"), TFormat::Calkowita}, [](const TElement& e) { return Milimetry(e.DajHMin()); }},
        {{QStringLiteral("Hmax"), QStringLiteral("HMax"), TFormat::Calkowita}, [](const TElement& e) { return Milimetry(e.DajHMax()); }},
        {{QStringLiteral("Cena jedn."), QStringLiteral("Cena"), TFormat::Liczba},
         [](const TElement& e) { return QVariant(e.CenaJednostkowaBezUpustu()); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, [](const TElement& e) { return QVariant(e.SAP()); }},
    };
    return k;
}

const std::vector<TModelKatalogu::TKolumna>& KolumnyAkcesoriow() {
    static const std::vector<TModelKatalogu::TKolumna> k = {KolumnyListy()[0], KolumnyListy()[3], KolumnyListy()[4]};
    return k;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TSiatkaObrazkow::TSiatkaObrazkow(const QString& FolderObrazkow, QWidget* Rodzic) : QWidget(Rodzic), FFolder(FolderObrazkow) {
    setObjectName(QStringLiteral("SiatkaObrazkow"));
    setAccessibleName(QStringLiteral("Obrazki elementów"));
    setMouseTracking(false);
}

void TSiatkaObrazkow::Ustaw(const TElemList* Lista, bool Kinety, const QStringList& Srednice, const QStringList& Katy) {
    FLista = Lista;
    FKinety = Kinety;
    FSrednice = Srednice;
    FKaty = Katy;
    // A new list drops the frame. The cells are refitted to the last known width.
    FRamka = {-1, -1};
    Dopasuj(FSzerokosc);
}

void TSiatkaObrazkow::Dopasuj(int Szerokosc) {
    FSzerokosc = Szerokosc;
    // A channel table has one body column per diameter, and its header column's width is taken off
    // the room. For a width of 420 and 4 diameters: (420 − 32) / 4 = 97. A 300-wide mosaic gives
    // 50, which is clamped to 64, so the grid becomes wider than its panel.
    const int kolumny = FKinety ? static_cast<int>(FSrednice.size()) : KolumnyMozaiki;
    const int miejsce = Szerokosc - (FKinety ? Naglowek : 0);
    FKomorka = kolumny > 0 ? std::clamp(miejsce / kolumny, MinKomorka, MaxKomorka) : MinKomorka;
    updateGeometry();
    // The scroll area does not resize its widget, so the grid sets its own size from sizeHint.
    resize(sizeHint());
    update();
}

int TSiatkaObrazkow::Kolumny() const {
    // A null or empty list gives zero columns and rows, so the grid has no size and no cells.
    if (!FLista || FLista->Count() == 0) return 0;
    return FKinety ? FSrednice.size() + 1 : KolumnyMozaiki;
}

int TSiatkaObrazkow::Wiersze() const {
    if (!FLista || FLista->Count() == 0) return 0;
    // Mosaic rows round up: 13 elements give (13 + 5) / 6 = 3 rows.
    return FKinety ? FKaty.size() + 1 : (FLista->Count() + KolumnyMozaiki - 1) / KolumnyMozaiki;
}

QRect TSiatkaObrazkow::ProstokatKomorki(int K, int W) const {
    const int c = FKomorka;
    if (!FKinety) return QRect(K * c, W * c, c, c);
    // Column and row 0 are Naglowek wide; body column K = 2 starts at x = 32 + c.
    const int x = K == 0 ? 0 : Naglowek + (K - 1) * c;
    const int y = W == 0 ? 0 : Naglowek + (W - 1) * c;
    return QRect(x, y, K == 0 ? Naglowek : c, W == 0 ? Naglowek : c);
}

// Scans every cell; a point outside all of them gives (-1, -1).
QPoint TSiatkaObrazkow::KomorkaW(const QPoint& P) const {
    for (int k = 0; k < Kolumny(); ++k)
        for (int w = 0; w < Wiersze(); ++w)
            if (ProstokatKomorki(k, w).contains(P)) return {k, w};
    return {-1, -1};
}

QSize TSiatkaObrazkow::sizeHint() const {
    // The bottom-right cell fixes the size of the whole grid.
    if (Kolumny() == 0) return {0, 0};
    const QRect r = ProstokatKomorki(Kolumny() - 1, Wiersze() - 1);
    return {r.right() + 1, r.bottom() + 1};
}

int TSiatkaObrazkow::ElementW(int K, int W) const {
    if (!FLista || K < 0 || W < 0 || K >= Kolumny() || W >= Wiersze()) return -1;
    if (!FKinety) {
        // Row-major: W = 1, K = 2 gives position 8.
        const int i = W * KolumnyMozaiki + K;
        return i < FLista->Count() ? i : -1;
    }
    if (K == 0 || W == 0) return -1;
    const QString& kat = FKaty[W - 1];
    const QString& sr = FSrednice[K - 1];
    if (FLista->DajKineteWgParam(kat, sr)) return FLista->DajIndKinetyWgParam(kat, sr);
    // A monolithic channel has no diameter of its own: it stands in the first column.
    if (K == 1 && kat == QLatin1String("MON") && FLista->DajKineteWgParam(kat, QString())) return FLista->DajIndKinetyWgParam(kat, QString());
    return -1;
}

// Inverse of ElementW, used to place the frame for a table row.
QPoint TSiatkaObrazkow::KomorkaElementu(int Pozycja) const {
    if (!FLista || Pozycja < 0 || Pozycja >= FLista->Count()) return {-1, -1};
    if (!FKinety) return {Pozycja % KolumnyMozaiki, Pozycja / KolumnyMozaiki};
    const TElement* e = FLista->Items(Pozycja);
    const int k = FSrednice.indexOf(e->NaglowekKolumny());
    const int w = FKaty.indexOf(e->NaglowekWiersza());
    // Matches ElementW's placement of a monolithic channel in body column 1.
    if (w >= 0 && k < 0 && e->NaglowekWiersza() == QLatin1String("MON") && e->NaglowekKolumny().isEmpty()) return {1, w + 1};
    // An element whose headings are not in the table maps to the corner header cell.
    if (k < 0 || w < 0) return {0, 0};
    return {k + 1, w + 1};
}

void TSiatkaObrazkow::UstawRamke(QPoint K) {
    FRamka = K;
    update();
}

// Cached by full path, failed loads included, so a missing file is not reread at every paint; a
// null pixmap gives null and the caller draws a cross instead.
const QPixmap* TSiatkaObrazkow::Obrazek(const TElement* E) const {
    const QString plik = QDir(FFolder).filePath(E->PicId());
    auto it = FObrazki.find(plik);
    // An element without a picture id loads nothing.
    if (it == FObrazki.end()) it = FObrazki.insert(plik, E->PicId().isEmpty() ? QPixmap() : QPixmap(plik));
    return it->isNull() ? nullptr : &*it;
}

void TSiatkaObrazkow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), palette().window());
    const int kol = Kolumny(), wie = Wiersze();
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    for (int w = 0; w < wie; ++w)
        for (int k = 0; k < kol; ++k) {
            const QRect r = ProstokatKomorki(k, w);
            // The corner cell shows only a diagonal.
            if (FKinety && k == 0 && w == 0) {
                p.setPen(Qt::black);
                p.drawLine(r.topLeft(), r.bottomRight());
                continue;
            }
            // Angles label the rows, right-aligned in column 0; diameters label the columns,
            // centred in row 0.
            if (FKinety && (k == 0 || w == 0)) {
                p.setPen(Qt::black);
                const QString t = k == 0 ? FKaty[w - 1] : FSrednice[k - 1];
                p.drawText(r.adjusted(2, 0, -4, 0), Qt::AlignVCenter | (k == 0 ? Qt::AlignRight : Qt::AlignHCenter), t);
                continue;
            }
            const int i = ElementW(k, w);
            // Every body cell of a channel table is white, but in a mosaic only occupied cells
            // are, so its trailing cells keep the window colour.
            if (FKinety || i >= 0) p.fillRect(r, Qt::white);
            if (i >= 0) {
                if (const QPixmap* o = Obrazek(FLista->Items(i)))
                    p.drawPixmap(r, *o);
                else
                    TFormHelpers::RysujKrzyzyk(p, r);
            }
            p.setPen(QColor(0xD0, 0xD4, 0xD8));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    // A frame of (-1, -1) draws nothing.
    if (FRamka.x() >= 0) {
        p.setPen(QPen(Qt::blue, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(ProstokatKomorki(FRamka.x(), FRamka.y()).adjusted(1, 1, -1, -1));
    }
}

void TSiatkaObrazkow::mousePressEvent(QMouseEvent* E) {
    if (E->button() != Qt::LeftButton) return QWidget::mousePressEvent(E);
    // The press point decides both the clicked cell and where a later drag starts.
    FStart = E->position().toPoint();
    const QPoint k = KomorkaW(FStart);
    const int i = ElementW(k.x(), k.y());
    // A click on a header or an empty cell neither moves the frame nor emits anything.
    if (i < 0) return;
    UstawRamke(k);
    Q_EMIT Kliknieto(i);
}

void TSiatkaObrazkow::mouseMoveEvent(QMouseEvent* E) {
    if (!(E->buttons() & Qt::LeftButton) || (E->position().toPoint() - FStart).manhattanLength() < QApplication::startDragDistance())
        return;
    // The dragged element is the one under the press point, not under the pointer now.
    const QPoint k = KomorkaW(FStart);
    const int i = ElementW(k.x(), k.y());
    if (i >= 0) Q_EMIT Przeciagnij(i);
}

void TSiatkaObrazkow::mouseDoubleClickEvent(QMouseEvent* E) {
    const QPoint k = KomorkaW(E->position().toPoint());
    const int i = ElementW(k.x(), k.y());
    if (i >= 0) Q_EMIT Dwuklik(i);
}

// ---------------------------------------------------------------------------------------------

TZakladkaKatalogu::TZakladkaKatalogu(TTab Zakladka, bool Kinety, bool Akcesoria, const TKatalogEdytora& Katalog,
                                     const TListyIkon* Ikony, QWidget* Rodzic)
    : QWidget(Rodzic), FTab(Zakladka), FKinety(Kinety), FKatalog(Katalog) {
    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(2, 2, 2, 2);
    FPodzial = new QSplitter(Qt::Vertical, this);
    pion->addWidget(FPodzial);

    auto* gora = new QWidget(FPodzial);
    auto* poziom = new QHBoxLayout(gora);
    poziom->setContentsMargins(0, 0, 0, 0);
    poziom->setSpacing(2);
    // The model reads FLista through these callbacks, so after FLista changes, Przeladuj alone
    // updates the table.
    FModel = new TModelKatalogu(Akcesoria ? KolumnyAkcesoriow() : KolumnyListy(),
                                // An empty list shows one empty row.
                                [this] { return FLista && FLista->Count() > 0 ? FLista->Count() : 1; },
                                [this](int i) -> const TElement* { return FLista && i < FLista->Count() ? FLista->Items(i) : nullptr; }, this);
    FWidok = new QTableView(gora);
    FWidok->setObjectName(QStringLiteral("ListaKatalogu"));
    FWidok->setAccessibleName(QStringLiteral("Lista elementów katalogu"));
    FWidok->setModel(FModel);
    FWidok->setItemDelegate(new TDelegatElementow(Ikony, 0, -1, true, FWidok));
    FWidok->setSelectionBehavior(QAbstractItemView::SelectRows);
    FWidok->setSelectionMode(QAbstractItemView::SingleSelection);
    FWidok->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FWidok->verticalHeader()->hide();
    FWidok->verticalHeader()->setDefaultSectionSize(18);
    // The view's own dragging is off; drags start from eventFilter instead.
    FWidok->setDragEnabled(false);
    // The viewport filter watches the mouse for dragging, and the view filter catches Enter.
    FWidok->viewport()->installEventFilter(this);
    FWidok->installEventFilter(this);
    poziom->addWidget(FWidok, 1);
    FStrzalka = new QToolButton(gora);
    FStrzalka->setObjectName(QStringLiteral("DodajZKatalogu"));
    FStrzalka->setArrowType(Qt::RightArrow);
    FStrzalka->setToolTip(QStringLiteral("Dodaj element do studni"));
    FStrzalka->setAccessibleName(QStringLiteral("Dodaj element do studni"));
    FStrzalka->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    poziom->addWidget(FStrzalka);
    connect(FStrzalka, &QToolButton::clicked, this, &TZakladkaKatalogu::Dodaj);
    connect(FWidok, &QTableView::doubleClicked, this, [this] { Q_EMIT Dodaj(); });
    // Moving the current row moves the grid's frame to the element's cell.
    connect(FWidok->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { OdswiezRamke(); });

    auto* przewijanie = new QScrollArea(FPodzial);
    przewijanie->setBackgroundRole(QPalette::Window);
    FSiatka = new TSiatkaObrazkow(FKatalog.FolderObrazkow, przewijanie);
    przewijanie->setWidget(FSiatka);
    przewijanie->setWidgetResizable(false);
    // The panel's resizes refit the grid's cells.
    przewijanie->installEventFilter(this);
    FObszarSiatki = przewijanie;
    FPodzial->setStretchFactor(0, 1);
    FPodzial->setStretchFactor(1, 1);
    FPodzial->setSizes({300, 300});
    // UstawBiezacy moves the frame through OdswiezRamke, so the clicked cell is put back;
    // otherwise an element KomorkaElementu places elsewhere, such as the corner, would lose its
    // frame.
    connect(FSiatka, &TSiatkaObrazkow::Kliknieto, this, [this](int i) {
        const QPoint r = FSiatka->Ramka();
        UstawBiezacy(i);
        FSiatka->UstawRamke(r);
    });
    connect(FSiatka, &TSiatkaObrazkow::Dwuklik, this, [this](int i) {
        UstawBiezacy(i);
        Q_EMIT Dodaj();
    });
    connect(FSiatka, &TSiatkaObrazkow::Przeciagnij, this, &TZakladkaKatalogu::Przeciagnij);
}

void TZakladkaKatalogu::Ustaw(TTypStudni Typ, TKlasaZwienczenia Klasa) {
    // A missing Lista callback leaves the tab without a list.
    FLista = FKatalog.Lista ? FKatalog.Lista(Typ, Klasa, FTab) : nullptr;
    FSrednice.clear();
    FKaty.clear();
    const bool pusta = Pusta();
    if (!pusta && FKinety) {
        // The table's headings come from the catalogue's headings together with this list, and
        // they are fetched again at every refill.
        FSrednice = TSiatkaKinet::Srednice(FKatalog.NaglowkiKolumn ? FKatalog.NaglowkiKolumn() : QStringList(), *FLista);
        FKaty = TSiatkaKinet::Katy(FKatalog.NaglowkiWierszy ? FKatalog.NaglowkiWierszy() : QStringList(), *FLista);
    }
    // An empty tab hands the grid no list, so it gets zero cells.
    FSiatka->Ustaw(pusta ? nullptr : FLista, FKinety, FSrednice, FKaty);
    // Refitted to the panel's width as it is now, not the grid's last stored width.
    DopasujSiatke();
    // A channel table needs at least two columns and two rows, headers included; a mosaic shows
    // from its first picture.
    FObszarSiatki->setVisible(!pusta && (!FKinety || (FSiatka->Kolumny() >= 2 && FSiatka->Wiersze() >= 2)));
    // Reloaded only after FLista has changed, since the model reads it live.
    FModel->Przeladuj();
    StringGridAutoColWidths(FWidok, 0);
    // Selecting the first row also places the grid's frame.
    if (!pusta) FWidok->setCurrentIndex(FModel->index(0, 0));
}

bool TZakladkaKatalogu::Pusta() const { return !FLista || FLista->Count() == 0; }

int TZakladkaKatalogu::Biezacy() const {
    const int w = FWidok->currentIndex().row();
    // Rejects the placeholder row shown for an empty list.
    return Pusta() || w < 0 || w >= FLista->Count() ? -1 : w;
}

void TZakladkaKatalogu::UstawBiezacy(int Pozycja) {
    // A position outside the list is ignored.
    if (Pusta() || Pozycja < 0 || Pozycja >= FLista->Count()) return;
    FWidok->setCurrentIndex(FModel->index(Pozycja, 0));
    FWidok->scrollTo(FWidok->currentIndex());
}

void TZakladkaKatalogu::DopasujSiatke() {
    auto* obszar = static_cast<QScrollArea*>(FObszarSiatki);
    // The vertical bar's room is always kept, so that its coming and going does not resize the cells.
    const int pasek = obszar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, obszar);
    // The room left is the panel width minus both frame sides and the scroll bar's width.
    FSiatka->Dopasuj(obszar->width() - 2 * obszar->frameWidth() - pasek);
}

void TZakladkaKatalogu::OdswiezRamke() {
    const int i = Biezacy();
    // With no current row the frame is cleared.
    FSiatka->UstawRamke(i < 0 ? QPoint(-1, -1) : FSiatka->KomorkaElementu(i));
}

bool TZakladkaKatalogu::eventFilter(QObject* Obiekt, QEvent* E) {
    // A resize of the panel is not consumed; it goes on to the base filter.
    if (Obiekt == FObszarSiatki && E->type() == QEvent::Resize) DopasujSiatke();
    if (Obiekt == FWidok && E->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(E);
        // Enter is consumed so that the view does not also act on it.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Q_EMIT Dodaj();
            return true;
        }
    }
    if (Obiekt == FWidok->viewport()) {
        // The press is only recorded, so selecting by mouse still works.
        if (E->type() == QEvent::MouseButtonPress) FStart = static_cast<QMouseEvent*>(E)->position().toPoint();
        if (E->type() == QEvent::MouseMove) {
            const auto* m = static_cast<QMouseEvent*>(E);
            if ((m->buttons() & Qt::LeftButton) && (m->position().toPoint() - FStart).manhattanLength() >= QApplication::startDragDistance()) {
                const int w = FWidok->rowAt(FStart.y());
                // The placeholder row of an empty list is never dragged.
                if (!Pusta() && w >= 0 && w < FLista->Count()) {
                    Q_EMIT Przeciagnij(w);
                    // Consumed so that the view does not also treat the move as a selection drag.
                    return true;
                }
            }
        }
    }
    return QWidget::eventFilter(Obiekt, E);
}

// ---------------------------------------------------------------------------------------------

const QString TZakladkiKatalogu::TypMime = QStringLiteral("application/x-kamzar-element-katalogu");

TZakladkiKatalogu::TZakladkiKatalogu(TKatalogEdytora Katalog, const TListyIkon* Ikony, QWidget* Rodzic)
    : QTabWidget(Rodzic), FKatalog(std::move(Katalog)) {
    setObjectName(QStringLiteral("ZakladkiKatalogu"));
    setToolTip(QStringLiteral("Dodaj element do studni"));
    const struct {
        const char* Tytul;
        bool Kinety, Akcesoria;
    } opisy[Liczba] = {{"Kinety SW", true, false}, {"Kinety QT", true, false}, {"Kinety I-gen", true, false},
                       {"Trzony", false, false},   {"Zwieńczenia", false, false}, {"Akcesoria", false, true}};
    for (int i = 0; i < Liczba; ++i) {
        // Each tab starts with the lists of the first type; Aktualizuj maps them again for the
        // real type.
        FZakladki[i] = new TZakladkaKatalogu(TabZakladki(i, stR1000NG), opisy[i].Kinety, opisy[i].Akcesoria, FKatalog, Ikony, this);
        addTab(FZakladki[i], QString::fromUtf8(opisy[i].Tytul));
        connect(FZakladki[i], &TZakladkaKatalogu::Dodaj, this, &TZakladkiKatalogu::Dodaj);
        // The tab carries out the drag as a copy, and the MIME data names the tab by its index.
        connect(FZakladki[i], &TZakladkaKatalogu::Przeciagnij, this, [this, i](int poz) {
            auto* drag = new QDrag(FZakladki[i]);
            drag->setMimeData(Mime(i, poz));
            drag->exec(Qt::CopyAction);
        });
        // Moving the divider of one tab moves it on all of them.
        connect(FZakladki[i]->Podzial(), &QSplitter::splitterMoved, this, [this, i] {
            for (int j = 0; j < Liczba; ++j)
                if (j != i) FZakladki[j]->Podzial()->setSizes(FZakladki[i]->Podzial()->sizes());
        });
    }
    // Kinety1g stays hidden; Aktualizuj hides it again at every refill.
    setTabVisible(Kinety1g, false);
}

void TZakladkiKatalogu::Pokaz(TTypStudni Typ, TKlasaZwienczenia Klasa) {
    // FWypelnione makes the first call always fill the tabs; later calls with the same type and
    // class do nothing.
    if (FWypelnione && Typ == FTyp && Klasa == FKlasa) return;
    FTyp = Typ;
    FKlasa = Klasa;
    FWypelnione = true;
    Aktualizuj(Typ, Klasa);
}

void TZakladkiKatalogu::UstawPopup(QAction* ADodaj) {
    auto* kopiuj = new QAction(QStringLiteral("Kopiuj"), this);
    kopiuj->setShortcut(QKeySequence::Copy);
    // The action is added to every list and grid, so Ctrl+C works while focus is in any of them.
    kopiuj->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(kopiuj, &QAction::triggered, this, [this] {
        auto* z = qobject_cast<TZakladkaKatalogu*>(currentWidget());
        // Copies from the active tab's list, even when the popup was opened on its grid.
        if (z && !z->Pusta()) TFormHelpers::KopiujZakresDoSchowka(z->Widok());
    });
    for (TZakladkaKatalogu* z : FZakladki) {
        for (QWidget* w : {static_cast<QWidget*>(z->Widok()), static_cast<QWidget*>(z->Siatka())}) {
            w->addActions({ADodaj, kopiuj});
            w->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
    }
}

TTab TZakladkiKatalogu::TabZakladki(int Nr, TTypStudni Typ) {
    // For stJ400, Kinety gives tbK and KinetyNK gives tbKQT; for the other types outside this set,
    // KinetyNK gives tbKSW, though Aktualizuj hides that tab.
    const bool sw = Typ == stR1000NG || Typ == stR600 || Typ == stR425;
    switch (Nr) {
        case Kinety: return sw ? tbKSW : tbK;
        case KinetyNK: return sw || Typ == stJ400 ? tbKQT : tbKSW;
        case Kinety1g: return tbK;
        case Trzony: return tbT;
        case Zwienczenia: return tbZ;
        // Akcesoria, and any number not listed, maps to tbD.
        default: return tbD;
    }
}

void TZakladkiKatalogu::Aktualizuj(TTypStudni Typ, TKlasaZwienczenia Klasa) {
    const bool sw = Typ == stR1000NG || Typ == stR600 || Typ == stR425;
    // The captions follow TabZakladki's choice of list.
    setTabText(Kinety, sw ? QStringLiteral("Kinety SW") : QStringLiteral("Kinety"));
    setTabText(KinetyNK, (sw || Typ == stJ400) ? QStringLiteral("Kinety QT") : QStringLiteral("Kinety SW"));
    setTabVisible(KinetyNK, sw || Typ == stJ400);
    setTabVisible(Kinety1g, false);
    for (int i = 0; i < Liczba; ++i) {
        // UstawTab must come first, because Ustaw fetches the list for the tab's current FTab.
        FZakladki[i]->UstawTab(TabZakladki(i, Typ));
        FZakladki[i]->Ustaw(Typ, Klasa);
    }
}

const TElement* TZakladkiKatalogu::Wybrany() const {
    const auto* z = qobject_cast<const TZakladkaKatalogu*>(currentWidget());
    if (!z) return nullptr;
    const int i = z->Biezacy();
    // Biezacy already keeps the index within the list.
    return i < 0 ? nullptr : z->Lista()->Items(i);
}

QMimeData* TZakladkiKatalogu::Mime(int Nr, int Pozycja) const {
    auto* m = new QMimeData;
    // Decimal text, the tab number and then the position, for example "3 12".
    m->setData(TypMime, QByteArray::number(Nr) + ' ' + QByteArray::number(Pozycja));
    return m;
}

const TElement* TZakladkiKatalogu::ElementZMime(const QMimeData* M) const {
    if (!M || !M->hasFormat(TypMime)) return nullptr;
    const QList<QByteArray> c = M->data(TypMime).split(' ');
    if (c.size() != 2) return nullptr;
    bool ok1 = false, ok2 = false;
    const int nr = c[0].toInt(&ok1), poz = c[1].toInt(&ok2);
    // Anything but two integers with a valid tab number resolves to null.
    if (!ok1 || !ok2 || nr < 0 || nr >= Liczba) return nullptr;
    const TElemList* l = FZakladki[nr]->Lista();
    // The position is checked against the tab's list as it is now, which may have been refilled
    // since the drag began.
    return l && poz >= 0 && poz < l->Count() ? l->Items(poz) : nullptr;
}
