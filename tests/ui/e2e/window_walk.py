"""The walk of one window above the main window, as a keyboard user meets it: the shape of a row
of the windows' table (case_reach_windows.py) and what is checked of every row.

For each row, in the mode its start runs in:
  - it opens by the keys and takes the keyboard itself (with no window manager on the test
    display nothing else hands it over, and the case hands it to no window): it reads as the
    active window on the accessibility bus with the focus on a named object of it (the one the
    row names, if any)
  - it lies wholly on the display, with the frame a window manager adds round it
  - Tab goes round its stops and comes back and Shift+Tab goes the same way back (in a popup,
    where Tab goes no further than its last stop, Tab goes to that stop and Shift+Tab back; in
    a dialog of the library's own Tab alone: its order is the library's); every stop reached is
    said (its name, else what labels it, for a list or a row of tabs its chosen entry) and
    reads as focused, and the focus never leaves the window; a row of a box reads its stops
    instead (every object of it that can take the focus is said): a Tab there leaves the focus
    where it is, which only a deadline could tell
  - its closing keys close it, whatever the user chose; the box that follows, if one does, takes
    the keyboard on its button and is answered by the keys; then the window it stood over is
    active again with the focus on the object that had it as it opened (or the one the row
    names)
The failures are gathered, not raised: a row that goes wrong closes what it left open, and the
next row goes on."""
import os
import time

import pyatspi

import e2e_driver as e2e
from e2e_driver import check
import reach_support as reach

# Tab presses one round or one walk to a stop may take before it counts as lost.
MOST_STEPS = 40
# How long a key may take to show the focus on its next stop before that stop counts as one
# that does not read as focused (and Tab as going no further, walking to a stop).
UNSEEN_WAIT = e2e.WAIT / 4
# The notebook of the help viewer: Right on its tabs goes on to its next page.
NOTEBOOK = "Inhoud, index en zoeken"


# The titles of the windows the rows walked, the boxes that followed included (the windows the
# gate saw are held against them: check_window_kinds.py).
walked = set()


class Opened:
    """A window as its row opened it: the window, the window it stands over (None: the main
    window), and what was said of the object that had the keyboard there as it opened (None:
    the row names what has it again)."""

    def __init__(self, window, over=None, had=None):
        self.window = window
        self.over = over
        self.had = had


# A row's `back_on` when the object that had the keyboard as the window opened must have it
# again.
HAD = "the object that had the keyboard"
# A row's `rounds` when its stops are read instead of walked; when they are walked in another
# row of the same window (only where the keyboard is as it opens is checked).
READ_STOPS = "read"
TAKES_ONLY = "takes"


def one_round(_screen_reader):
    return [[]]


class Row:
    """One window above the main window, in one way of opening or closing it:
      what      what the row is (the printed lines and the failures say it)
      kinds     where the window comes from: the factory's Create... functions, the window's
                class, the source file of a LibraryDialogRun (check_window_kinds.py lists them
                from the sources and fails on one that no row names)
      start     which start of the program the row runs in (the case's starts, in order)
      opening   (program, main, screen_reader) -> the window or an Opened, by the keys
      closing   the keys that close it (xdotool names), or (program, opened) -> None
      modes     "plain", "-A" or both
      takes     the name of the object that has the keyboard as it opens (None: any named one)
      rounds    (screen_reader) -> the stops each round must reach, one round for each page of
                its notebook; READ_STOPS: its stops read; TAKES_ONLY: no round (another row
                walks the window); None: no round (the keyboard is not in it)
      last      the stop Tab goes no further than (a popup's), where a round is a line
      inside    (program, window, what, failures) -> None: what else is checked while it shows
      closing_on  the stop Tab goes to before the closing keys (None: where the rounds ended)
      box       (title or None, how its text begins, its button, keys) of the box that
                follows the closing
      back_in   (program, main) -> the window that has the keyboard again (None: the one the
                row's window stood over)
      back_on   what is said of the object that has the keyboard again: HAD, a name, a test of
                the object, or None (any named object)
      after     (program, main) -> None: the windows the opening went through closed again
      fonts     "own" (the program's own font), "larger" (a larger one a user may choose) or
                both
      toolkit   for a dialog of the library's own: the roles of the stops the library leaves
                unsaid (the program makes none of its parts); None for the program's windows
      passes    the titles of the windows the opening or the closing goes through without
                walking them: one that goes by itself before a key could reach it (the progress
                window of a send that fails at once), one whose like another row walks"""

    def __init__(self, what, kinds, start, opening, closing, modes=("plain", "-A"), takes=None,
                 rounds=one_round, inside=None, closing_on=None, box=None, back_in=None,
                 back_on=HAD, after=None, fonts=("own", "larger"), last=None, toolkit=None,
                 passes=()):
        self.what = what
        self.kinds = kinds
        self.start = start
        self.opening = opening
        self.closing = closing
        self.modes = modes
        self.takes = takes
        self.rounds = rounds
        self.inside = inside
        self.closing_on = closing_on
        self.box = box
        self.back_in = back_in
        self.back_on = back_on
        self.after = after
        self.fonts = fonts
        self.last = last
        self.toolkit = toolkit
        self.passes = passes


