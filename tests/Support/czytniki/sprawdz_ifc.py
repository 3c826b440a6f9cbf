#!/usr/bin/env python3
"""An independent check of an IFC4 file in the ISO 10303-21 text form: the file's frame, every
entity's attribute count and required attributes from the IFC4 schema (for the entities a
chamber model uses; any other entity is reported), every reference resolved and of a fitting
entity, unique global ids. Prints as JSON the faults found and, per distribution chamber, its
name, predefined type, property sets with their values, parts and body."""
import json
import re
import sys

# IFC4 entity: (attribute count, indices of required attributes); "*" (derived) counts as set.
SCHEMAT = {
    "IFCPROJECT": (9, [0, 2]),
    "IFCSITE": (14, [0]),
    "IFCDISTRIBUTIONCHAMBERELEMENT": (9, [0]),
    "IFCLOCALPLACEMENT": (2, [1]),
    "IFCAXIS2PLACEMENT3D": (3, [0]),
    "IFCCARTESIANPOINT": (1, [0]),
    "IFCDIRECTION": (1, [0]),
    "IFCGEOMETRICREPRESENTATIONCONTEXT": (6, [2, 4]),
    "IFCGEOMETRICREPRESENTATIONSUBCONTEXT": (10, [6, 8]),
    "IFCUNITASSIGNMENT": (1, [0]),
    "IFCSIUNIT": (4, [1, 3]),
    "IFCMONETARYUNIT": (1, [0]),
    "IFCPRODUCTDEFINITIONSHAPE": (3, [2]),
    "IFCSHAPEREPRESENTATION": (4, [0, 3]),
    "IFCEXTRUDEDAREASOLID": (4, [0, 2, 3]),
    "IFCCIRCLEHOLLOWPROFILEDEF": (5, [0, 3, 4]),
    "IFCRELAGGREGATES": (6, [0, 4, 5]),
    "IFCRELCONTAINEDINSPATIALSTRUCTURE": (6, [0, 4, 5]),
    "IFCPROPERTYSET": (5, [0, 4]),
    "IFCPROPERTYSINGLEVALUE": (4, [0]),
    "IFCCOMPLEXPROPERTY": (4, [0, 2, 3]),
    "IFCRELDEFINESBYPROPERTIES": (6, [0, 4, 5]),
    "IFCELEMENTQUANTITY": (6, [0, 5]),
    "IFCQUANTITYCOUNT": (5, [0, 3]),
}
# Attribute -> entities its references may name.
CELE = {
    ("IFCPROJECT", 7): {"IFCGEOMETRICREPRESENTATIONCONTEXT"},
    ("IFCPROJECT", 8): {"IFCUNITASSIGNMENT"},
    ("IFCSITE", 5): {"IFCLOCALPLACEMENT"},
    ("IFCDISTRIBUTIONCHAMBERELEMENT", 5): {"IFCLOCALPLACEMENT"},
    ("IFCDISTRIBUTIONCHAMBERELEMENT", 6): {"IFCPRODUCTDEFINITIONSHAPE"},
    ("IFCLOCALPLACEMENT", 0): {"IFCLOCALPLACEMENT"},
    ("IFCLOCALPLACEMENT", 1): {"IFCAXIS2PLACEMENT3D"},
    ("IFCAXIS2PLACEMENT3D", 0): {"IFCCARTESIANPOINT"},
    ("IFCGEOMETRICREPRESENTATIONCONTEXT", 4): {"IFCAXIS2PLACEMENT3D"},
    ("IFCGEOMETRICREPRESENTATIONSUBCONTEXT", 6): {"IFCGEOMETRICREPRESENTATIONCONTEXT"},
    ("IFCUNITASSIGNMENT", 0): {"IFCSIUNIT", "IFCMONETARYUNIT"},
    ("IFCPRODUCTDEFINITIONSHAPE", 2): {"IFCSHAPEREPRESENTATION"},
    ("IFCSHAPEREPRESENTATION", 0): {"IFCGEOMETRICREPRESENTATIONCONTEXT", "IFCGEOMETRICREPRESENTATIONSUBCONTEXT"},
    ("IFCSHAPEREPRESENTATION", 3): {"IFCEXTRUDEDAREASOLID"},
    ("IFCEXTRUDEDAREASOLID", 0): {"IFCCIRCLEHOLLOWPROFILEDEF"},
    ("IFCEXTRUDEDAREASOLID", 1): {"IFCAXIS2PLACEMENT3D"},
    ("IFCEXTRUDEDAREASOLID", 2): {"IFCDIRECTION"},
    ("IFCRELAGGREGATES", 4): {"IFCPROJECT"},
    ("IFCRELAGGREGATES", 5): {"IFCSITE"},
    ("IFCRELCONTAINEDINSPATIALSTRUCTURE", 4): {"IFCDISTRIBUTIONCHAMBERELEMENT"},
    ("IFCRELCONTAINEDINSPATIALSTRUCTURE", 5): {"IFCSITE"},
    ("IFCPROPERTYSET", 4): {"IFCPROPERTYSINGLEVALUE", "IFCCOMPLEXPROPERTY"},
    ("IFCCOMPLEXPROPERTY", 3): {"IFCPROPERTYSINGLEVALUE", "IFCCOMPLEXPROPERTY"},
    ("IFCRELDEFINESBYPROPERTIES", 4): {"IFCDISTRIBUTIONCHAMBERELEMENT"},
    ("IFCRELDEFINESBYPROPERTIES", 5): {"IFCPROPERTYSET", "IFCELEMENTQUANTITY"},
    ("IFCELEMENTQUANTITY", 5): {"IFCQUANTITYCOUNT"},
}
ZNAKI_GUID = set("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$")


