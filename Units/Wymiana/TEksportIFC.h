#pragma once
// The wells of a project as an IFC model (ISO 10303-21 text): the project, a site holding one
// distribution chamber per well (a manhole, or an inspection chamber below DN800) with a body
// made of its stack (each part a hollow circular profile extruded over its height, at its depth
// below the ground level), the chamber property sets (levels measured from the ground), the well's
// own data and its parts with their catalogue index, SAP number, name, count and price.
// IFC 4.3 adds the network: a pipe segment along the inverts for every pipe between two exported
// wells, a port per pipe end nested in its element, ports connected outflow to inflow, one
// distribution system grouping them, and the map position when the project has a coordinate
// system. IFC4 keeps the chambers alone, as earlier versions wrote them.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

class TProjekt;

namespace EksportIFC {

enum class TSchemat { IFC4, IFC4X3 };

// ANazwaPliku and ACzas go to the file's header only.
QByteArray DajProjekt(const TProjekt& AProjekt, const QString& ANazwaPliku = QString(),
                      const QDateTime& ACzas = QDateTime::currentDateTime(), TSchemat ASchemat = TSchemat::IFC4X3);
// "IFC4X3" (also "IFC4X3_ADD2", "IFC4.3") or "IFC4", any letter case; nothing for other text.
std::optional<TSchemat> SchematZTekstu(const QString& ATekst);

// A text as a STEP string with its quotes: ASCII, \X2\ and \X4\ for the rest.
QByteArray Tekst(const QString& ATekst);

}  // namespace EksportIFC
