"""Collects documents and stored files, and replaces the rendered catalogue with them."""

import json
import shutil
from collections import defaultdict
from datetime import datetime


class Catalogue:
    def __init__(self):
        self.groups = defaultdict(dict)
        self.files = {}
        self.accounts = []

    def document(self, group, path, **fields):
        """Adds a document to documents/GROUP.json."""
        self.groups[group][path] = fields

    def fields(self, path):
        for documents in self.groups.values():
            if path in documents:
                return documents[path]
        raise KeyError(f"no document {path}")

    def file(self, path, content):
        self.files[path] = content.encode() if isinstance(content, str) else content

    def write(self, root):
        for folder in ("documents", "bucket"):
            shutil.rmtree(root / folder, ignore_errors=True)
            (root / folder).mkdir()
        for group, documents in self.groups.items():
            lines = ",\n".join(f"  {_json(path)}: {_json(fields)}" for path, fields in documents.items())
            (root / "documents" / f"{group}.json").write_text(f"{{\n{lines}\n}}\n")
        for path, content in self.files.items():
            (root / "bucket" / path).parent.mkdir(parents=True, exist_ok=True)
            (root / "bucket" / path).write_bytes(content)
        (root / "accounts.json").write_text(json.dumps(self.accounts, indent=2) + "\n")


def _json(value):
    return json.dumps(value, ensure_ascii=False, default=_time_stamp)


def _time_stamp(moment: datetime):
    return {"$time": moment.strftime("%Y-%m-%dT%H:%M:%SZ")}
