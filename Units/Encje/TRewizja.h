#pragma once
// A model object's own revision: a number from the one counter of the model, new at each change
// of the object. A reader that keeps what it computed from revisions reads them with Czytaj; the
// next change of an object read so moves the count of changes it is given on, and every reader
// that kept a result at an older count reads again.
#include <QtGlobal>

#include <atomic>

class TRewizja {
public:
    quint64 Numer() const { return FNumer; }
    quint64 Czytaj() const {
        if (!FCzytana) FCzytana = true;
        return FNumer;
    }
    void Dotknij(std::atomic<quint64>& AZmianyCzytanych) {
        FNumer = Nowa();
        if (FCzytana) {
            FCzytana = false;
            ++AZmianyCzytanych;
        }
    }
    // The next number of the counter, higher than any given before, in any thread.
    static quint64 Nowa();

private:
    quint64 FNumer = 0;
    mutable bool FCzytana = false;
};
