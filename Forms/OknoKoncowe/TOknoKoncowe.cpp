/*
 * Asks the closing question in a frameless, fixed-size dialog drawn from one picture. Two
 * invisible button areas sit at fixed rectangles over the picture's answers. Tak accepts, Nie
 * rejects, and Execute turns the modal result into a bool. The areas draw only a hover frame. When
 * the picture is missing, the dialog draws the question and both answer labels itself, in the same
 * rectangles.
 */
#include "OknoKoncowe/TOknoKoncowe.h"

#include "Helpers/TFormHelpers.h"

#include <QDir>
#include <QPainter>

// Dialog pixel rectangles that must line up with the answers drawn in the picture.
const QRect TOknoKoncowe::ObszarTak(59, 236, 79, 32);
const QRect TOknoKoncowe::ObszarNie(169, 236, 79, 32);

TObszarOdpowiedzi::TObszarOdpowiedzi(const QString& Tekst, const QRect& Miejsce, QWidget* Rodzic)
    : QAbstractButton(Rodzic) {
    setText(Tekst);
    setAccessibleName(Tekst);
    setGeometry(Miejsce);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // WA_Hover makes Qt repaint the area when the pointer enters or leaves. StrongFocus lets Tab
    // reach it.
    setAttribute(Qt::WA_Hover);
}

void TObszarOdpowiedzi::paintEvent(QPaintEvent*) {
    // The picture carries the answer; only the frame of the area under the pointer is ours (a
    // focused area away from the pointer draws none: two frames would answer twice).
    if (!underMouse()) return;
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TObszarOdpowiedzi::enterEvent(QEnterEvent* E) {
    QAbstractButton::enterEvent(E);
    update();
}

void TObszarOdpowiedzi::leaveEvent(QEvent* E) {
    QAbstractButton::leaveEvent(E);
    update();
}

TOknoKoncowe::TOknoKoncowe(const QString& FolderObrazkow, QWidget* Rodzic)
    : QDialog(Rodzic, Qt::Dialog | Qt::FramelessWindowHint),
      FObraz(QDir(FolderObrazkow).filePath(QStringLiteral("okno_koncowe.png"))) {
    setObjectName(QStringLiteral("OknoKoncowe"));
    setWindowTitle(QStringLiteral(" Zamykanie programu"));
    setFixedSize(306, 335);
    FTak = new TObszarOdpowiedzi(QStringLiteral("Tak"), ObszarTak, this);
    FNie = new TObszarOdpowiedzi(QStringLiteral("Nie"), ObszarNie, this);
    // Connected to pressed, not clicked, so the answer is given on the press without waiting for
    // the release.
    connect(FTak, &QAbstractButton::pressed, this, &QDialog::accept);
    connect(FNie, &QAbstractButton::pressed, this, &QDialog::reject);
}

void TOknoKoncowe::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!FObraz.isNull()) {
        p.drawPixmap(rect(), FObraz);
        return;
    }
    // Without the picture the question still has to be readable.
    p.fillRect(rect(), palette().window());
    p.drawText(QRect(0, 80, width(), 120), Qt::AlignCenter, QStringLiteral("Czy na pewno chcesz\nzamknąć program?"));
    p.drawText(ObszarTak, Qt::AlignCenter, FTak->text());
    p.drawText(ObszarNie, Qt::AlignCenter, FNie->text());
}

void TOknoKoncowe::showEvent(QShowEvent* E) {
    TFormHelpers::ResetScaling(this);
    // Centres the dialog on the parent's top-level window before it appears.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    QDialog::showEvent(E);
}

// Anything but Tak, including Escape, which rejects the dialog, gives false.
bool TOknoKoncowe::Execute() { return exec() == QDialog::Accepted; }