# --- reading --------------------------------------------------------------------------------------

def active(window):
    return e2e.has_state(window, pyatspi.STATE_ACTIVE)


def focused_in(window):
    return e2e.find_one(window, where=e2e.is_focused)


def said(node):
    return reach.words(e2e.name(node)) if node is not None else None


def focused_name(window):
    return said(focused_in(window))


def spoken(node):
    """What a screen reader says of an object: its name, else the objects that label it; for a
    list, table or row of tabs without either, its chosen entries; for an entry, the labels
    inside it."""
    told = said(node)
    if told:
        return told
    told = reach.words(" ".join(e2e.labels_of(node)))
    if told:
        return told
    if e2e.role(node) in ("page tab list", "table", "list", "tree table"):
        try:
            selection = node.querySelection()
            chosen = [said(selection.getSelectedChild(index))
                      for index in range(selection.nSelectedChildren)]
            return " ".join(name for name in chosen if name)
        except Exception:
            return ""
    if e2e.role(node) in ("list item", "table cell", "page tab"):
        return " ".join(said(label) for label in e2e.find_all(node, "label") if said(label))
    return ""


def stop_problem(node, toolkit=None):
    """Why a screen reader says nothing of a stop, or None. In the library's dialogs (`toolkit`:
    the roles it leaves unsaid) anything said will do: a folder named "2013" says what it is."""
    told = spoken(node)
    if toolkit is None:
        return reach.said_problem(told)
    return None if told or e2e.role(node) in toolkit else "no name"


def is_named(node, wanted):
    """Whether the object is said as `wanted`, or `wanted` answers true for it."""
    return wanted(node) if callable(wanted) else said(node) == wanted


def is_stop(node):
    return e2e.is_showing(node) and e2e.has_state(node, pyatspi.STATE_FOCUSABLE)


def keyboard_on(window, what):
    """Waits until the window is active with the focus on one of its objects; answers that."""
    e2e.wait_until(lambda: active(window), f"{what} to be active")
    return e2e.wait_until(lambda: focused_in(window), f"the focus in {what}")


def toolkit_window(program, title, role_name=None):
    """A window of the toolkit's own, found by its title."""
    return program.window(title, role_name, timeout=e2e.START_WAIT)


# The keys that go the other way, where the keys go no further.
OTHER_WAY = {"Tab": "shift+Tab", "Down": "Up"}


def walk_to(window, wanted, keys="Tab"):
    """Presses the keys from where the focus is in the window until the named object (or the
    one `wanted` answers true for) has it; where Tab (Down) goes no further (the last stop of a
    popup), Shift+Tab (Up) the other way."""
    for _ in range(MOST_STEPS):
        node = e2e.wait_until(lambda: focused_in(window), f"the focus in {e2e.name(window)!r}")
        if is_named(node, wanted):
            return node
        e2e.key(keys)
        try:
            e2e.wait_until(lambda: focused_in(window) is not None and
                           reach.identity(focused_in(window)) != reach.identity(node),
                           f"{keys} to move on from {e2e.describe(node)}", timeout=UNSEEN_WAIT)
        except e2e.CaseFailure:
            if keys not in OTHER_WAY:
                raise
            keys = OTHER_WAY[keys]
    raise e2e.CaseFailure(f"the keys never came to {wanted!r} in {e2e.name(window)!r}")


def box_saying(program, title, text_starts):
    """The message box of that title (any, when None) once it shows; its text begins so."""
    box = program.message_box(title=title, timeout=e2e.START_WAIT)
    text = program.message_text(box)
    check(text.startswith(text_starts), f"the box {e2e.name(box)!r} says {text!r}")
    return box


def box_answered(program, title, text_starts, button, keys):
    """The box that follows: it has the keyboard on its button; the keys answer it."""
    program.answer_by_keys(box_saying(program, title, text_starts), button, keys)


# --- the checks -----------------------------------------------------------------------------------

