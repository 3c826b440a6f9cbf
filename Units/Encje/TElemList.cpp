/*
 * Implements the well's element list on top of the remembered list. Adding takes over unowned
 * elements and can place them where TRelacje decides, the copy methods rebuild the list from
 * another list, and the queries scan the elements for sums, prices and matches. Every scan goes
 * through Element, a static cast of the base list's items, so the list may hold only TElement
 * objects. The copy methods and Clear(Typy) report once through Zmieniono at the end, and Rewizja
 * caches the newest element revision until something read here changes.
 */
#include "Encje/TElemList.h"

#include "Encje/TRelacje.h"
#include "Platforma/Wyjatek.h"

#include <algorithm>

namespace {
TRejestracjaKlasy<TElemList> rejestracja("TElemList");
}

TElemList::TElemList(TComponent* AOwner, bool AZapisywalna) : TListaPamietana(AOwner, AZapisywalna, "TElemList") {}

TElement* TElemList::Items(int AIndex) const { return Count() == 0 ? nullptr : Element(AIndex); }

void TElemList::UstawItems(int AIndex, TElement* AElement) {
    TListaPamietana::UstawItems(AIndex, AElement);
}

int TElemList::Add(TElement* AElement) {
    // Only an element with no owner is taken over; one owned elsewhere stays owned there and is
    // only listed here.
    if (AElement && !AElement->Owner()) InsertComponent(AElement);
    return TListaPamietana::Add(AElement);
}

void TElemList::AddInteligetnie(TElement* AElement) {
    if (AElement && !AElement->Owner()) InsertComponent(AElement);
    // A negative or past-the-end position from the relations means there is no better place, so
    // the element goes to the end.
    const int i = DajInteligetnyIndeksDodania(AElement);
    if (i < 0 || i >= Count())
        TListaPamietana::Add(AElement);
    else
        Insert(i, AElement);
}

int TElemList::DajInteligetnyIndeksDodania(const TElement* AElement) const { return TRelacje::DajInteligetnyIndeksDodania(AElement, this); }

// The copies are owned by Source's owner, so AddInteligetnie only places them; when Source has no
// owner, the copies have none either and this list takes them over.
void TElemList::AssignInteligetnie(const TElemList* Source) {
    Clear();
    if (!Source) throw Exception(QStringLiteral("AssignInteligetnie error"));
    for (int i = 0; i < Source->Count(); ++i) {
        auto* e = new TElement(Source->Owner());
        e->Assign(Source->Element(i));
        AddInteligetnie(e);
    }
    Zmieniono();
}

// Ownership is switched off while the list is emptied, so FList.Clear keeps the elements alive for
// re-adding. It is restored afterwards.
void TElemList::SortujInteligetnie() {
    const bool wlasne = OwnObjects();
    FList.SetOwnsObjects(false);
    QList<TElement*> elementy;
    for (int i = 0; i < Count(); ++i) elementy.append(Element(i));
    FList.Clear();
    for (TElement* e : elementy) AddInteligetnie(e);
    FList.SetOwnsObjects(wlasne);
}

// Each kept copy is owned by this list and is added without notification; the single Zmieniono
// after the loop reports the whole rebuild.
void TElemList::OAssign(const TElemList* Source) {
    Clear();
    if (!Source) throw Exception(QStringLiteral("OAssign error"));
    for (int i = 0; i < Source->Count(); ++i) {
        const TElement* z = Source->Element(i);
        if (z->Optymalizowany()) continue;
        auto* e = new TElement(this);
        e->Assign(z);
        DodajBezPowiadomienia(e);
    }
    Zmieniono();
}

quint64 TElemList::Rewizja() const {
    // Kept while no element read here changed and the list itself stayed: a project's wells are
    // read many times per command, their elements seldom change.
    const quint64 z = ZmianyCzytanych(this);
    // The cache is refreshed only when ZmianyCzytanych has moved since the last scan. The refresh
    // takes the maximum of all element revisions and stores it with the counter value it was taken
    // at.
    if (FSkladnikiPrzy != z) {
        quint64 r = 0;
        for (int i = 0; i < Count(); ++i) r = std::max(r, Element(i)->Rewizja(this));
        FRewizjaSkladnikow = r;
        FSkladnikiPrzy = z;
    }
    return std::max(CzytajRewizje(), FRewizjaSkladnikow);
}

// Walks from the end, so deleting position i leaves the positions still to visit unchanged.
void TElemList::Clear(TTypyElementow Typy) {
    for (int i = Count() - 1; i >= 0; --i)
        if (Typy.Zawiera(Element(i)->TypElementu())) FList.Delete(i);
    Zmieniono();
}

int TElemList::Count(TTypyElementow Typy) const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Typy.Zawiera(Element(i)->TypElementu())) ++n;
    return n;
}

template <typename F>
double TElemList::Suma(F AWartosc) const {
    double s = 0;
    for (int i = 0; i < Count(); ++i) s += AWartosc(*Element(i));
    return s;
}

