// kamzar-cli: the batch front end over the core library. Output is UTF-8 JSON; exit code 0 on
// success, 1 on a usage error (with the usage text), 2 when a request is refused.
#include "JsonModelu.h"
#include "SrodowiskoCli.h"

#include "Encje/TElemList.h"
#include "Encje/TypyProste.h"
#include "Globalne/TGlobalne.h"
#include "Platforma/Wyjatek.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QMap>

namespace {
constexpr int KodUzycia = 1;
constexpr int KodOdmowy = 2;

const char* const kUzycie =
    "Użycie: kamzar-cli POLECENIE [OPCJE]\n"
    "\n"
    "  --wersja                         wersja programu\n"
    "  --pomoc                          ten opis\n"
    "  katalog --typ KOD [--klasa KOD] [--zakladka K|KSW|KQT|Z|T|D]\n"
    "                                   elementy katalogu typu studni (JSON)\n"
    "\n"
    "Kody typów studni: R1000NG, R1000, R600, J600, R425, J425, J400, J315.\n"
    "Kody klas zwieńczenia: A15, B125, D400.\n";

struct TBladUzycia {
    QString Tekst;
};

// "--name value" pairs after the command words; a repeated or valueless option is a usage error.
QMap<QString, QString> czytajOpcje(const QStringList& Argumenty, int Od, const QStringList& Dozwolone) {
    QMap<QString, QString> o;
    for (int i = Od; i < Argumenty.size(); ++i) {
        const QString& a = Argumenty[i];
        if (!Dozwolone.contains(a)) throw TBladUzycia{QStringLiteral("Nieznana opcja: ") + a};
        if (i + 1 >= Argumenty.size()) throw TBladUzycia{QStringLiteral("Brak wartości opcji ") + a};
        if (o.contains(a)) throw TBladUzycia{QStringLiteral("Powtórzona opcja: ") + a};
        o.insert(a, Argumenty[++i]);
    }
    return o;
}

template <typename E>
E kodOpcji(const QMap<QString, QString>& Opcje, const QString& Nazwa) {
    try {
        return TypyProste::ZKodu<E>(Opcje.value(Nazwa));
    } catch (const EConvertError&) {
        throw TBladUzycia{QStringLiteral("Nieznany kod opcji ") + Nazwa + QStringLiteral(": ") + Opcje.value(Nazwa)};
    }
}

void drukuj(const QJsonDocument& D) { PiszWyjscie(QString::fromUtf8(D.toJson(QJsonDocument::Indented))); }

int katalog(const QStringList& Argumenty, TSrodowiskoCli& Srodowisko) {
    const auto opcje = czytajOpcje(Argumenty, 1, {QStringLiteral("--typ"), QStringLiteral("--klasa"), QStringLiteral("--zakladka")});
    if (!opcje.contains(QStringLiteral("--typ"))) throw TBladUzycia{QStringLiteral("Brak opcji --typ")};
    const auto typ = kodOpcji<TTypStudni>(opcje, QStringLiteral("--typ"));
    const auto klasa = opcje.contains(QStringLiteral("--klasa")) ? kodOpcji<TKlasaZwienczenia>(opcje, QStringLiteral("--klasa")) : kzA15;
    std::vector<TTab> zakladki;
    if (opcje.contains(QStringLiteral("--zakladka")))
        zakladki.push_back(kodOpcji<TTab>(opcje, QStringLiteral("--zakladka")));
    else
        for (int z = 0; z < TGlobalne::LiczbaZakladek; ++z) zakladki.push_back(static_cast<TTab>(z));
    if (const auto kod = Srodowisko.Uruchom()) return *kod;

    QJsonObject wynik{{QStringLiteral("TypStudni"), TypyProste::Kod(typ)},
                      {QStringLiteral("KlasaZwienczenia"), TypyProste::Kod(klasa)}};
    QJsonObject listy;
    for (TTab z : zakladki) listy.insert(TypyProste::Kod(z), JsonListy(*Globalne()->Lista(typ, klasa, z)));
    wynik.insert(QStringLiteral("Zakladki"), listy);
    wynik.insert(QStringLiteral("NaglowkiKolumn"), QJsonArray::fromStringList(Globalne()->NaglowkiKolumn));
    wynik.insert(QStringLiteral("NaglowkiWierszy"), QJsonArray::fromStringList(Globalne()->NaglowkiWierszy));
    drukuj(QJsonDocument(wynik));
    return 0;
}
}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString polecenie = args.value(0);
    if (args.size() == 1 && polecenie == QLatin1String("--wersja")) {
        PiszWyjscie(QStringLiteral(KAMZAR_WERSJA "\n"));
        return 0;
    }
    if (args.size() == 1 && polecenie == QLatin1String("--pomoc")) {
        PiszWyjscie(QString::fromUtf8(kUzycie));
        return 0;
    }
    TSrodowiskoCli srodowisko(QCoreApplication::applicationFilePath());
    try {
        if (polecenie == QLatin1String("katalog")) return katalog(args, srodowisko);
        throw TBladUzycia{polecenie.isEmpty() ? QString() : QStringLiteral("Nieznane polecenie: ") + polecenie};
    } catch (const TBladUzycia& b) {
        if (!b.Tekst.isEmpty()) PiszBlad(b.Tekst + QLatin1Char('\n'));
        PiszBlad(QString::fromUtf8(kUzycie));
        return KodUzycia;
    } catch (const Exception& e) {
        PiszBlad(e.Message() + QLatin1Char('\n'));
        return KodOdmowy;
    }
}
