#!/usr/bin/env python3
"""Reads a DXF drawing with ezdxf, runs its auditor and prints as JSON what a test looks at:
audit errors and fixes, version, code page, layers, texts and lines per layer."""
import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode


def main(plik):
    doc = ezdxf.readfile(plik)
    audyt = doc.audit()
    msp = doc.modelspace()
    teksty, linie, obrysy, trojkaty = [], [], [], []
    for e in msp:
        t = e.dxftype()
        if t == "TEXT":
            # "%%%" is a percent sign in a text; ezdxf leaves it as written.
            teksty.append({"warstwa": e.dxf.layer, "tekst": decode_dxf_unicode(e.dxf.text).replace("%%%", "%"), "wysokosc": e.dxf.height,
                           "x": e.dxf.insert[0], "y": e.dxf.insert[1], "obrot": e.dxf.get("rotation", 0)})
        elif t == "LINE":
            linie.append({"warstwa": e.dxf.layer, "od": list(e.dxf.start)[:2], "do": list(e.dxf.end)[:2]})
        elif t == "POLYLINE":
            obrysy.append({"warstwa": e.dxf.layer, "zamkniety": e.is_closed,
                           "punkty": [list(v.dxf.location)[:2] for v in e.vertices]})
        elif t == "SOLID":
            trojkaty.append({"warstwa": e.dxf.layer})
    json.dump({
        "bledy": [str(b.message) for b in audyt.errors],
        "poprawki": [str(p.message) for p in audyt.fixes],
        "wersja": doc.dxfversion,
        "kodowanie": doc.header.get("$DWGCODEPAGE"),
        "warstwy": sorted(l.dxf.name for l in doc.layers),
        "teksty": teksty,
        "linie": linie,
        "obrysy": obrysy,
        "trojkaty": len(trojkaty),
    }, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