double TElemList::Hmin() const {
    return Suma([](const TElement& e) { return e.DajHMin(); });
}
double TElemList::Hmax() const {
    return Suma([](const TElement& e) { return e.DajHMax(); });
}
// Elements of other types add 0, so the sum covers the matching elements only.
double TElemList::Hmin(TTypyElementow Typy) const {
    return Suma([Typy](const TElement& e) { return Typy.Zawiera(e.TypElementu()) ? e.DajHMin() : 0.0; });
}
double TElemList::Hmax(TTypyElementow Typy) const {
    return Suma([Typy](const TElement& e) { return Typy.Zawiera(e.TypElementu()) ? e.DajHMax() : 0.0; });
}
template <typename F>
double TElemList::SumaCen(F AWartosc) const {
    // Most elements are owned by the list: their project is found once.
    const TProjektModelu* projektListy = nullptr;
    // znany separates "not looked up yet" from "looked up and no project found", so a missing
    // project is not searched for again at each element.
    bool znany = false;
    double s = 0;
    for (int i = 0; i < Count(); ++i) {
        const TElement& e = *Element(i);
        if (e.Owner() != this) {
            s += AWartosc(e, e.DajProjekt());
            continue;
        }
        if (!znany) {
            // Looked up only at the first element the list owns, so a list holding only foreign
            // elements never searches.
            projektListy = TElement::ProjektElementowListy(this);
            znany = true;
        }
        s += AWartosc(e, projektListy);
    }
    return s;
}

double TElemList::Cena() const {
    return SumaCen([](const TElement& e, const TProjektModelu* p) { return e.CenaW(p); });
}
double TElemList::Cena(TRelTypy ARelTypy) const {
    return SumaCen([ARelTypy](const TElement& e, const TProjektModelu* p) { return ARelTypy.Zawiera(e.RelTyp()) ? e.CenaW(p) : 0.0; });
}
double TElemList::CenaBezUpustu() const {
    return SumaCen([](const TElement& e, const TProjektModelu* p) { return e.CenaBezUpustuW(p); });
}
double TElemList::CenaBezUpustu(TRelTypy ARelTypy) const {
    return SumaCen([ARelTypy](const TElement& e, const TProjektModelu* p) { return ARelTypy.Zawiera(e.RelTyp()) ? e.CenaBezUpustuW(p) : 0.0; });
}

// Scans the whole list and keeps overwriting the result. The match at the highest position, which
// is the lowest in the well, wins; the result is null when nothing matches.
template <typename F>
TElement* TElemList::Ostatni(F AWarunek) const {
    TElement* wynik = nullptr;
    for (int i = 0; i < Count(); ++i)
        if (AWarunek(*Element(i))) wynik = Element(i);
    return wynik;
}

bool TElemList::JestElement(const QString& AIndeks) const {
    return Ostatni([&](const TElement& e) { return e.Indeks() == AIndeks; }) != nullptr;
}

bool TElemList::JestKinetaOKacie(const QString& AKat) const {
    return Ostatni([&](const TElement& e) { return e.TypElementu() == elKineta && e.NaglowekWiersza() == AKat; }) != nullptr;
}

bool TElemList::JestKinetaOSrednicy(const QString& ASrednica) const {
    return Ostatni([&](const TElement& e) { return e.TypElementu() == elKineta && e.NaglowekKolumny() == ASrednica; }) != nullptr;
}

TElement* TElemList::DajKineteWgParam(const QString& AKat, const QString& ASrednica) const {
    const int i = DajIndKinetyWgParam(AKat, ASrednica);
    // The "MON" fallback is a position only; the element itself must match both headers.
    if (i < 0) return nullptr;
    TElement* e = Element(i);
    return (e->NaglowekWiersza() == AKat && e->NaglowekKolumny() == ASrednica) ? e : nullptr;
}

// Both headers are matched exactly first. Only for the angle "MON", a base channel with "MON" and
// an empty column header is the fallback. Asking ("MON", "160") with no exact match returns that
// channel's index, which DajKineteWgParam then rejects because its empty column header differs
// from "160".
int TElemList::DajIndKinetyWgParam(const QString& AKat, const QString& ASrednica) const {
    for (int i = 0; i < Count(); ++i) {
        const TElement* e = Element(i);
        if (e->TypElementu() == elKineta && e->NaglowekWiersza() == AKat && e->NaglowekKolumny() == ASrednica) return i;
    }
    if (AKat == QLatin1String("MON"))
        for (int i = 0; i < Count(); ++i) {
            const TElement* e = Element(i);
            if (e->TypElementu() == elKineta && e->NaglowekWiersza() == AKat && e->NaglowekKolumny().isEmpty()) return i;
        }
    return -1;
}

TElement* TElemList::DajPierwszyElement(TTypyElementow ATypy) const {
    return Ostatni([ATypy](const TElement& e) { return ATypy.Zawiera(e.TypElementu()); });
}

TElement* TElemList::DajPierwszyElement(TRelTypy ARelTypy) const {
    return Ostatni([ARelTypy](const TElement& e) { return ARelTypy.Zawiera(e.RelTyp()); });
}

TElement* TElemList::DajPierwszeZwienczenieTypu(TTypyZwienczenia ATypy) const {
    return Ostatni([ATypy](const TElement& e) { return ATypy.Zawiera(e.TypZwienczenia()); });
}
