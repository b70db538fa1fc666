# pixelart.py: a 16-colour canvas with a few drawing shapes, our pixel fonts, and the
# writer of 4-bit uncompressed BMP files the game embeds.
#
# Every shape works on whole pixels with plain arithmetic, so a picture comes out the
# same, byte for byte, every time the drawing script runs.

import math
import struct
import zlib

# The classic 16-colour palette, in the order of the 4-bit pixel values.
PALETTE = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 dark red
    (0, 128, 0),      # 2 dark green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 green
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]

BLACK, DARK_RED, DARK_GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)
# A pixel left clear: only PNG pictures have it (the 4-bit BMPs take the 16 colours alone).
CLEAR = 16


def _line_pixels(x0, y0, x1, y1):
    """The pixels of the one-pixel line from (x0, y0) to (x1, y1), both ends included, in
    order from the first end."""
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx = 1 if x1 >= x0 else -1
    sy = 1 if y1 >= y0 else -1
    err = dx + dy
    x, y = x0, y0
    while True:
        yield x, y
        if x == x1 and y == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x += sx
        if e2 <= dx:
            err += dx
            y += sy


class Canvas:
    """A width x height grid of palette indices; (0, 0) is the top-left pixel."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def get(self, x, y):
        return self.pixels[y][x]

    def fill_rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0..x1, y0..y1, both ends included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, colour)

    def frame_rect(self, x0, y0, x1, y1, colour):
        """The one-pixel outline of the rectangle x0..x1, y0..y1, ends included."""
        self.line(x0, y0, x1, y0, colour)
        self.line(x0, y1, x1, y1, colour)
        self.line(x0, y0, x0, y1, colour)
        self.line(x1, y0, x1, y1, colour)

    def line(self, x0, y0, x1, y1, colour):
        """A one-pixel line from (x0, y0) to (x1, y1), both ends included."""
        for x, y in _line_pixels(x0, y0, x1, y1):
            self.put(x, y, colour)

    def fine_line(self, x0, y0, x1, y1, colour):
        """A detail line: at 1x the one-pixel line (a finer drawing makes it finer)."""
        self.line(x0, y0, x1, y1, colour)

    def polyline(self, points, colour):
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, colour)

    # A Canvas is drawn at one device pixel to each of its pixels; ScaledCanvas sets more.
    # The shapes below work on device pixels through these, so one rule serves both.
    scale = 1

    def _centre(self, device):
        """The coordinate, in the picture's pixels, of a device pixel's centre."""
        return (device + 0.5) / self.scale

    def _device_range(self, low, high, size):
        """The device pixels (of an axis `size` long) whose centres may lie between low and
        high, in the picture's pixels."""
        k = self.scale
        return range(max(math.floor(low * k) - 1, 0), min(math.ceil(high * k) + 1, size))

    def fill_polygon(self, points, colour):
        """Fills every device pixel whose centre lies inside the polygon (even-odd rule)."""
        k = self.scale
        n = len(points)
        for y in range(self.height):
            cy = self._centre(y)
            crossings = []
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya <= cy) != (yb <= cy):
                    crossings.append(xa + (cy - ya) * (xb - xa) / (yb - ya))
            crossings.sort()
            for left, right in zip(crossings[0::2], crossings[1::2]):
                for x in range(math.ceil(left * k - 0.5), math.floor(right * k - 0.5) + 1):
                    Canvas.put(self, x, y, colour)

    def ring(self, cx, cy, rx, ry, thickness, colour, start=0.0, end=360.0):
        """The band between the ellipse (rx, ry) and the one `thickness` pixels inside it.

        start and end (degrees, counted anticlockwise from the right, as on a clock face
        turned the mathematician's way) keep only the part of the band between them.
        """
        irx, iry = rx - thickness, ry - thickness
        for y in self._device_range(cy - ry - 1, cy + ry + 1, self.height):
            py = self._centre(y) - cy
            for x in self._device_range(cx - rx - 1, cx + rx + 1, self.width):
                px = self._centre(x) - cx
                if (px / rx) ** 2 + (py / ry) ** 2 > 1.0:
                    continue
                if irx > 0 and iry > 0 and (px / irx) ** 2 + (py / iry) ** 2 < 1.0:
                    continue
                if end - start < 360.0:
                    angle = math.degrees(math.atan2(-py, px)) % 360.0
                    if not _angle_between(angle, start, end):
                        continue
                Canvas.put(self, x, y, colour)

    def capsule(self, x0, y0, x1, y1, thickness, colour):
        """The band, thickness pixels wide, just inside the outline of a capsule filling the
        box x0..x1, y0..y1 (ends included): straight top and bottom, round ends."""
        radius = (y1 - y0 + 1) / 2
        cy = y0 + radius
        left, right = x0 + radius, x1 + 1 - radius
        k = self.scale
        for y in range(y0 * k, (y1 + 1) * k):
            for x in range(x0 * k, (x1 + 1) * k):
                px, py = self._centre(x), self._centre(y)
                nearest_x = min(max(px, left), right)
                distance = math.hypot(px - nearest_x, py - cy)
                if radius - thickness <= distance <= radius:
                    Canvas.put(self, x, y, colour)

    def polygon(self, points, fill, outline):
        """A filled polygon with a one-pixel outline through its corners."""
        self.fill_polygon(points, fill)
        self.polyline(list(points) + [points[0]], outline)

    def fill_ellipse(self, cx, cy, rx, ry, colour):
        """Every pixel whose centre lies within the ellipse of centre (cx, cy)."""
        self.ring(cx, cy, rx, ry, max(rx, ry), colour)

    def thick_line(self, x0, y0, x1, y1, width, colour):
        """A line of width x width squares, each with its top-left corner on the one-pixel
        line from (x0, y0) to (x1, y1)."""
        for x, y in _line_pixels(x0, y0, x1, y1):
            self.fill_rect(x, y, x + width - 1, y + width - 1, colour)

    def stroke_text(self, x, y, words, colour, font, scale_x, scale_y, width, pitch):
        """Draws words in a stroke font: each glyph a list of polylines on its own small grid,
        the grid's points scale_x and scale_y pixels apart (rounded), the strokes width
        pixels thick. Glyphs start pitch pixels apart."""
        for ch in words:
            for stroke in font[ch]:
                points = [(x + round(px * scale_x), y + round(py * scale_y)) for px, py in stroke]
                if len(points) == 1:
                    points = points * 2
                for (xa, ya), (xb, yb) in zip(points, points[1:]):
                    self.thick_line(xa, ya, xb, yb, width, colour)
            x += pitch

    def write_png(self, path):
        with open(path, 'wb') as out:
            out.write(png_bytes(self))

    def text(self, x, y, words, colour, font):
        """Draws words with its top-left corner at (x, y); returns the x after the last glyph."""
        for ch in words:
            glyph = font[ch]
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == '#':
                        self.put(x + col, y + row, colour)
            x += len(glyph[0]) + 1
        return x

    def text_centred(self, centre_x, y, words, colour, font):
        self.text(centre_x - text_width(words, font) // 2, y, words, colour, font)

    def write_bmp(self, path):
        with open(path, 'wb') as out:
            out.write(bmp_bytes(self))


class ScaledCanvas(Canvas):
    """The same drawing as a Canvas of width x height, made at `scale` device pixels to each of
    its pixels (2 or 3): every shape is worked out again at the finer pixels rather than
    enlarged, so edges, curves and slopes come out smooth. A one-pixel line becomes a round
    pen one pixel wide; the pixel fonts are enlarged with the Scale2x/Scale3x rules, which
    round their diagonal steps. Coordinates stay those of the 1x picture.

    The shapes are worked out at `samples` x `samples` points inside each device pixel, and
    the device pixel takes their mean colour (write_bmp, 24-bit), so edges are smoothed as a
    screen's own drawing is."""

    def __init__(self, width, height, background, scale, samples=4):
        super().__init__(width * scale * samples, height * scale * samples, background)
        self.device_scale = scale
        self.samples = samples
        self.scale = scale * samples

    def put(self, x, y, colour):
        k = self.scale
        for dy in range(k):
            for dx in range(k):
                Canvas.put(self, x * k + dx, y * k + dy, colour)

    def fill_rect(self, x0, y0, x1, y1, colour):
        k = self.scale
        for y in range(y0 * k, (y1 + 1) * k):
            for x in range(x0 * k, (x1 + 1) * k):
                Canvas.put(self, x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1.0):
        """A round pen `width` pixels wide (one unless told) from the centre of (x0, y0) to
        that of (x1, y1): every device pixel whose centre is within half the width of the
        segment."""
        ax, ay, bx, by = x0 + 0.5, y0 + 0.5, x1 + 0.5, y1 + 0.5
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy
        rows = range(max(math.floor(min(ay, by) * self.scale) - self.scale, 0),
                     min(math.ceil(max(ay, by) * self.scale) + self.scale, self.height))
        columns = range(max(math.floor(min(ax, bx) * self.scale) - self.scale, 0),
                        min(math.ceil(max(ax, bx) * self.scale) + self.scale, self.width))
        for y in rows:
            v = self._centre(y)
            for x in columns:
                u = self._centre(x)
                t = 0.0 if length2 == 0 else ((u - ax) * dx + (v - ay) * dy) / length2
                t = min(max(t, 0.0), 1.0)
                if (u - ax - t * dx) ** 2 + (v - ay - t * dy) ** 2 <= width * width / 4:
                    Canvas.put(self, x, y, colour)

    def fine_line(self, x0, y0, x1, y1, colour):
        """A detail line about one device pixel wide (a pen of one and a half, so that slopes
        stay unbroken), from the first device pixel of (x0, y0) to that of (x1, y1): the
        detail the finer screen can show."""
        k = self.device_scale
        shift = 0.5 / k - 0.5  # the first device pixel's centre, as line() counts
        self.line(x0 + shift, y0 + shift, x1 + shift, y1 + shift, colour, 1.5 / k)

    def polygon(self, points, fill, outline):
        """The fill runs to the middle of the outline, which goes through the corner pixels'
        centres, as the 1x outline covers the pixels the fill leaves at its edges."""
        self.fill_polygon([(x + 0.5, y + 0.5) for x, y in points], fill)
        self.polyline(list(points) + [points[0]], outline)

    def text(self, x, y, words, colour, font):
        k, n = self.scale, self.samples
        for ch in words:
            glyph = font[ch]
            cells = _enlarged([[bit == '#' for bit in bits] for bits in glyph], self.device_scale)
            for row, bits in enumerate(cells):
                for col, ink in enumerate(bits):
                    if ink:
                        for dy in range(n):
                            for dx in range(n):
                                Canvas.put(self, x * k + col * n + dx, y * k + row * n + dy,
                                           colour)
            x += len(glyph[0]) + 1
        return x

    def stroke_caption(self, centre_x, y, words, colour, pixel_font, stroke_font, width):
        """Words over the same pixels as text_centred with pixel_font would cover, each glyph
        drawn instead as the strokes of stroke_font with a round pen `width` pixels wide. The
        glyph's 4 x 6 grid spans its 5 x 7 box from the centre of the first device pixel to
        that of the last, so the strokes fall on the screen's own pixels rather than on
        doubled ones (a narrower glyph keeps its middle)."""
        k = self.device_scale
        across = (5 * k - 1) / (4 * k)  # grid steps in 1x pixels
        down = (7 * k - 1) / (6 * k)
        first = 0.5 / k - 0.5  # the first device pixel's centre, as line() counts
        x = centre_x - text_width(words, pixel_font) // 2
        for ch in words:
            glyph_w = len(pixel_font[ch][0])
            left = x - (5 - glyph_w) / 2 + first
            for stroke in stroke_font[ch]:
                points = [(left + px * across, y + first + py * down) for px, py in stroke]
                if len(points) == 1:
                    points = points * 2
                for (xa, ya), (xb, yb) in zip(points, points[1:]):
                    self.line(xa, ya, xb, yb, colour, width)
            x += glyph_w + 1

    def write_bmp(self, path):
        with open(path, 'wb') as out:
            out.write(bmp24_bytes(self.device_pixels()))

    def device_pixels(self):
        """The picture's device pixels as rows of (r, g, b), each the rounded mean of its
        samples."""
        n = self.samples
        count = n * n
        rows = []
        for y in range(0, self.height, n):
            row = []
            for x in range(0, self.width, n):
                r = g = b = 0
                for sample in self.pixels[y:y + n]:
                    for index in sample[x:x + n]:
                        pr, pg, pb = PALETTE[index]
                        r, g, b = r + pr, g + pg, b + pb
                row.append(((r + count // 2) // count, (g + count // 2) // count,
                            (b + count // 2) // count))
            rows.append(row)
        return rows


def _enlarged(cells, k):
    """A grid of booleans enlarged k times (2 or 3) by the Scale2x or Scale3x rules: each cell
    becomes k x k, its corners taking a neighbour's value where two neighbours agree across a
    diagonal step, so the step becomes a slope."""
    h, w = len(cells), len(cells[0])

    def at(r, c):
        return cells[r][c] if 0 <= r < h and 0 <= c < w else False

    out = [[False] * (w * k) for _ in range(h * k)]
    for r in range(h):
        for c in range(w):
            a, b, cc = at(r - 1, c - 1), at(r - 1, c), at(r - 1, c + 1)
            d, e, f = at(r, c - 1), at(r, c), at(r, c + 1)
            g, hh, i = at(r + 1, c - 1), at(r + 1, c), at(r + 1, c + 1)
            if k == 2:
                block = [[d if d == b and d != hh and b != f else e,
                          f if b == f and b != d and f != hh else e],
                         [d if d == hh and d != b and hh != f else e,
                          f if hh == f and d != hh and b != f else e]]
            else:
                tl = d == b and d != hh and b != f
                tr = b == f and b != d and f != hh
                bl = d == hh and d != b and hh != f
                br = hh == f and d != hh and b != f
                block = [[d if tl else e,
                          b if (tl and e != cc) or (tr and e != a) else e,
                          f if tr else e],
                         [d if (tl and e != g) or (bl and e != a) else e,
                          e,
                          f if (tr and e != i) or (br and e != cc) else e],
                         [d if bl else e,
                          hh if (bl and e != i) or (br and e != g) else e,
                          f if br else e]]
            for dr in range(k):
                for dc in range(k):
                    out[r * k + dr][c * k + dc] = block[dr][dc]
    return out


def _angle_between(angle, start, end):
    span = (end - start) % 360.0
    return (angle - start) % 360.0 <= span


def text_width(words, font):
    return sum(len(font[ch][0]) + 1 for ch in words) - 1


def bmp_bytes(canvas):
    """The canvas as a 4-bit, uncompressed, bottom-up BMP with a 16-entry palette."""
    row_bytes = (canvas.width * 4 + 31) // 32 * 4
    image = bytearray()
    for y in range(canvas.height - 1, -1, -1):
        row = canvas.pixels[y] + [0] * (row_bytes * 2 - canvas.width)
        image.extend((row[i] << 4) | row[i + 1] for i in range(0, row_bytes * 2, 2))
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    offset = 14 + 40 + len(palette)
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(image), 0, 0, offset)
    info_header = struct.pack('<IiiHHIIiiII', 40, canvas.width, canvas.height, 1, 4, 0,
                              len(image), 2835, 2835, 16, 0)
    return file_header + info_header + palette + bytes(image)


def bmp24_bytes(rows):
    """Rows of (r, g, b) as a 24-bit, uncompressed, bottom-up BMP."""
    height, width = len(rows), len(rows[0])
    row_bytes = (width * 3 + 3) // 4 * 4
    image = bytearray()
    for row in reversed(rows):
        line = b''.join(struct.pack('BBB', b, g, r) for (r, g, b) in row)
        image.extend(line + b'\0' * (row_bytes - len(line)))
    offset = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', offset + len(image), 0, 0, offset)
    info_header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(image), 2835,
                              2835, 0, 0)
    return file_header + info_header + bytes(image)


def png_bytes(canvas):
    """The canvas as an 8-bit palette PNG: the 16 colours, and CLEAR as a clear pixel."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
    palette = b''.join(struct.pack('BBB', *rgb) for rgb in PALETTE) + b'\0\0\0'
    alpha = b'\xff' * 16 + b'\0'
    rows = b''.join(b'\0' + bytes(row) for row in canvas.pixels)
    header = struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, 3, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'PLTE', palette) +
            chunk(b'tRNS', alpha) + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def _font(table):
    return {ch: rows.split('/') for ch, rows in table.items()}


# Capitals 5 pixels wide (I and space narrower) and 7 tall, for the button captions.
CAPTION_FONT = _font({
    'A': '.###./#...#/#...#/#####/#...#/#...#/#...#',
    'C': '.####/#..../#..../#..../#..../#..../.####',
    'E': '#####/#..../#..../####./#..../#..../#####',
    'F': '#####/#..../#..../####./#..../#..../#....',
    'I': '###/.#./.#./.#./.#./.#./###',
    'L': '#..../#..../#..../#..../#..../#..../#####',
    'N': '#...#/##..#/#.#.#/#..##/#...#/#...#/#...#',
    'O': '.###./#...#/#...#/#...#/#...#/#...#/.###.',
    'P': '####./#...#/#...#/####./#..../#..../#....',
    'R': '####./#...#/#...#/####./#.#../#..#./#...#',
    'S': '.####/#..../#..../.###./....#/....#/####.',
    'T': '#####/..#../..#../..#../..#../..#../..#..',
    'U': '#...#/#...#/#...#/#...#/#...#/#...#/.###.',
    'V': '#...#/#...#/#...#/#...#/#...#/.#.#./..#..',
    'X': '#...#/#...#/.#.#./..#../.#.#./#...#/#...#',
})

# Capitals 5 pixels wide (I narrower) and 7 tall, for the letters of the 48-pixel icon.
ICON_FONT = dict(CAPTION_FONT, **_font({
    'D': '####./#...#/#...#/#...#/#...#/#...#/####.',
    'F': '4,0 0,0 0,6|0,3 3,3',
    'G': '.####/#..../#..../#.###/#...#/#...#/.####',
    'K': '#...#/#..#./#.#../##.../#.#../#..#./#...#',
    'M': '#...#/##.##/#.#.#/#.#.#/#...#/#...#/#...#',
    'W': '#...#/#...#/#...#/#.#.#/#.#.#/##.##/#...#',
    'Z': '#####/....#/...#./..#../.#.../#..../#####',
}))

# Capitals 3 pixels wide and 5 tall, for the letters of the icon's little grid.
GRID_FONT = _font({
    'A': '.#./#.#/###/#.#/#.#',
    'D': '##./#.#/#.#/#.#/##.',
    'E': '###/#../##./#../###',
    'F': '4,0 0,0 0,6|0,3 3,3',
    'G': '.##/#../#.#/#.#/.##',
    'I': '###/.#./.#./.#./###',
    'K': '#.#/#.#/##./#.#/#.#',
    'L': '#../#../#../#../###',
    'M': '#.#/###/###/#.#/#.#',
    'O': '.#./#.#/#.#/#.#/.#.',
    'P': '##./#.#/##./#../#..',
    'R': '##./#.#/##./#.#/#.#',
    'S': '.##/#../.#./..#/##.',
    'T': '###/.#./.#./.#./.#.',
    'U': '#.#/#.#/#.#/#.#/###',
    'W': '#.#/#.#/###/###/#.#',
    'X': '#.#/#.#/.#./#.#/#.#',
    'Z': '###/..#/.#./#../###',
})


def _strokes(table):
    """Glyphs as strokes: 'x,y x,y ...' polylines joined by '|', on a grid 4 wide and 6 tall."""
    return {ch: [[tuple(int(v) for v in point.split(',')) for point in stroke.split()]
                 for stroke in strokes.split('|')]
            for ch, strokes in table.items()}


# Capitals as strokes, for the letters of the larger icons, whose size sets the scale, and for
# the button captions drawn at 2x and 3x.
STROKE_FONT = _strokes({
    'A': '0,6 0,2 2,0 4,2 4,6|0,4 4,4',
    'C': '4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5',
    'D': '0,0 3,0 4,1 4,5 3,6 0,6 0,0',
    'E': '4,0 0,0 0,6 4,6|0,3 3,3',
    'F': '4,0 0,0 0,6|0,3 3,3',
    'G': '4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3 2,3',
    'I': '1,0 3,0|2,0 2,6|1,6 3,6',
    'K': '0,0 0,6|4,0 1,3|1,3 4,6',
    'L': '0,0 0,6 4,6',
    'M': '0,6 0,0 2,3 4,0 4,6',
    'N': '0,6 0,0 4,6 4,0',
    'O': '1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0',
    'P': '0,6 0,0 3,0 4,1 4,2 3,3 0,3',
    'R': '0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6',
    'S': '4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5',
    'T': '0,0 4,0|2,0 2,6',
    'U': '0,0 0,5 1,6 3,6 4,5 4,0',
    'V': '0,0 2,6 4,0',
    'W': '0,0 0,6 2,4 4,6 4,0',
    'X': '0,0 4,6|4,0 0,6',
    'Z': '0,0 4,0 0,6 4,6',
})
