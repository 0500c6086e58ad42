#!/bin/sh
# The package as Python users install it, offline: a wheel built from a copy of the source tree (CMake
# builds the library into it), installed into a fresh virtual environment, and `pip install .` into
# another, each running the Python example with nothing set, its file that of the C++ example.
# Usage: wheel.sh SOURCE WORK EXAMPLES_DIR
set -eu
SOURCE=$1 WORK=$2 EXAMPLES=$3
unset DXFDRAWING_LIBRARY PYTHONPATH
rm -rf "$WORK"
mkdir -p "$WORK/src"
# The tree without its build folders and history, so that what the build writes stays here.
tar -C "$SOURCE" --exclude=./.git --exclude='./build*' --exclude=./out -cf - . | tar -C "$WORK/src" -xf -
"$EXAMPLES/sheet_tables" "$WORK/sheet.cpp.dxf" >/dev/null

check() {  # venv: the example from the installed package, its library the venv's own
  "$1/bin/python" "$WORK/src/examples/python/sheet.py" "$WORK/sheet.py.dxf" >/dev/null
  cmp "$WORK/sheet.cpp.dxf" "$WORK/sheet.py.dxf"
  where=$(cd "$WORK" && "$1/bin/python" -c 'import dxfdrawing; print(dxfdrawing.library_path)')
  case "$where" in
  "$1"/*) ;;
  *) echo "the package of $1 loaded $where" >&2; exit 1 ;;
  esac
}

(cd "$WORK" && /usr/bin/python3 -m build --wheel --no-isolation --outdir "$WORK/dist" "$WORK/src" >"$WORK/build.log" 2>&1) ||
  { cat "$WORK/build.log" >&2; exit 1; }
/usr/bin/python3 -m venv "$WORK/fresh"
"$WORK/fresh/bin/pip" install --no-index --quiet "$WORK"/dist/dxfdrawing-*.whl
check "$WORK/fresh"

# pip install . takes its build tools (setuptools, wheel) from the system's Python without isolation.
/usr/bin/python3 -m venv --system-site-packages "$WORK/tree"
"$WORK/tree/bin/pip" install --no-index --no-build-isolation --quiet "$WORK/src" >"$WORK/pip.log" 2>&1 ||
  { cat "$WORK/pip.log" >&2; exit 1; }
check "$WORK/tree"
echo "wheel and pip install . in fresh virtual environments: the example's file is the C++ one"
