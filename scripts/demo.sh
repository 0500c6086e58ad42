#!/bin/sh
# Builds the library, the sample sheet and the renderer, writes out/sample-sheet.dxf and renders
# out/sample-sheet.png and out/sample-sheet.pdf from it.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh demo
# The library, the examples and the renderer alone, in a folder of their own: no GoogleTest or program
# libraries needed.
BUILD=build/demo
mkdir -p "$BUILD" out
{
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_APPS=OFF \
    -DDXF_INSTALL=OFF &&
    cmake --build "$BUILD" -j"$(nproc)" --target sample-sheet dxfrender
} >"$BUILD/demo.log" 2>&1 || {
  tail -n 30 "$BUILD/demo.log"
  exit 1
}
"./$BUILD/examples/sample-sheet" out/sample-sheet.dxf >/dev/null
# The sheet draws its own A2 frame in centimetres: the renderer prints it on A2 at 1:1.
"./$BUILD/render/dxfrender" --units cm --dpi 150 out/sample-sheet.dxf out/sample-sheet.png out/sample-sheet.pdf >/dev/null
echo "drawing: $(pwd)/out/sample-sheet.dxf"
echo "picture: $(pwd)/out/sample-sheet.png"
echo "plot:    $(pwd)/out/sample-sheet.pdf"
