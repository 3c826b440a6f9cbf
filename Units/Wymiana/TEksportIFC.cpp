/*
 * Turns the project into an IFC STEP physical file, returned as bytes. Each well becomes a
 * distribution chamber with a hollow cylinder per projection part, standard and program property
 * sets, and a list of its elements. For the IFC4X3 schema it also writes the pipes between wells
 * as pipe segments, joined to the chambers by ports, and groups them into one distribution system.
 * A map conversion is added when the project has a coordinate system. TPlikIFC numbers and appends
 * every entity, so an entity can only refer to ids it has already been given. The header is put in
 * front of the data at the end.
 */
#include "Wymiana/TEksportIFC.h"

#include "Wymiana/RurySieci.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TPolaczeniaStudni.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TStudnia.h"
#include "Encje/UkladWspolrzednych.h"
#include "Wymiana/PolozenieStudni.h"
#include "Wymiana/TRzutStudni.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>

namespace EksportIFC {

QByteArray Tekst(const QString& ATekst) {
    QByteArray w("'");
    w.reserve(ATekst.size() + 2);
    const auto hex = [](uint Kod, int Cyfry) { return QByteArray::number(Kod, 16).toUpper().rightJustified(Cyfry, '0'); };
    for (qsizetype i = 0; i < ATekst.size(); ++i) {
        const QChar c = ATekst.at(i);
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) {
            if (u == '\'') w += "''";
            else if (u == '\\') w += "\\\\";
            else w += static_cast<char>(u);
            continue;
        }
        // Only a complete high/low pair is joined into one code point, and both halves are
        // consumed.
        if (c.isHighSurrogate() && i + 1 < ATekst.size() && ATekst.at(i + 1).isLowSurrogate()) {
            w += "\\X4\\" + hex(QChar::surrogateToUcs4(c, ATekst.at(i + 1)), 8) + "\\X0\\";
            ++i;
            continue;
        }
        if (c.isSurrogate()) continue;  // half a pair is no character
        // A run of characters outside ASCII in one \X2\ group.
        w += "\\X2\\";
        // The group ends at the next printable ASCII character or surrogate, so a following pair
        // is handled on the next outer pass. The first character is never a surrogate, so at least
        // one is written.
        while (i < ATekst.size()) {
            const QChar d = ATekst.at(i);
            const char16_t v = d.unicode();
            if ((v >= 0x20 && v < 0x7F) || d.isSurrogate()) break;
            w += hex(v, 4);
            ++i;
        }
        // Steps back one, because the outer loop's ++i would otherwise skip the character that
        // ended the run.
        --i;
        w += "\\X0\\";
    }
    return w + '\'';
}

namespace {

// Writes a STEP real with six decimals and trailing zeros cut. 1.5 gives "1.5" and 2 gives "2.",
// since the dot stops the trimming. NaN and infinity are written as 0.
QByteArray Liczba(double x) {
    if (!std::isfinite(x)) x = 0;
    QByteArray w = QByteArray::number(x, 'f', 6);
    while (w.endsWith('0')) w.chop(1);
    // A tiny negative value rounds to "-0.000000", which trims to "-0."; it is written as "0."
    // instead.
    return w == "-0." ? QByteArray("0.") : w;
}

QByteArray Ref(int Id) { return '#' + QByteArray::number(Id); }

// Builds a STEP aggregate of references, for example {3,7} gives (#3,#7). An empty list gives ().
QByteArray Lista(const QList<int>& Id) {
    QByteArray w("(");
    for (int i = 0; i < Id.size(); ++i) {
        if (i) w += ',';
        w += Ref(Id[i]);
    }
    return w + ')';
}

// The 22 characters of an IFC global id: 128 bits in base 64 with IFC's own alphabet.
QByteArray GlobalId(const QUuid& U) {
    static const char alfabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
    // The RFC 4122 byte order puts the most significant byte first, which the bit reader below
    // relies on.
    const QByteArray b = U.toRfc4122();
    QByteArray w(22, '0');
    // 2 bits, then 21 groups of 6 bits, from the most significant.
    const auto bit = [&b](int i) { return (static_cast<unsigned char>(b[i / 8]) >> (7 - i % 8)) & 1; };
    int i = 0;
    for (int z = 0; z < 22; ++z) {
        int v = 0;
        // The first character holds 2 bits and each of the other 21 holds 6, so 2 + 126 = 128
        // bits. Each group of bits picks a character from the alphabet.
        for (int k = 0; k < (z == 0 ? 2 : 6); ++k) v = (v << 1) | bit(i++);
        w[z] = alfabet[v];
    }
    return w;
}

// Collects the DATA section. Entity ids are handed out 1, 2, 3… in call order, and every argument
// string must already hold the references it needs. The results of a run therefore depend on the
// order in which the export functions call it.
class TPlikIFC {
public:
    // Ids of one export stay the same from one export to the next of the same project: each is
    // the project's own id with a running number mixed into its last bytes.
    explicit TPlikIFC(const QString& AZrodlo) {
        static const QUuid przestrzen(QStringLiteral("{6b1f3c52-8a0e-4d7b-9b61-2f4f0e6a9c11}"));
        // A name-based (version 5) UUID of the given text. The same project name always yields the
        // same base and so the same sequence of global ids.
        FPodstawa = QUuid::createUuidV5(przestrzen, AZrodlo).toRfc4122();
        FDane.reserve(1 << 20);
    }

