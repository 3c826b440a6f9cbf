#pragma once
// A model object's own revision: a number from the one counter of the model, new at each change
// of the object. A reader that keeps what it computed from revisions reads them with Czytaj, naming
// itself; the object's next change moves that reader's count of changes (Zmiany) on, and the
// reader, finding its count moved, reads again. Readers are counted in a few groups of addresses,
// so that a change makes only the readers of its group read again; the address is only a number.
#include <QtGlobal>

#include <array>
#include <atomic>

class TRewizja {
public:
    quint64 Numer() const { return FNumer; }
    quint64 Czytaj(const void* ACzytelnik) const {
        const quint64 bit = quint64{1} << Grupa(ACzytelnik);
        if (!(FCzytelnicy & bit)) FCzytelnicy |= bit;
        return FNumer;
    }
    void Dotknij() {
        FNumer = Nowa();
        for (quint64 c = FCzytelnicy; c; c &= c - 1) FZmiany[static_cast<size_t>(__builtin_ctzll(c))].fetch_add(1, std::memory_order_relaxed);
        FCzytelnicy = 0;
    }
    // The count of changes of objects ACzytelnik read; never 0, so that 0 can stand for "not read".
    static quint64 Zmiany(const void* ACzytelnik) { return FZmiany[Grupa(ACzytelnik)].load(std::memory_order_relaxed) + 1; }
    // The next number of the counter, higher than any given before, in any thread.
    static quint64 Nowa();

private:
    static size_t Grupa(const void* AAdres) { return (reinterpret_cast<quintptr>(AAdres) * 0x9E3779B97F4A7C15ull) >> 58; }

    static inline std::array<std::atomic<quint64>, 64> FZmiany{};

    quint64 FNumer = 0;
    // The groups of the readers that read this number.
    mutable quint64 FCzytelnicy = 0;
};
