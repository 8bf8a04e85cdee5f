"""What the reach case needs beside the driver and the fill support: every task screen opened in
turn from the task list (plain mode) or the "Navigatie" menu (screen-reader mode), every tick box
of a screen ticked, and the walk: Tab typed from the content's entry until the focus comes back
to it, each focused object read as it comes, Up and Down typed in the first one-line fields it
meets.

Finding the focused object after each Tab is the walk's cost: the screen's focusable objects are
read once, and after a key the ones after the last focused are asked first."""
import re

import pyatspi

import e2e_driver as e2e
import fill_support as fill
import send_support as send

# The roles of what a user fills in or chooses.
INPUT_ROLES = ("text", "password text", "combo box", "check box", "radio button", "spin button")
# Names that say nothing of what to type: the toolkit's own words for a control.
TOOLKIT_WORDS = {"", "text", "edit", "entry", "combo box", "combo", "button", "push button",
                 "check box", "radio button", "panel", "filler", "label", "scroll pane",
                 "knop", "invoerveld", "keuzelijst"}
BARE_NUMBER = re.compile(r"^[\s\d.,:()\-+]*$")
FORMAT_ONLY = re.compile(r"^\s*\((dd|mm|jj|ddmm|ddmmjj|ddmmjjjj)\)\s*$")
# How the task list's entries begin their names (plain mode).
TASK_ENTRY = ("Rubriek '", "Hoofdrubriek '", "Subrubriek '")
# Tab presses one walk may take before it counts as lost (the largest screen has some 150
# stops, the toolbar and the task list come on top).
MOST_STEPS = 400
# While no stop of the screen has the focus (it is on its way), the whole window is searched at
# every so many polls only: that search is the walk's dearest read.
WHOLE_WINDOW_EVERY = 6
# The one-line fields of a screen in which the walk types Up and Down (the first ones it meets).
ARROW_FIELDS = 3
# What a screen reader says nothing of when it has the focus.
BARE_ROLES = ("panel", "filler", "scroll pane")


# The main window once it is ready; in screen-reader mode the frame with its menu bar.
def main_window(program, screen_reader):
    if not screen_reader:
        return program.ready()
    return program.wait_for("frame", name_starts=e2e.TITLE,
                            where=lambda window: e2e.find_one(window, "menu bar") is not None,
                            timeout=e2e.START_WAIT, what="the main window with its menu bar")


def is_input(node):
    return e2e.role(node) in INPUT_ROLES and (
        e2e.role(node) != "text" or e2e.has_state(node, pyatspi.STATE_EDITABLE))


def words(text):
    return " ".join(text.split())


def name_problem(node):
    """Why the input's name says nothing of what to type, or None."""
    return said_problem(words(e2e.name(node)))


def said_problem(said):
    """Why what is said of an input says nothing of what to type, or None."""
    if said.lower() in TOOLKIT_WORDS:
        return "an empty or toolkit name" if said else "no name"
    if BARE_NUMBER.match(said):
        return "a bare number"
    if FORMAT_ONLY.match(said):
        return "only its format"
    return None


def identity(node):
    """What tells two objects apart while the screen stays: their place in the tree."""
    return tuple(e2e.index_path(node) or ())


# --- the walk -----------------------------------------------------------------------------------

