// The project window's share of a command on a large project (1000, 2000 and 5000 wells): a height
// typed into the wells grid, a quick-added well, a duplicated and a deleted well, an undo, the edit
// typed again after its undo (redo by edit) and an editor's save, each through the window (grid edit, ribbon command or the document call the window
// makes, with the refresh that follows) against the same document operation alone.
// Counters: ms_okno and ms_dokument - the median over the iterations (7) of the window's and the
// document's CPU time; x_dokument - window over document (1 means the window adds nothing);
// for the undo also ms_edycja and x_edycja - the undo against the edit it undoes; ms_watek_okna
// and ms_watek_okna_maks - the median and the largest of the window's thread alone (work handed
// to a worker left out); ms_watek_okna_bez_pracy(_maks) - the same less the window's thread while
// a worker ran (its event loop painting the work bar and answering the user): what the user feels
// as a frozen window. OtwarcieOkna times a window
// opened (built, shown, painted once) over a project already read. The optimisation settings
// ("Tryb", "Obliczanie", "Algorytm", the precision) are given on the optimisation tab, shown, through their values in turn;
// CofniecieTrybu undoes "Tryb" set to "Wyłączony".
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 measures the window with accessibility on.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Main/TPasekPracy.h"
#include "Praca/TPracaWTle.h"
#include "Encje/TStudnia.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Projekt/TZakladkaStudni.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TProjektForm.h"
#include "Projekt/TSiatkaStudni.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include "Bench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <vector>
#include <functional>
#include <memory>

namespace {

struct TSrodowisko {
    QTemporaryDir Tmp;
    std::unique_ptr<TDane> Dane;
    QWidget Gospodarz;
    TInterakcjaSkryptowa Pytania{true};
    std::unique_ptr<TListyIkon> Ikony;
    std::unique_ptr<TKomendyProgramu> Komendy;
    bool Gotowe = false;

    TSrodowisko() {
        Dane = KatalogBench(Tmp.path());
        if (!Dane) return;
        THistoriaUstawienia::UstawDomyslne();
        // As in the program: a replaced project is freed off the window's thread, and the
        // catalogue stays open between commands.
        UstawZwalnianieWTle(true);
        Dane->ZostawiajPolaczenie(true);
        Ikony = std::make_unique<TListyIkon>(QCoreApplication::applicationDirPath() + QStringLiteral("/../Obrazki"));
        Komendy = std::make_unique<TKomendyProgramu>(*Ikony, &Gospodarz);
        Gotowe = true;
    }

