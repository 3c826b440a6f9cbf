#include "Logi/TLog.h"

#include "Platforma/Wyjatek.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
TLog* gLog = nullptr;

QString znacznikCzasu() {
    const QDateTime t = QDateTime::currentDateTime();
    // "yyyymmdd hh:nn ss.zzz" with the locale's time separator between hour and minute.
    QString sep = QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('.')) ? QStringLiteral(".")
                                                                                        : QStringLiteral(":");
    return t.toString(QStringLiteral("yyyyMMdd hh")) + sep + t.toString(QStringLiteral("mm ss.zzz"));
}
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
        // Opening and closing the file per record cost more than most of the work it describes.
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
        FActive = true;
        const QDateTime teraz = QDateTime::currentDateTime();
        const QLocale loc;
        Add(QStringLiteral("*** Log: Sarvo - Kamzar, ") + loc.toString(teraz.date(), QLocale::ShortFormat) +
            QLatin1Char(' ') + loc.toString(teraz.time(), QLocale::LongFormat) + QStringLiteral(", ") + FSciezka +
            QStringLiteral(" ***"));
        Add(QStringLiteral("***"));
        Add(QStringLiteral("Wersja programu: ") + FWersja);
    } catch (...) {
        FActive = false;
        FPlik.reset();
    }
}

void TLog::Stop() {
    if (!FActive) return;
    Add(QStringLiteral("*** Zamykanie logu"));
    FActive = false;
    FPlik.reset();
}

bool TLog::Dopisz(const QString& Linia) {
    if (!FPlik) return false;
    const QByteArray dane = (QLatin1Char('[') + znacznikCzasu() + QStringLiteral("] ") + Linia + QStringLiteral("\r\n")).toUtf8();
    // Flushed per record: a crash keeps every line written so far.
    return FPlik->write(dane) == dane.size() && FPlik->flush();
}

void TLog::Add(const QString& AMessage) {
    if (!FActive) return;
    // A record that cannot be written is dropped: the log never stops the user's work.
    Dopisz(AMessage);
}

void TLog::AddInt(const QString& AMessage) { Add(QStringLiteral("[Int]") + AMessage); }
void TLog::AddError(const QString& ANapis) { Add(QStringLiteral("[ERR]:[") + ANapis + QLatin1Char(']')); }
void TLog::AddIntError(const QString& ANapis) { Add(QStringLiteral("[ERRInt]:[") + ANapis + QLatin1Char(']')); }
void TLog::AddDBError(const QString& ANapis) { Add(QStringLiteral("[ERRBD]:[") + ANapis + QLatin1Char(']')); }

void TLog::AddDBError(const std::exception& E) {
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
    Add(QStringLiteral("[OPER]:") + NazwaKomponentu + QStringLiteral(" : ") + ANapis);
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
