#include "WeWy/TWeWy.h"

#include "Dane/TDane.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TUpustyList.h"
#include "Encje/TekstyModelu.h"
#include "Encje/UkladWspolrzednych.h"
#include "Helpers/TSystemHelpers.h"
#include "Logi/TLog.h"
#include "Encje/LimityProjektu.h"
#include "Platforma/XmlGlebokosc.h"
#include "Platforma/ZapisBezpieczny.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QVarLengthArray>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <vector>

const QString TWeWy::NazwaWpisu = QStringLiteral("ProjektZAMB.xml");

namespace {

const QString NazwaProgramu = QStringLiteral("ZAMBSarvo");
constexpr int WersjaStruktury = 1;

// --- writing ---

QString TekstLiczby(double AValue) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(AValue, 'g', 15);
}

QString TekstLogiczny(bool AValue) { return AValue ? QStringLiteral("True") : QStringLiteral("False"); }

QString TekstDaty(const QDate& AData) { return AData.isValid() ? AData.toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

template <typename E>
QString TekstWyliczenia(E AValue) {
    return TypyProste::Identyfikator(AValue);
}

// A place in the document being written: the elements are written in document order, so a
// child added to a place first closes whatever was opened below it.
struct TWezel {
    int Poziom = 0;
};

// Writes the document as a stream: no tree of the whole project is built.
class TPisarz {
public:
    explicit TPisarz(QByteArray* ABufor) : FW(ABufor) {
        FW.setAutoFormatting(true);
        FW.setAutoFormattingIndent(2);
    }
    TWezel Dodaj(TWezel ARodzic, const QString& ANazwa) {
        Zamknij(ARodzic.Poziom);
        FW.writeStartElement(ANazwa);
        return {++FPoziom};
    }
    // Characters no XML document may hold are left out: a text never stops a save.
    void Dodaj(TWezel ARodzic, const QString& ANazwa, const QString& ATekst) {
        Zamknij(ARodzic.Poziom);
        const QString tekst = TekstyModelu::CzystyTekst(ATekst);
        if (tekst.isEmpty()) {
            FW.writeEmptyElement(ANazwa);
            return;
        }
        FW.writeStartElement(ANazwa);
        // A carriage return as a reference: a reader would turn a bare one into a line feed.
        const QList<QStringView> czesci = QStringView(tekst).split(u'\r');
        for (qsizetype i = 0; i < czesci.size(); ++i) {
            if (i > 0) FW.writeEntityReference(QStringLiteral("#xD"));
            if (!czesci[i].isEmpty()) FW.writeCharacters(czesci[i].toString());
        }
        FW.writeEndElement();
    }
    // A value that no reader would take back is refused here, before anything is written.
    void DodajLiczbe(TWezel ARodzic, const QString& ANazwa, double AValue) {
        if (!std::isfinite(AValue)) NieLiczba(QStringLiteral("elementu <%1>").arg(ANazwa));
        Dodaj(ARodzic, ANazwa, TekstLiczby(AValue));
    }
    // The well being written, so that a refusal names where the user finds the value.
    void UstawStudnie(const QString& ANazwa) { FStudnia = ANazwa; }
    [[noreturn]] void NieLiczba(const QString& ACo) const {
        const QString gdzie = FStudnia.isNull() ? QString() : QStringLiteral("studnia „%1”: ").arg(FStudnia.left(40));
        throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: %1wartość %2 nie jest liczbą.").arg(gdzie, ACo));
    }
    // Attributes go into the start tag, so only the element opened last can take them.
    void Atrybut(TWezel AWezel, const QString& ANazwa, const QString& AValue) {
        if (AWezel.Poziom != FPoziom) throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: atrybut %1 po zamknięciu elementu.").arg(ANazwa));
        FW.writeAttribute(ANazwa, TekstyModelu::CzystyTekst(AValue));
    }
    void Zakoncz() {
        Zamknij(0);
        FW.writeEndDocument();
    }

private:
    void Zamknij(int APoziom) {
        for (; FPoziom > APoziom; --FPoziom) FW.writeEndElement();
    }

    QXmlStreamWriter FW;
    int FPoziom = 0;
    QString FStudnia;
};

// Letters, digits, "_", "-" and "." after a letter or "_": a name every XML reader takes.
bool NazwaXml(const QString& ANazwa) {
    if (ANazwa.isEmpty() || !(ANazwa.at(0).isLetter() || ANazwa.at(0) == u'_')) return false;
    if (ANazwa.startsWith(QLatin1String("xml"), Qt::CaseInsensitive)) return false;
    return std::all_of(ANazwa.cbegin(), ANazwa.cend(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.'; });
}

// The file keeps an element's own heights, not those a pipe extension adds to its base channel.
std::pair<double, double> WlasneWysokosci(TElement* E) {
    const TTypFormularza f = E->TypFormularza();
    E->UstawTypFormularza(tfBrak);
    const std::pair<double, double> h{E->DajHMin(), E->DajHMax()};
    E->UstawTypFormularza(f);
    return h;
}

void ZapiszWartosciElementu(TPisarz& W, TWezel AElement, TElement* E) {
    const auto [hmin, hmax] = WlasneWysokosci(E);
    W.Dodaj(AElement, QStringLiteral("Indeks"), E->Indeks());
    W.DodajLiczbe(AElement, QStringLiteral("Cena"), E->CenaJednostkowaBezUpustu());
    W.Dodaj(AElement, QStringLiteral("Wirtualny"), TekstLogiczny(E->Wirtualny()));
    W.DodajLiczbe(AElement, QStringLiteral("HMin"), hmin);
    W.DodajLiczbe(AElement, QStringLiteral("HMax"), hmax);
    W.DodajLiczbe(AElement, QStringLiteral("HZlaczki"), E->HZlaczki());
    W.Dodaj(AElement, QStringLiteral("LiczbaSztuk"), QString::number(E->LSztuk()));
}

// A well imported from a sewer network keeps its structure, so the network can be written back.
// Optional: files without it open as before, and readers that do not know it pass it by.
void ZapiszWezelSieci(TPisarz& W, TWezel AWezel, const TWezelSieci& S) {
    auto liczba = [&W](TWezel E, const QString& ANazwa, double AValue, const QString& AGdzie = QString()) {
        if (!std::isfinite(AValue)) W.NieLiczba(QStringLiteral("atrybutu %1 węzła sieci%2").arg(ANazwa, AGdzie));
        W.Atrybut(E, ANazwa, TekstLiczby(AValue));
    };
    W.Atrybut(AWezel, QStringLiteral("Nazwa"), S.Siec);
    W.Atrybut(AWezel, QStringLiteral("Struktura"), S.Struktura);
    if (!S.TypSieci.isEmpty()) W.Atrybut(AWezel, QStringLiteral("Typ"), S.TypSieci);
    if (!S.Opis.isEmpty()) W.Atrybut(AWezel, QStringLiteral("Opis"), S.Opis);
    liczba(AWezel, QStringLiteral("Polnoc"), S.PolnocM);
    liczba(AWezel, QStringLiteral("Wschod"), S.WschodM);
    if (!S.MaCentrum) W.Atrybut(AWezel, QStringLiteral("BezPolozenia"), TekstLogiczny(true));
    liczba(AWezel, QStringLiteral("Srednica"), S.SrednicaM);
    for (const TInwertSieci& i : S.Inwerty) {
        const TWezel e = W.Dodaj(AWezel, QStringLiteral("Inwert"));
        liczba(e, QStringLiteral("Rzedna"), i.RzednaM, QStringLiteral(" (wlot lub wylot rury „%1”)").arg(i.Rura));
        W.Atrybut(e, QStringLiteral("Kierunek"), i.Wylot ? QStringLiteral("out") : QStringLiteral("in"));
        W.Atrybut(e, QStringLiteral("Rura"), i.Rura);
    }
    for (const TRuraSieci& r : S.Rury) {
        const TWezel e = W.Dodaj(AWezel, QStringLiteral("Rura"));
        W.Atrybut(e, QStringLiteral("Nazwa"), r.Nazwa);
        W.Atrybut(e, QStringLiteral("Poczatek"), r.Poczatek);
        W.Atrybut(e, QStringLiteral("Koniec"), r.Koniec);
        liczba(e, QStringLiteral("Srednica"), r.SrednicaM, QStringLiteral(" (rura „%1”)").arg(r.Nazwa));
        if (!r.Material.isEmpty()) W.Atrybut(e, QStringLiteral("Material"), r.Material);
        if (!r.Sciana.isEmpty()) W.Atrybut(e, QStringLiteral("Sciana"), r.Sciana);
        if (r.Kierunek) liczba(e, QStringLiteral("Kierunek"), *r.Kierunek);
        if (!r.Opis.isEmpty()) W.Atrybut(e, QStringLiteral("Opis"), r.Opis);
        if (r.Spadek) liczba(e, QStringLiteral("Spadek"), *r.Spadek);
    }
    for (const QString& u : S.Uwagi) W.Atrybut(W.Dodaj(AWezel, QStringLiteral("Uwaga")), QStringLiteral("Tekst"), u);
    for (const QString& u : S.UwagiBudowy) {
        const TWezel e = W.Dodaj(AWezel, QStringLiteral("Uwaga"));
        W.Atrybut(e, QStringLiteral("Tekst"), u);
        W.Atrybut(e, QStringLiteral("Zrodlo"), QStringLiteral("budowa"));
    }
}

// --- reading ---

[[noreturn]] void Blad(const QString& AOpis) { throw EPlikProjektu(QStringLiteral("Plik projektu jest uszkodzony: ") + AOpis); }

// The document as a stream of XML elements, read once from its start to its end. Every token
// passes the guards, whatever part of the project is being read: a document nested too deep, or
// holding more wells or elements than a project may have (or more XML elements than its wells
// explain), is refused as soon as it goes beyond them, without the rest being read; a document
// that is not well-formed XML is refused with the line and column of the fault.
class TCzytnikXml {
public:
    explicit TCzytnikXml(const QByteArray& ADokument) : FR(ADokument) { FR.setNamespaceProcessing(false); }

    // Stands on the root element; false when the document has none.
    bool Korzen() {
        for (;;) {
            const QXmlStreamReader::TokenType t = Nastepny();
            if (t == QXmlStreamReader::StartElement) return true;
            if (t == QXmlStreamReader::EndDocument) return false;
        }
    }
    // Stands on the next child element of the element being read; false, past its end, when it
    // has no more. Whoever gets true reads the child to its end (Tekst, Pomin or its children).
    bool Dziecko() {
        for (;;) {
            switch (Nastepny()) {
            case QXmlStreamReader::StartElement: return true;
            case QXmlStreamReader::EndElement:
            case QXmlStreamReader::EndDocument: return false;
            default: break;
            }
        }
    }
    bool Jest(QLatin1String ANazwa) const { return FR.qualifiedName() == ANazwa; }
    QString Nazwa() const { return FR.qualifiedName().toString(); }
    // Line of the element the reader stands on.
    qint64 Wiersz() const { return FR.lineNumber(); }
    QString Atrybut(QLatin1String ANazwa) const { return FR.attributes().value(ANazwa).toString(); }

    // The text of the element and everything in it, as a DOM gives it: runs of white space alone
    // are no text. Leaves the reader past the element's end.
    QString Tekst() {
        QString t(QLatin1String(""));
        for (int glebokosc = 1; glebokosc > 0;) {
            switch (Nastepny()) {
            case QXmlStreamReader::StartElement: ++glebokosc; break;
            case QXmlStreamReader::EndElement: --glebokosc; break;
            case QXmlStreamReader::Characters:
                // Mostly one run of text: taken whole, not appended to an empty string.
                if (!FR.isWhitespace() && !FR.text().trimmed().isEmpty()) {
                    if (t.isEmpty())
                        t = FR.text().toString();
                    else
                        t += FR.text();
                }
                break;
            default: break;
            }
        }
        return t;
    }
    // Passes the element by, through the guards.
    void Pomin() {
        for (int glebokosc = 1; glebokosc > 0;) {
            switch (Nastepny()) {
            case QXmlStreamReader::StartElement: ++glebokosc; break;
            case QXmlStreamReader::EndElement: --glebokosc; break;
            default: break;
            }
        }
    }
    // The rest of the document, through the guards.
    void DoKonca() {
        while (!FR.atEnd()) Nastepny();
    }
    // A guard refused the document (the reader cannot go on).
    bool Przerwany() const { return FPrzerwany; }
    // Elements open around the reader; Wyjdz reads on until no more than APoziom are.
    int Poziom() const { return FGlebokosc; }
    void Wyjdz(int APoziom) {
        while (FGlebokosc > APoziom) Nastepny();
    }

private:
    // What the guards need to know of an open element: the names that place wells and elements.
    enum TRodzaj : unsigned char { rInny, rProjekt, rStudnie, rElementy, rNazwa };

    static TRodzaj Rodzaj(QStringView ANazwa) {
        if (ANazwa == QLatin1String("Projekt")) return rProjekt;
        if (ANazwa == QLatin1String("Studnie")) return rStudnie;
        if (ANazwa == QLatin1String("Elementy")) return rElementy;
        if (ANazwa == QLatin1String("Nazwa")) return rNazwa;
        return rInny;
    }

    [[noreturn]] void Przerwij(const QString& AOpis) {
        FPrzerwany = true;
        Blad(AOpis);
    }

    QXmlStreamReader::TokenType Nastepny() {
        using namespace LimityProjektu;
        // Everything a file of these counts holds, with room for what later versions may add.
        constexpr long long StalaCzesc = 1000;
        constexpr long long NaStudnie = 32;
        constexpr long long NaElement = 32;
        const QXmlStreamReader::TokenType t = FR.readNext();
        switch (t) {
        case QXmlStreamReader::StartElement: {
            if (FGlebokosc >= XmlGlebokosc::Maks) Przerwij(QStringLiteral("elementy XML są zagnieżdżone za głęboko."));
            const int poziom = FGlebokosc++;
            FSciezka[poziom] = Rodzaj(FR.qualifiedName());
            if (poziom == 3 && FSciezka[2] == rStudnie && FSciezka[1] == rProjekt) {
                if (++FStudnie > MaksStudni) Przerwij(ZaDuzoStudni() + QLatin1Char('.'));
                FElementyStudni = 0;
                FNazwaStudni.clear();
            } else if (poziom == 5 && FSciezka[4] == rElementy && FSciezka[2] == rStudnie) {
                if (++FElementyStudni > MaksElementowStudni) Przerwij(ZaDuzoElementowStudni(FNazwaStudni) + QLatin1Char('.'));
                if (++FElementy > MaksElementow) Przerwij(ZaDuzoElementow() + QLatin1Char('.'));
            }
            if (++FWezly > StalaCzesc + NaStudnie * FStudnie + NaElement * FElementy)
                Przerwij(QStringLiteral("plik zawiera więcej elementów XML, niż mają jego studnie."));
            break;
        }
        case QXmlStreamReader::EndElement: --FGlebokosc; break;
        case QXmlStreamReader::Characters:
            // The well's name, for the message.
            if (FGlebokosc == 5 && FSciezka[4] == rNazwa && FSciezka[2] == rStudnie && FNazwaStudni.size() < 100)
                FNazwaStudni += FR.text();
            break;
        case QXmlStreamReader::Invalid:
            Przerwij(QStringLiteral("błędny dokument XML (wiersz %1, kolumna %2): %3").arg(FR.lineNumber()).arg(FR.columnNumber()).arg(FR.errorString()));
        default: break;
        }
        return t;
    }

    QXmlStreamReader FR;
    std::array<TRodzaj, XmlGlebokosc::Maks> FSciezka{};
    int FGlebokosc = 0;
    long long FWezly = 0;
    long long FStudnie = 0;
    long long FElementy = 0;
    int FElementyStudni = 0;
    QString FNazwaStudni;
    bool FPrzerwany = false;
};

// The text of one child element; Wiersz < 0 when there is no such child.
struct TPole {
    QString Tekst;
    qint64 Wiersz = -1;
    bool Jest() const { return Wiersz >= 0; }
};

// The children of an element that carry one value each, found by name as a DOM lookup finds them:
// in any order, the first child of a name counts and the later ones are passed by.
template <std::size_t N>
class TPola {
public:
    explicit TPola(const std::array<QLatin1String, N>& ANazwy) : FNazwy(ANazwy) {}
    // Takes the child the reader stands on when it has one of the names; false for any other.
    bool Czytaj(TCzytnikXml& C) {
        for (std::size_t i = 0; i < N; ++i)
            if (C.Jest(FNazwy[i])) {
                if (FPola[i].Jest()) {
                    C.Pomin();
                } else {
                    FPola[i].Wiersz = C.Wiersz();
                    FPola[i].Tekst = C.Tekst();
                }
                return true;
            }
        return false;
    }
    const TPole& operator[](std::size_t i) const { return FPola[i]; }
    QLatin1String Nazwa(std::size_t i) const { return FNazwy[i]; }

private:
    const std::array<QLatin1String, N>& FNazwy;
    std::array<TPole, N> FPola;
};

[[noreturn]] void ZlaWartosc(const QString& ARodzaj, const QString& AElement, qint64 AWiersz, const QString& ATekst) {
    Blad(QStringLiteral("%1 \"%2\" w elemencie <%3> (wiersz %4).").arg(ARodzaj, ATekst, AElement).arg(AWiersz));
}

// Header, project, optimisation settings, well, element, custom order: the value children of each,
// in the order the format lists them.
constexpr std::array<QLatin1String, 7> PolaNaglowka = {
    QLatin1String("Program"),     QLatin1String("DataStworzenia"), QLatin1String("WersjaStruktury"), QLatin1String("WersjaProgramu"),
    QLatin1String("DataProgramu"), QLatin1String("DataBazy"),      QLatin1String("DataCennika")};
enum { pnProgram, pnDataStworzenia, pnWersjaStruktury, pnWersjaProgramu, pnDataProgramu, pnDataBazy, pnDataCennika };

constexpr std::array<QLatin1String, 9> PolaProjektu = {
    QLatin1String("Nazwa"),         QLatin1String("Miejscowosc"),     QLatin1String("DataProj"), QLatin1String("OpisProjektu"),
    QLatin1String("DaneInwestora"), QLatin1String("DaneProjektanta"), QLatin1String("Uwagi"),    QLatin1String("UpustyDzialaja"),
    QLatin1String("UkladWspolrzednych")};
enum { ppNazwa, ppMiejscowosc, ppDataProj, ppOpisProjektu, ppDaneInwestora, ppDaneProjektanta, ppUwagi, ppUpustyDzialaja, ppUkladWspolrzednych };

constexpr std::array<QLatin1String, 5> PolaOptymalizacji = {QLatin1String("Algorytm"), QLatin1String("Tryb"), QLatin1String("Wyzwalanie"),
                                                        QLatin1String("DokladnoscWsp"), QLatin1String("WspOdpadow")};
enum { poAlgorytm, poTryb, poWyzwalanie, poDokladnoscWsp, poWspOdpadow };

constexpr std::array<QLatin1String, 1> PolaTrybuRecznego = {QLatin1String("DrabinkiR1000NG")};

constexpr std::array<QLatin1String, 6> PolaStudni = {QLatin1String("Nazwa"),       QLatin1String("TypStudni"), QLatin1String("KlasaZwienczenia"),
                                                 QLatin1String("LiczbaSztuk"), QLatin1String("RzTerenuM"), QLatin1String("RzDnaM")};
enum { psNazwa, psTypStudni, psKlasaZwienczenia, psLiczbaSztuk, psRzTerenuM, psRzDnaM };

constexpr std::array<QLatin1String, 7> PolaElementu = {QLatin1String("Indeks"), QLatin1String("Cena"),     QLatin1String("Wirtualny"),
                                                   QLatin1String("HMin"),   QLatin1String("HMax"),     QLatin1String("HZlaczki"),
                                                   QLatin1String("LiczbaSztuk")};
enum { peIndeks, peCena, peWirtualny, peHMin, peHMax, peHZlaczki, peLiczbaSztuk };

constexpr std::array<QLatin1String, 10> PolaZamowienia = {
    QLatin1String("H"),                       QLatin1String("RozpSrednicaKinetyTlocz"), QLatin1String("RozpSrednicaKinetyGraw"),
    QLatin1String("RozpMaterialKinetyTlocz"), QLatin1String("RozpMaterialKinetyGraw"),  QLatin1String("RozpKatKinetyTlocz"),
    QLatin1String("RozpKatKinetyGraw"),       QLatin1String("SredniceKroccow0"),        QLatin1String("SredniceKroccow1"),
    QLatin1String("Info")};
enum { pzH, pzSrednicaTlocz, pzSrednicaGraw, pzMaterialTlocz, pzMaterialGraw, pzKatTlocz, pzKatGraw, pzKrociec0, pzKrociec1, pzInfo };

// What the header holds; nothing reads it after the read.
struct TNaglowek {
    QString NazwaProgramu;
    QDate DataStworzenia;
    int WersjaStruktury = 0;
    QString WersjaProgramu;
    QDate DataProgramu;
    QDate DataBazy;
    QDate DataCennika;
};

// Faults of the file in the order the format's readers have always met them: in each element its
// own values, then its parts in the order the format lists them. The parts stream by in document
// order, so a fault found in a part waits until what comes before it has been checked.
class TKolejnoscBledow {
public:
    explicit TKolejnoscBledow(TCzytnikXml& AXml) : C(AXml) {}
    // Reads the part the reader stands on as the ARanga-th; after a fault of the file the reader
    // is moved past the part's end and the fault kept when it comes first.
    template <typename F>
    void Czesc(int ARanga, F&& ACzytaj) {
        const int poziom = C.Poziom();
        try {
            ACzytaj();
        } catch (const EPlikProjektu&) {
            if (C.Przerwany()) throw;
            if (!FBlad || ARanga < FRanga) {
                FBlad = std::current_exception();
                FRanga = ARanga;
            }
            C.Wyjdz(poziom - 1);
        }
    }
    // Before a value of the ARanga-th part is checked: a fault kept from an earlier part comes first.
    void Przed(int ARanga) const {
        if (FBlad && FRanga < ARanga) std::rethrow_exception(FBlad);
    }
    void Koniec() const {
        if (FBlad) std::rethrow_exception(FBlad);
    }

private:
    TCzytnikXml& C;
    std::exception_ptr FBlad;
    int FRanga = 0;
};

// Builds the project while the document streams by. Each element's values are set when the
// element ends, in the order the format lists them (a well's levels bound each other), so a file
// whose children come in another order, repeat or hold names the format does not know reads as it
// always has. A missing required child or a value that does not parse is a fault of the file.
class TCzytanieProjektu {
public:
    explicit TCzytanieProjektu(TCzytnikXml& AXml) : C(AXml) {
        FLokalizacja.setNumberOptions(QLocale::RejectGroupSeparator);
        const QString przecinek = FLokalizacja.decimalPoint();
        if (przecinek.size() == 1 && przecinek[0].unicode() < 128 && !przecinek[0].isDigit() && FLokalizacja.zeroDigit() == QLatin1String("0"))
            FPrzecinek = static_cast<char>(przecinek[0].unicode());
        FMinus = FLokalizacja.negativeSign() == QLatin1String("-");
    }

    TOwned<TProjekt> Czytaj(TNaglowek& ANaglowek) {
        if (!C.Korzen() || !C.Jest(QLatin1String("ProjektZAMBSarvo"))) Blad(QStringLiteral("brak elementu <ProjektZAMBSarvo>."));
        TOwned<TProjekt> p(new TProjekt(nullptr));
        TKolejnoscBledow b(C);
        bool naglowek = false;
        bool projekt = false;
        while (C.Dziecko()) {
            if (!naglowek && C.Jest(QLatin1String("Konfiguracja"))) {
                naglowek = true;
                b.Czesc(0, [&] { Naglowek(ANaglowek); });
            } else if (!projekt && C.Jest(QLatin1String("Projekt"))) {
                projekt = true;
                b.Czesc(1, [&] { Projekt(p.get()); });
            } else {
                C.Pomin();
            }
        }
        const QString korzen = QStringLiteral("ProjektZAMBSarvo");
        if (!naglowek) Brak(QLatin1String("Konfiguracja"), korzen);
        b.Przed(1);
        if (!projekt) Brak(QLatin1String("Projekt"), korzen);
        b.Koniec();
        return p;
    }

private:
    [[noreturn]] static void Brak(QLatin1String ANazwa, const QString& ARodzic) {
        Blad(QStringLiteral("brak elementu <%1> w <%2>.").arg(ANazwa, ARodzic));
    }

    // Children the reader does not know (or has taken already) are passed by.
    template <std::size_t N>
    void CzytajPola(TPola<N>& APola) {
        while (C.Dziecko())
            if (!APola.Czytaj(C)) C.Pomin();
    }

    // --- values ---

    template <std::size_t N>
    static QString Tekst(const TPola<N>& P, std::size_t i) {
        return P[i].Jest() ? P[i].Tekst : QString();
    }
    template <std::size_t N>
    static const TPole& Wymagany(const TPola<N>& P, std::size_t i, const QString& ARodzic) {
        if (!P[i].Jest()) Brak(P.Nazwa(i), ARodzic);
        return P[i];
    }

    // A plain number ("-12,5": digits and the user's separator) read without the locale's lookups,
    // which cost a tenth of an opening; anything else is the locale's to read, as always.
    double NaLiczbe(const QString& t, bool* ok) const {
        if (FPrzecinek != 0 && !t.isEmpty() && t.size() < 64) {
            char ascii[64];
            qsizetype n = 0;
            qsizetype i = 0;
            if (FMinus && t[0] == QLatin1Char('-')) {
                ascii[n++] = '-';
                ++i;
            }
            qsizetype cyfry = 0, poPrzecinku = -1;
            bool prosta = true;
            for (; i < t.size() && prosta; ++i) {
                const char16_t z = t[i].unicode();
                if (z >= u'0' && z <= u'9') {
                    ascii[n++] = static_cast<char>(z);
                    ++cyfry;
                    if (poPrzecinku >= 0) ++poPrzecinku;
                } else if (z == static_cast<char16_t>(FPrzecinek) && poPrzecinku < 0 && cyfry > 0) {
                    ascii[n++] = '.';
                    poPrzecinku = 0;
                } else
                    prosta = false;
            }
            if (prosta && cyfry > 0 && poPrzecinku != 0) {
                double v = 0;
                const auto [koniec, blad] = std::from_chars(ascii, ascii + n, v);
                if (blad == std::errc() && koniec == ascii + n) {
                    *ok = true;
                    return v;
                }
            }
        }
        return FLokalizacja.toDouble(t, ok);
    }

    double Liczba(const QString& ATekst, const QString& AElement, qint64 AWiersz) const {
        const QString t = ATekst.trimmed();
        bool ok = false;
        const double v = NaLiczbe(t, &ok);
        // A level or price of NaN or infinity would spoil every sum that touches it.
        if (!ok || !std::isfinite(v)) ZlaWartosc(QStringLiteral("niepoprawna liczba"), AElement, AWiersz, t);
        return v;
    }
    template <std::size_t N>
    double Liczba(const TPola<N>& P, std::size_t i, const QString& ARodzic) const {
        return Liczba(Wymagany(P, i, ARodzic).Tekst, P.Nazwa(i), P[i].Wiersz);
    }

    template <std::size_t N>
    static int Calkowita(const TPola<N>& P, std::size_t i, const QString& ARodzic) {
        const QString t = Wymagany(P, i, ARodzic).Tekst.trimmed();
        bool ok = false;
        const int v = t.toInt(&ok, 10);
        if (!ok) ZlaWartosc(QStringLiteral("niepoprawna liczba całkowita"), P.Nazwa(i), P[i].Wiersz, t);
        return v;
    }

    // A count outside the range the model keeps is a fault of the file, not a value to bound.
    template <std::size_t N>
    static int LiczbaSztuk(const TPola<N>& P, std::size_t i, const QString& ARodzic) {
        const int n = Calkowita(P, i, ARodzic);
        if (n < 0 || n > LimityProjektu::MaksSztuk) Blad(LimityProjektu::ZlaLiczbaSztuk(n) + QLatin1Char('.'));
        return n;
    }

    static bool Logiczna(const QString& ATekst, const QString& AElement, qint64 AWiersz) {
        const QString t = ATekst.trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        bool ok = false;
        const qlonglong v = t.toLongLong(&ok, 10);
        if (!ok) ZlaWartosc(QStringLiteral("niepoprawna wartość logiczna"), AElement, AWiersz, t);
        return v != 0;
    }
    template <std::size_t N>
    static bool Logiczna(const TPola<N>& P, std::size_t i, const QString& ARodzic) {
        return Logiczna(Wymagany(P, i, ARodzic).Tekst, P.Nazwa(i), P[i].Wiersz);
    }

    // Empty text or no element is no date: a file saved without a database date must still open.
    template <std::size_t N>
    static QDate Data(const TPola<N>& P, std::size_t i) {
        const QString t = P[i].Tekst.trimmed();
        if (t.isEmpty()) return {};
        try {
            return TSystemHelpers::StrToDate(t);
        } catch (const EConvertError&) {
            ZlaWartosc(QStringLiteral("niepoprawna data"), P.Nazwa(i), P[i].Wiersz, t);
        }
    }

    template <typename E, std::size_t N>
    static E Wyliczenie(const TPola<N>& P, std::size_t i, const QString& ARodzic) {
        const QString t = Wymagany(P, i, ARodzic).Tekst.trimmed();
        for (int j = 0; j < TOpisTypu<E>::Liczba; ++j)
            if (t.compare(QLatin1String(TOpisTypu<E>::Id[j]), Qt::CaseInsensitive) == 0) return static_cast<E>(j);
        ZlaWartosc(QStringLiteral("nieznana wartość"), P.Nazwa(i), P[i].Wiersz, t);
    }

    double LiczbaZAtrybutu(QLatin1String ANazwa, const QString& AElement, qint64 AWiersz) const {
        const QString t = C.Atrybut(ANazwa).trimmed();
        bool ok = false;
        const double v = NaLiczbe(t, &ok);
        if (!ok || !std::isfinite(v)) ZlaWartosc(QStringLiteral("niepoprawna liczba w atrybucie %1").arg(ANazwa), AElement, AWiersz, t);
        return v;
    }

    // The values a group leaves in its set: a child whose boolean is false takes out the value it
    // names; names that are not values of the group are passed by.
    template <typename E>
    TZbior<E> Zbior() {
        TZbior<E> zostaja = TZbior<E>::Wszystkie();
        while (C.Dziecko()) {
            int wartosc = -1;
            for (int i = 0; i < TOpisTypu<E>::Liczba && wartosc < 0; ++i)
                if (C.Jest(QLatin1String(TOpisTypu<E>::Id[i]))) wartosc = i;
            if (wartosc < 0) {
                C.Pomin();
                continue;
            }
            const QString nazwa = C.Nazwa();
            const qint64 wiersz = C.Wiersz();
            if (!Logiczna(C.Tekst(), nazwa, wiersz)) zostaja.Usun(static_cast<E>(wartosc));
        }
        return zostaja;
    }

    // --- parts of the document ---

    void Naglowek(TNaglowek& N) {
        TPola<PolaNaglowka.size()> p(PolaNaglowka);
        CzytajPola(p);
        const QString rodzic = QStringLiteral("Konfiguracja");
        N.NazwaProgramu = Tekst(p, pnProgram);
        N.DataStworzenia = Data(p, pnDataStworzenia);
        N.WersjaStruktury = Calkowita(p, pnWersjaStruktury, rodzic);
        N.WersjaProgramu = Tekst(p, pnWersjaProgramu);
        N.DataProgramu = Data(p, pnDataProgramu);
        N.DataBazy = Data(p, pnDataBazy);
        N.DataCennika = Data(p, pnDataCennika);
    }

    // <KonfiguracjaOptymalizacji> as read, set on the project with the project's other values.
    struct TOptymalizacja {
        explicit TOptymalizacja(TCzytnikXml& AXml) : Bledy(AXml) {}
        TPola<PolaOptymalizacji.size()> Pola{PolaOptymalizacji};
        bool TrybReczny = false;
        TPola<PolaTrybuRecznego.size()> PolaReczne{PolaTrybuRecznego};
        std::optional<TTypyStudni> TypyStudni;
        // Rank 1: the manual set of types; rank 2: what follows it.
        TKolejnoscBledow Bledy;
    };

    void Projekt(TProjekt* P) {
        TKolejnoscBledow b(C);
        TPola<PolaProjektu.size()> p(PolaProjektu);
        std::optional<TTypyElementow> typy;
        std::optional<TTypOpcjeDruku> opcje;
        std::optional<TOptymalizacja> optymalizacja;
        bool upusty = false;
        std::vector<std::pair<TUpust*, double>> procenty;
        bool studnie = false;
        QList<TStudnia*> wczytane;
        std::optional<double> rzWody;
        int strefa = 0;
        while (C.Dziecko()) {
            if (p.Czytaj(C)) continue;
            if (!typy && C.Jest(QLatin1String("TypyLiczonychCen"))) {
                typy = TTypyElementow::Wszystkie();
                b.Czesc(1, [&] { typy = Zbior<TTypElementu>(); });
            } else if (!opcje && C.Jest(QLatin1String("TypOpcjeDruku"))) {
                opcje = TTypOpcjeDruku::Wszystkie();
                b.Czesc(2, [&] { opcje = Zbior<TTypOpcjaDruku>(); });
            } else if (!optymalizacja && C.Jest(QLatin1String("KonfiguracjaOptymalizacji"))) {
                Optymalizacja(optymalizacja.emplace(C));
            } else if (!upusty && C.Jest(QLatin1String("Upusty"))) {
                upusty = true;
                b.Czesc(5, [&] {
                    while (C.Dziecko()) {
                        // Categories no longer active are skipped; the others keep 0.
                        const QString nazwa = C.Nazwa();
                        TUpust* u = P->Upusty()->Znajdz(TUpustyList::DajNazweUpustu(nazwa));
                        if (!u) {
                            C.Pomin();
                            continue;
                        }
                        const qint64 wiersz = C.Wiersz();
                        procenty.emplace_back(u, Liczba(C.Tekst(), nazwa, wiersz));
                    }
                });
            } else if (!rzWody && C.Jest(QLatin1String("RzWodyGruntowej"))) {
                const qint64 wiersz = C.Wiersz();
                rzWody = Liczba(C.Tekst(), QStringLiteral("RzWodyGruntowej"), wiersz);
            } else if (C.Jest(QLatin1String("StrefaPrzemarzania"))) {
                strefa = std::clamp(C.Tekst().trimmed().toInt(), 0, 4);
            } else if (!studnie && C.Jest(QLatin1String("Studnie"))) {
                studnie = true;
                // Owned from the start, so a failure part-way frees them with the project.
                b.Czesc(6, [&] {
                    while (C.Dziecko()) wczytane.append(Studnia(P));
                });
            } else {
                C.Pomin();
            }
        }

        const QString rodzic = QStringLiteral("Projekt");
        P->SetNazwa(Tekst(p, ppNazwa));
        P->UstawMiejscowosc(Tekst(p, ppMiejscowosc));
        P->UstawDataProj(QDateTime(Data(p, ppDataProj), QTime(0, 0)));
        P->UstawOpisProjektu(Tekst(p, ppOpisProjektu));
        P->UstawDaneInwestora(Tekst(p, ppDaneInwestora));
        P->UstawDaneProjektanta(Tekst(p, ppDaneProjektanta));
        P->UstawUwagi(Tekst(p, ppUwagi));
        P->UstawRzWodyGruntowejM(rzWody);
        P->UstawStrefePrzemarzania(strefa);
        // Older files have none: local.
        if (const QString uklad = Tekst(p, ppUkladWspolrzednych); !uklad.isEmpty()) {
            const std::optional<int> epsg = UkladWspolrzednych::ZTekstu(uklad);
            if (!epsg) ZlaWartosc(QStringLiteral("nieznany układ współrzędnych"), p.Nazwa(ppUkladWspolrzednych), p[ppUkladWspolrzednych].Wiersz, uklad);
            P->UstawUkladWspolrzednych(*epsg);
        }
        if (typy) P->UstawTypyLiczonychCen(P->TypyLiczonychCen() & *typy);
        if (opcje) P->UstawOpcjeDruku(P->OpcjeDruku() & *opcje);
        b.Przed(3);
        P->UstawUpustyDzialaja(Logiczna(p, ppUpustyDzialaja, rodzic));
        if (optymalizacja) UstawOptymalizacje(P, *optymalizacja);
        for (const auto& [u, procent] : procenty) u->UstawUpust(procent);
        b.Przed(6);
        if (!studnie) Brak(QLatin1String("Studnie"), rodzic);
        b.Koniec();
        for (TStudnia* s : wczytane) P->StudList()->Add(s);
    }

    void Optymalizacja(TOptymalizacja& O) {
        while (C.Dziecko()) {
            if (O.Pola.Czytaj(C)) continue;
            if (!O.TrybReczny && C.Jest(QLatin1String("TrybReczny"))) {
                O.TrybReczny = true;
                while (C.Dziecko()) {
                    if (O.PolaReczne.Czytaj(C)) continue;
                    if (!O.TypyStudni && C.Jest(QLatin1String("TypyStudni"))) {
                        O.TypyStudni = TTypyStudni::Wszystkie();
                        O.Bledy.Czesc(1, [&] { O.TypyStudni = Zbior<TTypStudni>(); });
                    } else {
                        C.Pomin();
                    }
                }
            } else {
                C.Pomin();
            }
        }
    }

    void UstawOptymalizacje(TProjekt* P, const TOptymalizacja& O) const {
        const QString rodzic = QStringLiteral("KonfiguracjaOptymalizacji");
        TKonfiguracjaOptymalizacji* k = P->KonfiguracjaOptymalizacji();
        k->UstawAlgorytm(Wyliczenie<TWybranyAlgorytmObliczeniowy>(O.Pola, poAlgorytm, rodzic));
        k->UstawTryb(Wyliczenie<TTrybOptymalizacji>(O.Pola, poTryb, rodzic));
        k->UstawWyzwalanie(Wyliczenie<TWyzwalanieOptymalizacji>(O.Pola, poWyzwalanie, rodzic));
        if (!O.TrybReczny) Brak(QLatin1String("TrybReczny"), rodzic);
        O.Bledy.Przed(2);
        if (O.TypyStudni) k->UstawManualnaRury(k->ManualnaRury() & *O.TypyStudni);
        k->UstawManualnaDrabinki(Logiczna(O.PolaReczne, 0, QStringLiteral("TrybReczny")));
        k->UstawDokladnoscWsp(Liczba(O.Pola, poDokladnoscWsp, rodzic));
        k->UstawWspOdpadow(Liczba(O.Pola, poWspOdpadow, rodzic));
    }

    // A child of <Studnie>, whatever its name.
    TStudnia* Studnia(TProjekt* P) {
        auto* s = new TStudnia(P->StudList());
        const QString nazwa = C.Nazwa();
        TKolejnoscBledow b(C);
        TPola<PolaStudni.size()> p(PolaStudni);
        std::optional<TWezelSieci> siec;
        std::optional<double> rzWody;
        bool elementy = false;
        QVarLengthArray<TElement*, 16> wczytane;
        while (C.Dziecko()) {
            if (p.Czytaj(C)) continue;
            if (!elementy && C.Jest(QLatin1String("Elementy"))) {
                elementy = true;
                b.Czesc(2, [&] {
                    while (C.Dziecko()) wczytane.append(Element(s));
                });
            } else if (!siec && C.Jest(QLatin1String("Siec"))) {
                siec.emplace();
                b.Czesc(1, [&] { siec = WezelSieci(); });
            } else if (!rzWody && C.Jest(QLatin1String("RzWody"))) {
                const qint64 wiersz = C.Wiersz();
                rzWody = Liczba(C.Tekst(), QStringLiteral("RzWody"), wiersz);
            } else {
                C.Pomin();
            }
        }
        s->SetNazwa(Tekst(p, psNazwa));
        s->UstawTypStudni(Wyliczenie<TTypStudni>(p, psTypStudni, nazwa));
        s->UstawKlasaZwienczenia(Wyliczenie<TKlasaZwienczenia>(p, psKlasaZwienczenia, nazwa));
        s->SetLiczbaSztuk(LiczbaSztuk(p, psLiczbaSztuk, nazwa));
        s->SetRzTerenuM(Liczba(p, psRzTerenuM, nazwa));
        s->SetRzDnaM(Liczba(p, psRzDnaM, nazwa));
        if (siec) s->UstawWezelSieci(*siec);
        s->UstawRzWodyM(rzWody);
        b.Przed(2);
        if (!elementy) Brak(QLatin1String("Elementy"), nazwa);
        b.Koniec();
        // All stored elements land in the element list: their kind comes with the catalogue.
        for (TElement* e : wczytane) s->Elementy()->Add(e);
        return s;
    }

    // A child of <Elementy>, whatever its name.
    TElement* Element(TStudnia* S) {
        auto* e = new TElement(S->Elementy());
        const QString nazwa = C.Nazwa();
        TPola<PolaElementu.size()> p(PolaElementu);
        std::optional<TPola<PolaZamowienia.size()>> zamowienie;
        std::optional<TPola<PolaElementu.size()>> kineta;
        while (C.Dziecko()) {
            if (p.Czytaj(C)) continue;
            if (!zamowienie && C.Jest(QLatin1String("ParametryNaZamowienie")))
                CzytajPola(zamowienie.emplace(PolaZamowienia));
            else if (!kineta && C.Jest(QLatin1String("KinetaNaZamowienie")))
                CzytajPola(kineta.emplace(PolaElementu));
            else
                C.Pomin();
        }
        UstawWartosci(e, p, nazwa);
        if (zamowienie) {
            const TPola<PolaZamowienia.size()>& z = *zamowienie;
            const QString rodzic = QStringLiteral("ParametryNaZamowienie");
            TParametryNaZamowienie& pz = e->ParamNaZamowienie;
            pz.H = Liczba(z, pzH, rodzic);
            pz.RozpSrednicaKinetyTlocz = Calkowita(z, pzSrednicaTlocz, rodzic);
            pz.RozpSrednicaKinetyGraw = Calkowita(z, pzSrednicaGraw, rodzic);
            pz.RozpMaterialKinetyTlocz = Tekst(z, pzMaterialTlocz);
            pz.RozpMaterialKinetyGraw = Tekst(z, pzMaterialGraw);
            pz.RozpKatKinetyTlocz = Calkowita(z, pzKatTlocz, rodzic);
            pz.RozpKatKinetyGraw = Calkowita(z, pzKatGraw, rodzic);
            pz.SredniceKroccow[0] = Calkowita(z, pzKrociec0, rodzic);
            pz.SredniceKroccow[1] = Calkowita(z, pzKrociec1, rodzic);
            pz.Info = Tekst(z, pzInfo);
        }
        if (kineta) {
            // Only the seven values: a base channel has no custom order of its own.
            auto* k = new TElement(e);
            e->UstawKinetaNaZamowienie(k);
            UstawWartosci(k, *kineta, QStringLiteral("KinetaNaZamowienie"));
        }
        return e;
    }

    void UstawWartosci(TElement* E, const TPola<PolaElementu.size()>& p, const QString& ARodzic) const {
        E->UstawIndeks(Tekst(p, peIndeks));
        E->UstawCenaJednostkowaBezUpustu(Liczba(p, peCena, ARodzic));
        E->UstawWirtualny(Logiczna(p, peWirtualny, ARodzic));
        E->UstawHmin(Liczba(p, peHMin, ARodzic));
        E->UstawHmax(Liczba(p, peHMax, ARodzic));
        E->UstawHZlaczki(Liczba(p, peHZlaczki, ARodzic));
        E->UstawLSztuk(LiczbaSztuk(p, peLiczbaSztuk, ARodzic));
    }

    // A well's place in a sewer network, in the attributes of <Siec> and of its <Inwert> and <Rura>.
    TWezelSieci WezelSieci() {
        const QString siec = QStringLiteral("Siec");
        const qint64 wiersz = C.Wiersz();
        TWezelSieci s;
        s.Siec = C.Atrybut(QLatin1String("Nazwa"));
        s.Struktura = C.Atrybut(QLatin1String("Struktura"));
        s.TypSieci = C.Atrybut(QLatin1String("Typ"));
        s.Opis = C.Atrybut(QLatin1String("Opis"));
        s.PolnocM = LiczbaZAtrybutu(QLatin1String("Polnoc"), siec, wiersz);
        s.WschodM = LiczbaZAtrybutu(QLatin1String("Wschod"), siec, wiersz);
        s.MaCentrum = C.Atrybut(QLatin1String("BezPolozenia")).compare(QLatin1String("True"), Qt::CaseInsensitive) != 0;
        s.SrednicaM = LiczbaZAtrybutu(QLatin1String("Srednica"), siec, wiersz);
        while (C.Dziecko()) {
            if (C.Jest(QLatin1String("Inwert"))) {
                s.Inwerty.append({LiczbaZAtrybutu(QLatin1String("Rzedna"), QStringLiteral("Inwert"), C.Wiersz()),
                                  C.Atrybut(QLatin1String("Kierunek")) == QLatin1String("out"), C.Atrybut(QLatin1String("Rura"))});
            } else if (C.Jest(QLatin1String("Rura"))) {
                TRuraSieci r;
                r.Nazwa = C.Atrybut(QLatin1String("Nazwa"));
                r.Poczatek = C.Atrybut(QLatin1String("Poczatek"));
                r.Koniec = C.Atrybut(QLatin1String("Koniec"));
                r.SrednicaM = LiczbaZAtrybutu(QLatin1String("Srednica"), QStringLiteral("Rura"), C.Wiersz());
                r.Material = C.Atrybut(QLatin1String("Material"));
                r.Sciana = C.Atrybut(QLatin1String("Sciana"));
                if (!C.Atrybut(QLatin1String("Kierunek")).isEmpty())
                    r.Kierunek = LiczbaZAtrybutu(QLatin1String("Kierunek"), QStringLiteral("Rura"), C.Wiersz());
                r.Opis = C.Atrybut(QLatin1String("Opis"));
                if (!C.Atrybut(QLatin1String("Spadek")).isEmpty())
                    r.Spadek = LiczbaZAtrybutu(QLatin1String("Spadek"), QStringLiteral("Rura"), C.Wiersz());
                s.Rury.append(r);
            } else if (C.Jest(QLatin1String("Uwaga"))) {
                (C.Atrybut(QLatin1String("Zrodlo")) == QLatin1String("budowa") ? s.UwagiBudowy : s.Uwagi).append(C.Atrybut(QLatin1String("Tekst")));
            }
            C.Pomin();
        }
        return s;
    }

    TCzytnikXml& C;
    // The user's decimal separator, as the file was written with it.
    QLocale FLokalizacja;
    char FPrzecinek = 0;  // that separator when plain numbers may skip the locale, else 0
    bool FMinus = false;
};

template <typename E>
void ZapiszZbior(TPisarz& W, TWezel AGrupa, TZbior<E> AZbior, std::initializer_list<E> AWartosci) {
    for (E e : AWartosci) W.Dodaj(AGrupa, TekstWyliczenia(e), TekstLogiczny(AZbior.Zawiera(e)));
}

}  // namespace

TWeWy::TWeWy(TComponent* AOwner) : TComponent(AOwner, "TWeWy") {}

QByteArray TWeWy::DajDokument(const TProjekt* P) const {
    // What the reader would refuse is never written.
    if (const QString b = LimityProjektu::Przekroczenie(*P); !b.isEmpty())
        throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: ") + b + QLatin1Char('.'));
    QByteArray tresc;
    TPisarz w(&tresc);
    const TWezel korzen = w.Dodaj(TWezel{}, QStringLiteral("ProjektZAMBSarvo"));

    TDane* baza = Dane();
    const TWezel k = w.Dodaj(korzen, QStringLiteral("Konfiguracja"));
    w.Dodaj(k, QStringLiteral("Program"), NazwaProgramu);
    w.Dodaj(k, QStringLiteral("DataStworzenia"), TekstDaty(QDate::currentDate()));
    w.Dodaj(k, QStringLiteral("WersjaStruktury"), QString::number(WersjaStruktury));
    w.Dodaj(k, QStringLiteral("WersjaProgramu"),
            UstawieniaStale() ? UstawieniaStale()->DajWersjeProgramuStr() : QStringLiteral(KAMZAR_WERSJA));
    w.Dodaj(k, QStringLiteral("DataProgramu"), baza ? TekstDaty(baza->DataProgramu()) : QString());
    w.Dodaj(k, QStringLiteral("DataBazy"), baza ? TekstDaty(baza->DataBazy()) : QString());
    w.Dodaj(k, QStringLiteral("DataCennika"), baza ? TekstDaty(baza->DataCennika()) : QString());

    const TWezel p = w.Dodaj(korzen, QStringLiteral("Projekt"));
    w.Dodaj(p, QStringLiteral("Nazwa"), P->Nazwa());
    w.Dodaj(p, QStringLiteral("Miejscowosc"), P->Miejscowosc());
    w.Dodaj(p, QStringLiteral("DataProj"), TekstDaty(P->DataProj().date()));
    w.Dodaj(p, QStringLiteral("OpisProjektu"), P->OpisProjektu());
    w.Dodaj(p, QStringLiteral("DaneInwestora"), P->DaneInwestora());
    w.Dodaj(p, QStringLiteral("DaneProjektanta"), P->DaneProjektanta());
    w.Dodaj(p, QStringLiteral("Uwagi"), P->Uwagi());
    w.Dodaj(p, QStringLiteral("UkladWspolrzednych"), UkladWspolrzednych::Kod(P->UkladWspolrzednych()));
    ZapiszZbior(w, w.Dodaj(p, QStringLiteral("TypyLiczonychCen")), P->TypyLiczonychCen(), {elKineta, elZwienczenie, elTrzon, elDodatek});
    ZapiszZbior(w, w.Dodaj(p, QStringLiteral("TypOpcjeDruku")), P->OpcjeDruku(),
                {odNaglowek, odOpisProjektu, odDaneInwestora, odOsobaSpZest, odUwagi});
    w.Dodaj(p, QStringLiteral("UpustyDzialaja"), TekstLogiczny(P->UpustyDzialaja()));
    if (P->RzWodyGruntowejM()) w.Dodaj(p, QStringLiteral("RzWodyGruntowej"), TekstLiczby(*P->RzWodyGruntowejM()));
    if (P->StrefaPrzemarzania() > 0) w.Dodaj(p, QStringLiteral("StrefaPrzemarzania"), QString::number(P->StrefaPrzemarzania()));

    const TKonfiguracjaOptymalizacji* ko = P->KonfiguracjaOptymalizacji();
    const TWezel o = w.Dodaj(p, QStringLiteral("KonfiguracjaOptymalizacji"));
    w.Dodaj(o, QStringLiteral("Algorytm"), TekstWyliczenia(ko->WybranyAlgorytm()));
    w.Dodaj(o, QStringLiteral("Tryb"), TekstWyliczenia(ko->Tryb()));
    w.Dodaj(o, QStringLiteral("Wyzwalanie"), TekstWyliczenia(ko->Wyzwalanie()));
    const TWezel tr = w.Dodaj(o, QStringLiteral("TrybReczny"));
    ZapiszZbior(w, w.Dodaj(tr, QStringLiteral("TypyStudni")), ko->ManualnaRury(), {stR1000NG, stR600, stJ600, stR425, stJ425, stJ400, stJ315});
    w.Dodaj(tr, QStringLiteral("DrabinkiR1000NG"), TekstLogiczny(ko->ManualnaDrabinki()));
    w.DodajLiczbe(o, QStringLiteral("DokladnoscWsp"), ko->DokladnoscWsp());
    w.DodajLiczbe(o, QStringLiteral("WspOdpadow"), ko->WspOdpadow());

    const TWezel u = w.Dodaj(p, QStringLiteral("Upusty"));
    for (int i = 0; i < P->Upusty()->Count(); ++i) {
        const TUpust* upust = P->Upusty()->Items(i);
        // A name the catalogue should never hold would give a file that never opens again.
        if (!NazwaXml(upust->Id()))
            throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: dokument projektu jest niepoprawny (kategoria upustu „%1” nie jest nazwą elementu XML).")
                                    .arg(upust->Id()));
        w.DodajLiczbe(u, upust->Id(), upust->Upust());
    }

    const TWezel studnie = w.Dodaj(p, QStringLiteral("Studnie"));
    for (int i = 0; i < P->StudList()->Count(); ++i) {
        const TStudnia* s = P->StudList()->Items(i);
        const TWezel se = w.Dodaj(studnie, QStringLiteral("Studnia"));
        w.UstawStudnie(s->Nazwa());
        w.Dodaj(se, QStringLiteral("Nazwa"), s->Nazwa());
        w.Dodaj(se, QStringLiteral("TypStudni"), TekstWyliczenia(s->TypStudni()));
        w.Dodaj(se, QStringLiteral("KlasaZwienczenia"), TekstWyliczenia(s->KlasaZwienczenia()));
        w.Dodaj(se, QStringLiteral("LiczbaSztuk"), QString::number(s->LiczbaSztuk()));
        w.DodajLiczbe(se, QStringLiteral("RzTerenuM"), s->RzTerenuM());
        w.DodajLiczbe(se, QStringLiteral("RzDnaM"), s->RzDnaM());
        const TWezel elementy = w.Dodaj(se, QStringLiteral("Elementy"));
        for (int j = 0; j < s->CountElementyIDodatki(); ++j) {
            TElement* e = s->DajElementAlboDodatek(j);
            const TWezel ee = w.Dodaj(elementy, QStringLiteral("Element"));
            ZapiszWartosciElementu(w, ee, e);
            if (e->CzyFormularz()) {
                const TParametryNaZamowienie& pz = e->ParamNaZamowienie;
                const TWezel pe = w.Dodaj(ee, QStringLiteral("ParametryNaZamowienie"));
                w.DodajLiczbe(pe, QStringLiteral("H"), pz.H);
                w.Dodaj(pe, QStringLiteral("RozpSrednicaKinetyTlocz"), QString::number(pz.RozpSrednicaKinetyTlocz));
                w.Dodaj(pe, QStringLiteral("RozpSrednicaKinetyGraw"), QString::number(pz.RozpSrednicaKinetyGraw));
                w.Dodaj(pe, QStringLiteral("RozpMaterialKinetyTlocz"), pz.RozpMaterialKinetyTlocz);
                w.Dodaj(pe, QStringLiteral("RozpMaterialKinetyGraw"), pz.RozpMaterialKinetyGraw);
                w.Dodaj(pe, QStringLiteral("RozpKatKinetyTlocz"), QString::number(pz.RozpKatKinetyTlocz));
                w.Dodaj(pe, QStringLiteral("RozpKatKinetyGraw"), QString::number(pz.RozpKatKinetyGraw));
                w.Dodaj(pe, QStringLiteral("SredniceKroccow0"), QString::number(pz.SredniceKroccow[0]));
                w.Dodaj(pe, QStringLiteral("SredniceKroccow1"), QString::number(pz.SredniceKroccow[1]));
                w.Dodaj(pe, QStringLiteral("Info"), pz.Info);
            }
            if (TElement* kineta = e->KinetaNaZamowienie())
                ZapiszWartosciElementu(w, w.Dodaj(ee, QStringLiteral("KinetaNaZamowienie")), kineta);
        }
        if (s->WezelSieci()) ZapiszWezelSieci(w, w.Dodaj(se, QStringLiteral("Siec")), *s->WezelSieci());
        // Optional, as the network node: older readers pass it by.
        if (s->RzWodyM()) w.Dodaj(se, QStringLiteral("RzWody"), TekstLiczby(*s->RzWodyM()));
    }

    w.UstawStudnie(QString());
    // Every text lost what XML cannot hold, every number is finite and every element name was
    // checked as it was added: the document opens again without parsing it here.
    w.Zakoncz();
    // The writer may or may not start with a line break of its own.
    QByteArray wynik = "<?xml version=\"1.0\"?>" + (tresc.startsWith('\n') ? tresc : '\n' + tresc);
    return wynik.replace('\n', "\r\n");
}

void TWeWy::ZapiszProjektDoPliku(const TProjekt* AProjekt, const QString& ASciezkaPliku) {
    const QByteArray dokument = DajDokument(AProjekt);
    Log().AddZrzut(dokument);
    if (dokument.size() > ArchiwumZip::MaksRozmiarWpisu)
        throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: dokument projektu jest większy niż %1 MB.")
                                .arg(ArchiwumZip::MaksRozmiarWpisu / (1024 * 1024)));
    const QByteArray archiwum = ArchiwumZip::Spakuj(NazwaWpisu, dokument);
    if (archiwum.size() > ArchiwumZip::MaksRozmiarArchiwum)
        throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: plik projektu byłby większy niż %1 MB.")
                                .arg(ArchiwumZip::MaksRozmiarArchiwum / (1024 * 1024)));
    // Read back before the old file is replaced.
    if (ArchiwumZip::CzytajWpis(archiwum, NazwaWpisu) != dokument)
        throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: archiwum odczytane po utworzeniu różni się od zapisanego."));
    ArchiwumZip::ZapiszPlikBezpiecznie(ASciezkaPliku, archiwum);
}

