/*
 * Measures and paints report bands for TRenderRaportu at its Dpi, with every size in pixels of
 * that resolution. Wysokosc and Rysuj both go through Zmierz, which measures a text once per font,
 * width and HTML flag and keeps the result in FMiary; Rysuj then passes the stored measure on to
 * RysujTekst. The 1×1 image FUrzadzenie only serves as the paint device that gives font metrics,
 * text layouts and the shared QTextDocument the report's resolution. FCzcionka and FMalarz
 * remember the font last set on a painter, so a caller that sets a painter's font itself must call
 * ZapomnijCzcionke.
 */
#include "Raporty/TMalarzRaportu.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

TMalarzRaportu::TMalarzRaportu()
    : FUrzadzenie(1, 1, QImage::Format_ARGB32_Premultiplied) {
  // The image is never painted on; its dots per metre (dpi divided by 0.0254 metres per inch) are
  // what give fonts and the document layout the report's resolution.
  const int dpm = qRound(TRenderRaportu::Dpi / 0.0254);
  FUrzadzenie.setDotsPerMeterX(dpm);
  FUrzadzenie.setDotsPerMeterY(dpm);
  FDokument.documentLayout()->setPaintDevice(&FUrzadzenie);
  // With no document margin, a measured HTML height is the height of the text alone.
  FDokument.setDocumentMargin(0);
}

// A band is as tall as its tallest cell, or as its picture if that is taller; a cell's height is
// its text plus, when Pod is set, the bold line under it.
double TMalarzRaportu::Wysokosc(const TRenderRaportu::TPasmo &P) {
  double h = 0;
  for (const auto &k : P.Komorki) {
    double hk = Zmierz(k.Tekst, k.Czcionka, k.Szer, k.Html).Wysokosc;
    if (!k.Pod.isEmpty())
      hk += Zmierz(k.Pod, Pogrubiona(k.Czcionka), k.Szer, false).Wysokosc;
    h = std::max(h, hk);
  }
  if (!P.Obrazek.isNull())
    h = std::max(h, Mm(P.WysokoscObrazka));
  // The 1.2 mm covers the 0.6 mm inset above and below the cells. The gap Odstep follows the band
  // and is left out when the band is painted.
  return h + Mm(P.Komorki.isEmpty() ? 0 : 1.2) + Mm(P.Odstep);
}

void TMalarzRaportu::Rysuj(QPainter &AP, const TRenderRaportu::TPasmo &P,
                           double AY, double ASzer) {
  // h leaves out the gap, so the fill, the frame and the lines end where the band's content ends.
  const double h = Wysokosc(P) - Mm(P.Odstep);
  if (P.TloNaglowka)
    AP.fillRect(QRectF(0, AY, ASzer, h), QColor(230, 230, 230));
  if (!P.Obrazek.isNull()) {
    const double wys = Mm(P.WysokoscObrazka);
    QSizeF s = QSizeF(P.Obrazek.size())
                   .scaled(QSizeF(ASzer, wys), Qt::KeepAspectRatio);
    AP.drawImage(QRectF(0, AY, s.width(), s.height()), P.Obrazek);
  }
  for (const auto &k : P.Komorki) {
    // Each cell is inset 0.6 mm on every side, which matches the 1.2 mm that Zmierz takes off the
    // width.
    QRectF r(Mm(k.X) + Mm(0.6), AY + Mm(0.6), Mm(k.Szer) - Mm(1.2), h);
    const TMiara &m = Zmierz(k.Tekst, k.Czcionka, k.Szer, k.Html);
    RysujTekst(AP, k.Tekst, k.Czcionka, k.Szer, k.Html, k.Wyrownanie, r, m);
    if (k.Pod.isEmpty())
      continue;
    // The bold Pod text starts just below the main text's measured height.
    r.setTop(r.top() + m.Wysokosc);
    const QFont gruba = Pogrubiona(k.Czcionka);
    RysujTekst(AP, k.Pod, gruba, k.Szer, false, k.Wyrownanie, r,
               Zmierz(k.Pod, gruba, k.Szer, false));
  }
  if (P.LiniaPod)
    AP.drawLine(QPointF(0, AY + h), QPointF(ASzer, AY + h));
  if (P.Ramka)
    AP.drawRect(QRectF(0, AY, ASzer, h));
  if (P.TloNaglowka)
    AP.drawLine(QPointF(0, AY + h), QPointF(ASzer, AY + h));
}

