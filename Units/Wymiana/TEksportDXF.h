#pragma once
// Drawings of wells for the design office as DXF: the dimensioned elevation of one well at full
// size, or the project drawing on sheets (ArkuszeProjektu). Outlines, dimensions and texts each on
// their own layer.
#include "Wymiana/TRysunekArkuszy.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class TProjekt;
class TStudnia;

namespace EksportDXF {

inline const QString WarstwaObrys = QStringLiteral("STUDNIA_OBRYS");
inline const QString WarstwaWymiary = QStringLiteral("STUDNIA_WYMIARY");
inline const QString WarstwaOpisy = QStringLiteral("STUDNIA_OPISY");

QByteArray DajStudnie(const TStudnia& AStudnia);
QByteArray DajProjekt(const TProjekt& AProjekt, const QDate& AData = QDate::currentDate(), TFormatArkusza AFormat = TFormatArkusza::A3,
                      TDokladnoscPoziomow ADokladnosc = TDokladnoscPoziomow::Centymetr);

}  // namespace EksportDXF
