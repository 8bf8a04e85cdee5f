#!/usr/bin/python3
"""Every kind of window the program can open above its main window has a row in the windows'
table (WINDOWS in case_reach_windows.py), read from the sources without a display:
  - the factory's Create... functions (and SelectFiles) of core/iface/PlatformFactory.h, but
    those that make the main window or what a window holds (NOT_ABOVE)
  - the program's top-level window classes in ui/ (a class on a toolkit frame, dialog or help
    controller), but the main window's
  - the source files in ui/ and product/ that run one of the library's own dialogs through
    LibraryDialogRun
A kind found that no row names fails the check, and so does a kind a row names that the sources
no longer have (the row is then stale).

The sources do not say every window: the library's viewer runs dialogs of its own, the toolkit
shows windows inside its dialogs, a box may show before the main window. The walks therefore
also read what the windows' gate saw (TARVALON_WINDOW_LOG, one JSON line per event, see
ui/screens/WindowGate.h) and fail on a window it showed that no row walked (unwalked_windows).

  check_window_kinds.py SOURCE_FOLDER"""
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

FACTORY = "core/iface/PlatformFactory.h"
# What the factory makes that is no window above the main window: the main window, the areas,
# controls and drawings a window holds, the print's elements and the web-service clients.
NOT_ABOVE = {
    "CreateMainWindow", "WxControlMain",
    "CreateMenu", "CreateContext", "CreateContent", "CreateCommitBar", "CreateToolbar",
    "CreatePanel", "CreateTask", "CreateSeparator", "CreateInstruction", "CreateBitmap",
    "CreateGroup", "CreatePeriodGroup", "CreateBalanceGroup", "CreateRadioGroup", "CreateRow",
    "CreateListbox", "CreateListboxItem", "CreateLabel", "CreateHotspot", "CreateButton",
    "CreateCheckbox", "CreateRadio", "CreateTextInput", "CreateSoFiInput",
    "CreatePasswordInput", "CreatePincodeInput", "CreateDateInput", "CreateDayMonthInput",
    "CreateMultiInput", "CreateNumberInput", "CreatePercentageInput", "CreateValueDisplay",
    "CreateValueInput", "CreateFactorInput", "CreateBalanceInput", "CreateLine", "CreateArrow",
    "CreateWebserviceClient", "CreatePinServiceClient", "CreatePrintLine", "CreatePrintArrow",
    "CreatePrintString", "CreatePrintCurrencySymbol", "CreatePrintFileTextLine",
}
FACTORY_FUNCTION = re.compile(r"\bvirtual\b[^;{]*?\b(Create\w+|SelectFiles)\s*\(")
WINDOW_CLASS = re.compile(r"\bclass\s+(\w+)(?:\s+final)?\s*:\s*public\s+"
                          r"wx\w*(?:Frame|Dialog|HelpController|TopLevelWindow|PopupWindow)\b")
LIBRARY_DIALOG = re.compile(r"\bLibraryDialogRun\s+\w+\s*[({]")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as stream:
        return stream.read()


def sources(root, *folders):
    for folder in folders:
        for path in sorted(glob.glob(os.path.join(root, folder, "**", "*.*"), recursive=True)):
            if path.endswith((".h", ".cpp")):
                yield os.path.relpath(path, root), read(path)


def kinds_in_sources(root):
    """Every kind the sources have, each with where it was found."""
    found = {name: FACTORY for name in FACTORY_FUNCTION.findall(read(os.path.join(root, FACTORY)))}
    for path, text in sources(root, "ui"):
        for name in WINDOW_CLASS.findall(text):
            found[name] = path
    for path, text in sources(root, "ui", "product"):
        if LIBRARY_DIALOG.search(text) and not path.startswith("ui/screens/ModalSupport."):
            found[path] = "its LibraryDialogRun"
    return found


# The main window (its title begins so) and the start's picture (no title, never takes the
# keyboard) are no windows above the main window.
MAIN_TITLE = "Tarvalon 2013"


def read_logs(folder):
    """The events the gate wrote into each log (*.jsonl: one for each start) of the folder."""
    logs = []
    for path in sorted(glob.glob(os.path.join(folder, "*.jsonl"))):
        with open(path, encoding="utf-8") as stream:
            logs.append([json.loads(line) for line in stream if line.strip()])
    return logs


