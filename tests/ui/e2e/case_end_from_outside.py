#!/usr/bin/python3
"""The end from outside: a termination signal, as the desktop session's end sends it, while a
window of the windows' table (WINDOWS of case_reach_windows.py) is open. For each window (each
opening of the table once, in a start of its own, plain where the row walks plain, else with -A)
the window is opened by the keys as the walk opens it, and the program is sent SIGTERM:
  - it is gone within 2 s, with exit code 0
  - without a crash: no "double free", no report of the sanitizers on its error output
  - without a box: the windows' gate showed no window after the signal (TARVALON_WINDOW_LOG)
  - the next start works: it shows its main window (or the window it shows first), not the box
    "U hebt het programma al gestart.", and a request saved before is read again
  - after the held send was ended so, nothing is recorded as filed: a new start has the send
    task open still.

  case_end_from_outside.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER ENTRY FILING_SERVER
ENTRY "windows" ends the windows of the start "fresh" (the edition that places a request for
signing), "held" those of the PIN edition with its held send and the windows before the main
window."""
import glob
import json
import os
import signal
import sys
import time

import case_reach_windows as table
import e2e_driver as e2e
from e2e_driver import check
import reach_support as reach
import send_support as send
import window_sends as sends
from window_walk import Opened, home_with_only_the_file_printer, keyboard_on, \
    pass_over_the_print_dialogs_complaint

# How long the end may take.
END_WITHIN = 2.0
# What the program's error output must not hold after the end: the heap's own complaint, and
# the sanitizers' reports.
CRASHES = ("double free", "free(): ", "corrupted", "AddressSanitizer", "LeakSanitizer",
           "runtime error:", "Segmentation fault", "Aborted")
SECOND_START = "U hebt het programma al gestart."
# The start whose windows another start's rows have opened already (the failed send's box).
PASSED_BY = ("whole",)


def ends(entry):
    """Each opening of the table's rows of the entry's starts once, with the mode it runs in."""
    starts = [start for start in table.ENTRIES[entry][0] if start not in PASSED_BY]
    seen = set()
    for row in table.WINDOWS:
        if row.start not in starts or (row.start, row.opening) in seen:
            continue
        seen.add((row.start, row.opening))
        if "own" not in row.fonts:
            continue
        yield row, "plain" if "plain" in row.modes else "-A"


def events(path):
    try:
        with open(path, encoding="utf-8") as stream:
            return [json.loads(line) for line in stream if line.strip()]
    except OSError:
        return []


def main_shows(program, screen_reader):
    part = ("menu bar", None) if screen_reader else ("scroll pane", "Menu")
    return any(e2e.role(window) == "frame" and e2e.name(window).startswith(e2e.TITLE) and
               e2e.find_one(window, *part) is not None for window in program.windows())


def started(program, row, screen_reader):
    """The main window of a start (None for a row whose window shows before it); a start that
    says the program runs already fails."""
    def shown():
        box = program.showing_message_box()
        check(box is None or SECOND_START not in program.message_text(box),
              f"the start says {program.message_text(box)!r}: the ended program left its mark")
        return sends.stands_before_main(row) or main_shows(program, screen_reader)
    e2e.wait_until(shown, "the start", timeout=e2e.START_WAIT)
    return None if sends.stands_before_main(row) else reach.main_window(program, screen_reader)


def end_from_outside(program, log, what, failures):
    """SIGTERM; the checks of the end (see above)."""
    before = len(events(log))
    sent = time.monotonic()
    program.process.send_signal(signal.SIGTERM)
    try:
        code = program.process.wait(timeout=END_WITHIN)
        print(f"{what}: ended after {time.monotonic() - sent:.2f} s with {code}", flush=True)
        if code != 0:
            failures.append(f"{what}: the program ended with {code}")
    except Exception:
        failures.append(f"{what}: the program still ran {END_WITHIN} s after the signal")
        program.stop()
    crashed = [line for line in program.stderr().splitlines()
               if any(mark in line for mark in CRASHES)]
    if crashed:
        failures.append(f"{what}: the program wrote:\n" + "\n".join(crashed[:6]))
    shown = [event for event in events(log)[before:] if event.get("event") == "shown"]
    if shown:
        failures.append(f"{what}: the end showed {shown}")


def end_row(run, installation, home, row, mode, failures):
    """Opens the row's window in a start of its own and ends the program from outside."""
    screen_reader = mode == "-A"
    what = f"{mode} {row.what}"
    # At the program's own font; -L given empty where the row's window is the start's font
    # chooser.
    arguments = (["-L", ""] if row.opening is sends.the_start_font_chooser else []) + \
        (["-A"] if screen_reader else [])
    environment = table.start_environment(run, row.start, str(len(run.programs)))
    log = environment["TARVALON_WINDOW_LOG"]
    saved = glob.glob(os.path.join(home, "Documents", "**", "*.xrd"), recursive=True)
    program = run.start(installation, home, arguments=arguments, font=None,
                        environment=environment)
    try:
        e2e.park_pointer()
        main = started(program, row, screen_reader)
        if main is not None:
            if saved and not screen_reader:
                e2e.wait_until(lambda: send.task_is_done(program, send.FILER_TASK),
                               "the request saved before read again (its filer's task done)")
            keyboard_on(main, "the main window")
            table.prepare(program, main, row.start, screen_reader)
        opened = row.opening(program, main, screen_reader)
        window = opened.window if isinstance(opened, Opened) else opened
        print(f"{what}: {e2e.name(window)!r} open", flush=True)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: did not open: {failure}")
        program.stop()
        return
    end_from_outside(program, log, what, failures)


def nothing_filed(run, installation, home, failures):
    """A new start after the held send's end has the send task open still."""
    program = run.start(installation, home)
    try:
        program.ready()
        e2e.wait_until(lambda: send.task_is_done(program, send.FILER_TASK),
                       "the filer's task done after a new start")
        if send.task_is_done(program, send.SEND_TASK):
            failures.append("the held send ended from outside counts as filed")
        send.close(program)
    except e2e.CaseFailure as failure:
        failures.append(f"the start after the held send's end: {failure}")
        program.stop()


def case(run):
    pass_over_the_print_dialogs_complaint()
    failures = []
    _, edition, scenario = table.ENTRIES[ENTRY]
    installation = run.install()
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), edition,
                               scenario)
    sends.server = server
    try:
        home = home_with_only_the_file_printer(run, ENTRY)
        for row, mode in ends(ENTRY):
            end_row(run, installation, home, row, mode, failures)
            if row.opening is sends.open_held_send:
                nothing_filed(run, installation, home, failures)
        # The last end left nothing behind either.
        program = run.start(installation, home)
        try:
            program.ready()
            send.close(program)
        except e2e.CaseFailure as failure:
            failures.append(f"the start after the last end: {failure}")
    finally:
        server.stop()
    check(not failures, "\n".join(failures))


if __name__ == "__main__":
    ENTRY, SERVER = sys.argv[4:6]
    sys.exit(send.run_case_without_secrets(case))
