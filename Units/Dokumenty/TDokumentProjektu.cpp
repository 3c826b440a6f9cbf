/*
 * Wraps one project as an editable document, the only path by which windows and the batch tool
 * change it. Opening reads the file, compares its prices with the catalogue and completes the
 * wells; the project file may also be guarded by a lock file. Every edit goes through Operacja: a
 * snapshot of the state before, the change, a limit check, a snapshot after added to THistoria,
 * then a notice through Oglos and the Zmieniono signal. Heavy work runs in a worker on a copy read
 * from snapshots, which Podmien then swaps in for the shown project. TZajety marks the document
 * busy meanwhile, and WymagajWolnego refuses any other command until it ends.
 */
#include "Dokumenty/TDokumentProjektu.h"

#include "Dokumenty/TBlokadaProjektu.h"
#include "Dokumenty/TOperacjaDokumentu.h"
#include "Dokumenty/TSchowekStudni.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TElement.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWzorzecUpustow.h"
#include "Helpers/TInterakcja.h"
#include "Historia/TWstrzymanieHistorii.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"
#include "Encje/LimityProjektu.h"
#include "WeWy/TArchiwumZip.h"
#include "WeWy/TWeWy.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Highest height above the bottom that UstawWysokoscStudni accepts; a larger one is cut down to
// it.
constexpr double MaksWysokoscM = LimityProjektu::MaksWysokoscStudniM;
// Highest count of identical wells in one row, used by UstawIloscStudni and PrzygotujZmiane.
constexpr int MaksIloscWSiatce = 20;

// Every document command logged here carries the class name before its own, so log lines can be
// told apart from other units.
void Loguj(const char* ANazwa) { Log().Add(QStringLiteral("TDokumentProjektu: ") + QLatin1String(ANazwa)); }

// The part of a completion that reads the catalogue.
void UzupelnijZKatalogu(TProjekt& p, bool ACzytajCeny, TPostepPracy* APostep) {
    // Owners are set before the catalogue fills in the elements, and additions are split off the
    // elements only after that. Without a catalogue, the owners and the split still happen.
    if (APostep) APostep->Etap(QStringLiteral("Uzupełnianie elementów z bazy danych…"));
    p.UpdateOwners();
    if (TKatalogModelu* k = KatalogModelu()) k->CzytajElementyProjektu(p.StudList(), ACzytajCeny);
    p.OdseparujDodatkiOdElementow();
}
}  // namespace

// Stage name shown by every completion while optimisation runs.
const QString TDokumentProjektu::TekstOptymalizacji = QStringLiteral("Przeliczanie optymalizacji…");

// Asked by Otworz only when SprawdzNieaktualneCeny finds the file's prices differ from the
// catalogue.
const QString TDokumentProjektu::PytanieONieaktualneCeny = QStringLiteral(
    "Ceny danych w projekcie nie zgadzają się z cenami w bazie danych. Prawdopodobnie otwierasz stary projekt. "
    "Czy chcesz aktualizować ceny?");

// A document over a fresh empty project, with history active from the start.
TDokumentProjektu::TDokumentProjektu(QObject* AParent) : TDokumentProjektu(TOwned<TProjekt>(new TProjekt(nullptr)), AParent) {}

// Snapshots are taken at once; only Otworz asks for them to be deferred.
TDokumentProjektu::TDokumentProjektu(TOwned<TProjekt> AProjekt, QObject* AParent)
    : TDokumentProjektu(std::move(AProjekt), false, AParent) {}

// A null project is replaced by an empty one, so FProjekt is never null after construction.
TDokumentProjektu::TDokumentProjektu(TOwned<TProjekt> AProjekt, bool AOdlozMigawki, QObject* AParent)
    : QObject(AParent), FProjekt(std::move(AProjekt)), FHistoria(std::make_unique<THistoria>()) {
    if (!FProjekt) FProjekt.reset(new TProjekt(nullptr));
    // Unforced re-optimisation after every change: what a user of the automatic trigger expects.
    FProjekt->OStart();
    // The project as given counts as saved; Otworz then sets the modified flag itself when prices
    // were refreshed.
    FProjekt->Zapisano();
    // States are recorded by the commands themselves, not on every change the model makes.
    if (AOdlozMigawki) {
        // Also with undo off: a command's rollback reads them.
        FHistoria->Aktywuj(FHistoria->Migawki().Odloz(*FProjekt));
        // Zero delay: the first slice runs from the event loop, after the constructor and Otworz
        // have returned.
        QTimer::singleShot(0, this, &TDokumentProjektu::DokonczMigawki);
    } else {
        // Without deferral every well is snapshotted here, before the constructor returns.
        FHistoria->Aktywuj(FProjekt.get());
    }
    // Summaries ready before the first view asks for them.
    UaktualnijPochodne(*FProjekt);
}

// Continues the deferred snapshots in short slices. Dokoncz returns true once every well has one;
// until then, after 4 ms the method schedules itself again and returns. If each call takes about 1
// ms, a slice makes four calls.
void TDokumentProjektu::DokonczMigawki() {
    // Slices of a few milliseconds: the window goes on answering the user meanwhile. Only read
    // here; whatever changes the project records a state first, which streams the rest.
    QElapsedTimer t;
    t.start();
    try {
        // The loop has no body besides the time check: each call of Dokoncz does a share of the
        // work.
        while (!FHistoria->Migawki().Dokoncz(16, false))
            if (t.elapsed() >= 4) {
                QTimer::singleShot(0, this, &TDokumentProjektu::DokonczMigawki);
                return;
            }
    } catch (const std::exception& E) {
        // The next command streams them again and reports it.
        Log().AddError(QStringLiteral("Migawki projektu: ") + QString::fromUtf8(E.what()));
    }
}

// Ownership moves into the background task, which frees the project; a null project is ignored.
void TDokumentProjektu::ZwolnijProjekt(TOwned<TProjekt> AProjekt) {
    if (!AProjekt) return;
    TProjekt* p = AProjekt.release();
    // The raw pointer is captured because the lambda outlives this call; TComponentFree runs in
    // that task.
    ZwolnijWTle([p] { TComponentFree()(p); });
}

// The lock is released before the project is handed off, so its file goes at once rather than
// after the freeing.
TDokumentProjektu::~TDokumentProjektu() {
    // A large project takes a while to free: not in the window's thread.
    FBlokada.reset();
    ZwolnijProjekt(std::move(FProjekt));
}

// Marks the document busy for one worker run. WymagajWolnego throws before FPraca is set, so a
// second marker while one is alive never clears the first one's text.
TDokumentProjektu::TZajety::TZajety(TDokumentProjektu& ADokument, const QString& AOpis) : FDokument(ADokument) {
    FDokument.WymagajWolnego();
    FDokument.FPraca = AOpis;
}

// Clearing the text ends the busy state, also when the worker throws.
TDokumentProjektu::TZajety::~TZajety() { FDokument.FPraca.clear(); }

// The message names the running work, e.g. "Trwa przeliczanie optymalizacji".
void TDokumentProjektu::WymagajWolnego() const {
    if (Zajety()) throw EDokumentZajety(QStringLiteral("Trwa %1, poczekaj na koniec albo anuluj.").arg(FPraca));
}

namespace {
// Lock files are used only after UstawBlokowaniePlikow(true); until then Otworz and ZapiszJako
// never look at them.
bool BlokowaniePlikow = false;
}

void TDokumentProjektu::UstawBlokowaniePlikow(bool AWlaczone) { BlokowaniePlikow = AWlaczone; }

// Opens a project file as a new document. With locking on, it first takes the lock or asks about
// read-only; then the file is read and completed through AWykonawca, and the user is asked about
// stale prices in the caller's thread. Cancelling the worker becomes EOtwarcieAnulowane; the local
// lock is then destroyed and its file removed.
std::unique_ptr<TDokumentProjektu> TDokumentProjektu::Otworz(const QString& ASciezka, TInterakcja& AInterakcja, QObject* AParent,
                                                            const TWykonawcaPracy& AWykonawca) {
    Loguj("Otworz");
    std::unique_ptr<TBlokadaProjektu> blokada;
    bool tylkoDoOdczytu = false;
    // False from TBlokadaProjektu::Otworz means the user declined both takeover and read-only.
    if (BlokowaniePlikow && !TBlokadaProjektu::Otworz(ASciezka, AInterakcja, blokada, tylkoDoOdczytu))
        throw EOtwarcieAnulowane(QStringLiteral("Projekt jest otwarty w innym oknie programu"));
    // Without an executor the work runs in this thread.
    const TWykonawcaPracy wykonaj = AWykonawca ? AWykonawca : TWykonawcaPracy(WykonajNaMiejscu);
    const QString tytul = QStringLiteral("Otwieranie projektu ") + QFileInfo(ASciezka).fileName();
    // Taken before reading: a file changed while it is read counts as changed later.
    TOdciskPliku odcisk = Odcisk(ASciezka);
    TOwned<TProjekt> p;
    bool odswiezone = false;
    try {
        bool nieaktualne = false;
        wykonaj(tytul, [&](TPostepPracy& P) {
            P.Etap(QStringLiteral("Czytanie pliku projektu…"));
            // A read error propagates as it is; only an interrupted run is translated below.
            p = CzytajZPliku(ASciezka);
            P.Etap(QStringLiteral("Porównywanie cen z bazą danych…"));
            {
                // The comparison and the completion read the same catalogue rows: one batch reads
                // them once, and ends before the checks and the optimisation.
                TPartiaKatalogu partia(KatalogModelu());
                // Price comparison and catalogue reading share the batch, so the rows are read
                // once.
                nieaktualne = p->SprawdzNieaktualneCeny();
                if (!nieaktualne) UzupelnijZKatalogu(*p, false, &P);
            }
            // Prices as the catalogue's: nothing to ask, completed at once.
            if (!nieaktualne) Uzupelnij(*p, false, &P, true, true, false);
        });
        // Stale prices: the catalogue part was skipped in the worker, so the second run does it,
        // reading prices only if the user agreed.
        if (nieaktualne) {
            // The question belongs to the caller's thread: the worker has ended before it is asked.
            p->AktualneCeny = AInterakcja.PytanieTakNie(PytanieONieaktualneCeny, QStringLiteral("Uwaga"));
            // Only prices the user agreed to refresh make the project count as changed.
            odswiezone = p->AktualneCeny;
            wykonaj(tytul, [&](TPostepPracy& P) { Uzupelnij(*p, odswiezone, &P); });
        } else {
            // Prices matched, so none were refreshed in this session.
            p->AktualneCeny = false;
        }
    } catch (const EPracaPrzerwana&) {
        Loguj("Otworz przerwane");
        throw EOtwarcieAnulowane(QStringLiteral("Otwieranie projektu przerwane"));
    }
    // Deferred snapshots: a large project opens before every well is streamed.
    std::unique_ptr<TDokumentProjektu> d(new TDokumentProjektu(std::move(p), true, AParent));
    // Refreshed prices are a change the user has not saved yet.
    d->FProjekt->UstawCzyZmieniono(odswiezone);
    d->FBlokada = std::move(blokada);
    d->FTylkoDoOdczytu = tylkoDoOdczytu;
    // The fingerprint taken before reading, so a write during the read shows up later as a change
    // on disk.
    d->FOdcisk = std::move(odcisk);
    return d;
}

