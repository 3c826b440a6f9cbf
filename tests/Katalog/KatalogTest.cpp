// Sanity of the shipped catalogue: the database generated into the build's Start folder.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using Wiersz = std::vector<std::string>;

// Opens the built catalogue read-only from KAMZAR_BUILD_DIR/Start/ZAMB_Sarvo.db, or from ./Start
// when the variable is unset. An open error is stored in FBlad rather than thrown, so every test
// reports it from SetUp. Copying is deleted because the object owns the handle that the destructor
// closes.
class Katalog {
public:
    Katalog() {
        const char* build = std::getenv("KAMZAR_BUILD_DIR");
        const std::string sciezka = std::string(build ? build : ".") + "/Start/ZAMB_Sarvo.db";
        // sqlite3_open_v2 usually returns a handle even on failure; that handle carries the
        // message read here, and the destructor closes it. sqlite3_close on a null handle does
        // nothing.
        if (sqlite3_open_v2(sciezka.c_str(), &FDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            FBlad = sciezka + ": " + sqlite3_errmsg(FDb);
    }
    ~Katalog() { sqlite3_close(FDb); }
    Katalog(const Katalog&) = delete;
    Katalog& operator=(const Katalog&) = delete;

    const std::string& Blad() const { return FBlad; }

    // Rows of a query whose "?" parameters are bound in order; nulls come back empty.
    std::vector<Wiersz> Wiersze(const std::string& sql, const Wiersz& parametry = {}) const {
        std::vector<Wiersz> wynik;
        sqlite3_stmt* st = nullptr;
        // A query that fails to prepare becomes a test failure and yields no rows, so a Liczba
        // over it returns -1.
        if (sqlite3_prepare_v2(FDb, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(FDb);
            return wynik;
        }
        for (size_t i = 0; i < parametry.size(); ++i)
            sqlite3_bind_text(st, static_cast<int>(i + 1), parametry[i].c_str(), -1, SQLITE_TRANSIENT);
        // The loop ends at the first step that is not a row, either when the rows are done or on
        // an error.
        while (sqlite3_step(st) == SQLITE_ROW) {
            Wiersz w;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = sqlite3_column_text(st, c);
                w.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
            wynik.push_back(std::move(w));
        }
        sqlite3_finalize(st);
        return wynik;
    }

    long long Liczba(const std::string& sql, const Wiersz& parametry = {}) const {
        const auto w = Wiersze(sql, parametry);
        // This returns the first column of the first row as an integer, or -1 when there is no
        // row. A null count would come back as empty text, which std::stoll rejects by throwing.
        return w.empty() || w[0].empty() ? -1 : std::stoll(w[0][0]);
    }

private:
    sqlite3* FDb = nullptr;
    std::string FBlad;
};

// The function-local static opens the database once, on first use, and every test shares it.
const Katalog& Baza() {
    static const Katalog k;
    return k;
}

class KatalogTest : public ::testing::Test {
protected:
    // Asserting here stops each test before it queries a database that failed to open.
    void SetUp() override { ASSERT_TRUE(Baza().Blad().empty()) << Baza().Blad(); }
};

bool SameCyfry(const std::string& s, size_t dlugosc) {
    return s.size() == dlugosc && s.find_first_not_of("0123456789") == std::string::npos;
}

// The caller must pass 13 digits; DatabaseIsConsistent checks SameCyfry first, and && skips this
// call otherwise. Weights alternate 1 and 3 from the first digit, and the check digit is (10 - sum
// % 10) % 10. For example, 123456789012 sums to 92, giving a check digit of 8, so 1234567890128
// passes.
bool SumaKontrolnaEan(const std::string& ean) {
    int suma = 0;
    for (size_t i = 0; i < 12; ++i) suma += (ean[i] - '0') * (i % 2 ? 3 : 1);
    return (10 - suma % 10) % 10 == ean[12] - '0';
}

TEST_F(KatalogTest, DatabaseIsConsistent) {
    // integrity_check returns the single row "ok" when nothing is wrong; foreign_key_check returns
    // one row per violation.
    EXPECT_EQ(Baza().Wiersze("PRAGMA integrity_check"), (std::vector<Wiersz>{{"ok"}}));
    EXPECT_TRUE(Baza().Wiersze("PRAGMA foreign_key_check").empty());
    EXPECT_EQ(Baza().Wiersze("SELECT WersjaProgramu FROM Konfiguracja"), (std::vector<Wiersz>{{"3.1.22"}}));
    EXPECT_GE(Baza().Liczba("SELECT count(*) FROM Elementy WHERE Aktywny = 1"), 300);

    const long long aktywne = Baza().Liczba("SELECT count(*) FROM Slown_RodzajeUpustow WHERE Aktywny = 1");
    EXPECT_GE(aktywne, 6);
    EXPECT_LE(aktywne, 8);
    EXPECT_GE(Baza().Liczba("SELECT count(*) FROM Slown_RodzajeUpustow WHERE Aktywny = 0"), 1);
    const long long wzorce = Baza().Liczba("SELECT count(*) FROM y_UstFabryczneWzorceUpustow");
    EXPECT_GE(wzorce, 2);
    EXPECT_LE(wzorce, 3);
    // Every factory template gives a percentage for every active category.
    EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM V_UstFabryczneUpusty"), wzorce * aktywne);

    // Codes and layers the relation table cannot hold would be skipped silently at start-up.
    EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM Relacje WHERE Glebokosc NOT IN (0, 1)"
                            " OR IdRelTypElement NOT IN (SELECT Id FROM Slown_RelTypy)"
                            " OR IdRelTypRelacja NOT IN (SELECT Id FROM Slown_RelTypy)"
                            " OR IdTypStudni NOT IN (SELECT Id FROM Slown_TypyStudni)"), 0);
}

TEST_F(KatalogTest, NumbersHaveTheirDigitsAndAreUnique) {
    const auto wiersze = Baza().Wiersze("SELECT Indeks, SAP, EAN FROM Elementy");
    // There is one set per column (Indeks, SAP, EAN). insert().second is false on a repeat, and
    // each repeat is reported with its value.
    std::set<std::string> widziane[3];
    for (const auto& w : wiersze) {
        EXPECT_TRUE(SameCyfry(w[0], 10)) << "Indeks " << w[0];
        EXPECT_TRUE(SameCyfry(w[1], 10)) << "SAP of " << w[0] << ": " << w[1];
        EXPECT_TRUE(SameCyfry(w[2], 13) && SumaKontrolnaEan(w[2])) << "EAN of " << w[0] << ": " << w[2];
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(widziane[i].insert(w[i]).second) << "repeated " << w[i];
    }
    // One known element must resolve through the view to its well type and top type.
    EXPECT_EQ(Baza().Wiersze("SELECT TypStudni, IdTypZwienczenia FROM V_Elementy e JOIN Elementy x USING (Indeks)"
                             " WHERE Indeks = '3164142673'"),
              (std::vector<Wiersz>{{"J315", "PIER"}}));
}

TEST_F(KatalogTest, EveryElementNamesItsPictures) {
    // GLOB is case-sensitive: Rysunek must start with a lowercase letter and end in .jpg, and it
    // must contain no slash, backslash or space. Elements with a form and a form type must name a
    // schemat_*.jpg drawing. A null is turned into '' so that it fails the pattern.
    const auto zle = Baza().Wiersze(
        "SELECT Indeks, Rysunek, RysunekFormularza FROM Elementy"
        " WHERE coalesce(Rysunek, '') NOT GLOB '[a-z]*.jpg' OR Rysunek GLOB '*[/\\ ]*'"
        " OR (Formularz = 1 AND IdTypFormularza IS NOT NULL"
        "     AND coalesce(RysunekFormularza, '') NOT GLOB 'schemat_*.jpg')");
    for (const auto& w : zle) ADD_FAILURE() << w[0] << ": '" << w[1] << "' '" << w[2] << "'";
    EXPECT_TRUE(Baza().Wiersze("SELECT * FROM V_RysunkiStudni WHERE coalesce(Obrazek, '') NOT GLOB '*.jpg'").empty());
}

// One line of the catalogue: the channel tabs its well editor shows and its shaft family.
struct Linia {
    const char* Typ;
    std::vector<std::string> Zakladki;
    // RelRur is the relation type of the line's shaft pieces.
    const char* RelRur;
    bool Ciete;  // cut to length and optimised
};

void PrintTo(const Linia& l, std::ostream* os) { *os << l.Typ; }

class KatalogLinii : public KatalogTest, public ::testing::WithParamInterface<Linia> {};

TEST_P(KatalogLinii, ChannelBasesFillTheGridOfEveryShownTab) {
    const Linia& l = GetParam();
    for (const auto& tab : l.Zakladki) {
        const Wiersz p{l.Typ, tab};
        // The picture grid is shown from two diameters and two angles on.
        EXPECT_GE(Baza().Liczba("SELECT count(DISTINCT NaglowekKolumny) FROM V_Elementy"
                                " WHERE TypStudni = ? AND TypElementu = ? AND RelTyp = 'Kineta'", p), 2) << tab;
        EXPECT_GE(Baza().Liczba("SELECT count(DISTINCT NaglowekWiersza) FROM V_Elementy"
                                " WHERE TypStudni = ? AND TypElementu = ? AND RelTyp = 'Kineta'", p), 3) << tab;
        // Every non-form element on the tab needs both headers, a single fixed height (HMin equal
        // to HMax) above zero, and a positive price.
        EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM V_Elementy WHERE TypStudni = ? AND TypElementu = ?"
                                " AND TypFormularza IS NULL AND (NaglowekKolumny IS NULL OR NaglowekWiersza IS NULL"
                                "  OR HMin <> HMax OR HMin <= 0 OR Cena <= 0)", p), 0) << tab;
    }
}

