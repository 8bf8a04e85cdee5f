#!/usr/bin/python3
"""Keyboard and screen reader beyond the task screens: the windows above the main window (the
note of a question and of Instellingen's data folder, the help viewer, also asked from the note,
the print preview, the file manager), plain and in screen-reader mode (-A), one start of the
program for each mode, the pointer parked outside every window after each start. For each
window of the table:
  - it opens as the user opens it, by the keys (Shift+F1 and F1 on the first question, F1 in the
    note, F2 and F5 for Instellingen and the file screen, the print popup's "Eerst een
    afdrukvoorbeeld tonen") and takes the keyboard itself (the test display runs no window
    manager, and the case hands it to no window), on the stop the table names; plain, the note
    takes it when the user clicks into its page
  - it lies wholly on the display
  - Tab goes round its stops and comes back, Shift+Tab goes the same way back (the help viewer:
    on each page of its notebook, Right on the notebook's tabs going on to the next); every stop
    the table names is reached both ways, every stop reached has a name of its own (read over
    the accessibility bus, as a screen reader reads it) and reads as focused, and the focus
    never leaves the window; the file manager's list reads its rows as items, each named by what
    it shows, the selected one selected, and Down and Up move the selection with the focus
  - its closing key (Shift+F1 for the note, with -A Escape as well; Control+W for the help
    viewer; Escape for the preview and the file manager) closes it, also pressed on the note's
    buttons, and the window below has the keyboard again with the focus on one of its objects
    (for the note: the question or instruction button it was opened from; the note for the help
    asked from it): each window hands it back itself; plain, Shift+F1 on the question closes the
    note it opened as well
Then a send that fails, its filing service's address refusing every connection (the loopback
filing server installs the address), started with Return on "Verzenden" (with -A through the
button's accessible action, as a screen reader or voice control presses it: the action answers
at once) and answered with the keys alone: each message of the send (the question about the open
tasks, the send's failure) takes the keyboard, on its preselected button, and once the last is
answered the main window has the keyboard again, with the focus on a named object of it, and Tab
goes on from there. The send fails twice in each mode: an incomplete request (the question
first) and, after a new start, the request filled in whole, which asks nothing (sent with the
button, then with F3): then the focus is back on the very object that had it before the send.
The stops each walk went round are printed; the failures are gathered over all windows first.

  case_reach_windows.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER FILING_SERVER"""
import glob
import os
import shutil
import sys
import time

import pyatspi

import e2e_driver as e2e
from e2e_driver import check
import reach_support as reach
import fill_support as fill
import send_support as send

# The first question of the first task's screen: the note and the help are opened from it.
QUESTION = "Naam"
# The stops of the print preview on its first page: its bar (the page buttons that cannot go
# anywhere from there are passed by) and the page itself.
PREVIEW_STOPS = ["Afdrukken", "Eerste pagina", "Pagina", "Uitzoomen", "Zoomen", "Inzoomen",
                 "Sluiten", "Afdrukvoorbeeld"]
# The help viewer on each page of its notebook (Right on the notebook's tabs goes on to the
# next): the toolbar's usable buttons, the notebook, the notebook page's parts and the shown
# page.
VIEWER_ALWAYS = ["Inhoud tonen of verbergen", "Afdrukken", "Opties", "Inhoud, index en zoeken",
                 "Pagina"]
VIEWER_PAGES = [
    VIEWER_ALWAYS + ["Bladwijzers", "Bladwijzer toevoegen", "Bladwijzer verwijderen", "Inhoud"],
    VIEWER_ALWAYS + ["Trefwoord", "Trefwoord zoeken", "Alle trefwoorden tonen", "Index"],
    VIEWER_ALWAYS + ["Zoektekst", "Zoeken in", "Hoofdlettergevoelig", "Alleen hele woorden",
                     "Zoeken", "Zoekresultaten"],
]
NOTEBOOK = "Inhoud, index en zoeken"
# The note: its page (read as the explanation's text) and the button that closes it; outside
# screen-reader mode the help button below the page as well.
NOTE_TEXT = "achternaam"
NOTE_CLOSE = "Toelichting verbergen"
NOTE_HELP = "Meer hulp knop"
# The question's instruction button.
INSTRUCTION = f"Invulinstructie bij {QUESTION}"
# The file screen's answer that opens the file manager; the file manager's list.
OPEN_SAVED = "Een opgeslagen verzoek openen"
FILE_LIST = "Kies een bestand"
# Instellingen's button that chooses the folder the requests are saved in: it carries the
# folder's explanation.
DATA_FOLDER = "Andere map kiezen knop"
# Tab presses one round may take before it counts as lost.
MOST_STEPS = 40
# How long a key may take to show the focus on its next stop before that stop counts as one
# that does not read as focused.
UNSEEN_WAIT = e2e.WAIT / 4


