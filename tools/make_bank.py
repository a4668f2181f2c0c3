#!/usr/bin/env python3
"""Builds the shipped question bank from the authors' sources.

Reads data/questions/<stem>.txt (UTF-8, blocks of seven "Key: value" lines
separated by an empty line, "#" lines are comments), validates every
category and the bank as a whole, and only then writes the 105 bank files
into data/product/setting/ and data/product/kategorie.bob (windows-1250,
every line followed by CR LF).

A comment line "# tel-niepewny" or "# tel-bledny" inside a block marks its
telephone line as unsure or wrong; the summary counts them.

What is refused (each error names the file and, for one question, its line):
  - a malformed block or field, Dobra not one of A-D, two answers alike;
  - the same question twice in one category;
  - a category with fewer than 100 questions;
  - in a category of 20 or more questions, a letter right in under 20 %
    or over 30 % of them; over the whole bank, under 23 % or over 27 %;
  - the same question (after normalisation: casefolded, punctuation and
    quotes dropped, whitespace collapsed, Polish letters kept) in two
    categories;
  - a near-duplicate anywhere in the bank: a question worded almost the same
    (SequenceMatcher ratio >= 0.9 on the normalised texts) with the same
    right answer, or one with the same four answers and the same right one;
  - a telephone line that reads as a hint at an answer letter: an uppercase
    A-D standing alone after "odpowiedź", "litera", "wariant", "opcja", or
    as "B)"; or after "na", "stawiam", "zaznacz", "wybieram"... or in "A albo
    C", unless that letter is itself a word of the question or an answer
    ('na "B"' is a hint, "przepisali go na C" about the language C is not).

--review lists, without judging, pairs worth a human look: questions in
different categories with the same right answer and shared significant words
in the question, and questions whose right answer is written in another
question (a right answer found in more than 3 other questions is named once,
as a common word; a bare count such as "Cztery" is left out). Answers and
words are compared up to a Polish case ending (Salzburg/Salzburgu). It always
exits 0 and writes nothing.

Usage: python3 tools/make_bank.py [--check | --review] [--sources DIR] [--product DIR]
  --check    validate, write nothing
  --review   list pairs worth a look and the summary, write nothing, exit 0
  --sources  the question sources (default data/questions)
  --product  where the bank is written (default data/product; required when
             writing from another --sources folder)
Exit status is non-zero on any validation error; then nothing is written.
"""
import argparse
import collections
import difflib
import os
import re
import sys
import tempfile
import unicodedata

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

MIN_QUESTIONS = 100
CATEGORY_SPREAD = (0.20, 0.30)  # share of each right letter in a category of 20 or more
BANK_SPREAD = (0.23, 0.27)      # and over the whole bank
SPREAD_FROM = 20                # fewer questions than this: no spread rule
NEAR_RATIO = 0.9                # SequenceMatcher ratio of two normalised question texts

# Telephone hints at an answer letter. The letter is an uppercase A-D standing
# alone (not "C++", "C#", "D-Day", "A4"), optionally in plain quotes.
_LETTER = r"""["']?([ABCD])["']?(?![\w+#-])"""
_SPACE = r"(?:\s*:\s*|\s+)"
# After these words a letter is an answer letter, whatever the question is.
STRONG_HINTS = [
    re.compile(r"(?i:\b(?:odpowied\w*(?:\s+(?:to|brzmi|jest))?|liter\w*(?:\s+(?:to|jest))?"
               r"|wariant\w*|opcj\w*))" + _SPACE + _LETTER),
    re.compile(r"(?<![\w(-])([ABCD])\)"),  # "B)" unless it closes a "(...)"
]
# These read as a hint unless the letter is itself a word of the question or
# of an answer ("przepisali go na C" about the language C, "witamina D").
WEAK_HINTS = [
    re.compile(r"(?i:\b(?:na|(?:ob)?stawia\w*|zaznacz\w*|wybier\w*|wybior\w*|wybra\w*"
               r"|bierz\w*))" + _SPACE + _LETTER),
    re.compile(r"""(?<![\w-])["']?([ABCD])["']?\s+(?:albo|lub|czy)\s+""" + _LETTER),
]
_TOKEN = r"(?<![\w+#-])%s(?![\w+#-])"

