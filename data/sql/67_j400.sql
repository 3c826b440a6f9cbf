-- J400: small DN400 chamber, one smooth socket riser, DN315 telescopic pipe in a cuff seal.
--
-- Stack, bottom to top: plain or QT channel base, seal, riser (always one piece), seal, cuff
-- seal, telescopic pipe 375, then a PP top (A15) or a cast-iron top (B125, D400). A TAR cone
-- with its TAR cover closes A15 wells without a telescopic pipe.
--
-- Lowest well the generator builds: base DN160 300 + shortest riser 250 + closure at its
-- lowest: 0.83 m (A15), 0.88 m (B125), 0.90 m (D400). The 6 m riser alone reaches 6 m.

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES (110, 280, 290, 1), (160, 300, 340, 2), (200, 330, 420, 3)),
    katy (kat, kod, doplata, lp) AS (VALUES ('0', 0, 0, 1), ('30', 3, 20, 3), ('45', 4, 20, 4), ('90', 9, 35, 5)),
    warianty (tab, kod, narzut, dnmin, rys, lp) AS (VALUES
        ('K', '03', 1.00, 110, 'kineta_j400.jpg', 7000),
        ('KQT', '02', 1.05, 160, 'kineta_j400_qt.jpg', 7100))
SELECT '3140' || w.kod || printf('%03d%d', s.dn, k.kod),
       printf('Kineta J400%s DN%d %s°', CASE w.tab WHEN 'KQT' THEN ' QT' ELSE '' END, s.dn, k.kat),
       printf('Kineta studni J400%s, wylot DN%d, %s',
              CASE w.tab WHEN 'KQT' THEN ' z kielichami QT' ELSE '' END, s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base J400%s DN%d %s°', CASE w.tab WHEN 'KQT' THEN ' QT' ELSE '' END, s.dn, k.kat),
       s.dn, k.kat, w.tab, 'Kineta', s.h, s.h,
       round((s.cena + k.doplata) * w.narzut), 'KIN', w.rys, w.lp + s.lp * 10 + k.lp,
       CASE w.tab WHEN 'KQT' THEN 'kielichowy QT' ELSE 'kielichowy SW' END, s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM warianty w CROSS JOIN srednice s CROSS JOIN katy k
WHERE s.dn >= w.dnmin AND (w.tab = 'K' OR k.kat <> '30');

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypFormularza, Formularz, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, RysunekFormularza, Lp)
VALUES
    ('3140090200', 'Kineta J400 z dodatkowymi króćcami (na zamówienie)', 'Kineta studni J400 z jednym lub dwoma dodatkowymi króćcami dopływowymi', 'Channel base J400 with extra inlets (made to order)', 'K', 'Kineta', 'Krocce', 1, 300, 300, 690, 'KNZ', 'kineta_krocce.jpg', 'schemat_krocce_j400.jpg', 7090);

INSERT INTO KinetyBazowe (IdIndeksFormularza, IdIndeks, Lp) VALUES
    ('3140090200', '3140031600', 1), ('3140090200', '3140032000', 2),
    ('3140090200', '3140031604', 3), ('3140090200', '3140032004', 4),
    ('3140090200', '3140031609', 5), ('3140090200', '3140032009', 6);

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypZwienczenia, HMin, HMax, HZlacz, PredefGrupa, Predef, Optymalizowany, Cena,
    IdRodzajUpustu, Rysunek, Lp)
