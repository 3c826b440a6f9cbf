#pragma once
// Texts as the model keeps them: nothing the project file, a list or a grid could not hold.
#include <QString>

namespace TekstyModelu {

// A name: control characters (a DOS end of file, a pasted tab or line break) and non-characters
// are taken out, a tab or line break leaving a blank.
QString CzystaNazwa(const QString& ATekst);
// A text of several lines: only what an XML document cannot hold is taken out.
QString CzystyTekst(const QString& ATekst);

}  // namespace TekstyModelu
