// The long section of a run of network wells, as a drawing on sheets (DXF, SVG or PDF).
#include "Polecenia.h"
#include "SrodowiskoCli.h"

#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Raporty/TMalarzArkuszy.h"
#include "Wymiana/TPlanSieci.h"
#include "Wymiana/TProfilPodluzny.h"

#include <QFileInfo>

namespace {

// These names are used both in the option tables and in the lookups, so their spelling stays the
// same in both places.
const QString kO = QStringLiteral("-o"), kOd = QStringLiteral("--od"), kDo = QStringLiteral("--do");

// Takes "500" or "1:500" and returns the denominator; an absent option gives ADomyslna. Example:
// "1:500" becomes "500", which gives 500. "1:0" fails the range check and "1/500" fails toInt.
int skala(const TArgumenty& A, const QString& AOpcja, int ADomyslna) {
    if (!A.Ma(AOpcja)) return ADomyslna;
    QString t = A.Wartosc(AOpcja).trimmed();
    if (t.startsWith(QLatin1String("1:"))) t = t.mid(2);
    bool ok = false;
    const int s = t.toInt(&ok);
    if (!ok || s < 1 || s > 100000) throw TBladUzycia{AOpcja + QStringLiteral(": mianownik skali, np. 500 albo 1:500")};
    return s;
}

}  // namespace

TOpcjeArkuszy OpcjeArkuszy(const TArgumenty& A, const QStringList& ARozszerzenia, const QString& AInne) {
    TOpcjeArkuszy o;
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    // The extension is lowercased, so "Plan.DXF" gives "dxf".
    o.Rozszerzenie = QFileInfo(A.Wartosc(kO)).suffix().toLower();
    // AInne replaces an unlisted extension. It still has to be in ARozszerzenia to pass the next
    // test.
    if (!ARozszerzenia.contains(o.Rozszerzenie) && !AInne.isEmpty()) o.Rozszerzenie = AInne;
    if (!ARozszerzenia.contains(o.Rozszerzenie)) {
        QStringList r;
        for (const QString& x : ARozszerzenia) r << QLatin1Char('.') + x;
        // Example: for {"dxf", "svg", "pdf"} the message reads ".dxf, .svg albo .pdf"; a single
        // extension appears alone.
        const QString lista = r.size() == 1 ? r.first() : r.mid(0, r.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" albo ") + r.last();
        throw TBladUzycia{QStringLiteral("-o: plik ") + lista};
    }
    if (A.Ma(QStringLiteral("--arkusz"))) {
        const auto f = TRysunekArkuszy::FormatZTekstu(A.Wartosc(QStringLiteral("--arkusz")));
        if (!f) throw TBladUzycia{QStringLiteral("--arkusz: A3, A1 albo A0")};
        o.Format = *f;
    }
    if (A.Ma(QStringLiteral("--poziomy"))) {
        const QString p = A.Wartosc(QStringLiteral("--poziomy"));
        // Only the exact, lowercase "mm" and "cm" are accepted; "cm" keeps the default Centymetr.
        if (p == QLatin1String("mm")) o.Dokladnosc = TDokladnoscPoziomow::Milimetr;
        else if (p != QLatin1String("cm")) throw TBladUzycia{QStringLiteral("--poziomy: cm albo mm")};
    }
    return o;
}

QList<TOpcjaPolecenia> OpcjeArkuszy() {
    // Both options take a value and are not repeatable, because Powtarzalna defaults to false.
    return {{QStringLiteral("--arkusz"), QStringLiteral("A3|A1|A0")}, {QStringLiteral("--poziomy"), QStringLiteral("cm|mm")}};
}

void ZapiszRysunek(const TArgumenty& A, const TOpcjeArkuszy& AOpcje, const TRysunekArkuszy& ARysunek, const QString& ATytul) {
    // Any extension other than pdf or svg is written as DXF. The callers have already limited the
    // extension to their allowed list.
    const QByteArray dane = AOpcje.Rozszerzenie == QLatin1String("pdf")   ? MalarzArkuszy::Pdf(ARysunek, ATytul)
                            : AOpcje.Rozszerzenie == QLatin1String("svg") ? ARysunek.Svg()
                                                                          : ARysunek.Dxf();
    try {
        TEksport::ZapiszDane(A.Wartosc(kO), dane);
    } catch (const EInOutError& e) {
        // The write error is turned into EBladZapisu, keeping its message.
        throw EBladZapisu(e.Message());
    }
}

