-- R1000NG: DN1000 chamber of corrugated pipe with double couplers, ladder inside.
--
-- Stack, bottom to top: SW or QT channel base, seal, shaft pipe, seal (double coupler and two
-- more seals for each further pipe), top extension cut to size, then the closure: cone with the
-- cast-iron top (A15), cone, load-relieving ring and top (B125, D400), or over the extension
-- alone a full cover or an adapter carrying the top (wells too low for a cone).
--
-- Lowest well the generator builds: channel base 700 + shortest pipe 300 = 1.00 m. Below the
-- closure plus one pipe the generator takes base + extension + cover (up to 2.05 m), then
-- base + extension + adapter + top; the extension's 0.15-1.20 m range makes these meet the
-- filled wells. The short wells take the cover, adapter and top of their own closure class;
-- the D400 top and the D400 cover come first for a lookup by line alone. A filled well always
-- holds at least one pipe, also where the extension at full length would reach without it (up
-- to 2.61 m with the A15 closure, 2.81 m B125, 2.86 m D400): its shaft then gives no piece to cut
-- and the optimisation keeps the pipe as it is.

-- ---------------------------------------------------------------------------------------------
-- Channel bases: SW tab DN160-400, QT tab DN200-400, angles 0/15/30/45/90, monolithic bases

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH
    srednice (dn, h, cena, lp) AS (VALUES
        (160, 650, 3650, 1), (200, 700, 3950, 2), (250, 750, 4600, 3),
        (315, 820, 5600, 4), (400, 900, 7200, 5)),
    katy (kat, kod, doplata, lp) AS (VALUES
        ('0', 0, 0, 1), ('15', 1, 210, 2), ('30', 3, 210, 3), ('45', 4, 210, 4), ('90', 9, 340, 5)),
    warianty (tab, kod, narzut, dnmin, rys, lp) AS (VALUES
        ('KSW', '01', 1.00, 160, 'kineta_r1000ng_sw.jpg', 1000),
        ('KQT', '02', 1.06, 200, 'kineta_r1000ng_qt.jpg', 1100))
SELECT '3110' || w.kod || printf('%03d%d', s.dn, k.kod),
       printf('Kineta R1000NG %s DN%d %s°', substr(w.tab, 2), s.dn, k.kat),
       printf('Kineta studni R1000NG z kielichami %s, wylot DN%d, %s', substr(w.tab, 2), s.dn,
              CASE k.kat WHEN '0' THEN 'przelot prosty' ELSE 'kąt ' || k.kat || '°' END),
       printf('Channel base R1000NG %s DN%d %s°', substr(w.tab, 2), s.dn, k.kat),
       s.dn, k.kat, w.tab, 'Kineta', s.h, s.h,
       round((s.cena + k.doplata) * w.narzut / 10.0) * 10, 'KIN', w.rys, w.lp + s.lp * 10 + k.lp,
       'kielichowy ' || substr(w.tab, 2), s.dn,
       CASE k.kat WHEN '0' THEN 'przelotowa' ELSE 'kątowa ' || k.kat || '°' END
FROM warianty w CROSS JOIN srednice s CROSS JOIN katy k
WHERE s.dn >= w.dnmin;

-- Monolithic bases carry a moulded shaft stub of 500 mm.
INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp,
    RodzajKroccaKinety, SrednicaKinety, TypKinety)
WITH srednice (dn, h, cena, lp) AS (VALUES
    (160, 1150, 4900, 1), (200, 1200, 5200, 2), (250, 1250, 5850, 3), (315, 1320, 6850, 4))
SELECT '311001' || printf('%03d8', dn), printf('Kineta monolityczna R1000NG SW DN%d', dn),
       printf('Kineta monolityczna studni R1000NG z króćcem trzonu, kielichy SW, wylot DN%d', dn),
       printf('Monolithic channel base R1000NG SW DN%d', dn),
       dn, 'MON', 'KSW', 'Kineta', h, h, cena, 'KIN', 'kineta_r1000ng_mon.jpg', 1080 + lp,
       'kielichowy SW', dn, 'monolityczna'
FROM srednice;

