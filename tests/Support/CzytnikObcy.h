#pragma once
// Files the program writes for other tools, read by readers we did not write: a small Python
// script per format in tests/Support/czytniki over Debian's ezdxf and openpyxl (and an own check of
// an IFC file's entity graph), printing JSON for the test to look at.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

// The script's JSON; an empty object (and a failed expectation) when the reader refused the file.
inline QJsonObject CzytajObcym(const char* ASkrypt, const QString& APlik) {
    // Debian's interpreter: the readers are Debian packages.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
    QProcess p;
    p.start(python, {qEnvironmentVariable("KAMZAR_SOURCE_DIR") + QStringLiteral("/tests/Support/czytniki/") + QString::fromLatin1(ASkrypt), APlik});
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitCode(), 0) << ASkrypt << ": " << p.readAllStandardError().toStdString();
    QJsonParseError blad{};
    const QJsonDocument d = QJsonDocument::fromJson(p.readAllStandardOutput(), &blad);
    EXPECT_EQ(blad.error, QJsonParseError::NoError) << blad.errorString().toStdString();
    return d.object();
}
