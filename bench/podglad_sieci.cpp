// The network import's preview at network size: the dialog opened on a network of N manholes
// (its wells generated in the worker) and, in the same run, a rule change that touches a seventh
// of them (the line of the 1.0 m manholes) generated again.
// Counters: ms_pierwsze - the dialog made until its first rows are in; ms_podglad - until every
// well is in; ms_okno - the window thread's CPU time over all of it (the worker's not counted);
// ms_zmiana - the rule change until its wells are in; x_zmiana - the change against the whole
// preview (1/7 of the wells: about 0.15 expected); przebudowane - the structures the change
// generated again.
#include "Dane/TDane.h"
#include "Encje/TStudnia.h"
#include "Import/TImportSieci.h"
#include "Projekt/TImportSieciForm.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include "Bench.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

void PodgladSieci(benchmark::State& State) {
    QTemporaryDir tmp;
    const std::unique_ptr<TDane> dane = KatalogBench(tmp.path());
    if (!dane) {
        State.SkipWithError("no catalogue");
        return;
    }
    THistoriaUstawienia::UstawDomyslne();
    const TSiecLandXml siec = TImportSieci::Czytaj(SiecBench(static_cast<int>(State.range(0))).Xml);
    TDokumentProjektu projekt;
    double pierwsze = 0, podglad = 0, okno = 0, zmiana = 0;
    int przebudowane = 0;
    for (auto _ : State) {
        QElapsedTimer zegar;
        zegar.start();
        const double cpu0 = CzasWatku();
        TImportSieciForm o(siec, QStringLiteral("siec.xml"), &projekt);
        double doPierwszych = -1;
        QObject::connect(&o.Generacja(), &TGeneracjaSieci::Partia, &o, [&] {
            if (doPierwszych < 0) doPierwszych = static_cast<double>(zegar.nsecsElapsed()) / 1e6;
        });
        o.Czekaj();
        podglad += static_cast<double>(zegar.nsecsElapsed()) / 1e6;
        pierwsze += doPierwszych;
        QComboBox* linia = nullptr;
        for (int w = 0; w < o.TabelaLinii()->rowCount(); ++w)
            if (o.TabelaLinii()->item(w, 0)->data(Qt::UserRole).toInt() == 1000) linia = static_cast<QComboBox*>(o.TabelaLinii()->cellWidget(w, 1));
        if (!linia) {
            State.SkipWithError("no 1.0 m line");
            return;
        }
        // Back and forth between the two 1.0 m lines, so that every iteration changes it.
        linia->setCurrentIndex(linia->findText(QStringLiteral("R1000")));
        zegar.restart();
        Q_EMIT linia->activated(linia->currentIndex());
        o.Czekaj();
        zmiana += static_cast<double>(zegar.nsecsElapsed()) / 1e6;
        okno += 1000 * (CzasWatku() - cpu0);
        przebudowane = o.Generacja().DoWygenerowania();
    }
    const auto n = static_cast<double>(State.iterations());
    State.counters["ms_pierwsze"] = pierwsze / n;
    State.counters["ms_podglad"] = podglad / n;
    State.counters["ms_okno"] = okno / n;
    State.counters["ms_zmiana"] = zmiana / n;
    State.counters["x_zmiana"] = podglad > 0 ? zmiana / podglad : 0;
    State.counters["przebudowane"] = przebudowane;
    UstawDane(nullptr);
}

}  // namespace

BENCHMARK(PodgladSieci)->ArgName("studnie")->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
