"""The end-to-end driver: the built program as a user meets it, on the accessibility bus.

The program runs as a process of its own, installed for the run in a private folder (the
program in bin/, a copy of the built resource folder in share/tarvalon/, as an installation
lays them out) with a private HOME. Keys go through XTest (`xdotool key` / `type`, never to a
window directly), so the program's validators see real key events; objects are found and read
through the accessibility tree; buttons and menu items are pressed through their actions.

A case fails when the program wrote a toolkit critical message or warning (Gtk-CRITICAL,
Gtk-WARNING) on its error output, whatever else it did.

Every wait polls (50 ms) with a deadline; nothing sleeps a fixed time. The deadlines are floors
for a slow machine (the tests run in the sanitizer build), not expectations.

A case is a function of a `Case` (see `run_case`), run as
    dbus-run-session -- python3 CASE.py PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER
where the output folder receives what a failure leaves behind (screenshots, differences)."""
import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from accessible_bus import find_application, showing, walk  # noqa: E402

# Seconds: one wait (an object, a state, a window); the program's start and its end.
WAIT = float(os.environ.get("TARVALON_E2E_WAIT", "20"))
START_WAIT = 3 * WAIT
POLL = 0.05

TITLE = "Tarvalon 2013"
# The font the pictures are compared in (the theme is pinned in the test's environment).
SCREENSHOT_FONT = "DejaVu Sans 8"


def user_font():
    """The font a case that walks the program as a user meets it starts it in: the test's
    TARVALON_E2E_FONT names it, "own" for the font the program picks itself (no -L); without
    it, the pictures' pinned font."""
    chosen = os.environ.get("TARVALON_E2E_FONT")
    if chosen is None:
        return SCREENSHOT_FONT
    return None if chosen == "own" else chosen
REFERENCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "screenshots")


class CaseFailure(AssertionError):
    """A check of a case that did not hold; the message says what was expected and seen."""


def check(condition, message):
    if not condition:
        raise CaseFailure(message)


def check_equal(actual, expected, what):
    if actual != expected:
        raise CaseFailure(f"{what}: expected {expected!r}, got {actual!r}")


def wait_until(condition, what, timeout=None):
    """Polls the condition until it answers something true and answers that; fails naming
    `what` when the deadline passes. A condition that raises counts as not yet."""
    deadline = time.monotonic() + (WAIT if timeout is None else timeout)
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except CaseFailure:
            raise
        except Exception as error:  # the program may be changing the tree under us
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise CaseFailure(f"waited {timeout or WAIT:.0f} s for {what}{detail}")
        time.sleep(POLL)


# --- reading the accessibility tree -----------------------------------------------------------

