/*
 * Shared helpers for the benchmarks: the catalogue database, synthetic well lists, projects and
 * sewer networks, the timers, and the one main that runs every registered benchmark. KatalogBench
 * installs its copy as the program's database through UstawDane, so the returned object must stay
 * alive while it is installed; the network benchmarks clear it with UstawDane(nullptr) when they
 * finish. ProjektMieszany builds on KatalogBench and keeps each size's project for the whole run.
 * main prepares the offscreen application, the program's language, its constants and an optional
 * log before handing over to Google Benchmark.
 */
#include "Bench.h"

#include <benchmark/benchmark.h>

#include "Dane/TDane.h"
#include "Logi/TLog.h"
#include "Platforma/JezykProgramu.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <limits>
#include <map>
#include <memory>

QString SciezkaBazyBench() {
    // A non-empty environment variable wins; otherwise the database is looked for relative to the
    // executable's folder, so the result depends on where the build puts the binary.
    if (!qEnvironmentVariableIsEmpty("KAMZAR_BAZA")) return qEnvironmentVariable("KAMZAR_BAZA");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Start/ZAMB_Sarvo.db");
}

std::unique_ptr<TDane> KatalogBench(const QString& AFolder) {
    const QString kopia = AFolder + QStringLiteral("/ZAMB_Sarvo.db");
    // QFile::copy fails when the source is missing or the target already exists; then nothing is
    // installed and callers skip with "no catalogue".
    if (!QFile::copy(SciezkaBazyBench(), kopia)) return nullptr;
    auto dane = std::make_unique<TDane>(kopia);
    UstawDane(dane.get());
    dane->WczytajTabliceRelacji();
    return dane;
}

// Every field cycles on the index: type with period 7, class with period 3, terrain with period
// 30. For i = 10: typ[3] = stR425, class 1, terrain 103.0 (3.0 m above the bottom at 100), and
// with AKopie 2 pieces. i = 29 gives the highest, 104.9.
QVector<TParametryStudni> StudnieMieszane(int N, bool AKopie) {
    const TTypStudni typy[] = {stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315};
    QVector<TParametryStudni> studnie;
    for (int i = 0; i < N; ++i) {
        TParametryStudni s;
        s.Nazwa = QStringLiteral("S%1").arg(i + 1);
        s.Typ = typy[i % 7];
        s.Klasa = static_cast<TKlasaZwienczenia>(i % 3);
        s.RzDnaM = 100;
        s.RzTerenuM = 102 + 0.1 * (i % 30);
        s.LiczbaSztuk = AKopie ? 1 + i % 3 : 1;
        studnie << s;
    }
    return studnie;
}

namespace {
// Members are destroyed in reverse order, so the document goes first, then the database, and the
// temporary folder holding the database file last.
struct TProjektMieszany {
    QTemporaryDir Tmp;
    std::unique_ptr<TDane> Dane;
    std::unique_ptr<TDokumentProjektu> Dokument;
};
}  // namespace

TDokumentProjektu* ProjektMieszany(int N) {
    // Function-static, so each size is built once and lives until the program ends; operator[]
    // inserts an empty entry on the first lookup of a size.
    static std::map<int, std::unique_ptr<TProjektMieszany>> projekty;
    auto& p = projekty[N];
    if (p) return p->Dokument.get();
    p = std::make_unique<TProjektMieszany>();
    p->Dane = KatalogBench(p->Tmp.path());
    if (!p->Dane) {
        // The empty entry is cleared so a later call for the same size tries again.
        p.reset();
        return nullptr;
    }
    p->Dokument = std::make_unique<TDokumentProjektu>();
    p->Dokument->DodajStudniePredef(StudnieMieszane(N, true));
    return p->Dokument.get();
}

