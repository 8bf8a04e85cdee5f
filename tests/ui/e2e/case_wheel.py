#!/usr/bin/python3
"""The wheel, turned for real (XTest buttons 4 and 5) as a user scrolls a long screen, at the
larger font a user may choose ("DejaVu Sans 9"), on a couple's request (the fill case's persons):
  - plain: the country of the first row on "Voorkoming van dubbele belasting", chosen
    "Duitsland"; three notches down and six up with the pointer over the list scroll the screen
    down and back and leave "Duitsland", also on the screen opened again (the stored answer)
  - the filer's outcome: the wheel brings "Verder" whole into the content's view, clear of the
    toolbar below it, and a click on it goes on to the partner's outcome
  - the print preview's zoom: the wheel over it leaves the zoom as it was
  - with -A, on the request kept: the first screen's questions are lists; the wheel over the
    first one ("Nee") scrolls the main panel and leaves "Nee"

  case_wheel.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER"""
import e2e_driver as e2e
from e2e_driver import check, check_equal
import fill_support as fill
import reach_support as reach
import send_support as send

FONT = "DejaVu Sans 9"
COUNTRY = "Duitsland"
FIRST_QUESTION = "Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?"
# At most this many notches bring a control into sight; a screen is never longer.
MOST_NOTCHES = 60


def chosen(choices):
    """What the list shows as chosen, as a screen reader reads it."""
    selection = choices.querySelection()
    return [e2e.name(selection.getSelectedChild(index))
            for index in range(selection.nSelectedChildren)]


def choose(choices, answer):
    """Chooses the answer in the list, as a screen reader selects it."""
    names = [e2e.name(item) for item in e2e.find_all(choices, "menu item", shown=False)]
    check(answer in names, f"{e2e.describe(choices)} offers {names}, not {answer!r}")
    check(choices.querySelection().selectChild(names.index(answer)), f"{answer!r} not chosen")
    e2e.wait_until(lambda: chosen(choices) == [answer], f"{answer!r} chosen")


def wheel_over_list_keeps_choice(choices, answer):
    """Down and up over the list: the screen under it moves each way, the choice stays."""
    top = e2e.extents(choices)[1]
    e2e.wheel(choices, 3)
    e2e.wait_until(lambda: e2e.extents(choices)[1] < top,
                   f"three notches down over {e2e.describe(choices)} to scroll the screen")
    check_equal(chosen(choices), [answer], "the choice after three notches down over it")
    e2e.wheel(choices, -6)
    e2e.wait_until(lambda: e2e.extents(choices)[1] >= top,
                   f"six notches up over {e2e.describe(choices)} to scroll the screen back")
    check_equal(chosen(choices), [answer], "the choice after six notches up over it")


def in_sight(area, node):
    """Turns the wheel over the area, a notch at a time, until the object shows whole inside
    it."""
    for _ in range(MOST_NOTCHES):
        if e2e.on_screen_within(node, area):
            return node
        below = e2e.extents(node)[1] > e2e.extents(area)[1]
        before = e2e.extents(node)[1]
        e2e.wheel(area, 1 if below else -1)
        e2e.wait_until(lambda: e2e.extents(node)[1] != before or e2e.on_screen_within(node, area),
                       f"the wheel to move {e2e.describe(node)}", timeout=2 * e2e.POLL + 1)
    raise e2e.CaseFailure(f"{e2e.describe(node)} never came whole into sight with the wheel")


def overlap(one, other):
    x, y, width, height = one
    ox, oy, owidth, oheight = other
    return x < ox + owidth and ox < x + width and y < oy + oheight and oy < y + height


def country_of_double_taxation(program):
    """The first row of foreign wages on the filer's "Voorkoming van dubbele belasting", with
    every kind of foreign income ticked so that the screen is longer than the window."""
    fill.open_task(program, "Overige situaties", "Overige situaties")
    fill.tick(program, 0, 5)
    fill.tick(program, 1, 5)
    fill.next_screen(program, "Voorkoming van dubbele belasting")
    area = fill.content(program)
    boxes = fill.tick_boxes(program)
    send.click(boxes[0])  # box 1: its kinds of income show
    e2e.wait_until(lambda: len(fill.tick_boxes(program)) == 7, "the kinds of box 1 income")
    for index in (3, 5, 6):
        box = fill.tick_boxes(program)[index]
        send.click(box)
        e2e.wait_until(lambda: e2e.is_checked(box), f"{e2e.describe(box)} ticked")
    return program.wait_for("combo box", name_starts="Land, regel 1", root=area)


