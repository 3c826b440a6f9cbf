#include "Wymiana/TEksportIFC.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Wymiana/PolozenieStudni.h"
#include "Wymiana/TRzutStudni.h"

#include <QFileInfo>
#include <QHash>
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
        if (c.isHighSurrogate() && i + 1 < ATekst.size() && ATekst.at(i + 1).isLowSurrogate()) {
            w += "\\X4\\" + hex(QChar::surrogateToUcs4(c, ATekst.at(i + 1)), 8) + "\\X0\\";
            ++i;
            continue;
        }
        if (c.isSurrogate()) continue;  // half a pair is no character
        // A run of characters outside ASCII in one \X2\ group.
        w += "\\X2\\";
        while (i < ATekst.size()) {
            const QChar d = ATekst.at(i);
            const char16_t v = d.unicode();
            if ((v >= 0x20 && v < 0x7F) || d.isSurrogate()) break;
            w += hex(v, 4);
            ++i;
        }
        --i;
        w += "\\X0\\";
    }
    return w + '\'';
}

namespace {

QByteArray Liczba(double x) {
    if (!std::isfinite(x)) x = 0;
    QByteArray w = QByteArray::number(x, 'f', 6);
    while (w.endsWith('0')) w.chop(1);
    return w == "-0." ? QByteArray("0.") : w;
}

QByteArray Ref(int Id) { return '#' + QByteArray::number(Id); }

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
    const QByteArray b = U.toRfc4122();
    QByteArray w(22, '0');
    // 2 bits, then 21 groups of 6 bits, from the most significant.
    const auto bit = [&b](int i) { return (static_cast<unsigned char>(b[i / 8]) >> (7 - i % 8)) & 1; };
    int i = 0;
    for (int z = 0; z < 22; ++z) {
        int v = 0;
        for (int k = 0; k < (z == 0 ? 2 : 6); ++k) v = (v << 1) | bit(i++);
        w[z] = alfabet[v];
    }
    return w;
}

class TPlikIFC {
public:
    // Ids of one export stay the same from one export to the next of the same project: each is
    // the project's own id with a running number mixed into its last bytes.
    explicit TPlikIFC(const QString& AZrodlo) {
        static const QUuid przestrzen(QStringLiteral("{6b1f3c52-8a0e-4d7b-9b61-2f4f0e6a9c11}"));
        FPodstawa = QUuid::createUuidV5(przestrzen, AZrodlo).toRfc4122();
        FDane.reserve(1 << 20);
    }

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
    void ZestawWlasciwosci(int AObiekt, const QString& ANazwa, const QList<int>& AWlasciwosci) {
        const int z = Dodaj("IFCPROPERTYSET", NowyGlobalId() + ",$," + Tekst(ANazwa) + ",$," + Lista(AWlasciwosci));
        Dodaj("IFCRELDEFINESBYPROPERTIES", NowyGlobalId() + ",$,$,$," + Lista({AObiekt}) + ',' + Ref(z));
    }
    const QByteArray& Dane() const { return FDane; }

private:
    QHash<QString, QByteArray> FNazwy;
    QByteArray FPodstawa;
    QByteArray FDane;
    int FOstatni = 0;
    int FGuidy = 0;
};

QByteArray Typowana(const char* ATyp, const QByteArray& AWartosc) { return QByteArray(ATyp) + '(' + AWartosc + ')'; }
QByteArray Etykieta(const QString& T) { return Typowana("IFCLABEL", Tekst(T)); }
QByteArray Identyfikator(const QString& T) { return Typowana("IFCIDENTIFIER", Tekst(T)); }
QByteArray Kwota(double x) { return Typowana("IFCMONETARYMEASURE", Liczba(x)); }
QByteArray Sztuki(double x) { return Typowana("IFCCOUNTMEASURE", Liczba(x)); }

