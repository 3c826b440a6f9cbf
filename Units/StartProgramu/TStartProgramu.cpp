/*
 * Takes the program from its command line to a loaded catalogue. The constructor handles the
 * switches; the caller then runs StartUstawieniaStale, StartLogi and UruchomBlokChroniony, whose
 * stages run in a fixed order: check the installation and local files, repair or replace the local
 * catalogue, open it, load the user settings, check pictures, make the windows, query the update
 * server, and load relations and cached globals. Each stage that builds a shared object keeps it
 * in an owning member and also registers it through a global setter, so later stages and the rest
 * of the program reach it through the matching global getter. Stages read FUstawienia without
 * checking it, so StartUstawieniaStale must come first, and the destructor unregisters the globals
 * in reverse order of creation.
 */
#include "StartProgramu/TStartProgramu.h"

#include "Dane/TDane.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TUpustyList.h"
#include "Globalne/TGlobalne.h"
#include "Internet/TInternet.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TSystemHelpers.h"
#include "Logi/TLog.h"
#include "Platforma/Foldery.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wyjatki/TExceptionHandler.h"
#include "Wyjatki/Wyjatki.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QThread>

#include <sqlite3.h>

// Shown by the constructor when the first argument is "/?".
const QString TStartProgramu::TekstPomocy = QStringLiteral(
    "Uruchomienie :\n"
    "Kamzar.exe [Parametry programu][ścieżka projektu .prjx]\n"
    "Parametry programu: \n"
    " /s - pokazanie tego okna\n"
    " /wyczysc (/w) - wyczyszczenie całości danych lokalnych\n"
    " /wc - wyczyszczenie całości danych lokalnych bez potwierdzenia\n"
    " /wd - wyczyszczenie całości danych lokalnych z zapytaniem bez potwierdzenia (proces deinstalacji) ");

// Shown by WyczyscDaneLokalne when the local folder name fails FolderUzytkownikaBezpieczny;
// nothing is asked or removed in that case.
const QString TStartProgramu::TekstOdmowyUsuniecia = QStringLiteral(
    "Danych lokalnych nie usunięto: nazwa folderu lokalnego programu (FOLDER_LOKALNY_PROGRAMU w pliku "
    "Kamzar.Stale.ini) jest pusta lub wskazuje poza folder danych użytkownika.");

namespace {
// Exit code for a refused clearing; every other clearing outcome, including a failed removal or a
// "no" answer, returns 0.
constexpr int KodOdmowy = 3;
// Thrown by PierwszeUruchomienie both when the local folder name fails the check and when a folder
// cannot be created.
const QString kBladFolderuLokalnego = QStringLiteral(
    "Nie można wygenerować ustawień lokalnych dla programu. Program nie może działać. Proszę skotaktować się z "
    "producentem");
// Title of the message boxes shown by the switches and the clearing.
const QString kTytulProgramu = QStringLiteral("ZAMB Sarvo");
}  // namespace

TStartProgramu::TStartProgramu(TInterakcja& Interakcja, const QString& SciezkaProgramu, const QStringList& Argumenty)
    : FInterakcja(Interakcja), FSciezkaProgramu(SciezkaProgramu) {
    // With no arguments FKodWyjscia stays empty and FPierwszyParametr stays empty, so the normal
    // start follows with no project path.
    if (Argumenty.isEmpty()) return;
    // Only the first argument counts, compared exactly.
    const QString p = Argumenty.first();
    if (p == QLatin1String("/?")) {
        FInterakcja.Komunikat(TekstPomocy, kTytulProgramu, TIkona::Informacja);
        // An exit code of 0 tells the caller to stop after the help text.
        FKodWyjscia = 0;
    } else if (p == QLatin1String("/wyczysc") || p == QLatin1String("/w") || p == QLatin1String("/wc") ||
               p == QLatin1String("/wd")) {
        // The run ends with 0 or KodOdmowy (3).
        FKodWyjscia = WyczyscDaneLokalne(p);
    } else {
        // Any other first argument, such as a project path, is kept and later passed to
        // TUstawieniaStale by StartUstawieniaStale.
        FPierwszyParametr = p;
    }
}

