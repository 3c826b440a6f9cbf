/*
 * Draws the project's network wells in a QGraphicsScene as circles at their east/north coordinates
 * in metres, with pipes as lines between them that carry flow arrows and DN labels. FStudnie holds
 * each well's circle and name under its well index, FRury holds the pipe lines, and FOpisy holds
 * the items whose visibility follows the zoom. Synchronizuj rebuilds the whole plan, while
 * NaZmiane updates a single well and rebuilds the pipes only when that well's node data changed.
 * Notices that arrive while the tab is hidden only set FZalegle, and OdswiezZalegle catches up
 * later. Mouse and tooltip events on the view's viewport are filtered here to set the current
 * well, open the editor and show the well tooltips.
 */
#include "Projekt/TZakladkaSieci.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Projekt/TProfilForm.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TZakladkaStudni.h"
#include "Raporty/TMalarzArkuszy.h"
#include "Wymiana/TPlanSieci.h"
#include "Wymiana/RurySieci.h"
#include "Wymiana/TProfilPodluzny.h"
#include "Wymiana/TRzutStudni.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QResizeEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// The data keys of the plan's items.
constexpr int KluczStudni = 0;   // a well's circle: its index
// Shares its number with KluczKonca, but the two are set on different item kinds (circles and
// lines), so their values never meet.
constexpr int KluczWezla = 1;    // a well's circle: the hash of its node, to see when its pipes change
constexpr int KluczKonca = 1;    // a pipe: the well at its downstream end (the upstream one under KluczStudni)

// Used for the pipe lines, their arrows and their DN labels alike.
const QColor KolorRury(0x1F, 0x4E, 0x79);

// Reads "Sieć" tab's items back to their well; -1 for anything else.
int StudniaElementu(const QGraphicsItem* I) {
    // Walks up the parents, so a click on a well's name label, which is a child of its circle,
    // still finds the well. Pipe lines also carry KluczStudni but are not ellipses, and the
    // highlight ring is an ellipse without that data, so both give -1.
    for (; I; I = I->parentItem())
        if (I->type() == QGraphicsEllipseItem::Type && I->data(KluczStudni).isValid()) return I->data(KluczStudni).toInt();
    return -1;
}

}  // namespace

TWidokSieci::TWidokSieci(QGraphicsScene* Scena, QWidget* Rodzic) : QGraphicsView(Scena, Rodzic) {
    setObjectName(QStringLiteral("WidokSieci"));
    setAccessibleName(QStringLiteral("Plan sieci"));
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setBackgroundBrush(Qt::white);
}

void TWidokSieci::Dopasuj() {
    // Clearing the flag makes later resizes refit the network again.
    FPowiekszony = false;
    const QRectF r = FZakres;
    if (r.isEmpty()) return;
    // Adds 3% of each side plus 2 units of margin: a 100 × 40 extent grows by 5 horizontally and
    // 3.2 vertically on every side.
    fitInView(r.adjusted(-r.width() * 0.03 - 2, -r.height() * 0.03 - 2, r.width() * 0.03 + 2, r.height() * 0.03 + 2), Qt::KeepAspectRatio);
    Q_EMIT SkalaZmieniona();
}

void TWidokSieci::wheelEvent(QWheelEvent* E) {
    // The step is exponential in the wheel delta: one 120-unit notch gives 1.0015^120 ≈ 1.197, and
    // the opposite direction gives its inverse.
    const double krok = std::pow(1.0015, E->angleDelta().y());
    const double s = transform().m11() * krok;
    // A step that would leave the 1e-4 to 1e3 scale range is dropped and the event is not
    // accepted.
    if (s < 1e-4 || s > 1e3) return;
    scale(krok, krok);
    FPowiekszony = true;
    Q_EMIT SkalaZmieniona();
    E->accept();
}

void TWidokSieci::UstawZakres(const QRectF& AZakres) {
    FZakres = AZakres;
    // Room to pan a little beyond the network, not to the grid's origin.
    const double m = std::max({AZakres.width(), AZakres.height(), 50.0});
    scene()->setSceneRect(AZakres.adjusted(-m, -m, m, m));
}

void TWidokSieci::resizeEvent(QResizeEvent* E) {
    QGraphicsView::resizeEvent(E);
    if (!FPowiekszony) Dopasuj();
}

