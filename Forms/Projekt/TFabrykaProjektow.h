#pragma once
// Makes the project windows of the main window on the project document.
#include "Main/TOknoProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"

class TFabrykaProjektow : public TFabrykaOkienProjektu {
public:
    explicit TFabrykaProjektow(TSrodowiskoProjektu Srodowisko) : FSrodowisko(std::move(Srodowisko)) {}
    TOknoProjektu* NowyProjekt(TKomendyProgramu& Komendy) override;
    TOknoProjektu* OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) override;
    void PrzywrocPozostawione(TInterakcja& AInterakcja, TKomendyProgramu& Komendy,
                              const std::function<void(TOknoProjektu*)>& Dodaj) override;
    // Filled in by start-up once the main window (icons, menus) exists.
    TSrodowiskoProjektu& Srodowisko() { return FSrodowisko; }

private:
    TSrodowiskoProjektu FSrodowisko;
};
