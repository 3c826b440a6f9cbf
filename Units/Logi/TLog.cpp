/*
 * Writes the program's diagnostic log to one file per run and finds earlier runs' files for
 * removal. Each record is built in place in FBufor: ZacznijWpis reserves room and writes "[time]
 * ", the text is encoded straight into that room as UTF-8, and ZakonczWpis cuts the buffer to the
 * real end, applies the run's byte limit and decides whether Oproznij should write the block now.
 * The buffer, file, counters and time caches are shared state guarded by the recursive FZamek, so
 * worker threads can log too. Start must succeed before any record is kept; Stop writes a closing
 * line and closes the file.
 */
#include "Logi/TLog.h"

#include "Platforma/Wyjatek.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace {
TLog* gLog = nullptr;

constexpr qint64 MsNaGodzine = 3600LL * 1000;
constexpr qint64 MsNaDobe = 24 * MsNaGodzine;
// Adding this to a count of days since the epoch gives the Julian day that QDate::fromJulianDay
// expects.
constexpr qint64 JulianskiDzienEpoki = 2440588;  // 1970-01-01
// Gathered bytes and age that make a block worth writing.
constexpr qsizetype BlokBajtow = 64 * 1024;
// A record that ends when the block was last written this many milliseconds ago or more makes
// ZakonczWpis write the block.
constexpr qint64 BlokMs = 1000;

// Writes exactly ACyfr zero-padded digits of a non-negative value, dropping higher digits: 7 with
// two digits gives "07". ACyfr must not exceed the eight bytes of b.
void Cyfry(QByteArray& ADo, qint64 AWartosc, int ACyfr) {
    char b[8];
    for (int i = ACyfr - 1; i >= 0; --i) {
        b[i] = static_cast<char>('0' + AWartosc % 10);
        AWartosc /= 10;
    }
    ADo.append(b, ACyfr);
}

// Writes the decimal text without a terminator and returns the end. Digits fill b from the back;
// 24 bytes hold 20 digits and a sign.
char* Liczba(char* ADo, qint64 AWartosc) {
    char b[24];
    int i = sizeof b;
    const bool ujemna = AWartosc < 0;
    // Negating in unsigned arithmetic keeps the smallest qint64 from overflowing.
    quint64 v = ujemna ? 0 - static_cast<quint64>(AWartosc) : static_cast<quint64>(AWartosc);
    do {
        b[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (ujemna) b[--i] = '-';
    const size_t n = sizeof b - static_cast<size_t>(i);
    std::memcpy(ADo, b + i, n);
    return ADo + n;
}

// At most three bytes of UTF-8 per UTF-16 unit.
constexpr qsizetype MaksUtf8(qsizetype ADlugosc) { return 3 * ADlugosc; }

// Rounds toward negative infinity, unlike "/": FloorDiv(-1, 3600000) is 0 - 1 = -1, so moments
// before the epoch still fall into the right hour, minute or day.
qint64 FloorDiv(qint64 A, qint64 B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0)) ? 1 : 0); }
}  // namespace

TLog& Log() {
    static TLog nieaktywny{TLog::TZastepczy{}};
    return gLog != nullptr ? *gLog : nieaktywny;
}

// Only the first log becomes the program-wide one; later logs work, but Log() does not return
// them.
TLog::TLog() {
    if (gLog == nullptr) gLog = this;
}

TLog::~TLog() {
    if (gLog == this) gLog = nullptr;
    Stop();
}

