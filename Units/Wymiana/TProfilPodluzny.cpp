/*
 * Builds a longitudinal profile and draws it on sheets. Trasa finds the shortest way along pipes
 * between two wells, using the plan lengths between well centres. ZeStudni sorts the chosen wells
 * into flow order and joins the ways between neighbours in that order. Both pass their ways to
 * Dolacz, which appends one TOdcinekProfilu and one TStudniaProfilu per pipe, each well's station
 * being the sum of the lengths before it. Skale picks the horizontal and vertical scales, Podzial
 * splits the run into sheets at wells, and Rysunek draws for each sheet its bands, reference
 * level, level scale, wells, ground line and pipes. Levels and stations are in metres, the drawing
 * in paper millimetres.
 */
#include "Wymiana/TProfilPodluzny.h"

#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Platforma/Wyjatek.h"
#include "Wymiana/PolozenieStudni.h"
#include "Wymiana/RurySieci.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <queue>

namespace {

// Both lists are in ascending order, which Dopasowana relies on to try larger scales one after
// another.
constexpr int SkalePoziome[] = {100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 25000, 50000};
constexpr int SkalePionowe[] = {10, 20, 25, 50, 100, 200, 250, 500, 1000};

// Band rows under the drawing, top to bottom: title and height (mm of paper).
struct TPasmo {
    QString Tytul;
    double Wysokosc;
};
// Built once and kept. The order of the rows matters: rows 0–4 take a value per well and rows 5–7
// one per pipe, and Rysunek refers to rows by these indices.
const QList<TPasmo>& Pasma() {
    static const QList<TPasmo> p{{QStringLiteral("Nazwa studni"), 8},        {QStringLiteral("Rz. terenu [m]"), 16},
                                 {QStringLiteral("Rz. dna kanału [m]"), 16}, {QStringLiteral("Zagłębienie [m]"), 16},
                                 {QStringLiteral("Kilometraż"), 20},         {QStringLiteral("Długość [m]"), 7},
                                 {QStringLiteral("Spadek [‰]"), 7},          {QStringLiteral("Kanał"), 7}};
    return p;
}
constexpr int PasmaStudni = 5;  // the first rows hold a value per well, the rest one per pipe

constexpr double Tekst = 2.5, TekstNazwy = 3, TekstTytulu = 5;
constexpr double MarginesRysunku = 10;  // left and right of the run inside the bands
constexpr double NadTabela = 12;        // between the bands and the reference level
constexpr double Naglowek = 16;         // title lines at the top of the area
constexpr double NadTerenem = 8;        // the well's name above its top

// Rury and Polozenia come from the well list, indexed by well. Przy lists, for each well, the
// pipes at either of its ends. Dlugosc is the plan distance between the two centres, so centres 3
// m and 4 m apart give 5.
struct TSiec {
    QVector<TRuraMiedzyStudniami> Rury;
    QVector<QPointF> Polozenia;
    QHash<int, QVector<int>> Przy;  // well -> pipes at it
    double Dlugosc(int ARura) const {
        const auto& r = Rury[ARura];
        return std::hypot(Polozenia[r.Do].x() - Polozenia[r.Od].x(), Polozenia[r.Do].y() - Polozenia[r.Od].y());
    }
};

TSiec Siec(const TStudList& S) {
    TSiec s{RuryMiedzyStudniami(S), PolozeniaStudni(S), {}};
    for (int i = 0; i < s.Rury.size(); ++i) {
        s.Przy[s.Rury[i].Od].append(i);
        s.Przy[s.Rury[i].Do].append(i);
    }
    return s;
}

QString Cudzyslow(const QString& ANazwa) { return QStringLiteral("„") + ANazwa + QStringLiteral("”"); }

// Throws for an index out of range, for a well without a network node, or for a well without a
// centre.
void SprawdzStudnie(const TStudList& S, int AIndeks) {
    if (AIndeks < 0 || AIndeks >= S.Count()) throw Exception(QStringLiteral("Nie ma takiej studni w projekcie"));
    const TStudnia& s = *S.Items(AIndeks);
    if (!s.WezelSieci()) throw Exception(QStringLiteral("Studnia %1 nie pochodzi z sieci: nie ma rur, wzdłuż których można poprowadzić profil").arg(Cudzyslow(s.Nazwa())));
    if (!s.WezelSieci()->MaCentrum) throw Exception(QStringLiteral("Studnia %1 nie ma położenia w sieci: nie można wyznaczyć długości kanałów").arg(Cudzyslow(s.Nazwa())));
}

// The pipes of the shortest way from one well to another, in order; empty when none.
QVector<int> Droga(const TSiec& N, int AOd, int ADo) {
    // A shortest-path search in which odl holds the best distance found so far for each reached
    // well. Pipes are walked either way, whatever their direction of flow.
    QHash<int, double> odl{{AOd, 0}};
    QHash<int, int> przez;  // well -> pipe it was reached by
    using TWpis = std::pair<double, int>;
    std::priority_queue<TWpis, std::vector<TWpis>, std::greater<>> kolejka;
    kolejka.push({0, AOd});
    while (!kolejka.empty()) {
        const auto [d, w] = kolejka.top();
        kolejka.pop();
        // A queue entry left over from before a shorter distance was found is skipped.
        if (d > odl.value(w, std::numeric_limits<double>::infinity())) continue;
        // The search stops once the target is popped, because its distance is then final.
        if (w == ADo) break;
        for (const int r : N.Przy.value(w)) {
            const int inna = N.Rury[r].Od == w ? N.Rury[r].Do : N.Rury[r].Od;
            const double nd = d + N.Dlugosc(r);
            if (nd < odl.value(inna, std::numeric_limits<double>::infinity())) {
                odl[inna] = nd;
                przez[inna] = r;
                kolejka.push({nd, inna});
            }
        }
    }
    QVector<int> w;
    // A well that cannot be reached gives an empty way.
    if (!odl.contains(ADo)) return w;
    // Walks back from ADo along the pipes that reached each well, prepending each one, so the
    // pipes come out in order from AOd to ADo.
    for (int s = ADo; s != AOd;) {
        const int r = przez.value(s);
        w.prepend(r);
        s = N.Rury[r].Od == s ? N.Rury[r].Do : N.Rury[r].Od;
    }
    return w;
}

TStudniaProfilu StudniaProfilu(const TStudList& S, int AIndeks, double AStacja) {
    const TStudnia& s = *S.Items(AIndeks);
    // The station is in metres along the run, and the well's projection is built from the well
    // itself.
    return {AIndeks, s.Nazwa(), AStacja, s.RzTerenuM(), s.RzDnaM(), TRzutStudni::Zbuduj(s)};
}

// Appends the way from the run's last well along the pipes.
void Dolacz(TProfilPodluzny& P, const TStudList& S, const TSiec& N, const QVector<int>& ADroga) {
    // Requires P.Studnie to be non-empty, because the way starts at its last well.
    for (const int r : ADroga) {
        const TRuraMiedzyStudniami& m = N.Rury[r];
        const int z = P.Studnie.last().Indeks;
        // zPrzeplywem holds when the pipe runs onward from the last well, and it decides which
        // pipe end gives the start and end inverts.
        const bool zPrzeplywem = m.Od == z;
        const int dalej = zPrzeplywem ? m.Do : m.Od;
        // A well already on the run may not come again.
        for (const TStudniaProfilu& b : P.Studnie)
            if (b.Indeks == dalej)
                throw Exception(QStringLiteral("Wybrane studnie nie leżą na jednej trasie: studnia %1 wypada w niej dwa razy").arg(Cudzyslow(b.Nazwa)));
        TOdcinekProfilu o;
        o.Nazwa = m.Rura.Nazwa;
        o.SrednicaM = m.Rura.SrednicaM;
        o.DN = TPolaczeniaStudni::DN(m.Rura.SrednicaM);
        o.Material = m.Rura.Material;
        o.DlugoscM = N.Dlugosc(r);
        o.ZPrzeplywem = zPrzeplywem;
        o.RzPoczatkuM = zPrzeplywem ? m.RzOd : m.RzDo;
        o.RzKoncaM = zPrzeplywem ? m.RzDo : m.RzOd;
        // From the inverts to the millimetre, as files give them: 0.15 m fall in 40 m is 3.75 ‰, not
        // the 3.7499 ‰ the binary fractions of 99.80 and 99.65 make of it.
        if (o.DlugoscM > 1e-9) o.SpadekPromile = (std::round(o.RzPoczatkuM * 1000) - std::round(o.RzKoncaM * 1000)) / o.DlugoscM;
        P.Odcinki.append(o);
        // The next well's station is the previous station plus this pipe's length.
        P.Studnie.append(StudniaProfilu(S, dalej, P.Studnie.last().StacjaM + o.DlugoscM));
    }
}

// A text's height brought down (to 1 mm at least) so that it fits a width between wells.
double WNaSzerokosc(const QString& ATekst, double AWysokosc, double ASzerokosc) {
    // Scales the height down in proportion: a text 30 mm long at 3 mm in 20 mm of room drops to 2
    // mm, and never below 1 mm.
    const double d = TRysunekArkuszy::Dlugosc(ATekst, AWysokosc);
    return d <= ASzerokosc ? AWysokosc : std::max(1.0, AWysokosc * ASzerokosc / d);
}

QString Stacja(const QLocale& L, double AMetry) {
    const double m = std::round(AMetry * 100) / 100;
    const int km = static_cast<int>(std::floor(m / 1000));
    return QString::number(km) + QLatin1Char('+') + L.toString(m - km * 1000.0, 'f', 2).rightJustified(6, QLatin1Char('0'));
}

}  // namespace

