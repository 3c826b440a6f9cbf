/*
 * Works out the roles of the pipes that meet at a network node and what in a well provides for
 * each pipe. Z splits the node's pipes into outlets and inlets, choosing the main one of each by
 * invert level, size and angle. It also derives each inlet's deflection and whether it drops in.
 * Przydziel then walks the pipes in a fixed order. Each pipe gets the base, the smallest free stub
 * of a made-to-order base, or a matching in-situ connector. Stubs and connector copies are taken
 * from shared pools, so a pipe earlier in the order is served first.
 */
#include "Encje/TPolaczeniaStudni.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// DN picks the first entry with mm <= DN + 0.5. For example, 0.2 m gives 200 mm, which is at most
// 200.5, so DN200. 0.205 m gives 205 mm, which is over 200.5, so DN250.
constexpr int SeriaDN[] = {110, 160, 200, 250, 315, 400, 500, 600};
constexpr int DNKroccow[] = {160, 200};

// Levels closer than this are the same level: files give inverts to the millimetre.
constexpr double Tolerancja = 0.0005;

double Normuj180(double AStopnie) {
    // The sign is dropped and the angle folded into 0..180. For example, -190 gives 190, and 360 -
    // 190 = 170.
    double a = std::fmod(std::fabs(AStopnie), 360.0);
    return a > 180 ? 360 - a : a;
}

const TInwertSieci* InwertRury(const TWezelSieci& W, const TRuraSieci& R) {
    // The first invert whose pipe name matches is used.
    for (const TInwertSieci& i : W.Inwerty)
        if (i.Rura == R.Nazwa) return &i;
    return nullptr;
}

}  // namespace

QString TRuraStudni::Opis() const {
    return QStringLiteral("„") + Nazwa + QStringLiteral("” DN") + QString::number(DN);
}

int TPolaczeniaStudni::DN(double ASrednicaM) {
    if (!std::isfinite(ASrednicaM) || ASrednicaM <= 0) return 0;
    const double mm = ASrednicaM * 1000;
    for (int dn : SeriaDN)
        if (mm <= dn + 0.5) return dn;
    // Above the series the rounded millimetres are returned as they are (0.8 m gives 800). From
    // 1e6 mm upwards the result is 0.
    return mm < 1e6 ? static_cast<int>(std::lround(mm)) : 0;
}

int TPolaczeniaStudni::DNKrocca(int ADN) {
    // For example, DN110 gives 160, DN200 gives 200, and DN250 or DN0 gives 0.
    for (int k : DNKroccow)
        if (ADN > 0 && ADN <= k) return k;
    return 0;
}

bool TPolaczeniaStudni::JestWkladka(const TElement& E) {
    return E.RelTyp() == rtInSitu && (E.NaglowekWiersza() == ScianaRury::SW || E.NaglowekWiersza() == ScianaRury::QT);
}

TPolaczeniaStudni TPolaczeniaStudni::Z(const TWezelSieci& W, double ASpadekM) {
    TPolaczeniaStudni p;
    QVector<TRuraStudni> wyloty, wloty;
    for (const TRuraSieci& r : W.Rury) {
        TRuraStudni x;
        x.Nazwa = r.Nazwa;
        x.SrednicaM = r.SrednicaM;
        x.DN = DN(r.SrednicaM);
        x.Material = r.Material;
        x.Sciana = r.Sciana;
        x.Kierunek = r.Kierunek;
        const TInwertSieci* i = InwertRury(W, r);
        if (i) x.RzednaM = i->RzednaM;
        // The invert's flow direction wins; a pipe without one goes by its ends.
        x.Wylot = i ? i->Wylot : r.Poczatek == W.Struktura && r.Koniec != W.Struktura;
        // Sasiad is the end of the pipe that is not its start here: Koniec when the pipe starts at
        // this structure, otherwise Poczatek.
        x.Sasiad = r.Poczatek == W.Struktura ? r.Koniec : r.Poczatek;
        (x.Wylot ? wyloty : wloty).append(x);
    }
    // The outlet: the lowest invert, then the largest pipe.
    std::stable_sort(wyloty.begin(), wyloty.end(), [](const TRuraStudni& a, const TRuraStudni& b) {
        // A pipe without an invert sorts after every pipe that has one. Inverts within 0.5 mm are
        // treated as equal, and the larger DN then goes first. The stable sort keeps the node's
        // order among full ties.
        const double za = a.RzednaM.value_or(1e300), zb = b.RzednaM.value_or(1e300);
        if (std::fabs(za - zb) > Tolerancja) return za < zb;
        return a.DN > b.DN;
    });
    if (!wyloty.isEmpty()) {
        p.Wylot = wyloty.takeFirst();
        p.InneWyloty = wyloty;
    }
    for (TRuraStudni& w : wloty) {
        // The inlet's bearing points upstream, so the flow arrives along that bearing plus 180.
        // For example, an outlet at 90 and an inlet at 270 give 90 - 450 = -360. That folds to 0,
        // which is straight through.
        if (p.Wylot && p.Wylot->Kierunek && w.Kierunek) w.Kat = Normuj180(*p.Wylot->Kierunek - (*w.Kierunek + 180));
        // For example, with a drop setting of 0.5 m, an inlet 0.60 m above the outlet invert is
        // over 0.5005 and drops in. An inlet 0.50 m above it does not.
        if (p.Wylot && p.Wylot->RzednaM && w.RzednaM) w.Kaskada = *w.RzednaM - *p.Wylot->RzednaM > ASpadekM + Tolerancja;
    }
    // The main inlet: closest to straight through, then the larger pipe, then the lower invert.
    std::stable_sort(wloty.begin(), wloty.end(), [](const TRuraStudni& a, const TRuraStudni& b) {
        // Inlets with a known angle go before those without one.
        if (a.Kat.has_value() != b.Kat.has_value()) return a.Kat.has_value();
        // Angles within half a degree count as equal, so DN and then invert decide.
        if (a.Kat && std::fabs(*a.Kat - *b.Kat) > 0.5) return *a.Kat < *b.Kat;
        if (a.DN != b.DN) return a.DN > b.DN;
        return a.RzednaM.value_or(1e300) < b.RzednaM.value_or(1e300);
    });
    if (!wloty.isEmpty()) {
        p.Wlot = wloty.takeFirst();
        p.DodatkoweWloty = wloty;
    }
    return p;
}