class Window:
    """One row of the table: the window; how the keys open it, and in which modes; the stop that
    has the keyboard as it opens (read over the bus; None: not asked); which stops its rounds
    must reach (one round for each page of its notebook) and what else is checked while it is
    open; the key that closes it, pressed on the stop `closing_on` (None: where the rounds
    ended); the window that has the keyboard again afterwards (`back_in`; None: the main window)
    and its object that has the focus then (None: any named one); what is done after the row
    (the windows the opening went through closed again). Every window lies wholly on the
    display."""

    def __init__(self, what, opening, rounds, closing, modes=("plain", "-A"), closing_on=None,
                 back_on=None, takes=None, inside=None, back_in=None, after=None):
        self.what = what
        self.opening = opening
        self.rounds = rounds
        self.closing = closing
        self.modes = modes
        self.closing_on = closing_on
        self.back_on = back_on
        self.takes = takes
        self.inside = inside
        self.back_in = back_in
        self.after = after


def first_question(program, main):
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    return program.focus(program.wait_for("text", QUESTION, root=content))


def open_note(program, main, screen_reader, opener=first_question, enter=True):
    """Shift+F1 on the opener (the question, or its instruction button) opens the note: with -A
    it takes the keyboard on its page; plain the user clicks into the page (unless `enter` is
    false: the keyboard then stays on the opener)."""
    opener(program, main)
    e2e.key("shift+F1")
    note = program.window("Toelichting", "frame")
    if not screen_reader and enter:
        # The user clicks into the page, which takes the keyboard.
        send.click(program.wait_for("scroll pane", root=note, where=is_stop))
    return note


def instruction_button(program, main):
    """The question's instruction button, reached with the keys from the question."""
    first_question(program, main)
    return walk_to(main, INSTRUCTION, "shift+Tab")


def open_instruction_note(program, main, screen_reader):
    return open_note(program, main, screen_reader, opener=instruction_button)


def open_note_staying(program, main, screen_reader):
    return open_note(program, main, screen_reader, enter=False)


def open_help(program, main, _screen_reader):
    first_question(program, main)
    e2e.key("F1")
    viewer = program.window(where=lambda window: e2e.name(window).startswith("Help: "))
    return viewer


def choose(program, popup, screen_reader, question, answer):
    """The answer to the popup's question: a radio button (plain) or an item of the question's
    list (-A), chosen as a screen reader chooses it."""
    if not screen_reader:
        send.choose(program, question, answer)
        return
    choices = program.wait_for("combo box", question, root=popup)
    items = e2e.find_all(choices, "menu item", shown=False)
    names = [e2e.name(item) for item in items]
    check(answer in names, f"{question!r} offers {names}, not {answer!r}")
    check(choices.querySelection().selectChild(names.index(answer)),
          f"{answer!r} could not be chosen")


def open_preview(program, main, screen_reader):
    # The print button shows once the request has its persons (filled in by the plain start, and
    # kept for the second).
    if e2e.find_one(main, "push button", "Afdrukken knop") is None:
        fill.fill_persons(program)
    program.press_button("Afdrukken knop")
    popup = program.window("Afdrukken")
    choose(program, popup, screen_reader, "Wat wilt u afdrukken?", "Uw verzoek")
    choose(program, popup, screen_reader, "Waar wilt u het afdrukken?", "Op de printer")
    box = program.wait_for("check box", "Eerst een afdrukvoorbeeld tonen", root=popup)
    program.press(box)
    e2e.wait_until(lambda: e2e.is_checked(box), "the preview ticked")
    program.press_button("OK knop", root=popup)
    program.wait_gone(popup, "the print popup")
    preview = program.window("Cijnshuis document", "frame", timeout=e2e.START_WAIT)
    return preview


def saved_requests(program):
    return glob.glob(os.path.join(program.home, "Documents", "Cijnshuis", "Tarvalon", "2013",
                                  "*.xrd"))


