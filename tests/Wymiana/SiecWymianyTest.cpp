// A network goes onward: its coordinate system through the project file and undo, the LandXML
// export keeping what it read, the IFC 4.3 model with pipes and connected ports, the SWMM file
// read back by our reader, and the GeoPackage checked by GDAL.
#include "Eksport/TEksport.h"
#include "Eksport/TEksportSieci.h"
#include "Encje/UkladWspolrzednych.h"
#include "Helpers/TInterakcja.h"
#include "Import/TImportSWMM.h"
#include "Import/TStudnieZSieci.h"
#include "Wymiana/TEksportGPKG.h"
#include "Wymiana/TEksportIFC.h"
#include "Wymiana/TEksportSWMM.h"
#include "WeWy/TWeWy.h"

#include "DokumentNaKatalogu.h"
#include "NazwaTestu.h"
#include "../Import/SiecLandXml.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

using namespace SiecLandXml;

// Seven manholes, six pipes: Ł1 and Ł4 join at Ł2, on through Ł3, Ł5, Ł6 to Ł7; a storm network
// in CS2000 zone 6 with descriptions and slopes.
QByteArray SiecDeszczowa() {
    // Ł2 is the junction of the branch. K1 arrives at 99.60 and K4 at 99.70, and K2 leaves lower
    // at 99.55, so both inflows fall into the outflow.
    const QByteArray wlot = Inwert("in", "99.60", "K1") + Inwert("in", "99.70", "K4") + Inwert("out", "99.55", "K2");
    // The first coordinate stays at 5570100 while the second grows by 30 per manhole, except Ł4,
    // which sits 30 off to the side of Ł2 and makes the network a branch rather than a straight
    // run. Only Ł1 carries a description, which the later round trips look for.
    QByteArray s = Studnia("Ł1", R"(elevRim="102.5" elevSump="99.9" desc="wpust przy szkole")", "5570100 6540000", "1000", Inwert("out", "99.90", "K1")) +
                   Studnia("Ł2", R"(elevRim="102.4" elevSump="99.55")", "5570100 6540030", "1000", wlot) +
                   Studnia("Ł3", R"(elevRim="102.2" elevSump="99.40")", "5570100 6540060", "1000", Inwert("in", "99.45", "K2") + Inwert("out", "99.40", "K3")) +
                   Studnia("Ł4", R"(elevRim="102.6" elevSump="100.0")", "5570130 6540030", "1000", Inwert("out", "100.00", "K4")) +
                   Studnia("Ł5", R"(elevRim="102.0" elevSump="99.25")", "5570100 6540090", "1000", Inwert("in", "99.30", "K3") + Inwert("out", "99.25", "K5")) +
                   Studnia("Ł6", R"(elevRim="101.8" elevSump="99.10")", "5570100 6540120", "1000", Inwert("in", "99.15", "K5") + Inwert("out", "99.10", "K6")) +
                   Studnia("Ł7", R"(elevRim="101.6" elevSump="99.00")", "5570100 6540150", "1000", Inwert("in", "99.00", "K6"));
    // Collects the Pipe elements that the network file lists after its structures.
    QByteArray r;
    // Each tuple is pipe name, start structure, end structure and diameter. K4, the side branch,
    // is 200 and the rest are 300. Every pipe gets slope 0.5 and the description "kolektor
    // <name>", which the LandXML test reads back for K3.
    for (const auto& [n, od, do_, dn] : std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>>{
             {"K1", "Ł1", "Ł2", "300"}, {"K2", "Ł2", "Ł3", "300"}, {"K3", "Ł3", "Ł5", "300"}, {"K4", "Ł4", "Ł2", "200"}, {"K5", "Ł5", "Ł6", "300"}, {"K6", "Ł6", "Ł7", "300"}})
        r += QByteArray("        <Pipe name=\"") + n + "\" refStart=\"" + od + "\" refEnd=\"" + do_ + "\" desc=\"kolektor " + n +
             "\" slope=\"0.5\"><CircPipe diameter=\"" + dn + "\" material=\"PP\"/></Pipe>\n";
    // Plik builds a sanitary network around the structures and pipes; the two replacements turn it
    // into the storm network in EPSG 2177.
    QByteArray plik = Plik(s, r);
    // QByteArray::replace does nothing when the text is absent, so if the helper ever wrote
    // another network type, the storm checks further on would fail rather than this line.
    plik.replace("pipeNetType=\"sanitary\"", "pipeNetType=\"storm\"");
    // The CoordinateSystem element is what gives the read network its Epsg. Siec() passes that
    // value on to the project, and the IFC and GeoPackage checks expect 2177.
    plik.replace("<PipeNetworks>", "<CoordinateSystem name=\"ETRF2000-PL / CS2000/18\" epsgCode=\"2177\"/>\n  <PipeNetworks>");
    return plik;
}

