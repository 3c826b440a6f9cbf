-- J315: small DN315 chamber of smooth riser, joined by sealed couplers when a well is deeper
-- than one pipe.
--
-- Stack, bottom to top: channel base, seal, riser, seal, then a TAR cone adapter, TAR cone and
-- TAR cover (A15); the load-relieving ring "3164142673" with the cast-iron top seated in it, no
-- telescopic pipe needed (B125); or a cuff seal, DN250 telescopic pipe and cast-iron top (D400).
-- Tops, PP top and gully are the DN315 parts of J400.
--
-- Lowest well the generator builds: base DN160 270 + shortest riser 250 + closure at its
-- lowest: 0.86 m (A15), 0.77 m (B125), 0.87 m (D400).

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES (110, 250, 260, 1), (160, 270, 310, 2)),
    katy (kat, kod, doplata, lp) AS (VALUES ('0', 0, 0, 1), ('45', 4, 20, 4), ('90', 9, 35, 5))
SELECT '314103' || printf('%03d%d', s.dn, k.kod),
       printf('Kineta J315 DN%d %s°', s.dn, k.kat),
       printf('Kineta studni J315, wylot DN%d, %s', s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base J315 DN%d %s°', s.dn, k.kat),
       s.dn, k.kat, 'K', 'Kineta', s.h, s.h, s.cena + k.doplata, 'KIN', 'kineta_j315.jpg',
       8000 + s.lp * 10 + k.lp, 'kielichowy SW', s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM srednice s CROSS JOIN katy k;

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypZwienczenia, HMin, HMax, HZlacz, PredefGrupa, Predef, Optymalizowany, Cena,
    IdRodzajUpustu, Rysunek, Lp)
VALUES
-- risers: predefined group 9, cut down to 250 mm
    ('3141100100', 'Rura trzonowa gładka J315 1,0 m', 'Rura trzonowa gładka DN315, długość 1 m', 'Riser pipe J315 1.0 m', 'T', 'Rura', NULL, 250, 1000, 70, 9, 1, 1, 110, 'TRZ', 'rura_gladka.jpg', 8501),
    ('3141100200', 'Rura trzonowa gładka J315 2,0 m', 'Rura trzonowa gładka DN315, długość 2 m', 'Riser pipe J315 2.0 m', 'T', 'Rura', NULL, 250, 2000, 70, 9, 1, 1, 210, 'TRZ', 'rura_gladka.jpg', 8502),
    ('3141100300', 'Rura trzonowa gładka J315 3,0 m', 'Rura trzonowa gładka DN315, długość 3 m', 'Riser pipe J315 3.0 m', 'T', 'Rura', NULL, 250, 3000, 70, 9, 1, 1, 310, 'TRZ', 'rura_gladka.jpg', 8503),
    ('3141100600', 'Rura trzonowa gładka J315 6,0 m', 'Rura trzonowa gładka DN315, długość 6 m', 'Riser pipe J315 6.0 m', 'T', 'Rura', NULL, 250, 6000, 70, 9, 1, 1, 600, 'TRZ', 'rura_gladka.jpg', 8504),
    ('3141101100', 'Złączka dwukielichowa z uszczelkami J315', 'Złączka dwukielichowa rur trzonowych DN315 z uszczelkami', 'Sealed double-socket coupler J315', 'T', 'ZlaczkaUszcz', NULL, 70, 70, 70, NULL, 0, 1, 75, 'USZ', 'zlaczka_uszczelka.jpg', 8510),
    ('3141101200', 'Uszczelka J315', 'Uszczelka rury trzonowej DN315', 'Seal J315', 'T', 'Uszczelka', NULL, 0, 0, NULL, NULL, 0, 0, 18, 'USZ', 'uszczelka.jpg', 8511),
-- closure
    ('3164142673', 'Pierścień odciążający J315 z gniazdem włazu', 'Pierścień odciążający żelbetowy na rurę DN315 z gniazdem ramy włazu DN315, bez rury teleskopowej', 'Load-relieving ring J315 with top seat', 'Z', 'PierscienOdcZel', 'PIER', 150, 150, NULL, NULL, 0, 0, 410, 'BET', 'pierscien_odciazajacy.jpg', 8600),
    ('3141200100', 'Rura teleskopowa DN250 L=375 mm', 'Rura teleskopowa DN250, wysuw 230-375 mm', 'Telescopic pipe DN250 375 mm', 'Z', 'RuraTel', 'RURTEL', 230, 375, NULL, NULL, 0, 0, 210, 'ZWI', 'rura_teleskopowa.jpg', 8601),
    ('3141200300', 'Uszczelka manszetowa DN315/250', 'Uszczelka manszetowa rury teleskopowej DN250 w rurze DN315', 'Cuff seal DN315/250', 'Z', 'UszczelkaMansz', 'RURTEL', 0, 0, NULL, NULL, 0, 0, 45, 'USZ', 'uszczelka_manszetowa.jpg', 8602),
    ('3141200400', 'Adapter stożka TAR DN315', 'Adapter rury trzonowej DN315 pod stożek TAR', 'TAR cone adapter DN315', 'Z', 'StozekTARAdapt', 'ADAPT', 80, 80, NULL, NULL, 0, 0, 120, 'ZWI', 'stozek_tar_adapter.jpg', 8603),
    ('3141200500', 'Stożek TAR DN315', 'Stożek TAR na adapter DN315 pod pokrywę TAR', 'TAR cone DN315', 'Z', 'StozekTAR', 'STOZ', 200, 200, NULL, NULL, 0, 0, 230, 'BET', 'stozek_tar.jpg', 8604),
    ('3141200600', 'Pokrywa TAR DN315 A15', 'Pokrywa TAR na stożek TAR DN315, klasa A15', 'TAR cover DN315 A15', 'Z', 'PokrywaTAR', 'POKR', 60, 60, NULL, NULL, 0, 0, 140, 'BET', 'pokrywa_tar.jpg', 8605),
    ('3141200700', 'Stożek żelbetowy DN315', 'Stożek żelbetowy na rurę trzonową DN315 pod pokrywę', 'Concrete cone DN315', 'Z', 'StozekZelBet', 'STOZ', 250, 250, NULL, NULL, 0, 0, 260, 'BET', 'stozek_zelbet.jpg', 8606),
    ('3141200800', 'Pokrywa żelbetowa DN315 A15', 'Pokrywa żelbetowa na stożek DN315, klasa A15', 'Concrete cover DN315 A15', 'Z', 'PokrywaZelBet', 'POKR', 80, 80, NULL, NULL, 0, 0, 150, 'BET', 'pokrywa_zelbet.jpg', 8607),
