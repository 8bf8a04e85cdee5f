#!/usr/bin/env python3
"""Keeps docs/ARCHITECTURE.md true to the tree it describes.

Fails when the page (or the page on windows beside it) names a file or folder of the project
that is not there (a path with a placeholder, `<NAME>`, when the folder it goes in is not), when
a folder of tests/ui is missing from the page's table of how tests/ui is laid out, or when the
page grows past one page. Usage: check_architecture_doc.py <source root>
"""
import pathlib
import re
import sys

TOP_FOLDERS = ("core", "formengine", "taxmodel", "calculation", "product", "ui", "filing",
               "platform", "resources", "tools", "tests", "cmake", "docs")
MAX_WORDS = 1100  # about one printed page


def named_paths(text):
    """Backticked names that read as paths of the project (a top folder, then a slash)."""
    for name in re.findall(r"`([^`\s]+)`", text):
        if name.split("/")[0] in TOP_FOLDERS and "/" in name:
            yield name.rstrip("/")


def placeholder_folder(path):
    """The folder a path with a placeholder goes in: the part before its first component with a
    `<` (`resources/scr` of `resources/scr/<NAME>.scr`); None for a path without one."""
    parts = path.split("/")
    for index, part in enumerate(parts):
        if "<" in part:
            return "/".join(parts[:index])
    return None


def exists(root, path):
    """A path, or a class's file pair named without its extension."""
    target = root / path
    return target.exists() or any(target.parent.glob(target.name + ".*"))


def ui_test_rows(text):
    """Folders named in the rows of the table that lays out tests/ui."""
    table = re.search(r"\| kind \| folders \|(.*?)\n\s*\n", text, re.S)
    if not table:
        return set()
    return {m.split("/")[0] for m in re.findall(r"`([a-z0-9]+(?:/[a-z0-9]+)?)`", table.group(1))}


def main():
    root = pathlib.Path(sys.argv[1])
    text = (root / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
    faults = []
    for page in ("ARCHITECTURE.md", "WINDOWS.md"):
        for path in named_paths((root / "docs" / page).read_text(encoding="utf-8")):
            folder = placeholder_folder(path)
            if folder is not None:
                if not (root / folder).is_dir():
                    faults.append(f"({page}) names {path}, but there is no folder {folder}")
            elif not exists(root, path):
                faults.append(f"({page}) names {path}, which does not exist")
    listed = ui_test_rows(text)
    for folder in sorted(p.name for p in (root / "tests" / "ui").iterdir() if p.is_dir()):
        if folder != "support" and folder not in listed:
            faults.append(f"does not say where tests/ui/{folder} belongs")
    words = len(text.split())
    if words > MAX_WORDS:
        faults.append(f"has {words} words, more than one page ({MAX_WORDS})")
    for fault in faults:
        print(f"docs: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