// ISO 10303-21 as the program writes it, one entity a line: type and top-level attributes.
struct TEncja {
    // Entity type as written in the file, upper case, for example IFCPIPESEGMENT.
    QByteArray Typ;
    // Top-level attributes as raw text: strings keep their quotes, nested lists such as (#1,#2)
    // stay whole, and unset values stay as $ or *.
    QList<QByteArray> Atrybuty;
};

// Maps each entity number to its type and top-level attributes. For "#5=IFCX('a,b',(#1,#2),$);"
// the attributes are "'a,b'", "(#1,#2)" and "$". Lines that are not one whole entity, such as the
// header or an entity split over lines, are skipped. A repeated number keeps the last entity read.
QHash<int, TEncja> CzytajSpf(const QByteArray& APlik) {
    QHash<int, TEncja> w;
    // Anchored at both ends, so the entity must fill the whole line, ending in ");".
    static const QRegularExpression linia(QStringLiteral("^#(\\d+)=([A-Z0-9_]+)\\((.*)\\);$"));
    for (const QByteArray& l : APlik.split('\n')) {
        const QRegularExpressionMatch m = linia.match(QString::fromLatin1(l));
        if (!m.hasMatch()) continue;
        TEncja e{m.captured(2).toLatin1(), {}};
        const QByteArray a = m.captured(3).toLatin1();
        int glebokosc = 0;
        bool tekst = false;
        QByteArray biezacy;
        // Commas split attributes only outside quotes and outside brackets. A doubled quote inside
        // a string toggles the flag twice and leaves it unchanged, and brackets inside strings do
        // not change the depth.
        for (char c : a) {
            if (c == '\'') tekst = !tekst;
            if (!tekst && c == '(') ++glebokosc;
            if (!tekst && c == ')') --glebokosc;
            if (!tekst && glebokosc == 0 && c == ',') {
                e.Atrybuty << biezacy;
                biezacy.clear();
            } else {
                biezacy += c;
            }
        }
        // The text after the last comma is the final attribute; an empty argument list yields one
        // empty attribute.
        e.Atrybuty << biezacy;
        w.insert(m.captured(1).toInt(), e);
    }
    return w;
}

// All #n references found anywhere in the attribute, in their order, including those inside nested
// lists. A single reference gives a list of one, and text with none gives an empty list.
QList<int> Referencje(const QByteArray& AAtrybut) {
    QList<int> w;
    static const QRegularExpression ref(QStringLiteral("#(\\d+)"));
    for (auto it = ref.globalMatch(QString::fromLatin1(AAtrybut)); it.hasNext();) w << it.next().captured(1).toInt();
    return w;
}

