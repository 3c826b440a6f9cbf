#include "Encje/Optymalizacja.h"

#include "Encje/OptymalizacjaLP.h"
#include "Encje/TProjekt.h"
#include "Logi/TLog.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {
// Pipe groups in packing order; J600 and J425 pieces live in the R600 and R425 groups.
constexpr TTypStudni KolejnoscGrup[] = {stR1000NG, stR1000, stR600, stR425, stJ400, stJ315};
constexpr double MaksTrzonDrabiny = 5000;
constexpr double DodatekDrabiny = 386;
constexpr double DlugaDrabina = 3600;

QString Liczba(double AValue) {
    // Lengths are whole millimetres as a rule: those need no locale (written per piece in the log).
    if (std::abs(AValue) < 1e15 && AValue == std::trunc(AValue)) return QString::number(static_cast<qint64>(AValue));
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(AValue, 'g', 15);
}
}  // namespace

QString TPaskiGrupy::Ocena() const {
    return Optimum() ? QStringLiteral("optimum") : QStringLiteral("%1 ponad dolną granicę").arg(Paski - GranicaLP);
}

TOptymalizacja::TOptymalizacja(TProjekt& AProjekt, TWybranyAlgorytmObliczeniowy AAlgorytm)
    : P(AProjekt),
      K(*AProjekt.KonfiguracjaOptymalizacji()),
      FAlgorytm(AAlgorytm),
      FRosnaco(AAlgorytm == aoRosnacy),
      FDoGranicy(AAlgorytm == aoDoGranicy) {}

