// Cost of the cutting optimisation of large projects, each algorithm side by side with a
// first-fit-decreasing over the same pieces in the same run. The wells are generated predefined
// wells of the shipped catalogue (mixed types and closure classes, heights 1.5-6.0 m, one to three
// copies). Counters: x_FFD - CPU time of a run that packs every group anew against a plain FFD;
// x_FFD_od_zera - the same for a run with nothing kept (every well's lists built); paski, paski_FFD - stock lengths bought;
// L2 - the lower bound on them; paski_L2 - stock lengths bought over L2; granica_LP - the LP
// bound rounded up, summed over the groups; grupy_optimum of grupy - the groups cut at it. The catalogue is a copy of
// the build's Start/ZAMB_Sarvo.db, or of the file named by KAMZAR_BAZA.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TProjekt.h"
#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "WeWy/TArchiwumZip.h"
#include "WeWy/TWeWy.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr TTypStudni Typy[] = {stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315};
constexpr TKlasaZwienczenia Klasy[] = {kzA15, kzB125, kzD400};

// The catalogue copy, installed as the program's database for the whole run.
struct TKatalog {
    QTemporaryDir Tmp;
    std::unique_ptr<TDane> Dane;
    // False, with the benchmark skipped, when there is no catalogue to copy.
    bool Otworz(benchmark::State& AState) {
        const QString zrodlo = SciezkaBazyBench();
        const QString kopia = Tmp.path() + QStringLiteral("/ZAMB_Sarvo.db");
        if (!Tmp.isValid() || !QFile::exists(zrodlo) || !QFile::copy(zrodlo, kopia)) {
            AState.SkipWithError("no catalogue");
            return false;
        }
        Dane = std::make_unique<TDane>(kopia);
        UstawDane(Dane.get());
        // The generator places elements by the catalogue's relations.
        Dane->WczytajTabliceRelacji();
        return true;
    }
    ~TKatalog() { UstawDane(nullptr); }
};

// Generated wells, one per type, class and height, kept for the whole process.
class TWzorce {
public:
    const TStudnia* Daj(TTypStudni ATyp, TKlasaZwienczenia AKlasa, int AMm) {
        const auto klucz = std::make_tuple(ATyp, AKlasa, AMm);
        auto it = FWzorce.find(klucz);
        if (it != FWzorce.end()) return it->second;
        if (!FProjekt) FProjekt.reset(new TProjekt(nullptr));
        auto* s = new TStudnia(FProjekt->StudList());
        FProjekt->StudList()->Add(s);
        s->UstawTypStudni(ATyp);
        s->UstawKlasaZwienczenia(AKlasa);
        s->SetRzDnaM(100);
        s->SetRzTerenuM(100 + AMm / 1000.0);
        try {
            s->GenerujStudniePredef();
        } catch (const Exception& e) {
            if (FBledy++ < 3) std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            s = nullptr;
        }
        FWzorce.emplace(klucz, s);
        return s;
    }

private:
    // Wells generate inside a project, as in the program.
    TOwned<TProjekt> FProjekt;
    std::map<std::tuple<TTypStudni, TKlasaZwienczenia, int>, TStudnia*> FWzorce;
    int FBledy = 0;
};

void WypelnijProjekt(TProjekt& P, int ALiczba) {
    static auto* wzorce = new TWzorce;  // outlives every catalogue copy: freed with the process
    for (int i = 0, dodane = 0; dodane < ALiczba && i < 20 * ALiczba; ++i) {
        const TTypStudni t = Typy[i % std::size(Typy)];
        const TKlasaZwienczenia k = Klasy[(i / 7) % std::size(Klasy)];
        const int mm = 1500 + ((i * 37) % 91) * 50;
        const TStudnia* wzor = wzorce->Daj(t, k, mm);
        if (!wzor) continue;
        auto* s = new TStudnia(P.StudList());
        s->Assign(wzor);
        s->SetNazwa(QStringLiteral("S%1").arg(++dodane));
        s->SetLiczbaSztuk(1 + i % 3);
        P.StudList()->Add(s);
    }
}

