"""Cuts the square paintings of art/scenes to the shapes the app asks for, still or moving."""

from dataclasses import dataclass

from .brushes import SIDE, expand
from .drawings import focus, inside_of, svg_root, svg_text
from .tools import FFMPEG, encode, pipe

__all__ = ["focus", "svg_root"]


@dataclass(frozen=True)
class Shape:
    """A picture's size in pixels, and how much it is darkened for text to stand on it."""

    width: int
    height: int
    shade: float = 0


COVER = Shape(1080, 1350)
TALL_CARD = Shape(864, 1080)
WIDE_CARD = Shape(800, 450)
POSTER = Shape(480, 720)
EPISODE = Shape(480, 270)
GENRE = Shape(600, 400)
BACKGROUND = Shape(810, 1756, shade=0.45)
FULL_SCREEN = Shape(810, 1756)
INLINE = Shape(1080, 700)
BANNER = Shape(1080, 540)
TILE = Shape(400, 400)


def render(file_name, shape):
    """The painting that the name's stem names, in the format of its extension. "_loop" is not part of the stem."""
    stem, _, extension = file_name.rpartition(".")
    painting = stem.removesuffix("_loop")
    if extension == "gif":
        palette = "split[a][b];[a]palettegen=128[p];[b][p]paletteuse=bayer:3"
        return encode(_frames(painting, shape, 12), f"-f image2pipe -r 10 -i - -lavfi {palette}", ".gif")
    if extension == "mp4":
        video = "-c:v libx264 -threads 1 -crf 26 -pix_fmt yuv420p -movflags +faststart"
        return encode(_frames(painting, shape, 72), f"-f image2pipe -r 18 -i - {video}", ".mp4")
    svg = _cut(painting, shape)
    if extension == "jpg":
        return pipe(svg.encode(), "rsvg-convert", f"{FFMPEG} -i - -q:v 4 -bitexact -f mjpeg -")
    return png(svg)


def png(svg):
    return pipe(svg.encode(), "rsvg-convert", "pngquant --speed 3 --floyd=0.6 --strip -")


def title(story):
    return png(_title(story))


def poster(story):
    """The story's painting with its title lettered across the foot."""
    lettering = _title(story).replace("<svg ", '<svg x="350" y="1215" ', 1)
    return png(_cut(story, POSTER, "<?wash 1050 1600 #000/0 #000/.45 #000/.6?>" + lettering))


def _title(story):
    return expand(svg_text(f"art/titles/{story}.svg"))


def _frames(painting, shape, count):
    small = Shape(shape.width // 3 * 2, shape.height // 3 * 2, shape.shade)
    return b"".join(pipe(_cut(painting, small, phase=i / count).encode(), "rsvg-convert") for i in range(count))


def _cut(painting, shape, overlay="", phase=0.0):
    """The largest cut of that shape: centred, and for a wide one around the painting's `data-focus` height."""
    scale = SIDE / max(shape.width, shape.height)
    width, height = shape.width * scale, shape.height * scale
    top = min(max(focus(painting) - height / 2, 0), SIDE - height)
    inside = inside_of(f"art/scenes/{painting}.svg")
    if shape.shade:
        inside += f'<rect width="{SIDE}" height="{SIDE}" opacity="{shape.shade}"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{shape.width}" height="{shape.height}" '
            f'viewBox="{(SIDE - width) / 2} {top} {width} {height}">{expand(inside + overlay, phase)}</svg>')
