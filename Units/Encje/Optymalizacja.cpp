#include "Encje/Optymalizacja.h"

#include "Encje/TProjekt.h"
#include "Logi/TLog.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QLocale>

#include <algorithm>

namespace {
// Pipe groups in packing order; J600 and J425 pieces live in the R600 and R425 groups.
constexpr TTypStudni KolejnoscGrup[] = {stR1000NG, stR1000, stR600, stR425, stJ400, stJ315};
constexpr double MaksTrzonDrabiny = 5000;
constexpr double DodatekDrabiny = 386;
constexpr double DlugaDrabina = 3600;

QString Liczba(double AValue) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(AValue, 'g', 15);
}
}  // namespace

TOptymalizacja::TOptymalizacja(TProjekt& AProjekt, TWybranyAlgorytmObliczeniowy AAlgorytm)
    : P(AProjekt), K(*AProjekt.KonfiguracjaOptymalizacji()), FRosnaco(AAlgorytm != aoMalejacy) {}

void TOptymalizacja::Policz() {
    ZbierzElementy();
    PrzygotujStudnie();
    PakujRury();
    PakujDrabinki();
}

TTypStudni TOptymalizacja::Grupa(TTypStudni ATyp) {
    if (ATyp == stJ600) return stR600;
    if (ATyp == stJ425) return stR425;
    return ATyp;
}

bool TOptymalizacja::BezOptymalizacji(const TStudnia* AStudnia) { return AStudnia->Komunikaty()->JestSygnal({tkBezOptymalizacji}); }

TTypyStudni TOptymalizacja::LiczoneGrupy() const { return K.LiczoneRury() & TKonfiguracjaOptymalizacji::TypyOptymalizowane; }

double TOptymalizacja::DajLimit(double AMax, const TElemList* AMagazyn) {
    double najdluzszy = 0;
    for (int i = 0; i < AMagazyn->Count(); ++i) najdluzszy = std::max(najdluzszy, AMagazyn->Items(i)->Hmax());
    return std::min(AMax, najdluzszy);
}

void TOptymalizacja::WstawPosortowany(QList<TStudniaElem>& ALista, const TStudniaElem& AElem) {
    qsizetype low = 0;
    qsizetype high = ALista.count() - 1;
    while (low <= high) {
        const qsizetype middle = (low + high) / 2;
        const double h = ALista.at(middle).HElem;
        if (AElem.HElem < h)
            high = middle - 1;
        else if (AElem.HElem == h) {
            ALista.insert(middle, AElem);
            return;
        } else
            low = middle + 1;
    }
    ALista.insert(low, AElem);
}

void TOptymalizacja::Wyklucz(TStudnia* AStudnia) {
    const TUstawieniaStale* u = UstawieniaStale();
    const QString tekst = u ? u->DajOstrzezenie(QStringLiteral("OST_BEZ_OPTYMALIZACJI")) : QString();
    AStudnia->Komunikaty()->Add(tekst, AStudnia->Nazwa(), tkBezOptymalizacji);
    Log().Add(QStringLiteral("OPTYMALIZACJA BEZ MAGAZYNU : ") + AStudnia->Nazwa());
}

