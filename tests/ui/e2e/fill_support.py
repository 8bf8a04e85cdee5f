"""What the fill-and-keep and print cases share: the married couple of
cases/couple_home_savings.case typed into the screens task after task, as a user does, and the
screens read back.

Ticks and fields are entered as a user enters them:
  - a field takes the focus with a click and its value is typed; Tab leaves it, and the program
    checks and stores the value on the way out;
  - a tick box takes a click, and shows its tick, with the boxes it brings along, at once."""
import e2e_driver as e2e
from e2e_driver import check, check_equal
import send_support as send
from send_support import click

HERE = send.HERE
CASE_FILE = f"{HERE}/cases/couple_home_savings.case"
EXPECTED_FILE = f"{HERE}/cases/couple_home_savings.expected"

FILER = {"Naam": "Jan de Vries", "Burgerservicenummer": "123456782", "Geboortedatum": "01051970"}
PARTNER = {"Naam": "Els de Vries", "Burgerservicenummer": "111222333",
           "Geboortedatum": "01051972"}
# How the screens show what was typed.
SHOWN = {"123456782": "1234.56.782", "111222333": "1112.22.333", "01051970": "01-05-1970",
         "01051972": "01-05-1972"}
FILER_EMPLOYER, FILER_WAGE = "Bakkerij BV", "40000"
PARTNER_EMPLOYER, PARTNER_WAGE = "Gemeente", "25000"
HOME_VALUE, MORTGAGE_INTEREST = "200000", "9500"
SAVINGS = "150000"
# The division of the joint items: the home's balance to the filer, the savings' yield split.
HOME_SHARE, SAVINGS_SHARE = "8300", "2000"
# What the screen of the incomes says while nobody is ticked for the wage.

FILER_ANSWERS = [
    ("Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?", "Nee"),
    ("Wilt u een ander rekeningnummer gebruiken voor de betaling of teruggave?", "Nee"),
    ("Wat was uw situatie in 2013?", "Ik was getrouwd of had een geregistreerd partnerschap"),
    ("Was u het hele jaar 2013 getrouwd of geregistreerd partner?", "Ja"),
    ("Stond u op hetzelfde adres ingeschreven als uw echtgenoot?", "Ja"),
    ("Wilt u samen met uw fiscale partner een verzoek indienen?", "Ja"),
]
PARTNER_ANSWERS = [
    ("Heeft Els de Vries voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?",
     "Nee"),
    ("Wil Els de Vries een ander rekeningnummer gebruiken voor de betaling of teruggave?", "Nee"),
]


def shown(value):
    return SHOWN.get(value, value)


def content(program, main=None):
    """The content area of the main window (found as the driver finds it, unless given: with -A
    it has no task list to find it by)."""
    return program.wait_for("scroll pane", "Inhoud",
                            root=main if main is not None else program.main_window())


def title(program):
    return program.main_title() or ""


def screen_title(program, expected):
    """Waits until the main window shows the screen whose title starts so."""
    return program.wait_for("frame", name_starts=f"{e2e.TITLE} - {expected}",
                            what=f"the screen {expected!r}")


def enter(program, field, value):
    """Clicks into the field, types the value and leaves the field with Tab (the program stores
    the value on the way out)."""
    send.enter(program, field, value)
    e2e.key("Tab")
    e2e.wait_until(lambda: not e2e.is_focused(field), f"the focus out of {e2e.describe(field)}")
    return field


def enter_fields(program, values):
    """Types each value into its field, found by its label."""
    area = content(program)
    for label, value in values:
        enter(program, program.wait_for("text", label, root=area), value)


def answer(program, pairs):
    for question, choice in pairs:
        send.choose(program, question, choice)


def amount(text):
    """An amount as a screen shows it ("40.000", "-2.886") as an int; None when empty."""
    text = text.strip().replace(".", "").replace("\u20ac", "").strip()
    return int(text) if text else None


def next_screen(program, expected=None, past_warnings=False, main=None):
    """Presses "Verder" and waits for another screen (whose title starts with `expected`);
    fails with a message box's text. With `past_warnings` a warning that asks whether to go on
    is answered "Ja"."""
    before = title(program)
    program.press_button("Verder knop", root=content(program, main))

    def moved():
        box = program.showing_message_box()
        if box is not None:
            return box
        now = title(program)
        return now if now != before else None
    found = e2e.wait_until(moved, f"the screen after {before!r}")
    while past_warnings and not isinstance(found, str) and \
            e2e.find_one(found, "push button", "Ja") is not None:
        program.answer(found, "Ja")
        found = e2e.wait_until(moved, f"the screen after {before!r}")
    if not isinstance(found, str):
        raise e2e.CaseFailure(f"{before!r} answered: {program.message_text(found)!r}")
    if expected is not None:
        check(found.startswith(f"{e2e.TITLE} - {expected}"),
              f"after {before!r} came {found!r}, not {expected!r}")
    return found


