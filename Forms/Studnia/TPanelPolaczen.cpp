#include "Studnia/TPanelPolaczen.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Helpers/TListyIkon.h"

#include <QHeaderView>

namespace {
constexpr int WysokoscWiersza = 18;
}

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
        setRowCount(0);
        return false;
    }
    const double spadek = DomyslneModelu().SpadekKaskadyM;
    const QStringList opisy = TBudowaZSieci::OpisPolaczen(s, spadek);
    const QVector<TPolaczenieStudni> przydzial = TPolaczeniaStudni::Z(*s.WezelSieci(), spadek).Przydziel(s);
    setRowCount(static_cast<int>(opisy.size()));
    for (int i = 0; i < opisy.size(); ++i) {
        // "dopływ „P2” DN160 PVC 90°: króciec DN160 kinety na zamówienie": the pipe, then what takes it.
        const qsizetype d = opisy[i].lastIndexOf(QStringLiteral(": "));
        auto* rura = new QTableWidgetItem(d > 0 ? opisy[i].left(d) : opisy[i]);
        auto* czym = new QTableWidgetItem(d > 0 ? opisy[i].mid(d + 2) : QString());
        rura->setToolTip(opisy[i]);
        czym->setToolTip(opisy[i]);
        if (i < przydzial.size() && przydzial[i].Zapewnienie == TZapewnienie::Brak) {
            if (K.Srodowisko.Ikony) rura->setIcon(QIcon(K.Srodowisko.Ikony->ilIkony16.value(TKomunikaty::DajNrObrazka(tkOstrzezenie))));
            czym->setForeground(QColor(0xB0, 0x20, 0x20));
        }
        setItem(i, 0, rura);
        setItem(i, 1, czym);
    }
    resizeColumnToContents(0);
    return true;
}
