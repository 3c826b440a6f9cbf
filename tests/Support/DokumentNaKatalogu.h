#pragma once
// The shipped catalogue (a private copy), the installation's message texts and the relation table,
// with undo switched on: what the windows and the batch tool run the documents on.
#include "Dane/TDane.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TProjekt.h"
#include "Encje/TRelacje.h"
#include "Encje/TStudnia.h"
#include "Instalacja.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class DokumentNaKatalogu : public ::testing::Test {
protected:
    void SetUp() override {
        FSciezkaBazy = FTmp.path() + QStringLiteral("/ZAMB_Sarvo.db");
        ASSERT_TRUE(QFile::copy(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Start/ZAMB_Sarvo.db"), FSciezkaBazy));
        FUstawienia = std::make_unique<TUstawieniaStale>(FInstalacja.SciezkaProgramu(), QString());
        FPoprzednie = UstawieniaStale();
        UstawUstawieniaStale(FUstawienia.get());
        FDane = std::make_unique<TDane>(FSciezkaBazy);
        FDane->WczytajTabliceRelacji();
        UstawDane(FDane.get());
        THistoriaUstawienia::UstawDomyslne();
    }
    void TearDown() override {
        THistoriaUstawienia::Wlaczona = false;
        UstawDane(nullptr);
        FDane.reset();
        UstawUstawieniaStale(FPoprzednie);
        TRelacje::Wyczysc();
    }

    static TParametryStudni Parametry(const char* ANazwa, TTypStudni ATyp, double AH, TKlasaZwienczenia AKlasa = kzD400) {
        TParametryStudni p;
        p.Nazwa = QString::fromUtf8(ANazwa);
        p.Typ = ATyp;
        p.Klasa = AKlasa;
        p.RzDnaM = 100;
        p.RzTerenuM = 100 + AH;
        return p;
    }

    // A project of three generated wells: S1 R1000NG 2.5 m, S2 R600 1.8 m x2, S3 J400 2.2 m.
    void TrzyStudnie(TDokumentProjektu& D) {
        D.DodajStudniePredef(Parametry("S1", stR1000NG, 2.5));
        auto p2 = Parametry("S2", stR600, 1.8, kzB125);
        p2.LiczbaSztuk = 2;
        D.DodajStudniePredef(p2);
        D.DodajStudniePredef(Parametry("S3", stJ400, 2.2, kzA15));
    }

    QString Plik(const QString& ANazwa) const { return FTmp.path() + QLatin1Char('/') + ANazwa; }

    QTemporaryDir FTmp;
    QString FSciezkaBazy;
    TInstalacjaTestowa FInstalacja;
    std::unique_ptr<TUstawieniaStale> FUstawienia;
    TUstawieniaStale* FPoprzednie = nullptr;
    std::unique_ptr<TDane> FDane;
};


// Readable texts in failure messages.
inline void PrintTo(const QString& S, std::ostream* O) { *O << '"' << S.toStdString() << '"'; }
