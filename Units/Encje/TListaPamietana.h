#pragma once
// Owning list of model objects that remembers whether it changed since it was last saved.
// Every altering operation calls Zmieniono afterwards; an untracked list never changes or notifies.
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

class TListaPamietana : public TComponent {
public:
    explicit TListaPamietana(TComponent* AOwner, bool AZapisywalna = true, const char* AClassName = "TListaPamietana");
    ~TListaPamietana() override;

    int Count() const { return FList.Count(); }
    TComponent* Items(int AIndex) const { return FList.Items(AIndex); }
    void UstawItems(int AIndex, TComponent* AComponent);
    int Add(TComponent* AComponent);
    void Insert(int Index, TComponent* AComponent);
    void Move(int CurIndex, int NewIndex);
    int Remove(TComponent* AComponent);
    void Delete(int Index);
    TComponent* Extract(TComponent* Item);
    void Clear();
    // The items become ANowe, with one change notice (see TComponentList::Zastap).
    void Zastap(const QList<TComponent*>& ANowe);
    int IndexOf(const TComponent* AComponent) const { return FList.IndexOf(AComponent); }
    // Copies of the wells or elements of Source, owned by this list.
    virtual void Assign(const TComponent* Source);

    bool CzyZmieniono() const { return FZmieniono; }
    void UstawCzyZmieniono(bool Value) { FZmieniono = Value; }
    bool OwnObjects() const { return FList.OwnsObjects(); }
    void UstawOwnObjects(bool Value);
    const TComponentList& List() const { return FList; }
    bool Zapisywalna() const { return FZapisywalna; }

    virtual void Zmieniono();
    void Zapisano() { FZmieniono = false; }
    virtual QString AsString() const;

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

protected:
    // Appends to the inner list only: no ownership change, no notice.
    void DodajBezPowiadomienia(TComponent* AComponent) { FList.Add(AComponent); }

    bool FZmieniono = false;
    TComponentList FList;
    bool FZapisywalna = true;
};
