#pragma once
// A network imported into a project that already holds wells of it: the structures are matched
// by network and name. The document applies the comparison (Dokumenty/ZastosujSiec.h). A new
// structure whose name a well of the project already has is added under a free name, and the
// comparison says so.
#include "Import/TStudnieZSieci.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TProjekt;

enum class TStanStruktury { Nowa, Zmieniona, BezZmian, Usunieta };

struct TZmianaStruktury {
    TStanStruktury Stan = TStanStruktury::Nowa;
    QString Siec;
    QString Struktura;
    int Studnia = -1;  // the project's well (changed, unchanged, removed)
    int Wynik = -1;    // the generated well of the import (new, changed, unchanged)
    QString Nazwa;     // the well's name in the project after the update
    QStringList Roznice;  // what changed, or why the name differs
};

class TPorownanieSieci {
public:
    // AWynik's wells against the wells of the same networks in AProjekt.
    static TPorownanieSieci Porownaj(const TProjekt& AProjekt, const TWynikSieci& AWynik);

    QVector<TZmianaStruktury> Zmiany;  // the file's structures in its order, then the removed ones
    int Liczba(TStanStruktury AStan) const;
    // The project held wells of these networks before: an update, not a first import.
    bool Aktualizacja() const { return FAktualizacja; }
    // "nowe 2, zmienione 1, usunięte 0, bez zmian 12"
    QString Podsumowanie() const;
    // "nowa", "zmieniona", "bez zmian", "usunięta"
    static QString Tekst(TStanStruktury AStan);

private:
    bool FAktualizacja = false;
};
