#pragma once
// The project's list of wells; it also proposes the name of the next well.
#include "Encje/TAutoNazwa.h"
#include "Encje/TListaPamietana.h"
#include "Encje/TStudnia.h"

class TStudList : public TListaPamietana {
public:
    explicit TStudList(TComponent* AOwner, bool AZapisywalna = true);

    TStudnia* Items(int AIndex) const { return static_cast<TStudnia*>(TListaPamietana::Items(AIndex)); }
    void UstawItems(int AIndex, TStudnia* AStudnia);
    int Add(TStudnia* AStudnia);
    // Fills the name record from the name of the well added last; DajNazwe gives the name.
    TAutoNazwa& DajNazweNastepnejStudzienki();
    const QString& OstatnioDodanaNazwaStudzienki() const { return FOstatnioDodanaNazwaStudzienki; }
    void UstawOstatnioDodanaNazwaStudzienki(const QString& Value) { FOstatnioDodanaNazwaStudzienki = Value; }
    // A name no well of the list has, for a copy of a well named ANazwa: a name that is a prefix
    // and a number ("S12", "K-007") takes the next free number of that prefix and width ("S13"),
    // any other name the next free " (n)" after it ("Studnia przy drodze (2)", "S12a (2)"; a copy
    // of "S12a (2)" is "S12a (3)").
    QString DajWolnaNazweKopii(const QString& ANazwa) const;
    // The wells become AStudnie, in their order; wells left out are freed, new ones adopted.
    void UstawStudnie(const QList<TStudnia*>& AStudnie);

    void WriteProperties(TWriter& W) const override;
    bool ReadProperty(const QString& APropName, TReader& R) override;

protected:
    TKamzarComponent* Skladnik(int AIndex) const override { return Items(AIndex); }

private:
    TAutoNazwa FAutoNazwa;
    QString FOstatnioDodanaNazwaStudzienki;
};
