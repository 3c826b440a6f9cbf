/*
 * Computes the indicator's geometry from the box height and the well's figures in one step,
 * without painting, and paints it from that result. Ustaw stores the figures and schedules a
 * repaint; paintEvent and Geometria recompute the geometry from the current widget height each
 * time.
 */
#include "Studnia/TWskaznikWysokosci.h"

#include <QLocale>
#include <QPainter>

#include <cmath>

namespace {
// Halves to even, as every coordinate of the indicator.
int Zaokr(double x) { return static_cast<int>(std::nearbyint(x)); }
}  // namespace

TGeometriaWskaznika TGeometriaWskaznika::Oblicz(int Hb, int H, double Hm, double hmin, double hmax, double S) {
    TGeometriaWskaznika g;
    // Nothing is drawn for a non-positive height or a zero limit: Rysuj stays false and every
    // coordinate stays zero.
    if (H <= 0 || hmin == 0 || hmax == 0) return g;
    g.Rysuj = true;
    const double P = Hb - 10;
    // With S = 6000 the threshold is 5000, so a 5500 mm well is scaled by its own height.
    g.SkalaStudni = H > S * 5 / 6;
    if (g.SkalaStudni) {
        g.YStudni = P / 6 + 5;
        g.YMax = (Hb - 5) - P * (5.0 / 6) * hmax / H;
        g.YMin = (Hb - 5) - P * (5.0 / 6) * hmin / H;
        // Pixels per quarter metre: 5P/6 pixels span Hm metres, so Hb = 130, P = 120, Hm = 2 gives
        // 100 / 2 / 4 = 12.5.
        g.Krok = (5 * P / 6) / Hm / 4;
    } else {
        g.YStudni = (P + 5) - (H / hmax) * P;
        g.YMax = 5;
        g.YMin = (P + 5) - (hmin / hmax) * P;
        // Here P pixels span hmax converted to metres.
        g.Krok = P / (hmax / 1000) / 4;
    }
    // A zero, negative, NaN or infinite step leaves the scale without ticks while Rysuj stays
    // true.
    if (!(g.Krok > 0) || !std::isfinite(g.Krok)) return g;
    for (int k = 0;; ++k) {
        const double r = k * 0.25;
        // Ticks run every quarter metre until both Hm × 1.2 and hmax in metres are passed; Hm = 2
        // and hmax = 1500 give k = 0..9.
        if (!(r < Hm * 6 / 5 || r < hmax / 1000)) break;
        // Tick 0 sits at the bottom, y = P + 5, and each further tick is Krok pixels higher.
        const int y = Zaokr(P - k * g.Krok) + 5;
        // Whole metres reach x = 5, half metres 17, quarters 23; only the longest ticks get a
        // label.
        const int koniec = k % 4 == 0 ? 5 : (k % 2 == 0 ? 17 : 23);
        g.Podzialki.push_back({y, r, koniec});
    }
    return g;
}

TWskaznikWysokosci::TWskaznikWysokosci(QWidget* Rodzic) : QWidget(Rodzic) {
    setObjectName(QStringLiteral("WskaznikWysokosci"));
    setMinimumWidth(52);
}

void TWskaznikWysokosci::Ustaw(int H, double Hm, double hmin, double hmax, double S) {
    FH = H;
    FHm = Hm;
    FHmin = hmin;
    FHmax = hmax;
    FS = S;
    update();
}

TGeometriaWskaznika TWskaznikWysokosci::Geometria() const { return TGeometriaWskaznika::Oblicz(height(), FH, FHm, FHmin, FHmax, FS); }

void TWskaznikWysokosci::paintEvent(QPaintEvent*) {
    const TGeometriaWskaznika g = Geometria();
    if (!g.Rysuj) return;
    const int Hb = height(), Wb = width(), P = Hb - 10;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const auto pas = [&](int x1, int x2, int y1, int y2, const QColor& c) {
        p.fillRect(QRect(QPoint(x1, std::min(y1, y2)), QPoint(x2, std::max(y1, y2))), c);
    };
    // pas accepts the two y values in either order.
    pas(17, 27, Hb - 5, Zaokr(g.YStudni), Qt::yellow);
    pas(5, 15, 5, Hb - 5, QColor(0xFF, 0xFB, 0xF0));
    pas(5, 15, Zaokr(g.YMin), Hb - 5, Qt::red);
    pas(5, 15, Zaokr(g.YMax), Zaokr(g.YMin), QColor(0x00, 0xFF, 0x00));
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawLine(27, 5, 27, P + 5);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    const QLocale l;
    for (const auto& t : g.Podzialki) {
        p.drawLine(27, t.Y, t.KoniecX, t.Y);
        if (t.KoniecX == 5) p.drawText(30, t.Y - 5 + 10, l.toString(t.Metry, 'f', 0));
    }
    p.setPen(Qt::black);
    p.drawLine(5, Zaokr(g.YStudni), 27, Zaokr(g.YStudni));
    p.setPen(Qt::red);
    p.drawLine(5, P + 5, 15, P + 5);
    p.setPen(Qt::black);
    p.drawText(30, Zaokr(g.YStudni) - 10 + 10, l.toString(FHm, 'f', 1));
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, Wb - 1, Hb - 1);
}
