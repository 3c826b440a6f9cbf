#pragma once
// The well clipboard: one copy of a well shared by every project window of the run and lost when
// the program ends. Copying replaces it; pasting makes new copies of it.
#include "Platforma/TComponent.h"

class TStudnia;

class TSchowekStudni {
public:
    TSchowekStudni();
    ~TSchowekStudni();
    TSchowekStudni(const TSchowekStudni&) = delete;
    TSchowekStudni& operator=(const TSchowekStudni&) = delete;

    // Replaces the held copy with a fresh copy of the well; anything else leaves it empty.
    void KopiujDoSchowka(const TComponent* Studnia);
    TStudnia* Schowek() const { return FSchowek.get(); }
    void Wyczysc();

private:
    TOwned<TStudnia> FSchowek;
};

// The clipboard of the run.
TSchowekStudni& SchowekStudni();
