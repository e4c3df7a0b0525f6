#!/usr/bin/env python3
"""Checks that includes in src/ point down the floors, or sideways on one floor."""

import pathlib
import re
import sys

FLOORS = [
    ["base"],
    ["engine", "platform"],
    ["foundation"],
    ["actions", "net", "sdk", "dice", "devtools"],
    ["assets", "environment"],
    ["ui", "stage", "audio"],
    ["download", "update", "widgets"],
    ["client"],
]

# (file, folder that it includes): why it cannot be otherwise.
EXCEPTIONS = {}


def upward_includes(source):
    floor_of = {folder: floor for floor, folders in enumerate(FLOORS) for folder in folders}
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        name = path.relative_to(source)
        for folder in re.findall(r'^#include "([^/"]+)', path.read_text(encoding="utf8"), re.M):
            if floor_of.get(folder, len(FLOORS)) > floor_of[name.parts[0]]:
                yield name.as_posix(), folder


def main():
    found = set(upward_includes(pathlib.Path(__file__).resolve().parent.parent / "src"))
    allowed = set(EXCEPTIONS)
    faults = [f"src/{file} includes {folder}, which is not on its floor or below" for file, folder in found - allowed]
    faults += [f"src/{file} no longer includes {folder}: drop the exception" for file, folder in allowed - found]
    return "\n".join(sorted(faults)) or None


sys.exit(main())
