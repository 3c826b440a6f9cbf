/*
 * Exercises TLog end to end: each test starts a log in a temporary folder, writes records through
 * the Add variants and reads the file back. Two local helpers carry the checks: linie splits a
 * file on CRLF and requires the text to end in one, and tresc validates and strips the timestamp
 * prefix so assertions compare only record text. Ordinary records can stay buffered, so tests call
 * Stop or Oproznij before reading, except where the buffering itself is tested. A parameterised
 * table drives the static UsunStareLogi over prepared files of chosen names, ages and sizes.
 */
#include "Logi/TLog.h"
#include "Platforma/Wyjatek.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "NazwaTestu.h"

namespace {
// Returns the file's records split on CRLF. A file that cannot be opened gives an empty list
// rather than a failure, so the caller's size assertion is what reports it.
QStringList linie(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString t = QString::fromUtf8(f.readAll());
    // Every record ends in CRLF. An empty file passes because nothing has been written yet.
    EXPECT_TRUE(t.isEmpty() || t.endsWith(QStringLiteral("\r\n")));
    QStringList l = t.split(QStringLiteral("\r\n"));
    // The piece after the final CRLF is empty and is dropped, so "a\r\nb\r\n" yields two lines,
    // not three.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}
// Drops the "[yyyymmdd hh:nn ss.zzz] " prefix after checking its form.
QString tresc(const QString& linia) {
    // Eight date digits, then hour and minute joined by a colon or a dot, then seconds with
    // milliseconds. The pattern is static so it is compiled once for all calls.
    static const QRegularExpression prefiks(QStringLiteral("^\\[\\d{8} \\d{2}[:.]\\d{2} \\d{2}\\.\\d{3}\\] "));
    const auto m = prefiks.match(linia);
    EXPECT_TRUE(m.hasMatch()) << qPrintable(linia);
    // With no match capturedLength is 0, so the whole line comes back and the content assertion
    // that follows fails too, showing the full text.
    return linia.mid(m.capturedLength());
}
}  // namespace

// Without Start the log stays inactive: records and Stop write nothing, so the folder stays empty
// and no file is created anywhere.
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
    // Only the address of obiekt matters; the component records identify the object by it.
    int obiekt = 0;
    {
        TLog log;
        // Set before Start, so the version appears in the header as its third line.
        log.UstawWersje(QStringLiteral("3.1.22.248"));
        log.Start(sciezka);
        ASSERT_TRUE(log.Active());
        log.Add(QStringLiteral("=== Sprawdzanie programu: Łódź \U0001F600"));
        log.AddInt(QStringLiteral("a"));
        log.AddError(QStringLiteral("b"));
        log.AddIntError(QStringLiteral("c"));
        log.AddDBError(QStringLiteral("d"));
        log.AddDBError(Exception(QStringLiteral("zła kolumna")));
        log.AddOperation(QStringLiteral("FormProjekt"), QStringLiteral("NowaStudnia"));
        log.AddCreateComponent(&obiekt, QStringLiteral("TStudnia"), QString());
        log.AddSetNazwaComponent(&obiekt, QStringLiteral("TStudnia"), QStringLiteral("S1"));
        log.AddElementInfo(&obiekt, QStringLiteral("Właz żeliwny DN600 D400"));
        log.AddDeleteComponent(&obiekt, QStringLiteral("TStudnia"), QStringLiteral("Łąkowa 2"));
        log.Stop();
    }  // destruction after Stop adds no second closing line
    const QStringList l = linie(sciezka);
    // Three header lines, eleven records and one closing line: 3 + 11 + 1 = 15.
    ASSERT_EQ(l.size(), 15);
    // The identity is the address as a signed 64-bit decimal between "(" and ")>"; an address of
    // 0x1000 gives "(4096)>".
    const QString tozsamosc = QLatin1Char('(') + QString::number(static_cast<qint64>(reinterpret_cast<intptr_t>(&obiekt))) +
                              QStringLiteral(")>");
    EXPECT_TRUE(tresc(l[0]).startsWith(QStringLiteral("*** Log: Sarvo - Kamzar, ")));
    EXPECT_TRUE(tresc(l[0]).endsWith(QStringLiteral(", ") + sciezka + QStringLiteral(" ***")));
    EXPECT_EQ(tresc(l[1]), QStringLiteral("***"));
    EXPECT_EQ(tresc(l[2]), QStringLiteral("Wersja programu: 3.1.22.248"));
    EXPECT_EQ(tresc(l[3]), QStringLiteral("=== Sprawdzanie programu: Łódź \U0001F600"));
    EXPECT_EQ(tresc(l[4]), QStringLiteral("[Int]a"));
    EXPECT_EQ(tresc(l[5]), QStringLiteral("[ERR]:[b]"));
    EXPECT_EQ(tresc(l[6]), QStringLiteral("[ERRInt]:[c]"));
    EXPECT_EQ(tresc(l[7]), QStringLiteral("[ERRBD]:[d]"));
    EXPECT_EQ(tresc(l[8]), QStringLiteral("[ERRBD]:[Błąd bazy : zła kolumna | ]"));
    EXPECT_EQ(tresc(l[9]), QStringLiteral("[OPER]:FormProjekt : NowaStudnia"));
    // With an empty name the creation record ends in a bare colon after the type.
    EXPECT_EQ(tresc(l[10]), tozsamosc + QStringLiteral("Tworzenie komponentu: TStudnia:"));
    EXPECT_EQ(tresc(l[11]), tozsamosc + QStringLiteral("Nadanie nazwy dla komponentu: TStudnia:S1"));
    EXPECT_EQ(tresc(l[12]), tozsamosc + QStringLiteral("Informacja o elemencie: Właz żeliwny DN600 D400"));
    EXPECT_EQ(tresc(l[13]), tozsamosc + QStringLiteral("Niszczenie komponentu: TStudnia:Łąkowa 2"));
    EXPECT_EQ(tresc(l[14]), QStringLiteral("*** Zamykanie logu"));
    // The record's time is the local time (the date part; the run does not cross midnight).
    EXPECT_EQ(l[14].mid(1, 8), QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd")));
}

// Every text reaches the file as the UTF-8 encoder makes it: plain, two- and three-byte
// characters, pairs of surrogates, and halves of pairs that must not spill into the next line.
TEST(Log, TextsAreWrittenAsTheirUtf8) {
    // The last two texts hold lone surrogates: a high half at the very end, and a low half between
    // two letters.
    const QString teksty[] = {
        QStringLiteral("S1"),
        QStringLiteral("Stożek R1000NG DN1000/600"),
        QStringLiteral("∅1000 – 2,5 m…"),
        QStringLiteral("\U0001F600 a"),
        QStringLiteral("koniec ") + QChar(0xD83D),
        QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b"),
    };
    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/u.log"));
    int obiekt = 0;
    for (const QString& t : teksty) {
        log.Add(t);
        // Each text is written twice, once as a plain record and once as both type and name of a
        // component record.
        log.AddSetNazwaComponent(&obiekt, t, t);
    }
    log.Stop();
    QFile f(log.Sciezka());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting on LF alone leaves each CR at the end of its piece, which is why the checks below
    // end in '\r'.
    const QList<QByteArray> wiersze = f.readAll().split('\n');
    // Three header lines, two records per text (12 for six texts), the closing line, and the empty
    // piece after the last LF: 3 + 12 + 2 = 17.
    ASSERT_EQ(wiersze.size(), 3 + 2 * std::size(teksty) + 2);
    // Stateless keeps a trailing high surrogate from being held over to the next encode call, so
    // each expected byte string stands on its own.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    for (std::size_t i = 0; i < std::size(teksty); ++i) {
        const QByteArray t = utf8.encode(teksty[i]);
        // Text i's plain record sits at 3 + 2i and its component record right after it; i = 2
        // reads pieces 7 and 8.
        const QByteArray& zwykly = wiersze[3 + 2 * i];
        const QByteArray& obiektu = wiersze[4 + 2 * i];
        EXPECT_TRUE(zwykly.endsWith("] " + t + '\r')) << i;
        EXPECT_TRUE(obiektu.endsWith("Nadanie nazwy dla komponentu: " + t + ':' + t + '\r')) << i;
    }
}

