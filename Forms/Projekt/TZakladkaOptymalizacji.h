#pragma once
// The optimisation tab: prices before and after cutting per pipe group, and the settings.
#include "Projekt/TZakladkaProjektu.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

class TZakladkaOptymalizacji : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaOptymalizacji(TKontekstProjektu& Kontekst);

    QTableWidget* Tabela() const {
        Dogon();
        return FTabela;
    }
    QLabel *lblCenaPrzedOpt, *lblCenaPoOpt, *lblOszczednosc;
    QComboBox *cbTrybOpt, *cbObliczanieOpt, *cbAlgorytm;
    QListWidget* listaManualna;
    QLineEdit* edPrecyzja;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;
    // The table of prices and stock lengths per group.
    void OdswiezZalegle() override;

private:
    // The settings' choices as the project has them.
    void PokazUstawienia();
    QTableWidget* FTabela = nullptr;
};
