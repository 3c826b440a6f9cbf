#include "Encje/TStudnia/GeneracjaPredef.h"

#include "Encje/TKatalogModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// The ladder reaches 140 mm above the shaft it is chosen for.
constexpr double DrabinkaPonadTrzon = 140;
constexpr double MaksTrzonDrabinkiM = 5;
// The shortest shaft a ladder is fitted to, in millimetres as the well's check measures it.
constexpr double MinTrzonDrabinki = 400;

const TElement& Wymagaj(const TElement* AElement) {
    if (!AElement) throw EZlaDefinicjaPredef();
    return *AElement;
}

const TElement& Pierwszy(const TElemList* ALista) {
    if (!ALista || ALista->Count() == 0) throw EZlaDefinicjaPredef();
    return *ALista->Items(0);
}

// Any failure of a step that needs the definition means the definition cannot make the height.
template <typename F>
auto WedlugDefinicji(F AKrok) -> decltype(AKrok()) {
    try {
        return AKrok();
    } catch (const EZlaDefinicjaPredef&) {
        throw;
    } catch (const std::exception& E) {
        Log().AddError(QString::fromUtf8(E.what()));
        throw EZlaDefinicjaPredef();
    }
}

// Takes members of a family (ascending maximum heights) until the rest drops below zero: each
// time the first member longer than the rest, or the longest. At least one is taken, and a rest
// of exactly zero takes one more: a filled well keeps a part to cut, so every adjustable part
// above it keeps its range. Returns how many were taken.
int UlozRodzine(const TElemList* ARodzina, double AReszta, bool AJedenRaz, const std::function<void(const TElement&)>& ADodaj) {
    int n = 0;
    do {
        const TElement* wybrany = &Pierwszy(ARodzina);
        for (int i = 0; i < ARodzina->Count(); ++i) {
            wybrany = ARodzina->Items(i);
            if (wybrany->Hmax() > AReszta) break;
        }
        // A longest member of no height would never use the rest up.
        if (AReszta >= 0 && wybrany->Hmax() <= 0) throw EZlaDefinicjaPredef();
        ADodaj(*wybrany);
        AReszta -= wybrany->Hmax();
        ++n;
    } while (!(AReszta < 0 || AJedenRaz));
    return n;
}

TOwned<TElement> Kopia(const TElement& AWzorzec) {
    TOwned<TElement> k(new TElement(nullptr));
    k->Assign(&AWzorzec);
    return k;
}

double SumaMin(std::initializer_list<const TElement*> AElementy) {
    double s = 0;
    for (const TElement* e : AElementy) s += Wymagaj(e).Hmin();
    return s;
}

// Absent parts count as nothing.
double SumaMinObecnych(const QList<const TElement*>& AElementy) {
    double s = 0;
    for (const TElement* e : AElementy)
        if (e) s += e->Hmin();
    return s;
}

double SumaMax(std::initializer_list<const TElement*> AElementy) {
    double s = 0;
    for (const TElement* e : AElementy) s += Wymagaj(e).Hmax();
    return s;
}
}  // namespace

EStudzienkaZaNiska::EStudzienkaZaNiska() : Exception(QStringLiteral("Studzienka za niska. Nie można nic wygenerować")) {}

EZlaDefinicjaPredef::EZlaDefinicjaPredef()
    : Exception(QStringLiteral("Błędna definicja studzienki predefiniowanej. Nie można wygenerować takiej wysokości")) {}

