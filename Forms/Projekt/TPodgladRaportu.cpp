/*
 * Shows a report's pages in a scrolling preview, and saves, exports, prints and searches them.
 * TStronyRaportu stacks the pages at one scale and draws a page into a cached image only when it
 * comes into view, keeping at most twelve images. TPodgladRaportu owns the TRenderRaportu that
 * both use. It lays out the first page before showing, then a zero-interval timer lays out more in
 * 25 ms slices and tells the page view to grow its scroll range. A PDF is written on a worker
 * thread from a copy of the renderer; progress and the end come back as queued calls, and a shared
 * atomic flag cancels it.
 */
#include "Projekt/TPodgladRaportu.h"

#include "Eksport/TEksport.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcjaGui.h"
#include "Platforma/Wyjatek.h"
#include "Raporty/TRenderRaportu.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int Odstep = 12;           // screen pixels around and between pages
constexpr int ZapamietaneStrony = 12; // drawn pages kept for scrolling back
}  // namespace

// The dark viewport gives the white sheets a contrasting ground; strong focus lets keyboard
// scrolling reach the area, and arrow keys move 40 pixels.
TStronyRaportu::TStronyRaportu(TRenderRaportu& ARender, QWidget* ARodzic) : QAbstractScrollArea(ARodzic), FRender(ARender) {
    setObjectName(QStringLiteral("StronyRaportu"));
    setAccessibleName(QStringLiteral("Strony raportu"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(40);
}

QSizeF TStronyRaportu::RozmiarStrony() const { return QSizeF(FRender.RozmiarArkusza()) * FSkala; }

// One pitch from a page's top to the next, floored like the rectangles paintEvent draws;
// BiezacaStrona, PrzejdzDoStrony, UstawPaski and paintEvent all place pages by it.
double TStronyRaportu::Krok() const { return std::floor(RozmiarStrony().height()) + Odstep; }

// The current page is read before the scale changes the pitch, and scrolled back to after the
// ranges are reset, so the same page stays at the top. The scale is held to 0.05..1.0. Any
// explicit scale leaves fit-to-width mode, and every cached image is dropped because it was drawn
// at the old scale.
void TStronyRaportu::UstawSkale(double ASkala) {
    const int strona = BiezacaStrona();
    FSkala = std::clamp(ASkala, 0.05, 1.0);
    FDopasowana = false;
    FObrazy.clear();
    UstawPaski();
    PrzejdzDoStrony(strona);
    viewport()->update();
}

// Sheet width plus a 12-pixel margin on each side fills the viewport: a 924-pixel viewport and a
// 2000-pixel sheet give (924-24)/2000 = 0.45. The fit flag is set after UstawSkale, which clears
// it, so resizeEvent keeps refitting.
void TStronyRaportu::DopasujSzerokosc() {
    UstawSkale((viewport()->width() - 2.0 * Odstep) / FRender.RozmiarArkusza().width());
    FDopasowana = true;
}

// The smaller of the width and height ratios, so the whole sheet fits both ways; this leaves fit
// mode off, so later resizes keep this scale.
void TStronyRaportu::DopasujStrone() {
    const QSize a = FRender.RozmiarArkusza();
    UstawSkale(std::min((viewport()->width() - 2.0 * Odstep) / a.width(), (viewport()->height() - 2.0 * Odstep) / a.height()));
}

// The scroll value is shifted down by a third of a pitch before dividing. With pitch 600, value
// 399 gives (399+200)/600 = 0 and value 400 gives 1. So the next page counts as current once its
// top is less than about a third of a pitch below the view's top.
int TStronyRaportu::BiezacaStrona() const { return static_cast<int>((verticalScrollBar()->value() + Krok() / 3) / Krok()); }

// Negative pages go to the top; the scroll bar clamps values past its range, so a page not laid
// out yet lands at the end of the range.
void TStronyRaportu::PrzejdzDoStrony(int AStrona) { verticalScrollBar()->setValue(static_cast<int>(std::max(0, AStrona) * Krok())); }

void TStronyRaportu::UstawPaski() {
    // The pages laid out so far, and one more while the layout goes on.
    const int strony = FRender.GotoweStrony() + (FRender.Ulozony() ? 0 : 1);
    // Content height is every pitch plus the top gap, less the viewport height, never below zero:
    // 10 pages at pitch 600 in an 800-pixel view give 6012-800 = 5212.
    const QSizeF s = RozmiarStrony();
    verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(strony * Krok() + Odstep) - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    // Horizontally the page width plus both margins; a page narrower than the view gives a zero
    // range and is centred by paintEvent.
    horizontalScrollBar()->setRange(0, std::max(0, static_cast<int>(s.width()) + 2 * Odstep - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

// Called after each layout slice: the ranges grow with the new pages, and the repaint replaces the
// placeholder sheet with the laid-out page.
void TStronyRaportu::Odswiez(bool AZmienioneStrony) {
    // The last layout step gives the footers their page count: pages drawn before are drawn again.
    if (AZmienioneStrony) FObrazy.clear();
    UstawPaski();
    viewport()->update();
}

void TStronyRaportu::resizeEvent(QResizeEvent* E) {
    QAbstractScrollArea::resizeEvent(E);
    // In fit mode the scale follows the viewport width. The cache is cleared only when the scale
    // moves by more than 0.001, so a resize that leaves the scale unchanged keeps the drawn pages.
    // The page read before the change is restored after the ranges are reset.
    if (FDopasowana) {
        const int strona = BiezacaStrona();
        const double s = (viewport()->width() - 2.0 * Odstep) / FRender.RozmiarArkusza().width();
        if (std::abs(s - FSkala) > 1e-3) {
            FSkala = std::clamp(s, 0.05, 1.0);
            FObrazy.clear();
        }
        UstawPaski();
        PrzejdzDoStrony(strona);
    } else {
        UstawPaski();
    }
}

// The deltas are ignored: paintEvent places pages straight from the scroll bar values, so a
// repaint is enough. The signal lets the dialog update the page number on every scroll.
void TStronyRaportu::scrollContentsBy(int, int) {
    viewport()->update();
    Q_EMIT StronaZmieniona();
}

// Returns the cached image of a page, drawing and caching it first when missing.
const QImage& TStronyRaportu::Obraz(int AStrona) {
    auto it = FObrazy.find(AStrona);
    if (it != FObrazy.end()) return *it;
    // Drawn at the layout's resolution, scaled to the screen: the same lines break as on paper.
    const QSize a = FRender.RozmiarArkusza();
    const qreal dpr = devicePixelRatioF();
    // Image size in device pixels: sheet times scale times device pixel ratio. On a 2x screen a
    // 600-pixel page gets 1200 pixels, and setting the ratio on the image afterwards makes
    // drawImage place it at 600 logical pixels.
    QImage obraz((QSizeF(a) * FSkala * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Dots per metre from the renderer's Dpi, at 0.0254 metres per inch, so text on this image is
    // measured at the layout's resolution.
    const int dpm = qRound(TRenderRaportu::Dpi / 0.0254);
    obraz.setDotsPerMeterX(dpm);
    obraz.setDotsPerMeterY(dpm);
    obraz.fill(Qt::white);
    {
        QPainter p(&obraz);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The painter works in layout pixels scaled to the device, with its origin moved by the
        // print area's top-left offset.
        p.scale(FSkala * dpr, FSkala * dpr);
        p.translate(FRender.ObszarDruku().topLeft());
        FRender.RysujStrone(p, AStrona);
    }
    obraz.setDevicePixelRatio(dpr);
    // The set counts each page once, even if its image is evicted and drawn again.
    FNarysowaneStrony.insert(AStrona);
    FNarysowane = static_cast<int>(FNarysowaneStrony.size());
    // For example, with pages 0 to 11 cached and page 12 drawn, page 0 (12 away) is removed. Among
    // equally distant pages, the one removed follows the hash's iteration order.
    if (FObrazy.size() >= ZapamietaneStrony) {
        // Forget the page farthest from this one.
        int najdalsza = FObrazy.cbegin().key();
        for (auto i = FObrazy.cbegin(); i != FObrazy.cend(); ++i)
            if (std::abs(i.key() - AStrona) > std::abs(najdalsza - AStrona)) najdalsza = i.key();
        FObrazy.remove(najdalsza);
    }
    // The returned reference points into the hash; paintEvent uses it at once, before any other
    // insertion.
    return *FObrazy.insert(AStrona, obraz);
}

void TStronyRaportu::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const QSizeF s = RozmiarStrony();
    const double krok = Krok();
    const double y0 = verticalScrollBar()->value();
    // Pages are centred when narrower than the viewport, else they start at the 12-pixel margin
    // and follow the horizontal scroll.
    const double x = std::max<double>(Odstep, (viewport()->width() - s.width()) / 2) - horizontalScrollBar()->value();
    // Only pages whose pitch overlaps the view are visited: value 1300, pitch 600 and height 800
    // give pages (1300-12)/600 = 2 to (1300+800)/600 = 3.
    const int pierwsza = std::max(0, static_cast<int>((y0 - Odstep) / krok));
    const int ostatnia = static_cast<int>((y0 + viewport()->height()) / krok);
    for (int i = pierwsza; i <= ostatnia; ++i) {
        const QRectF r(x, Odstep + i * krok - y0, std::floor(s.width()), std::floor(s.height()));
        // Only laid-out pages are drawn; the half-pixel outset puts the black frame just outside
        // the image. Pages past the placeholder show only the dark background.
        if (i < FRender.GotoweStrony()) {
            p.drawImage(r.topLeft(), Obraz(i));
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(-0.5, -0.5, 0.5, 0.5));
        } else if (!FRender.Ulozony() && i == FRender.GotoweStrony()) {
            // Still being laid out: a blank sheet saying so.
            p.fillRect(r, Qt::white);
            p.setPen(Qt::darkGray);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Układanie strony %1…").arg(i + 1));
        }
    }
}

// --------------------------------------------------------------------------------------------

TPodgladRaportu::TPodgladRaportu(const TDaneRaportu& ADane, const QString& AFolderObrazkow, TInterakcja* AInterakcja, QWidget* ARodzic)
    : QDialog(ARodzic), FRender(std::make_unique<TRenderRaportu>(ADane, AFolderObrazkow)), FInterakcja(AInterakcja) {
    setObjectName(QStringLiteral("PodgladRaportu"));
    // The title comes from the description of the report's type and is also the printed document's
    // name in Drukuj.
    const QString tytul = DajOpisRaportu(ADane.Typ).Tytul;
    setWindowTitle(tytul);
    // No minimising: the preview is modal and would vanish behind its owner.
    setWindowFlags((windowFlags() | Qt::WindowMaximizeButtonHint) & ~Qt::WindowMinimizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    // Only the first page is laid out before the window shows; the rest follows in the background.
    FRender->UlozDalej(1);

    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    auto* pasek = new QToolBar(this);
    pasek->setObjectName(QStringLiteral("PasekPodgladu"));
    pasek->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pion->addWidget(pasek);
    // The outline and the search on a row of their own: the commands fill the first one.
    auto* szukanie = new QToolBar(this);
    szukanie->setObjectName(QStringLiteral("PasekSzukania"));
    szukanie->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pion->addWidget(szukanie);
    // The toolbar the akcja helper adds to; it is switched to the search bar before the search
    // actions.
    QToolBar* cel = pasek;
    FStrony = new TStronyRaportu(*FRender, this);
    pion->addWidget(FStrony, 1);

    // Each action also goes on the dialog itself, so its shortcut works wherever focus is in the
    // window; the tooltip shows the shortcut in the platform's notation. The helper captures cel
    // by reference, so each call uses the toolbar current at that moment.
    const auto akcja = [&](const char* ANazwa, const QString& ATekst, const QKeySequence& AKlawisz, auto ACo) {
        auto* a = new QAction(ATekst, this);
        a->setObjectName(QLatin1String(ANazwa));
        if (!AKlawisz.isEmpty()) {
            a->setShortcut(AKlawisz);
            a->setToolTip(ATekst + QStringLiteral(" (") + AKlawisz.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        }
        connect(a, &QAction::triggered, this, ACo);
        cel->addAction(a);
        addAction(a);
        return a;
    };
    akcja("actDrukuj", QStringLiteral("Drukuj…"), QKeySequence::Print, [this] { Drukuj(); });
    // Kept so the command can be disabled while a PDF is being written.
    FZapiszPdf = akcja("actZapiszPdf", QStringLiteral("Zapisz PDF"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ZapiszPdf(); });
    akcja("actEksportCsv", QStringLiteral("Eksport CSV"), QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EksportujCsv(); });
    akcja("actEksportHtml", QStringLiteral("Eksport HTML"), QKeySequence(), [this] { EksportujHtml(); });
    akcja("actEksportTekstu", QStringLiteral("Eksport tekstu"), QKeySequence(), [this] { EksportujTekst(); });
    pasek->addSeparator();
    // Each step divides or multiplies the scale by 1.25: from 0.3, zooming in gives 0.375;
    // UstawSkale caps at 1.0 and floors at 0.05.
    akcja("actPomniejsz", QStringLiteral("Pomniejsz"), QKeySequence::ZoomOut, [this] { FStrony->UstawSkale(FStrony->Skala() / 1.25); });
    akcja("actPowieksz", QStringLiteral("Powiększ"), QKeySequence::ZoomIn, [this] { FStrony->UstawSkale(FStrony->Skala() * 1.25); });
    akcja("actSzerokosc", QStringLiteral("Szerokość strony"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] { FStrony->DopasujSzerokosc(); });
    akcja("actCalaStrona", QStringLiteral("Cała strona"), QKeySequence(Qt::CTRL | Qt::Key_2), [this] { FStrony->DopasujStrone(); });
    pasek->addSeparator();
    akcja("actZamknij", QStringLiteral("Zamknij"), QKeySequence(), [this] { close(); });
    cel = szukanie;
    // The outline of the report's wells: choosing one goes to its page.
    FSpis = new QComboBox(szukanie);
    FSpis->setObjectName(QStringLiteral("SpisStudni"));
    FSpis->setAccessibleName(QStringLiteral("Studzienki raportu"));
    FSpis->setMinimumContentsLength(12);
    FSpis->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Only the two well report types fill the outline, from the Nazwa field of each record in the
    // first data set; a missing first set yields no items.
    if (ADane.Typ == tzStudzienki || ADane.Typ == tzSzczegolowazSpecyfikacja)
        for (const TRekordRaportu& r : ADane.Zbiory.value(0).Rekordy) FSpis->addItem(r[QStringLiteral("Nazwa")]);
    // addWidget returns the toolbar's action for the widget; hiding it hides the label and the
    // combo box when the outline is empty.
    szukanie->addWidget(new QLabel(QStringLiteral(" Studzienka: "), szukanie))->setVisible(FSpis->count() > 0);
    szukanie->addWidget(FSpis)->setVisible(FSpis->count() > 0);
    // Exact name matches are tried before partial ones (ZnajdzStudnie); a name on no page shows
    // "Nie znaleziono".
    connect(FSpis, &QComboBox::activated, this, [this](int I) { PokazStrone(ZnajdzStudnie(FSpis->itemText(I))); });
    // Ctrl+F finds a text in the pages; Enter or F3 the next page with it.
    FSzukaj = new QLineEdit(szukanie);
    FSzukaj->setObjectName(QStringLiteral("SzukajWRaporcie"));
    FSzukaj->setAccessibleName(QStringLiteral("Szukaj w raporcie"));
    FSzukaj->setPlaceholderText(QStringLiteral("Ctrl+F"));
    FSzukaj->setClearButtonEnabled(true);
    FSzukaj->setMaximumWidth(200);
    szukanie->addWidget(new QLabel(QStringLiteral(" Szukaj: "), szukanie));
    szukanie->addWidget(FSzukaj);
    connect(FSzukaj, &QLineEdit::returnPressed, this, &TPodgladRaportu::SzukajDalej);
    // The field stands for its own command: no button beside it.
    szukanie->removeAction(akcja("actSzukaj", QStringLiteral("Szukaj"), QKeySequence::Find, [this] {
        FSzukaj->setFocus(Qt::ShortcutFocusReason);
        FSzukaj->selectAll();
    }));
    akcja("actSzukajDalej", QStringLiteral("Następny"), QKeySequence(Qt::Key_F3), [this] { SzukajDalej(); });
    // The first and the last page from the keyboard, as in a document viewer.
    for (const auto& [klawisz, ostatnia] : {std::pair{Qt::Key_Home, false}, std::pair{Qt::Key_End, true}}) {
        auto* a = new QAction(this);
        a->setShortcuts({QKeySequence(klawisz), QKeySequence(Qt::CTRL | klawisz)});
        // End goes to the last page laid out so far; with none laid out, -1 becomes 0 in
        // PrzejdzDoStrony.
        connect(a, &QAction::triggered, this, [this, ostatnia] { FStrony->PrzejdzDoStrony(ostatnia ? FRender->GotoweStrony() - 1 : 0); });
        addAction(a);
    }

    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(true);
    FNumer = new QLabel(status);
    FNumer->setObjectName(QStringLiteral("NumerStrony"));
    FStan = new QLabel(status);
    FStan->setObjectName(QStringLiteral("StanPodgladu"));
    FPostep = new QProgressBar(status);
    FPostep->setObjectName(QStringLiteral("PostepZapisu"));
    FPostep->setMaximumWidth(220);
    // The progress bar and the cancel button show only while a PDF is being written.
    FPostep->setVisible(false);
    FAnuluj = new QPushButton(QStringLiteral("Anuluj"), status);
    FAnuluj->setObjectName(QStringLiteral("AnulujZapis"));
    FAnuluj->setVisible(false);
    connect(FAnuluj, &QPushButton::clicked, this, &TPodgladRaportu::AnulujZapis);
    status->addWidget(FNumer);
    status->addWidget(FStan, 1);
    status->addPermanentWidget(FPostep);
    status->addPermanentWidget(FAnuluj);
    pion->addWidget(status);
    connect(FStrony, &TStronyRaportu::StronaZmieniona, this, &TPodgladRaportu::PokazNumerStrony);

    FUkladanie = new QTimer(this);
    // With a zero interval, UkladajDalej runs each time the event loop has no other events, so
    // layout goes on between user actions.
    FUkladanie->setInterval(0);
    connect(FUkladanie, &QTimer::timeout, this, &TPodgladRaportu::UkladajDalej);
    // Started only when the first page did not already finish the layout.
    if (!FRender->Ulozony()) {
        FStan->setText(QStringLiteral("Układanie stron…"));
        FUkladanie->start();
    }
    PokazNumerStrony();
    FStrony->setFocus();
    // Large, yet with its tool and status bars on a 1366 x 768 screen.
    QSize rozmiar = DajOpisRaportu(ADane.Typ).Poziomo ? QSize(1200, 800) : QSize(1000, 800);
    // Capped to 94% of the available area of the parent's screen, or of the primary one: a
    // 1366x728 area bounds 1284x684, so a 1200x800 window becomes 1200x684.
    if (const QScreen* ekran = ARodzic ? ARodzic->screen() : QGuiApplication::primaryScreen())
        rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size() * 0.94);
    resize(rozmiar);
}

TPodgladRaportu::~TPodgladRaportu() {
    // A PDF still being written stops; its file is left as it was.
    if (FWatek) {
        FPrzerwij->store(true);
        FWatek->wait();
        delete FWatek;
    }
}

// Sets the cancel flag and waits for the worker, so the dialog does not close while a PDF is being
// written.
void TPodgladRaportu::closeEvent(QCloseEvent* E) {
    AnulujZapis();
    if (FWatek) FWatek->wait();
    QDialog::closeEvent(E);
}

void TPodgladRaportu::UkladajDalej() {
    // Slices short enough for the window to stay responsive.
    QElapsedTimer t;
    t.start();
    const int przed = FRender->GotoweStrony();
    bool koniec = false;
    while (!koniec && t.elapsed() < 25) koniec = FRender->UlozDalej(2);
    if (koniec) {
        FUkladanie->stop();
        FStan->clear();
    }
    FStrony->Odswiez(koniec);
    // The page label is rewritten only when pages were added or the layout ended.
    if (koniec || FRender->GotoweStrony() != przed) PokazNumerStrony();
}

void TPodgladRaportu::PokazNumerStrony() {
    const int n = FRender->GotoweStrony();
    // The shown page is clamped to the pages laid out, and is at least 1: with none laid out it
    // reads "Strona 1 z 0…". The ellipsis marks a count still growing.
    const int biezaca = std::min(FStrony->BiezacaStrona() + 1, std::max(1, n));
    FNumer->setText(FRender->Ulozony() ? QStringLiteral("Strona %1 z %2").arg(biezaca).arg(n)
                                       : QStringLiteral("Strona %1 z %2…").arg(biezaca).arg(n));
}

QString TPodgladRaportu::Proponowana(const QString& ARozszerzenie) const {
    const TDaneRaportu& d = FRender->Dane();
    const QString plikProjektu = d.DaneProjektu[QStringLiteral("Nazwa Pliku")];
    // The proposed folder is the project file's folder when that path is absolute, otherwise the
    // user's Documents folder. The name is built from the project name, the report title and the
    // extension.
    const QString folder = !plikProjektu.isEmpty() && QFileInfo(plikProjektu).isAbsolute()
                               ? QFileInfo(plikProjektu).absolutePath()
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).filePath(TEksport::NazwaPlikuProjektu(d.DaneProjektu[QStringLiteral("Nazwa projektu")], DajOpisRaportu(d.Typ).Tytul, ARozszerzenie));
}

void TPodgladRaportu::Komunikat(const QString& ATekst, const QString& ATytul, bool ABlad) {
    // Messages go to the interaction given to the constructor if any, otherwise to a GUI
    // interaction owned by this dialog.
    if (FInterakcja) {
        FInterakcja->Komunikat(ATekst, ATytul, ABlad ? TIkona::Blad : TIkona::Informacja);
        return;
    }
    TInterakcjaGui(this).Komunikat(ATekst, ATytul, ABlad ? TIkona::Blad : TIkona::Informacja);
}

void TPodgladRaportu::ZapiszPdf() {
    // Only one PDF at a time: a request while the worker runs does nothing.
    if (FWatek) return;
    const QString filtr = QStringLiteral("Dokument PDF (*.pdf)");
    QString plik = WybierzPlik ? WybierzPlik(Proponowana(QStringLiteral("pdf")), filtr)
                               : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz PDF"), Proponowana(QStringLiteral("pdf")), filtr);
    if (plik.isEmpty()) return;
    // "ul. Łąkowa" has a suffix of its own: only the report's own extension counts.
    plik = TFormHelpers::ZRozszerzeniem(plik, QStringLiteral("pdf"));
    // The worker gets its own copy: it shares the bands and pages, and measures on its own.
    auto kopia = std::make_shared<TRenderRaportu>(*FRender);
    // A new flag for each save; the worker holds its own shared pointer to it.
    FPrzerwij = std::make_shared<std::atomic_bool>(false);
    auto przerwij = FPrzerwij;
    // Range 0..0 shows a busy indicator until the first page report arrives.
    FPostep->setRange(0, 0);
    FPostep->setValue(0);
    FPostep->setVisible(true);
    FAnuluj->setVisible(true);
    FZapiszPdf->setEnabled(false);
    FStan->setText(QStringLiteral("Zapisywanie PDF…"));
    // Results come back as calls queued to the window; a window already gone drops them.
    TPodgladRaportu* okno = this;
    FWatek = QThread::create([kopia, przerwij, plik, okno] {
        QString blad;
        bool zapisany = false;
        try {
            int ostatni = -1;
            // Each new page is reported once, through a call queued to the dialog's thread. The
            // callback returns false once the cancel flag is set, and ZapiszPdf stops on it.
            zapisany = kopia->ZapiszPdf(plik, [&](int AStrona, int AStron) {
                if (AStrona != ostatni) {
                    ostatni = AStrona;
                    QMetaObject::invokeMethod(okno, [okno, AStrona, AStron] {
                        okno->FPostep->setRange(0, AStron);
                        okno->FPostep->setValue(AStrona);
                    }, Qt::QueuedConnection);
                }
                return !przerwij->load();
            });
        } catch (const Exception& e) {
            blad = e.Message();
        } catch (const std::exception& e) {
            blad = QString::fromLocal8Bit(e.what());
        }
        QMetaObject::invokeMethod(okno, [okno, zapisany, blad, plik] { okno->KoniecZapisu(zapisany, blad, plik); }, Qt::QueuedConnection);
    });
    FWatek->setObjectName(QStringLiteral("ZapisPdf"));
    // The worker runs at low priority to leave the interface its share of the processor.
    FWatek->start(QThread::LowPriority);
}

void TPodgladRaportu::AnulujZapis() {
    // Only sets the flag; the worker notices it at its next page callback. Without a save begun,
    // nothing happens.
    if (FPrzerwij) FPrzerwij->store(true);
}

void TPodgladRaportu::KoniecZapisu(bool AZapisany, const QString& ABlad, const QString& APlik) {
    // Runs in the dialog's thread after the worker's last queued call, so the wait is short. The
    // thread is then deleted, and a new save can start.
    if (FWatek) {
        FWatek->wait();
        delete FWatek;
        FWatek = nullptr;
    }
    FPostep->setVisible(false);
    FAnuluj->setVisible(false);
    FZapiszPdf->setEnabled(true);
    // The status returns to the layout message while layout goes on. An error then shows a message
    // box, a success shows the saved path, and a cancelled save leaves just the status.
    FStan->setText(FRender->Ulozony() ? QString() : QStringLiteral("Układanie stron…"));
    if (!ABlad.isEmpty()) Komunikat(ABlad, QStringLiteral("Błąd"), true);
    else if (AZapisany) FStan->setText(QStringLiteral("Zapisano: ") + QDir::toNativeSeparators(APlik));
    // True only when the file was written without error.
    Q_EMIT ZapisZakonczony(AZapisany && ABlad.isEmpty());
}

int TPodgladRaportu::Znajdz(const QString& ATekst, int AOd, bool ACala) {
    if (ATekst.isEmpty()) return -1;
    // The whole report is laid out first: a match may lie on a page not reached yet.
    while (!FRender->Ulozony()) FRender->UlozDalej(50);
    // The search starts at AOd and wraps: with 10 pages and AOd 8, pages 8, 9, 0…7 are checked.
    // ACala compares the cell text exactly, with case. Otherwise the cell's text or its Pod text
    // containing ATekst in any case is a match.
    const int strony = FRender->GotoweStrony();
    for (int i = 0; i < strony; ++i) {
        const int s = (AOd + i) % strony;
        for (int b : FRender->PasmaStrony(s))
            for (const TRenderRaportu::TKomorka& k : FRender->Pasma().at(b).Komorki)
                if (ACala ? k.Tekst == ATekst : (k.Tekst.contains(ATekst, Qt::CaseInsensitive) || k.Pod.contains(ATekst, Qt::CaseInsensitive)))
                    return s;
    }
    return -1;
}

int TPodgladRaportu::ZnajdzStudnie(const QString& ANazwa) {
    // A cell that is the name, else one that holds it (a name inside a heading).
    const int strona = Znajdz(ANazwa, 0, true);
    return strona >= 0 ? strona : Znajdz(ANazwa, 0, false);
}

void TPodgladRaportu::PokazStrone(int AStrona) {
    // -1 shows "Nie znaleziono" and leaves the view where it is.
    if (AStrona < 0) {
        FStan->setText(QStringLiteral("Nie znaleziono"));
        return;
    }
    FStan->clear();
    FStrony->PrzejdzDoStrony(AStrona);
    // Updated here too, since scrolling to the page already in view emits no change.
    PokazNumerStrony();
}

void TPodgladRaportu::SzukajDalej() {
    // From the page after the one in view, round to the first.
    const int strona = Znajdz(FSzukaj->text().trimmed(), FStrony->BiezacaStrona() + 1, false);
    // An empty field shows nothing: Znajdz returns -1 for it before laying out anything.
    if (!FSzukaj->text().trimmed().isEmpty()) PokazStrone(strona);
}

void TPodgladRaportu::EksportujCsv() {
    // Each export passes Eksportuj a function that turns the report data into the file's text.
    Eksportuj(QStringLiteral("Eksport CSV"), QStringLiteral("Plik CSV (*.csv)"), QStringLiteral("csv"), CsvRaportu);
}

void TPodgladRaportu::EksportujHtml() {
    Eksportuj(QStringLiteral("Eksport HTML"), QStringLiteral("Strona HTML (*.html)"), QStringLiteral("html"), HtmlRaportu);
}

void TPodgladRaportu::EksportujTekst() {
    Eksportuj(QStringLiteral("Eksport tekstu"), QStringLiteral("Plik tekstowy (*.txt)"), QStringLiteral("txt"), TekstRaportu);
}

void TPodgladRaportu::Eksportuj(const QString& ATytul, const QString& AFiltr, const QString& ARozszerzenie,
                                QString (*ATekst)(const TDaneRaportu&)) {
    QString plik = WybierzPlik ? WybierzPlik(Proponowana(ARozszerzenie), AFiltr)
                               : QFileDialog::getSaveFileName(this, ATytul, Proponowana(ARozszerzenie), AFiltr);
    if (plik.isEmpty()) return;
    plik = TFormHelpers::ZRozszerzeniem(plik, ARozszerzenie);
    // Written from the report data, not the laid-out pages, so no layout is needed; only Exception
    // is caught and reported.
    try {
        TEksport::SaveToFile(plik, ATekst(FRender->Dane()));
        FStan->setText(QStringLiteral("Zapisano: ") + QDir::toNativeSeparators(plik));
    } catch (const Exception& e) {
        Komunikat(e.Message(), QStringLiteral("Błąd"), true);
    }
}

void TPodgladRaportu::Drukuj() {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setResolution(TRenderRaportu::Dpi);
    drukarka.setPageLayout(FRender->Uklad());
    drukarka.setDocName(windowTitle());
    QPrintDialog dialog(&drukarka, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Set again after the dialog, so the copy draws at the renderer's Dpi whatever the dialog
    // left.
    drukarka.setResolution(TRenderRaportu::Dpi);
    // Printing draws from a copy, leaving the preview's renderer as it is.
    TRenderRaportu kopia(*FRender);
    QProgressDialog postep(QStringLiteral("Drukowanie…"), QStringLiteral("Anuluj"), 0, 0, this);
    postep.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only if printing takes over 300 ms; its cancel makes the
    // callback return false.
    postep.setMinimumDuration(300);
    const int strony = kopia.Rysuj(drukarka, [&](int AStrona, int AStron) {
        postep.setMaximum(AStron);
        postep.setValue(AStrona);
        return !postep.wasCanceled();
    });
    // A negative count from Rysuj means printing stopped, and the job is aborted.
    if (strony < 0) drukarka.abort();
}

void PokazPodgladRaportu(const TDaneRaportu& Dane, const QString& FolderObrazkow, QWidget* Rodzic) {
    // Runs the preview modally; it is destroyed when exec returns, and the destructor waits for
    // any PDF still being written.
    TPodgladRaportu podglad(Dane, FolderObrazkow, nullptr, Rodzic);
    podglad.exec();
}
