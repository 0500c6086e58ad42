#!/bin/sh
# Installs the Debian packages the build, the tests and the tools use; skips what is present.
# --fixtures adds the spreadsheet programs that make dxfsheet's .xlsx and .ods test files
# (tests/data/dxfsheet/make-spreadsheets.sh); the tests themselves read the committed files.
set -e
PKGS="cmake g++ make libgtest-dev python3-ezdxf python3-matplotlib librecad poppler-utils \
      libdxflib-dev clang-14 libclang-rt-14-dev libcli11-dev nlohmann-json3-dev libzip-dev libpugixml-dev \
      pkg-config doxygen dpkg-dev file locales libcairo2-dev fonts-osifont fonts-dejavu-core librsvg2-bin"
[ "$1" = "--fixtures" ] && PKGS="$PKGS python3-openpyxl libreoffice-calc-nogui"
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
# A locale with a decimal comma, for the test that the file does not depend on the host's locale.
if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO sed -i 's/^# *\(pl_PL\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
