// Drawings and models of a project for design tools. The project is only read.
#include "Polecenia.h"
#include "SrodowiskoCli.h"

#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Wymiana/TArkuszeProjektu.h"
#include "Wymiana/TEksportDXF.h"
#include "Wymiana/TEksportGPKG.h"
#include "Wymiana/TEksportIFC.h"
#include "Wymiana/TEksportSWMM.h"

#include <QJsonArray>

namespace {

// The output path option, read by every handler here and listed in each command's options.
const QString kO = QStringLiteral("-o");

// Writes the bytes to the -o path. An EInOutError is converted to EBladZapisu so main reports it
// with exit code 1. The {"Plik"} result is printed only after the write succeeded.
void zapisz(const TArgumenty& A, const QByteArray& ADane) {
    try {
        TEksport::ZapiszDane(A.Wartosc(kO), ADane);
    } catch (const EInOutError& e) {
        throw EBladZapisu(e.Message());
    }
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)}});
}

std::unique_ptr<TDokumentProjektu> otworz(const TArgumenty& A, TSrodowiskoCli& S) {
    // The -o path is checked with NieNaPlikuProjektu before the project is opened.
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    // Opens the first positional argument with the CLI interaction, which keeps a project's own
    // prices. The returned document owns the project, so callers hold it while they use Projekt().
    return TDokumentProjektu::Otworz(A.Pozycyjne.first(), S.Interakcja());
}

int rysunek(const TArgumenty& A, TSrodowiskoCli& S) {
    const bool studnia = A.Ma(QStringLiteral("--studnia"));
    // With --studnia only DXF is accepted; otherwise DXF, PDF or SVG, with DXF as the default. The
    // options are checked before start-up.
    const TOpcjeArkuszy opcje =
        OpcjeArkuszy(A, studnia ? QStringList{QStringLiteral("dxf")} : QStringList{QStringLiteral("dxf"), QStringLiteral("pdf"), QStringLiteral("svg")},
                     QStringLiteral("dxf"));
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    const TProjekt& p = *d->Projekt();
    if (!studnia) {
        // The sheets are dated with today's date. The JSON reports the sheet count and the scale
        // chosen for the format.
        const TRysunekArkuszy r = ArkuszeProjektu::Rysunek(p, QDate::currentDate(), opcje.Format, opcje.Dokladnosc);
        ZapiszRysunek(A, opcje, r, p.Nazwa());
        Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)},
                           {QStringLiteral("Arkusze"), static_cast<int>(r.Arkusze().size())},
                           {QStringLiteral("Skala"), ArkuszeProjektu::Skala(p, opcje.Format)}});
        return 0;
    }
    const QString nazwa = A.Wartosc(QStringLiteral("--studnia"));
    // Exact name match, first match only: of two wells with the same name, only the earlier is
    // drawn. No match throws a plain Exception, which main reports as exit code 2.
    for (int i = 0; i < p.StudList()->Count(); ++i)
        if (p.StudList()->Items(i)->Nazwa() == nazwa) {
            zapisz(A, EksportDXF::DajStudnie(*p.StudList()->Items(i)));
            return 0;
        }
    throw Exception(QStringLiteral("W projekcie nie ma studni o nazwie: ") + nazwa);
}

int ifc(const TArgumenty& A, TSrodowiskoCli& S) {
    // -o and --schemat are checked before start-up. An unknown schema text gives an empty
    // optional, which becomes a usage error; without the option IFC4X3 is used.
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    EksportIFC::TSchemat schemat = EksportIFC::TSchemat::IFC4X3;
    if (A.Ma(QStringLiteral("--schemat"))) {
        const auto s = EksportIFC::SchematZTekstu(A.Wartosc(QStringLiteral("--schemat")));
        if (!s) throw TBladUzycia{QStringLiteral("--schemat: IFC4X3 albo IFC4")};
        schemat = *s;
    }
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    // The -o path and the current time are passed into the export itself, besides being used to
    // write the file.
    zapisz(A, EksportIFC::DajProjekt(*d->Projekt(), A.Wartosc(kO), QDateTime::currentDateTime(), schemat));
    return 0;
}

int swmm(const TArgumenty& A, TSrodowiskoCli& S) {
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    double n = TEksportSWMM::DomyslnaSzorstkosc;
    if (A.Ma(QStringLiteral("--szorstkosc"))) {
        bool ok = false;
        // Accepts a decimal comma, so "0,013" gives 0.013. The value must lie in the range above 0
        // up to 1.
        n = A.Wartosc(QStringLiteral("--szorstkosc")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok || n <= 0 || n > 1) throw TBladUzycia{QStringLiteral("--szorstkosc: współczynnik Manninga, np. 0.011")};
    }
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    const TEksportSWMM e = TEksportSWMM::Daj(*d->Projekt(), n);
    // Written here rather than through zapisz because the result JSON also carries the node and
    // conduit counts and the skipped wells.
    try {
        TEksport::ZapiszDane(A.Wartosc(kO), e.Dokument);
    } catch (const EInOutError& b) {
        throw EBladZapisu(b.Message());
    }
    QJsonArray pominiete;
    // Each skipped well is listed both in the JSON result and as a line on standard error.
    for (const TPominietaStudnia& p : e.Pominiete) {
        pominiete.append(QJsonObject{{QStringLiteral("Nazwa"), p.Nazwa}, {QStringLiteral("Powod"), p.Powod}});
        PiszBlad(QStringLiteral("Pominięto studnię „%1”: %2\n").arg(p.Nazwa, p.Powod));
    }
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)},
                       {QStringLiteral("Wezly"), e.LiczbaWezlow},
                       {QStringLiteral("Kanaly"), e.LiczbaKanalow},
                       {QStringLiteral("Pominiete"), pominiete}});
    return 0;
}

