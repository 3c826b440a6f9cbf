// The element readers of TDane: rows of the element views turned into model objects.
#include "Dane/TDane.h"

#include "Dane/TTransakcjaBazy.h"
#include "Dane/TZapytanie.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// The single-element query used outside a batch. Only its first row is read, because the view may
// hold several rows per index.
const QString kElementWgIndeksu = QStringLiteral("SELECT * FROM V_Elementy WHERE Indeks = :Indeks");

// Numbers other than prices: "." is the only decimal separator.
double Liczba(const QString& Tekst) {
    bool ok = false;
    const double v = Tekst.trimmed().toDouble(&ok);
    if (!ok) throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(Tekst));
    return v;
}

// Columns filled only when not empty may be absent from a view altogether.
QString Opcjonalna(const TZapytanie& Q, const QString& Kolumna) {
    // The column is missing from this view, so the null text returned here counts as empty and
    // WypelnijElement leaves the matching field untouched.
    return Q.JestKolumna(Kolumna) ? Q.Tekst(Kolumna) : QString();
}

QString BrakElementu(const QString& Indeks) { return QStringLiteral("Element nie istnieje w bazie: ") + Indeks; }

}  // namespace

// Copies the current row as text, so a cached row outlives its query. The columns read with Tekst
// must exist, or EBladBazy is raised. Numbers stay text until WypelnijElement converts them, so a
// malformed number raises at fill time, not while caching.
TDane::TWierszElementu::TWierszElementu(const TZapytanie& Q)
    : Indeks(Q.Tekst(QStringLiteral("Indeks"))),
      SAP(Opcjonalna(Q, QStringLiteral("SAP"))),
      Cena(Q.Tekst(QStringLiteral("Cena"))),
      HMin(Q.Tekst(QStringLiteral("HMin"))),
      HMax(Q.Tekst(QStringLiteral("HMax"))),
      Nazwa(Q.Tekst(QStringLiteral("Nazwa"))),
      HZlacz(Opcjonalna(Q, QStringLiteral("HZlacz"))),
      NaglowekKolumny(Opcjonalna(Q, QStringLiteral("NaglowekKolumny"))),
      NaglowekWiersza(Opcjonalna(Q, QStringLiteral("NaglowekWiersza"))),
      Predef(Opcjonalna(Q, QStringLiteral("Predef"))),
      Optymalizowany(Opcjonalna(Q, QStringLiteral("Optymalizowany"))),
      KategoriaUpustu(Q.Tekst(QStringLiteral("KategoriaUpustu"))),
      Rysunek(Q.Tekst(QStringLiteral("Rysunek"))),
      RysunekFormularza(Q.Tekst(QStringLiteral("RysunekFormularza"))),
      TypElementu(Q.Tekst(QStringLiteral("TypElementu"))),
      RelTyp(Opcjonalna(Q, QStringLiteral("RelTyp"))),
      TypZwienczenia(Opcjonalna(Q, QStringLiteral("TypZwienczenia"))),
      RodzajKroccaKinety(Opcjonalna(Q, QStringLiteral("RodzajKroccaKinety"))),
      SrednicaKinety(Opcjonalna(Q, QStringLiteral("SrednicaKinety"))),
      TypKinety(Opcjonalna(Q, QStringLiteral("TypKinety"))),
      TypFormularza(Q.Tekst(QStringLiteral("TypFormularza"))),
      SrednicaZewn(Opcjonalna(Q, QStringLiteral("SrednicaZewn"))),
      Masa(Opcjonalna(Q, QStringLiteral("Masa"))) {}

// Turns the query's current row into a TWierszElementu and fills from that, so both list reads and
// cached batch rows go through one fill.
void TDane::WypelnijElement(TElement* Element, const TZapytanie& Q, bool ElementWirtualny, bool CzytajCeny, bool LogujIndeks) {
    WypelnijElement(Element, TWierszElementu(Q), ElementWirtualny, CzytajCeny, LogujIndeks);
}

