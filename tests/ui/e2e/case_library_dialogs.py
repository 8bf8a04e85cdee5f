#!/usr/bin/python3
"""The library's own dialogs as a keyboard user meets them, plain and in screen-reader mode (-A),
the pointer parked off every window after each start (the test display runs no window manager:
a window under the pointer would read as active by the pointer's doing, not the program's).

One table, a row for each window of the library the program shows: the window, how the keys
open it, what has the keyboard as it opens, and how the keys close it. For each row:
  - it opens from the keys alone and takes the keyboard itself: it reads as the active window on
    the accessibility bus and its keys reach it (the closing key closes it)
  - it lies over the window it was opened from
  - it closes by the keys, whatever the user chose, and the keyboard is back where it was: the
    window it stood over is active again with the focus on the control that had it (after the
    box that follows, where one follows: the box has the keyboard itself, on its button)
The rows: the folder chooser of Instellingen ("Andere map kiezen": cancelled, and a folder
chosen), the printer's dialog of Afdrukken (cancelled: "U hebt de print afgebroken."), the
printer's dialog of the preview's "Afdrukken", the page's font chooser (Shift held as the preview
opens: cancelled and confirmed), the start's font chooser (-L given empty: cancelled, the program
starts as without -L; a font chosen, the start says how to give it with -L), and the PIN
edition's file chooser of the batch print (Control+Shift+P: cancelled, and a saved return chosen
and its print cancelled at the printer's dialog).

The printer's dialog lists only the toolkit's file printer (the home's toolkit settings) and is
only ever cancelled: nothing reaches a printer. The toolkit's print dialog is read no deeper than
its window (reading its pages makes the toolkit complain).

  case_library_dialogs.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER FILING_SERVER"""
import glob
import os
import subprocess
import sys

import pyatspi

import e2e_driver as e2e
from e2e_driver import check
import fill_support as fill
import reach_support as reach
import send_support as send

# Tab presses a walk to a control may take.
MOST_STEPS = 30
# The print popup's questions and the answers the rows give.
WHAT = ("Wat wilt u afdrukken?", "Uw verzoek")
WHERE = ("Waar wilt u het afdrukken?", "Op de printer")
PREVIEW_BOX = "Eerst een afdrukvoorbeeld tonen"
PREVIEW = "Cijnshuis document"
CANCELLED_PRINT = ("Fout!", "U hebt de print afgebroken.")
FOLDER_UNCHANGED = ("Let op!", "De map is niet gewijzigd.")
FONT_TOLD = "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n -L \""
# What the user types into the font chooser's search to pick a face: Down and Home go to its
# first match.
FONT_SEARCH = "DejaVu Sans Mono"


def active(window):
    return e2e.has_state(window, pyatspi.STATE_ACTIVE)


def focused_in(window):
    return e2e.find_one(window, where=e2e.is_focused)


def said(node):
    return reach.words(e2e.name(node)) if node is not None else None


def focused_name(window):
    return said(focused_in(window))


def keyboard_on(window, what):
    """Waits until the window is active with the focus on one of its objects; answers that."""
    e2e.wait_until(lambda: active(window), f"{what} to be active")
    return e2e.wait_until(lambda: focused_in(window), f"the focus in {what}")


def walk_to(window, wanted):
    """Tab until the named object of the window has the focus; where Tab goes no further (the
    last stop of a popup), Shift+Tab the other way."""
    keys = "Tab"
    for _ in range(MOST_STEPS):
        node = e2e.wait_until(lambda: focused_in(window), f"the focus in {e2e.name(window)!r}")
        if said(node) == wanted:
            return node
        e2e.key(keys)
        try:
            e2e.wait_until(lambda: focused_in(window) is not None and
                           reach.identity(focused_in(window)) != reach.identity(node),
                           f"{keys} to move on from {e2e.describe(node)}", timeout=e2e.WAIT / 4)
        except e2e.CaseFailure:
            if keys != "Tab":
                raise
            keys = "shift+Tab"
    raise e2e.CaseFailure(f"the keys never came to {wanted!r} in {e2e.name(window)!r}")


def toolkit_window(program, title, role_name=None):
    """A window of the toolkit's own, found by its title (read no deeper)."""
    return program.window(title, role_name, timeout=e2e.START_WAIT)


def box_answered(program, box_title, text_starts, keys):
    """The box that follows: it has the keyboard on its button; the keys answer it."""
    box = program.window(box_title, timeout=e2e.START_WAIT)
    text = program.message_text(box)
    check(text.startswith(text_starts), f"the box {box_title!r} says {text!r}")
    keyboard_on(box, f"the box {box_title!r}")
    e2e.key(*keys)
    program.wait_gone(box, f"the box {box_title!r}")


