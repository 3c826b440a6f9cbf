#include "Dokumenty/TBlokadaProjektu.h"

#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Platforma/ZapisBezpieczny.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

namespace {
QString Host() { return QSysInfo::machineHostName(); }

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
    return TBlokadaProjektu::TWlasciciel{linie.value(0).trimmed(), pid};
}

// The owner still holds the project: a live process of this host, or a process of another host,
// whose life cannot be checked from here.
bool Zywy(const TBlokadaProjektu::TWlasciciel& W) { return W.Host != Host() || ProcesZyje(W.Pid); }

bool Nasz(const TBlokadaProjektu::TWlasciciel& W) { return W.Host == Host() && W.Pid == QCoreApplication::applicationPid(); }
}  // namespace

const QString TBlokadaProjektu::Pytanie = QStringLiteral("Projekt jest otwarty w innym oknie programu (%1). Otworzyć tylko do odczytu?");

QString TBlokadaProjektu::Sciezka(const QString& AProjekt) {
    QString cel = ZapisBezpieczny::Cel(AProjekt);
    if (cel.isEmpty()) cel = QFileInfo(AProjekt).absoluteFilePath();
    const QFileInfo f(cel);
    return f.absolutePath() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".blokada");
}

QString TBlokadaProjektu::Opis(const TWlasciciel& W) { return W.Host + QStringLiteral(", ") + QString::number(W.Pid); }

std::optional<TBlokadaProjektu::TWlasciciel> TBlokadaProjektu::Wlasciciel(const QString& AProjekt) {
    const std::optional<TWlasciciel> w = Czytaj(Sciezka(AProjekt));
    if (!w || Nasz(*w) || !Zywy(*w)) return std::nullopt;
    return w;
}

std::unique_ptr<TBlokadaProjektu> TBlokadaProjektu::Zajmij(const QString& AProjekt) {
    const QString sciezka = Sciezka(AProjekt);
    const QByteArray tresc = (Host() + QLatin1Char('\n') + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('\n')).toUtf8();
    // Created only when absent, so that of two instances opening at once one wins; a lock whose
    // owner has ended is removed and the creation tried again.
    for (int proba = 0; proba < 2; ++proba) {
        QFile f(sciezka);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const bool zapisany = f.write(tresc) == tresc.size() && f.flush();
            f.close();
            if (zapisany) return std::unique_ptr<TBlokadaProjektu>(new TBlokadaProjektu(sciezka));
            QFile::remove(sciezka);
            return nullptr;
        }
        if (!QFileInfo::exists(sciezka)) return nullptr;  // the folder takes no file
        const std::optional<TWlasciciel> w = Czytaj(sciezka);
        if (w && Nasz(*w)) return std::unique_ptr<TBlokadaProjektu>(new TBlokadaProjektu(sciezka));
        if (w && Zywy(*w)) return nullptr;
        Log().Add(QStringLiteral("Przejęcie pozostawionej blokady projektu ") + sciezka);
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
    if (!AInterakcja.PytanieTakNie(Pytanie.arg(Opis(*w)), QStringLiteral("Uwaga"), TIkona::Ostrzezenie)) return false;
    ATylkoDoOdczytu = true;
    return true;
}

TBlokadaProjektu::~TBlokadaProjektu() {
    // Removed only while it still names this process.
    const std::optional<TWlasciciel> w = Czytaj(FSciezka);
    if (w && Nasz(*w)) QFile::remove(FSciezka);
}