-- Relief base for a pressure main: made to order, no base channel.
INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypFormularza, Formularz, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, RysunekFormularza, Lp)
VALUES
    ('3110090100', 'Kineta rozprężna R1000NG (na zamówienie)',
     'Kineta rozprężna studni R1000NG z króćcem dopływu ciśnieniowego i odpływem grawitacyjnym',
     'Relief channel base R1000NG (made to order)', 'KSW', 'Kineta', 'Rozpr', 1, 850, 850,
     11800, 'KNZ', 'kineta_rozpr.jpg', 'schemat_rozpr_r1000ng.jpg', 1200);

-- ---------------------------------------------------------------------------------------------
-- Shaft, closure and accessories

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, IdTypElementu, IdRelTyp,
    IdTypZwienczenia, HMin, HMax, HZlacz, PredefGrupa, Predef, Optymalizowany, Cena,
    IdRodzajUpustu, Rysunek, Lp)
VALUES
-- shaft pipes: predefined group 1, cut between ribs down to 300 mm
    ('3110100100', 'Rura trzonowa karbowana R1000NG 1,0 m', 'Rura trzonowa karbowana DN1000, długość 1 m', 'Riser pipe R1000NG 1.0 m', 'T', 'Rura', NULL, 300, 1000, 130, 1, 1, 1, 890, 'TRZ', 'rura_karbowana.jpg', 1501),
    ('3110100200', 'Rura trzonowa karbowana R1000NG 2,0 m', 'Rura trzonowa karbowana DN1000, długość 2 m', 'Riser pipe R1000NG 2.0 m', 'T', 'Rura', NULL, 300, 2000, 130, 1, 1, 1, 1690, 'TRZ', 'rura_karbowana.jpg', 1502),
    ('3110100300', 'Rura trzonowa karbowana R1000NG 3,0 m', 'Rura trzonowa karbowana DN1000, długość 3 m', 'Riser pipe R1000NG 3.0 m', 'T', 'Rura', NULL, 300, 3000, 130, 1, 1, 1, 2450, 'TRZ', 'rura_karbowana.jpg', 1503),
    ('3110100600', 'Rura trzonowa karbowana R1000NG 6,0 m', 'Rura trzonowa karbowana DN1000, długość 6 m', 'Riser pipe R1000NG 6.0 m', 'T', 'Rura', NULL, 300, 6000, 130, 1, 1, 1, 4700, 'TRZ', 'rura_karbowana.jpg', 1504),
    ('3110101100', 'Dwuzłączka R1000NG', 'Dwuzłączka rur trzonowych DN1000', 'Double coupler R1000NG', 'T', 'Zlaczka', NULL, 130, 130, 130, NULL, 0, 1, 560, 'USZ', 'zlaczka.jpg', 1510),
    ('3110101200', 'Uszczelka R1000NG', 'Uszczelka rury trzonowej DN1000', 'Seal R1000NG', 'T', 'Uszczelka', NULL, 0, 0, NULL, NULL, 0, 1, 150, 'USZ', 'uszczelka.jpg', 1511),
    ('3110101300', 'Nadstawka wieńcząca R1000NG 0,15-1,20 m', 'Nadstawka z rury DN1000 pod zwieńczenie, docinana na budowie od 0,15 do 1,20 m', 'Top extension R1000NG 0.15-1.20 m', 'T', 'InnyPrZwie', NULL, 150, 1200, NULL, NULL, 0, 0, 1250, 'TRZ', 'nadstawka.jpg', 1512),
