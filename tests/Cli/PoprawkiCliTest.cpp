// What a script needs of the batch tool: refusals instead of silent corrections, failures that
// are not reported as success, messages it can read, and the usual command-line habits.
#include "KamzarCli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// One refusal case: the gtest name, the tool's arguments, the expected exit code and the expected
// first line of standard error.
struct TOdmowa {
    const char* Nazwa;
    QStringList Argumenty;
    int Kod;
    const char* Komunikat;  // the first line of standard error
};

// Makes gtest print only the case name for a failing parameter, instead of a dump of the struct's
// bytes.
void PrintTo(const TOdmowa& O, std::ostream* os) { *os << O.Nazwa; }

class OdmowyCli : public KamzarCli, public ::testing::WithParamInterface<TOdmowa> {};

TEST_P(OdmowyCli, RefusedWithItsMessageAndNoOutput) {
    const Wynik w = uruchom(GetParam().Argumenty);
    EXPECT_EQ(w.kod, GetParam().Kod);
    // section(..., 0, 0) keeps the text before the first newline, so any later line, such as a
    // pointer to the help, is not compared.
    EXPECT_EQ(w.bledy.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(GetParam().Komunikat)) << qPrintable(w.bledy);
    EXPECT_TRUE(w.wyjscie.isEmpty()) << w.wyjscie.constData();
}

QStringList Generuj(const QStringList& Reszta) {
    return QStringList{QStringLiteral("studnia"), QStringLiteral("generuj"), QStringLiteral("--typ"), QStringLiteral("R600"),
                       QStringLiteral("--klasa"), QStringLiteral("D400")} + Reszta;
}

// Out-of-range values exit with 2 and usage errors with 1 plus the "kamzar-cli: " prefix. Worked
// limits: 10.001 is just above 10 m; levels 110,5 and 100 give 10.5 m; 0:10:0.001 gives 10/0.001 +
// 1 = 10001 heights; 20001 copies is one above the maximum.
const TOdmowa Odmowy[] = {
    {"HeightAbove10m", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("10.001")}), 2, "Studzienka nie może być wyższa niż 10 metrów"},
    {"NegativeHeight", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("-0.5")}), 2, "Studzienka nie może mieć ujemnej wysokości"},
    {"LevelsAbove10m", Generuj({QStringLiteral("--rz-terenu"), QStringLiteral("110,5"), QStringLiteral("--rz-dna"), QStringLiteral("100")}), 2,
     "Studzienka nie może być wyższa niż 10 metrów"},
    {"RangeAbove10m", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("9:11:0.5")}), 2, "Studzienka nie może być wyższa niż 10 metrów"},
    {"RangeBelow0", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("-1:2:0.5")}), 2, "Studzienka nie może mieć ujemnej wysokości"},
    {"RangeOfMoreThan10000Wells", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("0:10:0.001")}), 2,
     "Zakres daje 10001 studzienek; najwięcej 10000"},
    {"CopyCountAbove20000", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("2"), QStringLiteral("--liczba-sztuk"), QStringLiteral("20001")}), 2,
     "Liczba sztuk musi być liczbą od 1 do 20000"},
    {"CopyCountZeroInARange", Generuj({QStringLiteral("--wysokosc"), QStringLiteral("2:3:0.5"), QStringLiteral("--liczba-sztuk"), QStringLiteral("0")}), 2,
     "Liczba sztuk musi być liczbą od 1 do 20000"},
    {"UnknownTypeNamesTheCodes",
     {QStringLiteral("katalog"), QStringLiteral("--typ"), QStringLiteral("R999")}, 1,
     "kamzar-cli: Nieznany typ studzienki „R999”; dozwolone: R1000NG, R1000, R600, J600, R425, J425, J400, J315"},
    {"UnknownOption", Generuj({QStringLiteral("--wysokość=2")}), 1, "kamzar-cli: nieznana opcja --wysokość"},
    {"UnknownSubcommand", {QStringLiteral("projekt"), QStringLiteral("zrob")}, 1,
     "kamzar-cli: polecenie projekt wymaga jednego z: nowy, importuj, importuj-siec, importuj-swmm, dodaj, pokaz, dane, upusty, optymalizacja, eksport, eksport-siec, raport, rysunek, ifc, eksport-swmm, eksport-gpkg, profil, plan"},
    {"MissingFile", {QStringLiteral("projekt"), QStringLiteral("pokaz")}, 1, "kamzar-cli: podaj PLIK.prjx"},
};

// The case name becomes the test name suffix, so every Nazwa must be unique and contain only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Przypadki, OdmowyCli, ::testing::ValuesIn(Odmowy),
                         [](const ::testing::TestParamInfo<TOdmowa>& i) { return std::string(i.param.Nazwa); });

