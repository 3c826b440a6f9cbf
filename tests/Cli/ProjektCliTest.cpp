// Whole projects through the batch tool: a well list in, discounts, optimisation, exports out,
// every write through the project document and its safe save.
#include "KamzarCli.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "WeWy/TWeWy.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <optional>

namespace {

// ListaTrzydziestu cycles through both tables by row index: the type by i % 8 and the class by i %
// 3.
const char* const Typy[] = {"R1000NG", "R1000", "R600", "J600", "R425", "J425", "J400", "J315"};
const char* const Klasy[] = {"A15", "B125", "D400"};

// 30 wells over every type and class (8 and 3 share no divisor, so the first 24 rows meet every
// pair), levels with a decimal comma, codes in mixed case.
QByteArray ListaTrzydziestu() {
    // Semicolon-separated with CRLF line ends. Each well gives terrain and bottom levels instead
    // of a height, so the tool has to derive the height.
    QByteArray l = "Nazwa;Typ;Klasa;Rz. terenu;Rz. dna;Ilość\r\n";
    for (int i = 0; i < 30; ++i) {
        // Odd rows lowercase the type; row 1 gives "r1000", so the import has to accept type codes
        // in any case.
        const QByteArray typ = i % 2 ? QByteArray(Typy[i % 8]).toLower() : QByteArray(Typy[i % 8]);
        // Bottom level is 100 + 0.1·i, written with two decimals and a comma; row 3 gives
        // "100,30".
        const QByteArray dno = QByteArray::number(100 + i * 0.1, 'f', 2).replace('.', ',');
        // Terrain level is the bottom plus 2.0 plus 0.05·(i % 10), so the height is 2000 + 50·(i %
        // 10) mm. For row 13, the bottom is 101,30, the terrain is 103,45 and the height is 2150
        // mm, which is the HStudni value the test expects.
        const QByteArray teren = QByteArray::number(100 + i * 0.1 + 2.0 + 0.05 * (i % 10), 'f', 2).replace('.', ',');
        // The quantity cycles 1, 2, 3, which matches the LiczbaSztuk check.
        l += "S" + QByteArray::number(i + 1) + ";" + typ + ";" + Klasy[i % 3] + ";" + teren + ";" + dno + ";" +
             QByteArray::number(1 + i % 3) + "\r\n";
    }
    return l;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare equal.
QByteArray Czytaj(const QString& Plik) {
    QFile f(Plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An ASSERT in a void helper only returns from the helper, and the calling test goes on. Opening
// WriteOnly truncates, so an older, longer list leaves no tail behind.
void Zapisz(const QString& Plik, const QByteArray& Tresc) {
    QFile f(Plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Tresc);
}

// Wraps the projekt subcommands, each aimed at p.prjx in the fixture's directory.
class ProjektCli : public KamzarCli {
protected:
    QString projekt() const { return sciezka(QStringLiteral("p.prjx")); }
    // Names the project "Osiedle"; the later pokaz checks read that name back.
    void nowy() {
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt(), QStringLiteral("--nazwa"), QStringLiteral("Osiedle")});
        ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    }
    // Uses EXPECT instead of ASSERT, so a failed run is reported but the caller still gets a JSON
    // object to check.
    QJsonObject pokaz() {
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("pokaz"), projekt()});
        EXPECT_EQ(w.kod, 0) << qPrintable(w.bledy);
        return w.json().object();
    }
    // Every call rewrites lista.csv, so each import reads only the list passed to it. Extra
    // options come after the list's path.
    Wynik importuj(const QByteArray& Lista, const QStringList& Opcje = {}) {
        Zapisz(sciezka(QStringLiteral("lista.csv")), Lista);
        return uruchom(QStringList{QStringLiteral("projekt"), QStringLiteral("importuj"), projekt(), sciezka(QStringLiteral("lista.csv"))} + Opcje);
    }
};

