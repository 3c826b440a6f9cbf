#pragma once
// A network imported into a project that already holds wells of it: the structures are matched
// by network and name, and the project is updated in place (changed wells built again from
// their new pipes and levels, keeping the project's line, class and copies; wells of structures
// gone from the file removed; new structures added) as one undo step. A new structure whose name
// a well of the project already has is added under a free name, and the comparison says so.
#include "Dokumenty/TPracaWTle.h"
#include "Import/TStudnieZSieci.h"

#include <QString>
#include <QStringList>
#include <QVector>

class TDokumentProjektu;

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
    // AWynik's wells against the wells of the same networks in ADokument.
    static TPorownanieSieci Porownaj(const TDokumentProjektu& ADokument, const TWynikSieci& AWynik);

    QVector<TZmianaStruktury> Zmiany;  // the file's structures in its order, then the removed ones
    int Liczba(TStanStruktury AStan) const;
    // The project held wells of these networks before: an update, not a first import.
    bool Aktualizacja() const { return FAktualizacja; }
    // "nowe 2, zmienione 1, usunięte 0, bez zmian 12"
    QString Podsumowanie() const;
    // "nowa", "zmieniona", "bez zmian", "usunięta"
    static QString Tekst(TStanStruktury AStan);

    // Updates ADokument as one undo step; AWynik's wells are taken from it. Raises what the
    // document raises (busy, beyond the limits, stopped), the project left as it was.
    // AWykonawca: new wells alone (a first import) go in through a copy of the project made there.
    void Zastosuj(TDokumentProjektu& ADokument, TWynikSieci& AWynik, const TRegulyPolaczen& AReguly,
                  const TWykonawcaPracy& AWykonawca = {}) const;

private:
    bool FAktualizacja = false;
};
