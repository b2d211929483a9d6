"""Refuses sources that the app could not show as they are meant, before anything is rendered."""

import re
from datetime import datetime

from . import SourceError
from .pictures import focus, svg_root
from .portraits import EXTRAS, HAIR, MOODS, OTHERS, SKINS
from .script import UNKNOWN_SPEAKER
from .sounds import EFFECTS, MUSIC

FACTS = {"name": str, "creator": str, "genres": list, "updated": datetime, "views": int, "description": str}
OPTIONAL_FACTS = {"ebook": bool, "min_age": int, "status": str, "cast": dict}
ROLE = {"colour": str, "look": str, "main": bool}
STATUSES = ("publish", "unpublish")
PICTURE_FORMATS = ("png", "jpg", "gif", "mp4")
HAPTICS = ("l", "m", "h", "s", "w", "f", "d")
TYPES = ("default", "text")

# Ids become document ids and parts of file names and addresses.
ID = re.compile(r"[A-Za-z0-9][\w-]*")
# A line that starts like `Name:` or `Name/mood:` is someone speaking, and so must name a member of the cast.
SPEECH = re.compile(r"([A-Z][\w'-]*|\?\?\?)(?:/(\w*))?: ")
TINT = re.compile(r"#[0-9A-Fa-f]{3}(?:[0-9A-Fa-f]{3})?")


def colour(value):
    """Six hexadecimal digits, written with or without a leading #."""
    digits = value.removeprefix("#") if isinstance(value, str) else ""
    if not re.fullmatch(r"[0-9A-Fa-f]{6}", digits):
        raise SourceError(f'the colour "{value}" is not six hexadecimal digits, such as "2F4870"')
    return digits


def check_look(look):
    """A figure of portraits.py, or a hair style followed by `skin=`, `hair=`, `wear=` and any extras, each once."""
    if not isinstance(look, str):
        raise SourceError("its look is not a text")
    style, *words = look.split() or [""]
    if style in OTHERS:
        if words:
            raise SourceError(f'the look "{look}" is the figure {style}, which takes nothing after it')
        return
    if style not in HAIR:
        raise SourceError(f'the look "{look}" starts with neither a hair style ({", ".join(HAIR)}) '
                          f'nor a figure ({", ".join(OTHERS)})')
    parts = [word.partition("=")[0] + "=" * ("=" in word) for word in words]
    for part in parts:
        if parts.count(part) > 1:
            raise SourceError(f'the look "{look}" has {part} more than once')
    tints = dict(word.split("=", 1) for word in words if "=" in word)
    for tint in ("skin", "hair", "wear"):
        if tint not in tints:
            raise SourceError(f'the look "{look}" has no {tint}=')
    unknown = set(tints) - {"skin", "hair", "wear"} | {word for word in words if "=" not in word} - set(EXTRAS)
    if unknown:
        raise SourceError(f'the look "{look}" has {", ".join(sorted(unknown))}, which portraits.py does not draw')
    if tints["skin"] not in SKINS:
        raise SourceError(f'the look "{look}" has skin={tints["skin"]}, not one of {", ".join(SKINS)}')
    for tint in ("hair", "wear"):
        if not TINT.fullmatch(tints[tint]):
            raise SourceError(f'the look "{look}" has {tint}={tints[tint]}, which is not a colour such as #c9862c')


def check_id(story_id):
    if not ID.fullmatch(story_id):
        raise SourceError(f'its id "{story_id}", the name of its file, may hold only letters, digits, "-" and "_"')


def check_story(story, people, genres):
    """Checks a story read by script.read_story, and writes each colour of its cast without its #."""
    facts = story.facts
    _check_facts(facts, people, genres)
    ebook = bool(facts.get("ebook"))
    if not ebook and "cast" not in facts:
        raise SourceError("a chat story needs a [cast] of its speakers, each with a colour")
    cast = facts.get("cast", {})
    for name, role in cast.items():
        try:
            _check_role(name, role)
        except SourceError as error:
            raise SourceError(f"[cast] {name}: {error}") from None
    focus(story.id)
    svg_root(f"art/titles/{story.id}.svg")
    for season in story.seasons:
        for episode in season.episodes:
            _check_episode(episode, cast, ebook)


