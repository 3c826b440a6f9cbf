/*
 * Shows one picture in a child widget that the dialog moves and resizes to pan and zoom. The child
 * draws its pixmap scaled into its own size, and the dialog changes that size by 10% per step from
 * the context menu or the wheel. The event filter forwards mouse events on the picture to the
 * dialog's own handlers in dialog coordinates, so press, move and release share one drag state.
 * Loading a new file only swaps the pixmap, so zoom and vertical position carry over. Only the
 * horizontal position is re-centred on show and activation.
 */
#include "Obr/TObrForm.h"

#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TListyIkon.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

void TObrazek::UstawObraz(const QPixmap& Obraz) {
    FObraz = Obraz;
    update();
}

void TObrazek::paintEvent(QPaintEvent*) {
    // A null pixmap draws nothing, leaving the dialog's white background.
    if (FObraz.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Keeps the aspect ratio and anchors the image at the top left. For example, a 1000×500 pixmap
    // in a 561×737 widget draws at 561×280.
    const QSize s = FObraz.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawPixmap(QRect(QPoint(0, 0), s), FObraz);
}

TObrForm::TObrForm(const TListyIkon* Ikony, QWidget* Rodzic) : QDialog(Rodzic) {
    setObjectName(QStringLiteral("ObrForm"));
    setWindowTitle(QStringLiteral("Rysunek techniczny studzienki"));
    setFixedSize(635, 735);
    // The dialog fills white, so the area uncovered when the picture is panned or shrunk is white.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    FObrazek = new TObrazek(this);
    FObrazek->setObjectName(QStringLiteral("Obrazek"));
    FObrazek->setGeometry(0, 0, 561, 737);
    // The filter routes the picture's mouse events to the dialog so dragging works on the picture
    // itself.
    FObrazek->installEventFilter(this);

    FMenu = new QMenu(this);
    // With no icon lists, the menu entries have no icons.
    const auto ikona = [Ikony](int nr) { return Ikony ? Ikony->Ikona(nr) : QIcon(); };
    FMenu->addAction(ikona(NumeryIkon::Powieksz), QStringLiteral("Powiększ"), this, &TObrForm::Powieksz);
    FMenu->addAction(ikona(NumeryIkon::Pomniejsz), QStringLiteral("Pomniejsz"), this, &TObrForm::Pomniejsz);
    FMenu->addSeparator();
    FMenu->addAction(ikona(NumeryIkon::Zamknij), QStringLiteral("Zamknij"), this, &QDialog::close);
}

bool TObrForm::Wczytaj(const QString& Plik) {
    const QPixmap p(Plik);
    // A file that fails to load leaves the previous picture in place.
    if (p.isNull()) return false;
    FObrazek->UstawObraz(p);
    return true;
}

namespace {
// Halves to even, as the viewer always rounded.
int Zaokraglij(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

// Moves each edge out by 5% of that side, so width and height grow by 10% and the centre stays
// put. For example, (0,0,561,737) gives left -28.05→-28, top -36.85→-37, width 617.1→617 and
// height 810.7→811.
QRect TObrForm::Powiekszony(const QRect& R) {
    const double w = R.width(), h = R.height();
    return QRect(Zaokraglij(R.left() - 0.05 * w), Zaokraglij(R.top() - 0.05 * h), Zaokraglij(w + 0.1 * w),
                 Zaokraglij(h + 0.1 * h));
}

// The mirror step, moving each edge in by 5%. Because of rounding, one step in and one step out
// need not restore the frame: a width of 617 shrinks to 555, not 561.
QRect TObrForm::Pomniejszony(const QRect& R) {
    const double w = R.width(), h = R.height();
    return QRect(Zaokraglij(R.left() + 0.05 * w), Zaokraglij(R.top() + 0.05 * h), Zaokraglij(w - 0.1 * w),
                 Zaokraglij(h - 0.1 * h));
}

void TObrForm::Powieksz() { FObrazek->setGeometry(Powiekszony(FObrazek->geometry())); }
void TObrForm::Pomniejsz() { FObrazek->setGeometry(Pomniejszony(FObrazek->geometry())); }

bool TObrForm::event(QEvent* E) {
    // On every show and activation, the scaling is reset and the picture is centred horizontally.
    // Its vertical offset is kept.
    if (E->type() == QEvent::WindowActivate || E->type() == QEvent::Show) {
        TFormHelpers::ResetScaling(this);
        FObrazek->move(width() / 2 - FObrazek->width() / 2, FObrazek->y());
    }
    return QDialog::event(E);
}

void TObrForm::Nacisnij(const QPoint& W) {
    // Stores the press point and the picture's position; mouseMoveEvent offsets the picture from
    // both.
    MyszkaWcisnieta = true;
    setCursor(Qt::SizeAllCursor);
    OrigX = W.x();
    OrigY = W.y();
    OrigLeft = FObrazek->x();
    OrigTop = FObrazek->y();
}

bool TObrForm::eventFilter(QObject* Obiekt, QEvent* E) {
    if (Obiekt == FObrazek) {
        // Events on the picture are the window's, in the window's coordinates.
        switch (E->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease: {
                auto* m = static_cast<QMouseEvent*>(E);
                // Adding the picture's position turns its local point into dialog coordinates.
                // Returning true keeps the picture widget from handling the event itself.
                QMouseEvent w(m->type(), m->position() + FObrazek->pos(), m->globalPosition(), m->button(), m->buttons(),
                              m->modifiers());
                if (m->type() == QEvent::MouseButtonPress) mousePressEvent(&w);
                else if (m->type() == QEvent::MouseMove) mouseMoveEvent(&w);
                else mouseReleaseEvent(&w);
                return true;
            }
            default: break;
        }
    }
    return QDialog::eventFilter(Obiekt, E);
}

void TObrForm::mousePressEvent(QMouseEvent* E) {
    // The right button opens the menu at the pointer. Other buttons are ignored.
    if (E->button() == Qt::LeftButton) Nacisnij(E->position().toPoint());
    else if (E->button() == Qt::RightButton) FMenu->popup(E->globalPosition().toPoint());
}

void TObrForm::mouseMoveEvent(QMouseEvent* E) {
    if (!MyszkaWcisnieta) return;
    const QPoint p = E->position().toPoint();
    // New position = original position + pointer movement. For example, a press at (100,100) with
    // the picture at (30,0), then the pointer at (120,90), moves the picture to (50,-10).
    FObrazek->move(p.x() + OrigLeft - OrigX, p.y() + OrigTop - OrigY);
}

void TObrForm::mouseReleaseEvent(QMouseEvent* E) {
    // Only a left release ends the drag, so a right click during a drag leaves it active.
    if (E->button() != Qt::LeftButton) return;
    MyszkaWcisnieta = false;
    unsetCursor();
}

void TObrForm::wheelEvent(QWheelEvent* E) {
    // One zoom step per wheel event whatever the delta size. A purely horizontal scroll does
    // nothing.
    if (E->angleDelta().y() > 0) Powieksz();
    else if (E->angleDelta().y() < 0) Pomniejsz();
}