void TOptymalizacja::Policz() {
    ZbierzElementy();
    UstalZmiany();
    Rozmiesc();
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

void TOptymalizacja::Wyklucz(TStudnia* AStudnia, const QString& AKlucz) {
    const TUstawieniaStale* u = UstawieniaStale();
    const QString tekst = u ? u->DajOstrzezenie(AKlucz) : QString();
    AStudnia->Komunikaty()->Add(tekst, AStudnia->Nazwa(), tkBezOptymalizacji, AKlucz);
    Log().Add(QStringLiteral("OPTYMALIZACJA BEZ MAGAZYNU : ") + AStudnia->Nazwa());
}

TProjekt::TOKawalkiStudni TOptymalizacja::KawalkiStudni(TStudnia* s, double ALimitDrab) {
    const TTypyStudni grupy = LiczoneGrupy();
    const bool draby = K.LiczoneDraby();
    const double maxRur = K.MaxWysokoscRur();
    const double maxDrab = K.MaxWysokoscDrab();
    TProjekt::TOKawalkiStudni w{s, s->Rewizja(), true, false, Grupa(s->TypStudni()), {}, {}};
    if (BezOptymalizacji(s)) return w;
    const TTypStudni g = w.Grupa;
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

    w.DrabinaBezKawalka =
        draby && s->TypStudni() == stR1000NG && drabiny.isEmpty() && s->Dodatki()->DajPierwszyElement(TRelTypy{rtDrabinka});
    const double limitRur = rury.isEmpty() ? 0 : DajLimit(maxRur, P.ODefElemListaRur[g]);
    const auto zaDlugi = [](const QList<TStudniaElem>& L, double ALimit) {
        return std::any_of(L.cbegin(), L.cend(), [ALimit](const TStudniaElem& e) { return e.HElem > ALimit; });
    };
    // A piece that no stock length can hold.
    if (zaDlugi(rury, limitRur) || zaDlugi(drabiny, ALimitDrab)) {
        Wyklucz(s, QStringLiteral("OST_BEZ_OPTYMALIZACJI"));
        return w;
    }
    // A well that gives no piece to cut (an extension taken at its full height leaves no
    // shaft to measure) keeps its pipes, seals and couplers as they are: they are counted
    // once per cut piece only, so the optimised view would lose them.
    const TElemList* stos = s->Elementy();
    const bool maOptymalizowane = [stos] {
        for (int j = 0; j < stos->Count(); ++j)
            if (stos->Items(j)->Optymalizowany()) return true;
        return false;
    }();
    if (grupy.Zawiera(g) && rury.isEmpty() && maOptymalizowane) {
        Wyklucz(s, QStringLiteral("OST_BEZ_TRZONU_DO_CIECIA"));
        return w;
    }
    w.Bez = false;
    w.Rury = std::move(rury);
    w.Drabiny = std::move(drabiny);
    return w;
}

QList<TStudniaElem> TOptymalizacja::Posortuj(const QList<TStudniaElem>& AWejscie) {
    // The order WstawPosortowany gives piece by piece, without moving the whole list each time:
    // the list is runs of equal lengths, and where a binary search over it first meets the run of
    // a length depends only on where that run starts and ends.
    std::vector<double> h;
    h.reserve(AWejscie.size());
    for (const TStudniaElem& e : AWejscie) h.push_back(e.HElem);
    std::sort(h.begin(), h.end());
    h.erase(std::unique(h.begin(), h.end()), h.end());
    const int d = static_cast<int>(h.size());
    std::vector<int> drzewo(d + 1, 0);  // pieces per run, as a Fenwick tree
    std::vector<std::vector<TStudniaElem>> serie(d);
    qsizetype n = 0;
    for (const TStudniaElem& e : AWejscie) {
        const int r = static_cast<int>(std::lower_bound(h.begin(), h.end(), e.HElem) - h.begin());
        qsizetype przed = 0;
        for (int i = r; i > 0; i -= i & -i) przed += drzewo[i];
        std::vector<TStudniaElem>& seria = serie[r];
        const auto ile = static_cast<qsizetype>(seria.size());
        qsizetype miejsce = przed;
        qsizetype low = 0, high = n - 1;
        while (ile > 0 && low <= high) {
            const qsizetype middle = (low + high) / 2;
            if (middle < przed)
                low = middle + 1;
            else if (middle >= przed + ile)
                high = middle - 1;
            else {
                miejsce = middle;
                break;
            }
        }
        seria.insert(seria.begin() + (miejsce - przed), e);
        for (int i = r + 1; i <= d; i += i & -i) ++drzewo[i];
        ++n;
    }
    QList<TStudniaElem> w;
    w.reserve(n);
    for (const std::vector<TStudniaElem>& seria : serie) w.append(QList<TStudniaElem>(seria.begin(), seria.end()));
    return w;
}

void TOptymalizacja::ZbierzElementy() {
    FDrabinyBezKawalka.clear();
    const TTypyStudni grupy = LiczoneGrupy();
    const double limitDrab = DajLimit(K.MaxWysokoscDrab(), P.ODefElemListaDrab);
    TProjekt::TOPamiecStudni& m = P.OPamiecStudni;
    // Everything a well's pieces depend on besides the well.
    const QString ustawienia = QStringLiteral("%1|%2|%3|%4")
                                   .arg(grupy.Bity())
                                   .arg(K.LiczoneDraby())
                                   .arg(K.MaxWysokoscRur(), 0, 'g', 17)
                                   .arg(K.MaxWysokoscDrab(), 0, 'g', 17);
    const bool teSame = m.UstawieniaKawalkow == ustawienia;

    // A well's pieces are those of the last run while it and its messages stay as they were;
    // wells are mostly where they were in the list.
    const QVector<TProjekt::TOKawalkiStudni>& stare = m.KawalkiStudni;
    QHash<const TStudnia*, qsizetype> gdzie;
    const auto znajdz = [&](qsizetype i, const TStudnia* s) -> const TProjekt::TOKawalkiStudni* {
        if (!teSame) return nullptr;
        if (i < stare.size() && stare[i].Studnia == s) return &stare[i];
        if (gdzie.isEmpty())
            for (qsizetype j = 0; j < stare.size(); ++j) gdzie.insert(stare[j].Studnia, j);
        const auto it = gdzie.constFind(s);
        return it == gdzie.cend() ? nullptr : &stare[*it];
    };
    TStudList* studnie = P.StudList();
    QVector<TProjekt::TOKawalkiStudni> kawalki;
    kawalki.reserve(studnie->Count());
    std::array<QList<TStudniaElem>, TProjekt::LiczbaTypowStudni> wejscie;
    QList<TStudniaElem> wejscieDrab;
    for (int i = 0; i < studnie->Count(); ++i) {
        TStudnia* s = studnie->Items(i);
        const TProjekt::TOKawalkiStudni* z = znajdz(i, s);
        if (z && z->Rewizja == s->Rewizja() && z->Bez == BezOptymalizacji(s))
            kawalki.append(*z);
        else
            kawalki.append(KawalkiStudni(s, limitDrab));
        const TProjekt::TOKawalkiStudni& k = kawalki.last();
        if (k.DrabinaBezKawalka) FDrabinyBezKawalka.insert(s);
        if (k.Bez) continue;
        for (int n = 0; n < s->LiczbaSztuk(); ++n) {
            for (TStudniaElem e : k.Rury) {
                e.NumTag = n;
                wejscie[k.Grupa].append(e);
            }
            for (TStudniaElem e : k.Drabiny) {
                e.NumTag = n;
                wejscieDrab.append(e);
            }
        }
    }
    m.KawalkiStudni = std::move(kawalki);
    m.UstawieniaKawalkow = ustawienia;
    // A group fed the same pieces in the same order is sorted as before.
    const auto posortuj = [](QList<TStudniaElem>& AWynik, QList<TStudniaElem>& AWejscie, QList<TStudniaElem>& APamiecWejscia,
                             QList<TStudniaElem>& APamiecWyniku) {
        if (AWejscie != APamiecWejscia) {
            APamiecWyniku = Posortuj(AWejscie);
            APamiecWejscia = std::move(AWejscie);
        }
        AWynik = APamiecWyniku;
    };
    for (int g = 0; g < TProjekt::LiczbaTypowStudni; ++g) posortuj(P.OSortStudRurList[g], wejscie[g], m.WejscieRur[g], m.PosortowaneRur[g]);
    posortuj(P.OSortStudDrabList, wejscieDrab, m.WejscieDrab, m.PosortowaneDrab);

    Log().Add(QStringLiteral("WYSOKOŚCI"));
    for (TTypStudni t : KolejnoscGrup) {
        if (!grupy.Zawiera(t)) continue;
        Log().Add(QStringLiteral(" TYP : ") + TStudnia::DajTypStudniStr(t));
        if (Log().Active())
            for (const TStudniaElem& e : P.OSortStudRurList[t]) Log().Add(e.Studnia->Nazwa() + QLatin1Char(' ') + Liczba(e.HElem));
    }
}

void TOptymalizacja::UstalZmiany() {
    TProjekt::TOPamiecStudni& m = P.OPamiecStudni;
    // Everything a well's optimised lists depend on besides the well and its cut pieces; then,
    // after the '#', what only the packing depends on: another algorithm or precision packs every
    // group again, but builds only the wells whose pieces it moves.
    const QString budowa = QStringLiteral("%1|%2|%3|%4")
                               .arg(LiczoneGrupy().Bity())
                               .arg(K.LiczoneDraby())
                               .arg(K.MaxWysokoscRur(), 0, 'g', 17)
                               .arg(K.MaxWysokoscDrab(), 0, 'g', 17);
    const QString ustawienia =
        budowa + QStringLiteral("#%1|%2|%3").arg(FAlgorytm).arg(K.DokladnoscWsp(), 0, 'g', 17).arg(K.DokladnoscH(), 0, 'g', 17);
    FWszystkie = !m.Wazna || !m.Ustawienia.startsWith(budowa + QLatin1Char('#'));
    FPakujWszystkie = FWszystkie || m.Ustawienia != ustawienia;
    FDoBudowy.clear();
    const TStudList* studnie = P.StudList();
    QVector<QPair<const TStudnia*, quint64>> rewizje;
    rewizje.reserve(studnie->Count());
    // Wells are mostly where they were in the list: a search only for those that moved.
    QHash<const TStudnia*, quint64> stare;
    for (int i = 0; i < studnie->Count(); ++i) {
        const TStudnia* s = studnie->Items(i);
        rewizje.append({s, s->Rewizja()});
        if (FWszystkie) continue;
        // The wells of a group packed again are built again only when their pieces moved (Rozmiesc).
        if (i < m.Rewizje.size() && m.Rewizje[i].first == s) {
            if (m.Rewizje[i].second != s->Rewizja()) FDoBudowy.insert(s);
            continue;
        }
        if (stare.isEmpty())
            for (const auto& [studnia, rewizja] : m.Rewizje) stare.insert(studnia, rewizja);
        const auto it = stare.constFind(s);
        if (it == stare.constEnd() || *it != s->Rewizja()) FDoBudowy.insert(s);
    }
    // Wells no longer in the project leave the memory of builds.
    if (m.Budowy.size() > 2 * studnie->Count() + 64) {
        QHash<const TStudnia*, quint64> budowy;
        for (int i = 0; i < studnie->Count(); ++i)
            if (const auto it = m.Budowy.constFind(studnie->Items(i)); it != m.Budowy.constEnd()) budowy.insert(it.key(), *it);
        m.Budowy.swap(budowy);
    }
    m.Rewizje.swap(rewizje);
    m.Ustawienia = ustawienia;
    m.Wazna = true;
}

QList<int> TOptymalizacja::ObejmyDrabin(const TPakowanieElem& APakowanie, const TElement* ADrabina) {
    QList<int> w;
    int wolne = ADrabina->Hmax() >= DlugaDrabina ? 2 : 1;
    for (const TStudniaElem& e : APakowanie.ListaStudni) {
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
        w.append(dodatkowe);
    }
    return w;
}

void TOptymalizacja::Rozmiesc() {
    const TTypyStudni grupy = LiczoneGrupy();
    for (int g = 0; g < TProjekt::LiczbaTypowStudni; ++g) FPakowaniaRur[g].clear();
    TProjekt::TOPamiecStudni& m = P.OPamiecStudni;
    // A group whose sorted pieces are those its last packing was made from, under the same
    // settings, has that packing again.
    const auto pakuj = [&](QList<TStudniaElem>& AL, double ALimit, const TElemList* AMagazyn, TPamiecPakowania& APamiec,
                           QList<TStudniaElem>& APakowaneZ, const QList<TPakowanieElem>& AOstatnie) {
        if (!FPakujWszystkie && APamiec.Algorytm == FAlgorytm && APamiec.Limit == ALimit && AL == APakowaneZ) {
            AL.clear();
            return AOstatnie;
        }
        APakowaneZ = AL;
        return PakujGrupe(AL, ALimit, AMagazyn, APamiec);
    };
    for (TTypStudni g : KolejnoscGrup)
        if (grupy.Zawiera(g))
            FPakowaniaRur[g] = pakuj(P.OSortStudRurList[g], DajLimit(K.MaxWysokoscRur(), P.ODefElemListaRur[g]), P.ODefElemListaRur[g],
                                     P.OPamiecRur[g], m.PakowaneZRur[g], m.Rury[g]);
    FPakowanieDrab.clear();
    if (K.LiczoneDraby())
        FPakowanieDrab = pakuj(P.OSortStudDrabList, DajLimit(K.MaxWysokoscDrab(), P.ODefElemListaDrab), P.ODefElemListaDrab, P.OPamiecDrab,
                               m.PakowaneZDrab, m.Drab);

    // Only a group packed otherwise than in the last run can move pieces between its wells.
    for (int g = 0; g < TProjekt::LiczbaTypowStudni; ++g) {
        FGrupaZmieniona[g] = FWszystkie || FPakowaniaRur[g] != m.Rury[g];
        m.Rury[g] = FPakowaniaRur[g];
    }
    FDrabinyZmienione = FWszystkie || FPakowanieDrab != m.Drab;
    m.Drab = FPakowanieDrab;
    std::array<bool, TProjekt::LiczbaTypowStudni> rury{};
    bool jakakolwiek = false;
    for (int g = 0; g < TProjekt::LiczbaTypowStudni; ++g) jakakolwiek |= rury[g] = FWszystkie || FGrupaZmieniona[g];
    const bool draby = FWszystkie || FDrabinyZmienione;
    if (!jakakolwiek && !draby) return;
    QHash<const TStudnia*, QVector<TProjekt::TOKawalek>> noweRury, noweDraby;
    for (TTypStudni g : KolejnoscGrup) {
        if (!rury[g]) continue;
        for (const TPakowanieElem& best : FPakowaniaRur[g]) {
            const TElement* rura = DajMagazynowy(P.ODefElemListaRur[g], best.HElem, nullptr);
            if (!rura) continue;
            for (const TStudniaElem& e : best.ListaStudni) noweRury[e.Studnia].append({rura, e.HElem, e.NumTag, e.Wysoka, 0});
        }
    }
    if (draby)
        for (const TPakowanieElem& best : FPakowanieDrab) {
            const TElement* drabina = DajMagazynowy(P.ODefElemListaDrab, best.HElem, nullptr);
            if (!drabina) continue;
            const QList<int> obejmy = ObejmyDrabin(best, drabina);
            for (int i = 0; i < best.ListaStudni.size(); ++i) {
                const TStudniaElem& e = best.ListaStudni[i];
                noweDraby[e.Studnia].append({drabina, e.HElem, e.NumTag, false, obejmy[i]});
            }
        }
    // A well whose pieces differ from those its lists were built with is built again.
    const auto porownaj = [this](const TStudnia* s, const QHash<const TStudnia*, QVector<TProjekt::TOKawalek>>& ANowe,
                                 QHash<const TStudnia*, QVector<TProjekt::TOKawalek>>& APamiec) {
        const auto teraz = ANowe.constFind(s);
        const auto przedtem = APamiec.find(s);
        const bool sa = teraz != ANowe.constEnd(), byly = przedtem != APamiec.end();
        if (sa == byly && (!sa || *teraz == *przedtem)) return;
        FDoBudowy.insert(s);
        if (sa)
            APamiec.insert(s, *teraz);
        else
            APamiec.erase(przedtem);
    };
    const TStudList* studnie = P.StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        const TStudnia* s = studnie->Items(i);
        if (rury[Grupa(s->TypStudni())]) porownaj(s, noweRury, m.Kawalki);
        if (draby && s->TypStudni() == stR1000NG) porownaj(s, noweDraby, m.KawalkiDrab);
    }
    // Wells no longer in the project leave the memory.
    for (auto* pamiec : {&m.Kawalki, &m.KawalkiDrab})
        if (pamiec->size() > 2 * studnie->Count() + 64) {
            QHash<const TStudnia*, QVector<TProjekt::TOKawalek>> zywe;
            for (int i = 0; i < studnie->Count(); ++i)
                if (const auto it = pamiec->constFind(studnie->Items(i)); it != pamiec->constEnd()) zywe.insert(it.key(), *it);
            pamiec->swap(zywe);
        }
}

