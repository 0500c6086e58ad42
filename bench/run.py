#!/usr/bin/env python3
"""Runs the benchmark programs over the workloads and prints one table per workload.

Each program runs as a whole process (start-up included), several times, in turns, so that a drift of
the machine's speed touches every program alike; the table quotes medians. Memory is the peak resident
set of the process (getrusage of the child) less that of the same program with no entity, divided by
the number of entities. Usage: see --help; scripts/bench.sh builds the programs and calls this.
"""
import argparse
import hashlib
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import time

WORKLOADS = {
    "W1": ("1,000,000 lines on 4 layers", 1_000_000),
    "W2": ("200,000 mixed calls", 200_000),
    "W3": ("10,000,000 lines on 4 layers", 10_000_000),
    "W4": ("1,000,000 lines on 4 layers, the layer named before every line", 1_000_000),
}
# The peers are run on W1 and W2 only: at W3 ezdxf would need more memory than the machine has.
PEER_WORKLOADS = ("W1", "W2")
SLOW = ("dxflib", "ezdxf")


def programs(bin_dir, python):
    here = os.path.dirname(os.path.abspath(__file__))
    found = {
        "dxfdrawing": [os.path.join(bin_dir, "bench_dxfdrawing")],
        "dxfdrawing-C": [os.path.join(bin_dir, "bench_capi")],
        "LIMIT": [os.path.join(bin_dir, "bench_limit")],
        "dxflib": [os.path.join(bin_dir, "bench_dxflib")],
        "ezdxf": [python, os.path.join(here, "ezdxf_bench.py")],
    }
    usable = {}
    for name, cmd in found.items():
        if os.path.exists(cmd[-1] if name == "ezdxf" else cmd[0]):
            usable[name] = cmd
        else:
            print(f"note: {name} is missing ({cmd[-1]}), left out", file=sys.stderr)
    # This library from Python: the package of python/ over the shared library of the bench build,
    # whose path bench/CMakeLists.txt writes down.
    try:
        with open(os.path.join(bin_dir, "python-library.txt")) as f:
            library = f.read().strip()
        usable["Python"] = ["/usr/bin/env", f"PYTHONPATH={os.path.join(here, '..', 'python')}",
                            f"DXFDRAWING_LIBRARY={library}", python, os.path.join(here, "python_bench.py")]
    except OSError:
        print(f"note: {bin_dir}/python-library.txt is missing: the Python package is left out", file=sys.stderr)
    if "ezdxf" in usable:
        probe = subprocess.run([python, "-c", "import ezdxf"], capture_output=True)
        if probe.returncode != 0:
            print(f"note: {python} cannot import ezdxf, left out", file=sys.stderr)
            del usable["ezdxf"]
    return usable


def run_once(cmd, out_file):
    """Runs one process; returns wall seconds, cpu seconds, peak RSS in bytes and output size."""
    if os.path.exists(out_file):
        os.remove(out_file)
    # GNU time reports the peak RSS: a child spawned from this Python process would be charged with
    # the interpreter's own resident set, which the kernel counts into the child's peak at exec.
    report = out_file + ".time"
    start = time.perf_counter()
    proc = subprocess.run(["/usr/bin/time", "-f", "%U %S %M", "-o", report] + cmd,
                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    wall = time.perf_counter() - start
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(cmd)} exited with {proc.returncode}")
    with open(report) as f:
        user, system, rss_kb = f.read().split()[-3:]
    os.remove(report)
    return {
        "wall": wall,
        "cpu": float(user) + float(system),
        "rss": int(rss_kb) * 1024,
        "size": os.path.getsize(out_file),
    }


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


