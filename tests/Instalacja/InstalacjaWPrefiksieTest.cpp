// "cmake --install" into a prefix gives a program that starts from its link in bin and that the
// desktop knows: the entry, the icon and the project file type agree with each other.
#include "Instalacja.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

TEST(InstalacjaWPrefiksie, ProgramDesktopEntryIconAndProjectTypeAreInstalledAndAgree) {
    QTemporaryDir prefiks;
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    ASSERT_FALSE(cmake.isEmpty());
    QProcess instalacja;
    instalacja.start(cmake, {QStringLiteral("--install"), qEnvironmentVariable("KAMZAR_BUILD_DIR"),
                             QStringLiteral("--prefix"), prefiks.path()});
    ASSERT_TRUE(instalacja.waitForFinished(120000));
    ASSERT_EQ(instalacja.exitCode(), 0) << instalacja.readAllStandardError().toStdString();

    const QString p = prefiks.path() + QLatin1Char('/');
    for (const char* plik : {"bin/kamzar", "bin/kamzar-cli", "lib/kamzar/Kamzar.Stale.ini", "lib/kamzar/Start/ZAMB_Sarvo.db",
                             "lib/kamzar/Obrazki/tlo_okna_glownego.jpg", "share/icons/hicolor/256x256/apps/kamzar.png",
                             "share/icons/hicolor/16x16/apps/kamzar.png"})
        EXPECT_TRUE(QFileInfo::exists(p + QLatin1String(plik))) << plik;
    EXPECT_EQ(QFileInfo(p + "bin/kamzar").canonicalFilePath(), QFileInfo(p + "lib/kamzar/kamzar").canonicalFilePath());

    QSettings wpis(p + "share/applications/kamzar.desktop", QSettings::IniFormat);
    wpis.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(wpis.value("Exec").toString(), QStringLiteral("kamzar %f"));
    EXPECT_EQ(wpis.value("Icon").toString(), QStringLiteral("kamzar"));
    const QString typ = wpis.value("MimeType").toString().section(QLatin1Char(';'), 0, 0);

    QFile xml(p + "share/mime/packages/kamzar-projekt.xml");
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    QDomDocument dok;
    ASSERT_TRUE(dok.setContent(&xml));
    const QDomElement mime = dok.documentElement().firstChildElement(QStringLiteral("mime-type"));
    EXPECT_EQ(mime.attribute(QStringLiteral("type")), typ);
    EXPECT_TRUE(typ.startsWith(QStringLiteral("application/x-")) && typ.endsWith(QStringLiteral("+zip")));
    EXPECT_EQ(mime.firstChildElement(QStringLiteral("glob")).attribute(QStringLiteral("pattern")), QStringLiteral("*.prjx"));

    // The architecture-independent files lie in share/kamzar; the program finds them through
    // relative links beside itself, so the whole tree may move.
    for (const char* plik : {"Kamzar.Stale.ini", "Start", "Obrazki"}) {
        const QFileInfo link(p + "lib/kamzar/" + plik);
        EXPECT_TRUE(link.isSymLink()) << plik;
        EXPECT_EQ(link.canonicalFilePath(), QFileInfo(p + "share/kamzar/" + plik).canonicalFilePath()) << plik;
    }
    for (const char* plik : {"share/man/man1/kamzar.1.gz", "share/man/man1/kamzar-cli.1.gz", "share/doc/kamzar/copyright"})
        EXPECT_TRUE(QFileInfo::exists(p + QLatin1String(plik))) << plik;

    const QString przeniesiony = prefiks.path() + QStringLiteral("-przeniesiony");
    ASSERT_TRUE(QDir().rename(prefiks.path(), przeniesiony));
    struct TPowrot {
        QString Z, Do;
        ~TPowrot() { QDir().rename(Z, Do); }
    } powrot{przeniesiony, prefiks.path()};

    // Started through its link in the moved tree, the program finds its installation files and
    // prepares the local folder from them.
    TInstalacjaTestowa dane;
    QProcess cli;
    cli.start(przeniesiony + QStringLiteral("/bin/kamzar-cli"), {QStringLiteral("katalog"), QStringLiteral("--typ"), QStringLiteral("R600")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dane.FolderDanych() + QStringLiteral("/ZAMB_Sarvo/Bazy/ZAMB_Sarvo.db")));
}

}  // namespace