TEST_F(ProjektCli, AWellListImportedPricedOptimisedAndExported) {
    nowy();
    const Wynik imp = importuj(ListaTrzydziestu());
    ASSERT_EQ(imp.kod, 0) << qPrintable(imp.bledy);
    // Dodano counts the wells this import added, not the wells in the project.
    EXPECT_EQ(imp.json().object().value(QStringLiteral("Dodano")).toInt(), 30);

    QJsonObject p = pokaz();
    EXPECT_EQ(p.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("Osiedle"));
    const QJsonArray studnie = p.value(QStringLiteral("Studnie")).toArray();
    ASSERT_EQ(studnie.size(), 30);
    // i % 8 and i % 3 repeat together only every 24 rows, so the 30 rows hold exactly 24 distinct
    // type-and-class pairs.
    QSet<QString> pary;
    double suma = 0;
    for (int i = 0; i < 30; ++i) {
        const QJsonObject s = studnie[i].toObject();
        EXPECT_EQ(s.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("S%1").arg(i + 1));
        EXPECT_EQ(s.value(QStringLiteral("LiczbaSztuk")).toInt(), 1 + i % 3);
        EXPECT_EQ(s.value(QStringLiteral("HStudni")).toInt(), 2000 + 50 * (i % 10)) << i;
        EXPECT_TRUE(s.value(QStringLiteral("StudniaOK")).toBool()) << i;
        pary.insert(s.value(QStringLiteral("TypStudni")).toString() + s.value(QStringLiteral("KlasaZwienczenia")).toString());
        suma += s.value(QStringLiteral("Cena")).toDouble();
    }
    EXPECT_EQ(pary.size(), 24);
    const QJsonObject ceny = p.value(QStringLiteral("Ceny")).toObject();
    // The project's total must be the sum of the wells' Cena fields, within a cent.
    EXPECT_NEAR(ceny.value(QStringLiteral("Cena")).toDouble(), suma, 0.01);
    // With no discount switched on yet, the discounted total and the list total must be exactly
    // equal.
    EXPECT_EQ(ceny.value(QStringLiteral("Cena")).toDouble(), ceny.value(QStringLiteral("CenaBezUpustu")).toDouble());
    // OCena, the optimised total, may never exceed the plain total.
    EXPECT_LE(ceny.value(QStringLiteral("OCena")).toDouble(), ceny.value(QStringLiteral("Cena")).toDouble());
    EXPECT_FALSE(p.value(QStringLiteral("Zestawienie")).toArray().isEmpty());
    EXPECT_FALSE(p.value(QStringLiteral("OZestawienie")).toArray().isEmpty());
    EXPECT_TRUE(p.value(QStringLiteral("Optymalizacja")).toObject().contains(QStringLiteral("Statystyka")));

    // A template, switched on: every price goes down.
    const Wynik u = uruchom({QStringLiteral("projekt"), QStringLiteral("upusty"), projekt(), QStringLiteral("--wzorzec=hurtownia"),
                             QStringLiteral("--wlacz")});
    // --wzorzec=hurtownia applies a named discount template, and --wlacz switches discounts on in
    // the same run.
    ASSERT_EQ(u.kod, 0) << qPrintable(u.bledy);
    p = pokaz();
    EXPECT_TRUE(p.value(QStringLiteral("UpustyDzialaja")).toBool());
    const QJsonObject zUpustem = p.value(QStringLiteral("Ceny")).toObject();
    EXPECT_LT(zUpustem.value(QStringLiteral("Cena")).toDouble(), zUpustem.value(QStringLiteral("CenaBezUpustu")).toDouble());
    // Discounts change only the discounted total; the list total stays as it was before.
    EXPECT_NEAR(zUpustem.value(QStringLiteral("CenaBezUpustu")).toDouble(), ceny.value(QStringLiteral("CenaBezUpustu")).toDouble(), 0.01);

    // The algorithm name is accepted with its Polish letter, and it is stored as aoMalejacy in the
    // project's JSON.
    const Wynik o = uruchom({QStringLiteral("projekt"), QStringLiteral("optymalizacja"), projekt(), QStringLiteral("--tryb"),
                             QStringLiteral("wymuszony"), QStringLiteral("--algorytm"), QStringLiteral("malejący")});
    ASSERT_EQ(o.kod, 0) << qPrintable(o.bledy);
    const QJsonObject opt = pokaz().value(QStringLiteral("Optymalizacja")).toObject();
    EXPECT_EQ(opt.value(QStringLiteral("Tryb")).toString(), QStringLiteral("opWymuszona"));
    EXPECT_EQ(opt.value(QStringLiteral("Algorytm")).toString(), QStringLiteral("aoMalejacy"));

    // Each of the three sheets is exported as both csv and xml. Optymalizowane adds
    // --optymalizowane to the command line.
    struct TEksportPliku {
        const char* Zestawienie;
        const char* Format;
        bool Optymalizowane;
        const char* Poczatek;  // after the byte-order mark
    };
    for (const TEksportPliku& e : {TEksportPliku{"studzienki", "csv", false, "Lp.\tNazwa studzienki\tWysokość\t"},
                                   TEksportPliku{"elementy", "csv", true, "Lp.\tSAP\tNazwa elementu\t"},
                                   TEksportPliku{"specyfikacja", "csv", false, "Nazwa studzienki:\t"},
                                   TEksportPliku{"studzienki", "xml", false, "<?xml version=\"1.0\"?><ss:Workbook"},
                                   TEksportPliku{"elementy", "xml", true, "<?xml version=\"1.0\"?><ss:Workbook"},
                                   TEksportPliku{"specyfikacja", "xml", true, "<?xml version=\"1.0\"?><ss:Workbook"}}) {
        const QString plik = sciezka(QStringLiteral("%1.%2").arg(QLatin1String(e.Zestawienie), QLatin1String(e.Format)));
        QStringList args{QStringLiteral("projekt"), QStringLiteral("eksport"), projekt(), QStringLiteral("--zestawienie"),
                         QLatin1String(e.Zestawienie), QStringLiteral("--format"), QLatin1String(e.Format), QStringLiteral("-o"), plik};
        if (e.Optymalizowane) args << QStringLiteral("--optymalizowane");
        const Wynik w = uruchom(args);
        ASSERT_EQ(w.kod, 0) << e.Zestawienie << e.Format << qPrintable(w.bledy);
        const QByteArray bajty = Czytaj(plik);
        // Every export starts with the byte-order mark. The csv files follow it with a
        // tab-separated header line, and the xml files with a spreadsheet workbook.
        EXPECT_TRUE(bajty.startsWith(QByteArray("\xEF\xBB\xBF") + e.Poczatek)) << e.Zestawienie << e.Format;
        const QString tekst = QString::fromUtf8(bajty);
        if (QLatin1String(e.Zestawienie) == QLatin1String("studzienki") && QLatin1String(e.Format) == QLatin1String("csv")) {
            // 31 CRLFs means one header line plus one line per well, 30 in all; the last line is
            // numbered 30 and names S30.
            EXPECT_EQ(tekst.count(QStringLiteral("\r\n")), 31);
            EXPECT_TRUE(tekst.contains(QStringLiteral("\r\n30\tS30\t")));
        }
    }
}

