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
#include <unistd.h>
#endif

namespace {
// "<name>.kamzar-" and six letters: the only names the clean-up may remove.
const QString Wstawka = QStringLiteral(".kamzar-");
constexpr int DlugoscZnacznika = 6;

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
}  // namespace

namespace ZapisBezpieczny {

QString Zapisz(const QString& ASciezka, const QByteArray& ADane, QFileDevice::Permissions APrawa) {
    UsunPozostalosci(ASciezka);
    const QString kopia = ASciezka + Wstawka + Znacznik();
    QFile f(kopia);
    // Unbuffered: a write the disk refuses fails here, not in a flush nobody checks.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return Opis(errno, f.errorString());
    }
    const auto porzuc = [&](int ABlad) {
        const QString tekst = Opis(ABlad, f.errorString());
        f.close();
        QFile::remove(kopia);
        return tekst;
    };
    // Without rights given, the replaced file keeps the ones it had.
    const QFileDevice::Permissions prawa = APrawa ? APrawa : QFile::permissions(ASciezka);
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
    f.close();
    if (f.error() != QFileDevice::NoError) return porzuc(errno);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(kopia.toStdU16String()), std::filesystem::path(ASciezka.toStdU16String()), ec);
    if (ec) {
        QFile::remove(kopia);
        return Opis(ec.value(), QString());
    }
    return {};
}

void UsunPozostalosci(const QString& ASciezka) {
    const QFileInfo cel(ASciezka);
    const QString przedrostek = cel.fileName() + Wstawka;
    const QDir folder = cel.absoluteDir();
    const auto nasz = [&](const QString& ANazwa) {
        if (ANazwa.size() != przedrostek.size() + DlugoscZnacznika || !ANazwa.startsWith(przedrostek)) return false;
        for (qsizetype i = przedrostek.size(); i < ANazwa.size(); ++i)
            if (!ANazwa.at(i).isDigit() && !(ANazwa.at(i) >= QLatin1Char('a') && ANazwa.at(i) <= QLatin1Char('z'))) return false;
        return true;
    };
    for (const QString& nazwa : folder.entryList(QDir::Files | QDir::Hidden))
        if (nasz(nazwa)) QFile::remove(folder.filePath(nazwa));
}

}  // namespace ZapisBezpieczny
