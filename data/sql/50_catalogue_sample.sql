-- A small but complete sample catalogue: two product lines (Rivol 1000 and Rivol 600), every
-- table filled, enough for the program to start, price, generate and optimise. The shipped
-- catalogue replaces this file with content files of its own.

INSERT INTO Konfiguracja (DataBazy, DataCennika, DataProgramu, WersjaProgramu)
VALUES ('2026-11-02', '2026-11-02', '2026-10-15', '3.1.22');

INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES
    ('KIN', 'Kinety', 1, 1),
    ('TRZ', 'Rury trzonowe', 1, 2),
    ('ZWI', 'Zwieńczenia', 1, 3),
    ('ZEL', 'Włazy i wpusty żeliwne', 1, 4),
    ('DOD', 'Akcesoria', 1, 5),
    ('STA', 'Wycofane', 0, 6);

INSERT INTO Slown_NaglowkiKolumn (Id, Lp) VALUES
    ('160', 1), ('200', 2), ('250', 3), ('315', 4), ('400', 5);

INSERT INTO Slown_NaglowkiWierszy (Id, Lp) VALUES
    ('0', 1), ('15', 2), ('30', 3), ('45', 4), ('90', 5), ('MON', 6);

INSERT INTO Elementy (Indeks, SAP, EAN, Nazwa, NazwaDluga, NazwaAngielska, NaglowekWiersza,
    NaglowekKolumny, IdTypElementu, IdRodzajUpustu, IdTypZwienczenia, IdRelTyp, IdTypFormularza,
    HMin, HMax, HZlacz, Lp, PredefGrupa, Aktywny, Predef, Formularz, FormularzDomyslny,
    Optymalizowany, Cena, Rysunek, RysunekFormularza, RodzajKroccaKinety, SrednicaKinety,
    TypKinety, DataUtworzenia, DataZmiany) VALUES
