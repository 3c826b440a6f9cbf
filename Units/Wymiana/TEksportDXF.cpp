#include "Wymiana/TEksportDXF.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Wymiana/TArkuszeProjektu.h"
#include "Wymiana/TPlikDXF.h"
#include "Wymiana/TRzutStudni.h"
#include "Helpers/FormyLiczby.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace EksportDXF {
namespace {

// Millimetres of the drawing (model space, 1:1).
constexpr double TekstNazwy = 120, TekstOpisu = 60, TekstWymiaru = 60;
constexpr double Wysiegnik = 300;   // ground and bottom lines beyond the outline on the left
constexpr double WymiarH = 420;     // the well's height dimension right of the outline
constexpr double Poziomy = 560;     // the level texts right of the outline, past that dimension

// Numbers of a drawing go without thousands separators, as dimensions are written; the user's
// locale is taken once per drawing.
QLocale Liczby() {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l;
}
QString Mm(const QLocale& L, double x) { return L.toString(std::lround(x)) + QStringLiteral(" mm"); }

// The length a text takes, roughly, for laying texts out without a font.
double Dlugosc(const QString& T, double Wysokosc) { return std::min<double>(T.size(), 250) * Wysokosc * 0.8; }

TPlikDXF NowyPlik() {
    return TPlikDXF({{WarstwaObrys, 7}, {WarstwaWymiary, 1}, {WarstwaOpisy, 5}});
}

// A dimension along the vertical at X from Y1 to Y2 with its text turned along it.
void Wymiar(TPlikDXF& D, double X, double Y1, double Y2, const QString& T, bool TekstZLewej) {
    D.Linia(WarstwaWymiary, {X, Y1}, {X, Y2});
    const double s = 40;
    for (const double y : {Y1, Y2}) D.Linia(WarstwaWymiary, {X - s, y}, {X + s, y});
    const double kierunek = Y2 > Y1 ? 1 : -1;
    D.Trojkat(WarstwaWymiary, {X, Y1}, {X - s / 3, Y1 + kierunek * s}, {X + s / 3, Y1 + kierunek * s});
    D.Trojkat(WarstwaWymiary, {X, Y2}, {X - s / 3, Y2 - kierunek * s}, {X + s / 3, Y2 - kierunek * s});
    D.Tekst(WarstwaWymiary, {X + (TekstZLewej ? -TekstWymiaru * 0.8 : TekstWymiaru * 0.8), (Y1 + Y2) / 2}, TekstWymiaru, T, TPlikDXF::wdSrodek,
            true, 90);
}

struct TUklad {
    TRzutStudni Rzut;
    double PolSzer = 0;  // half the widest part
    double Lewo = 0, Prawo = 0;  // room the drawing takes left and right of the well's axis
};

TUklad Uklad(const TStudnia& S) {
    TUklad u{TRzutStudni::Zbuduj(S)};
    double szer = u.Rzut.Srednica * 1.3;
    for (const TCzescRzutu& c : u.Rzut.Czesci) szer = std::max({szer, c.SzerGora, c.SzerDol});
    u.PolSzer = szer / 2;
    double nazwy = 0;
    for (const TCzescRzutu& c : u.Rzut.Czesci) nazwy = std::max(nazwy, Dlugosc(c.Nazwa, TekstOpisu));
    u.Lewo = u.PolSzer + 450 + nazwy;
    u.Prawo = u.PolSzer + Poziomy + Dlugosc(QStringLiteral("Rz. terenu 000,00 m"), TekstOpisu);
    const double naglowek = std::max(Dlugosc(S.Nazwa(), TekstNazwy), Dlugosc(S.TypStudniStr() + QStringLiteral(", ") + S.KlasaZwienczeniaStr(), TekstOpisu)) / 2;
    u.Lewo = std::max(u.Lewo, naglowek);
    u.Prawo = std::max(u.Prawo, naglowek);
    return u;
}

// The elevation with its axis at X0 and the ground at y = 0 (y grows upwards).
void RysujStudnie(TPlikDXF& D, const QLocale& L, const TStudnia& S, const TUklad& U, double X0) {
    const TRzutStudni& r = U.Rzut;
    const double pol = U.PolSzer;
    D.Tekst(WarstwaOpisy, {X0, 420}, TekstNazwy, S.Nazwa(), TPlikDXF::wdSrodek);
    D.Tekst(WarstwaOpisy, {X0, 250}, TekstOpisu, S.TypStudniStr() + QStringLiteral(", ") + S.KlasaZwienczeniaStr(), TPlikDXF::wdSrodek);

    const double xL = X0 - pol - Wysiegnik, xP = X0 + pol + Poziomy - 40;
    D.Linia(WarstwaWymiary, {xL, 0}, {xP, 0});
    D.Tekst(WarstwaOpisy, {xP + 40, 0}, TekstOpisu, QStringLiteral("Rz. terenu ") + Metry(L, r.RzTerenuM), TPlikDXF::wdLewo, true);
    const double yDna = -r.H;
    D.Linia(WarstwaWymiary, {xL, yDna}, {xP, yDna}, true);
    D.Tekst(WarstwaOpisy, {xP + 40, yDna}, TekstOpisu, QStringLiteral("Rz. dna ") + Metry(L, r.RzDnaM), TPlikDXF::wdLewo, true);

    // Names on the left, one under another, each with a leader to its part.
    double yNazwy = std::numeric_limits<double>::max();
    const double xNazw = X0 - pol - 450;
    for (const TCzescRzutu& c : r.Czesci) {
        const double g = -c.Gora, d = -c.Dol;
        D.Wielobok(WarstwaObrys, QList<QPointF>({QPointF(X0 - c.SzerGora / 2, g), QPointF(X0 + c.SzerGora / 2, g), QPointF(X0 + c.SzerDol / 2, d),
                                            QPointF(X0 - c.SzerDol / 2, d)}));
        const double srodek = (g + d) / 2;
        if (c.Wysokosc() >= 1) D.Tekst(WarstwaWymiary, {X0 + pol + 60, srodek}, TekstOpisu * 0.8, Mm(L, c.Wysokosc()), TPlikDXF::wdLewo, true);
        yNazwy = std::min(srodek, yNazwy - TekstOpisu * 1.5);
        D.Tekst(WarstwaOpisy, {xNazw, yNazwy}, TekstOpisu, c.Nazwa, TPlikDXF::wdPrawo, true);
        D.Linia(WarstwaOpisy, {xNazw + 30, yNazwy}, {X0 - (c.SzerGora + c.SzerDol) / 4, srodek});
    }
    Wymiar(D, X0 + pol + WymiarH, 0, yDna, QStringLiteral("H = ") + Mm(L, r.H), false);
    if (r.Trzon > 0) Wymiar(D, X0 - pol - 150, -r.TrzonGora, -r.TrzonDol, QStringLiteral("Trzon ") + Mm(L, r.Trzon), true);
}

}  // namespace

QByteArray DajStudnie(const TStudnia& AStudnia) {
    TPlikDXF d = NowyPlik();
    RysujStudnie(d, Liczby(), AStudnia, Uklad(AStudnia), 0);
    return d.Dane();
}

QByteArray DajProjekt(const TProjekt& AProjekt, const QDate& AData, TFormatArkusza AFormat, TDokladnoscPoziomow ADokladnosc) {
    return ArkuszeProjektu::Rysunek(AProjekt, AData, AFormat, ADokladnosc).Dxf();
}

}  // namespace EksportDXF
