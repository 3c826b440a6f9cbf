#include "Logi/TLog.h"
#include "Platforma/Wyjatek.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
QStringList linie(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString t = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(t.isEmpty() || t.endsWith(QStringLiteral("\r\n")));
    QStringList l = t.split(QStringLiteral("\r\n"));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}
// Drops the "[yyyymmdd hh:nn ss.zzz] " prefix after checking its form.
QString tresc(const QString& linia) {
    static const QRegularExpression prefiks(QStringLiteral("^\\[\\d{8} \\d{2}[:.]\\d{2} \\d{2}\\.\\d{3}\\] "));
    const auto m = prefiks.match(linia);
    EXPECT_TRUE(m.hasMatch()) << qPrintable(linia);
    return linia.mid(m.capturedLength());
}
}  // namespace

TEST(Log, InactiveLogWritesNothing) {
    QTemporaryDir d;
    TLog log;
    log.Add(QStringLiteral("x"));
    log.AddError(QStringLiteral("x"));
    log.Stop();
    EXPECT_FALSE(log.Active());
    EXPECT_TRUE(QDir(d.path()).isEmpty());
}

TEST(Log, HeaderRecordsAndOneClosingLine) {
    QTemporaryDir d;
    const QString sciezka = d.path() + QStringLiteral("/k.log");
    {
        TLog log;
        log.UstawWersje(QStringLiteral("3.1.22.248"));
        log.Start(sciezka);
        ASSERT_TRUE(log.Active());
        log.Add(QStringLiteral("=== Sprawdzanie programu"));
        log.AddInt(QStringLiteral("a"));
        log.AddError(QStringLiteral("b"));
        log.AddIntError(QStringLiteral("c"));
        log.AddDBError(QStringLiteral("d"));
        log.AddDBError(Exception(QStringLiteral("zła kolumna")));
        log.AddOperation(QStringLiteral("FormProjekt"), QStringLiteral("NowaStudnia"));
        int obiekt = 0;
        log.AddCreateComponent(&obiekt, QStringLiteral("TStudnia"), QString());
        log.AddSetNazwaComponent(&obiekt, QStringLiteral("TStudnia"), QStringLiteral("S1"));
        log.Stop();
    }  // destruction after Stop adds no second closing line
    const QStringList l = linie(sciezka);
    ASSERT_EQ(l.size(), 13);
    EXPECT_TRUE(tresc(l[0]).startsWith(QStringLiteral("*** Log: Sarvo - Kamzar, ")));
    EXPECT_TRUE(tresc(l[0]).endsWith(QStringLiteral(", ") + sciezka + QStringLiteral(" ***")));
    EXPECT_EQ(tresc(l[1]), QStringLiteral("***"));
    EXPECT_EQ(tresc(l[2]), QStringLiteral("Wersja programu: 3.1.22.248"));
    EXPECT_EQ(tresc(l[3]), QStringLiteral("=== Sprawdzanie programu"));
    EXPECT_EQ(tresc(l[4]), QStringLiteral("[Int]a"));
    EXPECT_EQ(tresc(l[5]), QStringLiteral("[ERR]:[b]"));
    EXPECT_EQ(tresc(l[6]), QStringLiteral("[ERRInt]:[c]"));
    EXPECT_EQ(tresc(l[7]), QStringLiteral("[ERRBD]:[d]"));
    EXPECT_EQ(tresc(l[8]), QStringLiteral("[ERRBD]:[Błąd bazy : zła kolumna | ]"));
    EXPECT_EQ(tresc(l[9]), QStringLiteral("[OPER]:FormProjekt : NowaStudnia"));
    EXPECT_TRUE(tresc(l[10]).contains(QRegularExpression(QStringLiteral("^\\(-?\\d+\\)>Tworzenie komponentu: TStudnia:$"))));
    EXPECT_TRUE(tresc(l[11]).endsWith(QStringLiteral(")>Nadanie nazwy dla komponentu: TStudnia:S1")));
    EXPECT_EQ(tresc(l[12]), QStringLiteral("*** Zamykanie logu"));
}

