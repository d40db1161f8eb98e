#!/usr/bin/python3
"""Draws every picture and the window icon used by MOLVEX.

Run from anywhere:  python3 resources/make_pictures.py
Everything is drawn procedurally with Pillow; the output is the same on every
run (no randomness without a fixed seed).  Files written next to this script:

  tlo.png               625x510  palette  pale collage behind lessons/statistics
  autor.png             625x300  RGB      the same collage, shorter
  klawiatura_start.jpg  465x358  JPEG     ergonomic keyboard on the start screen
  historia.png          533x400  RGB      bleached keyboard behind the history text
  uklad.png             579x252  RGB      PC keyboard coloured by finger zones
  uklad_klawisze.csv             key,x,y,zone  - a pixel of each key face
  ikona.png             32x32    RGBA     window icon
"""

import csv
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
FONT = FONT_DIR + "DejaVuSans.ttf"
FONT_BOLD = FONT_DIR + "DejaVuSans-Bold.ttf"


def out(name):
    return os.path.join(HERE, name)


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c1, c2, t):
    return tuple(int(round(lerp(a, b, t))) for a, b in zip(c1, c2))


def hexrgb(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


# ---------------------------------------------------------------------------
# uklad.png - flat keyboard seen from above, faces coloured by finger zone
# ---------------------------------------------------------------------------

ZONE_COLOURS = {
    "little": hexrgb("#EE9596"),
    "ring": hexrgb("#F3F099"),
    "middle": hexrgb("#98EC93"),
    "index": hexrgb("#93A0EC"),
    "none": hexrgb("#E0E0E0"),
}
BODY_COLOUR = hexrgb("#C3C5C3")
BODY_BOX = (100, 50, 528, 201)          # inclusive pixel rectangle

LITTLE_L = {"1", "2", "Q", "A", "Z"}
LITTLE_R = {"Minus", "Equals", "Backspace", "P", "LBracket", "RBracket",
            "Enter", "Semicolon", "Quote", "Slash", "RShift", "Backslash"}
RING = {"3", "W", "S", "X", "0", "O", "L", "Period"}
MIDDLE = {"4", "E", "D", "C", "9", "I", "K", "Comma"}
INDEX = {"5", "6", "R", "T", "F", "G", "V", "B",
         "7", "8", "Y", "U", "H", "J", "N", "M"}


def zone_of(name):
    if name in LITTLE_L or name in LITTLE_R:
        return "little"
    if name in RING:
        return "ring"
    if name in MIDDLE:
        return "middle"
    if name in INDEX:
        return "index"
    return "none"


def pc_layout():
    """Keys of a full PC keyboard as (name, legend, column, row, width, height)
    in key units.  Row -1.4 is the function-key row; rows 0..4 the main rows.
    Columns: main block 0..15, navigation 15.5..18.5, keypad 19..23."""
    keys = []

    def add(name, legend, x, y, w=1.0, h=1.0):
        keys.append((name, legend, x, y, w, h))

    fy = -1.4
    add("Esc", "Esc", 0, fy)
    for g, gx in enumerate((2.0, 6.5, 11.0)):
        for i in range(4):
            n = "F%d" % (4 * g + i + 1)
            add(n, n, gx + i, fy)
    add("PrintScreen", "Prt", 15.5, fy)
    add("ScrollLock", "Scr", 16.5, fy)
    add("Pause", "Pau", 17.5, fy)

    # row 0
    row = [("Grave", "`")] + [(c, c) for c in "1234567890"] + \
          [("Minus", "-"), ("Equals", "=")]
    for i, (n, l) in enumerate(row):
        add(n, l, i, 0)
    add("Backspace", "Backsp", 13, 0, 2)
    # row 1
    add("Tab", "Tab", 0, 1, 1.5)
    row = [(c, c) for c in "QWERTYUIOP"] + [("LBracket", "["), ("RBracket", "]")]
    for i, (n, l) in enumerate(row):
        add(n, l, 1.5 + i, 1)
    # Enter is L-shaped; drawn specially (upper 13.5..15, lower 12.75..15)
    add("Enter", "Enter", 12.75, 1, 2.25, 2)
    # row 2
    add("Caps", "Caps", 0, 2, 1.75)
    row = [(c, c) for c in "ASDFGHJKL"] + [("Semicolon", ";"), ("Quote", "'")]
    for i, (n, l) in enumerate(row):
        add(n, l, 1.75 + i, 2)
    # row 3
    add("LShift", "Shift", 0, 3, 2.25)
    row = [(c, c) for c in "ZXCVBNM"] + [("Comma", ","), ("Period", "."),
                                         ("Slash", "/")]
    for i, (n, l) in enumerate(row):
        add(n, l, 2.25 + i, 3)
    add("RShift", "Shift", 12.25, 3, 1.75)
    add("Backslash", "\\", 14, 3)
    # row 4
    x = 0.0
    for n, l, w in [("LCtrl", "Ctrl", 1.25), ("LWin", "Win", 1.25),
                    ("LAlt", "Alt", 1.25), ("Space", "", 6.25),
                    ("RAlt", "Alt", 1.25), ("RWin", "Win", 1.25),
                    ("Menu", "\u2261", 1.25), ("RCtrl", "Ctrl", 1.25)]:
        add(n, l, x, 4, w)
        x += w
    # navigation block
    for i, (n, l) in enumerate([("Insert", "Ins"), ("Home", "Hm"),
                                ("PageUp", "PgU")]):
        add(n, l, 15.5 + i, 0)
    for i, (n, l) in enumerate([("Delete", "Del"), ("End", "End"),
                                ("PageDown", "PgD")]):
        add(n, l, 15.5 + i, 1)
    add("Up", "\u2191", 16.5, 3)
    add("Left", "\u2190", 15.5, 4)
    add("Down", "\u2193", 16.5, 4)
    add("Right", "\u2192", 17.5, 4)
    # numeric keypad
    kx = 19.0
    for i, (n, l) in enumerate([("NumLock", "Num"), ("NumDivide", "/"),
                                ("NumMultiply", "*"), ("NumMinus", "-")]):
        add(n, l, kx + i, 0)
    for r, digits in ((1, "789"), (2, "456"), (3, "123")):
        for i, d in enumerate(digits):
            add("Num" + d, d, kx + i, r)
    add("NumPlus", "+", kx + 3, 1, 1, 2)
    add("NumEnter", "Ent", kx + 3, 3, 1, 2)
    add("Num0", "0", kx, 4, 2)
    add("NumDecimal", ".", kx + 2, 4)
    return keys


def draw_uklad():
    W, H = 579, 252
    img = Image.new("RGB", (W, H), (255, 255, 255))
    d = ImageDraw.Draw(img)
    bx0, by0, bx1, by1 = BODY_BOX
    # the body is one flat tone, edge pixels included
    d.rectangle(BODY_BOX, fill=BODY_COLOUR)

    UX = 18.0                 # pixels per key unit, horizontally
    UY = 21.0                 # pixels per key unit, vertically
    X0 = bx0 + 7              # main block left edge
    Y0 = by0 + 37             # top of main row 0

    # the half-unit gaps between main block, navigation block and keypad are
    # part of the column numbers in pc_layout()
    def colx(c):
        return int(round(X0 + c * UX))

    def rowy(r):
        return int(round(Y0 + r * UY))

    # keypad and navigation have their own half-unit gaps built into columns
    font = ImageFont.truetype(FONT, 7)
    font_small = ImageFont.truetype(FONT, 6)
    font_narrow = ImageFont.truetype(FONT_DIR + "DejaVuSansCondensed.ttf", 6)
    legend_col = (40, 42, 46)

    # lamp panel above the keypad
    lx0, ly0 = colx(19), rowy(-1.4)
    lx1, ly1 = colx(23) - 2, rowy(-0.4) - 2
    d.rectangle((lx0, ly0, lx1, ly1), fill=mix(BODY_COLOUR, (60, 62, 60), 0.25))
    d.rectangle((lx0 + 1, ly0 + 1, lx1 - 1, ly1 - 1),
                fill=mix(BODY_COLOUR, (255, 255, 255), 0.15))
    for i, lab in enumerate(("Num", "Caps", "Scroll")):
        cx = lx0 + (lx1 - lx0) * (i + 0.5) / 3
        cy = ly0 + 6
        d.ellipse((cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5),
                  fill=(120, 200, 120) if i == 0 else (150, 160, 150),
                  outline=(90, 100, 90))
        tw = d.textlength(lab, font=font_small)
        d.text((cx - tw / 2, cy + 4), lab, font=font_small, fill=legend_col)

    rows_out = []

    def key_face(x0, y0, x1, y1, face):
        """Key at pixel box (inclusive corners): dark skirt, lighter rim at
        top-left, flat face of the exact zone colour."""
        skirt = mix(face, (0, 0, 0), 0.32)
        d.rounded_rectangle((x0, y0, x1, y1), radius=2, fill=skirt)
        d.rounded_rectangle((x0 + 1, y0, x1 - 1, y1 - 2), radius=2,
                            fill=mix(face, (0, 0, 0), 0.12))
        d.rounded_rectangle((x0 + 2, y0 + 1, x1 - 2, y1 - 3), radius=2,
                            fill=face)
        d.line((x0 + 3, y0 + 1, x1 - 3, y0 + 1),
               fill=mix(face, (255, 255, 255), 0.45))

    for name, legend, c, r, w, h in pc_layout():
        zone = zone_of(name)
        face = ZONE_COLOURS[zone]
        if name == "Enter":
            # upper half from 13.5 to 15 on row 1, lower half from 12.75 to 15 on row 2
            ux0, ux1 = colx(13.5) + 1, colx(15) - 1
            lx0_, lx1_ = colx(12.75) + 1, colx(15) - 1
            uy0, my, ly1_ = rowy(1) + 1, rowy(2), rowy(3) - 1
            skirt = mix(face, (0, 0, 0), 0.32)
            mid = mix(face, (0, 0, 0), 0.12)
            d.rounded_rectangle((ux0, uy0, ux1, ly1_), radius=2, fill=skirt)
            d.rounded_rectangle((lx0_, my + 1, lx1_, ly1_), radius=2, fill=skirt)
            d.rounded_rectangle((ux0 + 1, uy0, ux1 - 1, ly1_ - 2), radius=2, fill=mid)
            d.rounded_rectangle((lx0_ + 1, my + 1, lx1_ - 1, ly1_ - 2), radius=2,
                                fill=mid)
            d.rounded_rectangle((ux0 + 2, uy0 + 1, ux1 - 2, ly1_ - 3), radius=2,
                                fill=face)
            d.rounded_rectangle((lx0_ + 2, my + 2, lx1_ - 2, ly1_ - 3), radius=2,
                                fill=face)
            d.line((ux0 + 3, uy0 + 1, ux1 - 3, uy0 + 1),
                   fill=mix(face, (255, 255, 255), 0.45))
            d.line((lx0_ + 3, my + 2, ux0, my + 2),
                   fill=mix(face, (255, 255, 255), 0.45))
            d.text((ux0 + 3, uy0 + 2), "Enter", font=font_small, fill=legend_col)
            d.text((ux0 + 5, uy0 + 9), "\u21b5", font=font, fill=legend_col)
            # point reported: centre of the lower (wide) part
            px = (lx0_ + lx1_) // 2
            py = (my + ly1_) // 2
            rows_out.append((name, px, py, zone))
            continue
        x0 = colx(c) + 1
        x1 = colx(c + w) - 1
        y0 = rowy(r) + 1
        y1 = rowy(r + h) - 1
        key_face(x0, y0, x1, y1, face)
        if legend:
            for f in (font, font_small, font_narrow):
                if d.textlength(legend, font=f) <= (x1 - x0) - 4:
                    break
            d.text((x0 + 3, y0), legend, font=f, fill=legend_col)
        # bumps on F, J and keypad 5
        if name in ("F", "J", "Num5"):
            cx = (x0 + x1) // 2
            d.line((cx - 2, y1 - 5, cx + 2, y1 - 5),
                   fill=mix(face, (0, 0, 0), 0.35))
        # reported point: just below and right of the centre, clear of the
        # legend in the top-left corner
        rows_out.append((name, (x0 + x1) // 2 + 1, y0 + (y1 - y0) // 2 + 2,
                         zone))

    # make sure each reported point really is the zone colour with a margin
    px = img.load()
    for name, x, y, zone in rows_out:
        want = ZONE_COLOURS[zone]
        for dx in (-2, -1, 0, 1, 2):
            for dy in (-2, -1, 0, 1, 2):
                got = px[x + dx, y + dy]
                assert got == want, (name, x, y, dx, dy, got, want)
    # body rectangle exact, white outside
    for x, y in ((bx0, by0), (bx1, by0), (bx0, by1), (bx1, by1)):
        assert px[x, y] == BODY_COLOUR
    assert px[bx0 - 1, by0] == (255, 255, 255)
    assert px[bx1 + 1, by1] == (255, 255, 255)
    assert px[bx0, by1 + 1] == (255, 255, 255)
    assert px[bx0, by0 - 1] == (255, 255, 255)

    img.save(out("uklad.png"), optimize=True)
    with open(out("uklad_klawisze.csv"), "w", encoding="utf-8",
              newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["key", "x", "y", "zone"])
        for row in rows_out:
            w.writerow(row)

# ---------------------------------------------------------------------------
# collage: pale eye, lens arc, tilted keyboard and window outlines
# (tlo.png and autor.png)
# ---------------------------------------------------------------------------

PAPER = hexrgb("#F6F8FB")
INK = hexrgb("#B9C5D9")          # darkest stroke colour in the collage
INK_SOFT = hexrgb("#D3DBE8")
FILL_SOFT = hexrgb("#E9EEF5")


def _layer(size):
    return Image.new("RGBA", size, (0, 0, 0, 0))


def _rgba(c, a):
    return (c[0], c[1], c[2], int(a))


def _background(W, H):
    """Very light vertical gradient with a soft glow behind the eye."""
    img = Image.new("RGB", (W, H), PAPER)
    px = img.load()
    top = hexrgb("#F1F4F9")
    bottom = hexrgb("#FCFDFE")
    gx, gy, gr = W * 0.30, H * 0.56, max(W, H) * 0.55
    for y in range(H):
        base = mix(top, bottom, y / max(1, H - 1))
        for x in range(W):
            dd = math.hypot(x - gx, y - gy) / gr
            t = max(0.0, 1.0 - dd) ** 2 * 0.55
            px[x, y] = mix(base, (255, 255, 255), t)
    return img


def _almond(cx, cy, a, b, n=160):
    """Upper and lower lid curves of a stylised almond-shaped eye."""
    upper, lower = [], []
    for i in range(n + 1):
        t = -1.0 + 2.0 * i / n
        x = cx + a * t
        bump = (1.0 - t * t)
        upper.append((x, cy - b * bump ** 0.85 * (1.0 + 0.18 * t)))
        lower.append((x, cy + b * 0.78 * bump ** 1.05 * (1.0 - 0.10 * t)))
    return upper, lower


def _stroke(draw, pts, colour, width):
    draw.line(pts, fill=colour, width=int(width), joint="curve")
    r = width / 2.0
    for x, y in (pts[0], pts[-1]):
        draw.ellipse((x - r, y - r, x + r, y + r), fill=colour)


def _eye_layer(size, cx, cy, a, S):
    W, H = size
    b = a * 0.46
    lay = _layer(size)
    d = ImageDraw.Draw(lay)
    upper, lower = _almond(cx, cy, a, b)
    outline = upper + lower[::-1]
    # white of the eye
    d.polygon(outline, fill=_rgba((255, 255, 255), 235))
    # iris and pupil, clipped to the almond
    iris = _layer(size)
    di = ImageDraw.Draw(iris)
    ix, iy = cx + a * 0.06, cy + b * 0.02
    R = b * 0.98
    for k in range(24, 0, -1):
        r = R * k / 24.0
        c = mix(hexrgb("#F3F6FA"), hexrgb("#D9E1EC"), (k / 24.0) ** 2)
        di.ellipse((ix - r, iy - r, ix + r, iy + r), fill=_rgba(c, 255))
    for k in range(72):
        ang = 2 * math.pi * k / 72
        r0, r1 = R * 0.42, R * (0.88 if k % 2 else 0.95)
        di.line((ix + r0 * math.cos(ang), iy + r0 * math.sin(ang),
                 ix + r1 * math.cos(ang), iy + r1 * math.sin(ang)),
                fill=_rgba(INK_SOFT, 150), width=max(1, S // 2))
    for rr, wdt, col in ((R, 2.2, INK), (R * 0.78, 1.0, INK_SOFT),
                         (R * 0.62, 1.0, INK_SOFT)):
        di.ellipse((ix - rr, iy - rr, ix + rr, iy + rr),
                   outline=_rgba(col, 255), width=int(wdt * S))
    pr = R * 0.36
    di.ellipse((ix - pr, iy - pr, ix + pr, iy + pr),
               fill=_rgba(hexrgb("#C7D1E1"), 255),
               outline=_rgba(INK, 255), width=int(1.2 * S))
    hr = R * 0.13
    hx, hy = ix - R * 0.30, iy - R * 0.30
    di.ellipse((hx - hr, hy - hr, hx + hr, hy + hr), fill=(255, 255, 255, 255))
    hr2 = R * 0.06
    hx2, hy2 = ix + R * 0.22, iy + R * 0.18
    di.ellipse((hx2 - hr2, hy2 - hr2, hx2 + hr2, hy2 + hr2),
               fill=(255, 255, 255, 230))
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).polygon(outline, fill=255)
    iris.putalpha(ImageChops.multiply(iris.getchannel("A"), mask))
    lay = Image.alpha_composite(lay, iris)
    d = ImageDraw.Draw(lay)
    # soft shadow under the upper lid
    shade = _layer(size)
    ds = ImageDraw.Draw(shade)
    ds.line(upper, fill=_rgba(INK_SOFT, 200), width=int(7 * S))
    shade = shade.filter(ImageFilter.GaussianBlur(4 * S))
    shade.putalpha(ImageChops.multiply(shade.getchannel("A"), mask))
    lay = Image.alpha_composite(lay, shade)
    d = ImageDraw.Draw(lay)
    # lids
    _stroke(d, upper, _rgba(INK, 255), 2.6 * S)
    _stroke(d, lower, _rgba(INK, 230), 1.6 * S)
    # lid crease and brow
    crease = [(x, y - b * 0.48 - b * 0.10 * (1 - ((x - cx) / a) ** 2))
              for x, y in upper[18:-14]]
    _stroke(d, crease, _rgba(INK_SOFT, 220), 1.4 * S)
    brow = []
    for i in range(61):
        t = -0.85 + 1.75 * i / 60
        brow.append((cx + a * t * 1.02,
                     cy - b * 1.95 - b * 0.42 * (1 - t * t) + b * 0.18 * t))
    for k in range(5):
        off = (k - 2) * 1.3 * S
        _stroke(d, [(x, y + off) for x, y in brow],
                _rgba(INK_SOFT, 90 + 25 * (2 - abs(k - 2))), 1.0 * S)
    # a few curved lashes along the outer half of the upper lid
    n = len(upper)
    for k in range(9):
        i = int(n * (0.42 + 0.065 * k))
        x, y = upper[i]
        t = (x - cx) / a
        ln = b * (0.19 - 0.07 * t * t)
        ang = -math.pi / 2 + 0.75 + t * 0.45
        pts = []
        for j in range(9):
            u = j / 8.0
            bend = -0.65 * u * u
            pts.append((x + ln * u * math.cos(ang + bend),
                        y + ln * u * math.sin(ang + bend)))
        for j in range(8):
            wdt = max(1, int((1.6 - 1.2 * j / 8.0) * S))
            d.line((pts[j], pts[j + 1]), fill=_rgba(INK, 200 - 12 * j),
                   width=wdt)
    return lay


def _lens_layer(size, cx, cy, r, S):
    """Thin crescent, like the edge of a lens held across the eye."""
    lay = _layer(size)
    d = ImageDraw.Draw(lay)
    off = r * 0.07
    box1 = (cx - r, cy - r, cx + r, cy + r)
    box2 = (cx - r + off, cy - r, cx + r + off * 0.4, cy + r)
    glass = Image.new("L", size, 0)
    dg = ImageDraw.Draw(glass)
    dg.ellipse(box2, fill=70)
    dg.ellipse((box1[0] + off * 1.6, box1[1] + off * 0.2,
                box1[2] - off * 0.2, box1[3] - off * 0.2), fill=0)
    tint = Image.new("RGBA", size, _rgba(hexrgb("#DCE4F0"), 255))
    tint.putalpha(glass.filter(ImageFilter.GaussianBlur(2 * S)))
    lay = Image.alpha_composite(lay, tint)
    d = ImageDraw.Draw(lay)
    d.arc(box2, 95, 265, fill=_rgba(INK, 200), width=int(1.4 * S))
    d.arc((box1[0] + off * 1.6, box1[1] + off * 0.2,
           box1[2] - off * 0.2, box1[3] - off * 0.2), 100, 260,
          fill=_rgba(INK_SOFT, 220), width=int(1.0 * S))
    # a faint full ring, as the rest of the lens rim
    d.ellipse(box2, outline=_rgba(INK_SOFT, 90), width=int(1.0 * S))
    return lay


def _keyboard_sketch(unit, S):
    """Flat keyboard drawing (rows of rounded keys) on its own layer."""
    rows = [
        [1] * 13 + [2],
        [1.5] + [1] * 12 + [1.5],
        [1.75] + [1] * 11 + [2.25],
        [2.25] + [1] * 10 + [2.75],
        [1.25, 1.25, 1.25, 6.25, 1.25, 1.25, 1.25, 1.25],
    ]
    pad = unit * 0.5
    kw = 15 * unit + 2 * pad
    kh = 5 * unit + 2 * pad + unit * 1.3
    lay = _layer((int(kw + 8 * S), int(kh + 8 * S)))
    d = ImageDraw.Draw(lay)
    ox, oy = 4 * S, 4 * S
    d.rounded_rectangle((ox, oy, ox + kw, oy + kh), radius=unit * 0.45,
                        fill=_rgba(hexrgb("#F1F4F9"), 235),
                        outline=_rgba(INK, 230), width=int(1.6 * S))
    gap = unit * 0.12
    # function row
    y = oy + pad
    x = ox + pad
    for i in range(13):
        if i in (1, 5, 9):
            x += unit * 0.5
        w = unit * 0.92 if i else unit
        d.rounded_rectangle((x + gap, y + gap, x + w - gap, y + unit * 0.8 - gap),
                            radius=unit * 0.15, fill=_rgba((255, 255, 255), 220),
                            outline=_rgba(INK_SOFT, 255), width=int(1 * S))
        x += w
    y += unit * 1.3
    for r, row in enumerate(rows):
        x = ox + pad
        for w in row:
            wp = w * unit
            d.rounded_rectangle((x + gap, y + gap, x + wp - gap, y + unit - gap),
                                radius=unit * 0.16,
                                fill=_rgba((255, 255, 255), 225),
                                outline=_rgba(INK, 210), width=int(1 * S))
            # a small pale mark where the legend would be
            d.line((x + unit * 0.28, y + unit * 0.32, x + unit * 0.42,
                    y + unit * 0.32), fill=_rgba(INK_SOFT, 255),
                   width=int(1 * S))
            x += wp
        y += unit
    return lay


def _window_layer(size, box, S, title=True, alpha=255):
    """Outline of a program window: frame, title bar, a few content lines."""
    lay = _layer(size)
    d = ImageDraw.Draw(lay)
    x0, y0, x1, y1 = box
    d.rounded_rectangle(box, radius=4 * S, fill=_rgba((255, 255, 255), alpha * 0.55),
                        outline=_rgba(INK, alpha * 0.85), width=int(1.4 * S))
    if title:
        tb = y0 + 14 * S
        d.line((x0, tb, x1, tb), fill=_rgba(INK, alpha * 0.75), width=int(1 * S))
        for k in range(3):
            cx = x1 - (10 + 11 * k) * S
            d.rectangle((cx - 3 * S, y0 + 4 * S, cx + 3 * S, y0 + 10 * S),
                        outline=_rgba(INK_SOFT, alpha), width=int(1 * S))
        d.line((x0 + 8 * S, y0 + 7 * S, x0 + 50 * S, y0 + 7 * S),
               fill=_rgba(INK_SOFT, alpha), width=int(2 * S))
        yy = tb + 12 * S
        k = 0
        while yy < y1 - 10 * S:
            ln = (0.75, 0.55, 0.68, 0.4)[k % 4]
            d.line((x0 + 10 * S, yy, x0 + 10 * S + (x1 - x0 - 20 * S) * ln, yy),
                   fill=_rgba(INK_SOFT, alpha * 0.9), width=int(2 * S))
            yy += 11 * S
            k += 1
    return lay


def draw_collage(W, H):
    S = 3                                   # supersampling factor
    big = (W * S, H * S)
    base = _background(W, H).resize(big, Image.BILINEAR).convert("RGBA")
    sc = min(W / 625.0, H / 510.0 * 1.25)   # shapes shrink a bit when short

    # windows in the corners (behind everything)
    ws = H / 510.0 * 0.5 + 0.5
    wins = [
        ((-30, -22), (180, 127), 200),
        ((W - 175 * ws, H - 120 * ws), (205, 150), 220),
        ((W - 255 * ws, H - 78 * ws), (105, 98), 150),
        ((-20, H - 92 * ws), (140, 117), 180),
    ]
    for (x0, y0), (w, h), alpha in wins:
        box = (x0 * S, y0 * S, (x0 + w * ws) * S, (y0 + h * ws) * S)
        base = Image.alpha_composite(base,
                                     _window_layer(big, box, S, True, alpha))

    # keyboard at an angle, upper right
    unit = 27 * sc * S
    kb = _keyboard_sketch(unit, S)
    kb = kb.rotate(-17, resample=Image.BICUBIC, expand=True)
    kx = int(W * S - kb.width * 0.80)
    ky = int(-kb.height * 0.20)
    shadow = _layer(big)
    sh = Image.new("RGBA", kb.size, _rgba(INK_SOFT, 0))
    sh.putalpha(kb.getchannel("A").point(lambda v: v * 0.35))
    shadow.paste(sh, (kx + 6 * S, ky + 8 * S), sh)
    shadow = shadow.filter(ImageFilter.GaussianBlur(6 * S))
    base = Image.alpha_composite(base, shadow)
    lay = _layer(big)
    lay.paste(kb, (kx, ky), kb)
    base = Image.alpha_composite(base, lay)

    # eye on the left, lens arc across it
    ecx, ecy = W * 0.29 * S, H * 0.58 * S
    ea = 150 * sc * S
    base = Image.alpha_composite(base, _eye_layer(big, ecx, ecy, ea, S))
    base = Image.alpha_composite(
        base, _lens_layer(big, ecx + ea * 0.55, ecy - ea * 0.05, ea * 1.05, S))

    # a few thin guide circles around the eye
    lay = _layer(big)
    d = ImageDraw.Draw(lay)
    for k, rr in enumerate((1.35, 1.55)):
        r = ea * rr
        d.arc((ecx - r, ecy - r, ecx + r, ecy + r), 200 + 15 * k, 330 - 10 * k,
              fill=_rgba(INK_SOFT, 150), width=int(1 * S))
    base = Image.alpha_composite(base, lay)

    img = base.convert("RGB").resize((W, H), Image.LANCZOS)
    img = img.filter(ImageFilter.GaussianBlur(0.35))
    # nothing may be darker than the stroke colour: text stands on this
    return ImageChops.lighter(img, Image.new("RGB", (W, H), INK))


def draw_tlo():
    img = draw_collage(625, 510)
    pal = img.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.FLOYDSTEINBERG)
    pal.save(out("tlo.png"), optimize=True)


def draw_autor():
    draw_collage(625, 300).save(out("autor.png"), optimize=True)


# ---------------------------------------------------------------------------
# ergonomic keyboard "photographs" (klawiatura_start.jpg, historia.png)
#
# The keyboard is built as flat slabs (body, palm rest, keys), each a mask in
# a top-down texture.  A slab is drawn as a stack of thin slices warped into
# the picture by the homography of a pinhole camera; slices are painted from
# the lowest to the highest, which is the right order for a camera above all
# of them.  Then each slab's top texture is painted at its top height.
# ---------------------------------------------------------------------------

K = 40                      # texture pixels per key unit


def _solve(a, b):
    """Gaussian elimination for a small dense system a x = b."""
    n = len(b)
    m = [list(map(float, a[i])) + [float(b[i])] for i in range(n)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                for k in range(c, n + 1):
                    m[r][k] -= f * m[c][k]
    return [m[i][n] / m[i][i] for i in range(n)]


def _perspective_coeffs(dst, src):
    """Coefficients for Image.transform(PERSPECTIVE): maps output pixel
    positions dst[i] to input positions src[i] (four pairs)."""
    a, b = [], []
    for (x, y), (u, v) in zip(dst, src):
        a.append([x, y, 1, 0, 0, 0, -u * x, -u * y])
        b.append(u)
        a.append([0, 0, 0, x, y, 1, -v * x, -v * y])
        b.append(v)
    return _solve(a, b)


def _vsub(p, q):
    return (p[0] - q[0], p[1] - q[1], p[2] - q[2])


def _vdot(p, q):
    return p[0] * q[0] + p[1] * q[1] + p[2] * q[2]


def _vcross(p, q):
    return (p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2],
            p[0] * q[1] - p[1] * q[0])


def _vnorm(p):
    n = math.sqrt(_vdot(p, p))
    return (p[0] / n, p[1] / n, p[2] / n)


class Camera:
    """Pinhole camera looking at the origin; world z is up, y is towards the
    typist (front), x to the right.  Angles in degrees: azimuth 0 = straight
    from the front, negative = from the left; elevation above the table."""

    def __init__(self, azimuth, elevation, distance, roll=0.0):
        az, el = math.radians(azimuth), math.radians(elevation)
        self.pos = (distance * math.sin(az) * math.cos(el),
                    distance * math.cos(az) * math.cos(el),
                    distance * math.sin(el))
        fwd = _vnorm(_vsub((0, 0, 0), self.pos))
        right = _vnorm(_vcross((0, 0, 1), fwd))
        up = _vcross(fwd, right)
        self.fwd, self.right, self.up = fwd, right, up
        self.roll = math.radians(roll)
        self.scale, self.ox, self.oy = 1.0, 0.0, 0.0

    def level(self, degrees):
        """Roll the picture so the keyboard's long (x) axis runs at the given
        angle, measured clockwise from horizontal on the picture."""
        self.roll = 0.0
        a, b = self.raw((-5, 0, 0)), self.raw((5, 0, 0))
        self.roll = math.radians(degrees) - math.atan2(b[1] - a[1], b[0] - a[0])

    def raw(self, p):
        d = _vsub(p, self.pos)
        z = _vdot(d, self.fwd)
        x = _vdot(d, self.right) / z
        y = -_vdot(d, self.up) / z
        c, s = math.cos(self.roll), math.sin(self.roll)
        return (x * c - y * s, x * s + y * c)

    def project(self, p):
        x, y = self.raw(p)
        return (x * self.scale + self.ox, y * self.scale + self.oy)

    def fit(self, pts, box):
        """Scale and shift so the world points pts fill box (x0,y0,x1,y1)."""
        r = [self.raw(p) for p in pts]
        x0, x1 = min(q[0] for q in r), max(q[0] for q in r)
        y0, y1 = min(q[1] for q in r), max(q[1] for q in r)
        bx0, by0, bx1, by1 = box
        self.scale = min((bx1 - bx0) / (x1 - x0), (by1 - by0) / (y1 - y0))
        self.ox = (bx0 + bx1) / 2 - (x0 + x1) / 2 * self.scale
        self.oy = (by0 + by1) / 2 - (y0 + y1) / 2 * self.scale


class ErgoKeyboard:
    """Top-down textures and masks of a split, curved keyboard with a palm
    rest, navigation block and keypad."""

    SPLIT_ANGLE = 7.5       # degrees each half is turned
    BEND = 0.010            # curvature of the rows

    def __init__(self):
        self.keys = []      # (polygon in texture px, legend, angle, bump)
        self.palm_polys = []
        self._build()
        self._render()

    # -- geometry in key units --------------------------------------------
    def _half_xform(self, side):
        """Returns f(x, y, w, h) -> (corner points, angle) for a key of the
        standard staggered layout (x 0..15) on the given half."""
        th = math.radians(self.SPLIT_ANGLE) * (-1 if side == "L" else 1)
        px, py = 7.0, 5.0                         # pivot: foot of the split
        gap = 0.55 * (-1 if side == "L" else 1)

        def pt(x, y):
            xl = x - px
            yl = y - py + self.BEND * xl * xl
            c, s = math.cos(th), math.sin(th)
            return (xl * c - yl * s + px + gap, xl * s + yl * c + py)

        def key(x, y, w, h):
            cx = x + w / 2
            slope = math.atan(2 * self.BEND * (cx - px))
            ang = th + slope
            ccx, ccy = pt(cx, y + h / 2)
            c, s = math.cos(ang), math.sin(ang)
            pts = []
            for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2),
                           (-w / 2, h / 2)):
                pts.append((ccx + dx * c - dy * s, ccy + dx * s + dy * c))
            return pts, math.degrees(ang)

        return pt, key

    def _build(self):
        rows = [
            [("`", 1), ("1", 1), ("2", 1), ("3", 1), ("4", 1), ("5", 1),
             ("6", 1), ("7", 1), ("8", 1), ("9", 1), ("0", 1), ("-", 1),
             ("=", 1), ("Backspace", 2)],
            [("Tab", 1.5), ("Q", 1), ("W", 1), ("E", 1), ("R", 1), ("T", 1),
             ("Y", 1), ("U", 1), ("I", 1), ("O", 1), ("P", 1), ("[", 1),
             ("]", 1), ("\\", 1.5)],
            [("Caps", 1.75), ("A", 1), ("S", 1), ("D", 1), ("F", 1),
             ("G", 1), ("H", 1), ("J", 1), ("K", 1), ("L", 1), (";", 1),
             ("'", 1), ("Enter", 2.25)],
            [("Shift", 2.25), ("Z", 1), ("X", 1), ("C", 1), ("V", 1),
             ("B", 1), ("N", 1), ("M", 1), (",", 1), (".", 1), ("/", 1),
             ("Shift", 2.75)],
            [("Ctrl", 1.25), ("Win", 1.25), ("Alt", 1.25), ("", 3.1),
             ("", 3.15), ("Alt", 1.25), ("Win", 1.25), ("Menu", 1.25),
             ("Ctrl", 1.25)],
        ]
        left_count = [7, 6, 6, 6, 4]
        raw = []                    # (side, x, y, w, h, legend)
        for r, row in enumerate(rows):
            x = 0.0
            for i, (leg, w) in enumerate(row):
                side = "L" if i < left_count[r] else "R"
                raw.append((side, x, float(r), w, 1.0, leg))
                x += w
        # function row, small keys
        raw.append(("L", 0.0, -1.05, 1.0, 0.75, "Esc"))
        for i in range(6):
            raw.append(("L", 1.35 + i * 0.93, -1.05, 0.88, 0.75, "F%d" % (i + 1)))
        for i in range(6):
            raw.append(("R", 7.55 + i * 0.93, -1.05, 0.88, 0.75, "F%d" % (i + 7)))
        for i, leg in enumerate(("Prt", "Scr", "Pau")):
            raw.append(("R", 13.35 + i * 0.55, -1.05, 0.5, 0.75, ""))

        keys = []
        xf = {"L": self._half_xform("L"), "R": self._half_xform("R")}
        for side, x, y, w, h, leg in raw:
            pts, ang = xf[side][1](x, y, w, h)
            keys.append((pts, leg, ang, leg in ("F", "J")))
        # palm rest under each half
        for side, xs in (("L", (0.6, 7.0)), ("R", (7.0, 14.4))):
            pt = xf[side][0]
            top, bot = 5.35, 8.1
            poly = []
            n = 12
            for i in range(n + 1):
                x = xs[0] + (xs[1] - xs[0]) * i / n
                poly.append(pt(x, top))
            for i in range(n, -1, -1):
                x = xs[0] + (xs[1] - xs[0]) * i / n
                # softly rounded front edge
                t = (x - xs[0]) / (xs[1] - xs[0])
                dip = 0.55 * (1 - max(0.0, math.sin(math.pi * t)) ** 0.6)
                poly.append(pt(x, bot - dip))
            self.palm_polys.append(poly)
        # navigation block and keypad, straight, right of the right half
        rx = max(p[0] for k in keys for p in k[0]) + 0.7
        ry = max(p[1] for k in keys if k[1] == "F12" for p in k[0]) + 0.35
        nav = [("Ins", 0, 0), ("Home", 1, 0), ("PgUp", 2, 0),
               ("Del", 0, 1), ("End", 1, 1), ("PgDn", 2, 1),
               ("\u2191", 1, 3), ("\u2190", 0, 4), ("\u2193", 1, 4),
               ("\u2192", 2, 4)]
        for leg, c, r in nav:
            keys.append((self._rect(rx + c, ry + r, 1, 1), leg, 0.0, False))
        kx = rx + 3.5
        pad = [("Num", 0, 0, 1, 1), ("/", 1, 0, 1, 1), ("*", 2, 0, 1, 1),
               ("-", 3, 0, 1, 1), ("7", 0, 1, 1, 1), ("8", 1, 1, 1, 1),
               ("9", 2, 1, 1, 1), ("+", 3, 1, 1, 2), ("4", 0, 2, 1, 1),
               ("5", 1, 2, 1, 1), ("6", 2, 2, 1, 1), ("1", 0, 3, 1, 1),
               ("2", 1, 3, 1, 1), ("3", 2, 3, 1, 1), ("Ent", 3, 3, 1, 2),
               ("0", 0, 4, 2, 1), (".", 2, 4, 1, 1)]
        for leg, c, r, w, h in pad:
            keys.append((self._rect(kx + c, ry + r, w, h), leg, 0.0, leg == "5"))
        for i in range(3):
            keys.append((self._rect(kx + 0.4 + i * 1.2, ry - 1.0, 0.35, 0.35),
                         "lamp", 0.0, False))
        self.nav_box = (rx - 0.5, ry - 1.5, kx + 4.5, ry + 5.5)
        self.keys = keys

    @staticmethod
    def _rect(x, y, w, h):
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]

    # -- textures ----------------------------------------------------------
    def _render(self):
        allx = [p[0] for k in self.keys for p in k[0]] + \
               [p[0] for poly in self.palm_polys for p in poly]
        ally = [p[1] for k in self.keys for p in k[0]] + \
               [p[1] for poly in self.palm_polys for p in poly]
        margin = 1.6
        self.u0, self.v0 = min(allx) - margin, min(ally) - margin
        self.TW = int((max(allx) - self.u0 + margin) * K)
        self.TH = int((max(ally) - self.v0 + margin) * K)
        size = (self.TW, self.TH)

        def tp(p):
            return ((p[0] - self.u0) * K, (p[1] - self.v0) * K)

        def grow(poly, m):
            cx = sum(p[0] for p in poly) / len(poly)
            cy = sum(p[1] for p in poly) / len(poly)
            outp = []
            for x, y in poly:
                dx, dy = x - cx, y - cy
                n = math.hypot(dx, dy)
                outp.append((x + dx / n * m, y + dy / n * m))
            return outp

        # body: keys grown, merged and smoothed, plus palm rests
        body = Image.new("L", size, 0)
        db = ImageDraw.Draw(body)
        for pts, leg, ang, bump in self.keys:
            db.polygon([tp(p) for p in grow(pts, 0.55)], fill=255)
        for poly in self.palm_polys:
            db.polygon([tp(p) for p in poly], fill=255)
        bx0, by0, bx1, by1 = self.nav_box
        db.rectangle(tp((bx0, by0)) + tp((bx1, by1)), fill=255)
        body = body.filter(ImageFilter.GaussianBlur(K * 0.6))
        body = body.point(lambda v: 255 if v > 110 else (0 if v < 90 else
                                                        (v - 90) * 12))
        body = body.filter(ImageFilter.GaussianBlur(1.2))
        self.body_mask = body

        palm = Image.new("L", size, 0)
        dp = ImageDraw.Draw(palm)
        for poly in self.palm_polys:
            dp.polygon([tp(p) for p in grow(poly, -0.25)], fill=255)
        palm = palm.filter(ImageFilter.GaussianBlur(K * 0.35))
        palm = palm.point(lambda v: 255 if v > 140 else (0 if v < 116 else
                                                        (v - 116) * 10))
        self.palm_mask = ImageChops.multiply(palm, body.point(
            lambda v: 255 if v > 250 else 0)).filter(ImageFilter.GaussianBlur(1))

        keys = Image.new("L", size, 0)
        dk = ImageDraw.Draw(keys)
        tops = Image.new("RGBA", size, (0, 0, 0, 0))
        font = ImageFont.truetype(FONT, int(K * 0.27))
        font_small = ImageFont.truetype(FONT, int(K * 0.2))
        for pts, leg, ang, bump in self.keys:
            tpts = [tp(p) for p in grow(pts, -0.06)]
            dk.polygon(tpts, fill=255)
            w = math.dist(pts[0], pts[1]) * K
            h = math.dist(pts[1], pts[2]) * K
            tile = self._keycap(w, h, leg, bump, font, font_small)
            tile = tile.rotate(-ang, resample=Image.BICUBIC, expand=True)
            cx = sum(p[0] for p in tpts) / 4
            cy = sum(p[1] for p in tpts) / 4
            tops.alpha_composite(tile, (int(round(cx - tile.width / 2)),
                                        int(round(cy - tile.height / 2))))
        self.key_mask = keys.filter(ImageFilter.GaussianBlur(0.8))
        self.key_tops = tops

    @staticmethod
    def _keycap(w, h, leg, bump, font, font_small):
        """One key top seen from above, unrotated, size (w-2.4, h-2.4) px."""
        tile = Image.new("RGBA", (int(w) + 6, int(h) + 6), (0, 0, 0, 0))
        d = ImageDraw.Draw(tile)
        x0, y0 = 3 + 0.06 * K, 3 + 0.06 * K
        x1, y1 = 3 + w - 0.06 * K, 3 + h - 0.06 * K
        if leg == "lamp":
            d.ellipse((x0, y0, x1, y1), fill=(150, 200, 150, 255))
            return tile
        # sloped rim of the cap: light at the back, darker at the front
        d.rounded_rectangle((x0, y0, x1, y1), radius=0.14 * K,
                            fill=(218, 219, 221, 255))
        d.rounded_rectangle((x0 + 1, y0 + 0.22 * K, x1 - 1, y1),
                            radius=0.14 * K, fill=(202, 203, 206, 255))
        d.rounded_rectangle((x0 + 1, y0, x1 - 1, y1 - 0.28 * K),
                            radius=0.14 * K, fill=(236, 237, 238, 255))
        # the dished top
        m = 0.13 * K
        d.rounded_rectangle((x0 + m, y0 + m * 0.8, x1 - m, y1 - m * 1.6),
                            radius=0.12 * K, fill=(229, 230, 232, 255))
        d.rounded_rectangle((x0 + m + 1, y0 + m * 0.8 + 1, x1 - m - 1,
                             y1 - m * 1.6 - 2), radius=0.11 * K,
                            fill=(233, 234, 236, 255))
        if leg:
            f = font if len(leg) <= 1 or leg.startswith("F") and len(leg) <= 2 \
                else font_small
            d.text((x0 + m + 0.05 * K, y0 + m * 0.8), leg, font=f,
                   fill=(92, 95, 100, 255))
        if bump:
            cx = (x0 + x1) / 2
            d.line((cx - 0.12 * K, y1 - m * 1.6 - 0.12 * K, cx + 0.12 * K,
                    y1 - m * 1.6 - 0.12 * K), fill=(190, 191, 194, 255),
                   width=2)
        return tile


