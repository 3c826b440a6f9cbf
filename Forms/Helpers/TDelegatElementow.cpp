/*
 * Classifies each row by the text of its name column through TFormHelpers::RodzajElementu. It
 * recolours that row's text for cut pieces and custom orders. In the status column it draws only
 * the cell background, with a 16-pixel message picture on top.
 */
#include "Helpers/TDelegatElementow.h"

#include "Encje/TKomunikaty.h"
#include "Helpers/TListyIkon.h"

#include <QApplication>
#include <QPainter>

TDelegatElementow::TDelegatElementow(const TListyIkon* Ikony, int KolumnaNazwy, int KolumnaStatusu,
                                     bool FormularzWygrywa, QObject* Rodzic)
    : QStyledItemDelegate(Rodzic), FIkony(Ikony), FKolumnaNazwy(KolumnaNazwy), FKolumnaStatusu(KolumnaStatusu),
      FFormularzWygrywa(FormularzWygrywa) {}

TRodzajElementu TDelegatElementow::Rodzaj(const QModelIndex& Indeks) const {
    // Without a name column, every cell is ordinary.
    if (FKolumnaNazwy < 0) return TRodzajElementu::Zwykly;
    return TFormHelpers::RodzajElementu(Indeks.siblingAtColumn(FKolumnaNazwy).data().toString(), FFormularzWygrywa);
}

void TDelegatElementow::initStyleOption(QStyleOptionViewItem* Opcje, const QModelIndex& Indeks) const {
    QStyledItemDelegate::initStyleOption(Opcje, Indeks);
    const TRodzajElementu r = Rodzaj(Indeks);
    if (r == TRodzajElementu::Zwykly) return;
    const QColor k = TFormHelpers::KolorTekstu(r);
    Opcje->palette.setColor(QPalette::Text, k);
    // Setting the highlighted-text colour too keeps the kind's colour on selected rows.
    Opcje->palette.setColor(QPalette::HighlightedText, k);
}

void TDelegatElementow::paint(QPainter* Plotno, const QStyleOptionViewItem& Opcje, const QModelIndex& Indeks) const {
    if (Indeks.column() != FKolumnaStatusu) {
        QStyledItemDelegate::paint(Plotno, Opcje, Indeks);
        return;
    }
    // The status cell shows only the picture, over the cell's own background.
    QStyleOptionViewItem o = Opcje;
    // The copy gets the full style (selection, background, colour) before its text is cleared, so
    // only the background is drawn.
    initStyleOption(&o, Indeks);
    o.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &o, Plotno, o.widget);
    const TRodzajElementu r = Rodzaj(Indeks);
    if (r == TRodzajElementu::Zwykly || !FIkony) return;
    const int nr = TKomunikaty::DajNrObrazka(r == TRodzajElementu::Wirtualny ? tkWirtualny : tkFormularz);
    // An unknown picture number gives a null pixmap and nothing is drawn; the picture sits at the
    // cell's top-left corner, not centred.
    const QPixmap p = FIkony->ilIkony16.value(nr);
    if (!p.isNull()) Plotno->drawPixmap(Opcje.rect.topLeft(), p);
}
