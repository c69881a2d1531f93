#!/usr/bin/env python3
"""Remakes the game's sounds and its music loop under assets/Sound as Ogg Vorbis, from
their descriptions in tools/soundart (sounds.py: one function a sound; music.py: the
loop's score). Needs oggenc (Debian's vorbis-tools: `scripts/setup --sound-tools`);
building and playing the game do not.

Run from the project folder:  python3 tools/gen_sounds.py [NAME...]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soundart import music, sounds  # noqa: E402
from soundart.synth import RATE  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sound")
MUSIC = "music_main"


def encode(name, buf, quality):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(buf.pcm16())
        dst = os.path.join(OUT, name + ".ogg")
        # A fixed stream serial (oggenc picks a random one) so that remaking an unchanged
        # sound gives the same file and no change to commit.
        serial = sum(ord(c) for c in name) + 1
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", dst, wav], check=True)
    print(f"{name}.ogg  {buf.n / RATE:.2f} s  {os.path.getsize(dst)} bytes")


def main(names):
    if not shutil.which("oggenc"):
        sys.exit("gen_sounds: oggenc is missing; install it with scripts/setup --sound-tools")
    os.makedirs(OUT, exist_ok=True)
    wanted = names or list(sounds.SOUNDS) + [MUSIC]
    for name in wanted:
        if name == MUSIC:
            encode(name, music.render(), 2)
        elif name in sounds.SOUNDS:
            encode(name, sounds.render(name), 3)
        else:
            sys.exit(f"gen_sounds: no sound named {name}")


if __name__ == "__main__":
    main(sys.argv[1:])
