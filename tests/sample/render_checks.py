#!/usr/bin/env python3
"""The sample's render refuses each fault in a story with one line that names the file, and writes nothing.

Each case renders a copy of the sources with one change, so neither the render's programs nor its fonts are needed.
Usage: render_checks.py SAMPLE_SOURCE_FOLDER
"""

import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SOURCE = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).parents[2] / "sample/source").resolve()

FOX = "stories/fox.txt"
TANSY = 'Tansy = { main = true, colour = "2F7048", look = "long skin=fair hair=#c9862c wear=#7a3a2c" }'


def without(line):
    return re.escape(line) + r"\n", ""


# The file changed, a pattern and what replaces it, and what the one line must say.
CASES = [
    (FOX, *without('name = "What the Fox Lent"'), f"{FOX}: it has no name"),
    (FOX, *without('creator = "odile"'), f"{FOX}: it has no creator"),
    (FOX, *without('genres = ["fantasy"]'), f"{FOX}: it has no genres"),
    (FOX, *without("updated = 2026-03-02T18:00:00Z"), f"{FOX}: it has no updated"),
    (FOX, *without("views = 19846"), f"{FOX}: it has no views"),
    (FOX, r"views = 19846", 'views = "many"', f"{FOX}: its views is not a whole number"),
    (FOX, r"\[cast\]\n.*\n.*\n", "", f"{FOX}: a chat story needs a [cast]"),
    (FOX, r'creator = "odile"', 'creator = "nobody"', f'{FOX}: its creator "nobody" is not a user of people.toml'),
    (FOX, r'\["fantasy"\]', '["cookery"]', f'{FOX}: its genre "cookery" is not one of'),
    (FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nstatus = "draft"\n',
     f'{FOX}: its status "draft" is not one of publish, unpublish'),
    (FOX, r"\nupdated = .*\n", '\nupdated = 2026-03-02T18:00:00Z\nmin_age = "18"\n',
     f"{FOX}: its min_age is not a whole number"),
    (FOX, r"Tansy/worried: Take it", "Tansy/furious: Take it", f"{FOX}: line 23: Tansy/furious: the look has no mood"),
    (FOX, r"Fox: It's been aired.", "Fox/smile: It's been aired.", f"{FOX}: line 37: Fox/smile: only a face"),
    (FOX, r"Fox: It's been aired.", "Kettel: It's been aired.", f"{FOX}: line 37: Kettel speaks, but is not in"),
    (FOX, r" hair=#c9862c", "", f'{FOX}: [cast] Tansy: the look "long skin=fair wear=#7a3a2c" has no hair='),
    (FOX, r'look = "long ', 'look = "skin=fair long ', f"{FOX}: [cast] Tansy: the look \"skin=fair long"),
    (FOX, r' wear=#7a3a2c"', ' wear=#7a3a2c monocle"', f"{FOX}: [cast] Tansy: the look"),
    (FOX, r'colour = "2F7048"', 'colour = "#2F48"', f'{FOX}: [cast] Tansy: the colour "#2F48" is not six'),
    (FOX, r"\{bg=fox.jpg music", "{bg=fox music", f"{FOX}: line 18: the picture fox does not end in"),
    (FOX, r"\{bg=fox.jpg music", "{bg=foxes.jpg music", f"{FOX}: art/scenes/foxes.svg is missing"),
    (FOX, r"music=tide_loop.mp3\}", "music=waltz.mp3}", f"{FOX}: line 18: there is no sound named waltz.mp3"),
    (FOX, r"\{icon=fox.png likes=934\}", "{icon=fox.png likes}", f"{FOX}: line 16: the cue likes is not written"),
    (FOX, r"\{icon=fox.png likes=934\}", "{icon=fox.png likes=lots}", f"{FOX}: line 16: likes=lots is not a whole"),
    ("art/scenes/fox.svg", r' data-focus="800"', "", f"{FOX}: art/scenes/fox.svg has no data-focus"),
    ("art/titles/fox.svg", None, None, f"{FOX}: art/titles/fox.svg is missing: a story needs its lettered title"),
    ("people.toml", r'(\[odile\][^[]*look = "\w+) (.*)hair=#\w+', r"\1 \2", "people.toml: [odile]: the look"),
]


class RenderChecks(unittest.TestCase):
    def copy_sources(self):
        """A copy of the sources in a folder of its own, as sample/source is in sample/."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name) / "sample"
        self.copy = self.root / "source"
        shutil.copytree(SOURCE, self.copy, ignore=shutil.ignore_patterns(".cache", "__pycache__"))

    def render(self, *arguments):
        return subprocess.run([sys.executable, "-B", *arguments], cwd=self.copy, capture_output=True, text=True,
                              timeout=120)

    def test_each_fault_is_told_in_one_line_and_nothing_is_written(self):
        for file, pattern, replacement, told in CASES:
            with self.subTest(told):
                self.copy_sources()
                path = self.copy / file
                if pattern is None:
                    path.unlink()
                else:
                    text, count = re.subn(pattern, replacement, path.read_text(), count=1)
                    self.assertEqual(count, 1, "the case no longer matches the sample")
                    path.write_text(text)

                result = self.render("render.py")
                self.assertNotEqual(result.returncode, 0)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertTrue(result.stderr.startswith(f"render.py: {told}"), result.stderr)
                self.assertEqual(sorted(p.name for p in self.root.iterdir()), ["source"])
                self.assertFalse((self.copy / ".cache").exists())

    def test_the_sample_passes_and_a_colour_is_taken_with_or_without_its_hash(self):
        self.copy_sources()
        path = self.copy / FOX
        path.write_text(path.read_text().replace('colour = "2F7048"', 'colour = "#2F7048"'))
        result = self.render("-c", "import render\nfor story in render.read_sources()[0]:\n"
                                   "    for name, role in story.facts.get('cast', {}).items():\n"
                                   "        print(story.id, name, role['colour'])")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("fox Tansy 2F7048\n", result.stdout)
        self.assertIn("fox Fox 8C3A16\n", result.stdout)


if __name__ == "__main__":
    unittest.main()
