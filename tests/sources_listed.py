#!/usr/bin/python3
"""Checks that the build's source lists name every source of their folders: a file added to a folder (or
brought in by a merge) and left out of its list would not be built, and nothing else would say so.
Usage: sources_listed.py SOURCE-ROOT"""
import os
import re
import sys

# The list's file, the folders whose sources it names, and how it names them: "path" as FOLDER/NAME.cpp,
# "name" as NAME.cpp, "stem" as NAME alone.
LISTS = [
    ("CMakeLists.txt", ["platform", "writer", "tables", "entities", "document", "sheets", "interface", "capi",
                        "reader"], "path"),
    ("tests/CMakeLists.txt", ["tests"], "name"),
    ("examples/CMakeLists.txt", ["examples"], "stem"),
]
PATTERN = {"tests": re.compile(r"test_\w+\.cpp$")}


def main(root):
    faults = []
    for listing, folders, form in LISTS:
        with open(os.path.join(root, listing), encoding="utf-8") as f:
            words = set(re.findall(r"[\w./-]+", re.sub(r"#[^\n]*", "", f.read())))
        for folder in folders:
            pattern = PATTERN.get(folder, re.compile(r"\w[\w-]*\.cpp$"))
            for name in sorted(os.listdir(os.path.join(root, folder))):
                if not pattern.match(name):
                    continue
                spelt = {"path": f"{folder}/{name}", "name": name, "stem": name[:-len(".cpp")]}[form]
                if not any(w == spelt or w.endswith("/" + spelt) for w in words):
                    faults.append(f"{folder}/{name} is not in {listing}")
    for fault in faults:
        print("FAIL: " + fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
