#pragma once
// The user's discount templates in insertion order, owned by the list; stored in the database.
#include "Encje/TWzorzecUpustow.h"

class TWzorceUpustowList : public TComponent {
public:
    explicit TWzorceUpustowList(TComponent* AOwner = nullptr);
    ~TWzorceUpustowList() override;

    int Count() const { return FLista.Count(); }
    TWzorzecUpustow* Items(int AIndex) const { return static_cast<TWzorzecUpustow*>(FLista.Items(AIndex)); }
    // Takes AWzorzec over; returns its position.
    int Add(TWzorzecUpustow* AWzorzec);
    // Remove and Delete free the template.
    int Remove(TWzorzecUpustow* AWzorzec) { return FLista.Remove(AWzorzec); }
    void Delete(int AIndex) { FLista.Delete(AIndex); }
    int IndexOf(const TWzorzecUpustow* AWzorzec) const { return FLista.IndexOf(AWzorzec); }
    void Clear() { FLista.Clear(); }
    // Deep copies of Source's templates, in order.
    void Assign(const TWzorceUpustowList& Source);

    // Exact, case-sensitive comparison.
    bool NameExists(const QString& ANazwa) const;
    // "Wzorzec " + AInkrementer, the counter raised until the name is free.
    QString DajNazweNowegoWzorca(int& AInkrementer) const;
    // Appends a template with that name, every active category at 0, not from the factory.
    TWzorzecUpustow* DodajWzorzec(int& AInkrementer);

    static TOwned<TWzorceUpustowList> CzytajListe();
    static TOwned<TWzorceUpustowList> CzytajListeFabryczna();
    // Replaces every stored template with this list, as a whole or not at all: repeated names
    // raise EUniqueConstraint and leave the stored list as it was.
    void ZapiszDoBazy() const;
    // Deletes every stored template with its percentages.
    static void WyczyscBaze();

    QVector<TWierszWzorca> DajWiersze() const;
    void Wczytaj(const QVector<TWierszWzorca>& AWiersze);

private:
    TComponentList FLista;
};