// Fields are set in order, so a conversion that raises leaves the element holding only the fields
// set before it. An empty optional column keeps the element's earlier value rather than clearing
// it.
void TDane::WypelnijElement(TElement* Element, const TWierszElementu& W, bool ElementWirtualny, bool CzytajCeny, bool LogujIndeks) {
    Element->UstawIndeks(W.Indeks);
    if (LogujIndeks) Log().Add(QStringLiteral("DEBUG Indeks: ") + W.Indeks);

    if (!W.SAP.isEmpty()) Element->UstawSAP(W.SAP);
    // The price is converted by CzytajLiczbe, which is separate from Liczba, and only when
    // CzytajCeny is set.
    if (CzytajCeny) Element->UstawCenaJednostkowaBezUpustu(CzytajLiczbe(W.Cena));
    // HMax is always required and kept as the original height, even for a virtual element.
    const double hMax = Liczba(W.HMax);
    Element->UstawHOrig(hMax);
    // A virtual element keeps its own heights, name and virtual flag; only a real element takes
    // them from the row.
    if (!ElementWirtualny) {
        Element->UstawHmax(hMax);
        Element->UstawHmin(Liczba(W.HMin));
        Element->SetNazwa(W.Nazwa);
        Element->UstawWirtualny(false);
    }
    if (!W.HZlacz.isEmpty()) Element->UstawHZlaczki(Liczba(W.HZlacz));
    if (!W.SrednicaZewn.isEmpty()) Element->UstawSrednicaZewn(Liczba(W.SrednicaZewn));
    if (!W.Masa.isEmpty()) Element->UstawMasa(Liczba(W.Masa));
    if (!W.NaglowekKolumny.isEmpty()) Element->UstawNaglowekKolumny(W.NaglowekKolumny);
    if (!W.NaglowekWiersza.isEmpty()) Element->UstawNaglowekWiersza(W.NaglowekWiersza);
    // Only the exact text "1" means true. "0", empty text, an absent column or "true" all give
    // false.
    Element->UstawPredefiniowany(W.Predef == QLatin1String("1"));
    Element->UstawOptymalizowany(W.Optymalizowany == QLatin1String("1"));
    Element->UstawKategoriaUpustu(W.KategoriaUpustu);
    Element->UstawPicId(W.Rysunek);
    Element->UstawRysunekFormularza(W.RysunekFormularza);
    Element->UstawTypElementu(TElement::DajTypElementuId(W.TypElementu));
    if (!W.RelTyp.isEmpty()) Element->UstawRelTyp(TElement::DajRelTypId(W.RelTyp));
    if (!W.TypZwienczenia.isEmpty()) Element->UstawTypZwienczenia(TElement::DajTypZwienczeniaId(W.TypZwienczenia));
    if (!W.RodzajKroccaKinety.isEmpty()) Element->UstawRodzajKroccaKinety(W.RodzajKroccaKinety);
    if (!W.SrednicaKinety.isEmpty()) Element->UstawSrednicaKinety(W.SrednicaKinety);
    if (!W.TypKinety.isEmpty()) Element->UstawTypKinety(W.TypKinety);
    Element->UstawTypFormularza(TElement::DajTypFormularzaId(W.TypFormularza));
}

// Loads, in one query, the rows of the given indexes not yet cached. When every index is already
// cached, no query runs.
void TDane::WczytajWiersze(const QStringList& Indeksy) {
    QJsonArray brakujace;
    for (const QString& i : Indeksy)
        if (!FWierszePartii.contains(i)) brakujace.append(i);
    if (brakujace.isEmpty()) return;
    // The indexes travel as one bound JSON array, whatever their number and text.
    TZapytanie q(Polaczenie(), QStringLiteral("SELECT * FROM V_Elementy WHERE Indeks IN (SELECT value FROM json_each(:Indeksy))"));
    // For example, indexes A1 and B2 bind as the text ["A1","B2"], which json_each splits back
    // into two values.
    q.Bind(":Indeksy", QString::fromUtf8(QJsonDocument(brakujace).toJson(QJsonDocument::Compact)));
    // The view has a row per well type an element fits; the first, in the view's order, is the one
    // a query for the index alone gives.
    while (q.Nastepny()) {
        const QString indeks = q.Tekst(QStringLiteral("Indeks"));
        // The contains test keeps the first row of each index and also keeps rows cached by
        // earlier calls. An index absent from the view gets no entry.
        if (!FWierszePartii.contains(indeks)) FWierszePartii.insert(indeks, std::make_shared<const TWierszElementu>(q));
    }
}