def _directional_shade(mask, light, radius):
    """Grey 128 where the blurred mask is flat, lighter where its slope faces
    the (horizontal) light direction, darker where it faces away."""
    blur = mask.filter(ImageFilter.GaussianBlur(radius))
    lx, ly = light
    sx = [-1, 0, 1, -2, 0, 2, -1, 0, 1]
    sy = [1, 2, 1, 0, 0, 0, -1, -2, -1]     # Pillow's Kernel runs rows flipped
    kern = [-(lx * a + ly * b) for a, b in zip(sx, sy)]
    gain = 816.0 / (2.5 * radius) / 110.0
    shade = blur.filter(ImageFilter.Kernel((3, 3), kern, scale=gain,
                                           offset=128))
    return shade


def _side_texture(mask, colour, light, radius):
    """Colour of the vertical walls of a slab: lit where the wall's outward
    normal faces the (horizontal) light direction."""
    shade = _directional_shade(mask, light, radius)
    chans = []
    for c in colour:
        chans.append(shade.point(
            lambda v, c=c: max(0, min(255, int(c * (0.86 + 0.0020 * (v - 128)))))))
    return Image.merge("RGB", chans)


def _top_shading(mask, base_rgb, light, radius, strength):
    """Rounded top edge: brighter where the edge faces the light."""
    shade = _directional_shade(mask, light, radius)
    # fade the rim darker right at the edge
    rim = mask.filter(ImageFilter.GaussianBlur(radius * 0.6))
    chans = []
    for band in base_rgb.split():
        chans.append(ImageChops.add(
            ImageChops.subtract(band, shade.point(
                lambda v: max(0, int((128 - v) * strength)))),
            shade.point(lambda v: max(0, int((v - 128) * strength)))))
    img = Image.merge("RGB", chans)
    dark = Image.merge("RGB", [b.point(lambda v: int(v * 0.86))
                               for b in img.split()])
    return Image.composite(img, dark, rim.point(
        lambda v: 255 if v > 200 else int(v * 255 / 200)))


