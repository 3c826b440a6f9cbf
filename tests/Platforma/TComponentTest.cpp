/*
 * Exercises the component tree and its lists, then streaming and bad input. An owner frees every
 * component it owns, and TComponentList entries, owning or not, drop an item once it is freed. A
 * registered class is written by ZapiszKomponent and rebuilt by CzytajKomponent, and bad streams
 * or positions raise EReadError or EListError. TProbka counts its own destructions in zwolnione
 * and streams four plain properties plus its children, which the tests use to see what was freed
 * and what came back.
 */
#include "Platforma/Strumien.h"
#include "Platforma/TComponent.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Number of TProbka destructors run. Each test that checks it sets it to 0 first.
int zwolnione = 0;

// Constructor values differ from the zero values so that absence shows.
class TProbka : public TComponent {
public:
    explicit TProbka(TComponent* AOwner) : TComponent(AOwner, "TProbka") {}
    ~TProbka() override { ++zwolnione; }
    double Liczba = 7.5;
    QString Tekst = QStringLiteral("start");
    qint64 Calkowita = 9;
    bool Flaga = true;

    void WriteProperties(TWriter& W) const override {
        W.WriteFloatProp("SLiczba", Liczba);
        W.WriteStringProp("STekst", Tekst);
        W.WriteIntegerProp("SCalkowita", Calkowita);
        W.WriteBoolProp("SFlaga", Flaga);
        // Children go out as a count followed by each component. ReadProperty reads them back in
        // the same order.
        W.WriteDefined("Dzieci", [this](TWriter& P) {
            P.WriteInteger(ComponentCount());
            for (int i = 0; i < ComponentCount(); ++i) P.WriteComponent(Components(i));
        });
    }
    bool ReadProperty(const QString& N, TReader& R) override {
        if (N == QLatin1String("SLiczba")) Liczba = R.ReadFloat();
        else if (N == QLatin1String("STekst")) Tekst = R.ReadString();
        else if (N == QLatin1String("SCalkowita")) Calkowita = R.ReadInteger();
        else if (N == QLatin1String("SFlaga")) Flaga = R.ReadBool();
        else if (N == QLatin1String("Dzieci"))
            R.ReadDefined([this](TReader& P) {
                // Reads the count first, then that many components, passing this as the second
                // argument.
                for (qint64 n = P.ReadInteger(); n > 0; --n) P.ReadComponent(nullptr, this);
            });
        else return false;
        return true;
    }
};
// Registers TProbka under the same name its constructor gives. This lets the stream reader and
// TClassRegistry::Create build it from a name, while an unregistered name raises EReadError.
TRejestracjaKlasy<TProbka> rejestracja("TProbka");
}  // namespace

TEST(TComponent, OwnerFreesWhatItOwnsAndListsForgetFreedItems) {
    zwolnione = 0;
    TOwned<TProbka> wlasciciel(new TProbka(nullptr));
    auto* a = new TProbka(wlasciciel.get());
    auto* b = new TProbka(a);
    EXPECT_EQ(b->Owner(), a);
    TComponentList odwolania(false);
    odwolania.Add(a);
    odwolania.Add(b);
    {
        TComponentList wlasna(true);
        wlasna.Add(new TProbka(nullptr));
        wlasna.Add(b);  // owned twice: whichever frees first, the other forgets it
    }
    // Leaving the block frees the owning list's own new component and b, which gives 2. Freeing b
    // also removes it from a's children and from odwolania, leaving only a there.
    EXPECT_EQ(zwolnione, 2);
    EXPECT_EQ(a->ComponentCount(), 0);
    EXPECT_EQ(odwolania.Count(), 1);

    wlasciciel->InsertComponent(new TProbka(nullptr));
    auto* c = new TProbka(nullptr);
    a->InsertComponent(c);
    wlasciciel->InsertComponent(c);  // moves, never owned twice by the tree
    EXPECT_EQ(a->ComponentCount(), 0);
    // c moved from a, so wlasciciel owns a, the component inserted just before, and c: 3.
    EXPECT_EQ(wlasciciel->ComponentCount(), 3);
    wlasciciel.reset();
    // The reset frees wlasciciel, a, the inserted component and c: 4 more, so 2 + 4 = 6. odwolania
    // forgets a, its last entry.
    EXPECT_EQ(zwolnione, 6);
    EXPECT_EQ(odwolania.Count(), 0);
}

