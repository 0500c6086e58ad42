#!/bin/sh
# Fetches the upstream source of a Debian source package, of the version the machine's own binary
# package has (so that a build compiling it matches the Linux build that links it), into build/OUT.
#   sh scripts/debian-source.sh SOURCE BINARY OUT CHECK
# SOURCE: the source package (pugixml, zlib); BINARY: the installed package whose version is taken;
# CHECK: a file under build/OUT that shows the source is there (then nothing is fetched).
# apt-get works from lists of its own under build/, so that the machine's sources stay as they are.
set -e
cd "$(dirname "$0")/.."
SOURCE=$1 BINARY=$2 OUT=build/$3 CHECK=$4
[ -f "$OUT/$CHECK" ] && exit 0
WORK=build/$SOURCE-apt
rm -rf "$WORK" && mkdir -p "$WORK/parts" "$WORK/lists/partial" "$WORK/cache/archives/partial" "$WORK/download"
# The suites the machine's own Debian lists name, as source lists.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed -n 's/^Types:.*deb.*/Types: deb-src/p; /^URIs:/p; /^Suites:/p; /^Components:/p; /^Signed-By:/p; /^$/p' "$f"
done >"$WORK/parts/src.sources"
grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' >"$WORK/parts/src.list" || true
APT="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$(pwd)/$WORK/parts -o Dir::State::Lists=$(pwd)/$WORK/lists
 -o Dir::Cache=$(pwd)/$WORK/cache -o Debug::NoLocking=1"
apt-get $APT update >/dev/null
VERSION=$(dpkg-query -W -f='${source:Version}' "$BINARY" 2>/dev/null || true)
(cd "$WORK/download" && apt-get $APT source --download-only "$SOURCE${VERSION:+=$VERSION}" >/dev/null 2>&1 ||
  apt-get $APT source --download-only "$SOURCE" >/dev/null)
rm -rf "$OUT" && mkdir -p "$OUT"
tar -xf "$WORK"/download/"$SOURCE"_*.orig.tar.* -C "$OUT" --strip-components=1
rm -rf "$WORK"
test -f "$OUT/$CHECK"
echo "$SOURCE source in $OUT"
