#include "Historia/THistoria.h"

#include "Logi/TLog.h"
#include "Platforma/Strumien.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QElapsedTimer>

THistoria::THistoria()
    : DlugoscKolejki(THistoriaUstawienia::DlugoscKolejki), BudzetBajtow(THistoriaUstawienia::BudzetBajtow), FZywa(std::make_shared<THistoria*>(this)) {}

bool THistoria::Wlaczona() { return THistoriaUstawienia::Wlaczona; }

void THistoria::UstawDomyslne() { THistoriaUstawienia::UstawDomyslne(); }

void THistoria::Aktywuj(TComponent* Component) {
    if (!Wlaczona()) return;
    FAktywna = true;
    QElapsedTimer t;
    t.start();
    Wyczysc();
    Log().Add(QStringLiteral("  Wyczysc = ") + QString::number(t.restart()));
    DodajStan(Component);
    Log().Add(QStringLiteral("  DodajStan = ") + QString::number(t.elapsed()));
    FOstatniaOpearcja = htStart;
}

void THistoria::Restartuj(TComponent* Component) { Aktywuj(Component); }

void THistoria::DodajStan(TComponent* Component) {
    if (!FAktywna || !Wlaczona()) return;
    FKolejka.emplace_back(Component);
    FBajty += FKolejka.back().Bin().size();
    if (static_cast<int>(FKolejka.size()) > DlugoscKolejki) {
        Log().Add(QStringLiteral("    THistoria.DodajStan > DlugoscKolejki = ") + QString::number(FKolejka.size()));
        while (!FKolejka.empty() && static_cast<int>(FKolejka.size()) > DlugoscKolejki) UsunNajstarszy();
    }
    if (FBajty > BudzetBajtow && FKolejka.size() > 2) {
        Log().Add(QStringLiteral("    THistoria.DodajStan > BudzetBajtow = ") + QString::number(FBajty));
        while (FBajty > BudzetBajtow && FKolejka.size() > 2) UsunNajstarszy();
    }
    FOstatniaOpearcja = htDodanyStan;
}

TOwned<TComponent> THistoria::Cofnij() {
    if (!Wlaczona()) return {};
    FOstatniaOpearcja = htCofanie;
    if (!FAktywna || FKolejka.size() < 2) return {};
    // Read before dropping: a snapshot that fails to read costs the user nothing.
    TOwned<TComponent> wynik;
    try {
        wynik.reset(FKolejka[FKolejka.size() - 2].Czytaj());
    } catch (const EReadError& E) {
        throw EReadError(QStringLiteral("Nie można odtworzyć poprzedniego stanu: ") + E.Message());
    }
    FBajty -= FKolejka.back().Bin().size();
    FKolejka.pop_back();
    return wynik;
}

void THistoria::Wyczysc() {
    if (FAktywna && Wlaczona()) {
        FKolejka.clear();
        FBajty = 0;
    }
}

void THistoria::UsunNajstarszy() {
    FBajty -= FKolejka.front().Bin().size();
    FKolejka.pop_front();
}

void THistoria::Zatrzymaj() {
    if (Wlaczona()) FAktywna = false;
}

void THistoria::Wznow() {
    if (Wlaczona()) FAktywna = true;
}

THistoriaEvent THistoria::Zdarzenie() {
    return [zywa = std::weak_ptr<THistoria*>(FZywa)](TComponent* Component) {
        if (const auto h = zywa.lock()) (*h)->DodajStan(Component);
    };
}