// Shown when PlikZmienionyNaDysku reports a change; the three choices are listed in
// OdpowiedziOZmianieNaDysku.
const QString TDokumentProjektu::PytanieOZmianieNaDysku = QStringLiteral(
    "Plik projektu zmienił się na dysku, odkąd to okno go wczytało lub zapisało (zapisał go inny program "
    "albo inny komputer):\n%1\n\n"
    "Wczytaj ponownie – w oknie stanie projekt z dysku, a zmiany z tego okna przepadną;\n"
    "Zapisz jako – zapisz projekt z tego okna pod inną nazwą;\n"
    "Nadpisz – zapisz projekt z tego okna w miejsce pliku z dysku.");

// Same order as the lines of the question that explain them.
const QStringList TDokumentProjektu::OdpowiedziOZmianieNaDysku = {QStringLiteral("Wczytaj ponownie"), QStringLiteral("Zapisz jako"),
                                                                  QStringLiteral("Nadpisz")};

// Replaces the shown project with the file's current content. The new project's snapshot is made
// before the swap and added to the history afterwards, as the newest state. The project then
// counts as unchanged and its prices as not refreshed.
void TDokumentProjektu::WczytajPonownie() {
    WymagajWolnego();
    Loguj("WczytajPonownie");
    const QString plik = FProjekt->FileName();
    // A project never saved has nothing to re-read.
    if (plik.isEmpty()) throw EOdmowaDokumentu(QStringLiteral("Projekt nie ma jeszcze pliku"));
    // Taken before reading, as in Otworz.
    TOdciskPliku odcisk = Odcisk(plik);
    TOwned<TProjekt> p = CzytajZPliku(plik);
    // Prices kept from the file; no question is asked here.
    Uzupelnij(*p, false, nullptr);
    TStanProjektuPtr stan = FHistoria->Migawki().Zrob(*p);
    // No state given: the new project's wells share nothing with the old snapshots, and the
    // modified flag ends false.
    Podmien(std::move(p), nullptr, false);
    FProjekt->AktualneCeny = false;
    FHistoria->DodajStan(std::move(stan));
    FOdcisk = std::move(odcisk);
    Oglos(TZmianyDokumentu(TZmianaDokumentu::Projekt) | TZmianaDokumentu::Plik);
}

// Fingerprint of a file: absolute path, size, modification time and SHA-256 of the content. A file
// that cannot be opened, or that fails while being read, returns with only the path set.
TDokumentProjektu::TOdciskPliku TDokumentProjektu::Odcisk(const QString& ASciezka) {
    TOdciskPliku o;
    o.Sciezka = QFileInfo(ASciezka).absoluteFilePath();
    QFile f(ASciezka);
    if (!f.open(QIODevice::ReadOnly)) return o;
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    // No further than the reader goes: a device or a pipe never ends, and a longer file is refused.
    for (qint64 zostalo = ArchiwumZip::MaksRozmiarArchiwum + 1; zostalo > 0;) {
        const QByteArray porcja = f.read(std::min<qint64>(zostalo, qint64{1} << 20));
        if (porcja.isEmpty()) break;
        skrot.addData(porcja);
        zostalo -= porcja.size();
    }
    if (f.error() != QFileDevice::NoError) return o;
    // The size reported by the file, which for an oversized file can be more than the bytes
    // hashed.
    o.Rozmiar = f.size();
    o.Czas = QFileInfo(ASciezka).lastModified();
    o.Skrot = skrot.result();
    return o;
}

// Keeps the lock from looking old to another host; without a lock, nothing.
void TDokumentProjektu::OdswiezBlokade() const {
    if (FBlokada) FBlokada->Odswiez();
}

// Whether the file has changed since this document read or saved it. False when there is no file
// name, no usable fingerprint, the name points elsewhere than the fingerprint, or the file is
// gone. A different size answers true without reading; otherwise, with a new time, the content is
// hashed again.
bool TDokumentProjektu::PlikZmienionyNaDysku() const {
    const QString plik = FProjekt->FileName();
    if (plik.isEmpty() || FOdcisk.Rozmiar < 0 || QFileInfo(plik).absoluteFilePath() != FOdcisk.Sciezka) return false;
    const QFileInfo f(plik);
    if (!f.exists()) return false;
    if (f.size() != FOdcisk.Rozmiar) return true;
    // A file only touched keeps its content.
    if (f.lastModified() == FOdcisk.Czas) return false;
    const TOdciskPliku teraz = Odcisk(plik);
    // A file unreadable now counts as unchanged rather than changed.
    return teraz.Rozmiar >= 0 && teraz.Skrot != FOdcisk.Skrot;
}

// Completes a project after reading or editing: optionally the catalogue part, then the checks of
// every well, optimisation and summaries. AWymuszona forces a run; APrzeliczaj switches unforced
// runs back on first.
void TDokumentProjektu::Uzupelnij(TProjekt& p, bool ACzytajCeny, TPostepPracy* APostep, bool AWymuszona, bool APrzeliczaj, bool AZKatalogu) {
    if (AZKatalogu) UzupelnijZKatalogu(p, ACzytajCeny, APostep);
    if (APostep) APostep->Etap(QStringLiteral("Sprawdzanie studzienek…"), p.StudList()->Count());
    p.SprawdzStudnie([APostep](int i) {
        // Progress every 64 wells: at indexes 63, 127, … it reports 64, 128, ….
        if (APostep && i % 64 == 63) APostep->Krok(i + 1);
    });
    if (APostep) APostep->Etap(TekstOptymalizacji);
    // Forced runs always start; an unforced one only when the project's switch was on.
    if (AWymuszona || APrzeliczaj) p.OStart();
    p.OPoliczOptymalizacje(AWymuszona);
    if (APostep) APostep->Sprawdz();
    UaktualnijPochodne(p);
}

// Reads a copy of the project from AStan in the worker, applies AZmien and completes it, while the
// document stays busy. With AStanPo, the copy's snapshots are taken in the worker into a separate
// set, which replaces the history's only after the worker ends. With APaski, the group bars are
// computed there too. A throw in the worker leaves the shown project and history untouched.
TOwned<TProjekt> TDokumentProjektu::KopiaWTle(const TStanProjektuPtr& AStan, const TWykonawcaPracy& AWykonawca, const QString& ATytul,
                                              const QString& AOpis, bool AWymuszona,
                                              const std::function<void(TProjekt&, TPostepPracy&)>& AZmien, TStanProjektuPtr* AStanPo,
                                              QList<TPaskiGrupy>* APaski) {
    TOwned<TProjekt> kopia;
    // Unforced runs follow the project's own switch.
    const bool przeliczaj = FProjekt->OPrzeliczanie();
    TMigawkiProjektu migawki;
    TZajety zajety(*this, AOpis);
    AWykonawca(ATytul, [&](TPostepPracy& P) {
        P.Etap(QStringLiteral("Przygotowanie kopii projektu…"));
        // Read with unforced runs off: they come back at the end of the completion.
        kopia.reset(TMigawkiProjektu::Czytaj(*AStan));
        if (AZmien) AZmien(*kopia, P);
        // The snapshot's prices are the project's own: they stay.
        Uzupelnij(*kopia, false, &P, AWymuszona, przeliczaj);
        if (APaski) *APaski = TOptymalizacja::DajPaskiIGranice(*kopia);
        if (AStanPo) {
            P.Etap(QStringLiteral("Przygotowanie historii zmian…"));
            // The copy takes the state's snapshots first, so only wells AZmien changed are
            // streamed again.
            migawki.Przejmij(*kopia, *AStan);
            *AStanPo = migawki.Zrob(*kopia, true);
        }
    });
    // Without AStanPo the set stays empty and the history's own one is kept.
    if (AStanPo) FHistoria->Migawki() = std::move(migawki);
    return kopia;
}

void TDokumentProjektu::PrzeliczWKopii(const TStanProjektuPtr& AStan, const TWykonawcaPracy& AWykonawca, bool AWymuszona,
                                       const std::function<void(TKonfiguracjaOptymalizacji&)>& AUstaw, bool AZmieniony) {
    // The packings hold lengths, no wells: the copy, of the same wells, finds again what the
    // project packed already (an earlier setting's, for its undo) and starts from it as a run in
    // place would.
    auto pamiecRur = FProjekt->OPamiecRur;
    auto pamiecDrab = FProjekt->OPamiecDrab;
    // Filled in the worker and stored once the copy is in place.
    QList<TPaskiGrupy> paski;
    TOwned<TProjekt> kopia = KopiaWTle(
        AStan, AWykonawca, QStringLiteral("Optymalizacja"), QStringLiteral("przeliczanie optymalizacji"), AWymuszona,
        [&](TProjekt& K, TPostepPracy&) {
            // AUstaw changes the copy's configuration, never the shown project's.
            if (AUstaw) AUstaw(*K.KonfiguracjaOptymalizacji());
            K.OPamiecRur = std::move(pamiecRur);
            K.OPamiecDrab = std::move(pamiecDrab);
        },
        nullptr, &paski);
    // The copy's wells take their snapshots here, not in the worker: what the history keeps of
    // every well is then the window thread's own memory, and freeing it at the next command does
    // not make the allocator sweep the worker's.
    Podmien(std::move(kopia), AStan.get(), AZmieniony);
    // The bars match the swapped-in copy, so PaskiGrup needs no recomputation.
    FPaskiGrup = std::make_shared<const QList<TPaskiGrupy>>(std::move(paski));
    // The copy's summaries were made by Uzupelnij; the next notice skips one recomputation.
    FPochodneAktualne = true;
}

// Puts AKopia in place of the shown project. It carries over the file name, refreshed prices and a
// switched-off recompute, and sets the modified flag to AZmieniony. With AStan, the history's
// snapshots are taken over here, in the window thread; the old project is freed in the background.
void TDokumentProjektu::Podmien(TOwned<TProjekt> AKopia, const TStanProjektu* AStan, bool AZmieniony) {
    TProjekt& p = *FProjekt;
    AKopia->UstawFileName(p.FileName());
    AKopia->AktualneCeny = p.AktualneCeny;
    if (!p.OPrzeliczanie()) AKopia->OStop();
    AKopia->UstawCzyZmieniono(AZmieniony);
    if (AStan) FHistoria->Migawki().Przejmij(*AKopia, *AStan);
    TOwned<TProjekt> stary = std::move(FProjekt);
    FProjekt = std::move(AKopia);
    ZwolnijProjekt(std::move(stary));
}

