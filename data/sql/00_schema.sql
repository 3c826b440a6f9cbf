-- Element catalogue of ZAMB SARVO: tables, views and the fixed code dictionaries.
--
-- The build runs every data/sql/*.sql file in name order into one fresh database, so content
-- files (50_*.sql and on) may rely on everything defined here. Foreign keys are enforced by the
-- build and by the program.
--
-- Conventions of the content:
--   * codes are the program's own (well types "R1000NG" ..., classes "A15" ..., element types
--     "K" ..., relation codes "Kineta" ..., closure kinds "ADAPT" ..., forms "Rury" ...); the
--     dictionaries below hold every one of them, content never adds codes;
--   * dates are text "YYYY-MM-DD"; heights whole millimetres; booleans 1 / 0;
--   * "Lp" columns give the display order; views that callers read in order sort by them;
--   * an element with "Aktywny" = 0 is out of the catalogue: no view shows it;
--   * predefined wells: one row of "StudniePredefiniowane" per piece (repeat the row for two
--     seals). Rows whose element has a relation type marked "Dynamiczny" (pipes, rings, ladders,
--     seals, couplers) are the height-dependent part, all the others the fixed part.

PRAGMA foreign_keys = ON;

-- ---------------------------------------------------------------------------------------------
-- Code dictionaries (fixed by the program)

CREATE TABLE Slown_TypyStudni (
    Id    TEXT    NOT NULL PRIMARY KEY,
    Nazwa TEXT    NOT NULL,
    Lp    INTEGER NOT NULL UNIQUE
);

CREATE TABLE Slown_KlasyZwienczen (
    Id    TEXT    NOT NULL PRIMARY KEY,
    Nazwa TEXT    NOT NULL,
    Lp    INTEGER NOT NULL UNIQUE
);

-- The element type is also the well editor's catalogue tab.
CREATE TABLE Slown_TypyElementow (
    Id    TEXT    NOT NULL PRIMARY KEY,
    Nazwa TEXT    NOT NULL,
    Lp    INTEGER NOT NULL UNIQUE
);

CREATE TABLE Slown_RelTypy (
    Id         TEXT    NOT NULL PRIMARY KEY,
    Nazwa      TEXT    NOT NULL,
    Lp         INTEGER NOT NULL UNIQUE,
    -- Families whose count or length the predefined-well generator derives from the height.
    Dynamiczny INTEGER NOT NULL DEFAULT 0 CHECK (Dynamiczny IN (0, 1))
);

CREATE TABLE Slown_TypyZwienczen (
    Id    TEXT    NOT NULL PRIMARY KEY,
    Nazwa TEXT    NOT NULL,
    Lp    INTEGER NOT NULL UNIQUE
);

CREATE TABLE Slown_TypyFormularzy (
    Id    TEXT    NOT NULL PRIMARY KEY,
    Nazwa TEXT    NOT NULL
);

INSERT INTO Slown_TypyStudni (Id, Nazwa, Lp) VALUES
    ('R1000NG', 'Rivol 1000 NG', 0), ('R1000', 'Rivol 1000', 1), ('R600', 'Rivol 600', 2),
    ('J600', 'Jorva 600', 3), ('R425', 'Rivol 425', 4), ('J425', 'Jorva 425', 5),
    ('J400', 'Jorva 400', 6), ('J315', 'Jorva 315', 7);

INSERT INTO Slown_KlasyZwienczen (Id, Nazwa, Lp) VALUES
    ('A15', 'Klasa A15', 0), ('B125', 'Klasa B125', 1), ('D400', 'Klasa D400', 2);

INSERT INTO Slown_TypyElementow (Id, Nazwa, Lp) VALUES
    ('K', 'Kineta', 0), ('KSW', 'Kineta SW', 1), ('KQT', 'Kineta QT', 2),
    ('Z', 'Zwieńczenie', 3), ('T', 'Trzon', 4), ('D', 'Dodatek', 5);

INSERT INTO Slown_RelTypy (Id, Nazwa, Lp, Dynamiczny) VALUES
    ('Adapter', 'Adapter', 0, 0),
    ('Drabinka', 'Drabinka', 1, 1),
    ('Filtr', 'Filtr', 2, 0),
    ('InSitu', 'Element in situ', 3, 0),
    ('Kineta', 'Kineta', 4, 0),
    ('ObejmaDrab', 'Obejma drabinki', 5, 0),
    ('Pierscien', 'Pierścień', 6, 1),
    ('PierscienOdcZel', 'Pierścień odciążający żelbetowy', 7, 0),
    ('Pokrywa', 'Pokrywa', 8, 0),
    ('PokrywaTAR', 'Pokrywa TAR', 9, 0),
    ('PokrywaZelBet', 'Pokrywa żelbetowa', 10, 0),
    ('Rura', 'Rura trzonowa', 11, 1),
    ('RuraKiel', 'Rura trzonowa kielichowa', 12, 1),
    ('RuraTel', 'Rura teleskopowa', 13, 0),
    ('RuraTelUszcz', 'Uszczelka rury teleskopowej', 14, 0),
    ('Stozek', 'Stożek', 15, 0),
    ('StozekTAR', 'Stożek TAR', 16, 0),
    ('StozekTARAdapt', 'Adapter stożka TAR', 17, 0),
    ('StozekZelBet', 'Stożek żelbetowy', 18, 0),
    ('StudOs', 'Studnia osadnikowa', 19, 0),
    ('Studzienka', 'Studzienka', 20, 0),
    ('Uszczelka', 'Uszczelka', 21, 1),
    ('Uszczelka640', 'Uszczelka 640', 22, 0),
    ('UszczelkaAdapt', 'Uszczelka adaptera', 23, 0),
    ('UszczelkaMansz', 'Uszczelka manszetowa', 24, 0),
    ('Wiaderko', 'Wiaderko', 25, 0),
    ('Wlaz', 'Właz', 26, 0),
    ('WlazPP', 'Właz PP', 27, 0),
    ('WlazZel', 'Właz żeliwny', 28, 0),
    ('WpustKraw', 'Wpust krawężnikowy', 29, 0),
    ('WpustKrawAdapt', 'Adapter wpustu krawężnikowego', 30, 0),
    ('WpustZel', 'Wpust żeliwny', 31, 0),
    ('WpustZelAdapt', 'Adapter wpustu żeliwnego', 32, 0),
    ('WpustZelSfe', 'Wpust żeliwny sferyczny', 33, 0),
    ('WpustZelSfeAdpt', 'Adapter wpustu żeliwnego sferycznego', 34, 0),
    ('Quartel', 'Element systemu Quartel', 35, 0),
    ('Zlaczka', 'Złączka', 36, 1),
    ('ZlaczkaUszcz', 'Złączka z uszczelką', 37, 1),
    ('KinetaRura', 'Kineta z rurą', 38, 0),
    ('InnyPrZwie', 'Element pod zwieńczeniem', 39, 0);

INSERT INTO Slown_TypyZwienczen (Id, Nazwa, Lp) VALUES
    ('ADAPT', 'Adapter', 0), ('PIER', 'Pierścień', 1), ('POKR', 'Pokrywa', 2),
    ('STOZ', 'Stożek', 3), ('WLAZ', 'Właz', 4), ('WPUST', 'Wpust', 5),
    ('RURTEL', 'Rura teleskopowa', 6), ('INNY', 'Inny', 7);

INSERT INTO Slown_TypyFormularzy (Id, Nazwa) VALUES
    ('Rury', 'Kineta z rurą trzonową'), ('Krocce', 'Kineta z dodatkowymi króćcami'),
    ('Rozpr', 'Kineta rozprężna');

-- ---------------------------------------------------------------------------------------------
-- Catalogue dictionaries (content)

CREATE TABLE Slown_RodzajeUpustow (
    Id      TEXT    NOT NULL PRIMARY KEY,
    Nazwa   TEXT    NOT NULL UNIQUE,
    Aktywny INTEGER NOT NULL DEFAULT 1 CHECK (Aktywny IN (0, 1)),
    Lp      INTEGER
);

-- Channel-base grid: column headers (outlet diameters) and row headers (angles).
CREATE TABLE Slown_NaglowkiKolumn (
    Id TEXT    NOT NULL PRIMARY KEY,
    Lp INTEGER NOT NULL
);

CREATE TABLE Slown_NaglowkiWierszy (
    Id TEXT    NOT NULL PRIMARY KEY,
    Lp INTEGER NOT NULL
);

-- One row, written by the build and by catalogue updates.
CREATE TABLE Konfiguracja (
    DataBazy       TEXT NOT NULL CHECK (DataBazy = date(DataBazy)),
    DataCennika    TEXT NOT NULL CHECK (DataCennika = date(DataCennika)),
    DataProgramu   TEXT NOT NULL CHECK (DataProgramu = date(DataProgramu)),
    WersjaProgramu TEXT
);

CREATE TRIGGER Konfiguracja_JedenWiersz BEFORE INSERT ON Konfiguracja
WHEN (SELECT count(*) FROM Konfiguracja) > 0
BEGIN
    SELECT RAISE(ABORT, 'Konfiguracja holds one row');
END;

-- ---------------------------------------------------------------------------------------------
-- Elements

CREATE TABLE Elementy (
    Indeks             TEXT    NOT NULL PRIMARY KEY,
    SAP                TEXT,
    EAN                TEXT,
    Nazwa              TEXT    NOT NULL,
    NazwaDluga         TEXT,
    NazwaAngielska     TEXT,
    NaglowekWiersza    TEXT    REFERENCES Slown_NaglowkiWierszy (Id) ON UPDATE CASCADE,
    NaglowekKolumny    TEXT    REFERENCES Slown_NaglowkiKolumn (Id) ON UPDATE CASCADE,
    IdTypElementu      TEXT    NOT NULL REFERENCES Slown_TypyElementow (Id),
    IdRodzajUpustu     TEXT    REFERENCES Slown_RodzajeUpustow (Id) ON UPDATE CASCADE,
    IdTypZwienczenia   TEXT    REFERENCES Slown_TypyZwienczen (Id),
    IdRelTyp           TEXT    REFERENCES Slown_RelTypy (Id),
    IdTypFormularza    TEXT    REFERENCES Slown_TypyFormularzy (Id),
    HMin               INTEGER NOT NULL,
    HMax               INTEGER NOT NULL,
    -- Height of the coupler that goes with a cut shaft pipe.
    HZlacz             INTEGER,
    Lp                 INTEGER,
    -- Group of interchangeable predefined shafts and generator families.
    PredefGrupa        INTEGER,
    Aktywny            INTEGER NOT NULL DEFAULT 1 CHECK (Aktywny IN (0, 1)),
    Predef             INTEGER NOT NULL DEFAULT 0 CHECK (Predef IN (0, 1)),
    Formularz          INTEGER NOT NULL DEFAULT 0 CHECK (Formularz IN (0, 1)),
    FormularzDomyslny  INTEGER NOT NULL DEFAULT 0 CHECK (FormularzDomyslny IN (0, 1)),
    Optymalizowany     INTEGER NOT NULL DEFAULT 0 CHECK (Optymalizowany IN (0, 1)),
    Cena               NUMERIC NOT NULL DEFAULT 0,
    Rysunek            TEXT,
    RysunekFormularza  TEXT,
    -- Descriptors of a base channel, shown when a custom order picks its base.
    RodzajKroccaKinety TEXT,
    SrednicaKinety     TEXT,
    TypKinety          TEXT,
    DataUtworzenia     TEXT,
    DataZmiany         TEXT
);

CREATE INDEX Elementy_SAP ON Elementy (SAP);

-- The well types an element belongs to.
CREATE TABLE Elementy_TypyStudni (
    IdIndeks    TEXT NOT NULL REFERENCES Elementy (Indeks) ON UPDATE CASCADE ON DELETE CASCADE,
    IdTypStudni TEXT NOT NULL REFERENCES Slown_TypyStudni (Id),
    PRIMARY KEY (IdIndeks, IdTypStudni)
);

CREATE INDEX Elementy_TypyStudni_Typ ON Elementy_TypyStudni (IdTypStudni);

-- Closure parts by well type and closure class.
CREATE TABLE Elementy_KlasyZwienczen (
    IdIndeks           TEXT NOT NULL,
    IdTypStudni        TEXT NOT NULL,
    IdKlasaZwienczenia TEXT NOT NULL REFERENCES Slown_KlasyZwienczen (Id),
    PRIMARY KEY (IdIndeks, IdTypStudni, IdKlasaZwienczenia),
    FOREIGN KEY (IdIndeks, IdTypStudni) REFERENCES Elementy_TypyStudni (IdIndeks, IdTypStudni)
        ON UPDATE CASCADE ON DELETE CASCADE
);

CREATE INDEX Elementy_KlasyZwienczen_Typ ON Elementy_KlasyZwienczen (IdTypStudni, IdKlasaZwienczenia);

-- The base channels a custom-order element may be built on.
CREATE TABLE KinetyBazowe (
    IdIndeksFormularza TEXT    NOT NULL REFERENCES Elementy (Indeks) ON UPDATE CASCADE ON DELETE CASCADE,
    IdIndeks           TEXT    NOT NULL REFERENCES Elementy (Indeks) ON UPDATE CASCADE ON DELETE CASCADE,
    Lp                 INTEGER,
    PRIMARY KEY (IdIndeksFormularza, IdIndeks)
);

-- ---------------------------------------------------------------------------------------------
-- Relations, drawings, predefined wells

-- An element of relation type IdRelTypElement may sit directly below one of IdRelTypRelacja.
CREATE TABLE Relacje (
    IdTypStudni     TEXT    NOT NULL REFERENCES Slown_TypyStudni (Id),
    IdRelTypElement TEXT    NOT NULL REFERENCES Slown_RelTypy (Id),
    IdRelTypRelacja TEXT    NOT NULL REFERENCES Slown_RelTypy (Id),
    Glebokosc       INTEGER NOT NULL DEFAULT 0 CHECK (Glebokosc IN (0, 1)),
    PRIMARY KEY (IdTypStudni, IdRelTypElement, IdRelTypRelacja, Glebokosc)
);

-- Technical drawings of a well type and closure class.
CREATE TABLE Int_RysunkiStudniKlasyZwienczen (
    IdTypStudni        TEXT    NOT NULL REFERENCES Slown_TypyStudni (Id),
    IdKlasaZwienczenia TEXT    NOT NULL REFERENCES Slown_KlasyZwienczen (Id),
    Lp                 INTEGER NOT NULL,
    Nazwa              TEXT    NOT NULL,
    IdObrazek          TEXT    NOT NULL,
    PRIMARY KEY (IdTypStudni, IdKlasaZwienczenia, Lp)
);

-- The program writes the first five columns; "Opis" and "DataZmiany" stay null.
CREATE TABLE StudniePredefiniowane (
    IdIndeks            TEXT    NOT NULL REFERENCES Elementy (Indeks) ON UPDATE CASCADE ON DELETE CASCADE,
    IdTypStudni         TEXT    NOT NULL REFERENCES Slown_TypyStudni (Id),
    IdKlasaZwienczenia  TEXT    NOT NULL REFERENCES Slown_KlasyZwienczen (Id),
    Ilosc               INTEGER NOT NULL DEFAULT 1,
    UstawienieFabryczne TEXT,
    Opis                TEXT,
    DataZmiany          TEXT
);

CREATE INDEX StudniePredefiniowane_Typ ON StudniePredefiniowane (IdTypStudni, IdKlasaZwienczenia);

-- ---------------------------------------------------------------------------------------------
-- Discount templates: the user's (written by the program) and the factory set.

CREATE TABLE WzorceUpustow (
    Nazwa               TEXT NOT NULL PRIMARY KEY,
    -- Boolean text "-1" or "0".
    UstawienieFabryczne TEXT NOT NULL DEFAULT '0',
    Opis                TEXT,
    DataZmiany          TEXT
);

CREATE TABLE Upusty (
    IdWzorzecUpustu TEXT NOT NULL REFERENCES WzorceUpustow (Nazwa) ON UPDATE CASCADE ON DELETE CASCADE,
    IdRodzajUpustu  TEXT NOT NULL REFERENCES Slown_RodzajeUpustow (Id) ON UPDATE CASCADE,
    Upust           REAL NOT NULL DEFAULT 0,
    Opis            TEXT,
    DataZmiany      TEXT,
    -- One percentage per template and category: a repeated template name fails here.
    PRIMARY KEY (IdWzorzecUpustu, IdRodzajUpustu)
);

CREATE TABLE y_UstFabryczneWzorceUpustow (
    Nazwa               TEXT NOT NULL PRIMARY KEY,
    UstawienieFabryczne TEXT NOT NULL DEFAULT '-1'
);

CREATE TABLE y_UstFabryczneUpusty (
    IdWzorzecUpustu TEXT NOT NULL REFERENCES y_UstFabryczneWzorceUpustow (Nazwa) ON UPDATE CASCADE ON DELETE CASCADE,
    IdRodzajUpustu  TEXT NOT NULL REFERENCES Slown_RodzajeUpustow (Id) ON UPDATE CASCADE,
    Upust           REAL NOT NULL DEFAULT 0,
    PRIMARY KEY (IdWzorzecUpustu, IdRodzajUpustu)
);

-- ---------------------------------------------------------------------------------------------
-- Views

-- The element row every element reader takes apart. The category name is given only for an
-- active category: the program knows no other, and an unknown name would fail the pricing.
CREATE VIEW V_ElementyWiersz AS
SELECT e.Indeks, e.SAP, e.EAN, e.Nazwa, e.NazwaDluga, e.NazwaAngielska, e.Cena, e.HMin, e.HMax,
       e.HZlacz, e.NaglowekKolumny, e.NaglowekWiersza, e.Predef, e.Optymalizowany,
       r.Nazwa AS KategoriaUpustu, e.Rysunek, e.RysunekFormularza,
       e.IdTypElementu AS TypElementu, e.IdRelTyp AS RelTyp, e.IdTypZwienczenia AS TypZwienczenia,
       e.RodzajKroccaKinety, e.SrednicaKinety, e.TypKinety, e.IdTypFormularza AS TypFormularza,
       e.PredefGrupa, e.Formularz, e.FormularzDomyslny, e.Lp,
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

-- Tallest first: the first row that fits a height is the tallest shaft for it.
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

CREATE VIEW V_RysunkiStudni AS
SELECT IdTypStudni AS TypStudni, IdKlasaZwienczenia AS KlasaZwienczenia, Nazwa, IdObrazek AS Obrazek
FROM Int_RysunkiStudniKlasyZwienczen
ORDER BY IdTypStudni, IdKlasaZwienczenia, Lp;

CREATE VIEW V_NaglowkiKolumn AS
SELECT Id FROM Slown_NaglowkiKolumn ORDER BY Lp, Id;

CREATE VIEW V_NaglowkiWierszy AS
SELECT Id FROM Slown_NaglowkiWierszy ORDER BY Lp, Id;

-- Percentages of inactive categories are left out: the program's lists do not hold them.
CREATE VIEW V_Upusty AS
SELECT u.IdWzorzecUpustu, r.Nazwa, u.Upust
FROM Upusty u
JOIN Slown_RodzajeUpustow r ON r.Id = u.IdRodzajUpustu
WHERE r.Aktywny = 1
ORDER BY u.IdWzorzecUpustu, r.Lp, r.Id;

CREATE VIEW V_UstFabryczneUpusty AS
SELECT u.IdWzorzecUpustu, r.Nazwa, u.Upust
FROM y_UstFabryczneUpusty u
JOIN Slown_RodzajeUpustow r ON r.Id = u.IdRodzajUpustu
WHERE r.Aktywny = 1
ORDER BY u.IdWzorzecUpustu, r.Lp, r.Id;

-- The catalogue browser: one row per element and well type, columns named as its fields.
CREATE VIEW V_F_ElementyNaForme AS
SELECT e.Nazwa AS "Nazwa", e.NazwaAngielska AS "Nazwa Angielska", e.Indeks AS "Indeks",
       e.SAP AS "Numer SAP", e.EAN AS "Numer EAN", ets.IdTypStudni AS "Typ Studni",
       e.HMin AS "H Min", e.HMax AS "H Max", e.Cena AS "Cena", r.Nazwa AS "Kategoria upustu",
       te.Nazwa AS "Typ Elementu", e.Rysunek AS "Rysunek", e.DataUtworzenia AS "Data utworzenia",
       e.DataZmiany AS "Data zmiany"
FROM Elementy e
JOIN Elementy_TypyStudni ets ON ets.IdIndeks = e.Indeks
JOIN Slown_TypyStudni ts ON ts.Id = ets.IdTypStudni
JOIN Slown_TypyElementow te ON te.Id = e.IdTypElementu
LEFT JOIN Slown_RodzajeUpustow r ON r.Id = e.IdRodzajUpustu AND r.Aktywny = 1
WHERE e.Aktywny = 1
ORDER BY ts.Lp, te.Lp, e.Lp, e.Indeks;

-- The catalogue export: one row per element with the well types it belongs to.
CREATE VIEW V_z_eksport_Elementy AS
SELECT e.Indeks AS "Indeks", e.SAP AS "Numer SAP", e.EAN AS "Numer EAN", e.Nazwa AS "Nazwa",
       e.NazwaDluga AS "Nazwa długa", e.NazwaAngielska AS "Nazwa angielska",
       te.Nazwa AS "Typ elementu",
       (SELECT group_concat(IdTypStudni, ', ')
          FROM (SELECT ets.IdTypStudni FROM Elementy_TypyStudni ets
                JOIN Slown_TypyStudni ts ON ts.Id = ets.IdTypStudni
                WHERE ets.IdIndeks = e.Indeks ORDER BY ts.Lp)) AS "Typy studni",
       e.HMin AS "H Min", e.HMax AS "H Max", e.Cena AS "Cena", r.Nazwa AS "Kategoria upustu",
       e.Rysunek AS "Rysunek", e.DataUtworzenia AS "Data utworzenia", e.DataZmiany AS "Data zmiany"
FROM Elementy e
JOIN Slown_TypyElementow te ON te.Id = e.IdTypElementu
LEFT JOIN Slown_RodzajeUpustow r ON r.Id = e.IdRodzajUpustu AND r.Aktywny = 1
WHERE e.Aktywny = 1
ORDER BY te.Lp, e.Lp, e.Indeks;