// A global is cleared only while it still points at this object's instance, so one registered by
// another start object stays. Internet goes first because TInternet was built on *FDane, and the
// globals go before the data because TGlobalne was built on *Dane().
TStartProgramu::~TStartProgramu() {
    if (Internet() == FInternet.get()) UstawInternet(nullptr);
    FInternet.reset();
    if (Globalne() == FGlobalne.get()) UstawGlobalne(nullptr);
    FGlobalne.reset();
    if (UstawieniaZmienne() == FUstawieniaZmienne.get()) {
        UstawUstawieniaZmienne(nullptr);
        // The defaults source reads UstawieniaZmienne(), so it is dropped together with the
        // settings it reads.
        UstawZrodloDomyslnychModelu({});
    }
    FUstawieniaZmienne.reset();
    if (Dane() == FDane.get()) UstawDane(nullptr);
    FDane.reset();
    if (UstawieniaStale() == FUstawienia.get()) UstawUstawieniaStale(nullptr);
    // FLog is null when StartLogi was never called or make_unique threw.
    if (FLog) FLog->Stop();
}

int TStartProgramu::WyczyscDaneLokalne(const QString& Przelacznik) {
    // A temporary settings object, not registered globally and given no project path, is read only
    // to learn FolderUzytkownika.
    TUstawieniaStale tymczasowe(FSciezkaProgramu, QString());
    tymczasowe.CzytajIniParametry();
    if (!tymczasowe.FolderUzytkownikaBezpieczny()) {
        FInterakcja.Komunikat(TekstOdmowyUsuniecia, kTytulProgramu, TIkona::Ostrzezenie);
        return KodOdmowy;
    }
    // "/wd" asks first, and a "no" returns 0 with nothing removed; "/wc" removes without asking.
    if (Przelacznik == QLatin1String("/wd") &&
        !FInterakcja.PytanieTakNie(QStringLiteral("Czy usunąć wszystkie lokalne ustawienia programu ?"),
                                   QStringLiteral("Deinstalacja progamu ZAMB")))
        return 0;
    const bool usunieto = TSystemHelpers::RemoveFolder(tymczasowe.FolderUzytkownika);
    // Only "/wyczysc" and "/w" report the outcome; "/wc" and "/wd" stay silent even when the
    // removal fails.
    if (Przelacznik == QLatin1String("/wyczysc") || Przelacznik == QLatin1String("/w")) {
        if (usunieto)
            FInterakcja.Komunikat(QStringLiteral("Foldery lokalne usunięte"), kTytulProgramu, TIkona::Informacja);
        else
            FInterakcja.Komunikat(QStringLiteral("Nie udało się usunąć lokalnych folderów"), kTytulProgramu,
                                  TIkona::Ostrzezenie);
    }
    return 0;
}

void TStartProgramu::Status(const QString& Tekst) {
    // With no handler set, status texts are dropped.
    if (OnStatusChange) OnStatusChange(this, Tekst);
}

void TStartProgramu::Pauza(int ms) const {
    // Blocks the calling thread; with Pauzy off it returns at once.
    if (Pauzy) QThread::msleep(static_cast<unsigned long>(ms));
}

void TStartProgramu::StartUstawieniaStale() {
    Status(QStringLiteral("Otwieranie pliku ini"));
    // The first argument kept by the constructor goes to the settings here; Inicjalizacja runs
    // before registration, so a throw leaves no global set.
    FUstawienia = std::make_unique<TUstawieniaStale>(FSciezkaProgramu, FPierwszyParametr);
    FUstawienia->Inicjalizacja();
    UstawUstawieniaStale(FUstawienia.get());
}

