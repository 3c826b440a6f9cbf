-- Connections of network pipes that the channel base does not take: in-situ connectors (a
-- rubber-sealed socket set into a hole drilled on site in the base or the shaft wall) for extra
-- inlets, and drop-connection kits (tee, bend and drop pipe outside the shaft) for inlets that
-- enter high above the outlet. Shared by the lines, each line taking the DNs its wall can hold.
--
-- Column header: the pipe's DN; row header: the wall type of the socket ("SW" smooth, "QT"
-- structured) or "KASK" for a drop kit. Accessories: they add no height to the stack.

INSERT INTO Slown_NaglowkiWierszy (Id, Lp) VALUES ('SW', 7), ('QT', 8), ('KASK', 9);

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp)
WITH
    wkladki (sciana, kod, dn, cena) AS (VALUES
        ('SW', 1, 110, 150), ('SW', 1, 160, 190), ('SW', 1, 200, 260), ('SW', 1, 250, 380),
        ('SW', 1, 315, 520), ('SW', 1, 400, 780),
        ('QT', 2, 160, 230), ('QT', 2, 200, 310), ('QT', 2, 250, 450), ('QT', 2, 315, 620),
        ('QT', 2, 400, 890))
SELECT printf('31906%d0%03d', w.kod, w.dn),
       printf('Wkładka in situ %s DN%d', w.sciana, w.dn),
       printf('Wkładka in situ z uszczelką do otworu wierconego w kinecie lub ścianie trzonu, pod rurę %s DN%d',
              CASE w.sciana WHEN 'SW' THEN 'gładkościenną' ELSE 'strukturalną' END, w.dn),
       printf('In-situ connector %s DN%d', w.sciana, w.dn),
       w.dn, w.sciana, 'D', 'InSitu', 0, 0, w.cena, 'DOD', 'wkladka_insitu.jpg', 9000 + w.kod * 100 + w.dn / 10
FROM wkladki w;

INSERT INTO Elementy (Indeks, Nazwa, NazwaDluga, NazwaAngielska, NaglowekKolumny, NaglowekWiersza,
    IdTypElementu, IdRelTyp, HMin, HMax, Cena, IdRodzajUpustu, Rysunek, Lp)
WITH zestawy (dn, cena) AS (VALUES (160, 640), (200, 890), (250, 1240), (315, 1590))
SELECT printf('3190700%03d', z.dn),
       printf('Zestaw spadowy DN%d', z.dn),
       printf('Zestaw do połączenia kaskadowego DN%d: trójnik, kolano 90° i rura spadowa prowadzona po zewnętrznej stronie trzonu', z.dn),
       printf('Drop connection kit DN%d', z.dn),
       z.dn, 'KASK', 'D', 'InSitu', 0, 0, z.cena, 'DOD', 'zestaw_spadowy.jpg', 9300 + z.dn / 10
FROM zestawy z;

-- The DNs a line's wall takes: DN1000 up to 400, DN600 up to 315, DN425 up to 200, the small
-- chambers up to 160. Drop kits go on the chambers a man can enter (DN1000 and DN600).
INSERT INTO Elementy_TypyStudni (IdIndeks, IdTypStudni)
WITH linie (typ, dnmax, kaskady) AS (VALUES
    ('R1000NG', 400, 1), ('R1000', 400, 1), ('R600', 315, 1), ('J600', 315, 1),
    ('R425', 200, 0), ('J425', 200, 0), ('J400', 160, 0), ('J315', 160, 0))
SELECT e.Indeks, l.typ
FROM Elementy e CROSS JOIN linie l
WHERE e.Indeks LIKE '3190%' AND CAST(e.NaglowekKolumny AS INTEGER) <= l.dnmax
  AND (e.NaglowekWiersza <> 'KASK' OR l.kaskady = 1);
