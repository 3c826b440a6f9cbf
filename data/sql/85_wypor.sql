-- Outer diameters (mm) and masses (kg) of the elements, for the buoyancy check: a chamber in
-- groundwater is pushed up by the water its outer envelope displaces and held down by its weight.
-- Figures typical of polypropylene chambers; shaft pipes and ladders by the metre of stock length,
-- concrete and cast iron by piece. Ballast rings (concrete, set round the base) are accessories.

ALTER TABLE Elementy ADD COLUMN SrednicaZewn INTEGER;
ALTER TABLE Elementy ADD COLUMN Masa NUMERIC;

DROP VIEW V_ElementyKinetyBazowe;
DROP VIEW V_Elementy_TrzonyPredef;
DROP VIEW V_StudniePredefiniowaneElStale;
DROP VIEW V_StudniePredefiniowaneElDynamiczne;
DROP VIEW V_ElementyKlasyZwienczen;
DROP VIEW V_Elementy;
DROP VIEW V_ElementyWiersz;

CREATE VIEW V_ElementyWiersz AS
SELECT e.Indeks, e.SAP, e.EAN, e.Nazwa, e.NazwaDluga, e.NazwaAngielska, e.Cena, e.HMin, e.HMax,
       e.HZlacz, e.NaglowekKolumny, e.NaglowekWiersza, e.Predef, e.Optymalizowany,
       r.Nazwa AS KategoriaUpustu, e.Rysunek, e.RysunekFormularza,
       e.IdTypElementu AS TypElementu, e.IdRelTyp AS RelTyp, e.IdTypZwienczenia AS TypZwienczenia,
       e.RodzajKroccaKinety, e.SrednicaKinety, e.TypKinety, e.IdTypFormularza AS TypFormularza,
       e.PredefGrupa, e.Formularz, e.FormularzDomyslny, e.Lp, e.SrednicaZewn, e.Masa,
       te.Lp AS LpTypuElementu
FROM Elementy e
JOIN Slown_TypyElementow te ON te.Id = e.IdTypElementu
LEFT JOIN Slown_RodzajeUpustow r ON r.Id = e.IdRodzajUpustu AND r.Aktywny = 1
WHERE e.Aktywny = 1;

CREATE VIEW V_Elementy AS
SELECT w.*, ets.IdTypStudni AS TypStudni
FROM V_ElementyWiersz w
JOIN Elementy_TypyStudni ets ON ets.IdIndeks = w.Indeks
JOIN Slown_TypyStudni ts ON ts.Id = ets.IdTypStudni
ORDER BY ts.Lp, w.LpTypuElementu, w.Lp, w.Indeks;

CREATE VIEW V_ElementyKlasyZwienczen AS
SELECT w.*, k.IdTypStudni AS TypStudni, k.IdKlasaZwienczenia AS KlasaZwienczenia
FROM V_ElementyWiersz w
JOIN Elementy_KlasyZwienczen k ON k.IdIndeks = w.Indeks
JOIN Slown_TypyStudni ts ON ts.Id = k.IdTypStudni
JOIN Slown_KlasyZwienczen kz ON kz.Id = k.IdKlasaZwienczenia
ORDER BY ts.Lp, kz.Lp, w.LpTypuElementu, w.Lp, w.Indeks;

CREATE VIEW V_ElementyKinetyBazowe AS
SELECT w.*, kb.IdIndeksFormularza AS IndeksFormularza
FROM KinetyBazowe kb
JOIN V_ElementyWiersz w ON w.Indeks = kb.IdIndeks
ORDER BY kb.IdIndeksFormularza, kb.Lp, w.Indeks;

CREATE VIEW V_Elementy_TrzonyPredef AS
SELECT w.*, ets.IdTypStudni AS TypStudni
FROM V_ElementyWiersz w
JOIN Elementy_TypyStudni ets ON ets.IdIndeks = w.Indeks
WHERE w.Predef = 1
ORDER BY ets.IdTypStudni, w.HMax DESC, w.HMin DESC, w.Indeks;

