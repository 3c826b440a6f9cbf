/*
 * Both cleaners share one pass. It keeps valid characters, turns a refused tab, CR or LF into a
 * blank, and drops every other refused character.
 */
#include "Encje/TekstyModelu.h"

namespace TekstyModelu {

namespace {
// AWieleLinii keeps tabs and line breaks; otherwise they become blanks.
QString BezZnakowSterujacych(const QString& ATekst, bool AWieleLinii) {
    const auto bialy = [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r'; };
    const auto zly = [&](QChar c, qsizetype i) {
        if (c.isHighSurrogate()) return i + 1 >= ATekst.size() || !ATekst.at(i + 1).isLowSurrogate();
        if (c.isLowSurrogate()) return i == 0 || !ATekst.at(i - 1).isHighSurrogate();
        if (bialy(c)) return !AWieleLinii;
        // Refused: unpaired surrogate halves, C0 controls, U+FFFE and U+FFFF. Other characters
        // from 0x20 up, including 0x7F, pass.
        return c.unicode() < 0x20 || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF;
    };
    qsizetype i = 0;
    while (i < ATekst.size() && !zly(ATekst.at(i), i)) ++i;
    // Text with nothing to refuse is returned as it came.
    if (i == ATekst.size()) return ATekst;
    QString wynik = ATekst.left(i);
    for (; i < ATekst.size(); ++i) {
        const QChar c = ATekst.at(i);
        // For a name, "A\tB" gives "A B", while "A", U+0001, "B" gives "AB".
        if (!zly(c, i))
            wynik += c;
        else if (bialy(c))
            wynik += QLatin1Char(' ');
    }
    return wynik;
}
}  // namespace

QString CzystaNazwa(const QString& ATekst) { return BezZnakowSterujacych(ATekst, false); }

QString CzystyTekst(const QString& ATekst) { return BezZnakowSterujacych(ATekst, true); }

}  // namespace TekstyModelu