// The project holds the 30 wells imported above, so each report has data to print.
TEST_F(ProjektCli, EveryReportBecomesAPdfWithTheProjectsData) {
    nowy();
    ASSERT_EQ(importuj(ListaTrzydziestu()).kod, 0);
    // A desktop session's platform, without its display (ssh, cron): reports need none.
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    srodowisko.remove(QStringLiteral("DISPLAY"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const struct {
        const char* Raport;
        const char* Tekst;
    } raporty[] = {{"studzienki", "Zestawienie studzienek"}, {"elementy", "Zbiorcze zestawienie elementów"},
                   {"specyfikacja", "Specyfikacja studzienek"}, {"rury", "Podpis i pieczątka"},
                   {"krocce", "Podpis i pieczątka"}, {"rozprezne", "Podpis i pieczątka"}};
    // Each report must exit with 0 and write nothing to standard error.
    for (const auto& r : raporty) {
        const QString pdf = sciezka(QStringLiteral("%1.pdf").arg(QLatin1String(r.Raport)));
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("raport"), projekt(), QStringLiteral("--raport"),
                                 QLatin1String(r.Raport), QStringLiteral("-o"), pdf});
        ASSERT_EQ(w.kod, 0) << r.Raport << qPrintable(w.bledy);
        // Nothing but the tool's own messages on standard error, with or without a runtime folder.
        EXPECT_TRUE(w.bledy.isEmpty()) << r.Raport << qPrintable(w.bledy);
        QProcess tekst;
        tekst.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        ASSERT_TRUE(tekst.waitForFinished(30000));
        // pdftotext may give the "fi" ligature as U+FB01, which would hide "Specyfikacja";
        // replacing it with the two letters lets the search match.
        const QString t = QString::fromUtf8(tekst.readAllStandardOutput()).replace(QChar(0xFB01), QStringLiteral("fi"));
        EXPECT_TRUE(t.contains(QString::fromUtf8(r.Tekst))) << r.Raport;
        // Only the well report is checked for the project's name and its last well.
        if (QLatin1String(r.Raport) == QLatin1String("studzienki")) {
            EXPECT_TRUE(t.contains(QStringLiteral("Osiedle")));
            EXPECT_TRUE(t.contains(QStringLiteral("S30")));
        }
    }
    const Wynik zly = uruchom({QStringLiteral("projekt"), QStringLiteral("raport"), projekt(), QStringLiteral("--raport"),
                               QStringLiteral("inny"), QStringLiteral("-o"), sciezka(QStringLiteral("x.pdf"))});
    // An unknown report name is a usage error, exit code 1.
    EXPECT_EQ(zly.kod, 1);
}

