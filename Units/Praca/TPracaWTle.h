#pragma once
// Long work on a project off the window's thread (opening, a forced optimisation, an import):
// what the worker has done so far, the user's request to stop it, and the catalogue connection
// the worker reads through. The window's thread never waits for the worker except at its end.
#include "Platforma/Wyjatek.h"

#include <QMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class TDane;
class TKatalogModelu;

// The user stopped the work; whatever it made is dropped.
class EPracaPrzerwana : public Exception {
public:
    using Exception::Exception;
};

// Shared by the worker (writes) and the window (reads, asks to stop).
class TPostepPracy {
public:
    // A new stage: its text for the status bar and how many steps it has (0: not counted).
    // Raises EPracaPrzerwana when the user asked to stop.
    void Etap(const QString& ATekst, int AKroki = 0);
    // Steps of the current stage done; raises EPracaPrzerwana when the user asked to stop.
    void Krok(int AZrobione);
    // Raises EPracaPrzerwana when the user asked to stop.
    void Sprawdz() const;

    void Przerwij() { FPrzerwij = true; }
    bool Przerwana() const { return FPrzerwij; }
    QString Tekst() const;
    int Zrobione() const { return FZrobione; }
    int Kroki() const { return FKroki; }

    // Told (in the worker's thread) that a stage began: the window shows it without waiting.
    std::function<void()> NowyEtap;

    // Tests hold the worker at a stage here (called in the worker's thread with the stage text);
    // nothing in the program sets it.
    static inline std::function<void(const QString& Etap)> Wstrzymanie;

private:
    mutable QMutex FZamek;
    QString FTekst;
    std::atomic_int FZrobione{0};
    std::atomic_int FKroki{0};
    std::atomic_bool FPrzerwij{false};
};

// Runs one piece of long work and returns when it has ended: in a worker with its progress shown
// (the window) or at once in the caller's thread (the batch tool, tests). Raises what the work
// raised, EPracaPrzerwana when the user stopped it.
using TWykonawcaPracy = std::function<void(const QString& Tytul, const std::function<void(TPostepPracy&)>& Praca)>;

// The work at once in the calling thread, never stopped.
void WykonajNaMiejscu(const QString& ATytul, const std::function<void(TPostepPracy&)>& APraca);

// Work that only releases memory (a replaced project, a closed one), done by one background
// thread in the order given, so the window's thread never waits for a large model to be freed.
// The work must touch nothing but what it frees. Without background freeing switched on (the
// batch tool, tests) it runs at once.
void ZwolnijWTle(std::function<void()> AZwolnij);
void UstawZwalnianieWTle(bool AWlaczone);
// Returns when everything handed over so far has been freed.
void CzekajNaZwolnienie();

// While it lives, the model in the calling (worker) thread reads the catalogue through a
// connection of its own to the program's catalogue file. One SQLite connection must never be
// used by two threads at once, and the program's catalogue object keeps its connection, its
// transaction depth and its prepared statements unguarded: the windows go on using it meanwhile.
// Without a program-wide catalogue file (a test's own catalogue) the thread reads the same one.
class TKatalogWatku {
public:
    TKatalogWatku();
    ~TKatalogWatku();
    TKatalogWatku(const TKatalogWatku&) = delete;
    TKatalogWatku& operator=(const TKatalogWatku&) = delete;

private:
    std::unique_ptr<TDane> FDane;
    TKatalogModelu* FPoprzedni = nullptr;
};
