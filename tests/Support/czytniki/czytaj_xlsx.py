#!/usr/bin/env python3
"""Reads a workbook with openpyxl and prints its cells as JSON: value (the stored result of a
formula), type, number format, bold, and the formula when there is one."""
import json
import sys

import openpyxl


def main(plik):
    wzory = openpyxl.load_workbook(plik)
    wartosci = openpyxl.load_workbook(plik, data_only=True)
    arkusze = []
    for arkusz in wzory.worksheets:
        a = wartosci[arkusz.title]
        wiersze = []
        for wiersz in arkusz.iter_rows():
            komorki = []
            for k in wiersz:
                v = a.cell(row=k.row, column=k.column).value
                komorki.append({
                    "v": v,
                    "t": "f" if k.data_type == "f" else ("n" if isinstance(v, (int, float)) else ("s" if isinstance(v, str) else "-")),
                    "format": k.number_format,
                    "pogrubiona": bool(k.font and k.font.b),
                    "formula": k.value if k.data_type == "f" else None,
                })
            wiersze.append(komorki)
        arkusze.append({"nazwa": arkusz.title, "wiersze": wiersze})
    json.dump({"arkusze": arkusze}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