TEST_P(KatalogLinii, ShaftFamilyIsAPredefinedGroupOfStockLengths) {
    const Linia& l = GetParam();
    // Pieces are sorted by HMax so that the last row is the longest.
    const auto rury = Baza().Wiersze(
        "SELECT HMin, HMax, PredefGrupa, Predef, Optymalizowany FROM V_Elementy"
        " WHERE TypStudni = ? AND RelTyp = ? ORDER BY HMax", {l.Typ, l.RelRur});
    ASSERT_GE(rury.size(), 3u);
    std::set<std::string> grupy;
    for (const auto& r : rury) {
        grupy.insert(r[2]);
        EXPECT_EQ(r[3], "1");
        // Cut lines have HMin below HMax; fixed lengths must not.
        EXPECT_EQ(std::stoi(r[0]) < std::stoi(r[1]), l.Ciete) << r[0] << "-" << r[1];
        EXPECT_EQ(r[4], l.Ciete ? "1" : "0");
    }
    EXPECT_EQ(grupy.size(), 1u);
    EXPECT_FALSE(grupy.begin()->empty());
    if (l.Ciete) {
        // The longest cut piece of a line reaches 6000.
        EXPECT_EQ(rury.back()[1], "6000");
    }
}

TEST_P(KatalogLinii, EveryClassHasClosureDrawingsAndAPredefinedWell) {
    const Linia& l = GetParam();
    for (const char* klasa : {"A15", "B125", "D400"}) {
        const Wiersz p{l.Typ, klasa};
        EXPECT_GE(Baza().Liczba("SELECT count(*) FROM V_ElementyKlasyZwienczen WHERE TypStudni = ?"
                                " AND KlasaZwienczenia = ? AND TypZwienczenia IN ('WLAZ', 'POKR', 'WPUST', 'INNY')", p), 1)
            << klasa;
        EXPECT_GE(Baza().Liczba("SELECT count(*) FROM V_RysunkiStudni WHERE TypStudni = ? AND KlasaZwienczenia = ?", p), 1)
            << klasa;
        // The view must hold exactly one predefined channel base per class, not merely at least
        // one.
        EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM V_StudniePredefiniowaneElStale WHERE TypStudni = ?"
                                " AND KlasaZwienczenia = ? AND RelTyp = 'Kineta'", p), 1) << klasa;
        EXPECT_GE(Baza().Liczba("SELECT count(*) FROM V_StudniePredefiniowaneElStale WHERE TypStudni = ?"
                                " AND KlasaZwienczenia = ? AND TypElementu = 'Z'", p), 1) << klasa;
        // Exactly one grouped shaft row per class, which the dynamic part takes from the group.
        EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM V_StudniePredefiniowaneElDynamiczne WHERE TypStudni = ?"
                                " AND KlasaZwienczenia = ? AND RelTyp IN ('Rura', 'RuraKiel', 'Pierscien')"
                                " AND PredefGrupa IS NOT NULL", p), 1) << klasa;
        // A predefined row whose element is missing or inactive would silently drop a part.
        EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM StudniePredefiniowane s"
                                " LEFT JOIN V_Elementy e ON e.Indeks = s.IdIndeks AND e.TypStudni = s.IdTypStudni"
                                " WHERE s.IdTypStudni = ? AND s.IdKlasaZwienczenia = ? AND e.Indeks IS NULL", p), 0)
            << klasa;
    }
    // Both relation layers, 0 and 1, need at least three rows per line.
    for (const char* warstwa : {"0", "1"})
        EXPECT_GE(Baza().Liczba("SELECT count(*) FROM Relacje WHERE IdTypStudni = ? AND Glebokosc = ?",
                                {l.Typ, warstwa}), 3);
}

