/*
 * Checks the ini reader and writer against each other. Section and key names match whatever their
 * case, sections keep the order they were first seen, and values are trimmed. Lines starting with
 * ';' are skipped, missing entries return the given default, and text produced by ToText loads
 * back into the same values.
 */
#include "Platforma/IniFile.h"

#include <gtest/gtest.h>

TEST(IniFile, SectionsAndKeysIgnoreCaseAndKeepOrder) {
    TIniFile ini;
    // Mixes CRLF and LF line ends and puts spaces around '=' and after the value. The expected
    // "wartość" shows that both sides are trimmed.
    ini.LoadFromText(QStringLiteral("[Sciezki]\r\nPLIK_BAZY_SQL=a.db\r\nklucz = wartość \r\n; uwaga\r\n[Druga]\nX=1\n"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("sciezki"), QStringLiteral("plik_bazy_sql")), QStringLiteral("a.db"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("SCIEZKI"), QStringLiteral("KLUCZ")), QStringLiteral("wartość"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{QStringLiteral("Sciezki"), QStringLiteral("Druga")}));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Brak"), QStringLiteral("X"), QStringLiteral("dom")), QStringLiteral("dom"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Druga"), QStringLiteral("x"), 7), 1);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Druga"), QStringLiteral("brak"), 7), 7);
}

TEST(IniFile, WrittenTextReadsBackTheSame) {
    TIniFile ini;
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("żółw"));
    ini.WriteBool(QStringLiteral("A"), QStringLiteral("b"), true);
    ini.WriteFloat(QStringLiteral("B"), QStringLiteral("f"), 2.5);
    // Same section and key as the first write but in other case, so it replaces that value instead
    // of adding a key. ReadSection still lists "k" under its first spelling, and only two keys.
    ini.WriteString(QStringLiteral("a"), QStringLiteral("K"), QStringLiteral("nowa"));
    TIniFile again;
    again.LoadFromText(ini.ToText());
    EXPECT_EQ(again.ReadString(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("nowa"));
    // WriteBool stores true as the text "1".
    EXPECT_EQ(again.ReadString(QStringLiteral("A"), QStringLiteral("b")), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(again.ReadFloat(QStringLiteral("B"), QStringLiteral("f")), 2.5);
    EXPECT_EQ(again.ReadSection(QStringLiteral("A")), (QStringList{QStringLiteral("k"), QStringLiteral("b")}));
}