def outcome_goes_on(program, main):
    fill.open_task(program, "Uw berekening", "Berekening")
    area = fill.content(program)
    verder = program.wait_for("push button", "Verder knop", root=area, where=e2e.is_sensitive)
    in_sight(area, verder)
    toolbar = program.wait_for("panel", "Werkbalk", root=main)
    check(not overlap(e2e.extents(verder), e2e.extents(toolbar)),
          f"'Verder' at {e2e.extents(verder)} lies under the toolbar at {e2e.extents(toolbar)}")
    check(not overlap(e2e.extents(area), e2e.extents(toolbar)),
          f"the content at {e2e.extents(area)} runs under the toolbar at {e2e.extents(toolbar)}")
    before = fill.title(program)
    send.click(verder)
    e2e.wait_until(lambda: fill.title(program).startswith(f"{e2e.TITLE} - Berekening van Els"),
                   f"the partner's outcome after 'Verder' on {before!r}")


def zoom_stays(program):
    program.press_button("Afdrukken knop")
    popup = program.window("Afdrukken")
    send.choose(program, "Wat wilt u afdrukken?", "Uw verzoek")
    send.choose(program, "Waar wilt u het afdrukken?", "Op de printer")
    fill.click(program.wait_for("check box", root=popup))  # a preview first
    program.press_button("OK knop", root=popup)
    program.wait_gone(popup, "the print popup")
    preview = program.window("Cijnshuis document", "frame", timeout=e2e.START_WAIT)
    # On the test display the preview can open under the main window (see raise_window).
    program.raise_window(preview)
    zoom = program.wait_for("combo box", "Zoomen", root=preview)
    before = chosen(zoom)
    check(before, "the zoom shows no choice")
    e2e.wheel(zoom, 3)
    e2e.wheel(zoom, -6)
    # The keys come after the wheel: once Tab moved the focus, the wheel was handled.
    focused = e2e.describe(program.wait_focus("the focus in the preview", lambda node: True))
    e2e.key("Tab")
    program.wait_focus("Tab to move the focus after the wheel",
                       lambda node: e2e.describe(node) != focused)
    check_equal(chosen(zoom), before, "the zoom after the wheel over it")
    program.press_button("Sluiten", root=preview)
    program.wait_gone(preview, "the print preview")


def case(run):
    installation, home = run.install(), run.home()
    program = run.start(installation, home, font=FONT)
    main = program.ready()
    fill.fill_persons(program)

    country = country_of_double_taxation(program)
    for label, value in (("Omschrijving", "Loon"), ("Bedrag", "1000")):
        fill.enter(program, program.wait_for("text", name_starts=f"{label}, regel 1, Loon",
                                             root=fill.content(program)), value)
    choose(country, COUNTRY)
    wheel_over_list_keeps_choice(country, COUNTRY)
    fill.answer(program, [
        ("Hebt u in 2013 ook inkomsten uit Nederland?", "Nee"),
        ("Wilt u de persoonsgebonden aftrek verrekenen met de inkomsten uit het buitenland?",
         "Nee")])
    fill.next_screen(program, past_warnings=True)
    # The screen opened again: its subtask shows once its main task is chosen.
    fill.open_task(program, "Overige situaties", "Overige situaties")
    fill.open_task(program, "Voorkoming dubbele belasting", "Voorkoming van dubbele belasting")
    country = program.wait_for("combo box", name_starts="Land, regel 1",
                               root=fill.content(program))
    check_equal(chosen(country), [COUNTRY], "the country kept")

    outcome_goes_on(program, main)
    zoom_stays(program)
    send.close(program)

    program = run.start(installation, home, arguments=["-A"], font=FONT)
    main = reach.main_window(program, True)
    first = program.wait_for("combo box", FIRST_QUESTION, root=main)
    check_equal(chosen(first), ["Nee"], "the first answer kept")
    panel = e2e.find_one(main, "scroll pane", where=lambda node: e2e.find_one(
        node, "scroll pane", "Inhoud") is not None)
    in_sight(panel, first)
    wheel_over_list_keeps_choice(first, "Nee")
    send.close(program)


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