TEST(Log, DatePlaceholderGivesOneFilePerRun) {
    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/Kamzar.%data%.log"));
    ASSERT_TRUE(log.Active());
    const QString nazwa = QFileInfo(log.Sciezka()).fileName();
    EXPECT_TRUE(nazwa.contains(QRegularExpression(QStringLiteral("^Kamzar\\.\\d{14}\\.log$")))) << qPrintable(nazwa);
    EXPECT_TRUE(QFile::exists(log.Sciezka()));
    EXPECT_TRUE(tresc(linie(log.Sciezka()).first()).contains(log.Sciezka()));
}

TEST(Log, RunsInTheSameSecondGetTheirOwnFiles) {
    QTemporaryDir d;
    const QString wzor = d.path() + QStringLiteral("/Kamzar.%data%.log");
    static const QRegularExpression znacznik(QStringLiteral("\\d{14}"));
    // Retried when the clock turns a second between the starts.
    for (int proba = 0; proba < 5; ++proba) {
        TLog pierwszy;
        pierwszy.Start(wzor);
        pierwszy.Add(QStringLiteral("pierwszy"));
        TLog drugi;
        drugi.Start(wzor);
        TLog trzeci;
        trzeci.Start(wzor);
        ASSERT_TRUE(pierwszy.Active() && drugi.Active() && trzeci.Active());
        const QString czas = znacznik.match(pierwszy.Sciezka()).captured();
        if (czas != znacznik.match(trzeci.Sciezka()).captured()) continue;
        EXPECT_EQ(QFileInfo(drugi.Sciezka()).fileName(), QStringLiteral("Kamzar.%1_2.log").arg(czas));
        EXPECT_EQ(QFileInfo(trzeci.Sciezka()).fileName(), QStringLiteral("Kamzar.%1_3.log").arg(czas));
        // The first run's records are still there, and each header names its own file.
        EXPECT_EQ(tresc(linie(pierwszy.Sciezka()).last()), QStringLiteral("pierwszy"));
        EXPECT_TRUE(tresc(linie(drugi.Sciezka()).first()).contains(drugi.Sciezka()));
        return;
    }
    FAIL() << "the clock turned a second at every try";
}

TEST(Log, NameWithoutThePlaceholderIsOverwrittenByEachRun) {
    QTemporaryDir d;
    const QString sciezka = d.path() + QStringLiteral("/k.log");
    {
        TLog log;
        log.Start(sciezka);
        log.Add(QStringLiteral("stary wpis"));
    }
    TLog log;
    log.Start(sciezka);
    EXPECT_EQ(log.Sciezka(), sciezka);
    EXPECT_FALSE(linie(sciezka).join(QLatin1Char('\n')).contains(QStringLiteral("stary wpis")));
}

TEST(Log, FailuresNeverReachTheWriter) {
    TLog nieotwarty;
    nieotwarty.Start(QStringLiteral("/nie/ma/takiego/folderu/k.log"));
    EXPECT_FALSE(nieotwarty.Active());

    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/sub.log"));
    ASSERT_TRUE(log.Active());
    ASSERT_TRUE(d.remove());  // the temporary folder vanished under the running program
    EXPECT_NO_THROW(log.Add(QStringLiteral("po usunięciu")));
    EXPECT_NO_THROW(log.Stop());
}

TEST(Log, TheStandInNeverTakesThePlaceOfARealLog) {
    Log().Add(QStringLiteral("nic"));  // before any log exists
    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/p.log"));
    EXPECT_EQ(&Log(), &log);
    Log().Add(QStringLiteral("przez Log()"));
    EXPECT_TRUE(linie(log.Sciezka()).last().endsWith(QStringLiteral("przez Log()")));
}
