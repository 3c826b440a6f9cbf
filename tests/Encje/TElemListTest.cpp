/*
 * Checks the element list. Freeing an element must remove every reference to it from owning and
 * non-owning lists. Changes are read upward from elements through lists to wells and the project.
 * Altering operations must set the list's change mark. OAssign leaves out optimised elements, and
 * the height sums and lookups are checked case by case. Each test builds its own lists, wells or
 * test project, so no state passes from one test to the next.
 */
#include "Encje/TElemList.h"
#include "Encje/TStudnia.h"
#include "ModelTestowy.h"
#include "Platforma/Wyjatek.h"

#include <gtest/gtest.h>

TEST(TElemList, FreeingAnElementRemovesItFromOwningAndReferringLists) {
    TStudnia s(nullptr);
    auto* a = NowyElement(nullptr, QStringLiteral("A"), rtRura, elTrzon, 1, 1);
    auto* b = NowyElement(nullptr, QStringLiteral("B"), rtRura, elTrzon, 1, 1);
    s.Elementy()->Add(a);
    s.Elementy()->Add(b);
    EXPECT_EQ(a->Owner(), s.Elementy());
    TElemList widok(nullptr, false);
    widok.UstawOwnObjects(false);
    widok.Add(a);
    widok.Add(a);  // referred to twice
    widok.Add(b);

    // A was in the view twice and both entries go, so the view drops from three entries to one.
    a->Free();
    EXPECT_EQ(s.Elementy()->Count(), 1);
    EXPECT_EQ(widok.Count(), 1);
    EXPECT_EQ(widok.Items(0), b);

    // Freeing the owner frees what it owns; the non-owning view forgets it too.
    s.Elementy()->Clear();
    EXPECT_EQ(widok.Count(), 0);
}

// A change marks only the object changed; the list, the well and the project read it from their
// parts. The optimised lists and untracked objects are never read that way.
TEST(TElemList, ChangesAreReadUpOnlyThroughTrackedObjects) {
    TProjektTestowy p;
    auto* s = new TStudnia(p.Studnie);
    p.Studnie->Add(s);
    auto* e = NowyElement(nullptr, QStringLiteral("R"), rtRura, elTrzon, 1000, 2000);
    s->Elementy()->Add(e);
    p.Zapisano();
    // One Zapisano on the project clears its own mark and its wells', and the test expects the
    // element unmarked too.
    for (auto* o : std::initializer_list<TKamzarComponent*>{&p, s, e}) EXPECT_FALSE(o->CzyZmieniono());
    EXPECT_FALSE(s->Elementy()->CzyZmieniono());
    quint64 rewizja = s->Rewizja();

    e->UstawLSztuk(3);
    EXPECT_TRUE(e->CzyZmieniono());
    EXPECT_TRUE(s->Elementy()->CzyZmieniono());
    EXPECT_TRUE(s->CzyZmieniono());
    EXPECT_TRUE(p.CzyZmieniono());
    EXPECT_NE(s->Rewizja(), rewizja);
    // The test expects the well's revision to equal the revision the element reports for the
    // well's element list.
    EXPECT_EQ(s->Rewizja(), e->Rewizja(s->Elementy()));

    // Optimised lists do not track: editing them never reaches the well or the project.
    p.Zapisano();
    rewizja = s->Rewizja();
    auto* o = NowyElement(nullptr, QStringLiteral("O"), rtRura, elTrzon, 1, 1);
    s->OElementy()->Add(o);
    o->UstawLSztuk(5);
    s->OElementy()->Delete(0);
    s->OElementy()->Clear();
    EXPECT_FALSE(s->OElementy()->CzyZmieniono());
    EXPECT_FALSE(s->CzyZmieniono());
    EXPECT_FALSE(p.CzyZmieniono());
    EXPECT_EQ(s->Rewizja(), rewizja);

    // Untracked elements do not mark either.
    TElement wirtualny(s->Elementy(), false);
    wirtualny.UstawLSztuk(4);
    EXPECT_FALSE(s->CzyZmieniono());
}

TEST(TElemList, AlteringOperationsMarkTheListChanged) {
    TElemList l(nullptr);
    TOwned<TElement> obcy(new TElement(nullptr));
    l.Zapisano();
    // Removing an element the list does not hold returns -1 but still marks the list.
    EXPECT_EQ(l.Remove(obcy.get()), -1);
    EXPECT_TRUE(l.CzyZmieniono());

    TElemList z(nullptr);
    l.Zapisano();
    l.Assign(&z);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_TRUE(l.CzyZmieniono());
    EXPECT_EQ(l.Items(0), nullptr);  // an empty list answers nothing

    // Copying a list onto itself keeps what it holds.
    l.Add(new TElement(nullptr));
    l.Assign(&l);
    EXPECT_EQ(l.Count(), 1);
    // Index 1 of a one-element list throws, whereas index 0 of the empty list above gave nullptr.
    EXPECT_THROW(l.Items(1), EListError);

    // A null source is refused with an exception by both copy methods.
    EXPECT_THROW(l.AssignInteligetnie(nullptr), Exception);
    EXPECT_THROW(l.OAssign(nullptr), Exception);
}

