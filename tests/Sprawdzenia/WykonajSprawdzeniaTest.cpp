/*
 * Runs WykonajSprawdzenia on wells built by the StudnieTestowe helpers. Each test then inspects
 * the return value, StudniaOK, the message keys and types in their stored order, the light and the
 * per-element RelOK flags. The fixture's settings make every text equal to its key, and its
 * relation table accepts exactly the contacts the clean wells use. Some tests swap the settings
 * for a while and then restore them. A second argument of false runs the full check, and true runs
 * the simplified one.
 */
#include "Encje/TStudnia/Sprawdzenia.h"
#include "StudnieTestowe.h"

namespace {

const QString OK = QStringLiteral("STR_STUDNIA_OK");
const QString BEZ_OPT = QStringLiteral("OST_BEZ_OPTYMALIZACJI");

// Message kinds in the list's stored order, so errors come before the rest.
QList<TTypKomunikatu> Typy(const TStudnia& AS) {
    QList<TTypKomunikatu> l;
    for (const TKomunikat& k : *AS.Komunikaty()) l << k.TypKomunikatu;
    return l;
}

// RelOK flags from the top element (index 0) to the bottom base.
QList<bool> FlagiRelOK(const TStudnia& AS) {
    QList<bool> l;
    for (int i = 0; i < AS.Elementy()->Count(); ++i) l << AS.Elementy()->Items(i)->RelOK();
    return l;
}

// One well per product line as the shipped catalogue should build it.
const Stud CzysteStudnie[] = {
    {stR1000NG, kzA15, 2450, {Zw(rtWlaz, tzWlaz, 150), Zw(rtStozek, tzStozek, 600), Rura(), ZLACZKA, Rura(), Kin("160", 500)}, {DRABINKA}},
    {stR1000, kzA15, 1500, {Zw(rtWlaz, tzWlaz, 150), Zw(rtStozekTAR, tzStozek, 600), Rura(), Kin("160", 500)}},
    {stR1000, kzA15, 1500, {Zw(rtPokrywa, tzPokrywa, 100), Zw(rtStozek, tzStozek, 600), USZCZELKA, Rura(), Kin("160", 500)}},
    {stR600, kzA15, 2000, {Zw(rtWlaz, tzWlaz, 100), Zw(rtStozekTAR, tzStozek, 300), Rura(), ZLACZKA_U, Rura(), Kin("", 400)}},
    {stJ600, kzD400, 1500, {WLAZ, STOZEK_TAR, Rura(), Kin()}},
    {stR425, kzB125, 1500, {Zw(rtWlazZel, tzWlaz, 100), Zw(rtRuraTel, tzRuraTeleskopowa, 300, 500), Rura(), Kin("", 300)}},
    {stJ425, kzA15, 1500, {POKRYWA_TAR, STOZEK_TAR, Rura(), Kin()}},
    {stJ400, kzD400, 1500, {WLAZ_ZEL, RURA_TEL, USZCZELKA_M, Rura(), Kin()}},
    {stJ315, kzB125, 1500, {WLAZ_J315, Rura(), Kin()}},
    {stJ315, kzD400, 1500, {WLAZ_ZEL, RURA_TEL, Rura(), Kin()}},
};

}  // namespace

// CzysteStudnie lists each stack top first with the kineta last, heights in mm. Every contact in
// those stacks has a row in WczytajRelacjeTestowe. Each clean well must pass with the single OK
// message, exactly one kineta and no element flagged out of order.
TEST_F(TestSprawdzen, CleanWellOfEveryLineGetsOnlyTheOkMessage) {
    for (const Stud& c : CzysteStudnie) {
        TOwned<TStudnia> s = Zbuduj(c);
        // Failures are labelled with the well type and closure class strings.
        SCOPED_TRACE(s->TypStudniStr().toStdString() + " " + s->KlasaZwienczeniaStr().toStdString());
        EXPECT_TRUE(WykonajSprawdzenia(s.get(), false));
        EXPECT_TRUE(s->StudniaOK);
        EXPECT_EQ(Klucze(*s), QStringList{OK});
        EXPECT_EQ(Typy(*s), QList<TTypKomunikatu>{tkOK});
        EXPECT_EQ(s->Komunikaty()->DajSygnalStudni(), sgZielony);
        EXPECT_EQ(s->IloscKinet(), 1);
        EXPECT_FALSE(FlagiRelOK(*s).contains(false));
    }
}

