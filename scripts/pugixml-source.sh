#!/bin/sh
# Fetches the source of pugixml from Debian's source package of the version the Linux build links
# (libpugixml-dev) into build/pugixml-source, for the builds that compile it in: the Windows cross build
# (Debian packages no pugixml for MinGW) and the web page's WebAssembly engine.
set -e
exec sh "$(dirname "$0")/debian-source.sh" pugixml libpugixml-dev pugixml-source src/pugixml.cpp
