#pragma once
// Recording of a history stopped for a command of several changes and put back as it was, also
// when a step throws.
#include "Historia/THistoria.h"

class TWstrzymanieHistorii {
public:
    explicit TWstrzymanieHistorii(THistoria& AHistoria) : FHistoria(AHistoria), FByla(AHistoria.Aktywna()) { FHistoria.Zatrzymaj(); }
    ~TWstrzymanieHistorii() {
        if (FByla) FHistoria.Wznow();
    }
    TWstrzymanieHistorii(const TWstrzymanieHistorii&) = delete;
    TWstrzymanieHistorii& operator=(const TWstrzymanieHistorii&) = delete;

private:
    THistoria& FHistoria;
    bool FByla;
};