TEST_F(ProjektCli, AListWithBadRowsIsRefusedWholeOrWithoutItsBadRows) {
    nowy();
    // A snapshot of the project's bytes, used to prove that a refused import writes nothing.
    const QByteArray przed = Czytaj(projekt());
    const QByteArray lista = "Nazwa,Typ,Klasa,Wysokosc\n"
                             "S1,R600,D400,2.5\n"
                             "S2,R601,D400,2.5\n"
                             "S3,R600,D400,12\n"
                             "S4,J315,B125,-0.5\n"
                             "S5,J600,A15,2\n";
    const Wynik w = importuj(lista);
    // Without --pomin-bledne, the whole list is refused with exit code 2 and nothing on standard
    // output. Every bad line is reported, not just the first.
    EXPECT_EQ(w.kod, 2);
    EXPECT_TRUE(w.wyjscie.isEmpty());
    for (const QString& linia : {QStringLiteral("Linia 3: Nieznany typ studzienki „R601”"),
                                 QStringLiteral("Linia 4: Studzienka nie może być wyższa niż 10 metrów"),
                                 QStringLiteral("Linia 5: Studzienka nie może mieć ujemnej wysokości")})
        EXPECT_TRUE(w.bledy.contains(linia)) << qPrintable(w.bledy);
    EXPECT_EQ(Czytaj(projekt()), przed);

    // With --pomin-bledne, the same list adds S1 and S5, and Odrzucone lists the rejected lines in
    // file order: 3, 4, 5.
    const Wynik p = importuj(lista, {QStringLiteral("--pomin-bledne")});
    ASSERT_EQ(p.kod, 0) << qPrintable(p.bledy);
    const QJsonObject o = p.json().object();
    EXPECT_EQ(o.value(QStringLiteral("Dodano")).toInt(), 2);
    QList<int> linie;
    for (const QJsonValue& v : o.value(QStringLiteral("Odrzucone")).toArray()) linie << v.toObject().value(QStringLiteral("Linia")).toInt();
    EXPECT_EQ(linie, (QList<int>{3, 4, 5}));
    const QJsonArray studnie = pokaz().value(QStringLiteral("Studnie")).toArray();
    ASSERT_EQ(studnie.size(), 2);
    // S5 comes second, so the kept rows keep their order from the list.
    EXPECT_EQ(studnie[1].toObject().value(QStringLiteral("Nazwa")).toString(), QStringLiteral("S5"));
}

TEST_F(ProjektCli, AListInTheWindowsCodePageWithADecimalComma) {
    nowy();
    // "Studnia Łąka", "Wysokość" and "Ilość" in cp1250.
    const QByteArray lista = "Nazwa\tTyp\tKlasa\tWysoko\x9C\xE6\tIlo\x9C\xE6\r\nStudnia \xA3\xB9ka\tR425\tB125\t2,35\t2\r\n";
    const Wynik w = importuj(lista);
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    const QJsonObject s = pokaz().value(QStringLiteral("Studnie")).toArray().at(0).toObject();
    EXPECT_EQ(s.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("Studnia Łąka"));
    EXPECT_EQ(s.value(QStringLiteral("HStudni")).toInt(), 2350);
    EXPECT_EQ(s.value(QStringLiteral("LiczbaSztuk")).toInt(), 2);
}

