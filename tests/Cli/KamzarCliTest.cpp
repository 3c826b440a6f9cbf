// The batch front end end to end: the built kamzar-cli on the built installation, with a
// private data folder.
#include "KamzarCli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

// The version goes to standard output exactly as the KAMZAR_WERSJA literal plus a newline, with
// nothing else.
TEST_F(KamzarCli, VersionHelpAndUsageErrors) {
    const Wynik w = uruchom({QStringLiteral("--wersja")});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.wyjscie, QByteArray(KAMZAR_WERSJA "\n"));
    EXPECT_EQ(uruchom({QStringLiteral("--pomoc")}).kod, 0);
    // Four usage errors: no arguments, an unknown command, an unknown well type, and generuj given
    // only a type; each must exit with code 1.
    for (const QStringList& zle : {QStringList{}, QStringList{QStringLiteral("nic")},
                                   QStringList{QStringLiteral("katalog"), QStringLiteral("--typ"), QStringLiteral("R999")},
                                   QStringList{QStringLiteral("studnia"), QStringLiteral("generuj"), QStringLiteral("--typ"),
                                               QStringLiteral("R600")}}) {
        const Wynik u = uruchom(zle);
        EXPECT_EQ(u.kod, 1) << qPrintable(zle.join(QLatin1Char(' ')));
        // One line saying what is wrong and one pointing to the help, not the whole help.
        const QStringList linie = u.bledy.trimmed().split(QLatin1Char('\n'));
        ASSERT_EQ(linie.size(), 2) << qPrintable(u.bledy);
        EXPECT_TRUE(linie[0].startsWith(QStringLiteral("kamzar-cli: "))) << qPrintable(u.bledy);
        EXPECT_TRUE(linie[1].startsWith(QStringLiteral("Pomoc: kamzar-cli"))) << qPrintable(u.bledy);
        // Usage errors write nothing to standard output, so a script never reads part of a result.
        EXPECT_TRUE(u.wyjscie.isEmpty());
    }
}

TEST_F(KamzarCli, CatalogueListsATypeAndClass) {
    const Wynik w = uruchom({QStringLiteral("katalog"), QStringLiteral("--typ"), QStringLiteral("J315"),
                             QStringLiteral("--klasa"), QStringLiteral("B125")});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    const QJsonObject o = w.json().object();
    EXPECT_EQ(o.value(QStringLiteral("TypStudni")).toString(), QStringLiteral("J315"));
    const QJsonObject zakladki = o.value(QStringLiteral("Zakladki")).toObject();
    // The catalogue answer has exactly six tab keys.
    EXPECT_EQ(zakladki.keys().size(), 6);
    bool jestPierscien = false;
    // Looks for one known index in tab "Z"; |= keeps the flag true once it has been found.
    for (const QJsonValue& e : zakladki.value(QStringLiteral("Z")).toArray())
        jestPierscien |= e.toObject().value(QStringLiteral("Indeks")).toString() == QStringLiteral("3164142673");
    EXPECT_TRUE(jestPierscien);
    // Every element shows its catalogue price.
    for (const QJsonValue& z : zakladki)
        for (const QJsonValue& e : z.toArray()) EXPECT_GT(e.toObject().value(QStringLiteral("Cena")).toDouble(), 0);
    // The first run prepared the local folder like the program does.
    EXPECT_TRUE(QFile::exists(dane.path() + QStringLiteral("/ZAMB_Sarvo/Bazy/ZAMB_Sarvo.db")));
}

TEST_F(KamzarCli, CheckingAWellFromJsonAndRefusingUnknownIndexes) {
    // "-" makes the tool read the well from standard input; uruchom writes the text and closes the
    // channel so the tool sees end of input.
    const Wynik nieznany = uruchom({QStringLiteral("studnia"), QStringLiteral("sprawdz"), QStringLiteral("-")},
                                   R"({"TypStudni":"J315","Elementy":[{"Indeks":"0000000000"}]})");
    // An unknown index is a data error, exit code 2, not the usage code 1, and produces no output.
    EXPECT_EQ(nieznany.kod, 2);
    EXPECT_TRUE(nieznany.bledy.contains(QStringLiteral("Element nie istnieje w bazie: 0000000000")));
    EXPECT_TRUE(nieznany.wyjscie.isEmpty());

    const Wynik zly = uruchom({QStringLiteral("studnia"), QStringLiteral("sprawdz"), QStringLiteral("-")}, "{nie json");
    EXPECT_EQ(zly.kod, 2);

    // Ground level 1.5 and bottom 0 give HStudni 1500. The well with a single element is reported
    // as faulty (tkBlad, not OK, with messages), yet the exit code is 0: a check reports problems
    // in its output.
    const Wynik w = uruchom({QStringLiteral("studnia"), QStringLiteral("sprawdz"), QStringLiteral("-")},
                            R"({"TypStudni":"J315","KlasaZwienczenia":"B125","RzTerenuM":1.5,"RzDnaM":0,)"
                            R"("LiczbaSztuk":2,"Elementy":[{"Indeks":"3164142673","LSztuk":1}]})");
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    const QJsonObject s = w.json().object();
    EXPECT_EQ(s.value(QStringLiteral("TypStudni")).toString(), QStringLiteral("J315"));
    EXPECT_EQ(s.value(QStringLiteral("LiczbaSztuk")).toInt(), 2);
    EXPECT_EQ(s.value(QStringLiteral("HStudni")).toInt(), 1500);
    EXPECT_EQ(s.value(QStringLiteral("Sygnal")).toString(), QStringLiteral("tkBlad"));
    EXPECT_FALSE(s.value(QStringLiteral("StudniaOK")).toBool());
    const QJsonArray el = s.value(QStringLiteral("Elementy")).toArray();
    ASSERT_EQ(el.size(), 1);
    EXPECT_EQ(el[0].toObject().value(QStringLiteral("TypElementu")).toString(), QStringLiteral("elZwienczenie"));
    EXPECT_FALSE(s.value(QStringLiteral("Komunikaty")).toArray().isEmpty());
}

