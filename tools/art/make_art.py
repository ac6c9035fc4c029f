#!/usr/bin/env python3
"""Draws the generated art set and the generated sound clips of the shipped content.

    python3 tools/art/make_art.py            # writes assets/Art/ and assets/Audio/
    python3 tools/art/make_art.py --check    # fails when a written file would change

Every sprite address the content describes (its asset catalogue entries of kind
"Sprite") gets one small PNG under assets/Art/ and an entry in assets/Art/sprites.json;
every audio clip address gets a WAV under assets/Audio/ and an entry in
assets/Audio/clips.json. docs/architecture/art.md describes both manifests. The
content test ArtContentTest fails when an address has no entry, so a new sprite or
clip in the content is added here (SPRITES / CLIPS) and the script run again.
Standard library only; the output is the same on every run.
"""

import argparse
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the script
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from canvas import Canvas, rgb, shade  # noqa: E402
import sounds  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')

WHITE = rgb('#ffffff')
INK = rgb('#2b2233')
OUTLINE = rgb('#1d1626', 200)
GOLD = rgb('#f4c430')
SILVER = rgb('#c7ccd6')
RED = rgb('#e0443c')
GREEN = rgb('#43c25a')
BLUE = rgb('#3f8fe0')
PURPLE = rgb('#9b59d0')
ORANGE = rgb('#f08c2a')
ICE = rgb('#9fe3ff')
WOOD = rgb('#a8703a')
STONE = rgb('#8e8e96')

RARITY = [rgb('#9aa3ad'), rgb('#3f8fe0'), rgb('#9b59d0'), rgb('#f4a62a')]


# ---- drawing helpers ----

def badge(c, colour, radius_share=0.42):
    """A round icon plate with a dark rim and a soft highlight."""
    cx, cy, r = c.w / 2, c.h / 2, c.w * radius_share
    c.circle(cx, cy + 1, r + 1.5, OUTLINE)
    c.circle(cx, cy, r, colour)
    c.circle(cx - r * 0.3, cy - r * 0.35, r * 0.35, shade(colour, 1.35)[:3] + (120,))