def tick_boxes(program):
    """The tick boxes of the open screen in their order (several read alike: "u" is asked after
    each income, so the order finds them)."""
    return e2e.find_all(content(program), "check box")


def tick(program, index, count_after):
    """Ticks the box with a click: the tick shows at once, with the boxes it brings along
    (count_after in all)."""
    click(tick_boxes(program)[index])
    e2e.wait_until(lambda: len(tick_boxes(program)) == count_after and
                   e2e.is_checked(tick_boxes(program)[index]),
                   f"tick box {index} ticked and shown, with {count_after} boxes")


def find_task_entry(program, caption, occurrence=0):
    """The focusable entry of the task list whose caption is this (a main task, a task or a
    subtask); the occurrence-th when the caption is there more than once; None when not there."""
    main = program.main_window()
    prefixes = tuple(f"{kind} '{caption}'" for kind in ("Rubriek", "Hoofdrubriek", "Subrubriek"))
    entries = [node for node in e2e.find_all(main, "panel", shown=False)
               if e2e.name(node).startswith(prefixes) and
               e2e.has_state(node, e2e.pyatspi.STATE_FOCUSABLE)]
    return entries[occurrence] if len(entries) > occurrence else None


def task_entry(program, caption, occurrence=0):
    return e2e.wait_until(lambda: find_task_entry(program, caption, occurrence),
                          f"the task entry {caption!r}")


def task_done(program, caption, occurrence=0):
    return " is gevinkt" in e2e.name(task_entry(program, caption, occurrence))


def open_task(program, caption, screen, occurrence=0, within=None):
    """Opens the task with a click on its entry; a subtask shows in the list once its main task
    (`within`) is chosen."""
    entry = find_task_entry(program, caption, occurrence)
    if within is not None and (entry is None or not e2e.is_showing(entry)):
        open_task(program, within, "Inkomsten in 2013")
    entry = task_entry(program, caption, occurrence)
    e2e.wait_until(lambda: e2e.is_sensitive(entry), f"the task {caption!r} open to choose")
    click(entry)
    return screen_title(program, screen)


def first_row_fields(program):
    """The fields of the first row under column headings, in their order: each reads its
    column's heading and ", regel 1"."""
    return e2e.find_all(content(program), "text",
                        where=lambda node: ", regel 1" in e2e.name(node))


def fields_named(program, label):
    return e2e.find_all(content(program), "text", name_starts=label)


# --- the request, screen by screen -------------------------------------------------------------

def fill_persons(program):
    enter_fields(program, list(FILER.items()))
    answer(program, FILER_ANSWERS)
    next_screen(program, "Persoonlijke gegevens van uw fiscale partner")
    enter_fields(program, list(PARTNER.items()))
    answer(program, PARTNER_ANSWERS)
    next_screen(program, "Inkomsten in 2013")


def fill_incomes(program):
    """The incomes of box 1: the wage for both, the home; then the wages and the home."""
    # The wage, who had it (the filer: "u"), then the home.
    tick(program, 0, 13)
    tick(program, 1, 13)
    tick(program, 12, 13)
    # The ticked incomes open their own screens, the wages first.
    next_screen(program, "Loon en uitkeringen")
    fill_wage(program, FILER_EMPLOYER, FILER_WAGE)
    open_task(program, "Eigen woning", "Eigen woning", within="Uw inkomsten")
    answer(program, [("Was de woning helemaal van u (of van u en uw fiscale partner samen)?",
                      "Ja")])
    # The first period row: from, to (the whole year, filled in), the WOZ value, its figure.
    row = first_row_fields(program)
    check_equal([e2e.text(field) for field in row[:2]], ["01-01", "31-12"], "the home's period")
    enter(program, row[2], HOME_VALUE)
    enter_fields(program, [("Rente en kosten van leningen voor de woning", MORTGAGE_INTEREST)])
    next_screen(program)

    open_task(program, "Inkomsten van uw fiscale partner", "Inkomsten in 2013",
              within="Uw inkomsten")
    click(tick_boxes(program)[2])
    next_screen(program)
    open_task(program, "Loon en uitkeringen", "Loon en uitkeringen", occurrence=1,
              within="Inkomsten van uw fiscale partner")
    fill_wage(program, PARTNER_EMPLOYER, PARTNER_WAGE)


