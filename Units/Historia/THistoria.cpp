/*
 * Keeps an undo queue of TKrok snapshots, oldest first, a stack of undone steps for redo, and the
 * byte total of both in FBajty. Aktywuj empties both and records the first state, and each later
 * state goes through Dolacz, which empties the redo stack and trims the queue. Undo and redo move
 * one step between the two containers. They either rebuild an object (Cofnij, Ponow) or hand back
 * a project state (the Stan pairs).
 */
#include "Historia/THistoria.h"

#include "Encje/TProjekt.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QElapsedTimer>

// The length and the byte budget are fixed when the history is made; only the on/off switch is
// read afresh at each call.
THistoria::THistoria()
    : DlugoscKolejki(THistoriaUstawienia::DlugoscKolejki), BudzetBajtow(THistoriaUstawienia::BudzetBajtow) {}

bool THistoria::Wlaczona() { return THistoriaUstawienia::Wlaczona; }

void THistoria::UstawDomyslne() { THistoriaUstawienia::UstawDomyslne(); }

void THistoria::Aktywuj(TComponent* Component) {
    Rozpocznij([&] { DodajStan(Component); });
}

void THistoria::Aktywuj(TStanProjektuPtr AStan) {
    Rozpocznij([&] { DodajStan(std::move(AStan)); });
}

// FAktywna is set first because Wyczysc and DodajStan do nothing while inactive; the final htStart
// overwrites the htDodanyStan that Dolacz leaves.
void THistoria::Rozpocznij(const std::function<void()>& ADodajStan) {
    if (!Wlaczona()) return;
    FAktywna = true;
    QElapsedTimer t;
    t.start();
    Wyczysc();
    Log().Add(QStringLiteral("  Wyczysc = ") + QString::number(t.restart()));
    ADodajStan();
    Log().Add(QStringLiteral("  DodajStan = ") + QString::number(t.elapsed()));
    FOstatniaOpearcja = htStart;
}

void THistoria::Restartuj(TComponent* Component) { Aktywuj(Component); }

void THistoria::DodajStan(TComponent* Component) {
    if (!FAktywna || !Wlaczona()) return;
    // A project goes through FMigawki so that unchanged wells share snapshots with the state
    // before; any other component becomes a whole-object step.
    if (const auto* p = dynamic_cast<const TProjekt*>(Component)) {
        QElapsedTimer t;
        t.start();
        Log().Add(QStringLiteral("       FBin := TMemoryStream.Create = 0"));
        TStanProjektuPtr stan = FMigawki.Zrob(*p);
        Log().Add(QStringLiteral("       InOut.SaveZadToStream(FBin) = ") + QString::number(t.elapsed()));
        DodajStan(std::move(stan));
        return;
    }
    Dolacz(TKrok(Component));
}

void THistoria::DodajStan(TStanProjektuPtr AStan) {
    if (!FAktywna || !Wlaczona() || !AStan) return;
    const TStanProjektu* poprzedni = FKolejka.empty() ? nullptr : FKolejka.back().Stan().get();
    // Only the bytes not shared with the step that is newest so far are counted, so FBajty counts
    // shared snapshots once.
    const qint64 bajty = AStan->BajtyNowe(poprzedni);
    Dolacz(TKrok(std::move(AStan), bajty));
}

void THistoria::Dolacz(TKrok AKrok) {
    // A new change: what was undone can no longer be redone on top of it.
    FCofniete.clear();
    // A first state whose wells are streamed after it was recorded (TMigawkiProjektu::Odloz),
    // also after later states, holds more of their bytes by now.
    if (!FKolejka.empty() && FKolejka.front().Stan()) {
        FBajty -= FKolejka.front().Bajty();
        FKolejka.front().PoczatekKolejki();
        FBajty += FKolejka.front().Bajty();
    }
    FKolejka.push_back(std::move(AKrok));
    FBajty += FKolejka.back().Bajty();
    if (static_cast<int>(FKolejka.size()) > DlugoscKolejki) {
        Log().Add(QStringLiteral("    THistoria.DodajStan > DlugoscKolejki = ") + QString::number(FKolejka.size()));
        while (!FKolejka.empty() && static_cast<int>(FKolejka.size()) > DlugoscKolejki) UsunNajstarszy();
    }
    // The byte trim stops at two steps, so the newest change stays undoable even past the budget;
    // each drop also recounts the new first step, whose bytes may grow.
    if (FBajty > BudzetBajtow && FKolejka.size() > 2) {
        Log().Add(QStringLiteral("    THistoria.DodajStan > BudzetBajtow = ") + QString::number(FBajty));
        while (FBajty > BudzetBajtow && FKolejka.size() > 2) UsunNajstarszy();
    }
    FOstatniaOpearcja = htDodanyStan;
}