// Returns the first well whose name matches exactly.
int TProfilPodluzny::Studnia(const TStudList& S, const QString& ANazwa) {
    for (int i = 0; i < S.Count(); ++i)
        if (S.Items(i)->Nazwa() == ANazwa) return i;
    throw Exception(QStringLiteral("W projekcie nie ma studni o nazwie: ") + ANazwa);
}

TProfilPodluzny TProfilPodluzny::Trasa(const TStudList& S, int AOd, int ADo) {
    SprawdzStudnie(S, AOd);
    SprawdzStudnie(S, ADo);
    if (AOd == ADo) throw Exception(QStringLiteral("Profil prowadzi się między dwiema różnymi studniami"));
    const TSiec n = Siec(S);
    const QVector<int> droga = Droga(n, AOd, ADo);
    if (droga.isEmpty())
        throw Exception(QStringLiteral("Studnie %1 i %2 nie są połączone rurami sieci").arg(Cudzyslow(S.Items(AOd)->Nazwa()), Cudzyslow(S.Items(ADo)->Nazwa())));
    TProfilPodluzny p;
    p.Studnie.append(StudniaProfilu(S, AOd, 0));
    Dolacz(p, S, n, droga);
    // Wells in the middle of the way are checked too, so any of them without a centre throws.
    for (const TStudniaProfilu& s : p.Studnie) SprawdzStudnie(S, s.Indeks);
    return p;
}

