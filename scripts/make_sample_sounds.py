#!/usr/bin/env python3
"""Writes the sample game's sounds, as 16-bit mono WAV files, to content/bundles/audio/sample.quab."""

import math
import pathlib
import random
import struct
import wave

RATE = 16000
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "content/bundles/audio/sample.quab"


def hertz(note):
    """The frequency of a MIDI note."""
    return 440 * 2 ** ((note - 69) / 12)


def pluck(frequency, seconds, level=1.0, noise=0.0):
    """A tone that starts within 2 ms and dies away to exactly nothing, so that neither end clicks."""
    hiss = random.Random(round(frequency))
    for index in range(round(seconds * RATE)):
        time = index / RATE
        phase = math.tau * frequency * time
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase) + noise * (2 * hiss.random() - 1)
        yield level * tone * min(time / 0.002, 1) * (1 - time / seconds) ** 3


def write(name, seconds, peak, voices):
    """Mixes (start, samples) pairs. What rings past the end comes round to the beginning, so a loop has no seam."""
    mix = [0.0] * round(seconds * RATE)
    for start, samples in voices:
        for index, sample in enumerate(samples, round(start * RATE)):
            mix[index % len(mix)] += sample
    gain = 32767 * peak / max(map(abs, mix))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(mix)}h", *(round(gain * sample) for sample in mix)))


def knock(frequency):
    return [(0, pluck(frequency, 0.09)), (0, pluck(2.7 * frequency, 0.03, noise=1.2))]


def arpeggio(notes, step, ring):
    return [(step * beat, pluck(hertz(note), ring)) for beat, note in enumerate(notes)]


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    write("click", 0.04, 0.5, [(0, pluck(1400, 0.04, noise=0.2))])
    write("chime", 0.7, 0.5, arpeggio([84, 88, 91], step=0.08, ring=0.54))
    write("knock1", 0.09, 0.7, knock(420))
    write("knock2", 0.09, 0.6, knock(560))
    melody = arpeggio([72, 76, 79, 76, 69, 74, 77, 74], step=0.25, ring=0.6)
    write("music", 2.0, 0.25, melody + arpeggio([48, 53], step=1.0, ring=1.4))
