#!/usr/bin/python3
"""The start's question to a user of a screen reader: with a screen reader reported and no -A,
before the main window, a box titled "Toegankelijkheidssoftware" asks whether to start with the
screen reader's settings.
  - the box has the buttons "Ja" and "Nee" (and no "OK"), "Ja" preselected, and takes the keyboard
  - Ja (Return on the preselected button) starts with the screen reader's settings: the main
    window has its menu bar and no task list
  - Nee (Alt+N) starts plain: the main window shows its task list
  - Shift and Control held as the program starts: no question, the screen reader's settings"""
import e2e_driver as e2e
from e2e_driver import check, check_equal

TITLE = "Toegankelijkheidssoftware"
READER = {"TARVALON_SCREEN_READER": "1"}


def question(program):
    box = program.message_box(title=TITLE, timeout=e2e.START_WAIT)
    buttons = sorted(e2e.name(button) for button in e2e.find_all(box, "push button"))
    check_equal(buttons, ["Ja", "Nee"], "the question's buttons")
    check("Kies dan 'Ja'." in program.message_text(box), "the question's text")
    return box


def started_mode(program):
    """'reader' once the main window stands with its menu bar, 'plain' with its task list."""
    def mode():
        check(program.running(), f"the program ended ({program.process.poll()}); it wrote:\n"
                                 f"{program.stderr()}")
        if program.showing_message_box() is not None:
            return None
        for window in program.windows():
            if e2e.role(window) != "frame" or not e2e.name(window).startswith(e2e.TITLE):
                continue
            if e2e.find_one(window, "scroll pane", "Menu") is not None:
                return "plain"
            if e2e.find_one(window, "menu bar") is not None:
                return "reader"
        return None
    return e2e.wait_until(mode, "the main window", e2e.START_WAIT)


def case(run):
    installation = run.install()

    program = run.start(installation, run.home("ja"), environment=READER)
    box = question(program)
    program.answer_by_keys(box, "Ja", ["Return"])
    check_equal(started_mode(program), "reader", "the mode after Ja")
    program.stop()

    program = run.start(installation, run.home("nee"), environment=READER)
    box = question(program)
    program.answer_by_keys(box, "Ja", ["alt+n"])
    check_equal(started_mode(program), "plain", "the mode after Nee")
    program.stop()

    e2e._xdotool("keydown", "shift", "ctrl")
    try:
        program = run.start(installation, run.home("keys"), environment=READER)
        check_equal(started_mode(program), "reader", "the mode with Shift and Control held")
    finally:
        e2e._xdotool("keyup", "shift", "ctrl")
    program.stop()


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
