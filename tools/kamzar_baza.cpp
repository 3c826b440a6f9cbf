// Builds the shipped catalogue database from SQL sources.
//
//   kamzar_baza <output.db> <file.sql>...
//
// The files run in the order given, in one transaction with foreign keys enforced, into a fresh
// database written beside the output and renamed over it only when everything passed, so a
// failed build never leaves a half-filled catalogue behind.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Baza {
    sqlite3* db = nullptr;
    ~Baza() { sqlite3_close(db); }
};

bool Wykonaj(sqlite3* db, const std::string& sql, const std::string& skad) {
    char* blad = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &blad) == SQLITE_OK) return true;
    std::cerr << skad << ": " << (blad ? blad : sqlite3_errmsg(db)) << '\n';
    sqlite3_free(blad);
    return false;
}

// Every row of a check pragma is a finding, except the single "ok" of integrity_check.
bool Sprawdz(sqlite3* db, const char* pragma) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) != SQLITE_OK) {
        std::cerr << pragma << ": " << sqlite3_errmsg(db) << '\n';
        return false;
    }
    bool czysto = true;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string wiersz;
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto* t = sqlite3_column_text(st, i);
            if (i) wiersz += " | ";
            wiersz += t ? reinterpret_cast<const char*>(t) : "NULL";
        }
        if (wiersz == "ok") continue;
        std::cerr << pragma << ": " << wiersz << '\n';
        czysto = false;
    }
    sqlite3_finalize(st);
    return czysto;
}

bool Zbuduj(const fs::path& cel, const std::vector<fs::path>& pliki) {
    Baza b;
    if (sqlite3_open(cel.string().c_str(), &b.db) != SQLITE_OK) {
        std::cerr << cel.string() << ": " << sqlite3_errmsg(b.db) << '\n';
        return false;
    }
    if (!Wykonaj(b.db, "PRAGMA foreign_keys = ON; BEGIN;", "start")) return false;
    for (const auto& p : pliki) {
        std::ifstream in(p, std::ios::binary);
        if (!in) {
            std::cerr << p.string() << ": cannot read\n";
            return false;
        }
        std::ostringstream tekst;
        tekst << in.rdbuf();
        if (!Wykonaj(b.db, tekst.str(), p.string())) return false;
    }
    if (!Wykonaj(b.db, "COMMIT;", "commit")) return false;
    return Sprawdz(b.db, "PRAGMA integrity_check") && Sprawdz(b.db, "PRAGMA foreign_key_check") &&
           Wykonaj(b.db, "VACUUM;", "vacuum");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: kamzar_baza <output.db> <file.sql>...\n";
        return 2;
    }
    const fs::path cel = fs::absolute(argv[1]);
    std::vector<fs::path> pliki(argv + 2, argv + argc);
    fs::path tymczasowy = cel;
    tymczasowy += ".tmp";

    std::error_code ec;
    fs::create_directories(cel.parent_path(), ec);
    fs::remove(tymczasowy, ec);
    const bool ok = Zbuduj(tymczasowy, pliki);
    if (ok) fs::rename(tymczasowy, cel, ec);
    if (!ok || ec) {
        if (ec) std::cerr << cel.string() << ": " << ec.message() << '\n';
        fs::remove(tymczasowy, ec);
        return 1;
    }
    return 0;
}
