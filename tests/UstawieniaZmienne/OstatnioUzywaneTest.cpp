/*
 * Checks the recently used projects list. ProjektN keys are read from the ini file up to the first
 * gap and at most max entries. Adding puts a path at the front, moving or dropping entries, with
 * case-sensitive matching. Writing back must give the same list on a second read.
 */
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PrzypadekListy {
    const char* nazwa;
    int max;
    const char* zapisane;  // lines of the "Ostatnio uzywane" section
    const char* dodaj;     // nullptr: only read
    QStringList oczekiwane;
};

void PrintTo(const PrzypadekListy& p, std::ostream* os) { *os << p.nazwa; }

class OstatnioUzywane : public ::testing::TestWithParam<PrzypadekListy> {};

TEST_P(OstatnioUzywane, ReadAddAndWriteBack) {
    const PrzypadekListy& p = GetParam();
    QTemporaryDir tmp;
    const QString plik = tmp.path() + QStringLiteral("/u.ini");
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The section is written by hand so each case starts from exactly the given lines.
        f.write(QByteArray("[Ostatnio uzywane]\n") + p.zapisane);
    }
    TUstawieniaZmienne u(plik, p.max);
    if (p.dodaj != nullptr) u.DodajIniOstatnioUzyw(QString::fromUtf8(p.dodaj));
    EXPECT_EQ(u.OstatnioUzywane, p.oczekiwane);
    ASSERT_TRUE(u.ZapiszIniOstatnioUzyw());

    // Read again with a larger limit of at least 6, so any entry written beyond the expected ones
    // would show up.
    const TUstawieniaZmienne ponownie(plik, std::max(p.max, 1) + 5);
    EXPECT_EQ(ponownie.OstatnioUzywane, p.oczekiwane);
}

const char* const kPiec = "Projekt1=/a\nProjekt2=/b\nProjekt3=/c\nProjekt4=/d\nProjekt5=/e\n";

// With max 5 and five stored, adding /n pushes /e out; with max 0 or below the list stays empty
// even after an add.
INSTANTIATE_TEST_SUITE_P(
    Lista, OstatnioUzywane,
    ::testing::Values(
        PrzypadekListy{"GapEndsTheList", 10, "Projekt1=/a\nProjekt2=/b\nProjekt4=/d\n", nullptr, {"/a", "/b"}},
        PrzypadekListy{"ReadsAtMostMax", 3, kPiec, nullptr, {"/a", "/b", "/c"}},
        PrzypadekListy{"FirstStaysFirst", 10, kPiec, "/a", {"/a", "/b", "/c", "/d", "/e"}},
        PrzypadekListy{"ThirdMovesToFront", 10, kPiec, "/c", {"/c", "/a", "/b", "/d", "/e"}},
        PrzypadekListy{"NewPathGrowsTheList", 10, "Projekt1=/a\nProjekt2=/b\n", "/n", {"/n", "/a", "/b"}},
        PrzypadekListy{"FullListDropsTheOldest", 5, kPiec, "/n", {"/n", "/a", "/b", "/c", "/d"}},
        PrzypadekListy{"CaseMatters", 10, "Projekt1=/p/Studnie.prjx\n", "/p/studnie.prjx",
                       {"/p/studnie.prjx", "/p/Studnie.prjx"}},
        PrzypadekListy{"EmptyFileFirstPath", 10, "", "/n", {"/n"}},
        PrzypadekListy{"MaxZeroStaysEmpty", 0, kPiec, "/n", {}},
        PrzypadekListy{"MaxNegativeStaysEmpty", -1, kPiec, "/a", {}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(OstatnioUzywaneSzukaj, GivesTheLastPositionOrMinusOne) {
    QTemporaryDir tmp;
    TUstawieniaZmienne u(tmp.path() + QStringLiteral("/brak.ini"), 10);
    u.OstatnioUzywane = {QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/a")};
    // Of the two /a entries the later one, index 2, is found, and the match is case-sensitive.
    EXPECT_EQ(u.SzukajIniScOstatnioUzyw(QStringLiteral("/a")), 2);
    EXPECT_EQ(u.SzukajIniScOstatnioUzyw(QStringLiteral("/A")), -1);
}

}  // namespace