# --- opening the windows by the keys --------------------------------------------------------------

class Opened:
    """A library window opened: the window, the window it stands over, and the object that had
    the keyboard there as it opened."""

    def __init__(self, dialog, over, had):
        self.dialog = dialog
        self.over = over
        self.had = had


def open_settings(program, main, _screen_reader=False):
    e2e.key("F2")
    settings = program.window("Instellingen", "frame")
    keyboard_on(settings, "Instellingen")
    return settings


def open_folder_chooser(program, main, screen_reader):
    settings = open_settings(program, main, screen_reader)
    walk_to(settings, "Andere map kiezen knop")
    e2e.key("space")
    return Opened(toolkit_window(program, "Kies een map.", "file chooser"), settings,
                  "Andere map kiezen knop")


def chosen_in_list(choices):
    try:
        selection = choices.querySelection()
        return said(selection.getSelectedChild(0)) if selection.nSelectedChildren else None
    except Exception:
        return None


def answer_question(program, popup, question, answer, screen_reader):
    """Plain: Tab to the answer's radio button, Space chooses it. With -A the question is a
    list: Tab to it, Down until the answer is chosen."""
    if not screen_reader:
        walk_to(popup, answer)
        e2e.key("space")
        radio = focused_in(popup)
        e2e.wait_until(lambda: e2e.is_checked(radio), f"{answer!r} chosen")
        return
    choices = walk_to(popup, question)
    for _ in range(MOST_STEPS):
        if chosen_in_list(choices) == answer:
            return
        before = chosen_in_list(choices)
        e2e.key("Down")
        e2e.wait_until(lambda: chosen_in_list(choices) != before,
                       f"Down to choose on from {before!r} for {question!r}")
    raise e2e.CaseFailure(f"Down never chose {answer!r} for {question!r}")


def open_print_popup(program, main, screen_reader, preview):
    had = focused_name(main)
    e2e.key("F7")
    popup = program.window("Afdrukken", "frame", timeout=e2e.START_WAIT)
    keyboard_on(popup, "the print popup")
    answer_question(program, popup, *WHAT, screen_reader)
    answer_question(program, popup, *WHERE, screen_reader)
    if preview:
        box = walk_to(popup, PREVIEW_BOX)
        e2e.key("space")
        e2e.wait_until(lambda: e2e.is_checked(box), "the preview ticked")
    return popup, had


def open_print_dialog(program, main, screen_reader):
    popup, had = open_print_popup(program, main, screen_reader, False)
    e2e.key("F3")  # OK
    return Opened(toolkit_window(program, "Print", "dialog"), main, had)


def open_preview(program, main, screen_reader):
    popup, had = open_print_popup(program, main, screen_reader, True)
    e2e.key("F3")
    preview = program.window(PREVIEW, "frame", timeout=e2e.START_WAIT)
    e2e.wait_until(lambda: focused_name(preview) == "Afdrukken",
                   "the keyboard on the preview's 'Afdrukken'")
    return preview, had


def open_preview_print_dialog(program, main, screen_reader):
    preview, _ = open_preview(program, main, screen_reader)
    e2e.key("Return")
    return Opened(toolkit_window(program, "Print", "dialog"), preview, "Afdrukken")


def open_page_font_chooser(program, main, screen_reader):
    """Shift held as the preview sets its first page up: the page's font chooser."""
    popup, _ = open_print_popup(program, main, screen_reader, True)
    e2e._xdotool("key", "F3", "keydown", "shift")
    try:
        chooser = toolkit_window(program, "Kies lettertype", "dialog")
    finally:
        e2e._xdotool("keyup", "shift")
    preview = program.window(PREVIEW, "frame", timeout=e2e.START_WAIT)
    return Opened(chooser, preview, "Afdrukken")


def open_file_chooser(program, main, _screen_reader):
    had = focused_name(main)
    e2e.key("ctrl+shift+p")
    return Opened(toolkit_window(program, "Bestanden afdrukken", "file chooser"), main, had)


# --- closing them by the keys ---------------------------------------------------------------------

def escape(program, opened):
    e2e.key("Escape")


def escape_then_box(title, text):
    def close(program, opened):
        e2e.key("Escape")
        program.wait_gone(opened.dialog, e2e.name(opened.dialog))
        box_answered(program, title, text, ["Return"])
    return close


def choose_folder(program, opened):
    """Control+L, the folder's path typed, Return."""
    folder = os.path.join(program.home, "verzoeken-elders")
    os.makedirs(folder, exist_ok=True)
    e2e.key("ctrl+l")
    e2e.type_text(folder + "/")
    e2e.key("Return")


