/*
 * Work reports progress through stages and steps and can be stopped between them. A stage's text
 * is set and read under one lock; a requested stop surfaces as EPracaPrzerwana from the next Etap,
 * Krok or Sprawdz. TKatalogWatku gives a thread its own catalogue for its lifetime.
 */
#include "Dokumenty/TPracaWTle.h"

#include "Dane/TDane.h"

void TPostepPracy::Etap(const QString& ATekst, int AKroki) {
    {
        const QMutexLocker z(&FZamek);
        FTekst = ATekst;
    }
    FZrobione = 0;
    FKroki = AKroki;
    Sprawdz();
    if (NowyEtap) NowyEtap();
    if (Wstrzymanie) Wstrzymanie(ATekst);
    // A second check, because the callbacks may run for a while and a stop can be asked for
    // meanwhile.
    Sprawdz();
}

void TPostepPracy::Krok(int AZrobione) {
    FZrobione = AZrobione;
    Sprawdz();
}

void TPostepPracy::Sprawdz() const {
    if (FPrzerwij) throw EPracaPrzerwana(QStringLiteral("Przerwano na życzenie użytkownika"));
}

QString TPostepPracy::Tekst() const {
    const QMutexLocker z(&FZamek);
    return FTekst;
}

// Runs the work in the calling thread with a progress whose callbacks are unset; the title is
// unused.
void WykonajNaMiejscu(const QString& ATytul, const std::function<void(TPostepPracy&)>& APraca) {
    (void)ATytul;
    TPostepPracy postep;
    APraca(postep);
}

TKatalogWatku::TKatalogWatku() {
    TDane* program = Dane();
    // Acts only when the model reads the program's own catalogue. Otherwise nothing is installed,
    // and the destructor returns at once.
    if (!program || KatalogModelu() != program) return;
    FDane = std::make_unique<TDane>(program->Database());
    FPoprzedni = UstawKatalogWatku(FDane.get());
}

TKatalogWatku::~TKatalogWatku() {
    if (!FDane) return;
    // The thread's catalogue goes back first: a catalogue object being destroyed uninstalls
    // itself when it is the one the model reads.
    UstawKatalogWatku(FPoprzedni);
    FDane.reset();
}
