/*
 * Lays out a well's elevation once, as a list of primitives (polygons, lines and texts) in pixel
 * coordinates. The same list is replayed onto a QPainter for the screen and for PDF, or written
 * out as SVG text. The TRysunekRzutu constructor measures the labels to size the side margins and
 * picks one scale that fits the drawing into the given size. It then emits the ground, the bottom
 * level, each part, the two dimensions and the scale note, in painting order. Files are written
 * through ZapisBezpieczny. TWidokRzutu keeps a copy of the TRzutStudni and paints Rysunek() on
 * each paint event.
 */
#include "Studnia/TRzutStudni.h"
#include "Helpers/FormyLiczby.h"

#include "Platforma/ZapisBezpieczny.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// The fill and the outline colour of one part.
struct TKolory {
    QColor Pedzel, Pioro;
};

// A part marked Zle takes the first pair whatever its type. The shaft's listed seal kinds take
// guma; a hatch or a grating takes zeliwo. A ring and the two listed Rel covers take beton. Every
// other case, elDodatek included, falls back to tworzywo.
TKolory Kolory(const TCzescRzutu& c) {
    if (c.Zle) return {QColor(0xFF, 0xCD, 0xD2), QColor(0xD3, 0x2F, 0x2F)};
    const TKolory tworzywo{QColor(0xF2, 0xA1, 0x5C), QColor(0x7A, 0x3F, 0x0E)};
    const TKolory beton{QColor(0xC9, 0xC7, 0xBF), QColor(0x5E, 0x5C, 0x56)};
    const TKolory zeliwo{QColor(0x6B, 0x72, 0x7A), QColor(0x1E, 0x21, 0x25)};
    const TKolory guma{QColor(0x45, 0x48, 0x4D), QColor(0x0E, 0x0F, 0x10)};
    switch (c.Typ) {
        case elKineta: return {QColor(0xE5, 0x84, 0x2A), QColor(0x7A, 0x3F, 0x0E)};
        case elTrzon:
            if (c.Rel == rtUszczelka || c.Rel == rtUszczelka640 || c.Rel == reUszczelkaAdapt || c.Rel == rtUszczelkaMansz) return guma;
            return tworzywo;
        case elZwienczenie:
            if (c.Zwienczenie == tzWlaz || c.Zwienczenie == tzWpust) return zeliwo;
            if (c.Zwienczenie == tzPierscien || c.Rel == rtPokrywaZelBet || c.Rel == rtStozekZelBet) return beton;
            return tworzywo;
        case elDodatek: break;
    }
    return tworzywo;
}

// Rounds to whole millimetres in the locale's format, with its digit grouping: 1234.6 becomes 1235
// before the " mm" is added.
QString Mm(double x) { return QLocale().toString(std::lround(x)) + QStringLiteral(" mm"); }

}  // namespace

namespace {
// The top margin leaves room for the terrain label drawn 9 px above the ground line.
constexpr double MarginesGora = 28, MarginesDol = 40;
// Room beside the well for the shaft's dimension on the left and the heights and the well's
// dimension on the right; wider when the labels need it.
constexpr double MinMarginesBoku = 120;
// From the box's edge to the nearest text, and between a dimension line and its text.
constexpr double Brzeg = 14, OdstepWymiaru = 6;
// Pixel sizes, truncated to int wherever a font is made.
constexpr double CzcionkaWysokosci = 9, CzcionkaWymiaru = 10;
}

// The font is made the same way as in Prostokat and Rysuj, so the widths measured for the margins
// match the drawn texts.
double TRysunekRzutu::SzerokoscTekstu(const QString& T, double Czcionka) {
    QFont f;
    f.setPixelSize(static_cast<int>(Czcionka));
    return QFontMetricsF(f).horizontalAdvance(T);
}

