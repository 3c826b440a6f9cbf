-- J600: DN600 chamber on plain channel bases; shaft and closure are the R600 parts (the two
-- lines are also cut from one stock of pipes).
--
-- Lowest well the generator builds: base DN160 460 + shortest pipe 300 + closure at its lowest:
-- 1.05 m (A15), 1.27 m (B125), 1.38 m (D400). Every well is stacked from stock pipes.

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES
        (160, 460, 1190, 1), (200, 510, 1340, 2), (250, 570, 1620, 3), (315, 630, 1980, 4)),
    katy (kat, kod, doplata, lp) AS (VALUES
        ('0', 0, 0, 1), ('15', 1, 90, 2), ('30', 3, 90, 3), ('45', 4, 90, 4), ('90', 9, 150, 5))
SELECT '312103' || printf('%03d%d', s.dn, k.kod),
       printf('Kineta J600 DN%d %s°', s.dn, k.kat),
       printf('Kineta studni J600, wylot DN%d, %s', s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base J600 DN%d %s°', s.dn, k.kat),
       s.dn, k.kat, 'K', 'Kineta', s.h, s.h, s.cena + k.doplata, 'KIN', 'kineta_j600.jpg',
       4000 + s.lp * 10 + k.lp, 'kielichowy SW', s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM srednice s CROSS JOIN katy k;

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'J600' FROM Elementy
WHERE Indeks LIKE '3121%'
   OR Indeks LIKE '312010%' OR Indeks LIKE '312020%' OR Indeks LIKE '312040%';

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
SELECT IdIndeks, 'J600', IdKlasaZwienczenia FROM Elementy_KlasyZwienczen
WHERE IdTypStudni = 'R600';

-- The same stack as R600; the base takes the telescopic-pipe seal only through a pipe.
INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
SELECT 'J600', IdRelTypElement, IdRelTypRelacja, Glebokosc FROM Relacje
WHERE IdTypStudni = 'R600' AND NOT (IdRelTypElement = 'Kineta' AND IdRelTypRelacja = 'RuraTelUszcz');

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3121031600', 'J600', 'A15', 1, '-1'), ('3120200300', 'J600', 'A15', 1, '-1'),
    ('3120200100', 'J600', 'A15', 1, '-1'), ('3120200400', 'J600', 'A15', 1, '-1'),
    ('3120100100', 'J600', 'A15', 1, '-1'), ('3120101100', 'J600', 'A15', 1, '-1'),
    ('3120101200', 'J600', 'A15', 1, '-1'),

    ('3121031600', 'J600', 'B125', 1, '-1'), ('3120200300', 'J600', 'B125', 1, '-1'),
    ('3120200100', 'J600', 'B125', 1, '-1'), ('3120200500', 'J600', 'B125', 1, '-1'),
    ('3120200700', 'J600', 'B125', 1, '-1'),
    ('3120100100', 'J600', 'B125', 1, '-1'), ('3120101100', 'J600', 'B125', 1, '-1'),
    ('3120101200', 'J600', 'B125', 1, '-1'),

    ('3121031600', 'J600', 'D400', 1, '-1'), ('3120200300', 'J600', 'D400', 1, '-1'),
    ('3120200100', 'J600', 'D400', 1, '-1'), ('3120200600', 'J600', 'D400', 1, '-1'),
    ('3120200800', 'J600', 'D400', 1, '-1'),
    ('3120100100', 'J600', 'D400', 1, '-1'), ('3120101100', 'J600', 'D400', 1, '-1'),
    ('3120101200', 'J600', 'D400', 1, '-1');
