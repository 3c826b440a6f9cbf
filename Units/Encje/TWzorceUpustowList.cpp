/*
 * Keeps discount templates in order and moves them to and from database rows. Wczytaj builds each
 * template from a row, owned by this list. DajWiersze gives one row per template in list order.
 * The static readers wrap a freshly loaded list in TOwned.
 */
#include "Encje/TWzorceUpustowList.h"


#include <QSet>

namespace {
// The ownerless list is held by TOwned from the start, so it is freed if loading raises.
TOwned<TWzorceUpustowList> ListaZWierszy(const QVector<TWierszWzorca>& AWiersze) {
    TOwned<TWzorceUpustowList> l(new TWzorceUpustowList());
    l->Wczytaj(AWiersze);
    return l;
}
}  // namespace

TWzorceUpustowList::TWzorceUpustowList(TComponent* AOwner) : TComponent(AOwner, "TWzorceUpustowList") {}

TWzorceUpustowList::~TWzorceUpustowList() { FLista.Clear(); }

int TWzorceUpustowList::Add(TWzorzecUpustow* AWzorzec) {
    // Templates made with this list as owner are already its components, so they are not inserted
    // again.
    if (AWzorzec->Owner() != this) InsertComponent(AWzorzec);
    return FLista.Add(AWzorzec);
}

void TWzorceUpustowList::Assign(const TWzorceUpustowList& Source) {
    // Without this guard, Clear would free Source's own templates before they were copied.
    if (&Source == this) return;
    Clear();
    for (int i = 0; i < Source.Count(); ++i) Add(new TWzorzecUpustow(this, Source.Items(i)));
}

bool TWzorceUpustowList::NameExists(const QString& ANazwa) const {
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Nazwa() == ANazwa) return true;
    return false;
}

// Example: with the counter at 1 and "Wzorzec 1" and "Wzorzec 2" taken, this gives "Wzorzec 3" and
// leaves the counter at 3 for the next call.
QString TWzorceUpustowList::DajNazweNowegoWzorca(int& AInkrementer) const {
    auto nazwa = [&] { return QStringLiteral("Wzorzec ") + QString::number(AInkrementer); };
    while (NameExists(nazwa())) ++AInkrementer;
    return nazwa();
}

TWzorzecUpustow* TWzorceUpustowList::DodajWzorzec(int& AInkrementer) {
    auto* w = new TWzorzecUpustow(this);
    w->UstawNazwa(DajNazweNowegoWzorca(AInkrementer));
    Add(w);
    return w;
}

TOwned<TWzorceUpustowList> TWzorceUpustowList::CzytajListe() { return ListaZWierszy(BazaUpustow().DajListeWzorcow()); }

TOwned<TWzorceUpustowList> TWzorceUpustowList::CzytajListeFabryczna() {
    return ListaZWierszy(BazaUpustow().DajListeWzorcowFabrycznych());
}

void TWzorceUpustowList::ZapiszDoBazy() const {
    TKatalogModelu& baza = BazaUpustow();
    // The schema catches a repeated name only through its percentages; a template without any
    // would slip through and be merged with its namesake.
    QSet<QString> nazwy;
    for (int i = 0; i < Count(); ++i) {
        const QString& nazwa = Items(i)->Nazwa();
        // The check runs before any write, so a repeated name leaves the database as it was.
        if (nazwy.contains(nazwa)) throw EUniqueConstraint(QStringLiteral("Unique constaint"));
        nazwy.insert(nazwa);
    }
    baza.ZapiszListeWzorcow(DajWiersze());
}

void TWzorceUpustowList::WyczyscBaze() { BazaUpustow().KasujWzorce(); }

QVector<TWierszWzorca> TWzorceUpustowList::DajWiersze() const {
    QVector<TWierszWzorca> w;
    w.reserve(Count());
    for (int i = 0; i < Count(); ++i) w.append(Items(i)->DajWiersz());
    return w;
}

void TWzorceUpustowList::Wczytaj(const QVector<TWierszWzorca>& AWiersze) {
    Clear();
    for (const auto& w : AWiersze) Add(TWzorzecUpustow::ZWiersza(this, w));
}
