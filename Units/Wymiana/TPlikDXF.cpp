/*
 * TPlikDXF gathers entity groups in FEncje as it draws, while Zakres widens FZakres over each
 * point written through Punkt. Each entity method writes its group 0 type, then its layer, then
 * its points, so calls may come in any order. Dane writes the header with that extent, the line
 * type, layer and style tables and an empty blocks section, then appends the entities. Texts go
 * through Kodowanie into Windows-1250 bytes.
 */
#include "Wymiana/TPlikDXF.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

// Windows-1250 from 0x80 up; 0 where the code page has no character.
constexpr std::array<char16_t, 128> Cp1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// A single text value holds at most this many characters: Kodowanie stops at this count, and Tekst
// splits longer texts before that happens.
constexpr int MaksDlugoscTekstu = 250;

// Three decimals with trailing zeros dropped: 12.340 becomes "12.34", 5.000 becomes "5", and
// -0.0001 becomes "0".
QByteArray Liczba(double x) {
    QByteArray w = QByteArray::number(x, 'f', 3);
    while (w.endsWith('0')) w.chop(1);
    if (w.endsWith('.')) w.chop(1);
    return w == "-0" ? QByteArray("0") : w;
}

}  // namespace

TPlikDXF::TPlikDXF(const QList<TWarstwa>& AWarstwy) : FWarstwy(AWarstwy) {}

// Counts characters, with a surrogate pair as one, and stops after MaksDlugoscTekstu of them.
QByteArray TPlikDXF::Kodowanie(const QString& ATekst) {
    QByteArray w;
    w.reserve(ATekst.size() + 8);
    // "%%" starts a control code (%%d is a degree sign); "%%%" is a percent sign.
    const bool procenty = ATekst.contains(QStringLiteral("%%"));
    int znaki = 0;
    for (qsizetype i = 0; i < ATekst.size() && znaki < MaksDlugoscTekstu; ++i, ++znaki) {
        char32_t u = ATekst.at(i).unicode();
        // A surrogate pair is combined into one code point before the table lookup.
        if (QChar::isHighSurrogate(u) && i + 1 < ATekst.size() && ATekst.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(ATekst.at(i), ATekst.at(i + 1));
            ++i;
        }
        // Control characters and lone surrogates become a space.
        if (u < 0x20 || u == 0x7F || (u >= 0xD800 && u <= 0xDFFF)) {
            w += ' ';  // a line break or other control character would end the value
        } else if (u == '%' && procenty) {
            w += "%%%";
        } else if (u < 0x80) {
            w += static_cast<char>(u);
        } else {
            // A linear search of the table, where entry k stands for byte 0x80+k. Here u is at
            // least 0x80, so the table's zero entries never match.
            int kod = -1;
            for (int k = 0; k < 128 && kod < 0; ++k)
                if (Cp1250[k] == u) kod = 0x80 + k;
            if (kod >= 0)
                w += static_cast<char>(kod);
            else if (u <= 0xFFFF)
                w += "\\U+" + QByteArray::number(static_cast<uint>(u), 16).toUpper().rightJustified(4, '0');
            else
                w += '?';  // the notation has four digits only
        }
    }
    return w;
}

// Codes are right-aligned in three columns: 8 becomes "  8", 40 becomes " 40" and 100 becomes
// "100". Each line ends with CR LF.
void TPlikDXF::Grupa(int AKod, const QByteArray& AWartosc) {
    // Codes right-aligned in three columns, as CAD programs write them.
    if (AKod < 10) FEncje += "  ";
    else if (AKod < 100) FEncje += ' ';
    FEncje += QByteArray::number(AKod);
    FEncje += "\r\n";
    FEncje += AWartosc;
    FEncje += "\r\n";
}

void TPlikDXF::Grupa(int AKod, double AWartosc) { Grupa(AKod, Liczba(AWartosc)); }

// Writes x under AKod, y under AKod+10 and z = 0 under AKod+20 (10/20/30 for AKod 10), and widens
// the drawing's extent.
void TPlikDXF::Punkt(int AKod, QPointF P) {
    Grupa(AKod, P.x());
    Grupa(AKod + 10, P.y());
    Grupa(AKod + 20, 0.0);
    Zakres(P);
}

// The layer name is written as Latin-1, not through Kodowanie.
void TPlikDXF::Warstwa(const QString& AWarstwa) { Grupa(8, AWarstwa.toLatin1()); }