    // Generated once per size; every document gets copies of the same wells.
    std::unique_ptr<TDokumentProjektu> Projekt(int N) {
        std::unique_ptr<TDokumentProjektu>& wzor = Wzory[N];
        if (!wzor) {
            wzor = std::make_unique<TDokumentProjektu>();
            wzor->DodajStudniePredef(StudnieMieszane(N, false));
        }
        QList<const TStudnia*> kopie;
        for (int i = 0; i < wzor->LiczbaStudni(); ++i) kopie << wzor->Studnia(i);
        auto d = std::make_unique<TDokumentProjektu>();
        d->DodajStudnie(kopie);
        return d;
    }
    std::map<int, std::unique_ptr<TDokumentProjektu>> Wzory;
};

TSrodowisko& Srodowisko() {
    static TSrodowisko s;
    return s;
}

// One command timed on a document alone and on a window over another document of the same wells.
// APrzed runs untimed before each step on both (what the timed step then undoes, for instance).
void Porownaj(benchmark::State& State, const std::function<void(TDokumentProjektu&, int)>& ADokument,
              const std::function<void(TProjektForm&, int)>& AOkno,
              const std::function<void(TDokumentProjektu&, int)>& APrzed = {}, bool APrzedToEdycja = true,
              const std::function<void(TProjektForm&)>& AOknoPrzed = {}) {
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
    if (AOknoPrzed) AOknoPrzed(okno);
    QApplication::processEvents();
    std::vector<double> tDokument, tOkno, tPrzed, tWatek, tBezPracy;
    // The window's thread while a worker runs: the event loop painting the work bar and answering.
    double wPracy = 0, poczatekPracy = 0;
    QObject::connect(okno.Kontekst().PasekPracy(), &TPasekPracy::Zmieniona, &okno, [&](bool ATrwa) {
        if (ATrwa)
            poczatekPracy = CzasWatku();
        else
            wPracy += CzasWatku() - poczatekPracy;
    });
    int krok = 0;
    for (auto _ : State) {
        if (APrzed) {
            const double p0 = CzasCpu();
            APrzed(*sam, krok);
            tPrzed.push_back(CzasCpu() - p0);
            APrzed(okno.Dokument(), krok);
            QApplication::processEvents();
        }
        const double t0 = CzasCpu();
        ADokument(*sam, krok);
        const double t1 = CzasCpu(), w1 = CzasWatku();
        wPracy = 0;
        AOkno(okno, krok);
        QApplication::processEvents();
        tWatek.push_back(CzasWatku() - w1);
        tBezPracy.push_back(tWatek.back() - wPracy);
        tOkno.push_back(CzasCpu() - t1);
        tDokument.push_back(t1 - t0);
        ++krok;
    }
    CzekajNaZwolnienie();
    const double d = Mediana(tDokument), o = Mediana(tOkno);
    State.counters["x_dokument"] = d > 0 ? o / d : 0;
    State.counters["ms_dokument"] = 1000 * d;
    State.counters["ms_okno"] = 1000 * o;
    State.counters["ms_watek_okna"] = 1000 * Mediana(tWatek);
    State.counters["ms_watek_okna_maks"] = tWatek.empty() ? 0 : 1000 * *std::max_element(tWatek.begin(), tWatek.end());
    State.counters["ms_watek_okna_bez_pracy"] = 1000 * Mediana(tBezPracy);
    State.counters["ms_watek_okna_bez_pracy_maks"] = tBezPracy.empty() ? 0 : 1000 * *std::max_element(tBezPracy.begin(), tBezPracy.end());
    if (APrzed && APrzedToEdycja) {
        const double e = Mediana(tPrzed);
        State.counters["ms_edycja"] = 1000 * e;
        State.counters["x_edycja"] = e > 0 ? d / e : 0;
    }
}

void EdycjaWysokosci(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int K) { D.UstawWysokoscStudni(K % 50, 2.0 + 0.01 * (K % 90)); },
        [](TProjektForm& O, int K) {
            QAbstractItemModel* m = O.Kontekst().SiatkaStudni()->model();
            const int wiersz = O.Kontekst().SiatkaStudni()->Sort()->mapFromSource(O.Kontekst().SiatkaStudni()->Sort()->sourceModel()->index(K % 50, 3)).row();
            m->setData(m->index(wiersz, 3), QLocale().toString(2.0 + 0.01 * (K % 90), 'f', 2), Qt::EditRole);
        });
}

void DodanieStudni(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int) { D.DodajStudniePredef(TParametryStudni{QStringLiteral("N"), stR600, kzB125, 102.4, 100, 1}); },
        [](TProjektForm& O, int) {
            O.Akcje().PredefStudnia = TParametryStudni{QStringLiteral("N"), stR600, kzB125, 102.4, 100, 1};
            O.Akcje().actDodajPredef->trigger();
        });
}

// The undo of a copy count typed into the grid (the edit untimed before it, ms_edycja).
void Cofniecie(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int) { D.Cofnij(); }, [](TProjektForm& O, int) { O.Akcje().actCofnij->trigger(); },
        [](TDokumentProjektu& D, int K) { D.UstawIloscStudni(K % 50, 2 + K % 5); });
}

// The height typed again after its undo (what a user does for redo); the edit and its undo untimed before it.
void PonownaEdycja(benchmark::State& State) {
    const auto wysokosc = [](int K) { return 2.0 + 0.01 * (K % 90); };
    Porownaj(
        State, [&](TDokumentProjektu& D, int K) { D.UstawWysokoscStudni(K % 50, wysokosc(K)); },
        [&](TProjektForm& O, int K) {
            QAbstractItemModel* m = O.Kontekst().SiatkaStudni()->model();
            const int wiersz = O.Kontekst().SiatkaStudni()->Sort()->mapFromSource(O.Kontekst().SiatkaStudni()->Sort()->sourceModel()->index(K % 50, 3)).row();
            m->setData(m->index(wiersz, 3), QLocale().toString(wysokosc(K), 'f', 2), Qt::EditRole);
        },
        [&](TDokumentProjektu& D, int K) {
            // A height the well has already is no command, and then nothing to undo.
            const int kroki = D.Historia().LiczbaKrokow();
            D.UstawWysokoscStudni(K % 50, wysokosc(K));
            if (D.Historia().LiczbaKrokow() != kroki) D.Cofnij();
        },
        false);
}

