/*
 * Wraps one prepared sqlite3_stmt with name-based binding and case-insensitive, name-based column
 * reading. On a connection registered with PamietajPrzygotowane, the constructor takes a statement
 * of the same SQL text out of a process-wide store guarded by one mutex. The destructor hands it
 * back, reset and unbound, until the connection holds 128. On any other connection each object
 * prepares and finalises its own statement. Column names are read once at prepare time and travel
 * with the statement through the store. ZwolnijPrzygotowane finalises what the store holds.
 */
#include "Dane/TZapytanie.h"

#include "Dane/OpisBleduBazy.h"
#include "Dane/WyjatkiDanych.h"

#include <sqlite3.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace {
// Statements of the connections that keep them, by SQL text: parsing a statement costs more than
// running it, and a batch asks the same few questions thousands of times. A statement is out of
// the store while a query holds it, so no two queries ever share one.
struct TPrzygotowane {
    sqlite3_stmt* Stmt;
    // Filled at prepare time so a reused statement needs no second sqlite3_column_name pass.
    QVector<QString> Kolumny;
};
struct TMagazyn {
    std::mutex M;
    // A multimap, because two queries of the same text may be open at once; each returns its own
    // statement, so one text can have several entries.
    std::unordered_map<sqlite3*, std::unordered_multimap<std::string, TPrzygotowane>> Polaczenia;
};
TMagazyn& Magazyn() {
    // A function-local static: built once, on first use, even when two threads get here together.
    static TMagazyn m;
    return m;
}
// Per connection; a batch uses a few dozen texts.
constexpr size_t MaksPrzygotowanych = 128;
}  // namespace

// try_emplace leaves an existing entry, and its statements, untouched when a connection is
// registered twice.
void TZapytanie::PamietajPrzygotowane(sqlite3* Polaczenie) {
    const std::lock_guard l(Magazyn().M);
    Magazyn().Polaczenia.try_emplace(Polaczenie);
}

void TZapytanie::ZwolnijPrzygotowane(sqlite3* Polaczenie) {
    const std::lock_guard l(Magazyn().M);
    const auto it = Magazyn().Polaczenia.find(Polaczenie);
    if (it == Magazyn().Polaczenia.end()) return;
    // Only statements resting in the store are finalised here. A query still alive finds no entry
    // in its destructor and finalises its own.
    for (auto& [sql, p] : it->second) sqlite3_finalize(p.Stmt);
    Magazyn().Polaczenia.erase(it);
}

TZapytanie::TZapytanie(sqlite3* Polaczenie, const QString& Sql) : FDb(Polaczenie) {
    if (!FDb) throw EBladBazy(QStringLiteral("Brak połączenia z bazą danych"));
    const QByteArray tekst = Sql.toUtf8();
    {
        const std::lock_guard l(Magazyn().M);
        const auto polaczenie = Magazyn().Polaczenia.find(FDb);
        if (polaczenie != Magazyn().Polaczenia.end()) {
            FSql = tekst.toStdString();
            // Set even when the lookup misses, so that the statement prepared below goes into the
            // store when this query ends.
            FPamietane = true;
            const auto it = polaczenie->second.find(FSql);
            if (it != polaczenie->second.end()) {
                FStmt = it->second.Stmt;
                // The columns move out with the statement; the entry is erased at once, so no
                // other query can take the same one.
                FKolumny = std::move(it->second.Kolumny);
                polaczenie->second.erase(it);
                return;
            }
        }
    }
    // The byte length is passed, so the text need not end in a null character. On failure the
    // statement is finalised before raising, because a constructor that raises never reaches the
    // destructor.
    if (const int rc = sqlite3_prepare_v2(FDb, tekst.constData(), static_cast<int>(tekst.size()), &FStmt, nullptr); rc != SQLITE_OK) {
        const QString blad = OpisBleduBazy(FDb, rc);
        sqlite3_finalize(FStmt);
        FStmt = nullptr;
        throw EBladBazy(blad);
    }
    const int n = sqlite3_column_count(FStmt);
    FKolumny.reserve(n);
    for (int i = 0; i < n; ++i) FKolumny.append(QString::fromUtf8(sqlite3_column_name(FStmt, i)));
}

