// Cost of one undo snapshot of a project of 100, 1000 and 5000 wells after one well changed (time
// and bytes kept per snapshot), of reading the previous state back, and the memory a full queue of
// a large project holds (MB_trzymane) and the whole process takes (MB_procesu) with 5000 wells and
// 100 undo steps.
#include "Encje/TProjekt.h"
#include "Historia/THistoria.h"
#include "Platforma/Strumien.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>

namespace {
struct TWzor {
    const char* Indeks;
    const char* Nazwa;
    TTypElementu Typ;
    double Cena;
    double H;
    int LSztuk;
};

// A typical R1000NG well: channel base, pipes with seals, cone, cover and ladder with clamps.
constexpr TWzor Wzory[] = {
    {"100001", "Kineta R1000NG 400 PP", elKineta, 4123.5, 500, 1},
    {"200410", "Rura karbowana 1000 SN8 2 m", elTrzon, 1012.25, 2000, 1},
    {"200411", "Uszczelka rury 1000", elTrzon, 31.4, 0, 2},
    {"200412", "Rura karbowana 1000 SN8 1 m", elTrzon, 590.0, 1000, 1},
    {"300120", "Stożek 1000/625", elZwienczenie, 880.9, 600, 1},
    {"300450", "Pierścień odciążający", elZwienczenie, 420.0, 150, 1},
    {"300900", "Właz żeliwny D400", elZwienczenie, 799.0, 110, 1},
    {"400100", "Drabinka 3 m", elDodatek, 702.5, 3000, 1},
    {"400200", "Obejma drabinki", elDodatek, 40.0, 0, 4},
};

TOwned<TProjekt> Projekt(int ALiczbaStudni) {
    TOwned<TProjekt> p(new TProjekt(nullptr));
    p->UstawOpisProjektu(QStringLiteral("Kanalizacja sanitarna, etap II"));
    for (int i = 0; i < ALiczbaStudni; ++i) {
        auto* s = new TStudnia(p->StudList());
        s->SetNazwa(QStringLiteral("S%1").arg(i + 1));
        s->SetRzTerenuM(120.0 + i * 0.01);
        s->SetRzDnaM(116.5 + i * 0.01);
        s->SetLiczbaSztuk(1 + i % 3);
        p->StudList()->Add(s);
        for (const TWzor& w : Wzory) {
            auto* e = new TElement(nullptr);
            e->UstawIndeks(QString::fromLatin1(w.Indeks));
            e->SetNazwa(QString::fromUtf8(w.Nazwa));
            e->UstawTypElementu(w.Typ);
            e->UstawCenaJednostkowaBezUpustu(w.Cena);
            e->UstawHmin(w.H);
            e->UstawHmax(w.H);
            e->UstawLSztuk(w.LSztuk);
            s->AddElementAlboDodatek(e);
        }
    }
    return p;
}

void BM_DodajStan(benchmark::State& state) {
    THistoriaUstawienia::Wlaczona = true;
    THistoriaUstawienia::DlugoscKolejki = 10;  // steady state: every snapshot also drops the oldest
    const TOwned<TProjekt> p = Projekt(static_cast<int>(state.range(0)));
    THistoria h;
    h.Aktywuj(p.get());
    int n = 0;
    for (auto _ : state) {
        p->StudList()->Items(n % p->StudList()->Count())->SetNazwa(QStringLiteral("Z%1").arg(n));
        ++n;
        h.DodajStan(p.get());
    }
    const auto bajty = static_cast<double>(h.Krok(h.LiczbaKrokow() - 1).Bajty());
    state.counters["bajty_migawki"] = bajty;
    state.counters["bajty_strumienia"] = static_cast<double>(ZapiszKomponent(p.get()).size());
    state.counters["MB_na_1000_krokow"] = bajty * 1000 / (1024.0 * 1024.0);
}
BENCHMARK(BM_DodajStan)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_Cofnij(benchmark::State& state) {
    THistoriaUstawienia::Wlaczona = true;
    THistoriaUstawienia::DlugoscKolejki = 1000;
    const TOwned<TProjekt> p = Projekt(static_cast<int>(state.range(0)));
    THistoria h;
    h.Aktywuj(p.get());
    for (auto _ : state) {
        state.PauseTiming();
        h.DodajStan(p.get());
        state.ResumeTiming();
        TOwned<TComponent> r = h.Cofnij();
        benchmark::DoNotOptimize(r.get());
    }
}
BENCHMARK(BM_Cofnij)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A thousand changes of a large project with the default queue: the bytes the queue holds
// against the bytes of every snapshot made (what an unbounded queue of that length would hold).
void BM_PamiecKolejki(benchmark::State& state) {
    THistoriaUstawienia::UstawDomyslne();
    const TOwned<TProjekt> p = Projekt(static_cast<int>(state.range(0)));
    constexpr int Kroki = 1000;
    double wszystkie = 0;
    double trzymane = 0;
    int krokow = 0;
    for (auto _ : state) {
        THistoria h;
        h.Aktywuj(p.get());
        wszystkie = static_cast<double>(h.Bajty());
        for (int i = 1; i < Kroki; ++i) {
            p->StudList()->Items(i % p->StudList()->Count())->SetNazwa(QStringLiteral("Z%1").arg(i));
            h.DodajStan(p.get());
            wszystkie += static_cast<double>(h.Krok(h.LiczbaKrokow() - 1).Bajty());
        }
        trzymane = static_cast<double>(h.Bajty());
        krokow = h.LiczbaKrokow();
    }
    constexpr double MB = 1024.0 * 1024.0;
    state.counters["MB_trzymane"] = trzymane / MB;
    state.counters["MB_bez_budzetu"] = wszystkie / MB;
    state.counters["kroki_trzymane"] = krokow;
}
BENCHMARK(BM_PamiecKolejki)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

double MBProcesu() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:")) return l.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A large project with a hundred undo steps, each changing another well, as a designer's day leaves it.
void BM_PamiecDuzegoProjektu(benchmark::State& state) {
    THistoriaUstawienia::UstawDomyslne();
    const double przed = MBProcesu();
    const TOwned<TProjekt> p = Projekt(static_cast<int>(state.range(0)));
    double trzymane = 0, proces = 0, czas = 0;
    for (auto _ : state) {
        THistoria h;
        h.Aktywuj(p.get());
        QElapsedTimer t;
        t.start();
        for (int i = 1; i <= 100; ++i) {
            TStudnia* s = p->StudList()->Items((i * 37) % p->StudList()->Count());
            s->SetRzTerenuM(s->RzTerenuM() + 0.01);
            h.DodajStan(p.get());
        }
        czas = static_cast<double>(t.elapsed()) / 100;
        trzymane = static_cast<double>(h.Bajty()) / (1024.0 * 1024.0);
        proces = MBProcesu();
    }
    state.counters["MB_trzymane"] = trzymane;
    state.counters["MB_procesu"] = proces;
    state.counters["MB_przed_projektem"] = przed;
    state.counters["ms_na_stan"] = czas;
}
BENCHMARK(BM_PamiecDuzegoProjektu)->Arg(5000)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

