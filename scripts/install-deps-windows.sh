#!/bin/sh
# Installs what the Windows build under Wine needs on top of scripts/install-deps.sh: the MinGW-w64
# cross compiler and Wine. Kept apart so that the Linux test command does not pay for Wine.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh test
PKGS="g++-mingw-w64-x86-64-posix mingw-w64-tools wine wine64 googletest"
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
