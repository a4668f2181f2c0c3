#!/usr/bin/env python3
"""Draws every picture of the game with ImageMagick: the centre picture, the splash, the about
picture, the dialogs' pictures, the button pictures and the program icon.

Usage: make_pictures.py            (writes into the source tree beside this script)
Needs ImageMagick 6 (/usr/bin/convert) with its pango: coder, which lays text out with Pango and
HarfBuzz (Debian: imagemagick, libmagickcore-6.q16-6-extra), and the Tahoma-compatible fonts
of fonts-wine. Pango is given a fontconfig file of its own that knows only those two fonts, so
the fonts installed on the machine and its fontconfig settings play no part.
The output depends only on this file and those tools.
"""

import html
import itertools
import math
import os
import shutil
import subprocess
import sys
import tempfile

IM = os.environ.get("IM", "/usr/bin/convert")
FONT = os.environ.get("FONT", "/usr/share/wine/fonts/tahoma.ttf")
FONT_BOLD = os.environ.get("FONT_BOLD", "/usr/share/wine/fonts/tahomabd.ttf")

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
IMAGES = os.path.join(ROOT, "game", "windows", "images")
BITMAPS = os.path.join(ROOT, "data", "product", "setting", "bitmap")
PRODUCT = os.path.join(ROOT, "data", "product")

SKY = "#A6CAF0"
SKY_DARK = "#5E8FC8"
SKY_LIGHT = "#EAF3FD"
GREEN = "#22915A"
GREEN_DARK = "#146B3E"
GREEN_LIGHT = "#5CC58C"
GOLD = "#FFD253"
GOLD_DARK = "#B7860F"
GOLD_LIGHT = "#FFF0B8"
NAVY = "#1B2A4A"
NAVY_LIGHT = "#2F4A7A"
SLATE = "#56688C"
RED = "#C8413B"
RED_DARK = "#8E2420"
WHITE = "#FFFFFF"
CREAM = "#FBF6E6"

# No dates or tool names in the files, so a rerun gives the same bytes.
STRIP = ["-strip", "-define", "png:exclude-chunks=date,time", "-depth", "8"]

WORK = tempfile.mkdtemp(prefix="marbelio-pictures-")


def im(*args, env=None):
    subprocess.run([IM, *[str(a) for a in args]], check=True, env=env)


def tmp(name):
    return os.path.join(WORK, name)


# ---------------------------------------------------------------------------------------------
# Text: ImageMagick's own -annotate skips the kerning these fonts keep (in GPOS), and at 8 to 16
# pixels it takes their built-in bitmaps, whose j is spaced wrongly ("swo ją", "zgarni j").
# Pango shapes with HarfBuzz and, told so below, draws the outlines only.

FONTCONFIG = f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>{tmp("fonts")}</dir>
  <cachedir>{tmp("fontcache")}</cachedir>
  <match target="font">
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
  </match>
  <match target="font">
    <test name="weight" compare="more_eq"><const>bold</const></test>
    <test name="pixelsize" compare="less_eq"><double>16</double></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
  </match>