// Puts the project back to AStan in place and returns the wells that were replaced. History
// recording is suspended meanwhile, and the catalogue is read in one batch. A forced optimisation
// follows, since kept wells may have packed differently in that state.
QList<TStudnia*> TDokumentProjektu::Przywroc(const TStanProjektu& AStan) {
    // The project object stays (with its file name and refreshed prices, which belong to the
    // window's session, not to a state); only the wells that differ from the state are replaced,
    // the others keep their checks and optimised lists.
    TProjekt& p = *FProjekt;
    // The checks of a kept well read the project's water table and frost zone: when those come
    // back different, every well is checked again, not only the wells put back.
    const auto grunt = [&p] { return std::make_pair(p.RzWodyGruntowejM(), p.StrefaPrzemarzania()); };
    const auto gruntPrzed = grunt();
    QList<TStudnia*> wrocone;
    {
        TWstrzymanieHistorii historia(*FHistoria);
        TKatalogModelu* k = KatalogModelu();
        TPartiaKatalogu partia(k);
        wrocone = FHistoria->Migawki().Przywroc(
            p, AStan,
            [&](TStudnia* s) {
                TProjekt::UpdateOwners(s);
                if (k) k->CzytajElementyStudni(s, false);
                s->OdseparujDodatkiOdElementow();
            },
            [](TStudnia* s) { WykonajSprawdzenia(s, false); });
    }
    if (grunt() != gruntPrzed) {
        const QSet<const TStudnia*> sprawdzone(wrocone.cbegin(), wrocone.cend());
        for (int i = 0; i < p.StudList()->Count(); ++i)
            if (TStudnia* s = p.StudList()->Items(i); !sprawdzone.contains(s)) WykonajSprawdzenia(s, false);
    }
    // Forced: the optimisation's result belongs to no state and is computed again.
    p.OPoliczOptymalizacje(true);
    return wrocone;
}

// Undo is possible only while history is active and holds an earlier state.
bool TDokumentProjektu::MoznaCofnac() const { return FHistoria->Aktywna() && !FHistoria->Pusta(); }

bool TDokumentProjektu::MoznaPonowic() const { return FHistoria->Aktywna() && FHistoria->MoznaPonowic(); }

bool TDokumentProjektu::CzyZmieniono() const { return FProjekt->CzyZmieniono(); }

int TDokumentProjektu::LiczbaStudni() const { return FProjekt->StudList()->Count(); }

// Null for any index outside the list, including -1.
TStudnia* TDokumentProjektu::Studnia(int AIndeks) const {
    return AIndeks >= 0 && AIndeks < LiczbaStudni() ? FProjekt->StudList()->Items(AIndeks) : nullptr;
}

QString TDokumentProjektu::NastepnaNazwaStudni() const { return FProjekt->StudList()->DajNazweNastepnejStudzienki().DajNazwe(); }

// True when there is no optimisation result to keep (manual trigger not yet run, or mode off) or
// the mode after the change is off. UstawOptymalizacje and InneUstawienia send the work to a
// worker only then.
bool TDokumentProjektu::BiegKazdejStudni(TTrybOptymalizacji ATrybPo) const { return BrakWynikuOptymalizacji() || ATrybPo == opWylaczona; }

// Computed on first request and cached until Oglos resets it after a change to the model.
const QList<TPaskiGrupy>& TDokumentProjektu::PaskiGrup() const {
    if (!FPaskiGrup) FPaskiGrup = std::make_shared<const QList<TPaskiGrupy>>(TOptymalizacja::DajPaskiIGranice(*FProjekt));
    return *FPaskiGrup;
}

bool TDokumentProjektu::BrakWynikuOptymalizacji() const {
    const TKonfiguracjaOptymalizacji* k = FProjekt->KonfiguracjaOptymalizacji();
    // Example: manual trigger with no run since the change gives true; automatic trigger with mode
    // on gives false.
    return (k->Wyzwalanie() == owReczne && !FProjekt->OPrzeliczono()) || k->Tryb() == opWylaczona;
}

// The message counts from one: index 4 reads as well number 5.
TStudnia& TDokumentProjektu::Wymagaj(int AIndeks) const {
    TStudnia* s = Studnia(AIndeks);
    if (!s) throw EOdmowaDokumentu(QStringLiteral("Brak studzienki o numerze %1 w projekcie").arg(AIndeks + 1));
    return *s;
}

// Adds the file flag when saving state or file name differ from before. Example: the first edit of
// a saved project turns the flag from false to true, so views of the file's state hear of it too.
void TDokumentProjektu::Powiadom(TOpisZmiany AZmiana, bool AZmienionyPrzed, const QString& APlikPrzed) {
    if (CzyZmieniono() != AZmienionyPrzed || FProjekt->FileName() != APlikPrzed) AZmiana.Rodzaje |= TZmianaDokumentu::Plik;
    Oglos(std::move(AZmiana));
}

// Linear search by id; -1 when no well has it.
int TDokumentProjektu::IndeksStudni(quint64 AId) const {
    const TStudList* l = FProjekt->StudList();
    for (int i = 0; i < l->Count(); ++i)
        if (l->Items(i)->Id() == AId) return i;
    return -1;
}

QVector<quint64> TDokumentProjektu::IdStudni() const {
    const TStudList* l = FProjekt->StudList();
    QVector<quint64> w(l->Count());
    for (int i = 0; i < l->Count(); ++i) w[i] = l->Items(i)->Id();
    return w;
}

// Both summaries, of elements and of custom-order forms.
void TDokumentProjektu::UaktualnijPochodne(TProjekt& AProjekt) {
    AProjekt.PrzeliczZestawienia();
    AProjekt.PrzeliczZestawienieFormularzy();
}

void TDokumentProjektu::Oglos(TOpisZmiany AZmiana) {
    // What views read is made current before any of them hears of the change, so no result
    // depends on the order of their connections. Only the summaries' inputs changing costs a pass.
    constexpr TZmianyDokumentu Pochodne{TZmianaDokumentu::Projekt, TZmianaDokumentu::Studnie, TZmianaDokumentu::Studnia,
                                        TZmianaDokumentu::Zestawienia, TZmianaDokumentu::Optymalizacja, TZmianaDokumentu::Upusty};
    // The exchange always clears the flag. When a worker had just computed the summaries the flag
    // was set, so this one notice skips the pass and keeps the bars.
    if (!std::exchange(FPochodneAktualne, false) && AZmiana.Rodzaje & Pochodne) {
        UaktualnijPochodne(*FProjekt);
        FPaskiGrup.reset();
    }
    // A command on one well names it by its id too.
    if (AZmiana.Rodzaje & TZmianaDokumentu::Studnia && AZmiana.Studnie.isEmpty())
        if (const TStudnia* s = Studnia(AZmiana.Studnia)) AZmiana.Studnie = {s->Id()};
    Q_EMIT Zmieniono(AZmiana);
}

// With a valid well and no list of changed wells, that well alone is the list. A list given by the
// caller, even an empty one, is kept.
void TDokumentProjektu::Operacja(const char* ANazwa, TZmianyDokumentu AZmiany, int AStudnia, TPo AOptymalizacja,
                                 const std::function<bool()>& AKroki, TPolaZmiany APola, TZmieniane AZmieniane) {
    if (const TStudnia* s = Studnia(AStudnia); s && !AZmieniane) AZmieniane = QList<const TStudnia*>{s};
    Operacja(ANazwa, TOpisZmiany{AZmiany, AStudnia, {}, APola}, AOptymalizacja, AKroki, std::move(AZmieniane));
}

// Runs one undoable command: the state before, the steps, a limit check, marking the project
// changed and an optional optimisation. Then the state after is recorded and a notice sent. Steps
// that return false leave no history entry and no notice.
void TDokumentProjektu::Operacja(const char* ANazwa, TOpisZmiany AZmiana, TPo AOptymalizacja, const std::function<bool()>& AKroki,
                                 TZmieniane AZmieniane) {
    WymagajWolnego();
    // The state before, for a rollback: wells unchanged since the last command share their
    // snapshots. Right after opening only the wells named are streamed now.
    TMigawkiProjektu& migawki = FHistoria->Migawki();
    // With deferred snapshots, the wells the command touches are streamed before it changes them.
    if (AZmieniane) migawki.Wyprzedz(*AZmieniane);
    const bool zostaw = AZmieniane.has_value();
    const TStanProjektuPtr przed = migawki.Zrob(*FProjekt, false, zostaw);
    const bool zmienionyPrzed = CzyZmieniono();
    const QString plikPrzed = FProjekt->FileName();
    const bool aktualnePrzed = FProjekt->AktualneCeny;
    // The first function puts the project back to the state before, with its modified flag and
    // price mark. The second announces a whole-project change; TOperacjaDokumentu decides when
    // each runs.
    const TOperacjaDokumentu operacja{"TDokumentProjektu", *FHistoria,
                                      [&] {
                                          Przywroc(*przed);
                                          FProjekt->UstawCzyZmieniono(zmienionyPrzed);
                                          FProjekt->AktualneCeny = aktualnePrzed;
                                      },
                                      [&] { Oglos(TZmianaDokumentu::Projekt); }};
    const bool zmiana = operacja.Wykonaj(ANazwa, [&] {
        if (!AKroki()) return false;
        // A change the project file could not hold is refused: it could never be saved.
        SprawdzLimity();
        FProjekt->Zmieniono();
        // Nic skips optimisation, Wymuszona forces a run, Nieforsowana leaves it to the project's
        // settings.
        if (AOptymalizacja != TPo::Nic) FProjekt->OPoliczOptymalizacje(AOptymalizacja == TPo::Wymuszona);
        return true;
    });
    if (!zmiana) return;
    // Also with undo off: the next command's rollback state then costs what this one changed.
    TStanProjektuPtr po = migawki.Zrob(*FProjekt, false, zostaw);
    FHistoria->DodajStan(std::move(po));
    // Compares against the flag and name taken before the command.
    Powiadom(std::move(AZmiana), zmienionyPrzed, plikPrzed);
}

