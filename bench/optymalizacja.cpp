// Cost of one cutting optimisation run and of the summaries after it, for a project of 200 wells
// of every optimisable type, with both packing algorithms. The catalogue is a copy of the build's
// Start/ZAMB_Sarvo.db, or of the file named by KAMZAR_BAZA.
#include "Dane/TDane.h"
#include "Encje/TProjekt.h"

#include <QFile>
#include <QTemporaryDir>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int LiczbaStudni = 200;
constexpr TTypStudni Typy[] = {stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315};

// The catalogue copy, installed as the program's database for the whole run.
struct TKatalog {
    QTemporaryDir Tmp;
    std::unique_ptr<TDane> Dane;
    bool Otworz() {
        const QString zrodlo = SciezkaBazyBench();
        const QString kopia = Tmp.path() + QStringLiteral("/ZAMB_Sarvo.db");
        if (!Tmp.isValid() || !QFile::exists(zrodlo) || !QFile::copy(zrodlo, kopia)) return false;
        Dane = std::make_unique<TDane>(kopia);
        UstawDane(Dane.get());
        return true;
    }
    ~TKatalog() { UstawDane(nullptr); }
};

// Shafts from 0.4 to 7.9 m, one to three copies, each well with one stock pipe (and ladder).
void WypelnijProjekt(TProjekt& P) {
    for (int i = 0; i < LiczbaStudni; ++i) {
        const TTypStudni t = Typy[i % std::size(Typy)];
        auto* s = new TStudnia(P.StudList());
        s->SetNazwa(QStringLiteral("S%1").arg(i + 1));
        s->UstawTypStudni(t);
        s->SetLiczbaSztuk(1 + i % 3);
        s->SetRzTerenuM(100);
        s->SetHStudniM(0.4 + ((i * 37) % 76) / 10.0);
        const TElemList* rury = P.ODefElemListaRur[t];
        if (rury->Count() > 0) {
            auto* e = new TElement(nullptr);
            e->Assign(rury->Items(rury->Count() - 1));
            s->AddElementAlboDodatek(e);
        }
        if (t == stR1000NG && P.ODefElemListaDrab->Count() > 0) {
            auto* d = new TElement(nullptr);
            d->Assign(P.ODefElemListaDrab->Items(0));
            s->AddElementAlboDodatek(d);
        }
        P.StudList()->Add(s);
    }
}

void BM_Optymalizacja(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz()) {
        state.SkipWithError("no catalogue");
        return;
    }
    const auto algorytm = static_cast<TWybranyAlgorytmObliczeniowy>(state.range(0));
    TProjekt p(nullptr);
    p.KonfiguracjaOptymalizacji()->UstawAlgorytm(algorytm, p.DajFunkcjeAlgorytmu(algorytm), &p);
    WypelnijProjekt(p);
    for (auto _ : state) {
        p.OPoliczOptymalizacje(true);
        p.PrzeliczZestawienia();
        benchmark::DoNotOptimize(p.OCena());
    }
    int rury = 0;
    for (const TElemList* l : p.OListaRur)
        for (int i = 0; i < l->Count(); ++i) rury += l->Items(i)->RelTyp() == rtRura || l->Items(i)->RelTyp() == rtRuraKiel ? 1 : 0;
    state.counters["rury"] = rury;
    state.counters["elementy"] = p.OZestawienie()->Count();
    state.counters["saving"] = p.ORoznica();
    state.SetLabel(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(algorytm).toStdString());
}
BENCHMARK(BM_Optymalizacja)->Arg(aoRosnacy)->Arg(aoMalejacy)->Unit(benchmark::kMillisecond);
}  // namespace