    // Appends one instance line "#id=TYPE(args);" and returns its id for later references.
    // Arguments are written as given and are not checked.
    int Dodaj(const char* ATyp, const QByteArray& AArgumenty) {
        const int id = ++FOstatni;
        FDane += '#';
        FDane += QByteArray::number(id);
        FDane += '=';
        FDane += ATyp;
        FDane += '(';
        FDane += AArgumenty;
        FDane += ");\n";
        return id;
    }
    // The running counter is XORed big-endian into bytes 12–15 of the base. Counter 1 flips only
    // the lowest bit of byte 15. Distinct counters give distinct ids within one file, up to 2^32
    // of them.
    QByteArray NowyGlobalId() {
        QByteArray b = FPodstawa;
        const quint32 n = ++FGuidy;
        for (int i = 0; i < 4; ++i) b[12 + i] = static_cast<char>(static_cast<quint8>(b[12 + i]) ^ ((n >> (8 * (3 - i))) & 0xFF));
        return '\'' + GlobalId(QUuid::fromRfc4122(b)) + '\'';
    }
    int Punkt(double X, double Y, double Z) { return Dodaj("IFCCARTESIANPOINT", '(' + Liczba(X) + ',' + Liczba(Y) + ',' + Liczba(Z) + ')'); }
    int Kierunek(double X, double Y, double Z) {
        return Dodaj("IFCDIRECTION", '(' + Liczba(X) + ',' + Liczba(Y) + ',' + Liczba(Z) + ')');
    }
    int Uklad(double X, double Y, double Z) { return Dodaj("IFCAXIS2PLACEMENT3D", Ref(Punkt(X, Y, Z)) + ",$,$"); }
    int Wlasciwosc(const QString& ANazwa, const QByteArray& AWartosc) {
        // The same few names come back for every well and part: encoded once.
        auto n = FNazwy.constFind(ANazwa);
        if (n == FNazwy.cend()) n = FNazwy.insert(ANazwa, Tekst(ANazwa));
        return Dodaj("IFCPROPERTYSINGLEVALUE", *n + ",$," + AWartosc + ",$");
    }
    // Writes a property set and the relation that attaches it to AObiekt. Each call uses two
    // global ids.
    void ZestawWlasciwosci(int AObiekt, const QString& ANazwa, const QList<int>& AWlasciwosci) {
        const int z = Dodaj("IFCPROPERTYSET", NowyGlobalId() + ",$," + Tekst(ANazwa) + ",$," + Lista(AWlasciwosci));
        Dodaj("IFCRELDEFINESBYPROPERTIES", NowyGlobalId() + ",$,$,$," + Lista({AObiekt}) + ',' + Ref(z));
    }
    const QByteArray& Dane() const { return FDane; }

private:
    // Cache of encoded property names, keyed by the plain name.
    QHash<QString, QByteArray> FNazwy;
    QByteArray FPodstawa;
    QByteArray FDane;
    // Last entity id given out; 0 before the first Dodaj.
    int FOstatni = 0;
    // Count of global ids given out, which drives the XOR in NowyGlobalId.
    int FGuidy = 0;
};

// Wraps a value in a typed STEP select, for example IFCLABEL('x').
QByteArray Typowana(const char* ATyp, const QByteArray& AWartosc) { return QByteArray(ATyp) + '(' + AWartosc + ')'; }
QByteArray Etykieta(const QString& T) { return Typowana("IFCLABEL", Tekst(T)); }
QByteArray Identyfikator(const QString& T) { return Typowana("IFCIDENTIFIER", Tekst(T)); }
QByteArray Kwota(double x) { return Typowana("IFCMONETARYMEASURE", Liczba(x)); }
QByteArray Sztuki(double x) { return Typowana("IFCCOUNTMEASURE", Liczba(x)); }

// What the network pass needs of a written chamber. Id and Miejsce are entity ids. Srodek is the
// model-space position, and both levels and the radius are in metres.
struct TKomora {
    int Id = 0;
    int Miejsce = 0;
    QPointF Srodek;
    double RzTerenuM = 0;
    double PromienM = 0.5;
};

QByteArray Dlugosc(double x) { return Typowana("IFCLENGTHMEASURE", Liczba(x)); }
// Positive length measures must be above zero. A value of 0 or less is written as 1e-6, for
// example a chamber without a shaft top.
QByteArray DlugoscDodatnia(double x) { return Typowana("IFCPOSITIVELENGTHMEASURE", Liczba(std::max(x, 1e-6))); }
QByteArray Logiczna(bool x) { return Typowana("IFCBOOLEAN", x ? QByteArray(".T.") : QByteArray(".F.")); }

// An inlet that drops in, by the node's pipes and the user's drop setting.
bool ZKaskada(const TStudnia& S) {
    // Wells not taken from a network have no pipes and so never have a drop inlet.
    if (!S.WezelSieci()) return false;
    // The connections are rebuilt from the network node with the model's default drop height. A
    // drop on the main inlet or on any extra inlet counts.
    const TPolaczeniaStudni p = TPolaczeniaStudni::Z(*S.WezelSieci(), DomyslneModelu().SpadekKaskadyM);
    if (p.Wlot && p.Wlot->Kaskada) return true;
    return std::any_of(p.DodatkoweWloty.begin(), p.DodatkoweWloty.end(), [](const TRuraStudni& r) { return r.Kaskada; });
}

// True when any element or add-on of the well has the ladder relation type.
bool ZDrabinka(const TStudnia& S) {
    for (int i = 0; i < S.CountElementyIDodatki(); ++i)
        if (S.DajElementAlboDodatek(i)->RelTyp() == rtDrabinka) return true;
    return false;
}

// Manholes below this depth (ground to invert) count as shallow.
constexpr double GlebokoscPlytkiejM = 1.5;

// Writes one well as a chamber placed at its position and ground level on the site. It appends the
// chamber's id to AKomory and returns what the pipe pass needs. Projection sizes are in
// millimetres and are divided by 1000 into metres.
TKomora Studnia(TPlikIFC& F, const TStudnia& S, QPointF p, int AMiejsceTerenu, int AKontekst, QList<int>& AKomory) {
    const TRzutStudni r = TRzutStudni::Zbuduj(S);
    // The placement sits at ground level, so the chamber's geometry and ports use negative z for
    // depth.
    const int miejsce = F.Dodaj("IFCLOCALPLACEMENT", Ref(AMiejsceTerenu) + ',' + Ref(F.Uklad(p.x(), p.y(), S.RzTerenuM())));
    QList<int> bryly;
    const int wGore = F.Kierunek(0, 0, 1);
    for (const TCzescRzutu& c : r.Czesci) {
        // Parts under half a millimetre high are left out of the body.
        if (c.Wysokosc() < 0.5) continue;
        // The largest of the top width, bottom width and 1 mm, halved and turned into metres. For
        // example, widths 1000 and 1200 give a radius of 0.6 m.
        const double promien = std::max({c.SzerGora, c.SzerDol, 1.0}) / 2000;
        // The wall is 5 cm, or half the radius for narrow parts, so the inner radius stays
        // positive.
        const double scianka = std::min(0.05, promien / 2);
        const int profil = F.Dodaj("IFCCIRCLEHOLLOWPROFILEDEF", ".AREA.," + Tekst(c.Nazwa) + ",$," + Liczba(promien) + ',' + Liczba(scianka));
        // Each part starts Dol millimetres below ground and is extruded upward by its height. For
        // example, Dol 2500 and height 500 span from −2.5 m to −2.0 m.
        bryly << F.Dodaj("IFCEXTRUDEDAREASOLID", Ref(profil) + ',' + Ref(F.Uklad(0, 0, -c.Dol / 1000)) + ',' + Ref(wGore) + ',' +
                                                     Liczba(c.Wysokosc() / 1000));
    }
    // With no part tall enough, the chamber has no representation ($).
    QByteArray ksztalt("$");
    if (!bryly.isEmpty()) {
        const int rep = F.Dodaj("IFCSHAPEREPRESENTATION", Ref(AKontekst) + ",'Body','SweptSolid'," + Lista(bryly));
        ksztalt = Ref(F.Dodaj("IFCPRODUCTDEFINITIONSHAPE", "$,$," + Lista({rep})));
    }
    // Chambers of 800 mm or more are written as manholes and get the manhole property set. Smaller
    // ones are inspection chambers.
    const bool wlaz = r.Srednica >= 800;
    const int komora = F.Dodaj("IFCDISTRIBUTIONCHAMBERELEMENT", F.NowyGlobalId() + ",$," + Tekst(S.Nazwa()) + ',' +
                                                                     Tekst(QStringLiteral("Studzienka ") + S.TypStudniStr()) + ',' +
                                                                     Tekst(S.TypStudniStr()) + ',' + Ref(miejsce) + ',' + ksztalt + ',' +
                                                                     Tekst(S.Nazwa()) + ',' + (wlaz ? ".MANHOLE." : ".INSPECTIONCHAMBER."));
    AKomory << komora;

    // The chamber's levels are measured from the ground: the invert's depth and the shaft's top.
    const double glebokosc = S.RzTerenuM() - S.RzDnaM();
    // The shaft top in metres when the well has a shaft, otherwise 0.
    const double sklepienie = r.Trzon > 0 ? r.TrzonGora / 1000 : 0;
    F.ZestawWlasciwosci(komora, QStringLiteral("Pset_DistributionChamberElementCommon"),
                        {F.Wlasciwosc(QStringLiteral("Reference"), Identyfikator(S.Nazwa()))});
    // Example: ground 120.40 and invert 118.10 give a depth of 2.30 m. That is at least 1.5, so
    // IsShallow is false.
    if (wlaz)
        F.ZestawWlasciwosci(komora, QStringLiteral("Pset_DistributionChamberElementTypeManhole"),
                            {F.Wlasciwosc(QStringLiteral("InvertLevel"), DlugoscDodatnia(glebokosc)),
                             F.Wlasciwosc(QStringLiteral("SoffitLevel"), DlugoscDodatnia(sklepienie)),
                             F.Wlasciwosc(QStringLiteral("IsShallow"), Logiczna(glebokosc < GlebokoscPlytkiejM)),
                             F.Wlasciwosc(QStringLiteral("HasSteps"), Logiczna(ZDrabinka(S))),
                             F.Wlasciwosc(QStringLiteral("WithBackdrop"), Logiczna(ZKaskada(S)))});
    else
        F.ZestawWlasciwosci(komora, QStringLiteral("Pset_DistributionChamberElementTypeInspectionChamber"),
                            {F.Wlasciwosc(QStringLiteral("ChamberLengthOrRadius"), DlugoscDodatnia(r.Srednica / 2000)),
                             F.Wlasciwosc(QStringLiteral("SoffitLevel"), DlugoscDodatnia(sklepienie)),
                             F.Wlasciwosc(QStringLiteral("WithBackdrop"), Logiczna(ZKaskada(S)))});
    // Program-specific set with the well's type, cover class, levels, height in metres (HStudni is
    // in millimetres), count and prices.
    F.ZestawWlasciwosci(komora, QStringLiteral("Kamzar_Studnia"),
                        {F.Wlasciwosc(QStringLiteral("Typ"), Etykieta(S.TypStudniStr())),
                         F.Wlasciwosc(QStringLiteral("Klasa zwieńczenia"), Etykieta(S.KlasaZwienczeniaStr())),
                         F.Wlasciwosc(QStringLiteral("Rz. terenu"), Dlugosc(S.RzTerenuM())),
                         F.Wlasciwosc(QStringLiteral("Rz. dna"), Dlugosc(S.RzDnaM())),
                         F.Wlasciwosc(QStringLiteral("Wysokość"), Dlugosc(S.HStudni() / 1000.0)),
                         F.Wlasciwosc(QStringLiteral("Liczba sztuk"), Sztuki(S.LiczbaSztuk())),
                         F.Wlasciwosc(QStringLiteral("Cena 1 szt. netto"), Kwota(S.DajCeneJedn())),
                         F.Wlasciwosc(QStringLiteral("Łączna cena netto"), Kwota(S.DajCene()))});

    QList<int> czesci, ilosci;
    // The counter runs across both lists, so add-ons continue the numbering. Three elements and
    // two add-ons give "Element 1" to "Element 5".
    int n = 0;
    for (const TElemList* lista : {S.Elementy(), S.Dodatki()})
        for (int i = 0; i < lista->Count(); ++i) {
            const TElement* e = lista->Items(i);
            ++n;
            const QList<int> w{F.Wlasciwosc(QStringLiteral("Indeks"), Identyfikator(e->Indeks())),
                               F.Wlasciwosc(QStringLiteral("SAP"), Identyfikator(e->SAP())),
                               F.Wlasciwosc(QStringLiteral("Nazwa"), Etykieta(e->Nazwa())),
                               F.Wlasciwosc(QStringLiteral("Ilość"), Sztuki(e->LSztuk())),
                               F.Wlasciwosc(QStringLiteral("Cena jedn. netto"), Kwota(e->CenaJednostkowa())),
                               F.Wlasciwosc(QStringLiteral("Cena netto"), Kwota(e->Cena()))};
            // Each element becomes a complex property that bundles its six values under one
            // numbered name.
            czesci << F.Dodaj("IFCCOMPLEXPROPERTY", Tekst(QStringLiteral("Element %1").arg(n)) + ",$,'Element'," + Lista(w));
            // A parallel count quantity carries the element's number of pieces, named by its
            // position and index.
            ilosci << F.Dodaj("IFCQUANTITYCOUNT", Tekst(QStringLiteral("Element %1: %2").arg(n).arg(e->Indeks())) + ',' + Tekst(e->Nazwa()) + ",$," +
                                                      Liczba(e->LSztuk()) + ",$");
        }
    // A well without elements or add-ons gets neither set.
    if (!czesci.isEmpty()) {
        F.ZestawWlasciwosci(komora, QStringLiteral("Kamzar_Elementy"), czesci);
        // The quantities form their own element quantity set, tied to the chamber by a separate
        // relation.
        const int q = F.Dodaj("IFCELEMENTQUANTITY", F.NowyGlobalId() + ",$,'Kamzar_Ilosci',$,$," + Lista(ilosci));
        F.Dodaj("IFCRELDEFINESBYPROPERTIES", F.NowyGlobalId() + ",$,$,$," + Lista({komora}) + ',' + Ref(q));
    }
    // The radius is half the projection's diameter in metres, which replaces the 0.5 m default.
    return {komora, miejsce, p, S.RzTerenuM(), r.Srednica / 2000};
}

using TRuraIFC = TRuraMiedzyStudniami;

// Result of the pipe pass. Rury holds the pipe segment ids for grouping and containment, with
// counts of ports and port connections written.
struct TSiecIFC {
    QList<int> Rury;
    int Porty = 0;
    int Polaczenia = 0;
};

// A port of an element placed at APunkt within its placement; its pipe set names the DN.
int Port(TPlikIFC& F, int AMiejsce, double X, double Y, double Z, const QString& ANazwa, bool AWyplyw, const QByteArray& ASystem,
         const TRuraSieci& ARura) {
    // Its own local placement relative to the host's placement, so X, Y and Z are offsets in the
    // host's axes.
    const int miejsce = F.Dodaj("IFCLOCALPLACEMENT", Ref(AMiejsce) + ',' + Ref(F.Uklad(X, Y, Z)));
    // Outflow ports are SOURCE and inflow ports SINK. All ports are pipe ports of the given system
    // type.
    const int port = F.Dodaj("IFCDISTRIBUTIONPORT", F.NowyGlobalId() + ",$," + Tekst(ANazwa) + ",$,$," + Ref(miejsce) + ",$," +
                                                        (AWyplyw ? ".SOURCE." : ".SINK.") + ",.PIPE.," + ASystem);
    // NominalDiameter is the DN in millimetres turned into metres. InnerDiameter is the pipe's
    // diameter already in metres.
    F.ZestawWlasciwosci(port, QStringLiteral("Pset_DistributionPortTypePipe"),
                        {F.Wlasciwosc(QStringLiteral("NominalDiameter"), DlugoscDodatnia(TPolaczeniaStudni::DN(ARura.SrednicaM) / 1000.0)),
                         F.Wlasciwosc(QStringLiteral("InnerDiameter"), DlugoscDodatnia(ARura.SrednicaM))});
    return port;
}

// Writes each pipe between wells as a pipe segment with four ports. It connects well A's outlet to
// the pipe start and the pipe end to well B's inlet. AKomory must be in the same order as the
// wells, because the pipe's Od and Do index both lists.
TSiecIFC Siec(TPlikIFC& F, const TStudList& AStudnie, const QVector<TKomora>& AKomory, int AMiejsceTerenu, int AKontekst,
              const QByteArray& ASystem) {
    TSiecIFC w;
    // Ports per chamber entity id, gathered so each chamber gets a single nesting relation after
    // all pipes.
    QHash<int, QList<int>> portyKomor;
    const int wGore = F.Kierunek(0, 0, 1);
    for (const TRuraIFC& r : RuryMiedzyStudniami(AStudnie)) {
        const TKomora& a = AKomory[r.Od];
        const TKomora& b = AKomory[r.Do];
        const QPointF d = b.Srodek - a.Srodek;
        const double poziomo = std::hypot(d.x(), d.y());
        // When two wells stand at the same point, +x serves as the direction so the geometry stays
        // defined.
        const QPointF u = poziomo > 1e-9 ? d / poziomo : QPointF(1, 0);
        // From wall to wall where the wells stand apart, else from centre to centre; the axis half
        // a diameter above the inverts.
        const bool obok = poziomo > a.PromienM + b.PromienM;
        // Example: two wells of radius 0.5 m that are 4 m apart give a pipe from 0.5 m to 3.5 m
        // along the line. Wells 0.8 m apart are joined centre to centre.
        const double ta = obok ? a.PromienM : 0, tb = obok ? b.PromienM : 0;
        const double polowa = r.Rura.SrednicaM / 2;
        const QPointF p0 = a.Srodek + u * ta, p1 = b.Srodek - u * tb;
        // Inverts are bottom levels, so half the diameter lifts them to the axis.
        const double z0 = r.RzOd + polowa, z1 = r.RzDo + polowa;
        const double dx = p1.x() - p0.x(), dy = p1.y() - p0.y(), dz = z1 - z0;
        const double dl = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The wall is a twentieth of the diameter but at least 5 mm. For D = 0.3 m: wall 0.015 m
        // and outer radius 0.165 m.
        const double scianka = std::max(0.005, r.Rura.SrednicaM / 20);
        QByteArray ksztalt("$");
        // Pipes of zero length or zero diameter are written without a body.
        if (dl > 1e-6 && r.Rura.SrednicaM > 0) {
            // The pipe's own axis along z, its x level across the flow.
            const int os = F.Dodaj("IFCAXIS2PLACEMENT3D", Ref(F.Punkt(0, 0, 0)) + ',' + Ref(F.Kierunek(dx / dl, dy / dl, dz / dl)) + ',' +
                                                              Ref(F.Kierunek(-u.y(), u.x(), 0)));
            const int profil = F.Dodaj("IFCCIRCLEHOLLOWPROFILEDEF", ".AREA.," + Tekst(r.Rura.Nazwa) + ",$," + Liczba(polowa + scianka) + ',' +
                                                                        Liczba(scianka));
            const int bryla = F.Dodaj("IFCEXTRUDEDAREASOLID", Ref(profil) + ',' + Ref(os) + ',' + Ref(wGore) + ',' + Liczba(dl));
            const int rep = F.Dodaj("IFCSHAPEREPRESENTATION", Ref(AKontekst) + ",'Body','SweptSolid'," + Lista({bryla}));
            ksztalt = Ref(F.Dodaj("IFCPRODUCTDEFINITIONSHAPE", "$,$," + Lista({rep})));
        }
        // The pipe's placement keeps the site's axes at its start point, so the end port below is
        // offset by the plain (dx, dy, dz).
        const int miejsce = F.Dodaj("IFCLOCALPLACEMENT", Ref(AMiejsceTerenu) + ',' + Ref(F.Uklad(p0.x(), p0.y(), z0)));
        const int rura = F.Dodaj("IFCPIPESEGMENT", F.NowyGlobalId() + ",$," + Tekst(r.Rura.Nazwa) + ',' +
                                                       (r.Rura.Opis.isEmpty() ? QByteArray("$") : Tekst(r.Rura.Opis)) + ',' +
                                                       (r.Rura.Material.isEmpty() ? QByteArray("$") : Tekst(r.Rura.Material)) + ',' +
                                                       Ref(miejsce) + ',' + ksztalt + ',' + Tekst(r.Rura.Nazwa) + ",.RIGIDSEGMENT.");
        w.Rury << rura;
        // The nominal DN from the diameter in metres, used for the standard set; the port sets
        // derive it the same way.
        const int dn = TPolaczeniaStudni::DN(r.Rura.SrednicaM);
        F.ZestawWlasciwosci(rura, QStringLiteral("Pset_PipeSegmentTypeCommon"),
                            {F.Wlasciwosc(QStringLiteral("Reference"), Identyfikator(r.Rura.Nazwa)),
                             F.Wlasciwosc(QStringLiteral("NominalDiameter"), DlugoscDodatnia(dn / 1000.0)),
                             F.Wlasciwosc(QStringLiteral("InnerDiameter"), DlugoscDodatnia(r.Rura.SrednicaM))});
        // "Długość" is the horizontal distance between well centres, not the 3D length of the
        // drawn pipe.
        F.ZestawWlasciwosci(rura, QStringLiteral("Kamzar_Rura"),
                            {F.Wlasciwosc(QStringLiteral("Od"), Etykieta(AStudnie.Items(r.Od)->Nazwa())),
                             F.Wlasciwosc(QStringLiteral("Do"), Etykieta(AStudnie.Items(r.Do)->Nazwa())),
                             F.Wlasciwosc(QStringLiteral("Materiał"), Etykieta(r.Rura.Material)),
                             F.Wlasciwosc(QStringLiteral("Rz. dna na początku"), Dlugosc(r.RzOd)),
                             F.Wlasciwosc(QStringLiteral("Rz. dna na końcu"), Dlugosc(r.RzDo)),
                             F.Wlasciwosc(QStringLiteral("Długość"), Dlugosc(poziomo))});

        // Outflow of the upper well into the pipe, outflow of the pipe into the lower well.
        const int wylotA = Port(F, a.Miejsce, u.x() * a.PromienM, u.y() * a.PromienM, r.RzOd - a.RzTerenuM, r.Rura.Nazwa, true, ASystem, r.Rura);
        // The pipe's inlet port sits at its start, the origin of its placement.
        const int wlotR = Port(F, miejsce, 0, 0, 0, r.Rura.Nazwa + QStringLiteral(" początek"), false, ASystem, r.Rura);
        const int wylotR = Port(F, miejsce, dx, dy, dz, r.Rura.Nazwa + QStringLiteral(" koniec"), true, ASystem, r.Rura);
        // Well B's inlet port is on its wall facing back toward A, at the end invert measured from
        // B's ground level.
        const int wlotB = Port(F, b.Miejsce, -u.x() * b.PromienM, -u.y() * b.PromienM, r.RzDo - b.RzTerenuM, r.Rura.Nazwa, false, ASystem, r.Rura);
        // A well with several pipes collects all its ports here before they are nested.
        portyKomor[a.Id] << wylotA;
        portyKomor[b.Id] << wlotB;
        // Both of the pipe's own ports are nested under it right away.
        F.Dodaj("IFCRELNESTS", F.NowyGlobalId() + ",$,$,$," + Ref(rura) + ',' + Lista({wlotR, wylotR}));
        F.Dodaj("IFCRELCONNECTSPORTS", F.NowyGlobalId() + ",$,$,$," + Ref(wylotA) + ',' + Ref(wlotR) + ",$");
        F.Dodaj("IFCRELCONNECTSPORTS", F.NowyGlobalId() + ",$,$,$," + Ref(wylotR) + ',' + Ref(wlotB) + ",$");
        w.Porty += 4;
        w.Polaczenia += 2;
    }
    // Goes through the chambers in well order, so the output order does not depend on hash order.
    // Chambers without pipes get no nesting relation.
    for (const TKomora& k : AKomory)
        if (portyKomor.contains(k.Id)) F.Dodaj("IFCRELNESTS", F.NowyGlobalId() + ",$,$,$," + Ref(k.Id) + ',' + Lista(portyKomor.value(k.Id)));
    return w;
}

}  // namespace

