-- R1000: DN1000 chamber of shaft rings, each ring and the cone on its own seal; the cast-iron
-- top rests on a TAR relieving cone, never on a load-relieving ring. The line is not part of
-- the cutting optimisation.
--
-- Stack, bottom to top: channel base, seal, ring, seal (ring and seal repeated), levelling
-- extension cut to size, cone, TAR cone, cast-iron top (DN600 tops of R1000NG).
--
-- Lowest well the generator builds: channel base 600 + extension 100 + cone 500 = 1.20 m, above
-- the check's minimum for its DN200 base with a cone (1.158 m). Below the closure plus the
-- shortest ring (250 mm) the generator takes base, seal, extension and cone only, so the cone
-- counts as a closure of kind "INNY" (it closes such a well with its own lid) and the extension
-- spans 0.10-1.25 m, enough to reach the filled wells and to absorb the steps of at most 500 mm
-- between ring heights.

-- ---------------------------------------------------------------------------------------------
-- Channel bases: plain tab, DN160-400, angles 0/15/30/45/90, monolithic DN200 and DN315

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES
        (160, 600, 3400, 1), (200, 600, 3700, 2), (250, 650, 4300, 3),
        (315, 720, 5200, 4), (400, 800, 6800, 5)),
    katy (kat, kod, doplata, lp) AS (VALUES
        ('0', 0, 0, 1), ('15', 1, 190, 2), ('30', 3, 190, 3), ('45', 4, 190, 4), ('90', 9, 310, 5))
SELECT '311103' || printf('%03d%d', s.dn, k.kod),
       printf('Kineta R1000 DN%d %s°', s.dn, k.kat),
       printf('Kineta studni R1000, wylot DN%d, %s', s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base R1000 DN%d %s°', s.dn, k.kat),
       s.dn, k.kat, 'K', 'Kineta', s.h, s.h, s.cena + k.doplata, 'KIN', 'kineta_r1000.jpg',
       2000 + s.lp * 10 + k.lp, 'kielichowy SW', s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM srednice s CROSS JOIN katy k;

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
VALUES
    ('3111032008', 'Kineta monolityczna R1000 DN200', 'Kineta monolityczna studni R1000 z króćcem trzonu, wylot DN200', 'Monolithic channel base R1000 DN200', '200', 'MON', 'K', 'Kineta', 1100, 1100, 4950, 'KIN', 'kineta_r1000_mon.jpg', 2081, 'kielichowy SW', '200', 'monolityczna'),
    ('3111033158', 'Kineta monolityczna R1000 DN315', 'Kineta monolityczna studni R1000 z króćcem trzonu, wylot DN315', 'Monolithic channel base R1000 DN315', '315', 'MON', 'K', 'Kineta', 1220, 1220, 6500, 'KIN', 'kineta_r1000_mon.jpg', 2082, 'kielichowy SW', '315', 'monolityczna');

-- ---------------------------------------------------------------------------------------------
-- Shaft and closure

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypZwienczenia, HMin, HMax, HZlacz, PredefGrupa, Predef, Optymalizowany, Cena,
    IdRodzajUpustu, Rysunek, Lp)
