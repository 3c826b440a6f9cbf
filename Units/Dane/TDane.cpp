/*
 * Holds one SQLite connection to the catalogue file and runs every catalogue statement on it. Each
 * operation takes a TOtwarcie guard, which opens a closed connection and closes it afterwards only
 * if it opened it and keeping is off. BeginTransaction and EndTransaction count nesting, so only
 * the outermost pair issues BEGIN and COMMIT. Writes commit through TTransakcjaBazy, and catalogue
 * updates splice only whitelisted column names into SQL text.
 */
#include "Dane/TDane.h"

#include "Dane/OpisBleduBazy.h"
#include "Dane/TTransakcjaBazy.h"
#include "Dane/TZapytanie.h"
#include "Encje/TStudnia.h"
#include "Helpers/TSystemHelpers.h"
#include "Logi/TLog.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QFile>
#include <QHash>
#include <cmath>
#include <memory>
#include <sqlite3.h>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// The object returned by Dane(); a TDane being destroyed clears it only when it is the one
// installed.
TDane* gDane = nullptr;

// Message of the EUniqueConstraint that the save methods raise after any failure, whatever its
// real cause.
const QString kUniqueConstraint = QStringLiteral("Unique constaint");

// The columns a catalogue update may change, spelled as in the schema, and how each value binds.
enum class TRodzajPola { Liczba, Tekst, Calkowita, Logiczna };

// One whitelisted column: its schema spelling goes into the statement text, and its kind decides
// how BindWartosc converts the value.
struct TPoleAktualizacji {
    const char* Nazwa;
    TRodzajPola Rodzaj;
};

// Names match case-insensitively and the table's own spelling is what reaches the SQL, e.g. a
// caller's "hmax" becomes HMax, bound as an integer.
constexpr TPoleAktualizacji kPolaAktualizacji[] = {
    {"Cena", TRodzajPola::Liczba},
    {"Indeks", TRodzajPola::Tekst},
    {"SAP", TRodzajPola::Tekst},
    {"EAN", TRodzajPola::Tekst},
    {"Nazwa", TRodzajPola::Tekst},
    {"NazwaDluga", TRodzajPola::Tekst},
    {"NazwaAngielska", TRodzajPola::Tekst},
    {"NaglowekWiersza", TRodzajPola::Tekst},
    {"NaglowekKolumny", TRodzajPola::Tekst},
    {"IdTypElementu", TRodzajPola::Tekst},
    {"IdRodzajUpustu", TRodzajPola::Tekst},
    {"IdTypZwienczenia", TRodzajPola::Tekst},
    {"HMin", TRodzajPola::Calkowita},
    {"HMax", TRodzajPola::Calkowita},
    {"Lp", TRodzajPola::Calkowita},
    {"PredefGrupa", TRodzajPola::Calkowita},
    {"Aktywny", TRodzajPola::Logiczna},
    {"Predef", TRodzajPola::Logiczna},
    {"Formularz", TRodzajPola::Logiczna},
    {"FormularzDomyslny", TRodzajPola::Logiczna},
};

