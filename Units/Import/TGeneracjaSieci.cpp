/*
 * Runs generation of a network's wells on a QThread and feeds the results back to the owner's
 * thread. Generuj and Wznow call Start, which copies the pending structure indices and the rules
 * into a worker. The worker posts batches through queued calls to Przyjmij and finishes with
 * Koniec. FNumer tags each run: Zatrzymaj and every Start bump it, so batches and ends from a
 * stopped run are ignored and their structures stay in FPozostale.
 */
#include "Import/TGeneracjaSieci.h"

#include "Praca/TPracaWTle.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TStudnia.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>

namespace {
// The first rows come at once; later batches about ten times a second, so that the window
// spends little on putting them in.
constexpr int PierwszaPartia = 16;
constexpr int CzasPartiiMs = 100;
}  // namespace

TGeneracjaSieci::TGeneracjaSieci(TSiecLandXml ASiec, QObject* AParent)
    : QObject(AParent), FSiec(std::move(ASiec)), FWynik(TStudnieZSieci::Poczatek(FSiec)) {}

TGeneracjaSieci::~TGeneracjaSieci() { Zatrzymaj(); }

void TGeneracjaSieci::Generuj(const TRegulySieci& AReguly) {
    Zatrzymaj();
    // The first call has no earlier rules to compare with, so every structure is queued. Later
    // calls add only the structures Zmienione reports, on top of what a stopped run left.
    const QList<int> zmienione = FPierwsza ? QList<int>() : TStudnieZSieci::Zmienione(FSiec, FReguly, AReguly);
    if (FPierwsza)
        for (int i = 0; i < FSiec.Struktury.size(); ++i) FPozostale.insert(i);
    FPierwsza = false;
    FPozostale.insert(zmienione.begin(), zmienione.end());
    FReguly = AReguly;
    Start();
}

void TGeneracjaSieci::Wznow() {
    // Before the first Generuj there are no rules yet, so nothing starts.
    if (Trwa() || FPierwsza) return;
    Start();
}

void TGeneracjaSieci::Anuluj() {
    if (FPostep) FPostep->Przerwij();
}

void TGeneracjaSieci::Czekaj() {
    if (!Trwa()) return;
    QEventLoop petla;
    connect(this, &TGeneracjaSieci::Zakonczona, &petla, &QEventLoop::quit);
    petla.exec();
}

void TGeneracjaSieci::Zatrzymaj() {
    if (!FWatek) return;
    FPostep->Przerwij();
    // Przerwij makes the worker stop at its next check, and wait then joins it, so FSiec and this
    // object outlive it.
    FWatek->wait();
    delete FWatek;
    FWatek = nullptr;
    FPostep.reset();
    // Batches of the stopped run still on their way are not taken: their structures stay left.
    ++FNumer;
}

void TGeneracjaSieci::Start() {
    FBlad.clear();
    FWygenerowane = 0;
    FDoWygenerowania = static_cast<int>(FPozostale.size());
    const quint64 numer = ++FNumer;
    // With nothing to do, Koniec runs at once and Zakonczona is emitted synchronously, with no
    // worker.
    if (FPozostale.empty()) {
        Koniec(numer, QString());
        return;
    }
    auto postep = std::make_shared<TPostepPracy>();
    FPostep = postep;
    const std::vector<int> indeksy(FPozostale.begin(), FPozostale.end());
    // The network and the object outlive the worker: Zatrzymaj waits for it.
    const TSiecLandXml* siec = &FSiec;
    FWatek = QThread::create([this, siec, reguly = FReguly, indeksy, postep, numer] {
        std::vector<TStrukturaZSieci> partia;
        const auto wyslij = [&] {
            if (partia.empty()) return;
            // The batch moves into a shared vector that lives until the queued call has run on the
            // owner's thread.
            auto p = std::make_shared<std::vector<TStrukturaZSieci>>(std::move(partia));
            partia.clear();
            QMetaObject::invokeMethod(this, [this, numer, p] { Przyjmij(numer, *p); }, Qt::QueuedConnection);
        };
        QString blad;
        try {
            // The worker reads the catalogue through a connection of its own.
            TKatalogWatku katalog;
            TStudnieZSieci generator;
            TPartiaKatalogu partiaKatalogu(KatalogModelu());
            postep->Etap(QStringLiteral("Generowanie studzienek…"), static_cast<int>(indeksy.size()));
            QElapsedTimer zegar;
            zegar.start();
            bool pierwsza = true;
            for (size_t k = 0; k < indeksy.size(); ++k) {
                postep->Sprawdz();
                partia.push_back(generator.GenerujStrukture(*siec, indeksy[k], reguly));
                postep->Krok(static_cast<int>(k + 1));
                // The first batch goes at 16 structures or 100 ms, whichever comes first. After
                // that only time matters, so a fast generator sends one batch about every 100 ms.
                if ((pierwsza && partia.size() >= PierwszaPartia) || zegar.elapsed() >= CzasPartiiMs) {
                    wyslij();
                    pierwsza = false;
                    zegar.restart();
                }
            }
        } catch (const EPracaPrzerwana&) {
        } catch (const Exception& e) {
            blad = e.Message();
        } catch (const std::exception& e) {
            blad = QString::fromLocal8Bit(e.what());
        } catch (...) {
            blad = QStringLiteral("nieznany błąd");
        }
        // What is made is handed over also when stopped: it was made under the current rules.
        wyslij();
        QMetaObject::invokeMethod(this, [this, numer, blad] { Koniec(numer, blad); }, Qt::QueuedConnection);
    });
    FWatek->setObjectName(QStringLiteral("GeneracjaSieci"));
    FWatek->start();
}

void TGeneracjaSieci::Przyjmij(quint64 ANumer, std::vector<TStrukturaZSieci>& APartia) {
    // Batches from an older run are dropped, and their structures remain in FPozostale.
    if (ANumer != FNumer) return;
    for (TStrukturaZSieci& s : APartia) {
        const int indeks = s.Indeks;
        FPozostale.erase(indeks);
        ++FWygenerowane;
        const TZmianaWyniku z = TStudnieZSieci::Wstaw(FWynik, std::move(s));
        Q_EMIT Wstawiono(indeks, z);
    }
    Q_EMIT Partia();
}

void TGeneracjaSieci::Koniec(quint64 ANumer, const QString& ABlad) {
    // Ends from older runs are ignored. The current end joins the thread, which is already
    // finishing, before deleting it.
    if (ANumer != FNumer) return;
    if (FWatek) {
        FWatek->wait();
        delete FWatek;
        FWatek = nullptr;
    }
    FPostep.reset();
    FBlad = ABlad;
    Q_EMIT Zakonczona();
}