def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def description(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def is_showing(node):
    return showing(node)


def is_focused(node):
    return has_state(node, pyatspi.STATE_FOCUSED)


def is_checked(node):
    return has_state(node, pyatspi.STATE_CHECKED)


def is_sensitive(node):
    return has_state(node, pyatspi.STATE_SENSITIVE)


def text(node):
    """The text of an object with a text interface (an input's value, a label's words); else
    its name."""
    try:
        return node.queryText().getText(0, -1)
    except Exception:
        return name(node)


def matches(node, role_name=None, name_is=None, name_starts=None, shown=True, where=None):
    if role_name is not None and role(node) != role_name:
        return False
    if name_is is not None and name(node) != name_is:
        return False
    if name_starts is not None and not name(node).startswith(name_starts):
        return False
    if shown and not is_showing(node):
        return False
    return where is None or where(node)


def find_all(root, role_name=None, name_is=None, name_starts=None, shown=True, where=None):
    """Every object below the root (the root included) that matches, in tree order."""
    return [node for node in walk(root)
            if matches(node, role_name, name_is, name_starts, shown, where)]


def find_one(root, role_name=None, name_is=None, name_starts=None, shown=True, where=None):
    for node in walk(root):
        if matches(node, role_name, name_is, name_starts, shown, where):
            return node
    return None


def _selection_all(node):
    try:
        face = node.queryText()
        return face.getNSelections() > 0 and face.getSelection(0) == (0, face.characterCount)
    except Exception:
        return False


def labels_of(node):
    """The names of the objects that label this one."""
    found = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                for index in range(relation.getNTargets()):
                    found.append(name(relation.getTarget(index)))
    except Exception:
        pass
    return found


def do_action(node, *names):
    """Runs the object's first action of those names (any action when none is given), as a
    screen reader does."""
    action = node.queryAction()
    available = [action.getName(index) for index in range(action.nActions)]
    for index, action_name in enumerate(available):
        if not names or action_name in names:
            check(action.doAction(index), f"the action {action_name} of {describe(node)} failed")
            return
    raise CaseFailure(f"{describe(node)} has no action {names}; it has {available}")


def click(node):
    """A click of the first mouse button in the middle of the object (through XTest); the
    pointer goes back to its corner."""
    x, y, width, height = extents(node)
    check(width > 1 and height > 1 and x >= 0 and y >= 0,
          f"{describe(node)} is not on the screen ({x},{y} {width}x{height})")
    _xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")
    park_pointer()


def wheel(node, notches):
    """Turns the mouse wheel over the middle of the object (through XTest): notches above 0 scroll
    down (button 5), below 0 up (button 4); the pointer goes back to its corner."""
    x, y, width, height = extents(node)
    check(width > 1 and height > 1, f"{describe(node)} is not on the screen")
    _xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click",
             "--repeat", str(abs(notches)), "--delay", "40", "5" if notches > 0 else "4")
    park_pointer()


def on_screen_within(node, area):
    """Whether the object shows whole inside the area's extents."""
    x, y, width, height = extents(node)
    ax, ay, awidth, aheight = extents(area)
    return (width > 1 and height > 1 and x >= ax and y >= ay and x + width <= ax + awidth and
            y + height <= ay + aheight)


def index_path(node):
    """The child indices from the application down to the object, or None when it is gone."""
    path = []
    try:
        while role(node) != "application":
            index = node.getIndexInParent()
            parent = node.parent
            if index < 0 or parent is None:
                return None
            path.append(index)
            node = parent
    except Exception:
        return None
    return list(reversed(path))


def describe(node):
    return f"[{role(node)}] {name(node)!r}"


def dump(root, shown_only=True):
    """The tree below the root as indented lines (for failure messages and exploring)."""
    lines = []

    def visit(node, depth):
        if depth > 60 or (shown_only and depth > 0 and not is_showing(node)):
            return
        states = [state for state, flag in (("focused", pyatspi.STATE_FOCUSED),
                                             ("checked", pyatspi.STATE_CHECKED),
                                             ("insensitive", None)) if
                  (flag is not None and has_state(node, flag)) or
                  (flag is None and not is_sensitive(node))]
        value = ""
        if role(node) == "text":
            value = " = " + repr(text(node))
        lines.append("  " * depth + describe(node) + value + (" " + ",".join(states) if states
                                                              else ""))
        try:
            children = list(node)
        except Exception:
            return
        for child in children:
            visit(child, depth + 1)

    visit(root, 0)
    return "\n".join(lines)


# --- keys through XTest -----------------------------------------------------------------------

def _xdotool(*arguments):
    result = subprocess.run(["xdotool", *arguments], capture_output=True, text=True)
    check(result.returncode == 0, f"xdotool {' '.join(arguments)} failed: {result.stderr}")


def key(*keys):
    """Presses keys as xdotool names them ("Tab", "ctrl+Tab", "alt+Left", "F1", "Escape")."""
    _xdotool("key", "--clearmodifiers", *keys)


def type_text(value):
    """Types the text key by key (XTest), as the user does."""
    if value:
        _xdotool("type", "--delay", "20", "--clearmodifiers", value)


# --- the display --------------------------------------------------------------------------------

