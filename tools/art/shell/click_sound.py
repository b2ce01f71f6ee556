"""The shell screens' click: a short, soft wooden tap with a bright tick on top. The buttons
wait for its length before they act, so it stays short."""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from wav_writer import write_wav  # noqa: E402

RATE = 44100
LENGTH = 0.11


def click():
    rnd = random.Random(5)
    n = int(LENGTH * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, t / 0.0015)
        tail = min(1.0, (n - i) / (0.004 * RATE))
        body = math.sin(2 * math.pi * 880 * t * (1 - 0.6 * t)) * math.exp(-t / 0.028)
        knock = math.sin(2 * math.pi * 310 * t) * math.exp(-t / 0.02) * 0.6
        tick = rnd.uniform(-1, 1) * math.exp(-t / 0.003) * 0.35
        out.append((0.5 * body + 0.4 * knock + tick) * attack * tail)
    top = max(abs(s) for s in out)
    return [s * 0.6 / top for s in out]


def make_all(sounds_dir):
    path = os.path.join(sounds_dir, "Shell", "click.wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_wav(path, click(), RATE)
    return [path]