// %data% becomes a 14-digit timestamp, and the header names the resolved path, not the pattern.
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

// Logs started from one pattern within one second get the bare timestamp, then _2 and _3; a stamp
// of 20240101120000 gives Kamzar.20240101120000_2.log and Kamzar.20240101120000_3.log.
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
        // Comparing the first and third stamps is enough: the second log started between them, so
        // it shares their second.
        if (czas != znacznik.match(trzeci.Sciezka()).captured()) continue;
        EXPECT_EQ(QFileInfo(drugi.Sciezka()).fileName(), QStringLiteral("Kamzar.%1_2.log").arg(czas));
        EXPECT_EQ(QFileInfo(trzeci.Sciezka()).fileName(), QStringLiteral("Kamzar.%1_3.log").arg(czas));
        // The first run's records are still there, and each header names its own file.
        pierwszy.Oproznij();
        // Read after the flush, so the first run's record must be on disk; later starts must
        // neither truncate nor take over its file.
        EXPECT_EQ(tresc(linie(pierwszy.Sciezka()).last()), QStringLiteral("pierwszy"));
        EXPECT_TRUE(tresc(linie(drugi.Sciezka()).first()).contains(drugi.Sciezka()));
        return;
    }
    FAIL() << "the clock turned a second at every try";
}

