#pragma once
// The command line of kamzar-cli: commands of one or two words, their positional arguments and
// options ("--opcja wartosc" or "--opcja=wartosc"), and the help text of each command.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class TSrodowiskoCli;

// Exit code 1: what was typed is not a valid command line.
struct TBladUzycia {
    QString Tekst;
};

struct TOpcjaPolecenia {
    QString Nazwa;        // "--typ", "-o"
    QString Wartosc;      // placeholder in the help ("KOD"); empty for a switch
    bool Powtarzalna = false;
};

class TArgumenty {
public:
    QStringList Pozycyjne;
    bool Ma(const QString& ANazwa) const { return FWartosci.contains(ANazwa); }
    QString Wartosc(const QString& ANazwa) const { return FWartosci.value(ANazwa).value(0); }
    QStringList Wartosci(const QString& ANazwa) const { return FWartosci.value(ANazwa); }
    void Dodaj(const QString& ANazwa, const QString& AWartosc) { FWartosci[ANazwa].append(AWartosc); }

private:
    QMap<QString, QStringList> FWartosci;
};

struct TPolecenie {
    QStringList Slowa;        // {"projekt", "importuj"}
    QStringList Pozycyjne;    // names of the required positional arguments, for the help
    QList<TOpcjaPolecenia> Opcje;
    QString Opis;             // the help below the synopsis
    std::function<int(const TArgumenty&, TSrodowiskoCli&)> Wykonaj;

    QString Wywolanie() const { return QStringLiteral("kamzar-cli ") + Slowa.join(QLatin1Char(' ')); }
};

// The arguments after the command words; TBladUzycia for an unknown, repeated or valueless
// option and for a wrong number of positional arguments.
TArgumenty CzytajArgumenty(const TPolecenie& APolecenie, const QStringList& AArgumenty);
// Synopsis and description of one command.
QString PomocPolecenia(const TPolecenie& APolecenie);
// "--pomoc", "--help" or "-h".
bool JestPomoc(const QString& AArgument);