class _XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessage), ("pad", ctypes.c_long * 24)]


def ask_window_to_close(window_id):
    """What the desktop's close box does: the window manager's WM_DELETE_WINDOW message to the
    window. (The test display runs no window manager.)"""
    xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    check(display, "cannot open the display " + os.environ.get("DISPLAY", ""))
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window_id
        event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        xlib.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def x_windows(pid, title=None):
    """The program's mapped X windows (ids), optionally of that exact title."""
    arguments = ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid)]
    if title is not None:
        arguments += ["--name", "^" + _regex_escape(title) + "$"]
    else:
        arguments += ["--name", ""]
    result = subprocess.run(arguments, capture_output=True, text=True)
    return [int(line) for line in result.stdout.split()]


def _regex_escape(value):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in value)


def park_pointer():
    """The pointer in the display's bottom right corner, away from the program's windows (a
    pointer over a button changes its picture). (X keeps it on a smaller display.)"""
    _xdotool("mousemove", "1023", "767")


def display_size():
    """The display's width and height in pixels."""
    result = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True)
    check(result.returncode == 0, f"xdotool getdisplaygeometry failed: {result.stderr}")
    width, height = result.stdout.split()
    return int(width), int(height)


def screenshot(path, area=None):
    """The display (or the area: x, y, width, height) as a PNG file."""
    arguments = ["import", "-window", "root"]
    if area is not None:
        x, y, width, height = area
        arguments += ["-crop", f"{width}x{height}+{x}+{y}", "+repage"]
    result = subprocess.run(arguments + [path], capture_output=True, text=True)
    check(result.returncode == 0, f"import failed: {result.stderr}")
    return path


