#!/usr/bin/python3
"""Drives the program as a user with a screen reader meets it: over the accessibility bus
(AT-SPI), in separate processes, reading its dialogs and pressing their buttons.

Usage: drive_program.py SCENARIO PROGRAM HOME [ARGUMENT...]
  dialogs          starts the program, reads every dialog and presses its OK until the program
                   ends; prints {"dialogs": [...], "exit": code}
  second-instance  starts the program, waits for its main window, starts it again, reads the
                   second one's dialogs (OK) until it ends, then ends the first with SIGTERM;
                   prints {"first": {"title": ..., "exit": code}, "second": {...}}
The program runs in HOME with its own environment (no screen reader, no high contrast); each
wait ends after 60 seconds. One JSON object on standard output."""
import json
import os
import signal
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_bus import find_application, showing, walk  # noqa: E402

DEADLINE = 60


def environment(home):
    env = dict(os.environ)
    env["HOME"] = home
    for name in ("XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME", "NO_AT_BRIDGE"):
        env.pop(name, None)
    env["TARVALON_SCREEN_READER"] = "0"
    env["TARVALON_HIGH_CONTRAST"] = "0"
    env["GDK_BACKEND"] = "x11"
    # Exit codes are what is tested here; leaks are the in-process tests' affair.
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    return env






def windows(pid):
    app = find_application(pid)
    found = []
    if app is None:
        return found
    try:
        for window in app:
            if window is not None and showing(window):
                found.append(window)
    except Exception:
        pass
    return found


def dialog_text(dialog):
    lines = []
    for node in walk(dialog):
        try:
            if node.getRoleName() == "label" and node.name:
                lines.append(node.name)
        except Exception:
            continue
    return "\n".join(lines)


def has_button(window, caption):
    for node in walk(window):
        try:
            if node.getRoleName() == "push button" and node.name == caption:
                return True
        except Exception:
            continue
    return False


def message_boxes(pid):
    """The program's message boxes: windows with an OK button, other than its main window (a
    box made before the main window is a window of its own, titled with the message's title)."""
    return [w for w in windows(pid)
            if not w.name.startswith("Tarvalon 2013") and has_button(w, "OK")]


def press(dialog, caption):
    for node in walk(dialog):
        try:
            if node.getRoleName() == "push button" and node.name == caption:
                node.queryAction().doAction(0)
                return True
        except Exception:
            continue
    return False


def answer_dialogs(process):
    """Reads and confirms every dialog until the process ends; answers the texts in order."""
    seen = []
    deadline = time.monotonic() + DEADLINE
    while process.poll() is None and time.monotonic() < deadline:
        dialogs = message_boxes(process.pid)
        if not dialogs:
            time.sleep(0.1)
            continue
        dialog = dialogs[0]
        text = dialog_text(dialog)
        if not text:
            time.sleep(0.1)  # still being filled in
            continue
        seen.append({"title": dialog.name, "text": text})
        press(dialog, "OK")
        # The next one is another dialog: wait until this one is gone.
        gone = time.monotonic() + 10
        while showing(dialog) and process.poll() is None and time.monotonic() < gone:
            time.sleep(0.05)
        deadline = time.monotonic() + DEADLINE
    return seen


def wait_for_exit(process):
    try:
        return process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        process.kill()
        return "timeout"


def main_window_title(process):
    deadline = time.monotonic() + DEADLINE
    while process.poll() is None and time.monotonic() < deadline:
        for frame in windows(process.pid):
            if frame.getRoleName() == "frame" and frame.name.startswith("Tarvalon 2013"):
                return frame.name
        time.sleep(0.1)
    return None


def start(program, home, arguments):
    return subprocess.Popen([program] + arguments, env=environment(home),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    scenario, program, home = sys.argv[1:4]
    arguments = sys.argv[4:]
    if scenario == "dialogs":
        process = start(program, home, arguments)
        dialogs = answer_dialogs(process)
        print(json.dumps({"dialogs": dialogs, "exit": wait_for_exit(process)}))
        return 0
    if scenario == "second-instance":
        first = start(program, home, arguments)
        title = main_window_title(first)
        second = start(program, home, arguments)
        dialogs = answer_dialogs(second)
        second_exit = wait_for_exit(second)
        first.send_signal(signal.SIGTERM)
        first_exit = wait_for_exit(first)
        print(json.dumps({"first": {"title": title, "exit": first_exit},
                          "second": {"dialogs": dialogs, "exit": second_exit}}))
        return 0
    if scenario == "end-at-second-box":
        # The termination signal while the second start's box shows: the box goes unanswered.
        first = start(program, home, arguments)
        title = main_window_title(first)
        second = start(program, home, arguments)
        deadline = time.monotonic() + DEADLINE
        boxes = []
        while second.poll() is None and time.monotonic() < deadline and not boxes:
            boxes = [box for box in message_boxes(second.pid) if dialog_text(box)]
            time.sleep(0.05)
        box = dialog_text(boxes[0]) if boxes else None
        second.send_signal(signal.SIGTERM)
        try:
            second_exit = second.wait(timeout=2)
        except subprocess.TimeoutExpired:
            second_exit = "still running 2 s after the signal"
            second.kill()
            second.wait()
        first.send_signal(signal.SIGTERM)
        first_exit = wait_for_exit(first)
        print(json.dumps({"first": {"title": title, "exit": first_exit},
                          "second": {"box": box, "exit": second_exit}}))
        return 0
    print(json.dumps({"error": "unknown scenario " + scenario}))
    return 2


if __name__ == "__main__":
    sys.exit(main())
