// The well-list reader on the texts spreadsheets save: separators, decimal marks, encodings,
// column names as people write them, and the rows it refuses with their lines.
#include "Import/TImportListyStudni.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Every Polish letter in the Windows code page, lower then upper case.
const QByteArray PolskieCp1250("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
// The text the decoder must return for PolskieCp1250, letter for letter in the same order; the
// Cp1250 test compares the two.
const QString Polskie = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

// One row the reader must accept. Linia is the line where the row begins in the file, counting
// empty lines and every line a quoted cell spans. Sztuk is 1 when the count column is missing or
// its cell is empty, as for S2 in the first case.
struct TWiersz {
    int Linia;
    const char* Nazwa;
    TTypStudni Typ;
    TKlasaZwienczenia Klasa;
    // Where the list has only a height column, the expected rows carry the height here and 0 in
    // Dno. For example, the code page case expects 1.25 and 0.
    double Teren;
    double Dno;
    int Sztuk;
};

// Fragment need only appear somewhere inside the reason, so the check still holds if the reason
// gains more words.
struct TOdrzucony {
    int Linia;
    const char* Fragment;  // a part of the reason
};

struct TPrzypadek {
    const char* Nazwa;
    QByteArray Dane;
    std::vector<TWiersz> Wiersze;
    std::vector<TOdrzucony> Odrzucone;
};

// Lets gtest print a failing case by its name instead of dumping the bytes of Dane.
void PrintTo(const TPrzypadek& P, std::ostream* os) { *os << P.Nazwa; }

class ListaStudni : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(ListaStudni, ReadsRowsAndRefusesBadOnesWithTheirLines) {
    const TPrzypadek& p = GetParam();
    const TListaStudni l = TImportListyStudni::Czytaj(p.Dane);
    // Asserted first so the loop below never indexes l.Wiersze past its end; the same holds for
    // Odrzucone further down.
    ASSERT_EQ(l.Wiersze.size(), static_cast<qsizetype>(p.Wiersze.size()));
    for (size_t i = 0; i < p.Wiersze.size(); ++i) {
        const TWiersz& o = p.Wiersze[i];
        const TWierszListyStudni& w = l.Wiersze[static_cast<qsizetype>(i)];
        EXPECT_EQ(w.Linia, o.Linia) << i;
        EXPECT_EQ(w.Parametry.Nazwa, QString::fromUtf8(o.Nazwa)) << i;
        EXPECT_EQ(w.Parametry.Typ, o.Typ) << i;
        EXPECT_EQ(w.Parametry.Klasa, o.Klasa) << i;
        EXPECT_NEAR(w.Parametry.RzTerenuM, o.Teren, 1e-9) << i;
        EXPECT_NEAR(w.Parametry.RzDnaM, o.Dno, 1e-9) << i;
        EXPECT_EQ(w.Parametry.LiczbaSztuk, o.Sztuk) << i;
    }
    ASSERT_EQ(l.Odrzucone.size(), static_cast<qsizetype>(p.Odrzucone.size()));
    for (size_t i = 0; i < p.Odrzucone.size(); ++i) {
        const TOdrzuconyWiersz& w = l.Odrzucone[static_cast<qsizetype>(i)];
        EXPECT_EQ(w.Linia, p.Odrzucone[i].Linia) << i;
        EXPECT_TRUE(w.Powod.contains(QString::fromUtf8(p.Odrzucone[i].Fragment))) << w.Powod.toStdString();
    }
}

const TPrzypadek Przypadki[] = {
    {"SemicolonAndDecimalComma",
     "Nazwa;Typ;Klasa;RzTerenu;RzDna;Ilosc\nS1;R600;D400;102,5;100;2\nS2;J315;B125;101,25;100,05;\n",
     {{2, "S1", stR600, kzD400, 102.5, 100, 2}, {3, "S2", stJ315, kzB125, 101.25, 100.05, 1}},
     {}},
    {"CommaSeparatorWithQuotedDecimalCommas",
     "Nazwa,Typ,Klasa,RzTerenu,RzDna\r\n\"S \"\"A\"\", 1\",R600,D400,\"102,5\",100\r\n",
     {{2, "S \"A\", 1", stR600, kzD400, 102.5, 100, 1}},
     {}},
    {"TabSeparatorAndDecimalPoint",
     "Nazwa\tTyp\tKlasa\tRzTerenu\tRzDna\r\nS1\tR425\tA15\t102.5\t100\r\n",
     {{2, "S1", stR425, kzA15, 102.5, 100, 1}},
     {}},
    {"Utf8BomPolishHeadersAnyCaseCodes",
     "\xEF\xBB\xBF" "NAZWA;typ;Klasa;Rz. terenu;Rz_Dna;Ilość\nS ą;r1000ng;d400;102,5;100;3\n",
     {{2, "S ą", stR1000NG, kzD400, 102.5, 100, 3}},
     {}},
    {"WindowsCodePageWithHeightColumn",
     "Nazwa;Typ;Klasa;Wysoko\x9C\xE6;Ilo\x9C\xE6\r\nStudnia " + PolskieCp1250 + ";J315;B125;1,25;4\r\n",
     {{2, "Studnia ąćęłńóśźżĄĆĘŁŃÓŚŹŻ", stJ315, kzB125, 1.25, 0, 4}},
     {}},
    {"LevelsWinOverHeightAndOtherColumnsAreIgnored",
     "Lp;Nazwa;Typ;Klasa;Wysokosc;RzTerenu;RzDna;Uwagi\n1;S1;J400;A15;9,99;101;100;x\n",
     {{2, "S1", stJ400, kzA15, 101, 100, 1}},
     {}},
    {"EmptyLinesSkippedLinesCountedAsInTheFile",
     "\n\nNazwa;Typ;Klasa;Wysokosc\n\nS1;R600;A15;2\n;;;\nS2;R600;A15;3\n",
     {{5, "S1", stR600, kzA15, 2, 0, 1}, {7, "S2", stR600, kzA15, 3, 0, 1}},
     {}},
    // As spreadsheets quote: line breaks, separators and doubled quotes inside a quoted cell,
    // whichever column it is in; the lines still count as in the file.
    {"QuotedLineBreaksInAnyColumn",
     "Nazwa;Typ;Klasa;Wysokosc;Uwagi\r\nS1;R600;A15;2;\"linia 1\r\nlinia 2; \"\"x\"\"\"\r\n\"S\n2\";R600;A15;3;\r\nS3;R600;A15;4;\"\"\r\n",
     {{2, "S1", stR600, kzA15, 2, 0, 1}, {4, "S 2", stR600, kzA15, 3, 0, 1}, {6, "S3", stR600, kzA15, 4, 0, 1}},
     {}},
    // A DOS end-of-file mark closing the list and other control characters in cells.
    {"ControlCharactersDropped",
     "Nazwa;Typ;Klasa;Wysokosc\r\nS\x01" "1\x1A;R600;A15;2\r\n\x1A",
     {{2, "S1", stR600, kzA15, 2, 0, 1}},
     {}},
    {"BadRowsRefusedGoodRowsKept",
     "Nazwa;Typ;Klasa;RzTerenu;RzDna;Ilosc\n"
     "S1;R700;A15;2;0;1\n"
     "S2;R600;C250;2;0;1\n"
     "S3;R600;A15;dwa;0;1\n"
     "S4;;A15;2;0;1\n"
     "S5;R600;A15;2;0;2,5\n"
     "S6;R600;A15;1.234,5;0;1\n"
     "S7;R600;A15;2;0;1\n"
     "S8;R600;A15;2\n"
     ";R600;A15;2;0;1\n",
     {{8, "S7", stR600, kzA15, 2, 0, 1}},
     {{2, "Nieznany typ studzienki „R700”; dozwolone: R1000NG, R1000, R600, J600, R425, J425, J400, J315"},
      {3, "Nieznana klasa zwieńczenia „C250”; dozwolone: A15, B125, D400"},
      {4, "Nie można odczytać liczby w kolumnie „RzTerenu”: „dwa”"},
      {5, "Brak wartości w kolumnie „Typ”"},
      {6, "Ilość w kolumnie „Ilosc” musi być liczbą całkowitą: „2,5”"},
      {7, "Nie można odczytać liczby w kolumnie „RzTerenu”: „1.234,5”"},
      {9, "Brak wartości w kolumnie „RzDna”"},
      {10, "Brak wartości w kolumnie „Nazwa”"}}},
};

// The name generator labels each instance by Nazwa, so every Nazwa must be unique and made only of
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Przypadki, ListaStudni, ::testing::ValuesIn(Przypadki),
                         [](const ::testing::TestParamInfo<TPrzypadek>& i) { return std::string(i.param.Nazwa); });

