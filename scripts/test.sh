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
# The web page and the WebAssembly build, against the native programs just built.
DXF_NATIVE_BUILD=build/release sh scripts/web.sh
