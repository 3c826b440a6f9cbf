/*
 * Lists the project's wells so the user can move between them while editing. Aktualizuj rebuilds
 * the rows from the project, draws each well's message pictures into one strip per row and enables
 * the previous and next commands for the current position. Outside edit mode, or with no project,
 * the panel hides and disables itself. A row the user picks emits Wybrano with its index; changes
 * made while filling do not, because FWypelnianie blocks them.
 */
#include "Studnia/TPanelNawigacji.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Helpers/TListyIkon.h"
#include "Studnia/TAkcjeStudni.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

TPanelNawigacji::TPanelNawigacji(TKontekstEdytora& AKontekst, QWidget* ARodzic) : QWidget(ARodzic), K(AKontekst) {
    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(0, 0, 0, 0);
    FLista = new QTableWidget(0, 2, this);
    FLista->setObjectName(QStringLiteral("Nawigacja"));
    FLista->setAccessibleName(QStringLiteral("Studzienki projektu"));
    FLista->setHorizontalHeaderLabels({QStringLiteral("Info"), QStringLiteral("Studnia")});
    FLista->verticalHeader()->hide();
    FLista->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    FLista->horizontalHeader()->setStretchLastSection(true);
    FLista->setColumnWidth(0, 34);
    FLista->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLista->setSelectionMode(QAbstractItemView::SingleSelection);
    FLista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pion->addWidget(FLista);
    connect(FLista, &QTableWidget::currentCellChanged, this, [this](int w, int, int, int) {
        // Skips changes made by filling and a choice of the well already being edited, so only a
        // new choice emits.
        if (!FWypelnianie && w >= 0 && w != K.Dokument.NawIndeks()) Q_EMIT Wybrano(w);
    });
}

void TPanelNawigacji::Aktualizuj() {
    const TDokumentProjektu* projekt = K.Dokument.Projekt();
    const bool edycja = K.Dokument.RodzajEdycji() == reEdycja && projekt;
    const int n = projekt ? projekt->LiczbaStudni() : 0;
    const int biezacy = K.Dokument.NawIndeks();
    // Previous needs a well before the current one and next needs one after it: with 5 wells and
    // index 4, next is off.
    K.Akcje.UstawNawigacje(edycja && biezacy > 0, edycja && biezacy + 1 < n);
    setVisible(edycja);
    setEnabled(edycja);
    if (!edycja) return;
    FWypelnianie = true;
    FLista->setRowCount(n);
    int szerokosc = 34;
    for (int i = 0; i < n; ++i) {
        const TStudnia* s = projekt->Studnia(i);
        auto* info = new QTableWidgetItem;
        // Every kind of message the well has, one picture each, as the project's wells grid shows them.
        QVariantList numery;
        const TTypyKomunikatow sygnaly = s->Komunikaty()->DajSygnaly();
        // Message kinds are walked in their own order, so the pictures come in the same order on
        // every row.
        for (int t = 0; t < TOpisTypu<TTypKomunikatu>::Liczba; ++t)
            if (sygnaly.Zawiera(static_cast<TTypKomunikatu>(t))) numery << TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(t));
        // Each strip is 16 pixels per picture plus 4; the column takes the widest strip, at least
        // 34. For example, three pictures give 52.
        szerokosc = std::max(szerokosc, static_cast<int>(numery.size()) * 16 + 4);
        if (K.Srodowisko.Ikony && !numery.isEmpty()) {
            QPixmap obrazki(static_cast<int>(numery.size()) * 16, 16);
            obrazki.fill(Qt::transparent);
            QPainter p(&obrazki);
            for (int k = 0; k < numery.size(); ++k) p.drawPixmap(k * 16, 0, K.Srodowisko.Ikony->ilIkony16.value(numery.at(k).toInt()));
            p.end();
            info->setData(Qt::DecorationRole, obrazki);
        }
        info->setData(Qt::UserRole, i);
        // The well's index and its picture numbers are kept on the item along with the drawn
        // strip.
        info->setData(Qt::UserRole + 1, numery);
        FLista->setItem(i, 0, info);
        FLista->setItem(i, 1, new QTableWidgetItem(s->Nazwa()));
    }
    FLista->setColumnWidth(0, szerokosc);
    // Runs while FWypelnianie is still set, so making the edited well current emits nothing.
    FLista->setCurrentCell(biezacy, 1);
    FWypelnianie = false;
}