QVector<TRuraStudni> TPolaczeniaStudni::WlotyPozaKineta() const {
    QVector<TRuraStudni> w;
    // A main inlet that drops in cannot enter through the base, so it is listed first, ahead of
    // the extra inlets.
    if (Wlot && Wlot->Kaskada) w.append(*Wlot);
    w += DodatkoweWloty;
    return w;
}

QVector<TPolaczenieStudni> TPolaczeniaStudni::Przydziel(const TStudnia& S) const {
    QVector<TPolaczenieStudni> wynik;
    const TElement* kineta = S.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    QVector<int> krocce;
    // Stubs come only from a base of the made-to-order form. Sorting them ascending lets find_if
    // below take the smallest stub that fits.
    if (kineta && kineta->TypFormularza() == tfKrocce)
        for (int d : kineta->ParamNaZamowienie.SredniceKroccow)
            if (d > 0) krocce.append(d);
    std::sort(krocce.begin(), krocce.end());
    struct TWkladka {
        int DN;
        QString Sciana;
        QString Nazwa;
        int Sztuk;
    };
    QVector<TWkladka> wkladki;
    for (const TElemList* l : {S.Elementy(), S.Dodatki()})
        for (int i = 0; i < l->Count(); ++i) {
            const TElement* e = l->Items(i);
            // Connectors come from both the elements and the extras. Their DN is the column header
            // read as a number. Sztuk is the pool of copies, counted down as pipes claim them.
            if (JestWkladka(*e) && e->LSztuk() > 0) wkladki.append({e->NaglowekKolumny().toInt(), e->NaglowekWiersza(), e->Nazwa(), e->LSztuk()});
        }

    auto kinetaTekst = [&] { return kineta ? kineta->Nazwa() : QString(); };
    // A structured pipe does not seal in a smooth-wall connector, nor the reverse; a pipe of
    // unknown wall (or one with an adapter sleeve) takes either.
    auto wkladka = [&](TPolaczenieStudni& P) {
        for (TWkladka& w : wkladki) {
            // The first connector with copies left and the same DN wins. Only an SW or QT pipe
            // also needs the same wall type.
            if (w.Sztuk <= 0 || w.DN != P.Rura.DN) continue;
            if (P.Rura.Sciana == ScianaRury::SW || P.Rura.Sciana == ScianaRury::QT)
                if (w.Sciana != P.Rura.Sciana) continue;
            --w.Sztuk;
            P.Zapewnienie = TZapewnienie::Wkladka;
            P.Czym = w.Nazwa;
            return;
        }
    };
    auto dodaj = [&](const TRuraStudni& R, bool AKineta, bool AKrociec) {
        TPolaczenieStudni p{R, TZapewnienie::Brak, {}};
        // When there is no base, even the outlet or main inlet falls through to the stub or
        // connector branch.
        if (AKineta && kineta) {
            p.Zapewnienie = TZapewnienie::Kineta;
            p.Czym = kinetaTekst();
        } else if (AKrociec && !R.Kaskada) {
            // For example, a DN160 inlet with stubs {160, 200} takes the 160 stub, and the next
            // DN160 inlet gets the 200 one. A pipe of DN 0 never takes a stub.
            const auto k = std::find_if(krocce.begin(), krocce.end(), [&](int d) { return R.DN > 0 && d >= R.DN; });
            if (k != krocce.end()) {
                p.Zapewnienie = TZapewnienie::Krociec;
                p.Czym = QStringLiteral("króciec DN%1 kinety na zamówienie").arg(*k);
                krocce.erase(k);
            } else {
                wkladka(p);
            }
        } else {
            wkladka(p);
        }
        wynik.append(p);
    };
    // The order decides who claims the shared stubs and connectors first: outlet, main inlet,
    // extra inlets, then the other outlets. The result follows this order.
    if (Wylot) dodaj(*Wylot, true, false);
    if (Wlot) dodaj(*Wlot, !Wlot->Kaskada, true);
    for (const TRuraStudni& r : DodatkoweWloty) dodaj(r, false, true);
    for (const TRuraStudni& r : InneWyloty) dodaj(r, false, false);
    return wynik;
}
