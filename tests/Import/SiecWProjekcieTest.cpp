// A network through a project and back: the wells keep their structure through the project file
// and undo, the export validates against the LandXML 1.2 schema, and reading it again gives the
// same names, centres and levels.
#include "Eksport/TEksportSieci.h"
#include "Helpers/TInterakcja.h"
#include "Import/TStudnieZSieci.h"

#include "DokumentNaKatalogu.h"
#include "SiecLandXml.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

using namespace SiecLandXml;

// The public LandXML 1.2 schema kept with the tests (a clean clone has nothing beside it), or
// where KAMZAR_LANDXML_XSD names another copy.
QString Schemat() {
    if (!qEnvironmentVariableIsEmpty("KAMZAR_LANDXML_XSD")) return qEnvironmentVariable("KAMZAR_LANDXML_XSD");
    const QString plik = qEnvironmentVariable("KAMZAR_SOURCE_DIR") + QStringLiteral("/tests/Import/dane/LandXML-1.2.xsd");
    return QFileInfo::exists(plik) ? plik : QString();
}

// A junction: MH1 and MH4 flow into MH2, which drains to MH3; MH9 is rectangular and refused.
QByteArray Wezel() {
    return Plik(Studnia("MH1", R"(elevRim="102.5" elevSump="100.0")", "5000.125 3000.5", "1000", Inwert("out", "100.05", "P1")) +
                    Studnia("MH2", R"(elevRim="102.4" elevSump="99.8")", "5000 3030", "1000",
                            Inwert("in", "99.95", "P1") + Inwert("in", "100.0", "P4") + Inwert("out", "99.90", "P2")) +
                    Studnia("MH3", R"(elevRim="101.5" elevSump="99.7")", "5000 3060", "600", Inwert("in", "99.80", "P2")) +
                    Studnia("MH4", R"(elevRim="102.6" elevSump="100.2")", "5030 3030", "425", Inwert("out", "100.3", "P4")) +
                    "        <Struct name=\"MH9\" elevRim=\"102\" elevSump=\"100\"><Center>4970 3030</Center><RectStruct length=\"2\" width=\"1\"/>"
                    "<Invert elev=\"100.1\" flowDir=\"out\" refPipe=\"P5\"/></Struct>\n",
                Rura("P1", "MH1", "MH2", "200") + Rura("P2", "MH2", "MH3", "200") + Rura("P4", "MH4", "MH2", "160") +
                    Rura("P5", "MH9", "MH2", "160"));
}

class SiecWProjekcie : public DokumentNaKatalogu {
protected:
    // The network's good wells added to a new project as one step.
    void Importuj(TDokumentProjektu& D, const QByteArray& APlik) {
        const TWynikSieci w = TStudnieZSieci().Generuj(TImportSieci::Czytaj(APlik), TRegulySieci::Domyslne());
        QList<const TStudnia*> kopie;
        for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
        D.DodajStudnie(kopie);
    }
};

