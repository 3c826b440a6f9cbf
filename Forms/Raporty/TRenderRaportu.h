#pragma once
// The report layouts and a small band renderer over QPainter: the data of a report becomes a
// list of bands (title, project block, headings, column titles, rows, totals, pictures, footer),
// laid out on A4 pages with 10 mm margins ("Specyfikacja studzienek" in landscape), with a page
// header from the second page on, page numbers, the bold heading and the column titles of a table
// repeated on every page it runs over, wrapped text and long texts broken across pages. Needs
// QtGui only, so the batch tool prints the same reports offscreen.
//
// Pages are laid out on demand (a preview shows its first page long before a thousand-page
// report is laid out) at one fixed resolution, so a page looks the same on screen, on paper and
// in a PDF. Text sizes are measured once per text, font and width.
#include "Raporty/TDaneRaportu.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class TMalarzRaportu;

class TRenderRaportu {
public:
    // Dots per inch of the layout; a device painted on must have them too.
    static constexpr int Dpi = 300;

    // AFolderObrazkow: the installation's picture folder (order-form pictures).
    TRenderRaportu(TDaneRaportu ADane, QString AFolderObrazkow);
    // A copy for another thread: it shares the bands and the pages laid out so far, not the
    // measuring.
    TRenderRaportu(const TRenderRaportu& AInny);
    TRenderRaportu& operator=(const TRenderRaportu&) = delete;
    ~TRenderRaportu();

    const TDaneRaportu& Dane() const { return FDane; }
    // The page set-up of the report: A4, 10 mm margins, its orientation.
    QPageLayout Uklad() const;
    // The whole sheet and the printable area inside the margins, in pixels at Dpi.
    QSize RozmiarArkusza() const;
    QRect ObszarDruku() const;

    // Lays out at least ADalszych further pages (fewer at the end); true once the whole report is.
    bool UlozDalej(int ADalszych = 1);
    bool Ulozony() const { return FUlozony; }
    // Pages whose content is final; all of them once the report is laid out.
    int GotoweStrony() const;
    // Lays out the rest first.
    int LiczbaStron();
    // One finished page on a painter of a Dpi device, the printable area's top left at the origin.
    // The footer names the page count once the report is laid out.
    void RysujStrone(QPainter& AP, int AStrona) const;

    // Progress of long work: pages done and all; false cancels.
    using TPostep = std::function<bool(int, int)>;
    // Lays out and paints every page on a device set up with Uklad() at Dpi; the page count, or -1
    // when APostep cancelled.
    int Rysuj(QPagedPaintDevice& AUrzadzenie, const TPostep& APostep = {});
    // The report as PDF bytes; empty when cancelled.
    QByteArray Pdf(const TPostep& APostep = {});
    // The report as a PDF file through the safe write: the old file stays whole when anything
    // fails (EInOutError, saying why). False when APostep cancelled; nothing is written then.
    bool ZapiszPdf(const QString& ASciezka, const TPostep& APostep = {});

    // One cell of a band: a column of text (plain, or simple HTML for mixed styles).
    struct TKomorka {
        double X = 0;     // mm from the left margin
        double Szer = 0;  // mm
        QString Tekst;
        QFont Czcionka;
        Qt::Alignment Wyrownanie = Qt::AlignLeft | Qt::AlignTop;
        bool Html = false;
        QString Pod = {}; // a value in bold under the text (the well blocks of the detailed list)
    };
    struct TPasmo {
        QList<TKomorka> Komorki;
        QImage Obrazek;
        double WysokoscObrazka = 0;  // mm
        double Odstep = 0;           // mm of empty space under the band
        bool LiniaPod = false;
        bool Ramka = false;          // a frame around the band (the well blocks of the detailed list)
        bool TloNaglowka = false;    // grey background (column titles)
        bool ZNastepnym = false;     // never left alone at the foot of a page
        // Bands repeated at the top of a page this band starts: the report's heading and the
        // column titles of the table it belongs to (band indexes, -1 for none).
        int Naglowek = -1;
        int Tytuly = -1;
    };
    // The bands of the report (exposed for the layout tests).
    const QList<TPasmo>& Pasma() const { return FPasma; }
    // The band indexes on one laid-out page, top to bottom.
    QList<int> PasmaStrony(int AStrona) const;

private:
    void Zbuduj();
    void DodajTytul();
    void DodajBlokProjektu();
    void DodajStopkeProjektu(bool AInfoOCenniku);
    void DodajTekst(const QString& ATekst, const QFont& ACzcionka, double AOdstep = 0);
    int DodajNaglowek(const QString& ATekst);
    void DodajTabele(const QString& ANaglowek, const QList<QPair<QString, double>>& AKolumny, const QList<QStringList>& AWiersze,
                     const QString& ASuma);
    void DodajWiersz(const QList<QPair<QString, double>>& AKolumny, const QStringList& AWartosci, const QFont& ACzcionka, bool ATytuly,
                     int ANaglowek, int ATytulyTabeli);
    void ZbudujSpecyfikacje(const TZbiorRaportu& AZbior);
    void ZbudujFormularze();

    struct TUlozone {
        int Pasmo;
        double Y;
    };

    TDaneRaportu FDane;
    QString FFolderObrazkow;
    QList<TPasmo> FPasma;
    double FSzerokosc = 190;  // mm between the margins

    // Layout so far: the pages and where it goes on.
    // Made on first use, in the thread that lays out and paints.
    TMalarzRaportu& Malarz() const;
    mutable std::unique_ptr<TMalarzRaportu> FMalarz;
    QList<QList<TUlozone>> FStrony;
    int FNastepne = 0;
    double FY = 0;
    bool FUlozony = false;
};
