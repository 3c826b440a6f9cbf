/*
 * Lays out the project drawing on sheets through TRysunekArkuszy, with all sizes in paper
 * millimetres. Kolumna measures one well's elevation at a scale. SkalaObszaru tries the scales in
 * Skale until every column fits the drawing area. Rysunek packs columns into rows and rows onto
 * sheets, drawing each column with RysujKolumne; Zestawienie then appends the schedule on new
 * sheets, and the frames are added last. Kolumna and RysujKolumne share offsets, so a change to
 * one must be matched in the other, or texts run outside the room reserved for them.
 */
#include "Wymiana/TArkuszeProjektu.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Wymiana/TRzutStudni.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ArkuszeProjektu {
namespace {

// Millimetres of paper.
constexpr double TNazwy = 3.5, TOpisu = 1.8, TRury = 1.5, Linia = 2.8;
// Pipe rectangles end 2 mm short of this zone's outer edge. A well without drawn pipes keeps only
// BezRur.
constexpr double StrefaRur = 18;   // beside a network well, for the pipes and their labels
constexpr double BezRur = 3;
constexpr double MaksNazw = 40;    // part names wrap to this width
constexpr double OdstepKolumn = 8, PodDnem = 6, OdstepWierszy = 8;
// Scale denominators, tried in this order; the first at which every well fits is used.
constexpr int Skale[] = {50, 100, 200};

// Schedule sizes: text height, the pitch of each wrapped line, and the padding round each cell.
constexpr double TTabeli = 2, LiniaTabeli = 3.2, MarginesKomorki = 1.2;

QString Poziom(const QLocale& L, double M, TDokladnoscPoziomow D) { return TRysunekArkuszy::Poziom(L, M, D); }

// A pipe as the elevation draws it: its side (outlets right, inlets left), its DN for the
// rectangle height and label, and its invert in metres.
struct TRuraRzutu {
    bool Wylot = false;
    int DN = 0;
    double Rzedna = 0;
};

// One well's elevation laid out at a scale: what it draws and the room it takes round its axis and
// its ground line.
struct TKolumna {
    const TStudnia* S = nullptr;
    TRzutStudni Rzut;
    double Pol = 0;                  // half the widest part
    double Strefa = BezRur;          // room for pipes either side
    QStringList Naglowek;            // the name, wrapped
    QList<QStringList> Nazwy;        // of the parts, wrapped, top down
    QList<double> YNazw;             // where each name's first line goes, below the ground line
    QVector<TRuraRzutu> Rury;
    // Room left and right of the axis and above and below the ground line, in paper mm. Szerokosc
    // and Wysokosc are what the row layout and the scale test compare.
    double Lewo = 0, Prawo = 0, Gora = 0, Dol = 0;
    double Szerokosc() const { return Lewo + Prawo; }
    double Wysokosc() const { return Gora + Dol; }
};

QString TekstPoziomu(const QLocale& L, const QString& ANazwa, double M, TDokladnoscPoziomow D) { return ANazwa + Poziom(L, M, D) + QStringLiteral(" m"); }

// Measures one well at scale ASkala by dividing model millimetres by the scale. For example, a
// part 1000 mm wide at 1:50 gives Pol = 10 mm of paper.
TKolumna Kolumna(const TStudnia& S, int ASkala, const QLocale& L, TDokladnoscPoziomow D) {
    TKolumna k{&S, TRzutStudni::Zbuduj(S)};
    double szer = k.Rzut.Srednica;
    for (const TCzescRzutu& c : k.Rzut.Czesci) szer = std::max({szer, c.SzerGora, c.SzerDol});
    k.Pol = szer / 2 / ASkala;
    double nazwy = 0;
    for (const TCzescRzutu& c : k.Rzut.Czesci) {
        k.Nazwy << TRysunekArkuszy::Zawin(c.Nazwa, MaksNazw, TOpisu);
        for (const QString& l : k.Nazwy.last()) nazwy = std::max(nazwy, TRysunekArkuszy::Dlugosc(l, TOpisu));
    }
    // Names one under another, each beside its part's middle where there is room.
    double y = -std::numeric_limits<double>::infinity(), najnizej = 0;
    for (qsizetype i = 0; i < k.Rzut.Czesci.size(); ++i) {
        const TCzescRzutu& c = k.Rzut.Czesci[i];
        const double srodek = (c.Gora + c.Dol) / 2 / ASkala;
        // A name goes at its part's middle unless that is closer than Linia below the previous
        // name's last line. For example, middles 5 and 6 with a two-line first name give y = 5,
        // then max(6, 5 + 2.8 + 2.8) = 10.6.
        y = std::max(srodek, y + Linia);
        k.YNazw << y;
        // y ends at this name's last line; the next name and najnizej measure from there.
        y += (k.Nazwy[i].size() - 1) * Linia;
        najnizej = y;
    }
    if (const auto& w = S.WezelSieci()) {
        // Takes all outlets and inlets of the node. Only those with an invert are kept, so a pipe
        // without a level adds neither a rectangle nor the wider pipe zone.
        const TPolaczeniaStudni p = TPolaczeniaStudni::Z(*w, DomyslneModelu().SpadekKaskadyM);
        QVector<TRuraStudni> wszystkie;
        if (p.Wylot) wszystkie << *p.Wylot;
        wszystkie += p.InneWyloty;
        if (p.Wlot) wszystkie << *p.Wlot;
        wszystkie += p.DodatkoweWloty;
        for (const TRuraStudni& r : wszystkie)
            if (r.RzednaM) k.Rury.append({r.Wylot, r.DN, *r.RzednaM});
    }
    const double poziomy = std::max(TRysunekArkuszy::Dlugosc(TekstPoziomu(L, QStringLiteral("Rz. terenu "), S.RzTerenuM(), D), TOpisu),
                                    TRysunekArkuszy::Dlugosc(TekstPoziomu(L, QStringLiteral("Rz. dna "), S.RzDnaM(), D), TOpisu));
    if (!k.Rury.isEmpty()) k.Strefa = StrefaRur;
    // These offsets match RysujKolumne: names end 3 mm left of the pipe zone, and level texts
    // start 8 mm right of it.
    k.Lewo = k.Pol + k.Strefa + 3 + nazwy;
    k.Prawo = k.Pol + k.Strefa + 8 + poziomy;
    const QString opis = S.TypStudniStr() + QStringLiteral(", ") + S.KlasaZwienczeniaStr();
    // The header is centred over the axis, so half its width is the least room on each side. A
    // long name counts only up to 120 mm and is then wrapped to the column's width.
    const double naglowek = std::max(TRysunekArkuszy::Dlugosc(opis, TOpisu), std::min(TRysunekArkuszy::Dlugosc(S.Nazwa(), TNazwy), 120.0));
    k.Lewo = std::max(k.Lewo, naglowek / 2);
    k.Prawo = std::max(k.Prawo, naglowek / 2);
    k.Naglowek = TRysunekArkuszy::Zawin(S.Nazwa(), k.Szerokosc(), TNazwy);
    // The top holds the header lines at 1.5 line pitch, the type line and a gap. Parts standing
    // above ground (a negative Gora) add their height.
    k.Gora = k.Naglowek.size() * TNazwy * 1.5 + TOpisu * 2 + 3;
    double stos = S.HStudni();
    for (const TCzescRzutu& c : k.Rzut.Czesci) stos = std::max(stos, c.Dol);
    double nadTerenem = 0;
    for (const TCzescRzutu& c : k.Rzut.Czesci) nadTerenem = std::max(nadTerenem, -c.Gora / ASkala);
    k.Gora += nadTerenem;
    // The bottom reaches the deepest of these: the well, its parts, the last name line and every
    // pipe invert below ground. PodDnem is then added.
    k.Dol = std::max(stos / ASkala, najnizej + TOpisu) + PodDnem;
    for (const TRuraRzutu& r : k.Rury) k.Dol = std::max(k.Dol, (S.RzTerenuM() - r.Rzedna) * 1000 / ASkala + PodDnem);
    return k;
}

// Draws a measured column with its axis at X0 and the ground line at Y0, y growing upwards. A
// depth below ground lands at Y0 - mm / scale.
void RysujKolumne(TRysunekArkuszy& R, const TKolumna& K, double X0, double Y0, int ASkala, const QLocale& L, TDokladnoscPoziomow D) {
    const TStudnia& s = *K.S;
    const double pol = K.Pol;
    // The header over the well.
    double y = Y0 + K.Gora - TNazwy;
    for (const QString& l : K.Naglowek) {
        R.Tekst(WarstwaOpisy, {X0, y}, TNazwy, l, TPlikDXF::wdSrodek);
        y -= TNazwy * 1.5;
    }
    double wierzch = Y0;
    // The type line sits 2 mm above the highest part top, or above the ground when no part rises
    // higher.
    for (const TCzescRzutu& c : K.Rzut.Czesci) wierzch = std::max(wierzch, Y0 - c.Gora / ASkala);
    R.Tekst(WarstwaOpisy, {X0, wierzch + 2}, TOpisu, s.TypStudniStr() + QStringLiteral(", ") + s.KlasaZwienczeniaStr(), TPlikDXF::wdSrodek);

    const double xL = X0 - pol - K.Strefa, xP = X0 + pol + K.Strefa + 6;
    const double yDna = Y0 - s.HStudni() / static_cast<double>(ASkala);
    // The ground and bottom lines span both pipe zones; the level texts start 2 mm past their
    // right end.
    R.Linia(WarstwaWymiary, {xL, Y0}, {xP, Y0});
    R.Tekst(WarstwaOpisy, {xP + 2, Y0}, TOpisu, TekstPoziomu(L, QStringLiteral("Rz. terenu "), s.RzTerenuM(), D), TPlikDXF::wdLewo, true);
    R.Linia(WarstwaWymiary, {xL, yDna}, {xP, yDna}, true);
    R.Tekst(WarstwaOpisy, {xP + 2, yDna}, TOpisu, TekstPoziomu(L, QStringLiteral("Rz. dna "), s.RzDnaM(), D), TPlikDXF::wdLewo, true);
    // The well's height in metres as the levels are written, so the three agree.
    const double xW = X0 + pol + K.Strefa + 3;
    R.Linia(WarstwaWymiary, {xW, Y0}, {xW, yDna});
    for (const double yy : {Y0, yDna}) R.Linia(WarstwaWymiary, {xW - 1, yy}, {xW + 1, yy});
    R.Tekst(WarstwaWymiary, {xW - 1.5, (Y0 + yDna) / 2}, TOpisu, QStringLiteral("H = ") + Poziom(L, s.HStudni() / 1000.0, D) + QStringLiteral(" m"),
            TPlikDXF::wdSrodek, true, 90);

    const double xNazw = X0 - pol - K.Strefa - 3;
    for (qsizetype i = 0; i < K.Rzut.Czesci.size(); ++i) {
        const TCzescRzutu& c = K.Rzut.Czesci[i];
        const double g = Y0 - c.Gora / ASkala, d = Y0 - c.Dol / ASkala;
        const double sg = c.SzerGora / 2 / ASkala, sd = c.SzerDol / 2 / ASkala;
        // Each part is drawn as a closed trapezoid, from its top width to its bottom width.
        R.Lamana(WarstwaObrys, {{X0 - sg, g}, {X0 + sg, g}, {X0 + sd, d}, {X0 - sd, d}}, true);
        const double yn = Y0 - K.YNazw[i];
        for (qsizetype l = 0; l < K.Nazwy[i].size(); ++l) R.Tekst(WarstwaOpisy, {xNazw, yn - l * Linia}, TOpisu, K.Nazwy[i][l], TPlikDXF::wdPrawo, true);
        // The leader runs from the name to the middle of the part's left side, at its average
        // half-width.
        R.Linia(WarstwaOpisy, {xNazw + 1, yn}, {X0 - (sg + sd) / 2, (g + d) / 2});
    }

    // Every pipe at its invert: inlets on the left, outlets on the right; labels kept apart.
    QList<double> etykiety[2];
    for (const TRuraRzutu& r : K.Rury) {
        // yr is the invert's depth on paper. The rectangle is DN / scale tall but at least 0.5 mm:
        // DN 150 at 1:200 gives 0.75 mm, and DN 50 at 1:200 gives 0.5 mm.
        const double yr = Y0 - (s.RzTerenuM() - r.Rzedna) * 1000 / ASkala, h = std::max(r.DN / static_cast<double>(ASkala), 0.5);
        // Outlets start at the right wall and inlets at the left; each ends 2 mm short of the pipe
        // zone's edge.
        const double zew = r.Wylot ? X0 + pol + K.Strefa - 2 : X0 - pol - K.Strefa + 2, wew = r.Wylot ? X0 + pol : X0 - pol;
        R.Lamana(WarstwaRury, {{wew, yr}, {zew, yr}, {zew, yr + h}, {wew, yr + h}}, true);
        double ye = yr + h + 0.8;
        QList<double>& zajete = etykiety[r.Wylot ? 1 : 0];
        // A label on one side moves up past any label there closer than 1.6 text heights. The scan
        // repeats until a pass moves nothing, since a move can land on a label already checked.
        // For example, with labels at 10 and 12.4, a new one at 10.5 goes to 12.4 and then to
        // 14.8.
        for (bool ruch = true; ruch;) {
            ruch = false;
            for (const double z : zajete)
                if (std::fabs(z - ye) < TRury * 1.6) {
                    ye = z + TRury * 1.6;
                    ruch = true;
                }
        }
        zajete << ye;
        R.Tekst(WarstwaRury, {r.Wylot ? wew + 1 : wew - 1, ye}, TRury, QStringLiteral("DN%1 ").arg(r.DN) + Poziom(L, r.Rzedna, D),
                r.Wylot ? TPlikDXF::wdLewo : TPlikDXF::wdPrawo);
    }
}

struct TKolumnaTabeli {
    QString Tytul;
    double Szerokosc;  // 0: the rest of the area
};

// Lists the names of the elements and additions for the schedule, written as "n × name" only when
// the count is above one.
QStringList Elementy(const TStudnia& S) {
    QStringList l;
    for (const TElemList* lista : {S.Elementy(), S.Dodatki()})
        for (int i = 0; i < lista->Count(); ++i) {
            const TElement* e = lista->Items(i);
            l << (e->LSztuk() > 1 ? QStringLiteral("%1 × %2").arg(e->LSztuk()).arg(e->Nazwa()) : e->Nazwa());
        }
    return l;
}

// The schedule from sheet to sheet: the title and the column titles on each, rows never split
// unless one alone is taller than a sheet.
void Zestawienie(TRysunekArkuszy& R, const TProjekt& P, TFormatArkusza AFormat, const QRectF& A, const QLocale& L, TDokladnoscPoziomow D) {
    QList<TKolumnaTabeli> kolumny{{QStringLiteral("Lp."), 10},           {QStringLiteral("Nazwa"), 36},      {QStringLiteral("Typ"), 20},
                                  {QStringLiteral("Klasa"), 14},         {QStringLiteral("Ilość"), 12},      {QStringLiteral("Rz. terenu [m]"), 20},
                                  {QStringLiteral("Rz. dna [m]"), 20},   {QStringLiteral("Wysokość [m]"), 20}, {QStringLiteral("Elementy"), 0}};
    double zajete = 0;
    for (const TKolumnaTabeli& k : kolumny) zajete += k.Szerokosc;
    // Sums every fixed width first, with the last column still at 0; Elementy then gets the area's
    // width minus those 152 mm.
    kolumny.last().Szerokosc = A.width() - zajete;
    // Wraps one row's texts, one per column in kolumny's order. A newline in a text starts a new
    // line before wrapping.
    const auto komorki = [&](const QStringList& ATeksty) {
        QList<QStringList> w;
        for (qsizetype k = 0; k < kolumny.size(); ++k) {
            QStringList linie;
            for (const QString& t : ATeksty[k].split(QLatin1Char('\n')))
                linie += TRysunekArkuszy::Zawin(t, kolumny[k].Szerokosc - 2 * MarginesKomorki, TTabeli);
            w << linie;
        }
        return w;
    };
    // Gives the height of lines AOd..ADo of a row: the tallest cell's share, at least one line,
    // plus padding. For example, cells of 3 and 1 lines over the range 0..max give 3 × 3.2 + 2.4 =
    // 12 mm.
    const auto wysokosc = [](const QList<QStringList>& K, qsizetype AOd, qsizetype ADo) {
        qsizetype n = 1;
        for (const QStringList& k : K) n = std::max(n, std::min<qsizetype>(k.size(), ADo) - AOd);
        return n * LiniaTabeli + 2 * MarginesKomorki;
    };
    QStringList tytuly;
    for (const TKolumnaTabeli& k : kolumny) tytuly << k.Tytul;
    const QList<QStringList> naglowek = komorki(tytuly);

    // The drawing's y grows upwards, so the area's bottom() is its upper edge.
    const double gora = A.bottom(), dol = A.top();
    double y = dol;  // below the last row drawn; a new sheet starts at once
    // Draws lines AOd..ADo of a row at y: the left edge of every cell, then the right end. It then
    // moves y down by the row height and closes the row with a line.
    const auto wiersz = [&](const QList<QStringList>& K, qsizetype AOd, qsizetype ADo) {
        const double h = wysokosc(K, AOd, ADo);
        double x = A.left();
        for (qsizetype k = 0; k < kolumny.size(); ++k) {
            R.Linia(WarstwaTabela, {x, y}, {x, y - h});
            for (qsizetype l = AOd; l < std::min<qsizetype>(K[k].size(), ADo); ++l)
                R.Tekst(WarstwaTabela, {x + MarginesKomorki, y - MarginesKomorki - TTabeli - (l - AOd) * LiniaTabeli}, TTabeli, K[k][l]);
            x += kolumny[k].Szerokosc;
        }
        R.Linia(WarstwaTabela, {x, y}, {x, y - h});
        y -= h;
        R.Linia(WarstwaTabela, {A.left(), y}, {x, y});
    };
    // Opens a sheet with the title, the top line and the column titles; y ends up under them.
    const auto arkusz = [&] {
        R.NowyArkusz(AFormat);
        R.Tekst(WarstwaTabela, {A.left(), gora - 5}, 5, QStringLiteral("Zestawienie studzienek"));
        y = gora - 10;
        R.Linia(WarstwaTabela, {A.left(), y}, {A.right(), y});
        wiersz(naglowek, 0, std::numeric_limits<qsizetype>::max());
    };
    const TStudList& studnie = *P.StudList();
    // The number of text lines one row may hold on an empty sheet under the column titles. Rows
    // with more lines are split into parts of this many lines.
    const qsizetype naArkusz = static_cast<qsizetype>((gora - 10 - wysokosc(naglowek, 0, 1000) - dol - 2 * MarginesKomorki) / LiniaTabeli);
    // An empty project still gets one sheet with the titled, empty table.
    if (studnie.Count() == 0) arkusz();
    for (int i = 0; i < studnie.Count(); ++i) {
        const TStudnia& s = *studnie.Items(i);
        const QList<QStringList> k = komorki({QString::number(i + 1), s.Nazwa(), s.TypStudniStr(), s.KlasaZwienczeniaStr(), QString::number(s.LiczbaSztuk()),
                                              Poziom(L, s.RzTerenuM(), D), Poziom(L, s.RzDnaM(), D), Poziom(L, s.HStudni() / 1000.0, D),
                                              Elementy(s).join(QStringLiteral(", "))});
        qsizetype linii = 1;
        for (const QStringList& c : k) linii = std::max(linii, c.size());
        // A row is drawn in parts, and each part that does not fit below y opens a sheet. For
        // example, 50 lines with naArkusz 20 give parts 0–20, 20–40 and 40–50.
        for (qsizetype od = 0; od < linii; od += naArkusz) {
            const qsizetype do_ = std::min(linii, od + naArkusz);
            if (y - wysokosc(k, od, do_) < dol) arkusz();
            wiersz(k, od, do_);
        }
    }
}

}  // namespace