def render_ergo(W, H, box, cam, ground=(255, 255, 255), shadow=0.22, S=2):
    """Renders the keyboard into a W x H RGB picture; the keyboard's outline
    is fitted into box (may reach outside the picture)."""
    kb = ErgoKeyboard()
    TW, TH = kb.TW, kb.TH
    light = (-0.6, -0.4)                   # towards the light, seen from above

    def world(u, v, z):
        return (u / K + kb.u0 - kb.cx, v / K + kb.v0 - kb.cy, z)

    bb = kb.body_mask.getbbox()
    kb.cx = (bb[0] + bb[2]) / 2 / K + kb.u0
    kb.cy = (bb[1] + bb[3]) / 2 / K + kb.v0

    Z_BODY, Z_KEYS, Z_PALM = 0.75, 1.18, 0.98
    corners = []
    # outline points of the body for the fit
    step = 8
    edge = kb.body_mask.point(lambda v: 255 if v > 128 else 0).filter(
        ImageFilter.FIND_EDGES)
    epx = edge.load()
    for y in range(0, TH, step):
        for x in range(0, TW, step):
            if epx[x, y]:
                corners.append(world(x, y, 0))
                corners.append(world(x, y, Z_BODY))
    big = (W * S, H * S)
    cam.fit(corners, tuple(c * S for c in box))

    def warp(img, z):
        src = [(0, 0), (TW, 0), (TW, TH), (0, TH)]
        dst = [cam.project(world(u, v, z)) for u, v in src]
        coeffs = _perspective_coeffs(dst, src)
        return img.transform(big, Image.PERSPECTIVE, coeffs, Image.BICUBIC)

    canvas = Image.new("RGB", big, ground)
    # shadow on the table: body outline moved away from the light, blurred
    sh = kb.body_mask.transform(kb.body_mask.size, Image.AFFINE,
                                (1, 0, light[0] * K * 1.1, 0, 1,
                                 light[1] * K * 1.1), Image.BILINEAR)
    soft = warp(sh, 0).filter(ImageFilter.GaussianBlur(18 * S))
    contact = warp(kb.body_mask, 0).filter(ImageFilter.GaussianBlur(3 * S))
    shade = ImageChops.lighter(soft.point(lambda v: int(v * shadow)),
                               contact.point(lambda v: int(v * shadow * 1.5)))
    canvas = ImageChops.subtract(canvas, Image.merge("RGB", [shade] * 3))

    slabs = []
    # body
    side = _side_texture(kb.body_mask, (196, 198, 202), light, 3)
    top_base = Image.new("RGB", (TW, TH), (214, 216, 219))
    # large soft gradient on the body top: lighter towards the back
    grad = Image.linear_gradient("L").resize((TW, TH)).point(
        lambda v: int(v * 0.06))
    top_base = ImageChops.subtract(top_base, Image.merge("RGB", [grad] * 3))
    top = _top_shading(kb.body_mask, top_base, light, K * 0.35, 0.55)
    slabs.append((0.0, Z_BODY, side, top, kb.body_mask, 16))
    # palm rest: soft material, fine speckle, rounded
    rnd = random.Random(7)
    speck = Image.new("L", (TW, TH), 0)
    sp = speck.load()
    for _ in range(TW * TH // 14):
        sp[rnd.randrange(TW), rnd.randrange(TH)] = rnd.randrange(6, 16)
    palm_base = ImageChops.subtract(Image.new("RGB", (TW, TH), (206, 207, 210)),
                                    Image.merge("RGB", [speck] * 3))
    palm_top = _top_shading(kb.palm_mask, palm_base, light, K * 0.5, 0.75)
    palm_side = _side_texture(kb.palm_mask, (190, 191, 195), light, 3)
    slabs.append((Z_BODY, Z_PALM, palm_side, palm_top, kb.palm_mask, 8))
    # keys
    key_side = _side_texture(kb.key_mask, (200, 202, 206), light, 2)
    key_top = Image.new("RGB", (TW, TH), (220, 221, 223))
    key_top.paste(kb.key_tops, (0, 0), kb.key_tops)
    slabs.append((Z_BODY, Z_KEYS, key_side, key_top, kb.key_mask, 10))

    slices = []
    for z0, z1, side_img, top_img, mask, n in slabs:
        for i in range(n):
            t = i / n
            z = z0 + (z1 - z0) * t
            # walls a little darker near their foot
            f = 0.86 + 0.14 * t
            col = side_img.point(lambda v, f=f: int(v * f))
            slices.append((z, col, mask))
        slices.append((z1 + 1e-6, top_img, mask))
    slices.sort(key=lambda s: s[0])
    for z, img, mask in slices:
        canvas.paste(warp(img, z), (0, 0), warp(mask, z))

    return canvas.resize((W, H), Image.LANCZOS)


def draw_klawiatura_start():
    W, H = 465, 358
    top_row, bottom_row = 116, 341
    cam = Camera(azimuth=-35, elevation=36, distance=60)
    cam.level(17)
    band_h = bottom_row - top_row + 1
    pic = render_ergo(W, band_h, (6, 4, W - 12, band_h - 14), cam,
                      shadow=0.20)
    # fade the very edges of the band to white so no seam shows
    fade = Image.new("L", (W, band_h), 0)
    fd = ImageDraw.Draw(fade)
    for i in range(8):
        v = int(255 * (1 - (i + 1) / 9.0) ** 2)
        fd.line((0, i, W, i), fill=v)
        fd.line((0, band_h - 1 - i, W, band_h - 1 - i), fill=v)
    pic = Image.composite(Image.new("RGB", pic.size, (255, 255, 255)), pic, fade)
    img = Image.new("RGB", (W, H), (255, 255, 255))
    img.paste(pic, (0, top_row))
    img.save(out("klawiatura_start.jpg"), quality=90, optimize=True,
             subsampling=0)


def draw_historia():
    W, H = 533, 400
    cam = Camera(azimuth=28, elevation=46, distance=42)
    cam.level(-16)
    pic = render_ergo(W, H, (-50, 40, W + 210, H + 90), cam, shadow=0.25)
    # bleach almost to white, very low contrast
    white = Image.new("RGB", (W, H), (255, 255, 255))
    pale = Image.blend(pic, white, 0.78)
    tint = Image.new("RGB", (W, H), (250, 251, 253))
    pale = ImageChops.multiply(pale, tint)
    pale.save(out("historia.png"), optimize=True)


# ---------------------------------------------------------------------------
# ikona.png - window icon: bold black "M" with a dark grey drop shadow
# ---------------------------------------------------------------------------

def draw_ikona():
    N, S = 32, 8
    font = ImageFont.truetype(FONT_BOLD, 30 * S)
    ink = Image.new("L", (N * S * 2, N * S * 2), 0)
    ImageDraw.Draw(ink).text((S * 4, S * 4), "M", font=font, fill=255)
    ink = ink.crop(ink.getbbox())
    # glyph placed on whole icon pixels, so the stems stay sharp; room is
    # left at the right and bottom for the shadow
    glyph = Image.new("L", (N * S, N * S), 0)
    x = round((N * S - 2 * S - ink.width) / 2 / S) * S
    y = round((N * S - 2 * S - ink.height) / 2 / S) * S
    glyph.paste(ink, (x, y))
    m = glyph.resize((N, N), Image.LANCZOS)
    shadow = Image.new("L", (N, N), 0)
    shadow.paste(m, (2, 2))
    shadow = shadow.point(lambda v: min(255, int(v * 1.1)))

    def crisp(a):
        # few coverage levels only, so the icon keeps to a handful of colours
        return a.point(lambda v: 0 if v < 40 else (120 if v < 130 else
                                                   (200 if v < 210 else 255)))

    m, shadow = crisp(m), crisp(shadow)
    grey = Image.new("RGBA", (N, N), hexrgb("#404040") + (255,))
    grey.putalpha(shadow)
    black = Image.new("RGBA", (N, N), (0, 0, 0, 255))
    black.putalpha(m)
    icon = Image.alpha_composite(Image.new("RGBA", (N, N), (0, 0, 0, 0)), grey)
    icon = Image.alpha_composite(icon, black)
    # fully transparent pixels all the same value
    px = icon.load()
    for yy in range(N):
        for xx in range(N):
            if px[xx, yy][3] == 0:
                px[xx, yy] = (0, 0, 0, 0)
    if len(icon.getcolors(1024)) > 16:
        icon = icon.quantize(colors=16, method=Image.Quantize.FASTOCTREE)
        icon = icon.convert("RGBA")
    assert len(icon.getcolors(1024)) <= 16
    icon.save(out("ikona.png"), optimize=True)



def main():
    draw_uklad()
    draw_tlo()
    draw_autor()
    draw_klawiatura_start()
    draw_historia()
    draw_ikona()


if __name__ == "__main__":
    main()
