/*
 * Wraps one SQLite savepoint named "kamzar". The constructor opens it and Commit releases it. If
 * Commit did not succeed, the destructor rolls back to the savepoint and then releases it,
 * ignoring errors. Because SQLite's ROLLBACK TO and RELEASE act on the newest savepoint of that
 * name, nested guards unwind innermost first.
 */
#include "Dane/TTransakcjaBazy.h"

#include "Dane/WyjatkiDanych.h"

#include <sqlite3.h>

namespace {
// A null connection or any SQLite failure becomes an EBladBazy carrying SQLite's own message.
void Wykonaj(sqlite3* db, const char* sql) {
    if (!db) throw EBladBazy(QStringLiteral("Brak połączenia z bazą danych"));
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EBladBazy(QString::fromUtf8(sqlite3_errmsg(db)));
}
}  // namespace

TTransakcjaBazy::TTransakcjaBazy(sqlite3* Polaczenie) : FDb(Polaczenie) { Wykonaj(FDb, "SAVEPOINT kamzar"); }

TTransakcjaBazy::~TTransakcjaBazy() {
    if (FZatwierdzona || !FDb) return;
    // A failure that already ended the transaction leaves no savepoint; that is fine here.
    sqlite3_exec(FDb, "ROLLBACK TO kamzar", nullptr, nullptr, nullptr);
    sqlite3_exec(FDb, "RELEASE kamzar", nullptr, nullptr, nullptr);
}

void TTransakcjaBazy::Commit() {
    Wykonaj(FDb, "RELEASE kamzar");
    // The flag is set only after RELEASE succeeded, so a failed commit still leaves the rollback
    // to the destructor.
    FZatwierdzona = true;
}
