#!/usr/bin/python3
"""Instellingen's folders as a user and a screen reader meet them, plain and with -A, in a PIN
edition (its companion program's folder shows):
  - under "Map voor uw verzoeken" the field shows the data folder's path as a text: the field's
    text is the path, without a euro sign, its name is the heading without one, and nothing on
    the bus calls it a computed amount ("Berekend bedrag")
  - "Een eigen map voor dit programma gebruiken" ticked shows the companion program's folder the
    same way
  - the companion folder's "Andere map kiezen", its chooser closed with Escape: "De map is niet
    gewijzigd." and the folder shown stays; the data folder's does the same
  - the chooser (the toolkit's own) has its buttons "Annuleren" and "Openen" under an English
    desktop (plain) and a Dutch one (-A)

  case_settings_folders.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER FILING_SERVER"""
import sys

import pyatspi

import e2e_driver as e2e
from e2e_driver import check, check_equal
import send_support as send

DATA_FOLDER = "Map voor uw verzoeken"
COMPANION = "Programma voor de elektronische handtekening"
OWN_FOLDER = "Een eigen map voor dit programma gebruiken"
CHOOSE = "Andere map kiezen knop"
UNCHANGED = ("Let op!", "De map is niet gewijzigd.")
EURO = "\u20ac"


def main_window(program):
    """The main window once it stands (plain with its task list, -A with its menu bar)."""
    return program.wait_for(
        "frame", name_starts=e2e.TITLE, timeout=e2e.START_WAIT, what="the main window",
        where=lambda window: e2e.find_one(window, "scroll pane", "Menu") is not None or
        e2e.find_one(window, "menu bar") is not None)


def folder_field(program, settings, name):
    """The read-only field of one line (with -A the heading above it is a read-only text of
    several lines of the same name)."""
    return program.wait_for("text", name, root=settings,
                            where=lambda node: not e2e.has_state(node, pyatspi.STATE_EDITABLE)
                            and e2e.has_state(node, pyatspi.STATE_SINGLE_LINE))


def check_shown_as_text(field, expected, what):
    check_equal(e2e.text(field), expected, f"the text of {what}")
    check(EURO not in e2e.name(field), f"{what} is named {e2e.name(field)!r}")
    check("Berekend bedrag" not in e2e.description(field),
          f"{what} is described as {e2e.description(field)!r}")


def cancel_chooser(program, settings, button, field, before, what):
    """Presses the button, closes the folder chooser with Escape; the box says nothing changed
    and the folder shown stays."""
    program.press(button)
    chooser = program.window("Kies een map.", timeout=e2e.START_WAIT)
    e2e.wait_until(lambda: e2e.has_state(chooser, pyatspi.STATE_ACTIVE),
                   "the folder chooser to have the keyboard")
    # The toolkit's own dialog speaks Dutch, whatever the desktop's language.
    names = {e2e.name(node) for node in e2e.find_all(chooser, "push button")}
    check({"Annuleren", "Openen"} <= names, f"the folder chooser's buttons {sorted(names)}")
    e2e.key("Escape")
    program.wait_gone(chooser, "the folder chooser")
    box = program.message_box(title=UNCHANGED[0])
    check_equal((e2e.name(box), program.message_text(box)), UNCHANGED, f"the box after {what}")
    program.answer_by_keys(box, "OK", ["Return"])
    check_equal(e2e.text(field), before, f"the folder after {what}")


def settings_of(program, main, screen_reader, home):
    e2e.key("F2")
    settings = program.window("Instellingen", "frame")
    mode = "-A" if screen_reader else "plain"

    data = folder_field(program, settings, DATA_FOLDER)
    shown = e2e.text(data)
    check(shown.startswith(home) and shown.endswith("/"),
          f"the data folder shows {shown!r} ({mode})")
    check_shown_as_text(data, shown, f"the data folder ({mode})")

    program.press(program.wait_for("check box", OWN_FOLDER, root=settings))
    companion = folder_field(program, settings, COMPANION)
    check_shown_as_text(companion, "A:\\", f"the companion folder ({mode})")

    buttons = e2e.find_all(settings, "push button", CHOOSE)
    check_equal(len(buttons), 2, f"the buttons {CHOOSE!r} ({mode})")
    cancel_chooser(program, settings, buttons[1], companion, "A:\\",
                   f"the companion folder's chooser cancelled ({mode})")
    cancel_chooser(program, settings, buttons[0], data, shown,
                   f"the data folder's chooser cancelled ({mode})")


def case(run):
    installation = run.install()
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), "pin",
                               "accept")
    try:
        for screen_reader in (False, True):
            home = run.home("reader" if screen_reader else "plain")
            # An English desktop plain, a Dutch one with -A.
            language = {"LANG": "nl_NL.UTF-8", "LANGUAGE": "nl"} if screen_reader else \
                {"LANG": "en_US.UTF-8", "LANGUAGE": "en_US:en"}
            program = run.start(installation, home, arguments=["-A"] if screen_reader else [],
                                environment=language)
            main = main_window(program)
            if program.splash() is not None:
                e2e.key("shift")
                e2e.wait_until(lambda: program.splash() is None, "the splash to go")
            settings_of(program, main, screen_reader, home)
            program.stop()
    finally:
        server.stop()


if __name__ == "__main__":
    SERVER = sys.argv[4]
    raise SystemExit(e2e.run_case(case))
