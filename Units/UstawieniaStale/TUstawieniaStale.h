#pragma once
// Installation settings: the read-only Kamzar.Stale.ini beside the executable, every folder and
// path the program uses, the version string, the remark texts and the well clipboard.
#include "Logi/TLog.h"
#include "Platforma/IniFile.h"
#include "Platforma/TComponent.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>


class TUstawieniaStale {
public:
    static constexpr const char* NazwaPlikuIni = "Kamzar.Stale.ini";

    // Reads Kamzar.Stale.ini from the executable's folder; a missing file raises
    // "Brak pliku ini : Kamzar.Stale.ini".
    TUstawieniaStale(const QString& sciezkaProgramu, const QString& pierwszyParametr);
    virtual ~TUstawieniaStale();
    TUstawieniaStale(TUstawieniaStale&&) = default;

    void Inicjalizacja();
    void CzytajIniParametry();
    QString DajWersjeProgramuStr();

    // Message texts of "Ostrzezenia" and "Status studni", looked up when needed.
    QString DajOstrzezenie(const QString& klucz) const;
    QString DajStatusStudni(const QString& klucz) const;

    QString FolderProgramu;
    QString SciezkaProgramu;
    QString ParamProjektDoOtwarcia;
    QString FolderProgramuObrazki;
    QString FolderProgramuStart;
    QString FolderUzytkownika;
    QString FolderUzytkownikaBazy;
    QString FolderUzytkownikaArchiwum;
    QString FolderDokumentow;
    QString NazwaPlikuBazySQL;
    QString SciezkaBazySQL;
    QString NazwaPlikuZmienneIni;
    QString SciezkaPlikuZmienneIni;
    QString NazwaPlikuLog;
    QString FolderLogi;
    QString SciezkaLogu;
    bool TworzycLogi = false;
    TLimityLogu LimityLogu;
    QString InternetHost;
    int OstationOtwieraneMax = 10;
    // Name of the local folder as written in the settings (checked before anything is removed).
    QString NazwaFolderuLokalnego;
    // Key of the stored proxy password's scrambler.
    uint16_t KluczSzyfru = 0;

    QStringList AutotekstyUwag;
    TIniFile IniFileStale;

    // The local folder may be removed only when it has a name and lies strictly inside the
    // user's data folder; anything else would delete the user's own files.
    bool FolderUzytkownikaBezpieczny() const;

protected:
    // The compiled-in version; tests stand in for an executable without one.
    virtual QString CzytajWersjeZZasobu() const;

private:
    // The message texts by key (case folded), read once with the file.
    QHash<QString, QString> FOstrzezenia, FStatusy;
    QString FWersja;
};

// The program-wide installation settings; null until start-up has made them.
TUstawieniaStale* UstawieniaStale();
void UstawUstawieniaStale(TUstawieniaStale* u);
