#pragma once
// Undo history of one edited object (a project, a well or an element): a queue of snapshots,
// oldest first. Every change recorded (DodajStan) adds one; undo drops the newest and rebuilds the object from the one
// before. The on/off switch of THistoriaUstawienia is read at every call, so the options window
// acts at once; the queue length is taken when the history is made. The queue is also bounded by the
// bytes its snapshots hold: past the budget the oldest go, but the newest two always stay, so the
// last change can be undone however large the object.
//
// A project's states keep one snapshot per well and share the snapshots of unchanged wells with
// the state before (TMigawkiProjektu): a state costs what the change changed.
#include "Encje/TypyProste.h"
#include "Historia/TKrok.h"
#include "Historia/TMigawkiProjektu.h"
#include "Platforma/TComponent.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class THistoria {
public:
    THistoria();
    THistoria(const THistoria&) = delete;
    THistoria& operator=(const THistoria&) = delete;

    // Recording on, queue emptied, the state as opened becomes the first snapshot.
    void Aktywuj(TComponent* Component);
    // The same with a project's state made by Migawki() (Odloz: its wells' snapshots to follow).
    void Aktywuj(TStanProjektuPtr AStan);
    void Restartuj(TComponent* Component);
    void DodajStan(TComponent* Component);
    // A project's state made by Migawki(), appended as DodajStan would.
    void DodajStan(TStanProjektuPtr AStan);
    // The previous state as a new owner-less object, or null when there is nothing to undo.
    // A snapshot that cannot be read raises EReadError and leaves the queue as it was.
    TOwned<TComponent> Cofnij();
    // For a project's history: the state an undo goes back to, to be put back in place
    // (TMigawkiProjektu::Przywroc) before CofnijStan drops the newest; null when there is none.
    TStanProjektuPtr PoprzedniStan() const;
    // Drops the newest state as Cofnij does and returns the one now newest (null: nothing to undo).
    TStanProjektuPtr CofnijStan();

    // Redo: the states undone are kept, the last undone on top, until a new state is recorded.
    // Ponow reads the state undone last as a new owner-less object and makes it the newest
    // again; null when nothing was undone. A snapshot that cannot be read raises EReadError and
    // leaves both queues as they were.
    TOwned<TComponent> Ponow();
    // For a project's history: the state a redo goes to, to be put back in place before
    // PonowStan makes it the newest again; null when there is none.
    TStanProjektuPtr NastepnyStan() const;
    TStanProjektuPtr PonowStan();
    // Something undone is kept (also while recording is suspended).
    bool MoznaPonowic() const { return Wlaczona() && !FCofniete.empty(); }
    void Wyczysc();
    void Zatrzymaj();
    void Wznow();
    // Nothing to undo: fewer than two snapshots.
    bool Pusta() const { return FKolejka.size() < 2; }

    THistTypOperacji OstatniaOperacja() const { return FOstatniaOpearcja; }
    bool Aktywna() const { return FAktywna; }
    int LiczbaKrokow() const { return static_cast<int>(FKolejka.size()); }
    const TKrok& Krok(int AIndex) const { return FKolejka.at(static_cast<std::size_t>(AIndex)); }
    // Bytes held by all snapshots (shared ones once).
    long long Bajty() const { return FBajty; }
    // The per-well snapshots of the project this history records; they serve also while
    // recording is off (a command's rollback).
    TMigawkiProjektu& Migawki() { return FMigawki; }
    const TMigawkiProjektu& Migawki() const { return FMigawki; }

    static void UstawDomyslne();

    const int DlugoscKolejki;
    const long long BudzetBajtow;

private:
    static bool Wlaczona();
    // Aktywuj with the first state recorded by ADodajStan.
    void Rozpocznij(const std::function<void()>& ADodajStan);

    void Dolacz(TKrok AKrok);
    void UsunNajstarszy();
    // The newest step goes to the undone ones.
    void UsunNajnowszy();
    void PrzywrocCofniety();

    std::deque<TKrok> FKolejka;
    std::vector<TKrok> FCofniete;
    long long FBajty = 0;
    bool FAktywna = false;
    THistTypOperacji FOstatniaOpearcja = htStworzenie;
    TMigawkiProjektu FMigawki;
};
