#pragma once
// Panel "Dodatki": the accessories beside the stack, moved by Alt+arrows, deleted and copied.
#include "Studnia/TPanelListy.h"

class TPanelDodatkow : public TPanelListy {
    Q_OBJECT
public:
    TPanelDodatkow(TKontekstEdytora& AKontekst, QWidget* ARodzic);
    void Aktualizuj() override;

protected:
    void Kasuj() override;
    void Przesun(int AKierunek) override;

private:
    void KasujDodatek();
};