def measure(workload, count, progs, reps, slow_reps, out_dir, want_sha, also=None):
    """Returns per program: the runs, the baseline RSS, and the sha256 of its output when asked.

    also: another workload (name, count) run by the same programs in the same rounds, its results
    under "NAME@WORKLOAD", so that a ratio between the two holds when the machine's speed drifts.
    """
    jobs = [(name, cmd, workload, count) for name, cmd in progs.items()]
    if also:
        jobs += [(f"{name}@{also[0]}", cmd, also[0], also[1]) for name, cmd in progs.items()]
    results = {}
    for label, cmd, work, _ in jobs:
        out_file = os.path.join(out_dir, f"{label}-{work}-empty.dxf")
        # The empty process: the same program, the same set-up, no entity.
        base = [run_once(cmd + [work, "0", out_file], out_file)["rss"] for _ in range(3)]
        os.remove(out_file)
        results[label] = {"runs": [], "baseline": statistics.median(base), "sha": None}
    # Turns: one run of each program per round, after a warm-up round for the fast ones (a slow
    # program's first run of a minute is warm after its baseline runs).
    rounds = max(reps, slow_reps)
    for r in range(-1, rounds):
        for label, cmd, work, n in jobs:
            slow = label.split("@")[0] in SLOW
            if r >= (slow_reps if slow else reps) or (r < 0 and slow):
                continue
            out_file = os.path.join(out_dir, f"{label}-{work}.dxf")
            run = run_once(cmd + [work, str(n), out_file], out_file)
            if r >= 0:
                results[label]["runs"].append(run)
            if want_sha and r == 0:
                results[label]["sha"] = sha256(out_file)
            os.remove(out_file)
            print(f"  {work} {label:<14} run {r + 1 if r >= 0 else 'warm-up'}: {run['wall']:.3f} s", file=sys.stderr)
    return results


def held_bytes(res, count):
    rss = max(x["rss"] for x in res["runs"])
    return max(0.0, (rss - res["baseline"]) / count) if count else 0.0


def table(workload, count, results):
    title, _ = WORKLOADS[workload]
    limit = results.get("LIMIT")
    lines = [
        f"### {workload}: {title}",
        "",
        "| program | median s | min–max s | entities/s | MB/s | peak RSS MiB | bytes/entity held | × LIMIT (paired) |",
        "|---|---:|---:|---:|---:|---:|---:|---:|",
    ]
    paired = {k: v for k, v in results.items() if "@" in k}
    results = {k: v for k, v in results.items() if "@" not in k}
    for name, res in results.items():
        walls = [x["wall"] for x in res["runs"]]
        med = statistics.median(walls)
        size = res["runs"][0]["size"]
        rss = max(x["rss"] for x in res["runs"])
        held = held_bytes(res, count)
        # Run k of a program against run k of LIMIT, made in the same round: the median of these
        # ratios holds when the machine's speed drifts during the run.
        pairs = [a["wall"] / b["wall"] for a, b in zip(res["runs"], limit["runs"])] if limit else []
        ratio = f"{statistics.median(pairs):.2f}" if pairs else "–"
        lines.append(
            f"| {name} | {med:.3f} | {min(walls):.3f}–{max(walls):.3f} | {count / med:,.0f} | "
            f"{size / med / 1e6:,.0f} | {rss / 2**20:,.1f} | {held:,.0f} | {ratio} |"
        )
    # The Python package against ezdxf, the other way to write a drawing from Python, paired by round.
    if "Python" in results and "ezdxf" in results:
        pairs = [a["wall"] / b["wall"] for a, b in zip(results["ezdxf"]["runs"], results["Python"]["runs"])]
        lines.append("")
        lines.append(f"ezdxf / this library from Python (paired): {statistics.median(pairs):.1f} ×.")
    # The C interface against the C++ one, run k against run k of the same round.
    if "dxfdrawing-C" in results and "dxfdrawing" in results:
        c_runs, cpp_runs = results["dxfdrawing-C"]["runs"], results["dxfdrawing"]["runs"]
        pairs = [a["wall"] / b["wall"] for a, b in zip(c_runs, cpp_runs)]
        same = c_runs[0]["size"] == cpp_runs[0]["size"]
        lines.append("")
        lines.append(f"C interface / C++ interface (paired median): {statistics.median(pairs):.3f} ×"
                     f" (min {min(pairs):.3f}, max {max(pairs):.3f}); outputs of {'equal' if same else 'DIFFERENT'} size.")
    lines.append("")
    sizes = ", ".join(f"{name} {res['runs'][0]['size'] / 1e6:,.1f} MB" for name, res in results.items())
    lines.append(f"Output: {sizes}; runs: " + ", ".join(f"{n} {len(r['runs'])}" for n, r in results.items()) + ".")
    shas = [f"{n} `{r['sha']}`" for n, r in results.items() if r["sha"]]
    if shas:
        lines.append("sha256: " + ", ".join(shas) + ".")
    # Growth from W1 to ten times as many lines, W1 run in the same rounds: 10 is linear.
    for name, res in results.items():
        w1 = paired.get(f"{name}@W1")
        if w1:
            t = statistics.median(a["wall"] / b["wall"] for a, b in zip(res["runs"], w1["runs"]))
            m = held_bytes(res, count) * count / max(1.0, held_bytes(w1, WORKLOADS["W1"][1]) * WORKLOADS["W1"][1])
            lines.append(f"{name}: W3 / W1 (W1 run in the same rounds): time {t:.2f} ×, memory held {m:.2f} ×.")
    lines.append("")
    return "\n".join(lines)


