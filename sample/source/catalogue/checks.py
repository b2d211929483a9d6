"""Refuses sources that the app could not show as they are meant, before anything is rendered."""

import re
from datetime import date, datetime

from . import NAME, SourceError, check_name, line_of, nearest
from .pictures import focus, svg_root
from .portraits import EXTRAS, HAIR, MOODS, OTHERS, SKINS
from .script import UNKNOWN_SPEAKER, speech
from .sounds import EFFECTS, MUSIC

FACTS = {"name": str, "creator": str, "genres": list, "updated": datetime, "views": int, "description": str}
OPTIONAL_FACTS = {"ebook": bool, "min_age": int, "status": str, "cast": dict}
ROLE = {"colour": str, "look": str, "main": bool}
STATUSES = ("publish", "unpublish")
PICTURE_FORMATS = ("png", "jpg", "gif", "mp4")
HAPTICS = ("l", "m", "h", "s", "w", "f", "d")
TYPES = ("default", "text")

# Ids become document ids and parts of file names and addresses.
ID = NAME
# A line that starts like `Name:` or `Name/mood:` is someone speaking, and so must name a member of the cast: a
# name that starts with a capital letter of any alphabet, as Émile.
SPEECH = re.compile(r"([^\W\d_][\w'-]*|\?\?\?)(?:/(\w*))?: ")
# What looks like the start of speech written otherwise: no space after the colon, or another kind of space.
ALMOST_SPEECH = re.compile(r"([^\W\d_][\w'-]*|\?\?\?)(?:/(\w*))?:(?! )")
# The greatest count of likes or views: the cover shows it whole, as 999,999,999, beside the others.
MOST = 999_999_999
# The oldest age that the app's date of birth, which offers a hundred years, can give.
OLDEST = 99
LONGEST = {"a story's name": 60, "a season's or an episode's name": 60, "a speaker's name": 24,
           "a person's name": 40, "a genre's name": 24, "a description": 1000, "a bio": 300}
PERSON = {"name": str, "born": date, "bio": str, "look": str, "colour": str, "genre": str, "follows": list}
OPTIONAL_PERSON = {"type": str, "email": str, "password": str, "banner": str, "follows_stories": list,
                   "reading_list": list}
USER_TYPES = ("user", "creator", "admin")
# The app's own form of an e-mail address, and its shortest password, in UTF-16 units as it counts them.
EMAIL = re.compile(r"[^@\s]+@[^@\s.]+(\.[^@\s.]+)+")
SHORTEST_PASSWORD = 6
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


def _long(text, what):
    if len(text) > LONGEST[what]:
        raise SourceError(f'{what} holds at most {LONGEST[what]} characters, and "{text[:20]}…" holds {len(text)}')


def _at(text, key, table=None):
    """`line N: ` for the line of a TOML text where the key stands, or nothing where it cannot be found."""
    line = line_of(text, key, table)
    return f"line {line}: " if line else ""


def _refuse_unknown(table, known, where=lambda key: "", kind="{}"):
    """Refuses the first key of a table that is none of `known`, offering the nearest that is."""
    for key in table:
        if key not in known:
            raise SourceError(f"{where(key)}there is no {kind.format(key)}{nearest(key, list(known))}")


def check_story(story, people, genres):
    """Checks a story read by script.read_story, and writes each colour of its cast without its #."""
    facts = story.facts
    _check_facts(story, people, genres)
    ebook = bool(facts.get("ebook"))
    if not ebook and "cast" not in facts:
        raise SourceError("a chat story needs a [cast] of its speakers, each with a colour")
    cast = facts.get("cast", {})
    for name, role in cast.items():
        try:
            _check_role(name, role)
        except SourceError as error:
            raise SourceError(f"{_at(story.head, name, 'cast')}[cast] {name}: {error}") from None
    focus(story.id)
    svg_root(f"art/titles/{story.id}.svg")
    likes = 0
    for season in story.seasons:
        try:
            _long(season.name, "a season's or an episode's name")
        except SourceError as error:
            raise SourceError(f"line {season.number}: {error}") from None
        for episode in season.episodes:
            _check_episode(episode, cast, ebook)
            likes += int(episode.cues.get("likes", 0))
    if likes > MOST:
        raise SourceError(f"the likes of its episodes add up to {likes:,}, more than the {MOST:,} that a story may "
                          "have")


