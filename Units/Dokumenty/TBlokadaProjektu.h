#pragma once
// A lock file beside a project open in the program: another instance that opens the same project
// learns who has it (host and process) and offers to open it read-only, instead of two instances
// overwriting each other's work. A lock left by a process of this host that has ended is taken
// over; one of another host, whose process cannot be asked, is offered for takeover once it is
// older than GodzinyPorzucenia. The batch tool takes the same lock for every command that writes.
#include <QString>
#include <memory>
#include <optional>

class TInterakcja;

class TBlokadaProjektu {
public:
    struct TWlasciciel {
        QString Host;
        qint64 Pid = 0;
        qint64 WiekS = 0;        // since the lock was written
        bool Porzucona = false;  // another host's, older than GodzinyPorzucenia
    };

    ~TBlokadaProjektu();
    TBlokadaProjektu(const TBlokadaProjektu&) = delete;
    TBlokadaProjektu& operator=(const TBlokadaProjektu&) = delete;

    // Who else has the project open: a live process of this host other than this one, or any
    // process of another host; nothing when the project is free or this process has it.
    static std::optional<TWlasciciel> Wlasciciel(const QString& AProjekt);
    // The lock for this process; null when another one holds it or the folder takes no file
    // (a read-only folder: the project then opens without a lock).
    static std::unique_ptr<TBlokadaProjektu> Zajmij(const QString& AProjekt);
    // The lock of AWlasciciel, which the user agreed to be left by a program that has ended, is
    // replaced by this process's; null when it names another owner by now.
    static std::unique_ptr<TBlokadaProjektu> Przejmij(const QString& AProjekt, const TWlasciciel& AWlasciciel);
    // Before a project is opened: takes its lock, offers an abandoned one for takeover, or asks
    // through AInterakcja whether to open it read-only when another instance has it.
    // *ATylkoDoOdczytu tells which; false when the user declined to open it at all.
    static bool Otworz(const QString& AProjekt, TInterakcja& AInterakcja, std::unique_ptr<TBlokadaProjektu>& ABlokada,
                       bool& ATylkoDoOdczytu);

    const QString& Plik() const { return FSciezka; }
    // The lock's time set to now while it still names this process: a project kept open for
    // days is never taken by another host for one left behind.
    void Odswiez() const;
    // The lock file of a project (beside the file a link points to).
    static QString Sciezka(const QString& AProjekt);
    static QString Opis(const TWlasciciel& AWlasciciel);
    // "13 godz. 5 min"
    static QString Wiek(qint64 ASekundy);
    // "%1": the host and process id.
    static const QString Pytanie;
    // "%1" the host, "%2" the process id, "%3" the lock's age.
    static const QString PytaniePrzejecia;
    // A lock of another host older than this is offered for takeover (user settings).
    static constexpr int DomyslneGodzinyPorzucenia = 12;
    static void UstawGodzinyPorzucenia(int AGodziny);

private:
    explicit TBlokadaProjektu(QString ASciezka) : FSciezka(std::move(ASciezka)) {}
    static std::unique_ptr<TBlokadaProjektu> Zajmij(const QString& AProjekt, const TWlasciciel* APrzejmowana);
    QString FSciezka;
};
