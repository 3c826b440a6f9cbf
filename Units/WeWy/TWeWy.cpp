#include "WeWy/TWeWy.h"

#include "Dane/TDane.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TUpustyList.h"
#include "Encje/TekstyModelu.h"
#include "Helpers/TSystemHelpers.h"
#include "Logi/TLog.h"
#include "WeWy/LimityProjektu.h"
#include "Platforma/XmlGlebokosc.h"
#include "Platforma/ZapisBezpieczny.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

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
        if (!std::isfinite(AValue))
            throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: wartość elementu <%1> nie jest liczbą.").arg(ANazwa));
        Dodaj(ARodzic, ANazwa, TekstLiczby(AValue));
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
    auto liczba = [&W](TWezel E, const QString& ANazwa, double AValue) {
        if (!std::isfinite(AValue)) throw EPlikProjektu(QStringLiteral("Nie zapisano projektu: wartość atrybutu %1 nie jest liczbą.").arg(ANazwa));
        W.Atrybut(E, ANazwa, TekstLiczby(AValue));
    };
    W.Atrybut(AWezel, QStringLiteral("Nazwa"), S.Siec);
    W.Atrybut(AWezel, QStringLiteral("Struktura"), S.Struktura);
    liczba(AWezel, QStringLiteral("Polnoc"), S.PolnocM);
    liczba(AWezel, QStringLiteral("Wschod"), S.WschodM);
    if (!S.MaCentrum) W.Atrybut(AWezel, QStringLiteral("BezPolozenia"), TekstLogiczny(true));
    liczba(AWezel, QStringLiteral("Srednica"), S.SrednicaM);
    for (const TInwertSieci& i : S.Inwerty) {
        const TWezel e = W.Dodaj(AWezel, QStringLiteral("Inwert"));
        liczba(e, QStringLiteral("Rzedna"), i.RzednaM);
        W.Atrybut(e, QStringLiteral("Kierunek"), i.Wylot ? QStringLiteral("out") : QStringLiteral("in"));
        W.Atrybut(e, QStringLiteral("Rura"), i.Rura);
    }
    for (const TRuraSieci& r : S.Rury) {
        const TWezel e = W.Dodaj(AWezel, QStringLiteral("Rura"));
        W.Atrybut(e, QStringLiteral("Nazwa"), r.Nazwa);
        W.Atrybut(e, QStringLiteral("Poczatek"), r.Poczatek);
        W.Atrybut(e, QStringLiteral("Koniec"), r.Koniec);
        liczba(e, QStringLiteral("Srednica"), r.SrednicaM);
        if (!r.Material.isEmpty()) W.Atrybut(e, QStringLiteral("Material"), r.Material);
    }
}

// --- reading ---

[[noreturn]] void Blad(const QString& AOpis) { throw EPlikProjektu(QStringLiteral("Plik projektu jest uszkodzony: ") + AOpis); }

// One linear pass before the DOM is built: a file nested too deep or holding more wells or
// elements than a project may have is refused by its counts, without the gigabytes and minutes
// its tree would take.
void SprawdzLiczby(const QByteArray& ADokument) {
    using namespace LimityProjektu;
    // Everything a file of these counts holds, with room for what later versions may add.
    constexpr long long StalaCzesc = 1000;
    constexpr long long NaStudnie = 32;
    constexpr long long NaElement = 32;
    QXmlStreamReader r(ADokument);
    QStringList sciezka;  // names of the open elements, down to an element of a well
    long long wezly = 0;
    long long studnie = 0;
    long long elementy = 0;
    int elementyStudni = 0;
    QString nazwaStudni;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (sciezka.size() >= XmlGlebokosc::Maks) Blad(QStringLiteral("elementy XML są zagnieżdżone za głęboko."));
            const int poziom = static_cast<int>(sciezka.size());
            sciezka << r.name().toString();
            if (poziom == 3 && sciezka[2] == QLatin1String("Studnie") && sciezka[1] == QLatin1String("Projekt")) {
                if (++studnie > MaksStudni) Blad(ZaDuzoStudni() + QLatin1Char('.'));
                elementyStudni = 0;
                nazwaStudni.clear();
            } else if (poziom == 5 && sciezka[4] == QLatin1String("Elementy") && sciezka[2] == QLatin1String("Studnie")) {
                if (++elementyStudni > MaksElementowStudni) Blad(ZaDuzoElementowStudni(nazwaStudni) + QLatin1Char('.'));
                if (++elementy > MaksElementow) Blad(ZaDuzoElementow() + QLatin1Char('.'));
            }
            if (++wezly > StalaCzesc + NaStudnie * studnie + NaElement * elementy)
                Blad(QStringLiteral("plik zawiera więcej elementów XML, niż mają jego studnie."));
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!sciezka.isEmpty()) sciezka.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // The well's name, for the message.
            if (sciezka.size() == 5 && sciezka[4] == QLatin1String("Nazwa") && sciezka[2] == QLatin1String("Studnie") &&
                nazwaStudni.size() < 100)
                nazwaStudni += r.text();
            break;
        default: break;
        }
    }
    // A document that is not well-formed is left for the DOM to report with its line.
}

