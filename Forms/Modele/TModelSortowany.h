#pragma once
// The sort state of a grid by name, as the windows know it: "" is the list's own order,
// "<Field>ASC" and "<Field>DESC" sort by one column, and a window may name indexes of its own
// over several fields. The sorted column's title carries the arrow.
#include <QHash>
#include <QSortFilterProxyModel>
#include <QStringList>

class TModelSortowany : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TModelSortowany(QObject* Rodzic = nullptr);

    const QString& NazwaIndeksu() const { return FNazwaIndeksu; }
    // An unknown name leaves the order as it was (and keeps the name).
    void UstawNazweIndeksu(const QString& Nazwa);
    // An index over several fields, all ascending, first field first.
    void DodajIndeks(const QString& Nazwa, const QStringList& Pola);

    // The field name of a column, or empty.
    QString Pole(int Kolumna) const;
    int KolumnaPola(const QString& Pole) const;
    // -1 clears the arrow.
    void UstawStrzalke(int Kolumna, bool Malejaco);
    int KolumnaStrzalki() const { return FKolumnaStrzalki; }

    QVariant headerData(int Sekcja, Qt::Orientation Orientacja, int Rola) const override;

protected:
    bool lessThan(const QModelIndex& Lewy, const QModelIndex& Prawy) const override;

private:
    void Sortuj();

    QString FNazwaIndeksu;
    QHash<QString, QStringList> FIndeksy;
    QList<int> FKolumnySortu;
    int FKolumnaStrzalki = -1;
    bool FStrzalkaMalejaco = false;
};
