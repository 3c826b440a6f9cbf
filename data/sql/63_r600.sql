-- R600: DN600 chamber of corrugated pipe joined by sealed couplers; a DN500 telescopic pipe in
-- the shaft carries the closure. J600 (64_j600.sql) uses the same shaft and closure parts.
--
-- Stack, bottom to top: SW or QT channel base, seal, shaft pipe, seal, telescopic-pipe seal,
-- telescopic pipe 375, then a PE cover (A15), a load-relieving ring and cast-iron top (B125) or
-- a TAR relieving cone and cast-iron top (D400). Gully tops are not offered: on this line they
-- would need an adapter, and any adapter is reported as wrong for the telescopic closure.
--
-- Lowest well the generator builds: the first channel base of the line, the custom-order base
-- with a welded shaft pipe (600 = base DN160 450 + the telescopic pipe's 145 mm of travel +
-- 5 mm), plus the closure at its lowest: 0.89 m (A15), 1.11 m (B125), 1.22 m (D400). Up to one
-- shortest pipe above that the generator orders that base with the pipe welded on, its length
-- never below zero; from base + 300 mm pipe + closure on it stacks stock pipes.

-- ---------------------------------------------------------------------------------------------
-- Custom orders (first on the SW tab: the generator takes the line's first channel base)

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypFormularza, Formularz, FormularzDomyslny, HMin, HMax, Cena, IdRodzajUpustu, Rysunek,
    RysunekFormularza, Lp)
VALUES
    ('3120090100', 'Kineta R600 z rurą trzonową (na zamówienie)', 'Kineta studni R600 z dogrzaną rurą trzonową o zadanej długości', 'Channel base R600 with welded riser pipe (made to order)', 'KSW', 'Kineta', 'Rury', 1, 1, 600, 600, 2650, 'KNZ', 'kineta_rury.jpg', 'schemat_rury_r600.jpg', 3000),
    ('3120090200', 'Kineta R600 z dodatkowymi króćcami (na zamówienie)', 'Kineta studni R600 z jednym lub dwoma dodatkowymi króćcami dopływowymi', 'Channel base R600 with extra inlets (made to order)', 'KSW', 'Kineta', 'Krocce', 1, 0, 450, 450, 2480, 'KNZ', 'kineta_krocce.jpg', 'schemat_krocce_r600.jpg', 3001),
    ('3120090300', 'Kineta rozprężna R600 (na zamówienie)', 'Kineta rozprężna studni R600 z króćcem dopływu ciśnieniowego i odpływem grawitacyjnym', 'Relief channel base R600 (made to order)', 'KSW', 'Kineta', 'Rozpr', 1, 0, 550, 550, 3900, 'KNZ', 'kineta_rozpr.jpg', 'schemat_rozpr_r600.jpg', 3002);

-- ---------------------------------------------------------------------------------------------
-- Channel bases: SW tab DN160-315, QT tab DN200-400, angles 0/15/30/45/90, monolithic SW bases

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES
        (160, 450, 1240, 1), (200, 500, 1390, 2), (250, 560, 1680, 3),
        (315, 620, 2050, 4), (400, 700, 2600, 5)),
    katy (kat, kod, doplata, lp) AS (VALUES
        ('0', 0, 0, 1), ('15', 1, 90, 2), ('30', 3, 90, 3), ('45', 4, 90, 4), ('90', 9, 150, 5)),
    warianty (tab, kod, narzut, dnmin, dnmax, rys, lp) AS (VALUES
        ('KSW', '01', 1.00, 160, 315, 'kineta_r600_sw.jpg', 3000),
        ('KQT', '02', 1.05, 200, 400, 'kineta_r600_qt.jpg', 3100))
