/*
 * Static helpers used by the windows' table views. Message boxes are built from TFlagi: the low
 * four bits choose the buttons and the next four the icon. Clipboard text is tab-separated and CR
 * LF-terminated. The DBGrid functions keep sorting as an index name and an arrow on the view's
 * model, and do nothing unless that model is a TModelSortowany.
 */
#include "Helpers/TFormHelpers.h"

#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPainter>
#include <QTableView>

#include <algorithm>

namespace {

const QString Tab = QStringLiteral("\t");
const QString KoniecLinii = QStringLiteral("\r\n");

// Null when the view's model is of any other type, which the DBGrid functions treat as no sorting.
TModelSortowany* Sortowany(const QTableView* Grid) { return qobject_cast<TModelSortowany*>(Grid->model()); }

QMessageBox::Icon IkonaOkna(int Flagi) {
    // Only bits 4 to 7 count: Flags 0x31 gives the Question icon, with Yes/No buttons from the low
    // bits.
    switch (Flagi & 0xF0) {
        case TFlagi::Informacja: return QMessageBox::Information;
        case TFlagi::Ostrzezenie: return QMessageBox::Warning;
        case TFlagi::Pytanie: return QMessageBox::Question;
        case TFlagi::Blad: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

TPrzycisk TFormHelpers::MessagePopUp(const QString& Text, const QString& Caption, int Flags, QWidget* Wlasciciel) {
    QMessageBox::StandardButtons przyciski = QMessageBox::Ok;
    // Any low nibble other than 1 or 2 leaves only OK.
    if ((Flags & 0xF) == TFlagi::TakNie) przyciski = QMessageBox::Yes | QMessageBox::No;
    if ((Flags & 0xF) == TFlagi::TakNieAnuluj) przyciski = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // With no owner and no active window, the box has no parent.
    QMessageBox box(IkonaOkna(Flags), Caption, Text, przyciski, Wlasciciel ? Wlasciciel : QApplication::activeWindow());
    switch (box.exec()) {
        case QMessageBox::Yes: return TPrzycisk::Tak;
        case QMessageBox::No: return TPrzycisk::Nie;
        case QMessageBox::Cancel: return TPrzycisk::Anuluj;
        default: break;
    }
    // Escape on a Yes/No box closes it as No.
    return (Flags & 0xF) == TFlagi::OK ? TPrzycisk::OK : TPrzycisk::Nie;
}

QString TFormHelpers::TekstZakresu(const QTableView* Grid) {
    const QModelIndexList zaznaczone = Grid->selectionModel() ? Grid->selectionModel()->selectedIndexes() : QModelIndexList();
    if (zaznaczone.isEmpty()) return {};
    // Takes the bounding rectangle of every selected cell, so a non-rectangular selection is
    // copied with the cells between. Selecting (1,2) and (3,0) copies rows 1 to 3 and columns 0 to
    // 2, hidden columns included.
    int gora = zaznaczone.first().row(), dol = gora, lewa = zaznaczone.first().column(), prawa = lewa;
    for (const QModelIndex& i : zaznaczone) {
        gora = std::min(gora, i.row());
        dol = std::max(dol, i.row());
        lewa = std::min(lewa, i.column());
        prawa = std::max(prawa, i.column());
    }
    const QAbstractItemModel* m = Grid->model();
    QString t;
    for (int r = gora; r <= dol; ++r) {
        for (int c = lewa; c <= prawa; ++c) t += m->index(r, c).data(Qt::DisplayRole).toString() + Tab;
        t += KoniecLinii;
    }
    return t;
}

void TFormHelpers::KopiujZakresDoSchowka(QTableView* Grid) { QApplication::clipboard()->setText(TekstZakresu(Grid)); }

QString TFormHelpers::TekstTabeli(const QTableView* Grid) {
    const QAbstractItemModel* m = Grid->model();
    const QHeaderView* h = Grid->horizontalHeader();
    QString t;
    for (int v = 0; v < h->count(); ++v) {
        // logicalIndex maps each visual position to its column, so a moved column's title moves
        // with it; hidden columns are skipped.
        const int c = h->logicalIndex(v);
        if (!Grid->isColumnHidden(c)) t += m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() + Tab;
    }
    t += KoniecLinii;
    for (int r = 0; r < m->rowCount(); ++r) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (!Grid->isColumnHidden(c)) t += m->index(r, c).data(RolaTekstu).toString() + Tab;
        t += KoniecLinii;
    }
    return t;
}

void TFormHelpers::KopiujTabeleDoSchowka(QTableView* Grid) {
    QApplication::clipboard()->setText(TekstTabeli(Grid));
    // Row 0 becomes current in the current column, or in column 0 when there is no current index
    // and column() gives -1.
    if (Grid->model()->rowCount() > 0) Grid->setCurrentIndex(Grid->model()->index(0, std::max(0, Grid->currentIndex().column())));
}

TRodzajElementu TFormHelpers::RodzajElementu(const QString& Nazwa, bool FormularzWygrywa) {
    // Matching is case-sensitive, so "formularz" marks nothing; a name with neither word is
    // ordinary.
    const bool wirtualny = Nazwa.contains(QLatin1String("Element Wirtualny"));
    const bool formularz = Nazwa.contains(QLatin1String("Formularz"));
    if (formularz && (FormularzWygrywa || !wirtualny)) return TRodzajElementu::Formularz;
    return wirtualny ? TRodzajElementu::Wirtualny : TRodzajElementu::Zwykly;
}

QColor TFormHelpers::KolorTekstu(TRodzajElementu Rodzaj) {
    switch (Rodzaj) {
        case TRodzajElementu::Wirtualny: return QColor(0, 128, 128);
        case TRodzajElementu::Formularz: return QColor(0, 128, 0);
        case TRodzajElementu::Zwykly: break;
    }
    return QColor(Qt::black);
}

void TFormHelpers::RysujKrzyzyk(QPainter& Plotno, const QRect& Komorka) {
    // The 4-pixel red pen stays set on the painter after the call. The lines are the diagonals of
    // the square from (10,10) to (50,50), relative to the cell's top-left corner.
    Plotno.setPen(QPen(Qt::red, 4));
    const int l = Komorka.left(), t = Komorka.top();
    Plotno.drawLine(l + 10, t + 10, l + 50, t + 50);
    Plotno.drawLine(l + 10, t + 50, l + 50, t + 10);
}

void TFormHelpers::EnableParent(QWidget* Kontener, bool Enabled) {
    Kontener->setEnabled(Enabled);
    // Children take the container's resulting isEnabled, not Enabled, so inside a disabled parent
    // they stay disabled even when Enabled is true.
    for (QWidget* w : Kontener->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) EnableParent(w, Kontener->isEnabled());
}

void TFormHelpers::ResetScaling(QWidget* Okno) {
    QFont f = Okno->font();
    if (f.pointSizeF() > 0) {
        // Points become pixels at 96/72, so 9 pt becomes 12 px. A font already set in pixels has
        // no point size (-1) and is left as it is.
        f.setPixelSize(qRound(f.pointSizeF() * 96.0 / 72.0));
        Okno->setFont(f);
    }
}

void DBGridSetSortArrow(QTableView* Grid, int Kolumna, bool Malejaco) {
    if (auto* m = Sortowany(Grid)) m->UstawStrzalke(Kolumna, Malejaco);
}

void DBGridClearSortArrows(QTableView* Grid) {
    if (auto* m = Sortowany(Grid)) m->UstawStrzalke(-1, false);
}

void DBGridNoSort(QTableView* Grid) {
    if (auto* m = Sortowany(Grid)) {
        m->UstawStrzalke(-1, false);
        m->UstawNazweIndeksu(QString());
    }
}

void DBGridTitleSort(QTableView* Grid, int Kolumna) {
    auto* m = Sortowany(Grid);
    if (!m) return;
    const QString pole = m->Pole(Kolumna);
    // A column with no field behind it cannot be sorted, and the click is ignored.
    if (pole.isEmpty()) return;
    const QString rosnaco = pole + QStringLiteral("ASC");
    // Only the exact ascending name reverses the order. With the field "Nazwa", the first click
    // sets "NazwaASC", the second "NazwaDESC" and the third "NazwaASC" again; a click on another
    // column always starts ascending.
    const bool malejaco = m->NazwaIndeksu() == rosnaco;
    m->UstawNazweIndeksu(malejaco ? pole + QStringLiteral("DESC") : rosnaco);
    DBGridSetSortArrow(Grid, Kolumna, malejaco);
}

int DBGridRecNoAtRow(const QTableView* Grid, int Y) {
    const int wiersz = Grid->rowAt(Y);
    if (wiersz < 0) return -1;
    QModelIndex i = Grid->model()->index(wiersz, 0);
    // Unwraps every proxy layer in turn, so the row is the one in the base model under any sort or
    // filter proxies.
    for (auto* p = qobject_cast<const QAbstractProxyModel*>(i.model()); p; p = qobject_cast<const QAbstractProxyModel*>(i.model()))
        i = p->mapToSource(i);
    return i.row();
}

void StringGridAutoColWidths(QTableView* Grid, int PierwszaKolumna) {
    const QAbstractItemModel* m = Grid->model();
    const QFontMetrics fm(Grid->font());
    for (int c = PierwszaKolumna; c < m->columnCount(); ++c) {
        int szer = fm.horizontalAdvance(m->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < m->rowCount(); ++r) szer = std::max(szer, fm.horizontalAdvance(m->index(r, c).data().toString()));
        // Each column is measured over every row: a widest text of 57 pixels gives 77, and an
        // empty column gives 30.
        Grid->setColumnWidth(c, std::max(szer, 10) + 20);
    }
}

int RibbonComboIndexOfText(const QComboBox* Combo) { return Combo->findText(Combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive); }

void RibbonComboSetIndex(QComboBox* Combo, int Pozycja) {
    // An out-of-range position, such as -1 from a failed findText, leaves the combo unchanged.
    if (Pozycja >= 0 && Pozycja < Combo->count()) Combo->setCurrentIndex(Pozycja);
}

void RibbonComboSetText(QComboBox* Combo, const QString& Tekst) {
    RibbonComboSetIndex(Combo, Combo->findText(Tekst, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString TFormHelpers::ZRozszerzeniem(const QString& Plik, const QString& Rozszerzenie) {
    const QString koncowka = QLatin1Char('.') + Rozszerzenie;
    // The ending is compared case-insensitively: "Plan.PRJX" stays as it is, and "Plan" becomes
    // "Plan.prjx".
    return Plik.endsWith(koncowka, Qt::CaseInsensitive) ? Plik : Plik + koncowka;
}
