#pragma once
// Where the wells of a project stand in plan, in metres (x east, y north), for the exports that
// place wells in space (IFC, SWMM, GeoPackage).
#include <QPointF>
#include <QVector>

class TStudList;

// A well imported from a sewer network stands at its structure's centre. Wells without a place of
// their own stand in a row, in the order of the list, beside the network's bounding box (so they
// stay near it in a national grid), or from the origin when no well has a place.
QVector<QPointF> PolozeniaStudni(const TStudList& AStudnie);