TDefinicjaPredefKatalogu::TDefinicjaPredefKatalogu(TTypStudni ATyp, TKlasaZwienczenia AKlasa, TKatalogModelu* ADane)
    : FStale(new TStudnia(nullptr)) {
    FStale->UstawTypStudni(ATyp);
    FStale->UstawKlasaZwienczenia(AKlasa);
    TGeneratorStudniPredef g(FStale.get(), ADane);
    g.CzytajDefinicje();
    // The lists move here from the generator, which would free them.
    auto przejmij = [&](TElemList*& ALista, TOwned<TElemList>& ACel) {
        if (!ALista) return;
        g.RemoveComponent(ALista);
        ACel.reset(ALista);
        ALista = nullptr;
    };
    przejmij(g.ListaElementowPredefDyn, FDynamiczne);
    przejmij(g.ListaRur, FRury);
    przejmij(g.ListaDrabinek, FDrabinki);
    przejmij(g.ListaStudzienek, FStudzienki);
}

TDefinicjaPredefKatalogu::~TDefinicjaPredefKatalogu() = default;

TGeneratorStudniPredef::TGeneratorStudniPredef(TStudnia* AStudnia, TKatalogModelu* ADane, const TDefinicjaPredefKatalogu* ADefinicja)
    : TComponent(AStudnia, "TGeneratorStudniPredef"), Studnia(AStudnia), FDane(ADane), FDefinicja(ADefinicja) {}

TGeneratorStudniPredef::~TGeneratorStudniPredef() {
    // The lists are owned components unless a shared definition lent them; the roles point
    // into the first of them.
    if (FDefinicja) return;
    for (TElemList* l : {ListaStudzienek, ListaRur, ListaDrabinek, ListaElementowPredefDyn})
        if (l) l->Free();
}

TKatalogModelu& TGeneratorStudniPredef::Baza() const {
    TKatalogModelu* d = FDane ? FDane : KatalogModelu();
    if (!d) throw Exception(QStringLiteral("Brak połączenia z bazą danych"));
    return *d;
}

void TGeneratorStudniPredef::GenerujStudniePredefiniwana() {
    Generuj();
    // A ladder clamp of the definition belongs to the ladder: a well built without one (too
    // shallow, or a short variant) does not get the clamp either.
    TElemList* dodatki = Studnia->Dodatki();
    if (dodatki->DajPierwszyElement(TRelTypy{rtDrabinka})) return;
    for (int i = dodatki->Count() - 1; i >= 0; --i)
        if (dodatki->Items(i)->RelTyp() == rtObejmaDrab) dodatki->Items(i)->Free();
}

void TGeneratorStudniPredef::CzytajDefinicje() {
    Baza().CzytajStudPredefElStale(Studnia, Studnia->TypStudniStr(), Studnia->KlasaZwienczeniaStr());
    TPartiaKatalogu partia(&Baza());
    CzytajElementyDynamiczne();
}

void TGeneratorStudniPredef::WstawDefinicje() {
    // Copies in the order the read left them in, so the stack is the one a read would make.
    Studnia->ClearElementyIDodatki();
    const TStudnia& stale = *FDefinicja->FStale;
    for (auto [z, cel] : {std::pair{stale.Elementy(), Studnia->Elementy()}, std::pair{stale.Dodatki(), Studnia->Dodatki()}})
        for (int i = 0; i < z->Count(); ++i) cel->Add(Kopia(*z->Items(i)).release());
    ListaElementowPredefDyn = FDefinicja->FDynamiczne.get();
    UstawRole();
    ListaStudzienek = FDefinicja->FStudzienki.get();
    ListaRur = FDefinicja->FRury.get();
    ListaDrabinek = FDefinicja->FDrabinki.get();
}

void TGeneratorStudniPredef::Generuj() {
    if (FDefinicja)
        WstawDefinicje();
    else
        Baza().CzytajStudPredefElStale(Studnia, Studnia->TypStudniStr(), Studnia->KlasaZwienczeniaStr());

    TPartiaKatalogu partia(&Baza());
    if (!FDefinicja) CzytajElementyDynamiczne();
    const double H = Studnia->HStudni();
    if (H < WedlugDefinicji([this] { return NajnizszaStudnia(); })) throw EStudzienkaZaNiska();
    if (H >= WedlugDefinicji([this] { return MiejsceNaRury(); })) {
        Wypelnij();
        return;
    }
    WedlugDefinicji([this] {
        switch (Studnia->TypStudni()) {
        case stR1000NG: KrotkaStudniaR1000NG(); break;
        case stR1000: KrotkaStudniaR1000(); break;
        case stR600:
        case stR425: KrotkaStudniaZKineta(); break;
        default: throw EZlaDefinicjaPredef();
        }
    });
}