SELECT '3120' || w.kod || printf('%03d%d', s.dn, k.kod),
       printf('Kineta R600 %s DN%d %s°', substr(w.tab, 2), s.dn, k.kat),
       printf('Kineta studni R600 z kielichami %s, wylot DN%d, %s', substr(w.tab, 2), s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base R600 %s DN%d %s°', substr(w.tab, 2), s.dn, k.kat),
       s.dn, k.kat, w.tab, 'Kineta', s.h, s.h,
       round((s.cena + k.doplata) * w.narzut / 10.0) * 10, 'KIN', w.rys, w.lp + s.lp * 10 + k.lp,
       'kielichowy ' || substr(w.tab, 2), s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM warianty w CROSS JOIN srednice s CROSS JOIN katy k
WHERE s.dn BETWEEN w.dnmin AND w.dnmax;

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
VALUES
    ('3120011608', 'Kineta monolityczna R600 SW DN160', 'Kineta monolityczna studni R600 z króćcem trzonu, kielichy SW, wylot DN160', 'Monolithic channel base R600 SW DN160', '160', 'MON', 'KSW', 'Kineta', 850, 850, 1760, 'KIN', 'kineta_r600_mon.jpg', 3081, 'kielichowy SW', '160', 'monolityczna'),
    ('3120012008', 'Kineta monolityczna R600 SW DN200', 'Kineta monolityczna studni R600 z króćcem trzonu, kielichy SW, wylot DN200', 'Monolithic channel base R600 SW DN200', '200', 'MON', 'KSW', 'Kineta', 900, 900, 1910, 'KIN', 'kineta_r600_mon.jpg', 3082, 'kielichowy SW', '200', 'monolityczna');

-- Base channels of the custom orders: the welded pipe goes on a straight or angled SW base,
-- the extra inlets on any SW base up to DN315. The first listed is the generator's choice.
INSERT INTO KinetyBazowe (IdIndeksFormularza, IdIndeks, Lp)
WITH b (formularz, indeks, lp) AS (VALUES
    ('3120090100', '3120011600', 1), ('3120090100', '3120012000', 2), ('3120090100', '3120012500', 3),
    ('3120090100', '3120013150', 4), ('3120090100', '3120011604', 5), ('3120090100', '3120012004', 6),
    ('3120090100', '3120011609', 7), ('3120090100', '3120012009', 8),
    ('3120090200', '3120011600', 1), ('3120090200', '3120012000', 2), ('3120090200', '3120012500', 3),
    ('3120090200', '3120013150', 4), ('3120090200', '3120011604', 5), ('3120090200', '3120012004', 6),
    ('3120090200', '3120012504', 7), ('3120090200', '3120013154', 8))
SELECT formularz, indeks, lp FROM b;

-- ---------------------------------------------------------------------------------------------
-- Shaft, closure (shared with J600) and accessories

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypZwienczenia, HMin, HMax, HZlacz, PredefGrupa, Predef, Optymalizowany, Cena,
    IdRodzajUpustu, Rysunek, Lp)
VALUES
-- shaft pipes: predefined group 4, cut between ribs down to 300 mm; the seal stays in the
-- optimised view (only R1000NG seals come with every cut piece), so it is not optimisable
    ('3120100100', 'Rura trzonowa karbowana R600 1,0 m', 'Rura trzonowa karbowana DN600, długość 1 m', 'Riser pipe R600 1.0 m', 'T', 'Rura', NULL, 300, 1000, 110, 4, 1, 1, 330, 'TRZ', 'rura_karbowana.jpg', 3501),
    ('3120100200', 'Rura trzonowa karbowana R600 2,0 m', 'Rura trzonowa karbowana DN600, długość 2 m', 'Riser pipe R600 2.0 m', 'T', 'Rura', NULL, 300, 2000, 110, 4, 1, 1, 640, 'TRZ', 'rura_karbowana.jpg', 3502),
    ('3120100300', 'Rura trzonowa karbowana R600 3,0 m', 'Rura trzonowa karbowana DN600, długość 3 m', 'Riser pipe R600 3.0 m', 'T', 'Rura', NULL, 300, 3000, 110, 4, 1, 1, 940, 'TRZ', 'rura_karbowana.jpg', 3503),
    ('3120100600', 'Rura trzonowa karbowana R600 6,0 m', 'Rura trzonowa karbowana DN600, długość 6 m', 'Riser pipe R600 6.0 m', 'T', 'Rura', NULL, 300, 6000, 110, 4, 1, 1, 1850, 'TRZ', 'rura_karbowana.jpg', 3504),
    ('3120101100', 'Złączka z uszczelkami R600', 'Złączka rur trzonowych DN600 z dwiema uszczelkami', 'Sealed coupler R600', 'T', 'ZlaczkaUszcz', NULL, 110, 110, 110, NULL, 0, 1, 240, 'USZ', 'zlaczka_uszczelka.jpg', 3510),
    ('3120101200', 'Uszczelka R600', 'Uszczelka rury trzonowej DN600', 'Seal R600', 'T', 'Uszczelka', NULL, 0, 0, NULL, NULL, 0, 0, 52, 'USZ', 'uszczelka.jpg', 3511),