// Each case fixes the full key order, the message kinds and the light. The empty J315 of height 0
// gets no too-low error, so nothing worse than a warning remains and the light is yellow rather
// than red.
TEST_F(TestSprawdzen, ErrorsFirstAndTheOptimisationNoteLast) {
    struct Przypadek {
        const char* opis;
        Stud studnia;
        QStringList klucze;
        QList<TTypKomunikatu> typy;
        TSygnalStudni swiatlo;
    };
    const Przypadek przypadki[] = {
        {"empty well",
         {stR1000NG, kzA15, 2000, {}},
         {"OST_STUDNIA_ZA_NISKA", "OST_M1000_NIE_MA_STUDZIENKI", "OST_BRAK_ZWIENCZENIA", "STR_STUDNIA_PUSTA", BEZ_OPT},
         {tkBlad, tkOstrzezenie, tkOstrzezenie, tkInformacja, tkBezOptymalizacji},
         sgCzerwony},
        {"empty well of height 0",
         {stJ315, kzA15, 0, {}},
         {"OST_M1000_NIE_MA_STUDZIENKI", "OST_BRAK_ZWIENCZENIA", "STR_STUDNIA_PUSTA", BEZ_OPT},
         {tkOstrzezenie, tkOstrzezenie, tkInformacja, tkBezOptymalizacji},
         sgZolty},
        // A part whose minimum exceeds its maximum makes the stack both too low and too tall.
        {"two errors, the later one first",
         {stR1000NG, kzA15, 2000, {POKRYWA, El{rtRura, elTrzon, tzAdapter, 3000, 1000}, Kin()}},
         {"OST_STUDNIA_ZA_WYSOKA", "OST_STUDNIA_ZA_NISKA", "OST_BRAK_ELEMENTOW", BEZ_OPT},
         {tkBlad, tkBlad, tkZleRelacje, tkBezOptymalizacji},
         sgCzerwony},
    };
    for (const Przypadek& p : przypadki) {
        TOwned<TStudnia> s = Zbuduj(p.studnia);
        // Every case here must make the check return false.
        EXPECT_FALSE(WykonajSprawdzenia(s.get(), false)) << p.opis;
        EXPECT_EQ(Klucze(*s), p.klucze) << p.opis;
        EXPECT_EQ(Typy(*s), p.typy) << p.opis;
        EXPECT_EQ(s->Komunikaty()->DajSygnalStudni(), p.swiatlo) << p.opis;
    }
}

TEST_F(TestSprawdzen, InformationsAloneLeaveTheWellOk) {
    // A 5.01 m R1000 well whose pipe can reach 5000 mm. Its one message is a single information
    // built from three keys, each followed by a newline, and an information alone still lets the
    // check return true.
    TOwned<TStudnia> s = Zbuduj({stR1000, kzA15, 5010, {Zw(rtWlaz, tzWlaz, 150), Zw(rtStozekTAR, tzStozek, 600), Rura(100, 5000), Kin()}});
    EXPECT_TRUE(WykonajSprawdzenia(s.get(), false));
    ASSERT_EQ(s->Komunikaty()->Count(), 1);
    EXPECT_EQ(s->Komunikaty()->Items(0).Tekst,
              QStringLiteral("OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0\nOST_STUDNIA_PRZEKR_WYS_DOP_5-10_1\nOST_STUDNIA_PRZEKR_WYS_DOP_5-10_2\n"));
    EXPECT_EQ(s->Komunikaty()->DajSygnal(), tkOK);
    EXPECT_EQ(s->Komunikaty()->DajSygnaly(), (TTypyKomunikatow{tkOK, tkInformacja}));

    // 8.3 − 3.3 is 5.000000000000001 m: still a 5 m well.
    s->SetRzTerenuM(8.3);
    s->SetRzDnaM(3.3);
    // This assertion ensures the floating-point difference really is above 5.0, so the test
    // exercises that excess.
    ASSERT_GT(s->HStudniM(), 5.0);
    // Only the OK message remains. The tiny floating-point excess must not bring back the 5–10 m
    // information.
    EXPECT_TRUE(WykonajSprawdzenia(s.get(), false));
    EXPECT_EQ(Klucze(*s), QStringList{OK});
}

