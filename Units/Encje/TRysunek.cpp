/*
 * Creates a drawing owned by the list, fills it and appends it.
 */
#include "Encje/TRysunek.h"

TRysunek* TRysunekList::Dodaj(const QString& ANazwa, const QString& ARysunek) {
    auto* r = new TRysunek(this);
    r->Nazwa = ANazwa;
    r->Rysunek = ARysunek;
    FList.Add(r);
    return r;
}
