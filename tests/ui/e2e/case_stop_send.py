#!/usr/bin/python3
"""A send that hangs is stopped: the loopback filing server (e2e_filing_server, scenario "hold")
reads every request and never answers, and its connection settings give time-outs of a minute,
so only a stop ends a send in the time the case waits.

  case_stop_send.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER EDITION FILING_SERVER

EDITION is "pin" (signed with the PIN: "Uw verzoek wordt verzonden.") or "signing" (placed for
signing: "Uw verzoek wordt klaargezet. ..."). The filer's screen is filled in and the send task
chosen; each send is started, answered Ja to the question about the open tasks, and held at the
server. The pointer rests outside the program's windows (the display runs no window manager),
yet the progress window has the keyboard with the focus on "Annuleren" as soon as the server
holds the request. The send is stopped
  - plain: by Space, then (the same screen) by a click on "Annuleren"
  - -A (a second start on the request the first kept): by Return, then through the button's
    accessible action, as a screen reader or voice control presses it
and each stop ends the held send at once: the progress window goes, and the box "Info" says "Het
verzenden is afgebroken." with the keyboard on OK; answered with Return, the main window has the
keyboard again, on one of its objects, and Tab goes on from there. Nothing is recorded as sent:
the send task stays open, also after a new start, and each send reached the server once."""
import sys

import pyatspi

import e2e_driver as e2e
from e2e_driver import check, check_equal
import reach_support as reach
import send_support as send
from send_support import click, close, enter

STOPPED = "Het verzenden is afgebroken."
STOPPED_TITLE = "Info"
TITLES = {"pin": "Uw verzoek wordt verzonden.",
          "signing": "Uw verzoek wordt klaargezet. U ondertekent het daarna in uw browser."}
SCREENS = {"pin": "Verzenden met uw pincode", "signing": "Verzenden"}
BUTTONS = {"pin": "Ondertekenen knop", "signing": "Verzenden knop"}


def open_send_screen(program, main, edition, screen_reader):
    """The send task's screen: plain from the task list, -A from the "Navigatie" menu."""
    title = SCREENS[edition]
    if screen_reader:
        navigation = e2e.find_one(main, "menu", "Navigatie", shown=False)
        check(navigation is not None, "the menu bar has no menu 'Navigatie'")
        item = e2e.find_one(navigation, "check menu item", shown=False,
                            name_starts=send.SEND_TASK)
        check(item is not None, "the menu 'Navigatie' has no send task")
        program.press(item)
        program.wait_for("frame", f"{e2e.TITLE} - {title}", what=f"the screen {title!r}")
    else:
        send.open_task(program, send.SEND_TASK, title)
    if edition == "pin":
        check_equal(send.confirm_message(program, "Info"),
                    "U ondertekent uw verzoek met uw pincode.", "what choosing the send task says")


def type_pins(program, main, screen_reader):
    """The PIN twice, where its fields are empty (a stopped send leaves them as they were)."""
    content = program.wait_for("scroll pane", "Inhoud", root=main)
    question = "Hebt u een pincode van het Cijnshuis?"
    if screen_reader:
        choices = program.wait_for("combo box", question, root=content)
        items = e2e.find_all(choices, "menu item", shown=False)
        names = [e2e.name(item) for item in items]
        check("Ja" in names, f"{question!r} offers {names}")
        check(choices.querySelection().selectChild(names.index("Ja")), "'Ja' could not be chosen")
    else:
        send.choose(program, question, "Ja")
    first = program.wait_for("password text", "Uw pincode", root=content)
    second = program.wait_for("password text", "Herhaal uw pincode", root=content)
    if e2e.text(first) and e2e.text(second):
        return
    enter(program, first, send.PIN)
    enter(program, second, send.PIN)
    click(first)  # the repeated PIN is checked on the way out


def start_held_send(program, main, edition, screen_reader, server, count):
    """Starts the send from its screen's button and answers Ja to the question; waits until the
    server holds the request (the count-th it received)."""
    if edition == "pin":
        type_pins(program, main, screen_reader)
    e2e.park_pointer()
    program.press_button(BUTTONS[edition])
    question = program.message_box(title="Let op!")
    program.answer(question, "Ja")
    server.wait_for_requests(count)


