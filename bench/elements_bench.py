#!/usr/bin/python3
"""dxfsheet on a bar list of 10,000 rows over 50 elements, with the engineer's marks and five diameters of
B500SP: the DXF alone, with its PDF, and continued over sheets of A0 at --scale 0.6 (31 sheets at 2:1, a page
and a PNG for each). Each is run five times; the best and the median are printed.

    /usr/bin/python3 bench/elements_bench.py build/release/apps/dxfsheet/dxfsheet
"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

DIAMETERS = {"B500SP": [10, 12, 16, 20, 25], "RB500W": [28, 32], "St0S": [6, 8]}


def bar_list(rows=10000, elements=50):
    r = random.Random(50)
    lines = ["element;Nr;fi;l [cm];n;stal;liczba elementów"]
    for e in range(elements):
        for k in range(rows // elements):
            grade = r.choice(["B500SP", "B500SP", "RB500W", "St0S"])
            lines.append(f"E-{e + 1};{k + 1};{r.choice(DIAMETERS[grade])};{r.choice([86, 120, 245, 350, 735])};"
                         f"{r.choice([2, 4, 8, 12])};{grade};{1 + e % 3}")
    return "\n".join(lines) + "\n"


def timed(program, folder, extra):
    start = time.perf_counter()
    subprocess.run([program, "rebar", "bars.csv", "-o", "out.dxf", "--concrete", "C30/37"] + extra, cwd=folder,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "bars.csv"), "w", encoding="utf-8") as f:
            f.write(bar_list())
        continued = ["--paper", "A0", "--scale", "0.6"]
        for title, extra in (("DXF", []), ("DXF and PDF", ["--pdf"]), ("on 31 A0, PDF", continued + ["--pdf"]),
                             ("on 31 A0, PNGs", continued + ["--png"])):
            times = [timed(program, folder, extra) for _ in range(5)]
            size = os.path.getsize(os.path.join(folder, "out.dxf")) / 1e6
            print(f"10,000 rows, 50 elements, {title:15} best {min(times):.3f} s, median "
                  f"{statistics.median(times):.3f} s ({size:.1f} MB DXF)")


if __name__ == "__main__":
    main()
