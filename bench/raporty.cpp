// Building and drawing the "Specyfikacja studzienek" report of a large project to PDF, side by side
// with writing the same project's SpreadsheetML export in the same run. Counter x_XLS: CPU time
// against the export; the per-well cost shows whether the report grows worse than linearly.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Encje/TRelacje.h"
#include "Raporty/TDaneRaportu.h"
#include "Raporty/TRenderRaportu.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>

namespace {

double CzasCpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void RaportSpecyfikacji(benchmark::State& State) {
    TDokumentProjektu* p = ProjektMieszany(static_cast<int>(State.range(0)));
    if (!p) {
        State.SkipWithError("no catalogue");
        return;
    }
    TProjekt& projekt = *p->Projekt();
    double raport = 0, arkusz = 0;
    for (auto _ : State) {
        const double t0 = CzasCpu();
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            TRenderRaportu render(DajDaneRaportu(projekt, tzSzczegolowazSpecyfikacja, false, {}), {});
            QPdfWriter w(&pdf);
            w.setResolution(300);
            w.setPageLayout(render.Uklad());
            render.Rysuj(w);
        }
        const double t1 = CzasCpu();
        projekt.PrzeliczZestawienia();
        const QString xls = TEksport(&projekt, false).Daj(tzSzczegolowazSpecyfikacja, teXLS);
        benchmark::DoNotOptimize(xls.size());
        benchmark::DoNotOptimize(pdf.size());
        raport += t1 - t0;
        arkusz += CzasCpu() - t1;
    }
    State.counters["x_XLS"] = arkusz > 0 ? raport / arkusz : 0;
    State.counters["ms_na_studnie"] = 1000 * raport / static_cast<double>(State.iterations()) / static_cast<double>(State.range(0));
}

}  // namespace

BENCHMARK(RaportSpecyfikacji)->ArgName("studnie")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(2);