def fill_wage(program, employer, wage):
    """The first employer's row: its fields read their heading and ", regel 1"."""
    row = first_row_fields(program)
    enter(program, row[0], employer)
    enter(program, row[1], wage)
    total = program.wait_for("text", "Totaal loon uit dienstbetrekking", root=content(program))
    e2e.wait_until(lambda: amount(e2e.text(total)) == int(wage), f"the total wage {wage}")
    next_screen(program)


def fill_savings(program):
    open_task(program, "Sparen en beleggen", "Sparen en beleggen")
    answer(program, [("Hebt u of Els de Vries op 1 januari 2013 bezittingen of schulden, zoals "
                      "spaargeld, aandelen, een tweede woning of een lening?", "Ja")])
    enter_fields(program, [("Bank-, giro- en spaartegoeden in Nederland", SAVINGS)])
    answer(program, [("Hebt u of Els de Vries op 1 januari 2013 groene beleggingen?", "Nee")])
    next_screen(program)


def fill_division(program):
    open_task(program, "Verdeling tussen u en uw fiscale partner", "Verdeling tussen u en")
    home = fields_named(program, "Eigen woning")
    savings = fields_named(program, "Sparen en beleggen")
    check(len(home) == 3 and len(savings) == 3,
          f"the division shows {len(home)} home and {len(savings)} savings fields")
    enter(program, home[1], HOME_SHARE)
    enter(program, savings[1], SAVINGS_SHARE)
    next_screen(program)


def fill_request(program):
    fill_persons(program)
    fill_incomes(program)
    fill_savings(program)
    fill_division(program)


# --- a single filer's whole request --------------------------------------------------------------

# The questions the send cases' single filer still has to answer after the filer's screen, by
# the screen that asks them; every other screen is accepted as it opens.
WHOLE_REQUEST_ANSWERS = {
    "Sparen en beleggen": [
        ("Hebt u op 1 januari 2013 bezittingen of schulden, zoals spaargeld, aandelen, een "
         "tweede woning of een lening?", "Nee"),
        ("Hebt u op 1 januari 2013 groene beleggingen?", "Nee"),
    ],
    "Heffingskortingen": [
        ("Woonde er in 2013 een kind bij u dat geboren is na 31 december 1994?", "Nee"),
    ],
}


def choose_either_mode(program, main, question, answer, screen_reader):
    """Chooses the answer as the mode shows the question: radio buttons, or with -A a list
    chosen as a screen reader selects in it."""
    if not screen_reader:
        send.choose(program, question, answer)
        return
    choices = program.wait_for("combo box", question, root=content(program, main))
    names = [e2e.name(item) for item in e2e.find_all(choices, "menu item", shown=False)]
    check(answer in names, f"{question!r} offers {names}, not {answer!r}")
    check(choices.querySelection().selectChild(names.index(answer)),
          f"{answer!r} could not be chosen")


def fill_whole_request(program, main, screen_reader):
    """The send cases' single filer with every task done, from the first screen a new start
    shows: the filer's screen filled in, each screen after it accepted with "Verder" (its open
    questions answered first) until the send screen opens."""
    area = content(program, main)
    send.enter(program, program.wait_for("text", "Naam", root=area), send.FILER_NAME)
    send.enter(program, program.wait_for("text", "Burgerservicenummer", root=area),
               send.FILER_NUMBER)
    send.enter(program, program.wait_for("text", name_starts="Geboortedatum", root=area),
               send.FILER_BORN)
    # Into the next field, so that the birth date is checked and stored as well.
    click(program.wait_for("text", "Straat en huisnummer", root=area))
    for question, answer in send.FILER_ANSWERS:
        choose_either_mode(program, main, question, answer, screen_reader)
    screen = next_screen(program, main=main)
    while not screen.startswith(f"{e2e.TITLE} - {send.SEND_TASK}"):
        shown = screen[len(f"{e2e.TITLE} - "):]
        for question, answer in WHOLE_REQUEST_ANSWERS.get(shown, []):
            choose_either_mode(program, main, question, answer, screen_reader)
        screen = next_screen(program, main=main)
