/*
 * Turns the structures of a network file into generated wells under a TRegulySieci. For each
 * structure, the inner diameter picks a line through Linie, a feature may pick the closure class,
 * and each pipe's material picks a wall type. The node, with bearings to its neighbours, then goes
 * to TBudowaZSieci, which builds the well. Generuj starts from Poczatek and passes every structure
 * through GenerujStrukture into Wstaw, which keeps wells ordered by structure index and refusals
 * by file line. An Exception raised inside Studnia becomes that structure's refusal. Zmienione
 * names the structures a change of rules can touch, so only those need GenerujStrukture and Wstaw
 * again.
 */
#include "Import/TStudnieZSieci.h"

#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TStudnia.h"
#include "Encje/TStudnia/Sprawdzenia.h"
#include "Encje/TypyProste.h"
#include "Encje/LimityProjektu.h"
#include "Helpers/FormyLiczby.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Wraps a name or value in Polish quotation marks for notes and refusal messages.
QString Cytat(const QString& ATekst) { return QStringLiteral("„") + ATekst + QStringLiteral("”"); }


// A diameter past the limits refuses its well; through int it would wrap to a line's size.
int Milimetry(double AMetry) {
    // MilimetrySrednicy gives nothing for a diameter outside the limits; the Exception then
    // reaches GenerujStrukture's catch and refuses the structure.
    if (const std::optional<int> mm = LimityProjektu::MilimetrySrednicy(AMetry)) return *mm;
    throw Exception(LimityProjektu::PozaZakresem(QStringLiteral("średnica"), AMetry, 0, LimityProjektu::MaksSrednicaM));
}

// A class named by a feature of the structure; the labels design programs use.
std::optional<TKlasaZwienczenia> KlasaZCech(const TStrukturaSieci& S, QStringList& AUwagi) {
    // The labels are tried in this order and the first value that converts wins. An empty value is
    // skipped. An unknown value adds a note and the loop goes on, so a later label can still name
    // the class; if none does, the caller falls back to the rules' class.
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

// The materials design programs write, by wall type (ZnormalizujMaterial keys). A material
// that starts with a longer key of three letters or more takes that key's type ("PVC-U SN8").
struct TMaterialDomyslny {
    // A reference to the ScianaRury constant itself, so the table never holds a copy of the wall
    // type.
    const char* Material;
    const QString& Sciana;
};

// Built once, on first use; Domyslne normalises these keys into Materialy. If two entries
// normalised alike, the later insert would replace the earlier one.
const std::vector<TMaterialDomyslny>& MaterialyDomyslne() {
    static const std::vector<TMaterialDomyslny> m = {
        {"PVC", ScianaRury::SW},          {"PVC-U", ScianaRury::SW},        {"PCV", ScianaRury::SW},
        {"PVC lite", ScianaRury::SW},     {"PP", ScianaRury::SW},           {"PP gładka", ScianaRury::SW},
        {"PP smooth", ScianaRury::SW},    {"PP-HM", ScianaRury::SW},        {"PP-MD", ScianaRury::SW},
        {"PE", ScianaRury::SW},           {"PE-HD", ScianaRury::SW},        {"HDPE", ScianaRury::SW},
        {"PEHD", ScianaRury::SW},         {"SW", ScianaRury::SW},           {"gładkościenna", ScianaRury::SW},
        {"gładka", ScianaRury::SW},       {"lita", ScianaRury::SW},         {"smooth", ScianaRury::SW},
        {"PP-B", ScianaRury::QT},         {"PP karbowana", ScianaRury::QT}, {"PE karbowana", ScianaRury::QT},
        {"karbowana", ScianaRury::QT},    {"QT", ScianaRury::QT},           {"strukturalna", ScianaRury::QT},
        {"dwuścienna", ScianaRury::QT},   {"corrugated", ScianaRury::QT},   {"structured", ScianaRury::QT},
        {"PP corrugated", ScianaRury::QT}, {"PE corrugated", ScianaRury::QT}, {"ribbed", ScianaRury::QT},
        {"beton", ScianaRury::Adapter},   {"betonowa", ScianaRury::Adapter}, {"żelbet", ScianaRury::Adapter},
        {"concrete", ScianaRury::Adapter}, {"RCP", ScianaRury::Adapter},    {"kamionka", ScianaRury::Adapter},
        {"kamionkowa", ScianaRury::Adapter}, {"clay", ScianaRury::Adapter}, {"vitrified clay", ScianaRury::Adapter},
        {"żeliwo", ScianaRury::Adapter},  {"żeliwna", ScianaRury::Adapter}, {"cast iron", ScianaRury::Adapter},
        {"ductile iron", ScianaRury::Adapter}, {"GRP", ScianaRury::Adapter}, {"GRP/GFK", ScianaRury::Adapter},
    };
    return m;
}

// Bearing from one centre (northing, easting) to another, degrees from north.
std::optional<double> Kierunek(std::pair<double, double> AZ, std::pair<double, double> ADo) {
    // first is northing and second easting, so atan2(de, dn) counts from north towards east. The
    // result lies in -180 to 180: due west (dn 0, de -5) gives -90.
    const double dn = ADo.first - AZ.first, de = ADo.second - AZ.second;
    // Centres under a micrometre apart have no bearing; the pipe then keeps the bearing the node
    // already had.
    if (std::hypot(dn, de) < 1e-6) return std::nullopt;
    return std::atan2(de, dn) * 180 / std::numbers::pi;
}

}  // namespace


