/*
 * Implements the owner tree, two-sided free notification, the watching component list and the
 * class registry. Watching is kept on both sides: each observer's FWatched and each watched
 * component's FObservers, and Watch, Unwatch and both destructors keep the two in step. A
 * component being destroyed first tells its observers, then frees the components it still owns,
 * newest first, and finally leaves its own owner. TComponentList watches its items, so an item
 * freed elsewhere is removed from FItems through ComponentFreed. The registry maps class names to
 * factories for stream reading.
 */
#include "Platforma/TComponent.h"

#include "Platforma/Strumien.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace {
// The vectors hold each item once. Searched from the back: the newest items usually go first, so
// freeing a long list does not walk its owner's whole list per item.
template <typename T>
void UsunZ(std::vector<T*>& AWektor, const T* AWartosc) {
    // The reverse iterator is converted back with next(it).base(), which points at the found
    // element itself. Only the match nearest the back is removed, and an absent value changes
    // nothing.
    const auto it = std::find(AWektor.rbegin(), AWektor.rend(), AWartosc);
    if (it != AWektor.rend()) AWektor.erase(std::next(it).base());
}
}  // namespace

namespace {
// Past this many watched components an observer keeps their places.
constexpr std::size_t ProgMiejsc = 32;
}  // namespace

// Without this step a component freed later would call into an observer that no longer exists.
TFreeObserver::~TFreeObserver() {
    for (TComponent* c : FWatched) UsunZ(c->FObservers, this);
    FWatched.clear();
}

void TFreeObserver::Watch(TComponent* AComponent) {
    // The component's own observers are few, where a list may watch thousands: search those.
    if (!AComponent || std::find(AComponent->FObservers.begin(), AComponent->FObservers.end(), this) != AComponent->FObservers.end())
        return;
    // The hash is built when the 33rd component is watched: FWatched.size() is then 32, so entries
    // 0 to 31 get their indices and the new one gets 32. From then on every new component is added
    // to the hash.
    if (FMiejsca) {
        FMiejsca->insert(AComponent, FWatched.size());
    } else if (FWatched.size() >= ProgMiejsc) {
        FMiejsca = std::make_unique<QHash<TComponent*, std::size_t>>();
        FMiejsca->reserve(static_cast<qsizetype>(2 * ProgMiejsc));
        for (std::size_t i = 0; i < FWatched.size(); ++i) FMiejsca->insert(FWatched[i], i);
        FMiejsca->insert(AComponent, FWatched.size());
    }
    FWatched.push_back(AComponent);
    AComponent->FObservers.push_back(this);
}

// Only the observer's side is changed here. The destructor of the component has already emptied
// FObservers on the other side.
void TFreeObserver::Zapomnij(TComponent* AComponent) {
    if (!FMiejsca) {
        UsunZ(FWatched, AComponent);
        return;
    }
    const auto it = FMiejsca->constFind(AComponent);
    if (it == FMiejsca->constEnd()) return;
    // The last one takes the freed place.
    const std::size_t i = *it;
    FMiejsca->erase(it);
    TComponent* ostatni = FWatched.back();
    FWatched.pop_back();
    if (i < FWatched.size()) {
        FWatched[i] = ostatni;
        (*FMiejsca)[ostatni] = i;
    }
}

// Unwatch clears both sides, while Zapomnij clears only the observer's side.
void TFreeObserver::Unwatch(TComponent* AComponent) {
    if (!AComponent) return;
    Zapomnij(AComponent);
    UsunZ(AComponent->FObservers, this);
}

TComponent::TComponent(TComponent* AOwner, const char* AClassName) : FClassName(QString::fromLatin1(AClassName)) {
    // The owner takes the component in while only this base constructor has run.
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Watchers first, while the owner tree is still whole.
    std::vector<TFreeObserver*> obserwatorzy;
    // The swap empties FObservers first, so an observer that calls Unwatch from ComponentFreed
    // finds nothing left to remove. Zapomnij runs before the callback, so the observer's own list
    // is already clean.
    obserwatorzy.swap(FObservers);
    for (TFreeObserver* o : obserwatorzy) {
        o->Zapomnij(this);
        o->ComponentFreed(this);
    }
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        FComponents.pop_back();
        // Clearing FOwner keeps the child's destructor from calling RemoveComponent, which would
        // search this list again.
        c->FOwner = nullptr;
        delete c;
    }
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    // Giving a component to the owner it already has does nothing. Otherwise it first leaves its
    // previous owner.
    if (!AComponent || AComponent->FOwner == this) return;
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    AComponent->FOwner = this;
    FComponents.push_back(AComponent);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner != this) return;
    AComponent->FOwner = nullptr;
    UsunZ(FComponents, AComponent);
}

void TComponent::FreeNotification(TComponent* AComponent) {
    // AComponent is the observer here: it starts watching this component. Watching itself is
    // refused.
    if (AComponent && AComponent != this) AComponent->Watch(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (AComponent) AComponent->Unwatch(this);
}

void TComponent::WriteProperties(TWriter&) const {}

// The base class knows no property, so a stream naming any property fails when read into a plain
// TComponent.
bool TComponent::ReadProperty(const QString&, TReader&) { return false; }

// --- TComponentList ---

TComponentList::~TComponentList() { Clear(); }

void TComponentList::PozaZakresem(int AIndex) { throw EListError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(AIndex)); }

