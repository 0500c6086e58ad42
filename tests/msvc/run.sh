#!/bin/sh
# The MSVC-ABI host: installs the Windows build into a fresh prefix, compiles the C host of the C interface
# (tests/capi/capi_host.c, every function) with clang --target=x86_64-pc-windows-msvc against Wine's C
# run-time headers, links it with lld-link against the installed dxfdrawing.lib and Wine's ucrtbase and
# kernel32, and runs it under Wine beside the installed dxfdrawing.dll: it checks its own calls and
# compares its file byte for byte with the file the Linux build's C++ twin writes.
# CTest passes DXF_SOURCE_DIR, DXF_BUILD_DIR, DXF_WORK_DIR, DXF_LINUX_TWIN, CLANG, LLD_LINK, LLVM_NM, LLVM_READOBJ,
# WINE_INCLUDE and WINE_LIBRARIES; WINEPREFIX comes from scripts/test-windows.sh.
set -eu
here=$DXF_SOURCE_DIR/tests/msvc
host=$DXF_SOURCE_DIR/tests/capi/capi_host.c
work=$DXF_WORK_DIR/msvc
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work/exe" "$work/out"
cmake --install "$DXF_BUILD_DIR" --prefix "$prefix" >/dev/null
for f in bin/dxfdrawing.dll lib/libdxfdrawing.dll.a lib/dxfdrawing.lib include/dxfdrawing/dxfdrawing_c.h; do
    [ -f "$prefix/$f" ] || fail "the Windows install lacks $f"
done
# Every function of the header has its import in dxfdrawing.lib.
sed -n 's/^DXFDRAWING_API[^(]*[ *]\(dxf_[a-z0-9_]*\)(.*/\1/p' "$prefix/include/dxfdrawing/dxfdrawing_c.h" | sort >"$work/header.names"
"$LLVM_NM" "$prefix/lib/dxfdrawing.lib" 2>/dev/null | sed -n 's/.* __imp_\(dxf_[a-z0-9_]*\)$/\1/p' | sort -u >"$work/lib.names"
[ -s "$work/header.names" ] || fail "no functions found in dxfdrawing_c.h"
diff "$work/header.names" "$work/lib.names" || fail "dxfdrawing.lib and dxfdrawing_c.h disagree"

# The compiler sees Wine's C run-time and Windows headers only, never MinGW's.
cflags="--target=x86_64-pc-windows-msvc -std=c99 -pedantic-errors -Wall -Wextra -Werror -nostdinc
        -isystem $WINE_INCLUDE/msvcrt -isystem $WINE_INCLUDE/windows -isystem $("$CLANG" -print-resource-dir)/include
        -I$prefix/include/dxfdrawing"
# shellcheck disable=SC2086
"$CLANG" $cflags -c "$host" -o "$work/host.obj" || fail "compiling capi_host.c for the MSVC ABI"
"$CLANG" $cflags -c "$here/start.c" -o "$work/start.obj" || fail "compiling start.c for the MSVC ABI"
"$LLD_LINK" /nologo /subsystem:console /entry:host_start /out:"$work/exe/host.exe" \
    "$work/host.obj" "$work/start.obj" "$prefix/lib/dxfdrawing.lib" \
    "$WINE_LIBRARIES/libucrtbase.a" "$WINE_LIBRARIES/libkernel32.a" || fail "linking with lld-link"
# Two C run-times in one process, as in an MSVC program: the host's ucrtbase, the DLL's msvcrt.
imports() { "$LLVM_READOBJ" --coff-imports "$1" | sed -n 's/^ *Name: *//p' | tr 'A-Z' 'a-z' | sort -u | tr '\n' ' '; }
case " $(imports "$work/exe/host.exe")" in
*" ucrtbase.dll "*) ;;
*) fail "the host does not import ucrtbase.dll: $(imports "$work/exe/host.exe")" ;;
esac
case " $(imports "$work/exe/host.exe")" in *" msvcrt.dll "*) fail "the host imports msvcrt.dll" ;; esac
case " $(imports "$prefix/bin/dxfdrawing.dll")" in
*" msvcrt.dll "*) ;;
*) fail "the DLL does not use msvcrt.dll: $(imports "$prefix/bin/dxfdrawing.dll")" ;;
esac
# Shipped beside the program, as an MSVC host ships it.
cp "$prefix/bin/dxfdrawing.dll" "$work/exe/"

"$DXF_LINUX_TWIN" "$work/twin.linux.dxf" >/dev/null || fail "the Linux C++ twin failed"
wine "$work/exe/host.exe" "$work/out" "$work/twin.linux.dxf" >"$work/windows.log" 2>&1 </dev/null \
    || { cat "$work/windows.log"; fail "the MSVC-ABI host failed under Wine, or its file is not the Linux one"; }
ls "$work/out"/*.dxf >/dev/null 2>&1 || fail "the MSVC-ABI host wrote no file"
echo "msvc abi host: ok"
