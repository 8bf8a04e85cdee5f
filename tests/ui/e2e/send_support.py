"""What the send and screen-reader cases need beside the driver: the loopback filing server as a
process (e2e_filing_server, installed into the program's copy of its resource folder), the
stand-in browser that records the address it is given, filling in the filer's own screen, and
the care that keeps secrets out of a case's output (a request holds the PIN service's password,
and a PIN typed must never show anywhere)."""
import json
import os
import select
import signal
import subprocess
import sys
import time

import pyatspi

import e2e_driver as e2e
from e2e_driver import check

HERE = os.path.dirname(os.path.abspath(__file__))
STAND_IN_BROWSER = os.path.join(HERE, "server", "stand-in-browser")
BROWSER_RECORD_VARIABLE = "TARVALON_E2E_BROWSER_RECORD"

# The filer of the send cases: a single employee (the road test's single case, without income).
FILER_NAME = "Jan de Vries"
FILER_NUMBER = "123456782"
FILER_BORN = "01051970"
FILER_ANSWERS = [
    ("Hebt u voor 2013 al een voorlopige aanslag inkomstenbelasting ontvangen?", "Nee"),
    ("Wilt u een ander rekeningnummer gebruiken voor de betaling of teruggave?", "Nee"),
    ("Wat was uw situatie in 2013?", "Ik was alleenstaand"),
]
# Digits that nothing else in the request holds, so that finding them anywhere is the PIN.
PIN = "47193"
# The connection settings' password the filing server writes.
PASSWORD = "geheim"

FILER_TASK = "Uw persoonlijke gegevens"
SEND_TASK = "Verzenden"


# --- secrets ------------------------------------------------------------------------------------

SECRETS = {PIN, PASSWORD}


def hide_secrets(text):
    text = str(text)
    for secret in sorted(SECRETS, key=len, reverse=True):
        text = text.replace(secret, "*" * len(secret))
    return text


class _Hiding:
    """A stream that writes everything with the secrets blotted out."""

    def __init__(self, stream):
        self._stream = stream

    def write(self, text):
        return self._stream.write(hide_secrets(text))

    def flush(self):
        self._stream.flush()


def run_case_without_secrets(case_function):
    """The driver's run_case, with every line the case and the driver print (failures, the
    program's tree and its standard error) passed through hide_secrets."""
    sys.stdout = _Hiding(sys.stdout)
    sys.stderr = _Hiding(sys.stderr)
    return e2e.run_case(case_function)


# --- the filing server --------------------------------------------------------------------------

class HttpRequest:
    """A request as the server received it."""

    def __init__(self, text):
        head, _, self.body = text.partition("\r\n\r\n")
        lines = head.split("\r\n")
        self.method, self.target, self.version = (lines[0].split(" ", 2) + ["", ""])[:3]
        self.headers = {}
        for line in lines[1:]:
            header, _, value = line.partition(":")
            self.headers.setdefault(header.strip().lower(), value.strip())

    def between(self, opening, closing):
        """The text between the first opening and the next closing, or None."""
        start = self.body.find(opening)
        if start < 0:
            return None
        start += len(opening)
        end = self.body.find(closing, start)
        return None if end < 0 else self.body[start:end]


