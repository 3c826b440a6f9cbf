#include "Dokumenty/TBlokadaProjektu.h"

#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Platforma/ZapisBezpieczny.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
QString Host() { return QSysInfo::machineHostName(); }

int GodzinyPorzucenia = TBlokadaProjektu::DomyslneGodzinyPorzucenia;

bool ProcesZyje(qint64 APid) {
    if (APid <= 0 || APid != static_cast<pid_t>(APid)) return false;
    return ::kill(static_cast<pid_t>(APid), 0) == 0 || errno == EPERM;
}

// The owner written in a lock file; nothing for a file that is missing or holds no owner.
std::optional<TBlokadaProjektu::TWlasciciel> Czytaj(const QString& ABlokada) {
    QFile f(ABlokada);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QStringList linie = QString::fromUtf8(f.read(1024)).split(QLatin1Char('\n'));
    bool ok = false;
    const qint64 pid = linie.value(1).trimmed().toLongLong(&ok);
    if (linie.value(0).trimmed().isEmpty() || !ok) return std::nullopt;
    TBlokadaProjektu::TWlasciciel w{linie.value(0).trimmed(), pid};
    const QDateTime zapisana = QFileInfo(ABlokada).lastModified();
    w.WiekS = zapisana.isValid() ? std::max<qint64>(0, zapisana.secsTo(QDateTime::currentDateTime())) : 0;
    w.Porzucona = w.Host != Host() && w.WiekS > static_cast<qint64>(GodzinyPorzucenia) * 3600;
    return w;
}

// The owner still holds the project: a live process of this host, or a process of another host,
// whose life cannot be checked from here.
bool Zywy(const TBlokadaProjektu::TWlasciciel& W) { return W.Host != Host() || ProcesZyje(W.Pid); }

bool Nasz(const TBlokadaProjektu::TWlasciciel& W) { return W.Host == Host() && W.Pid == QCoreApplication::applicationPid(); }