// Komunikat must equal the exception message exactly, unlike Fragment above.
struct TZlaLista {
    const char* Nazwa;
    QByteArray Dane;
    const char* Komunikat;
};

void PrintTo(const TZlaLista& P, std::ostream* os) { *os << P.Nazwa; }

class ZlaListaStudni : public ::testing::TestWithParam<TZlaLista> {};

// If Czytaj returns, FAIL ends the test. Any exception other than EListaStudni escapes the catch,
// and gtest reports it as a failure.
TEST_P(ZlaListaStudni, IsRefusedWhole) {
    try {
        TImportListyStudni::Czytaj(GetParam().Dane);
        FAIL() << "no refusal";
    } catch (const EListaStudni& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().Komunikat));
    }
}

// HeaderOnly's ;;; row counts as empty, so the list holds no well. The PNG case passes an explicit
// length of 16 so that its zero bytes are kept. RepeatedColumn expects Wysokosc and Wysokość to be
// taken as one column.
const TZlaLista ZleListy[] = {
    {"Empty", "\r\n \r\n", "Lista studni jest pusta"},
    {"HeaderOnly", "Nazwa;Typ;Klasa;Wysokosc\n;;;\n", "Lista studni nie zawiera żadnej studzienki"},
    {"NoTypeColumn", "Nazwa;Rodzaj;Klasa;Wysokosc\nS1;R600;A15;2\n", "Brak kolumny „Typ” w nagłówku listy studni"},
    {"OneLevelOnly", "Nazwa;Typ;Klasa;RzTerenu\nS1;R600;A15;2\n",
     "Brak kolumn „RzTerenu” i „RzDna” albo kolumny „Wysokosc” w nagłówku listy studni"},
    {"NotAListAtItsFirstLine", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + QByteArray(1000, '\xFF'), "Brak kolumny „Nazwa” w nagłówku listy studni"},
    {"RepeatedColumn", "Nazwa;Typ;Klasa;Wysokosc;Wysokość\nS1;R600;A15;2;2\n",
     "Kolumna „Wysokość” powtarza się w nagłówku listy studni"},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, ZlaListaStudni, ::testing::ValuesIn(ZleListy),
                         [](const ::testing::TestParamInfo<TZlaLista>& i) { return std::string(i.param.Nazwa); });

