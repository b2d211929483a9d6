"""What leads a reader to the stories: genres, the home and explore lists, and the app's own documents."""

from . import pictures, read_text


def add_shelves(catalogue, shelves, stories):
    for index, (genre_id, genre) in enumerate(shelves["genres"].items(), 1):
        _add_genre(catalogue, genre_id, index, genre)
    for index, (row_id, row) in enumerate(shelves["home"].items(), 1):
        catalogue.document("shelves", f"home_screen/{row_id}", index=index, **row)
    shelves["explore"]["Library"]["stories"] = [story.id for story in sorted(stories, key=lambda s: -s.facts["views"])]
    for list_id, fields in shelves["explore"].items():
        catalogue.document("shelves", f"explore_screen/{list_id}", active=True, **fields)
    for platform, version in shelves["versions"].items():
        catalogue.document("shelves", f"app_version/{platform}", published=version)
    catalogue.file("badwords.txt", read_text("badwords.txt"))


def _add_genre(catalogue, genre_id, index, genre):
    path = f"story_categories/{genre_id}"
    catalogue.document("shelves", path, name=genre["name"], index=index, best_story=genre["first_reads"][0],
                       active_in_genres=True, active_in_home=True, users=0)
    for position, story_id in enumerate(genre["first_reads"], 1):
        catalogue.document("shelves", f"{path}/stories/{story_id}", index=position, users=0)
    catalogue.file(f"HD/story_categories/{genre['name']}.png", pictures.render(f"genre-{genre_id}.png", pictures.GENRE))