VALUES
-- risers: predefined group 8, cut down to 250 mm
    ('3140100100', 'Rura trzonowa kielichowa J400 1,0 m', 'Rura trzonowa gładka z kielichem DN400, długość 1 m', 'Socket riser pipe J400 1.0 m', 'T', 'RuraKiel', NULL, 250, 1000, NULL, 8, 1, 1, 150, 'TRZ', 'rura_kielichowa.jpg', 7501),
    ('3140100200', 'Rura trzonowa kielichowa J400 2,0 m', 'Rura trzonowa gładka z kielichem DN400, długość 2 m', 'Socket riser pipe J400 2.0 m', 'T', 'RuraKiel', NULL, 250, 2000, NULL, 8, 1, 1, 290, 'TRZ', 'rura_kielichowa.jpg', 7502),
    ('3140100300', 'Rura trzonowa kielichowa J400 3,0 m', 'Rura trzonowa gładka z kielichem DN400, długość 3 m', 'Socket riser pipe J400 3.0 m', 'T', 'RuraKiel', NULL, 250, 3000, NULL, 8, 1, 1, 420, 'TRZ', 'rura_kielichowa.jpg', 7503),
    ('3140100600', 'Rura trzonowa kielichowa J400 6,0 m', 'Rura trzonowa gładka z kielichem DN400, długość 6 m', 'Socket riser pipe J400 6.0 m', 'T', 'RuraKiel', NULL, 250, 6000, NULL, 8, 1, 1, 820, 'TRZ', 'rura_kielichowa.jpg', 7504),
    ('3140101200', 'Uszczelka kielicha J400', 'Uszczelka kielicha rury trzonowej DN400', 'Socket seal J400', 'T', 'Uszczelka', NULL, 0, 0, NULL, NULL, 0, 0, 24, 'USZ', 'uszczelka.jpg', 7511),
-- closure (the cast-iron tops, PP top and gully serve J315 as well)
    ('3140200100', 'Rura teleskopowa DN315 L=375 mm', 'Rura teleskopowa DN315, wysuw 230-375 mm', 'Telescopic pipe DN315 375 mm', 'Z', 'RuraTel', 'RURTEL', 230, 375, NULL, NULL, 0, 0, 260, 'ZWI', 'rura_teleskopowa.jpg', 7601),
    ('3140200200', 'Rura teleskopowa DN315 L=600 mm', 'Rura teleskopowa DN315, wysuw 350-600 mm', 'Telescopic pipe DN315 600 mm', 'Z', 'RuraTel', 'RURTEL', 350, 600, NULL, NULL, 0, 0, 340, 'ZWI', 'rura_teleskopowa.jpg', 7602),
    ('3140200300', 'Uszczelka manszetowa DN400/315', 'Uszczelka manszetowa rury teleskopowej DN315 w rurze DN400', 'Cuff seal DN400/315', 'Z', 'UszczelkaMansz', 'RURTEL', 0, 0, NULL, NULL, 0, 0, 58, 'USZ', 'uszczelka_manszetowa.jpg', 7603),
    ('3140200400', 'Właz PP DN315 A15', 'Właz z polipropylenu z ramą DN315, klasa A15', 'Plastic manhole top DN315 A15', 'Z', 'WlazPP', 'WLAZ', 50, 50, NULL, NULL, 0, 0, 170, 'ZWI', 'wlaz_pp.jpg', 7604),
    ('3140200500', 'Właz żeliwny DN315 B125', 'Właz żeliwny z ramą DN315, klasa B125', 'Cast-iron manhole top DN315 B125', 'Z', 'WlazZel', 'WLAZ', 100, 100, NULL, NULL, 0, 0, 520, 'ZEL', 'wlaz_zeliwny.jpg', 7605),
    ('3140200600', 'Właz żeliwny DN315 D400', 'Właz żeliwny z ramą DN315, klasa D400', 'Cast-iron manhole top DN315 D400', 'Z', 'WlazZel', 'WLAZ', 120, 120, NULL, NULL, 0, 0, 880, 'ZEL', 'wlaz_zeliwny.jpg', 7606),
    ('3140200700', 'Stożek TAR DN400', 'Stożek TAR na rurę trzonową DN400 pod pokrywę TAR', 'TAR cone DN400', 'Z', 'StozekTAR', 'STOZ', 200, 200, NULL, NULL, 0, 0, 280, 'BET', 'stozek_tar.jpg', 7607),
    ('3140200800', 'Pokrywa TAR DN400 A15', 'Pokrywa TAR na stożek TAR DN400, klasa A15', 'TAR cover DN400 A15', 'Z', 'PokrywaTAR', 'POKR', 70, 70, NULL, NULL, 0, 0, 170, 'BET', 'pokrywa_tar.jpg', 7608),
    ('3140200900', 'Wpust żeliwny 300x300 B125', 'Wpust uliczny żeliwny 300x300, klasa B125', 'Cast-iron gully top 300x300 B125', 'Z', 'WpustZel', 'WPUST', 110, 110, NULL, NULL, 0, 0, 480, 'ZEL', 'wpust_zeliwny.jpg', 7609),
    ('3140201000', 'Adapter wpustu żeliwnego DN315', 'Adapter wpustu 300x300 na rurę teleskopową DN315', 'Gully adapter DN315', 'Z', 'WpustZelAdapt', 'ADAPT', 80, 80, NULL, NULL, 0, 0, 190, 'ZWI', 'wpust_zeliwny_adapter.jpg', 7610),