def open_file_manager(program, main, screen_reader):
    """F5 opens "Bestanden"; "Een opgeslagen verzoek openen" chosen and OK pressed by the keys
    opens the file manager on the folder of the saved requests: the request saved as its screens
    were accepted, and a copy of it saved earlier, so that the list has two rows that read
    apart."""
    saved = e2e.wait_until(lambda: saved_requests(program), "a saved request")
    copy = os.path.join(os.path.dirname(saved[0]), "eerder.xrd")
    if not os.path.exists(copy):
        shutil.copyfile(saved[0], copy)
        earlier = time.time() - 40 * 24 * 3600
        os.utime(copy, (earlier, earlier))
    e2e.wait_until(lambda: focused_in(main), "the focus in the main window")
    e2e.key("F5")
    popup = program.window("Bestanden")
    e2e.wait_until(lambda: e2e.has_state(popup, pyatspi.STATE_ACTIVE), "the file popup active")
    if screen_reader:
        # The answers are the items of the question's list: Home chooses the first.
        choices = walk_to(popup, lambda node: e2e.role(node) == "combo box", "Tab")
        e2e.key("Home")
        e2e.wait_until(lambda: chosen_item(choices) == OPEN_SAVED,
                       f"{OPEN_SAVED!r} chosen, not {chosen_item(choices)!r}")
    else:
        radio = walk_to(popup, OPEN_SAVED, "Tab")
        e2e.key("space")
        e2e.wait_until(lambda: e2e.is_checked(radio), f"{OPEN_SAVED!r} chosen")
    walk_to(popup, "OK knop", "Tab")
    e2e.key("Return")
    program.wait_gone(popup, "the file popup")
    return program.window("Bestandsbeheer")


def chosen_item(choices):
    try:
        return e2e.name(choices.querySelection().getSelectedChild(0))
    except Exception:
        return None


def check_file_list(program, window, what, failures):
    """Shift+Tab from OK to the list: it reads as a list named for what it holds, each row an
    item named by what it shows, the selected one selected and focused; Down and Up move the
    selection, the row moved to focused (a screen reader reads it)."""
    try:
        files = walk_to(window, FILE_LIST, "shift+Tab")
        check(e2e.role(files) == "list", f"the file list is a {e2e.role(files)}")
        rows = e2e.find_all(files, "list item", shown=False)
        names = [said(row) for row in rows]
        print(f"{what}: the rows {names}", flush=True)
        check(len(rows) >= 2, f"the list shows {names}")
        for row in rows:
            check(reach.name_problem(row) is None and "Naam " in said(row),
                  f"a row reads {said(row)!r}")
        check(len(set(names)) == len(names), f"two rows read alike: {names}")
        start = e2e.wait_until(lambda: selected_row(files), "a selected row")
        index = names.index(said(start))
        for keys, to in (("Down", index + 1), ("Up", index)):
            e2e.key(keys)
            e2e.wait_until(lambda: said(selected_row(files)) == names[to] and
                           e2e.is_focused(selected_row(files)),
                           f"{keys} to select and focus {names[to]!r}, not "
                           f"{said(selected_row(files))!r}")
            print(f"{what}: {keys} reads {names[to]!r}", flush=True)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")


def selected_row(files):
    chosen = [row for row in e2e.find_all(files, "list item", shown=False)
              if e2e.has_state(row, pyatspi.STATE_SELECTED)]
    return chosen[0] if len(chosen) == 1 else None


def open_help_from_note(program, main, screen_reader):
    """With -A the note has the keyboard and says F1 gives more help: F1 there opens the help
    of its question."""
    open_note(program, main, screen_reader)
    e2e.key("F1")
    return program.window(where=lambda window: e2e.name(window).startswith("Help: "))


def the_note(program, _main):
    return program.window("Toelichting", "frame")


def close_note(program, main):
    """The note closed by its key, the keyboard back on the question."""
    note = the_note(program, main)
    e2e.key("Escape")
    program.wait_gone(note, "the note")
    e2e.wait_until(lambda: focused_name_in(main) == QUESTION, "the focus back on the question")


def open_settings_note(program, main, screen_reader):
    """F2 opens Instellingen; Shift+F1 on the button of its data folder opens that one's note
    (with -A it takes the keyboard, plain the keyboard stays on the button)."""
    e2e.wait_until(lambda: focused_in(main), "the focus in the main window")
    e2e.key("F2")
    popup = program.window("Instellingen")
    e2e.wait_until(lambda: e2e.has_state(popup, pyatspi.STATE_ACTIVE), "Instellingen active")
    walk_to(popup, DATA_FOLDER, "Tab")
    e2e.key("shift+F1")
    return program.window("Toelichting", "frame")


