/*
 * Checks how a typed percentage becomes a discount value under the Polish and English locales, and
 * that one discount entity survives writing to a component stream and reading back. The table
 * expects anything outside 0 to 100, anything unparsable and anything written with the other
 * locale's decimal separator to read as 0, and the result must not carry a negative sign.
 */
#include "Encje/TUpust.h"
#include "NazwaTestu.h"
#include "Platforma/Strumien.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Wpis {
    QLocale::Language Jezyk;
    const char* Tekst;
    double Oczekiwany;
};

// Gives gtest a readable label for each case, the locale name and the quoted text, instead of raw
// struct bytes.
void PrintTo(const Wpis& w, std::ostream* os) { *os << QLocale(w.Jezyk).name().toStdString() << " '" << w.Tekst << "'"; }

class WpisanyProcent : public ::testing::TestWithParam<Wpis> {};

TEST_P(WpisanyProcent, ReadsAsEveryEditorDoes) {
    const Wpis& w = GetParam();
    // The country is fixed along with the language so the decimal separator is known: a comma for
    // pl_PL, a period for en_US.
    const QLocale l(w.Jezyk, w.Jezyk == QLocale::Polish ? QLocale::Poland : QLocale::UnitedStates);
    const double v = TUpust::DajUpustZTekstu(QString::fromUtf8(w.Tekst), l);
    EXPECT_DOUBLE_EQ(v, w.Oczekiwany);
    EXPECT_FALSE(std::signbit(v));
}

constexpr auto pl = QLocale::Polish;
constexpr auto en = QLocale::English;

INSTANTIATE_TEST_SUITE_P(Tabela, WpisanyProcent,
                         ::testing::Values(Wpis{pl, "100%", 100}, Wpis{pl, "100", 100}, Wpis{pl, "0", 0},
                                           Wpis{pl, "101", 0}, Wpis{pl, "100,01", 0}, Wpis{pl, "-5", 0},
                                           Wpis{pl, "-0", 0}, Wpis{pl, "abc", 0}, Wpis{pl, "", 0},
                                           Wpis{pl, "   ", 0}, Wpis{pl, "%", 0}, Wpis{pl, " 12,5 ", 12.5},
                                           Wpis{pl, "\t12,5%\t", 12.5}, Wpis{pl, "7 %", 7},
                                           Wpis{pl, "50%%", 0}, Wpis{pl, "%50", 0}, Wpis{pl, "12.5", 0},
                                           Wpis{pl, "nan", 0}, Wpis{pl, "inf", 0}, Wpis{pl, "1e1", 10},
                                           Wpis{en, "12.5", 12.5}, Wpis{en, "12.5%", 12.5}, Wpis{en, "12,5", 0},
                                           Wpis{en, "1,5", 0}, Wpis{en, "100%", 100}, Wpis{en, "101", 0}),
                         [](const auto& I) {
                             // Names get a language prefix because the same text, such as "101" or
                             // "100%", appears under both locales.
                             return (I.param.Jezyk == pl ? std::string("pl_") : std::string("en_")) + NazwaTestu(I.param.Tekst);
                         });

TEST(Upust, StreamsIdNameAndPercentInThatOrder) {
    const TOwned<TUpust> u(new TUpust(nullptr, QStringLiteral("ZWI"), QStringLiteral("Zwieńczenia"), 12.5));
    const QByteArray s = ZapiszKomponent(u.get());

    auto pozycja = [&](const char* nazwa) {
        QByteArray utf16;
        // Searches for each Latin-1 name as big-endian UTF-16, a zero byte followed by each
        // character's code, so "SId" becomes 00 53 00 49 00 64.
        for (const QChar c : QString::fromLatin1(nazwa)) utf16.append('\0').append(static_cast<char>(c.unicode()));
        return s.indexOf(utf16);
    };
    // If any later name were missing, its -1 would break the chain of comparisons below.
    EXPECT_LT(0, pozycja("SId"));
    EXPECT_LT(pozycja("SId"), pozycja("SNazwa"));
    EXPECT_LT(pozycja("SNazwa"), pozycja("SUpust"));

    const TOwned<TComponent> c(CzytajKomponent(s, nullptr));
    const auto* kopia = dynamic_cast<const TUpust*>(c.get());
    ASSERT_NE(kopia, nullptr);
    EXPECT_EQ(kopia->Id(), QStringLiteral("ZWI"));
    EXPECT_EQ(kopia->Nazwa(), QStringLiteral("Zwieńczenia"));
    EXPECT_DOUBLE_EQ(kopia->Upust(), 12.5);
}

}  // namespace