def check_person(uid, person, text):
    """Checks one user of people.toml, and writes its colour without its #."""
    check_name(uid, "the user id")
    where = lambda key: _at(text, key, uid)  # noqa: E731
    _refuse_unknown(person, PERSON | OPTIONAL_PERSON, where)
    for key, kind in PERSON.items():
        if key not in person:
            raise SourceError(f"{_at(text, uid)}it has no {key}" + (': six hexadecimal digits, such as colour = "2F4870"'
                                                     if key == "colour" else ""))
    for key, kind in (PERSON | OPTIONAL_PERSON).items():
        if key in person and (not isinstance(person[key], kind) or kind is date and isinstance(person[key], datetime)):
            raise SourceError(f"{where(key)}its {key} is not {_KINDS[kind]}")
    for key in ("follows", "follows_stories", "reading_list"):
        if not all(isinstance(each, str) for each in person.get(key, [])):
            raise SourceError(f"{where(key)}its {key} is not a list of ids")

    def name(text):
        _long(text.strip(), "a person's name")
        if not text.strip() or "  " in text:
            raise SourceError(f'its name "{text}" is not a first name and, after one space, a last one')

    checks = {"colour": colour, "look": check_look, "banner": _picture, "name": name,
              "bio": lambda text: _long(text, "a bio")}
    for key, check in checks.items():
        if key in person:
            try:
                checked = check(person[key])
            except SourceError as error:
                raise SourceError(f"{where(key)}{error}") from None
            if key == "colour":
                person[key] = checked
    if person.get("type", "user") not in USER_TYPES:
        raise SourceError(f'{where("type")}its type "{person["type"]}" is none of {", ".join(USER_TYPES)}'
                          f'{nearest(person["type"], USER_TYPES)}')
    if ("email" in person) != ("password" in person):
        missing = "password" if "email" in person else "email"
        raise SourceError(f"{_at(text, uid)}it has no {missing}: one who signs in has both an email and a password")
    if "email" in person:
        if not EMAIL.fullmatch(person["email"]):
            raise SourceError(f'{where("email")}its email "{person["email"]}" is not an e-mail address, such as '
                              "reader@zintu.example")
        if len(person["password"].encode("utf-16-le")) // 2 < SHORTEST_PASSWORD:
            raise SourceError(f"{where('password')}its password is shorter than {SHORTEST_PASSWORD} characters, "
                              "which the app takes")


def check_people(people, text, stories, genres):
    """What the people name: each other, the stories and the genres; and an e-mail address once."""
    ids = {story.id for story in stories}
    emails = {}
    for uid, person in people.items():
        where = lambda key: f"[{uid}]: {_at(text, key, uid)}"  # noqa: E731
        email = person.get("email", "").lower()
        if email and email in emails:
            raise SourceError(f'{where("email")}its email "{person["email"]}" is [{emails[email]}]\'s too; '
                              "an address signs in one user")
        emails[email] = uid
        if person["genre"] not in genres:
            raise SourceError(f'{where("genre")}its genre "{person["genre"]}" is not one of shelves.toml\'s '
                              f'[genres]{nearest(person["genre"], list(genres))}')
        for other in person["follows"]:
            if other not in people or other == uid:
                raise SourceError(f'{where("follows")}it follows "{other}", who is no other user of people.toml'
                                  f'{nearest(other, list(people))}')
        for key in ("follows_stories", "reading_list"):
            for story_id in person.get(key, []):
                if story_id not in ids:
                    raise SourceError(f'{where(key)}its {key} names "{story_id}", which is not a story of stories/'
                                      f'{nearest(story_id, ids)}')


