// Wells of a network built as they will be built: junctions on the stubs of a made-to-order base
// or on in-situ connectors, drops, reverse slopes, crowns and wall types, each case one junction
// well "J" on the shipped catalogue with its parts, messages and the price its pipes add.
#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Helpers/TInterakcja.h"
#include "Dokumenty/ZastosujSiec.h"
#include "Import/TPorownanieSieci.h"
#include "Import/TStudnieZSieci.h"
#include "Raporty/TDaneRaportu.h"

#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"
#include "SiecWezla.h"

#include <QSet>

namespace {

using namespace SiecLandXml;

using TRura = TRuraWezla;

// J (of the given inner diameter) with its pipes; each neighbour a 1 m manhole of its own.
QByteArray Siec(const char* ASrednicaJ, const std::vector<TRura>& ARury) { return Wezel(ASrednicaJ, ARury); }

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
    // The editor's list of the pipes: each pipe once, and one without its part exactly where the
    // check warns of it.
    const QVector<TOpisPolaczenia> opisy = TBudowaZSieci::OpisyPolaczen(*j, TRegulySieci::Domyslne().SpadekKaskadyM);
    ASSERT_EQ(opisy.size(), qsizetype(p.Rury.size()));
    for (const TRura& r : p.Rury)
        EXPECT_EQ(std::count_if(opisy.begin(), opisy.end(),
                                [&r](const TOpisPolaczenia& o) {
                                    return o.Rura.startsWith((r.Wylot ? QStringLiteral("odpływ „") : QStringLiteral("dopływ „")) +
                                                             QString::fromUtf8(r.Nazwa) + QStringLiteral("”"));
                                }),
                  1)
            << r.Nazwa;
    const bool brak = std::any_of(opisy.begin(), opisy.end(), [](const TOpisPolaczenia& o) { return o.Brak; });
    EXPECT_EQ(brak, klucze.contains(QStringLiteral("OST_SIEC_BRAK_POLACZENIA")));
    for (const TOpisPolaczenia& o : opisy) EXPECT_EQ(o.Czym == QStringLiteral("brak połączenia"), o.Brak) << o.Rura.toStdString();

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

// An R600 four-way junction J on its made-to-order base, with a DN315 inlet on a connector.
const std::vector<TRura> Czworak = {Odplyw160, Doplyw160, {"L", 'W', "160", "PVC", "100.00"}, {"R", 'E', "315", "PVC", "100.00"}};

class SiecPolaczenWProjekcie : public PolaczeniaSieci {
protected:
    static int Indeks(const TDokumentProjektu& D, const QString& ANazwa) {
        for (int i = 0; i < D.LiczbaStudni(); ++i)
            if (D.Studnia(i)->Nazwa() == ANazwa) return i;
        return -1;
    }
    // The parts that answer J's pipes: base (with stubs) and accessories.
    static QStringList Czesci(const TStudnia& S) {
        QStringList w;
        const TElement* k = S.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
        w << (k ? k->Indeks() : QString());
        if (k && k->KinetaNaZamowienie())
            w << k->KinetaNaZamowienie()->Indeks() << QString::number(k->ParamNaZamowienie.SredniceKroccow[0])
              << QString::number(k->ParamNaZamowienie.SredniceKroccow[1]);
        for (int i = 0; i < S.Dodatki()->Count(); ++i) w << S.Dodatki()->Items(i)->Indeks();
        return w;
    }
};

TEST_F(SiecPolaczenWProjekcie, ProjectFileUndoAndRebuildKeepTheBuiltParts) {
    TDokumentProjektu d;
    const TStudnia* j = StudniaJ(d, Siec("600", Czworak));
    ASSERT_TRUE(j);
    const QStringList czesci = Czesci(*j);
    EXPECT_EQ(czesci, (QStringList{"3120090200", "3120011600", "160", "0", "3190610315"}));
    const double cena = d.Projekt()->CenaBezUpustu();

    d.ZapiszJako(Plik(QStringLiteral("siec.prjx")));
    TInterakcjaSkryptowa pytania;
    const auto o = TDokumentProjektu::Otworz(Plik(QStringLiteral("siec.prjx")), pytania);
    const TStudnia& jo = *o->Studnia(Indeks(*o, QStringLiteral("J")));
    EXPECT_EQ(Czesci(jo), czesci);
    EXPECT_EQ(jo.WezelSieci(), j->WezelSieci());
    EXPECT_DOUBLE_EQ(o->Projekt()->CenaBezUpustu(), cena);

    // "Przebuduj studzienkę do wysokości" on the network: the pipes decide again, nothing moves.
    const int ij = Indeks(d, QStringLiteral("J"));
    TDokumentProjektu::TPrzebudowa p = d.PrzygotujPrzebudowe({ij}, false);
    EXPECT_EQ(p.LiczbaStudni(), 1);
    EXPECT_NEAR(p.RoznicaCeny(), 0, 0.005);
    d.Przebuduj(p);
    EXPECT_EQ(Czesci(*d.Studnia(ij)), czesci);
    EXPECT_DOUBLE_EQ(d.Projekt()->CenaBezUpustu(), cena);

    // A hand edit that drops the connector is undone by the rebuild, one undo step each way.
    TOwned<TStudnia> kopia(new TStudnia(nullptr));
    kopia->Assign(d.Studnia(ij));
    kopia->Dodatki()->Clear();
    WykonajSprawdzenia(kopia.get(), false);
    EXPECT_TRUE(kopia->CenaNiepelna());
    d.ZapiszStudnie(ij, *kopia);
    EXPECT_TRUE(d.Studnia(ij)->CenaNiepelna());
    d.PrzebudujStudnie({ij});
    EXPECT_EQ(Czesci(*d.Studnia(ij)), czesci);
    EXPECT_FALSE(d.Studnia(ij)->CenaNiepelna());
    ASSERT_TRUE(d.Cofnij());
    EXPECT_TRUE(d.Studnia(ij)->CenaNiepelna());
}

// A rebuild prepared and put in through a worker (here run at once) gives the project the rebuild
// in place gives, as one undo step.
TEST_F(SiecPolaczenWProjekcie, ARebuildThroughTheWorkerGivesTheProjectTheRebuildInPlaceGives) {
    const auto projekt = [this](TDokumentProjektu& D) {
        ASSERT_TRUE(StudniaJ(D, Siec("600", Czworak)));
        D.DodajStudniePredef(Parametry("Z", stJ400, 2));
        // J's connectors taken out by hand: the rebuild has something to put back.
        const int ij = Indeks(D, QStringLiteral("J"));
        TStudnia kopia(nullptr);
        kopia.Assign(D.Studnia(ij));
        kopia.Dodatki()->Clear();
        D.ZapiszStudnie(ij, kopia);
    };
    TDokumentProjektu wMiejscu, wTle;
    projekt(wMiejscu);
    projekt(wTle);
    const QByteArray przed = wTle.Projekt()->DajStrumien();
    QList<int> wszystkie;
    for (int i = 0; i < wTle.LiczbaStudni(); ++i) wszystkie << i;
    TDokumentProjektu::TPrzebudowa a = wMiejscu.PrzygotujPrzebudowe(wszystkie, false);
    wMiejscu.Przebuduj(a);
    TDokumentProjektu::TPrzebudowa b = wTle.PrzygotujPrzebudowe(wszystkie, false, WykonajNaMiejscu);
    EXPECT_NEAR(b.RoznicaCeny(), a.RoznicaCeny(), 0.005);
    EXPECT_GT(b.RoznicaCeny(), 0);
    wTle.Przebuduj(b, WykonajNaMiejscu);
    // Two projects made apart differ in their own stamps: compared well by well.
    ASSERT_EQ(wTle.LiczbaStudni(), wMiejscu.LiczbaStudni());
    for (int i = 0; i < wTle.LiczbaStudni(); ++i) {
        const TStudnia &x = *wTle.Studnia(i), &y = *wMiejscu.Studnia(i);
        EXPECT_EQ(x.Nazwa(), y.Nazwa());
        EXPECT_EQ(Czesci(x), Czesci(y)) << x.Nazwa().toStdString();
        EXPECT_EQ(x.StudniaOK, y.StudniaOK);
        EXPECT_EQ(x.CenaNiepelna(), y.CenaNiepelna());
        EXPECT_EQ(x.WezelSieci(), y.WezelSieci());
    }
    EXPECT_DOUBLE_EQ(wTle.Projekt()->CenaBezUpustu(), wMiejscu.Projekt()->CenaBezUpustu());
    EXPECT_EQ(wTle.Projekt()->OPrzeliczono(), wMiejscu.Projekt()->OPrzeliczono());
    EXPECT_NE(wTle.Projekt()->DajStrumien(), przed);
    // One undo step puts back the wells as they were, connectors taken out included.
    ASSERT_TRUE(wTle.Cofnij());
    ASSERT_TRUE(wMiejscu.Cofnij());
    for (int i = 0; i < wTle.LiczbaStudni(); ++i) {
        EXPECT_EQ(Czesci(*wTle.Studnia(i)), Czesci(*wMiejscu.Studnia(i)));
        EXPECT_EQ(wTle.Studnia(i)->CountElementyIDodatki(), wMiejscu.Studnia(i)->CountElementyIDodatki());
    }
    EXPECT_TRUE(wTle.Studnia(Indeks(wTle, QStringLiteral("J")))->CenaNiepelna());
}

TEST_F(SiecPolaczenWProjekcie, RebuildFromTheNetworkTakesOnlyNetworkWellsAndNamesThePriceChange) {
    TDokumentProjektu d;
    ASSERT_TRUE(StudniaJ(d, Siec("600", Czworak)));
    const int wlasna = d.DodajStudniePredef(Parametry("Z", stJ400, 2));
    QList<int> wszystkie;
    for (int i = 0; i < d.LiczbaStudni(); ++i) wszystkie << i;
    EXPECT_EQ(d.PrzygotujPrzebudowe(wszystkie, true).LiczbaStudni(), d.LiczbaStudni() - 1);
    EXPECT_EQ(d.PrzygotujPrzebudowe(wszystkie, false).LiczbaStudni(), d.LiczbaStudni());
    // A prepared rebuild is refused once the project changed under it.
    TDokumentProjektu::TPrzebudowa p = d.PrzygotujPrzebudowe(wszystkie, true);
    d.UstawIloscStudni(wlasna, 3);
    d.UstawIloscStudni(Indeks(d, QStringLiteral("J")), 2);
    EXPECT_THROW(d.Przebuduj(p), EOdmowaDokumentu);
}

// In place, and through a copy of the project made in a worker (the window's way): the same
// project, and an undo and a redo that give back exactly the project before and after.
TEST_F(SiecPolaczenWProjekcie, ImportingTheNetworkAgainUpdatesItInPlaceAsOneStep) {
    for (const TWykonawcaPracy& wykonawca : {TWykonawcaPracy{}, TWykonawcaPracy(WykonajNaMiejscu)}) {
        SCOPED_TRACE(wykonawca ? "worker" : "in place");
        TDokumentProjektu d;
        ASSERT_TRUE(StudniaJ(d, Siec("600", Czworak)));
        d.DodajStudniePredef(Parametry("XN", stJ400, 2));  // a well of the project's own, named like a structure
        const int przed = d.LiczbaStudni();
        const int ij = Indeks(d, QStringLiteral("J"));
        d.UstawIloscStudni(ij, 2);

        // The revised file: J's eastern inlet gone, its rim lower; a new inlet from the north-east... XN.
        std::vector<TRura> nowe = {Odplyw160, Doplyw160, {"L", 'W', "160", "PVC", "100.00"}, {"N", 'W', "160", "PVC", "100.00"}};
        QByteArray plik = Siec("600", nowe).replace("elevRim=\"102.5\"", "elevRim=\"102.4\"");
        TRegulySieci reguly = TRegulySieci::Domyslne();
        reguly.Klasa = kzB125;
        TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(plik), reguly);
        const TPorownanieSieci p = TPorownanieSieci::Porownaj(*d.Projekt(), w);
        EXPECT_TRUE(p.Aktualizacja());
        EXPECT_EQ(p.Liczba(TStanStruktury::Nowa), 1);
        EXPECT_EQ(p.Liczba(TStanStruktury::Zmieniona), 1);
        EXPECT_EQ(p.Liczba(TStanStruktury::Usunieta), 1);
        for (const TZmianaStruktury& z : p.Zmiany) {
            if (z.Struktura == QLatin1String("J")) {
                EXPECT_EQ(z.Stan, TStanStruktury::Zmieniona);
                EXPECT_TRUE(z.Roznice.join(QLatin1Char('|')).contains(QStringLiteral("rzędna terenu"))) << z.Roznice.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(z.Roznice.join(QLatin1Char('|')).contains(QStringLiteral("bez rury „R”")));
            }
            if (z.Struktura == QLatin1String("XN")) EXPECT_EQ(z.Nazwa, QStringLiteral("XN (2)"));
            if (z.Struktura == QLatin1String("XR")) EXPECT_EQ(z.Stan, TStanStruktury::Usunieta);
        }
        const QByteArray strumienPrzed = d.Projekt()->DajStrumien();
        const quint64 idJ = d.Studnia(ij)->Id();
        ZastosujSiec(d, p, w, reguly, wykonawca);
        const QByteArray strumienPo = d.Projekt()->DajStrumien();
        EXPECT_EQ(d.Studnia(Indeks(d, QStringLiteral("J")))->Id(), idJ);  // the same row to a view
        EXPECT_EQ(d.LiczbaStudni(), przed);  // one structure gone, one new
        const TStudnia& j = *d.Studnia(Indeks(d, QStringLiteral("J")));
        EXPECT_DOUBLE_EQ(j.RzTerenuM(), 102.4);
        EXPECT_EQ(j.LiczbaSztuk(), 2);  // the project's copies stay
        EXPECT_EQ(Czesci(j), (QStringList{"3120090200", "3120011600", "160", "160"}));
        EXPECT_EQ(Indeks(d, QStringLiteral("XR")), -1);
        EXPECT_GE(Indeks(d, QStringLiteral("XN (2)")), 0);
        ASSERT_TRUE(d.Cofnij());
        EXPECT_EQ(d.LiczbaStudni(), przed);
        EXPECT_GE(Indeks(d, QStringLiteral("XR")), 0);
        EXPECT_EQ(Indeks(d, QStringLiteral("XN (2)")), -1);
        EXPECT_DOUBLE_EQ(d.Studnia(Indeks(d, QStringLiteral("J")))->RzTerenuM(), 102.5);
        EXPECT_EQ(d.Projekt()->DajStrumien(), strumienPrzed);
        ASSERT_TRUE(d.Ponow());
        EXPECT_EQ(d.Projekt()->DajStrumien(), strumienPo);
    }
}

