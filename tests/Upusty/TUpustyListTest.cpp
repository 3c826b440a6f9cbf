/*
 * Checks the discount category list. A loaded list takes the active categories from the database
 * at 0 percent in database order. Name lookups are exact and throw EKategoriaUpustu on a miss. The
 * static id and name table is filled from the first database only. Stream round trips and Assign
 * keep percentages and ownership. Each loaded list needs a TBazaUpustow alive while it is built.
 */
#include "BazaUpustow.h"
#include "Encje/TUpustyList.h"
#include "Platforma/Strumien.h"

#include <gtest/gtest.h>

namespace {

// Joins each row as Id=Nazwa=percent with ';', e.g. "KIN=Kinety=0;TRZ=Rury=0", so whole lists
// compare as one string.
QString Opis(const TUpustyList& l) {
    QStringList s;
    for (const auto& w : l.DajWiersze()) s.append(w.Id + QLatin1Char('=') + w.Nazwa + QLatin1Char('=') + QString::number(w.Upust));
    return s.join(QLatin1Char(';'));
}

TEST(UpustyList, LoadedListHoldsEveryActiveCategoryAtZeroInDatabaseOrder) {
    const TBazaUpustow b;
    const TOwned<TUpustyList> pusta(new TUpustyList(nullptr));
    EXPECT_EQ(pusta->Count(), 0);

    const TOwned<TUpustyList> l(new TUpustyList(nullptr, true));
    // Wycofane is inactive in the default data, so only three entries appear.
    EXPECT_EQ(Opis(*l), QStringLiteral("KIN=Kinety=0;TRZ=Rury=0;ZWI=Zwieńczenia=0"));
    EXPECT_EQ(l->Items(QStringLiteral("Rury"))->Id(), QStringLiteral("TRZ"));
    EXPECT_EQ(l->Items(0)->Owner(), l.get());
}

TEST(UpustyList, LookupOfAMissingNameFailsClearly) {
    const TBazaUpustow b;
    const TOwned<TUpustyList> l(new TUpustyList(nullptr, true));
    // An inactive name, a name in other letter case and an empty name all miss: Znajdz gives
    // nullptr, while Items throws with the name at the end of its message.
    for (const QString& brak : {QStringLiteral("Wycofane"), QStringLiteral("kinety"), QString()}) {
        EXPECT_EQ(l->Znajdz(brak), nullptr);
        try {
            l->Items(brak);
            ADD_FAILURE() << brak.toStdString();
        } catch (const EKategoriaUpustu& e) {
            EXPECT_TRUE(e.Message().endsWith(brak)) << e.Message().toStdString();
        }
    }
    // Adding under a name already present is refused and leaves the count at 3.
    EXPECT_THROW(l->Dodaj(QStringLiteral("X"), QStringLiteral("Rury"), 1), EKategoriaUpustu);
    EXPECT_EQ(l->Count(), 3);
}

TEST(UpustyList, WithoutADatabaseALoadedListIsRefused) {
    // Holds only while no TBazaUpustow is alive, which leaves the program-wide data pointer null.
    ASSERT_EQ(Dane(), nullptr);
    EXPECT_THROW(TOwned<TUpustyList>(new TUpustyList(nullptr, true)), Exception);
    EXPECT_NO_THROW(TOwned<TUpustyList>(new TUpustyList(nullptr, false)));
}

TEST(UpustyList, CategoryTableIsFilledOnceAndAnswersEmptyForUnknownKeys) {
    {
        const TBazaUpustow b;
        TUpustyList::Inicjuj();
    }
    {
        // A later database with other categories does not change the table.
        const TBazaUpustow inna(QStringLiteral("INSERT INTO Slown_RodzajeUpustow VALUES ('KIN', 'Inne', 1, 1);"));
        // This second call must not reload, so KIN still maps to Kinety and "Inne" stays unknown.
        TUpustyList::Inicjuj();
    }
    EXPECT_EQ(TUpustyList::DajIdUpustu(QStringLiteral("Zwieńczenia")), QStringLiteral("ZWI"));
    EXPECT_EQ(TUpustyList::DajNazweUpustu(QStringLiteral("KIN")), QStringLiteral("Kinety"));
    // Keys match exactly: inactive categories, a lower-case id and the later database's name all
    // give an empty string.
    for (const QString& brak : {QStringLiteral("Wycofane"), QStringLiteral("STA"), QStringLiteral("kin"),
                                QStringLiteral("Inne"), QString()}) {
        EXPECT_EQ(TUpustyList::DajIdUpustu(brak), QString()) << brak.toStdString();
        EXPECT_EQ(TUpustyList::DajNazweUpustu(brak), QString()) << brak.toStdString();
    }
}

TEST(UpustyList, StreamRoundTripCarriesEveryPercentage) {
    const TBazaUpustow b;
    const TOwned<TUpustyList> zrodlo(new TUpustyList(nullptr, true));
    zrodlo->Items(QStringLiteral("Kinety"))->UstawUpust(12.5);
    zrodlo->Items(QStringLiteral("Zwieńczenia"))->UstawUpust(100);

    QByteArray bufor;
    TWriter w(&bufor);
    zrodlo->ZapiszDoStrumienia(w);

    const TOwned<TUpustyList> cel(new TUpustyList(nullptr, true));
    cel->Items(QStringLiteral("Rury"))->UstawUpust(33);  // 0 is not written: it must come back as 0
    TReader r(bufor);
    cel->CzytajZeStrumienia(r);
    // AtEnd confirms the reader consumed exactly what the writer produced.
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(Opis(*cel), Opis(*zrodlo));

    // A category that is no longer there makes the read fail.
    const TOwned<TUpustyList> inny(new TUpustyList(nullptr));
    inny->Dodaj(QStringLiteral("KIN"), QStringLiteral("Kinety"), 0);
    inny->Dodaj(QStringLiteral("NOWA"), QStringLiteral("Nowa"), 0);
    inny->Dodaj(QStringLiteral("ZWI"), QStringLiteral("Zwieńczenia"), 0);
    TReader r2(bufor);
    EXPECT_THROW(inny->CzytajZeStrumienia(r2), EKategoriaUpustu);
}

TEST(UpustyList, AssignCopiesEntriesIntoNewOnesOfItsOwn) {
    const TBazaUpustow b;
    const TOwned<TUpustyList> zrodlo(new TUpustyList(nullptr, true));
    zrodlo->Items(1)->UstawUpust(7);
    const TOwned<TUpustyList> kopia(new TUpustyList(nullptr));
    kopia->Dodaj(QStringLiteral("X"), QStringLiteral("Stara"), 1);
    // Assign drops the old X entry and makes fresh copies owned by kopia, so changing the copy's
    // Rury leaves the source at 7.
    kopia->Assign(*zrodlo);
    EXPECT_EQ(Opis(*kopia), Opis(*zrodlo));
    kopia->Items(1)->UstawUpust(8);
    EXPECT_DOUBLE_EQ(zrodlo->Items(1)->Upust(), 7);
    EXPECT_EQ(kopia->Items(1)->Owner(), kopia.get());
}

}  // namespace