// Checking a lock and taking it is one step for every instance on this host: two of them never
// both find the same abandoned lock and both take it. Where the folder takes no lock of its own
// (some network shares) the step goes on without.
class TZamekFolderu {
public:
    explicit TZamekFolderu(const QString& AFolder) {
        FFd = ::open(QFile::encodeName(AFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (FFd >= 0 && ::flock(FFd, LOCK_EX) != 0) {
            ::close(FFd);
            FFd = -1;
        }
    }
    ~TZamekFolderu() {
        if (FFd < 0) return;
        ::flock(FFd, LOCK_UN);
        ::close(FFd);
    }
    TZamekFolderu(const TZamekFolderu&) = delete;
    TZamekFolderu& operator=(const TZamekFolderu&) = delete;

private:
    int FFd = -1;
};

// The lock appears whole or not at all: written under a name of its own, then linked under the
// lock's name, which fails when that exists. A reader never finds it empty and takes it for
// abandoned. Where links are not supported, created only when absent and then written.
bool Utworz(const QString& ASciezka, const QByteArray& ATresc) {
    const QString robocza = ASciezka + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    {
        QFile f(robocza);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        if (f.write(ATresc) != ATresc.size() || !f.flush()) {
            f.close();
            QFile::remove(robocza);
            return false;
        }
    }
    const int wynik = ::link(QFile::encodeName(robocza).constData(), QFile::encodeName(ASciezka).constData());
    const int blad = errno;
    QFile::remove(robocza);
    if (wynik == 0) return true;
    if (blad == EEXIST) return false;
    QFile f(ASciezka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    const bool zapisany = f.write(ATresc) == ATresc.size() && f.flush();
    f.close();
    if (!zapisany) QFile::remove(ASciezka);
    return zapisany;
}
}  // namespace

const QString TBlokadaProjektu::Pytanie = QStringLiteral("Projekt jest otwarty w innym oknie programu (%1). Otworzyć tylko do odczytu?");

const QString TBlokadaProjektu::PytaniePrzejecia = QStringLiteral(
    "Projekt jest zablokowany przez program na komputerze %1 (proces %2) od %3. Blokada mogła zostać po programie, "
    "który nie został poprawnie zamknięty. Przejąć ją i otworzyć projekt do zapisu?\n\n"
    "Wybierz „Nie”, jeśli projekt może być nadal otwarty na tamtym komputerze.");

void TBlokadaProjektu::UstawGodzinyPorzucenia(int AGodziny) { GodzinyPorzucenia = std::max(1, AGodziny); }

QString TBlokadaProjektu::Sciezka(const QString& AProjekt) {
    QString cel = ZapisBezpieczny::Cel(AProjekt);
    if (cel.isEmpty()) cel = QFileInfo(AProjekt).absoluteFilePath();
    const QFileInfo f(cel);
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".blokada");
}

QString TBlokadaProjektu::Opis(const TWlasciciel& W) { return W.Host + QStringLiteral(", ") + QString::number(W.Pid); }

QString TBlokadaProjektu::Wiek(qint64 S) {
    const qint64 godziny = S / 3600, minuty = S % 3600 / 60;
    if (godziny >= 48) return QStringLiteral("%1 dni %2 godz.").arg(godziny / 24).arg(godziny % 24);
    return QStringLiteral("%1 godz. %2 min").arg(godziny).arg(minuty);
}

std::optional<TBlokadaProjektu::TWlasciciel> TBlokadaProjektu::Wlasciciel(const QString& AProjekt) {
    const std::optional<TWlasciciel> w = Czytaj(Sciezka(AProjekt));
    if (!w || Nasz(*w) || !Zywy(*w)) return std::nullopt;
    return w;
}

std::unique_ptr<TBlokadaProjektu> TBlokadaProjektu::Zajmij(const QString& AProjekt) { return Zajmij(AProjekt, nullptr); }

std::unique_ptr<TBlokadaProjektu> TBlokadaProjektu::Przejmij(const QString& AProjekt, const TWlasciciel& AWlasciciel) {
    return Zajmij(AProjekt, &AWlasciciel);
}

std::unique_ptr<TBlokadaProjektu> TBlokadaProjektu::Zajmij(const QString& AProjekt, const TWlasciciel* APrzejmowana) {
    const QString sciezka = Sciezka(AProjekt);
    const QByteArray tresc = (Host() + QLatin1Char('\n') + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('\n')).toUtf8();
    const TZamekFolderu zamek(QFileInfo(sciezka).absolutePath());
    // A lock whose owner has ended (or that the user agreed to take over) is removed and the
    // creation tried again.
    for (int proba = 0; proba < 2; ++proba) {
        if (Utworz(sciezka, tresc)) return std::unique_ptr<TBlokadaProjektu>(new TBlokadaProjektu(sciezka));
        if (!QFileInfo::exists(sciezka)) return nullptr;  // the folder takes no file
        const std::optional<TWlasciciel> w = Czytaj(sciezka);
        if (w && Nasz(*w)) return std::unique_ptr<TBlokadaProjektu>(new TBlokadaProjektu(sciezka));
        const bool przejmowana = w && APrzejmowana && w->Host == APrzejmowana->Host && w->Pid == APrzejmowana->Pid;
        if (w && Zywy(*w) && !przejmowana) return nullptr;
        Log().Add(QStringLiteral("Przejęcie pozostawionej blokady projektu ") + sciezka + (w ? QStringLiteral(" (%1)").arg(Opis(*w)) : QString()));
        QFile::remove(sciezka);
    }
    return nullptr;
}

bool TBlokadaProjektu::Otworz(const QString& AProjekt, TInterakcja& AInterakcja, std::unique_ptr<TBlokadaProjektu>& ABlokada,
                              bool& ATylkoDoOdczytu) {
    ATylkoDoOdczytu = false;
    ABlokada = Zajmij(AProjekt);
    if (ABlokada) return true;
    const std::optional<TWlasciciel> w = Wlasciciel(AProjekt);
    if (!w) return true;  // no lock could be written, and no one else has the project
    if (w->Porzucona &&
        AInterakcja.PytanieTakNie(PytaniePrzejecia.arg(w->Host).arg(w->Pid).arg(Wiek(w->WiekS)), QStringLiteral("Uwaga"), TIkona::Ostrzezenie)) {
        ABlokada = Przejmij(AProjekt, *w);
        if (ABlokada) return true;
    }
    if (!AInterakcja.PytanieTakNie(Pytanie.arg(Opis(*w)), QStringLiteral("Uwaga"), TIkona::Ostrzezenie)) return false;
    ATylkoDoOdczytu = true;
    return true;
}

void TBlokadaProjektu::Odswiez() const {
    const std::optional<TWlasciciel> w = Czytaj(FSciezka);
    if (!w || !Nasz(*w)) return;
    QFile f(FSciezka);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

TBlokadaProjektu::~TBlokadaProjektu() {
    // Removed only while it still names this process.
    const std::optional<TWlasciciel> w = Czytaj(FSciezka);
    if (w && Nasz(*w)) QFile::remove(FSciezka);
}
