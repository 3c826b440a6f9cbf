#pragma once
// The pipes that join two wells of a project, read from the wells' network nodes: one entry per
// pipe with the wells at its ends in the flow's direction and its inverts there. The exports with
// pipes (IFC, GeoPackage), the plan and the long section read the network through this.
#include "Encje/TWezelSieci.h"

#include <QVector>

class TStudList;

struct TRuraMiedzyStudniami {
    TRuraSieci Rura;
    int Od = 0, Do = 0;  // well indexes, flow from Od to Do
    double RzOd = 0, RzDo = 0;  // inverts, metres
};

// Pipes name structures within their network; the first well of a structure stands for it, and a
// pipe with an end outside the project is left out.
QVector<TRuraMiedzyStudniami> RuryMiedzyStudniami(const TStudList& AStudnie);
