#pragma once
// The picture grid of channel bases: outlet diameters across, angles down, each data cell the
// picture of the channel with that angle and diameter. A click on a channel's cell selects it and
// frames the cell in blue; the list beside the grid stays the place where a channel is chosen.
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class TElement;
class TElemList;

class TSiatkaKinet : public QWidget {
    Q_OBJECT
public:
    static constexpr int Naglowek = 32;
    static constexpr int Komorka = 64;

    explicit TSiatkaKinet(QWidget* Rodzic = nullptr);

    // Headings in the catalogue's order, kept only where the list holds a channel of them.
    static QStringList Srednice(const QStringList& NaglowkiKolumn, const TElemList& Lista);
    static QStringList Katy(const QStringList& NaglowkiWierszy, const TElemList& Lista);

    // The list is not owned and is read at every paint. PikseliNaZnak: 3 on the well editor's
    // first channel tab, 4 elsewhere.
    void UstawListe(const TElemList* Lista, const QStringList& Srednice, const QStringList& Katy, int PikseliNaZnak);
    // Worth showing: at least one diameter and one angle.
    bool MaDane() const { return !FSrednice.isEmpty() && !FKaty.isEmpty(); }

    // Position in the list of the channel at the data cell (column and row from 1), or -1; a
    // "MON" row without a channel of that diameter falls back to the monolith in the first column.
    int IndeksKinety(int Kolumna, int Wiersz) const;
    // Frames the cell of the channel's headings; false (and no frame) when it has none.
    bool ZaznaczKinete(const TElement* Kineta);
    QPoint Ramka() const { return FRamka; }
    QRect ProstokatKomorki(int Kolumna, int Wiersz) const;

    QSize sizeHint() const override;
    QString FolderObrazkow;

Q_SIGNALS:
    // A data cell that holds a channel was clicked; the position in the list.
    void WybranoKinete(int Indeks);
    void DwuklikKinety(int Indeks);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;

private:
    QPoint KomorkaW(const QPoint& Punkt) const;
    const QPixmap* Obrazek(const QString& Plik) const;

    const TElemList* FLista = nullptr;
    QStringList FSrednice;
    QStringList FKaty;
    int FPikseliNaZnak = 4;
    QPoint FRamka{-1, -1};
    mutable QHash<QString, QPixmap> FObrazki;
};