// Linear search of the table; returns a pointer into the static array, or null for any unlisted
// name.
const TPoleAktualizacji* ZnajdzPoleAktualizacji(const QString& Pole) {
    for (const auto& p : kPolaAktualizacji)
        if (Pole.compare(QLatin1String(p.Nazwa), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// What a catalogue of precast elements can hold: a price in zloty, a height in millimetres.
constexpr double MaksCena = 1e7;
// Only Cena and HMin/HMax are bounded; other integer columns such as Lp take any value that
// parses.
constexpr qint64 MaksWysokosc = 100000;

void BindWartosc(TZapytanie& Q, const TPoleAktualizacji& Pole, const QString& Wartosc) {
    // The trimmed copy feeds numbers and flags; text columns get the value untouched, spaces
    // included.
    const QString w = Wartosc.trimmed();
    bool ok = true;
    switch (Pole.Rodzaj) {
    case TRodzajPola::Tekst:
        // Text is never rejected: returning here skips the ok check below.
        Q.Bind(":Wartosc", Wartosc);
        return;
    case TRodzajPola::Liczba: {
        const double v = w.toDouble(&ok);
        // An infinite or absurd price makes every total infinite and the project unsavable.
        ok = ok && std::isfinite(v) && v >= 0 && v <= MaksCena;
        if (ok) Q.Bind(":Wartosc", v);
        break;
    }
    case TRodzajPola::Calkowita: {
        const qint64 v = w.toLongLong(&ok);
        // Heights must lie in 0..MaksWysokosc: HMax "100001" or "-5" is rejected, while Lp "-5"
        // binds.
        const bool wysokosc = qstrcmp(Pole.Nazwa, "HMin") == 0 || qstrcmp(Pole.Nazwa, "HMax") == 0;
        if (wysokosc) ok = ok && v >= 0 && v <= MaksWysokosc;
        if (ok) Q.Bind(":Wartosc", v);
        break;
    }
    case TRodzajPola::Logiczna: {
        // A flag binds 1 or 0: "true" or "FALSE" in any case, otherwise any number with nonzero as
        // 1, so "-1" binds 1 and "0.0" binds 0; "yes" fails.
        if (w.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
            Q.Bind(":Wartosc", 1);
        } else if (w.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
            Q.Bind(":Wartosc", 0);
        } else {
            const double v = w.toDouble(&ok);
            if (ok) Q.Bind(":Wartosc", v != 0 ? 1 : 0);
        }
        break;
    }
    }
    // A failed conversion leaves the parameter unbound and raises, quoting the caller's untrimmed
    // value and the schema column name.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną wartością pola %2")
                                .arg(Wartosc, QLatin1String(Pole.Nazwa)));
}

// Factory flags are stored as boolean text: "-1" (or "1", "True") is true.
bool CzytajFlage(const QString& Tekst) {
    // Anything else, including "0", "False" and an empty text, reads as false; ZapiszListeWzorcow
    // writes "-1" or "0" to match.
    const QString t = Tekst.trimmed();
    return t == QLatin1String("-1") || t == QLatin1String("1") ||
           t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// Every column of the current row as text.
QStringList Wiersz(const TZapytanie& Q) {
    QStringList wiersz;
    for (int i = 0; i < Q.LiczbaKolumn(); ++i) wiersz.append(Q.Tekst(i));
    return wiersz;
}

// Consumes all remaining rows of Q; with TylkoNiepuste empty texts are dropped, otherwise every
// row gives one entry.
QStringList Kolumna(TZapytanie& Q, const QString& Nazwa, bool TylkoNiepuste) {
    QStringList wynik;
    while (Q.Nastepny()) {
        const QString t = Q.Tekst(Nazwa);
        if (!TylkoNiepuste || !t.isEmpty()) wynik.append(t);
    }
    return wynik;
}

}  // namespace

TDane* Dane() { return gDane; }

void UstawDane(TDane* ADane) {
    gDane = ADane;
    UstawKatalogModelu(ADane);
}

TDane::TOtwarcie::TOtwarcie(TDane& Dane) : FDane(Dane), FOtworzyl(false) {
    // The stale check runs before Connected(), so a kept connection to a replaced file is closed
    // here and reopened just below.
    FDane.SprawdzZostawione();
    FOtworzyl = !FDane.Connected();
    if (FOtworzyl) FDane.Connect();
    // The count keeps SprawdzZostawione and ZostawiajPolaczenie from closing the connection under
    // a running statement.
    ++FDane.FOtwarcia;
}

TDane::TOtwarcie::~TOtwarcie() {
    --FDane.FOtwarcia;
    // Only the guard that opened the connection closes it, and not when it is kept; a nested guard
    // found it open and leaves it.
    if (FOtworzyl && !FDane.FZostaw) FDane.Disconnect();
}

namespace {
// Device and inode of a file, zeros when it cannot be read.
std::pair<quint64, quint64> TozsamoscPliku(const QString& ASciezka) {
#ifdef Q_OS_UNIX
    struct stat st {};
    // A path that cannot be stat'ed, e.g. a removed file, yields {0, 0}, which SprawdzZostawione
    // treats as a changed file.
    if (::stat(QFile::encodeName(ASciezka).constData(), &st) != 0) return {0, 0};
    return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)};
#else
    Q_UNUSED(ASciezka);
    return {0, 0};
#endif
}
}  // namespace