int main(int argc, char** argv) {
    // The report and window benchmarks paint: a widget application on the offscreen platform
    // serves them all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Numbers and texts in the program's language, as the program itself sets it: the system's
    // locale is asked on every number, which no user's session pays.
    UstawJezykProgramu();
    // The message texts the program reads from its folder: checks then write their messages as
    // in the program, instead of filling empty templates.
    std::unique_ptr<TUstawieniaStale> stale;
    // If the constants throw Exception, none are installed and the run continues without them.
    try {
        stale = std::make_unique<TUstawieniaStale>(QCoreApplication::applicationDirPath() + QStringLiteral("/../kamzar"), QString());
        UstawUstawieniaStale(stale.get());
    } catch (const Exception&) {
    }
    // KAMZAR_BENCH_LOG=1: the log on, to compare a benchmark's figures with it off. Without the
    // run's size limit, which would drop the later records and flatter the figures.
    QTemporaryDir logi;
    TLog log;
    if (qEnvironmentVariableIntValue("KAMZAR_BENCH_LOG") == 1) {
        TLimityLogu bezLimitu;
        // A very large run limit, so no record is dropped while the log is on.
        bezLimitu.MaksBajtowPrzebiegu = std::numeric_limits<qint64>::max() / 2;
        log.UstawLimity(bezLimitu);
        // The log file lives in a temporary folder removed when main returns.
        log.Start(logi.path() + QStringLiteral("/Kamzar.bench.log"));
    }
    benchmark::Initialize(&argc, argv);
    // Unknown command-line arguments end the run with 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

TDaneSieci SiecBench(int N) {
    const char* srednice[] = {"1.0", "0.6", "0.6", "0.425", "0.425", "0.4", "0.315"};
    const char* linie[] = {"R1000NG", "R600", "R600", "R425", "R425", "J400", "J315"};
    const char* klasy[] = {"A15", "B125", "D400"};
    QByteArray struktury, rury;
    QByteArray csv = "Nazwa;Typ;Klasa;RzTerenu;RzDna\n";
    double x = 0, y = 0, dx = 0, dy = 30;
    // Each run of 50 starts at x = 1000 × run, heading along y in 30 m steps; every seventh
    // manhole swaps dx and dy to bend. S1 lands at (0, 30), S7 at (30, 180), S14 turns back along
    // y.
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
        // The bottom drops 0.01 m per manhole within a run, from 100 to 99.51 at the 50th; the
        // terrain is 2.0 to 4.9 m above it.
        const double dno = 100 - 0.01 * (i % 50);
        const QByteArray teren = QByteArray::number(dno + 2 + 0.1 * (i % 30), 'f', 3);
        const QByteArray rzDna = QByteArray::number(dno, 'f', 3);
        // The last manhole of a run, or of the network, gets no outgoing pipe, and the first of a
        // run no incoming one, so runs are separate branches.
        const bool koniec = i % 50 == 49 || i == N - 1;
        QByteArray inwerty;
        const QByteArray dn = i % 3 == 0 ? "0.16" : "0.2";
        // Pipe P(i+1) runs from S(i+1) to S(i+2), so the inflow of manhole index i refers to P(i),
        // set 0.01 m above its bottom.
        if (!poczatek) inwerty += "<Invert elev=\"" + QByteArray::number(dno + 0.01, 'f', 3) + "\" flowDir=\"in\" refPipe=\"P" + QByteArray::number(i) + "\"/>";
        if (!koniec) {
            inwerty += "<Invert elev=\"" + rzDna + "\" flowDir=\"out\" refPipe=\"P" + QByteArray::number(i + 1) + "\"/>";
            rury += "<Pipe name=\"P" + QByteArray::number(i + 1) + "\" refStart=\"" + nazwa + "\" refEnd=\"S" + QByteArray::number(i + 2) +
                    "\"><CircPipe diameter=\"" + dn + "\"/></Pipe>\n";
        }
        struktury += "<Struct name=\"" + nazwa + "\" elevRim=\"" + teren + "\" elevSump=\"" + rzDna + "\"><Center>" + QByteArray::number(x) +
                     " " + QByteArray::number(y) + "</Center><CircStruct diameter=\"" + srednice[i % 7] + "\"/>" + inwerty +
                     "<Feature><Property label=\"klasa\" value=\"" + klasy[i % 3] + "\"/></Feature></Struct>\n";
        // The line names are index-aligned with the diameters above, so the CSV row and the
        // LandXML structure describe the same well.
        csv += nazwa + ";" + linie[i % 7] + ";" + klasy[i % 3] + ";" + teren + ";" + rzDna + "\n";
    }
    const QByteArray xml = "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" "
                           "date=\"2026-01-01\" time=\"00:00:00\"><Units><Metric areaUnit=\"squareMeter\" linearUnit=\"meter\" "
                           "volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/></Units>\n"
                           "<PipeNetworks><PipeNetwork name=\"K\" pipeNetType=\"sanitary\"><Structs>\n" +
                           struktury + "</Structs><Pipes>\n" + rury + "</Pipes></PipeNetwork></PipeNetworks></LandXML>\n";
    return {xml, csv};
}

// std::clock counts the CPU time of all the process's threads, so work done in a worker thread is
// included.
double CzasCpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double CzasWatku() {
    timespec t{};
    // POSIX per-thread CPU clock: only the calling thread's time.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Taken by value, so sorting leaves the caller's vector as it was. For {4, 1, 3, 2} the sorted
// index 2 gives 3.
double Mediana(std::vector<double> A) {
    if (A.empty()) return 0;
    std::sort(A.begin(), A.end());
    return A[A.size() / 2];
}
