#pragma once
// Undo states of a project made of one snapshot per well: a well unchanged since the last state
// shares its snapshot with it, so a state costs what changed since the one before, and putting a
// state back replaces only the wells that differ.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <functional>
#include <memory>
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
    TStanProjektuPtr Zrob(const TProjekt& AProjekt, bool ARownolegle = false);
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
    void Zapomnij() { FZnane.clear(); }

private:
    static TStudnia* CzytajStudnie(const TMigawkaStudni& AMigawka);
    struct TZnana {
        TMigawkaStudniPtr Migawka;
        quint64 Rewizja = 0;
    };
    // The snapshot each well of the project had at the last state, with the revision it was taken at.
    QHash<const TStudnia*, TZnana> FZnane;
};
