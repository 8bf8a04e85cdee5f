#!/usr/bin/python3
"""Reads the help viewer of a running program over the accessibility bus, as a screen reader
does, and prints one JSON object a line for each object of the viewer's window that can take the
focus (role, name, whether it shows, whether it has the focus). Usage: read_viewer.py PID TITLE;
it waits (10 s at most) until a window of that title shows."""
import json
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_bus import find_application, showing, walk  # noqa: E402


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def viewer(pid, title):
    app = find_application(pid)
    if app is None:
        return None
    try:
        for window in app:
            if window.name == title and showing(window):
                return window
    except Exception:
        pass
    return None


def main():
    pid, title = int(sys.argv[1]), sys.argv[2]
    deadline = time.monotonic() + 10
    window = viewer(pid, title)
    while window is None and time.monotonic() < deadline:
        time.sleep(0.1)
        window = viewer(pid, title)
    if window is None:
        return 1
    for node in walk(window):
        if node is window or not has_state(node, pyatspi.STATE_FOCUSABLE):
            continue
        print(json.dumps({"role": node.getRoleName(), "name": node.name,
                          "showing": showing(node),
                          "focused": has_state(node, pyatspi.STATE_FOCUSED)}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
