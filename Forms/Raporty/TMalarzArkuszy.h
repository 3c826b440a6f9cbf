#pragma once
// The sheets of a drawing painted with QPainter: the window, the printer and a PDF (a page per
// sheet, of the sheet's size) show the same lines and texts the DXF and SVG files hold.
#include "Wymiana/TRysunekArkuszy.h"

#include <QByteArray>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace MalarzArkuszy {

// One sheet with its top left corner at the painter's origin, APikseliNaMm device pixels to a
// millimetre of paper.
void Rysuj(QPainter& AP, const TRysunekArkuszy& ARysunek, int AArkusz, double APikseliNaMm);
// Every sheet on a paged device (a printer, a PDF writer), each on a page of its own size.
void Drukuj(QPagedPaintDevice& AUrzadzenie, const TRysunekArkuszy& ARysunek);
QByteArray Pdf(const TRysunekArkuszy& ARysunek, const QString& ATytul);

}  // namespace MalarzArkuszy
