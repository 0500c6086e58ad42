#!/usr/bin/python3
"""Checks a drawing that imported an ezdxf template (make_templates.py) under the block TEMPLATE: the
kinds it became, the title fields filled, the nested blocks. Usage: check_template.py IMPORTED.dxf RELEASE"""
import collections
import sys

import ezdxf

imported, release = sys.argv[1], sys.argv[2]
doc = ezdxf.readfile(imported)
kinds = collections.Counter(e.dxftype() for e in doc.blocks.get("TEMPLATE"))
want = {"LINE": 2, "POINT": 1, "CIRCLE": 1, "ARC": 1, "SOLID": 2, "LWPOLYLINE": 3, "TEXT": 6, "INSERT": 2}
if release != "R12":
    want.update({"LWPOLYLINE": 5, "ELLIPSE": 1, "MTEXT": 1, "HATCH": 2})
faults = []
if dict(kinds) != want:
    faults.append(f"kinds {dict(kinds)}, not {want}")
texts = [e.dxf.text for e in doc.blocks.get("TEMPLATE") if e.dxftype() == "TEXT"]
for value in ("Strop nad parterem", "A-1", "1:50"):
    if value not in texts:
        faults.append(f"no text {value!r} among {texts}")
if release != "R12":
    mtext = [e.text for e in doc.blocks.get("TEMPLATE") if e.dxftype() == "MTEXT"]
    if mtext != ["Wiersz 1\\PWiersz 2 Strop nad parterem"]:
        faults.append(f"the MTEXT reads {mtext}")
inner = [e.dxftype() for e in doc.blocks.get("TEMPLATE_TABLICZKA")]
if inner != ["LINE", "LINE", "INSERT"]:
    faults.append(f"the title block's block holds {inner}")
if [e.dxftype() for e in doc.blocks.get("TEMPLATE_ZNAK")] != ["CIRCLE"]:
    faults.append("the nested block ZNAK is not one circle")
layers = {l.dxf.name: (l.dxf.color, l.dxf.linetype) for l in doc.layers}
if layers.get("RAMKA") != (5, "CONTINUOUS") or layers.get("OPISY") != (3, "DASHED"):
    faults.append(f"layers {layers}")
for f in faults:
    print(f)
print(f"{imported}: {sum(kinds.values())} entities, {len(faults)} faults")
sys.exit(1 if faults else 0)
