// A sewer network of 2000 manholes made into wells (LandXML read, rules, generated wells with the
// bases their pipes need, one undo step into a project) against the same wells from a well list
// (CSV read, generated wells, one step). Counter x_csv: network time over list time; x_csv_swmm
// the same network read from the SWMM file the program writes of it.
#include "Dane/TDane.h"
#include "Import/TImportListyStudni.h"
#include "Encje/TStudnia.h"
#include "Import/TStudnieZSieci.h"
#include "Import/TImportSWMM.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "Wymiana/TEksportSWMM.h"

#include "Bench.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

void ImportSieci(benchmark::State& State) {
    QTemporaryDir tmp;
    const std::unique_ptr<TDane> dane = KatalogBench(tmp.path());
    if (!dane) {
        State.SkipWithError("no catalogue");
        return;
    }
    THistoriaUstawienia::UstawDomyslne();
    const TDaneSieci siec = SiecBench(static_cast<int>(State.range(0)));
    // Made once: the SWMM file of the network's project.
    QByteArray swmm;
    {
        TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(siec.Xml), TRegulySieci::Domyslne());
        QList<const TStudnia*> kopie;
        for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
        TDokumentProjektu d;
        d.DodajStudnie(kopie);
        swmm = TEksportSWMM::Daj(*d.Projekt()).Dokument;
    }
    // The wells of a network into a project of their own, as the import puts them in.
    const auto wProjekt = [](const TSiecLandXml& ASiec) {
        const TWynikSieci w = TStudnieZSieci().Generuj(ASiec, TRegulySieci::Domyslne());
        QList<const TStudnia*> kopie;
        for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
        TDokumentProjektu d;
        d.DodajStudnie(kopie);
        return static_cast<int>(w.Odrzucone.size());
    };
    double tSiec = 0, tLista = 0, tSwmm = 0;
    int odrzucone = 0;
    for (auto _ : State) {
        const double t0 = CzasCpu();
        {
            TListaStudni lista = TImportListyStudni::Czytaj(siec.Csv);
            const std::vector<TOwned<TStudnia>> studnie = TImportListyStudni::Generuj(lista);
            QList<const TStudnia*> kopie;
            for (const auto& s : studnie) kopie.append(s.get());
            TDokumentProjektu d;
            d.DodajStudnie(kopie);
        }
        const double t1 = CzasCpu();
        odrzucone = wProjekt(TImportSieci::Czytaj(siec.Xml));
        const double t2 = CzasCpu();
        odrzucone += wProjekt(TImportSWMM::Czytaj(swmm));
        tSwmm += CzasCpu() - t2;
        tSiec += t2 - t1;
        tLista += t1 - t0;
    }
    State.counters["x_csv"] = tLista > 0 ? tSiec / tLista : 0;
    State.counters["x_csv_swmm"] = tLista > 0 ? tSwmm / tLista : 0;
    State.counters["ms_siec"] = 1000 * tSiec / static_cast<double>(State.iterations());
    State.counters["ms_csv"] = 1000 * tLista / static_cast<double>(State.iterations());
    State.counters["odrzucone"] = odrzucone;
    UstawDane(nullptr);
}

}  // namespace

BENCHMARK(ImportSieci)->ArgName("studnie")->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);
