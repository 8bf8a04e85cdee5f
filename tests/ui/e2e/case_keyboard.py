#!/usr/bin/python3
"""Keyboard only: the areas, the fields, a popup and the help, with keys typed through XTest.
  - Tab from a field goes to the next question's instruction button and then its field;
    Shift+Tab goes back the same way
  - Control+Tab and F6 go from the content to the toolbar, the task list and back to the
    content, on the input that had the focus there; with Shift the other way round
  - Tab on the toolbar's buttons goes along the bar, then on to the task list and the content's
    first stop
  - F2 opens the settings popup; Escape closes it and the focus is back in its field
  - F1 on a field opens the help viewer; closing it, the toolkit writes no complaint about its
    notebook's pages while the accessibility bus reads them
  - with the filer's screen accepted and the incomes opened, Alt+Left goes back to the filer's
    screen and Alt+Right forward to the incomes again"""
import e2e_driver as e2e
import send_support as support
from e2e_driver import check, check_equal

TASK = "Rubriek 'Uw persoonlijke gegevens' is niet gevinkt en is geselecteerd"
INCOMES_TASK = "Uw inkomsten"
INCOMES_TITLE = "Inkomsten in 2013"
TOOLBAR = ["Programma afsluiten knop", "Instellingen knop", "Rekenmachine knop", "Help knop",
           "Bestanden knop"]


def case(run):
    program = run.start()
    main = program.ready()
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    toolbar = program.wait_for("panel", "Werkbalk", root=main)
    menu = program.wait_for("scroll pane", "Menu", root=main)

    def focus_becomes(role_name, name_is=None, name_starts=None, within=None):
        def right(node):
            return e2e.matches(node, role_name, name_is, name_starts) and \
                (within is None or any(n == node for n in e2e.find_all(within)))
        what = f"the focus on [{role_name}] {name_is or name_starts!r}"
        return program.wait_focus(what, right)

    def keys_walk(keys, steps):
        for expected in steps:
            e2e.key(keys)
            focus_becomes(*expected)

    # Between the fields of the first screen.
    program.focus(program.wait_for("text", "Naam", root=content))
    keys_walk("Tab", [("push button", "Invulinstructie bij Burgerservicenummer", None, content),
                      ("text", "Burgerservicenummer", None, content),
                      ("push button", "Invulinstructie bij Geboortedatum", None, content),
                      ("text", "Geboortedatum", None, content)])
    keys_walk("shift+Tab", [("push button", "Invulinstructie bij Geboortedatum", None, content),
                            ("text", "Burgerservicenummer", None, content)])

    # Between the areas.
    for switch in ("ctrl+Tab", "F6"):
        program.focus(program.wait_for("text", "Naam", root=content))
        keys_walk(switch, [("push button", TOOLBAR[0], None, toolbar),
                           ("panel", None, TASK, menu),
                           ("text", "Naam", None, content)])
    program.focus(program.wait_for("text", "Naam", root=content))
    keys_walk("shift+ctrl+Tab", [("panel", None, TASK, menu),
                                 ("push button", TOOLBAR[0], None, toolbar),
                                 ("text", "Naam", None, content)])

    # Along the toolbar, round.
    e2e.key("ctrl+Tab")
    focus_becomes("push button", TOOLBAR[0], None, toolbar)
    keys_walk("Tab", [("push button", name_, None, toolbar) for name_ in TOOLBAR[1:]]
              + [("panel", None, TASK, menu),
                 ("push button", "Invulinstructie bij Naam", None, content)])

    # A popup: F2 opens the settings, Escape closes them, the field has the focus again.
    field = program.focus(program.wait_for("text", "Woonplaats", root=content))
    e2e.key("F2")
    popup = program.window("Instellingen")
    check(e2e.find_one(popup, "push button") is not None, "the settings popup has no buttons")
    e2e.key("Escape")
    program.wait_gone(popup, "the settings popup")
    program.wait_focus("the focus back on Woonplaats", lambda node: node == field)

    # F1 on a field opens the help viewer.
    program.focus(program.wait_for("text", "Naam", root=content))
    e2e.key("F1")
    viewer = program.window(where=lambda window: e2e.name(window).startswith("Help: "))
    check(e2e.role(viewer) == "frame", f"the help viewer is a {e2e.role(viewer)}")
    program.close_window(viewer)
    program.wait_gone(viewer, "the help viewer")

    # The task history: the filer's screen filled in and accepted, the incomes opened from the
    # task list; Alt+Left goes back to the filer's screen, Alt+Right forward to the incomes again.
    # The main window's title and the content say which screen is open.
    first_title = program.main_title()
    support.fill_in_filer(program)
    incomes_title = e2e.TITLE + " - " + INCOMES_TITLE
    support.open_task(program, INCOMES_TASK, INCOMES_TITLE)
    e2e.wait_until(lambda: e2e.find_one(content, "text", "Naam") is None,
                   "the filer's fields gone with the incomes' screen")
    e2e.key("alt+Left")
    e2e.wait_until(lambda: program.main_title() == first_title, "Alt+Left back to the filer")
    name_field = program.wait_for("text", "Naam", root=content)
    check_equal(e2e.text(name_field), support.FILER_NAME, "the filer's name after Alt+Left")
    e2e.key("alt+Right")
    e2e.wait_until(lambda: program.main_title() == incomes_title,
                   "Alt+Right forward to the incomes")
    e2e.wait_until(lambda: e2e.find_one(content, "text", "Naam") is None,
                   "the filer's fields gone again")

    _, code = program.close(button_name=("Ja", "OK"))
    check_equal(code, 0, "the exit code")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
