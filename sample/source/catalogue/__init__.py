"""Turns the sample's sources into the documents and stored files of a catalogue."""

from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
