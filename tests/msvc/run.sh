#!/bin/sh
# The MSVC-ABI host: installs the Windows build into a fresh prefix, compiles host.c with
# clang --target=x86_64-pc-windows-msvc against Wine's C run-time headers, links it with lld-link against
# the installed dxfdrawing.lib and Wine's ucrtbase and kernel32, runs it under Wine beside the installed
# dxfdrawing.dll, and compares its file byte for byte with the Linux build of the same host.
# CTest passes DXF_SOURCE_DIR, DXF_BUILD_DIR, DXF_WORK_DIR, DXF_LINUX_HOST, CLANG, LLD_LINK, LLVM_NM, LLVM_READOBJ,
# WINE_INCLUDE and WINE_LIBRARIES; WINEPREFIX comes from scripts/test-windows.sh.
set -eu
here=$DXF_SOURCE_DIR/tests/msvc
work=$DXF_WORK_DIR/msvc
prefix=$work/prefix

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work" && mkdir -p "$work/exe" "$work/windows" "$work/linux"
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
for src in host start; do
    # shellcheck disable=SC2086
    "$CLANG" $cflags -c "$here/$src.c" -o "$work/$src.obj" || fail "compiling $src.c for the MSVC ABI"
done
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

wine "$work/exe/host.exe" "$work/windows" >"$work/windows.log" 2>&1 </dev/null \
    || { cat "$work/windows.log"; fail "the MSVC-ABI host failed under Wine"; }
"$DXF_LINUX_HOST" "$work/linux" >"$work/linux.log" || { cat "$work/linux.log"; fail "the Linux host failed"; }
name="Przekrój żółć.dxf"
[ -f "$work/windows/$name" ] || { ls "$work/windows"; fail "the MSVC-ABI host wrote no file named $name"; }
cmp "$work/linux/$name" "$work/windows/$name" || fail "the MSVC-ABI host's file differs from the Linux one"
# The host's message callback ran across both run-times.
grep -q '^message 16:' "$work/windows.log" || { cat "$work/windows.log"; fail "the host's handler got no message 16"; }
echo "msvc abi host: ok"
