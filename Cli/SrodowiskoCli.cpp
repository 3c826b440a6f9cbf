/*
 * Writes text to standard output and standard error as UTF-8 and supplies the windowless
 * interaction and start-up. Uruchom builds TStartProgramu with that interaction and runs its
 * start-up steps in order. Any failure there is turned into exit code 2.
 */
#include "SrodowiskoCli.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Platforma/Wyjatek.h"
#include "StartProgramu/TStartProgramu.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// Succeeds only when every byte was written and the flush succeeded, so a partial write also
// counts as a failure.
bool pisz(FILE* f, const QString& s) {
    const QByteArray b = s.toUtf8();
    const size_t n = std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), f);
    return std::fflush(f) == 0 && n == static_cast<size_t>(b.size());
}
}  // namespace

void PiszWyjscie(const QString& Tekst) {
    // errno is cleared so that strerror reports the cause of this write rather than an earlier
    // one.
    errno = 0;
    if (!pisz(stdout, Tekst))
        throw EBladZapisu(QStringLiteral("Nie można zapisać wyniku na standardowe wyjście: ") + QString::fromLocal8Bit(std::strerror(errno)));
}

// The result of writing to standard error is ignored.
void PiszBlad(const QString& Tekst) { pisz(stderr, Tekst); }

void TInterakcjaCli::Komunikat(const QString& Tekst, const QString& Tytul, TIkona) {
    PiszBlad(Tytul + QStringLiteral(": ") + Tekst.trimmed() + QLatin1Char('\n'));
}

bool TInterakcjaCli::PytanieTakNie(const QString& Tekst, const QString&, TIkona) {
    // Refreshing outdated prices would reprice the user's offer unasked: the project keeps its own.
    if (Tekst == TDokumentProjektu::PytanieONieaktualneCeny) {
        PiszBlad(QStringLiteral("Uwaga: ceny w projekcie różnią się od cen w bazie danych; zachowano ceny projektu.\n"));
        return false;
    }
    return true;
}

TSrodowiskoCli::TSrodowiskoCli(const QString& SciezkaProgramu) : FSciezkaProgramu(SciezkaProgramu) {}

TSrodowiskoCli::~TSrodowiskoCli() = default;

std::optional<int> TSrodowiskoCli::Uruchom() {
    constexpr int KodOdmowy = 2;
    try {
        // Pauses are switched off, then settings and logs start, before the protected block runs.
        // A message from a throw is printed, and a true result from UruchomBlokChroniony gives
        // exit code 2.
        FStart = std::make_unique<TStartProgramu>(FInterakcja, FSciezkaProgramu, QStringList{});
        FStart->Pauzy = false;
        FStart->StartUstawieniaStale();
        FStart->StartLogi();
    } catch (const Exception& e) {
        PiszBlad(e.Message() + QLatin1Char('\n'));
        return KodOdmowy;
    }
    if (FStart->UruchomBlokChroniony({})) return KodOdmowy;
    return std::nullopt;
}
