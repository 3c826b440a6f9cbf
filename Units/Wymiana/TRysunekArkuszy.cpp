/*
 * Builds a drawing of one or more sheets in paper millimetres, y upwards, and writes it as DXF or
 * SVG. Callers open a sheet with NowyArkusz and then add lines, polylines, filled triangles and
 * texts, which always go onto the last sheet, so a sheet must exist before any of them is called.
 * Obszar gives the part of a sheet left for drawing above the title block. DodajRamki needs every
 * sheet already drawn, because each title block prints "sheet i of n". Dxf lays the sheets side by
 * side, while Svg stacks them top to bottom and groups each sheet's content by layer in FWarstwy
 * order.
 */
#include "Wymiana/TRysunekArkuszy.h"

#include "Encje/TProjekt.h"

#include <algorithm>
#include <cmath>

namespace {

// Title-block value and label text heights, row pitch and cell padding, all in mm of paper.
constexpr double TekstTabliczki = 2.5, TekstEtykiety = 1.8, Wiersz = 4, Odstep = 1.5;

// A cell of the title block: a small label and the value beside it, wrapped to the cell.
struct TKomorkaTabliczki {
    QString Etykieta, Wartosc;
    // Whole cell width and the part of it kept for the label; the value gets what is left less
    // padding on both sides, e.g. 60 − 13 − 3 = 44 mm for the "Skala" cell.
    double Szerokosc, SzerokoscEtykiety;
    double SzerokoscWartosci() const { return Szerokosc - SzerokoscEtykiety - 2 * Odstep; }
};
using TWierszTabliczki = QList<TKomorkaTabliczki>;

// Five rows: project, investor and designer across the full block, then title beside scale, and
// date beside the sheet number "AArkusz z AArkuszy", the right cells 60 mm wide.
QList<TWierszTabliczki> Wiersze(const TTabliczka& T, int AArkusz, int AArkuszy) {
    // Multi-line fields become one line: empty lines are dropped and the rest joined with ", ", so
    // "A\n\nB" gives "A, B".
    const auto jedna = [](const QString& s) { return s.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(", ")).simplified(); };
    constexpr double c = TRysunekArkuszy::SzerokoscTabliczki, p = 60, e = 20, ep = 13;
    return {{{QStringLiteral("Projekt"), jedna(T.Projekt), c, e}},
            {{QStringLiteral("Inwestor"), jedna(T.Inwestor), c, e}},
            {{QStringLiteral("Projektant"), jedna(T.Projektant), c, e}},
            {{QStringLiteral("Rysunek"), jedna(T.Tytul), c - p, e}, {QStringLiteral("Skala"), T.Skala, p, ep}},
            {{QStringLiteral("Data"), T.Data.toString(QStringLiteral("yyyy-MM-dd")), c - p, e},
             {QStringLiteral("Arkusz"), QStringLiteral("%1 z %2").arg(AArkusz).arg(AArkuszy), p, ep}}};
}

// A row is as tall as its cell whose value wraps into the most lines, at least one: one line gives
// 4 + 3 − 1.5 = 5.5 mm, two give 9.5 mm.
double WysokoscWiersza(const TWierszTabliczki& W) {
    qsizetype linie = 1;
    for (const TKomorkaTabliczki& k : W) linie = std::max(linie, TRysunekArkuszy::Zawin(k.Wartosc, k.SzerokoscWartosci(), TekstTabliczki).size());
    return linie * Wiersz + 2 * Odstep - (Wiersz - TekstTabliczki);
}

double WysokoscTabliczki(const TTabliczka& T) {
    double h = 0;
    // A three-digit sheet count stands in, so the height can be found before the real number of
    // sheets is known.
    for (const TWierszTabliczki& w : Wiersze(T, 999, 999)) h += WysokoscWiersza(w);
    return h;
}