TRegulySieci TRegulySieci::Domyslne() {
    TRegulySieci r;
    // Keyed by inner diameter in millimetres; 1000 mm maps to R1000NG, not R1000.
    r.Linie = {{1000, stR1000NG}, {600, stR600}, {425, stR425}, {400, stJ400}, {315, stJ315}};
    try {
        // The model's default class is read by its code; a code that does not convert leaves
        // kzA15.
        r.Klasa = TypyProste::ZKoduDowolnaWielkosc<TKlasaZwienczenia>(DomyslneModelu().DefStudKlasaZwie, QString());
    } catch (const EConvertError&) {
        r.Klasa = kzA15;
    }
    // Keys go in normalised, so the lookups in ScianaMaterialu, which normalise too, match any
    // spelling.
    for (const TMaterialDomyslny& m : MaterialyDomyslne()) r.Materialy.insert(ZnormalizujMaterial(QString::fromUtf8(m.Material)), m.Sciana);
    r.SpadekKaskadyM = DomyslneModelu().SpadekKaskadyM;
    return r;
}

// "PVC-U" and "p.v.c u" both give "pvcu"; other punctuation, such as the slash in "GRP/GFK",
// stays.
QString TRegulySieci::ZnormalizujMaterial(const QString& AMaterial) {
    QString w;
    for (const QChar c : AMaterial.toLower())
        if (!c.isSpace() && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char('_')) w.append(c);
    return w;
}

// The exact key is tried first, then the longest key of three or more characters that starts the
// material. For example, "PVC-U SN8" becomes "pvcusn8", which has no exact key; "pvc" and "pvcu"
// both start it, and the longer "pvcu" gives SW. Two-letter keys such as "pp" match only exactly.
QString TRegulySieci::ScianaMaterialu(const QString& AMaterial) const {
    const QString m = ZnormalizujMaterial(AMaterial);
    // An empty material gives the same empty wall type as an unknown one.
    if (m.isEmpty()) return {};
    const auto dokladny = Materialy.constFind(m);
    if (dokladny != Materialy.constEnd()) return *dokladny;
    QString klucz;
    for (auto it = Materialy.constBegin(); it != Materialy.constEnd(); ++it)
        if (it.key().size() >= 3 && it.key().size() > klucz.size() && m.startsWith(it.key())) klucz = it.key();
    return klucz.isEmpty() ? QString() : Materialy.value(klucz);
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
    // A line outside the switch has no diameter here.
    return 0;
}

// Walks the enumerators 0 to Liczba-1 in order, so 1000 gives R1000NG and R1000 in enum order; 0
// is never a key of Linie.
QList<TTypStudni> TRegulySieci::LinieSrednicy(int AMilimetry) {
    QList<TTypStudni> wynik;
    for (int i = 0; i < TOpisTypu<TTypStudni>::Liczba; ++i)
        if (SrednicaLinii(static_cast<TTypStudni>(i)) == AMilimetry) wynik << static_cast<TTypStudni>(i);
    return wynik;
}