TRysunekRzutu::TRysunekRzutu(const TRzutStudni& R, const QSizeF& ARozmiar) : FRozmiar(ARozmiar) {
    // The drawing is at least 1.3 diameters wide, so the ground line has room around the well, and
    // is as wide as the widest top or bottom of any part.
    double szer = R.Srednica * 1.3;
    for (const TCzescRzutu& c : R.Czesci) szer = std::max({szer, c.SzerGora, c.SzerDol});
    // The height covers both H and the stack, whichever is taller. The 500 floor keeps a very
    // shallow well from being blown up to fill the view.
    const double wys = std::max({static_cast<double>(R.H), R.Stos, 500.0});
    const QString napisH = QStringLiteral("H = ") + Mm(R.H);
    const QString napisTrzonu = QStringLiteral("Trzon ") + Mm(R.Trzon);
    double szerWysokosci = 0;
    for (const TCzescRzutu& c : R.Czesci) szerWysokosci = std::max(szerWysokosci, SzerokoscTekstu(Mm(c.Wysokosc()), CzcionkaWysokosci));
    const double szerH = SzerokoscTekstu(napisH, CzcionkaWymiaru);
    // Right: the element heights 8 px off the outline, a gap, the dimension line with its ticks and
    // its text ending a margin short of the edge. Left: the shaft's text before its line.
    const double MarginesPrawy = std::max(MinMarginesBoku, 8 + szerWysokosci + 12 + OdstepWymiaru + szerH + Brzeg);
    // The shaft label widens the left margin only when there is a shaft. The leading 14 is the
    // same gap used where the shaft dimension is placed.
    const double MarginesLewy =
        std::max(MinMarginesBoku, R.Trzon > 0 ? 14 + OdstepWymiaru + SzerokoscTekstu(napisTrzonu, CzcionkaWymiaru) + Brzeg : 0.0);
    // The floor of 10 keeps the scale positive when the widget is narrower than its two margins.
    const double dostepnaSzer = std::max(10.0, ARozmiar.width() - MarginesLewy - MarginesPrawy);
    const double dostepnaWys = std::max(10.0, ARozmiar.height() - MarginesGora - MarginesDol);
    // One scale for both axes keeps the proportions, and the tighter axis wins. Example: 300/1300
    // = 0.23 across and 400/2000 = 0.20 down give k = 0.20 px per mm.
    FSkala = std::min(dostepnaSzer / szer, dostepnaWys / wys);
    const double k = FSkala;
    // The axis is the middle of the band between the margins, not of the widget, because the two
    // margins can differ.
    const double cx = MarginesLewy + dostepnaSzer / 2;
    const double y0 = MarginesGora;
    const double polSzer = szer / 2 * k;

    // Ground: a brown line across with the level beside it.
    const QColor grunt(0x8D, 0x6E, 0x4B);
    const double xL = 8, xP = ARozmiar.width() - 8;
    // The ground line is broken over 1.4 diameters centred on the axis, where the well stands.
    Linia({xL, y0}, {cx - R.Srednica * 0.7 * k, y0}, grunt, 2);
    Linia({cx + R.Srednica * 0.7 * k, y0}, {xP, y0}, grunt, 2);
    Tekst({xL, y0 - 9}, QStringLiteral("Rz. terenu ") + Metry(R.RzTerenuM), Qt::AlignLeft);
    // Part positions are millimetres measured down from the terrain line; the bottom lies H below
    // it.
    const double yDna = y0 + R.H * k;
    Linia({xL, yDna}, {xP, yDna}, QColor(0x1A, 0x73, 0xE8), 1, true);
    Tekst({xL, yDna + 10}, QStringLiteral("Rz. dna ") + Metry(R.RzDnaM), Qt::AlignLeft, 10, QColor(0x1A, 0x73, 0xE8));

    for (const TCzescRzutu& c : R.Czesci) {
        // Gora and Dol are scaled like H, so a part at Gora 0 starts on the ground line.
        const double g = y0 + c.Gora * k, d = y0 + c.Dol * k;
        const TKolory kol = Kolory(c);
        // A trapezoid: unequal top and bottom widths draw a cone, equal ones a straight ring.
        Wielokat(QPolygonF({QPointF(cx - c.SzerGora / 2 * k, g), QPointF(cx + c.SzerGora / 2 * k, g),
                            QPointF(cx + c.SzerDol / 2 * k, d), QPointF(cx - c.SzerDol / 2 * k, d)}),
                 kol.Pioro, kol.Pedzel, c.Zle ? 2 : 1);
        // The channel of a base and the ribs of a long pipe make the parts read at a glance.
        if (c.Typ == elKineta && d - g > 8) {
            // The channel is 0.7 diameters wide at 45% of the part's height and narrows to 0.42
            // diameters at 80%. It is drawn only on a part more than 8 px tall.
            const double w = R.Srednica * 0.35 * k;
            Wielokat(QPolygonF({QPointF(cx - w, g + (d - g) * 0.45), QPointF(cx + w, g + (d - g) * 0.45),
                                QPointF(cx + w * 0.6, g + (d - g) * 0.8), QPointF(cx - w * 0.6, g + (d - g) * 0.8)}),
                     kol.Pioro, QColor(0x3A, 0x2A, 0x1E));
        }
        // Ribs are drawn every 100 mm of pipe, stopping 2 px short of the bottom edge. None are
        // drawn when 100 mm comes to less than 4 px, which also keeps the loop from running with a
        // step near zero.
        if (c.Typ == elTrzon && JestRura(c.Rel))
            for (double yz = g + 100 * k; yz < d - 2 && 100 * k >= 4; yz += 100 * k)
                Linia({cx - c.SzerGora / 2 * k, yz}, {cx + c.SzerGora / 2 * k, yz}, kol.Pioro.lighter(160), 0.6);
        // Parts under 9 px tall get no height label, so the labels do not overlap. The 8 px offset
        // is the one counted into the right margin.
        if (d - g >= 9) Tekst({cx + polSzer + 8, (g + d) / 2}, Mm(c.Wysokosc()), Qt::AlignLeft, CzcionkaWysokosci, kol.Pioro);
    }

    // X is chosen so that X + OdstepWymiaru + szerH ends Brzeg short of the right edge, exactly
    // inside the margin computed above.
    Wymiar(ARozmiar.width() - Brzeg - szerH - OdstepWymiaru, y0, yDna, napisH, false);
    // The shaft dimension stands 14 px left of the widest outline, with its text to the left of
    // the line.
    if (R.Trzon > 0) Wymiar(cx - polSzer - 14, y0 + R.TrzonGora * k, y0 + R.TrzonDol * k, napisTrzonu, true);
    Tekst({ARozmiar.width() - 8, ARozmiar.height() - 12}, QStringLiteral("Skala 1:%1").arg(MianownikSkali()), Qt::AlignRight, 9,
          QColor(0x55, 0x5B, 0x63));
}

