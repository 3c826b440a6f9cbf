#pragma once
// Ordered element list of a well: position 0 is the top (closure), the last position the bottom.
#include "Encje/TElement.h"
#include "Encje/TListaPamietana.h"

class TElemList : public TListaPamietana {
public:
    explicit TElemList(TComponent* AOwner, bool AZapisywalna = true);

    // Null for an empty list.
    TElement* Items(int AIndex) const;
    void UstawItems(int AIndex, TElement* AElement);
    // An element without owner becomes owned by the list.
    int Add(TElement* AElement);
    // Inserts at the position the relations choose for the well that owns the list.
    void AddInteligetnie(TElement* AElement);
    int DajInteligetnyIndeksDodania(const TElement* AElement) const;
    // Copies of Source's elements (owned by Source's owner) in relation order.
    void AssignInteligetnie(const TElemList* Source);
    void SortujInteligetnie();
    // Copies of Source's elements that the optimisation leaves alone, appended in order.
    void OAssign(const TElemList* Source);
    // The newest of the list's own revision and its elements'.
    quint64 Rewizja() const;

    using TListaPamietana::Clear;
    using TListaPamietana::Count;
    void Clear(TTypyElementow Typy);
    int Count(TTypyElementow Typy) const;
    double Hmin() const;
    double Hmax() const;
    double Hmin(TTypyElementow Typy) const;
    double Hmax(TTypyElementow Typy) const;
    double Cena() const;
    double Cena(TRelTypy ARelTypy) const;
    double CenaBezUpustu() const;
    double CenaBezUpustu(TRelTypy ARelTypy) const;
    bool JestElement(const QString& AIndeks) const;
    bool JestKinetaOKacie(const QString& AKat) const;
    bool JestKinetaOSrednicy(const QString& ASrednica) const;
    TElement* DajKineteWgParam(const QString& AKat, const QString& ASrednica) const;
    int DajIndKinetyWgParam(const QString& AKat, const QString& ASrednica) const;
    // The last (lowest) element matching, or null.
    TElement* DajPierwszyElement(TTypyElementow ATypy) const;
    TElement* DajPierwszyElement(TRelTypy ARelTypy) const;
    TElement* DajPierwszeZwienczenieTypu(TTypyZwienczenia ATypy) const;

protected:
    TKamzarComponent* Skladnik(int AIndex) const override { return Element(AIndex); }

private:
    TElement* Element(int AIndex) const { return static_cast<TElement*>(TListaPamietana::Items(AIndex)); }
    template <typename F>
    double Suma(F AWartosc) const;
    // AWartosc(element, its project) summed over the elements.
    template <typename F>
    double SumaCen(F AWartosc) const;
    template <typename F>
    TElement* Ostatni(F AWarunek) const;
};
