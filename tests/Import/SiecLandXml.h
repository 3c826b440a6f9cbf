/*
 * Builds LandXML network files as byte strings for the tests, out of small pieces that each give
 * one element. Inwert and Rura give single Invert and Pipe elements, Studnia wraps inverts into a
 * round Struct, and Plik puts structures and pipes into one PipeNetwork named K1 inside a whole
 * document. ProstyOdcinek and PiecStudni compose full networks from these. No value is escaped, so
 * every argument must already be text that may stand in XML as given.
 */
#pragma once
// Small LandXML networks as design programs write them, for the network import and export tests.
#include <QByteArray>
#include <QString>

namespace SiecLandXml {

// The metric Units content that Plik uses unless a test passes other units in its place.
inline const char* Metryczne =
    R"(<Metric areaUnit="squareMeter" linearUnit="meter" volumeUnit="cubicMeter" temperatureUnit="celsius" pressureUnit="HPA" diameterUnit="millimeter"/>)";

// A whole file around the structures and pipes of one network.
inline QByteArray Plik(const QByteArray& AStruktury, const QByteArray& ARury, const QByteArray& AJednostki = Metryczne,
                       const QByteArray& ANaglowek = R"(<?xml version="1.0" encoding="UTF-8"?>)",
                       const QByteArray& APrzestrzen = "http://www.landxml.org/schema/LandXML-1.2") {
    // Order in the result: the declaration from ANaglowek, the root with APrzestrzen as its
    // default namespace, Units, then one network whose Structs come before its Pipes. AStruktury
    // and ARury go in as given, so either may be empty, as in Plik({}, {}).
    return ANaglowek + "\n<LandXML xmlns=\"" + APrzestrzen + "\" date=\"2026-01-01\" time=\"10:00:00\" version=\"1.2\">\n"
           "  <Units>" + AJednostki + "</Units>\n"
           "  <PipeNetworks>\n    <PipeNetwork name=\"K1\" pipeNetType=\"sanitary\">\n"
           "      <Structs>\n" + AStruktury + "      </Structs>\n"
           "      <Pipes>\n" + ARury + "      </Pipes>\n"
           "    </PipeNetwork>\n  </PipeNetworks>\n</LandXML>\n";
}

// A round manhole; AInwerty holds its Invert elements.
inline QByteArray Studnia(const char* ANazwa, const char* ARzedne, const char* ACentrum, const char* ASrednica,
                          const QByteArray& AInwerty, const QByteArray& ACechy = {}) {
    // ARzedne is pasted inside the start tag, so it must be whole attributes such as
    // elevRim="102.5" elevSump="100.0". ACentrum becomes the Center text, two numbers split by a
    // space, and ACechy, empty unless given, follows the inverts.
    return QByteArray("        <Struct name=\"") + ANazwa + "\" " + ARzedne + ">\n          <Center>" + ACentrum +
           "</Center>\n          <CircStruct diameter=\"" + ASrednica + "\"/>\n" + AInwerty + ACechy + "        </Struct>\n";
}

inline QByteArray Inwert(const char* AKierunek, const char* ARzedna, const char* ARura) {
    return QByteArray("          <Invert elev=\"") + ARzedna + "\" flowDir=\"" + AKierunek + "\" refPipe=\"" + ARura + "\"/>\n";
}

// Material is always PVC here, so pipes of another material are written out by hand, as P3 and P4
// in PiecStudni.
inline QByteArray Rura(const char* ANazwa, const char* AOd, const char* ADo, const char* ASrednica) {
    return QByteArray("        <Pipe name=\"") + ANazwa + "\" refStart=\"" + AOd + "\" refEnd=\"" + ADo + "\"><CircPipe diameter=\"" +
           ASrednica + "\" material=\"PVC\"/></Pipe>\n";
}

// MH1 -> MH2 -> MH3 along one line, DN200 pipes, 1 m manholes.
inline QByteArray ProstyOdcinek() {
    // Centres lie 30 m apart along the second coordinate (3000, 3030, 3060), and each pipe falls
    // 0.10 m between its inverts: P1 from 100.05 at MH1 to 99.95 at MH2, P2 from 99.90 to 99.80.
    return Plik(Studnia("MH1", R"(elevRim="102.5" elevSump="100.0")", "5000 3000", "1000", Inwert("out", "100.05", "P1")) +
                    Studnia("MH2", R"(elevRim="102.0" elevSump="99.8")", "5000 3030", "1000",
                            Inwert("in", "99.95", "P1") + Inwert("out", "99.90", "P2")) +
                    Studnia("MH3", R"(elevRim="101.5" elevSump="99.7")", "5000 3060", "1000", Inwert("in", "99.80", "P2")),
                Rura("P1", "MH1", "MH2", "200") + Rura("P2", "MH2", "MH3", "200"));
}

// A run of five manholes S1 -> S2 -> S3 -> S4 -> S5 (30, 40, 35 and 50 m; DN200 PVC, then DN250
// PP), S6 joining at S3 from the side (DN160, 40 m) and S7 standing alone.
inline QByteArray PiecStudni() {
    return Plik(Studnia("S1", R"(elevRim="102.5" elevSump="100.0")", "5000 3000", "1000", Inwert("out", "100.00", "P1")) +
                    Studnia("S2", R"(elevRim="102.3" elevSump="99.8")", "5000 3030", "1000",
                            Inwert("in", "99.85", "P1") + Inwert("out", "99.80", "P2")) +
                    Studnia("S3", R"(elevRim="102.8" elevSump="99.6")", "5040 3030", "1000",
                            Inwert("in", "99.65", "P2") + Inwert("in", "99.90", "P6") + Inwert("out", "99.60", "P3")) +
                    Studnia("S4", R"(elevRim="102.0" elevSump="99.4")", "5040 3065", "1000",
                            Inwert("in", "99.45", "P3") + Inwert("out", "99.40", "P4")) +
                    Studnia("S5", R"(elevRim="101.9" elevSump="99.2")", "5040 3115", "1000", Inwert("in", "99.25", "P4")) +
                    Studnia("S6", R"(elevRim="102.9" elevSump="100.1")", "5080 3030", "1000", Inwert("out", "100.10", "P6")) +
                    Studnia("S7", R"(elevRim="102.0" elevSump="100.0")", "5200 3200", "1000", {}),
                Rura("P1", "S1", "S2", "200") + Rura("P2", "S2", "S3", "200") +
                    QByteArray(R"(        <Pipe name="P3" refStart="S3" refEnd="S4"><CircPipe diameter="250" material="PP"/></Pipe>
        <Pipe name="P4" refStart="S4" refEnd="S5"><CircPipe diameter="250" material="PP"/></Pipe>
)") + Rura("P6", "S6", "S3", "160"));
}

}  // namespace SiecLandXml
