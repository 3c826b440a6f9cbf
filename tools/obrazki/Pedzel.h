// Drawing helpers shared by the catalogue and the program pictures. Everything is drawn in a
// logical coordinate space that the painter scales to the pixel size of the picture.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

namespace Obrazki {

struct Material {
    QColor wypelnienie;
    QColor kontur;
};

namespace Kolory {
inline const QColor Tlo{0xF4, 0xF6, 0xF8};
inline const QColor Tekst{0x1C, 0x2B, 0x39};
inline const QColor Wnetrze{0x2B, 0x22, 0x1C};
inline const QColor Grunt{0xE6, 0xDC, 0xC8};
}  // namespace Kolory

namespace Materialy {
inline const Material Tworzywo{{0xE5, 0x84, 0x2A}, {0x7A, 0x3F, 0x0E}};
inline const Material TworzywoCzarne{{0x3A, 0x3D, 0x42}, {0x15, 0x16, 0x18}};
inline const Material Zeliwo{{0x55, 0x5B, 0x63}, {0x1E, 0x21, 0x25}};
inline const Material Beton{{0xB9, 0xB7, 0xAF}, {0x5E, 0x5C, 0x56}};
inline const Material Guma{{0x30, 0x32, 0x36}, {0x0E, 0x0F, 0x10}};
inline const Material Stal{{0x8A, 0x9B, 0xA8}, {0x37, 0x45, 0x50}};
inline const Material Neutralny{{0x9F, 0xB4, 0xC7}, {0x3B, 0x51, 0x66}};
}  // namespace Materialy

// A picture of w x h pixels painted in a logical space of logW x logH units.
QImage Maluj(int w, int h, double logW, double logH, bool przezroczysty,
             const std::function<void(QPainter&)>& rysuj);

enum class Gora { Zamknieta, Otwarta, Pierscien };

// An upright body of revolution seen slightly from above: bottom ellipse centred at cxD with
// width wD, top ellipse at cxG with width wG (a cylinder, a cone or a reducer). Ribs every
// `zebra` units give the corrugated pipe look.
void Bryla(QPainter& p, double cxD, double wD, double cxG, double wG, double yG, double yD,
           const Material& m, Gora gora, double zebra = 0, double wnetrze = 0.84);
inline void Walec(QPainter& p, double cx, double w, double yG, double yD, const Material& m,
                  Gora gora, double zebra = 0, double wnetrze = 0.84) {
    Bryla(p, cx, w, cx, w, yG, yD, m, gora, zebra, wnetrze);
}
// A horizontal pipe stub from x1 to x2 (x2 is the open end) centred at yc.
void Krociec(QPainter& p, double x1, double x2, double yc, double d, const Material& m,
             double kielich = 0, int opaski = 0);
// A box in oblique view: front face (x, y + g, w, h), top face slanted back by g.
void Skrzynka(QPainter& p, double x, double y, double w, double h, double g, const Material& m);

// Bold text fitted into the rectangle: the pixel size shrinks until the text fits.
void Napis(QPainter& p, const QRectF& r, const QString& tekst, double wielkosc, int wyrownanie,
           const QColor& kolor = Kolory::Tekst, bool pogrubiony = true);

}  // namespace Obrazki
