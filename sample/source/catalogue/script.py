"""Reads a story file into its seasons, episodes and scenes. The README describes its form."""

import re
import tomllib
from dataclasses import dataclass, field

from . import SourceError, read_text

UNKNOWN_SPEAKER = "???"
MARKERS = ("season", "episode", "scene")


@dataclass
class Block:
    text: str
    speaker: str
    mood: str
    cues: dict


@dataclass
class Line:
    number: int
    text: str
    cues: dict


@dataclass
class Scene:
    number: int
    cues: dict
    lines: list = field(default_factory=list)


@dataclass
class Episode:
    number: int
    name: str
    cues: dict
    body: str = ""  # An e-book's Markdown.
    scenes: list = field(default_factory=list)
    markdown: list = field(default_factory=list)  # Its lines, each with its number.


@dataclass
class Season:
    number: int
    name: str
    episodes: list = field(default_factory=list)


@dataclass
class Story:
    id: str
    facts: dict
    seasons: list
    head: str = ""  # The text of the facts and the cast, whose lines are the file's first.


def read_story(path):
    whole = read_text(path)
    if "\n---\n" not in whole:
        raise SourceError("the facts and the cast must end at a line that holds only ---")
    head, body = whole.split("\n---\n", 1)
    facts = tomllib.loads(head)
    story = Story(path.stem, facts, [], head)
    _Reader(story, bool(facts.get("ebook"))).read(body.split("\n"), head.count("\n") + 3)
    return story


class _Placed(SourceError):
    """A fault that names its own line, which is not the one being read."""


class _Reader:
    """Walks the text below the facts, line by line, so that a fault can be told with its line."""

    def __init__(self, story, ebook):
        self.story, self.ebook = story, ebook
        self.season = self.episode = self.scene = None
        self.markdown = []

    def read(self, lines, first):
        for number, line in enumerate(lines, first):
            try:
                self._take(number, line)
            except _Placed:
                raise
            except SourceError as error:
                raise SourceError(f"line {number}: {error}") from None
        self._end_episode()
        self._end_season()
        if not self.story.seasons:
            raise SourceError("it has no @season line: its text opens with one, such as @season Season 1")

    def _take(self, number, line):
        marker = re.match(r"@(\w*)", line)
        if marker:
            self._marker(number, marker[1], line)
        elif self.episode and self.ebook:
            self.markdown.append((number, line))
        elif not line.strip():
            return
        elif not self.season:
            raise SourceError("the text opens with a @season line, such as @season Season 1, before anything else")
        elif not self.episode:
            raise SourceError("this line comes before the season's first @episode, where the app would not show it")
        elif not self.scene:
            raise SourceError("this line comes before the episode's first @scene, where the app would not show it")
        else:
            self.scene.lines.append(Line(number, line, cues_of(line)))

    def _marker(self, number, name, line):
        if name not in MARKERS:
            raise SourceError(f"@{name} is none of {', '.join('@' + marker for marker in MARKERS)}")
        heading, cues = line[len(name) + 1:].partition("{")[0].strip(), cues_of(line)
        if name == "scene":
            if self.ebook:
                raise SourceError("an e-book has no @scene: its episodes are Markdown")
            if not self.episode:
                raise SourceError("a @scene comes before any @episode")
            if heading:
                raise SourceError(f'a @scene line holds only its cues, not "{heading}"')
            self._end_scene()
            self.scene = Scene(number, cues)
            self.episode.scenes.append(self.scene)
            return
        if not heading:
            raise SourceError(f"@{name} needs a name after it, as @{name} The Account")
        self._end_episode()
        if name == "season":
            self._end_season()
            self.season = Season(number, heading)
            self.story.seasons.append(self.season)
            if cues:
                raise SourceError(f"the cue {next(iter(cues))}= means nothing on a @season line")
        elif not self.season:
            raise SourceError("the text opens with a @season line, such as @season Season 1, before anything else")
        else:
            self.episode = Episode(number, heading, cues)
            self.season.episodes.append(self.episode)

    def _end_scene(self):
        if self.scene and not self.scene.lines:
            raise _Placed(f"line {self.scene.number}: the @scene has no lines")

    def _end_episode(self):
        if not self.episode:
            return
        self._end_scene()
        self.episode.body = "\n".join(line for _, line in self.markdown).strip()
        self.episode.markdown = self.markdown
        if self.ebook and not self.episode.body:
            raise _Placed(f"line {self.episode.number}: @episode {self.episode.name} has no text")
        if not self.ebook and not self.episode.scenes:
            raise _Placed(f"line {self.episode.number}: @episode {self.episode.name} has no @scene, "
                              "where its lines begin")
        self.episode = self.scene = None
        self.markdown = []

    def _end_season(self):
        if self.season and not self.season.episodes:
            raise _Placed(f"line {self.season.number}: @season {self.season.name} has no @episode")


def speech(line, cast):
    """The block that a line of a chat story shows."""
    text = line.text.partition("{")[0].strip()
    label, colon, words = text.partition(": ")
    speaker, _, mood = label.partition("/")
    if colon and (speaker in cast or speaker == UNKNOWN_SPEAKER):
        return Block(words, speaker, mood, line.cues)
    return Block(text, "", "", line.cues)


def cues_of(line):
    """The cues of the braces that end a line, as `{bg=lens.jpg likes=12}`."""
    _, brace, cues = line.partition("{")
    if brace and not cues.rstrip().endswith("}"):
        raise SourceError("the cues that open with { must end the line with }")
    pairs = [cue.split("=", 1) for cue in cues.rstrip().removesuffix("}").split()]
    if brace and not pairs:
        raise SourceError("the braces hold no cue: write them as {NAME=VALUE}, or leave them out")
    found = {}
    for pair in pairs:
        if len(pair) != 2 or not all(pair):
            raise SourceError(f"the cue {'='.join(pair)} is not written NAME=VALUE")
        if pair[0] in found:
            raise SourceError(f"the cue {pair[0]}= is given twice")
        found[pair[0]] = pair[1]
    return found
