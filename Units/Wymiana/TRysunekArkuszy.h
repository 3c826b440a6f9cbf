#pragma once
// A drawing laid out on paper sheets: lines, outlines, filled triangles and single-line texts on
// named layers, in millimetres of paper with y upwards from each sheet's lower left corner. The
// same drawing goes out as DXF (the sheets side by side in model space), as SVG (one under
// another) and, painted by the report renderer, as PDF with a page per sheet. Every sheet gets a
// frame and a title block; texts are laid out wrapped, never cut.
#include "Wymiana/TPlikDXF.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// How levels are written in a drawing: to the centimetre or to the millimetre, one setting for
// every level of it.
enum class TDokladnoscPoziomow { Centymetr, Milimetr };

// Paper sizes, landscape.
enum class TFormatArkusza { A3, A1, A0 };

struct TTabliczka {
    QString Tytul;  // what the drawing shows
    QString Projekt, Inwestor, Projektant;
    QDate Data;
    QString Skala;  // "1:500 / 1:50"
};

class TProjekt;

class TRysunekArkuszy {
public:
    struct TLinia {
        QString Warstwa;
        QList<QPointF> Punkty;
        bool Zamknieta = false;
        bool Przerywana = false;
        bool Wypelniona = false;  // a filled triangle (three points)
    };
    struct TNapis {
        QString Warstwa;
        QPointF Punkt;
        double Wysokosc = 2.5;  // of capital letters, mm
        QString Tekst;
        TPlikDXF::TWyrownanie Wyrownanie = TPlikDXF::wdLewo;
        bool SrodekPionowo = false;
        double Obrot = 0;  // degrees anticlockwise
    };
    struct TArkusz {
        QSizeF Rozmiar;
        QList<TLinia> Linie;
        QList<TNapis> Napisy;
    };

    static inline const QString WarstwaRamki = QStringLiteral("ARKUSZ_RAMKA");
    static inline const QString WarstwaTabliczki = QStringLiteral("ARKUSZ_TABLICZKA");
    // Frame margins: wider on the left for filing.
    static constexpr double MarginesLewy = 20, Margines = 10;
    static constexpr double SzerokoscTabliczki = 180;
    // Room between sheets in the DXF model space.
    static constexpr double OdstepArkuszy = 20;

    explicit TRysunekArkuszy(QList<TPlikDXF::TWarstwa> AWarstwy);

    // The title block of a project's drawing: its name, investor and designer.
    static TTabliczka Tabliczka(const TProjekt& AProjekt, const QString& ATytul, const QDate& AData);
    static QSizeF Rozmiar(TFormatArkusza AFormat);
    static std::optional<TFormatArkusza> FormatZTekstu(const QString& ATekst);
    // The area left for the drawing on a sheet of a format over its title block (y upwards: the
    // rectangle's top() is its lower edge).
    static QRectF Obszar(TFormatArkusza AFormat, const TTabliczka& ATabliczka);

    // A new empty sheet; the drawing goes on the last one.
    TArkusz& NowyArkusz(TFormatArkusza AFormat);
    void Linia(const QString& AWarstwa, QPointF A, QPointF B, bool APrzerywana = false);
    void Lamana(const QString& AWarstwa, const QList<QPointF>& APunkty, bool AZamknieta = false);
    void Trojkat(const QString& AWarstwa, QPointF A, QPointF B, QPointF C);
    void Tekst(const QString& AWarstwa, QPointF APunkt, double AWysokosc, const QString& ATekst, TPlikDXF::TWyrownanie AWyrownanie = TPlikDXF::wdLewo,
               bool ASrodekPionowo = false, double AObrot = 0);
    // A text wrapped to a width from its top left corner down; the height it took.
    double TekstZawiniety(const QString& AWarstwa, QPointF ALewyGorny, double ASzerokosc, double AWysokosc, const QString& ATekst);

    // The frame and title block on every sheet, "Arkusz n z m" counted over all of them.
    void DodajRamki(const TTabliczka& ATabliczka);

    const QList<TPlikDXF::TWarstwa>& Warstwy() const { return FWarstwy; }
    const QList<TArkusz>& Arkusze() const { return FArkusze; }
    // Where a sheet's lower left corner lies in the DXF model space.
    QPointF PoczatekWDxf(int AArkusz) const;

    QByteArray Dxf() const;
    QByteArray Svg() const;

    // The rough length of a text without a font, a little long rather than short, so a laid-out
    // text never runs over its place.
    static double Dlugosc(const QString& ATekst, double AWysokosc);
    // Lines of a text no longer than ASzerokosc (a word longer than that is broken).
    static QStringList Zawin(const QString& ATekst, double ASzerokosc, double AWysokosc);
    // A level as the drawing writes it, without the unit.
    static QString Poziom(const QLocale& ALiczby, double AMetry, TDokladnoscPoziomow ADokladnosc);
    // The colour a layer's colour index is painted on white paper, "#rrggbb".
    static QString Kolor(int AKolor);
    // Numbers of a drawing: the user's decimal separator, no thousands separator.
    static QLocale Liczby();

private:
    QList<TPlikDXF::TWarstwa> FWarstwy;
    QList<TArkusz> FArkusze;
};