TEST(TElemList, OAssignCopiesWhatTheOptimisationLeavesAlone) {
    TElemList zr(nullptr);
    zr.Add(NowyElement(nullptr, QStringLiteral("Wlaz"), rtWlaz, elZwienczenie, 100, 100));
    auto* rura = NowyElement(nullptr, QStringLiteral("Rura"), rtRura, elTrzon, 1000, 1000);
    rura->UstawOptymalizowany(true);
    zr.Add(rura);
    zr.Add(NowyElement(nullptr, QStringLiteral("Kineta"), rtKineta, elKineta, 500, 600));
    TElemList o(nullptr, false);
    // The pipe marked optimised is skipped, so three elements become two, kept in source order.
    o.OAssign(&zr);
    ASSERT_EQ(o.Count(), 2);
    EXPECT_EQ(o.Items(0)->Nazwa(), QStringLiteral("Wlaz"));
    EXPECT_EQ(o.Items(1)->Nazwa(), QStringLiteral("Kineta"));
    EXPECT_EQ(o.Items(1)->Owner(), &o);
    // The copied element is a new object owned by the target, not the source's element.
    EXPECT_NE(o.Items(1), zr.Items(2));
}

TEST(TElemList, SumsAndSearches) {
    TElemList l(nullptr);
    auto* k1 = NowyElement(nullptr, QStringLiteral("K1"), rtKineta, elKineta, 500, 600);
    k1->UstawNaglowekWiersza(QStringLiteral("MON"));
    auto* k2 = NowyElement(nullptr, QStringLiteral("K2"), rtKineta, elKineta, 400, 400);
    k2->UstawNaglowekWiersza(QStringLiteral("30"));
    k2->UstawNaglowekKolumny(QStringLiteral("200"));
    auto* r = NowyElement(nullptr, QStringLiteral("R"), rtRura, elTrzon, 1000, 2000);
    r->UstawLSztuk(3);
    l.Add(r);
    l.Add(k2);
    l.Add(k1);
    // Heights add without the piece count: 1000 + 400 + 500 = 1900, although the pipe has three
    // pieces.
    EXPECT_DOUBLE_EQ(l.Hmin(), 1900);
    // Only the two channels count: 400 + 600 = 1000.
    EXPECT_DOUBLE_EQ(l.Hmax(TTypyElementow{elKineta}), 1000);
    EXPECT_EQ(l.Count(TTypyElementow{elKineta}), 2);
    // K1 is returned although K2 stands before it in the list.
    EXPECT_EQ(l.DajPierwszyElement(TTypyElementow{elKineta}), k1);
    EXPECT_EQ(l.DajPierwszyElement(TRelTypy{rtRura}), r);
    EXPECT_EQ(l.DajPierwszyElement(TRelTypy{rtWlaz}), nullptr);
    EXPECT_TRUE(l.JestElement(QStringLiteral("K2")));
    // Name lookup is case-sensitive.
    EXPECT_FALSE(l.JestElement(QStringLiteral("k2")));
    EXPECT_TRUE(l.JestKinetaOKacie(QStringLiteral("30")));
    EXPECT_TRUE(l.JestKinetaOSrednicy(QStringLiteral("200")));

    // K2 has row header 30 and column header 200, so its index 1 is found.
    EXPECT_EQ(l.DajIndKinetyWgParam(QStringLiteral("30"), QStringLiteral("200")), 1);
    EXPECT_EQ(l.DajKineteWgParam(QStringLiteral("30"), QStringLiteral("200")), k2);
    // K1's row header MON leads the index lookup to 2 although K1 has no column 250. For the same
    // pair the element lookup gives nullptr.
    EXPECT_EQ(l.DajIndKinetyWgParam(QStringLiteral("MON"), QStringLiteral("250")), 2);
    EXPECT_EQ(l.DajKineteWgParam(QStringLiteral("MON"), QStringLiteral("250")), nullptr);
    EXPECT_EQ(l.DajIndKinetyWgParam(QStringLiteral("30"), QStringLiteral("250")), -1);

    // Only the channels are removed, and the pipe remains at index 0.
    l.Clear(TTypyElementow{elKineta});
    EXPECT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Items(0), r);
}