TEST(TComponent, StreamsSkipZeroAndEmptyAndKeepIntegersAndBooleans) {
    TProbka p(nullptr);
    p.SetName(QStringLiteral("Korzen"));
    p.Liczba = 0;
    p.Tekst.clear();
    p.Calkowita = 0;
    p.Flaga = false;
    auto* d = new TProbka(&p);
    d->Liczba = -2.25;
    d->Tekst = QStringLiteral("zażółć");

    // Round trip with no owner; r takes ownership of whatever CzytajKomponent returns.
    TOwned<TProbka> r(dynamic_cast<TProbka*>(CzytajKomponent(ZapiszKomponent(&p), nullptr)));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ClassName(), QStringLiteral("TProbka"));
    EXPECT_EQ(r->Name(), QStringLiteral("Korzen"));
    EXPECT_DOUBLE_EQ(r->Liczba, 7.5);           // 0 absent: constructor value
    EXPECT_EQ(r->Tekst, QStringLiteral("start"));  // empty absent: constructor value
    // Unlike the float and the string, integer 0 and false come back, replacing the constructor's
    // 9 and true.
    EXPECT_EQ(r->Calkowita, 0);
    EXPECT_FALSE(r->Flaga);
    ASSERT_EQ(r->ComponentCount(), 1);
    auto* rd = dynamic_cast<TProbka*>(r->Components(0));
    ASSERT_TRUE(rd);
    EXPECT_DOUBLE_EQ(rd->Liczba, -2.25);
    EXPECT_EQ(rd->Tekst, QStringLiteral("zażółć"));
}

TEST(TComponent, BadStreamsRaise) {
    TProbka p(nullptr);
    QByteArray s = ZapiszKomponent(&p);
    // A stream cut three bytes short and an empty stream both raise EReadError rather than
    // returning a partial component.
    EXPECT_THROW(CzytajKomponent(s.left(s.size() - 3), nullptr), EReadError);
    EXPECT_THROW(CzytajKomponent(QByteArray(), nullptr), EReadError);
    EXPECT_THROW(TClassRegistry::Create(QStringLiteral("TNieznana"), nullptr), EReadError);
}

TEST(TComponent, PositionsOutsideAListRaise) {
    TComponentList l(true);
    l.Add(new TProbka(nullptr));
    const std::function<void()> wywolania[] = {
        [&] { l.Items(1); },
        [&] { l.Items(-1); },
        [&] { l.Delete(1); },
        [&] { l.Move(0, 1); },
        [&] { l.Insert(2, nullptr); },
        [&] { l.SetItems(-1, nullptr); },
    };
    // Each call names a position outside the one-item list and must throw EListError; the list
    // stays at one item.
    for (const auto& w : wywolania) EXPECT_THROW(w(), EListError);
    EXPECT_EQ(l.Count(), 1);
    // Position 1 equals Count, which Insert accepts although Items and Delete at 1 throw.
    l.Insert(1, new TProbka(nullptr));  // the end itself is a place to insert
    EXPECT_EQ(l.Count(), 2);
}

// Lists watching many items keep track of each one however the items go: freed in any order,
// taken out, replaced wholesale, and the list freed last of all or first.
TEST(TComponent, LongListsForgetItemsFreedInAnyOrder) {
    zwolnione = 0;
    std::vector<TProbka*> p;
    for (int i = 0; i < 200; ++i) p.push_back(new TProbka(nullptr));
    auto odwolania = std::make_unique<TComponentList>(false);
    TComponentList wlasna(true);
    for (TProbka* x : p) {
        odwolania->Add(x);
        wlasna.Add(x);
    }
    // i runs 0, 3, ..., 198, which is 67 values. Since 7 and 200 share no factor, (i * 7) % 200
    // picks 67 different items, and both lists must forget each one.
    for (int i = 0; i < 200; i += 3) p[static_cast<std::size_t>((i * 7) % 200)]->Free();
    EXPECT_EQ(odwolania->Count(), wlasna.Count());
    for (int i = 0; i < odwolania->Count(); ++i) EXPECT_EQ(odwolania->Items(i), wlasna.Items(i));
    // The first half again, in reverse; the other items leave the owning list only.
    QList<TComponent*> polowa;
    // 133 items remain, so Count / 2 = 66. Indices 65 down to 0 give the first half in reverse.
    for (int i = odwolania->Count() / 2 - 1; i >= 0; --i) polowa.append(odwolania->Items(i));
    const int przed = zwolnione;
    // Zastap makes polowa the owning list's contents, and items that leave it are freed.
    wlasna.Zastap(polowa);
    EXPECT_EQ(wlasna.Count(), polowa.size());
    EXPECT_EQ(odwolania->Count(), polowa.size());
    // Freed by Zastap: 200 - 67 freed earlier - 66 kept = 67.
    EXPECT_EQ(zwolnione - przed, 200 - 67 - static_cast<int>(polowa.size()));
    odwolania.reset();  // freed first: the items must not reach it afterwards
    wlasna.Clear();
    // Clear frees the 66 kept items: 67 + 67 + 66 = 200, with the watching list already gone.
    EXPECT_EQ(zwolnione, 200);
}
