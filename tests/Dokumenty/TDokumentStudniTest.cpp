/*
 * Tests TDokumentStudni, the editor document for one well. They cover relation-based placement,
 * manual moves, undo through Cofnij, change signals, and type or class changes that remove
 * elements. They also cover levels and height, saving into a project and the predefined-well
 * check. The DokumentStudni fixture builds elements from catalogue rows through FDane, lists their
 * indices for order comparisons, and records every Zmieniono mask in FSygnaly.
 */
#include "DokumentNaKatalogu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TRelacje.h"

#include <vector>

namespace {

using Z = TZmianaStudni;

// Catalogue indices read by Element; the tests compare lists of these strings to check element
// order.
constexpr const char* Kineta = "3110011600";
constexpr const char* Rura = "3110100200";
constexpr const char* Stozek = "3110200100";
constexpr const char* Drabinka = "3110400200";

class DokumentStudni : public DokumentNaKatalogu {
protected:
    // Returns an owned, parentless element filled from the catalogue row with the given index;
    // passing it to the document hands ownership over.
    TOwned<TElement> Element(const char* AIndeks) {
        TOwned<TElement> e(new TElement(nullptr));
        FDane->CzytajElement(e.get(), QString::fromLatin1(AIndeks));
        return e;
    }
    // Collects Indeks of each item in list order, so one QStringList equality checks a whole
    // order.
    static QStringList Indeksy(const TElemList* L) {
        QStringList w;
        for (int i = 0; i < L->Count(); ++i) w << L->Items(i)->Indeks();
        return w;
    }
    // Call this after any setup whose signals should not be counted, since only emissions after
    // connecting are recorded.
    void Sygnaly(TDokumentStudni& D) {
        QObject::connect(&D, &TDokumentStudni::Zmieniono, [this](TZmianyStudni Z) { FSygnaly.push_back(Z); });
    }
    // One entry per Zmieniono emission, in emission order.
    std::vector<TZmianyStudni> FSygnaly;
};

TEST_F(DokumentStudni, ElementsGoWhereTheRelationsSayAndEachAddIsOneUndoState) {
    // With no project and index -1 the document edits a new well, hence reNowa.
    TDokumentStudni d(nullptr, -1, QStringLiteral("S1"));
    Sygnaly(d);
    EXPECT_EQ(d.RodzajEdycji(), reNowa);
    d.DodajElement(Element(Rura));
    d.DodajElement(Element(Stozek));
    d.DodajElement(Element(Drabinka));
    d.DodajElement(Element(Kineta));
    // The cone on top, the channel at the bottom, the ladder among the accessories.
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Stozek, Rura, Kineta}));
    EXPECT_EQ(Indeksy(d.Studnia()->Dodatki()), QStringList{Drabinka});
    // The checker leaves at least one message for this stack.
    EXPECT_EQ(d.Studnia()->Komunikaty()->Count() > 0, true);
    ASSERT_EQ(FSygnaly.size(), 4u);
    // The first signal also carries Zapisano; the third add is Drabinka, which went to Dodatki, so
    // only that flag is set.
    EXPECT_EQ(FSygnaly[0], TZmianyStudni(Z::Elementy) | Z::Zapisano);
    EXPECT_EQ(FSygnaly[2], TZmianyStudni(Z::Dodatki));

    // Moves stop at the ends; a drag puts an element where it is dropped.
    EXPECT_FALSE(d.PrzesunWGore(0));
    // Index 0 is the top and 2 the bottom; moving past either end returns false and changes
    // nothing.
    EXPECT_FALSE(d.PrzesunWDol(2));
    // Moving the Stozek down swaps it with the Rura, so {Stozek, Rura, Kineta} becomes {Rura,
    // Stozek, Kineta}.
    EXPECT_TRUE(d.PrzesunWDol(0));
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Rura, Stozek, Kineta}));
    EXPECT_FALSE(d.Studnia()->Elementy()->Items(1)->RelOK() && d.Studnia()->Elementy()->Items(0)->RelOK());
    // WstawElement puts the element at the given position instead of where the relations would, so
    // a second Rura lands at index 0.
    d.WstawElement(Element(Rura), 0);
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Rura, Rura, Stozek, Kineta}));

    // The two undos revert the insert and then the move, leaving the order the four adds produced.
    ASSERT_TRUE(d.Cofnij());
    ASSERT_TRUE(d.Cofnij());
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Stozek, Rura, Kineta}));
    // The restored copy is complete again: catalogue data, owners and the check.
    EXPECT_EQ(d.Studnia()->Elementy()->Items(0)->Owner(), d.Studnia()->Elementy());
    EXPECT_FALSE(d.Studnia()->Elementy()->Items(0)->Nazwa().isEmpty());
    EXPECT_GT(d.Studnia()->Elementy()->Items(0)->CenaJednostkowaBezUpustu(), 0);
}