// The plain reference of the issue tables: pieces longest first, each into the first stock
// length with room, found by walking the open ones.
int ProstyPierwszyPasujacyMalejaco(const QList<TStudniaElem>& L, double AC) {
    std::vector<double> h;
    for (const TStudniaElem& e : L) h.push_back(e.HElem);
    std::sort(h.rbegin(), h.rend());
    std::vector<double> zajete;
    for (double x : h) {
        const auto it = std::find_if(zajete.begin(), zajete.end(), [&](double p) { return p + x <= AC; });
        if (it == zajete.end())
            zajete.push_back(x);
        else
            *it += x;
    }
    return static_cast<int>(zajete.size());
}

// The pieces of every counted group with the length each may fill.
std::vector<std::pair<QList<TStudniaElem>, double>> Kawalki(TProjekt& P) {
    TOptymalizacja o(P, aoMalejacy);
    o.ZbierzElementy();
    const TKonfiguracjaOptymalizacji& k = *P.KonfiguracjaOptymalizacji();
    std::vector<std::pair<QList<TStudniaElem>, double>> w;
    for (int t = 0; t < TProjekt::LiczbaTypowStudni; ++t)
        if (!P.OSortStudRurList[t].isEmpty())
            w.emplace_back(P.OSortStudRurList[t], TOptymalizacja::DajLimit(k.MaxWysokoscRur(), P.ODefElemListaRur[t]));
    w.emplace_back(P.OSortStudDrabList, TOptymalizacja::DajLimit(k.MaxWysokoscDrab(), P.ODefElemListaDrab));
    return w;
}


// Mean CPU time of AKrok, repeated for at least half a second so that a reference is steady.
template <typename F>
double SredniCzasCpu(F AKrok) {
    const double t0 = CzasWatku();
    int powtorzenia = 0;
    do {
        AKrok();
        ++powtorzenia;
    } while (CzasWatku() - t0 < 0.5);
    return (CzasWatku() - t0) / powtorzenia;
}

int Paski(const TProjekt& P) {
    int n = 0;
    const auto licz = [&n](const TElemList* L) {
        for (int i = 0; i < L->Count(); ++i) {
            const TRelTyp r = L->Items(i)->RelTyp();
            n += r == rtRura || r == rtRuraKiel || r == rtDrabinka ? 1 : 0;
        }
    };
    for (const TElemList* l : P.OListaRur) licz(l);
    licz(P.OListaDrab);
    return n;
}

// A project of the benchmark's mixed wells (argument "studnie") optimised with its algorithm
// (argument "alg"); made after the catalogue is open, as its reference data come from there.
std::unique_ptr<TProjekt> ProjektDoOptymalizacji(const benchmark::State& state) {
    const auto algorytm = static_cast<TWybranyAlgorytmObliczeniowy>(state.range(0));
    auto p = std::make_unique<TProjekt>(nullptr);
    p->KonfiguracjaOptymalizacji()->UstawAlgorytm(algorytm);
    WypelnijProjekt(*p, static_cast<int>(state.range(1)));
    return p;
}

// A run that packs every group anew, as a change of the settings makes it: no group's last
// packing to reuse; a well's optimised lists are built again where its cut pieces changed.
void PelnaOptymalizacja(TProjekt& P) {
    P.OZapomnijPakowania();
    P.OPoliczOptymalizacje(true);
}

// A run with nothing to reuse, as after opening a project: every well's lists built.
void OptymalizacjaOdZera(TProjekt& P) {
    P.OZapomnij();
    P.OPoliczOptymalizacje(true);
}