def check_shelves(shelves, text, stories):
    """The lists of the shelves, the stories they name and the genres: each named once, each with a picture."""
    stories = {story.id: story for story in stories}
    _refuse_unknown(shelves, ("versions", "genres", "explore", "home"), lambda key: _at(text, key), "[{}]")
    for key in ("versions", "genres", "explore", "home"):
        if not isinstance(shelves.get(key), dict):
            raise SourceError(f"it has no [{key}] table")
    for platform, version in shelves["versions"].items():
        if platform not in ("android", "ios", "editor") or not isinstance(version, int) or isinstance(version, bool):
            raise SourceError(f"{_at(text, 'versions')}versions: {platform} = {version} is not a platform of android, "
                              "ios and editor with a whole number")
    names = {}
    for genre_id, genre in shelves["genres"].items():
        where = f"{_at(text, genre_id, 'genres')}[genres] {genre_id}"
        try:
            check_name(genre_id, "its id")
            if not isinstance(genre, dict):
                raise SourceError('write it as a table, such as { name = "Mystery", first_reads = ["sleeper"] }')
            _refuse_unknown(genre, ("name", "first_reads"))
            if "name" not in genre:
                raise SourceError("it has no name")
            check_name(genre["name"], "its name", spaced=True, longest=LONGEST["a genre's name"])
            if genre["name"].lower() in names:
                raise SourceError(f'its name "{genre["name"]}" is the genre {names[genre["name"].lower()]}\'s too')
            names[genre["name"].lower()] = genre_id
        except SourceError as error:
            raise SourceError(f"{where}: {error}") from None
    lists = [(f"{_at(text, genre_id, 'genres')}[genres] {genre_id}", "first_reads", genre.get("first_reads"))
             for genre_id, genre in shelves["genres"].items()]
    for table, keys in (("explore", ("name", "story", "stories")), ("home", ("name", "type", "stories"))):
        for list_id, fields in shelves[table].items():
            where = f"{_at(text, list_id, table)}[{table}] {list_id}"
            try:
                check_name(list_id, "its id", spaced=True)
                if not isinstance(fields, dict):
                    raise SourceError('write it as a table, such as { name = "Featured", stories = ["fox"] }')
                _refuse_unknown(fields, keys)
                if not isinstance(fields.get("name"), str):
                    raise SourceError("it has no name, a text")
                if table == "home" and fields.get("type") not in ("stack", "linear", "vertical"):
                    raise SourceError(f'its type "{fields.get("type")}" is none of stack, linear, vertical')
            except SourceError as error:
                raise SourceError(f"{where}: {error}") from None
            lists.append((where, "stories", fields.get("stories", [])))
            if "story" in fields:
                lists.append((where, "story", [fields["story"]]))
    if "Library" not in shelves["explore"]:
        raise SourceError("[explore] has no Library, which lists every story")
    for where, key, named in lists:
        if not isinstance(named, list) or not named and key == "first_reads":
            raise SourceError(f"{where}: its {key} is not a list of story ids")
        for story_id in named:
            if story_id not in stories:
                raise SourceError(f'{where}: its {key} names "{story_id}", which is not a story of stories/'
                                  f'{nearest(story_id, stories)}')
            if key == "first_reads":
                facts = stories[story_id].facts
                if facts.get("status") == "unpublish" or facts.get("min_age"):
                    why = "unpublished" if facts.get("status") == "unpublish" else f"for readers of {facts['min_age']}"
                    raise SourceError(f'{where}: its first_reads names "{story_id}", which is {why}; a new reader '
                                      "who picks the genre is sent to a first read, so none is restricted or "
                                      "unpublished")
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
            raise SourceError(f'it has {key}, which is none of {", ".join(ROLE)}{nearest(key, ROLE)}')
        if not isinstance(role[key], ROLE[key]):
            raise SourceError(f"its {key} is not {_KINDS[ROLE[key]]}")
    if "colour" not in role:
        raise SourceError('it has no colour: six hexadecimal digits, such as colour = "2F4870"')
    role["colour"] = colour(role["colour"])
    if "look" in role:
        check_look(role["look"])
    if name != UNKNOWN_SPEAKER and (not SPEECH.fullmatch(name + ": ") or not name[0].isupper()):
        raise SourceError("a name that speaks is a word that starts with a capital letter")
    _long(name, "a speaker's name")


