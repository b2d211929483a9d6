"""Collects documents and stored files, and replaces the rendered catalogue with them all at once."""

import json
import shutil
from collections import defaultdict
from datetime import datetime
from pathlib import PurePosixPath

from . import SourceError

PARTS = ("documents", "bucket", "accounts.json")


class Catalogue:
    def __init__(self):
        self.groups = defaultdict(dict)
        self.files = {}
        self.accounts = []

    def document(self, group, path, **fields):
        """Adds a document to documents/GROUP.json."""
        _check_path(path, "document")
        if path.count("/") % 2 != 1:
            raise SourceError(f'"{path}" is not a document path, which has an even number of parts')
        self.groups[group][path] = fields

    def fields(self, path):
        for documents in self.groups.values():
            if path in documents:
                return documents[path]
        raise KeyError(f"no document {path}")

    def file(self, path, content):
        _check_path(path, "file")
        self.files[path] = content.encode() if isinstance(content, str) else content

    def write(self, root):
        """Writes the whole catalogue beside the old one, then swaps it in; a failure leaves the old one whole."""
        self._check_folders()
        new, old = root / ".render-new", root / ".render-old"
        _restore(root, old)  # What a render that was stopped while it swapped had moved aside.
        for folder in (new, old):
            shutil.rmtree(folder, ignore_errors=True)
        swapped = []
        try:
            new.mkdir()
            (new / "documents").mkdir()
            for group, documents in self.groups.items():
                lines = ",\n".join(f"  {_json(path)}: {_json(fields)}" for path, fields in documents.items())
                _inside(new / "documents", f"{group}.json").write_text(f"{{\n{lines}\n}}\n")
            for path, content in self.files.items():
                target = _inside(new / "bucket", path)
                target.parent.mkdir(parents=True, exist_ok=True)
                target.write_bytes(content)
            (new / "accounts.json").write_text(json.dumps(self.accounts, indent=2) + "\n")
            old.mkdir()
            for part in PARTS:
                if (root / part).exists() or (root / part).is_symlink():
                    (root / part).rename(old / part)
            for part in PARTS:
                (new / part).rename(root / part)
                swapped.append(part)
        except BaseException:
            for part in swapped:  # The new parts go back beside, and the old ones back in place.
                (root / part).rename(new / part)
            _restore(root, old)
            shutil.rmtree(new, ignore_errors=True)
            raise
        shutil.rmtree(new, ignore_errors=True)
        shutil.rmtree(old, ignore_errors=True)

    def _check_folders(self):
        """No stored file's path may be the folder of another, which no folder of files could hold."""
        folders = {str(parent) for path in self.files for parent in PurePosixPath(path).parents}
        for path in self.files:
            if path in folders:
                raise SourceError(f'the stored file "{path}" would also be a folder of other files')


def _restore(root, old):
    """Puts back each part of the old catalogue that was moved aside and not yet replaced."""
    for part in PARTS:
        if ((old / part).exists() or (old / part).is_symlink()) and not (root / part).exists():
            (old / part).rename(root / part)
    if old.is_dir() and not old.is_symlink() and not any(old.iterdir()):
        old.rmdir()


def _check_path(path, kind):
    # The app takes only paths whose parts are neither empty, "." nor "..", and hold no NUL.
    if any(part in ("", ".", "..") or "\0" in part for part in path.split("/")):
        raise SourceError(f'"{path}" is no {kind} path of the catalogue: a part of it is empty, "." or ".."')


def _inside(folder, path):
    """The file at that path below the folder, which must lie inside it."""
    target = folder / path
    if not target.resolve().is_relative_to(folder.resolve()):
        raise SourceError(f'"{path}" would lie outside the catalogue')
    return target


def _json(value):
    return json.dumps(value, ensure_ascii=False, default=_time_stamp)


def _time_stamp(moment: datetime):
    return {"$time": moment.strftime("%Y-%m-%dT%H:%M:%SZ")}
