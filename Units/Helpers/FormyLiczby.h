#pragma once
// Numbers as the program writes them for the user. A count with its noun in the Polish form the
// count asks for: "1 studzienka", "2 studzienki", "5 studzienek", "22 studzienki", "12 studzienek".
#include <QLocale>
#include <QString>

// AJeden for 1, AKilka for 2-4 (and 22-24, 32-34 ... but not 12-14), AWiele for the rest (0 too).
inline QString LiczbaIRzeczownik(qint64 ALiczba, const QString& AJeden, const QString& AKilka, const QString& AWiele) {
    const qint64 n = ALiczba < 0 ? -ALiczba : ALiczba;
    const qint64 j = n % 10, d = n % 100;
    const QString& forma = n == 1 ? AJeden : (j >= 2 && j <= 4 && (d < 12 || d > 14)) ? AKilka : AWiele;
    return QString::number(ALiczba) + QLatin1Char(' ') + forma;
}

// A length or level in metres: "1,96 m" (AMiejsca decimals), in the user's locale or the one given.
inline QString Metry(const QLocale& ALokalizacja, double AMetry, int AMiejsca = 2) {
    return ALokalizacja.toString(AMetry, 'f', AMiejsca) + QStringLiteral(" m");
}
inline QString Metry(double AMetry, int AMiejsca = 2) { return Metry(QLocale(), AMetry, AMiejsca); }
// In metres with no more digits than the value has: "1 m", "0,315 m".
inline QString MetryKrotko(double AMetry) { return QLocale().toString(AMetry, 'g', 6) + QStringLiteral(" m"); }

// A text followed by the degree sign, once: "15" -> "15°", and a text that already ends with it
// (a catalogue name "Kineta ... 15°") stays as it is.
inline QString ZeStopniami(const QString& ATekst) {
    static const QChar stopien(0x00B0);
    return ATekst.endsWith(stopien) ? ATekst : ATekst + stopien;
}
