"""A story's documents and files."""

import re

from . import pictures, sounds
from .portraits import portrait
from .script import UNKNOWN_SPEAKER, speech

STORY_PICTURES = {"cover.png": pictures.COVER, "rect2x_icon.png": pictures.TALL_CARD, "rect_icon.png": pictures.WIDE_CARD}


def add_story(catalogue, story):
    path, facts = f"stories/{story.id}", story.facts
    catalogue.document(
        story.id, path, name=facts["name"], description=" ".join(facts["description"].split()), creator=facts["creator"],
        categories=facts["genres"], status=facts.get("status", "publish"), isEreader=facts.get("ebook", False),
        min_age=facts.get("min_age", ""), totalEpisodes=sum(len(season.episodes) for season in story.seasons),
        updatedAt=int(facts["updated"].timestamp() * 1000), views=facts["views"], likes=0, reviews=0)

    for name, shape in STORY_PICTURES.items():
        catalogue.file(f"HD/{path}/{name}", pictures.render(f"{story.id}.png", shape))
    catalogue.file(f"HD/{path}/icon.png", pictures.poster(story.id))
    catalogue.file(f"HD/{path}/name.png", pictures.title(story.id))
    if "cast" in facts:
        catalogue.file(f"HD/{path}/Avatars/style.txt", style_file(facts["cast"]))

    for season_number, season in enumerate(story.seasons, 1):
        season_path = f"{path}/seasons/s{season_number}"
        catalogue.document(story.id, season_path, name=season.name, index=season_number)
        for number, episode in enumerate(season.episodes, 1):
            _add_episode(catalogue, story, f"{season_path}/episodes/e{number}", number, episode)


def style_file(cast):
    return "".join(f"{'!' * role.get('main', False)}{name}:{role['colour']}\n" for name, role in cast.items())


def avatar(name, role, mood):
    """The file name and picture of a character in a mood."""
    return f"{name}-{mood}.png" if mood else f"{name}.png", portrait(role["look"], role["colour"], mood)


def _add_episode(catalogue, story, path, number, episode):
    fields = {"name": episode.name, "index": number, "likes": int(episode.cues.get("likes", 0))}
    catalogue.fields(f"stories/{story.id}")["likes"] += fields["likes"]
    if "starting_blocks" in episode.cues:
        fields["starting_blocks"] = int(episode.cues["starting_blocks"])
    if "icon" in episode.cues:
        catalogue.file(f"HD/{path}/icon.png", pictures.render(episode.cues["icon"], pictures.EPISODE))

    media = _Media(catalogue, f"HD/{path}")
    if story.facts.get("ebook"):
        data = re.sub(r"!\[\]\((.+?)\)", lambda link: f"![]({media.address(link[1])})", episode.body)
        catalogue.document(story.id, path, **fields, data=data)
    else:
        catalogue.document(story.id, path, **fields)
        _add_scenes(catalogue, story, path, episode.scenes, media)


def _add_scenes(catalogue, story, path, scenes, media):
    # Block ids run through the whole episode, because a link to a block does not name its scene.
    count = 0
    for number, scene in enumerate(scenes, 1):
        scene_path = f"{path}/scenes/sc{number}"
        catalogue.document(
            story.id, scene_path, index=number, type=scene.cues.get("type", "default"),
            bg_image=media.picture(scene.cues.get("bg"), pictures.BACKGROUND), scene_audio=media.sound(scene.cues.get("music")))
        for index, line in enumerate(scene.lines, 1):
            block = speech(line, story.facts["cast"])
            count += 1
            haptics = {"haptic_pattern": block.cues["haptic"]} if "haptic" in block.cues else {}
            catalogue.document(
                story.id, f"{scene_path}/blocks/b{count}", index=index, text=block.text, character=block.speaker,
                avatar=_add_avatar(catalogue, story, block),
                inline_image=media.picture(block.cues.get("inline"), pictures.INLINE, "inline_"),
                fullscreen_image=media.picture(block.cues.get("full"), pictures.FULL_SCREEN, "full_"),
                block_audio=media.sound(block.cues.get("sound")), **haptics)


def _add_avatar(catalogue, story, block):
    if block.speaker == UNKNOWN_SPEAKER:
        # The reader hides the avatar of an unknown speaker only when the block names one.
        name, picture = "Unknown.png", portrait("shadow", "3A4048")
    elif "look" in story.facts["cast"].get(block.speaker, {}):
        name, picture = avatar(block.speaker, story.facts["cast"][block.speaker], block.mood)
    else:
        return ""
    catalogue.file(f"HD/stories/{story.id}/Avatars/{name}", picture)
    return name


class _Media:
    """Renders the files that one episode names into its folder, and answers their stored names."""

    def __init__(self, catalogue, folder):
        self.catalogue, self.folder = catalogue, folder

    def picture(self, name, shape, prefix=""):
        if not name:
            return ""
        self.catalogue.file(f"{self.folder}/Assets/{prefix}{name}", pictures.render(name, shape))
        return prefix + name

    def address(self, name):
        return f"http://bucket.localhost/{self.folder}/Assets/{self.picture(name, pictures.INLINE)}"

    def sound(self, name):
        if not name:
            return ""
        self.catalogue.file(f"{self.folder}/Audio/{name}", sounds.render(name))
        return name
