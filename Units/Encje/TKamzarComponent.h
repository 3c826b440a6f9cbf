#pragma once
// Named model object that remembers whether it changed since it was last saved.
//
// A change marks only the object changed: its own mark and its own revision. Whoever holds parts
// reads them when asked (a well its lists, a list its items), nothing is told upwards.
#include "Encje/TRewizja.h"
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

class TKamzarComponent : public TComponent {
public:
    explicit TKamzarComponent(TComponent* AOwner, bool AZapisywalny = true, const char* AClassName = "TKamzarComponent");
    ~TKamzarComponent() override;

    const QString& Nazwa() const { return FNazwa; }
    // Every concrete class stores the name, marks itself changed and logs the renaming.
    virtual void SetNazwa(const QString& Value) = 0;

    // Changed since saved: its own mark or, for an object made of parts, any part's.
    virtual bool CzyZmieniono() const { return FZmieniono; }
    // True marks the object itself; false is Zapisano, so that nothing below reads changed either.
    void UstawCzyZmieniono(bool Value);
    bool Zapisywalny() const { return FZapisywalny; }

    // The object's own change: a new revision, and the mark when it is tracked.
    void Zmieniono();
    // Clears the marks of the object and of its parts.
    virtual void Zapisano() { FZmieniono = false; }
    // Moves on at every change of the object itself to a number no object had before.
    void Dotknij() { FRewizja.Dotknij(); }

    // Price text with two decimals and the locale's decimal separator, no grouping.
    static QString FormatujCene(double val);
    virtual QString AsString() const;

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

protected:
    // Stores the name, marks changed and logs it: the common body of SetNazwa.
    void NadajNazwe(const QString& Value);
    // The own revision for ACzytelnik, who keeps what it computed from it: the object's next change
    // moves TRewizja::Zmiany(ACzytelnik) on (TElemList keeps its elements' newest). Objects nobody
    // keeps (optimised lists, summaries) count nothing.
    quint64 CzytajRewizje(const void* ACzytelnik) const { return FRewizja.Czytaj(ACzytelnik); }

    bool FZmieniono = false;
    bool FZapisywalny = true;
    TRewizja FRewizja;
    QString FNazwa;
};
