#!/usr/bin/python3
"""Send: the request filed from the send screen against the loopback filing server the filing
tests use (e2e_filing_server, installed into the program's copy of its resources as an
edition's installation has it: connection settings, the trusted authorities, the edition).

  case_send.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER PATH FILING_SERVER

PATH:
  pin       a PIN edition: the filer's screen filled in, the send task chosen, the PIN typed
            twice, "Ondertekenen" and Ja to the question about the open tasks; the server
            receives the filer's request (citizen number, name, the PIN service's user, the PIN
            not in the clear); the screen says when it was received and the task is done; a new
            start reopens the request with the send recorded
  signing   the shipped edition: "Verzenden" places the request for signing; the server
            receives it, and the desktop's browser (a stand-in recording its argument) is asked
            once to open the https signing address the server placed, with the message's id
  refused   a PIN edition whose service refuses: the error names the service's code and text,
            has the keyboard and, answered with Return, gives it back to the main window; the
            request stays unsent, and a new start reopens it whole, still unsent"""
import sys

import e2e_driver as e2e
from e2e_driver import check, check_equal
import send_support as send
from send_support import click, close, enter

NOT_COMPLETE = ("Niet alle onderdelen van het verzoek zijn klaar: de takenlijst toont welke nog "
                "open staan.\nWilt u doorgaan?")
RECEIVED = "Uw verzoek of wijziging is door het Cijnshuis ontvangen op 01-04-2013 12:30:05."
SIGNING_ADDRESS = "https://ondertekenen.cijnshuis.example/teken?berichtID=KZB-1"
# The service's code and text, and the hint to the send's help topic.
REFUSED = ("Het verzenden is niet gelukt.\nFoutcode: 20404\nOnbekend\n"
           "Kies Help voor meer informatie.")


class Setup:
    """One installation of the edition with its filing server, a home, the stand-in browser."""

    def __init__(self, run, edition, scenario):
        self.run = run
        self.installation = run.install()
        self.server = send.FilingServer(SERVER, self.installation.resources,
                                        run.folder("received"), edition, scenario)
        self.browser = send.StandInBrowser(run.folder("browser"))
        self.home = run.home()

    def start(self):
        # Times as the server's replies give them, whatever the machine's zone.
        environment = dict(self.browser.environment(), TZ="UTC")
        program = self.run.start(self.installation, self.home, environment=environment)
        program.ready()
        return program


def sign_with_pin(program):
    """The PIN screen: the PIN typed twice and signed; Ja to the question about open tasks."""
    send.open_task(program, send.SEND_TASK, "Verzenden met uw pincode")
    check_equal(send.confirm_message(program, "Info"), "U ondertekent uw verzoek met uw pincode.",
                "what choosing the send task says")
    send.choose(program, "Hebt u een pincode van het Cijnshuis?", "Ja")
    first = program.wait_for("password text", "Uw pincode")
    enter(program, first, send.PIN)
    enter(program, program.wait_for("password text", "Herhaal uw pincode"), send.PIN)
    click(first)  # the repeated PIN is checked on the way out
    program.press_button("Ondertekenen knop")
    question = program.message_box(title="Let op!")
    check_equal(program.message_text(question), NOT_COMPLETE, "the question before the send")
    program.answer(question, "Ja")


def check_filers_request(request):
    check_equal((request.method, request.target), ("POST", "/ontvangst"), "the request")
    check_equal(request.between("<BSN>", "</BSN>"), send.FILER_NUMBER, "the citizen number sent")
    check_equal(request.between("<Naam>", "</Naam>"), send.FILER_NAME, "the name sent")


