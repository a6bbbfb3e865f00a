#!/usr/bin/env python3
"""Writes the cat's parts (Assets/Art/Cat/*.svg) and its skeleton (Assets/Art/Cat/Cat.skeleton).

The parts share one palette with the rest of the game's art; each cat look differs only in its
colours and markings, so they are drawn here from one set of shapes. Run it after changing a
shape or an animation and commit what it writes:  python3 tools/catart/make_cat_art.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "Assets", "Art", "Cat")

INK = "#3D3340"
CREAM = "#FFF3DC"
ORANGE = "#F29E4C"
PINK = "#F4A6B8"
GREY = "#A7A2B0"
BLUE = "#5E7CE2"
TEAL = "#4FB3A9"
WHITE = "#FFFFFF"

# Skin name -> file suffix and colours. "default" is what a cat without a skin of its own shows.
LOOKS = {
    "default": dict(suffix="grey", fur=GREY, belly=CREAM, muzzle=CREAM, inner=PINK, iris=INK, lid=INK,
                    whisker=INK, paw=GREY, tabby=False, bow=False, blush=False, tip=None, bib=False),
    "阿橘": dict(suffix="orange", fur=ORANGE, belly=CREAM, muzzle=CREAM, inner=PINK, iris=INK, lid=INK,
                whisker=INK, paw=ORANGE, tabby=True, bow=False, blush=False, tip=None, bib=False),
    "奶糖": dict(suffix="white", fur=CREAM, belly=WHITE, muzzle=None, inner=PINK, iris=BLUE, lid=INK,
                whisker=INK, paw=CREAM, tabby=False, bow=True, blush=True, tip=None, bib=False),
    "煤球": dict(suffix="black", fur=INK, belly=CREAM, muzzle=CREAM, inner=GREY, iris=TEAL, lid=GREY,
                whisker=GREY, paw=CREAM, tabby=False, bow=False, blush=False, tip=CREAM, bib=True),
}

LINE = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "\n".join(body) + "\n</svg>\n")


def head(c):
    b = [f'<ellipse cx="72" cy="50" rx="52" ry="40" fill="{c["fur"]}" {LINE}/>']
    if c["tabby"]:
        b.append(f'<path d="M72 14 V26 M58 17 L61 28 M86 17 L83 28 M22 44 H32 M23 54 H31 M122 44 H112 M121 54 H113" '
                 f'fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    if c["blush"]:
        b.append(f'<ellipse cx="40" cy="64" rx="8" ry="5" fill="{PINK}" opacity="0.8"/>')
        b.append(f'<ellipse cx="104" cy="64" rx="8" ry="5" fill="{PINK}" opacity="0.8"/>')
    if c["muzzle"]:
        b.append(f'<ellipse cx="72" cy="68" rx="18" ry="12" fill="{c["muzzle"]}"/>')
    b.append(f'<polygon points="66,61 78,61 72,68" fill="{PINK}"/>')
    b.append(f'<path d="M72 68 Q66 76 59 71 M72 68 Q78 76 85 71" fill="none" stroke="{c["whisker"]}" '
             f'stroke-width="3" stroke-linecap="round"/>')
    b.append(f'<path d="M30 64 L8 60 M30 72 L9 77 M114 64 L136 60 M114 72 L135 77" fill="none" '
             f'stroke="{c["whisker"]}" stroke-width="3" stroke-linecap="round"/>')
    if c["bow"]:
        b.append(f'<polygon points="104,16 92,6 92,26" fill="{BLUE}" {LINE}/>')
        b.append(f'<polygon points="104,16 116,6 116,26" fill="{BLUE}" {LINE}/>')
        b.append(f'<circle cx="104" cy="16" r="5" fill="{BLUE}" {LINE}/>')
    return svg(144, 96, b)


def ear(c):
    return svg(40, 44, [f'<polygon points="4,42 8,4 36,26" fill="{c["fur"]}" {LINE}/>',
                        f'<polygon points="12,34 13,16 26,27" fill="{c["inner"]}"/>'])


def body(c):
    b = [f'<path d="M22 96 Q6 96 10 68 Q16 28 56 22 Q96 28 102 68 Q106 96 90 96 Z" fill="{c["fur"]}" {LINE}/>',
         f'<ellipse cx="56" cy="70" rx="24" ry="22" fill="{c["belly"]}"/>']
    if c["bib"]:
        # A white bib right under the chin keeps a dark head apart from a dark body.
        b.append(f'<path d="M38 34 Q56 44 74 34 Q70 56 56 60 Q42 56 38 34 Z" fill="{c["belly"]}"/>')
    if c["tabby"]:
        b.append(f'<path d="M15 62 Q23 60 25 66 M13 75 Q21 73 23 79 M97 62 Q89 60 87 66 M99 75 Q91 73 89 79" '
                 f'fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>')
    return svg(112, 100, b)


def paw(c):
    return svg(34, 28, [f'<ellipse cx="17" cy="14" rx="14" ry="11" fill="{c["paw"]}" {LINE}/>',
                        f'<path d="M12 18 V23 M22 18 V23" fill="none" stroke="{INK}" stroke-width="2.5" '
                        f'stroke-linecap="round"/>'])


TAIL_SIZE = (64, 72)
TAIL_BASE = (8, 62)  # where the tail leaves the body, in the picture


def tail_centre(t):
    """A point of the tail's middle line, t from 0 (base) to 1 (tip): two quadratic arcs."""
    arcs = [((8, 62), (54, 66), (50, 36)), ((50, 36), (47, 12), (28, 10))]
    a, b, c = arcs[0] if t < 0.5 else arcs[1]
    u = t * 2 if t < 0.5 else t * 2 - 1
    return ((1 - u) ** 2 * a[0] + 2 * (1 - u) * u * b[0] + u * u * c[0],
            (1 - u) ** 2 * a[1] + 2 * (1 - u) * u * b[1] + u * u * c[1])


