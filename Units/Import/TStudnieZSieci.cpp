#include "Import/TStudnieZSieci.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TypyProste.h"
#include "WeWy/LimityProjektu.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }

QString Metry(double AMetry) { return QLocale().toString(AMetry, 'g', 6) + QStringLiteral(" m"); }

// A diameter past the limits refuses its well; through int it would wrap to a line's size.
int Milimetry(double AMetry) {
    if (const std::optional<int> mm = LimityProjektu::MilimetrySrednicy(AMetry)) return *mm;
    throw Exception(LimityProjektu::PozaZakresem(QStringLiteral("średnica"), AMetry, 0, LimityProjektu::MaksSrednicaM));
}

// A class named by a feature of the structure; the labels design programs use.
std::optional<TKlasaZwienczenia> KlasaZCech(const TStrukturaSieci& S, QStringList& AUwagi) {
    for (const char* etykieta : {"klasazwienczenia", "klasa", "klasa obciążenia", "klasaobciazenia", "loadclass", "coverclass"}) {
        const QString v = S.Wlasciwosci.value(QString::fromUtf8(etykieta));
        if (v.isEmpty()) continue;
        try {
            return TypyProste::ZKoduDowolnaWielkosc<TKlasaZwienczenia>(v, QStringLiteral("Nieznana klasa zwieńczenia"));
        } catch (const EConvertError&) {
            AUwagi << QStringLiteral("nieznana klasa %1 w pliku, przyjęto klasę domyślną").arg(Cytat(v));
        }
    }
    return std::nullopt;
}

const TRuraSieci* Rura(const TStrukturaSieci& S, const QString& ANazwa) {
    for (const TRuraSieci& r : S.Wezel.Rury)
        if (r.Nazwa == ANazwa) return &r;
    return nullptr;
}

// The outlet: the pipe of the lowest outgoing invert, else a pipe that starts here. The main
// inlet: the largest of the pipes that come in (by their inverts, else pipes that end here).
struct TPolaczenia {
    const TRuraSieci* Wylot = nullptr;
    QVector<const TRuraSieci*> Wloty;
};

TPolaczenia Polaczenia(const TStrukturaSieci& S) {
    TPolaczenia p;
    double najnizszy = 0;
    QVector<const TRuraSieci*> wlotyInwertow;
    for (const TInwertSieci& i : S.Wezel.Inwerty) {
        const TRuraSieci* r = Rura(S, i.Rura);
        if (!r) continue;
        if (i.Wylot && (!p.Wylot || i.RzednaM < najnizszy)) {
            p.Wylot = r;
            najnizszy = i.RzednaM;
        } else if (!i.Wylot && !wlotyInwertow.contains(r)) {
            wlotyInwertow.append(r);
        }
    }
    if (!p.Wylot)
        for (const TRuraSieci& r : S.Wezel.Rury)
            if (r.Poczatek == S.Nazwa && !wlotyInwertow.contains(&r)) {
                p.Wylot = &r;
                break;
            }
    p.Wloty = wlotyInwertow;
    for (const TRuraSieci& r : S.Wezel.Rury)
        if (&r != p.Wylot && r.Koniec == S.Nazwa && !p.Wloty.contains(&r)) p.Wloty.append(&r);
    std::stable_sort(p.Wloty.begin(), p.Wloty.end(), [](const TRuraSieci* a, const TRuraSieci* b) { return a->SrednicaM > b->SrednicaM; });
    return p;
}

}  // namespace

TRegulySieci TRegulySieci::Domyslne() {
    TRegulySieci r;
    r.Linie = {{1000, stR1000NG}, {600, stR600}, {425, stR425}, {400, stJ400}, {315, stJ315}};
    try {
        r.Klasa = TypyProste::ZKoduDowolnaWielkosc<TKlasaZwienczenia>(DomyslneModelu().DefStudKlasaZwie, QString());
    } catch (const EConvertError&) {
        r.Klasa = kzA15;
    }
    return r;
}

int TRegulySieci::SrednicaLinii(TTypStudni ATyp) {
    switch (ATyp) {
    case stR1000NG:
    case stR1000:
        return 1000;
    case stR600:
    case stJ600:
        return 600;
    case stR425:
    case stJ425:
        return 425;
    case stJ400:
        return 400;
    case stJ315:
        return 315;
    }
    return 0;
}

QList<TTypStudni> TRegulySieci::LinieSrednicy(int AMilimetry) {
    QList<TTypStudni> wynik;
    for (int i = 0; i < TOpisTypu<TTypStudni>::Liczba; ++i)
        if (SrednicaLinii(static_cast<TTypStudni>(i)) == AMilimetry) wynik << static_cast<TTypStudni>(i);
    return wynik;
}

TStudnieZSieci::TStudnieZSieci(TKatalogModelu* AKatalog) : FKatalog(AKatalog ? AKatalog : KatalogModelu()) {}

TStudnieZSieci::~TStudnieZSieci() = default;

