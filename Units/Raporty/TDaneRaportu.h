#pragma once
// The data of the six printed reports, built from the project as it is now: the named data sets
// the report layouts print, record by record, with their detail records, and which optional
// blocks the project's print options let through. The layouts and the renderer live with the
// windows; this part needs no window, so the batch tool prints the same reports.
#include "Encje/TypyProste.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

class TProjekt;

// One record: printed texts by field name (a name not answered prints empty) and the records of
// its detail set.
struct TRekordRaportu {
    QHash<QString, QString> Pola;
    QList<TRekordRaportu> Szczegoly;
    QString operator[](const QString& APole) const { return Pola.value(APole); }
};

struct TZbiorRaportu {
    QString Nazwa;
    QList<TRekordRaportu> Rekordy;
};

struct TDaneRaportu {
    TTypZestawienia Typ = tzStudzienki;
    bool Optymalizowany = false;
    // "Dane Projektu": exactly one record.
    TRekordRaportu DaneProjektu;
    // The report's sets in the order the layout prints them.
    QList<TZbiorRaportu> Zbiory;

    // Optional blocks.
    bool Naglowek = true;            // title band with the logo and contact block
    bool OpisProjektu = true;        // "Opis projektu : "
    bool DaneInwestora = true;       // "Dane inwestora :"
    bool Uwagi = true;               // remarks and the price-list line
    bool SporzadzilWidoczne = true;  // "Zestawienie sporządził : " (a designer is named)
    bool MiejscowoscWidoczna = true; // "Miejscowość: " (a place is named)
    bool DaneInwestoraFormularza = true;  // investor block of the order forms

    const TZbiorRaportu* Zbior(const QString& ANazwa) const;
    bool Pusty() const;
};

// The data of one report. AKolejnosc is the display order of the window's grid for the wells
// report (well indexes) and the summary (entry indexes of the summary list); empty means the
// project's own order. The values are always the project's current ones.
TDaneRaportu DajDaneRaportu(const TProjekt& AProjekt, TTypZestawienia ATyp, bool AOptymalizowany, const QDate& ADataCennika,
                            const QList<int>& AKolejnosc = {});

// The rows of a report as a CSV file (separator ";", one line per row, column titles first;
// the detailed list one line per element with its well, the order forms one block per section).
// Texts a spreadsheet would run as formulas are written as text.
QString CsvRaportu(const TDaneRaportu& ADane);
// The same rows as plain text (the title and the project first, cells separated by TAB, lines
// by CR LF) and as an HTML page (one table per set, its titles as the header row).
QString TekstRaportu(const TDaneRaportu& ADane);
QString HtmlRaportu(const TDaneRaportu& ADane);

// Title, heading, orientation and picture files of the report kinds.
struct TOpisRaportu {
    QString Tytul;
    bool Poziomo = false;
};
TOpisRaportu DajOpisRaportu(TTypZestawienia ATyp);
