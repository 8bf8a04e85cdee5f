#!/usr/bin/python3
"""Keyboard and screen reader reach every input: a couple's joint request filled in (the filer
and the partner, married, a joint request), every tick box of every screen ticked, and on every
task screen, plain and in screen-reader mode (-A, a second start on the request the first one
kept), Tab typed from the content's entry until the focus comes back to it:
  - both modes come to the same screens: the tasks "Verder" does not come to are opened from the
    task list, in screen-reader mode by the keyboard from the "Navigatie" menu, sub-tasks too,
    the partner's own incomes among them (their choice reads as the filer's and is accepted
    all the same, so that they open)
  - each screen opens with the focus on a named object of its content (not on a panel)
  - every showing input of the content (field, list, tick box, radio) is reached
  - each focused stop of the content lies inside the content's view and is one a screen reader
    names (not a panel)
  - Up and Down in the first one-line fields of the screen leave the keyboard there
  - each input's name says what to type: not empty, not a toolkit word, not a bare number, not
    only its format ("(ddmm)")
  - no two inputs of a screen read alike unless their role, description or relations (the
    heading or question that labels them, the field they continue) tell them apart
  - the request kept, screen-reader mode's "Navigatie" menu checks exactly the main tasks whose
    entries read as ticked in plain mode (read without opening the menu)
The table over the screens is printed; the failures are gathered over all screens first.

  case_reach.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER"""
import sys
import time

import e2e_driver as e2e
from e2e_driver import check
import fill_support as fill
import reach_support as reach
import send_support as send

# The screens walked at the least in plain mode (the partner's four screens of incomes among
# them); screen-reader mode walks every one of them too.
PLAIN_SCREENS = 26


def check_screen(program, main, mode, title, rows, failures, name_failures):
    """Walks the open screen and records what it found."""
    screen_reader = mode == "-A"
    started = time.monotonic()
    # A second walk where the first missed inputs: boxes just ticked may still be bringing more
    # along as the screen is read.
    for _ in range(2):
        screen = reach.Screen(program, main)
        entry = reach.enter_content(screen, screen_reader)
        walk = reach.walk_tab(screen, entry)
        reached = {screen.identity(node) for node in walk.stops}
        missed = [e2e.describe(node) for node in screen.inputs
                  if screen.identity(node) not in reached]
        if not missed:
            break
        print(f"walked {mode} {title!r} again: missed {missed}", flush=True)
    if missed:
        failures.append(f"{mode} {title!r}: not reached by Tab: {missed}")
    if walk.out_of_view:
        failures.append(f"{mode} {title!r}: focused outside the content's view: "
                        f"{walk.out_of_view}")
    if walk.bare:
        failures.append(f"{mode} {title!r}: focused where nothing is said: {walk.bare}")
    for lost in walk.arrows_lost:
        failures.append(f"{mode} {title!r}: {lost}")
    named = {}
    for node in screen.inputs:
        problem = reach.name_problem(node)
        if problem is not None:
            name_failures.append((mode, title, problem, e2e.describe(node)))
        key = (e2e.role(node), reach.words(e2e.name(node)), reach.telling_apart(node))
        named.setdefault(key, []).append(node)
    for (role, said, _labels), nodes in named.items():
        if len(nodes) > 1 and said:
            name_failures.append((mode, title, "read alike", f"{len(nodes)} x [{role}] {said!r}"))
    rows.append((mode, title, len(screen.inputs), len(screen.inputs) - len(missed),
                 len(walk.stops), len(walk.out_of_view)))
    print(f"walked {mode} {title!r}: {rows[-1][2:]} in {time.monotonic() - started:.1f} s",
          flush=True)


def walk_every_screen(program, main, mode, rows, failures, name_failures, tick):
    """Every task screen once, in the task order: "Verder" from each screen; a task the way of
    "Verder" does not come to is opened from the task list (plain) or, by the keyboard, from the
    "Navigatie" menu (screen-reader mode). Each screen must open with the focus on a named
    object of its content."""
    seen = set()
    opened_by_hand = set()
    listed = []
    title = fill.title(program)
    for _ in range(80):
        if title not in seen:
            seen.add(title)
            problem = reach.opening_problem(program, main)
            if problem is not None:
                failures.append(f"{mode} {title!r}: {problem}")
            if tick:
                reach.tick_every_box(program)
            check_screen(program, main, mode, title, rows, failures, name_failures)
            title = reach.press_next(program, main)
            if title not in seen:
                continue
        title = open_unseen(program, main, mode, seen, opened_by_hand, listed)
        if title is None:
            return seen
    raise e2e.CaseFailure(f"{mode}: the screens never ran out: {sorted(seen)}")