def extents(node):
    """The object's place on the screen: x, y, width, height."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


# How long a picture must stay the same to count as settled: longer than the toolkit's overlay
# scroll indicator stays after a scroll (it hides after a second without motion, then fades), so
# a picture never depends on whether it was taken before or after the indicator went.
SETTLED_FOR = 2.0


def capture_stable(path, area, timeout=None):
    """The area once the captures have agreed for SETTLED_FOR seconds, at least three in a row
    (the toolkit draws on its frame clock, the program finishes some drawing at idle time, and a
    scroll shows a passing indicator)."""
    previous = []
    since = [time.monotonic()]

    def settled():
        screenshot(path, area)
        with open(path, "rb") as stream:
            current = stream.read()
        if previous and previous[-1] != current:
            previous.clear()
            since[0] = time.monotonic()
        previous.append(current)
        return len(previous) >= 3 and time.monotonic() - since[0] >= SETTLED_FOR
    wait_until(settled, "the screen to settle", timeout)
    return path


def expect_looks_like(case, picture_name, area):
    """Compares the area of the display with the committed reference of that name
    (screenshots/NAME.png beside the cases; `compare -metric AE -fuzz 3%`). A difference fails
    and leaves the capture and the difference image in the case's output folder.
    TARVALON_UPDATE_SCREENSHOTS=1 writes the capture as the new reference instead."""
    actual = capture_stable(os.path.join(case.output, picture_name + ".png"), area)
    reference = os.path.join(REFERENCES, picture_name + ".png")
    if os.environ.get("TARVALON_UPDATE_SCREENSHOTS") == "1":
        shutil.copyfile(actual, reference)
        return
    check(os.path.exists(reference), f"no reference {reference}; the capture is {actual}")
    difference = os.path.join(case.output, picture_name + "-diff.png")
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "3%", reference, actual,
                             difference], capture_output=True, text=True)
    check(result.returncode == 0,
          f"{picture_name} differs from its reference in {result.stderr.strip()} pixels; "
          f"captured {actual}, difference {difference}")


# --- the program --------------------------------------------------------------------------------

class Installation:
    """The program laid out as installed, in a private folder: bin/tarvalon and, unless left
    out, share/tarvalon/ with a copy of the built resource folder."""

    def __init__(self, program, resources, root, with_resources=True):
        self.root = root
        self.program = os.path.join(root, "bin", os.path.basename(program))
        self.resources = os.path.join(root, "share", os.path.basename(program))
        os.makedirs(os.path.dirname(self.program), exist_ok=True)
        try:  # a link is enough: the program finds its folder through its own path
            os.link(program, self.program)
        except OSError:
            shutil.copy2(program, self.program)
        if with_resources:
            shutil.copytree(resources, self.resources)


class Program:
    """One run of the program on the installation, in the home folder, on the session's
    accessibility bus."""

    def __init__(self, installation, home, arguments=(), environment=None, font=SCREENSHOT_FONT):
        self.installation = installation
        self.home = home
        self.arguments = list(arguments)
        if font is not None:
            self.arguments = ["-L", font] + self.arguments
        self.environment = self._environment(environment or {})
        self.process = None
        self.stderr_path = os.path.join(home, f".stderr-{time.monotonic_ns()}")
        self._app = None
        self._helpers = []

    def _environment(self, extra):
        env = dict(os.environ)
        env["HOME"] = self.home
        for variable in ("XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_DATA_HOME", "NO_AT_BRIDGE",
                         "TARVALON_PRINT_FILE", "TARVALON_CALCULATOR"):
            env.pop(variable, None)
        env["TARVALON_SCREEN_READER"] = "0"
        env["TARVALON_HIGH_CONTRAST"] = "0"
        env["GDK_BACKEND"] = "x11"
        env.setdefault("GTK_THEME", "Adwaita")
        env.setdefault("GSETTINGS_BACKEND", "memory")
        # Exit codes are checked here; leaks are the in-process tests' affair.
        env["ASAN_OPTIONS"] = "detect_leaks=0"
        env.update(extra)
        return env

    # -- start and end

    def start(self):
        with open(self.stderr_path, "wb") as stderr:
            self.process = subprocess.Popen([self.installation.program] + self.arguments,
                                            env=self.environment, cwd=self.home,
                                            stdout=subprocess.DEVNULL, stderr=stderr)
        return self

    @property
    def pid(self):
        return self.process.pid

    def stderr(self):
        try:
            with open(self.stderr_path, "rb") as stream:
                return stream.read().decode("utf-8", "replace")
        except OSError:
            return ""

    def running(self):
        return self.process is not None and self.process.poll() is None

    def application(self, timeout=None):
        """The program's accessible application (waits for it to appear on the bus)."""
        def found():
            check(self.running(), f"the program ended ({self.process.poll()}) before it showed "
                                  f"on the accessibility bus; it wrote:\n{self.stderr()}")
            return find_application(self.pid)
        self._app = wait_until(found, "the program on the accessibility bus",
                               START_WAIT if timeout is None else timeout)
        return self._app

    def windows(self):
        """The program's showing top-level windows."""
        app = find_application(self.pid)
        if app is None:
            return []
        try:
            return [window for window in app if window is not None and showing(window)]
        except Exception:
            return []

    def main_window(self, timeout=None):
        """The main window, once it shows its task list (the start is complete)."""
        def ready():
            check(self.running(), f"the program ended ({self.process.poll()}) before its main "
                                  f"window showed; it wrote:\n{self.stderr()}")
            for window in self.windows():
                if role(window) == "frame" and name(window).startswith(TITLE) and \
                        find_one(window, "scroll pane", "Menu") is not None:
                    return window
            return None
        return wait_until(ready, "the main window with its task list",
                          START_WAIT if timeout is None else timeout)

    def splash(self):
        """The splash window while it shows (a frame without a title), else None."""
        for window in self.windows():
            if role(window) == "frame" and name(window) == "" and \
                    find_one(window, "push button") is None:
                return window
        return None

    def ready(self, timeout=None):
        """The main window once the start is complete and the splash is gone: a key ends the
        splash (and is spent on that), as it does for the user."""
        main = self.main_window(timeout)
        if self.splash() is not None:
            key("shift")
            wait_until(lambda: self.splash() is None, "the splash to go")
        return main

    def window(self, title=None, role_name=None, timeout=None, where=None):
        """A showing top-level window of that title (and role)."""
        def found():
            for window in self.windows():
                if (title is None or name(window) == title) and \
                        (role_name is None or role(window) == role_name) and \
                        (where is None or where(window)):
                    return window
            return None
        return wait_until(found, f"a window {title!r}", timeout)

    def answer_by_keys(self, box, button, keys):
        """Waits until the box has the keyboard on its button `button` (the box takes it itself),
        presses the keys and waits until the box is gone."""
        wait_until(lambda: has_state(box, pyatspi.STATE_ACTIVE) and
                   find_one(box, "push button", button, where=is_focused) is not None,
                   f"the box {name(box)!r} to have the keyboard on {button!r}")
        key(*keys)
        self.wait_gone(box, f"the box {name(box)!r} after {' '.join(keys)}")

    def keyboard_back(self, main=None):
        """Waits until the main window (found as main_window does, unless given) has the
        keyboard again (given back by the window that closed), with the focus on one of its
        objects; answers that object."""
        main = main if main is not None else self.main_window()
        wait_until(lambda: has_state(main, pyatspi.STATE_ACTIVE), "the main window active again")
        return wait_until(lambda: find_one(main, where=is_focused),
                          "the focus back in the main window")

    def wait_gone(self, node, what, timeout=None):
        wait_until(lambda: not showing(node), f"{what} to go", timeout)

    def wait_exit(self, timeout=None):
        """The exit code once the program ended (it is killed when it does not end in time)."""
        try:
            return self.process.wait(timeout=START_WAIT if timeout is None else timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise CaseFailure("the program did not end in time")

    def close_window(self, window):
        """Asks a top-level window of the program to close, as its close box does."""
        title = name(window)
        ids = wait_until(lambda: x_windows(self.pid, title), f"the X window of {title!r}")
        for window_id in ids:
            ask_window_to_close(window_id)

    def raise_window(self, window):
        """Raises a top-level window of the program above the others, as a window manager does
        when the user clicks it. (The test display runs none: a window mapped while another one
        is raised can stay below it.)"""
        title = name(window)
        ids = wait_until(lambda: x_windows(self.pid, title), f"the X window of {title!r}")
        for window_id in ids:
            _xdotool("windowraise", str(window_id))

    def close_main_window(self):
        """Asks the main window to close, as its close box does."""
        ids = wait_until(lambda: x_windows(self.pid, self.main_title()),
                         "the main window's X window")
        for window_id in ids:
            ask_window_to_close(window_id)

    def main_title(self):
        for window in self.windows():
            if role(window) == "frame" and name(window).startswith(TITLE):
                return name(window)
        return None

    def stop(self):
        """Ends the program if it still runs (after a failure): a termination signal, then kill."""
        for helper in self._helpers:
            if helper.poll() is None:
                helper.kill()
            helper.wait()
        if not self.running():
            return
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    # -- finding in the windows

    def wait_for(self, role_name=None, name_is=None, name_starts=None, root=None, where=None,
                 timeout=None, what=None):
        """The first showing object that matches, below the root (default: every window)."""
        def found():
            for top in ([root] if root is not None else self.windows()):
                node = find_one(top, role_name, name_is, name_starts, True, where)
                if node is not None:
                    return node
            return None
        label = what or f"[{role_name or '*'}] {name_is or name_starts or ''!r}"
        return wait_until(found, label, timeout)

    def focused(self):
        """The object that has the focus, or None."""
        for window in self.windows():
            node = find_one(window, where=is_focused)
            if node is not None:
                return node
        return None

    def wait_focus(self, what, predicate, timeout=None):
        """Waits until the focused object satisfies the predicate; answers it."""
        def found():
            node = self.focused()
            return node if node is not None and predicate(node) else None
        return wait_until(found, what, timeout)

    def focus(self, node):
        """Gives the object the focus as the user does: a click on it (through XTest). The
        program leaves the field that had the focus first (it takes over its value, or says
        why not). Waits until the object has the focus."""
        click(node)
        wait_until(lambda: is_focused(node), f"the focus on {describe(node)}")
        return node

    def fill(self, node, value):
        """Focuses the input, selects what it holds and types the value over it."""
        self.focus(node)
        if text(node):
            key("ctrl+a")
            wait_until(lambda: _selection_all(node), f"{describe(node)} selected")
        type_text(value)
        return node

    def press(self, node):
        """Presses a button or a menu item through its action. The action runs from a helper
        process: an action that opens a modal dialog answers only once the dialog is gone, and
        the case must be free to read and answer it meanwhile."""
        path = index_path(node)
        check(path is not None, f"{describe(node)} is no longer in the program's windows")
        helper = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--press",
                                   str(self.pid), name(node)] + [str(i) for i in path],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self._helpers.append(helper)

    def press_button(self, button_name, root=None, timeout=None):
        button = self.wait_for("push button", button_name, root=root, timeout=timeout,
                               where=is_sensitive)
        self.press(button)
        return button

    # -- messages

    def showing_message_box(self, title=None):
        """The message box of the program that shows now, or None: a window other than the main
        window (the toolkit's dialogs read as frames too) with a button and a text, and no
        progress bar (the send's progress dialog has buttons and texts too, and may still show
        as the box that follows it opens); optionally of that title."""
        for window in self.windows():
            if role(window) not in ("frame", "dialog", "alert"):
                continue
            if name(window).startswith(TITLE) or (title is not None and name(window) != title):
                continue
            if find_one(window, "progress bar", shown=False) is not None:
                continue
            if find_one(window, "push button") is not None and self.message_text(window):
                return window
        return None

    def message_box(self, timeout=None, title=None):
        """Waits for a message box of the program (showing_message_box); optionally of that
        title."""
        return wait_until(lambda: self.showing_message_box(title),
                          f"a message box {title or ''}".rstrip(), timeout)

    @staticmethod
    def message_text(box):
        return "\n".join(name(node) for node in find_all(box, "label") if name(node))

    def answer(self, box, button_name):
        """Presses the message box's button and waits until the box is gone. The name may be a
        tuple of names: the first the box has is pressed."""
        names = (button_name,) if isinstance(button_name, str) else tuple(button_name)
        buttons = {name(node): node for node in find_all(box, "push button")}
        chosen = next((candidate for candidate in names if candidate in buttons), names[0])
        self.press_button(chosen, root=box)
        self.wait_gone(box, f"the message box {name(box)!r}")


    def close(self, button_name=("Ja", "OK")):
        """Closes the main window as its close box does and answers each question that comes
        with the button (the first of those the box has); answers the questions as (title,
        text) and the exit code."""
        self.close_main_window()
        return self.boxes_until_exit(button_name)

    def boxes_until_exit(self, button_name="OK", timeout=None):
        """Reads every message box and presses its button until the program ends; answers the
        boxes as (title, text) in the order they showed, and the exit code."""
        seen = []

        def box_or_end():
            return "end" if not self.running() else self.showing_message_box()
        while True:
            found = wait_until(box_or_end, "a message box or the program's end",
                               START_WAIT if timeout is None else timeout)
            if found == "end":
                return seen, self.wait_exit()
            seen.append((name(found), self.message_text(found)))
            self.answer(found, button_name)


