// The "Specyfikacja studzienek" report of a large project (1000 wells make about 500 pages).
// RaportSpecyfikacji: the whole PDF, side by side with writing the same project's SpreadsheetML
// export in the same run; counters x_XLS (CPU time against the export), ms_na_strone and
// ms_na_studnie (does it grow worse than linearly?), strony.
// PierwszaStrona: what the preview does before it shows: the report's data, its bands, the first
// page laid out and drawn at screen size; ms_pierwsza_strona in CPU time.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Encje/TRelacje.h"
#include "Raporty/TDaneRaportu.h"
#include "Raporty/TRenderRaportu.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <memory>

namespace {

void RaportSpecyfikacji(benchmark::State& State) {
    TDokumentProjektu* p = ProjektMieszany(static_cast<int>(State.range(0)));
    if (!p) {
        State.SkipWithError("no catalogue");
        return;
    }
    TProjekt& projekt = *p->Projekt();
    double raport = 0, arkusz = 0, dane = 0, uklad = 0;
    int strony = 0;
    for (auto _ : State) {
        const double t0 = CzasCpu();
        TRenderRaportu render(DajDaneRaportu(projekt, tzSzczegolowazSpecyfikacja, false, {}), {});
        const double tDane = CzasCpu();
        strony = render.LiczbaStron();
        const double tUklad = CzasCpu();
        const QByteArray pdf = render.Pdf();
        const double t1 = CzasCpu();
        dane += tDane - t0;
        uklad += tUklad - tDane;
        projekt.PrzeliczZestawienia();
        const QString xls = TEksport(&projekt, false).Daj(tzSzczegolowazSpecyfikacja, teXLS);
        benchmark::DoNotOptimize(xls.size());
        benchmark::DoNotOptimize(pdf.size());
        raport += t1 - t0;
        arkusz += CzasCpu() - t1;
    }
    const double n = static_cast<double>(State.iterations());
    State.counters["x_XLS"] = arkusz > 0 ? raport / arkusz : 0;
    State.counters["strony"] = strony;
    State.counters["ms_na_strone"] = 1000 * raport / n / std::max(1, strony);
    // Of it: the report's data and bands (made before the preview shows), the layout, the PDF
    // written by the worker.
    State.counters["ms_dane"] = 1000 * dane / n;
    State.counters["ms_uklad"] = 1000 * uklad / n;
    State.counters["ms_pdf_na_strone"] = 1000 * (raport - dane - uklad) / n / std::max(1, strony);
    State.counters["ms_na_studnie"] = 1000 * raport / n / static_cast<double>(State.range(0));
}

void PierwszaStrona(benchmark::State& State) {
    TDokumentProjektu* p = ProjektMieszany(static_cast<int>(State.range(0)));
    if (!p) {
        State.SkipWithError("no catalogue");
        return;
    }
    TProjekt& projekt = *p->Projekt();
    double czas = 0;
    for (auto _ : State) {
        const double t0 = CzasCpu();
        TRenderRaportu render(DajDaneRaportu(projekt, tzSzczegolowazSpecyfikacja, false, {}), {});
        render.UlozDalej(1);
        // A landscape A4 page about as wide as a 1366-pixel screen shows it.
        const double skala = 1100.0 / render.RozmiarArkusza().width();
        QImage obraz((QSizeF(render.RozmiarArkusza()) * skala).toSize(), QImage::Format_ARGB32_Premultiplied);
        obraz.setDotsPerMeterX(qRound(TRenderRaportu::Dpi / 0.0254));
        obraz.setDotsPerMeterY(qRound(TRenderRaportu::Dpi / 0.0254));
        obraz.fill(Qt::white);
        {
            QPainter malarz(&obraz);
            malarz.scale(skala, skala);
            malarz.translate(render.ObszarDruku().topLeft());
            render.RysujStrone(malarz, 0);
        }
        benchmark::DoNotOptimize(obraz.constBits());
        czas += CzasCpu() - t0;
    }
    State.counters["ms_pierwsza_strona"] = 1000 * czas / static_cast<double>(State.iterations());
}

}  // namespace

BENCHMARK(RaportSpecyfikacji)->ArgName("studnie")->Arg(100)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PierwszaStrona)->ArgName("studnie")->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);
