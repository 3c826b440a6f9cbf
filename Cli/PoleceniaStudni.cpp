/*
 * Implements the well commands: generating a predefined well or a range of wells, checking a well
 * described in JSON, and listing a catalogue. Each handler reads and validates its options and
 * input first, then calls Srodowisko.Uruchom() for program start-up, and returns its code when
 * start-up fails. Only after start-up does it build wells, each inside a fresh TDokumentProjektu,
 * and print them as indented JSON through Drukuj. Bad options raise TBladUzycia (exit code 1 in
 * main), while refused requests raise EOdmowaDokumentu or another Exception.
 */
#include "JsonModelu.h"
#include "Helpers/FormyLiczby.h"
#include "Polecenia.h"
#include "SrodowiskoCli.h"

#include "Encje/TAutoNazwa.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Encje/LimityProjektu.h"
#include "Globalne/TGlobalne.h"

#include <QFile>
#include <QJsonDocument>
#include <cmath>

namespace {
// The project's height limit in whole millimetres. wysokosciZakresu compares llround(metres *
// 1000) against it, so both range ends are checked in the same unit the loop counts in.
constexpr long long MaksWysokoscMm = static_cast<long long>(LimityProjektu::MaksWysokoscStudniM * 1000);
// Cap on how many wells one --wysokosc range may produce; the help text of "studnia generuj" shows
// it as %2.
constexpr long long MaksStudniZakresu = 10000;

// Reads the option's text and converts it to enum E in any letter case. A conversion failure
// (EConvertError) is rethrown as TBladUzycia, so an unknown code is reported as a usage error with
// the help hint instead of as a refusal.
template <typename E>
E kodOpcji(const TArgumenty& A, const QString& ANazwa, const QString& AOpis) {
    try {
        return TypyProste::ZKoduDowolnaWielkosc<E>(A.Wartosc(ANazwa), AOpis);
    } catch (const EConvertError& e) {
        throw TBladUzycia{e.Message()};
    }
}

// "-" means standard input, anything else is a file path. The whole content is read at once. A
// source that cannot be opened throws a plain Exception, which main reports with exit code 2.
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

// The file is read and parsed, and --rz-wody is validated, before Uruchom runs, so bad input fails
// without the program's start-up.
int studniaSprawdz(const TArgumenty& A, TSrodowiskoCli& Srodowisko) {
    const QByteArray dane = czytajWejscie(A.Pozycyjne.first());
    const QJsonObject opis = CzytajObiektJson(dane, QStringLiteral("opis studni"));
    std::optional<double> woda;
    if (A.Ma(QStringLiteral("--rz-wody"))) woda = Metry(A.Wartosc(QStringLiteral("--rz-wody")), QStringLiteral("--rz-wody"));
    if (const auto kod = Srodowisko.Uruchom()) return *kod;
    // Checked and priced as a well of a new project: every kind priced, no discounts.
    TOwned<TStudnia> studnia(new TStudnia(nullptr));
    WypelnijStudnieZJson(*studnia, opis, A.Ma(QStringLiteral("--inteligentnie")));
    // Applied after WypelnijStudnieZJson, so the --rz-wody option overrides the RzWodyM field of
    // the JSON.
    if (woda) studnia->UstawRzWodyM(woda);
    TDokumentProjektu projekt;
    projekt.DodajStudnie(*studnia);
    // Prints the well the project holds at index 0, not the local studnia object.
    Drukuj(JsonStudni(*projekt.Studnia(0)));
    return 0;
}

// Heights of a range in whole millimetres so that it never drifts by rounding; refused before
// any well is generated when it leaves 0..10 m or would give too many wells.
std::vector<long long> wysokosciZakresu(const QString& AZakres) {
    const QString kWys = QStringLiteral("--wysokosc");
    // The caller passes a value here only when it splits into exactly three parts, so indexes 0 to
    // 2 exist.
    const QStringList czesci = AZakres.split(QLatin1Char(':'));
    const double od = Metry(czesci[0], kWys), doM = Metry(czesci[1], kWys), krokM = Metry(czesci[2], kWys);
    // Negative ends are rejected before the upper limit is checked, so a negative height gets its
    // own message.
    if (std::llround(od * 1000) < 0 || std::llround(doM * 1000) < 0)
        throw EOdmowaDokumentu(QStringLiteral("Studzienka nie może mieć ujemnej wysokości"));
    if (std::llround(od * 1000) > MaksWysokoscMm || std::llround(doM * 1000) > MaksWysokoscMm)
        throw EOdmowaDokumentu(QStringLiteral("Studzienka nie może być wyższa niż 10 metrów"));
    const long long odMm = std::llround(od * 1000), doMm = std::llround(doM * 1000);
    // A step that is not in the open interval 0 to 1e6 becomes 0, and the next check turns it into
    // a usage error.
    const long long krok = krokM > 0 && krokM < 1e6 ? std::llround(krokM * 1000) : 0;
    if (krok <= 0 || doMm < odMm) throw TBladUzycia{QStringLiteral("zakres --wysokosc OD:DO:KROK wymaga OD <= DO i KROK > 0")};
    // Integer division drops an incomplete last step. For example, 1:2:0.25 gives (2000 - 1000) /
    // 250 + 1 = 5 heights. With 1:2:0.3 it gives 1000 / 300 + 1 = 4 heights (1000, 1300, 1600,
    // 1900), and 2 m itself is not reached.
    const long long liczba = (doMm - odMm) / krok + 1;
    // Checked before the vector is filled, so an oversized range allocates nothing.
    if (liczba > MaksStudniZakresu)
        throw EOdmowaDokumentu(QStringLiteral("Zakres daje %1; najwięcej %2").arg(LiczbaIRzeczownik(liczba, QStringLiteral("studzienkę"), QStringLiteral("studzienki"), QStringLiteral("studzienek"))).arg(MaksStudniZakresu));
    std::vector<long long> wynik;
    for (long long h = odMm; h <= doMm; h += krok) wynik.push_back(h);
    return wynik;
}

int studniaGeneruj(const TArgumenty& A, TSrodowiskoCli& Srodowisko) {
    QString zakres;
    // Passing &zakres lets a three-part --wysokosc be accepted as a range. zakres stays empty for
    // a single height or for explicit levels.
    TParametryStudni p = ParametryStudni(A, &zakres);
    const std::vector<long long> wysokosci = zakres.isEmpty() ? std::vector<long long>{} : wysokosciZakresu(zakres);
    if (const auto kod = Srodowisko.Uruchom()) return *kod;

    // Each well is the quick-add of a new project: generated, checked, priced without discounts.
    // Unnamed, it takes the name a new project gives its first well (S1); the wells of a range
    // are numbered on from it, as a project names wells added one after another.
    TAutoNazwa nazwy;
    // P is taken by value, so the name given here never sticks to the outer p. Every well of a
    // range therefore starts unnamed. nazwy.Numer grows on every call, even for named wells, so
    // later names follow the well's position in the range.
    const auto jedna = [&nazwy](TParametryStudni P) {
        TDokumentProjektu projekt;
        if (P.Nazwa.isEmpty()) P.Nazwa = nazwy.Numer == 1 ? projekt.NastepnaNazwaStudni() : nazwy.DajNazwe();
        ++nazwy.Numer;
        projekt.DodajStudniePredef(P);
        return JsonStudni(*projekt.Studnia(0));
    };
    if (zakres.isEmpty()) {
        // Without --rz-terenu, ParametryStudni took the --wysokosc branch: bottom 0 and ground
        // equal to the height. Both are shifted by the default bottom level. For example, with a
        // default bottom B and height 1.5, the bottom becomes B and the ground becomes B + 1.5.
        if (!A.Ma(QStringLiteral("--rz-terenu"))) {
            p.RzDnaM = DomyslneModelu().DefStudRzDna;
            p.RzTerenuM += p.RzDnaM;
        }
        Drukuj(jedna(p));
        return 0;
    }
    QJsonArray wynik;
    for (long long mm : wysokosci) {
        p.RzDnaM = DomyslneModelu().DefStudRzDna;
        // Each height is placed on the default bottom level. For example, 1250 mm gives ground =
        // bottom + 1.25.
        p.RzTerenuM = p.RzDnaM + static_cast<double>(mm) / 1000.0;
        try {
            wynik.append(jedna(p));
        } catch (const EOdmowaDokumentu&) {
            // What the request itself is refused for (a copy count) holds for every height.
            throw;
        } catch (const Exception& e) {
            // Any other failure becomes an entry carrying the height and the message, so the array
            // keeps one entry per height in order.
            wynik.append(QJsonObject{{QStringLiteral("Wysokosc"), static_cast<double>(mm) / 1000.0},
                                     {QStringLiteral("Blad"), e.Message()}});
        }
    }
    Drukuj(wynik);
    return 0;
}

int katalog(const TArgumenty& A, TSrodowiskoCli& Srodowisko) {
    // --typ is required. --klasa falls back to A15, and without --zakladka every tab from 0 to
    // LiczbaZakladek - 1 is listed in order.
    if (!A.Ma(QStringLiteral("--typ"))) throw TBladUzycia{QStringLiteral("brak opcji --typ")};
    const auto typ = kodOpcji<TTypStudni>(A, QStringLiteral("--typ"), QStringLiteral("Nieznany typ studzienki"));
    const auto klasa = A.Ma(QStringLiteral("--klasa"))
                           ? kodOpcji<TKlasaZwienczenia>(A, QStringLiteral("--klasa"), QStringLiteral("Nieznana klasa zwieńczenia"))
                           : kzA15;
    std::vector<TTab> zakladki;
    if (A.Ma(QStringLiteral("--zakladka")))
        zakladki.push_back(kodOpcji<TTab>(A, QStringLiteral("--zakladka"), QStringLiteral("Nieznana zakładka")));
    else
        for (int z = 0; z < TGlobalne::LiczbaZakladek; ++z) zakladki.push_back(static_cast<TTab>(z));
    if (const auto kod = Srodowisko.Uruchom()) return *kod;

    QJsonObject wynik{{QStringLiteral("TypStudni"), TypyProste::Kod(typ)},
                      {QStringLiteral("KlasaZwienczenia"), TypyProste::Kod(klasa)}};
    QJsonObject listy;
    for (TTab z : zakladki) {
        // Outside a project an element's own price is 0: the catalogue's price is what a reader wants.
        QJsonArray elementy;
        // The global catalogue list for this type, class and tab is dereferenced without a check.
        const TElemList& l = *Globalne()->Lista(typ, klasa, z);
        for (int i = 0; i < l.Count(); ++i) {
            QJsonObject e = JsonElementu(*l.Items(i));
            // Overwrites whatever "Cena" JsonElementu produced with the catalogue unit price
            // without discount.
            e.insert(QStringLiteral("Cena"), l.Items(i)->CenaJednostkowaBezUpustu());
            elementy.append(e);
        }
        // Each tab's array is keyed by the tab's code.
        listy.insert(TypyProste::Kod(z), elementy);
    }
    wynik.insert(QStringLiteral("Zakladki"), listy);
    // The column and row headers are program-wide and are added once, not per tab.
    wynik.insert(QStringLiteral("NaglowkiKolumn"), QJsonArray::fromStringList(Globalne()->NaglowkiKolumn));
    wynik.insert(QStringLiteral("NaglowkiWierszy"), QJsonArray::fromStringList(Globalne()->NaglowkiWierszy));
    Drukuj(wynik);
    return 0;
}
}  // namespace