def _check_facts(story, people, genres):
    facts, head = story.facts, story.head
    known = FACTS | OPTIONAL_FACTS
    _refuse_unknown(facts, known, lambda name: _at(head, name), "fact {}")
    for name, kind in FACTS.items():
        if name not in facts:
            raise SourceError(f"it has no {name}")
    for name, kind in known.items():
        if name in facts and (not isinstance(facts[name], kind) or isinstance(facts[name], bool) != (kind is bool)):
            raise SourceError(f"{_at(head, name)}its {name} is not {_KINDS[kind]}")
    if facts["updated"].tzinfo is None:
        raise SourceError(f"{_at(head, 'updated')}its updated has no time zone: write it as 2026-03-02T18:00:00Z")
    if facts["creator"] not in people:
        raise SourceError(f'{_at(head, "creator")}its creator "{facts["creator"]}" is not a user of people.toml'
                          f'{nearest(facts["creator"], list(people))}')
    if people[facts["creator"]].get("type", "user") != "creator":
        raise SourceError(f'{_at(head, "creator")}its creator "{facts["creator"]}" is not of type = "creator" in '
                          "people.toml, whose page lists the stories that they wrote")
    if not facts["genres"]:
        raise SourceError(f"{_at(head, 'genres')}its genres name none of shelves.toml's [genres]")
    for genre in facts["genres"]:
        if genre not in genres:
            raise SourceError(f'{_at(head, "genres")}its genre "{genre}" is not one of shelves.toml\'s [genres]: '
                              f'{", ".join(genres)}')
    if facts.get("status", "publish") not in STATUSES:
        raise SourceError(f'{_at(head, "status")}its status "{facts["status"]}" is not one of {", ".join(STATUSES)}')
    if not 0 <= facts["views"] <= MOST:
        raise SourceError(f"{_at(head, 'views')}its views {facts['views']} is not a whole number from 0 to {MOST:,}")
    if "min_age" in facts and not 1 <= facts["min_age"] <= OLDEST:
        raise SourceError(f"{_at(head, 'min_age')}its min_age {facts['min_age']} is not an age from 1 to {OLDEST}, "
                          "the oldest that the app's date of birth gives")
    for name, what in (("name", "a story's name"), ("description", "a description")):
        try:
            _long(" ".join(facts[name].split()), what)
            if not facts[name].strip():
                raise SourceError(f"its {name} is empty")
        except SourceError as error:
            raise SourceError(f"{_at(head, name)}{error}") from None


_KINDS = {str: "a text", list: "a list", datetime: "a date and time", int: "a whole number", bool: "true or false",
          dict: "a table", date: "a date, such as 1998-04-17"}


def _whole(value, cue):
    if not value.isascii() or not value.isdigit() or int(value) > MOST:
        raise SourceError(f"{cue} is not a whole number from 0 to {MOST:,}")


# A pattern that repeats takes at least this long each time, so that its vibrations do not run together.
SHORTEST_PASS = 100
LONGEST_WAIT = 10000
MOST_PASSES = 100


def _haptic(value, cue):
    count, *walk = value.split(",")
    if not count.isascii() or not count.isdigit() or not walk or len(walk) % 2:
        raise SourceError(f"{cue} is not COUNT,WAIT,KIND, with more WAIT,KIND after it if need be, such as 1,0,h")
    if int(count) > MOST_PASSES:
        raise SourceError(f"{cue} plays its pattern {count} times, and at most {MOST_PASSES}")
    for wait, kind in zip(walk[::2], walk[1::2]):
        if not re.fullmatch(r"\d+(\.\d+)?", wait, re.ASCII) or float(wait) > LONGEST_WAIT:
            raise SourceError(f"{cue} waits {wait}, which is not a number of milliseconds up to {LONGEST_WAIT:,}")
        if kind not in HAPTICS:
            raise SourceError(f"{cue} has the kind {kind}, which is none of {', '.join(HAPTICS)}")
    passes = sum(float(wait) for wait in walk[::2])
    if int(count) != 1 and passes < SHORTEST_PASS:
        raise SourceError(f"{cue} repeats a pattern of {passes:g} ms, and one that repeats waits at least "
                          f"{SHORTEST_PASS} ms in all, or its vibrations run together")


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
        raise SourceError(f"there is no cue {name}=: {PLACES[place]} takes {known}" + " in an e-book" * ebook +
                          nearest(name, list(kinds.get(place, {}))).replace("?", "=?"))


