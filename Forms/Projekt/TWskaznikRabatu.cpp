/*
 * Draws one vertical bar for a stored share of the price. The lower part, painted green, shows the
 * share. The part above it takes a colour computed from the share, and a percentage label sits
 * over the bar. With no share stored, the whole bar is green and the label reads 100%.
 */
#include "Projekt/TWskaznikRabatu.h"

#include <QPainter>
#include <cmath>

TWskaznikRabatu::TWskaznikRabatu(QWidget* Rodzic) : QWidget(Rodzic) {
    setObjectName(QStringLiteral("WskaznikRabatu"));
    setMinimumSize(48, 160);
    setAccessibleName(QStringLiteral("Wskaźnik rabatu"));
}

void TWskaznikRabatu::Ustaw(std::optional<double> Udzial) {
    FUdzial = Udzial;
    // Only schedules a repaint; all the drawing happens in paintEvent.
    update();
}

// Rounding halves to even, as the bar always did.
int TWskaznikRabatu::WysokoscDolna(int H, double Udzial) { return static_cast<int>(std::nearbyint(H * Udzial)); }

QColor TWskaznikRabatu::KolorGorny(double Udzial) {
    // Red falls and green rises as the share grows. For example, 0.25 gives red 191 and green 64.
    // The clamps keep shares outside 0..1 within the colour range.
    const int r = std::max(0, static_cast<int>(std::nearbyint(255 - 255 * Udzial)));
    const int g = std::min(255, static_cast<int>(std::nearbyint(255 * Udzial)));
    return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), 0);
}

QString TWskaznikRabatu::Etykieta() const {
    return FUdzial ? QString::number(static_cast<int>(std::nearbyint(100 * *FUdzial))) + QLatin1Char('%') : QStringLiteral("100%");
}

void TWskaznikRabatu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The top strip holds the label. The bar is inset 8 pixels at each side and 2 pixels at the
    // bottom.
    const int etykieta = fontMetrics().height() + 4;
    const QRect pasek(8, etykieta, width() - 16, height() - etykieta - 2);
    const int dolna = FUdzial ? WysokoscDolna(pasek.height(), *FUdzial) : pasek.height();
    // QRect's bottom() is inclusive, hence the +1. For a bar 100 pixels high and a share of 0.7,
    // the lower part is 70 pixels and the upper part 30.
    p.fillRect(QRect(pasek.left(), pasek.bottom() - dolna + 1, pasek.width(), dolna), QColor(0x00, 0xFF, 0x00));
    if (FUdzial) p.fillRect(QRect(pasek.left(), pasek.top(), pasek.width(), pasek.height() - dolna), KolorGorny(*FUdzial));
    p.setPen(Qt::darkGray);
    p.drawRect(pasek.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(0, 0, width(), etykieta), Qt::AlignCenter, Etykieta());
}
