#include "Wymiana/TRzutStudni.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"

#include <algorithm>
#include <numeric>

namespace {

// The usual opening over a DN1000 cone and the width a top's frame stands out over its seat.
constexpr double OtworStozka = 625;
constexpr double WystepWlazu = 160;
constexpr double WystepPierscienia = 500;

}  // namespace

bool JestRura(TRelTyp r) { return r == rtRura || r == rtRuraKiel || r == rtKinetaRura || r == rtQuartel; }

double TRzutStudni::SrednicaTypu(TTypStudni ATyp) {
    switch (ATyp) {
        case stR1000NG:
        case stR1000: return 1000;
        case stR600:
        case stJ600: return 600;
        case stR425:
        case stJ425: return 425;
        case stJ400: return 400;
        case stJ315: return 315;
    }
    return 1000;
}

TRzutStudni TRzutStudni::Zbuduj(const TStudnia& AStudnia) {
    TRzutStudni r;
    r.H = AStudnia.HStudni();
    r.RzTerenuM = AStudnia.RzTerenuM();
    r.RzDnaM = AStudnia.RzDnaM();
    r.Srednica = SrednicaTypu(AStudnia.TypStudni());
    const TElemList* l = AStudnia.Elementy();
    const int n = l->Count();
    std::vector<double> h(n), zapas(n);
    double suma = 0;
    for (int i = 0; i < n; ++i) {
        const TElement* e = l->Items(i);
        h[i] = std::max(0.0, e->DajHMin());
        zapas[i] = std::max(0.0, e->DajHMax() - h[i]);
        suma += h[i];
    }
    // The shaft is cut to length first; a telescopic or other adjustable closure takes the rest.
    double reszta = r.H - suma;
    for (const bool trzon : {true, false})
        for (int i = n - 1; i >= 0 && reszta > 0; --i)
            if ((l->Items(i)->TypElementu() == elTrzon) == trzon) {
                const double d = std::min(reszta, zapas[i]);
                h[i] += d;
                reszta -= d;
                zapas[i] -= d;
            }
    r.Czesci.resize(n);
    // A stack short of the well's height stands on its bottom level: the gap shows at the top,
    // where the closure is missing, not under a floating base.
    double y = std::max(0.0, r.H - std::accumulate(h.begin(), h.end(), 0.0));
    for (int i = 0; i < n; ++i) {
        const TElement* e = l->Items(i);
        TCzescRzutu& c = r.Czesci[i];
        c.Nazwa = e->Nazwa();
        c.Typ = e->TypElementu();
        c.Zwienczenie = e->TypZwienczenia();
        c.Rel = e->RelTyp();
        c.Zle = !e->RelOK();
        c.Gora = y;
        y += h[i];
        c.Dol = y;
    }
    r.Stos = y;
    // Widths from the bottom up: the opening narrows at a cone and at a telescopic pipe.
    double otwor = r.Srednica;
    for (int i = n - 1; i >= 0; --i) {
        TCzescRzutu& c = r.Czesci[i];
        double dol = otwor, gora = otwor;
        switch (c.Typ) {
            case elKineta: dol = gora = r.Srednica * 1.2; break;
            case elTrzon: dol = gora = JestRura(c.Rel) ? otwor : otwor * 1.08; break;
            case elZwienczenie:
                switch (c.Zwienczenie) {
                    case tzStozek:
                        gora = otwor > OtworStozka + 75 ? OtworStozka : otwor * 0.75;
                        otwor = gora;
                        break;
                    case tzRuraTeleskopowa:
                        otwor *= 0.9;
                        dol = gora = otwor;
                        break;
                    case tzPierscien: dol = gora = otwor + WystepPierscienia; break;
                    case tzWlaz:
                    case tzWpust:
                    case tzPokrywa:
                    case tzInny: dol = gora = otwor + WystepWlazu; break;
                    case tzAdapter: break;
                }
                break;
            case elDodatek: break;
        }
        c.SzerDol = dol;
        c.SzerGora = gora;
    }
    bool jestTrzon = false;
    for (const TCzescRzutu& c : r.Czesci) {
        if (c.Typ != elTrzon) continue;
        r.Trzon += c.Wysokosc();
        r.TrzonGora = jestTrzon ? std::min(r.TrzonGora, c.Gora) : c.Gora;
        r.TrzonDol = jestTrzon ? std::max(r.TrzonDol, c.Dol) : c.Dol;
        jestTrzon = true;
    }
    return r;
}
