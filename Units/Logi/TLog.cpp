#include "Logi/TLog.h"

#include "Platforma/Wyjatek.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {
TLog* gLog = nullptr;

constexpr qint64 MsNaGodzine = 3600LL * 1000;
constexpr qint64 MsNaDobe = 24 * MsNaGodzine;
constexpr qint64 JulianskiDzienEpoki = 2440588;  // 1970-01-01
// Gathered bytes and age that make a block worth writing.
constexpr qsizetype BlokBajtow = 64 * 1024;
constexpr qint64 BlokMs = 1000;

void Cyfry(QByteArray& ADo, qint64 AWartosc, int ACyfr) {
    char b[8];
    for (int i = ACyfr - 1; i >= 0; --i) {
        b[i] = static_cast<char>('0' + AWartosc % 10);
        AWartosc /= 10;
    }
    ADo.append(b, ACyfr);
}

qint64 FloorDiv(qint64 A, qint64 B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0)) ? 1 : 0); }
}  // namespace

TLog& Log() {
    static TLog nieaktywny{TLog::TZastepczy{}};
    return gLog != nullptr ? *gLog : nieaktywny;
}

TLog::TLog() {
    if (gLog == nullptr) gLog = this;
}

TLog::~TLog() {
    if (gLog == this) gLog = nullptr;
    Stop();
}

QString TLog::RozwinSciezke(const QString& Path) {
    QString p = Path;
    return p.replace(QStringLiteral("%data%"), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
}

void TLog::Start(const QString& Path) {
    FActive = false;
    try {
        FSciezka = RozwinSciezke(Path);
        auto f = std::make_unique<QFile>(FSciezka);
        if (Path.contains(QStringLiteral("%data%"))) {
            // One file per run: a second run within the same second gets a numbered name
            // rather than truncating the first run's log.
            const QFileInfo wzor(FSciezka);
            const QString rdzen = wzor.path() + QLatin1Char('/') + wzor.completeBaseName();
            const QString rozszerzenie = wzor.suffix().isEmpty() ? QString() : QLatin1Char('.') + wzor.suffix();
            for (int n = 2; !f->open(QIODevice::WriteOnly | QIODevice::NewOnly); ++n) {
                if (!f->exists() || n > 1000) return;
                FSciezka = rdzen + QLatin1Char('_') + QString::number(n) + rozszerzenie;
                f = std::make_unique<QFile>(FSciezka);
            }
        } else if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return;
        }
        FPlik = std::move(f);
        FBufor.clear();
        FBufor.reserve(BlokBajtow + 4096);
        FZapisane = 0;
        FPelny = false;
        FKoniecGodzinyMs = 0;
        // The locale's time separator between hour and minute, as the user's clock shows it.
        FSeparatorCzasu = QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? '.' : ':';
        FOdOproznienia.start();
        FActive = true;
        const QDateTime teraz = QDateTime::currentDateTime();
        const QLocale loc;
        Add(QStringLiteral("*** Log: Sarvo - Kamzar, ") + loc.toString(teraz.date(), QLocale::ShortFormat) +
            QLatin1Char(' ') + loc.toString(teraz.time(), QLocale::LongFormat) + QStringLiteral(", ") + FSciezka +
            QStringLiteral(" ***"));
        Add(QStringLiteral("***"));
        Add(QStringLiteral("Wersja programu: ") + FWersja);
        Oproznij();
    } catch (...) {
        FActive = false;
        FPlik.reset();
    }
}

void TLog::Stop() {
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    if (!FActive) return;
    Dopisz(QStringLiteral("*** Zamykanie logu"), true);
    FActive = false;
    FPlik.reset();
}

void TLog::ZnacznikCzasu(QByteArray& ADo) {
    const qint64 utc = QDateTime::currentMSecsSinceEpoch();
    if (utc >= FKoniecGodzinyMs) {
        // Reading the time zone costs more than the rest of a record: once an hour is enough to
        // follow a change of summer time.
        FPrzesuniecieMs = static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(utc).offsetFromUtc()) * 1000;
        FKoniecGodzinyMs = (FloorDiv(utc, MsNaGodzine) + 1) * MsNaGodzine;
    }
    const qint64 lokalny = utc + FPrzesuniecieMs;
    const qint64 dzien = FloorDiv(lokalny, MsNaDobe);
    qint64 ms = lokalny - dzien * MsNaDobe;
    const QDate d = QDate::fromJulianDay(dzien + JulianskiDzienEpoki);
    // "yyyymmdd hh:nn ss.zzz"
    Cyfry(ADo, d.year(), 4);
    Cyfry(ADo, d.month(), 2);
    Cyfry(ADo, d.day(), 2);
    ADo.append(' ');
    Cyfry(ADo, ms / MsNaGodzine, 2);
    ms %= MsNaGodzine;
    ADo.append(FSeparatorCzasu);
    Cyfry(ADo, ms / 60000, 2);
    ms %= 60000;
    ADo.append(' ');
    Cyfry(ADo, ms / 1000, 2);
    ADo.append('.');
    Cyfry(ADo, ms % 1000, 3);
}