QDomElement Wymagany(const QDomElement& ARodzic, const QString& ANazwa) {
    QDomElement e = ARodzic.firstChildElement(ANazwa);
    if (e.isNull()) Blad(QStringLiteral("brak elementu <%1> w <%2>.").arg(ANazwa, ARodzic.tagName()));
    return e;
}

QString Tekst(const QDomElement& ARodzic, const QString& ANazwa) { return ARodzic.firstChildElement(ANazwa).text(); }

[[noreturn]] void ZlaWartosc(const QString& ARodzaj, const QDomElement& AElement, const QString& ATekst) {
    Blad(QStringLiteral("%1 \"%2\" w elemencie <%3> (wiersz %4).").arg(ARodzaj, ATekst, AElement.tagName()).arg(AElement.lineNumber()));
}

double LiczbaZElementu(const QDomElement& AElement) {
    const QString t = AElement.text().trimmed();
    QLocale l;
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = l.toDouble(t, &ok);
    // A level or price of NaN or infinity would spoil every sum that touches it.
    if (!ok || !std::isfinite(v)) ZlaWartosc(QStringLiteral("niepoprawna liczba"), AElement, t);
    return v;
}

int CalkowitaZElementu(const QDomElement& AElement) {
    const QString t = AElement.text().trimmed();
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok) ZlaWartosc(QStringLiteral("niepoprawna liczba całkowita"), AElement, t);
    return v;
}

bool LogicznaZElementu(const QDomElement& AElement) {
    const QString t = AElement.text().trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, 10);
    if (!ok) ZlaWartosc(QStringLiteral("niepoprawna wartość logiczna"), AElement, t);
    return v != 0;
}

// Empty text is no date: a file saved without a database date must still open.
QDate DataZElementu(const QDomElement& AElement) {
    const QString t = AElement.text().trimmed();
    if (t.isEmpty()) return {};
    try {
        return TSystemHelpers::StrToDate(t);
    } catch (const EConvertError&) {
        ZlaWartosc(QStringLiteral("niepoprawna data"), AElement, t);
    }
}

template <typename E>
E WyliczenieZElementu(const QDomElement& AElement) {
    const QString t = AElement.text().trimmed();
    for (int i = 0; i < TOpisTypu<E>::Liczba; ++i)
        if (t.compare(QLatin1String(TOpisTypu<E>::Id[i]), Qt::CaseInsensitive) == 0) return static_cast<E>(i);
    ZlaWartosc(QStringLiteral("nieznana wartość"), AElement, t);
}

double LiczbaZAtrybutu(const QDomElement& AElement, const QString& ANazwa) {
    const QString t = AElement.attribute(ANazwa).trimmed();
    QLocale l;
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = l.toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) ZlaWartosc(QStringLiteral("niepoprawna liczba w atrybucie %1").arg(ANazwa), AElement, t);
    return v;
}

