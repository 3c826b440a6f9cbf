#pragma once
// Statements of a project (wells list, element summary, detailed list per well) as tab-separated
// text, as a SpreadsheetML workbook or as an Office Open XML workbook (.xlsx), the one-sheet
// workbook of a plain table, and the writing of any of them to a file. The summaries are read as they stand: the caller rebuilds them first
// (PrzeliczZestawienia).
#include "Encje/TypyProste.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDane;
class TProjekt;
class TStudnia;

// teXLSX: numbers as numbers with their display formats, a bold header and totals rows.
enum TTypUnitEksport : int { teCSV, teXLS, teXLSX };

class TEksport {
public:
    TEksport(const TProjekt* AProjekt, bool AWidokOptymalizowany);

    QString DajCSV(TTypZestawienia TypZestawienia) const;
    QString DajXLS(TTypZestawienia Zestawienie) const;
    // A text format (CSV or SpreadsheetML); empty for teXLSX, a binary file: DajPlik.
    QString Daj(TTypZestawienia Zestawienie, TTypUnitEksport Format) const;
    // The workbook file; EInOutError when it can not be made.
    QByteArray DajXLSX(TTypZestawienia Zestawienie) const;
    // The whole file as written to disk (text formats with their byte-order mark).
    QByteArray DajPlik(TTypZestawienia Zestawienie, TTypUnitEksport Format) const;
    // DajPlik through the safe write.
    void Zapisz(const QString& Sciezka, TTypZestawienia Zestawienie, TTypUnitEksport Format) const;

    // The extension of the format's files, without the dot.
    static QString Rozszerzenie(TTypUnitEksport Format);
    // A sheet name spreadsheets accept: without []:*?/\ and control characters, no apostrophe at
    // either end, at most 31 characters, never empty.
    static QString NazwaArkusza(const QString& ANazwa);

    // One sheet "Baza Sarvo", one row per list, one text cell per text.
    static QString DajXMLZListy(const QList<QStringList>& Tabela);
    // UTF-8 with a byte-order mark. The file is replaced only once all of it is written; any
    // failure raises EInOutError and leaves an earlier file as it was.
    static void SaveToFile(const QString& Sciezka, const QString& Lancuch);
    // The same safe write of any bytes; every file the exports make goes through it.
    static void ZapiszDane(const QString& Sciezka, const QByteArray& Dane);

    // A text made fit for a file name: the characters file systems refuse become "-".
    static QString NazwaPliku(const QString& ATekst);
    // The name proposed for a file made from a project: "<project> - <what>.<ext>", or
    // "<what>.<ext>" for a project without a name; a name, never a path.
    static QString NazwaPlikuProjektu(const QString& AProjekt, const QString& ACo, const QString& ARozszerzenie);
    // Proposed name of the catalogue export: "BazaSarvo." + short date + ".xls" (or the extension
    // of the format asked for).
    static QString DajNazwePlikuBazy(const QDate& DataBazy, TTypUnitEksport Format = teXLS);
    // The whole catalogue export view written as a workbook: .xlsx when the path ends so,
    // SpreadsheetML otherwise.
    static void EksportujBaze(TDane& Dane, const QString& Sciezka);

    // The closure a wells list names, as the wells grid shows it: the first cover, cone, manhole
    // top or gully (or other closure part, outside the optimised view), never a seal or a ring.
    static QString NazwaZwienczenia(const TStudnia* AStudnia, bool AWidokOptymalizowany);

    bool WidokOptymalizowany = false;
    const QString SEPARATOR = QStringLiteral("\t");

private:
    // What a number is, for the display format of a workbook cell.
    enum TJednostka { jSztuki, jZlote, jMetry, jMilimetry, jProcent };
    struct TKomorka {
        QString Tekst;
        double Liczba = 0;
        int Miejsca = -1;  // decimals of a number cell; -1 for a text cell
        TJednostka Jednostka = jSztuki;
        bool Suma = false;  // in a totals row: the sum of the column over the rows since the header
    };
    enum TRodzajWiersza { rwDane, rwNaglowek, rwRazem };
    struct TWiersz {
        QList<TKomorka> Komorki;
        bool SeparatorNaKoncu = false;
        TRodzajWiersza Rodzaj = rwDane;
    };
    using TArkusz = QList<TWiersz>;
    // The same statement differs a little between the formats.
    enum TWariant { wCSV, wXLS, wXLSX };

    TArkusz DajArkusz(TTypZestawienia Zestawienie, TWariant Wariant) const;
    TArkusz DajStudzienki(TWariant Wariant) const;
    TArkusz DajZestawienieElementow(TWariant Wariant) const;
    TArkusz DajSpecyfikacje(TWariant Wariant) const;

    QString DoCSV(const TArkusz& Arkusz) const;
    static QString DoXLS(const QString& NazwaArkusza, const TArkusz& Arkusz);
    static QByteArray DoXLSX(const QString& NazwaArkusza, const TArkusz& Arkusz);
    // The number a workbook cell stores: rounded to what its unit means.
    static double Zaokraglona(const TKomorka& K);

    static TKomorka Tekst(const QString& ATekst) { return {ATekst, 0, -1}; }
    static TKomorka Liczba(double ALiczba, int AMiejsca, TJednostka AJednostka = jSztuki) {
        return {QString(), ALiczba, AMiejsca, AJednostka};
    }
    static TKomorka Suma(double ALiczba, TJednostka AJednostka = jZlote, int AMiejsca = 2) {
        return {QString(), ALiczba, AMiejsca, AJednostka, true};
    }
    static TWiersz Naglowek(const QStringList& Teksty);
    // "Razem" in the first of AKolumny cells and the sums in theirs.
    static TWiersz WierszRazem(int AKolumny, const QList<QPair<int, TKomorka>>& ASumy);

    const TProjekt* FProjekt;
};
