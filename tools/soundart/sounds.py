"""The game's sounds, each described in a few voices. The names are the resource names
under assets/Sound (the game's GameSounds header lists the same). Short and soft: the
loudest peaks at -9 dBFS, taps and ticks lower, so they can be heard for hours."""
from .synth import Buffer, note_hz as N


def collect(b):  # coins poured into the bank: three quick bright chimes over a soft rattle
    for i, n in enumerate(("E6", "G6", "C7")):
        b.tone(0.04 * i, 0.25, N(n), wave="soft", vol=0.35)
    b.noise(0, 0.12, vol=0.15, lowpass=0.5, seed=3)


def coin_arrive(b):  # one small coin landing in the bar
    b.tone(0, 0.09, N("B6"), wave="sine", vol=0.4)
    b.tone(0.02, 0.08, N("E7"), wave="sine", vol=0.25)


def level_up(b):  # a quick rising arpeggio
    for i, n in enumerate(("C5", "E5", "G5", "C6")):
        b.tone(0.05 * i, 0.22, N(n), wave="tri", vol=0.3)


def floor_built(b):  # a soft thump and a major chord: something new stands
    b.tone(0, 0.18, 110, end_freq=60, wave="sine", vol=0.6)
    b.noise(0, 0.08, vol=0.2, lowpass=0.08, seed=5)
    for n in ("C5", "E5", "G5"):
        b.tone(0.06, 0.5, N(n), wave="soft", vol=0.2)


def countdown_done(b):  # two bell tones: it is ready
    b.tone(0, 0.45, N("A5"), wave="soft", vol=0.35)
    b.tone(0.14, 0.6, N("E6"), wave="soft", vol=0.35)


def prestige(b):  # an upward sweep into a wide chord
    b.tone(0, 0.35, N("C4"), end_freq=N("C6"), wave="tri", vol=0.25, attack=0.05)
    for n in ("C5", "G5", "C6", "E6"):
        b.tone(0.3, 0.8, N(n), wave="soft", vol=0.18, vibrato=5)


def window_open(b):  # a soft upward whoosh
    b.tone(0, 0.12, N("G4"), end_freq=N("D5"), wave="sine", vol=0.3, attack=0.02)
    b.noise(0, 0.1, vol=0.08, lowpass=0.3, attack=0.03, seed=7)


def window_close(b):  # the same, downwards
    b.tone(0, 0.12, N("D5"), end_freq=N("G4"), wave="sine", vol=0.3, attack=0.01)
    b.noise(0, 0.09, vol=0.07, lowpass=0.3, attack=0.01, seed=8)


def button_tap(b):  # a short wooden click
    b.tone(0, 0.04, 1200, end_freq=800, wave="sine", vol=0.35, attack=0.001)
    b.noise(0, 0.02, vol=0.12, lowpass=0.6, attack=0.001, seed=9)


def refuse(b):  # two low, dull blips
    b.tone(0, 0.1, N("E3"), wave="square", vol=0.22)
    b.tone(0.13, 0.14, N("C3"), wave="square", vol=0.22)


def reward(b):  # a little fanfare of coins
    for i, n in enumerate(("G5", "C6", "E6", "G6")):
        b.tone(0.06 * i, 0.35, N(n), wave="soft", vol=0.28)
    b.noise(0.18, 0.2, vol=0.1, lowpass=0.6, seed=11)


def spin_tick(b):  # a ratchet tick of the wheel
    b.tone(0, 0.025, 2000, end_freq=1400, wave="sine", vol=0.3, attack=0.001)


def spin_prize(b):  # the wheel stops on a prize
    for i, n in enumerate(("C6", "E6", "G6")):
        b.tone(0.08 * i, 0.3, N(n), wave="soft", vol=0.3)
    b.tone(0.26, 0.7, N("C7"), wave="soft", vol=0.25, vibrato=6)


def new_world(b):  # the portal: a slow rising arpeggio into a held chord
    for i, n in enumerate(("C4", "G4", "C5", "E5", "G5", "C6")):
        b.tone(0.09 * i, 1.0, N(n), wave="soft", vol=0.16, attack=0.02, vibrato=4)
    b.tone(0, 0.6, 80, end_freq=160, wave="sine", vol=0.3, attack=0.1)


def ad_reward(b):  # a sparkle: quick high notes falling in place
    for i, n in enumerate(("E7", "B6", "G#6", "E6")):
        b.tone(0.045 * i, 0.25, N(n), wave="sine", vol=0.25)


# name: (how to draw it, length in seconds, peak in dBFS)
SOUNDS = {
    "collect": (collect, 0.4, -9),
    "coin_arrive": (coin_arrive, 0.12, -14),
    "level_up": (level_up, 0.4, -10),
    "floor_built": (floor_built, 0.6, -9),
    "countdown_done": (countdown_done, 0.8, -10),
    "prestige": (prestige, 1.2, -9),
    "window_open": (window_open, 0.15, -15),
    "window_close": (window_close, 0.15, -15),
    "button_tap": (button_tap, 0.05, -15),
    "refuse": (refuse, 0.3, -12),
    "reward": (reward, 0.6, -9),
    "spin_tick": (spin_tick, 0.04, -16),
    "spin_prize": (spin_prize, 1.0, -9),
    "new_world": (new_world, 1.6, -9),
    "ad_reward": (ad_reward, 0.45, -11),
}


def render(name):
    draw, seconds, peak = SOUNDS[name]
    b = Buffer(seconds)
    draw(b)
    b.normalise(peak)
    return b
