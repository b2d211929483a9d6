"""Runs the outside programs, remembering their results so that a second rendering only does what changed.

What a program says goes into the one line that tells of its failure, and otherwise goes unsaid."""

import hashlib
import subprocess

from . import SOURCE, SourceError

CACHE = SOURCE / ".cache"
FFMPEG = "ffmpeg -v error -threads 1"


def check_cache():
    """The cache folder must be a folder of source/ itself, for nothing is read or written through a link."""
    if CACHE.is_symlink() or CACHE.exists() and not CACHE.is_dir():
        raise SourceError("source/.cache is a link or a file; the render keeps what it made in a folder of its own "
                          "there, so remove it")


def _cache():
    check_cache()
    CACHE.mkdir(exist_ok=True)


def pipe(data, *commands):
    """Feeds the bytes through the commands in turn and returns what the last one writes."""
    _cache()
    result = CACHE / hashlib.sha256(data + repr(commands).encode()).hexdigest()
    if not result.exists():
        for command in commands:
            data = subprocess.run(command.split(), input=data, capture_output=True, check=True).stdout
        result.write_bytes(data)
    return result.read_bytes()


def encode(data, options, suffix):
    """Runs ffmpeg for a format whose header is finished last, and which therefore cannot go to a pipe."""
    _cache()
    result = CACHE / (hashlib.sha256(data + options.encode()).hexdigest() + suffix)
    if not result.exists():
        partial = CACHE / f"partial{suffix}"
        subprocess.run([*FFMPEG.split(), *options.split(), "-bitexact", "-y", partial], input=data, capture_output=True,
                       check=True)
        partial.rename(result)
    return result.read_bytes()
