// The first command after a project was opened: the opening leaves its wells' undo snapshots to be
// taken afterwards, and whatever the command, undo goes back to the project as opened byte for
// byte and redo to the command's result, whether the snapshots were taken meanwhile or not.
#include "../Import/SiecLandXml.h"
#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"

#include "BazaTestowa.h"

#include "Dokumenty/ZastosujSiec.h"
#include "Helpers/TInterakcja.h"
#include "Historia/THistoria.h"
#include "Import/TStudnieZSieci.h"
#include "Platforma/Strumien.h"

#include <QCoreApplication>

#include <functional>
#include <vector>

namespace {

using namespace SiecLandXml;

// N1 -> N2 -> N3 -> N4, DN200 pipes; ARewizja: N2's rim lower, N4 gone, N5 joining N3.
QByteArray Siec(bool ARewizja) {
    QByteArray s = Studnia("N1", R"(elevRim="102.5" elevSump="100.0")", "5000 3000", "1000", Inwert("out", "100.05", "P1")) +
                   Studnia("N2", ARewizja ? R"(elevRim="101.9" elevSump="99.8")" : R"(elevRim="102.2" elevSump="99.8")", "5000 3030", "1000",
                           Inwert("in", "99.95", "P1") + Inwert("out", "99.90", "P2")) +
                   Studnia("N3", R"(elevRim="101.8" elevSump="99.6")", "5000 3060", "1000",
                           Inwert("in", "99.70", "P2") + (ARewizja ? Inwert("in", "99.75", "P5") : Inwert("out", "99.60", "P3")));
    QByteArray r = Rura("P1", "N1", "N2", "200") + Rura("P2", "N2", "N3", "200");
    if (ARewizja) {
        s += Studnia("N5", R"(elevRim="102.1" elevSump="99.9")", "5030 3060", "1000", Inwert("out", "99.85", "P5"));
        r += Rura("P5", "N5", "N3", "200");
    } else {
        s += Studnia("N4", R"(elevRim="101.6" elevSump="99.5")", "5000 3090", "1000", Inwert("in", "99.55", "P3"));
        r += Rura("P3", "N3", "N4", "200");
    }
    return Plik(s, r);
}

struct TPierwszaKomenda {
    const char* Nazwa;
    std::function<void(TDokumentProjektu&)> Wykonaj;
    // Snapshots a command at once leaves to the deferred work: those of the wells it does not
    // change when it names the ones it changes, none otherwise.
    int Zostaje = 0;
};

// The wells: N1..N4 of the network, then S1..S4 of the project's own.
std::vector<TPierwszaKomenda> Komendy() {
    return {
        {"height edit of one well", [](TDokumentProjektu& D) { D.UstawWysokoscStudni(5, 3.7); }, 7},
        {"delete of many wells", [](TDokumentProjektu& D) { D.KasujStudnie({0, 2, 6, 7}); }, 4},
        {"Kasuj wszystkie", [](TDokumentProjektu& D) { D.KasujWszystkieStudnie(); }},
        {"rebuild of network and own wells", [](TDokumentProjektu& D) { D.PrzebudujStudnie({1, 4, 6}); }, 5},
        {"type and class of many wells",
         [](TDokumentProjektu& D) {
             TDokumentProjektu::TPrzebudowa p = D.PrzygotujZmiane({0, 5, 7}, {stR600, kzD400, std::nullopt});
             D.Przebuduj(p);
         },
         5},
        {"count of many wells",
         [](TDokumentProjektu& D) {
             TDokumentProjektu::TPrzebudowa p = D.PrzygotujZmiane({2, 3}, {std::nullopt, std::nullopt, 4});
             D.Przebuduj(p);
         },
         6},
        {"editor save of one well",
         [](TDokumentProjektu& D) {
             TOwned<TStudnia> kopia(new TStudnia(nullptr));
             kopia->Assign(D.Studnia(4));
             kopia->SetNazwa(QStringLiteral("Zapisana"));
             kopia->SetLiczbaSztuk(5);
             D.ZapiszStudnie(4, *kopia);
         },
         7},
        {"quick-add", [](TDokumentProjektu& D) { D.DodajStudniePredef(TParametryStudni{QStringLiteral("Q1"), stR600, kzB125, 102.4, 100, 1}); }, 8},
        {"duplicate", [](TDokumentProjektu& D) { D.DuplikujStudnie(2); }, 8},
        {"two commands",
         [](TDokumentProjektu& D) {
             D.UstawIloscStudni(1, 6);
             D.KasujStudnie({6});
             D.UstawWysokoscStudni(1, 2.9);
         },
         6},
        {"rebuild through the worker",
         [](TDokumentProjektu& D) {
             TDokumentProjektu::TPrzebudowa p = D.PrzygotujZmiane({1, 6}, {std::nullopt, kzD400, std::nullopt}, WykonajNaMiejscu);
             D.Przebuduj(p, WykonajNaMiejscu);
         }},
        {"network imported again",
         [](TDokumentProjektu& D) {
             TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(Siec(true)), TRegulySieci::Domyslne());
             ZastosujSiec(D, TPorownanieSieci::Porownaj(*D.Projekt(), w), w, TRegulySieci::Domyslne());
         },
         5},
        {"wells added through the worker",
         [](TDokumentProjektu& D) {
             TParametryStudni p;
             p.Nazwa = QStringLiteral("D1");
             p.Typ = stJ600;
             p.Klasa = kzB125;
             p.RzDnaM = 100;
             p.RzTerenuM = 102.8;
             p.LiczbaSztuk = 2;
             TOwned<TStudnia> s = TDokumentProjektu::GenerujStudniePredef(p);
             D.DodajStudnie(QList<const TStudnia*>{s.get(), D.Studnia(3)}, WykonajNaMiejscu);
         }},
        {"forced run through the worker then a count",
         [](TDokumentProjektu& D) {
             D.PrzeliczOptymalizacje(WykonajNaMiejscu);
             D.UstawIloscStudni(2, 3);
         }},
        {"project name only", [](TDokumentProjektu& D) { D.UstawOpis(TPoleOpisu::Nazwa, QStringLiteral("Osiedle Ł")); }, 8},
    };
}

