#!/bin/sh
# Checks the C interface's exports of a Windows DLL: the names the header declares, undecorated, and the
# GNU import library's symbols as a C compiler of that machine calls them (a leading underscore on 32-bit
# cdecl, none on 64-bit), as in dxfdrawing.lib beside it when it was made.
# Usage: exports.sh OBJDUMP DLL HEADER POINTER-SIZE IMPORT-LIBRARY
set -eu
objdump=$1 dll=$2 header=$3 size=$4 implib=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

sed -n 's/^DXFDRAWING_API[^(]*[ *]\(dxf_[a-z0-9_]*\)(.*/\1/p' "$header" | sort >"$work/header"
[ "$(wc -l <"$work/header")" -gt 40 ] || fail "no functions found in $header"
"$objdump" -p "$dll" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^[[:space:]]*\[ *[0-9]*\] //p' \
    | grep -v '^_Z' | sort >"$work/exports"
diff "$work/header" "$work/exports" || fail "the DLL's C exports are not the header's functions, undecorated"

prefix=""
[ "$size" = 4 ] && prefix=_
for lib in "$implib" "$(dirname "$implib")/dxfdrawing.lib"; do
    [ -f "$lib" ] || continue
    strings -a "$lib" | sed -n "s/^__imp_${prefix}\(dxf_[a-z0-9_]*\)$/\1/p" | sort -u >"$work/imports"
    diff "$work/header" "$work/imports" || fail "$lib does not name each function as __imp_${prefix}dxf_..."
done
echo "exports: $(wc -l <"$work/exports") undecorated cdecl names"
