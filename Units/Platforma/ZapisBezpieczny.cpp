#include "Platforma/ZapisBezpieczny.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// "<name>.kamzar-" and six letters: the only names the clean-up may remove.
const QString Wstawka = QStringLiteral(".kamzar-");
constexpr int DlugoscZnacznika = 6;
// A chain of links longer than this is taken for a loop.
constexpr int MaksLaczy = 40;

QString Opis(int ABlad, const QString& ATekstSystemu) {
    QString polski;
    switch (ABlad) {
    case ENOSPC: polski = QStringLiteral("brak miejsca na dysku"); break;
#ifdef EDQUOT
    case EDQUOT: polski = QStringLiteral("przekroczony przydział miejsca na dysku"); break;
#endif
    case EACCES:
    case EPERM: polski = QStringLiteral("brak uprawnień do zapisu"); break;
    case EROFS: polski = QStringLiteral("dysk jest tylko do odczytu"); break;
    case EIO: polski = QStringLiteral("błąd wejścia-wyjścia dysku"); break;
    case ELOOP: polski = QStringLiteral("dowiązania symboliczne tworzą pętlę"); break;
    default: polski = QStringLiteral("błąd zapisu"); break;
    }
    const QString systemu = ABlad ? QString::fromLocal8Bit(std::strerror(ABlad)) : ATekstSystemu;
    return systemu.isEmpty() ? polski : polski + QStringLiteral(" (") + systemu + QLatin1Char(')');
}

QString Znacznik() {
    static const char litery[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString z;
    for (int i = 0; i < DlugoscZnacznika; ++i) z += QLatin1Char(litery[QRandomGenerator::global()->bounded(36)]);
    return z;
}

bool Synchronizuj(QFile& F) {
#ifdef Q_OS_WIN
    return _commit(F.handle()) == 0;
#else
    return ::fsync(F.handle()) == 0;
#endif
}

// The rename itself is kept only once the folder's entry is on the disk.
void SynchronizujFolder(const QString& AFolder) {
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(AFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(AFolder);
#endif
}

// A copy being written is locked for as long as its writer lives, so that another instance's
// clean-up leaves it alone; the lock goes with the process.
// A file system without locks gives no say over the copy: it counts as locked by us.
bool Zablokuj(QFile& F) {
#ifndef Q_OS_WIN
    return ::flock(F.handle(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
#else
    Q_UNUSED(F);
    return true;
#endif
}

// No live save holds the copy.
bool Porzucona(QFile& F) {
#ifndef Q_OS_WIN
    return ::flock(F.handle(), LOCK_EX | LOCK_NB) == 0;
#else
    Q_UNUSED(F);
    return true;
#endif
}

// The copy is still the file under its name: a clean-up may have removed it between its
// creation and its lock.
bool NadalPodNazwa(QFile& F) {
#ifndef Q_OS_WIN
    struct stat otwarty {};
    struct stat podNazwa {};
    return ::fstat(F.handle(), &otwarty) == 0 && ::stat(QFile::encodeName(F.fileName()).constData(), &podNazwa) == 0 &&
           otwarty.st_ino == podNazwa.st_ino && otwarty.st_dev == podNazwa.st_dev;
#else
    Q_UNUSED(F);
    return true;
#endif
}

// No one may write the file: no write bit at all (which root would ignore), or none for this user.
bool TylkoDoOdczytu(const QString& ASciezka) {
#ifndef Q_OS_WIN
    struct stat st {};
    if (::stat(QFile::encodeName(ASciezka).constData(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(QFile::encodeName(ASciezka).constData(), W_OK) != 0;
#else
    const QFileInfo f(ASciezka);
    return f.exists() && !f.isWritable();
#endif
}
}  // namespace

namespace ZapisBezpieczny {

QString Cel(const QString& ASciezka, QString* ABlad) {
    QString s = QFileInfo(ASciezka).absoluteFilePath();
    for (int i = 0; i < MaksLaczy; ++i) {
        const QFileInfo f(s);
        if (!f.isSymLink()) return s;
        // A link names its target relative to its own folder; the target may not exist yet.
        s = QFileInfo(f.symLinkTarget()).absoluteFilePath();
    }
    if (ABlad) *ABlad = Opis(ELOOP, QString());
    return {};
}

QString Zapisz(const QString& ASciezka, const QByteArray& ADane, QFileDevice::Permissions APrawa) {
    // Through a link to its target: replacing the link would leave the linked file as it was.
    QString blad;
    const QString cel = Cel(ASciezka, &blad);
    if (cel.isEmpty()) return blad;
    if (TylkoDoOdczytu(cel)) return QStringLiteral("brak uprawnień do zapisu (plik jest tylko do odczytu)");
    UsunPozostalosci(cel);
    QFile f;
    for (;;) {
        f.setFileName(cel + Wstawka + Znacznik());
        // Unbuffered: a write the disk refuses fails here, not in a flush nobody checks.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (errno == EEXIST) continue;
            return Opis(errno, f.errorString());
        }
        if (Zablokuj(f) && NadalPodNazwa(f)) break;
        f.close();
    }
    const QString kopia = f.fileName();
    const auto porzuc = [&](int ABlad) {
        const QString tekst = Opis(ABlad, f.errorString());
        QFile::remove(kopia);
        f.close();
        return tekst;
    };
    // Without rights given, the replaced file keeps the ones it had.
    const QFileDevice::Permissions prawa = APrawa ? APrawa : QFile::permissions(cel);
    if (prawa && !f.setPermissions(prawa)) return porzuc(errno);
    qint64 zapisane = 0;
    while (zapisane < ADane.size()) {
        errno = 0;
        const qint64 n = f.write(ADane.constData() + zapisane, ADane.size() - zapisane);
        if (n <= 0) return porzuc(errno ? errno : ENOSPC);
        zapisane += n;
    }
    errno = 0;
    if (!f.flush() || !Synchronizuj(f)) return porzuc(errno);
    // Renamed while still locked: a clean-up never sees the copy unlocked under its own name.
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(kopia.toStdU16String()), std::filesystem::path(cel.toStdU16String()), ec);
    if (ec) return porzuc(ec.value());
    f.close();
    SynchronizujFolder(QFileInfo(cel).absolutePath());
    return {};
}

void UsunPozostalosci(const QString& ASciezka) {
    const QString celPliku = Cel(ASciezka);
    if (celPliku.isEmpty()) return;
    const QFileInfo cel(celPliku);
    const QString przedrostek = cel.fileName() + Wstawka;
    const QDir folder = cel.absoluteDir();
    const auto nasz = [&](const QString& ANazwa) {
        if (ANazwa.size() != przedrostek.size() + DlugoscZnacznika || !ANazwa.startsWith(przedrostek)) return false;
        for (qsizetype i = przedrostek.size(); i < ANazwa.size(); ++i)
            if (!ANazwa.at(i).isDigit() && !(ANazwa.at(i) >= QLatin1Char('a') && ANazwa.at(i) <= QLatin1Char('z'))) return false;
        return true;
    };
    for (const QString& nazwa : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!nasz(nazwa)) continue;
        // A copy another live save is writing holds its lock; only abandoned ones go.
        QFile kopia(folder.filePath(nazwa));
        if (!kopia.open(QIODevice::ReadOnly)) continue;
        if (Porzucona(kopia)) QFile::remove(kopia.fileName());
    }
}

}  // namespace ZapisBezpieczny
