#pragma once
// The project's wells as a GeoPackage 1.2 (an SQLite file) for the city's GIS: a point layer
// "studnie" (every well at its centre, at ground level, with the fields a wastewater model keeps)
// and, when wells came from a network, a line layer "kanaly" of the pipes between them along their
// inverts. Positions in the project's coordinate system, its definition in gpkg_spatial_ref_sys;
// a local system is GeoPackage's undefined Cartesian one.
#include "Platforma/Wyjatek.h"

#include <QByteArray>

class TProjekt;

struct TEksportGPKG {
    QByteArray Dane;
    int LiczbaStudni = 0;
    int LiczbaKanalow = 0;

    // Raises Exception when the project has no wells, EInOutError when SQLite fails.
    static TEksportGPKG Daj(const TProjekt& AProjekt);
};
