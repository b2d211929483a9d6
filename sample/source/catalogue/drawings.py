"""Reads the drawings of art/ and checks them, and every brush that they call, before anything is drawn.

A drawing may be written as drawing editors write SVG: with an XML declaration, a DOCTYPE whose internal entities
are plain text, and namespaces such as xlink's or an editor's own. It may point only at its own elements, as
href="#dot" or url(#glow), so that nothing outside the drawing is ever read.
"""

import inspect
import re
from functools import cache
from math import isfinite
from xml.etree import ElementTree

from . import NAME, SourceError, nearest, read_text
from .brushes import SIDE, Brushes, inner, word_value

BRUSHES = {name: getattr(Brushes, name) for name in vars(Brushes) if not name.startswith("_")}
LARGEST_DRAWING = 1_000_000  # bytes
# Each number of a brush lies within ten canvases of the painting.
FARTHEST = 10 * SIDE
# The most that one brush call may make of each, and what stands for it: the painting, 1,600 wide, shows no more
# stars, leaves or drops apart than these, nor a branch after 12 forks, when it is thinner than a hundredth of its trunk.
COUNTS = {"count": 5000, "depth": 12, "steps": 200, "columns": 100, "rows": 100}
# The most strokes that a painting's brushes, with its parts', may make in all.
MOST_STROKES = 20000
# The words of a brush that are colours or names rather than numbers.
TEXTS = {"colour", "colours", "crest", "dark", "light", "name"}
COLOUR = re.compile(r"#[0-9A-Fa-f]{3}(?:[0-9A-Fa-f]{3})?(?:/(?:\d*\.)?\d+)?|[A-Za-z]+")

_DECLARATION = re.compile(r"\s*<\?xml\s[^?]*\?>")
_DOCTYPE = re.compile(r"<!DOCTYPE\s+svg\b(?:\s+PUBLIC\s+(?:\"[^\"]*\"|'[^']*')\s+(?:\"[^\"]*\"|'[^']*'))?"
                      r"\s*(?:\[(.*?)\])?\s*>", re.DOTALL)
_ENTITY = re.compile(r"<!ENTITY\s+([A-Za-z_][\w.-]*)\s+(\"[^\"]*\"|'[^']*')\s*>")
_CALL = re.compile(r"<\?(.+?)\?>")


def _line(text, offset):
    return text.count("\n", 0, offset) + 1


def _blank(match):
    """As many line ends as the match spans, so that every line of a drawing keeps its number."""
    return "\n" * match[0].count("\n")


