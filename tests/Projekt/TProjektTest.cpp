/*
 * Exercises TProjekt against the fixture catalogue. It covers the defaults of a new project, the
 * per-type and form summaries built from wells, and pricing with discount categories and priced
 * element types. It also covers detection of outdated prices, change tracking and well revisions
 * across every kind of edit, when optimisation may run, counting wells, and copying a project
 * through a stream snapshot, Assign and a well adopted from outside. Most tests build wells with
 * DodajStudnie, call PrzeliczZestawienia and compare lists through Indeksy.
 */
#include "ProjektTestowy.h"

#include "Encje/TUpustyList.h"
#include "Logi/TLog.h"
#include "Platforma/Strumien.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <functional>

namespace {

// Each entry becomes index, 'x', count; KN with 5 pieces gives "KNx5". Lists therefore compare by
// content and by order.
QStringList Indeksy(const TElemList* L) {
    QStringList w;
    for (int i = 0; i < L->Count(); ++i) w << L->Items(i)->Indeks() + QLatin1Char('x') + QString::number(L->Items(i)->LSztuk());
    return w;
}

using ProjektTest = ProjektNaKatalogu;

TEST_F(ProjektTest, NowyProjektMaUstawieniaDomyslneIDaneOptymalizacji) {
    const TOwned<TProjekt> p(new TProjekt(nullptr));
    EXPECT_EQ(p->Nazwa(), QStringLiteral("Osiedle Zielone"));
    ASSERT_EQ(p->Upusty()->Count(), 3);  // the inactive category is left out
    // Every remaining category starts at 0 %.
    for (int i = 0; i < p->Upusty()->Count(); ++i) EXPECT_EQ(p->Upusty()->Items(i)->Upust(), 0);
    EXPECT_FALSE(p->UpustyDzialaja());
    EXPECT_EQ(p->TypyLiczonychCen(), TTypyElementow::Wszystkie());
    EXPECT_EQ(p->OpcjeDruku(), (TTypOpcjeDruku{odNaglowek, odOpisProjektu, odDaneInwestora, odOsobaSpZest, odUwagi}));
    EXPECT_EQ(p->DataProj().date(), QDate::currentDate());
    EXPECT_TRUE(p->AktualneCeny);
    EXPECT_TRUE(p->FileName().isEmpty());
    EXPECT_EQ(p->TabelaZestawienFormularzy()[tfBrak], nullptr);
    EXPECT_EQ(p->TabelaDoklZestawienFormularzy()[tdfBrak], nullptr);

    const TKonfiguracjaOptymalizacji* k = p->KonfiguracjaOptymalizacji();
    EXPECT_EQ(k->WybranyAlgorytm(), aoRosnacy);
    EXPECT_EQ(k->Tryb(), opAutomatyczna);
    EXPECT_EQ(k->Wyzwalanie(), owAutomatyczne);
    // 5700 = 0.95 × 6000: the default coefficient applied to the fixed height.
    EXPECT_DOUBLE_EQ(k->DokladnoscH(), 5700);
    EXPECT_EQ(k->MaxWysokoscRur(), 6000);
    EXPECT_EQ(k->MaxWysokoscDrab(), 5230);
    EXPECT_EQ(k->LiczoneRury(), TKonfiguracjaOptymalizacji::TypyOptymalizowane);

    // Reference data: the connector falls back to a blank element, lists follow the relation.
    EXPECT_EQ(p->ODefElemZlacz[stR600]->Indeks(), QStringLiteral("Z6"));
    // No connector row lists R1000NG, so its default connector is a blank element rather than
    // null.
    EXPECT_TRUE(p->ODefElemZlacz[stR1000NG]->Indeks().isEmpty());
    EXPECT_EQ(Indeksy(p->ODefElemListaRur[stR1000NG]), QStringList{QStringLiteral("RNx1")});
    EXPECT_EQ(Indeksy(p->ODefElemListaRur[stR600]), QStringList{QStringLiteral("R6x1")});
    // J315 has no pipe rows, which gives an empty list rather than a missing one.
    EXPECT_EQ(p->ODefElemListaRur[stJ315]->Count(), 0);
    EXPECT_EQ(Indeksy(p->ODefElemListaDrab), QStringList{QStringLiteral("DNx1")});
    EXPECT_EQ(p->ODefElemUszcz->Indeks(), QStringLiteral("UN"));
    EXPECT_EQ(p->ODefElemObejma->Indeks(), QStringLiteral("ON"));
}

TEST_F(ProjektTest, ZestawienieScalaIndeksyTypuIMnozyPrzezLiczbeSztuk) {
    QTemporaryDir tmp;
    TLog log;
    log.Start(tmp.path() + QStringLiteral("/projekt.log"));

    TProjekt p(nullptr);
    // S1 and S2 share a type, so their entries merge. S3 and S4 both hold K6 but differ in type,
    // so K6 appears once per type table.
    DodajStudnie(p, "S1", stR1000NG, 2, {{"KN", 1}, {"RN", 1}, {"WN", 1}, {"DN", 1}});
    DodajStudnie(p, "S2", stR1000NG, 3, {{"KN", 1}, {"RN", 2}});
    DodajStudnie(p, "S3", stR600, 1, {{"K6", 1}});
    DodajStudnie(p, "S4", stJ600, 1, {{"K6", 1}});
    p.PrzeliczZestawienia();

    // Counts are multiplied by well pieces and merged: KN is 2×1 + 3×1 = 5, RN is 2×1 + 3×2 = 8,
    // and WN and DN are 2×1 = 2 each.
    EXPECT_EQ(Indeksy(p.TabelaZestawien()[stR1000NG]),
              (QStringList{QStringLiteral("KNx5"), QStringLiteral("RNx8"), QStringLiteral("WNx2"), QStringLiteral("DNx2")}));
    EXPECT_EQ(Indeksy(p.TabelaZestawien()[stR600]), QStringList{QStringLiteral("K6x1")});
    EXPECT_EQ(Indeksy(p.TabelaZestawien()[stJ600]), QStringList{QStringLiteral("K6x1")});
    // The flat summary is the type tables joined in order, 4 + 1 + 1 entries, and it holds the
    // same element objects, as the pointer checks show.
    ASSERT_EQ(p.Zestawienie->Count(), 6);
    EXPECT_EQ(p.Zestawienie->Items(4), p.TabelaZestawien()[stR600]->Items(0));
    EXPECT_EQ(p.Zestawienie->Items(5), p.TabelaZestawien()[stJ600]->Items(0));

    // Rebuilding replaces the entries instead of adding to them.
    p.PrzeliczZestawienia();
    // The second build still gives KNx5, not KNx10.
    EXPECT_EQ(Indeksy(p.Zestawienie).join(QLatin1Char(' ')), QStringLiteral("KNx5 RNx8 WNx2 DNx2 K6x1 K6x1"));

    // Flushes the log so the file holds everything written so far.
    log.Oproznij();
    QFile f(log.Sciezka());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    // The loop keeps the last matching heading, which belongs to the second build.
    qsizetype start = -1;
    for (qsizetype i = 0; i < linie.size(); ++i)
        if (linie[i].endsWith(QStringLiteral("] ZESTAWIENIE"))) start = i;
    ASSERT_GE(start, 0);
    // The six lines after the heading describe the six summary entries in order; the last is K6
    // from the J600 table.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(linie.value(start + i).contains(QStringLiteral(")>Informacja o elemencie: TElement:"))) << i;
    EXPECT_TRUE(linie.value(start + 6).contains(QStringLiteral("FIndeks: K6")));
}

// One well's element count is bounded, a summary entry's is not: 15000 copies of a well with two
// pipes are 30000 pipes, priced as such.
TEST_F(ProjektTest, ZestawienieLiczyPonadGraniceJednejStudni) {
    TProjekt p(nullptr);
    DodajStudnie(p, "S1", stR1000NG, 15000, {{"KN", 1}, {"RN", 2}});
    p.PrzeliczZestawienia();
    // 15000 × 1 = 15000 kinets and 15000 × 2 = 30000 pipes.
    EXPECT_EQ(Indeksy(p.TabelaZestawien()[stR1000NG]).join(QLatin1Char(' ')), QStringLiteral("KNx15000 RNx30000"));
    const TElement* rury = p.TabelaZestawien()[stR1000NG]->Items(1);
    EXPECT_DOUBLE_EQ(rury->CenaBezUpustu(), 30000 * rury->CenaJednostkowaBezUpustu());
}

// Wells of the summary test above; percentages: Kinety 10, Rury 20, Dodatki 50 (Właz has no
// active category).
struct TPrzypadekCen {
    // Whether category discounts are applied.
    bool UpustyDzialaja;
    // When set, only elKineta, elZwienczenie and elTrzon elements are priced, so the D-type ladder
    // DN drops out of the totals.
    bool BezDodatkow;
    double Cena;
    double CenaBezUpustu;
    // Expected text of CenaStr(): comma decimal, two places.
    const char* CenaStr;
};

class CenyProjektu : public ProjektNaKatalogu, public ::testing::WithParamInterface<TPrzypadekCen> {};

TEST_P(CenyProjektu, SumyZestawieniaZUpustamiIRodzajamiLiczonymi) {
    const TPrzypadekCen& c = GetParam();
    TProjekt p(nullptr);
    TStudnia* s1 = DodajStudnie(p, "S1", stR1000NG, 2, {{"KN", 1}, {"RN", 1}, {"WN", 1}, {"DN", 1}});
    DodajStudnie(p, "S2", stR1000NG, 3, {{"KN", 1}, {"RN", 2}});
    DodajStudnie(p, "S3", stR600, 1, {{"K6", 1}});
    DodajStudnie(p, "S4", stJ600, 1, {{"K6", 1}});
    p.Upusty()->Items(QStringLiteral("Kinety"))->UstawUpust(10);
    p.Upusty()->Items(QStringLiteral("Rury"))->UstawUpust(20);
    p.Upusty()->Items(QStringLiteral("Dodatki"))->UstawUpust(50);
    p.UstawUpustyDzialaja(c.UpustyDzialaja);
    if (c.BezDodatkow) p.UstawTypyLiczonychCen({elKineta, elZwienczenie, elTrzon});
    p.PrzeliczZestawienia();

    // Without discounts: KN 5×4000 + RN 8×1000 + WN 2×500 + DN 2×700 + K6 2×900 = 20000 + 8000 +
    // 1000 + 1400 + 1800 = 32200. With discounts: 18000 + 6400 + 1000 + 700 + 1620 = 27720.
    // Leaving DN out takes 1400 or 700 off, giving 30800 and 27020. S1's own price is 2 × (4000 +
    // 1000 + 500 + 700) = 2 × 6200, or 2 × 5500 without DN.
    EXPECT_DOUBLE_EQ(p.Cena(), c.Cena);
    // CenaBezUpustu ignores the discount flag, so it equals the undiscounted total in both
    // discount cases.
    EXPECT_DOUBLE_EQ(p.CenaBezUpustu(), c.CenaBezUpustu);
    EXPECT_EQ(p.CenaStr(), QString::fromUtf8(c.CenaStr));
    // The accessory stays in the summary whether it is priced or not.
    const TElement* drabinka = p.Zestawienie->Items(3);
    ASSERT_EQ(drabinka->Indeks(), QStringLiteral("DN"));
    // DN costs 2 × 700 = 1400, is halved to 700 by the 50 % Dodatki discount, and is 0 when its
    // type is not priced.
    EXPECT_DOUBLE_EQ(drabinka->Cena(), c.BezDodatkow ? 0 : (c.UpustyDzialaja ? 700 : 1400));
    // A well's own price reaches the project as well.
    EXPECT_DOUBLE_EQ(s1->DajCeneBezUpustu(), c.BezDodatkow ? 2 * 5500 : 2 * 6200);
    // Nothing optimised yet: the whole standard price is the difference.
    EXPECT_DOUBLE_EQ(p.ORoznica(), c.Cena);
}

INSTANTIATE_TEST_SUITE_P(Projekt, CenyProjektu,
                         ::testing::Values(TPrzypadekCen{false, false, 32200, 32200, "32200,00"},
                                           TPrzypadekCen{true, false, 27720, 32200, "27720,00"},
                                           TPrzypadekCen{false, true, 30800, 30800, "30800,00"},
                                           TPrzypadekCen{true, true, 27020, 30800, "27020,00"}),
                         [](const ::testing::TestParamInfo<TPrzypadekCen>& i) {
                             // Names each case from its two flags, for example
                             // ZUpustamiBezDodatkow.
                             return std::string(i.param.UpustyDzialaja ? "ZUpustami" : "BezUpustow") +
                                    (i.param.BezDodatkow ? "BezDodatkow" : "Wszystko");
                         });

TEST_F(ProjektTest, SprawdzNieaktualneCenyPrzeszukujeKazdaStudnieDoKonca) {
    TProjekt p(nullptr);
    TStudnia* s1 = DodajStudnie(p, "S1", stR1000NG, 1, {{"KN", 1}, {"RN", 1}, {"WN", 1}, {"DN", 1}});
    TStudnia* s2 = DodajStudnie(p, "S2", stR600, 1, {{"K6", 1}, {"R6", 1}});
    // Prices just read from the catalogue match it, so nothing is outdated.
    EXPECT_FALSE(p.SprawdzNieaktualneCeny());

    // Three places to find a change: the second element of the second well, the first accessory
    // and the first element of the first well. Each price is restored before the next, so each
    // check sees only its own 0.01 difference.
    for (TElement* e : {s2->Elementy()->Items(1), s1->Dodatki()->Items(0), s1->Elementy()->Items(0)}) {
        const double cena = e->CenaJednostkowaBezUpustu();
        e->UstawCenaJednostkowaBezUpustu(cena + 0.01);
        EXPECT_TRUE(p.SprawdzNieaktualneCeny()) << e->Indeks().toStdString();
        e->UstawCenaJednostkowaBezUpustu(cena);
    }
    // A catalogue price change is found the same way.
    FBaza.Wykonaj(QStringLiteral("UPDATE Elementy SET Cena = 650 WHERE Indeks = 'R6'"));
    // The project's R6 still holds 600 while the catalogue now says 650, so the check compares
    // against the catalogue as it stands when called.
    EXPECT_TRUE(p.SprawdzNieaktualneCeny());
}

TEST_F(ProjektTest, ZestawieniaFormularzyOdnosząSieDoElementowStudni) {
    TProjekt p(nullptr);
    TStudnia* ng = DodajStudnie(p, "S1", stR1000NG, 4, {{"KK", 1}, {"RN", 1}});
    TStudnia* r6 = DodajStudnie(p, "S2", stR600, 1, {{"R6", 1}, {"KK", 1}});
    p.PrzeliczZestawienieFormularzy();
    // The second build shows that a rebuild leaves two entries, not four.
    p.PrzeliczZestawienieFormularzy();

    TElement* krocceNG = ng->Elementy()->Items(0);
    TElement* krocceR6 = r6->Elementy()->Items(1);
    const auto& formy = p.TabelaZestawienFormularzy();
    // Both KK elements carry the Krocce form type, so the table holds one per well.
    ASSERT_EQ(formy[tfKrocce]->Count(), 2);
    EXPECT_EQ(formy[tfKrocce]->Items(0), krocceNG);
    EXPECT_EQ(formy[tfKrocce]->Items(1), krocceR6);
    // Entries are the wells' own elements, not copies, and keep a count of 1 even though S1 has 4
    // pieces.
    EXPECT_EQ(krocceNG->LSztuk(), 1);
    EXPECT_EQ(formy[tfRury]->Count(), 0);
    EXPECT_EQ(formy[tfRozprezne]->Count(), 0);
    // Only the R600 well's KK appears among the detailed tables, under tdfKrocceR600.
    for (int d = 0; d < tdfBrak; ++d)
        EXPECT_EQ(p.TabelaDoklZestawienFormularzy()[d]->Count(), d == tdfKrocceR600 ? 1 : 0) << d;
    EXPECT_EQ(p.TabelaDoklZestawienFormularzy()[tdfKrocceR600]->Items(0), krocceR6);

    // A well removed from the project leaves no dangling entry behind.
    p.StudList()->Remove(r6);
    // S1's entry remains.
    EXPECT_EQ(formy[tfKrocce]->Count(), 1);
    EXPECT_EQ(p.TabelaDoklZestawienFormularzy()[tdfKrocceR600]->Count(), 0);
}

TEST_F(ProjektTest, ZmianyWStudniachDochodzaDoProjektuAPrzeliczeniaNie) {
    TProjekt p(nullptr);
    TStudnia* s = DodajStudnie(p, "S1", stR1000NG, 1, {{"KN", 1}, {"RN", 1}});
    p.Zapisano();
    p.PrzeliczZestawienia();
    p.PrzeliczZestawienieFormularzy();
    // Neither recalculation counts as a change after Zapisano.
    EXPECT_FALSE(p.CzyZmieniono());
    const quint64 rewizja = s->Rewizja();

    // Changing an element's count inside the well marks the project changed and moves that well's
    // revision.
    s->Elementy()->Items(1)->UstawLSztuk(3);
    EXPECT_TRUE(p.CzyZmieniono());
    EXPECT_NE(s->Rewizja(), rewizja);

    p.Zapisano();
    // A settings change alone also marks the project changed, and the settings object reads
    // changed itself.
    p.KonfiguracjaOptymalizacji()->UstawTryb(opManualna);
    EXPECT_TRUE(p.CzyZmieniono());
    EXPECT_TRUE(p.KonfiguracjaOptymalizacji()->CzyZmieniono());
}

// Every kind of edit is read from above: the project reads changed (what the "unsaved changes"
// question asks), the wells' revisions move exactly for the wells edited, the incremental summary
// follows, and a save leaves nothing reading changed until the next edit of an element.
class EdycjaProjektu;

struct TPrzypadekEdycji {
    // Suffix for the generated test name.
    const char* Nazwa;
    // The edit; gives the well whose revision must move, or null when no kept well's may.
    std::function<TStudnia*(TProjekt&, EdycjaProjektu&)> Edycja;
};

// NowyElement makes the protected Element helper reachable from the case lambdas, which receive
// the fixture by reference.
class EdycjaProjektu : public ProjektNaKatalogu, public ::testing::WithParamInterface<TPrzypadekEdycji> {
public:
    TElement* NowyElement(const char* AIndeks) { return Element(AIndeks); }
};

// Names every holder of a change flag that reads changed, from the project down to each element in
// both lists of each well. An empty result means the whole tree reads saved.
QStringList CoZmienione(const TProjekt& P) {
    QStringList w;
    if (P.CzyZmieniono()) w << QStringLiteral("projekt");
    if (P.StudList()->CzyZmieniono()) w << QStringLiteral("lista studni");
    for (int i = 0; i < P.StudList()->Count(); ++i) {
        const TStudnia* s = P.StudList()->Items(i);
        if (s->CzyZmieniono()) w << s->Nazwa();
        for (const TElemList* l : {s->Elementy(), s->Dodatki()}) {
            if (l->CzyZmieniono()) w << s->Nazwa() + QStringLiteral(" lista");
            for (int j = 0; j < l->Count(); ++j)
                if (l->Items(j)->CzyZmieniono()) w << s->Nazwa() + QLatin1Char('/') + l->Items(j)->Indeks();
        }
    }
    return w;
}

TEST_P(EdycjaProjektu, RuszaRewizjeIZnacznikAZapisCzysci) {
    TProjekt p(nullptr);
    DodajStudnie(p, "S1", stR1000NG, 2, {{"KN", 1}, {"RN", 1}, {"DN", 1}});
    DodajStudnie(p, "S2", stR1000NG, 1, {{"KN", 1}, {"RN", 2}});
    p.Zapisano();
    // Building the wells must leave nothing reading changed once Zapisano has run.
    ASSERT_EQ(CoZmienione(p), QStringList{});
    // Building once before the edit gives the later build a kept summary to update.
    p.PrzeliczZestawienia();
    QHash<const TStudnia*, quint64> przed;
    // Holds all revisions from before the edit. The edited well's new revision must differ from
    // every one of them, not only from its own old value.
    QSet<quint64> dotad;
    for (int i = 0; i < p.StudList()->Count(); ++i) {
        przed.insert(p.StudList()->Items(i), p.StudList()->Items(i)->Rewizja());
        dotad.insert(p.StudList()->Items(i)->Rewizja());
    }

    // For a removed well and for project-level edits edytowana is null, so every remaining well
    // must keep its revision.
    TStudnia* edytowana = GetParam().Edycja(p, *this);
    EXPECT_TRUE(p.CzyZmieniono());
    for (int i = 0; i < p.StudList()->Count(); ++i) {
        const TStudnia* s = p.StudList()->Items(i);
        if (s == edytowana)
            EXPECT_FALSE(dotad.contains(s->Rewizja())) << s->Nazwa().toStdString();
        else
            EXPECT_EQ(s->Rewizja(), przed.value(s)) << s->Nazwa().toStdString();
    }
    // The summary kept between calls sees the edit as a build from nothing does.
    p.PrzeliczZestawienia();
    const QStringList przyrostowe = Indeksy(p.Zestawienie);
    // Dropping the kept summary makes the next build start from nothing, which is the result the
    // incremental build must match.
    p.ZapomnijZestawienia();
    p.PrzeliczZestawienia();
    EXPECT_EQ(przyrostowe, Indeksy(p.Zestawienie));

    p.Zapisano();
    // The save must clear every flag, including those set deep in the edited lists.
    EXPECT_EQ(CoZmienione(p), QStringList{});
    // Data safety: an element edited after the save makes the project read changed again.
    TStudnia* s = p.StudList()->Items(p.StudList()->Count() - 1);
    const quint64 r = s->Rewizja();
    s->Elementy()->Items(0)->UstawLSztuk(s->Elementy()->Items(0)->LSztuk() + 1);
    EXPECT_TRUE(p.CzyZmieniono());
    EXPECT_NE(s->Rewizja(), r);
}

INSTANTIATE_TEST_SUITE_P(
    ProjektTest, EdycjaProjektu,
    ::testing::Values(
        TPrzypadekEdycji{"element",
                         [](TProjekt& P, EdycjaProjektu&) {
                             TStudnia* s = P.StudList()->Items(0);
                             // Edits the count of S1's second element.
                             s->Elementy()->Items(1)->UstawLSztuk(3);
                             return s;
                         }},
        TPrzypadekEdycji{"dodatek",
                         [](TProjekt& P, EdycjaProjektu&) {
                             TStudnia* s = P.StudList()->Items(0);
                             // Edits a field of S1's first accessory.
                             s->Dodatki()->Items(0)->UstawHmax(4000);
                             return s;
                         }},
        TPrzypadekEdycji{"kineta_bazowa",
                         [](TProjekt& P, EdycjaProjektu&) {
                             TStudnia* s = P.StudList()->Items(1);
                             TElement* k = new TElement(nullptr);
                             k->Assign(s->Elementy()->Items(0));
                             // k, a copy of S2's base kinet, is attached as that kinet's
                             // custom-order kinet. The revision is read between attaching and
                             // editing, so the HMax change on the nested k must move the revision
                             // by itself.
                             s->Elementy()->Items(0)->UstawKinetaNaZamowienie(k);
                             (void)s->Rewizja();
                             k->UstawHmax(650);
                             return s;
                         }},
        TPrzypadekEdycji{"element_dodany",
                         [](TProjekt& P, EdycjaProjektu& T) {
                             TStudnia* s = P.StudList()->Items(1);
                             // Adds the WN element to S2.
                             s->AddElementAlboDodatek(T.NowyElement("WN"));
                             return s;
                         }},
        TPrzypadekEdycji{"element_usuniety",
                         [](TProjekt& P, EdycjaProjektu&) {
                             TStudnia* s = P.StudList()->Items(0);
                             // Removes S1's second element.
                             s->Elementy()->Delete(1);
                             return s;
                         }},
        TPrzypadekEdycji{"pole_studni",
                         [](TProjekt& P, EdycjaProjektu&) {
                             TStudnia* s = P.StudList()->Items(1);
                             // Changes a field of the well itself rather than of an element.
                             s->SetRzDnaM(s->RzDnaM() - 0.5);
                             return s;
                         }},
        TPrzypadekEdycji{"studnia_dodana",
                         [](TProjekt& P, EdycjaProjektu& T) {
                             auto* s = new TStudnia(nullptr);
                             s->SetNazwa(QStringLiteral("S3"));
                             s->AddElementAlboDodatek(T.NowyElement("KN"));
                             // The new well is built without an owner and adopted by the list. It
                             // is not in przed, so its revision only has to differ from all
                             // earlier ones.
                             P.StudList()->Add(s);
                             return s;
                         }},
        TPrzypadekEdycji{"studnia_usunieta",
                         [](TProjekt& P, EdycjaProjektu&) -> TStudnia* {
                             // With S1 gone, S2 is the only well left and must keep its revision.
                             P.StudList()->Delete(0);
                             return nullptr;
                         }},
        TPrzypadekEdycji{"pole_projektu",
                         [](TProjekt& P, EdycjaProjektu&) -> TStudnia* {
                             // A project field: no well's revision may move.
                             P.UstawUwagi(QStringLiteral("Uwagi po zapisie"));
                             return nullptr;
                         }},
        TPrzypadekEdycji{"ustawienie_optymalizacji",
                         [](TProjekt& P, EdycjaProjektu&) -> TStudnia* {
                             // A settings change: no well's revision may move.
                             P.KonfiguracjaOptymalizacji()->UstawTryb(opManualna);
                             return nullptr;
                         }}),
    [](const ::testing::TestParamInfo<TPrzypadekEdycji>& i) { return std::string(i.param.Nazwa); });

struct TPrzypadekOptymalizacji {
    // Whether OStart is called first.
    bool Start;
    TTrybOptymalizacji Tryb;
    TWyzwalanieOptymalizacji Wyzwalanie;
    // The argument passed to OPoliczOptymalizacje.
    bool Wymuszona;
    // Expected OPrzeliczono() afterwards.
    bool Przeliczono;
};

TEST_F(ProjektTest, OPoliczOptymalizacjeRuszaTylkoGdyWolnoAlboWymuszona) {
    // Without OStart nothing runs, and a started automatic run goes ahead. Disabled mode or a
    // manual trigger stops an unforced run. A forced run goes ahead even when not started,
    // disabled and set to manual.
    const TPrzypadekOptymalizacji przypadki[] = {
        {false, opAutomatyczna, owAutomatyczne, false, false}, {true, opAutomatyczna, owAutomatyczne, false, true},
        {true, opWylaczona, owAutomatyczne, false, false},     {true, opAutomatyczna, owReczne, false, false},
        {false, opWylaczona, owReczne, true, true},
    };
    for (const auto& c : przypadki) {
        TProjekt p(nullptr);
        if (c.Start) p.OStart();
        p.KonfiguracjaOptymalizacji()->UstawTryb(c.Tryb);
        p.KonfiguracjaOptymalizacji()->UstawWyzwalanie(c.Wyzwalanie);
        p.OPoliczOptymalizacje(c.Wymuszona);
        EXPECT_EQ(p.OPrzeliczono(), c.Przeliczono) << c.Start << c.Tryb << c.Wyzwalanie << c.Wymuszona;
    }
    // An unforced run the settings do not allow leaves no result behind: a manual trigger after
    // a change shows none until recalculated.
    TProjekt p(nullptr);
    p.OStart();
    // This forced run leaves a result.
    p.OPoliczOptymalizacje(true);
    // Adding a well is the change made after the forced run.
    DodajStudnie(p, "S1", stR600, 1, {{"K6", 1}});
    p.KonfiguracjaOptymalizacji()->UstawWyzwalanie(owReczne);
    p.OPoliczOptymalizacje(false);
    EXPECT_FALSE(p.OPrzeliczono());
}

TEST_F(ProjektTest, LiczbaStudniSumujeSztukiTypu) {
    TProjekt p(nullptr);
    DodajStudnie(p, "S1", stR600, 2, {})->SetRzDnaM(-3);
    DodajStudnie(p, "S2", stR600, 5, {});  // the default height: 2 m
    DodajStudnie(p, "S3", stJ600, 7, {});
    // Counts sum pieces, so R600 gives 2 + 5 = 7; J600's 7 belong to another type.
    EXPECT_EQ(p.LiczbaStudni(stR600), 7);
    EXPECT_EQ(p.LiczbaStudni(stR1000NG), 0);
    // S1, with its bottom set to −3, counts at a 2 m threshold, while S2 at the default 2 m does
    // not. At 1.5 both count: 2 + 5 = 7.
    EXPECT_EQ(p.LiczbaStudniWysokich(stR600, 2), 2);
    EXPECT_EQ(p.LiczbaStudniWysokich(stR600, 1.5), 7);
}

TEST_F(ProjektTest, MigawkaOdtwarzaProjektZCenamiIZestawieniem) {
    TProjekt p(nullptr);
    p.SetNazwa(QStringLiteral("Kanał Północ"));
    p.UstawOpisProjektu(QStringLiteral("Opis"));
    p.UstawDaneInwestora(QStringLiteral("Gmina"));
    p.UstawDaneProjektanta(QStringLiteral("Biuro"));
    p.UstawUwagi(QStringLiteral("Uwagi"));
    p.UstawMiejscowosc(QStringLiteral("Łódź"));
    p.UstawDataProj(QDateTime(QDate(2026, 5, 4), QTime(10, 20, 30, 400)));
    p.UstawOpcjeDruku({odNaglowek, odUwagi});
    p.UstawTypyLiczonychCen({elKineta, elTrzon});
    p.UstawUpustyDzialaja(true);
    p.Upusty()->Items(QStringLiteral("Rury"))->UstawUpust(20);
    p.KonfiguracjaOptymalizacji()->UstawTryb(opManualna);
    p.KonfiguracjaOptymalizacji()->UstawManualnaRury({stR600});
    p.KonfiguracjaOptymalizacji()->UstawDokladnoscWsp(0.9);

    TStudnia* s1 = DodajStudnie(p, "S1", stR1000NG, 2, {{"KK", 1}, {"RN", 2}});
    TElement* kk = s1->Elementy()->Items(0);
    kk->UstawKinetaNaZamowienie(Element("KN"));
    kk->ParamNaZamowienie.SredniceKroccow = {160, 200};
    TStudnia* s2 = DodajStudnie(p, "S2", stR600, 3, {{"K6", 1}, {"R6", 1}});
    s2->Elementy()->Items(1)->UstawCenaJednostkowaBezUpustu(650);  // an old price the project keeps
    p.PrzeliczZestawienia();

    const QByteArray migawka = p.DajStrumien();
    // CzytajKomponent builds a new TProjekt with no owner from the snapshot bytes; the cast yields
    // null if the result is not a project.
    TOwned<TProjekt> kopia(dynamic_cast<TProjekt*>(CzytajKomponent(migawka, nullptr)));
    ASSERT_TRUE(kopia);
    ASSERT_EQ(kopia->StudList()->Count(), 2);
    // Straight after reading, elements do not know their project; UpdateOwners links them.
    EXPECT_EQ(kopia->StudList()->Items(0)->Elementy()->Items(0)->DajProjekt(), nullptr);
    kopia->UpdateOwners();
    // Rereads catalogue data for the copy's wells. With false, R6's stored 650 survives, as the
    // equal totals below show.
    FDane.CzytajElementyProjektu(kopia->StudList(), false);
    kopia->PrzeliczZestawienia();

    EXPECT_EQ(kopia->Nazwa(), p.Nazwa());
    EXPECT_EQ(kopia->OpisProjektu(), p.OpisProjektu());
    EXPECT_EQ(kopia->DaneInwestora(), p.DaneInwestora());
    EXPECT_EQ(kopia->DaneProjektanta(), p.DaneProjektanta());
    EXPECT_EQ(kopia->Uwagi(), p.Uwagi());
    EXPECT_EQ(kopia->Miejscowosc(), p.Miejscowosc());
    EXPECT_EQ(kopia->DataProj(), p.DataProj());
    EXPECT_EQ(kopia->OpcjeDruku(), p.OpcjeDruku());
    EXPECT_EQ(kopia->TypyLiczonychCen(), p.TypyLiczonychCen());
    EXPECT_TRUE(kopia->UpustyDzialaja());
    EXPECT_EQ(kopia->DajUpust(QStringLiteral("Rury")), 20);
    EXPECT_EQ(kopia->KonfiguracjaOptymalizacji()->Tryb(), opManualna);
    EXPECT_EQ(kopia->KonfiguracjaOptymalizacji()->ManualnaRury(), TTypyStudni{stR600});
    // 0.9 × 6000 = 5400, rebuilt from the streamed coefficient.
    EXPECT_DOUBLE_EQ(kopia->KonfiguracjaOptymalizacji()->DokladnoscH(), 5400);
    EXPECT_EQ(kopia->KonfiguracjaOptymalizacji()->Projekt(), kopia.get());

    const TStudnia* k1 = kopia->StudList()->Items(0);
    EXPECT_EQ(k1->Owner(), kopia->StudList());
    EXPECT_EQ(k1->Elementy()->Items(1)->Owner(), k1->Elementy());
    const TElement* kineta = k1->Elementy()->Items(0)->KinetaNaZamowienie();
    ASSERT_TRUE(kineta);
    EXPECT_EQ(kineta->DajProjekt(), kopia.get());
    EXPECT_EQ(k1->Elementy()->Items(0)->ParamNaZamowienie.SredniceKroccow, (std::array<int, 2>{160, 200}));

    EXPECT_EQ(Indeksy(kopia->Zestawienie), Indeksy(p.Zestawienie));
    // Kinety stay at 0 %, Rury take 20 %, and R6 keeps its old price.
    EXPECT_DOUBLE_EQ(p.Cena(), 2 * 5200 + 4 * 800 + 3 * 900 + 3 * 520);
    EXPECT_DOUBLE_EQ(kopia->Cena(), p.Cena());
    EXPECT_DOUBLE_EQ(kopia->CenaBezUpustu(), p.CenaBezUpustu());
    for (int i = 0; i < p.Zestawienie->Count(); ++i)
        EXPECT_DOUBLE_EQ(kopia->Zestawienie->Items(i)->Cena(), p.Zestawienie->Items(i)->Cena()) << i;

    // Read into a project that already has wells, the snapshot replaces them.
    CzytajKomponentDo(migawka, kopia.get());
    // The count is 2, not 4.
    EXPECT_EQ(kopia->StudList()->Count(), 2);
}

TEST_F(ProjektTest, AssignKopiujeOpisyUpustyIStudnie) {
    TProjekt zrodlo(nullptr);
    zrodlo.SetNazwa(QStringLiteral("Źródło"));
    zrodlo.UstawFileName(QStringLiteral("/tmp/a.prjx"));
    zrodlo.UstawUwagi(QStringLiteral("Pilne"));
    zrodlo.Upusty()->Items(QStringLiteral("Kinety"))->UstawUpust(15);
    DodajStudnie(zrodlo, "S1", stR600, 2, {{"K6", 1}, {"R6", 1}});

    TProjekt p(nullptr);
    DodajStudnie(p, "X", stJ600, 1, {{"K6", 1}});
    // Assign replaces well X rather than appending S1 after it.
    p.Assign(&zrodlo);
    EXPECT_EQ(p.Nazwa(), QStringLiteral("Źródło"));
    EXPECT_EQ(p.FileName(), QStringLiteral("/tmp/a.prjx"));
    EXPECT_EQ(p.Uwagi(), QStringLiteral("Pilne"));
    EXPECT_EQ(p.Upusty()->Items(QStringLiteral("Kinety"))->Upust(), 15);
    ASSERT_EQ(p.StudList()->Count(), 1);
    // The well is copied, not shared with the source.
    EXPECT_NE(p.StudList()->Items(0), zrodlo.StudList()->Items(0));
    EXPECT_EQ(p.StudList()->Items(0)->Nazwa(), QStringLiteral("S1"));
    p.PrzeliczZestawienia();
    zrodlo.PrzeliczZestawienia();
    EXPECT_DOUBLE_EQ(p.Cena(), zrodlo.Cena());
}

}  // namespace

