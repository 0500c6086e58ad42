#!/bin/sh
# Builds the library with warnings as errors and runs every test.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
. scripts/run-lock.sh
JOBS=$(nproc)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDXF_WERROR=ON
cmake --build build/release -j"$JOBS"
ctest --test-dir build/release -j"$JOBS" --output-on-failure

# The renderer with cairo hidden, as a machine without it builds it: SVG alone, and its own tests.
cmake -S . -B build/nocairo -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDXF_WERROR=ON -DDXF_RENDER_CAIRO=OFF \
  -DDXF_BUILD_EXAMPLES=OFF -DDXF_INSTALL=OFF
cmake --build build/nocairo -j"$JOBS" --target test_render_svg dxfrender dxfsheet test_dxfsheet_sheet
ctest --test-dir build/nocairo -j"$JOBS" --output-on-failure -R "RenderSvg|DxfsheetRealisticSheet|render_glyph_table"

# The web page and the WebAssembly build, against the native programs just built.
DXF_NATIVE_BUILD=build/release sh scripts/web.sh
