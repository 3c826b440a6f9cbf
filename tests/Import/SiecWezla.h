#pragma once
// One junction "J" of a network with its pipes, each to a neighbour of its own (a 1 m manhole
// standing north, south, west or east of J), for the windows' tests of network wells.
#include "SiecLandXml.h"

#include <vector>

namespace SiecLandXml {

struct TRuraWezla {
    const char* Nazwa;
    char Strona;         // 'N', 'S', 'W', 'E'
    const char* DN;      // inner diameter, millimetres
    const char* Material;
    const char* Rzedna;  // invert at J
    bool Wylot = false;
};

inline QByteArray Wezel(const char* ASrednicaJ, const std::vector<TRuraWezla>& ARury, const char* ARzedneJ = R"(elevRim="102.5" elevSump="99.9")") {
    const auto centrum = [](char AStrona) -> QByteArray {
        switch (AStrona) {
        case 'N': return "30 0";
        case 'S': return "-30 0";
        case 'W': return "0 -30";
        default: return "0 30";
        }
    };
    QByteArray inwertyJ, sasiedzi, rury;
    for (const TRuraWezla& r : ARury) {
        const QByteArray sasiad = QByteArray("X") + r.Nazwa;
        inwertyJ += Inwert(r.Wylot ? "out" : "in", r.Rzedna, r.Nazwa);
        sasiedzi += Studnia(sasiad.constData(), R"(elevRim="103" elevSump="99")", centrum(r.Strona).constData(), "1000",
                            Inwert(r.Wylot ? "in" : "out", r.Wylot ? "99.5" : "100.5", r.Nazwa));
        rury += QByteArray("        <Pipe name=\"") + r.Nazwa + "\" refStart=\"" + (r.Wylot ? QByteArray("J") : sasiad) + "\" refEnd=\"" +
                (r.Wylot ? sasiad : QByteArray("J")) + "\"><CircPipe diameter=\"" + r.DN + "\" material=\"" + r.Material + "\"/></Pipe>\n";
    }
    return Plik(Studnia("J", ARzedneJ, "0 0", ASrednicaJ, inwertyJ) + sasiedzi, rury);
}

}  // namespace SiecLandXml
