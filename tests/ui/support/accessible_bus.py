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


def walk(node, depth=0, max_depth=40):
    """The node and every object below it, depth first. A table's cells are left out (a big
    list would be read cell by cell); read them through the table."""
    if node is None or depth > max_depth:
        return
    yield node
    try:
        if node.getRoleName() in ("table", "tree table") and depth > 0:
            return
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1, max_depth)


def find(node, predicate):
    """The first object below the node (the node included) that matches, or None."""
    for candidate in walk(node):
        try:
            if predicate(candidate):
                return candidate
        except Exception:
            continue
    return None
