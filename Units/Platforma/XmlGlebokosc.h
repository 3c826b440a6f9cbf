#pragma once
// A guard run before a DOM is built: a document nested far deeper than any of our formats costs
// the DOM minutes to read, so it is refused after a linear scan.
#include <QByteArray>

namespace XmlGlebokosc {

// Deeper than any document the program writes or reads (the project file uses about ten levels).
constexpr int Maks = 64;

// True when some element of ADokument lies more than AMaks levels deep. A document that is not
// well-formed XML is left for the DOM to report.
bool ZaGleboki(const QByteArray& ADokument, int AMaks = Maks);

}  // namespace XmlGlebokosc
