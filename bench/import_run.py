#!/usr/bin/env python3
"""The import of a 1,000,000-line file against ezdxf's readfile of the same file, and its memory beyond
what the drawing holds of its own. Each program runs as a whole process, several times in turns; the
table quotes medians of the wall time and of the peak resident set. Usage: import_run.py BIN_DIR [--lines N]
[--reps N]"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(command):
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit(f"{command} failed")
    return time.perf_counter() - start, usage.ru_maxrss * 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin")
    parser.add_argument("--lines", type=int, default=1_000_000)
    parser.add_argument("--reps", type=int, default=3)
    args = parser.parse_args()
    bench = os.path.join(args.bin, "bench_import")
    folder = tempfile.mkdtemp()
    dxf = os.path.join(folder, "plan.dxf")
    run([bench, "make", dxf, str(args.lines)])
    programs = {
        "import": [bench, "import", dxf],
        "draw": [bench, "draw", str(args.lines)],
        "empty": [bench, "empty"],
        "ezdxf": ["/usr/bin/python3", "-c", "import sys, ezdxf; ezdxf.readfile(sys.argv[1])", dxf],
        "python": ["/usr/bin/python3", "-c", "import sys, ezdxf"],
    }
    results = {name: [] for name in programs}
    for _ in range(args.reps):
        for name, command in programs.items():
            results[name].append(run(command))
    t = {n: statistics.median(r[0] for r in rs) for n, rs in results.items()}
    m = {n: statistics.median(r[1] for r in rs) for n, rs in results.items()}
    size = os.path.getsize(dxf)
    print(f"{args.lines:,} lines, a file of {size / 1e6:.1f} MB, medians of {args.reps} runs")
    print(f"| program | wall s | peak MB |")
    print(f"| --- | ---: | ---: |")
    for name in programs:
        print(f"| {name} | {t[name]:.3f} | {m[name] / 1e6:.1f} |")
    print(f"import / ezdxf readfile: {t['import'] / t['ezdxf']:.3f} of the time")
    print(f"memory of the import beyond the drawing's own: {(m['import'] - m['draw']) / args.lines:.1f} bytes a line")
    print(f"memory of the drawn lines: {(m['draw'] - m['empty']) / args.lines:.1f} bytes a line")
    os.remove(dxf)


if __name__ == "__main__":
    main()
