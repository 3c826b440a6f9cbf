/*
 * A template owns its TUpustyList, made as its child by the main constructor. The other two
 * constructors delegate to it, then fill the list from the database's empty template or from
 * another template.
 */
#include "Encje/TWzorzecUpustow.h"


TWzorzecUpustow::TWzorzecUpustow(TComponent* AOwner, bool AUstawienieFabryczne, const QString& ANazwa)
    : TComponent(AOwner, "TWzorzecUpustow"),
      FNazwa(ANazwa),
      FUstawienieFabryczne(AUstawienieFabryczne),
      FUpusty(new TUpustyList(this)) {}

TWzorzecUpustow::TWzorzecUpustow(TComponent* AOwner) : TWzorzecUpustow(AOwner, false, QString()) {
    TWierszWzorca w;
    BazaUpustow().CzytajWzorzecPusty(w);
    FUpusty->Wczytaj(w.Upusty);
}

TWzorzecUpustow::TWzorzecUpustow(TComponent* AOwner, const TWzorzecUpustow* AWzorzecUpustow)
    : TWzorzecUpustow(AOwner, false, QString()) {
    // A null source leaves the list empty, unlike the one-argument constructor.
    if (AWzorzecUpustow) Assign(*AWzorzecUpustow);
}

void TWzorzecUpustow::Assign(const TWzorzecUpustow& Source) {
    FNazwa = Source.FNazwa;
    FUstawienieFabryczne = Source.FUstawienieFabryczne;
    FUpusty->Assign(*Source.FUpusty);
}

void TWzorzecUpustow::WyczyscUpusty() {
    for (int i = 0; i < FUpusty->Count(); ++i) FUpusty->Items(i)->UstawUpust(0);
}

// Goes by the current name, so after UstawNazwa it deletes the stored template of the new name.
void TWzorzecUpustow::UsunZBazy() const { BazaUpustow().KasujWzorzec(FNazwa); }

TWierszWzorca TWzorzecUpustow::DajWiersz() const { return {FNazwa, FUstawienieFabryczne, FUpusty->DajWiersze()}; }

TWzorzecUpustow* TWzorzecUpustow::ZWiersza(TComponent* AOwner, const TWierszWzorca& AWiersz) {
    // Built ownerless under TOwned so a failed load frees it; AOwner takes it only once loading
    // succeeds.
    TOwned<TWzorzecUpustow> w(new TWzorzecUpustow(nullptr, AWiersz.UstawienieFabryczne, AWiersz.Nazwa));
    w->FUpusty->Wczytaj(AWiersz.Upusty);
    if (AOwner) AOwner->InsertComponent(w.get());
    return w.release();
}