// With no catalogue given, the model's is used. FBudowa is built from FKatalog, so FKatalog must
// stay declared before FBudowa.
TStudnieZSieci::TStudnieZSieci(TKatalogModelu* AKatalog) : FKatalog(AKatalog ? AKatalog : KatalogModelu()), FBudowa(FKatalog) {}

TStudnieZSieci::~TStudnieZSieci() = default;

std::optional<double> TStudnieZSieci::KatPrzeplywu(std::pair<double, double> AZ, std::pair<double, double> ASrodek,
                                                   std::pair<double, double> ADo) {
    // The incoming vector runs from AZ to the centre and the outgoing one from the centre to ADo.
    // Their angle is 0 for a straight run, 90 for a right-angle turn and 180 for a reversal.
    const double x1 = ASrodek.first - AZ.first, y1 = ASrodek.second - AZ.second;
    const double x2 = ADo.first - ASrodek.first, y2 = ADo.second - ASrodek.second;
    const double d1 = std::hypot(x1, y1), d2 = std::hypot(x2, y2);
    if (d1 < 1e-6 || d2 < 1e-6) return std::nullopt;
    // Rounding can push the cosine just past ±1; clamping keeps acos from returning NaN.
    const double c = std::clamp((x1 * x2 + y1 * y2) / (d1 * d2), -1.0, 1.0);
    return std::acos(c) * 180 / std::numbers::pi;
}

TWynikSieci TStudnieZSieci::Poczatek(const TSiecLandXml& ASiec) {
    TWynikSieci w;
    w.Odrzucone = ASiec.Odrzucone;
    // A stable sort keeps the reader's order among refusals on the same line; Wstaw's upper_bound
    // then puts rule refusals after them.
    std::stable_sort(w.Odrzucone.begin(), w.Odrzucone.end(),
                     [](const TOdrzuconaStruktura& a, const TOdrzuconaStruktura& b) { return a.Linia < b.Linia; });
    return w;
}

TWynikSieci TStudnieZSieci::Generuj(const TSiecLandXml& ASiec, const TRegulySieci& AReguly) {
    TWynikSieci w = Poczatek(ASiec);
    // One catalogue batch for every structure.
    TPartiaKatalogu partia(FKatalog);
    // Indexes rise, so each Wstaw lands at the end of both lists.
    for (int i = 0; i < ASiec.Struktury.size(); ++i) Wstaw(w, GenerujStrukture(ASiec, i, AReguly));
    return w;
}

TStrukturaZSieci TStudnieZSieci::GenerujStrukture(const TSiecLandXml& ASiec, int AIndeks, const TRegulySieci& AReguly) {
    const TStrukturaSieci& s = ASiec.Struktury.at(AIndeks);
    TStrukturaZSieci w;
    w.Indeks = AIndeks;
    try {
        w.Studnia = Studnia(s, ASiec, AReguly);
        // The index is set after Studnia returns; Wstaw orders the wells by it.
        w.Studnia->Indeks = AIndeks;
    } catch (const Exception& e) {
        // Only Exception and its subclasses become refusals, carrying the structure's name, file
        // line and message; other exceptions pass on.
        w.Odrzucona = TOdrzuconaStruktura{s.Nazwa, s.Linia, e.Message(), AIndeks};
    }
    return w;
}

