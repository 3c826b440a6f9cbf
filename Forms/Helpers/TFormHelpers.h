#pragma once
// Helpers shared by the windows' grids: title-click sorting, clipboard copies, element colours,
// message boxes, column widths, the row under the pointer and the fixed 96 dpi look.
#include <QColor>
#include <QString>

class QAbstractItemModel;
class QComboBox;
class QPainter;
class QRect;
class QTableView;
class QWidget;

// Buttons (one) and icon (one) of a message box, or-ed together.
namespace TFlagi {
enum : int {
    OK = 0x0,
    TakNie = 0x1,
    TakNieAnuluj = 0x2,
    Informacja = 0x10,
    Ostrzezenie = 0x20,
    Pytanie = 0x30,
    Blad = 0x40,
};
}
enum class TPrzycisk { OK, Tak, Nie, Anuluj };

// A virtual element (a cut piece) or a custom-order element, told by the extended name.
enum class TRodzajElementu { Zwykly, Wirtualny, Formularz };

class TFormHelpers {
public:
    TFormHelpers() = delete;

    // The program's modal message box, owned by the given window or the active one.
    static TPrzycisk MessagePopUp(const QString& Text, const QString& Caption, int Flags, QWidget* Wlasciciel = nullptr);

    // Clipboard text: each cell followed by TAB, each line ended by CR LF, nothing quoted.
    // The selected block of the view.
    static QString TekstZakresu(const QTableView* Grid);
    static void KopiujZakresDoSchowka(QTableView* Grid);
    // Titles as shown (sort arrow included, in the view's column order), then every row in the
    // view's order with the fields' own text in field order. The view then stands on its first row.
    static QString TekstTabeli(const QTableView* Grid);
    static void KopiujTabeleDoSchowka(QTableView* Grid);

    // Names: "Element Wirtualny" marks a cut piece, "Formularz" a custom order. A name holding
    // both is virtual in the element grids and custom-order in the catalogue lists.
    static TRodzajElementu RodzajElementu(const QString& Nazwa, bool FormularzWygrywa = false);
    static QColor KolorTekstu(TRodzajElementu Rodzaj);

    // The red cross of a picture that would not load, inside the first 50 x 50 pixels of the cell.
    static void RysujKrzyzyk(QPainter& Plotno, const QRect& Komorka);
    // Enables or disables the container and, recursively, everything inside it.
    static void EnableParent(QWidget* Kontener, bool Enabled);
    // A chosen file name with the extension ("prjx") added unless it already ends with it: a dot
    // inside a name ("ul. Łąkowa") is part of the name, not an extension.
    static QString ZRozszerzeniem(const QString& Plik, const QString& Rozszerzenie);
    // Windows keep their designed pixel sizes: fonts are fixed at 96 pixels per inch.
    static void ResetScaling(QWidget* Okno);
};

// Title-click sorting of a view over TModelSortowany: the first click on a title sorts
// ascending ("<Field>ASC"), every further click reverses; the title carries " ▲" or " ▼".
void DBGridTitleSort(QTableView* Grid, int Kolumna);
void DBGridSetSortArrow(QTableView* Grid, int Kolumna, bool Malejaco);
void DBGridClearSortArrows(QTableView* Grid);
// Back to the order in which the rows were added, without arrows.
void DBGridNoSort(QTableView* Grid);
// The row of the underlying model list shown at that height of the view, or -1.
int DBGridRecNoAtRow(const QTableView* Grid, int Y);
// Widest text of each column from the first given one (titles included), at least 10, plus 20.
void StringGridAutoColWidths(QTableView* Grid, int PierwszaKolumna);

int RibbonComboIndexOfText(const QComboBox* Combo);
void RibbonComboSetIndex(QComboBox* Combo, int Pozycja);
void RibbonComboSetText(QComboBox* Combo, const QString& Tekst);
