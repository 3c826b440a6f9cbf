-- Shipped catalogue: configuration, discount categories, channel-base grid headers and
-- the discount templates. The product lines follow in 61_*.sql to 68_*.sql, one file each, and
-- 89_numery.sql derives the SAP and EAN numbers and the record dates of every element.
--
-- Index numbers: "31" + line (10 R1000NG, 11 R1000, 20 R600, 21 J600, 30 R425, 31 J425,
-- 40 J400, 41 J315) + family (01 SW bases, 02 QT bases, 03 plain bases, 09 custom orders,
-- 10 shaft, 20 closure, 40 accessories) + four digits (for bases: diameter and angle code
-- 0 = 0°, 1 = 15°, 3 = 30°, 4 = 45°, 9 = 90°, 8 = monolithic). "3164142673" is the older
-- number of the J315 ring that the well check knows by name.
--
-- Picture files named by the catalogue (column Rysunek, RysunekFormularza and the well
-- drawings), drawn at build time from the element's kind, diameter and height:
--   channel bases:  kineta_r1000ng_sw.jpg kineta_r1000ng_qt.jpg kineta_r1000ng_mon.jpg
--                   kineta_r1000.jpg kineta_r1000_mon.jpg kineta_r600_sw.jpg kineta_r600_qt.jpg
--                   kineta_r600_mon.jpg kineta_j600.jpg kineta_r425_sw.jpg kineta_r425_qt.jpg
--                   kineta_r425_mon.jpg kineta_j425.jpg kineta_j400.jpg kineta_j400_qt.jpg
--                   kineta_j315.jpg
--   custom orders:  kineta_rury.jpg kineta_krocce.jpg kineta_rozpr.jpg
--                   schemat_rury_r600.jpg schemat_rury_r425.jpg schemat_krocce_r600.jpg
--                   schemat_krocce_r425.jpg schemat_krocce_j400.jpg schemat_rozpr_r1000ng.jpg
--                   schemat_rozpr_r600.jpg
--   shaft:          rura_karbowana.jpg rura_kielichowa.jpg rura_gladka.jpg pierscien_trzonowy.jpg
--                   nadstawka.jpg zlaczka.jpg zlaczka_uszczelka.jpg uszczelka.jpg
--                   uszczelka_teleskopowa.jpg uszczelka_manszetowa.jpg
--   closure:        stozek.jpg stozek_tar.jpg stozek_tar_adapter.jpg stozek_zelbet.jpg
--                   pokrywa.jpg pokrywa_tar.jpg pokrywa_zelbet.jpg plyta_stropowa.jpg
--                   pierscien_odciazajacy.jpg adapter.jpg uszczelka_adaptera.jpg
--                   rura_teleskopowa.jpg wlaz_zeliwny.jpg wlaz_pp.jpg wpust_zeliwny.jpg
--                   wpust_zeliwny_adapter.jpg wpust_sferyczny.jpg wpust_sferyczny_adapter.jpg
--                   wpust_krawezn.jpg wpust_krawezn_adapter.jpg
--   accessories:    drabinka.jpg obejma_drabinki.jpg wiaderko.jpg filtr.jpg
--   Channel bases, shaft rings and closure parts name their family's picture above followed by
--   "_" and their index (80_rysunki.sql), e.g. kineta_r1000ng_sw_3110011601.jpg.
--   well drawings:  rys_<type>_<class>.jpg and rys_zw_<type>_<class>.jpg for every well type
--                   (r1000ng, r1000, r600, j600, r425, j425, j400, j315) and class (a15, b125,
--                   d400), e.g. rys_r1000ng_a15.jpg, rys_zw_j315_d400.jpg

INSERT INTO Konfiguracja (DataBazy, DataCennika, DataProgramu, WersjaProgramu)
VALUES ('2026-12-14', '2026-12-01', '2026-11-20', '3.1.22');

INSERT INTO Slown_RodzajeUpustow (Id, Nazwa, Aktywny, Lp) VALUES
    ('KIN', 'Kinety standardowe', 1, 1),
    ('KNZ', 'Kinety na zamówienie', 1, 2),
    ('TRZ', 'Rury trzonowe', 1, 3),
    ('USZ', 'Uszczelki i złączki', 1, 4),
    ('ZWI', 'Zwieńczenia z tworzyw', 1, 5),
    ('BET', 'Elementy betonowe', 1, 6),
    ('ZEL', 'Włazy i wpusty żeliwne', 1, 7),
    ('DOD', 'Akcesoria', 1, 8),
    ('WYC', 'Wycofane z oferty', 0, 9);

-- Outlet diameters and angles, in the order the channel grids show them.
INSERT INTO Slown_NaglowkiKolumn (Id, Lp) VALUES
    ('110', 1), ('160', 2), ('200', 3), ('250', 4), ('315', 5), ('400', 6);

INSERT INTO Slown_NaglowkiWierszy (Id, Lp) VALUES
    ('0', 1), ('15', 2), ('30', 3), ('45', 4), ('90', 5), ('MON', 6);

INSERT INTO y_UstFabryczneWzorceUpustow (Nazwa, UstawienieFabryczne) VALUES
    ('Dystrybutor', '-1'), ('Hurtownia', '-1'), ('Wykonawca', '-1');

INSERT INTO y_UstFabryczneUpusty (IdWzorzecUpustu, IdRodzajUpustu, Upust)
WITH u (Nazwa, Id, Upust) AS (VALUES
        ('Dystrybutor', 'KIN', 32), ('Dystrybutor', 'KNZ', 20), ('Dystrybutor', 'TRZ', 35),
        ('Dystrybutor', 'USZ', 30), ('Dystrybutor', 'ZWI', 28), ('Dystrybutor', 'BET', 18),
        ('Dystrybutor', 'ZEL', 15), ('Dystrybutor', 'DOD', 25),
        ('Hurtownia', 'KIN', 25), ('Hurtownia', 'KNZ', 15), ('Hurtownia', 'TRZ', 30),
        ('Hurtownia', 'USZ', 25), ('Hurtownia', 'ZWI', 20), ('Hurtownia', 'BET', 12),
        ('Hurtownia', 'ZEL', 10), ('Hurtownia', 'DOD', 15),
        ('Wykonawca', 'KIN', 12.5), ('Wykonawca', 'KNZ', 5), ('Wykonawca', 'TRZ', 15),
        ('Wykonawca', 'USZ', 10), ('Wykonawca', 'ZWI', 10), ('Wykonawca', 'BET', 5),
        ('Wykonawca', 'ZEL', 5), ('Wykonawca', 'DOD', 7.5))
SELECT Nazwa, Id, Upust FROM u;

-- The user's list starts as the factory set.
INSERT INTO WzorceUpustow (Nazwa, UstawienieFabryczne)
SELECT Nazwa, UstawienieFabryczne FROM y_UstFabryczneWzorceUpustow ORDER BY Nazwa;

INSERT INTO Upusty (IdWzorzecUpustu, IdRodzajUpustu, Upust)
SELECT IdWzorzecUpustu, IdRodzajUpustu, Upust FROM y_UstFabryczneUpusty
ORDER BY IdWzorzecUpustu, IdRodzajUpustu;