// Keeping is honoured only on Unix; elsewhere FZostaw is never set and stays false, so the
// connection closes after each operation.
void TDane::ZostawiajPolaczenie(bool AZostaw) {
#ifdef Q_OS_UNIX
    FZostaw = AZostaw;
#else
    // Without the file's identity a replaced catalogue would go unnoticed.
    Q_UNUSED(AZostaw);
#endif
    // Turning keeping off closes an idle connection at once; while an operation or transaction
    // runs, it is left open.
    if (!FZostaw && FOtwarcia == 0 && FGlebokoscTransakcji == 0) Disconnect();
}

void TDane::SprawdzZostawione() {
    // Nothing to check while closed or not kept, and nothing may close during an operation or
    // transaction whose statements still use the connection.
    if (!FDb || !FZostaw || FOtwarcia > 0 || FGlebokoscTransakcji > 0) return;
    const std::pair<quint64, quint64> plik = TozsamoscPliku(FDatabase);
    // Device and inode now are compared with those taken at Connect: a file replaced by rename has
    // a new inode, so the connection closes and the next guard opens the new file; {0, 0} closes
    // it too.
    if (plik != FPlik || plik == std::pair<quint64, quint64>{0, 0}) Disconnect();
}

TDane::TDane(const QString& Database, TComponent* AOwner) : TComponent(AOwner, "TDane"), FDatabase(Database) {
    if (FDatabase.isEmpty() && UstawieniaStale()) FDatabase = UstawieniaStale()->SciezkaBazySQL;
}

TDane::~TDane() {
    Disconnect();
    if (gDane == this) gDane = nullptr;
    if (KatalogModelu() == this) UstawKatalogModelu(nullptr);
}

void TDane::UstawDatabase(const QString& Database) {
    // Closing first and clearing the cached dates make the next read use the new file, not the old
    // connection or its dates.
    Disconnect();
    FDatabase = Database;
    ResetujDaty();
}

