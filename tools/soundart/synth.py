"""A tiny additive synthesiser in plain Python: voices with an envelope and a pitch glide,
a little noise, mixed into a mono buffer of floats. Good enough for short interface
sounds and a soft music loop; no numpy needed."""
import array
import math
import random

RATE = 22050


def note_hz(name):
    """'A4' -> 440.0; sharps as '#', e.g. 'F#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def _wave(kind, phase):
    if kind == "sine":
        return math.sin(phase)
    if kind == "tri":
        x = (phase / (2 * math.pi)) % 1.0
        return 4 * x - 1 if x < 0.5 else 3 - 4 * x
    if kind == "soft":  # a sine with a little of its octave and twelfth: a mellow bell-ish tone
        return math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
    if kind == "square":  # band-limited enough for short blips: the first three odd partials
        return math.sin(phase) + math.sin(3 * phase) / 3 + math.sin(5 * phase) / 5
    raise ValueError(kind)


class Buffer:
    def __init__(self, seconds, loop=False):
        self.n = int(round(seconds * RATE))
        self.data = array.array("d", bytes(8 * self.n))
        # A looping buffer wraps tails past its end round to its start, so the loop joins
        # without a step.
        self.loop = loop

    def _add(self, i, v):
        if i < self.n:
            self.data[i] += v
        elif self.loop:
            self.data[i % self.n] += v

    def tone(self, start, dur, freq, end_freq=None, wave="sine", vol=0.5,
             attack=0.005, release=None, vibrato=0.0):
        """A voice from `start` for `dur` seconds: linear attack, exponential decay to
        silence over the rest (or `release` seconds after the held part)."""
        end_freq = end_freq or freq
        n = int(dur * RATE)
        a = max(1, int(attack * RATE))
        s0 = int(round(start * RATE))
        phase = 0.0
        for k in range(n):
            t = k / n
            f = freq * (end_freq / freq) ** t
            if vibrato:
                f *= 1 + 0.004 * math.sin(2 * math.pi * vibrato * k / RATE)
            phase += 2 * math.pi * f / RATE
            if k < a:
                env = k / a
            else:
                env = math.exp(-5.0 * (k - a) / max(1, n - a))
                # fade the very end to zero so no voice stops on a step
                env *= min(1.0, (n - k) / (0.004 * RATE))
            self._add(s0 + k, vol * env * _wave(wave, phase))

    def noise(self, start, dur, vol=0.2, lowpass=0.2, attack=0.002, seed=1):
        """A burst of filtered noise (one-pole low-pass; smaller `lowpass` is darker)."""
        rnd = random.Random(seed)
        n = int(dur * RATE)
        a = max(1, int(attack * RATE))
        s0 = int(round(start * RATE))
        y = 0.0
        for k in range(n):
            y += lowpass * (rnd.uniform(-1, 1) - y)
            env = k / a if k < a else math.exp(-5.0 * (k - a) / max(1, n - a))
            env *= min(1.0, (n - k) / (0.004 * RATE))
            self._add(s0 + k, vol * env * y)

    def normalise(self, peak_db):
        peak = max(1e-9, max(abs(v) for v in self.data))
        g = 10 ** (peak_db / 20) / peak
        for i in range(self.n):
            self.data[i] *= g

    def pcm16(self):
        out = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in self.data))
        return out.tobytes()
