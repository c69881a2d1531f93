#!/usr/bin/env python3
"""Fails when the presentation or the app changes a balance itself.

Cash and diamonds change only through the player's commands (src/features/*Commands.h)
and the model's own operations; a window, a scene button or the scripted player that
calls one of CurrencyMgr's changing operations has put a rule back where it does not
belong. The operations are read from CurrencyMgr.h, so a new one is covered at once.

Usage: check_commands.py [--header CurrencyMgr.h] [file or directory ...]
With no paths it checks src/ui, src/scene and src/app.
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
READERS = {"Init", "Clear", "InitMsg", "ClearMsg"}


def changing_operations(header):
    """The public operations of CurrencyMgr that write a balance: every void member but
    the lifecycle ones."""
    text = strip_comments(header.read_text(encoding="utf-8"))
    names = set(re.findall(r"\bvoid\s+([A-Za-z_]\w*)\s*\(", text)) - READERS
    if not names:
        raise SystemExit(f"check_commands: no operations found in {header}")
    return sorted(names)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def sources(paths):
    for p in paths:
        if p.is_dir():
            yield from sorted(f for f in p.rglob("*") if f.suffix in (".cpp", ".h"))
        else:
            yield p


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--header", type=pathlib.Path, default=ROOT / "src/economy/CurrencyMgr.h")
    ap.add_argument("paths", nargs="*", type=pathlib.Path)
    args = ap.parse_args()
    paths = args.paths or [ROOT / "src/ui", ROOT / "src/scene", ROOT / "src/app"]
    ops = changing_operations(args.header)
    call = re.compile(r"(?:\.|->|::)\s*(" + "|".join(ops) + r")\s*\(")
    found = 0
    for f in sources(paths):
        text = strip_comments(f.read_text(encoding="utf-8"))
        for n, line in enumerate(text.splitlines(), 1):
            m = call.search(line)
            if m:
                found += 1
                print(f"{f}:{n}: calls CurrencyMgr::{m.group(1)}; change balances through a command instead")
    if found:
        print(f"check_commands: {found} direct balance change(s) outside the model")
        return 1
    print(f"check_commands: no balance changes outside the model ({', '.join(ops)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
