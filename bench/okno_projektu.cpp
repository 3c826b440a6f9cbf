// The project window's share of a command on a large project: a height typed into the wells grid,
// a quick-added well and an undo, each through the window (grid edit or ribbon command, with the
// refresh that follows) against the same document operation alone. Counter x_dokument: window
// time over document time (1 means the window adds nothing); the document's own cost (the check,
// the optimisation, the summaries and the undo snapshot) is in both.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TStudnia.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Main/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TProjektForm.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <memory>

namespace {

double CzasCpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct TSrodowisko {
    QTemporaryDir Tmp;
    std::unique_ptr<TDane> Dane;
    QWidget Gospodarz;
    TInterakcjaSkryptowa Pytania{true};
    std::unique_ptr<TListyIkon> Ikony;
    std::unique_ptr<TKomendyProgramu> Komendy;
    bool Gotowe = false;

    TSrodowisko() {
        const QString kopia = Tmp.path() + QStringLiteral("/ZAMB_Sarvo.db");
        if (!QFile::copy(SciezkaBazyBench(), kopia)) return;
        Dane = std::make_unique<TDane>(kopia);
        UstawDane(Dane.get());
        Dane->WczytajTabliceRelacji();
        THistoriaUstawienia::UstawDomyslne();
        Ikony = std::make_unique<TListyIkon>(QCoreApplication::applicationDirPath() + QStringLiteral("/../Obrazki"));
        Komendy = std::make_unique<TKomendyProgramu>(*Ikony, &Gospodarz);
        Gotowe = true;
    }

    std::unique_ptr<TDokumentProjektu> Projekt(int N) {
        auto d = std::make_unique<TDokumentProjektu>();
        d->DodajStudniePredef(StudnieMieszane(N, false));
        return d;
    }
};

TSrodowisko& Srodowisko() {
    static TSrodowisko s;
    return s;
}

// One command timed on a document alone and on a window over another document of the same wells.
void Porownaj(benchmark::State& State, const std::function<void(TDokumentProjektu&, int)>& ADokument,
              const std::function<void(TProjektForm&, int)>& AOkno) {
    TSrodowisko& s = Srodowisko();
    if (!s.Gotowe) {
        State.SkipWithError("no catalogue");
        return;
    }
    const int n = static_cast<int>(State.range(0));
    auto sam = s.Projekt(n);
    TSrodowiskoProjektu sp;
    sp.Interakcja = &s.Pytania;
    sp.Ikony = s.Ikony.get();
    TProjektForm okno(s.Projekt(n), sp, *s.Komendy);
    okno.resize(1400, 900);
    okno.show();
    QApplication::processEvents();
    double tDokument = 0, tOkno = 0;
    int krok = 0;
    for (auto _ : State) {
        const double t0 = CzasCpu();
        ADokument(*sam, krok);
        const double t1 = CzasCpu();
        AOkno(okno, krok);
        QApplication::processEvents();
        tOkno += CzasCpu() - t1;
        tDokument += t1 - t0;
        ++krok;
    }
    State.counters["x_dokument"] = tDokument > 0 ? tOkno / tDokument : 0;
    State.counters["ms_dokument"] = 1000 * tDokument / static_cast<double>(State.iterations());
}

void EdycjaWysokosci(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int K) { D.UstawWysokoscStudni(K % 50, 2.0 + 0.01 * (K % 90)); },
        [](TProjektForm& O, int K) {
            QAbstractItemModel* m = O.GridStudnie()->model();
            const int wiersz = O.SortStudni()->mapFromSource(O.SortStudni()->sourceModel()->index(K % 50, 3)).row();
            m->setData(m->index(wiersz, 3), QLocale().toString(2.0 + 0.01 * (K % 90), 'f', 2), Qt::EditRole);
        });
}

void DodanieStudni(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int) { D.DodajStudniePredef(TParametryStudni{QStringLiteral("N"), stR600, kzB125, 102.4, 100, 1}); },
        [](TProjektForm& O, int) {
            O.PredefStudnia = TParametryStudni{QStringLiteral("N"), stR600, kzB125, 102.4, 100, 1};
            O.actDodajPredef->trigger();
        });
}

void Cofniecie(benchmark::State& State) {
    Porownaj(
        State,
        [](TDokumentProjektu& D, int K) {
            D.UstawIloscStudni(K % 50, 2 + K % 5);
            D.Cofnij();
        },
        [](TProjektForm& O, int K) {
            O.Dokument().UstawIloscStudni(K % 50, 2 + K % 5);
            O.actCofnij->trigger();
        });
}

}  // namespace

BENCHMARK(EdycjaWysokosci)->ArgName("studnie")->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DodanieStudni)->ArgName("studnie")->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Cofniecie)->ArgName("studnie")->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);