TProfilPodluzny TProfilPodluzny::ZeStudni(const TStudList& S, const QList<int>& AWybrane) {
    // Duplicates are dropped and the first occurrence keeps its place.
    QList<int> wybrane;
    for (const int i : AWybrane)
        if (!wybrane.contains(i)) wybrane << i;
    if (wybrane.size() < 2) throw Exception(QStringLiteral("Do profilu trzeba wybrać co najmniej dwie studnie z sieci"));
    for (const int i : wybrane) SprawdzStudnie(S, i);
    const TSiec n = Siec(S);
    // The order of the flow: a well comes after every well upstream of it.
    QHash<int, int> wchodzi, kolejnosc;
    // Counts the pipes entering each well for a topological order: wells that no pipe enters come
    // first.
    for (const TRuraMiedzyStudniami& r : n.Rury) ++wchodzi[r.Do];
    QVector<int> gotowe;
    for (int i = 0; i < S.Count(); ++i)
        if (!wchodzi.value(i)) gotowe << i;
    // gotowe grows while it is walked. A well whose last entering pipe is counted joins the end of
    // it, and kolejnosc keeps its position.
    for (int k = 0; k < gotowe.size(); ++k) {
        kolejnosc.insert(gotowe[k], k);
        for (const int r : n.Przy.value(gotowe[k]))
            if (n.Rury[r].Od == gotowe[k] && --wchodzi[n.Rury[r].Do] == 0) gotowe << n.Rury[r].Do;
    }
    // Wells on a cycle never receive an order, so they sort last. The stable sort keeps such wells
    // in the order they were chosen.
    std::stable_sort(wybrane.begin(), wybrane.end(), [&kolejnosc](int a, int b) {
        return kolejnosc.value(a, std::numeric_limits<int>::max()) < kolejnosc.value(b, std::numeric_limits<int>::max());
    });
    TProfilPodluzny p;
    p.Studnie.append(StudniaProfilu(S, wybrane.first(), 0));
    for (qsizetype k = 1; k < wybrane.size(); ++k) {
        const QVector<int> droga = Droga(n, wybrane[k - 1], wybrane[k]);
        if (droga.isEmpty())
            throw Exception(QStringLiteral("Studnie %1 i %2 nie są połączone rurami sieci").arg(Cudzyslow(S.Items(wybrane[k - 1])->Nazwa()), Cudzyslow(S.Items(wybrane[k])->Nazwa())));
        // Each leg starts at the well where the previous one ended, so the stations continue along
        // the run.
        Dolacz(p, S, n, droga);
    }
    for (const TStudniaProfilu& s : p.Studnie) SprawdzStudnie(S, s.Indeks);
    return p;
}

