"""Draws a face from a short description, such as `bob skin=tan hair=#222 wear=#e90 glasses`."""

from .pictures import png

SKINS = {"fair": "#f3cfb3", "rosy": "#e9b496", "tan": "#d09a6e", "brown": "#a2683f", "deep": "#6f432a"}
INK = "#2a1a18"

# A hairstyle is what lies behind the head and what lies over it.
PARTED = "M78 120Q68 52 128 52T178 120Q168 100 146 82Q118 104 86 102z"
CROPPED = "M80 116Q68 66 104 56Q140 42 164 62Q186 78 176 116L168 90Q130 96 96 84Q86 94 80 116z"
HAIR = {
    "bob": ("M66 168Q50 46 128 46T190 168Q128 190 66 168z", PARTED),
    "long": ("M56 230Q50 44 128 44T200 230z", PARTED),
    "bun": ("M128 20a25 25 0 1 0 .1 0z", "M78 122Q68 54 128 54T178 122Q166 88 128 78Q90 88 78 122z"),
    "short": ("", CROPPED),
    "curls": ("M74 146a24 24 0 0 1 -12 -42a26 26 0 0 1 18 -42a28 28 0 0 1 48 -18a28 28 0 0 1 48 18"
              "a26 26 0 0 1 18 42a24 24 0 0 1 -12 42z",
              "M80 110Q76 56 128 56T176 110q-16 -4 -18 -20q-16 8 -30 -4q-14 12 -30 4q-2 16 -18 20z"),
}

# Brows, then mouth.
MOODS = {
    "": ("M98 109q9 -5 18 -1M140 108q9 -4 18 1", '<path d="M116 155q12 7 24 0"/>'),
    "smile": ("M98 107q9 -6 18 -1M140 106q9 -5 18 1", '<path d="M112 151q16 3 32 0q-4 14 -16 14t-16 -14z" fill="#fff" stroke-width="2"/>'),
    "worried": ("M98 111q10 0 18 -7M140 104q8 7 18 7", '<path d="M118 159q10 -6 20 0"/>'),
    "shocked": ("M98 103q9 -7 18 -3M140 100q9 -4 18 3", '<ellipse cx="128" cy="158" rx="6" ry="8" fill="#5a2420"/>'),
}

EXTRAS = {
    "glasses": f'<path d="M107 108a15 15 0 1 0 .1 0M149 108a15 15 0 1 0 .1 0M122 121h12" fill="none" stroke="{INK}" stroke-width="3"/>',
    "headset": '<path d="M74 120Q70 46 128 46T182 120M76 136q4 30 34 30" fill="none" stroke="#161c24" stroke-width="7" stroke-linecap="round"/>'
               '<path d="M76 114v22M180 114v22" stroke="#161c24" stroke-width="18" stroke-linecap="round"/>',
    "cap": '<path d="M76 90Q72 38 128 38T180 90z" fill="{wear}"/><rect x="73" y="76" width="110" height="23" rx="9" fill="{wear}"/>'
           '<rect x="73" y="76" width="110" height="23" rx="9" opacity=".22"/>',
    "beard": '<path d="M81 126Q80 186 128 188T175 126Q166 150 148 146Q128 138 108 146Q90 150 81 126z'
             'M110 155q18 20 36 0q-18 -10 -36 0z" fill="{hair}" fill-rule="evenodd"/>',
    "lines": '<path d="M96 132q8 5 16 2M144 134q8 3 16 -2M108 146l-3 10M148 146l3 10" fill="none" stroke="#000" stroke-width="2" opacity=".2"/>',
}