// Three decimals with trailing zeros and the point dropped: 12.500 gives "12.5", 100.000 gives
// "100" (the loop stops at the point), and −0.0004 gives "-0", returned as "0".
QByteArray Liczba(double x) {
    QByteArray w = QByteArray::number(x, 'f', 3);
    while (w.endsWith('0')) w.chop(1);
    if (w.endsWith('.')) w.chop(1);
    return w == "-0" ? QByteArray("0") : w;
}

// Text for XML: escaped, and a control character or a broken surrogate, which XML can not hold,
// as a space.
QString Xml(const QString& s) {
    QString w = s;
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w.at(i);
        // A valid surrogate pair is kept and both halves skipped. A lone surrogate, any char below
        // 0x20 (tab and newline included), 0xFFFE or 0xFFFF becomes a space.
        if (c.isHighSurrogate() && i + 1 < w.size() && w.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            w[i] = QLatin1Char(' ');
        }
    }
    // Escaping happens after the replacement, so &, <, > and quotes come out as entities.
    return w.toHtmlEscaped();
}

}  // namespace

// DXF colour index to SVG colour; index 7 and any index not listed give black.
QString TRysunekArkuszy::Kolor(int AKolor) {
    switch (AKolor) {
    case 1: return QStringLiteral("#c00000");
    case 2: return QStringLiteral("#a08000");
    case 3: return QStringLiteral("#2e7d32");
    case 4: return QStringLiteral("#00838f");
    case 5: return QStringLiteral("#1f4fbf");
    case 6: return QStringLiteral("#8e24aa");
    case 8: return QStringLiteral("#707070");
    default: return QStringLiteral("#000000");
    }
}

// Frame and title-block layers are put first, so Svg writes them before the caller's layers and
// those draw over them.
TRysunekArkuszy::TRysunekArkuszy(QList<TPlikDXF::TWarstwa> AWarstwy) : FWarstwy(std::move(AWarstwy)) {
    FWarstwy.prepend({WarstwaTabliczki, 7});
    FWarstwy.prepend({WarstwaRamki, 7});
}

// The last member of the title block is left empty.
TTabliczka TRysunekArkuszy::Tabliczka(const TProjekt& P, const QString& ATytul, const QDate& AData) {
    return {ATytul, P.Nazwa(), P.DaneInwestora(), P.DaneProjektanta(), AData, {}};
}

// Landscape sizes in mm; A3 and any value not listed give 420 × 297.
QSizeF TRysunekArkuszy::Rozmiar(TFormatArkusza AFormat) {
    switch (AFormat) {
    case TFormatArkusza::A1: return {841, 594};
    case TFormatArkusza::A0: return {1189, 841};
    case TFormatArkusza::A3: break;
    }
    return {420, 297};
}

std::optional<TFormatArkusza> TRysunekArkuszy::FormatZTekstu(const QString& ATekst) {
    // Trimmed and case-insensitive, so " a1" gives A1; any other text gives none.
    const QString t = ATekst.trimmed().toUpper();
    if (t == QLatin1String("A3")) return TFormatArkusza::A3;
    if (t == QLatin1String("A1")) return TFormatArkusza::A1;
    if (t == QLatin1String("A0")) return TFormatArkusza::A0;
    return std::nullopt;
}

QRectF TRysunekArkuszy::Obszar(TFormatArkusza AFormat, const TTabliczka& ATabliczka) {
    const QSizeF r = Rozmiar(AFormat);
    const double lewo = MarginesLewy + 5, prawo = r.width() - Margines - 5;
    // The drawing area sits 5 mm inside the frame and 5 mm above the title block, whose height is
    // reserved across the whole width.
    const double dol = Margines + WysokoscTabliczki(ATabliczka) + 5, gora = r.height() - Margines - 5;
    return QRectF(QPointF(lewo, dol), QPointF(prawo, gora));
}

TRysunekArkuszy::TArkusz& TRysunekArkuszy::NowyArkusz(TFormatArkusza AFormat) {
    // The reference can be invalidated by a later append to the sheet list.
    FArkusze.append({Rozmiar(AFormat), {}, {}});
    return FArkusze.last();
}

