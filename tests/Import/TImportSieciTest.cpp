// The LandXML network reader on files as design programs write them: levels and units, national
// namespaces and encodings, the structures it refuses one by one and the files it refuses whole.
#include "Import/TImportSieci.h"
#include "NazwaTestu.h"
#include "SiecLandXml.h"

#include <gtest/gtest.h>

namespace {

using namespace SiecLandXml;

// Expected values for one accepted structure, all in metres after unit conversion: rim and bottom
// levels, north and east coordinates of the centre, inner diameter, and Rury, the number of pipes
// the structure's node must carry.
struct TStruktura {
    const char* Nazwa;
    double Teren;
    double Dno;
    double Polnoc;
    double Wschod;
    double Srednica;
    int Rury;
};

// A refused structure by name; Fragment only has to occur somewhere in the reader's reason, so the
// wording around it may change without breaking the case.
struct TOdrzucona {
    const char* Nazwa;
    const char* Fragment;
};

// One input document with the accepted structures and the refusals it must yield, both in file
// order, because the test compares them by index.
struct TPrzypadek {
    const char* Nazwa;
    QByteArray Dane;
    std::vector<TStruktura> Struktury;
    std::vector<TOdrzucona> Odrzucone;
};

// Lets gtest print a case by its name instead of dumping the raw bytes of Dane.
void PrintTo(const TPrzypadek& P, std::ostream* os) { *os << P.Nazwa; }

class SiecLandXmlCzytanie : public ::testing::TestWithParam<TPrzypadek> {};

TEST_P(SiecLandXmlCzytanie, ReadsStructuresInMetresAndRefusesWhatCannotBeAWell) {
    const TPrzypadek& p = GetParam();
    const TSiecLandXml s = TImportSieci::Czytaj(p.Dane);
    // ASSERT rather than EXPECT: the loop below indexes s.Struktury by the expected count, so a
    // short result has to stop the case here.
    ASSERT_EQ(s.Struktury.size(), static_cast<qsizetype>(p.Struktury.size()));
    for (size_t i = 0; i < p.Struktury.size(); ++i) {
        const TStruktura& o = p.Struktury[i];
        const TStrukturaSieci& w = s.Struktury[static_cast<qsizetype>(i)];
        EXPECT_EQ(w.Nazwa, QString::fromUtf8(o.Nazwa)) << i;
        // Levels are compared to 1e-9, so the expected values already carry the reader's rounding
        // to the millimetre (50.12345 is expected as 50.123); coordinates and diameters allow 1e-6
        // for the survey-foot and inch factors.
        EXPECT_NEAR(w.RzTerenuM, o.Teren, 1e-9) << o.Nazwa;
        EXPECT_NEAR(w.RzDnaM, o.Dno, 1e-9) << o.Nazwa;
        EXPECT_NEAR(w.Wezel.PolnocM, o.Polnoc, 1e-6) << o.Nazwa;
        EXPECT_NEAR(w.Wezel.WschodM, o.Wschod, 1e-6) << o.Nazwa;
        EXPECT_NEAR(w.Wezel.SrednicaM, o.Srednica, 1e-6) << o.Nazwa;
        EXPECT_EQ(w.Wezel.Rury.size(), o.Rury) << o.Nazwa;
        // The node is tagged with the structure it came from, so its Struktura equals the
        // structure's own name.
        EXPECT_EQ(w.Wezel.Struktura, w.Nazwa);
        // Only a structure named P2 is expected to lack a centre, the one pointing at a CgPoint
        // that does not exist; no other case may accept a structure named P2 unless it too has no
        // centre.
        EXPECT_EQ(w.Wezel.MaCentrum, std::string(o.Nazwa) != "P2") << o.Nazwa;
        // Every case's network is expected to be called K1, so every document here must come out
        // with that network name.
        EXPECT_EQ(w.Wezel.Siec, QStringLiteral("K1"));
    }
    // Refusals are compared in file order. In the refusal case GLEBOKA has rim 20 and bottom 8, a
    // depth of 12 m past the 10 m limit, printed with a decimal comma; ZLA_LICZBA's rim "1O" holds
    // a letter; of the two DOBRA structures the first (rim 10) is kept and the second is refused
    // as a repeated name.
    ASSERT_EQ(s.Odrzucone.size(), static_cast<qsizetype>(p.Odrzucone.size()));
    for (size_t i = 0; i < p.Odrzucone.size(); ++i) {
        const TOdrzuconaStruktura& w = s.Odrzucone[static_cast<qsizetype>(i)];
        EXPECT_EQ(w.Nazwa, QString::fromUtf8(p.Odrzucone[i].Nazwa));
        EXPECT_TRUE(w.Powod.contains(QString::fromUtf8(p.Odrzucone[i].Fragment))) << w.Powod.toStdString();
        // Each refusal must carry the source line it was found on, counted from 1.
        EXPECT_GT(w.Linia, 0);
        // Opis must quote the structure's name in Polish quotation marks.
        EXPECT_TRUE(w.Opis().contains(QStringLiteral("„%1”").arg(w.Nazwa))) << w.Opis().toStdString();
    }
}

// The same document in UTF-16 with its byte order mark, as some programs save it.
QByteArray Utf16(const QByteArray& AUtf8) {
    // The encoding declaration is rewritten as well, so the declared encoding agrees with the
    // bytes that follow.
    const QString t = QString::fromUtf8(AUtf8).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
    // Prefixes the little-endian byte order mark and appends the string's 16-bit code units as raw
    // bytes, two bytes per unit.
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
}

// Traces: in the feet case elevations use the international foot, 10 ft giving 3.048 m and the
// lowest outgoing invert 3 ft giving 0.9144, kept as 0.914; coordinates use the US survey foot,
// 1200/3937 m, so 100 ft is about 30.480061 m; 48 inches give 48 × 0.0254 = 1.2192 m. In the
// junction case C's outgoing inverts are 48.1004 and 47.9, so its bottom is 47.9; millimetre
// diameters give 1000 → 1 m and 425 → 0.425 m. P2 in the centre case stays at 0, 0 because point
// 99 is not among the CgPoints.
const TPrzypadek Przypadki[] = {
    {"StraightRunOfThree", ProstyOdcinek(),
     // The bottom is the lowest outgoing invert; the last manhole has none and takes its sump.
     {{"MH1", 102.5, 100.05, 5000, 3000, 1, 1}, {"MH2", 102, 99.9, 5000, 3030, 1, 2}, {"MH3", 101.5, 99.7, 5000, 3060, 1, 1}},
     {}},
    {"Utf8ByteOrderMark", "\xEF\xBB\xBF" + ProstyOdcinek(),
     {{"MH1", 102.5, 100.05, 5000, 3000, 1, 1}, {"MH2", 102, 99.9, 5000, 3030, 1, 2}, {"MH3", 101.5, 99.7, 5000, 3060, 1, 1}},
     {}},
    {"Utf16ByteOrderMark", Utf16(ProstyOdcinek()),
     {{"MH1", 102.5, 100.05, 5000, 3000, 1, 1}, {"MH2", 102, 99.9, 5000, 3030, 1, 2}, {"MH3", 101.5, 99.7, 5000, 3060, 1, 1}},
     {}},
    {"JunctionLowestOutletAndLevelsToTheMillimetre",
     Plik(Studnia("A", R"(elevRim="50.12345" elevSump="48.0")", "0 0", "600", Inwert("out", "48.4", "P1")) +
              Studnia("B", R"(elevRim="50.2" elevSump="48.0")", "30 30", "600", Inwert("out", "48.3", "P2")) +
              Studnia("C", R"(elevRim="50.0" elevSump="47.5")", "0 30", "1000",
                      Inwert("in", "48.2", "P1") + Inwert("in", "48.25", "P2") + Inwert("out", "48.1004", "P3") + Inwert("out", "47.9", "P4")) +
              Studnia("D", R"(elevRim="49.8" elevSump="47.0")", "0 60", "1000", Inwert("in", "47.8", "P3")) +
              Studnia("E", R"(elevRim="49.8" elevSump="47.0")", "-30 30", "425", Inwert("in", "47.8", "P4")),
          Rura("P1", "A", "C", "160") + Rura("P2", "B", "C", "160") + Rura("P3", "C", "D", "200") + Rura("P4", "C", "E", "160")),
     {{"A", 50.123, 48.4, 0, 0, 0.6, 1},
      {"B", 50.2, 48.3, 30, 30, 0.6, 1},
      {"C", 50, 47.9, 0, 30, 1, 4},
      {"D", 49.8, 47, 0, 60, 1, 1},
      {"E", 49.8, 47, -30, 30, 0.425, 1}},
     {}},
    {"FeetAndInches",
     Plik(Studnia("F1", R"(elevRim="10" elevSump="2")", "100 200", "48", Inwert("out", "3", "P1")) +
              Studnia("F2", R"(elevRim="10" elevSump="1")", "100 300", "24", Inwert("in", "2", "P1")),
          Rura("P1", "F1", "F2", "8"),
          R"(<Imperial areaUnit="squareFoot" linearUnit="USSurveyFoot" volumeUnit="cubicFeet" temperatureUnit="fahrenheit" pressureUnit="inchHG" diameterUnit="inch" elevationUnit="feet"/>)"),
     {{"F1", 3.048, 0.914, 100 * 1200.0 / 3937, 200 * 1200.0 / 3937, 1.2192, 1},
      {"F2", 3.048, 0.305, 100 * 1200.0 / 3937, 300 * 1200.0 / 3937, 0.6096, 1}},
     {}},
    {"Latin1WithNationalNamespace",
     Plik(Studnia("S\xD6" "1", R"(elevRim="102.5" elevSump="100")", "1 2", "1000", Inwert("out", "100.1", "R\xE9" "1")) +
              Studnia("S\xD6" "2", R"(elevRim="102" elevSump="99.5")", "1 32", "1000", Inwert("in", "99.9", "R\xE9" "1")),
          Rura("R\xE9" "1", "S\xD6" "1", "S\xD6" "2", "200"), Metryczne, R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
          "http://www.example.pl/schemat/siec-kanalizacyjna"),
     {{"SÖ1", 102.5, 100.1, 1, 2, 1, 1}, {"SÖ2", 102, 99.5, 1, 32, 1, 1}},
     {}},
    {"CentreByPointReferenceOrNone",
     Plik(QByteArray("        <Struct name=\"P1\" elevRim=\"10\" elevSump=\"8\"><Center pntRef=\"12\"/><CircStruct diameter=\"600\"/></Struct>\n"
                     "        <Struct name=\"P2\" elevRim=\"10\" elevSump=\"8\"><Center pntRef=\"99\"/><CircStruct diameter=\"600\"/></Struct>\n"),
          {})
         .replace("<PipeNetworks>", "<CgPoints><CgPoint name=\"12\">100.5 200.25 9.5</CgPoint></CgPoints><PipeNetworks>"),
     {{"P1", 10, 8, 100.5, 200.25, 0.6, 0}, {"P2", 10, 8, 0, 0, 0.6, 0}},
     {}},
    {"RefusedStructuresNamedWithReasons",
     Plik(QByteArray("        <Struct name=\"PROST\" elevRim=\"10\" elevSump=\"8\"><Center>0 0</Center><RectStruct length=\"2\" width=\"1\"/>"
                     "<Invert elev=\"8\" flowDir=\"out\" refPipe=\"P1\"/></Struct>\n"
                     "        <Struct name=\"WYLOT\" elevRim=\"10\" elevSump=\"8\"><Center>0 10</Center><OutletStruct/>"
                     "<Invert elev=\"8\" flowDir=\"in\" refPipe=\"P1\"/></Struct>\n") +
              Studnia("BEZ_TERENU", R"(elevSump="8")", "0 20", "1000", Inwert("out", "8", "P2")) +
              Studnia("BEZ_DNA", R"(elevRim="10")", "0 30", "1000", Inwert("in", "8", "P2")) +
              Studnia("GLEBOKA", R"(elevRim="20" elevSump="8")", "0 40", "1000", Inwert("out", "8", "P3")) +
              Studnia("ZLA_LICZBA", R"(elevRim="1O" elevSump="8")", "0 50", "1000", Inwert("in", "8", "P3")) +
              Studnia("ZLA_RURA", R"(elevRim="10" elevSump="8")", "0 60", "1000", Inwert("out", "8", "P9")) +
              Studnia("DO_NIKAD", R"(elevRim="10" elevSump="8")", "0 70", "1000", Inwert("out", "8", "P4")) +
              Studnia("DOBRA", R"(elevRim="10" elevSump="8")", "0 80", "1000", {}) +
              Studnia("DOBRA", R"(elevRim="11" elevSump="8")", "0 90", "1000", {}),
          Rura("P1", "PROST", "WYLOT", "200") + Rura("P2", "BEZ_TERENU", "BEZ_DNA", "200") + Rura("P3", "GLEBOKA", "ZLA_LICZBA", "200") +
              Rura("P4", "DO_NIKAD", "MH404", "200")),
     {{"DOBRA", 10, 8, 0, 80, 1, 0}},
     {{"PROST", "kształt prostokątny (RectStruct)"},
      {"WYLOT", "wlot lub wylot sieci"},
      {"BEZ_TERENU", "brak rzędnej terenu (elevRim)"},
      {"BEZ_DNA", "brak rzędnej dna (elevSump)"},
      {"GLEBOKA", "głębokość 12,000 m poza zakresem od 0 do 10 m"},
      {"ZLA_LICZBA", "niepoprawna liczba w atrybucie elevRim: „1O”"},
      {"ZLA_RURA", "odwołanie do nieistniejącej rury „P9”"},
      {"DO_NIKAD", "rura „P4” prowadzi do nieistniejącej studni „MH404”"},
      {"DOBRA", "nazwa powtarza się w pliku"}}},
};

// Each case is named from Nazwa through NazwaTestu, so names must stay unique within the array.
INSTANTIATE_TEST_SUITE_P(Przypadki, SiecLandXmlCzytanie, ::testing::ValuesIn(Przypadki),
                         [](const ::testing::TestParamInfo<TPrzypadek>& i) { return NazwaTestu(i.param.Nazwa); });

// A document the reader must reject outright, with the prefix its error message must start with.
struct TZlyPlik {
    const char* Nazwa;
    QByteArray Dane;
    const char* Komunikat;
};

void PrintTo(const TZlyPlik& P, std::ostream* os) { *os << P.Nazwa; }

class SiecLandXmlOdmowa : public ::testing::TestWithParam<TZlyPlik> {};

// Passes only if Czytaj throws ESiecLandXml; a normal return fails the case, and any other
// exception escapes and fails it as an error. The message is matched by prefix, so trailing
// details such as the column may vary.
TEST_P(SiecLandXmlOdmowa, RefusesTheWholeFileWithWhereAndWhy) {
    try {
        TImportSieci::Czytaj(GetParam().Dane);
        FAIL() << "no refusal";
    } catch (const ESiecLandXml& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(GetParam().Komunikat))) << e.Message().toStdString();
    }
}

