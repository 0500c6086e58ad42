#!/bin/sh
# The renderer's benchmark: the sample sheet to PDF and PNG at 150 dpi, and W1 (1,000,000 lines) to a
# PNG, by the renderer and by ezdxf's drawing add-on on the same files. About five minutes, most of it
# ezdxf on the lines. Builds in Release into build/bench-render; pictures go to build/bench-render/out.
set -e
cd "$(dirname "$0")/.."
B=${DXF_BENCH_BUILD:-build/bench-render}
cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=Release -DDXF_BUILD_BENCH=ON -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_APPS=OFF >/dev/null
cmake --build "$B" -j"$(nproc)" --target bench_render bench_dxfdrawing sample-sheet >/dev/null
O="$B/out"
mkdir -p "$O"
"$B/examples/sample-sheet" "$O/sheet.dxf" >/dev/null
"$B/bench/bench_dxfdrawing" W1 1000000 "$O/lines.dxf"
for f in pdf png; do
  echo "sheet $f renderer: $("$B/bench/bench_render" file "$O/sheet.dxf" "$O/sheet.$f")"
  echo "sheet $f ezdxf:    $(/usr/bin/python3 bench/render_ezdxf.py sheet "$O/sheet.dxf" "$O/sheet.ezdxf.$f")"
done
echo "lines png renderer: $(/usr/bin/time -f 'rss_mb %M' "$B/bench/bench_render" lines 1000000 "$O/lines.png" 2>&1 | tr '\n' ' ')"
echo "lines png ezdxf:    $(/usr/bin/time -f 'rss_kb %M' /usr/bin/python3 bench/render_ezdxf.py a3 "$O/lines.dxf" "$O/lines.ezdxf.png" 2>&1 | tr '\n' ' ')"