class Screen:
    """The open screen's objects, read once: the content area, its showing inputs, and every
    focusable showing object of the main window in tree order (where the focus may go)."""

    def __init__(self, program, main):
        self.program = program
        self.main = main
        self.content = program.wait_for("scroll pane", "Inhoud", root=main)
        self.content_ids = set()
        self.inputs = []
        self.stops = []
        for node in e2e.walk(self.content):
            if not e2e.is_showing(node):
                continue
            self.content_ids.add(identity(node))
            if is_input(node):
                self.inputs.append(node)
        for node in e2e.walk(main):
            if e2e.is_showing(node) and e2e.has_state(node, pyatspi.STATE_FOCUSABLE):
                self.stops.append(node)
        self._identities = {}
        self._stop_ids = None
        self._last = -1
        self._misses = 0

    def identity(self, node):
        """The object's place in the tree, read once for each object the walk holds."""
        known = self._identities.get(id(node))
        if known is None or known[0] is not node:
            known = (node, identity(node))
            self._identities[id(node)] = known
        return known[1]

    def in_content(self, node):
        return self.identity(node) in self.content_ids

    def focused(self):
        """The focused object: the ones after the last focused asked first; the whole window
        now and then when none of them has it (the focus may be on its way, or the screen may
        have grown)."""
        count = len(self.stops)
        for offset in range(1, count + 1):
            node = self.stops[(self._last + offset) % count]
            if e2e.is_focused(node):
                self._last = (self._last + offset) % count
                self._misses = 0
                return node
        self._misses += 1
        if self._misses % WHOLE_WINDOW_EVERY:
            return None
        node = self.program.focused()
        if self._stop_ids is None:
            self._stop_ids = {self.identity(stop) for stop in self.stops}
        if node is not None and self.identity(node) not in self._stop_ids:
            self.stops.append(node)
            self._stop_ids.add(self.identity(node))
            self._last = len(self.stops) - 1
        return node

    def visible_area(self):
        """The content's part on the screen: its extents cut by every scroll pane and the window
        around it."""
        x, y, width, height = e2e.extents(self.content)
        left, top, right, bottom = x, y, x + width, y + height
        node = self.content.parent
        while node is not None and e2e.role(node) != "application":
            if e2e.role(node) in ("scroll pane", "frame"):
                ox, oy, ow, oh = e2e.extents(node)
                left, top = max(left, ox), max(top, oy)
                right, bottom = min(right, ox + ow), min(bottom, oy + oh)
            node = node.parent
        return left, top, right, bottom

    def in_view(self, node):
        x, y, width, height = e2e.extents(node)
        left, top, right, bottom = self.visible_area()
        return x >= left and y >= top and x + width <= right and y + height <= bottom


def wait_moved(screen, before, what):
    """The focused object once it is another than `before`."""
    def moved():
        node = screen.focused()
        if node is None:
            return None
        return node if before is None or screen.identity(node) != screen.identity(before) else None
    return e2e.wait_until(moved, what, timeout=e2e.WAIT / 2)


def enter_content(screen, screen_reader):
    """The content's entry: in screen-reader mode where the screen opens (its title); else, and
    when the focus is on no stop of the content, where F6 enters the content from the areas
    before it."""
    node = screen.focused()
    if screen_reader and node is not None and screen.in_content(node) and \
            e2e.role(node) not in ("panel", "filler", "scroll pane"):
        return node
    for _ in range(6):
        if node is not None and not screen.in_content(node):
            break
        e2e.key("F6")
        node = wait_moved(screen, node, "the focus to leave the content with F6")
    for _ in range(3):
        e2e.key("F6")
        node = wait_moved(screen, node, "the focus to move with F6")
        if node is not None and screen.in_content(node):
            return node
    raise e2e.CaseFailure(f"F6 never entered the content; the focus is on "
                          f"{e2e.describe(node) if node is not None else 'nothing'}")


class Walk:
    """What one walk saw: the content's stops in their order, which of them lay outside the
    content's view, which of them a screen reader says nothing of, and where Up or Down took
    the keyboard away from a one-line field."""

    def __init__(self):
        self.stops = []
        self.out_of_view = []
        self.bare = []
        self.arrows_lost = []


def is_one_line_field(node):
    """A field of one line: an input, or in screen-reader mode a label or a shown amount."""
    return e2e.role(node) in ("text", "password text") and \
        e2e.has_state(node, pyatspi.STATE_SINGLE_LINE)


def is_bare(node):
    """A stop a screen reader says nothing of: a panel, a filler or a pane without a name."""
    return e2e.role(node) in BARE_ROLES and words(e2e.name(node)) == ""


def _comes_back(screen, node, keys):
    """Types the keys in the focused `node`, then Tab and Shift+Tab: whether the focus comes back
    to it (where the keys left it elsewhere, Tab and Shift+Tab go from there)."""
    e2e.key(*keys, "Tab")
    try:
        wait_moved(screen, node, f"Tab after {' '.join(keys) or 'nothing'}")
    except e2e.CaseFailure:
        return False  # the keys took the focus away and Tab brought it back
    e2e.key("shift+Tab")
    try:
        e2e.wait_until(lambda: (now := screen.focused()) is not None and
                       screen.identity(now) == screen.identity(node),
                       f"Shift+Tab back to {e2e.describe(node)}", timeout=e2e.WAIT / 4)
        return True
    except e2e.CaseFailure:
        return False