-- Rivol 1000: channel bases
    ('K1000-200-0', '4100200', '5901234100200', 'Kineta R1000 DN200 0°', 'Kineta studni Rivol 1000, wylot DN200, przelot prosty', 'Channel base R1000 DN200 0°', '0', '200', 'K', 'KIN', NULL, 'Kineta', NULL, 800, 800, NULL, 10, NULL, 1, 0, 0, 0, 0, 4350.00, 'k1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('K1000-200-45', '4100245', '5901234100245', 'Kineta R1000 DN200 45°', 'Kineta studni Rivol 1000, wylot DN200, kąt 45°', 'Channel base R1000 DN200 45°', '45', '200', 'K', 'KIN', NULL, 'Kineta', NULL, 800, 800, NULL, 11, NULL, 1, 0, 0, 0, 0, 4620.00, 'k1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('K1000-315-0', '4100315', '5901234100315', 'Kineta R1000 DN315 0°', 'Kineta studni Rivol 1000, wylot DN315, przelot prosty', 'Channel base R1000 DN315 0°', '0', '315', 'K', 'KIN', NULL, 'Kineta', NULL, 900, 900, NULL, 12, NULL, 1, 0, 0, 0, 0, 5980.00, 'k1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('KSW1000-200-0', '4110200', '5901234110200', 'Kineta R1000 SW DN200 0°', 'Kineta studni Rivol 1000 z kielichami SW, wylot DN200', 'Channel base R1000 SW DN200 0°', '0', '200', 'KSW', 'KIN', NULL, 'Kineta', NULL, 800, 800, NULL, 13, NULL, 1, 0, 0, 0, 0, 4480.00, 'k1000sw.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('KQT1000-250-0', '4120250', '5901234120250', 'Kineta R1000 QT DN250 0°', 'Kineta studni Rivol 1000 z kielichami QT, wylot DN250', 'Channel base R1000 QT DN250 0°', '0', '250', 'KQT', 'KIN', NULL, 'Kineta', NULL, 850, 850, NULL, 14, NULL, 1, 0, 0, 0, 0, 5120.00, 'k1000qt.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
-- Rivol 1000: shaft
    ('R1000-1000', '4131000', '5901234131000', 'Rura trzonowa R1000 1,0 m', 'Rura trzonowa karbowana DN1000, długość 1 m', 'Riser pipe R1000 1.0 m', NULL, NULL, 'T', 'TRZ', NULL, 'Rura', NULL, 250, 1000, 120, 20, 1, 1, 1, 0, 0, 1, 820.00, 'r1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('R1000-2000', '4132000', '5901234132000', 'Rura trzonowa R1000 2,0 m', 'Rura trzonowa karbowana DN1000, długość 2 m', 'Riser pipe R1000 2.0 m', NULL, NULL, 'T', 'TRZ', NULL, 'Rura', NULL, 250, 2000, 120, 21, 1, 1, 1, 0, 0, 1, 1590.00, 'r1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('R1000-3000', '4133000', '5901234133000', 'Rura trzonowa R1000 3,0 m', 'Rura trzonowa karbowana DN1000, długość 3 m', 'Riser pipe R1000 3.0 m', NULL, NULL, 'T', 'TRZ', NULL, 'Rura', NULL, 250, 3000, 120, 22, 1, 1, 1, 0, 0, 1, 2340.00, 'r1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('U1000', '4140000', '5901234140000', 'Uszczelka R1000', 'Uszczelka rury trzonowej DN1000', 'Seal R1000', NULL, NULL, 'T', 'TRZ', NULL, 'Uszczelka', NULL, 0, 0, NULL, 23, NULL, 1, 0, 0, 0, 0, 145.00, 'u1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('Z1000', '4150000', '5901234150000', 'Dwuzłączka R1000', 'Dwuzłączka rur trzonowych DN1000', 'Double coupler R1000', NULL, NULL, 'T', 'TRZ', NULL, 'Zlaczka', NULL, 120, 120, NULL, 24, NULL, 1, 0, 0, 0, 0, 540.00, 'z1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
-- Rivol 1000: closure
    ('S1000-625', '4160625', '5901234160625', 'Stożek R1000/625', 'Stożek mimośrodowy DN1000/625', 'Cone R1000/625', NULL, NULL, 'Z', 'ZWI', 'STOZ', 'Stozek', NULL, 600, 600, NULL, 30, NULL, 1, 0, 0, 0, 0, 1890.00, 's1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('PO1000', '4170000', '5901234170000', 'Pierścień odciążający R1000', 'Pierścień odciążający żelbetowy pod właz DN600', 'Load-relieving ring R1000', NULL, NULL, 'Z', 'ZWI', 'PIER', 'PierscienOdcZel', NULL, 200, 200, NULL, 31, NULL, 1, 0, 0, 0, 0, 640.00, 'po1000.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('W600-A15', '4180015', '5901234180015', 'Właz żeliwny DN600 A15', 'Właz żeliwny DN600, klasa A15', 'Cast-iron manhole top DN600 A15', NULL, NULL, 'Z', 'ZEL', 'WLAZ', 'WlazZel', NULL, 110, 110, NULL, 32, NULL, 1, 0, 0, 0, 0, 520.00, 'w600.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('W600-B125', '4180125', '5901234180125', 'Właz żeliwny DN600 B125', 'Właz żeliwny DN600, klasa B125', 'Cast-iron manhole top DN600 B125', NULL, NULL, 'Z', 'ZEL', 'WLAZ', 'WlazZel', NULL, 125, 125, NULL, 33, NULL, 1, 0, 0, 0, 0, 810.00, 'w600.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('W600-D400', '4180400', '5901234180400', 'Właz żeliwny DN600 D400', 'Właz żeliwny DN600, klasa D400', 'Cast-iron manhole top DN600 D400', NULL, NULL, 'Z', 'ZEL', 'WLAZ', 'WlazZel', NULL, 160, 160, NULL, 34, NULL, 1, 0, 0, 0, 0, 1560.00, 'w600.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
-- Rivol 1000: accessories
    ('D1000-2000', '4190200', '5901234190200', 'Drabinka 2,0 m', 'Drabinka złazowa, 6 stopni', 'Ladder 2.0 m', NULL, NULL, 'D', 'DOD', NULL, 'Drabinka', NULL, 300, 2000, NULL, 40, 2, 1, 0, 0, 0, 1, 980.00, 'drabinka.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('D1000-4000', '4190400', '5901234190400', 'Drabinka 4,0 m', 'Drabinka złazowa, 13 stopni', 'Ladder 4.0 m', NULL, NULL, 'D', 'DOD', NULL, 'Drabinka', NULL, 300, 4000, NULL, 41, 2, 1, 0, 0, 0, 1, 1860.00, 'drabinka.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('OB-DR', '4191000', '5901234191000', 'Obejma drabinki', 'Obejma mocująca drabinkę do rury trzonowej', 'Ladder clamp', NULL, NULL, 'D', 'DOD', NULL, 'ObejmaDrab', NULL, 0, 0, NULL, 42, NULL, 1, 0, 0, 0, 0, 42.00, 'obejma.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
-- Rivol 600: channel bases, custom order with shaft pipe, shaft and closure
    ('K600-160-0', '4200160', '5901234200160', 'Kineta R600 DN160 0°', 'Kineta studni Rivol 600, wylot DN160, przelot prosty', 'Channel base R600 DN160 0°', '0', '160', 'K', 'KIN', NULL, 'Kineta', NULL, 480, 480, NULL, 50, NULL, 1, 0, 0, 0, 0, 1240.00, 'k600.jpg', NULL, 'bez króćców', '160', 'przelotowa', '2026-01-10', '2026-11-02'),
    ('K600-200-MON', '4200200', '5901234200200', 'Kineta R600 DN200 monolit', 'Kineta monolityczna studni Rivol 600', 'Monolithic channel base R600', 'MON', NULL, 'K', 'KIN', NULL, 'Kineta', NULL, 520, 520, NULL, 51, NULL, 1, 0, 0, 0, 0, '1480,50', 'k600mon.jpg', NULL, 'bez króćców', '200', 'monolityczna', '2026-01-10', '2026-11-02'),
    ('KF600-RURY', '4209000', NULL, 'Kineta R600 z rurą trzonową', 'Kineta studni Rivol 600 z dospawaną rurą trzonową, na zamówienie', 'Channel base R600 with riser pipe', NULL, NULL, 'K', 'KIN', NULL, 'Kineta', 'Rury', 480, 480, NULL, 52, NULL, 1, 0, 1, 1, 0, 2650.00, 'k600.jpg', 'form_rury.jpg', NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('R600-1000', '4231000', '5901234231000', 'Rura trzonowa R600 1,0 m', 'Rura trzonowa karbowana DN600, długość 1 m', 'Riser pipe R600 1.0 m', NULL, NULL, 'T', 'TRZ', NULL, 'Rura', NULL, 200, 1000, NULL, 60, 3, 1, 1, 0, 0, 1, 330.00, 'r600.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('R600-2000', '4232000', '5901234232000', 'Rura trzonowa R600 2,0 m', 'Rura trzonowa karbowana DN600, długość 2 m', 'Riser pipe R600 2.0 m', NULL, NULL, 'T', 'TRZ', NULL, 'Rura', NULL, 200, 2000, NULL, 61, 3, 1, 1, 0, 0, 1, 640.00, 'r600.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('U600', '4240000', '5901234240000', 'Uszczelka R600', 'Uszczelka rury trzonowej DN600', 'Seal R600', NULL, NULL, 'T', 'TRZ', NULL, 'Uszczelka', NULL, 0, 0, NULL, 62, NULL, 1, 0, 0, 0, 0, 48.00, 'u600.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('RT500-375', '4250375', '5901234250375', 'Rura teleskopowa DN500 375 mm', 'Rura teleskopowa DN500 z uszczelką, 375 mm', 'Telescopic pipe DN500 375 mm', NULL, NULL, 'Z', 'ZWI', 'RURTEL', 'RuraTel', NULL, 230, 375, NULL, 70, NULL, 1, 0, 0, 0, 0, 390.00, 'rt500.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('WL500-A15', '4260015', '5901234260015', 'Właz PP DN500 A15', 'Właz z tworzywa DN500, klasa A15', 'Plastic manhole top DN500 A15', NULL, NULL, 'Z', 'ZWI', 'WLAZ', 'WlazPP', NULL, 60, 60, NULL, 71, NULL, 1, 0, 0, 0, 0, 260.00, 'wl500.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
    ('WL500-D400', '4260400', '5901234260400', 'Właz żeliwny DN500 D400', 'Właz żeliwny na rurę teleskopową DN500, klasa D400', 'Cast-iron manhole top DN500 D400', NULL, NULL, 'Z', 'ZEL', 'WLAZ', 'WlazZel', NULL, 140, 140, NULL, 72, NULL, 1, 0, 0, 0, 0, 1380.00, 'wl500.jpg', NULL, NULL, NULL, NULL, '2026-01-10', '2026-11-02'),
-- Withdrawn: kept for the record, shown nowhere
    ('K1000-160-0', '4100160', NULL, 'Kineta R1000 DN160 0° (wycofana)', NULL, NULL, '0', '160', 'K', 'STA', NULL, 'Kineta', NULL, 780, 780, NULL, 99, NULL, 0, 0, 0, 0, 0, 4100.00, NULL, NULL, NULL, NULL, NULL, '2024-01-10', '2026-01-10');

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni) VALUES
    ('K1000-200-0', 'R1000'), ('K1000-200-45', 'R1000'), ('K1000-315-0', 'R1000'),
    ('KSW1000-200-0', 'R1000'), ('KQT1000-250-0', 'R1000'),
    ('R1000-1000', 'R1000'), ('R1000-2000', 'R1000'), ('R1000-3000', 'R1000'),
    ('U1000', 'R1000'), ('Z1000', 'R1000'),
    ('S1000-625', 'R1000'), ('PO1000', 'R1000'),
    ('W600-A15', 'R1000'), ('W600-B125', 'R1000'), ('W600-D400', 'R1000'),
    ('D1000-2000', 'R1000'), ('D1000-4000', 'R1000'), ('OB-DR', 'R1000'),
    ('K600-160-0', 'R600'), ('K600-200-MON', 'R600'), ('KF600-RURY', 'R600'),
    ('R600-1000', 'R600'), ('R600-2000', 'R600'), ('U600', 'R600'),
    ('RT500-375', 'R600'), ('WL500-A15', 'R600'), ('WL500-D400', 'R600'),
    ('K1000-160-0', 'R1000');

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia) VALUES
    ('S1000-625', 'R1000', 'A15'), ('S1000-625', 'R1000', 'B125'), ('S1000-625', 'R1000', 'D400'),
    ('PO1000', 'R1000', 'B125'), ('PO1000', 'R1000', 'D400'),
    ('W600-A15', 'R1000', 'A15'), ('W600-B125', 'R1000', 'B125'), ('W600-D400', 'R1000', 'D400'),
    ('RT500-375', 'R600', 'A15'), ('RT500-375', 'R600', 'B125'), ('RT500-375', 'R600', 'D400'),
    ('WL500-A15', 'R600', 'A15'), ('WL500-D400', 'R600', 'B125'), ('WL500-D400', 'R600', 'D400');

INSERT INTO KinetyBazowe (IdIndeksFormularza, IdIndeks, Lp) VALUES
    ('KF600-RURY', 'K600-160-0', 1), ('KF600-RURY', 'K600-200-MON', 2);

-- Lower element, upper element, layer.
INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc) VALUES
    ('R1000', 'Kineta', 'Uszczelka', 0), ('R1000', 'Uszczelka', 'Rura', 0),
    ('R1000', 'Rura', 'Uszczelka', 0), ('R1000', 'Uszczelka', 'Zlaczka', 0),
    ('R1000', 'Zlaczka', 'Uszczelka', 0), ('R1000', 'Uszczelka', 'Stozek', 0),
    ('R1000', 'Stozek', 'PierscienOdcZel', 0), ('R1000', 'Stozek', 'WlazZel', 0),
    ('R1000', 'PierscienOdcZel', 'WlazZel', 0),
    ('R1000', 'Kineta', 'Rura', 1), ('R1000', 'Rura', 'Stozek', 1), ('R1000', 'Rura', 'Rura', 1),
    ('R600', 'Kineta', 'Uszczelka', 0), ('R600', 'Uszczelka', 'Rura', 0),
    ('R600', 'Rura', 'Uszczelka', 0), ('R600', 'Rura', 'RuraTel', 0),
    ('R600', 'Kineta', 'RuraTel', 0), ('R600', 'RuraTel', 'WlazPP', 0),
    ('R600', 'RuraTel', 'WlazZel', 0),
    ('R600', 'Kineta', 'Rura', 1);

INSERT INTO Int_RysunkiStudniKlasyZwienczen (IdTypStudni, IdKlasaZwienczenia, Lp, Nazwa, IdObrazek) VALUES
    ('R1000', 'A15', 1, 'Przekrój studni R1000 A15', 'rys_r1000_a15.jpg'),
    ('R1000', 'B125', 1, 'Przekrój studni R1000 B125', 'rys_r1000_b125.jpg'),
    ('R1000', 'D400', 1, 'Przekrój studni R1000 D400', 'rys_r1000_d400.jpg'),
    ('R1000', 'D400', 2, 'Pierścień odciążający', 'rys_po1000.jpg'),
    ('R600', 'A15', 1, 'Przekrój studni R600 A15', 'rys_r600_a15.jpg'),
    ('R600', 'D400', 1, 'Przekrój studni R600 D400', 'rys_r600_d400.jpg');

-- Fixed part first (base, closure, clamp), then one representative of each height family.
INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('W600-A15', 'R1000', 'A15', 1, '-1'), ('S1000-625', 'R1000', 'A15', 1, '-1'),
    ('K1000-200-0', 'R1000', 'A15', 1, '-1'), ('OB-DR', 'R1000', 'A15', 1, '-1'),
    ('R1000-1000', 'R1000', 'A15', 1, '-1'), ('U1000', 'R1000', 'A15', 1, '-1'),
    ('Z1000', 'R1000', 'A15', 1, '-1'), ('D1000-2000', 'R1000', 'A15', 1, '-1'),
    ('W600-D400', 'R1000', 'D400', 1, '-1'), ('PO1000', 'R1000', 'D400', 1, '-1'),
    ('S1000-625', 'R1000', 'D400', 1, '-1'), ('K1000-200-0', 'R1000', 'D400', 1, '-1'),
    ('OB-DR', 'R1000', 'D400', 1, '-1'),
    ('R1000-1000', 'R1000', 'D400', 1, '-1'), ('U1000', 'R1000', 'D400', 1, '-1'),
    ('Z1000', 'R1000', 'D400', 1, '-1'), ('D1000-2000', 'R1000', 'D400', 1, '-1'),
    ('WL500-A15', 'R600', 'A15', 1, '-1'), ('RT500-375', 'R600', 'A15', 1, '-1'),
    ('K600-160-0', 'R600', 'A15', 1, '-1'),
    ('R600-1000', 'R600', 'A15', 1, '-1'), ('U600', 'R600', 'A15', 1, '-1');

INSERT INTO y_UstFabryczneWzorceUpustow (Nazwa, UstawienieFabryczne) VALUES
    ('Hurtownia', '-1'), ('Wykonawca', '-1');

INSERT INTO y_UstFabryczneUpusty (IdWzorzecUpustu, IdRodzajUpustu, Upust) VALUES
    ('Hurtownia', 'KIN', 25), ('Hurtownia', 'TRZ', 30), ('Hurtownia', 'ZWI', 20),
    ('Hurtownia', 'ZEL', 15), ('Hurtownia', 'DOD', 10),
    ('Wykonawca', 'KIN', 12.5), ('Wykonawca', 'TRZ', 15), ('Wykonawca', 'ZWI', 10),
    ('Wykonawca', 'ZEL', 5), ('Wykonawca', 'DOD', 5);

-- The user's list starts as the factory set.
INSERT INTO WzorceUpustow (Nazwa, UstawienieFabryczne)
SELECT Nazwa, UstawienieFabryczne FROM y_UstFabryczneWzorceUpustow ORDER BY Nazwa;

INSERT INTO Upusty (IdWzorzecUpustu, IdRodzajUpustu, Upust)
SELECT IdWzorzecUpustu, IdRodzajUpustu, Upust FROM y_UstFabryczneUpusty ORDER BY IdWzorzecUpustu, IdRodzajUpustu;
