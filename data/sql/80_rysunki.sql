-- Technical drawings of every well type and closure class: the section of the whole well and
-- the detail of its closure.

INSERT INTO Int_RysunkiStudniKlasyZwienczen (IdTypStudni, IdKlasaZwienczenia, Lp, Nazwa, IdObrazek)
WITH rysunki (lp, nazwa, przedrostek) AS (VALUES
    (1, 'Przekrój studni', 'rys_'),
    (2, 'Zwieńczenie studni', 'rys_zw_'))
SELECT t.Id, k.Id, r.lp, r.nazwa || ' ' || t.Id || ' ' || k.Id,
       r.przedrostek || lower(t.Id) || '_' || lower(k.Id) || '.jpg'
FROM Slown_TypyStudni t CROSS JOIN Slown_KlasyZwienczen k CROSS JOIN rysunki r
ORDER BY t.Lp, k.Lp, r.lp;

-- Channel bases, shaft rings and closure parts each get a picture of their own, named after the
-- family's picture with the element's index: the editor's channel table tells the bases apart by
-- angle and diameter, the mosaics the rings by height and the closures by class.
UPDATE Elementy
SET Rysunek = substr(Rysunek, 1, length(Rysunek) - 4) || '_' || Indeks || '.jpg'
WHERE Rysunek LIKE '%.jpg' AND coalesce(Formularz, 0) = 0
  AND (IdTypElementu IN ('K', 'KSW', 'KQT', 'Z') OR IdRelTyp = 'Pierscien');