void TLog::Dopisz(const QString& Linia, bool AWazny) {
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    if (!FPlik) return;
    const qsizetype przed = FBufor.size();
    FBufor.append('[');
    ZnacznikCzasu(FBufor);
    FBufor.append("] ", 2);
    FBufor.append(Linia.toUtf8());
    FBufor.append("\r\n", 2);
    const qint64 dlugosc = FBufor.size() - przed;
    // The closing line always gets in; anything else stops at the run's limit with one notice.
    if (!AWazny && FZapisane + dlugosc > FLimity.MaksBajtowPrzebiegu) {
        FBufor.truncate(przed);
        if (FPelny) return;
        FPelny = true;
        Dopisz(QStringLiteral("*** Log osiągnął limit %1 MB: dalsze wpisy tego uruchomienia pominięto")
                   .arg(FLimity.MaksBajtowPrzebiegu / (1024 * 1024)),
               true);
        return;
    }
    FZapisane += dlugosc;
    if (AWazny || FBufor.size() >= BlokBajtow || FOdOproznienia.elapsed() >= BlokMs) Oproznij();
}

void TLog::Oproznij() {
    const std::lock_guard<std::recursive_mutex> z(FZamek);
    FOdOproznienia.restart();
    if (!FPlik || FBufor.isEmpty()) return;
    // A block that cannot be written is dropped: the log never stops the user's work.
    FPlik->write(FBufor);
    FPlik->flush();
    FBufor.clear();
}

void TLog::Add(const QString& AMessage) {
    if (!FActive) return;
    Dopisz(AMessage);
}

void TLog::AddInt(const QString& AMessage) { Add(QStringLiteral("[Int]") + AMessage); }

void TLog::AddError(const QString& ANapis) {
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
    if (FActive && FLimity.ZrzutyProjektow) Add(QString::fromUtf8(ADokument));
}

QString TLog::Tozsamosc(const void* Obiekt) {
    return QString::number(static_cast<qint64>(reinterpret_cast<intptr_t>(Obiekt)));
}

void TLog::RekordObiektu(const void* Obiekt, const char* Tresc, const QString& Reszta) {
    if (!FActive) return;
    Add(QLatin1Char('(') + Tozsamosc(Obiekt) + QStringLiteral(")>") + QString::fromUtf8(Tresc) + Reszta);
}

void TLog::AddCreateComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa) {
    if (!FActive) return;  // every model object passes here; an idle log costs nothing
    RekordObiektu(Obiekt, "Tworzenie komponentu: ", NazwaKlasy + QLatin1Char(':') + Nazwa);
}

void TLog::AddDeleteComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa) {
    if (!FActive) return;
    RekordObiektu(Obiekt, "Niszczenie komponentu: ", NazwaKlasy + QLatin1Char(':') + Nazwa);
}

void TLog::AddSetNazwaComponent(const void* Obiekt, const QString& NazwaKlasy, const QString& Nazwa) {
    if (!FActive) return;
    RekordObiektu(Obiekt, "Nadanie nazwy dla komponentu: ", NazwaKlasy + QLatin1Char(':') + Nazwa);
}

void TLog::AddElementInfo(const void* Obiekt, const QString& Opis) {
    if (!FActive) return;
    RekordObiektu(Obiekt, "Informacja o elemencie: ", Opis);
}

int TLog::UsunStareLogi(const QString& APath, const TLimityLogu& ALimity, const QString& AZachowaj, const QDateTime& ATeraz) {
    static const QString znacznik = QStringLiteral("%data%");
    const QFileInfo wzor(APath);
    const QString nazwa = wzor.fileName();
    const qsizetype p = nazwa.indexOf(znacznik);
    if (p < 0) return 0;
    // Only names this program gives its runs: the pattern with fourteen digits of the run's time
    // in place of the placeholder, and a number when two runs met within one second.
    const QRegularExpression nasz(QLatin1Char('^') + QRegularExpression::escape(nazwa.left(p)) + QStringLiteral("\\d{14}(_\\d+)?") +
                                  QRegularExpression::escape(nazwa.mid(p + znacznik.size())) + QLatin1Char('$'));
    const QString zachowaj = AZachowaj.isEmpty() ? QString() : QFileInfo(AZachowaj).absoluteFilePath();
    QFileInfoList pliki;
    for (const QFileInfo& f : QDir(wzor.path()).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time))
        if (nasz.match(f.fileName()).hasMatch() && f.absoluteFilePath() != zachowaj) pliki << f;
    // Newest first: what the limit of bytes keeps.
    const QDateTime granica = ATeraz.addDays(-ALimity.DniPrzechowywania);
    int usuniete = 0;
    qint64 razem = 0;
    for (const QFileInfo& f : pliki) {
        const bool stary = f.lastModified() < granica;
        if (!stary) razem += f.size();
        if ((stary || razem > ALimity.MaksBajtowRazem) && QFile::remove(f.absoluteFilePath())) ++usuniete;
    }
    return usuniete;
}
