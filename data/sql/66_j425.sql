-- J425: DN425 chamber on plain channel bases; shaft and closure are the R425 parts (the two
-- lines are also cut from one stock of pipes). A15 wells are closed by a PP top on the
-- telescopic pipe.
--
-- Lowest well the generator builds: base DN160 360 + shortest pipe 250 + closure at its lowest:
-- 0.90 m (A15), 0.96 m (B125), 1.13 m (D400). Every well is stacked from stock pipes.

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES (110, 330, 520, 1), (160, 360, 600, 2), (200, 390, 720, 3)),
    katy (kat, kod, doplata, lp) AS (VALUES
        ('0', 0, 0, 1), ('15', 1, 40, 2), ('30', 3, 40, 3), ('45', 4, 40, 4), ('90', 9, 70, 5))
SELECT '313103' || printf('%03d%d', s.dn, k.kod),
       printf('Kineta J425 DN%d %s°', s.dn, k.kat),
       printf('Kineta studni J425, wylot DN%d, %s', s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base J425 DN%d %s°', s.dn, k.kat),
       s.dn, k.kat, 'K', 'Kineta', s.h, s.h, s.cena + k.doplata, 'KIN', 'kineta_j425.jpg',
       6000 + s.lp * 10 + k.lp, 'kielichowy SW', s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM srednice s CROSS JOIN katy k;

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'J425' FROM Elementy
WHERE Indeks LIKE '3131%'
   OR Indeks LIKE '313010%' OR Indeks LIKE '313020%' OR Indeks LIKE '313040%';

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
SELECT IdIndeks, 'J425', IdKlasaZwienczenia FROM Elementy_KlasyZwienczen
WHERE IdTypStudni = 'R425';

-- The same stack as R425; a plain base takes nothing but a seal.
INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
SELECT 'J425', IdRelTypElement, IdRelTypRelacja, Glebokosc FROM Relacje
WHERE IdTypStudni = 'R425'
  AND NOT (IdRelTypElement = 'Kineta' AND IdRelTypRelacja IN ('RuraTelUszcz', 'StozekZelBet', 'StozekTAR'));

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3131031600', 'J425', 'A15', 1, '-1'), ('3130200300', 'J425', 'A15', 1, '-1'),
    ('3130200100', 'J425', 'A15', 1, '-1'), ('3130200900', 'J425', 'A15', 1, '-1'),
    ('3130100100', 'J425', 'A15', 1, '-1'), ('3130101100', 'J425', 'A15', 1, '-1'),
    ('3130101200', 'J425', 'A15', 1, '-1'),

    ('3131031600', 'J425', 'B125', 1, '-1'), ('3130200300', 'J425', 'B125', 1, '-1'),
    ('3130200100', 'J425', 'B125', 1, '-1'), ('3130200700', 'J425', 'B125', 1, '-1'),
    ('3130100100', 'J425', 'B125', 1, '-1'), ('3130101100', 'J425', 'B125', 1, '-1'),
    ('3130101200', 'J425', 'B125', 1, '-1'),

    ('3131031600', 'J425', 'D400', 1, '-1'), ('3130200300', 'J425', 'D400', 1, '-1'),
    ('3130200100', 'J425', 'D400', 1, '-1'), ('3130200600', 'J425', 'D400', 1, '-1'),
    ('3130200800', 'J425', 'D400', 1, '-1'),
    ('3130100100', 'J425', 'D400', 1, '-1'), ('3130101100', 'J425', 'D400', 1, '-1'),
    ('3130101200', 'J425', 'D400', 1, '-1');
