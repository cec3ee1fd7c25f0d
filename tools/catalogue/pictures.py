#!/usr/bin/env python3
"""Draws the catalogue's pictures as SVG in one flat style: white casings with a grey
outline, dark grilles, one blue accent. Run it after adding a picture name to the data and
commit the SVG files it writes; the build renders them into the program folder's bmp/.

    pictures.py <data/bmp folder>
"""

import os
import sys

CASE, LINE, GRILLE, ACCENT, PIPE, LIGHT = "#f4f6f8", "#5b6670", "#3c444c", "#1f6fb2", "#b87333", "#dfe5ea"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def rect(x, y, w, h, fill=CASE, stroke=LINE, rx=4, sw=2):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}"/>\n')


def line(x1, y1, x2, y2, stroke=GRILLE, sw=2):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}"/>\n'


def circle(cx, cy, r, fill=CASE, stroke=LINE, sw=2):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>\n'


def slats(x, y, w, h, n, vertical=False):
    out = ""
    for i in range(1, n + 1):
        if vertical:
            xi = x + w * i / (n + 1)
            out += line(xi, y, xi, y + h, sw=1.5)
        else:
            yi = y + h * i / (n + 1)
            out += line(x, yi, x + w, yi, sw=1.5)
    return out


def fan(cx, cy, r):
    out = circle(cx, cy, r, fill=LIGHT)
    for i in range(-2, 3):
        out += line(cx - r * 0.9, cy + i * r / 3, cx + r * 0.9, cy + i * r / 3, sw=1.5)
    return out + circle(cx, cy, r * 0.2, fill=GRILLE, stroke=GRILLE)


def led(x, y):
    return circle(x, y, 3, fill=ACCENT, stroke=ACCENT, sw=1)


# --- indoor units, 160 x 120 ---------------------------------------------------------------

def wall():
    return (rect(10, 35, 140, 45, rx=10) + rect(22, 68, 116, 8, fill=LIGHT, rx=3)
            + slats(22, 68, 116, 8, 1) + led(130, 48))


def cassette(size):
    m = (160 - size) / 2
    t = (120 - size) / 2
    s = size
    return (rect(m, t, s, s, rx=3) + rect(m + s * 0.3, t + s * 0.3, s * 0.4, s * 0.4, fill=LIGHT, rx=2)
            + slats(m + s * 0.3, t + s * 0.3, s * 0.4, s * 0.4, 4)
            + rect(m + s * 0.1, t + s * 0.08, s * 0.8, s * 0.08, fill=GRILLE, rx=2)
            + rect(m + s * 0.1, t + s * 0.84, s * 0.8, s * 0.08, fill=GRILLE, rx=2)
            + rect(m + s * 0.08, t + s * 0.1, s * 0.08, s * 0.8, fill=GRILLE, rx=2)
            + rect(m + s * 0.84, t + s * 0.1, s * 0.08, s * 0.8, fill=GRILLE, rx=2) + led(m + s * 0.78, t + s * 0.78))


def duct(height, flange):
    y = 60 - height / 2
    out = rect(30, y, 100, height, rx=2)
    out += rect(10, y + 4, 20, height - 8, fill=LIGHT, rx=1) + slats(10, y + 4, 20, height - 8, 3, True)
    out += rect(130, y + 4, 20, height - 8, fill=LIGHT, rx=1)
    if flange:
        out += rect(36, y - 8, 88, 8, fill=LIGHT, rx=1)
    return out + led(120, y + height - 8)


def ceiling_floor():
    return (rect(10, 40, 140, 40, rx=6) + rect(18, 66, 124, 10, fill=LIGHT, rx=3)
            + slats(18, 66, 124, 10, 1) + led(135, 50))


def floor_standing():
    return (rect(50, 10, 60, 100, rx=6) + rect(58, 18, 44, 20, fill=LIGHT, rx=2)
            + slats(58, 18, 44, 20, 3) + rect(58, 70, 44, 32, fill=LIGHT, rx=2)
            + slats(58, 70, 44, 32, 5) + led(100, 50))


def fresh_air():
    return (duct(50, False) + circle(80, 60, 14, fill=LIGHT)
            + f'<path d="M72 60 h16 M82 54 l6 6 l-6 6" fill="none" stroke="{ACCENT}" stroke-width="2.5"/>\n')


# --- outdoor units ---------------------------------------------------------------------------