TZakladkaSieci::TZakladkaSieci(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    setObjectName(QStringLiteral("ZakladkaSieci"));
    auto* pion = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    actDopasuj = new QAction(QStringLiteral("Dopasuj"), this);
    actDopasuj->setObjectName(QStringLiteral("actDopasuj"));
    actDopasuj->setToolTip(QStringLiteral("Cała sieć w oknie"));
    actProfil = new QAction(QStringLiteral("Profil podłużny"), this);
    actProfil->setObjectName(QStringLiteral("actProfilPodluzny"));
    actProfil->setToolTip(QStringLiteral("Profil podłużny studni wybranych na planie (Ctrl+klik) lub w zestawieniu, albo trasy od studni do studni"));
    actZapiszPlan = new QAction(QStringLiteral("Zapisz plan…"), this);
    actZapiszPlan->setObjectName(QStringLiteral("actZapiszPlan"));
    actZapiszPlan->setToolTip(QStringLiteral("Plan sieci na arkuszu A3 z ramką i tabliczką: PDF, DXF albo SVG"));
    for (QAction* a : {actDopasuj, actProfil, actZapiszPlan}) {
        auto* b = new QToolButton(this);
        b->setDefaultAction(a);
        b->setAccessibleName(a->text());
        pasek->addWidget(b);
    }
    auto* pomoc = new QLabel(QStringLiteral("Kółko myszy: powiększenie, przeciąganie: przesunięcie, dwuklik: edycja studni"), this);
    pomoc->setEnabled(false);
    pasek->addWidget(pomoc, 1);
    pion->addLayout(pasek);
    FScena = new QGraphicsScene(this);
    FScena->setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    FWidok = new TWidokSieci(FScena, this);
    // Mouse events arrive at the viewport, not at the view itself, so the filter is installed
    // there.
    FWidok->viewport()->installEventFilter(this);
    pion->addWidget(FWidok, 1);

    // A 22-pixel ring that ignores the view's scale, so it stays the same size at any zoom; z 10
    // keeps it above the circles (2) and the pipes (1).
    FWyroznienie = FScena->addEllipse(QRectF(-11, -11, 22, 22), QPen(QColor(0xFF, 0x6D, 0x00), 3), Qt::NoBrush);
    FWyroznienie->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    FWyroznienie->setZValue(10);
    FWyroznienie->setVisible(false);

    connect(actDopasuj, &QAction::triggered, FWidok, &TWidokSieci::Dopasuj);
    connect(actProfil, &QAction::triggered, this, &TZakladkaSieci::ProfilPodluzny);
    connect(actZapiszPlan, &QAction::triggered, this, &TZakladkaSieci::ZapiszPlan);
    connect(FWidok, &TWidokSieci::SkalaZmieniona, this, &TZakladkaSieci::PokazOpisy);
    connect(&FKontekst, &TKontekstProjektu::BiezacaZmieniona, this, &TZakladkaSieci::PokazBiezaca);
    // The scene starts empty, and FZalegle marks it as due for a full Synchronizuj.
    FZalegle = true;
}

QColor TZakladkaSieci::KolorStanu(const TStudnia& S) {
    // The message pictures' colours.
    const TTypyKomunikatow s = S.Komunikaty()->DajSygnaly();
    // The checks run from most to least serious, so a well with both an error and a warning is
    // drawn red.
    if (s.Zawiera(tkBlad)) return {0xD9, 0x30, 0x25};
    if (s.Zawiera(tkOstrzezenie)) return {0xF6, 0xBE, 0x00};
    if (s.Zawiera(tkInformacja) || s.Zawiera(tkZleRelacje)) return {0x1A, 0x73, 0xE8};
    return {0x2E, 0x9E, 0x44};
}

QGraphicsEllipseItem* TZakladkaSieci::Kolo(int AStudnia) const {
    Dogon();
    // Returns null for an index outside FStudnie.
    return AStudnia >= 0 && AStudnia < FStudnie.size() ? FStudnie[AStudnia].Kolo : nullptr;
}

QList<int> TZakladkaSieci::Zaznaczone() const {
    QList<int> w;
    // Duplicates are dropped and the result is sorted by well index, so the selection order does
    // not matter.
    for (const QGraphicsItem* i : FScena->selectedItems())
        if (const int s = StudniaElementu(i); s >= 0 && !w.contains(s)) w << s;
    std::sort(w.begin(), w.end());
    return w;
}