-- accessories
    ('3141400700', 'Wiaderko osadnikowe J315', 'Wiaderko na osady zawieszane pod włazem DN315', 'Sludge bucket J315', 'D', 'Wiaderko', NULL, 0, 0, NULL, NULL, 0, 0, 120, 'DOD', 'wiaderko.jpg', 8701);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'J315' FROM Elementy
WHERE Indeks LIKE '3141%' OR Indeks = '3164142673'
   OR Indeks IN ('3140200400', '3140200500', '3140200600', '3140200900', '3140201000');

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
WITH z (Indeks, klasy) AS (VALUES
    ('3164142673', 'B125 D400'), ('3141200100', 'A15 B125 D400'), ('3141200300', 'A15 B125 D400'),
    ('3141200400', 'A15'), ('3141200500', 'A15'), ('3141200600', 'A15'),
    ('3141200700', 'A15'), ('3141200800', 'A15'),
    ('3140200400', 'A15'), ('3140200500', 'B125'), ('3140200600', 'D400'),
    ('3140200900', 'B125'), ('3140201000', 'B125'))
SELECT z.Indeks, 'J315', k.Id
FROM z JOIN Slown_KlasyZwienczen k ON instr(' ' || z.klasy || ' ', ' ' || k.Id || ' ') > 0;

-- Relations: lower element, upper element, layer.
INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
WITH r (dol, gora, warstwa) AS (VALUES
    ('Kineta', 'Uszczelka', 0), ('Uszczelka', 'Rura', 0), ('Rura', 'Uszczelka', 0),
    ('Uszczelka', 'ZlaczkaUszcz', 0), ('ZlaczkaUszcz', 'Uszczelka', 0),
    ('Rura', 'ZlaczkaUszcz', 0), ('ZlaczkaUszcz', 'Rura', 0),
    ('Uszczelka', 'StozekTARAdapt', 0), ('StozekTARAdapt', 'StozekTAR', 0), ('StozekTAR', 'PokrywaTAR', 0),
    ('Uszczelka', 'StozekZelBet', 0), ('StozekZelBet', 'PokrywaZelBet', 0),
    ('Uszczelka', 'PierscienOdcZel', 0), ('PierscienOdcZel', 'WlazZel', 0),
    ('PierscienOdcZel', 'WpustZelAdapt', 0),
    ('Uszczelka', 'UszczelkaMansz', 0), ('UszczelkaMansz', 'RuraTel', 0),
    ('RuraTel', 'WlazZel', 0), ('RuraTel', 'WlazPP', 0),
    ('RuraTel', 'WpustZelAdapt', 0), ('WpustZelAdapt', 'WpustZel', 0),
    ('Kineta', 'Rura', 1), ('Rura', 'Rura', 1), ('Rura', 'ZlaczkaUszcz', 1), ('ZlaczkaUszcz', 'Rura', 1),
    ('Rura', 'StozekTARAdapt', 1), ('Rura', 'StozekZelBet', 1), ('Rura', 'PierscienOdcZel', 1),
    ('Rura', 'UszczelkaMansz', 1))
SELECT 'J315', dol, gora, warstwa FROM r;

-- Predefined wells: base DN160 0° and the closure are fixed; riser, sealed coupler and seal
-- families are dynamic.
INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3141031600', 'J315', 'A15', 1, '-1'), ('3141200400', 'J315', 'A15', 1, '-1'),
    ('3141200500', 'J315', 'A15', 1, '-1'), ('3141200600', 'J315', 'A15', 1, '-1'),
    ('3141100100', 'J315', 'A15', 1, '-1'), ('3141101100', 'J315', 'A15', 1, '-1'),
    ('3141101200', 'J315', 'A15', 1, '-1'),

    ('3141031600', 'J315', 'B125', 1, '-1'), ('3164142673', 'J315', 'B125', 1, '-1'),
    ('3140200500', 'J315', 'B125', 1, '-1'),
    ('3141100100', 'J315', 'B125', 1, '-1'), ('3141101100', 'J315', 'B125', 1, '-1'),
    ('3141101200', 'J315', 'B125', 1, '-1'),

    ('3141031600', 'J315', 'D400', 1, '-1'), ('3141200300', 'J315', 'D400', 1, '-1'),
    ('3141200100', 'J315', 'D400', 1, '-1'), ('3140200600', 'J315', 'D400', 1, '-1'),
    ('3141100100', 'J315', 'D400', 1, '-1'), ('3141101100', 'J315', 'D400', 1, '-1'),
    ('3141101200', 'J315', 'D400', 1, '-1');