void TOptymalizacja::ZbierzElementy() {
    for (QList<TStudniaElem>& l : P.OSortStudRurList) l.clear();
    P.OSortStudDrabList.clear();
    const TTypyStudni grupy = LiczoneGrupy();
    const bool draby = K.LiczoneDraby();
    const double maxRur = K.MaxWysokoscRur();
    const double maxDrab = K.MaxWysokoscDrab();
    const double limitDrab = DajLimit(maxDrab, P.ODefElemListaDrab);

    TStudList* studnie = P.StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        TStudnia* s = studnie->Items(i);
        if (BezOptymalizacji(s)) continue;
        const TTypStudni g = Grupa(s->TypStudni());
        const double hRur = s->HRur();

        QList<TStudniaElem> rury;
        if (grupy.Zawiera(g) && hRur > 0) {
            if (hRur < maxRur)
                rury = {{false, hRur, s, 0}};
            else {
                const double z = P.ODefElemZlacz[g]->HZlaczki();
                if (hRur < maxRur + z / 2)
                    rury = {{false, hRur - z / 2, s, 0}, {true, z / 2, s, 0}};
                else
                    rury = {{false, maxRur, s, 0}, {true, hRur - maxRur, s, 0}};
            }
        }
        QList<TStudniaElem> drabiny;
        if (draby && s->TypStudni() == stR1000NG && s->Dodatki()->DajPierwszyElement(TRelTypy{rtDrabinka}) && hRur > 0 &&
            hRur <= MaksTrzonDrabiny) {
            const double c = TElement::DajNajblizszaWysokoscCiecia(rtDrabinka, hRur + DodatekDrabiny);
            drabiny = {{false, c >= maxDrab ? maxDrab : c, s, 0}};
        }

        const double limitRur = rury.isEmpty() ? 0 : DajLimit(maxRur, P.ODefElemListaRur[g]);
        const auto zaDlugi = [](const QList<TStudniaElem>& L, double ALimit) {
            return std::any_of(L.cbegin(), L.cend(), [ALimit](const TStudniaElem& e) { return e.HElem > ALimit; });
        };
        if (zaDlugi(rury, limitRur) || zaDlugi(drabiny, limitDrab)) {
            Wyklucz(s);
            continue;
        }
        for (int n = 0; n < s->LiczbaSztuk(); ++n) {
            for (TStudniaElem e : rury) {
                e.NumTag = n;
                WstawPosortowany(P.OSortStudRurList[g], e);
            }
            for (TStudniaElem e : drabiny) {
                e.NumTag = n;
                WstawPosortowany(P.OSortStudDrabList, e);
            }
        }
    }

    Log().Add(QStringLiteral("WYSOKOŚCI"));
    for (TTypStudni t : KolejnoscGrup) {
        if (!grupy.Zawiera(t)) continue;
        Log().Add(QStringLiteral(" TYP : ") + TStudnia::DajTypStudniStr(t));
        for (const TStudniaElem& e : P.OSortStudRurList[t]) Log().Add(e.Studnia->Nazwa() + QLatin1Char(' ') + Liczba(e.HElem));
    }
}

void TOptymalizacja::PrzygotujStudnie() {
    const TTypyStudni grupy = LiczoneGrupy();
    TStudList* studnie = P.StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        TStudnia* s = studnie->Items(i);
        const bool optymalizowana = TKonfiguracjaOptymalizacji::TypyOptymalizowane.Zawiera(s->TypStudni()) && !BezOptymalizacji(s);
        // A group left out of the run keeps its stock elements, so the well's own view stays whole.
        const auto przygotuj = [](TElemList* AO, const TElemList* AZrodlo, bool ABezOptymalizowanych) {
            if (ABezOptymalizowanych)
                AO->OAssign(AZrodlo);
            else
                AO->Assign(AZrodlo);
        };
        przygotuj(s->OElementy(), s->Elementy(), optymalizowana && grupy.Zawiera(Grupa(s->TypStudni())));
        przygotuj(s->ODodatki(), s->Dodatki(), optymalizowana && K.LiczoneDraby());
    }
}

TPakowanieElem TOptymalizacja::Szukaj(const TPakowanieElem& S, const QList<TStudniaElem>& L, double AMax, double ADokladnoscH,
                                      bool ARosnaco) {
    const TStudniaElem& item = L.at(S.Lp);
    if (item.HElem + S.HElem > AMax) return {S.Lp, NiePasuje, {}};
    TPakowanieElem cur = S;
    cur.HElem += item.HElem;
    cur.ListaStudni.append(item);
    TPakowanieElem best = cur;
    const auto naKoncu = [&](int ALp) { return ARosnaco ? ALp >= L.count() - 1 : ALp <= 0; };
    // Stop once even the next candidate would reach the maximum: ascending that is a piece at
    // least as long as this one, descending only the shortest piece of the list can tell.
    const double nastepny = ARosnaco ? item.HElem : L.first().HElem;
    if (naKoncu(cur.Lp) || nastepny + cur.HElem >= AMax) return best;
    for (;;) {
        cur.Lp += ARosnaco ? 1 : -1;
        // Ascending, every later piece is at least as long: none of them fits either.
        if (ARosnaco && L.at(cur.Lp).HElem + cur.HElem > AMax) break;
        const TPakowanieElem w = Szukaj(cur, L, AMax, ADokladnoscH, ARosnaco);
        if (w.HElem != NiePasuje && w.HElem > best.HElem) {
            best = w;
            if (best.HElem >= ADokladnoscH) break;
        }
        if (naKoncu(cur.Lp)) break;
    }
    return best;
}

TPakowanieElem TOptymalizacja::Pakuj(const QList<TStudniaElem>& L, double AMax) const {
    const TPakowanieElem start{FRosnaco ? 0 : static_cast<int>(L.count()) - 1, 0, {}};
    return Szukaj(start, L, AMax, K.DokladnoscH(), FRosnaco);
}

