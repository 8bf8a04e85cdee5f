#!/usr/bin/python3
"""Mouse only: a single filer's request filled in with clicks and the wheel alone, through to the
outcome.
  - a field takes the focus with a click and its value is typed; the next click (on another
    field, a choice or a button) leaves it, and the program checks and stores it on the way out
  - a choice is clicked; nothing is reached with Tab, Enter or the arrows
  - the screen scrolls with the wheel over it until the control shows whole inside the content:
    the last questions and "Verder" of the long screens (the choice of incomes, the deductions)
    are reached that way
  - "Verder" (a click) leads screen after screen to the filer's outcome, which shows the wage tax
    withheld and the outcome

  case_mouse.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER"""
import time

import e2e_driver as e2e
from e2e_driver import check, check_equal
import fill_support as fill
import send_support as send

NAME, NUMBER, BORN = "Jan de Vries", "123456782", "01051970"
ANSWERS = [
    ("Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?", "Nee"),
    ("Wilt u een ander rekeningnummer gebruiken voor de betaling of teruggave?", "Nee"),
    ("Wat was uw situatie in 2013?", "Ik was alleenstaand"),
]
EMPLOYER, WAGE = "Bakkerij BV", "40000"
GIFTS, CARE = "500", "1800"
SAVINGS_QUESTION = ("Hebt u op 1 januari 2013 bezittingen of schulden, zoals spaargeld, aandelen, "
                    "een tweede woning of een lening?")
GREEN_QUESTION = "Hebt u op 1 januari 2013 groene beleggingen?"
OUTCOME_TITLE = "Berekening"
# At most this many notches bring a control into sight; a screen is never longer.
MOST_NOTCHES = 60


def in_sight(program, node):
    """Turns the wheel over the content, a notch at a time, until the object shows whole inside
    it; fails when the wheel no longer moves anything."""
    area = fill.content(program)
    for _ in range(MOST_NOTCHES):
        if e2e.on_screen_within(node, area):
            return node
        node_y = e2e.extents(node)[1]
        area_y = e2e.extents(area)[1]
        e2e.wheel(area, 1 if node_y > area_y else -1)
        # Each notch moves the content; wait a moment for the move to show on the bus.
        deadline = time.monotonic() + 1
        while e2e.extents(node)[1] == node_y and time.monotonic() < deadline:
            time.sleep(0.02)
    raise e2e.CaseFailure(f"{e2e.describe(node)} never came into sight with the wheel")


def click_in_sight(program, node):
    send.click(in_sight(program, node))
    return node


def type_into(program, label, value, root=None):
    """Clicks into the field (by its label) and types the value; a later click stores it."""
    field = program.wait_for("text", label, root=root or fill.content(program))
    click_in_sight(program, field)
    e2e.wait_until(lambda: e2e.is_focused(field), f"the focus in {e2e.describe(field)}")
    e2e.type_text(value)
    return field


def choose(program, question, answer):
    radio = send.answer_after(program, question, answer)
    click_in_sight(program, radio)
    e2e.wait_until(lambda: e2e.is_checked(radio), f"{answer!r} chosen by a click")


def answer_open_questions(program):
    """Clicks "Nee" for every question of the screen that has no answer yet, one at a time (an
    answer may bring further questions)."""
    for _ in range(MOST_NOTCHES):
        # The answers of a question stand side by side: "Ja", then "Nee".
        radios = e2e.find_all(fill.content(program), "radio button")
        open_ones = [no for yes, no in zip(radios, radios[1:])
                     if e2e.name(yes) == "Ja" and e2e.name(no) == "Nee" and
                     not e2e.is_checked(yes) and not e2e.is_checked(no)]
        if not open_ones:
            return
        click_in_sight(program, open_ones[0])
        e2e.wait_until(lambda: e2e.is_checked(open_ones[0]), "Nee chosen by a click")
    raise e2e.CaseFailure("the screen kept asking")


