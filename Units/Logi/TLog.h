#pragma once
// Diagnostic log: a text file kept open while the log is active. Records are gathered in memory
// and written in blocks: at most a second late, at once for error records, and always before the
// log stops. One run writes at most a set number of bytes; older runs' files are removed at start.
// An inactive log drops every record, so writers never test it (a writer whose record is costly
// to make may ask Active() first).
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <cstdint>
#include <exception>
#include <memory>
#include <atomic>
#include <mutex>

// What bounds the log; the installation settings give the values.
struct TLimityLogu {
    // Bytes one run may write; the rest of the run's records are dropped after one notice.
    qint64 MaksBajtowPrzebiegu = 50LL * 1024 * 1024;
    // Whole-project documents written to the log on every save (a debugging aid, large).
    bool ZrzutyProjektow = false;
    // Earlier runs' files older than this many days are removed at start...
    int DniPrzechowywania = 14;
    // ...and so are the oldest beyond this many bytes in total.
    qint64 MaksBajtowRazem = 200LL * 1024 * 1024;
};

class TLog {
public:
    TLog();  // the first log made becomes the program-wide one
    ~TLog();
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    // Resolves "%data%", creates or truncates the file and writes the header; any failure
    // leaves the log inactive.
    void Start(const QString& Path);
    void Stop();
    bool Active() const { return FActive; }
    const QString& Sciezka() const { return FSciezka; }

    void Add(const QString& AMessage);
    void AddInt(const QString& AMessage);
    void AddError(const QString& ANapis);
    void AddIntError(const QString& ANapis);
    void AddDBError(const QString& ANapis);
    void AddDBError(const std::exception& E);
    // The window's component name and the operation it starts.
    void AddOperation(const QString& NazwaKomponentu, const QString& ANapis);
    // Lines about model objects: identity (address), run-time class name and display name.
    void AddCreateComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa);
    void AddDeleteComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa);
    void AddSetNazwaComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa);
    void AddElementInfo(const void* Obiekt, const QString& Opis);
    // A whole document (a saved project): written only when the limits ask for such dumps.
    void AddZrzut(const QByteArray& ADokument);

    // Writes what is gathered to the file now.
    void Oproznij();

    // The version text of the header; start-up sets it from the installation settings.
    void UstawWersje(const QString& Wersja) { FWersja = Wersja; }
    void UstawLimity(const TLimityLogu& ALimity) { FLimity = ALimity; }
    const TLimityLogu& Limity() const { return FLimity; }

    static QString RozwinSciezke(const QString& Path);
    // Removes earlier runs' files of the name pattern APath ("%data%" standing for the run's
    // time, as Start resolves it): those older than the limit's days, then the oldest while all
    // of them together exceed the limit's bytes. Files of other names, folders and AZachowaj are
    // never touched; a name without the placeholder has no earlier runs. Returns how many went.
    static int UsunStareLogi(const QString& APath, const TLimityLogu& ALimity, const QString& AZachowaj = {},
                             const QDateTime& ATeraz = QDateTime::currentDateTime());

private:
    struct TZastepczy {};
    explicit TLog(TZastepczy) {}  // the inactive stand-in of Log(), never registered
    friend TLog& Log();
    // "(identity)>" + text + class name and ":" when given + the rest.
    void RekordObiektu(const void* Obiekt, QLatin1StringView Tresc, const QString* AKlasa, const QString& Reszta);
    // AWazny: written to disk at once (errors, the closing line).
    void Dopisz(const QString& Linia, bool AWazny = false);
    // Writes the record's time at ADo (21 bytes) and returns the end; FTeraz takes the time.
    char* ZnacznikCzasu(char* ADo);
    // A record is written in place: ZacznijWpis makes room for "[time] " and at most AMaksTresci
    // bytes and returns where the text goes; ZakonczWpis takes the text's end, adds the line
    // end and applies the run's limit.
    char* ZacznijWpis(qsizetype AMaksTresci);
    void ZakonczWpis(char* AKoniec, bool AWazny);

    // Workers (opening, optimisation, import) write records too.
    std::recursive_mutex FZamek;
    std::atomic_bool FActive{false};
    QString FSciezka;
    std::unique_ptr<QFile> FPlik;
    QString FWersja;
    TLimityLogu FLimity;
    QByteArray FBufor;
    qint64 FOproznionoMs = 0;
    qint64 FTeraz = 0;
    qsizetype FPoczatekWpisu = 0;
    // Stateless: a text ending in half a surrogate pair must not spill into the next record.
    QStringEncoder FKoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    qint64 FZapisane = 0;
    bool FPelny = false;
    // The local time's offset from UTC, read once and again only when the hour turns.
    qint64 FPrzesuniecieMs = 0;
    qint64 FKoniecGodzinyMs = 0;
    // The record time's date, hour and minute, made again only when the minute turns.
    qint64 FMinuta = -1;
    QByteArray FPoczatekZnacznika;
    char FSeparatorCzasu = ':';
};

// The program-wide log; an inactive stand-in when none exists, never null.
TLog& Log();
