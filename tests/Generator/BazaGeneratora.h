#pragma once
// Throw-away catalogue files for the generator and cache tests: the shipped schema plus the
// test's own rows, or a copy of the shipped catalogue of the build.
#include "Instalacja.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <stdexcept>
#include <string>

class TBazaGeneratora {
public:
    explicit TBazaGeneratora(const QString& ATresc) : FSciezka(FTmp.path() + QStringLiteral("/baza.db")) {
        sqlite3* db = nullptr;
        if (sqlite3_open(FSciezka.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error("open");
        const QString sql = QString::fromUtf8(TInstalacjaTestowa::CzytajPlik(TInstalacjaTestowa::ZrodlaDanych() + QStringLiteral("/sql/00_schema.sql")));
        char* blad = nullptr;
        const QByteArray calosc = (QStringLiteral("BEGIN;\n") + sql + QLatin1Char('\n') + ATresc + QStringLiteral("\nCOMMIT;")).toUtf8();
        const int rc = sqlite3_exec(db, calosc.constData(), nullptr, nullptr, &blad);
        const std::string tekst = blad ? blad : "";
        sqlite3_free(blad);
        sqlite3_close(db);
        if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL: " + tekst);
    }

    // A private copy of the build's shipped catalogue; empty path when the build has none.
    struct TKatalog {};
    explicit TBazaGeneratora(TKatalog) : FSciezka(FTmp.path() + QStringLiteral("/ZAMB_Sarvo.db")) {
        if (!QFile::copy(SciezkaKatalogu(), FSciezka)) FSciezka.clear();
    }

    static QString SciezkaKatalogu() { return qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Start/ZAMB_Sarvo.db"); }

    const QString& Sciezka() const { return FSciezka; }

private:
    QTemporaryDir FTmp;
    QString FSciezka;
};
