#include "Projekt/TZakladkaProjektu.h"

#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TProjektForm.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

TZakladkaProjektu::TZakladkaProjektu(TProjektForm& Okno) : QWidget(&Okno), FOkno(Okno) {
    const auto odswiez = [this](TZmianyDokumentu Z, int S) { NaZmiane(Z, S); };
    connect(&Okno.Dokument(), &TDokumentProjektu::Zmieniono, this, odswiez);
    connect(&Okno, &TProjektForm::OdswiezWidok, this, odswiez);
}

TDokumentProjektu& TZakladkaProjektu::Dokument() const { return FOkno.Dokument(); }

bool TZakladkaProjektu::Optymalizowany() const { return FOkno.WidokOptymalizowany(); }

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