QString TZakladkaSieci::Podpowiedz(int AStudnia) const {
    const TStudnia* s = Dokument().Studnia(AStudnia);
    if (!s) return {};
    const QLocale l;
    // Formats metres with two decimals in the current locale, for example "123,45 m" in a Polish
    // locale.
    const auto metry = [&l](double m) { return l.toString(m, 'f', 2) + QStringLiteral(" m"); };
    const TElement* k = s->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    QStringList w{s->Nazwa(),
                  QStringLiteral("Rz. terenu: ") + metry(s->RzTerenuM()),
                  QStringLiteral("Rz. dna: ") + metry(s->RzDnaM()),
                  QStringLiteral("Linia: ") + s->TypStudniStr() + QStringLiteral(", ") + s->KlasaZwienczeniaStr(),
                  QStringLiteral("Kineta: ") + (k ? k->Nazwa() : QStringLiteral("brak")),
                  QStringLiteral("Cena: ") + TKamzarComponent::FormatujCene(Optymalizowany() ? s->DajOCene() : s->DajCene())};
    const QString komunikaty = s->Komunikaty()->AsStringHint().trimmed();
    // The well's messages are appended only when some text is left after trimming.
    if (!komunikaty.isEmpty()) w << komunikaty;
    return w.join(QLatin1Char('\n'));
}

void TZakladkaSieci::NaZmiane(const TOpisZmiany& Zmiana) {
    using Z = TZmianaDokumentu;
    using P = TPoleZmiany;
    // Tab visibility is settled before the hidden-tab deferral below, so the tab can appear or
    // disappear even when it is not shown.
    if (Zmiana.Rodzaje & (Z::Projekt | Z::Studnie)) UstawWidocznosc();
    // Colours follow every check, prices in the tooltips are read when shown; the plan shows no
    // count.
    const bool wiersze = Zmiana.Rodzaje & (Z::Projekt | Z::Studnie);
    // Returns when neither the project nor the well list changed and the notice is not about a
    // single well's fields other than quantity, since the plan shows no quantity.
    if (!wiersze && !(Zmiana.Rodzaje & Z::Studnia && Zmiana.Pola & ~TPolaZmiany(P::Ilosc))) return;
    if (FZalegle || !isVisible()) {
        FZalegle = true;
        return;
    }
    const int i = Zmiana.Studnia;
    // A change to the well list, or a well notice without an index, cannot be applied item by
    // item, so the whole plan is rebuilt.
    if (wiersze || i < 0) {
        Synchronizuj();
        return;
    }
    // The node hash is compared before and after the update. A hash that changed, or a circle that
    // appeared or disappeared (invalid versus valid QVariant), means the pipes may have moved, so
    // they are rebuilt.
    const QVariant wezel = i < FStudnie.size() && FStudnie[i].Kolo ? FStudnie[i].Kolo->data(KluczWezla) : QVariant();
    AktualizujStudnie(i);
    const QVariant nowy = i < FStudnie.size() && FStudnie[i].Kolo ? FStudnie[i].Kolo->data(KluczWezla) : QVariant();
    if (wezel != nowy) ZbudujRury();
    PokazBiezaca(FKontekst.BiezacaStudnia());
}

void TZakladkaSieci::OdswiezZalegle() { Synchronizuj(); }

void TZakladkaSieci::UstawWidocznosc() {
    // The tab shows or hides itself among its window's tabs.
    QTabWidget* z = nullptr;
    // Takes the nearest ancestor that is a QTabWidget; with none, or when this tab is not among
    // its pages, nothing is done.
    for (QWidget* w = parentWidget(); w && !z; w = w->parentWidget()) z = qobject_cast<QTabWidget*>(w);
    if (!z) return;
    const int nr = z->indexOf(this);
    if (nr < 0) return;
    bool siec = false;
    // The tab is wanted as soon as any well has a network node.
    for (int i = 0; i < Dokument().LiczbaStudni() && !siec; ++i) siec = Dokument().Studnia(i)->WezelSieci().has_value();
    // Moves to the first tab before hiding this one if it is the current tab.
    if (!siec && z->currentIndex() == nr) z->setCurrentIndex(0);
    // setTabVisible is called only when the state actually changes.
    if (z->isTabVisible(nr) != siec) z->setTabVisible(nr, siec);
}

