#!/bin/sh
# Fetches the source of pugixml from Debian's source package of the version the Linux build links
# (libpugixml-dev), for the Windows cross build, which compiles it into dxfsheet: Debian packages no
# pugixml for MinGW. apt-get works from lists of its own under build/, so that the machine's sources
# stay as they are. Does nothing when the source is there.
set -e
cd "$(dirname "$0")/.."
OUT=build/pugixml-source
[ -f "$OUT/src/pugixml.cpp" ] && exit 0
WORK=build/pugixml-apt
rm -rf "$WORK" && mkdir -p "$WORK/parts" "$WORK/lists/partial" "$WORK/cache/archives/partial" "$WORK/download"
# The suites the machine's own Debian lists name, as source lists.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed -n 's/^Types:.*deb.*/Types: deb-src/p; /^URIs:/p; /^Suites:/p; /^Components:/p; /^Signed-By:/p; /^$/p' "$f"
done >"$WORK/parts/src.sources"
grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | sed 's/^deb /deb-src /' >"$WORK/parts/src.list" || true
APT="-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts=$(pwd)/$WORK/parts -o Dir::State::Lists=$(pwd)/$WORK/lists
 -o Dir::Cache=$(pwd)/$WORK/cache -o Debug::NoLocking=1"
apt-get $APT update >/dev/null
VERSION=$(dpkg-query -W -f='${source:Version}' libpugixml-dev 2>/dev/null || true)
(cd "$WORK/download" && apt-get $APT source --download-only "pugixml${VERSION:+=$VERSION}" >/dev/null 2>&1 ||
  apt-get $APT source --download-only pugixml >/dev/null)
mkdir -p "$OUT"
tar -xzf "$WORK"/download/pugixml_*.orig.tar.gz -C "$OUT" --strip-components=1
rm -rf "$WORK"
test -f "$OUT/src/pugixml.cpp"
echo "pugixml source in $OUT"
