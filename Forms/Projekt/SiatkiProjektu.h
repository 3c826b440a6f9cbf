#pragma once
// What the tabs of the project window share: the function-backed grid model, the status
// pictures, the grid set-up, the notes and the bottom bar with the totals and the buttons.
#include "Eksport/TEksport.h"
#include "Helpers/FormyLiczby.h"
#include "Encje/TypyProste.h"
#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QVector>
#include <QStyledItemDelegate>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QMenu;
class QTableView;
class QToolButton;
class QWidget;
class TElement;
class TListyIkon;
class TStudnia;
struct TWyporStudni;

namespace SiatkiProjektu {

constexpr int RolaSygnalow = Qt::UserRole + 20;

// A table over a list given by functions: the window's grids read the document at every call.
class TModelFunkcyjny : public TModelTabeli {
public:
    struct TKol {
        TOpisKolumny Opis;
        std::function<QVariant(int)> Wartosc;
        std::function<QVariant(int)> Klucz = {};
        // The text an edit starts from, when it is not the shown value.
        std::function<QVariant(int)> TekstEdycji = {};
    };
    TModelFunkcyjny(std::vector<TKol> Kolumny, std::function<int()> Liczba, QObject* Rodzic)
        : TModelTabeli(Rodzic), FKolumny(std::move(Kolumny)), FLiczba(std::move(Liczba)) {}

    int rowCount(const QModelIndex& Rodzic = {}) const override {
        return Rodzic.isValid() ? 0 : FZgodny ? static_cast<int>(FWiersze.size()) : FLiczba();
    }
    QVariant data(const QModelIndex& I, int Rola) const override;
    std::function<QVariant(int)> Sygnaly;
    std::function<QVariant(int)> Kolor;
    // A cell's own colour, over the row's; an invalid value leaves the row's.
    std::function<QVariant(int Wiersz, int Kolumna)> KolorKomorki;
    // A cell's tooltip, and a mark after its shown text (its edit text stays the bare value).
    std::function<QVariant(int Wiersz, int Kolumna)> Podpowiedz;
    std::function<QString(int Wiersz, int Kolumna)> Znak;

    // A row's object (a number that stays with it) and the version of its values: with it,
    // Synchronizuj tells the views only the rows inserted, removed and changed since the last
    // refresh, not a reset (which makes a sorted grid sort every row again and drops the selection).
    using TTozsamosc = QPair<quint64, quint64>;
    std::function<TTozsamosc(int)> Tozsamosc;
    // AWartosci: the values of every row may have changed (prices of another view, discounts).
    // True when rows were inserted or removed or the model reset.
    bool Synchronizuj(bool AWartosci);
    // Only the rows of the given objects told: no other row is read. False when the rows are not
    // those the views know (one of the objects missing, or rows came or went): Synchronizuj then.
    bool OdswiezWiersze(const QVector<quint64>& AObiekty);
    void Przeladuj() override;

protected:
    const TOpisKolumny& Kolumna(int K) const override { return FKolumny[static_cast<size_t>(K)].Opis; }
    int LiczbaKolumn() const override { return static_cast<int>(FKolumny.size()); }
    QVariant Wartosc(int W, int K) const override { return FKolumny[static_cast<size_t>(K)].Wartosc(W); }
    QVariant KluczSortowania(int W, int K) const override {
        const auto& k = FKolumny[static_cast<size_t>(K)];
        return k.Klucz ? k.Klucz(W) : k.Wartosc(W);
    }

private:
    std::vector<TKol> FKolumny;
    std::function<int()> FLiczba;
    // The rows as the views last learnt them; while FZgodny the row count is theirs, so the views
    // never see a row they were not told of.
    QVector<TTozsamosc> FWiersze;
    bool FZgodny = false;
    // The row of each object of FWiersze, made when first asked after the rows changed.
    QHash<quint64, int> FPozycje;
};

// "Lp" is the display position: the proxy knows it, the list does not.
class TSortZLp : public TModelSortowany {
public:
    using TModelSortowany::TModelSortowany;
    QVariant data(const QModelIndex& I, int Rola) const override;
};

// The status pictures of a row, one 16-pixel picture per message kind, left to right.
class TDelegatSygnalow : public QStyledItemDelegate {
public:
    TDelegatSygnalow(const TListyIkon* Ikony, QObject* Rodzic) : QStyledItemDelegate(Rodzic), FIkony(Ikony) {}
    void paint(QPainter* P, const QStyleOptionViewItem& O, const QModelIndex& I) const override;

private:
    const TListyIkon* FIkony;
};

// The picture numbers of the message kinds a well has, in the order of the kinds.
QVariantList Sygnaly(const TStudnia* S);
// The messages behind the pictures, one a line, for their tooltip.
QString PodpowiedzSygnalow(const TStudnia* S);
// A well whose network pipes are not all provided for: " *" after its price and the tooltip
// "Cena niepełna: ..." naming them; empty for any other well.
QString ZnakCeny(const TStudnia* S);
QString PodpowiedzCeny(const TStudnia* S);
// The pictures of a virtual and of a custom-order element.
QVariantList ObrazkiElementu(const TElement* E);

using ::Metry;
// A typed level: " m" dropped, a decimal comma or point.
std::optional<double> CzytajMetry(QString Tekst);
// The figures of a well's uplift check, one a line, for a tooltip or a panel.
QString OpisWyporu(const TWyporStudni& W);

QTableView* NowyGrid(QWidget* Rodzic, const QString& Nazwa, const QString& Opis);
// The same set-up for a grid made otherwise.
void UstawGrid(QTableView* Grid, const QString& Nazwa, const QString& Opis);
// Widens the columns whose title would be cut.
void TytulyWCalosci(QTableView* Grid);
// A read-only grid's popup with "Kopiuj" (Ctrl+C: the current cell's text) and "Kopiuj całą
// tabelę", shown on a right click; the caller adds its own commands below.
QMenu* MenuKopiowania(QTableView* Grid);
// The property of a grid whose Ctrl+C copies its own current cell.
constexpr const char* WlasnaKopia = "WlasnaKopia";
// The current cell's edit text of a grid that copies its own cells, when one has the focus.
std::optional<QString> KomorkaDoKopii();
// The widths set so far are minimums: the free width of the grid goes to the given columns.
void RozciagnijKolumny(QTableView* Grid, const QList<int>& Kolumny);
// Shown instead of the optimised figures while there is no current result.
QLabel* NowyNapisRecznie(QWidget* Rodzic);
// The yellow note of the optimised view.
QLabel* NowaUwaga(const QString& Tekst, QWidget* Rodzic);
// The legend of the status pictures.
QWidget* NowaLegenda(const TListyIkon* Ikony, QWidget* Rodzic);

const QStringList& TypyStudni();
// The pipe groups of the optimisation tab in the order of its table rows and manual check list,
// after the ladders.
extern const TTypStudni RuryOptymalizacji[5];
// The row of the optimisation table that shows a group.
int WierszGrupyOptymalizacji(TTypStudni Grupa, bool Drabinki);

// The bottom of a tab: the totals with their captions, then the report button, the extra
// buttons and "Eksport danych".
struct TDolZakladki {
    QToolButton* Raport = nullptr;
    QToolButton* Eksport = nullptr;
    QList<QToolButton*> Wszystkie;
    void Ustaw(bool Czynne);
};
QHBoxLayout* NowyDol(QWidget* Rodzic, TDolZakladki& Dol, const QList<QPair<QString, QLabel*>>& Sumy, const QString& Raport,
                     const QString& Podpowiedz, const QList<QToolButton*>& Dodatkowe = {});

}  // namespace SiatkiProjektu
