#!/bin/sh
# Builds and runs the API-sequence fuzzer (clang-14, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer).
#
#   sh scripts/fuzz.sh                      run until stopped (Ctrl-C), one process per core
#   sh scripts/fuzz.sh -max_total_time=120  any libFuzzer option: a bounded run
#   DXF_FUZZ_WORKERS=8 sh scripts/fuzz.sh   eight processes side by side
#   sh scripts/fuzz.sh --replay             run the corpus once, keep the files written, audit them in ezdxf
#   sh scripts/fuzz.sh --seeds              rewrite the seed corpus tests/fuzz/corpus
#   sh scripts/fuzz.sh --count              executions so far of the processes logging in $BUILD, and any findings
#   DXF_FUZZ_TARGET=workbook sh scripts/fuzz.sh ...   dxfsheet's workbook and CSV readers instead of the
#                                           API (seeds in tests/fuzz/corpus-workbook, the forms of shared
#                                           strings and merges in tests/fuzz/workbook.dict); runs in $BUILD/workbook
#   DXF_FUZZ_TARGET=render sh scripts/fuzz.sh ...   the renderer's reader instead (DXF text in, pictures
#                                           out); its runs, corpus and findings are in $BUILD/render
#   DXF_FUZZ_TARGET=import sh scripts/fuzz.sh ...   the import of DXF files into a drawing (ASCII or
#                                           binary DXF in, a drawing written); in $BUILD/import
#
# New inputs go to $BUILD/corpus (the checked-in seeds stay as they are); a finding is saved as
# $BUILD/crash-* and replays with: $BUILD/tests/fuzz/fuzz_api $BUILD/crash-...
set -e
cd "$(dirname "$0")/.."
BUILD=${DXF_FUZZ_BUILD:-build/fuzz}
TARGET=${DXF_FUZZ_TARGET:-api}
TARGET=${TARGET#fuzz_}
SEEDS=tests/fuzz/corpus
RUN="$BUILD"
MAX_LEN=4096
TIMEOUT=60
RSS=4096
if [ "$TARGET" = render ]; then
  RSS=1024
  # Seeds: the examples' drawings without their header and objects, and small hostile files.
  SEEDS=tests/fuzz/corpus-render
  RUN="$BUILD/render"
  MAX_LEN=65536
elif [ "$TARGET" = import ]; then
  # Seeds: templates made by ezdxf (releases 12 and 2018, ASCII and binary) and by LibreCAD (releases 12
  # and 2007), the library's own drawings and the renderer's hostile files.
  RSS=1024
  SEEDS=tests/fuzz/corpus-import
  RUN="$BUILD/import"
  MAX_LEN=65536
elif [ "$TARGET" = workbook ]; then
  # A workbook part is larger than an API sequence: the seeds are whole sheets.
  SEEDS=tests/fuzz/corpus-workbook
  RUN="$BUILD/workbook"
  MAX_LEN=65536
  # The readers' limits keep a workbook near 500 MB natively; the sanitizers' own memory comes on top.
  RSS=2048
  DICT="-dict=$(pwd)/tests/fuzz/workbook.dict"
fi
JOBS=$(nproc)
WORKERS=${DXF_FUZZ_WORKERS:-$JOBS}

if [ "$1" = --count ]; then
  # A process that has stopped printed its exact total; a running one its last pulse or new input.
  for LOG in "$RUN"/fuzz-*.log; do
    [ -f "$LOG" ] || continue
    grep -a -o -E '^stat::number_of_executed_units: [0-9]+' "$LOG" | tail -n 1 | grep . ||
      grep -a -o -E '^#[0-9]+' "$LOG" | tail -n 1
  done | tr -d '#' | awk '{ s += $NF; n++ } END { printf "%d processes, %d executions\n", n, s }'
  ls "$RUN"/crash-* "$RUN"/leak-* "$RUN"/timeout-* "$RUN"/oom-* 2>/dev/null || echo "no findings"
  exit 0
fi

sh scripts/install-deps.sh fuzz
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DDXF_BUILD_FUZZ=ON -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_EXAMPLES=OFF -DDXF_BUILD_APPS=OFF -DDXF_INSTALL=OFF \
  -DDXF_SANITIZE=address,undefined >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target "fuzz_$TARGET" fuzz_make_seeds >"$BUILD/build.log" 2>&1 || {
  tail -n 40 "$BUILD/build.log"
  exit 1
}
FUZZ="$BUILD/tests/fuzz/fuzz_$TARGET"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

case "$1" in
--seeds)
  rm -f "$SEEDS"/*
  "$BUILD/tests/fuzz/fuzz_make_seeds" "$SEEDS"
  ls -l "$SEEDS"
  exit 0
  ;;
--replay)
  # Every input once, keeping the drawings written. Those of the seeds, realistic drawings, must pass
  # the ezdxf audit without an error; of the others a sample goes through it.
  KEEP="$BUILD/replayed"
  rm -rf "$KEEP"
  mkdir -p "$KEEP/seeds" "$KEEP/corpus" "$BUILD/corpus"
  DXF_FUZZ_KEEP="$KEEP/seeds" "$FUZZ" -runs=0 "$SEEDS" 2>&1 | tail -n 1
  DXF_FUZZ_KEEP="$KEEP/corpus" "$FUZZ" -runs=0 "$BUILD/corpus" 2>&1 | tail -n 1
  /usr/bin/python3 tools/ezdxf-audit "$KEEP"/seeds/*.dxf >"$BUILD/audit-seeds.txt" 2>&1 || {
    grep -a -v ': ok (' "$BUILD/audit-seeds.txt" | head -n 40
    exit 1
  }
  SAMPLE=${DXF_FUZZ_AUDIT:-200}
  find "$KEEP/corpus" -name '*.dxf' | sort -V >"$BUILD/audit-files.txt"
  TOTAL=$(wc -l <"$BUILD/audit-files.txt")
  awk -v n="$SAMPLE" -v t="$TOTAL" 'NR % int(t / n + 1) == 0' "$BUILD/audit-files.txt" |
    xargs -r /usr/bin/python3 tools/ezdxf-audit >"$BUILD/audit.txt" 2>&1 || true
  # Any audit error, or a file that does not load, is a finding.
  if grep -a -E '^  [0-9]+:' "$BUILD/audit.txt" | grep -a -m 20 . ||
     grep -a -E 'cannot load|Traceback' "$BUILD/audit.txt"; then
    echo "ezdxf audit: errors above (all in $BUILD/audit.txt)"
    exit 1
  fi
  echo "ezdxf audit: $(grep -a -c ': ok (' "$BUILD/audit-seeds.txt") seed drawings and" \
    "$(grep -a -c ': ok (' "$BUILD/audit.txt") of the others without errors"
  exit 0
  ;;
esac

ROOT=$(pwd)
mkdir -p "$RUN/corpus"
cd "$RUN"
# At most 4 KiB per input for the calls (the harness itself bounds them and the long strings), 64 KiB
# for a DXF text; a renderer's input takes a second at most and far less than a gigabyte.
set -- ${DICT:-} -max_len=$MAX_LEN -timeout=$TIMEOUT -rss_limit_mb=$RSS -print_final_stats=1 -artifact_prefix="$(pwd)/" "$@"
if [ "$WORKERS" -gt 1 ]; then
  # Independent processes share the corpus folder; each logs to fuzz-N.log here and stops at its
  # first finding (or its own -runs / -max_total_time).
  set -- -jobs="$WORKERS" -workers="$WORKERS" "$@"
fi
exec "$ROOT/$FUZZ" "$@" corpus "$ROOT/$SEEDS"