// Serves rows from the batch cache. On a miss it loads that one index, and if the view still has
// no row it raises EBrakElementu with the index in the message.
std::shared_ptr<const TDane::TWierszElementu> TDane::WierszElementu(const QString& Indeks) {
    auto it = FWierszePartii.constFind(Indeks);
    if (it == FWierszePartii.constEnd()) {
        WczytajWiersze({Indeks});
        it = FWierszePartii.constFind(Indeks);
        if (it == FWierszePartii.constEnd()) throw EBrakElementu(BrakElementu(Indeks));
    }
    return *it;
}

// Q must hold the single-index query. The reset before binding drops the cursor and values of any
// earlier run. The reset after ends the statement so it no longer reads. When no row exists, the
// second reset is skipped.
void TDane::CzytajElement(TZapytanie& Q, TElement* Element, const QString& Indeks, bool ElementWirtualny,
                          bool CzytajCeny) {
    Q.Reset();
    Q.Bind(":Indeks", Indeks);
    if (!Q.Nastepny()) throw EBrakElementu(BrakElementu(Indeks));
    WypelnijElement(Element, Q, ElementWirtualny, CzytajCeny);
    Q.Reset();
}

// With a null Element a new one is made and filled. It is added to this object's components only
// after the fill succeeded; if the fill raises, the new element stays with nowy. In a batch the
// cached rows are used; otherwise each call prepares the single-index query.
TElement* TDane::CzytajElement(TElement* Element, const QString& Indeks, bool ElementWirtualny, bool CzytajCeny) {
    TOtwarcie o(*this);
    TOwned<TElement> nowy;
    if (!Element) {
        nowy.reset(new TElement(nullptr));
        Element = nowy.get();
    }
    if (WPartii()) {
        WypelnijElement(Element, *WierszElementu(Indeks), ElementWirtualny, CzytajCeny);
    } else {
        TZapytanie q(Polaczenie(), kElementWgIndeksu);
        CzytajElement(q, Element, Indeks, ElementWirtualny, CzytajCeny);
    }
    if (nowy) InsertComponent(nowy.release());
    return Element;
}

namespace {
// Every index the well's elements, accessories and custom orders' base channels name.
void DodajIndeksy(const TStudnia* Studnia, QStringList& Indeksy) {
    // Elements with an empty index are skipped, as are a missing custom base channel and one with
    // an empty index. Duplicates are kept.
    for (int i = 0; i < Studnia->CountElementyIDodatki(); ++i) {
        const TElement* e = Studnia->DajElementAlboDodatek(i);
        if (e->Indeks().isEmpty()) continue;
        Indeksy.append(e->Indeks());
        const TElement* kineta = e->KinetaNaZamowienie();
        if (kineta && !kineta->Indeks().isEmpty()) Indeksy.append(kineta->Indeks());
    }
}
}  // namespace

// Walks the same elements as DodajIndeksy, so after WczytajWiersze every row asked for is already
// cached. Each element's own virtual flag is passed on. A custom base channel is always filled as
// real and with prices, whatever CzytajCeny says.
void TDane::WypelnijStudnie(const TStudnia* Studnia, bool CzytajCeny) {
    for (int i = 0; i < Studnia->CountElementyIDodatki(); ++i) {
        TElement* e = Studnia->DajElementAlboDodatek(i);
        if (e->Indeks().isEmpty()) continue;
        WypelnijElement(e, *WierszElementu(e->Indeks()), e->Wirtualny(), CzytajCeny);
        TElement* kineta = e->KinetaNaZamowienie();
        if (kineta && !kineta->Indeks().isEmpty()) WypelnijElement(kineta, *WierszElementu(kineta->Indeks()), false, true);
    }
}

