/*
 * Mounts a size-limited tmpfs on a temporary folder when run as root on Linux, otherwise keeps in
 * FPowod why not, and unmounts it in the destructor.
 */
#include "MalyDysk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {
const QString NazwaWypelnienia = QStringLiteral("wypelnienie");
}

TMalyDysk::TMalyDysk(int AKilobajty) {
#ifdef Q_OS_LINUX
    if (::geteuid() != 0) {
        FPowod = QStringLiteral("a tiny tmpfs needs root; run the tests as root to check saves on a full disk");
        return;
    }
    // The default of 64 gives the option "size=64k".
    const QByteArray opcje = "size=" + QByteArray::number(AKilobajty) + "k";
    if (::mount("tmpfs", QFile::encodeName(FTmp.path()).constData(), "tmpfs", 0, opcje.constData()) != 0) {
        FPowod = QStringLiteral("mounting a tmpfs failed: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    FZamontowany = true;
#else
    Q_UNUSED(AKilobajty);
    FPowod = QStringLiteral("a tiny file system is made only on Linux");
#endif
}

TMalyDysk::~TMalyDysk() {
#ifdef Q_OS_LINUX
    // MNT_DETACH lets the unmount go through even with a file still open there; it runs before
    // FTmp's destructor removes the folder.
    if (FZamontowany) ::umount2(QFile::encodeName(FTmp.path()).constData(), MNT_DETACH);
#endif
}

void TMalyDysk::Zapelnij(qint64 AZostaw) const {
    QFile f(Sciezka(NazwaWypelnienia));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray porcja(1024, 'x');
    // Unbuffered 1 KiB writes stop at the first short write, which is when the disk is full.
    while (f.write(porcja) == porcja.size()) {
    }
    // Shrinking the file frees AZostaw bytes: a file of 60000 bytes with AZostaw 1000 ends at
    // 59000.
    if (AZostaw > 0) f.resize(std::max<qint64>(0, f.size() - AZostaw));
}

QStringList TMalyDysk::Pliki() const { return QDir(FTmp.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