// A new channel base takes the old one's place as one undo step; the parts that could sit only on
// the old base (the new one carries them in no chain) go with it, the rest stays.
TEST_F(DokumentStudni, ANewChannelBaseReplacesTheOldOneWithThePartsOnlyItCarried) {
    // Builds one relation-table row for type R1000NG from two relation types.
    const auto wiersz = [](TRelTyp Pod, TRelTyp Nad) {
        return TWierszRelacji{QStringLiteral("R1000NG"), TElement::DajRelTypStr(Pod), TElement::DajRelTypStr(Nad), 0};
    };
    // In these rows rtUszczelka pairs only with rtKineta and rtRura, while rtKinetaRura pairs only
    // with rtRura; that difference decides what ZastapKinete drops.
    TRelacje::WczytajTabliceRelacji({wiersz(rtKineta, rtUszczelka), wiersz(rtUszczelka, rtRura), wiersz(rtRura, rtRura),
                                     wiersz(rtKinetaRura, rtRura)});
    // Each base is read as the Kineta row and then given the requested relation type, so the two
    // bases differ only in type.
    const auto baza = [this](TRelTyp Rel) {
        TOwned<TElement> e = Element(Kineta);
        e->UstawRelTyp(Rel);
        return e;
    };
    for (const TRelTyp nowa : {rtKinetaRura, rtKineta}) {
        SCOPED_TRACE(TElement::DajRelTypStr(nowa).toStdString());
        TDokumentStudni d(nullptr, -1);
        d.ZmienTyp(stR1000NG);
        // Position 99 is past the end, so each insert goes to the bottom, building rtRura,
        // rtUszczelka, rtKineta from the top.
        d.WstawElement(Element(Rura), 99);
        TOwned<TElement> uszczelka = Element(Rura);
        uszczelka->UstawRelTyp(rtUszczelka);
        d.WstawElement(std::move(uszczelka), 99);
        d.WstawElement(baza(rtKineta), 99);
        const TElemList* l = d.Studnia()->Elementy();
        ASSERT_EQ(l->Count(), 3);
        // With rtKinetaRura no row pairs rtUszczelka with the new base, so that part is removed,
        // leaving rtRura, rtKinetaRura; with rtKineta all three stay.
        ASSERT_TRUE(d.ZastapKinete(baza(nowa)));
        const QList<TRelTyp> oczekiwane = nowa == rtKinetaRura ? QList<TRelTyp>{rtRura, rtKinetaRura} : QList<TRelTyp>{rtRura, rtUszczelka, rtKineta};
        QList<TRelTyp> stos;
        for (int i = 0; i < l->Count(); ++i) stos << l->Items(i)->RelTyp();
        EXPECT_EQ(stos, oczekiwane);
        // One undo restores the whole replacement, including any removed part.
        ASSERT_TRUE(d.Cofnij());
        // (undo reads the elements back from the catalogue, which knows the stand-in seal as a pipe)
        EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Rura, Rura, Kineta}));
    }
    // Nothing to replace in a stack without a base.
    TDokumentStudni pusta(nullptr, -1);
    // Without a Kineta the call returns false and records no undo state.
    EXPECT_FALSE(pusta.ZastapKinete(baza(rtKineta)));
    EXPECT_FALSE(pusta.MoznaCofnac());
}

