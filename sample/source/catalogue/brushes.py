"""The repetitive strokes of a painting: skies, stars, forests, rain.

A painting calls a brush with a processing instruction, `<?stars 900 200?>` or `<?glow 800 500 300 #fc6 opacity=.5?>`.
Each call is seeded by its own text, so a picture comes out the same every time.
"""

import random
import re
import zlib
from math import cos, pi, radians, sin

SIDE = 1600


def expand(svg, phase=0.0):
    """Replaces every brush call by its strokes. `phase` runs from 0 to 1 through an animation."""

    def stroke(call):
        name, *words = call[1].split()
        plain = [word_value(word) for word in words if "=" not in word]
        named = {key: word_value(text) for key, text in (word.split("=") for word in words if "=" in word)}
        return getattr(Brushes(call[1], phase), name)(*plain, **named)

    return re.sub(r"<\?(.+?)\?>", stroke, svg)


def inner(svg):
    """What lies inside the root <svg> element of a drawing's text."""
    start, end = re.search(r"<svg\b[^>]*>", svg).end(), svg.rfind("</svg>")
    return svg[start:end] if end > start else ""


def word_value(word):
    """A brush's word as the number it reads as, or else as itself."""
    for kind in (int, float):
        try:
            return kind(word)
        except ValueError:
            pass
    return word