void Duplikowanie(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int K) { D.DuplikujStudnie(K % 50); },
        [](TProjektForm& O, int K) { O.Dokument().DuplikujStudnie(K % 50); });
}

void Kasowanie(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int K) { D.KasujStudnie({K % 50}); },
        [](TProjektForm& O, int K) { O.Dokument().KasujStudnie({K % 50}); });
}

// The well editor's save: a changed copy of a well written back, with the forced optimisation.
void ZapisEdytora(benchmark::State& State) {
    const auto zapisz = [](TDokumentProjektu& D, int K) {
        TOwned<TStudnia> kopia(new TStudnia(nullptr));
        kopia->Assign(D.Studnia(K % 50));
        kopia->SetNazwa(QStringLiteral("E%1").arg(K));
        D.ZapiszStudnie(K % 50, *kopia);
    };
    Porownaj(State, zapisz, [&](TProjektForm& O, int K) { zapisz(O.Dokument(), K); });
}

// The project's water table: every well checked again, and the grid's water and uplift columns.
void WodaProjektu(benchmark::State& State) {
    const auto woda = [](TDokumentProjektu& D, int K) { D.UstawRzWodyGruntowej(101 + 0.1 * (K % 10)); };
    Porownaj(State, woda, [&](TProjektForm& O, int K) { woda(O.Dokument(), K); });
}

// The wells grid sorted by its uplift column, figured out afresh for every comparison.
void SortowaniePoWyporze(benchmark::State& State) {
    TSrodowisko& s = Srodowisko();
    if (!s.Gotowe) {
        State.SkipWithError("no catalogue");
        return;
    }
    auto d = s.Projekt(static_cast<int>(State.range(0)));
    d->UstawRzWodyGruntowej(101.5);
    TSrodowiskoProjektu sp;
    sp.Interakcja = &s.Pytania;
    sp.Ikony = s.Ikony.get();
    TProjektForm okno(std::move(d), sp, *s.Komendy);
    okno.resize(1400, 900);
    okno.show();
    QApplication::processEvents();
    int krok = 0;
    for (auto _ : State) {
        okno.Kontekst().SiatkaStudni()->Sort()->sort(TZakladkaStudni::KolWypor, krok++ % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
        QApplication::processEvents();
    }
}

// A setting of the optimisation tab (its field of object name AUstawienie) given through its
// values in turn by AWybierz, the tab shown as when the user picks it; ADokument the same on the document.
template <class TPole>
void UstawienieOptymalizacji(benchmark::State& State, const char* AUstawienie, const std::function<void(TPole&, int)>& AWybierz,
                             const std::function<void(TDokumentProjektu&, int)>& ADokument) {
    const QString nazwa = QString::fromLatin1(AUstawienie);
    Porownaj(
        State, ADokument, [&](TProjektForm& O, int K) { AWybierz(*O.findChild<TPole*>(nazwa), K); }, {}, true,
        [&](TProjektForm& O) {
            const TPole* c = O.findChild<TPole*>(nazwa);
            for (int i = 0; i < O.Zakladki()->count(); ++i)
                if (O.Zakladki()->widget(i)->isAncestorOf(c)) O.Zakladki()->setCurrentIndex(i);
        });
}

// A combo box of the tab through its values AWartosc(K) in turn.
void UstawienieOptymalizacji(benchmark::State& State, const char* AUstawienie, const std::function<int(int)>& AWartosc,
                             const std::function<void(TDokumentProjektu&, int)>& ADokument) {
    UstawienieOptymalizacji<QComboBox>(
        State, AUstawienie, [&](QComboBox& C, int K) { Q_EMIT C.activated(AWartosc(K)); },
        [&](TDokumentProjektu& D, int K) { ADokument(D, AWartosc(K)); });
}

// Automatic, manual (every group), forced, off, and so on from the automatic default.
void TrybOptymalizacji(benchmark::State& State) {
    UstawienieOptymalizacji(
        State, "TrybOptymalizacji", [](int K) { return (K + 1) % 4; },
        [](TDokumentProjektu& D, int V) { D.UstawTrybOptymalizacji(static_cast<TTrybOptymalizacji>(V), true); });
}

void ObliczanieOptymalizacji(benchmark::State& State) {
    UstawienieOptymalizacji(
        State, "TrybObliczania", [](int K) { return (K + 1) % 2; },
        [](TDokumentProjektu& D, int V) { D.UstawWyzwalanieOptymalizacji(static_cast<TWyzwalanieOptymalizacji>(V), true); });
}

// The combo's order: descending, ascending (the default), to the bound.
void AlgorytmOptymalizacji(benchmark::State& State) {
    static constexpr TWybranyAlgorytmObliczeniowy Algorytmy[] = {aoMalejacy, aoRosnacy, aoDoGranicy};
    UstawienieOptymalizacji(
        State, "Algorytm", [](int K) { return (K + 2) % 3; }, [](TDokumentProjektu& D, int V) { D.UstawAlgorytm(Algorytmy[V]); });
}

// The precision typed into its field and left, through 0.90, 1.00 and the default 0.95.
void PrecyzjaOptymalizacji(benchmark::State& State) {
    static constexpr double Wartosci[] = {0.9, 1.0, 0.95};
    UstawienieOptymalizacji<QLineEdit>(
        State, "Precyzja",
        [](QLineEdit& E, int K) {
            E.setText(QLocale().toString(Wartosci[K % 3], 'f', 2));
            Q_EMIT E.editingFinished();
        },
        [](TDokumentProjektu& D, int K) { D.UstawDokladnoscAlgorytmu(Wartosci[K % 3]); });
}

// The undo of "Tryb" set to "Wyłączony" on the optimisation tab (the change untimed before it, ms_edycja).
void CofniecieTrybu(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int) { D.Cofnij(); }, [](TProjektForm& O, int) { O.Akcje().actCofnij->trigger(); },
        [](TDokumentProjektu& D, int) { D.UstawTrybOptymalizacji(opWylaczona, true); });
}

