#pragma once
// User settings: the questions and notices shown, the data of a new well and project, the undo
// history settings, the update check and proxy, the recently used projects and the discount
// templates. Read from the user settings file (templates: the database) at creation; each group
// is written back only by its own save.
#include "Encje/TWzorceUpustowList.h"
#include "Helpers/TSystemHelpers.h"
#include "Platforma/IniFile.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>

class TUstawieniaStale;

class TUstKomunikaty {
public:
    // Member values are the ones used when a key is missing; Domyslne gives the factory values.
    bool PytZamkProgr = true;
    bool PytZapStudDoProj = false;
    bool PytZapisPrzyZamk = true;
    bool PytKasStud = true;
    bool PytKasElem = true;
    bool InfoZapDoProj = true;

    void Domyslne();
    bool operator==(const TUstKomunikaty&) const = default;
};

class TUstDomyslne {
public:
    double DefStudRzDna = 0.0;
    double DefStudRzTerenu = 2.0;
    QString DefStudTypStud = QStringLiteral("R1000NG");
    QString DefStudKlasaZwie = QStringLiteral("A15");
    QString DefProjNazwa = QStringLiteral("Bez Nazw");
    // An inlet higher than this above the outlet invert (metres) is a drop connection.
    double SpadekKaskadyM = 0.5;
    // The buoyancy check's method (EN 1997-1 UPL factors, else G ≥ WyporWspProsty·W).
    bool WyporEurokod = true;
    double WyporWspWyporu = 1.0;
    double WyporWspCiezaru = 0.9;
    double WyporWspProsty = 1.1;
    // The spreadsheet format of "Eksport danych": "xls" until the user has chosen "xlsx".
    QString FormatEksportu = QStringLiteral("xls");

    bool operator==(const TUstDomyslne&) const = default;
};

class TUstInternet {
public:
    bool Aktywny = false;
    bool Proxy = false;
    QString ProxySerwer;
    int ProxyPort = 8080;
    bool ProxyAutentykacja = false;
    QString ProxyUzytkownik;
    QString ProxyHaslo;  // plain text in memory only

    void Domyslne();
    bool operator==(const TUstInternet&) const = default;
};

// The rules last chosen in a network import, kept for the next one: the closure class and the
// default wall type as their codes, what a diameter without a line becomes (-1 not chosen yet,
// else 0 or 1), the line code of each inner diameter in millimetres (empty: by the rule) and the
// wall type of each pipe material (normalised as the import compares them).
class TUstImportuSieci {
public:
    QString Klasa;
    QString DomyslnaSciana;
    int WiekszaLinia = -1;
    QMap<int, QString> Linie;
    QMap<QString, QString> Materialy;

    bool operator==(const TUstImportuSieci&) const = default;
};

class TUstawieniaZmienne {
public:
    // Path of the user settings file, the longest recently used list and the scrambler key of
    // the stored proxy password.
    TUstawieniaZmienne(const QString& SciezkaPliku, int OstatnioOtwieraneMax,
                       uint16_t KluczSzyfru = TSystemHelpers::DomyslnyKlucz);
    ~TUstawieniaZmienne();
    TUstawieniaZmienne(const TUstawieniaZmienne&) = delete;
    TUstawieniaZmienne& operator=(const TUstawieniaZmienne&) = delete;

    // The file, list length and key named by the installation settings.
    explicit TUstawieniaZmienne(const TUstawieniaStale& Stale);

    // False (and "Otwieranie pliku ini" in the log) when the file exists but cannot be read.
    bool OtworzIniFileZmienne();

    // Each writes its keys and then the whole file; false when the file could not be written.
    bool ZapiszKomunikaty();
    bool ZapiszUstawieniaInternetu();
    bool ZapiszIniUstawieniaHistorii();
    bool ZapiszIniOstatnioUzyw();
    bool ZapiszUstawieniaOdzysku();
    bool ZapiszDomyslne();
    bool ZapiszImportSieci();

    void CzytajIniOstatnioUzyw();
    int SzukajIniScOstatnioUzyw(const QString& Sciezka) const;
    void DodajIniOstatnioUzyw(const QString& Sciezka);

    // Stores WzorceUpustow in the database.
    void ZapiszWzorceUpustow();
    // Stores Nowe in the database and only then takes a copy of it, so that a refused list
    // (EUniqueConstraint) leaves both the database and WzorceUpustow as they were.
    void ZapiszWzorceUpustow(const TWzorceUpustowList& Nowe);

    int OstatnioOtwieraneMax() const { return FOstatnioOtwieraneMax; }

    // Stored form of the proxy password. Texts below code 256 keep the old scrambled form
    // whenever it fits on one INI line; anything else is the scrambled UTF-8 behind a marker.
    static QString SzyfrujHaslo(const QString& Haslo, uint16_t Klucz);
    static QString OdszyfrujHaslo(const QString& Zapis, uint16_t Klucz);
    static QString ZnacznikHasla();

    TIniFile IniFileZmienne;
    QStringList OstatnioUzywane;
    TUstKomunikaty Komunikaty;
    TUstDomyslne Domysle;
    TUstInternet Internet;
    TUstImportuSieci ImportSieci;
    // Minutes between recovery copies of a changed project; 0 switches them off.
    static constexpr int DomyslneMinutyKopii = 5;
    int MinutyKopiiRatunkowej = DomyslneMinutyKopii;
    // Hours after which a project lock of another computer is offered for takeover
    // (section Odzysk, key GodzinyBlokady; read only, kept by hand).
    static constexpr int DomyslneGodzinyBlokady = 12;
    int GodzinyBlokady = DomyslneGodzinyBlokady;
    // Never null; empty when there was no database at creation.
    TOwned<TWzorceUpustowList> WzorceUpustow;

private:
    void CzytajKomunikaty();
    void CzytajDomyslne();
    void CzytajInternet();
    // The discount templates live in the database: read only when one is installed.
    void CzytajWzorce();
    void CzytajHistorie();
    void CzytajImportSieci();
    bool ZapiszPlik();

    int FOstatnioOtwieraneMax;
    uint16_t FKluczSzyfru;
};

// The program-wide user settings; null until start-up has made them.
TUstawieniaZmienne* UstawieniaZmienne();
void UstawUstawieniaZmienne(TUstawieniaZmienne* u);