void TOptymalizacja::PrzygotujStudnie() {
    const TTypyStudni grupy = LiczoneGrupy();
    TStudList* studnie = P.StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        TStudnia* s = studnie->Items(i);
        if (!DoBudowy(s)) continue;
        P.OPamiecStudni.Budowy[s] = ++P.OWersjeGrup[Grupa(s->TypStudni())];
        const bool optymalizowana = TKonfiguracjaOptymalizacji::TypyOptymalizowane.Zawiera(s->TypStudni()) && !BezOptymalizacji(s);
        // A group left out of the run keeps its stock elements, so the well's own view stays whole.
        const auto przygotuj = [](TElemList* AO, const TElemList* AZrodlo, bool ABezOptymalizowanych) {
            if (ABezOptymalizowanych)
                AO->OAssign(AZrodlo);
            else
                AO->Assign(AZrodlo);
        };
        przygotuj(s->OElementy(), s->Elementy(), optymalizowana && grupy.Zawiera(Grupa(s->TypStudni())));
        przygotuj(s->ODodatki(), s->Dodatki(), optymalizowana && K.LiczoneDraby() && !FDrabinyBezKawalka.contains(s));
    }
}

namespace {
// Depth-first search for one stock length over distinct lengths with their counts. It visits what
// a search over single pieces in list order visits, less the siblings of equal length, which can
// only repeat an earlier branch; so results stay those of the piece-by-piece search.
class TSzukanie {
public:
    TSzukanie(const std::vector<double>& AH, const std::vector<int>& ALiczba, double AMax, double ADokladnosc, bool ARosnaco,
              long long ABudzet)
        : H(AH), Liczba(ALiczba), Max(AMax), Dokladnosc(ADokladnosc), Rosnaco(ARosnaco), Budzet(ABudzet), FUzyte(AH.size(), 0) {}

    // One piece of length index AStart on top of ABaza, then the best continuation; NiePasuje when
    // that piece does not fit.
    double Szukaj(int AStart, double ABaza) { return Wezel(AStart, ABaza); }
    // Length indices of the best packing, in the order the pieces were added.
    const std::vector<int>& Najlepsza() const { return FNajlepsza; }
    double NajlepszaH() const { return FNajlepszaH; }
    bool PrzekroczonoBudzet() const { return FPrzekroczono; }

private:
    double Wezel(int i, double s) {
        ++FKroki;
        const double h = H[i];
        if (h + s > Max) return TOptymalizacja::NiePasuje;
        const double cur = s + h;
        FSciezka.push_back(i);
        ++FUzyte[i];
        if (cur > FNajlepszaH) {
            FNajlepszaH = cur;
            FNajlepsza = FSciezka;
            // Nothing longer fits: the first packing of this length stays the answer.
            if (cur >= Max) FKoniec = true;
        }
        double best = cur;
        const int n = static_cast<int>(H.size());
        const bool naKoncu = Rosnaco ? i == n - 1 && FUzyte[i] == Liczba[i] : i == 0 && FUzyte[0] == Liczba[0];
        const double nastepny = Rosnaco ? h : H[0];
        // True when the search at this level ends.
        const auto dziecko = [&](int j) {
            if (FKroki >= Budzet) {
                FPrzekroczono = true;
                FKoniec = true;
            }
            if (FKoniec) return true;
            const double w = Wezel(j, cur);
            if (w != TOptymalizacja::NiePasuje && w > best) {
                best = w;
                if (best >= Dokladnosc) return true;
            }
            return FKoniec;
        };
        if (!naKoncu && nastepny + cur < Max) {
            bool stop = FUzyte[i] < Liczba[i] && h + cur <= Max && dziecko(i);
            if (Rosnaco) {
                for (int j = i + 1; !stop && j < n && H[j] + cur <= Max; ++j) stop = dziecko(j);
            } else {
                // Longer pieces than the room left are skipped at once.
                int j = static_cast<int>(std::upper_bound(H.begin(), H.begin() + i, Max - cur) - H.begin()) - 1;
                while (j + 1 < i && H[j + 1] + cur <= Max) ++j;
                while (j >= 0 && H[j] + cur > Max) --j;
                for (; !stop && j >= 0; --j) stop = dziecko(j);
            }
        }
        FSciezka.pop_back();
        --FUzyte[i];
        return best;
    }

