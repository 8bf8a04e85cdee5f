#!/usr/bin/python3
"""Reads a running program's accessible objects over the accessibility bus, as a screen reader
does, and prints one JSON object per line: role, name, description and the names of the objects
that label it. Usage: read_accessible.py PID [MARKER]; with a marker it waits (10 s at most)
until an object of that name is visible, so the program's windows are there."""
import json
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_bus import find_application  # noqa: E402




def walk(node, out, depth=0):
    if node is None or depth > 40:
        return
    try:
        labels = []
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for i in range(relation.getNTargets()):
                    labels.append(relation.getTarget(i).name)
        out.append({"role": node.getRoleName(), "name": node.name,
                    "description": node.description, "labelledBy": labels})
        for child in node:
            walk(child, out, depth + 1)
    except Exception:
        return


def main():
    pid = int(sys.argv[1])
    marker = sys.argv[2] if len(sys.argv) > 2 else None
    deadline = time.monotonic() + 10
    while True:
        out = []
        app = find_application(pid)
        if app is not None:
            walk(app, out)
        if marker is None or any(o["name"] == marker for o in out) or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    for o in out:
        print(json.dumps(o))
    return 0 if out else 1


if __name__ == "__main__":
    sys.exit(main())