int gpkg(const TArgumenty& A, TSrodowiskoCli& S) {
    // Same order as the other exports: -o is checked, then start-up, then the project is opened,
    // exported and written.
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    const TEksportGPKG e = TEksportGPKG::Daj(*d->Projekt());
    try {
        TEksport::ZapiszDane(A.Wartosc(kO), e.Dane);
    } catch (const EInOutError& b) {
        throw EBladZapisu(b.Message());
    }
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)}, {QStringLiteral("Studnie"), e.LiczbaStudni}, {QStringLiteral("Kanaly"), e.LiczbaKanalow}});
    return 0;
}

}  // namespace

QList<TPolecenie> PoleceniaWymiany() {
    // Every command here takes a .prjx project as its only positional argument. "rysunek" takes
    // the first two entries of OpcjeArkuszy() besides its own options, and the profile and plan
    // commands are appended at the end.
    const QString projekt = QStringLiteral("projekt"), plik = QStringLiteral("PLIK.prjx");
    return {
        {{projekt, QStringLiteral("rysunek")},
         {plik},
         {{QStringLiteral("--studnia"), QStringLiteral("NAZWA")}, {kO, QStringLiteral("PLIK.dxf|.pdf|.svg")}, OpcjeArkuszy()[0], OpcjeArkuszy()[1]},
         QStringLiteral("Rysunek projektu na arkuszach z ramką i tabliczką (domyślnie A3 poziomo): wymiarowane widoki\n"
                        "  studzienek w rzędach (skala 1:50, dla głębokich 1:100 lub 1:200), przy studniach z sieci rury\n"
                        "  na rzędnych dna z DN, potem zestawienie studzienek ze wszystkimi elementami. DXF (R12), PDF\n"
                        "  albo SVG według rozszerzenia -o; --poziomy: rzędne do cm (domyślnie) albo mm. Z --studnia\n"
                        "  widok jednej studzienki w DXF w skali 1:1. Warstwy STUDNIA_OBRYS, STUDNIA_WYMIARY,\n"
                        "  STUDNIA_OPISY, STUDNIA_RURY, ZESTAWIENIE."),
         rysunek},
        {{projekt, QStringLiteral("ifc")},
         {plik},
         {{kO, QStringLiteral("PLIK.ifc")}, {QStringLiteral("--schemat"), QStringLiteral("IFC4X3|IFC4")}},
         QStringLiteral("Model IFC projektu: każda studzienka jako komora z bryłą, danymi i elementami. IFC 4.3 (domyślnie)\n"
                        "  dodaje sieć: rury między studniami wzdłuż rzędnych dna, porty połączone od wylotu do wlotu,\n"
                        "  system kanalizacji i położenie na mapie (IfcMapConversion), gdy projekt ma układ współrzędnych;\n"
                        "  --schemat IFC4: same komory, jak we wcześniejszych wersjach."),
         ifc},
        {{projekt, QStringLiteral("eksport-swmm")},
         {plik},
         {{kO, QStringLiteral("SIEC.inp")}, {QStringLiteral("--szorstkosc"), QStringLiteral("N")}},
         QStringLiteral("Studnie z sieci jako plik EPA SWMM 5 (.inp) dla modelu hydraulicznego: węzły na dnie studni\n"
                        "  z głębokością do terenu (studnia bez odpływu jako wylot), kanały okrągłe z rzędnymi dna na obu\n"
                        "  końcach (LINK_OFFSETS ELEVATION), współrzędne; przepływ w l/s. --szorstkosc: współczynnik\n"
                        "  Manninga (domyślnie 0.011). Studnie spoza sieci są pomijane i wypisane z powodem."),
         swmm},
        {{projekt, QStringLiteral("eksport-gpkg")},
         {plik},
         {{kO, QStringLiteral("PLIK.gpkg")}},
         QStringLiteral("Warstwy GIS jako GeoPackage: punkty \"studnie\" (nazwa, linia, średnica, materiał, rzędne,\n"
                        "  głębokość, klasa, drabinka, cena, stan) i dla sieci linie \"kanaly\" (od, do, DN, materiał,\n"
                        "  rzędne dna, długość, spadek) w układzie współrzędnych projektu."),
         gpkg},
        PolecenieProfilu(),
        PoleceniePlanu(),
    };
}
