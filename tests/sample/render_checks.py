#!/usr/bin/env python3
"""The sample's render refuses each fault in its sources with one line that names the file, writes nothing, and
reads and writes nothing outside its sources and its catalogue.

Each case renders a fresh copy of the sources with one change. A refusal comes before any drawing, so the programs
that draw are stand-ins that fail; the cases that the render takes are rendered with stand-ins for the pictures and
sounds, and only those that are about drawing itself run the render's programs.
Usage: render_checks.py SAMPLE_SOURCE_FOLDER
"""

import os
import re
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).parents[2] / "sample/source").resolve()

FOX = "stories/fox.txt"
SHELVES = "shelves.toml"
PEOPLE = "people.toml"
BALLOON = "books/balloon/book.toml"
CHAPTER = "books/balloon/1.txt"
FOX_SVG = "art/scenes/fox.svg"
# Beside the copy of sample/, as a stranger's files would be; nothing may read or change them.
OUTSIDE = "../../outside"


def edit(file, pattern, replacement, encoding="utf-8", flags=0):
    """A change of the first match of the pattern in a file of the sources."""

    def change(copy):
        path = copy / file
        text, count = re.subn(pattern, replacement, path.read_text(), count=1, flags=flags)
        if count != 1:
            raise AssertionError(f"the case no longer matches {file}")
        path.write_bytes(text.encode(encoding))

    return change


def without(file, line):
    return edit(file, re.escape(line) + r"\n", "")


def remove(file):
    return lambda copy: (copy / file).unlink()


def rename(file, name):
    return lambda copy: (copy / file).rename((copy / file).with_name(name))


def write(file, content):
    def change(copy):
        (copy / file).parent.mkdir(parents=True, exist_ok=True)
        (copy / file).write_bytes(content if isinstance(content, bytes) else content.encode())

    return change


def link(file, target):
    """Replaces a file or folder of the sources by a link to `target`, relative to the copy's source/."""

    def change(copy):
        path = copy / file
        shutil.rmtree(path) if path.is_dir() else path.unlink(missing_ok=True)
        path.symlink_to((copy / target).resolve())

    return change


def both(*changes):
    return lambda copy: [change(copy) for change in changes]


def painting(*calls):
    """fox.svg with more brush calls before its end."""
    return edit(FOX_SVG, r"</svg>", "".join(f"  {call}\n" for call in calls) + "</svg>")


EDITOR_SVG = """<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<!-- Drawn in an editor -->
<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd" [
  <!ENTITY ink "#0b2822">
]>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd"
     viewBox="0 0 1600 1600" data-focus="800" sodipodi:docname="fox.svg" inkscape:version="1.2">
  <sodipodi:namedview id="view" inkscape:zoom="0.5"/>
  <defs><circle id="dot" r="40" fill="&ink;"/></defs>
  <g inkscape:label="Layer 1" inkscape:groupmode="layer">
    <?wash 0 1600 #06201f #6fae84?>
    <use xlink:href="#dot" x="800" y="800"/>
  </g>
</svg>
"""


