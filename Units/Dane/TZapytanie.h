#pragma once
// One prepared SQLite statement: parameters bound by name, rows read by column name. Prepared
// once and reset between runs, finalised when it goes out of scope, or, on a connection that keeps
// its statements, kept for the next query of the same text.
#include <QString>
#include <QStringList>
#include <QVector>

#include <string>

struct sqlite3;
struct sqlite3_stmt;

class TZapytanie {
public:
    // Raises EBladBazy when SQLite refuses the text.
    TZapytanie(sqlite3* Polaczenie, const QString& Sql);
    ~TZapytanie();

    // The connection keeps its statements from now on; ZwolnijPrzygotowane finalises them and must
    // come before the connection is closed.
    static void PamietajPrzygotowane(sqlite3* Polaczenie);
    static void ZwolnijPrzygotowane(sqlite3* Polaczenie);
    TZapytanie(const TZapytanie&) = delete;
    TZapytanie& operator=(const TZapytanie&) = delete;

    // Names include the leading colon (":Indeks"); a name the statement does not hold raises.
    TZapytanie& Bind(const char* Nazwa, const QString& Wartosc);
    TZapytanie& Bind(const char* Nazwa, qint64 Wartosc);
    TZapytanie& Bind(const char* Nazwa, int Wartosc) { return Bind(Nazwa, static_cast<qint64>(Wartosc)); }
    TZapytanie& Bind(const char* Nazwa, double Wartosc);
    TZapytanie& BindNull(const char* Nazwa);

    // Steps once: true with a row to read, false when done; a failure raises EBladBazy.
    bool Nastepny();
    // Runs to the end and gives the number of rows changed.
    int Wykonaj();
    // Ready to run again with new parameters.
    void Reset();

    int LiczbaKolumn() const;
    QString NazwaKolumny(int i) const;
    QStringList NazwyKolumn() const;
    // -1 when the result has no such column.
    int Kolumna(const QString& Nazwa) const;
    bool JestKolumna(const QString& Nazwa) const { return Kolumna(Nazwa) >= 0; }
    // The value as text, null as empty text; a missing column raises EBladBazy.
    QString Tekst(const QString& Nazwa) const;
    QString Tekst(int i) const;
    bool JestNull(const QString& Nazwa) const;

private:
    int IndeksParametru(const char* Nazwa) const;
    int WymaganaKolumna(const QString& Nazwa) const;
    [[noreturn]] void Blad() const;

    sqlite3* FDb;
    sqlite3_stmt* FStmt = nullptr;
    QVector<QString> FKolumny;
    std::string FSql;
    bool FPamietane = false;
};
