#pragma once
// Statements of a project (wells list, element summary, detailed list per well) as tab-separated
// text or as a SpreadsheetML workbook, the one-sheet workbook of a plain table, and the writing of
// either to a file. The summaries are read as they stand: the caller rebuilds them first
// (PrzeliczZestawienia).
#include "Encje/TypyProste.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDane;
class TProjekt;
class TStudnia;

enum TTypUnitEksport : int { teCSV, teXLS };

class TEksport {
public:
    TEksport(const TProjekt* AProjekt, bool AWidokOptymalizowany);

    QString DajCSV(TTypZestawienia TypZestawienia) const;
    QString DajXLS(TTypZestawienia Zestawienie) const;
    QString Daj(TTypZestawienia Zestawienie, TTypUnitEksport Format) const;

    // One sheet "Baza Sarvo", one row per list, one text cell per text.
    static QString DajXMLZListy(const QList<QStringList>& Tabela);
    // UTF-8 with a byte-order mark. The file is replaced only once all of it is written; any
    // failure raises EInOutError and leaves an earlier file as it was.
    static void SaveToFile(const QString& Sciezka, const QString& Lancuch);

    // Proposed name of the catalogue export: "BazaSarvo." + short date + ".xls".
    static QString DajNazwePlikuBazy(const QDate& DataBazy);
    // The whole catalogue export view written as a workbook.
    static void EksportujBaze(TDane& Dane, const QString& Sciezka);

    // The closure a wells list names, as the wells grid shows it: the first cover, cone, manhole
    // top or gully (or other closure part, outside the optimised view), never a seal or a ring.
    static QString NazwaZwienczenia(const TStudnia* AStudnia, bool AWidokOptymalizowany);

    bool WidokOptymalizowany = false;
    const QString SEPARATOR = QStringLiteral("\t");

private:
    struct TKomorka {
        QString Tekst;
        double Liczba = 0;
        int Miejsca = -1;  // decimals of a number cell; -1 for a text cell
    };
    struct TWiersz {
        QList<TKomorka> Komorki;
        bool SeparatorNaKoncu = false;
    };
    using TArkusz = QList<TWiersz>;

    TArkusz DajArkusz(TTypZestawienia Zestawienie, bool Xls) const;
    TArkusz DajStudzienki(bool Xls) const;
    TArkusz DajZestawienieElementow(bool Xls) const;
    TArkusz DajSpecyfikacje(bool Xls) const;

    QString DoCSV(const TArkusz& Arkusz) const;
    static QString DoXLS(const QString& NazwaArkusza, const TArkusz& Arkusz);

    static TKomorka Tekst(const QString& ATekst) { return {ATekst, 0, -1}; }
    static TKomorka Liczba(double ALiczba, int AMiejsca) { return {QString(), ALiczba, AMiejsca}; }
    static TWiersz Naglowek(const QStringList& Teksty);

    const TProjekt* FProjekt;
};