TOwned<TComponent> THistoria::Cofnij() {
    if (!Wlaczona()) return {};
    // Deferred well snapshots are completed first so that the step read is whole; the last
    // operation reads as undo even when the queue has too few steps.
    FMigawki.Dokoncz();
    FOstatniaOpearcja = htCofanie;
    if (!FAktywna || FKolejka.size() < 2) return {};
    // Read before dropping: a snapshot that fails to read costs the user nothing.
    TOwned<TComponent> wynik;
    try {
        wynik.reset(FKolejka[FKolejka.size() - 2].Czytaj());
    } catch (const EReadError& E) {
        throw EReadError(QStringLiteral("Nie można odtworzyć poprzedniego stanu: ") + E.Message());
    }
    UsunNajnowszy();
    return wynik;
}

TStanProjektuPtr THistoria::PoprzedniStan() const {
    if (!Wlaczona() || !FAktywna || FKolejka.size() < 2) return {};
    return FKolejka[FKolejka.size() - 2].Stan();
}

TStanProjektuPtr THistoria::CofnijStan() {
    if (!Wlaczona()) return {};
    FOstatniaOpearcja = htCofanie;
    if (!FAktywna || FKolejka.size() < 2) return {};
    TStanProjektuPtr stan = FKolejka[FKolejka.size() - 2].Stan();
    // A step made from a component that is not a project has no state; then nothing is dropped.
    if (!stan) return {};
    UsunNajnowszy();
    return stan;
}

void THistoria::Wyczysc() {
    if (FAktywna && Wlaczona()) {
        FKolejka.clear();
        FCofniete.clear();
        FBajty = 0;
    }
}

// Precondition: the queue is not empty; callers check for two steps first.
void THistoria::UsunNajnowszy() {
    FBajty -= FKolejka.back().Bajty();
    FCofniete.push_back(std::move(FKolejka.back()));
    FKolejka.pop_back();
}

void THistoria::PrzywrocCofniety() {
    // Precondition: something was undone. This bypasses Dolacz, so the other undone steps stay
    // available for further redo.
    FKolejka.push_back(std::move(FCofniete.back()));
    FCofniete.pop_back();
    FBajty += FKolejka.back().Bajty();
    FOstatniaOpearcja = htDodanyStan;
}

TOwned<TComponent> THistoria::Ponow() {
    if (!FAktywna || !MoznaPonowic()) return {};
    FMigawki.Dokoncz();
    TOwned<TComponent> wynik;
    try {
        wynik.reset(FCofniete.back().Czytaj());
    } catch (const EReadError& E) {
        throw EReadError(QStringLiteral("Nie można odtworzyć cofniętego stanu: ") + E.Message());
    }
    PrzywrocCofniety();
    return wynik;
}

TStanProjektuPtr THistoria::NastepnyStan() const {
    if (!FAktywna || !MoznaPonowic()) return {};
    return FCofniete.back().Stan();
}

TStanProjektuPtr THistoria::PonowStan() {
    // A step without a project state stays on the stack, and null is returned.
    if (!FAktywna || !MoznaPonowic() || !FCofniete.back().Stan()) return {};
    TStanProjektuPtr stan = FCofniete.back().Stan();
    PrzywrocCofniety();
    return stan;
}

void THistoria::UsunNajstarszy() {
    FBajty -= FKolejka.front().Bajty();
    FKolejka.pop_front();
    // What the new first state shared with the one dropped is now its own.
    if (!FKolejka.empty()) {
        FBajty -= FKolejka.front().Bajty();
        FKolejka.front().PoczatekKolejki();
        FBajty += FKolejka.front().Bajty();
    }
}

void THistoria::Zatrzymaj() {
    // With the switch off, FAktywna keeps its value, so turning the switch back on resumes as
    // before.
    if (Wlaczona()) FAktywna = false;
}

void THistoria::Wznow() {
    if (Wlaczona()) FAktywna = true;
}
