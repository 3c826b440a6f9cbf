#pragma once
// The elevation of an assembled well: its stack from the closure down to the channel base, to
// scale, each element as its outline with its height, the ground and bottom levels, the well's
// height and the shaft length dimensioned, misplaced elements in red. The layout is worked out
// once in millimetres (Wymiana/TRzutStudni, shared with the DXF and IFC exports); the drawing is a
// list of primitives that the screen, PDF and SVG share.
#include "Wymiana/TRzutStudni.h"

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

struct TPrymityw {
    enum Rodzaj { Wielokat, Linia, Tekst } Typ = Linia;
    QPolygonF Punkty;  // Wielokat: the outline; Linia: two points; Tekst: the anchor
    QColor Pioro = Qt::black;
    QColor Pedzel = Qt::transparent;
    double Grubosc = 1;
    bool Przerywana = false;
    QString Napis;
    double Czcionka = 10;                      // pixels
    Qt::Alignment Wyrownanie = Qt::AlignLeft;  // of the text against its anchor
    // Where a text is drawn: its baseline a third of its size below the anchor.
    QRectF Prostokat() const;
};

class TRysunekRzutu {
public:
    // Lays the elevation out in a box of that size (pixels at 96 dpi, or points).
    TRysunekRzutu(const TRzutStudni& ARzut, const QSizeF& ARozmiar);

    // Pixels per millimetre of the well, and the scale as "1:N" on paper at 96 dpi.
    double Skala() const { return FSkala; }
    int MianownikSkali() const;
    const std::vector<TPrymityw>& Prymitywy() const { return FPrymitywy; }
    QSizeF Rozmiar() const { return FRozmiar; }

    void Rysuj(QPainter& APlotno) const;
    QString Svg() const;
    // False when the file can not be written (ABlad, when given, says why); the earlier file then
    // stays as it was.
    bool ZapiszSvg(const QString& APlik, QString* ABlad = nullptr) const;
    bool ZapiszPdf(const QString& APlik, QString* ABlad = nullptr) const;

    // The width of a text in the drawing's font of that pixel size.
    static double SzerokoscTekstu(const QString& T, double Czcionka);

private:
    void Wielokat(const QPolygonF& P, const QColor& Pioro, const QColor& Pedzel, double Grubosc = 1);
    void Linia(QPointF A, QPointF B, const QColor& Pioro, double Grubosc = 1, bool Przerywana = false);
    void Tekst(QPointF A, const QString& T, Qt::Alignment W, double Czcionka = 10, const QColor& K = Qt::black);
    void Wymiar(double X, double Y1, double Y2, const QString& T, bool TekstZLewej);

    QSizeF FRozmiar;
    double FSkala = 1;
    std::vector<TPrymityw> FPrymitywy;
};

// The drawing in the editor's "Studnia" panel; it follows the widget's size.
class TWidokRzutu : public QWidget {
    Q_OBJECT
public:
    explicit TWidokRzutu(QWidget* Rodzic = nullptr);
    void Ustaw(const TRzutStudni& ARzut);
    const TRzutStudni& Rzut() const { return FRzut; }
    TRysunekRzutu Rysunek() const { return TRysunekRzutu(FRzut, size()); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TRzutStudni FRzut;
};
