#!/usr/bin/python3
"""Checks a drawing that imported a template LibreCAD wrote (scripts/make-librecad-templates.sh) under the
block TEMPLATE, with the fields drawing_title, skala, designer_surname, date and drawing_number given: the
frame, the title block's texts filled by placeholder, the others left as they were, the layers.
LibreCAD keeps no attribute definitions, so its templates fill by placeholder alone.
Usage: check_librecad.py IMPORTED.dxf"""
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

imported = sys.argv[1]
doc = ezdxf.readfile(imported)
model = doc.blocks.get("TEMPLATE")
faults = []

frames = sorted([[tuple(round(c, 6) for c in p) for p in e.get_points("xy")] for e in model
                 if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "RAMKA" and e.closed])
want = sorted([[(0, 0), (420, 0), (420, 297), (0, 297)], [(20, 5), (415, 5), (415, 292), (20, 292)]])
if frames != want:
    faults.append(f"the frame is {frames}, not {want}")


def texts(entities):
    # A release 2000 file of LibreCAD is in code page 1252, where it writes a Polish letter as \U+XXXX.
    out = []
    for e in entities:
        if e.dxftype() == "TEXT":
            out.append(decode_dxf_unicode(e.dxf.text))
        elif e.dxftype() == "MTEXT":
            out.extend(decode_dxf_unicode(e.text).split("\\P"))
    return out


found = texts(model)
for value in ("Strop nad parterem", "Projektował: Kowalski", "Skala 1:50", "{{pieczatka_biura}}",
              "Data: 2027-01-03", "Faza: {{phase}}"):
    if value not in found:
        faults.append(f"no text {value!r} among {found}")
inserts = [e for e in model if e.dxftype() == "INSERT" and e.dxf.name == "TEMPLATE_TABLICZKA"]
if len(inserts) != 1 or tuple(inserts[0].dxf.insert)[:2] != (235, 5):
    faults.append(f"the title block is inserted {[tuple(e.dxf.insert) for e in inserts]}")
cells = doc.blocks.get("TEMPLATE_TABLICZKA")
if texts(cells) != ["K-07"] or sum(e.dxftype() in ("LINE", "LWPOLYLINE") for e in cells) != 3:
    faults.append(f"the title block's block holds {[e.dxftype() for e in cells]}, texts {texts(cells)}")
layers = {l.dxf.name: (l.dxf.color, l.dxf.linetype) for l in doc.layers}
# A Polish layer name, which LibreCAD writes \U+XXXX in code page 1252 (and upper-case in release 12).
walls = [name for name in layers if name.casefold() == "ściany_żółte"]
if len(walls) != 1 or layers[walls[0]][0] != 2 or [e.dxf.layer for e in model if e.dxftype() == "LINE"] != ["0", walls[0]]:
    faults.append(f"the layer ŚCIANY_żółte is {walls} among {list(layers)}")
if layers.get("RAMKA") != (5, "CONTINUOUS") or layers.get("OPISY") != (3, "DASHED") or layers.get("TABELKA", (0,))[0] != 1:
    faults.append(f"layers {layers}")
for f in faults:
    print(f)
print(f"{imported}: {len(model)} entities, {len(faults)} faults")
sys.exit(1 if faults else 0)
