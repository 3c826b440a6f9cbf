// Cost of loading the catalogue caches at start-up: the 144 lists of the shipped catalogue read in
// one transaction. The catalogue is the build's Start/ZAMB_Sarvo.db, or the file named by
// KAMZAR_BAZA.
#include "Dane/TDane.h"
#include "Encje/TElemList.h"
#include "Globalne/TGlobalne.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {
QString SciezkaBazy() {
    if (!qEnvironmentVariableIsEmpty("KAMZAR_BAZA")) return qEnvironmentVariable("KAMZAR_BAZA");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Start/ZAMB_Sarvo.db");
}

void BM_WczytajGlobalne(benchmark::State& state) {
    const QString sciezka = SciezkaBazy();
    if (!QFile::exists(sciezka)) {
        state.SkipWithError("no catalogue");
        return;
    }
    TDane dane(sciezka);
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
BENCHMARK(BM_WczytajGlobalne)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
