#!/usr/bin/python3
"""dxfsheet on the inputs that once took it super-linear time or memory: a sheet.json of many inline
bar rows, a JSON object of many keys, a large CSV bar list, and a workbook of many merges beside a row of
16,384 cells. Each is run at n and 2n; the time and
the peak memory should double at most. The last row of each is bad, so the time is that of reading
the whole input and not of drawing it.

    /usr/bin/python3 bench/dxfsheet_bench.py build/release/apps/dxfsheet/dxfsheet
"""
import io
import json
import os
import subprocess
import sys
import tempfile
import time
import zipfile


def json_rows(n):
    rows = [{"fi": 12, "length": 100 + i % 50, "count": 2, "grade": "B500SP"} for i in range(n)]
    rows.append({"fi": 12, "length": -1, "count": 2, "grade": "B500SP"})
    return "sheet", "sheet.json", json.dumps({"rebar": {"rows": rows}}, indent=1)


def json_keys(n):
    # A key the title block does not know stops the reading only after the parser has taken them all.
    return "sheet", "sheet.json", json.dumps({"title_block": {"fields": {f"k{i}": "x" for i in range(n)}}})


def csv_rows(n):
    lines = ["diameter,length [cm],count,grade"] + [f"12,{100 + i % 50},2,B500SP" for i in range(n)]
    return "rebar", "bars.csv", "\n".join(lines) + "\nx,1,1,B500SP\n"


def merges(n):
    # One-cell merges, passed over, and two-cell ones below the limit of 100,000, each looked up in the row.
    main = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
    header = "".join(f'<c t="inlineStr"><is><t>{name}</t></is></c>' for name in ("diameter", "length", "count", "grade"))
    sheet = (f'<worksheet {main}><sheetData><row r="1">{header}</row><row r="2">' + "<c><v>1</v></c>" * 16384 +
             "</row></sheetData><mergeCells>" + '<mergeCell ref="A2:A2"/>' * n +
             "".join(f'<mergeCell ref="{chr(65 + i % 20)}2:{chr(65 + i % 20)}3"/>' for i in range(n // 20)) +
             "</mergeCells></worksheet>")
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("xl/workbook.xml", f'<workbook {main} xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>')
        z.writestr("xl/_rels/workbook.xml.rels",
                   '<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>')
        z.writestr("xl/worksheets/sheet1.xml", sheet)
    return "rebar", "bars.xlsx", packed.getvalue()


CASES = [
    ("sheet.json with inline bar rows", json_rows, 16000),
    ("a JSON object of many keys", json_keys, 200000),
    ("a CSV bar list", csv_rows, 1875000),  # 30 MB and 60 MB, below the 64 MB a list may have
    ("an .xlsx of merges", merges, 800000),  # below the 4,000,000 elements and attributes of a workbook
]


def run(program, folder, command, name):
    start = time.perf_counter()
    child = subprocess.Popen([program, command, name, "-o", "out.dxf"], cwd=folder,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 1:
        sys.exit(f"expected exit code 1 (the bad last row), got {os.waitstatus_to_exitcode(status)}")
    return seconds, usage.ru_maxrss / 1024.0


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    print(f"{'input':34} {'n':>9} {'MB':>7} {'s':>7} {'peak MB':>8}   2n/n: time, memory")
    for title, make, n in CASES:
        figures = []
        for size in (n, 2 * n):
            with tempfile.TemporaryDirectory() as folder:
                command, name, text = make(size)
                with open(os.path.join(folder, name), "wb" if isinstance(text, bytes) else "w") as f:
                    f.write(text)
                seconds, peak = run(program, folder, command, name)
                figures.append((seconds, peak))
                ratio = "" if size == n else f"   {figures[1][0] / figures[0][0]:.2f}, {figures[1][1] / figures[0][1]:.2f}"
                print(f"{title:34} {size:9d} {len(text) / 1e6:7.1f} {seconds:7.2f} {peak:8.0f}{ratio}")


if __name__ == "__main__":
    main()
