#!/usr/bin/python3
"""Every window the program opens above its main window, as a keyboard user meets it: one table
(WINDOWS) with a row for each window and each way of opening or closing it that matters, walked
by keys plain and in screen-reader mode (-A), on the display the test gives (its size; with no
window manager, the pointer parked outside every window after each start: a window under it
would read as active by the pointer's doing, not the program's; or with one). What is checked of
each row is in window_walk.py: it takes the keyboard itself as it opens, on a named object; it
lies wholly on the display, the frame a window manager adds included; every stop has a name; as
it closes (and the box that follows is answered by the keys) the keyboard is back on the object
that had it. At the end every window the windows' gate saw in the starts (TARVALON_WINDOW_LOG)
must have been walked by a row (check_window_kinds.py).

The rows run in starts of the program that share what they need, in the table's order:
  fresh  a new request of the edition that places a request for signing, its filing address
         refusing every connection (the loopback filing server installs it): the note, the help
         viewer with its own dialogs (Opties, its printer's dialog), with -A the keys' text
         pop-up, the box of a bad entry, Instellingen with its note, its help and its folder
         chooser (shown while no request was saved), then the filer's screen accepted: the print
         popup, the printer's dialog, the preview with its printer's dialog and the page's font
         chooser, the file popup and the file manager with its help and the boxes of its Delete
         key, the question before a send and a failed send
  whole  a new request filled in whole, whose send asks nothing and fails (the button, F3)
  held   the PIN edition, its filing server holding every request: at the program's own font
         the start has -L given empty, and its font chooser is cancelled; the question before
         a batch print while changes are not saved, the batch print's file chooser, the box of
         the PIN edition's send task, the progress window of a held send and the box after it
  font   -L given empty and a font chosen (at the program's own font only: such a start has no
         font to be larger)
  reader, reader_no
         a screen reader found (TARVALON_SCREEN_READER=1) and no -A: the question before the
         main window, answered Ja and Nee (plain, at the program's own font)
The printer's dialog lists only the toolkit's file printer (the home's toolkit settings) and is
only ever cancelled: nothing reaches a printer.

  case_reach_windows.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER ENTRY FILING_SERVER
ENTRY "windows" runs the starts fresh and whole, "held" the starts held, font and reader."""
import os
import shutil
import subprocess
import sys

import check_window_kinds as kinds
import e2e_driver as e2e
from e2e_driver import check
import fill_support as fill
import reach_support as reach
import send_support as send
import window_sends as sends
import window_openers as win
from window_walk import READ_STOPS, TAKES_ONLY, Row, home_with_only_the_file_printer, keyboard_on, \
    pass_over_the_print_dialogs_complaint, walk_row, walked

# The print preview's stops on its first page: its bar (the page buttons that cannot go anywhere
# from there are passed by) and the page itself.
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
ONLY_PLAIN, ONLY_A = ("plain",), ("-A",)

