#!/usr/bin/python3
"""Writes an office's A3 (or A2) sheet in ezdxf, in millimetres: the trimmed sheet's edge and the frame as closed
polylines, a title block (a block of lines with attribute definitions, and a text with a placeholder) in
the bottom right corner. Usage: make_sheet_template.py FILE [--marked] [--release R12|R2000|R2018] [--size A3|A2]
--marked adds a rectangle on layer OBSZAR, which then is the drawing area."""
import argparse

import ezdxf

# The frame 20 mm from the binding edge and 5 mm from the others; the title block 180 by 50 mm in its
# bottom right corner.
SHEETS = {"A3": (420, 297), "A2": (594, 420)}
MARKED = (40, 120, 300, 280)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--marked", action="store_true")
    parser.add_argument("--release", default="R2000")
    parser.add_argument("--size", default="A3", choices=sorted(SHEETS))
    args = parser.parse_args()
    w, h = SHEETS[args.size]
    frame = (20, 5, w - 5, h - 5)
    title = (w - 5 - 180, 5, w - 5, 55)
    doc = ezdxf.new(args.release)
    doc.header["$INSUNITS"] = 4
    doc.layers.add("RAMKA", color=7)
    doc.layers.add("TABLICZKA", color=7)
    msp = doc.modelspace()
    x0, y0, x1, y1 = frame
    if args.release == "R12":
        msp.add_polyline2d([(0, 0), (w, 0), (w, h), (0, h)], close=True, dxfattribs=dict(layer="RAMKA"))
        msp.add_polyline2d([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True, dxfattribs=dict(layer="RAMKA"))
    else:
        msp.add_lwpolyline([(0, 0), (w, 0), (w, h), (0, h)], close=True, dxfattribs=dict(layer="RAMKA"))
        msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True,
                           dxfattribs=dict(layer="RAMKA", const_width=0.7))
    block = doc.blocks.new("TABLICZKA")
    tw, th = title[2] - title[0], title[3] - title[1]
    block.add_line((0, th), (tw, th))
    block.add_line((0, 0), (0, th))
    for y in (10, 20, 30, 40):
        block.add_line((0, y), (tw, y))
    block.add_line((60, 0), (60, th))
    block.add_line((120, 0), (120, 20))
    labels = {"Temat": 45, "Tytu\u0142 rysunku": 35, "Projektant": 25, "Nr rysunku": 15, "Skala": 5}
    for label, y in labels.items():
        block.add_text(label, dxfattribs=dict(height=2.5)).set_placement((2, y - 3))
    tags = {"TEMAT": 45, "TYTUL_RYSUNKU": 35, "projektant_nazwisko": 25, "NR_RYSUNKU": 15, "skala": 5}
    for tag, y in tags.items():
        block.add_attdef(tag, (62, y - 3), dxfattribs=dict(height=2.5))
    block.add_attdef("data", (122, 2), dxfattribs=dict(height=2.5))
    block.add_attdef("PIECZATKA_BIURA", (122, 12), dxfattribs=dict(height=2.5))
    ref = msp.add_blockref("TABLICZKA", (title[0], title[1]), dxfattribs=dict(layer="TABLICZKA"))
    ref.add_auto_attribs({tag: "" for tag in list(tags) + ["data", "PIECZATKA_BIURA"]})
    msp.add_text("Biuro Projektowe {{design_unit_1}}", dxfattribs=dict(height=3, layer="TABLICZKA")).set_placement(
        (title[0] + 2, title[3] + 2))
    if args.marked:
        doc.layers.add("OBSZAR", color=8)
        mx0, my0, mx1, my1 = MARKED
        msp.add_lwpolyline([(mx0, my0), (mx1, my0), (mx1, my1), (mx0, my1)], close=True, dxfattribs=dict(layer="OBSZAR"))
    doc.saveas(args.file)


if __name__ == "__main__":
    main()
