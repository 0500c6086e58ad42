#!/bin/sh
# Builds the benchmarks in Release and runs them: this library, LIMIT, dxflib and ezdxf on W1 and W2.
# Arguments go to bench/run.py: --w3 adds the 10-million-line workload, --reps N, --sha, --markdown FILE.
set -e
cd "$(dirname "$0")/.."
PKGS="cmake g++ make pkg-config python3 time libdxflib-dev python3-ezdxf"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
BUILD=${DXF_BENCH_BUILD:-build/bench}
cmake -S bench -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j"$(nproc)"
exec /usr/bin/python3 bench/run.py --bin "$BUILD" "$@"
