#pragma once
// A named discount template: one percentage per category, applied to projects by copying.
#include "Encje/TUpustyList.h"

class TWzorzecUpustow : public TComponent {
public:
    // Name and flag; Upusty empty.
    TWzorzecUpustow(TComponent* AOwner, bool AUstawienieFabryczne, const QString& ANazwa);
    // No name; Upusty holds every active category at 0.
    explicit TWzorzecUpustow(TComponent* AOwner);
    // Deep copy of AWzorzecUpustow.
    TWzorzecUpustow(TComponent* AOwner, const TWzorzecUpustow* AWzorzecUpustow);

    const QString& Nazwa() const { return FNazwa; }
    void UstawNazwa(const QString& Value) { FNazwa = Value; }
    bool UstawienieFabryczne() const { return FUstawienieFabryczne; }
    void UstawUstawienieFabryczne(bool Value) { FUstawienieFabryczne = Value; }
    // Owned by the template.
    TUpustyList& Upusty() const { return *FUpusty; }

    void Assign(const TWzorzecUpustow& Source);
    // Every percentage 0; the categories stay.
    void WyczyscUpusty();
    // Deletes the stored template of this name (its percentages go with it).
    void UsunZBazy() const;

    TWierszWzorca DajWiersz() const;
    // A template from a stored row, owned by AOwner.
    static TWzorzecUpustow* ZWiersza(TComponent* AOwner, const TWierszWzorca& AWiersz);

private:
    QString FNazwa;
    bool FUstawienieFabryczne = false;
    TUpustyList* FUpusty;
};