# Where the windows come from, each named in the rows' `kinds` (check_window_kinds.py reads the
# sources and fails on a kind no row names):
#   - the factory's Create... functions that make a window of their own (core/iface/
#     PlatformFactory.h, ui/factory/WxFactoryCreate.cpp): CreatePopupWindow (Instellingen,
#     Afdrukken, Bestanden), CreateFileManagerDialog, CreateProgressDialog,
#     CreateDirectoryDialog, CreateNote, CreateMessage, CreatePrint, SelectFiles
#   - the program's top-level window classes in ui/ (a wxFrame, a wxDialog, the help viewer's
#     controller)
#   - every library dialog the program shows, run through LibraryDialogRun (ui/screens/
#     ModalSupport), by the source file that runs it
# A new window kind gets its row here (and its kind in the row's `kinds`). A window the sources
# do not open themselves (the help viewer's own dialogs) has a row without kinds: the walks hold
# the windows the gate saw against the rows.
NOTE = ("CreateNote", "WxControlNote")
HELP = ("LaidOutHelpController",)
KEY_POPUP = ("TextPopup",)
POPUP = ("CreatePopupWindow", "WxControlPopup")
BOX = ("CreateMessage", "MessageDialogWindow")
FOLDER = ("CreateDirectoryDialog", "ui/dialogs/DirectoryDialog.cpp")
PAGE_FONT = ("ui/controls/print/WxPrintout.cpp",)
START_FONT = ("ui/app/ProgramStart.cpp",)
FILES = ("SelectFiles", "ui/factory/WxFactoryCreate.cpp")
# The help viewer's options, as the library's viewer titles them.
OPTIONS = "Help Browser Instellingen"
# The progress window of a send of this edition, which goes as the connection is refused.
PLACING = ("Uw verzoek wordt klaargezet. U ondertekent het daarna in uw browser.",)
# A popup's last stop: Tab goes no further.
POPUP_LAST = "OK knop"
# The library's font chooser leaves its size (a slider and a field) and its sample text unsaid.
FONT_CHOOSER_UNSAID = ("slider", "spin button", "text")
WINDOWS = [
    Row("the note", NOTE, "fresh", win.open_note, "shift+F1", rounds=win.note_rounds,
        back_on=win.QUESTION),
    Row("the note", NOTE, "fresh", win.open_note, "Escape", modes=ONLY_A,
        rounds=win.note_rounds, back_on=win.QUESTION),
    # Closed from its own button, and from the instruction button that opened it.
    Row("the note", NOTE, "fresh", win.open_note, "shift+F1", rounds=win.note_rounds,
        closing_on=win.NOTE_CLOSE, back_on=win.QUESTION),
    Row("the note", NOTE, "fresh", win.open_note, "Escape", modes=ONLY_A,
        rounds=win.note_rounds, closing_on=win.NOTE_CLOSE, back_on=win.QUESTION),
    Row("the note of the instruction button", NOTE, "fresh", win.open_instruction_note,
        "shift+F1", modes=ONLY_PLAIN, rounds=win.note_rounds, closing_on=win.NOTE_HELP,
        back_on=win.INSTRUCTION),
    # With -A the note puts the focus on its question as it opens, before its page takes the
    # keyboard (the instruction button gets it back only outside screen-reader mode).
    Row("the note of the instruction button", NOTE, "fresh", win.open_instruction_note,
        "shift+F1", modes=ONLY_A, rounds=win.note_rounds, closing_on=win.NOTE_CLOSE,
        back_on=win.QUESTION),
    Row("the note of the instruction button", NOTE, "fresh", win.open_instruction_note,
        "Escape", modes=ONLY_A, rounds=win.note_rounds, closing_on=win.NOTE_CLOSE,
        back_on=win.QUESTION),
    # Plain, the keyboard stays on the question: Shift+F1 there closes the note again.
    Row("the note left to the question", NOTE, "fresh", win.open_note_staying, "shift+F1",
        modes=ONLY_PLAIN, rounds=None, back_on=win.QUESTION),
    Row("the help viewer", HELP, "fresh", win.open_help, "ctrl+w",
        rounds=lambda _sr: VIEWER_PAGES, back_on=win.QUESTION),
    # With -A the note hides its help button and tells of F1: F1 opens the help of its question.
    Row("the help viewer asked from the note", HELP, "fresh", win.open_help_from_note, "ctrl+w",
        modes=ONLY_A, back_in=win.the_note, back_on=win.is_note_page, after=win.close_note),
    # The help viewer's own dialogs: the library's viewer runs them itself.
    Row("the help viewer's Opties", (), "fresh",
        win.open_viewer_button("Opties", OPTIONS), "Escape", after=win.closing_over("ctrl+w")),
    Row("the help viewer's printer's dialog", (), "fresh",
        win.open_viewer_button("Afdrukken", "Afdrukken", "dialog"), "Escape", toolkit=(),
        after=win.closing_over("ctrl+w")),
    # With -A the keys' text pop-up says the focused control's name and description; it goes
    # with the next key, which does nothing else, and leaves the keyboard where it was.
    Row("the keys' text pop-up", KEY_POPUP, "fresh", win.open_key_popup, "Escape", modes=ONLY_A,
        rounds=None, inside=win.keyboard_stays_on_the_question),
    Row("the keys' text pop-up, Tab pressed", KEY_POPUP, "fresh", win.open_key_popup, "Tab",
        modes=ONLY_A, rounds=None, inside=win.keyboard_stays_on_the_question),
    Row("the box of a bad entry", BOX, "fresh", win.open_bad_entry, "Return", takes="OK",
        rounds=READ_STOPS, after=win.clear_the_number),
    Row("the popup Instellingen", POPUP, "fresh", win.key_opens("F2", "Instellingen", "frame"),
        "Escape", last=POPUP_LAST),
    Row("the help viewer asked from Instellingen", HELP, "fresh",
        win.open_help_from(win.open_settings_alone), "ctrl+w", rounds=TAKES_ONLY,
        after=win.closing_over("Escape")),
    # Instellingen stands near the display's left edge, the note of its data folder left of the
    # folder's button. (The button shows only until the request is first saved.)
    Row("the note of Instellingen's data folder", NOTE, "fresh", win.open_settings_note,
        "shift+F1", modes=ONLY_PLAIN, rounds=None, back_on=win.DATA_FOLDER,
        after=win.closing_over("Escape")),
    Row("the folder chooser, cancelled", FOLDER, "fresh", win.open_folder_chooser, "Escape",
        toolkit=(), box=win.FOLDER_UNCHANGED, after=win.closing_over("Escape")),
    Row("the folder chooser, a folder chosen", FOLDER, "fresh", win.open_folder_chooser,
        win.choose_folder, toolkit=(), rounds=TAKES_ONLY, after=win.closing_over("Escape")),
    # From here on the filer's screen is accepted, and the request saved.
    Row("the popup Afdrukken", POPUP, "fresh", win.open_print_popup_alone, "Escape",
        last=POPUP_LAST),
    Row("the printer's dialog of Afdrukken", ("ui/controls/print/WxControlPrint.cpp",), "fresh",
        win.open_print_dialog, "Escape", toolkit=(), box=win.CANCELLED_PRINT),
    Row("the print preview", ("CreatePrint", "WxPreviewFrame"), "fresh", win.open_preview,
        "Escape", takes="Afdrukken", rounds=lambda _sr: [PREVIEW_STOPS]),
    Row("the printer's dialog of the preview", ("ui/controls/print/WxPreviewBar.cpp",), "fresh",
        win.open_preview_print_dialog, "Escape", toolkit=(), after=win.closing_over("Escape")),
    Row("the page's font chooser, cancelled", PAGE_FONT, "fresh", win.open_page_font_chooser,
        "Escape", toolkit=FONT_CHOOSER_UNSAID, after=win.closing_over("Escape")),
    Row("the page's font chooser, confirmed", PAGE_FONT, "fresh", win.open_page_font_chooser,
        win.font_confirmed, toolkit=FONT_CHOOSER_UNSAID, rounds=TAKES_ONLY,
        after=win.closing_over("Escape")),
    Row("the popup Bestanden", POPUP, "fresh", win.open_files_popup, "Escape", last=POPUP_LAST),
    Row("the file manager", ("CreateFileManagerDialog", "WxFileManagerDialog"), "fresh",
        win.open_file_manager, "Escape", takes="OK", inside=win.check_file_list),
    Row("the help viewer asked from the file manager", HELP, "fresh",
        win.open_help_from(win.open_file_manager), "ctrl+w", rounds=TAKES_ONLY,
        after=win.closing_over("Escape")),
    # The Delete key on the list: the question (Nee preselected) and the box on the open
    # request; after each the list has the keyboard again.
    Row("the file manager's question on deleting a file, answered Nee", BOX, "fresh",
        win.delete_key_on(open_request=False), "Return", takes="Nee", rounds=READ_STOPS,
        after=win.closing_over("Escape")),
    Row("the file manager's question on deleting a file, answered Ja", BOX, "fresh",
        win.delete_key_on(open_request=False), win.ja_chosen, takes="Nee", rounds=TAKES_ONLY,
        after=win.closing_over("Escape")),
    Row("the file manager's box on deleting the open request", BOX, "fresh",
        win.delete_key_on(open_request=True), "Return", takes="OK", rounds=READ_STOPS,
        after=win.closing_over("Escape")),
    # After the question, and after the failure's box, the keyboard is back on the button that
    # was pressed.
    Row("the question before a send while tasks are open, answered Nee", BOX, "fresh",
        sends.open_question, "Return", takes="Nee", rounds=READ_STOPS),
    Row("the box of a failed send, the question answered Ja", BOX, "fresh",
        sends.open_failed_incomplete_send, "Return", takes="OK", rounds=READ_STOPS,
        after=sends.tab_goes_on, passes=PLACING),
    Row("the box of a failed send of the whole request", BOX, "whole", sends.open_failed_send,
        "Return", takes="OK", rounds=READ_STOPS, after=sends.tab_goes_on, passes=PLACING),
    Row("the box of a failed send of the whole request by F3", BOX, "whole",
        sends.open_failed_send_by_f3, "Return", takes="OK", rounds=READ_STOPS,
        after=sends.tab_goes_on, passes=PLACING),
    # The start's font chooser stands before any window of the program: the main window has the
    # keyboard once the start went on.
    Row("the start's font chooser, cancelled", START_FONT, "held", sends.the_start_font_chooser,
        "Escape", toolkit=FONT_CHOOSER_UNSAID, fonts=("own",), back_in=sends.started_main_window,
        back_on=None, after=sends.started_as_without_fonts),
    Row("the start's font chooser, a font chosen", START_FONT, "font",
        sends.the_start_font_chooser, sends.start_font_chosen, toolkit=FONT_CHOOSER_UNSAID,
        rounds=TAKES_ONLY, fonts=("own",), box=sends.FONT_CHOSEN_BOX,
        back_in=sends.started_main_window, back_on=None, after=sends.started_as_without_fonts),
    # A screen reader reported (faked) and no -A: the question before the main window. Ja
    # preselected keeps the screen reader's settings; Nee starts without them.
    Row("the question on a screen reader, answered Ja", BOX, "reader", sends.the_reader_question,
        "Return", modes=ONLY_PLAIN, takes="Ja", rounds=READ_STOPS, fonts=("own",),
        back_in=sends.started_main_window_as(True), back_on=None),
    Row("the question on a screen reader, answered Nee", BOX, "reader_no",
        sends.the_reader_question, win.ja_chosen_right, modes=ONLY_PLAIN, takes="Ja",
        rounds=TAKES_ONLY, fonts=("own",), back_in=sends.started_main_window_as(False),
        back_on=None),
    # The plain start has just accepted the filer's screen: the screen it opened has changes not
    # saved yet (the -A start reads the request kept).
    Row("the question before a batch print while changes are not saved, answered Annuleren",
        BOX, "held", win.open_unsaved_question, "Return", modes=ONLY_PLAIN, takes="Annuleren",
        rounds=READ_STOPS),
    Row("the batch print's file chooser, cancelled", FILES, "held", win.open_file_chooser,
        "Escape", toolkit=()),
    # The batch print reads the return anew: the focus goes to a named object of its screen.
    Row("the batch print's file chooser, a return chosen and its print cancelled", FILES, "held",
        win.open_file_chooser, win.choose_saved_return_and_cancel_its_print, toolkit=(),
        rounds=TAKES_ONLY, box=win.CANCELLED_PRINT, back_on=None, passes=("Afdrukken",)),
    Row("the box of the PIN edition's send task", BOX, "held", sends.open_pin_signing_box,
        "Return", takes="OK", rounds=READ_STOPS, back_on=None),
    # After the question before the send (the request is not complete) and the stop's box, the
    # keyboard is back on the button that started the send.
    Row("the progress window of a held send, stopped with Escape",
        ("CreateProgressDialog", "WxProgressDialog"), "held", sends.open_held_send, "Escape",
        takes="Annuleren", rounds=READ_STOPS, inside=sends.check_sending_title, box=win.STOPPED),
]

