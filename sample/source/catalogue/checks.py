"""Refuses a story whose facts, cast or text the app could not show as it is meant, before anything is rendered."""

import re
from datetime import datetime

from . import SOURCE, SourceError
from .portraits import EXTRAS, HAIR, MOODS, OTHERS, SKINS
from .script import UNKNOWN_SPEAKER, cues_of
from .sounds import EFFECTS, MUSIC

FACTS = {"name": str, "creator": str, "genres": list, "updated": datetime, "views": int, "description": str}
OPTIONAL_FACTS = {"ebook": bool, "min_age": int, "status": str, "cast": dict}
STATUSES = ("publish", "unpublish")
PICTURE_CUES = ("bg", "icon", "inline", "full")
PICTURE_FORMATS = ("png", "jpg", "gif", "mp4")

# A line that starts like `Name:` or `Name/mood:` is someone speaking, and so must name a member of the cast.
SPEECH = re.compile(r"([A-Z][\w'-]*|\?\?\?)(?:/(\w*))?: ")


def colour(value):
    """Six hexadecimal digits, written with or without a leading #."""
    digits = value.removeprefix("#") if isinstance(value, str) else ""
    if not re.fullmatch(r"[0-9A-Fa-f]{6}", digits):
        raise SourceError(f'the colour "{value}" is not six hexadecimal digits, such as "2F4870"')
    return digits


def check_look(look):
    """A figure of portraits.py, or a hair style followed by `skin=`, `hair=`, `wear=` and any extras."""
    style, *words = look.split() or [""]
    if style in OTHERS:
        if words:
            raise SourceError(f'the look "{look}" is the figure {style}, which takes nothing after it')
        return
    if style not in HAIR:
        raise SourceError(f'the look "{look}" starts with neither a hair style ({", ".join(HAIR)}) '
                          f'nor a figure ({", ".join(OTHERS)})')
    tints = dict(word.split("=", 1) for word in words if "=" in word)
    for tint in ("skin", "hair", "wear"):
        if tint not in tints:
            raise SourceError(f'the look "{look}" has no {tint}=')
    unknown = set(tints) - {"skin", "hair", "wear"} | {word for word in words if "=" not in word} - set(EXTRAS)
    if unknown:
        raise SourceError(f'the look "{look}" has {", ".join(sorted(unknown))}, which portraits.py does not draw')
    if tints["skin"] not in SKINS:
        raise SourceError(f'the look "{look}" has skin={tints["skin"]}, not one of {", ".join(SKINS)}')


def check_story(story, people, genres):
    """Checks a story read by script.read_story, and writes each colour of its cast without its #."""
    facts = story.facts
    _check_facts(facts, people, genres)
    if not facts.get("ebook") and "cast" not in facts:
        raise SourceError("a chat story needs a [cast] of its speakers, each with a colour")
    cast = facts.get("cast", {})
    for name, role in cast.items():
        try:
            role["colour"] = colour(role.get("colour"))
            if "look" in role:
                check_look(role["look"])
        except SourceError as error:
            raise SourceError(f"[cast] {name}: {error}") from None
    _painting(f"{story.id}.svg")
    if not (SOURCE / "art/titles" / f"{story.id}.svg").exists():
        raise FileNotFoundError(2, "missing", str(SOURCE / "art/titles" / f"{story.id}.svg"))
    for number, line in story.lines:
        try:
            _check_line(line, cast, bool(facts.get("ebook")))
        except SourceError as error:
            raise SourceError(f"line {number}: {error}") from None


def check_person(person):
    person["colour"] = colour(person.get("colour"))
    check_look(person.get("look", ""))


def _check_facts(facts, people, genres):
    for name, kind in FACTS.items():
        if name not in facts:
            raise SourceError(f"it has no {name}")
    for name, kind in (FACTS | OPTIONAL_FACTS).items():
        if name in facts and (not isinstance(facts[name], kind) or isinstance(facts[name], bool) != (kind is bool)):
            raise SourceError(f"its {name} is not a {_KINDS[kind]}")
    if facts["updated"].tzinfo is None:
        raise SourceError("its updated has no time zone: write it as 2026-03-02T18:00:00Z")
    if facts["creator"] not in people:
        raise SourceError(f'its creator "{facts["creator"]}" is not a user of people.toml')
    for genre in facts["genres"]:
        if genre not in genres:
            raise SourceError(f'its genre "{genre}" is not one of shelves.toml\'s [genres]: {", ".join(genres)}')
    if facts.get("status", "publish") not in STATUSES:
        raise SourceError(f'its status "{facts["status"]}" is not one of {", ".join(STATUSES)}')


_KINDS = {str: "text", list: "list", datetime: "date and time", int: "whole number", bool: "true or false",
          dict: "table"}


def _check_line(line, cast, ebook):
    if ebook and not line.startswith("@"):
        for picture in re.findall(r"!\[\]\((.+?)\)", line):
            _picture(picture)
        return
    cues = cues_of(line)
    speech = None if line.startswith("@") else SPEECH.match(line)
    if speech:
        _check_speaker(speech[1], speech[2], cast)
    for name in PICTURE_CUES:
        if name in cues:
            _picture(cues[name])
    for name in ("music", "sound"):
        if name in cues and cues[name].removesuffix(".mp3").removesuffix("_loop") not in MUSIC | EFFECTS:
            raise SourceError(f"there is no sound named {cues[name]}; catalogue/sounds.py makes "
                              f"{', '.join(MUSIC | EFFECTS)}")
    for name in ("likes", "starting_blocks"):
        if name in cues and not cues[name].isdigit():
            raise SourceError(f"{name}={cues[name]} is not a whole number")


def _check_speaker(speaker, mood, cast):
    if speaker not in cast and speaker != UNKNOWN_SPEAKER:
        raise SourceError(f"{speaker} speaks, but is not in the [cast]")
    if mood is None:
        return
    look = cast.get(speaker, {}).get("look", "")
    if not look or look.split()[0] in OTHERS:
        raise SourceError(f"{speaker}/{mood}: only a face drawn from a hair style has moods")
    if mood not in MOODS:
        raise SourceError(f"{speaker}/{mood}: the look has no mood {mood}, only {', '.join(filter(None, MOODS))}")


def _picture(name):
    stem, dot, extension = name.rpartition(".")
    if not dot or extension not in PICTURE_FORMATS:
        raise SourceError(f"the picture {name} does not end in {', '.join('.' + f for f in PICTURE_FORMATS)}")
    _painting(stem.removesuffix("_loop") + ".svg")


def _painting(name):
    path = SOURCE / "art/scenes" / name
    if not re.search(r'data-focus="\d+"', path.read_text()):
        raise SourceError(f'art/scenes/{name} has no data-focus="HEIGHT" on its <svg>: the height that a wide cut '
                          "is centred on")
