"""The board's six sounds, synthesised: soft attacks, smooth decays and a short fade at the
end of every clip so nothing clicks."""

import math
import os
import random

from common import SOUNDS
from wav_writer import write_wav

RATE = 44100


def _envelope(i, n, attack, decay):
    """A raised-cosine attack of `attack` seconds, an exponential decay with time constant
    `decay`, and a 4 ms fade to silence at the very end."""
    t = i / RATE
    a = 0.5 - 0.5 * math.cos(math.pi * min(1.0, t / attack)) if attack > 0 else 1.0
    d = math.exp(-t / decay)
    tail = min(1.0, (n - i) / (0.004 * RATE))
    return a * d * tail


def _note(seconds, freq, attack, decay, harmonics=((1, 1.0),), glide=0.0, gain=1.0):
    """One note; glide bends the pitch exponentially by that many octaves over the note."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        f = freq * (2.0 ** (glide * i / n))
        phase += 2 * math.pi * f / RATE
        s = sum(w * math.sin(phase * k) for k, w in harmonics)
        out.append(gain * s * _envelope(i, n, attack, decay))
    return out


def _mix(length_s, parts):
    """parts: (start seconds, samples)."""
    out = [0.0] * int(length_s * RATE)
    for start, samples in parts:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            if offset + i < len(out):
                out[offset + i] += s
    return out


def _normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def back_click():
    """A rounded wooden knock that drops a little in pitch; the back button waits for it."""
    body = _note(0.14, 520.0, 0.002, 0.035, ((1, 1.0), (2, 0.25)), glide=-0.35)
    return _normalise(body, 0.55)


def undo():
    """Two quick falling notes, a step apart: taking something back."""
    bell = ((1, 1.0), (2, 0.18), (3, 0.05))
    return _normalise(_mix(0.22, [(0.0, _note(0.10, 784.0, 0.003, 0.045, bell)),
                                  (0.065, _note(0.15, 587.3, 0.003, 0.06, bell))]), 0.5)


def error():
    """A low, soft two-note 'uh-oh' with a gentle beating, not a harsh buzz."""
    tone = ((1, 1.0), (2, 0.35), (3, 0.12))
    first = _note(0.16, 311.1, 0.006, 0.09, tone)
    second = _note(0.26, 233.1, 0.006, 0.12, tone)
    beat = _note(0.26, 235.0, 0.006, 0.12, ((1, 0.5),))
    return _normalise(_mix(0.42, [(0.0, first), (0.14, second), (0.14, beat)]), 0.55)


def win():
    """A bright rising arpeggio (C major to the octave) with a held chord at the end."""
    bell = ((1, 1.0), (2, 0.3), (3, 0.12), (4, 0.05))
    notes = [523.25, 659.25, 783.99, 1046.5]
    parts = [(i * 0.09, _note(0.45, f, 0.004, 0.16, bell)) for i, f in enumerate(notes)]
    parts += [(0.36, _note(0.9, f, 0.01, 0.32, bell, gain=0.5)) for f in (523.25, 659.25, 783.99)]
    parts += [(0.36, _note(0.9, 1567.98, 0.01, 0.25, ((1, 0.25),)))]
    return _normalise(_mix(1.3, parts), 0.6)


def tool_switch():
    """A light upward chirp for changing between filling and crossing."""
    return _normalise(_note(0.09, 880.0, 0.003, 0.03, ((1, 1.0), (2, 0.2)), glide=0.5), 0.45)


def tile(seed=11):
    """A very short, soft tick: a damped high tone with a breath of noise at its start."""
    rng = random.Random(seed)
    n = int(0.045 * RATE)
    tone = _note(0.045, 1350.0, 0.0015, 0.009, ((1, 1.0), (2, 0.15)))
    out = []
    for i in range(n):
        noise = (rng.random() * 2 - 1) * math.exp(-i / (0.002 * RATE)) * 0.25
        out.append(tone[i] + noise * _envelope(i, n, 0.0005, 0.01))
    return _normalise(out, 0.4)


# Board sound sources in their order on the board object.
BOARD_SOUNDS = [
    ("back", back_click),
    ("undo", undo),
    ("error", error),
    ("win", win),
    ("tool", tool_switch),
    ("tile", tile),
]


def make_all():
    os.makedirs(SOUNDS, exist_ok=True)
    written = []
    for name, make in BOARD_SOUNDS:
        path = os.path.join(SOUNDS, name + ".wav")
        write_wav(path, make(), RATE)
        written.append(path)
    return written