// A text's anchor is its vertical middle: the baseline sits 0.35 font sizes below it. The box runs
// from the ascent above the baseline to the descent below it, and a right-aligned text ends at the
// anchor. An empty Punkty gives the origin.
QRectF TPrymityw::Prostokat() const {
    QFont f;
    f.setPixelSize(static_cast<int>(Czcionka));
    const QFontMetricsF fm(f);
    const QPointF linia = Punkty.value(0) + QPointF(0, Czcionka * 0.35);
    const double w = fm.horizontalAdvance(Napis);
    const double x = (Wyrownanie & Qt::AlignRight) ? linia.x() - w : linia.x();
    return QRectF(x, linia.y() - fm.ascent(), w, fm.ascent() + fm.descent());
}

int TRysunekRzutu::MianownikSkali() const { return FSkala > 0 ? static_cast<int>(std::lround(96.0 / 25.4 / FSkala)) : 0; }

// Primitives are kept in call order, and Rysuj and Svg replay them in that order, so later ones
// paint over earlier ones.
void TRysunekRzutu::Wielokat(const QPolygonF& P, const QColor& Pioro, const QColor& Pedzel, double Grubosc) {
    TPrymityw p;
    p.Typ = TPrymityw::Wielokat;
    p.Punkty = P;
    p.Pioro = Pioro;
    p.Pedzel = Pedzel;
    p.Grubosc = Grubosc;
    FPrymitywy.push_back(p);
}