VALUES
-- shaft rings: predefined group 3, stacked whole
    ('3111100025', 'Pierścień trzonowy R1000 h=250 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 250 mm', 'Shaft ring R1000 250 mm', 'T', 'Pierscien', NULL, 250, 250, NULL, 3, 1, 0, 240, 'TRZ', 'pierscien_trzonowy.jpg', 2498),
    ('3111100050', 'Pierścień trzonowy R1000 h=500 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 500 mm', 'Shaft ring R1000 500 mm', 'T', 'Pierscien', NULL, 500, 500, NULL, 3, 1, 0, 450, 'TRZ', 'pierscien_trzonowy.jpg', 2499),
    ('3111100075', 'Pierścień trzonowy R1000 h=750 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 750 mm', 'Shaft ring R1000 750 mm', 'T', 'Pierscien', NULL, 750, 750, NULL, 3, 1, 0, 640, 'TRZ', 'pierscien_trzonowy.jpg', 2501),
    ('3111100100', 'Pierścień trzonowy R1000 h=1000 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 1000 mm', 'Shaft ring R1000 1000 mm', 'T', 'Pierscien', NULL, 1000, 1000, NULL, 3, 1, 0, 820, 'TRZ', 'pierscien_trzonowy.jpg', 2502),
    ('3111100125', 'Pierścień trzonowy R1000 h=1250 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 1250 mm', 'Shaft ring R1000 1250 mm', 'T', 'Pierscien', NULL, 1250, 1250, NULL, 3, 1, 0, 1010, 'TRZ', 'pierscien_trzonowy.jpg', 2503),
    ('3111100150', 'Pierścień trzonowy R1000 h=1500 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 1500 mm', 'Shaft ring R1000 1500 mm', 'T', 'Pierscien', NULL, 1500, 1500, NULL, 3, 1, 0, 1190, 'TRZ', 'pierscien_trzonowy.jpg', 2504),
    ('3111100200', 'Pierścień trzonowy R1000 h=2000 mm', 'Pierścień trzonowy DN1000 z PE, wysokość 2000 mm', 'Shaft ring R1000 2000 mm', 'T', 'Pierscien', NULL, 2000, 2000, NULL, 3, 1, 0, 1560, 'TRZ', 'pierscien_trzonowy.jpg', 2505),
    ('3111101200', 'Uszczelka pierścienia R1000', 'Uszczelka pierścienia trzonowego i stożka DN1000', 'Ring seal R1000', 'T', 'Uszczelka', NULL, 0, 0, NULL, NULL, 0, 0, 135, 'USZ', 'uszczelka.jpg', 2510),
    ('3111101300', 'Nadstawka wyrównawcza R1000 0,10-1,25 m', 'Nadstawka wyrównawcza DN1000 pod stożek, docinana na budowie od 0,10 do 1,25 m', 'Levelling extension R1000 0.10-1.25 m', 'T', 'InnyPrZwie', NULL, 100, 1250, NULL, NULL, 0, 0, 1180, 'TRZ', 'nadstawka.jpg', 2511),
-- closure
    ('3111200100', 'Stożek R1000 DN1000/625', 'Stożek mimośrodowy DN1000/625 z PE z pokrywą montażową', 'Cone R1000 DN1000/625', 'Z', 'Stozek', 'INNY', 500, 500, NULL, NULL, 0, 0, 1890, 'ZWI', 'stozek.jpg', 2601),
    ('3111200200', 'Płyta stropowa żelbetowa R1000 z otworem DN600', 'Płyta stropowa żelbetowa DN1000 z otworem DN600 zamiast stożka', 'Concrete deck slab R1000 DN600 opening', 'Z', 'PokrywaZelBet', 'STOZ', 180, 180, NULL, NULL, 0, 0, 1350, 'BET', 'plyta_stropowa.jpg', 2602),
    ('3111200300', 'Stożek odciążający TAR R1000 B125', 'Stożek odciążający TAR pod właz DN600, klasa do B125', 'TAR relieving cone R1000 B125', 'Z', 'StozekTAR', 'PIER', 180, 180, NULL, NULL, 0, 0, 690, 'BET', 'stozek_tar.jpg', 2603),
    ('3111200400', 'Stożek odciążający TAR R1000 D400', 'Stożek odciążający TAR pod właz DN600, klasa D400', 'TAR relieving cone R1000 D400', 'Z', 'StozekTAR', 'PIER', 220, 220, NULL, NULL, 0, 0, 940, 'BET', 'stozek_tar.jpg', 2604);

