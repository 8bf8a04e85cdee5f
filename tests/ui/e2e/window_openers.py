"""How the keys open and close each window of the windows' table (case_reach_windows.py): the
note, the help viewer, the popups, the print preview, the file manager, the boxes and the
library's own dialogs (the choosers and the printer's dialog). An opening starts from the main
window with the keyboard and answers the window (or an Opened: the window, the window it stands
over, what had the keyboard there); a closing gets the program and that Opened."""
import glob
import os
import shutil
import time

import pyatspi

import e2e_driver as e2e
from e2e_driver import check
import fill_support as fill
import reach_support as reach
import send_support as send
from window_walk import Opened, active, box_saying, focused_in, focused_name, keyboard_on, \
    said, toolkit_window, walk_to

# The first question of the first task's screen: the note, the help and the bad entry are
# opened from it and the one after it.
QUESTION = "Naam"
NUMBER = "Burgerservicenummer"
# A citizen number that fails its check, and what the box of that bad entry says.
BAD_NUMBER = "123456789"
BAD_NUMBER_SAID = ("Fout!", "Het ingevulde burgerservicenummer is ongeldig.")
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
# The print popup's questions and the answers the rows give.
WHAT = ("Wat wilt u afdrukken?", "Uw verzoek")
WHERE = ("Waar wilt u het afdrukken?", "Op de printer")
PREVIEW_BOX = "Eerst een afdrukvoorbeeld tonen"
PREVIEW = "Cijnshuis document"
CANCELLED_PRINT = ("Fout!", "U hebt de print afgebroken.", "OK", ["Return"])
# What the batch print asks while the open screen's changes are not saved.
UNSAVED = ("Let op!", "Uw wijzigingen zijn nog niet opgeslagen.")
FOLDER_UNCHANGED = ("Let op!", "De map is niet gewijzigd.", "OK", ["Return"])
FONT_TOLD = "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n -L \""
# What the user types into the font chooser's search to pick a face: Down and Home go to its
# first match.
FONT_SEARCH = "DejaVu Sans Mono"
# The question before a send while tasks are open, and how its failure begins.
OPEN_TASKS = ("Let op!", "Niet alle onderdelen")
FAILED_PLACING = "Het klaarzetten van uw verzoek is niet gelukt."
# The PIN edition's send: what choosing its task says, its button, its progress window and what
# a stopped send says.
PIN_SIGNING = ("Info", "U ondertekent uw verzoek met uw pincode.", "OK", ["Return"])
SIGN = "Ondertekenen knop"
SENDING_WITH_PIN = "Uw verzoek wordt verzonden."
STOPPED = ("Info", "Het verzenden is afgebroken.", "OK", ["Return"])


def had_in(main):
    """What is said of the object that has the keyboard in the main window."""
    return said(e2e.wait_until(lambda: focused_in(main), "the focus in the main window"))


def key_opens(keys, title, role_name=None):
    """An opening: the keys pressed where the keyboard is in the main window open the window of
    that title over it."""
    def opening(program, main, _screen_reader):
        had = had_in(main)
        e2e.key(keys)
        return Opened(program.window(title, role_name, timeout=e2e.START_WAIT), main, had)
    return opening


# --- the note and the help viewer -----------------------------------------------------------------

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
    if screen_reader:
        # As a screen reader's user, the next key only once the note is read: a window manager
        # gives it the keyboard a moment after it shows.
        keyboard_on(note, "the note")
    elif enter:
        # The user clicks into the page, which takes the keyboard (the pointer left there).
        send.click(program.wait_for("scroll pane", root=note,
                                    where=lambda node: e2e.has_state(node,
                                                                     pyatspi.STATE_FOCUSABLE)))
    return note


def instruction_button(program, main):
    """The question's instruction button, reached with the keys from the question."""
    first_question(program, main)
    return walk_to(main, INSTRUCTION, "shift+Tab")


def open_instruction_note(program, main, screen_reader):
    return open_note(program, main, screen_reader, opener=instruction_button)


def open_note_staying(program, main, screen_reader):
    return open_note(program, main, screen_reader, enter=False)