-- closure
    ('3120200100', 'Rura teleskopowa DN500 L=375 mm', 'Rura teleskopowa DN500, wysuw 230-375 mm', 'Telescopic pipe DN500 375 mm', 'Z', 'RuraTel', 'RURTEL', 230, 375, NULL, NULL, 0, 0, 390, 'ZWI', 'rura_teleskopowa.jpg', 3601),
    ('3120200200', 'Rura teleskopowa DN500 L=750 mm', 'Rura teleskopowa DN500, wysuw 400-750 mm', 'Telescopic pipe DN500 750 mm', 'Z', 'RuraTel', 'RURTEL', 400, 750, NULL, NULL, 0, 0, 560, 'ZWI', 'rura_teleskopowa.jpg', 3602),
    ('3120200300', 'Uszczelka rury teleskopowej DN500', 'Uszczelka rury teleskopowej DN500 w rurze trzonowej DN600', 'Telescopic pipe seal DN500', 'Z', 'RuraTelUszcz', 'RURTEL', 0, 0, NULL, NULL, 0, 0, 85, 'USZ', 'uszczelka_teleskopowa.jpg', 3603),
    ('3120200400', 'Pokrywa PE DN500 A15', 'Pokrywa z PE na rurę teleskopową DN500, klasa A15', 'PE cover DN500 A15', 'Z', 'Pokrywa', 'POKR', 60, 60, NULL, NULL, 0, 0, 240, 'ZWI', 'pokrywa.jpg', 3604),
    ('3120200500', 'Pierścień odciążający DN500 B125', 'Pierścień odciążający żelbetowy wokół rury teleskopowej DN500, klasa B125', 'Load-relieving ring DN500 B125', 'Z', 'PierscienOdcZel', 'PIER', 150, 150, NULL, NULL, 0, 0, 470, 'BET', 'pierscien_odciazajacy.jpg', 3605),
    ('3120200550', 'Pierścień odciążający DN500 D400', 'Pierścień odciążający żelbetowy wokół rury teleskopowej DN500, klasa D400', 'Load-relieving ring DN500 D400', 'Z', 'PierscienOdcZel', 'PIER', 180, 180, NULL, NULL, 0, 0, 620, 'BET', 'pierscien_odciazajacy.jpg', 3606),
    ('3120200600', 'Stożek odciążający TAR DN600/500 D400', 'Stożek odciążający TAR na rurę teleskopową DN500, klasa D400', 'TAR relieving cone DN600/500 D400', 'Z', 'StozekTAR', 'STOZ', 250, 250, NULL, NULL, 0, 0, 880, 'BET', 'stozek_tar.jpg', 3607),
    ('3120200900', 'Właz żeliwny DN500 A15', 'Właz żeliwny DN500 na rurę teleskopową, klasa A15', 'Cast-iron manhole top DN500 A15', 'Z', 'WlazZel', 'WLAZ', 100, 100, NULL, NULL, 0, 0, 480, 'ZEL', 'wlaz_zeliwny.jpg', 3610),
    ('3120200700', 'Właz żeliwny DN500 B125', 'Właz żeliwny DN500 na rurę teleskopową, klasa B125', 'Cast-iron manhole top DN500 B125', 'Z', 'WlazZel', 'WLAZ', 125, 125, NULL, NULL, 0, 0, 790, 'ZEL', 'wlaz_zeliwny.jpg', 3611),
    ('3120200800', 'Właz żeliwny DN500 D400', 'Właz żeliwny DN500 na rurę teleskopową, klasa D400', 'Cast-iron manhole top DN500 D400', 'Z', 'WlazZel', 'WLAZ', 140, 140, NULL, NULL, 0, 0, 1380, 'ZEL', 'wlaz_zeliwny.jpg', 3612),
    ('3120201000', 'Właz PP DN500 A15', 'Właz z polipropylenu DN500, klasa A15', 'Plastic manhole top DN500 A15', 'Z', 'WlazPP', 'WLAZ', 60, 60, NULL, NULL, 0, 0, 260, 'ZWI', 'wlaz_pp.jpg', 3613),