// Fixture built on a directory-backed document base: Siec turns a LandXML network into a project,
// Zapisz puts bytes on disk for outside tools, and Kineta names a well's channel base for
// comparisons.
class SiecWymiany : public DokumentNaKatalogu {
protected:
    // Reads the network, generates wells from it with the default rules and adds them to a new
    // document. The coordinate system is set last, so with history on it becomes an undoable step
    // after the wells.
    std::unique_ptr<TDokumentProjektu> Siec(const QByteArray& APlik = SiecDeszczowa()) {
        auto d = std::make_unique<TDokumentProjektu>();
        // History is switched on only when the global setting is on; the coordinate-system test
        // turns it on so that Cofnij has a step to undo.
        if (THistoriaUstawienia::Wlaczona) d->WlaczHistorie();
        const TSiecLandXml siec = TImportSieci::Czytaj(APlik);
        const TWynikSieci w = TStudnieZSieci().Generuj(siec, TRegulySieci::Domyslne());
        // Every structure of the network must have become a well, or later counts such as 7
        // chambers would not hold.
        EXPECT_TRUE(w.Odrzucone.isEmpty());
        QList<const TStudnia*> kopie;
        // The list holds non-owning pointers into w, which keeps the wells through their unique
        // pointers until the function returns.
        for (const TStudniaZSieci& s : w.Studnie) kopie.append(s.Studnia.get());
        d->DodajStudnie(kopie);
        // An Epsg of 0 means the file named no system, and the project is then left as it is.
        if (siec.Epsg) d->UstawUkladWspolrzednych(siec.Epsg);
        return d;
    }
    // Writes the bytes into the fixture's directory and returns the path, for tools that read
    // files rather than memory.
    QString Zapisz(const QString& ANazwa, const QByteArray& ADane) {
        const QString p = Plik(ANazwa);
        TEksport::ZapiszDane(p, ADane);
        return p;
    }
    // Index of the first channel-base element of the well, or an empty string when it has none, so
    // two wells can be compared by their base.
    static QString Kineta(const TStudnia& S) {
        const TElement* k = S.Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
        return k ? k->Indeks() : QString();
    }
};

// The system read from LandXML must survive undo, saving and reopening, and the project's own
// stream. A document that never had one returns to 0 on undo, and a file without the element opens
// as local.
TEST_F(SiecWymiany, CoordinateSystemGoesThroughTheProjectFileAndUndoAndOlderFilesOpenLocal) {
    THistoriaUstawienia::Wlaczona = true;
    auto d = Siec();
    // 2177 comes from the CoordinateSystem element that SiecDeszczowa inserts.
    EXPECT_EQ(d->Projekt()->UkladWspolrzednych(), 2177);
    d->UstawUkladWspolrzednych(2180);
    // Undo must restore the system read from the file, not fall back to local.
    ASSERT_TRUE(d->Cofnij());
    EXPECT_EQ(d->Projekt()->UkladWspolrzednych(), 2177);
    d->UstawUkladWspolrzednych(2180);
    d->ZapiszJako(Plik(QStringLiteral("u.prjx")));
    TInterakcjaSkryptowa pytania;
    // The scripted interaction answers any questions that opening a file may ask, so the test
    // never waits on a dialog.
    auto o = TDokumentProjektu::Otworz(Plik(QStringLiteral("u.prjx")), pytania);
    EXPECT_EQ(o->Projekt()->UkladWspolrzednych(), 2180);
    // The manhole description travels through the project file with the network node.
    EXPECT_EQ(o->Studnia(0)->WezelSieci()->Opis, QStringLiteral("wpust przy szkole"));
    {
        TProjekt kopia(nullptr);
        // The project's own stream is a second path besides the file, and it must carry the system
        // too.
        kopia.PrzywrocWlasne(d->Projekt()->DajStrumienWlasny());
        EXPECT_EQ(kopia.UkladWspolrzednych(), 2180);
    }
    TDokumentProjektu u;
    u.WlaczHistorie();
    TrzyStudnie(u);
    u.UstawUkladWspolrzednych(2178);
    ASSERT_TRUE(u.Cofnij());
    // A project that started without a system goes back to 0, the local value, when its first
    // setting is undone.
    EXPECT_EQ(u.Projekt()->UkladWspolrzednych(), 0);


    // A file written before the setting existed has no <UkladWspolrzednych>.
    QByteArray tresc = TWeWy(nullptr).DajDokument(o->Projekt());
    // Asserting first that the element is written as "EPSG:2180" keeps the removal below from
    // passing without effect.
    ASSERT_TRUE(tresc.contains("<UkladWspolrzednych>EPSG:2180</UkladWspolrzednych>"));
    tresc.replace("<UkladWspolrzednych>EPSG:2180</UkladWspolrzednych>", "");
    TWeWy we(nullptr);
    // Reading the document with the element cut out stands for an older file; it must open with 0,
    // not with a leftover value.
    const std::unique_ptr<TProjekt> stary(we.CzytajDokument(tresc));
    EXPECT_EQ(stary->UkladWspolrzednych(), 0);
    // The EPSG prefix is accepted in lower case as well.
    EXPECT_EQ(UkladWspolrzednych::ZTekstu(QStringLiteral("epsg:2176")), 2176);
    EXPECT_EQ(UkladWspolrzednych::ZTekstu(QStringLiteral("lokalny")), 0);
    // A zone name with no EPSG code is not recognised, and the result tests false.
    EXPECT_FALSE(UkladWspolrzednych::ZTekstu(QStringLiteral("CS2000")));
}

