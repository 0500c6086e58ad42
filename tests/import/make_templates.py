#!/usr/bin/python3
"""Writes office templates in ezdxf: one of every kind the import reads, and some it does not, for
releases 12, 2000, 2013 and 2018, each as ASCII and binary DXF. Usage: make_templates.py FOLDER"""
import os
import sys

import ezdxf
from ezdxf.math import Vec3

RELEASES = {"R12": "R12", "R2000": "R2000", "R2013": "R2013", "R2018": "R2018"}


def template(release):
    doc = ezdxf.new(release, setup=True)
    doc.layers.add("RAMKA", color=5)
    doc.layers.add("OPISY", color=3, linetype="DASHED")
    doc.layers.add("OBSZAR", color=8)
    msp = doc.modelspace()
    frame = dict(layer="RAMKA")
    msp.add_line((0, 0), (420, 0), dxfattribs=frame)
    msp.add_line((420, 0), (420, 297), dxfattribs=dict(layer="RAMKA", color=1, linetype="DASHED"))
    msp.add_point((10, 10))
    msp.add_circle((50, 50), 10)
    msp.add_arc((80, 50), 10, 30, 120)
    msp.add_solid([(100, 10), (110, 10), (100, 20), (110, 20)])
    msp.add_trace([(120, 10), (130, 10), (120, 20), (130, 20)])
    msp.add_3dface([(140, 10, 0), (150, 10, 0), (150, 20, 0), (140, 20, 0)])
    msp.add_3dface([(160, 10, 0), (170, 10, 5), (170, 20, 0), (160, 20, 0)])  # not flat: left out
    msp.add_text("Tytu\u0142 %%c12 \u017c\u00f3\u0142\u0107", dxfattribs=dict(height=3.5, layer="OPISY")).set_placement((20, 280))
    msp.add_text("{{drawing_number}}", dxfattribs=dict(height=2.5)).set_placement((350, 20))
    msp.add_polyline2d([(200, 10), (220, 10), (220, 30)], format="xy", dxfattribs=dict(closed=True))
    pl = msp.add_polyline2d([(230, 10, 0, 0, 0.5), (250, 10, 0, 0, 0), (250, 30)], format="xyseb")
    attdef_block = doc.blocks.new("TABLICZKA")
    attdef_block.add_line((0, 0), (180, 0))
    attdef_block.add_line((0, 0), (0, 50))
    attdef_block.add_attdef("TYTUL_RYSUNKU", (5, 40), dxfattribs=dict(height=3))
    attdef_block.add_attdef("drawing_number", (5, 30), dxfattribs=dict(height=3))
    attdef_block.add_attdef("NIEZNANE_POLE", (5, 20), dxfattribs=dict(height=3))
    inner = doc.blocks.new("ZNAK")
    inner.add_circle((0, 0), 2)
    attdef_block.add_blockref("ZNAK", (170, 45))
    ref = msp.add_blockref("TABLICZKA", (235, 5))
    ref.add_auto_attribs({"TYTUL_RYSUNKU": "tytu\u0142", "drawing_number": "A-1", "NIEZNANE_POLE": "x"})
    msp.add_attdef("skala", (350, 10), dxfattribs=dict(height=2.5))
    if release != "R12":
        msp.add_ellipse((300, 100), major_axis=(30, 10), ratio=0.4, start_param=0.2, end_param=5.0)
        msp.add_lwpolyline([(10, 100, 0, 0, 0.5), (40, 100, 0, 0, 0), (40, 130, 0, 0, 0)], format="xyseb",
                           dxfattribs=dict(closed=True))
        msp.add_mtext("Wiersz 1\\PWiersz 2 {{drawing_title}}", dxfattribs=dict(char_height=2.5)).set_location((60, 200))
        msp.add_spline([(100, 100), (120, 140), (140, 90), (160, 130)])
        hatch = msp.add_hatch(color=2)
        hatch.paths.add_polyline_path([(200, 100), (240, 100), (240, 140), (200, 140)], is_closed=True)
        hatch2 = msp.add_hatch(color=3)
        hatch2.set_pattern_fill("ANSI31", scale=0.5)
        edge = hatch2.paths.add_edge_path()
        edge.add_line((250, 100), (290, 100))
        edge.add_arc((270, 100), 20, 0, 180)
        msp.add_linear_dim(base=(0, 320), p1=(0, 300), p2=(100, 300)).render()
        msp.add_xline((0, 0), (1, 1))  # infinite: left out
    else:
        msp.add_linear_dim(base=(0, 320), p1=(0, 300), p2=(100, 300)).render()
    # Paper space is not read.
    doc.layouts.get("Layout1").add_line((0, 0), (10, 10))
    return doc


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, release in RELEASES.items():
        doc = template(release)
        doc.saveas(os.path.join(folder, f"office_{name}.dxf"))
        doc.saveas(os.path.join(folder, f"office_{name}_bin.dxf"), fmt="bin")
    print("ok")


if __name__ == "__main__":
    main()