def arrows_lost(screen, node):
    """Up and Down in the one-line field `node`: there are no lines to move between, so the
    keyboard stays where it is. Each arrow is followed by Tab and Shift+Tab, which come back to
    the field only when the arrow left the focus on it (where they come back without the arrow
    too). What went wrong, or None; the focus is on the field again afterwards."""
    if not _comes_back(screen, node, ()):
        _refocus(node)  # an uneven pair of stops: Shift+Tab does not undo the field's Tab
        return None
    for arrow in ("Up", "Down"):
        if not _comes_back(screen, node, (arrow,)):
            now = screen.focused()
            _refocus(node)
            return (f"{arrow} in {e2e.describe(node)} took the keyboard away: Tab and Shift+Tab "
                    f"after it came to {e2e.describe(now) if now is not None else 'nothing'}")
    return None


def _refocus(node):
    """The focus back on the field, with a click as the user gives it."""
    send.click(node)
    e2e.wait_until(lambda: e2e.is_focused(node), f"the focus back on {e2e.describe(node)}")


def walk_tab(screen, entry):
    """Tab from the entry until the focus comes back to it; every stop in the content is
    checked against the content's view as it is focused and must be one a screen reader names;
    in the first one-line fields Up and Down are typed too."""
    walk = Walk()
    node = entry
    arrow_fields = ARROW_FIELDS
    for _ in range(MOST_STEPS):
        if screen.in_content(node):
            walk.stops.append(node)
            if not screen.in_view(node):
                walk.out_of_view.append(e2e.describe(node))
            if is_bare(node):
                walk.bare.append(e2e.describe(node))
            if arrow_fields and is_one_line_field(node):
                arrow_fields -= 1
                lost = arrows_lost(screen, node)
                if lost is not None:
                    walk.arrows_lost.append(lost)
        e2e.key("Tab")
        try:
            node = wait_moved(screen, node, "Tab to move on")
        except e2e.CaseFailure as failure:
            raise e2e.CaseFailure(f"{failure} from {e2e.describe(node)}") from None
        if screen.identity(node) == screen.identity(entry):
            return walk
    raise e2e.CaseFailure(f"Tab from {e2e.describe(entry)} never came back in {MOST_STEPS} "
                          f"presses; it went round {[e2e.describe(n) for n in walk.stops[-8:]]}")


# --- the screens --------------------------------------------------------------------------------

def dismiss_messages(program):
    """Answers the message boxes that show (Ja where it asks, else OK)."""
    while (box := program.showing_message_box()) is not None:
        program.answer(box, ("Ja", "OK", "OK knop"))


def tick_every_box(program):
    """Ticks every tick box of the open screen, as a user does with clicks; a ticked box may
    bring more along."""
    for _ in range(60):
        unticked = [box for box in fill.tick_boxes(program)
                    if not e2e.is_checked(box) and e2e.is_sensitive(box)]
        if not unticked:
            return
        box = unticked[0]
        # Through the box's action, as a screen reader ticks it: a click needs the box in view.
        program.press(box)
        e2e.wait_until(lambda: e2e.is_checked(box) or program.showing_message_box(),
                       f"{e2e.describe(box)} ticked")
        dismiss_messages(program)


def task_entries(program):
    """The task list's focusable entries (shown or not) as (kind and caption, occurrence)."""
    main = program.main_window()
    entries = []
    seen = {}
    for node in e2e.find_all(main, "panel", shown=False):
        label = e2e.name(node)
        if not label.startswith(TASK_ENTRY) or \
                not e2e.has_state(node, pyatspi.STATE_FOCUSABLE):
            continue
        key = label.split("'")[1]
        seen[key] = seen.get(key, 0) + 1
        entries.append(((label.split(" ")[0], key, seen[key] - 1), node))
    return entries


def entry_done(program, key):
    """Plain mode: whether the task of the entry is marked done (its tick in the task list)."""
    node = dict(task_entries(program)).get(key)
    return node is not None and " is gevinkt" in e2e.name(node)


