#!/bin/sh
# The Windows build: the library (dxfdrawing.dll with its import library, and the static library), the
# examples, dxfsheet and the tests cross-built with MinGW-w64 and run under Wine, one Wine process a
# test program. The examples' files and dxfsheet's are compared byte for byte with those of the Linux
# build in build/release, which is built first when it is missing or old.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps-windows.sh
. scripts/run-lock.sh
JOBS=${JOBS:-$(nproc)}
ROOT=$(pwd)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDXF_WERROR=ON >/dev/null
cmake --build build/release -j"$JOBS"

cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DDXF_WERROR=ON -DBUILD_SHARED_LIBS=ON -DDXF_INSTALL=ON -DDXF_LINUX_BUILD_DIR="$ROOT/build/release"
cmake --build build/windows -j"$JOBS"

# A prefix of the build's own; without a display and without the downloads of a first start.
export WINEPREFIX="$ROOT/build/windows/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One server for the whole run, started (with the prefix's services) outside ctest: the services
# outlive the program that started them, and would hold that test's output pipe open.
wineserver -p 9>&- 2>/dev/null || true  # one left persistent by an earlier run of this prefix serves as well
trap 'wineserver -k' EXIT INT TERM
wineboot -u >/dev/null 2>&1 </dev/null 9>&-
ctest --test-dir build/windows -j"$JOBS" --output-on-failure