def check_on_display(window, what, failures):
    """The window lies wholly on the display with the frame a window manager adds (it may take a
    moment to be placed). The toolkit gives a top-level window's place on the bus with that
    frame."""
    width, height = e2e.display_size()

    def inside():
        x, y, w, h = e2e.extents(window)
        return w > 0 and h > 0 and x >= 0 and y >= 0 and x + w <= width and y + h <= height
    try:
        e2e.wait_until(inside, f"{e2e.name(window)!r} wholly on the {width}x{height} display, "
                               f"not at {e2e.extents(window)} with its frame",
                       timeout=UNSEEN_WAIT)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")


def check_takes_keyboard(window, row, what, failures):
    """The window is active as it opens, with the focus on a named object (the one the row
    names)."""
    def taken():
        node = focused_in(window)
        if not active(window) or node is None:
            return False
        if row.takes is not None:
            return said(node) == row.takes
        return stop_problem(node, row.toolkit) is None
    try:
        e2e.wait_until(taken, f"the keyboard on {row.takes or 'a named object'!r} as it opens, "
                              f"not on {e2e.describe(focused_in(window))} (the window "
                              f"{'' if active(window) else 'not '}active)")
        print(f"{what}: takes the keyboard on {spoken(focused_in(window))!r}", flush=True)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")


def check_read_stops(window, what, failures):
    """Every showing object of the window that can take the focus is said."""
    stops = e2e.find_all(window, where=is_stop)
    print(f"{what}: the stops {[spoken(node) for node in stops]}", flush=True)
    if not stops:
        failures.append(f"{what}: no object can take the focus")
    for node in stops:
        if stop_problem(node) is not None:
            failures.append(f"{what}: {stop_problem(node)} on a stop: {e2e.describe(node)}")


def go_round(program, window, keys, until=None):
    """Presses the keys from the focused stop until the focus comes back to it, or (a line)
    comes to the stop `until` answers true for; the stops in their order (a line's last one
    too). A stop outside the window ends the round."""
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
        if until is None and reach.identity(node) == reach.identity(start):
            return stops
        stops.append(node)
        if until is not None and until(node):
            return stops
    raise e2e.CaseFailure(f"{keys} from {e2e.describe(start)} never came back in {MOST_STEPS} "
                          f"presses: {[e2e.describe(n) for n in stops[-8:]]}")


def check_round(program, window, what, wanted_stops, failures, row):
    """Tab and Shift+Tab round the window from where the focus is (in a popup: Tab to its last
    stop and Shift+Tab back): every wanted stop reached both ways, the same stops each way,
    every stop said."""
    try:
        if row.toolkit is not None:
            # The library's own order of stops is its affair: one round reads them.
            forward = go_round(program, window, "Tab")
            backward = []
        elif row.last is None:
            forward = go_round(program, window, "Tab")
            backward = go_round(program, window, "shift+Tab")
        else:
            forward = go_round(program, window, "Tab", lambda node: said(node) == row.last)
            first = reach.identity(forward[0])
            backward = go_round(program, window, "shift+Tab",
                                lambda node: reach.identity(node) == first)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")
        return
    print(f"{what}: Tab {[spoken(n) if n is not None else None for n in forward]}", flush=True)
    print(f"{what}: Shift+Tab {[spoken(n) if n is not None else None for n in backward]}",
          flush=True)
    for keys, stops in (("Tab", forward), ("Shift+Tab", backward)):
        for before, node in zip(stops, stops[1:]):
            if node is None and before is not None and row.toolkit is None:
                failures.append(f"{what}: {keys} after {said(before)!r} put the focus on a stop "
                                "that does not read as focused")
    forward = [node for node in forward if node is not None]
    backward = [node for node in backward if node is not None]
    for node in forward + backward:
        problem = stop_problem(node, row.toolkit)
        if problem is not None:
            failures.append(f"{what}: {problem} on a stop: {e2e.describe(node)}")
    for wanted in wanted_stops:
        for keys, stops in (("Tab", forward), ("Shift+Tab", backward)):
            if not any(is_named(node, wanted) for node in stops):
                failures.append(f"{what}: {keys} never reached {wanted!r}")
    if row.toolkit is not None:
        return
    # Back the same way: the same stops, the other way round.
    there = [reach.identity(n) for n in (forward if row.last else forward[1:])]
    back = [reach.identity(n) for n in (backward if row.last else backward[1:])]
    if there != list(reversed(back)):
        failures.append(f"{what}: Shift+Tab went {[spoken(n) for n in backward]}, not the way "
                        f"back of {[spoken(n) for n in forward]}")


def selected_tab(tabs):
    for tab in tabs:
        if e2e.has_state(tab, pyatspi.STATE_SELECTED):
            return said(tab)
    return None


