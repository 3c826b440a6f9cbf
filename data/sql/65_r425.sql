-- R425: DN425 chamber of corrugated pipe joined by sealed couplers. J425 (66_j425.sql) uses the
-- same shaft and closure parts.
--
-- Stack, bottom to top: SW or QT channel base, seal, shaft pipe, seal, then a concrete cone with
-- a concrete cover (A15), or the telescopic-pipe seal, a DN400 telescopic pipe 375 and a
-- cast-iron top (B125) or a load-relieving ring and cast-iron top (D400). Gully tops sit on the
-- telescopic pipe through their adapters.
--
-- Lowest well the generator builds: the first channel base of the line, the custom-order base
-- with a welded shaft pipe (500 = base DN160 350 + the telescopic pipe's 145 mm of travel +
-- 5 mm), plus the closure at its lowest: 0.90 m (A15), 0.85 m (B125), 1.02 m (D400). Up to one
-- shortest pipe above that the generator orders that base with the pipe welded on; from base +
-- 250 mm pipe + closure on it stacks stock pipes.

-- ---------------------------------------------------------------------------------------------
-- Custom orders (first on the SW tab: the generator takes the line's first channel base)

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypFormularza, Formularz, FormularzDomyslny, HMin, HMax, Cena, IdRodzajUpustu, Rysunek,
    RysunekFormularza, Lp)
VALUES
    ('3130090100', 'Kineta R425 z rurą trzonową (na zamówienie)', 'Kineta studni R425 z dogrzaną rurą trzonową o zadanej długości', 'Channel base R425 with welded riser pipe (made to order)', 'KSW', 'Kineta', 'Rury', 1, 1, 500, 500, 1350, 'KNZ', 'kineta_rury.jpg', 'schemat_rury_r425.jpg', 5000),
    ('3130090200', 'Kineta R425 z dodatkowymi króćcami (na zamówienie)', 'Kineta studni R425 z jednym lub dwoma dodatkowymi króćcami dopływowymi', 'Channel base R425 with extra inlets (made to order)', 'KSW', 'Kineta', 'Krocce', 1, 0, 350, 350, 1180, 'KNZ', 'kineta_krocce.jpg', 'schemat_krocce_r425.jpg', 5001);

-- ---------------------------------------------------------------------------------------------
-- Channel bases: SW tab DN110-250, QT tab DN160-250, angles 0/15/30/45/90, monolithic SW bases

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES
        (110, 320, 560, 1), (160, 350, 640, 2), (200, 380, 760, 3), (250, 420, 940, 4)),
    katy (kat, kod, doplata, lp) AS (VALUES
        ('0', 0, 0, 1), ('15', 1, 40, 2), ('30', 3, 40, 3), ('45', 4, 40, 4), ('90', 9, 70, 5)),
    warianty (tab, kod, narzut, dnmin, rys, lp) AS (VALUES
        ('KSW', '01', 1.00, 110, 'kineta_r425_sw.jpg', 5000),
        ('KQT', '02', 1.05, 160, 'kineta_r425_qt.jpg', 5100))
SELECT '3130' || w.kod || printf('%03d%d', s.dn, k.kod),
       printf('Kineta R425 %s DN%d %s°', substr(w.tab, 2), s.dn, k.kat),
       printf('Kineta studni R425 z kielichami %s, wylot DN%d, %s', substr(w.tab, 2), s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base R425 %s DN%d %s°', substr(w.tab, 2), s.dn, k.kat),
       s.dn, k.kat, w.tab, 'Kineta', s.h, s.h,
       round((s.cena + k.doplata) * w.narzut / 10.0) * 10, 'KIN', w.rys, w.lp + s.lp * 10 + k.lp,
       'kielichowy ' || substr(w.tab, 2), s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM warianty w CROSS JOIN srednice s CROSS JOIN katy k
WHERE s.dn >= w.dnmin;

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
VALUES
    ('3130011608', 'Kineta monolityczna R425 SW DN160', 'Kineta monolityczna studni R425 z króćcem trzonu, kielichy SW, wylot DN160', 'Monolithic channel base R425 SW DN160', '160', 'MON', 'KSW', 'Kineta', 650, 650, 900, 'KIN', 'kineta_r425_mon.jpg', 5081, 'kielichowy SW', '160', 'monolityczna'),
    ('3130012008', 'Kineta monolityczna R425 SW DN200', 'Kineta monolityczna studni R425 z króćcem trzonu, kielichy SW, wylot DN200', 'Monolithic channel base R425 SW DN200', '200', 'MON', 'KSW', 'Kineta', 680, 680, 1020, 'KIN', 'kineta_r425_mon.jpg', 5082, 'kielichowy SW', '200', 'monolityczna');

INSERT INTO KinetyBazowe (IdIndeksFormularza, IdIndeks, Lp)
WITH b (formularz, indeks, lp) AS (VALUES
    ('3130090100', '3130011600', 1), ('3130090100', '3130012000', 2), ('3130090100', '3130011100', 3),
    ('3130090100', '3130012500', 4), ('3130090100', '3130011604', 5), ('3130090100', '3130012004', 6),
    ('3130090200', '3130011600', 1), ('3130090200', '3130012000', 2), ('3130090200', '3130012500', 3),
    ('3130090200', '3130011604', 4), ('3130090200', '3130012004', 5), ('3130090200', '3130011609', 6))
SELECT formularz, indeks, lp FROM b;

-- ---------------------------------------------------------------------------------------------
-- Shaft, closure (shared with J425) and accessories

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypZwienczenia, HMin, HMax, HZlacz, PredefGrupa, Predef, Optymalizowany, Cena,
    IdRodzajUpustu, Rysunek, Lp)