QString TProfilPodluzny::Opis() const {
    // Gives "first – last", or an empty text when the profile has no wells.
    return Studnie.isEmpty() ? QString() : Studnie.first().Nazwa + QStringLiteral(" – ") + Studnie.last().Nazwa;
}

// The sum of the band heights: 8 + 3 × 16 + 20 + 3 × 7 = 97 mm.
double TProfilPodluzny::WysokoscTabeli() {
    double h = 0;
    for (const TPasmo& p : Pasma()) h += p.Wysokosc;
    return h;
}

namespace {

// The wells of each sheet, first and last (the last is the next sheet's first).
QList<QPair<int, int>> Podzial(const TProfilPodluzny& P, double AMetrNaMm, double ASzerokosc) {
    // Greedy: a sheet starting at well k reaches the furthest well whose distance from k,
    // converted to millimetres at AMetrNaMm, fits ASzerokosc, and takes at least one pipe even
    // when that pipe is too long. With stations 0, 40, 90 and 150, 1 mm per metre and 100 mm of
    // width, the sheets are (0, 2) and (2, 3). A single well gives one sheet (0, 0).
    QList<QPair<int, int>> w;
    const int n = static_cast<int>(P.Studnie.size());
    for (int k = 0; k < n - 1;) {
        int m = k + 1;
        while (m + 1 < n && (P.Studnie[m + 1].StacjaM - P.Studnie[k].StacjaM) * AMetrNaMm <= ASzerokosc) ++m;
        w.append({k, m});
        k = m;
    }
    if (n == 1) w.append({0, 0});
    return w;
}

double SzerokoscPrzebiegu(const QRectF& A) { return A.width() - TProfilPodluzny::SzerokoscTytulow - 2 * MarginesRysunku; }

// The levels a sheet spans: the reference level under the lowest invert and the highest ground.
QPair<double, double> Zakres(const TProfilPodluzny& P, int AOd, int ADo) {
    double dol = std::numeric_limits<double>::infinity(), gora = -dol;
    for (int i = AOd; i <= ADo; ++i) {
        const TStudniaProfilu& s = P.Studnie[i];
        dol = std::min(dol, s.RzDnaM);
        // A first part with a negative Gora (in millimetres) stands above the ground and raises
        // the top level.
        gora = std::max({gora, s.RzTerenuM, s.RzTerenuM + (s.Rzut.Czesci.empty() ? 0 : -s.Rzut.Czesci.front().Gora / 1000)});
        if (i < ADo) dol = std::min({dol, P.Odcinki[i].RzPoczatkuM, P.Odcinki[i].RzKoncaM});
    }
    // The reference level lies at least 0.3 m below the lowest invert and is floored to whole
    // metres: 97.85 gives 97.
    return {std::floor(dol - 0.3), gora};
}

}  // namespace