// The first log is destroyed at the end of the block before the second starts. Without the
// placeholder the same path is reused and emptied, so the old record is gone.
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
    // A folder that does not exist leaves the log inactive instead of throwing.
    nieotwarty.Start(QStringLiteral("/nie/ma/takiego/folderu/k.log"));
    EXPECT_FALSE(nieotwarty.Active());

    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/sub.log"));
    ASSERT_TRUE(log.Active());
    // remove deletes the folder together with the open log file, so later writes and Stop find no
    // file and must not throw.
    ASSERT_TRUE(d.remove());  // the temporary folder vanished under the running program
    EXPECT_NO_THROW(log.Add(QStringLiteral("po usunięciu")));
    EXPECT_NO_THROW(log.Stop());
}

TEST(Log, TheStandInNeverTakesThePlaceOfARealLog) {
    // Log() accepts a record before any TLog exists; the record lands nowhere the test can see.
    Log().Add(QStringLiteral("nic"));  // before any log exists
    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/p.log"));
    // After Start, Log() returns this very log, so records sent through it land in its file.
    EXPECT_EQ(&Log(), &log);
    Log().Add(QStringLiteral("przez Log()"));
    log.Oproznij();
    EXPECT_TRUE(linie(log.Sciezka()).last().endsWith(QStringLiteral("przez Log()")));
}

// An ordinary record waits in the buffer, leaving only the three header lines on disk, until an
// error record forces both out in their order.
TEST(Log, ErrorsReachTheDiskAtOnceOtherRecordsWithTheNextBlock) {
    QTemporaryDir d;
    TLog log;
    log.Start(d.path() + QStringLiteral("/b.log"));
    log.Add(QStringLiteral("zwykły"));
    EXPECT_EQ(linie(log.Sciezka()).size(), 3);  // the header only, so far
    log.AddError(QStringLiteral("błąd"));
    const QStringList l = linie(log.Sciezka());
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(tresc(l[3]), QStringLiteral("zwykły"));
    EXPECT_EQ(tresc(l[4]), QStringLiteral("[ERR]:[błąd]"));
}

TEST(Log, ARunStopsWritingAtItsLimitWithOneNoticeAndStillCloses) {
    QTemporaryDir d;
    TLog log;
    TLimityLogu limity;
    // Each record line takes about 226 bytes (24 prefix + 200 + CRLF), so 2000 records come to
    // about 450 KB against this 64 KiB cap, and about 290 lines fit.
    limity.MaksBajtowPrzebiegu = 64 * 1024;
    log.UstawLimity(limity);
    log.Start(d.path() + QStringLiteral("/c.log"));
    const QString wpis(200, QLatin1Char('x'));
    for (int i = 0; i < 2000; ++i) log.Add(wpis);
    log.Stop();
    const QStringList l = linie(log.Sciezka());
    // The file may pass the cap by at most 1 KiB, room for the single notice and the closing line.
    EXPECT_LE(QFileInfo(log.Sciezka()).size(), limity.MaksBajtowPrzebiegu + 1024);
    EXPECT_EQ(l.filter(QStringLiteral("osiągnął limit")).size(), 1);
    EXPECT_EQ(tresc(l.last()), QStringLiteral("*** Zamykanie logu"));
    // More than 250 lines shows writing went on up to the cap instead of stopping early.
    EXPECT_GT(l.size(), 250);
}

TEST(Log, ProjectDumpsOnlyWithTheirSwitch) {
    QTemporaryDir d;
    // One pass with dumps off and one with them on, each writing its own file in the same folder.
    for (const bool zrzuty : {false, true}) {
        TLog log;
        TLimityLogu limity;
        limity.ZrzutyProjektow = zrzuty;
        log.UstawLimity(limity);
        log.Start(d.path() + QStringLiteral("/z%1.log").arg(zrzuty));
        log.AddZrzut("<Projekt/>");
        log.Stop();
        EXPECT_EQ(linie(log.Sciezka()).filter(QStringLiteral("<Projekt/>")).size(), zrzuty ? 1 : 0);
    }
}