KINDS = (("KL", "line"), ("KC", "circle"), ("KA", "arc"), ("KP", "closed polyline, 8 vertices"),
         ("KT", "text"), ("KI", "insert"))


def kinds_table(progs, reps, out_dir):
    """Memory and time of each W2 kind alone: 200,000 calls of one kind, through this library."""
    if "dxfdrawing" not in progs:
        return ""
    count = WORKLOADS["W2"][1]
    sub = {"dxfdrawing": progs["dxfdrawing"]}
    lines = [
        f"### W2 by kind: {count:,} calls of one kind, this library",
        "",
        "| kind | bytes/entity held | median s | bytes written/entity |",
        "|---|---:|---:|---:|",
    ]
    for workload, title in KINDS:
        res = measure(workload, count, sub, reps, 0, out_dir, False)["dxfdrawing"]
        med = statistics.median(x["wall"] for x in res["runs"])
        lines.append(f"| {title} | {held_bytes(res, count):,.0f} | {med:.3f} | {res['runs'][0]['size'] / count:,.0f} |")
    lines.append("")
    return "\n".join(lines)


def entities_section(data):
    """Returns the bytes between the ENTITIES header and its ENDSEC, and the first handle there."""
    start_marker = b"  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
    start = data.find(start_marker)
    if start < 0:
        return None, None
    start += len(start_marker)
    end = data.find(b"  0\r\nENDSEC\r\n", start)
    body = data[start:end]
    m = re.match(rb"  0\r\n[A-Z]+\r\n  5\r\n(\d+)\r\n", body)
    return body, (int(m.group(1)) if m else None)


def check_limit(progs, out_dir):
    """Tells whether LIMIT writes the library's ENTITIES records byte for byte, on small counts."""
    if "dxfdrawing" not in progs or "LIMIT" not in progs:
        return []
    notes = []
    for workload, count in (("W1", 20_000), ("W2", 20_000), ("W4", 20_000)):
        lib_file = os.path.join(out_dir, f"check-lib-{workload}.dxf")
        lim_file = os.path.join(out_dir, f"check-limit-{workload}.dxf")
        run_once(progs["dxfdrawing"] + [workload, str(count), lib_file], lib_file)
        with open(lib_file, "rb") as f:
            body, first = entities_section(f.read())
        if not body:
            notes.append(f"{workload}: the library wrote no entity records; LIMIT not compared")
        else:
            run_once(progs["LIMIT"] + [workload, str(count), lim_file, str(first)], lim_file)
            with open(lim_file, "rb") as f:
                same = f.read() == body
            notes.append(f"{workload}: LIMIT's records are {'byte for byte' if same else 'NOT'} the library's ENTITIES section")
        for p in (lib_file, lim_file):
            if os.path.exists(p):
                os.remove(p)
    return notes


