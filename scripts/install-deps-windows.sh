#!/bin/sh
# Installs what the Windows builds under Wine need on top of scripts/install-deps.sh: the MinGW-w64
# cross compilers for 64-bit and 32-bit Windows, zlib for the 64-bit one, Wine for both (the 32-bit Wine
# comes from the i386 architecture, added here), the source of pugixml, which dxfsheet's workbook reading
# compiles in, and the LLVM tools and Wine headers of the MSVC-ABI host. Kept apart so that the Linux
# test command does not pay for them.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# wine32:i386 needs the architecture; apt-install.sh updates the lists when something is missing.
dpkg --print-foreign-architectures | grep -qx i386 || $SUDO dpkg --add-architecture i386
# dxfdrawing.lib and the MSVC-ABI host (tests/msvc): llvm-dlltool, clang, lld-link, Wine's C run-time headers.
PKGS="g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools libz-mingw-w64-dev wine wine64 wine32:i386
      googletest llvm clang lld libwine-dev"
sh scripts/apt-install.sh $PKGS
sh scripts/pugixml-source.sh || echo "pugixml's source could not be fetched: the Windows dxfsheet reads no .xlsx or .ods" >&2
