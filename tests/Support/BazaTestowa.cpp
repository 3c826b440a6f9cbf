/*
 * Builds a catalogue database in a temporary folder from SQL text and reads it back through direct
 * SQLite calls. Every operation opens its own short connection through Polaczenie, so no
 * connection stays open between a test's steps and the program under test sees each committed
 * change. Construction runs the schema, or the caller's own SQL, plus the rows in one transaction.
 * Wykonaj runs further statements, and Wiersze and Wartosc flatten query results into text through
 * CzytajWiersze.
 */
#include "BazaTestowa.h"

#include "Instalacja.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {
// Owns one connection for a scope and closes it on every exit, including an exception thrown by
// Exec. Foreign keys are switched on because SQLite leaves them off on each new connection, so a
// fixture that breaks the schema's keys throws.
struct Polaczenie {
    sqlite3* db = nullptr;
    explicit Polaczenie(const QString& p) {
        if (sqlite3_open(p.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("open");
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    }
    ~Polaczenie() { sqlite3_close(db); }
};

void Exec(sqlite3* db, const QString& Sql) {
    char* blad = nullptr;
    if (sqlite3_exec(db, Sql.toUtf8().constData(), nullptr, nullptr, &blad) != SQLITE_OK) {
        // The message is copied before sqlite3_free releases it; a null message becomes "?".
        const std::string t = blad ? blad : "?";
        sqlite3_free(blad);
        throw std::runtime_error("fixture SQL: " + t);
    }
}
}  // namespace

// FSciezka is built from FTmp.path(), which works because FTmp is declared before FSciezka and so
// is constructed first.
TBazaTestowa::TBazaTestowa(TBezSchematu, const QString& Sql) : FSciezka(FTmp.path() + QStringLiteral("/baza.db")) {
    Polaczenie p(FSciezka);
    // One transaction: a fixture is built in a moment instead of a write per statement.
    Exec(p.db, QStringLiteral("BEGIN;\n") + Sql + QStringLiteral("\nCOMMIT;"));
}

// The newline keeps the schema's last line and the first line of Tresc apart.
TBazaTestowa::TBazaTestowa(const QString& Tresc) : TBazaTestowa(TBezSchematu{}, Schemat() + QLatin1Char('\n') + Tresc) {}

QString TBazaTestowa::Schemat() {
    return QString::fromUtf8(
        TInstalacjaTestowa::CzytajPlik(TInstalacjaTestowa::ZrodlaDanych() + QStringLiteral("/sql/00_schema.sql")));
}

void TBazaTestowa::Wykonaj(const QString& Sql) const { Wykonaj(FSciezka, Sql); }

void TBazaTestowa::Wykonaj(const QString& Plik, const QString& Sql) {
    Polaczenie p(Plik);
    Exec(p.db, Sql);
}

namespace {
QStringList CzytajWiersze(const QString& Sciezka, const QString& Sql) {
    Polaczenie p(Sciezka);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(p.db, Sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(p.db));
    QStringList wiersze;
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList kolumny;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            // sqlite3_column_text turns numbers into text and gives null only for a SQL NULL,
            // which is then written as the word NULL.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            kolumny.append(t ? QString::fromUtf8(t) : QStringLiteral("NULL"));
        }
        wiersze.append(kolumny.join(QLatin1Char('|')));
    }
    sqlite3_finalize(st);
    return wiersze;
}
}  // namespace

// Example: rows (1, 'a') and (2, NULL) give "1|a;2|NULL"; no rows give empty text.
QString TBazaTestowa::Wiersze(const QString& Sql) const { return CzytajWiersze(FSciezka, Sql).join(QLatin1Char(';')); }

QString TBazaTestowa::Wartosc(const QString& Sql) const { return Wartosc(FSciezka, Sql); }

QString TBazaTestowa::Wartosc(const QString& Plik, const QString& Sql) {
    const QStringList w = CzytajWiersze(Plik, Sql);
    // Only the text before the first "|" is kept, so a first column whose own text is "a|b" comes
    // back as "a".
    return w.isEmpty() ? QString() : w.first().section(QLatin1Char('|'), 0, 0);
}

// Meant to run after Schemat(); the Konfiguracja row has no column list, so it depends on the
// column order the schema gives that table.
QString TBazaTestowa::TrescPodstawowa() {
    return QStringLiteral(R"SQL(
INSERT INTO Konfiguracja VALUES ('2026-03-01', '2026-02-15', '2026-01-20', '3.1.0');
INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES
    ('KIN', 'Kinety', 1, 1), ('TRZ', 'Rury', 1, 2), ('STA', 'Wycofane', 0, 3);
INSERT INTO Slown_NaglowkiKolumn (Id, Lp) VALUES ('315', 2), ('200', 1);
INSERT INTO Slown_NaglowkiWierszy (Id, Lp) VALUES ('MON', 9), ('0', 1), ('45', 2);
INSERT INTO Elementy (Indeks, SAP, Nazwa, IdTypElementu, IdRodzajUpustu, IdRelTyp, HMin, HMax, Cena, Rysunek, Lp)
VALUES ('K1', '100', 'Kineta 1', 'K', 'KIN', 'Kineta', 800, 800, 4000, 'k.jpg', 1),
       ('R1', '200', 'Rura 1 m', 'T', 'TRZ', 'Rura', 250, 1000, 800, 'r.jpg', 2),
       ('R2', '200', 'Rura 2 m', 'T', 'TRZ', 'Rura', 250, 2000, 1500, 'r.jpg', 3),
       ('U1', NULL, 'Uszczelka', 'T', 'STA', 'Uszczelka', 0, 0, 90, NULL, 4);
INSERT INTO Elementy_TypyStudni VALUES ('K1', 'R1000'), ('R1', 'R1000'), ('R2', 'R1000'), ('U1', 'R1000'), ('R1', 'R600');
INSERT INTO Int_RysunkiStudniKlasyZwienczen VALUES ('R1000', 'A15', 1, 'Przekrój', 't1.jpg'), ('R1000', 'B125', 1, 'Przekrój', 't1.jpg');
INSERT INTO Relacje VALUES ('R1000', 'Kineta', 'Uszczelka', 0), ('R1000', 'Uszczelka', 'Rura', 1);
)SQL");
}
