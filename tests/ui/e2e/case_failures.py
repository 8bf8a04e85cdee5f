#!/usr/bin/python3
"""Failures: what the user reads when the program cannot start, and what it does with a command
line it does not know.
  - a resource folder without its archives: the messages cannot be loaded; the box says so
    (titled with the message file) and the program ends with exit code 1
  - with the messages but without the other archives: "Fout!" names the first missing archive;
    exit code 1
  - a damaged archive: the box titled with the archive says it may be corrupt; exit code 1
  - a font face the system does not have (-L): "Fout!" says so; exit code 1
  - a second start while the first runs: "U hebt het programma al gestart.", exit code 1; the
    first one goes on and ends normally
  - an unknown option: the usage goes to standard error under its header and the program
    starts all the same"""
import os

import e2e_driver as e2e
from e2e_driver import check, check_equal

CORRUPT = "Bestand kan niet worden geopend (het is mogelijk corrupt).\nHet programma wordt beeindigd."
NO_FONT = ("Het programma kan het eigen lettertype niet installeren en ook geen alternatief "
           "lettertype kiezen.\nVerminder het aantal ge\u00efnstalleerde lettertypen of "
           "installeer het lettertype 'MS Sans Serif' via het configuratiescherm en start het "
           "programma opnieuw.")


def installation_with(run, name, files):
    """An installation whose resource folder holds only the named files of the built one."""
    installation = run.install(name, with_resources=False)
    os.makedirs(installation.resources)
    for file_name in files:
        with open(os.path.join(run.resources, file_name), "rb") as source, \
                open(os.path.join(installation.resources, file_name), "wb") as target:
            target.write(source.read())
    return installation


def expect_failed_start(run, installation, boxes, what, arguments=(), font=e2e.SCREENSHOT_FONT):
    program = run.start(installation, run.home(what), arguments=arguments, font=font)
    seen, code = program.boxes_until_exit()
    check_equal(seen, boxes, f"the boxes of {what}")
    check_equal(code, 1, f"the exit code of {what}")


def case(run):
    empty = installation_with(run, "empty", [])
    expect_failed_start(run, empty, [(os.path.join(empty.resources, "xr2013.mld"),
                                      "Kon meldingen niet laden.")], "an empty resource folder")

    messages_only = installation_with(run, "messages", ["xr2013.mld"])
    expect_failed_start(run, messages_only, [
        ("Fout!", f"Het bestand {os.path.join(messages_only.resources, 'xr2013.gui')} kan niet "
                  "worden geopend.")], "a resource folder with the messages alone")

    damaged = run.install("damaged")
    screens = os.path.join(damaged.resources, "xr2013.scr")
    with open(screens, "r+b") as archive:
        archive.truncate(100)
    expect_failed_start(run, damaged, [(screens, CORRUPT)], "a damaged screens archive")

    installation = run.install()
    expect_failed_start(run, installation, [("Fout!", NO_FONT)], "an unknown font face",
                        arguments=["-L", "Geen Bestaand Lettertype"], font=None)

    # A second start while the first one runs.
    home = run.home("two")
    first = run.start(installation, home)
    first.ready()
    second = run.start(installation, home)
    seen, code = second.boxes_until_exit()
    check_equal(seen, [("Fout!", "U hebt het programma al gestart.")], "the second start's boxes")
    check_equal(code, 1, "the second start's exit code")
    check(first.running(), "the first program ended with the second")
    first.wait_for("text", "Naam", root=first.main_window())
    _, code = first.close()
    check_equal(code, 0, "the first program's exit code")

    # An unknown option: the usage on standard error, and the program starts.
    program = run.start(installation, run.home("option"), arguments=["--onbekend"])
    main = program.ready()
    program.wait_for("text", "Naam", root=main)
    check("De opdrachtregel kan niet worden herkend en wordt genegeerd." in program.stderr(),
          f"the usage's header on standard error; it wrote:\n{program.stderr()}")
    _, code = program.close()
    check_equal(code, 0, "the exit code after an unknown option")


if __name__ == "__main__":
    raise SystemExit(e2e.run_case(case))
