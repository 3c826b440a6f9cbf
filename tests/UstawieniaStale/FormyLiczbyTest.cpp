// A count with its noun in the form the count asks for.
#include "Helpers/FormyLiczby.h"

#include <gtest/gtest.h>

namespace {

// The table follows the Polish rule: 1 takes the first form, counts ending in 2 to 4 take the
// second except 12 to 14, and the rest, including 0, 5, 11, 21 and 112, take the third.
TEST(FormyLiczby, TheNounFollowsTheCountAsPolishAsksForIt) {
    const struct {
        qint64 Liczba;
        const char* Tekst;
    } przypadki[] = {
        {0, "0 studzienek"},   {1, "1 studzienka"},   {2, "2 studzienki"},    {4, "4 studzienki"},
        {5, "5 studzienek"},   {11, "11 studzienek"}, {12, "12 studzienek"},  {14, "14 studzienek"},
        {21, "21 studzienek"}, {22, "22 studzienki"}, {112, "112 studzienek"}, {1004, "1004 studzienki"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LiczbaIRzeczownik(p.Liczba, QStringLiteral("studzienka"), QStringLiteral("studzienki"), QStringLiteral("studzienek")),
                  QString::fromUtf8(p.Tekst));
}

// A text already ending in a degree sign is left alone, and an empty text still gets one.
TEST(FormyLiczby, TheDegreeSignIsAddedOnce) {
    const struct {
        const char* Tekst;
        const char* Wynik;
    } przypadki[] = {{"15", "15°"}, {"-5", "-5°"}, {"Kineta R1000NG SW DN200 15°", "Kineta R1000NG SW DN200 15°"}, {"", "°"}};
    for (const auto& p : przypadki) EXPECT_EQ(ZeStopniami(QString::fromUtf8(p.Tekst)), QString::fromUtf8(p.Wynik)) << p.Tekst;
}

}  // namespace
