"""Reads a story file. The README describes its form."""

import re
import tomllib
from dataclasses import dataclass, field

from . import SourceError

UNKNOWN_SPEAKER = "???"


@dataclass
class Block:
    text: str
    speaker: str
    mood: str
    cues: dict


@dataclass
class Scene:
    cues: dict
    blocks: list = field(default_factory=list)


@dataclass
class Episode:
    name: str
    cues: dict
    body: str


@dataclass
class Season:
    name: str
    episodes: list


@dataclass
class Story:
    id: str
    facts: dict
    seasons: list
    lines: list  # The numbered lines below the facts, for telling where a fault is.


def read_story(path):
    whole = path.read_text()
    if "\n---\n" not in whole:
        raise SourceError("the facts and the cast must end at a line that holds only ---")
    head, body = whole.split("\n---\n", 1)
    facts = tomllib.loads(head)
    first = head.count("\n") + 3
    lines = [(number, line) for number, line in enumerate(body.splitlines(), first) if line.strip()]
    for number, line in lines:
        try:
            if line.startswith("@") or not facts.get("ebook"):
                cues_of(line)
        except SourceError as error:
            raise SourceError(f"line {number}: {error}") from None
    seasons = [Season(name, [Episode(*_take_cues(heading), text) for heading, text in _sections("@episode", rest)])
               for name, rest in _sections("@season", body)]
    return Story(path.stem, facts, seasons, lines)


def read_scenes(episode, cast):
    """The body of a chat episode."""
    return [Scene(_take_cues(heading)[1], [_block(line, cast) for line in text.splitlines() if line])
            for heading, text in _sections("@scene", episode.body)]


def _sections(marker, text):
    """Pairs of the rest of each line that starts with the marker and the text below it."""
    pieces = re.split(rf"^{marker} *(.*)\n", text, flags=re.MULTILINE)
    return [(heading, below.strip()) for heading, below in zip(pieces[1::2], pieces[2::2])]


def cues_of(line):
    """The cues of the braces that end a line, as `{bg=lens.jpg likes=12}`."""
    _, brace, cues = line.partition("{")
    if brace and not cues.rstrip().endswith("}"):
        raise SourceError("the cues that open with { must end the line with }")
    pairs = [cue.split("=", 1) for cue in cues.rstrip().removesuffix("}").split()]
    for pair in pairs:
        if len(pair) != 2 or not all(pair):
            raise SourceError(f"the cue {'='.join(pair)} is not written NAME=VALUE")
    return dict(pairs)


def _take_cues(line):
    return line.partition("{")[0].strip(), cues_of(line)


def _block(line, cast):
    text, cues = _take_cues(line)
    label, colon, speech = text.partition(": ")
    speaker, _, mood = label.partition("/")
    if colon and (speaker in cast or speaker == UNKNOWN_SPEAKER):
        return Block(speech, speaker, mood, cues)
    return Block(text, "", "", cues)