void TComponentList::Porzuc(TComponent* AComponent) {
    // The list may hold the same pointer twice but watches it only once. It stops watching only
    // when no copy is left.
    if (AComponent && !FItems.contains(AComponent)) Unwatch(AComponent);
}

void TComponentList::Zwolnij(TComponent* AComponent) {
    Porzuc(AComponent);
    // An owned item is freed only when no copy of it remains in the list. Because it is unwatched
    // first, its freeing does not call back into this list.
    if (FOwnsObjects && AComponent && !FItems.contains(AComponent)) AComponent->Free();
}

void TComponentList::SetItems(int AIndex, TComponent* AComponent) {
    // The index is checked by Items(). The new item is watched before the old one is released, and
    // storing the same pointer again does nothing.
    TComponent* stary = Items(AIndex);
    if (stary == AComponent) return;
    FItems[AIndex] = AComponent;
    Watch(AComponent);
    Zwolnij(stary);
}

int TComponentList::Add(TComponent* AComponent) {
    FItems.append(AComponent);
    Watch(AComponent);
    return Count() - 1;
}

void TComponentList::Insert(int AIndex, TComponent* AComponent) {
    // The bound Count()+1 allows inserting at the end.
    FItems.insert(SprawdzIndeks(AIndex, Count() + 1), AComponent);
    Watch(AComponent);
}

void TComponentList::Move(int ACurIndex, int ANewIndex) {
    SprawdzIndeks(ACurIndex, Count());
    SprawdzIndeks(ANewIndex, Count());
    if (ACurIndex != ANewIndex) FItems.move(ACurIndex, ANewIndex);
}

int TComponentList::Remove(TComponent* AComponent) {
    // Only the first occurrence is removed; the result is its index, or -1.
    const int i = IndexOf(AComponent);
    if (i >= 0) Delete(i);
    return i;
}

void TComponentList::Delete(int AIndex) {
    TComponent* c = FItems.takeAt(SprawdzIndeks(AIndex, Count()));
    Zwolnij(c);
}

// The item is never freed, even when the list owns its items. The result is null when the item is
// not in the list.
TComponent* TComponentList::Extract(TComponent* AComponent) {
    const int i = IndexOf(AComponent);
    if (i < 0) return nullptr;
    FItems.removeAt(i);
    Porzuc(AComponent);
    return AComponent;
}

void TComponentList::Clear() {
    // A long list whose items are each held once frees them without searching the rest per item.
    bool powtorzone = FItems.count() < 32;
    if (!powtorzone) {
        std::vector<TComponent*> kolejno(FItems.cbegin(), FItems.cend());
        std::sort(kolejno.begin(), kolejno.end());
        powtorzone = std::adjacent_find(kolejno.begin(), kolejno.end()) != kolejno.end();
    }
    if (powtorzone) {
        while (!FItems.isEmpty()) Delete(Count() - 1);
        return;
    }
    while (!FItems.isEmpty()) {
        TComponent* c = FItems.takeLast();
        if (!c) continue;
        Unwatch(c);
        // The item was unwatched just before, so freeing it does not call ComponentFreed on this
        // list.
        if (FOwnsObjects) c->Free();
    }
}

void TComponentList::Zastap(const QList<TComponent*>& ANowe) {
    const QSet<TComponent*> zostaja(ANowe.cbegin(), ANowe.cend());
    QList<TComponent*> stare = ANowe;
    // After the swap, FItems holds the new list. Watch ignores items that are already watched, and
    // only old items missing from the set are unwatched and freed.
    stare.swap(FItems);
    for (TComponent* c : FItems) Watch(c);
    for (TComponent* c : stare)
        if (c && !zostaja.contains(c)) {
            Unwatch(c);
            if (FOwnsObjects) c->Free();
        }
}

int TComponentList::IndexOf(const TComponent* AComponent) const {
    // QList<TComponent*>::indexOf takes a non-const pointer, hence the cast.
    return static_cast<int>(FItems.indexOf(const_cast<TComponent*>(AComponent)));
}

// Every copy is removed. This only drops the pointers: nothing is freed again, and the watch
// record was already forgotten by the destructor.
void TComponentList::ComponentFreed(TComponent* AComponent) { FItems.removeAll(AComponent); }

// --- TClassRegistry ---

namespace {
QHash<QString, TClassRegistry::TFabryka>& Rejestr() {
    // The function-local static is built on its first use, so static TRejestracjaKlasy objects in
    // any translation unit can register safely.
    static QHash<QString, TClassRegistry::TFabryka> rejestr;
    return rejestr;
}
}  // namespace

// Registering the same name again replaces the earlier factory.
void TClassRegistry::Register(const QString& AClassName, TFabryka AFabryka) { Rejestr().insert(AClassName, std::move(AFabryka)); }

bool TClassRegistry::IsRegistered(const QString& AClassName) { return Rejestr().contains(AClassName); }

TComponent* TClassRegistry::Create(const QString& AClassName, TComponent* AOwner) {
    const auto it = Rejestr().constFind(AClassName);
    if (it == Rejestr().constEnd()) throw EReadError(QStringLiteral("Klasa %1 nie została zarejestrowana").arg(AClassName));
    return (*it)(AOwner);
}
