// A report the batch tool can not write: it says why, ends with a failure code and leaves the
// report written before as it was.
#include "KamzarCli.h"
#include "MalyDysk.h"

#include <QFile>

namespace {

// Returns an empty array when the file cannot be opened, so a report that went missing compares
// unequal to the earlier bytes instead of failing inside this helper.
QByteArray Czytaj(const QString& Plik) {
    QFile f(Plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RaportCli : public KamzarCli {};

TEST_F(RaportCli, AReportOnAFullDiskFailsAndKeepsTheEarlierFile) {
    // When the small disk cannot be set up on this machine, the test is skipped with the reason
    // the disk object gives.
    TMalyDysk dysk(1024);
    if (!dysk.Gotowy()) GTEST_SKIP() << dysk.Powod().toStdString();
    const QString projekt = sciezka(QStringLiteral("p.prjx"));
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt, QStringLiteral("--nazwa"), QStringLiteral("Osiedle")}).kod, 0);
    QFile lista(sciezka(QStringLiteral("lista.csv")));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    lista.write("Nazwa;Typ;Klasa;Rz. terenu;Rz. dna;Ilość\r\n");
    // Forty wells, S1 to S40, each one copy, written in the import's semicolon-separated form with
    // CRLF line ends.
    for (int i = 1; i <= 40; ++i) lista.write("S" + QByteArray::number(i) + ";R1000NG;D400;102,50;100,00;1\r\n");
    lista.close();
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("importuj"), projekt, lista.fileName()}).kod, 0);

    const QString pdf = dysk.Sciezka(QStringLiteral("raport.pdf"));
    const auto raport = [&](const char* ARodzaj) {
        return uruchom({QStringLiteral("projekt"), QStringLiteral("raport"), projekt, QStringLiteral("--raport"), QLatin1String(ARodzaj),
                        QStringLiteral("-o"), pdf});
    };
    const Wynik pierwszy = raport("studzienki");
    ASSERT_EQ(pierwszy.kod, 0) << qPrintable(pierwszy.bledy);
    const QByteArray przed = Czytaj(pdf);
    ASSERT_TRUE(przed.startsWith("%PDF-"));
    // The disk is filled only after the first report has been read back. That report becomes the
    // baseline the failed second report must leave untouched.
    dysk.Zapelnij(0);

    const Wynik w = raport("specyfikacja");
    EXPECT_NE(w.kod, 0);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("brak miejsca na dysku"))) << qPrintable(w.bledy);
    EXPECT_EQ(Czytaj(pdf), przed);
    // No partial or temporary file may remain; the disk holds exactly the earlier report and the
    // filler file.
    EXPECT_EQ(dysk.Pliki(), (QStringList{QStringLiteral("raport.pdf"), QStringLiteral("wypelnienie")}));
}

}  // namespace
