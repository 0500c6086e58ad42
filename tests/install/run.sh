#!/bin/sh
# Builds the tiny host outside this tree the ways a user links dxfdrawing, runs it, and checks what was installed.
# Usage: run.sh MODE, with MODE one of
#   subdirectory  a host that adds the source folder with add_subdirectory
#   prefix        `cmake --install` of the built tree into a fresh prefix (what the next two use)
#   find-package  a host using find_package(dxfdrawing CONFIG) against that prefix, in C++ and in C alone
#   pkg-config    hosts compiled with the flags of dxfdrawing.pc from that prefix (C++; C, shared and
#                 --static); every header alone
#   deb           a shared build packed by CPack: package contents, SONAME, Depends, the C interface's
#                 exports, and the hosts (C++ both ways, C, and Python) built against the unpacked packages
# CTest passes DXF_SOURCE_DIR, DXF_BUILD_DIR, DXF_WORK_DIR, DXF_LIBDIR, DXF_VERSION, CXX and CMAKE_GENERATOR,
# and DXF_PYTHONDIR, where the Python package is installed (empty when it is not).
set -eu
mode=$1
src=$DXF_SOURCE_DIR
here=$src/tests/install
work=$DXF_WORK_DIR
prefix=$work/prefix
jobs=$(nproc 2>/dev/null || echo 2)
: "${CMAKE_BUILD_TYPE:=Release}"

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { [ -e "$1" ] || [ -L "$1" ] || fail "missing $1"; }

# Configures and builds the CMake host in $1 into $2, with the extra cache settings that follow.
build_host() {
    host_name=$1 host_dir=$2
    shift 2
    rm -rf "$host_dir"
    cmake -S "$here/$host_name" -B "$host_dir" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_C_COMPILER="${CC:-cc}" -DCMAKE_BUILD_TYPE="$CMAKE_BUILD_TYPE" \
        -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF "$@" >"$host_dir.configure.log" 2>&1 \
        || { tail -n 60 "$host_dir.configure.log"; fail "configuring the $host_name host"; }
    cmake --build "$host_dir" -j"$jobs" >"$host_dir.build.log" 2>&1 \
        || { tail -n 60 "$host_dir.build.log"; fail "building the $host_name host"; }
}

# Runs the Python host with the package under $1/$2 and nothing else set; the library must come from $1.
python_host() {
    env -u DXFDRAWING_LIBRARY PYTHONPATH="$1/$2" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/python_host.py" "$1" "$3" \
        || fail "the Python package under $1/$2 did not write a drawing"
}

# Runs a host; it writes a drawing and checks it itself.
run_host() {
    "$1" "$2" || fail "$1 did not write a whole drawing"
}

# Compiles host.cpp with the flags pkg-config gives for the dxfdrawing.pc under $1, into $2.
pkg_config_host() {
    pc_dir=$1 pc_exe=$2
    shift 2
    flags=$(PKG_CONFIG_PATH=$pc_dir pkg-config "$@" --cflags --libs dxfdrawing) || fail "pkg-config does not know dxfdrawing"
    version=$(PKG_CONFIG_PATH=$pc_dir pkg-config --modversion dxfdrawing)
    [ "$version" = "$DXF_VERSION" ] || fail "dxfdrawing.pc says version $version, not $DXF_VERSION"
    # shellcheck disable=SC2086
    "$CXX" -std=c++17 -Wall -Wextra -Werror "$here/host/host.cpp" -o "$pc_exe" $flags || fail "compiling with: $flags"
}

case $mode in
subdirectory)
    dir=$work/subdirectory
    build_host subdirectory "$dir" -DDXF_SOURCE_DIR="$src" -DDXF_WERROR=ON
    # Added as a subfolder, the library brings neither its tests nor its examples nor install rules.
    [ ! -e "$dir/dxfdrawing/tests" ] || fail "add_subdirectory configured the library's tests"
    [ ! -e "$dir/dxfdrawing/examples" ] || fail "add_subdirectory configured the library's examples"
    run_host "$dir/host" "$dir/host.dxf"
    ;;