</fontconfig>
"""
# The bold face's outlines are the regular face's on wider advances: its weight lives in the
# bitmaps for 9 to 16 pixels, left aside above. At those sizes the outlines are thickened
# instead, or small bold text would look thin and spaced out; the name, larger, keeps its look.
# Pango picks a face by name; its fontconfig sees these two files only, so no other font stands in.
FACES = {FONT: "Tahoma", FONT_BOLD: "Tahoma Bold"}
# The game's name is set a pixel tighter than the font's own spacing, as a heading: the fonts
# kern none of its letter pairs, so shaping alone would leave it looser and 7 pixels wider.
NAME_TRACKING = -1
_pango_env = None
_layers = itertools.count()


def pango_env():
    global _pango_env
    if _pango_env is None:
        os.makedirs(tmp("fonts"))
        for i, path in enumerate(FACES):
            os.symlink(os.path.abspath(path), tmp(f"fonts/face{i}{os.path.splitext(path)[1]}"))
        with open(tmp("fonts.conf"), "w") as f:
            f.write(FONTCONFIG)
        _pango_env = dict(os.environ, FONTCONFIG_FILE=tmp("fonts.conf"))
    return _pango_env


def text(x, y, words, font, size, fill, tracking=0):
    """Arguments that lay words over the picture with the top left of their line at x, y;
    tracking is added between letters, in pixels."""
    layer = tmp(f"text{next(_layers)}.png")
    markup = f'<span letter_spacing="{round(tracking * 1024)}">{html.escape(words, False)}</span>'
    # Accents and tails reach past the line's box: a margin of one em keeps them whole.
    # At 72 dots per inch a point is a pixel, as for -annotate; the language is fixed, not the
    # locale's.
    im("-background", "none", "-fill", fill, "-font", FACES[font], "-pointsize", size,
       "-density", 72, "-page", f"+{size}+{size}", "-define", "pango:language=pl",
       f"pango:{markup}", "+repage", layer, env=pango_env())
    return [layer, "-geometry", f"{x - size:+d}{y - size:+d}", "-compose", "Over", "-composite"]


# ---------------------------------------------------------------------------------------------
# The drawing machine: a glass globe full of balls on a stand, drawn at 512 x 512.

def ball(colour, cx, cy, r, outline=NAVY, width=6):
    return ["-fill", colour, "-stroke", outline, "-strokewidth", width,
            "-draw", f"circle {cx},{cy} {cx},{cy - r}",
            "-stroke", "none", "-fill", "rgba(255,255,255,0.8)",
            "-draw", f"ellipse {cx - r * 2 // 5},{cy - r * 2 // 5} {r // 4},{r // 6} 0,360"]


def motif(out):
    balls = []
    for colour, cx, cy, r in ((GREEN, 128, 262, 36), (WHITE, 384, 250, 34),
                              (GOLD, 256, 186, 36), (GOLD, 208, 262, 40),
                              (SKY_DARK, 304, 258, 38), (GREEN, 178, 326, 46),
                              (NAVY_LIGHT, 342, 318, 44), (WHITE, 262, 340, 46)):
        balls += ball(colour, cx, cy, r)
    im("-size", "512x512", "xc:none", *balls, tmp("balls.png"))
    im("-size", "512x512", "xc:black", "-fill", "white", "-draw", "circle 256,220 256,44",
       tmp("inner.png"))
    # The balls lie inside the glass: cut them at its rim.
    im(tmp("balls.png"), "(", tmp("balls.png"), "-alpha", "extract", tmp("inner.png"),
       "-compose", "Multiply", "-composite", ")",
       "-alpha", "off", "-compose", "CopyOpacity", "-composite", tmp("balls_in.png"))
    im("-size", "420x420", f"radial-gradient:{WHITE}-{SKY}", "-crop", "356x356+10+4", "+repage",
       "(", "-size", "356x356", "xc:black", "-fill", "white", "-draw", "circle 178,178 178,0", ")",
       "-alpha", "off", "-compose", "CopyOpacity", "-composite", tmp("glass.png"))
    im("-size", "512x512", "xc:none",
       "-fill", NAVY, "-stroke", "none", "-draw", "polygon 196,396 316,396 366,468 146,468",
       "-fill", NAVY, "-draw", "roundrectangle 100,458 412,500 16,16",
       "-fill", NAVY_LIGHT, "-draw", "roundrectangle 112,464 400,474 5,5",
       tmp("glass.png"), "-geometry", "+78+42", "-compose", "Over", "-composite",
       tmp("balls_in.png"), "-geometry", "+0+0", "-compose", "Over", "-composite",
       "-fill", "none", "-stroke", NAVY, "-strokewidth", 22, "-draw", "circle 256,220 256,34",
       "-stroke", GOLD, "-strokewidth", 8, "-draw", "circle 256,220 256,34",
       "-stroke", "rgba(255,255,255,0.9)", "-strokewidth", 16, "-draw", "arc 104,68 408,372 196,248",
       "-stroke", "rgba(255,255,255,0.7)", "-strokewidth", 10, "-draw", "arc 104,68 408,372 256,268",
       "-fill", GOLD, "-stroke", NAVY, "-strokewidth", 6,
       "-draw", "roundrectangle 206,396 306,428 10,10",
       "-fill", NAVY, "-stroke", "none", "-font", FONT_BOLD, "-pointsize", 48,
       "-gravity", "center", "-annotate", "+1-70", "?",
       tmp(out))


def motif_at(size, name):
    out = tmp(name)
    im(tmp("motif.png"), "-filter", "Lanczos", "-resize", f"{size}x{size}", out)
    return out


# ---------------------------------------------------------------------------------------------
# Large pictures.

def sunburst(width, height, cx, cy, light, dark, rays=20):
    """Alternating rays from a point, the backdrop of a television quiz."""
    reach = 2 * (width + height)
    args = ["-size", f"{width}x{height}", f"xc:{dark}", "-fill", light, "-stroke", "none"]
    for i in range(rays):
        a0 = 2 * math.pi * i / rays
        a1 = a0 + math.pi / rays
        p = [(cx, cy), (cx + reach * math.cos(a0), cy + reach * math.sin(a0)),
             (cx + reach * math.cos(a1), cy + reach * math.sin(a1))]
        args += ["-draw", "polygon " + " ".join(f"{x:.1f},{y:.1f}" for x, y in p)]
    return args


def centre_picture():
    # The main window stretches it over its middle panel, 493 x 140: drawn at that shape so
    # that nothing is distorted.
    w, h = 493, 140
    im(*sunburst(w, h, 96, 70, "#C7DEF6", "#B3D2F3", rays=28),
       "(", "-size", f"{w}x{w}", "radial-gradient:rgba(255,255,255,0.9)-rgba(255,255,255,0)",
       "-crop", f"{w}x{h}+0+{(w - h) // 2}", "+repage", ")",
       "-compose", "Over", "-composite", tmp("centre_bg.png"))
    motif_at(124, "motif124.png")
    im(tmp("centre_bg.png"),
       tmp("motif124.png"), "-geometry", "+34+8", "-compose", "Over", "-composite",
       *text(185, 25, "Marbelio", FONT_BOLD, 46, "rgba(27,42,74,0.30)", tracking=NAME_TRACKING),
       *text(182, 22, "Marbelio", FONT_BOLD, 46, NAVY, tracking=NAME_TRACKING),
       "-stroke", GOLD, "-strokewidth", 3, "-draw", "line 186,86 452,86", "-stroke", "none",
       *text(186, 96, "Sprawdź swoją wiedzę i wygraj!", FONT_BOLD, 15, NAVY_LIGHT),
       # a frame of navy and gold
       "-fill", "none",
       "-stroke", GOLD, "-strokewidth", 2, "-draw", f"rectangle 4,4 {w - 5},{h - 5}",
       "-stroke", NAVY, "-strokewidth", 3, "-draw", f"rectangle 1,1 {w - 2},{h - 2}",
       "-alpha", "off", "-type", "TrueColor", "-strip",
       f"BMP3:{os.path.join(BITMAPS, 'corvane.bmp')}")


def splash():
    w, h = 473, 156
    # Shape: a rounded plate; everything outside it is pure black (the window's see-through colour).
    im("-size", f"{w}x{h}", f"gradient:{NAVY_LIGHT}-{NAVY}", tmp("plate.png"))
    im("-size", f"{w}x{h}", "xc:black", "-fill", "white",
       "-draw", f"roundrectangle 0,0 {w - 1},{h - 1} 22,22", tmp("plate_mask.png"))
    motif_at(128, "motif128.png")
    im(tmp("plate.png"),
       # soft light behind the globe
       "(", "-size", "180x180", "radial-gradient:rgba(166,202,240,0.45)-rgba(166,202,240,0)", ")",
       "-geometry", "-6+8", "-compose", "Over", "-composite",
       tmp("motif128.png"), "-geometry", "+14+24", "-compose", "Over", "-composite",
       *text(164, 36, "Marbelio", FONT_BOLD, 40, "#0E1830", tracking=NAME_TRACKING),
       *text(162, 34, "Marbelio", FONT_BOLD, 40, GOLD, tracking=NAME_TRACKING),
       *text(166, 82, "Teleturniej wiedzy – sprawdź, ile wiesz!", FONT, 13, SKY),
       # the place of the scrolling credits, a little darker than the plate
       "-fill", "rgba(10,18,36,0.45)", "-stroke", "none",
       "-draw", f"roundrectangle 166,100 {166 + 289},{100 + 49} 6,6",
       "-fill", "none", "-stroke", GOLD, "-strokewidth", 3,
       "-draw", f"roundrectangle 2,2 {w - 3},{h - 3} 20,20",
       tmp("splash_full.png"))
    # Binary edge: half-covered pixels join the plate, the rest become see-through black.
    im(tmp("splash_full.png"), "(", tmp("plate_mask.png"), "-threshold", "50%", ")",
       "-alpha", "off", "-compose", "CopyOpacity", "-composite",
       "-fill", "#010101", "-opaque", "black",
       "-background", "black", "-compose", "Over", "-flatten", "-alpha", "off",
       *STRIP, "PNG24:" + os.path.join(IMAGES, "splash.png"))


def product_picture():
    w, h = 305, 121
    motif_at(104, "motif104.png")
    im("-size", f"{w}x{h}", f"gradient:{NAVY_LIGHT}-{NAVY}",
       "(", "-size", "150x150", "radial-gradient:rgba(166,202,240,0.45)-rgba(166,202,240,0)", ")",
       "-geometry", "-12-14", "-compose", "Over", "-composite",
       tmp("motif104.png"), "-geometry", "+10+8", "-compose", "Over", "-composite",
       *text(124, 20, "Marbelio", FONT_BOLD, 32, "#0E1830", tracking=NAME_TRACKING),
       *text(122, 18, "Marbelio", FONT_BOLD, 32, GOLD, tracking=NAME_TRACKING),
       *text(125, 60, "wersja 1.0", FONT_BOLD, 12, WHITE),
       *text(125, 80, "Sprawdź swoją wiedzę", FONT, 12, SKY),
       *text(125, 95, "i zgarnij najwyższą wygraną!", FONT, 12, SKY),
       "-fill", "none", "-stroke", GOLD, "-strokewidth", 2, "-draw", f"rectangle 1,1 {w - 2},{h - 2}",
       *STRIP, "PNG24:" + os.path.join(IMAGES, "product.png"))


def book():
    # Drawn four times larger, then reduced.
    im("-size", "256x256", "xc:none",
       # page block seen from the side and below
       "-fill", CREAM, "-stroke", GOLD_DARK, "-strokewidth", 4,
       "-draw", "polygon 70,36 214,20 230,36 230,222 86,238 70,222",
       "-stroke", "#D9CFAE", "-strokewidth", 3,
       "-draw", "line 218,40 218,220", "-draw", "line 224,46 224,216",
       "-draw", "line 90,228 212,214", "-draw", "line 88,220 212,206",
       # front cover
       "-fill", GREEN, "-stroke", GREEN_DARK, "-strokewidth", 6,
       "-draw", "polygon 40,44 194,28 210,214 56,230",
       # spine shading
       "-fill", GREEN_DARK, "-stroke", "none", "-draw", "polygon 40,44 64,41 80,227 56,230",
       # gold decoration: two bands and a label with a question mark
       "-stroke", GOLD, "-strokewidth", 6, "-draw", "line 88,60 184,50", "-draw", "line 102,206 198,196",
       "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 4,
       "-draw", "polygon 96,92 178,84 186,160 104,168",
       "-fill", NAVY, "-stroke", "none", "-font", FONT_BOLD, "-pointsize", 64,
       "-draw", "text 124,150 '?'",
       # bookmark ribbon
       "-fill", RED, "-draw", "polygon 160,226 176,224 178,252 169,244 162,254",
       tmp("book4.png"))
    im(tmp("book4.png"), "-filter", "Lanczos", "-resize", "64x64", *STRIP,
       "PNG32:" + os.path.join(IMAGES, "book.png"))


def tip():
    im("-size", "128x128", "xc:none",
       # rays
       "-stroke", GOLD_DARK, "-strokewidth", 7,
       "-draw", "line 64,4 64,16", "-draw", "line 16,52 28,52", "-draw", "line 100,52 112,52",
       "-draw", "line 28,18 37,27", "-draw", "line 100,18 91,27",
       # glass
       "-fill", GOLD, "-stroke", NAVY, "-strokewidth", 6,
       "-draw", "path 'M 48,92 C 48,76 34,70 34,52 C 34,35 47,22 64,22 "
                "C 81,22 94,35 94,52 C 94,70 80,76 80,92 Z'",
       "-stroke", "none", "-fill", GOLD_LIGHT, "-draw", "ellipse 52,44 8,12 0,360",
       "-fill", "none", "-stroke", GOLD_DARK, "-strokewidth", 4,
       "-draw", "polyline 54,88 54,70 64,78 74,70 74,88",
       # screw cap
       "-fill", SLATE, "-stroke", NAVY, "-strokewidth", 5,
       "-draw", "roundrectangle 46,92 82,114 5,5",
       "-stroke", NAVY, "-strokewidth", 4, "-draw", "line 48,102 80,102",
       "-fill", NAVY, "-stroke", "none", "-draw", "roundrectangle 54,114 74,122 4,4",
       tmp("tip4.png"))
    im(tmp("tip4.png"), "-filter", "Lanczos", "-resize", "32x32", *STRIP,
       "PNG32:" + os.path.join(IMAGES, "tip.png"))


# ---------------------------------------------------------------------------------------------
# Button pictures: drawn on a 64 x 64 canvas (four canvas pixels to one picture pixel, so
# a 4-wide stroke centred on 4k+2 lands on one whole pixel) and reduced to 16 x 16.

def button(name, *draw):
    big = tmp(name + "64.png")
    im("-size", "64x64", "xc:none", *draw, big)
    im(big, "-filter", "Box", "-resize", "16x16", *STRIP, "PNG32:" + os.path.join(IMAGES, name))


def buttons():
    button("new.png",  # start: a green play sign
           "-fill", GREEN, "-stroke", GREEN_DARK, "-strokewidth", 4,
           "-draw", "polygon 14,6 56,32 14,58",
           "-stroke", "none", "-fill", GREEN_LIGHT, "-draw", "polygon 20,16 40,30 20,30")
    button("draw.png",  # the drawing machine in small
           "-fill", NAVY, "-stroke", "none", "-draw", "polygon 24,48 40,48 48,62 16,62",
           "-fill", SKY_LIGHT, "-stroke", NAVY, "-strokewidth", 4, "-draw", "circle 32,26 32,4",
           "-stroke", NAVY, "-strokewidth", 3,
           "-fill", GREEN, "-draw", "circle 21,33 21,24",
           "-fill", GOLD, "-draw", "circle 42,33 42,24",
           "-fill", SKY_DARK, "-draw", "circle 32,18 32,10")
    button("resign.png",  # a white flag
           "-stroke", NAVY, "-strokewidth", 6, "-draw", "line 12,4 12,62",
           "-fill", WHITE, "-stroke", NAVY, "-strokewidth", 4,
           "-draw", "path 'M 14,6 C 26,0 38,14 58,6 L 58,34 C 38,42 26,28 14,34 Z'")
    button("results.png",  # a trophy
           "-fill", "none", "-stroke", GOLD_DARK, "-strokewidth", 5,
           "-draw", "ellipse 14,20 9,10 90,270", "-draw", "ellipse 50,20 9,10 270,450",
           "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 4,
           "-draw", "path 'M 14,6 L 50,6 L 50,18 C 50,32 42,40 32,40 C 22,40 14,32 14,18 Z'",
           "-fill", GOLD_DARK, "-stroke", "none", "-draw", "rectangle 28,38 36,50",
           "-fill", NAVY, "-draw", "roundrectangle 16,50 48,62 3,3",
           "-fill", GOLD_LIGHT, "-draw", "rectangle 20,10 25,24")
    gear = ["-fill", SLATE, "-stroke", "none"]
    for angle in (0, 45, 90, 135):
        gear += ["-draw", f"translate 32,32 rotate {angle} rectangle -6,-30 6,30"]
    button("settings.png", *gear,
           "-fill", SLATE, "-stroke", NAVY, "-strokewidth", 4, "-draw", "circle 32,32 32,10",
           "-fill", SKY_LIGHT, "-draw", "circle 32,32 32,23")
    exit_draw = ["-fill", SKY_LIGHT, "-stroke", NAVY, "-strokewidth", 4,
                 "-draw", "rectangle 6,6 38,58",
                 "-fill", SLATE, "-stroke", NAVY, "-strokewidth", 4,
                 "-draw", "polygon 6,6 26,14 26,62 6,58",
                 "-fill", GOLD, "-stroke", "none", "-draw", "circle 21,36 21,33",
                 "-fill", GREEN, "-stroke", GREEN_DARK, "-strokewidth", 3,
                 "-draw", "polygon 30,26 44,26 44,16 62,32 44,48 44,38 30,38"]
    button("exit.png", *exit_draw)
    im(tmp("exit.png64.png"), "-colorspace", "Gray", "-colorspace", "sRGB",
       "-fill", "#BEBEBE", "-colorize", "45%", tmp("exit_grey64.png"))
    im(tmp("exit_grey64.png"), "-filter", "Box", "-resize", "16x16", *STRIP,
       "PNG32:" + os.path.join(IMAGES, "exit_disabled.png"))
    button("minimize.png",
           "-fill", NAVY, "-stroke", "none", "-draw", "rectangle 12,44 52,52")
    button("close.png",
           "-stroke", NAVY, "-strokewidth", 8, "-draw", "line 14,14 50,50", "-draw", "line 50,14 14,50")
    button("ok.png",
           "-fill", "none", "-stroke", GREEN, "-strokewidth", 10,
           "-draw", "stroke-linecap round stroke-linejoin round polyline 10,32 26,48 54,16")
    button("cancel.png",
           "-fill", RED, "-stroke", RED_DARK, "-strokewidth", 4, "-draw", "circle 32,32 32,4",
           "-stroke", WHITE, "-strokewidth", 7, "-draw", "line 21,21 43,43", "-draw", "line 43,21 21,43")
    button("next.png",
           "-fill", GREEN, "-stroke", GREEN_DARK, "-strokewidth", 4,
           "-draw", "polygon 6,22 30,22 30,8 58,32 30,56 30,42 6,42")
    button("folder.png",
           "-fill", GOLD_DARK, "-stroke", GOLD_DARK, "-strokewidth", 4,
           "-draw", "polygon 6,14 22,14 28,20 58,20 58,54 6,54",
           "-fill", GOLD, "-stroke", GOLD_DARK, "-strokewidth", 4,
           "-draw", "polygon 6,54 14,28 62,28 56,54")
    button("check.png",  # a magnifying glass
           "-stroke", NAVY, "-strokewidth", 10, "-draw", "line 38,38 56,56",
           "-fill", "rgba(234,243,253,1)", "-stroke", NAVY, "-strokewidth", 5,
           "-draw", "circle 26,26 26,6",
           "-stroke", "none", "-fill", WHITE, "-draw", "ellipse 20,18 5,3 0,360")


# ---------------------------------------------------------------------------------------------
# The program icon.

def icon():
    motif_at(256, "icon256.png")
    motif_at(48, "icon48.png")
    # Below 48 pixels the globe's balls turn to mush: the small sizes use the button's drawing.
    for size in (32, 16):
        im(tmp("draw.png64.png"), "-filter", "Box", "-resize", f"{size}x{size}", tmp(f"icon{size}.png"))
    for size in (256, 32, 16):
        suffix = "" if size == 256 else f"_{size}"
        im(tmp(f"icon{size}.png"), *STRIP, "PNG32:" + os.path.join(IMAGES, f"marbelio{suffix}.png"))
    im(*[tmp(f"icon{size}.png") for size in (256, 48, 32, 16)],
       os.path.join(PRODUCT, "marbelio.ico"))


def resource_file():
    """images.qrc beside the images folder: every picture under the prefix /images."""
    names = sorted(n for n in os.listdir(IMAGES) if n.endswith(".png"))
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/images">']
    lines += [f'    <file alias="{n}">images/{n}</file>' for n in names]
    lines += ['</qresource>', '</RCC>', '']
    with open(os.path.join(os.path.dirname(IMAGES), "images.qrc"), "w", newline="\n") as f:
        f.write("\n".join(lines))


def main():
    for path in (IMAGES, BITMAPS):
        os.makedirs(path, exist_ok=True)
    try:
        motif("motif.png")
        centre_picture()
        splash()
        product_picture()
        book()
        tip()
        buttons()
        icon()
        resource_file()
        if len(sys.argv) > 1:  # a folder to keep the intermediate pictures in, for a look
            shutil.copytree(WORK, sys.argv[1], dirs_exist_ok=True)
    finally:
        shutil.rmtree(WORK)


if __name__ == "__main__":
    main()
