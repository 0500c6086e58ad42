#!/bin/sh
# Builds the library for WebAssembly with Debian's emscripten, runs its tests under node, and checks that
# every example writes the same bytes as the native build.
set -e
cd "$(dirname "$0")/.."
sh scripts/apt-install.sh emscripten nodejs cmake g++ make googletest
# emscripten's own tools are node programs that find their modules here.
export NODE_PATH=/usr/share/nodejs
JOBS=$(nproc)
# -fexceptions: emscripten's default drops every catch, and with it the library's recovery.
# Node's fetch cannot load a local .wasm, so it is turned off for the programs run under it.
emcmake cmake -S . -B build/wasm -DCMAKE_BUILD_TYPE=Release -DDXF_WERROR=ON \
  -DDXF_BUILD_TESTS=ON -DDXF_BUILD_EXAMPLES=ON -DDXF_BUILD_APPS=OFF -DDXF_BUILD_RENDER=OFF -DDXF_INSTALL=OFF \
  -DCMAKE_CXX_FLAGS="-fexceptions" \
  -DCMAKE_EXE_LINKER_FLAGS="-fexceptions -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/node;--no-experimental-fetch" >/dev/null
cmake --build build/wasm -j"$JOBS"
ctest --test-dir build/wasm -j"$JOBS" --output-on-failure

# The same examples built natively, and each file compared byte for byte.
cmake -S . -B build/web-native -DCMAKE_BUILD_TYPE=Release -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_APPS=OFF \
  -DDXF_BUILD_RENDER=OFF -DDXF_INSTALL=OFF >/dev/null
cmake --build build/web-native -j"$JOBS"
out=build/wasm/compare
rm -rf "$out"
mkdir -p "$out/native" "$out/wasm"
for js in build/wasm/examples/*.js; do
  name=$(basename "$js" .js)
  build/web-native/examples/"$name" "$out/native/$name.dxf" >/dev/null
  node --no-experimental-fetch "$js" "$out/wasm/$name.dxf" >/dev/null
  cmp "$out/native/$name.dxf" "$out/wasm/$name.dxf"
done
echo "WebAssembly build: tests passed, every example's file byte for byte the native one ($out)"
