#!/usr/bin/env python3
# draw_pictures.py: draws the six button pictures and the game's icon, and writes them
# as the BMP files under resources/bitmaps/ and resources/icons/; then the desktop's icons,
# one drawing for each size, as resources/icons/LOGO-<size>.png.
#
# Run it after changing a picture: python3 resources/art/draw_pictures.py
# The output is the same byte for byte on every run; commit the pictures with the script.
#
# A button picture is 85 x 55 on an 85 x 57 button. The button's black frame and bevel
# cover its outer 3 pixels, and while it is held the picture moves 2 pixels right and
# down, losing its right 2 columns; so every drawing keeps within x 4..80 and y 3..52,
# on silver, and the edges stay plain. The drawing sits above a one-word caption in the
# 5 x 7 capitals. The 2x and 3x drawings draw the same shapes at the finer pixels; their
# detail lines (writing, the fold, the labels' lines, the door's panels) are about one
# device pixel wide, and the captions are strokes laid on the device pixels.

import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the script in the tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from pixelart import (BLACK, BLUE, CAPTION_FONT, CLEAR, CYAN, DARK_GREEN, DARK_RED,  # noqa: E402
                      GREEN, GREY, GRID_FONT, ICON_FONT, MAGENTA, NAVY, OLIVE, RED, SILVER, STROKE_FONT,
                      WHITE, YELLOW, Canvas, ScaledCanvas)

BUTTON_WIDTH, BUTTON_HEIGHT = 85, 55
CAPTION_TOP = 44
CENTRE_X = 42
CAPTION_STROKE = 1.0  # the captions' pen at 2x and 3x, in 1x pixels


def canvas(width, height, background, scale):
    """A picture of width x height pixels drawn at scale device pixels to each (1, 2 or 3)."""
    if scale == 1:
        return Canvas(width, height, background)
    return ScaledCanvas(width, height, background, scale)


def button(caption, scale):
    c = canvas(BUTTON_WIDTH, BUTTON_HEIGHT, SILVER, scale)
    if scale == 1:
        c.text_centred(CENTRE_X, CAPTION_TOP, caption, BLACK, CAPTION_FONT)
    else:
        # Finer than the 1x strokes: the letters keep their size and gain the screen's detail.
        c.stroke_caption(CENTRE_X, CAPTION_TOP, caption, BLACK, CAPTION_FONT, STROKE_FONT,
                         CAPTION_STROKE)
    return c


def draw_open(scale):
    """An open book: two written pages on a navy cover."""
    c = button('OPEN', scale)
    # The cover, a little wider and lower than the pages.
    c.polygon([(10, 12), (42, 17), (74, 12), (74, 38), (42, 41), (10, 38)], NAVY, BLACK)
    # The stacked page edges under each page.
    for step in (1, 2):
        c.fine_line(12, 34 + step, 41, 37 + step, GREY)
        c.fine_line(43, 37 + step, 72, 34 + step, GREY)
    left = [(13, 7), (41, 11), (41, 37), (13, 34)]
    right = [(43, 11), (71, 7), (71, 34), (43, 37)]
    c.polygon(left, WHITE, BLACK)
    c.polygon(right, WHITE, BLACK)
    c.fine_line(42, 12, 42, 38, GREY)  # the fold
    # Lines of writing, following the slope of each page's top edge.
    for y in range(14, 32, 3):
        c.fine_line(17, y, 37, y + 2, NAVY)
        c.fine_line(47, y + 2, 67, y, NAVY)
    # A ring around one word on the right page, as the game marks a find.
    c.ring(57, 17, 8, 3.5, 1.2, RED)
    return c


def draw_disk(c, left, top):
    """A 3.5-inch diskette 31 x 33 with its top-left corner at (left, top)."""
    right, bottom = left + 30, top + 32
    c.polygon([(left, top), (right - 4, top), (right, top + 4), (right, bottom),
               (left, bottom)], NAVY, BLACK)
    # The metal shutter with its window.
    c.fill_rect(left + 7, top + 1, right - 7, top + 11, SILVER)
    c.frame_rect(left + 7, top + 1, right - 7, top + 11, GREY)
    c.fill_rect(right - 12, top + 3, right - 9, top + 9, NAVY)
    # The label with a written line or two.
    c.fill_rect(left + 4, top + 16, right - 4, bottom - 1, WHITE)
    for y in (top + 20, top + 24, top + 28):
        c.fine_line(left + 7, y, right - 7, y, GREY)
    c.fine_line(left + 7, top + 20, right - 12, top + 20, RED)
    # The write-protect notch.
    c.fill_rect(left + 2, bottom - 3, left + 3, bottom - 2, BLACK)