void TDane::Connect() {
    if (FDb) return;
    const QByteArray plik = FDatabase.toUtf8();
    // A missing file is a failure, never a new empty catalogue.
    const int rc = sqlite3_open_v2(plik.constData(), &FDb, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // The message is taken before closing, since sqlite3_open_v2 may return a handle even on
        // failure, carrying the detailed text; that handle must still be closed.
        const QString blad = OpisBleduBazy(FDb, rc);
        sqlite3_close_v2(FDb);
        FDb = nullptr;
        throw EBladBazy(blad + QStringLiteral(": ") + FDatabase);
    }
    // Statements wait up to OczekiwanieNaBlokadeMs for another program's lock before failing with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(FDb, OczekiwanieNaBlokadeMs);
    // SQLite enforces foreign keys only on connections that turn them on; if that fails the
    // connection is not kept.
    if (sqlite3_exec(FDb, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString blad = QString::fromUtf8(sqlite3_errmsg(FDb));
        sqlite3_close_v2(FDb);
        FDb = nullptr;
        throw EBladBazy(blad);
    }
    TZapytanie::PamietajPrzygotowane(FDb);
    FPlik = TozsamoscPliku(FDatabase);
}

// A temporary connection, independent of any TDane, runs three checks in order, each only if the
// previous passed; Dobry with empty Opis when all pass.
TDane::TStanPliku TDane::SprawdzPlik(const QString& Sciezka) {
    sqlite3* db = nullptr;
    const QByteArray plik = Sciezka.toUtf8();
    int rc = sqlite3_open_v2(plik.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    QString wynik;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, OczekiwanieNaBlokadeMs);
        // quick_check(1) returns one row, "ok" or the first problem found; the callback stores
        // that row's first column in wynik.
        rc = sqlite3_exec(
            db, "PRAGMA quick_check(1)",
            [](void* W, int, char** Wartosci, char**) {
                *static_cast<QString*>(W) = QString::fromUtf8(Wartosci[0] ? Wartosci[0] : "");
                return 0;
            },
            &wynik, nullptr);
    }
    TStanPliku stan;
    if (rc != SQLITE_OK) {
        // Masked codes sort failures: CORRUPT and NOTADB mean a damaged file, anything else, e.g.
        // CANTOPEN or BUSY after the wait, means unavailable.
        const bool uszkodzony = (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
        stan = {uszkodzony ? TStanPliku::Uszkodzony : TStanPliku::Niedostepny, OpisBleduBazy(db, rc)};
    } else if (wynik != QLatin1String("ok")) {
        stan = {TStanPliku::Uszkodzony, QStringLiteral("plik katalogu jest uszkodzony (") + wynik + QLatin1Char(')')};
    } else {
        // An empty file opens as an empty database: no catalogue is as useless as a broken one.
        sqlite3_stmt* q = nullptr;
        // Preparing only compiles the statement, which fails when the Konfiguracja table is
        // absent; nothing is read.
        const bool jest = sqlite3_prepare_v2(db, "SELECT 1 FROM Konfiguracja", -1, &q, nullptr) == SQLITE_OK;
        sqlite3_finalize(q);
        if (!jest) stan = {TStanPliku::Uszkodzony, QStringLiteral("plik nie zawiera katalogu")};
    }
    // SQLite treats closing a null handle as a no-op, so this also covers an open that returned
    // none.
    sqlite3_close_v2(db);
    return stan;
}

void TDane::Disconnect() {
    if (!FDb) return;
    // A statement outliving its connection would keep the file open.
    FZapytanieCeny.reset();
    FWierszePartii.clear();
    TZapytanie::ZwolnijPrzygotowane(FDb);
    // Closing with an open transaction rolls it back.
    sqlite3_close_v2(FDb);
    FDb = nullptr;
    // Closing ended any transaction, so the counters restart at zero and a later EndTransaction
    // returns at once.
    FGlebokoscTransakcji = 0;
    FTransakcjaOtworzyla = false;
}

void TDane::BeginTransaction() {
    // Only the outermost call checks the kept connection; inner calls merely join the running
    // transaction.
    if (FGlebokoscTransakcji == 0) SprawdzZostawione();
    // Post-increment: the first call sees 0, leaves depth 1 and goes on to BEGIN; a second sees 1,
    // leaves depth 2 and returns.
    if (FGlebokoscTransakcji++ > 0) return;
    // Remembered so that EndTransaction closes the connection only when this transaction opened
    // it.
    FTransakcjaOtworzyla = !Connected();
    try {
        Connect();
        if (const int rc = sqlite3_exec(FDb, "BEGIN", nullptr, nullptr, nullptr); rc != SQLITE_OK) throw EBladBazy(OpisBleduBazy(FDb, rc));
    } catch (...) {
        // A failed open or BEGIN resets the depth to 0 and closes a connection this call opened,
        // so no half-started transaction remains.
        FGlebokoscTransakcji = 0;
        if (FTransakcjaOtworzyla) Disconnect();
        throw;
    }
}

void TDane::EndTransaction() {
    // An unmatched end at depth 0 is ignored; an inner end only decrements, e.g. depth 2 becomes 1
    // and returns.
    if (FGlebokoscTransakcji == 0 || --FGlebokoscTransakcji > 0) return;
    FWierszePartii.clear();
    const bool zamknij = FTransakcjaOtworzyla;
    FTransakcjaOtworzyla = false;
    QString blad;
    // COMMIT runs only while SQLite still holds a transaction, e.g. not after a Disconnect inside
    // it; a failed COMMIT keeps its message and is rolled back.
    if (InTransaction() && sqlite3_exec(FDb, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        blad = QString::fromUtf8(sqlite3_errmsg(FDb));
        sqlite3_exec(FDb, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // The connection is closed before raising, so a failed commit leaves open nothing this
    // transaction opened.
    if (zamknij && !FZostaw) Disconnect();
    if (!blad.isEmpty()) throw EBladBazy(blad);
}

bool TDane::InTransaction() const { return FDb && !sqlite3_get_autocommit(FDb); }

// ---------------------------------------------------------------------------------------------
// Configuration

void TDane::ResetujDaty() { FDaty.fill(std::nullopt); }

QDate TDane::DajDate(TPoleDaty Pole) {
    // A column name cannot be bound as a parameter, so it is spliced into the text from this fixed
    // table indexed by the enum.
    static const char* const kKolumny[] = {"DataBazy", "DataCennika", "DataProgramu"};
    if (FDaty[Pole]) return *FDaty[Pole];
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT :NazwaPola FROM Konfiguracja")
                          .replace(QLatin1String(":NazwaPola"), QLatin1String(kKolumny[Pole])));
    // No row gives the empty date, which is not kept: the next call reads again.
    if (!q.Nastepny()) return QDate();
    const QDate d = TSystemHelpers::StrToDate(q.Tekst(0));
    FDaty[Pole] = d;
    return d;
}

QDate TDane::GetDataBazy() { return DajDate(pdDataBazy); }
QDate TDane::GetDataCennika() { return DajDate(pdDataCennika); }
QDate TDane::GetDataProgramu() { return DajDate(pdDataProgramu); }

QString TDane::GetWersjaProgramuStr() {
    TOtwarcie o(*this);
    try {
        TZapytanie q(FDb, QStringLiteral("SELECT WersjaProgramu FROM Konfiguracja"));
        return q.Nastepny() ? q.Tekst(0) : QString();
    } catch (const EBladBazy&) {
        // The oldest catalogues have no version column.
        return QStringLiteral("3.0.5");
    }
}

void TDane::ZapiszDateKonfiguracji(TPoleDaty Pole, const QDate& AData) {
    static const char* const kKolumny[] = {"DataBazy", "DataCennika"};
    try {
        // The guard sits inside the try, so a failed open is logged and swallowed like a failed
        // write.
        TOtwarcie o(*this);
        TTransakcjaBazy t(FDb);
        TZapytanie q(FDb, QStringLiteral("UPDATE Konfiguracja SET :NazwaPola = date(:AData);")
                              .replace(QLatin1String(":NazwaPola"), QLatin1String(kKolumny[Pole])));
        // ISO text passed through SQL date(), so the column holds yyyy-MM-dd.
        q.Bind(":AData", AData.toString(QStringLiteral("yyyy-MM-dd")));
        q.Wykonaj();
        t.Commit();
    } catch (const std::exception& e) {
        Log().AddDBError(e);
    }
}

void TDane::ZapiszDateKonfiguracjiBaza(const QDate& AData) { ZapiszDateKonfiguracji(pdDataBazy, AData); }
void TDane::ZapiszDateKonfiguracjiCennik(const QDate& AData) { ZapiszDateKonfiguracji(pdDataCennika, AData); }

// ---------------------------------------------------------------------------------------------
// Pictures, headers, whole views

QStringList TDane::DajListeWszystkichRysunkow() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT DISTINCT Rysunek FROM V_Elementy"));
    return Kolumna(q, QStringLiteral("Rysunek"), true);
}

QStringList TDane::DajListeWszystkichRysunkowTechnicznych() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT DISTINCT IdObrazek FROM Int_RysunkiStudniKlasyZwienczen"));
    return Kolumna(q, QStringLiteral("IdObrazek"), true);
}

QStringList TDane::DajListeNaglowkowKolumn() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM V_NaglowkiKolumn"));
    // Empty Ids are kept here, unlike the picture lists, so every header row gives an entry.
    return Kolumna(q, QStringLiteral("Id"), false);
}

