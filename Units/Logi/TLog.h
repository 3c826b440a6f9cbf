#pragma once
// Diagnostic log: a text file kept open while the log is active and flushed after every record,
// so it is complete on disk after every line. An inactive log drops every record, so writers
// never test it.
#include <QFile>
#include <QString>
#include <cstdint>
#include <exception>
#include <memory>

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

    // The version text of the header; start-up sets it from the installation settings.
    void UstawWersje(const QString& Wersja) { FWersja = Wersja; }

    static QString RozwinSciezke(const QString& Path);

private:
    struct TZastepczy {};
    explicit TLog(TZastepczy) {}  // the inactive stand-in of Log(), never registered
    friend TLog& Log();
    static QString Tozsamosc(const void* Obiekt);
    // "(identity)>" + text: the records about model objects.
    void RekordObiektu(const void* Obiekt, const char* Tresc, const QString& Reszta);
    bool Dopisz(const QString& Linia);

    bool FActive = false;
    QString FSciezka;
    std::unique_ptr<QFile> FPlik;
    QString FWersja;
};

// The program-wide log; an inactive stand-in when none exists, never null.
TLog& Log();