CREATE VIEW V_StudniePredefiniowaneElStale AS
SELECT w.*, s.IdTypStudni AS TypStudni, s.IdKlasaZwienczenia AS KlasaZwienczenia
FROM StudniePredefiniowane s
JOIN V_ElementyWiersz w ON w.Indeks = s.IdIndeks
LEFT JOIN Slown_RelTypy rt ON rt.Id = w.RelTyp
WHERE coalesce(rt.Dynamiczny, 0) = 0
ORDER BY s.IdTypStudni, s.IdKlasaZwienczenia, s.rowid;

CREATE VIEW V_StudniePredefiniowaneElDynamiczne AS
SELECT w.*, s.IdTypStudni AS TypStudni, s.IdKlasaZwienczenia AS KlasaZwienczenia
FROM StudniePredefiniowane s
JOIN V_ElementyWiersz w ON w.Indeks = s.IdIndeks
JOIN Slown_RelTypy rt ON rt.Id = w.RelTyp
WHERE rt.Dynamiczny = 1
ORDER BY s.IdTypStudni, s.IdKlasaZwienczenia, s.rowid;

-- Ballast rings: row header "BALAST", set round the channel base; height in HMax for the drawing
-- only (accessories add no height to the stack).
INSERT INTO Slown_NaglowkiWierszy (Id, Lp) VALUES ('BALAST', 10);

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekWiersza, IdTypElementu, IdRelTyp,
    HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp, SrednicaZewn, Masa)
VALUES
    ('3190800100', 'Pierścień balastowy DN1000 700 kg', 'Pierścień balastowy żelbetowy zakładany na kinetę DN1000, zabezpieczenie przed wyporem', 'Ballast ring DN1000 700 kg', 'BALAST', 'D', 'InSitu', 0, 0, 980, 'BET', 'pierscien_balastowy.jpg', 9401, 1700, 700),
    ('3190800200', 'Pierścień balastowy DN1000 1200 kg', 'Pierścień balastowy żelbetowy zakładany na kinetę DN1000, zabezpieczenie przed wyporem', 'Ballast ring DN1000 1200 kg', 'BALAST', 'D', 'InSitu', 0, 0, 1450, 'BET', 'pierscien_balastowy.jpg', 9402, 1900, 1200),
    ('3190800300', 'Pierścień balastowy DN600 350 kg', 'Pierścień balastowy żelbetowy zakładany na kinetę DN600, zabezpieczenie przed wyporem', 'Ballast ring DN600 350 kg', 'BALAST', 'D', 'InSitu', 0, 0, 620, 'BET', 'pierscien_balastowy.jpg', 9403, 1150, 350),
    ('3190800400', 'Pierścień balastowy DN425 200 kg', 'Pierścień balastowy żelbetowy zakładany na kinetę DN425, zabezpieczenie przed wyporem', 'Ballast ring DN425 200 kg', 'BALAST', 'D', 'InSitu', 0, 0, 430, 'BET', 'pierscien_balastowy.jpg', 9404, 900, 200);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni) VALUES
    ('3190800100', 'R1000NG'), ('3190800100', 'R1000'), ('3190800200', 'R1000NG'), ('3190800200', 'R1000'),
    ('3190800300', 'R600'), ('3190800300', 'J600'), ('3190800400', 'R425'), ('3190800400', 'J425');

