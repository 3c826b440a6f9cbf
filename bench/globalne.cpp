// Cost of loading the catalogue caches at start-up: the 144 lists of the shipped catalogue read in
// one transaction, with the log off and on (the shipped setting: a record per element made). The catalogue is the build's Start/ZAMB_Sarvo.db, or the file named by
// KAMZAR_BAZA.
#include "Dane/TDane.h"
#include "Encje/TElemList.h"
#include "Globalne/TGlobalne.h"
#include "Logi/TLog.h"

#include <QFile>
#include <QTemporaryDir>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

void BM_WczytajGlobalne(benchmark::State& state) {
    const QString sciezka = SciezkaBazyBench();
    if (!QFile::exists(sciezka)) {
        state.SkipWithError("no catalogue");
        return;
    }
    TDane dane(sciezka);
    QTemporaryDir tmp;
    TLog log;
    if (state.range(0)) log.Start(tmp.path() + QStringLiteral("/bench.log"));
    int elementy = 0;
    for (auto _ : state) {
        TGlobalne g(nullptr, dane);
        elementy = 0;
        for (int t = 0; t < TGlobalne::LiczbaTypow; ++t)
            for (int k = 0; k < TGlobalne::LiczbaKlas; ++k)
                for (int z = 0; z < TGlobalne::LiczbaZakladek; ++z)
                    elementy += g.Lista(static_cast<TTypStudni>(t), static_cast<TKlasaZwienczenia>(k), static_cast<TTab>(z))->Count();
        benchmark::DoNotOptimize(elementy);
    }
    state.counters["elementy"] = elementy;
}
BENCHMARK(BM_WczytajGlobalne)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One record about a model object, the bulk of a busy log (written to a file, without the
// run's limit); ns per record.
void BM_WpisObiektu(benchmark::State& state) {
    QTemporaryDir tmp;
    TLog log;
    TLimityLogu bezLimitu;
    bezLimitu.MaksBajtowPrzebiegu = std::numeric_limits<qint64>::max() / 2;
    log.UstawLimity(bezLimitu);
    log.Start(tmp.path() + QStringLiteral("/bench.log"));
    const QString klasa = QStringLiteral("TElement");
    const QString nazwa = QStringLiteral("Odcinek 2.84 m - Rura trzonowa karbowana R1000NG 6,0 m");
    int obiekt = 0;
    for (auto _ : state) log.AddSetNazwaComponent(&obiekt, klasa, nazwa);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WpisObiektu);
}  // namespace
