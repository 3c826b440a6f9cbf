#include "Wymiana/PolozenieStudni.h"

namespace {
constexpr double OdstepM = 3.0;
}

QPointF PolozenieStudni(const TStudnia&, int AIndeks) { return QPointF(AIndeks * OdstepM, 0); }
