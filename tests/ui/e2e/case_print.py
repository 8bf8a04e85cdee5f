#!/usr/bin/python3
"""Print: a smaller request of the fill case's couple (both persons, the filer's wage) printed
through the print popup ("Afdrukken").
  - into a text file: the file holds the request's lines: the names, the filer's citizen number
    and birth date, the employer and the wage as typed
  - to the printer with a preview first: the preview ("Cijnshuis document", one page) as a
    picture against its reference; its Close button closes it without printing"""
import glob
import os

import e2e_driver as e2e
from e2e_driver import check, check_equal
import fill_support as fill
import send_support as send

PRINT_FILE = "verzoek.txt"


def fill_smaller_request(program):
    fill.fill_persons(program)
    fill.click(fill.tick_boxes(program)[0])
    program.press_button("Verder knop", root=fill.content(program))
    e2e.wait_until(lambda: len(fill.tick_boxes(program)) == 13 and
                   e2e.is_checked(fill.tick_boxes(program)[0]), "the wage ticked, with who had it")
    fill.click(fill.tick_boxes(program)[1])
    fill.next_screen(program)
    fill.open_task(program, "Loon en uitkeringen", "Loon en uitkeringen", within="Uw inkomsten")
    fill.fill_wage(program, fill.FILER_EMPLOYER, fill.FILER_WAGE)


def open_print_popup(program):
    program.press_button("Afdrukken knop")
    popup = program.window("Afdrukken")
    send.choose(program, "Wat wilt u afdrukken?", "Uw verzoek")
    return popup


def print_to_file(program, home):
    popup = open_print_popup(program)
    send.choose(program, "Waar wilt u het afdrukken?", "In een tekstbestand")
    name_field = program.wait_for("text", "Naam van het bestand", root=popup)
    send.enter(program, name_field, PRINT_FILE)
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
    return e2e.wait_until(complete, "the printed file complete")


def check_printed(text):
    lines = [" ".join(line.split()) for line in text.splitlines()]
    for expected in (fill.FILER["Naam"], fill.PARTNER["Naam"], fill.shown("123456782"),
                     fill.shown("01051970"), fill.FILER_EMPLOYER, "40.000"):
        check(any(expected in line for line in lines),
              f"the printed request has no line with {expected!r}:\n" + "\n".join(lines))
    # The employer and the wage stand on one line, as on the screen.
    check(any(fill.FILER_EMPLOYER in line and "40.000" in line for line in lines),
          "the employer and the wage are not on one line")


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
    program.press_button("Close", root=preview)
    program.wait_gone(preview, "the print preview")


def case(run):
    home = run.home()
    printed = run.folder("printer")
    program = run.start(run.install(), home, environment={
        # Should the preview print after all, it goes into a file, never to a print service.
        "TARVALON_PRINT_FILE": os.path.join(printed, "printer.ps")})
    program.ready()
    fill_smaller_request(program)
    check_printed(print_to_file(program, home))
    preview_first_page(run, program)
    _, code = program.close()
    check_equal(code, 0, "the exit code")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