// Each "%data%" becomes the local time as 14 digits, the form UsunStareLogi matches with \d{14}.
QString TLog::RozwinSciezke(const QString& Path) {
    QString p = Path;
    return p.replace(QStringLiteral("%data%"), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
}

void TLog::Start(const QString& Path) {
    // Records arriving while a file is opened again are dropped until the header is ready.
    FActive = false;
    try {
        FSciezka = RozwinSciezke(Path);
        auto f = std::make_unique<QFile>(FSciezka);
        if (Path.contains(QStringLiteral("%data%"))) {
            // One file per run: a second run within the same second gets a numbered name
            // rather than truncating the first run's log.
            const QFileInfo wzor(FSciezka);
            const QString rdzen = wzor.path() + QLatin1Char('/') + wzor.completeBaseName();
            // completeBaseName keeps everything before the last dot, so the number goes just
            // before the last suffix: "log_<time>.txt" becomes "log_<time>_2.txt", then "_3", and
            // so on.
            const QString rozszerzenie = wzor.suffix().isEmpty() ? QString() : QLatin1Char('.') + wzor.suffix();
            // Unbuffered: the log gathers its own blocks.
            for (int n = 2; !f->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered); ++n) {
                // NewOnly failed for a reason other than an existing file, or more than a thousand
                // names were tried: the log stays inactive.
                if (!f->exists() || n > 1000) return;
                FSciezka = rdzen + QLatin1Char('_') + QString::number(n) + rozszerzenie;
                f = std::make_unique<QFile>(FSciezka);
            }
        } else if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            return;
        }
        FPlik = std::move(f);
        FBufor.clear();
        // The room covers a full block plus one large record, so the buffer rarely grows again.
        FBufor.reserve(BlokBajtow + 4096);
        FZapisane = 0;
        FPelny = false;
        // Zero makes the first timestamp read the UTC offset; FMinuta -1 makes it build the date
        // prefix.
        FKoniecGodzinyMs = 0;
        // The locale's time separator between hour and minute, as the user's clock shows it.
        FSeparatorCzasu = QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? '.' : ':';
        FOproznionoMs = QDateTime::currentMSecsSinceEpoch();
        FMinuta = -1;
        // Set before the header lines, because Add drops everything while the log is inactive.
        FActive = true;
        const QDateTime teraz = QDateTime::currentDateTime();
        const QLocale loc;
        Add(QStringLiteral("*** Log: Sarvo - Kamzar, ") + loc.toString(teraz.date(), QLocale::ShortFormat) +
            QLatin1Char(' ') + loc.toString(teraz.time(), QLocale::LongFormat) + QStringLiteral(", ") + FSciezka +
            QStringLiteral(" ***"));
        Add(QStringLiteral("***"));
        Add(QStringLiteral("Wersja programu: ") + FWersja);
        // The header reaches the disk at once, before any block has gathered.
        Oproznij();
    } catch (...) {
        // Any exception while opening leaves no open file and an inactive log.
        FActive = false;
        FPlik.reset();
    }
}

void TLog::Stop() {
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    if (!FActive) return;
    // As an important record the closing line passes the run's limit and is written to disk before
    // the file is closed.
    Dopisz(QStringLiteral("*** Zamykanie logu"), true);
    FActive = false;
    FPlik.reset();
}

char* TLog::ZnacznikCzasu(char* ADo) {
    const qint64 utc = QDateTime::currentMSecsSinceEpoch();
    FTeraz = utc;
    // FKoniecGodzinyMs is the next whole UTC hour: at utc 5,400,000 (1.5 h), FloorDiv gives 1 and
    // the boundary becomes 7,200,000.
    if (utc >= FKoniecGodzinyMs) {
        // Reading the time zone costs more than the rest of a record: once an hour is enough to
        // follow a change of summer time.
        FPrzesuniecieMs = static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc()) * 1000;
        FKoniecGodzinyMs = (FloorDiv(utc, MsNaGodzine) + 1) * MsNaGodzine;
        // Forces the prefix to be built again with the new offset.
        FMinuta = -1;
    }
    const qint64 lokalny = utc + FPrzesuniecieMs;
    const qint64 minuta = FloorDiv(lokalny, 60000);
    if (minuta != FMinuta) {
        // "yyyymmdd hh:nn " changes once a minute.
        const qint64 dzien = FloorDiv(lokalny, MsNaDobe);
        // The local milliseconds within the day, which give the hour and minute.
        const qint64 ms = lokalny - dzien * MsNaDobe;
        const QDate d = QDate::fromJulianDay(dzien + JulianskiDzienEpoki);
        FPoczatekZnacznika.clear();
        Cyfry(FPoczatekZnacznika, d.year(), 4);
        Cyfry(FPoczatekZnacznika, d.month(), 2);
        Cyfry(FPoczatekZnacznika, d.day(), 2);
        FPoczatekZnacznika.append(' ');
        Cyfry(FPoczatekZnacznika, ms / MsNaGodzine, 2);
        FPoczatekZnacznika.append(FSeparatorCzasu);
        Cyfry(FPoczatekZnacznika, (ms % MsNaGodzine) / 60000, 2);
        FPoczatekZnacznika.append(' ');
        FMinuta = minuta;
    }
    // Milliseconds within the minute, 0 to 59,999: 42,357 is written as "42.357".
    const auto ms = static_cast<int>(lokalny - minuta * 60000);
    std::memcpy(ADo, FPoczatekZnacznika.constData(), static_cast<size_t>(FPoczatekZnacznika.size()));
    ADo += FPoczatekZnacznika.size();
    // "ss.zzz"
    *ADo++ = static_cast<char>('0' + ms / 10000);
    *ADo++ = static_cast<char>('0' + ms / 1000 % 10);
    *ADo++ = '.';
    *ADo++ = static_cast<char>('0' + ms / 100 % 10);
    *ADo++ = static_cast<char>('0' + ms / 10 % 10);
    *ADo++ = static_cast<char>('0' + ms % 10);
    return ADo;
}

