#!/usr/bin/python3
"""Checks the include lines of the C++ sources against the layers of the tree.

Dependencies point one way: python/ over cli/, app/ and cli/ over play/, play/ over engine/
and pbn/, those over deal/, deal/ over platform/; resources/resource_ids.h and
resources/message_texts.h may be included anywhere. Only files whose name ends in _win include
the Windows headers, and only they name window messages. Tests may include any product header,
the product none of the tests' files; the tests that build only for Windows (tests/app/) may use
the Windows headers.

Usage: check-layers.py [ROOT]; prints every fault as FILE:LINE: text and exits 1 if any.
"""

import os
import re
import sys

LAYERS = {"platform": 0, "deal": 1, "engine": 2, "pbn": 2, "play": 3, "app": 4, "cli": 4,
          "python": 5}
ANYWHERE = {"resources/resource_ids.h", "resources/message_texts.h"}
WINDOWS_TEST_FOLDERS = ("tests/app/",)
# Headers of the Windows SDK; each of them needs windows.h.
WINDOWS_HEADERS = {"windows.h", "windowsx.h", "commctrl.h", "commdlg.h", "shellapi.h",
                   "uxtheme.h", "vssym32.h"}
SOURCE_SUFFIXES = (".cpp", ".h")
SKIPPED_FOLDERS = {".git", "build"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
WINDOW_MESSAGE = re.compile(r"\bWM_[A-Z0-9_]+")


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders
                               if d not in SKIPPED_FOLDERS and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def is_windows_file(path):
    return os.path.splitext(os.path.basename(path))[0].endswith("_win")


def top_folder(path):
    return path.split("/", 1)[0] if "/" in path else ""


def resolve(root, path, included):
    """The repository path of a quoted include: beside the file first, then from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), included)).replace(os.sep, "/")
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(included).replace(os.sep, "/")


def layer_fault(path, target):
    """Why path may not include target, or None."""
    source, wanted = top_folder(path), top_folder(target)
    if target in ANYWHERE:
        return None
    if source == "tests":
        return None
    if wanted == "tests":
        return "the product includes a test file"
    if source not in LAYERS:
        return "a source outside the layered folders"
    if wanted not in LAYERS:
        return "includes from outside the layered folders"
    if source == wanted:
        return None
    if LAYERS[wanted] >= LAYERS[source]:
        return f"{source}/ may not include {wanted}/"
    return None


def without_comments(line, in_block):
    """The code of one line, and whether a block comment stays open after it."""
    code = []
    i = 0
    while i < len(line):
        if in_block:
            end = line.find("*/", i)
            if end < 0:
                return "".join(code), True
            i, in_block = end + 2, False
        elif line.startswith("//", i):
            break
        elif line.startswith("/*", i):
            in_block, i = True, i + 2
        else:
            code.append(line[i])
            i += 1
    return "".join(code), in_block


def faults_of(root, path):
    """(line, what, text) for every fault of one file: what is the header or the message."""
    windows_allowed = is_windows_file(path) or path.startswith(WINDOWS_TEST_FOLDERS)
    portable_product = not is_windows_file(path) and top_folder(path) in LAYERS
    in_block = False
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            code, in_block = without_comments(line, in_block)
            match = INCLUDE.match(code)
            if match:
                quoted, included = match.group(1) == '"', match.group(2)
                if quoted:
                    target = resolve(root, path, included)
                    why = layer_fault(path, target)
                    if why:
                        yield number, target, f'includes "{included}": {why}'
                elif included.lower() in WINDOWS_HEADERS and not windows_allowed:
                    yield number, included, f"includes <{included}> outside a _win file"
            elif portable_product:
                message = WINDOW_MESSAGE.search(code)
                if message:
                    yield number, "WM_", f"names the window message {message.group(0)} " \
                                         "outside a _win file"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.abspath(root)
    faults = 0
    for path in source_files(root):
        for number, _, text in faults_of(root, path):
            print(f"{path}:{number}: {text}")
            faults += 1
    if faults:
        print(f"{faults} layer fault(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
