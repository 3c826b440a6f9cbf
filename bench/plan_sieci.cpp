// The network plan of the project window at 3000 manholes: the scene built when the tab is first
// shown, one well's height typed into the wells grid with the plan following it (the window's
// whole refresh), and one frame of the plan painted at "Dopasuj" and close up.
// Counters: ms_budowa - building the plan once; ms_zmiana and ms_klatka, ms_klatka_blisko - the
// median over the iterations of the CPU time of an edit and of a frame.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TStudnia.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Import/TImportSieci.h"
#include "Import/TStudnieZSieci.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TProjektForm.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TZakladkaSieci.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include "Bench.h"

#include <QApplication>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <vector>

namespace {

void PlanSieci(benchmark::State& State) {
    QTemporaryDir tmp;
    const std::unique_ptr<TDane> dane = KatalogBench(tmp.path());
    if (!dane) {
        State.SkipWithError("no catalogue");
        return;
    }
    THistoriaUstawienia::UstawDomyslne();
    const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(SiecBench(static_cast<int>(State.range(0))).Xml), TRegulySieci::Domyslne());
    QList<const TStudnia*> kopie;
    for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
    auto d = std::make_unique<TDokumentProjektu>();
    d->DodajStudnie(kopie);
    {
        QWidget gospodarz;
        TInterakcjaSkryptowa pytania{true};
        TListyIkon ikony(QCoreApplication::applicationDirPath() + QStringLiteral("/../Obrazki"));
        TKomendyProgramu komendy(ikony, &gospodarz);
        TSrodowiskoProjektu sp;
        sp.Interakcja = &pytania;
        sp.Ikony = &ikony;
        TProjektForm okno(std::move(d), sp, komendy);
        okno.resize(1400, 900);
        okno.show();
        QApplication::processEvents();
        auto* z = okno.findChild<TZakladkaSieci*>();
        const double t0 = CzasCpu();
        okno.Zakladki()->setCurrentWidget(z);
        QApplication::processEvents();
        const double budowa = CzasCpu() - t0;
        QAbstractItemModel* m = okno.Kontekst().SiatkaStudni()->model();
        std::vector<double> zmiany, klatki, blisko;
        int krok = 0;
        for (auto _ : State) {
            const double a = CzasCpu();
            m->setData(m->index(krok * 37 % m->rowCount(), 3), QLocale().toString(2.0 + 0.01 * (krok % 90), 'f', 2), Qt::EditRole);
            QApplication::processEvents();
            const double b = CzasCpu();
            z->Widok()->Dopasuj();
            z->Widok()->viewport()->grab();
            const double c = CzasCpu();
            z->Widok()->scale(40, 40);
            z->Widok()->viewport()->grab();
            zmiany.push_back(b - a);
            klatki.push_back(c - b);
            blisko.push_back(CzasCpu() - c);
            ++krok;
        }
        State.counters["ms_budowa"] = 1000 * budowa;
        State.counters["ms_zmiana"] = 1000 * Mediana(zmiany);
        State.counters["ms_klatka"] = 1000 * Mediana(klatki);
        State.counters["ms_klatka_blisko"] = 1000 * Mediana(blisko);
    }
    UstawDane(nullptr);
}

}  // namespace

BENCHMARK(PlanSieci)->ArgName("studnie")->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(7);
