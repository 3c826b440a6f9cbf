/*
 * PoleCsv guards against formulas first and quotes afterwards. The apostrophe added by the guard
 * also forces quoting, so every guarded cell is written in quotes. Inner quotes are doubled: a"b
 * becomes "a""b".
 */
#include "Eksport/PoleCsv.h"

#include <QLocale>

namespace {

// A number as the program writes it (no group separators: "+48 600" is no number).
bool Liczba(const QString& ATekst) {
    bool ok = false;
    // Tried in the user's locale and then in C, so both -12,50 (in a comma locale) and -12.50
    // count as numbers.
    for (QLocale l : {QLocale(), QLocale::c()}) {
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        l.toDouble(ATekst, &ok);
        if (ok) return true;
    }
    return false;
}

}  // namespace

QString TekstBezFormuly(const QString& ATekst) {
    if (ATekst.isEmpty()) return ATekst;
    const QChar c = ATekst.front();
    const bool formula = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
                         c == QLatin1Char('\t') || c == QLatin1Char('\r');
    // Example: -5 stays as it is, while -SUM(A1) becomes '-SUM(A1).
    return formula && !Liczba(ATekst) ? QLatin1Char('\'') + ATekst : ATekst;
}

QString PoleCsv(const QString& ATekst, QChar ASeparator) {
    QString t = TekstBezFormuly(ATekst);
    const bool cudzyslow = t.contains(ASeparator) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
                           t.contains(QLatin1Char('\r')) || t.startsWith(QLatin1Char('\''));
    if (!cudzyslow) return t;
    return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}