void TRysunekRzutu::Linia(QPointF A, QPointF B, const QColor& Pioro, double Grubosc, bool Przerywana) {
    TPrymityw p;
    p.Typ = TPrymityw::Linia;
    p.Punkty = QPolygonF({A, B});
    p.Pioro = Pioro;
    p.Grubosc = Grubosc;
    p.Przerywana = Przerywana;
    FPrymitywy.push_back(p);
}

void TRysunekRzutu::Tekst(QPointF A, const QString& T, Qt::Alignment W, double Czcionka, const QColor& K) {
    TPrymityw p;
    p.Typ = TPrymityw::Tekst;
    p.Punkty = QPolygonF({A});
    p.Pioro = K;
    p.Napis = T;
    p.Czcionka = Czcionka;
    p.Wyrownanie = W;
    FPrymitywy.push_back(p);
}

// A dimension line with arrow ticks at both ends and its text beside its middle.
void TRysunekRzutu::Wymiar(double X, double Y1, double Y2, const QString& T, bool TekstZLewej) {
    const QColor k(0x1C, 0x2B, 0x39);
    Linia({X, Y1}, {X, Y2}, k);
    // The ticks are 10 px wide; the filled arrows are 4 px wide and 6 px long and point at the
    // ends.
    for (const double y : {Y1, Y2}) Linia({X - 5, y}, {X + 5, y}, k);
    const double s = 4;
    Wielokat(QPolygonF({QPointF(X, Y1), QPointF(X - s / 2, Y1 + s * 1.5), QPointF(X + s / 2, Y1 + s * 1.5)}), k, k);
    Wielokat(QPolygonF({QPointF(X, Y2), QPointF(X - s / 2, Y2 - s * 1.5), QPointF(X + s / 2, Y2 - s * 1.5)}), k, k);
    // The text is centred on the middle of the line, before or after it by OdstepWymiaru.
    Tekst({TekstZLewej ? X - OdstepWymiaru : X + OdstepWymiaru, (Y1 + Y2) / 2}, T, TekstZLewej ? Qt::AlignRight : Qt::AlignLeft,
          CzcionkaWymiaru, k);
}

// save and restore hand the painter back unchanged. The white fill covers only FRozmiar. A brush
// is set only for polygons, which are the only primitives that fill.
void TRysunekRzutu::Rysuj(QPainter& P) const {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    P.fillRect(QRectF(QPointF(0, 0), FRozmiar), Qt::white);
    for (const TPrymityw& p : FPrymitywy) {
        QPen pioro(p.Pioro, p.Grubosc);
        if (p.Przerywana) pioro.setStyle(Qt::DashLine);
        P.setPen(pioro);
        switch (p.Typ) {
            case TPrymityw::Wielokat:
                P.setBrush(p.Pedzel);
                P.drawPolygon(p.Punkty);
                break;
            case TPrymityw::Linia: P.drawLine(p.Punkty[0], p.Punkty[1]); break;
            case TPrymityw::Tekst: {
                // The layout measured its texts in this font.
                QFont f;
                f.setPixelSize(static_cast<int>(p.Czcionka));
                P.setFont(f);
                // The bottom of Prostokat minus the descent is the baseline, 0.35 font sizes below
                // the anchor, the same shift that Svg applies.
                P.drawText(p.Prostokat().bottomLeft() - QPointF(0, QFontMetricsF(f).descent()), p.Napis);
                break;
            }
        }
    }
    P.restore();
}