-- Outer diameter and mass per line (the index's first four digits) and kind of element.
WITH linie (prefiks, dz, kineta, rura_m, zlaczka) AS (VALUES
    ('3110', 1200, 95, 46, 14), ('3111', 1200, 110, 52, 16),
    ('3120', 700, 28, 13, 4), ('3121', 700, 26, 12, 4),
    ('3130', 490, 14, 7, 2.5), ('3131', 490, 13, 6.5, 2.5),
    ('3140', 450, 9, 5.5, 2), ('3141', 355, 6, 4, 1.5), ('3164', 355, 6, 4, 1.5))
UPDATE Elementy
SET SrednicaZewn = coalesce(SrednicaZewn, (
        SELECT CASE
            WHEN Elementy.IdTypElementu IN ('K', 'KSW', 'KQT') THEN l.dz + 100
            WHEN Elementy.IdRelTyp IN ('Rura', 'RuraKiel') THEN l.dz
            WHEN Elementy.IdRelTyp IN ('Zlaczka', 'ZlaczkaUszcz', 'Uszczelka') THEN l.dz + 40
            WHEN Elementy.IdRelTyp IN ('Stozek', 'StozekZelBet', 'StozekTAR', 'PokrywaZelBet', 'InnyPrZwie') THEN l.dz
            WHEN Elementy.IdRelTyp IN ('PierscienOdcZel', 'Pierscien') THEN l.dz + 300
            WHEN Elementy.IdRelTyp IN ('RuraTel', 'RuraTelUszcz') THEN l.dz - 140
            ELSE 0 END
        FROM linie l WHERE substr(Elementy.Indeks, 1, 4) = l.prefiks)),
    Masa = coalesce(Masa, (
        SELECT CASE
            WHEN Elementy.IdTypElementu IN ('K', 'KSW', 'KQT') THEN
                 round(l.kineta * (1 + coalesce(CAST(Elementy.NaglowekKolumny AS INTEGER), 160) / 1000.0)
                       * CASE WHEN Elementy.Formularz = 1 THEN 1.4 ELSE 1 END, 1)
            WHEN Elementy.IdRelTyp IN ('Rura', 'RuraKiel') THEN round(l.rura_m * Elementy.HMax / 1000.0, 1)
            WHEN Elementy.IdRelTyp IN ('Zlaczka', 'ZlaczkaUszcz') THEN l.zlaczka
            WHEN Elementy.IdRelTyp IN ('Uszczelka', 'Uszczelka640', 'UszczelkaAdapt', 'UszczelkaMansz', 'RuraTelUszcz') THEN 0.8
            WHEN Elementy.IdRelTyp = 'Stozek' THEN l.kineta * 0.6
            WHEN Elementy.IdRelTyp IN ('StozekZelBet', 'PokrywaZelBet') THEN round(l.dz * l.dz / 1000.0 * 0.55)
            WHEN Elementy.IdRelTyp = 'StozekTAR' THEN round(l.dz * 0.35)
            WHEN Elementy.IdRelTyp IN ('PierscienOdcZel', 'Pierscien') THEN round(l.dz * 0.45 + Elementy.HMax)
            WHEN Elementy.IdRelTyp = 'RuraTel' THEN round(l.rura_m * 0.8, 1)
            WHEN Elementy.IdRelTyp IN ('WlazZel', 'WpustZel', 'WpustZelSfe', 'WpustKraw') THEN
                 CASE WHEN Elementy.Nazwa LIKE '%D400%' THEN 95 WHEN Elementy.Nazwa LIKE '%B125%' THEN 70 ELSE 45 END
            WHEN Elementy.IdRelTyp IN ('WlazPP', 'Pokrywa', 'PokrywaTAR') THEN 9
            WHEN Elementy.IdRelTyp = 'Drabinka' THEN round(7.5 * Elementy.HMax / 1000.0, 1)
            ELSE 1 END
        FROM linie l WHERE substr(Elementy.Indeks, 1, 4) = l.prefiks))
WHERE substr(Indeks, 1, 3) = '311' OR substr(Indeks, 1, 3) = '312' OR substr(Indeks, 1, 3) = '313'
   OR substr(Indeks, 1, 3) = '314' OR substr(Indeks, 1, 4) = '3164';

-- Connectors and drop kits weigh little and sit in the wall.
UPDATE Elementy SET SrednicaZewn = 0, Masa = CASE WHEN NaglowekWiersza = 'KASK' THEN 12 ELSE 1.5 END
WHERE Indeks LIKE '31906%' OR Indeks LIKE '31907%';
