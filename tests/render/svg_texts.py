#!/usr/bin/python3
"""Checks that every text of a DXF drawing is found as text in the renderer's SVG of it.

Usage: svg_texts.py DRAWING.dxf PICTURE.svg

The texts are read by ezdxf (TEXT and MTEXT of the model space and of the blocks it inserts, each line of
an MTEXT on its own); the SVG's <text> elements are read by the standard library's XML parser, which
also shows the SVG is well-formed. A text of the "Symbol" style stands for the smooth-bar sign, as the
renderer letters it.
"""
import sys
import xml.etree.ElementTree as ET

import ezdxf

SVG = "{http://www.w3.org/2000/svg}"


def drawing_texts(path):
    doc = ezdxf.readfile(path)
    symbol = {s.dxf.name.upper() for s in doc.styles if s.dxf.font.upper().startswith("N5-GREEK")}
    texts = []

    def visit(layout, depth=0):
        for e in layout:
            if e.dxftype() == "TEXT":
                text = e.plain_text()
                if e.dxf.get("style", "STANDARD").upper() in symbol:
                    text = text.replace("{", "\u00d8")
                texts.append(text)
            elif e.dxftype() == "MTEXT":
                texts.extend(e.plain_text().split("\n"))
            elif e.dxftype() in ("INSERT", "DIMENSION") and depth < 16:
                block = doc.blocks.get(e.dxf.get("name" if e.dxftype() == "INSERT" else "geometry", ""))
                if block is not None:
                    visit(block, depth + 1)

    visit(doc.modelspace())
    return [t for t in texts if t.strip()]


def svg_texts(path):
    root = ET.parse(path).getroot()
    return ["".join(t.itertext()) for t in root.iter(SVG + "text")]


def main():
    drawing, picture = sys.argv[1:3]
    wanted, found = drawing_texts(drawing), svg_texts(picture)
    remaining = list(found)
    missing = []
    for text in wanted:
        if text in remaining:
            remaining.remove(text)
        else:
            missing.append(text)
    print(f"{drawing}: {len(wanted)} texts, {len(found)} in {picture}; {len(missing)} missing")
    for text in missing[:20]:
        print(f"  missing: {text!r}")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
