/*
 * Provides a gtest fixture whose tests run against a test database built from a small SQL
 * catalogue of channel bases, pipes, connectors, seals, ladders and clamps. SetUp hands FDane to
 * UstawDane and TearDown clears it, so each test works on its own catalogue. Studnia adds a well
 * to the project, gives it the channel base for its type, sets its height so the shaft above the
 * base is AHRur, then adds the named elements and accessories.
 */
#pragma once
// A small catalogue with 6 m stock pipes and a 5.23 m stock ladder, and wells of a chosen shaft length.
#include "BazaTestowa.h"

#include "Dane/TDane.h"
#include "Encje/Optymalizacja.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TProjekt.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// In this catalogue the Optymalizowany column is 1 for every pipe, connector, seal, ladder and
// clamp, and 0 for the three channel bases.
inline QString KatalogOptymalizacji() {
    return QStringLiteral(R"SQL(
INSERT INTO Konfiguracja VALUES ('2026-03-01', '2026-02-15', '2026-01-20', '3.1.0');
INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES ('KIN', 'Kinety', 1, 1), ('TRZ', 'Rury', 1, 2), ('DOD', 'Dodatki', 1, 3);
INSERT INTO Elementy (Indeks, Nazwa, IdTypElementu, IdRodzajUpustu, IdRelTyp, IdTypFormularza, HMin, HMax, HZlacz,
    PredefGrupa, Optymalizowany, Cena, Lp) VALUES
 ('KN', 'Kineta NG', 'K', 'KIN', 'Kineta', NULL, 500, 500, NULL, NULL, 0, 4000, 1),
 ('K6', 'Kineta 600', 'K', 'KIN', 'Kineta', NULL, 400, 400, NULL, NULL, 0, 900, 2),
 ('K4', 'Kineta 400', 'K', 'KIN', 'Kineta', NULL, 300, 300, NULL, NULL, 0, 600, 3),
 ('RN3', 'Rura NG 3 m', 'T', 'TRZ', 'Rura', NULL, 250, 3000, NULL, 1, 1, 1500, 4),
 ('RN6', 'Rura NG 6 m', 'T', 'TRZ', 'Rura', NULL, 250, 6000, NULL, 1, 1, 2700, 5),
 ('R66', 'Rura 600 6 m', 'T', 'TRZ', 'Rura', NULL, 250, 6000, NULL, 4, 1, 1800, 6),
 ('R46', 'Rura 400 6 m', 'T', 'TRZ', 'Rura', NULL, 250, 6000, NULL, 5, 1, 1200, 7),
 ('R36', 'Rura 315 6 m', 'T', 'TRZ', 'Rura', NULL, 250, 6000, NULL, NULL, 1, 900, 8),
 ('Z6', 'Złączka 600', 'T', 'TRZ', 'Zlaczka', NULL, 100, 100, 100, NULL, 1, 50, 9),
 ('Z4', 'Złączka 400', 'T', 'TRZ', 'Zlaczka', NULL, 100, 100, 100, NULL, 1, 40, 10),
 ('UN', 'Uszczelka NG', 'T', 'TRZ', 'Uszczelka', NULL, 0, 0, NULL, NULL, 1, 30, 11),
 ('DN', 'Drabinka 5,23 m', 'D', 'DOD', 'Drabinka', NULL, 300, 5230, NULL, 2, 1, 700, 12),
 ('ON', 'Obejma', 'D', 'DOD', 'ObejmaDrab', NULL, 0, 0, NULL, NULL, 1, 40, 13);
INSERT INTO Elementy_TypyStudni VALUES ('KN', 'R1000NG'), ('K6', 'R600'), ('K6', 'J600'), ('K4', 'J400'), ('K4', 'J315'),
    ('RN3', 'R1000NG'), ('RN6', 'R1000NG'), ('R66', 'R600'), ('R66', 'J600'), ('R46', 'J400'), ('R36', 'J315'),
    ('Z6', 'R600'), ('Z6', 'J600'), ('Z4', 'J400'), ('UN', 'R1000NG'), ('DN', 'R1000NG'), ('ON', 'R1000NG');
)SQL");
}

class OptymalizacjaNaKatalogu : public ::testing::Test {
protected:
    void SetUp() override { UstawDane(&FDane); }
    void TearDown() override { UstawDane(nullptr); }

    // Reads the catalogue element AIndeks into a new element with no owner. TOwned frees it if
    // reading fails, and release hands ownership to the caller, who must add it to a well.
    TElement* Element(const char* AIndeks, int ALSztuk = 1) {
        TOwned<TElement> e(new TElement(nullptr));
        FDane.CzytajElement(e.get(), QString::fromLatin1(AIndeks));
        e->UstawLSztuk(ALSztuk);
        return e.release();
    }

    // Every type other than R1000NG, R600 and J600 falls through to K4, so J400 and J315 share
    // that base.
    static const char* Kineta(TTypStudni ATyp) {
        if (ATyp == stR1000NG) return "KN";
        if (ATyp == stR600 || ATyp == stJ600) return "K6";
        return "K4";
    }

    // A well of shaft length AHRur: its channel base, then the given elements and accessories.
    TStudnia* Studnia(TProjekt& P, const char* ANazwa, TTypStudni ATyp, double AHRur, int ALiczbaSztuk = 1,
                      const std::vector<const char*>& AElementy = {}) {
        auto* s = new TStudnia(P.StudList());
        s->SetNazwa(QString::fromLatin1(ANazwa));
        s->UstawTypStudni(ATyp);
        s->SetLiczbaSztuk(ALiczbaSztuk);
        P.StudList()->Add(s);
        TElement* k = Element(Kineta(ATyp));
        s->SetRzTerenuM(100);
        // The well height in metres includes the base: for an R600 well with K6 (Hmax 400) and
        // AHRur 2500 it is (2500 + 400) / 1000 = 2.9.
        s->SetHStudniM((AHRur + k->Hmax()) / 1000.0);
        s->AddElementAlboDodatek(k);
        for (const char* i : AElementy) s->AddElementAlboDodatek(Element(i));
        return s;
    }

    // FBaza is declared before FDane, so it is built first and its path already exists when FDane
    // opens it.
    TBazaTestowa FBaza{KatalogOptymalizacji()};
    TDane FDane{FBaza.Sciezka()};
};