class Case:
    """What a case gets: the program and resource folder under test, an output folder, and a
    private scratch folder (removed afterwards) for installations and homes."""

    def __init__(self, program, resources, output):
        self.program_file = program
        self.resources = resources
        self.output = output
        os.makedirs(output, exist_ok=True)
        self.scratch = tempfile.mkdtemp(prefix="tarvalon-e2e-")
        self.programs = []

    def folder(self, name_):
        path = os.path.join(self.scratch, name_)
        os.makedirs(path, exist_ok=True)
        return path

    def install(self, name_="installation", with_resources=True):
        return Installation(self.program_file, self.resources, self.folder(name_), with_resources)

    def home(self, name_="home"):
        """A private home folder; its GTK settings keep the caret from blinking, so that a
        picture of a focused field is the same at every capture."""
        home = self.folder(name_)
        settings = os.path.join(home, ".config", "gtk-3.0")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "settings.ini"), "w") as stream:
            stream.write("[Settings]\ngtk-cursor-blink = false\ngtk-enable-animations = false\n")
        return home

    def start(self, installation=None, home=None, arguments=(), environment=None,
              font=SCREENSHOT_FONT):
        program = Program(installation or self.install(), home or self.home(), arguments,
                          environment, font)
        self.programs.append(program)
        return program.start()

    def cleanup(self):
        for program in self.programs:
            program.stop()
        shutil.rmtree(self.scratch, ignore_errors=True)