TWezelSieci CzytajWezelSieci(const QDomElement& R) {
    TWezelSieci s;
    s.Siec = R.attribute(QStringLiteral("Nazwa"));
    s.Struktura = R.attribute(QStringLiteral("Struktura"));
    s.PolnocM = LiczbaZAtrybutu(R, QStringLiteral("Polnoc"));
    s.WschodM = LiczbaZAtrybutu(R, QStringLiteral("Wschod"));
    s.MaCentrum = R.attribute(QStringLiteral("BezPolozenia")).compare(QLatin1String("True"), Qt::CaseInsensitive) != 0;
    s.SrednicaM = LiczbaZAtrybutu(R, QStringLiteral("Srednica"));
    for (QDomElement c = R.firstChildElement(QStringLiteral("Inwert")); !c.isNull(); c = c.nextSiblingElement(QStringLiteral("Inwert")))
        s.Inwerty.append({LiczbaZAtrybutu(c, QStringLiteral("Rzedna")), c.attribute(QStringLiteral("Kierunek")) == QLatin1String("out"),
                          c.attribute(QStringLiteral("Rura"))});
    for (QDomElement c = R.firstChildElement(QStringLiteral("Rura")); !c.isNull(); c = c.nextSiblingElement(QStringLiteral("Rura")))
        s.Rury.append({c.attribute(QStringLiteral("Nazwa")), c.attribute(QStringLiteral("Poczatek")), c.attribute(QStringLiteral("Koniec")),
                       LiczbaZAtrybutu(c, QStringLiteral("Srednica")), c.attribute(QStringLiteral("Material"))});
    return s;
}

// Missing elements read as empty text, which none of these accept.
double Liczba(const QDomElement& R, const QString& N) { return LiczbaZElementu(Wymagany(R, N)); }
int Calkowita(const QDomElement& R, const QString& N) { return CalkowitaZElementu(Wymagany(R, N)); }
bool Logiczna(const QDomElement& R, const QString& N) { return LogicznaZElementu(Wymagany(R, N)); }
QDate Data(const QDomElement& R, const QString& N) { return DataZElementu(R.firstChildElement(N)); }
template <typename E>
E Wyliczenie(const QDomElement& R, const QString& N) {
    return WyliczenieZElementu<E>(Wymagany(R, N));
}

// A count outside the range the model keeps is a fault of the file, not a value to bound.
int LiczbaSztuk(const QDomElement& R) {
    const int n = Calkowita(R, QStringLiteral("LiczbaSztuk"));
    if (n < 0 || n > LimityProjektu::MaksSztuk) Blad(LimityProjektu::ZlaLiczbaSztuk(n) + QLatin1Char('.'));
    return n;
}

void CzytajWartosciElementu(const QDomElement& R, TElement* E) {
    E->UstawIndeks(Tekst(R, QStringLiteral("Indeks")));
    E->UstawCenaJednostkowaBezUpustu(Liczba(R, QStringLiteral("Cena")));
    E->UstawWirtualny(Logiczna(R, QStringLiteral("Wirtualny")));
    E->UstawHmin(Liczba(R, QStringLiteral("HMin")));
    E->UstawHmax(Liczba(R, QStringLiteral("HMax")));
    E->UstawHZlaczki(Liczba(R, QStringLiteral("HZlaczki")));
    E->UstawLSztuk(LiczbaSztuk(R));
}

// Children whose boolean is false take the value named by the child out of the set; names that
// are not values of the group are ignored.
template <typename E>
TZbior<E> CzytajZbior(const QDomElement& AGrupa, TZbior<E> AZbior) {
    for (QDomElement c = AGrupa.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        for (int i = 0; i < TOpisTypu<E>::Liczba; ++i)
            if (c.tagName() == QLatin1String(TOpisTypu<E>::Id[i]) && !LogicznaZElementu(c)) AZbior.Usun(static_cast<E>(i));
    return AZbior;
}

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
    ZapiszZbior(w, w.Dodaj(p, QStringLiteral("TypyLiczonychCen")), P->TypyLiczonychCen(), {elKineta, elZwienczenie, elTrzon, elDodatek});
    ZapiszZbior(w, w.Dodaj(p, QStringLiteral("TypOpcjeDruku")), P->OpcjeDruku(),
                {odNaglowek, odOpisProjektu, odDaneInwestora, odOsobaSpZest, odUwagi});
    w.Dodaj(p, QStringLiteral("UpustyDzialaja"), TekstLogiczny(P->UpustyDzialaja()));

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
    }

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
    SprawdzLiczby(ADokument);
    QDomDocument dok;
    QString komunikat;
    int wiersz = 0;
    int kolumna = 0;
    if (!dok.setContent(ADokument, false, &komunikat, &wiersz, &kolumna))
        Blad(QStringLiteral("błędny dokument XML (wiersz %1, kolumna %2): %3").arg(wiersz).arg(kolumna).arg(komunikat));
    const QDomElement korzen = dok.documentElement();
    if (korzen.tagName() != QLatin1String("ProjektZAMBSarvo")) Blad(QStringLiteral("brak elementu <ProjektZAMBSarvo>."));
    CzytajNaglowek(Wymagany(korzen, QStringLiteral("Konfiguracja")));
    const QDomElement projekt = Wymagany(korzen, QStringLiteral("Projekt"));

    TOwned<TProjekt> p(new TProjekt(nullptr));
    CzytajProjekt(projekt, p.get());
    if (const QString b = LimityProjektu::Przekroczenie(*p); !b.isEmpty()) Blad(b + QLatin1Char('.'));
    return p.release();
}

