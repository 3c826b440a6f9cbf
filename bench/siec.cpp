// A sewer network of 2000 manholes made into wells (LandXML read, rules, generated wells with the
// bases their pipes need, one undo step into a project) against the same wells from a well list
// (CSV read, generated wells, one step). Counter x_csv: network time over list time.
#include "Dane/TDane.h"
#include "Import/TImportListyStudni.h"
#include "Encje/TStudnia.h"
#include "Import/TStudnieZSieci.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include "Bench.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

double CzasCpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct TDaneSieci {
    QByteArray Xml;
    QByteArray Csv;
};

// Runs of 50 manholes, each run a line with a bend every seventh manhole, every line and class,
// DN160 and DN200 pipes, heights 2.0-4.9 m; the list holds the same wells.
TDaneSieci Siec(int N) {
    const char* srednice[] = {"1.0", "0.6", "0.6", "0.425", "0.425", "0.4", "0.315"};
    const char* linie[] = {"R1000NG", "R600", "R600", "R425", "R425", "J400", "J315"};
    const char* klasy[] = {"A15", "B125", "D400"};
    QByteArray struktury, rury;
    QByteArray csv = "Nazwa;Typ;Klasa;RzTerenu;RzDna\n";
    double x = 0, y = 0, dx = 0, dy = 30;
    for (int i = 0; i < N; ++i) {
        const bool poczatek = i % 50 == 0;
        if (poczatek) {
            x = 1000.0 * (i / 50);
            y = 0;
            dx = 0;
            dy = 30;
        } else if (i % 7 == 0) {
            std::swap(dx, dy);
        }
        x += dx;
        y += dy;
        const QByteArray nazwa = "S" + QByteArray::number(i + 1);
        const double dno = 100 - 0.01 * (i % 50);
        const QByteArray teren = QByteArray::number(dno + 2 + 0.1 * (i % 30), 'f', 3);
        const QByteArray rzDna = QByteArray::number(dno, 'f', 3);
        const bool koniec = i % 50 == 49 || i == N - 1;
        QByteArray inwerty;
        const QByteArray dn = i % 3 == 0 ? "0.16" : "0.2";
        if (!poczatek) inwerty += "<Invert elev=\"" + QByteArray::number(dno + 0.01, 'f', 3) + "\" flowDir=\"in\" refPipe=\"P" + QByteArray::number(i) + "\"/>";
        if (!koniec) {
            inwerty += "<Invert elev=\"" + rzDna + "\" flowDir=\"out\" refPipe=\"P" + QByteArray::number(i + 1) + "\"/>";
            rury += "<Pipe name=\"P" + QByteArray::number(i + 1) + "\" refStart=\"" + nazwa + "\" refEnd=\"S" + QByteArray::number(i + 2) +
                    "\"><CircPipe diameter=\"" + dn + "\"/></Pipe>\n";
        }
        struktury += "<Struct name=\"" + nazwa + "\" elevRim=\"" + teren + "\" elevSump=\"" + rzDna + "\"><Center>" + QByteArray::number(x) +
                     " " + QByteArray::number(y) + "</Center><CircStruct diameter=\"" + srednice[i % 7] + "\"/>" + inwerty +
                     "<Feature><Property label=\"klasa\" value=\"" + klasy[i % 3] + "\"/></Feature></Struct>\n";
        csv += nazwa + ";" + linie[i % 7] + ";" + klasy[i % 3] + ";" + teren + ";" + rzDna + "\n";
    }
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" "
                           "date=\"2026-01-01\" time=\"00:00:00\"><Units><Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" "
                           "volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/></Units>\n"
                           "<PipeNetworks><PipeNetwork name=\"K\" pipeNetType=\"sanitary\"><Structs>\n" +
                           struktury + "</Structs><Pipes>\n" + rury + "</Pipes></PipeNetwork></PipeNetworks></LandXML>\n";
    return {xml, csv};
}

void ImportSieci(benchmark::State& State) {
    QTemporaryDir tmp;
    const QString kopia = tmp.path() + QStringLiteral("/ZAMB_Sarvo.db");
    if (!QFile::copy(SciezkaBazyBench(), kopia)) {
        State.SkipWithError("no catalogue");
        return;
    }
    auto dane = std::make_unique<TDane>(kopia);
    UstawDane(dane.get());
    dane->WczytajTabliceRelacji();
    THistoriaUstawienia::UstawDomyslne();
    const TDaneSieci siec = Siec(static_cast<int>(State.range(0)));
    double tSiec = 0, tLista = 0;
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
        {
            const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(siec.Xml), TRegulySieci::Domyslne());
            odrzucone = static_cast<int>(w.Odrzucone.size());
            QList<const TStudnia*> kopie;
            for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
            TDokumentProjektu d;
            d.DodajStudnie(kopie);
        }
        tSiec += CzasCpu() - t1;
        tLista += t1 - t0;
    }
    State.counters["x_csv"] = tLista > 0 ? tSiec / tLista : 0;
    State.counters["ms_siec"] = 1000 * tSiec / static_cast<double>(State.iterations());
    State.counters["ms_csv"] = 1000 * tLista / static_cast<double>(State.iterations());
    State.counters["odrzucone"] = odrzucone;
    UstawDane(nullptr);
}

}  // namespace

BENCHMARK(ImportSieci)->ArgName("studnie")->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);
