#include "Encje/TWyporStudni.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TProjektModelu.h"
#include "Encje/TStudnia.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// A stretch of the envelope: from level Od to level Do (metres), of outer diameter D (metres).
struct TOdcinek {
    double Od, Do, D;
};

// Closure parts that slide inside the shaft or a ring add nothing to the envelope's height.
bool WSrodkuTrzonu(const TElement& E) { return E.RelTyp() == rtRuraTel || E.RelTyp() == rtRuraTelUszcz; }

}  // namespace

bool TWyporStudni::JestBalastem(const TElement& E) { return E.RelTyp() == rtInSitu && E.NaglowekWiersza() == QLatin1String("BALAST"); }

TRegulyWyporu TRegulyWyporu::Domyslne() {
    TRegulyWyporu r;
    const TDomyslneModelu d = DomyslneModelu();
    r.Eurokod = d.WyporEurokod;
    r.WspWyporu = d.WyporWspWyporu;
    r.WspCiezaru = d.WyporWspCiezaru;
    r.WspProsty = d.WyporWspProsty;
    return r;
}

std::optional<double> TWyporStudni::RzednaWody(const TStudnia& S) {
    if (S.RzWodyM()) return S.RzWodyM();
    const TProjektModelu* p = S.ProjektModelu();
    return p ? p->RzWodyGruntowejM() : std::nullopt;
}

std::optional<TWyporStudni> TWyporStudni::Oblicz(const TStudnia& S, const TRegulyWyporu& R) {
    const std::optional<double> woda = RzednaWody(S);
    if (!woda || *woda <= S.RzDnaM()) return std::nullopt;
    TWyporStudni w;
    w.RzWodyM = *woda;
    const double dno = S.RzDnaM(), teren = S.RzTerenuM();
    const double lustro = std::min(*woda, teren);
    w.ZanurzenieM = lustro - dno;

    // The envelope from the bottom: the base, the closure hung from the ground, the shaft between.
    std::vector<TOdcinek> odcinki;
    const TElemList* l = S.Elementy();
    double gora = dno;
    int i = l->Count() - 1;
    for (; i >= 0 && l->Items(i)->TypElementu() == elKineta; --i) {
        const double h = l->Items(i)->Hmax() / 1000;
        odcinki.push_back({gora, gora + h, l->Items(i)->SrednicaZewn() / 1000});
        gora += h;
    }
    double spod = teren;
    for (int j = 0; j < l->Count() && l->Items(j)->TypElementu() == elZwienczenie; ++j) {
        const TElement* e = l->Items(j);
        if (WSrodkuTrzonu(*e)) continue;
        const double h = e->Hmax() / 1000;
        odcinki.push_back({spod - h, spod, e->SrednicaZewn() / 1000});
        spod -= h;
    }
    double trzon = 0, dlugoscRur = 0;
    for (int j = 0; j < l->Count(); ++j) {
        const TElement* e = l->Items(j);
        if (e->TypElementu() != elTrzon) continue;
        trzon = std::max(trzon, e->SrednicaZewn() / 1000);
        if (e->RelTyp() == rtRura || e->RelTyp() == rtRuraKiel) dlugoscRur += e->Hmax() / 1000 * e->LSztuk();
    }
    const double dlugoscTrzonu = std::max(0.0, spod - gora);
    if (dlugoscTrzonu > 0) odcinki.push_back({gora, spod, trzon});
    // Where stretches overlap the wider one counts: walk the levels where any begins or ends.
    std::vector<double> poziomy{dno, lustro};
    for (const TOdcinek& o : odcinki) {
        if (o.Od > dno && o.Od < lustro) poziomy.push_back(o.Od);
        if (o.Do > dno && o.Do < lustro) poziomy.push_back(o.Do);
    }
    std::sort(poziomy.begin(), poziomy.end());
    for (size_t k = 0; k + 1 < poziomy.size(); ++k) {
        const double a = poziomy[k], b = poziomy[k + 1], srodek = (a + b) / 2;
        double d = 0;
        for (const TOdcinek& o : odcinki)
            if (srodek >= o.Od && srodek <= o.Do) d = std::max(d, o.D);
        w.ObjetoscM3 += std::numbers::pi / 4 * d * d * (b - a);
    }
    w.WyporKN = GammaWody * w.ObjetoscM3;

    // Shaft pipes weigh what is left of them after cutting; ballast rings lie under water.
    const double czescRur = dlugoscRur > 0 ? std::min(1.0, dlugoscTrzonu / dlugoscRur) : 1;
    for (const TElemList* lista : {S.Elementy(), S.Dodatki()})
        for (int j = 0; j < lista->Count(); ++j) {
            const TElement* e = lista->Items(j);
            double kg = e->Masa() * e->LSztuk();
            if (e->RelTyp() == rtRura || e->RelTyp() == rtRuraKiel) kg *= czescRur;
            if (JestBalastem(*e)) kg *= (GammaBetonu - GammaWody) / GammaBetonu;
            w.CiezarKN += KN(kg);
        }

    if (R.Eurokod) {
        w.Metoda = QStringLiteral("EN 1997-1, UPL");
        w.Wskaznik = w.WyporKN > 0 ? R.WspCiezaru * w.CiezarKN / (R.WspWyporu * w.WyporKN) : 0;
        w.BalastKN = std::max(0.0, R.WspWyporu * w.WyporKN / R.WspCiezaru - w.CiezarKN);
    } else {
        w.Metoda = QStringLiteral("G ≥ %1·W").arg(QLocale().toString(R.WspProsty, 'g', 3));
        w.Wskaznik = w.WyporKN > 0 ? w.CiezarKN / (R.WspProsty * w.WyporKN) : 0;
        w.BalastKN = std::max(0.0, R.WspProsty * w.WyporKN - w.CiezarKN);
    }
    if (w.WyporKN <= 0) w.Wskaznik = 0;
    // Concrete under water weighs γc − γw for every γc it weighs dry.
    w.BetonSuchyKN = w.BalastKN * GammaBetonu / (GammaBetonu - GammaWody);
    return w;
}