def draw_save(scale):
    """A diskette with an arrow pointing down, into it."""
    c = button('SAVE', scale)
    draw_disk(c, 14, 5)
    shaft = [(59, 6), (67, 6), (67, 22), (73, 22), (63, 34), (53, 22), (59, 22)]
    c.polygon(shaft, RED, DARK_RED)
    return c


def draw_restore(scale):
    """A diskette with a round arrow turning back, as a saved game comes back."""
    c = button('RESTORE', scale)
    draw_disk(c, 14, 5)
    # Three quarters of a circle turning anticlockwise, from the right round over the top
    # and down to the bottom, where the arrow head points on to the right.
    cx, cy, r = 62.0, 21.0, 11.0
    c.ring(cx, cy, r, r, 4.0, DARK_GREEN, start=0.0, end=270.0)
    c.ring(cx, cy, r - 1, r - 1, 2.0, GREEN, start=3.0, end=270.0)
    head = [(61, 25), (71, 30), (61, 36)]
    c.polygon(head, GREEN, DARK_GREEN)
    return c


def draw_color(scale):
    """A painter's palette with blobs of paint, and a brush across it."""
    c = button('COLOR', scale)
    c.fill_ellipse(36, 22.5, 26, 17.5, BLACK)
    c.fill_ellipse(36, 22.5, 25, 16.5, OLIVE)
    # The thumb hole, open to the silver behind.
    c.fill_ellipse(24, 30.5, 5, 4, BLACK)
    c.fill_ellipse(24, 30.5, 4, 3, SILVER)
    blobs = [(19, 17, RED), (29, 11, YELLOW), (41, 10, GREEN), (51, 15, CYAN),
             (52, 26, BLUE), (38, 32, MAGENTA), (35, 21, WHITE)]
    for x, y, colour in blobs:
        c.fill_ellipse(x + 0.5, y + 0.5, 4.5, 3.5, BLACK)
        c.fill_ellipse(x + 0.5, y + 0.5, 3.5, 2.5, colour)
    # The brush: handle, ferrule and a tip dipped in red.
    for d in (-1, 0, 1):
        c.line(77 + d, 40, 68 + d, 22, DARK_RED)
    c.line(76, 40, 67, 22, RED)
    for d in (-1, 0, 1):
        c.line(67 + d, 21, 65 + d, 16, GREY)
    c.line(66, 21, 64, 16, WHITE)
    c.polygon([(63, 16), (68, 16), (63, 6)], RED, BLACK)
    return c


def draw_sparkle(c, x, y, colour):
    c.line(x - 3, y, x + 3, y, colour)
    c.line(x, y - 3, x, y + 3, colour)
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        c.put(x + dx, y + dy, colour)


def draw_fun(scale):
    """A smiling face among a few sparkles."""
    c = button('FUN', scale)
    c.fill_ellipse(42.5, 22.5, 17.6, 17.6, BLACK)
    c.fill_ellipse(42.5, 22.5, 16.6, 16.6, YELLOW)
    c.fill_ellipse(36.5, 17, 2.2, 3.6, BLACK)
    c.fill_ellipse(48.5, 17, 2.2, 3.6, BLACK)
    c.ring(42.5, 23, 11, 10.5, 2.0, BLACK, start=200.0, end=340.0)
    # The corners of the smile.
    c.put(31, 25, BLACK)
    c.put(53, 25, BLACK)
    draw_sparkle(c, 14, 10, RED)
    draw_sparkle(c, 71, 9, BLUE)
    draw_sparkle(c, 12, 33, MAGENTA)
    draw_sparkle(c, 72, 32, DARK_GREEN)
    return c


def draw_exit(scale):
    """An open door with an arrow leading out through it."""
    c = button('EXIT', scale)
    # The doorway, dark beyond, with its frame.
    c.fill_rect(25, 7, 49, 40, NAVY)
    c.frame_rect(24, 6, 50, 40, BLACK)
    # The door, swung open towards us on its left-hand hinges.
    leaf = [(24, 6), (12, 4), (12, 42), (24, 40)]
    c.polygon(leaf, DARK_RED, BLACK)
    c.fine_line(15, 9, 15, 37, BLACK)
    c.fine_line(21, 10, 21, 36, BLACK)
    c.fill_rect(17, 22, 18, 24, YELLOW)  # the handle
    # The arrow, from inside the room out through the doorway.
    arrow = [(31, 19), (63, 19), (63, 12), (76, 22), (63, 32), (63, 25), (31, 25)]
    c.polygon(arrow, GREEN, DARK_GREEN)
    return c