# The starts each entry runs, in order, and the filing server's edition and scenario.
ENTRIES = {"windows": (("fresh", "whole"), "signing", "unreachable"),
           "held": (("held", "font", "reader", "reader_no"), "pin", "hold")}


def start_arguments(start, mode):
    """The program's arguments and font for a start: -L given empty where the start's font
    chooser is walked (the program's own font only)."""
    arguments = ["-A"] if mode == "-A" else []
    font = e2e.user_font()
    if start == "font" or (start == "held" and font is None):
        return ["-L", ""] + arguments, None
    return arguments, font


def start_environment(run, start, log):
    """What the gate sees of the start's windows goes to the log of that name in the folder
    windows-seen (check_window_kinds.py reads it); a start of "reader" finds a screen reader."""
    environment = {"TARVALON_WINDOW_LOG": os.path.join(run.folder("windows-seen"),
                                                       f"{log}.jsonl")}
    if start.startswith("reader"):
        environment["TARVALON_SCREEN_READER"] = "1"
    return environment


def prepare(program, main, start, screen_reader):
    """What a start's rows need beside a new request: the whole request (whole), the filer's
    screen accepted (held, the plain start: the -A start reads the request it kept)."""
    if start == "whole":
        fill.fill_whole_request(program, main, screen_reader)
    elif start == "held" and not win.saved_requests(program):
        send.fill_in_filer(program)
    e2e.park_pointer()
    keyboard_on(main, "the main window")


