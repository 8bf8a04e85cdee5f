"""What the window tests' drivers share on the accessibility bus: a program's application object
found by its process id, and whether an object shows. A program may vanish from the bus at any
moment, so every lookup answers None or False instead of raising."""
import pyatspi


def find_application(pid):
    """The accessible application of the process, or None while it is not (or no longer) there."""
    try:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                continue
    except Exception:
        pass
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False