def run_case(case_function):
    """The entry of a case script: arguments PROGRAM RESOURCE_FOLDER OUTPUT_FOLDER; exit 0 when
    the case held, 1 with the reason on standard error otherwise."""
    program, resources, output = sys.argv[1:4]
    case = Case(os.path.abspath(program), os.path.abspath(resources), os.path.abspath(output))
    started = time.monotonic()
    try:
        park_pointer()
        case_function(case)
        check_no_toolkit_warnings(case)
    except CaseFailure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        _report_programs(case)
        return 1
    except Exception:
        traceback.print_exc()
        _report_programs(case)
        return 1
    finally:
        case.cleanup()
    print(f"passed in {time.monotonic() - started:.1f} s")
    return 0


# What the toolkit and the libraries below it write when the program uses them wrongly (a window
# laid out with a negative size, a hidden widget placed, a grab for a menu without a window, a
# bad cast): every case fails on it.
TOOLKIT_COMPLAINTS = ("Gtk-CRITICAL", "Gtk-WARNING", "Gdk-CRITICAL", "Gdk-WARNING",
                      "GLib-CRITICAL", "GLib-WARNING", "GLib-GObject-CRITICAL",
                      "GLib-GObject-WARNING", "Pango-CRITICAL", "Pango-WARNING", "Atk-CRITICAL",
                      "Atk-WARNING", "GdkPixbuf-CRITICAL", "GdkPixbuf-WARNING")