QStringList TDane::DajListeNaglowkowWierszy() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM V_NaglowkiWierszy"));
    return Kolumna(q, QStringLiteral("Id"), false);
}

QList<QMap<QString, QString>> TDane::DajListeElementowNaForme() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM V_F_ElementyNaForme"));
    QList<QMap<QString, QString>> wynik;
    const QStringList nazwy = q.NazwyKolumn();
    while (q.Nastepny()) {
        const QStringList wartosci = Wiersz(q);
        QMap<QString, QString> wiersz;
        for (int i = 0; i < nazwy.size(); ++i) wiersz.insert(nazwy[i], wartosci[i]);
        wynik.append(wiersz);
    }
    return wynik;
}

QList<QStringList> TDane::DajListeElementowDoEksportu() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM V_z_eksport_Elementy;"));
    // The first entry holds the column names, so a view with two rows yields three lists.
    QList<QStringList> wynik{q.NazwyKolumn()};
    while (q.Nastepny()) wynik.append(Wiersz(q));
    return wynik;
}

std::vector<TWierszRelacji> TDane::DajWierszeRelacji() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM Relacje"));
    std::vector<TWierszRelacji> wynik;
    while (q.Nastepny()) {
        bool ok = false;
        const int g = q.Tekst(QStringLiteral("Glebokosc")).toInt(&ok);
        // A depth that is not an integer aborts the whole read with EConvertError; no partial list
        // is returned.
        if (!ok) throw EConvertError(QStringLiteral("'%1' nie jest liczbą całkowitą").arg(q.Tekst(QStringLiteral("Glebokosc"))));
        wynik.push_back({q.Tekst(QStringLiteral("IdTypStudni")), q.Tekst(QStringLiteral("IdRelTypElement")),
                         q.Tekst(QStringLiteral("IdRelTypRelacja")), g});
    }
    return wynik;
}