def open_entry(program, key, entries):
    """Opens the task of the entry with a click; a subtask's main task is opened first when the
    subtask does not show. Answers the new screen's title, or None when the task cannot be
    opened now."""
    node = dict(entries)[key]
    if not e2e.is_showing(node):
        main_tasks = [k for k, n in entries if k[0] == "Hoofdrubriek" and
                      entries.index((k, n)) < entries.index((key, node))]
        if not main_tasks:
            return None
        open_entry(program, main_tasks[-1], entries)
        node = dict(task_entries(program)).get(key)
        if node is None or not e2e.is_showing(node):
            return None
    if not e2e.is_sensitive(node):
        return None
    before = fill.title(program)
    send.click(node)

    def opened():
        if program.showing_message_box() is not None:
            dismiss_messages(program)
        now = fill.title(program)
        chosen = dict(task_entries(program)).get(key)
        if now != before or (chosen is not None and "is geselecteerd" in e2e.name(chosen)):
            return now
        return None
    return e2e.wait_until(opened, f"the screen of the task {key[1]!r}")


def press_next(program, main):
    """Presses "Verder" (the screen is accepted and kept) and answers what it asks; the title
    of the screen then open."""
    before = fill.title(program)
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    button = e2e.find_one(content, "push button", "Verder knop", where=e2e.is_sensitive)
    if button is None:
        return before
    program.press(button)

    def settled():
        if program.showing_message_box() is not None:
            dismiss_messages(program)
            return "answered"
        now = fill.title(program)
        return now if now != before else None
    found = e2e.wait_until(settled, f"the screen after {before!r}")
    return fill.title(program) if found == "answered" else found


def _navigation_menu(main):
    """The "Navigatie" menu; waited for, since the menu bar is rebuilt while a screen opens."""
    return e2e.wait_until(lambda: e2e.find_one(main, "menu", "Navigatie", shown=False),
                          "the menu bar's menu 'Navigatie'")


def navigation_items(program, main):
    """Screen-reader mode: the tasks of the "Navigatie" menu in their order as (key, item); a
    sub-task's caption begins with blanks, three for each task above it, and its key holds the
    captions of those tasks too (the filer's and the partner's sub-tasks read alike)."""
    navigation = _navigation_menu(main)
    items, seen, above = [], {}, []
    for item in e2e.find_all(navigation, "check menu item", shown=False):
        caption = e2e.name(item)
        depth = (len(caption) - len(caption.lstrip(" "))) // 3
        above = above[:depth] + [caption.strip()]
        path = tuple(above)
        seen[path] = seen.get(path, 0) + 1
        items.append(((path, seen[path] - 1), item))
    return items


def plain_task_marks(program):
    """Plain mode: each bound main task of the list as (caption, occurrence) and whether its
    entry reads as ticked."""
    marks = {}
    for (kind, caption, occurrence), node in task_entries(program):
        name = e2e.name(node)
        if kind != "Subrubriek" and " gevinkt" in name:
            marks[(caption, occurrence)] = " is gevinkt" in name
    return marks


def menu_task_marks(program, main):
    """Screen-reader mode: each main task of the "Navigatie" menu as (caption, occurrence) and
    whether its item is checked, read without opening the menu."""
    marks = {}
    for (path, occurrence), item in navigation_items(program, main):
        if len(path) == 1:
            caption = path[0].removesuffix(" (Hoofdonderwerp)")
            marks[(caption, occurrence)] = e2e.is_checked(item)
    return marks


def _selected(node, role_name):
    """The child of the menu bar or menu of that role that is selected now, or None."""
    for child in node:
        if e2e.role(child) == role_name and e2e.has_state(child, pyatspi.STATE_SELECTED):
            return child
    return None


def _index(node):
    try:
        return node.getIndexInParent()
    except Exception:
        return None


def _press_until_selected(key, node, role_name, target, most):
    """Presses the key until the child of `node` at the index `target` is selected, each press
    awaited until the selection moved; False when it is not reached in `most` presses."""
    for _ in range(most):
        now = _selected(node, role_name)
        if now is not None and _index(now) == target:
            return True
        before = _index(now) if now is not None else None
        e2e.key(key)
        e2e.wait_until(lambda: (_selected(node, role_name) is not None and
                                _index(_selected(node, role_name)) != before),
                       f"{key} to move the selection on from item {before} towards {target}")
    now = _selected(node, role_name)
    return now is not None and _index(now) == target