TEST_F(ProjektCli, NewAddDiscountsAndTheirRefusals) {
    nowy();
    // An existing project is never replaced by an empty one.
    EXPECT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt()}).kod, 2);
    // Type and class are given in lowercase, and "1,5" with a comma becomes 1500 mm.
    const Wynik d = uruchom({QStringLiteral("projekt"), QStringLiteral("dodaj"), projekt(), QStringLiteral("--typ=j315"),
                             QStringLiteral("--klasa=b125"), QStringLiteral("--wysokosc=1,5"), QStringLiteral("--nazwa=K1")});
    ASSERT_EQ(d.kod, 0) << qPrintable(d.bledy);
    EXPECT_EQ(d.json().object().value(QStringLiteral("HStudni")).toInt(), 1500);
    // Taken after the well is added; every refused discount command below must leave these bytes
    // unchanged.
    const QByteArray przed = Czytaj(projekt());
    struct TOdmowa {
        QStringList Opcje;
        int Kod;
        const char* Fragment;
    };
    // The lowercase "kinety standardowe" gets past the name check and fails only on 101, which is
    // outside 0 to 100. A value that is not a number breaks the NAZWA=PROCENT form, which is a
    // usage error with exit code 1.
    for (const TOdmowa& o : {TOdmowa{{QStringLiteral("--wzorzec"), QStringLiteral("Nieznany")}, 2, "Nie ma wzorca upustów „Nieznany”; dostępne: "},
                             TOdmowa{{QStringLiteral("--kategoria"), QStringLiteral("Nic=5")}, 2, "Nie ma kategorii upustu „Nic”; dostępne: "},
                             TOdmowa{{QStringLiteral("--kategoria"), QStringLiteral("kinety standardowe=101")}, 2, "Upust musi być liczbą od 0 do 100"},
                             TOdmowa{{QStringLiteral("--kategoria"), QStringLiteral("Kinety standardowe=dużo")}, 1, "--kategoria wymaga NAZWA=PROCENT"},
                             TOdmowa{{QStringLiteral("--wlacz"), QStringLiteral("--wylacz")}, 1, "wykluczają się"}}) {
        const Wynik w = uruchom(QStringList{QStringLiteral("projekt"), QStringLiteral("upusty"), projekt()} + o.Opcje);
        EXPECT_EQ(w.kod, o.Kod) << qPrintable(o.Opcje.join(QLatin1Char(' ')));
        EXPECT_TRUE(w.bledy.contains(QString::fromUtf8(o.Fragment))) << qPrintable(w.bledy);
        EXPECT_EQ(Czytaj(projekt()), przed);
    }
}

// A refused new project leaves no file for a retry to trip over; a name with a DOS end-of-file
// mark is cleaned where it enters and the project opens again.
TEST_F(ProjektCli, ANewProjectIsWrittenWholeOrNotAtAll) {
    // This local list hides the fixture's nowy() in this test. It ends in --nazwa, so each use
    // appends only the name.
    const QStringList nowy{QStringLiteral("projekt"), QStringLiteral("nowy"), projekt(), QStringLiteral("--nazwa")};
    // 1001 characters is one over the limit; the refusal must leave no file at all.
    const Wynik zaDluga = uruchom(nowy + QStringList{QString(1001, QLatin1Char('n'))});
    EXPECT_EQ(zaDluga.kod, 2);
    EXPECT_TRUE(zaDluga.bledy.contains(QStringLiteral("jest dłuższa niż 1000 znaków"))) << qPrintable(zaDluga.bledy);
    EXPECT_FALSE(QFile::exists(projekt()));

    // The trailing 0x1A is stripped, and the name reads back as plain "Osiedle".
    const Wynik w = uruchom(nowy + QStringList{QStringLiteral("Osiedle\x1A")});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    EXPECT_EQ(pokaz().value(QStringLiteral("Nazwa")).toString(), QStringLiteral("Osiedle"));
    // Without --nazwa the project is named after its file.
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), sciezka(QStringLiteral("Bez nazwy.prjx"))}).kod, 0);
    const Wynik bez = uruchom({QStringLiteral("projekt"), QStringLiteral("pokaz"), sciezka(QStringLiteral("Bez nazwy.prjx"))});
    EXPECT_EQ(bez.json().object().value(QStringLiteral("Nazwa")).toString(), QStringLiteral("Bez nazwy"));
}

// What is no list is refused at its first line, a device that never ends included.
TEST_F(ProjektCli, ADeviceOrAFileThatIsNoListIsRefusedAtOnce) {
    nowy();
    const QByteArray przed = Czytaj(projekt());
    // /dev/zero never ends, so the run returns only if the import stops reading once it sees the
    // input is not a list.
    const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("importuj"), projekt(), QStringLiteral("/dev/zero")});
    EXPECT_EQ(w.kod, 2);
    EXPECT_TRUE(w.bledy.contains(QStringLiteral("To nie jest lista studni"))) << qPrintable(w.bledy);
    // Quoted line breaks in a column the import ignores, and a DOS end-of-file mark.
    const Wynik l = importuj("Nazwa;Typ;Klasa;Wysokosc;Uwagi\r\nS1;R600;A15;2;\"dwie\r\nlinie\"\r\nS2;J315;B125;1,5;\r\n\x1A");
    ASSERT_EQ(l.kod, 0) << qPrintable(l.bledy);
    EXPECT_EQ(l.json().object().value(QStringLiteral("Dodano")).toInt(), 2);
    // A successful import does change the project file.
    EXPECT_NE(Czytaj(projekt()), przed);
}