class FilingServer:
    """e2e_filing_server in its own process, installed into the resource folder as the edition
    ("pin" or "signing") with the scenario ("accept", "refuse", "unreachable" or "hold": every
    request read and never answered)."""

    def __init__(self, server_program, resources, record, edition, scenario):
        self.record = record
        os.makedirs(record, mode=0o700, exist_ok=True)
        self.process = subprocess.Popen(
            [server_program, "--resources", resources, "--record", record,
             "--edition", edition, "--scenario", scenario],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.ready = self._ready_line()
        self.endpoint = self.ready["endpoint"]

    def _ready_line(self):
        # The certificates are made first: a second or two, longer in a busy build.
        deadline = time.monotonic() + e2e.START_WAIT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise e2e.CaseFailure("the filing server ended: " + self.process.stderr.read())
            readable, _, _ = select.select([self.process.stdout], [], [], e2e.POLL)
            if readable:
                line = self.process.stdout.readline()
                if line and json.loads(line).get("ready"):
                    return json.loads(line)
        self.stop()
        raise e2e.CaseFailure("the filing server was not ready in time")

    def requests(self):
        """Every request received so far, in order."""
        found = []
        while True:
            path = os.path.join(self.record, "request-%d.http" % (len(found) + 1))
            if not os.path.exists(path):
                return found
            with open(path, encoding="utf-8", errors="replace", newline="") as stream:
                found.append(HttpRequest(stream.read()))

    def wait_for_requests(self, count):
        e2e.wait_until(lambda: len(self.requests()) >= count,
                       f"{count} request(s) at the filing server")
        return self.requests()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=e2e.WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        for stream in (self.process.stdout, self.process.stderr):
            if stream is not None:
                stream.close()


class StandInBrowser:
    """The desktop's opener (xdg-open) replaced by one that records what it is given: its
    folder goes first on the program's PATH (environment())."""

    def __init__(self, folder):
        self.record = os.path.join(folder, "browser-record.txt")

    def environment(self):
        return {"PATH": STAND_IN_BROWSER + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
                BROWSER_RECORD_VARIABLE: self.record}

    def calls(self):
        """The arguments of each call, in order (complete lines only)."""
        try:
            with open(self.record, encoding="utf-8") as stream:
                lines = stream.read().split("\n")[:-1]
        except FileNotFoundError:
            return []
        return [line.split("\t") for line in lines]


# --- the windows --------------------------------------------------------------------------------

def click(node):
    """A click with the pointer (XTest) in the middle of the object, the pointer left there as
    the user's hand leaves it: the test display has no window manager, so the keyboard goes to
    the window under the pointer once a modal message has closed (the driver's click parks the
    pointer in a corner, and the keys typed next would go nowhere)."""
    x, y, width, height = e2e.extents(node)
    check(width > 1 and height > 1 and x >= 0 and y >= 0,
          f"{e2e.describe(node)} is not on the screen ({x},{y} {width}x{height})")
    e2e._xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")


def enter(program, node, value):
    """Clicks into the input (the field left before is checked and stored on the way) and
    types the value."""
    click(node)
    e2e.wait_until(lambda: e2e.is_focused(node), f"the focus in {e2e.describe(node)}")
    e2e.type_text(value)
    return node


def answer_after(program, question, answer):
    """The radio button of that answer that follows the question's text."""
    def found():
        for window in program.windows():
            after_question = False
            for node in e2e.walk(window):
                if not e2e.is_showing(node):
                    continue
                if e2e.role(node) == "label" and e2e.name(node) == question:
                    after_question = True
                elif after_question and e2e.role(node) == "radio button" and \
                        e2e.name(node) == answer:
                    return node
        return None
    return e2e.wait_until(found, f"the answer {answer!r} to {question!r}")


def choose(program, question, answer):
    radio = answer_after(program, question, answer)
    program.press(radio)
    e2e.wait_until(lambda: e2e.is_checked(radio), f"{answer!r} chosen")


def task_entry(program, caption):
    """The task list's entry of the task (the focusable caption inside the entry)."""
    main = program.main_window()
    return program.wait_for(
        "panel", name_starts=f"Rubriek '{caption}'", root=main,
        where=lambda node: e2e.has_state(node, pyatspi.STATE_FOCUSABLE))


def task_is_done(program, caption):
    return " is gevinkt" in e2e.name(task_entry(program, caption))


def open_task(program, caption, title):
    """Opens the task with a click on its entry, as the user does; waits for its screen."""
    entry = task_entry(program, caption)
    e2e.wait_until(lambda: e2e.is_sensitive(entry), f"the task {caption!r} to be open to choose")
    click(entry)
    return program.wait_for("frame", f"{e2e.TITLE} - {title}", what=f"the screen {title!r}")


def confirm_message(program, title=None):
    """Reads the message box that shows (of that title) and confirms it with OK; its text."""
    box = program.message_box(title=title)
    text = program.message_text(box)
    program.answer(box, "OK")
    return text


def close(program):
    """Closes the main window as its close box does, answering Ja (else OK) to what it asks;
    the program then ends with exit code 0. (A message still open would keep the close box from
    working: it is confirmed first.)"""
    while (box := program.showing_message_box()) is not None:
        program.answer(box, "OK")
    program.close_main_window()
    while True:
        found = e2e.wait_until(
            lambda: "ended" if not program.running() else program.showing_message_box(),
            "the program to end or ask")
        if found == "ended":
            break
        program.answer(found, "Ja" if e2e.find_one(found, "push button", "Ja") else "OK")
    check(program.wait_exit() == 0, f"the program ended with exit code {program.process.poll()}")


def fill_in_filer(program):
    """The filer's own screen, filled in and accepted: the filer's task is then done and the
    send task can be chosen."""
    content = program.wait_for("scroll pane", "Inhoud", root=program.main_window())
    enter(program, program.wait_for("text", "Naam", root=content), FILER_NAME)
    enter(program, program.wait_for("text", "Burgerservicenummer", root=content), FILER_NUMBER)
    enter(program, program.wait_for("text", "Geboortedatum", root=content), FILER_BORN)
    # Into the next field, so that the birth date is checked and stored as well.
    click(program.wait_for("text", "Straat en huisnummer", root=content))
    for question, answer in FILER_ANSWERS:
        choose(program, question, answer)
    program.press_button("Verder knop", root=content)
    e2e.wait_until(lambda: task_is_done(program, FILER_TASK), "the filer's task to be done")


def everything_named(program):
    """Every object's name and description and every field's text, the secret fields' too:
    what a screen reader can read out."""
    said = []
    for window in program.windows():
        for node in e2e.walk(window):
            said.append(e2e.name(node))
            said.append(e2e.description(node))
            if e2e.role(node) in ("text", "password text"):
                said.append(e2e.text(node))
    return said
