"""Runs the outside programs, remembering their results so that a second rendering only does what changed.

What a program says goes into the one line that tells of its failure, and otherwise goes unsaid."""

import hashlib
import subprocess

from . import SOURCE

CACHE = SOURCE / ".cache"
FFMPEG = "ffmpeg -v error -threads 1"


def pipe(data, *commands):
    """Feeds the bytes through the commands in turn and returns what the last one writes."""
    result = CACHE / hashlib.sha256(data + repr(commands).encode()).hexdigest()
    if not result.exists():
        for command in commands:
            data = subprocess.run(command.split(), input=data, capture_output=True, check=True).stdout
        CACHE.mkdir(exist_ok=True)
        result.write_bytes(data)
    return result.read_bytes()


def encode(data, options, suffix):
    """Runs ffmpeg for a format whose header is finished last, and which therefore cannot go to a pipe."""
    result = CACHE / (hashlib.sha256(data + options.encode()).hexdigest() + suffix)
    if not result.exists():
        CACHE.mkdir(exist_ok=True)
        partial = CACHE / f"partial{suffix}"
        subprocess.run([*FFMPEG.split(), *options.split(), "-bitexact", "-y", partial], input=data, capture_output=True,
                       check=True)
        partial.rename(result)
    return result.read_bytes()
