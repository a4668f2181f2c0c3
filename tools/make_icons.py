#!/usr/bin/env python3
"""Writes the application icon for desktop menus (the freedesktop "hicolor" theme) from the
program icon data/product/marbelio.ico: its own 16, 32, 48 and 256 pixel drawings, and the
sizes between scaled from the nearest larger drawing.

Usage: make_icons.py            (writes data/icons/hicolor/<size>x<size>/apps/marbelio.png)
Needs ImageMagick 6 (/usr/bin/convert). The output depends only on the icon and that tool.
"""

import os
import subprocess

IM = os.environ.get("IM", "/usr/bin/convert")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICO = os.path.join(ROOT, "data", "product", "marbelio.ico")
OUT = os.path.join(ROOT, "data", "icons", "hicolor")

# The icon's frames, by size.
FRAMES = {256: 0, 48: 1, 32: 2, 16: 3}
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# No time stamps or other chunks that would change the file on every run.
STRIP = ["-strip", "-define", "png:exclude-chunks=date,time"]


def main():
    for size in SIZES:
        source = min(s for s in FRAMES if s >= size)
        folder = os.path.join(OUT, f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        resize = [] if source == size else ["-filter", "Lanczos", "-resize", f"{size}x{size}"]
        subprocess.run([IM, f"{ICO}[{FRAMES[source]}]", *resize, *STRIP,
                        "PNG32:" + os.path.join(folder, "marbelio.png")], check=True)


if __name__ == "__main__":
    main()