QString TRysunekRzutu::Svg() const {
    // QString::number ignores the locale, so coordinates always use a dot as the SVG format
    // requires.
    const auto liczba = [](double x) { return QString::number(x, 'f', 2); };
    const auto punkty = [&](const QPolygonF& P) {
        QStringList l;
        for (const QPointF& p : P) l << liczba(p.x()) + QLatin1Char(',') + liczba(p.y());
        return l.join(QLatin1Char(' '));
    };
    // A fully transparent colour becomes "none" rather than a name that would drop the alpha.
    const auto kolor = [](const QColor& c) { return c.alpha() == 0 ? QStringLiteral("none") : c.name(); };
    QString s;
    s += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
             .arg(liczba(FRozmiar.width()), liczba(FRozmiar.height()));
    s += QStringLiteral("<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n");
    for (const TPrymityw& p : FPrymitywy) {
        // The dash pattern stands in for Qt::DashLine, which Rysuj uses.
        const QString kreska = p.Przerywana ? QStringLiteral(" stroke-dasharray=\"4,3\"") : QString();
        switch (p.Typ) {
            case TPrymityw::Wielokat:
                s += QStringLiteral("<polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\"/>\n")
                         .arg(punkty(p.Punkty), kolor(p.Pedzel), kolor(p.Pioro), liczba(p.Grubosc));
                break;
            case TPrymityw::Linia:
                s += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" stroke-width=\"%6\"%7/>\n")
                         .arg(liczba(p.Punkty[0].x()), liczba(p.Punkty[0].y()), liczba(p.Punkty[1].x()), liczba(p.Punkty[1].y()),
                              kolor(p.Pioro), liczba(p.Grubosc), kreska);
                break;
            case TPrymityw::Tekst:
                s += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"sans-serif\" font-size=\"%3\" fill=\"%4\" text-anchor=\"%5\">%6</text>\n")
                         .arg(liczba(p.Punkty[0].x()), liczba(p.Punkty[0].y() + p.Czcionka * 0.35), liczba(p.Czcionka), kolor(p.Pioro),
                              (p.Wyrownanie & Qt::AlignRight) ? QStringLiteral("end") : QStringLiteral("start"), p.Napis.toHtmlEscaped());
                break;
        }
    }
    return s + QStringLiteral("</svg>\n");
}

namespace {
// Through the safe write: a full disk or a missing folder keeps the earlier file whole.
bool ZapiszRysunek(const QString& APlik, const QByteArray& ADane, QString* ABlad) {
    // The saver returns an error text, empty on success; ABlad may be null.
    const QString blad = ZapisBezpieczny::Zapisz(APlik, ADane);
    if (ABlad) *ABlad = blad;
    return blad.isEmpty();
}
}  // namespace

// UTF-8 bytes match the encoding declared in the XML header.
bool TRysunekRzutu::ZapiszSvg(const QString& APlik, QString* ABlad) const { return ZapiszRysunek(APlik, Svg().toUtf8(), ABlad); }

// The PDF is built in memory first, so a failure while building it never touches the target file.
bool TRysunekRzutu::ZapiszPdf(const QString& APlik, QString* ABlad) const {
    QByteArray dane;
    QBuffer bufor(&dane);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setResolution(96);
        // FRozmiar's pixel figures are taken as points, so the page has the drawing's proportions.
        pdf.setPageSize(QPageSize(FRozmiar, QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setCreator(QStringLiteral("ZAMB SARVO"));
        QPainter p;
        if (!p.begin(&pdf)) {
            if (ABlad) *ABlad = QStringLiteral("nie można utworzyć dokumentu PDF");
            return false;
        }
        // The page is in points; the drawing in 96 dpi pixels.
        const double s = pdf.width() / FRozmiar.width();
        p.scale(s, s);
        Rysuj(p);
        p.end();
    }
    return ZapiszRysunek(APlik, dane, ABlad);
}

TWidokRzutu::TWidokRzutu(QWidget* Rodzic) : QWidget(Rodzic) {
    setObjectName(QStringLiteral("RzutStudni"));
    setAccessibleName(QStringLiteral("Rzut studzienki"));
    // Low enough for the editor to fit a 768-pixel screen; the drawing scales to any height.
    setMinimumSize(220, 110);
}

void TWidokRzutu::Ustaw(const TRzutStudni& ARzut) {
    // The projection is stored by value; update only schedules a repaint.
    FRzut = ARzut;
    update();
}

void TWidokRzutu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Rysunek().Rysuj(p);
}
