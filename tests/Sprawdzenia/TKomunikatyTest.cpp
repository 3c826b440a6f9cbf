/*
 * Tests how TKomunikaty orders added messages, with errors moved to the top and the newest error
 * first. It also covers the OK flag, the worst signal, the set of signals and the light derived
 * from the kinds present. Further tests cover JestSygnal, Clear, the hint text and picture
 * numbers. Lista adds each entry under well name S1 in the listed order, and Teksty reads the
 * texts back in stored order.
 */
#include "Encje/TKomunikaty.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TWpisy = std::vector<std::pair<const char*, TTypKomunikatu>>;

TKomunikaty Lista(const TWpisy& AWpisy) {
    TKomunikaty k;
    // The source texts are read as UTF-8 so the Polish letters in the hint test survive.
    for (const auto& [tekst, typ] : AWpisy) k.Add(QString::fromUtf8(tekst), QStringLiteral("S1"), typ);
    return k;
}

QStringList Teksty(const TKomunikaty& k) {
    QStringList t;
    for (const TKomunikat& m : k) t << m.Tekst;
    return t;
}

}  // namespace

// Errors come first with the newest at the top, and the other kinds keep their insertion order. A
// message made by Add(text, well, type) has no element name or index and element number 0.
TEST(TKomunikaty, ErrorsGoToTheTopTheLastOneFirst) {
    const TKomunikaty k = Lista({{"i1", tkInformacja}, {"b1", tkBlad}, {"w1", tkOstrzezenie}, {"b2", tkBlad}, {"o", tkBezOptymalizacji}});
    EXPECT_EQ(Teksty(k), (QStringList{"b2", "b1", "i1", "w1", "o"}));
    const TKomunikat& m = k.Items(0);
    EXPECT_EQ(m.TypKomunikatu, tkBlad);
    EXPECT_EQ(m.NazwaStudzienki, QStringLiteral("S1"));
    EXPECT_TRUE(m.NazwaElementu.isEmpty());
    EXPECT_EQ(m.NumerElementu, 0);
    EXPECT_TRUE(m.IndeksElementu.isEmpty());
}

// Each case gives the expected OK flag, worst signal, full set of signals and light. An empty list
// still counts as OK and reports tkOK in its set.
TEST(TKomunikaty, SignalsFollowTheWorstKind) {
    struct Przypadek {
        TWpisy wpisy;
        bool ok;
        TTypKomunikatu sygnal;
        TTypyKomunikatow sygnaly;
        TSygnalStudni swiatlo;
    };
    const Przypadek przypadki[] = {
        {{}, true, tkOK, {tkOK}, sgZielony},
        {{{"i", tkInformacja}}, true, tkOK, {tkOK, tkInformacja}, sgZielony},
        // A bad order alone leaves the well OK and green; only the optimisation drops it.
        {{{"r", tkZleRelacje}, {"o", tkBezOptymalizacji}}, true, tkOK, {tkOK, tkZleRelacje, tkBezOptymalizacji}, sgZielony},
        {{{"w", tkOstrzezenie}, {"f", tkFormularz}}, false, tkOstrzezenie, {tkOstrzezenie, tkFormularz}, sgZolty},
        {{{"w", tkOstrzezenie}, {"b", tkBlad}}, false, tkBlad, {tkBlad, tkOstrzezenie}, sgCzerwony},
    };
    for (const Przypadek& p : przypadki) {
        const TKomunikaty k = Lista(p.wpisy);
        // Failures are labelled with the case's joined texts; the empty case gets an empty label.
        SCOPED_TRACE(Teksty(k).join(',').toStdString());
        EXPECT_EQ(k.OK(), p.ok);
        EXPECT_EQ(k.DajSygnal(), p.sygnal);
        EXPECT_EQ(k.DajSygnaly(), p.sygnaly);
        EXPECT_EQ(k.DajSygnalStudni(), p.swiatlo);
    }
    EXPECT_EQ(TKomunikaty::DajObrazekSygnalu(sgCzerwony), QStringLiteral("pic_sw_czerwone"));
    EXPECT_EQ(TKomunikaty::DajObrazekSygnalu(sgZolty), QStringLiteral("pic_sw_zolte"));
    EXPECT_EQ(TKomunikaty::DajObrazekSygnalu(sgZielony), QStringLiteral("pic_sw_zielone"));
}

// JestSygnal is true when any of the asked kinds is present. An empty set never matches, and
// nothing matches after Clear.
TEST(TKomunikaty, JestSygnalAndClear) {
    TKomunikaty k = Lista({{"f", tkFormularz}, {"r", tkZleRelacje}});
    EXPECT_TRUE(k.JestSygnal({tkBlad, tkZleRelacje}));
    EXPECT_FALSE(k.JestSygnal({tkBlad, tkOstrzezenie}));
    EXPECT_FALSE(k.JestSygnal({}));
    k.Clear();
    EXPECT_EQ(k.Count(), 0);
    EXPECT_FALSE(k.JestSygnal({tkFormularz}));
}

// Only errors, warnings and informations appear, in stored order with errors newest first, and
// each is followed by a newline. The bad-order, form and OK entries are left out.
TEST(TKomunikaty, HintListsErrorsWarningsAndInformationsOnly) {
    const TKomunikaty k = Lista({{"inf1", tkInformacja},
                                 {"ost1", tkOstrzezenie},
                                 {"zła kolejność", tkZleRelacje},
                                 {"błąd1", tkBlad},
                                 {"inf2", tkInformacja},
                                 {"formularz", tkFormularz},
                                 {"błąd2", tkBlad},
                                 {"ok", tkOK},
                                 {"ost2", tkOstrzezenie}});
    EXPECT_EQ(k.AsStringHint(), QStringLiteral("błąd2\nbłąd1\nost1\nost2\ninf1\ninf2\n"));
    // A list with no messages gives a null string, not a string of newlines.
    EXPECT_EQ(TKomunikaty().AsStringHint(), QString());
}

// tkZleRelacje shares its picture number with tkInformacja. The value 8, one past the kinds listed
// here, gives -1.
TEST(TKomunikaty, PictureNumbers) {
    const std::pair<TTypKomunikatu, int> obrazki[] = {{tkOK, 3},         {tkBlad, 25},       {tkOstrzezenie, 24}, {tkInformacja, 23},
                                                      {tkFormularz, 38}, {tkWirtualny, 39}, {tkZleRelacje, 23},  {tkBezOptymalizacji, 44}};
    for (const auto& [typ, nr] : obrazki) EXPECT_EQ(TKomunikaty::DajNrObrazka(typ), nr) << typ;
    EXPECT_EQ(TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(8)), -1);
}