const TMalarzRaportu::TMiara &TMalarzRaportu::Zmierz(const QString &ATekst,
                                                     const QFont &AF,
                                                     double ASzerMm,
                                                     bool AHtml) {
  // Packs the size in sixteenths of a point, then bold, italic, HTML and the width in hundredths
  // of a millimetre. For 8 pt bold text in 45 mm the key is (128 << 40) | (1 << 39) | 4500.
  const qint64 rodzaj = (qint64{qRound(AF.pointSizeF() * 16)} << 40) |
                        (qint64{AF.bold()} << 39) |
                        (qint64{AF.italic()} << 38) | (qint64{AHtml} << 37) |
                        qint64{qRound(ASzerMm * 100)};
  TKlucz klucz{ATekst, rodzaj};
  const auto it = FMiary.constFind(klucz);
  if (it != FMiary.cend())
    return *it;
  TMiara m;
  const double szer = std::max(1.0, Mm(ASzerMm) - Mm(1.2));
  QFont f(AF, &FUrzadzenie);
  m.Punkty = f.pointSizeF();
  // HTML is measured by laying it out in the shared document. Only its height is kept; it is never
  // shaped into glyph runs.
  if (AHtml) {
    FDokument.setDefaultFont(f);
    FDokument.setTextWidth(szer);
    FDokument.setHtml(ATekst);
    m.Wysokosc = FDokument.size().height();
    return *FMiary.insert(klucz, m);
  }
  QFontMetricsF fm(f, &FUrzadzenie);
  m.Szerokosc = fm.horizontalAdvance(ATekst);
  // A value with its unit (joined by a no-break space) that is wider than its
  // column gets a smaller font instead of running over the neighbouring column.
  const bool wartosc = ATekst.contains(QChar(0x00A0)) &&
                       !ATekst.contains(QLatin1Char(' ')) &&
                       !ATekst.contains(QLatin1Char('\n'));
  // Example: an 8 pt value 40 px wide in a column with 30 px to spare gets 8 × 30 / 40 × 0.98 =
  // 5.88 pt and is measured again at that size.
  if (wartosc && m.Szerokosc > szer) {
    m.Punkty = f.pointSizeF() * szer / m.Szerokosc * 0.98;
    f.setPointSizeF(m.Punkty);
    fm = QFontMetricsF(f, &FUrzadzenie);
    m.Szerokosc = fm.horizontalAdvance(ATekst);
  }
  m.Wznios = fm.ascent();
  // A text counts as one line when it fits the column and has no line break. Empty text also
  // counts as one line and takes the font's height.
  m.JednaLinia = ATekst.isEmpty() ||
                 (m.Szerokosc <= szer && !ATekst.contains(QLatin1Char('\n')));
  // The height of wrapped text comes from word-wrapping it in a rectangle as wide as the column
  // and unbounded in height.
  m.Wysokosc =
      m.JednaLinia
          ? fm.height()
          : fm.boundingRect(QRectF(0, 0, szer, 1e9),
                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            ATekst)
                .height();
  if (m.JednaLinia && !ATekst.isEmpty()) {
    // Shaped once: a long report paints the same names, prices and units on
    // page after page.
    QTextLayout uklad(ATekst, f, &FUrzadzenie);
    uklad.beginLayout();
    QTextLine linia = uklad.createLine();
    // An unbounded line width keeps the layout from wrapping.
    linia.setLineWidth(1e9);
    uklad.endLayout();
    m.Glify = uklad.glyphRuns();
    // The runs stand on the line's baseline; the text is painted on the font's.
    const QPointF przesun(0, m.Wznios - linia.ascent());
    for (QGlyphRun &g : m.Glify) {
      QList<QPointF> pozycje = g.positions();
      for (QPointF &q : pozycje)
        q += przesun;
      g.setPositions(pozycje);
    }
  }
  return *FMiary.insert(klucz, m);
}

void TMalarzRaportu::RysujTekst(QPainter &AP, const QString &ATekst,
                                const QFont &AF, double ASzerMm, bool AHtml,
                                Qt::Alignment AW, const QRectF &R,
                                const TMiara &M) {
  if (ATekst.isEmpty())
    return;
  if (AHtml) {
    // HTML is laid out again at paint time at the same width, and right alignment is applied by
    // wrapping it in a div.
    FDokument.setDefaultFont(QFont(AF, &FUrzadzenie));
    FDokument.setTextWidth(std::max(1.0, Mm(ASzerMm) - Mm(1.2)));
    FDokument.setHtml((AW & Qt::AlignRight)
                          ? QStringLiteral("<div align=\"right\">") + ATekst +
                                QStringLiteral("</div>")
                          : ATekst);
    AP.save();
    AP.translate(R.topLeft());
    FDokument.drawContents(&AP);
    AP.restore();
    // Painting the document changes the painter's font, so the remembered font is dropped.
    FMalarz = nullptr;
    return;
  }
  if (!M.JednaLinia) {
    // Setting a font costs more than drawing a short text: only when it
    // changes.
    const qint64 czcionka = (qint64{qRound(M.Punkty * 64)} << 3) |
                            (qint64{AF.bold()} << 1) | qint64{AF.italic()};
    // Example key: 8 pt bold gives (512 << 3) | 2 = 4098. A different painter always gets its font
    // set.
    if (czcionka != FCzcionka || &AP != FMalarz) {
      QFont f(AF);
      if (M.Punkty != f.pointSizeF())
        f.setPointSizeF(M.Punkty);
      AP.setFont(f);
      FCzcionka = czcionka;
      FMalarz = &AP;
    }
    // drawText lays out wrapped text inside the cell's rectangle, using the cell's alignment.
    AP.drawText(R, static_cast<int>(AW) | Qt::TextWordWrap, ATekst);
    return;
  }
  // Only the horizontal alignment decides where the shaped runs start; they are always drawn from
  // the rectangle's top.
  double x = R.left();
  if (AW & Qt::AlignRight)
    x = R.right() - M.Szerokosc;
  else if (AW & Qt::AlignHCenter)
    x = R.left() + (R.width() - M.Szerokosc) / 2;
  for (const QGlyphRun &g : M.Glify)
    AP.drawGlyphRun(QPointF(x, R.top()), g);
}