void TGeneratorStudniPredef::CzytajElementyDynamiczne() {
    TKatalogModelu& d = Baza();
    const TTypStudni typ = Studnia->TypStudni();
    auto przejmij = [this](TOwned<TElemList> ALista) {
        InsertComponent(ALista.get());
        return ALista.release();
    };
    ListaElementowPredefDyn = przejmij(d.DajListeElementowPredefDyn(typ, Studnia->KlasaZwienczenia()));
    UstawRole();
    if (Studzienka) ListaStudzienek = przejmij(d.DajListeElementowPredefGrup(Studzienka, typ));
    if (Rura) ListaRur = przejmij(d.DajListeElementowPredefGrup(Rura, typ));
    if (Drabinka) ListaDrabinek = przejmij(d.DajListeElementowPredefGrup(Drabinka, typ));
}

void TGeneratorStudniPredef::UstawRole() {
    for (int i = 0; i < ListaElementowPredefDyn->Count(); ++i) {
        TElement* e = ListaElementowPredefDyn->Items(i);
        switch (e->RelTyp()) {
        case rtAdapter: Adapter = e; break;
        case rtDrabinka: Drabinka = e; break;
        case rtPierscien:
        case rtRura:
        case rtRuraKiel: Rura = e; break;
        case rtStudzienka: Studzienka = e; break;
        case rtUszczelka: Uszczelka = e; break;
        case rtZlaczka: Zlaczka = e; break;
        case rtZlaczkaUszcz: ZlaczkaUszcz = e; break;
        default: break;
        }
    }
}

double TGeneratorStudniPredef::NajnizszaStudnia() const {
    const TElemList* stos = Studnia->Elementy();
    switch (Studnia->TypStudni()) {
    case stR1000NG: return Wymagaj(stos->DajPierwszyElement(TTypyElementow{elKineta})).Hmin() + Pierwszy(ListaRur).Hmin();
    case stR1000: {
        const double kineta = Wymagaj(stos->DajPierwszyElement(TTypyElementow{elKineta})).Hmin();
        const double m = kineta + Pierwszy(ListaRur).Hmin();
        // When the shortest ring is no lower than the extension, every well too low to be filled
        // is the short one of base, seal, extension and cone, and that stack cannot be made
        // lower than its parts: below them nothing that passes the check can be generated.
        const TElement* X = stos->DajPierwszyElement(TRelTypy{rtInnyPrZwie});
        if (!X || m < kineta + X->Hmin()) return m;
        return std::max(m, SumaMinObecnych(KrotkiStosR1000()));
    }
    case stR600:
    case stR425: {
        const TOwned<TElement> kineta(Baza().DajElement(Studnia->TypStudni(), rtKineta));
        return Wymagaj(kineta.get()).Hmin() + stos->Hmin(TTypyElementow{elZwienczenie});
    }
    default: return Pierwszy(ListaRur).Hmin() + Studnia->Hmin();
    }
}

double TGeneratorStudniPredef::MiejsceNaRury() const {
    const TElemList* stos = Studnia->Elementy();
    const double rura = Pierwszy(ListaRur).Hmin();
    switch (Studnia->TypStudni()) {
    case stR1000NG:
    case stR1000: {
        double b = rura + stos->Hmin(TTypyElementow{elZwienczenie});
        if (const TElement* k = stos->DajPierwszyElement(TTypyElementow{elKineta})) b += k->Hmin();
        if (const TElement* x = stos->DajPierwszyElement(TRelTypy{rtInnyPrZwie})) b += x->Hmin();
        return b;
    }
    case stR600:
    case stR425: return rura + stos->Hmin();
    default: return rura + Studnia->Hmin();
    }
}

