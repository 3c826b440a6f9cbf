#pragma once
// Drawings of a well: a name and the picture it shows.
#include "Platforma/TComponent.h"

class TRysunek : public TComponent {
public:
    explicit TRysunek(TComponent* AOwner) : TComponent(AOwner, "TRysunek") {}
    QString Nazwa;
    QString Rysunek;
};

class TRysunekList : public TComponent {
public:
    explicit TRysunekList(TComponent* AOwner) : TComponent(AOwner, "TRysunekList") {}
    int Count() const { return FList.Count(); }
    TRysunek* Items(int AIndex) const { return static_cast<TRysunek*>(FList.Items(AIndex)); }
    // The list owns the drawing from now on.
    int Add(TRysunek* ARysunek) { return FList.Add(ARysunek); }
    TRysunek* Dodaj(const QString& ANazwa, const QString& ARysunek);
    void Clear() { FList.Clear(); }

private:
    TComponentList FList;
};
