#pragma once
// A throw-away catalogue file built from SQL text: the shipped schema (or a schema of the test's
// own) plus the test's rows; small helpers read values back behind the program's back.
#include <QString>
#include <QTemporaryDir>

class TBazaTestowa {
public:
    // Tresc runs after the shipped schema.
    explicit TBazaTestowa(const QString& Tresc = {});
    // A database of the test's own making, without the shipped schema.
    struct TBezSchematu {};
    TBazaTestowa(TBezSchematu, const QString& Sql);

    const QString& Sciezka() const { return FSciezka; }
    void Wykonaj(const QString& Sql) const;
    // The first column of the first row as text, null as "NULL", no row as empty text.
    QString Wartosc(const QString& Sql) const;
    // Every row, columns joined by "|", rows by ";".
    QString Wiersze(const QString& Sql) const;

    // The same on any database file, e.g. a copy of the shipped catalogue.
    static void Wykonaj(const QString& Plik, const QString& Sql);
    static QString Wartosc(const QString& Plik, const QString& Sql);

    static QString Schemat();
    // Rows shared by the tests: configuration, categories, headers and a few elements.
    static QString TrescPodstawowa();

private:
    QTemporaryDir FTmp;
    QString FSciezka;
};
