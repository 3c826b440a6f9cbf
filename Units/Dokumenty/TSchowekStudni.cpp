/*
 * The held copy is dropped before the cast, so passing anything that is not a well leaves the
 * clipboard empty. SchowekStudni returns the one function-local instance.
 */
#include "Dokumenty/TSchowekStudni.h"

#include "Encje/TStudnia.h"

TSchowekStudni::TSchowekStudni() = default;
TSchowekStudni::~TSchowekStudni() = default;

void TSchowekStudni::KopiujDoSchowka(const TComponent* Studnia) {
    FSchowek.reset();
    const auto* s = dynamic_cast<const TStudnia*>(Studnia);
    if (s == nullptr) return;
    TOwned<TStudnia> kopia(new TStudnia(nullptr));
    kopia->Assign(s);
    FSchowek = std::move(kopia);
}

void TSchowekStudni::Wyczysc() { FSchowek.reset(); }

TSchowekStudni& SchowekStudni() {
    static TSchowekStudni schowek;
    return schowek;
}
