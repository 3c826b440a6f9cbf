/*
 * Base for the project window's tabs: routes both the document's change signal and the context's
 * view refresh into NaZmiane. It lets a tab defer costly grid refreshes while covered, and runs
 * them when the tab is shown or Dogon is called.
 */
#include "Projekt/TZakladkaProjektu.h"

#include "Projekt/SiatkiProjektu.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

TZakladkaProjektu::TZakladkaProjektu(TKontekstProjektu& Kontekst) : QWidget(Kontekst.Okno()), FKontekst(Kontekst) {
    const auto odswiez = [this](const TOpisZmiany& Z) { NaZmiane(Z); };
    connect(&Kontekst.Dokument(), &TDokumentProjektu::Zmieniono, this, odswiez);
    connect(&Kontekst, &TKontekstProjektu::OdswiezWidok, this, odswiez);
}

// A hidden window does not count as covering, so the tabs of a hidden window refresh at once.
bool TZakladkaProjektu::Zasloniety() const { return FKontekst.Okno()->isVisible() && !isVisible(); }

void TZakladkaProjektu::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    Dogon();
}

void TZakladkaProjektu::Dogon() const {
    if (!FZalegle) return;
    auto* t = const_cast<TZakladkaProjektu*>(this);
    // Cleared before the refresh, so a Dogon call made during OdswiezZalegle does not run it a
    // second time.
    t->FZalegle = false;
    t->OdswiezZalegle();
}

bool TZakladkaProjektu::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::FontChange)
        if (auto* h = qobject_cast<QHeaderView*>(Obiekt))
            if (auto* g = qobject_cast<QTableView*>(h->parentWidget())) SiatkiProjektu::TytulyWCalosci(g);
    return QWidget::eventFilter(Obiekt, E);
}