def the_settings(program, _main):
    return program.window("Instellingen")


def close_settings(program, main):
    popup = the_settings(program, main)
    e2e.key("Escape")
    program.wait_gone(popup, "Instellingen")
    program.keyboard_back(main)


def note_rounds(screen_reader):
    # With -A the help button gives way to a sentence of the page.
    return [[NOTE_TEXT, NOTE_CLOSE] + ([] if screen_reader else [NOTE_HELP])]


# Every window above the main window that this walk reaches, one row each (a window opened
# from another has a row of its own); a new window kind gets its row here.
WINDOWS = [
    Window("the note", open_note, note_rounds, "shift+F1", back_on=QUESTION),
    Window("the note", open_note, note_rounds, "Escape", modes=("-A",), back_on=QUESTION),
    # Closed from its own button, and from the instruction button that opened it.
    Window("the note", open_note, note_rounds, "shift+F1", closing_on=NOTE_CLOSE,
           back_on=QUESTION),
    Window("the note", open_note, note_rounds, "Escape", modes=("-A",), closing_on=NOTE_CLOSE,
           back_on=QUESTION),
    Window("the note of the instruction button", open_instruction_note, note_rounds, "shift+F1",
           modes=("plain",), closing_on=NOTE_HELP, back_on=INSTRUCTION),
    # With -A the note puts the focus on its question as it opens, before its page takes the
    # keyboard (the instruction button gets it back only outside screen-reader mode).
    Window("the note of the instruction button", open_instruction_note, note_rounds, "shift+F1",
           modes=("-A",), closing_on=NOTE_CLOSE, back_on=QUESTION),
    Window("the note of the instruction button", open_instruction_note, note_rounds, "Escape",
           modes=("-A",), closing_on=NOTE_CLOSE, back_on=QUESTION),
    # Plain, the keyboard stays on the question: Shift+F1 there closes the note again.
    Window("the note left to the question", open_note_staying, lambda _sr: [], "shift+F1",
           modes=("plain",), back_on=QUESTION),
    Window("the help viewer", open_help, lambda _sr: VIEWER_PAGES, "ctrl+w"),
    # With -A the note hides its help button and tells of F1: F1 opens the help of its question.
    Window("the help viewer asked from the note", open_help_from_note, lambda _sr: [], "ctrl+w",
           modes=("-A",), back_in=the_note, back_on=lambda node: NOTE_TEXT in said(node),
           after=close_note),
    # Instellingen stands near the display's left edge, the note of its data folder left of the
    # folder's button. (The button shows only until the request is first saved: before the
    # preview's persons, in plain mode, whose start the second one continues.)
    Window("the note of Instellingen's data folder", open_settings_note, lambda _sr: [],
           "shift+F1", modes=("plain",), back_in=the_settings, back_on=DATA_FOLDER,
           after=close_settings),
    Window("the print preview", open_preview, lambda _sr: [PREVIEW_STOPS], "Escape"),
    # After the print preview: the request has its persons, saved as their screens were accepted.
    Window("the file manager", open_file_manager, lambda _sr: [], "Escape", takes="OK",
           inside=check_file_list),
]


def is_stop(node):
    return e2e.is_showing(node) and e2e.has_state(node, pyatspi.STATE_FOCUSABLE)


def focused_in(window):
    return e2e.find_one(window, where=e2e.is_focused)


def next_notebook_page(program, window):
    """Tab to the notebook's tabs, Right to its next page (the focus stays on the tabs)."""
    for _ in range(MOST_STEPS):
        node = e2e.wait_until(lambda: focused_in(window), f"the focus in {e2e.name(window)!r}")
        if e2e.role(node) == "page tab list" and said(node) == NOTEBOOK:
            break
        e2e.key("Tab")
        e2e.wait_until(lambda: focused_in(window) is not None and
                       reach.identity(focused_in(window)) != reach.identity(node),
                       f"Tab to move on from {e2e.describe(node)}")
    else:
        raise e2e.CaseFailure(f"Tab never came to the notebook {NOTEBOOK!r}")
    tabs = node
    before = selected_tab(tabs)
    e2e.key("Right")
    e2e.wait_until(lambda: selected_tab(tabs) not in (None, before),
                   f"Right to show the notebook's page after {before!r}")