// Collecting indexes, loading them and filling must run in this order inside p's scope, so the
// fill finds its rows cached instead of querying per element.
void TDane::CzytajElementyStudni(TStudnia* Studnia, bool CzytajCeny) {
    TPartia p(*this);
    QStringList indeksy;
    DodajIndeksy(Studnia, indeksy);
    WczytajWiersze(indeksy);
    WypelnijStudnie(Studnia, CzytajCeny);
}

void TDane::CzytajElementyProjektu(const TStudList* Studnie, bool CzytajCeny) {
    TPartia p(*this);
    QStringList indeksy;
    for (int i = 0; i < Studnie->Count(); ++i) DodajIndeksy(Studnie->Items(i), indeksy);
    // Wells often share elements; dropping the duplicates keeps the bound JSON array short.
    indeksy.removeDuplicates();
    WczytajWiersze(indeksy);
    for (int i = 0; i < Studnie->Count(); ++i) WypelnijStudnie(Studnie->Items(i), CzytajCeny);
}

// In a batch the cached row's price is used. Otherwise one statement, made on the first call and
// kept in FZapytanieCeny, is reset and reused.
double TDane::DajCeneElementu(const QString& Indeks) {
    TOtwarcie o(*this);
    if (WPartii()) return CzytajLiczbe(WierszElementu(Indeks)->Cena);
    if (!FZapytanieCeny) FZapytanieCeny = std::make_shared<TZapytanie>(Polaczenie(), QStringLiteral("SELECT Cena FROM V_Elementy WHERE Indeks = :Indeks"));
    TZapytanie& q = *FZapytanieCeny;
    q.Reset();
    q.Bind(":Indeks", Indeks);
    if (!q.Nastepny()) throw EBrakElementu(BrakElementu(Indeks));
    // Column 0 is Cena, the only column the statement selects.
    const double cena = CzytajLiczbe(q.Tekst(0));
    q.Reset();
    return cena;
}

// Each row becomes a new real element with prices. Add takes it after the fill succeeded, and rows
// are appended without clearing the list first.
void TDane::DodajElementy(TZapytanie& Q, TElemList* Lista) {
    while (Q.Nastepny()) {
        TOwned<TElement> e(new TElement(nullptr));
        // Whole lists (the catalogue caches at every start) would log every catalogue row; the
        // index of an element read on its own stays in the log.
        WypelnijElement(e.get(), Q, false, true, false);
        Lista->Add(e.release());
    }
}

// Parametry runs after the statement is prepared and before its first step, so it only binds
// values. The caller gets a new list holding one element per row.
TOwned<TElemList> TDane::NowaLista(const QString& Sql, const std::function<void(TZapytanie&)>& Parametry) {
    TOtwarcie o(*this);
    TZapytanie q(Polaczenie(), Sql);
    Parametry(q);
    TOwned<TElemList> lista(new TElemList(nullptr));
    DodajElementy(q, lista.get());
    return lista;
}

void TDane::CzytajListeWszystkichElementow(TElemList* ListaElementow, const QString& TypStudni,
                                           const QString& KlasaZwienczenia, const QString& TypElementu) {
    TOtwarcie o(*this);
    // An empty KlasaZwienczenia selects the plain element view, filtered only by well type and
    // element type.
    const bool zKlasa = !KlasaZwienczenia.isEmpty();
    TZapytanie q(Polaczenie(),
                 zKlasa ? QStringLiteral("SELECT * FROM V_ElementyKlasyZwienczen WHERE TypStudni = :TypStudni AND "
                                         "KlasaZwienczenia = :KlasaZwienczenia AND TypElementu = :TypElementu")
                        : QStringLiteral("SELECT * FROM V_Elementy WHERE TypStudni = :TypStudni AND TypElementu = :TypElementu"));
    q.Bind(":TypStudni", TypStudni).Bind(":TypElementu", TypElementu);
    // :KlasaZwienczenia is bound only for the class query, because binding a name the statement
    // lacks raises.
    if (zKlasa) q.Bind(":KlasaZwienczenia", KlasaZwienczenia);
    // The list is cleared only after the statement is prepared and bound, so a failing prepare or
    // bind leaves it as it was.
    ListaElementow->Clear();
    DodajElementy(q, ListaElementow);
}