// The exported LandXML must validate against the 1.2 schema and, read back by the importer, give
// the same network type, system, descriptions and slope.
TEST_F(SiecWymiany, LandXmlExportKeepsNetworkTypeCoordinateSystemDescriptionsAndSlopes) {
    auto d = Siec();
    const TEksportSieci e = TEksportSieci::Daj(*d->Projekt());
    const QString plik = Zapisz(QStringLiteral("s.xml"), e.Dokument);
    QProcess xmllint;
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    // xmllint with --noout prints only errors. The schema comes from the source tree named by an
    // environment variable, and merged channels put any message into the failure output.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                              qEnvironmentVariable("KAMZAR_SOURCE_DIR") + QStringLiteral("/tests/Import/dane/LandXML-1.2.xsd"), plik});
    // Waits up to 60 seconds; a hung or missing xmllint fails here instead of blocking the suite.
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAll().toStdString();
    EXPECT_TRUE(e.Dokument.contains("pipeNetType=\"storm\""));
    const TSiecLandXml z = TImportSieci::Czytaj(e.Dokument);
    EXPECT_EQ(z.Epsg, 2177);
    EXPECT_EQ(z.Struktury[0].Wezel.Opis, QStringLiteral("wpust przy szkole"));
    EXPECT_EQ(z.Struktury[0].Wezel.TypSieci, QStringLiteral("storm"));
    EXPECT_EQ(z.Rury.value(QStringLiteral("K3")).Opis, QStringLiteral("kolektor K3"));
    // 0.5 is exact in binary, so an exact comparison is sound after the text round trip.
    EXPECT_EQ(z.Rury.value(QStringLiteral("K3")).Spadek, 0.5);
}