TZapytanie::~TZapytanie() {
    if (FPamietane && FStmt) {
        // Reset at once: an unfinished statement would hold the read lock of its transaction.
        sqlite3_reset(FStmt);
        sqlite3_clear_bindings(FStmt);
        const std::lock_guard l(Magazyn().M);
        const auto polaczenie = Magazyn().Polaczenia.find(FDb);
        // At 128 stored statements for the connection, this one falls through and is finalised
        // instead.
        if (polaczenie != Magazyn().Polaczenia.end() && polaczenie->second.size() < MaksPrzygotowanych) {
            polaczenie->second.emplace(std::move(FSql), TPrzygotowane{FStmt, std::move(FKolumny)});
            return;
        }
    }
    // sqlite3_finalize does nothing for a null statement, so a query whose connection keeps no
    // statements always ends here.
    sqlite3_finalize(FStmt);
}

void TZapytanie::Blad() const { throw EBladBazy(QString::fromUtf8(sqlite3_errmsg(FDb))); }

int TZapytanie::IndeksParametru(const char* Nazwa) const {
    // SQLite gives 0 for a name the statement lacks, so a misspelt parameter raises instead of
    // leaving the value unbound.
    const int i = sqlite3_bind_parameter_index(FStmt, Nazwa);
    if (i == 0) throw EBladBazy(QStringLiteral("Nieznany parametr zapytania: ") + QString::fromUtf8(Nazwa));
    return i;
}

TZapytanie& TZapytanie::Bind(const char* Nazwa, const QString& Wartosc) {
    const QByteArray t = Wartosc.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since the UTF-8 buffer t dies when this method
    // returns.
    if (sqlite3_bind_text(FStmt, IndeksParametru(Nazwa), t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
        Blad();
    return *this;
}

TZapytanie& TZapytanie::Bind(const char* Nazwa, qint64 Wartosc) {
    if (sqlite3_bind_int64(FStmt, IndeksParametru(Nazwa), Wartosc) != SQLITE_OK) Blad();
    return *this;
}

TZapytanie& TZapytanie::Bind(const char* Nazwa, double Wartosc) {
    if (sqlite3_bind_double(FStmt, IndeksParametru(Nazwa), Wartosc) != SQLITE_OK) Blad();
    return *this;
}

TZapytanie& TZapytanie::BindNull(const char* Nazwa) {
    if (sqlite3_bind_null(FStmt, IndeksParametru(Nazwa)) != SQLITE_OK) Blad();
    return *this;
}

bool TZapytanie::Nastepny() {
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The statement must be usable again after a failed step (a caller may carry on).
    const QString blad = OpisBleduBazy(FDb, rc);
    // The reset makes the statement runnable again; the message is taken first, because the reset
    // could change it.
    sqlite3_reset(FStmt);
    throw EBladBazy(blad);
}

int TZapytanie::Wykonaj() {
    while (Nastepny()) {
    }
    // sqlite3_changes counts the rows of the connection's latest INSERT, UPDATE or DELETE.
    return sqlite3_changes(FDb);
}

void TZapytanie::Reset() {
    sqlite3_reset(FStmt);
    sqlite3_clear_bindings(FStmt);
}

int TZapytanie::LiczbaKolumn() const { return static_cast<int>(FKolumny.size()); }

QString TZapytanie::NazwaKolumny(int i) const { return FKolumny.value(i); }

QStringList TZapytanie::NazwyKolumn() const { return QStringList(FKolumny.begin(), FKolumny.end()); }

// A linear scan in which the first match wins. For example, "indeks" finds a column named
// "Indeks".
int TZapytanie::Kolumna(const QString& Nazwa) const {
    for (int i = 0; i < FKolumny.size(); ++i)
        if (FKolumny[i].compare(Nazwa, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

int TZapytanie::WymaganaKolumna(const QString& Nazwa) const {
    const int i = Kolumna(Nazwa);
    if (i < 0) throw EBladBazy(QStringLiteral("Brak kolumny: ") + Nazwa);
    return i;
}

QString TZapytanie::Tekst(int i) const {
    // The length comes from sqlite3_column_bytes after sqlite3_column_text, so text holding a zero
    // byte is kept whole. SQL NULL gives a null QString.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, i));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(FStmt, i)) : QString();
}

QString TZapytanie::Tekst(const QString& Nazwa) const { return Tekst(WymaganaKolumna(Nazwa)); }

bool TZapytanie::JestNull(const QString& Nazwa) const {
    // Tells a stored NULL apart from empty text, which Tekst reports the same way.
    return sqlite3_column_type(FStmt, WymaganaKolumna(Nazwa)) == SQLITE_NULL;
}