def choose_from_menu(program, main, key):
    """Screen-reader mode: chooses the "Navigatie" item `key` by the keyboard, as a
    screen-reader user does: F10 opens the menu bar, Right goes on to "Navigatie", Down walks its
    items to the task and Return chooses it. False (the menu closed again) when the item cannot
    be reached now; what the choice shows is left to the caller."""
    bar = e2e.wait_until(lambda: e2e.find_one(main, "menu bar", shown=False), "the menu bar")
    navigation = _navigation_menu(main)
    item = dict(navigation_items(program, main)).get(key)
    if item is None:
        return False
    target = _index(item)
    e2e.key("F10")
    e2e.wait_until(lambda: _selected(bar, "menu") is not None, "F10 to open the menu bar")
    reached = _press_until_selected("Right", bar, "menu", _index(navigation), 4)
    if reached:
        e2e.key("Down")
        e2e.wait_until(lambda: _selected(navigation, "check menu item") is not None,
                       "Down to select an item of 'Navigatie'")
        reached = _press_until_selected("Down", navigation, "check menu item", target,
                                        navigation.childCount + 2)
    if not reached:
        e2e.key("Escape", "Escape")
        e2e.wait_until(lambda: _selected(bar, "menu") is None, "the menu bar to close")
        return False
    e2e.key("Return")
    return True


def open_from_menu(program, main, key):
    """Screen-reader mode: opens the task of the "Navigatie" item `key` by the keyboard
    (choose_from_menu), answering the boxes it brings. Answers the title of the screen then, or
    None when the item cannot be reached now."""
    caption = key[0][-1]
    bar = e2e.wait_until(lambda: e2e.find_one(main, "menu bar", shown=False), "the menu bar")
    before = fill.title(program)
    if not choose_from_menu(program, main, key):
        return None

    def opened():
        if program.showing_message_box() is not None:
            dismiss_messages(program)
        now = fill.title(program)
        return now if now != before and _selected(bar, "menu") is None else None
    try:
        return e2e.wait_until(opened, f"the task {caption!r} to open", timeout=e2e.WAIT / 4)
    except e2e.CaseFailure:
        return fill.title(program)  # the screen that was open already


def opening_problem(program, main):
    """What is wrong with where the focus is as the open screen comes up, or None: it must be on
    an object of the content that a screen reader can say (named, not a panel that only passes
    the focus on), or still on the task list's entry the user opened the screen from."""
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    inside = identity(content)
    last = []

    def settled():
        node = program.focused()
        last[:] = [node]
        if node is None:
            return False
        if e2e.name(node).startswith(TASK_ENTRY):
            return True
        return identity(node)[:len(inside)] == inside and \
            e2e.role(node) not in ("panel", "filler", "scroll pane") and \
            words(e2e.name(node)) != ""
    try:
        e2e.wait_until(settled, "the focus on a named object of the content", timeout=e2e.WAIT / 4)
    except e2e.CaseFailure:
        node = last[0] if last else None
        return f"opened with the focus on {e2e.describe(node) if node is not None else 'nothing'}"
    return None


def _place(node):
    """Where an object sits in the tree: its indices up to the application (two headings of the
    same text in two blocks are two places)."""
    place = []
    try:
        while node is not None and len(place) < 64:
            index = node.getIndexInParent()
            if index < 0:
                break
            place.append(index)
            node = node.parent
    except Exception:
        pass
    return tuple(reversed(place))


def telling_apart(node):
    """What tells an input apart beside its role and name: its description and the objects that
    label it or that it continues (a row's heading, the start of a period)."""
    told = [("description", e2e.description(node) or "")]
    try:
        for relation in node.getRelationSet():
            kind = relation.getRelationType()
            if kind in (pyatspi.RELATION_LABELLED_BY, pyatspi.RELATION_FLOWS_FROM):
                for index in range(relation.getNTargets()):
                    told.append((str(int(kind)), _place(relation.getTarget(index))))
    except Exception:
        pass
    return tuple(sorted(told))