char* TLog::ZacznijWpis(qsizetype AMaksTresci) {
    // Kept so ZakonczWpis can measure the record's length or drop it whole.
    FPoczatekWpisu = FBufor.size();
    // Room for "[time] ", the text and the line end, written in place.
    FBufor.resize(FPoczatekWpisu + 48 + AMaksTresci);
    char* p = FBufor.data() + FPoczatekWpisu;
    *p++ = '[';
    p = ZnacznikCzasu(p);
    *p++ = ']';
    *p++ = ' ';
    return p;
}

void TLog::ZakonczWpis(char* AKoniec, bool AWazny) {
    *AKoniec++ = '\r';
    *AKoniec++ = '\n';
    const qsizetype przed = FPoczatekWpisu;
    // Cuts off the reserved room that was not used; nothing resizes the buffer between ZacznijWpis
    // and here, so the pointer still points into it.
    FBufor.resize(AKoniec - FBufor.constData());
    const qint64 dlugosc = FBufor.size() - przed;
    // The closing line always gets in; anything else stops at the run's limit with one notice.
    if (!AWazny && FZapisane + dlugosc > FLimity.MaksBajtowPrzebiegu) {
        // The record over the limit is dropped. The first time this happens, a notice is written
        // as important, so it passes the limit; the mutex is recursive because this call comes
        // back through Dopisz.
        FBufor.truncate(przed);
        if (FPelny) return;
        FPelny = true;
        // The limit in whole MB: 50 MB gives "limit 50 MB".
        Dopisz(QStringLiteral("*** Log osiągnął limit %1 MB: dalsze wpisy tego uruchomienia pominięto")
                   .arg(FLimity.MaksBajtowPrzebiegu / (1024 * 1024)),
               true);
        return;
    }
    FZapisane += dlugosc;
    // A block is written on an important record, at 64 KiB gathered, a second after the last
    // write, or when the clock has gone back.
    if (AWazny || FBufor.size() >= BlokBajtow || FTeraz - FOproznionoMs >= BlokMs || FTeraz < FOproznionoMs) Oproznij();
}

void TLog::Dopisz(const QString& Linia, bool AWazny) {
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    if (!FPlik || (FPelny && !AWazny)) return;
    // MaksUtf8 is an upper bound on the encoded size, so the text never runs past the room
    // reserved for it.
    ZakonczWpis(FKoder.appendToBuffer(ZacznijWpis(MaksUtf8(Linia.size())), Linia), AWazny);
}

void TLog::Oproznij() {
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    // Set even when nothing is written, so the one-second age counts from this call.
    FOproznionoMs = QDateTime::currentMSecsSinceEpoch();
    if (!FPlik || FBufor.isEmpty()) return;
    // A block that cannot be written is dropped: the log never stops the user's work.
    FPlik->write(FBufor);
    FPlik->flush();
    FBufor.resize(0);  // keeps its room for the next block
}

void TLog::Add(const QString& AMessage) {
    // FActive is atomic, so an inactive log returns without taking the lock.
    if (!FActive) return;
    Dopisz(AMessage);
}

void TLog::AddInt(const QString& AMessage) { Add(QStringLiteral("[Int]") + AMessage); }

void TLog::AddError(const QString& ANapis) {
    // Error records are important: written to disk at once and kept even after the run's limit is
    // reached.
    if (FActive) Dopisz(QStringLiteral("[ERR]:[") + ANapis + QLatin1Char(']'), true);
}

void TLog::AddIntError(const QString& ANapis) {
    if (FActive) Dopisz(QStringLiteral("[ERRInt]:[") + ANapis + QLatin1Char(']'), true);
}

void TLog::AddDBError(const QString& ANapis) {
    if (FActive) Dopisz(QStringLiteral("[ERRBD]:[") + ANapis + QLatin1Char(']'), true);
}

void TLog::AddDBError(const std::exception& E) {
    if (!FActive) return;
    QString tekst;
    QString slad;
    // The program's own Exception gives its message and stack trace; any other exception gives
    // only what(), decoded as UTF-8, with an empty trace.
    if (const auto* k = dynamic_cast<const Exception*>(&E)) {
        tekst = k->Message();
        slad = k->StackTrace();
    } else {
        tekst = QString::fromUtf8(E.what());
    }
    AddDBError(QStringLiteral("Błąd bazy : ") + tekst + QStringLiteral(" | ") + slad);
}

