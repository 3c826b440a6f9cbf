#pragma once
// Finding a well among thousands in a grid of wells: a search field over the grid's top right
// corner that jumps to the wells whose name, type or closure class holds the text typed (F3 and
// Shift+F3 to the next and previous one, Esc closes it), and the grid's own type-ahead: letters
// typed with a row selected jump to the next name that starts with them and never start an edit.
#include <QFrame>
#include <QElapsedTimer>
#include <functional>

class QAbstractProxyModel;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
class TStudnia;

class TSzukajStudni : public QFrame {
    Q_OBJECT
public:
    // Studnia gives the well of a row of the grid's source model.
    TSzukajStudni(QTableView* Grid, std::function<const TStudnia*(int Wiersz)> Studnia);

    void Otworz();
    void Zamknij();
    // To the next or previous well found, round the end; opens the field when it is closed.
    void Dalej();
    void Wstecz();

    QLineEdit* Pole() const { return FPole; }
    QLabel* Wynik() const { return FWynik; }
    // The well rows (of the grid's display order) found for the text, in that order.
    QList<int> Znalezione() const;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    // The first well found from the display row Od on, in the direction Krok (+1 or -1), round
    // the end; -1 when none.
    int Szukaj(int Od, int Krok, const std::function<bool(const TStudnia&)>& Pasuje) const;
    bool Pasuje(const TStudnia& S) const;
    void Skocz(int Krok, bool ZBiezacego);
    void Pokaz(int Wiersz);
    void Ustaw();
    void PodGridem();
    // A letter typed into the grid: the next name beginning with what was typed so far.
    bool Wpisz(const QString& Tekst);
    int Biezacy() const;
    const TStudnia* StudniaWiersza(int Wiersz) const;

    QTableView* FGrid;
    QAbstractProxyModel* FSort;
    std::function<const TStudnia*(int)> FStudnia;
    QLineEdit* FPole;
    QLabel* FWynik;
    QString FWpisane;
    QElapsedTimer FOstatniKlawisz;
};
