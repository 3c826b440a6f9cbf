/*
 * Sets up the catalogue database and a fixture that wires it in for project tests. Each test gets
 * a new TBazaTestowa seeded with KatalogProjektu(), a TDane opened on its path and installed with
 * UstawDane, and a model-defaults source that names new projects. Element() reads one catalogue
 * row into a new TElement. DodajStudnie() builds a well in a project's list and fills it through
 * AddElementAlboDodatek, so a test can describe a well as a list of index and count pairs.
 * TearDown removes the defaults source and the data pointer before the members are destroyed.
 */
#pragma once
// A small catalogue and a project built on it: wells are filled with elements read by index.
#include "BazaTestowa.h"

#include "Dane/TDane.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TProjekt.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// The seed script has four discount categories, of which only three are active, and ten priced
// elements with the well types each may go into. No connector row names R1000NG, which is why the
// project tests expect a blank default connector for that type. The prices here are the ones the
// price tests multiply out.
inline QString KatalogProjektu() {
    return QStringLiteral(R"SQL(
INSERT INTO Konfiguracja VALUES ('2026-03-01', '2026-02-15', '2026-01-20', '3.1.0');
INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES
    ('KIN', 'Kinety', 1, 1), ('TRZ', 'Rury', 1, 2), ('DOD', 'Dodatki', 1, 3), ('STA', 'Wycofane', 0, 4);
INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, IdRodzajUpustu, IdRelTyp, IdTypFormularza, HMin, HMax, HZlacz,
    PredefGrupa, Optymalizowany, Cena, Lp) VALUES
 ('KN', 'Kineta NG', 'K', 'KIN', 'Kineta', NULL, 500, 500, NULL, NULL, 0, 4000, 1),
 ('KK', 'Kineta z króćcami', 'K', 'KIN', 'Kineta', 'Krocce', 500, 500, NULL, NULL, 0, 5200, 2),
 ('K6', 'Kineta 600', 'K', 'KIN', 'Kineta', NULL, 400, 400, NULL, NULL, 0, 900, 3),
 ('RN', 'Rura NG 2 m', 'T', 'TRZ', 'Rura', NULL, 250, 2000, 100, 1, 1, 1000, 4),
 ('R6', 'Rura 600 3 m', 'T', 'TRZ', 'Rura', NULL, 250, 3000, 100, 1, 1, 600, 5),
 ('Z6', 'Złączka 600', 'T', 'TRZ', 'Zlaczka', NULL, 100, 100, NULL, NULL, 1, 50, 6),
 ('UN', 'Uszczelka NG', 'T', 'TRZ', 'Uszczelka', NULL, 0, 0, NULL, NULL, 1, 30, 7),
 ('DN', 'Drabinka', 'D', 'DOD', 'Drabinka', NULL, 300, 5230, NULL, 2, 1, 700, 8),
 ('ON', 'Obejma', 'D', 'DOD', 'ObejmaDrab', NULL, 0, 0, NULL, NULL, 1, 40, 9),
 ('WN', 'Właz', 'Z', 'STA', 'WlazZel', NULL, 110, 110, NULL, NULL, 0, 500, 10);
INSERT INTO Elementy_TypyStudni VALUES ('KN', 'R1000NG'), ('KK', 'R1000NG'), ('KK', 'R600'), ('K6', 'R600'),
    ('K6', 'J600'), ('RN', 'R1000NG'), ('R6', 'R600'), ('Z6', 'R600'), ('UN', 'R1000NG'), ('DN', 'R1000NG'),
    ('ON', 'R1000NG'), ('WN', 'R1000NG');
)SQL");
}

class ProjektNaKatalogu : public ::testing::Test {
protected:
    // The data pointer is installed before the defaults source, and TearDown undoes the two in
    // reverse order, so no installed pointer to FDane outlives this fixture.
    void SetUp() override {
        UstawDane(&FDane);
        UstawZrodloDomyslnychModelu([] {
            TDomyslneModelu d;
            d.DefNazwaProjektu = QStringLiteral("Osiedle Zielone");
            return d;
        });
    }
    void TearDown() override {
        UstawZrodloDomyslnychModelu({});
        UstawDane(nullptr);
    }

    // Element read from the catalogue by index, with its count.
    TElement* Element(const char* AIndeks, int ALSztuk = 1) {
        // TOwned holds the element while the row is read and the count set, then release hands it
        // to whatever the caller passes it to, such as a well or a list.
        TOwned<TElement> e(new TElement(nullptr));
        FDane.CzytajElement(e.get(), QString::fromLatin1(AIndeks));
        e->UstawLSztuk(ALSztuk);
        return e.release();
    }

    TStudnia* DodajStudnie(TProjekt& P, const char* ANazwa, TTypStudni ATyp, int ALiczbaSztuk,
                           const std::vector<std::pair<const char*, int>>& AElementy) {
        // The well is created with the project's well list as owner and added to it before any
        // elements go in, so the elements are added to a well that is already inside the project.
        auto* s = new TStudnia(P.StudList());
        s->SetNazwa(QString::fromLatin1(ANazwa));
        s->UstawTypStudni(ATyp);
        s->SetLiczbaSztuk(ALiczbaSztuk);
        P.StudList()->Add(s);
        for (const auto& [indeks, ile] : AElementy) s->AddElementAlboDodatek(Element(indeks, ile));
        return s;
    }

    // Members initialise in declaration order, so the database exists before FDane opens its path.
    TBazaTestowa FBaza{KatalogProjektu()};
    TDane FDane{FBaza.Sciezka()};
};