VALUES
-- shaft pipes: predefined group 6, cut between ribs down to 250 mm
    ('3130100100', 'Rura trzonowa karbowana R425 1,0 m', 'Rura trzonowa karbowana DN425, długość 1 m', 'Riser pipe R425 1.0 m', 'T', 'Rura', NULL, 250, 1000, 90, 6, 1, 1, 190, 'TRZ', 'rura_karbowana.jpg', 5501),
    ('3130100200', 'Rura trzonowa karbowana R425 2,0 m', 'Rura trzonowa karbowana DN425, długość 2 m', 'Riser pipe R425 2.0 m', 'T', 'Rura', NULL, 250, 2000, 90, 6, 1, 1, 370, 'TRZ', 'rura_karbowana.jpg', 5502),
    ('3130100300', 'Rura trzonowa karbowana R425 3,0 m', 'Rura trzonowa karbowana DN425, długość 3 m', 'Riser pipe R425 3.0 m', 'T', 'Rura', NULL, 250, 3000, 90, 6, 1, 1, 540, 'TRZ', 'rura_karbowana.jpg', 5503),
    ('3130100600', 'Rura trzonowa karbowana R425 6,0 m', 'Rura trzonowa karbowana DN425, długość 6 m', 'Riser pipe R425 6.0 m', 'T', 'Rura', NULL, 250, 6000, 90, 6, 1, 1, 1060, 'TRZ', 'rura_karbowana.jpg', 5504),
    ('3130101100', 'Złączka z uszczelkami R425', 'Złączka rur trzonowych DN425 z dwiema uszczelkami', 'Sealed coupler R425', 'T', 'ZlaczkaUszcz', NULL, 90, 90, 90, NULL, 0, 1, 150, 'USZ', 'zlaczka_uszczelka.jpg', 5510),
    ('3130101200', 'Uszczelka R425', 'Uszczelka rury trzonowej DN425', 'Seal R425', 'T', 'Uszczelka', NULL, 0, 0, NULL, NULL, 0, 0, 32, 'USZ', 'uszczelka.jpg', 5511),