// "Przelicz optymalizację" under the manual trigger: the forced run, in the window in a worker
// over a copy of the project.
void PrzeliczenieOptymalizacji(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu& D, int) { D.PrzeliczOptymalizacje(); }, [](TProjektForm& O, int) { O.Akcje().actPrzelicz->trigger(); }, {},
        true, [](TProjektForm& O) { O.Dokument().UstawWyzwalanieOptymalizacji(owReczne); });
}

// The work bar alone: a worker of about 0.4 s in three stages (one of them counted, a step every
// 0.1 ms), run through the project window's bar. ms_watek_okna is what the window's thread spends
// meanwhile (painting the bar, its texts, the event loop), ms_watek_okna_maks the largest run.
void PasekPracy(benchmark::State& State) {
    Porownaj(
        State, [](TDokumentProjektu&, int) {},
        [](TProjektForm& O, int) {
            O.Kontekst().PasekPracy()->Wykonaj(QStringLiteral("Praca"), [](TPostepPracy& P) {
                const auto czekaj = [](double ASekundy) {
                    const double t0 = CzasWatku();
                    while (CzasWatku() - t0 < ASekundy) {
                    }
                };
                P.Etap(QStringLiteral("Pierwszy etap…"));
                czekaj(0.1);
                P.Etap(QStringLiteral("Liczony etap…"), 2000);
                for (int i = 0; i < 2000; ++i) {
                    czekaj(0.0001);
                    P.Krok(i + 1);
                }
                P.Etap(QStringLiteral("Ostatni etap…"));
                czekaj(0.1);
            });
        });
}