void BM_Optymalizacja(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    const std::unique_ptr<TProjekt> projekt = ProjektDoOptymalizacji(state);
    TProjekt& p = *projekt;

    const auto kawalki = Kawalki(p);
    int paskiFfd = 0;
    int l2 = 0;
    for (const auto& [l, c] : kawalki) {
        paskiFfd += TOptymalizacja::PaskiPierwszyPasujacyMalejaco(l, c);
        l2 += TOptymalizacja::DolnaGranicaL2(l, c);
    }
    // The reference timed in the same run, over enough repetitions to be steady. Both in CPU
    // time of this thread: the machines we measure on are shared.
    const double ffd = SredniCzasCpu([&] {
        for (const auto& [l, c] : kawalki) benchmark::DoNotOptimize(ProstyPierwszyPasujacyMalejaco(l, c));
    });

    const double odZera = SredniCzasCpu([&] { OptymalizacjaOdZera(p); });
    double czas = 0;
    for (auto _ : state) {
        const double s = CzasWatku();
        PelnaOptymalizacja(p);
        czas += CzasWatku() - s;
    }
    const int paski = Paski(p);
    int granicaLP = 0, optymalne = 0, grupy = 0;
    for (const TPaskiGrupy& g : TOptymalizacja::DajPaskiIGranice(p)) {
        granicaLP += g.GranicaLP;
        optymalne += g.Optimum() ? 1 : 0;
        ++grupy;
    }
    state.counters["x_FFD"] = czas / static_cast<double>(state.iterations()) / ffd;
    state.counters["x_FFD_od_zera"] = odZera / ffd;
    state.counters["granica_LP"] = granicaLP;
    state.counters["grupy_optimum"] = optymalne;
    state.counters["grupy"] = grupy;
    state.counters["paski"] = paski;
    state.counters["paski_FFD"] = paskiFfd;
    state.counters["L2"] = l2;
    state.counters["paski_L2"] = l2 > 0 ? static_cast<double>(paski) / l2 : 0;
    state.SetLabel(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(p.KonfiguracjaOptymalizacji()->WybranyAlgorytm()).toStdString());
}
BENCHMARK(BM_Optymalizacja)
    ->ArgsProduct({{aoMalejacy, aoRosnacy, aoDoGranicy}, {200, 1000, 2000, 5000}})
    ->ArgNames({"alg", "studnie"})
    ->Unit(benchmark::kMillisecond);