void TDane::WczytajTabliceRelacji() { TRelacje::WczytajTabliceRelacji(DajWierszeRelacji()); }

double TDane::CzytajLiczbe(const QString& Tekst) {
    bool ok = false;
    // Every comma becomes a point on a copy, then it is trimmed: "12,5" gives 12.5, but "1,234.5"
    // becomes "1.234.5" and raises.
    const double v = QString(Tekst).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Tekst));
    return v;
}

// ---------------------------------------------------------------------------------------------
// Discounts and templates

void TDane::CzytajUpustyPuste(QVector<TWierszUpustu>& Upusty) {
    TOtwarcie o(*this);
    // Only active categories, each at 0; the list is cleared first, so earlier contents are lost.
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM Slown_RodzajeUpustow WHERE Aktywny = 1"));
    Upusty.clear();
    while (q.Nastepny()) Upusty.append({q.Tekst(QStringLiteral("Id")), q.Tekst(QStringLiteral("Nazwa")), 0.0});
}

void TDane::CzytajWzorzecPusty(TWierszWzorca& WzorzecUpustow) { CzytajUpustyPuste(WzorzecUpustow.Upusty); }

// One guard covers both statements; each template starts from a copy of every active category at
// 0, and its stored percentages are matched onto it by category name.
QVector<TWierszWzorca> TDane::CzytajWzorce(const QString& SqlWzorce, const QString& SqlUpusty) {
    TOtwarcie o(*this);
    QVector<TWierszUpustu> puste;
    CzytajUpustyPuste(puste);
    TZapytanie wzorce(FDb, SqlWzorce);
    TZapytanie upusty(FDb, SqlUpusty);
    QVector<TWierszWzorca> wynik;
    while (wzorce.Nastepny()) {
        TWierszWzorca w{wzorce.Tekst(QStringLiteral("Nazwa")),
                        CzytajFlage(wzorce.Tekst(QStringLiteral("UstawienieFabryczne"))), puste};
        upusty.Reset();
        upusty.Bind(":IdWzorzecUpustu", w.Nazwa);
        while (upusty.Nastepny()) {
            const QString kategoria = upusty.Tekst(QStringLiteral("Nazwa"));
            for (auto& u : w.Upusty)
                if (u.Nazwa == kategoria) u.Upust = CzytajLiczbe(upusty.Tekst(QStringLiteral("Upust")));
        }
        wynik.append(w);
    }
    return wynik;
}

QVector<TWierszWzorca> TDane::DajListeWzorcow() {
    return CzytajWzorce(QStringLiteral("SELECT * FROM WzorceUpustow"),
                        QStringLiteral("SELECT * FROM V_Upusty WHERE IdWzorzecUpustu = :IdWzorzecUpustu"));
}

QVector<TWierszWzorca> TDane::DajListeWzorcowFabrycznych() {
    return CzytajWzorce(QStringLiteral("SELECT * FROM y_UstFabryczneWzorceUpustow"),
                        QStringLiteral("SELECT * FROM V_UstFabryczneUpusty WHERE IdWzorzecUpustu = :IdWzorzecUpustu"));
}

// Opens nothing and starts no transaction, so the caller must provide both.
void TDane::KasujWzorceBezOtwarcia() {
    TZapytanie(FDb, QStringLiteral("DELETE FROM WzorceUpustow")).Wykonaj();
    TZapytanie(FDb, QStringLiteral("DELETE FROM Upusty")).Wykonaj();
}

