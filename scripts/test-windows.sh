#!/bin/sh
# The Windows builds: the library (dxfdrawing.dll with its GNU and MS import libraries, and the static
# library), the examples and the tests cross-built with MinGW-w64 for 64-bit Windows (with dxfsheet) and
# for 32-bit Windows, each run under Wine, one Wine process a test program. The examples' files, the C
# host's and dxfsheet's are compared byte for byte with those of the Linux build in build/release, which
# is built first when it is missing or old.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps-windows.sh
. scripts/run-lock.sh
JOBS=${JOBS:-$(nproc)}
ROOT=$(pwd)

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDXF_WERROR=ON >/dev/null
cmake --build build/release -j"$JOBS"

# Builds and tests one Windows build: its folder, its tool chain file, the Wine architecture of its
# prefix, then the build's own settings.
windows_build() {
  dir=$1 toolchain=$2 arch=$3
  shift 3
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DDXF_WERROR=ON -DBUILD_SHARED_LIBS=ON -DDXF_INSTALL=ON -DDXF_LINUX_BUILD_DIR="$ROOT/build/release" "$@"
  cmake --build "$dir" -j"$JOBS"
  # A prefix of the build's own; without a display and without the downloads of a first start. One that
  # cannot start a program (made before a Wine of its architecture was installed: "could not load
  # kernel32.dll") is made anew.
  export WINEPREFIX="$ROOT/$dir/wineprefix" WINEARCH=$arch WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ -d "$WINEPREFIX" ] && ! wine cmd /c exit 0 >/dev/null 2>&1 </dev/null 9>&-; then
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  fi
  # One server for the whole run, started (with the prefix's services) outside ctest: the services
  # outlive the program that started them, and would hold that test's output pipe open.
  wineserver -p 9>&- 2>/dev/null || true  # one left persistent by an earlier run of this prefix serves as well
  trap 'wineserver -k' EXIT INT TERM
  wineboot -u >/dev/null 2>&1 </dev/null 9>&-
  ctest --test-dir "$dir" -j"$JOBS" --output-on-failure
  wineserver -k || true
  trap - EXIT INT TERM
}

windows_build build/windows cmake/toolchain-mingw64.cmake win64
# 32-bit Windows, for 32-bit Office and other 32-bit hosts.
windows_build build/windows32 cmake/toolchain-mingw32.cmake win32