// Each faulty description must exit with 2 and its whole trimmed standard error must equal the
// message: a misspelt field such as RzTerenu is refused by name rather than ignored.
TEST_F(KamzarCli, WellDescriptionsWithMistakesAreRefusedByName) {
    struct TPrzypadek {
        QByteArray Json;
        const char* Komunikat;
    };
    for (const TPrzypadek& p : {
             // The missing comma after the first field is reported with the line and column where
             // the parser stopped, counted across the embedded newlines.
             TPrzypadek{"{\n  \"TypStudni\": \"J315\"\n  \"RzDnaM\": 0}", "Niepoprawny opis studni (JSON), wiersz 3, kolumna 4: oczekiwano przecinka albo „}”"},
             TPrzypadek{R"({"TypStudni":"J315","RzTerenu":2.5})",
                        "Nieznane pole „RzTerenu” w opisie studni; dozwolone: Nazwa, TypStudni, KlasaZwienczenia, RzTerenuM, RzDnaM, "
                        "LiczbaSztuk, Elementy, Dodatki, RzWodyM"},
             TPrzypadek{R"({"TypStudni":"J315","Elementy":[{"Indeks":"3164142673","Ilosc":2}]})",
                        "Nieznane pole „Ilosc” w opisie elementu; dozwolone: Indeks, LSztuk"},
             TPrzypadek{R"({"TypStudni":"J316"})", "Nieznany typ studzienki „J316”; dozwolone: R1000NG, R1000, R600, J600, R425, J425, J400, J315"},
             TPrzypadek{R"({"KlasaZwienczenia":"C250"})", "Nieznana klasa zwieńczenia „C250”; dozwolone: A15, B125, D400"},
         }) {
        const Wynik w = uruchom({QStringLiteral("studnia"), QStringLiteral("sprawdz"), QStringLiteral("-")}, p.Json);
        EXPECT_EQ(w.kod, 2) << p.Json.constData();
        EXPECT_EQ(w.bledy.trimmed(), QString::fromUtf8(p.Komunikat));
    }
    // Codes in any letter case.
    const Wynik w = uruchom({QStringLiteral("studnia"), QStringLiteral("sprawdz"), QStringLiteral("-")},
                            R"({"TypStudni":"j315","KlasaZwienczenia":"b125","RzTerenuM":1.5,"RzDnaM":0})");
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    // Lower-case codes are accepted and the output gives the type in upper case.
    EXPECT_EQ(w.json().object().value(QStringLiteral("TypStudni")).toString(), QStringLiteral("J315"));
}

TEST_F(KamzarCli, OutputThatCannotBeWrittenEndsWithExitCode1) {
    // Every write to /dev/full fails, so the help cannot reach standard output; the test is
    // skipped on systems without that device.
    if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full";
    const Wynik pelny = uruchom({QStringLiteral("--pomoc")}, {}, QStringLiteral("/dev/full"));
    EXPECT_EQ(pelny.kod, 1);
    EXPECT_TRUE(pelny.bledy.startsWith(QStringLiteral("Nie można zapisać wyniku na standardowe wyjście"))) << qPrintable(pelny.bledy);

    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), sciezka(QStringLiteral("p.prjx"))}).kod, 0);
    // The output folder does not exist, so the export cannot write its file and must end with exit
    // code 1 and a message.
    const Wynik eksport = uruchom({QStringLiteral("projekt"), QStringLiteral("eksport"), sciezka(QStringLiteral("p.prjx")),
                                   QStringLiteral("--zestawienie"), QStringLiteral("studzienki"), QStringLiteral("--format"),
                                   QStringLiteral("csv"), QStringLiteral("-o"), sciezka(QStringLiteral("brak/folderu/s.csv"))});
    EXPECT_EQ(eksport.kod, 1);
    EXPECT_FALSE(eksport.bledy.isEmpty());
}

TEST_F(KamzarCli, HelpAliasesPerCommandHelpAndOptionSyntax) {
    // Each help spelling must print the full help, checked by one of its usage lines.
    for (const char* a : {"--help", "-h", "--pomoc"}) {
        const Wynik w = uruchom({QString::fromLatin1(a)});
        EXPECT_EQ(w.kod, 0) << a;
        EXPECT_TRUE(QString::fromUtf8(w.wyjscie).contains(QStringLiteral("projekt importuj PLIK.prjx LISTA.csv"))) << a;
    }
    const Wynik v = uruchom({QStringLiteral("--version")});
    EXPECT_EQ(v.kod, 0);
    EXPECT_EQ(v.wyjscie, QByteArray(KAMZAR_WERSJA "\n"));
    for (const QStringList& polecenie : {QStringList{QStringLiteral("studnia"), QStringLiteral("generuj")},
                                         QStringList{QStringLiteral("projekt"), QStringLiteral("eksport")}, QStringList{QStringLiteral("katalog")}}) {
        // -h after a command prints that command's usage, starting with its own words.
        const Wynik w = uruchom(polecenie + QStringList{QStringLiteral("-h")});
        EXPECT_EQ(w.kod, 0);
        EXPECT_TRUE(QString::fromUtf8(w.wyjscie).startsWith(QStringLiteral("Użycie: kamzar-cli ") + polecenie.join(QLatin1Char(' '))));
    }
    // "--opcja=wartosc", codes in any case, heights to the millimetre and messages with their keys.
    const Wynik g = uruchom({QStringLiteral("studnia"), QStringLiteral("generuj"), QStringLiteral("--typ=r1000ng"),
                             QStringLiteral("--klasa=d400"), QStringLiteral("--rz-terenu=102,45"), QStringLiteral("--rz-dna=100")});
    ASSERT_EQ(g.kod, 0) << qPrintable(g.bledy);
    // The raw text is checked, not the parsed value: 102.45 - 100 must be written as 2.45 without
    // extra binary digits, and as the last key, followed by a newline.
    EXPECT_TRUE(g.wyjscie.contains("\"Wysokosc\": 2.45\n")) << g.wyjscie.constData();
    EXPECT_TRUE(g.wyjscie.contains("\"RzTerenuM\": 102.45,"));
    const QJsonArray komunikaty = g.json().object().value(QStringLiteral("Komunikaty")).toArray();
    ASSERT_FALSE(komunikaty.isEmpty());
    for (const QJsonValue& k : komunikaty) {
        const QString klucz = k.toObject().value(QStringLiteral("Klucz")).toString();
        // Every message carries a key starting with OST_ or STR_, so a script can match messages
        // without parsing their Polish text.
        EXPECT_TRUE(klucz.startsWith(QStringLiteral("OST_")) || klucz.startsWith(QStringLiteral("STR_"))) << qPrintable(klucz);
    }
}

}  // namespace
