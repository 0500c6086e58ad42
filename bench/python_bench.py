"""The workloads through this library's Python package (ctypes over the C interface, one call per
entity): python_bench.py W1|W2|W3|W4 COUNT FILE.

Makes the same calls with the same numbers as bench/workload.h and bench_dxfdrawing, so the file is
byte for byte that program's file (run.py --sha shows it). The package is found on PYTHONPATH and the
library through DXFDRAWING_LIBRARY, which run.py sets.
"""
import math
import random
import sys

import dxfdrawing

SEED = 12345
LAYER_RUN = 100
LAYERS = ("L0", "L1", "L2", "L3")
LAYER_COLORS = (1, 2, 3, 4)
BLOCKS = ("B0", "B1", "B2", "B3", "B4")
TEXTS = ("A1", "Beam", "Col 12", "N=250 kN", "B-2", "Axis 7", "h=30", "Slab 3")
TEXT_HEIGHT = 2.5
POLYLINE_VERTICES = 8
PATTERN = "LCALPTLILCALPTLILCAL"


def run_lines(d, count, run):
    rnd = random.Random(SEED).random
    line, layer = d.line, d.set_current_layer
    for i in range(count):
        if i % run == 0:
            layer(LAYERS[(i // run) % len(LAYERS)])
        x1 = rnd() * 10000.0
        y1 = rnd() * 10000.0
        x2 = rnd() * 10000.0
        y2 = rnd() * 10000.0
        line(x1, y1, x2, y2)


def define_blocks(d):
    for b, name in enumerate(BLOCKS):
        s = 10.0 + 5.0 * b
        d.begin_block(name)
        d.line(0, 0, s, 0)
        d.line(s, 0, s, s)
        d.line(s, s, 0, s)
        d.line(0, s, 0, 0)
        d.circle(s / 2, s / 2, s / 4)
        d.end_block()


def run_mixed(d, count):
    rnd = random.Random(SEED).random

    def quantized(scale):
        return math.floor(rnd() * scale * 1024.0) / 1024.0

    define_blocks(d)
    for i in range(count):
        if i % LAYER_RUN == 0:
            d.set_current_layer(LAYERS[(i // LAYER_RUN) % len(LAYERS)])
        kind = PATTERN[i % len(PATTERN)]
        if kind == "L":
            x1 = rnd() * 10000.0
            y1 = rnd() * 10000.0
            x2 = rnd() * 10000.0
            y2 = rnd() * 10000.0
            d.line(x1, y1, x2, y2)
        elif kind == "C":
            x = rnd() * 10000.0
            y = rnd() * 10000.0
            r = rnd() * 100.0
            d.circle(x, y, r)
        elif kind == "A":
            x = quantized(10000.0)
            y = quantized(10000.0)
            s = quantized(100.0) + 1.0
            start = rnd() * 360.0
            end = rnd() * 360.0
            d.arc(x, y + s, x + s, y, start, end)
        elif kind == "P":
            cx = rnd() * 10000.0
            cy = rnd() * 10000.0
            points = []
            for _ in range(POLYLINE_VERTICES):
                px = cx + rnd() * 100.0
                py = cy + rnd() * 100.0
                points += (px, py)
            d.polyline(points, closed=True)
        elif kind == "T":
            x = rnd() * 10000.0
            y = rnd() * 10000.0
            d.text(x, y, TEXTS[(i // 20) % len(TEXTS)], 0, 4, 0, height=TEXT_HEIGHT)
        elif kind == "I":
            x = rnd() * 10000.0
            y = rnd() * 10000.0
            d.insert_block(BLOCKS[(i // 10) % len(BLOCKS)], x, y)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("W1", "W2", "W3", "W4"):
        sys.stderr.write("usage: python_bench.py W1|W2|W3|W4 COUNT FILE\n")
        return 2
    workload, count, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    with dxfdrawing.Drawing(path, layer=LAYERS[0], color=LAYER_COLORS[0], version="R2000") as d:
        for name, color in zip(LAYERS[1:], LAYER_COLORS[1:]):
            d.add_layer(name, color)
        if workload == "W2":
            run_mixed(d, count)
        else:
            run_lines(d, count, 1 if workload == "W4" else LAYER_RUN)
    return 0


if __name__ == "__main__":
    sys.exit(main())