def _points(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def _stops(colours):
    """Evenly spaced gradient stops; `#fff/.5` is half-transparent white."""
    stops = ""
    for i, entry in enumerate(colours):
        colour, _, opacity = entry.partition("/")
        stops += f'<stop offset="{i / (len(colours) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity or 1}"/>'
    return stops


class Brushes:
    """One call of one brush. Every public method returns SVG."""

    def __init__(self, call, phase):
        self.seed = zlib.crc32(call.encode())
        self.id = f"b{self.seed}"
        self.random = random.Random(self.seed)
        self.between = self.random.uniform
        self.phase = phase

    def part(self, name, x, y, scale=1, colour="#000", flip=0):
        """A shared drawing from art/parts, standing at x, y."""
        from .drawings import inside_of, svg_text

        drawing = f"art/parts/{name}.svg"
        inside = inside_of(drawing, expand(svg_text(drawing), self.phase))
        across = -scale if flip else scale
        return f'<g color="{colour}" transform="translate({x} {y}) scale({across} {scale})">{inside}</g>'

    def gradient(self, name, *colours, across=0):
        return f'<linearGradient id="{name}" x2="{across}" y2="{1 - across}">{_stops(colours)}</linearGradient>'

    def wash(self, top, bottom, *colours):
        return self.gradient(self.id, *colours) + (
            f'<rect y="{top}" width="{SIDE}" height="{bottom - top}" fill="url(#{self.id})"/>')

    def glow(self, x, y, radius, colour, opacity=1, squash=1, pulse=0):
        opacity *= 1 - pulse * (0.5 - 0.5 * cos(2 * pi * self.phase))
        falloff = [f"{colour}/{opacity * (1 - i / 8) ** 2.2:.3f}" for i in range(9)]
        return (f'<radialGradient id="{self.id}">{_stops(falloff)}</radialGradient>'
                f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * squash}" fill="url(#{self.id})"/>')

    def mist(self, top, bottom, colour, opacity=1, grain=0.002, stretch=4):
        """A band of cloud that thins out towards both edges."""
        box = f'x="0" y="{top}" width="{SIDE}" height="{bottom - top}"'
        return (self.gradient(f"{self.id}g", "#fff/0", "#fff", "#fff", "#fff/0") +
                f'<filter id="{self.id}" filterUnits="userSpaceOnUse" {box} color-interpolation-filters="sRGB">'
                f'<feTurbulence type="fractalNoise" baseFrequency="{grain} {grain * stretch}" numOctaves="5" '
                f'seed="{self.seed % 997}"/><feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 3.2 0 0 0 -1.3" '
                f'result="cloud"/><feFlood flood-color="{colour}"/><feComposite in2="cloud" operator="in"/>'
                f'<feComposite in2="SourceGraphic" operator="in"/></filter>'
                f'<rect {box} fill="url(#{self.id}g)" filter="url(#{self.id})" opacity="{opacity}"/>')

    def stars(self, bottom, count, colour="#fff", size=2.6, top=0):
        return "".join(
            f'<circle cx="{self.between(0, SIDE):.0f}" cy="{self.between(top, bottom):.0f}" fill="{colour}" '
            f'r="{0.7 + size * self.random.random() ** 4:.1f}" opacity="{self.between(0.25, 1):.2f}"/>'
            for _ in range(count))

    def motes(self, left, top, right, bottom, count, colour, size=4):
        """Points of light with a halo: fireflies, lanterns, dust."""
        strokes = f'<radialGradient id="{self.id}">{_stops([colour + "/" + o for o in ("1", ".3", ".1", ".03", "0")])}</radialGradient>'
        for _ in range(count):
            at = f'cx="{self.between(left, right):.0f}" cy="{self.between(top, bottom):.0f}"'
            radius = size * self.between(0.35, 1)
            strokes += (f'<circle {at} r="{radius * 7:.1f}" fill="url(#{self.id})"/>'
                        f'<circle {at} r="{radius:.1f}" fill="{colour}"/>')
        return strokes

    def rain(self, count, colour, slant=0.2, length=70):
        strokes = ""
        for _ in range(count):
            x, drop = self.between(0, SIDE + 100), length * self.between(0.4, 1)
            y = (self.between(0, SIDE) + self.phase * SIDE * 4) % SIDE
            strokes += (f'<path d="M{x:.0f} {y:.0f}l{-drop * slant:.0f} {drop:.0f}" stroke="{colour}" '
                        f'stroke-width="{self.between(1, 2.2):.1f}" opacity="{self.between(0.1, 0.45):.2f}"/>')
        return strokes

    def ridge(self, y, height, colour, foot=None, rough=0.55):
        """A line of hills, fading from `colour` at the top to `foot`."""
        line = [self.between(-height, height) / 2 for _ in range(5)]
        for level in range(1, 7):
            reach = height * rough ** level
            line = [v for a, b in zip(line, line[1:]) for v in (a, (a + b) / 2 + self.between(-reach, reach))] + line[-1:]
        outline = [(i * SIDE / (len(line) - 1), y + v) for i, v in enumerate(line)]
        return self._ground(outline, colour, foot or colour)

    def swell(self, y, height, colour, crest, length=260):
        """One rank of waves with light on their crests."""
        shift, drift = self.between(0, 9), 2 * pi * self.phase

        def lift(x):
            turn = x / length * pi + shift
            return height * (abs(sin(turn + 0.35 * sin(drift + shift))) + 0.5 * sin(turn * 0.7) + 0.1 * sin(turn * 5.3))

        return self._ground([(x, y + lift(x)) for x in range(0, SIDE + 1, 5)], crest, colour, depth=height * 3.2)

    def _ground(self, outline, colour, foot, depth=420):
        top = min(y for _, y in outline)
        return (f'<linearGradient id="{self.id}" gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top:.0f}" '
                f'y2="{top + depth:.0f}">{_stops([colour, foot])}</linearGradient>'
                f'<polygon points="0,{SIDE} {_points(outline)} {SIDE},{SIDE}" fill="url(#{self.id})"/>')

    def glints(self, x, top, bottom, spread, count, colour):
        """The broken reflection of a light on water."""
        strokes = ""
        for _ in range(count):
            near = self.random.random() ** 1.5
            strokes += (f'<ellipse cx="{self.random.gauss(x, spread * (0.35 + near)):.0f}" '
                        f'cy="{top + (bottom - top) * near:.0f}" rx="{self.between(6, 22 + 50 * near):.0f}" '
                        f'ry="{1 + 2.2 * near:.1f}" fill="{colour}" opacity="{self.between(0.15, 0.8) * (1 - 0.7 * near):.2f}"/>')
        return strokes

    def pines(self, y, height, count, colour, left=0, right=SIDE):
        strokes = ""
        for _ in range(count):
            x, tall = self.between(left, right), height * self.between(0.55, 1)
            side = [(tall * tier / 14 * width * self.between(0.8, 1.2), y - tall + tall * tier / 14)
                    for tier in range(1, 15) for width in (0.2, 0.09)]
            outline = [(x, y - tall)] + [(x + w, v) for w, v in side] + [(x - w, v + 3) for w, v in reversed(side)]
            strokes += f'<polygon points="{_points(outline)}" fill="{colour}"/>'
        return strokes

    def trunks(self, foot, count, width, colour, clearing=0):
        """Tall trunks that leave the picture at the top and keep `clearing` away from its middle."""
        strokes = ""
        for i in range(count):
            x = (i + self.between(0.1, 0.9)) * SIDE / count
            if abs(x - SIDE / 2) < clearing:
                continue
            w, lean = width * self.between(0.6, 1.2), self.between(-50, 50)
            strokes += (f'<path fill="{colour}" d="M{x - w * 1.3:.0f} {foot}Q{x - w / 2:.0f} {foot - 40} {x - w / 2:.0f} {foot - 260}'
                        f'L{x + lean - w / 3:.0f} 0h{w * 0.66:.0f}L{x + w / 2:.0f} {foot - 260}'
                        f'Q{x + w / 2:.0f} {foot - 40} {x + w * 1.3:.0f} {foot}z"/>')
            for _ in range(2):
                y = self.between(100, foot * 0.5)
                strokes += self._branch(x + lean * (1 - y / (foot - 260)), y, self.random.choice((-140, -40)), w * 2.2, w / 4, 3, colour)
        return strokes

    def tree(self, x, y, length, width, colour, depth=7):
        return self._branch(x, y, -90, length, width, depth, colour)

    def _branch(self, x, y, angle, length, width, depth, colour):
        end_x, end_y = x + length * cos(radians(angle)), y + length * sin(radians(angle))
        strokes = (f'<path d="M{x:.0f} {y:.0f}L{end_x:.0f} {end_y:.0f}" stroke="{colour}" '
                   f'stroke-width="{width:.1f}" stroke-linecap="round"/>')
        for side in (-1, 1) if depth else ():
            strokes += self._branch(end_x, end_y, angle + side * self.between(12, 38),
                                    length * self.between(0.62, 0.82), width * 0.66, depth - 1, colour)
        return strokes

    def leaves(self, x, y, width, height, count, size, *colours):
        strokes = ""
        for _ in range(count):
            turn, reach, leaf = self.between(0, 2 * pi), self.random.random() ** 0.5, size * self.between(0.6, 1.2)
            strokes += (f'<path d="M{-leaf:.0f} 0Q0 {-leaf:.0f} {leaf:.0f} 0Q0 {leaf:.0f} {-leaf:.0f} 0" '
                        f'fill="{self.random.choice(colours)}" transform="translate({x + width * reach * cos(turn):.0f} '
                        f'{y + height * reach * sin(turn):.0f}) rotate({self.between(0, 180):.0f})"/>')
        return strokes

    def grass(self, y, height, count, colour, left=0, right=SIDE):
        strokes = ""
        for _ in range(count):
            tall, lean = height * self.between(0.3, 1), self.between(-0.4, 0.4) * height
            strokes += (f'<path d="M{self.between(left, right):.0f} {y}q0 {-tall * 0.6:.0f} {lean:.0f} {-tall:.0f}'
                        f'q{6 - lean:.0f} {tall * 0.4:.0f} {7 - lean:.0f} {tall:.0f}z" fill="{colour}"/>')
        return strokes

    def town(self, y, low, high, colour, light, lit=0.3, width=110, gables=0, left=0, right=SIDE):
        """A row of buildings standing on y, some windows alight."""
        strokes, x = "", left
        while x < right:
            w, h = width * self.between(0.7, 1.3), self.between(low, high)
            roof = f"l{w / 2:.0f} {-w * 0.42:.0f}l{w / 2:.0f} {w * 0.42:.0f}" if gables else f"h{w:.0f}"
            strokes += (f'<path d="M{x:.0f} {y}v{-h:.0f}{roof}V{y}z" fill="{colour}" stroke="{colour}" stroke-width="2"/>'
                        f'<rect x="{x + w * 0.68:.0f}" y="{y - h - w * 0.36:.0f}" width="{w * 0.11:.0f}" height="{w * 0.4:.0f}" fill="{colour}"/>')
            for row in range(int(h / (width * 0.32))):
                for column in range(3):
                    if self.random.random() < lit:
                        strokes += (f'<rect x="{x + w * (0.17 + 0.27 * column):.0f}" y="{y - h + width * (0.1 + 0.32 * row):.0f}" '
                                    f'width="{w * 0.12:.0f}" height="{width * 0.17:.0f}" fill="{light}" opacity="{self.between(0.4, 1):.2f}"/>')
            x += w
        return strokes

    def windows(self, x, y, columns, rows, step_x, step_y):
        """Copies of the painting's `#window` on a grid."""
        return "".join(f'<use href="#window" x="{x + column * step_x}" y="{y + row * step_y}"/>'
                       for row in range(rows) for column in range(columns))

    def birds(self, left, top, right, bottom, count, colour, size=16):
        strokes = ""
        for _ in range(count):
            strokes += (f'<path d="M-10 -2Q-4 -6 0 0Q4 -7 11 -4Q4 -4 0 2Q-4 -3 -10 -2" fill="{colour}" transform="translate('
                        f'{self.between(left, right):.0f} {self.between(top, bottom):.0f}) '
                        f'rotate({self.between(-25, 25):.0f}) scale({size / 10 * self.between(0.5, 1.2):.2f})"/>')
        return strokes

    def rings(self, x, y, first, last, count, colour, width=3, squash=1):
        return "".join(
            f'<ellipse cx="{x}" cy="{y}" rx="{radius:.0f}" ry="{radius * squash:.0f}" fill="none" stroke="{colour}" '
            f'stroke-width="{width}" opacity="{1 - 0.85 * i / count:.2f}"/>'
            for i in range(count) for radius in [first + (last - first) * i / (count - 1)])

    def beam(self, x, y, colour, reach=1300):
        """A lighthouse's two beams, which make half a turn in one animation."""
        across = cos(pi * self.phase)
        strokes = self.gradient(self.id, f"{colour}/.34", f"{colour}/.13", f"{colour}/0", across=1)
        for side in (1, -1):
            for spread in (70, 130, 170, 215):
                strokes += (f'<path d="M0 -9L{reach} {-spread}V{spread}L0 9z" fill="url(#{self.id})" '
                            f'transform="translate({x} {y}) rotate({-7 * across * across:.1f}) scale({side * across or 0.001:.3f} 1)"/>')
        flash = Brushes("flash", self.phase).glow(x, y, 300 + 700 * (1 - abs(across)) ** 2, colour)
        return strokes + flash

    def trace(self, left, right, y, height, colour):
        """A voice on an oscilloscope."""
        turn = 2 * pi * self.phase
        line = [(left + (right - left) * i / 200,
                 y + height * sin(pi * i / 200) ** 2 * sin(i * 0.42 + 2 * turn) * (0.6 + 0.4 * sin(i * 0.09 - turn)))
                for i in range(201)]
        return "".join(f'<polyline points="{_points(line)}" fill="none" stroke="{colour}" stroke-width="{width}" '
                       f'stroke-linejoin="round" opacity="{opacity}"/>' for width, opacity in ((13, 0.18), (3.5, 1)))

    def spiral(self, x, y, steps, dark, light):
        """A winding stair seen from its foot."""
        strokes = ""
        for i in reversed(range(steps)):
            outer, start = 1500 * 0.962 ** i, i * 0.27

            def at(radius, turn):
                return x + radius * cos(turn), y + radius * sin(turn)

            rail = [at(outer * 0.42, start), at(outer * 0.42 * 0.962, start + 0.27)]
            tread = _points([rail[0], at(outer * 1.3, start), at(outer * 1.3, start + 0.29), rail[1]])
            strokes += (f'<polygon points="{tread}" fill="{dark}"/><polygon points="{tread}" fill="{light}" '
                        f'opacity="{0.03 + 0.8 * (i / steps) ** 2 + 0.03 * (i % 2):.2f}" stroke="#000" stroke-width="{outer / 150:.1f}"/>'
                        f'<polyline points="{_points(rail)}" stroke="{light}" stroke-width="{outer / 90:.1f}" stroke-linecap="round" opacity=".6"/>')
        return strokes