void TRysunekArkuszy::Linia(const QString& AWarstwa, QPointF A, QPointF B, bool APrzerywana) {
    FArkusze.last().Linie.append({AWarstwa, {A, B}, false, APrzerywana, false});
}

void TRysunekArkuszy::Lamana(const QString& AWarstwa, const QList<QPointF>& APunkty, bool AZamknieta) {
    FArkusze.last().Linie.append({AWarstwa, APunkty, AZamknieta, false, false});
}

void TRysunekArkuszy::Trojkat(const QString& AWarstwa, QPointF A, QPointF B, QPointF C) {
    // Closed and filled: Dxf writes it as a solid triangle and Svg as a polygon filled with the
    // layer colour.
    FArkusze.last().Linie.append({AWarstwa, {A, B, C}, true, false, true});
}

void TRysunekArkuszy::Tekst(const QString& AWarstwa, QPointF APunkt, double AWysokosc, const QString& ATekst, TPlikDXF::TWyrownanie AWyrownanie,
                            bool ASrodekPionowo, double AObrot) {
    // Empty text adds nothing, so neither output gets an empty text entity.
    if (ATekst.isEmpty()) return;
    FArkusze.last().Napisy.append({AWarstwa, APunkt, AWysokosc, ATekst, AWyrownanie, ASrodekPionowo, AObrot});
}

// The first baseline is one text height below the top-left corner and the next ones 1.6 heights
// apart. It returns the height used, e.g. three lines at 2.5 give 2.5 + 2 × 4 = 10.5 mm, or 0 when
// nothing wraps.
double TRysunekArkuszy::TekstZawiniety(const QString& AWarstwa, QPointF ALewyGorny, double ASzerokosc, double AWysokosc, const QString& ATekst) {
    const QStringList linie = Zawin(ATekst, ASzerokosc, AWysokosc);
    const double krok = AWysokosc * 1.6;
    for (qsizetype i = 0; i < linie.size(); ++i) Tekst(AWarstwa, ALewyGorny - QPointF(0, AWysokosc + i * krok), AWysokosc, linie[i]);
    return linie.isEmpty() ? 0 : AWysokosc + (linie.size() - 1) * krok;
}

// A rough width estimate: 0.9 of the height per character, whatever the glyph.
double TRysunekArkuszy::Dlugosc(const QString& ATekst, double AWysokosc) { return ATekst.size() * AWysokosc * 0.9; }

QStringList TRysunekArkuszy::Zawin(const QString& ATekst, double ASzerokosc, double AWysokosc) {
    // Characters per line, at least one, e.g. 100 mm at 2.5 mm gives 100 / 2.25, so 44.
    const qsizetype znakow = std::max<qsizetype>(1, static_cast<qsizetype>(ASzerokosc / Dlugosc(QStringLiteral("x"), AWysokosc)));
    QStringList linie;
    for (const QString& akapit : ATekst.split(QLatin1Char('\n'))) {
        QString linia;
        for (QString slowo : akapit.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Words are added while the line with a space still fits the count. A word longer than
            // a whole line is cut into full chunks, and its rest starts the next line. A blank
            // paragraph gives no line.
            if (!linia.isEmpty() && linia.size() + 1 + slowo.size() <= znakow) {
                linia += QLatin1Char(' ') + slowo;
                continue;
            }
            if (!linia.isEmpty()) linie << linia;
            while (slowo.size() > znakow) {
                linie << slowo.left(znakow);
                slowo = slowo.mid(znakow);
            }
            linia = slowo;
        }
        if (!linia.isEmpty()) linie << linia;
    }
    return linie;
}

QString TRysunekArkuszy::Poziom(const QLocale& L, double AMetry, TDokladnoscPoziomow D) {
    // Millimetre gives three decimals; centimetre and any other value give two.
    return L.toString(AMetry, 'f', D == TDokladnoscPoziomow::Milimetr ? 3 : 2);
}

