// The report preview on a long report: it opens on its first page without laying out the rest,
// draws only the pages looked at, saves the PDF in a worker (progress, cancel) and exports the
// report's rows as CSV that a spreadsheet opens as text. Every report file on a full disk keeps the
// earlier file and says why.
#include "DokumentNaKatalogu.h"
#include "MalyDysk.h"
#include "NazwaTestu.h"

#include "Eksport/PoleCsv.h"
#include "Helpers/TInterakcja.h"
#include "Encje/TElemList.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/TPodgladRaportu.h"
#include "Raporty/TDaneRaportu.h"
#include "Raporty/TRenderRaportu.h"
#include "Studnia/TRzutStudni.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

QByteArray Czytaj(const QString& ASciezka) {
    QFile f(ASciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PodgladRaportu : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FD = std::make_unique<TDokumentProjektu>();
    }
    void TearDown() override {
        FD.reset();
        QLocale::setDefault(QLocale::c());
        DokumentNaKatalogu::TearDown();
    }
    // AStudni generated wells of a few types: the detailed list runs to about a third as many pages.
    TDaneRaportu Specyfikacja(int AStudni) {
        QVector<TParametryStudni> p;
        const TTypStudni typy[] = {stR1000NG, stR600, stJ400};
        for (int i = 0; i < AStudni; ++i) p << Parametry("S", typy[i % 3], 1.8 + 0.1 * (i % 20), i % 2 ? kzA15 : kzD400);
        FD->DodajStudniePredef(p);
        FD->UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle Źródlane"));
        return DajDaneRaportu(*FD->Projekt(), tzSzczegolowazSpecyfikacja, false, {});
    }
    static bool CzekajNaZapis(TPodgladRaportu& APodglad, QSignalSpy& ASpy) {
        return ASpy.count() > 0 || ASpy.wait(60000);
    }

    std::unique_ptr<TDokumentProjektu> FD;
    TInterakcjaSkryptowa FInterakcja;
};

TEST_F(PodgladRaportu, OpensOnItsFirstPageAndDrawsOnlyThePagesLookedAt) {
    TPodgladRaportu podglad(Specyfikacja(300), {}, &FInterakcja);
    // Nothing beyond the first page was laid out before the window showed.
    EXPECT_FALSE(podglad.Render().Ulozony());
    EXPECT_LE(podglad.Render().GotoweStrony(), 2);
    podglad.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&podglad));
    QApplication::processEvents();
    EXPECT_GE(podglad.Strony()->NarysowaneStrony(), 1);
    // The rest is laid out in the background while the window answers.
    ASSERT_TRUE(QTest::qWaitFor([&] { return podglad.Render().Ulozony(); }, 60000));
    const int strony = podglad.Render().GotoweStrony();
    EXPECT_GT(strony, 50);
    EXPECT_EQ(podglad.findChild<QLabel*>(QStringLiteral("NumerStrony"))->text(), QStringLiteral("Strona 1 z %1").arg(strony));
    // Going to the last page (End) draws it, and not the pages skipped over.
    podglad.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&podglad));
    QTest::keyClick(podglad.Strony(), Qt::Key_End);
    podglad.Strony()->viewport()->repaint();
    EXPECT_EQ(podglad.Strony()->BiezacaStrona(), strony - 1);
    EXPECT_LE(podglad.Strony()->NarysowaneStrony(), 8) << "of " << strony;
    EXPECT_EQ(podglad.findChild<QLabel*>(QStringLiteral("NumerStrony"))->text(), QStringLiteral("Strona %1 z %1").arg(strony));
}