TEST_F(SiecPolaczenWProjekcie, OrderFormsListTheJunctionsAndTheReportMarksAnIncompletePrice) {
    TDokumentProjektu d;
    ASSERT_TRUE(StudniaJ(d, Siec("600", {Odplyw160, Doplyw160, {"L", 'W', "160", "PVC", "100.00"}, {"R", 'E', "200", "PVC", "100.00"}})));
    const TDaneRaportu f = DajDaneRaportu(*d.Projekt(), tzRaportFormularzKrocce, false, QDate(2026, 12, 1));
    const TZbiorRaportu* r600 = f.Zbior(QStringLiteral("Formularze Krocce R600"));
    ASSERT_TRUE(r600);
    ASSERT_EQ(r600->Rekordy.size(), 1);
    EXPECT_EQ(r600->Rekordy[0][QStringLiteral("Studzienka")], QStringLiteral("J"));
    EXPECT_FALSE(r600->Rekordy[0][QStringLiteral("Krociec1")].isEmpty());
    EXPECT_FALSE(r600->Rekordy[0][QStringLiteral("Krociec2")].isEmpty());
    ASSERT_FALSE(r600->Rekordy[0].Szczegoly.isEmpty());
    EXPECT_TRUE(r600->Rekordy[0].Szczegoly[0][QStringLiteral("Info")].contains(QStringLiteral("dopływ „R”")));

    TDokumentProjektu n;
    ASSERT_TRUE(StudniaJ(n, Siec("400", {Odplyw160, Doplyw160, {"L", 'W', "250", "PVC", "100.00"}})));
    const TDaneRaportu s = DajDaneRaportu(*n.Projekt(), tzStudzienki, false, QDate(2026, 12, 1));
    EXPECT_TRUE(s.DaneProjektu[QStringLiteral("Uwagi")].contains(QStringLiteral("Cena niepełna: w studniach J")));
    const TZbiorRaportu* studnie = s.Zbior(QStringLiteral("Studzienki"));
    ASSERT_TRUE(studnie);
    for (const TRekordRaportu& r : studnie->Rekordy)
        EXPECT_EQ(r[QStringLiteral("Cena łączna")].endsWith(QStringLiteral(" *")), r[QStringLiteral("Nazwa")] == QLatin1String("J"));
}