// Case and surrounding spaces are ignored. Any other name, for example "IFC2X3", gives no schema.
std::optional<TSchemat> SchematZTekstu(const QString& ATekst) {
    const QString t = ATekst.trimmed().toUpper();
    if (t == QLatin1String("IFC4")) return TSchemat::IFC4;
    if (t == QLatin1String("IFC4X3") || t == QLatin1String("IFC4X3_ADD2") || t == QLatin1String("IFC4.3")) return TSchemat::IFC4X3;
    return std::nullopt;
}

// Builds the complete file for the chosen schema. The steps run in order: context and units,
// project, an optional map conversion, site, chambers, then the network for IFC4X3 only. Entities
// are written in that order, so ids are stable for an unchanged project.
QByteArray DajProjekt(const TProjekt& AProjekt, const QString& ANazwaPliku, const QDateTime& ACzas, TSchemat ASchemat) {
    const bool ifc43 = ASchemat == TSchemat::IFC4X3;
    TPlikIFC f(AProjekt.Nazwa());
    // World origin with default axes, shared by the model context.
    const int swiat = f.Uklad(0, 0, 0);
    const int kontekst = f.Dodaj("IFCGEOMETRICREPRESENTATIONCONTEXT", "$,'Model',3,1.E-05," + Ref(swiat) + ",$");
    const int cialo = f.Dodaj("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "'Body','Model',*,*,*,*," + Ref(kontekst) + ",$,.MODEL_VIEW.,$");
    // Lengths are in metres and money is in PLN; the length unit is also used by the projected CRS
    // below.
    const int metr = f.Dodaj("IFCSIUNIT", "*,.LENGTHUNIT.,$,.METRE.");
    const QList<int> jednostki{metr, f.Dodaj("IFCSIUNIT", "*,.AREAUNIT.,$,.SQUARE_METRE."),
                               f.Dodaj("IFCSIUNIT", "*,.VOLUMEUNIT.,$,.CUBIC_METRE."), f.Dodaj("IFCSIUNIT", "*,.PLANEANGLEUNIT.,$,.RADIAN."),
                               f.Dodaj("IFCMONETARYUNIT", "'PLN'")};
    const int przypisanie = f.Dodaj("IFCUNITASSIGNMENT", Lista(jednostki));
    const QString nazwa = AProjekt.Nazwa().isEmpty() ? QStringLiteral("Projekt") : AProjekt.Nazwa();
    // An unnamed project appears as "Projekt"; the same name is later the fallback system name.
    const int projekt = f.Dodaj("IFCPROJECT", f.NowyGlobalId() + ",$," + Tekst(nazwa) + ",$,$,$,$," + Lista({kontekst}) + ',' + Ref(przypisanie));

    const TStudList& studnie = *AProjekt.StudList();
    QVector<QPointF> polozenia = PolozeniaStudni(studnie);
    const int epsg = AProjekt.UkladWspolrzednych();
    // Only IFC4X3 carries a map conversion, and only when the project has a coordinate system
    // code. Otherwise positions are written as they are.
    if (ifc43 && epsg) {
        // Grid coordinates run to millions of metres: the model keeps them small, measured from a
        // whole-metre origin that the map conversion carries.
        double e0 = 0, n0 = 0;
        // Example: wells at (500123.7, 5600456.2) and (500130.1, 5600440.9) give the origin
        // (500123, 5600440). Their model positions become (0.7, 16.2) and (7.1, 0.9). With no
        // wells the origin stays at 0.
        if (!polozenia.isEmpty()) {
            e0 = polozenia[0].x();
            n0 = polozenia[0].y();
            for (const QPointF& p : polozenia) {
                e0 = std::min(e0, p.x());
                n0 = std::min(n0, p.y());
            }
            e0 = std::floor(e0);
            n0 = std::floor(n0);
        }
        for (QPointF& p : polozenia) p -= QPointF(e0, n0);
        // The part of the system's name after the last '/'. A name without '/' is kept whole.
        const QString strefa = UkladWspolrzednych::Nazwa(epsg).section(QLatin1Char('/'), -1);
        const int crs = f.Dodaj("IFCPROJECTEDCRS", Tekst(UkladWspolrzednych::Kod(epsg)) + ',' + Tekst(UkladWspolrzednych::Nazwa(epsg)) + ",$,$," +
                                                        (UkladWspolrzednych::Nazwa(epsg).isEmpty() ? QByteArray("$") : QByteArray("'Transverse Mercator'")) +
                                                        ',' + (strefa.isEmpty() ? QByteArray("$") : Tekst(strefa)) + ',' + Ref(metr));
        // Carries the shifted origin, with height 0, x axis along the grid's easting and scale 1.
        f.Dodaj("IFCMAPCONVERSION", Ref(kontekst) + ',' + Ref(crs) + ',' + Liczba(e0) + ',' + Liczba(n0) + ",0.,1.,0.,1.");
    }

    // The site's placement is at the world origin, and every chamber and pipe is placed relative
    // to it.
    const int miejsceTerenu = f.Dodaj("IFCLOCALPLACEMENT", "$," + Ref(f.Uklad(0, 0, 0)));
    const int teren = f.Dodaj("IFCSITE", f.NowyGlobalId() + ",$,'Teren',$,$," + Ref(miejsceTerenu) + ",$,$,.ELEMENT.,$,$,$,$,$");
    f.Dodaj("IFCRELAGGREGATES", f.NowyGlobalId() + ",$,$,$," + Ref(projekt) + ',' + Lista({teren}));
    QList<int> elementy;
    QVector<TKomora> komory;
    // Chambers are appended in well order, so komory[i] belongs to well i. The network pass
    // depends on this.
    for (int i = 0; i < studnie.Count(); ++i) komory.append(Studnia(f, *studnie.Items(i), polozenia[i], miejsceTerenu, cialo, elementy));
    if (ifc43) {
        // One system for the network; a storm network drains rain water, any other sewage.
        QSet<QString> typy;
        QSet<QString> sieci;
        // Only wells taken from a network count for both the type and the name.
        for (int i = 0; i < studnie.Count(); ++i)
            if (const auto& w = studnie.Items(i)->WezelSieci()) {
                typy.insert(w->TypSieci.toLower());
                sieci.insert(w->Siec);
            }
        // Storm only when every networked well has the same type, "storm" in any case. Mixed
        // types, or no networked wells, give sewage.
        const QByteArray system = typy.size() == 1 && typy.contains(QStringLiteral("storm")) ? ".STORMWATER." : ".SEWAGE.";
        const TSiecIFC siec = Siec(f, studnie, komory, miejsceTerenu, cialo, system);
        QList<int> wSystemie;
        for (int i = 0; i < studnie.Count(); ++i)
            if (studnie.Items(i)->WezelSieci()) wSystemie << komory[i].Id;
        wSystemie += siec.Rury;
        elementy += siec.Rury;
        if (!wSystemie.isEmpty()) {
            // A single non-empty network name names the system; otherwise the project's name does.
            const QString nazwaSystemu = sieci.size() == 1 && !sieci.begin()->isEmpty() ? *sieci.begin() : nazwa;
            const int s = f.Dodaj("IFCDISTRIBUTIONSYSTEM", f.NowyGlobalId() + ",$," + Tekst(nazwaSystemu) + ",$,$,$," + system);
            f.Dodaj("IFCRELASSIGNSTOGROUP", f.NowyGlobalId() + ",$,$,$," + Lista(wSystemie) + ",.PRODUCT.," + Ref(s));
            f.Dodaj("IFCRELSERVICESBUILDINGS", f.NowyGlobalId() + ",$,$,$," + Ref(s) + ',' + Lista({teren}));
        }
    }
    // Everything is contained in the site: chambers for both schemas, plus pipes for IFC4X3.
    if (!elementy.isEmpty()) f.Dodaj("IFCRELCONTAINEDINSPATIALSTRUCTURE", f.NowyGlobalId() + ",$,$,$," + Lista(elementy) + ',' + Ref(teren));

    // The two schemas differ only in the view definition text and the schema name.
    QByteArray w("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [ReferenceView_V1.2]'),'2;1');\n");
    if (ifc43) w = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n";
    // Only the file name is kept, without its folder, together with the time in ISO format.
    w += "FILE_NAME(" + Tekst(QFileInfo(ANazwaPliku).fileName()) + ',' + Tekst(ACzas.toString(Qt::ISODate)) + ",(''),(''),'Kamzar " KAMZAR_WERSJA
         "','Kamzar','');\n";
    w += ifc43 ? "FILE_SCHEMA(('IFC4X3_ADD2'));\nENDSEC;\nDATA;\n" : "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
    // The entities were numbered before the header was written, so the data section is added after
    // it as it stands.
    w += f.Dane();
    w += "ENDSEC;\nEND-ISO-10303-21;\n";
    return w;
}

}  // namespace EksportIFC
