// Wells of a network built as they will be built: junctions on the stubs of a made-to-order base
// or on in-situ connectors, drops, reverse slopes, crowns and wall types, each case one junction
// well "J" on the shipped catalogue with its parts, messages and the price its pipes add.
#include "Encje/TKomunikaty.h"
#include "Import/TStudnieZSieci.h"

#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"
#include "SiecLandXml.h"

#include <QSet>

namespace {

using namespace SiecLandXml;

// A pipe at J: from (or to) a neighbour standing north (N, downstream), south (S), west or east.
struct TRura {
    const char* Nazwa;
    char Strona;  // 'N', 'S', 'W', 'E'
    const char* DN;  // inner diameter, millimetres
    const char* Material;
    const char* Rzedna;  // invert at J
    bool Wylot = false;
};

QByteArray Centrum(char AStrona) {
    switch (AStrona) {
    case 'N': return "30 0";
    case 'S': return "-30 0";
    case 'W': return "0 -30";
    default: return "0 30";
    }
}

// J (of the given inner diameter) with its pipes; each neighbour a 1 m manhole of its own.
QByteArray Siec(const char* ASrednicaJ, const std::vector<TRura>& ARury) {
    QByteArray inwertyJ, sasiedzi, rury;
    for (const TRura& r : ARury) {
        const QByteArray sasiad = QByteArray("X") + r.Nazwa;
        inwertyJ += Inwert(r.Wylot ? "out" : "in", r.Rzedna, r.Nazwa);
        sasiedzi += Studnia(sasiad.constData(), R"(elevRim="103" elevSump="99")", Centrum(r.Strona).constData(), "1000",
                            Inwert(r.Wylot ? "in" : "out", r.Wylot ? "99.5" : "100.5", r.Nazwa));
        rury += QByteArray("        <Pipe name=\"") + r.Nazwa + "\" refStart=\"" + (r.Wylot ? QByteArray("J") : sasiad) + "\" refEnd=\"" +
                (r.Wylot ? sasiad : QByteArray("J")) + "\"><CircPipe diameter=\"" + r.DN + "\" material=\"" + r.Material + "\"/></Pipe>\n";
    }
    return Plik(Studnia("J", R"(elevRim="102.5" elevSump="99.9")", "0 0", ASrednicaJ, inwertyJ) + sasiedzi, rury);
}

struct TPrzypadek {
    const char* Nazwa;
    const char* SrednicaJ;
    std::vector<TRura> Rury;
    const char* Kineta;           // the base's index (the made-to-order one for a junction)
    const char* KinetaBazowa;     // its base channel, or empty
    std::array<int, 2> Krocce;    // its stubs
    std::vector<const char*> Dodatki;  // connectors and kits, in order
    std::vector<const char*> Klucze;   // message keys the well must carry
    double Doplata;  // list price the extra pipes add to the well of the main pipes alone
};

void PrintTo(const TPrzypadek& P, std::ostream* os) { *os << P.Nazwa; }

const TRura Odplyw200{"O", 'N', "200", "PVC", "99.90", true};
const TRura Doplyw200{"U", 'S', "200", "PVC", "99.95"};
const TRura Odplyw160{"O", 'N', "160", "PVC", "99.90", true};
const TRura Doplyw160{"U", 'S', "160", "PVC", "99.95"};

class PolaczeniaSieci : public DokumentNaKatalogu, public ::testing::WithParamInterface<TPrzypadek> {
protected:
    // J as the project holds it, with the rest of the network.
    const TStudnia* StudniaJ(TDokumentProjektu& D, const QByteArray& APlik) {
        TRegulySieci reguly = TRegulySieci::Domyslne();
        reguly.Klasa = kzB125;
        const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(APlik), reguly);
        QList<const TStudnia*> kopie;
        for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
        D.DodajStudnie(kopie);
        for (int i = 0; i < D.LiczbaStudni(); ++i)
            if (D.Studnia(i)->Nazwa() == QLatin1String("J")) return D.Studnia(i);
        return nullptr;
    }
};

TEST_P(PolaczeniaSieci, BuildsPricesAndChecksTheJunctionWell) {
    const TPrzypadek& p = GetParam();
    TDokumentProjektu d;
    const TStudnia* j = StudniaJ(d, Siec(p.SrednicaJ, p.Rury));
    ASSERT_TRUE(j);
    const TElement* k = j->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Indeks(), QString::fromUtf8(p.Kineta));
    if (*p.KinetaBazowa) {
        ASSERT_TRUE(k->KinetaNaZamowienie());
        EXPECT_EQ(k->KinetaNaZamowienie()->Indeks(), QString::fromUtf8(p.KinetaBazowa));
        EXPECT_EQ(k->ParamNaZamowienie.SredniceKroccow, p.Krocce);
        // The order names the structure and where its stubs go.
        EXPECT_TRUE(k->ParamNaZamowienie.Info.contains(QStringLiteral("„J”"))) << k->ParamNaZamowienie.Info.toStdString();
    }
    QStringList dodatki, oczekiwane;
    for (int i = 0; i < j->Dodatki()->Count(); ++i) dodatki << j->Dodatki()->Items(i)->Indeks();
    for (const char* x : p.Dodatki) oczekiwane << QString::fromUtf8(x);
    EXPECT_EQ(dodatki, oczekiwane);

    QSet<QString> klucze;
    for (const TKomunikat& m : *j->Komunikaty()) klucze << m.Klucz;
    for (const char* x : p.Klucze) EXPECT_TRUE(klucze.contains(QLatin1String(x))) << x << "\n" << j->Komunikaty()->AsStringHint().toStdString();
    const bool ostrzezenia = std::any_of(p.Klucze.begin(), p.Klucze.end(), [](const char* x) { return QByteArray(x).startsWith("OST_SIEC"); });
    EXPECT_EQ(j->StudniaOK, !ostrzezenia) << j->Komunikaty()->AsStringHint().toStdString();
    EXPECT_EQ(klucze.contains(QStringLiteral("STR_STUDNIA_OK")), p.Klucze.empty())
        << QStringList(klucze.values()).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(klucze.contains(QStringLiteral("OST_SIEC_BRAK_POLACZENIA")), j->CenaNiepelna());

    // The same well with its outlet and main inlet only.
    std::vector<TRura> glowne;
    for (const TRura& r : p.Rury)
        if (r.Strona == 'N' || r.Strona == 'S') glowne.push_back(r);
    TDokumentProjektu d2;
    const TStudnia* prosta = StudniaJ(d2, Siec(p.SrednicaJ, glowne));
    ASSERT_TRUE(prosta);
    EXPECT_NEAR(j->DajCeneJednBezUpustu() - prosta->DajCeneJednBezUpustu(), p.Doplata, 0.005);
}