void TGeneratorStudniPredef::DodajKopie(const TElement* AWzorzec) { Studnia->Elementy()->AddInteligetnie(Kopia(*AWzorzec).release()); }

void TGeneratorStudniPredef::Wypelnij() {
    const double reszta = Studnia->HStudni() - Studnia->Hmax();
    int n = 0;
    if (Rura)
        n = WedlugDefinicji([&] {
            return UlozRodzine(ListaRur, reszta, Studnia->TypStudni() == stJ400, [this](const TElement& e) { DodajKopie(&e); });
        });
    if (Drabinka && Studnia->HRurM() <= MaksTrzonDrabinkiM && Studnia->HRur() >= MinTrzonDrabinki)
        WedlugDefinicji([&] {
            return UlozRodzine(ListaDrabinek, reszta + DrabinkaPonadTrzon, false,
                               [this](const TElement& e) { Studnia->Dodatki()->Add(Kopia(e).release()); });
        });

    const int laczenia = std::max(n - 1, 0);
    if (ZlaczkaUszcz)
        for (int i = 0; i < laczenia; ++i) DodajKopie(ZlaczkaUszcz);
    int uszczelki = 0;
    if (Zlaczka) {
        for (int i = 0; i < laczenia; ++i) DodajKopie(Zlaczka);
        uszczelki = n + laczenia + 1;
    } else {
        uszczelki = n + 1;
    }
    if (Uszczelka)
        for (int i = 0; i < uszczelki; ++i) DodajKopie(Uszczelka);
}

void TGeneratorStudniPredef::ZastapStos(const QList<const TElement*>& ANowe) {
    std::vector<TOwned<TElement>> kopie;
    for (const TElement* e : ANowe) kopie.push_back(Kopia(Wymagaj(e)));
    Studnia->Elementy()->Clear();
    for (auto& k : kopie) Studnia->Elementy()->AddInteligetnie(k.release());
}

void TGeneratorStudniPredef::KrotkaStudniaR1000NG() {
    const TElemList* stos = Studnia->Elementy();
    const TElement* K = stos->DajPierwszyElement(TTypyElementow{elKineta});
    const TElement* X = stos->DajPierwszyElement(TRelTypy{rtInnyPrZwie});
    // Closure parts of the well's own class where the catalogue has them: a B125 well must not
    // get the D400 top at twice the price. The line's first part otherwise.
    const TOwned<TElemList> klasy(new TElemList(nullptr, false));
    Baza().CzytajListeWszystkichElementow(klasy.get(), TypyProste::Kod(stR1000NG), TypyProste::Kod(Studnia->KlasaZwienczenia()),
                                          TypyProste::Kod(tbZ));
    const auto czesc = [&](TRelTyp ARelTyp) {
        for (int i = 0; i < klasy->Count(); ++i)
            if (klasy->Items(i)->RelTyp() == ARelTyp) return Kopia(*klasy->Items(i));
        return TOwned<TElement>(Baza().DajElement(stR1000NG, ARelTyp));
    };
    const TOwned<TElement> A = czesc(rtAdapter);
    const TOwned<TElement> W = czesc(rtWlazZel);
    const TOwned<TElement> P = czesc(rtPokrywa);
    const TElement* rura = &Pierwszy(ListaRur);
    const double H = Studnia->HStudni();
    if (H < SumaMin({K, X, P.get()}))
        ZastapStos({K, rura});
    else if (H < SumaMax({K, X, P.get()}))
        ZastapStos({K, X, P.get()});
    else if (H < SumaMin({K, X, A.get(), W.get()}))
        ZastapStos({K, rura});
    else
        ZastapStos({K, X, A.get(), W.get()});
}