void TZakladkaSieci::Synchronizuj() {
    FZalegle = false;
    const int n = Dokument().LiczbaStudni();
    // Circles of wells past the new count are deleted, together with their child labels, before
    // the vector shrinks and loses the pointers.
    for (int i = n; i < FStudnie.size(); ++i) delete FStudnie[i].Kolo;
    FStudnie.resize(n);
    for (int i = 0; i < n; ++i) AktualizujStudnie(i);
    ZbudujRury();
    PokazBiezaca(FKontekst.BiezacaStudnia());
    PokazOpisy();
    QRectF zakres;
    for (const TElementStudni& e : std::as_const(FStudnie))
        if (e.Kolo) zakres = zakres.isNull() ? e.Kolo->sceneBoundingRect() : zakres.united(e.Kolo->sceneBoundingRect());
    FWidok->UstawZakres(zakres);
    // Fits the view only once, on the first sync that has wells, so later rebuilds keep the user's
    // zoom and position.
    if (FPierwszeDopasowanie && n > 0) {
        FPierwszeDopasowanie = false;
        FWidok->Dopasuj();
    }
}

void TZakladkaSieci::AktualizujStudnie(int AIndeks) {
    if (AIndeks < 0 || AIndeks >= FStudnie.size()) return;
    const TStudnia* s = Dokument().Studnia(AIndeks);
    TElementStudni& e = FStudnie[AIndeks];
    const auto& w = s ? s->WezelSieci() : std::nullopt;
    // A well without a node, or with a node that has no centre, loses its circle; deleting the
    // circle also deletes its child name label, and e = {} clears both pointers.
    if (!w || !w->MaCentrum) {
        delete e.Kolo;
        e = {};
        return;
    }
    // Each circle and its label are created once and then only updated, so the index stored under
    // KluczStudni stays the well's own.
    if (!e.Kolo) {
        e.Kolo = FScena->addEllipse(QRectF());
        e.Kolo->setFlag(QGraphicsItem::ItemIsSelectable);
        e.Kolo->setZValue(2);
        e.Kolo->setData(KluczStudni, AIndeks);
        QPen pioro(QColor(0x30, 0x30, 0x30), 1.2);
        pioro.setCosmetic(true);
        e.Kolo->setPen(pioro);
        e.Nazwa = new QGraphicsSimpleTextItem(e.Kolo);
        e.Nazwa->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        FOpisy << e.Nazwa;
    }
    // Half the type's diameter, divided by 1000 into metres: a diameter of 1000 gives a radius of
    // 0.5.
    const double r = TRzutStudni::SrednicaTypu(s->TypStudni()) / 2000;
    e.Kolo->setRect(QRectF(-r, -r, 2 * r, 2 * r));
    // North is negated because the scene's y axis grows downward.
    e.Kolo->setPos(w->WschodM, -w->PolnocM);
    QColor kolor = KolorStanu(*s);
    e.Kolo->setBrush(kolor);
    // A hash of the node's JSON, which NaZmiane compares to decide whether the pipes need
    // rebuilding.
    e.Kolo->setData(KluczWezla, static_cast<qulonglong>(qHash(w->DoJson())));
    e.Nazwa->setText(s->Nazwa());
    // The label sits at the circle's upper-right edge.
    e.Nazwa->setPos(r, -r);
}

