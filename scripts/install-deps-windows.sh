#!/bin/sh
# Installs what the Windows build under Wine needs on top of scripts/install-deps.sh: the MinGW-w64
# cross compiler, zlib for it and Wine, the source of pugixml, which dxfsheet's workbook reading compiles
# in, and the LLVM tools and Wine headers of the MSVC-ABI host. Kept apart so that the Linux test command
# does not pay for them.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
# dxfdrawing.lib and the MSVC-ABI host (tests/msvc): llvm-dlltool, clang, lld-link, Wine's C run-time headers.
PKGS="g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev wine wine64 googletest llvm clang lld libwine-dev"
sh scripts/apt-install.sh $PKGS
sh scripts/pugixml-source.sh || echo "pugixml's source could not be fetched: the Windows dxfsheet reads no .xlsx or .ods" >&2
