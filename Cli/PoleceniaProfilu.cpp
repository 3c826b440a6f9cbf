// The long section of a run of network wells, as a drawing on sheets (DXF, SVG or PDF).
#include "Polecenia.h"
#include "SrodowiskoCli.h"

#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Raporty/TMalarzArkuszy.h"
#include "Wymiana/TProfilPodluzny.h"

#include <QFileInfo>

namespace {

const QString kO = QStringLiteral("-o"), kOd = QStringLiteral("--od"), kDo = QStringLiteral("--do");

int skala(const TArgumenty& A, const QString& AOpcja, int ADomyslna) {
    if (!A.Ma(AOpcja)) return ADomyslna;
    QString t = A.Wartosc(AOpcja).trimmed();
    if (t.startsWith(QLatin1String("1:"))) t = t.mid(2);
    bool ok = false;
    const int s = t.toInt(&ok);
    if (!ok || s < 1 || s > 100000) throw TBladUzycia{AOpcja + QStringLiteral(": mianownik skali, np. 500 albo 1:500")};
    return s;
}

int wykonajProfil(const TArgumenty& A, TSrodowiskoCli& S) {
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    if (!A.Ma(kOd) || !A.Ma(kDo)) throw TBladUzycia{QStringLiteral("wymagane opcje --od i --do")};
    const QString rozszerzenie = QFileInfo(A.Wartosc(kO)).suffix().toLower();
    if (rozszerzenie != QLatin1String("dxf") && rozszerzenie != QLatin1String("svg") && rozszerzenie != QLatin1String("pdf"))
        throw TBladUzycia{QStringLiteral("-o: plik .dxf, .svg albo .pdf")};
    TFormatArkusza format = TFormatArkusza::A3;
    if (A.Ma(QStringLiteral("--arkusz"))) {
        const auto f = TRysunekArkuszy::FormatZTekstu(A.Wartosc(QStringLiteral("--arkusz")));
        if (!f) throw TBladUzycia{QStringLiteral("--arkusz: A3, A1 albo A0")};
        format = *f;
    }
    TDokladnoscPoziomow dokladnosc = TDokladnoscPoziomow::Centymetr;
    if (A.Ma(QStringLiteral("--poziomy"))) {
        const QString p = A.Wartosc(QStringLiteral("--poziomy"));
        if (p == QLatin1String("mm")) dokladnosc = TDokladnoscPoziomow::Milimetr;
        else if (p != QLatin1String("cm")) throw TBladUzycia{QStringLiteral("--poziomy: cm albo mm")};
    }
    const TSkaleProfilu skale{skala(A, QStringLiteral("--skala-pozioma"), 500), skala(A, QStringLiteral("--skala-pionowa"), 50)};
    if (const auto kod = S.Uruchom()) return *kod;
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    auto d = TDokumentProjektu::Otworz(A.Pozycyjne.first(), S.Interakcja());
    const TProjekt& p = *d->Projekt();
    const TStudList& studnie = *p.StudList();
    const TProfilPodluzny profil =
        TProfilPodluzny::Trasa(studnie, TProfilPodluzny::Studnia(studnie, A.Wartosc(kOd)), TProfilPodluzny::Studnia(studnie, A.Wartosc(kDo)));
    const QString tytul = QStringLiteral("Profil podłużny kanału ") + profil.Opis();
    const TTabliczka tabliczka = TRysunekArkuszy::Tabliczka(p, tytul, QDate::currentDate());
    const TRysunekArkuszy r = profil.Rysunek(tabliczka, format, skale, dokladnosc);
    const TSkaleProfilu uzyte = profil.Skale(format, skale, tabliczka);
    const QByteArray dane = rozszerzenie == QLatin1String("dxf")   ? r.Dxf()
                            : rozszerzenie == QLatin1String("svg") ? r.Svg()
                                                                   : MalarzArkuszy::Pdf(r, tytul);
    try {
        TEksport::ZapiszDane(A.Wartosc(kO), dane);
    } catch (const EInOutError& e) {
        throw EBladZapisu(e.Message());
    }
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)},
                       {QStringLiteral("Studnie"), static_cast<int>(profil.Studnie.size())},
                       {QStringLiteral("Dlugosc"), profil.Studnie.last().StacjaM},
                       {QStringLiteral("Arkusze"), static_cast<int>(r.Arkusze().size())},
                       {QStringLiteral("SkalaPozioma"), uzyte.Pozioma},
                       {QStringLiteral("SkalaPionowa"), uzyte.Pionowa}});
    return 0;
}

}  // namespace

TPolecenie PolecenieProfilu() {
    TPolecenie p{{QStringLiteral("projekt"), QStringLiteral("profil")},
            {QStringLiteral("PLIK.prjx")},
            {{kOd, QStringLiteral("NAZWA")},
             {kDo, QStringLiteral("NAZWA")},
             {kO, QStringLiteral("PLIK.dxf|.pdf|.svg")},
             {QStringLiteral("--arkusz"), QStringLiteral("A3|A1|A0")},
             {QStringLiteral("--skala-pozioma"), QStringLiteral("N")},
             {QStringLiteral("--skala-pionowa"), QStringLiteral("N")},
             {QStringLiteral("--poziomy"), QStringLiteral("cm|mm")}},
            QStringLiteral("Profil podłużny kanału od studni --od do studni --do wzdłuż rur sieci: teren, studnie z ich\n"
                           "  elementami, kanały z rzędnymi dna i pod rysunkiem tabela (nazwa studni, rzędne terenu i dna,\n"
                           "  zagłębienie, kilometraż, długość, spadek, średnica i materiał). Arkusze z ramką i tabliczką\n"
                           "  (domyślnie A3 poziomo); skale 1:500 / 1:50 rosną, aż kanał i studnie zmieszczą się na arkuszu.\n"
                           "  Format pliku według rozszerzenia -o; --poziomy: rzędne z dokładnością do cm (domyślnie) albo mm."),
            wykonajProfil};
    return p;
}
