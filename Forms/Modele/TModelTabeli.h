#pragma once
// Base of the thin table adapters over the model lists. Each adapter has a static column table
// (title, field, format, editable, sort key) and reads its list at every call: no element
// pointer outlives a reset, so a window may replace or refill the list and call Przeladuj.
#include <QAbstractTableModel>

#include <functional>
#include <vector>

// The field's own text (numbers in the locale's form, no suffix): what a table copy writes.
constexpr int RolaTekstu = Qt::UserRole + 1;
// What the title-click sorting compares.
constexpr int RolaSortowania = Qt::UserRole + 2;
// Of a column title: the field name that names the sort indexes ("<Field>ASC", "<Field>DESC").
constexpr int RolaPola = Qt::UserRole + 3;

enum class TFormat { Tekst, Calkowita, Liczba, Cena, Metry, Milimetry };

class TModelTabeli : public QAbstractTableModel {
    Q_OBJECT
public:
    struct TOpisKolumny {
        QString Tytul;
        QString Pole;
        TFormat Format = TFormat::Tekst;
        bool Edytowalna = false;
    };

    explicit TModelTabeli(QObject* Rodzic = nullptr) : QAbstractTableModel(Rodzic) {}

    int columnCount(const QModelIndex& Rodzic = {}) const override;
    QVariant headerData(int Sekcja, Qt::Orientation Orientacja, int Rola) const override;
    QVariant data(const QModelIndex& Indeks, int Rola) const override;
    Qt::ItemFlags flags(const QModelIndex& Indeks) const override;
    bool setData(const QModelIndex& Indeks, const QVariant& Wartosc, int Rola) override;

    // The list was replaced or changed as a whole.
    virtual void Przeladuj();
    // The values of one row changed.
    void OdswiezWiersz(int Wiersz);
    // An edit runs the window's command for the cell; false refuses it.
    using TEdycja = std::function<bool(int Wiersz, int Kolumna, const QVariant& Wartosc)>;
    void UstawEdycje(TEdycja Edycja) { FEdycja = std::move(Edycja); }

    // "0.00", "0.00 zł", "0.00 m", "0 mm" with the locale's separators.
    static QString Formatuj(const QVariant& Wartosc, TFormat Format);

protected:
    virtual const TOpisKolumny& Kolumna(int Kolumna) const = 0;
    virtual int LiczbaKolumn() const = 0;
    virtual QVariant Wartosc(int Wiersz, int Kolumna) const = 0;
    virtual QVariant KluczSortowania(int Wiersz, int Kolumna) const { return Wartosc(Wiersz, Kolumna); }

private:
    TEdycja FEdycja;
};

// An adapter over a list of T given by its length and its item at a position.
template <class T>
class TModelListy : public TModelTabeli {
public:
    struct TKolumna {
        TOpisKolumny Opis;
        std::function<QVariant(const T&)> Wartosc;
        // Empty: the value itself sorts.
        std::function<QVariant(const T&)> Klucz = {};
    };

    TModelListy(const std::vector<TKolumna>& Kolumny, std::function<int()> Liczba,
                std::function<const T*(int)> Element, QObject* Rodzic = nullptr)
        : TModelTabeli(Rodzic), FKolumny(Kolumny), FLiczba(std::move(Liczba)), FElement(std::move(Element)) {}

    int rowCount(const QModelIndex& Rodzic = {}) const override { return Rodzic.isValid() || !FLiczba ? 0 : FLiczba(); }

protected:
    const TOpisKolumny& Kolumna(int K) const override { return FKolumny[static_cast<size_t>(K)].Opis; }
    int LiczbaKolumn() const override { return static_cast<int>(FKolumny.size()); }
    QVariant Wartosc(int W, int K) const override {
        const T* e = FElement(W);
        return e ? FKolumny[static_cast<size_t>(K)].Wartosc(*e) : QVariant();
    }
    QVariant KluczSortowania(int W, int K) const override {
        const auto& k = FKolumny[static_cast<size_t>(K)];
        const T* e = FElement(W);
        if (!e) return {};
        return k.Klucz ? k.Klucz(*e) : k.Wartosc(*e);
    }

private:
    const std::vector<TKolumna>& FKolumny;
    std::function<int()> FLiczba;
    std::function<const T*(int)> FElement;
};