def confirm_font(program, opened):
    e2e.key("Return")


def choose_saved_return_and_cancel_its_print(program, opened):
    """The saved return's path typed (Control+L), Return; the print's dialog takes the keyboard,
    Escape cancels the print, and its box is answered with Return."""
    saved = glob.glob(os.path.join(program.home, "**", "*.xrd"), recursive=True)
    check(saved, "no saved return to print")
    e2e.key("ctrl+l")
    e2e.type_text(saved[0])
    e2e.key("Return")
    program.wait_gone(opened.dialog, "the file chooser")
    dialog = toolkit_window(program, "Print", "dialog")
    e2e.wait_until(lambda: active(dialog), "the printer's dialog of the batch print to be active")
    e2e.key("Escape")
    program.wait_gone(dialog, "the printer's dialog")
    box_answered(program, *CANCELLED_PRINT, ["Return"])


class Row:
    """One library window: what it is, how the keys open it (from the main window with the
    keyboard), how they close it, and whether the object that had the keyboard must have it
    again (a batch print reads the return anew: the focus goes to a named object of the new
    screen); `after` closes what the row's window stood over (Instellingen, the preview)."""

    def __init__(self, window, opening, closing, back_on_had=True, after=None):
        self.window = window
        self.opening = opening
        self.closing = closing
        self.back_on_had = back_on_had
        self.after = after


# Where each window comes from: ui/dialogs/DirectoryDialog (the folder chooser), ui/controls/
# print (the printer's dialog of a print and of the preview, the page's font chooser), ui/factory
# SelectFiles (the batch operations' file chooser), ui/app's start (its font chooser, in
# START_ROWS): every library dialog the program shows runs through LibraryDialogRun
# (ui/screens/ModalSupport). The folder chooser shows while no request was saved (FRESH_ROWS);
# the print rows print the request the first start saved (ROWS).
FRESH_ROWS = [
    Row("the folder chooser, cancelled", open_folder_chooser,
        escape_then_box(*FOLDER_UNCHANGED), after="Escape"),
    Row("the folder chooser, a folder chosen", open_folder_chooser, choose_folder,
        after="Escape"),
]
ROWS = [
    Row("the batch print's file chooser, cancelled", open_file_chooser, escape),
    Row("the batch print's file chooser, a return chosen and its print cancelled",
        open_file_chooser, choose_saved_return_and_cancel_its_print, back_on_had=False),
    Row("the printer's dialog of Afdrukken", open_print_dialog,
        escape_then_box(*CANCELLED_PRINT)),
    Row("the printer's dialog of the preview", open_preview_print_dialog, escape,
        after="Escape"),
    Row("the page's font chooser, cancelled", open_page_font_chooser, escape, after="Escape"),
    Row("the page's font chooser, confirmed", open_page_font_chooser, confirm_font,
        after="Escape"),
]


def check_row(program, main, mode, row, failures):
    screen_reader = mode == "-A"
    what = f"{mode} {row.window}"
    try:
        e2e.park_pointer()
        opened = row.opening(program, main, screen_reader)
        e2e.wait_until(lambda: active(opened.dialog),
                       f"{e2e.name(opened.dialog)!r} to take the keyboard as it opens")
        title = e2e.name(opened.dialog)
        row.closing(program, opened)
        program.wait_gone(opened.dialog, repr(title))
        node = keyboard_on(opened.over, f"{e2e.name(opened.over)!r} again")
        if row.back_on_had:
            e2e.wait_until(lambda: focused_name(opened.over) == opened.had,
                           f"the keyboard back on {opened.had!r}, not "
                           f"{focused_name(opened.over)!r}")
        else:
            check(said(node), f"the focus back on {e2e.describe(node)}, of which nothing is said")
        print(f"{what}: {title!r} took the keyboard; back on {focused_name(opened.over)!r} in "
              f"{e2e.name(opened.over)!r}", flush=True)
        if row.after is not None:
            over = opened.over
            e2e.key(row.after)
            program.wait_gone(over, e2e.name(over))
            keyboard_on(main, "the main window")
    except e2e.CaseFailure as failure:
        shown = [f"{e2e.name(window)!r}{' (active)' if active(window) else ''}"
                 for window in program.windows()]
        failures.append(f"{what}: {failure}; showing {', '.join(shown)}")
        close_what_shows(program, main)


def close_what_shows(program, main):
    """After a failed row: every window but the main window out of the way."""
    for window in program.windows():
        if window is not None and not e2e.name(window).startswith(e2e.TITLE):
            try:
                program.close_window(window)
                program.wait_gone(window, e2e.name(window))
            except e2e.CaseFailure:
                pass