-- closure
    ('3110200700', 'Właz żeliwny DN600 D400', 'Właz żeliwny DN600 z ryglami, klasa D400', 'Cast-iron manhole top DN600 D400', 'Z', 'WlazZel', 'WLAZ', 160, 160, NULL, NULL, 0, 0, 1680, 'ZEL', 'wlaz_zeliwny.jpg', 1600),
    ('3110200800', 'Właz żeliwny DN600 B125', 'Właz żeliwny DN600, klasa B125', 'Cast-iron manhole top DN600 B125', 'Z', 'WlazZel', 'WLAZ', 125, 125, NULL, NULL, 0, 0, 820, 'ZEL', 'wlaz_zeliwny.jpg', 1601),
    ('3110200900', 'Właz żeliwny DN600 A15', 'Właz żeliwny DN600, klasa A15', 'Cast-iron manhole top DN600 A15', 'Z', 'WlazZel', 'WLAZ', 110, 110, NULL, NULL, 0, 0, 520, 'ZEL', 'wlaz_zeliwny.jpg', 1602),
    ('3110200200', 'Pokrywa R1000NG DN1000 pełna D400', 'Pokrywa pełna na nadstawkę DN1000, klasa D400', 'Full cover R1000NG DN1000 D400', 'Z', 'Pokrywa', 'POKR', 150, 150, NULL, NULL, 0, 0, 1480, 'ZWI', 'pokrywa.jpg', 1610),
    ('3110200210', 'Pokrywa R1000NG DN1000 pełna B125', 'Pokrywa pełna na nadstawkę DN1000, klasa B125', 'Full cover R1000NG DN1000 B125', 'Z', 'Pokrywa', 'POKR', 150, 150, NULL, NULL, 0, 0, 1090, 'ZWI', 'pokrywa.jpg', 1616),
    ('3110200220', 'Pokrywa R1000NG DN1000 pełna A15', 'Pokrywa pełna na nadstawkę DN1000 z PE, klasa A15', 'Full cover R1000NG DN1000 A15', 'Z', 'Pokrywa', 'POKR', 150, 150, NULL, NULL, 0, 0, 690, 'ZWI', 'pokrywa.jpg', 1617),
    ('3110200300', 'Adapter R1000NG pod właz DN600', 'Adapter nadstawki DN1000 pod ramę włazu DN600', 'Adapter R1000NG for DN600 top', 'Z', 'Adapter', 'ADAPT', 100, 100, NULL, NULL, 0, 0, 420, 'ZWI', 'adapter.jpg', 1611),
    ('3110200400', 'Uszczelka adaptera R1000NG', 'Uszczelka adaptera pod właz DN600', 'Adapter seal R1000NG', 'Z', 'UszczelkaAdapt', 'ADAPT', 0, 0, NULL, NULL, 0, 0, 65, 'USZ', 'uszczelka_adaptera.jpg', 1612),
    ('3110200100', 'Stożek R1000NG DN1000/600', 'Stożek mimośrodowy DN1000/600 z PE', 'Cone R1000NG DN1000/600', 'Z', 'Stozek', 'STOZ', 600, 600, NULL, NULL, 0, 0, 1950, 'ZWI', 'stozek.jpg', 1613),
    ('3110200500', 'Pierścień odciążający DN600 B125', 'Pierścień odciążający żelbetowy pod właz DN600, klasa B125', 'Load-relieving ring DN600 B125', 'Z', 'PierscienOdcZel', 'PIER', 180, 180, NULL, NULL, 0, 0, 560, 'BET', 'pierscien_odciazajacy.jpg', 1614),
    ('3110200600', 'Pierścień odciążający DN600 D400', 'Pierścień odciążający żelbetowy pod właz DN600, klasa D400', 'Load-relieving ring DN600 D400', 'Z', 'PierscienOdcZel', 'PIER', 200, 200, NULL, NULL, 0, 0, 780, 'BET', 'pierscien_odciazajacy.jpg', 1615),
    ('3110201000', 'Wpust żeliwny 500x500 D400', 'Wpust uliczny żeliwny 500x500, klasa D400', 'Cast-iron gully top 500x500 D400', 'Z', 'WpustZel', 'WPUST', 150, 150, NULL, NULL, 0, 0, 1150, 'ZEL', 'wpust_zeliwny.jpg', 1620),
    ('3110201100', 'Adapter wpustu żeliwnego R1000NG', 'Adapter pod wpust żeliwny 500x500 na stożek lub nadstawkę DN1000', 'Gully adapter R1000NG', 'Z', 'WpustZelAdapt', 'ADAPT', 120, 120, NULL, NULL, 0, 0, 380, 'ZWI', 'wpust_zeliwny_adapter.jpg', 1621),
    ('3110201200', 'Wpust żeliwny sferyczny 600x600 D400', 'Wpust uliczny żeliwny z rusztem sferycznym 600x600, klasa D400', 'Spherical cast-iron gully top D400', 'Z', 'WpustZelSfe', 'WPUST', 160, 160, NULL, NULL, 0, 0, 1390, 'ZEL', 'wpust_sferyczny.jpg', 1622),
    ('3110201300', 'Adapter wpustu sferycznego R1000NG', 'Adapter pod wpust sferyczny na stożek lub nadstawkę DN1000', 'Spherical gully adapter R1000NG', 'Z', 'WpustZelSfeAdpt', 'ADAPT', 120, 120, NULL, NULL, 0, 0, 410, 'ZWI', 'wpust_sferyczny_adapter.jpg', 1623),