void Studnia(TPlikIFC& F, const TStudnia& S, int AIndeks, int AMiejsceTerenu, int AKontekst, QList<int>& AKomory) {
    const TRzutStudni r = TRzutStudni::Zbuduj(S);
    const QPointF p = PolozenieStudni(S, AIndeks);
    const int miejsce = F.Dodaj("IFCLOCALPLACEMENT", Ref(AMiejsceTerenu) + ',' + Ref(F.Uklad(p.x(), p.y(), S.RzTerenuM())));
    QList<int> bryly;
    const int wGore = F.Kierunek(0, 0, 1);
    for (const TCzescRzutu& c : r.Czesci) {
        if (c.Wysokosc() < 0.5) continue;
        const double promien = std::max({c.SzerGora, c.SzerDol, 1.0}) / 2000;
        const double scianka = std::min(0.05, promien / 2);
        const int profil = F.Dodaj("IFCCIRCLEHOLLOWPROFILEDEF", ".AREA.," + Tekst(c.Nazwa) + ",$," + Liczba(promien) + ',' + Liczba(scianka));
        bryly << F.Dodaj("IFCEXTRUDEDAREASOLID", Ref(profil) + ',' + Ref(F.Uklad(0, 0, -c.Dol / 1000)) + ',' + Ref(wGore) + ',' +
                                                     Liczba(c.Wysokosc() / 1000));
    }
    QByteArray ksztalt("$");
    if (!bryly.isEmpty()) {
        const int rep = F.Dodaj("IFCSHAPEREPRESENTATION", Ref(AKontekst) + ",'Body','SweptSolid'," + Lista(bryly));
        ksztalt = Ref(F.Dodaj("IFCPRODUCTDEFINITIONSHAPE", "$,$," + Lista({rep})));
    }
    const char* rodzaj = r.Srednica >= 800 ? ".MANHOLE." : ".INSPECTIONCHAMBER.";
    const int komora = F.Dodaj("IFCDISTRIBUTIONCHAMBERELEMENT", F.NowyGlobalId() + ",$," + Tekst(S.Nazwa()) + ',' +
                                                                     Tekst(QStringLiteral("Studzienka ") + S.TypStudniStr()) + ',' +
                                                                     Tekst(S.TypStudniStr()) + ',' + Ref(miejsce) + ',' + ksztalt + ',' +
                                                                     Tekst(S.Nazwa()) + ',' + rodzaj);
    AKomory << komora;

    F.ZestawWlasciwosci(komora, QStringLiteral("Pset_DistributionChamberElementCommon"),
                        {F.Wlasciwosc(QStringLiteral("Reference"), Identyfikator(S.Nazwa())),
                         F.Wlasciwosc(QStringLiteral("ChamberLengthOrRadius"), Typowana("IFCPOSITIVELENGTHMEASURE", Liczba(r.Srednica / 2000))),
                         F.Wlasciwosc(QStringLiteral("InvertLevel"), Typowana("IFCLENGTHMEASURE", Liczba(S.RzDnaM()))),
                         F.Wlasciwosc(QStringLiteral("SoffitLevel"), Typowana("IFCLENGTHMEASURE", Liczba(S.RzTerenuM())))});
    F.ZestawWlasciwosci(komora, QStringLiteral("Kamzar_Studnia"),
                        {F.Wlasciwosc(QStringLiteral("Typ"), Etykieta(S.TypStudniStr())),
                         F.Wlasciwosc(QStringLiteral("Klasa zwieńczenia"), Etykieta(S.KlasaZwienczeniaStr())),
                         F.Wlasciwosc(QStringLiteral("Rz. terenu"), Typowana("IFCLENGTHMEASURE", Liczba(S.RzTerenuM()))),
                         F.Wlasciwosc(QStringLiteral("Rz. dna"), Typowana("IFCLENGTHMEASURE", Liczba(S.RzDnaM()))),
                         F.Wlasciwosc(QStringLiteral("Wysokość"), Typowana("IFCLENGTHMEASURE", Liczba(S.HStudni() / 1000.0))),
                         F.Wlasciwosc(QStringLiteral("Liczba sztuk"), Sztuki(S.LiczbaSztuk())),
                         F.Wlasciwosc(QStringLiteral("Cena 1 szt. netto"), Kwota(S.DajCeneJedn())),
                         F.Wlasciwosc(QStringLiteral("Łączna cena netto"), Kwota(S.DajCene()))});

    QList<int> czesci, ilosci;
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
            czesci << F.Dodaj("IFCCOMPLEXPROPERTY", Tekst(QStringLiteral("Element %1").arg(n)) + ",$,'Element'," + Lista(w));
            ilosci << F.Dodaj("IFCQUANTITYCOUNT", Tekst(QStringLiteral("Element %1: %2").arg(n).arg(e->Indeks())) + ',' + Tekst(e->Nazwa()) + ",$," +
                                                      Liczba(e->LSztuk()) + ",$");
        }
    if (!czesci.isEmpty()) {
        F.ZestawWlasciwosci(komora, QStringLiteral("Kamzar_Elementy"), czesci);
        const int q = F.Dodaj("IFCELEMENTQUANTITY", F.NowyGlobalId() + ",$,'Kamzar_Ilosci',$,$," + Lista(ilosci));
        F.Dodaj("IFCRELDEFINESBYPROPERTIES", F.NowyGlobalId() + ",$,$,$," + Lista({komora}) + ',' + Ref(q));
    }
}

}  // namespace

