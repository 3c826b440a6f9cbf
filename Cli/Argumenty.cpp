/*
 * Splits the words after a command into positional arguments and option values, checked against
 * the command's option table, and builds the one-line synopsis shown as the command's help.
 * CzytajArgumenty reads the list once, left to right, and throws TBladUzycia at the first word
 * that breaks the table. It checks the number of positional arguments only after the whole list
 * has been read.
 */
#include "Argumenty.h"

#include <algorithm>

bool JestPomoc(const QString& A) {
    return A == QLatin1String("--pomoc") || A == QLatin1String("--help") || A == QLatin1String("-h");
}

TArgumenty CzytajArgumenty(const TPolecenie& P, const QStringList& AArgumenty) {
    TArgumenty wynik;
    for (int i = 0; i < AArgumenty.size(); ++i) {
        const QString& a = AArgumenty[i];
        // "-" alone is standard input, a positional argument.
        if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            wynik.Pozycyjne << a;
            continue;
        }
        // Only a "--" option can carry "=value". For "-o=x", rowna stays -1, so the whole "-o=x"
        // is looked up as a name and rejected as unknown. Example: "--typ=A" gives rowna 5, the
        // name "--typ" and the value "A".
        const qsizetype rowna = a.startsWith(QLatin1String("--")) ? a.indexOf(QLatin1Char('=')) : -1;
        const QString nazwa = rowna < 0 ? a : a.left(rowna);
        const auto opcja = std::find_if(P.Opcje.begin(), P.Opcje.end(), [&](const TOpcjaPolecenia& o) { return o.Nazwa == nazwa; });
        if (opcja == P.Opcje.end()) throw TBladUzycia{QStringLiteral("nieznana opcja %1").arg(nazwa)};
        // This is tested before Dodaj, so the second occurrence of a non-repeatable option is the
        // one that fails.
        if (wynik.Ma(nazwa) && !opcja->Powtarzalna) throw TBladUzycia{QStringLiteral("powtórzona opcja %1").arg(nazwa)};
        if (opcja->Wartosc.isEmpty()) {
            if (rowna >= 0) throw TBladUzycia{QStringLiteral("opcja %1 nie przyjmuje wartości").arg(nazwa)};
            wynik.Dodaj(nazwa, QString());
        } else if (rowna >= 0) {
            wynik.Dodaj(nazwa, a.mid(rowna + 1));
        } else {
            if (i + 1 >= AArgumenty.size()) throw TBladUzycia{QStringLiteral("brak wartości opcji %1").arg(nazwa)};
            // The next word becomes the value even if it starts with "-", so "-o -x" gives -o the
            // value "-x".
            wynik.Dodaj(nazwa, AArgumenty[++i]);
        }
    }
    // Only the count is compared. When the command takes no positionals, the message names the
    // first extra one; otherwise it lists the required names.
    if (wynik.Pozycyjne.size() != P.Pozycyjne.size())
        throw TBladUzycia{P.Pozycyjne.isEmpty() ? QStringLiteral("nieoczekiwany argument %1").arg(wynik.Pozycyjne.value(0))
                                                : QStringLiteral("podaj %1").arg(P.Pozycyjne.join(QLatin1Char(' ')))};
    return wynik;
}

QString PomocPolecenia(const TPolecenie& P) {
    QString s = QStringLiteral("Użycie: ") + P.Wywolanie();
    for (const QString& p : P.Pozycyjne) s += QLatin1Char(' ') + p;
    for (const TOpcjaPolecenia& o : P.Opcje) {
        s += QStringLiteral(" [") + o.Nazwa;
        if (!o.Wartosc.isEmpty()) s += QLatin1Char(' ') + o.Wartosc;
        s += o.Powtarzalna ? QStringLiteral("]...") : QStringLiteral("]");
    }
    return s + QStringLiteral("\n\n") + P.Opis + QLatin1Char('\n');
}
