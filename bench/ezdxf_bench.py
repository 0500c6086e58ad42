"""The workloads written with ezdxf, the Python peer: ezdxf_bench.py W1|W2|W3 COUNT FILE.

Makes the same calls with the same numbers as bench/workload.h: its generator is Python's own
random.Random(12345), which the C++ programs reproduce bit for bit.
"""
import math
import random
import sys

import ezdxf

SEED = 12345
LAYER_RUN = 100
LAYERS = ("L0", "L1", "L2", "L3")
LAYER_COLORS = (1, 2, 3, 4)
BLOCKS = ("B0", "B1", "B2", "B3", "B4")
TEXTS = ("A1", "Beam", "Col 12", "N=250 kN", "B-2", "Axis 7", "h=30", "Slab 3")
TEXT_HEIGHT = 2.5
POLYLINE_VERTICES = 8
PATTERN = "LCALPTLILCALPTLILCAL"


def run_lines(msp, attribs, count):
    rnd = random.Random(SEED).random
    add_line = msp.add_line
    a = attribs[0]
    for i in range(count):
        if i % LAYER_RUN == 0:
            a = attribs[(i // LAYER_RUN) % len(LAYERS)]
        x1 = rnd() * 10000.0
        y1 = rnd() * 10000.0
        x2 = rnd() * 10000.0
        y2 = rnd() * 10000.0
        add_line((x1, y1), (x2, y2), dxfattribs=a)


def define_blocks(doc):
    for b, name in enumerate(BLOCKS):
        s = 10.0 + 5.0 * b
        blk = doc.blocks.new(name)
        a = {"layer": LAYERS[0], "color": 7, "linetype": "CONTINUOUS"}
        blk.add_line((0, 0), (s, 0), dxfattribs=a)
        blk.add_line((s, 0), (s, s), dxfattribs=a)
        blk.add_line((s, s), (0, s), dxfattribs=a)
        blk.add_line((0, s), (0, 0), dxfattribs=a)
        blk.add_circle((s / 2, s / 2), s / 4, dxfattribs=a)


def run_mixed(doc, msp, attribs, count):
    rnd = random.Random(SEED).random

    def quantized(scale):
        return math.floor(rnd() * scale * 1024.0) / 1024.0

    define_blocks(doc)
    a = attribs[0]
    for i in range(count):
        if i % LAYER_RUN == 0:
            a = attribs[(i // LAYER_RUN) % len(LAYERS)]
        kind = PATTERN[i % len(PATTERN)]
        if kind == "L":
            x1 = rnd() * 10000.0
            y1 = rnd() * 10000.0
            x2 = rnd() * 10000.0
            y2 = rnd() * 10000.0
            msp.add_line((x1, y1), (x2, y2), dxfattribs=a)
        elif kind == "C":
            x = rnd() * 10000.0
            y = rnd() * 10000.0
            r = rnd() * 100.0
            msp.add_circle((x, y), r, dxfattribs=a)
        elif kind == "A":
            x = quantized(10000.0)
            y = quantized(10000.0)
            s = quantized(100.0) + 1.0
            start = rnd() * 360.0
            end = rnd() * 360.0
            # The box (x, y + s)-(x + s, y) of the C++ call, as centre and radius.
            x1, y1, x2, y2 = x, y + s, x + s, y
            msp.add_arc((x1 + (x2 - x1) / 2, y2 + (y1 - y2) / 2), (x2 - x1) / 2, start, end, dxfattribs=a)
        elif kind == "P":
            cx = rnd() * 10000.0
            cy = rnd() * 10000.0
            points = []
            for _ in range(POLYLINE_VERTICES):
                px = cx + rnd() * 100.0
                py = cy + rnd() * 100.0
                points.append((px, py))
            msp.add_lwpolyline(points, format="xy", close=True, dxfattribs=a)
        elif kind == "T":
            x = rnd() * 10000.0
            y = rnd() * 10000.0
            t = msp.add_text(TEXTS[(i // 20) % len(TEXTS)], height=TEXT_HEIGHT, dxfattribs=a)
            t.dxf.insert = (x, y)
        elif kind == "I":
            x = rnd() * 10000.0
            y = rnd() * 10000.0
            msp.add_blockref(BLOCKS[(i // 10) % len(BLOCKS)], (x, y), dxfattribs=a)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("W1", "W2", "W3"):
        sys.stderr.write("usage: ezdxf_bench.py W1|W2|W3 COUNT FILE\n")
        return 2
    workload, count, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    doc = ezdxf.new("R2000")
    for name, color in zip(LAYERS, LAYER_COLORS):
        doc.layers.new(name, dxfattribs={"color": color})
    msp = doc.modelspace()
    attribs = [{"layer": name, "color": 7, "linetype": "CONTINUOUS"} for name in LAYERS]
    if workload == "W2":
        run_mixed(doc, msp, attribs, count)
    else:
        run_lines(msp, attribs, count)
    doc.saveas(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