def check_person(person):
    if "colour" not in person:
        raise SourceError('it has no colour: six hexadecimal digits, such as colour = "2F4870"')
    person["colour"] = colour(person["colour"])
    check_look(person.get("look", ""))
    if "banner" in person:
        _picture(person["banner"])


def check_shelves(shelves, stories):
    """Every story that a list names is one of stories/, and every genre has its picture and a first read."""
    ids = {story.id for story in stories}
    lists = [(f"[genres] {genre_id}", "first_reads", genre.get("first_reads"))
             for genre_id, genre in shelves["genres"].items()]
    for table in ("explore", "home"):
        for list_id, fields in shelves[table].items():
            lists.append((f"[{table}] {list_id}", "stories", fields.get("stories", [])))
            if "story" in fields:
                lists.append((f"[{table}] {list_id}", "story", [fields["story"]]))
    for where, key, named in lists:
        if not isinstance(named, list) or not named and key == "first_reads":
            raise SourceError(f"{where}: its {key} is not a list of story ids")
        for story_id in named:
            if story_id not in ids:
                raise SourceError(f'{where}: its {key} names "{story_id}", which is not a story of stories/')
    for genre_id in shelves["genres"]:
        try:
            focus(f"genre-{genre_id}")
        except SourceError as error:
            raise SourceError(f"[genres] {genre_id}: {error}") from None


def _check_role(name, role):
    if not isinstance(role, dict):
        raise SourceError(f'write it as a table, such as {name} = {{ colour = "2F4870" }}')
    for key in role:
        if key not in ROLE:
            raise SourceError(f'it has {key}, which is none of {", ".join(ROLE)}')
        if not isinstance(role[key], ROLE[key]):
            raise SourceError(f"its {key} is not {_KINDS[ROLE[key]]}")
    if "colour" not in role:
        raise SourceError('it has no colour: six hexadecimal digits, such as colour = "2F4870"')
    role["colour"] = colour(role["colour"])
    if "look" in role:
        check_look(role["look"])
    if name != UNKNOWN_SPEAKER and not SPEECH.fullmatch(name + ": "):
        raise SourceError("a name that speaks is a word that starts with a capital letter")


def _check_facts(facts, people, genres):
    for name, kind in FACTS.items():
        if name not in facts:
            raise SourceError(f"it has no {name}")
    for name, kind in (FACTS | OPTIONAL_FACTS).items():
        if name in facts and (not isinstance(facts[name], kind) or isinstance(facts[name], bool) != (kind is bool)):
            raise SourceError(f"its {name} is not {_KINDS[kind]}")
    if facts["updated"].tzinfo is None:
        raise SourceError("its updated has no time zone: write it as 2026-03-02T18:00:00Z")
    if facts["creator"] not in people:
        raise SourceError(f'its creator "{facts["creator"]}" is not a user of people.toml')
    for genre in facts["genres"]:
        if genre not in genres:
            raise SourceError(f'its genre "{genre}" is not one of shelves.toml\'s [genres]: {", ".join(genres)}')
    if facts.get("status", "publish") not in STATUSES:
        raise SourceError(f'its status "{facts["status"]}" is not one of {", ".join(STATUSES)}')


_KINDS = {str: "a text", list: "a list", datetime: "a date and time", int: "a whole number", bool: "true or false",
          dict: "a table"}


def _whole(value, cue):
    if not value.isdigit():
        raise SourceError(f"{cue} is not a whole number")


def _haptic(value, cue):
    count, *walk = value.split(",")
    if not count.isdigit() or not walk or len(walk) % 2:
        raise SourceError(f"{cue} is not COUNT,WAIT,KIND, with more WAIT,KIND after it if need be, such as 1,0,h")
    for wait, kind in zip(walk[::2], walk[1::2]):
        if not re.fullmatch(r"\d+(\.\d+)?", wait):
            raise SourceError(f"{cue} waits {wait}, which is not a number of milliseconds")
        if kind not in HAPTICS:
            raise SourceError(f"{cue} has the kind {kind}, which is none of {', '.join(HAPTICS)}")