std::optional<double> TStudnieZSieci::KatPrzeplywu(std::pair<double, double> AZ, std::pair<double, double> ASrodek,
                                                   std::pair<double, double> ADo) {
    const double x1 = ASrodek.first - AZ.first, y1 = ASrodek.second - AZ.second;
    const double x2 = ADo.first - ASrodek.first, y2 = ADo.second - ASrodek.second;
    const double d1 = std::hypot(x1, y1), d2 = std::hypot(x2, y2);
    if (d1 < 1e-6 || d2 < 1e-6) return std::nullopt;
    const double c = std::clamp((x1 * x2 + y1 * y2) / (d1 * d2), -1.0, 1.0);
    return std::acos(c) * 180 / std::numbers::pi;
}

const std::vector<TStudnieZSieci::TKinetaKatalogu>& TStudnieZSieci::KinetyLinii(TTypStudni ATyp) {
    const auto it = FKinety.find(ATyp);
    if (it != FKinety.end()) return it->second;
    std::vector<TKinetaKatalogu>& kinety = FKinety[ATyp];
    if (!FKatalog) return kinety;
    TPartiaKatalogu partia(FKatalog);
    for (TTab zakladka : {tbK, tbKSW, tbKQT}) {
        TOwned<TElemList> lista(new TElemList(nullptr, false));
        FKatalog->CzytajListeWszystkichElementow(lista.get(), TypyProste::Kod(ATyp), QString(), TElement::DajTabStr(zakladka));
        for (int i = 0; i < lista->Count(); ++i) {
            const TElement* e = lista->Items(i);
            bool okDN = false, okKat = false;
            const int dn = e->NaglowekKolumny().toInt(&okDN);
            const int kat = e->NaglowekWiersza().toInt(&okKat);
            // Made-to-order and monolithic bases are no answer to a pipe's DN and angle.
            if (e->RelTyp() != rtKineta || e->CzyFormularz() || !okDN || !okKat) continue;
            kinety.push_back({e, zakladka, dn, kat});
        }
        FListy.push_back(std::move(lista));
    }
    return kinety;
}

TWynikSieci TStudnieZSieci::Generuj(const TSiecLandXml& ASiec, const TRegulySieci& AReguly) {
    TWynikSieci w;
    w.Odrzucone = ASiec.Odrzucone;
    for (const TStrukturaSieci& s : ASiec.Struktury) {
        try {
            w.Studnie.push_back(Studnia(s, ASiec, AReguly));
        } catch (const Exception& e) {
            w.Odrzucone.append({s.Nazwa, s.Linia, e.Message()});
        }
    }
    std::stable_sort(w.Odrzucone.begin(), w.Odrzucone.end(),
                     [](const TOdrzuconaStruktura& a, const TOdrzuconaStruktura& b) { return a.Linia < b.Linia; });
    return w;
}

TStudniaZSieci TStudnieZSieci::Studnia(const TStrukturaSieci& S, const TSiecLandXml& ASiec, const TRegulySieci& R) {
    TStudniaZSieci w;
    w.Struktura = S.Nazwa;
    w.Linia = S.Linia;
    TParametryStudni& p = w.Parametry;
    p.Nazwa = S.Nazwa;
    p.RzTerenuM = S.RzTerenuM;
    p.RzDnaM = S.RzDnaM;

    const int srednica = Milimetry(S.Wezel.SrednicaM);
    auto linia = R.Linie.lowerBound(srednica);
    if (linia == R.Linie.end()) throw Exception(QStringLiteral("żadna linia studni nie ma średnicy %1").arg(Metry(S.Wezel.SrednicaM)));
    if (linia.key() != srednica) {
        if (!R.WiekszaLinia) throw Exception(QStringLiteral("żadna linia studni nie ma średnicy %1").arg(Metry(S.Wezel.SrednicaM)));
        w.Uwagi << QStringLiteral("średnica %1 bez własnej linii, przyjęto %2").arg(Metry(S.Wezel.SrednicaM), TypyProste::Kod(linia.value()));
    }
    p.Typ = linia.value();
    // A line named in the file (as the program writes it) wins when it has the same diameter.
    const QString typ = S.Wlasciwosci.value(QStringLiteral("typstudni"));
    if (!typ.isEmpty()) {
        try {
            const TTypStudni t = TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(typ, QString());
            if (TRegulySieci::SrednicaLinii(t) == TRegulySieci::SrednicaLinii(p.Typ)) p.Typ = t;
        } catch (const EConvertError&) {
        }
    }
    p.Klasa = KlasaZCech(S, w.Uwagi).value_or(R.Klasa);
    if (!S.Wezel.MaCentrum) w.Uwagi << QStringLiteral("plik nie podaje położenia studni");
    w.Studnia = TDokumentProjektu::GenerujStudniePredef(p);
    DobierzKinete(w, S, ASiec);
    w.Studnia->UstawWezelSieci(S.Wezel);
    WykonajSprawdzenia(w.Studnia.get(), false);
    if (const TElement* k = w.Studnia->Elementy()->DajPierwszyElement(TTypyElementow{elKineta}))
        w.Kineta = k->Indeks() + QLatin1Char(' ') + k->Nazwa();
    return w;
}

