#pragma once
// The page "Wzorce upustów" of the options window: the user's discount templates edited on a
// copy, which the window saves or drops. Insert and Delete in the list add and remove a
// template; Enter in the values goes on to the next row, from the last to the first.
#include "Platforma/TComponent.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class TWzorceUpustowList;
class TWzorzecUpustow;

class TStronaWzorcow : public QWidget {
    Q_OBJECT
public:
    explicit TStronaWzorcow(QWidget* Rodzic = nullptr);
    ~TStronaWzorcow() override;

    // The copy made anew from Wzorce; the first template shown.
    void Wczytaj(const TWzorceUpustowList& Wzorce);
    // The copy as edited, for the window to save.
    const TWzorceUpustowList& Wzorce() const { return *FWzorce; }
    // The copy dropped when the window closes.
    void Porzuc();
    TWzorzecUpustow* Aktywny() const { return FAktywny; }

    void Dodaj();
    void Usun();
    // The shown template's values all back to none ("Wyczyść" of the values' menu).
    void WyczyscUpusty();

    // "12,5%": one decimal with the locale's separator.
    static QString TekstUpustu(double Procent);

protected:
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void NastepnyWiersz();
    void PokazListe();
    void PokazSzczegoly();
    void WybranoWiersz(int Wiersz);
    void ZmienionoWartosc(int Wiersz);

    TOwned<TWzorceUpustowList> FWzorce;
    TWzorzecUpustow* FAktywny = nullptr;
    // Numbers the new templates' names for as long as the window lives.
    int FInkrementer = 1;
    bool FWypelnianie = false;

    QListWidget* FLista;
    QGroupBox* FSzczegoly;
    QLineEdit* FNazwa;
    QTableWidget* FWartosci;
};
