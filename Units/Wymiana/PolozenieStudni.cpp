#include "Wymiana/PolozenieStudni.h"

#include "Encje/TStudnia.h"

namespace {
constexpr double OdstepM = 3.0;
}

QPointF PolozenieStudni(const TStudnia& AStudnia, int AIndeks) {
    // A well from a sewer network stands at its structure's centre (x east, y north).
    if (const auto& w = AStudnia.WezelSieci(); w && w->MaCentrum) return QPointF(w->WschodM, w->PolnocM);
    return QPointF(AIndeks * OdstepM, 0);
}