def windows_of(events):
    """The windows of one start's log, each as its "shown" event and the titles it had: a window
    may take its title once it shows (the help viewer its page's, a progress window its task's).
    A "keyboard" belongs to the latest window still open that had none yet, a "gone" to the latest
    still open of its title, else to the latest still open."""
    windows, open_ = [], []
    for event in events:
        kind, title = event.get("event"), event.get("title", "")
        if kind == "shown":
            windows.append({"shown": event, "titles": {title}, "keyboard": False})
            open_.append(windows[-1])
        elif kind == "keyboard":
            waiting = [window for window in open_ if not window["keyboard"]]
            if waiting:
                waiting[-1]["keyboard"] = True
                waiting[-1]["titles"].add(title)
        elif kind == "gone" and open_:
            same = [window for window in open_ if title in window["titles"]]
            window = (same or open_)[-1]
            window["titles"].add(title)
            open_.remove(window)
    return [(window["shown"], window["titles"]) for window in windows]


def unwalked_windows(logs, walked):
    """A line for each window the gate showed (`logs`: each start's events, as read_logs reads
    them) that no row walked (`walked`: the titles of the windows the rows walked, the boxes that
    followed them and the windows they passed on the way included), by any title it had."""
    problems = {}
    for events in logs:
        for shown, titles in windows_of(events):
            if any(title.startswith(MAIN_TITLE) or title in walked for title in titles if title):
                continue
            if not any(titles) and not shown.get("takes"):
                continue
            title = " / ".join(repr(title) for title in sorted(titles) if title) or "''"
            problems.setdefault(title, f"the window {title} ({shown.get('kind')}, "
                                       f"{shown.get('class') or 'the toolkit alone'}) showed over "
                                       f"{shown.get('over')!r}, and no row walked it")
    return list(problems.values())


def shown(title, class_="", takes=True):
    return {"event": "shown", "title": title, "kind": "GtkWindow", "class": class_,
            "over": "Tarvalon 2013 - Persoonlijke gegevens", "takes": takes}


def event(kind, title):
    return {"event": kind, "title": title}


# How the gate's log is read, as (what, one start's events, the titles walked, the titles of the
# windows that must come out as not walked).
LOG_CASES = [
    ("a window walked by its title", [shown("Instellingen"), event("gone", "Instellingen")],
     {"Instellingen"}, []),
    ("a window no row walked", [shown("Instellingen"), event("gone", "Instellingen")], set(),
     ["'Instellingen'"]),
    ("the main window and the start's picture",
     [shown("", "wxSplashScreen", takes=False), event("gone", ""),
      shown("Tarvalon 2013 - Persoonlijke gegevens")], set(), []),
    ("a viewer that takes its page's title once it shows, a box over it going first",
     [shown("Help"), shown("Info"), event("gone", "Info"), event("gone", "Help: Naam")],
     {"Help: Naam", "Info"}, []),
    ("a window without a title that takes one as it has the keyboard, still open at the end",
     [shown("Afdrukken"), event("keyboard", "Afdrukken"), event("gone", "Afdrukken"), shown(""),
      event("keyboard", "Afdrukken"), shown("Print"), event("gone", "Print")],
     {"Afdrukken"}, ["'Print'"]),
    ("a nameless window that takes the keyboard", [shown(""), event("gone", "")], {"Info"},
     ["''"]),
]


def log_reading_problems():
    """The cases of LOG_CASES that unwalked_windows gets wrong."""
    problems = []
    for what, events, walked, unwalked in LOG_CASES:
        found = [line.split(" (")[0].removeprefix("the window ")
                 for line in unwalked_windows([events], walked)]
        if found != unwalked:
            problems.append(f"the log of {what}: not walked {found}, expected {unwalked}")
    return problems


def main(root):
    sys.path.insert(0, HERE)
    from case_reach_windows import WINDOWS
    found = kinds_in_sources(root)
    named = {kind for row in WINDOWS for kind in row.kinds}
    problems = [f"{kind} ({where}) has no row in WINDOWS of case_reach_windows.py"
                for kind, where in sorted(found.items())
                if kind not in NOT_ABOVE and kind not in named]
    problems += [f"a row names {kind}, which the sources no longer have"
                 for kind in sorted(named - set(found))]
    problems += log_reading_problems()
    for kind in sorted(set(found) - NOT_ABOVE):
        rows = dict.fromkeys(row.what for row in WINDOWS if kind in row.kinds)
        print(f"{kind}: {'; '.join(rows)}")
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