void TWeWy::CzytajNaglowek(const QDomElement& K) {
    FNazwaProgramu = Tekst(K, QStringLiteral("Program"));
    FDataStworzenia = Data(K, QStringLiteral("DataStworzenia"));
    FWersjaStruktury = Calkowita(K, QStringLiteral("WersjaStruktury"));
    FWersjaProgramu = Tekst(K, QStringLiteral("WersjaProgramu"));
    FDataProgramu = Data(K, QStringLiteral("DataProgramu"));
    FDataBazy = Data(K, QStringLiteral("DataBazy"));
    FDataCennika = Data(K, QStringLiteral("DataCennika"));
}

void TWeWy::CzytajProjekt(const QDomElement& R, TProjekt* P) const {
    P->SetNazwa(Tekst(R, QStringLiteral("Nazwa")));
    P->UstawMiejscowosc(Tekst(R, QStringLiteral("Miejscowosc")));
    P->UstawDataProj(QDateTime(Data(R, QStringLiteral("DataProj")), QTime(0, 0)));
    P->UstawOpisProjektu(Tekst(R, QStringLiteral("OpisProjektu")));
    P->UstawDaneInwestora(Tekst(R, QStringLiteral("DaneInwestora")));
    P->UstawDaneProjektanta(Tekst(R, QStringLiteral("DaneProjektanta")));
    P->UstawUwagi(Tekst(R, QStringLiteral("Uwagi")));

    const QDomElement typy = R.firstChildElement(QStringLiteral("TypyLiczonychCen"));
    if (!typy.isNull()) P->UstawTypyLiczonychCen(CzytajZbior(typy, P->TypyLiczonychCen()));
    const QDomElement opcje = R.firstChildElement(QStringLiteral("TypOpcjeDruku"));
    if (!opcje.isNull()) P->UstawOpcjeDruku(CzytajZbior(opcje, P->OpcjeDruku()));
    P->UstawUpustyDzialaja(Logiczna(R, QStringLiteral("UpustyDzialaja")));

    const QDomElement o = R.firstChildElement(QStringLiteral("KonfiguracjaOptymalizacji"));
    if (!o.isNull()) {
        TKonfiguracjaOptymalizacji* k = P->KonfiguracjaOptymalizacji();
        // The routine itself is bound by the project once the read is complete.
        k->UstawAlgorytm(Wyliczenie<TWybranyAlgorytmObliczeniowy>(o, QStringLiteral("Algorytm")), k->Policz(), P);
        k->UstawTryb(Wyliczenie<TTrybOptymalizacji>(o, QStringLiteral("Tryb")));
        k->UstawWyzwalanie(Wyliczenie<TWyzwalanieOptymalizacji>(o, QStringLiteral("Wyzwalanie")));
        const QDomElement tr = Wymagany(o, QStringLiteral("TrybReczny"));
        const QDomElement typyStudni = tr.firstChildElement(QStringLiteral("TypyStudni"));
        if (!typyStudni.isNull()) k->UstawManualnaRury(CzytajZbior(typyStudni, k->ManualnaRury()));
        k->UstawManualnaDrabinki(Logiczna(tr, QStringLiteral("DrabinkiR1000NG")));
        k->UstawDokladnoscWsp(Liczba(o, QStringLiteral("DokladnoscWsp")));
        k->UstawWspOdpadow(Liczba(o, QStringLiteral("WspOdpadow")));
    }

    const QDomElement upusty = R.firstChildElement(QStringLiteral("Upusty"));
    for (QDomElement c = upusty.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // Categories no longer active are skipped; the others keep 0.
        TUpust* u = P->Upusty()->Znajdz(TUpustyList::DajNazweUpustu(c.tagName()));
        if (u) u->UstawUpust(LiczbaZElementu(c));
    }

    // The counts were checked before the tree was built.
    const QDomElement studnie = Wymagany(R, QStringLiteral("Studnie"));
    for (QDomElement c = studnie.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // Owned from the start, so a failure part-way frees it with the project.
        auto* s = new TStudnia(P->StudList());
        CzytajStudnie(c, s);
        P->StudList()->Add(s);
    }
}