namespace {
// One prepared file: its name, how many days old it is made, its size in KiB, and whether it must
// survive.
struct TPlikLogu {
    const char* Nazwa;
    int DniTemu;
    int KiB;
    bool Zostaje;
};
// Opis also names the test instance; MaksKiB becomes the total size limit.
struct TPrzypadekRotacji {
    const char* Opis;
    int MaksKiB;
    std::vector<TPlikLogu> Pliki;
};

class RotacjaLogow : public ::testing::TestWithParam<TPrzypadekRotacji> {};

TEST_P(RotacjaLogow, RemovesOnlyEarlierRunsOfTheProgramBeyondTheLimits) {
    const TPrzypadekRotacji& p = GetParam();
    QTemporaryDir d;
    const QDateTime teraz = QDateTime::currentDateTime();
    for (const TPlikLogu& f : p.Pliki) {
        QFile plik(d.path() + QLatin1Char('/') + QLatin1String(f.Nazwa));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(QByteArray(f.KiB * 1024, 'x'));
        plik.flush();
        // The extra minute puts each file strictly past its whole-day age, so 13 days stays below
        // the boundary and 15 days above it.
        plik.setFileTime(teraz.addDays(-f.DniTemu).addSecs(-60), QFileDevice::FileModificationTime);
    }
    // A folder whose name matches the run pattern must be left alone.
    ASSERT_TRUE(QDir(d.path()).mkdir(QStringLiteral("Kamzar.20200101000000.log")));  // a folder of that name stays
    TLimityLogu limity;
    limity.MaksBajtowRazem = p.MaksKiB * 1024LL;
    const QString wzor = d.path() + QStringLiteral("/Kamzar.%data%.log");
    // The current run's file is passed as biezacy and must survive even at 30 days old.
    const QString biezacy = d.path() + QStringLiteral("/Kamzar.20991231235959.log");
    // teraz is passed in, so ages are measured from the same instant used to backdate the files.
    TLog::UsunStareLogi(wzor, limity, biezacy, teraz);
    for (const TPlikLogu& f : p.Pliki)
        EXPECT_EQ(QFile::exists(d.path() + QLatin1Char('/') + QLatin1String(f.Nazwa)), f.Zostaje) << f.Nazwa;
    EXPECT_TRUE(QFileInfo(d.path() + QStringLiteral("/Kamzar.20200101000000.log")).isDir());
}

// First case: files of 15 and 20 days go, 13 days stays. Second: names without a 14-digit stamp
// between "Kamzar." and ".log", or with another prefix or suffix, stay despite 40 days and a 1 KiB
// limit. Third: 130 KiB against 100, newest first: 40 + 40 = 80 fits, the third file would make
// 120 and goes, and the 10 KiB file goes too although 90 would fit.
const TPrzypadekRotacji PrzypadkiRotacji[] = {
    {"stare ponad 14 dni",
     1000,
     {{"Kamzar.20240101120000.log", 15, 1, false},
      {"Kamzar.20240102120000_2.log", 20, 1, false},
      {"Kamzar.20240110120000.log", 13, 1, true},
      {"Kamzar.20991231235959.log", 30, 1, true}}},  // the current run's file
    {"cudze pliki zostaja",
     1,
     {{"Kamzar.log", 40, 50, true},
      {"Kamzar.2024.log", 40, 50, true},
      {"Inny.20240101120000.log", 40, 50, true},
      {"Kamzar.20240101120000.log.bak", 40, 50, true}}},
    {"ponad limit najstarsze odchodza",
     100,
     {{"Kamzar.20240105120000.log", 1, 40, true},
      {"Kamzar.20240104120000.log", 2, 40, true},
      {"Kamzar.20240103120000.log", 3, 40, false},
      {"Kamzar.20240102120000.log", 4, 10, false}}},
};
// Each instance takes its name from Opis through NazwaTestu.
INSTANTIATE_TEST_SUITE_P(Log, RotacjaLogow, ::testing::ValuesIn(PrzypadkiRotacji),
                         [](const auto& AInfo) { return NazwaTestu(AInfo.param.Opis); });
}  // namespace

// A fixed name has no earlier runs: even a 100-day-old file is kept, and the count returned is 0.
TEST(Log, ANameWithoutThePlaceholderHasNoEarlierRunsToRemove) {
    QTemporaryDir d;
    QFile plik(d.path() + QStringLiteral("/k.log"));
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.setFileTime(QDateTime::currentDateTime().addDays(-100), QFileDevice::FileModificationTime);
    plik.close();
    EXPECT_EQ(TLog::UsunStareLogi(d.path() + QStringLiteral("/k.log"), TLimityLogu{}), 0);
    EXPECT_TRUE(plik.exists());
}