// Both overloads go through PiszWyjscie, so a failed or partial write to standard output raises
// EBladZapisu (exit code 1).
void Drukuj(const QJsonObject& AObiekt) { PiszWyjscie(QString::fromUtf8(QJsonDocument(AObiekt).toJson(QJsonDocument::Indented))); }
void Drukuj(const QJsonArray& ATablica) { PiszWyjscie(QString::fromUtf8(QJsonDocument(ATablica).toJson(QJsonDocument::Indented))); }

// Trims the text and accepts a decimal comma, so "1,25" gives 1.25. Text that is not a number,
// infinities, NaN and magnitudes above 1e6 are usage errors that name the option. Negative values
// pass here; height checks reject them elsewhere.
double Metry(const QString& ATekst, const QString& AOpcja) {
    bool ok = false;
    QString t = ATekst.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::abs(v) > 1e6) throw TBladUzycia{QStringLiteral("opcja %1 wymaga liczby metrów: %2").arg(AOpcja, ATekst)};
    return v;
}

// Option names with their value placeholders, used as the option list of "studnia generuj".
QList<TOpcjaPolecenia> OpcjeStudni() {
    return {{QStringLiteral("--typ"), QStringLiteral("KOD")},         {QStringLiteral("--klasa"), QStringLiteral("KOD")},
            {QStringLiteral("--wysokosc"), QStringLiteral("M")},       {QStringLiteral("--rz-terenu"), QStringLiteral("M")},
            {QStringLiteral("--rz-dna"), QStringLiteral("M")},         {QStringLiteral("--nazwa"), QStringLiteral("NAZWA")},
            {QStringLiteral("--liczba-sztuk"), QStringLiteral("N")},  {QStringLiteral("--rz-wody"), QStringLiteral("M")}};
}