def machine():
    model = cores = "?"
    try:
        out = subprocess.run(["lscpu"], capture_output=True, text=True).stdout
        for line in out.splitlines():
            key, _, value = line.partition(":")
            if key.strip() == "Model name":
                model = value.strip()
            elif key.strip() == "CPU(s)":
                cores = value.strip()
    except OSError:
        pass
    mem = "?"
    try:
        with open("/proc/meminfo") as f:
            mem = f"{int(f.readline().split()[1]) / 2**20:.0f} GiB"
    except OSError:
        pass
    cxx = subprocess.run(["c++", "--version"], capture_output=True, text=True).stdout.splitlines()
    peers = []
    for package in ("libdxflib-dev", "python3-ezdxf"):
        q = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
        peers.append(f"{package} {q.stdout.strip() or '?'}")
    return (f"{model}, {cores} CPUs, {mem} memory, Linux {platform.release()}, "
            f"{cxx[0] if cxx else 'c++ ?'}, Python {platform.python_version()}, " + ", ".join(peers))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True, help="folder of the built bench_* programs")
    ap.add_argument("--out", help="folder for the output files (removed after each run)")
    ap.add_argument("--reps", type=int, default=5, help="counted runs of this library and LIMIT (5)")
    ap.add_argument("--slow-reps", type=int, default=3, help="counted runs of dxflib and ezdxf (3)")
    ap.add_argument("--w3", action="store_true", help="run W3 as well (10 million lines; this library and LIMIT)")
    ap.add_argument("--only", help="comma-separated programs to run (dxfdrawing,dxfdrawing-C,LIMIT,dxflib,ezdxf,Python)")
    ap.add_argument("--workloads", default="W1,W2,W4", help="comma-separated workloads (W1,W2,W4)")
    ap.add_argument("--sha", action="store_true", help="print the sha256 of every output")
    ap.add_argument("--no-kinds", action="store_true", help="leave out the table of the W2 kinds alone")
    ap.add_argument("--python", default="/usr/bin/python3", help="the Python that has ezdxf")
    ap.add_argument("--markdown", help="also write the tables to this file")
    args = ap.parse_args()

    progs = programs(args.bin, args.python)
    if args.only:
        keep = args.only.split(",")
        progs = {k: v for k, v in progs.items() if k in keep}
    out_dir = args.out or os.path.join(args.bin, "bench-out")
    os.makedirs(out_dir, exist_ok=True)
    workloads = args.workloads.split(",")
    if args.w3 and "W3" not in workloads:
        workloads.append("W3")

    text = [f"Machine: {machine()}.", f"Date: {time.strftime('%Y-%m-%d %H:%M %Z')}.", ""]
    text += [f"Check: {n}." for n in check_limit(progs, out_dir)] + [""]
    print("\n".join(text), flush=True)
    for workload in workloads:
        count = WORKLOADS[workload][1]
        chosen = {k: v for k, v in progs.items() if workload in PEER_WORKLOADS or k not in SLOW}
        also = ("W1", WORKLOADS["W1"][1]) if workload == "W3" else None
        results = measure(workload, count, chosen, args.reps, args.slow_reps, out_dir, args.sha, also)
        block = table(workload, count, results)
        print(block, flush=True)
        text.append(block)
    if not args.no_kinds:
        block = kinds_table(progs, min(args.reps, 3), out_dir)
        if block:
            print(block, flush=True)
            text.append(block)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write("\n".join(text) + "\n")
    if not args.out:
        shutil.rmtree(out_dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
