// The formats for design tools (XLSX, DXF, IFC) written from a real project and read back by
// readers we did not write; names that break naive writers in every format.
#include "CzytnikObcy.h"
#include "NazwaTestu.h"
#include "ProjektEksportu.h"

#include "Eksport/PoleCsv.h"
#include "Eksport/TEksport.h"
#include "Wymiana/TEksportDXF.h"
#include "Wymiana/TEksportIFC.h"
#include "Wymiana/TPlikDXF.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace {

// Fixture that writes each export into its own temporary directory and hands the file to an
// outside reader script, whose report comes back as a JSON object. P, NazwaProjektu, NazwaS1 and
// CzytajObcym come from the Eksport base.
class Wymiana : public Eksport {
protected:
    // Each helper reuses one fixed file name, so a second export in the same test overwrites the
    // first before it is read. Results never collide across tests because every test gets a fresh
    // fixture and so a fresh FTmp.
    QString Zapisz(const QString& ANazwa, const QByteArray& ADane) {
        const QString plik = FTmp.filePath(ANazwa);
        TEksport::ZapiszDane(plik, ADane);
        return plik;
    }
    // The project's schedules are recalculated before every export so the workbook shows current
    // data. The report's "arkusze" array holds one object per sheet, with "nazwa" and "wiersze".
    QJsonObject Xlsx(TTypZestawienia Z) {
        P->PrzeliczZestawienia();
        return CzytajObcym("czytaj_xlsx.py", Zapisz(QStringLiteral("z.xlsx"), TEksport(P.get(), false).DajXLSX(Z)));
    }
    // Any entry in the checker's "bledy" (errors) or "poprawki" (repairs) array fails the test
    // without stopping it, and the offending entries are printed as JSON. The report is still
    // returned so callers can inspect layers, texts and lines.
    QJsonObject Dxf(const QByteArray& ADane) {
        const QJsonObject d = CzytajObcym("sprawdz_dxf.py", Zapisz(QStringLiteral("r.dxf"), ADane));
        EXPECT_EQ(d.value(QStringLiteral("bledy")).toArray(), QJsonArray()) << QJsonDocument(d.value(QStringLiteral("bledy")).toArray()).toJson().toStdString();
        EXPECT_EQ(d.value(QStringLiteral("poprawki")).toArray(), QJsonArray())
            << QJsonDocument(d.value(QStringLiteral("poprawki")).toArray()).toJson().toStdString();
        return d;
    }
    // Exports the whole project as IFC4 with the current time, so the file differs on each run.
    // Only "bledy" is checked here, and the caller reads "komory" from the returned report.
    QJsonObject Ifc() {
        const QJsonObject d = CzytajObcym("sprawdz_ifc.py", Zapisz(QStringLiteral("m.ifc"), EksportIFC::DajProjekt(*P, QStringLiteral("m.ifc"), QDateTime::currentDateTime(), EksportIFC::TSchemat::IFC4)));
        EXPECT_EQ(d.value(QStringLiteral("bledy")).toArray(), QJsonArray()) << QJsonDocument(d.value(QStringLiteral("bledy")).toArray()).toJson().toStdString();
        return d;
    }
    // Removed with its contents when the fixture is destroyed, which is the QTemporaryDir default.
    QTemporaryDir FTmp;
};

// A row of a sheet as "n:1", "s:tekst", "f:5" (a formula's stored result).
QStringList Wiersz(const QJsonObject& AArkusz, int AWiersz) {
    QStringList w;
    // QJsonArray::at returns an undefined value past the end. A row index beyond the sheet
    // therefore gives an empty list rather than a crash.
    for (const QJsonValue k : AArkusz.value(QStringLiteral("wiersze")).toArray().at(AWiersz).toArray()) {
        const QJsonObject o = k.toObject();
        const QJsonValue v = o.value(QStringLiteral("v"));
        w << o.value(QStringLiteral("t")).toString() + QLatin1Char(':') + (v.isString() ? v.toString() : QString::number(v.toDouble()));
    }
    // The reader pads every row to the widest one.
    while (!w.isEmpty() && w.last() == QStringLiteral("-:0")) w.removeLast();
    // Only trailing "-:0" cells are trimmed. Blanks between real cells stay, as in the totals row
    // checked below.
    return w;
}
// Out-of-range rows or columns give an empty object, so every key read from it comes back empty or
// zero.
QJsonObject Komorka(const QJsonObject& AArkusz, int AWiersz, int AKolumna) {
    return AArkusz.value(QStringLiteral("wiersze")).toArray().at(AWiersz).toArray().at(AKolumna).toObject();
}
QString Format(const QJsonObject& AArkusz, int AWiersz, int AKolumna) {
    return Komorka(AArkusz, AWiersz, AKolumna).value(QStringLiteral("format")).toString();
}