def pin_path(run):
    setup = Setup(run, "pin", "accept")
    try:
        program = setup.start()
        send.fill_in_filer(program)
        sign_with_pin(program)
        requests = setup.server.wait_for_requests(1)
        program.wait_for("label", RECEIVED, what="the time of receipt on the send screen")
        e2e.wait_until(lambda: send.task_is_done(program, send.SEND_TASK), "the send task done")
        check_equal(len(setup.server.requests()), 1, "the requests the server received")
        request = requests[0]
        check_filers_request(request)
        check_equal(request.between("<SofiNr>", "</SofiNr>"), send.FILER_NUMBER, "the signer")
        check_equal(request.between("<UserId>", "</UserId>"), "tester", "the service's user")
        # The PIN goes as its digest, never as typed.
        check(send.PIN not in request.body, "the PIN went out in the clear")
        check(len(request.between("<PinCode>", "</PinCode>") or "") == 32,
              "the PIN's digest is missing")
        check_equal(setup.browser.calls(), [], "what the browser was asked to open")
        close(program)

        # Saved with the request: a new start reopens it, sent.
        program = setup.start()
        e2e.wait_until(lambda: send.task_is_done(program, send.SEND_TASK),
                       "the send task done after a new start")
        send.open_task(program, send.SEND_TASK, "Verzenden met uw pincode")
        program.wait_for("label", RECEIVED, what="the time of receipt after a new start")
        close(program)
    finally:
        setup.server.stop()


def signing_path(run):
    setup = Setup(run, "signing", "accept")
    try:
        program = setup.start()
        send.fill_in_filer(program)
        send.open_task(program, send.SEND_TASK, "Verzenden")
        program.press_button("Verzenden knop")
        question = program.message_box(title="Let op!")
        check_equal(program.message_text(question), NOT_COMPLETE, "the question before the send")
        program.answer(question, "Ja")
        requests = setup.server.wait_for_requests(1)
        calls = e2e.wait_until(setup.browser.calls, "the browser to be asked to open the page")
        check_equal(calls, [[SIGNING_ADDRESS]], "what the browser was asked to open")
        program.wait_for("label", "Klaargezet om te ondertekenen",
                         what="the placed request on the send screen")
        e2e.wait_until(lambda: send.task_is_done(program, send.SEND_TASK), "the send task done")
        check_equal(len(setup.server.requests()), 1, "the requests the server received")
        request = requests[0]
        check_equal(request.target, "/ontvangst", "where the request went")
        check(f"<lg:Kenmerk>{send.FILER_NUMBER}</lg:Kenmerk>" in request.body,
              "the placed request does not carry the filer's citizen number")
        check_equal(setup.browser.calls(), [[SIGNING_ADDRESS]], "the browser's calls")
        close(program)
    finally:
        setup.server.stop()


def refused(run):
    setup = Setup(run, "pin", "refuse")
    try:
        program = setup.start()
        send.fill_in_filer(program)
        sign_with_pin(program)
        box = program.message_box(title="Verbinding")
        check_equal(program.message_text(box), REFUSED, "the refusal")
        # The box has the keyboard on OK; answered with Return, the main window has it again.
        program.answer_by_keys(box, "OK", ["Return"])
        program.keyboard_back()
        check_equal(len(setup.server.wait_for_requests(1)), 1, "the requests the server received")
        check(not send.task_is_done(program, send.SEND_TASK), "a refused send marked its task")
        check(e2e.find_one(program.main_window(), "label", RECEIVED) is None,
              "a refused send shows a time of receipt")
        close(program)

        # Nothing of the request was lost or marked sent: a new start reopens it as it was.
        program = setup.start()
        e2e.wait_until(lambda: send.task_is_done(program, send.FILER_TASK),
                       "the filer's task done after a new start")
        check(not send.task_is_done(program, send.SEND_TASK), "the refused send counts as done")
        for label, shown in (("Naam", send.FILER_NAME), ("Burgerservicenummer", "1234.56.782"),
                             ("Geboortedatum", "01-05-1970")):
            field = program.wait_for("text", label)
            e2e.wait_until(lambda: e2e.text(field) == shown, f"{label} {shown!r} after a new start")
        close(program)
        check_equal(len(setup.server.requests()), 1, "the requests the server received")
    finally:
        setup.server.stop()


PATHS = {"pin": pin_path, "signing": signing_path, "refused": refused}

if __name__ == "__main__":
    path, SERVER = sys.argv[4:6]
    sys.exit(send.run_case_without_secrets(PATHS[path]))
