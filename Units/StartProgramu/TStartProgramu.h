#pragma once
// The start-up sequence from the process entry to the running main window: command-line
// switches, installation settings, log, installation and local folder checks with the
// first-run preparation, and the database and catalogue stages.
#include "Platforma/TComponent.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TDane;
class TGlobalne;
class TInternet;
class TInterakcja;
class TLog;
class TUstawieniaStale;
class TUstawieniaZmienne;

class TStartProgramu {
public:
    using TStatusEvent = std::function<void(TStartProgramu* Sender, const QString& Status)>;

    // Handles the switches at once (Argumenty without the program path). When a switch ends
    // the run, KodWyjscia() holds the exit code and nothing else may follow.
    TStartProgramu(TInterakcja& Interakcja, const QString& SciezkaProgramu, const QStringList& Argumenty);
    ~TStartProgramu();

    std::optional<int> KodWyjscia() const { return FKodWyjscia; }

    void StartUstawieniaStale();
    void StartLogi();

    void SprawdzProgram1();
    void SprawdzProgarm1PlikiInstalacyjne();
    void SprawdzProgram1PlikiLokalne();
    // A damaged local catalogue is archived and replaced by the shipped one; one that cannot be
    // opened for another reason (a lock outlasting the wait) ends the start with its cause.
    void SprawdzProgram1StanBazy();
    bool SprawdzProgram1SprawdzBazy();
    void SprawdzProgram1WgrajNowaBaze(bool KopiujUstawienia);
    void StartUstawieniaZmienne();
    void SprawdzProgram2Bazy();
    void SprawdzProgram3Internet();
    void SprawdzProgram3AktualizujZInternetu();
    void StartDane();
    void StartGlobalne();

    // Steps 6 to 10 of the sequence inside the guarded block; UtworzOkna makes the windows.
    // Returns the exit code when a failure ended the run, nothing when start-up went through.
    std::optional<int> UruchomBlokChroniony(const std::function<void()>& UtworzOkna);

    TStatusEvent OnStatusChange;
    bool WyczyszczoneStdPredefiniowane = false;
    bool PobranoAktualizacjeBazy = false;
    bool UruchomionoNowaWersjaProgramu = false;
    // The pauses only let the splash be read; tests switch them off.
    bool Pauzy = true;
    // The moment that names an archive folder; tests fix it.
    std::function<QDateTime()> Zegar = [] { return QDateTime::currentDateTime(); };

    TUstawieniaStale* Ustawienia() const { return FUstawienia.get(); }
    TLog* LogProgramu() const { return FLog.get(); }
    TUstawieniaZmienne* UstawieniaUzytkownika() const { return FUstawieniaZmienne.get(); }
    TDane* DaneProgramu() const { return FDane.get(); }
    TGlobalne* GlobalneProgramu() const { return FGlobalne.get(); }
    TInternet* InternetProgramu() const { return FInternet.get(); }

    static const QString TekstPomocy;
    static const QString TekstOdmowyUsuniecia;

private:
    void Status(const QString& Tekst);
    void Pauza(int ms) const;
    int WyczyscDaneLokalne(const QString& Przelacznik);
    void PierwszeUruchomienie();
    void StartDaneProgramu();
    // The local catalogue moved into a new archive folder and the shipped one copied in its
    // place; the archived file's path.
    QString ArchiwizujIWgrajBaze();
    void PrzeniesUstawieniaDoNowejBazy(const QString& StaraBaza, bool KopiujUstawienia);

    TInterakcja& FInterakcja;
    QString FSciezkaProgramu;
    QString FPierwszyParametr;
    std::optional<int> FKodWyjscia;
    std::unique_ptr<TUstawieniaStale> FUstawienia;
    std::unique_ptr<TLog> FLog;
    std::unique_ptr<TUstawieniaZmienne> FUstawieniaZmienne;
    TOwned<TDane> FDane;
    TOwned<TGlobalne> FGlobalne;
    TOwned<TInternet> FInternet;
};