namespace {
// What adding, removing or reordering wells changes for views.
constexpr TZmianyDokumentu ZmianyStudni{TZmianaDokumentu::Studnie, TZmianaDokumentu::Zestawienia, TZmianaDokumentu::Optymalizacja};
// Price-related changes touch discounts as well as the well summaries.
constexpr TZmianyDokumentu ZmianyCen{TZmianaDokumentu::Studnie, TZmianaDokumentu::Upusty, TZmianaDokumentu::Zestawienia,
                                     TZmianaDokumentu::Optymalizacja};
}  // namespace

TStudnia* TDokumentProjektu::NowaStudnia(const TStudnia& AKopia, int APozycja) { return NowaStudnia(*FProjekt->StudList(), AKopia, APozycja); }

// Adds a copy of AKopia owned by ALista. A position outside the list, such as -1 or the count
// itself, appends; otherwise the copy is inserted there and later wells move down by one.
TStudnia* TDokumentProjektu::NowaStudnia(TStudList& ALista, const TStudnia& AKopia, int APozycja) {
    auto* s = new TStudnia(&ALista);
    s->Assign(&AKopia);
    if (APozycja < 0 || APozycja >= ALista.Count())
        ALista.Add(s);
    else
        ALista.Insert(APozycja, s);
    return s;
}

// Adds one copy at the end and returns its index. Nothing is streamed ahead, as no existing well
// changes.
int TDokumentProjektu::DodajStudnie(const TStudnia& AKopia) {
    int i = -1;
    Operacja(
        "NowaStudnia", ZmianyStudni, -1, TPo::Nieforsowana,
        [&] {
            NowaStudnia(AKopia, -1);
            i = LiczbaStudni() - 1;
            return true;
        },
        TPoleZmiany::Wszystkie, ZadnaStudnia);
    return i;
}

int TDokumentProjektu::DodajStudnie(const QList<const TStudnia*>& AKopie) { return DodajStudnie(AKopie, "DodajStudnie"); }

// The worker variant for many wells. An empty list returns -1 without touching anything. The count
// limit is checked before, and the remaining limits are checked in the worker, on the copy. It
// returns the index of the first well added, which is the count before.
int TDokumentProjektu::DodajStudnie(const QList<const TStudnia*>& AKopie, const TWykonawcaPracy& AWykonawca) {
    // Without an executor, the in-place command does the same work.
    if (!AWykonawca) return DodajStudnie(AKopie);
    WymagajWolnego();
    if (AKopie.isEmpty()) return -1;
    SprawdzMiejsce(static_cast<int>(AKopie.size()));
    Loguj("DodajStudnie");
    const int pierwsza = LiczbaStudni();
    const QString plikPrzed = FProjekt->FileName();
    const bool zmienionyPrzed = CzyZmieniono();
    const TStanProjektuPtr stan = FHistoria->Migawki().Zrob(*FProjekt);
    TStanProjektuPtr po;
    TOwned<TProjekt> kopia = KopiaWTle(
        stan, AWykonawca, QStringLiteral("Dodawanie studzienek"), QStringLiteral("dodawanie studzienek"), false,
        [&](TProjekt& K, TPostepPracy& P) {
            P.Etap(QStringLiteral("Dodawanie studzienek…"), static_cast<int>(AKopie.size()));
            for (int i = 0; i < AKopie.size(); ++i) {
                NowaStudnia(*K.StudList(), *AKopie[i], -1);
                if (i % 64 == 63) P.Krok(i + 1);
            }
            if (const QString b = LimityProjektu::Przekroczenie(K); !b.isEmpty()) throw EOdmowaDokumentu(LimityProjektu::Zdanie(b));
        },
        &po);
    // No state here: KopiaWTle already took over the snapshots into the history's new set.
    Podmien(std::move(kopia), nullptr, true);
    FHistoria->DodajStan(std::move(po));
    Powiadom(TOpisZmiany{TZmianyDokumentu(TZmianaDokumentu::Projekt) | ZmianyStudni}, zmienionyPrzed, plikPrzed);
    return pierwsza;
}

// Refuses a count that would pass MaksStudni. ANowe may be negative: ZmienStudnie passes new minus
// removed, so 3 new and 5 removed give -2, which never refuses.
void TDokumentProjektu::SprawdzMiejsce(int ANowe) const {
    // Refused before the project is touched: putting a full project back costs its reading again.
    if (LiczbaStudni() + ANowe > LimityProjektu::MaksStudni) throw EOdmowaDokumentu(LimityProjektu::Zdanie(LimityProjektu::ZaDuzoStudni()));
}

void TDokumentProjektu::SprawdzLimity() const {
    if (const QString b = LimityProjektu::Przekroczenie(*FProjekt); !b.isEmpty()) throw EOdmowaDokumentu(LimityProjektu::Zdanie(b));
}

// In-place addition of many wells as one command named ANazwa; an empty list returns -1.
int TDokumentProjektu::DodajStudnie(const QList<const TStudnia*>& AKopie, const char* ANazwa) {
    if (AKopie.isEmpty()) return -1;
    SprawdzMiejsce(static_cast<int>(AKopie.size()));
    const int pierwsza = LiczbaStudni();
    Operacja(
        ANazwa, ZmianyStudni, -1, TPo::Nieforsowana,
        [&] {
            for (const TStudnia* s : AKopie) NowaStudnia(*s, -1);
            return true;
        },
        TPoleZmiany::Wszystkie, ZadnaStudnia);
    return pierwsza;
}

// Replaces one well's content; the optimisation is forced.
void TDokumentProjektu::ZapiszStudnie(int AIndeks, const TStudnia& AKopia) {
    TStudnia& s = Wymagaj(AIndeks);
    Operacja("ZapiszStudnie", TZmianyDokumentu(TZmianaDokumentu::Studnia) | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja, AIndeks,
             TPo::Wymuszona, [&] {
        s.Assign(&AKopia);
        return true;
    });
}

// In-place replace, remove and add as one command. Every index is validated before anything
// changes, and duplicate removals are collapsed; with nothing to do it returns -1. Replacements
// are applied and checked first, then removals, then additions. The returned index counts after
// the removals, or is -1 with no new wells.
int TDokumentProjektu::ZmienStudnie(const QList<QPair<int, const TStudnia*>>& AZamiany, const QList<int>& AUsun,
                                    const QList<const TStudnia*>& ANowe) {
    WymagajWolnego();
    QList<QPair<TStudnia*, const TStudnia*>> zamiany;
    for (const auto& [i, kopia] : AZamiany) zamiany.append({&Wymagaj(i), kopia});
    QList<TStudnia*> usun;
    for (int i : AUsun)
        if (TStudnia* s = &Wymagaj(i); !usun.contains(s)) usun.append(s);
    if (zamiany.isEmpty() && usun.isEmpty() && ANowe.isEmpty()) return -1;
    SprawdzMiejsce(static_cast<int>(ANowe.size() - usun.size()));
    int pierwsza = -1;
    // Removed and replaced wells are the ones streamed ahead.
    QList<const TStudnia*> zmieniane(usun.cbegin(), usun.cend());
    for (const auto& z : zamiany) zmieniane.append(z.first);
    Operacja(
        "ZmienStudnie", ZmianyStudni, -1, TPo::Nieforsowana,
        [&] {
            for (const auto& [s, kopia] : zamiany) {
                s->Assign(kopia);
                WykonajSprawdzenia(s, false);
            }
            for (TStudnia* s : usun) s->Free();
            if (!ANowe.isEmpty()) pierwsza = LiczbaStudni();
            for (const TStudnia* s : ANowe) NowaStudnia(*s, -1);
            return true;
        },
        TPoleZmiany::Wszystkie, zmieniane);
    return pierwsza;
}

// The worker variant; indexes are validated here and duplicates of removed ones collapse in the
// set.
int TDokumentProjektu::ZmienStudnie(const QList<QPair<int, const TStudnia*>>& AZamiany, const QList<int>& AUsun,
                                    const QList<const TStudnia*>& ANowe, const TWykonawcaPracy& AWykonawca) {
    if (!AWykonawca) return ZmienStudnie(AZamiany, AUsun, ANowe);
    WymagajWolnego();
    for (const auto& z : AZamiany) Wymagaj(z.first);
    QSet<int> usun;
    for (int i : AUsun) {
        Wymagaj(i);
        usun.insert(i);
    }
    if (AZamiany.isEmpty() && usun.isEmpty() && ANowe.isEmpty()) return -1;
    SprawdzMiejsce(static_cast<int>(ANowe.size() - usun.size()));
    Loguj("ZmienStudnie");
    return ZmienWKopii(AZamiany, usun, ANowe, AWykonawca, QStringLiteral("Aktualizacja sieci"), QStringLiteral("aktualizacja sieci"),
                       QStringLiteral("Wstawianie zmienionych studzienek…"));
}

// Applies replacements, removals and additions on a copy in the worker. The copy is read from a
// state holding only the kept wells. pozycja maps an old index to its place in the copy: with four
// wells and well 1 removed it is [0, -1, 1, 2], and new wells start at 3. Replacing a removed well
// is skipped.
int TDokumentProjektu::ZmienWKopii(const QList<QPair<int, const TStudnia*>>& AZamiany, const QSet<int>& AUsun, const QList<const TStudnia*>& ANowe,
                                   const TWykonawcaPracy& AWykonawca, const QString& ATytul, const QString& AOpis, const QString& AEtap) {
    const int n = LiczbaStudni();
    const QString plikPrzed = FProjekt->FileName();
    const bool zmienionyPrzed = CzyZmieniono();
    const bool przeliczaj = FProjekt->OPrzeliczanie();
    const TStanProjektuPtr stan = FHistoria->Migawki().Zrob(*FProjekt);
    // The copy is read from the state without the deleted wells: the kept ones, in their order,
    // keep their snapshots.
    auto bez = std::make_shared<TStanProjektu>();
    bez->Wlasne = stan->Wlasne;
    QVector<int> pozycja(n, -1);
    for (int i = 0; i < n; ++i)
        if (!AUsun.contains(i)) {
            pozycja[i] = static_cast<int>(bez->Studnie.size());
            bez->Studnie.push_back(stan->Studnie[static_cast<size_t>(i)]);
        }
    const int pierwsza = ANowe.isEmpty() ? -1 : static_cast<int>(bez->Studnie.size());
    TOwned<TProjekt> kopia;
    TStanProjektuPtr po;
    TMigawkiProjektu migawki;
    {
        TZajety zajety(*this, AOpis);
        AWykonawca(ATytul, [&](TPostepPracy& P) {
            P.Etap(QStringLiteral("Przygotowanie kopii projektu…"));
            kopia.reset(TMigawkiProjektu::Czytaj(*bez));
            P.Etap(AEtap, static_cast<int>(AZamiany.size() + ANowe.size()));
            int krok = 0;
            for (const auto& [i, wzor] : AZamiany) {
                if (pozycja[i] >= 0) kopia->StudList()->Items(pozycja[i])->Assign(wzor);
                // Progress after every 64 replacements and additions together.
                if (++krok % 64 == 0) P.Krok(krok);
            }
            for (const TStudnia* s : ANowe) {
                NowaStudnia(*kopia->StudList(), *s, -1);
                if (++krok % 64 == 0) P.Krok(krok);
            }
            // Thrown in the worker: the shown project and history stay as they were.
            if (const QString b = LimityProjektu::Przekroczenie(*kopia); !b.isEmpty()) throw EOdmowaDokumentu(LimityProjektu::Zdanie(b));
            // Unforced; runs only if the project's own switch is on.
            Uzupelnij(*kopia, false, &P, false, przeliczaj);
            P.Etap(QStringLiteral("Przygotowanie historii zmian…"));
            // The replaced wells, touched after, are streamed again.
            migawki.Przejmij(*kopia, *bez);
            for (const auto& z : AZamiany)
                if (pozycja[z.first] >= 0) kopia->StudList()->Items(pozycja[z.first])->Dotknij();
            po = migawki.Zrob(*kopia, true);
        });
    }
    // The new snapshot set replaces the history's only after the worker finished without error.
    FHistoria->Migawki() = std::move(migawki);
    Podmien(std::move(kopia), nullptr, true);
    FHistoria->DodajStan(std::move(po));
    Powiadom(TOpisZmiany{TZmianyDokumentu(TZmianaDokumentu::Projekt) | ZmianyStudni}, zmienionyPrzed, plikPrzed);
    return pierwsza;
}