void TZakladkaSieci::ZbudujRury() {
    for (QGraphicsItem* r : std::as_const(FRury)) {
        // Deleting a line also deletes its child arrow and DN label, so they are removed from
        // FOpisy first.
        for (QGraphicsItem* d : r->childItems()) FOpisy.removeOne(d);
        delete r;
    }
    FRury.clear();
    QPen pioro(KolorRury, 1.6);
    pioro.setCosmetic(true);
    // The arrow is drawn pointing along +x with its tip at 7; the rotation below turns it along
    // the pipe.
    const QPolygonF grot({QPointF(7, 0), QPointF(-5, -4.5), QPointF(-5, 4.5)});
    for (const TRuraMiedzyStudniami& m : RuryMiedzyStudniami(*Dokument().Projekt()->StudList())) {
        // Pipes with an end well that has no circle are skipped.
        if (m.Od >= FStudnie.size() || m.Do >= FStudnie.size() || !FStudnie[m.Od].Kolo || !FStudnie[m.Do].Kolo) continue;
        const QPointF a = FStudnie[m.Od].Kolo->pos(), b = FStudnie[m.Do].Kolo->pos();
        auto* linia = FScena->addLine(QLineF(a, b), pioro);
        linia->setZValue(1);
        // The upstream well is stored as data 0 and the downstream well as data 1.
        linia->setData(KluczStudni, m.Od);
        linia->setData(KluczKonca, m.Do);
        linia->setToolTip(QStringLiteral("„%1”: %2 → %3").arg(m.Rura.Nazwa, Dokument().Studnia(m.Od)->Nazwa(), Dokument().Studnia(m.Do)->Nazwa()));
        // The arrow points the way the sewage flows, in the pipe's middle.
        auto* strzalka = new QGraphicsPolygonItem(grot, linia);
        strzalka->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        // The arrow sits at 45% of the way from the upstream end, while the DN label sits at the
        // midpoint.
        strzalka->setPos(a + (b - a) * 0.45);
        // atan2 gives the pipe's direction in scene coordinates; converted to degrees, it matches
        // QGraphicsItem's clockwise rotation on the y-down scene.
        strzalka->setRotation(std::atan2(b.y() - a.y(), b.x() - a.x()) * 180 / M_PI);
        strzalka->setBrush(KolorRury);
        strzalka->setPen(Qt::NoPen);
        FOpisy << strzalka;
        // A DN label is added only when DN() returns a nonzero value for the pipe's diameter.
        if (const int dn = TPolaczeniaStudni::DN(m.Rura.SrednicaM)) {
            auto* opis = new QGraphicsSimpleTextItem(QStringLiteral("DN%1").arg(dn), linia);
            opis->setFlag(QGraphicsItem::ItemIgnoresTransformations);
            opis->setPos((a + b) / 2);
            opis->setBrush(KolorRury);
            FOpisy << opis;
        }
        FRury << linia;
    }
    // Applies the current zoom to the new arrows and labels.
    PokazOpisy();
}

void TZakladkaSieci::PokazBiezaca(int AIndeks) {
    const QGraphicsEllipseItem* k = AIndeks >= 0 && AIndeks < FStudnie.size() ? FStudnie[AIndeks].Kolo : nullptr;
    FWyroznienie->setVisible(k);
    if (k) FWyroznienie->setPos(k->pos());
}

void TZakladkaSieci::PokazOpisy() {
    // m11 is the horizontal scale, that is, pixels per metre; at 0.5 every name, arrow and DN
    // label is hidden.
    const bool widoczne = FWidok->transform().m11() >= TWidokSieci::SkalaOpisow;
    for (QGraphicsItem* o : std::as_const(FOpisy)) o->setVisible(widoczne);
}

bool TZakladkaSieci::eventFilter(QObject* Obiekt, QEvent* E) {
    if (Obiekt != FWidok->viewport()) return TZakladkaProjektu::eventFilter(Obiekt, E);
    switch (E->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(E);
        // Only the left button picks a well. A single press sets the current well and then goes on
        // to the base filter, so the view's own selection and dragging still happen.
        const int s = m->button() == Qt::LeftButton ? StudniaElementu(FWidok->itemAt(m->position().toPoint())) : -1;
        if (s < 0) break;
        FKontekst.UstawBiezacaStudnie(s);
        if (E->type() == QEvent::MouseButtonDblClick) {
            // A double click opens the editor of the well just made current, and the event is
            // consumed.
            FKontekst.Akcje().actEdytuj->trigger();
            return true;
        }
        break;
    }
    case QEvent::ToolTip: {
        auto* h = static_cast<QHelpEvent*>(E);
        // Over anything other than a well, the event passes on, so pipe lines show their own
        // setToolTip text.
        const int s = StudniaElementu(FWidok->itemAt(h->pos()));
        if (s < 0) break;
        QToolTip::showText(h->globalPos(), Podpowiedz(s), FWidok);
        return true;
    }
    default: break;
    }
    return TZakladkaProjektu::eventFilter(Obiekt, E);
}

QList<int> TZakladkaSieci::StudnieProfilu() const {
    QList<int> w = Zaznaczone();
    // The wells grid is used only when the plan selects fewer than two wells.
    if (w.size() < 2 && FKontekst.SiatkaStudni()) w = FKontekst.SiatkaStudni()->Zaznaczone();
    return w.size() < 2 ? QList<int>() : w;
}

