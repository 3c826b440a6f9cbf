#include "Bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>

QString SciezkaBazyBench() {
    if (!qEnvironmentVariableIsEmpty("KAMZAR_BAZA")) return qEnvironmentVariable("KAMZAR_BAZA");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Start/ZAMB_Sarvo.db");
}

int main(int argc, char** argv) {
    // The report and window benchmarks paint: a widget application on the offscreen platform
    // serves them all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