def outdoor(fans, width, height=100, water=False):
    x = (160 - width) / 2
    y = 115 - height
    out = rect(x, y, width, height, rx=3)
    if water:
        out += rect(x + 10, y + 12, width - 20, height * 0.4, fill=LIGHT, rx=2)
        out += slats(x + 10, y + 12, width - 20, height * 0.4, 4)
        out += circle(x + 22, y + height - 16, 6, fill=ACCENT, stroke=ACCENT)
        out += circle(x + width - 22, y + height - 16, 6, fill=PIPE, stroke=PIPE)
        return out
    if fans and height > width * 0.9:
        r = min(width / (2 * fans) - 6, height * 0.26)
        for i in range(fans):
            out += fan(x + width * (2 * i + 1) / (2 * fans), y + r + 10, r)
        out += rect(x + 8, y + 2 * r + 20, width - 16, height - 2 * r - 28, fill=LIGHT, rx=2)
        out += slats(x + 8, y + 2 * r + 20, width - 16, height - 2 * r - 28, 5)
    else:
        r = min(height, width / fans) / 2 - 10
        for i in range(fans):
            out += fan(x + 10 + r + i * (2 * r + 10), y + height / 2, r)
    return out + rect(x + width - 16, y + 8, 8, 14, fill=ACCENT, stroke=ACCENT, rx=1)


def recovery():
    # the three-pipe badge stands clear of the casing, left of it
    return (outdoor(2, 110) + rect(2, 95, 20, 20, fill=LIGHT, rx=2)
            + "".join(line(5, y, 19, y, PIPE) for y in (100, 105, 110)))


def combination_row(n, w, h):
    unit = (w - 20 - (n - 1) * 8) / n
    top, height = h * 0.25, h * 0.7
    # the fan fits the module whether the row is wide and low or narrow and tall
    r = min(unit * 0.25, height * 0.3)
    out = ""
    for i in range(n):
        x = 10 + i * (unit + 8)
        out += rect(x, top, unit, height, rx=3)
        out += fan(x + unit / 2, top + r + 8, r)
    return out


def gas_pipes(n, w, h):
    unit = (w - 20 - (n - 1) * 8) / n
    out = combination_row(n, w, h * 0.7)
    ypipe = h * 0.85
    out += line(10 + unit / 2, ypipe, w - 10, ypipe, PIPE, 4)
    for i in range(n):
        x = 10 + i * (unit + 8) + unit / 2
        out += line(x, h * 0.66, x, ypipe, PIPE, 4)
    return out


# --- controllers, 96 x 96 -------------------------------------------------------------------

def wired(touch):
    out = rect(23, 18, 50, 60, rx=6) + rect(31, 26, 34, 24 if not touch else 40, fill=ACCENT, stroke=GRILLE, rx=2)
    if not touch:
        out += circle(38, 63, 5) + circle(58, 63, 5)
    return out


