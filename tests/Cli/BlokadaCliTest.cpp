// The batch tool takes the project's lock like the window: two commands on one project never
// lose each other's well, and a project open elsewhere is refused with who has it, or waited for.
#include "KamzarCli.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <memory>

namespace {

class BlokadaCli : public KamzarCli {
protected:
    // Creates an empty p.prjx in the private data folder through the tool itself, so every test
    // starts from a project the tool has written; a failed ASSERT here ends the test before its
    // body runs.
    void SetUp() override {
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt()});
        ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    }
    // A test that took the lock with zajmijInaczej may end with the sleep process still alive;
    // killing and reaping it keeps a 60 s process from outliving the test.
    void TearDown() override {
        if (FZywy.state() != QProcess::NotRunning) {
            FZywy.kill();
            FZywy.waitForFinished();
        }
    }
    QString projekt() const { return sciezka(QStringLiteral("p.prjx")); }
    // The lock is a hidden file beside the project, its name built from a dot, the project file
    // name and a suffix; the tests check whether it exists after the commands end.
    QString blokada() const { return sciezka(QStringLiteral(".p.prjx.blokada")); }
    // Builds an add-well command with a fixed type, class and 1.5 m height; extra options such as
    // a wait are appended after them.
    QStringList dodaj(const QStringList& AOpcje = {}) const {
        return QStringList{QStringLiteral("projekt"), QStringLiteral("dodaj"), projekt(), QStringLiteral("--typ=J315"),
                           QStringLiteral("--klasa=B125"), QStringLiteral("--wysokosc=1.5")} +
               AOpcje;
    }
    // Runs the tool with the same environment as uruchom but returns at once, so two commands can
    // be started before either is waited for; the caller waits, reads standard error and reads the
    // exit code.
    std::unique_ptr<QProcess> start(const QStringList& AArgumenty) const {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = srodowisko;
        env.insert(QStringLiteral("XDG_DATA_HOME"), dane.path());
        env.insert(QStringLiteral("TEMP"), dane.path());
        p->setProcessEnvironment(env);
        p->start(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/kamzar-cli"), AArgumenty);
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    // Counts wells by asking the tool to show the project; if the key is missing, the undefined
    // value becomes an empty array and the count is 0.
    int liczbaStudni() {
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("pokaz"), projekt()});
        EXPECT_EQ(w.kod, 0) << qPrintable(w.bledy);
        return w.json().object().value(QStringLiteral("Studnie")).toArray().size();
    }
    // The lock as another instance writes it: a live process of this host (or of another host).
    void zajmijInaczej(const QString& AHost = QSysInfo::machineHostName()) {
        // sleep gives a real process id that stays alive for 60 s, long enough for a test to check
        // that the lock is held by a live process.
        FZywy.start(QStandardPaths::findExecutable(QStringLiteral("sleep")), {QStringLiteral("60")});
        ASSERT_TRUE(FZywy.waitForStarted());
        QFile f(blokada());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The lock text is the host name on one line and the process id on the next; the file is
        // closed when f goes out of scope.
        f.write((AHost + QStringLiteral("\n%1\n").arg(FZywy.processId())).toUtf8());
    }
    // Raw bytes of the project file, or empty if it cannot be opened, so a refused command can be
    // shown to leave the file byte for byte as it was.
    QByteArray plik() const {
        QFile f(projekt());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QProcess FZywy;
};

// Twenty rounds of two simultaneous adds: every success must add exactly one well and every
// failure must be exit code 2 with the message naming this host, so after each round the well
// count equals the number of successes.
TEST_F(BlokadaCli, TwoCommandsAtOnceNeverLoseAWellAndTheLoserSaysWhy) {
    int studnie = 0;
    for (int runda = 0; runda < 20; ++runda) {
        // Both processes are started before either is waited for, so their runs overlap.
        auto a = start(dodaj()), b = start(dodaj());
        for (QProcess* p : {a.get(), b.get()}) {
            ASSERT_TRUE(p->waitForFinished(300000));
            const QString bledy = QString::fromUtf8(p->readAllStandardError());
            if (p->exitCode() == 0) {
                ++studnie;
            } else {
                EXPECT_EQ(p->exitCode(), 2) << qPrintable(bledy);
                // Only the start is compared, because the process id that follows the host name
                // differs between runs.
                EXPECT_TRUE(bledy.startsWith(QStringLiteral("Projekt jest otwarty w innym oknie programu (%1, ").arg(QSysInfo::machineHostName())))
                    << qPrintable(bledy);
            }
        }
        ASSERT_EQ(liczbaStudni(), studnie) << "round " << runda;
    }
    // After all rounds no lock file may remain, whichever command won each race.
    EXPECT_FALSE(QFile::exists(blokada()));
}