-- accessories
    ('3120400700', 'Wiaderko osadnikowe R600', 'Wiaderko na osady zawieszane w rurze teleskopowej DN500', 'Sludge bucket R600', 'D', 'Wiaderko', NULL, 0, 0, NULL, NULL, 0, 0, 240, 'DOD', 'wiaderko.jpg', 3701),
    ('3120400800', 'Filtr wkładany R600 DN160', 'Filtr wkładany na wylot DN160 kinety', 'Insert filter R600 DN160', 'D', 'Filtr', NULL, 0, 0, NULL, NULL, 0, 0, 390, 'DOD', 'filtr.jpg', 3702);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'R600' FROM Elementy WHERE Indeks LIKE '3120%';

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
WITH z (Indeks, klasy) AS (VALUES
    ('3120200100', 'A15 B125 D400'), ('3120200200', 'A15 B125 D400'), ('3120200300', 'A15 B125 D400'),
    ('3120200400', 'A15'), ('3120200500', 'A15 B125'), ('3120200550', 'D400'),
    ('3120200600', 'B125 D400'), ('3120200900', 'A15'), ('3120200700', 'B125'),
    ('3120200800', 'D400'), ('3120201000', 'A15'))
SELECT z.Indeks, 'R600', k.Id
FROM z JOIN Slown_KlasyZwienczen k ON instr(' ' || z.klasy || ' ', ' ' || k.Id || ' ') > 0;

-- ---------------------------------------------------------------------------------------------
-- Relations: lower element, upper element, layer.

INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
WITH r (dol, gora, warstwa) AS (VALUES
    ('Kineta', 'Uszczelka', 0), ('Uszczelka', 'Rura', 0), ('Rura', 'Uszczelka', 0),
    ('Uszczelka', 'ZlaczkaUszcz', 0), ('ZlaczkaUszcz', 'Uszczelka', 0),
    ('Rura', 'ZlaczkaUszcz', 0), ('ZlaczkaUszcz', 'Rura', 0),
    ('Uszczelka', 'RuraTelUszcz', 0), ('Kineta', 'RuraTelUszcz', 0), ('RuraTelUszcz', 'RuraTel', 0),
    ('RuraTel', 'Pokrywa', 0), ('RuraTel', 'PierscienOdcZel', 0), ('RuraTel', 'StozekTAR', 0),
    ('PierscienOdcZel', 'WlazZel', 0), ('PierscienOdcZel', 'WlazPP', 0),
    ('StozekTAR', 'WlazZel', 0), ('StozekTAR', 'WlazPP', 0),
    ('Kineta', 'Rura', 1), ('Rura', 'Rura', 1), ('Rura', 'ZlaczkaUszcz', 1), ('ZlaczkaUszcz', 'Rura', 1),
    ('Rura', 'RuraTelUszcz', 1))
SELECT 'R600', dol, gora, warstwa FROM r;

-- ---------------------------------------------------------------------------------------------
-- Predefined wells: SW base DN160 0°, telescopic pipe with its seal and the closure are fixed;
-- pipe, sealed coupler and seal families are dynamic.

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3120011600', 'R600', 'A15', 1, '-1'), ('3120200300', 'R600', 'A15', 1, '-1'),
    ('3120200100', 'R600', 'A15', 1, '-1'), ('3120200400', 'R600', 'A15', 1, '-1'),
    ('3120100100', 'R600', 'A15', 1, '-1'), ('3120101100', 'R600', 'A15', 1, '-1'),
    ('3120101200', 'R600', 'A15', 1, '-1'),

    ('3120011600', 'R600', 'B125', 1, '-1'), ('3120200300', 'R600', 'B125', 1, '-1'),
    ('3120200100', 'R600', 'B125', 1, '-1'), ('3120200500', 'R600', 'B125', 1, '-1'),
    ('3120200700', 'R600', 'B125', 1, '-1'),
    ('3120100100', 'R600', 'B125', 1, '-1'), ('3120101100', 'R600', 'B125', 1, '-1'),
    ('3120101200', 'R600', 'B125', 1, '-1'),

    ('3120011600', 'R600', 'D400', 1, '-1'), ('3120200300', 'R600', 'D400', 1, '-1'),
    ('3120200100', 'R600', 'D400', 1, '-1'), ('3120200600', 'R600', 'D400', 1, '-1'),
    ('3120200800', 'R600', 'D400', 1, '-1'),
    ('3120100100', 'R600', 'D400', 1, '-1'), ('3120101100', 'R600', 'D400', 1, '-1'),
    ('3120101200', 'R600', 'D400', 1, '-1');