// Removes wells in one command. Invalid indexes are ignored, duplicates collapse, and with no
// valid well nothing happens.
void TDokumentProjektu::KasujStudnie(const QList<int>& AIndeksy) {
    QList<TStudnia*> studnie;
    for (int i : AIndeksy)
        if (TStudnia* s = Studnia(i); s && !studnie.contains(s)) studnie.append(s);
    if (studnie.isEmpty()) return;
    Operacja(
        "KasujStudnie", ZmianyStudni, -1, TPo::Nieforsowana,
        [&] {
            for (TStudnia* s : studnie) s->Free();
            return true;
        },
        TPoleZmiany::Wszystkie, QList<const TStudnia*>(studnie.cbegin(), studnie.cend()));
}

// An empty project records no command.
void TDokumentProjektu::KasujWszystkieStudnie() {
    if (LiczbaStudni() == 0) return;
    Operacja("KasujWszystkieStudnie", ZmianyStudni, -1, TPo::Nieforsowana, [&] {
        FProjekt->StudList()->Clear();
        return true;
    });
}

// The copy is inserted at AIndeks with a free name, so the original moves to AIndeks + 1 and the
// returned index is the copy's.
int TDokumentProjektu::DuplikujStudnie(int AIndeks) {
    const TStudnia& s = Wymagaj(AIndeks);
    // Two wells of one name would be told apart by nobody: the copy gets a free one.
    const QString nazwa = FProjekt->StudList()->DajWolnaNazweKopii(s.Nazwa());
    Operacja(
        "DuplikujStudnie", ZmianyStudni, -1, TPo::Nieforsowana,
        [&] {
            NowaStudnia(s, AIndeks)->SetNazwa(nazwa);
            return true;
        },
        TPoleZmiany::Wszystkie, ZadnaStudnia);
    return AIndeks;
}

// The well at AIndeks goes to the clipboard; an invalid index throws, and the project is not
// changed.
void TDokumentProjektu::KopiujDoSchowka(int AIndeks) const {
    Loguj("KopiujDoSchowka");
    SchowekStudni().KopiujDoSchowka(&Wymagaj(AIndeks));
}

// Inserts the clipboard's well. With five wells, current 4 and below, it goes to 5, the end;
// current -1 and not below gives 0. With an empty clipboard, -1 and no command.
int TDokumentProjektu::WklejZeSchowka(int ABiezaca, bool APonizej) {
    const TStudnia* wzor = SchowekStudni().Schowek();
    if (!wzor) return -1;
    const int poz = LiczbaStudni() == 0 ? 0 : std::clamp(ABiezaca + (APonizej ? 1 : 0), 0, LiczbaStudni());
    Operacja(
        "WklejZeSchowka", ZmianyStudni, -1, TPo::Nieforsowana,
        [&] {
            NowaStudnia(*wzor, poz);
            return true;
        },
        TPoleZmiany::Wszystkie, ZadnaStudnia);
    return poz;
}

// A generator's refusal becomes the document's, so callers catch one kind.
TOwned<TStudnia> TDokumentProjektu::GenerujStudniePredef(const TParametryStudni& AParametry) {
    try {
        return GenerujStudnie(AParametry);
    } catch (const EOdmowaParametrow& e) {
        throw EOdmowaDokumentu(e.Message());
    }
}

int TDokumentProjektu::DodajStudniePredef(const TParametryStudni& AParametry) { return DodajStudniePredef(QVector<TParametryStudni>{AParametry}); }

// Each generated well is owned by nowe until the end of this call; DodajStudnie inserts copies of
// them.
int TDokumentProjektu::DodajStudniePredef(const QVector<TParametryStudni>& AParametry) {
    // Every well is generated before the project is touched: a refusal leaves it as it was.
    std::vector<TOwned<TStudnia>> nowe;
    {
        // One connection and transaction for the whole batch: a connection per query re-reads
        // the catalogue's schema every time.
        TPartiaKatalogu partia(KatalogModelu());
        for (const TParametryStudni& p : AParametry) nowe.push_back(GenerujStudniePredef(p));
    }
    QList<const TStudnia*> kopie;
    for (const auto& s : nowe) kopie.append(s.get());
    return DodajStudnie(kopie, "DodajStudPredefinowana");
}

// An unchanged name records no command; no optimisation follows a rename.
void TDokumentProjektu::UstawNazweStudni(int AIndeks, const QString& ANazwa) {
    TStudnia& s = Wymagaj(AIndeks);
    if (s.Nazwa() == ANazwa) return;
    Operacja(
        "UstawNazweStudni", TZmianaDokumentu::Studnia, AIndeks, TPo::Nic,
        [&] {
            s.SetNazwa(ANazwa);
            return true;
        },
        TPoleZmiany::Nazwa);
}

// Sets the terrain level from the bottom. Absent or non-finite heights count as 0, and heights
// above MaksWysokoscM are cut. Example: bottom 100.0 m and height 2.5 m give terrain 102.5 m; an
// equal terrain records nothing.
void TDokumentProjektu::UstawWysokoscStudni(int AIndeks, std::optional<double> AWysokoscM) {
    TStudnia& s = Wymagaj(AIndeks);
    double h = AWysokoscM.value_or(0);
    if (!std::isfinite(h)) h = 0;
    h = std::min(h, MaksWysokoscM);
    const double teren = s.RzDnaM() + h;
    if (teren == s.RzTerenuM()) return;
    Operacja("UstawWysokoscStudni", TZmianyDokumentu(TZmianaDokumentu::Studnia) | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja,
             AIndeks, TPo::Nieforsowana,
             [&] {
                 s.SetRzTerenuM(teren);
                 WykonajSprawdzenia(&s, false);
                 return true;
             },
             TPolaZmiany(TPoleZmiany::Rzedne) | TPoleZmiany::Sklad | TPoleZmiany::Sprawdzenia);
}

// Absent or zero means one well; more than MaksIloscWSiatce is cut to it. An unchanged count
// records nothing.
void TDokumentProjektu::UstawIloscStudni(int AIndeks, std::optional<int> AIlosc) {
    TStudnia& s = Wymagaj(AIndeks);
    int n = AIlosc.value_or(0);
    if (n == 0) n = 1;
    n = std::min(n, MaksIloscWSiatce);
    if (n == s.LiczbaSztuk()) return;
    Operacja("UstawIloscStudni", TZmianyDokumentu(TZmianaDokumentu::Studnia) | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja,
             AIndeks, TPo::Nieforsowana,
             [&] {
                 s.SetLiczbaSztuk(n);
                 return true;
             },
             TPoleZmiany::Ilosc);
}

// A non-finite level counts as none; equal values, including both absent, record nothing.
void TDokumentProjektu::UstawRzWodyStudni(int AIndeks, std::optional<double> ARzednaM) {
    TStudnia& s = Wymagaj(AIndeks);
    if (ARzednaM && !std::isfinite(*ARzednaM)) ARzednaM.reset();
    if (ARzednaM == s.RzWodyM()) return;
    Operacja(
        "UstawRzWodyStudni", TZmianaDokumentu::Studnia, AIndeks, TPo::Nic,
        [&] {
            s.UstawRzWodyM(ARzednaM);
            WykonajSprawdzenia(&s, false);
            return true;
        },
        TPolaZmiany(TPoleZmiany::Woda) | TPoleZmiany::Sprawdzenia);
}

// The project's water table changes every well's checks, so all are run again.
void TDokumentProjektu::UstawRzWodyGruntowej(std::optional<double> ARzednaM) {
    WymagajWolnego();
    if (ARzednaM && !std::isfinite(*ARzednaM)) ARzednaM.reset();
    if (ARzednaM == FProjekt->RzWodyGruntowejM()) return;
    Operacja("UstawRzWodyGruntowej", ZmianyStudni, -1, TPo::Nic, [&] {
        FProjekt->UstawRzWodyGruntowejM(ARzednaM);
        for (int i = 0; i < LiczbaStudni(); ++i) WykonajSprawdzenia(Studnia(i), false);
        return true;
    });
}

// Zones are kept from 0 to 4: 7 is stored as 4, -1 as 0.
void TDokumentProjektu::UstawStrefePrzemarzania(int AStrefa) {
    WymagajWolnego();
    AStrefa = std::clamp(AStrefa, 0, 4);
    if (AStrefa == FProjekt->StrefaPrzemarzania()) return;
    Operacja("UstawStrefePrzemarzania", ZmianyStudni, -1, TPo::Nic, [&] {
        FProjekt->UstawStrefePrzemarzania(AStrefa);
        for (int i = 0; i < LiczbaStudni(); ++i) WykonajSprawdzenia(Studnia(i), false);
        return true;
    });
}