def run_start(run, installation, start, mode, home, failures):
    # TARVALON_E2E_ROWS, when set, keeps the rows whose `what` holds one of its parts (split by
    # "|"), to walk a few by hand.
    only = os.environ.get("TARVALON_E2E_ROWS", "").split("|")
    rows = [row for row in WINDOWS if row.start == start and mode in row.modes and
            ("own" if e2e.user_font() is None else "larger") in row.fonts and
            any(part in row.what for part in only)]
    if not rows:
        return
    screen_reader = mode == "-A"
    arguments, font = start_arguments(start, mode)
    program = run.start(installation, home, arguments=arguments, font=font,
                        environment=start_environment(run, start, f"{start}{mode}"))
    try:
        e2e.park_pointer()
        main = None
        for row in rows:
            if main is None and not sends.stands_before_main(row):
                main = reach.main_window(program, screen_reader)
                e2e.park_pointer()
                keyboard_on(main, "the main window")
                prepare(program, main, start, screen_reader)
            walk_row(program, main, mode, row, failures)
        send.close(program)
    except e2e.CaseFailure as failure:
        # What went wrong in the rows is noted already; the next start goes on.
        failures.append(f"{mode} {start}, beside the rows: {failure}")
        program.stop()


def case(run):
    pass_over_the_print_dialogs_complaint()
    failures = []
    starts, edition, scenario = ENTRIES[ENTRY]
    installation = run.install()
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), edition,
                               scenario)
    sends.server = server
    try:
        # The held start's plain and -A runs share a home: the -A run reads the request kept.
        held = home_with_only_the_file_printer(run, "held")
        for mode in ("plain", "-A"):
            for start in starts:
                home = held if start == "held" else \
                    home_with_only_the_file_printer(run, f"{start}{mode}")
                run_start(run, installation, start, mode, home, failures)
    finally:
        server.stop()
        subprocess.run(["xdotool", "keyup", "shift"], capture_output=True)
    # What the gate saw stays beside the case's output.
    shutil.copytree(run.folder("windows-seen"), os.path.join(run.output, "windows-seen"),
                    dirs_exist_ok=True)
    if not os.environ.get("TARVALON_E2E_ROWS"):
        failures += kinds.unwalked_windows(kinds.read_logs(run.folder("windows-seen")), walked)
    check(not failures, "\n".join(failures))


if __name__ == "__main__":
    ENTRY, SERVER = sys.argv[4:6]
    sys.exit(send.run_case_without_secrets(case))