def tail_outline(half_width, steps=24):
    import math
    left, right = [], []
    for i in range(steps + 1):
        t = i / steps
        x, y = tail_centre(t)
        x2, y2 = tail_centre(min(t + 1e-3, 1.0)) if t < 1 else tail_centre(t)
        x1, y1 = tail_centre(max(t - 1e-3, 0.0))
        dx, dy = (x2 - x1), (y2 - y1)
        n = math.hypot(dx, dy) or 1
        nx, ny = -dy / n, dx / n
        w = half_width(t)
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    # A round tip: half a circle from the left edge to the right one around the last point.
    tx, ty = tail_centre(1.0)
    lx, ly = left[-1]
    a0 = math.atan2(ly - ty, lx - tx)
    w = half_width(1.0)
    cap = [(tx + w * math.cos(a0 - math.pi * k / 8), ty + w * math.sin(a0 - math.pi * k / 8)) for k in range(1, 8)]
    pts = left + cap + list(reversed(right))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def tail(c):
    import math
    b = [f'<path d="{tail_outline(lambda t: 7.5 - 1.5 * t)}" fill="{c["fur"]}" {LINE}/>']
    if c["tabby"]:
        marks = []
        for t in (0.3, 0.5, 0.68, 0.84):
            x, y = tail_centre(t)
            x2, y2 = tail_centre(t + 1e-3)
            dx, dy = x2 - x, y2 - y
            n = math.hypot(dx, dy)
            nx, ny = -dy / n, dx / n
            w = 7.5 - 1.5 * t - 1
            marks.append(f"M{x + nx * w:.1f} {y + ny * w:.1f} L{x - nx * w:.1f} {y - ny * w:.1f}")
        b.append(f'<path d="{" ".join(marks)}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    if c["tip"]:
        b.append(f'<circle cx="{tail_centre(1.0)[0]:.1f}" cy="{tail_centre(1.0)[1]:.1f}" r="3" fill="{c["tip"]}"/>')
    return svg(*TAIL_SIZE, b)


def eye(c):
    return svg(22, 26, [f'<ellipse cx="11" cy="13" rx="7.5" ry="9.5" fill="{c["iris"]}"/>',
                        f'<ellipse cx="11" cy="14" rx="2.8" ry="6.2" fill="{INK}"/>',
                        f'<circle cx="13.5" cy="9" r="2.2" fill="{CREAM}"/>'])


def eye_shut(c):
    return svg(22, 26, [f'<path d="M3 12 Q11 20 19 12" fill="none" stroke="{c["lid"]}" stroke-width="3.5" '
                        f'stroke-linecap="round"/>'])


def eye_sleepy(c):
    # Half shut under a lid that droops towards the outer corner (the picture's left; the right
    # eye shows it mirrored).
    lid = "M2.5 15 Q9 9.5 19.5 10.5"
    return svg(22, 26, [f'<path d="{lid} Q19.5 22 11 22.5 Q3 22 2.5 15 Z" fill="{c["iris"]}"/>',
                        f'<path d="M9 12 Q11.5 11.2 13.5 11.4 Q13.5 20 11.2 21.5 Q9 20 9 12 Z" fill="{INK}"/>',
                        f'<path d="{lid}" fill="none" stroke="{c["lid"]}" stroke-width="3.5" stroke-linecap="round"/>'])


def keyboard():
    b = [f'<rect x="2" y="2" width="120" height="30" rx="7" fill="{GREY}" {LINE}/>']
    for i in range(8):
        b.append(f'<rect x="{12 + i * 13}" y="7" width="9" height="6" rx="2" fill="{CREAM}"/>')
    for i in range(7):
        fill = ORANGE if i == 3 else CREAM
        b.append(f'<rect x="{18 + i * 13}" y="15" width="9" height="6" rx="2" fill="{fill}"/>')
    b.append(f'<rect x="38" y="24" width="48" height="4" rx="2" fill="{CREAM}"/>')
    return svg(124, 34, b)


def zzz():
    return svg(40, 40, [f'<path d="M18 5 H32 L18 19 H32" fill="none" stroke="{BLUE}" stroke-width="3.5" '
                        f'stroke-linejoin="round" stroke-linecap="round"/>',
                        f'<path d="M6 23 H15 L6 32 H15" fill="none" stroke="{BLUE}" stroke-width="3" '
                        f'stroke-linejoin="round" stroke-linecap="round"/>'])


PARTS = {"head": head, "ear": ear, "body": body, "paw": paw, "tail": tail, "eye": eye, "eye_shut": eye_shut,
         "eye_sleepy": eye_sleepy}
SIZES = {"head": [144, 96], "ear": [40, 44], "body": [112, 100], "paw": [34, 28], "tail": list(TAIL_SIZE),
         "eye": [22, 26], "eye_shut": [22, 26], "eye_sleepy": [22, 26]}

# --- the skeleton (y up, origin under the keyboard's middle) ---
BONES = [
    {"name": "root"},
    {"name": "body", "parent": "root", "at": [0, 6]},
    {"name": "tail", "parent": "body", "at": [38, 14]},
    {"name": "head", "parent": "body", "at": [0, 70]},
    {"name": "ear_l", "parent": "head", "at": [-34, 60]},
    {"name": "ear_r", "parent": "head", "at": [34, 60]},
    {"name": "eye_l", "parent": "head", "at": [-24, 36]},
    {"name": "eye_r", "parent": "head", "at": [24, 36]},
    {"name": "zzz", "parent": "head", "at": [62, 66]},
    {"name": "paw_l", "parent": "body", "at": [-26, 24]},
    {"name": "paw_r", "parent": "body", "at": [26, 24]},
]
# Back to front.
SLOTS = [
    {"name": "tail", "bone": "tail", "shows": "tail"},
    {"name": "body", "bone": "body", "shows": "body"},
    {"name": "ear_l", "bone": "ear_l", "shows": "ear"},
    {"name": "ear_r", "bone": "ear_r", "shows": "ear"},
    {"name": "head", "bone": "head", "shows": "head"},
    {"name": "eye_l", "bone": "eye_l", "shows": "eye"},
    {"name": "eye_r", "bone": "eye_r", "shows": "eye"},
    {"name": "zzz", "bone": "zzz"},
    {"name": "keyboard", "bone": "root", "shows": "keyboard"},
    {"name": "paw_l", "bone": "paw_l", "shows": "paw"},
    {"name": "paw_r", "bone": "paw_r", "shows": "paw"},
]


def skin(name, look):
    s = look["suffix"]
    def part(slot, part_name, sprite, at=(0, 0), scale=None):
        p = {"slot": slot, "name": part_name, "sprite": f"Art/Cat/{sprite}_{s}.svg", "at": list(at),
             "size": SIZES[sprite]}
        if scale:
            p["scale"] = scale
        return p
    parts = [part("tail", "tail", "tail", (TAIL_SIZE[0] / 2 - TAIL_BASE[0], TAIL_BASE[1] - TAIL_SIZE[1] / 2)), part("body", "body", "body", (0, 50)),
             part("ear_l", "ear", "ear", (0, 14)), part("ear_r", "ear", "ear", (0, 14), [-1, 1]),
             part("head", "head", "head", (0, 38)), part("paw_l", "paw", "paw"), part("paw_r", "paw", "paw")]
    for slot in ("eye_l", "eye_r"):
        for e in ("eye", "eye_shut", "eye_sleepy"):
            parts.append(part(slot, e, e, scale=[-1, 1] if (slot, e) == ("eye_r", "eye_sleepy") else None))
    if name == "default":
        parts.append({"slot": "keyboard", "name": "keyboard", "sprite": "Art/Cat/keyboard.svg", "at": [0, 16]})
        parts.append({"slot": "zzz", "name": "zzz", "sprite": "Art/Cat/zzz.svg"})
    return {"name": name, "parts": parts}


SMOOTH = [0.42, 0, 0.58, 1]


def keys(*pairs, ease=SMOOTH):
    out = []
    for t, v in pairs:
        k = {"t": t, "v": v}
        if ease is not None and not isinstance(v, str) and v is not None:
            k["ease"] = ease
        out.append(k)
    return out


def bone(name, prop, *pairs, ease=SMOOTH):
    return {"bone": name, "property": prop, "keys": keys(*pairs, ease=ease)}


def slot(name, prop, *pairs, ease=SMOOTH):
    return {"slot": name, "property": prop, "keys": keys(*pairs, ease=ease)}


def blink(*spans):
    """Eye keys shutting both eyes over each (start, end)."""
    pairs = [(0, "eye")]
    for a, b in spans:
        pairs += [(a, "eye_shut"), (b, "eye")]
    return [slot("eye_l", "shows", *pairs), slot("eye_r", "shows", *pairs)]


def breathe(period, low=(1, 1), high=(1.0, 1.035)):
    return bone("body", "scale", (0, list(low)), (period / 2, list(high)), (period, list(low)))


ANIMATIONS = [
    {"name": "idle", "timelines": [
        breathe(2.4),
        bone("head", "turn", (0, 0), (1.2, 2), (2.4, 0)),
        bone("tail", "turn", (0, 0), (0.8, 10), (1.6, -6), (2.4, 0)),
        bone("ear_r", "turn", (0, 0), (1.5, 0), (1.6, -12), (1.75, 0), (2.4, 0)),
        *blink((1.9, 2.04)),
    ]},
    {"name": "idle_look", "timelines": [
        breathe(3.2),
        bone("head", "turn", (0, 0), (0.5, 7), (1.4, 7), (1.9, -5), (2.7, -5), (3.2, 0)),
        bone("eye_l", "move", (0, [0, 0]), (0.5, [-2.5, 1.5]), (1.4, [-2.5, 1.5]), (1.9, [2.5, 0.5]),
             (2.7, [2.5, 0.5]), (3.2, [0, 0])),
        bone("eye_r", "move", (0, [0, 0]), (0.5, [-2.5, 1.5]), (1.4, [-2.5, 1.5]), (1.9, [2.5, 0.5]),
             (2.7, [2.5, 0.5]), (3.2, [0, 0])),
        bone("ear_l", "turn", (0, 0), (0.9, 0), (1.0, 14), (1.15, 0), (1.25, 10), (1.4, 0), (3.2, 0)),
        bone("tail", "turn", (0, 0), (0.8, 16), (1.6, -10), (2.4, 16), (3.2, 0)),
        *blink((0.3, 0.42), (2.2, 2.34)),
    ]},
    # Each half of the tap presses both paws, so a tap started again every 0.15 s still types
    # with both.
    {"name": "type", "timelines": [
        bone("paw_l", "move", (0, [0, 0]), (0.04, [-2, 13]), (0.08, [0, 0]), (0.22, [0, 0]), (0.26, [-2, 13]),
             (0.3, [0, 0])),
        bone("paw_r", "move", (0, [0, 0]), (0.07, [0, 0]), (0.11, [2, 13]), (0.15, [0, 0]), (0.19, [2, 13]),
             (0.23, [0, 0]), (0.3, [0, 0])),
        bone("paw_l", "turn", (0, 0), (0.04, -14), (0.08, 0), (0.22, 0), (0.26, -14), (0.3, 0)),
        bone("paw_r", "turn", (0, 0), (0.07, 0), (0.11, 14), (0.15, 0), (0.19, 14), (0.23, 0), (0.3, 0)),
        bone("head", "move", (0, [0, 0]), (0.04, [0, -1.5]), (0.08, [0, 0]), (0.11, [0, -1.5]), (0.15, [0, 0]),
             (0.19, [0, -1.5]), (0.23, [0, 0]), (0.26, [0, -1.5]), (0.3, [0, 0])),
        bone("eye_l", "move", (0, [0, -2]), (0.3, [0, -2])),
        bone("eye_r", "move", (0, [0, -2]), (0.3, [0, -2])),
    ]},
    {"name": "tired", "timelines": [
        breathe(3.6, low=(1.05, 0.93), high=(1.06, 0.95)),
        bone("head", "move", (0, [0, -9]), (1.8, [0, -11]), (3.6, [0, -9])),
        bone("head", "turn", (0, -7), (1.8, -9), (3.6, -7)),
        bone("ear_l", "turn", (0, 28), (3.6, 28)),
        bone("ear_r", "turn", (0, -28), (3.6, -28)),
        bone("tail", "turn", (0, -44), (1.8, -40), (3.6, -44)),
        bone("paw_l", "move", (0, [2, -3]), (3.6, [2, -3])),
        bone("paw_r", "move", (0, [-2, -3]), (3.6, [-2, -3])),
        slot("eye_l", "shows", (0, "eye_sleepy"), (1.5, "eye_shut"), (2.7, "eye_sleepy")),
        slot("eye_r", "shows", (0, "eye_sleepy"), (1.5, "eye_shut"), (2.7, "eye_sleepy")),
        slot("zzz", "shows", (0, "zzz")),
        bone("zzz", "move", (0, [0, 0]), (3.6, [14, 24]), ease=None),
        bone("zzz", "scale", (0, [0.6, 0.6]), (3.6, [1.1, 1.1]), ease=None),
        slot("zzz", "tint", (0, [1, 1, 1, 0]), (0.6, [1, 1, 1, 1]), (2.8, [1, 1, 1, 1]), (3.4, [1, 1, 1, 0]),
             (3.6, [1, 1, 1, 0])),
    ]},
]


def main():
    os.makedirs(OUT, exist_ok=True)
    for look in LOOKS.values():
        for part, draw in PARTS.items():
            with open(os.path.join(OUT, f"{part}_{look['suffix']}.svg"), "w") as f:
                f.write(draw(look))
    with open(os.path.join(OUT, "keyboard.svg"), "w") as f:
        f.write(keyboard())
    with open(os.path.join(OUT, "zzz.svg"), "w") as f:
        f.write(zzz())
    skeleton = {"mixDuration": 0.15, "bones": BONES, "slots": SLOTS,
                "skins": [skin(name, look) for name, look in LOOKS.items()], "animations": ANIMATIONS}
    with open(os.path.join(OUT, "Cat.skeleton"), "w") as f:
        json.dump(skeleton, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
