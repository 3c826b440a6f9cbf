/*
 * Builds the message for each project limit and checks a project or a single well against those
 * limits. The checks return the text of the first limit broken, or an empty string when all are
 * kept. Przekroczenie checks the project name and the number of wells, then each well through
 * PrzekroczenieStudni, and only then the totals summed over the wells. Messages start in lower
 * case; Zdanie capitalises one that stands alone.
 */
#include "Encje/LimityProjektu.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"

#include <QLocale>
#include <cmath>

namespace LimityProjektu {

namespace {
// Long names are shown by their beginning only.
QString Poczatek(const QString& ANazwa) {
    // Long names are cut to 40 characters plus an ellipsis, e.g. a 45-character name shows its
    // first 40.
    constexpr int Pokazane = 40;
    return ANazwa.size() > Pokazane ? ANazwa.left(Pokazane) + QStringLiteral("…") : ANazwa;
}
}  // namespace

QString ZaDuzoStudni() { return QStringLiteral("projekt ma więcej niż %1 studni").arg(MaksStudni); }

QString ZaDuzoElementow() { return QStringLiteral("projekt ma więcej niż %1 elementów").arg(MaksElementow); }

QString ZaDuzoElementowStudni(const QString& ANazwa) {
    return QStringLiteral("studzienka „%1” ma więcej niż %2 elementów").arg(Poczatek(ANazwa)).arg(MaksElementowStudni);
}

QString ZaDuzoSztuk() { return QStringLiteral("projekt ma więcej niż %1 sztuk studzienek razem").arg(MaksSztukProjektu); }

QString ZlaLiczbaSztuk(long long ALiczba) { return QStringLiteral("liczba sztuk %1 jest spoza zakresu od 0 do %2").arg(ALiczba).arg(MaksSztuk); }

QString ZaDlugaNazwa(const QString& ANazwa) {
    return QStringLiteral("nazwa „%1” jest dłuższa niż %2 znaków").arg(Poczatek(ANazwa)).arg(MaksDlugoscNazwy);
}

QString PrzekroczenieStudni(const TStudnia& S) {
    if (S.Nazwa().size() > MaksDlugoscNazwy) return ZaDlugaNazwa(S.Nazwa());
    if (S.CountElementyIDodatki() > MaksElementowStudni) return ZaDuzoElementowStudni(S.Nazwa());
    // The copy count is checked at both ends, so a negative count is refused too.
    if (S.LiczbaSztuk() < 0 || S.LiczbaSztuk() > MaksSztuk) return ZlaLiczbaSztuk(S.LiczbaSztuk());
    return {};
}

QString Przekroczenie(const TProjekt& P) {
    if (P.Nazwa().size() > MaksDlugoscNazwy) return ZaDlugaNazwa(P.Nazwa());
    const TStudList* l = P.StudList();
    if (l->Count() > MaksStudni) return ZaDuzoStudni();
    // The totals are added only for wells that passed their own limits, so each addend is already
    // bounded.
    long long elementy = 0;
    long long sztuki = 0;
    for (int i = 0; i < l->Count(); ++i) {
        const TStudnia* s = l->Items(i);
        if (QString b = PrzekroczenieStudni(*s); !b.isEmpty()) return b;
        elementy += s->CountElementyIDodatki();
        sztuki += s->LiczbaSztuk();
    }
    if (elementy > MaksElementow) return ZaDuzoElementow();
    if (sztuki > MaksSztukProjektu) return ZaDuzoSztuk();
    return {};
}

std::optional<int> MilimetrySrednicy(double AMetry) {
    // NaN fails isfinite; the bound of 10 m keeps the result at most 10000. For example, 0.3154 m
    // gives 315.4, which rounds to 315.
    if (!std::isfinite(AMetry) || AMetry < 0 || AMetry > MaksSrednicaM) return std::nullopt;
    return static_cast<int>(std::lround(AMetry * 1000));
}

QString PozaZakresem(const QString& ACo, double AWartoscM, double AOd, double ADo) {
    // NaN also fails here and so gets the message about an infinite value.
    if (std::isfinite(AWartoscM) && AWartoscM >= AOd && AWartoscM <= ADo) return {};
    if (!std::isfinite(AWartoscM)) return QStringLiteral("%1: wartość nieskończona po przeliczeniu jednostek pliku").arg(ACo);
    // The default locale without grouping, up to 10 significant digits; the decimal separator
    // follows that locale.
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2 m poza zakresem od %3 do %4 m").arg(ACo, l.toString(AWartoscM, 'g', 10), l.toString(AOd, 'g', 10), l.toString(ADo, 'g', 10));
}

// An empty text stays empty; only its first character is made upper case.
QString Zdanie(const QString& ATekst) { return ATekst.isEmpty() ? ATekst : ATekst.left(1).toUpper() + ATekst.mid(1); }

}  // namespace LimityProjektu
