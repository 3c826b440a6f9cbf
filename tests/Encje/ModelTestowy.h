/*
 * Gives the model tests a minimal project that owns a well list and answers price settings from
 * public fields. It also gives builders for elements and relation-table rows, and a scoped switch
 * of the default locale. Tests build a TProjektTestowy, add wells to its Studnie list and add
 * elements to those wells, so prices and change marks can be followed up to the project. Liczone,
 * Upusty and Procenty are read on each call, so a test may change them at any point.
 */
#pragma once
// Small helpers of the model tests: a project stand-in and builders of elements and relation rows.
#include "Encje/TElement.h"
#include "Encje/TProjektModelu.h"
#include "Encje/TRelacje.h"
#include "Encje/TStudList.h"

#include <QHash>
#include <QLocale>

class TProjektTestowy : public TKamzarComponent, public TProjektModelu {
public:
    explicit TProjektTestowy(TComponent* AOwner = nullptr) : TKamzarComponent(AOwner, true, "TProjektTestowy") {
        // The well list has the project as its owner, so an element inside a well can reach the
        // project through its owners.
        Studnie = new TStudList(this);
    }
    void SetNazwa(const QString& Value) override { NadajNazwe(Value); }
    TTypyElementow TypyLiczonychCen() const override { return Liczone; }
    bool UpustyDzialaja() const override { return Upusty; }
    // A category missing from Procenty gives 0 through QHash::value, and so does any category
    // while Upusty is off.
    double DajUpust(const QString& Kategoria) const override { return Upusty ? Procenty.value(Kategoria) : 0; }
    // As the project: its own mark or its wells'.
    bool CzyZmieniono() const override { return FZmieniono || Studnie->CzyZmieniono(); }
    void Zapisano() override {
        FZmieniono = false;
        Studnie->Zapisano();
    }

    TStudList* Studnie = nullptr;
    TTypyElementow Liczone = TTypyElementow::Wszystkie();
    bool Upusty = false;
    QHash<QString, double> Procenty;
};

inline TElement* NowyElement(TComponent* AOwner, const QString& ANazwa, TRelTyp ARelTyp, TTypElementu ATyp, double AHmin, double AHmax,
                             double ACena = 0) {
    auto* e = new TElement(AOwner);
    e->SetNazwa(ANazwa);
    // The index gets the same text as the name, which the snapshot and log tests compare.
    e->UstawIndeks(ANazwa);
    e->UstawRelTyp(ARelTyp);
    e->UstawTypElementu(ATyp);
    e->UstawHmin(AHmin);
    e->UstawHmax(AHmax);
    e->UstawCenaJednostkowaBezUpustu(ACena);
    return e;
}

inline TWierszRelacji Relacja(const char* AKod, TRelTyp APod, TRelTyp ANad, int AGlebokosc = 0) {
    return {QString::fromLatin1(AKod), TElement::DajRelTypStr(APod), TElement::DajRelTypStr(ANad), AGlebokosc};
}

// Restores the default locale after a test that changed it.
class TZmianaLocale {
public:
    // The current default is captured before it is replaced, so the destructor restores whatever
    // was in force.
    explicit TZmianaLocale(const QLocale& ALocale) : FStary(QLocale()) { QLocale::setDefault(ALocale); }
    ~TZmianaLocale() { QLocale::setDefault(FStary); }

private:
    QLocale FStary;
};
