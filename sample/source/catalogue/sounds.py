"""Synthesises the music and the sound effects. A file's stem, less "_loop", names its function here."""

import random
from array import array
from functools import cache
from math import exp, pi, sin

from . import SourceError
from .tools import encode

RATE = 22050
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}

# An instrument is a list of partials: frequency ratio, strength, decay per second.
MUSIC_BOX = [(1, 1, 2.2), (2, 0.25, 4), (4.02, 0.1, 8)]
FELT_PIANO = [(1, 1, 1.1), (1.003, 0.4, 1), (2, 0.35, 1.8), (3, 0.1, 3)]
BELL = [(0.5, 0.5, 0.9), (1, 1, 1.2), (1.19, 0.6, 1.6), (1.5, 0.3, 2), (2, 0.5, 2.4), (2.66, 0.2, 4)]
WOOD = [(1, 1, 28), (1.6, 0.6, 40), (2.9, 0.4, 60), (5.1, 0.2, 90)]
HORN = [(n, 1 / n, 0.25) for n in range(1, 8)]


class Track:
    """A ring of samples: what rings on past the end wraps to the start, so music loops without a seam."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)

    def add(self, start, samples):
        for i, value in enumerate(samples, int(start * RATE)):
            self.samples[i % len(self.samples)] += value
        return self

    def note(self, start, name, instrument, gain=1.0, seconds=3.0, attack=0.006):
        step = 2 * pi * 440 * 2 ** (SEMITONES[name[0]] / 12 + int(name[1]) - 4)
        times = (i / RATE for i in range(int(seconds * RATE)))
        return self.add(start, (
            gain * min(1, t / attack, (seconds - t) / 0.25) *
            sum(strength * exp(-decay * t) * sin(step * ratio * t) for ratio, strength, decay in instrument)
            for t in times))

    def tune(self, notes, beat, instrument, gain):
        """One note to a beat; a dot is a rest."""
        for i, name in enumerate(notes.split()):
            if name != ".":
                self.note(i * beat, name, instrument, gain)
        return self

    def noise(self, brightness, loudness):
        """Filtered noise over the whole track; `loudness` is a function of time."""
        chance, level = random.Random(1), 0.0
        for i in range(len(self.samples)):
            level += brightness * (chance.uniform(-1, 1) - level)
            self.samples[i] += level * loudness(i / RATE)
        return self

    def echo(self):
        dry = list(self.samples)
        for delay, gain in ((0.19, 0.25), (0.37, 0.18), (0.61, 0.1)):
            self.add(delay, (value * gain for value in dry))
        return self


def tide():
    return (Track(18).tune("A4 . C5 E5 . D5 C5 . A4 G4 . . F4 . A4 C5 . B4 G4 . E4 A4 . .", 0.75, MUSIC_BOX, 0.5)
            .tune("A2 E3 C3 G3 F2 C3 E2 E3", 2.25, FELT_PIANO, 0.6).echo()
            .noise(0.08, lambda t: 0.15 + 0.7 * sin(pi * t / 6) ** 2))


def storm():
    return (Track(12).tune("D2 D3 D2 D3 D2 D3 F2 F3 E2 E3 E2 E3 A2 A3 A2 E3", 0.75, FELT_PIANO, 0.6)
            .tune(". A4 . F4 . E4 . .", 1.5, MUSIC_BOX, 0.3).echo()
            .noise(0.05, lambda t: 1 + 1.6 * sin(pi * t / 4) ** 2).noise(0.6, lambda t: 0.05))


def home():
    return (Track(16.8).tune("E4 . G4 C5 . B4 A4 . C5 G4 . . F4 . A4 D5 . C5 B4 . G4 C5 . .", 0.7, FELT_PIANO, 0.5)
            .tune("C3 G3 F2 E3 D3 A3 G2 C3", 2.1, FELT_PIANO, 0.5).echo())


def static():
    return Track(1.8).noise(0.7, lambda t: sin(pi * t / 1.8) * (0.5 + 0.3 * sin(t * 47) * sin(t * 13))).note(0.3, "B5", HORN[:1], 0.05, 1.2, 0.4)


def thunder():
    return Track(3.5).noise(0.025, lambda t: min(1, t * 30) * (1 - t / 3.5) ** 2 * (1 + 0.5 * sin(t * 11)))


def breaker():
    return Track(1.4).note(0, "E2", WOOD, 1, 0.6, 0.001).note(0.05, "A2", HORN, 0.12, 1.2).noise(0.5, lambda t: exp(-40 * t))


def knock():
    track = Track(1.8)
    for start in (0.05, 0.5, 0.95):
        track.note(start, "D3", WOOD, 1, 0.5, 0.001)
    return track


def bell():
    return Track(4).note(0, "E4", BELL).note(0.9, "E4", BELL, 0.8)


def foghorn():
    return Track(3.4).note(0, "A2", HORN, 1, 2.6, 0.25).echo()


def chime():
    return Track(2).note(0, "E5", MUSIC_BOX, 1, 1.6).note(0.14, "B5", MUSIC_BOX, 0.8, 1.6)


MUSIC = {piece.__name__: piece for piece in (tide, storm, home)}
EFFECTS = {effect.__name__: effect for effect in (static, thunder, breaker, knock, bell, foghorn, chime)}


@cache
def render(file_name):
    name = file_name.removesuffix(".mp3").removesuffix("_loop")
    if name not in MUSIC | EFFECTS:
        raise SourceError(f"there is no sound named {name}; catalogue/sounds.py makes {', '.join(MUSIC | EFFECTS)}")
    samples = (MUSIC | EFFECTS)[name]().samples
    gain = (0.45 if name in MUSIC else 0.7) / max(map(abs, samples))
    raw = array("f", (value * gain for value in samples)).tobytes()
    return encode(raw, f"-f f32le -ar {RATE} -ac 1 -i - -b:a 40k", ".mp3")