// Each case presets the RelOK flags, runs the full check, then compares the flags and whether the
// order message appeared. A flag equal to its preset may simply not have been judged, which is why
// the przed values differ between cases.
TEST_F(TestSprawdzen, ElementOrderWalksFromTheBasesUpToTheTopClosure) {
    struct Przypadek {
        const char* opis;
        TTypStudni typ;
        std::vector<El> stos;
        QList<bool> przed, po;
        bool zle;
    };
    // A second base type, placed below the kineta in the "bases at the bottom" case.
    const El STUDZIENKA{rtStudzienka, elKineta};
    const Przypadek przypadki[] = {
        // The element at the top is never judged.
        {"in order", stR1000NG, {WLAZ, STOZEK, Rura(), Kin()}, {false, false, false, false}, {false, true, true, true}, false},
        {"swapped", stR1000NG, {WLAZ, Rura(), STOZEK, Kin()}, {true, true, true, true}, {true, false, false, true}, true},
        {"unknown part", stR1000NG, {WLAZ, STOZEK, Trz(rtFiltr), Kin()}, {true, true, true, true}, {true, true, false, true}, true},
        {"bases at the bottom", stR1000NG, {WLAZ, STOZEK, Rura(), Kin(), STUDZIENKA}, {true, false, false, false, false}, {true, true, true, true, true}, false},
        // The walk stops at the top closure; what is above keeps its mark, but a shaft part above
        // the top closure puts that closure out of order.
        {"above the top closure", stR1000NG, {Rura(), WLAZ, STOZEK, Rura(), Kin()}, {true, true, false, false, false}, {true, false, true, true, true}, true},
        {"closure part above the top closure", stR1000NG, {STOZEK, WLAZ, STOZEK, Rura(), Kin()}, {false, true, false, false, false}, {false, true, true, true, true}, false},
        {"no top closure", stR1000NG, {STOZEK, Rura(), Kin()}, {false, false, false}, {false, true, true}, false},
        {"relations of the well's type", stJ400, {WLAZ, STOZEK, Rura(), Kin()}, {true, true, true, true}, {true, false, false, true}, true},
    };
    for (const Przypadek& p : przypadki) {
        TOwned<TStudnia> s = Zbuduj({p.typ, kzA15, 1000, p.stos});
        // Flags are preset before the check, so elements the walk skips show the value given here.
        for (int i = 0; i < p.przed.size(); ++i) s->Elementy()->Items(i)->UstawRelOK(p.przed[i]);
        WykonajSprawdzenia(s.get(), false);
        EXPECT_EQ(FlagiRelOK(*s), p.po) << p.opis;
        const TKomunikat* k = Znajdz(*s, QStringLiteral("OST_BRAK_ELEMENTOW"));
        EXPECT_EQ(k != nullptr, p.zle) << p.opis;
        // Whenever the order message appears, it has the bad-order kind and the optimisation note
        // is also present.
        if (k) {
            EXPECT_EQ(k->TypKomunikatu, tkZleRelacje);
            EXPECT_NE(Znajdz(*s, BEZ_OPT), nullptr);
        }
    }
}