-- accessories
    ('3140400800', 'Filtr wkładany J400 DN160', 'Filtr wkładany na wylot DN160 kinety', 'Insert filter J400 DN160', 'D', 'Filtr', NULL, 0, 0, NULL, NULL, 0, 0, 260, 'DOD', 'filtr.jpg', 7701);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'J400' FROM Elementy WHERE Indeks LIKE '3140%';

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
WITH z (Indeks, klasy) AS (VALUES
    ('3140200100', 'A15 B125 D400'), ('3140200200', 'A15 B125 D400'), ('3140200300', 'A15 B125 D400'),
    ('3140200400', 'A15'), ('3140200500', 'B125'), ('3140200600', 'D400'),
    ('3140200700', 'A15'), ('3140200800', 'A15'), ('3140200900', 'B125'), ('3140201000', 'B125'))
SELECT z.Indeks, 'J400', k.Id
FROM z JOIN Slown_KlasyZwienczen k ON instr(' ' || z.klasy || ' ', ' ' || k.Id || ' ') > 0;

-- Relations: lower element, upper element, layer.
INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
WITH r (dol, gora, warstwa) AS (VALUES
    ('Kineta', 'Uszczelka', 0), ('Uszczelka', 'RuraKiel', 0), ('RuraKiel', 'Uszczelka', 0),
    ('Uszczelka', 'UszczelkaMansz', 0), ('UszczelkaMansz', 'RuraTel', 0),
    ('RuraTel', 'WlazPP', 0), ('RuraTel', 'WlazZel', 0),
    ('RuraTel', 'WpustZelAdapt', 0), ('WpustZelAdapt', 'WpustZel', 0),
    ('Uszczelka', 'StozekTAR', 0), ('StozekTAR', 'PokrywaTAR', 0),
    ('Kineta', 'RuraKiel', 1), ('RuraKiel', 'UszczelkaMansz', 1), ('RuraKiel', 'StozekTAR', 1))
SELECT 'J400', dol, gora, warstwa FROM r;

-- Predefined wells: base DN160 0°, cuff seal, telescopic pipe and top are fixed; the riser and
-- seal families are dynamic.
INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3140031600', 'J400', 'A15', 1, '-1'), ('3140200300', 'J400', 'A15', 1, '-1'),
    ('3140200100', 'J400', 'A15', 1, '-1'), ('3140200400', 'J400', 'A15', 1, '-1'),
    ('3140100100', 'J400', 'A15', 1, '-1'), ('3140101200', 'J400', 'A15', 1, '-1'),

    ('3140031600', 'J400', 'B125', 1, '-1'), ('3140200300', 'J400', 'B125', 1, '-1'),
    ('3140200100', 'J400', 'B125', 1, '-1'), ('3140200500', 'J400', 'B125', 1, '-1'),
    ('3140100100', 'J400', 'B125', 1, '-1'), ('3140101200', 'J400', 'B125', 1, '-1'),

    ('3140031600', 'J400', 'D400', 1, '-1'), ('3140200300', 'J400', 'D400', 1, '-1'),
    ('3140200100', 'J400', 'D400', 1, '-1'), ('3140200600', 'J400', 'D400', 1, '-1'),
    ('3140100100', 'J400', 'D400', 1, '-1'), ('3140101200', 'J400', 'D400', 1, '-1');