TEST_F(DokumentStudni, TypeAndClassChangesRemoveWhatNoLongerFits) {
    TDokumentStudni d(nullptr, -1);
    // An empty well has nothing a type change could remove.
    EXPECT_FALSE(d.TypUsunieElementy(stR600));
    d.DodajElement(Element(Kineta));
    d.DodajElement(Element(Rura));
    d.DodajElement(Element(Drabinka));
    // No closure part: the class changes without removing anything.
    EXPECT_FALSE(d.KlasaUsunieElementy(kzD400));
    d.DodajElement(Element(Stozek));
    // Once the Stozek is in the stack, class kzD400 would remove something, and ZmienKlase then
    // removes the Stozek.
    EXPECT_TRUE(d.KlasaUsunieElementy(kzD400));
    d.ZmienKlase(kzD400);
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Rura, Kineta}));
    // Type stR600 fits none of these parts, so after ZmienTyp both lists are empty while the new
    // type is kept.
    EXPECT_TRUE(d.TypUsunieElementy(stR600));
    d.ZmienTyp(stR600);
    EXPECT_EQ(d.Studnia()->CountElementyIDodatki(), 0);
    EXPECT_EQ(d.Studnia()->TypStudni(), stR600);
}

TEST_F(DokumentStudni, LevelsSetTheHeightAndCopyCountsAreCorrected) {
    TDokumentStudni d(nullptr, -1);
    d.DodajElement(Element(Stozek));
    d.DodajElement(Element(Rura));
    d.DodajElement(Element(Kineta));
    // Levels are in metres and the height in millimetres: ground 109 minus bottom 100 is 9 m,
    // stored as 9000.
    d.UstawRzDna(100);
    EXPECT_TRUE(d.UstawRzTerenu(109).isEmpty());
    EXPECT_EQ(d.Studnia()->HStudni(), 9000);
    // An empty returned string means the value was accepted; the ground level stays 109 while the
    // height becomes 2500.
    EXPECT_TRUE(d.UstawWysokosc(2.5).isEmpty());
    EXPECT_DOUBLE_EQ(d.Studnia()->RzTerenuM(), 109);
    EXPECT_EQ(d.Studnia()->HStudni(), 2500);
    // Counts are clamped to 1..20: 0 and -3 become 1, 50 becomes 20, and 7 stays.
    for (const auto& [wpisane, zapisane] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {50, 20}, {7, 7}}) {
        d.UstawLiczbeSztuk(wpisane);
        EXPECT_EQ(d.Studnia()->LiczbaSztuk(), zapisane) << wpisane;
    }
}

TEST_F(DokumentStudni, SavingIntoTheProjectIsOneProjectUndoStep) {
    TDokumentProjektu p;
    TrzyStudnie(p);
    const int kroki = p.Historia().LiczbaKrokow();
    // Opening project well 1 gives reEdycja and an unchanged document; edits stay in the editor's
    // copy until it is saved.
    TDokumentStudni d(&p, 1);
    EXPECT_EQ(d.RodzajEdycji(), reEdycja);
    EXPECT_FALSE(d.CzyZmieniono());
    d.DodajElement(Element(Drabinka));
    d.UstawNazwe(QStringLiteral("S2a"));
    EXPECT_EQ(p.Historia().LiczbaKrokow(), kroki) << "the editor works on its copy";
    EXPECT_EQ(p.Studnia(1)->Nazwa(), QStringLiteral("S2"));
    // Writes the copy back as exactly one project history step and clears the changed flag.
    d.ZapiszDoProjektu();
    EXPECT_FALSE(d.CzyZmieniono());
    EXPECT_EQ(p.Historia().LiczbaKrokow(), kroki + 1);
    EXPECT_EQ(p.Studnia(1)->Nazwa(), QStringLiteral("S2a"));
    EXPECT_EQ(p.Studnia(1)->Dodatki()->Count(), d.Studnia()->Dodatki()->Count());

    // A new well with the next free name; saving appends it at index 3 and switches the document
    // to reEdycja.
    TDokumentStudni n(&p, -1, p.NastepnaNazwaStudni());
    n.DodajElement(Element(Kineta));
    n.ZapiszDoProjektu();
    EXPECT_EQ(n.RodzajEdycji(), reEdycja);
    EXPECT_EQ(n.NawIndeks(), 3);
    // Adds the current well once more as a separate well at index 4, so the project holds five.
    n.DodajDoProjektu();
    EXPECT_EQ(n.NawIndeks(), 4);
    EXPECT_EQ(p.LiczbaStudni(), 5);

    // Navigation takes a fresh copy of another well with a history of its own.
    n.Przejdz(0);
    EXPECT_EQ(n.Studnia()->Nazwa(), QStringLiteral("S1"));
    EXPECT_FALSE(n.MoznaCofnac());
}