void TDane::KasujWzorce() {
    // Already connected, e.g. in a caller's transaction or a kept connection, the deletes join it
    // and failures propagate; otherwise they get their own transaction and failures are only
    // logged.
    if (Connected()) {
        KasujWzorceBezOtwarcia();
        return;
    }
    try {
        TOtwarcie o(*this);
        TTransakcjaBazy t(FDb);
        KasujWzorceBezOtwarcia();
        t.Commit();
    } catch (const std::exception& e) {
        Log().AddDBError(e);
    }
}

void TDane::KasujWzorzec(const QString& Nazwa) {
    TOtwarcie o(*this);
    TZapytanie(FDb, QStringLiteral("DELETE FROM WzorceUpustow WHERE Nazwa = :Nazwa")).Bind(":Nazwa", Nazwa).Wykonaj();
}

void TDane::ZapiszListeWzorcow(const QVector<TWierszWzorca>& ListaWzorcow) {
    try {
        TOtwarcie o(*this);
        TTransakcjaBazy t(FDb);
        // The stored list is replaced whole: everything is deleted first, then the given list
        // inserted in the same transaction.
        KasujWzorceBezOtwarcia();
        TZapytanie wzorzec(FDb, QStringLiteral("INSERT INTO WzorceUpustow VALUES (:Nazwa, :UstawienieFabryczne, null, null)"));
        TZapytanie upust(FDb, QStringLiteral(
                                  "INSERT INTO Upusty VALUES (:IdWzorzecUpustu, :IdRodzajUpustu, :Upust, null, null)"));
        for (const auto& w : ListaWzorcow) {
            wzorzec.Reset();
            wzorzec.Bind(":Nazwa", w.Nazwa)
                .Bind(":UstawienieFabryczne", w.UstawienieFabryczne ? QStringLiteral("-1") : QStringLiteral("0"));
            // A repeated name fails here quietly; its percentages then fail the whole list.
            try {
                wzorzec.Wykonaj();
            } catch (const EBladBazy&) {
            }
            for (const auto& u : w.Upusty) {
                upust.Reset();
                upust.Bind(":IdWzorzecUpustu", w.Nazwa).Bind(":IdRodzajUpustu", u.Id).Bind(":Upust", u.Upust);
                upust.Wykonaj();
            }
        }
        t.Commit();
    } catch (const std::exception& e) {
        Log().AddDBError(e);
        // Any failure, not only a duplicate, is logged and reported as EUniqueConstraint.
        throw EUniqueConstraint(kUniqueConstraint);
    }
}

// ---------------------------------------------------------------------------------------------
// Predefined wells

TElementyStudzienkiPredefList TDane::DajListeStudniPredef() {
    TOtwarcie o(*this);
    TZapytanie q(FDb, QStringLiteral("SELECT * FROM StudniePredefiniowane"));
    TElementyStudzienkiPredefList wynik;
    while (q.Nastepny()) {
        bool ok = false;
        const int ilosc = q.Tekst(QStringLiteral("Ilosc")).toInt(&ok);
        if (!ok) throw EConvertError(QStringLiteral("'%1' nie jest liczbą całkowitą").arg(q.Tekst(QStringLiteral("Ilosc"))));
        wynik.append({q.Tekst(QStringLiteral("IdIndeks")), q.Tekst(QStringLiteral("IdTypStudni")),
                      q.Tekst(QStringLiteral("IdKlasaZwienczenia")), ilosc,
                      q.Tekst(QStringLiteral("UstawienieFabryczne"))});
    }
    return wynik;
}

void TDane::KasujStudniePredef() {
    TOtwarcie o(*this);
    TZapytanie(FDb, QStringLiteral("DELETE FROM StudniePredefiniowane")).Wykonaj();
}

void TDane::KasujStudniePredef(const QString& IdTypStudni, const QString& IdKlasaZwienczenia) {
    TOtwarcie o(*this);
    TZapytanie(FDb, QStringLiteral("DELETE FROM StudniePredefiniowane WHERE IdTypStudni = :IdTypStudni AND "
                                   "IdKlasaZwienczenia = :IdKlasaZwienczenia"))
        .Bind(":IdTypStudni", IdTypStudni)
        .Bind(":IdKlasaZwienczenia", IdKlasaZwienczenia)
        .Wykonaj();
}