QLocale TRysunekArkuszy::Liczby() {
    // The default locale without group separators, so thousands of metres print as one run of
    // digits.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}

void TRysunekArkuszy::DodajRamki(const TTabliczka& T) {
    const qsizetype n = FArkusze.size();
    // The sheets are copied and re-appended one by one, so the frame and block drawn through
    // Linia, Lamana and Tekst land on sheet i, which is the last one at that moment.
    const QList<TArkusz> arkusze = FArkusze;
    FArkusze.clear();
    for (qsizetype i = 0; i < n; ++i) {
        FArkusze.append(arkusze[i]);
        const QSizeF r = arkusze[i].Rozmiar;
        // The left margin is MarginesLewy, the other three are Margines.
        const double l = MarginesLewy, p = r.width() - Margines, d = Margines, g = r.height() - Margines;
        Lamana(WarstwaRamki, {{l, d}, {p, d}, {p, g}, {l, g}}, true);
        const double lt = p - SzerokoscTabliczki;
        const QList<TWierszTabliczki> wiersze = Wiersze(T, static_cast<int>(i + 1), static_cast<int>(n));
        double y = d;
        // The block is built from its top edge down, so the top is found first by summing the row
        // heights.
        for (const TWierszTabliczki& w : wiersze) y += WysokoscWiersza(w);
        Lamana(WarstwaTabliczki, {{lt, d}, {p, d}, {p, y}, {lt, y}}, true);
        for (const TWierszTabliczki& w : wiersze) {
            const double h = WysokoscWiersza(w);
            double x = lt;
            for (const TKomorkaTabliczki& k : w) {
                // A vertical divider goes only before the second and later cells of a row.
                if (x > lt) Linia(WarstwaTabliczki, {x, y}, {x, y - h});
                Tekst(WarstwaTabliczki, {x + Odstep, y - Odstep - TekstEtykiety}, TekstEtykiety, k.Etykieta);
                TekstZawiniety(WarstwaTabliczki, {x + Odstep + k.SzerokoscEtykiety, y - Odstep}, k.SzerokoscWartosci(), TekstTabliczki, k.Wartosc);
                x += k.Szerokosc;
            }
            y -= h;
            // No separator at the bottom row, where the outer border already runs; 0.01 absorbs
            // rounding.
            if (y > d + 0.01) Linia(WarstwaTabliczki, {lt, y}, {p, y});
        }
    }
}

QPointF TRysunekArkuszy::PoczatekWDxf(int AArkusz) const {
    double x = 0;
    // Each sheet's DXF origin is the widths of the sheets before it plus a gap each; an index past
    // the end stops at the total.
    for (int i = 0; i < AArkusz && i < FArkusze.size(); ++i) x += FArkusze[i].Rozmiar.width() + OdstepArkuszy;
    return {x, 0};
}

QByteArray TRysunekArkuszy::Dxf() const {
    TPlikDXF d(FWarstwy);
    for (int i = 0; i < FArkusze.size(); ++i) {
        const QPointF o = PoczatekWDxf(i);
        const TArkusz& a = FArkusze[i];
        for (const TLinia& l : a.Linie) {
            // A filled entry uses its first three points. Only an open two-point entry keeps the
            // dashed style, and everything else becomes a polyline or polygon.
            if (l.Wypelniona) {
                d.Trojkat(l.Warstwa, o + l.Punkty[0], o + l.Punkty[1], o + l.Punkty[2]);
            } else if (l.Punkty.size() == 2 && !l.Zamknieta) {
                d.Linia(l.Warstwa, o + l.Punkty[0], o + l.Punkty[1], l.Przerywana);
            } else {
                QList<QPointF> p;
                for (const QPointF& x : l.Punkty) p << o + x;
                d.Wielobok(l.Warstwa, p, l.Zamknieta);
            }
        }
        for (const TNapis& t : a.Napisy) d.Tekst(t.Warstwa, o + t.Punkt, t.Wysokosc, t.Tekst, t.Wyrownanie, t.SrodekPionowo, t.Obrot);
    }
    return d.Dane();
}

QByteArray TRysunekArkuszy::Svg() const {
    double szer = 0, wys = 0;
    for (const TArkusz& a : FArkusze) {
        szer = std::max(szer, a.Rozmiar.width());
        // The canvas is as wide as the widest sheet and as tall as all sheets plus a gap between
        // each two, with no gap before the first.
        wys += a.Rozmiar.height() + (wys > 0 ? OdstepArkuszy : 0);
    }
    QHash<QString, int> kolory;
    for (const TPlikDXF::TWarstwa& w : FWarstwy) kolory.insert(w.Nazwa, w.Kolor);
    // Width in mm with a viewBox of the same numbers, so one user unit is one millimetre.
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1mm\" height=\"%2mm\" "
                               "viewBox=\"0 0 %1 %2\" font-family=\"Arial, Helvetica, sans-serif\">\n")
                    .arg(QString::fromLatin1(Liczba(szer)), QString::fromLatin1(Liczba(wys)));
    const auto num = [](double x) { return QString::fromLatin1(Liczba(x)); };
    double gora = 0;
    for (const TArkusz& a : FArkusze) {
        const double h = a.Rozmiar.height();
        // y upwards on paper, downwards in SVG.
        const auto pt = [&](QPointF p) { return num(p.x()) + QLatin1Char(',') + num(gora + h - p.y()); };
        s += QStringLiteral("<g>\n<rect x=\"0\" y=\"%1\" width=\"%2\" height=\"%3\" fill=\"white\"/>\n").arg(num(gora), num(a.Rozmiar.width()), num(h));
        for (const TPlikDXF::TWarstwa& w : FWarstwy) {
            const QString kolor = Kolor(w.Kolor);
            QString tresc;
            for (const TLinia& l : a.Linie) {
                if (l.Warstwa != w.Nazwa) continue;
                QStringList p;
                for (const QPointF& x : l.Punkty) p << pt(x);
                const QString znacznik = l.Zamknieta ? QStringLiteral("polygon") : QStringLiteral("polyline");
                tresc += QStringLiteral("<%1 points=\"%2\" fill=\"%3\"%4/>\n")
                             .arg(znacznik, p.join(QLatin1Char(' ')), l.Wypelniona ? kolor : QStringLiteral("none"),
                                  l.Przerywana ? QStringLiteral(" stroke-dasharray=\"3 1.5\"") : QString());
            }
            for (const TNapis& t : a.Napisy) {
                if (t.Warstwa != w.Nazwa) continue;
                // wdLewo gives start, wdSrodek middle, any other alignment end.
                const QString anchor = t.Wyrownanie == TPlikDXF::wdLewo ? QStringLiteral("start")
                                       : t.Wyrownanie == TPlikDXF::wdSrodek ? QStringLiteral("middle")
                                                                          : QStringLiteral("end");
                const QPointF p(t.Punkt.x(), gora + h - t.Punkt.y());
                tresc += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"%4\"%5%6 fill=\"%7\" stroke=\"none\">%8</text>\n")
                             .arg(num(p.x()), num(p.y()), num(t.Wysokosc / 0.72), anchor,
                                  t.SrodekPionowo ? QStringLiteral(" dominant-baseline=\"central\"") : QString(),
                                  t.Obrot != 0 ? QStringLiteral(" transform=\"rotate(%1 %2 %3)\"").arg(num(-t.Obrot), num(p.x()), num(p.y())) : QString(),
                                  kolor, Xml(t.Tekst));
            }
            // A layer's group is written only when this sheet has content on that layer.
            if (!tresc.isEmpty())
                s += QStringLiteral("<g id=\"%1\" stroke=\"%2\" stroke-width=\"0.25\">\n").arg(Xml(w.Nazwa), kolor) + tresc + QStringLiteral("</g>\n");
        }
        s += QStringLiteral("</g>\n");
        gora += h + OdstepArkuszy;
    }
    s += QStringLiteral("</svg>\n");
    // UTF-8 output matches the encoding in the XML declaration.
    return s.toUtf8();
}
