// kamzar-cli: the batch front end over the core library. Output is UTF-8 JSON; exit code 0 on
// success, 1 on a usage error (with the usage text), 2 when a request is refused.
#include "JsonModelu.h"
#include "SrodowiskoCli.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Globalne/TGlobalne.h"
#include "Platforma/Wyjatek.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <QMap>

namespace {
constexpr int KodUzycia = 1;
constexpr int KodOdmowy = 2;

const char* const kUzycie =
    "Użycie: kamzar-cli POLECENIE [OPCJE]\n"
    "\n"
    "  --wersja                         wersja programu\n"
    "  --pomoc                          ten opis\n"
    "  studnia generuj --typ KOD --klasa KOD (--wysokosc M | --rz-terenu M --rz-dna M)\n"
    "                  [--nazwa NAZWA] [--liczba-sztuk N]\n"
    "                                   studnia predefiniowana dla wysokości; --wysokosc przyjmuje\n"
    "                                   też zakres OD:DO:KROK w metrach (tablica studni)\n"
    "  studnia sprawdz PLIK.json|- [--inteligentnie]\n"
    "                                   sprawdzenie studni opisanej w pliku JSON\n"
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

// A number in metres, with "." or ",".
double metry(const QString& Tekst, const QString& Opcja) {
    bool ok = false;
    QString t = Tekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) throw TBladUzycia{QStringLiteral("Opcja %1 wymaga liczby metrów: %2").arg(Opcja, Tekst)};
    return v;
}