void TLog::AddOperation(const QString& NazwaKomponentu, const QString& ANapis) {
    if (!FActive) return;
    Add(QStringLiteral("[OPER]:") + NazwaKomponentu + QStringLiteral(" : ") + ANapis);
}

void TLog::AddZrzut(const QByteArray& ADokument) {
    // Goes through Add, so a dump counts toward the run's byte limit like any other record.
    if (FActive && FLimity.ZrzutyProjektow) Add(QString::fromUtf8(ADokument));
}

// Every model object made, renamed or freed passes here: the record goes straight into the
// buffer, without texts made on the way.
void TLog::RekordObiektu(const void* Obiekt, QLatin1StringView Tresc, const QString* AKlasa, const QString& Reszta) {
    // Checked before locking, so an inactive log costs no lock for these frequent records.
    if (!FActive) return;
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    if (!FPlik || FPelny) return;
    // One more unit for the ':' written after the class name.
    const qsizetype klasa = AKlasa ? AKlasa->size() + 1 : 0;
    // 24 bytes cover "(", up to 21 bytes for the signed address, ")" and ">".
    char* p = ZacznijWpis(24 + Tresc.size() + MaksUtf8(klasa + Reszta.size()));
    *p++ = '(';
    p = Liczba(p, static_cast<qint64>(reinterpret_cast<intptr_t>(Obiekt)));
    *p++ = ')';
    *p++ = '>';
    std::memcpy(p, Tresc.data(), static_cast<size_t>(Tresc.size()));
    p += Tresc.size();
    if (AKlasa) {
        p = FKoder.appendToBuffer(p, *AKlasa);
        *p++ = ':';
    }
    ZakonczWpis(FKoder.appendToBuffer(p, Reszta), false);
}

void TLog::AddCreateComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa) {
    RekordObiektu(Obiekt, QLatin1StringView("Tworzenie komponentu: "), &NazwaKlasy, Nazwa);
}

void TLog::AddDeleteComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa) {
    RekordObiektu(Obiekt, QLatin1StringView("Niszczenie komponentu: "), &NazwaKlasy, Nazwa);
}

void TLog::AddSetNazwaComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa) {
    RekordObiektu(Obiekt, QLatin1StringView("Nadanie nazwy dla komponentu: "), &NazwaKlasy, Nazwa);
}

void TLog::AddElementInfo(const void* Obiekt, const QString& Opis) {
    RekordObiektu(Obiekt, QLatin1StringView("Informacja o elemencie: "), nullptr, Opis);
}

int TLog::UsunStareLogi(const QString& APath, const TLimityLogu& ALimity, const QString& AZachowaj, const QDateTime& ATeraz) {
    static const QString znacznik = QStringLiteral("%data%");
    const QFileInfo wzor(APath);
    const QString nazwa = wzor.fileName();
    const qsizetype p = nazwa.indexOf(znacznik);
    // Without the placeholder every run uses the same file, so there are no earlier runs to
    // remove.
    if (p < 0) return 0;
    // Only names this program gives its runs: the pattern with fourteen digits of the run's time
    // in place of the placeholder, and a number when two runs met within one second.
    const QRegularExpression nasz(QLatin1Char('^') + QRegularExpression::escape(nazwa.left(p)) + QStringLiteral("\\d{14}(_\\d+)?") +
                                  QRegularExpression::escape(nazwa.mid(p + znacznik.size())) + QLatin1Char('$'));
    // Compared as an absolute path, so the current run's file is excluded however AZachowaj was
    // written.
    const QString zachowaj = AZachowaj.isEmpty() ? QString() : QFileInfo(AZachowaj).absoluteFilePath();
    QFileInfoList pliki;
    // QDir::Time sorts newest first, which the byte total below depends on.
    for (const QFileInfo& f : QDir(wzor.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time))
        if (nasz.match(f.fileName()).hasMatch() && f.absoluteFilePath() != zachowaj) pliki << f;
    // Newest first: what the limit of bytes keeps.
    const QDateTime granica = ATeraz.addDays(-ALimity.DniPrzechowywania);
    int usuniete = 0;
    qint64 razem = 0;
    for (const QFileInfo& f : pliki) {
        const bool stary = f.lastModified() < granica;
        // Sizes add up newest first and keep counting after removals: with a 200 MB limit and
        // files of 150, 80 and 10 MB, the totals are 150, 230 and 240, so the second and third are
        // removed.
        if (!stary) razem += f.size();
        // Counted only when the removal succeeds.
        if ((stary || razem > ALimity.MaksBajtowRazem) && QFile::remove(f.absoluteFilePath())) ++usuniete;
    }
    return usuniete;
}