void TDane::CzytajListeWszystkichElementow(TElemList* ListaElementow, const QString& TypStudni, const QString& TypElementu) {
    CzytajListeWszystkichElementow(ListaElementow, TypStudni, QString(), TypElementu);
}

void TDane::CzytajListeElementowFormularza(TElemList* Lista, const QString& AIndeksFormularza) {
    TOtwarcie o(*this);
    TZapytanie q(Polaczenie(), QStringLiteral("SELECT * FROM V_ElementyKinetyBazowe WHERE IndeksFormularza = :IndeksFormularza"));
    q.Bind(":IndeksFormularza", AIndeksFormularza);
    Lista->Clear();
    DodajElementy(q, Lista);
}

// Takes only the first matching row and gives null when there is none. FormularzDomyslny limits
// the rows to the 'Rury' form type. The element is added to this object's components before it is
// returned.
TElement* TDane::DajElement(TTypStudni TypStudni, TRelTyp RelTyp, bool FormularzDomyslny) {
    TOtwarcie o(*this);
    TZapytanie q(Polaczenie(),
                 FormularzDomyslny ? QStringLiteral("SELECT * FROM V_Elementy WHERE TypStudni = :TypStudni AND RelTyp = "
                                                    ":RelTyp AND TypFormularza = 'Rury'")
                                   : QStringLiteral("SELECT * FROM V_Elementy WHERE TypStudni = :TypStudni AND RelTyp = :RelTyp"));
    q.Bind(":TypStudni", TypyProste::Kod(TypStudni)).Bind(":RelTyp", TypyProste::Kod(RelTyp));
    if (!q.Nastepny()) return nullptr;
    TOwned<TElement> e(new TElement(nullptr));
    WypelnijElement(e.get(), q, false, true);
    InsertComponent(e.get());
    return e.release();
}

// A row matches when its HMax is at most Wysokosc, or when Wysokosc lies between HMin and HMax.
// For example, with Wysokosc 2.0, rows with heights 1.5–3 and 0.5–1.8 both match. LIMIT 1 takes
// the first in the view's order. With a null AOwner the element is given to the caller unowned.
TElement* TDane::CzytajTrzonPredef(TComponent* AOwner, double Wysokosc, const QString& TypStudni) {
    TOtwarcie o(*this);
    TZapytanie q(Polaczenie(), QStringLiteral("SELECT * FROM V_Elementy_TrzonyPredef WHERE ([HMax] <= :Wysokosc OR ([HMax] "
                                              ">= :Wysokosc AND [HMin] <= :Wysokosc) )AND [TypStudni] = :TypStudni LIMIT 1"));
    q.Bind(":Wysokosc", Wysokosc).Bind(":TypStudni", TypStudni);
    if (!q.Nastepny()) return nullptr;
    TOwned<TElement> e(new TElement(nullptr));
    WypelnijElement(e.get(), q, false, true);
    if (AOwner) AOwner->InsertComponent(e.get());
    return e.release();
}

// Only optimised elements that belong to a predefined group, ordered by element type and then by
// rising HMax.
TOwned<TElemList> TDane::DajListeElementowOptyGrup(TTypStudni TypStudni, TRelTyp RelTyp) {
    return NowaLista(QStringLiteral("SELECT * FROM V_Elementy WHERE TypStudni = :TypStudni AND RelTyp = :RelTyp AND "
                                    "Optymalizowany = 1 AND PredefGrupa IS NOT NULL ORDER BY TypElementu, HMax ASC;"),
                     [&](TZapytanie& q) {
                         q.Bind(":TypStudni", TypyProste::Kod(TypStudni)).Bind(":RelTyp", TypyProste::Kod(RelTyp));
                     });
}