def go_round(program, window, keys):
    """Presses the keys from the focused stop until the focus comes back to it; the stops in
    their order. A stop outside the window ends the round."""
    start = e2e.wait_until(lambda: focused_in(window), f"the focus in {e2e.name(window)!r}")
    stops = [start]
    node = start
    unseen = 0
    for _ in range(MOST_STEPS):
        e2e.key(keys)
        before = reach.identity(node)

        def moved():
            now = focused_in(window) or program.focused()
            return now if now is not None and reach.identity(now) != before else None
        try:
            node = e2e.wait_until(moved, f"{keys} to move on from {e2e.describe(node)}",
                                  timeout=UNSEEN_WAIT)
        except e2e.CaseFailure:
            # A stop that does not read as focused: a screen reader says nothing there. It is
            # noted (as None after the stop before it) and the round goes on from it.
            unseen += 1
            if focused_in(window) is not None or unseen > 2:
                raise e2e.CaseFailure(f"{keys} did not move on from {e2e.describe(node)}; "
                                      f"{e2e.name(window)!r} shows:\n{e2e.dump(window)}") \
                    from None
            stops.append(None)
            continue
        unseen = 0
        if focused_in(window) is None:
            raise e2e.CaseFailure(f"{keys} left {e2e.name(window)!r} for {e2e.describe(node)}")
        if reach.identity(node) == reach.identity(start):
            return stops
        stops.append(node)
    raise e2e.CaseFailure(f"{keys} from {e2e.describe(start)} never came back in {MOST_STEPS} "
                          f"presses: {[e2e.describe(n) for n in stops[-8:]]}")


def said(node):
    return reach.words(e2e.name(node))


def selected_tab(tabs):
    for tab in tabs:
        if e2e.has_state(tab, pyatspi.STATE_SELECTED):
            return said(tab)
    return None


def check_round(program, window, what, wanted_stops, failures):
    """Tab and Shift+Tab round the window from where the focus is: every wanted stop reached
    both ways, the same stops each way, every stop named."""
    forward = go_round(program, window, "Tab")
    backward = go_round(program, window, "shift+Tab")
    names = [said(node) if node is not None else None for node in forward]
    print(f"{what}: Tab {names}", flush=True)
    print(f"{what}: Shift+Tab {[said(n) if n is not None else None for n in backward]}",
          flush=True)
    for keys, stops in (("Tab", forward), ("Shift+Tab", backward)):
        for before, node in zip(stops, stops[1:]):
            if node is None and before is not None:
                failures.append(f"{what}: {keys} after {said(before)!r} put the focus on a stop "
                                "that does not read as focused")
    forward = [node for node in forward if node is not None]
    backward = [node for node in backward if node is not None]
    names = [said(node) for node in forward]
    for node in forward + backward:
        if reach.name_problem(node) is not None:
            failures.append(f"{what}: {reach.name_problem(node)} on a stop: {e2e.describe(node)}")
    for wanted in wanted_stops:
        for keys, stops in (("Tab", forward), ("Shift+Tab", backward)):
            if not any(said(node) == wanted or (wanted == NOTE_TEXT and wanted in said(node))
                       for node in stops):
                failures.append(f"{what}: {keys} never reached {wanted!r}")
    # Back the same way: the same stops, the other way round.
    if [reach.identity(n) for n in forward[1:]] != \
            [reach.identity(n) for n in reversed(backward[1:])]:
        failures.append(f"{what}: Shift+Tab went round {[said(n) for n in backward]}, not the "
                        f"way back of {names}")


def check_on_display(window, what, failures):
    """The window lies wholly on the display (it may take a moment to be placed)."""
    width, height = e2e.display_size()

    def inside():
        x, y, w, h = e2e.extents(window)
        return w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= width and y + h <= height
    try:
        e2e.wait_until(inside, f"{e2e.name(window)!r} wholly on the {width}x{height} display, "
                               f"not at {e2e.extents(window)}", timeout=e2e.WAIT / 4)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")


def check_takes_keyboard(window, row, what, failures):
    """The window is active as it opens, with the focus on the named stop."""
    try:
        e2e.wait_until(lambda: e2e.has_state(window, pyatspi.STATE_ACTIVE) and
                       focused_name_in(window) == row.takes,
                       f"the keyboard on {row.takes!r} as it opens, not on "
                       f"{focused_name_in(window)!r} (the window "
                       f"{'' if e2e.has_state(window, pyatspi.STATE_ACTIVE) else 'not '}active)")
        print(f"{what}: takes the keyboard on {row.takes!r}", flush=True)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")