TParametryStudni ParametryStudni(const TArgumenty& A, QString* AZakres) {
    const QString kTyp = QStringLiteral("--typ"), kKlasa = QStringLiteral("--klasa"), kWys = QStringLiteral("--wysokosc"),
                  kTeren = QStringLiteral("--rz-terenu"), kDno = QStringLiteral("--rz-dna"), kSztuk = QStringLiteral("--liczba-sztuk");
    // --typ and --klasa are mandatory. Their codes are converted before the height options are
    // looked at.
    if (!A.Ma(kTyp) || !A.Ma(kKlasa)) throw TBladUzycia{QStringLiteral("wymagane opcje --typ i --klasa")};
    TParametryStudni p;
    p.Typ = kodOpcji<TTypStudni>(A, kTyp, QStringLiteral("Nieznany typ studzienki"));
    p.Klasa = kodOpcji<TKlasaZwienczenia>(A, kKlasa, QStringLiteral("Nieznana klasa zwieńczenia"));
    p.Nazwa = A.Wartosc(QStringLiteral("--nazwa"));
    if (A.Ma(QStringLiteral("--rz-wody"))) p.RzWodyM = Metry(A.Wartosc(QStringLiteral("--rz-wody")), QStringLiteral("--rz-wody"));
    const bool poziomy = A.Ma(kTeren) || A.Ma(kDno);
    // Exactly one height source is allowed: --wysokosc alone, or both --rz-terenu and --rz-dna.
    // --wysokosc together with a level, no height option at all, or only one level are all
    // rejected with the same message.
    if (A.Ma(kWys) == poziomy || (poziomy && !(A.Ma(kTeren) && A.Ma(kDno))))
        throw TBladUzycia{QStringLiteral("podaj --wysokosc albo obie rzędne --rz-terenu i --rz-dna")};
    if (A.Ma(kSztuk)) {
        bool ok = false;
        // A value that is not an integer is rejected. No range is checked here.
        p.LiczbaSztuk = A.Wartosc(kSztuk).toInt(&ok);
        if (!ok) throw TBladUzycia{QStringLiteral("--liczba-sztuk wymaga liczby całkowitej")};
    }
    // Explicit levels return at once, and AZakres is left untouched.
    if (poziomy) {
        p.RzTerenuM = Metry(A.Wartosc(kTeren), kTeren);
        p.RzDnaM = Metry(A.Wartosc(kDno), kDno);
        return p;
    }
    const QStringList czesci = A.Wartosc(kWys).split(QLatin1Char(':'));
    // Three parts make a range only when the caller supplied AZakres. The raw text is stored for
    // wysokosciZakresu, and p's levels stay at their defaults. Two parts, or four and more, are
    // rejected.
    if (czesci.size() == 3) {
        if (!AZakres) throw TBladUzycia{QStringLiteral("--wysokosc przyjmuje tu jedną wysokość, nie zakres")};
        *AZakres = A.Wartosc(kWys);
    } else if (czesci.size() != 1) {
        throw TBladUzycia{QStringLiteral("--wysokosc przyjmuje liczbę albo zakres OD:DO:KROK")};
    } else {
        // The height over a bottom level of 0; the caller moves it onto the default bottom level.
        p.RzDnaM = 0;
        p.RzTerenuM = Metry(czesci[0], kWys);
    }
    return p;
}