@cache
def svg_text(name):
    """A drawing of art/ as the render builds with it, its declaration and DOCTYPE gone and its entities replaced."""
    try:
        text = read_text(name, long_lines=True)
    except SourceError as error:
        said = str(error)
        raise SourceError(said if said.startswith(name) else f"{name}: {said}") from None
    if len(text.encode()) > LARGEST_DRAWING:
        raise SourceError(f"{name} holds {len(text.encode()):,} bytes; a drawing holds at most {LARGEST_DRAWING:,}")
    text = _DECLARATION.sub(_blank, text, count=1) if _DECLARATION.match(text) else text
    if "<!DOCTYPE" not in text and "<!ENTITY" not in text:
        return text
    doctype = _DOCTYPE.search(text)
    if not doctype or "<!DOCTYPE" in text[doctype.end():] or "<!ENTITY" in text[:doctype.start()]:
        at = text.find("<!DOCTYPE") if "<!DOCTYPE" in text else text.find("<!ENTITY")
        raise SourceError(f"{name}: line {_line(text, at)}: its DOCTYPE is not <!DOCTYPE svg>, with at most a PUBLIC "
                          "name and internal entities, such as <!ENTITY ink \"#1a2a3a\">")
    entities = {}
    subset = doctype[1] or ""
    for declaration in re.finditer(r"<!--.*?-->|<![A-Z]+[^>]*>|\S", subset, re.DOTALL):
        at = _line(text, doctype.start(1) + declaration.start())
        if declaration[0].startswith("<!--"):
            continue
        entity = _ENTITY.fullmatch(declaration[0])
        if not entity:
            kind = "an external or a parameter entity" if declaration[0].startswith("<!ENTITY") else declaration[0]
            raise SourceError(f"{name}: line {at}: its DOCTYPE declares {kind}, and a drawing may declare only "
                              "internal entities of plain text, such as <!ENTITY ink \"#1a2a3a\">; nothing outside "
                              "it is read")
        value = entity[2][1:-1]
        if re.search(r"[<>&\"'%]", value) or len(value) > 1000:
            raise SourceError(f"{name}: line {at}: the entity {entity[1]} holds markup, quotes or other entities, or "
                              "more than 1,000 characters; a drawing's entity is plain text")
        entities[entity[1]] = value
    text = text[:doctype.start()] + _blank(doctype) + text[doctype.end():]

    def replace(reference):
        if reference[1] in entities:
            return entities[reference[1]]
        if reference[1] in ("amp", "lt", "gt", "quot", "apos"):
            return reference[0]
        raise SourceError(f"{name}: line {_line(text, reference.start())}: the entity {reference[1]} is not declared "
                          "in its DOCTYPE")

    return re.sub(r"&([A-Za-z_][\w.-]*);", replace, text)


def inside_of(name, text=None):
    """What lies inside a drawing's root <svg>, in a group that declares the namespaces that the root declared."""
    text = svg_text(name) if text is None else text
    inside = inner(text)
    root = re.search(r"<svg\b[^>]*>", text)
    spaces = " ".join(re.findall(r"xmlns:[A-Za-z_][\w.-]*\s*=\s*(?:\"[^\"]*\"|'[^']*')", root[0] if root else ""))
    return f"<g {spaces}>{inside}</g>" if spaces else inside


@cache
def focus(painting):
    """The height of a painting of art/scenes that a wide cut is centred on, checking the painting on the way."""
    name = f"art/scenes/{painting}.svg"
    text = svg_root(name).get("data-focus", "")
    if not text.isdigit() or int(text) > SIDE:
        raise SourceError(f'{name} has no data-focus="HEIGHT" on its <svg>, a whole number up to {SIDE}: the height '
                          "that a wide cut is centred on")
    return int(text)


@cache
def svg_root(name):
    """The root of a drawing of art/, which must be well-formed SVG whose brushes and parts are sound."""
    strokes(name)
    return ElementTree.fromstring(svg_text(name))


_CHECKING = []


class _Whole(SourceError):
    """A fault told whole, which the calls of the drawings that led to it do not wrap."""


@cache
def strokes(name):
    """How many strokes the drawing's brushes make, with its parts', each call checked on the way."""
    if name in _CHECKING:
        circle = " -> ".join(_CHECKING[_CHECKING.index(name):] + [name])
        raise _Whole(f"{name}: its parts call one another without end: {circle}")
    _CHECKING.append(name)
    try:
        return _strokes_of(name)
    finally:
        _CHECKING.remove(name)


def _strokes_of(name):
    text = svg_text(name)
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise SourceError(f"{name} is not well-formed SVG: {error}") from None
    if root.tag.rpartition("}")[2] != "svg":
        raise SourceError(f"{name} is not SVG: its root is <{root.tag.rpartition('}')[2]}>, not <svg>")
    for pointer in re.finditer(r"\bhref\s*=\s*(\"[^\"]*\"|'[^']*')|url\(\s*([^)]*)\)|@import", text):
        target = (pointer[1] or pointer[2] or pointer[0]).strip("\"' ")
        if not target.startswith("#") or len(target) < 2:
            raise SourceError(f"{name}: line {_line(text, pointer.start())}: it points at {target}, outside the "
                              "drawing; a drawing points only at its own elements, as href=\"#dot\" or url(#glow)")
    total = 0
    for call in _CALL.finditer(text):
        try:
            total += _check_call(call[1])
        except _Whole:
            raise
        except SourceError as error:
            raise SourceError(f"{name}: line {_line(text, call.start())}: <?{call[1].strip()}?>: {error}") from None
    unclosed = re.search(r"<\?(?![^\n]*?\?>)", text)
    if unclosed:
        raise SourceError(f"{name}: line {_line(text, unclosed.start())}: a brush's call ends on its own line, "
                          "with ?>")
    if total > MOST_STROKES:
        raise SourceError(f"{name}: its brushes make {total:,} strokes, more than the {MOST_STROKES:,} that a "
                          "painting may have")
    return total