def progress_window(program, edition):
    """The send's progress window: the one with the path's title and a progress bar."""
    def found():
        for window in program.windows():
            if e2e.name(window) == TITLES[edition] and \
                    e2e.find_one(window, "progress bar", shown=False) is not None:
                return window
        return None
    return e2e.wait_until(found, f"the progress window {TITLES[edition]!r}")


def annuleren_with_keyboard(program, window):
    """Annuleren, once the window has the keyboard with the focus on it (it takes it itself)."""
    return e2e.wait_until(
        lambda: e2e.has_state(window, pyatspi.STATE_ACTIVE) and
        e2e.find_one(window, "push button", "Annuleren", where=e2e.is_focused),
        "the progress window to have the keyboard on 'Annuleren'")


def stop_held_send(program, main, edition, how, what):
    """Stops the held send (`how`: a list of keys, "click" or "action") and checks what follows:
    the window goes, the stop's box has the keyboard, and after Return the main window has it."""
    window = progress_window(program, edition)
    annuleren = annuleren_with_keyboard(program, window)
    if how == "click":
        e2e.click(annuleren)  # the pointer goes back to its corner
    elif how == "action":
        e2e.do_action(annuleren, "click", "press", "activate")
    else:
        e2e.key(*how)
    program.wait_gone(window, f"the progress window after {what}")
    box = program.message_box()
    check_equal((e2e.name(box), program.message_text(box)), (STOPPED_TITLE, STOPPED),
                f"the box after {what}")
    program.answer_by_keys(box, "OK", ["Return"])
    node = program.keyboard_back(main)
    print(f"{what}: the focus back on {e2e.describe(node)}", flush=True)
    check(e2e.name(node), f"after {what} the focus is on {e2e.describe(node)}, named nothing")
    e2e.key("Tab")
    e2e.wait_until(lambda: e2e.find_one(main, where=e2e.is_focused) is not None and
                   e2e.index_path(e2e.find_one(main, where=e2e.is_focused)) !=
                   e2e.index_path(node), f"Tab to move on after {what}")
    check(not task_done(program, main), f"the send task is done after {what}")


def task_done(program, main):
    navigation = e2e.find_one(main, "menu", "Navigatie", shown=False)
    if navigation is None:
        return send.task_is_done(program, send.SEND_TASK)
    item = e2e.find_one(navigation, "check menu item", shown=False, name_starts=send.SEND_TASK)
    return item is not None and e2e.has_state(item, pyatspi.STATE_CHECKED)


def case(run):
    installation, home = run.install(), run.home()
    server = send.FilingServer(SERVER, installation.resources, run.folder("received"), EDITION,
                               "hold")
    stops = {"plain": [(["space"], "Space"), ("click", "a click")],
             "-A": [(["Return"], "Return"), ("action", "the accessible action")]}
    try:
        sent = 0
        for mode in ("plain", "-A"):
            screen_reader = mode == "-A"
            program = run.start(installation, home, arguments=["-A"] if screen_reader else [])
            main = reach.main_window(program, screen_reader)
            if not screen_reader:
                send.fill_in_filer(program)
            open_send_screen(program, main, EDITION, screen_reader)
            for how, said in stops[mode]:
                sent += 1
                start_held_send(program, main, EDITION, screen_reader, server, sent)
                stop_held_send(program, main, EDITION, how, f"{mode} {said}")
                check_equal(len(server.requests()), sent, "the requests the server received")
            close(program)
        # Nothing went as sent: a new start has the send task open still.
        program = run.start(installation, home)
        program.ready()
        e2e.wait_until(lambda: send.task_is_done(program, send.FILER_TASK),
                       "the filer's task done after a new start")
        check(not send.task_is_done(program, send.SEND_TASK), "a stopped send counts as done")
        close(program)
        check_equal(len(server.requests()), sent, "the requests the server received")
    finally:
        server.stop()


if __name__ == "__main__":
    EDITION, SERVER = sys.argv[4:6]
    sys.exit(send.run_case_without_secrets(case))
