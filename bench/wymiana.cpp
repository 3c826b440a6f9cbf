// The exports for design tools of a 1000-well project against the CSV export of the same project
// in the same run: the XLSX workbook of the detailed list, the project's DXF drawing and its IFC
// model, each as the bytes of its file. Counter x_CSV: CPU time against the detailed list as CSV
// (the largest statement); the target is at most 5.
#include "Dokumenty/TDokumentProjektu.h"
#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Wymiana/TEksportDXF.h"
#include "Wymiana/TEksportIFC.h"

#include "Bench.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>

namespace {

TProjekt* Projekt() {
    TDokumentProjektu* d = ProjektMieszany(1000);
    if (!d) return nullptr;
    d->Projekt()->PrzeliczZestawienia();
    return d->Projekt();
}

void Porownaj(benchmark::State& State, const std::function<QByteArray(const TProjekt&)>& AFormat) {
    const TProjekt* projekt = Projekt();
    if (!projekt) {
        State.SkipWithError("no catalogue");
        return;
    }
    double csv = 0, format = 0, bajty = 0;
    for (auto _ : State) {
        const double t0 = CzasCpu();
        const QByteArray c = TEksport(projekt, false).DajPlik(tzSzczegolowazSpecyfikacja, teCSV);
        const double t1 = CzasCpu();
        const QByteArray f = AFormat(*projekt);
        format += CzasCpu() - t1;
        csv += t1 - t0;
        bajty = static_cast<double>(f.size());
        benchmark::DoNotOptimize(c.size());
    }
    State.counters["x_CSV"] = csv > 0 ? format / csv : 0;
    State.counters["ms_CSV"] = 1000 * csv / static_cast<double>(State.iterations());
    State.counters["MB"] = bajty / 1e6;
}

void Xlsx(benchmark::State& S) {
    Porownaj(S, [](const TProjekt& P) { return TEksport(&P, false).DajXLSX(tzSzczegolowazSpecyfikacja); });
}
void Dxf(benchmark::State& S) {
    Porownaj(S, [](const TProjekt& P) { return EksportDXF::DajProjekt(P); });
}
void Ifc(benchmark::State& S) {
    Porownaj(S, [](const TProjekt& P) { return EksportIFC::DajProjekt(P); });
}

}  // namespace

BENCHMARK(Xlsx)->Name("XLSX/studnie:1000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Dxf)->Name("DXF/studnie:1000")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Ifc)->Name("IFC/studnie:1000")->Unit(benchmark::kMillisecond)->Iterations(3);