QList<const TElement*> TGeneratorStudniPredef::KrotkiStosR1000() const {
    const TElemList* stos = Studnia->Elementy();
    const TElement* S = nullptr;
    for (int i = 0; i < ListaElementowPredefDyn->Count(); ++i)
        if (ListaElementowPredefDyn->Items(i)->RelTyp() == rtUszczelka) S = ListaElementowPredefDyn->Items(i);
    return {stos->DajPierwszyElement(TTypyElementow{elKineta}), S, stos->DajPierwszyElement(TRelTypy{rtInnyPrZwie}),
            stos->DajPierwszyElement(TTypyElementow{elZwienczenie})};
}

void TGeneratorStudniPredef::KrotkaStudniaR1000() {
    const TElemList* stos = Studnia->Elementy();
    const TElement& K = Wymagaj(stos->DajPierwszyElement(TTypyElementow{elKineta}));
    const TElement& X = Wymagaj(stos->DajPierwszyElement(TRelTypy{rtInnyPrZwie}));
    const double H = Studnia->HStudni();
    if (H < K.Hmin() + X.Hmin()) {
        Pierwszy(ListaRur);
        for (int i = 0; i < ListaRur->Count(); ++i) {
            const TElement* p = ListaRur->Items(i);
            if (K.Hmax() + p->Hmax() >= H) {
                ZastapStos({&K, p});
                return;
            }
        }
        // No ring of the family reaches the height.
        throw EZlaDefinicjaPredef();
    }
    if (!(H < Pierwszy(ListaRur).Hmin() + K.Hmin() + X.Hmin() + stos->Hmin(TTypyElementow{elZwienczenie})))
        throw EZlaDefinicjaPredef();
    const QList<const TElement*> krotki = KrotkiStosR1000();
    // A stack taller than the well would be handed back as a well that does not fit.
    if (H < SumaMinObecnych(krotki)) throw EZlaDefinicjaPredef();
    ZastapStos(krotki);
}

void TGeneratorStudniPredef::KrotkaStudniaZKineta() {
    TElemList* stos = Studnia->Elementy();
    stos->Clear(TTypyElementow{elKineta});
    TOwned<TElement> F(Baza().DajElement(Studnia->TypStudni(), rtKineta, true));
    Wymagaj(F.get());
    // The stack owns the custom order from here on, not the database object.
    if (F->Owner()) F->Owner()->RemoveComponent(F.get());
    const double cel = Studnia->HStudni() - stos->Hmax();
    F->UstawHmin(cel);
    F->UstawHmax(cel);
    TElement* zamowienie = F.release();
    stos->AddInteligetnie(zamowienie);

    const TOwned<TElemList> bazowe(new TElemList(nullptr, false));
    Baza().CzytajListeElementowFormularza(bazowe.get(), zamowienie->Indeks());
    const TElement& baza = Pierwszy(bazowe.get());
    zamowienie->UstawKinetaNaZamowienie(Kopia(baza).release());
    const double dlugosc = cel - zamowienie->KinetaNaZamowienie()->Hmin();
    // An order cannot carry a shaft pipe of negative length.
    if (dlugosc < 0) throw EZlaDefinicjaPredef();
    zamowienie->ParamNaZamowienie.H = dlugosc;
    // The effective heights changed: the well's cached shaft length must be recomputed.
    zamowienie->Zmieniono();
}

// ---------------------------------------------------------------------------------------------
// Saving a well as the definition of its type and class