-- closure
    ('3130200100', 'Rura teleskopowa DN400 L=375 mm', 'Rura teleskopowa DN400, wysuw 230-375 mm', 'Telescopic pipe DN400 375 mm', 'Z', 'RuraTel', 'RURTEL', 230, 375, NULL, NULL, 0, 0, 330, 'ZWI', 'rura_teleskopowa.jpg', 5601),
    ('3130200200', 'Rura teleskopowa DN400 L=750 mm', 'Rura teleskopowa DN400, wysuw 400-750 mm', 'Telescopic pipe DN400 750 mm', 'Z', 'RuraTel', 'RURTEL', 400, 750, NULL, NULL, 0, 0, 470, 'ZWI', 'rura_teleskopowa.jpg', 5602),
    ('3130200300', 'Uszczelka rury teleskopowej DN400', 'Uszczelka rury teleskopowej DN400 w rurze trzonowej DN425', 'Telescopic pipe seal DN400', 'Z', 'RuraTelUszcz', 'RURTEL', 0, 0, NULL, NULL, 0, 0, 70, 'USZ', 'uszczelka_teleskopowa.jpg', 5603),
    ('3130200400', 'Stożek żelbetowy DN425/400', 'Stożek żelbetowy na rurę trzonową DN425 pod pokrywę', 'Concrete cone DN425/400', 'Z', 'StozekZelBet', 'STOZ', 300, 300, NULL, NULL, 0, 0, 420, 'BET', 'stozek_zelbet.jpg', 5604),
    ('3130200500', 'Pokrywa żelbetowa DN425 A15', 'Pokrywa żelbetowa na stożek DN425, klasa A15', 'Concrete cover DN425 A15', 'Z', 'PokrywaZelBet', 'POKR', 100, 100, NULL, NULL, 0, 0, 260, 'BET', 'pokrywa_zelbet.jpg', 5605),
    ('3130200550', 'Stożek TAR DN425', 'Stożek TAR na rurę trzonową DN425 pod pokrywę TAR', 'TAR cone DN425', 'Z', 'StozekTAR', 'STOZ', 250, 250, NULL, NULL, 0, 0, 360, 'BET', 'stozek_tar.jpg', 5606),
    ('3130200560', 'Pokrywa TAR DN425 A15', 'Pokrywa TAR na stożek TAR DN425, klasa A15', 'TAR cover DN425 A15', 'Z', 'PokrywaTAR', 'POKR', 80, 80, NULL, NULL, 0, 0, 210, 'BET', 'pokrywa_tar.jpg', 5607),
    ('3130200600', 'Pierścień odciążający DN400 D400', 'Pierścień odciążający żelbetowy wokół rury teleskopowej DN400, klasa D400', 'Load-relieving ring DN400 D400', 'Z', 'PierscienOdcZel', 'PIER', 160, 160, NULL, NULL, 0, 0, 540, 'BET', 'pierscien_odciazajacy.jpg', 5608),
    ('3130200700', 'Właz żeliwny DN400 B125', 'Właz żeliwny DN400 na rurę teleskopową, klasa B125', 'Cast-iron manhole top DN400 B125', 'Z', 'WlazZel', 'WLAZ', 115, 115, NULL, NULL, 0, 0, 690, 'ZEL', 'wlaz_zeliwny.jpg', 5610),
    ('3130200800', 'Właz żeliwny DN400 D400', 'Właz żeliwny DN400 na rurę teleskopową, klasa D400', 'Cast-iron manhole top DN400 D400', 'Z', 'WlazZel', 'WLAZ', 130, 130, NULL, NULL, 0, 0, 1190, 'ZEL', 'wlaz_zeliwny.jpg', 5611),
    ('3130200900', 'Właz PP DN400 A15', 'Właz z polipropylenu DN400 na rurę teleskopową, klasa A15', 'Plastic manhole top DN400 A15', 'Z', 'WlazPP', 'WLAZ', 55, 55, NULL, NULL, 0, 0, 210, 'ZWI', 'wlaz_pp.jpg', 5612),
    ('3130201000', 'Wpust żeliwny 400x400 D400', 'Wpust uliczny żeliwny 400x400 na rurę teleskopową, klasa D400', 'Cast-iron gully top 400x400 D400', 'Z', 'WpustZel', 'WPUST', 140, 140, NULL, NULL, 0, 0, 890, 'ZEL', 'wpust_zeliwny.jpg', 5620),
    ('3130201100', 'Adapter wpustu żeliwnego DN400', 'Adapter wpustu 400x400 na rurę teleskopową DN400', 'Gully adapter DN400', 'Z', 'WpustZelAdapt', 'ADAPT', 100, 100, NULL, NULL, 0, 0, 290, 'ZWI', 'wpust_zeliwny_adapter.jpg', 5621),
    ('3130201200', 'Wpust krawężnikowy żeliwny D400', 'Wpust krawężnikowy żeliwny na rurę teleskopową DN400, klasa D400', 'Cast-iron kerb gully top D400', 'Z', 'WpustKraw', 'WPUST', 180, 180, NULL, NULL, 0, 0, 1150, 'ZEL', 'wpust_krawezn.jpg', 5622),
    ('3130201300', 'Adapter wpustu krawężnikowego DN400', 'Adapter wpustu krawężnikowego na rurę teleskopową DN400', 'Kerb gully adapter DN400', 'Z', 'WpustKrawAdapt', 'ADAPT', 100, 100, NULL, NULL, 0, 0, 320, 'ZWI', 'wpust_krawezn_adapter.jpg', 5623),
