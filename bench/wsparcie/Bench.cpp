#include "Bench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

QString SciezkaBazyBench() {
    if (!qEnvironmentVariableIsEmpty("KAMZAR_BAZA")) return qEnvironmentVariable("KAMZAR_BAZA");
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../Start/ZAMB_Sarvo.db");
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
