#!/usr/bin/env python3
"""Renders documents/, bucket/ and accounts.json from the sources beside this file."""

import sys

from catalogue import SOURCE, SourceError, told
from catalogue.books import add_books
from catalogue.community import add_community
from catalogue.output import Catalogue
from catalogue.script import read_story
from catalogue.shelves import add_shelves
from catalogue.stories import add_story


def main():
    catalogue = Catalogue()
    stories = []
    for path in sorted((SOURCE / "stories").glob("*.txt")):
        with told(f"stories/{path.name}"):
            stories.append(read_story(path))
    for story in stories:
        with told(f"stories/{story.id}.txt"):
            add_story(catalogue, story)
    with told("shelves.toml"):
        add_shelves(catalogue, stories)
    with told("people.toml and talk.toml"):
        add_community(catalogue, stories)
    with told("books/"):
        add_books(catalogue)
    catalogue.write(SOURCE.parent)
    size = sum(map(len, catalogue.files.values())) / 1e6
    print(f"{sum(map(len, catalogue.groups.values()))} documents, {len(catalogue.files)} files, {size:.1f} MB")


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(f"render.py: {error}")
