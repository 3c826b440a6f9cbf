/*
 * Draws the network plan in three steps. Zakres finds the extent of the network wells with a
 * centre, in metres, and throws when there are none. SkalaObszaru picks the first scale in Skale
 * at which that extent fits the sheet's drawing area less the margins. Rysunek maps each well's
 * east and north to paper millimetres about the area's centre and draws its circle and name. It
 * then draws each pipe from RuryMiedzyStudniami between two placed wells, with its arrow and DN,
 * and finally the north arrow, title and frames. Skala makes the same choice of scale without
 * drawing.
 */
#include "Wymiana/TPlanSieci.h"

#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Platforma/Wyjatek.h"
#include "Wymiana/RurySieci.h"
#include "Wymiana/TRzutStudni.h"

#include <cmath>
#include <limits>

namespace PlanSieci {
namespace {

// The scales are in ascending order, so the first one that fits gives the largest drawing.
constexpr int Skale[] = {100, 200, 250, 500, 1000, 2000, 2500, 5000, 10000, 25000, 50000};
// Text heights and the margin, in paper millimetres.
constexpr double TNazwy = 2, TDN = 1.6, Margines = 8;

// The wells with a place on the plan and the extent of them, metres.
QRectF Zakres(const TProjekt& P) {
    // The bounds start at infinities so that the first well sets them. With no well, x0 stays +inf
    // and x1 stays -inf, so x0 > x1.
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int i = 0; i < P.StudList()->Count(); ++i) {
        const auto& w = P.StudList()->Items(i)->WezelSieci();
        if (!w || !w->MaCentrum) continue;
        x0 = std::min(x0, w->WschodM);
        x1 = std::max(x1, w->WschodM);
        y0 = std::min(y0, w->PolnocM);
        y1 = std::max(y1, w->PolnocM);
    }
    if (x0 > x1) throw Exception(QStringLiteral("Projekt nie ma studni z sieci z położeniem: nie ma czego narysować na planie"));
    // Room for the names and circles round the outermost wells.
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).adjusted(-2, -2, 2, 2);
}

TTabliczka Tabliczka(const TProjekt& P, const QDate& AData) { return TRysunekArkuszy::Tabliczka(P, QStringLiteral("Plan sieci"), AData); }

int SkalaObszaru(const QRectF& AZakres, const QRectF& AObszar) {
    for (const int s : Skale)
        if (AZakres.width() * 1000 / s <= AObszar.width() - 2 * Margines && AZakres.height() * 1000 / s <= AObszar.height() - 2 * Margines) return s;
    return Skale[std::size(Skale) - 1];
}

}  // namespace

// Uses the same extent and area that Rysunek uses before it writes the scale into the title block.
int Skala(const TProjekt& P, TFormatArkusza AFormat) { return SkalaObszaru(Zakres(P), TRysunekArkuszy::Obszar(AFormat, Tabliczka(P, QDate(2000, 1, 1)))); }