def _type(value, cue):
    if value not in TYPES:
        raise SourceError(f"{cue} is none of type={', type='.join(TYPES)}")


def _sound(value, cue):
    if not re.fullmatch(r"\w+\.mp3", value) or value.removesuffix(".mp3").removesuffix("_loop") not in MUSIC | EFFECTS:
        raise SourceError(f"there is no sound named {value}; catalogue/sounds.py makes {', '.join(MUSIC | EFFECTS)}, "
                          "as NAME.mp3 or NAME_loop.mp3")


def _icon(value, cue):
    if not value.endswith(".png"):
        raise SourceError(f"{cue} is not a .png, which the list of episodes shows")
    _picture(value)


def _picture(name, cue=""):
    stem, dot, extension = name.rpartition(".")
    if not dot or extension not in PICTURE_FORMATS:
        raise SourceError(f"the picture {name} does not end in {', '.join('.' + f for f in PICTURE_FORMATS)}")
    if not ID.fullmatch(stem):
        raise SourceError(f'the picture {name} is not NAME.{extension}, a NAME of letters, digits, "-" and "_"')
    focus(stem.removesuffix("_loop"))


# The cues that each kind of line takes, with the check of each one's value.
CHAT_CUES = {
    "@episode": {"icon": _icon, "likes": _whole, "starting_blocks": _whole},
    "@scene": {"bg": _picture, "music": _sound, "type": _type},
    "line": {"inline": _picture, "full": _picture, "sound": _sound, "haptic": _haptic},
}
EBOOK_CUES = {"@episode": {"icon": _icon, "likes": _whole}}
PLACES = {"@episode": "an @episode line", "@scene": "a @scene line", "line": "a line of the text"}


def _check_cues(place, cues, ebook):
    kinds = EBOOK_CUES if ebook else CHAT_CUES
    for name, value in cues.items():
        if name in kinds.get(place, {}):
            kinds[place][name](value, f"{name}={value}")
            continue
        elsewhere = [other for other, known in kinds.items() if name in known]
        if elsewhere:
            raise SourceError(f"the cue {name}= means nothing on {PLACES[place]}, only on {PLACES[elsewhere[0]]}")
        known = ", ".join(f"{cue}=" for cue in kinds.get(place, {})) or "no cue"
        raise SourceError(f"there is no cue {name}=: {PLACES[place]} takes {known}" + " in an e-book" * ebook)


def _check_episode(episode, cast, ebook):
    try:
        _check_cues("@episode", episode.cues, ebook)
        blocks, starting = sum(len(scene.lines) for scene in episode.scenes), episode.cues.get("starting_blocks")
        if starting and int(starting) >= max(blocks, 2):
            raise SourceError(f"starting_blocks={starting} is not below the episode's {blocks} blocks: it opens "
                              "with that many less one shown")
        for picture in re.findall(r"!\[\]\((.+?)\)", episode.body):
            _picture(picture)
    except SourceError as error:
        raise SourceError(f"line {episode.number}: {error}") from None
    for scene in episode.scenes:
        try:
            _check_cues("@scene", scene.cues, ebook)
        except SourceError as error:
            raise SourceError(f"line {scene.number}: {error}") from None
        for line in scene.lines:
            try:
                _check_cues("line", line.cues, ebook)
                speech = SPEECH.match(line.text)
                if speech:
                    _check_speaker(speech[1], speech[2], cast)
            except SourceError as error:
                raise SourceError(f"line {line.number}: {error}") from None


def _check_speaker(speaker, mood, cast):
    if speaker == UNKNOWN_SPEAKER and speaker not in cast:
        raise SourceError(f'{speaker} speaks, but has no colour in the [cast]: add "???" = {{ colour = "3A4048" }}')
    if speaker not in cast:
        raise SourceError(f"{speaker} speaks, but is not in the [cast]")
    if mood is None:
        return
    look = cast[speaker].get("look", "")
    if not look or look.split()[0] in OTHERS:
        raise SourceError(f"{speaker}/{mood}: only a face drawn from a hair style has moods")
    if mood not in MOODS:
        raise SourceError(f"{speaker}/{mood}: the look has no mood {mood}, only {', '.join(filter(None, MOODS))}")


