#pragma once
// The batch front end runs on the same installation and local folder as the program: it goes
// through the same start-up (first-run preparation, catalogue check and loading), without windows.
#include "Helpers/TInterakcja.h"
#include "Platforma/Wyjatek.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TStartProgramu;

// Messages go to standard error; questions take the answer that keeps the user's data (a
// project's outdated prices stay, with a note on standard error).
class TInterakcjaCli : public TInterakcja {
public:
    void Komunikat(const QString& Tekst, const QString& Tytul, TIkona Ikona) override;
    bool PytanieTakNie(const QString& Tekst, const QString& Tytul, TIkona Ikona = TIkona::Pytanie) override;
};

class TSrodowiskoCli {
public:
    explicit TSrodowiskoCli(const QString& SciezkaProgramu);
    ~TSrodowiskoCli();
    // Nothing when the program-wide objects are ready; otherwise the exit code of the failure.
    std::optional<int> Uruchom();
    TInterakcja& Interakcja() { return FInterakcja; }

private:
    QString FSciezkaProgramu;
    TInterakcjaCli FInterakcja;
    std::unique_ptr<TStartProgramu> FStart;
};

// Output that could not be written (a full disk, a closed standard output): exit code 1.
class EBladZapisu : public Exception {
public:
    using Exception::Exception;
};

// Raises EBladZapisu when standard output takes not all of the text.
void PiszWyjscie(const QString& Tekst);
void PiszBlad(const QString& Tekst);
