/*
 * Draws the catalogue and program pictures with the helpers of Pedzel: element pictures on a
 * 400-unit square, order schemes, a whole well in section, window backgrounds and dialogs, signal
 * lights, 32-unit command icons and the program icon. An element picture takes its shape from the
 * element's relation type mapped to a kind, and its material and diameter from its texts. A family
 * of elements is reduced to one common description, and labels are kept only where every member
 * agrees. The well section is drawn in its own 560 × 740 space and scaled into whatever rectangle
 * the caller gives, so the same drawing serves the well picture, backgrounds and windows.
 */
#include "Rysunki.h"

#include "Pedzel.h"

#include "Helpers/NumeryIkon.h"

#include <QPainterPath>
#include <QRegularExpression>
#include <QtMath>

#include <algorithm>

namespace Obrazki {

// Takes the first run of digits in the well type: "600" gives 600. No digits, or a value outside
// 100 to 2000, falls back to 1000.
int SrednicaStudni(const QString& typStudni) {
    static const QRegularExpression cyfry(QStringLiteral("(\\d+)"));
    const auto m = cyfry.match(typStudni);
    const int dn = m.hasMatch() ? m.captured(1).toInt() : 0;
    return dn >= 100 && dn <= 2000 ? dn : 1000;
}

namespace {

// Logical canvas of element pictures: 400 x 400, labels in the top and bottom bands.
constexpr double B = 400;
// Bottom line of the drawn shapes; the 82 units below it hold the height label.
constexpr double Dol = 318;
// Horizontal centre of the 400-unit canvas.
constexpr double Cx = 200;

// Trimmed whole number, or 0 for anything else, which callers treat as "not given".
int Liczba(const QString& t) {
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// "Rura DN 315" gives 315 and "DN160" gives 160; the match is case-sensitive and needs 2 to 4
// digits, otherwise 0.
int DnZNazwy(const QString& nazwa) {
    static const QRegularExpression dn(QStringLiteral("DN\\s*(\\d{2,4})"));
    const auto m = dn.match(nazwa);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Drawn width from a diameter: 40 + 0.24 · dn, held between 70 and 290. DN200 gives 88, DN1000
// gives 280, DN100 is raised to 70 and DN2000 is held at 290.
double Szer(int dn) { return std::clamp(40 + dn * 0.24, 70.0, 290.0); }

enum class Rodzaj {
    Kineta, KinetaRura, Rura, RuraKiel, RuraTel, Uszczelka, Zlaczka, Stozek, Adapter, Pierscien,
    PierscienOdc, Pokrywa, Wlaz, Wpust, WpustSfe, WpustKraw, WpustAdapter, Drabinka, Obejma,
    Wiaderko, Filtr, StudniaMala, Nadstawka, Inny
};

// Several relation types share one shape, for example all seal variants draw as a seal. An
// unlisted type whose element type starts with K is treated as a channel base; anything else falls
// back to a plain block.
Rodzaj RodzajElementu(const OpisElementu& e) {
    static const QHash<QString, Rodzaj> rel = {
        {"Kineta", Rodzaj::Kineta}, {"KinetaRura", Rodzaj::KinetaRura},
        {"Rura", Rodzaj::Rura}, {"RuraKiel", Rodzaj::RuraKiel}, {"RuraTel", Rodzaj::RuraTel},
        {"Uszczelka", Rodzaj::Uszczelka}, {"Uszczelka640", Rodzaj::Uszczelka},
        {"UszczelkaAdapt", Rodzaj::Uszczelka}, {"UszczelkaMansz", Rodzaj::Uszczelka},
        {"RuraTelUszcz", Rodzaj::Uszczelka}, {"Zlaczka", Rodzaj::Zlaczka},
        {"ZlaczkaUszcz", Rodzaj::Zlaczka}, {"Stozek", Rodzaj::Stozek},
        {"StozekTAR", Rodzaj::Stozek}, {"StozekZelBet", Rodzaj::Stozek},
        {"Adapter", Rodzaj::Adapter}, {"StozekTARAdapt", Rodzaj::Adapter},
        {"Pierscien", Rodzaj::Pierscien}, {"PierscienOdcZel", Rodzaj::PierscienOdc},
        {"Pokrywa", Rodzaj::Pokrywa}, {"PokrywaTAR", Rodzaj::Pokrywa},
        {"PokrywaZelBet", Rodzaj::Pokrywa}, {"Wlaz", Rodzaj::Wlaz}, {"WlazPP", Rodzaj::Wlaz},
        {"WlazZel", Rodzaj::Wlaz}, {"WpustZel", Rodzaj::Wpust}, {"WpustZelSfe", Rodzaj::WpustSfe},
        {"WpustKraw", Rodzaj::WpustKraw}, {"WpustKrawAdapt", Rodzaj::WpustAdapter},
        {"WpustZelAdapt", Rodzaj::WpustAdapter}, {"WpustZelSfeAdpt", Rodzaj::WpustAdapter},
        {"Drabinka", Rodzaj::Drabinka}, {"ObejmaDrab", Rodzaj::Obejma},
        {"Wiaderko", Rodzaj::Wiaderko}, {"Filtr", Rodzaj::Filtr},
        {"StudOs", Rodzaj::StudniaMala}, {"Studzienka", Rodzaj::StudniaMala},
        {"InnyPrZwie", Rodzaj::Nadstawka}, {"InSitu", Rodzaj::Pokrywa},
    };
    const auto it = rel.find(e.relTyp);
    if (it != rel.end()) return *it;
    if (e.typElementu.startsWith('K')) return Rodzaj::Kineta;
    return Rodzaj::Inny;
}

// The order of the tests matters. "WpustZelAdapt" is cast iron by its prefix before any other
// rule, "PokrywaZelBet" is concrete, "StozekTAR" is black plastic, while "StozekTARAdapt" does not
// end in TAR and falls through to the default orange plastic.
Material MaterialElementu(const OpisElementu& e) {
    const QString& r = e.relTyp;
    if (r == "WlazZel" || r.startsWith("WpustZel")) return Materialy::Zeliwo;
    if (r.endsWith("ZelBet") || r == "PierscienOdcZel" || r == "Pierscien" || r == "InSitu")
        return Materialy::Beton;
    if (r.endsWith("TAR") || r == "WlazPP" || r == "Wlaz" || r == "WpustKraw")
        return Materialy::TworzywoCzarne;
    if (r == "Drabinka" || r == "ObejmaDrab") return Materialy::Stal;
    return Materialy::Tworzywo;
}

// Top view of a channel: the outlet to the right, the inlet turned from the straight run by the
// angle, with the angle and the diameter written on it; monolithic bases have no through channel.
void WstawkaKata(QPainter& p, const QString& kat, int dn) {
    // The inset sits in the top-right corner: centre 316, 70 with radius 62 covers x 254 to 378
    // and y 8 to 132, clear of the top label, which channel bases confine to a 240-wide band.
    const QPointF c(316, 70);
    const double r = 62;
    p.setPen(QPen(QColor(0x5E, 0x6B, 0x78), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // Monolithic bases get a filled disc with only the diameter, since there is no inlet angle to
    // show.
    if (kat.compare(QStringLiteral("MON"), Qt::CaseInsensitive) == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(Materialy::Tworzywo.wypelnienie);
        p.drawEllipse(c, r * 0.55, r * 0.55);
        if (dn > 0) Napis(p, QRectF(c.x() - r, c.y() - 16, 2 * r, 32), QString::number(dn), 26, Qt::AlignCenter, Qt::white);
        return;
    }
    // A non-numeric angle reads as 0, which draws a straight run.
    const int stopnie = Liczba(kat);
    // The inlet direction is measured from the side opposite the outlet: 0° points left, the
    // straight run, and 90° points up. The sine is negated because y grows downwards, so 45° gives
    // a = 135° and an inlet pointing up-left.
    const double a = qDegreesToRadians(180.0 - stopnie);
    const QPointF wlot = c + QPointF(std::cos(a) * (r - 6), -std::sin(a) * (r - 6));
    p.setPen(QPen(Materialy::Tworzywo.kontur, 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(r - 6, 0));
    p.drawLine(c, wlot);
    // flow arrow on the outlet
    p.setPen(Qt::NoPen);
    p.setBrush(Materialy::Tworzywo.kontur);
    // The arrow tip lies 4 units outside the circle on the outlet side, with its base 14 units
    // back.
    const QPointF g = c + QPointF(r + 4, 0);
    p.drawPolygon(QPolygonF({g, g + QPointF(-14, -10), g + QPointF(-14, 10)}));
    // The inlet turns only upwards: the lower half carries its diameter and the angle.
    if (dn > 0) Napis(p, QRectF(c.x() - r + 4, c.y() + 8, r - 4, 30), QString::number(dn), 24, Qt::AlignCenter);
    Napis(p, QRectF(c.x(), c.y() + 8, r - 4, 30), QStringLiteral("%1°").arg(stopnie), 24, Qt::AlignCenter);
}

// Side view of a channel base: two outlet stubs, the body of the given height standing on yDol,
// and a socket collar on top for the shaft pipe.
void RysujKinete(QPainter& p, const OpisElementu& e, double yDol, double wysokosc) {
    const double w = Szer(SrednicaStudni(e.typStudni));
    // Outlet diameter comes from the column header, then from a DN in the name, and finally 200.
    int dn = Liczba(e.naglowekKolumny);
    if (dn <= 0) dn = DnZNazwy(e.nazwa);
    if (dn <= 0) dn = 200;
    // Stub thickness is 0.2 · dn held between 26 and 80: DN160 gives 32, DN200 gives 40 and DN500
    // is held at 80.
    const double d = std::clamp(dn * 0.2, 26.0, 80.0);
    // The stubs run 6 units above the bottom line.
    const double yc = yDol - d / 2 - 6;
    // Stub length is at most 58 but must fit the canvas with 8 units each side: a body 280 wide
    // leaves (400 − 16 − 280) / 2 = 52.
    const double dl = std::min(58.0, (B - 16 - w) / 2);
    // Element types KSW and KQT get a socket or two bands on their stubs; every other type draws
    // plain stubs.
    const double kielich = e.typElementu == "KSW" ? 20 : 0;
    const int opaski = e.typElementu == "KQT" ? 2 : 0;
    // Stubs are drawn before the body and start 10 units inside its edge, so the body covers their
    // inner ends.
    Krociec(p, Cx - w / 2 + 10, Cx - w / 2 - dl, yc, d, Materialy::Tworzywo, kielich, opaski);
    Krociec(p, Cx + w / 2 - 10, Cx + w / 2 + dl, yc, d, Materialy::Tworzywo, kielich, opaski);
    Walec(p, Cx, w, yDol - wysokosc, yDol, Materialy::Tworzywo, Gora::Otwarta);
    // socket collar for the shaft pipe
    Walec(p, Cx, w * 0.9, yDol - wysokosc - 16, yDol - wysokosc + 4, Materialy::Tworzywo,
          Gora::Otwarta);
}

// A base with its shaft pipe welded on: the "Rury" custom order and the base-with-pipe kind.
void RysujKineteZRura(QPainter& p, int srednica) {
    OpisElementu k;
    k.typStudni = QString::number(srednica);
    RysujKinete(p, k, Dol, 80);
    const double w = Szer(srednica) * 0.9;
    // The shaft ends at Dol − 90 = 228, below the collar's top at 222, so it reads as seated in
    // the socket.
    Walec(p, Cx, w, 124, Dol - 90, Materialy::Tworzywo, Gora::Otwarta, 13);
    // height of the extension
    p.setPen(QPen(Kolory::Tekst, 3));
    // The dimension line stands 26 units right of the shaft: for DN1000 the shaft is 252 wide and
    // the line at x 352.
    const double x = Cx + w / 2 + 26;
    p.drawLine(QPointF(x, 126), QPointF(x, Dol - 92));
    p.drawLine(QPointF(x - 8, 126), QPointF(x + 8, 126));
    p.drawLine(QPointF(x - 8, Dol - 92), QPointF(x + 8, Dol - 92));
    Napis(p, QRectF(x + 4, 180, 60, 50), QStringLiteral("H"), 40, Qt::AlignCenter);
}

// A base 150 high with extra blue stubs at other heights on both sides and one facing the viewer;
// the stub ends are clamped to 8 units inside the canvas.
void RysujKrocce(QPainter& p, int srednica) {
    const double w = Szer(srednica);
    OpisElementu k;
    k.typStudni = QString::number(srednica);
    RysujKinete(p, k, Dol, 150);
    // extra stubs at other heights, coloured to stand out from the standard outlets
    const Material dodatkowe{QColor(0x2E, 0x7D, 0xC4), QColor(0x12, 0x3A, 0x60)};
    Krociec(p, Cx + w / 2 - 8, std::min(B - 8, Cx + w / 2 + 52), Dol - 115, 34, dodatkowe, 0, 0);
    Krociec(p, Cx - w / 2 + 8, std::max(8.0, Cx - w / 2 - 52), Dol - 95, 30, dodatkowe, 0, 0);
    // a stub facing the viewer
    p.setPen(QPen(dodatkowe.kontur, 3));
    p.setBrush(dodatkowe.wypelnienie);
    p.drawEllipse(QPointF(Cx + 20, Dol - 62), 19, 19);
    p.setBrush(Kolory::Wnetrze);
    p.drawEllipse(QPointF(Cx + 20, Dol - 62), 12, 12);
}

// The column header is set to 160 so the outlets draw at a fixed DN160 size, whatever the well's
// diameter.
void RysujRozprezna(QPainter& p, int srednica) {
    const double w = Szer(srednica);
    OpisElementu k;
    k.typStudni = QString::number(srednica);
    k.naglowekKolumny = QStringLiteral("160");
    RysujKinete(p, k, Dol, 170);
    // pressure inlet from the side, high up, with its breaker plate inside
    const Material cisnieniowa{QColor(0x3C, 0x9D, 0x5A), QColor(0x16, 0x4A, 0x28)};
    // The pressure inlet enters high on the left and runs out to x 10, with one band.
    Krociec(p, Cx - w / 2 + 10, 10, Dol - 140, 36, cisnieniowa, 0, 1);
    p.setPen(QPen(Kolory::Tekst, 4, Qt::DashLine));
    // The dashed line leads from the inlet to the vertical plate at the centre, and the three
    // strokes to its right show the broken jet.
    p.drawLine(QPointF(Cx - w / 2 + 14, Dol - 140), QPointF(Cx - 10, Dol - 140));
    p.setPen(QPen(Materialy::Stal.kontur, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Cx, Dol - 165), QPointF(Cx, Dol - 105));
    p.setPen(QPen(cisnieniowa.kontur, 4));
    for (int i = 0; i < 3; ++i) {
        const double y = Dol - 125 + i * 14;
        p.drawLine(QPointF(Cx + 8, y), QPointF(Cx + 36, y + 10));
    }
}

// "Rury", "Krocce" and "Rozpr" have their own schemes; any other kind draws a plain base 130 high.
void RysujSchemat(QPainter& p, const QString& rodzaj, int srednica) {
    if (rodzaj == QLatin1String("Rury")) RysujKineteZRura(p, srednica);
    else if (rodzaj == QLatin1String("Krocce")) RysujKrocce(p, srednica);
    else if (rodzaj == QLatin1String("Rozpr")) RysujRozprezna(p, srednica);
    else {
        OpisElementu k;
        k.typStudni = QString::number(srednica);
        RysujKinete(p, k, Dol, 130);
    }
}

// A side view at y 240 to 280 plus a larger view from above centred at y 165, since a lid in
// perspective alone is hard to recognise.
void RysujWlaz(QPainter& p, double w, const Material& m) {
    const double y = 240, h = 40;
    Walec(p, Cx, w, y, y + h, m, Gora::Zamknieta);
    const double e = w * 0.22;
    // The lid is 86 % of the top ellipse, leaving the frame visible around it.
    const QRectF lid(Cx - w * 0.43, y - e * 0.43, w * 0.86, e * 0.86);
    p.setPen(QPen(m.kontur, 2.5));
    p.setBrush(m.wypelnienie.lighter(135));
    p.drawEllipse(lid);
    QPainterPath klip;
    klip.addEllipse(lid);
    p.save();
    p.setClipPath(klip);
    p.setPen(QPen(m.wypelnienie.darker(135), 3));
    // Crosshatch clipped to the lid, both diagonals every 16 units. It starts one lid height to
    // the left so the strokes also cover the lid's left edge.
    for (double x = lid.left() - lid.height(); x < lid.right(); x += 16) {
        p.drawLine(QPointF(x, lid.bottom()), QPointF(x + lid.height(), lid.top()));
        p.drawLine(QPointF(x, lid.top()), QPointF(x + lid.height(), lid.bottom()));
    }
    p.restore();
    // a perspective lid looks flat; a view from above on the left makes the silhouette clear
    const QPointF c(Cx, 165);
    p.setPen(QPen(m.kontur, 4));
    p.setBrush(m.wypelnienie);
    p.drawEllipse(c, 68, 50);
    p.setBrush(m.wypelnienie.lighter(135));
    p.drawEllipse(c, 56, 40);
    p.setPen(QPen(m.wypelnienie.darker(140), 3));
    for (int i = -2; i <= 2; ++i) p.drawLine(c + QPointF(i * 20 - 14, -30), c + QPointF(i * 20 + 14, 30));
}

// A grate is a box with six slots across its top face; the spherical variant adds a half-dome with
// four bars.
void RysujKrate(QPainter& p, double x, double y, double w, double h, double g, const Material& m,
                bool sferyczna) {
    Skrzynka(p, x, y, w, h, g, m);
    p.setPen(QPen(Kolory::Wnetrze, 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 7; ++i) {
        const double t = i / 7.0;
        p.drawLine(QPointF(x + w * t + 6, y + g - 6), QPointF(x + w * t + g - 6, y + 6));
    }
    if (sferyczna) {
        p.setPen(QPen(m.kontur, 3));
        p.setBrush(m.wypelnienie.lighter(115));
        const QRectF kopula(x + w * 0.22, y - 70 + g, w * 0.6, 90);
        // Qt chord angles are in sixteenths of a degree, so 180 · 16 is the upper half of the
        // ellipse.
        p.drawChord(kopula, 0, 180 * 16);
        p.setPen(QPen(Kolory::Wnetrze, 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 1; i < 5; ++i) {
            const double xx = kopula.left() + kopula.width() * i / 5.0;
            p.drawLine(QPointF(xx, kopula.center().y() - 4), QPointF(xx, kopula.top() + 18));
        }
    }
}

// Ladder height is 90 + 0.03 · hMax held between 130 and 200: 2000 gives 150 and 4000 is held at
// 200. Rungs run every 28 units from 22 below the top, with hooks over both rails.
void RysujDrabinke(QPainter& p, int hMax) {
    const double h = std::clamp(90 + hMax * 0.03, 130.0, 200.0);
    const double yG = Dol - h;
    const Material& m = Materialy::Stal;
    p.setPen(QPen(m.kontur, 3));
    p.setBrush(m.wypelnienie);
    for (const double x : {160.0, 240.0}) p.drawRect(QRectF(x - 7, yG, 14, h));
    p.setPen(QPen(m.kontur, 8, Qt::SolidLine, Qt::RoundCap));
    for (double y = yG + 22; y < Dol - 8; y += 28) p.drawLine(QPointF(160, y), QPointF(240, y));
    p.setPen(QPen(m.kontur, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const double x : {160.0, 240.0}) p.drawArc(QRectF(x - 2, yG - 18, 24, 28), 0, 180 * 16);
}

// The arc starts at 9 o'clock with a negative sweep, going over the top to 3 o'clock. It is
// stroked twice, 26 wide in the outline colour and then 18 wide in the fill, which leaves an
// outlined band. The lugs at both ends carry holes in the background colour.
void RysujObejme(QPainter& p) {
    const Material& m = Materialy::Stal;
    QPainterPath luk;
    luk.arcMoveTo(QRectF(90, 120, 220, 220), 180);
    luk.arcTo(QRectF(90, 120, 220, 220), 180, -180);
    p.setPen(QPen(m.kontur, 26, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(luk);
    p.setPen(QPen(m.wypelnienie, 18, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(luk);
    p.setPen(QPen(m.kontur, 3));
    p.setBrush(m.wypelnienie);
    for (const double x : {48.0, 302.0}) {
        p.drawRect(QRectF(x, 222, 50, 34));
        p.setBrush(Kolory::Tlo);
        p.drawEllipse(QPointF(x + 25, 239), 7, 7);
        p.setBrush(m.wypelnienie);
    }
}

// Wider at the top (220) than at the bottom (160), with a handle arc over it.
void RysujWiaderko(QPainter& p) {
    Bryla(p, Cx, 160, Cx, 220, 170, Dol - 10, Materialy::TworzywoCzarne, Gora::Otwarta, 0, 0.9);
    p.setPen(QPen(Materialy::Stal.kontur, 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(Cx - 110, 96, 220, 150), 0, 180 * 16);
}

// A closed cylinder with a mesh clipped to a rectangle on its face; the strokes start far left and
// right so the mesh fills the rectangle.
void RysujFiltr(QPainter& p) {
    Walec(p, Cx, 170, 130, Dol - 10, Materialy::Tworzywo, Gora::Zamknieta);
    QPainterPath obszar;
    obszar.addRect(QRectF(Cx - 70, 160, 140, Dol - 200));
    p.save();
    p.setClipPath(obszar);
    p.setPen(QPen(Materialy::Tworzywo.kontur, 2.5));
    for (double x = Cx - 210; x < Cx + 210; x += 14) {
        p.drawLine(QPointF(x, 160), QPointF(x + 140, Dol - 40));
        p.drawLine(QPointF(x + 140, 160), QPointF(x, Dol - 40));
    }
    p.restore();
}

// Orange plastic, the default material, is swapped for the neutral colour, so an unknown kind does
// not look like a real plastic part; other materials are kept.
void RysujInny(QPainter& p, const OpisElementu& e) {
    const Material& m = MaterialElementu(e);
    Skrzynka(p, 80, 150, 220, 170, 30, m.wypelnienie == Materialy::Tworzywo.wypelnienie
                                           ? Materialy::Neutralny : m);
    // A kind the tool has no shape for: a plain block, never a catalogue code for a picture.
}

// Whole well in section, drawn into the area (logical units of the caller).
void RysujPrzekroj(QPainter& p, const QRectF& a, int dn, const QString& klasa, bool zGruntem) {
    // Drawn in a 560 × 740 space scaled into a; a rectangle of another aspect stretches the
    // section.
    const double s = a.width() / 560.0;
    p.save();
    p.translate(a.topLeft());
    p.scale(s, a.height() / 740.0);
    // Ground level at y 170 and well axis at x 280 of that space.
    const double teren = 170, cx = 280;
    // Shaft width is 60 + 0.22 · dn with dn held between 300 and 1000: DN1000 gives 280 and DN400
    // gives 148.
    const double w = 60 + std::clamp(dn, 300, 1000) * 0.22;
    if (zGruntem) {
        p.setPen(Qt::NoPen);
        p.setBrush(Kolory::Grunt);
        p.drawRect(QRectF(0, teren, 560, 740 - teren));
        p.setBrush(QBrush(Kolory::Grunt.darker(112), Qt::BDiagPattern));
        p.drawRect(QRectF(0, teren, 560, 740 - teren));
        p.setPen(QPen(QColor(0x6B, 0x5A, 0x3E), 4));
        p.drawLine(QPointF(0, teren), QPointF(560, teren));
    }
    // Classes D400 and B125 get a concrete relief ring under the cover; any other class, or none,
    // draws without it.
    const bool ciezka = klasa == QLatin1String("D400") || klasa == QLatin1String("B125");
    // base with the outlets
    Krociec(p, cx - w / 2 + 10, 18, 655, 56, Materialy::Tworzywo);
    Krociec(p, cx + w / 2 - 10, 542, 655, 56, Materialy::Tworzywo);
    Walec(p, cx, w + 16, 590, 690, Materialy::Tworzywo, Gora::Otwarta);
    double wLaz;
    // From DN800 the shaft narrows through an eccentric cone to 0.6 of its width. The top is
    // shifted left so the cone's left side stays vertical: cxG = cx − w/2 + wLaz/2. Smaller wells
    // carry a concentric black telescopic pipe 0.72 wide.
    if (dn >= 800) {
        Walec(p, cx, w, 330, 600, Materialy::Tworzywo, Gora::Otwarta, 16);
        wLaz = w * 0.6;
        const double cxG = cx - w / 2 + wLaz / 2;
        Bryla(p, cx, w, cxG, wLaz, 215, 338, Materialy::Tworzywo, Gora::Otwarta);
        if (ciezka) Walec(p, cxG, wLaz + 110, 192, 222, Materialy::Beton, Gora::Pierscien, 0, 0.55);
        Walec(p, cxG, wLaz + 20, teren - 6, teren + 22, Materialy::Zeliwo, Gora::Zamknieta);
    } else {
        Walec(p, cx, w, 300, 600, Materialy::Tworzywo, Gora::Otwarta, 16);
        wLaz = w * 0.72;
        Walec(p, cx, wLaz, 195, 330, Materialy::TworzywoCzarne, Gora::Otwarta);
        if (ciezka) Walec(p, cx, wLaz + 120, 192, 222, Materialy::Beton, Gora::Pierscien, 0, 0.5);
        Walec(p, cx, wLaz + 24, teren - 6, teren + 22, Materialy::Zeliwo, Gora::Zamknieta);
    }
    // Restoring undoes the translate and scale, so the caller's coordinates are intact afterwards.
    p.restore();
}

}  // namespace

namespace {

// The texts a picture of one element carries: its diameter above, its height below and, for a
// channel base, the angle in the corner.
struct Napisy {
    // gora is the diameter label above, dol the height label below and kat the angle for the
    // corner inset; an empty text is not drawn.
    QString gora, dol, kat;
};

// The diameter comes from the name, or else from the well type. A channel base prefers its column
// header and takes its angle from the row header. Seals drop the height, ladders and buckets the
// diameter, and the clamp both.
Napisy NapisyElementu(const OpisElementu& e) {
    const Rodzaj r = RodzajElementu(e);
    const int dnNazwy = DnZNazwy(e.nazwa);
    Napisy n;
    n.gora = QStringLiteral("DN%1").arg(dnNazwy > 0 ? dnNazwy : SrednicaStudni(e.typStudni));
    if (e.hMax > 0) n.dol = QStringLiteral("H %1").arg(e.hMax);
    switch (r) {
    case Rodzaj::Kineta:
        if (Liczba(e.naglowekKolumny) > 0) n.gora = QStringLiteral("DN%1").arg(Liczba(e.naglowekKolumny));
        n.kat = e.naglowekWiersza;
        break;
    case Rodzaj::Uszczelka: n.dol.clear(); break;
    case Rodzaj::Drabinka:
    case Rodzaj::Wiaderko: n.gora.clear(); break;
    case Rodzaj::Obejma: n.gora.clear(); n.dol.clear(); break;
    default: break;
    }
    return n;
}

// The field's value when all elements share it, otherwise an empty string; it reads front(), so
// the list must not be empty.
template <class Pole>
QString Wspolne(const std::vector<OpisElementu>& elementy, Pole pole) {
    const QString pierwsze = pole(elementy.front());
    for (const OpisElementu& e : elementy)
        if (pole(e) != pierwsze) return QString();
    return pierwsze;
}

}  // namespace

// An empty list gives a default description; otherwise each text field is kept only if every
// element agrees on it.
OpisElementu WspolnyOpis(const std::vector<OpisElementu>& elementy) {
    if (elementy.empty()) return {};
    OpisElementu w;
    w.indeks = Wspolne(elementy, [](const OpisElementu& e) { return e.indeks; });
    w.nazwa = Wspolne(elementy, [](const OpisElementu& e) { return e.nazwa; });
    w.typElementu = Wspolne(elementy, [](const OpisElementu& e) { return e.typElementu; });
    w.relTyp = Wspolne(elementy, [](const OpisElementu& e) { return e.relTyp; });
    w.typFormularza = Wspolne(elementy, [](const OpisElementu& e) { return e.typFormularza; });
    w.naglowekKolumny = Wspolne(elementy, [](const OpisElementu& e) { return e.naglowekKolumny; });
    w.naglowekWiersza = Wspolne(elementy, [](const OpisElementu& e) { return e.naglowekWiersza; });
    w.typStudni = Wspolne(elementy, [](const OpisElementu& e) { return e.typStudni; });
    // The shape needs some height: the middle one of the family, whatever their order.
    std::vector<int> h;
    for (const OpisElementu& e : elementy) h.push_back(e.hMax);
    // nth_element puts the middle height in place without a full sort. For heights 500, 250, 1000
    // and 750 the index (4 − 1) / 2 = 1 picks 500, the lower of the two middle values.
    std::nth_element(h.begin(), h.begin() + (h.size() - 1) / 2, h.end());
    w.hMax = h[(h.size() - 1) / 2];
    return w;
}

// Draws one picture for a family of elements, using the common description for the shape and only
// the labels all members agree on.
QImage RysujElement(const std::vector<OpisElementu>& elementy, int bok) {
    const OpisElementu e = WspolnyOpis(elementy);
    // Texts only where every element says the same: one picture per family must not carry the
    // diameter or height of whichever element came first.
    Napisy napisy = elementy.empty() ? Napisy{} : NapisyElementu(elementy.front());
    for (const OpisElementu& i : elementy) {
        const Napisy n = NapisyElementu(i);
        if (n.gora != napisy.gora) napisy.gora.clear();
        if (n.dol != napisy.dol) napisy.dol.clear();
        if (n.kat != napisy.kat) napisy.kat.clear();
    }
    // Drawn in the 400-unit space and scaled to bok pixels on each side.
    return Maluj(bok, bok, B, B, false, [&](QPainter& p) {
        const Rodzaj r = RodzajElementu(e);
        const int dnStudni = SrednicaStudni(e.typStudni);
        const int dnNazwy = DnZNazwy(e.nazwa);
        // A DN in the name beats the well's diameter, so a DN315 pipe keeps its own size in a
        // DN1000 well.
        const int dn = dnNazwy > 0 ? dnNazwy : dnStudni;
        const Material m = MaterialElementu(e);
        const double w = Szer(dn);
        switch (r) {
        case Rodzaj::Kineta:
            // Base height is 0.18 · hMax held between 90 and 170: hMax 600 gives 108.
            RysujKinete(p, e, Dol, std::clamp(e.hMax * 0.18, 90.0, 170.0));
            // The inset appears only when every element has the same angle. Its diameter comes
            // from the common column header, which is empty, and so 0 and not shown, when the
            // members differ.
            if (!napisy.kat.isEmpty()) WstawkaKata(p, napisy.kat, Liczba(e.naglowekKolumny));
            break;
        case Rodzaj::KinetaRura: RysujKineteZRura(p, dnStudni); break;
        case Rodzaj::StudniaMala:
            // A small well is drawn as the whole section in a 170 × 225 area, with no ground and
            // no class, so no relief ring.
            RysujPrzekroj(p, QRectF(115, 92, 170, 225), dnStudni, QString(), false);
            break;
        case Rodzaj::Rura:
        case Rodzaj::RuraKiel: {
            // Height is 60 + 0.05 · hMax held between 80 and 200: hMax 2000 gives 160. The socket
            // version adds a slightly wider collar at the top.
            const double h = std::clamp(60 + e.hMax * 0.05, 80.0, 200.0);
            Walec(p, Cx, w, Dol - h, Dol, m, Gora::Otwarta, 13);
            if (r == Rodzaj::RuraKiel) Walec(p, Cx, w * 1.08, Dol - h - 6, Dol - h + 26, m, Gora::Otwarta);
            break;
        }
        case Rodzaj::RuraTel: {
            // The rubber band near the bottom is the seal of the telescopic pipe.
            const double h = std::clamp(e.hMax * 0.5, 120.0, 200.0);
            Walec(p, Cx, w * 0.9, Dol - h, Dol, m, Gora::Otwarta);
            Walec(p, Cx, w * 0.96, Dol - 34, Dol - 18, Materialy::Guma, Gora::Otwarta, 0, 0.9);
            break;
        }
        case Rodzaj::Uszczelka: Walec(p, Cx, w, 210, 250, Materialy::Guma, Gora::Pierscien, 0, 0.8); break;
        case Rodzaj::Zlaczka: {
            const double h = std::clamp(e.hMax * 0.7, 70.0, 130.0);
            // Centred at y 260, with ribs spaced h/3; by Bryla's stopping rule that gives two ribs
            // at one and two thirds of the height.
            Walec(p, Cx, w * 1.06, 260 - h / 2, 260 + h / 2, m, Gora::Otwarta, h / 3);
            break;
        }
        case Rodzaj::Stozek: {
            const double h = std::clamp(e.hMax * 0.28, 110.0, 185.0);
            // The top is at least 110 wide and aligned left, the same eccentric form as in the
            // section.
            const double wG = std::max(w * 0.6, 110.0);
            Bryla(p, Cx, w, Cx - w / 2 + wG / 2, wG, Dol - h, Dol, m, Gora::Otwarta);
            break;
        }
        case Rodzaj::Adapter:
            Bryla(p, Cx, w, Cx, w * 0.72, 230, Dol - 20, m, Gora::Otwarta);
            Walec(p, Cx, w * 0.72, 190, 236, m, Gora::Otwarta);
            break;
        case Rodzaj::Pierscien: {
            // At its own height: a 250 mm ring is a flat band, a 2 m one a tall segment.
            const double h = std::clamp(e.hMax * 0.09, 22.0, 190.0);
            // Rings are at least 200 wide, so a small diameter still reads as a ring.
            Walec(p, Cx, std::max(w, 200.0), Dol - h, Dol, m, Gora::Pierscien, 0, 0.7);
            break;
        }
        case Rodzaj::PierscienOdc: {
            const double h = std::clamp(e.hMax * 0.35, 30.0, 110.0);
            // The relief ring has a fixed 340 width and a narrow 0.5 opening.
            Walec(p, Cx, 340, Dol - h, Dol, m, Gora::Pierscien, 0, 0.5);
            break;
        }
        case Rodzaj::Nadstawka: {
            // A pipe piece cut to size on site: the cut marked across it.
            const double h = std::clamp(60 + e.hMax * 0.08, 90.0, 200.0);
            Walec(p, Cx, w, Dol - h, Dol, m, Gora::Otwarta, 13);
            p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 4, Qt::DashLine));
            const double y = Dol - h + 24;
            p.drawLine(QPointF(Cx - w / 2 - 18, y), QPointF(Cx + w / 2 + 18, y));
            break;
        }
        case Rodzaj::Pokrywa: {
            // A wide closed slab with a dark opening set off to the left.
            Walec(p, Cx, 330, 215, 265, m, Gora::Zamknieta);
            p.setPen(QPen(m.kontur, 3));
            p.setBrush(Kolory::Wnetrze);
            p.drawEllipse(QPointF(Cx - 50, 215), 70, 15);
            break;
        }
        // 1.2 times the diameter width, capped at 330 so the cover stays inside the canvas.
        case Rodzaj::Wlaz: RysujWlaz(p, std::min(Szer(dn) * 1.2, 330.0), m); break;
        case Rodzaj::Wpust: RysujKrate(p, 70, 170, 230, 100, 50, m, false); break;
        case Rodzaj::WpustSfe: RysujKrate(p, 70, 200, 230, 90, 40, m, true); break;
        case Rodzaj::WpustKraw:
            Skrzynka(p, 70, 120, 240, 90, 30, m);
            RysujKrate(p, 70, 220, 240, 80, 40, Materialy::Zeliwo, false);
            break;
        case Rodzaj::WpustAdapter:
            Bryla(p, Cx, w, Cx, w * 0.7, 250, Dol - 10, m, Gora::Otwarta);
            RysujKrate(p, 120, 150, 140, 60, 30, Materialy::Zeliwo, false);
            break;
        case Rodzaj::Drabinka: RysujDrabinke(p, e.hMax); break;
        case Rodzaj::Obejma: RysujObejme(p); break;
        case Rodzaj::Wiaderko: RysujWiaderko(p); break;
        case Rodzaj::Filtr: RysujFiltr(p); break;
        case Rodzaj::Inny: RysujInny(p, e); break;
        }
        // Channel bases confine the top label to 240 units so it ends before the angle inset at x
        // 254.
        Napis(p, QRectF(12, 6, r == Rodzaj::Kineta ? 240 : 376, 80), napisy.gora, 60,
              Qt::AlignLeft | Qt::AlignVCenter);
        if (!napisy.dol.isEmpty())
            Napis(p, QRectF(12, Dol + 32, 376, 48), napisy.dol, 46, Qt::AlignRight | Qt::AlignVCenter);
    });
}

// Order schemes always carry the diameter label; the shape comes from RysujSchemat.
QImage RysujSchematZamowienia(const QString& rodzaj, int srednica, int bok) {
    return Maluj(bok, bok, B, B, false, [&](QPainter& p) {
        RysujSchemat(p, rodzaj, srednica);
        Napis(p, QRectF(12, 6, 376, 80), QStringLiteral("DN%1").arg(srednica), 60,
              Qt::AlignLeft | Qt::AlignVCenter);
    });
}

QImage RysujStudnie(const OpisStudni& s) {
    // Logical and pixel sizes are both 560 × 740, so the section draws unscaled.
    return Maluj(560, 740, 560, 740, false, [&](QPainter& p) {
        const int dn = SrednicaStudni(s.typStudni);
        RysujPrzekroj(p, QRectF(0, 0, 560, 740), dn, s.klasa, true);
        Napis(p, QRectF(16, 6, 528, 70), s.typStudni + QStringLiteral(" · ") + s.klasa, 60,
              Qt::AlignLeft | Qt::AlignVCenter);
        // With no type name only the well's name is shown; otherwise both are joined by a dash.
        const QString podpis = s.nazwaTypu.isEmpty() ? s.nazwa : s.nazwaTypu + QStringLiteral(" — ") + s.nazwa;
        Napis(p, QRectF(16, 78, 528, 40), podpis, 26, Qt::AlignLeft | Qt::AlignVCenter,
              Kolory::Tekst, false);
        // depth of the well
        p.setPen(QPen(Kolory::Tekst, 3));
        // The depth bar runs from just below ground (172, ground at 170) to the base's bottom
        // (688, base ending at 690).
        const double x = 530;
        p.drawLine(QPointF(x, 172), QPointF(x, 688));
        p.drawLine(QPointF(x - 10, 172), QPointF(x + 10, 172));
        p.drawLine(QPointF(x - 10, 688), QPointF(x + 10, 688));
        Napis(p, QRectF(x - 40, 380, 38, 60), QStringLiteral("H"), 40, Qt::AlignCenter);
    });
}

namespace {

// A light diagonal gradient with a faint DN1000 D400 section on the right at 14 % opacity, 90 % of
// the height and 0.76 as wide, the section's own 560/740 aspect.
void RysujTloWnetrze(QPainter& p, double w, double h, bool zNapisem) {
    QLinearGradient g(0, 0, w * 0.3, h);
    g.setColorAt(0, QColor(0xF3, 0xF6, 0xF9));
    g.setColorAt(1, QColor(0xD5, 0xDE, 0xE8));
    p.fillRect(QRectF(0, 0, w, h), g);
    p.setOpacity(0.14);
    const double hs = h * 0.9;
    RysujPrzekroj(p, QRectF(w - hs * 0.76 - h * 0.04, h * 0.06, hs * 0.76, hs), 1000, "D400", false);
    // Without a title the text is still drawn, but at zero opacity, so nothing shows.
    p.setOpacity(zNapisem ? 0.16 : 0);
    Napis(p, QRectF(w * 0.05, h * 0.06, w * 0.6, h * 0.16), QStringLiteral("ZAMB SARVO"), h * 0.12,
          Qt::AlignLeft | Qt::AlignVCenter, QColor(0x1F, 0x4E, 0x79));
    // Opacity stays set on the painter, so it must go back to 1 before anything else is drawn.
    p.setOpacity(1);
}

}  // namespace

// Logical units equal pixels here, so the background scales with the window size given.
QImage RysujTloOkna(int szer, int wys, bool zNapisem) {
    return Maluj(szer, wys, szer, wys, false,
                 [&](QPainter& p) { RysujTloWnetrze(p, szer, wys, zNapisem); });
}

namespace {

// The program windows' pictures: white fading into light blue downwards, a grey edge if asked.
void TloOkna(QPainter& p, double w, double h, const QColor& dol, bool ramka) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, dol);
    p.fillRect(QRectF(0, 0, w, h), g);
    if (!ramka) return;
    p.setPen(QPen(QColor(0x8A, 0x9B, 0xA8), 2));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by 1 so the 2-wide pen is not cut off at the image edge.
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
}

}  // namespace

// A 350-unit square: gradient background, a section on the left, a title with subtitle and a rule
// under them.
QImage RysujEkranPowitalny() {
    return Maluj(350, 350, 350, 350, false, [](QPainter& p) {
        TloOkna(p, 350, 350, QColor(0xD8, 0xE4, 0xF0), false);
        RysujPrzekroj(p, QRectF(18, 96, 160, 211), 1000, "D400", false);
        Napis(p, QRectF(16, 14, 318, 48), QStringLiteral("ZAMB SARVO"), 40,
              Qt::AlignLeft | Qt::AlignVCenter, QColor(0x1F, 0x4E, 0x79));
        Napis(p, QRectF(16, 60, 318, 26), QStringLiteral("Konfigurator studzienek kanalizacyjnych"), 15,
              Qt::AlignLeft | Qt::AlignVCenter, QColor(0x3B, 0x51, 0x66), false);
        p.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 3));
        p.drawLine(QPointF(16, 90), QPointF(334, 90));
    });
}

QImage RysujSygnal(Swiatlo s) {
    // Transparent background so only the rounded housing shows; three lamps from top to bottom,
    // with the chosen one lit.
    return Maluj(36, 90, 36, 90, true, [s](QPainter& p) {
        p.setPen(QPen(QColor(0x15, 0x17, 0x1A), 1.5));
        p.setBrush(QColor(0x2E, 0x33, 0x38));
        p.drawRoundedRect(QRectF(1, 1, 34, 88), 8, 8);
        const struct { Swiatlo s; QColor c; double y; } lampy[] = {
            {Swiatlo::Czerwone, QColor(0xE5, 0x39, 0x35), 17},
            {Swiatlo::Zolte, QColor(0xFD, 0xD8, 0x35), 45},
            {Swiatlo::Zielone, QColor(0x43, 0xC0, 0x4A), 73},
        };
        for (const auto& l : lampy) {
            const QPointF c(18, l.y);
            if (l.s == s) {
                // The lit lamp gets a radial gradient whose centre sits 3 units up and left,
                // giving a highlight.
                QRadialGradient g(c - QPointF(3, 3), 12);
                g.setColorAt(0, l.c.lighter(160));
                g.setColorAt(1, l.c);
                p.setBrush(g);
            } else {
                // Unlit lamps keep a trace of their colour: each channel / 4 + 40, so a channel of
                // 229 becomes 97.
                p.setBrush(QColor(l.c.red() / 4 + 40, l.c.green() / 4 + 40, l.c.blue() / 4 + 40));
            }
            p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.2));
            p.drawEllipse(c, 11, 11);
        }
    });
}

namespace {

const QColor Granat{0x1F, 0x4E, 0x79};

// A sheet with its top-right corner folded, the fold 30 % of the width. Text lines start 35 % down
// and repeat every 18 % of the height.
void Kartka(QPainter& p, const QRectF& r, const QColor& tlo = Qt::white) {
    const double zagiecie = r.width() * 0.3;
    p.setPen(QPen(QColor(0x4A, 0x55, 0x60), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(tlo);
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.right() - zagiecie, r.top()),
                             QPointF(r.right(), r.top() + zagiecie), r.bottomRight(), r.bottomLeft()}));
    p.setPen(QPen(QColor(0x8A, 0x95, 0xA0), 1.5));
    for (double y = r.top() + r.height() * 0.35; y < r.bottom() - 3; y += r.height() * 0.18)
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
}

// The back with its tab, then a lighter front panel leaning slightly to the right.
void Teczka(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x9A, 0x6A, 0x10), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xF2, 0xC2, 0x4E));
    p.drawPolygon(QPolygonF({QPointF(r.left(), r.top() + 3), QPointF(r.left() + r.width() * 0.35, r.top() + 3),
                             QPointF(r.left() + r.width() * 0.45, r.top() + 7), QPointF(r.right(), r.top() + 7),
                             r.bottomRight(), r.bottomLeft()}));
    p.setBrush(QColor(0xF9, 0xD8, 0x7A));
    p.drawPolygon(QPolygonF({QPointF(r.left() + 3, r.top() + 12), QPointF(r.right() + 2, r.top() + 12),
                             QPointF(r.right() - 1, r.bottom()), r.bottomLeft()}));
}

// A small manhole: cover, shaft and channel base.
void Studzienka(QPainter& p, const QColor& kolor, QPointF przesun = {}) {
    p.save();
    p.translate(przesun);
    p.setPen(QPen(kolor.darker(160), 1.5));
    p.setBrush(kolor);
    p.drawRect(QRectF(8, 8, 14, 20));
    p.setBrush(kolor.lighter(130));
    p.drawEllipse(QRectF(8, 4, 14, 7));
    p.setBrush(QColor(0x37, 0x45, 0x50));
    p.drawRect(QRectF(5, 26, 20, 4));
    p.restore();
}

// The handle is drawn first so the lens covers its inner end; the minus is always drawn and the
// plus adds a vertical stroke.
void Lupa(QPainter& p, bool plus) {
    p.setPen(QPen(QColor(0x37, 0x45, 0x50), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(29, 29));
    p.setPen(QPen(QColor(0x37, 0x45, 0x50), 2.5));
    p.setBrush(QColor(0xE3, 0xF2, 0xFD));
    p.drawEllipse(QPointF(13, 13), 10, 10);
    p.setPen(QPen(Granat, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 13), QPointF(18, 13));
    if (plus) p.drawLine(QPointF(13, 8), QPointF(13, 18));
}

}  // namespace

QImage RysujIkone(int numer, int rozmiar) {
    // Icons are drawn in a 32-unit square and scaled to rozmiar pixels, on a transparent
    // background.
    return Maluj(rozmiar, rozmiar, 32, 32, true, [numer](QPainter& p) {
        // A filled disc of radius 14 with a darker rim, the base of the round message icons.
        const auto kolo = [&p](const QColor& c) {
            p.setPen(QPen(c.darker(140), 1.5));
            p.setBrush(c);
            p.drawEllipse(QPointF(16, 16), 14, 14);
        };
        const QPen bialy(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Two diagonals of the rectangle in the given pen, the cross used by the close and delete
        // icons.
        const auto iks = [&p](const QRectF& r, const QPen& pioro) {
            p.setPen(pioro);
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        };
        switch (numer) {
        case NumeryIkon::NowyProjekt:
            Kartka(p, QRectF(5, 2, 20, 28));
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(24, 17), QPointF(24, 29));
            p.drawLine(QPointF(18, 23), QPointF(30, 23));
            break;
        case NumeryIkon::OtworzProjekt:
            Teczka(p, QRectF(2, 5, 28, 23));
            break;
        case NumeryIkon::OstatnioOtwierane:
            Teczka(p, QRectF(1, 3, 24, 20));
            p.setPen(QPen(Granat, 1.5));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(22, 22), 9, 9);
            p.setPen(QPen(Granat, 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(22, 22), QPointF(22, 16));
            p.drawLine(QPointF(22, 22), QPointF(26, 24));
            break;
        case NumeryIkon::ZamknijProjekty:
            Kartka(p, QRectF(9, 2, 18, 24), QColor(0xEE, 0xF1, 0xF4));
            Kartka(p, QRectF(4, 6, 18, 24));
            iks(QRectF(20, 19, 9, 9), QPen(QColor(0xD9, 0x30, 0x25), 3.5, Qt::SolidLine, Qt::RoundCap));
            break;
        case NumeryIkon::Ustawienia: {
            p.setPen(QPen(QColor(0x37, 0x45, 0x50), 1.5));
            p.setBrush(QColor(0x8A, 0x9B, 0xA8));
            // Eight tooth circles every 45° around a body circle, joined with winding fill and
            // simplified into one outline, so inner edges are not stroked.
            QPainterPath kolo;
            for (int i = 0; i < 8; ++i) {
                const double a = qDegreesToRadians(i * 45.0);
                const QPointF c(16 + 11 * std::cos(a), 16 + 11 * std::sin(a));
                kolo.addEllipse(c, 4, 4);
            }
            kolo.addEllipse(QPointF(16, 16), 11, 11);
            kolo.setFillRule(Qt::WindingFill);
            p.drawPath(kolo.simplified());
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
            break;
        }
        case NumeryIkon::BazaElementow:
            // Layers are drawn from the bottom up (i = 2 first), so each upper layer covers the
            // rim of the one below.
            for (int i = 2; i >= 0; --i) {
                const double y = 6 + i * 8;
                p.setPen(QPen(QColor(0x7A, 0x3F, 0x0E), 1.5));
                p.setBrush(QColor(0xE5, 0x84, 0x2A));
                p.drawRect(QRectF(5, y, 22, 8));
                p.setPen(Qt::NoPen);
                p.drawEllipse(QPointF(16, y + 8), 11, 3);
                p.setPen(QPen(QColor(0x7A, 0x3F, 0x0E), 1.5));
                p.drawArc(QRectF(5, y + 5, 22, 6), 180 * 16, 180 * 16);
            }
            p.setBrush(QColor(0xF5, 0xB0, 0x6A));
            p.drawEllipse(QPointF(16, 6), 11, 3.5);
            break;
        case NumeryIkon::Informacja:
            kolo(Granat);
            p.setPen(bialy);
            p.drawLine(QPointF(16, 14.5), QPointF(16, 23));
            p.drawPoint(QPointF(16, 9));
            p.setPen(QPen(Qt::white, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(16, 16), 12, 12);
            break;
        case NumeryIkon::ZamknijProgram:
            p.setPen(QPen(QColor(0x5E, 0x3B, 0x1E), 1.5));
            p.setBrush(QColor(0xA8, 0x6B, 0x3C));
            p.drawRect(QRectF(4, 3, 15, 26));
            p.setBrush(QColor(0xF2, 0xC2, 0x4E));
            p.drawEllipse(QPointF(15.5, 17), 1.5, 1.5);
            p.setPen(QPen(QColor(0xD9, 0x30, 0x25), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(16, 16), QPointF(29, 16));
            p.drawPolyline(QPolygonF({QPointF(24, 11), QPointF(29, 16), QPointF(24, 21)}));
            break;
        case NumeryIkon::Powieksz: Lupa(p, true); break;
        case NumeryIkon::Pomniejsz: Lupa(p, false); break;
        case NumeryIkon::Zamknij:
            p.setPen(QPen(QColor(0x9E, 0x1E, 0x16), 1.5));
            p.setBrush(QColor(0xD9, 0x30, 0x25));
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
            iks(QRectF(10.5, 10.5, 11, 11), bialy);
            break;
        case NumeryIkon::Kopiuj:
            Kartka(p, QRectF(10, 2, 18, 22), QColor(0xEE, 0xF1, 0xF4));
            Kartka(p, QRectF(4, 8, 18, 22));
            break;
        case NumeryIkon::Cofnij: {
            p.setPen(QPen(Granat, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(7, 9, 20, 18), -90 * 16, 250 * 16);
            p.setBrush(Granat);
            p.setPen(QPen(Granat, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolygon(QPolygonF({QPointF(2, 11), QPointF(12, 4), QPointF(12, 17)}));
            break;
        }
        case NumeryIkon::Dodaj:
            kolo(QColor(0x2E, 0x9E, 0x44));
            p.setPen(bialy);
            p.drawLine(QPointF(16, 9), QPointF(16, 23));
            p.drawLine(QPointF(9, 16), QPointF(23, 16));
            break;
        case NumeryIkon::Usun:
            kolo(QColor(0xD9, 0x30, 0x25));
            p.setPen(bialy);
            p.drawLine(QPointF(9, 16), QPointF(23, 16));
            break;
        case NumeryIkon::Eksportuj:
            Kartka(p, QRectF(4, 2, 20, 28), QColor(0xE6, 0xF4, 0xEA));
            p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 1.2));
            for (const double y : {10.0, 16.0, 22.0}) p.drawLine(QPointF(7, y), QPointF(21, y));
            p.drawLine(QPointF(14, 6), QPointF(14, 27));
            p.setPen(QPen(Granat, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(18, 22), QPointF(30, 22));
            p.drawPolyline(QPolygonF({QPointF(25, 17), QPointF(30, 22), QPointF(25, 27)}));
            break;
        case NumeryIkon::Pierwszy:
        case NumeryIkon::Poprzedni:
        case NumeryIkon::Nastepny:
        case NumeryIkon::Ostatni: {
            // First and Previous point left, and First and Last add a bar at the far end.
            const bool wstecz = numer == NumeryIkon::Pierwszy || numer == NumeryIkon::Poprzedni;
            const bool kreska = numer == NumeryIkon::Pierwszy || numer == NumeryIkon::Ostatni;
            p.setPen(QPen(Granat, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Granat);
            if (wstecz)
                p.drawPolygon(QPolygonF({QPointF(24, 6), QPointF(10, 16), QPointF(24, 26)}));
            else
                p.drawPolygon(QPolygonF({QPointF(8, 6), QPointF(22, 16), QPointF(8, 26)}));
            if (kreska) p.drawRect(QRectF(wstecz ? 5 : 24, 6, 3, 20));
            break;
        }
        case NumeryIkon::ZaznaczWszystko:
            for (const double y : {3.0, 12.0, 21.0}) {
                p.setPen(QPen(QColor(0x4A, 0x55, 0x60), 1.5));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(3, y, 8, 8));
                p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygonF({QPointF(4.5, y + 4), QPointF(7, y + 6.5), QPointF(12, y)}));
                p.setPen(QPen(QColor(0x8A, 0x95, 0xA0), 2));
                p.drawLine(QPointF(15, y + 4), QPointF(29, y + 4));
            }
            break;
        case NumeryIkon::KomunikatOK:
            kolo(QColor(0x2E, 0x9E, 0x44));
            p.setPen(bialy);
            p.drawPolyline(QPolygonF({QPointF(9, 16.5), QPointF(14, 21.5), QPointF(23, 11)}));
            break;
        case NumeryIkon::KomunikatBlad:
            kolo(QColor(0xD9, 0x30, 0x25));
            iks(QRectF(10.5, 10.5, 11, 11), bialy);
            break;
        case NumeryIkon::KomunikatOstrzezenie:
            p.setPen(QPen(QColor(0x8A, 0x66, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(0xF6, 0xBE, 0x00));
            p.drawPolygon(QPolygonF({QPointF(16, 2.5), QPointF(30, 28.5), QPointF(2, 28.5)}));
            p.setPen(QPen(QColor(0x20, 0x20, 0x20), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(16, 11), QPointF(16, 19));
            p.drawPoint(QPointF(16, 24.5));
            break;
        case NumeryIkon::KomunikatInformacja:  // also the wrong order of elements
            kolo(QColor(0x1A, 0x73, 0xE8));
            p.setPen(bialy);
            p.drawLine(QPointF(16, 14.5), QPointF(16, 23));
            p.drawPoint(QPointF(16, 9));
            break;
        case NumeryIkon::KomunikatFormularz:  // a form with a pencil
            p.setPen(QPen(QColor(0x4A, 0x55, 0x60), 1.5));
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF({QPointF(5, 2), QPointF(20, 2), QPointF(26, 8), QPointF(26, 30),
                                     QPointF(5, 30)}));
            p.setPen(QPen(QColor(0x8A, 0x95, 0xA0), 2));
            for (const double y : {10.0, 15.0, 20.0}) p.drawLine(QPointF(9, y), QPointF(21, y));
            p.setPen(QPen(QColor(0xE5, 0x84, 0x2A), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(14, 27), QPointF(29, 12));
            break;
        case NumeryIkon::KomunikatWirtualny:  // a cut piece
            p.setPen(QPen(QColor(0x00, 0x79, 0x7A), 2.5, Qt::DashLine));
            p.setBrush(QColor(0xB2, 0xE5, 0xE3));
            p.drawRect(QRectF(4, 8, 24, 16));
            p.setPen(QPen(QColor(0x00, 0x4D, 0x4E), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(18, 3), QPointF(14, 29));
            break;
        case NumeryIkon::KomunikatBezOptymalizacji:
            p.setPen(QPen(QColor(0x6B, 0x74, 0x7C), 3.5));
            p.setBrush(QColor(0xEC, 0xEF, 0xF1));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            p.drawLine(QPointF(7, 25), QPointF(25, 7));
            break;
        case NumeryIkon::NowaStudnia:
        case NumeryIkon::DodajPredef:
            Studzienka(p, numer == NumeryIkon::DodajPredef ? QColor(0xE5, 0x84, 0x2A) : QColor(0x8A, 0x9B, 0xA8));
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(25, 18), QPointF(25, 30));
            p.drawLine(QPointF(19, 24), QPointF(31, 24));
            break;
        case NumeryIkon::EdytujStudnie:
            Studzienka(p, QColor(0x8A, 0x9B, 0xA8));
            p.setPen(QPen(QColor(0xE5, 0x84, 0x2A), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(15, 29), QPointF(29, 15));
            break;
        case NumeryIkon::KasujStudnie:
        case NumeryIkon::WyczyscStudnie:
            Studzienka(p, QColor(0x8A, 0x9B, 0xA8));
            iks(QRectF(19, 19, 10, 10), QPen(QColor(0xD9, 0x30, 0x25), 4, Qt::SolidLine, Qt::RoundCap));
            if (numer == NumeryIkon::WyczyscStudnie) iks(QRectF(3, 19, 8, 8), QPen(QColor(0xD9, 0x30, 0x25), 3, Qt::SolidLine, Qt::RoundCap));
            break;
        case NumeryIkon::Duplikuj:
            Studzienka(p, QColor(0xB0, 0xBC, 0xC6), QPointF(5, 0));
            Studzienka(p, QColor(0x8A, 0x9B, 0xA8), QPointF(-4, 3));
            break;
        case NumeryIkon::Wklej:
            p.setPen(QPen(QColor(0x5E, 0x3B, 0x1E), 1.5));
            p.setBrush(QColor(0xC8, 0x8A, 0x4A));
            p.drawRoundedRect(QRectF(4, 5, 20, 25), 2, 2);
            p.setBrush(QColor(0xB0, 0xBC, 0xC6));
            p.drawRect(QRectF(9, 2, 10, 6));
            Kartka(p, QRectF(13, 12, 16, 18));
            break;
        case NumeryIkon::Zapisz:
            p.setPen(QPen(QColor(0x1B, 0x3A, 0x5C), 1.5));
            p.setBrush(QColor(0x2F, 0x6D, 0xB5));
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 4, 16, 10));
            p.setBrush(QColor(0x1B, 0x3A, 0x5C));
            p.drawRect(QRectF(10, 19, 12, 9));
            break;
        case NumeryIkon::Przelicz:
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(5, 5, 22, 22), 30 * 16, 270 * 16);
            p.drawPolyline(QPolygonF({QPointF(21, 4), QPointF(26, 9), QPointF(20, 12)}));
            break;
        case NumeryIkon::WidokOptymalizowany:
            p.setPen(QPen(QColor(0x00, 0x79, 0x7A), 1.5));
            p.setBrush(QColor(0xB2, 0xE5, 0xE3));
            p.drawRect(QRectF(3, 6, 12, 20));
            p.drawRect(QRectF(17, 6, 12, 12));
            p.setPen(QPen(QColor(0x00, 0x4D, 0x4E), 2.5, Qt::DashLine));
            p.drawLine(QPointF(17, 22), QPointF(29, 22));
            break;
        case NumeryIkon::Raport:
            Kartka(p, QRectF(5, 2, 22, 28));
            p.setPen(QPen(QColor(0x8A, 0x95, 0xA0), 2));
            for (const double y : {9.0, 14.0, 19.0, 24.0}) p.drawLine(QPointF(9, y), QPointF(23, y));
            break;
        case NumeryIkon::AktualizujCeny:
            kolo(QColor(0xF6, 0xBE, 0x00));
            p.setPen(QPen(QColor(0x5A, 0x44, 0x00), 1));
            p.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
            p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("zł"));
            break;
        case NumeryIkon::Formularze:
            p.setPen(QPen(QColor(0x4A, 0x55, 0x60), 1.5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 2, 20, 28));
            p.setPen(QPen(QColor(0xE5, 0x84, 0x2A), 2));
            for (const double y : {8.0, 13.0, 18.0, 23.0}) p.drawLine(QPointF(10, y), QPointF(22, y));
            break;
        case NumeryIkon::Importuj: {
            Kartka(p, QRectF(3, 2, 18, 24));
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const bool wejscie = numer == NumeryIkon::Importuj;
            p.drawLine(QPointF(wejscie ? 30 : 14, 22), QPointF(wejscie ? 16 : 30, 22));
            if (wejscie)
                p.drawPolyline(QPolygonF({QPointF(21, 17), QPointF(16, 22), QPointF(21, 27)}));
            else
                p.drawPolyline(QPolygonF({QPointF(25, 17), QPointF(30, 22), QPointF(25, 27)}));
            break;
        }
        case NumeryIkon::DodajElement:  // a pipe section with a plus
            Walec(p, 13, 16, 6, 28, Materialy::Tworzywo, Gora::Otwarta, 4);
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(25, 4), QPointF(25, 16));
            p.drawLine(QPointF(19, 10), QPointF(31, 10));
            break;
        case NumeryIkon::Wyczysc:
            Kartka(p, QRectF(4, 2, 20, 28));
            p.setPen(QPen(QColor(0x8A, 0x95, 0xA0), 2));
            for (const double y : {9.0, 14.0, 19.0}) p.drawLine(QPointF(8, y), QPointF(20, y));
            iks(QRectF(18, 17, 11, 11), QPen(QColor(0xD9, 0x30, 0x25), 3.5, Qt::SolidLine, Qt::RoundCap));
            break;
        case NumeryIkon::DodajJakoNowa:
            Walec(p, 12, 14, 4, 28, Materialy::Tworzywo, Gora::Zamknieta);
            p.setPen(QPen(QColor(0x2E, 0x9E, 0x44), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(25, 17), QPointF(25, 29));
            p.drawLine(QPointF(19, 23), QPointF(31, 23));
            break;
        case NumeryIkon::Wzorzec: {
            QPolygonF gwiazda;
            // Ten points alternating between radius 14 and 6 every 36°, starting straight up at
            // −90°, give a five-pointed star.
            for (int i = 0; i < 10; ++i) {
                const double a = qDegreesToRadians(-90 + i * 36.0);
                const double r = i % 2 ? 6 : 14;
                gwiazda << QPointF(16 + r * std::cos(a), 17 + r * std::sin(a));
            }
            p.setPen(QPen(QColor(0x9A, 0x6A, 0x10), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(0xF6, 0xBE, 0x00));
            p.drawPolygon(gwiazda);
            break;
        }
        case NumeryIkon::ZapiszIZamknij:  // a floppy disk
            p.setPen(QPen(QColor(0x1E, 0x3A, 0x5F), 1.5));
            p.setBrush(QColor(0x2F, 0x6D, 0xB5));
            p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(8, 3, 16, 9));
            p.setBrush(QColor(0xDD, 0xE6, 0xF0));
            p.drawRect(QRectF(7, 17, 18, 12));
            break;
        case NumeryIkon::Poprzednia:
        case NumeryIkon::Nastepna: {
            // k mirrors the arrow vertically: −1 puts the tip at y 3 for Poprzednia, +1 at y 29
            // for Nastepna.
            const double k = numer == NumeryIkon::Poprzednia ? -1 : 1;
            p.setPen(QPen(Granat.darker(120), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Granat);
            p.drawPolygon(QPolygonF({QPointF(16, 16 + 13 * k), QPointF(4, 16), QPointF(11, 16), QPointF(11, 16 - 12 * k),
                                     QPointF(21, 16 - 12 * k), QPointF(21, 16), QPointF(28, 16)}));
            break;
        }
        case NumeryIkon::KasujElement:
            Walec(p, 13, 16, 6, 28, Materialy::Tworzywo, Gora::Otwarta, 4);
            iks(QRectF(20, 4, 10, 10), QPen(QColor(0xD9, 0x30, 0x25), 3.5, Qt::SolidLine, Qt::RoundCap));
            break;
        case NumeryIkon::Kolejnosc:  // three parts stacked, the arrows sorting them
            p.setPen(QPen(QColor(0x37, 0x45, 0x50), 1.2));
            p.setBrush(QColor(0x55, 0x5B, 0x63));
            p.drawRect(QRectF(4, 4, 16, 5));
            p.setBrush(QColor(0xF2, 0xA1, 0x5C));
            p.drawRect(QRectF(6, 11, 12, 10));
            p.setBrush(QColor(0xE5, 0x84, 0x2A));
            p.drawRect(QRectF(3, 23, 18, 6));
            p.setPen(QPen(Granat, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(26, 6), QPointF(26, 27));
            p.drawPolyline(QPolygonF({QPointF(22, 10), QPointF(26, 5), QPointF(30, 10)}));
            p.drawPolyline(QPolygonF({QPointF(22, 23), QPointF(26, 28), QPointF(30, 23)}));
            break;
        // Icon numbers without a picture get a plain grey disc.
        default:
            kolo(QColor(0x9A, 0xA5, 0xB1));
            break;
        }
    });
}

// Disabled look: every pixel becomes a light grey of 140 + gray · 100 / 255, so black maps to 140
// and white to 240, with alpha cut to three fifths.
QImage Wyszarz(const QImage& ikona) {
    // Non-premultiplied ARGB, so the grey and the alpha can be written independently with qRgba.
    QImage w = ikona.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < w.height(); ++y) {
        auto* linia = reinterpret_cast<QRgb*>(w.scanLine(y));
        for (int x = 0; x < w.width(); ++x) {
            const QRgb c = linia[x];
            // light grey, a little transparent, so that a disabled command reads as such on any ribbon
            const int szary = 140 + qGray(c) * 100 / 255;
            linia[x] = qRgba(szary, szary, szary, qAlpha(c) * 3 / 5);
        }
    }
    return w;
}

QImage RysujIkoneProgramu(int rozmiar) {
    // A 256-unit square with a rounded blue backdrop; the manhole parts are drawn from the base up
    // so each overlaps the top of the one below.
    return Maluj(rozmiar, rozmiar, 256, 256, true, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 256);
        g.setColorAt(0, QColor(0x2C, 0x6A, 0xA0));
        g.setColorAt(1, Granat);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
        // a manhole seen from the side: channel base, corrugated shaft, cone and top
        Walec(p, 128, 120, 196, 226, Materialy::Tworzywo, Gora::Zamknieta);
        Walec(p, 128, 120, 92, 200, Materialy::Tworzywo, Gora::Otwarta, 18);
        Bryla(p, 128, 120, 128, 70, 56, 96, Materialy::Beton, Gora::Otwarta);
        Walec(p, 128, 84, 36, 58, Materialy::Zeliwo, Gora::Zamknieta);
    });
}

QImage RysujOknoKoncowe() {
    return Maluj(306, 335, 306, 335, false, [](QPainter& p) {
        TloOkna(p, 306, 335, QColor(0xD8, 0xE4, 0xF0), true);
        p.setOpacity(0.3);
        // A faint section at 30 % opacity behind the text, with opacity restored before the title.
        RysujPrzekroj(p, QRectF(206, 72, 86, 140), 1000, "D400", false);
        p.setOpacity(1);
        Napis(p, QRectF(16, 14, 274, 40), QStringLiteral("ZAMB SARVO"), 32, Qt::AlignLeft | Qt::AlignVCenter, Granat);
        p.setPen(QPen(Granat, 3));
        p.drawLine(QPointF(16, 58), QPointF(290, 58));
        const QString linie[] = {QStringLiteral("Czy na pewno"), QStringLiteral("chcesz zamknąć"), QStringLiteral("program?")};
        for (int i = 0; i < 3; ++i)
            Napis(p, QRectF(22, 92 + i * 36, 186, 34), linie[i], 19, Qt::AlignLeft | Qt::AlignVCenter, Kolory::Tekst, false);
        // A button: a vertical gradient in a rectangle inset by 3, with a white label fitted
        // inside.
        const auto przycisk = [&p](const QRectF& r, const QString& tekst, const QColor& kolor) {
            QLinearGradient gp(r.topLeft(), r.bottomLeft());
            gp.setColorAt(0, kolor.lighter(125));
            gp.setColorAt(1, kolor);
            p.setPen(QPen(kolor.darker(150), 1));
            p.setBrush(gp);
            p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 5, 5);
            Napis(p, r.adjusted(6, 5, -6, -5), tekst, 18, Qt::AlignCenter, Qt::white);
        };
        przycisk(QRectF(59, 236, 79, 32), QStringLiteral("Tak"), QColor(0x2E, 0x7D, 0x32));
        przycisk(QRectF(169, 236, 79, 32), QStringLiteral("Nie"), QColor(0x8A, 0x95, 0xA0));
    });
}

QImage RysujOProgramie() {
    // A framed window with a coloured band across the top 110 units, holding a small section and
    // the white title.
    return Maluj(300, 450, 300, 450, false, [](QPainter& p) {
        TloOkna(p, 300, 450, QColor(0xDD, 0xE6, 0xEF), true);
        QLinearGradient pas(0, 0, 300, 0);
        pas.setColorAt(0, Granat);
        pas.setColorAt(1, QColor(0x2C, 0x6A, 0xA0));
        p.fillRect(QRectF(0, 0, 300, 110), pas);
        RysujPrzekroj(p, QRectF(210, 8, 72, 96), 1000, "D400", false);
        Napis(p, QRectF(16, 18, 190, 44), QStringLiteral("ZAMB SARVO"), 34, Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
        Napis(p, QRectF(16, 62, 190, 30), QStringLiteral("Konfigurator studzienek"), 15,
              Qt::AlignLeft | Qt::AlignVCenter, QColor(0xDD, 0xE8, 0xF3), false);
    });
}

}  // namespace Obrazki