void TStartProgramu::StartLogi() {
    Status(QStringLiteral("Tworzenie logu"));
    // Any failure is swallowed, so FLog may be null or an unstarted log.
    try {
        FLog = std::make_unique<TLog>();
        // Without settings the log gets no version or limits and no file.
        if (FUstawienia) {
            FLog->UstawWersje(FUstawienia->DajWersjeProgramuStr());
            FLog->UstawLimity(FUstawienia->LimityLogu);
            if (FUstawienia->TworzycLogi) FLog->Start(FUstawienia->SciezkaLogu);
            // Earlier runs' logs go also when this run writes none: the folder never fills up.
            TLog::UsunStareLogi(FUstawienia->SciezkaLogu, FUstawienia->LimityLogu, FLog->Sciezka());
        }
    } catch (...) {
        // The program runs without a log.
    }
}

// The catalogue state check follows the local file check because a first run has to copy the
// catalogue in before it can be examined, and the date comparison comes last because it opens both
// catalogues.
void TStartProgramu::SprawdzProgram1() {
    Pauza(500);
    Log().Add(QStringLiteral("=== Sprawdzanie programu"));
    Status(QStringLiteral("Sprawdzanie plików i katalogów"));
    SprawdzProgarm1PlikiInstalacyjne();
    SprawdzProgram1PlikiLokalne();
    SprawdzProgram1StanBazy();
    Status(QStringLiteral("Sprawdzanie czy baza była aktualizowana"));
    if (SprawdzProgram1SprawdzBazy()) {
        Log().Add(QStringLiteral("Daty baz identyczne"));
        return;
    }
    // "Yes" carries the discount patterns and predefined wells into the new catalogue, "no" leaves
    // the shipped ones.
    const bool zachowaj = FInterakcja.PytanieTakNie(
        QStringLiteral("W twoim systemie są ustawienia ze starszych wersji programu ZAMB. Czy chcesz zachować stare "
                       "ustawienia ?\n (Wybranie \" NIE \" spowoduje wpisanie ustawień fabrycznych)"),
        QStringLiteral("Uwaga"));
    Status(QStringLiteral("Aktualizacja nowej bazy danych i ustawień"));
    SprawdzProgram1WgrajNowaBaze(zachowaj);
}

void TStartProgramu::SprawdzProgarm1PlikiInstalacyjne() {
    Log().Add(QStringLiteral("== Sprawdzanie plików / folderów instalacyjnych"));
    const TUstawieniaStale& u = *FUstawienia;
    // These folders ship with the program, so unlike the local files nothing is recreated and the
    // start ends with an exception.
    if (!Foldery::IstniejeFolder(u.FolderProgramuObrazki) || !Foldery::IstniejeFolder(u.FolderProgramuStart)) {
        Log().AddError(QStringLiteral("Błąd wyszukiwania folderów"));
        Log().AddError(QStringLiteral("Obrazki : ") + u.FolderProgramuObrazki);
        Log().AddError(QStringLiteral("Start : ") + u.FolderProgramuStart);
        throw ECanNotRefreshLocalDataException(QStringLiteral(
            "Nie można odnaleźć wszystkich plików programu. Prawdopodobnie program został źle zainstalowany / "
            "rozpakowany."));
    }
}

void TStartProgramu::SprawdzProgram1PlikiLokalne() {
    const TUstawieniaStale& u = *FUstawienia;
    Log().Add(QStringLiteral("== Sprawdzanie plików lokalnych"));
    Log().Add(QStringLiteral("=Parametr: FolderUzytkownika : ") + u.FolderUzytkownika);
    Log().Add(QStringLiteral("=Parametr: FolderUzytkownikaBazy : ") + u.FolderUzytkownikaBazy);
    Log().Add(QStringLiteral("=Parametr: FolderUzytkownikaArchiwum : ") + u.FolderUzytkownikaArchiwum);
    Log().Add(QStringLiteral("=Parametr: SciezkaBazySQL : ") + u.SciezkaBazySQL);
    Log().Add(QStringLiteral("=Parametr: SciezkaPlikuZmienneIni : ") + u.SciezkaPlikuZmienneIni);

    // All five paths are checked rather than stopping at the first missing one, so every missing
    // path is logged.
    bool wszystko = true;
    const auto sprawdz = [&](const QString& sciezka, bool folder) {
        const bool jest = folder ? Foldery::IstniejeFolder(sciezka) : Foldery::Istnieje(sciezka);
        if (!jest) {
            Log().AddError(QStringLiteral("Sprawdzanie plików i katalogów") + QLatin1Char('|') + sciezka);
            wszystko = false;
        }
    };
    sprawdz(u.FolderUzytkownika, true);
    sprawdz(u.FolderUzytkownikaBazy, true);
    sprawdz(u.FolderUzytkownikaArchiwum, true);
    sprawdz(u.SciezkaBazySQL, false);
    sprawdz(u.SciezkaPlikuZmienneIni, false);
    if (wszystko) return;
    // Any failure of the first-run preparation, whatever its type, reaches the caller as
    // ECanNotRefreshLocalDataException with a generic text.
    try {
        PierwszeUruchomienie();
    } catch (...) {
        throw ECanNotRefreshLocalDataException(QStringLiteral("Nie można odświeżyć lokalnych ustawień"));
    }
}