-- accessories: ladders in predefined group 2 (stock lengths for cutting), clamp, bucket, filter
    ('3110400100', 'Drabinka złazowa R1000NG 1486 mm', 'Drabinka złazowa ze stali nierdzewnej, 4 szczeble', 'Ladder R1000NG 1486 mm', 'D', 'Drabinka', NULL, 586, 1486, NULL, 2, 0, 1, 690, 'DOD', 'drabinka.jpg', 1701),
    ('3110400200', 'Drabinka złazowa R1000NG 2386 mm', 'Drabinka złazowa ze stali nierdzewnej, 7 szczebli', 'Ladder R1000NG 2386 mm', 'D', 'Drabinka', NULL, 586, 2386, NULL, 2, 0, 1, 1050, 'DOD', 'drabinka.jpg', 1702),
    ('3110400300', 'Drabinka złazowa R1000NG 3286 mm', 'Drabinka złazowa ze stali nierdzewnej, 10 szczebli', 'Ladder R1000NG 3286 mm', 'D', 'Drabinka', NULL, 586, 3286, NULL, 2, 0, 1, 1420, 'DOD', 'drabinka.jpg', 1703),
    ('3110400400', 'Drabinka złazowa R1000NG 4186 mm', 'Drabinka złazowa ze stali nierdzewnej, 13 szczebli', 'Ladder R1000NG 4186 mm', 'D', 'Drabinka', NULL, 586, 4186, NULL, 2, 0, 1, 1790, 'DOD', 'drabinka.jpg', 1704),
    ('3110400500', 'Drabinka złazowa R1000NG 5230 mm', 'Drabinka złazowa ze stali nierdzewnej, 16 szczebli', 'Ladder R1000NG 5230 mm', 'D', 'Drabinka', NULL, 586, 5230, NULL, 2, 0, 1, 2190, 'DOD', 'drabinka.jpg', 1705),
    ('3110400600', 'Obejma drabinki R1000NG', 'Obejma mocująca drabinkę do rury trzonowej DN1000', 'Ladder clamp R1000NG', 'D', 'ObejmaDrab', NULL, 0, 0, NULL, NULL, 0, 1, 48, 'DOD', 'obejma_drabinki.jpg', 1710),
    ('3110400700', 'Wiaderko osadnikowe R1000NG', 'Wiaderko na osady zawieszane pod włazem DN600', 'Sludge bucket R1000NG', 'D', 'Wiaderko', NULL, 0, 0, NULL, NULL, 0, 0, 310, 'DOD', 'wiaderko.jpg', 1711),
    ('3110400800', 'Filtr wkładany R1000NG DN200', 'Filtr wkładany na wylot DN200 kinety', 'Insert filter R1000NG DN200', 'D', 'Filtr', NULL, 0, 0, NULL, NULL, 0, 0, 560, 'DOD', 'filtr.jpg', 1712);

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
SELECT Indeks, 'R1000NG' FROM Elementy WHERE Indeks LIKE '3110%';

INSERT INTO Elementy_KlasyZwienczen (IdIndeks, IdTypStudni, IdKlasaZwienczenia)
WITH z (Indeks, klasy) AS (VALUES
    ('3110200100', 'A15 B125 D400'), ('3110200200', 'D400'),
    ('3110200210', 'B125'), ('3110200220', 'A15'),
    ('3110200300', 'A15 B125 D400'), ('3110200400', 'A15 B125 D400'),
    ('3110200500', 'B125'), ('3110200600', 'D400'),
    ('3110200700', 'D400'), ('3110200800', 'B125'), ('3110200900', 'A15'),
    ('3110201000', 'B125 D400'), ('3110201100', 'B125 D400'),
    ('3110201200', 'D400'), ('3110201300', 'D400'))
SELECT z.Indeks, 'R1000NG', k.Id
FROM z JOIN Slown_KlasyZwienczen k ON instr(' ' || z.klasy || ' ', ' ' || k.Id || ' ') > 0;

-- ---------------------------------------------------------------------------------------------
-- Relations: lower element, upper element. Layer 0 are the real contacts; layer 1 skips seals
-- and couplers so that pipes land between base and extension and couplers between pipes.