QByteArray czytajWejscie(const QString& Plik) {
    QFile f;
    if (Plik == QLatin1String("-")) {
        if (!f.open(stdin, QIODevice::ReadOnly)) throw Exception(QStringLiteral("Nie można czytać standardowego wejścia"));
    } else {
        f.setFileName(Plik);
        if (!f.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Nie można otworzyć pliku: ") + Plik);
    }
    return f.readAll();
}

int studniaSprawdz(const QStringList& Argumenty, TSrodowiskoCli& Srodowisko) {
    QStringList reszta = Argumenty.mid(2);
    const bool inteligentnie = reszta.removeAll(QStringLiteral("--inteligentnie")) > 0;
    if (reszta.size() != 1) throw TBladUzycia{QStringLiteral("Podaj jeden plik JSON albo -")};
    const QByteArray dane = czytajWejscie(reszta.first());
    QJsonParseError blad{};
    const QJsonDocument doc = QJsonDocument::fromJson(dane, &blad);
    if (blad.error != QJsonParseError::NoError || !doc.isObject())
        throw Exception(QStringLiteral("Niepoprawny opis studni (JSON): ") +
                        (blad.error != QJsonParseError::NoError ? blad.errorString() : QStringLiteral("oczekiwano obiektu")));
    if (const auto kod = Srodowisko.Uruchom()) return *kod;
    // Checked and priced as a well of a new project: every kind priced, no discounts.
    TOwned<TStudnia> opis(new TStudnia(nullptr));
    WypelnijStudnieZJson(*opis, doc.object(), inteligentnie);
    TDokumentProjektu projekt;
    projekt.DodajStudnie(*opis);
    drukuj(QJsonDocument(JsonStudni(*projekt.Studnia(0))));
    return 0;
}

int studniaGeneruj(const QStringList& Argumenty, TSrodowiskoCli& Srodowisko) {
    const QString kTyp = QStringLiteral("--typ"), kKlasa = QStringLiteral("--klasa"), kWys = QStringLiteral("--wysokosc"),
                  kTeren = QStringLiteral("--rz-terenu"), kDno = QStringLiteral("--rz-dna"), kNazwa = QStringLiteral("--nazwa"),
                  kSztuk = QStringLiteral("--liczba-sztuk");
    const auto o = czytajOpcje(Argumenty, 2, {kTyp, kKlasa, kWys, kTeren, kDno, kNazwa, kSztuk});
    if (!o.contains(kTyp) || !o.contains(kKlasa)) throw TBladUzycia{QStringLiteral("Wymagane opcje --typ i --klasa")};
    const auto typ = kodOpcji<TTypStudni>(o, kTyp);
    const auto klasa = kodOpcji<TKlasaZwienczenia>(o, kKlasa);
    const bool poziomy = o.contains(kTeren) || o.contains(kDno);
    if (o.contains(kWys) == poziomy || (poziomy && !(o.contains(kTeren) && o.contains(kDno))))
        throw TBladUzycia{QStringLiteral("Podaj --wysokosc albo obie rzędne --rz-terenu i --rz-dna")};
    int sztuk = 1;
    if (o.contains(kSztuk)) {
        bool ok = false;
        sztuk = o.value(kSztuk).toInt(&ok);
        if (!ok || sztuk < 1) throw TBladUzycia{QStringLiteral("--liczba-sztuk wymaga liczby całkowitej dodatniej")};
    }
    // Heights in whole millimetres so that a range never drifts by rounding.
    std::vector<long long> wysokosci;
    bool zakres = false;
    if (o.contains(kWys)) {
        const QStringList czesci = o.value(kWys).split(QLatin1Char(':'));
        if (czesci.size() == 3) {
            zakres = true;
            const long long od = std::llround(metry(czesci[0], kWys) * 1000);
            const long long doMm = std::llround(metry(czesci[1], kWys) * 1000);
            const long long krok = std::llround(metry(czesci[2], kWys) * 1000);
            if (krok <= 0 || doMm < od || (doMm - od) / krok > 100000)
                throw TBladUzycia{QStringLiteral("Zakres --wysokosc OD:DO:KROK wymaga OD <= DO i KROK > 0")};
            for (long long h = od; h <= doMm; h += krok) wysokosci.push_back(h);
        } else if (czesci.size() == 1) {
            wysokosci.push_back(std::llround(metry(czesci[0], kWys) * 1000));
        } else {
            throw TBladUzycia{QStringLiteral("--wysokosc przyjmuje liczbę albo zakres OD:DO:KROK")};
        }
    }
    const double teren = poziomy ? metry(o.value(kTeren), kTeren) : 0;
    const double dno = poziomy ? metry(o.value(kDno), kDno) : 0;
    if (const auto kod = Srodowisko.Uruchom()) return *kod;

    // Each well is the quick-add of a new project: generated, checked, priced without discounts.
    const auto jedna = [&](std::optional<long long> Mm) -> QJsonObject {
        TParametryStudni p;
        p.Typ = typ;
        p.Klasa = klasa;
        p.LiczbaSztuk = sztuk;
        p.Nazwa = o.value(kNazwa);
        if (Mm) {
            p.RzDnaM = DomyslneModelu().DefStudRzDna;
            p.RzTerenuM = p.RzDnaM + static_cast<double>(*Mm) / 1000.0;
        } else {
            p.RzDnaM = dno;
            p.RzTerenuM = teren;
        }
        TDokumentProjektu projekt;
        projekt.DodajStudniePredef(p);
        return JsonStudni(*projekt.Studnia(0));
    };

    if (!zakres) {
        drukuj(QJsonDocument(jedna(wysokosci.empty() ? std::nullopt : std::optional<long long>(wysokosci.front()))));
        return 0;
    }
    QJsonArray wynik;
    for (long long mm : wysokosci) {
        try {
            wynik.append(jedna(mm));
        } catch (const Exception& e) {
            wynik.append(QJsonObject{{QStringLiteral("Wysokosc"), static_cast<double>(mm) / 1000.0},
                                     {QStringLiteral("Blad"), e.Message()}});
        }
    }
    drukuj(QJsonDocument(wynik));
    return 0;
}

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
        if (polecenie == QLatin1String("studnia") && args.value(1) == QLatin1String("generuj"))
            return studniaGeneruj(args, srodowisko);
        if (polecenie == QLatin1String("studnia") && args.value(1) == QLatin1String("sprawdz"))
            return studniaSprawdz(args, srodowisko);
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
