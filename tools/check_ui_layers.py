#!/usr/bin/env python3
"""Checks that no window library includes a header of a library above it.

The build already refuses such an include from a source file (each library sees only its own
staged include root and those below it); this also catches a header that includes upwards while
only the libraries above it include that header.

Usage: check_ui_layers.py MANIFEST SOURCE_ROOT
MANIFEST (written by ui/CMakeLists.txt), one library a line:
    NAME PATH,PATH... [BELOW,BELOW...]
PATH is a folder (all below it) or a file below SOURCE_ROOT; BELOW are the window libraries the
library links directly.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(ui/[^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".cpp", ".c")


def read_manifest(path):
    layers = {}
    with open(path, encoding="utf-8") as manifest:
        for line in manifest:
            fields = line.split()
            if not fields:
                continue
            name, paths = fields[0], fields[1].split(",")
            below = fields[2].split(",") if len(fields) > 2 else []
            layers[name] = (paths, below)
    return layers


def files_of(root, path):
    full = os.path.join(root, path)
    if os.path.isfile(full):
        return [path]
    found = []
    for folder, _, names in os.walk(full):
        for file_name in names:
            if file_name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, file_name), root))
    return found


def visible_from(layers, name):
    seen, pending = set(), [name]
    while pending:
        current = pending.pop()
        if current in seen or current not in layers:
            continue
        seen.add(current)
        pending.extend(layers[current][1])
    return seen


def main(manifest_path, root):
    layers = read_manifest(manifest_path)
    owner = {}
    for name, (paths, _) in layers.items():
        for path in paths:
            for source in files_of(root, path):
                if source in owner and owner[source] != name:
                    print(f"{source}: in both {owner[source]} and {name}")
                    return 1
                owner[source] = name
    faults = []
    for source, name in sorted(owner.items()):
        visible = visible_from(layers, name)
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
            for included in INCLUDE.findall(text.read()):
                target = owner.get(included)
                if target is None:
                    faults.append(f"{source} ({name}): includes {included}, in no window library")
                elif target not in visible:
                    faults.append(f"{source} ({name}): includes {included} of {target}, not below it")
    for fault in faults:
        print(fault)
    print(f"{len(owner)} files of {len(layers)} window libraries checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
