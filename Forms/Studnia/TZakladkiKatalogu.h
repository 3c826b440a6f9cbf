#pragma once
// The catalogue tabs of the well editor: for the well's type and class, six catalogue lists, each
// as a text list and as a picture grid (channel bases by diameter against angle, the rest as a
// mosaic of six columns). Selecting in one presentation selects in the other; a double click,
// Enter, the arrow button or the popup asks the editor to add the selected element, and a row or
// a picture can be dragged onto the element grid.
#include "Encje/TypyProste.h"

#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QTabWidget>

#include <functional>

class QMimeData;
class QTableView;
class QToolButton;
class QSplitter;
class TElement;
class TElemList;
class TListyIkon;
template <class T>
class TModelListy;

// What the editor's creator hands over from the catalogue caches.
struct TKatalogEdytora {
    // Never null for a filled catalogue; a null or empty list leaves the tab empty.
    std::function<const TElemList*(TTypStudni, TKlasaZwienczenia, TTab)> Lista;
    // Channel diameters and angles in the catalogue's order, asked for at every refill: the
    // program loads its caches after it has made the windows.
    std::function<QStringList()> NaglowkiKolumn;
    std::function<QStringList()> NaglowkiWierszy;
    QString FolderObrazkow;       // the installation's picture folder
};

// The picture grid of one tab.
class TSiatkaObrazkow : public QWidget {
    Q_OBJECT
public:
    // Square picture cells share the panel's width, within these bounds.
    static constexpr int MinKomorka = 64;
    static constexpr int MaxKomorka = 192;
    static constexpr int Naglowek = 32;
    static constexpr int KolumnyMozaiki = 6;

    TSiatkaObrazkow(const QString& FolderObrazkow, QWidget* Rodzic);
    // A channel table (diameters as columns, angles as rows) or, without headers, a mosaic.
    void Ustaw(const TElemList* Lista, bool Kinety, const QStringList& Srednice, const QStringList& Katy);
    int Kolumny() const;
    int Wiersze() const;
    // Cells as wide as a panel of that width allows; the grid takes its new size.
    void Dopasuj(int Szerokosc);
    int Komorka() const { return FKomorka; }
    // The list position shown in a cell, or -1 (headers, empty cells).
    int ElementW(int Kolumna, int Wiersz) const;
    QPoint KomorkaElementu(int Pozycja) const;
    QPoint Ramka() const { return FRamka; }
    void UstawRamke(QPoint K);
    QRect ProstokatKomorki(int Kolumna, int Wiersz) const;
    QPoint KomorkaW(const QPoint& Punkt) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void Kliknieto(int Pozycja);
    void Dwuklik(int Pozycja);
    void Przeciagnij(int Pozycja);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;

private:
    const QPixmap* Obrazek(const TElement* E) const;

    QString FFolder;
    const TElemList* FLista = nullptr;
    bool FKinety = false;
    QStringList FSrednice, FKaty;
    int FSzerokosc = 0;
    int FKomorka = MinKomorka;
    QPoint FRamka{-1, -1};
    QPoint FStart;
    mutable QHash<QString, QPixmap> FObrazki;
};

class TZakladkaKatalogu : public QWidget {
    Q_OBJECT
public:
    TZakladkaKatalogu(TTab Zakladka, bool Kinety, bool Akcesoria, const TKatalogEdytora& Katalog, const TListyIkon* Ikony,
                      QWidget* Rodzic);

    void Ustaw(TTypStudni Typ, TKlasaZwienczenia Klasa);
    const TElemList* Lista() const { return FLista; }
    bool Pusta() const;
    // The list position of the current row, or -1.
    int Biezacy() const;
    void UstawBiezacy(int Pozycja);
    TTab Tab() const { return FTab; }
    void UstawTab(TTab T) { FTab = T; }
    QTableView* Widok() const { return FWidok; }
    TSiatkaObrazkow* Siatka() const { return FSiatka; }
    // The scrolled panel of the picture grid; hidden when there is nothing to show.
    QWidget* ObszarSiatki() const { return FObszarSiatki; }
    QSplitter* Podzial() const { return FPodzial; }
    // The arrays of the channel table: the headings this list has channels for.
    const QStringList& Srednice() const { return FSrednice; }
    const QStringList& Katy() const { return FKaty; }

Q_SIGNALS:
    void Dodaj();
    void Przeciagnij(int Pozycja);

protected:
    bool eventFilter(QObject* Obiekt, QEvent* E) override;

private:
    void OdswiezRamke();
    // The picture grid takes the width of its panel (its scroll bar's room kept).
    void DopasujSiatke();

    TTab FTab;
    bool FKinety;
    const TKatalogEdytora& FKatalog;
    const TElemList* FLista = nullptr;
    QStringList FSrednice, FKaty;
    QTableView* FWidok;
    TModelListy<TElement>* FModel;
    TSiatkaObrazkow* FSiatka;
    QWidget* FObszarSiatki;
    QSplitter* FPodzial;
    QToolButton* FStrzalka;
    QPoint FStart;
};

class TZakladkiKatalogu : public QTabWidget {
    Q_OBJECT
public:
    // The order of the editor's tabs.
    enum { Kinety, KinetyNK, Kinety1g, Trzony, Zwienczenia, Akcesoria, Liczba };
    static const QString TypMime;

    TZakladkiKatalogu(TKatalogEdytora Katalog, const TListyIkon* Ikony, QWidget* Rodzic = nullptr);

    // Captions, visibility and every list for the well's type and class.
    void Aktualizuj(TTypStudni Typ, TKlasaZwienczenia Klasa);
    // The same, only when the type or class differs from the last one shown.
    void Pokaz(TTypStudni Typ, TKlasaZwienczenia Klasa);
    // The popup of every list and picture grid: ADodaj, then "Kopiuj" (Ctrl+C) of the active list.
    void UstawPopup(QAction* ADodaj);
    TZakladkaKatalogu* Zakladka(int Nr) const { return FZakladki[Nr]; }
    // The catalogue element of the active tab's current row, or null (empty list, no tab).
    const TElement* Wybrany() const;
    // What a drag from these tabs carries, and the element it names (null for anything else).
    QMimeData* Mime(int Nr, int Pozycja) const;
    const TElement* ElementZMime(const QMimeData* Mime) const;

    // Which list each tab shows for a type (the channel tabs differ by product line).
    static TTab TabZakladki(int Nr, TTypStudni Typ);

Q_SIGNALS:
    void Dodaj();

private:
    TKatalogEdytora FKatalog;
    TZakladkaKatalogu* FZakladki[Liczba];
    bool FWypelnione = false;
    TTypStudni FTyp = stR1000NG;
    TKlasaZwienczenia FKlasa = kzA15;
};
