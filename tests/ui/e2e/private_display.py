#!/usr/bin/python3
"""Runs a command on a display of its own: an Xvfb of the size given, with a window manager on it
when one is named, DISPLAY naming it for the command; both end with the command, whose exit code
this answers.

  private_display.py SCREEN MANAGER COMMAND...
SCREEN is e.g. "800x600"; MANAGER "openbox", or "none".

It must stand before the command's session bus (dbus-run-session): the accessibility bus of that
session is tied to the display it starts on (its address is a property of that display's root
window), and a case whose bus sat on the shared display would take over the bus of a case that
runs there meanwhile."""
import os
import subprocess
import sys
import time

WAIT = float(os.environ.get("TARVALON_E2E_WAIT", "20"))


def managed(environment):
    """Whether a window manager manages the display (it announced itself on the root window)."""
    result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=environment,
                            capture_output=True, text=True)
    return "window id" in result.stdout


def end(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main(screen, manager, command):
    read, write = os.pipe()
    # -displayfd: the server picks a free number itself and writes it once it answers, so cases
    # run side by side never race for one. -noreset: the pointer stays where it was parked.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", f"{screen}x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    managing = None
    try:
        with os.fdopen(read) as stream:
            number = stream.readline().strip()
        if not number.isdigit():
            print("the private display did not start", file=sys.stderr)
            return 1
        environment = dict(os.environ, DISPLAY=f":{number}")
        if manager != "none":
            managing = subprocess.Popen([manager, "--sm-disable"], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + WAIT
            while not managed(environment) and managing.poll() is None and \
                    time.monotonic() < deadline:
                time.sleep(0.05)
            if not managed(environment):
                print(f"{manager} does not manage the display :{number}", file=sys.stderr)
                return 1
        print(f"the display :{number}: {screen}, "
              f"{manager if manager != 'none' else 'no window manager'}", flush=True)
        return subprocess.run(command, env=environment).returncode
    finally:
        end(managing)
        end(server)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
