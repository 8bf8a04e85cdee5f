#!/usr/bin/python3
"""Screen-reader mode (-A) at the font the program picks itself and at a larger one a user may
choose, as a screen reader and a user who looks meet the person's screen over the accessibility
bus, with the long note about a new account number shown (the account question answered "Ja"):
  - a label is one object: a read-only text with its name, in a container without a name
  - every label of the content (a read-only text) shows its whole text inside what shows of its
    field: its first and last character lie inside the field and inside the main window
  - the note is one read-only text holding its whole sentence, read by its name as written
  - Tab reaches it, and it takes the focus with its whole text

  case_wrapped_labels.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER"""
import pyatspi

import e2e_driver as e2e
from e2e_driver import check, check_equal
from case_screen_reader import choose, is_label_field, main_window, words

PROVISIONAL_QUESTION = "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?"
ACCOUNT_QUESTION = "Wilt u een ander rekeningnummer gebruiken voor de betaling of teruggave?"
NOTE = ("Let op! Een nieuw rekeningnummer geeft u niet met dit verzoek door. Gebruik daarvoor "
        "het formulier 'Wijziging rekeningnummer'.")
# Tab presses to the note at the most (the screen has some 40 stops).
MOST_TABS = 80


def inside(box, outer):
    x, y, width, height = box
    left, top, outer_width, outer_height = outer
    return left <= x and x + width <= left + outer_width and top <= y and \
        y + height <= top + outer_height


def character(node, offset):
    box = node.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
    return tuple(box)


def check_shown_whole(node, window):
    """The label's first and last characters lie inside its field and inside the window's width."""
    count = node.queryText().characterCount
    if count == 0:
        return
    field = e2e.extents(node)
    left, _, width, _ = e2e.extents(window)
    for offset in (0, count - 1):
        x, y, char_width, char_height = character(node, offset)
        check(inside((x, y, char_width, char_height), field),
              f"character {offset} of {e2e.describe(node)} at {(x, y, char_width, char_height)} "
              f"lies outside its field at {field}: {e2e.text(node)!r}")
        check(left <= x and x + char_width <= left + width,
              f"character {offset} of {e2e.describe(node)} at x {x} lies outside the window "
              f"from {left} to {left + width}: {e2e.text(node)!r}")


def case(run):
    program = run.start(arguments=["-A"], font=e2e.user_font())
    main = main_window(program)
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    choose(program, PROVISIONAL_QUESTION, "Nee")
    choose(program, ACCOUNT_QUESTION, "Ja")
    note = program.wait_for(root=content, where=lambda node: is_label_field(node) and
                            e2e.text(node) == NOTE, what="the note about a new account number")

    holding = e2e.find_all(content, where=lambda node: NOTE in e2e.text(node) or
                           NOTE in words(e2e.name(node)))
    check_equal([e2e.role(node) for node in holding], ["text"], "the objects holding the note")
    check_equal(words(e2e.name(note)), NOTE, "the note's name")
    for label in e2e.find_all(content, where=is_label_field):
        check_shown_whole(label, main)
        wrapper = label.parent
        check(e2e.role(wrapper) != "scroll pane" or e2e.name(wrapper) == "",
              f"{e2e.describe(label)} stands in {e2e.describe(wrapper)}, read as a second object")

    program.wait_focus("the focus in the main window", lambda node: True)
    for _ in range(MOST_TABS):
        before = program.focused()
        e2e.key("Tab")
        e2e.wait_until(lambda: program.focused() not in (None, before), "the focus to move on")
        if e2e.text(program.focused()) == NOTE:
            break
    reached = program.wait_focus("the focus on the note", is_label_field)
    check_equal(e2e.text(reached), NOTE, "the text of the label Tab reached")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
