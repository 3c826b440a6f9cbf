// A sewer network through the batch tool: refused structures keep the project as it was unless
// skipped, the report names each well's structure, base and notes, and the network goes back out.
#include "KamzarCli.h"

#include "../Import/SiecLandXml.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

using namespace SiecLandXml;

// Every test works on one project file, p.prjx, in the fixture's folder. Each importuj call
// rewrites siec.xml, so a later import replaces the network text of the one before.
class SiecCli : public KamzarCli {
protected:
    QString projekt() const { return sciezka(QStringLiteral("p.prjx")); }
    QByteArray czytaj(const QString& APlik) const {
        QFile f(APlik);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // EXPECT is used rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void. If the open fails, the tool still runs on whatever file is there.
    Wynik importuj(const QByteArray& ASiec, const QStringList& AOpcje = {}) {
        QFile f(sciezka(QStringLiteral("siec.xml")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ASiec);
        f.close();
        // Extra options are appended after the two positional paths, the project and the network
        // file.
        return uruchom(QStringList{QStringLiteral("projekt"), QStringLiteral("importuj-siec"), projekt(), sciezka(QStringLiteral("siec.xml"))} + AOpcje);
    }
};

TEST_F(SiecCli, ImportsWithOptionsRefusesWholeUnlessSkippingAndExportsBack) {
    ASSERT_EQ(uruchom({QStringLiteral("projekt"), QStringLiteral("nowy"), projekt()}).kod, 0);
    const QByteArray przed = czytaj(projekt());
    QByteArray siec = ProstyOdcinek();
    siec.replace("<Struct name=\"MH3\" elevRim=\"101.5\"", "<Struct name=\"MH3\" elevRim=\"121.5\"");  // 21.8 m deep
    // Exit code 2 means refused data. The project bytes must equal those taken before, so a
    // refused import writes nothing to the project.
    const Wynik odmowa = importuj(siec);
    EXPECT_EQ(odmowa.kod, 2);
    EXPECT_TRUE(odmowa.bledy.contains(QStringLiteral("Studnia „MH3” (wiersz 18): głębokość 21,800 m poza zakresem od 0 do 10 m"))) << qPrintable(odmowa.bledy);
    EXPECT_EQ(czytaj(projekt()), przed);

    // --pomin-bledne drops MH3 instead of refusing the whole network. The lowercase class d400 is
    // expected back as D400, and the --linia value gives the R1000 that MH2's well type is checked
    // against.
    const Wynik w = importuj(siec, {QStringLiteral("--pomin-bledne"), QStringLiteral("--klasa"), QStringLiteral("d400"), QStringLiteral("--linia"),
                                    QStringLiteral("1,0=R1000")});
    ASSERT_EQ(w.kod, 0) << qPrintable(w.bledy);
    const QJsonObject o = w.json().object();
    EXPECT_EQ(o.value(QStringLiteral("Dodano")).toInt(), 2);
    EXPECT_EQ(o.value(QStringLiteral("LiczbaStudni")).toInt(), 2);
    const QJsonArray studnie = o.value(QStringLiteral("Studnie")).toArray();
    ASSERT_EQ(studnie.size(), 2);
    // The test relies on MH2 being the second entry of Studnie, with the network's order kept.
    const QJsonObject mh2 = studnie[1].toObject();
    EXPECT_EQ(mh2.value(QStringLiteral("Struktura")).toString(), QStringLiteral("MH2"));
    EXPECT_EQ(mh2.value(QStringLiteral("TypStudni")).toString(), QStringLiteral("R1000"));
    EXPECT_EQ(mh2.value(QStringLiteral("KlasaZwienczenia")).toString(), QStringLiteral("D400"));
    // The 99.9 bottom level is the same value the export writes back as elevSump.
    EXPECT_DOUBLE_EQ(mh2.value(QStringLiteral("RzDnaM")).toDouble(), 99.9);
    // Only the leading code followed by a space is checked, not the rest of the channel text.
    EXPECT_TRUE(mh2.value(QStringLiteral("Kineta")).toString().startsWith(QStringLiteral("3111032000 "))) << qPrintable(mh2.value(QStringLiteral("Kineta")).toString());
    EXPECT_GT(mh2.value(QStringLiteral("Cena")).toDouble(), 0);
    const QJsonArray odrzucone = o.value(QStringLiteral("Odrzucone")).toArray();
    ASSERT_EQ(odrzucone.size(), 1);
    EXPECT_EQ(odrzucone[0].toObject().value(QStringLiteral("Nazwa")).toString(), QStringLiteral("MH3"));

    // The export reads the project saved by the skipping import, so its counts come from what that
    // import kept.
    const Wynik e = uruchom({QStringLiteral("projekt"), QStringLiteral("eksport-siec"), projekt(), QStringLiteral("-o"), sciezka(QStringLiteral("wynik.xml"))});
    ASSERT_EQ(e.kod, 0) << qPrintable(e.bledy);
    EXPECT_EQ(e.json().object().value(QStringLiteral("Studnie")).toInt(), 2);
    EXPECT_EQ(e.json().object().value(QStringLiteral("Rury")).toInt(), 1);
    // elevRim is matched as "102" without a fraction, so this check depends on the export's number
    // format.
    EXPECT_TRUE(czytaj(sciezka(QStringLiteral("wynik.xml"))).contains("<Struct name=\"MH2\" elevRim=\"102\" elevSump=\"99.9\">"));

    const Wynik zly = importuj("<LandXML><PipeNetworks>");
    EXPECT_EQ(zly.kod, 2);
    // Only the start up to "kolumna " is fixed, because the column of the parse failure in the
    // truncated XML is left open.
    EXPECT_TRUE(zly.bledy.startsWith(QStringLiteral("Plik LandXML jest uszkodzony (wiersz 1, kolumna "))) << qPrintable(zly.bledy);
    // A --linia value without the pair form is a usage error, exit code 1. That keeps it apart
    // from code 2 for bad network data.
    const Wynik uzycie = importuj(siec, {QStringLiteral("--linia"), QStringLiteral("R1000")});
    EXPECT_EQ(uzycie.kod, 1);
}

}  // namespace
