/*
 * Fills a read-only table with the connection descriptions worked out from the well and the
 * model's default cascade drop. A well not attached to a network gets an empty table and a false
 * result. Each row's tooltip joins both columns, and a pipe marked as lacking gets the warning
 * picture and dark red text.
 */
#include "Studnia/TPanelPolaczen.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Helpers/TListyIkon.h"

#include <QHeaderView>

TPanelPolaczen::TPanelPolaczen(TKontekstEdytora& AKontekst, QWidget* ARodzic) : QTableWidget(0, 2, ARodzic), K(AKontekst) {
    setObjectName(QStringLiteral("Polaczenia"));
    setAccessibleName(QStringLiteral("Połączenia"));
    setHorizontalHeaderLabels({QStringLiteral("Rura"), QStringLiteral("W studni")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    horizontalHeader()->setFixedHeight(WysokoscWiersza);
    horizontalHeader()->setStretchLastSection(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setWordWrap(false);
}

bool TPanelPolaczen::Aktualizuj() {
    const TStudnia& s = *K.Dokument.Studnia();
    if (!s.WezelSieci()) {
        // Clearing the rows keeps a well without a network from showing the previous well's pipes.
        setRowCount(0);
        return false;
    }
    const QVector<TOpisPolaczenia> opisy = TBudowaZSieci::OpisyPolaczen(s, DomyslneModelu().SpadekKaskadyM);
    setRowCount(static_cast<int>(opisy.size()));
    for (int i = 0; i < opisy.size(); ++i) {
        const TOpisPolaczenia& o = opisy[i];
        auto* rura = new QTableWidgetItem(o.Rura);
        auto* czym = new QTableWidgetItem(o.Czym);
        // Cells do not wrap, so the tooltip shows the full "pipe: fitting" text that a narrow
        // column may cut off.
        const QString calosc = o.Rura + QStringLiteral(": ") + o.Czym;
        rura->setToolTip(calosc);
        czym->setToolTip(calosc);
        if (o.Brak) {
            if (K.Srodowisko.Ikony) rura->setIcon(QIcon(K.Srodowisko.Ikony->ilIkony16.value(TKomunikaty::DajNrObrazka(tkOstrzezenie))));
            czym->setForeground(QColor(0xB0, 0x20, 0x20));
        }
        setItem(i, 0, rura);
        setItem(i, 1, czym);
    }
    // Only the pipe column is fitted to its text; the second column stretches into the rest.
    resizeColumnToContents(0);
    return true;
}
