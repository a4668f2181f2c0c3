#!/usr/bin/env python3
"""Builds data/product/setting/podpowiedzi.bob from data/tips/podpowiedzi.txt.

The game reads one tip per line in windows-1250 with CR LF; empty source
lines are dropped because the game would show them as empty tips.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "data", "tips", "podpowiedzi.txt")
TARGET = os.path.join(ROOT, "data", "product", "setting", "podpowiedzi.bob")
TYPOGRAPHIC = "\u201e\u201d\u201c\u2018\u2019\u2026\u2013\u2014\u00ab\u00bb"


def main():
    with open(SOURCE, encoding="utf-8-sig") as f:
        tips = [line.strip() for line in f if line.strip()]
    bad = [t for t in tips if any(c in TYPOGRAPHIC for c in t) or "\t" in t]
    if bad or len(tips) < 20:
        for t in bad:
            print("bad character in: " + t, file=sys.stderr)
        print("%d tips; need at least 20 clean ones" % len(tips), file=sys.stderr)
        return 1
    data = b"".join(t.encode("cp1250") + b"\r\n" for t in tips)
    tmp = TARGET + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, TARGET)
    print("%d tips written to %s" % (len(tips), os.path.relpath(TARGET, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
