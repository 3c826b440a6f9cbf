#pragma once
// The wells of a project as an IFC4 model (ISO 10303-21 text): the project, a site holding one
// distribution chamber per well (a manhole, or an inspection chamber below DN800) with a body
// made of its stack (each part a hollow circular profile extruded over its height, at its depth
// below the ground level), the common chamber property set, the well's own data and its parts
// with their catalogue index, SAP number, name, count and price.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class TProjekt;

namespace EksportIFC {

// ANazwaPliku and ACzas go to the file's header only.
QByteArray DajProjekt(const TProjekt& AProjekt, const QString& ANazwaPliku = QString(),
                      const QDateTime& ACzas = QDateTime::currentDateTime());

// A text as a STEP string with its quotes: ASCII, \X2\ and \X4\ for the rest.
QByteArray Tekst(const QString& ATekst);

}  // namespace EksportIFC