class Ref(int):
    pass


class Typowana:
    def __init__(self, typ, wartosc):
        self.typ, self.wartosc = typ, wartosc


class Wyliczenie(str):
    pass


def dekoduj(s):
    """A STEP string's content (quotes doubled, \\\\, \\X2\\ and \\X4\\ groups) as text."""
    w, i = [], 0
    while i < len(s):
        if s.startswith("\\X2\\", i):
            k = s.index("\\X0\\", i)
            h = s[i + 4:k]
            w.extend(chr(int(h[j:j + 4], 16)) for j in range(0, len(h), 4))
            i = k + 4
        elif s.startswith("\\X4\\", i):
            k = s.index("\\X0\\", i)
            h = s[i + 4:k]
            w.extend(chr(int(h[j:j + 8], 16)) for j in range(0, len(h), 8))
            i = k + 4
        elif s.startswith("\\\\", i):
            w.append("\\")
            i += 2
        elif s.startswith("''", i):
            w.append("'")
            i += 2
        else:
            if ord(s[i]) > 126 or ord(s[i]) < 32:
                raise ValueError("znak spoza ASCII w tekście")
            w.append(s[i])
            i += 1
    return "".join(w)


TOKEN = re.compile(r"\s*(?:(?P<s>'(?:[^']|'')*')|(?P<r>#\d+)|(?P<e>\.[A-Z_0-9]+\.)|(?P<n>[-+]?\d+(?:\.\d*)?(?:[Ee][-+]?\d+)?)"
                   r"|(?P<t>[A-Z][A-Z0-9_]*)\s*\(|(?P<o>\()|(?P<c>\))|(?P<k>,)|(?P<d>\$)|(?P<g>\*))")


def parsuj_od(tekst, poz):
    """The attribute list that starts at poz (just after its opening parenthesis): the values and
    the position after its closing parenthesis."""

    def wartosc():
        nonlocal poz
        m = TOKEN.match(tekst, poz)
        if not m:
            raise ValueError("nieczytelne: " + tekst[poz:poz + 30])
        poz = m.end()
        if m.group("s") is not None:
            return dekoduj(m.group("s")[1:-1])
        if m.group("r"):
            return Ref(int(m.group("r")[1:]))
        if m.group("e"):
            return Wyliczenie(m.group("e"))
        if m.group("n"):
            n = m.group("n")
            return float(n) if "." in n or "E" in n.upper() else int(n)
        if m.group("t"):
            typ = m.group("t")
            w = lista_do_konca()
            return Typowana(typ, w[0] if w else None)
        if m.group("o"):
            return lista_do_konca()
        if m.group("d"):
            return None
        if m.group("g"):
            return "*"
        raise ValueError("nieoczekiwane: " + m.group(0))

    def lista_do_konca():
        nonlocal poz
        w = []
        m = re.compile(r"\s*\)").match(tekst, poz)
        if m:
            poz = m.end()
            return w
        while True:
            w.append(wartosc())
            m = TOKEN.match(tekst, poz)
            if not m:
                raise ValueError("nieczytelne: " + tekst[poz:poz + 30])
            poz = m.end()
            if m.group("c"):
                return w
            if not m.group("k"):
                raise ValueError("brak przecinka")

    w = lista_do_konca()
    return w, poz


def referencje(w):
    if isinstance(w, Ref):
        yield w
    elif isinstance(w, list):
        for x in w:
            yield from referencje(x)