namespace {
// The scale asked when it fits, else the first larger usual one that does (the largest when none).
template <size_t N>
int Dopasowana(int AProsba, const int (&ASkale)[N], const std::function<bool(int)>& AMiesci) {
    // A scale of 1:300 that does not fit is followed by 1:500, 1:1000 and so on. When none fits,
    // the larger of the asked scale and the last usual one is used.
    if (AMiesci(AProsba)) return AProsba;
    for (const int s : ASkale)
        if (s > AProsba && AMiesci(s)) return s;
    return std::max(AProsba, ASkale[N - 1]);
}
}  // namespace

// The horizontal scale makes the longest pipe fit the run's width. The vertical scale makes the
// tallest span of levels among the sheets fit the height above the bands. Those sheets are split
// at the chosen horizontal scale, so the vertical choice depends on the horizontal one.
TSkaleProfilu TProfilPodluzny::Skale(TFormatArkusza AFormat, TSkaleProfilu ASkale, const TTabliczka& T) const {
    const QRectF a = TRysunekArkuszy::Obszar(AFormat, T);
    double najdluzszy = 0;
    for (const TOdcinekProfilu& o : Odcinki) najdluzszy = std::max(najdluzszy, o.DlugoscM);
    TSkaleProfilu s;
    s.Pozioma = Dopasowana(std::max(1, ASkale.Pozioma), SkalePoziome, [&](int h) { return najdluzszy * 1000 / h <= SzerokoscPrzebiegu(a); });
    // The height left for the drawing after the bands, the fixed gaps and a further 4 mm.
    const double wysokosc = a.height() - WysokoscTabeli() - NadTabela - Naglowek - NadTerenem - 4;
    double zakres = 0;
    for (const auto& [od, do_] : Podzial(*this, 1000.0 / s.Pozioma, SzerokoscPrzebiegu(a))) {
        const auto [pp, gora] = Zakres(*this, od, do_);
        zakres = std::max(zakres, gora - pp);
    }
    s.Pionowa = Dopasowana(std::max(1, ASkale.Pionowa), SkalePionowe, [&](int v) { return zakres * 1000 / v <= wysokosc; });
    return s;
}