// R600: SW DN160 0° base 1240 zł, its made-to-order base with stubs 2480 zł; R1000NG: bases
// "3110" + tab (01 SW, 02 QT) + DN + angle code. In-situ connectors "31906" + wall (1 SW, 2 QT)
// + "0" + DN (SW 160: 190, SW 200: 260, SW 315: 520, QT 200: 310 zł); drop kits "3190700" + DN
// (DN200: 890 zł).
const TPrzypadek Przypadki[] = {
    {"R600ThreeWayTakesTheStubBase", "600", {Odplyw160, Doplyw160, {"L", 'W', "160", "PVC", "100.00"}},
     "3120090200", "3120011600", {160, 0}, {}, {"OST_FORMULARZ"}, 2480 - 1240},
    {"R600FourWayTakesTwoStubs", "600",
     {Odplyw160, Doplyw160, {"L", 'W', "160", "PVC", "100.00"}, {"R", 'E', "200", "PVC-U", "100.00"}},
     "3120090200", "3120011600", {200, 160}, {}, {"OST_FORMULARZ"}, 2480 - 1240},
    {"R600InletDN315TakesAConnectorNotAStub", "600", {Odplyw160, Doplyw160, {"L", 'W', "315", "PVC", "100.00"}},
     "3120011600", "", {}, {"3190610315"}, {}, 520},
    {"R1000NGJunctionTakesConnectorsOfEachWallType", "1000",
     {Odplyw200, Doplyw200, {"L", 'W', "160", "PVC", "100.00"}, {"R", 'E', "200", "PP-B", "100.00"}},
     "3110012000", "", {}, {"3190620200", "3190610160"}, {}, 310 + 190},
    {"NothingFitsAWarningAndTheIncompletePrice", "400", {Odplyw160, Doplyw160, {"L", 'W', "250", "PVC", "100.00"}},
     "3140031600", "", {}, {}, {"OST_SIEC_BRAK_POLACZENIA", "INF_SIEC_UWAGA"}, 0},
    {"Drop060GetsAConnectorAndTheKit", "1000", {Odplyw200, {"U", 'S', "200", "PVC", "100.50"}},
     "3110012000", "", {}, {"3190610200", "3190700200"}, {"OST_SIEC_KASKADA"}, 0},
    {"Drop040IsNoDrop", "1000", {Odplyw200, {"U", 'S', "200", "PVC", "100.30"}}, "3110012000", "", {}, {}, {}, 0},
    {"ReverseSlope", "1000", {Odplyw200, {"U", 'S', "200", "PVC", "99.85"}}, "3110012000", "", {}, {}, {"OST_SIEC_PRZECIWSPADEK"}, 0},
    {"GrowingDNWithCrownsMatched", "1000", {Odplyw200, {"U", 'S', "160", "PVC", "99.94"}}, "3110012000", "", {}, {}, {}, 0},
    {"GrowingDNWithCrownsNotMatched", "1000", {Odplyw200, {"U", 'S', "160", "PVC", "99.92"}}, "3110012000", "", {}, {}, {"OST_SIEC_KORONY"}, 0},
    {"StructuredWallTakesTheQTBase", "1000", {{"O", 'N', "200", "PP-B", "99.90", true}, {"U", 'S', "200", "PP karbowana", "99.95"}},
     "3110022000", "", {}, {}, {}, 0},
    {"ConcretePipeIsNotedForItsAdapter", "1000", {{"O", 'N', "200", "betoni", "99.90", true}, Doplyw200}, "3110012000", "", {}, {},
     {"INF_SIEC_UWAGA"}, 0},
    {"UnknownMaterialTakesTheDefaultWallWithANote", "1000", {{"O", 'N', "200", "XYZ", "99.90", true}, Doplyw200}, "3110012000", "", {},
     {}, {"INF_SIEC_UWAGA"}, 0},
    {"SecondOutletSplitsTheFlow", "1000", {Odplyw200, Doplyw200, {"R", 'E', "160", "PVC", "99.95", true}}, "3110012000", "", {},
     {"3190610160"}, {"OST_SIEC_DWA_ODPLYWY"}, 190},
};

INSTANTIATE_TEST_SUITE_P(Przypadki, PolaczeniaSieci, ::testing::ValuesIn(Przypadki),
                         [](const ::testing::TestParamInfo<TPrzypadek>& i) { return NazwaTestu(i.param.Nazwa); });

}  // namespace