QByteArray Zagniezdzony(int AGlebokosc) {
    QByteArray s = Plik({}, {});
    const QByteArray srodek = QByteArray("<Feature>").repeated(AGlebokosc) + QByteArray("</Feature>").repeated(AGlebokosc);
    return s.replace("<PipeNetworks>", "<PipeNetworks>" + srodek);
}

// The loop runs from 0 to 20000 inclusive, giving 20001 bare Struct elements, one more than the
// 20000 a project holds; the expected refusal is the count, not the missing attributes of each
// element.
QByteArray ZaDuzo() {
    QByteArray s;
    for (int i = 0; i <= 20000; ++i) s += "<Struct name=\"S" + QByteArray::number(i) + "\"/>";
    return Plik(s, {});
}

// A 2 MiB attribute value inside one structure's Feature, twice the 1 MB cap the expected message
// names for text and attribute values.
QByteArray DlugiAtrybut() {
    return Plik(Studnia("MH1", R"(elevRim="1" elevSump="0")", "0 0", "1000", {},
                        "<Feature><Property label=\"opis\" value=\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"/></Feature>"),
                {});
}

// The malformed case ends the document with an unterminated Pipe element; the zero and archive
// cases put bytes that are not markup before a valid document, and the expected refusal is that
// the file does not start with a tag.
const TZlyPlik ZlePliki[] = {
    {"MalformedXml", Plik(Studnia("MH1", R"(elevRim="1" elevSump="0")", "0 0", "1000", {}), "<Pipe>"),
     "Plik LandXML jest uszkodzony (wiersz 13, kolumna 20): niepoprawna składnia XML ("},
    {"NotLandXml", "<?xml version=\"1.0\"?><ProjektZAMBSarvo/>", "To nie jest plik LandXML: element główny <ProjektZAMBSarvo> (wiersz 1"},
    {"NoPipeNetwork", "<LandXML><Units/></LandXML>", "Plik LandXML nie zawiera sieci kanalizacyjnej (PipeNetwork)"},
    {"NoStructure", Plik({}, {}), "Sieć w pliku LandXML nie zawiera żadnej studni (Struct)"},
    {"NestedDeeperThanTheProjectFile", Zagniezdzony(70), "Elementy pliku LandXML są zagnieżdżone za głęboko (wiersz 4, kolumna "},
    {"MoreStructuresThanAProjectHolds", ZaDuzo(), "Sieć ma więcej niż 20000 studni, tyle ile mieści projekt"},
    {"UnknownUnit", Plik({}, {}, R"(<Metric areaUnit="squareMeter" linearUnit="furlong" volumeUnit="cubicMeter" temperatureUnit="celsius" pressureUnit="HPA"/>)"),
     "Nieznana jednostka „furlong” w atrybucie linearUnit"},
    {"ZerosAtTheFirstByte", QByteArray(4096, '\0') + Plik({}, {}), "To nie jest plik XML: plik nie zaczyna się od znacznika"},
    {"ArchiveAtTheFirstByte", QByteArray("PK\x03\x04") + Plik({}, {}), "To nie jest plik XML: plik nie zaczyna się od znacznika"},
    {"AttributeLongerThanTheCap", DlugiAtrybut(), "Plik LandXML ma tekst lub wartość atrybutu dłuższe niż 1 MB"},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, SiecLandXmlOdmowa, ::testing::ValuesIn(ZlePliki),
                         [](const ::testing::TestParamInfo<TZlyPlik>& i) { return NazwaTestu(i.param.Nazwa); });

}  // namespace
