#!/bin/sh
# Builds the library, the sample sheet and the renderer, writes out/sample-sheet.dxf and renders
# out/sample-sheet.png and out/sample-sheet.pdf from it.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j"$(nproc)" --target sample-sheet dxfrender
mkdir -p out
./build/release/examples/sample-sheet out/sample-sheet.dxf >/dev/null
# The sheet is drawn in centimetres: 0.1 unit per paper millimetre prints it at full size.
./build/release/render/dxfrender --scale 0.1 --dpi 150 out/sample-sheet.dxf out/sample-sheet.png out/sample-sheet.pdf >/dev/null
echo "drawing: $(pwd)/out/sample-sheet.dxf"
echo "picture: $(pwd)/out/sample-sheet.png"
echo "plot:    $(pwd)/out/sample-sheet.pdf"