namespace {

// The way a reader or the batch front end brings wells in: built without an owner, accessories
// still among the elements.
TEST_F(ProjektTest, StudniaSpozaProjektuPoUpdateOwnersMaCenyIOddzieloneDodatki) {
    TProjekt p(nullptr);
    TOwned<TStudnia> s(new TStudnia(nullptr));
    s->UstawTypStudni(stR1000NG);
    s->SetLiczbaSztuk(2);
    // Added straight to Elementy, so DN sits among the elements until it is separated.
    for (const char* indeks : {"WN", "DN", "RN", "KN"}) s->Elementy()->Add(Element(indeks));
    TStudnia* studnia = s.get();
    // release hands ownership to the well list.
    p.StudList()->Add(s.release());
    // The list adopts it, so its prices already reach the project.
    EXPECT_DOUBLE_EQ(studnia->DajCene(), 2 * (500 + 700 + 1000 + 4000));

    p.UpdateOwners();
    // DN moves to Dodatki, and the remaining elements keep their order.
    p.OdseparujDodatkiOdElementow();
    p.SprawdzStudnie();
    EXPECT_EQ(Indeksy(studnia->Elementy()).join(QLatin1Char(' ')), QStringLiteral("WNx1 RNx1 KNx1"));
    EXPECT_EQ(Indeksy(studnia->Dodatki()).join(QLatin1Char(' ')), QStringLiteral("DNx1"));
    // Moving DN between lists leaves the price at 2 × 6200 = 12400.
    EXPECT_DOUBLE_EQ(studnia->DajCene(), 2 * (500 + 700 + 1000 + 4000));
    EXPECT_EQ(studnia->IloscKinet(), 1);  // the check has counted the well
    p.PrzeliczZestawienia();
    // The project total equals this single well's price.
    EXPECT_DOUBLE_EQ(p.Cena(), studnia->DajCene());
}

}  // namespace
