#!/bin/sh
# Installs the Debian packages one use of the project needs; skips what is present, so that nothing runs
# apt-get when all is there. Usage: install-deps.sh [build|demo|test|bench|fuzz|docs|fixtures|all] (all by
# default; the Windows build has its own, scripts/install-deps-windows.sh).
set -e
# The library alone.
BUILD_PKGS="cmake g++ make"
# The renderer: cairo, and the lettering fonts it draws texts in.
RENDER_PKGS="pkg-config libcairo2-dev fonts-osifont fonts-dejavu-core"
# tools/glyph-metrics, which the tests run to see that the renderer's glyph table is current; headless
# Chromium, which opens the renderer's SVG pictures in the tests.
RENDER_TEST_PKGS="python3-fonttools chromium"
# scripts/demo.sh: the library, the sample sheet, its picture and its PDF.
DEMO_PKGS="$BUILD_PKGS $RENDER_PKGS"
# The outside readers some tests read the files in (CTest label "readers"): under CI=true they must be
# installed; elsewhere, when they cannot be, the install goes on and those tests are skipped, each saying why.
READER_PKGS="librecad libreoffice-draw-nogui"
# The whole test suite (scripts/test.sh): GoogleTest, the readers the files are checked in (ezdxf, its
# drawing add-on, poppler, rsvg; LibreCAD and LibreOffice above), the programs of apps/ and their
# libraries, the install and package checks (help2man for the programs' manual pages), a locale with a decimal comma, pytest for the
# Python package, the tools that build its wheel offline and install it into a fresh virtual
# environment, mypy for its type hints, and the hosts in other languages (Free Pascal, C# under mono).
TEST_PKGS="$BUILD_PKGS $RENDER_PKGS $RENDER_TEST_PKGS libgtest-dev python3-ezdxf python3-matplotlib poppler-utils \
           librsvg2-bin libcli11-dev nlohmann-json3-dev zlib1g-dev libpugixml-dev dpkg-dev file locales \
           python3-pytest python3-build python3-setuptools python3-wheel python3-venv mypy help2man fpc mono-mcs"
# scripts/bench.sh and bench/render_run.sh: GNU time for the peak memory, the writers' two peers, and
# the renderer's: ezdxf's drawing add-on and LibreOffice's DXF to PDF conversion.
BENCH_PKGS="$BUILD_PKGS $RENDER_PKGS pkg-config time python3 libdxflib-dev python3-ezdxf python3-matplotlib \
            libreoffice-draw-nogui"
# scripts/fuzz.sh: clang with libFuzzer; the replay audits in ezdxf; zlib and pugixml for the workbook readers.
FUZZ_PKGS="$BUILD_PKGS clang-14 libclang-rt-14-dev python3-ezdxf pkg-config zlib1g-dev libpugixml-dev nlohmann-json3-dev"
# scripts/doxygen-check.sh.
DOCS_PKGS="doxygen"
# tests/data/dxfsheet/make-spreadsheets.sh: the writers of dxfsheet's .xlsx and .ods test files;
# scripts/make-librecad-templates.sh: LibreCAD's templates, saved by driving its window under Xvfb (the
# tests read the committed files).
FIXTURE_PKGS="python3-openpyxl libreoffice-calc-nogui librecad xvfb xauth xdotool python3-ezdxf"

case "${1:-all}" in
build) PKGS=$BUILD_PKGS ;;
demo) PKGS=$DEMO_PKGS ;;
test) PKGS=$TEST_PKGS ;;
bench) PKGS=$BENCH_PKGS ;;
fuzz) PKGS=$FUZZ_PKGS ;;
docs) PKGS=$DOCS_PKGS ;;
fixtures) PKGS=$FIXTURE_PKGS ;;
all) PKGS="$TEST_PKGS $BENCH_PKGS $FUZZ_PKGS $DOCS_PKGS" ;;
*)
  echo "usage: $0 [build|demo|test|bench|fuzz|docs|fixtures|all]" >&2
  exit 2
  ;;
esac

sh "$(dirname "$0")/apt-install.sh" $PKGS
case "${1:-all}" in
test | all)
  if ! sh "$(dirname "$0")/apt-install.sh" $READER_PKGS; then
    if [ "${CI:-}" = true ]; then
      echo "install-deps.sh: the outside readers ($READER_PKGS) could not be installed, and under CI=true their tests must run" >&2
      exit 1
    fi
    echo "install-deps.sh: the outside readers ($READER_PKGS) could not be installed here: the tests labelled readers that need them are skipped" >&2
  fi
  ;;
esac
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# A locale with a decimal comma, for the test that the file does not depend on the host's locale.
case "${1:-all}" in
test | all)
  if ! locale -a 2>/dev/null | grep -qi '^pl_PL\.utf-\?8$'; then
    $SUDO sed -i 's/^# *\(pl_PL\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^pl_PL.UTF-8 UTF-8' /etc/locale.gen || echo 'pl_PL.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
  fi
  ;;
esac