def _check_call(call):
    brush, *words = call.split() or [""]
    if brush not in BRUSHES:
        raise SourceError(f"there is no brush {brush} in catalogue/brushes.py{nearest(brush, BRUSHES)}")
    method = BRUSHES[brush]
    signature = inspect.signature(method)
    shown = f"{brush}{str(signature).replace('self, ', '')}"
    plain, named = [], {}
    for word in words:
        key, equals, value = word.partition("=")
        if not equals:
            plain.append(word_value(word))
        elif not NAME.fullmatch(key) or "=" in value or key in named:
            raise SourceError(f"{word} is not written NAME=VALUE, each name once")
        else:
            named[key] = word_value(value)
    try:
        bound = signature.bind(None, *plain, **named)
    except TypeError:
        unknown = [key for key in named if key not in signature.parameters]
        hint = f"; it has no {unknown[0]}={nearest(unknown[0], list(signature.parameters)[1:])}" if unknown else ""
        raise SourceError(f"it is not written as {shown}{hint}") from None
    arguments = dict(bound.arguments)
    arguments.pop("self")
    for key, most in COUNTS.items():
        if key in arguments:
            least = 2 if brush == "rings" else 0
            if not isinstance(arguments[key], int) or not least <= arguments[key] <= most:
                raise SourceError(f"its {key} {arguments[key]} is not a whole number from {least} to {most:,}")
    for key, value in arguments.items():
        values = value if isinstance(value, tuple) else (value,)
        for each in values:
            if key in TEXTS or (brush == "ridge" and key == "foot"):
                form = NAME if key == "name" else COLOUR
                if not isinstance(each, str) or not form.fullmatch(each):
                    raise SourceError(f"its {key} {each} is not a " + ("name" if key == "name" else "colour, such as "
                                                                       "#fc6 or #ffcc66/.5"))
            elif not isinstance(each, (int, float)) or not isfinite(each) or abs(each) > FARTHEST:
                raise SourceError(f"its {key} {each} is not a number from -{FARTHEST:,} to {FARTHEST:,}")
    return _strokes(brush, arguments, {**_defaults(signature), **arguments})


def _defaults(signature):
    return {key: parameter.default for key, parameter in signature.parameters.items()
            if parameter.default is not inspect.Parameter.empty}


def _strokes(brush, given, arguments):
    count = arguments.get("count", 1)
    if brush == "part":
        return strokes(f"art/parts/{arguments['name']}.svg")
    if brush == "motes":
        return 2 * count
    if brush == "trunks":
        return 31 * count
    if brush == "tree":
        return 2 ** (arguments["depth"] + 1)
    if brush == "windows":
        return arguments["columns"] * arguments["rows"]
    if brush == "spiral":
        return 3 * arguments["steps"]
    if brush == "town":
        if arguments["width"] < 10:
            raise SourceError(f"its width {arguments['width']} is below 10, the narrowest house")
        houses = max(arguments["right"] - arguments["left"], 0) / (0.7 * arguments["width"]) + 1
        rows = max(arguments["low"], arguments["high"], 0) / (0.32 * arguments["width"])
        return int(houses * (2 + 3 * rows))
    return count

