// Recovery copies in the local folder: where they go, that a new copy never takes the name of one
// left by an earlier run, and which copies start-up may offer (and so remove) while other
// instances of the program run beside it.
#include "Dokumenty/TKopieRatunkowe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString Kopia(const QString& AFolder, qint64 APid, int ANumer) {
    return QDir(AFolder).filePath(QStringLiteral("Kopia-%1-%2.prjx").arg(APid).arg(ANumer));
}

bool Zapisz(const QString& APlik, const QByteArray& ATresc) {
    QFile f(APlik);
    return f.open(QIODevice::WriteOnly) && f.write(ATresc) == ATresc.size();
}

QByteArray Tresc(const QString& APlik) {
    QFile f(APlik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(KopieRatunkowe, CopiesGoIntoTheLocalFoldersOwnSubfolder) {
    for (const char* lokalny : {"/home/jan/.local/share/ZAMB_Sarvo", "/home/jan/.local/share/ZAMB_Sarvo/"}) {
        SCOPED_TRACE(lokalny);
        const QString folder = TKopieRatunkowe::FolderKopii(QString::fromLatin1(lokalny));
        EXPECT_EQ(folder, QStringLiteral("/home/jan/.local/share/ZAMB_Sarvo/Odzysk/"));
        EXPECT_EQ(TKopieRatunkowe(folder).Folder(), folder);
        EXPECT_TRUE(TKopieRatunkowe(folder.chopped(1)).NowaSciezka().startsWith(folder));
    }
}

// An earlier run that ended abnormally under this run's process id left its copies; a new copy
// takes another name, and a restored one moves under this run's name with its note.
TEST(KopieRatunkowe, ANewCopyNeverTakesTheNameOfOneLeftByAnEarlierRunWithTheSameId) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const qint64 ja = QCoreApplication::applicationPid();
    const QString stara = Kopia(tmp.path(), ja, 1);
    ASSERT_TRUE(Zapisz(stara, "stary projekt"));
    ASSERT_TRUE(Zapisz(stara + QStringLiteral(".plik"), "/dom/Stary.prjx"));
    ASSERT_TRUE(Zapisz(Kopia(tmp.path(), ja, 2) + QStringLiteral(".plik"), "/dom/Notatka.prjx"));

    TKopieRatunkowe kopie(tmp.path());
    EXPECT_EQ(kopie.Pozostawione(), QStringList{stara});
    // A note is written after its copy: one without a copy is a leftover of nothing, removed.
    EXPECT_FALSE(QFileInfo::exists(Kopia(tmp.path(), ja, 2) + QStringLiteral(".plik")));
    const QString nowa = kopie.NowaSciezka();
    EXPECT_EQ(nowa, Kopia(tmp.path(), ja, 2));
    EXPECT_EQ(Tresc(stara), QByteArray("stary projekt"));

    const QString przejeta = kopie.Przejmij(stara);
    EXPECT_EQ(przejeta, Kopia(tmp.path(), ja, 3));
    EXPECT_FALSE(QFileInfo::exists(stara));
    EXPECT_EQ(Tresc(przejeta), QByteArray("stary projekt"));
    EXPECT_EQ(TKopieRatunkowe::PlikProjektu(przejeta), QStringLiteral("/dom/Stary.prjx"));
}

// A process id in a copy's name may belong to another instance still writing it, to a process
// of another program that got the id since, or to nobody.
TEST(KopieRatunkowe, CopiesOfARunningInstanceAreNeitherOfferedNorRemoved) {
    const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    ASSERT_FALSE(sleep.isEmpty());
    QProcess zywy;
    zywy.start(sleep, {QStringLiteral("60")});
    ASSERT_TRUE(zywy.waitForStarted());
    QProcess zakonczony;
    zakonczony.start(sleep, {QStringLiteral("0")});
    ASSERT_TRUE(zakonczony.waitForStarted());
    const qint64 martwy = zakonczony.processId();
    ASSERT_TRUE(zakonczony.waitForFinished());

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString kopiaZywego = Kopia(tmp.path(), zywy.processId(), 1);
    const QString kopiaMartwego = Kopia(tmp.path(), martwy, 1);
    ASSERT_TRUE(Zapisz(kopiaZywego, "pracuje"));
    ASSERT_TRUE(Zapisz(kopiaMartwego, "porzucona"));

    struct {
        const char* Nazwa;
        QString Program;
        QStringList Oferowane;
    } const przypadki[] = {
        // The live process runs the program itself: another instance, its copy is its own.
        {"another instance", sleep, {kopiaMartwego}},
        // This program is not what runs under that id now: the copy was left behind.
        {"id reused by another program", QCoreApplication::applicationFilePath(), {kopiaZywego, kopiaMartwego}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa);
        QStringList oferowane = TKopieRatunkowe(tmp.path(), p.Program).Pozostawione();
        oferowane.sort();
        QStringList oczekiwane = p.Oferowane;
        oczekiwane.sort();
        EXPECT_EQ(oferowane, oczekiwane);
    }
    EXPECT_EQ(Tresc(kopiaZywego), QByteArray("pracuje"));
    zywy.kill();
    zywy.waitForFinished();
    // The instance ended without removing its copy: now it is a leftover like any other.
    EXPECT_EQ(TKopieRatunkowe(tmp.path(), sleep).Pozostawione().size(), 2);
}

}  // namespace