void PrintTo(const TPierwszaKomenda& K, std::ostream* O) { *O << K.Nazwa; }

class PierwszaKomendaPoOtwarciu : public DokumentNaKatalogu, public ::testing::WithParamInterface<TPierwszaKomenda> {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        TDokumentProjektu d;
        TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(Siec(false)), TRegulySieci::Domyslne());
        QList<const TStudnia*> siec;
        for (const TStudniaZSieci& s : w.Studnie) siec.append(s.Studnia.get());
        d.DodajStudnie(siec);
        d.DodajStudniePredef(QVector<TParametryStudni>{Parametry("S1", stR1000NG, 2.5), Parametry("S2", stR600, 1.8, kzB125),
                                                       Parametry("S3", stJ400, 2.2, kzA15), Parametry("S4", stR425, 3.1)});
        ASSERT_EQ(d.LiczbaStudni(), 8);
        d.ZapiszJako(Plik(QStringLiteral("Osiedle.prjx")));
    }

    std::unique_ptr<TDokumentProjektu> Otworz() {
        TInterakcjaSkryptowa pytania;
        return TDokumentProjektu::Otworz(Plik(QStringLiteral("Osiedle.prjx")), pytania);
    }

    static int Odlozone(const TDokumentProjektu& D) { return D.Historia().Migawki().Odlozone(); }
    // Every well's own stream, in the project's order.
    static QList<QByteArray> Studnie(const TDokumentProjektu& D) {
        QList<QByteArray> w;
        for (int i = 0; i < D.LiczbaStudni(); ++i) w.append(ZapiszKomponent(D.Studnia(i)));
        return w;
    }
};

