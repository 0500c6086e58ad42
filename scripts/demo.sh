#!/bin/sh
# Builds the library and the sample sheet, writes out/sample-sheet.dxf and renders out/sample-sheet.png.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)" --target sample-sheet
mkdir -p out
./build/release/examples/sample-sheet out/sample-sheet.dxf >/dev/null
/usr/bin/python3 tools/render-png out/sample-sheet.dxf out/sample-sheet.png --mm-per-unit 10 --dpi 150 >/dev/null
echo "drawing: $(pwd)/out/sample-sheet.dxf"
echo "picture: $(pwd)/out/sample-sheet.png"
