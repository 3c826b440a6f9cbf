#include "Bench.h"

#include <benchmark/benchmark.h>

#include "Dane/TDane.h"
#include "Logi/TLog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <map>
#include <memory>

QString SciezkaBazyBench() {
    if (!qEnvironmentVariableIsEmpty("KAMZAR_BAZA")) return qEnvironmentVariable("KAMZAR_BAZA");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Start/ZAMB_Sarvo.db");
}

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
struct TProjektMieszany {
    QTemporaryDir Tmp;
    std::unique_ptr<TDane> Dane;
    std::unique_ptr<TDokumentProjektu> Dokument;
};
}  // namespace

TDokumentProjektu* ProjektMieszany(int N) {
    static std::map<int, std::unique_ptr<TProjektMieszany>> projekty;
    auto& p = projekty[N];
    if (p) return p->Dokument.get();
    p = std::make_unique<TProjektMieszany>();
    const QString kopia = p->Tmp.path() + QStringLiteral("/ZAMB_Sarvo.db");
    if (!QFile::copy(SciezkaBazyBench(), kopia)) {
        p.reset();
        return nullptr;
    }
    p->Dane = std::make_unique<TDane>(kopia);
    UstawDane(p->Dane.get());
    p->Dane->WczytajTabliceRelacji();
    p->Dokument = std::make_unique<TDokumentProjektu>();
    p->Dokument->DodajStudniePredef(StudnieMieszane(N, true));
    return p->Dokument.get();
}

int main(int argc, char** argv) {
    // The report and window benchmarks paint: a widget application on the offscreen platform
    // serves them all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // KAMZAR_BENCH_LOG=1: the log on, to compare a benchmark's figures with it off. Without the
    // run's size limit, which would drop the later records and flatter the figures.
    QTemporaryDir logi;
    TLog log;
    if (qEnvironmentVariableIntValue("KAMZAR_BENCH_LOG") == 1) {
        TLimityLogu bezLimitu;
        bezLimitu.MaksBajtowPrzebiegu = std::numeric_limits<qint64>::max() / 2;
        log.UstawLimity(bezLimitu);
        log.Start(logi.path() + QStringLiteral("/Kamzar.bench.log"));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
