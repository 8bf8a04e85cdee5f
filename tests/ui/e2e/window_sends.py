"""How the keys open the windows of a send and of the start for the windows' table
(case_reach_windows.py): the question before a send while tasks are open, the box of a failed
send, the PIN edition's box as its send task opens, the progress window of a send the filing
server holds, and the start's font chooser (-L given empty)."""
import e2e_driver as e2e
from e2e_driver import check
import case_stop_send as stop_send
import reach_support as reach
import send_support as send
from window_openers import FAILED_PLACING, FONT_SEARCH, FONT_TOLD, OPEN_TASKS, PIN_SIGNING, \
    SENDING_WITH_PIN, SIGN, had_in
from window_walk import Opened, box_saying, focused_in, keyboard_on, said, walk_to

# The filing server of the case's starts (the held send counts its requests).
server = None


def send_screen_open(program):
    return (program.main_title() or "").startswith(f"{e2e.TITLE} - {send.SEND_TASK}")


def choose_send_task(program, main, screen_reader):
    """Chooses the send task by the keys: plain F6 until the task list has the keyboard, Down or
    Up to the task's entry, Return; -A from the "Navigatie" menu (F10, Right, Down, Return). What
    the choice shows (a box, the screen) is left to the caller."""
    if screen_reader:
        key = next(key for key, _ in reach.navigation_items(program, main)
                   if key[0][-1].startswith(send.SEND_TASK))
        check(reach.choose_from_menu(program, main, key), "the send task cannot be chosen")
        return
    entry = f"'{send.SEND_TASK}'"
    for _ in range(4):
        node = e2e.wait_until(lambda: focused_in(main), "the focus in the main window")
        if e2e.name(node).startswith(reach.TASK_ENTRY):
            break
        e2e.key("F6")
        e2e.wait_until(lambda: focused_in(main) is not None and
                       reach.identity(focused_in(main)) != reach.identity(node), "F6 to move on")
    else:
        raise e2e.CaseFailure("F6 never came to the task list")
    walk_to(main, lambda node: entry in e2e.name(node), "Down")
    e2e.key("Return")


def open_send_screen(program, main, screen_reader):
    """The send task's screen, chosen by the keys where it is not open (the box of the PIN
    edition's task answered by the keys)."""
    if send_screen_open(program):
        return
    choose_send_task(program, main, screen_reader)

    def opened():
        box = program.showing_message_box(title=PIN_SIGNING[0])
        if box is not None:
            program.answer_by_keys(box, PIN_SIGNING[2], PIN_SIGNING[3])
        return send_screen_open(program) and box is None
    e2e.wait_until(opened, "the send screen")
    keyboard_on(main, "the main window")


def start_send(program, main, screen_reader, button="Verzenden knop", by_action=False):
    """Starts the send from the screen's button: Tab to it and Return, or (`by_action`, with -A)
    through its accessible action, as a screen reader or voice control presses it: the action
    answers at once. Answers what was said of the object that had the keyboard."""
    if by_action and screen_reader:
        pressed = program.wait_for("push button", button, root=main, where=e2e.is_sensitive)
        had = had_in(main)
        e2e.do_action(pressed, "click", "press", "activate")
        return had
    had = said(walk_to(main, button))
    e2e.key("Return")
    return had


def open_question(program, main, screen_reader):
    """The question before a send while tasks are open (its button, by the keys)."""
    open_send_screen(program, main, screen_reader)
    had = start_send(program, main, screen_reader)
    return Opened(box_saying(program, *OPEN_TASKS), main, had)


def answered_ja(program):
    """The question has the keyboard on its preselected Nee; Ja is left of it."""
    program.answer_by_keys(box_saying(program, *OPEN_TASKS), "Nee", ["shift+Tab", "Return"])


def failure_box(program):
    return box_saying(program, None, FAILED_PLACING)


def open_failed_incomplete_send(program, main, screen_reader):
    """An incomplete request's send (with -A through the button's action) asks first; Ja, and
    its failure's box shows. After both the keyboard is back where it was as the send started
    (plain on the button)."""
    open_send_screen(program, main, screen_reader)
    had = start_send(program, main, screen_reader, by_action=True)
    answered_ja(program)
    return Opened(failure_box(program), main, had)