// Stacks put together upside down: the walk from the bottom meets a top closure at once, so
// only the bases above the bottom and the closures under shaft parts tell the fault.
TEST_F(TestSprawdzen, UpsideDownStacksAreOutOfOrder) {
    // Every case uses an R1000NG well of 1000 mm.
    struct Przypadek {
        const char* opis;
        std::vector<El> stos;
        QList<bool> po;
    };
    const Przypadek przypadki[] = {
        {"whole stack reversed", {Kin(), Rura(), STOZEK, WLAZ}, {false, true, true, false}},
        {"cover at the bottom", {Kin(), Rura(), POKRYWA}, {false, true, false}},
        {"base on top of a good stack", {Kin(), WLAZ, STOZEK, Rura(), Kin()}, {false, true, true, true, true}},
        {"base in the shaft", {WLAZ, STOZEK, Kin(), Rura(), Kin()}, {true, true, false, false, true}},
        {"manhole top under the pipe", {STOZEK, Rura(), WLAZ, Kin()}, {true, true, false, true}},
    };
    for (const Przypadek& p : przypadki) {
        TOwned<TStudnia> s = Zbuduj({stR1000NG, kzA15, 1000, p.stos});
        // All flags start true, so any false afterwards was set by the check.
        for (int i = 0; i < s->Elementy()->Count(); ++i) s->Elementy()->Items(i)->UstawRelOK(true);
        WykonajSprawdzenia(s.get(), false);
        EXPECT_EQ(FlagiRelOK(*s), p.po) << p.opis;
        const TKomunikat* k = Znajdz(*s, QStringLiteral("OST_BRAK_ELEMENTOW"));
        ASSERT_NE(k, nullptr) << p.opis;
        EXPECT_EQ(k->TypKomunikatu, tkZleRelacje) << p.opis;
        // An out-of-order stack never gets the OK message.
        EXPECT_EQ(Znajdz(*s, OK), nullptr) << p.opis;
    }
}

TEST_F(TestSprawdzen, ElementOrderUsesTheWellsTypeWhoeverOwnsTheElement) {
    // The pipe is inserted at index 2, between the cone and the kineta, while another component
    // owns it. The check must still judge it against the well's own type and find it in order.
    TOwned<TStudnia> s = Zbuduj({stR1000NG, kzA15, 1000, {WLAZ, STOZEK, Kin()}});
    TComponent wlasciciel(nullptr);
    TElement* rura = NowyElement(Rura());
    wlasciciel.InsertComponent(rura);
    s->Elementy()->Insert(2, rura);
    ASSERT_NE(rura->Owner(), s->Elementy());
    WykonajSprawdzenia(s.get(), false);
    EXPECT_TRUE(rura->RelOK());
    EXPECT_EQ(Znajdz(*s, QStringLiteral("OST_BRAK_ELEMENTOW")), nullptr);
    // Extract takes the pipe back out of the well's list, so at the end of the test only
    // wlasciciel is left holding it.
    s->Elementy()->Extract(rura);
}

// A full run first leaves its messages, and the simplified run must replace them entirely. It must
// also return true and set StudniaOK true whatever it reports.
TEST_F(TestSprawdzen, SimplifiedCheckReportsOnlyHeightsCustomOrdersAndExclusion) {
    struct Przypadek {
        const char* opis;
        Stud studnia;
        QStringList klucze;
    };
    const Przypadek przypadki[] = {
        {"empty R600 of 7 m", {stR600, kzA15, 7000, {}}, {"OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0"}},
        {"two covers, no base", {stR425, kzA15, 1000, {POKRYWA, POKRYWA}}, {OK}},
        {"custom order", {stR425, kzA15, 1000, {Formularz(Kin(), tfRozprezne)}}, {"OST_FORMULARZ"}},
        {"long R1000NG shaft", {stR1000NG, kzA15, 5700, {Kin()}, {DRABINKA}}, {"OST_NIE_UZYWAC_DRABINEK"}},
    };
    for (const Przypadek& p : przypadki) {
        TOwned<TStudnia> s = Zbuduj(p.studnia);
        WykonajSprawdzenia(s.get(), false);
        EXPECT_TRUE(WykonajSprawdzenia(s.get(), true)) << p.opis;
        EXPECT_TRUE(s->StudniaOK) << p.opis;
        EXPECT_EQ(Klucze(*s), p.klucze) << p.opis;
    }
}