-- accessories
    ('3130400700', 'Wiaderko osadnikowe R425', 'Wiaderko na osady zawieszane w rurze teleskopowej DN400', 'Sludge bucket R425', 'D', 'Wiaderko', NULL, 0, 0, NULL, NULL, 0, 0, 190, 'DOD', 'wiaderko.jpg', 5701),
    ('3130400800', 'Filtr wkładany R425 DN160', 'Filtr wkładany na wylot DN160 kinety', 'Insert filter R425 DN160', 'D', 'Filtr', NULL, 0, 0, NULL, NULL, 0, 0, 320, 'DOD', 'filtr.jpg', 5702);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'R425' FROM Elementy WHERE Indeks LIKE '3130%';

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
WITH z (Indeks, klasy) AS (VALUES
    ('3130200100', 'A15 B125 D400'), ('3130200200', 'A15 B125 D400'), ('3130200300', 'A15 B125 D400'),
    ('3130200400', 'A15'), ('3130200500', 'A15'), ('3130200550', 'A15'), ('3130200560', 'A15'),
    ('3130200600', 'B125 D400'), ('3130200700', 'B125'), ('3130200800', 'D400'),
    ('3130200900', 'A15'), ('3130201000', 'B125 D400'), ('3130201100', 'B125 D400'),
    ('3130201200', 'D400'), ('3130201300', 'D400'))
SELECT z.Indeks, 'R425', k.Id
FROM z JOIN Slown_KlasyZwienczen k ON instr(' ' || z.klasy || ' ', ' ' || k.Id || ' ') > 0;

-- ---------------------------------------------------------------------------------------------
-- Relations: lower element, upper element, layer. A custom-order base has its pipe welded on,
-- so it takes the cones and the telescopic-pipe seal directly.

INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
WITH r (dol, gora, warstwa) AS (VALUES
    ('Kineta', 'Uszczelka', 0), ('Uszczelka', 'Rura', 0), ('Rura', 'Uszczelka', 0),
    ('Uszczelka', 'ZlaczkaUszcz', 0), ('ZlaczkaUszcz', 'Uszczelka', 0),
    ('Rura', 'ZlaczkaUszcz', 0), ('ZlaczkaUszcz', 'Rura', 0),
    ('Uszczelka', 'RuraTelUszcz', 0), ('Kineta', 'RuraTelUszcz', 0), ('RuraTelUszcz', 'RuraTel', 0),
    ('Uszczelka', 'StozekZelBet', 0), ('Kineta', 'StozekZelBet', 0), ('StozekZelBet', 'PokrywaZelBet', 0),
    ('Uszczelka', 'StozekTAR', 0), ('Kineta', 'StozekTAR', 0), ('StozekTAR', 'PokrywaTAR', 0),
    ('RuraTel', 'WlazZel', 0), ('RuraTel', 'WlazPP', 0), ('RuraTel', 'PierscienOdcZel', 0),
    ('PierscienOdcZel', 'WlazZel', 0), ('PierscienOdcZel', 'WpustZelAdapt', 0),
    ('RuraTel', 'WpustZelAdapt', 0), ('WpustZelAdapt', 'WpustZel', 0),
    ('RuraTel', 'WpustKrawAdapt', 0), ('WpustKrawAdapt', 'WpustKraw', 0),
    ('Kineta', 'Rura', 1), ('Rura', 'Rura', 1), ('Rura', 'ZlaczkaUszcz', 1), ('ZlaczkaUszcz', 'Rura', 1),
    ('Rura', 'RuraTelUszcz', 1), ('Rura', 'StozekZelBet', 1), ('Rura', 'StozekTAR', 1))
SELECT 'R425', dol, gora, warstwa FROM r;

-- ---------------------------------------------------------------------------------------------
-- Predefined wells: SW base DN160 0° and the closure are fixed; pipe, sealed coupler and seal
-- families are dynamic.

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3130011600', 'R425', 'A15', 1, '-1'), ('3130200400', 'R425', 'A15', 1, '-1'),
    ('3130200500', 'R425', 'A15', 1, '-1'),
    ('3130100100', 'R425', 'A15', 1, '-1'), ('3130101100', 'R425', 'A15', 1, '-1'),
    ('3130101200', 'R425', 'A15', 1, '-1'),

    ('3130011600', 'R425', 'B125', 1, '-1'), ('3130200300', 'R425', 'B125', 1, '-1'),
    ('3130200100', 'R425', 'B125', 1, '-1'), ('3130200700', 'R425', 'B125', 1, '-1'),
    ('3130100100', 'R425', 'B125', 1, '-1'), ('3130101100', 'R425', 'B125', 1, '-1'),
    ('3130101200', 'R425', 'B125', 1, '-1'),

    ('3130011600', 'R425', 'D400', 1, '-1'), ('3130200300', 'R425', 'D400', 1, '-1'),
    ('3130200100', 'R425', 'D400', 1, '-1'), ('3130200600', 'R425', 'D400', 1, '-1'),
    ('3130200800', 'R425', 'D400', 1, '-1'),
    ('3130100100', 'R425', 'D400', 1, '-1'), ('3130101100', 'R425', 'D400', 1, '-1'),
    ('3130101200', 'R425', 'D400', 1, '-1');
