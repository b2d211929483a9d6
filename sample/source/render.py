#!/usr/bin/env python3
"""Renders documents/, bucket/ and accounts.json from the sources beside this file."""

from catalogue import SOURCE
from catalogue.books import add_books
from catalogue.community import add_community
from catalogue.output import Catalogue
from catalogue.script import read_story
from catalogue.shelves import add_shelves
from catalogue.stories import add_story


def main():
    catalogue = Catalogue()
    stories = [read_story(path) for path in sorted((SOURCE / "stories").glob("*.txt"))]
    for story in stories:
        add_story(catalogue, story)
    add_shelves(catalogue, stories)
    add_community(catalogue, stories)
    add_books(catalogue)
    catalogue.write(SOURCE.parent)
    size = sum(map(len, catalogue.files.values())) / 1e6
    print(f"{sum(map(len, catalogue.groups.values()))} documents, {len(catalogue.files)} files, {size:.1f} MB")


if __name__ == "__main__":
    main()