// Money format: thousands separator, two decimals and a literal currency suffix. It is shared by
// the price, total and database tests.
const QString Zlote = QStringLiteral("#,##0.00\\ \"zł\"");

// Row 0 is the header and rows 1 to 3 are the three wells. Row 4 is the totals row.
TEST_F(Wymiana, XlsxStudzienkiLiczbyJakoLiczbyZFormatamiISuma) {
    const QJsonObject a = Xlsx(tzStudzienki).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    EXPECT_EQ(a.value(QStringLiteral("nazwa")).toString(), NazwaProjektu);
    EXPECT_EQ(Wiersz(a, 0), (QStringList{"s:Lp.", "s:Nazwa studzienki", "s:Wysokość", "s:Typ", "s:Klasa", "s:Kineta", "s:Zwieńczenie", "s:Ilość",
                                         "s:Cena 1 szt. netto", "s:Łączna cena netto"}));
    EXPECT_TRUE(Komorka(a, 0, 3).value(QStringLiteral("pogrubiona")).toBool());
    EXPECT_EQ(Wiersz(a, 1), (QStringList{"n:1", "s:" + NazwaS1, "n:2.5", "s:R600", "s:B125", "s:Kineta 600", "s:Właz \"Ż\" <&> 600", "n:3", "n:1000",
                                         "n:3000"}));
    // A text cell is never evaluated: a name that looks like a formula is kept as it is.
    EXPECT_EQ(Wiersz(a, 2).value(1), QStringLiteral("s:=SUMA(A1)"));
    // Only the quantity column (H) and the total price column (J) of the totals row hold formulas.
    // The reader gives their stored results: quantity 5 and total 5234.5.
    EXPECT_EQ(Wiersz(a, 4), (QStringList{"s:Razem", "-:0", "-:0", "-:0", "-:0", "-:0", "-:0", "f:5", "-:0", "f:5234.5"}));
    // The sheet counts rows from 1, so JSON rows 1 to 3 are sheet rows 2 to 4, and J2:J4 covers
    // exactly the three wells.
    EXPECT_EQ(Komorka(a, 4, 9).value(QStringLiteral("formula")).toString(), QStringLiteral("=SUM(J2:J4)"));
    EXPECT_TRUE(Komorka(a, 4, 9).value(QStringLiteral("pogrubiona")).toBool());
    EXPECT_EQ(Format(a, 1, 0), QStringLiteral("#,##0"));
    EXPECT_EQ(Format(a, 1, 2), QStringLiteral("0.00\\ \"m\""));
    EXPECT_EQ(Format(a, 1, 8), Zlote);
    EXPECT_EQ(Format(a, 4, 9), Zlote);
}

TEST_F(Wymiana, XlsxZestawienieISpecyfikacjaZSumami) {
    WlaczUpusty();
    const QJsonObject z = Xlsx(tzZestawienieElementow).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    // Worked row: price 900, quantity 4, value 3600, discount 12.5 %. The unit price after
    // discount is 900 × 0.875 = 787.5, and 787.5 × 4 = 3150.
    EXPECT_EQ(Wiersz(z, 1), (QStringList{"n:1", "s:600100", "s:Kineta 600", "n:900", "n:4", "n:3600", "n:12.5", "n:787.5", "n:3150"}));
    EXPECT_EQ(Format(z, 1, 6), QStringLiteral("0.0\\ \"%\""));
    // Column 5 sums values before discount and column 8 after it. Both are formula cells in the
    // totals row.
    EXPECT_EQ(Wiersz(z, 4).value(5), QStringLiteral("f:5234.5"));
    EXPECT_EQ(Wiersz(z, 4).value(8), QStringLiteral("f:4784.5"));
    EXPECT_EQ(Komorka(z, 4, 8).value(QStringLiteral("formula")).toString(), QStringLiteral("=SUM(I2:I4)"));

    // The detailed specification has a block per well rather than one row per well, so row
    // positions depend on how many elements each well has.
    const QJsonObject s = Xlsx(tzSzczegolowazSpecyfikacja).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    // Per well: its header, its data, the column titles, its elements, its totals, a gap.
    EXPECT_EQ(Wiersz(s, 1), (QStringList{"s:" + NazwaS1, "s:R600", "n:2.5", "s:B125"}));
    EXPECT_EQ(Wiersz(s, 3), (QStringList{"n:1", "s:600100", "s:Kineta 600", "n:400", "n:400", "n:900", "n:12.5", "n:787.5"}));
    EXPECT_EQ(Format(s, 3, 3), QStringLiteral("#,##0\\ \"mm\""));
    EXPECT_EQ(Wiersz(s, 5).value(0), QStringLiteral("s:Razem"));
    EXPECT_EQ(Wiersz(s, 5).value(5), QStringLiteral("f:1000"));
    EXPECT_EQ(Wiersz(s, 5).value(7), QStringLiteral("f:887.5"));
    // This well's elements sit in JSON rows 3 and 4, which are sheet rows 4 and 5. So its totals
    // sum H4:H5 and nothing from the next well.
    EXPECT_EQ(Komorka(s, 5, 7).value(QStringLiteral("formula")).toString(), QStringLiteral("=SUM(H4:H5)"));
    // Row 8 is the header of the second well, whose name looks like a formula. It must come back
    // as a string.
    EXPECT_EQ(Wiersz(s, 8).value(0), QStringLiteral("s:=SUMA(A1)"));
    // A well with a single element still gets a range: F11:F11 sums just that one row.
    EXPECT_EQ(Komorka(s, 11, 5).value(QStringLiteral("formula")).toString(), QStringLiteral("=SUM(F11:F11)"));
}