// Parses the IFC 4.3 output with CzytajSpf and groups entities by type. It checks counts, that
// ports are connected and nested, system membership, the map conversion and manhole property
// values, and then, if available, an outside reader.
TEST_F(SiecWymiany, Ifc43ConnectsChambersAndPipesPortToPortAtTheirMapPosition) {
    auto d = Siec();
    // The eighth chamber belongs to the project, not the network, so it counts among the chambers
    // but gets no ports and stays out of the system.
    d->DodajStudniePredef(Parametry("Z", stJ400, 2));  // a well of the project's own, placed beside the network
    const QByteArray ifc = EksportIFC::DajProjekt(*d->Projekt(), QStringLiteral("s.ifc"));
    ASSERT_TRUE(ifc.contains("FILE_SCHEMA(('IFC4X3_ADD2'));"));
    const QHash<int, TEncja> e = CzytajSpf(ifc);
    QHash<QByteArray, QList<int>> wg;
    for (auto it = e.cbegin(); it != e.cend(); ++it) wg[it->Typ] << it.key();
    // 7 network chambers plus the project's own well give 8.
    EXPECT_EQ(wg.value("IFCDISTRIBUTIONCHAMBERELEMENT").size(), 8);
    EXPECT_EQ(wg.value("IFCPIPESEGMENT").size(), 6);
    // Each of the 6 pipes has a port at both ends, and each end meets a chamber port: 12 pipe
    // ports plus 12 chamber ports give 24, joined in 12 connections.
    EXPECT_EQ(wg.value("IFCDISTRIBUTIONPORT").size(), 24);
    ASSERT_EQ(wg.value("IFCRELCONNECTSPORTS").size(), 12);

    // Every port in exactly one connection, from an outflow port to an inflow port.
    QHash<int, int> polaczenia;
    for (int r : wg.value("IFCRELCONNECTSPORTS")) {
        // In IfcRelConnectsPorts attribute 4 is the relating port and 5 the related port; value(0)
        // gives 0 for a missing reference, which then fails the checks below.
        const int a = Referencje(e[r].Atrybuty[4]).value(0), b = Referencje(e[r].Atrybuty[5]).value(0);
        ++polaczenia[a];
        ++polaczenia[b];
        // In IfcDistributionPort attribute 7 is the flow direction and 9 the system type; the
        // relating side must be the source and the related side the sink.
        EXPECT_EQ(e[a].Atrybuty[7], ".SOURCE.");
        EXPECT_EQ(e[b].Atrybuty[7], ".SINK.");
        EXPECT_EQ(e[a].Atrybuty[9], ".STORMWATER.");
    }
    // A count of 1 for every port means none was left unconnected or used twice.
    for (int p : wg.value("IFCDISTRIBUTIONPORT")) EXPECT_EQ(polaczenia.value(p), 1) << p;
    // Each port nested in one element.
    QHash<int, int> zagniezdzone;
    for (int r : wg.value("IFCRELNESTS"))
        for (int p : Referencje(e[r].Atrybuty[5])) ++zagniezdzone[p];
    for (int p : wg.value("IFCDISTRIBUTIONPORT")) EXPECT_EQ(zagniezdzone.value(p), 1) << p;

    // The system groups the seven network chambers and the six pipes, not the project's own well.
    ASSERT_EQ(wg.value("IFCDISTRIBUTIONSYSTEM").size(), 1);
    // Attribute 6 of IfcDistributionSystem is its predefined type.
    EXPECT_EQ(e[wg.value("IFCDISTRIBUTIONSYSTEM")[0]].Atrybuty[6], ".STORMWATER.");
    ASSERT_EQ(wg.value("IFCRELASSIGNSTOGROUP").size(), 1);
    // Attribute 4 of IfcRelAssignsToGroup lists the members: 7 chambers plus 6 pipes make 13,
    // without the project's own well.
    EXPECT_EQ(Referencje(e[wg.value("IFCRELASSIGNSTOGROUP")[0]].Atrybuty[4]).size(), 13);

    ASSERT_EQ(wg.value("IFCMAPCONVERSION").size(), 1);
    const TEncja& mapa = e[wg.value("IFCMAPCONVERSION")[0]];
    // Attribute 1 of IfcMapConversion is the target CRS, whose first attribute is its name.
    EXPECT_EQ(e[Referencje(mapa.Atrybuty[1])[0]].Atrybuty[0], "'EPSG:2177'");
    // Ł1 lies at 5570100 6540000 in the LandXML order, and the map origin takes its easting
    // 6540000 and northing 5570100; the trailing dot is how the file format writes a real number.
    EXPECT_EQ(mapa.Atrybuty[2], "6540000.");  // eastings of the whole-metre origin
    EXPECT_EQ(mapa.Atrybuty[3], "5570100.");

    // Levels of a manhole measured from the ground, in the manhole's own set; Ł2 takes a drop.
    QHash<QByteArray, QByteArray> wartosci;
    // Property sets are sorted by entity number because QHash order is arbitrary, so the loop
    // picks the same first manhole set on every run.
    QList<int> zestawy = wg.value("IFCPROPERTYSET");
    std::sort(zestawy.begin(), zestawy.end());
    for (int z : zestawy) {
        if (e[z].Atrybuty[2] != "'Pset_DistributionChamberElementTypeManhole'") continue;
        // In IfcPropertySet attribute 4 lists the properties; in IfcPropertySingleValue attribute
        // 0 is the name and 2 the value. The key joins set name and property name.
        for (int w : Referencje(e[z].Atrybuty[4])) wartosci.insert(e[z].Atrybuty[2] + e[w].Atrybuty[0], e[w].Atrybuty[2]);
        break;
    }
    // For Ł1, rim 102.5 minus sump 99.9 gives 2.6, a depth below ground rather than an elevation.
    EXPECT_EQ(wartosci.value("'Pset_DistributionChamberElementTypeManhole''InvertLevel'"), "IFCPOSITIVELENGTHMEASURE(2.6)");
    EXPECT_EQ(wartosci.value("'Pset_DistributionChamberElementTypeManhole''IsShallow'"), "IFCBOOLEAN(.F.)");
    // An absolute elevation written as a plain length measure would show up in this form.
    EXPECT_FALSE(ifc.contains("'InvertLevel',$,IFCLENGTHMEASURE"));
    EXPECT_TRUE(ifc.contains("\\X2\\0141\\X0\\1"));  // Ł1

    // IFC4 stays as it was: chambers alone.
    const QByteArray ifc4 = EksportIFC::DajProjekt(*d->Projekt(), QString(), QDateTime::currentDateTime(), EksportIFC::TSchemat::IFC4);
    EXPECT_TRUE(ifc4.contains("FILE_SCHEMA(('IFC4'));"));
    EXPECT_FALSE(ifc4.contains("IFCPIPESEGMENT"));

    // An independent reader: web-ifc from the npm registry, when the test packages brought it.
    const QString modul = qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/npm/node_modules/web-ifc");
    // Without node or the package the test prints a skip notice and returns, so it passes on the
    // checks done so far.
    if (!QFileInfo::exists(modul) || QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
        std::cout << "[ POMINIĘTO ] web-ifc: brak node albo pakietu web-ifc w build/npm (scripts/npm-testy.sh)\n";
        return;
    }
    const QString plik = Zapisz(QStringLiteral("s.ifc"), ifc);
    QProcess node;
    node.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // NODE_PATH lets the reader script's require find web-ifc in the build directory rather than
    // beside the script.
    srodowisko.insert(QStringLiteral("NODE_PATH"), qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/npm/node_modules"));
    node.setProcessEnvironment(srodowisko);
    node.start(QStringLiteral("node"), {qEnvironmentVariable("KAMZAR_SOURCE_DIR") + QStringLiteral("/tests/Support/czytniki/czytaj_ifc.js"), plik});
    ASSERT_TRUE(node.waitForFinished(120000));
    const QByteArray wynik = node.readAll();
    ASSERT_EQ(node.exitCode(), 0) << wynik.toStdString();
    // The reader may log lines before its result, so only the last line of the trimmed output is
    // parsed as the JSON summary.
    const QJsonObject j = QJsonDocument::fromJson(wynik.trimmed().split('\n').last()).object();
    EXPECT_EQ(j.value(QStringLiteral("schemat")).toString(), QStringLiteral("IFC4X3_ADD2"));
    EXPECT_EQ(j.value(QStringLiteral("komory")).toInt(), 8);
    EXPECT_EQ(j.value(QStringLiteral("rury")).toInt(), 6);
    EXPECT_EQ(j.value(QStringLiteral("porty")).toInt(), 24);
    EXPECT_EQ(j.value(QStringLiteral("polaczenia")).toInt(), 12);
    // The outside reader must decode the escaped name back to Ł1.
    EXPECT_EQ(j.value(QStringLiteral("nazwa")).toString(), QStringLiteral("Ł1"));
}

// Exports to SWMM, reads the text back with the program's own reader and generates wells again.
// Matched by index, every well must keep its name, levels, type, channel base and easting.
TEST_F(SiecWymiany, SwmmRoundTripGivesTheSameWellsLevelsAndBases) {
    auto d = Siec();
    const TEksportSWMM e = TEksportSWMM::Daj(*d->Projekt());
    // 7 nodes and 6 conduits mirror the 7 manholes and 6 pipes.
    EXPECT_EQ(e.LiczbaWezlow, 7);
    EXPECT_EQ(e.LiczbaKanalow, 6);
    for (const char* sekcja : {"[TITLE]", "[OPTIONS]", "[JUNCTIONS]", "[OUTFALLS]", "[CONDUITS]", "[XSECTIONS]", "[COORDINATES]"})
        EXPECT_TRUE(e.Dokument.contains(sekcja)) << sekcja;
    const TSiecLandXml z = TImportSWMM::Czytaj(e.Dokument);
    EXPECT_TRUE(z.Odrzucone.isEmpty());
    EXPECT_EQ(z.Struktury.value(0).Wezel.Siec, QStringLiteral("K1"));  // read again, the same network
    const TWynikSieci w = TStudnieZSieci().Generuj(z, TRegulySieci::Domyslne());
    // Wells are compared by position, so the round trip must also keep their order.
    ASSERT_EQ(static_cast<int>(w.Studnie.size()), d->LiczbaStudni());
    for (int i = 0; i < d->LiczbaStudni(); ++i) {
        const TStudnia& a = *d->Studnia(i);
        const TStudnia& b = *w.Studnie[static_cast<size_t>(i)].Studnia;
        EXPECT_EQ(b.Nazwa(), a.Nazwa());
        // A tolerance of 1 mm allows for levels written with limited decimals in the SWMM text.
        EXPECT_NEAR(b.RzTerenuM(), a.RzTerenuM(), 0.001) << i;
        EXPECT_NEAR(b.RzDnaM(), a.RzDnaM(), 0.001) << i;
        EXPECT_EQ(b.TypStudni(), a.TypStudni()) << i;
        EXPECT_EQ(Kineta(b), Kineta(a)) << i;
        EXPECT_NEAR(b.WezelSieci()->WschodM, a.WezelSieci()->WschodM, 0.001);
    }
}

// One reader case. A NaN ground level means the file must be refused, and Blad is then a fragment
// the error message must contain.
struct TPrzypadekSwmm {
    const char* Nazwa;
    QByteArray Plik;
    double RzTerenuM;  // of J1; NaN: refused
    double RzDnaM;
    const char* Blad = "";
};

// Parameterised over TPrzypadekSwmm, one test per case, named from the case's Nazwa.
class CzytnikSwmm : public ::testing::TestWithParam<TPrzypadekSwmm> {};

QByteArray Swmm(const QByteArray& AOpcje, const QByteArray& AWezly, const QByteArray& AKanaly) {
    return "[TITLE]\nTest\n\n[OPTIONS]\n" + AOpcje + "\n[JUNCTIONS]\n;;Name Elev MaxDepth\n" + AWezly +
           "\n[OUTFALLS]\nO1 95 FREE NO\n\n[CONDUITS]\n" + AKanaly + "\n[XSECTIONS]\nC1 CIRCULAR 0.3 0 0 0 1\n\n[COORDINATES]\nJ1 100 200\nO1 130 200\n";
}

// Refusing cases must throw ESiecSWMM with the expected fragment; accepting cases must give J1 the
// expected ground and bottom levels.
TEST_P(CzytnikSwmm, ReadsUnitsOffsetsEncodingsAndRefusesABadLine) {
    const TPrzypadekSwmm& c = GetParam();
    // FAIL() returns from the try block, so a file read without a refusal ends the test there.
    if (std::isnan(c.RzTerenuM)) {
        try {
            TImportSWMM::Czytaj(c.Plik);
            FAIL() << "no refusal";
        } catch (const ESiecSWMM& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Blad))) << e.Message().toStdString();
        }
        return;
    }
    const TSiecLandXml s = TImportSWMM::Czytaj(c.Plik);
    ASSERT_GE(s.Struktury.size(), 1);
    // The structure's name and the name its network node points to must agree.
    EXPECT_EQ(s.Struktury[0].Nazwa, s.Struktury[0].Wezel.Struktura);
    EXPECT_NEAR(s.Struktury[0].RzTerenuM, c.RzTerenuM, 1e-6);
    EXPECT_NEAR(s.Struktury[0].RzDnaM, c.RzDnaM, 1e-6);
}

