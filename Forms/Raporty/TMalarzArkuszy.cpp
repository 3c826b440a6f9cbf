/*
 * Paints the sheets of a TRysunekArkuszy, whose coordinates are millimetres with y pointing up,
 * onto a painter, onto a paged device or into an in-memory PDF. Rysuj draws one sheet at a given
 * number of pixels per millimetre. Drukuj sets each page to its sheet's size and calls Rysuj with
 * the scale the device reports. Pdf wraps Drukuj around a 300 dpi PDF writer that writes into a
 * byte array.
 */
#include "Raporty/TMalarzArkuszy.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace MalarzArkuszy {

// Layer colours are looked up by layer name; a line or text on a layer missing from the list is
// painted black.
void Rysuj(QPainter& P, const TRysunekArkuszy& R, int AArkusz, double k) {
    const TRysunekArkuszy::TArkusz& a = R.Arkusze().at(AArkusz);
    QHash<QString, QColor> kolory;
    for (const TPlikDXF::TWarstwa& w : R.Warstwy()) kolory.insert(w.Nazwa, QColor(TRysunekArkuszy::Kolor(w.Kolor)));
    const double h = a.Rozmiar.height();
    // Flips y and scales: on a sheet 297 mm high with k = 10, the point (10, 20) lands at (100,
    // 2770).
    const auto pt = [&](QPointF p) { return QPointF(p.x() * k, (h - p.y()) * k); };
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(QRectF(0, 0, a.Rozmiar.width() * k, h * k), Qt::white);
    for (const TRysunekArkuszy::TLinia& l : a.Linie) {
        const QColor c = kolory.value(l.Warstwa, Qt::black);
        // The pen is a quarter millimetre wide at any scale.
        QPen pioro(c, 0.25 * k);
        if (l.Przerywana) pioro.setDashPattern({12, 6});
        P.setPen(pioro);
        QPolygonF w;
        for (const QPointF& p : l.Punkty) w << pt(p);
        if (l.Wypelniona) {
            P.setBrush(c);
            P.drawPolygon(w);
            // The brush is cleared again so that closed outlines drawn later stay unfilled.
            P.setBrush(Qt::NoBrush);
        } else if (l.Zamknieta) {
            P.drawPolygon(w);
        } else {
            P.drawPolyline(w);
        }
    }
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    for (const TRysunekArkuszy::TNapis& t : a.Napisy) {
        // The height of the drawing is of the capital letters.
        czcionka.setPixelSize(std::max(1, qRound(t.Wysokosc / 0.73 * k)));
        const QFontMetricsF m(czcionka);
        const double szer = m.horizontalAdvance(t.Tekst);
        // Moves the start of the baseline left by the whole advance for right alignment or by half
        // of it for centred text.
        const double dx = t.Wyrownanie == TPlikDXF::wdLewo ? 0 : (t.Wyrownanie == TPlikDXF::wdSrodek ? -szer / 2 : -szer);
        // drawText puts the baseline at the point, so moving half the cap height lower centres the
        // capitals on it.
        const double dy = t.SrodekPionowo ? m.capHeight() / 2 : 0;
        P.save();
        P.setFont(czcionka);
        P.setPen(kolory.value(t.Warstwa, Qt::black));
        P.translate(pt(t.Punkt));
        // The angle is negated because the painter's y axis points down while the drawing's points
        // up.
        if (t.Obrot != 0) P.rotate(-t.Obrot);
        P.drawText(QPointF(dx, dy), t.Tekst);
        P.restore();
    }
    P.restore();
}

void Drukuj(QPagedPaintDevice& U, const TRysunekArkuszy& R) {
    QPainter p;
    for (int i = 0; i < R.Arkusze().size(); ++i) {
        const QSizeF r = R.Arkusze()[i].Rozmiar;
        // A landscape sheet is a standard size turned, as printers take it.
        const bool poziomo = r.width() > r.height();
        // The layout has to be set before begin() for the first page and before newPage() for each
        // later page, so every page takes its own sheet's size. Zero margins make the whole page
        // the paint area.
        U.setPageLayout(QPageLayout(QPageSize(poziomo ? r.transposed() : r, QPageSize::Millimeter),
                                    poziomo ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        if (i == 0) {
            // If the painter can not start on the device, nothing is printed.
            if (!p.begin(&U)) return;
        } else {
            U.newPage();
        }
        // Device pixels per millimetre of the page as the device lays it out.
        const QRect piksele = U.pageLayout().fullRectPixels(U.logicalDpiX());
        // Scale example: a landscape sheet 297 mm wide on a 300 dpi page is about 3508 pixels
        // wide, so k is about 11.8.
        Rysuj(p, R, i, piksele.width() / r.width());
    }
}

QByteArray Pdf(const TRysunekArkuszy& R, const QString& ATytul) {
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, so it is destroyed, and the PDF finished into
        // the buffer, before the bytes are returned.
        QPdfWriter pdf(&bufor);
        pdf.setResolution(300);
        pdf.setTitle(ATytul);
        pdf.setCreator(QStringLiteral("Kamzar"));
        Drukuj(pdf, R);
    }
    return dane;
}

}  // namespace MalarzArkuszy