TEST_P(PierwszaKomendaPoOtwarciu, UndoesToTheOpenedProjectAndRedoesByteForByte) {
    for (const bool poOknie : {false, true}) {
        SCOPED_TRACE(poOknie ? "snapshots taken while the window shows" : "command at once");
        const auto d = Otworz();
        // The opening itself took no well's snapshot.
        ASSERT_EQ(Odlozone(*d), d->LiczbaStudni());
        if (poOknie)
            while (Odlozone(*d) > 0) QCoreApplication::processEvents();
        const QByteArray otwarty = d->Projekt()->DajStrumien();
        const QList<QByteArray> studnieOtwarte = Studnie(*d);
        EXPECT_FALSE(d->MoznaCofnac());

        const int kroki = d->Historia().LiczbaKrokow();
        GetParam().Wykonaj(*d);
        const QByteArray po = d->Projekt()->DajStrumien();
        ASSERT_TRUE(d->MoznaCofnac());
        EXPECT_EQ(Odlozone(*d), poOknie ? 0 : GetParam().Zostaje);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // Back to the opened state by as many undos as commands, the deferred snapshots
            // still left on the first pass.
            for (int k = d->Historia().LiczbaKrokow(); k > kroki; --k) ASSERT_TRUE(d->Cofnij());
            ASSERT_EQ(Studnie(*d), studnieOtwarte);
            ASSERT_EQ(d->Projekt()->DajStrumien(), otwarty);
            EXPECT_FALSE(d->MoznaCofnac());
            EXPECT_TRUE(d->Projekt()->OPrzeliczono());
            while (d->MoznaPonowic()) ASSERT_TRUE(d->Ponow());
            ASSERT_EQ(d->Projekt()->DajStrumien(), po);
            // The second pass after the deferred work has ended.
            while (Odlozone(*d) > 0) QCoreApplication::processEvents();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dokument, PierwszaKomendaPoOtwarciu, ::testing::ValuesIn(Komendy()),
                         [](const auto& I) { return NazwaTestu(I.param.Nazwa); });

// A first command that fails is rolled back from the snapshots it had to take itself, also with
// undo off; with undo on the opened project stays the only state.
TEST_F(DokumentNaKatalogu, AFailingFirstCommandAfterOpeningPutsBackTheOpenedProject) {
    QString indeks;
    {
        TDokumentProjektu d;
        TrzyStudnie(d);
        d.ZapiszJako(Plik(QStringLiteral("Stary.prjx")));
        indeks = d.Studnia(2)->Elementy()->Items(0)->Indeks();
    }
    TInterakcjaSkryptowa pytania;
    std::unique_ptr<TDokumentProjektu> otwarte[2];
    for (const bool cofanie : {true, false}) {
        THistoriaUstawienia::Wlaczona = cofanie;
        otwarte[cofanie] = TDokumentProjektu::Otworz(Plik(QStringLiteral("Stary.prjx")), pytania);
    }
    TBazaTestowa::Wykonaj(FSciezkaBazy, QStringLiteral("PRAGMA foreign_keys = ON; DELETE FROM Elementy WHERE Indeks = '%1';").arg(indeks));
    for (const bool cofanie : {true, false}) {
        SCOPED_TRACE(cofanie ? "undo on" : "undo off");
        THistoriaUstawienia::Wlaczona = cofanie;
        TDokumentProjektu& d = *otwarte[cofanie];
        const QByteArray otwarty = d.Projekt()->DajStrumien();
        EXPECT_THROW(d.AktualizujCeny(), EBrakElementu);
        EXPECT_EQ(d.Projekt()->DajStrumien(), otwarty);
        EXPECT_FALSE(d.MoznaCofnac());
        EXPECT_EQ(d.Historia().LiczbaKrokow(), cofanie ? 1 : 0);
    }
}

}  // namespace