# Polish case endings: two words that differ only in these, after a common
# stem of three or more letters, count as one word (Mozart/Mozarta, żółty/żółte).
ENDINGS = set("""a e i o u y ą ę ie ia iu ii ią ię em iem om iom ów ach iach ami iami owi owie
    ego emu ej ym ymi ich im ech""".split()) | {""}

# Words that say nothing about what a question is about (normalised forms).
STOPWORDS = set("""
    który która które którego której którym których którą którzy jaki jaka jakie jakiego
    jakiej jakim jakich jaką jacy kiedy gdzie skąd dokąd czego czemu czym komu kogo kim
    jest było była były został została zostało zostały nazywa nazywał nazywała nazywało
    nazywamy nazywano nazywany nazywana nazwę nazwa nazwą nosi nosił nosiła jako przez
    oraz albo tego temu tych roku wieku latach sobie może można jeden jedna jedno jednym
    jedną jednego jednej czyli zwany zwana zwane według mają miał miała miało mieć ma
    ten tej przed przy spośród wśród pośród nich niego niej poniższych następujących któremu
    kraj kraju kraje krajem państwo państwie miasto miasta mieście miastem podczas znajduje
    znajdują znajdował znajdowała składa składają działa działał przypisuje przypisują
    instrument instrumencie instrumentem grał grała grali
    """.split())
# A right answer written in more questions than this is a common word: --review names
# it once instead of listing each question.
COMMON_ANSWER = 3
# A right answer that is only a count ("Cztery") says nothing when another question has the word.
NUMBER_WORDS = set("""
    zero jeden jedna jedno jedną jednej jednego jednym dwa dwie dwóch dwaj trzy trzech cztery
    czterech pięć pięciu sześć sześciu siedem siedmiu osiem ośmiu dziewięć dziewięciu dziesięć
    dziesięciu jedenaście jedenastu dwanaście dwunastu sto stu tysiąc
    """.split())


Question = collections.namedtuple("Question", "fields mark start lines where stem")


def show(path):
    """A path as the messages name it: relative to the project when inside it."""
    rel = os.path.relpath(os.path.abspath(path), ROOT)
    return path if rel.startswith("..") else rel


def list_names(stem):
    question = ("M" + stem[1:] if stem.startswith("muzyka") else stem) + "pytanie"
    answers = ["odpowiedz%s%d" % (stem, n) for n in range(1, 5)]
    return [question] + answers + ["dobra" + stem, "tele" + stem]