// Levels give heights with float noise (101.96 - 100 = 1.9599999999999937); the workbook stores
// them to the millimetre and money to the grosz, as the cells mean them.
TEST_F(Wymiana, XlsxLiczbyZaokragloneDoJednostki) {
    // Third well, set up so that the terrain level minus the bottom level is 1.96 only up to float
    // noise.
    TStudnia* s = P->StudList()->Items(2);
    s->SetRzDnaM(100);
    s->SetRzTerenuM(101.96);
    // Guards the premise: if the subtraction ever came out exact, the test below would not
    // exercise rounding at all.
    ASSERT_NE(s->HStudniM(), 1.96);
    const QJsonObject a = Xlsx(tzStudzienki).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    // Exact equality holds only because the writer rounds the height to the millimetre.
    EXPECT_EQ(Komorka(a, 3, 2).value(QStringLiteral("v")).toDouble(), 1.96);
    const QJsonObject sp = Xlsx(tzSzczegolowazSpecyfikacja).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    // Scans every row for the header "Trzecia", because its position depends on the element counts
    // of earlier wells. The jest flag catches the case where the header is missing altogether.
    bool jest = false;
    for (int w = 0; w < sp.value(QStringLiteral("wiersze")).toArray().size(); ++w)
        if (Komorka(sp, w, 0).value(QStringLiteral("v")).toString() == QStringLiteral("Trzecia")) {
            EXPECT_EQ(Komorka(sp, w, 2).value(QStringLiteral("v")).toDouble(), 1.96);
            jest = true;
        }
    EXPECT_TRUE(jest);
}

TEST_F(Wymiana, XlsxProjektuBezStudniToNaglowekISumaZera) {
    while (P->StudList()->Count() > 0) P->StudList()->Delete(0);
    const QJsonObject w = Xlsx(tzStudzienki).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    // With no wells, the summary sheet keeps its header and a totals row: 2 rows in all.
    EXPECT_EQ(w.value(QStringLiteral("wiersze")).toArray().size(), 2);
    // The empty total is a plain number 0 ("n:"), not a formula result ("f:").
    EXPECT_EQ(Wiersz(w, 1).value(9), QStringLiteral("n:0"));
    // The detailed specification has no per-well blocks to write, so its sheet has no rows at all.
    EXPECT_TRUE(Xlsx(tzSzczegolowazSpecyfikacja).value(QStringLiteral("arkusze")).toArray().at(0)[QStringLiteral("wiersze")].toArray().isEmpty());
}

