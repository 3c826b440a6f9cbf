/*
 * Sets up a throw-away installation folder and points XDG_DATA_HOME and TEMP at private subfolders
 * for the object's lifetime; the destructor restores the earlier values or unsets them. File
 * helpers write and remove files relative to the installation folder, and the static readers find
 * the source data folder and the built catalogue.
 */
#include "Instalacja.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TInstalacjaTestowa::TInstalacjaTestowa(const QString& Ini) {
    // The earlier state is read before qputenv below overwrites it, so the destructor can tell an
    // unset variable from an empty one.
    FByloXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    FPoprzedniXdg = qgetenv("XDG_DATA_HOME");
    QDir(FTmp.path()).mkpath(QStringLiteral("inst/Start"));
    QDir(FTmp.path()).mkpath(QStringLiteral("inst/Obrazki"));
    QDir(FTmp.path()).mkpath(QStringLiteral("dane"));
    QDir(FTmp.path()).mkpath(QStringLiteral("temp"));
    qputenv("XDG_DATA_HOME", FolderDanych().toUtf8());
    // Logs of parallel test processes must not meet in one file.
    FPoprzedniTemp = qgetenv("TEMP");
    FByloTemp = qEnvironmentVariableIsSet("TEMP");
    qputenv("TEMP", (FTmp.path() + QStringLiteral("/temp")).toUtf8());
    // An empty Ini copies the shipped file; if that can't be read, CzytajPlik gives an empty array
    // and an empty file is written.
    ZapiszPlik(QStringLiteral("Kamzar.Stale.ini"),
               Ini.isEmpty() ? CzytajPlik(ZrodlaDanych() + QStringLiteral("/Kamzar.Stale.ini")) : Ini.toUtf8());
}

TInstalacjaTestowa::~TInstalacjaTestowa() {
    if (FByloTemp)
        qputenv("TEMP", FPoprzedniTemp);
    else
        qunsetenv("TEMP");
    if (FByloXdg)
        qputenv("XDG_DATA_HOME", FPoprzedniXdg);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString TInstalacjaTestowa::Folder() const { return FTmp.path() + QStringLiteral("/inst/"); }
QString TInstalacjaTestowa::SciezkaProgramu() const { return Folder() + QStringLiteral("kamzar"); }
QString TInstalacjaTestowa::FolderDanych() const { return FTmp.path() + QStringLiteral("/dane"); }

void TInstalacjaTestowa::ZapiszPlik(const QString& Wzgledna, const QByteArray& Tresc) const {
    const QString p = Folder() + Wzgledna;
    // Parent folders are made first, so a path such as "Start/x.db" works in a fresh installation.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(Tresc);
}

void TInstalacjaTestowa::UsunPlik(const QString& Wzgledna) const { QFile::remove(Folder() + Wzgledna); }

QString TInstalacjaTestowa::ZrodlaDanych() {
    // KAMZAR_SOURCE_DIR wins when set; otherwise the compile-time source path is used.
    return qEnvironmentVariable("KAMZAR_SOURCE_DIR", QStringLiteral(KAMZAR_TEST_SOURCE_DIR)) + QStringLiteral("/data");
}

QByteArray TInstalacjaTestowa::BazaZbudowana() {
    return CzytajPlik(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Start/ZAMB_Sarvo.db"));
}

QByteArray TInstalacjaTestowa::CzytajPlik(const QString& Sciezka) {
    QFile f(Sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
