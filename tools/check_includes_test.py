#!/usr/bin/python3
"""Runs tools/check_includes.py on tiny trees made here: a tree whose includes all run
down the floors passes, and each include that runs back up fails, naming its file, its
line and the rule."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_includes.py")


def run(files):
    with tempfile.TemporaryDirectory() as src:
        for path, text in files.items():
            os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(src, path), "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
        return done.returncode, done.stdout


GOOD = {
    "engine/base/Log.h": '#pragma once\n#include <string>\n#include "engine/base/Math.h"\n',
    "core/Send.h": '#include "engine/base/Log.h"\n',
    "refdata/Ref.h": '#include "core/Send.h"\n',
    "sdk/Ads.h": '#include "refdata/Ref.h"\n',
    "economy/Floor.cpp": '#include "sdk/Ads.h"\n#include "Floor.h"\n',
    "features/Boost.cpp": '#include "economy/Floor.h"\n',
    "scene/View.cpp": '#include "features/Boost.h"\n',
    "ui/Window.cpp": '#include "scene/View.h"\n',
    "app/Main.cpp": '#include "ui/Window.h"\n#include "fmt/format.h"\n',
}

BAD = [
    # (file, text, the words of the rule it breaks)
    ("features/RateMgr.cpp", '#include "core/Send.h"\n#include "ui/RateWindow.h"\n', "the model does not include the presentation"),
    ("core/Launch.cpp", '#include "scene/Views.h"\n', "the model does not include the presentation"),
    ("economy/Offline.cpp", '#include "app/Session.h"\n', "the model does not include the presentation or the app"),
    ("ui/Window.cpp", '#include "app/Session.h"\n', "the presentation does not include the app"),
    ("scene/FloorUI.cpp", '  #  include "ui/ResetFloorWindow.h"\n', "the scene does not include the windows"),
    ("engine/base/Log.cpp", '#include "core/Send.h"\n', "the engine includes nothing outside the engine"),
    ("economy/Floor.cpp", '#include "features/Boost.h"\n', "economy may not include features"),
    ("core/Util.h", '#include "refdata/Ref.h"\n', "core may not include refdata"),
    ("sdk/Ads.cpp", '#include "economy/Floor.h"\n', "sdk may not include economy"),
]


def main():
    failures = []
    code, out = run(GOOD)
    if code != 0:
        failures.append(f"a tree that runs only down failed ({code}):\n{out}")
    for path, text, rule in BAD:
        code, out = run({**GOOD, path: text})
        line = text.count("\n")
        if code != 1 or f"{path}:{line}:" not in out or rule not in out:
            failures.append(f"{path} should fail with '{rule}' at line {line}, got {code}:\n{out}")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
