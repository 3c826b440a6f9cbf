/*
 * Checks how the proxy password is stored in the variable settings file. Texts the old scrambler
 * can store are kept in exactly its form, and the others get a marked form. Every case must come
 * back unchanged, both directly and after writing the file and reading it again. A second test
 * reads old, empty and damaged stored values.
 */
#include "Helpers/TSystemHelpers.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr uint16_t kKlucz = TSystemHelpers::DomyslnyKlucz;

struct PrzypadekHasla {
    const char* nazwa;
    QString haslo;
    uint16_t klucz;
    bool staryZapis;  // stored exactly as the scrambler has always written it
};

void PrintTo(const PrzypadekHasla& p, std::ostream* os) { *os << p.nazwa; }

// A password whose old scrambled form starts with a space and holds "=", a line break and a
// carriage return: built backwards, since unscrambling gives the text that scrambles to it.
QString hasloZLamanymZapisem() {
    return TSystemHelpers::DecryptStr(QStringLiteral(" a=b\nc\rd"), kKlucz);
}

std::vector<PrzypadekHasla> przypadki() {
    return {
        {"Empty", QString(), kKlucz, true},
        {"Ascii", QStringLiteral("tajne-haslo"), kKlucz, true},
        {"OtherKey", QStringLiteral("tajne-haslo"), 1007, true},
        {"OtherKeyControlChars", QStringLiteral("tajne-haslo"), 1234, false},
        {"Latin1", QStringLiteral("caf\u00e9 \u00f3w"), kKlucz, true},
        {"Polish", QStringLiteral("Zażółć gęślą jaźń"), kKlucz, false},
        {"Emoji", QStringLiteral("klucz\U0001F511!"), kKlucz, false},
        {"OldFormBreaksTheLine", hasloZLamanymZapisem(), kKlucz, false},
        {"LooksLikeTheMarker", QStringLiteral("\u2022B64:QUJD"), kKlucz, false},
    };
}

class HasloProxy : public ::testing::TestWithParam<PrzypadekHasla> {};

TEST_P(HasloProxy, StoredFormAndBackThroughTheFile) {
    const PrzypadekHasla& p = GetParam();
    // staryZapis decides which form each case expects, so the table fixes which passwords keep the
    // old scrambled form.
    const QString zapis = TUstawieniaZmienne::SzyfrujHaslo(p.haslo, p.klucz);
    if (p.staryZapis)
        EXPECT_EQ(zapis, TSystemHelpers::EncryptStr(p.haslo, p.klucz));
    else
        EXPECT_TRUE(zapis.startsWith(TUstawieniaZmienne::ZnacznikHasla()));
    EXPECT_EQ(TUstawieniaZmienne::OdszyfrujHaslo(zapis, p.klucz), p.haslo);

    QTemporaryDir tmp;
    const QString plik = tmp.path() + QStringLiteral("/u.ini");
    {
        // Written by one object and read by a fresh one, so the value passes through the ini file
        // itself.
        TUstawieniaZmienne u(plik, 10, p.klucz);
        u.Internet.ProxyHaslo = p.haslo;
        u.Internet.ProxyUzytkownik = QStringLiteral("jan");
        ASSERT_TRUE(u.ZapiszUstawieniaInternetu());
    }
    const TUstawieniaZmienne u(plik, 10, p.klucz);
    EXPECT_EQ(u.Internet.ProxyHaslo, p.haslo);
    EXPECT_EQ(u.Internet.ProxyUzytkownik, QStringLiteral("jan"));  // the line after it survives too
}

INSTANTIATE_TEST_SUITE_P(Hasla, HasloProxy, ::testing::ValuesIn(przypadki()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(HasloProxyOdczyt, OldAndDamagedStoredValues) {
    struct {
        QString zapis;
        QString haslo;
    } const tabela[] = {
        {TSystemHelpers::EncryptStr(QStringLiteral("proxy2019"), kKlucz), QStringLiteral("proxy2019")},
        {QString(), QString()},
        {TUstawieniaZmienne::ZnacznikHasla() + QStringLiteral("!!nie-base64!!"), QString()},
        {TUstawieniaZmienne::ZnacznikHasla() +  // a lone 0xFF byte is no UTF-8
             QString::fromLatin1(TSystemHelpers::EncryptStr(QString(QChar(0xFF)), kKlucz).toLatin1().toBase64()),
         QString()},
    };
    // An old scrambled value still reads back, while text after the marker that is not base64, or
    // base64 of bytes that are not UTF-8, reads as an empty password.
    for (const auto& w : tabela)
        EXPECT_EQ(TUstawieniaZmienne::OdszyfrujHaslo(w.zapis, kKlucz), w.haslo) << w.zapis.toStdString();
}

}  // namespace
