#pragma once
// Undo states of a project made of one snapshot per well: a well unchanged since the last state
// shares its snapshot with it, so a state costs what changed since the one before, and putting a
// state back replaces only the wells that differ.
//
// The first state of an opened project may leave its wells' snapshots to be taken later (Odloz).
// A command that names the wells it changes streams only theirs before the change (Wyprzedz) and
// records its states sharing the others, still left (Zrob with AZostawOdlozone); every other call
// here that records, reads or puts back a state streams them all first, so a well is always
// streamed before its change.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TProjekt;
class TStudnia;

// One well's component stream, kept compressed.
struct TMigawkaStudni {
    QByteArray Bin;
    // The well's TStudnia::Id: a well read back from the snapshot is the same well to a view.
    quint64 Id = 0;
};
using TMigawkaStudniPtr = std::shared_ptr<const TMigawkaStudni>;

struct TStanProjektu {
    // The project's own fields (TProjekt::DajStrumienWlasny), compressed.
    QByteArray Wlasne;
    std::vector<TMigawkaStudniPtr> Studnie;
    // Bytes of the own fields and of every well's snapshot.
    qint64 Bajty() const;
    // Bytes not shared with APoprzedni (all of them without one).
    qint64 BajtyNowe(const TStanProjektu* APoprzedni) const;
};
using TStanProjektuPtr = std::shared_ptr<const TStanProjektu>;

class TMigawkiProjektu {
public:
    // The state of AProjekt now. A well whose revision is the one its last snapshot was taken at
    // keeps that snapshot; the others are streamed.
    // ARownolegle: many wells are streamed on all cores (a worker's first state; never with a
    // window reading the same project meanwhile).
    // AZostawOdlozone: the snapshots Odloz left stay left, shared by the state as they are (they
    // hold their bytes once Dokoncz streams them); only for a project none of whose wells changed
    // since Odloz without Wyprzedz first.
    TStanProjektuPtr Zrob(const TProjekt& AProjekt, bool ARownolegle = false, bool AZostawOdlozone = false);
    // The snapshots Odloz left of AStudnie, wells about to change, streamed now from their state
    // as it is; the other wells' stay left.
    void Wyprzedz(const QList<const TStudnia*>& AStudnie);
    // The state of AProjekt now for the cost of its own fields: the snapshots of its wells are
    // taken by Dokoncz, at the latest by the next call that records, reads or puts back a state.
    TStanProjektuPtr Odloz(const TProjekt& AProjekt);
    // Streams up to AIle (all: negative) of the snapshots Odloz left, in the project's order;
    // true when none is left. A well changed or gone meanwhile keeps none: its state before the
    // change is lost, and reading it back raises EReadError instead of giving a wrong well.
    // ARownolegle as for Zrob: the calls here that need them all finish them so, their caller
    // waiting and no other thread reading the project meanwhile.
    bool Dokoncz(int AIle = -1, bool ARownolegle = true);
    // Snapshots left by Odloz not yet streamed.
    int Odlozone() const { return FZostalo; }
    // AProjekt made AStan in place: its own fields read back; its wells are those whose snapshot
    // is the state's (kept as they are, with their checks and optimised lists) and wells read from
    // the other snapshots. AUzupelnij completes each well read while it is still apart (owners,
    // catalogue data): a snapshot or a completion that fails leaves the project untouched.
    // APoWstawieniu follows for each once it is in the project (its checks). Wells left out are
    // freed. Returns the wells read.
    QList<TStudnia*> Przywroc(TProjekt& AProjekt, const TStanProjektu& AStan, const std::function<void(TStudnia*)>& AUzupelnij,
                              const std::function<void(TStudnia*)>& APoWstawieniu = {});
    // A new owner-less project read from AStan (owners and catalogue data left to the caller).
    // A snapshot that cannot be read raises EReadError.
    static TProjekt* Czytaj(const TStanProjektu& AStan);
    // AProjekt, a project read from AStan (its first wells in the state's order, changed since
    // only in what they do not stream: catalogue data, checks, optimised lists; any further ones
    // new), takes the place of the project recorded so far: those wells keep the state's snapshots.
    void Przejmij(const TProjekt& AProjekt, const TStanProjektu& AStan);
    // Forgets every well: the next state streams them all again.
    void Zapomnij() {
        Dokoncz();
        FZnane.clear();
    }

private:
    static TStudnia* CzytajStudnie(const TMigawkaStudni& AMigawka);
    // A state with AProjekt's own fields and a place for each well, with ADokoncz after the
    // deferred snapshots were taken.
    std::shared_ptr<TStanProjektu> NowyStan(const TProjekt& AProjekt, bool ADokoncz = true);
    // Each well's stream into its snapshot, on all cores with ARownolegle and many wells.
    static void Strumieniuj(const std::vector<std::pair<const TStudnia*, TMigawkaStudni*>>& AStudnie, bool ARownolegle);
    struct TZnana {
        TMigawkaStudniPtr Migawka;
        quint64 Rewizja = 0;
    };
    // The snapshot each well of the project had at the last state, with the revision it was taken at.
    QHash<const TStudnia*, TZnana> FZnane;
    // The project's own fields as last streamed, and compressed: most commands leave them as they
    // were, and the states then share one copy.
    QByteArray FWlasne;
    QByteArray FWlasneBin;
    // A well of FOdlozonyProjekt whose snapshot Odloz left empty, with its place and revision then;
    // no well once streamed.
    struct TOdlozona {
        const TStudnia* Studnia;
        int Indeks;
        quint64 Rewizja;
        std::shared_ptr<TMigawkaStudni> Migawka;
    };
    std::vector<TOdlozona> FOdlozone;
    std::size_t FNastepna = 0;
    // Of FOdlozone not yet streamed; the place of each well's in FOdlozone.
    int FZostalo = 0;
    QHash<const TStudnia*, std::size_t> FMiejsceOdlozonej;
    // Streams the left snapshots at AIndeksy of FOdlozone whose wells are as Odloz found them (a
    // well changed meanwhile is logged: its snapshot is lost) and marks them all streamed.
    void Strumieniuj(const std::vector<std::size_t>& AIndeksy, bool ARownolegle);
    void WyczyscOdlozone();
    const TProjekt* FOdlozonyProjekt = nullptr;
};
