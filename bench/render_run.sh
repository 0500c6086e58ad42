#!/bin/sh
# The renderer's benchmark: the sample sheet to PDF and PNG at 150 dpi, and W1 (1,000,000 lines) to a
# PNG, by the renderer and by ezdxf's drawing add-on on the same files; and 100,000 lines (W1) to PDF by
# the renderer and by LibreOffice's conversion (soffice --convert-to pdf, Draw's DXF import), after one
# conversion that starts its profile. About five minutes, most of it ezdxf on the lines. Builds in
# Release into build/bench-render; pictures go to build/bench-render/out. DXF_BENCH_JOBS sets the
# build's parallel jobs (default: all cores).
set -e
cd "$(dirname "$0")/.."
B=${DXF_BENCH_BUILD:-build/bench-render}
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release -DDXF_BUILD_BENCH=ON -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_APPS=OFF >/dev/null
cmake --build "$B" -j"${DXF_BENCH_JOBS:-$(nproc)}" --target bench_render bench_dxfdrawing sample-sheet dxfrender >/dev/null
O="$B/out"
mkdir -p "$O"
"$B/examples/sample-sheet" "$O/sheet.dxf" >/dev/null
"$B/bench/bench_dxfdrawing" W1 1000000 "$O/lines.dxf"
"$B/bench/bench_dxfdrawing" W1 100000 "$O/lines100k.dxf"
for f in pdf png; do
  echo "sheet $f renderer: $("$B/bench/bench_render" file "$O/sheet.dxf" "$O/sheet.$f")"
  echo "sheet $f ezdxf:    $(/usr/bin/python3 bench/render_ezdxf.py sheet "$O/sheet.dxf" "$O/sheet.ezdxf.$f")"
done
echo "lines png renderer: $(/usr/bin/time -f 'rss_mb %M' "$B/bench/bench_render" lines 1000000 "$O/lines.png" 2>&1 | tr '\n' ' ')"
echo "lines png ezdxf:    $(/usr/bin/time -f 'rss_kb %M' /usr/bin/python3 bench/render_ezdxf.py a3 "$O/lines.dxf" "$O/lines.ezdxf.png" 2>&1 | tr '\n' ' ')"
# LibreOffice keeps its profile in a folder of this run's own, so that another office open on the machine
# does not take the conversion over; the first conversion creates it and is not counted.
PROFILE="file://$(pwd)/$O/lo-profile"
soffice -env:UserInstallation="$PROFILE" --headless --convert-to pdf --outdir "$O/lo" "$O/lines100k.dxf" >/dev/null 2>&1
echo "lines100k pdf renderer:    $("$B/bench/bench_render" file "$O/lines100k.dxf" "$O/lines100k.pdf" 3)"
echo "lines100k pdf dxfrender:   $(/usr/bin/time -f 'seconds %e rss_kb %M' "$B/render/dxfrender" "$O/lines100k.dxf" "$O/lines100k.pdf" 2>&1 >/dev/null | tail -n 1)"
for run in 1 2 3; do
  echo "lines100k pdf libreoffice: $(/usr/bin/time -f 'seconds %e rss_kb %M' soffice -env:UserInstallation="$PROFILE" --headless \
    --convert-to pdf --outdir "$O/lo" "$O/lines100k.dxf" 2>&1 >/dev/null | tail -n 1)"
done
