#pragma once
// Plain rows the catalogue reads and writes for the discount and predefined-well callers;
// the discount classes convert to and from them.
#include <QString>
#include <QVector>

// One discount category with its percentage (0 when read as an empty list).
struct TWierszUpustu {
    QString Id;
    QString Nazwa;
    double Upust = 0;
};

// One discount template: its name, factory flag and one entry per active category.
struct TWierszWzorca {
    QString Nazwa;
    bool UstawienieFabryczne = false;
    QVector<TWierszUpustu> Upusty;
};

// One stored row of a predefined well.
struct TStudzienkaPredefiniowana {
    QString Indeks;
    QString TypStudni;
    QString KlasaZwienczenia;
    int Ilosc = 0;
    QString UstawieniaFabryczne;
};
using TElementyStudzienkiPredefList = QVector<TStudzienkaPredefiniowana>;
