#!/usr/bin/python3
"""Checks a sheet dxfsheet drew on an office's template, in ezdxf: the file audits without errors; each
INSERT of the template's block (ARKUSZ, ARKUSZ_2, ...) is there; the tables' extents (every entity of the
model space but those inserts) lie inside the union of the drawing areas, each mapped through its insert;
the template's texts hold each text asked for.
Usage: check_sheet.py FILE MINX MINY MAXX MAXY SHEETS TEXT...  (the area in the template's units)"""
import sys

import ezdxf
from ezdxf import bbox


def main():
    path = sys.argv[1]
    x0, y0, x1, y1 = (float(v) for v in sys.argv[2:6])
    sheets = int(sys.argv[6])
    wanted = sys.argv[7:]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    faults = [f"audit: {e.message}" for e in auditor.errors]
    msp = doc.modelspace()
    inserts = [e for e in msp if e.dxftype() == "INSERT" and e.dxf.name.startswith("ARKUSZ")]
    if len(inserts) != sheets:
        faults.append(f"{len(inserts)} inserts of the template, not {sheets}")
    areas = []
    for ins in inserts:
        block = doc.blocks.get(ins.dxf.name)
        base = block.block.dxf.base_point
        k = ins.dxf.xscale
        p = ins.dxf.insert
        areas.append((p.x + k * (x0 - base.x), p.y + k * (y0 - base.y), p.x + k * (x1 - base.x), p.y + k * (y1 - base.y)))
    tables = [e for e in msp if not (e.dxftype() == "INSERT" and e.dxf.name.startswith("ARKUSZ"))]
    if not tables:
        faults.append("no tables drawn")
    for e in tables:
        box = bbox.extents([e], fast=True)
        if not box.has_data:
            continue
        inside = any(a[0] - 1e-6 <= box.extmin.x and box.extmax.x <= a[2] + 1e-6 and a[1] - 1e-6 <= box.extmin.y
                     and box.extmax.y <= a[3] + 1e-6 for a in areas)
        if not inside:
            faults.append(f"{e.dxftype()} {box.extmin}..{box.extmax} outside the drawing areas {areas}")
            break
    texts = set()
    if inserts:
        for e in doc.blocks.get(inserts[0].dxf.name):
            if e.dxftype() in ("TEXT", "MTEXT"):
                texts.add(e.dxf.text)
    for text in wanted:
        if text not in texts:
            faults.append(f"no text {text!r} in the template's block: {sorted(texts)}")
    print("\n".join(faults) if faults else "ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
