"""The Python host: imports the installed package with nothing set, and writes a drawing.
Usage: python_host.py ROOT FILE; the library loaded must lie under ROOT (the prefix or unpacked packages)."""
import os
import sys

import dxfdrawing

root, path = sys.argv[1:]
library = os.path.realpath(dxfdrawing.library_path)
if not library.startswith(os.path.realpath(root) + os.sep):
    sys.exit(f"the package loaded {library}, not the library under {root}")
with dxfdrawing.Drawing(path, layer="KONTUR") as d:
    d.rectangle(0, 0, 300, 500)
    d.text(150, 560, "Przekrój A-A", horizontal=1, height=25)
if "Przekrój A-A".encode("cp1250") not in open(path, "rb").read():
    sys.exit(f"{path} lacks the text")
