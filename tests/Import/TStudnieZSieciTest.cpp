// From network structures to wells on the shipped catalogue: the line per diameter, the class,
// the channel base the pipes need (DN and angle), and what is refused or noted.
#include "Encje/TKomunikaty.h"
#include "Import/TStudnieZSieci.h"

#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"
#include "SiecLandXml.h"

#include <functional>

namespace {

using namespace SiecLandXml;

// One generated well as expected: its catalogue line, its cover class, the catalogue index of its
// base and a fragment of its notes.
struct TOczekiwana {
    const char* Nazwa;
    TTypStudni Typ;
    TKlasaZwienczenia Klasa;
    const char* Kineta;  // the base's index
    const char* Uwaga;   // a part of a note, or empty for none
};

// Reguly adjusts the default rules after the class is set to D400; an empty function leaves them
// as they are.
struct TPrzypadek {
    const char* Nazwa;
    QByteArray Plik;
    std::function<void(TRegulySieci&)> Reguly;
    std::vector<TOczekiwana> Studnie;
    std::vector<TOdrzuconaStruktura> Odrzucone;  // name and a part of the reason
};

void PrintTo(const TPrzypadek& P, std::ostream* os) { *os << P.Nazwa; }

// A run MH1 -> MH2 -> MH3 turning at MH2 towards the given centre of MH3.
QByteArray Zakret(const char* ACentrum3, const char* ASrednicaRury = "200", const char* ASrednica = "1000") {
    // Coordinates are north then east, so MH1 to MH2 runs 30 m east. Traces: "5030 3030" puts MH3
    // 30 m north of MH2, a 90° turn; "5025.98 3045" gives 25.98 north and 15 east, atan2(25.98,
    // 15) ≈ 60°, which the cases expect rounded to the 45° base; "5015 3056" gives 15 north and 26
    // east, about 30°; "5000 3060" keeps the run straight.
    return Plik(Studnia("MH1", R"(elevRim="102.5" elevSump="100.0")", "5000 3000", ASrednica, Inwert("out", "100.05", "P1")) +
                    Studnia("MH2", R"(elevRim="102.4" elevSump="99.8")", "5000 3030", ASrednica,
                            Inwert("in", "99.95", "P1") + Inwert("out", "99.90", "P2")) +
                    Studnia("MH3", R"(elevRim="101.5" elevSump="99.7")", ACentrum3, ASrednica, Inwert("in", "99.80", "P2")),
                Rura("P1", "MH1", "MH2", ASrednicaRury) + Rura("P2", "MH2", "MH3", ASrednicaRury));
}

// Joins the catalogue document fixture to the parameter, so every case generates against the
// shipped catalogue.
class StudnieZSieci : public DokumentNaKatalogu, public ::testing::WithParamInterface<TPrzypadek> {};

TEST_P(StudnieZSieci, GeneratesEachWellWithTheBaseItsPipesNeed) {
    const TPrzypadek& p = GetParam();
    TRegulySieci reguly = TRegulySieci::Domyslne();
    reguly.Klasa = kzD400;
    // Runs after the class is set, so a case may override it; an empty std::function tests false
    // and is skipped.
    if (p.Reguly) p.Reguly(reguly);
    const TSiecLandXml siec = TImportSieci::Czytaj(p.Plik);
    const TWynikSieci w = TStudnieZSieci().Generuj(siec, reguly);
    // Junction trace: A (0,0), C (0,30) and D (0,60) lie on one east line, so P1 runs straight
    // through C into P3 and C takes the DN200 straight base, while B at (30,30) enters from the
    // north and goes on a connector; B's own base is DN160 because its only pipe is 160.
    ASSERT_EQ(w.Studnie.size(), p.Studnie.size());
    for (size_t i = 0; i < p.Studnie.size(); ++i) {
        const TOczekiwana& o = p.Studnie[i];
        const TStudniaZSieci& z = w.Studnie[i];
        const TStudnia& s = *z.Studnia;
        SCOPED_TRACE(o.Nazwa);
        EXPECT_EQ(s.Nazwa(), QString::fromUtf8(o.Nazwa));
        EXPECT_EQ(s.TypStudni(), o.Typ);
        EXPECT_EQ(s.KlasaZwienczenia(), o.Klasa);
        // The levels are the structure's, whatever base went in.
        const TStrukturaSieci* st = nullptr;
        for (const TStrukturaSieci& x : siec.Struktury)
            if (x.Nazwa == z.Struktura) st = &x;
        ASSERT_TRUE(st);
        EXPECT_DOUBLE_EQ(s.RzTerenuM(), st->RzTerenuM);
        EXPECT_DOUBLE_EQ(s.RzDnaM(), st->RzDnaM);
        ASSERT_TRUE(s.WezelSieci());
        // The node as read, with the wall types, bearings and notes the import adds.
        TWezelSieci wezel = *s.WezelSieci();
        for (TRuraSieci& r : wezel.Rury) {
            r.Sciana.clear();
            r.Kierunek.reset();
        }
        wezel.Uwagi.clear();
        wezel.UwagiBudowy.clear();
        EXPECT_EQ(wezel, st->Wezel);
        // The well's notes are the node's Uwagi followed by UwagiBudowy, in that order.
        EXPECT_EQ(s.WezelSieci()->Uwagi + s.WezelSieci()->UwagiBudowy, z.Uwagi);
        // The base is the first element of type elKineta; its index must match exactly, while
        // z.Kineta only has to begin with it.
        const TElement* k = s.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
        ASSERT_TRUE(k);
        EXPECT_EQ(k->Indeks(), QString::fromUtf8(o.Kineta));
        EXPECT_TRUE(z.Kineta.startsWith(k->Indeks()));
        // No error-level message may be raised on any generated well, including one that carries a
        // note.
        EXPECT_FALSE(s.Komunikaty()->JestSygnal(TTypyKomunikatow{tkBlad})) << s.Komunikaty()->AsStringHint().toStdString();
        // An empty Uwaga means the well must have no notes at all; otherwise the fragment is
        // searched in the notes joined with '|'.
        if (*o.Uwaga)
            EXPECT_TRUE(z.Uwagi.join(QLatin1Char('|')).contains(QString::fromUtf8(o.Uwaga))) << z.Uwagi.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_TRUE(z.Uwagi.isEmpty()) << z.Uwagi.join(QLatin1Char('|')).toStdString();
    }
    ASSERT_EQ(w.Odrzucone.size(), static_cast<qsizetype>(p.Odrzucone.size()));
    for (size_t i = 0; i < p.Odrzucone.size(); ++i) {
        // Only name and reason fragment are compared; the line field of the expected entries, 0
        // here, is not checked.
        EXPECT_EQ(w.Odrzucone[static_cast<qsizetype>(i)].Nazwa, p.Odrzucone[i].Nazwa);
        EXPECT_TRUE(w.Odrzucone[static_cast<qsizetype>(i)].Powod.contains(p.Odrzucone[i].Powod)) << w.Odrzucone[static_cast<qsizetype>(i)].Powod.toStdString();
    }
}

// R1000NG bases: "3110" + tab (01 SW) + DN + angle code (0, 1 = 15°, 3 = 30°, 4 = 45°, 9 = 90°).
const TPrzypadek Przypadki[] = {
    {"StraightRunKeepsTheDN200StraightBase", ProstyOdcinek(), {},
     {{"MH1", stR1000NG, kzD400, "3110012000", ""}, {"MH2", stR1000NG, kzD400, "3110012000", ""}, {"MH3", stR1000NG, kzD400, "3110012000", ""}},
     {}},
    {"Bend90", Zakret("5030 3030"), {},
     {{"MH1", stR1000NG, kzD400, "3110012000", ""}, {"MH2", stR1000NG, kzD400, "3110012009", ""}, {"MH3", stR1000NG, kzD400, "3110012000", ""}},
     {}},
    {"Bend60RoundsTo45AndPipeDN300TakesDN315", Zakret("5025.98 3045", "300"),
     [](TRegulySieci&) {},
     {{"MH1", stR1000NG, kzD400, "3110013150", ""}, {"MH2", stR1000NG, kzD400, "3110013154", ""}, {"MH3", stR1000NG, kzD400, "3110013150", ""}},
     {}},
    {"SmallerPipeTakesALowerBaseAndTheShaftMakesUpTheHeight", Zakret("5000 3060", "160"), {},
     {{"MH1", stR1000NG, kzD400, "3110011600", ""}, {"MH2", stR1000NG, kzD400, "3110011600", ""}, {"MH3", stR1000NG, kzD400, "3110011600", ""}},
     {}},
    {"JunctionTakesTheStraightInletOnTheBaseAndTheOtherOnAConnector",
     Plik(Studnia("A", R"(elevRim="102.5" elevSump="100.0")", "0 0", "1000", Inwert("out", "100.05", "P1")) +
              Studnia("B", R"(elevRim="102.5" elevSump="100.0")", "30 30", "1000", Inwert("out", "100.1", "P2")) +
              Studnia("C", R"(elevRim="102.4" elevSump="99.8")", "0 30", "1000",
                      Inwert("in", "100.0", "P2") + Inwert("in", "99.95", "P1") + Inwert("out", "99.9", "P3")) +
              Studnia("D", R"(elevRim="101.5" elevSump="99.7")", "0 60", "1000", Inwert("in", "99.8", "P3")),
          Rura("P1", "A", "C", "200") + Rura("P2", "B", "C", "160") + Rura("P3", "C", "D", "200")),
     {},
     {{"A", stR1000NG, kzD400, "3110012000", ""},
      {"B", stR1000NG, kzD400, "3110011600", ""},
      {"C", stR1000NG, kzD400, "3110012000", ""},
      {"D", stR1000NG, kzD400, "3110012000", ""}},
     {}},
    {"J315HasNo30DegreeBase", Zakret("5015 3056", "160", "315"), {},
     {{"MH1", stJ315, kzD400, "3141031600", ""},
      {"MH2", stJ315, kzD400, "3141031600", "katalog linii J315 nie ma kinety DN160 30°"},
      {"MH3", stJ315, kzD400, "3141031600", ""}},
     {}},
    {"DiameterWithoutLineTakesTheNextLargerWithANote", Zakret("5000 3060", "200", "800"), [](TRegulySieci& R) { R.Linie[1000] = stR1000; },
     {{"MH1", stR1000, kzD400, "3111032000", "średnica 0,8 m bez własnej linii, przyjęto R1000"},
      {"MH2", stR1000, kzD400, "3111032000", "przyjęto R1000"},
      {"MH3", stR1000, kzD400, "3111032000", "przyjęto R1000"}},
     {}},
    {"DiameterWithoutLineRefusedWhenAsked", Zakret("5000 3060", "200", "800"), [](TRegulySieci& R) { R.WiekszaLinia = false; },
     {},
     {{"MH1", 0, "żadna linia studni nie ma średnicy 0,8 m"}, {"MH2", 0, "0,8 m"}, {"MH3", 0, "0,8 m"}}},
    {"ClassFromTheFileWinsOverTheDefault",
     Plik(Studnia("K1", R"(elevRim="10" elevSump="8")", "0 0", "600", Inwert("out", "8", "P1"),
                  R"(<Feature code="studnia"><Property label="Klasa" value="b125"/></Feature>)") +
              Studnia("K2", R"(elevRim="10" elevSump="7.9")", "0 10", "600", Inwert("in", "8", "P1"),
                      R"(<Feature><Property label="klasa" value="C250"/></Feature>)"),
          Rura("P1", "K1", "K2", "160")),
     {},
     {{"K1", stR600, kzB125, "3120011600", ""}, {"K2", stR600, kzD400, "3120011600", "nieznana klasa „C250”"}},
     {}},
};

// Indexes traced with the scheme above: 3110012000 is tab 01, DN 200, angle 0, and 3110012009 the
// same at 90°; DN300 pipes take DN315 bases, 3110013150 straight and 3110013154 at 45°; DN160
// pipes take 3110011600. The 800 mm wells take R1000 with a note when Linie[1000] is R1000, and
// all three are refused with WiekszaLinia off. K1's value b125 matches B125 regardless of case;
// K2's C250 is unknown and keeps the D400 default with a note.
INSTANTIATE_TEST_SUITE_P(Przypadki, StudnieZSieci, ::testing::ValuesIn(Przypadki),
                         [](const ::testing::TestParamInfo<TPrzypadek>& i) { return NazwaTestu(i.param.Nazwa); });

// A rule change generates again only the structures it touches, and those alone give what a
// whole generation under the new rules gives. A 1.0 m, B 0.8 m (no line of its own), C 0.6 m,
// D 0.425 m, E 1.0 m, joined by PVC, PP-B, an unknown material and concrete.
QByteArray SiecRegul() {
    // The pipes of this network differ only in material; each one is DN200.
    const auto rura = [](const char* ANazwa, const char* AOd, const char* ADo, const char* AMaterial) {
        return QByteArray("        <Pipe name=\"") + ANazwa + "\" refStart=\"" + AOd + "\" refEnd=\"" + ADo +
               "\"><CircPipe diameter=\"200\" material=\"" + AMaterial + "\"/></Pipe>\n";
    };
    // B's 0.8 m has no line of its own, so only the fallback rules decide its well.
    return Plik(Studnia("A", R"(elevRim="103.0" elevSump="100.4")", "5000 3000", "1000", Inwert("out", "100.40", "P1")) +
                    Studnia("B", R"(elevRim="103.0" elevSump="100.2")", "5000 3030", "800", Inwert("in", "100.30", "P1") + Inwert("out", "100.20", "P2")) +
                    Studnia("C", R"(elevRim="103.0" elevSump="100.0")", "5000 3060", "600", Inwert("in", "100.10", "P2") + Inwert("out", "100.00", "P3")) +
                    Studnia("D", R"(elevRim="103.0" elevSump="99.8")", "5000 3090", "425", Inwert("in", "99.90", "P3") + Inwert("out", "99.80", "P4")) +
                    Studnia("E", R"(elevRim="103.0" elevSump="99.6")", "5000 3120", "1000", Inwert("in", "99.70", "P4")),
                rura("P1", "A", "B", "PVC") + rura("P2", "B", "C", "PP-B") + rura("P3", "C", "D", "XYZ") + rura("P4", "D", "E", "beton"));
}

// One rule change and the names of the structures it is expected to touch, in index order.
struct TZmianaRegul {
    const char* Nazwa;
    std::function<void(TRegulySieci&)> Zmien;
    QStringList Dotkniete;
};

void PrintTo(const TZmianaRegul& Z, std::ostream* os) { *os << Z.Nazwa; }

class ZmianaRegul : public DokumentNaKatalogu, public ::testing::WithParamInterface<TZmianaRegul> {};

TEST_P(ZmianaRegul, RegeneratesOnlyTheStructuresItTouchesAndThoseGiveTheWholeResult) {
    const TSiecLandXml siec = TImportSieci::Czytaj(SiecRegul());
    ASSERT_EQ(siec.Struktury.size(), 5);
    const TRegulySieci stare = TRegulySieci::Domyslne();
    TRegulySieci nowe = stare;
    GetParam().Zmien(nowe);
    QStringList dotkniete;
    // Zmienione compares the old and new rules and returns indexes into siec.Struktury.
    const QList<int> zmienione = TStudnieZSieci::Zmienione(siec, stare, nowe);
    for (int i : zmienione) dotkniete << siec.Struktury[i].Nazwa;
    EXPECT_EQ(dotkniete, GetParam().Dotkniete);

    TStudnieZSieci g;
    // The partial result starts from the old rules and only the touched structures are regenerated
    // and put back with Wstaw; every compared field, refusals included, must then equal a fresh
    // generation under the new rules.
    TWynikSieci czesciowo = g.Generuj(siec, stare);
    for (int i : zmienione) TStudnieZSieci::Wstaw(czesciowo, g.GenerujStrukture(siec, i, nowe));
    const TWynikSieci calosc = g.Generuj(siec, nowe);
    ASSERT_EQ(czesciowo.Studnie.size(), calosc.Studnie.size());
    for (size_t i = 0; i < calosc.Studnie.size(); ++i) {
        const TStudniaZSieci &a = czesciowo.Studnie[i], &b = calosc.Studnie[i];
        SCOPED_TRACE(b.Struktura.toStdString());
        EXPECT_EQ(a.Struktura, b.Struktura);
        EXPECT_EQ(a.Studnia->TypStudni(), b.Studnia->TypStudni());
        EXPECT_EQ(a.Studnia->KlasaZwienczenia(), b.Studnia->KlasaZwienczenia());
        EXPECT_EQ(a.Kineta, b.Kineta);
        EXPECT_EQ(a.Uwagi, b.Uwagi);
        EXPECT_EQ(a.Polaczenia, b.Polaczenia);
        EXPECT_EQ(a.Studnia->CountElementyIDodatki(), b.Studnia->CountElementyIDodatki());
    }
    ASSERT_EQ(czesciowo.Odrzucone.size(), calosc.Odrzucone.size());
    for (int i = 0; i < calosc.Odrzucone.size(); ++i) {
        EXPECT_EQ(czesciowo.Odrzucone[i].Nazwa, calosc.Odrzucone[i].Nazwa);
        EXPECT_EQ(czesciowo.Odrzucone[i].Powod, calosc.Odrzucone[i].Powod);
    }
}

// Traces: a material rule reaches both ends of its pipe, so PVC on P1 touches A and B, and xyz on
// P3 touches C and D; the default wall touches C, D and E, the ends of P3 and P4, so XYZ and beton
// are expected to fall to the default while PVC and PP-B are not; B follows the 1.0 m line because
// it takes the next larger diameter; the class change touches all five, so the default class is
// expected to differ from D400.
const TZmianaRegul ZmianyRegul[] = {
    {"bez zmian", [](TRegulySieci&) {}, {}},
    {"linia 0,6 m", [](TRegulySieci& R) { R.Linie[600] = stJ600; }, {"C"}},
    {"linia 1,0 m, tez dla 0,8 m", [](TRegulySieci& R) { R.Linie[1000] = stR1000; }, {"A", "B", "E"}},
    {"bez linii 1,0 m", [](TRegulySieci& R) { R.Linie.remove(1000); }, {"A", "B", "E"}},
    {"linia dla 0,8 m", [](TRegulySieci& R) { R.Linie[800] = stR1000; }, {"B"}},
    {"srednica bez linii odrzucona", [](TRegulySieci& R) { R.WiekszaLinia = false; }, {"B"}},
    {"PVC strukturalna", [](TRegulySieci& R) { R.Materialy[QStringLiteral("pvc")] = ScianaRury::QT; }, {"A", "B"}},
    {"nieznany material gladki", [](TRegulySieci& R) { R.Materialy[QStringLiteral("xyz")] = ScianaRury::SW; }, {"C", "D"}},
    {"scianka domyslna QT", [](TRegulySieci& R) { R.DomyslnaSciana = ScianaRury::QT; }, {"C", "D", "E"}},
    {"klasa", [](TRegulySieci& R) { R.Klasa = kzD400; }, {"A", "B", "C", "D", "E"}},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, ZmianaRegul, ::testing::ValuesIn(ZmianyRegul),
                         [](const ::testing::TestParamInfo<TZmianaRegul>& i) { return NazwaTestu(i.param.Nazwa); });

// The three points run along the flow, upstream, node and downstream, and the result is the
// deflection in degrees between the two legs: 0 straight on, 90 for a right-angle turn, 180 for a
// return; when the first two points coincide the inflow has no direction and no angle is given.
TEST(KatPrzeplywu, IsTheDeflectionBetweenInflowAndOutflow) {
    EXPECT_NEAR(*TStudnieZSieci::KatPrzeplywu({0, 0}, {0, 10}, {0, 20}), 0, 1e-9);
    EXPECT_NEAR(*TStudnieZSieci::KatPrzeplywu({0, 0}, {0, 10}, {10, 10}), 90, 1e-9);
    EXPECT_NEAR(*TStudnieZSieci::KatPrzeplywu({0, 0}, {0, 10}, {0, 0}), 180, 1e-9);
    EXPECT_FALSE(TStudnieZSieci::KatPrzeplywu({0, 0}, {0, 0}, {0, 10}));
}

}  // namespace