TEST(Cp1250, DecodesEveryPolishLetterAndKeepsAscii) {
    EXPECT_EQ(TImportListyStudni::ZCp1250("abc;" + PolskieCp1250), QStringLiteral("abc;") + Polskie);
}

// A file is read as a stream: what is no list is refused at its first line, a list too large at
// the size cap, and neither is read whole.
TEST(ListaStudniZPliku, CzegoNieJestListaNieCzytaDoKonca) {
    QTemporaryDir tmp;
    // Writes APoczatek, then grows the file to ARozmiar when that is larger; with 0, the file is
    // just APoczatek. The files live in tmp and go when it does.
    const auto plik = [&](const char* ANazwa, const QByteArray& APoczatek, qint64 ARozmiar) {
        const QString s = tmp.filePath(QString::fromLatin1(ANazwa));
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(APoczatek);
        // The rest is a hole: a few hundred megabytes that take no disk.
        if (ARozmiar > APoczatek.size()) {
            EXPECT_TRUE(f.resize(ARozmiar));
        }
        return s;
    };
    const QByteArray naglowek("Nazwa;Typ;Klasa;Wysokosc\n");
    // /dev/zero gives no line break in its first 64 KB. The PNG's first line lacks Nazwa, so its
    // 300 MB are never read. Each row "S1;R600;A15;2\n" is 14 bytes, so 700000 rows make about 9.8
    // MB, past 8 MB. 20001 rows are only about 280 KB but one past the row limit.
    const std::pair<QString, const char*> przypadki[] = {
        {QStringLiteral("/dev/zero"), "To nie jest lista studni: w pierwszych 64 KB pliku nie ma wiersza nagłówka"},
        {plik("obraz.png", "\x89PNG\r\n\x1A\n", 300LL * 1024 * 1024), "Brak kolumny „Nazwa” w nagłówku listy studni"},
        {plik("duza.csv", naglowek + QByteArray("S1;R600;A15;2\n").repeated(700000), 0), "Lista studni jest większa niż 8 MB"},
        {plik("za_dlugo.csv", naglowek + QByteArray("S1;R600;A15;2\n").repeated(20001), 0),
         "Lista studni ma więcej niż 20000 wierszy; projekt może mieć najwyżej 20000 studzienek"},
    };
    // ADD_FAILURE instead of FAIL keeps the loop going, so every case is tried, and SCOPED_TRACE
    // names the path in each failure.
    for (const auto& [sciezka, komunikat] : przypadki) {
        SCOPED_TRACE(sciezka.toStdString());
        try {
            TImportListyStudni::CzytajPlik(sciezka);
            ADD_FAILURE() << "read as a list";
        } catch (const EListaStudni& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(komunikat));
        }
    }
    // A list right at the limit is read.
    EXPECT_EQ(TImportListyStudni::CzytajPlik(plik("20000.csv", naglowek + QByteArray("S1;R600;A15;2\n").repeated(20000), 0)).Wiersze.size(), 20000);
}

}  // namespace