void TWeWy::CzytajStudnie(const QDomElement& R, TStudnia* S) const {
    S->SetNazwa(Tekst(R, QStringLiteral("Nazwa")));
    S->UstawTypStudni(Wyliczenie<TTypStudni>(R, QStringLiteral("TypStudni")));
    S->UstawKlasaZwienczenia(Wyliczenie<TKlasaZwienczenia>(R, QStringLiteral("KlasaZwienczenia")));
    S->SetLiczbaSztuk(LiczbaSztuk(R));
    S->SetRzTerenuM(Liczba(R, QStringLiteral("RzTerenuM")));
    S->SetRzDnaM(Liczba(R, QStringLiteral("RzDnaM")));
    if (const QDomElement siec = R.firstChildElement(QStringLiteral("Siec")); !siec.isNull()) S->UstawWezelSieci(CzytajWezelSieci(siec));
    const QDomElement elementy = Wymagany(R, QStringLiteral("Elementy"));
    for (QDomElement c = elementy.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        auto* e = new TElement(S->Elementy());
        CzytajElement(c, e);
        S->Elementy()->Add(e);
    }
}

void TWeWy::CzytajElement(const QDomElement& R, TElement* E) const {
    CzytajWartosciElementu(R, E);
    const QDomElement pe = R.firstChildElement(QStringLiteral("ParametryNaZamowienie"));
    if (!pe.isNull()) {
        TParametryNaZamowienie& pz = E->ParamNaZamowienie;
        pz.H = Liczba(pe, QStringLiteral("H"));
        pz.RozpSrednicaKinetyTlocz = Calkowita(pe, QStringLiteral("RozpSrednicaKinetyTlocz"));
        pz.RozpSrednicaKinetyGraw = Calkowita(pe, QStringLiteral("RozpSrednicaKinetyGraw"));
        pz.RozpMaterialKinetyTlocz = Tekst(pe, QStringLiteral("RozpMaterialKinetyTlocz"));
        pz.RozpMaterialKinetyGraw = Tekst(pe, QStringLiteral("RozpMaterialKinetyGraw"));
        pz.RozpKatKinetyTlocz = Calkowita(pe, QStringLiteral("RozpKatKinetyTlocz"));
        pz.RozpKatKinetyGraw = Calkowita(pe, QStringLiteral("RozpKatKinetyGraw"));
        pz.SredniceKroccow[0] = Calkowita(pe, QStringLiteral("SredniceKroccow0"));
        pz.SredniceKroccow[1] = Calkowita(pe, QStringLiteral("SredniceKroccow1"));
        pz.Info = Tekst(pe, QStringLiteral("Info"));
    }
    const QDomElement ke = R.firstChildElement(QStringLiteral("KinetaNaZamowienie"));
    if (!ke.isNull()) {
        // Only the seven values: a base channel has no custom order of its own.
        auto* kineta = new TElement(E);
        E->UstawKinetaNaZamowienie(kineta);
        CzytajWartosciElementu(ke, kineta);
    }
}

void ZapiszDoPliku(TProjekt& AProjekt, const QString& FN) {
    TWeWy().ZapiszProjektDoPliku(&AProjekt, FN);
    if (FN != AProjekt.FileName()) AProjekt.UstawFileName(FN);
    AProjekt.Zapisano();
}

TOwned<TProjekt> CzytajZPliku(const QString& FN) {
    TOwned<TProjekt> p(TWeWy().CzytajProjektZPliku(FN));
    p->UpdateOwners();
    TKonfiguracjaOptymalizacji* k = p->KonfiguracjaOptymalizacji();
    k->UstawAlgorytm(k->WybranyAlgorytm(), p->DajFunkcjeAlgorytmu(k->WybranyAlgorytm()), p.get());
    if (FN != p->FileName()) {
        p->UstawFileName(FN);
        p->Zapisano();
    }
    return p;
}
