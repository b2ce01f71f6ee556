"""Writes 16-bit PCM mono WAV files with the standard library."""

import struct
import wave


def write_wav(path, samples, rate=44100):
    """samples: floats from -1 to 1."""
    frames = bytearray()
    for s in samples:
        v = max(-1.0, min(1.0, s))
        frames += struct.pack("<h", int(round(v * 32767)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
