// Drawings and models of a project for design tools. The project is only read.
#include "Polecenia.h"
#include "SrodowiskoCli.h"

#include "Eksport/TEksport.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Wymiana/TEksportDXF.h"
#include "Wymiana/TEksportIFC.h"

namespace {

const QString kO = QStringLiteral("-o");

void zapisz(const TArgumenty& A, const QByteArray& ADane) {
    try {
        TEksport::ZapiszDane(A.Wartosc(kO), ADane);
    } catch (const EInOutError& e) {
        throw EBladZapisu(e.Message());
    }
    Drukuj(QJsonObject{{QStringLiteral("Plik"), A.Wartosc(kO)}});
}

std::unique_ptr<TDokumentProjektu> otworz(const TArgumenty& A, TSrodowiskoCli& S) {
    NieNaPlikuProjektu(A, A.Wartosc(kO));
    return TDokumentProjektu::Otworz(A.Pozycyjne.first(), S.Interakcja());
}

int rysunek(const TArgumenty& A, TSrodowiskoCli& S) {
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    const TProjekt& p = *d->Projekt();
    if (!A.Ma(QStringLiteral("--studnia"))) {
        zapisz(A, EksportDXF::DajProjekt(p));
        return 0;
    }
    const QString nazwa = A.Wartosc(QStringLiteral("--studnia"));
    for (int i = 0; i < p.StudList()->Count(); ++i)
        if (p.StudList()->Items(i)->Nazwa() == nazwa) {
            zapisz(A, EksportDXF::DajStudnie(*p.StudList()->Items(i)));
            return 0;
        }
    throw Exception(QStringLiteral("W projekcie nie ma studni o nazwie: ") + nazwa);
}

int ifc(const TArgumenty& A, TSrodowiskoCli& S) {
    if (!A.Ma(kO)) throw TBladUzycia{QStringLiteral("wymagana opcja -o")};
    if (const auto kod = S.Uruchom()) return *kod;
    auto d = otworz(A, S);
    zapisz(A, EksportIFC::DajProjekt(*d->Projekt(), A.Wartosc(kO)));
    return 0;
}

}  // namespace

QList<TPolecenie> PoleceniaWymiany() {
    const QString projekt = QStringLiteral("projekt"), plik = QStringLiteral("PLIK.prjx");
    return {
        {{projekt, QStringLiteral("rysunek")},
         {plik},
         {{QStringLiteral("--studnia"), QStringLiteral("NAZWA")}, {kO, QStringLiteral("PLIK.dxf")}},
         QStringLiteral("Rysunek DXF (R12) z wymiarowanymi widokami studzienek obok siebie i tabelą studzienek;\n"
                        "  z --studnia tylko widok jednej studzienki. Warstwy STUDNIA_OBRYS, STUDNIA_WYMIARY,\n"
                        "  STUDNIA_OPISY; wymiary w milimetrach."),
         rysunek},
        {{projekt, QStringLiteral("ifc")},
         {plik},
         {{kO, QStringLiteral("PLIK.ifc")}},
         QStringLiteral("Model IFC4 projektu: każda studzienka jako komora z bryłą, danymi i elementami."),
         ifc},
    };
}