TElement* TOptymalizacja::DajMagazynowy(const TElemList* AMagazyn, double AHElem, TElemList* AWynik) {
    for (int i = 0; i < AMagazyn->Count(); ++i) {
        const TElement* m = AMagazyn->Items(i);
        if (m->Hmax() < AHElem) continue;
        auto* kopia = new TElement(&P, false);
        kopia->Assign(m);
        AWynik->Add(kopia);
        return kopia;
    }
    return nullptr;
}

TElement* TOptymalizacja::DodajKopie(const TElement* AWzor, TElemList* ALista, int ANumTag, TElemList* AWynik) {
    auto* e = new TElement(ALista, false);
    e->Assign(AWzor);
    e->UstawNumTag(ANumTag);
    ALista->Add(e);
    // The project's list keeps its own copy: the well's lists are rebuilt by every run.
    auto* w = new TElement(&P, false);
    w->Assign(e);
    AWynik->Add(w);
    return e;
}

void TOptymalizacja::PakujRury() {
    for (TElemList* l : P.OListaRur) l->Clear();
    const TTypyStudni grupy = LiczoneGrupy();
    for (TTypStudni g : KolejnoscGrup) {
        if (!grupy.Zawiera(g)) continue;
        QList<TStudniaElem>& lista = P.OSortStudRurList[g];
        const double limit = DajLimit(K.MaxWysokoscRur(), P.ODefElemListaRur[g]);
        TElemList* wynik = P.OListaRur[g];
        while (!lista.isEmpty()) {
            const TPakowanieElem best = Pakuj(lista, limit);
            const TElement* rura = best.ListaStudni.isEmpty() ? nullptr : DajMagazynowy(P.ODefElemListaRur[g], best.HElem, wynik);
            if (!rura) {
                // Pieces are checked against the stock when collected; never loop on one that slipped through.
                lista.removeAt(FRosnaco ? 0 : lista.count() - 1);
                continue;
            }
            Log().Add(QStringLiteral("LISTA pak : ") + Liczba(best.HElem));
            for (const TStudniaElem& e : best.ListaStudni) {
                TStudnia* s = e.Studnia;
                Log().Add(QStringLiteral(" ") + s->Nazwa() + QStringLiteral(" : ") + Liczba(e.HElem));
                TElement* odcinek = TElement::CreateVirtual(rura, s->OElementy(), e.HElem);
                odcinek->UstawNumTag(e.NumTag);
                s->OElementy()->Add(odcinek);
                if (g == stR1000NG)
                    for (int u = 0; u < 2; ++u) DodajKopie(P.ODefElemUszcz, s->OElementy(), e.NumTag, wynik);
                if (e.Wysoka && s->TypStudni() != stJ400) DodajKopie(P.ODefElemZlacz[g], s->OElementy(), e.NumTag, wynik);
                lista.removeOne(e);
            }
        }
    }
}

void TOptymalizacja::PakujDrabinki() {
    P.OListaDrab->Clear();
    if (!K.LiczoneDraby()) return;
    QList<TStudniaElem>& lista = P.OSortStudDrabList;
    const double limit = DajLimit(K.MaxWysokoscDrab(), P.ODefElemListaDrab);
    while (!lista.isEmpty()) {
        const TPakowanieElem best = Pakuj(lista, limit);
        const TElement* drabina = best.ListaStudni.isEmpty() ? nullptr : DajMagazynowy(P.ODefElemListaDrab, best.HElem, P.OListaDrab);
        if (!drabina) {
            lista.removeAt(FRosnaco ? 0 : lista.count() - 1);
            continue;
        }
        int wolne = drabina->Hmax() >= DlugaDrabina ? 2 : 1;
        Log().Add(QStringLiteral("LISTA Drab pak : ") + Liczba(best.HElem));
        for (const TStudniaElem& e : best.ListaStudni) {
            TStudnia* s = e.Studnia;
            TElement* odcinek = TElement::CreateVirtual(drabina, s->ODodatki(), e.HElem);
            odcinek->UstawNumTag(e.NumTag);
            s->ODodatki()->Add(odcinek);
            int dodatkowe = e.HElem >= DlugaDrabina ? 2 : 1;
            if (wolne > 0) {
                if (dodatkowe == 2) {
                    dodatkowe = 2 - wolne;
                    wolne = 0;
                } else {
                    dodatkowe = 0;
                    --wolne;
                }
            }
            for (int o = 0; o < dodatkowe; ++o) DodajKopie(P.ODefElemObejma, s->ODodatki(), e.NumTag, P.OListaDrab);
            Log().Add(QStringLiteral(" ") + s->Nazwa() + QStringLiteral(" : ") + Liczba(e.HElem));
            lista.removeOne(e);
        }
    }
}
