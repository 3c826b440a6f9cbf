/*
 * Logs the command under the document's name and runs its steps with history suspended. On a
 * std::exception it logs the error, tries Przywroc (whose own failure is only logged), calls
 * PoPrzywroceniu, and rethrows the original exception.
 */
#include "Dokumenty/TOperacjaDokumentu.h"

#include "Historia/TWstrzymanieHistorii.h"
#include "Logi/TLog.h"

#include <exception>

bool TOperacjaDokumentu::Wykonaj(const char* ANazwa, const std::function<bool()>& AKroki) const {
    const QString kto = QLatin1String(Dokument) + QStringLiteral(": ");
    Log().Add(kto + QLatin1String(ANazwa));
    try {
        // The guard is a local of the try block, so it is destroyed before the catch block and the
        // rollback run.
        TWstrzymanieHistorii historia(Historia);
        return AKroki();
    } catch (const std::exception& E) {
        Log().AddError(kto + QLatin1String(ANazwa) + QStringLiteral(" przerwane: ") + QString::fromUtf8(E.what()));
        try {
            if (Przywroc) Przywroc();
        } catch (const std::exception& B) {
            Log().AddError(QStringLiteral("Nie przywrócono stanu sprzed polecenia: ") + QString::fromUtf8(B.what()));
        }
        if (PoPrzywroceniu) PoPrzywroceniu();
        throw;
    }
}