def check_no_toolkit_warnings(case):
    """Fails when a program of the case wrote a toolkit critical message or warning."""
    for program in case.programs:
        if program.process is None:
            continue
        complaints = [line for line in program.stderr().splitlines()
                      if any(mark in line for mark in TOOLKIT_COMPLAINTS)]
        check(not complaints, "the program wrote toolkit warnings:\n" + "\n".join(complaints[:10]))


def _report_programs(case):
    for program in case.programs:
        if program.process is None:
            continue
        try:
            app = find_application(program.pid)
            if app is not None:
                print("--- what the program showed:\n" + dump(app), file=sys.stderr)
        except Exception:
            pass
        try:
            screenshot(os.path.join(case.output, "failure.png"))
            print(f"--- the display: {os.path.join(case.output, 'failure.png')}", file=sys.stderr)
        except Exception:
            pass
        err = program.stderr()
        if err.strip():
            print("--- the program wrote:\n" + err[-4000:], file=sys.stderr)


def _press_by_path(pid, expected_name, path):
    """The helper process of Program.press: finds the object again and runs its action."""
    node = find_application(pid)
    for index in path:
        node = node.getChildAtIndex(index)
    check(name(node) == expected_name, f"{describe(node)} stands where {expected_name!r} stood")
    do_action(node, "click", "press", "activate")


if __name__ == "__main__" and len(sys.argv) > 3 and sys.argv[1] == "--press":
    _press_by_path(int(sys.argv[2]), sys.argv[3], [int(i) for i in sys.argv[4:]])
