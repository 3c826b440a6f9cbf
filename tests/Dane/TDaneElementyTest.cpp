/*
 * Tests how TDane reads catalogue elements from a small SQLite catalogue built for each test from
 * kKatalog. The reads covered are single rows, virtual elements read again, whole projects and
 * wells, list views, predefined shafts and wells, and log output. The fixture builds the catalogue
 * file first and then opens TDane on its path. Most tests end by checking Connected() is false:
 * each read opens and closes its own connection unless a TDane::TPartia batch is alive. Expected
 * lists follow the catalogue's Lp column, its link tables and the row order of
 * StudniePredefiniowane.
 */
#include "BazaTestowa.h"

#include "Dane/TDane.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Logi/TLog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

// Every element is linked to R1000 except ZLA, which alone belongs to R600; its textual price is
// what makes reads with prices throw. R1, R2 and R3 share PredefGrupa 1, are optimised and have Lp
// 3, 4, 5. U1 is listed twice among the predefined rows, so duplicates stay visible.
const char* kKatalog = R"SQL(
INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES ('KIN', 'Kinety', 1, 1), ('TRZ', 'Rury', 1, 2);
INSERT INTO Slown_NaglowkiKolumn VALUES ('200', 1);
INSERT INTO Slown_NaglowkiWierszy VALUES ('0', 1);
INSERT INTO Elementy (Indeks, SAP, Nazwa, IdTypElementu, IdRodzajUpustu, IdRelTyp, IdTypZwienczenia, IdTypFormularza,
    HMin, HMax, HZlacz, Lp, PredefGrupa, Predef, Optymalizowany, Cena, Rysunek, RysunekFormularza,
    NaglowekKolumny, NaglowekWiersza, RodzajKroccaKinety, SrednicaKinety, TypKinety) VALUES
 ('K1', '100', 'Kineta', 'K', 'KIN', 'Kineta', NULL, NULL, 780, 800, NULL, 1, NULL, 0, 0, '4350,50', 'k.jpg', NULL, '200', '0', 'bez', '200', 'prosta'),
 ('KF', NULL, 'Kineta z rurą', 'K', 'KIN', 'Kineta', NULL, 'Rury', 800, 800, NULL, 2, NULL, 0, 0, 6000, 'k.jpg', 'f.jpg', NULL, NULL, NULL, NULL, NULL),
 ('R2', '200', 'Rura 2 m', 'T', 'TRZ', 'Rura', NULL, NULL, 2000, 2000, 120, 4, 1, 1, 1, 1500, 'r.jpg', NULL, NULL, NULL, NULL, NULL, NULL),
 ('R1', '200', 'Rura 1 m', 'T', 'TRZ', 'Rura', NULL, NULL, 1000, 1000, 120, 3, 1, 1, 1, 800, 'r.jpg', NULL, NULL, NULL, NULL, NULL, NULL),
 ('R3', '200', 'Rura 3 m', 'T', 'TRZ', 'Rura', NULL, NULL, 3000, 3000, 120, 5, 1, 1, 1, 2300, 'r.jpg', NULL, NULL, NULL, NULL, NULL, NULL),
 ('U1', NULL, 'Uszczelka', 'T', 'TRZ', 'Uszczelka', NULL, NULL, 0, 0, NULL, 6, NULL, 0, 0, 90, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('W1', NULL, 'Właz A15', 'Z', NULL, 'WlazZel', 'WLAZ', NULL, 110, 110, NULL, 7, NULL, 0, 0, 500, 'w.jpg', NULL, NULL, NULL, NULL, NULL, NULL),
 ('W2', NULL, 'Właz D400', 'Z', NULL, 'WlazZel', 'WLAZ', NULL, 160, 160, NULL, 8, NULL, 0, 0, 1500, 'w.jpg', NULL, NULL, NULL, NULL, NULL, NULL),
 ('D1', NULL, 'Drabinka', 'D', NULL, 'Drabinka', NULL, NULL, 300, 2000, NULL, 9, 2, 0, 1, 900, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('OB', NULL, 'Obejma', 'D', NULL, 'ObejmaDrab', NULL, NULL, 0, 0, NULL, 10, NULL, 0, 0, 40, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 ('ZLA', NULL, 'Bez ceny', 'T', NULL, 'Filtr', NULL, NULL, 0, 0, NULL, 11, NULL, 0, 0, 'na zapytanie', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Elementy_TypyStudni SELECT Indeks, 'R1000' FROM Elementy WHERE Indeks <> 'ZLA';
INSERT INTO Elementy_TypyStudni VALUES ('ZLA', 'R600');
INSERT INTO Elementy_KlasyZwienczen VALUES ('W1', 'R1000', 'A15'), ('W2', 'R1000', 'D400');
INSERT INTO KinetyBazowe VALUES ('KF', 'K1', 1);
INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
 ('W1', 'R1000', 'A15', 1, '-1'), ('D1', 'R1000', 'A15', 1, '-1'), ('K1', 'R1000', 'A15', 1, '-1'),
 ('R1', 'R1000', 'A15', 1, '-1'), ('U1', 'R1000', 'A15', 1, '-1'), ('OB', 'R1000', 'A15', 1, '-1'),
 ('U1', 'R1000', 'A15', 1, '-1'), ('W2', 'R1000', 'D400', 1, '-1');
INSERT INTO Int_RysunkiStudniKlasyZwienczen VALUES
 ('R1000', 'A15', 2, 'Widok', 'b.jpg'), ('R1000', 'A15', 1, 'Przekrój', 'a.jpg'), ('R1000', 'D400', 1, 'Inny', 'c.jpg');
)SQL";

// Collects indexes in list order, so comparisons check order as well as content.
QStringList Indeksy(const TElemList* Lista) {
    QStringList w;
    for (int i = 0; i < Lista->Count(); ++i) w.append(Lista->Items(i)->Indeks());
    return w;
}

class DaneElementy : public ::testing::Test {
protected:
    // Members initialise in declaration order, so the catalogue file exists before TDane receives
    // its path.
    TBazaTestowa FBaza{S(kKatalog)};
    TDane FDane{FBaza.Sciezka()};
};

}  // namespace

TEST_F(DaneElementy, RowFillsEveryCatalogueField) {
    // With nullptr as the first argument TDane creates the element itself and, as the next check
    // shows, owns it.
    TElement* e = FDane.CzytajElement(nullptr, S("K1"));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Owner(), &FDane);
    EXPECT_EQ(e->Indeks(), S("K1"));
    EXPECT_EQ(e->SAP(), S("100"));
    EXPECT_EQ(e->Nazwa(), S("Kineta"));
    EXPECT_DOUBLE_EQ(e->Hmin(), 780);
    EXPECT_DOUBLE_EQ(e->Hmax(), 800);
    // HOrig takes the HMax value of 800, not HMin.
    EXPECT_DOUBLE_EQ(e->HOrig(), 800);
    // The catalogue text '4350,50' with a decimal comma is read as 4350.5.
    EXPECT_DOUBLE_EQ(e->CenaJednostkowaBezUpustu(), 4350.5);
    EXPECT_EQ(e->TypElementu(), elKineta);
    EXPECT_EQ(e->RelTyp(), rtKineta);
    EXPECT_EQ(e->TypFormularza(), tfBrak);
    EXPECT_EQ(e->KategoriaUpustu(), S("Kinety"));
    EXPECT_EQ(e->PicId(), S("k.jpg"));
    EXPECT_EQ(e->NaglowekKolumny(), S("200"));
    EXPECT_EQ(e->NaglowekWiersza(), S("0"));
    EXPECT_EQ(e->RodzajKroccaKinety(), S("bez"));
    EXPECT_EQ(e->TypKinety(), S("prosta"));
    EXPECT_FALSE(e->Predefiniowany());

    TElement* r = FDane.CzytajElement(nullptr, S("R1"));
    EXPECT_TRUE(r->Predefiniowany());
    EXPECT_TRUE(r->Optymalizowany());
    EXPECT_DOUBLE_EQ(r->HZlaczki(), 120);
    EXPECT_EQ(r->KategoriaUpustu(), S("Rury"));

    TElement* w = FDane.CzytajElement(nullptr, S("W1"));
    EXPECT_EQ(w->TypElementu(), elZwienczenie);
    EXPECT_EQ(w->TypZwienczenia(), tzWlaz);
    // W1 has no IdRodzajUpustu, so its discount category is an empty string.
    EXPECT_EQ(w->KategoriaUpustu(), QString());
    // KF's IdTypFormularza 'Rury' gives tfRury.
    EXPECT_EQ(FDane.CzytajElement(nullptr, S("KF"))->TypFormularza(), tfRury);
    // Several reads later, no connection is left open.
    EXPECT_FALSE(FDane.Connected());
}

TEST_F(DaneElementy, VirtualElementsKeepHeightsAndNamePricesOnlyWhenAsked) {
    TElemList lista(nullptr);
    auto* e = new TElement(&lista);
    lista.Add(e);
    e->SetNazwa(S("Odcinek 1,25 m - Rura 1 m"));
    e->UstawHmin(1250);
    e->UstawHmax(1250);
    e->UstawWirtualny(true);
    e->UstawSAP(S("własny"));
    e->UstawNaglowekKolumny(S("stary"));
    e->UstawCenaJednostkowaBezUpustu(5);

    // With the third argument true and the fourth false, the virtual element keeps its name,
    // heights and price. It still takes SAP from the row, and HOrig gets R1's 1000.
    FDane.CzytajElement(e, S("R1"), true, false);
    EXPECT_EQ(e->Nazwa(), S("Odcinek 1,25 m - Rura 1 m"));
    EXPECT_DOUBLE_EQ(e->Hmin(), 1250);
    EXPECT_DOUBLE_EQ(e->Hmax(), 1250);
    EXPECT_DOUBLE_EQ(e->HOrig(), 1000);
    EXPECT_TRUE(e->Wirtualny());
    EXPECT_DOUBLE_EQ(e->CenaJednostkowaBezUpustu(), 5);
    EXPECT_EQ(e->SAP(), S("200"));
    // An empty catalogue column leaves the element's own value.
    EXPECT_EQ(e->NaglowekKolumny(), S("stary"));

    // Only the fourth argument changed: the price now comes from the catalogue (R1's 800), while
    // the element stays virtual.
    FDane.CzytajElement(e, S("R1"), true, true);
    EXPECT_DOUBLE_EQ(e->CenaJednostkowaBezUpustu(), 800);
    EXPECT_TRUE(e->Wirtualny());

    // With the default arguments the virtual mark is cleared and the name and heights are
    // replaced. Ownership stays with lista.
    FDane.CzytajElement(e, S("R1"));
    EXPECT_FALSE(e->Wirtualny());
    EXPECT_DOUBLE_EQ(e->Hmax(), 1000);
    EXPECT_EQ(e->Nazwa(), S("Rura 1 m"));
    EXPECT_EQ(e->Owner(), &lista);
}

// The lambda returns the caught message, or an empty string when nothing is thrown, which then
// fails the comparison.
TEST_F(DaneElementy, MissingIndexAndBadPrice) {
    EXPECT_EQ(
        [&] {
            try {
                FDane.CzytajElement(nullptr, S("NIEMA"));
            } catch (const EBrakElementu& e) {
                return e.Message();
            }
            return QString();
        }(),
        S("Element nie istnieje w bazie: NIEMA"));
    EXPECT_THROW(FDane.DajCeneElementu(S("NIEMA")), EBrakElementu);
    EXPECT_DOUBLE_EQ(FDane.DajCeneElementu(S("K1")), 4350.5);
    // ZLA's price 'na zapytanie' cannot be converted, so a read with prices throws EConvertError.
    EXPECT_THROW(FDane.CzytajElement(nullptr, S("ZLA")), EConvertError);
    // Without prices the bad price is never looked at.
    EXPECT_NO_THROW(FDane.CzytajElement(nullptr, S("ZLA"), false, false));
    EXPECT_FALSE(FDane.Connected());
}

// The base channel baza sits in no list, yet it is read through k.
TEST_F(DaneElementy, ProjectElementsReadAgainInOneBatch) {
    TStudList studnie(nullptr);
    auto* s = new TStudnia(&studnie);
    studnie.Add(s);
    auto* k = new TElement(nullptr);
    k->UstawIndeks(S("KF"));
    k->UstawCenaJednostkowaBezUpustu(1);
    auto* baza = new TElement(nullptr);
    baza->UstawIndeks(S("K1"));
    k->UstawKinetaNaZamowienie(baza);
    s->Elementy()->Add(k);
    auto* bezIndeksu = new TElement(nullptr);
    bezIndeksu->SetNazwa(S("ręczny"));
    s->Elementy()->Add(bezIndeksu);
    auto* d = new TElement(nullptr);
    d->UstawIndeks(S("D1"));
    d->UstawCenaJednostkowaBezUpustu(2);
    s->Dodatki()->Add(d);

    // Called with false, names and types are refreshed while the prices set by hand (1 and 2)
    // stay. The element without an index is left as it was.
    FDane.CzytajElementyProjektu(&studnie, false);
    EXPECT_EQ(k->Nazwa(), S("Kineta z rurą"));
    EXPECT_DOUBLE_EQ(k->CenaJednostkowaBezUpustu(), 1);
    EXPECT_DOUBLE_EQ(d->CenaJednostkowaBezUpustu(), 2);
    // D1's IdTypElementu 'D' gives elDodatek even though it sits in Dodatki.
    EXPECT_EQ(d->TypElementu(), elDodatek);
    EXPECT_EQ(bezIndeksu->Nazwa(), S("ręczny"));
    // The base channel of a custom order always gets its price.
    EXPECT_DOUBLE_EQ(baza->CenaJednostkowaBezUpustu(), 4350.5);
    EXPECT_FALSE(FDane.Connected());

    // Called with true, the well's elements and additions get catalogue prices: KF 6000 and D1
    // 900.
    FDane.CzytajElementyStudni(s, true);
    EXPECT_DOUBLE_EQ(k->CenaJednostkowaBezUpustu(), 6000);
    EXPECT_DOUBLE_EQ(d->CenaJednostkowaBezUpustu(), 900);

    d->UstawIndeks(S("WYCOFANY"));
    // An index missing from the catalogue fails the whole project read, and the connection is
    // closed even after the throw.
    EXPECT_THROW(FDane.CzytajElementyProjektu(&studnie, true), EBrakElementu);
    EXPECT_FALSE(FDane.Connected());
}

// The rows a batch reads serve the whole batch and end with it: a catalogue change made by the
// batch itself, or by anyone between two batches, is seen by the next read.
TEST_F(DaneElementy, BatchRowsLastOnlyAsLongAsTheBatch) {
    TStudList studnie(nullptr);
    auto* s = new TStudnia(&studnie);
    studnie.Add(s);
    auto* d = new TElement(nullptr);
    d->UstawIndeks(S("D1"));
    s->Elementy()->Add(d);
    {
        // Inside the batch, an update written through the same TDane is seen by the next read in
        // that batch (950 instead of 900).
        TDane::TPartia partia(FDane);
        FDane.CzytajElementyStudni(s, true);
        EXPECT_DOUBLE_EQ(d->CenaJednostkowaBezUpustu(), 900);
        FDane.ZapiszAktualizacjeElementow({{S("D1"), {}, S("Cena"), S("950")}});
        FDane.CzytajElementyStudni(s, true);
        EXPECT_DOUBLE_EQ(d->CenaJednostkowaBezUpustu(), 950);
    }
    // A second TDane on the same file changes the price between batches, and the next read outside
    // any batch sees 975.
    TDane inna(FBaza.Sciezka());
    inna.ZapiszAktualizacjeElementow({{S("D1"), {}, S("Cena"), S("975")}});
    FDane.CzytajElementyProjektu(&studnie, true);
    EXPECT_DOUBLE_EQ(d->CenaJednostkowaBezUpustu(), 975);
    // A batch started after the change reads 975, and an unknown index still throws inside a
    // batch.
    TDane::TPartia partia(FDane);
    EXPECT_DOUBLE_EQ(FDane.DajCeneElementu(S("D1")), 975);
    EXPECT_THROW(FDane.DajCeneElementu(S("NIEMA")), EBrakElementu);
}

TEST_F(DaneElementy, ListsInTheViewsOrder) {
    TElemList lista(nullptr);
    // The placeholder element shows that the list is cleared before it is filled.
    lista.Add(new TElement(nullptr));
    // Type 'T' for R1000 gives the three pipes and U1 in Lp order. ZLA, also 'T', is linked only
    // to R600.
    FDane.CzytajListeWszystkichElementow(&lista, S("R1000"), S("T"));
    EXPECT_EQ(Indeksy(&lista), (QStringList{S("R1"), S("R2"), S("R3"), S("U1")}));
    EXPECT_EQ(lista.Items(0)->Owner(), &lista);
    // Only W2 is linked to class D400 for R1000.
    FDane.CzytajListeWszystkichElementow(&lista, S("R1000"), S("D400"), S("Z"));
    EXPECT_EQ(Indeksy(&lista), QStringList{S("W2")});
    // Nothing of type 'Z' is linked to R600, so the list ends up empty.
    FDane.CzytajListeWszystkichElementow(&lista, S("R600"), S("A15"), S("Z"));
    EXPECT_EQ(lista.Count(), 0);
    // KF's form list holds its base channel K1, taken from KinetyBazowe.
    FDane.CzytajListeElementowFormularza(&lista, S("KF"));
    EXPECT_EQ(Indeksy(&lista), QStringList{S("K1")});

    // The optimised group is the three pipes R1 to R3.
    EXPECT_EQ(FDane.DajListeElementowOptyGrup(stR1000, rtRura)->Count(), 3);
    EXPECT_EQ(Indeksy(FDane.DajListeElementowOptyGrup(stR1000, rtRura).get()), (QStringList{S("R1"), S("R2"), S("R3")}));
    TElement* r2 = FDane.CzytajElement(nullptr, S("R2"));
    // R2's PredefGrupa 1 for R1000 gives all three pipes in Lp order, in a list with no owner.
    const auto grupa = FDane.DajListeElementowPredefGrup(r2, stR1000);
    EXPECT_EQ(Indeksy(grupa.get()), (QStringList{S("R1"), S("R2"), S("R3")}));
    EXPECT_EQ(grupa->Owner(), nullptr);
    // These are the R1000/A15 predefined rows left after the fixed part (W1, K1, OB) that
    // CzytajStudPredefElStale returns. They come in the table's row order with the duplicate U1
    // kept.
    EXPECT_EQ(Indeksy(FDane.DajListeElementowPredefDyn(stR1000, kzA15).get()),
              (QStringList{S("D1"), S("R1"), S("U1"), S("U1")}));

    // With true, KF, the channel that has a form type, is returned and owned by FDane; the default
    // picks K1.
    TElement* kf = FDane.DajElement(stR1000, rtKineta, true);
    ASSERT_NE(kf, nullptr);
    EXPECT_EQ(kf->Indeks(), S("KF"));
    EXPECT_EQ(kf->Owner(), &FDane);
    EXPECT_EQ(FDane.DajElement(stR1000, rtKineta)->Indeks(), S("K1"));
    // No channel is linked to R600, so nullptr.
    EXPECT_EQ(FDane.DajElement(stR600, rtKineta), nullptr);
    EXPECT_FALSE(FDane.Connected());
}

// The tallest of R1, R2, R3 (1000, 2000, 3000) that does not exceed the wanted height is chosen.
// So 2500 gives R2, 9000 gives R3, exactly 1000 gives R1, and 999 gives nothing.
TEST_F(DaneElementy, PredefinedShaftIsTheTallestThatFits) {
    struct {
        double Wysokosc;
        const char* Indeks;
    } const przypadki[] = {{2500, "R2"}, {3000, "R3"}, {9000, "R3"}, {1000, "R1"}, {999, ""}};
    TElemList wlasciciel(nullptr);
    for (const auto& p : przypadki) {
        TElement* e = FDane.CzytajTrzonPredef(&wlasciciel, p.Wysokosc, S("R1000"));
        EXPECT_EQ(e ? e->Indeks() : QString(), S(p.Indeks)) << p.Wysokosc;
        if (e) {
            EXPECT_EQ(e->Owner(), &wlasciciel);
        }
    }
    // R600 has no pipe linked, so no shaft is found.
    EXPECT_EQ(FDane.CzytajTrzonPredef(nullptr, 2500, S("R600")), nullptr);
}

TEST_F(DaneElementy, PredefinedWellFixedPartDrawingsAndSaving) {
    TStudList studnie(nullptr);
    auto* s = new TStudnia(&studnie);
    studnie.Add(s);
    s->UstawTypStudniStr(S("R1000"));
    s->UstawKlasaZwienczeniaStr(S("A15"));
    // R3 must be gone after the read, so the well's lists are replaced rather than appended to.
    auto* stary = new TElement(nullptr);
    stary->UstawIndeks(S("R3"));
    s->Elementy()->Add(stary);

    FDane.CzytajStudPredefElStale(s, S("R1000"), S("A15"));
    EXPECT_EQ(Indeksy(s->Elementy()), (QStringList{S("W1"), S("K1")}));
    EXPECT_EQ(Indeksy(s->Dodatki()), QStringList{S("OB")});

    // The program-wide data access is set for the well calls that follow and reset to nullptr
    // before FDane is destroyed.
    UstawDane(&FDane);
    s->RobRysunki();
    // Only the two A15 drawings are expected, ordered by their third column: Przekrój (1) before
    // Widok (2). D400's drawing is left out.
    ASSERT_EQ(s->Rysunki->Count(), 2);
    EXPECT_EQ(s->Rysunki->Items(0)->Nazwa, S("Przekrój"));
    EXPECT_EQ(s->Rysunki->Items(0)->Rysunek, S("a.jpg"));
    EXPECT_EQ(s->Rysunki->Items(1)->Rysunek, S("b.jpg"));

    // W2's D400 row stays first. The R1000/A15 rows are written again after it with
    // UstawienieFabryczne 0: W1, K1, OB, then R1, U1, U1.
    s->ZapiszStudniePredefiniowana();
    UstawDane(nullptr);
    EXPECT_EQ(FBaza.Wiersze(S("SELECT IdIndeks, Ilosc, UstawienieFabryczne FROM StudniePredefiniowane WHERE "
                              "IdTypStudni = 'R1000' ORDER BY rowid")),
              S("W2|1|-1;W1|1|0;K1|1|0;OB|1|0;R1|1|0;U1|1|0;U1|1|0"))
        << "a well without a pipe keeps the definition's pipe and seals";
}

TEST_F(DaneElementy, WholeListsLeaveNoIndexLinesInTheLogASingleElementDoes) {
    QTemporaryDir d;
    TLog& log = Log();  // this test program's own log
    log.Start(d.path() + S("/k.log"));
    ASSERT_TRUE(log.Active());
    TElemList lista(nullptr);
    FDane.CzytajListeWszystkichElementow(&lista, S("R1000"), S("T"));  // as the catalogue caches read at start
    ASSERT_EQ(lista.Count(), 4);
    (void)FDane.DajListeElementowOptyGrup(stR1000, rtRura);
    FDane.CzytajElement(nullptr, S("K1"));
    log.Stop();

    QFile f(log.Sciezka());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(f.readAll());
    // Exactly one "DEBUG Indeks: " line is expected, the one for K1 ending with CRLF; the list
    // reads before it add none.
    EXPECT_EQ(tekst.count(S("DEBUG Indeks: ")), 1) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(S("DEBUG Indeks: K1\r\n")));
}