// The first point sets a zero-size extent. FPusty tells this case apart from a real extent at the
// origin.
void TPlikDXF::Zakres(QPointF P) {
    if (FPusty) {
        FZakres = QRectF(P, P);
        FPusty = false;
        return;
    }
    FZakres.setLeft(std::min(FZakres.left(), P.x()));
    FZakres.setRight(std::max(FZakres.right(), P.x()));
    FZakres.setTop(std::min(FZakres.top(), P.y()));
    FZakres.setBottom(std::max(FZakres.bottom(), P.y()));
}

void TPlikDXF::Linia(const QString& AWarstwa, QPointF A, QPointF B, bool APrzerywana) {
    Grupa(0, "LINE");
    Warstwa(AWarstwa);
    // The DASHED line type is defined in Dane's LTYPE table.
    if (APrzerywana) Grupa(6, "DASHED");
    Punkt(10, A);
    Punkt(11, B);
}

void TPlikDXF::Wielobok(const QString& AWarstwa, const QList<QPointF>& APunkty, bool AZamkniety) {
    // A release 12 polyline. Group 66 = 1 says vertices follow, the 10 point is a placeholder at
    // zero, and 70 = 1 closes the outline. VERTEX entities then follow, and SEQEND ends the list.
    Grupa(0, "POLYLINE");
    Warstwa(AWarstwa);
    Grupa(66, "1");
    Punkt(10, QPointF(0, 0));
    Grupa(70, AZamkniety ? "1" : "0");
    for (const QPointF& p : APunkty) {
        Grupa(0, "VERTEX");
        Warstwa(AWarstwa);
        Punkt(10, p);
    }
    Grupa(0, "SEQEND");
    Warstwa(AWarstwa);
}

void TPlikDXF::Trojkat(const QString& AWarstwa, QPointF A, QPointF B, QPointF C) {
    // A SOLID has four corners, so the third is written twice to make a triangle.
    Grupa(0, "SOLID");
    Warstwa(AWarstwa);
    Punkt(10, A);
    Punkt(11, B);
    Punkt(12, C);
    Punkt(13, C);
}

void TPlikDXF::Tekst(const QString& AWarstwa, QPointF APunkt, double AWysokosc, const QString& ATekst, TWyrownanie AWyrownanie,
                     bool ASrodekPionowo, double AObrot) {
    // A text value holds 250 characters: a longer text goes on over lines below, never cut.
    if (ATekst.size() > MaksDlugoscTekstu) {
        QStringList linie;
        QString reszta = ATekst;
        while (reszta.size() > MaksDlugoscTekstu) {
            // Breaks at the last space at or before character 250. With no space, it cuts hard at
            // 250, moving back one if the cut would split a surrogate pair. The rest is trimmed
            // before the next round.
            qsizetype k = reszta.lastIndexOf(QLatin1Char(' '), MaksDlugoscTekstu);
            if (k <= 0) k = MaksDlugoscTekstu;
            if (reszta.at(k - 1).isHighSurrogate()) --k;
            linie << reszta.left(k);
            reszta = reszta.mid(k).trimmed();
        }
        linie << reszta;
        const double a = AObrot * M_PI / 180;
        // Steps 1.5 text heights downward in the text's own frame: (0, -1.5h) at 0°, (1.5h, 0) at
        // 90°.
        const QPointF krok(std::sin(a) * AWysokosc * 1.5, -std::cos(a) * AWysokosc * 1.5);
        // Each piece is at most 250 characters, so the recursive call writes it as a single TEXT.
        for (qsizetype i = 0; i < linie.size(); ++i) Tekst(AWarstwa, APunkt + krok * i, AWysokosc, linie[i], AWyrownanie, ASrodekPionowo, AObrot);
        return;
    }
    Grupa(0, "TEXT");
    Warstwa(AWarstwa);
    Punkt(10, APunkt);
    Grupa(40, AWysokosc);
    Grupa(1, Kodowanie(ATekst));
    if (AObrot != 0) Grupa(50, AObrot);
    // A rough extent of the text, for the header's drawing extent.
    const double dlugosc = std::min<double>(ATekst.size(), MaksDlugoscTekstu) * AWysokosc * 0.9;
    // od is how far the text's start lies before the anchor: zero for left, half the length for
    // centre, the whole length for right.
    const double od = AWyrownanie == wdLewo ? 0 : (AWyrownanie == wdSrodek ? dlugosc / 2 : dlugosc);
    if (AObrot == 0) {
        // Unrotated text spans from the start to the end of its estimated length and one height
        // up.
        Zakres(APunkt + QPointF(dlugosc - od, AWysokosc));
        Zakres(APunkt - QPointF(od, 0));
    } else {
        // Rotated text is treated as vertical, with the height along x and the length along y.
        Zakres(APunkt + QPointF(AWysokosc, dlugosc - od));
        Zakres(APunkt - QPointF(AWysokosc, od));
    }
    // The enum values 0, 1 and 2 match DXF's left, centre and right codes for group 72. Any
    // alignment other than plain left needs the second point 11, and 73 = 2 centres the text
    // vertically.
    if (AWyrownanie != wdLewo || ASrodekPionowo) {
        Grupa(72, QByteArray::number(static_cast<int>(AWyrownanie)));
        Punkt(11, APunkt);
        if (ASrodekPionowo) Grupa(73, "2");
    }
}