def parse(path, stem, errors):
    """Returns a list of Question (fields dict, mark or None, first line, line of each key)."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        text = f.read()
    where = show(path)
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
        fields, numbers, ok = {}, {}, True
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
            numbers[key] = number
        if ok:
            questions.append(Question(fields, mark, start, numbers, where, stem))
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


def normalise(text):
    """Casefolded, punctuation and quotes dropped, whitespace collapsed; Polish letters kept."""
    text = "".join(" " if unicodedata.category(c)[0] == "P" or c in "`\u00b4" else c
                   for c in text.casefold())
    return " ".join(text.split())


def right_answer(q):
    return q.fields.get(q.fields["Dobra"], "")


def spread_of(questions):
    return {l: sum(1 for q in questions if q.fields["Dobra"] == l) for l in LETTERS}


def check_spread(where, spread, count, bounds, errors):
    low, high = bounds
    if count >= SPREAD_FROM:
        for l in LETTERS:
            if not low <= spread[l] / count <= high:
                errors.append("%s: answer %s is right in %d of %d questions (must be %d-%d %%)"
                              % (where, l, spread[l], count, round(100 * low), round(100 * high)))


def validate(where, questions, errors):
    """The rules of one category; returns how often each letter is the right one."""
    seen = {}
    for q in questions:
        letter = q.fields["Dobra"]
        if letter not in LETTERS or len(letter) != 1:
            errors.append("%s:%d: Dobra must be one of A, B, C, D" % (where, q.lines["Dobra"]))
        answers = [q.fields[k].casefold() for k in LETTERS]
        if len(set(answers)) != 4:
            errors.append("%s:%d: two answers are alike" % (where, q.start))
        key = normalise(q.fields["P"])
        if key in seen:
            errors.append("%s:%d: same question as line %d" % (where, q.start, seen[key]))
        seen.setdefault(key, q.start)
    count = len(questions)
    if count < MIN_QUESTIONS:
        errors.append("%s: %d questions, at least %d needed" % (where, count, MIN_QUESTIONS))
    spread = spread_of(questions)
    check_spread(where, spread, count, CATEGORY_SPREAD, errors)
    return spread


def letter_hint(q):
    """The part of the telephone line that reads as an answer-letter hint, or None."""
    tel = q.fields["Tel"]
    for pattern in STRONG_HINTS:
        for m in pattern.finditer(tel):
            before = tel[:m.start()]
            if m.group(0).endswith(")") and before.count("(") > before.count(")"):
                continue  # "(witamina C)"
            return m.group(0)
    content = " ".join(q.fields[k] for k in "PABCD")
    for pattern in WEAK_HINTS:
        for m in pattern.finditer(tel):
            letters = [g for g in m.groups() if g]
            if not any(re.search(_TOKEN % l, content) for l in letters):
                return m.group(0)
    return None


def check_hints(questions, errors):
    for q in questions:
        hint = letter_hint(q)
        if hint:
            errors.append("%s:%d: telephone line hints at an answer letter: %r"
                          % (q.where, q.lines["Tel"], hint))


def same_word(a, b):
    """Two normalised words alike up to a Polish ending (Salzburg/Salzburgu); numbers exact."""
    if a == b:
        return True
    if any(c.isdigit() for c in a + b):
        return False
    common = len(os.path.commonprefix([a, b]))
    return any(a[s:] in ENDINGS and b[s:] in ENDINGS for s in range(common, max(2, common - 4), -1))


def same_answer(a, b):
    """Two normalised answer texts alike word by word."""
    wa, wb = a.split(), b.split()
    return len(wa) == len(wb) and all(same_word(x, y) for x, y in zip(wa, wb))


def answer_key(text):
    """Equal for any two normalised texts that same_answer() may call alike."""
    return tuple(w if len(w) < 3 or any(c.isdigit() for c in w) else w[:3] for w in text.split())


def similarity(a, b):
    """SequenceMatcher ratio of two texts if it may reach NEAR_RATIO (cheap bounds first), or 0."""
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    if matcher.real_quick_ratio() < NEAR_RATIO or matcher.quick_ratio() < NEAR_RATIO:
        return 0.0
    return matcher.ratio()


def check_duplicates(questions, errors):
    """Rules across the bank: same question in two categories, near-duplicates anywhere.

    questions in bank order; returns the set of index pairs reported."""
    texts = [normalise(q.fields["P"]) for q in questions]
    rights = [normalise(right_answer(q)) for q in questions]
    reported = set()

    def report(i, j, why):
        i, j = max(i, j), min(i, j)
        if (j, i) not in reported:
            reported.add((j, i))
            errors.append("%s:%d: %s %s:%d" % (questions[i].where, questions[i].start, why,
                                                questions[j].where, questions[j].start))

    first = {}
    for i, text in enumerate(texts):
        j = first.setdefault(text, i)
        if j != i:
            if questions[j].stem != questions[i].stem:
                report(i, j, "same question (after normalisation) as")
            else:
                reported.add((j, i))  # validate() names it

    first = {}
    for i, q in enumerate(questions):
        key = (frozenset(normalise(q.fields[l]) for l in LETTERS), rights[i])
        j = first.setdefault(key, i)
        if j != i:
            report(i, j, "same four answers and right answer as")

    for i, j in same_answer_pairs(rights):
        if (j, i) in reported:
            continue
        ratio = similarity(texts[i], texts[j])
        if ratio >= NEAR_RATIO:
            report(i, j, "near-duplicate (similarity %.2f, same right answer) of" % ratio)
    return reported


def same_answer_pairs(rights):
    """(later, earlier) index pairs whose normalised right answers are alike up to an ending."""
    groups = collections.defaultdict(list)
    for i, right in enumerate(rights):
        groups[answer_key(right)].append(i)
    for members in groups.values():
        for n, i in enumerate(members):
            for j in members[:n]:
                if same_answer(rights[i], rights[j]):
                    yield i, j


def significant(text):
    """The stems (first five letters) of the words that say what a normalised question is about."""
    words = [w for w in text.split() if w not in STOPWORDS]
    return {w[:5] for w in words if len(w) >= 4 or (w.isdigit() and len(w) >= 3)}


def contains_words(text_words, words):
    """Whether the word sequence appears in text_words, each word alike up to an ending."""
    k = len(words)
    return any(all(same_word(text_words[s + n], words[n]) for n in range(k))
               for s in range(len(text_words) - k + 1))


def review(questions, skip):
    """Lines listing pairs worth a human look (no judgement); skip: pairs already errors."""
    texts = [normalise(q.fields["P"]) for q in questions]
    rights = [normalise(right_answer(q)) for q in questions]
    stems = [significant(t) for t in texts]

    def name(i):
        return "%s:%d" % (questions[i].where, questions[i].start)

    shared = []
    for i, j in same_answer_pairs(rights):
        if questions[i].stem == questions[j].stem or (j, i) in skip:
            continue
        common = stems[i] & stems[j]
        if common:
            shared.append((j, i, common))
    shared.sort()

    by_word = collections.defaultdict(set)
    for i, text in enumerate(texts):
        for w in text.split():
            by_word[answer_key(w)].add(i)
    inside, common_words = [], []
    for i, right in enumerate(rights):
        words = right.split()
        if (not words or all(w in NUMBER_WORDS for w in words)
                or (len(right.replace(" ", "")) < 4 and not (right.isdigit() and len(right) >= 3))):
            continue
        hits = [j for j in sorted(by_word.get(answer_key(words[0]), ()))
                if j != i and contains_words(texts[j].split(), words)]
        if len(hits) > COMMON_ANSWER:
            common_words.append((i, len(hits)))
        else:
            inside += [(i, j) for j in hits]

    out = ["Same right answer in different categories, shared words in the question: %d"
           % len(shared)]
    for j, i, common in shared:
        out.append("  %s  %s  answer %r; shared: %s"
                   % (name(j), name(i), right_answer(questions[i]), ", ".join(sorted(common))))
    out.append("Right answer written in another question: %d" % len(inside))
    for i, j in inside:
        out.append("  %s  answer %r is in the question at %s: %s"
                   % (name(i), right_answer(questions[i]), name(j), questions[j].fields["P"]))
    out.append("Right answer that is a common word, in more than %d other questions: %d"
               % (COMMON_ANSWER, len(common_words)))
    for i, count in common_words:
        out.append("  %s  answer %r is in %d other questions"
                   % (name(i), right_answer(questions[i]), count))
    return out


def summary_line(label, questions):
    spread = spread_of(questions)
    unsure = sum(1 for q in questions if q.mark == "niepewny")
    wrong = sum(1 for q in questions if q.mark == "bledny")
    count = len(questions)
    share = " (%d %%)" % round(100 * (unsure + wrong) / count) if count else ""
    return ("%-17s %3d  A %2d  B %2d  C %2d  D %2d  tel niepewny %d, bledny %d%s"
            % (label, count, spread["A"], spread["B"], spread["C"], spread["D"],
               unsure, wrong, share))


def totals_line(questions):
    spread = spread_of(questions)
    count = len(questions)
    unsure = sum(1 for q in questions if q.mark == "niepewny")
    wrong = sum(1 for q in questions if q.mark == "bledny")

    def pct(n):
        return 100.0 * n / count if count else 0.0
    return ("%-17s%4d  %s  tel niepewny %d (%.1f %%), bledny %d (%.1f %%), razem %.1f %%"
            % ("Razem", count,
               "  ".join("%s %d (%.1f %%)" % (l, spread[l], pct(spread[l])) for l in LETTERS),
               unsure, pct(unsure), wrong, pct(wrong), pct(unsure + wrong)))


def write_lines(path, lines):
    data = b"".join(line.encode("cp1250") + b"\r\n" for line in lines)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".bank-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, 0o644)
    os.replace(tmp, path)


def write_bank(product, bank):
    setting = os.path.join(product, "setting")
    os.makedirs(setting, exist_ok=True)
    for _, stem in CATEGORIES:
        rows = [q.fields for q in bank[stem]]
        columns = [[f["P"] for f in rows]]
        columns += [[f[l] for f in rows] for l in LETTERS]
        columns.append([f[f["Dobra"]] for f in rows])
        columns.append([f["Tel"] for f in rows])
        for name, lines in zip(list_names(stem), columns):
            write_lines(os.path.join(setting, name.lower() + ".bob"), lines)
    write_lines(os.path.join(product, "kategorie.bob"), [d for d, _ in CATEGORIES])


def main(argv):
    parser = argparse.ArgumentParser(
        prog="make_bank.py", description="Validates the question sources and writes the bank.")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true", help="validate, write nothing")
    mode.add_argument("--review", action="store_true",
                      help="list pairs worth a human look, write nothing, exit 0")
    parser.add_argument("--sources", default=SOURCES,
                        help="question sources (default data/questions)")
    parser.add_argument("--product", help="where the bank is written (default data/product)")
    args = parser.parse_args(argv[1:])
    sources = args.sources
    writing = not (args.check or args.review)
    if writing and args.product is None and os.path.abspath(sources) != SOURCES:
        parser.error("writing from another --sources folder needs --product")
    product = args.product or PRODUCT

    stems = {stem for _, stem in CATEGORIES}
    errors, bank, spreads = [], {}, {}
    if os.path.isdir(sources):
        for name in sorted(os.listdir(sources)):
            if name.endswith(".txt") and name[:-4] not in stems:
                errors.append("%s: no category has this stem" % show(os.path.join(sources, name)))
    else:
        errors.append("%s: no such folder" % show(sources))
    for _, stem in CATEGORIES:
        path = os.path.join(sources, stem + ".txt")
        questions = parse(path, stem, errors) if os.path.exists(path) else []
        spreads[stem] = validate(show(path), questions, errors)
        check_hints(questions, errors)
        bank[stem] = questions
    everything = [q for _, stem in CATEGORIES for q in bank[stem]]
    check_spread("%s (whole bank)" % show(sources), spread_of(everything), len(everything),
                 BANK_SPREAD, errors)
    reported = check_duplicates(everything, errors)

    if args.review:
        for line in review(everything, reported):
            print(line)
        print()
    for display, stem in CATEGORIES:
        print(summary_line(display, bank[stem]))
    print(totals_line(everything))
    if args.review:
        if errors:
            print("%d validation error(s); --check lists them" % len(errors))
        return 0
    if errors:
        for e in errors:
            print("error: " + e, file=sys.stderr)
        print("%d error(s); nothing written" % len(errors), file=sys.stderr)
        return 1
    if writing:
        write_bank(product, bank)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
