// Cost of placing elements by the relations: one insertion into stacks of several heights and the
// reordering of a tall stack, over a table that chains all relation types.
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"

#include <benchmark/benchmark.h>

namespace {
void WczytajLancuch() {
    std::vector<TWierszRelacji> w;
    for (int i = 0; i + 1 < TRelacje::LiczbaRelTypow; ++i)
        for (int g = 0; g < TRelacje::LiczbaWarstw; ++g)
            w.push_back({QStringLiteral("R1000NG"), TElement::DajRelTypStr(static_cast<TRelTyp>(i)),
                         TElement::DajRelTypStr(static_cast<TRelTyp>(i + 1)), g});
    TRelacje::WczytajTabliceRelacji(w);
}

TElement* Element(TRelTyp ARelTyp) {
    auto* e = new TElement(nullptr);
    e->UstawRelTyp(ARelTyp);
    e->UstawTypElementu(elTrzon);
    return e;
}

void Wypelnij(TStudnia& s, int n) {
    for (int i = 0; i < n; ++i) s.Elementy()->Add(Element(static_cast<TRelTyp>((i * 7) % TRelacje::LiczbaRelTypow)));
}

void BM_AddInteligetnie(benchmark::State& state) {
    WczytajLancuch();
    TStudnia s(nullptr);
    s.UstawTypStudni(stR1000NG);
    Wypelnij(s, static_cast<int>(state.range(0)));
    TElement* nowy = Element(rtRura);
    s.Elementy()->Add(nowy);
    s.Elementy()->Extract(nowy);
    for (auto _ : state) {
        s.Elementy()->AddInteligetnie(nowy);
        s.Elementy()->Extract(nowy);
    }
    nowy->Free();
}
BENCHMARK(BM_AddInteligetnie)->Arg(10)->Arg(40)->Arg(100);

void BM_SortujInteligetnie(benchmark::State& state) {
    WczytajLancuch();
    TStudnia s(nullptr);
    s.UstawTypStudni(stR1000NG);
    Wypelnij(s, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Reversing first gives every round the same unsorted start.
        state.PauseTiming();
        for (int i = 0; i < s.Elementy()->Count() / 2; ++i) s.Elementy()->Move(s.Elementy()->Count() - 1, i);
        state.ResumeTiming();
        s.Elementy()->SortujInteligetnie();
    }
}
BENCHMARK(BM_SortujInteligetnie)->Arg(100);
}  // namespace