namespace {
// Returns the first scale in Skale at which every well's column fits the area in both height and
// width, and the largest scale otherwise; with no wells it returns the first scale. Columns are
// measured with levels at Milimetr precision, whatever precision the drawing uses.
int SkalaObszaru(const TProjekt& P, const QRectF& a) {
    const QLocale l = TRysunekArkuszy::Liczby();
    for (const int s : Skale) {
        bool miesci = true;
        for (int i = 0; i < P.StudList()->Count() && miesci; ++i) {
            const TKolumna k = Kolumna(*P.StudList()->Items(i), s, l, TDokladnoscPoziomow::Milimetr);
            miesci = k.Wysokosc() <= a.height() && k.Szerokosc() <= a.width();
        }
        if (miesci) return s;
    }
    return Skale[std::size(Skale) - 1];
}

// The title block Skala and Rysunek both use, so both find the same drawing area.
TTabliczka Tabliczka(const TProjekt& P, const QDate& AData) {
    return TRysunekArkuszy::Tabliczka(P, QStringLiteral("Widoki i zestawienie studzienek"), AData);
}
}  // namespace

// Finds the scale as Rysunek does, in the area the title block leaves before its scale text is
// set.
int Skala(const TProjekt& P, TFormatArkusza AFormat) { return SkalaObszaru(P, TRysunekArkuszy::Obszar(AFormat, Tabliczka(P, QDate(2000, 1, 1)))); }