prefix)
    rm -rf "$prefix"
    cmake --install "$DXF_BUILD_DIR" --prefix "$prefix" >/dev/null
    need "$prefix/include/dxfdrawing/dxfdrawing.h"
    need "$prefix/$DXF_LIBDIR/cmake/dxfdrawing/dxfdrawingConfig.cmake"
    need "$prefix/$DXF_LIBDIR/cmake/dxfdrawing/dxfdrawingConfigVersion.cmake"
    need "$prefix/$DXF_LIBDIR/cmake/dxfdrawing/dxfdrawingTargets.cmake"
    need "$prefix/$DXF_LIBDIR/pkgconfig/dxfdrawing.pc"
    [ -e "$prefix/$DXF_LIBDIR/libdxfdrawing.a" ] || [ -e "$prefix/$DXF_LIBDIR/libdxfdrawing.so" ] \
        || fail "no library in $prefix/$DXF_LIBDIR"
    # Records, sections and the writer stay private.
    for private in CDXFWriter.h CDXFDocument.h CDXFEntity.h CDXFTablesSection.h DXFFile.h DXFFormat.h; do
        [ ! -e "$prefix/include/dxfdrawing/$private" ] || fail "private header $private was installed"
    done
    # The Python package finds the shared library of the prefix by itself; a static build installs it
    # with its link name beside the static library, for hosts that load it by name (C#, Free Pascal).
    if [ -n "${DXF_PYTHONDIR:-}" ]; then
        need "$prefix/$DXF_PYTHONDIR/dxfdrawing/__init__.py"
        need "$prefix/$DXF_LIBDIR/libdxfdrawing.so.${DXF_VERSION%%.*}"
        need "$prefix/$DXF_LIBDIR/libdxfdrawing.so"
        python_host "$prefix" "$DXF_PYTHONDIR" "$work/python-prefix.dxf"
    fi
    ;;

find-package)
    dir=$work/find-package
    build_host find-package "$dir" -DCMAKE_PREFIX_PATH="$prefix" -DDXF_VERSION="$DXF_VERSION"
    grep -q "^dxfdrawing_DIR:PATH=$prefix/" "$dir/CMakeCache.txt" || fail "the package was not found in $prefix"
    run_host "$dir/host" "$dir/host.dxf"
    # A project of C alone: the target carries the C++ run time.
    build_host find-package-c "$dir-c" -DCMAKE_PREFIX_PATH="$prefix"
    env LD_LIBRARY_PATH="$prefix/$DXF_LIBDIR" "$dir-c/host" "$dir-c/host.dxf" || fail "the C-only CMake host did not write its drawing"
    ;;

