-- Catalogue numbers and record dates of every element, derived from the index so that they
-- stay unique: SAP "10" + the last eight digits of the index; EAN-13 from the company prefix
-- "5901" + the same eight digits, with the EAN check digit.

-- Kept for the record only: the coupler that the current one replaced. No view shows it.
INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, IdTypElementu, IdRelTyp, HMin, HMax, HZlacz,
    Aktywny, Cena, IdRodzajUpustu, Rysunek, Lp, DataUtworzenia, DataZmiany)
VALUES ('3110101000', 'Dwuzłączka R1000NG (poprzedni typ)', 'Dwuzłączka rur trzonowych DN1000, wycofana',
        'T', 'Zlaczka', 150, 150, 150, 0, 610, 'WYC', 'zlaczka.jpg', 1509, '2022-05-16', '2026-03-02');

INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni) VALUES ('3110101000', 'R1000NG');

UPDATE Elementy
SET SAP = '10' || substr(Indeks, 3),
    EAN = '5901' || substr(Indeks, 3),
    DataUtworzenia = coalesce(DataUtworzenia, '2026-03-02'),
    DataZmiany = coalesce(DataZmiany, '2026-12-01');

UPDATE Elementy
SET EAN = EAN || ((10 - ((substr(EAN, 1, 1) + substr(EAN, 3, 1) + substr(EAN, 5, 1)
                          + substr(EAN, 7, 1) + substr(EAN, 9, 1) + substr(EAN, 11, 1))
                         + 3 * (substr(EAN, 2, 1) + substr(EAN, 4, 1) + substr(EAN, 6, 1)
                                + substr(EAN, 8, 1) + substr(EAN, 10, 1) + substr(EAN, 12, 1))) % 10) % 10);