def is_note_page(node):
    """The note's page, read as the explanation's text."""
    return NOTE_TEXT in said(node)


def note_rounds(screen_reader):
    # With -A the help button gives way to a sentence of the page.
    return [[is_note_page, NOTE_CLOSE] + ([] if screen_reader else [NOTE_HELP])]


def help_viewer(program):
    return program.window(where=lambda window: e2e.name(window).startswith("Help: "))


def open_help(program, main, _screen_reader):
    first_question(program, main)
    e2e.key("F1")
    return help_viewer(program)


def open_help_from_note(program, main, screen_reader):
    """With -A the note has the keyboard and says F1 gives more help: F1 there opens the help
    of its question."""
    open_note(program, main, screen_reader)
    e2e.key("F1")
    return help_viewer(program)


def the_note(program, _main):
    return program.window("Toelichting", "frame")


def close_note(program, main):
    """The note closed by its key, the keyboard back on the question."""
    note = the_note(program, main)
    e2e.key("Escape")
    program.wait_gone(note, "the note")
    e2e.wait_until(lambda: focused_name(main) == QUESTION, "the focus back on the question")


# --- a bad entry ----------------------------------------------------------------------------------

def open_bad_entry(program, main, _screen_reader):
    """A citizen number that fails its check typed into its field, and Tab: the box says so."""
    first_question(program, main)
    field = walk_to(main, NUMBER)
    e2e.type_text(BAD_NUMBER)
    e2e.wait_until(lambda: BAD_NUMBER[:4] in e2e.text(field).replace(".", ""), "the number typed")
    e2e.key("Tab")
    return Opened(box_saying(program, *BAD_NUMBER_SAID), main, NUMBER)


def clear_the_number(program, main):
    """The bad number taken out again (the field has the keyboard)."""
    field = focused_in(main)
    e2e.key("ctrl+a", "BackSpace")
    e2e.wait_until(lambda: not e2e.text(field).strip(" ."), "the bad number cleared")


# --- the popups and the folder chooser ------------------------------------------------------------

def open_settings(program, main):
    e2e.key("F2")
    settings = program.window("Instellingen", "frame")
    keyboard_on(settings, "Instellingen")
    return settings


def the_settings(program, _main):
    return program.window("Instellingen")


def open_settings_note(program, main, _screen_reader):
    """F2 opens Instellingen; Shift+F1 on the button of its data folder opens that one's note
    (with -A it takes the keyboard, plain the keyboard stays on the button)."""
    had_in(main)
    settings = open_settings(program, main)
    walk_to(settings, DATA_FOLDER)
    e2e.key("shift+F1")
    return Opened(program.window("Toelichting", "frame"), settings, DATA_FOLDER)


def open_folder_chooser(program, main, _screen_reader):
    had_in(main)
    settings = open_settings(program, main)
    walk_to(settings, DATA_FOLDER)
    e2e.key("space")
    return Opened(toolkit_window(program, "Kies een map.", "file chooser"), settings,
                  DATA_FOLDER)


def choose_folder(program, opened):
    """Control+L, the folder's path typed, Return."""
    folder = os.path.join(program.home, "verzoeken-elders")
    os.makedirs(folder, exist_ok=True)
    e2e.key("ctrl+l")
    e2e.type_text(folder + "/")
    e2e.key("Return")


def closing_over(keys):
    """An `after`: the keys close the window the row's window stood over (Instellingen, the
    preview); the main window has the keyboard again."""
    def after(program, main):
        over = program.windows()
        e2e.key(keys)
        for window in over:
            if not e2e.name(window).startswith(e2e.TITLE) and active(window):
                program.wait_gone(window, e2e.name(window))
        keyboard_on(main, "the main window")
    return after


# --- printing -------------------------------------------------------------------------------------

def saved_requests(program):
    return glob.glob(os.path.join(program.home, "Documents", "Cijnshuis", "Tarvalon", "2013",
                                  "*.xrd"))


