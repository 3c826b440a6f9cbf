/*
 * Gives each well of a list a plan position in metres, indexed like the list: network wells stand
 * at their node's centre, and the rest stand in a row spaced OdstepM apart.
 */
#include "Wymiana/PolozenieStudni.h"

#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"

#include <algorithm>
#include <limits>

namespace {
// Far enough apart for the widest well.
constexpr double OdstepM = 3.0;
}

QVector<QPointF> PolozeniaStudni(const TStudList& AStudnie) {
    QVector<QPointF> w(AStudnie.Count());
    double maxX = -std::numeric_limits<double>::infinity(), minY = std::numeric_limits<double>::infinity();
    QVector<int> bez;
    for (int i = 0; i < AStudnie.Count(); ++i) {
        if (const auto& n = AStudnie.Items(i)->WezelSieci(); n && n->MaCentrum) {
            w[i] = QPointF(n->WschodM, n->PolnocM);
            maxX = std::max(maxX, n->WschodM);
            minY = std::min(minY, n->PolnocM);
        } else {
            bez.append(i);
        }
    }
    // siec is true when at least one well has a centre. The row then starts two spacings east of
    // the easternmost centre, at the lowest northing. For example, maxX 100 and minY 50 give a
    // start of (106, 50), with the next wells at 109 and 112.
    const bool siec = bez.size() < w.size();
    const QPointF start = siec ? QPointF(maxX + 2 * OdstepM, minY) : QPointF(0, 0);
    for (int k = 0; k < bez.size(); ++k) w[bez[k]] = start + QPointF(k * OdstepM, 0);
    return w;
}
