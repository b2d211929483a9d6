#!/usr/bin/env python3
"""The sample's render refuses each fault in a story with one line that names the file, and writes nothing.

Each case renders a copy of the sources with one change, so neither the render's programs nor its fonts are needed.
Usage: render_checks.py SAMPLE_SOURCE_FOLDER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).parents[2] / "sample/source").resolve()

FOX = "stories/fox.txt"
SHELVES = "shelves.toml"


def edit(file, pattern, replacement, encoding="utf-8"):
    """A change of the first match of the pattern in a file of the sources."""

    def change(copy):
        path = copy / file
        text, count = re.subn(pattern, replacement, path.read_text(), count=1)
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


# A change to the sources, and what the one line must say.
CASES = [
    (without(FOX, 'name = "What the Fox Lent"'), f"{FOX}: it has no name"),
    (without(FOX, 'creator = "odile"'), f"{FOX}: it has no creator"),
    (without(FOX, 'genres = ["fantasy"]'), f"{FOX}: it has no genres"),
    (without(FOX, "updated = 2026-03-02T18:00:00Z"), f"{FOX}: it has no updated"),
    (without(FOX, "views = 19846"), f"{FOX}: it has no views"),
    (edit(FOX, r"views = 19846", 'views = "many"'), f"{FOX}: its views is not a whole number"),
    (edit(FOX, r"\[cast\]\n.*\n.*\n", ""), f"{FOX}: a chat story needs a [cast]"),
    (edit(FOX, r'creator = "odile"', 'creator = "nobody"'), f'{FOX}: its creator "nobody" is not a user of people.toml'),
    (edit(FOX, r'\["fantasy"\]', '["cookery"]'), f'{FOX}: its genre "cookery" is not one of'),
    (edit(FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nstatus = "draft"\n'),
     f'{FOX}: its status "draft" is not one of publish, unpublish'),
    (edit(FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nmin_age = "18"\n'),
     f"{FOX}: its min_age is not a whole number"),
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
    (edit(FOX, r'colour = "2F7048", ', ""), f"{FOX}: [cast] Tansy: it has no colour: six hexadecimal digits"),
    (edit(FOX, r'colour = "2F7048"', 'color = "2F7048"'), f"{FOX}: [cast] Tansy: it has color, which is none of"),
    (edit(FOX, r'colour = "2F7048"', 'colour = "#2F48"'), f'{FOX}: [cast] Tansy: the colour "#2F48" is not six'),
    (edit(FOX, r" hair=#c9862c", ""), f'{FOX}: [cast] Tansy: the look "long skin=fair wear=#7a3a2c" has no hair='),
    (edit(FOX, r'look = "long ', 'look = "skin=fair long '), f"{FOX}: [cast] Tansy: the look \"skin=fair long"),
    (edit(FOX, r' wear=#7a3a2c"', ' wear=#7a3a2c monocle"'), f"{FOX}: [cast] Tansy: the look"),
    (edit(FOX, r" hair=#c9862c", r' hair=nonsense\\"'), f'{FOX}: [cast] Tansy: the look "long skin=fair hair=nonsense" '
                                                        'wear=#7a3a2c" has hair=nonsense", which is not a colour'),
    (edit(FOX, r" hair=#c9862c wear=#7a3a2c", " hair= wear=x"), f"{FOX}: [cast] Tansy: the look \"long skin=fair hair= "
                                                               'wear=x" has hair=, which is not a colour'),
    (edit(FOX, r" hair=#c9862c", " hair=#c9862c skin=tan"), f"{FOX}: [cast] Tansy: the look \"long skin=fair "
                                                           'hair=#c9862c skin=tan wear=#7a3a2c" has skin= more than once'),
    # The cues, by name, by where they stand and by the form of their values.
    (edit(FOX, r"\{bg=fox.jpg music", "{bg=fox music"), f"{FOX}: line 18: the picture fox does not end in"),
    (edit(FOX, r"\{bg=fox.jpg music", "{bg=foxes.jpg music"), f"{FOX}: art/scenes/foxes.svg is missing"),
    (edit(FOX, r"\{bg=fox.jpg music", "{bgg=fox.jpg music"),
     f"{FOX}: line 18: there is no cue bgg=: a @scene line takes"),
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
    (edit("art/scenes/fox.svg", r' data-focus="800"', ""), f"{FOX}: art/scenes/fox.svg has no data-focus"),
    (edit("art/scenes/fox.svg", r"</svg>", ""), f"{FOX}: art/scenes/fox.svg is not well-formed SVG"),
    (edit("art/scenes/fox.svg", r"<\?wash ", "<?wosh "), f"{FOX}: art/scenes/fox.svg calls <?wosh?>, which is no brush"),
    (remove("art/titles/fox.svg"), f"{FOX}: art/titles/fox.svg is missing: a story needs its lettered title"),
    # The people and the shelves.
    (edit("people.toml", r'(\[odile\][^[]*look = "\w+) (.*)hair=#\w+', r"\1 \2"), "people.toml: [odile]: the look"),
    (edit(SHELVES, r'stories = \["lighthouse", "skywhale"', 'stories = ["lighthouse", "skywale"'),
     'shelves.toml: [explore] Featured: its stories names "skywale", which is not a story of stories/'),
    (edit(SHELVES, r'first_reads = \["fox"', 'first_reads = ["fxo"'),
     'shelves.toml: [genres] fantasy: its first_reads names "fxo"'),
]


class RenderChecks(unittest.TestCase):
    def copy_sources(self):
        """A copy of the sources in a folder of its own, as sample/source is in sample/."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name) / "sample"
        self.copy = self.root / "source"
        shutil.copytree(SOURCE, self.copy, ignore=shutil.ignore_patterns(".cache", "__pycache__"))

    def render(self, *arguments, path=None):
        environment = dict(os.environ, PATH=path or os.environ["PATH"])
        return subprocess.run([sys.executable, "-B", *arguments], cwd=self.copy, capture_output=True, text=True,
                              timeout=120, env=environment)

    def assertToldInOneLine(self, result, told):
        self.assertNotEqual(result.returncode, 0)
        self.assertEqual(result.stdout, "")
        self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
        self.assertTrue(result.stderr.startswith(f"render.py: {told}"), result.stderr)
        self.assertEqual(sorted(p.name for p in self.root.iterdir()), ["source"])

    def test_each_fault_is_told_in_one_line_and_nothing_is_written(self):
        for change, told in CASES:
            with self.subTest(told):
                self.copy_sources()
                change(self.copy)

                self.assertToldInOneLine(self.render("render.py"), told)
                self.assertFalse((self.copy / ".cache").exists())

    def test_a_program_that_fails_while_making_is_told_in_one_line(self):
        self.copy_sources()
        programs = self.root / "programs"
        programs.mkdir()
        fake = programs / "rsvg-convert"
        fake.write_text("#!/bin/sh\necho 'rsvg-convert: out of paint' >&2\nexit 1\n")
        fake.chmod(0o755)
        result = self.render("render.py", path=f"{programs}:{os.environ['PATH']}")
        fake.unlink()
        programs.rmdir()
        self.assertToldInOneLine(result, "stories/europa.txt: rsvg-convert failed: rsvg-convert: out of paint")

    def test_the_sample_passes_and_a_colour_or_a_focus_may_be_written_either_way(self):
        self.copy_sources()
        edit(FOX, r'colour = "2F7048"', 'colour = "#2F7048"')(self.copy)
        edit("art/scenes/fox.svg", r'data-focus="800"', "data-focus='700'")(self.copy)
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
