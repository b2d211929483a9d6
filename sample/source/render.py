#!/usr/bin/env python3
"""Renders documents/, bucket/ and accounts.json from the sources beside this file."""

import sys
import tomllib

from catalogue import SOURCE, SourceError, read_text, source_file, told
from catalogue.books import add_books
from catalogue.checks import (check_book, check_chapter, check_id, check_people, check_person, check_shelves, check_story,
                              check_talk)
from catalogue.community import add_community
from catalogue.output import Catalogue
from catalogue.script import read_story
from catalogue.shelves import add_shelves
from catalogue.tools import check_cache
from catalogue.stories import add_story


def is_aside(name):
    """A file that an editor or a file manager leaves beside the sources, such as .#kettle.txt or kettle.txt~."""
    return name.startswith((".", "#")) or name.endswith("~")


def entries(folder):
    """The files and folders of a folder of source/, less those left aside, none of them a link."""
    found = []
    for path in sorted(source_file(folder).iterdir()):
        if not is_aside(path.name):
            source_file(f"{folder}/{path.name}")
            found.append(path)
    return found


def read_toml(name):
    text = read_text(name)
    return tomllib.loads(text), text


def read_sources():
    """Every source, each checked, so that a fault is told before anything is rendered."""
    check_cache()
    with told("people.toml"):
        people, people_text = read_toml("people.toml")
    for uid, person in people.items():
        with told(f"people.toml: [{uid}]"):
            if not isinstance(person, dict):
                raise SourceError("write it as a table, [uid] with its keys below")
            check_person(uid, person, people_text)
    with told("shelves.toml"):
        shelves, shelves_text = read_toml("shelves.toml")
        if not isinstance(shelves.get("genres"), dict):
            raise SourceError("it has no [genres] table")
    stories = []
    with told("stories/"):
        files = entries("stories")
    for path in files:
        with told(f"stories/{path.name}" + "/" * path.is_dir()):
            if path.is_dir():
                raise SourceError("a story is a file stories/ID.txt, and no folder is read there")
            if path.suffix != ".txt":
                raise SourceError(f"a story is a file named ID.txt, not {path.name}")
            check_id(path.stem)
            stories.append(read_story(path))
            check_story(stories[-1], people, shelves["genres"])
    with told("shelves.toml"):
        check_shelves(shelves, shelves_text, stories)
    with told("people.toml"):
        check_people(people, people_text, stories, shelves["genres"])
    with told("talk.toml"):
        talk, talk_text = read_toml("talk.toml")
        check_talk(talk, talk_text, stories, people)
    with told("books/"):
        folders = entries("books")
        for path in folders:
            if path.is_file() and path.name != "order.txt":
                raise SourceError(f"{path.name} is neither a book's folder nor order.txt")
        order = read_text("books/order.txt")
    with told("badwords.txt"):
        read_text("badwords.txt")
    books, names = [], {}
    for folder in (path for path in folders if path.is_dir()):
        with told(f"books/{folder.name}/book.toml"):
            book, text = read_toml(f"books/{folder.name}/book.toml")
            check_book(folder.name, book, text, names)
        chapters = []
        for number in range(1, len(book["chapters"]) + 1):
            with told(f"books/{folder.name}/{number}.txt"):
                chapters.append(read_text(f"books/{folder.name}/{number}.txt"))
                check_chapter(chapters[-1], book["cast"])
        books.append((folder, book, chapters))
    with told("books/order.txt"):
        for number, name in enumerate(order.rstrip("\n").split("\n"), 1):
            if name not in names:
                raise SourceError(f'line {number}: "{name}" is not a book of books/; they are {", ".join(names)}')
    return stories, people, shelves, books


def main():
    stories, people, shelves, books = read_sources()
    catalogue = Catalogue()
    for story in stories:
        with told(f"stories/{story.id}.txt"):
            add_story(catalogue, story)
    with told("shelves.toml"):
        add_shelves(catalogue, shelves, stories)
    with told("talk.toml"):
        add_community(catalogue, stories, people)
    with told("books/"):
        add_books(catalogue, books)
    with told("the catalogue beside source/"):
        catalogue.write(SOURCE.parent)
    size = sum(map(len, catalogue.files.values())) / 1e6
    print(f"{sum(map(len, catalogue.groups.values()))} documents, {len(catalogue.files)} files, {size:.1f} MB")


if __name__ == "__main__":
    try:
        main()
    except SourceError as error:
        sys.exit(f"render.py: {error}".replace("\n", " "))
