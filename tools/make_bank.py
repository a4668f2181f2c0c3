#!/usr/bin/env python3
"""Builds the shipped question bank from the authors' sources.

Reads data/questions/<stem>.txt (UTF-8, blocks of seven "Key: value" lines
separated by an empty line, "#" lines are comments), validates every
category and only then writes the 105 bank files into data/product/setting/
and data/product/kategorie.bob (windows-1250, every line followed by CR LF).

A comment line "# tel-niepewny" or "# tel-bledny" inside a block marks its
telephone line as unsure or wrong; the summary counts them.

Usage: python3 tools/make_bank.py [--check]   (--check: validate, write nothing)
Exit status is non-zero on any validation error; then nothing is written.
"""
import os
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCES = os.path.join(ROOT, "data", "questions")
PRODUCT = os.path.join(ROOT, "data", "product")

# (display name, stem) in index order; the game's category numbers.
CATEGORIES = [
    ("Zoologia", "zwierzeta"),
    ("Botanika", "rosliny"),
    ("Sport", "sport"),
    ("Historia polski", "historiap"),
    ("Historia świata", "historias"),
    ("Biologia", "biologia"),
    ("Nauka i technika", "nauka"),
    ("Muzyka", "muzyka"),
    ("Muzyka świata", "muzykas"),
    ("Sztuka", "sztuka"),
    ("Informatyka", "informatyka"),
    ("Religia", "religia"),
    ("Cytaty", "cytaty"),
    ("Chemia", "chemia"),
    ("Fizyka", "fizyka"),
]
KEYS = ["P", "A", "B", "C", "D", "Dobra", "Tel"]
LETTERS = "ABCD"
MAX_BYTES = 4094
MARKS = {"# tel-niepewny": "niepewny", "# tel-bledny": "bledny"}
# Encodable in windows-1250, but the house style wants plain ASCII punctuation.
TYPOGRAPHIC = "\u201e\u201d\u201c\u2018\u2019\u2026\u2013\u2014\u00ab\u00bb"


def list_names(stem):
    question = ("M" + stem[1:] if stem.startswith("muzyka") else stem) + "pytanie"
    answers = ["odpowiedz%s%d" % (stem, n) for n in range(1, 5)]
    return [question] + answers + ["dobra" + stem, "tele" + stem]


def parse(path, errors):
    """Returns a list of (fields dict, mark or None, first line number)."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        text = f.read()
    where = os.path.relpath(path, ROOT)
    blocks, current, mark, start = [], [], None, 0

    def close():
        nonlocal current, mark
        if current:
            blocks.append((current, mark, start))
        current, mark = [], None

    for number, raw in enumerate(text.split("\n"), 1):
        line = raw[:-1] if raw.endswith("\r") else raw
        if line.startswith("#"):
            if line.strip() in MARKS:
                mark = MARKS[line.strip()]
            continue
        if line.strip() == "":
            close()
            continue
        if not current:
            start = number
        current.append((number, line))
    close()

    questions = []
    for lines, mark, start in blocks:
        if len(lines) != len(KEYS):
            errors.append("%s:%d: block has %d lines, expected 7" % (where, start, len(lines)))
            continue
        fields, ok = {}, True
        for (number, line), key in zip(lines, KEYS):
            prefix = key + ":"
            if not line.startswith(prefix):
                errors.append("%s:%d: expected a line starting with %r" % (where, number, prefix))
                ok = False
                continue
            value = line[len(prefix):].strip()
            problem = check_text(value)
            if problem:
                errors.append("%s:%d: %s" % (where, number, problem))
                ok = False
            fields[key] = value
        if ok:
            questions.append((fields, mark, start))
    return questions


def check_text(value):
    if value == "":
        return "empty field"
    if any(c in value for c in "\r\n\t"):
        return "CR, LF or TAB inside a field"
    bad = [c for c in value if c in TYPOGRAPHIC]
    if bad:
        return "typographic character %r: use plain \" ... or -" % bad[0]
    try:
        encoded = value.encode("cp1250")
    except UnicodeEncodeError as e:
        return "not storable in windows-1250: %r" % value[e.start:e.end]
    if len(encoded) > MAX_BYTES:
        return "longer than %d bytes in windows-1250" % MAX_BYTES
    return None


def validate(stem, questions, errors):
    where = "data/questions/%s.txt" % stem
    seen = {}
    for fields, _, start in questions:
        letter = fields["Dobra"]
        if letter not in LETTERS or len(letter) != 1:
            errors.append("%s:%d: Dobra must be one of A, B, C, D" % (where, start))
        answers = [fields[k].casefold() for k in LETTERS]
        if len(set(answers)) != 4:
            errors.append("%s:%d: two answers are alike" % (where, start))
        key = " ".join(fields["P"].casefold().split())
        if key in seen:
            errors.append("%s:%d: same question as line %d" % (where, start, seen[key]))
        seen.setdefault(key, start)
    count = len(questions)
    spread = {l: sum(1 for f, _, _ in questions if f["Dobra"] == l) for l in LETTERS}
    if count >= 20:
        for l in LETTERS:
            if not 0.2 <= spread[l] / count <= 0.3:
                errors.append("%s: answer %s is right in %d of %d questions (must be 20-30 %%)"
                              % (where, l, spread[l], count))
    return spread


def write_lines(path, lines):
    data = b"".join(line.encode("cp1250") + b"\r\n" for line in lines)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".bank-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def main(argv):
    check_only = "--check" in argv[1:]
    stems = {stem for _, stem in CATEGORIES}
    errors, bank = [], {}
    if os.path.isdir(SOURCES):
        for name in sorted(os.listdir(SOURCES)):
            if name.endswith(".txt") and name[:-4] not in stems:
                errors.append("data/questions/%s: no category has this stem" % name)
    for display, stem in CATEGORIES:
        path = os.path.join(SOURCES, stem + ".txt")
        questions = parse(path, errors) if os.path.exists(path) else []
        spread = validate(stem, questions, errors)
        bank[stem] = questions
        unsure = sum(1 for _, m, _ in questions if m == "niepewny")
        wrong = sum(1 for _, m, _ in questions if m == "bledny")
        count = len(questions)
        share = " (%d %%)" % round(100 * (unsure + wrong) / count) if count else ""
        print("%-17s %3d  A %2d  B %2d  C %2d  D %2d  tel niepewny %d, bledny %d%s"
              % (display, count, spread["A"], spread["B"], spread["C"], spread["D"],
                 unsure, wrong, share))
    if errors:
        for e in errors:
            print("error: " + e, file=sys.stderr)
        print("%d error(s); nothing written" % len(errors), file=sys.stderr)
        return 1
    if check_only:
        return 0
    setting = os.path.join(PRODUCT, "setting")
    os.makedirs(setting, exist_ok=True)
    for _, stem in CATEGORIES:
        rows = [f for f, _, _ in bank[stem]]
        columns = [[f["P"] for f in rows]]
        columns += [[f[l] for f in rows] for l in LETTERS]
        columns.append([f[f["Dobra"]] for f in rows])
        columns.append([f["Tel"] for f in rows])
        for name, lines in zip(list_names(stem), columns):
            write_lines(os.path.join(setting, name.lower() + ".bob"), lines)
    write_lines(os.path.join(PRODUCT, "kategorie.bob"), [d for d, _ in CATEGORIES])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
