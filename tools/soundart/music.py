"""The play music: a calm loop in C major at 84 beats a minute, eight bars of soft pads,
a walking bass and a sparse bell melody. The score below is the whole of it; the buffer
loops, so tails past the last bar ring on into the first and the loop joins cleanly."""
from .synth import Buffer, note_hz as N

BPM = 84
BEAT = 60.0 / BPM
BARS = 8

# one chord a bar: (pad notes, bass notes on beats 1 and 3)
CHORDS = [
    (("C4", "E4", "G4"), ("C3", "G2")),
    (("A3", "C4", "E4"), ("A2", "E2")),
    (("F3", "A3", "C4"), ("F2", "C3")),
    (("G3", "B3", "D4"), ("G2", "D2")),
    (("C4", "E4", "G4"), ("C3", "E2")),
    (("E3", "G3", "B3"), ("E2", "B2")),
    (("F3", "A3", "C4"), ("F2", "A2")),
    (("G3", "B3", "D4"), ("G2", "B2")),
]

# melody: (bar, beat, note, beats long)
MELODY = [
    (0, 0, "E5", 1.5), (0, 2, "G5", 1), (0, 3, "E5", 1),
    (1, 0, "C5", 2), (1, 2.5, "E5", 1.5),
    (2, 0, "A5", 1.5), (2, 2, "G5", 1), (2, 3, "F5", 1),
    (3, 0, "D5", 3),
    (4, 0, "E5", 1), (4, 1, "G5", 1), (4, 2, "C6", 2),
    (5, 0, "B5", 1.5), (5, 2, "G5", 2),
    (6, 0, "A5", 1), (6, 1, "C6", 1), (6, 2, "A5", 1), (6, 3, "F5", 1),
    (7, 0, "G5", 2), (7, 2.5, "D5", 1.5),
]


def render():
    b = Buffer(BARS * 4 * BEAT, loop=True)
    for bar, (pad, bass) in enumerate(CHORDS):
        t = bar * 4 * BEAT
        for n in pad:
            b.tone(t, 4.6 * BEAT, N(n), wave="tri", vol=0.09, attack=0.35, vibrato=3)
        for i, n in enumerate(bass):
            b.tone(t + 2 * i * BEAT, 2.2 * BEAT, N(n), wave="sine", vol=0.22, attack=0.02)
        # a soft shaker on the off-beats keeps it moving
        for k in range(4):
            b.noise(t + (k + 0.5) * BEAT, 0.08, vol=0.025, lowpass=0.7, seed=bar * 4 + k)
    for bar, beat, n, beats in MELODY:
        b.tone((bar * 4 + beat) * BEAT, beats * BEAT * 1.6, N(n), wave="soft", vol=0.13,
               attack=0.01, vibrato=5)
    b.normalise(-14)
    return b
