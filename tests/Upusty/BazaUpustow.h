#pragma once
// A throw-away catalogue with discount categories and factory templates, installed as the
// program-wide database for as long as the object lives.
#include "BazaTestowa.h"
#include "Dane/TDane.h"

#include <memory>

class TBazaUpustow : public TBazaTestowa {
public:
    // Tresc runs after the shipped schema; the default has three active categories in the
    // order Kinety, Rury, Zwieńczenia, one inactive, and one factory template.
    explicit TBazaUpustow(const QString& Tresc = TrescUpustow());
    ~TBazaUpustow();

    static QString TrescUpustow();

private:
    std::unique_ptr<TDane> FDane;
};