// Picks the current text and its setter for the field. A value outside the cases leaves obecny
// null and does nothing, as does unchanged text. The setter captures by reference and runs inside
// Operacja, before this method returns.
void TDokumentProjektu::UstawOpis(TPoleOpisu APole, const QString& ATekst) {
    TProjekt& p = *FProjekt;
    const QString* obecny = nullptr;
    std::function<void()> ustaw;
    switch (APole) {
    case TPoleOpisu::Nazwa: obecny = &p.Nazwa(); ustaw = [&] { p.SetNazwa(ATekst); }; break;
    case TPoleOpisu::OpisProjektu: obecny = &p.OpisProjektu(); ustaw = [&] { p.UstawOpisProjektu(ATekst); }; break;
    case TPoleOpisu::DaneInwestora: obecny = &p.DaneInwestora(); ustaw = [&] { p.UstawDaneInwestora(ATekst); }; break;
    case TPoleOpisu::DaneProjektanta: obecny = &p.DaneProjektanta(); ustaw = [&] { p.UstawDaneProjektanta(ATekst); }; break;
    case TPoleOpisu::Uwagi: obecny = &p.Uwagi(); ustaw = [&] { p.UstawUwagi(ATekst); }; break;
    case TPoleOpisu::Miejscowosc: obecny = &p.Miejscowosc(); ustaw = [&] { p.UstawMiejscowosc(ATekst); }; break;
    }
    if (!obecny || *obecny == ATekst) return;
    Operacja(
        "UstawOpis", TZmianaDokumentu::Opisy, -1, TPo::Nic,
        [&] {
            ustaw();
            return true;
        },
        TPoleZmiany::Wszystkie, ZadnaStudnia);
}

void TDokumentProjektu::UstawUkladWspolrzednych(int AEpsg) {
    // A negative code is compared as 0 but stored as given.
    if (std::max(AEpsg, 0) == FProjekt->UkladWspolrzednych()) return;
    Operacja("UstawUkladWspolrzednych", TZmianaDokumentu::Opisy, -1, TPo::Nic, [&] {
        FProjekt->UstawUkladWspolrzednych(AEpsg);
        return true;
    });
}

void TDokumentProjektu::UstawDateProjektu(const QDateTime& AData) {
    // An invalid date is ignored.
    if (!AData.isValid() || AData == FProjekt->DataProj()) return;
    Operacja("UstawDateProjektu", TZmianaDokumentu::Opisy, -1, TPo::Nic, [&] {
        FProjekt->UstawDataProj(AData);
        return true;
    });
}

// Appended after a space, through UstawOpis, so it is one undoable command.
void TDokumentProjektu::DodajAutotekst(const QString& ATekst) { UstawOpis(TPoleOpisu::Uwagi, FProjekt->Uwagi() + QLatin1Char(' ') + ATekst); }

void TDokumentProjektu::UstawOpcjeDruku(TTypOpcjeDruku AOpcje) {
    // Options are compared by their bits; equal bits record nothing.
    if (AOpcje.Bity() == FProjekt->OpcjeDruku().Bity()) return;
    Operacja("UstawOpcjeDruku", TZmianaDokumentu::Opisy, -1, TPo::Nic, [&] {
        FProjekt->UstawOpcjeDruku(AOpcje);
        return true;
    });
}

void TDokumentProjektu::UstawTypyLiczonychCen(TTypyElementow ATypy) {
    if (ATypy.Bity() == FProjekt->TypyLiczonychCen().Bity()) return;
    Operacja("UstawTypyLiczonychCen", ZmianyCen, -1, TPo::Nic, [&] {
        FProjekt->UstawTypyLiczonychCen(ATypy);
        return true;
    });
}

void TDokumentProjektu::UstawUpustyDzialaja(bool AWlaczone) {
    if (AWlaczone == FProjekt->UpustyDzialaja()) return;
    Operacja("UstawUpustyDzialaja", ZmianyCen, -1, TPo::Nic, [&] {
        FProjekt->UstawUpustyDzialaja(AWlaczone);
        return true;
    });
}

// Sets one discount category. An unknown category, NaN, or a percent outside 0 to 100 inclusive is
// refused before any change.
void TDokumentProjektu::UstawUpust(const QString& AKategoria, double AProcent) {
    TUpust* u = FProjekt->Upusty()->Znajdz(AKategoria);
    if (!u) throw EOdmowaDokumentu(QStringLiteral("Brak kategorii upustu: ") + AKategoria);
    if (!std::isfinite(AProcent) || AProcent < 0 || AProcent > 100)
        throw EOdmowaDokumentu(QStringLiteral("Upust musi być liczbą od 0 do 100"));
    if (u->Upust() == AProcent) return;
    Operacja("UstawUpust", ZmianyCen, -1, TPo::Nic, [&] {
        u->UstawUpust(AProcent);
        return true;
    });
}

// Copies discounts by category name; categories the project lacks are skipped. The command is
// recorded even when no value changes.
void TDokumentProjektu::ZastosujWzorzec(const TWzorzecUpustow& AWzorzec) {
    Operacja("AkceptujWzorzec", ZmianyCen, -1, TPo::Nic, [&] {
        const TUpustyList& w = AWzorzec.Upusty();
        for (int i = 0; i < w.Count(); ++i)
            if (TUpust* u = FProjekt->Upusty()->Znajdz(w.Items(i)->Nazwa())) u->UstawUpust(w.Items(i)->Upust());
        return true;
    });
}

namespace {
constexpr TZmianyDokumentu ZmianyOptymalizacji{TZmianaDokumentu::Studnie, TZmianaDokumentu::Zestawienia,
                                               TZmianaDokumentu::Optymalizacja};
}

// A mode equal to the current one records nothing.
void TDokumentProjektu::UstawTrybOptymalizacji(TTrybOptymalizacji ATryb, bool AWymuszona, const TWykonawcaPracy& AWykonawca) {
    const TKonfiguracjaOptymalizacji* k = FProjekt->KonfiguracjaOptymalizacji();
    if (k->Tryb() == ATryb) return;
    // Unforced, as after any change, nothing is computed while the trigger is manual or the mode off.
    UstawOptymalizacje("UstawTrybOptymalizacji", AWymuszona, ATryb, k->Wyzwalanie(), [&](TKonfiguracjaOptymalizacji& K) { K.UstawTryb(ATryb); },
                       AWykonawca);
}

void TDokumentProjektu::UstawWyzwalanieOptymalizacji(TWyzwalanieOptymalizacji AWyzwalanie, bool AWymuszona, const TWykonawcaPracy& AWykonawca) {
    const TKonfiguracjaOptymalizacji* k = FProjekt->KonfiguracjaOptymalizacji();
    if (k->Wyzwalanie() == AWyzwalanie) return;
    UstawOptymalizacje("UstawWyzwalanieOptymalizacji", AWymuszona, k->Tryb(), AWyzwalanie,
                       [&](TKonfiguracjaOptymalizacji& K) { K.UstawWyzwalanie(AWyzwalanie); }, AWykonawca);
}

void TDokumentProjektu::UstawAlgorytm(TWybranyAlgorytmObliczeniowy AAlgorytm, const TWykonawcaPracy& AWykonawca) {
    const TKonfiguracjaOptymalizacji* k = FProjekt->KonfiguracjaOptymalizacji();
    if (k->WybranyAlgorytm() == AAlgorytm) return;
    UstawOptymalizacje("UstawAlgorytm", false, k->Tryb(), k->Wyzwalanie(), [&](TKonfiguracjaOptymalizacji& K) { K.UstawAlgorytm(AAlgorytm); },
                       AWykonawca);
}

void TDokumentProjektu::UstawManualnaOptymalizacja(TTypyStudni ARury, bool ADrabinki, const TWykonawcaPracy& AWykonawca) {
    const TKonfiguracjaOptymalizacji* k = FProjekt->KonfiguracjaOptymalizacji();
    if (k->ManualnaRury().Bity() == ARury.Bity() && k->ManualnaDrabinki() == ADrabinki) return;
    UstawOptymalizacje("UstawManualnaOptymalizacja", false, k->Tryb(), k->Wyzwalanie(),
                       [&](TKonfiguracjaOptymalizacji& K) {
                           K.UstawManualnaRury(ARury);
                           K.UstawManualnaDrabinki(ADrabinki);
                       },
                       AWykonawca);
}

// The negated test also refuses NaN, which fails every comparison.
void TDokumentProjektu::UstawDokladnoscAlgorytmu(double AWartosc, const TWykonawcaPracy& AWykonawca) {
    if (!(AWartosc > 0 && AWartosc <= 1))
        throw EOdmowaDokumentu(QStringLiteral("Precyzja algorytmu musi być większa od 0 i nie większa od 1"));
    const TKonfiguracjaOptymalizacji* k = FProjekt->KonfiguracjaOptymalizacji();
    if (k->DokladnoscWsp() == AWartosc) return;
    UstawOptymalizacje("UstawDokladnoscAlgorytmu", false, k->Tryb(), k->Wyzwalanie(),
                       [&](TKonfiguracjaOptymalizacji& K) { K.UstawDokladnoscWsp(AWartosc); }, AWykonawca);
}

// Changes the optimisation configuration. bieg tells whether a run follows the change: forced, or
// recompute on with mode on and trigger automatic. In place when there is no executor, no run
// follows, or a result exists to keep; otherwise the run is made on a copy in a worker and
// recorded as a new state. Example: manual trigger, unforced, gives in place.
void TDokumentProjektu::UstawOptymalizacje(const char* ANazwa, bool AWymuszona, TTrybOptymalizacji ATryb, TWyzwalanieOptymalizacji AWyzwalanie,
                                           const std::function<void(TKonfiguracjaOptymalizacji&)>& AUstaw, const TWykonawcaPracy& AWykonawca) {
    // As TProjekt::OPoliczOptymalizacje decides: without a run to follow the change costs little,
    // and in place it keeps the result of the last run as it is.
    const bool bieg = AWymuszona || (FProjekt->OPrzeliczanie() && ATryb != opWylaczona && AWyzwalanie != owReczne);
    if (!AWykonawca || !bieg || !BiegKazdejStudni(ATryb)) {
        Operacja(ANazwa, ZmianyOptymalizacji, -1, AWymuszona ? TPo::Wymuszona : TPo::Nieforsowana, [&] {
            AUstaw(*FProjekt->KonfiguracjaOptymalizacji());
            return true;
        });
        return;
    }
    WymagajWolnego();
    Loguj(ANazwa);
    const QString plikPrzed = FProjekt->FileName();
    const bool zmienionyPrzed = CzyZmieniono();
    const TStanProjektuPtr stan = FHistoria->Migawki().Zrob(*FProjekt);
    // Counts as changed: the configuration differs from the file's.
    PrzeliczWKopii(stan, AWykonawca, AWymuszona, AUstaw, true);
    FHistoria->DodajStan(FHistoria->Migawki().Zrob(*FProjekt));
    Powiadom(TOpisZmiany{TZmianyDokumentu(TZmianaDokumentu::Projekt) | ZmianyOptymalizacji}, zmienionyPrzed, plikPrzed);
}

