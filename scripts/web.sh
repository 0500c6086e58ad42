#!/bin/sh
# Builds the web page build/web/dxfsheet.html (the library and dxfsheet in WebAssembly, one file that
# works opened from file://), runs the library's tests under node, checks that every example writes the
# native build's bytes, and tests the page in headless Chromium and headless Firefox ESR against native
# dxfsheet (its files, its messages, and the renderer's PDF for the prints).
# DXF_NATIVE_BUILD names a native build folder that already holds the examples and dxfsheet (the test
# command passes its own); without it one is made in build/web-native.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh demo
sh scripts/apt-install.sh emscripten nodejs chromium firefox-esr poppler-utils googletest libcli11-dev \
  nlohmann-json3-dev zlib1g-dev libpugixml-dev python3
# The engine reads workbooks as dxfsheet does, with zlib and pugixml compiled in from Debian's sources.
sh scripts/zlib-source.sh
sh scripts/pugixml-source.sh
# emscripten's own tools are node programs that find their modules here.
export NODE_PATH=/usr/share/nodejs
JOBS=$(nproc)
# -fexceptions: emscripten's default drops every catch, and with it the library's recovery.
# Node's fetch cannot load a local .wasm, so it is turned off for the programs run under it.
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DDXF_WERROR=ON \
  -DDXF_BUILD_TESTS=ON -DDXF_BUILD_EXAMPLES=ON -DDXF_BUILD_WEB=ON -DDXF_BUILD_APPS=OFF -DDXF_BUILD_RENDER=ON \
  -DDXF_INSTALL=OFF -DDXF_BUILD_PYTHON=OFF -DCMAKE_CXX_FLAGS="-fexceptions" \
  -DCMAKE_EXE_LINKER_FLAGS="-fexceptions -sALLOW_MEMORY_GROWTH=1" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" >/dev/null
cmake --build build/web -j"$JOBS"
ctest --test-dir build/web -j"$JOBS" --output-on-failure

NATIVE=${DXF_NATIVE_BUILD:-build/web-native}
if [ -z "$DXF_NATIVE_BUILD" ]; then
  cmake -S . -B "$NATIVE" -DCMAKE_BUILD_TYPE=Release -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_APPS=ON -DDXF_BUILD_EXAMPLES=ON -DDXF_BUILD_RENDER=ON \
    -DDXF_INSTALL=OFF >/dev/null
  cmake --build "$NATIVE" -j"$JOBS" --target dxfsheet $(ls examples/*.cpp | sed 's|examples/||; s|\.cpp$||')
fi
# Every example's file byte for byte the native one.
out=build/web/compare
rm -rf "$out"
mkdir -p "$out/native" "$out/wasm"
for js in build/web/examples/*.js; do
  name=$(basename "$js" .js)
  "$NATIVE/examples/$name" "$out/native/$name.dxf" >/dev/null
  node --no-experimental-fetch "$js" "$out/wasm/$name.dxf" >/dev/null
  cmp "$out/native/$name.dxf" "$out/wasm/$name.dxf"
done
echo "WebAssembly build: tests passed, every example's file byte for byte the native one"

# The page in a real browser; its C interface against a native C host's file.
cc -std=c99 -DDXFDRAWING_STATIC -Iinclude/dxfdrawing tests/web/c_drawing.c "$NATIVE/libdxfdrawing.a" -lstdc++ -lm \
  -o build/web/c_drawing
# The same checks in both browsers: Chromium through its DevTools protocol, Firefox through WebDriver BiDi.
for browser in "" --firefox; do
  DXF_C_DRAWING=build/web/c_drawing node --experimental-websocket tests/web/page_test.mjs $browser build/web/dxfsheet.html \
    "$NATIVE/apps/dxfsheet/dxfsheet" build/web/page-test tests/web/cases.json
done
echo "The page: build/web/dxfsheet.html"
