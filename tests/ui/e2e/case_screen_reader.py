#!/usr/bin/python3
"""Screen-reader mode (-A), as a screen reader meets the program over the accessibility bus:
  - the menu bar holds "Bestand", "Navigatie" and "Help" (the tasks are the check items of
    "Navigatie" instead of a task list)
  - every input of the screen has its extra label: a label object with the input's label text
    that labels the input
  - labels are read-only fields that take the focus: the screen opens on its title, and Tab from
    the birth date lands on the next heading; the status line names the focused object
  - on the PIN screen (a PIN edition's installation, made by the loopback filing server), a
    typed PIN appears in no accessible name, description or text, and never on the status line,
    also while its field has the focus

  case_screen_reader.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER FILING_SERVER"""
import sys

import pyatspi

import e2e_driver as e2e
from e2e_driver import check, check_equal
import send_support as send
from send_support import click, enter

MENUS = ["Bestand", "Navigatie", "Help"]
INPUT_ROLES = ("text", "password text", "combo box")


def main_window(program):
    """The main window once its menu bar is there (screen-reader mode has no task list area)."""
    return program.wait_for("frame", name_starts=e2e.TITLE,
                            where=lambda window: e2e.find_one(window, "menu bar") is not None,
                            timeout=e2e.START_WAIT, what="the main window with its menu bar")


def is_input(node):
    return e2e.role(node) in INPUT_ROLES and (e2e.role(node) != "text" or e2e.has_state(
        node, pyatspi.STATE_EDITABLE))


def is_label_field(node):
    """A label as screen-reader mode shows it: a read-only field."""
    return e2e.role(node) == "text" and not e2e.has_state(node, pyatspi.STATE_EDITABLE)


def words(text):
    return " ".join(text.split())


def status_line(main):
    line = e2e.find_one(main, "status bar", shown=False)
    check(line is not None, "the main window has no status line")
    return line


def check_extra_labels(content):
    """Every shown input has a label of its own beside it, naming it, that labels it; no two
    inputs read the same."""
    inputs = e2e.find_all(content, where=is_input)
    check(inputs, "the screen shows no inputs")
    names = [words(e2e.name(field)) for field in inputs]
    check(len(set(names)) == len(names), f"inputs that read the same: {names}")
    for field in inputs:
        labels = e2e.labels_of(field)
        check(labels, f"{e2e.describe(field)} has no label")
        check_equal(words(labels[0]), words(e2e.name(field)), f"the label of {e2e.describe(field)}")
        beside = [node for node in field.parent if e2e.role(node) == "label"]
        check([node for node in beside if e2e.name(node) == labels[0]],
              f"{e2e.describe(field)} has no extra label beside it")
    return inputs


def choose(program, question, answer):
    """Chooses the answer in the question's list, as a screen reader selects it."""
    choices = program.wait_for("combo box", question)
    items = e2e.find_all(choices, "menu item", shown=False)
    names = [e2e.name(item) for item in items]
    check(answer in names, f"{question!r} offers {names}, not {answer!r}")
    check(choices.querySelection().selectChild(names.index(answer)),
          f"{answer!r} could not be chosen")


def fill_in_filer(program, main):
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    enter(program, program.wait_for("text", "Naam", root=content), send.FILER_NAME)
    enter(program, program.wait_for("text", "Burgerservicenummer", root=content),
          send.FILER_NUMBER)
    enter(program, program.wait_for("text", "Geboortedatum (ddmmjjjj)", root=content),
          send.FILER_BORN)
    # Tab from the field: the focus goes on to the next heading, a label that takes the focus,
    # and the status line names it (the birth date is checked and stored on the way).
    e2e.key("Tab")
    heading = program.wait_focus("the focus on the heading after the birth date", is_label_field)
    check_equal(e2e.name(heading), "Woonadres", "the label that took the focus")
    e2e.wait_until(lambda: e2e.name(status_line(main)) == "Woonadres",
                   "the status line to name the focused heading")
    # GTK's own Tab leaves the date unchecked and unstored (see send_support): a click into the
    # next field takes it over.
    click(program.wait_for("text", "Straat en huisnummer", root=content))
    for question, answer in send.FILER_ANSWERS:
        choose(program, question, answer)
    # Every question shows now: each reads with its own text.
    check_extra_labels(content)
    program.press_button("Verder knop", root=content)
    # Accepted: the next screen opens, and the send task can be chosen.
    program.wait_for("frame", f"{e2e.TITLE} - Inkomsten in 2013", what="the next screen")
    e2e.wait_until(lambda: e2e.is_sensitive(send_task_item(main)),
                   "the send task to be open to choose")


def send_task_item(main):
    navigation = e2e.find_one(main, "menu", "Navigatie", shown=False)
    check(navigation is not None, "the menu bar has no menu 'Navigatie'")
    item = e2e.find_one(navigation, "check menu item", shown=False, name_starts=send.SEND_TASK)
    check(item is not None, "the menu 'Navigatie' has no send task")
    return item


def check_pin_unsaid(program, main, when):
    said = send.everything_named(program)
    line = status_line(main)
    check(not any(send.PIN in text for text in said), f"the PIN can be read {when}")
    check(send.PIN not in e2e.name(line) + e2e.description(line),
          f"the PIN is on the status line {when}")


def case(run):
    installation = run.install()
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), "pin",
                               "accept")
    try:
        program = run.start(installation, run.home(), arguments=["-A"])
        main = main_window(program)

        bar = e2e.find_one(main, "menu bar")
        check_equal([e2e.name(menu) for menu in bar if e2e.role(menu) == "menu"], MENUS,
                    "the menus of the menu bar")
        check(e2e.find_one(main, "scroll pane", "Menu") is None,
              "screen-reader mode shows the task list area")

        # The screen opens with the focus on its title, a label.
        title = program.wait_focus("the focus on the screen's title", is_label_field)
        check_equal(e2e.text(title), e2e.name(title), "what the title label reads")
        content = program.wait_for("scroll pane", "Inhoud", root=main)
        check_extra_labels(content)

        fill_in_filer(program, main)
        program.press(send_task_item(main))
        check_equal(send.confirm_message(program, "Info"),
                    "U ondertekent uw verzoek met uw pincode.", "what the send task says")
        choose(program, "Hebt u een pincode van het Cijnshuis?", "Ja")
        first = program.wait_for("password text", "Uw pincode")
        program.wait_for("password text", "Herhaal uw pincode")
        check_extra_labels(program.wait_for("scroll pane", "Inhoud", root=main))

        enter(program, first, send.PIN)
        e2e.wait_until(lambda: e2e.name(status_line(main)) == "Uw pincode",
                       "the status line to name the PIN field")
        check_pin_unsaid(program, main, "while its field has the focus")
        # Out of the field with the keys and back with the pointer: the status line follows the
        # focus and names the PIN's field, never the PIN.
        e2e.key("shift+Tab")
        e2e.wait_until(lambda: not e2e.is_focused(first), "the focus to leave the PIN")
        e2e.wait_until(lambda: e2e.name(status_line(main)) != "Uw pincode",
                       "the status line to follow the focus")
        check_pin_unsaid(program, main, "with the focus elsewhere")
        click(first)
        e2e.wait_until(lambda: e2e.name(status_line(main)) == "Uw pincode",
                       "the status line to name the PIN field again")
        check_pin_unsaid(program, main, "with the focus back in its field")
        check_equal(len(server.requests()), 0, "the requests sent")
        send.close(program)
    finally:
        server.stop()


if __name__ == "__main__":
    SERVER = sys.argv[4]
    sys.exit(send.run_case_without_secrets(case))