// Deletion and insertion share one transaction; the nested delete's guard finds the connection
// open and leaves it so.
void TDane::ZapiszStudniePredef(const QString& TypStudni, const QString& KlasaZwienczenia, const QStringList& Indeksy) {
    try {
        TOtwarcie o(*this);
        TTransakcjaBazy t(FDb);
        KasujStudniePredef(TypStudni, KlasaZwienczenia);
        // Each row gets quantity 1 and factory flag 0.
        TZapytanie q(FDb, QStringLiteral(
                              "INSERT INTO StudniePredefiniowane VALUES (:Indeks, :ATypStud, :AKlasaZwie, 1, 0, null, null)"));
        for (const QString& indeks : Indeksy) {
            q.Reset();
            q.Bind(":Indeks", indeks).Bind(":ATypStud", TypStudni).Bind(":AKlasaZwie", KlasaZwienczenia);
            q.Wykonaj();
        }
        t.Commit();
    } catch (const std::exception& e) {
        Log().AddDBError(e);
        throw EUniqueConstraint(kUniqueConstraint);
    }
}

void TDane::ZapiszListeElementowStudniPredef(const TElementyStudzienkiPredefList& AListaStudzienek) {
    try {
        TOtwarcie o(*this);
        TTransakcjaBazy t(FDb);
        TZapytanie q(FDb, QStringLiteral("INSERT INTO StudniePredefiniowane VALUES (:Indeks, :IdTypStudni, :AKlasaZwie, "
                                         ":Ilosc, :UstawienieFabryczne, null, null)"));
        for (const auto& s : AListaStudzienek) {
            q.Reset();
            q.Bind(":Indeks", s.Indeks)
                .Bind(":IdTypStudni", s.TypStudni)
                .Bind(":AKlasaZwie", s.KlasaZwienczenia)
                .Bind(":Ilosc", s.Ilosc)
                .Bind(":UstawienieFabryczne", s.UstawieniaFabryczne);
            q.Wykonaj();
        }
        t.Commit();
    } catch (const std::exception& e) {
        // The project's Exception carries its text in Message(); other exceptions give what().
        const QString tekst = dynamic_cast<const Exception*>(&e) ? static_cast<const Exception&>(e).Message()
                                                                 : QString::fromUtf8(e.what());
        Log().AddError(QStringLiteral("Błąd bazy : ") + tekst);
        throw EUniqueConstraint(kUniqueConstraint + tekst);
    }
}

// ---------------------------------------------------------------------------------------------
// Catalogue updates

void TDane::ZapiszAktualizacjeElementow(const QList<TAktualizacjaElementu>& ALista) {
    try {
        TOtwarcie o(*this);
        TTransakcjaBazy t(FDb);
        // The column name is part of the statement text, so one statement per column and key.
        QHash<QString, std::shared_ptr<TZapytanie>> zapytania;
        for (const auto& a : ALista) {
            const TPoleAktualizacji* pole = ZnajdzPoleAktualizacji(a.Pole);
            // Only the known columns reach the statement text.
            if (!pole) throw EBladBazy(QStringLiteral("Nieznane pole aktualizacji: ") + a.Pole);
            // A non-empty SAP selects the row by SAP, otherwise by Indeks.
            const bool wgSap = !a.SAP.isEmpty();
            const QString sql = (wgSap ? QStringLiteral("UPDATE Elementy SET :Pole = :Wartosc WHERE SAP = :SAP;")
                                       : QStringLiteral("UPDATE Elementy SET :Pole = :Wartosc WHERE Indeks = :Indeks;"))
                                    .replace(QLatin1String(":Pole"), QLatin1String(pole->Nazwa));
            // Statements are cached by their final text, so 100 price updates keyed by SAP prepare
            // one statement and reuse it.
            auto& q = zapytania[sql];
            if (!q) q = std::make_shared<TZapytanie>(FDb, sql);
            // Reset before rebinding, since the statement may have run for an earlier entry.
            q->Reset();
            BindWartosc(*q, *pole, a.Wartosc);
            if (wgSap)
                q->Bind(":SAP", a.SAP);
            else
                q->Bind(":Indeks", a.Indeks);
            q->Wykonaj();
        }
        zapytania.clear();
        t.Commit();
        // Rows a batch running now has read are old.
        FWierszePartii.clear();
    } catch (const std::exception& e) {
        Log().AddDBError(e);
        // The original exception reaches the caller after logging.
        throw;
    }
}