    const std::vector<double>& H;
    const std::vector<int>& Liczba;
    const double Max;
    const double Dokladnosc;
    const bool Rosnaco;
    const long long Budzet;
    std::vector<int> FUzyte;
    std::vector<int> FSciezka;
    std::vector<int> FNajlepsza;
    double FNajlepszaH = TOptymalizacja::NiePasuje;
    long long FKroki = 0;
    bool FKoniec = false;
    bool FPrzekroczono = false;
};

// First fit decreasing over distinct lengths and their counts; bins as length indices in the
// order added. A tree of the smallest fill per range finds the first bin with room in log time.
std::vector<std::vector<int>> PierwszyPasujacyMalejaco(const std::vector<double>& H, const std::vector<int>& ALiczba, double AMax) {
    int n = 0;
    for (int c : ALiczba) n += c;
    int rozmiar = 1;
    while (rozmiar < std::max(n, 1)) rozmiar *= 2;
    std::vector<double> drzewo(2 * rozmiar, 0);
    std::vector<std::vector<int>> kosze;
    for (int i = static_cast<int>(H.size()) - 1; i >= 0; --i) {
        for (int k = 0; k < ALiczba[i]; ++k) {
            if (drzewo[1] + H[i] > AMax) continue;  // longer than the stock: the caller never sends it
            int w = 1;
            while (w < rozmiar) w = drzewo[2 * w] + H[i] <= AMax ? 2 * w : 2 * w + 1;
            const int kosz = w - rozmiar;
            if (kosz >= static_cast<int>(kosze.size())) kosze.resize(kosz + 1);
            kosze[kosz].push_back(i);
            drzewo[w] += H[i];
            for (w /= 2; w >= 1; w /= 2) drzewo[w] = std::min(drzewo[2 * w], drzewo[2 * w + 1]);
        }
    }
    return kosze;
}

// The last packing of a group carried over to its pieces now: pieces gone leave their stock
// lengths, new ones go first fit decreasing into what is left over, then into new stock lengths.
// After one edit this is the last packing give or take a stock length, at no LP's cost.
std::vector<std::vector<int>> NaprawionePaski(const TPamiecPakowania& APoprzednia, const std::vector<double>& H, std::vector<int> AZostalo,
                                              double AMax) {
    std::vector<std::vector<int>> paski;
    std::vector<double> suma;
    for (const std::vector<int>& stary : APoprzednia.Paski) {
        std::vector<int> pasek;
        double s = 0;
        for (int j : stary) {
            if (j < 0 || j >= static_cast<int>(APoprzednia.H.size())) continue;
            const auto it = std::lower_bound(H.begin(), H.end(), APoprzednia.H[j]);
            if (it == H.end() || *it != APoprzednia.H[j]) continue;
            const int i = static_cast<int>(it - H.begin());
            if (AZostalo[i] <= 0) continue;
            --AZostalo[i];
            pasek.push_back(i);
            s += H[i];
        }
        if (pasek.empty()) continue;
        paski.push_back(std::move(pasek));
        suma.push_back(s);
    }
    for (int i = static_cast<int>(H.size()) - 1; i >= 0; --i)
        for (; AZostalo[i] > 0; --AZostalo[i]) {
            if (H[i] > AMax) return {};
            size_t b = 0;
            while (b < paski.size() && suma[b] + H[i] > AMax) ++b;
            if (b == paski.size()) {
                paski.emplace_back();
                suma.push_back(0);
            }
            paski[b].push_back(i);
            suma[b] += H[i];
        }
    return paski;
}

// Stock lengths (as length indices) as patterns: counts per length; dropped pieces are none.
std::vector<std::vector<int>> Wzorce(size_t ADlugosci, const std::vector<std::vector<int>>& APaski) {
    std::vector<std::vector<int>> w;
    for (const std::vector<int>& p : APaski) {
        if (p.size() == 1 && p.front() < 0) continue;
        std::vector<int> wz(ADlugosci, 0);
        for (int i : p) ++wz[static_cast<size_t>(i)];
        w.push_back(std::move(wz));
    }
    return w;
}

// Martello and Toth's L2 over distinct ascending lengths and their counts.
int GranicaL2(const std::vector<double>& H, const std::vector<int>& ALiczba, double AC) {
    const auto wGore = [AC](double x) { return static_cast<int>(std::ceil(x / AC - 1e-9)); };
    int najlepsza = 0;
    // K = 0 gives L1; every other useful K is a piece length of at most half the capacity.
    std::vector<double> kandydaci{0};
    for (double x : H)
        if (x <= AC / 2) kandydaci.push_back(x);
    for (double k : kandydaci) {
        int n12 = 0;
        double wolne2 = 0;
        double s3 = 0;
        for (size_t i = 0; i < H.size(); ++i) {
            const double x = H[i];
            if (x > AC - k)
                n12 += ALiczba[i];
            else if (x > AC / 2) {
                n12 += ALiczba[i];
                wolne2 += (AC - x) * ALiczba[i];
            } else if (x >= k)
                s3 += x * ALiczba[i];
        }
        najlepsza = std::max(najlepsza, n12 + std::max(0, wGore(s3 - wolne2)));
    }
    return najlepsza;
}

// Fekete and Schepers' dual feasible functions u_k after the large-piece function of L2: pieces
// shorter than e count nothing, longer than C - e a whole stock length, the rest u_k of their share
// of it. Any such sum over the pieces is a bound; it often proves a packing L2 leaves one above,
// for microseconds where the LP costs milliseconds. Distinct lengths ascending, with counts.
int GranicaDFF(const std::vector<double>& H, const std::vector<int>& ALiczba, double AC) {
    constexpr int MaksK = 20;
    const size_t m = H.size();
    // Per k, the sums of u_k over the lengths below each index; then every e is two look-ups.
    std::vector<double> sumy((MaksK + 1) * (m + 1), 0);
    std::vector<long long> sztuki(m + 1, 0);
    for (size_t i = 0; i < m; ++i) sztuki[i + 1] = sztuki[i] + ALiczba[i];
    // (k + 1) x = p / C: its whole part j, and whether it is whole, must be exact, or a quotient
    // rounded onto a whole number lifts a piece just below a step to the step. Whole millimetres
    // (as lengths are as a rule) step p and j C by sums, which are exact; other lengths take j
    // from the exact remainder of one division.
    const bool calkowite =
        AC == std::floor(AC) && AC < 1e12 && std::all_of(H.begin(), H.end(), [](double x) { return x == std::floor(x) && x < 1e12; });
    for (size_t i = 0; i < m; ++i) {
        double p = H[i];
        double j = 0;
        double jC = 0;
        for (int k = 1; k <= MaksK; ++k) {
            p += H[i];
            if (calkowite) {
                while (jC + AC <= p) {
                    jC += AC;
                    ++j;
                }
            } else {
                j = std::floor(p / AC);
                const double r = std::fma(-j, AC, p);
                if (r < 0)
                    j -= 1;
                else if (r >= AC)
                    j += 1;
                jC = std::fma(-j, AC, p) == 0 ? p : -1;
            }
            const double u = jC == p ? H[i] / AC : j / k;
            double* s = &sumy[static_cast<size_t>(k) * (m + 1)];
            s[i + 1] = s[i] + u * ALiczba[i];
        }
    }
    int najlepsza = 0;
    std::vector<double> progi{0};
    for (double x : H)
        if (x <= AC / 2) progi.push_back(x);
    for (double e : progi) {
        // [od, doI) the lengths kept as they are; from doI on every piece fills a stock length.
        const size_t od = static_cast<size_t>(std::lower_bound(H.begin(), H.end(), e) - H.begin());
        const size_t dlugie = static_cast<size_t>(std::upper_bound(H.begin(), H.end(), AC - e) - H.begin());
        const size_t doI = std::max(od, dlugie);
        const long long cale = sztuki[m] - sztuki[doI];
        double reszta = 0;
        for (int k = 1; k <= MaksK; ++k) {
            const double* s = &sumy[static_cast<size_t>(k) * (m + 1)];
            reszta = std::max(reszta, s[doI] - s[od]);
        }
        najlepsza = std::max(najlepsza, static_cast<int>(cale + static_cast<long long>(std::ceil(reszta - 1e-6))));
    }
    return najlepsza;
}

// The completion recurses once per length per stock length: kept well inside any stack.
constexpr long long MaksGlebokoscDopelniania = 5000;

// Bin completion: the longest piece left opens a stock length, which is then filled in every way
// that leaves no remaining piece fitting, fullest first, as long as the waste of all lengths stays
// within what the target count allows.
class TDopelnianie {
public:
    TDopelnianie(const std::vector<double>& AH, const std::vector<int>& ALiczba, double AC, long long ABudzet)
        : H(AH), FLiczba(ALiczba), C(AC), Budzet(ABudzet) {}

    // Stock lengths as length indices when AIle of them can hold every piece; empty otherwise.
    std::vector<std::vector<int>> Pakuj(int AIle) {
        double suma = 0;
        for (size_t i = 0; i < H.size(); ++i) suma += H[i] * FLiczba[i];
        FPaski.clear();
        if (!Dalej(AIle * C - suma)) FPaski.clear();
        return FPaski;
    }
    // The search stopped at its budget: a larger one might still find a packing.
    bool Wyczerpany() const { return FKroki >= Budzet; }

private:
    bool Dalej(double ALuz) {
        int i = static_cast<int>(H.size()) - 1;
        while (i >= 0 && FLiczba[i] == 0) --i;
        if (i < 0) return true;
        if (++FKroki >= Budzet) return false;
        --FLiczba[i];
        std::vector<int> pasek{i};
        const bool ok = Uzupelnij(i, C - H[i], ALuz, pasek);
        ++FLiczba[i];
        return ok;
    }