def with_filer(program, main, screen_reader):
    """The filer's screen filled in and accepted (the request is saved then and can be
    printed), once; the pointer parked again."""
    if saved_requests(program):
        return
    area = fill.content(program, main)
    send.enter(program, program.wait_for("text", QUESTION, root=area), send.FILER_NAME)
    send.enter(program, program.wait_for("text", NUMBER, root=area), send.FILER_NUMBER)
    send.enter(program, program.wait_for("text", name_starts="Geboortedatum", root=area),
               send.FILER_BORN)
    send.click(program.wait_for("text", "Straat en huisnummer", root=area))
    for question, answer in send.FILER_ANSWERS:
        fill.choose_either_mode(program, main, question, answer, screen_reader)
    fill.next_screen(program, main=main)
    e2e.wait_until(lambda: saved_requests(program), "the request saved")
    e2e.park_pointer()
    keyboard_on(main, "the main window")


def chosen_in_list(choices):
    try:
        selection = choices.querySelection()
        return said(selection.getSelectedChild(0)) if selection.nSelectedChildren else None
    except Exception:
        return None


def answer_question(popup, question, answer, screen_reader):
    """Plain: Tab to the answer's radio button, Space chooses it. With -A the question is a
    list: Tab to it, Down until the answer is chosen (Home first: the first answer)."""
    if not screen_reader:
        radio = walk_to(popup, answer)
        e2e.key("space")
        e2e.wait_until(lambda: e2e.is_checked(radio), f"{answer!r} chosen")
        return
    choices = walk_to(popup, question)
    for _ in range(10):
        if chosen_in_list(choices) == answer:
            return
        before = chosen_in_list(choices)
        e2e.key("Down" if before is not None else "Home")
        e2e.wait_until(lambda: chosen_in_list(choices) != before,
                       f"Down to choose on from {before!r} for {question!r}")
    raise e2e.CaseFailure(f"Down never chose {answer!r} for {question!r}")


def open_print_popup(program, main, screen_reader, preview):
    with_filer(program, main, screen_reader)
    had = had_in(main)
    e2e.key("F7")
    popup = program.window("Afdrukken", "frame", timeout=e2e.START_WAIT)
    keyboard_on(popup, "the print popup")
    answer_question(popup, *WHAT, screen_reader)
    answer_question(popup, *WHERE, screen_reader)
    if preview:
        box = walk_to(popup, PREVIEW_BOX)
        e2e.key("space")
        e2e.wait_until(lambda: e2e.is_checked(box), "the preview ticked")
    return popup, had


def open_print_popup_alone(program, main, screen_reader):
    with_filer(program, main, screen_reader)
    return key_opens("F7", "Afdrukken", "frame")(program, main, screen_reader)


def open_print_dialog(program, main, screen_reader):
    _, had = open_print_popup(program, main, screen_reader, False)
    e2e.key("F3")  # OK
    return Opened(toolkit_window(program, "Afdrukken", "dialog"), main, had)


def open_preview(program, main, screen_reader):
    _, had = open_print_popup(program, main, screen_reader, True)
    e2e.key("F3")
    return Opened(program.window(PREVIEW, "frame", timeout=e2e.START_WAIT), main, had)


def the_preview(program):
    preview = program.window(PREVIEW, "frame", timeout=e2e.START_WAIT)
    e2e.wait_until(lambda: focused_name(preview) == "Afdrukken",
                   "the keyboard on the preview's 'Afdrukken'")
    return preview


def open_preview_print_dialog(program, main, screen_reader):
    open_preview(program, main, screen_reader)
    preview = the_preview(program)
    e2e.key("Return")
    return Opened(toolkit_window(program, "Afdrukken", "dialog"), preview, "Afdrukken")


def open_page_font_chooser(program, main, screen_reader):
    """Shift held as the preview sets its first page up: the page's font chooser."""
    open_print_popup(program, main, screen_reader, True)
    e2e._xdotool("key", "F3", "keydown", "shift")
    try:
        chooser = toolkit_window(program, "Kies lettertype", "dialog")
    finally:
        e2e._xdotool("keyup", "shift")
    return Opened(chooser, program.window(PREVIEW, "frame", timeout=e2e.START_WAIT),
                  "Afdrukken")


def font_confirmed(program, opened):
    e2e.key("Return")