// Creates only what is missing: an existing catalogue or variables ini is never overwritten, so a
// partly prepared folder keeps the user's data.
void TStartProgramu::PierwszeUruchomienie() {
    const TUstawieniaStale& u = *FUstawienia;
    Log().Add(QStringLiteral("=== Pierwsze uruchomienie progrmu"));
    Status(QStringLiteral("Przygotowanie do pierwszego uruchomienia"));
    // An empty or escaping local folder name would spread the program's files over the
    // user's own data folder.
    if (!u.FolderUzytkownikaBezpieczny())
        throw ECanNotCreateLocalFolderException(kBladFolderuLokalnego);
    Log().Add(QStringLiteral("Tworzenie folderów"));
    // On a fresh account the data folder itself may not exist yet.
    QDir().mkpath(TSystemHelpers::GetUserFolder());
    for (const QString& f : {u.FolderUzytkownika, u.FolderUzytkownikaBazy, u.FolderUzytkownikaArchiwum}) {
        // A folder that exists already is kept; one that can be neither found nor created ends the
        // preparation.
        if (!Foldery::IstniejeFolder(f) && !Foldery::UtworzFolder(f))
            throw ECanNotCreateLocalFolderException(kBladFolderuLokalnego);
    }
    Log().Add(QStringLiteral("Kopiowanie pliku bazy"));
    const QString bazaCel = Foldery::ZSeparatorem(u.FolderUzytkownikaBazy) + u.NazwaPlikuBazySQL;
    // The shipped catalogue is copied only when the local one is absent.
    if (!Foldery::Istnieje(bazaCel))
        Foldery::KopiujPlik(Foldery::ZSeparatorem(u.FolderProgramuStart) + u.NazwaPlikuBazySQL, bazaCel);
    Log().Add(QStringLiteral("Kopiowanie pliku ini zmienne"));
    const QString iniCel = Foldery::ZSeparatorem(u.FolderUzytkownika) + u.NazwaPlikuZmienneIni;
    // Permissions are narrowed to owner read and write only when this run copied the file, so a
    // file that already existed keeps its permissions.
    if (!Foldery::Istnieje(iniCel) &&
        Foldery::KopiujPlik(Foldery::ZSeparatorem(u.FolderProgramuStart) + u.NazwaPlikuZmienneIni, iniCel))
        QFile::setPermissions(iniCel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);  // holds the proxy password
}

