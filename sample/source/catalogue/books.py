"""The older generation's books, which live wholly in the bucket."""

import re

from . import pictures, read_text, sounds
from .stories import avatar, style_file

SHELF = "Live/Books"

# The older reader takes still pictures only as PNG, so they are kept small.
SCENE = pictures.Shape(540, 1170, shade=0.45)
FULL_SCREEN = pictures.Shape(540, 1170)
INLINE = pictures.Shape(720, 468)
ICON = pictures.Shape(200, 200)


def add_books(catalogue, books):
    """The books that render.read_sources read and checked, each with its chapters' texts."""
    for _, book, chapters in books:
        _add_book(catalogue, book, chapters)
    catalogue.file(f"{SHELF}/Meta.txt", read_text("books/order.txt"))


def _add_book(catalogue, book, chapters):
    path = f"{SHELF}/{book['folder']}"
    catalogue.file(f"{path}/Description.txt", " ".join(book["description"].split()))
    catalogue.file(f"{path}/THUMBNAIL.png", pictures.render(book["cover"], pictures.TILE))
    catalogue.file(f"{path}/HOMESCREEN.png", pictures.render(book["cover"], FULL_SCREEN))
    catalogue.file(f"{path}/Avatars/style.txt", style_file(book["cast"]))
    for number, chapter in enumerate(book["chapters"], 1):
        text = chapters[number - 1].rstrip()
        chapter_path = f"{path}/{number:02} {chapter['name']}"
        catalogue.file(f"{chapter_path}/Chapter.txt", text)
        catalogue.file(f"{chapter_path}/icon.png", pictures.render(chapter["icon"], ICON))
        _add_media(catalogue, chapter_path, text)
        for name, mood in re.findall(r"^@(\w+)#?(\w*):", text, re.MULTILINE):
            if "look" in book["cast"][name]:
                file_name, picture = avatar(name, book["cast"][name], mood)
                catalogue.file(f"{path}/Avatars/{file_name}", picture)


def _add_media(catalogue, path, text):
    for marker, name in re.findall(r"^(SCENE |\+\+|\+)(\S+)", text, re.MULTILINE):
        shape = {"SCENE ": SCENE, "++": FULL_SCREEN, "+": INLINE}[marker]
        catalogue.file(f"{path}/Assets/{name}", pictures.render(re.sub("^(full|inline)_", "", name), shape))
    for name in re.findall(r"<(\w+\.mp3)>", text):
        catalogue.file(f"{path}/Audio/{name}", sounds.render(name))