    bool Uzupelnij(int j, double AWolne, double ALuz, std::vector<int>& APasek) {
        if (++FKroki >= Budzet) return false;
        while (j >= 0 && (FLiczba[j] == 0 || H[j] > AWolne)) --j;
        if (j < 0) {
            // Only fillings no remaining piece could join: any packing can be made of such.
            for (size_t m = 0; m < H.size(); ++m)
                if (FLiczba[m] > 0 && H[m] <= AWolne) return false;
            if (AWolne > ALuz + 1e-9) return false;
            FPaski.push_back(APasek);
            if (Dalej(ALuz - AWolne)) return true;
            FPaski.pop_back();
            return false;
        }
        int maks = 0;
        for (double w = AWolne; maks < FLiczba[j] && H[j] <= w; w -= H[j]) ++maks;
        for (int k = maks; k >= 0; --k) {
            FLiczba[j] -= k;
            APasek.insert(APasek.end(), k, j);
            const bool ok = Uzupelnij(j - 1, AWolne - k * H[j], ALuz, APasek);
            APasek.resize(APasek.size() - k);
            FLiczba[j] += k;
            if (ok) return true;
            if (FKroki >= Budzet) return false;
        }
        return false;
    }

    const std::vector<double>& H;
    std::vector<int> FLiczba;
    const double C;
    const long long Budzet;
    long long FKroki = 0;
    std::vector<std::vector<int>> FPaski;
};

// Length of the stock element a packed total is cut from; 0 when none is long enough.
double DlugoscMagazynowa(const TElemList* AMagazyn, double AHElem) {
    for (int i = 0; i < AMagazyn->Count(); ++i)
        if (AMagazyn->Items(i)->Hmax() >= AHElem) return AMagazyn->Items(i)->Hmax();
    return 0;
}

double Suma(const std::vector<double>& H, const std::vector<int>& APasek) {
    double s = 0;
    for (int i : APasek) s += H[i];
    return s;
}
// AIle stock lengths for the pieces: the LP's whole ones, and the few pieces they leave packed by
// bin completion; empty when that does not fit. Mostly the bound at a fraction of the integer
// program's cost. Call after the LP's Granica.
std::vector<std::vector<int>> ZCalychLP(const TCiecieLP& ALP, const std::vector<double>& h, double ALimit, int AIle) {
    auto [cale, reszta] = ALP.CzescCalkowita();
    const int cel = AIle - static_cast<int>(cale.size());
    if (cel <= 0 || static_cast<long long>(cel + 1) * static_cast<long long>(h.size() + 1) > MaksGlebokoscDopelniania) return {};
    std::vector<std::vector<int>> r = TDopelnianie(h, reszta, ALimit, TOptymalizacja::BudzetDowodu * (cel + 1)).Pakuj(cel);
    if (r.empty()) return {};
    cale.insert(cale.end(), r.begin(), r.end());
    return cale;
}

// The most stock lengths PrzepakowanePaski packs into: in a larger group the few emptiest seldom
// fit into one fewer, and the tries cost more than the LP they would save.
constexpr int MaksPaskowPrzepakowania = 255;

// AIle stock lengths from packings in hand: the fullest ones of a packing kept as they are, the
// pieces of its emptiest few packed again by bin completion into one fewer. Where first fit or the
// search ends one above the bound, this mostly reaches it for a small part of an LP's cost; empty
// when it does not, or for more than MaksPaskowPrzepakowania. The packings take turns, fewest stock
// lengths opened first: a packing whose fullest lengths hold pieces the others need fails at every
// count, another may succeed early.
std::vector<std::vector<int>> PrzepakowanePaski(const std::vector<const std::vector<std::vector<int>>*>& APakowania,
                                                const std::vector<double>& h, const std::vector<int>& ALiczba, double ALimit,
                                                int AIle) {
    if (AIle > MaksPaskowPrzepakowania) return {};
    constexpr int MaksDopelnianych = 12;
    // A filling that exists is mostly found in a few dozen steps; one that does not costs the whole
    // budget at every count, so the budget is kept small.
    constexpr long long BudzetProby = TOptymalizacja::BudzetDowodu / 4;
    struct TStan {
        std::vector<const std::vector<int>*> Paski;  // fullest first
        std::vector<int> Reszta;                     // pieces of the lengths not kept
        double WReszcie = 0;
        int Trzymane = 0;
    };
    std::vector<TStan> stany;
    for (const std::vector<std::vector<int>>* pakowanie : APakowania) {
        TStan st;
        std::vector<std::pair<double, const std::vector<int>*>> paski;  // room left, stock length
        for (const std::vector<int>& p : *pakowanie)
            if (!(p.size() == 1 && p.front() < 0)) paski.emplace_back(ALimit - Suma(h, p), &p);
        std::stable_sort(paski.begin(), paski.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& p : paski) st.Paski.push_back(p.second);
        st.Reszta = ALiczba;
        for (size_t i = 0; i < h.size(); ++i) st.WReszcie += h[i] * st.Reszta[i];
        st.Trzymane = std::min(AIle, static_cast<int>(st.Paski.size()));
        for (int j = 0; j < st.Trzymane; ++j)
            for (int i : *st.Paski[static_cast<size_t>(j)]) {
                --st.Reszta[static_cast<size_t>(i)];
                st.WReszcie -= h[static_cast<size_t>(i)];
            }
        if (std::all_of(st.Reszta.begin(), st.Reszta.end(), [](int n) { return n >= 0; })) stany.push_back(std::move(st));
    }
    for (int cel = 1; cel <= std::min(MaksDopelnianych, AIle); ++cel) {
        if (static_cast<long long>(cel + 1) * static_cast<long long>(h.size() + 1) > MaksGlebokoscDopelniania) break;
        for (TStan& st : stany) {
            // One stock length fewer kept each step, its pieces packed again with the others.
            for (; st.Trzymane > AIle - cel; --st.Trzymane)
                for (int i : *st.Paski[static_cast<size_t>(st.Trzymane - 1)]) {
                    ++st.Reszta[static_cast<size_t>(i)];
                    st.WReszcie += h[static_cast<size_t>(i)];
                }
            if (st.WReszcie > cel * ALimit) continue;
            std::vector<std::vector<int>> r = TDopelnianie(h, st.Reszta, ALimit, BudzetProby).Pakuj(cel);
            if (r.empty()) continue;
            std::vector<std::vector<int>> w;
            for (int j = 0; j < st.Trzymane; ++j) w.push_back(*st.Paski[static_cast<size_t>(j)]);
            w.insert(w.end(), r.begin(), r.end());
            return w;
        }
    }
    return {};
}

// Distinct lengths of the pieces, ascending, and the pieces of each.
std::pair<std::vector<double>, std::vector<int>> Dlugosci(const QList<TStudniaElem>& AL) {
    std::vector<double> w;
    for (const TStudniaElem& e : AL) w.push_back(e.HElem);
    std::sort(w.begin(), w.end());
    std::pair<std::vector<double>, std::vector<int>> d;
    for (double x : w) {
        if (d.first.empty() || x != d.first.back()) {
            d.first.push_back(x);
            d.second.push_back(0);
        }
        ++d.second.back();
    }
    return d;
}

}  // namespace

int TOptymalizacja::DolnaGranicaL2(const QList<TStudniaElem>& AL, double AC) {
    const auto [h, liczba] = Dlugosci(AL);
    return GranicaL2(h, liczba, AC);
}

int TOptymalizacja::DolnaGranicaDFF(const QList<TStudniaElem>& AL, double AC) {
    const auto [h, liczba] = Dlugosci(AL);
    return GranicaDFF(h, liczba, AC);
}