def open_unseen(program, main, mode, seen, opened_by_hand, listed):
    """Opens the first task not opened by hand yet whose screen may be new; its title, or None
    when every task was tried. The tasks are read anew after each: a task that opens brings its
    sub-tasks into the list. In screen-reader mode the menu holds a task's sub-tasks only while
    that task is open: `listed` keeps every task the menu held, and a sub-task gone from it is
    opened after the tasks above it once more."""
    while True:
        if mode == "-A":
            items = reach.navigation_items(program, main)
            listed += [key for key, _item in items if key not in listed]
            entries = [(key, item) for key, item in items if key not in opened_by_hand]
            key = next((key for key, item in entries if e2e.is_sensitive(item)), None)
            if key is None:
                shown = {key for key, _item in items}
                key = next((key for key in listed
                            if key not in opened_by_hand and key not in shown), None)
                # The tasks above it open in turn, from the top: each brings the next along.
                for depth in range(1, len(key[0]) if key is not None else 0):
                    reach.open_from_menu(program, main, (key[0][:depth], 0))
        else:
            entries = reach.task_entries(program)
            key = next((key for key, _node in entries if key not in opened_by_hand), None)
        if key is None:
            return None
        opened_by_hand.add(key)
        if mode == "-A":
            title = reach.open_from_menu(program, main, key)
        else:
            title = reach.open_entry(program, key, entries)
        print(f"opened {mode} {key!r}: {title!r}", flush=True)
        if title is not None and title in seen and mode == "plain" and \
                not reach.entry_done(program, key):
            # A screen that reads as one walked already (the partner's choice of incomes reads
            # as the filer's) is still accepted: the tasks below it open only then.
            title = reach.press_next(program, main)
            print(f"accepted {key!r}, then {title!r}", flush=True)
        if title is not None and title not in seen:
            return title


def case(run):
    installation = run.install()
    home = run.home()
    rows, failures, name_failures = [], [], []
    screens = {}
    marks = {}
    for mode in ("plain", "-A"):
        screen_reader = mode == "-A"
        program = run.start(installation, home, arguments=["-A"] if screen_reader else [],
                            font=e2e.user_font())
        main = reach.main_window(program, screen_reader)
        if not screen_reader:
            fill.fill_persons(program)
        else:
            # The same request as plain mode left it: the same tasks done.
            menu = e2e.wait_until(lambda: reach.menu_task_marks(program, main) or None,
                                  "the tasks of 'Navigatie'")
            compared = set(menu) & set(marks)
            check(len(compared) >= 5 and any(marks[task] for task in compared),
                  f"too few tasks to compare: plain {marks}, -A {menu}")
            differ = {task: (marks[task], menu[task]) for task in compared
                      if marks[task] != menu[task]}
            if differ:
                failures.append(f"-A: 'Navigatie' checks other tasks than plain mode ticked "
                                f"(ticked, checked): {differ}")
        screens[mode] = walk_every_screen(program, main, mode, rows, failures, name_failures,
                                          tick=not screen_reader)
        if not screen_reader:
            marks = reach.plain_task_marks(program)
        send.close(program)

    print(f"{'mode':6} {'screen':58} {'inputs':>6} {'reached':>7} {'stops':>5} {'unseen':>6}")
    for mode, title, inputs, reached, stops, unseen in rows:
        print(f"{mode:6} {title[len(e2e.TITLE) + 3:][:58]:58} {inputs:6} {reached:7} "
              f"{stops:5} {unseen:6}")
    failures += [f"{mode} {title!r}: {problem}: {what}"
                 for mode, title, problem, what in name_failures]
    check(not failures, "\n".join(failures))
    # Every task screen the request opens, the subtasks' too, in both modes.
    check(len(screens["plain"]) >= PLAIN_SCREENS,
          f"{len(screens['plain'])} screens in plain mode: {sorted(screens['plain'])}")
    check(screens["plain"] <= screens["-A"],
          f"screen-reader mode did not come to {sorted(screens['plain'] - screens['-A'])}")


if __name__ == "__main__":
    sys.exit(e2e.run_case(case))