namespace {

int wykonajProfil(const TArgumenty& A, TSrodowiskoCli& S) {
    // --od and --do are ordinary options in the table, so the parser does not require them; they
    // are required here.
    if (!A.Ma(kOd) || !A.Ma(kDo)) throw TBladUzycia{QStringLiteral("wymagane opcje --od i --do")};
    // All option checks come before S.Uruchom, so a usage error is raised before it runs. A code
    // returned by Uruchom ends the command before the project is opened.
    const TOpcjeArkuszy opcje = OpcjeArkuszy(A, {QStringLiteral("dxf"), QStringLiteral("svg"), QStringLiteral("pdf")});
    const TFormatArkusza format = opcje.Format;
    const TDokladnoscPoziomow dokladnosc = opcje.Dokladnosc;
    const TSkaleProfilu skale{skala(A, QStringLiteral("--skala-pozioma"), 500), skala(A, QStringLiteral("--skala-pionowa"), 50)};
    if (const auto kod = S.Uruchom()) return *kod;
    // This runs before the project is opened, so an -o naming the project file is refused before
    // anything is read or written.
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    // Pozycyjne has exactly one element: CzytajArgumenty requires as many positionals as the
    // command names, and this command names one.
    auto d = TDokumentProjektu::Otworz(A.Pozycyjne.first(), S.Interakcja());
    const TProjekt& p = *d->Projekt();
    const TStudList& studnie = *p.StudList();
    const TProfilPodluzny profil =
        TProfilPodluzny::Trasa(studnie, TProfilPodluzny::Studnia(studnie, A.Wartosc(kOd)), TProfilPodluzny::Studnia(studnie, A.Wartosc(kDo)));
    const QString tytul = QStringLiteral("Profil podłużny kanału ") + profil.Opis();
    const TTabliczka tabliczka = TRysunekArkuszy::Tabliczka(p, tytul, QDate::currentDate());
    const TRysunekArkuszy r = profil.Rysunek(tabliczka, format, skale, dokladnosc);
    // The scales are taken from the same inputs as the drawing, so the printed scales are the ones
    // actually used, which can differ from those requested.
    const TSkaleProfilu uzyte = profil.Skale(format, skale, tabliczka);
    ZapiszRysunek(A, opcje, r, tytul);
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)},
                       {QStringLiteral("Studnie"), static_cast<int>(profil.Studnie.size())},
                       {QStringLiteral("Dlugosc"), profil.Studnie.last().StacjaM},
                       {QStringLiteral("Arkusze"), static_cast<int>(r.Arkusze().size())},
                       {QStringLiteral("SkalaPozioma"), uzyte.Pozioma},
                       {QStringLiteral("SkalaPionowa"), uzyte.Pionowa}});
    return 0;
}

int wykonajPlan(const TArgumenty& A, TSrodowiskoCli& S) {
    // The plan takes no --poziomy, so Dokladnosc stays at its default and only Format is used.
    const TOpcjeArkuszy opcje = OpcjeArkuszy(A, {QStringLiteral("dxf"), QStringLiteral("svg"), QStringLiteral("pdf")});
    if (const auto kod = S.Uruchom()) return *kod;
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    auto d = TDokumentProjektu::Otworz(A.Pozycyjne.first(), S.Interakcja());
    const TRysunekArkuszy r = PlanSieci::Rysunek(*d->Projekt(), QDate::currentDate(), opcje.Format);
    ZapiszRysunek(A, opcje, r, QStringLiteral("Plan sieci"));
    // The scale is derived from the same project and format as the drawing, so it matches the
    // scale drawn.
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)}, {QStringLiteral("Skala"), PlanSieci::Skala(*d->Projekt(), opcje.Format)}});
    return 0;
}

}  // namespace

TPolecenie PolecenieProfilu() {
    TPolecenie p{{QStringLiteral("projekt"), QStringLiteral("profil")},
            {QStringLiteral("PLIK.prjx")},
            {{kOd, QStringLiteral("NAZWA")},
             {kDo, QStringLiteral("NAZWA")},
             {kO, QStringLiteral("PLIK.dxf|.pdf|.svg")},
             {QStringLiteral("--skala-pozioma"), QStringLiteral("N")},
             {QStringLiteral("--skala-pionowa"), QStringLiteral("N")}},
            QStringLiteral("Profil podłużny kanału od studni --od do studni --do wzdłuż rur sieci: teren, studnie z ich\n"
                           "  elementami, kanały z rzędnymi dna i pod rysunkiem tabela (nazwa studni, rzędne terenu i dna,\n"
                           "  zagłębienie, kilometraż, długość, spadek, średnica i materiał). Arkusze z ramką i tabliczką\n"
                           "  (domyślnie A3 poziomo); skale 1:500 / 1:50 rosną, aż kanał i studnie zmieszczą się na arkuszu.\n"
                           "  Format pliku według rozszerzenia -o; --poziomy: rzędne z dokładnością do cm (domyślnie) albo mm."),
            wykonajProfil};
    // The sheet options are appended after the command's own, so the help lists them last.
    p.Opcje += OpcjeArkuszy();
    return p;
}

TPolecenie PoleceniePlanu() {
    TPolecenie p{{QStringLiteral("projekt"), QStringLiteral("plan")},
                 {QStringLiteral("PLIK.prjx")},
                 {{kO, QStringLiteral("PLIK.dxf|.pdf|.svg")}},
                 QStringLiteral("Plan sieci na arkuszu z ramką i tabliczką (domyślnie A3 poziomo): studnie z sieci w ich\n"
                                "  położeniu z nazwami, kanały ze strzałką kierunku przepływu i DN, w najmniejszej typowej skali,\n"
                                "  w której sieć mieści się na arkuszu. Format pliku według rozszerzenia -o."),
                 wykonajPlan};
    // Only --arkusz is added. --poziomy is not in this table, so the parser rejects it as unknown
    // for the plan.
    p.Opcje << OpcjeArkuszy()[0];
    return p;
}