def next_notebook_page(window):
    """Tab to the notebook's tabs, Right to its next page (the focus stays on the tabs)."""
    tabs = walk_to(window, lambda node: e2e.role(node) == "page tab list" and
                   said(node) == NOTEBOOK)
    before = selected_tab(tabs)
    e2e.key("Right")
    e2e.wait_until(lambda: selected_tab(tabs) not in (None, before),
                   f"Right to show the notebook's page after {before!r}")


def close_all_but(program, main):
    """The windows above the main window out of the way for the next row."""
    for other in program.windows():
        if e2e.is_showing(other) and other != main and \
                not e2e.name(other).startswith(e2e.TITLE):
            try:
                program.close_window(other)
                program.wait_gone(other, e2e.name(other))
            except e2e.CaseFailure:
                pass


def walk_row(program, main, mode, row, failures):
    """Opens the row's window, checks it (see above) and closes it; failures are noted."""
    screen_reader = mode == "-A"
    started = time.monotonic()
    # Where a row before left it (a click into the note leaves it there, as a user's hand does).
    e2e.park_pointer()
    try:
        opened = row.opening(program, main, screen_reader)
    except e2e.CaseFailure as failure:
        failures.append(f"{mode} {row.what}: did not open: {failure}; showing "
                        f"{showing(program)}")
        close_all_but(program, main)
        return
    if not isinstance(opened, Opened):
        opened = Opened(opened)
    window = opened.window
    title = e2e.name(window)
    walked.add(title)
    walked.update(row.passes)
    what = f"{mode} {row.what} ({title!r})"
    check_on_display(window, what, failures)
    if row.rounds is not None:
        check_takes_keyboard(window, row, what, failures)
    if row.rounds == READ_STOPS:
        check_read_stops(window, what, failures)
    elif row.rounds not in (None, TAKES_ONLY):
        for page, wanted_stops in enumerate(row.rounds(screen_reader)):
            if page > 0:
                next_notebook_page(window)
            check_round(program, window, f"{what}, round {page + 1}", wanted_stops, failures,
                        row)
    if row.inside is not None:
        row.inside(program, window, what, failures)
    try:
        if row.closing_on is not None:
            walk_to(window, row.closing_on)
        if callable(row.closing):
            row.closing(program, opened)
        else:
            e2e.key(row.closing)
        program.wait_gone(window, f"{title!r} to close")
        if row.box is not None:
            box_answered(program, *row.box)
            walked.add(row.box[0])
        back = row.back_in(program, main) if row.back_in is not None else \
            opened.over if opened.over is not None else main
        node = keyboard_on(back, f"{e2e.name(back)!r} again")
        wanted = opened.had if row.back_on is HAD else row.back_on
        if wanted is not None:
            e2e.wait_until(lambda: focused_in(back) is not None and
                           is_named(focused_in(back), wanted),
                           f"the focus back on {wanted!r}, not {focused_name(back)!r}")
        else:
            check(stop_problem(node) is None,
                  f"the focus back on {e2e.describe(node)}, of which nothing is said")
        print(f"{what}: the keyboard back on {focused_name(back)!r} in {e2e.name(back)!r} after "
              f"{time.monotonic() - started:.1f} s", flush=True)
        if row.after is not None:
            row.after(program, main)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}; showing {showing(program)}")
        close_all_but(program, main)


def showing(program):
    return ", ".join(f"{e2e.name(window)!r}{' (active)' if active(window) else ''}"
                     for window in program.windows())


# --- the display and the home ---------------------------------------------------------------------

# The toolkit's print dialog, read over the accessibility bus, complains of its own notebook (it
# asks for the tab of a page it took out): the toolkit's fault, whoever reads it. That complaint
# alone is passed over; any other fails the case as always.
PRINT_DIALOG_COMPLAINT = "gtk_notebook_get_tab_label: assertion 'list != NULL' failed"


def pass_over_the_print_dialogs_complaint():
    checking = e2e.check_no_toolkit_warnings

    def check_no_toolkit_warnings_but_the_print_dialogs(run):
        for program in run.programs:
            if program.process is not None:
                kept = [line for line in program.stderr().splitlines()
                        if PRINT_DIALOG_COMPLAINT not in line]
                program.stderr = lambda kept=kept: "\n".join(kept)
        checking(run)
    e2e.check_no_toolkit_warnings = check_no_toolkit_warnings_but_the_print_dialogs


def home_with_only_the_file_printer(run, name):
    """A home in which the printer's dialog lists only the toolkit's file printer: nothing
    reaches a printer."""
    home = run.home(name)
    settings = os.path.join(home, ".config", "gtk-3.0", "settings.ini")
    with open(settings, "a") as stream:
        stream.write("gtk-print-backends = file\n")
    return home