namespace {
// Three dates used for the comparison; the version is only logged.
struct TDatyBazy {
    QDate Cennik, Program, Baza;
    QString Wersja;
};

TDatyBazy czytajDaty(const QString& Sciezka) {
    // The TDane object is destroyed on return, so the catalogue is not held open while it is later
    // archived.
    TDane d(Sciezka);
    return {d.GetDataCennika(), d.GetDataProgramu(), d.GetDataBazy(), d.GetWersjaProgramuStr()};
}

void logujDaty(const QString& Ktora, const TDatyBazy& D) {
    // Dates are written in the default locale's short format.
    const QLocale l;
    Log().Add(QStringLiteral("Baza %1 data cennika: ").arg(Ktora) + l.toString(D.Cennik, QLocale::ShortFormat));
    Log().Add(QStringLiteral("Baza %1 data programu: ").arg(Ktora) + l.toString(D.Program, QLocale::ShortFormat));
    Log().Add(QStringLiteral("Baza %1 data bazy: ").arg(Ktora) + l.toString(D.Baza, QLocale::ShortFormat));
    Log().Add(QStringLiteral("Baza %1 wersja programu: ").arg(Ktora) + D.Wersja);
}

// The names of a catalogue's tables; none when it cannot be read.
QSet<QString> Tabele(const QString& ASciezka) {
    QSet<QString> wynik;
    sqlite3* db = nullptr;
    // A read-only open so the check creates and changes nothing; a failed open leaves the set
    // empty, which makes every shipped table count as missing.
    if (sqlite3_open_v2(ASciezka.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        // Internal tables are excluded; '_' is a LIKE wildcard, so without ESCAPE '!' the pattern
        // would also drop a user table such as "sqliteX".
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'", -1, &q, nullptr) == SQLITE_OK)
            while (sqlite3_step(q) == SQLITE_ROW)
                wynik.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))));
        sqlite3_finalize(q);
    }
    // Called in every case: a failed open can still return a handle, and closing a null handle
    // does nothing in SQLite.
    sqlite3_close_v2(db);
    return wynik;
}

const QString kBladArchiwizacji = QStringLiteral("Błąd archiwizacji starej bazy danych");
const QString kBladKopiowania = QStringLiteral("Błąd kopiowania danych lokalnych");
}  // namespace

// True only when each of the three local dates is not older than the shipped one: a local price
// list newer than the shipped one but a program date that is older still gives false and triggers
// the update.
bool TStartProgramu::SprawdzProgram1SprawdzBazy() {
    const TUstawieniaStale& u = *FUstawienia;
    Log().Add(QStringLiteral("=== Sprawdzanie dat baz"));
    const TDatyBazy lokalna = czytajDaty(Foldery::ZSeparatorem(u.FolderUzytkownikaBazy) + u.NazwaPlikuBazySQL);
    const TDatyBazy instalacyjna = czytajDaty(Foldery::ZSeparatorem(u.FolderProgramuStart) + u.NazwaPlikuBazySQL);
    Log().Add(QStringLiteral("=== Informacje o bazach"));
    logujDaty(QStringLiteral("Lokalna"), lokalna);
    logujDaty(QStringLiteral("Instalacyjna"), instalacyjna);
    return lokalna.Baza >= instalacyjna.Baza && lokalna.Cennik >= instalacyjna.Cennik &&
           lokalna.Program >= instalacyjna.Program;
}

