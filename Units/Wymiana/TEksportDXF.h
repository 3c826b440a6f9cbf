#pragma once
// Drawings of wells for the design office as DXF: the dimensioned elevation of one well, or every
// well of a project side by side under its name with a schedule of the wells below them. Outlines,
// dimensions and texts each on their own layer.
#include <QByteArray>
#include <QString>

class TProjekt;
class TStudnia;

namespace EksportDXF {

inline const QString WarstwaObrys = QStringLiteral("STUDNIA_OBRYS");
inline const QString WarstwaWymiary = QStringLiteral("STUDNIA_WYMIARY");
inline const QString WarstwaOpisy = QStringLiteral("STUDNIA_OPISY");

QByteArray DajStudnie(const TStudnia& AStudnia);
QByteArray DajProjekt(const TProjekt& AProjekt);

}  // namespace EksportDXF