TRysunekArkuszy TProfilPodluzny::Rysunek(const TTabliczka& ATabliczka, TFormatArkusza AFormat, TSkaleProfilu ASkale, TDokladnoscPoziomow D) const {
    const TSkaleProfilu skale = Skale(AFormat, ASkale, ATabliczka);
    TTabliczka t = ATabliczka;
    t.Skala = QStringLiteral("1:%1 / 1:%2").arg(skale.Pozioma).arg(skale.Pionowa);
    if (t.Tytul.isEmpty()) t.Tytul = QStringLiteral("Profil podłużny kanału ") + Opis();
    const QRectF a = TRysunekArkuszy::Obszar(AFormat, t);
    TRysunekArkuszy r({{WarstwaTeren, 3}, {WarstwaStudnie, 7}, {WarstwaKanaly, 5}, {WarstwaOpisy, 7}, {WarstwaTabela, 8}});
    const QLocale l = TRysunekArkuszy::Liczby();
    // Millimetres of paper per metre along the run and per metre of height.
    const double kx = 1000.0 / skale.Pozioma, ky = 1000.0 / skale.Pionowa;
    const auto poziom = [&](double z) { return TRysunekArkuszy::Poziom(l, z, D); };

    for (const auto& [od, do_] : Podzial(*this, kx, SzerokoscPrzebiegu(a))) {
        r.NowyArkusz(AFormat);
        const double x0 = a.left() + SzerokoscTytulow + MarginesRysunku;
        const auto x = [&](int i) { return x0 + (Studnie[i].StacjaM - Studnie[od].StacjaM) * kx; };
        const double xKoniec = x(do_) + MarginesRysunku;
        // Y grows upward from the bands' top edge: the bands run down to a.top(), and y(z) places
        // a level 1 m above the reference level 10 mm higher at 1:100.
        const double yTabeli = a.top() + WysokoscTabeli();
        const auto [pp, gora] = Zakres(*this, od, do_);
        const double yPp = yTabeli + NadTabela;
        const auto y = [&](double z) { return yPp + (z - pp) * ky; };

        r.Tekst(WarstwaOpisy, {a.left(), a.bottom() - TekstTytulu}, TekstTytulu,
                QStringLiteral("Profil podłużny kanału ") + Studnie[od].Nazwa + QStringLiteral(" – ") + Studnie[do_].Nazwa);
        r.Tekst(WarstwaOpisy, {a.left(), a.bottom() - TekstTytulu - 6}, Tekst,
                QStringLiteral("Skala pozioma 1:%1, pionowa 1:%2").arg(skale.Pozioma).arg(skale.Pionowa));

        // The bands.
        const double xTytulow = a.left() + SzerokoscTytulow;
        double yw = yTabeli;
        QList<double> granice{yw};
        r.Linia(WarstwaTabela, {a.left(), yw}, {xKoniec, yw});
        // Rows are laid downward from yTabeli, and granice collects the nine boundaries that
        // srodek and the dividers use.
        for (const TPasmo& p : Pasma()) {
            r.Tekst(WarstwaTabela, {a.left() + 1.5, yw - p.Wysokosc / 2}, Tekst, p.Tytul, TPlikDXF::wdLewo, true);
            yw -= p.Wysokosc;
            granice << yw;
            r.Linia(WarstwaTabela, {a.left(), yw}, {xKoniec, yw});
        }
        for (const double xl : {a.left(), xTytulow, xKoniec}) r.Linia(WarstwaTabela, {xl, yTabeli}, {xl, a.top()});
        const auto srodek = [&](int APasmo) { return (granice[APasmo] + granice[APasmo + 1]) / 2; };
        const auto pionowo = [&](int APasmo, double AX, const QString& ATekst) {
            r.Tekst(WarstwaTabela, {AX, srodek(APasmo)}, Tekst, ATekst, TPlikDXF::wdSrodek, true, 90);
        };

        // The reference level and the level scale.
        r.Linia(WarstwaOpisy, {x0 - 6, yPp}, {xKoniec, yPp});
        r.Tekst(WarstwaOpisy, {a.left() + 1.5, yPp - 3}, Tekst, QStringLiteral("P.p. ") + poziom(pp) + QStringLiteral(" m n.p.m."), TPlikDXF::wdLewo, true);
        // One tick per metre from the reference level up to the top level, rounded up.
        const int metrow = static_cast<int>(std::ceil(gora - pp));
        r.Linia(WarstwaOpisy, {x0 - 6, yPp}, {x0 - 6, y(pp + metrow)});
        for (int m = 0; m <= metrow; ++m) {
            r.Linia(WarstwaOpisy, {x0 - 7.5, y(pp + m)}, {x0 - 6, y(pp + m)});
            // The reference level gets no number of its own unless it is the only tick.
            if (m > 0 || metrow == 0) r.Tekst(WarstwaOpisy, {x0 - 8.5, y(pp + m)}, 2, l.toString(pp + m, 'f', 0), TPlikDXF::wdPrawo, true);
        }

        // Half widths of the wells: the vertical scale's, narrowed where wells stand close.
        QVector<double> pol(do_ - od + 1);
        for (int i = od; i <= do_; ++i) {
            // The half width is the widest of the diameter and the parts at the vertical scale:
            // 1200 at 1:100 gives 6 mm. It is capped at 0.3 of the nearest spacing so neighbours
            // stay apart.
            double szer = Studnie[i].Rzut.Srednica;
            for (const TCzescRzutu& c : Studnie[i].Rzut.Czesci) szer = std::max({szer, c.SzerGora, c.SzerDol});
            double odstep = std::numeric_limits<double>::infinity();
            if (i > od) odstep = std::min(odstep, x(i) - x(i - 1));
            if (i < do_) odstep = std::min(odstep, x(i + 1) - x(i));
            pol[i - od] = std::min(szer / 2 / skale.Pionowa, 0.3 * odstep);
        }

        QList<QPointF> teren;
        for (int i = od; i <= do_; ++i) {
            const TStudniaProfilu& s = Studnie[i];
            const double xs = x(i), yt = y(s.RzTerenuM);
            teren << QPointF(xs, yt);
            double szer = s.Rzut.Srednica;
            for (const TCzescRzutu& c : s.Rzut.Czesci) szer = std::max({szer, c.SzerGora, c.SzerDol});
            // kw scales the widths of every part so that the widest becomes exactly twice the half
            // width.
            const double kw = pol[i - od] * 2 / szer;
            double wierzch = yt;
            // A well without parts is drawn as a rectangle from the ground to the bottom.
            if (s.Rzut.Czesci.empty()) {
                r.Lamana(WarstwaStudnie, {{xs - pol[i - od], yt}, {xs + pol[i - od], yt}, {xs + pol[i - od], y(s.RzDnaM)}, {xs - pol[i - od], y(s.RzDnaM)}}, true);
            }
            for (const TCzescRzutu& c : s.Rzut.Czesci) {
                // Parts hang below the ground by their Gora and Dol millimetres at the vertical
                // scale, and wierzch follows the highest top for the name.
                const double g = yt - c.Gora / skale.Pionowa, d = yt - c.Dol / skale.Pionowa;
                wierzch = std::max(wierzch, g);
                r.Lamana(WarstwaStudnie, {{xs - c.SzerGora * kw / 2, g}, {xs + c.SzerGora * kw / 2, g}, {xs + c.SzerDol * kw / 2, d}, {xs - c.SzerDol * kw / 2, d}},
                         true);
            }
            // Room for a name: to the neighbours' halfway points.
            double miejsce = std::numeric_limits<double>::infinity();
            if (i > od) miejsce = std::min(miejsce, xs - x(i - 1));
            if (i < do_) miejsce = std::min(miejsce, x(i + 1) - xs);
            // Capped at twice the distance to the run's end, so a centred name stays inside the
            // bands.
            miejsce = std::min(miejsce - 1, 2 * (xKoniec - xs));
            r.Tekst(WarstwaOpisy, {xs, wierzch + 3}, WNaSzerokosc(s.Nazwa, TekstNazwy, miejsce), s.Nazwa, TPlikDXF::wdSrodek);
            // The divider runs across the well rows 1 to 4 only.
            r.Linia(WarstwaTabela, {xs, granice[1]}, {xs, granice[PasmaStudni]});
            r.Tekst(WarstwaTabela, {xs, srodek(0)}, WNaSzerokosc(s.Nazwa, Tekst, miejsce), s.Nazwa, TPlikDXF::wdSrodek, true);
            pionowo(1, xs - 1.8, poziom(s.RzTerenuM));
            // The inverts of the pipe coming in and going out, both where they differ.
            const std::optional<double> wlot = i > od ? std::optional(Odcinki[i - 1].RzKoncaM) : std::nullopt;
            const std::optional<double> wylot = i < do_ ? std::optional(Odcinki[i].RzPoczatkuM) : std::nullopt;
            // The comparison is on the printed texts, so a difference below the printed precision
            // shows once.
            if (wlot && wylot && poziom(*wlot) != poziom(*wylot)) {
                pionowo(2, xs - 1.8, poziom(*wlot));
                pionowo(2, xs + 1.8 + Tekst, poziom(*wylot));
            } else {
                // The one invert shown is the entering pipe's end, else the leaving pipe's start,
                // else the well's bottom.
                pionowo(2, xs - 1.8, poziom(wlot.value_or(wylot.value_or(s.RzDnaM))));
            }
            pionowo(3, xs - 1.8, poziom(s.GlebokoscM()));
            pionowo(4, xs - 1.8, Stacja(l, s.StacjaM));
        }
        r.Lamana(WarstwaTeren, teren);

        for (int i = od; i < do_; ++i) {
            const TOdcinekProfilu& o = Odcinki[i];
            // Pipes run between the wells' outlines, and the second line at h, the diameter at the
            // vertical scale, draws the crown.
            const double x1 = x(i) + pol[i - od], x2 = x(i + 1) - pol[i + 1 - od];
            const double h = o.SrednicaM * ky;
            r.Linia(WarstwaKanaly, {x1, y(o.RzPoczatkuM)}, {x2, y(o.RzKoncaM)});
            r.Linia(WarstwaKanaly, {x1, y(o.RzPoczatkuM) + h}, {x2, y(o.RzKoncaM) + h});
            const double xs = (x(i) + x(i + 1)) / 2;
            // Dividers in the pipe rows stand at the left of each pipe, and the loop after the
            // pipes closes the last one.
            for (int p = PasmaStudni; p < Pasma().size(); ++p) r.Linia(WarstwaTabela, {x(i), granice[p]}, {x(i), granice[p + 1]});
            const double odcinek = x(i + 1) - x(i) - 1;
            const QString dlugosc = l.toString(o.DlugoscM, 'f', 2), spadek = o.SpadekPromile ? l.toString(*o.SpadekPromile, 'f', 1) : QStringLiteral("–");
            r.Tekst(WarstwaTabela, {xs, srodek(5)}, WNaSzerokosc(dlugosc, Tekst, odcinek), dlugosc, TPlikDXF::wdSrodek, true);
            r.Tekst(WarstwaTabela, {xs, srodek(6)}, WNaSzerokosc(spadek, Tekst, odcinek), spadek, TPlikDXF::wdSrodek, true);
            QString kanal = o.DN ? QStringLiteral("DN%1").arg(o.DN) : QString();
            if (!o.Material.isEmpty()) kanal += (kanal.isEmpty() ? QString() : QStringLiteral(" ")) + o.Material;
            r.Tekst(WarstwaTabela, {xs, srodek(7)}, WNaSzerokosc(kanal, Tekst, odcinek), kanal, TPlikDXF::wdSrodek, true);
        }
        for (int p = PasmaStudni; p < Pasma().size(); ++p) r.Linia(WarstwaTabela, {x(do_), granice[p]}, {x(do_), granice[p + 1]});
    }
    // Frames go on once every sheet has been drawn.
    r.DodajRamki(t);
    return r;
}