TEST_F(KamzarCli, GeneratesAWellOfEveryTypeAndSweepsARange) {
    // Every type is generated from the levels 102,5 (decimal comma) and 100.0 (decimal point);
    // both are accepted and the 2.5 m difference gives HStudni 2500.
    for (const char* typ : {"R1000NG", "R1000", "R600", "J600", "R425", "J425", "J400", "J315"}) {
        const Wynik w = uruchom({QStringLiteral("studnia"), QStringLiteral("generuj"), QStringLiteral("--typ"),
                                 QString::fromLatin1(typ), QStringLiteral("--klasa"), QStringLiteral("D400"),
                                 QStringLiteral("--rz-terenu"), QStringLiteral("102,5"), QStringLiteral("--rz-dna"),
                                 QStringLiteral("100.0"), QStringLiteral("--nazwa"), QStringLiteral("K-7"),
                                 QStringLiteral("--liczba-sztuk"), QStringLiteral("3")});
        ASSERT_EQ(w.kod, 0) << typ << qPrintable(w.bledy);
        const QJsonObject s = w.json().object();
        EXPECT_EQ(s.value(QStringLiteral("HStudni")).toInt(), 2500) << typ;
        EXPECT_EQ(s.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("K-7"));
        EXPECT_EQ(s.value(QStringLiteral("LiczbaSztuk")).toInt(), 3);
        EXPECT_TRUE(s.value(QStringLiteral("StudniaOK")).toBool()) << typ;
        EXPECT_NE(s.value(QStringLiteral("Sygnal")).toString(), QStringLiteral("tkBlad"));
        EXPECT_GT(s.value(QStringLiteral("CenaJednostkowa")).toDouble(), 0) << typ;
        EXPECT_GE(s.value(QStringLiteral("Elementy")).toArray().size(), 3) << typ;
    }

    // The range 0.95:1.15:0.05 gives five heights, 0.95, 1.00, 1.05, 1.10 and 1.15, and the result
    // is a JSON array rather than a single object.
    const Wynik r = uruchom({QStringLiteral("studnia"), QStringLiteral("generuj"), QStringLiteral("--typ"),
                             QStringLiteral("J600"), QStringLiteral("--klasa"), QStringLiteral("A15"),
                             QStringLiteral("--wysokosc"), QStringLiteral("0.95:1.15:0.05")});
    ASSERT_EQ(r.kod, 0) << qPrintable(r.bledy);
    const QJsonArray studnie = r.json().array();
    ASSERT_EQ(studnie.size(), 5);
    // J600 A15 starts at 1.05 m: the two lower heights are refused and the run goes on.
    for (int i = 0; i < 5; ++i) {
        const QJsonObject s = studnie[i].toObject();
        // The heights come from repeated fractional steps, so they are compared with a tolerance
        // rather than exactly.
        EXPECT_NEAR(s.value(QStringLiteral("Wysokosc")).toDouble(), 0.95 + 0.05 * i, 1e-9);
        EXPECT_EQ(s.contains(QStringLiteral("Blad")), i < 2) << i;
        // Unnamed wells are numbered as a project names them, by their place in the range.
        if (i >= 2) {
            // The names count the refused heights too: places 3, 4 and 5 give S3, S4 and S5.
            EXPECT_EQ(s.value(QStringLiteral("Nazwa")).toString(), QStringLiteral("S%1").arg(i + 1));
        }
    }
    // A refused height carries a non-empty error text, not just the key.
    EXPECT_FALSE(studnie[0].toObject().value(QStringLiteral("Blad")).toString().isEmpty());

    // One unnamed well takes the first well name of a new project.
    const Wynik j = uruchom({QStringLiteral("studnia"), QStringLiteral("generuj"), QStringLiteral("--typ"), QStringLiteral("R1000NG"),
                             QStringLiteral("--klasa"), QStringLiteral("D400"), QStringLiteral("--wysokosc"), QStringLiteral("2.45")});
    ASSERT_EQ(j.kod, 0) << qPrintable(j.bledy);
    // A single height gives one object, not an array, and it is named S1.
    EXPECT_EQ(j.json().object().value(QStringLiteral("Nazwa")).toString(), QStringLiteral("S1"));
}