// With a wait neither command is refused: 3 rounds of 2 adds give 6 wells, and both the "=value"
// and the separate-argument spellings are used.
TEST_F(BlokadaCli, CommandsThatWaitRunOneAfterTheOther) {
    for (int runda = 0; runda < 3; ++runda) {
        auto a = start(dodaj({QStringLiteral("--czekaj=120")})), b = start(dodaj({QStringLiteral("--czekaj"), QStringLiteral("120")}));
        for (QProcess* p : {a.get(), b.get()}) {
            ASSERT_TRUE(p->waitForFinished(300000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
    }
    EXPECT_EQ(liczbaStudni(), 6);
}

TEST_F(BlokadaCli, AProjectOpenInTheWindowIsRefusedUntouchedOrWaitedFor) {
    zajmijInaczej();
    const QByteArray przed = plik();
    const Wynik w = uruchom(dodaj());
    EXPECT_EQ(w.kod, 2);
    EXPECT_EQ(w.bledy.trimmed(),
              QStringLiteral("Projekt jest otwarty w innym oknie programu (%1, %2)").arg(QSysInfo::machineHostName()).arg(FZywy.processId()));
    // The refused add must not touch the file, and the show command after it still reads the
    // project, so the count is 0.
    EXPECT_EQ(plik(), przed);
    // Reading is not writing: shown while the window has it.
    EXPECT_EQ(liczbaStudni(), 0);

    // The window closes while the command waits.
    auto p = start(dodaj({QStringLiteral("--czekaj=60")}));
    // After 1.5 s the command must still be running, which shows it is waiting rather than
    // refusing.
    QThread::msleep(1500);
    EXPECT_EQ(p->state(), QProcess::Running);
    // Killing the holder leaves a lock that names a dead process of this host; the waiting command
    // must then go ahead and add its well, bringing the count to 1.
    FZywy.kill();
    FZywy.waitForFinished();
    ASSERT_TRUE(p->waitForFinished(300000));
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    EXPECT_EQ(liczbaStudni(), 1);

    // A wait value that is not a number is a usage error, exit code 1.
    EXPECT_EQ(uruchom(dodaj({QStringLiteral("--czekaj=jutro")})).kod, 1);
}

// Another computer's lock is never taken by a script; an old one says how to free it.
TEST_F(BlokadaCli, AnAbandonedLockOfAnotherHostIsNamedWithItsAgeAndKept) {
    // The lock names another host, so the live local process id cannot be used to judge it and the
    // lock must be kept.
    zajmijInaczej(QStringLiteral("inny-komputer"));
    {
        QFile f(blokada());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // ReadWrite opens the file without truncating what zajmijInaczej wrote; the modification
        // time is set 13 * 3600 + 300 = 47100 s back, which the message must report as 13 h 5 min.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-13 * 3600 - 300), QFileDevice::FileModificationTime));
    }
    const Wynik w = uruchom(dodaj());
    EXPECT_EQ(w.kod, 2);
    EXPECT_TRUE(w.bledy.startsWith(QStringLiteral("Projekt jest otwarty w innym oknie programu (inny-komputer, %1); blokada ma 13 godz. 5 min")
                                       .arg(FZywy.processId())))
        << qPrintable(w.bledy);
    // The message names the lock file's path, so the user knows which file to delete.
    EXPECT_TRUE(w.bledy.contains(blokada())) << qPrintable(w.bledy);
    EXPECT_TRUE(QFile::exists(blokada()));
}

}  // namespace
