#pragma once
// The data tab: the project's name, descriptions, place and date, its ground conditions and its
// net total.
#include "Projekt/TZakladkaProjektu.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TZakladkaDanych : public TZakladkaProjektu {
    Q_OBJECT
public:
    explicit TZakladkaDanych(TKontekstProjektu& Kontekst);

    QLineEdit *edNazwaProjektu, *edMiejscowosc, *edData;
    QPlainTextEdit *memoOpis, *memoInwestor, *memoProjektant, *memoUwagi;
    QComboBox* cbAutotekst;
    // "Rz. zwierciadła wody gruntowej" (empty: none) and "Strefa przemarzania" (brak, I-IV).
    QLineEdit* edRzWody;
    QComboBox* cbStrefa;
    // "Układ współrzędnych": lokalny, the Polish grids by name, or any EPSG code typed.
    QComboBox* cbUklad;
    QLabel* lblWartoscNetto;

protected:
    void NaZmiane(const TOpisZmiany& Zmiana) override;
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void AktualizujOpisy();
    void AktualizujGrunt();
};
