/*
 * Checks the conversions between element and well enums and their catalogue texts. Each value in
 * each tested range must convert to text and back, selected values must match fixed catalogue
 * spellings, and unknown texts must raise EConvertError with a recognisable message. It also
 * checks that prices are formatted with two decimals in the active locale, set through scoped
 * TZmianaLocale objects.
 */
#include "Encje/TStudnia.h"
#include "ModelTestowy.h"
#include "Platforma/Wyjatek.h"

#include <gtest/gtest.h>

TEST(TypyProste, EveryCodeAndIdentifierRoundTrips) {
    // The loop bounds are how many values of each enum are covered, so they must change when an
    // enum grows or shrinks.
    for (int i = 0; i < 40; ++i) {
        const auto r = static_cast<TRelTyp>(i);
        EXPECT_EQ(TElement::DajRelTypId(TElement::DajRelTypStr(r)), r);
    }
    for (int i = 0; i < 8; ++i) {
        const auto t = static_cast<TTypStudni>(i);
        EXPECT_EQ(TStudnia::DajTypStudniId(TStudnia::DajTypStudniStr(t)), t);
        // A well type has two separate texts, a catalogue code such as "R1000NG" and an identifier
        // such as "stJ315", and each must round-trip on its own.
        EXPECT_EQ(TStudnia::DajTypStudniRTTIId(TStudnia::DajTypStudniRTTIStr(t)), t);
    }
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<TKlasaZwienczenia>(i);
        EXPECT_EQ(TStudnia::DajKlaseZwieId(TStudnia::DajKlaseZwieStr(k)), k);
        EXPECT_EQ(TStudnia::DajKlaseZwieRTTIId(TStudnia::DajKlaseZwieRTTIStr(k)), k);
    }
    for (int i = 0; i < 4; ++i) {
        const auto t = static_cast<TTypElementu>(i);
        EXPECT_EQ(TElement::DajTypElementuRTTIId(TElement::DajTypElementuRTTIStr(t)), t);
    }
}

TEST(TypyProste, CodesAreTheCatalogueTexts) {
    EXPECT_EQ(TElement::DajRelTypStr(reUszczelkaAdapt), QStringLiteral("UszczelkaAdapt"));
    EXPECT_EQ(TElement::DajRelTypStr(rtInnyPrZwie), QStringLiteral("InnyPrZwie"));
    EXPECT_EQ(TElement::DajRelTypId(QStringLiteral("Quartel")), rtQuartel);
    EXPECT_EQ(TStudnia::DajTypStudniStr(stR1000NG), QStringLiteral("R1000NG"));
    EXPECT_EQ(TStudnia::DajTypStudniRTTIStr(stJ315), QStringLiteral("stJ315"));
    EXPECT_EQ(TStudnia::DajKlaseZwieStr(kzD400), QStringLiteral("D400"));
    EXPECT_EQ(TElement::DajTabStr(tbKQT), QStringLiteral("KQT"));
    EXPECT_EQ(TElement::DajTypZwienczeniaId(QStringLiteral("RURTEL")), tzRuraTeleskopowa);

    // Several codes map to one element type (K, KSW and KQT all give elKineta), so this direction
    // is many-to-one and the round-trip loop above cannot cover it.
    const std::pair<const char*, TTypElementu> typy[] = {{"K", elKineta}, {"KSW", elKineta}, {"KQT", elKineta},
                                                         {"Z", elZwienczenie}, {"T", elTrzon}, {"D", elDodatek}};
    for (const auto& [kod, typ] : typy) EXPECT_EQ(TElement::DajTypElementuId(QString::fromLatin1(kod)), typ) << kod;

    // Unlike the Id lookups tested below, this lookup does not throw: empty, lowercase or unknown
    // text all give tfBrak.
    const std::pair<const char*, TTypFormularza> formy[] = {{"Rury", tfRury}, {"Krocce", tfKrocce}, {"Rozpr", tfRozprezne},
                                                            {"", tfBrak}, {"rury", tfBrak}, {"Inny", tfBrak}};
    for (const auto& [kod, forma] : formy) EXPECT_EQ(TElement::DajTypFormularzaId(QString::fromLatin1(kod)), forma) << kod;
}

TEST(TypyProste, UnknownTextRaisesAClearError) {
    const std::function<void()> wywolania[] = {
        [] { TElement::DajRelTypId(QStringLiteral("rura")); },          // case matters
        [] { TElement::DajTypElementuId(QStringLiteral("X")); },
        [] { TElement::DajTypZwienczeniaId(QString()); },
        [] { TStudnia::DajTypStudniId(QStringLiteral("stR1000NG")); },  // an identifier is not a code
        [] { TStudnia::DajKlaseZwieRTTIId(QStringLiteral("A15")); },
    };
    // A call that returns normally reaches ADD_FAILURE. Only EConvertError is caught, so any other
    // exception escapes and fails the test.
    for (const auto& w : wywolania) {
        try {
            w();
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& E) {
            EXPECT_TRUE(E.Message().contains(QStringLiteral("nie jest wartością typu"))) << E.Message().toStdString();
        }
    }
}

TEST(TypyProste, PricesHaveTwoDecimalsAndNoGrouping) {
    {
        // In the Polish locale, 1234.5 becomes "1234,50": comma separator, zero padded to two
        // decimals, no thousands grouping; 0 gives "0,00".
        TZmianaLocale l(QLocale(QLocale::Polish, QLocale::Poland));
        EXPECT_EQ(TKamzarComponent::FormatujCene(1234.5), QStringLiteral("1234,50"));
        EXPECT_EQ(TKamzarComponent::FormatujCene(0), QStringLiteral("0,00"));
    }
    // The C locale uses a dot; this switch lasts until the end of the test.
    TZmianaLocale l(QLocale::c());
    EXPECT_EQ(TKamzarComponent::FormatujCene(1234.5), QStringLiteral("1234.50"));
}