// Where LibreOffice is installed, it opens the workbook too (and shows the formula as text).
TEST_F(Wymiana, XlsxOtwieraLibreOffice) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    // The test is skipped, not failed, when soffice is not on the PATH.
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice nie jest zainstalowany";
    P->PrzeliczZestawienia();
    const QString plik = Zapisz(QStringLiteral("lo.xlsx"), TEksport(P.get(), false).DajXLSX(tzStudzienki));
    QProcess p;
    // soffice names the converted file after the input with a csv extension, so it lands as lo.csv
    // in FTmp.
    p.start(soffice, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"), QStringLiteral("--outdir"), FTmp.path(), plik});
    // Waits up to 300 s. A timeout returns false and stops the test here.
    ASSERT_TRUE(p.waitForFinished(300000));
    QFile csv(FTmp.filePath(QStringLiteral("lo.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(csv.readAll());
    // The formula-like name reaches the CSV with a leading apostrophe, meaning the converter
    // treated the cell as text and did not evaluate it.
    EXPECT_TRUE(tekst.contains(QStringLiteral("'=SUMA(A1)"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Razem"))) << tekst.toStdString();
}

TEST_F(Wymiana, NazwaArkuszaDozwolonaWObuSkoroszytach) {
    const struct {
        QString Nazwa, Arkusz;
    } przypadki[] = {
        {QStringLiteral("Osiedle [A]: ul. Długa*1?/2\\3 etap pierwszy i drugi"), QStringLiteral("Osiedle A ul. Długa123 etap pie")},
        {QStringLiteral("'Cytat'"), QStringLiteral("Cytat")},
        {QStringLiteral("[]:*?/\\"), QStringLiteral("Arkusz1")},
        {QString(30, QLatin1Char('x')) + QStringLiteral("\U0001F600"), QString(30, QLatin1Char('x'))},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Nazwa.toStdString());
        EXPECT_EQ(TEksport::NazwaArkusza(p.Nazwa), p.Arkusz);
        P->SetNazwa(p.Nazwa);
        const QJsonObject x = Xlsx(tzStudzienki);
        EXPECT_EQ(x.value(QStringLiteral("arkusze")).toArray().at(0).toObject().value(QStringLiteral("nazwa")).toString(), p.Arkusz);
        QDomDocument d;
        // Namespace processing must be on (true), or attributeNS below would not match the
        // spreadsheet namespace on the Worksheet's Name attribute.
        ASSERT_TRUE(d.setContent(TEksport(P.get(), false).DajXLS(tzStudzienki), true));
        EXPECT_EQ(d.documentElement().firstChildElement().attributeNS(QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet"), QStringLiteral("Name")),
                  p.Arkusz);
    }
}

// Opis names the test instance, Tekst is the input and Zapis is the expected output of
// TekstBezFormuly.
struct TFormula {
    const char* Opis;
    QString Tekst, Zapis;
};

class BezFormuly : public ::testing::TestWithParam<TFormula> {};

TEST_P(BezFormuly, PoczatekFormulyDostajeApostrof) { EXPECT_EQ(TekstBezFormuly(GetParam().Tekst), GetParam().Zapis); }

// An apostrophe is added when the first character is =, +, -, @, tab or CR. "-12,50" is left alone
// because it reads as a negative number. Only the first character counts, so "S1=S2" is kept, an
// empty text stays empty, and a text already starting with an apostrophe is not prefixed again.
INSTANTIATE_TEST_SUITE_P(Teksty, BezFormuly,
                         ::testing::Values(TFormula{"rownasie", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"}, TFormula{"plus", "+48 600", "'+48 600"},
                                           TFormula{"minus", "-S5", "'-S5"}, TFormula{"liczba_ujemna", "-12,50", "-12,50"}, TFormula{"malpa", "@SUMA(A1)", "'@SUMA(A1)"},
                                           TFormula{"tabulator", "\tx", "'\tx"}, TFormula{"powrot_karetki", "\rx", "'\rx"},
                                           TFormula{"w_srodku", "S1=S2", "S1=S2"}, TFormula{"pusty", "", ""},
                                           TFormula{"apostrof", "'=x", "'=x"}),
                         [](const auto& I) { return NazwaTestu(I.param.Opis); });

TEST_F(Wymiana, DxfStudniWymiarowanyNaWarstwach) {
    // Second well, drawn alone. The reader reports the DXF version and the code page declared in
    // the header.
    const QJsonObject d = Dxf(EksportDXF::DajStudnie(*P->StudList()->Items(1)));
    EXPECT_EQ(d.value(QStringLiteral("wersja")).toString(), QStringLiteral("AC1009"));
    EXPECT_EQ(d.value(QStringLiteral("kodowanie")).toString(), QStringLiteral("ANSI_1250"));
    for (const char* w : {"0", "STUDNIA_OBRYS", "STUDNIA_WYMIARY", "STUDNIA_OPISY"})
        EXPECT_TRUE(d.value(QStringLiteral("warstwy")).toArray().contains(QString::fromLatin1(w))) << w;

    QMap<QString, QJsonObject> teksty;
    // Texts are keyed by their content, so a duplicate text keeps only its last occurrence.
    for (const QJsonValue t : d.value(QStringLiteral("teksty")).toArray()) teksty.insert(t[QStringLiteral("tekst")].toString(), t.toObject());
    for (const char* t : {"=SUMA(A1)", "R600, D400", "Rz. terenu 100,00 m", "Rz. dna 97,00 m", "H = 3000 mm", "Trzon 3000 mm", "Rura 600 6 m"})
        EXPECT_TRUE(teksty.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(teksty.value(QStringLiteral("H = 3000 mm")).value(QStringLiteral("warstwa")).toString(), QStringLiteral("STUDNIA_WYMIARY"));
    // The height label runs along the vertical dimension line, hence the 90° rotation.
    EXPECT_EQ(teksty.value(QStringLiteral("H = 3000 mm")).value(QStringLiteral("obrot")).toDouble(), 90);
    EXPECT_EQ(teksty.value(QStringLiteral("Rura 600 6 m")).value(QStringLiteral("warstwa")).toString(), QStringLiteral("STUDNIA_OPISY"));

    // The well's height as a vertical dimension line from the ground down, the pipe drawn to scale.
    bool wymiarH = false;
    // Looks for a line on the dimensions layer with equal x at both ends, running from y 0 (the
    // ground) to y -3000. That is the 3000 mm height in drawing units.
    for (const QJsonValue l : d.value(QStringLiteral("linie")).toArray()) {
        const QJsonArray od = l[QStringLiteral("od")].toArray(), do_ = l[QStringLiteral("do")].toArray();
        wymiarH = wymiarH || (l[QStringLiteral("warstwa")].toString() == QStringLiteral("STUDNIA_WYMIARY") && od[0] == do_[0] &&
                              od[1].toDouble() == 0 && do_[1].toDouble() == -3000);
    }
    EXPECT_TRUE(wymiarH);
    const QJsonArray obrysy = d.value(QStringLiteral("obrysy")).toArray();
    ASSERT_EQ(obrysy.size(), 1);
    EXPECT_EQ(obrysy[0][QStringLiteral("warstwa")].toString(), QStringLiteral("STUDNIA_OBRYS"));
    EXPECT_TRUE(obrysy[0][QStringLiteral("zamkniety")].toBool());
    // One closed outline, 600 wide (x from -300 to 300) and 3000 deep, corner by corner in drawing
    // order.
    EXPECT_EQ(obrysy[0][QStringLiteral("punkty")].toArray(), (QJsonArray{QJsonArray{-300, 0}, QJsonArray{300, 0}, QJsonArray{300, -3000}, QJsonArray{-300, -3000}}));
}

TEST_F(Wymiana, DxfProjektuStudnieWRzedzieNaArkuszuITabela) {
    // A fixed date keeps the title block the same on every run.
    const QJsonObject d = Dxf(EksportDXF::DajProjekt(*P, QDate(2026, 3, 1)));
    QStringList opisy, tabela;
    QList<double> xNazw;
    for (const QJsonValue t : d.value(QStringLiteral("teksty")).toArray()) {
        const QString w = t[QStringLiteral("warstwa")].toString();
        if (w == QStringLiteral("ZESTAWIENIE") || w == QStringLiteral("ARKUSZ_TABLICZKA")) tabela << t[QStringLiteral("tekst")].toString();
        if (w != QStringLiteral("STUDNIA_OPISY")) continue;
        opisy << t[QStringLiteral("tekst")].toString();
        // Well names are the 3.5-high texts on the description layer. Their x positions must
        // increase, because the three wells stand side by side from left to right.
        if (t[QStringLiteral("wysokosc")].toDouble() == 3.5) xNazw << t[QStringLiteral("x")].toDouble();
    }
    for (const QString& t : {QStringLiteral("Trzecia"), QStringLiteral("Rz. terenu 100,00 m"), QStringLiteral("Rz. dna 97,50 m")})
        EXPECT_TRUE(opisy.contains(t)) << t.toStdString();
    // Cells wrap to their columns: the texts read on, line after line.
    const QString wTabeli = tabela.join(QLatin1Char(' '));
    for (const QString& t : {NazwaProjektu, QStringLiteral("Zestawienie studzienek"), QStringLiteral("Lp."), QStringLiteral("Nazwa"), QStringLiteral("Klasa"),
                             QStringLiteral("Rz. terenu [m]"), QStringLiteral("Rz. dna [m]"), QStringLiteral("Wysokość [m]"), QStringLiteral("Elementy"),
                             QStringLiteral("Trzecia"), QStringLiteral("Właz \"Ż\" <&> 600, Kineta 600"), QStringLiteral("Kineta 600, Właz \"Ż\" <&> 600"),
                             QStringLiteral("97,50"), QStringLiteral("2,50"), QStringLiteral("1 z 2"), QStringLiteral("Studnia \"A\" <&> żółw")})
        EXPECT_TRUE(wTabeli.contains(t)) << t.toStdString();
    EXPECT_EQ(opisy.count(QStringLiteral("Studnia \"A\" <&> żółw")), 1);
    ASSERT_EQ(xNazw.size(), 3);
    EXPECT_TRUE(xNazw[0] < xNazw[1] && xNazw[1] < xNazw[2]);
}

TEST_F(Wymiana, IfcKomoraNaStudnieZBrylaIElementami) {
    // Adds a fourth well, R1000, to the project's well list.
    auto* duza = new TStudnia(P->StudList());
    duza->SetNazwa(QStringLiteral("Duża"));
    duza->UstawTypStudni(stR1000);
    duza->SetRzTerenuM(101);
    duza->SetHStudniM(2);
    P->StudList()->Add(duza);
    // The first well came from a sewer network: it stands at its structure's centre; the others in a
    // row beside it, not at the grid's origin.
    TWezelSieci wezel;
    // The first well takes its easting and northing from the network node. The rest stand in a row
    // beside it: the third is 9 m further east at 5009.5, and all sit at elevation 100.0.
    wezel.WschodM = 5000.5;
    wezel.PolnocM = 6000.25;
    P->StudList()->Items(0)->UstawWezelSieci(wezel);
    const QJsonObject d = Ifc();
    const QJsonArray komory = d.value(QStringLiteral("komory")).toArray();
    ASSERT_EQ(komory.size(), 4);
    EXPECT_EQ(komory[0][QStringLiteral("polozenie")].toArray(), (QJsonArray{5000.5, 6000.25, 100.0}));
    EXPECT_EQ(komory[2][QStringLiteral("polozenie")].toArray(), (QJsonArray{5009.5, 6000.25, 100.0}));
    const QJsonObject k = komory[0].toObject();
    EXPECT_EQ(k.value(QStringLiteral("nazwa")).toString(), NazwaS1);
    EXPECT_EQ(k.value(QStringLiteral("typ")).toString(), QStringLiteral(".INSPECTIONCHAMBER."));
    // The added R1000 well is a manhole and has no element solids.
    EXPECT_EQ(komory[3][QStringLiteral("typ")].toString(), QStringLiteral(".MANHOLE."));
    EXPECT_EQ(komory[3][QStringLiteral("bryly")].toArray().size(), 0);

    const QJsonObject psety = k.value(QStringLiteral("psety")).toObject();
    const QJsonObject wspolny = psety.value(QStringLiteral("Pset_DistributionChamberElementCommon")).toObject();
    EXPECT_EQ(wspolny.value(QStringLiteral("Reference")).toString(), NazwaS1);
    // InvertLevel must be absent from the common property set.
    EXPECT_FALSE(wspolny.contains(QStringLiteral("InvertLevel")));
    const QJsonObject komora = psety.value(QStringLiteral("Pset_DistributionChamberElementTypeInspectionChamber")).toObject();
    // 0.3 m is half the 600 mm width of the well outline drawn in the DXF test.
    EXPECT_DOUBLE_EQ(komora.value(QStringLiteral("ChamberLengthOrRadius")).toDouble(), 0.3);
    const QJsonObject studnia = psety.value(QStringLiteral("Kamzar_Studnia")).toObject();
    EXPECT_EQ(studnia.value(QStringLiteral("Liczba sztuk")).toDouble(), 3);
    EXPECT_EQ(studnia.value(QStringLiteral("Łączna cena netto")).toDouble(), 3000);
    const QJsonObject elementy = psety.value(QStringLiteral("Kamzar_Elementy")).toObject();
    // One entry per element, keyed "Element 1", "Element 2", and so on.
    ASSERT_EQ(elementy.size(), 2);
    const QJsonObject kineta = elementy.value(QStringLiteral("Element 1")).toObject();
    EXPECT_EQ(kineta.value(QStringLiteral("Indeks")).toString(), QStringLiteral("K6"));
    EXPECT_EQ(kineta.value(QStringLiteral("SAP")).toString(), QStringLiteral("600100"));
    EXPECT_EQ(kineta.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("Kineta 600"));
    EXPECT_EQ(kineta.value(QStringLiteral("Ilość")).toDouble(), 1);
    EXPECT_EQ(kineta.value(QStringLiteral("Cena netto")).toDouble(), 900);
    EXPECT_EQ(k.value(QStringLiteral("ilosci")).toArray().size(), 2);

    // The stack at its depths below the ground; 0.51 m of parts in a 2.50 m well stand on its
    // bottom level, the gap above them.
    const QJsonArray bryly = k.value(QStringLiteral("bryly")).toArray();
    ASSERT_EQ(bryly.size(), 2);
    EXPECT_NEAR(bryly[0][QStringLiteral("wysokosc")].toDouble(), 0.4, 1e-9);
    EXPECT_NEAR(bryly[0][QStringLiteral("z")].toDouble(), -2.39, 1e-9);
    EXPECT_NEAR(bryly[1][QStringLiteral("wysokosc")].toDouble(), 0.11, 1e-9);
    EXPECT_NEAR(bryly[1][QStringLiteral("z")].toDouble(), -2.5, 1e-9);
}

// Names that break naive writers, in every format, read back by a reader of that format.
struct TZlaNazwa {
    const char* Opis;
    QString Nazwa;
};

// Combines the export fixture with a parameter, so each bad name runs through every format.
class ZlaNazwa : public Wymiana, public ::testing::WithParamInterface<TZlaNazwa> {};

// A text as the drawing's texts give it back, their line breaks and spaces aside: a character
// beyond the DXF notation's four digits as "?".
QString BezOdstepow(const QString& T) {
    // Drops whitespace and anything below 0x20, because wrapping in the drawing splits the text
    // over lines. A code point above 0xFFFF becomes "?": the emoji in one case is compared as "?".
    QString w;
    for (const char32_t u : T.toUcs4())
        if (!QChar::isSpace(u) && u >= 0x20) w += u > 0xFFFF ? QStringLiteral("?") : QString::fromUcs4(&u, 1);
    return w;
}

TEST_P(ZlaNazwa, CalaWKazdymFormacie) {
    P->StudList()->Items(0)->SetNazwa(GetParam().Nazwa);
    // What the model keeps: line breaks and other control characters become blanks there.
    const QString nazwa = P->StudList()->Items(0)->Nazwa();
    P->PrzeliczZestawienia();
    const TEksport e(P.get(), false);

    // CSV: one record per well however the name looks, the name whole and never a formula.
    const QString csv = e.DajCSV(tzStudzienki);
    QStringList pola;
    QString pole;
    bool wCudzyslowie = false;
    int rekordy = 0;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv.at(i);
        if (wCudzyslowie) {
            if (c == QLatin1Char('"') && i + 1 < csv.size() && csv.at(i + 1) == QLatin1Char('"')) pole += csv.at(++i);
            else if (c == QLatin1Char('"')) wCudzyslowie = false;
            else pole += c;
        } else if (c == QLatin1Char('"')) {
            wCudzyslowie = true;
        } else if (c == QLatin1Char('\t')) {
            if (rekordy == 1) pola << pole;
            pole.clear();
        } else if (c == QLatin1Char('\n')) {
            ++rekordy;
            pole.clear();
        } else if (c != QLatin1Char('\r')) {
            pole += c;
        }
    }
    // Four line ends outside quotes, whatever the name contains.
    EXPECT_EQ(rekordy, 4);
    // Column 1 is the name, and it must equal the project's name after TekstBezFormuly. So the
    // formula case arrives with its apostrophe.
    EXPECT_EQ(pola.value(1), TekstBezFormuly(nazwa));

    // SpreadsheetML: a string cell, whole (an XML reader gives a line break as LF).
    QDomDocument d;
    ASSERT_TRUE(d.setContent(e.DajXLS(tzStudzienki), true));
    // From the first worksheet, two levels down to the first row (the header), then the row after
    // it, which is the first well.
    const QDomElement wiersz = d.documentElement().firstChildElement().firstChildElement().firstChildElement().nextSiblingElement();
    // An XML parser normalises CRLF to LF, so the expected name is normalised the same way.
    EXPECT_EQ(wiersz.firstChildElement().nextSiblingElement().text(), QString(nazwa).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    const QJsonObject x = Xlsx(tzStudzienki).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    // The name as the project has it; a line break in a cell is a line feed.
    EXPECT_EQ(Wiersz(x, 1).value(1), QStringLiteral("s:") + QString(nazwa).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Whole, however long, wrapped over lines: over the elevation and in the schedule.
    QString dxf;
    // The whole project drawing's texts are concatenated in order, so a name wrapped over several
    // texts is rejoined before counting.
    for (const QJsonValue t : Dxf(EksportDXF::DajProjekt(*P)).value(QStringLiteral("teksty")).toArray()) dxf += BezOdstepow(t[QStringLiteral("tekst")].toString());
    // The name appears twice: once over the well's elevation and once in the schedule table.
    EXPECT_EQ(dxf.count(BezOdstepow(nazwa)), 2);
    QString studnia;
    for (const QJsonValue t : Dxf(EksportDXF::DajStudnie(*P->StudList()->Items(0))).value(QStringLiteral("teksty")).toArray())
        studnia += BezOdstepow(t[QStringLiteral("tekst")].toString());
    // The single-well drawing has the name once.
    EXPECT_EQ(studnia.count(BezOdstepow(nazwa)), 1);

    // IFC carries the name exactly as the model kept it.
    EXPECT_EQ(Ifc().value(QStringLiteral("komory")).toArray().at(0)[QStringLiteral("nazwa")].toString(), nazwa);
}

INSTANTIATE_TEST_SUITE_P(
    Nazwy, ZlaNazwa,
    ::testing::Values(TZlaNazwa{"srednik_i_cudzyslowy", QStringLiteral("S1; \"duża\" 'mała' \\ ; koniec")},
                      TZlaNazwa{"lamanie_linii", QStringLiteral("Linia 1\r\nLinia 2\nLinia 3")},
                      TZlaNazwa{"300_znakow", QStringLiteral("Ż") + QString(299, QLatin1Char('x'))},
                      TZlaNazwa{"od_prawej_do_lewej", QStringLiteral("באר 1 \u200F بئر ٢")},
                      TZlaNazwa{"formula", QStringLiteral("=HYPERLINK(\"http://x\";\"klik\")")},
                      TZlaNazwa{"emoji_i_procenty", QStringLiteral("@S1 100%% \U0001F600")}),
    [](const auto& I) { return NazwaTestu(I.param.Opis); });

// Letters in the code page become single bytes, and other characters become a \U+ escape with four
// hex digits. The line feed becomes a space, percent signs are escaped, and output is capped at
// 250 bytes even for 300 characters.
TEST(PlikDXF, TekstWStronieKodowejZUnikodemDlaReszty) {
    EXPECT_EQ(TPlikDXF::Kodowanie(QStringLiteral("Łódź ąę")), QByteArray("\xA3\xF3\x64\x9F \xB9\xEA"));
    EXPECT_EQ(TPlikDXF::Kodowanie(QStringLiteral("א\n%%d")), QByteArray("\\U+05D0 %%%%%%d"));
    EXPECT_EQ(TPlikDXF::Kodowanie(QString(300, QLatin1Char('a'))).size(), 250);
}

TEST_F(Wymiana, EksportBazyDoXlsx) {
    const QString plik = FTmp.filePath(QStringLiteral("baza.xlsx"));
    // The database export writes straight to a file path instead of returning bytes, so it
    // bypasses Zapisz.
    TEksport::EksportujBaze(FDane, plik);
    const QJsonObject a = CzytajObcym("czytaj_xlsx.py", plik).value(QStringLiteral("arkusze")).toArray().at(0).toObject();
    EXPECT_EQ(a.value(QStringLiteral("nazwa")).toString(), QStringLiteral("Baza Sarvo"));
    const QList<QStringList> tabela = FDane.DajListeElementowDoEksportu();
    // One sheet row per row of the export table, header included.
    ASSERT_EQ(a.value(QStringLiteral("wiersze")).toArray().size(), tabela.size());
    EXPECT_EQ(Wiersz(a, 0).value(0), QStringLiteral("s:") + tabela[0][0]);
    EXPECT_TRUE(Komorka(a, 0, 0).value(QStringLiteral("pogrubiona")).toBool());
    // Heights and prices as numbers, the numbers that name things as text.
    const int cena = static_cast<int>(tabela[0].indexOf(QStringLiteral("Cena"))), sap = static_cast<int>(tabela[0].indexOf(QStringLiteral("Numer SAP")));
    for (int r = 1; r < tabela.size(); ++r) {
        EXPECT_EQ(Wiersz(a, r).value(cena), QStringLiteral("n:") + QString::number(tabela[r][cena].toDouble())) << r;
        EXPECT_EQ(Wiersz(a, r).value(sap), QStringLiteral("s:") + tabela[r][sap]) << r;
    }
    EXPECT_EQ(Format(a, 1, cena), Zlote);
}

}  // namespace
