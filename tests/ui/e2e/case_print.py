#!/usr/bin/python3
"""Print: a smaller request of the fill case's couple (both persons, the filer's wage) printed
through the print popup ("Afdrukken").
  - into a text file (its name typed into the popup; the file lands in the data folder): the
    file holds the request's lines in order: both persons' names, citizen numbers and birth
    dates, the marital status, the employer with the wage as typed
  - to the printer with a preview first: the preview ("Cijnshuis document", one page) as a
    picture against its reference; its "Sluiten" button closes it without printing"""
import glob
import os
import shutil

import e2e_driver as e2e
from e2e_driver import check, check_equal
import fill_support as fill
import send_support as send

PRINT_FILE = "verzoek.txt"


def fill_smaller_request(program):
    fill.fill_persons(program)
    fill.tick(program, 0, 13)
    fill.tick(program, 1, 13)
    fill.next_screen(program)
    fill.open_task(program, "Loon en uitkeringen", "Loon en uitkeringen", within="Uw inkomsten")
    fill.fill_wage(program, fill.FILER_EMPLOYER, fill.FILER_WAGE)


def open_print_popup(program):
    program.press_button("Afdrukken knop")
    popup = program.window("Afdrukken")
    send.choose(program, "Wat wilt u afdrukken?", "Uw verzoek")
    return popup


def print_to_file(program, home, output):
    popup = open_print_popup(program)
    send.choose(program, "Waar wilt u het afdrukken?", "In een tekstbestand")
    name_field = program.wait_for("text", "Naam van het bestand", root=popup)
    fill.enter(program, name_field, PRINT_FILE)
    program.press_button("OK knop", root=popup)
    program.wait_gone(popup, "the print popup")
    found = e2e.wait_until(
        lambda: glob.glob(os.path.join(home, "**", PRINT_FILE), recursive=True),
        f"the printed file {PRINT_FILE}")
    path = found[0]

    def complete():
        with open(path, encoding="cp1252") as stream:
            text = stream.read()
        return text if fill.FILER_EMPLOYER in text and "Els de Vries" in text else None
    text = e2e.wait_until(complete, "the printed file complete")
    shutil.copyfile(path, os.path.join(output, PRINT_FILE))  # to look at after a failure
    return text


# Lines of the printed request, in this order among the others, as the print writes them (the
# text print writes the euro sign as "e").
PRINTED_LINES = [
    "Let op: dit verzoek is nog niet volledig ingevuld.",
    "Persoonlijke gegevens van de aanvrager",
    "Naam                              Jan de Vries",
    "Burgerservicenummer               1234.56.782",
    "Geboortedatum                     01-05-1970",
    "Situatie                          Getrouwd of geregistreerd partner",
    "Loon en uitkeringen van de aanvrager",
    "Bakkerij BV                                       e      40.000",
    "Persoonlijke gegevens van de partner",
    "Naam                              Els de Vries",
    "Burgerservicenummer               1112.22.333",
    "Geboortedatum                     01-05-1972",
]


def check_printed(text):
    lines = [line.rstrip() for line in text.splitlines()]
    at = 0
    for expected in PRINTED_LINES:
        check(expected in lines[at:],
              f"the printed request lacks the line {expected!r} after line {at}:\n" +
              "\n".join(lines))
        at = lines.index(expected, at) + 1


def preview_first_page(run, program):
    popup = open_print_popup(program)
    send.choose(program, "Waar wilt u het afdrukken?", "Op de printer")
    box = program.wait_for("check box", root=popup)
    fill.click(box)
    program.press_button("OK knop", root=popup)
    program.wait_gone(popup, "the print popup")
    preview = program.window("Cijnshuis document", "frame", timeout=e2e.START_WAIT,
                             where=lambda window: e2e.find_one(window, "label", "/ 1"))
    e2e.park_pointer()
    # On the test display the preview can open under the main window (see raise_window).
    program.raise_window(preview)
    e2e.expect_looks_like(run, "print_preview", e2e.extents(preview))
    program.press_button("Sluiten", root=preview)
    program.wait_gone(preview, "the print preview")


def case(run):
    home = run.home()
    printed = run.folder("printer")
    program = run.start(run.install(), home, environment={
        # Should the preview print after all, it goes into a file, never to a print service.
        "TARVALON_PRINT_FILE": os.path.join(printed, "printer.ps")})
    program.ready()
    fill_smaller_request(program)
    check_printed(print_to_file(program, home, run.output))
    preview_first_page(run, program)
    _, code = program.close()
    check_equal(code, 0, "the exit code")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
