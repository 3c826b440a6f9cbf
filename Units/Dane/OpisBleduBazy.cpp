/*
 * Builds the text for a SQLite failure: the library's own message, led by a Polish cause when the
 * failure concerns the file, a lock, space or permissions.
 */
#include "Dane/OpisBleduBazy.h"

#include <sqlite3.h>

QString OpisBleduBazy(sqlite3* ADb, int AKod) {
    // With a connection, its last error message is used; without one, the generic text for the
    // code.
    const QString tekst = QString::fromUtf8(ADb ? sqlite3_errmsg(ADb) : sqlite3_errstr(AKod));
    QString polski;
    // Masking keeps the primary code, so extended codes such as SQLITE_IOERR_READ map as
    // SQLITE_IOERR does.
    switch (AKod & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: polski = QStringLiteral("plik katalogu jest uszkodzony"); break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: polski = QStringLiteral("katalog jest zablokowany przez inny program"); break;
    case SQLITE_CANTOPEN: polski = QStringLiteral("nie można otworzyć pliku katalogu"); break;
    case SQLITE_FULL: polski = QStringLiteral("brak miejsca na dysku"); break;
    case SQLITE_IOERR: polski = QStringLiteral("błąd odczytu lub zapisu pliku katalogu"); break;
    case SQLITE_READONLY: polski = QStringLiteral("plik katalogu jest tylko do odczytu"); break;
    case SQLITE_PERM: polski = QStringLiteral("brak uprawnień do pliku katalogu"); break;
    default: return tekst;
    }
    return polski + QStringLiteral(" (") + tekst + QLatin1Char(')');
}