# A change to the sources, and what the one line must say.
CASES = [
    (without(FOX, 'name = "What the Fox Lent"'), f"{FOX}: it has no name"),
    (without(FOX, 'creator = "odile"'), f"{FOX}: it has no creator"),
    (without(FOX, 'genres = ["fantasy"]'), f"{FOX}: it has no genres"),
    (without(FOX, "updated = 2026-03-02T18:00:00Z"), f"{FOX}: it has no updated"),
    (without(FOX, "views = 19846"), f"{FOX}: it has no views"),
    (edit(FOX, r"views = 19846", 'views = "many"'), f"{FOX}: line 5: its views is not a whole number"),
    (edit(FOX, r"\[cast\]\n.*\n.*\n", ""), f"{FOX}: a chat story needs a [cast]"),
    (edit(FOX, r'creator = "odile"', 'creator = "nobody"'),
     f'{FOX}: line 2: its creator "nobody" is not a user of people.toml'),
    (edit(FOX, r'\["fantasy"\]', '["cookery"]'), f'{FOX}: line 3: its genre "cookery" is not one of'),
    (edit(FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nstatus = "draft"\n'),
     f'{FOX}: line 5: its status "draft" is not one of publish, unpublish'),
    (edit(FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nmin_age = "18"\n'),
     f"{FOX}: line 5: its min_age is not a whole number"),
    (edit(FOX, r"Gran never", "Grän never", "latin-1"), f"{FOX}: line 21: the byte 0xE4 is not UTF-8"),
    (rename(FOX, "fox.v2.txt"), 'stories/fox.v2.txt: its id "fox.v2", the name of its file, may hold only letters'),
    # The form of the text: seasons, episodes and scenes.
    (without(FOX, "@season Season 1"), f"{FOX}: line 15: the text opens with a @season line"),
    (edit(FOX, r"(@episode Interest \{likes=987\}\n)", r"\1Fox: Too soon.\n"),
     f"{FOX}: line 34: this line comes before the episode's first @scene"),
    (edit(FOX, r"@episode Interest", "@episode Waiting\n@episode Interest"),
     f"{FOX}: line 33: @episode Waiting has no @scene"),
    (edit(FOX, r"Tansy/worried: Take it", "Tansy/furious: Take it"),
     f"{FOX}: line 23: Tansy/furious: the look has no mood"),
    (edit(FOX, r"Fox: It's been aired.", "Fox/smile: It's been aired."), f"{FOX}: line 37: Fox/smile: only a face"),
    (edit(FOX, r"Fox: It's been aired.", "Kettel: It's been aired."), f"{FOX}: line 37: Kettel speaks, but is not in"),
    (edit(FOX, r"Fox: It's been aired.", "???: It's been aired."),
     f"{FOX}: line 37: ??? speaks, but has no colour in the [cast]"),
    # The cast.
    (edit(FOX, r'colour = "2F7048", ', ""), f"{FOX}: line 11: [cast] Tansy: it has no colour: six hexadecimal digits"),
    (edit(FOX, r'colour = "2F7048"', 'color = "2F7048"'),
     f"{FOX}: line 11: [cast] Tansy: it has color, which is none of colour, look, main: did you mean colour?"),
    (edit(FOX, r'colour = "2F7048"', 'colour = "#2F48"'), f'{FOX}: line 11: [cast] Tansy: the colour "#2F48" is not six'),
    (edit(FOX, r" hair=#c9862c", ""),
     f'{FOX}: line 11: [cast] Tansy: the look "long skin=fair wear=#7a3a2c" has no hair='),
    (edit(FOX, r'look = "long ', 'look = "skin=fair long '), f"{FOX}: line 11: [cast] Tansy: the look \"skin=fair long"),
    (edit(FOX, r' wear=#7a3a2c"', ' wear=#7a3a2c monocle"'), f"{FOX}: line 11: [cast] Tansy: the look"),
    (edit(FOX, r" hair=#c9862c", r' hair=nonsense\\"'), f'{FOX}: line 11: [cast] Tansy: the look "long skin=fair '
                                                        'hair=nonsense" wear=#7a3a2c" has hair=nonsense", which is not'),
    (edit(FOX, r" hair=#c9862c wear=#7a3a2c", " hair= wear=x"), f"{FOX}: line 11: [cast] Tansy: the look \"long "
                                                               'skin=fair hair= wear=x" has hair=, which is not a colour'),
    (edit(FOX, r" hair=#c9862c", " hair=#c9862c skin=tan"), f"{FOX}: line 11: [cast] Tansy: the look \"long skin=fair "
                                                           'hair=#c9862c skin=tan wear=#7a3a2c" has skin= more than once'),
    # The cues, by name, by where they stand and by the form of their values.
    (edit(FOX, r"\{bg=fox.jpg music", "{bg=fox music"), f"{FOX}: line 18: the picture fox does not end in"),
    (edit(FOX, r"\{bg=fox.jpg music", "{bg=foxes.jpg music"), f"{FOX}: art/scenes/foxes.svg is missing"),
    (edit(FOX, r"\{bg=fox.jpg music", "{bgg=fox.jpg music"),
     f"{FOX}: line 18: there is no cue bgg=: a @scene line takes bg=, music=, type=: did you mean bg=?"),
    (edit(FOX, r"music=tide_loop.mp3\}", "music=tide_loop.mp3 type=txt}"), f"{FOX}: line 18: type=txt is none of"),
    (edit(FOX, r"\{bg=fox.jpg music", "{likes=3 bg=fox.jpg music"),
     f"{FOX}: line 18: the cue likes= means nothing on a @scene line, only on an @episode line"),
    (edit(FOX, r"\{haptic=1,0,m\}", "{bg=fox.jpg}"),
     f"{FOX}: line 31: the cue bg= means nothing on a line of the text, only on a @scene line"),
    (edit(FOX, r"music=tide_loop.mp3\}", "music=waltz.mp3}"), f"{FOX}: line 18: there is no sound named waltz.mp3"),
    (edit(FOX, r"\{haptic=1,0,m\}", "{haptic=1,0,x}"), f"{FOX}: line 31: haptic=1,0,x has the kind x, which is none of"),
    (edit(FOX, r"\{haptic=1,0,m\}", "{haptic=once}"), f"{FOX}: line 31: haptic=once is not COUNT,WAIT,KIND"),
    (edit(FOX, r"\{icon=fox.png likes=934\}", "{icon=fox.png likes}"), f"{FOX}: line 16: the cue likes is not written"),
    (edit(FOX, r"\{icon=fox.png likes=934\}", "{icon=fox.png likes=lots}"), f"{FOX}: line 16: likes=lots is not a whole"),
    (edit(FOX, r"\{icon=fox.png likes=934\}", "{icon=fox.png starting_blocks=13}"),
     f"{FOX}: line 16: starting_blocks=13 is not below the episode's 13 blocks"),
    # The paintings.
    (edit(FOX_SVG, r' data-focus="800"', ""), f"{FOX}: art/scenes/fox.svg has no data-focus"),
    (edit(FOX_SVG, r"</svg>", ""), f"{FOX}: art/scenes/fox.svg is not well-formed SVG"),
    (edit(FOX_SVG, r"<\?wash ", "<?wosh "),
     f"{FOX}: art/scenes/fox.svg: line 2: <?wosh 0 1200 #06201f #14504a #6fae84 #d9e6a0?>: there is no brush wosh in "
     "catalogue/brushes.py: did you mean wash?"),
    (remove("art/titles/fox.svg"), f"{FOX}: art/titles/fox.svg is missing: a story needs its lettered title"),
    # The people and the shelves.
    (edit(PEOPLE, r'(\[odile\][^[]*look = "\w+) (.*)hair=#\w+', r"\1 \2"), "people.toml: [odile]: line 59: the look"),
    (edit(SHELVES, r'stories = \["lighthouse", "skywhale"', 'stories = ["lighthouse", "skywale"'),
     'shelves.toml: line 13: [explore] Featured: its stories names "skywale", which is not a story of stories/: did '
     "you mean skywhale?"),
    (edit(SHELVES, r'first_reads = \["fox"', 'first_reads = ["fxo"'),
     'shelves.toml: line 9: [genres] fantasy: its first_reads names "fxo"'),

    # Names that would become paths outside the catalogue, and sources that lie outside source/.
    (edit(PEOPLE, r"\[gus\]", f'["{OUTSIDE}/person"]'),
     f'people.toml: [{OUTSIDE}/person]: the user id "{OUTSIDE}/person" may hold only letters, digits, "-" and "_"'),
    (edit(SHELVES, r'name = "Mystery"', f'name = "{OUTSIDE}/genre"'),
     f'shelves.toml: line 6: [genres] mystery: its name "{OUTSIDE}/genre" may hold only letters'),
    (edit(SHELVES, r'name = "Mystery"', 'name = "Mystery.png/Noir"'),
     'shelves.toml: line 6: [genres] mystery: its name "Mystery.png/Noir" may hold only letters'),
    (edit(BALLOON, r'folder = "01 Balloon Post"', f'folder = "{OUTSIDE}/book"'),
     f'books/balloon/book.toml: line 1: its folder "{OUTSIDE}/book" may hold only letters'),
    (edit(CHAPTER, r"SCENE balloon.png", f"SCENE {OUTSIDE}/p.png"),
     f"books/balloon/1.txt: line 4: the picture {OUTSIDE}/p.png is not NAME.png"),
    (edit(BALLOON, r'cover = "balloon.png"', f'cover = "{OUTSIDE}/p.png"'),
     f"books/balloon/book.toml: line 2: the picture {OUTSIDE}/p.png is not NAME.png"),
    (edit(BALLOON, r'icon = "balloon.png"', f'icon = "{OUTSIDE}/p.png"'),
     f"books/balloon/book.toml: line 6: chapter 1: the picture {OUTSIDE}/p.png is not NAME.png"),
    (painting("<?part ../../../../outside/p 0 0?>"),
     f"{FOX}: art/scenes/fox.svg: line 26: <?part ../../../../outside/p 0 0?>: its name ../../../../outside/p is not "
     "a name"),
    (link("badwords.txt", f"{OUTSIDE}/secret.txt"), "badwords.txt is a link; the render reads only the files of source/"),
    (link(FOX, f"{OUTSIDE}/story.txt"), f"{FOX} is a link"),
    (link("stories", f"{OUTSIDE}/stories"), "stories is a link"),
    (link(CHAPTER, f"{OUTSIDE}/secret.txt"), f"{CHAPTER} is a link"),
    (link(FOX_SVG, f"{OUTSIDE}/p.svg"), f"{FOX}: {FOX_SVG} is a link"),
    (link(".cache", f"{OUTSIDE}"), "source/.cache is a link or a file"),
    # What would take the machine's memory or time, refused before anything is drawn.
    (painting("<?stars 1600 50000000?>"),
     f"{FOX}: art/scenes/fox.svg: line 26: <?stars 1600 50000000?>: its count 50000000 is not a whole number from 0 "
     "to 5,000"),
    (painting("<?stars 900 200000?>"), f"{FOX}: art/scenes/fox.svg: line 26: <?stars 900 200000?>: its count"),
    (painting("<?tree 800 1600 300 40 #000 depth=40?>"),
     f"{FOX}: art/scenes/fox.svg: line 26: <?tree 800 1600 300 40 #000 depth=40?>: its depth 40 is not a whole "
     "number from 0 to 12"),
    (painting(*["<?stars 1600 5000?>"] * 5), f"{FOX}: art/scenes/fox.svg: its brushes make 27,606 strokes, more than"),
    (painting("<?town 1100 100 200 #000 #fff width=.001?>"),
     f"{FOX}: art/scenes/fox.svg: line 26: <?town 1100 100 200 #000 #fff width=.001?>: its width 0.001 is below 10"),
    (edit("art/parts/boat.svg", r"</svg>", "<?part boat 0 0?></svg>"),
     "people.toml: [sample-creator]: line 26: art/parts/boat.svg: its parts call one another without end"),
    (painting("<?stars many?>"), f"{FOX}: art/scenes/fox.svg: line 26: <?stars many?>: it is not written as "
                                 "stars(bottom, count, colour='#fff', size=2.6, top=0)"),
    (painting("<?stars 900 many?>"),
     f"{FOX}: art/scenes/fox.svg: line 26: <?stars 900 many?>: its count many is not a whole number from 0 to"),
    (painting("<?glow 800 800 100 #fff sparkle=2?>"),
     f"{FOX}: art/scenes/fox.svg: line 26: <?glow 800 800 100 #fff sparkle=2?>: it is not written as glow("),
    (painting('<?glow 800 800 100 #fff"/><image_href="x?>'),
     f"{FOX}: art/scenes/fox.svg: line 26: <?glow 800 800 100 #fff\"/><image_href=\"x?>: #fff\"/><image_href=\"x is not "
     "written NAME=VALUE"),
    # Drawings as editors write them, and what they may not point at.
    (edit(FOX_SVG, r"^", '<!DOCTYPE svg [<!ENTITY secret SYSTEM "file:///etc/hostname">]>\n'),
     f"{FOX}: art/scenes/fox.svg: line 1: its DOCTYPE declares an external or a parameter entity"),
    (edit(FOX_SVG, r"^", '<!DOCTYPE svg [<!ENTITY a "lol"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>\n'),
     f"{FOX}: art/scenes/fox.svg: line 1: the entity b holds markup, quotes or other entities"),
    (edit(FOX_SVG, r"^", '<!DOCTYPE svg SYSTEM "http://127.0.0.1:9/svg.dtd">\n'),
     f"{FOX}: art/scenes/fox.svg: line 1: its DOCTYPE is not <!DOCTYPE svg>"),
    (painting('<image href="file:///etc/hostname" width="9" height="9"/>'),
     f"{FOX}: art/scenes/fox.svg: line 26: it points at file:///etc/hostname, outside the drawing"),
    (painting('<image xmlns:xlink="http://www.w3.org/1999/xlink" xlink:href="../../../outside/p.svg"/>'),
     f"{FOX}: art/scenes/fox.svg: line 26: it points at ../../../outside/p.svg, outside the drawing"),
    (painting('<rect width="9" height="9" style="fill: url(http://127.0.0.1:9/x.svg#a)"/>'),
     f"{FOX}: art/scenes/fox.svg: line 26: it points at http://127.0.0.1:9/x.svg#a, outside the drawing"),

    # Facts misspelt, missing or out of bounds, each told with its own file and line.
    (edit(FOX, r"\nupdated = .*\n", "\nupdated = 2026-03-02T18:00:00Z\nmin-age = 18\n"),
     f"{FOX}: line 5: there is no fact min-age: did you mean min_age?"),
    (edit(FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nStatus = "unpublish"\n'),
     f"{FOX}: line 5: there is no fact Status: did you mean status?"),
    (edit(FOX, r"views = 19846", "views = -100"), f"{FOX}: line 5: its views -100 is not a whole number from 0 to "
                                                  "999,999,999"),
    (edit(FOX, r"\nupdated = .*\n", "\nupdated = 2026-03-02T18:00:00Z\nmin_age = 300\n"),
     f"{FOX}: line 5: its min_age 300 is not an age from 1 to 99"),
    (edit(FOX, r"likes=934", "likes=" + "9" * 30), f"{FOX}: line 16: likes={'9' * 30} is not a whole number from 0 "
                                                   "to 999,999,999"),
    (edit(FOX, r"likes=934", "likes=²"), f"{FOX}: line 16: likes=² is not a whole number"),
    (edit(FOX, r"likes=934", "likes=999999999"), f"{FOX}: the likes of its episodes add up to 1,000,000,986"),
    (edit(FOX, r'creator = "odile"', 'creator = "priya"'),
     f'{FOX}: line 2: its creator "priya" is not of type = "creator" in people.toml'),
    (edit(FOX, r'name = "What the Fox Lent"', 'name = "' + "Lent " * 13 + '"'),
     f"{FOX}: line 1: a story's name holds at most 60 characters"),
    (edit(FOX, r"Gran never", "Gran\0never"), f"{FOX}: line 21: it holds the control character U+0000"),
    (edit(FOX, r"Gran never", "Gran " + "never " * 500), f"{FOX}: line 21 holds 3,0"),
    (edit(FOX, r"\{haptic=1,0,m\}", "{haptic=0,0,h}"), f"{FOX}: line 31: haptic=0,0,h repeats a pattern of 0 ms"),
    (edit(FOX, r"\{haptic=1,0,m\}", "{haptic=1000000,500,h}"), f"{FOX}: line 31: haptic=1000000,500,h plays its "
                                                               "pattern 1000000 times, and at most 100"),
    (edit(FOX, r"Fox: It's been aired.", "Fox: {sound=bell.mp3}"), f"{FOX}: line 37: Fox speaks, but says nothing"),
    (edit(FOX, r"Tansy: Gran never", "Tansy:Gran never"), f"{FOX}: line 21: Tansy: is followed by \"G\"; a line of "
                                                          "speech is written Tansy: Words"),
    (edit(FOX, r"Tansy: Gran never", "Tansy:\tGran never"), f"{FOX}: line 21: Tansy: is followed by a tab"),
    (edit(FOX, r"Tansy: Gran never", "Tansy:\u00a0Gran never"), f"{FOX}: line 21: Tansy: is followed by a no-break"),
    (edit(FOX, r"Tansy: Gran never", "tansy: Gran never"), f"{FOX}: line 21: tansy speaks, but is not in the [cast]: "
                                                           "did you mean Tansy?"),
    (edit(FOX, r"\{haptic=1,0,m\}", "{}"), f"{FOX}: line 31: the braces hold no cue"),
    (edit(FOX, r"(@episode Interest)", r"@episode Short {starting_blocks=1}\n\n@scene {bg=fox.jpg}\nA line.\n\n\1"),
     f"{FOX}: line 33: starting_blocks=1 is not below the episode's 1 blocks"),
    (edit("stories/skywhale.txt", r"!\[\]\(skywhale.jpg\)", "![The lens](lens.jpg)"),
     "stories/skywhale.txt: line 21: ![The lens](lens.jpg) is not a picture the app shows: write it ![](lens.jpg)"),
    (edit("stories/skywhale.txt", r"!\[\]\(skywhale.jpg\)", "![](http://127.0.0.1:9/x.jpg)"),
     "stories/skywhale.txt: line 21: the picture http://127.0.0.1:9/x.jpg is not NAME.jpg"),
    (write("stories/new/kettle.txt", "name = 1\n"), "stories/new/: a story is a file stories/ID.txt"),
    (write("stories/kettle.text", "name = 1\n"), "stories/kettle.text: a story is a file named ID.txt"),
    (edit(SHELVES, r"\[genres\]\n", ""), "shelves.toml: it has no [genres] table"),
    (edit(SHELVES, r'name = "Sci-Fi"', 'name = "Mystery"'),
     'shelves.toml: line 8: [genres] scifi: its name "Mystery" is the genre mystery\'s too'),
    (edit(SHELVES, r'first_reads = \["gardener"', 'first_reads = ["europa"'),
     'shelves.toml: line 8: [genres] scifi: its first_reads names "europa", which is unpublished'),
    (edit(SHELVES, r'first_reads = \["lighthouse"', 'first_reads = ["tenant"'),
     'shelves.toml: line 6: [genres] mystery: its first_reads names "tenant", which is for readers of 18'),
    (edit(SHELVES, r'"Top Stories" = \{ name', '"Top/Stories" = { name'),
     'shelves.toml: line 21: [home] Top/Stories: its id "Top/Stories" may hold only'),
    (edit(SHELVES, r'type = "stack"', 'typ = "stack"'),
     "shelves.toml: line 20: [home] Recommended: there is no typ: did you mean type?"),
    (edit(PEOPLE, r'email = "creator@zintu.example"', 'email = "Reader@zintu.example"'),
     'people.toml: [sample-creator]: line 20: its email "Reader@zintu.example" is [sample-reader]\'s too'),
    (edit(PEOPLE, r'password = "read-with-zintu"', 'password = "short"'),
     "people.toml: [sample-reader]: line 6: its password is shorter than 6 characters"),
    (edit(PEOPLE, r'email = "reader@zintu.example"', 'email = "reader@zintu"'),
     'people.toml: [sample-reader]: line 5: its email "reader@zintu" is not an e-mail address'),
    (edit(PEOPLE, r'bio = "Small stories, very far away."\n', ""), "people.toml: [kenji]: line 43: it has no bio"),
    (edit(PEOPLE, r'follows = \["sample-creator", "odile"\]\n', ""), "people.toml: [kenji]: line 43: it has no follows"),
    (edit(PEOPLE, r"born = 1991-02-21\n", ""), "people.toml: [kenji]: line 43: it has no born"),
    (edit(PEOPLE, r'(\[kenji\][^[]*)genre = "scifi"\n', r"\1"), "people.toml: [kenji]: line 43: it has no genre"),
    (edit(PEOPLE, r'password = "read-with-zintu"\n', ""),
     "people.toml: [sample-reader]: line 3: it has no password: one who signs in has both an email and a password"),
    (edit(PEOPLE, r"born = 1991-02-21", 'born = "1991"'), "people.toml: [kenji]: line 46: its born is not a date"),
    (edit(PEOPLE, r'(\[kenji\]\n)', r'\1bio2 = "x"\n'), "people.toml: [kenji]: line 44: there is no bio2: did you "
                                                      "mean bio?"),
    (edit(PEOPLE, r'genre = "scifi"', 'genre = "sci-fi"'),
     'people.toml: [sample-admin]: line 40: its genre "sci-fi" is not one of shelves.toml\'s [genres]: did you mean '
     "scifi?"),
    (edit(PEOPLE, r'follows = \["sample-creator", "odile"\]', 'follows = ["sample-creator", "odille"]'),
     'people.toml: [kenji]: line 52: it follows "odille", who is no other user of people.toml: did you mean odile?'),
    (edit("talk.toml", r'"gus", "A left-handed bowline', '"guss", "A left-handed bowline'),
     'talk.toml: line 55: [[thread]]: "guss" is not a user of people.toml: did you mean gus?'),
    (edit("talk.toml", r'block = "Trees good"', 'block = "the"'),
     'talk.toml: line 11: reactions: 4 blocks of gardener s1/e2 say "the", and it must name words that only one'),
    (edit("talk.toml", r'gus = "heart", priya = "nice"', 'gus = "hart", priya = "nice"'),
     'talk.toml: line 3: reactions: gus reacts with "hart", none of heart, like, dislike, laugh, nice: did you mean '
     "heart?"),
    (edit(CHAPTER, r"@Kit: There's one", "@Nobody: There's one"),
     "books/balloon/1.txt: line 6: @Nobody speaks, but is not in book.toml's [cast]"),
    (edit(BALLOON, r'name = "The Last Letter"', 'name = "The Last/Letter"'),
     'books/balloon/book.toml: line 6: chapter 1: its name "The Last/Letter" may hold only'),
    (edit("books/clock/book.toml", r'folder = "02 The Clockmaker\'s Cat"', 'folder = "03 Balloon Post"'),
     'books/clock/book.toml: line 1: its folder "03 Balloon Post" is the book Balloon Post, as books/balloon/ is'),
    (edit(BALLOON, r'cover = "balloon.png"', 'cover = "balloon.jpg"'),
     "books/balloon/book.toml: line 2: the picture balloon.jpg does not end in .png, .gif, .mp4"),
]

# Changes that the render takes, and what the catalogue then holds: a test of the documents that it writes.
TAKEN = [
    (lambda copy: (copy / FOX).write_bytes(b"\xef\xbb\xbf" + (copy / FOX).read_bytes().replace(b"\n", b"\r\n")),
     "fox", "stories/fox", "name", "What the Fox Lent"),
    (lambda copy: (copy / FOX).write_text((copy / FOX).read_text().replace("Tansy =", '"Tansy" =')
                                          .replace("Tansy", "\u00c9mile")),
     "fox", "stories/fox/seasons/s1/episodes/e1/scenes/sc1/blocks/b3", "character", "\u00c9mile"),
    (both(write("stories/.#kettle.txt", "odile@host.1234"), write("stories/._kettle.txt", b"\0\5\x00\xff"),
          write("stories/kettle.txt~", "old")), "fox", "stories/fox", "name", "What the Fox Lent"),
    (edit(PEOPLE, r'name = "Mei Tanaka"', 'name = "Mei"'), "community", "users/mei", "first_name", "Mei"),
]


# Stand-ins for the programs that draw, for a render that must refuse before it draws, or that draws nothing real.
FAILING = "#!/bin/sh\necho \"$(basename \"$0\"): drawing began\" >&2\nexit 1\n"
# What stands for each picture and sound when only the documents are wanted.
STAND_INS = """
import sys, render
from catalogue import pictures, portraits, sounds, stories, community
empty = lambda *arguments: b""
pictures.render = pictures.poster = pictures.title = sounds.render = empty
portraits.portrait = stories.portrait = community.portrait = empty
try:
    render.main()
except render.SourceError as error:
    sys.exit(f"render.py: {error}")
"""


class RenderChecks(unittest.TestCase):
    def copy_sources(self):
        """A fresh copy of the sources in a folder of its own, as sample/source is in sample/, with some files of a
        stranger's beside it."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.top = Path(folder.name)
        self.root = self.top / "sample"
        self.copy = self.root / "source"
        shutil.copytree(SOURCE, self.copy, ignore=shutil.ignore_patterns(".cache", "__pycache__"))
        outside = self.top / "outside"
        (outside / "stories").mkdir(parents=True)
        (outside / "secret.txt").write_text("a stranger's words\n")
        (outside / "story.txt").write_text((self.copy / FOX).read_text())
        (outside / "stories/fox.txt").write_text((self.copy / FOX).read_text())
        (outside / "p.svg").write_text('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9" data-focus="4"/>')
        self.programs = self.top / "programs"
        self.programs.mkdir()
        for program in ("rsvg-convert", "pngquant", "ffmpeg"):
            (self.programs / program).write_text(FAILING)
            (self.programs / program).chmod(0o755)
        self.before = self.outside()

    def outside(self):
        """Every file beside the copy of sample/, with its bytes."""
        return {path.relative_to(self.top).as_posix(): path.read_bytes()
                for path in sorted((self.top / "outside").rglob("*")) if path.is_file()}

    def render(self, *arguments, drawing=False):
        path = os.environ["PATH"] if drawing else f"{self.programs}:{os.environ['PATH']}"
        return subprocess.run([sys.executable, "-B", *arguments], cwd=self.copy, capture_output=True, text=True,
                              timeout=120, env=dict(os.environ, PATH=path))

    def assertToldInOneLine(self, result, told):
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
        self.assertTrue(result.stderr.startswith(f"render.py: {told}"), result.stderr)
        self.assertEqual(sorted(p.name for p in self.root.iterdir()), ["source"])
        self.assertEqual(self.outside(), self.before)

    def test_each_fault_is_told_in_one_line_before_anything_is_drawn_and_nothing_is_written(self):
        for change, told in CASES:
            with self.subTest(told):
                self.copy_sources()
                change(self.copy)

                self.assertToldInOneLine(self.render("render.py"), told)
                self.assertFalse((self.copy / ".cache").exists() and not (self.copy / ".cache").is_symlink())

    def test_what_the_app_reads_as_written_is_taken(self):
        for change, group, path, field, value in TAKEN:
            with self.subTest(path=path, value=value):
                self.copy_sources()
                change(self.copy)

                result = self.render("-c", STAND_INS)
                self.assertEqual(result.returncode, 0, result.stderr)
                documents = json.loads((self.root / f"documents/{group}.json").read_text())
                self.assertEqual(documents[path][field], value)
                self.assertEqual(self.outside(), self.before)

    def test_a_failed_write_leaves_the_old_catalogue_whole(self):
        # The disk fills up after the first hundred files, or the new bucket cannot be moved into place.
        faults = {"write_bytes": "len(done) > 100", "rename": "str(path).endswith('.render-new/bucket')"}
        for method, when in faults.items():
            with self.subTest(method):
                self.copy_sources()
                old = {"documents/shelves.json": b"{}\n", "bucket/badwords.txt": b"old\n", "accounts.json": b"[]\n"}
                for name, content in old.items():
                    (self.root / name).parent.mkdir(exist_ok=True)
                    (self.root / name).write_bytes(content)
                failing = STAND_INS.replace("try:", f"""
import errno, pathlib
done, usual = [], pathlib.Path.{method}
def failing(path, *arguments):
    done.append(path)
    if {when}:
        raise OSError(errno.ENOSPC, "No space left on device", str(path))
    return usual(path, *arguments)
pathlib.Path.{method} = failing
try:""", 1)
                result = self.render("-c", failing)
                self.assertNotEqual(result.returncode, 0)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertIn("No space left on device", result.stderr)
                self.assertEqual({name: (self.root / name).read_bytes() for name in old}, old)
                self.assertEqual(sorted(p.name for p in self.root.iterdir()),
                                 ["accounts.json", "bucket", "documents", "source"])
                self.assertEqual(sorted(p.name for p in (self.root / "bucket").iterdir()), ["badwords.txt"])

    def test_a_program_that_fails_while_making_is_told_in_one_line(self):
        self.copy_sources()
        (self.programs / "rsvg-convert").write_text("#!/bin/sh\necho 'rsvg-convert: out of paint' >&2\nexit 1\n")
        self.assertToldInOneLine(self.render("render.py"), "stories/europa.txt: rsvg-convert failed: rsvg-convert: out "
                                                           "of paint")

    @unittest.skipUnless(shutil.which("rsvg-convert") and shutil.which("pngquant"), "the render's programs")
    def test_drawings_as_editors_write_them_are_drawn(self):
        self.copy_sources()
        (self.copy / FOX_SVG).write_text(EDITOR_SVG)
        title = (self.copy / "art/titles/fox.svg").read_text()
        (self.copy / "art/titles/fox.svg").write_text('<?xml version="1.0" encoding="UTF-8"?>\n' + title)
        result = self.render("-c", "import render\nfrom catalogue import pictures\nrender.read_sources()\n"
                                   "for picture in (pictures.render('fox.png', pictures.TILE), pictures.title('fox'), "
                                   "pictures.poster('fox')):\n    print(picture[1:4].decode())", drawing=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stdout, "PNG\n" * 3)
        self.assertEqual(self.outside(), self.before)

    def test_the_sample_passes_and_a_colour_or_a_focus_may_be_written_either_way(self):
        self.copy_sources()
        edit(FOX, r'colour = "2F7048"', 'colour = "#2F7048"')(self.copy)
        edit(FOX_SVG, r'data-focus="800"', "data-focus='700'")(self.copy)
        result = self.render("-c", "import render\nfrom catalogue.pictures import focus\n"
                                   "for story in render.read_sources()[0]:\n"
                                   "    for name, role in story.facts.get('cast', {}).items():\n"
                                   "        print(story.id, name, role['colour'])\n"
                                   "print('focus', focus('fox'))")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("fox Tansy 2F7048\n", result.stdout)
        self.assertIn("fox Fox 8C3A16\n", result.stdout)
        self.assertIn("focus 700\n", result.stdout)


if __name__ == "__main__":
    unittest.main()
