#pragma once
// A drawing in the DXF format of release 12 (AC1009, ASCII), the oldest one every CAD program still
// reads: named layers, lines, closed outlines, filled triangles and single-line texts in model
// space, drawing units millimetres. Texts are written in the Windows-1250 code page the header
// names, with a character outside it as \U+XXXX, as CAD programs write them.
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class TPlikDXF {
public:
    struct TWarstwa {
        QString Nazwa;
        int Kolor = 7;  // of the AutoCAD colour index
    };
    enum TWyrownanie { wdLewo, wdSrodek, wdPrawo };

    explicit TPlikDXF(const QList<TWarstwa>& AWarstwy);

    void Linia(const QString& AWarstwa, QPointF A, QPointF B, bool APrzerywana = false);
    void Wielobok(const QString& AWarstwa, const QList<QPointF>& APunkty, bool AZamkniety = true);
    void Trojkat(const QString& AWarstwa, QPointF A, QPointF B, QPointF C);  // filled
    // AWysokosc: of capital letters; the anchor is the baseline's start, middle or end, or with
    // ASrodekPionowo the middle of the letters' height.
    // AObrot: degrees anticlockwise about the anchor. A text longer than a text value holds goes on
    // over lines below.
    void Tekst(const QString& AWarstwa, QPointF APunkt, double AWysokosc, const QString& ATekst, TWyrownanie AWyrownanie = wdLewo,
               bool ASrodekPionowo = false, double AObrot = 0);

    // The whole file.
    QByteArray Dane() const;

    // A text as a DXF text value: one line, at most 250 characters, in Windows-1250.
    static QByteArray Kodowanie(const QString& ATekst);

private:
    void Grupa(int AKod, const QByteArray& AWartosc);
    void Grupa(int AKod, double AWartosc);
    void Punkt(int AKod, QPointF P);
    void Warstwa(const QString& AWarstwa);
    void Zakres(QPointF P);

    QList<TWarstwa> FWarstwy;
    QByteArray FEncje;
    QRectF FZakres;
    bool FPusty = true;
};