// A whole run and an opening with the log as shipped (active, default limits but the run's size)
// against the same work with the log off, in the same run; each iteration logs to a file of its
// own, without the limit on a run's bytes, so no record is dropped. x_log: the one over the other
// in CPU time of the calling thread; x_log_proces: in CPU time of the whole process.
void BM_KosztLogu(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    const std::unique_ptr<TProjekt> projekt = ProjektDoOptymalizacji(state);
    TProjekt& p = *projekt;
    const QString plik = k.Tmp.path() + QStringLiteral("/log.prjx");
    ZapiszDoPliku(p, plik);
    const auto praca = [&] {
        PelnaOptymalizacja(p);
        const TOwned<TProjekt> o(CzytajZPliku(plik));
        Dane()->CzytajElementyProjektu(o->StudList(), false);
        o->SprawdzStudnie();
        o->OPoliczOptymalizacje(true);
    };
    const auto czasProcesu = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    TLog& log = Log();
    if (log.Active()) {
        state.SkipWithError("the log is on already (KAMZAR_BENCH_LOG)");
        return;
    }
    // Both measures over the same repetitions, log off then on in every iteration: the heap a
    // run leaves makes the next one slower, whether it logs or not.
    const auto mierz = [&](int APowtorzenia) {
        const double w = CzasWatku(), c = czasProcesu();
        for (int i = 0; i < APowtorzenia; ++i) praca();
        return std::pair{(CzasWatku() - w) / APowtorzenia, (czasProcesu() - c) / APowtorzenia};
    };
    praca();
    const int powtorzenia = std::max(3, static_cast<int>(1.0 / std::max(1e-3, mierz(1).first)));
    // Every repetition logs in full: a run's limit would stop the records of the last ones.
    TLimityLogu limity;
    limity.MaksBajtowPrzebiegu = std::numeric_limits<qint64>::max() / 2;
    log.UstawLimity(limity);
    double watek = 0, proces = 0, bezWatek = 0, bezProces = 0, bajty = 0;
    for (auto _ : state) {
        const auto [bw, bc] = mierz(powtorzenia);
        bezWatek += bw;
        bezProces += bc;
        log.Start(k.Tmp.path() + QStringLiteral("/kamzar_%data%.log"));
        const auto [w, c] = mierz(powtorzenia);
        log.Stop();
        watek += w;
        proces += c;
        bajty += static_cast<double>(QFileInfo(log.Sciezka()).size());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["x_log"] = watek / bezWatek;
    state.counters["x_log_proces"] = proces / bezProces;
    state.counters["MB_logu"] = bajty / (1024 * 1024) / (n * powtorzenia);
}
BENCHMARK(BM_KosztLogu)->ArgsProduct({{aoMalejacy}, {200, 2000}})->ArgNames({"alg", "studnie"})->Iterations(3)->Unit(benchmark::kMillisecond);

// The run after one well changed, as the automatic trigger makes it after an edit, against a whole
// run of the same project (x_pelny).
void BM_PonownaOptymalizacja(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    const std::unique_ptr<TProjekt> projekt = ProjektDoOptymalizacji(state);
    TProjekt& p = *projekt;
    const double pelny = SredniCzasCpu([&] { PelnaOptymalizacja(p); });
    TStudnia* s = p.StudList()->Items(0);
    const double h = s->HStudniM();
    int n = 0;
    double czas = 0;
    for (auto _ : state) {
        s->SetHStudniM(h + (++n % 2) * 0.05);
        const double t = CzasWatku();
        p.OPoliczOptymalizacje(true);
        czas += CzasWatku() - t;
    }
    state.counters["x_pelny"] = czas / static_cast<double>(state.iterations()) / pelny;
    state.SetLabel(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(p.KonfiguracjaOptymalizacji()->WybranyAlgorytm()).toStdString());
}
BENCHMARK(BM_PonownaOptymalizacja)
    ->ArgsProduct({{aoMalejacy, aoRosnacy, aoDoGranicy}, {200, 1000, 2000, 5000}})
    ->ArgNames({"alg", "studnie"})
    ->Unit(benchmark::kMillisecond);

// The summaries the window rebuilds after every run.
void BM_Zestawienia(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    TProjekt p(nullptr);
    WypelnijProjekt(p, static_cast<int>(state.range(0)));
    p.OPoliczOptymalizacje(true);
    for (auto _ : state) {
        p.PrzeliczZestawienia();
        benchmark::DoNotOptimize(p.OCena());
    }
    state.counters["saving"] = p.ORoznica();
}
BENCHMARK(BM_Zestawienia)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The outdated-price check run when a project opens: every element against the catalogue.
void BM_NieaktualneCeny(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    TProjekt p(nullptr);
    WypelnijProjekt(p, static_cast<int>(state.range(0)));
    int elementy = 0;
    for (int i = 0; i < p.StudList()->Count(); ++i) elementy += p.StudList()->Items(i)->CountElementyIDodatki();
    for (auto _ : state) benchmark::DoNotOptimize(p.SprawdzNieaktualneCeny());
    state.counters["elementy"] = elementy;
}
BENCHMARK(BM_NieaktualneCeny)->Arg(1000)->Unit(benchmark::kMillisecond);

// Opening a saved project as the program does it (TDokumentProjektu::Otworz: read, outdated prices,
// completion from the catalogue, accessories apart, checks, forced optimisation, summaries, the
// first undo state) against the raw read of the same file: unzipping its entry and one bare stream
// pass over the XML. Counters: x_odczyt - the one over the other, in the CPU time of the whole
// process (the opening may use more threads than one); ms_surowy - the raw read alone;
// ms_otwarcie - the opening; what it leaves to do after the window shows: ms_migawki - the first
// undo state's snapshots taken while the event loop runs, ms_zmiana_po_migawkach - a height edit
// then, ms_zmiana_od_razu - a height edit made at once after the opening, finishing them itself.
int Odlozone(const TDokumentProjektu& D) { return D.Historia().Migawki().Odlozone(); }

void BM_OtworzProjekt(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    THistoriaUstawienia::UstawDomyslne();
    const QString plik = k.Tmp.path() + QStringLiteral("/projekt.prjx");
    {
        TProjekt p(nullptr);
        WypelnijProjekt(p, static_cast<int>(state.range(0)));
        ZapiszDoPliku(p, plik);
    }
    const double odczyt = SredniCzasCpu([&] {
        QXmlStreamReader r(ArchiwumZip::CzytajWpis(ArchiwumZip::CzytajPlik(plik), TWeWy::NazwaWpisu));
        long long tokeny = 0;
        while (!r.atEnd()) {
            r.readNext();
            ++tokeny;
        }
        benchmark::DoNotOptimize(tokeny);
    });

    TInterakcjaSkryptowa pytania(true);
    std::vector<double> otwarcie, migawki, poMigawkach, odRazu;
    int krok = 0;
    for (auto _ : state) {
        const double s = CzasCpu();
        std::unique_ptr<TDokumentProjektu> d = TDokumentProjektu::Otworz(plik, pytania);
        otwarcie.push_back(CzasCpu() - s);
        state.PauseTiming();
        const bool czekaj = krok++ % 2 == 1;
        if (czekaj) {
            const double m = CzasCpu();
            while (Odlozone(*d) > 0) QCoreApplication::processEvents();
            migawki.push_back(CzasCpu() - m);
        }
        const double z = CzasCpu();
        d->UstawWysokoscStudni(0, 2.25 + 0.1 * krok);
        (czekaj ? poMigawkach : odRazu).push_back(CzasCpu() - z);
        d.reset();
        state.ResumeTiming();
    }
    const double o = Mediana(otwarcie);
    state.counters["x_odczyt"] = o / odczyt;
    state.counters["ms_surowy"] = odczyt * 1000;
    state.counters["ms_otwarcie"] = o * 1000;
    state.counters["ms_migawki"] = Mediana(migawki) * 1000;
    state.counters["ms_zmiana_po_migawkach"] = Mediana(poMigawkach) * 1000;
    state.counters["ms_zmiana_od_razu"] = Mediana(odRazu) * 1000;
}
BENCHMARK(BM_OtworzProjekt)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(8);

// Saving a project as the program does it (document streamed with its checks, archive, safe write)
// against writing the same file from its parsed document alone (serialise, zip, write), the
// counterpart of the reading that x_odczyt compares with. Counter x_zapis: the one over the
// other, in CPU time.
void BM_ZapiszProjekt(benchmark::State& state) {
    TKatalog k;
    if (!k.Otworz(state)) return;
    const QString plik = k.Tmp.path() + QStringLiteral("/projekt.prjx");
    TProjekt p(nullptr);
    WypelnijProjekt(p, static_cast<int>(state.range(0)));
    ZapiszDoPliku(p, plik);
    QDomDocument dokument;
    dokument.setContent(ArchiwumZip::CzytajWpis(ArchiwumZip::CzytajPlik(plik), TWeWy::NazwaWpisu));
    const QString surowy = k.Tmp.path() + QStringLiteral("/surowy.prjx");
    const double zapis = SredniCzasCpu([&] {
        QFile f(surowy);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(ArchiwumZip::Spakuj(TWeWy::NazwaWpisu, dokument.toByteArray(2)));
        f.flush();
    });
    double czas = 0;
    for (auto _ : state) {
        const double s = CzasWatku();
        ZapiszDoPliku(p, plik);
        czas += CzasWatku() - s;
    }
    state.counters["x_zapis"] = czas / static_cast<double>(state.iterations()) / zapis;
}
BENCHMARK(BM_ZapiszProjekt)->Arg(1000)->Unit(benchmark::kMillisecond);
}  // namespace
