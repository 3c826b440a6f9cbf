// Numbers of a network file that only its unit makes impossible: a value finite in kilometres is
// infinite in metres, a diameter of thousands of kilometres wraps through int. The structure is
// refused with its name and line, and the project keeps saving.
#include "Helpers/TInterakcja.h"
#include "Import/TStudnieZSieci.h"
#include "WeWy/TWeWy.h"

#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"
#include "SiecLandXml.h"

#include <limits>

namespace {

constexpr const char* Kilometry =
    R"(<Metric areaUnit="squareMeter" linearUnit="kilometer" volumeUnit="cubicMeter" temperatureUnit="celsius" pressureUnit="HPA"/>)";

struct TZlaWartosc {
    const char* Nazwa;
    // A's values in kilometres: centre, inner diameter, outgoing invert, then pipe P1's diameter.
    const char* Centrum;
    const char* Srednica;
    const char* Inwert;
    const char* RuraP1;
    std::vector<const char*> Odrzucone;  // structures refused, in file order
    const char* Powod;                   // in A's reason
};

void PrintTo(const TZlaWartosc& P, std::ostream* os) { *os << P.Nazwa; }

// A drains through P1 into B; C stands alone, so something is always left to add and save.
QByteArray Siec(const TZlaWartosc& W) {
    using namespace SiecLandXml;
    return Plik(Studnia("A", R"(elevRim="0.1025" elevSump="0.1")", W.Centrum, W.Srednica, Inwert("out", W.Inwert, "P1")) +
                    Studnia("B", R"(elevRim="0.102" elevSump="0.0998")", "5 3.03", "0.001", Inwert("in", "0.09995", "P1")) +
                    Studnia("C", R"(elevRim="0.102" elevSump="0.1")", "5 3.06", "0.0006", {}),
                Rura("P1", "A", "B", W.RuraP1), Kilometry);
}

class WartosciSieci : public DokumentNaKatalogu, public ::testing::WithParamInterface<TZlaWartosc> {};

TEST_P(WartosciSieci, AreRefusedWithTheStructureAndTheProjectStillSaves) {
    const TZlaWartosc& p = GetParam();
    const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(Siec(p)), TRegulySieci::Domyslne());
    ASSERT_EQ(w.Odrzucone.size(), static_cast<qsizetype>(p.Odrzucone.size()));
    for (size_t i = 0; i < p.Odrzucone.size(); ++i) {
        EXPECT_EQ(w.Odrzucone[static_cast<qsizetype>(i)].Nazwa, QString::fromUtf8(p.Odrzucone[i]));
        EXPECT_GT(w.Odrzucone[static_cast<qsizetype>(i)].Linia, 0);
    }
    EXPECT_TRUE(w.Odrzucone[0].Opis().contains(QString::fromUtf8(p.Powod))) << w.Odrzucone[0].Opis().toStdString();

    TDokumentProjektu d;
    QList<const TStudnia*> kopie;
    for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
    ASSERT_FALSE(kopie.isEmpty());
    d.DodajStudnie(kopie);
    ASSERT_NO_THROW(d.ZapiszJako(Plik(QStringLiteral("siec.prjx"))));
    TInterakcjaSkryptowa pytania;
    EXPECT_EQ(TDokumentProjektu::Otworz(Plik(QStringLiteral("siec.prjx")), pytania)->LiczbaStudni(), kopie.size());
}

const TZlaWartosc ZleWartosci[] = {
    {"PipeDiameterInfiniteInMetres", "5 3", "0.001", "0.10005", "1e306", {"A", "B"},
     "Studnia „A” (wiersz 7): średnica rury „P1”: wartość nieskończona po przeliczeniu jednostek pliku"},
    {"InvertInfiniteInMetres", "5 3", "0.001", "1e306", "0.0002", {"A"},
     "rzędna wlotu lub wylotu rury „P1” (Invert): wartość nieskończona"},
    {"CentreInfiniteInMetres", "1e306 3", "0.001", "0.10005", "0.0002", {"A"}, "współrzędna północna studni (Center): wartość nieskończona"},
    {"DiameterThatWouldWrapThroughInt", "5 3", "4294.967696", "0.10005", "0.0002", {"A"},
     "średnica studni 4294967,696 m poza zakresem od 0 do 10 m"},
    {"LevelFiniteButBeyondAnyGround", "5 3", "0.001", "-20", "0.0002", {"A"}, "(Invert) -20000 m poza zakresem od -10000 do 10000 m"},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, WartosciSieci, ::testing::ValuesIn(ZleWartosci),
                         [](const ::testing::TestParamInfo<TZlaWartosc>& i) { return NazwaTestu(i.param.Nazwa); });

class WartosciWezla : public DokumentNaKatalogu {};

// What the reader lets through never reaches the rules as a wrapped count: a diameter or DN past
// the limits refuses its well by name.
TEST_F(WartosciWezla, DiametersBeyondTheLimitsAreRefusedNotWrapped) {
    const TSiecLandXml siec = TImportSieci::Czytaj(SiecLandXml::ProstyOdcinek());
    ASSERT_EQ(siec.Struktury.size(), 3);
    for (const double m : {4294967.696, 2147483.648, std::numeric_limits<double>::infinity()}) {
        TSiecLandXml studnia = siec;
        studnia.Struktury[0].Wezel.SrednicaM = m;
        TSiecLandXml rura = siec;
        for (TRuraSieci& r : rura.Struktury[1].Wezel.Rury) r.SrednicaM = m;
        for (const TSiecLandXml& s : {studnia, rura}) {
            const TWynikSieci w = TStudnieZSieci().Generuj(s, TRegulySieci::Domyslne());
            EXPECT_EQ(w.Studnie.size(), 2u) << m;
            ASSERT_EQ(w.Odrzucone.size(), 1) << m;
            EXPECT_TRUE(w.Odrzucone[0].Powod.startsWith(QStringLiteral("średnica"))) << w.Odrzucone[0].Powod.toStdString();
        }
    }
}

// Should a value the readers refuse still reach a well, the save says which well and which field.
TEST_F(WartosciWezla, TheWritersRefusalNamesTheWellAndTheField) {
    TDokumentProjektu d;
    d.DodajStudniePredef(Parametry("S7", stR1000NG, 2));
    TWezelSieci w;
    w.Siec = QStringLiteral("K1");
    w.Struktura = QStringLiteral("S7");
    w.SrednicaM = 1;
    w.Rury = {{QStringLiteral("P3"), QStringLiteral("S7"), QStringLiteral("S8"), std::numeric_limits<double>::infinity(), {}}};
    d.Studnia(0)->UstawWezelSieci(w);
    try {
        TWeWy().DajDokument(d.Projekt());
        FAIL() << "saved";
    } catch (const EPlikProjektu& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nie zapisano projektu: studnia „S7”: wartość atrybutu Srednica węzła sieci (rura „P3”) nie jest liczbą."));
    }
}

}  // namespace