def _check_episode(episode, cast, ebook):
    try:
        _long(episode.name, "a season's or an episode's name")
        _check_cues("@episode", episode.cues, ebook)
        blocks, starting = sum(len(scene.lines) for scene in episode.scenes), episode.cues.get("starting_blocks")
        if starting and int(starting) >= blocks:
            raise SourceError(f"starting_blocks={starting} is not below the episode's {blocks} blocks: it opens "
                              "with that many less one shown")
    except SourceError as error:
        raise SourceError(f"line {episode.number}: {error}") from None
    for number, line in episode.markdown:
        try:
            for picture in re.finditer(r"!\[([^\]]*)\]\(([^)]*)\)?", line):
                if picture[1] or not picture[0].endswith(")"):
                    raise SourceError(f"{picture[0]} is not a picture the app shows: write it ![]({picture[2] or 'NAME.jpg'}), "
                                      "with nothing between the brackets")
                _picture(picture[2])
        except SourceError as error:
            raise SourceError(f"line {number}: {error}") from None
    for scene in episode.scenes:
        try:
            _check_cues("@scene", scene.cues, ebook)
        except SourceError as error:
            raise SourceError(f"line {scene.number}: {error}") from None
        for line in scene.lines:
            try:
                _check_cues("line", line.cues, ebook)
                _check_line(line.text, cast)
            except SourceError as error:
                raise SourceError(f"line {line.number}: {error}") from None


def _check_line(text, cast):
    """A line that starts as speech does is someone's, and is written as Name: Words."""
    speech = SPEECH.match(text)
    almost = ALMOST_SPEECH.match(text)
    named = speech or almost
    if not named:
        return
    speaker = named[1]
    known = {name.lower(): name for name in cast}
    if speaker != UNKNOWN_SPEAKER and not speaker[0].isupper():
        if speaker.lower() in known:
            raise SourceError(f"{speaker} speaks, but is not in the [cast]: did you mean {known[speaker.lower()]}?")
        return
    if almost:
        after = text[almost.end():almost.end() + 1]
        shown = {"": "nothing", "\t": "a tab", "\u00a0": "a no-break space"}.get(after, f'"{after}"')
        raise SourceError(f"{speaker}: is followed by {shown}; a line of speech is written {speaker}: Words, with one "
                          "space after the colon")
    if not text[speech.end():].partition("{")[0].strip():
        raise SourceError(f"{speaker} speaks, but says nothing: a line of speech has words after {speaker}: ")
    _check_speaker(speech[1], speech[2], cast)


def _check_speaker(speaker, mood, cast):
    if speaker == UNKNOWN_SPEAKER and speaker not in cast:
        raise SourceError(f'{speaker} speaks, but has no colour in the [cast]: add "???" = {{ colour = "3A4048" }}')
    if speaker not in cast:
        raise SourceError(f"{speaker} speaks, but is not in the [cast]{nearest(speaker, list(cast))}")
    if mood is None:
        return
    look = cast[speaker].get("look", "")
    if not look or look.split()[0] in OTHERS:
        raise SourceError(f"{speaker}/{mood}: only a face drawn from a hair style has moods")
    if mood not in MOODS:
        raise SourceError(f"{speaker}/{mood}: the look has no mood {mood}, only {', '.join(filter(None, MOODS))}")


REACTIONS = ("heart", "like", "dislike", "laugh", "nice")


def blocks_of(story, place):
    """The texts of the blocks of an episode named as s1/e2, or None where the story has no such episode."""
    found = re.fullmatch(r"s(\d+)/e(\d+)", place) if isinstance(place, str) else None
    if not found:
        return None
    season, episode = int(found[1]), int(found[2])
    if not 1 <= season <= len(story.seasons) or not 1 <= episode <= len(story.seasons[season - 1].episodes):
        return None
    scenes = story.seasons[season - 1].episodes[episode - 1].scenes
    return [speech(line, story.facts.get("cast", {})).text for scene in scenes for line in scene.lines]