QByteArray TPlikDXF::Dane() const {
    // The header is built in a separate, empty TPlikDXF so that Grupa's formatting can be reused
    // without changing this object. Lambda p writes points without widening any extent.
    TPlikDXF n({});
    const auto g = [&n](int k, const QByteArray& w) { n.Grupa(k, w); };
    const auto p = [&n](int k, QPointF P) {
        n.Grupa(k, P.x());
        n.Grupa(k + 10, P.y());
        n.Grupa(k + 20, 0.0);
    };
    // A drawing with no points gets a zero extent at the origin.
    const QRectF zakres = FPusty ? QRectF(0, 0, 0, 0) : FZakres;
    g(0, "SECTION");
    g(2, "HEADER");
    g(9, "$ACADVER");
    g(1, "AC1009");
    g(9, "$DWGCODEPAGE");
    // Names the code page that Kodowanie writes.
    g(3, "ANSI_1250");
    g(9, "$INSBASE");
    p(10, QPointF(0, 0));
    g(9, "$EXTMIN");
    p(10, zakres.topLeft());
    g(9, "$EXTMAX");
    p(10, zakres.bottomRight());
    g(9, "$LIMMIN");
    n.Grupa(10, zakres.left());
    n.Grupa(20, zakres.top());
    g(9, "$LIMMAX");
    n.Grupa(10, zakres.right());
    n.Grupa(20, zakres.bottom());
    g(9, "$LTSCALE");
    n.Grupa(40, 50.0);
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "TABLES");
    g(0, "TABLE");
    g(2, "LTYPE");
    // The table holds the two line types that follow.
    g(70, "2");
    g(0, "LTYPE");
    g(2, "CONTINUOUS");
    g(70, "0");
    g(3, "Solid line");
    g(72, "65");
    g(73, "0");
    n.Grupa(40, 0.0);
    g(0, "LTYPE");
    g(2, "DASHED");
    g(70, "0");
    g(3, "__ __ __ __");
    g(72, "65");
    g(73, "2");
    // The DASHED pattern is 15 units long: a 10 dash and then a 5 gap, the gap written as a
    // negative value.
    n.Grupa(40, 15.0);
    n.Grupa(49, 10.0);
    n.Grupa(49, -5.0);
    g(0, "ENDTAB");
    g(0, "TABLE");
    g(2, "LAYER");
    // The count includes layer "0", which is added in front of the caller's layers.
    g(70, QByteArray::number(FWarstwy.size() + 1));
    QList<TWarstwa> warstwy{{QStringLiteral("0"), 7}};
    warstwy += FWarstwy;
    for (const TWarstwa& w : warstwy) {
        g(0, "LAYER");
        g(2, w.Nazwa.toLatin1());
        g(70, "0");
        g(62, QByteArray::number(w.Kolor));
        g(6, "CONTINUOUS");
    }
    g(0, "ENDTAB");
    g(0, "TABLE");
    g(2, "STYLE");
    g(70, "1");
    g(0, "STYLE");
    g(2, "STANDARD");
    g(70, "0");
    n.Grupa(40, 0.0);
    n.Grupa(41, 1.0);
    n.Grupa(50, 0.0);
    g(71, "0");
    n.Grupa(42, 2.5);
    g(3, "txt");
    g(4, "");
    g(0, "ENDTAB");
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "BLOCKS");
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "ENTITIES");
    QByteArray w = n.FEncje;
    w += FEncje;
    // Closes the entities section and the file.
    w += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    return w;
}