// A height typed into the grid right after the project was opened, before the first undo
// snapshots taken after the window shows are done (ms_watek_okna); then its undo (ms_cofniecie),
// which puts the opened state back.
void EdycjaPoOtwarciu(benchmark::State& State) {
    TSrodowisko& s = Srodowisko();
    if (!s.Gotowe) {
        State.SkipWithError("no catalogue");
        return;
    }
    const int n = static_cast<int>(State.range(0));
    TSrodowiskoProjektu sp;
    sp.Interakcja = &s.Pytania;
    sp.Ikony = s.Ikony.get();
    std::vector<double> tEdycja, tCofniecie;
    for (auto _ : State) {
        State.PauseTiming();
        // Opened from its file: the first state's snapshots are deferred.
        const QString plik = s.Tmp.filePath(QStringLiteral("po_otwarciu_%1.prjx").arg(n));
        if (!QFileInfo::exists(plik)) s.Projekt(n)->ZapiszJako(plik);
        auto okno = std::make_unique<TProjektForm>(TDokumentProjektu::Otworz(plik, s.Pytania), sp, *s.Komendy);
        okno->resize(1400, 900);
        okno->show();
        State.ResumeTiming();
        const double w0 = CzasWatku();
        QAbstractItemModel* m = okno->Kontekst().SiatkaStudni()->model();
        m->setData(m->index(0, 3), QLocale().toString(3.33, 'f', 2), Qt::EditRole);
        const double w1 = CzasWatku();
        okno->Akcje().actCofnij->trigger();
        tEdycja.push_back(w1 - w0);
        tCofniecie.push_back(CzasWatku() - w1);
        State.PauseTiming();
        QApplication::processEvents();
        okno.reset();
        State.ResumeTiming();
    }
    CzekajNaZwolnienie();
    State.counters["ms_watek_okna"] = 1000 * Mediana(tEdycja);
    State.counters["ms_watek_okna_maks"] = tEdycja.empty() ? 0 : 1000 * *std::max_element(tEdycja.begin(), tEdycja.end());
    State.counters["ms_cofniecie"] = 1000 * Mediana(tCofniecie);
}

// A window opened over a project already read: built, shown and painted once.
void OtwarcieOkna(benchmark::State& State) {
    TSrodowisko& s = Srodowisko();
    if (!s.Gotowe) {
        State.SkipWithError("no catalogue");
        return;
    }
    TSrodowiskoProjektu sp;
    sp.Interakcja = &s.Pytania;
    sp.Ikony = s.Ikony.get();
    for (auto _ : State) {
        State.PauseTiming();
        auto d = s.Projekt(static_cast<int>(State.range(0)));
        State.ResumeTiming();
        {
            TProjektForm okno(std::move(d), sp, *s.Komendy);
            okno.resize(1400, 900);
            okno.show();
            QApplication::processEvents();
            State.PauseTiming();
        }
        State.ResumeTiming();
    }
}

}  // namespace

#define KAMZAR_ROZMIARY ->ArgName("studnie")->Arg(1000)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(7)
BENCHMARK(EdycjaWysokosci) KAMZAR_ROZMIARY;
BENCHMARK(DodanieStudni) KAMZAR_ROZMIARY;
BENCHMARK(Duplikowanie) KAMZAR_ROZMIARY;
BENCHMARK(Kasowanie) KAMZAR_ROZMIARY;
BENCHMARK(Cofniecie) KAMZAR_ROZMIARY;
BENCHMARK(PonownaEdycja) KAMZAR_ROZMIARY;
BENCHMARK(ZapisEdytora) KAMZAR_ROZMIARY;
BENCHMARK(WodaProjektu) KAMZAR_ROZMIARY;
BENCHMARK(SortowaniePoWyporze) KAMZAR_ROZMIARY;
BENCHMARK(TrybOptymalizacji) KAMZAR_ROZMIARY;
BENCHMARK(ObliczanieOptymalizacji) KAMZAR_ROZMIARY;
BENCHMARK(AlgorytmOptymalizacji) KAMZAR_ROZMIARY;
BENCHMARK(PrecyzjaOptymalizacji) KAMZAR_ROZMIARY;
BENCHMARK(CofniecieTrybu) KAMZAR_ROZMIARY;
BENCHMARK(PrzeliczenieOptymalizacji) KAMZAR_ROZMIARY;
BENCHMARK(PasekPracy)->ArgName("studnie")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(EdycjaPoOtwarciu)->ArgName("studnie")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OtwarcieOkna)->ArgName("studnie")->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);
