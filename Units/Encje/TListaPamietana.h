#pragma once
// Owning list of model objects that remembers whether it changed since it was last saved.
// Every altering operation calls Zmieniono afterwards, which marks the list alone; the list reads
// as changed also when an item does. An untracked list never reads as changed.
#include "Encje/TRewizja.h"
#include "Encje/TypyProste.h"
#include "Platforma/TComponent.h"

class TKamzarComponent;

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
    // The items become ANowe, as one change of the list (see TComponentList::Zastap).
    void Zastap(const QList<TComponent*>& ANowe);
    int IndexOf(const TComponent* AComponent) const { return FList.IndexOf(AComponent); }
    // Copies of the wells or elements of Source, owned by this list.
    virtual void Assign(const TComponent* Source);

    // Its own mark or, when tracked, any item's.
    bool CzyZmieniono() const;
    // True marks the list itself; false is Zapisano.
    void UstawCzyZmieniono(bool Value);
    bool OwnObjects() const { return FList.OwnsObjects(); }
    void UstawOwnObjects(bool Value);
    const TComponentList& List() const { return FList; }
    bool Zapisywalna() const { return FZapisywalna; }

    // The list's own change: a new revision (also untracked) and its mark (tracked only).
    void Zmieniono();
    // Clears the list's mark and, when tracked, its items'.
    void Zapisano();
    // Moves on when the list at AAdres changes itself after its revision was read, or when an item
    // whose revision the list read changes: while it stays, a revision computed from such reads
    // still holds (TStudnia keeps its lists' newest, TElemList its elements').
    static quint64 ZmianyCzytanych(const void* AAdres) { return TRewizja::Zmiany(AAdres); }
    virtual QString AsString() const;

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

protected:
    // A new own revision; what was computed from the items is forgotten.
    void Dotknij();
    // Appends to the inner list only: no ownership change, no mark.
    void DodajBezPowiadomienia(TComponent* AComponent) { FList.Add(AComponent); }
    // The item at AIndex as a model object, for the marks.
    virtual TKamzarComponent* Skladnik(int AIndex) const;
    // The own revision, moved on whenever the list itself changes (an item added, removed, moved or
    // freed), for a reader that keeps it: the list's next change is counted by ZmianyCzytanych.
    quint64 CzytajRewizje() const { return FRewizja.Czytaj(this); }

    // An item freed by whoever owns it leaves the list: the list changed.
    class TSkladniki : public TComponentList {
    public:
        explicit TSkladniki(TListaPamietana& ALista) : FLista(ALista) {}

    protected:
        void ComponentFreed(TComponent* AComponent) override;

    private:
        TListaPamietana& FLista;
    };

    bool FZmieniono = false;
    TRewizja FRewizja;
    // What a subclass computed from its items (TElemList: their newest revision) and the
    // ZmianyCzytanych it holds at; forgotten when the list itself changes.
    mutable quint64 FRewizjaSkladnikow = 0;
    mutable quint64 FSkladnikiPrzy = 0;
    TSkladniki FList{*this};
    bool FZapisywalna = true;
};