QList<TPaskiGrupy> TOptymalizacja::DajPaskiIGranice(const TProjekt& P) {
    const TKonfiguracjaOptymalizacji& k = *P.KonfiguracjaOptymalizacji();
    const auto paski = [](const TElemList* L, TRelTypy ARelacje) {
        int n = 0;
        for (int i = 0; i < L->Count(); ++i) n += ARelacje.Zawiera(L->Items(i)->RelTyp()) ? 1 : 0;
        return n;
    };
    // The cut pieces of the group in the wells' optimised lists, by length: only their lengths
    // and counts are read, so one sort serves where inserting piece by piece grew as their square.
    const auto kawalki = [&P](const std::function<bool(const TStudnia*)>& AWGrupie, bool ADrabinki) {
        QList<TStudniaElem> w;
        for (int i = 0; i < P.StudList()->Count(); ++i) {
            TStudnia* s = P.StudList()->Items(i);
            if (!AWGrupie(s)) continue;
            const TElemList* l = ADrabinki ? s->ODodatki() : s->OElementy();
            for (int j = 0; j < l->Count(); ++j) {
                const TElement* e = l->Items(j);
                if (e->Wirtualny() && (e->RelTyp() == rtDrabinka) == ADrabinki) w.append({false, e->Hmax(), s, e->NumTag()});
            }
        }
        std::stable_sort(w.begin(), w.end(), [](const TStudniaElem& a, const TStudniaElem& b) { return a.HElem < b.HElem; });
        return w;
    };
    // The run keeps the LP bound with the group's packing; pieces it did not pack (a project not
    // run since it changed) get their bound here.
    const auto grupa = [](const QList<TStudniaElem>& L, double ALimit, int APaski, const TPamiecPakowania& APamiec, TTypStudni AGrupa,
                          bool ADrabinki) {
        std::vector<double> h;
        std::vector<int> liczba;
        for (const TStudniaElem& e : L) {
            if (h.empty() || e.HElem != h.back()) {
                h.push_back(e.HElem);
                liczba.push_back(0);
            }
            ++liczba.back();
        }
        const int l2 = GranicaL2(h, liczba, ALimit);
        int lp = APamiec.GranicaLP;
        if (APamiec.H != h || APamiec.Liczba != liczba || APamiec.Limit != ALimit) {
            const int bezLP = std::max(l2, GranicaDFF(h, liczba, ALimit));
            lp = APaski <= bezLP ? bezLP : std::max(bezLP, TCiecieLP(h, liczba, ALimit).Granica(APaski));
        }
        return TPaskiGrupy{AGrupa, ADrabinki, APaski, l2, std::min(APaski, lp)};
    };
    QList<TPaskiGrupy> wynik;
    for (TTypStudni g : KolejnoscGrup) {
        if (!TKonfiguracjaOptymalizacji::TypyOptymalizowane.Zawiera(g)) continue;
        const QList<TStudniaElem> l = kawalki([g](const TStudnia* s) { return Grupa(s->TypStudni()) == g; }, false);
        if (l.isEmpty()) continue;
        wynik.append(grupa(l, DajLimit(k.MaxWysokoscRur(), P.ODefElemListaRur[g]), paski(P.OListaRur[g], TRelTypy{rtRura, rtRuraKiel}), P.OPamiecRur[g],
                           g, false));
    }
    const QList<TStudniaElem> d = kawalki([](const TStudnia* s) { return s->TypStudni() == stR1000NG; }, true);
    if (!d.isEmpty())
        wynik.append(grupa(d, DajLimit(k.MaxWysokoscDrab(), P.ODefElemListaDrab), paski(P.OListaDrab, TRelTypy{rtDrabinka}), P.OPamiecDrab, stR1000NG, true));
    return wynik;
}

int TOptymalizacja::PaskiPierwszyPasujacyMalejaco(const QList<TStudniaElem>& AL, double AC) {
    std::vector<double> h;
    std::vector<int> liczba;
    for (const TStudniaElem& e : AL) {
        if (h.empty() || e.HElem != h.back()) {
            h.push_back(e.HElem);
            liczba.push_back(0);
        }
        ++liczba.back();
    }
    return static_cast<int>(PierwszyPasujacyMalejaco(h, liczba, AC).size());
}

TPakowanieElem TOptymalizacja::Szukaj(const TPakowanieElem& S, const QList<TStudniaElem>& L, double AMax, double ADokladnoscH,
                                      bool ARosnaco, long long ABudzet) {
    // Ascending the search sees the pieces from S on, descending those up to S.
    const int od = ARosnaco ? S.Lp : 0;
    const int doP = ARosnaco ? static_cast<int>(L.count()) - 1 : S.Lp;
    std::vector<double> h;
    std::vector<int> liczba;
    std::vector<int> poczatek;
    for (int p = od; p <= doP; ++p) {
        if (h.empty() || L.at(p).HElem != h.back()) {
            h.push_back(L.at(p).HElem);
            liczba.push_back(0);
            poczatek.push_back(p);
        }
        ++liczba.back();
    }
    TSzukanie sz(h, liczba, AMax, ADokladnoscH, ARosnaco, ABudzet);
    if (sz.Szukaj(ARosnaco ? 0 : static_cast<int>(h.size()) - 1, S.HElem) == NiePasuje) return {S.Lp, NiePasuje, {}};
    TPakowanieElem w{S.Lp, sz.NajlepszaH(), S.ListaStudni};
    std::vector<int> uzyte(h.size(), 0);
    for (int i : sz.Najlepsza()) {
        // Equal pieces are taken in list order from the start's side.
        w.Lp = ARosnaco ? poczatek[i] + uzyte[i] : poczatek[i] + liczba[i] - 1 - uzyte[i];
        ++uzyte[i];
        w.ListaStudni.append(L.at(w.Lp));
    }
    return w;
}