TEST_F(PodgladRaportu, SavesThePdfInTheBackgroundAndACancelledSaveKeepsTheEarlierFile) {
    TPodgladRaportu podglad(Specyfikacja(150), {}, &FInterakcja);
    const QString pdf = Plik(QStringLiteral("specyfikacja.pdf"));
    QString proponowana;
    podglad.WybierzPlik = [&](const QString& AProponowana, const QString&) {
        proponowana = AProponowana;
        return pdf;
    };
    QSignalSpy koniec(&podglad, &TPodgladRaportu::ZapisZakonczony);
    podglad.findChild<QAction*>(QStringLiteral("actZapiszPdf"))->trigger();
    EXPECT_TRUE(podglad.ZapisTrwa());
    EXPECT_TRUE(podglad.Postep()->isVisibleTo(&podglad));
    ASSERT_TRUE(CzekajNaZapis(podglad, koniec));
    EXPECT_TRUE(koniec.takeFirst().at(0).toBool());
    EXPECT_FALSE(podglad.ZapisTrwa());
    EXPECT_TRUE(proponowana.endsWith(QStringLiteral("Osiedle Źródlane - Specyfikacja studzienek.pdf"))) << proponowana.toStdString();
    const QByteArray zapisany = Czytaj(pdf);
    ASSERT_TRUE(zapisany.startsWith("%PDF-"));
    EXPECT_TRUE(FInterakcja.Wpisy.empty());

    // Cancelled at once: the file written before stays byte for byte.
    podglad.findChild<QAction*>(QStringLiteral("actZapiszPdf"))->trigger();
    podglad.AnulujZapis();
    ASSERT_TRUE(CzekajNaZapis(podglad, koniec));
    EXPECT_FALSE(koniec.takeFirst().at(0).toBool());
    EXPECT_EQ(Czytaj(pdf), zapisany);
    EXPECT_EQ(QDir(FTmp.path()).entryList({QStringLiteral("specyfikacja.pdf*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("specyfikacja.pdf")});
}

TEST_F(PodgladRaportu, ExportsTheReportsRowsAsCsvWithFormulasWrittenAsText) {
    TrzyStudnie(*FD);
    FD->UstawNazweStudni(0, QStringLiteral("=cmd|' /C calc'!A0"));
    const TDaneRaportu dane = DajDaneRaportu(*FD->Projekt(), tzStudzienki, false, {});
    TPodgladRaportu podglad(dane, {}, &FInterakcja);
    // A typed name with a dot of its own ("ul.") still gets the extension.
    const QString csv = Plik(QStringLiteral("studzienki ul. Łąkowa"));
    podglad.WybierzPlik = [&](const QString&, const QString& AFiltr) {
        EXPECT_TRUE(AFiltr.contains(QStringLiteral("*.csv")));
        return csv;
    };
    podglad.findChild<QAction*>(QStringLiteral("actEksportCsv"))->trigger();
    const QByteArray bajty = Czytaj(csv + QStringLiteral(".csv"));
    // UTF-8 with its mark, so a spreadsheet reads the Polish letters.
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    const QString tekst = QString::fromUtf8(bajty.mid(3));
    const QStringList linie = tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linie.size(), 4) << tekst.toStdString();
    EXPECT_TRUE(linie[0].startsWith(QStringLiteral("Lp.;Nazwa;Wysokość [m];Typ studzienki")));
    EXPECT_TRUE(linie[1].startsWith(QStringLiteral("1;\"'=cmd|' /C calc'!A0\";2,5;"))) << linie[1].toStdString();
    EXPECT_TRUE(linie[3].startsWith(QStringLiteral("3;S3;"))) << linie[3].toStdString();
    EXPECT_TRUE(FInterakcja.Wpisy.empty());
}

// The same rows as an HTML page (one table, its titles a header row, texts escaped) and as plain
// text (title, project, then TAB-separated lines), each file with its own extension.
TEST_F(PodgladRaportu, ExportsTheReportsRowsAsHtmlAndPlainText) {
    TrzyStudnie(*FD);
    FD->UstawNazweStudni(0, QStringLiteral("S1 <&> \"Ł\""));
    FD->UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle Źródlane"));
    TPodgladRaportu podglad(DajDaneRaportu(*FD->Projekt(), tzStudzienki, false, {}), {}, &FInterakcja);
    const struct {
        const char *Akcja, *Rozszerzenie;
        QStringList Zawiera;
    } przypadki[] = {
        {"actEksportHtml", "html",
         {"<title>Zestawienie studzienek</title>", "<p>Osiedle Źródlane</p>", "<tr><th>Lp.</th><th>Nazwa</th>",
          "<td>S1 &lt;&amp;&gt; &quot;Ł&quot;</td>", "</table>\n</body>"}},
        {"actEksportTekstu", "txt",
         {"Zestawienie studzienek\r\nOsiedle Źródlane\r\n\r\nLp.\tNazwa\tWysokość [m]\t", "\r\n1\tS1 <&> \"Ł\"\t2,5\t", "\r\n3\tS3\t"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Akcja);
        QString proponowana;
        podglad.WybierzPlik = [&](const QString& AProponowana, const QString& AFiltr) {
            proponowana = AProponowana;
            EXPECT_TRUE(AFiltr.contains(QStringLiteral("*.") + QLatin1String(p.Rozszerzenie)));
            return Plik(QStringLiteral("raport"));
        };
        podglad.findChild<QAction*>(QLatin1String(p.Akcja))->trigger();
        EXPECT_TRUE(proponowana.endsWith(QStringLiteral("Osiedle Źródlane - Zestawienie studzienek.") + QLatin1String(p.Rozszerzenie)));
        const QString tekst = QString::fromUtf8(Czytaj(Plik(QStringLiteral("raport.")) + QLatin1String(p.Rozszerzenie)).mid(3));
        for (const QString& z : p.Zawiera) EXPECT_TRUE(tekst.contains(z)) << z.toStdString() << "\n" << tekst.toStdString();
    }
    EXPECT_TRUE(FInterakcja.Wpisy.empty());
}

// Ctrl+F and F3 find the pages holding a text, round to the first; the outline lists the wells
// and a click goes to a well's page.
TEST_F(PodgladRaportu, SearchesItsTextAndListsItsWells) {
    Specyfikacja(60);
    FD->UstawNazweStudni(50, QStringLiteral("Szukana"));
    TPodgladRaportu podglad(DajDaneRaportu(*FD->Projekt(), tzSzczegolowazSpecyfikacja, false, {}), {}, &FInterakcja);
    // As wide as on a 1366 pixel screen: the search field stands in the tool bar.
    podglad.resize(1280, 700);
    podglad.show();
    QApplication::setActiveWindow(&podglad);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&podglad));
    ASSERT_EQ(podglad.Spis()->count(), 60);
    EXPECT_EQ(podglad.Spis()->itemText(50), QStringLiteral("Szukana"));

    podglad.findChild<QAction*>(QStringLiteral("actSzukaj"))->trigger();
    EXPECT_TRUE(podglad.PoleSzukaj()->hasFocus());
    podglad.PoleSzukaj()->setText(QStringLiteral("szukana"));
    QTest::keyClick(podglad.PoleSzukaj(), Qt::Key_Return);
    const int strona = podglad.Strony()->BiezacaStrona();
    EXPECT_GT(strona, 0);
    // Once found, F3 goes round to the same only page.
    podglad.findChild<QAction*>(QStringLiteral("actSzukajDalej"))->trigger();
    EXPECT_EQ(podglad.Strony()->BiezacaStrona(), strona);
    podglad.PoleSzukaj()->setText(QStringLiteral("nie ma takiego tekstu"));
    QTest::keyClick(podglad.PoleSzukaj(), Qt::Key_Return);
    EXPECT_EQ(podglad.findChild<QLabel*>(QStringLiteral("StanPodgladu"))->text(), QStringLiteral("Nie znaleziono"));
    EXPECT_EQ(podglad.Strony()->BiezacaStrona(), strona);

    podglad.Strony()->PrzejdzDoStrony(0);
    Q_EMIT podglad.Spis()->activated(50);
    EXPECT_EQ(podglad.Strony()->BiezacaStrona(), strona);
}

struct TPrzypadekCsv {
    const char* Nazwa;
    const char* Tekst;
    const char* Pole;
};

void PrintTo(const TPrzypadekCsv& P, std::ostream* O) { *O << P.Nazwa; }

class PoleCsvTest : public ::testing::TestWithParam<TPrzypadekCsv> {};

TEST_P(PoleCsvTest, ASpreadsheetShowsTheCellAsItsText) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(PoleCsv(QString::fromUtf8(GetParam().Tekst), QLatin1Char(';')), QString::fromUtf8(GetParam().Pole));
    QLocale::setDefault(QLocale::c());
}

INSTANTIATE_TEST_SUITE_P(Raporty, PoleCsvTest,
                         ::testing::Values(TPrzypadekCsv{"plain", "Kineta R600", "Kineta R600"},
                                           TPrzypadekCsv{"equals", "=1+2", "\"'=1+2\""},
                                           TPrzypadekCsv{"plus", "+48 600", "\"'+48 600\""},
                                           TPrzypadekCsv{"at", "@SUMA(A1)", "\"'@SUMA(A1)\""},
                                           TPrzypadekCsv{"minus text", "-1 mm", "\"'-1 mm\""},
                                           TPrzypadekCsv{"negative number", "-12,5", "-12,5"},
                                           TPrzypadekCsv{"tab", "\tx", "\"'\tx\""},
                                           TPrzypadekCsv{"carriage return", "\rx", "\"'\rx\""},
                                           TPrzypadekCsv{"separator and quotes", "a;\"b\"", "\"a;\"\"b\"\"\""},
                                           TPrzypadekCsv{"line break", "a\nb", "\"a\nb\""}),
                         [](const ::testing::TestParamInfo<TPrzypadekCsv>& I) { return NazwaTestu(I.param.Nazwa); });

// A full disk: the report and the elevation drawing say why and keep the file written before.
TEST_F(PodgladRaportu, AFullDiskKeepsTheEarlierReportAndDrawing) {
    TMalyDysk dysk(1024);
    if (!dysk.Gotowy()) GTEST_SKIP() << dysk.Powod().toStdString();
    TrzyStudnie(*FD);
    const QString pdf = dysk.Sciezka(QStringLiteral("raport.pdf"));
    TRenderRaportu maly(DajDaneRaportu(*FD->Projekt(), tzStudzienki, false, {}), {});
    ASSERT_TRUE(maly.ZapiszPdf(pdf));
    const TRysunekRzutu rys(TRzutStudni::Zbuduj(*FD->Studnia(0)), QSizeF(794, 1123));
    ASSERT_TRUE(rys.ZapiszSvg(dysk.Sciezka(QStringLiteral("rzut.svg"))));
    ASSERT_TRUE(rys.ZapiszPdf(dysk.Sciezka(QStringLiteral("rzut.pdf"))));
    QMap<QString, QByteArray> przed;
    for (const QString& p : {QStringLiteral("raport.pdf"), QStringLiteral("rzut.svg"), QStringLiteral("rzut.pdf")}) przed[p] = Czytaj(dysk.Sciezka(p));
    dysk.Zapelnij(0);

    TRenderRaportu duzy(Specyfikacja(30), {});
    try {
        duzy.ZapiszPdf(pdf);
        ADD_FAILURE() << "a full disk was reported written";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("brak miejsca na dysku"))) << e.Message().toStdString();
    }
    QString blad;
    EXPECT_FALSE(rys.ZapiszSvg(dysk.Sciezka(QStringLiteral("rzut.svg")), &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("brak miejsca na dysku"))) << blad.toStdString();
    EXPECT_FALSE(rys.ZapiszPdf(dysk.Sciezka(QStringLiteral("rzut.pdf")), &blad));
    for (auto it = przed.cbegin(); it != przed.cend(); ++it) EXPECT_EQ(Czytaj(dysk.Sciezka(it.key())), it.value()) << it.key().toStdString();
    EXPECT_EQ(dysk.Pliki().size(), 4) << dysk.Pliki().join(QLatin1Char(' ')).toStdString();
}

}  // namespace