def is_named(node, wanted):
    """Whether the object is said as `wanted`, or `wanted` answers true for it."""
    return wanted(node) if callable(wanted) else said(node) == wanted


def check_window(program, main, mode, row, failures):
    screen_reader = mode == "-A"
    started = time.monotonic()
    try:
        window = row.opening(program, main, screen_reader)
    except e2e.CaseFailure as failure:
        failures.append(f"{mode} {row.what}: did not open: {failure}")
        close_all_but(program, main)
        return
    title = e2e.name(window)
    closing = f"{row.closing}" + (f" on {row.closing_on!r}" if row.closing_on else "")
    what = f"{mode} {row.what} ({title!r}, closed with {closing})"
    check_on_display(window, what, failures)
    if row.takes is not None:
        check_takes_keyboard(window, row, what, failures)
    for page, wanted_stops in enumerate(row.rounds(screen_reader)):
        if page > 0:
            next_notebook_page(program, window)
        check_round(program, window, f"{what}, round {page + 1}", wanted_stops, failures)
    if row.inside is not None:
        row.inside(program, window, what, failures)
    try:
        if row.closing_on is not None:
            walk_to(window, row.closing_on, "Tab")
        e2e.key(row.closing)
        program.wait_gone(window, f"{title!r} after {row.closing}")
        # The window below has the keyboard again, its focused object showing it.
        back = row.back_in(program, main) if row.back_in is not None else main
        e2e.wait_until(lambda: e2e.has_state(back, pyatspi.STATE_ACTIVE),
                       f"{e2e.name(back)!r} active again")
        node = e2e.wait_until(lambda: focused_in(back), f"the focus back in {e2e.name(back)!r}")
        print(f"{what}: the focus back on {e2e.describe(node)} "
              f"after {time.monotonic() - started:.1f} s", flush=True)
        if row.back_on is not None:
            e2e.wait_until(lambda: focused_in(back) is not None and
                           is_named(focused_in(back), row.back_on),
                           f"the focus back on {row.back_on!r}, not {focused_name_in(back)!r}")
        if row.after is not None:
            row.after(program, main)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")
        close_all_but(program, main)


def close_all_but(program, main):
    """The windows above the main window out of the way for the next row."""
    for other in program.windows():
        if e2e.is_showing(other) and other != main and \
                not e2e.name(other).startswith(e2e.TITLE):
            program.close_window(other)
            program.wait_gone(other, e2e.name(other))


# --- a send that fails ---------------------------------------------------------------------------

QUESTION_BOX = "Let op!"
# How the send's failure begins.
FAILED_PLACING = "Het klaarzetten van uw verzoek is niet gelukt."


def focused_name_in(window):
    node = focused_in(window)
    return said(node) if node is not None else None


def walk_to(window, wanted, keys):
    """Presses the keys from where the focus is in the window until the named object (or the
    one `wanted` answers true for) has it."""
    for _ in range(MOST_STEPS):
        node = e2e.wait_until(lambda: focused_in(window), f"the focus in {e2e.name(window)!r}")
        if is_named(node, wanted):
            return node
        e2e.key(keys)
        e2e.wait_until(lambda: focused_in(window) is not None and
                       reach.identity(focused_in(window)) != reach.identity(node),
                       f"{keys} to move on from {e2e.describe(node)}")
    raise e2e.CaseFailure(f"{keys} never came to {wanted!r} in {e2e.name(window)!r}")


def answer_by_key(program, what, title, text_starts, button, keys, failures):
    """The message box of that title (any, when None) whose text begins so: it has the keyboard
    on its button `button` as it opens; the keys answer it; then the main window has the
    keyboard again, the focus on one of its objects, and Tab goes on. False when it went
    wrong (the failure noted)."""
    box = program.message_box(title=title)
    text = program.message_text(box)
    if not text.startswith(text_starts):
        failures.append(f"{what}: the box {e2e.name(box)!r} says {text!r}")
    try:
        program.answer_by_keys(box, button, keys)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")
        program.answer(box, button)
        return False
    return True