TZmianaWyniku TStudnieZSieci::Wstaw(TWynikSieci& W, TStrukturaZSieci S) {
    TZmianaWyniku z;
    // Needs Studnie sorted by Indeks. A well replaced in place keeps its position (Byla equals
    // Jest). A new one is inserted (Byla -1). A structure now refused loses its well (Jest -1).
    auto it = std::lower_bound(W.Studnie.begin(), W.Studnie.end(), S.Indeks,
                               [](const TStudniaZSieci& A, int I) { return A.Indeks < I; });
    const int pozycja = static_cast<int>(it - W.Studnie.begin());
    const bool byla = it != W.Studnie.end() && it->Indeks == S.Indeks;
    if (byla) z.Byla = pozycja;
    if (S.Studnia) {
        z.Jest = pozycja;
        if (byla)
            *it = std::move(*S.Studnia);
        else
            W.Studnie.insert(it, std::move(*S.Studnia));
    } else if (byla) {
        W.Studnie.erase(it);
    }
    // Refusals are matched by structure index, not by line.
    const auto stara = std::find_if(W.Odrzucone.begin(), W.Odrzucone.end(),
                                    [&](const TOdrzuconaStruktura& O) { return O.Struktura == S.Indeks; });
    if (stara != W.Odrzucone.end()) {
        // The same refusal again changes nothing the user sees.
        if (S.Odrzucona && stara->Powod == S.Odrzucona->Powod) return z;
        W.Odrzucone.erase(stara);
        z.Odrzucone = true;
    }
    if (S.Odrzucona) {
        const auto miejsce = std::upper_bound(W.Odrzucone.begin(), W.Odrzucone.end(), S.Odrzucona->Linia,
                                              [](int L, const TOdrzuconaStruktura& O) { return L < O.Linia; });
        W.Odrzucone.insert(miejsce, std::move(*S.Odrzucona));
        z.Odrzucone = true;
    }
    return z;
}

QList<int> TStudnieZSieci::Zmienione(const TSiecLandXml& ASiec, const TRegulySieci& A, const TRegulySieci& B) {
    QList<int> wynik;
    // The class and the cascade drop reach every well, so every structure is listed.
    const bool wszystkie = A.Klasa != B.Klasa || A.SpadekKaskadyM != B.SpadekKaskadyM;
    const bool domyslna = A.DomyslnaSciana != B.DomyslnaSciana;
    const bool materialy = A.Materialy != B.Materialy;
    // What a diameter becomes: no line, its own line, or a larger one (then the rule decides).
    const auto linia = [](const TRegulySieci& R, int AMm) -> std::pair<int, int> {
        const auto it = R.Linie.lowerBound(AMm);
        if (it == R.Linie.end() || (it.key() != AMm && !R.WiekszaLinia)) return {-1, -1};
        return {it.key(), static_cast<int>(it.value())};
    };
    for (int i = 0; i < ASiec.Struktury.size(); ++i) {
        const TStrukturaSieci& s = ASiec.Struktury[i];
        bool zmieniona = wszystkie;
        if (!zmieniona) {
            // A diameter past the limits is refused whatever the rules.
            const std::optional<int> mm = LimityProjektu::MilimetrySrednicy(s.Wezel.SrednicaM);
            // Such a structure is skipped even when the materials changed.
            if (!mm) continue;
            zmieniona = linia(A, *mm) != linia(B, *mm);
        }
        // Stops at the first pipe that counts as changed; pipes are looked at only when the table
        // or the default wall type changed.
        for (int r = 0; !zmieniona && (materialy || domyslna) && r < s.Wezel.Rury.size(); ++r) {
            const QString& material = s.Wezel.Rury[r].Material;
            const QString sciana = B.ScianaMaterialu(material);
            // With a changed default wall type, a pipe whose type is neither SW nor QT (an adapter
            // or an unknown material) counts as changed even when the table gives it the same
            // type.
            zmieniona = sciana != A.ScianaMaterialu(material) ||
                        (domyslna && sciana != ScianaRury::SW && sciana != ScianaRury::QT);
        }
        if (zmieniona) wynik << i;
    }
    return wynik;
}

