/*
 * Implements the shared table behaviour over each adapter's column table. Headers come from the
 * column descriptions, cells come from Wartosc, and sort keys come from KluczSortowania. Each role
 * gives a different form of the same value: formatted text for display, the raw value (or a
 * plain-number price) for editing, plain text for copying, and the key for sorting. Editing runs
 * through the callback set by UstawEdycje, and without a callback no cell is editable. Przeladuj
 * and OdswiezWiersz are how the owner tells views that the list has changed.
 */
#include "Modele/TModelTabeli.h"

#include <QLocale>

int TModelTabeli::columnCount(const QModelIndex& Rodzic) const { return Rodzic.isValid() ? 0 : LiczbaKolumn(); }

QVariant TModelTabeli::headerData(int Sekcja, Qt::Orientation Orientacja, int Rola) const {
    // Vertical headers and out-of-range sections fall back to the base class. RolaPola gives the
    // field name that TModelSortowany matches against index names.
    if (Orientacja != Qt::Horizontal || Sekcja < 0 || Sekcja >= LiczbaKolumn())
        return QAbstractTableModel::headerData(Sekcja, Orientacja, Rola);
    if (Rola == Qt::DisplayRole) return Kolumna(Sekcja).Tytul;
    if (Rola == RolaPola) return Kolumna(Sekcja).Pole;
    return {};
}

namespace {
// Grids write numbers as the totals do ("1234,50 zł"): the locale's decimal separator, no
// thousands separator; a copied cell or table reads back in a spreadsheet as the same number.
QLocale LokalBezGrup() {
    QLocale l;
    // Keeps the default locale and only drops the group separator. For example, 1234.5 with 2
    // decimals in a comma locale gives "1234,50".
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l;
}
}  // namespace

QString TModelTabeli::Formatuj(const QVariant& Wartosc, TFormat Format) {
    // An invalid value shows as an empty cell in every format, never as 0.
    if (!Wartosc.isValid()) return {};
    const QLocale l = LokalBezGrup();
    switch (Format) {
        case TFormat::Tekst: return Wartosc.toString();
        case TFormat::Calkowita: return l.toString(Wartosc.toLongLong());
        case TFormat::Liczba: return l.toString(Wartosc.toDouble(), 'f', 2);
        case TFormat::Cena: return l.toString(Wartosc.toDouble(), 'f', 2) + QStringLiteral(" zł");
        case TFormat::Metry: return l.toString(Wartosc.toDouble(), 'f', 2) + QStringLiteral(" m");
        // Millimetres are rounded to whole numbers, so 12.6 gives "13 mm".
        case TFormat::Milimetry: return l.toString(Wartosc.toDouble(), 'f', 0) + QStringLiteral(" mm");
    }
    // Reached only for a format value outside the listed ones.
    return Wartosc.toString();
}

QVariant TModelTabeli::data(const QModelIndex& Indeks, int Rola) const {
    // The list is read at every call, so rows and columns past its current end give nothing rather
    // than reading out of range.
    if (!Indeks.isValid() || Indeks.row() >= rowCount() || Indeks.column() >= LiczbaKolumn()) return {};
    const TFormat f = Kolumna(Indeks.column()).Format;
    switch (Rola) {
        case Qt::DisplayRole: return Formatuj(Wartosc(Indeks.row(), Indeks.column()), f);
        case Qt::EditRole: {
            // A copied price reads in a spreadsheet: the locale's decimal comma, no thousands separator.
            const QVariant v = Wartosc(Indeks.row(), Indeks.column());
            if (f == TFormat::Cena && v.isValid()) return LokalBezGrup().toString(v.toDouble(), 'f', 2);
            return v;
        }
        case RolaTekstu: {
            const QVariant v = Wartosc(Indeks.row(), Indeks.column());
            // Doubles use up to 15 significant digits without padding or suffix. For example, 0.1
            // gives "0,1" in a comma locale rather than "0,10".
            if (v.typeId() == QMetaType::Double) return LokalBezGrup().toString(v.toDouble(), 'g', 15);
            return v.toString();
        }
        case RolaSortowania: return KluczSortowania(Indeks.row(), Indeks.column());
        case Qt::TextAlignmentRole:
            return f == TFormat::Tekst ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default: return {};
    }
}

Qt::ItemFlags TModelTabeli::flags(const QModelIndex& Indeks) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(Indeks);
    // A cell is editable only when an edit callback is set and its column is marked editable.
    if (Indeks.isValid() && FEdycja && Kolumna(Indeks.column()).Edytowalna) f |= Qt::ItemIsEditable;
    return f;
}

bool TModelTabeli::setData(const QModelIndex& Indeks, const QVariant& Wartosc, int Rola) {
    // The callback runs only after the role, callback and flags checks pass. If it returns false,
    // nothing is signalled.
    if (Rola != Qt::EditRole || !FEdycja || !(flags(Indeks) & Qt::ItemIsEditable)) return false;
    if (!FEdycja(Indeks.row(), Indeks.column(), Wartosc)) return false;
    // The whole row is signalled, so other columns computed from the same item repaint as well.
    Q_EMIT dataChanged(index(Indeks.row(), 0), index(Indeks.row(), LiczbaKolumn() - 1));
    return true;
}

// The data lives in the list, so the empty reset pair only makes views and proxies read everything
// again.
void TModelTabeli::Przeladuj() {
    beginResetModel();
    endResetModel();
}

void TModelTabeli::OdswiezWiersz(int Wiersz) {
    // Rows outside the list are ignored.
    if (Wiersz < 0 || Wiersz >= rowCount()) return;
    Q_EMIT dataChanged(index(Wiersz, 0), index(Wiersz, LiczbaKolumn() - 1));
}