def keyboard_back(program, main, what, failures):
    """After the last box: the main window has the keyboard, the focus on one of its objects
    that a screen reader names (never a bare panel), and Tab goes on from it. What is said of
    that object; None when it went wrong (the failure noted)."""
    try:
        node = program.keyboard_back(main)
        print(f"{what}: the focus back on {e2e.describe(node)}", flush=True)
        back = said(node)
        check(back, f"the focus back on {e2e.describe(node)}, of which nothing is said")
        e2e.key("Tab")
        e2e.wait_until(lambda: focused_in(main) is not None and
                       reach.identity(focused_in(main)) != reach.identity(node),
                       f"Tab to move on from {e2e.describe(node)}")
        return back
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")
        return None


def open_send_task(program, main, screen_reader):
    """Plain: from the task list's entry; -A: from the "Navigatie" menu, by the keyboard."""
    if not screen_reader:
        send.open_task(program, send.SEND_TASK, "Verzenden")
        return
    key = next(key for key, _ in reach.navigation_items(program, main)
               if key[0][-1].startswith(send.SEND_TASK))
    check(reach.open_from_menu(program, main, key) is not None, "the send task did not open")


def check_failed_send(program, main, mode, complete, failures, key=None):
    """The send fails: an incomplete request asks first whether to go on (Ja), a complete one
    goes at once. A complete request's send leaves the keyboard, after the failure's box, on the
    control that had it before the send; an incomplete one's question belongs to the screen, and
    after it the focus goes to the screen's first named control, where the failure's box leaves
    it. With `key` the send screen's key starts the send wherever the focus is."""
    screen_reader = mode == "-A"
    what = f"{mode} a failed send of a{' complete' if complete else 'n incomplete'} request"
    if key is not None:
        what += f" by {key}"
    if not complete:
        open_send_task(program, main, screen_reader)
    if key is not None:
        had_it = said(e2e.wait_until(lambda: focused_in(main), "the focus in the main window"))
        e2e.key(key)
    elif screen_reader:
        # Pressed as a screen reader or voice control presses it, through its action, which
        # answers at once: the question then runs outside the bus's call, and the keys answer it.
        button = program.wait_for("push button", "Verzenden knop", root=main,
                                  where=e2e.is_sensitive)
        had_it = said(e2e.wait_until(lambda: focused_in(main), "the focus in the main window"))
        e2e.do_action(button, "click", "press", "activate")
    else:
        had_it = said(walk_to(main, "Verzenden knop", "Tab"))
        e2e.key("Return")
    # Nee is preselected; Ja is left of it.
    if not complete and not answer_by_key(program, f"{what}, the question", QUESTION_BOX,
                                          "Niet alle onderdelen", "Nee", ["shift+Tab", "Return"],
                                          failures):
        return
    if answer_by_key(program, f"{what}, its failure", None, FAILED_PLACING, "OK",
                     ["Return"], failures):
        back = keyboard_back(program, main, what, failures)
        if complete and back is not None and back != had_it:
            failures.append(f"{what}: the focus came back on {back!r}, not on {had_it!r}")


def case(run):
    failures = []
    printed = run.folder("printer")
    installation, home = run.install(), run.home()
    # The filing service's address refuses every connection (the shipped edition: the request is
    # placed for signing).
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), "signing",
                               "unreachable")
    try:
        for mode in ("plain", "-A"):
            screen_reader = mode == "-A"
            program = run.start(installation, home,
                                arguments=["-A"] if screen_reader else [],
                                font=e2e.user_font(),
                                environment={
                                    # Should the preview print after all, it goes into a file.
                                    "TARVALON_PRINT_FILE": os.path.join(printed, "printer.ps")})
            main = reach.main_window(program, screen_reader)
            e2e.park_pointer()
            for row in WINDOWS:
                if mode in row.modes:
                    check_window(program, main, mode, row, failures)
            check_failed_send(program, main, mode, False, failures)
            send.close(program)
            # A new request, filled in whole, fails to go as well.
            program = run.start(installation, run.home(f"home-complete{mode}"),
                                arguments=["-A"] if screen_reader else [],
                                font=e2e.user_font())
            main = reach.main_window(program, screen_reader)
            e2e.park_pointer()
            fill.fill_whole_request(program, main, screen_reader)
            check_failed_send(program, main, mode, True, failures)
            check_failed_send(program, main, mode, True, failures, key="F3")
            send.close(program)
    finally:
        server.stop()
    check(not failures, "\n".join(failures))


if __name__ == "__main__":
    SERVER = sys.argv[4]
    sys.exit(send.run_case_without_secrets(case))