TOwned<TElemList> TDane::DajListeElementowPredefDyn(TTypStudni TypStudni, TKlasaZwienczenia KlasaZwie) {
    return NowaLista(QStringLiteral("SELECT * FROM V_StudniePredefiniowaneElDynamiczne WHERE [TypStudni] = :TypStudni AND "
                                    "[KlasaZwienczenia] = :KlasaZwienczenia"),
                     [&](TZapytanie& q) {
                         q.Bind(":TypStudni", TypyProste::Kod(TypStudni)).Bind(":KlasaZwienczenia", TypyProste::Kod(KlasaZwie));
                     });
}

// Lists every element sharing AElement's PredefGrupa within the given well type, AElement included
// when it is of that type, ordered by rising height.
TOwned<TElemList> TDane::DajListeElementowPredefGrup(const TElement* AElement, TTypStudni TypStudni) {
    // The order names its table: both sides of the self-join have a "HMax".
    return NowaLista(QStringLiteral("SELECT T2.* FROM V_Elementy T1, V_Elementy T2 WHERE T1.[PredefGrupa] = T2.[PredefGrupa] "
                                    "AND T1.[TypStudni] = T2.[TypStudni] AND T1.[Indeks] = :Indeks AND T2.[TypStudni] = "
                                    ":TypStudni ORDER BY T2.HMax ASC;"),
                     [&](TZapytanie& q) { q.Bind(":Indeks", AElement->Indeks()).Bind(":TypStudni", TypyProste::Kod(TypStudni)); });
}

// The well's elements and accessories are replaced by the rows of the view, each placed by
// AddInteligetnieElementAlboDodatek. Each one is described in the log when the log is active.
void TDane::CzytajStudPredefElStale(TStudnia* AStudnia, const QString& TypStudni, const QString& KlasaZwienczenia) {
    TOtwarcie o(*this);
    TZapytanie q(Polaczenie(), QStringLiteral("SELECT * FROM V_StudniePredefiniowaneElStale WHERE TypStudni = :TypStudni AND "
                                              "KlasaZwienczenia = :KlasaZwienczenia"));
    q.Bind(":TypStudni", TypStudni).Bind(":KlasaZwienczenia", KlasaZwienczenia);
    AStudnia->ClearElementyIDodatki();
    while (q.Nastepny()) {
        TOwned<TElement> e(new TElement(nullptr));
        WypelnijElement(e.get(), q, false, true);
        TElement* dodany = e.release();
        AStudnia->AddInteligetnieElementAlboDodatek(dodany);
        if (Log().Active()) Log().Add(dodany->AsString());
    }
}

// The well's drawing list is replaced by the Nazwa and Obrazek pairs of the rows.
void TDane::CzytajRysunki(TStudnia* AStudnia, const QString& TypStudni, const QString& KlasaZwienczenia) {
    TOtwarcie o(*this);
    TZapytanie q(Polaczenie(), QStringLiteral("SELECT * FROM V_RysunkiStudni WHERE TypStudni = :TypStudni AND "
                                              "KlasaZwienczenia = :KlasaZwienczenia;"));
    q.Bind(":TypStudni", TypStudni).Bind(":KlasaZwienczenia", KlasaZwienczenia);
    AStudnia->Rysunki->Clear();
    while (q.Nastepny()) AStudnia->Rysunki->Dodaj(q.Tekst(QStringLiteral("Nazwa")), q.Tekst(QStringLiteral("Obrazek")));
}

void TDane::ZapiszStudniePredef(const TStudnia* AStudnia) {
    QStringList indeksy;
    // Indexes are taken in the well's order, empty ones included, and handed to the overload
    // working on text values.
    for (int i = 0; i < AStudnia->CountElementyIDodatki(); ++i) indeksy.append(AStudnia->DajElementAlboDodatek(i)->Indeks());
    ZapiszStudniePredef(AStudnia->TypStudniStr(), AStudnia->KlasaZwienczeniaStr(), indeksy);
}