-- The short rings were added and the channel bases and the cone lowered on 2026-12-13.
UPDATE Elementy SET DataUtworzenia = '2026-12-13' WHERE Indeks IN ('3111100025', '3111100050');
UPDATE Elementy SET DataZmiany = '2026-12-13'
WHERE Indeks IN ('3111100025', '3111100050', '3111200100') OR Indeks GLOB '311103[0-9][0-9][0-9][0-9]';

-- Elements of the R1000NG family that fit this line too: DN600 tops, gully top, accessories.
INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'R1000' FROM Elementy
WHERE Indeks LIKE '3111%'
   OR Indeks IN ('3110200700', '3110200800', '3110200900', '3110201000',
                 '3110400100', '3110400200', '3110400300', '3110400400', '3110400500',
                 '3110400600', '3110400700', '3110400800');

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
WITH z (Indeks, klasy) AS (VALUES
    ('3111200100', 'A15 B125 D400'), ('3111200200', 'A15 B125 D400'),
    ('3111200300', 'A15 B125'), ('3111200400', 'D400'),
    ('3110200700', 'D400'), ('3110200800', 'B125'), ('3110200900', 'A15'),
    ('3110201000', 'B125 D400'))
SELECT z.Indeks, 'R1000', k.Id
FROM z JOIN Slown_KlasyZwienczen k ON instr(' ' || z.klasy || ' ', ' ' || k.Id || ' ') > 0;

-- ---------------------------------------------------------------------------------------------
-- Relations: lower element, upper element, layer.

INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
WITH r (dol, gora, warstwa) AS (VALUES
    ('Kineta', 'Uszczelka', 0), ('Uszczelka', 'Pierscien', 0), ('Pierscien', 'Uszczelka', 0),
    ('Uszczelka', 'InnyPrZwie', 0), ('Uszczelka', 'Stozek', 0), ('Uszczelka', 'PokrywaZelBet', 0),
    ('InnyPrZwie', 'Stozek', 0), ('InnyPrZwie', 'PokrywaZelBet', 0),
    ('Stozek', 'StozekTAR', 0), ('PokrywaZelBet', 'StozekTAR', 0),
    ('StozekTAR', 'WlazZel', 0), ('StozekTAR', 'WpustZel', 0),
    ('Kineta', 'Pierscien', 1), ('Pierscien', 'Pierscien', 1), ('Pierscien', 'InnyPrZwie', 1),
    ('Pierscien', 'Stozek', 1))
SELECT 'R1000', dol, gora, warstwa FROM r;

-- ---------------------------------------------------------------------------------------------
-- Predefined wells: base DN200 0°, extension, cone, TAR cone and top are fixed; the ring and
-- seal families are dynamic.

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3111032000', 'R1000', 'A15', 1, '-1'), ('3111101300', 'R1000', 'A15', 1, '-1'),
    ('3111200100', 'R1000', 'A15', 1, '-1'), ('3111200300', 'R1000', 'A15', 1, '-1'),
    ('3110200900', 'R1000', 'A15', 1, '-1'),
    ('3111100075', 'R1000', 'A15', 1, '-1'), ('3111101200', 'R1000', 'A15', 1, '-1'),

    ('3111032000', 'R1000', 'B125', 1, '-1'), ('3111101300', 'R1000', 'B125', 1, '-1'),
    ('3111200100', 'R1000', 'B125', 1, '-1'), ('3111200300', 'R1000', 'B125', 1, '-1'),
    ('3110200800', 'R1000', 'B125', 1, '-1'),
    ('3111100075', 'R1000', 'B125', 1, '-1'), ('3111101200', 'R1000', 'B125', 1, '-1'),

    ('3111032000', 'R1000', 'D400', 1, '-1'), ('3111101300', 'R1000', 'D400', 1, '-1'),
    ('3111200100', 'R1000', 'D400', 1, '-1'), ('3111200400', 'R1000', 'D400', 1, '-1'),
    ('3110200700', 'R1000', 'D400', 1, '-1'),
    ('3111100075', 'R1000', 'D400', 1, '-1'), ('3111101200', 'R1000', 'D400', 1, '-1');