def coin(c, colour, label=None):
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.4
    c.circle(cx, cy + 1.5, r + 1.5, OUTLINE)
    c.circle(cx, cy, r, shade(colour, 0.8))
    c.circle(cx, cy, r * 0.78, colour)
    c.circle(cx - r * 0.3, cy - r * 0.3, r * 0.22, shade(colour, 1.5)[:3] + (160,))
    if label:
        c.text(label, cx, cy, max(1, c.w // 24), shade(colour, 0.55))


def gem(c, colour):
    w, h = c.w, c.h
    top, mid, bot = h * 0.2, h * 0.4, h * 0.85
    pts = [(w * 0.3, top), (w * 0.7, top), (w * 0.88, mid), (w * 0.5, bot), (w * 0.12, mid)]
    c.polygon([(x, y + 1.5) for x, y in pts], OUTLINE)
    c.polygon(pts, colour)
    c.polygon([(w * 0.3, top), (w * 0.7, top), (w * 0.6, mid), (w * 0.4, mid)], shade(colour, 1.4))
    c.polygon([(w * 0.4, mid), (w * 0.6, mid), (w * 0.5, bot)], shade(colour, 0.8))


def bolt(c, colour, scale=1.0):
    w, h = c.w, c.h
    s = scale
    pts = [(0.58, 0.08), (0.25, 0.55), (0.47, 0.55), (0.38, 0.92), (0.75, 0.42), (0.53, 0.42), (0.66, 0.08)]
    pts = [(w * (0.5 + (x - 0.5) * s), h * (0.5 + (y - 0.5) * s)) for x, y in pts]
    c.polygon([(x, y + 1.5) for x, y in pts], OUTLINE)
    c.polygon(pts, colour)


def heart(c, colour):
    w, h = c.w, c.h
    c.circle(w * 0.36, h * 0.4, w * 0.18, colour)
    c.circle(w * 0.64, h * 0.4, w * 0.18, colour)
    c.polygon([(w * 0.2, h * 0.48), (w * 0.8, h * 0.48), (w * 0.5, h * 0.84)], colour)


def sword(c, colour):
    w, h = c.w, c.h
    c.line(w * 0.28, h * 0.72, w * 0.78, h * 0.22, w * 0.12, SILVER)
    c.line(w * 0.18, h * 0.6, w * 0.4, h * 0.82, w * 0.08, colour)
    c.line(w * 0.16, h * 0.84, w * 0.3, h * 0.7, w * 0.08, WOOD)


def snowflake(c, colour):
    w, h = c.w, c.h
    for k in range(3):
        a = k * math.pi / 3
        dx, dy = math.cos(a) * w * 0.36, math.sin(a) * h * 0.36
        c.line(w / 2 - dx, h / 2 - dy, w / 2 + dx, h / 2 + dy, w * 0.07, colour)
    c.circle(w / 2, h / 2, w * 0.08, colour)


def bomb(c, colour):
    w, h = c.w, c.h
    c.circle(w * 0.46, h * 0.58, w * 0.3, colour)
    c.circle(w * 0.37, h * 0.5, w * 0.08, rgb('#ffffff', 110))
    c.rect(w * 0.56, h * 0.2, w * 0.16, h * 0.16, STONE, 2)
    c.line(w * 0.66, h * 0.22, w * 0.8, h * 0.1, w * 0.05, WOOD)
    c.star(w * 0.82, h * 0.09, w * 0.09, w * 0.04, ORANGE)


def arrow_shaft(c, colour=SILVER):
    w, h = c.w, c.h
    c.line(w * 0.2, h * 0.8, w * 0.72, h * 0.28, w * 0.07, WOOD)
    c.arrow(w * 0.74, h * 0.26, -math.pi / 4, w * 0.32, colour)
    c.line(w * 0.16, h * 0.74, w * 0.26, h * 0.84, w * 0.06, RED)


def cannon(c, colour=STONE):
    w, h = c.w, c.h
    c.line(w * 0.3, h * 0.62, w * 0.74, h * 0.34, w * 0.24, colour)
    c.circle(w * 0.76, h * 0.33, w * 0.1, shade(colour, 0.6))
    c.circle(w * 0.34, h * 0.7, w * 0.17, WOOD)
    c.circle(w * 0.34, h * 0.7, w * 0.06, shade(WOOD, 0.6))


def chevrons(c, colour, count=2):
    w, h = c.w, c.h
    for i in range(count):
        x = w * (0.3 + i * 0.22)
        c.line(x, h * 0.28, x + w * 0.16, h * 0.5, w * 0.09, colour)
        c.line(x + w * 0.16, h * 0.5, x, h * 0.72, w * 0.09, colour)


def turn_arrow(c, colour):
    w, h = c.w, c.h
    c.ring(w / 2, h / 2, w * 0.32, w * 0.09, colour)
    c.rect(w * 0.5, h * 0.1, w * 0.4, h * 0.3, (0, 0, 0, 0))
    c.arrow(w * 0.62, h * 0.2, 0.0, w * 0.3, colour)


def rocket(c, colour=SILVER):
    w, h = c.w, c.h
    c.polygon([(w * 0.5, h * 0.1), (w * 0.64, h * 0.35), (w * 0.64, h * 0.72), (w * 0.36, h * 0.72),
               (w * 0.36, h * 0.35)], colour)
    c.circle(w * 0.5, h * 0.42, w * 0.07, BLUE)
    c.polygon([(w * 0.36, h * 0.55), (w * 0.22, h * 0.78), (w * 0.36, h * 0.72)], RED)
    c.polygon([(w * 0.64, h * 0.55), (w * 0.78, h * 0.78), (w * 0.64, h * 0.72)], RED)
    c.polygon([(w * 0.42, h * 0.72), (w * 0.58, h * 0.72), (w * 0.5, h * 0.92)], ORANGE)


def balls(c, colour, count):
    w, h = c.w, c.h
    spots = {1: [(0.5, 0.5)], 3: [(0.32, 0.62), (0.68, 0.62), (0.5, 0.32)]}[count]
    r = w * (0.3 if count == 1 else 0.18)
    for x, y in spots:
        c.circle(w * x, h * y + 1, r + 1, OUTLINE)
        c.circle(w * x, h * y, r, colour)
        c.circle(w * x - r * 0.35, h * y - r * 0.35, r * 0.3, rgb('#ffffff', 140))


def up_arrow(c, colour):
    c.arrow(c.w / 2, c.h / 2, -math.pi / 2, c.h * 0.7, colour)


def plate_icon(draw, plate):
    """An icon: `draw(c)` on a round plate of colour `plate`."""
    def make(c):
        badge(c, plate, 0.46)
        draw(c)
    return make


def card_back(colour):
    def make(c):
        c.rect(1, 1, c.w - 2, c.h - 2, OUTLINE, 6)
        c.rect(2, 2, c.w - 4, c.h - 4, colour, 5)
        c.frame(5, 5, c.w - 10, c.h - 10, shade(colour, 1.4), 2, 3)
        c.star(c.w / 2, c.h / 2, c.w * 0.22, c.w * 0.1, shade(colour, 1.5))
    return make


def rarity_bg(colour):
    def make(c):
        c.rect(0, 0, c.w, c.h, shade(colour, 0.55), 6)
        c.rect(2, 2, c.w - 4, c.h - 4, colour, 5)
        c.rect(4, 4, c.w - 8, (c.h - 8) * 0.45, shade(colour, 1.25)[:3] + (120,), 4)
    return make


def quality_frame(colour):
    def make(c):
        c.frame(0, 0, c.w, c.h, shade(colour, 0.6), 6, 6)
        c.frame(1, 1, c.w - 2, c.h - 2, colour, 4, 5)
    return make


def background(sky, ground, detail):
    def make(c):
        h = c.h
        for y in range(h):
            t = y / (h - 1)
            top, bottom = sky
            col = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,)
            c.rect(0, y, c.w, 1, col)
        c.rect(0, h * 0.72, c.w, h * 0.28, ground)
        c.rect(0, h * 0.72, c.w, 2, shade(ground, 1.2))
        detail(c)
    return make


def forest_detail(c):
    for x in (0.15, 0.5, 0.85):
        c.polygon([(c.w * x, c.h * 0.52), (c.w * (x + 0.12), c.h * 0.74), (c.w * (x - 0.12), c.h * 0.74)],
                  rgb('#2f7a3a'))


def desert_detail(c):
    c.circle(c.w * 0.75, c.h * 0.2, c.w * 0.12, rgb('#fff0a0'))
    c.ellipse(c.w * 0.3, c.h * 0.74, c.w * 0.35, c.h * 0.06, rgb('#d9a94f'))


def snow_detail(c):
    c.polygon([(c.w * 0.1, c.h * 0.72), (c.w * 0.4, c.h * 0.45), (c.w * 0.7, c.h * 0.72)], rgb('#e8f4ff'))
    for x, y in ((0.2, 0.2), (0.6, 0.12), (0.8, 0.35), (0.35, 0.33)):
        c.circle(c.w * x, c.h * y, 1.2, WHITE)


def map_image(ground, road):
    def make(c):
        c.rect(0, 0, c.w, c.h, ground)
        c.polygon([(c.w * 0.35, 0), (c.w * 0.65, 0), (c.w * 0.8, c.h), (c.w * 0.2, c.h)], road)
        c.line(c.w * 0.5, c.h * 0.05, c.w * 0.5, c.h * 0.95, 1.5, shade(road, 1.3))
    return make


# The notch of a bonus board points this way (the digit of its picture's name).
NOTCH_ANGLES = {0: -math.pi / 2, 1: -math.pi / 4, 2: math.pi / 4, 3: 3 * math.pi / 4, 4: -3 * math.pi / 4}
LEVEL_COLOURS = ['#7fbf5a', '#4fb0a8', '#4f88d0', '#7a63d0', '#b65ac8', '#d05a8a', '#e06a3a', '#e0a02a',
                 '#f0d030']


def bonus_board(notch, level):
    def make(c):
        colour = rgb(LEVEL_COLOURS[level - 1])
        w, h = c.w, c.h
        c.rect(3, 4, w - 6, h - 6, OUTLINE, 10)
        c.rect(3, 3, w - 6, h - 6, colour, 10)
        c.rect(7, 7, w - 14, h * 0.3, shade(colour, 1.3)[:3] + (130,), 6)
        a = NOTCH_ANGLES[notch]
        ax, ay = w / 2 + math.cos(a) * w * 0.3, h / 2 + math.sin(a) * h * 0.3
        c.arrow(ax, ay, a, w * 0.28, WHITE)
        c.text(str(level), w / 2, h / 2 + 3, 4, WHITE, OUTLINE)
    return make


def gear_piece(colour, symbol):
    def make(c):
        w, h = c.w, c.h
        cx, cy = w / 2, h / 2
        teeth = []
        for i in range(16):
            a = i * math.pi / 8
            r = w * (0.46 if i % 2 == 0 else 0.38)
            for da in (-0.14, 0.14):
                teeth.append((cx + r * math.cos(a + da), cy + r * math.sin(a + da)))
        c.polygon(teeth, shade(colour, 0.6))
        c.circle(cx, cy, w * 0.34, colour)
        c.circle(cx, cy, w * 0.24, shade(colour, 1.25))
        symbol(c)
    return make


def goods(symbol, colour):
    def make(c):
        c.rect(c.w * 0.14, c.h * 0.2, c.w * 0.72, c.h * 0.64, OUTLINE, 5)
        c.rect(c.w * 0.16, c.h * 0.18, c.w * 0.68, c.h * 0.62, colour, 5)
        symbol(c)
    return make


def small(draw, share=0.6):
    """`draw` on a canvas `share` of the size, centred."""
    def make(c):
        inner = Canvas(int(c.w * share), int(c.h * share))
        draw(inner)
        ox, oy = (c.w - inner.w) // 2, (c.h - inner.h) // 2
        for y in range(inner.h):
            for x in range(inner.w):
                r, g, b, a = inner.px[y * inner.w + x]
                if a > 0:
                    c.blend(ox + x, oy + y, (r / a, g / a, b / a, a * 255))
    return make


def belt_cell(c):
    c.rect(1, 1, c.w - 2, c.h - 2, rgb('#3b3f48'), 4)
    c.frame(1, 1, c.w - 2, c.h - 2, rgb('#5b616e'), 3, 4)
    chevrons(c, rgb('#f2c744'), 2)


def belt_theme(colour):
    def make(c):
        c.rect(0, 0, c.w, c.h, shade(colour, 0.7))
        for i in range(4):
            y = c.h * (0.125 + i * 0.25)
            c.rect(0, y - 2, c.w, 4, colour)
        c.rect(0, 0, c.w, 3, shade(colour, 0.45))
        c.rect(0, c.h - 3, c.w, 3, shade(colour, 0.45))
    return make


def road(c):
    c.rect(0, 0, c.w, c.h, rgb('#2d3038'), 12)
    c.frame(0, 0, c.w, c.h, rgb('#6d7482'), 4, 12)
    c.rect(14, 14, c.w - 28, c.h - 28, rgb('#20232a', 0), 6)


def cargo(on):
    def make(c):
        w, h = c.w, c.h
        c.rect(w * 0.14, h * 0.2, w * 0.72, h * 0.66, OUTLINE, 4)
        c.rect(w * 0.16, h * 0.18, w * 0.68, h * 0.64, WOOD, 4)
        c.line(w * 0.2, h * 0.22, w * 0.8, h * 0.78, w * 0.06, shade(WOOD, 0.7))
        c.line(w * 0.8, h * 0.22, w * 0.2, h * 0.78, w * 0.06, shade(WOOD, 0.7))
        c.circle(w * 0.78, h * 0.24, w * 0.1, GREEN if on else STONE)
    return make


def claw(c):
    w, h = c.w, c.h
    c.rect(w * 0.4, 0, w * 0.2, h * 0.4, STONE)
    c.line(w * 0.5, h * 0.4, w * 0.25, h * 0.75, w * 0.1, SILVER)
    c.line(w * 0.25, h * 0.75, w * 0.38, h * 0.92, w * 0.1, SILVER)
    c.line(w * 0.5, h * 0.4, w * 0.75, h * 0.75, w * 0.1, SILVER)
    c.line(w * 0.75, h * 0.75, w * 0.62, h * 0.92, w * 0.1, SILVER)


def rod(c):
    c.rect(1, 0, c.w - 2, c.h, STONE, 2)
    c.rect(c.w / 2 - 1, 0, 2, c.h, SILVER)


def ad_cover(c):
    c.rect(2, 2, c.w - 4, c.h - 4, rgb('#20242c', 220), 8)
    c.polygon([(c.w * 0.38, c.h * 0.26), (c.w * 0.38, c.h * 0.58), (c.w * 0.66, c.h * 0.42)], WHITE)
    c.text('AD', c.w / 2, c.h * 0.76, 3, GOLD)


def tip(c):
    c.arrow(c.w / 2, c.h / 2, 0.0, c.w * 0.8, WHITE)


def gate(colour, mark):
    def make(c):
        w, h = c.w, c.h
        c.rect(2, h * 0.1, w - 4, h * 0.8, shade(colour, 0.6), 4)
        for row in range(3):
            for col in range(3):
                off = (w - 8) / 6 if row % 2 else 0
                x = 4 + col * (w - 8) / 3 + off - ((w - 8) / 6 if row % 2 and col == 2 else 0)
                c.rect(x, h * 0.12 + row * h * 0.26, (w - 8) / 3 - 2, h * 0.24, colour, 2)
        mark(c)
    return make


def ice_cracks(level):
    def make(c):
        w, h = c.w, c.h
        c.rect(2, 2, w - 4, h - 4, rgb('#bdeeff', 150), 8)
        c.frame(2, 2, w - 4, h - 4, rgb('#ffffff', 200), 3, 8)
        c.line(w * 0.2, h * 0.25, w * 0.35, h * 0.2, 2, rgb('#ffffff', 220))
        cracks = [[(0.5, 0.5, 0.3, 0.2), (0.5, 0.5, 0.75, 0.3)],
                  [(0.5, 0.5, 0.25, 0.75), (0.5, 0.5, 0.8, 0.8), (0.3, 0.2, 0.15, 0.35)],
                  [(0.75, 0.3, 0.9, 0.15), (0.25, 0.75, 0.1, 0.9), (0.5, 0.5, 0.55, 0.9)]]
        for k in range(level + 1):
            for x0, y0, x1, y1 in cracks[k]:
                c.line(w * x0, h * y0, w * x1, h * y1, 2, rgb('#3f7fa8', 220))
    return make


def apple(c):
    w, h = c.w, c.h
    c.circle(w * 0.4, h * 0.56, w * 0.26, RED)
    c.circle(w * 0.6, h * 0.56, w * 0.26, RED)
    c.circle(w * 0.4, h * 0.48, w * 0.08, rgb('#ffffff', 110))
    c.line(w * 0.5, h * 0.3, w * 0.54, h * 0.14, 3, WOOD)
    c.ellipse(w * 0.64, h * 0.2, w * 0.11, h * 0.06, GREEN)


def can_set(c):
    c.rect(3, 3, c.w - 6, c.h - 6, rgb('#43c25a', 80), 8)
    c.frame(3, 3, c.w - 6, c.h - 6, GREEN, 4, 8)


def can_not_set(c):
    c.rect(3, 3, c.w - 6, c.h - 6, rgb('#e0443c', 80), 8)
    c.frame(3, 3, c.w - 6, c.h - 6, RED, 4, 8)
    c.line(c.w * 0.3, c.h * 0.3, c.w * 0.7, c.h * 0.7, 5, RED)
    c.line(c.w * 0.7, c.h * 0.3, c.w * 0.3, c.h * 0.7, 5, RED)


def lock(c):
    w, h = c.w, c.h
    c.ring(w / 2, h * 0.4, w * 0.2, w * 0.08, SILVER)
    c.rect(w * 0.24, h * 0.42, w * 0.52, h * 0.4, GOLD, 4)
    c.circle(w / 2, h * 0.58, w * 0.06, INK)
    c.rect(w * 0.47, h * 0.6, w * 0.06, h * 0.12, INK)


SKINS = {'Default': '#e6cc33', 'Dragon': '#e6331a', 'Candy': '#ff80cc'}


def skin_part(colour_hex, part):
    colour = rgb(colour_hex)

    def make(c):
        w, h = c.w, c.h
        if part == 'tail':
            for i, (x, r, a) in enumerate(((0.3, 0.16, 90), (0.5, 0.22, 160), (0.72, 0.28, 230))):
                c.circle(w * x, h / 2, w * r, colour[:3] + (a,))
            return
        c.circle(w / 2, h / 2 + 1.5, w * 0.42, OUTLINE)
        c.circle(w / 2, h / 2, w * 0.4, colour)
        c.circle(w * 0.36, h * 0.36, w * 0.12, rgb('#ffffff', 150))
        if part == 'coin':
            c.circle(w / 2, h / 2, w * 0.2, GOLD)
            c.circle(w / 2, h / 2, w * 0.08, shade(GOLD, 0.7))
        if part == 'head':  # the chain's head looks ahead
            for x in (0.36, 0.64):
                c.circle(w * x, h * 0.46, w * 0.1, WHITE)
                c.circle(w * x, h * 0.44, w * 0.05, INK)
    return make


def plot(number, framed):
    def make(c):
        w, h = c.w, c.h
        c.rect(0, 0, w, h, rgb('#fbe9c6'), 6 if framed else 0)
        c.rect(0, h * 0.6, w, h * 0.4, rgb('#8cc56a'), 0)
        c.circle(w * 0.75, h * 0.25, w * 0.1, rgb('#f6a13a'))
        c.polygon([(w * 0.15, h * 0.6), (w * 0.35, h * 0.35), (w * 0.55, h * 0.6)], rgb('#7a6a9a'))
        if framed:
            c.frame(0, 0, w, h, rgb('#8a5a2a'), 3, 6)
        c.text(str(number + 1), w * 0.5, h * 0.8, 3, WHITE, OUTLINE)
    return make


def circle_mask(c):
    c.circle(c.w / 2, c.h / 2, c.w / 2 - 0.5, WHITE)


def ticket(c):
    c.rect(c.w * 0.14, c.h * 0.3, c.w * 0.72, c.h * 0.4, rgb('#e0443c'), 4)
    c.circle(c.w * 0.14, c.h * 0.5, c.w * 0.07, (0, 0, 0, 0))
    c.star(c.w / 2, c.h / 2, c.w * 0.14, c.w * 0.06, GOLD)


def calendar_star(c):
    c.rect(c.w * 0.2, c.h * 0.24, c.w * 0.6, c.h * 0.56, WHITE, 4)
    c.rect(c.w * 0.2, c.h * 0.24, c.w * 0.6, c.h * 0.16, RED, 4)
    c.star(c.w / 2, c.h * 0.6, c.w * 0.16, c.w * 0.07, GOLD)


def tv_play(c):
    c.rect(c.w * 0.16, c.h * 0.24, c.w * 0.68, c.h * 0.5, INK, 5)
    c.polygon([(c.w * 0.42, c.h * 0.34), (c.w * 0.42, c.h * 0.64), (c.w * 0.64, c.h * 0.49)], WHITE)
    c.line(c.w * 0.36, c.h * 0.84, c.w * 0.64, c.h * 0.84, 3, INK)


def flame(c):
    w, h = c.w, c.h
    c.polygon([(w * 0.5, h * 0.1), (w * 0.72, h * 0.5), (w * 0.66, h * 0.8), (w * 0.34, h * 0.8),
               (w * 0.28, h * 0.5)], ORANGE)
    c.polygon([(w * 0.5, h * 0.4), (w * 0.6, h * 0.62), (w * 0.56, h * 0.78), (w * 0.44, h * 0.78),
               (w * 0.4, h * 0.62)], GOLD)


def label_icon(label, colour):
    def make(c):
        c.text(label, c.w / 2, c.h / 2, max(2, c.w // 14), WHITE, shade(colour, 0.4))
    return make


def price_off(c):
    c.polygon([(c.w * 0.2, c.h * 0.45), (c.w * 0.45, c.h * 0.2), (c.w * 0.8, c.h * 0.2), (c.w * 0.8, c.h * 0.7),
               (c.w * 0.45, c.h * 0.7)], GOLD)
    c.circle(c.w * 0.38, c.h * 0.45, c.w * 0.05, INK)
    c.text('-', c.w * 0.62, c.h * 0.45, 4, INK)


def wing(c):
    for i in range(3):
        c.line(c.w * 0.25, c.h * (0.35 + i * 0.15), c.w * 0.75, c.h * (0.25 + i * 0.15), 4, WHITE)


def burst(c):
    c.star(c.w / 2, c.h / 2, c.w * 0.4, c.w * 0.18, RED, 8)
    c.star(c.w / 2, c.h / 2, c.w * 0.22, c.w * 0.1, GOLD, 8)


def card_pack(c):
    for i, colour in enumerate((BLUE, PURPLE, GOLD)):
        x = c.w * (0.22 + i * 0.1)
        y = c.h * (0.3 - i * 0.06)
        c.rect(x, y, c.w * 0.4, c.h * 0.52, OUTLINE, 3)
        c.rect(x + 1, y + 1, c.w * 0.4 - 2, c.h * 0.52 - 2, colour, 3)
    c.star(c.w * 0.62, c.h * 0.48, c.w * 0.1, c.w * 0.045, WHITE)


def coin_bag(c):
    w, h = c.w, c.h
    c.circle(w / 2, h * 0.6, w * 0.3, rgb('#b07a3a'))
    c.polygon([(w * 0.38, h * 0.2), (w * 0.62, h * 0.2), (w * 0.56, h * 0.36), (w * 0.44, h * 0.36)], rgb('#b07a3a'))
    c.line(w * 0.4, h * 0.36, w * 0.6, h * 0.36, 3, shade(WOOD, 0.6))
    c.circle(w / 2, h * 0.62, w * 0.13, GOLD)


def coins(count):
    def make(c):
        spots = [(0.5, 0.62), (0.32, 0.7), (0.68, 0.7), (0.42, 0.46), (0.6, 0.48), (0.5, 0.3)][:count]
        for x, y in sorted(spots, key=lambda p: p[1]):
            c.ellipse(c.w * x, c.h * y + 2, c.w * 0.17, c.h * 0.1, shade(GOLD, 0.6))
            c.ellipse(c.w * x, c.h * y, c.w * 0.17, c.h * 0.1, GOLD)
    return make


def clock(c):
    c.circle(c.w / 2, c.h / 2, c.w * 0.36, WHITE)
    c.ring(c.w / 2, c.h / 2, c.w * 0.36, 3, INK)
    c.line(c.w / 2, c.h / 2, c.w / 2, c.h * 0.26, 3, INK)
    c.line(c.w / 2, c.h / 2, c.w * 0.68, c.h * 0.58, 3, INK)


def target(c):
    for r, colour in ((0.4, WHITE), (0.3, RED), (0.2, WHITE), (0.1, RED)):
        c.circle(c.w / 2, c.h / 2, c.w * r, colour)


def expand(c):
    for a in (-3 * math.pi / 4, -math.pi / 4, math.pi / 4, 3 * math.pi / 4):
        c.arrow(c.w / 2 + math.cos(a) * c.w * 0.24, c.h / 2 + math.sin(a) * c.h * 0.24, a, c.w * 0.3, WHITE)


def magnifier(c):
    c.ring(c.w * 0.44, c.h * 0.44, c.w * 0.24, 4, WHITE)
    c.line(c.w * 0.6, c.h * 0.6, c.w * 0.82, c.h * 0.82, 6, WHITE)


def plus(c, colour):
    c.rect(c.w * 0.66, c.h * 0.56, c.w * 0.08, c.h * 0.3, colour)
    c.rect(c.w * 0.55, c.h * 0.67, c.w * 0.3, c.h * 0.08, colour)


def chest(colour, trim, opened):
    def make(c):
        w, h = c.w, c.h
        if opened:
            c.circle(w / 2, h * 0.45, w * 0.4, rgb('#fff4a0', 120))
            c.rect(w * 0.14, h * 0.12, w * 0.72, h * 0.2, shade(colour, 0.8), 4)
        else:
            c.rect(w * 0.14, h * 0.28, w * 0.72, h * 0.24, shade(colour, 1.15), 5)
        c.rect(w * 0.14, h * 0.48, w * 0.72, h * 0.38, OUTLINE, 4)
        c.rect(w * 0.15, h * 0.47, w * 0.7, h * 0.36, colour, 4)
        c.rect(w * 0.14, h * 0.46, w * 0.72, h * 0.06, trim)
        c.rect(w * 0.44, h * 0.42, w * 0.12, h * 0.16, trim, 2)
        if opened:
            c.star(w / 2, h * 0.36, w * 0.12, w * 0.05, GOLD)
    return make


def panel(colour):
    def make(c):
        c.rect(0, 0, c.w, c.h, shade(colour, 0.6), 8)
        c.rect(2, 2, c.w - 4, c.h - 4, colour, 7)
        c.rect(4, 4, c.w - 8, c.h * 0.35, shade(colour, 1.2)[:3] + (140,), 5)
    return make


def button(colour, radius=9, tab=False, trim=None):
    """A raised button: dark rim, a darker lower lip, the face with a light upper gloss. Sliced
    at BUTTON_BORDER, so the rim and corners keep their size however wide the button."""
    def make(c):
        w, h = c.w, c.h
        rim, face = shade(colour, 0.45), colour
        c.rect(0, 0, w, h, rim, radius)
        c.rect(1.5, 1.5, w - 3, h - 3, shade(colour, 0.7), radius - 1.5)   # the lip under the face
        c.rect(1.5, 1.5, w - 3, h - 6, face, radius - 1.5)
        c.rect(4, 3.5, w - 8, h * 0.34, shade(colour, 1.35)[:3] + (150,), radius - 4)
        if trim:
            c.frame(3.5, 3.5, w - 7, h - 9, trim, 1.2, radius - 3.5)
        if tab:  # square lower corners: a tab sits on its page
            c.rect(0, h - radius - 1, w, radius + 1, rim)
            c.rect(1.5, h - radius - 1, w - 3, radius + 1, face)
    return make


# The buttons' looks (address -> colour and shape); the content's builders pick one by the
# button's part: confirming, closing or going back, watching an advert, a page's tab, a small
# icon button.
BUTTON_SIZE = 96      # engine pixels a side, as the catalogue has it (assets/Catalog/UI.json)
BUTTON_PICTURE = 32   # picture pixels a side
BUTTON_BORDER = 10    # picture pixels each side (30 engine pixels)
BUTTONS = {
    'UI/Button/Primary': button(rgb('#43b85a')),
    'UI/Button/Secondary': button(rgb('#5f7390')),
    'UI/Button/Advert': button(rgb('#f08c2a'), trim=rgb('#ffe27a')),
    'UI/Button/Tab': button(rgb('#4f8fd0'), radius=8, tab=True),
    'UI/Button/Icon': button(rgb('#3d4a66'), radius=14),
}


# ---- the battle's units, bullets and the pipe ring ----
# Units are drawn light, with dark features: the content tints each kind with its own colour.

def creature(feature):
    def make(c):
        w, h = c.w, c.h
        c.ellipse(w / 2, h * 0.56, w * 0.42, h * 0.38, OUTLINE)
        c.ellipse(w / 2, h * 0.54, w * 0.39, h * 0.35, rgb('#f4f4f4'))
        c.ellipse(w / 2, h * 0.4, w * 0.26, h * 0.12, rgb('#ffffff', 150))
        for x in (0.38, 0.62):
            c.circle(w * x, h * 0.5, w * 0.08, WHITE)
            c.circle(w * x, h * 0.52, w * 0.045, INK)
        feature(c)
    return make


def ears(c):
    for side in (-1, 1):
        x = c.w / 2 + side * c.w * 0.36
        c.polygon([(x, c.h * 0.36), (x + side * c.w * 0.14, c.h * 0.16), (x - side * c.w * 0.02, c.h * 0.5)],
                  rgb('#d0d0d0'))


def tusks(c):
    for x in (0.4, 0.6):
        c.polygon([(c.w * (x - 0.04), c.h * 0.72), (c.w * (x + 0.04), c.h * 0.72), (c.w * x, c.h * 0.6)], WHITE)


def crown(c):
    w, h = c.w, c.h
    c.polygon([(w * 0.28, h * 0.24), (w * 0.34, h * 0.06), (w * 0.42, h * 0.18), (w * 0.5, h * 0.02),
               (w * 0.58, h * 0.18), (w * 0.66, h * 0.06), (w * 0.72, h * 0.24)], GOLD)
    tusks(c)


def bow(c):
    c.ring(c.w * 0.86, c.h * 0.6, c.w * 0.16, max(1.0, c.w * 0.05), shade(WOOD, 0.7))
    c.line(c.w * 0.86, c.h * 0.44, c.w * 0.86, c.h * 0.76, 1, INK)


def gun(c):
    c.rect(c.w * 0.72, c.h * 0.62, c.w * 0.26, c.h * 0.1, INK, 1)


def scales(c):
    for x, y in ((0.32, 0.72), (0.5, 0.76), (0.68, 0.72)):
        c.ring(c.w * x, c.h * y, c.w * 0.08, 1.2, rgb('#9a9a9a'))


def flame_mark(c):
    c.polygon([(c.w * 0.5, c.h * 0.62), (c.w * 0.6, c.h * 0.78), (c.w * 0.5, c.h * 0.92), (c.w * 0.4, c.h * 0.78)],
              ORANGE)


def horns(c):
    for side in (-1, 1):
        x = c.w / 2 + side * c.w * 0.22
        c.polygon([(x - c.w * 0.06, c.h * 0.26), (x + c.w * 0.06, c.h * 0.26), (x + side * c.w * 0.1, c.h * 0.04)],
                  rgb('#e8e0c8'))


def brick_wall(c):
    w, h = c.w, c.h
    c.rect(0, h * 0.3, w, h * 0.7, OUTLINE, 2)
    rows = 4
    for row in range(rows):
        y = h * 0.32 + row * (h * 0.66 / rows)
        off = (w / 6) if row % 2 else 0
        for col in range(-1, 4):
            x = col * w / 3 + off
            c.rect(max(0, x + 1), y + 1, min(w, x + w / 3) - max(0, x + 1) - 1, h * 0.66 / rows - 2,
                   rgb('#e8e8e8'), 1)
    for x in range(0, w, max(2, w // 6)):
        c.rect(x, h * 0.24, w / 12, h * 0.08, rgb('#d8d8d8'))


def dirt_block(c):
    c.rect(1, 1, c.w - 2, c.h - 2, OUTLINE, 4)
    c.rect(2, 2, c.w - 4, c.h - 4, rgb('#f0f0f0'), 3)
    for x, y in ((0.3, 0.3), (0.7, 0.45), (0.4, 0.72), (0.75, 0.8)):
        c.circle(c.w * x, c.h * y, c.w * 0.07, rgb('#a0a0a0'))


def plank(c):
    c.rect(1, c.h * 0.25, c.w - 2, c.h * 0.5, OUTLINE, 3)
    c.rect(2, c.h * 0.27, c.w - 4, c.h * 0.46, rgb('#f0f0f0'), 2)
    c.line(c.w * 0.1, c.h * 0.5, c.w * 0.9, c.h * 0.5, 1, rgb('#a0a0a0'))


UNITS = {
    # address: (radius in world units, as the content has it; drawing)
    'Units/Archer': (0.3, creature(bow)), 'Units/Gunner': (0.35, creature(gun)),
    'Units/Goblin': (0.3, creature(ears)), 'Units/Orc': (0.4, creature(tusks)),
    'Units/SnakeBody': (0.3, creature(scales)), 'Units/OgreKing': (0.8, creature(crown)),
    'Units/PlayerWall': (1.0, brick_wall),
    'Units/Dragon/DragonBody': (0.4, creature(horns)), 'Units/Dragon/DragonScale': (0.4, creature(scales)),
    'Units/Dragon/DragonFlame': (0.4, creature(flame_mark)),
    'Units/FightDragon/Head': (0.5, creature(horns)), 'Units/FightDragon/Body': (0.35, creature(scales)),
    'Units/FightDragon/Scale': (0.35, creature(scales)), 'Units/FightDragon/Flame': (0.35, creature(flame_mark)),
    'Units/Hole/Block': (0.5, dirt_block), 'Units/Hole/Board': (0.6, plank),
    'Units/Hole/Monster': (0.35, creature(ears)), 'Units/Hole/Boss': (1.0, creature(crown)),
}


def arrow_bullet(c):
    c.line(c.w / 2, c.h * 0.95, c.w / 2, c.h * 0.3, c.w * 0.22, WHITE)
    c.polygon([(c.w / 2, 0), (c.w, c.h * 0.32), (0, c.h * 0.32)], WHITE)
    c.polygon([(c.w / 2, c.h * 0.78), (c.w, c.h), (0, c.h)], rgb('#d0d0d0'))


def round_bullet(c):
    c.circle(c.w / 2, c.h / 2, c.w * 0.46, OUTLINE)
    c.circle(c.w / 2, c.h / 2, c.w * 0.42, WHITE)
    c.circle(c.w * 0.38, c.h * 0.38, c.w * 0.12, rgb('#ffffff', 200))


def blast(c):
    c.star(c.w / 2, c.h / 2, c.w * 0.48, c.w * 0.28, WHITE, 8)
    c.circle(c.w / 2, c.h / 2, c.w * 0.22, rgb('#ffffff', 230))


def claw_marks(c):
    for x in (0.3, 0.5, 0.7):
        c.line(c.w * (x - 0.1), c.h * 0.15, c.w * (x + 0.1), c.h * 0.85, c.w * 0.1, WHITE)


def slam(c):
    c.ring(c.w / 2, c.h / 2, c.w * 0.4, c.w * 0.12, WHITE)
    c.ring(c.w / 2, c.h / 2, c.w * 0.2, c.w * 0.06, rgb('#ffffff', 160))


BULLETS = {
    # address: (engine size in pixels at 100 per unit, picture size, drawing); drawn white, the
    # content tints each.
    'Bullets/Arrow': ((20, 60), (8, 24), arrow_bullet), 'Bullets/Bomb': ((40, 40), (16, 16), round_bullet),
    'Bullets/Blast': ((100, 100), (32, 32), blast), 'Bullets/Claw': ((60, 60), (24, 24), claw_marks),
    'Bullets/Slam': ((100, 100), (32, 32), slam),
}


def pipe(colour, start=False):
    def make(c):
        w, h = c.w, c.h
        c.rect(0, 0, w, h, shade(colour, 0.55))
        c.rect(1, 1, w - 2, h - 2, colour, 3)
        c.circle(w / 2, h / 2, w * 0.3, shade(colour, 0.75))
        c.circle(w / 2, h / 2, w * 0.22, shade(colour, 0.45))
        if start:
            c.arrow(w / 2, h / 2, -math.pi / 2, h * 0.5, GOLD)
    return make


def stone_wall(c):
    c.rect(0, 0, c.w, c.h, shade(STONE, 0.6))
    for row in range(3):
        off = c.w / 4 if row % 2 else 0
        for col in range(-1, 3):
            x = col * c.w / 2 + off
            c.rect(max(0, x + 1), row * c.h / 3 + 1, min(c.w, x + c.w / 2) - max(0, x + 1) - 1, c.h / 3 - 2, STONE, 1)


# ---- the sprites of the shipped content ----
# address -> (file under assets/Art/, engine size in pixels (w, h), picture size (w, h),
#             draw, 9-slice border (left, bottom, right, top) in picture pixels or None)

SPRITES = {}


def sprite(address, file, size, picture, draw, border=None):
    SPRITES[address] = (file, size, picture, draw, border)


def register_sprites():
    for name, sky, ground, detail in (('Forest', ('#8fd3ff', '#d9f2ff'), '#5aa04a', forest_detail),
                                      ('Desert', ('#ffcf80', '#fff0c8'), '#e0b45a', desert_detail),
                                      ('Snow', ('#a8c8e8', '#eef6ff'), '#f4f8ff', snow_detail)):
        sprite('Backgrounds/' + name, 'backgrounds/%s.png' % name.lower(), (1080, 1920), (27, 48),
               background((rgb(sky[0]), rgb(sky[1])), rgb(ground), detail), (0, 14, 0, 8))
        sprite('Maps/%s_Image' % name, 'maps/%s.png' % name.lower(), (512, 512), (64, 64),
               map_image(rgb(ground), shade(rgb(ground), 0.7)))
        sprite('Belts/' + name, 'belts/%s.png' % name.lower(), (128, 128), (32, 32),
               belt_theme(shade(rgb(ground), 0.8)))

    sprite('Belt/Cell', 'belt/cell.png', (128, 128), (48, 48), belt_cell)
    sprite('Belt/Tip', 'belt/tip.png', (128, 128), (32, 32), tip)
    sprite('Belt/Road', 'belt/road.png', (1040, 650), (64, 40), road, (14, 14, 14, 14))
    sprite('Belt/CargoOff', 'belt/cargo_off.png', (128, 128), (48, 48), cargo(False))
    sprite('Belt/CargoOn', 'belt/cargo_on.png', (128, 128), (48, 48), cargo(True))
    sprite('Belt/Rod', 'belt/rod.png', (16, 128), (8, 64), rod)
    sprite('Belt/Claw', 'belt/claw.png', (128, 128), (48, 48), claw)
    sprite('Belt/AdsExport', 'belt/ads_export.png', (128, 128), (48, 48), ad_cover)

    for level in range(1, 10):
        for notch in range(5):
            sprite('BonusBoard\\Bg\\BC_JN_BJ_%d_%d.png' % (notch, level), 'boards/board_%d_%d.png' % (notch, level),
                   (128, 128), (48, 48), bonus_board(notch, level))
    sprite('BonusBoard/Apple', 'bonus/apple.png', (128, 128), (48, 48), apple)
    sprite('BonusBoard/CanSet', 'bonus/can_set.png', (128, 128), (32, 32), can_set)
    sprite('BonusBoard/CanNotSet', 'bonus/can_not_set.png', (128, 128), (32, 32), can_not_set)
    sprite('BonusBoard/Lock', 'bonus/lock.png', (128, 128), (48, 48), lock)
    for level in range(3):
        sprite('BonusBoard/Ice_%d' % level, 'bonus/ice_%d.png' % level, (128, 128), (48, 48), ice_cracks(level))

    for name, colour, mark in (('Ice', ICE, lambda c: snowflake(c, WHITE)), ('Stone', STONE, None), ('Wood', WOOD, None)):
        sprite('Gates/' + name, 'gates/%s.png' % name.lower(), (128, 128), (48, 48),
               gate(colour, small(mark, 0.5) if mark else (lambda c: None)))

    for name, colour, symbol, goods_symbol in (
            ('Archer', GREEN, small(arrow_shaft, 0.5), arrow_shaft),
            ('Cannon', STONE, small(cannon, 0.5), small(lambda c: c.circle(c.w / 2, c.h / 2, c.w * 0.3, INK), 0.7)),
            ('Booster', ORANGE, small(lambda c: bolt(c, GOLD), 0.5), lambda c: bolt(c, GOLD, 0.7))):
        sprite('Gears/' + name, 'gears/%s.png' % name.lower(), (128, 128), (48, 48), gear_piece(colour, symbol))
        sprite('Gears/%s_goods' % name, 'gears/%s_goods.png' % name.lower(), (128, 128), (32, 32),
               goods(goods_symbol, rgb('#e8d8b0')))
    for i, colour in ((1, BLUE), (2, PURPLE)):
        sprite('Gears/Body_%d' % i, 'gears/body_%d.png' % i, (128, 128), (48, 48),
               gear_piece(colour, label_icon(str(i), colour)))

    board_icons = {'arrow': (arrow_shaft, GREEN), 'bomb': (lambda c: bomb(c, INK), ORANGE),
                   'cannon': (lambda c: cannon(c, STONE), BLUE), 'charge': (lambda c: bolt(c, GOLD, 0.8), PURPLE),
                   'frost': (lambda c: snowflake(c, WHITE), ICE), 'gold': (lambda c: coin(c, GOLD), rgb('#e89a2a')),
                   'rocket': (rocket, rgb('#5a6a8a')), 'speed': (lambda c: chevrons(c, WHITE, 2), RED),
                   'turn': (lambda c: turn_arrow(c, WHITE), GREEN)}
    for name, (draw, plate) in board_icons.items():
        sprite('Icons/Board/' + name, 'icons/board_%s.png' % name, (128, 128), (48, 48),
               plate_icon(small(draw, 0.75), plate))

    for name, colour in zip(('normal', 'rare', 'epic', 'legend'), RARITY):
        sprite('Icons/CardBack/' + name, 'cards/back_%s.png' % name, (200, 260), (40, 52), card_back(colour),
               (8, 8, 8, 8))

    choose_icons = {'attack': (lambda c: sword(c, GOLD), RED), 'ball': (lambda c: balls(c, WHITE, 1), BLUE),
                    'ball_speed': (lambda c: (balls(c, WHITE, 1), chevrons(c, GOLD, 1)), BLUE),
                    'buy_off': (price_off, GREEN), 'crit': (burst, rgb('#5a3a8a')),
                    'double': (label_icon('x2', ORANGE), ORANGE), 'evade': (wing, rgb('#4fb0a8')),
                    'gold': (lambda c: coin(c, GOLD), rgb('#e89a2a')), 'multi': (lambda c: balls(c, WHITE, 3), BLUE),
                    'overload': (lambda c: bolt(c, GOLD, 0.85), PURPLE), 'recover': (lambda c: heart(c, RED), GREEN),
                    'upgrade': (lambda c: up_arrow(c, GREEN), rgb('#2f5a8a'))}
    for name, (draw, plate) in choose_icons.items():
        sprite('Icons/Choose/' + name, 'icons/choose_%s.png' % name, (128, 128), (48, 48),
               plate_icon(small(draw, 0.75), plate))

    currency = {'coin': lambda c: coin(c, GOLD), 'silver': lambda c: coin(c, SILVER),
                'adcoin': lambda c: coin(c, rgb('#f0a030'), 'AD'), 'diamond': lambda c: gem(c, rgb('#4fd0f0')),
                'ads': tv_play, 'exp': lambda c: (c.star(c.w / 2, c.h / 2, c.w * 0.42, c.w * 0.2, GREEN),
                                                  c.text('XP', c.w / 2, c.h / 2 + 1, 2, WHITE)),
                'power': lambda c: bolt(c, rgb('#58d058')),
                'activity': lambda c: c.star(c.w / 2, c.h / 2, c.w * 0.42, c.w * 0.2, GOLD),
                'weekactivity': calendar_star, 'carnivalactivity': ticket}
    for name, draw in currency.items():
        sprite('Icons/Currency/' + name, 'currency/%s.png' % name, (96, 96), (32, 32), draw)

    gate_icons = {'atk_up': (lambda c: (sword(c, GOLD), c.arrow(c.w * 0.75, c.h * 0.72, -math.pi / 2, c.w * 0.3,
                                                                 GREEN)), RED),
                  'burn': (flame, rgb('#8a2a1a')), 'double': (label_icon('x2', BLUE), BLUE)}
    for name, (draw, plate) in gate_icons.items():
        sprite('Icons/Gate/' + name, 'icons/gate_%s.png' % name, (128, 128), (48, 48),
               plate_icon(small(draw, 0.75), plate))

    for i in range(4):
        sprite('Icons/Plot/plot_%d' % i, 'plots/icon_%d.png' % i, (128, 128), (48, 48), plot(i, True))
        sprite('Plots/plot_%d' % i, 'plots/plot_%d.png' % i, (128, 128), (64, 64), plot(i, False))

    for i, colour in ((1, GREEN), (2, BLUE), (3, PURPLE)):
        sprite('Items/Quality/q%d' % i, 'items/quality_%d.png' % i, (96, 96), (32, 32), quality_frame(colour),
               (8, 8, 8, 8))
    items = {'boom': lambda c: bomb(c, INK), 'coin': lambda c: coin(c, GOLD),
             'diamond': lambda c: gem(c, rgb('#4fd0f0')), 'ice_boom': lambda c: bomb(c, rgb('#3f8fb0')),
             'power': lambda c: bolt(c, rgb('#58d058'))}
    for name, draw in items.items():
        sprite('Items/' + name, 'items/%s.png' % name, (96, 96), (32, 32), draw)

    for i, colour in enumerate(RARITY):
        sprite('ResBg_%d' % i, 'cards/res_bg_%d.png' % i, (140, 160), (28, 32), rarity_bg(colour), (7, 7, 7, 7))

    for skin, colour in SKINS.items():
        for part in ('body', 'coin', 'tail', 'head'):
            sprite('Skins/%s/%s' % (skin, part), 'skins/%s_%s.png' % (skin.lower(), part), (128, 128), (32, 32),
                   skin_part(colour, part))

    # Named by table rows only (the shop, properties, buffs, conversions, item icons): the
    # content describes no size for them, so they take the usual 128 pixels.
    icon128 = (128, 128)
    for name, draw, plate in (
            ('Icons/Board/card_pack', card_pack, BLUE),
            ('Icons/Buff/atk_up', lambda c: (sword(c, GOLD), up_arrow(c, GREEN)), RED),
            ('Icons/Buff/burn', flame, rgb('#8a2a1a')), ('Icons/Buff/ice', lambda c: snowflake(c, WHITE), ICE),
            ('Icons/Convert/card_pack', card_pack, PURPLE), ('Icons/Convert/coin_bag', coin_bag, rgb('#e89a2a')),
            ('Icons/Property/atk_speed', lambda c: (sword(c, GOLD), chevrons(c, WHITE, 1)), ORANGE),
            ('Icons/Property/attack', lambda c: sword(c, GOLD), RED), ('Icons/Property/cd', clock, BLUE),
            ('Icons/Property/crit', burst, rgb('#5a3a8a')),
            ('Icons/Property/crit_dmg', lambda c: (burst(c), c.text('!', c.w / 2, c.h / 2, 3, WHITE)), RED),
            ('Icons/Property/hp', lambda c: heart(c, RED), GREEN),
            ('Icons/Property/hp_rec', lambda c: (heart(c, RED), plus(c, WHITE)), GREEN),
            ('Icons/Property/range', target, rgb('#5a6a8a')), ('Icons/Property/scale', expand, PURPLE),
            ('Icons/Property/search', magnifier, rgb('#4fb0a8')),
            ('Icons/Property/speed', lambda c: chevrons(c, WHITE, 2), ORANGE),
            ('Icons/Shop/archer', arrow_shaft, GREEN), ('Icons/Shop/cannon', cannon, BLUE),
            ('Icons/Shop/booster', lambda c: bolt(c, GOLD, 0.8), ORANGE),
            ('Icons/Shop/gate_atk', lambda c: (sword(c, GOLD), up_arrow(c, GREEN)), STONE),
            ('Icons/Shop/gate_burn', flame, STONE), ('Icons/Shop/gate_double', label_icon('x2', BLUE), STONE)):
        sprite(name, 'icons/%s.png' % name[len('Icons/'):].replace('/', '_').lower(), icon128, (48, 48),
               plate_icon(small(draw, 0.75), plate))
    for name, count in (('gold_small', 3), ('gold_big', 6)):
        sprite('Icons/Shop/' + name, 'icons/shop_%s.png' % name, icon128, (48, 48), coins(count))
    for name, draw in (('boom', lambda c: bomb(c, INK)), ('coin', lambda c: coin(c, GOLD)),
                       ('diamond', lambda c: gem(c, rgb('#4fd0f0'))), ('ice_boom', lambda c: bomb(c, rgb('#3f8fb0'))),
                       ('power', lambda c: bolt(c, rgb('#58d058')))):
        sprite('Icons/Item/' + name, 'icons/item_%s.png' % name, icon128, (48, 48), draw)
    for name, colour, trim in (('normal', WOOD, STONE), ('super', PURPLE, GOLD)):
        sprite('Shop/box_' + name, 'shop/box_%s.png' % name, icon128, (48, 48), chest(colour, trim, False))
        sprite('Shop/box_%s_open' % name, 'shop/box_%s_open.png' % name, icon128, (48, 48), chest(colour, trim, True))
    for name, colour in (('box_bg_normal', rgb('#c89a62')), ('box_bg_super', rgb('#8a5ac0')),
                         ('daily_bg', rgb('#5aa0d8')), ('diamond_bg', rgb('#4fc0d0')), ('gold_bg', rgb('#e0aa3a'))):
        sprite('Shop/' + name, 'shop/%s.png' % name, icon128, (32, 32), panel(colour), (10, 10, 10, 10))

    for address, draw in BUTTONS.items():
        sprite(address, 'ui/button_%s.png' % address.rsplit('/', 1)[1].lower(), (BUTTON_SIZE, BUTTON_SIZE),
               (BUTTON_PICTURE, BUTTON_PICTURE), draw, (BUTTON_BORDER,) * 4)

    # The gear shop's type badges (the general and the senior shop).
    for name, colour in (('General', BLUE), ('Senior', GOLD)):
        sprite('UI/GameShop/' + name, 'ui/gameshop_%s.png' % name.lower(), (64, 64), (32, 32),
               plate_icon(label_icon(name[0], colour), colour))

    # The battle's units (enemies by kind and size, the player's wall) and bullets: the content
    # names each one's picture "Sprites/" + its template address.
    for address, (radius, draw) in UNITS.items():
        size = int(round(radius * 200))
        picture = 48 if radius >= 0.6 else 32
        sprite('Sprites/' + address, 'units/%s.png' % address[len('Units/'):].replace('/', '_').lower(), (size, size),
               (picture, picture), draw)
    for address, (size, picture, draw) in BULLETS.items():
        sprite('Sprites/' + address, 'bullets/%s.png' % address[len('Bullets/'):].lower(), size, picture, draw)
    # The bonus maps' pipe ring and wall cells, one cell (one world unit) each.
    for name, draw in (('Pipe', pipe(rgb('#6d7482'))), ('PipeIce', pipe(ICE)), ('PipeStart', pipe(rgb('#6d7482'), True)),
                       ('Wall', stone_wall)):
        sprite('BonusMaps/' + name, 'maps/cell_%s.png' % name.lower(), (100, 100), (24, 24), draw)

    # The tutorial's circular mask (a sprite the tutorial makes itself, named so).
    sprite('TeachMask_Circle', 'teach/mask_circle.png', (256, 256), (64, 64), circle_mask)


# ---- the clips of the shipped content ----
# address -> (file under assets/Audio/, loop, make)

def board_touch(pitch):
    return lambda: sounds.mix(sounds.tone(0.12, pitch, pitch * 0.8, 'triangle', release=0.08, volume=0.7),
                              sounds.noise(0.04, int(pitch), volume=0.3))


def battle_loop():
    beat = 0.2
    melody = [69, None, 72, 69, 76, None, 74, 72, 69, None, 72, 76, 79, 76, 74, None]
    bass = [45, 45, None, 45, 48, 48, None, 48, 43, 43, None, 43, 45, None, 45, None]
    return sounds.mix(sounds.notes(melody, beat, 'square', 0.16), sounds.notes(bass, beat, 'saw', 0.22))


def shop_loop():
    beat = 0.3
    melody = [76, 79, 81, 79, 76, 74, 72, None, 74, 76, 79, 76, 74, 72, 74, None]
    bass = [52, None, 57, None, 55, None, 48, None, 50, None, 55, None, 50, None, 55, None]
    return sounds.mix(sounds.notes(melody, beat, 'triangle', 0.3), sounds.notes(bass, beat, 'sine', 0.3))


def dig_loop():
    beat = 0.25
    melody = [62, 65, 69, 65, 62, 60, 57, None, 60, 62, 65, 62, 60, 57, 60, None]
    bass = [38, None, 38, None, 41, None, 41, None, 36, None, 36, None, 38, None, 38, None]
    return sounds.mix(sounds.notes(melody, beat, 'triangle', 0.28), sounds.notes(bass, beat, 'square', 0.12))


def dragon_loop():
    beat = 0.22
    melody = [57, 60, 64, 63, 57, 60, 66, 64, 57, 60, 64, 67, 66, 63, 60, None]
    bass = [33, 33, 33, None, 36, 36, 36, None, 31, 31, 31, None, 33, None, 33, None]
    return sounds.mix(sounds.notes(melody, beat, 'saw', 0.14), sounds.notes(bass, beat, 'square', 0.2))


CLIPS = {
    'BGM_MainMenu': ('music/main_menu.wav', True, sounds.music_loop),
    'BGM_Battle': ('music/battle.wav', True, battle_loop),
    'BGM_Shop': ('music/shop.wav', True, shop_loop),
    'BGM_HoleDig.mp3': ('music/hole_dig.wav', True, dig_loop),
    'DragonBGM': ('music/dragon.wav', True, dragon_loop),
    'SFX_Btn': ('sfx/button.wav', False, sounds.click),
    'chilundianji': ('sfx/drag.wav', False,
                     lambda: sounds.tone(0.08, 600, 1200, 'triangle', attack=0.002, release=0.05, volume=0.6)),
    'SFX_Arrow': ('sfx/arrow.wav', False,
                  lambda: sounds.mix(sounds.noise(0.2, 1, volume=0.5, smooth=0.3),
                                     sounds.tone(0.15, 1400, 500, 'sine', release=0.1, volume=0.3))),
    'SFX_Cannon': ('sfx/cannon.wav', False,
                   lambda: sounds.mix(sounds.noise(0.5, 2, volume=0.9, smooth=0.85),
                                      sounds.tone(0.35, 120, 45, 'sine', release=0.25, volume=0.8))),
    'SFX_Slam': ('sfx/slam.wav', False,
                 lambda: sounds.mix(sounds.noise(0.4, 3, volume=0.8, smooth=0.7),
                                    sounds.tone(0.25, 90, 50, 'square', release=0.2, volume=0.4))),
    'SFX_Hit': ('sfx/hit.wav', False,
                lambda: sounds.mix(sounds.noise(0.12, 4, volume=0.7, smooth=0.4),
                                   sounds.tone(0.1, 320, 160, 'square', release=0.08, volume=0.35))),
    'SFX_Explode': ('sfx/explode.wav', False, lambda: sounds.noise(0.8, 5, release=0.4, volume=1.0, smooth=0.9)),
    'SFX_Death': ('sfx/death.wav', False, lambda: sounds.tone(0.6, 500, 90, 'saw', release=0.3, volume=0.45)),
    'SFX_Freeze': ('sfx/freeze.wav', False,
                   lambda: sounds.mix(sounds.tone(0.6, 2200, 3200, 'sine', release=0.4, volume=0.3),
                                      sounds.noise(0.6, 6, volume=0.25, smooth=0.1))),
    'SFX_Defeat': ('sfx/defeat.wav', False, lambda: sounds.notes([67, 63, 60, 55], 0.22, 'triangle', 0.5)),
    'SFX_GachaCard': ('sfx/gacha_card.wav', False,
                      lambda: sounds.join(sounds.noise(0.12, 7, volume=0.4, smooth=0.2),
                                          sounds.notes([72, 76, 79, 84], 0.09, 'square', 0.3))),
    # Played by the game by name (rewards, cards, gears, spawns, the reward wall, shop boxes).
    'SFX_Reward': ('sfx/reward.wav', False, lambda: sounds.notes([72, 76, 79, 84, 88], 0.08, 'square', 0.35)),
    'SFX_SelectCard': ('sfx/select_card.wav', False,
                       lambda: sounds.tone(0.1, 900, 1400, 'triangle', attack=0.002, release=0.06, volume=0.6)),
    'SFX_Trigger': ('sfx/trigger.wav', False,
                    lambda: sounds.join(sounds.tone(0.05, 1200, wave_kind='square', release=0.02, volume=0.4),
                                        sounds.tone(0.08, 1600, wave_kind='square', release=0.05, volume=0.4))),
    'SFX_box_open_2': ('sfx/box_open.wav', False,
                       lambda: sounds.mix(sounds.noise(0.25, 8, volume=0.5, smooth=0.6),
                                          sounds.notes([None, 79, 84], 0.08, 'triangle', 0.4))),
    'SFX_Spawn': ('sfx/spawn.wav', False, lambda: sounds.tone(0.18, 300, 700, 'triangle', release=0.1, volume=0.5)),
    'SFX_Spawn3': ('sfx/spawn_player.wav', False,
                   lambda: sounds.tone(0.2, 500, 1000, 'square', release=0.12, volume=0.3)),
    'SFX_GearSpin1': ('sfx/gear_spin_1.wav', False,
                      lambda: sounds.mix(sounds.noise(0.2, 9, volume=0.3, smooth=0.5),
                                         sounds.tone(0.2, 220, 260, 'saw', release=0.1, volume=0.25))),
    'SFX_GearSpin2': ('sfx/gear_spin_2.wav', False,
                      lambda: sounds.mix(sounds.noise(0.2, 10, volume=0.3, smooth=0.5),
                                         sounds.tone(0.2, 260, 300, 'saw', release=0.1, volume=0.25))),
    'SFX_Board01': ('sfx/board_1.wav', False, board_touch(660)),
    'SFX_Board02': ('sfx/board_2.wav', False, board_touch(784)),
    'SFX_Board03': ('sfx/board_3.wav', False, board_touch(988)),
}


# ---- output ----

def round_number(x):
    return int(x) if float(x).is_integer() else round(x, 4)


def build(check):
    register_sprites()
    outputs = {}
    manifest = {}
    for address, (file, size, picture, draw, border) in sorted(SPRITES.items()):
        c = Canvas(*picture)
        draw(c)
        outputs[os.path.join('Art', file)] = c.png()
        # The picture covers the sprite's world size: picture pixels per unit from the engine's 100.
        entry = {'file': file, 'pivot': [0.5, 0.5], 'pixelsPerUnit': round_number(picture[0] * 100.0 / size[0])}
        if border:
            entry['border'] = list(border)
        manifest[address] = entry
    outputs[os.path.join('Art', 'sprites.json')] = dump_manifest('sprites', manifest)

    clips = {}
    for address, (file, loop, make) in sorted(CLIPS.items()):
        path = os.path.join(ASSETS, 'Audio', file)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + '.tmp'
        sounds.write_wav(tmp, make(), halve_rate=loop)
        with open(tmp, 'rb') as f:
            outputs[os.path.join('Audio', file)] = f.read()
        os.remove(tmp)
        clips[address] = {'file': file, 'loop': loop}
    outputs[os.path.join('Audio', 'clips.json')] = dump_manifest('clips', clips)

    stale = []
    for rel, data in sorted(outputs.items()):
        path = os.path.join(ASSETS, rel)
        old = None
        if os.path.exists(path):
            with open(path, 'rb') as f:
                old = f.read()
        if old == data:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
    return stale


def dump_manifest(key, entries):
    """One entry a line: small, and a change to one entry is one line of a diff."""
    lines = ['{"format": 1, "%s": {' % key]
    items = list(entries.items())
    for i, (address, entry) in enumerate(items):
        lines.append('  %s: %s%s' % (json.dumps(address), json.dumps(entry, separators=(', ', ': ')),
                                     ',' if i + 1 < len(items) else ''))
    lines.append('}}')
    return ('\n'.join(lines) + '\n').encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--check', action='store_true', help='write nothing; fail when a file would change')
    args = parser.parse_args()
    stale = build(args.check)
    if args.check and stale:
        print('make_art: out of date: ' + ', '.join(stale), file=sys.stderr)
        return 1
    print('make_art: %d sprites, %d clips, %d files %s' % (len(SPRITES), len(CLIPS), len(stale),
                                                          'stale' if args.check else 'written'))
    return 0


if __name__ == '__main__':
    sys.exit(main())
