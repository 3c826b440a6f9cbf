// Reading the installation settings: the checks look message texts up by key on every run.
#include "Platforma/IniFile.h"

#include <benchmark/benchmark.h>

namespace {
// An INI text of one section, "Ostrzezenia", with 200 keys, OST_KLUCZ_0 to OST_KLUCZ_199.
QString tekstIni() {
    QString t = QStringLiteral("[Ostrzezenia]\n");
    for (int i = 0; i < 200; ++i) t += QStringLiteral("OST_KLUCZ_%1=Tekst ostrzeżenia numer %1\n").arg(i);
    return t;
}

// The whole text is parsed afresh in each iteration.
void BM_IniWczytanie(benchmark::State& state) {
    const QString t = tekstIni();
    for (auto _ : state) {
        TIniFile ini;
        ini.LoadFromText(t);
        benchmark::DoNotOptimize(ini);
    }
}
BENCHMARK(BM_IniWczytanie);

// The text is parsed once, untimed; each iteration reads the last of the 200 keys, its section and
// key written in lower case.
void BM_IniOdczytKlucza(benchmark::State& state) {
    TIniFile ini;
    ini.LoadFromText(tekstIni());
    const QString sekcja = QStringLiteral("ostrzezenia");
    const QString klucz = QStringLiteral("ost_klucz_199");
    for (auto _ : state) benchmark::DoNotOptimize(ini.ReadString(sekcja, klucz));
}
BENCHMARK(BM_IniOdczytKlucza);
}  // namespace