def wireless():
    return (rect(34, 10, 28, 76, rx=12) + rect(39, 18, 18, 14, fill=ACCENT, stroke=GRILLE, rx=2)
            + "".join(circle(42 + 12 * (i % 2), 44 + 10 * (i // 2), 3.5) for i in range(6)))


def hotel():
    return rect(20, 18, 56, 60, rx=6) + rect(34, 30, 28, 6, fill=GRILLE, rx=2) + rect(38, 44, 20, 26, fill=ACCENT, stroke=GRILLE, rx=2)


def central(touch):
    out = rect(12, 22, 72, 52, rx=4) + rect(18, 28, 44 if not touch else 60, 40, fill=ACCENT, stroke=GRILLE, rx=2)
    if not touch:
        out += "".join(rect(68, 30 + 12 * i, 10, 8, fill=LIGHT, rx=1) for i in range(3))
    return out


def gateway(label):
    return (rect(14, 30, 68, 36, rx=4) + "".join(led(24 + 10 * i, 40) for i in range(3))
            + "".join(rect(22 + 14 * i, 52, 10, 8, fill=GRILLE, rx=1) for i in range(4))
            + f'<text x="72" y="44" font-family="Liberation Sans, Arial, sans-serif" font-size="9" '
              f'text-anchor="end" fill="{GRILLE}">{label}</text>\n')


def link(kind, w=240, h=80):
    """A controller linked by its bus to a row of indoor units."""
    out = rect(8, 20, 40, 40, rx=4)
    if kind == "bms":
        out += rect(14, 28, 28, 24, fill=GRILLE, rx=2)
    else:
        out += rect(14, 28, 28, 18, fill=ACCENT, stroke=GRILLE, rx=2)
    out += line(48, 40, w - 14, 40, ACCENT, 3)
    for i in range(4):
        x = 70 + i * 42
        out += line(x + 15, 40, x + 15, 52, ACCENT, 3) + rect(x, 52, 30, 14, rx=3)
    if kind == "network":
        out += circle(w - 22, 24, 12, fill=LIGHT) + line(w - 34, 24, w - 10, 24, LINE, 1.5) + line(w - 22, 12, w - 22, 36, LINE, 1.5)
    return out


# --- piping parts, fixed names of the piping editor, 100 x 48 ----------------------------------

def branch_joint():
    return (f'<path d="M8 24 H44 C56 24 60 10 72 10 H92 M44 24 C56 24 60 38 72 38 H92" fill="none" '
            f'stroke="{PIPE}" stroke-width="5"/>\n' + circle(44, 24, 5, fill=PIPE, stroke=PIPE))


def distributor():
    out = line(4, 24, 30, 24, PIPE, 5) + rect(30, 8, 40, 32, rx=3)
    for i in range(4):
        out += line(70, 12 + 8 * i, 96, 12 + 8 * i, PIPE, 3)
    return out + led(50, 24)


def ms_box():
    out = rect(30, 6, 40, 36, rx=3) + rect(36, 12, 28, 8, fill=LIGHT, rx=1)
    for i in range(3):
        out += line(4, 14 + 10 * i, 30, 14 + 10 * i, PIPE, 3)
    return out + line(70, 24, 96, 24, PIPE, 4) + led(62, 34)


# name: ((width, height) of the bitmap in the program folder, drawing)
PICTURES = {
    "mp2": ((100, 48), branch_joint),
    "mp4": ((100, 48), distributor),
    "ms": ((100, 48), ms_box),
    "wall": ((160, 120), wall),
    "cassette4": ((160, 120), lambda: cassette(100)),
    "cassette_compact": ((160, 120), lambda: cassette(80)),
    "duct_slim": ((160, 120), lambda: duct(30, False)),
    "duct_medium": ((160, 120), lambda: duct(44, True)),
    "duct_high": ((160, 120), lambda: duct(64, True)),
    "ceiling_floor": ((160, 120), ceiling_floor),
    "floor_standing": ((160, 120), floor_standing),
    "fresh_air": ((160, 120), fresh_air),
    "out_single": ((160, 120), lambda: outdoor(1, 80)),
    "out_double": ((160, 120), lambda: outdoor(2, 120)),
    "out_recovery": ((160, 120), recovery),
    "out_combination": ((160, 120), lambda: combination_row(3, 160, 120)),
    "out_water": ((160, 120), lambda: outdoor(0, 90, 80, water=True)),
    "out_mini": ((160, 120), lambda: outdoor(2, 110, 70)),
    "out_multi": ((160, 120), lambda: outdoor(1, 110, 60)),
    "combination2": ((320, 160), lambda: combination_row(2, 320, 160)),
    "combination3": ((320, 160), lambda: combination_row(3, 320, 160)),
    "combination4": ((320, 160), lambda: combination_row(4, 320, 160)),
    "gaspipe2": ((320, 160), lambda: gas_pipes(2, 320, 160)),
    "gaspipe3": ((320, 160), lambda: gas_pipes(3, 320, 160)),
    "gaspipe4": ((320, 160), lambda: gas_pipes(4, 320, 160)),
    "ctrl_wired": ((96, 96), lambda: wired(False)),
    "ctrl_touch": ((96, 96), lambda: wired(True)),
    "ctrl_wireless": ((96, 96), wireless),
    "ctrl_hotel": ((96, 96), hotel),
    "ctrl_central": ((96, 96), lambda: central(False)),
    "ctrl_central_touch": ((96, 96), lambda: central(True)),
    "ctrl_gateway": ((96, 96), lambda: gateway("NET")),
    "ctrl_bms": ((96, 96), lambda: gateway("BMS")),
    "link_central": ((240, 80), lambda: link("central")),
    "link_network": ((240, 80), lambda: link("network")),
    "link_bms": ((240, 80), lambda: link("bms")),
}


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    with open(os.path.join(argv[1], "pictures.txt"), "w", encoding="utf-8") as index:
        index.write("# drawing, bitmap name, width, height: written by tools/catalogue/pictures.py\n")
        for name, ((w, h), draw) in PICTURES.items():
            with open(os.path.join(argv[1], name + ".svg"), "w", encoding="utf-8") as f:
                f.write(svg(w, h, draw()))
            index.write(f"{name}.svg {name}.bmp {w} {h}\n")
            if name.startswith("ctrl_"):
                # "_" + picture: the larger picture of the controller's hover tip
                index.write(f"{name}.svg _{name}.bmp {2 * w} {2 * h}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