def check_talk(talk, text, stories, people):
    """Every thread and reaction stands under a story, an episode, one block of it, or a user's feed, and is said
    by users of people.toml."""
    stories = {story.id: story for story in stories}
    lines = text.split("\n")
    threads = [number for number, line in enumerate(lines, 1) if re.match(r"\s*\[\[\s*thread\s*\]\]", line)]
    entries = []
    if "reactions" in talk:
        start = next((n for n, line in enumerate(lines, 1) if re.match(r"\s*reactions\s*=", line)), 1)
        entries = [n for n, line in enumerate(lines, 1) if n > start and re.match(r"\s*\{", line)]
    _refuse_unknown(talk, ("thread", "reactions"), lambda key: _at(text, key))
    if not isinstance(talk.get("thread", []), list) or not isinstance(talk.get("reactions", []), list):
        raise SourceError("its thread and reactions are lists: [[thread]] tables, and reactions = [ ... ]")
    for number, thread in enumerate(talk.get("thread", [])):
        try:
            _check_said(thread, ("story", "episode", "block", "feed", "time", "says"), stories, people)
            says = thread.get("says")
            if not isinstance(says, list) or not says:
                raise SourceError('its says is not a list of what each says, such as [["gus", "Good."]]')
            for said in says:
                if not isinstance(said, list) or len(said) != 2 or not all(isinstance(s, str) for s in said):
                    raise SourceError(f'it says {said}, which is not a user id and a text, such as ["gus", "Good."]')
                _user(said[0], people)
                if not said[1].strip():
                    raise SourceError(f"{said[0]} says nothing")
        except SourceError as error:
            raise SourceError(f"line {threads[number] if number < len(threads) else 1}: [[thread]]: {error}") from None
    for number, entry in enumerate(talk.get("reactions", [])):
        try:
            _check_said(entry, ("story", "episode", "block", "time", "by"), stories, people)
            if "block" not in entry:
                raise SourceError("it names no block, which a reaction stands under")
            if not isinstance(entry.get("by"), dict) or not entry["by"]:
                raise SourceError("its by is not a table of who reacts and how, such as { gus = \"heart\" }")
            for uid, reaction in entry["by"].items():
                _user(uid, people)
                if reaction not in REACTIONS:
                    raise SourceError(f'{uid} reacts with "{reaction}", none of {", ".join(REACTIONS)}'
                                      f"{nearest(reaction, REACTIONS)}")
        except SourceError as error:
            raise SourceError(f"line {entries[number] if number < len(entries) else 1}: reactions: {error}") from None


def _user(uid, people):
    if uid not in people:
        raise SourceError(f'"{uid}" is not a user of people.toml{nearest(uid, list(people))}')


def _check_said(entry, keys, stories, people):
    if not isinstance(entry, dict):
        raise SourceError("it is not a table")
    _refuse_unknown(entry, keys)
    if not isinstance(entry.get("time"), datetime) or entry["time"].tzinfo is None:
        raise SourceError("its time is not a date and time with its zone, such as 2026-03-02T18:00:00Z")
    if "feed" in entry:
        if set(entry) & {"story", "episode", "block"}:
            raise SourceError("it stands in a feed or under a story, not both")
        _user(entry["feed"], people)
        return
    if "story" not in entry:
        raise SourceError("it names neither a story nor a feed")
    if entry["story"] not in stories:
        raise SourceError(f'its story "{entry["story"]}" is not a story of stories/{nearest(entry["story"], stories)}')
    story = stories[entry["story"]]
    if "block" in entry and "episode" not in entry:
        raise SourceError("it names a block, but not its episode, as episode = \"s1/e1\"")
    if "episode" not in entry:
        return
    blocks = blocks_of(story, entry["episode"])
    if blocks is None:
        raise SourceError(f'its episode "{entry["episode"]}" is none of {entry["story"]}\'s, which are named as s1/e1')
    if "block" in entry:
        said = [text for text in blocks if isinstance(entry["block"], str) and entry["block"] in text]
        if len(said) != 1:
            raise SourceError(f'{len(said)} blocks of {entry["story"]} {entry["episode"]} say "{entry["block"]}", '
                              "and it must name words that only one block says")