TEST_F(SiecWProjekcie, RoundTripThroughTheProjectFileKeepsNamesCentresAndLevelsAndTheExportIsValid) {
    TDokumentProjektu d;
    Importuj(d, Wezel());
    d.DodajStudniePredef(Parametry("Z", stJ400, 2));  // a well of the project's own
    ASSERT_EQ(d.LiczbaStudni(), 5);
    d.UstawNazweStudni(0, QStringLiteral("MH1-nowa"));  // pipes follow a renamed well
    d.ZapiszJako(Plik(QStringLiteral("siec.prjx")));
    TInterakcjaSkryptowa pytania;
    const auto o = TDokumentProjektu::Otworz(Plik(QStringLiteral("siec.prjx")), pytania);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(o->Studnia(i)->WezelSieci(), d.Studnia(i)->WezelSieci()) << i;
    EXPECT_FALSE(o->Studnia(4)->WezelSieci());

    const TEksportSieci e = TEksportSieci::Daj(*o->Projekt());
    EXPECT_EQ(e.LiczbaStruktur, 4);
    EXPECT_EQ(e.LiczbaRur, 3);  // P5 ends at the refused MH9
    ASSERT_EQ(e.Pominiete.size(), 1);
    EXPECT_EQ(e.Pominiete[0].Nazwa, QStringLiteral("Z"));

    const QString plik = Plik(QStringLiteral("siec.xml"));
    TEksportSieci::Zapisz(plik, e.Dokument);
    const QString schemat = Schemat();
    ASSERT_FALSE(schemat.isEmpty()) << "LandXML-1.2.xsd not found; set KAMZAR_LANDXML_XSD";
    QProcess xmllint;
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schemat, plik});
    ASSERT_TRUE(xmllint.waitForFinished(60000)) << "xmllint did not run (libxml2-utils)";
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAll().toStdString();

    const TSiecLandXml z = TImportSieci::Czytaj(e.Dokument);
    EXPECT_TRUE(z.Odrzucone.isEmpty());
    ASSERT_EQ(z.Struktury.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const TStudnia& s = *o->Studnia(i);
        const TStrukturaSieci& st = z.Struktury[i];
        EXPECT_EQ(st.Nazwa, s.Nazwa());
        EXPECT_DOUBLE_EQ(st.RzTerenuM, s.RzTerenuM()) << i;
        EXPECT_DOUBLE_EQ(st.RzDnaM, s.RzDnaM()) << i;
        EXPECT_DOUBLE_EQ(st.Wezel.PolnocM, s.WezelSieci()->PolnocM) << i;
        EXPECT_DOUBLE_EQ(st.Wezel.WschodM, s.WezelSieci()->WschodM) << i;
        EXPECT_EQ(st.Wlasciwosci.value(QStringLiteral("typstudni")), TypyProste::Kod(s.TypStudni()));
        EXPECT_EQ(st.Wlasciwosci.value(QStringLiteral("cena")), QString::number(s.Cena(), 'f', 2));
    }
    EXPECT_EQ(z.Rury.value(QStringLiteral("P1")).Poczatek, QStringLiteral("MH1-nowa"));
    EXPECT_EQ(z.Struktury[1].Wezel.Inwerty.size(), 3);
}

TEST_F(SiecWProjekcie, UndoKeepsTheStructureAndAProjectWithoutANetworkIsNotExported) {
    THistoriaUstawienia::Wlaczona = true;
    TDokumentProjektu d;
    d.WlaczHistorie();
    Importuj(d, ProstyOdcinek());
    const std::optional<TWezelSieci> wezel = d.Studnia(1)->WezelSieci();
    ASSERT_TRUE(wezel);
    d.UstawNazweStudni(1, QStringLiteral("X"));
    ASSERT_TRUE(d.Cofnij());
    EXPECT_EQ(d.Studnia(1)->Nazwa(), QStringLiteral("MH2"));
    EXPECT_EQ(d.Studnia(1)->WezelSieci(), wezel);

    // A structure the file gave no place keeps that through the project file, and stays home on export.
    TWezelSieci bezPolozenia = *d.Studnia(2)->WezelSieci();
    bezPolozenia.MaCentrum = false;
    d.Studnia(2)->UstawWezelSieci(bezPolozenia);
    d.ZapiszJako(Plik(QStringLiteral("bez.prjx")));
    TInterakcjaSkryptowa pytania;
    const auto o = TDokumentProjektu::Otworz(Plik(QStringLiteral("bez.prjx")), pytania);
    EXPECT_EQ(o->Studnia(2)->WezelSieci(), bezPolozenia);
    EXPECT_EQ(o->Studnia(1)->WezelSieci(), wezel);
    const TEksportSieci e = TEksportSieci::Daj(*o->Projekt());
    ASSERT_EQ(e.Pominiete.size(), 1);
    EXPECT_EQ(e.Pominiete[0].Nazwa, QStringLiteral("MH3"));
    EXPECT_EQ(e.Pominiete[0].Powod, QStringLiteral("plik sieci nie podał jej położenia"));

    TDokumentProjektu bez;
    bez.DodajStudniePredef(Parametry("S1", stR1000NG, 2));
    try {
        TEksportSieci::Daj(*bez.Projekt());
        FAIL() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("co najmniej dwóch studni z sieci"))) << e.Message().toStdString();
    }
}

}  // namespace
