#pragma once
// Guards for the optimisation notices: a command that makes several changes suspends them and
// gets them back as they were, also when a step throws.
#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"

// Unforced re-optimisation of a project suspended; restoring the switch triggers nothing.
class TWstrzymanieOptymalizacji {
public:
    explicit TWstrzymanieOptymalizacji(TProjekt& AProjekt) : FProjekt(AProjekt), FBylo(AProjekt.OPrzeliczanie()) {
        FProjekt.OStop();
    }
    ~TWstrzymanieOptymalizacji() {
        if (FBylo) FProjekt.OStart();
    }
    TWstrzymanieOptymalizacji(const TWstrzymanieOptymalizacji&) = delete;
    TWstrzymanieOptymalizacji& operator=(const TWstrzymanieOptymalizacji&) = delete;

private:
    TProjekt& FProjekt;
    bool FBylo;
};

// The notices of an element list suspended. Resuming notifies once (the list's OStart) only when
// the guard is released on success: after a failure the caller restores the state anyway.
class TWstrzymanieOptymalizacjiListy {
public:
    explicit TWstrzymanieOptymalizacjiListy(TElemList& ALista) : FLista(&ALista), FBylo(ALista.OPrzeliczaj) { FLista->OStop(); }
    ~TWstrzymanieOptymalizacjiListy() {
        if (FLista && FBylo) FLista->OPrzeliczaj = true;
    }
    // Back on with the list's own notice.
    void Wznow() {
        TElemList* l = FLista;
        FLista = nullptr;
        if (FBylo) l->OStart();
    }
    TWstrzymanieOptymalizacjiListy(const TWstrzymanieOptymalizacjiListy&) = delete;
    TWstrzymanieOptymalizacjiListy& operator=(const TWstrzymanieOptymalizacjiListy&) = delete;

private:
    TElemList* FLista;
    bool FBylo;
};
