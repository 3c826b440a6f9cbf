#pragma once
// The project drawing on sheets: the wells' elevations in rows (to one scale, 1:50 unless the
// deepest well needs 1:100 or 1:200 to fit a sheet), each with its parts named, its height
// dimensioned, ground and bottom levels and, for a network well, every connected pipe at its invert
// with DN and level; then the schedule of the wells on sheets of its own, every element of every
// well listed, long cells wrapped. Levels are written to one precision throughout.
#include "Wymiana/TRysunekArkuszy.h"

class TProjekt;

namespace ArkuszeProjektu {

inline const QString WarstwaObrys = QStringLiteral("STUDNIA_OBRYS");
inline const QString WarstwaWymiary = QStringLiteral("STUDNIA_WYMIARY");
inline const QString WarstwaOpisy = QStringLiteral("STUDNIA_OPISY");
inline const QString WarstwaRury = QStringLiteral("STUDNIA_RURY");
inline const QString WarstwaTabela = QStringLiteral("ZESTAWIENIE");

// The elevations' scale (its denominator) for a project on a format.
int Skala(const TProjekt& AProjekt, TFormatArkusza AFormat);

TRysunekArkuszy Rysunek(const TProjekt& AProjekt, const QDate& AData, TFormatArkusza AFormat = TFormatArkusza::A3,
                        TDokladnoscPoziomow ADokladnosc = TDokladnoscPoziomow::Centymetr);

}  // namespace ArkuszeProjektu