def open_failed_send(program, main, screen_reader):
    """The whole request's send (with -A through the button's action) asks nothing and fails."""
    had = start_send(program, main, screen_reader, by_action=True)
    return Opened(failure_box(program), main, had)


def open_failed_send_by_f3(program, main, _screen_reader):
    """F3, the send screen's key, starts the send wherever the focus is."""
    had = had_in(main)
    e2e.key("F3")
    return Opened(failure_box(program), main, had)


def tab_goes_on(program, main):
    """An `after`: Tab goes on from the object that has the keyboard again."""
    node = focused_in(main)
    e2e.key("Tab")
    e2e.wait_until(lambda: focused_in(main) is not None and
                   reach.identity(focused_in(main)) != reach.identity(node),
                   f"Tab to move on from {e2e.describe(node)}")


# --- the PIN edition ------------------------------------------------------------------------------

def open_pin_signing_box(program, main, screen_reader):
    """Choosing the PIN edition's send task says how the request is signed."""
    choose_send_task(program, main, screen_reader)
    return Opened(box_saying(program, *PIN_SIGNING[:2]), main, None)


def open_held_send(program, main, screen_reader):
    """The PIN typed twice, Tab to "Ondertekenen" and Return; the question answered Ja by the
    keys; the filing server holds the request, and the progress window shows."""
    open_send_screen(program, main, screen_reader)
    stop_send.type_pins(program, main, screen_reader)
    e2e.park_pointer()
    count = len(server.requests()) + 1
    had = start_send(program, main, screen_reader, SIGN)
    answered_ja(program)
    server.wait_for_requests(count)
    return Opened(stop_send.progress_window(program, "pin"), main, had)


def check_sending_title(program, window, what, failures):
    if e2e.name(window) != SENDING_WITH_PIN:
        failures.append(f"{what}: the progress window is called {e2e.name(window)!r}")


# --- the start's font chooser ---------------------------------------------------------------------

def the_start_font_chooser(program, _main, _screen_reader):
    """The program started with -L given empty: its font chooser, before any window of it."""
    return program.window("Kies lettertype", "dialog", timeout=e2e.START_WAIT)


def start_font_chosen(program, opened):
    """A face typed into the search, Down to its first match, Home, Return."""
    chooser = opened.window
    search = focused_in(chooser)
    e2e.type_text(FONT_SEARCH)
    e2e.wait_until(lambda: e2e.text(search) == FONT_SEARCH, "the face typed into the search")

    def first_face():
        """The first face the list shows (the bus reader does not go into tables)."""
        table = e2e.find_one(chooser, "table")
        for index in range(table.childCount if table is not None else 0):
            cell = table.getChildAtIndex(index)
            if e2e.role(cell) == "table cell":
                return e2e.name(cell)
        return ""
    e2e.wait_until(lambda: first_face().startswith(FONT_SEARCH), "the faces that match")
    e2e.key("Down")
    e2e.wait_until(lambda: e2e.role(focused_in(chooser)) == "table", "Down to the matching faces")
    e2e.key("Home")
    e2e.key("Return")


FONT_CHOSEN_BOX = ("Info", FONT_TOLD + FONT_SEARCH, "OK", ["Return"])


def started_main_window(program, _main):
    """A `back_in`: the main window, once the start went on."""
    return reach.main_window(program, "-A" in program.arguments)


def started_main_window_as(screen_reader):
    """A `back_in`: the main window, once the start went on, in screen-reader mode or not."""
    def started(program, _main):
        return reach.main_window(program, screen_reader)
    started.before_main = True
    return started


# The rows whose window shows before the main window: their `back_in` says so.
started_main_window.before_main = True


def stands_before_main(row):
    return getattr(row.back_in, "before_main", False)


def started_as_without_fonts(program, main):
    """An `after`: the start went on, without a box saying it could choose no font."""
    check(not any(e2e.name(window) == "Fout!" for window in program.windows()),
          "the start said it cannot choose a font")


# --- the question on a screen reader --------------------------------------------------------------

READER_QUESTION = ("Toegankelijkheidssoftware",
                   "Uw computer meldt dat er toegankelijkheidssoftware in gebruik is.")


def the_reader_question(program, _main, _screen_reader):
    """A start that finds a screen reader and has no -A asks first, before any window of it."""
    return box_saying(program, *READER_QUESTION)