TStudniaZSieci TStudnieZSieci::Studnia(const TStrukturaSieci& S, const TSiecLandXml& ASiec, const TRegulySieci& R) {
    QStringList uwagi;
    TParametryStudni p;
    p.Nazwa = S.Nazwa;
    p.RzTerenuM = S.RzTerenuM;
    p.RzDnaM = S.RzDnaM;

    // Throws for a diameter outside the limits; the caller turns that into a refusal.
    const int srednica = Milimetry(S.Wezel.SrednicaM);
    // The smallest line at least as wide as the diameter: with the default lines, 0.5 m (500 mm)
    // gets 600 and a note, or a refusal when WiekszaLinia is off.
    auto linia = R.Linie.lowerBound(srednica);
    if (linia == R.Linie.end()) throw Exception(QStringLiteral("żadna linia studni nie ma średnicy %1").arg(MetryKrotko(S.Wezel.SrednicaM)));
    if (linia.key() != srednica) {
        if (!R.WiekszaLinia) throw Exception(QStringLiteral("żadna linia studni nie ma średnicy %1").arg(MetryKrotko(S.Wezel.SrednicaM)));
        uwagi << QStringLiteral("średnica %1 bez własnej linii, przyjęto %2").arg(MetryKrotko(S.Wezel.SrednicaM), TypyProste::Kod(linia.value()));
    }
    p.Typ = linia.value();
    // A line named in the file (as the program writes it) wins when it has the same diameter.
    const QString typ = S.Wlasciwosci.value(QStringLiteral("typstudni"));
    if (!typ.isEmpty()) {
        try {
            // An unknown code is ignored and the line from the rules stays.
            const TTypStudni t = TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(typ, QString());
            // A file naming R1000 where the rules gave R1000NG gets R1000, since both are 1000 mm.
            // A J400 named for a 425 mm diameter is ignored.
            if (TRegulySieci::SrednicaLinii(t) == TRegulySieci::SrednicaLinii(p.Typ)) p.Typ = t;
        } catch (const EConvertError&) {
        }
    }
    p.Klasa = KlasaZCech(S, uwagi).value_or(R.Klasa);
    // Only a note: the well is still built, without bearings for its pipes.
    if (!S.Wezel.MaCentrum) uwagi << QStringLiteral("plik nie podaje położenia studni");

    // The node keeps what the pipes are (wall type) and where they go (bearing), so that a
    // rebuild needs neither the file nor the neighbours.
    TWezelSieci wezel = S.Wezel;
    // Works on a copy, so S.Wezel stays as read.
    for (TRuraSieci& r : wezel.Rury) {
        // A pipe past the limits refuses its well, as the well's own diameter does.
        if (!LimityProjektu::MilimetrySrednicy(r.SrednicaM))
            throw Exception(LimityProjektu::PozaZakresem(QStringLiteral("średnica rury %1").arg(Cytat(r.Nazwa)), r.SrednicaM, 0,
                                                         LimityProjektu::MaksSrednicaM));
        r.Sciana = R.ScianaMaterialu(r.Material);
        // The neighbour is the pipe's other end from this structure.
        const QString sasiad = r.Poczatek == S.Nazwa ? r.Koniec : r.Poczatek;
        if (S.Wezel.MaCentrum && ASiec.Centra.contains(sasiad))
            if (const auto k = Kierunek({S.Wezel.PolnocM, S.Wezel.WschodM}, ASiec.Centra.value(sasiad)))
                // To a millionth of a degree: what the project file writes back exactly.
                r.Kierunek = std::round(*k * 1e6) / 1e6;
    }
    // The notes collected so far travel with the node into the build.
    wezel.Uwagi = uwagi;
    // An unowned template carrying only name, line, class and levels; FBudowa builds the real well
    // from it.
    TOwned<TStudnia> wzor(new TStudnia(nullptr));
    wzor->SetNazwa(p.Nazwa);
    wzor->UstawTypStudni(p.Typ);
    wzor->UstawKlasaZwienczenia(p.Klasa);
    wzor->SetRzDnaM(p.RzDnaM);
    wzor->SetRzTerenuM(p.RzTerenuM);
    TWynikBudowy b = FBudowa.Zbuduj(*wzor, wezel, R);
    TStudniaZSieci w;
    w.Struktura = S.Nazwa;
    w.Linia = S.Linia;
    w.Parametry = p;
    w.Studnia = std::move(b.Studnia);
    // The first base element, as "index name"; a well without one leaves Kineta empty.
    if (const TElement* k = w.Studnia->Elementy()->DajPierwszyElement(TTypyElementow{elKineta}))
        w.Kineta = k->Indeks() + QLatin1Char(' ') + k->Nazwa();
    // This method's notes come before the build's.
    w.Uwagi = uwagi + b.Uwagi;
    w.Polaczenia = TBudowaZSieci::OpisPolaczen(*w.Studnia, R.SpadekKaskadyM);
    return w;
}
