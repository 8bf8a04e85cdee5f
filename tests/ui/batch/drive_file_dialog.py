#!/usr/bin/python3
"""Drives the program's file dialog over the accessibility bus, as a user with a screen reader
does: waits for the dialog of the title, types the folder (a '/' opens the location field),
chooses the named files in the file list and presses Open. Prints what it saw as JSON lines:
{"listed": [...]} the names the list showed in that folder, {"chose": [...]} the names it chose.
Usage: drive_file_dialog.py PID TITLE FOLDER NAME... (or PID TITLE --cancel: presses Cancel
at once); exit 0 when every step was done."""
import json
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_bus import find_application, showing  # noqa: E402

DEADLINE = 30  # seconds for the whole run




def find(node, predicate, depth=0):
    """The first object below the node (the node included) that matches."""
    if node is None or depth > 40:
        return None
    try:
        if predicate(node):
            return node
        if node.getRoleName() == "table":  # its cells are read through the table
            return None
        for child in node:
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def wait_for(what, deadline):
    while time.monotonic() < deadline:
        found = what()
        if found is not None:
            return found
        time.sleep(0.1)
    raise RuntimeError("timed out")




def file_names(table):
    """Row -> name of the file list's name column."""
    names = {}
    table_face = table.queryTable()
    for index in range(table.childCount):
        cell = table.getChildAtIndex(index)
        if cell is None or cell.getRoleName() != "table cell":
            continue
        # A name cell holds the icon and the text; the text cell carries the name.
        for part in [cell] + [cell.getChildAtIndex(i) for i in range(cell.childCount)]:
            if part is not None and part.name and "Text" in pyatspi.listInterfaces(part):
                row = table_face.getRowAtIndex(index)
                names.setdefault(row, part.name)
                break
    return names


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


def press_return():
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)


def press(dialog, name):
    button = find(dialog, lambda n: n.getRoleName() == "push button" and n.name == name)
    if button is None:
        raise RuntimeError("no button " + name)
    button.queryAction().doAction(0)


def main():
    pid, title, folder, wanted = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
    deadline = time.monotonic() + DEADLINE
    app = wait_for(lambda: find_application(pid), deadline)
    dialog = wait_for(
        lambda: find(app, lambda n: n.getRoleName() in ("file chooser", "dialog")
                     and n.name == title and showing(n)), deadline)
    table = wait_for(lambda: find(dialog, lambda n: n.getRoleName() == "table"
                                  and n.name == "Files" and showing(n)), deadline)
    if folder == "--cancel":
        press(dialog, "Cancel")
        return 0

    # The folder is typed as a user types it: a '/' opens the location field.
    if not folder.endswith("/"):
        folder += "/"
    type_text(folder)
    location = wait_for(lambda: find(dialog, lambda n: n.getRoleName() == "text" and showing(n)
                                     and n.getState().contains(pyatspi.STATE_EDITABLE)), deadline)
    # The field may complete what was typed with a file's name: Return must take the folder.
    wait_for(lambda: True if location.queryText().getText(0, -1).startswith(folder) else None,
             deadline)
    if location.queryText().getText(0, -1) != folder:
        location.queryEditableText().setTextContents(folder)
    press_return()

    # The list shows the folder's files once the path bar names the folder.
    leaf = folder.rstrip("/").rsplit("/", 1)[-1]
    wait_for(lambda: find(dialog, lambda n: n.getRoleName() == "toggle button"
                          and n.name == leaf and n.getState().contains(pyatspi.STATE_CHECKED)),
             deadline)

    def all_listed():
        names = file_names(table)
        return names if all(name in names.values() for name in wanted) else None

    try:
        names = wait_for(all_listed, deadline)
    finally:  # what the list shows, whether or not the files came
        print(json.dumps({"listed": sorted(file_names(table).values())}), flush=True)

    table_face = table.queryTable()
    for row, name in sorted(names.items()):
        if name in wanted:
            table_face.addRowSelection(row)
    chosen = sorted(name for row, name in names.items() if table_face.isRowSelected(row))
    print(json.dumps({"chose": chosen}), flush=True)

    press(dialog, "Open")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception as error:  # the test reads why
        print(json.dumps({"error": str(error)}), flush=True)
        sys.exit(1)