TEST_F(ProjektCli, AWellAddedWithoutANameTakesTheProjectsNextName) {
    nowy();
    // Adds a J315 B125 well 1.5 m high with any extra options, and returns the name the tool gave
    // it.
    const auto dodaj = [&](const QStringList& Opcje) {
        const Wynik w = uruchom(QStringList{QStringLiteral("projekt"), QStringLiteral("dodaj"), projekt(), QStringLiteral("--typ=J315"),
                                            QStringLiteral("--klasa=B125"), QStringLiteral("--wysokosc=1.5")} +
                                Opcje);
        EXPECT_EQ(w.kod, 0) << qPrintable(w.bledy);
        return w.json().object().value(QStringLiteral("Nazwa")).toString();
    };
    // The first well gets S1. After K-7a, the next name is K-8a, so the number in the last well's
    // name goes up by one while its prefix and suffix stay. After importing S1 to S30, the next
    // name is S31.
    EXPECT_EQ(dodaj({}), QStringLiteral("S1"));
    EXPECT_EQ(dodaj({QStringLiteral("--nazwa=K-7a")}), QStringLiteral("K-7a"));
    EXPECT_EQ(dodaj({}), QStringLiteral("K-8a"));
    ASSERT_EQ(importuj(ListaTrzydziestu()).kod, 0);
    EXPECT_EQ(dodaj({}), QStringLiteral("S31"));
    QStringList nazwy;
    for (const QJsonValue& s : pokaz().value(QStringLiteral("Studnie")).toArray()) nazwy << s.toObject().value(QStringLiteral("Nazwa")).toString();
    // The wells added one by one stay ahead of the imported ones, in the order they were added.
    EXPECT_EQ(nazwy.mid(0, 3), (QStringList{QStringLiteral("S1"), QStringLiteral("K-7a"), QStringLiteral("K-8a")}));
    EXPECT_EQ(nazwy.last(), QStringLiteral("S31"));
}

// Stock lengths bought per group against the lower bound, for each algorithm; the third one never
// buys more than the first.
TEST_F(ProjektCli, EveryAlgorithmReportsItsStockLengthsAgainstTheLowerBound) {
    nowy();
    ASSERT_EQ(importuj(ListaTrzydziestu()).kod, 0);
    // Sums the stock lengths bought by each algorithm, so the algorithms can be compared after the
    // loop.
    QMap<QString, int> razem;
    // Each run stores its algorithm in the project, so after the loop the last one, do-granicy, is
    // the stored one.
    for (const char* algorytm : {"malejacy", "rosnacy", "do-granicy"}) {
        const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("optymalizacja"), projekt(), QStringLiteral("--algorytm"),
                                 QLatin1String(algorytm)});
        ASSERT_EQ(w.kod, 0) << algorytm << qPrintable(w.bledy);
        const QJsonObject opt = w.json().object().value(QStringLiteral("Optymalizacja")).toObject();
        const QJsonArray paski = opt.value(QStringLiteral("Paski")).toArray();
        ASSERT_FALSE(paski.isEmpty()) << algorytm;
        QSet<QString> grupy;
        for (const QJsonValue& v : paski) {
            const QJsonObject g = v.toObject();
            // A group with ladders counts as a separate group; each key may appear only once per
            // run.
            const QString grupa = g.value(QStringLiteral("Grupa")).toString() + (g.value(QStringLiteral("Drabinki")).toBool() ? QStringLiteral("/drabinki") : QString());
            EXPECT_FALSE(grupy.contains(grupa)) << algorytm << qPrintable(grupa);
            grupy.insert(grupa);
            EXPECT_GE(g.value(QStringLiteral("DolnaGranica")).toInt(), 1) << algorytm << qPrintable(grupa);
            EXPECT_GE(g.value(QStringLiteral("Paski")).toInt(), g.value(QStringLiteral("DolnaGranica")).toInt()) << algorytm << qPrintable(grupa);
            // The LP bound is never below L2, and "Optimum" says whether the stock bought meets it.
            const int lp = g.value(QStringLiteral("GranicaLP")).toInt(-1);
            EXPECT_GE(lp, g.value(QStringLiteral("DolnaGranica")).toInt()) << algorytm << qPrintable(grupa);
            EXPECT_GE(g.value(QStringLiteral("Paski")).toInt(), lp) << algorytm << qPrintable(grupa);
            ASSERT_TRUE(g.value(QStringLiteral("Optimum")).isBool()) << algorytm << qPrintable(grupa);
            // Optimum must be true exactly when the stock bought equals the LP bound.
            EXPECT_EQ(g.value(QStringLiteral("Optimum")).toBool(), g.value(QStringLiteral("Paski")).toInt() == lp) << algorytm << qPrintable(grupa);
            razem[QLatin1String(algorytm)] += g.value(QStringLiteral("Paski")).toInt();
        }
        // The figures stored in the project must equal the ones the run printed.
        EXPECT_EQ(pokaz().value(QStringLiteral("Optymalizacja")).toObject().value(QStringLiteral("Paski")).toArray(), paski) << algorytm;
    }
    // do-granicy's total over all groups may not exceed malejacy's total.
    EXPECT_LE(razem[QStringLiteral("do-granicy")], razem[QStringLiteral("malejacy")]);
    EXPECT_EQ(pokaz().value(QStringLiteral("Optymalizacja")).toObject().value(QStringLiteral("Algorytm")).toString(), QStringLiteral("aoDoGranicy"));
}

