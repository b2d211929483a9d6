"""Turns the sample's sources into the documents and stored files of a catalogue."""

import difflib
import re
import subprocess
import tomllib
from contextlib import contextmanager
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent

# What the files of each folder are for, said when one is missing.
_FOLDERS = {
    "art/titles": "a story needs its lettered title there, named after its id",
    "art/scenes": "a story's cover, and every picture that it names, is cut from a painting there",
    "art/parts": "a painting calls it as <?part NAME ...?>",
}

# The longest line of a text that the render takes, in characters: far more than a bubble or a paragraph shows.
LONGEST_LINE = 2000
# Control characters, which no text of the app shows; a tab is taken.
_CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f\x7f]")

# Every name that becomes part of a path, a file name or a document id: letters, digits, "-" and "_", and where
# a name is shown as well as stored, such as a genre's, a book's or a chapter's, single spaces between words.
NAME = re.compile(r"[A-Za-z0-9][A-Za-z0-9_-]*")
SPACED_NAME = re.compile(r"[A-Za-z0-9][A-Za-z0-9_'-]*(?: [A-Za-z0-9][A-Za-z0-9_'-]*)*")


class SourceError(Exception):
    """A fault in the sources, or a program that the machine lacks, told in one line."""


@contextmanager
def told(source):
    """Turns what goes missing while `source` is rendered into a SourceError that names both."""
    try:
        yield
    except SourceError as error:
        # A fault that names its own file, such as a link, is not named twice.
        said = str(error)
        raise SourceError(said if said.startswith(source.rstrip("/")) else f"{source}: {said}") from None
    except FileNotFoundError as error:
        raise SourceError(f"{source}: {_missing(error.filename)}") from None
    except tomllib.TOMLDecodeError as error:
        raise SourceError(f"{source}: {error}") from None
    except subprocess.CalledProcessError as error:
        said = (error.stderr or b"").decode(errors="replace").strip().splitlines()
        raise SourceError(f"{source}: {error.cmd[0]} failed" + (f": {said[-1]}" if said else "")) from None
    except OSError as error:
        raise SourceError(f"{source}: {error.strerror or error}" + (f": {error.filename}" if error.filename else "")
                          ) from None
    except Exception as error:  # Whatever else the making meets is still told in one line.
        raise SourceError(f"{source}: {type(error).__name__}: {error}") from None


def source_file(relative):
    """The file of source/ at that relative path, which must lie inside source/ and be no link, nor lie in one."""
    path = SOURCE / relative
    name = Path(relative).as_posix()
    if ".." in Path(relative).parts or Path(relative).is_absolute():
        raise SourceError(f"{name} lies outside source/, and the render reads only the files of source/")
    walked = SOURCE
    for part in Path(relative).parts:
        walked = walked / part
        if walked.is_symlink():
            raise SourceError(f"{walked.relative_to(SOURCE).as_posix()} is a link; the render reads only the files "
                              "of source/ themselves, so copy it there")
    if not path.resolve().is_relative_to(SOURCE):
        raise SourceError(f"{name} lies outside source/, and the render reads only the files of source/")
    return path


def read_text(path, long_lines=False):
    """A source file's text, which must be UTF-8. A byte order mark and line ends of CR LF are taken."""
    path = source_file(Path(path).relative_to(SOURCE) if Path(path).is_absolute() else path)
    data = path.read_bytes()
    try:
        text = data.decode()
    except UnicodeDecodeError as error:
        line = data[:error.start].count(b"\n") + 1
        raise SourceError(f"line {line}: the byte 0x{data[error.start]:02X} is not UTF-8, in which the sources "
                          "are written") from None
    text = text.removeprefix("\ufeff").replace("\r\n", "\n")
    if "\r" in text:
        raise SourceError(f"line {_line(text, text.index(chr(13)))}: a carriage return stands alone; the sources end "
                          "their lines with a line feed, or with CR LF")
    control = _CONTROL.search(text)
    if control:
        raise SourceError(f"line {_line(text, control.start())}: it holds the control character "
                          f"U+{ord(control[0]):04X}, which no text of the app shows")
    if not long_lines:
        for number, line in enumerate(text.split("\n"), 1):
            if len(line) > LONGEST_LINE:
                raise SourceError(f"line {number} holds {len(line):,} characters; a line holds at most "
                                  f"{LONGEST_LINE:,}")
    return text


def _line(text, offset):
    return text.count("\n", 0, offset) + 1


def nearest(name, known):
    """`, such as X?` for the known name closest to a misspelt one, or nothing."""
    close = difflib.get_close_matches(str(name).lower(), [str(k).lower() for k in known], 1, 0.6)
    if not close:
        return ""
    return f": did you mean {next(k for k in known if str(k).lower() == close[0])}?"


def check_name(value, what, spaced=False, longest=40):
    """A name that becomes a path: letters, digits, "-" and "_", and single spaces where `spaced`."""
    form = SPACED_NAME if spaced else NAME
    if not isinstance(value, str) or not form.fullmatch(value) or len(value) > longest:
        holds = 'letters, digits, "-", "_", "\'" and single spaces' if spaced else 'letters, digits, "-" and "_"'
        raise SourceError(f'{what} "{value}" may hold only {holds}, starting with a letter or a digit, and at most '
                          f"{longest} of them")
    return value


def line_of(text, key, table=None):
    """The line of `text`, a TOML file, where the key is set, in the table of that name if one is given."""
    lines = text.split("\n")
    start = 0
    if table is not None:
        header = re.compile(r"\s*\[\s*\"?" + re.escape(str(table)) + r"\"?\s*\]")
        start = next((i for i, line in enumerate(lines) if header.match(line)), 0)
    pattern = re.compile(r"\s*\"?" + re.escape(str(key)) + r"\"?\s*=|.*[{,]\s*\"?" + re.escape(str(key)) +
                         r"\"?\s*=|\s*\[\s*\"?" + re.escape(str(key)) + r"\"?\s*\]")
    for number in range(start, len(lines)):
        if number > start and table is not None and re.match(r"\s*\[", lines[number]) and \
                not pattern.match(lines[number]):
            break
        if pattern.match(lines[number]):
            return number + 1
    return start + 1 if table is not None else None


def _missing(name):
    path = Path(name)
    if not path.is_absolute():
        return f"the program {name} is missing; sample/README.md lists the packages that rendering needs"
    if not path.is_relative_to(SOURCE):
        return f"{path} is missing"
    relative = path.relative_to(SOURCE)
    purpose = _FOLDERS.get(relative.parent.as_posix())
    return f"{relative.as_posix()} is missing" + (f": {purpose}" if purpose else "")