LOGO_ROWS = ['KAZP', 'GRID', 'TOWE', 'MLSU']


def draw_logo(scale=1):
    """The game's icon: a little grid of letters with one word ringed, as a find is."""
    c = canvas(32, 32, WHITE, scale)
    c.frame_rect(0, 0, 31, 31, NAVY)
    rows = LOGO_ROWS
    for r, letters in enumerate(rows):
        for col, ch in enumerate(letters):
            c.text(3 + 7 * col, 3 + 7 * r + (1 if r >= 2 else 0), ch,
                   NAVY if r != 1 else BLACK, GRID_FONT)
    # The ring around the second row's word.
    c.ring(16, 12.5, 15, 5.5, 1.0, RED)
    return c


# The desktop's icons: the LOGO drawn anew for each size rather than scaled, so every size
# stays sharp. 32 is the LOGO itself; the smaller ones keep fewer, simpler letters, the larger
# ones draw their letters as strokes as thick as the size allows, on a tile with a shadow.

def tile(c, left, top, right, bottom, frame, shadow):
    """The white tile with a navy frame `frame` pixels wide, and a grey shadow below right."""
    if shadow:
        c.fill_rect(left + shadow, top + shadow, right + shadow, bottom + shadow, GREY)
    c.fill_rect(left, top, right, bottom, NAVY)
    c.fill_rect(left + frame, top + frame, right - frame, bottom - frame, WHITE)


def draw_icon_16():
    """Too small for letters: three rows of letter marks, the middle one ringed."""
    c = Canvas(16, 16, CLEAR)
    tile(c, 0, 0, 15, 15, 1, 0)
    for x in (2, 5, 8, 11):
        c.fill_rect(x, 2, x + 1, 3, NAVY)
        c.fill_rect(x, 7, x + 1, 9, BLACK)
        c.fill_rect(x, 12, x + 1, 13, NAVY)
    c.capsule(1, 5, 14, 11, 1, RED)
    return c


def draw_icon_24():
    """Three rows of the little capitals, GRID ringed in the middle."""
    c = Canvas(24, 24, CLEAR)
    tile(c, 0, 0, 23, 23, 1, 0)
    for r, letters in enumerate(LOGO_ROWS[:3]):
        for col, ch in enumerate(letters):
            c.text(3 + 5 * col, 2 + 7 * r, ch, NAVY if r != 1 else BLACK, GRID_FONT)
    c.capsule(1, 7, 22, 15, 1, RED)
    return c


def ringed_grid(c, box, letter_w, letter_h, gap_x, ring, space, draw_letters):
    """Four rows of four letters centred in box (left, top, right, bottom, ends included),
    the second row ringed by a capsule `ring` pixels wide, `space` pixels clear of the
    letters on every side: it runs in the gaps between the rows."""
    gap_y = ring + 2 * space
    grid_w, grid_h = 4 * letter_w + 3 * gap_x, 4 * letter_h + 3 * gap_y
    left = (box[0] + box[2] + 1 - grid_w) // 2
    top = (box[1] + box[3] + 1 - grid_h) // 2
    for r, letters in enumerate(LOGO_ROWS):
        for col, ch in enumerate(letters):
            draw_letters(left + col * (letter_w + gap_x), top + r * (letter_h + gap_y), ch,
                         NAVY if r != 1 else BLACK)
    row_top = top + letter_h + gap_y
    out = space + ring
    # The round ends reach further than the straight sides: far enough out to clear the
    # corners of the first and last letters.
    ends = max(0, math.ceil(letter_h / math.sqrt(2) - letter_h / 2 - space))
    c.capsule(left - out - ends, row_top - out, left + grid_w - 1 + out + ends,
              row_top + letter_h - 1 + out, ring, RED)


