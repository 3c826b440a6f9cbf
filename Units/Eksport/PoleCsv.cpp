#include "Eksport/PoleCsv.h"

#include <QLocale>

namespace {

// A number as the program writes it (no group separators: "+48 600" is no number).
bool Liczba(const QString& ATekst) {
    bool ok = false;
    for (QLocale l : {QLocale(), QLocale::c()}) {
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        l.toDouble(ATekst, &ok);
        if (ok) return true;
    }
    return false;
}

}  // namespace

QString PoleCsv(const QString& ATekst, QChar ASeparator) {
    QString t = ATekst;
    if (!t.isEmpty()) {
        const QChar c = t.front();
        const bool formula = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') ||
                             c == QLatin1Char('\t') || c == QLatin1Char('\r');
        if (formula && !Liczba(t)) t.prepend(QLatin1Char('\''));
    }
    const bool cudzyslow = t.contains(ASeparator) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n')) ||
                           t.contains(QLatin1Char('\r')) || t.startsWith(QLatin1Char('\''));
    if (!cudzyslow) return t;
    return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}