pkg-config)
    dir=$work/pkg-config
    rm -rf "$dir" && mkdir -p "$dir"
    pkg_config_host "$prefix/$DXF_LIBDIR/pkgconfig" "$dir/host" --static
    # A shared build's library sits where the loader does not look.
    env LD_LIBRARY_PATH="$prefix/$DXF_LIBDIR" "$dir/host" "$dir/host.dxf" || fail "the pkg-config host did not write a whole drawing"
    # Each installed header compiles alone, so nothing reaches a header that was left out.
    for header in "$prefix"/include/dxfdrawing/*.h; do
        name=$(basename "$header")
        printf '#include <%s>\n' "$name" | "$CXX" -std=c++17 -Wall -Wextra -Werror -fsyntax-only \
            -I"$prefix/include/dxfdrawing" -x c++ - || fail "$name does not compile alone"
    done
    printf '#include <dxfdrawing_c.h>\n' | "${CC:-cc}" -std=c99 -pedantic-errors -Wall -Wextra -Werror -fsyntax-only \
        -I"$prefix/include/dxfdrawing" -x c - || fail "dxfdrawing_c.h does not compile alone as C99"
    # A C host compiled by the C compiler with the .pc's flags: the shared library by its link name, and
    # with --static the archive with the C++ run time of Libs.private, in a program linked all static.
    pc="$prefix/$DXF_LIBDIR/pkgconfig"
    cflags="-std=c99 -pedantic-errors -Wall -Wextra -Werror"
    flags=$(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs dxfdrawing)
    # shellcheck disable=SC2086
    "${CC:-cc}" $cflags "$here/host/host_c.c" -o "$dir/c-host" $flags || fail "compiling the C host with: $flags"
    env LD_LIBRARY_PATH="$prefix/$DXF_LIBDIR" "$dir/c-host" "$dir/c-host.dxf" || fail "the C pkg-config host did not write its drawing"
    if [ -e "$prefix/$DXF_LIBDIR/libdxfdrawing.a" ]; then
        flags=$(PKG_CONFIG_PATH=$pc pkg-config --static --cflags --libs dxfdrawing)
        # shellcheck disable=SC2086
        "${CC:-cc}" -static $cflags "$here/host/host_c.c" -o "$dir/c-host-static" $flags \
            || fail "compiling the static C host with: $flags"
        ! readelf -d "$dir/c-host-static" 2>/dev/null | grep -q NEEDED || fail "the static C host needs a shared library"
        "$dir/c-host-static" "$dir/c-host-static.dxf" || fail "the static C host did not write its drawing"
        cmp "$dir/c-host.dxf" "$dir/c-host-static.dxf" || fail "the static C host wrote another file"
    fi
    ;;

deb)
    dir=$work/deb
    rm -rf "$dir" && mkdir -p "$dir"
    cmake -S "$src" -B "$dir/build" -DCMAKE_CXX_COMPILER="$CXX" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_SHARED_LIBS=ON -DDXF_BUILD_TESTS=OFF -DDXF_BUILD_EXAMPLES=OFF \
        -DDXF_WERROR=ON >"$dir/configure.log" 2>&1 || { tail -n 60 "$dir/configure.log"; fail "configuring the shared build"; }
    cmake --build "$dir/build" -j"$jobs" >"$dir/build.log" 2>&1 || { tail -n 60 "$dir/build.log"; fail "building the shared library"; }
    (cd "$dir/build" && cpack -G DEB >"$dir/cpack.log" 2>&1) || { tail -n 60 "$dir/cpack.log"; fail "cpack"; }

    libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$dir/build/CMakeCache.txt")
    soversion=${DXF_VERSION%%.*}
    runtime=$(ls "$dir/build/libdxfdrawing"_*.deb 2>/dev/null) || fail "no libdxfdrawing package"
    dev=$(ls "$dir/build"/libdxfdrawing-dev_*.deb 2>/dev/null) || fail "no libdxfdrawing-dev package"
    python=$(ls "$dir/build"/python3-dxfdrawing_*_all.deb 2>/dev/null) || fail "no python3-dxfdrawing package"

    # What each package holds and needs.
    dpkg-deb -c "$runtime" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$dir/runtime.list"
    dpkg-deb -c "$dev" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$dir/dev.list"
    grep -qx "/usr/$libdir/libdxfdrawing.so.$DXF_VERSION" "$dir/runtime.list" || fail "runtime package lacks the library"
    grep -qx "/usr/$libdir/libdxfdrawing.so.$soversion" "$dir/runtime.list" || fail "runtime package lacks the SONAME link"
    ! grep -q '\.h$\|libdxfdrawing\.so$' "$dir/runtime.list" || fail "runtime package holds development files"
    for f in "/usr/include/dxfdrawing/dxfdrawing.h" "/usr/$libdir/libdxfdrawing.so" \
             "/usr/$libdir/cmake/dxfdrawing/dxfdrawingConfig.cmake" \
             "/usr/$libdir/cmake/dxfdrawing/dxfdrawingConfigVersion.cmake" \
             "/usr/$libdir/pkgconfig/dxfdrawing.pc"; do
        grep -qx "$f" "$dir/dev.list" || fail "libdxfdrawing-dev lacks $f"
    done
    ! grep -q "libdxfdrawing\.so\.$soversion" "$dir/dev.list" || fail "libdxfdrawing-dev holds the shared library itself"
    dpkg-deb -c "$python" | awk '{print $6}' | sed 's|^\./|/|; s|/$||' >"$dir/python.list"
    for f in __init__.py _drawing.py _install.py _library.py _messages.py; do
        grep -qx "/usr/lib/python3/dist-packages/dxfdrawing/$f" "$dir/python.list" || fail "python3-dxfdrawing lacks $f"
    done
    ! grep -q '\.so\|\.pyc$' "$dir/python.list" || fail "python3-dxfdrawing holds a library or compiled files"
    dpkg-deb -f "$python" Depends | grep -q "libdxfdrawing (= $DXF_VERSION" \
        || fail "python3-dxfdrawing does not depend on libdxfdrawing at its version"
    dpkg-deb -f "$python" Depends | grep -q "python3" || fail "python3-dxfdrawing does not depend on python3"
    dpkg-deb -f "$dev" Depends | grep -q "libdxfdrawing (= $DXF_VERSION" \
        || fail "libdxfdrawing-dev does not depend on libdxfdrawing at its version"
    if command -v dpkg-shlibdeps >/dev/null && command -v file >/dev/null; then
        dpkg-deb -f "$runtime" Depends | grep -q 'libstdc++6' || fail "runtime package does not depend on libstdc++6"
        mkdir -p "$dir/control" && dpkg-deb -e "$runtime" "$dir/control"
        grep -q "^libdxfdrawing $soversion libdxfdrawing" "$dir/control/shlibs" || fail "no shlibs entry"
        grep -q ldconfig "$dir/control/postinst" || fail "the runtime package does not run ldconfig"
    else
        echo "note: dpkg-shlibdeps or file missing, Depends and shlibs not generated" >&2
    fi

    # Each package carries its copyright file.
    for deb in "$dir/build"/*.deb; do
        name=$(dpkg-deb -f "$deb" Package)
        dpkg-deb -c "$deb" | awk '{print $6}' | grep -qx "./usr/share/doc/$name/copyright" || fail "$name has no copyright file"
    done

    # Together the packages hold everything `cmake --install` puts down, and nothing else.
    DESTDIR=$dir/stage cmake --install "$dir/build" >/dev/null
    (cd "$dir/stage" && find . ! -type d | sed 's|^\.||' | sort) >"$dir/installed.list"
    for deb in "$dir/build"/*.deb; do
        dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sed 's|^\./|/|'
    done | sort >"$dir/packaged.list"
    diff "$dir/installed.list" "$dir/packaged.list" || fail "the packages and the install rules disagree"

    # The shared library names its major version.
    mkdir -p "$dir/root"
    for deb in "$dir/build"/*.deb; do dpkg-deb -x "$deb" "$dir/root"; done
    readelf -d "$dir/root/usr/$libdir/libdxfdrawing.so.$DXF_VERSION" | grep -q "SONAME.*\[libdxfdrawing\.so\.$soversion\]" \
        || fail "SONAME is not libdxfdrawing.so.$soversion"

    # Both kinds of host build against the unpacked packages, which do not care where they sit.
    build_host find-package "$dir/find-package" -DCMAKE_PREFIX_PATH="$dir/root/usr" -DDXF_VERSION="$DXF_VERSION"
    run_host "$dir/find-package/host" "$dir/find-package.dxf"
    pkg_config_host "$dir/root/usr/$libdir/pkgconfig" "$dir/pkg-config-host"
    env LD_LIBRARY_PATH="$dir/root/usr/$libdir" "$dir/pkg-config-host" "$dir/pkg-config.dxf" \
        || fail "the pkg-config host did not write a whole drawing"
    LD_LIBRARY_PATH=$dir/root/usr/$libdir ldd "$dir/pkg-config-host" | grep -q "libdxfdrawing\.so\.$soversion => $dir/root/" \
        || fail "the pkg-config host does not load the packaged library"

    # The C interface: each function of its header is exported in the version node DXFDRAWING_1, nothing
    # else is, and a C99 host links the shared library alone.
    lib=$dir/root/usr/$libdir/libdxfdrawing.so.$DXF_VERSION
    grep -o 'dxf_[a-z0-9_]*(' "$dir/root/usr/include/dxfdrawing/dxfdrawing_c.h" | tr -d '(' | sort -u >"$dir/c-names.list"
    readelf --dyn-syms -W "$lib" | awk '$7 != "UND" && $8 ~ /@@DXFDRAWING_1$/ {sub(/@@.*/, "", $8); print $8}' | sort -u \
        >"$dir/c-exports.list"
    diff "$dir/c-names.list" "$dir/c-exports.list" || fail "the exports of DXFDRAWING_1 are not the C header's functions"
    readelf --dyn-syms -W "$lib" | grep -q ' _ZN11CDXFDrawing4LineEdddd$' || fail "the C++ interface is no longer exported"
    "${CC:-cc}" -std=c99 -pedantic-errors -Wall -Wextra -Werror "$here/host/host_c.c" -o "$dir/c-host" \
        -I"$dir/root/usr/include/dxfdrawing" -L"$dir/root/usr/$libdir" -ldxfdrawing || fail "compiling the C host"
    env LD_LIBRARY_PATH="$dir/root/usr/$libdir" "$dir/c-host" "$dir/c-host.dxf" || fail "the C host did not write its drawing"
    [ "$(tail -c 5 "$dir/c-host.dxf")" = "$(printf 'EOF\r\n')" ] || fail "the C host's file does not end in EOF"
    python_host "$dir/root" usr/lib/python3/dist-packages "$dir/python.dxf"
    # The packaged dxfsheet, as unpacked, writes a schedule and its picture from a workbook.
    tools=$(ls "$dir/build"/dxfsheet_*.deb 2>/dev/null) || { echo "note: no dxfsheet package (DXF_BUILD_APPS off)" >&2; echo "install $mode: ok"; exit 0; }
    sheet=$dir/root/usr/bin/dxfsheet
    need "$sheet"
    depends=$(dpkg-deb -f "$tools" Depends)
    echo "$depends" | grep -q "libdxfdrawing (= $DXF_VERSION" || fail "dxfsheet does not depend on libdxfdrawing at its version"
    # The manual pages, made from the programs' --help, say what the programs do.
    if command -v help2man >/dev/null; then
        for program in dxfsheet dxfrender; do
            page=$dir/root/usr/share/man/man1/$program.1.gz
            [ -f "$page" ] || fail "the dxfsheet package has no manual page for $program"
            gzip -dc "$page" | grep -q "^\.TH $(echo "$program" | tr a-z A-Z) \"1\"" || fail "$program.1 is no manual page"
            gzip -dc "$page" | grep -qF -- '\-\-help' || fail "$program.1 lacks the options of $program --help"
        done
    else
        echo "note: help2man missing, no manual pages to check" >&2
    fi
    ! dpkg-deb -f "$tools" Recommends | grep -q python || fail "dxfsheet recommends Python, which it does not use"
    if readelf -d "$sheet" | grep -q 'NEEDED.*libcairo'; then
        for font in fonts-osifont fonts-dejavu-core; do
            echo "$depends" | grep -q "$font" || fail "dxfsheet draws previews but does not depend on $font"
        done
    fi
    # Every library dxfsheet needs is in the packages or in a package its Depends name, so that it starts
    # where only those are installed.
    if command -v dpkg-shlibdeps >/dev/null && command -v file >/dev/null; then
        LD_LIBRARY_PATH=$dir/root/usr/$libdir ldd "$sheet" >"$dir/dxfsheet.ldd"
        ! grep -q "not found" "$dir/dxfsheet.ldd" || { cat "$dir/dxfsheet.ldd"; fail "dxfsheet needs a library nothing holds"; }
        for needed in $(readelf -d "$sheet" | sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p'); do
            path=$(sed -n "s|^[[:space:]]*$needed => \([^ ]*\) .*|\1|p" "$dir/dxfsheet.ldd")
            case $path in "$dir/root/"*) continue ;; esac
            real=$(readlink -f "$path")
            owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null) \
                || fail "no installed package holds $needed ($path)"
            owner=${owner%%:*}
            echo "$depends" | grep -q "\(^\|, \)$owner\( \|,\|$\)" || fail "dxfsheet needs $needed of $owner, which its Depends leave out: $depends"
        done
    fi
    mkdir -p "$dir/run"
    LD_LIBRARY_PATH=$dir/root/usr/$libdir "$sheet" rebar "$src/tests/data/dxfsheet/bars_pl.xlsx" -o "$dir/run/wykaz.dxf" \
        --concrete C30/37 --png >"$dir/run/out.log" 2>&1 || { cat "$dir/run/out.log"; fail "the packaged dxfsheet did not write a schedule"; }
    grep -q "WYKAZ STALI ZBROJENIOWEJ" "$dir/run/wykaz.dxf" || fail "the packaged dxfsheet wrote no schedule"
    if readelf -d "$sheet" | grep -q 'NEEDED.*libcairo'; then
        head -c 8 "$dir/run/wykaz.png" | od -An -c | grep -q "P   N   G" || fail "the packaged dxfsheet drew no picture"
    fi
    ;;

*)
    fail "unknown mode $mode"
    ;;
esac
echo "install $mode: ok"
