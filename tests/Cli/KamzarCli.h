#pragma once
// Runs the built kamzar-cli on the built installation with a private data folder (the local
// folder and the log go there).
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

struct Wynik {
    int kod = -1;
    QByteArray wyjscie;
    QString bledy;
    QJsonDocument json() const { return QJsonDocument::fromJson(wyjscie); }
};

class KamzarCli : public ::testing::Test {
protected:
    // AWyjscie: a file standard output goes to instead of the test.
    Wynik uruchom(const QStringList& Argumenty, const QByteArray& Wejscie = {}, const QString& AWyjscie = {}) {
        QProcess p;
        QProcessEnvironment env = srodowisko;
        env.insert(QStringLiteral("XDG_DATA_HOME"), dane.path());
        env.insert(QStringLiteral("TEMP"), dane.path());
        p.setProcessEnvironment(env);
        if (!AWyjscie.isEmpty()) p.setStandardOutputFile(AWyjscie);
        p.start(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/kamzar-cli"), Argumenty);
        EXPECT_TRUE(p.waitForStarted());
        if (!Wejscie.isEmpty()) p.write(Wejscie);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(300000));
        return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
    }
    QString sciezka(const QString& ANazwa) const { return dane.filePath(ANazwa); }
    QTemporaryDir dane;
    // The tool's environment besides its data folder (a test may give it another locale).
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
};