BOOK = {"folder": str, "cover": str, "description": str, "chapters": list, "cast": dict}
BOOK_PICTURES = ("png", "gif", "mp4")  # The older reader takes no .jpg.
BOOK_SPEECH = re.compile(r"@([^:#]*)(?:#([^:]*))?:")


def check_book(folder, book, text, books):
    """A book's book.toml; `books` maps each book's name, as the app reads it, to its folder."""
    _refuse_unknown(book, BOOK, lambda key: _at(text, key))
    for key, kind in BOOK.items():
        if key not in book:
            raise SourceError(f"it has no {key}")
        if not isinstance(book[key], kind):
            raise SourceError(f"{_at(text, key)}its {key} is not {_KINDS[kind]}")
    try:
        check_name(book["folder"], "its folder", spaced=True, longest=60)
    except SourceError as error:
        raise SourceError(f"{_at(text, 'folder')}{error}") from None
    name = book_name(book["folder"])
    if name in books:
        raise SourceError(f'{_at(text, "folder")}its folder "{book["folder"]}" is the book {name}, as '
                          f"books/{books[name]}/ is")
    books[name] = folder
    try:
        _book_picture(book["cover"])
    except SourceError as error:
        raise SourceError(f"{_at(text, 'cover')}{error}") from None
    for name, role in book["cast"].items():
        try:
            _check_role(name, role)
        except SourceError as error:
            raise SourceError(f"{_at(text, name, 'cast')}[cast] {name}: {error}") from None
    if not book["chapters"]:
        raise SourceError(f"{_at(text, 'chapters')}its chapters are none")
    names = set()
    for number, chapter in enumerate(book["chapters"], 1):
        try:
            if not isinstance(chapter, dict) or set(chapter) != {"name", "icon"}:
                raise SourceError('is not written { name = "The Last Letter", icon = "balloon.png" }')
            check_name(chapter["name"], "its name", spaced=True, longest=60)
            if chapter["name"].lower() in names:
                raise SourceError(f'its name "{chapter["name"]}" is an earlier chapter\'s too')
            names.add(chapter["name"].lower())
            _book_picture(chapter["icon"])
        except SourceError as error:
            raise SourceError(f"{_at(text, 'chapters')}chapter {number}: {error}") from None


def book_name(folder):
    """The name by which the older reader knows a book or a chapter: its folder's, without a leading number."""
    number, _, rest = folder.partition(" ")
    return rest if number.isdigit() and rest else folder


def _book_picture(name):
    stem, dot, extension = name.rpartition(".")
    if not dot or extension not in BOOK_PICTURES:
        raise SourceError(f"the picture {name} does not end in {', '.join('.' + f for f in BOOK_PICTURES)}, which "
                          "the older reader shows")
    if not ID.fullmatch(stem):
        raise SourceError(f'the picture {name} is not NAME.{extension}, a NAME of letters, digits, "-" and "_"')
    focus(re.sub("^(full|inline)_", "", stem).removesuffix("_loop"))


def check_chapter(text, cast):
    """A chapter's text: its pictures, its sounds and who speaks, as the older reader reads them."""
    for number, line in enumerate(text.split("\n"), 1):
        try:
            media = re.match(r"(SCENE |\+\+|\+)(\S*)", line)
            if media:
                _book_picture(media[2])
            for sound in re.findall(r"<<?([\w./-]+\.\w+)>>?", line):
                _sound(sound, sound)
            spoken = BOOK_SPEECH.match(line)
            if spoken:
                speaker, mood = spoken[1], spoken[2]
                if speaker == UNKNOWN_SPEAKER:
                    continue
                if speaker not in cast:
                    raise SourceError(f"@{speaker} speaks, but is not in book.toml's [cast]{nearest(speaker, list(cast))}")
                if mood is not None:
                    _check_speaker(speaker, mood, cast)
        except SourceError as error:
            raise SourceError(f"line {number}: {error}") from None
