/*
 * Loads the installation settings from the INI file beside the executable and keeps one instance
 * reachable through a global pointer. The constructor only locates and loads the file and indexes
 * the warning and well-status texts. Inicjalizacja must run afterwards: it fills the remark texts
 * and calls CzytajIniParametry, which derives every folder and path and sets the
 * password-scrambler constants process-wide. The log path is built from the log file name, so it
 * can only be composed after CzytajIniParametry has run.
 */
#include "UstawieniaStale/TUstawieniaStale.h"

#include "Helpers/TSystemHelpers.h"
#include "Platforma/Foldery.h"
#include "Platforma/Wyjatek.h"

#include <QFileInfo>

namespace {
// Set by UstawUstawieniaStale and cleared by the destructor of the instance it points to; it is
// never owned here.
TUstawieniaStale* gUstawienia = nullptr;

const QString kSciezki = QStringLiteral("Sciezki");

// Reads one scrambler constant from section "Szyfrowanie". A missing key or any value outside
// 0..65535 gives def, so 70000 or -1 never wraps into a uint16_t.
uint16_t czytajStala(const TIniFile& ini, const char* klucz, uint16_t def) {
    const int v = ini.ReadInteger(QStringLiteral("Szyfrowanie"), QLatin1String(klucz), def);
    return (v >= 0 && v <= 0xFFFF) ? static_cast<uint16_t>(v) : def;
}
}  // namespace

TUstawieniaStale* UstawieniaStale() { return gUstawienia; }
void UstawUstawieniaStale(TUstawieniaStale* u) { gUstawienia = u; }

// Throws before any path is derived when the file is missing or unreadable, so a constructed
// object always has IniFileStale loaded.
TUstawieniaStale::TUstawieniaStale(const QString& sciezkaProgramu, const QString& pierwszyParametr) {
    const QFileInfo fi(sciezkaProgramu);
    SciezkaProgramu = fi.absoluteFilePath();
    FolderProgramu = Foldery::ZSeparatorem(fi.absolutePath());
    ParamProjektDoOtwarcia = pierwszyParametr;
    const QString plik = FolderProgramu + QLatin1String(NazwaPlikuIni);
    if (!Foldery::Istnieje(plik))
        throw Exception(QStringLiteral("Brak pliku ini : ") + QLatin1String(NazwaPlikuIni));
    if (!IniFileStale.Load(plik))
        throw Exception(QStringLiteral("Nie można odczytać pliku ini : ") + QLatin1String(NazwaPlikuIni));
    // Checks ask for a text per message of every well: looked up by key, not by a walk over the section.
    const auto wczytaj = [this](const QString& ASekcja, QHash<QString, QString>& ATeksty) {
        // Keys are case-folded and the first occurrence wins, so "Brak" and a later "BRAK" in one
        // section keep only the first text; DajOstrzezenie and DajStatusStudni fold their argument
        // the same way.
        for (const QString& k : IniFileStale.ReadSection(ASekcja))
            if (const QString klucz = k.toCaseFolded(); !ATeksty.contains(klucz)) ATeksty.insert(klucz, IniFileStale.ReadString(ASekcja, k));
    };
    wczytaj(QStringLiteral("Ostrzezenia"), FOstrzezenia);
    wczytaj(QStringLiteral("Status studni"), FStatusy);
}

TUstawieniaStale::~TUstawieniaStale() {
    // Clears the global only when it still points here, so destroying another instance leaves the
    // registered one reachable.
    if (gUstawienia == this) gUstawienia = nullptr;
}

void TUstawieniaStale::Inicjalizacja() {
    AutotekstyUwag.clear();
    // Reads Tekst1, Tekst2 and so on until the first empty value; with Tekst1 and Tekst3 set but
    // Tekst2 missing, only Tekst1 is kept.
    for (int i = 1;; ++i) {
        const QString t = IniFileStale.ReadString(QStringLiteral("Autoteksty uwag"), QStringLiteral("Tekst%1").arg(i));
        if (t.isEmpty()) break;
        AutotekstyUwag << t;
    }
    CzytajIniParametry();
    FolderLogi = Foldery::FolderTymczasowy();
    // Uses NazwaPlikuLog, so it must come after CzytajIniParametry.
    SciezkaLogu = Foldery::ZSeparatorem(FolderLogi) + NazwaPlikuLog;
}

