#pragma once
// Named model object that remembers whether it changed since it was last saved.
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

class TKamzarComponent : public TComponent {
public:
    explicit TKamzarComponent(TComponent* AOwner, bool AZapisywalny = true, const char* AClassName = "TKamzarComponent");
    ~TKamzarComponent() override;

    const QString& Nazwa() const { return FNazwa; }
    // Every concrete class stores the name, marks itself changed and logs the renaming.
    virtual void SetNazwa(const QString& Value) = 0;

    bool CzyZmieniono() const { return FZmieniono; }
    void UstawCzyZmieniono(bool Value) { FZmieniono = Value; }
    bool Zapisywalny() const { return FZapisywalny; }
    const THistoriaEvent& OnZmieniono() const { return FOnZmieniono; }
    void UstawOnZmieniono(THistoriaEvent Value) { FOnZmieniono = std::move(Value); }

    virtual void Zmieniono();
    void Zapisano() { FZmieniono = false; }

    // Price text with two decimals and the locale's decimal separator, no grouping.
    static QString FormatujCene(double val);
    virtual QString AsString() const;

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

protected:
    // Stores the name, marks changed and logs it: the common body of SetNazwa.
    void NadajNazwe(const QString& Value);
    void PowiadomOZmianie();

    bool FZmieniono = false;
    bool FZapisywalny = true;
    THistoriaEvent FOnZmieniono;
    QString FNazwa;
};