TRysunekArkuszy Rysunek(const TProjekt& P, const QDate& AData, TFormatArkusza AFormat) {
    const QRectF zakres = Zakres(P);
    TTabliczka t = Tabliczka(P, AData);
    const int skala = SkalaObszaru(zakres, TRysunekArkuszy::Obszar(AFormat, t));
    t.Skala = QStringLiteral("1:%1").arg(skala);
    // The area is measured again once "1:N" is in the title block, and everything is placed within
    // this second area.
    const QRectF a = TRysunekArkuszy::Obszar(AFormat, t);
    TRysunekArkuszy r({{WarstwaStudnie, 7}, {WarstwaKanaly, 5}, {WarstwaOpisy, 7}});
    r.NowyArkusz(AFormat);
    // The network's middle in the area's middle; north up.
    const QPointF srodek = zakres.center(), obszar = a.center();
    // One metre is 1000/skala mm, and north maps to +y. At 1:500, a well 10 m east of the
    // network's centre lands 20 mm right of the area's centre.
    const auto punkt = [&](double E, double N) { return obszar + QPointF(E - srodek.x(), N - srodek.y()) * (1000.0 / skala); };
    const TStudList& studnie = *P.StudList();
    QVector<QPointF> polozenia(studnie.Count());
    // Marks the wells that were drawn, so that a pipe with an unplaced end is skipped.
    QVector<bool> na(studnie.Count(), false);
    for (int i = 0; i < studnie.Count(); ++i) {
        const TStudnia& s = *studnie.Items(i);
        const auto& w = s.WezelSieci();
        if (!w || !w->MaCentrum) continue;
        na[i] = true;
        polozenia[i] = punkt(w->WschodM, w->PolnocM);
        // The radius is half the type's diameter divided by the scale, with a floor of 0.75 mm so
        // that even a small well shows as a circle.
        const double promien = std::max(TRzutStudni::SrednicaTypu(s.TypStudni()) / 2 / skala, 0.75);
        QList<QPointF> kolo;
        // A 16-sided polygon, one vertex every 22.5°, stands in for the circle.
        for (int k = 0; k < 16; ++k) kolo << polozenia[i] + promien * QPointF(std::cos(k * M_PI / 8), std::sin(k * M_PI / 8));
        r.Lamana(WarstwaStudnie, kolo, true);
        r.Tekst(WarstwaOpisy, polozenia[i] + QPointF(promien + 0.8, promien + 0.4), TNazwy, s.Nazwa());
    }
    for (const TRuraMiedzyStudniami& m : RuryMiedzyStudniami(studnie)) {
        if (!na[m.Od] || !na[m.Do]) continue;
        const QPointF a1 = polozenia[m.Od], b1 = polozenia[m.Do];
        r.Linia(WarstwaKanaly, a1, b1);
        const QPointF d = b1 - a1;
        const double dl = std::hypot(d.x(), d.y());
        // For wells at one point the line is drawn, but no arrow or DN, because the pipe has no
        // direction.
        if (dl < 1e-6) continue;
        // The flow's arrow in the pipe's middle and the DN beside it, along the pipe.
        const QPointF u = d / dl, n(-u.y(), u.x()), s = (a1 + b1) / 2;
        // The tip is 1.8 mm ahead of the middle, towards Do, and the base is 1.2 mm behind it and
        // 1.8 mm wide.
        r.Trojkat(WarstwaKanaly, s + u * 1.8, s - u * 1.2 + n * 0.9, s - u * 1.2 - n * 0.9);
        double kat = std::atan2(d.y(), d.x()) * 180 / M_PI;
        // An angle outside ±90° is turned by 180°: a pipe at 135° gets text at -45°. gora is then
        // the text's up direction, so the DN sits on that side of the line.
        if (kat > 90 || kat < -90) kat += kat > 0 ? -180 : 180;  // never upside down
        const QPointF gora(-std::sin(kat * M_PI / 180), std::cos(kat * M_PI / 180));
        // A DN of 0 gets no label.
        if (const int dn = TPolaczeniaStudni::DN(m.Rura.SrednicaM))
            r.Tekst(WarstwaOpisy, s + gora * 1.2, TDN, QStringLiteral("DN%1").arg(dn), TPlikDXF::wdSrodek, false, kat);
    }
    // North.
    const QPointF pn(a.right() - 8, a.bottom() - 16);
    // The tip points towards +y, which punkt maps to north.
    r.Trojkat(WarstwaOpisy, pn + QPointF(0, 8), pn + QPointF(-2.5, 0), pn + QPointF(2.5, 0));
    r.Tekst(WarstwaOpisy, pn + QPointF(0, 10), 3, QStringLiteral("N"), TPlikDXF::wdSrodek);
    r.Tekst(WarstwaOpisy, {a.left(), a.bottom() - 5}, 5, QStringLiteral("Plan sieci"));
    r.DodajRamki(t);
    return r;
}

}  // namespace PlanSieci