def main(plik):
    bledy = []
    dane = open(plik, "rb").read()
    try:
        tekst = dane.decode("ascii")
    except UnicodeDecodeError:
        bledy.append("plik nie jest w ASCII")
        tekst = dane.decode("ascii", "replace")
    if not tekst.startswith("ISO-10303-21;") or not tekst.rstrip().endswith("END-ISO-10303-21;"):
        bledy.append("brak ramki ISO-10303-21")
    if "FILE_SCHEMA(('IFC4'));" not in tekst:
        bledy.append("schemat inny niż IFC4")
    czesc = tekst.split("DATA;", 1)[1].rsplit("ENDSEC;", 1)[0]
    encje = {}
    poz = 0
    poczatek = re.compile(r"\s*#(\d+)\s*=\s*([A-Z0-9_]+)\s*\(")
    koniec = re.compile(r"\s*;")
    while czesc[poz:].strip():
        m = poczatek.match(czesc, poz)
        if not m:
            bledy.append("nie encja: " + czesc[poz:poz + 40].strip())
            break
        id_, typ = int(m.group(1)), m.group(2)
        if id_ in encje:
            bledy.append(f"#{id_} zdefiniowany dwa razy")
        try:
            arg, poz = parsuj_od(czesc, m.end())
        except (ValueError, AttributeError) as e:
            bledy.append(f"#{id_} {typ}: {e}")
            break
        encje[id_] = (typ, arg)
        k = koniec.match(czesc, poz)
        if not k:
            bledy.append(f"#{id_} {typ}: brak średnika")
            break
        poz = k.end()
    guidy = set()
    for id_, (typ, arg) in encje.items():
        if typ not in SCHEMAT:
            bledy.append(f"#{id_}: nieznana encja {typ}")
            continue
        liczba, wymagane = SCHEMAT[typ]
        if len(arg) != liczba:
            bledy.append(f"#{id_} {typ}: {len(arg)} atrybutów zamiast {liczba}")
            continue
        for i in wymagane:
            if arg[i] is None:
                bledy.append(f"#{id_} {typ}: brak wymaganego atrybutu {i + 1}")
        for i, a in enumerate(arg):
            for r in referencje(a):
                if r not in encje:
                    bledy.append(f"#{id_} {typ}: odwołanie do nieistniejącego #{r}")
                elif (typ, i) in CELE and encje[r][0] not in CELE[(typ, i)]:
                    bledy.append(f"#{id_} {typ}: atrybut {i + 1} wskazuje {encje[r][0]}")
        if typ in ("IFCPROJECT", "IFCSITE", "IFCDISTRIBUTIONCHAMBERELEMENT", "IFCPROPERTYSET", "IFCELEMENTQUANTITY") or typ.startswith("IFCREL"):
            g = arg[0]
            if not isinstance(g, str) or len(g) != 22 or not set(g) <= ZNAKI_GUID or g[0] not in "0123":
                bledy.append(f"#{id_} {typ}: zły GlobalId {g!r}")
            elif g in guidy:
                bledy.append(f"#{id_} {typ}: powtórzony GlobalId {g}")
            guidy.add(g)
        if typ == "IFCCIRCLEHOLLOWPROFILEDEF" and not (0 < arg[4] < arg[3]):
            bledy.append(f"#{id_}: ścianka nie mniejsza niż promień")
        if typ == "IFCEXTRUDEDAREASOLID" and not arg[3] > 0:
            bledy.append(f"#{id_}: wyciągnięcie niedodatnie")

    projekty = [i for i, (t, _) in encje.items() if t == "IFCPROJECT"]
    if len(projekty) != 1:
        bledy.append(f"{len(projekty)} projektów zamiast jednego")
    tereny = {a[5][0] for t, a in encje.values() if t == "IFCRELAGGREGATES" and a[4] in projekty}
    zawarte = {}
    for t, a in encje.values():
        if t == "IFCRELCONTAINEDINSPATIALSTRUCTURE":
            for e in a[4]:
                zawarte[e] = a[5]

    def wartosc(v):
        return v.wartosc if isinstance(v, Typowana) else v

    def wlasciwosci(ids):
        w = {}
        for r in ids:
            t, a = encje[r]
            if t == "IFCPROPERTYSINGLEVALUE":
                w[a[0]] = wartosc(a[2])
            elif t == "IFCCOMPLEXPROPERTY":
                w[a[0]] = wlasciwosci(a[3])
        return w

    komory = []
    for id_, (typ, a) in sorted(encje.items()):
        if typ != "IFCDISTRIBUTIONCHAMBERELEMENT":
            continue
        if zawarte.get(id_) not in tereny:
            bledy.append(f"#{id_}: komora poza terenem projektu")
        psety, ilosci = {}, []
        for t, r in encje.values():
            if t == "IFCRELDEFINESBYPROPERTIES" and id_ in r[4]:
                tz, z = encje[r[5]]
                if tz == "IFCPROPERTYSET":
                    psety[z[2]] = wlasciwosci(z[4])
                else:
                    ilosci += [{"nazwa": encje[q][1][0], "opis": encje[q][1][1], "ilosc": encje[q][1][3]} for q in z[5]]
        bryly = []
        if a[6] is not None:
            for rep in encje[a[6]][1][2]:
                for b in encje[rep][1][3]:
                    _, e = encje[b]
                    profil = encje[e[0]][1]
                    z = encje[encje[e[1]][1][0]][1][0][2]
                    bryly.append({"promien": profil[3], "z": z, "wysokosc": e[3]})
        polozenie = encje[encje[encje[a[5]][1][1]][1][0]][1][0]
        komory.append({"nazwa": a[2], "typ": a[8], "znacznik": a[7], "polozenie": polozenie, "psety": psety, "ilosci": ilosci,
                       "bryly": bryly})
    json.dump({"bledy": bledy, "encje": len(encje), "komory": komory}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
