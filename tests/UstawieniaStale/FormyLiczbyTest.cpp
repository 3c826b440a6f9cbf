// A count with its noun in the form the count asks for.
#include "Helpers/FormyLiczby.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
