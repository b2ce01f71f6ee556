"""The browsing screens' three clicks, synthesised with the board's note helpers. Each is
short: the screens wait for the click before they act, so its length is felt as a delay."""

import math
import os
import random

import sounds as board_sounds  # the board art's note, mix and normalise helpers
from browsing_paths import SOUNDS
from wav_writer import write_wav

RATE = board_sounds.RATE
note, mix, normalise = board_sounds._note, board_sounds._mix, board_sounds._normalise


def level_click():
    """A bright, rounded pop that steps up a fifth: opening something."""
    tone = ((1, 1.0), (2, 0.22), (3, 0.06))
    return normalise(mix(0.16, [(0.0, note(0.07, 659.3, 0.002, 0.025, tone)),
                                (0.035, note(0.12, 987.8, 0.002, 0.04, tone))]), 0.5)


def back_click():
    """A soft, low knock that falls in pitch: going back."""
    body = note(0.12, 392.0, 0.002, 0.03, ((1, 1.0), (2, 0.3), (3, 0.08)), glide=-0.4)
    return normalise(body, 0.5)


def page_turn(seed=7):
    """A paper swish: noise whose brightness sweeps up and down, with a light tick at its
    end."""
    rng = random.Random(seed)
    n = int(0.17 * RATE)
    out = []
    low = 0.0
    for i in range(n):
        t = i / n
        # A one-pole low-pass whose cut-off rises then falls shapes the noise.
        cut = 0.05 + 0.35 * math.sin(math.pi * t)
        low += cut * ((rng.random() * 2 - 1) - low)
        env = math.sin(math.pi * min(1.0, t / 0.9)) ** 2
        out.append(low * env)
    tick = note(0.03, 1760.0, 0.001, 0.006, ((1, 1.0),), gain=0.12)
    return normalise(mix(0.18, [(0.0, out), (0.13, tick)]), 0.42)


BROWSING_SOUNDS = [
    ("level", level_click),
    ("back", back_click),
    ("page", page_turn),
]


def make_all():
    os.makedirs(SOUNDS, exist_ok=True)
    written = []
    for name, make in BROWSING_SOUNDS:
        path = os.path.join(SOUNDS, name + ".wav")
        write_wav(path, make(), RATE)
        written.append(path)
    return written