def draw_icon_48():
    """The LOGO's grid in 5 x 7 capitals."""
    c = Canvas(48, 48, CLEAR)
    tile(c, 1, 1, 45, 45, 1, 1)

    def letter(x, y, ch, colour):
        glyph_w = len(ICON_FONT[ch][0])
        c.text(x + (5 - glyph_w) // 2, y, ch, colour, ICON_FONT)
    ringed_grid(c, (3, 3, 43, 43), 5, 7, 4, 2, 1, letter)
    return c


# size: (margin, frame, shadow, scale x, scale y, stroke, gap x, ring, space)
STROKE_ICONS = {
    64: (2, 2, 2, 1.5, 8 / 6, 2, 4, 2, 1),
    128: (4, 3, 3, 3, 16 / 6, 4, 8, 4, 3),
    256: (8, 6, 6, 6, 32 / 6, 8, 16, 8, 5),
}


def draw_stroke_icon(size):
    """The LOGO's grid with letters drawn as strokes as thick as the size allows."""
    margin, frame, shadow, sx, sy, stroke, gap_x, ring, space = STROKE_ICONS[size]
    c = Canvas(size, size, CLEAR)
    right = bottom = size - 1 - margin - shadow
    tile(c, margin, margin, right, bottom, frame, shadow)
    width, height = round(4 * sx) + stroke, round(6 * sy) + stroke

    def letter(x, y, ch, colour):
        c.stroke_text(x, y, ch, colour, STROKE_FONT, sx, sy, stroke, 0)
    inner = margin + frame
    ringed_grid(c, (inner, inner, right - frame, bottom - frame), width, height, gap_x, ring,
                space, letter)
    return c


def draw_icon_32():
    """The LOGO itself."""
    return draw_logo()


ICON_SIZES = [
    (16, draw_icon_16),
    (24, draw_icon_24),
    (32, draw_icon_32),
    (48, draw_icon_48),
] + [(size, lambda size=size: draw_stroke_icon(size)) for size in sorted(STROKE_ICONS)]


# The studio's icons: the game's icon at the same size with a pencil laid across its lower
# right corner, as the program that writes the puzzles the game plays.

def draw_pencil(c, size):
    """A pencil pointing down to the left, its point near the tile's bottom edge."""
    unit = size / 32
    along = (-1 / math.sqrt(2), 1 / math.sqrt(2))
    across = (1 / math.sqrt(2), 1 / math.sqrt(2))
    half = max(1.5, 2.6 * unit)
    end = (31.0 * unit, 13.0 * unit)

    def at(distance, side):
        return (round(end[0] + along[0] * distance * unit + across[0] * side),
                round(end[1] + along[1] * distance * unit + across[1] * side))

    def band(start, stop, colour):
        c.polygon([at(start, -half), at(stop, -half), at(stop, half), at(start, half)], colour, BLACK)
    band(0, 3, MAGENTA)       # the rubber
    band(3, 5, SILVER)        # its metal band
    band(5, 17, YELLOW)       # the painted body
    c.polygon([at(17, -half), at(22, 0), at(17, half)], OLIVE, BLACK)  # the sharpened wood
    c.fill_polygon([at(20.2, -half * 0.36), at(22, 0), at(20.2, half * 0.36)], BLACK)


def draw_studio_icon(size, draw_game_icon):
    c = draw_game_icon()
    draw_pencil(c, size)
    return c


# Each picture at 1x, and drawn again at 2x and 3x for screens of more device pixels as
# NAME@2x.bmp and NAME@3x.bmp; the game takes the drawing for its ratio (the next larger one,
# scaled down, between two).
PICTURES = [
    ('bitmaps/LG_OPEN', draw_open),
    ('bitmaps/LG_SAVE', draw_save),
    ('bitmaps/LG_REST', draw_restore),
    ('bitmaps/LG_COLOR', draw_color),
    ('bitmaps/LG_FUN', draw_fun),
    ('bitmaps/LG_EXIT', draw_exit),
    ('icons/LOGO', draw_logo),
]
SCALES = [(1, ''), (2, '@2x'), (3, '@3x')]


def main():
    resources = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for relative, draw in PICTURES:
        for scale, suffix in SCALES:
            path = os.path.join(resources, relative + suffix + '.bmp')
            os.makedirs(os.path.dirname(path), exist_ok=True)
            draw(scale).write_bmp(path)
            print('wrote', path)
    for size, draw in sorted(ICON_SIZES):
        path = os.path.join(resources, 'icons', 'LOGO-%d.png' % size)
        draw().write_png(path)
        print('wrote', path)
        path = os.path.join(resources, 'icons', 'STUDIO-%d.png' % size)
        draw_studio_icon(size, draw).write_png(path)
        print('wrote', path)


if __name__ == '__main__':
    main()