TEST_F(SiecPolaczenWProjekcie, ATypedBottomLevelMovesTheOutletInvertAndSaysSo) {
    TDokumentProjektu d;
    const TStudnia* j = StudniaJ(d, Siec("1000", {Odplyw200, Doplyw200}));
    ASSERT_TRUE(j);
    TDokumentStudni e(&d, Indeks(d, QStringLiteral("J")));
    e.UstawRzDna(99.60);
    EXPECT_TRUE(e.ZmianaSieci().contains(QStringLiteral("odpływu „O”"))) << e.ZmianaSieci().toStdString();
    double wylot = 0;
    for (const TInwertSieci& i : e.Studnia()->WezelSieci()->Inwerty)
        if (i.Wylot) wylot = i.RzednaM;
    EXPECT_DOUBLE_EQ(wylot, 99.60);
    // The inlet now enters 0.35 m above the bottom: no drop yet; 0.65 m is one.
    e.UstawRzDna(99.30);
    bool kaskada = false;
    for (const TKomunikat& k : *e.Studnia()->Komunikaty()) kaskada = kaskada || k.Klucz == QLatin1String("OST_SIEC_KASKADA");
    EXPECT_TRUE(kaskada);
    e.UstawRzTerenu(102.0);
    EXPECT_TRUE(e.ZmianaSieci().isEmpty());
}

}  // namespace
