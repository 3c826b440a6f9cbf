#pragma once
// The wells tab: the wells grid with its popup, the legend, the totals and the buttons.
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TZakladkaProjektu.h"

#include <optional>

class QLabel;
class TSiatkaStudni;

class TZakladkaStudni : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaStudni(TKontekstProjektu& Kontekst);

    TSiatkaStudni* Siatka() const { return FGrid; }

    // The closure class, water table and uplift columns.
    static constexpr int KolKlasa = 5, KolRzWody = 11, KolWypor = 12;

    QLabel *lblRecznie, *lblUwagaOpt, *lblCenaRabat, *lblCenaKat;
    SiatkiProjektu::TDolZakladki Dol;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;

private:
    void AktualizujSumy();

    TSiatkaStudni* FGrid = nullptr;
    std::optional<double> FRzWodyProjektu;
};