QByteArray DajProjekt(const TProjekt& AProjekt, const QString& ANazwaPliku, const QDateTime& ACzas) {
    TPlikIFC f(AProjekt.Nazwa());
    const int swiat = f.Uklad(0, 0, 0);
    const int kontekst = f.Dodaj("IFCGEOMETRICREPRESENTATIONCONTEXT", "$,'Model',3,1.E-05," + Ref(swiat) + ",$");
    const int cialo = f.Dodaj("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", "'Body','Model',*,*,*,*," + Ref(kontekst) + ",$,.MODEL_VIEW.,$");
    const QList<int> jednostki{f.Dodaj("IFCSIUNIT", "*,.LENGTHUNIT.,$,.METRE."), f.Dodaj("IFCSIUNIT", "*,.AREAUNIT.,$,.SQUARE_METRE."),
                               f.Dodaj("IFCSIUNIT", "*,.VOLUMEUNIT.,$,.CUBIC_METRE."), f.Dodaj("IFCSIUNIT", "*,.PLANEANGLEUNIT.,$,.RADIAN."),
                               f.Dodaj("IFCMONETARYUNIT", "'PLN'")};
    const int przypisanie = f.Dodaj("IFCUNITASSIGNMENT", Lista(jednostki));
    const QString nazwa = AProjekt.Nazwa().isEmpty() ? QStringLiteral("Projekt") : AProjekt.Nazwa();
    const int projekt = f.Dodaj("IFCPROJECT", f.NowyGlobalId() + ",$," + Tekst(nazwa) + ",$,$,$,$," + Lista({kontekst}) + ',' + Ref(przypisanie));
    const int miejsceTerenu = f.Dodaj("IFCLOCALPLACEMENT", "$," + Ref(f.Uklad(0, 0, 0)));
    const int teren = f.Dodaj("IFCSITE", f.NowyGlobalId() + ",$,'Teren',$,$," + Ref(miejsceTerenu) + ",$,$,.ELEMENT.,$,$,$,$,$");
    f.Dodaj("IFCRELAGGREGATES", f.NowyGlobalId() + ",$,$,$," + Ref(projekt) + ',' + Lista({teren}));
    QList<int> komory;
    const TStudList& studnie = *AProjekt.StudList();
    for (int i = 0; i < studnie.Count(); ++i) Studnia(f, *studnie.Items(i), i, miejsceTerenu, cialo, komory);
    if (!komory.isEmpty()) f.Dodaj("IFCRELCONTAINEDINSPATIALSTRUCTURE", f.NowyGlobalId() + ",$,$,$," + Lista(komory) + ',' + Ref(teren));

    QByteArray w("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [ReferenceView_V1.2]'),'2;1');\n");
    w += "FILE_NAME(" + Tekst(QFileInfo(ANazwaPliku).fileName()) + ',' + Tekst(ACzas.toString(Qt::ISODate)) + ",(''),(''),'Kamzar " KAMZAR_WERSJA
         "','Kamzar','');\n";
    w += "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n";
    w += f.Dane();
    w += "ENDSEC;\nEND-ISO-10303-21;\n";
    return w;
}

}  // namespace EksportIFC
