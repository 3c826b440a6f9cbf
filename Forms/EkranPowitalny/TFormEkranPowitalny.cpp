/*
 * Shows a frameless splash window with a picture drawn in code and a status line at its foot.
 * PodepnijDo hooks the start-up object's status callback to WpiszStatus. WpiszStatus forces each
 * new status onto the screen while start-up still blocks the thread.
 */
#include "EkranPowitalny/TFormEkranPowitalny.h"

#include "StartProgramu/TStartProgramu.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace {
// Drawn here rather than shipped, so the splash never depends on the picture folder.
QPixmap obrazPowitalny() {
    // Fixed at 350 by 350 to match the window and the label that covers it.
    QPixmap p(350, 350);
    p.fill(QColor(0xEE, 0xF1, 0xF4));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x4A, 0x5A, 0x6A), 3));
    g.setBrush(QColor(0xB8, 0xC4, 0xCE));
    g.drawRect(135, 70, 80, 170);          // shaft
    g.drawRect(105, 240, 140, 40);         // channel base
    g.setBrush(QColor(0x55, 0x5F, 0x68));
    g.drawRect(120, 55, 110, 15);          // manhole top
    g.setPen(QColor(0x24, 0x3B, 0x55));
    QFont f = g.font();
    f.setPointSize(22);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 8, 350, 40), Qt::AlignCenter, QStringLiteral("ZAMB SARVO"));
    return p;
}
}  // namespace

TFormEkranPowitalny::TFormEkranPowitalny(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setFixedSize(350, 350);
    Obrazek = new QLabel(this);
    Obrazek->setGeometry(0, 0, 350, 350);
    Obrazek->setPixmap(obrazPowitalny());
    LabelAktOperacja = new QLabel(this);
    LabelAktOperacja->setGeometry(10, 310, 330, 24);
    LabelAktOperacja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelAktOperacja->setStyleSheet(QStringLiteral("color: grey;"));
    // Centred on the primary screen; without one, the window keeps its default position.
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TFormEkranPowitalny::PodepnijDo(TStartProgramu& Start) {
    // Assigning replaces any handler the start-up object had before.
    Start.OnStatusChange = [this](TStartProgramu*, const QString& s) { WpiszStatus(s); };
}

void TFormEkranPowitalny::WpiszStatus(const QString& Status) {
    LabelAktOperacja->setText(Status);
    // repaint draws at once instead of queuing an update. Processing events without user input
    // lets the window system show it, while clicks cannot act during start-up.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TFormEkranPowitalny::Status() const { return LabelAktOperacja->text(); }