// A project written with an older price list: the tool reprices nothing unasked, and says so.
TEST_F(ProjektCli, AProjectsOutdatedPricesStayAsTheProjectHasThem) {
    nowy();
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("dodaj"), projekt(), QStringLiteral("--typ=J315"), QStringLiteral("--klasa=B125"),
                       QStringLiteral("--wysokosc=1.5")})
                  .kod,
              0);
    QString indeks;
    double stara = 0;
    {
        // The project is opened in-process, and the first well's first element gets an
        // undiscounted unit price 100.25 lower; then it is saved. The block ends before the tool
        // runs, so the project object is released first.
        TWeWy we;
        TOwned<TProjekt> p(we.CzytajProjektZPliku(projekt()));
        TElement* e = p->StudList()->Items(0)->Elementy()->Items(0);
        indeks = e->Indeks();
        stara = e->CenaJednostkowaBezUpustu() - 100.25;
        e->UstawCenaJednostkowaBezUpustu(stara);
        we.ZapiszProjektDoPliku(p.get(), projekt());
    }
    // Switching discounts on compares the project's prices with the database's prices. It exits
    // with 0 and prints only the warning on standard error.
    const Wynik w = uruchom({QStringLiteral("projekt"), QStringLiteral("upusty"), projekt(), QStringLiteral("--wlacz")});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    EXPECT_EQ(w.bledy.trimmed(), QStringLiteral("Uwaga: ceny w projekcie różnią się od cen w bazie danych; zachowano ceny projektu."));
    const QJsonObject s = pokaz().value(QStringLiteral("Studnie")).toArray().at(0).toObject();
    // Searches Elementy, then Dodatki, and takes the first entry with the changed index; its
    // catalogue price must still be the lowered one.
    std::optional<double> cena;
    for (const QString& lista : {QStringLiteral("Elementy"), QStringLiteral("Dodatki")})
        for (const QJsonValue& e : s.value(lista).toArray())
            if (!cena && e.toObject().value(QStringLiteral("Indeks")).toString() == indeks) cena = e.toObject().value(QStringLiteral("CenaKatalogowa")).toDouble();
    ASSERT_TRUE(cena) << qPrintable(indeks);
    EXPECT_DOUBLE_EQ(*cena, stara);
}

// An export or a report aimed at the project file itself, under any spelling of its path.
TEST_F(ProjektCli, AnExportOrReportNeverOverwritesItsProject) {
    nowy();
    const QByteArray przed = Czytaj(projekt());
    // "/./p.prjx" is another spelling of the project's path. The report case uses the plain path.
    const QString inna = dane.path() + QStringLiteral("/./p.prjx");
    for (const QStringList& polecenie :
         {QStringList{QStringLiteral("eksport"), projekt(), QStringLiteral("--zestawienie=studzienki"), QStringLiteral("--format=csv"), QStringLiteral("-o"), inna},
          QStringList{QStringLiteral("raport"), projekt(), QStringLiteral("--raport=studzienki"), QStringLiteral("-o"), projekt()}}) {
        const Wynik w = uruchom(QStringList{QStringLiteral("projekt")} + polecenie);
        EXPECT_EQ(w.kod, 2) << qPrintable(polecenie.first());
        // Both commands exit with 2 before writing anything, so the project's bytes stay the same.
        EXPECT_TRUE(w.bledy.startsWith(QStringLiteral("Plik wynikowy nie może być plikiem projektu: "))) << qPrintable(w.bledy);
        EXPECT_EQ(Czytaj(projekt()), przed) << qPrintable(polecenie.first());
    }
}

}  // namespace

