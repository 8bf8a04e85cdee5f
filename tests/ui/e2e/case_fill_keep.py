#!/usr/bin/python3
"""Fill, compute, keep: a married couple's joint request typed into the screens, computed, kept
and reopened, as a user does it.
  - the couple of cases/couple_home_savings.case: names, citizen numbers, birth dates, married
    all year at one address, a joint request; a wage each, an own home with its interest, joint
    savings, the home's balance and the savings' yield divided between them
  - each person's overview shows what the case runner (calccase) computes for the same inputs:
    the aggregate income, the wage tax withheld and the outcome; the runner's figures are the
    hand-computed ones of cases/couple_home_savings.expected
  - the wages screen, filled in, the home screen and the deductions screen as pictures against
    their references
  - the screens save the request as each one is accepted; the file screen ("Bestanden", "Een
    opgeslagen verzoek openen") opens the file manager on it, and Annuleren leaves it open
  - closing asks about the incomplete joint request; the case runner computes the saved file as
    the case, and a new start reopens the last file with the same values on the screens (names,
    citizen numbers, birth dates, wages, the home, the savings) and the same outcome

  case_fill_keep.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER CALCCASE"""
import glob
import os
import subprocess
import sys

import e2e_driver as e2e
from e2e_driver import check, check_equal
import fill_support as fill
import send_support as send


# Closing with the joint request incomplete (the credits and other situations are left open).
CLOSING_QUESTION = ("Let op!", "Uw gezamenlijke verzoek is nog niet volledig ingevuld.\nWilt u het "
                               "programma afsluiten?")


