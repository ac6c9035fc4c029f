"""A tiny RGBA canvas for the generated art: shapes with soft (anti-aliased) edges,
a 3x5 pixel font for digits and capitals, and a PNG writer (zlib + struct only)."""

import math
import struct
import zlib


def rgb(hex_colour, alpha=255):
    """'#rrggbb' -> (r, g, b, a)."""
    h = hex_colour.lstrip('#')
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def shade(colour, factor):
    """The colour lightened (factor > 1) or darkened (factor < 1), alpha kept."""
    r, g, b, a = colour
    if factor >= 1:
        f = factor - 1
        return (int(r + (255 - r) * f), int(g + (255 - g) * f), int(b + (255 - b) * f), a)
    return (int(r * factor), int(g * factor), int(b * factor), a)


class Canvas:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]  # premultiplied floats

    # ---- blending ----

    def blend(self, x, y, colour, coverage=1.0):
        if coverage <= 0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        a = colour[3] / 255.0 * min(coverage, 1.0)
        p = self.px[y * self.w + x]
        k = 1.0 - a
        p[0] = colour[0] * a + p[0] * k
        p[1] = colour[1] * a + p[1] * k
        p[2] = colour[2] * a + p[2] * k
        p[3] = a + p[3] * k

    def shape(self, inside, colour, box=None):
        """Fills where `inside(x, y)` gives a signed distance (< 0 inside), 4x4 supersampled."""
        x0, y0, x1, y1 = box or (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(math.ceil(x1)) + 1), min(self.h, int(math.ceil(y1)) + 1)
        offsets = [(i + 0.5) / 4 for i in range(4)]
        for y in range(y0, y1):
            for x in range(x0, x1):
                d = inside(x + 0.5, y + 0.5)
                if d < -1.0:
                    self.blend(x, y, colour)
                elif d < 1.0:
                    hits = sum(1 for oy in offsets for ox in offsets if inside(x + ox, y + oy) < 0)
                    self.blend(x, y, colour, hits / 16.0)

    # ---- shapes (coordinates in pixels, y down) ----

    def fill(self, colour):
        self.rect(0, 0, self.w, self.h, colour)

    def rect(self, x, y, w, h, colour, radius=0.0):
        r = min(radius, w / 2, h / 2)
        cx, cy, hx, hy = x + w / 2, y + h / 2, w / 2 - r, h / 2 - r

        def d(px, py):
            qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
        self.shape(d, colour, (x, y, x + w, y + h))

    def frame(self, x, y, w, h, colour, thickness, radius=0.0):
        """A rounded rectangle's outline, `thickness` wide, inside the rectangle."""
        r = min(radius, w / 2, h / 2)
        cx, cy, hx, hy = x + w / 2, y + h / 2, w / 2 - r, h / 2 - r

        def d(px, py):
            qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
            outer = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
            return max(outer, -(outer + thickness))
        self.shape(d, colour, (x, y, x + w, y + h))

    def circle(self, cx, cy, radius, colour):
        self.shape(lambda px, py: math.hypot(px - cx, py - cy) - radius, colour,
                   (cx - radius, cy - radius, cx + radius, cy + radius))

    def ring(self, cx, cy, radius, thickness, colour):
        self.shape(lambda px, py: abs(math.hypot(px - cx, py - cy) - radius + thickness / 2) - thickness / 2,
                   colour, (cx - radius, cy - radius, cx + radius, cy + radius))

    def ellipse(self, cx, cy, rx, ry, colour):
        self.shape(lambda px, py: (math.hypot((px - cx) / rx, (py - cy) / ry) - 1) * min(rx, ry), colour,
                   (cx - rx, cy - ry, cx + rx, cy + ry))

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        n = len(points)

        def d(px, py):
            best = float('inf')
            inside = False
            for i in range(n):
                ax, ay = points[i]
                bx, by = points[(i + 1) % n]
                ex, ey = bx - ax, by - ay
                t = max(0.0, min(1.0, ((px - ax) * ex + (py - ay) * ey) / (ex * ex + ey * ey or 1)))
                best = min(best, math.hypot(px - ax - ex * t, py - ay - ey * t))
                if (ay > py) != (by > py) and px < ax + (py - ay) * ex / (ey or 1e-9):
                    inside = not inside
            return -best if inside else best
        self.shape(d, colour, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, ax, ay, bx, by, width, colour):
        ex, ey = bx - ax, by - ay
        length2 = ex * ex + ey * ey or 1

        def d(px, py):
            t = max(0.0, min(1.0, ((px - ax) * ex + (py - ay) * ey) / length2))
            return math.hypot(px - ax - ex * t, py - ay - ey * t) - width / 2
        self.shape(d, colour, (min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width))

    def star(self, cx, cy, outer, inner, colour, points=5, turn=-math.pi / 2):
        pts = []
        for i in range(points * 2):
            r = outer if i % 2 == 0 else inner
            a = turn + i * math.pi / points
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, colour)

    def arrow(self, cx, cy, angle, length, colour):
        """A solid arrow head-first towards `angle` (radians, 0 = right, y down)."""
        c, s = math.cos(angle), math.sin(angle)

        def at(u, v):
            return (cx + u * c - v * s, cy + u * s + v * c)
        h = length / 2
        self.polygon([at(h, 0), at(-h * 0.1, -h * 0.9), at(-h * 0.1, -h * 0.35), at(-h, -h * 0.35),
                      at(-h, h * 0.35), at(-h * 0.1, h * 0.35), at(-h * 0.1, h * 0.9)], colour)

    def text(self, label, cx, cy, scale, colour, outline=None):
        """`label` (digits, capitals, a few signs) in the 3x5 font, centred on (cx, cy)."""
        width = len(label) * 4 - 1
        x0 = cx - width * scale / 2
        y0 = cy - 5 * scale / 2
        if outline:
            for ox, oy in ((-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (1, 1), (-1, 1), (1, -1)):
                self._glyphs(label, x0 + ox * scale * 0.5, y0 + oy * scale * 0.5, scale, outline)
        self._glyphs(label, x0, y0, scale, colour)

    def _glyphs(self, label, x0, y0, scale, colour):
        for i, ch in enumerate(label):
            rows = FONT.get(ch.upper(), FONT['?'])
            for ry, row in enumerate(rows):
                for rx, bit in enumerate(row):
                    if bit == '#':
                        self.rect(x0 + (i * 4 + rx) * scale, y0 + ry * scale, scale, scale, colour)

    # ---- output ----

    def png(self):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0:
                    raw += bytes((min(255, round(r / a)), min(255, round(g / a)), min(255, round(b / a)),
                                  min(255, round(a * 255))))
                else:
                    raw += b'\0\0\0\0'

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


FONT = {
    '0': ['###', '#.#', '#.#', '#.#', '###'], '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['###', '..#', '###', '#..', '###'], '3': ['###', '..#', '.##', '..#', '###'],
    '4': ['#.#', '#.#', '###', '..#', '..#'], '5': ['###', '#..', '###', '..#', '###'],
    '6': ['###', '#..', '###', '#.#', '###'], '7': ['###', '..#', '.#.', '.#.', '.#.'],
    '8': ['###', '#.#', '###', '#.#', '###'], '9': ['###', '#.#', '###', '..#', '###'],
    'A': ['.#.', '#.#', '###', '#.#', '#.#'], 'B': ['##.', '#.#', '##.', '#.#', '##.'],
    'C': ['###', '#..', '#..', '#..', '###'], 'D': ['##.', '#.#', '#.#', '#.#', '##.'],
    'E': ['###', '#..', '##.', '#..', '###'], 'F': ['###', '#..', '##.', '#..', '#..'],
    'G': ['###', '#..', '#.#', '#.#', '###'], 'H': ['#.#', '#.#', '###', '#.#', '#.#'],
    'I': ['###', '.#.', '.#.', '.#.', '###'], 'J': ['..#', '..#', '..#', '#.#', '###'],
    'K': ['#.#', '#.#', '##.', '#.#', '#.#'], 'L': ['#..', '#..', '#..', '#..', '###'],
    'M': ['#.#', '###', '###', '#.#', '#.#'], 'N': ['##.', '#.#', '#.#', '#.#', '#.#'],
    'O': ['###', '#.#', '#.#', '#.#', '###'], 'P': ['###', '#.#', '###', '#..', '#..'],
    'Q': ['###', '#.#', '#.#', '###', '..#'], 'R': ['##.', '#.#', '##.', '#.#', '#.#'],
    'S': ['###', '#..', '###', '..#', '###'], 'T': ['###', '.#.', '.#.', '.#.', '.#.'],
    'U': ['#.#', '#.#', '#.#', '#.#', '###'], 'V': ['#.#', '#.#', '#.#', '#.#', '.#.'],
    'W': ['#.#', '#.#', '###', '###', '#.#'], 'X': ['#.#', '#.#', '.#.', '#.#', '#.#'],
    'Y': ['#.#', '#.#', '.#.', '.#.', '.#.'], 'Z': ['###', '..#', '.#.', '#..', '###'],
    '+': ['...', '.#.', '###', '.#.', '...'], '-': ['...', '...', '###', '...', '...'],
    '?': ['###', '..#', '.##', '...', '.#.'], ' ': ['...', '...', '...', '...', '...'],
    '!': ['.#.', '.#.', '.#.', '...', '.#.'], 'x': ['...', '#.#', '.#.', '#.#', '...'],
}