namespace {

// The groundwater table from the batch tool: a well's own (--rz-wody) and the project's
// ("projekt dane"), the uplift figures in the well's JSON whenever the water stands above the bottom.
TEST_F(ProjektCli, GroundwaterGivesEachWellItsUpliftFigures) {
    nowy();
    // With no water table on the well or the project yet, a well's JSON has no Wypor object.
    const Wynik sucha = uruchom({QStringLiteral("projekt"), QStringLiteral("dodaj"), projekt(), QStringLiteral("--typ=R1000NG"),
                                 QStringLiteral("--klasa=A15"), QStringLiteral("--rz-terenu=103"), QStringLiteral("--rz-dna=100"),
                                 QStringLiteral("--nazwa=S1")});
    ASSERT_EQ(sucha.kod, 0) << qPrintable(sucha.bledy);
    EXPECT_FALSE(sucha.json().object().contains(QStringLiteral("Wypor")));
    // Water at 102.5 stands 2.5 m above the bottom at 100, so this well gets uplift figures.
    const Wynik mokra = uruchom({QStringLiteral("projekt"), QStringLiteral("dodaj"), projekt(), QStringLiteral("--typ=R1000NG"),
                                 QStringLiteral("--klasa=A15"), QStringLiteral("--rz-terenu=103"), QStringLiteral("--rz-dna=100"),
                                 QStringLiteral("--nazwa=S2"), QStringLiteral("--rz-wody=102.5")});
    ASSERT_EQ(mokra.kod, 0) << qPrintable(mokra.bledy);
    const QJsonObject w = mokra.json().object().value(QStringLiteral("Wypor")).toObject();
    EXPECT_EQ(w.value(QStringLiteral("Metoda")).toString(), QStringLiteral("EN 1997-1, UPL"));
    // Uplift exceeds the weight, so ballast is needed: BalastKN = WyporKN / 0.9 − CiezarKN. For
    // example, an uplift of 90 and a weight of 50 give 100 − 50 = 50 kN.
    EXPECT_GT(w.value(QStringLiteral("WyporKN")).toDouble(), w.value(QStringLiteral("CiezarKN")).toDouble());
    EXPECT_NEAR(w.value(QStringLiteral("BalastKN")).toDouble(),
                w.value(QStringLiteral("WyporKN")).toDouble() / 0.9 - w.value(QStringLiteral("CiezarKN")).toDouble(), 0.02);
    EXPECT_LT(w.value(QStringLiteral("Wskaznik")).toDouble(), 1);

    // The project level of 101 is above both bottoms, so S1 now gets uplift figures too. The frost
    // zone "iii" is stored as "III".
    const Wynik d = uruchom({QStringLiteral("projekt"), QStringLiteral("dane"), projekt(), QStringLiteral("--rz-wody=101"),
                             QStringLiteral("--strefa-przemarzania=iii")});
    ASSERT_EQ(d.kod, 0) << qPrintable(d.bledy);
    EXPECT_DOUBLE_EQ(d.json().object().value(QStringLiteral("RzWodyGruntowejM")).toDouble(), 101);
    EXPECT_EQ(d.json().object().value(QStringLiteral("StrefaPrzemarzania")).toString(), QStringLiteral("III"));
    EXPECT_EQ(d.json().object().value(QStringLiteral("StudnieZWyporem")).toInt(), 2);
    const QJsonArray studnie = pokaz().value(QStringLiteral("Studnie")).toArray();
    ASSERT_EQ(studnie.size(), 2);
    // S1 has no level of its own and takes the project's 101, while S2 keeps its own 102.5.
    EXPECT_DOUBLE_EQ(studnie[0].toObject().value(QStringLiteral("Wypor")).toObject().value(QStringLiteral("RzWodyM")).toDouble(), 101);
    EXPECT_DOUBLE_EQ(studnie[1].toObject().value(QStringLiteral("Wypor")).toObject().value(QStringLiteral("RzWodyM")).toDouble(), 102.5);
    // Zone V is rejected as a usage error, exit code 1.
    EXPECT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("dane"), projekt(), QStringLiteral("--strefa-przemarzania=V")}).kod, 1);
    // "brak" clears the project's level, which comes back as null. Only S2, with its own level,
    // keeps its uplift figures.
    const Wynik bez = uruchom({QStringLiteral("projekt"), QStringLiteral("dane"), projekt(), QStringLiteral("--rz-wody=brak")});
    EXPECT_TRUE(bez.json().object().value(QStringLiteral("RzWodyGruntowejM")).isNull());
    EXPECT_EQ(bez.json().object().value(QStringLiteral("StudnieZWyporem")).toInt(), 1);
}

}  // namespace