// Edits one custom-order element of a well through AEdycja. The element number in the message
// counts from one. An edit that returns false records nothing and returns false.
bool TDokumentProjektu::EdytujFormularz(int AStudnia, int AElement, const std::function<bool(TElement&)>& AEdycja) {
    TStudnia& s = Wymagaj(AStudnia);
    TElement* e = s.DajElementAlboDodatek(AElement);
    if (!e || !e->CzyFormularz())
        throw EOdmowaDokumentu(QStringLiteral("Studzienka %1 nie ma elementu na zamówienie o numerze %2").arg(s.Nazwa()).arg(AElement + 1));
    bool ok = false;
    Operacja("EdytujFormularz", TZmianyDokumentu(TZmianaDokumentu::Studnia) | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja,
             AStudnia, TPo::Nieforsowana, [&] {
                 // The custom-order parameters are plain fields: the well learns of the edit here,
                 // before it, so that also an edit that fails half way is rolled back.
                 s.Dotknij();
                 ok = AEdycja(*e);
                 if (ok) WykonajSprawdzenia(&s, false);
                 return ok;
             },
             TPolaZmiany(TPoleZmiany::Sklad) | TPoleZmiany::Sprawdzenia);
    return ok;
}

// Forced run of the optimisation. Without an executor it runs in place; with one, on a copy,
// keeping the current modified flag. Neither path adds a history state.
void TDokumentProjektu::PrzeliczOptymalizacje(const TWykonawcaPracy& AWykonawca) {
    WymagajWolnego();
    Loguj("PrzeliczOptymalizacje");
    if (!AWykonawca) {
        FProjekt->OPoliczOptymalizacje(true);
        Oglos(ZmianyOptymalizacji);
        return;
    }
    // The worker never touches the project the window shows: it reads a copy made from the
    // project's snapshots (those of unchanged wells are kept, so taking them costs little).
    PrzeliczWKopii(FHistoria->Migawki().Zrob(*FProjekt), AWykonawca, true, {}, CzyZmieniono());
    Oglos(TZmianyDokumentu(TZmianaDokumentu::Projekt) | ZmianyOptymalizacji);
}

// Reads every well's prices from the catalogue and marks them refreshed; a rollback restores the
// earlier mark.
void TDokumentProjektu::AktualizujCeny() {
    Operacja("PobierzCeny", ZmianyCen, -1, TPo::Nieforsowana, [&] {
        if (TKatalogModelu* k = KatalogModelu()) k->CzytajElementyProjektu(FProjekt->StudList(), true);
        FProjekt->AktualneCeny = true;
        return true;
    });
}

// Writes to the project's own file; refused without a file or for a read-only document.
void TDokumentProjektu::Zapisz() {
    WymagajWolnego();
    Loguj("ZapiszProjekt");
    if (FProjekt->FileName().isEmpty()) throw EOdmowaDokumentu(QStringLiteral("Projekt nie ma jeszcze pliku: użyj \"Zapisz projekt jako\""));
    if (FTylkoDoOdczytu)
        throw EOdmowaDokumentu(QStringLiteral("Projekt otwarto tylko do odczytu: zapisz go pod inną nazwą (\"Zapisz projekt jako\")"));
    const bool zmienionyPrzed = CzyZmieniono();
    const QString plikPrzed = FProjekt->FileName();
    ZapiszDoPliku(*FProjekt, plikPrzed);
    // The fingerprint of what was just written, so the next check compares against this save.
    FOdcisk = Odcisk(plikPrzed);
    Powiadom(TOpisZmiany{TZmianaDokumentu::Plik}, zmienionyPrzed, plikPrzed);
}

// Saves under ASciezka and makes it the project's file. The project name becomes the file's base
// name: "Sieć A.proj" gives "Sieć A", and "a.b.proj" gives "a.b". With locking on, another
// instance's project is refused, and the new file's lock is taken unless it is the one already
// held. A failed write restores the name and modified flag.
void TDokumentProjektu::ZapiszJako(const QString& ASciezka) {
    WymagajWolnego();
    Loguj("ZapiszProjektJako");
    const bool zmienionyPrzed = CzyZmieniono();
    const QString plikPrzed = FProjekt->FileName();
    const QString nazwaPrzed = FProjekt->Nazwa();
    const QString nazwa = QFileInfo(ASciezka).completeBaseName();
    // Another instance's project is never written over; the new file becomes this one's.
    std::unique_ptr<TBlokadaProjektu> blokada;
    if (BlokowaniePlikow) {
        if (const auto w = TBlokadaProjektu::Wlasciciel(ASciezka))
            throw EOdmowaDokumentu(QStringLiteral("Projekt jest otwarty w innym oknie programu (%1)").arg(TBlokadaProjektu::Opis(*w)));
        // A null lock, for a folder that takes no file, lets the save go on without one.
        if (!FBlokada || FBlokada->Plik() != TBlokadaProjektu::Sciezka(ASciezka)) blokada = TBlokadaProjektu::Zajmij(ASciezka);
    }
    {
        // The rename is not recorded as a state of its own.
        TWstrzymanieHistorii historia(*FHistoria);
        FProjekt->SetNazwa(nazwa);
        try {
            ZapiszDoPliku(*FProjekt, ASciezka);
        } catch (...) {
            FProjekt->SetNazwa(nazwaPrzed);
            FProjekt->UstawCzyZmieniono(zmienionyPrzed);
            throw;
        }
    }
    FOdcisk = Odcisk(ASciezka);
    // The old lock is released only after the write succeeded.
    if (blokada) FBlokada = std::move(blokada);
    if (BlokowaniePlikow) FTylkoDoOdczytu = false;
    // A changed name becomes a state, so undo can take it back.
    if (nazwa != nazwaPrzed) FHistoria->DodajStan(FProjekt.get());
    Powiadom(TOpisZmiany{TZmianyDokumentu(TZmianaDokumentu::Plik) | TZmianaDokumentu::Opisy}, zmienionyPrzed, plikPrzed);
}

// Undoes the newest state. Without a readable previous state, the newest is dropped and false
// returned.
bool TDokumentProjektu::Cofnij(const TWykonawcaPracy& AWykonawca) {
    WymagajWolnego();
    Loguj("Cofnij");
    // Put back before the newest state is dropped: a state that cannot be read costs nothing.
    const TStanProjektuPtr stan = FHistoria->PoprzedniStan();
    if (!stan) {
        FHistoria->CofnijStan();
        return false;
    }
    Przywroc(stan, QStringLiteral("Nie można odtworzyć poprzedniego stanu: "), [this] { FHistoria->CofnijStan(); }, AWykonawca);
    return true;
}

// Redoes the next state; without one, nothing changes and false is returned.
bool TDokumentProjektu::Ponow(const TWykonawcaPracy& AWykonawca) {
    WymagajWolnego();
    Loguj("Ponow");
    const TStanProjektuPtr stan = FHistoria->NastepnyStan();
    if (!stan) return false;
    Przywroc(stan, QStringLiteral("Nie można odtworzyć cofniętego stanu: "), [this] { FHistoria->PonowStan(); }, AWykonawca);
    return true;
}

// Whether putting AStan back needs a worker: only its optimisation configuration differs and a run
// of every well would follow. The state's own fields are read into FWlasneStanu, a scratch project
// reused across calls. Configurations are compared by their written forms, and last of all the
// wells' snapshots, which must match the state's.
bool TDokumentProjektu::InneUstawienia(const TStanProjektu& AStan) {
    try {
        if (!FWlasneStanu) FWlasneStanu.reset(new TProjekt(nullptr));
        FWlasneStanu->PrzywrocWlasne(qUncompress(AStan.Wlasne));
        const TKonfiguracjaOptymalizacji* k = FWlasneStanu->KonfiguracjaOptymalizacji();
        // The cheap questions first: most undos go in place without a look at the wells.
        if (!BiegKazdejStudni(k->Tryb()) || ZapiszKomponent(k) == ZapiszKomponent(FProjekt->KonfiguracjaOptymalizacji())) return false;
    } catch (const std::exception&) {
        // Put back in place, which says what cannot be read.
        return false;
    }
    return FHistoria->Migawki().Zrob(*FProjekt)->Studnie == AStan.Studnie;
}

// Puts a history state back and then calls AHistoria to move the history's position, only after
// success. The worker path recomputes on a copy; the in-place one restores the wells that differ.
// A read error gets the ABlad prefix.
void TDokumentProjektu::Przywroc(const TStanProjektuPtr& AStan, const QString& ABlad, const std::function<void()>& AHistoria,
                                 const TWykonawcaPracy& AWykonawca) {
    if (AWykonawca && InneUstawienia(*AStan)) {
        try {
            PrzeliczWKopii(AStan, AWykonawca, true, {}, true);
        } catch (const EReadError& E) {
            throw EReadError(ABlad + E.Message());
        }
        AHistoria();
        // As in place: the project's own fields came back different.
        Oglos(TZmianyDokumentu(TZmianaDokumentu::Projekt) | TZmianaDokumentu::Plik);
        return;
    }
    // Own fields and row ids from before, so the notice can tell how much changed.
    const QByteArray wlasnePrzed = FProjekt->DajStrumienWlasny();
    const QVector<quint64> idPrzed = IdStudni();
    QList<TStudnia*> wrocone;
    try {
        wrocone = Przywroc(*AStan);
    } catch (const EReadError& E) {
        throw EReadError(ABlad + E.Message());
    }
    AHistoria();
    // The restored state is not what the file holds.
    FProjekt->UstawCzyZmieniono(true);
    Oglos(ZmianyPoPrzywroceniu(wlasnePrzed, idPrzed, wrocone));
}

// Chooses the narrowest notice after a restore: own fields changed, rows added or removed, or only
// some wells replaced.
TOpisZmiany TDokumentProjektu::ZmianyPoPrzywroceniu(const QByteArray& AWlasnePrzed, const QVector<quint64>& AIdPrzed,
                                                    const QList<TStudnia*>& AWrocone) const {
    constexpr TZmianyDokumentu Wyniki{TZmianaDokumentu::Zestawienia, TZmianaDokumentu::Optymalizacja, TZmianaDokumentu::Plik};
    // The project's own fields came back different: everything is read again.
    if (FProjekt->DajStrumienWlasny() != AWlasnePrzed) return {TZmianyDokumentu(TZmianaDokumentu::Projekt) | TZmianaDokumentu::Plik};
    // Rows came or went: the views compare their rows.
    if (IdStudni() != AIdPrzed) return {TZmianyDokumentu(TZmianaDokumentu::Studnie) | Wyniki};
    // The same rows: only those of the wells put back changed.
    TOpisZmiany z{TZmianyDokumentu(TZmianaDokumentu::Studnia) | Wyniki};
    for (const TStudnia* s : AWrocone) z.Studnie.append(s->Id());
    // A single well also gets its index, as a command on one well would.
    if (AWrocone.size() == 1) z.Studnia = IndeksStudni(z.Studnie[0]);
    return z;
}

