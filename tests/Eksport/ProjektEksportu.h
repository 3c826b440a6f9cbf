/*
 * Fixture for the export tests. SetUp builds a test database from Katalog's SQL, opens TDane on
 * it, registers that data and a default-model source, then builds a project of three R600 wells.
 * TearDown undoes these in reverse order: the project first, then the model source, then the data.
 * Studnia adds a well and fills it with catalogue elements read by index. WlaczUpusty and
 * Optymalizuj prepare the cases that need discounts or forced optimisation, and TLocale sets the
 * default locale for one scope.
 */
#pragma once
// A small catalogue and a project of three R600 wells for the export suites: a name with a tab,
// quotes and XML specials, one that a spreadsheet would read as a formula, a plain one.
#include "BazaTestowa.h"

#include "Dane/TDane.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TElement.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <vector>

namespace {

QString Katalog() {
    // Three discount kinds and four R600 elements: a channel, a 6 m pipe (HMin 250, HMax 6000,
    // optimised), a coupler, and a manhole whose name holds quotes and XML special characters.
    return QStringLiteral(R"SQL(
INSERT INTO Konfiguracja VALUES ('2026-03-01', '2026-02-15', '2026-01-20', '3.1.0');
INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES
    ('KIN', 'Kinety', 1, 1), ('TRZ', 'Rury', 1, 2), ('ZWI', 'Zwieńczenia', 1, 3);
INSERT INTO Elementy (Indeks, SAP, Nazwa, IdTypElementu, IdRodzajUpustu, IdRelTyp, IdTypFormularza, HMin, HMax, HZlacz,
    PredefGrupa, Optymalizowany, Cena, Lp) VALUES
 ('K6', '600100', 'Kineta 600', 'K', 'KIN', 'Kineta', NULL, 400, 400, NULL, NULL, 0, 900, 1),
 ('R66', '600200', 'Rura 600 6 m', 'T', 'TRZ', 'Rura', NULL, 250, 6000, NULL, 4, 1, 1234.5, 2),
 ('Z6', '600300', 'Złączka 600', 'T', 'TRZ', 'Zlaczka', NULL, 100, 100, 100, NULL, 1, 50, 3),
 ('WZ', '600400', 'Właz "Ż" <&> 600', 'Z', 'ZWI', 'WlazZel', NULL, 110, 110, NULL, NULL, 0, 100, 4);
-- A manhole top: the wells list names it as the closure.
UPDATE Elementy SET IdTypZwienczenia = 'WLAZ' WHERE Indeks = 'WZ';
INSERT INTO Elementy_TypyStudni VALUES ('K6', 'R600'), ('R66', 'R600'), ('Z6', 'R600'), ('WZ', 'R600');
)SQL");
}

const QString NazwaS1 = QStringLiteral("Studnia \"A\" <&> żółw");
const QString NazwaProjektu = QStringLiteral("Osiedle \"Zielone\" <&> Łódź");
// Sets the default locale for one case and puts the test main's pl_PL back.
class TLocale {
public:
    // Cases create it as a local variable, so the locale goes back even when an ASSERT leaves the
    // scope early.
    explicit TLocale(const QLocale& L) { QLocale::setDefault(L); }
    ~TLocale() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

class Eksport : public ::testing::Test {
protected:
    void SetUp() override {
        UstawDane(&FDane);
        UstawZrodloDomyslnychModelu([] { return TDomyslneModelu{}; });
        P.reset(new TProjekt(nullptr));
        P->SetNazwa(NazwaProjektu);
        // K6 and WZ cost 900 + 100, giving this well a unit price of 1000, or 3000 for its three
        // pieces.
        Studnia(NazwaS1, 3, kzB125, 2.5, {"K6", "WZ"});
        Studnia(QStringLiteral("=SUMA(A1)"), 1, kzD400, 3.0, {"R66"});
        // WZ is listed before K6 here, so the detailed specification can show that each well keeps
        // its own element order.
        Studnia(QStringLiteral("Trzecia"), 1, kzA15, 1.0, {"WZ", "K6"});
    }
    void TearDown() override {
        P.reset();
        UstawZrodloDomyslnychModelu({});
        UstawDane(nullptr);
    }

    TStudnia* Studnia(const QString& ANazwa, int ALiczbaSztuk, TKlasaZwienczenia AKlasa, double AHM, const std::vector<const char*>& AElementy) {
        // The well is created with the project's list as its parent and then added to it. Each
        // element is read from the catalogue by index, and its ownership passes to the well.
        auto* s = new TStudnia(P->StudList());
        s->SetNazwa(ANazwa);
        s->UstawTypStudni(stR600);
        s->UstawKlasaZwienczenia(AKlasa);
        s->SetLiczbaSztuk(ALiczbaSztuk);
        s->SetRzTerenuM(100);
        s->SetHStudniM(AHM);
        P->StudList()->Add(s);
        for (const char* i : AElementy) {
            TOwned<TElement> e(new TElement(nullptr));
            FDane.CzytajElement(e.get(), QString::fromLatin1(i));
            s->AddElementAlboDodatek(e.release());
        }
        return s;
    }

    void WlaczUpusty() {
        P->UstawUpustyDzialaja(true);
        // Only the Kinety kind gets 12.5 %, so K6 is discounted and every other element keeps a
        // discount of 0.
        P->Upusty()->Items(QStringLiteral("Kinety"))->UstawUpust(12.5);
    }

    void Optymalizuj() {
        P->KonfiguracjaOptymalizacji()->UstawTryb(opWymuszona);
        P->OPoliczOptymalizacje(true);
        P->PrzeliczZestawienia();
    }

    // Members are initialised in declaration order, so the database exists before TDane opens its
    // path.
    TBazaTestowa FBaza{Katalog()};
    TDane FDane{FBaza.Sciezka()};
    TOwned<TProjekt> P;
};

}  // namespace