void TStudnieZSieci::DobierzKinete(TStudniaZSieci& W, const TStrukturaSieci& S, const TSiecLandXml& ASiec) {
    const TElement* generowana = W.Studnia->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    auto zostaw = [&](const QString& APowod) { W.Uwagi << APowod + QStringLiteral("; kineta z definicji studni"); };
    if (!generowana) return;
    if (generowana->CzyFormularz()) return zostaw(QStringLiteral("studnia niska, z kinetą na zamówienie"));
    const TPolaczenia p = Polaczenia(S);
    const TRuraSieci* glowna = p.Wylot ? p.Wylot : p.Wloty.value(0);
    if (!glowna) return zostaw(QStringLiteral("brak rur"));
    if (glowna->SrednicaM <= 0) return zostaw(QStringLiteral("rura %1 bez średnicy").arg(Cytat(glowna->Nazwa)));
    int kat = 0;
    if (p.Wylot && !p.Wloty.isEmpty()) {
        const TRuraSieci* wlot = p.Wloty.first();
        const QString z = wlot->Poczatek == S.Nazwa ? wlot->Koniec : wlot->Poczatek;
        const QString d = p.Wylot->Koniec == S.Nazwa ? p.Wylot->Poczatek : p.Wylot->Koniec;
        std::optional<double> k;
        if (S.Wezel.MaCentrum && ASiec.Centra.contains(z) && ASiec.Centra.contains(d))
            k = KatPrzeplywu(ASiec.Centra.value(z), {S.Wezel.PolnocM, S.Wezel.WschodM}, ASiec.Centra.value(d));
        if (!k) return zostaw(QStringLiteral("brak położenia studni, kąt kinety nieznany"));
        const int* najblizszy = std::min_element(std::begin(Katy), std::end(Katy), [&](int a, int b) { return std::abs(a - *k) < std::abs(b - *k); });
        if (std::abs(*najblizszy - *k) > 22.5)
            return zostaw(QStringLiteral("kąt między dopływem a odpływem %1° większy niż 90°").arg(std::lround(*k)));
        kat = *najblizszy;
    }
    if (p.Wloty.size() > 1) W.Uwagi << QStringLiteral("dopływów %1: dodatkowe króćce do zamówienia").arg(p.Wloty.size());

    const int dn = Milimetry(glowna->SrednicaM);
    const std::vector<TKinetaKatalogu>& kinety = KinetyLinii(W.Parametry.Typ);
    std::optional<TTab> zakladka;
    for (const TKinetaKatalogu& k : kinety)
        if (k.Element->Indeks() == generowana->Indeks()) zakladka = k.Zakladka;
    // The nearest DN not smaller than the pipe, on the generated base's tab where it has one.
    const TKinetaKatalogu* wybrana = nullptr;
    for (const TKinetaKatalogu& k : kinety) {
        if (k.Kat != kat || k.DN < dn) continue;
        const bool lepsza = !wybrana || k.DN < wybrana->DN || (k.DN == wybrana->DN && zakladka && k.Zakladka == *zakladka && wybrana->Zakladka != *zakladka);
        if (lepsza) wybrana = &k;
    }
    if (!wybrana)
        return zostaw(QStringLiteral("katalog linii %1 nie ma kinety DN%2 %3°").arg(TypyProste::Kod(W.Parametry.Typ)).arg(dn).arg(kat));
    if (wybrana->Element->Indeks() == generowana->Indeks()) return;

    // The generator fills the shaft for the height that the new base leaves, so the well keeps
    // its levels with the taller or lower base in it.
    const double roznicaM = (wybrana->Element->Hmax() - generowana->Hmax()) / 1000;
    TParametryStudni p2 = W.Parametry;
    p2.RzDnaM += roznicaM;
    TOwned<TStudnia> nowa;
    try {
        nowa = TDokumentProjektu::GenerujStudniePredef(p2);
    } catch (const Exception&) {
        return zostaw(QStringLiteral("kinecie %1 brak miejsca w tej studni").arg(wybrana->Element->Nazwa()));
    }
    TElement* stara = nowa->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    if (!stara || stara->CzyFormularz()) return zostaw(QStringLiteral("kinecie %1 brak miejsca w tej studni").arg(wybrana->Element->Nazwa()));
    nowa->Elementy()->Remove(stara);
    auto* kopia = new TElement(nullptr);
    kopia->Assign(wybrana->Element);
    nowa->Elementy()->AddInteligetnie(kopia);
    nowa->SetRzDnaM(W.Parametry.RzDnaM);
    nowa->SetRzTerenuM(W.Parametry.RzTerenuM);
    W.Studnia = std::move(nowa);
}