# --- the file screen and the file manager ---------------------------------------------------------

def open_files_popup(program, main, screen_reader):
    with_filer(program, main, screen_reader)
    return key_opens("F5", "Bestanden")(program, main, screen_reader)


def chosen_item(choices):
    try:
        return e2e.name(choices.querySelection().getSelectedChild(0))
    except Exception:
        return None


def open_file_manager(program, main, screen_reader):
    """F5 opens "Bestanden"; "Een opgeslagen verzoek openen" chosen and OK pressed by the keys
    opens the file manager on the folder of the saved requests: the request saved as its screens
    were accepted, and a copy of it saved earlier, so that the list has two rows that read
    apart."""
    with_filer(program, main, screen_reader)
    saved = e2e.wait_until(lambda: saved_requests(program), "a saved request")
    copy = os.path.join(os.path.dirname(saved[0]), "eerder.xrd")
    if not os.path.exists(copy):
        shutil.copyfile(saved[0], copy)
        earlier = time.time() - 40 * 24 * 3600
        os.utime(copy, (earlier, earlier))
    had = had_in(main)
    e2e.key("F5")
    popup = program.window("Bestanden")
    e2e.wait_until(lambda: active(popup), "the file popup active")
    if screen_reader:
        # The answers are the items of the question's list: Home chooses the first.
        choices = walk_to(popup, lambda node: e2e.role(node) == "combo box")
        e2e.key("Home")
        e2e.wait_until(lambda: chosen_item(choices) == OPEN_SAVED,
                       f"{OPEN_SAVED!r} chosen, not {chosen_item(choices)!r}")
    else:
        radio = walk_to(popup, OPEN_SAVED)
        e2e.key("space")
        e2e.wait_until(lambda: e2e.is_checked(radio), f"{OPEN_SAVED!r} chosen")
    walk_to(popup, "OK knop")
    e2e.key("Return")
    program.wait_gone(popup, "the file popup")
    return Opened(program.window("Bestandsbeheer"), main, had)


def selected_row(files):
    chosen = [row for row in e2e.find_all(files, "list item", shown=False)
              if e2e.has_state(row, pyatspi.STATE_SELECTED)]
    return chosen[0] if len(chosen) == 1 else None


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


# --- the batch print's file chooser (the PIN edition) ---------------------------------------------

def open_unsaved_question(program, main, _screen_reader):
    """Control+Shift+P while the open screen's changes are not saved asks first."""
    had = had_in(main)
    e2e.key("ctrl+shift+p")
    return Opened(box_saying(program, *UNSAVED), main, had)


def open_file_chooser(program, main, _screen_reader):
    """Control+Shift+P; where the open screen's changes are not saved, the question that asks
    first answered OK by the keys (its Annuleren has the keyboard; OK is left of it)."""
    had = had_in(main)
    e2e.key("ctrl+shift+p")

    def chooser():
        box = program.showing_message_box(title=UNSAVED[0])
        if box is not None and program.message_text(box).startswith(UNSAVED[1]):
            program.answer_by_keys(box, "Annuleren", ["shift+Tab", "Return"])
        return next((window for window in program.windows()
                     if e2e.name(window) == "Bestanden afdrukken" and
                     e2e.role(window) == "file chooser"), None)
    return Opened(e2e.wait_until(chooser, "the file chooser 'Bestanden afdrukken'",
                                 timeout=e2e.START_WAIT), main, had)


def choose_saved_return_and_cancel_its_print(program, opened):
    """The saved return's path typed (Control+L), Return; the print's dialog takes the keyboard,
    Escape cancels the print (its box follows)."""
    saved = glob.glob(os.path.join(program.home, "**", "*.xrd"), recursive=True)
    check(saved, "no saved return to print")
    e2e.key("ctrl+l")
    e2e.type_text(saved[0])
    e2e.key("Return")
    program.wait_gone(opened.window, "the file chooser")
    dialog = toolkit_window(program, "Afdrukken", "dialog")
    e2e.wait_until(lambda: active(dialog), "the printer's dialog of the batch print to be active")
    e2e.key("Escape")
    program.wait_gone(dialog, "the printer's dialog")


