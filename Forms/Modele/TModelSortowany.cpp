/*
 * Sorts a source table's rows by a named order. An empty name restores the source's row order, a
 * name registered with DodajIndeks sorts by that index's fields, and a field name ending in "ASC"
 * or "DESC" sorts by that one column. Field names are matched to columns through the source's
 * horizontal header data in RolaPola. Sortuj turns the name into FKolumnySortu, and lessThan
 * compares those columns in turn, breaking ties by row. UstawStrzalke sets the arrow separately,
 * and it only changes the header's display text.
 */
#include "Modele/TModelSortowany.h"

#include "Modele/TModelTabeli.h"

TModelSortowany::TModelSortowany(QObject* Rodzic) : QSortFilterProxyModel(Rodzic) {
    setSortRole(RolaSortowania);
    setDynamicSortFilter(true);
    // A reset can change which column holds each field, so the current name is resolved again
    // afterwards.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { Sortuj(); });
}

QString TModelSortowany::Pole(int Kolumna) const {
    return sourceModel() ? sourceModel()->headerData(Kolumna, Qt::Horizontal, RolaPola).toString() : QString();
}

// Scans the source's columns and returns the first whose field equals P, or -1 when none does or
// there is no source. For example, fields [Nazwa, Cena] with P = "Cena" give 1.
int TModelSortowany::KolumnaPola(const QString& P) const {
    for (int c = 0; sourceModel() && c < sourceModel()->columnCount(); ++c)
        if (Pole(c) == P) return c;
    return -1;
}

void TModelSortowany::DodajIndeks(const QString& Nazwa, const QStringList& Pola) { FIndeksy.insert(Nazwa, Pola); }

void TModelSortowany::UstawNazweIndeksu(const QString& Nazwa) {
    FNazwaIndeksu = Nazwa;
    Sortuj();
}

void TModelSortowany::Sortuj() {
    if (!sourceModel()) return;
    const QString& n = FNazwaIndeksu;
    // sort(-1) makes the proxy show rows in the source's own order again.
    if (n.isEmpty()) {
        FKolumnySortu.clear();
        sort(-1);
        return;
    }
    // Fields that no column carries are skipped. If none is found, the previous order and key
    // columns stay as they were.
    if (FIndeksy.contains(n)) {
        FKolumnySortu.clear();
        for (const QString& p : FIndeksy.value(n))
            if (const int c = KolumnaPola(p); c >= 0) FKolumnySortu << c;
        if (FKolumnySortu.isEmpty()) return;
        // invalidate makes a changed set of key columns take effect even when the first column and
        // direction are the same as before.
        invalidate();
        sort(FKolumnySortu.first(), Qt::AscendingOrder);
        return;
    }
    // "DESC" is tried before "ASC". For example, "CenaDESC" loses its 4 last characters, leaving
    // "Cena", which is sorted descending. A name with neither suffix, or naming no field, leaves
    // the order unchanged.
    for (const auto& [przyrostek, porzadek] : {std::pair{QStringLiteral("DESC"), Qt::DescendingOrder},
                                               std::pair{QStringLiteral("ASC"), Qt::AscendingOrder}}) {
        if (!n.endsWith(przyrostek)) continue;
        const int c = KolumnaPola(n.chopped(przyrostek.size()));
        if (c < 0) return;
        FKolumnySortu = {c};
        invalidate();
        sort(c, porzadek);
        return;
    }
}

// The indexes are source indexes. Each key column is read in RolaSortowania for both rows, and the
// first non-zero comparison decides. The view's own sort column is used only when there are no key
// columns.
bool TModelSortowany::lessThan(const QModelIndex& Lewy, const QModelIndex& Prawy) const {
    const QList<int> kolumny = FKolumnySortu.isEmpty() ? QList<int>{Lewy.column()} : FKolumnySortu;
    for (const int c : kolumny) {
        const QVariant l = sourceModel()->index(Lewy.row(), c).data(RolaSortowania);
        const QVariant p = sourceModel()->index(Prawy.row(), c).data(RolaSortowania);
        int wynik = 0;
        // If either value is a string, both are compared as text using the locale. Other values
        // use QVariant::compare, and unordered pairs count as equal.
        if (l.typeId() == QMetaType::QString || p.typeId() == QMetaType::QString) {
            wynik = QString::localeAwareCompare(l.toString(), p.toString());
        } else {
            const auto o = QVariant::compare(l, p);
            wynik = o == QPartialOrdering::Less ? -1 : o == QPartialOrdering::Greater ? 1 : 0;
        }
        if (wynik != 0) return wynik < 0;
    }
    // Equal keys keep the list's order in both directions.
    return sortOrder() == Qt::AscendingOrder ? Lewy.row() < Prawy.row() : Lewy.row() > Prawy.row();
}

// Signals every column, so the column that lost the arrow repaints as well as the one that gained
// it.
void TModelSortowany::UstawStrzalke(int Kolumna, bool Malejaco) {
    FKolumnaStrzalki = Kolumna;
    FStrzalkaMalejaco = Malejaco;
    if (columnCount() > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant TModelSortowany::headerData(int Sekcja, Qt::Orientation Orientacja, int Rola) const {
    QVariant v = QSortFilterProxyModel::headerData(Sekcja, Orientacja, Rola);
    // Only the horizontal display text gets the arrow. RolaPola passes through unchanged, so
    // KolumnaPola still matches the bare field name.
    if (Rola == Qt::DisplayRole && Orientacja == Qt::Horizontal && Sekcja == FKolumnaStrzalki)
        return v.toString() + (FStrzalkaMalejaco ? QStringLiteral(" ▼") : QStringLiteral(" ▲"));
    return v;
}