# --- the start's font chooser ---------------------------------------------------------------------

def start_font_cancelled(program, _chooser):
    """Escape: the program starts in the fonts it picks without -L, saying nothing."""
    e2e.key("Escape")


def start_font_chosen(program, chooser):
    """A face typed into the search, Down to its first match, Return; the start says how to give
    it with -L, and Return answers that."""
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
    e2e.key("Home")  # the first of them
    e2e.key("Return")
    box = program.window("Info", timeout=e2e.START_WAIT)
    text = program.message_text(box)
    check(text.startswith(FONT_TOLD + FONT_SEARCH), f"the start says {text!r}")
    keyboard_on(box, "the box 'Info'")
    e2e.key("Return")
    program.wait_gone(box, "the box 'Info'")


START_ROWS = [("the start's font chooser, cancelled", start_font_cancelled),
              ("the start's font chooser, a font chosen", start_font_chosen)]


def check_start_row(run, installation, home, mode, what, closing, failures):
    what = f"{mode} {what}"
    program = run.start(installation, home,
                        arguments=["-L", ""] + (["-A"] if mode == "-A" else []), font=None)
    try:
        e2e.park_pointer()
        chooser = program.window("Kies lettertype", "dialog", timeout=e2e.START_WAIT)
        keyboard_on(chooser, "the start's font chooser")
        closing(program, chooser)
        program.wait_gone(chooser, "the start's font chooser")
        main = reach.main_window(program, mode == "-A")
        keyboard_on(main, "the main window")
        check(not any(e2e.name(window) == "Fout!" for window in program.windows()),
              "the start said it cannot choose a font")
        print(f"{what}: the program started, the keyboard on {focused_name(main)!r}", flush=True)
        send.close(program)
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")
        program.stop()


# --- the case -------------------------------------------------------------------------------------

# The toolkit's print dialog, read over the accessibility bus, complains of its own notebook (it
# asks for the tab of a page it took out): the toolkit's fault, whoever reads it. That complaint
# alone is passed over; any other fails the case as always.
PRINT_DIALOG_COMPLAINT = "gtk_notebook_get_tab_label: assertion 'list != NULL' failed"
_check_no_toolkit_warnings = e2e.check_no_toolkit_warnings


def check_no_toolkit_warnings_but_the_print_dialogs(run):
    for program in run.programs:
        if program.process is not None:
            kept = [line for line in program.stderr().splitlines()
                    if PRINT_DIALOG_COMPLAINT not in line]
            program.stderr = lambda kept=kept: "\n".join(kept)
    _check_no_toolkit_warnings(run)


e2e.check_no_toolkit_warnings = check_no_toolkit_warnings_but_the_print_dialogs


def home_with_only_the_file_printer(run, name):
    home = run.home(name)
    settings = os.path.join(home, ".config", "gtk-3.0", "settings.ini")
    with open(settings, "a") as stream:
        stream.write("gtk-print-backends = file\n")
    return home


def case(run):
    failures = []
    installation = run.install()
    # The PIN edition (the batch print is its own); the server installs it and answers nothing.
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), "pin",
                               "refuse")
    try:
        home = home_with_only_the_file_printer(run, "home")
        # The request the print rows print, kept for the starts that follow.
        program = run.start(installation, home, font=e2e.user_font())
        program.ready()
        fill.fill_persons(program)
        send.close(program)
        for mode in ("plain", "-A"):
            arguments = ["-A"] if mode == "-A" else []
            for rows, row_home in ((FRESH_ROWS, home_with_only_the_file_printer(run, mode)),
                                   (ROWS, home)):
                program = run.start(installation, row_home, arguments=arguments,
                                    font=e2e.user_font())
                try:
                    main = reach.main_window(program, mode == "-A")
                    e2e.park_pointer()
                    keyboard_on(main, "the main window")
                    for row in rows:
                        check_row(program, main, mode, row, failures)
                    send.close(program)
                except e2e.CaseFailure as failure:
                    # What went wrong in the rows is noted already; the next start goes on.
                    failures.append(f"{mode}, after the rows: {failure}")
                    program.stop()
            for what, closing in START_ROWS:
                check_start_row(run, installation,
                                home_with_only_the_file_printer(run, f"start{mode}{len(what)}"),
                                mode, what, closing, failures)
    finally:
        server.stop()
        subprocess.run(["xdotool", "keyup", "shift"], capture_output=True)
    check(not failures, "\n".join(failures))


if __name__ == "__main__":
    SERVER = sys.argv[4]
    sys.exit(send.run_case_without_secrets(case))
