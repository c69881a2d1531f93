#!/usr/bin/python3
"""Refuses any include that runs back up the layers of the source tree.

    tools/check_includes.py SRC

Reads every `#include "..."` of the files under SRC (the folder holding engine/, core/
and the rest) and names each one that points up: file, line, and the rule it breaks.
Exit status 0 when none does, 1 otherwise (2 when SRC is no folder).

The floors, from the bottom:
  engine                                  the platform layer, which knows nothing of the game
  core < refdata < sdk < economy < features   the model, each floor above the ones it uses
  scene < ui                              the presentation, drawn from the model
  app                                     the composition root, which wires them together

A file may include its own folder and any floor below it. Includes of folders that are
none of these (system-like quoted paths, relative names) are not judged.
"""
import os
import re
import sys

MODEL = ["core", "refdata", "sdk", "economy", "features"]
PRESENTATION = ["scene", "ui"]
FLOORS = ["engine"] + MODEL + PRESENTATION + ["app"]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rule_broken(source, target):
    """The rule an include from folder `source` into folder `target` breaks, or None."""
    if source == target or target not in FLOORS:
        return None
    if source == "engine":
        return "the engine includes nothing outside the engine"
    if FLOORS.index(target) < FLOORS.index(source):
        return None
    if source in MODEL and target in PRESENTATION + ["app"]:
        return "the model does not include the presentation or the app"
    if source in PRESENTATION and target == "app":
        return "the presentation does not include the app"
    if source == "scene" and target == "ui":
        return "the scene does not include the windows (ui)"
    if source in MODEL:
        return "the model's floors run " + " < ".join(MODEL) + ": " + source + " may not include " + target
    return source + " may not include " + target


def check(src):
    problems = []
    for root, dirs, files in os.walk(src):
        dirs.sort()
        rel = os.path.relpath(root, src)
        source = rel.split(os.sep)[0]
        if source not in FLOORS:
            continue
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m or "/" not in m.group(1):
                        continue
                    rule = rule_broken(source, m.group(1).split("/")[0])
                    if rule:
                        problems.append(f'{os.path.relpath(path, src)}:{number}: #include "{m.group(1)}": {rule}')
    return problems


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    problems = check(argv[1])
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) run back up the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