# --- the help viewer's own dialogs and help asked from a window above the main window -------------

def open_viewer_button(button, title, role_name=None):
    """An opening: F1 on the question opens the help viewer, which takes the keyboard; Tab to
    its toolbar's button and Return open the viewer's own dialog of that title."""
    def opening(program, main, screen_reader):
        viewer = open_help(program, main, screen_reader)
        keyboard_on(viewer, "the help viewer")
        walk_to(viewer, button)
        e2e.key("Return")
        return Opened(toolkit_window(program, title, role_name), viewer, button)
    return opening


def open_help_from(opening_over):
    """An opening: F1 where the keyboard is in the window `opening_over` opens (over the main
    window) shows the help viewer over it; the keyboard goes back there as the viewer closes."""
    def opening(program, main, screen_reader):
        opened = opening_over(program, main, screen_reader)
        over = opened.window if isinstance(opened, Opened) else opened
        had = said(keyboard_on(over, e2e.name(over)))
        e2e.key("F1")
        return Opened(help_viewer(program), over, had)
    return opening


def open_settings_alone(program, main, _screen_reader):
    had_in(main)
    return open_settings(program, main)


# --- the file manager's Delete key ----------------------------------------------------------------

DELETE_QUESTION = "Wilt u dit bestand verwijderen?"
OPEN_REQUEST_KEPT = "Dit bestand is op dit moment geopend en kan niet worden verwijderd."


def on_file_list(node):
    """The file list, or its row that has the keyboard."""
    return said(node) == FILE_LIST or e2e.role(node) == "list item"


def delete_key_on(open_request):
    """An opening: the file manager opened by the keys, Shift+Tab from OK to its list (the open
    request's row is selected as it opens), Delete on the open request's row (`open_request`)
    or, Down or Up to the other row, on that one: the box that answers opens over the file
    manager."""
    def opening(program, main, screen_reader):
        manager = open_file_manager(program, main, screen_reader).window
        keyboard_on(manager, "the file manager")
        files = walk_to(manager, FILE_LIST, "shift+Tab")
        if not open_request:
            start = e2e.wait_until(lambda: selected_row(files), "a selected row")
            for keys in ("Down", "Up"):
                e2e.key(keys)
                try:
                    e2e.wait_until(lambda: said(selected_row(files)) not in (None, said(start)),
                                   f"{keys} to select another row", timeout=e2e.WAIT / 4)
                    break
                except e2e.CaseFailure:
                    continue
        e2e.key("Delete")
        says = OPEN_REQUEST_KEPT if open_request else DELETE_QUESTION

        def box():
            return next((window for window in program.windows() if window != manager and
                         program.message_text(window).startswith(says)), None)
        return Opened(e2e.wait_until(box, f"the box {says!r}"), manager, on_file_list)
    return opening


def ja_chosen(program, opened):
    """The question has the keyboard on its preselected Nee; Ja is left of it."""
    e2e.key("shift+Tab", "Return")


# --- the keys' text pop-up ------------------------------------------------------------------------

def open_key_popup(program, main, _screen_reader):
    """With -A, Alt+F1 on the question shows its name and description in a text pop-up, which
    leaves the keyboard on the question."""
    first_question(program, main)
    e2e.key("alt+F1")
    popup = program.window(where=lambda window: e2e.role(window) == "window" and
                           e2e.name(window).startswith(QUESTION))
    return Opened(popup, main, QUESTION)


def keyboard_stays_on_the_question(program, window, what, failures):
    """While the pop-up shows, the main window keeps the keyboard on the question."""
    main = reach.main_window(program, True)
    try:
        check(active(main) and focused_name(main) == QUESTION,
              f"the keyboard left the question for {focused_name(main)!r} (the main window "
              f"{'' if active(main) else 'not '}active) as the pop-up showed")
    except e2e.CaseFailure as failure:
        failures.append(f"{what}: {failure}")


def ja_chosen_right(program, opened):
    """A Yes/No box with Ja preselected: Nee is right of it."""
    e2e.key("Tab", "Return")