std::vector<std::vector<int>> TOptymalizacja::Paski(const std::vector<double>& h, std::vector<int> zostalo, double ALimit, double AProg,
                                                    const TElemList* AMagazyn, int& AGranica, const TPamiecPakowania* APoprzednia,
                                                    std::vector<std::vector<std::pair<double, int>>>& AWzorce,
                                                    std::vector<std::pair<double, double>>& ADuale) const {
    const std::vector<int> wszystkie = zostalo;
    std::vector<std::vector<int>> paski;
    int odBudzetu = -1;
    std::vector<int> stanOdBudzetu;
    std::unique_ptr<TCiecieLP> lpPoczatku;
    if (FDoGranicy && !h.empty()) {
        // The bound itself, else one more; the budget grows with the stock lengths to fill. A
        // proof that fails costs its whole budget, so it gets less than a search.
        // Unproved, the descending search packs the pieces.
        const int l2 = GranicaL2(h, zostalo, ALimit);
        const bool wykonalne = static_cast<long long>(l2 + 1) * static_cast<long long>(h.size() + 1) <= MaksGlebokoscDopelniania;
        // The completion searches in a fixed order: one found within a short start is the one the
        // whole budget finds, and one that fails before its steps run out fails with any budget.
        // Fewer stock lengths than the LP bound cannot hold the pieces, so a start that ran out
        // asks the bound (cheap with few lengths) before the whole budget is spent in vain.
        int granicaLP = -1;
        // Asked only when a start runs out: no count below it can hold the pieces.
        int dff = -1;
        const auto dopelnij = [&](int ile) {
            const long long budzet = BudzetDowodu * (ile + 1);
            if (h.back() > ALimit) return TDopelnianie(h, zostalo, ALimit, budzet).Pakuj(ile);
            TDopelnianie poczatek(h, zostalo, ALimit, std::min(budzet, BudzetDowodu));
            std::vector<std::vector<int>> w = poczatek.Pakuj(ile);
            if (!w.empty() || !poczatek.Wyczerpany() || budzet <= BudzetDowodu) return w;
            if (dff < 0) dff = GranicaDFF(h, zostalo, ALimit);
            if (ile < dff) return w;
            const std::vector<std::vector<int>> ffd = PierwszyPasujacyMalejaco(h, zostalo, ALimit);
            if (std::vector<std::vector<int>> z = PrzepakowanePaski({&ffd}, h, zostalo, ALimit, ile); !z.empty()) return z;
            if (granicaLP < 0) {
                // Seeded with first fit decreasing's stock lengths; kept for the bound below.
                lpPoczatku = std::make_unique<TCiecieLP>(h, zostalo, ALimit);
                lpPoczatku->DodajWzorce(Wzorce(h.size(), ffd));
                granicaLP = lpPoczatku->Granica(l2 + 2);
            }
            if (ile < granicaLP) return w;
            if (std::vector<std::vector<int>> z = ZCalychLP(*lpPoczatku, h, ALimit, ile); !z.empty()) return z;
            return TDopelnianie(h, zostalo, ALimit, budzet).Pakuj(ile);
        };
        for (int ile : {l2, l2 + 1}) {
            if (!wykonalne) break;
            paski = dopelnij(ile);
            if (!paski.empty()) break;
        }
        if (!paski.empty()) std::fill(zostalo.begin(), zostalo.end(), 0);
    }
    std::vector<int> aktywne;
    std::vector<double> ah;
    std::vector<int> ac;
    for (;;) {
        aktywne.clear();
        ah.clear();
        ac.clear();
        for (size_t i = 0; i < h.size(); ++i)
            if (zostalo[i] > 0) {
                aktywne.push_back(static_cast<int>(i));
                ah.push_back(h[i]);
                ac.push_back(zostalo[i]);
            }
        if (aktywne.empty()) break;
        const int start = FRosnaco ? 0 : static_cast<int>(aktywne.size()) - 1;
        TSzukanie sz(ah, ac, ALimit, AProg, FRosnaco, BudzetSzukania);
        if (sz.Szukaj(start, 0) == NiePasuje) {
            // Pieces are checked against the stock when collected; never loop on one that slipped through.
            --zostalo[aktywne[start]];
            paski.push_back({-1 - aktywne[start]});
            continue;
        }
        if (sz.PrzekroczonoBudzet() && odBudzetu < 0) {
            odBudzetu = static_cast<int>(paski.size());
            stanOdBudzetu = zostalo;
        }
        std::vector<int> pasek;
        for (int i : sz.Najlepsza()) {
            pasek.push_back(aktywne[i]);
            --zostalo[aktywne[i]];
        }
        paski.push_back(std::move(pasek));
    }

    // Stock lengths bought, then their total length: what a packing costs the user.
    const auto koszt = [&](auto first, auto last) {
        std::pair<size_t, double> w{0, 0};
        for (auto it = first; it != last; ++it) {
            if (it->size() == 1 && it->front() < 0) continue;
            ++w.first;
            w.second += DlugoscMagazynowa(AMagazyn, Suma(h, *it));
        }
        return w;
    };
    // Past the budget the rest is never packed worse than first fit decreasing would.
    if (odBudzetu >= 0) {
        std::vector<std::vector<int>> ffd = PierwszyPasujacyMalejaco(h, stanOdBudzetu, ALimit);
        if (koszt(ffd.begin(), ffd.end()) < koszt(paski.begin() + odBudzetu, paski.end())) {
            paski.resize(odBudzetu);
            paski.insert(paski.end(), ffd.begin(), ffd.end());
        }
    }
    // Nor is the whole group: a search that keeps its first pieces together (the ascending one
    // above all) can buy more stock than first fit decreasing, which is money lost.
    // The packing not taken stays in ffd: its stock lengths are patterns for the LP below.
    std::vector<std::vector<int>> ffd = PierwszyPasujacyMalejaco(h, wszystkie, ALimit);
    if (koszt(ffd.begin(), ffd.end()) < koszt(paski.begin(), paski.end())) std::swap(paski, ffd);

    // How far from the least any cutting buys: L2 proves a packing at it without an LP; above
    // it the LP bound decides, and the exact step tries to reach that bound.
    std::vector<int> doCiecia = wszystkie;
    for (size_t i = 0; i < h.size(); ++i)
        if (h[i] > ALimit) doCiecia[i] = 0;
    std::vector<std::vector<int>> odrzucone;
    for (const std::vector<int>& p : paski)
        if (p.size() == 1 && p.front() < 0) odrzucone.push_back(p);
    const auto wez = [&](std::vector<std::vector<int>> ADokladne) {
        if (ADokladne.empty() || !(koszt(ADokladne.begin(), ADokladne.end()) < koszt(paski.begin(), paski.end()))) return;
        ADokladne.insert(ADokladne.end(), odrzucone.begin(), odrzucone.end());
        paski = std::move(ADokladne);
    };
    if (APoprzednia) wez(NaprawionePaski(*APoprzednia, h, doCiecia, ALimit));
    int kupione = static_cast<int>(koszt(paski.begin(), paski.end()).first);
    AGranica = std::min(kupione, GranicaL2(h, doCiecia, ALimit));
    if (kupione <= AGranica) return paski;
    AGranica = std::min(kupione, std::max(AGranica, GranicaDFF(h, doCiecia, ALimit)));
    if (kupione <= AGranica) return paski;
    // The group's last duals first: an edit's packing at their bound needs no LP.
    if (!ADuale.empty()) {
        std::vector<double> y(h.size(), 0);
        for (const auto& [dlugosc, dual] : ADuale) {
            const auto it = std::lower_bound(h.begin(), h.end(), dlugosc);
            if (it != h.end() && *it == dlugosc) y[static_cast<size_t>(it - h.begin())] = dual;
        }
        AGranica = std::max(AGranica, TCiecieLP(h, doCiecia, ALimit).GranicaZDuali(std::move(y), kupione));
        if (kupione <= AGranica) return paski;
    }
    // The packing in hand one stock length fewer, as long as that works, before any LP; first fit
    // decreasing's keeps other pieces together, so it is tried too.
    while (kupione > AGranica) {
        std::vector<const std::vector<std::vector<int>>*> pakowania{&paski};
        if (ffd != paski && static_cast<int>(koszt(ffd.begin(), ffd.end()).first) == kupione) pakowania.push_back(&ffd);
        wez(PrzepakowanePaski(pakowania, h, doCiecia, ALimit, kupione - 1));
        const int teraz = static_cast<int>(koszt(paski.begin(), paski.end()).first);
        if (teraz == kupione) break;
        kupione = teraz;
    }
    if (kupione <= AGranica) return paski;
    // The LP from the start of the search serves when it is of the same pieces and its bound is
    // the LP's own or proves the packing in hand (it may have stopped at a lower target).
    std::unique_ptr<TCiecieLP> lpNowe;
    if (!lpPoczatku || doCiecia != wszystkie || !(lpPoczatku->Zbiezne() || lpPoczatku->Granica() >= kupione)) {
        lpNowe = std::make_unique<TCiecieLP>(h, doCiecia, ALimit);
        // Lengths no longer cut drop out of a pattern; counts shrink to the pieces there are.
        std::vector<std::vector<int>> wzorce;
        for (const std::vector<std::pair<double, int>>& w : AWzorce) {
            std::vector<int> wz(h.size(), 0);
            for (const auto& [dlugosc, ile] : w) {
                const auto it = std::lower_bound(h.begin(), h.end(), dlugosc);
                if (it != h.end() && *it == dlugosc) {
                    const size_t i = static_cast<size_t>(it - h.begin());
                    wz[i] = std::min(ile, doCiecia[i]);
                }
            }
            wzorce.push_back(std::move(wz));
        }
        // Without the group's last patterns, those of the packings in hand save most columns.
        if (wzorce.empty()) {
            wzorce = Wzorce(h.size(), paski);
            const std::vector<std::vector<int>> zFfd = Wzorce(h.size(), ffd);
            wzorce.insert(wzorce.end(), zFfd.begin(), zFfd.end());
        }
        lpNowe->DodajWzorce(wzorce);
    }
    TCiecieLP& lp = lpNowe ? *lpNowe : *lpPoczatku;
    const auto zapamietajWzorce = [&] {
        ADuale.clear();
        for (size_t i = 0; i < lp.Duale().size(); ++i)
            if (lp.Duale()[i] > 0) ADuale.emplace_back(h[i], lp.Duale()[i]);
        AWzorce.clear();
        for (const std::vector<int>& w : lp.Wzorce()) {
            std::vector<std::pair<double, int>> wz;
            for (size_t i = 0; i < w.size(); ++i)
                if (w[i] > 0) wz.emplace_back(h[i], w[i]);
            AWzorce.push_back(std::move(wz));
        }
    };
    AGranica = std::max(AGranica, lp.Granica(kupione));
    if (kupione <= AGranica) {
        zapamietajWzorce();
        return paski;
    }
    wez(ZCalychLP(lp, h, ALimit, AGranica));
    if (koszt(paski.begin(), paski.end()).first <= static_cast<size_t>(AGranica)) {
        zapamietajWzorce();
        return paski;
    }
    wez(lp.Pakuj(kupione, BudzetDokladny));
    zapamietajWzorce();
    // The integer program sees only the generated patterns; bin completion sees them all.
    if (koszt(paski.begin(), paski.end()).first > static_cast<size_t>(AGranica) &&
        static_cast<long long>(AGranica + 1) * static_cast<long long>(h.size() + 1) <= MaksGlebokoscDopelniania)
        wez(TDopelnianie(h, doCiecia, ALimit, BudzetDowodu * (AGranica + 1)).Pakuj(AGranica));
    return paski;
}

