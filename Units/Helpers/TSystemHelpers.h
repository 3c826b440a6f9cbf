#pragma once
// Class-level helpers without state: shell folders, folder removal, database dates and the
// scrambler of the stored proxy password.
#include <QDate>
#include <QString>
#include <cstdint>

class TSystemHelpers {
public:
    TSystemHelpers() = delete;

    // Built-in scrambler constants; the installation settings may override all three.
    static constexpr uint16_t DomyslneM = 52845;
    static constexpr uint16_t DomyslneA = 22719;
    static constexpr uint16_t DomyslnyKlucz = 47193;

    static QString GetUserFolder();
    static QString GetMyDocumentsFolder();
    // Deletes the folder with everything in it; never raises, false on failure.
    static bool RemoveFolder(const QString& Path);
    // "YYYY-MM-DD"; anything else raises EConvertError.
    static QDate StrToDate(const QString& S);

    static QString EncryptStr(const QString& S, uint16_t Key);
    static QString DecryptStr(const QString& S, uint16_t Key);

    static void UstawStaleSzyfru(uint16_t M, uint16_t A);
    static uint16_t StalaM();
    static uint16_t StalaA();
};