// Case by case: J1 at 97 with depth 3 gives ground 100; an offset of 0.5 read as depth gives a
// bottom of 97.5, and read as an elevation 97.2. CFS means feet: 100 ft is 30.48 m and 110 ft is
// 33.528 m. A star takes the node invert 97, as do tab-separated rows with missing offsets. The
// non-ASCII name is also changed in COORDINATES. A word in place of a number fails at row 8, and
// an unknown unit at row 5.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, CzytnikSwmm,
    ::testing::Values(
        TPrzypadekSwmm{"metry i przesuniecia jako glebokosc", Swmm("FLOW_UNITS LPS\n", "J1 97 3\n", "C1 J1 O1 30 0.011 0.5 0\n"), 100, 97.5},
        TPrzypadekSwmm{"rzedne przesuniec", Swmm("FLOW_UNITS CMS\nLINK_OFFSETS ELEVATION\n", "J1 97 3\n", "C1 J1 O1 30 0.011 97.2 95\n"), 100, 97.2},
        TPrzypadekSwmm{"stopy", Swmm("FLOW_UNITS CFS\n", "J1 100 10\n", "C1 J1 O1 100 0.011 0 0\n"), 33.528, 30.48},
        TPrzypadekSwmm{"gwiazdka to dno wezla", Swmm("LINK_OFFSETS ELEVATION\n", "J1 97 3 ; komentarz\n", "C1 J1 O1 30 0.011 * *\n"), 100, 97},
        TPrzypadekSwmm{"puste kolumny", Swmm("", "J1    97    3\n\n", "C1\tJ1\tO1\t30\t0.011\n"), 100, 97},
        TPrzypadekSwmm{"Windows-1250", Swmm("", "J\xb3 97 3\n", "C1 J\xb3 O1 30 0.011\n").replace("J1 100", "J\xb3 100"), 100, 97},
        TPrzypadekSwmm{"zla liczba", Swmm("", "J1 97 trzy\n", "C1 J1 O1 30 0.011\n"), NAN, 0, "sekcja [JUNCTIONS], wiersz 8: niepoprawna liczba „trzy”"},
        TPrzypadekSwmm{"nieznane jednostki", Swmm("FLOW_UNITS XYZ\n", "J1 97 3\n", "C1 J1 O1 30 0.011\n"), NAN, 0, "sekcja [OPTIONS], wiersz 5"}),
    [](const ::testing::TestParamInfo<TPrzypadekSwmm>& I) { return NazwaTestu(I.param.Nazwa); });