def verder(program):
    """Brings "Verder" into sight with the wheel and clicks it; answers the next screen's title
    and fails with the text of a message the program shows instead."""
    before = fill.title(program)
    button = program.wait_for("push button", "Verder knop", root=fill.content(program),
                              where=e2e.is_sensitive)
    click_in_sight(program, button)

    def moved():
        box = program.showing_message_box()
        if box is not None:
            return box
        now = fill.title(program)
        return now if now != before else None
    found = e2e.wait_until(moved, f"the screen after {before!r}")
    if not isinstance(found, str):
        raise e2e.CaseFailure(f"{before!r} answered: {program.message_text(found)!r}")
    return found


def fill_filer(program):
    type_into(program, "Naam", NAME)
    type_into(program, "Burgerservicenummer", NUMBER)
    type_into(program, "Geboortedatum", BORN)
    for question, answer in ANSWERS:
        choose(program, question, answer)
    check_equal(e2e.text(program.wait_for("text", "Geboortedatum", root=fill.content(program))),
                "01-05-1970", "the birth date as stored after the next click")
    verder(program)


def fill_incomes(program):
    """The choice of incomes: the wage ticked, then "Verder" at the end of the long list."""
    box = program.wait_for("check box", "Loon of een uitkering (ook pensioen, AOW en WW)",
                           root=fill.content(program))
    click_in_sight(program, box)
    e2e.wait_until(lambda: e2e.is_checked(box), "the wage ticked by a click")
    verder(program)
    fill.screen_title(program, "Loon en uitkeringen")


def fill_wage(program):
    row = fill.first_row_fields(program)
    click_in_sight(program, row[0])
    e2e.type_text(EMPLOYER)
    click_in_sight(program, row[1])
    e2e.type_text(WAGE)
    total = program.wait_for("text", "Totaal loon uit dienstbetrekking", root=fill.content(program))
    # A click into the next field stores the wage; the total follows.
    click_in_sight(program, program.wait_for(
        "text", "Fooien en andere inkomsten waarover geen loonheffing is ingehouden",
        root=fill.content(program)))
    e2e.wait_until(lambda: fill.amount(e2e.text(total)) == int(WAGE), f"the total wage {WAGE}")
    verder(program)


def fill_deductions(program):
    """The deductions: the gifts at the top, a health cost further down, "Verder" at the end."""
    type_into(program, "Giften aan goede doelen (ANBI's)", GIFTS)
    type_into(program, "Voorgeschreven medicijnen", CARE)
    # Far down the screen: the wheel brings it, and the click stores the cost before it.
    click_in_sight(program, program.wait_for("text", "Scholingsuitgaven",
                                             root=fill.content(program)))
    verder(program)


def case(run):
    program = run.start(run.install(), run.home())
    program.ready()
    fill_filer(program)
    fill_incomes(program)
    fill_wage(program)
    # The screens after the wage, each left with "Verder" until the outcome; the deductions are
    # filled in on the way.
    for _ in range(12):
        title = fill.title(program)
        if title.startswith(f"{e2e.TITLE} - {OUTCOME_TITLE}"):
            break
        if title.startswith(f"{e2e.TITLE} - Aftrekposten"):
            fill_deductions(program)
        elif title.startswith(f"{e2e.TITLE} - Sparen en beleggen"):
            choose(program, SAVINGS_QUESTION, "Nee")
            choose(program, GREEN_QUESTION, "Nee")
            verder(program)
        else:
            answer_open_questions(program)
            verder(program)
    check(fill.title(program).startswith(f"{e2e.TITLE} - {OUTCOME_TITLE}"),
          f"the clicks ended on {fill.title(program)!r}, not the outcome")
    area = fill.content(program)
    wage_tax = program.wait_for("text", "Loonheffing", root=area)
    e2e.wait_until(lambda: (fill.amount(e2e.text(wage_tax)) or 0) > 0,
                   "the wage tax withheld on the outcome")
    outcome = [node for node in e2e.find_all(area, "text")
               if e2e.name(node).startswith(("Te betalen", "Terug te krijgen"))]
    check(outcome and fill.amount(e2e.text(outcome[0])) is not None,
          "the outcome shows no amount to pay or to get back")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
