#pragma once
// The report layouts and a small band renderer over QPainter: the data of a report becomes a
// list of bands (title, project block, headings, column titles, rows, totals, pictures, footer),
// laid out on A4 pages with 10 mm margins ("Specyfikacja studzienek" in landscape), with a page header from
// the second page on, page numbers, column titles repeated on every page of a table, wrapped
// text and long texts broken across pages. Needs QtGui only, so the batch tool prints the same
// reports offscreen.
#include "Raporty/TDaneRaportu.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <Qt>

class QPagedPaintDevice;
class QPainter;

class TRenderRaportu {
public:
    // AFolderObrazkow: the installation's picture folder (order-form pictures).
    TRenderRaportu(TDaneRaportu ADane, QString AFolderObrazkow);

    // The page set-up of the report: A4, 10 mm margins, its orientation.
    QPageLayout Uklad() const;
    // Lays out and paints every page on a device already set up with Uklad(); the page count.
    int Rysuj(QPagedPaintDevice& AUrzadzenie);
    // The report as a PDF file (written through a temporary file, the old file kept on failure).
    void ZapiszPdf(const QString& ASciezka);

    // One cell of a band: a column of text (plain, or simple HTML for mixed styles).
    struct TKomorka {
        double X = 0;     // mm from the left margin
        double Szer = 0;  // mm
        QString Tekst;
        QFont Czcionka;
        Qt::Alignment Wyrownanie = Qt::AlignLeft | Qt::AlignTop;
        bool Html = false;
    };
    struct TPasmo {
        QList<TKomorka> Komorki;
        QImage Obrazek;
        double WysokoscObrazka = 0;  // mm
        double Odstep = 0;           // mm of empty space under the band
        bool LiniaPod = false;
        bool Ramka = false;          // a frame around the band (the well blocks of the detailed list)
        bool TloNaglowka = false;    // grey background (column titles)
        int Tabela = -1;             // rows of one table share a number; its title row repeats
        bool NaglowekTabeli = false;
        bool ZNastepnym = false;     // never left alone at the foot of a page
    };
    // The bands of the report (exposed for the layout tests).
    const QList<TPasmo>& Pasma() const { return FPasma; }

private:
    void Zbuduj();
    void DodajTytul();
    void DodajBlokProjektu();
    void DodajStopkeProjektu(bool AInfoOCenniku);
    void DodajTekst(const QString& ATekst, const QFont& ACzcionka, double AOdstep = 0);
    void DodajTabele(const QString& ANaglowek, const QList<QPair<QString, double>>& AKolumny, const QList<QStringList>& AWiersze,
                     const QString& ASuma);
    void DodajWiersz(const QList<QPair<QString, double>>& AKolumny, const QStringList& AWartosci, const QFont& ACzcionka, int ATabela,
                     bool ANaglowek);
    void ZbudujSpecyfikacje(const TZbiorRaportu& AZbior);
    void ZbudujFormularze();

    TDaneRaportu FDane;
    QString FFolderObrazkow;
    QList<TPasmo> FPasma;
    int FTabele = 0;
    double FSzerokosc = 190;  // mm between the margins
};
