/*
 * Turns an exception that ends start-up into a log entry, an error box and the exit code
 * KodBleduStartu. When E is the platform Exception, the message and stack trace come from it;
 * otherwise the text comes from what() and the trace is empty.
 */
#include "Wyjatki/TExceptionHandler.h"

#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Wyjatki/Wyjatki.h"

int TExceptionHandler::ShowMessageAndCloseApplication(const std::exception& E, TInterakcja& Interakcja) {
    const auto* k = dynamic_cast<const Exception*>(&E);
    const QString tekst = k ? k->Message() : QString::fromUtf8(E.what());
    const QString slad = k ? k->StackTrace() : QString();
    // Only these three start-up failures show their own message and trace. Every other exception,
    // Exception or not, shows a generic text and is logged as an error.
    const bool znany = dynamic_cast<const ECanNotCreateLocalFolderException*>(&E) ||
                       dynamic_cast<const EDatabaseBackupFailure*>(&E) ||
                       dynamic_cast<const ECanNotRefreshLocalDataException*>(&E);
    if (znany) {
        Log().Add(QStringLiteral("ERR:") + tekst);
        Log().Add(QStringLiteral("Trace") + slad);
        Interakcja.Komunikat(tekst + QLatin1Char('\n') + slad, QStringLiteral("Błąd"), TIkona::Blad);
    } else {
        Log().AddError(QStringLiteral("Nieznany błąd: ") + tekst + slad);
        Interakcja.Komunikat(QStringLiteral("Nieznany błąd"), QStringLiteral("Błąd"), TIkona::Blad);
    }
    return KodBleduStartu;
}
