"""Turns the sample's sources into the documents and stored files of a catalogue."""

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


class SourceError(Exception):
    """A fault in the sources, or a program that the machine lacks, told in one line."""


@contextmanager
def told(source):
    """Turns what goes missing while `source` is rendered into a SourceError that names both."""
    try:
        yield
    except SourceError as error:
        raise SourceError(f"{source}: {error}") from None
    except FileNotFoundError as error:
        raise SourceError(f"{source}: {_missing(error.filename)}") from None
    except tomllib.TOMLDecodeError as error:
        raise SourceError(f"{source}: {error}") from None
    except subprocess.CalledProcessError as error:
        said = (error.stderr or b"").decode(errors="replace").strip().splitlines()
        raise SourceError(f"{source}: {error.cmd[0]} failed" + (f": {said[-1]}" if said else "")) from None
    except Exception as error:  # Whatever else the making meets is still told in one line.
        raise SourceError(f"{source}: {type(error).__name__}: {error}") from None


def read_text(path):
    """A source file's text, which must be UTF-8."""
    data = path.read_bytes()
    try:
        return data.decode()
    except UnicodeDecodeError as error:
        line = data[:error.start].count(b"\n") + 1
        raise SourceError(f"line {line}: the byte 0x{data[error.start]:02X} is not UTF-8, in which the sources "
                          "are written") from None


def _missing(name):
    path = Path(name)
    if not path.is_absolute():
        return f"the program {name} is missing; sample/README.md lists the packages that rendering needs"
    if not path.is_relative_to(SOURCE):
        return f"{path} is missing"
    relative = path.relative_to(SOURCE)
    purpose = _FOLDERS.get(relative.parent.as_posix())
    return f"{relative.as_posix()} is missing" + (f": {purpose}" if purpose else "")