// All three wells are built before any settings are swapped, so the texts must be fetched when
// each check runs, not when the well is made.
TEST_F(TestSprawdzen, TextsComeFromTheInstallationSettingsWhenTheCheckRuns) {
    TOwned<TStudnia> dwiePokrywy = Zbuduj({stR425, kzA15, 500, {POKRYWA, POKRYWA, Kin()}});
    TOwned<TStudnia> gleboka = Zbuduj({stJ315, kzA15, 7000, {}});
    TOwned<TStudnia> czysta = Zbuduj(CzysteStudnie[0]);
    {
        // This instance uses the shipped installation file and gives way to the suite's key
        // settings again at the end of the block.
        const TUstawieniaTestowe dostarczone;
        const TUstawieniaStale& u = dostarczone.Ustawienia();
        const QString zaDuzo = u.DajOstrzezenie(QStringLiteral("OST_ZA_DUZO_ZWIENCZEN"));
        // A non-empty shipped text ensures the comparisons below cannot be met by two empty
        // strings.
        ASSERT_FALSE(zaDuzo.isEmpty());
        WykonajSprawdzenia(dwiePokrywy.get(), false);
        ASSERT_EQ(dwiePokrywy->Komunikaty()->Count(), 2);
        EXPECT_EQ(dwiePokrywy->Komunikaty()->Items(0).Tekst, zaDuzo);
        EXPECT_EQ(dwiePokrywy->Komunikaty()->Items(1).Tekst, u.DajOstrzezenie(BEZ_OPT));

        // The simplified check on the 7 m J315 well joins the three shipped texts, each followed
        // by a newline.
        WykonajSprawdzenia(gleboka.get(), true);
        QString t5;
        for (const char* k : {"OST_STUDNIA_PRZEKR_WYS_DOP_5-10_0", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_1", "OST_STUDNIA_PRZEKR_WYS_DOP_5-10_2"})
            t5 += u.DajOstrzezenie(QLatin1String(k)) + QLatin1Char('\n');
        ASSERT_EQ(gleboka->Komunikaty()->Count(), 1);
        EXPECT_EQ(gleboka->Komunikaty()->Items(0).Tekst, t5);

        WykonajSprawdzenia(czysta.get(), false);
        EXPECT_EQ(czysta->Komunikaty()->Items(0).Tekst, u.DajStatusStudni(OK));
        EXPECT_FALSE(czysta->Komunikaty()->Items(0).Tekst.isEmpty());
    }

    // Without installation settings the messages still come, with empty texts.
    TUstawieniaStale* poprzednie = UstawieniaStale();
    // The suite's settings are current again here. They are saved so that they can be restored at
    // the end of the test.
    UstawUstawieniaStale(nullptr);
    EXPECT_FALSE(WykonajSprawdzenia(dwiePokrywy.get(), false));
    EXPECT_EQ(Typy(*dwiePokrywy), (QList<TTypKomunikatu>{tkOstrzezenie, tkBezOptymalizacji}));
    EXPECT_TRUE(dwiePokrywy->Komunikaty()->Items(0).Tekst.isEmpty());
    WykonajSprawdzenia(gleboka.get(), true);
    // Three empty texts, each followed by its newline.
    EXPECT_EQ(gleboka->Komunikaty()->Items(0).Tekst, QStringLiteral("\n\n\n"));
    EXPECT_TRUE(WykonajSprawdzenia(czysta.get(), false));
    EXPECT_EQ(Typy(*czysta), QList<TTypKomunikatu>{tkOK});
    // Only EXPECT checks stand between the swap and this line, so the suite's settings are always
    // restored for later tests.
    UstawUstawieniaStale(poprzednie);
}

TEST_F(TestSprawdzen, CopiedWellCarriesFreshMessages) {
    // The source has never been checked, so it holds no messages of its own.
    TOwned<TStudnia> zrodlo = Zbuduj({stR425, kzA15, 500, {POKRYWA, POKRYWA, Kin()}});
    zrodlo->SetNazwa(QStringLiteral("S7"));
    TStudnia kopia(nullptr);
    kopia.Komunikaty()->Add(QStringLiteral("stary"), QStringLiteral("S0"), tkBlad);
    kopia.StudniaOK = true;

    // Assigning from a well replaces the copy's old message and flag with a fresh check of the
    // copied contents, under the source's name S7. The closure statistics are copied along.
    kopia.Assign(zrodlo.get());
    EXPECT_EQ(Klucze(kopia), (QStringList{"OST_ZA_DUZO_ZWIENCZEN", BEZ_OPT}));
    EXPECT_EQ(kopia.Komunikaty()->Items(0).NazwaStudzienki, QStringLiteral("S7"));
    EXPECT_FALSE(kopia.StudniaOK);
    EXPECT_EQ(kopia.IloscZwienczen(), 2);
    EXPECT_EQ(kopia.stat.TypyZwie[tzPokrywa], 2);
    EXPECT_EQ(zrodlo->Komunikaty()->Count(), 0);

    // A copy from something that is not a well checks the well's own contents again.
    kopia.Elementy()->Delete(0);
    // After one cover is deleted, assigning from a plain element list re-checks the copy's own
    // stack. One closure remains, so the copy is OK.
    TElemList nieStudnia(nullptr);
    kopia.Assign(&nieStudnia);
    EXPECT_EQ(Klucze(kopia), QStringList{OK});
    EXPECT_TRUE(kopia.StudniaOK);
    EXPECT_EQ(kopia.IloscZwienczen(), 1);
}

TEST(Sprawdzenia, MissingWellIsNotOk) { EXPECT_FALSE(WykonajSprawdzenia(nullptr, false)); }

// A check's text with its values is what arg() of one value after another gives, whatever the
// installation's text: markers in any order, repeated, with a gap, %0, two digits, %L, values
// holding a "%", fewer or more values than markers.
TEST(Sprawdzenia, ValuesGoIntoATextAsArgOneAfterAnotherPutsThem) {
    // In each list the first item is the template and the rest are the values. For "%1 i %2" with
    // "100%2" and "b", the first arg() gives "100%2 i %2", and the second fills both %2 markers to
    // give "100b i b".
    const QStringList przypadki[] = {
        {QStringLiteral("Rura %1 na %2 m"), QStringLiteral("DN200"), QStringLiteral("1,50")},
        {QStringLiteral("%2 przed %1, %1 znowu"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("z luką %1 i %3"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("zero %0 i %1"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("%1%2%3%4%5%6%7%8%9%10%11"), "1", "2", "3", "4", "5", "6"},
        {QStringLiteral("%L1 i %2"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("%1 i %2"), QStringLiteral("100%2"), QStringLiteral("b")},
        {QStringLiteral("%1, %2 i %3"), QStringLiteral("a")},
        {QStringLiteral("tylko %1"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
        {QStringLiteral("bez znaczników 100%")},
    };
    for (const QStringList& p : przypadki) {
        const QStringList wartosci = p.mid(1);
        QString oczekiwany = p[0];
        // Each arg() call fills the lowest-numbered marker still present, so the expected text
        // follows Qt's own rules case by case.
        for (const QString& w : wartosci) oczekiwany = oczekiwany.arg(w);
        EXPECT_EQ(WstawWartosci(p[0], wartosci), oczekiwany) << p[0].toStdString();
    }
}

TEST_F(TestSprawdzen, HeightSetDirectlyIsSeenByTheShaftRule) {
    // The 2000 mm well minus the 500 mm kineta leaves 1500 mm of pipes.
    TOwned<TStudnia> s = Zbuduj({stR1000NG, kzA15, 2000, {Kin()}});
    ASSERT_DOUBLE_EQ(s->HRur(), 1500);
    // This sets the height directly instead of through the two levels. The simplified check must
    // still see 5.7 m and report the ladder warning, even though this well has no extras.
    s->SetHStudniM(5.7);
    WykonajSprawdzenia(s.get(), true);
    EXPECT_EQ(Klucze(*s), QStringList{"OST_NIE_UZYWAC_DRABINEK"});
}
