/*
 * Shows the well check's messages in a read-only two-column table. Aktualizuj rebuilds every row
 * from the working copy's message list each time it is called.
 */
#include "Studnia/TPanelKomunikatow.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Helpers/TListyIkon.h"

#include <QHeaderView>

TPanelKomunikatow::TPanelKomunikatow(TKontekstEdytora& AKontekst, QWidget* ARodzic) : QTableWidget(0, 2, ARodzic), K(AKontekst) {
    setObjectName(QStringLiteral("Komunikaty"));
    setAccessibleName(QStringLiteral("Komunikaty"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnWidth(0, 24);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
}

void TPanelKomunikatow::Aktualizuj() {
    const TKomunikaty& k = *K.Dokument.Studnia()->Komunikaty();
    // Setting the row count drops surplus rows, and setItem replaces the items in the rows that
    // remain.
    setRowCount(k.Count());
    for (int i = 0; i < k.Count(); ++i) {
        auto* obrazek = new QTableWidgetItem;
        if (K.Srodowisko.Ikony)
            obrazek->setIcon(QIcon(K.Srodowisko.Ikony->ilIkony16.value(TKomunikaty::DajNrObrazka(k.Items(i).TypKomunikatu))));
        setItem(i, 0, obrazek);
        setItem(i, 1, new QTableWidgetItem(k.Items(i).Tekst.trimmed()));
    }
    resizeColumnToContents(1);
    // Adds 20 pixels beyond the widest text as a margin.
    setColumnWidth(1, columnWidth(1) + 20);
    resizeRowsToContents();
}
