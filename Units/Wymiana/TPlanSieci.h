#pragma once
// The network plan on a sheet: the network wells at their centres as circles of their line's
// size (drawn at least 1.5 mm across), their names, the pipes between them with the flow's arrow
// and DN, a north arrow; at the smallest usual scale the network fits the sheet at.
#include "Wymiana/TRysunekArkuszy.h"

class TProjekt;

namespace PlanSieci {

inline const QString WarstwaStudnie = QStringLiteral("PLAN_STUDNIE");
inline const QString WarstwaKanaly = QStringLiteral("PLAN_KANALY");
inline const QString WarstwaOpisy = QStringLiteral("PLAN_OPISY");

// The scale's denominator; Exception when the project has no network well with a place.
int Skala(const TProjekt& AProjekt, TFormatArkusza AFormat);
TRysunekArkuszy Rysunek(const TProjekt& AProjekt, const QDate& AData, TFormatArkusza AFormat = TFormatArkusza::A3);

}  // namespace PlanSieci