TProjekt* TWeWy::CzytajProjektZPliku(const QString& ASciezkaPliku) {
    // Copies of a save killed before its rename would otherwise pile up beside the project.
    ZapisBezpieczny::UsunPozostalosci(ASciezkaPliku);
    try {
        return CzytajDokument(ArchiwumZip::CzytajWpis(ArchiwumZip::CzytajPlik(ASciezkaPliku), NazwaWpisu));
    } catch (const Exception& E) {
        Log().AddError(E.Message() + QLatin1Char(' ') + E.StackTrace());
        throw;
    }
}

TProjekt* TWeWy::CzytajDokument(const QByteArray& ADokument) {
    TCzytnikXml xml(ADokument);
    TNaglowek n;
    TOwned<TProjekt> p;
    try {
        p = TCzytanieProjektu(xml).Czytaj(n);
    } catch (const EPlikProjektu&) {
        // A file beyond the limits, nested too deep or not well-formed further on is refused for
        // that, before any wrong value it holds: the rest passes the guards first.
        if (!xml.Przerwany()) xml.DoKonca();
        throw;
    }
    xml.DoKonca();
    if (const QString b = LimityProjektu::Przekroczenie(*p); !b.isEmpty()) Blad(b + QLatin1Char('.'));
    FNazwaProgramu = n.NazwaProgramu;
    FDataStworzenia = n.DataStworzenia;
    FWersjaStruktury = n.WersjaStruktury;
    FWersjaProgramu = n.WersjaProgramu;
    FDataProgramu = n.DataProgramu;
    FDataBazy = n.DataBazy;
    FDataCennika = n.DataCennika;
    return p.release();
}

void ZapiszDoPliku(TProjekt& AProjekt, const QString& FN) {
    TWeWy().ZapiszProjektDoPliku(&AProjekt, FN);
    if (FN != AProjekt.FileName()) AProjekt.UstawFileName(FN);
    AProjekt.Zapisano();
}

TOwned<TProjekt> CzytajZPliku(const QString& FN) {
    TOwned<TProjekt> p(TWeWy().CzytajProjektZPliku(FN));
    p->UpdateOwners();
    if (FN != p->FileName()) {
        p->UstawFileName(FN);
        p->Zapisano();
    }
    return p;
}
