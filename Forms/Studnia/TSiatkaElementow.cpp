/*
 * Shows the well's element stack as a table that marks wrong joints in red, starts drags of its
 * own rows and takes drops of rows or catalogue elements. It never changes the stack itself: the
 * owner supplies the well, whether the well's own order is shown, the catalogue lookup and the two
 * callbacks that carry out a move or an insertion. A drag runs mousePressEvent (start point),
 * mouseMoveEvent (QDrag with the row index), dragMoveEvent (blue marker), then dropEvent, which
 * hands over to Upusc.
 */
#include "Studnia/TSiatkaElementow.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

const QString TSiatkaElementow::TypMime = QStringLiteral("application/x-kamzar-wiersz-studni");

TSiatkaElementow::TSiatkaElementow(QWidget* Rodzic) : QTableView(Rodzic) {
    // Item views get drag events on the viewport, so both the view and its viewport must accept
    // drops.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The view's own indicator is off; paintEvent draws a blue band at FLiniaUpuszczenia instead.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QList<int> TSiatkaElementow::CzerwoneLinie() const {
    QList<int> y;
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    // Nothing is marked outside the well's own order or on an empty stack.
    if (!s || !(KolejnoscStudni && KolejnoscStudni()) || s->Elementy()->Count() == 0) return y;
    const TElemList* l = s->Elementy();
    for (int i = 0; i < l->Count(); ++i) {
        const int g = rowViewportPosition(i);
        // Rows lying wholly above the viewport are skipped; rows below it are not.
        if (g < -rowHeight(i)) continue;
        if (!l->Items(i)->RelOK()) y << std::max(0, g - 1);
    }
    // No closure: a line at the top of the first row. No channel base: one on the last pixel of
    // the last row.
    if (s->IloscZwienczen() == 0) y << std::max(0, rowViewportPosition(0));
    if (s->IloscKinet() == 0) y << rowViewportPosition(l->Count() - 1) + rowHeight(l->Count() - 1) - 1;
    return y;
}

void TSiatkaElementow::paintEvent(QPaintEvent* E) {
    QTableView::paintEvent(E);
    QPainter p(viewport());
    p.setPen(QPen(Qt::red, 1));
    for (const int y : CzerwoneLinie()) p.drawLine(0, y, viewport()->width(), y);
    // A 2-pixel band centred on the insertion point.
    if (FLiniaUpuszczenia >= 0) p.fillRect(QRect(0, FLiniaUpuszczenia - 1, viewport()->width(), 2), Qt::blue);
}

void TSiatkaElementow::mousePressEvent(QMouseEvent* E) {
    if (E->button() == Qt::LeftButton) FStart = E->position().toPoint();
    QTableView::mousePressEvent(E);
}

void TSiatkaElementow::mouseMoveEvent(QMouseEvent* E) {
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    // Rows move only in the well's own order and when there is something to move past.
    if ((E->buttons() & Qt::LeftButton) && s && s->Elementy()->Count() > 1 && KolejnoscStudni && KolejnoscStudni() &&
        (E->position().toPoint() - FStart).manhattanLength() >= 15) {
        // The record under the press point, not under the cursor; when negative, no drag starts
        // and the table handles the move.
        FDragIndeks = DBGridRecNoAtRow(this, FStart.y());
        if (FDragIndeks >= 0) {
            auto* m = new QMimeData;
            m->setData(TypMime, QByteArray::number(FDragIndeks));
            auto* d = new QDrag(this);
            d->setMimeData(m);
            // exec blocks until the drag ends; the return keeps QTableView from starting its own
            // drag or selection.
            d->exec(Qt::MoveAction);
            FDragIndeks = -1;
            return;
        }
    }
    QTableView::mouseMoveEvent(E);
}

bool TSiatkaElementow::Akceptuj(const QMimeData* M) const {
    if (!M) return false;
    // Rows may move only in the well's own order; any other data counts only when the catalogue
    // turns it into an element.
    if (M->hasFormat(TypMime)) return KolejnoscStudni && KolejnoscStudni();
    return ElementKatalogu && ElementKatalogu(M);
}

bool TSiatkaElementow::WZasiegu(const QPoint& P) const {
    // As far as 8 pixels under the last row (a drop there goes to the bottom); an empty stack
    // takes a catalogue element anywhere.
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    const int n = s ? s->Elementy()->Count() : 0;
    // With the last row at y=100 and 20 high, a drop counts while y < 128.
    return n == 0 || P.y() < rowViewportPosition(n - 1) + rowHeight(n - 1) + 8;
}

int TSiatkaElementow::PozycjaUpuszczenia(const QPoint& P) const {
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    const int n = s ? s->Elementy()->Count() : 0;
    const int r = DBGridRecNoAtRow(this, P.y());
    // Below every row the position is n, so the element is appended.
    return r < 0 ? n : r;
}

void TSiatkaElementow::dragEnterEvent(QDragEnterEvent* E) {
    if (Akceptuj(E->mimeData())) E->acceptProposedAction();
    else E->ignore();
}

void TSiatkaElementow::dragMoveEvent(QDragMoveEvent* E) {
    if (!Akceptuj(E->mimeData()) || !WZasiegu(E->position().toPoint())) {
        if (FLiniaUpuszczenia >= 0) {
            FLiniaUpuszczenia = -1;
            viewport()->update();
        }
        E->ignore();
        return;
    }
    E->acceptProposedAction();
    const TStudnia* s = Studnia();
    const int poz = PozycjaUpuszczenia(E->position().toPoint());
    const int n = s->Elementy()->Count();
    // The marker goes at the top of row poz, or under the last row when appending.
    FLiniaUpuszczenia = n == 0 ? 0 : (poz < n ? rowViewportPosition(poz) : rowViewportPosition(n - 1) + rowHeight(n - 1));
    viewport()->update();
}

void TSiatkaElementow::dragLeaveEvent(QDragLeaveEvent*) {
    FLiniaUpuszczenia = -1;
    viewport()->update();
}

void TSiatkaElementow::dropEvent(QDropEvent* E) {
    FLiniaUpuszczenia = -1;
    viewport()->update();
    const QMimeData* m = E->mimeData();
    if (!Upusc(m, E->position().toPoint())) {
        E->ignore();
        return;
    }
    // A row move is reported as a move, a catalogue element as a copy.
    E->setDropAction(m->hasFormat(TypMime) ? Qt::MoveAction : Qt::CopyAction);
    E->accept();
}

bool TSiatkaElementow::Upusc(const QMimeData* M, const QPoint& P) {
    if (!Akceptuj(M) || !WZasiegu(P)) return false;
    int poz = PozycjaUpuszczenia(P);
    if (M->hasFormat(TypMime)) {
        const int z = M->data(TypMime).toInt();
        // Taking row z out first shifts later positions up: moving row 1 before row 4 gives poz 3.
        // A drop just under its own row (z=2, poz=3) leaves z==poz, so nothing moves.
        if (z < poz) --poz;
        const int n = Studnia()->Elementy()->Count();
        if (Przesunieto && z != poz && poz < n) Przesunieto(z, poz);
    } else if (Upuszczono) {
        Upuszczono(ElementKatalogu(M), poz);
    }
    // True once accepted and in range, even when Upuszczono is not set.
    return true;
}
