#!/usr/bin/python3
"""Checks that every C and C++ source of the tree is named in the build: in a CMake file (by its path from
that file's folder or from the top, or, in its own folder's CMakeLists.txt, by its name or its name
without .cpp), or else in the shell script that compiles it. A file added to a folder, or brought in by a merge,
and left out of its list would not be built, and nothing else would say so.
Usage: sources_listed.py SOURCE-ROOT"""
import os
import re
import sys

SKIP = {"build", ".git", "node_modules"}


def tree(root):
    """The sources, the CMake files and the shell scripts, as paths from the root."""
    sources, cmake, scripts = [], [], []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIP and not d.startswith("."))
        here = os.path.relpath(folder, root)
        here = "" if here == "." else here
        for name in sorted(files):
            path = os.path.join(here, name)
            if name.endswith((".cpp", ".c")):
                sources.append(path)
            elif name == "CMakeLists.txt" or name.endswith(".cmake"):
                cmake.append(path)
            elif name.endswith(".sh"):
                scripts.append(path)
    return sources, cmake, scripts


def words(root, path, comment):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        return set(re.findall(r"[\w./-]+", re.sub(comment + r"[^\n]*", "", f.read())))


def named(word, spelt):
    return word == spelt or word.endswith("/" + spelt)


def main(root):
    sources, cmake, scripts = tree(root)
    lists = [(os.path.dirname(c), os.path.basename(c), words(root, c, "#")) for c in cmake]
    compiled = [(os.path.dirname(s), words(root, s, "#")) for s in scripts]
    faults = []
    for source in sources:
        folder, name = os.path.split(source)
        stem = name.rsplit(".", 1)[0]
        found = False
        for where, listing, ws in lists:
            spelt = os.path.relpath(source, where) if where else source
            own = where == folder and listing == "CMakeLists.txt"
            if any(named(w, spelt) or named(w, source) or (own and w in (name, stem)) for w in ws):
                found = True
                break
        # A script names what it compiles by its path from the top, or from the script's own folder.
        if not found and not any(named(w, source) or (where == folder and named(w, name))
                                 for where, ws in compiled for w in ws):
            faults.append(source)
    for fault in faults:
        print(f"FAIL: {fault} is named in no CMake file (nor in a script that compiles it)")
    print(f"{len(sources)} sources, {len(faults)} not listed")
    return 1 if faults or not sources else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