namespace {
constexpr TRelTypy RelRury{rtPierscien, rtRura, rtRuraKiel};
constexpr TRelTypy RelZlaczki{rtZlaczka, rtZlaczkaUszcz};
constexpr TRelTypy RelUszczelki{rtUszczelka};
constexpr TRelTypy RelDrabinki{rtDrabinka};
constexpr TRelTypy RelObejmy{rtObejmaDrab};

int Sztuk(const TStudnia& AStudnia, TRelTypy ARelTypy) {
    int n = 0;
    for (int i = 0; i < AStudnia.CountElementyIDodatki(); ++i) {
        const TElement* e = AStudnia.DajElementAlboDodatek(i);
        if (ARelTypy.Zawiera(e->RelTyp())) n += std::max(e->LSztuk(), 1);
    }
    return n;
}

void DopiszKopie(TStudnia& ADefinicja, const TElemList* AZrodlo, TRelTypy ARelTypy) {
    for (int i = 0; i < AZrodlo->Count(); ++i)
        if (ARelTypy.Zawiera(AZrodlo->Items(i)->RelTyp())) ADefinicja.Dodatki()->Add(Kopia(*AZrodlo->Items(i)).release());
}
}  // namespace

EZlaDefinicjaPredefZapis::EZlaDefinicjaPredefZapis(const QString& ATypStudni)
    : Exception(QStringLiteral("Studzienka nie ma rury trzonowej, a ani dotychczasowa definicja studzienki predefiniowanej, "
                               "ani katalog nie podają rur trzonowych typu %1. Dodaj do studzienki rurę trzonową, żeby "
                               "zapisać ją jako wzorzec")
                    .arg(ATypStudni)) {}

TOwned<TStudnia> DajDefinicjePredef(const TStudnia& AStudnia, TKatalogModelu& ADane) {
    TOwned<TStudnia> definicja(new TStudnia(nullptr));
    definicja->Assign(&AStudnia);
    const int rury = Sztuk(AStudnia, RelRury);
    const bool bezDrabinki = AStudnia.HRurM() > MaksTrzonDrabinkiM || AStudnia.HRur() < MinTrzonDrabinki;
    // Families the height decided, so that the well says nothing about them.
    TRelTypy pominiete;
    if (rury == 0) pominiete = RelRury;
    if (rury == 0 && Sztuk(AStudnia, RelUszczelki) == 0) pominiete = pominiete | RelUszczelki;
    if (rury < 2 && Sztuk(AStudnia, RelZlaczki) == 0) pominiete = pominiete | RelZlaczki;
    if (bezDrabinki && Sztuk(AStudnia, RelDrabinki) == 0) pominiete = pominiete | RelDrabinki;
    if (pominiete.Pusty()) return definicja;

    TPartiaKatalogu partia(&ADane);
    const TOwned<TElemList> dotychczasowe = ADane.DajListeElementowPredefDyn(AStudnia.TypStudni(), AStudnia.KlasaZwienczenia());
    DopiszKopie(*definicja, dotychczasowe.get(), pominiete);
    // The generator removes the ladder's clamp with the ladder; it comes back with it.
    if (pominiete.Zawiera(rtDrabinka) && Sztuk(*definicja, RelDrabinki) > 0 && Sztuk(AStudnia, RelObejmy) == 0) {
        const TOwned<TStudnia> stale(new TStudnia(nullptr));
        stale->UstawTypStudni(AStudnia.TypStudni());
        stale->UstawKlasaZwienczenia(AStudnia.KlasaZwienczenia());
        ADane.CzytajStudPredefElStale(stale.get(), AStudnia.TypStudniStr(), AStudnia.KlasaZwienczeniaStr());
        DopiszKopie(*definicja, stale->Elementy(), RelObejmy);
        DopiszKopie(*definicja, stale->Dodatki(), RelObejmy);
    }
    if (Sztuk(*definicja, RelRury) > 0) return definicja;
    // A definition already without pipes (saved so before): the line's predefined pipe family.
    for (const TRelTyp rel : {rtRura, rtRuraKiel, rtPierscien}) {
        const TElement* rura = ADane.DajElement(AStudnia.TypStudni(), rel);
        if (rura && ADane.DajListeElementowPredefGrup(rura, AStudnia.TypStudni())->Count() > 0) {
            definicja->Dodatki()->Add(Kopia(*rura).release());
            return definicja;
        }
    }
    throw EZlaDefinicjaPredefZapis(AStudnia.TypStudniStr());
}
