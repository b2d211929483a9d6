#!/usr/bin/env python3
"""Renders documents/, bucket/ and accounts.json from the sources beside this file."""

import sys
import tomllib

from catalogue import SOURCE, SourceError, read_text, told
from catalogue.books import add_books
from catalogue.checks import check_id, check_person, check_shelves, check_story
from catalogue.community import add_community
from catalogue.output import Catalogue
from catalogue.script import read_story
from catalogue.shelves import add_shelves
from catalogue.stories import add_story


def read_sources():
    """The stories, the people and the shelves, each checked, so that a fault is told before anything is rendered."""
    with told("people.toml"):
        people = tomllib.loads(read_text(SOURCE / "people.toml"))
    for uid, person in people.items():
        with told(f"people.toml: [{uid}]"):
            check_person(person)
    with told("shelves.toml"):
        shelves = tomllib.loads(read_text(SOURCE / "shelves.toml"))
    stories = []
    for path in sorted((SOURCE / "stories").glob("*.txt")):
        with told(f"stories/{path.name}"):
            check_id(path.stem)
            stories.append(read_story(path))
            check_story(stories[-1], people, shelves["genres"])
    with told("shelves.toml"):
        check_shelves(shelves, stories)
    return stories, people, shelves


def main():
    stories, people, shelves = read_sources()
    catalogue = Catalogue()
    for story in stories:
        with told(f"stories/{story.id}.txt"):
            add_story(catalogue, story)
    with told("shelves.toml"):
        add_shelves(catalogue, shelves, stories)
    with told("talk.toml"):
        add_community(catalogue, stories, people)
    with told("books/"):
        add_books(catalogue)
    with told("the catalogue beside source/"):
        catalogue.write(SOURCE.parent)
    size = sum(map(len, catalogue.files.values())) / 1e6
    print(f"{sum(map(len, catalogue.groups.values()))} documents, {len(catalogue.files)} files, {size:.1f} MB")


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(f"render.py: {error}".replace("\n", " "))