// A replaceable static function. The default one shows a modal dialog with "to" set to the last
// name and returns positions in ANazwy; with an empty name list that position is -1.
std::function<std::optional<QPair<int, int>>(const QStringList&, QWidget*)> TZakladkaSieci::WybierzTrase = [](const QStringList& ANazwy, QWidget* ARodzic) {
    QDialog okno(ARodzic);
    okno.setWindowTitle(QStringLiteral("Profil podłużny"));
    auto* f = new QFormLayout(&okno);
    auto* od = new QComboBox(&okno);
    auto* do_ = new QComboBox(&okno);
    od->addItems(ANazwy);
    do_->addItems(ANazwy);
    do_->setCurrentIndex(static_cast<int>(ANazwy.size()) - 1);
    f->addRow(QStringLiteral("&Od studni:"), od);
    f->addRow(QStringLiteral("&Do studni:"), do_);
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    QObject::connect(b, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
    f->addRow(b);
    if (okno.exec() != QDialog::Accepted) return std::optional<QPair<int, int>>();
    return std::optional<QPair<int, int>>({od->currentIndex(), do_->currentIndex()});
};

void TZakladkaSieci::ZapiszPlan() {
    int wybrany = 0;
    const QStringList filtry{QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("Rysunek DXF (*.dxf)"), QStringLiteral("Rysunek SVG (*.svg)")};
    const QString plik =
        FKontekst.Eksporty().WybierzPlikEksportu(QStringLiteral("Plan sieci"), filtry, {QStringLiteral("pdf"), QStringLiteral("dxf"), QStringLiteral("svg")}, wybrany);
    if (plik.isEmpty()) return;
    FKontekst.Eksporty().ZapiszEksport(plik, [&] {
        // The sheet is drawn inside the callback passed to ZapiszEksport, with today's date.
        const TRysunekArkuszy r = PlanSieci::Rysunek(*Dokument().Projekt(), QDate::currentDate());
        return wybrany == 0 ? MalarzArkuszy::Pdf(r, QStringLiteral("Plan sieci")) : wybrany == 1 ? r.Dxf() : r.Svg();
    });
}

void TZakladkaSieci::ProfilPodluzny() {
    FKontekst.Polecenie("ProfilPodluzny", [this] {
        const TStudList& studnie = *Dokument().Projekt()->StudList();
        const QList<int> wybrane = StudnieProfilu();
        TProfilPodluzny p;
        if (wybrane.size() >= 2) {
            p = TProfilPodluzny::ZeStudni(studnie, wybrane);
        } else {
            QStringList nazwy;
            QList<int> indeksy;
            // indeksy maps each position in the dialog's list back to a well index, because only
            // wells with a network node are offered.
            for (int i = 0; i < studnie.Count(); ++i)
                if (studnie.Items(i)->WezelSieci()) {
                    nazwy << studnie.Items(i)->Nazwa();
                    indeksy << i;
                }
            const auto trasa = WybierzTrase(nazwy, this);
            if (!trasa) return;
            // value(…, -1) turns a position outside the list into -1.
            p = TProfilPodluzny::Trasa(studnie, indeksy.value(trasa->first, -1), indeksy.value(trasa->second, -1));
        }
        const TTabliczka t = TRysunekArkuszy::Tabliczka(*Dokument().Projekt(), QStringLiteral("Profil podłużny kanału ") + p.Opis(), QDate::currentDate());
        // The form gets a callback that asks for a file and saves the data it provides;
        // WA_DeleteOnClose frees the form when it closes.
        auto* okno = new TProfilForm(std::move(p), t,
                                     [this](const QString& AFiltr, const QString& ARozszerzenie, const std::function<QByteArray()>& ADane) {
                                         int wybrany = 0;
                                         const QString plik =
                                             FKontekst.Eksporty().WybierzPlikEksportu(QStringLiteral("Profil podłużny"), {AFiltr}, {ARozszerzenie}, wybrany);
                                         if (!plik.isEmpty()) FKontekst.Eksporty().ZapiszEksport(plik, ADane);
                                     },
                                     FKontekst.Okno());
        okno->setAttribute(Qt::WA_DeleteOnClose);
        okno->show();
    });
}