void TStartProgramu::SprawdzProgram1StanBazy() {
    const QString sciezka = FUstawienia->SciezkaBazySQL;
    TDane::TStanPliku stan = TDane::SprawdzPlik(sciezka);
    if (stan.Stan == TDane::TStanPliku::Dobry) {
        // A catalogue without the tables the shipped one has fails later, at the first query.
        const QStringList brak = Tabele(Foldery::ZSeparatorem(FUstawienia->FolderProgramuStart) + FUstawienia->NazwaPlikuBazySQL)
                                     .subtract(Tabele(sciezka))
                                     .values();
        if (brak.isEmpty()) return;
        QStringList nazwy = brak;
        nazwy.sort();
        stan = {TDane::TStanPliku::Uszkodzony, QStringLiteral("brak tabel katalogu: ") + nazwy.join(QStringLiteral(", "))};
    }
    Log().AddError(QStringLiteral("Katalog lokalny: ") + stan.Opis + QStringLiteral(": ") + sciezka);
    // Any state other than damaged, for example a lock, ends the start; only a damaged catalogue
    // is replaced.
    if (stan.Stan != TDane::TStanPliku::Uszkodzony)
        throw ECanNotRefreshLocalDataException(QStringLiteral("Nie można otworzyć katalogu lokalnego: ") + stan.Opis +
                                               QStringLiteral(".\n") + sciezka);
    // A damaged catalogue would stop every start: it goes to the archive, the shipped one takes
    // its place, and whatever of the user's data can still be read is carried over.
    Status(QStringLiteral("Aktualizacja nowej bazy danych i ustawień"));
    const QString kopia = ArchiwizujIWgrajBaze();
    TDane nowa(sciezka);
    TDane stara(kopia);
    // Each transfer is tried on its own so one unreadable part does not stop the other; only
    // std::exception is caught, anything else ends the start.
    const auto przenies = [&](const char* Co, const std::function<void()>& Krok) {
        try {
            Krok();
            return true;
        } catch (const std::exception& E) {
            Log().AddError(QStringLiteral("Nie przeniesiono z uszkodzonego katalogu: ") + QString::fromUtf8(Co) +
                           QStringLiteral(": ") + QString::fromUtf8(E.what()));
            return false;
        }
    };
    const bool wzorce = przenies("wzorce upustów", [&] { nowa.ZapiszListeWzorcow(stara.DajListeWzorcow()); });
    const bool predef = przenies("studnie predefiniowane", [&] {
        // The old list is read before the new catalogue's wells are deleted, so a failed read
        // leaves the shipped wells in place.
        const TElementyStudzienkiPredefList lista = stara.DajListeStudniPredef();
        nowa.KasujStudniePredef();
        nowa.ZapiszListeElementowStudniPredef(lista);
    });
    // Set when the predefined wells could not be carried over.
    WyczyszczoneStdPredefiniowane = !predef;
    QString tekst = QStringLiteral("Katalog lokalny był uszkodzony (") + stan.Opis +
                    QStringLiteral("). Przeniesiono go do archiwum:\n") + kopia +
                    QStringLiteral("\nW jego miejsce wgrano katalog instalacyjny.");
    if (wzorce && predef)
        tekst += QStringLiteral(" Wzorce upustów i studnie predefiniowane przeniesiono.");
    else if (wzorce || predef)
        tekst += wzorce ? QStringLiteral(" Przeniesiono wzorce upustów; studni predefiniowanych nie dało się odczytać.")
                        : QStringLiteral(" Przeniesiono studnie predefiniowane; wzorców upustów nie dało się odczytać.");
    else
        tekst += QStringLiteral(" Wzorców upustów ani studni predefiniowanych nie dało się odczytać.");
    FInterakcja.Komunikat(tekst, QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
}

QString TStartProgramu::ArchiwizujIWgrajBaze() {
    const TUstawieniaStale& u = *FUstawienia;
    Log().Add(QStringLiteral("=== Archiwizacja bazy"));
    // Example: the folder is "ArcDB." followed by Zegar() in yyyyMMddhhmmss, so two archivings in
    // the same second name the same folder.
    const QString archiwum = Foldery::ZSeparatorem(u.FolderUzytkownikaArchiwum) + QStringLiteral("ArcDB.") +
                             Zegar().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString kopia = Foldery::ZSeparatorem(archiwum) + u.NazwaPlikuBazySQL;
    const QString nowa = Foldery::ZSeparatorem(u.FolderProgramuStart) + u.NazwaPlikuBazySQL;
    // An existing folder of that name counts as a failure, so an earlier archive is never
    // overwritten.
    if (Foldery::IstniejeFolder(archiwum) || !Foldery::UtworzFolder(archiwum))
        throw EDatabaseBackupFailure(kBladArchiwizacji);
    // The user's catalogue is only ever moved aside: a failed copy puts it back.
    if (!Foldery::PrzeniesPlik(u.SciezkaBazySQL, kopia)) throw EDatabaseBackupFailure(kBladArchiwizacji);
    if (!Foldery::KopiujPlik(nowa, u.SciezkaBazySQL)) {
        Foldery::PrzeniesPlik(kopia, u.SciezkaBazySQL);
        throw EDatabaseBackupFailure(kBladArchiwizacji);
    }
    Log().Add(QStringLiteral("Kopia bazy danych: ") + kopia);
    // The caller opens this path to copy the user's data out of it.
    return kopia;
}

void TStartProgramu::SprawdzProgram1WgrajNowaBaze(bool KopiujUstawienia) {
    // The archiving's own failures propagate unchanged; only the transfer's are rewrapped.
    const QString kopia = ArchiwizujIWgrajBaze();
    try {
        PrzeniesUstawieniaDoNowejBazy(kopia, KopiujUstawienia);
    } catch (...) {
        Log().AddError(kBladKopiowania);
        throw EDatabaseBackupFailure(kBladKopiowania);
    }
}

void TStartProgramu::PrzeniesUstawieniaDoNowejBazy(const QString& StaraBaza, bool KopiujUstawienia) {
    Log().Add(QStringLiteral("=== Wgranie nowej bazy"));
    TDane nowa(FUstawienia->SciezkaBazySQL);
    TDane stara(StaraBaza);
    if (KopiujUstawienia) {
        Log().Add(QStringLiteral("Kopiowanie listy wzorców upustów"));
        nowa.ZapiszListeWzorcow(stara.DajListeWzorcow());
        // Predefined wells are not copied from a catalogue whose program version text is exactly
        // "3.0.5"; the discount patterns are copied from any version.
        if (stara.GetWersjaProgramuStr() != QLatin1String("3.0.5")) {
            Log().Add(QStringLiteral("Kopiowanie studnie predefiniowanych"));
            const TElementyStudzienkiPredefList predef = stara.DajListeStudniPredef();
            nowa.KasujStudniePredef();
            nowa.ZapiszListeElementowStudniPredef(predef);
        }
    }
    // The flag follows the user's answer, and UruchomionoNowaWersjaProgramu records that the
    // catalogue was replaced.
    WyczyszczoneStdPredefiniowane = !KopiujUstawienia;
    UruchomionoNowaWersjaProgramu = true;
}

void TStartProgramu::StartUstawieniaZmienne() {
    // Needs FUstawienia, so StartUstawieniaStale must have run.
    FUstawieniaZmienne = std::make_unique<TUstawieniaZmienne>(*FUstawienia);
    UstawUstawieniaZmienne(FUstawieniaZmienne.get());
    // New wells and projects take their defaults from the user's settings from now on.
    UstawZrodloDomyslnychModelu([] {
        TDomyslneModelu d;
        if (const TUstawieniaZmienne* u = UstawieniaZmienne()) {
            d.DefStudRzDna = u->Domysle.DefStudRzDna;
            d.DefStudRzTerenu = u->Domysle.DefStudRzTerenu;
            d.DefStudTypStud = u->Domysle.DefStudTypStud;
            d.DefStudKlasaZwie = u->Domysle.DefStudKlasaZwie;
            d.DefNazwaProjektu = u->Domysle.DefProjNazwa;
            d.SpadekKaskadyM = u->Domysle.SpadekKaskadyM;
            d.WyporEurokod = u->Domysle.WyporEurokod;
            d.WyporWspWyporu = u->Domysle.WyporWspWyporu;
            d.WyporWspCiezaru = u->Domysle.WyporWspCiezaru;
            d.WyporWspProsty = u->Domysle.WyporWspProsty;
        }
        return d;
    });
}

void TStartProgramu::StartDaneProgramu() {
    // Runs after SprawdzProgram1, so it opens the catalogue as repaired or replaced there.
    FDane.reset(new TDane(FUstawienia->SciezkaBazySQL));
    UstawDane(FDane.get());
}

void TStartProgramu::SprawdzProgram2Bazy() {
    Pauza(1000);
    Log().Add(QStringLiteral("=== Sprawdzanie baz"));
    // Missing pictures are only logged and do not stop the start.
    if (TDane* d = Dane()) {
        const QString folder = Foldery::ZSeparatorem(FUstawienia->FolderProgramuObrazki);
        for (const QString& n : d->DajListeWszystkichRysunkow())
            if (!Foldery::Istnieje(folder + n)) Log().AddError(QStringLiteral("Brak obrazka : ") + n);
        for (const QString& n : d->DajListeWszystkichRysunkowTechnicznych())
            if (!Foldery::Istnieje(folder + n)) Log().AddError(QStringLiteral("Brak obrazka techn: ") + n);
    }
    Log().Add(QStringLiteral("***"));
    Log().Add(QStringLiteral("=== URUCHOMIENIE PROGRAMU"));
    Status(QStringLiteral("Uruchamianie programu"));
}

void TStartProgramu::SprawdzProgram3Internet() {
    Log().AddInt(QStringLiteral("=== Sprawdzanie aktualizacji w internecie"));
    Status(QStringLiteral("Sprawdzanie aktualizacji w internecie"));
    try {
        // Needs FUstawieniaZmienne and FDane, so it must follow StartUstawieniaZmienne and
        // StartDaneProgramu.
        FInternet.reset(new TInternet(FUstawienia->InternetHost, FUstawieniaZmienne->Internet, *FDane));
        UstawInternet(FInternet.get());
        if (FInternet->Aktywny()) {
            FInternet->SprawdzAktualizacje();
            // Catalogue items are downloaded only when the server reports a catalogue update and
            // no new program version.
            if (FInternet->JestAktualizacjaBazy() && !FInternet->JestNowaWersja()) SprawdzProgram3AktualizujZInternetu();
        }
    } catch (...) {
        // The start goes on without the update server.
        Log().AddIntError(QStringLiteral("Błąd połączenia z internetem"));
    }
}

void TStartProgramu::SprawdzProgram3AktualizujZInternetu() {
    Status(QStringLiteral("Aktualizacja elementów z internetu"));
    try {
        Log().AddInt(QStringLiteral("=== Pobieranie aktualizacji z internetu"));
        const QList<TAktualizacjaElementu> zmiany = FInternet->PobierzAktualizacjeZInternetu();
        Log().Add(QStringLiteral("=== Zapisanie pobranych danych do bazy"));
        FInternet->ZapiszAktualizacje(zmiany);
        // Set only after both the download and the save succeeded.
        PobranoAktualizacjeBazy = true;
        Log().Add(QStringLiteral("=== Dane zaktualizowane"));
    } catch (...) {
        // The failing step has logged why; the catalogue stays as it was.
        PobranoAktualizacjeBazy = false;
    }
}

void TStartProgramu::StartDane() {
    Status(QStringLiteral("Wczytywanie danych z bazy"));
    // Dereferences the global data set by StartDaneProgramu without checking it.
    Dane()->WczytajTabliceRelacji();
}

void TStartProgramu::StartGlobalne() {
    Status(QStringLiteral("Wczytywanie danych do pamięci pordęcznej"));
    // TGlobalne reads the catalogue, so it needs the relations loaded by StartDane first.
    FGlobalne.reset(new TGlobalne(nullptr, *Dane()));
    FGlobalne->NaglowkiKolumn = Dane()->DajListeNaglowkowKolumn();
    FGlobalne->NaglowkiWierszy = Dane()->DajListeNaglowkowWierszy();
    UstawGlobalne(FGlobalne.get());
    // Runs after the globals are registered.
    TUpustyList::Inicjuj();
}

std::optional<int> TStartProgramu::UruchomBlokChroniony(const std::function<void()>& UtworzOkna) {
    try {
        SprawdzProgram1();
        StartDaneProgramu();
        StartUstawieniaZmienne();
        SprawdzProgram2Bazy();
        // The windows are made after the picture check and before the update query; a missing
        // callback just skips that step.
        if (UtworzOkna) UtworzOkna();
        SprawdzProgram3Internet();
        StartDane();
        StartGlobalne();
    } catch (const std::exception& e) {
        // Any failure in a stage becomes the exit code returned by the handler; an exception not
        // derived from std::exception is reported as an Exception with an empty text.
        return TExceptionHandler::ShowMessageAndCloseApplication(e, FInterakcja);
    } catch (...) {
        return TExceptionHandler::ShowMessageAndCloseApplication(Exception(QString()), FInterakcja);
    }
    return std::nullopt;
}