QList<TPakowanieElem> TOptymalizacja::PakujGrupe(QList<TStudniaElem>& AL, double ALimit, const TElemList* AMagazyn,
                                                 TPamiecPakowania& APamiec) const {
    // Pieces by distinct length, each length's pieces in list order.
    TPamiecPakowania dane;
    std::vector<std::deque<TStudniaElem>> kawalki;
    for (const TStudniaElem& e : AL) {
        if (dane.H.empty() || e.HElem != dane.H.back()) {
            dane.H.push_back(e.HElem);
            kawalki.emplace_back();
        }
        kawalki.back().push_back(e);
    }
    AL.clear();
    for (const std::deque<TStudniaElem>& d : kawalki) dane.Liczba.push_back(static_cast<int>(d.size()));
    dane.Limit = ALimit;
    // Each group measures "good enough" against its own stock, not against the pipes' 6 m.
    dane.Prog = K.DokladnoscWsp() * ALimit;
    dane.Algorytm = FAlgorytm;
    for (int i = 0; i < AMagazyn->Count(); ++i) dane.Magazyn.push_back(AMagazyn->Items(i)->Hmax());
    if (!APamiec.TeSameDane(dane)) {
        std::vector<TPamiecPakowania> poprzednie = std::move(APamiec.Poprzednie);
        const auto znana = std::find_if(poprzednie.begin(), poprzednie.end(), [&](const TPamiecPakowania& p) { return p.TeSameDane(dane); });
        if (znana != poprzednie.end()) {
            dane.Paski = std::move(znana->Paski);
            dane.GranicaLP = znana->GranicaLP;
            poprzednie.erase(znana);
            dane.Wzorce = std::move(APamiec.Wzorce);
            dane.Duale = std::move(APamiec.Duale);
        } else {
            dane.Wzorce = std::move(APamiec.Wzorce);
            dane.Duale = std::move(APamiec.Duale);
            // Carried over only within the same settings: another algorithm or stock packs anew.
            const bool poprzednia = APamiec.Limit == dane.Limit && APamiec.Prog == dane.Prog && APamiec.Algorytm == dane.Algorytm &&
                                    APamiec.Magazyn == dane.Magazyn && !APamiec.H.empty();
            dane.Paski = Paski(dane.H, dane.Liczba, dane.Limit, dane.Prog, AMagazyn, dane.GranicaLP, poprzednia ? &APamiec : nullptr, dane.Wzorce,
                               dane.Duale);
        }
        if (!APamiec.H.empty()) {
            APamiec.Wzorce.clear();
            APamiec.Duale.clear();
            poprzednie.insert(poprzednie.begin(), std::move(APamiec));
        }
        if (poprzednie.size() > TPamiecPakowania::Pamietane) poprzednie.resize(TPamiecPakowania::Pamietane);
        dane.Poprzednie = std::move(poprzednie);
        APamiec = std::move(dane);
    }

    QList<TPakowanieElem> wynik;
    const auto wez = [&](int i) {
        std::deque<TStudniaElem>& d = kawalki[i];
        TStudniaElem e = FRosnaco ? d.front() : d.back();
        if (FRosnaco)
            d.pop_front();
        else
            d.pop_back();
        return e;
    };
    for (const std::vector<int>& pasek : APamiec.Paski) {
        if (pasek.size() == 1 && pasek.front() < 0) {
            wez(-1 - pasek.front());
            continue;
        }
        TPakowanieElem b{0, 0, {}};
        for (int i : pasek) {
            b.ListaStudni.append(wez(i));
            b.HElem += b.ListaStudni.last().HElem;
        }
        wynik.append(std::move(b));
    }
    return wynik;
}

const TElement* TOptymalizacja::DajMagazynowy(const TElemList* AMagazyn, double AHElem, TElemList* AWynik) {
    for (int i = 0; i < AMagazyn->Count(); ++i) {
        const TElement* m = AMagazyn->Items(i);
        if (m->Hmax() < AHElem) continue;
        if (!AWynik) return m;
        auto* kopia = new TElement(&P, false);
        kopia->Assign(m);
        AWynik->Add(kopia);
        return kopia;
    }
    return nullptr;
}

TElement* TOptymalizacja::DodajKopie(const TElement* AWzor, TElemList* ALista, int ANumTag, TElemList* AWynik) {
    TElement* e = nullptr;
    if (ALista) {
        e = new TElement(ALista, false);
        e->Assign(AWzor);
        e->UstawNumTag(ANumTag);
        ALista->Add(e);
    }
    if (!AWynik) return e;
    // The project's list keeps its own copy: the well's lists are rebuilt by the runs.
    auto* w = new TElement(&P, false);
    w->Assign(e ? e : AWzor);
    w->UstawNumTag(ANumTag);
    AWynik->Add(w);
    return e;
}

void TOptymalizacja::PakujRury() {
    const TTypyStudni grupy = LiczoneGrupy();
    for (int g = 0; g < TProjekt::LiczbaTypowStudni; ++g)
        if (FGrupaZmieniona[g] || !grupy.Zawiera(static_cast<TTypStudni>(g))) {
            if (FGrupaZmieniona[g] || P.OListaRur[g]->Count() > 0) ++P.OWersjeGrup[g];
            P.OListaRur[g]->Clear();
        }
    for (TTypStudni g : KolejnoscGrup) {
        if (!grupy.Zawiera(g)) continue;
        // A group whose pieces are those of the last run keeps its stock list; only its wells
        // built again get their pieces.
        TElemList* wynik = FGrupaZmieniona[g] ? P.OListaRur[g] : nullptr;
        for (const TPakowanieElem& best : FPakowaniaRur[g]) {
            const TElement* rura = DajMagazynowy(P.ODefElemListaRur[g], best.HElem, wynik);
            if (!rura) continue;
            if (Log().Active()) Log().Add(QStringLiteral("LISTA pak : ") + Liczba(best.HElem));
            for (const TStudniaElem& e : best.ListaStudni) {
                TStudnia* s = e.Studnia;
                // A well kept as it is still has its seals and connectors in a stock list made again.
                TElemList* lista = DoBudowy(s) ? s->OElementy() : nullptr;
                if (!lista && !wynik) continue;
                if (lista) {
                    if (Log().Active()) Log().Add(QStringLiteral(" ") + s->Nazwa() + QStringLiteral(" : ") + Liczba(e.HElem));
                    TElement* odcinek = TElement::CreateVirtual(rura, lista, e.HElem);
                    odcinek->UstawNumTag(e.NumTag);
                    lista->Add(odcinek);
                }
                if (g == stR1000NG)
                    for (int u = 0; u < 2; ++u) DodajKopie(P.ODefElemUszcz, lista, e.NumTag, wynik);
                if (e.Wysoka && s->TypStudni() != stJ400) DodajKopie(P.ODefElemZlacz[g], lista, e.NumTag, wynik);
            }
        }
    }
}

void TOptymalizacja::PakujDrabinki() {
    if (FDrabinyZmienione || !K.LiczoneDraby()) {
        if (FDrabinyZmienione || P.OListaDrab->Count() > 0) ++P.OWersjeGrup[stR1000NG];
        P.OListaDrab->Clear();
    }
    if (!K.LiczoneDraby()) return;
    TElemList* wynik = FDrabinyZmienione ? P.OListaDrab : nullptr;
    for (const TPakowanieElem& best : FPakowanieDrab) {
        const TElement* drabina = DajMagazynowy(P.ODefElemListaDrab, best.HElem, wynik);
        if (!drabina) continue;
        const QList<int> obejmy = ObejmyDrabin(best, drabina);
        if (Log().Active()) Log().Add(QStringLiteral("LISTA Drab pak : ") + Liczba(best.HElem));
        for (int i = 0; i < best.ListaStudni.size(); ++i) {
            const TStudniaElem& e = best.ListaStudni[i];
            TStudnia* s = e.Studnia;
            // A well kept as it is still has its clamps in a stock list made again.
            TElemList* lista = DoBudowy(s) ? s->ODodatki() : nullptr;
            if (lista) {
                TElement* odcinek = TElement::CreateVirtual(drabina, lista, e.HElem);
                odcinek->UstawNumTag(e.NumTag);
                lista->Add(odcinek);
            }
            if (lista || wynik)
                for (int o = 0; o < obejmy[i]; ++o) DodajKopie(P.ODefElemObejma, lista, e.NumTag, wynik);
            if (Log().Active()) Log().Add(QStringLiteral(" ") + s->Nazwa() + QStringLiteral(" : ") + Liczba(e.HElem));
        }
    }
}