TEST_F(DokumentStudni, OnlyACorrectWellWithoutCustomOrdersBecomesAPredefinedWell) {
    TDokumentProjektu p;
    TrzyStudnie(p);
    TDokumentStudni dobra(&p, 0);
    // An empty QString means there is no reason to refuse, so ZapiszJakoWzorzec must not throw.
    EXPECT_EQ(dobra.PowodOdmowyWzorca(), QString());
    EXPECT_NO_THROW(dobra.ZapiszJakoWzorzec());

    TDokumentStudni zla(nullptr, -1);
    zla.DodajElement(Element(Rura));
    // A well with only a Rura has error messages, so this reason is returned and saving as
    // predefined throws EOdmowaDokumentu.
    EXPECT_EQ(zla.PowodOdmowyWzorca(),
              QStringLiteral("Studzienka musi być prawidłowa (bez komunikatów o błędach) żeby można było ją zapisać jako predefiniowaną"));
    EXPECT_THROW(zla.ZapiszJakoWzorzec(), EOdmowaDokumentu);
}

}  // namespace

TEST_F(DokumentStudni, SortingTheStackAndMovingAccessoriesAreOneUndoStateEach) {
    TDokumentStudni d(nullptr, -1, QStringLiteral("S1"));
    // Position 0 twice puts Rura above Kineta; position 5 is past the end, so Stozek goes to the
    // bottom, leaving the stack unsorted.
    d.WstawElement(Element(Kineta), 0);
    d.WstawElement(Element(Rura), 0);
    d.WstawElement(Element(Stozek), 5);
    ASSERT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Rura, Kineta, Stozek}));
    d.DodajElement(Element(Drabinka));
    d.DodajElement(Element(Drabinka));
    // Kept to check by identity that the move relocates this same object.
    const TElement* pierwszy = d.Studnia()->Dodatki()->Items(0);
    Sygnaly(d);

    // Sorting records one undo state and emits one Elementy signal.
    EXPECT_TRUE(d.SortujElementy());
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Stozek, Rura, Kineta}));
    ASSERT_EQ(FSygnaly.size(), 1u);
    EXPECT_EQ(FSygnaly[0], TZmianyStudni(Z::Elementy));
    // Already in order: nothing recorded, no signal.
    EXPECT_FALSE(d.SortujElementy());
    EXPECT_EQ(FSygnaly.size(), 1u);

    // With two accessories index 2 is out of range, so the move is refused.
    EXPECT_FALSE(d.PrzesunDodatek(1, 2));
    EXPECT_TRUE(d.PrzesunDodatek(0, 1));
    EXPECT_EQ(d.Studnia()->Dodatki()->Items(1), pierwszy);
    ASSERT_EQ(FSygnaly.size(), 2u);
    EXPECT_EQ(FSygnaly[1], TZmianyStudni(Z::Dodatki));
    // The two undos revert the move and the sort, restoring the inserted order.
    ASSERT_TRUE(d.Cofnij());
    ASSERT_TRUE(d.Cofnij());
    EXPECT_EQ(Indeksy(d.Studnia()->Elementy()), (QStringList{Rura, Kineta, Stozek}));
}
