/*
 * Implements the drawing helpers on QPainter. Maluj creates the image, fills the background, turns
 * on antialiasing and scales logical units to pixels, then hands the painter to the caller's
 * drawing function, inside which Bryla, Krociec, Skrzynka and Napis draw in those logical units.
 * Shading comes from gradients built from the material's fill colour, and outlines use its outline
 * colour at a width tied to the shape's size. The shape helpers set pen and brush and leave them
 * set; only the clip used for the ribs is saved and restored.
 */
#include "Pedzel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>

namespace Obrazki {

// Example: 800 × 800 pixels over a 400 × 400 space scales by 2 in each direction; unequal ratios
// stretch the drawing.
QImage Maluj(int w, int h, double logW, double logH, bool przezroczysty,
             const std::function<void(QPainter&)>& rysuj) {
    // The transparent variant needs an alpha channel; the opaque one fills with the shared
    // background colour instead.
    QImage img(w, h, przezroczysty ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(przezroczysty ? QColor(Qt::transparent) : Kolory::Tlo);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling is set before the caller draws, so all of its coordinates, pen widths and font sizes
    // are in logical units.
    p.scale(w / logW, h / logH);
    rysuj(p);
    return img;
}

namespace {

// Horizontal shading across a body: darker at the left edge, highlight at 30 %, the plain colour
// at 75 % and darkest at the right edge, so the body reads as lit from the left.
QLinearGradient Cieniowanie(double x1, double x2, const QColor& c) {
    QLinearGradient g(x1, 0, x2, 0);
    g.setColorAt(0.0, c.darker(112));
    g.setColorAt(0.3, c.lighter(128));
    g.setColorAt(0.75, c);
    g.setColorAt(1.0, c.darker(140));
    return g;
}

// Outline width grows with the shape: width 120 gives 2, 60 is held up at 1.5 and 300 is held down
// at 4.
double Kontur(double w) { return std::clamp(w / 60.0, 1.5, 4.0); }

}  // namespace

void Bryla(QPainter& p, double cxD, double wD, double cxG, double wG, double yG, double yD,
           const Material& m, Gora gora, double zebra, double wnetrze) {
    // Ellipse height is 22 % of its width, which gives the slightly-from-above look; a width of
    // 200 makes the rims 44 high.
    const double eD = wD * 0.22, eG = wG * 0.22;
    const QRectF dol(cxD - wD / 2, yD - eD / 2, wD, eD);
    const QRectF gorna(cxG - wG / 2, yG - eG / 2, wG, eG);
    // The gradient spans the wider of the two rims, so a cone is shaded across its full
    // silhouette.
    const double lewy = std::min(cxD - wD / 2, cxG - wG / 2);
    const double prawy = std::max(cxD + wD / 2, cxG + wG / 2);

    // Silhouette: top-left down to bottom-left, along the lower half of the bottom ellipse (Qt
    // angles 180 through 270 to 360), up the right side, then back along the upper half of the top
    // ellipse. The front of the bottom rim is visible and the back of the top rim closes the
    // outline.
    QPainterPath bok;
    bok.moveTo(cxG - wG / 2, yG);
    bok.lineTo(cxD - wD / 2, yD);
    bok.arcTo(dol, 180, 180);
    bok.lineTo(cxG + wG / 2, yG);
    bok.arcTo(gorna, 0, 180);
    bok.closeSubpath();

    const double kontur = Kontur(std::max(wD, wG));
    p.setPen(QPen(m.kontur, kontur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Cieniowanie(lewy, prawy, m.wypelnienie));
    p.drawPath(bok);

    // Ribs are lower half-ellipses clipped to the body, starting one rib below the top and
    // stopping 0.4 rib short of the bottom. With yG 100, yD 300 and zebra 50 they fall at 150, 200
    // and 250. Centre and width are interpolated, so ribs follow a cone as well.
    if (zebra > 0) {
        p.save();
        p.setClipPath(bok);
        p.setPen(QPen(m.wypelnienie.darker(150), std::max(1.5, zebra * 0.28)));
        p.setBrush(Qt::NoBrush);
        for (double y = yG + zebra; y < yD - zebra * 0.4; y += zebra) {
            const double t = (y - yG) / (yD - yG);
            const double cx = cxG + (cxD - cxG) * t, w = wG + (wD - wG) * t, e = w * 0.22;
            QPainterPath zebro;
            zebro.arcMoveTo(QRectF(cx - w / 2, y - e / 2, w, e), 180);
            zebro.arcTo(QRectF(cx - w / 2, y - e / 2, w, e), 180, 180);
            p.drawPath(zebro);
        }
        p.restore();
    }

    // The plain pen replaces the round-capped one before the top is drawn.
    p.setPen(QPen(m.kontur, kontur));
    // A closed top is one lighter lid ellipse and nothing more.
    if (gora == Gora::Zamknieta) {
        p.setBrush(m.wypelnienie.lighter(118));
        p.drawEllipse(gorna);
        return;
    }
    p.setBrush(m.wypelnienie.lighter(110));
    p.drawEllipse(gorna);
    // The opening is the top ellipse scaled by wnetrze; 0.84 leaves a rim of 8 % of the width on
    // each side.
    const QRectF srodek(cxG - wG * wnetrze / 2, yG - eG * wnetrze / 2, wG * wnetrze, eG * wnetrze);
    // Open tops show the dark interior; a ring shows a darkened background, so it looks hollow.
    p.setBrush(gora == Gora::Otwarta ? Kolory::Wnetrze : Kolory::Tlo.darker(108));
    p.drawEllipse(srodek);
}

// x2 is the open end, so the socket, the bands and the end view all sit at x2 whichever side the
// stub points to.
void Krociec(QPainter& p, double x1, double x2, double yc, double d, const Material& m,
             double kielich, int opaski) {
    const double lewy = std::min(x1, x2), prawy = std::max(x1, x2);
    // Vertical shading across the stub's diameter, lightest near the top, like the bodies but
    // turned.
    const auto cien = [&](double srednica) {
        QLinearGradient g(0, yc - srednica / 2, 0, yc + srednica / 2);
        g.setColorAt(0.0, m.wypelnienie.darker(110));
        g.setColorAt(0.3, m.wypelnienie.lighter(130));
        g.setColorAt(1.0, m.wypelnienie.darker(140));
        return g;
    };
    const double kontur = Kontur(d * 2);
    p.setPen(QPen(m.kontur, kontur));
    p.setBrush(cien(d));
    p.drawRect(QRectF(lewy, yc - d / 2, prawy - lewy, d));
    // kier is +1 when the stub points right and -1 when it points left, and places the socket and
    // bands from x2 inwards.
    const double kier = x2 > x1 ? 1 : -1;
    double dk = d;
    // The socket is 1.3 times the diameter, kielich long and flush with the open end, and the end
    // ellipse takes its size.
    if (kielich > 0) {
        dk = d * 1.3;
        p.setBrush(cien(dk));
        const double xs = x2 - kier * kielich;
        p.drawRect(QRectF(std::min(xs, x2), yc - dk / 2, kielich, dk));
    }
    p.setPen(QPen(m.kontur, kontur * 1.4));
    // Bands are spaced from the open end: with two bands on a stub of length L they fall at L/3.5
    // and 2L/3.5 from x2.
    for (int i = 1; i <= opaski; ++i) {
        const double x = x2 - kier * (prawy - lewy) * i / (opaski + 1.5);
        p.drawLine(QPointF(x, yc - d / 2), QPointF(x, yc + d / 2));
    }
    p.setPen(QPen(m.kontur, kontur));
    p.setBrush(m.wypelnienie.lighter(110));
    // The open end is seen edge-on: a narrow rim ellipse 0.4 of the diameter wide, with the dark
    // bore inside.
    p.drawEllipse(QPointF(x2, yc), dk * 0.2, dk / 2);
    p.setBrush(Kolory::Wnetrze);
    p.drawEllipse(QPointF(x2, yc), dk * 0.15, dk * 0.38);
}

// The side face and the top face are drawn before the front rectangle, so the front's outline lies
// over their shared edges.
void Skrzynka(QPainter& p, double x, double y, double w, double h, double g, const Material& m) {
    p.setPen(QPen(m.kontur, Kontur(w), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(m.wypelnienie.darker(112));
    p.drawPolygon(QPolygonF({QPointF(x + w, y + g), QPointF(x + w + g, y), QPointF(x + w + g, y + h),
                             QPointF(x + w, y + g + h)}));
    p.setBrush(m.wypelnienie.lighter(122));
    p.drawPolygon(QPolygonF({QPointF(x, y + g), QPointF(x + g, y), QPointF(x + w + g, y),
                             QPointF(x + w, y + g)}));
    p.setBrush(m.wypelnienie);
    p.drawRect(QRectF(x, y + g, w, h));
}

// Only the width is checked; a text that fits in width but is taller than the rectangle is left as
// it is.
void Napis(QPainter& p, const QRectF& r, const QString& tekst, double wielkosc, int wyrownanie,
           const QColor& kolor, bool pogrubiony) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(pogrubiony);
    // Sizes below 1 are raised to 1 pixel, so the font size is never zero.
    int px = std::max(1, int(wielkosc));
    f.setPixelSize(px);
    // Shrinks by a tenth in integer steps, for example 60, 54, 48, 43. It stops once the text fits
    // or the size is 6 or less, and a text still too wide at that point is drawn anyway.
    while (px > 6 && QFontMetricsF(f).horizontalAdvance(tekst) > r.width()) {
        px = px * 9 / 10;
        f.setPixelSize(px);
    }
    p.setFont(f);
    p.setPen(kolor);
    p.drawText(r, wyrownanie, tekst);
}

}  // namespace Obrazki