// Writes the GeoPackage and, where GDAL's tools are installed, checks layers, geometry types,
// counts, system and attributes with ogrinfo, then runs GDAL's GeoPackage validator.
TEST_F(SiecWymiany, GeoPackageIsValidForGdalWithOneFeaturePerWellAndPipe) {
    auto d = Siec();
    const TEksportGPKG g = TEksportGPKG::Daj(*d->Projekt());
    EXPECT_EQ(g.LiczbaStudni, 7);
    EXPECT_EQ(g.LiczbaKanalow, 6);
    // The file is written before the tool check, so the export itself runs even where ogrinfo is
    // missing.
    const QString plik = Zapisz(QStringLiteral("s.gpkg"), g.Dane);
    if (QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty()) {
        std::cout << "[ POMINIĘTO ] ogrinfo: brak pakietu gdal-bin\n";
        return;
    }
    QProcess ogr;
    ogr.setProcessChannelMode(QProcess::MergedChannels);
    // -ro opens read-only, -al lists all layers and -so prints only the summary, which holds layer
    // names, geometry, feature counts and field types.
    ogr.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), plik});
    ASSERT_TRUE(ogr.waitForFinished(60000));
    const QString o = QString::fromUtf8(ogr.readAll());
    EXPECT_EQ(ogr.exitCode(), 0) << o.toStdString();
    EXPECT_TRUE(o.contains(QStringLiteral("Layer name: studnie"))) << o.toStdString();
    EXPECT_TRUE(o.contains(QStringLiteral("Geometry: 3D Point")));
    EXPECT_TRUE(o.contains(QStringLiteral("Geometry: 3D Line String")));
    // 7 point features for the wells and 6 line features for the pipes.
    EXPECT_TRUE(o.contains(QStringLiteral("Feature Count: 7")));
    EXPECT_TRUE(o.contains(QStringLiteral("Feature Count: 6")));
    // The layer's system must be the one named by EPSG 2177.
    EXPECT_TRUE(o.contains(QStringLiteral("CS2000/18")));
    EXPECT_TRUE(o.contains(QStringLiteral("rz_dna: Real")));
    // A finished QProcess can be started again. This query prints the full first well, whose name
    // must be Ł1.
    ogr.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), plik, QStringLiteral("studnie"), QStringLiteral("-where"), QStringLiteral("fid = 1")});
    ASSERT_TRUE(ogr.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(ogr.readAll()).contains(QStringLiteral("nazwa (String) = Ł1")));

    // Fixed install path of the validator script; without it the test skips that step.
    const QString walidator = QStringLiteral("/usr/lib/python3/dist-packages/osgeo_utils/samples/validate_gpkg.py");
    if (!QFileInfo::exists(walidator)) {
        std::cout << "[ POMINIĘTO ] walidator GeoPackage: brak pakietu python3-gdal\n";
        return;
    }
    QProcess v;
    v.setProcessChannelMode(QProcess::MergedChannels);
    v.start(QStringLiteral("/usr/bin/python3"), {walidator, plik});
    ASSERT_TRUE(v.waitForFinished(120000));
    EXPECT_EQ(v.exitCode(), 0) << v.readAll().toStdString();
}

}  // namespace