// Each entry holds the command words, the positional arguments, the options, the help text and the
// handler. The %1 to %3 placeholders of the first help text are filled from the project limits and
// MaksStudniZakresu.
QList<TPolecenie> PoleceniaStudni() {
    return {
        {{QStringLiteral("studnia"), QStringLiteral("generuj")},
         {},
         OpcjeStudni(),
         QStringLiteral("Studnia predefiniowana (złożona, sprawdzona i wyceniona jak w nowym projekcie) jako JSON.\n"
                        "  --typ KOD          R1000NG, R1000, R600, J600, R425, J425, J400, J315 (dowolna wielkość liter)\n"
                        "  --klasa KOD        A15, B125, D400\n"
                        "  --wysokosc M       wysokość w metrach (0 do %1); zakres OD:DO:KROK daje tablicę studni\n"
                        "                     (najwyżej %2), a studnie, których nie da się złożyć, mają pole \"Blad\"\n"
                        "  --rz-terenu M --rz-dna M   zamiast --wysokosc: rzędne terenu i dna\n"
                        "  --nazwa NAZWA      nazwa studni (bez niej S1, a w zakresie S1, S2, … według miejsca)\n"
                        "  --liczba-sztuk N   liczba sztuk (1 do %3)\n"
                        "  --rz-wody M        rzędna wody gruntowej: gdy jest nad dnem, JSON podaje \"Wypor\"\n"
                        "                     (WyporKN, CiezarKN, Wskaznik, BalastKN, Metoda; EN 1997-1, UPL)")
             .arg(LimityProjektu::MaksWysokoscStudniM)
             .arg(MaksStudniZakresu)
             .arg(LimityProjektu::MaksSztuk),
         studniaGeneruj},
        {{QStringLiteral("studnia"), QStringLiteral("sprawdz")},
         {QStringLiteral("PLIK.json|-")},
         {{QStringLiteral("--inteligentnie"), {}}, {QStringLiteral("--rz-wody"), QStringLiteral("M")}},
         QStringLiteral("Sprawdzenie i wycena studni opisanej w pliku JSON (\"-\": standardowe wejście):\n"
                        "  {\"Nazwa\", \"TypStudni\", \"KlasaZwienczenia\", \"RzTerenuM\", \"RzDnaM\", \"LiczbaSztuk\",\n"
                        "   \"RzWodyM\", \"Elementy\": [{\"Indeks\", \"LSztuk\"}], \"Dodatki\": [...]}\n"
                        "  --inteligentnie    elementy układane według relacji katalogu\n"
                        "  --rz-wody M        rzędna wody gruntowej (zamiast pola RzWodyM): JSON podaje \"Wypor\""),
         studniaSprawdz},
        {{QStringLiteral("katalog")},
         {},
         {{QStringLiteral("--typ"), QStringLiteral("KOD")},
          {QStringLiteral("--klasa"), QStringLiteral("KOD")},
          {QStringLiteral("--zakladka"), QStringLiteral("K|KSW|KQT|Z|T|D")}},
         QStringLiteral("Elementy katalogu dla typu studni (i klasy zwieńczenia, domyślnie A15) z cenami katalogowymi, jako JSON."),
         katalog},
    };
}
