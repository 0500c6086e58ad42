#!/bin/sh
# Fetches the source of zlib from Debian's source package of the version the Linux build links
# (zlib1g-dev) into build/zlib-source, for the web page's WebAssembly engine: emscripten's own zlib is
# downloaded from the network at build time, Debian's is not.
set -e
exec sh "$(dirname "$0")/debian-source.sh" zlib zlib1g-dev zlib-source inflate.c
