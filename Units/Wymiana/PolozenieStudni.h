#pragma once
// Where a well stands in plan, in metres, for the exports that place wells in space (IFC).
#include <QPointF>

class TStudnia;

// A well imported from a sewer network stands at its structure's centre; wells without a place of
// their own stand in a row along x in the order of the list, far enough apart for the widest well.
QPointF PolozenieStudni(const TStudnia& AStudnia, int AIndeks);
