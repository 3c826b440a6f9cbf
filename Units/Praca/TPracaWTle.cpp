#include "Praca/TPracaWTle.h"

#include "Dane/TDane.h"

#include <QMutexLocker>
#include <QWaitCondition>

#include <deque>
#include <thread>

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

void WykonajNaMiejscu(const QString& ATytul, const std::function<void(TPostepPracy&)>& APraca) {
    (void)ATytul;
    TPostepPracy postep;
    APraca(postep);
}

namespace {
std::atomic_bool ZwalnianieWTle{false};

// One thread, made at first use and joined at exit: freeing in order keeps memory bounded.
class TSprzatacz {
public:
    ~TSprzatacz() {
        // Whatever is freed later, while other objects of static life go, is freed at once.
        ZwalnianieWTle = false;
        {
            const QMutexLocker z(&FZamek);
            FKoniec = true;
            FJest.wakeAll();
        }
        if (FWatek.joinable()) FWatek.join();
    }
    void Dodaj(std::function<void()> A) {
        const QMutexLocker z(&FZamek);
        if (!FWatek.joinable()) FWatek = std::thread([this] { Petla(); });
        FKolejka.push_back(std::move(A));
        FJest.wakeAll();
    }
    void Czekaj() {
        QMutexLocker z(&FZamek);
        while (!FKolejka.empty() || FPracuje) FPusta.wait(&FZamek);
    }

private:
    void Petla() {
        QMutexLocker z(&FZamek);
        for (;;) {
            while (FKolejka.empty() && !FKoniec) FJest.wait(&FZamek);
            if (FKolejka.empty()) return;
            std::function<void()> praca = std::move(FKolejka.front());
            FKolejka.pop_front();
            FPracuje = true;
            z.unlock();
            try {
                praca();
            } catch (...) {
                // Nothing to report: memory that failed to free is lost either way.
            }
            praca = nullptr;
            z.relock();
            FPracuje = false;
            if (FKolejka.empty()) FPusta.wakeAll();
        }
    }
    QMutex FZamek;
    QWaitCondition FJest, FPusta;
    std::deque<std::function<void()>> FKolejka;
    bool FPracuje = false;
    bool FKoniec = false;
    std::thread FWatek;
};

TSprzatacz& Sprzatacz() {
    static TSprzatacz s;
    return s;
}
}  // namespace

void UstawZwalnianieWTle(bool AWlaczone) { ZwalnianieWTle = AWlaczone; }

void ZwolnijWTle(std::function<void()> AZwolnij) {
    if (!AZwolnij) return;
    if (!ZwalnianieWTle) {
        AZwolnij();
        return;
    }
    Sprzatacz().Dodaj(std::move(AZwolnij));
}

void CzekajNaZwolnienie() {
    if (ZwalnianieWTle) Sprzatacz().Czekaj();
}

TKatalogWatku::TKatalogWatku() {
    TDane* program = Dane();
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