def runner_figures(case_or_saved, expect=None):
    """The case runner's figures ("path" -> "value") for a case file or a saved request."""
    arguments = [CALCCASE, "--resources", RESOURCES]
    if expect is not None:
        arguments += ["--expect", expect]
    result = subprocess.run(arguments + [case_or_saved], capture_output=True, text=True,
                            env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0"))
    check(result.returncode == 0, f"calccase {case_or_saved} failed:\n{result.stderr}")
    figures = {}
    for line in result.stdout.splitlines():
        path, _, value = line.partition(" = ")
        figures[path] = value
    return figures


def outcome_label(figure):
    return "Terug te krijgen" if figure < 0 else "Te betalen"


def check_overview(program, person, figures):
    """The open overview's aggregate income, wage tax and outcome against the runner's."""
    area = fill.content(program)
    expected = {
        "Verzamelinkomen": int(figures[f"{person}.overzicht.VerzamelInkomen"]),
        "Loonheffing": int(figures[f"{person}.berekenen.TotaalLoonheffing"]),
    }
    outcome = int(figures[f"{person}.overzicht.BedragVoorlopigeAanslag"])
    expected[outcome_label(outcome)] = abs(outcome)
    for label, figure in expected.items():
        field = program.wait_for("text", label, root=area)
        e2e.wait_until(lambda: fill.amount(e2e.text(field)) == figure,
                       f"{label} {figure} on {fill.title(program)!r} (it shows "
                       f"{e2e.text(field)!r})")


def saved_request(home):
    found = glob.glob(os.path.join(home, "Documents", "Cijnshuis", "Tarvalon", "2013", "*.xrd"))
    check(len(found) == 1, f"the saved requests in the home: {found}")
    return found[0]


def check_file_screen(program):
    """The file screen: "Een opgeslagen verzoek openen" opens the file manager on the folder the
    request was saved in (its rows are not on the accessibility bus: the saved file itself is
    checked through the case runner); Annuleren leaves the request open as it was."""
    program.press_button("Bestanden knop")
    popup = program.window("Bestanden")
    send.choose(program, "Wat wilt u doen?", "Een opgeslagen verzoek openen")
    program.press_button("OK knop", root=popup)
    program.wait_gone(popup, "the file popup")
    manager = program.window(where=lambda window: e2e.find_one(
        window, "label", "Kies een bestand") is not None)
    program.press_button("Annuleren", root=manager)
    program.wait_gone(manager, "the file manager")


def check_row(program, values, what):
    """The first fields without a name (a row under column headings) hold the values: texts as
    typed, amounts as amounts."""
    row = fill.first_row_fields(program)[:len(values)]
    shown = [e2e.text(field) for field in row]
    wanted = [str(fill.amount(text)) if value.isdigit() and text else text
              for text, value in zip(shown, values)]
    check_equal(wanted, values, f"{what} after a new start")


def check_reopened(program, figures):
    """The values typed before, read back from the screens of a new start."""
    area = fill.content(program)
    for label, value in fill.FILER.items():
        field = program.wait_for("text", label, root=area)
        e2e.wait_until(lambda: e2e.text(field) == fill.shown(value),
                       f"the filer's {label} {fill.shown(value)!r} after a new start")
    fill.open_task(program, "Gegevens van uw fiscale partner", "Persoonlijke gegevens van Els")
    area = fill.content(program)
    for label, value in fill.PARTNER.items():
        field = program.wait_for("text", label, root=area)
        e2e.wait_until(lambda: e2e.text(field) == fill.shown(value),
                       f"the partner's {label} {fill.shown(value)!r} after a new start")
    fill.open_task(program, "Loon en uitkeringen", "Loon en uitkeringen", within="Uw inkomsten")
    check_row(program, [fill.FILER_EMPLOYER, fill.FILER_WAGE], "the filer's wage")
    fill.open_task(program, "Eigen woning", "Eigen woning", within="Uw inkomsten")
    check_row(program, ["01-01", "31-12", fill.HOME_VALUE], "the home's period and value")
    interest = program.wait_for("text", "Rente en kosten van leningen voor de woning",
                                root=fill.content(program))
    check_equal(fill.amount(e2e.text(interest)), int(fill.MORTGAGE_INTEREST),
                "the mortgage interest after a new start")
    fill.open_task(program, "Loon en uitkeringen", "Loon en uitkeringen", occurrence=1,
                   within="Inkomsten van uw fiscale partner")
    check_row(program, [fill.PARTNER_EMPLOYER, fill.PARTNER_WAGE], "the partner's wage")
    fill.open_task(program, "Sparen en beleggen", "Sparen en beleggen")
    savings = program.wait_for("text", "Bank-, giro- en spaartegoeden in Nederland",
                               root=fill.content(program))
    check_equal(fill.amount(e2e.text(savings)), int(fill.SAVINGS), "the savings after a new start")
    fill.open_task(program, "Uw berekening", "Berekening van ")
    check_overview(program, "aangever", figures)


def case(run):
    figures = runner_figures(fill.CASE_FILE, fill.EXPECTED_FILE)
    installation = run.install()
    home = run.home()
    program = run.start(installation, home)
    program.ready()

    fill.fill_request(program)
    fill.screen_title(program, "Berekening van Jan de Vries")
    check_overview(program, "aangever", figures)
    fill.open_task(program, "Berekening van uw fiscale partner", "Berekening van ")
    check_overview(program, "partner", figures)

    # The filled wages screen as a picture, the focus in the field after the row.
    fill.open_task(program, "Loon en uitkeringen", "Loon en uitkeringen", within="Uw inkomsten")
    tips = program.wait_for("text", "Fooien en andere inkomsten waarover geen loonheffing is "
                            "ingehouden", root=fill.content(program))
    program.focus(tips)
    e2e.expect_looks_like(run, "wages_screen", e2e.extents(program.main_window()))
    # The home and the deductions as pictures too: whole texts, the euro sign before each amount.
    fill.open_task(program, "Eigen woning", "Eigen woning", within="Uw inkomsten")
    program.focus(program.wait_for("text", "Rente en kosten van leningen voor de woning",
                                   root=fill.content(program)))
    e2e.expect_looks_like(run, "home_screen", e2e.extents(program.main_window()))
    fill.open_task(program, "Aftrekposten", "Aftrekposten")
    area = fill.content(program)
    gifts = program.wait_for("text", "Giften aan goede doelen (ANBI's)", root=area)
    e2e.wheel(area, -10)  # the screen from its top
    e2e.wait_until(lambda: e2e.on_screen_within(gifts, area), "the gifts' field in sight")
    program.focus(gifts)
    e2e.expect_looks_like(run, "deductions_screen", e2e.extents(program.main_window()))

    check_file_screen(program)
    saved = saved_request(home)
    questions, code = program.close()
    check_equal(questions, [CLOSING_QUESTION], "the questions on closing")
    check_equal(code, 0, "the exit code after closing")

    # Kept: the saved file computes as the case, and a new start reopens it.
    kept = runner_figures(saved)
    for path in ("aangever.overzicht.BedragVoorlopigeAanslag",
                 "partner.overzicht.BedragVoorlopigeAanslag", "aangever.overzicht.VerzamelInkomen",
                 "partner.overzicht.VerzamelInkomen", "aangever.verdeling.GezamenlijkBedrag"):
        check_equal(kept.get(path), figures[path], f"{path} of the saved request")
    program = run.start(installation, home)
    program.ready()
    check_reopened(program, figures)
    questions, code = program.close()
    check_equal(questions, [CLOSING_QUESTION], "the questions on closing the second run")
    check_equal(code, 0, "the exit code after the second run")


if __name__ == "__main__":
    RESOURCES = os.path.abspath(sys.argv[2])
    CALCCASE = sys.argv[4]
    raise SystemExit(e2e.run_case(case))
