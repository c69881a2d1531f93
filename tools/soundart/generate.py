"""Remakes the game's sounds and its music loop under assets/Sound as Ogg Vorbis, from
their descriptions in tools/soundart (sounds.py: one function a sound; music.py: the
loop's score). Needs oggenc (Debian's vorbis-tools: `scripts/setup --sound-tools`);
building and playing the game do not."""
import os
import subprocess
import sys
import tempfile
import wave

from tools import output
from . import music, sounds
from .synth import RATE

NEEDS = {"oggenc": "scripts/setup --sound-tools"}
MUSIC = "music_main"


def encode(name, buf, quality):
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(buf.pcm16())
        dst = output.target(f"assets/Sound/{name}.ogg")
        # A fixed stream serial (oggenc picks a random one) so that remaking an unchanged
        # sound gives the same file and no change to commit.
        serial = sum(ord(c) for c in name) + 1
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", dst, wav], check=True)
    print(f"{name}.ogg  {buf.n / RATE:.2f} s  {os.path.getsize(dst)} bytes")


def generate(names=()):
    wanted = names or list(sounds.SOUNDS) + [MUSIC]
    for name in wanted:
        if name == MUSIC:
            encode(name, music.render(), 2)
        elif name in sounds.SOUNDS:
            encode(name, sounds.render(name), 3)
        else:
            sys.exit(f"soundart: no sound named {name}")


# Left out of the freshness check: the encoder is not among what the tests install, and
# the bytes it writes are its own version's, not only the descriptions'.
checked = None
UNCHECKED = "Ogg sounds"