// Starts recording with the current project when history was inactive.
void TDokumentProjektu::WlaczHistorie() {
    if (!FHistoria->Aktywna()) FHistoria->Aktywuj(FProjekt.get());
}

TDokumentProjektu::TPrzebudowa::TPrzebudowa() = default;
TDokumentProjektu::TPrzebudowa::~TPrzebudowa() = default;
TDokumentProjektu::TPrzebudowa::TPrzebudowa(TPrzebudowa&&) noexcept = default;
TDokumentProjektu::TPrzebudowa& TDokumentProjektu::TPrzebudowa::operator=(TPrzebudowa&&) noexcept = default;

// Catalogue price of a well row: unit price without discount times count, over elements and
// additions, times the number of identical wells. Example: elements 100 × 2 plus an addition 50 ×
// 1 give 250; three wells give 750.
double TDokumentProjektu::CenaKatalogowa(const TStudnia& S) {
    double c = 0;
    for (const TElemList* l : {S.Elementy(), S.Dodatki()})
        for (int i = 0; i < l->Count(); ++i) c += l->Items(i)->CenaJednostkowaBezUpustu() * l->Items(i)->LSztuk();
    return c * S.LiczbaSztuk();
}

// Prepares and applies a rebuild of the wells in this thread.
void TDokumentProjektu::PrzebudujStudnie(const QList<int>& AIndeksy) {
    TPrzebudowa p = PrzygotujPrzebudowe(AIndeksy, false);
    Przebuduj(p);
}

TDokumentProjektu::TPrzebudowa TDokumentProjektu::PrzygotujPrzebudowe(const QList<int>& AIndeksy, bool ATylkoZSieci,
                                                                      const TWykonawcaPracy& AWykonawca) {
    return Przygotuj(AIndeksy, ATylkoZSieci, {}, AWykonawca);
}

// Rebuilds with new type, class or count. A count outside 1 to MaksIloscWSiatce is refused, and
// only wells whose asked values differ are included. Example: asking for type T keeps every well
// already of type T out.
TDokumentProjektu::TPrzebudowa TDokumentProjektu::PrzygotujZmiane(const QList<int>& AIndeksy, const TZmianaParametrow& AZmiana,
                                                                  const TWykonawcaPracy& AWykonawca) {
    if (AZmiana.LiczbaSztuk && (*AZmiana.LiczbaSztuk < 1 || *AZmiana.LiczbaSztuk > MaksIloscWSiatce))
        throw EOdmowaDokumentu(QStringLiteral("Ilość musi być liczbą od 1 do %1").arg(MaksIloscWSiatce));
    QList<int> zmieniane;
    for (int i : AIndeksy) {
        const TStudnia& s = Wymagaj(i);
        if ((AZmiana.Typ && *AZmiana.Typ != s.TypStudni()) || (AZmiana.Klasa && *AZmiana.Klasa != s.KlasaZwienczenia()) ||
            (AZmiana.LiczbaSztuk && *AZmiana.LiczbaSztuk != s.LiczbaSztuk()))
            zmieniane << i;
    }
    return Przygotuj(zmieniane, false, AZmiana, AWykonawca);
}

// Builds new wells for the indexes, in a worker, without changing the project. It returns them
// with revisions and prices before and after, for Przebuduj to apply. Invalid indexes throw before
// any work; duplicates are skipped, and with ATylkoZSieci only wells with a network node are
// taken. An empty selection returns an empty rebuild.
TDokumentProjektu::TPrzebudowa TDokumentProjektu::Przygotuj(const QList<int>& AIndeksy, bool ATylkoZSieci, const TZmianaParametrow& AZmiana,
                                                            const TWykonawcaPracy& AWykonawca) {
    WymagajWolnego();
    // What each new well needs of the project, copied here: the worker never reads the project,
    // which the window goes on painting meanwhile.
    struct TDoPrzebudowy {
        int Indeks;
        quint64 Rewizja;
        TParametryStudni Parametry;
        std::optional<TWezelSieci> Wezel;
        std::optional<double> RzWodyM;
        double CenaPrzed;
        TOwned<TStudnia> Kopia;  // a new count alone keeps the well's parts
    };
    // A new count alone changes no part of a well.
    const bool buduj = !AZmiana.LiczbaSztuk || AZmiana.Typ || AZmiana.Klasa;
    std::vector<TDoPrzebudowy> zadania;
    QSet<int> wybrane;
    for (int i : AIndeksy) {
        const TStudnia& s = Wymagaj(i);
        if (wybrane.contains(i)) continue;
        wybrane.insert(i);
        if (ATylkoZSieci && !s.WezelSieci()) continue;
        // The revision lets Przebuduj refuse wells changed since this preparation.
        TDoPrzebudowy z{i, s.Rewizja(), {}, std::nullopt, s.RzWodyM(), CenaKatalogowa(s), {}};
        TParametryStudni& p = z.Parametry;
        p.Nazwa = s.Nazwa();
        p.Typ = AZmiana.Typ.value_or(s.TypStudni());
        p.Klasa = AZmiana.Klasa.value_or(s.KlasaZwienczenia());
        p.RzTerenuM = s.RzTerenuM();
        p.RzDnaM = s.RzDnaM();
        p.LiczbaSztuk = AZmiana.LiczbaSztuk.value_or(s.LiczbaSztuk());
        if (!buduj) {
            z.Kopia.reset(new TStudnia(nullptr));
            z.Kopia->Assign(&s);
        } else if (s.WezelSieci()) {
            z.Wezel = *s.WezelSieci();
        }
        zadania.push_back(std::move(z));
    }
    TPrzebudowa w;
    if (zadania.empty()) return w;
    const TRegulyPolaczen reguly = TRegulyPolaczen::Domyslne();
    // Counted over the indexes asked for, before duplicates and skipped wells.
    const bool wiele = AIndeksy.size() > 1;
    const TWykonawcaPracy wykonaj = AWykonawca ? AWykonawca : TWykonawcaPracy(WykonajNaMiejscu);
    // Busy from here until the worker returns.
    TZajety zajety(*this, QStringLiteral("przebudowa studzienek"));
    wykonaj(QStringLiteral("Przebudowa studzienek"), [&](TPostepPracy& P) {
        P.Etap(QStringLiteral("Przebudowa studzienek…"), static_cast<int>(zadania.size()));
        // Made here: the builder reads the catalogue of the thread it runs in.
        TBudowaZSieci budowa;
        TPartiaKatalogu partia(KatalogModelu());
        for (size_t k = 0; k < zadania.size(); ++k) {
            TDoPrzebudowy& z = zadania[k];
            const TParametryStudni& p = z.Parametry;
            try {
                TOwned<TStudnia> n;
                // Three sources: a copy with the new count, a build from the network node's pipes,
                // or a predefined generator.
                if (z.Kopia) {
                    n = std::move(z.Kopia);
                    n->SetLiczbaSztuk(p.LiczbaSztuk);
                } else if (z.Wezel) {
                    // The pipes decide the parts for the type and class asked for.
                    TStudnia wzor(nullptr);
                    UstawParametry(wzor, p);
                    n = budowa.Zbuduj(wzor, *z.Wezel, reguly).Studnia;
                } else {
                    n = GenerujStudniePredef(p);
                }
                // The well's own water table is the user's, not the generator's or the pipes'.
                n->UstawRzWodyM(z.RzWodyM);
                w.FCenaPrzed += z.CenaPrzed;
                w.FCenaPo += CenaKatalogowa(*n);
                w.FNowe.push_back({z.Indeks, z.Rewizja, std::move(n)});
            } catch (const Exception& E) {
                // With several wells the message says which one the generator refused.
                if (wiele) throw EOdmowaDokumentu(p.Nazwa + QStringLiteral(": ") + E.Message());
                throw;
            }
            // Progress every 16 wells: 16, 32, ….
            if (k % 16 == 15) P.Krok(static_cast<int>(k + 1));
        }
    });
    return w;
}

// Applies a prepared rebuild, refusing it if any well's index or revision no longer matches. With
// an executor the wells are replaced on a copy through ZmienWKopii; otherwise in one command in
// place. The prepared wells are cleared afterwards, so a second call does nothing.
void TDokumentProjektu::Przebuduj(TPrzebudowa& APrzebudowa, const TWykonawcaPracy& AWykonawca) {
    WymagajWolnego();
    if (APrzebudowa.FNowe.empty()) return;
    for (const TPrzebudowa::TNowa& n : APrzebudowa.FNowe)
        if (n.Indeks >= LiczbaStudni() || Studnia(n.Indeks)->Rewizja() != n.Rewizja)
            throw EOdmowaDokumentu(QStringLiteral("Projekt zmienił się od przygotowania przebudowy: przebuduj studzienki jeszcze raz."));
    if (AWykonawca) {
        Loguj("PrzebudujStudnie");
        QList<QPair<int, const TStudnia*>> zamiany;
        for (const TPrzebudowa::TNowa& n : APrzebudowa.FNowe) zamiany.append({n.Indeks, n.Studnia.get()});
        ZmienWKopii(zamiany, {}, {}, AWykonawca, QStringLiteral("Przebudowa studzienek"), QStringLiteral("przebudowa studzienek"),
                    QStringLiteral("Wstawianie przebudowanych studzienek…"));
        APrzebudowa.FNowe.clear();
        return;
    }
    // Rebuilt in place: the rows stay, the notice names them.
    TOpisZmiany zmiana{TZmianyDokumentu(TZmianaDokumentu::Studnia) | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja};
    // Ids taken before the steps, while the rows still hold the old wells.
    for (const TPrzebudowa::TNowa& n : APrzebudowa.FNowe) zmiana.Studnie.append(Studnia(n.Indeks)->Id());
    QList<const TStudnia*> zmieniane;
    for (const TPrzebudowa::TNowa& n : APrzebudowa.FNowe) zmieniane.append(Studnia(n.Indeks));
    Operacja(
        "PrzebudujStudnie", std::move(zmiana), TPo::Nieforsowana,
        [&] {
            for (TPrzebudowa::TNowa& n : APrzebudowa.FNowe) {
                TStudnia* s = Studnia(n.Indeks);
                s->Assign(n.Studnia.get());
                WykonajSprawdzenia(s, false);
            }
            return true;
        },
        zmieniane);
    APrzebudowa.FNowe.clear();
}