# Those who have no human face.
OTHERS = {
    "shadow": '<path d="M34 256q4 -56 74 -62v-20Q82 160 82 110q0 -52 46 -52t46 52q0 50 -26 64v20q70 6 74 62z" fill="#14181e"/>',
    "computer": '<circle cx="128" cy="120" r="84" fill="#0c1420"/><path d="M80 112v16M104 96v48M128 78v84M152 100v40M176 112v16" '
                'stroke="#9fdcff" stroke-width="12" stroke-linecap="round"/>',
    "robot": '<path d="M128 70V40" stroke="#7fa39c" stroke-width="8"/><circle cx="128" cy="38" r="10" fill="#ffb347"/>'
             '<rect x="70" y="186" width="116" height="90" rx="28" fill="#9fbab2"/><rect x="48" y="68" width="160" height="110" rx="46" fill="#e2ecdf"/>'
             '<rect x="66" y="92" width="124" height="60" rx="30" fill="#091a1c"/>'
             '<path d="M102 116v12M154 116v12" stroke="#7ff7ff" stroke-width="18" stroke-linecap="round"/>',
    "fox": '<path d="M70 256q8 -90 58 -90t58 90z" fill="#e5541c"/><g transform="translate(-532 -448) scale(.85)">'
           '<path d="M696 680L682 566L750 632Q776 624 802 632L870 566L856 680L884 730L822 764L776 802L730 764L668 730z" fill="#f67a28"/>'
           '<path d="M668 730Q730 716 762 770L776 790L790 770Q822 716 884 730L826 776L776 808L726 776z" fill="#fff3dc"/>'
           '<path d="M702 650L695 596L732 636zM850 650L857 596L820 636zM720 698q24 -2 34 22q-26 2 -34 -22z'
           'M832 698q-24 -2 -34 22q26 2 34 -22zM763 784h26l-13 18z" fill="#2a1410"/></g>',
    "cat": '<path d="M64 256q0 -60 24 -76Q48 150 60 104L56 44l48 32h48l48 -32l-4 60q12 46 -28 76q24 16 24 76z" fill="#14101f"/>'
           '<path d="M82 124q16 -18 34 4q-20 14 -34 -4M174 124q-16 -18 -34 4q20 14 34 -4" fill="#b6ff8a"/>'
           '<path d="M100 114v22M156 114v22" stroke="#14101f" stroke-width="5"/><path d="M120 148h16l-8 9z" fill="#e08a9a"/>',
}


def portrait(look, colour, mood=""):
    """A square picture on a ground of `colour`, six hexadecimal digits."""
    style, *words = look.split()
    figure = OTHERS.get(style) or _person(style, words, mood)
    return png(f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256"><rect width="256" height="256" fill="#{colour}"/>'
               f'<circle cx="128" cy="120" r="108" fill="#fff" opacity=".22"/>{figure}</svg>')


def _person(style, words, mood):
    tints = dict(word.split("=") for word in words if "=" in word)
    extras = "".join(EXTRAS[word].format(**tints) for word in words if "=" not in word)
    skin, hair, wear = SKINS[tints["skin"]], tints["hair"], tints["wear"]
    (behind, over), (brows, mouth) = HAIR[style], MOODS[mood]
    return f"""
        <path d="{behind}" fill="{hair}"/>
        <path d="M34 256q4 -50 70 -60h48q66 10 70 60z" fill="{wear}"/>
        <path d="M109 160v38q19 22 38 0v-38z" fill="{skin}"/><path d="M109 160v20q19 16 38 0v-20z" opacity=".16"/>
        <path d="M106 192q22 30 44 0l14 8q-36 44 -72 0z" fill="{wear}"/><path d="M106 192q22 30 44 0l14 8q-36 44 -72 0z" opacity=".2"/>
        <g fill="{skin}"><circle cx="81" cy="126" r="9"/><circle cx="175" cy="126" r="9"/>
            <path d="M82 110q0 -48 46 -48t46 48q0 70 -46 70t-46 -70z"/></g>
        <g fill="#e5484d" opacity=".16"><circle cx="99" cy="142" r="10"/><circle cx="157" cy="142" r="10"/></g>
        <path d="{over}" fill="{hair}"/>
        <g fill="{INK}"><ellipse cx="107" cy="123" rx="4.5" ry="5.5"/><ellipse cx="149" cy="123" rx="4.5" ry="5.5"/></g>
        <g fill="none" stroke-linecap="round" stroke-linejoin="round" stroke-width="3.5">
            <path d="{brows}" stroke="{INK}" opacity=".8"/><path d="M129 128l4 12l-7 2" stroke="#000" opacity=".2"/>
            <g stroke="#6e2c26">{mouth}</g></g>
        {extras}"""