INSERT INTO Relacje (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
WITH r (dol, gora, warstwa) AS (VALUES
    ('Kineta', 'Uszczelka', 0), ('Uszczelka', 'Rura', 0), ('Rura', 'Uszczelka', 0),
    ('Uszczelka', 'Zlaczka', 0), ('Zlaczka', 'Uszczelka', 0), ('Uszczelka', 'InnyPrZwie', 0),
    ('Kineta', 'InnyPrZwie', 0),
    ('InnyPrZwie', 'Stozek', 0), ('InnyPrZwie', 'Pokrywa', 0), ('InnyPrZwie', 'Adapter', 0),
    ('InnyPrZwie', 'UszczelkaAdapt', 0), ('InnyPrZwie', 'WpustZelAdapt', 0),
    ('InnyPrZwie', 'WpustZelSfeAdpt', 0),
    ('Stozek', 'PierscienOdcZel', 0), ('Stozek', 'WlazZel', 0), ('Stozek', 'Adapter', 0),
    ('Stozek', 'UszczelkaAdapt', 0), ('Stozek', 'WpustZelAdapt', 0), ('Stozek', 'WpustZelSfeAdpt', 0),
    ('UszczelkaAdapt', 'Adapter', 0),
    ('PierscienOdcZel', 'WlazZel', 0), ('Adapter', 'WlazZel', 0),
    ('WpustZelAdapt', 'WpustZel', 0), ('WpustZelSfeAdpt', 'WpustZelSfe', 0),
    ('Kineta', 'Rura', 1), ('Rura', 'Rura', 1), ('Rura', 'Zlaczka', 1), ('Zlaczka', 'Rura', 1),
    ('Rura', 'InnyPrZwie', 1))
SELECT 'R1000NG', dol, gora, warstwa FROM r;

-- ---------------------------------------------------------------------------------------------
-- Predefined wells: SW base DN200 0°, extension, closure and one ladder clamp are fixed; the
-- pipe, coupler, seal and ladder families are dynamic.

INSERT INTO StudniePredefiniowane (IdIndeks, IdTypStudni, IdKlasaZwienczenia, Ilosc, UstawienieFabryczne) VALUES
    ('3110012000', 'R1000NG', 'A15', 1, '-1'), ('3110101300', 'R1000NG', 'A15', 1, '-1'),
    ('3110200100', 'R1000NG', 'A15', 1, '-1'), ('3110200900', 'R1000NG', 'A15', 1, '-1'),
    ('3110400600', 'R1000NG', 'A15', 1, '-1'),
    ('3110100100', 'R1000NG', 'A15', 1, '-1'), ('3110101100', 'R1000NG', 'A15', 1, '-1'),
    ('3110101200', 'R1000NG', 'A15', 1, '-1'), ('3110400100', 'R1000NG', 'A15', 1, '-1'),

    ('3110012000', 'R1000NG', 'B125', 1, '-1'), ('3110101300', 'R1000NG', 'B125', 1, '-1'),
    ('3110200100', 'R1000NG', 'B125', 1, '-1'), ('3110200500', 'R1000NG', 'B125', 1, '-1'),
    ('3110200800', 'R1000NG', 'B125', 1, '-1'), ('3110400600', 'R1000NG', 'B125', 1, '-1'),
    ('3110100100', 'R1000NG', 'B125', 1, '-1'), ('3110101100', 'R1000NG', 'B125', 1, '-1'),
    ('3110101200', 'R1000NG', 'B125', 1, '-1'), ('3110400100', 'R1000NG', 'B125', 1, '-1'),

    ('3110012000', 'R1000NG', 'D400', 1, '-1'), ('3110101300', 'R1000NG', 'D400', 1, '-1'),
    ('3110200100', 'R1000NG', 'D400', 1, '-1'), ('3110200600', 'R1000NG', 'D400', 1, '-1'),
    ('3110200700', 'R1000NG', 'D400', 1, '-1'), ('3110400600', 'R1000NG', 'D400', 1, '-1'),
    ('3110100100', 'R1000NG', 'D400', 1, '-1'), ('3110101100', 'R1000NG', 'D400', 1, '-1'),
    ('3110101200', 'R1000NG', 'D400', 1, '-1'), ('3110400100', 'R1000NG', 'D400', 1, '-1');
