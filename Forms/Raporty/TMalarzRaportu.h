#pragma once
#include "Raporty/TRenderRaportu.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QTextDocument>

// Measures and paints bands at the layout's resolution. Every text is measured
// once per font and width (a thousand-page list repeats its names, prices and
// units), and a text that fits its column on one line is painted without a text
// layout.
class TMalarzRaportu {
public:
  TMalarzRaportu();

  static double Mm(double AMm) { return AMm * TRenderRaportu::Dpi / 25.4; }
  QPaintDevice *Urzadzenie() { return &FUrzadzenie; }
  // The painter's font was set by someone else.
  void ZapomnijCzcionke() { FMalarz = nullptr; }

  double Wysokosc(const TRenderRaportu::TPasmo &P);
  void Rysuj(QPainter &AP, const TRenderRaportu::TPasmo &P, double AY,
             double ASzer);

private:
  struct TMiara {
    double Wysokosc = 0;
    double Szerokosc = 0; // of a text on one line
    double Wznios = 0;    // baseline below the top
    double Punkty =
        0; // the font's size, smaller for a value too wide for its column
    bool JednaLinia = false;
    QList<QGlyphRun>
        Glify; // a text on one line, shaped, its top left at the origin
  };
  struct TKlucz {
    QString Tekst;
    qint64 Rodzaj; // font size, styles, width and HTML packed together
    bool operator==(const TKlucz &K) const {
      return Rodzaj == K.Rodzaj && Tekst == K.Tekst;
    }
    friend size_t qHash(const TKlucz &K, size_t ASeed = 0) {
      return qHashMulti(ASeed, K.Tekst, K.Rodzaj);
    }
  };

  static QFont Pogrubiona(const QFont &F) {
    QFont g(F);
    g.setBold(true);
    return g;
  }

  const TMiara &Zmierz(const QString &ATekst, const QFont &AF, double ASzerMm,
                       bool AHtml);
  void RysujTekst(QPainter &AP, const QString &ATekst, const QFont &AF,
                  double ASzerMm, bool AHtml, Qt::Alignment AW, const QRectF &R,
                  const TMiara &M);

  QImage FUrzadzenie;
  QTextDocument FDokument;
  QHash<TKlucz, TMiara> FMiary;
  // The font last set on the painter last painted on.
  qint64 FCzcionka = -1;
  const QPainter *FMalarz = nullptr;
};