TRysunekArkuszy Rysunek(const TProjekt& P, const QDate& AData, TFormatArkusza AFormat, TDokladnoscPoziomow D) {
    TTabliczka t = Tabliczka(P, AData);
    // The scale is chosen before the title block carries it. The area is then taken again with the
    // scale text set, and everything is drawn in that second area.
    const int skala = SkalaObszaru(P, TRysunekArkuszy::Obszar(AFormat, t));
    t.Skala = QStringLiteral("1:%1").arg(skala);
    const QRectF a = TRysunekArkuszy::Obszar(AFormat, t);
    const double gora = a.bottom(), dol = a.top();
    const QLocale l = TRysunekArkuszy::Liczby();
    TRysunekArkuszy r({{WarstwaObrys, 7}, {WarstwaWymiary, 1}, {WarstwaOpisy, 5}, {WarstwaRury, 4}, {WarstwaTabela, 7}});

    // Rows of elevations, left to right, top down, sheet after sheet.
    const TStudList& studnie = *P.StudList();
    QList<TKolumna> rzad;
    double yRzedu = dol;  // the top of the next row; none fits yet
    // Draws the gathered row below yRzedu. The row is as tall as its highest top plus its deepest
    // bottom, so all ground lines in a row line up. A row that does not fit opens a sheet at the
    // area's top.
    const auto rysujRzad = [&] {
        if (rzad.isEmpty()) return;
        double gorne = 0, dolne = 0;
        for (const TKolumna& k : rzad) {
            gorne = std::max(gorne, k.Gora);
            dolne = std::max(dolne, k.Dol);
        }
        if (yRzedu - gorne - dolne < dol) {
            r.NowyArkusz(AFormat);
            yRzedu = gora;
        }
        double x = a.left();
        for (const TKolumna& k : rzad) {
            // Each column's axis sits Lewo to the right of where its room starts.
            RysujKolumne(r, k, x + k.Lewo, yRzedu - gorne, skala, l, D);
            x += k.Szerokosc() + OdstepKolumn;
        }
        yRzedu -= gorne + dolne + OdstepWierszy;
        rzad.clear();
    };
    double x = 0;
    for (int i = 0; i < studnie.Count(); ++i) {
        TKolumna k = Kolumna(*studnie.Items(i), skala, l, D);
        // A column that would pass the area's width closes the row, unless the row is empty; a
        // column wider than the area therefore stands alone. x already includes the gap after each
        // earlier column.
        if (!rzad.isEmpty() && x + k.Szerokosc() > a.width()) {
            rysujRzad();
            x = 0;
        }
        x += k.Szerokosc() + OdstepKolumn;
        rzad << std::move(k);
    }
    // Draws the last row, then the schedule, which opens its own sheets because its y starts at
    // the area's lower edge. The frames come once every sheet exists.
    rysujRzad();
    Zestawienie(r, P, AFormat, a, l, D);
    r.DodajRamki(t);
    return r;
}

}  // namespace ArkuszeProjektu