// R1000 is the only line whose shaft is rings of fixed length; J400's shaft is RuraKiel.
INSTANTIATE_TEST_SUITE_P(Linie, KatalogLinii, ::testing::Values(
    Linia{"R1000NG", {"KSW", "KQT"}, "Rura", true},
    Linia{"R1000", {"K"}, "Pierscien", false},
    Linia{"R600", {"KSW", "KQT"}, "Rura", true},
    Linia{"J600", {"K"}, "Rura", true},
    Linia{"R425", {"KSW", "KQT"}, "Rura", true},
    Linia{"J425", {"K"}, "Rura", true},
    Linia{"J400", {"K", "KQT"}, "RuraKiel", true},
    Linia{"J315", {"K"}, "Rura", true}),
    [](const auto& info) { return std::string(info.param.Typ); });

// Custom orders: the form per line, and the base channels a user can pick for it.
TEST_F(KatalogTest, CustomOrderFormsHaveTheirBaseChannels) {
    const std::vector<Wiersz> oczekiwane{
        {"Krocce", "J400"}, {"Krocce", "R425"}, {"Krocce", "R600"},
        {"Rozpr", "R1000NG"}, {"Rozpr", "R600"}, {"Rury", "R425"}, {"Rury", "R600"}};
    // The list must match exactly, in the order given by ORDER BY, so an added or removed form
    // also fails.
    EXPECT_EQ(Baza().Wiersze("SELECT TypFormularza, TypStudni FROM V_Elementy WHERE Formularz = 1"
                             " ORDER BY TypFormularza, TypStudni"), oczekiwane);
    // Every Rury or Krocce form needs at least one base channel that points back at it.
    EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM V_Elementy f WHERE f.TypFormularza IN ('Rury', 'Krocce')"
                            " AND NOT EXISTS (SELECT 1 FROM V_ElementyKinetyBazowe b WHERE b.IndeksFormularza = f.Indeks)"),
              0);
    EXPECT_EQ(Baza().Liczba("SELECT count(*) FROM V_ElementyKinetyBazowe WHERE coalesce(RodzajKroccaKinety, '') = ''"
                            " OR coalesce(SrednicaKinety, '') = '' OR coalesce(TypKinety, '') = ''"), 0);
}

// The generator takes some parts as "the first of the line"; the data is ordered for it.
TEST_F(KatalogTest, FirstElementOfALineIsTheOneTheGeneratorNeeds) {
    const std::vector<Wiersz> przypadki{
        {"R600", "Kineta", "3120090100"},    // the base with a welded pipe bounds the lowest well
        {"R425", "Kineta", "3130090100"},
        {"R1000NG", "WlazZel", "3110200700"}, // short wells of any class get the D400 top
        {"R1000NG", "Pokrywa", "3110200200"},
        {"R1000NG", "Adapter", "3110200300"}};
    for (const auto& p : przypadki) {
        // With LIMIT 1 and no ORDER BY, the row is the first one the view yields, so this check
        // depends on the view's row order and not on any sort key.
        const auto w = Baza().Wiersze("SELECT Indeks FROM V_Elementy WHERE TypStudni = ? AND RelTyp = ? LIMIT 1",
                                      {p[0], p[1]});
        ASSERT_FALSE(w.empty()) << p[0] << " " << p[1];
        EXPECT_EQ(w[0][0], p[2]) << p[0] << " " << p[1];
    }
}

}  // namespace
