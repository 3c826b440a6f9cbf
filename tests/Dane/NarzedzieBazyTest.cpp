#include "BazaTestowa.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Runs the build's database tool on SQL files written into Folder, in the order given.
int Zbuduj(const QTemporaryDir& Folder, const QString& Cel, const QList<QPair<QString, QString>>& Pliki) {
    QStringList argumenty{Cel};
    for (const auto& [nazwa, tresc] : Pliki) {
        QFile f(Folder.filePath(nazwa));
        if (!f.open(QIODevice::WriteOnly)) return -1;
        f.write(tresc.toUtf8());
        argumenty.append(f.fileName());
    }
    QProcess p;
    p.start(qEnvironmentVariable("KAMZAR_BUILD_DIR", QDir::currentPath()) + S("/narzedzia/kamzar_baza"), argumenty);
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

TEST(NarzedzieBazy, BuildsFromTheFilesInOrderOrLeavesNothing) {
    QTemporaryDir tmp;
    const QString cel = tmp.filePath(S("Start/baza.db"));
    const QString tresc = S("INSERT INTO Konfiguracja VALUES ('2026-01-01', '2026-01-02', '2026-01-03', '3.1');");
    ASSERT_EQ(Zbuduj(tmp, cel, {{S("00.sql"), TBazaTestowa::Schemat()}, {S("50.sql"), tresc}}), 0);
    ASSERT_TRUE(QFile::exists(cel));

    // A file that breaks a rule of the schema fails the build; the previous database stays whole.
    const QString zla = S("INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, HMin, HMax) VALUES ('X', 'x', 'NIEMA', 0, 0);");
    EXPECT_NE(Zbuduj(tmp, cel, {{S("00.sql"), TBazaTestowa::Schemat()}, {S("50.sql"), tresc}, {S("60.sql"), zla}}), 0);
    EXPECT_FALSE(QFile::exists(cel + S(".tmp")));
    EXPECT_TRUE(QFile::exists(cel));
    // Content before its schema fails too.
    EXPECT_NE(Zbuduj(tmp, tmp.filePath(S("inna.db")), {{S("50.sql"), tresc}, {S("00.sql"), TBazaTestowa::Schemat()}}), 0);
    EXPECT_FALSE(QFile::exists(tmp.filePath(S("inna.db"))));
}
