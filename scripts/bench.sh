#!/bin/sh
# Builds the benchmarks in Release and runs them: this library (through C++ and through C), LIMIT, dxflib
# and ezdxf on W1 and W2, this library and LIMIT on W4. Arguments go to bench/run.py: --w3 adds the
# 10-million-line workload, --reps N, --workloads W1,W4, --sha, --markdown FILE.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh bench
BUILD=${DXF_BENCH_BUILD:-build/bench}
cmake -S bench -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j"$(nproc)"
exec /usr/bin/python3 bench/run.py --bin "$BUILD" "$@"
