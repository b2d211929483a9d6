"""The people, and what they have said about the stories."""

import tomllib
from datetime import datetime, timedelta

from . import pictures, read_text
from .portraits import portrait

JOINED = datetime(2026, 1, 5, 9)


def add_community(catalogue, stories, people):
    for uid in people:
        _add_person(catalogue, uid, people, stories)
    talk = tomllib.loads(read_text("talk.toml"))
    for number, thread in enumerate(talk["thread"], 1):
        _add_thread(catalogue, f"t{number}", thread)
    for entry in talk["reactions"]:
        _add_reactions(catalogue, entry)


def _add_person(catalogue, uid, people, stories):
    person = people[uid]
    first_name, _, last_name = person["name"].strip().partition(" ")
    born = person["born"]
    fields = dict(
        first_name=first_name, last_name=last_name, bio=person["bio"], user_type=person.get("type", "user"),
        login_type="email", platform="editor", first_open=JOINED, last_open=JOINED, categories=person["genre"],
        dob=f"{born.day}-{born.month}-{born.year}", following=person["follows"],
        followers=[other for other in people if uid in people[other]["follows"]],
        following_stories=person.get("follows_stories", []), profile="profile_portrait.png")
    catalogue.file(f"users/{uid}/{fields['profile']}", portrait(person["look"], person["colour"], "smile"))
    if "banner" in person:
        fields["profile_bg"] = f"profile_bg_{person['banner']}"
        catalogue.file(f"users/{uid}/{fields['profile_bg']}", pictures.render(person["banner"], pictures.BANNER))
    if fields["user_type"] == "creator":
        fields["creator_stories"] = [story.id for story in stories if story.facts["creator"] == uid]
    if "email" in person:
        fields["email"] = person["email"]
        catalogue.accounts.append({"uid": uid, "email": person["email"], "password": person["password"]})
    catalogue.document("community", f"users/{uid}", **fields)
    for days, story_id in enumerate(person.get("reading_list", [])):
        catalogue.document("community", f"users/{uid}/stories/{story_id}", progress=0, time=JOINED + timedelta(days=30 - days))


def _add_thread(catalogue, thread_id, thread):
    """A comment and its replies, under a story, an episode, a block or a creator's feed."""
    if "feed" in thread:
        collection = f"users/{thread['feed']}/activity_feeds"
    elif "block" in thread:
        collection = f"{_block_path(catalogue, thread)}/comments"
    else:
        collection = f"{_place(thread)}/reviews"
    for number, (uid, text) in enumerate(thread["says"]):
        catalogue.fields(f"users/{uid}")  # fails on a misspelt author
        catalogue.document("community", f"{collection}/{thread_id}" + (f"r{number}" if number else ""), user_id=uid, text=text,
                           time=thread["time"] + timedelta(minutes=95 * number), parent_id=thread_id if number else "")
    if "story" in thread and "episode" not in thread:
        catalogue.fields(_place(thread))["reviews"] += len(thread["says"])


def _add_reactions(catalogue, entry):
    block = _block_path(catalogue, entry)
    for number, (uid, reaction) in enumerate(entry["by"].items(), 1):
        catalogue.document("community", f"{block}/reactions/r{number}", user_id=uid, reaction=reaction,
                           time=entry["time"] + timedelta(hours=number), user_type=catalogue.fields(f"users/{uid}")["user_type"])


def _place(entry):
    story = f"stories/{entry['story']}"
    if "episode" not in entry:
        return story
    season, episode = entry["episode"].split("/")
    return f"{story}/seasons/{season}/episodes/{episode}"


def _block_path(catalogue, entry):
    """The one block of the entry's episode whose text holds the quoted words."""
    found = [path for path, fields in catalogue.groups[entry["story"]].items()
             if path.startswith(_place(entry) + "/") and entry["block"] in fields.get("text", "")]
    if len(found) != 1:
        raise ValueError(f"{len(found)} blocks say {entry['block']!r}")
    return found[0]
