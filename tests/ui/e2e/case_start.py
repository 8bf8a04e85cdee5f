#!/usr/bin/python3
"""Start: the program comes up as a user meets it and ends normally.
  - the main window is titled "Tarvalon 2013 - ..." and shows the task list, whose entries
    read with their accessible names (the task and its done mark); the entries the list does
    not show (the partner's, the incomes not chosen) are no nameless entries on the bus either
  - the first task's screen is open in the content area, the toolbar's buttons under it
  - the splash ends with a key, and the next key typed reaches the field
  - no OpenGL driver is loaded: nothing is drawn with it, and probing it was a fifth of the start
  - closing the main window asks about the edit not yet saved and whether to close an
    incomplete request; Ja ends the program with exit code 0
  - the main window as a picture, normal and in high contrast, against the references"""
import os

import e2e_driver as e2e
from e2e_driver import check, check_equal

# The entries a new request shows: the filer's own task (open, so selected), the send and the
# closing (the others wait until the filer's data make them apply).
FIRST_ENTRIES = [
    "Rubriek 'Uw persoonlijke gegevens' is niet gevinkt en is geselecteerd",
    "Rubriek 'Verzenden' is niet gevinkt",
    "Rubriek 'Afsluiting'",
]
# The toolbar without a data file (the print button waits for one).
TOOLBAR = ["Programma afsluiten knop", "Instellingen knop", "Rekenmachine knop", "Help knop",
           "Bestanden knop"]
FIRST_SCREEN_INPUTS = ["Naam", "Burgerservicenummer", "Geboortedatum", "Straat en huisnummer",
                       "Postcode", "Woonplaats"]


def task_entries(main):
    """The accessible names of the shown task entries, in the list's order (an entry's label
    inside it carries the same name and is counted once)."""
    menu = e2e.find_one(main, "scroll pane", "Menu")
    check(menu is not None, "the main window has no task list area 'Menu'")
    names = []
    for node in e2e.find_all(menu, "panel", name_starts="Rubriek "):
        if not names or names[-1] != e2e.name(node):
            names.append(e2e.name(node))
    return names


def nameless_entries(main):
    """The objects of the task list, shown or not, that read as an entry without its task's
    name ("Rubriek '' is niet gevinkt")."""
    menu = e2e.find_one(main, "scroll pane", "Menu")
    check(menu is not None, "the main window has no task list area 'Menu'")
    return [e2e.describe(node) for node in e2e.find_all(
        menu, shown=False,
        where=lambda node: e2e.name(node).startswith(("Rubriek ''", "Subrubriek ''",
                                                       "Hoofdrubriek ''")))]


# Libraries of the OpenGL drivers: the dispatch libraries and Mesa's drivers.
GL_LIBRARY_PREFIXES = ("libGL.", "libGLX", "libGLdispatch", "libEGL", "libglapi")


def gl_libraries(pid):
    """The OpenGL libraries mapped into the process."""
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        paths = {line.split()[-1] for line in maps if len(line.split()) >= 6}
    return sorted(path for path in paths
                  if os.path.basename(path).startswith(GL_LIBRARY_PREFIXES) or "_mesa" in path)


def case(run):
    home = run.home()
    installation = run.install()
    program = run.start(installation, home)
    main = program.ready()
    title = e2e.name(main)
    # The program's title, then the first screen's, as every screen shows its own.
    check_equal(title, e2e.TITLE + " - Persoonlijke gegevens", "the main window's title")
    # A desktop that asks for OpenGL (GDK_GL) keeps its choice.
    if "GDK_GL" not in program.environment:
        check_equal(gl_libraries(program.pid), [], "the OpenGL libraries loaded")

    entries = e2e.wait_until(
        lambda: (lambda found: found if found[:3] == FIRST_ENTRIES else None)(task_entries(main)),
        "the task list's first entries " + repr(FIRST_ENTRIES))
    check_equal(entries, FIRST_ENTRIES, "the task list's entries")
    # A request of one person: the partner's tasks and the incomes not chosen stay out of the
    # list, and a screen reader that walks the whole tree meets no entry without its task.
    check_equal(nameless_entries(main), [], "the task list's entries without a name")

    content = program.wait_for("scroll pane", "Inhoud", root=main)
    for label in FIRST_SCREEN_INPUTS:
        field = program.wait_for("text", label, root=content)
        check(e2e.text(field) == "", f"the new request's {label} holds {e2e.text(field)!r}")
    program.wait_for("push button", "Verder knop", root=content)
    toolbar = program.wait_for("panel", "Werkbalk", root=main)
    check_equal([e2e.name(button) for button in e2e.find_all(toolbar, "push button")], TOOLBAR,
                "the toolbar's buttons")
    for button in e2e.find_all(toolbar, "push button"):
        x, y, width, height = e2e.extents(button)
        check(height > 0 and y + height <= 600, f"{e2e.describe(button)} stands at {x},{y}")

    # The picture with the focus in the first field, as a user starts (where the focus is at
    # the start depends on when the window became active).
    program.focus(program.wait_for("text", "Naam", root=content))
    e2e.expect_looks_like(run, "main_window", e2e.extents(main))

    # The first keys after the start reach the field.
    name_field = program.wait_for("text", "Naam", root=content)
    program.focus(name_field)
    e2e.type_text("Jansen")
    e2e.wait_until(lambda: e2e.text(name_field) == "Jansen", "the typed name in its field")
    e2e.key("ctrl+a", "BackSpace")
    e2e.wait_until(lambda: e2e.text(name_field) == "", "the name field emptied again")

    # The edited field asks first, then the incomplete request.
    questions, code = program.close()
    check_equal(questions, [
        ("Let op!", "Uw wijzigingen zijn nog niet opgeslagen. Wilt u doorgaan?"),
        ("Let op!", "Uw verzoek is nog niet volledig ingevuld.\nWilt u het programma afsluiten?"),
    ], "the questions on closing")
    check_equal(code, 0, "the exit code after closing")

    # High contrast: the same window in the contrast colours.
    contrast = run.start(installation, home, environment={"TARVALON_HIGH_CONTRAST": "1"})
    main = contrast.ready()
    contrast.focus(contrast.wait_for("text", "Naam", root=main))
    e2e.expect_looks_like(run, "main_window_high_contrast", e2e.extents(main))
    questions, code = contrast.close()
    check_equal(questions, [
        ("Let op!", "Uw verzoek is nog niet volledig ingevuld.\nWilt u het programma afsluiten?"),
    ], "the question on closing in high contrast")
    check_equal(code, 0, "the exit code after closing in high contrast")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
