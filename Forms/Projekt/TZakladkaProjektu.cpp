#include "Projekt/TZakladkaProjektu.h"

#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TProjektForm.h"

#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QTableView>

TZakladkaProjektu::TZakladkaProjektu(TProjektForm& Okno) : QWidget(&Okno), FOkno(Okno) {
    const auto odswiez = [this](TZmianyDokumentu Z, int S) { NaZmiane(Z, S); };
    connect(&Okno.Dokument(), &TDokumentProjektu::Zmieniono, this, odswiez);
    connect(&Okno, &TProjektForm::OdswiezWidok, this, odswiez);
}

TDokumentProjektu& TZakladkaProjektu::Dokument() const { return FOkno.Dokument(); }

bool TZakladkaProjektu::Optymalizowany() const { return FOkno.WidokOptymalizowany(); }

void TZakladkaProjektu::OdswiezStudnie(SiatkiProjektu::TModelFunkcyjny* Model, QTableView* Grid, TZmianyDokumentu Zmiany, bool& AWidok) {
    using Z = TZmianaDokumentu;
    const bool widok = Optymalizowany();
    // Prices follow the discounts, and in the optimised view every optimisation run.
    const bool wartosci = Zmiany & (Z::Projekt | Z::Upusty) || widok != AWidok || (widok && Zmiany & (Z::Zestawienia | Z::Optymalizacja));
    if (!(Zmiany & (Z::Projekt | Z::Studnie | Z::Studnia)) && !wartosci) return;
    const bool wypelnianie = FWypelnianie;
    FWypelnianie = true;
    Model->Synchronizuj(wartosci);
    AWidok = widok;
    if (Zmiany & (Z::Projekt | Z::Studnie)) {
        const auto* sort = static_cast<const QSortFilterProxyModel*>(Grid->model());
        const int biezaca = FOkno.BiezacaStudnia();
        if (biezaca >= 0) {
            const QModelIndex i = sort->mapFromSource(Model->index(biezaca, 2));
            // The current row alone selected, whatever keys are held (Ctrl of Ctrl+B would toggle).
            if (i.isValid())
                Grid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            Grid->clearSelection();
        }
    }
    FWypelnianie = wypelnianie;
}

QPair<const void*, quint64> TZakladkaProjektu::TozsamoscStudni(const TStudnia* S) {
    if (!S) return {};
    // Revisions are far below 2^56; the pictures of the message kinds fill the low byte.
    return {S, (S->Rewizja() << 8) ^ S->Komunikaty()->DajSygnaly().Bity()};
}

bool TZakladkaProjektu::Zasloniety() const { return FOkno.isVisible() && !isVisible(); }

void TZakladkaProjektu::showEvent(QShowEvent* E) {
    QWidget::showEvent(E);
    Dogon();
}

void TZakladkaProjektu::Dogon() const {
    if (!FZalegle) return;
    auto* t = const_cast<TZakladkaProjektu*>(this);
    t->FZalegle = false;
    t->OdswiezZalegle();
}

bool TZakladkaProjektu::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::FontChange)
        if (auto* h = qobject_cast<QHeaderView*>(Obiekt))
            if (auto* g = qobject_cast<QTableView*>(h->parentWidget())) SiatkiProjektu::TytulyWCalosci(g);
    return QWidget::eventFilter(Obiekt, E);
}

bool TZakladkaProjektu::KlawiszStudni(const QObject* Grid, QObject* Obiekt, QEvent* E) {
    if (E->type() != QEvent::KeyPress || Obiekt != Grid) return false;
    switch (static_cast<QKeyEvent*>(E)->key()) {
    case Qt::Key_Insert: FOkno.NowaStudnia(); return true;
    case Qt::Key_Delete: FOkno.KasujStudnie(); return true;
    default: return false;
    }
}
