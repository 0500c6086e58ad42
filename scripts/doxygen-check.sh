#!/bin/sh
# Builds the API reference of the public headers into build/doxygen/html; fails on any Doxygen warning.
set -e
cd "$(dirname "$0")/.."
command -v doxygen >/dev/null || sh scripts/install-deps.sh docs
rm -rf build/doxygen
mkdir -p build/doxygen
doxygen docs/Doxyfile
if [ -s build/doxygen/warnings.log ]; then
  cat build/doxygen/warnings.log
  echo "doxygen: warnings in the public headers" >&2
  exit 1
fi
echo "API reference: build/doxygen/html/index.html"
