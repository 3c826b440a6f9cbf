#pragma once
// The discounts and options tab: the discount bar, the switch, the per-category grid and the
// templates; the print options and the priced kinds.
#include "Projekt/TZakladkaProjektu.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QTableWidget;
class TWskaznikRabatu;

class TZakladkaRabatow : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaRabatow(TKontekstProjektu& Kontekst);

    QCheckBox* chkRabatyAktywne;
    QTableWidget* gridRabaty;
    QComboBox* cbWzorce;
    QListWidget *listaOpcjeDruku, *listaLiczoneCeny;
    TWskaznikRabatu* WskaznikRabatu;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void Odswiez();
};