void TUstawieniaStale::CzytajIniParametry() {
    const TIniFile& ini = IniFileStale;
    OstationOtwieraneMax = ini.ReadInteger(QStringLiteral("Konfiguracja"), QStringLiteral("MAX_OSTATNIO_UZYWANE"), 10);
    NazwaPlikuZmienneIni = ini.ReadString(kSciezki, QStringLiteral("PLIK_ZMIENNE_INI"));
    NazwaPlikuBazySQL = ini.ReadString(kSciezki, QStringLiteral("PLIK_BAZY_SQL"), QStringLiteral("ZAMB_Sarvo.db"));
    NazwaFolderuLokalnego = ini.ReadString(kSciezki, QStringLiteral("FOLDER_LOKALNY_PROGRAMU"));
    const QString obrazki = ini.ReadString(kSciezki, QStringLiteral("FOLDER_OBRAZKI"), QStringLiteral("Obrazki"));
    const QString start = ini.ReadString(kSciezki, QStringLiteral("FOLDER_START"), QStringLiteral("Start"));
    const QString bazy = ini.ReadString(kSciezki, QStringLiteral("FOLDER_BAZY"), QStringLiteral("Bazy"));
    const QString archiwum = ini.ReadString(kSciezki, QStringLiteral("FOLDER_ARCHIWUM"), QStringLiteral("Archiwum"));
    NazwaPlikuLog = ini.ReadString(QStringLiteral("Logi"), QStringLiteral("PLIK_LOGOWANIA"), QStringLiteral("Kamzar.log"));
    TworzycLogi = ini.ReadBool(QStringLiteral("Logi"), QStringLiteral("TWORZ_LOGI"), false);
    {
        // Megabytes in the file, bytes in the program; a value below 1 keeps the default.
        const TLimityLogu d;
        constexpr qint64 MB = 1024 * 1024;
        const auto mb = [&](const char* AKlucz, qint64 ADomyslne) {
            // The default is passed in megabytes so a missing key round-trips to the same byte
            // value; a file value of 50 becomes 50 × 1048576 = 52428800 bytes, and the product is
            // computed in qint64, so it does not overflow int.
            const int v = ini.ReadInteger(QStringLiteral("Logi"), QLatin1String(AKlucz), static_cast<int>(ADomyslne / MB));
            return v >= 1 ? v * MB : ADomyslne;
        };
        LimityLogu.MaksBajtowPrzebiegu = mb("MAKS_MB_LOGU", d.MaksBajtowPrzebiegu);
        LimityLogu.MaksBajtowRazem = mb("MAKS_MB_LOGOW", d.MaksBajtowRazem);
        const int dni = ini.ReadInteger(QStringLiteral("Logi"), QStringLiteral("DNI_LOGOW"), d.DniPrzechowywania);
        LimityLogu.DniPrzechowywania = dni >= 1 ? dni : d.DniPrzechowywania;
        LimityLogu.ZrzutyProjektow = ini.ReadBool(QStringLiteral("Logi"), QStringLiteral("ZRZUTY_PROJEKTOW"), false);
    }
    InternetHost = ini.ReadString(QStringLiteral("Internet"), QStringLiteral("Host"));

    // With an empty local folder name, FolderUzytkownika is the user folder itself;
    // FolderUzytkownikaBezpieczny guards against exactly that case.
    FolderProgramuObrazki = Foldery::ZSeparatorem(FolderProgramu) + obrazki;
    FolderProgramuStart = Foldery::ZSeparatorem(FolderProgramu) + start;
    FolderUzytkownika = Foldery::ZSeparatorem(TSystemHelpers::GetUserFolder()) + NazwaFolderuLokalnego;
    FolderUzytkownikaBazy = Foldery::ZSeparatorem(FolderUzytkownika) + bazy;
    FolderUzytkownikaArchiwum = Foldery::ZSeparatorem(FolderUzytkownika) + archiwum;
    FolderDokumentow = Foldery::ZSeparatorem(TSystemHelpers::GetMyDocumentsFolder());
    SciezkaBazySQL = Foldery::ZSeparatorem(FolderUzytkownikaBazy) + NazwaPlikuBazySQL;
    SciezkaPlikuZmienneIni = Foldery::ZSeparatorem(FolderUzytkownika) + NazwaPlikuZmienneIni;

    // M and A are installed process-wide before the key is read; each falls back to its
    // TSystemHelpers default when missing or out of range.
    const uint16_t m = czytajStala(ini, "M", TSystemHelpers::DomyslneM);
    const uint16_t a = czytajStala(ini, "A", TSystemHelpers::DomyslneA);
    TSystemHelpers::UstawStaleSzyfru(m, a);
    KluczSzyfru = czytajStala(ini, "Klucz", TSystemHelpers::DomyslnyKlucz);
}

bool TUstawieniaStale::FolderUzytkownikaBezpieczny() const {
    return !NazwaFolderuLokalnego.trimmed().isEmpty() &&
           Foldery::LezyWewnatrz(FolderUzytkownika, TSystemHelpers::GetUserFolder());
}

QString TUstawieniaStale::DajWersjeProgramuStr() {
    // Cached after the first read; an empty compiled-in version is read again on every call.
    if (FWersja.isEmpty()) FWersja = CzytajWersjeZZasobu();
    return FWersja;
}

QString TUstawieniaStale::CzytajWersjeZZasobu() const { return QStringLiteral(KAMZAR_WERSJA); }

// The key is case-folded so lookups ignore case; an unknown key gives an empty string.
QString TUstawieniaStale::DajOstrzezenie(const QString& klucz) const { return FOstrzezenia.value(klucz.toCaseFolded()); }

QString TUstawieniaStale::DajStatusStudni(const QString& klucz) const { return FStatusy.value(klucz.toCaseFolded()); }

