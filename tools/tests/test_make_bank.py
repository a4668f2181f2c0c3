#!/usr/bin/env python3
"""Tests of tools/make_bank.py on generated source folders (never data/questions).

Every case starts from a clean generated bank (15 categories of 100 questions,
right answers spread A-D evenly), changes it, runs make_bank.py on it in a
temporary folder and checks the exit status and the messages that must (and
must not) appear. Run: python3 tools/tests/test_make_bank.py
"""
import contextlib
import io
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAKE_BANK = os.path.join(TOOLS, "make_bank.py")
sys.path.insert(0, TOOLS)
import make_bank  # noqa: E402

STEMS = [stem for _, stem in make_bank.CATEGORIES]
SYLLABLES = ["ka", "lo", "mi", "rzę", "szy", "dź", "ów", "ba", "te", "ni", "ło", "pu", "wi",
             "ce", "ża", "go", "ry", "so", "fą", "be", "dy", "chu", "ję", "kró", "śle", "wą"]


def generate(per_category=100, seed=1):
    """A clean bank: {stem: [question dict]}; every text and answer distinct."""
    rng = random.Random(seed)
    used = set()

    def word():
        while True:
            w = "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 4)))
            if w not in used:
                used.add(w)
                return w

    bank = {}
    for stem in STEMS:
        questions = []
        for n in range(per_category):
            text = " ".join(word() for _ in range(6))
            answers = [word().capitalize() for _ in range(4)]
            letter = "ABCD"[n % 4]
            q = {"P": text.capitalize() + "?", "Dobra": letter, "mark": None}
            q.update(zip("ABCD", answers))
            q["Tel"] = "Chyba %s, ale pewności nie mam." % q[letter]
            if n % 10 == 3:
                q["mark"] = "niepewny"
            questions.append(q)
        bank[stem] = questions
    return bank


def write_sources(folder, bank):
    """Writes <stem>.txt files; records each question's first line and telephone line."""
    os.makedirs(folder)
    for stem, questions in bank.items():
        lines = ["# fixture: " + stem, ""]
        for q in questions:
            q["line"] = len(lines) + 1
            for key in make_bank.KEYS:
                if key == "Tel":
                    if q["mark"]:
                        lines.append("# tel-" + q["mark"])
                    q["tel_line"] = len(lines) + 1
                lines.append("%s: %s" % (key, q[key]))
            lines.append("")
        with open(os.path.join(folder, stem + ".txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines))


def move_right(q, letter):
    """Moves the right answer to another letter, keeping the four answers."""
    q[q["Dobra"]], q[letter] = q[letter], q[q["Dobra"]]
    q["Dobra"] = letter


def right(q):
    return q[q["Dobra"]]


def near_copy(source, target):
    """target asks source's question with one word changed a little (ratio >= 0.9)."""
    words = source["P"].rstrip("?").split()
    words[2] = words[2][:-1] + "x"
    target["P"] = " ".join(words) + "?"


# --- the changes, one per case -------------------------------------------------

def nothing(bank):
    pass


def drop_one(bank):
    bank["sport"].pop()                       # the last one, a D: D 24 of 99 stays in 20-30 %


def drop_category(bank):
    del bank["zwierzeta"]


def category_spread(bank):
    for q in [q for q in bank["sport"] if q["Dobra"] == "D"][:6]:
        move_right(q, "A")                    # sport: A 31, D 19; whole bank A 25.4 %


def bank_spread(bank):
    for stem in STEMS:
        for q in [q for q in bank[stem] if q["Dobra"] == "D"][:3]:
            move_right(q, "A")                # each category A 28 %, the bank A 28 %, D 22 %


def bank_spread_edge(bank):
    for stem in STEMS:
        for q in [q for q in bank[stem] if q["Dobra"] == "D"][:2]:
            move_right(q, "A")                # the bank A 27 %, D 23 %: allowed


def cross_duplicate(bank):
    text = bank["sport"][5]["P"]
    bank["chemia"][7]["P"] = '"%s"  ,' % text.upper().rstrip("?").replace(" ", "  ")


def diacritics_differ(bank):
    bank["sport"][5]["P"] = "Gdzie leży ulica Łódzka w Żórawinie?"
    bank["chemia"][7]["P"] = "Gdzie lezy ulica Lodzka w Zorawinie?"


def same_category_duplicate(bank):
    bank["sport"][9]["P"] = bank["sport"][4]["P"].lower()


def near_duplicate(bank):
    source, target = bank["sport"][3], bank["sport"][10]
    near_copy(source, target)
    target[target["Dobra"]] = right(source)   # same right answer, other letter and distractors


def near_duplicate_other_answer(bank):
    near_copy(bank["sport"][3], bank["sport"][10])   # "symbol Na" / "symbol K": different answers


def near_duplicate_inflected(bank):
    source, target = bank["sport"][3], bank["chemia"][10]
    near_copy(source, target)
    target[target["Dobra"]] = right(source) + "u"    # Salzburg / Salzburgu


def same_answer_set(bank):
    source, target = bank["sport"][3], bank["chemia"][21]
    others = [source[l] for l in "ABCD" if l != source["Dobra"]]
    target[target["Dobra"]] = right(source)
    for letter, text in zip([l for l in "ABCD" if l != target["Dobra"]], reversed(others)):
        target[letter] = text


def same_answer_set_other_right(bank):
    source, target = bank["sport"][3], bank["chemia"][21]
    wrong = [l for l in "ABCD" if l != source["Dobra"]][0]
    for letter in "ABCD":
        target[letter] = source[letter]
    target["Dobra"] = wrong
    target["Tel"] = "Chyba %s." % right(target)
    move_right(target, "ABCD"[21 % 4])        # keep the letter spread


HINTS = [
    'Coś na "B"... nie wiem.',
    "Stawiam na C.",
    "Odpowiedź D, na pewno.",
    "Moja odpowiedź to A.",
    "Chyba litera B.",
    "Wariant C, bez wątpienia.",
    "Opcja: D.",
    "Obstawiam A.",
    "Zaznacz B i tyle.",
    "B) na pewno.",
    "Myślę, że A albo C.",
    "Na 'D' bym postawił.",
]
# (telephone line, answers the question gets or None)
NOT_HINTS = [
    ("A ja myślę, że to Kraków.", None),
    ("Nie wiem. A może Gdańsk?", None),
    ("Witamina C, na pewno.", None),
    ("C++ to Stroustrup.", None),
    ("D-Day był w 1944.", None),
    ("To ta witamina (witamina C) i tyle.", None),
    ("Cztery struny: G, D, A, E.", None),
    ("Na pewno Warszawa, a nie Kraków.", None),
    ("Ty i ja, a on nie.", None),
    ("Węgiel (C) ma cztery wiązania.", None),
    ("Format A4, jak kartka.", None),
    ("Przesiadł się na C++.", None),
    ("Odpowiedź a raczej pytanie, nie wiem.", None),
    ("Przepisali Uniksa na C.", ["C", "Pascal", "Fortran", "Cobol"]),
    ("Stawiam na D, to ta witamina.", ["Witamina A", "Witamina B", "Witamina C", "Witamina D"]),
]


def letter_hints(bank):
    for n, tel in enumerate(HINTS):
        bank[STEMS[n]][n]["Tel"] = tel


def no_letter_hints(bank):
    for n, (tel, answers) in enumerate(NOT_HINTS):
        q = bank[STEMS[n]][n]
        q["Tel"] = tel
        if answers:
            q.update(zip("ABCD", answers))


def worth_a_look(bank):
    a, b = bank["sport"][20], bank["historiap"][20]
    a["P"] = "Kto pierwszy złamał szyfr Enigmy w 1932 roku?"
    b["P"] = "Który polski matematyk złamał szyfr Enigmy?"
    a[a["Dobra"]] = b[b["Dobra"]] = "Marian Rejewski"
    c, d = bank["chemia"][30], bank["fizyka"][30]
    c[c["Dobra"]] = "Zygmunt Wróblewski"
    d["P"] = "Co skroplił w Krakowie Zygmunt Wróblewski z Olszewskim?"


def worth_a_look_and_errors(bank):
    worth_a_look(bank)
    drop_one(bank)


# name, change, extra arguments, exit status, expected messages (from the written bank),
# messages that must not appear
CASES = [
    ("clean bank", nothing, [], 0, lambda b: ["Razem", " 1500 "], ["error"]),
    ("category under 100", drop_one, [], 1,
     lambda b: ["sport.txt: 99 questions, at least 100 needed"], ["must be"]),
    ("category missing", drop_category, [], 1,
     lambda b: ["zwierzeta.txt: 0 questions, at least 100 needed"], []),
    ("category spread 20-30 % kept", category_spread, [], 1,
     lambda b: ["sport.txt: answer A is right in 31 of 100 questions (must be 20-30 %)",
                "sport.txt: answer D is right in 19 of 100 questions (must be 20-30 %)"],
     ["whole bank"]),
    ("whole-bank spread 23-27 %", bank_spread, [], 1,
     lambda b: ["(whole bank): answer A is right in 420 of 1500 questions (must be 23-27 %)",
                "(whole bank): answer D is right in 330 of 1500 questions (must be 23-27 %)"],
     ["20-30 %"]),
    ("whole-bank spread at 27 %", bank_spread_edge, [], 0, lambda b: [], ["error"]),
    ("same question in two categories", cross_duplicate, [], 1,
     lambda b: ["chemia.txt:%d: same question (after normalisation) as " % b["chemia"][7]["line"],
                "sport.txt:%d" % b["sport"][5]["line"]], []),
    ("Polish letters kept by normalisation", diacritics_differ, [], 0, lambda b: [], ["error"]),
    ("same question twice in a category", same_category_duplicate, [], 1,
     lambda b: ["sport.txt:%d: same question as line %d" % (b["sport"][9]["line"],
                                                            b["sport"][4]["line"])],
     ["after normalisation", "near-duplicate"]),
    ("near-duplicate in a category", near_duplicate, [], 1,
     lambda b: ["sport.txt:%d: near-duplicate (similarity " % b["sport"][10]["line"],
                "same right answer) of ", "sport.txt:%d" % b["sport"][3]["line"]], []),
    ("similar wording, other right answer", near_duplicate_other_answer, [], 0,
     lambda b: [], ["error"]),
    ("near-duplicate across categories, inflected answer", near_duplicate_inflected, [], 1,
     lambda b: ["chemia.txt:%d: near-duplicate" % b["chemia"][10]["line"]], []),
    ("same four answers and right answer", same_answer_set, [], 1,
     lambda b: ["chemia.txt:%d: same four answers and right answer as " % b["chemia"][21]["line"],
                "sport.txt:%d" % b["sport"][3]["line"]], []),
    ("same four answers, other right answer", same_answer_set_other_right, [], 0,
     lambda b: [], ["error"]),
    ("letter hints", letter_hints, [], 1,
     lambda b: ["%s.txt:%d: telephone line hints at an answer letter"
                % (STEMS[n], b[STEMS[n]][n]["tel_line"]) for n in range(len(HINTS))]
     + ["%d error(s)" % len(HINTS)], []),
    ("no letter hints", no_letter_hints, [], 0, lambda b: [], ["error"]),
    ("review lists pairs", worth_a_look, ["--review"], 0,
     lambda b: ["shared words in the question: 1",
                "historiap.txt:%d" % b["historiap"][20]["line"],
                "answer 'Marian Rejewski'; shared: enigm, szyfr, złama",
                "answer 'Zygmunt Wróblewski' is in the question at",
                "fizyka.txt:%d" % b["fizyka"][30]["line"], "Razem"], ["validation error"]),
    ("review exits 0 on errors", worth_a_look_and_errors, ["--review"], 0,
     lambda b: ["1 validation error(s)", "Razem"], []),
]


class MakeBankTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="make_bank_test-")
        self.addCleanup(shutil.rmtree, self.tmp)

    def run_tool(self, bank, *args, folder="questions"):
        sources = os.path.join(self.tmp, folder)
        write_sources(sources, bank)
        run = subprocess.run([sys.executable, MAKE_BANK, "--sources", sources] + list(args),
                             capture_output=True, text=True, encoding="utf-8",
                             env=dict(os.environ, PYTHONIOENCODING="utf-8"))
        return run

    def test_cases(self):
        for name, change, args, status, expected, absent in CASES:
            with self.subTest(name):
                bank = generate()
                change(bank)
                mode = args or ["--check"]
                run = self.run_tool(bank, *mode, folder=name.replace(" ", "_"))
                output = run.stdout + run.stderr
                self.assertEqual(run.returncode, status, output[-3000:])
                for text in expected(bank):
                    self.assertIn(text, output)
                for text in absent:
                    self.assertNotIn(text, output)

    def test_writes_only_a_valid_bank(self):
        product = os.path.join(self.tmp, "product")
        bank = generate()
        drop_one(bank)
        run = self.run_tool(bank, "--product", product, folder="bad")
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertIn("nothing written", run.stderr)
        self.assertFalse(os.path.exists(product))

        started = time.monotonic()
        run = self.run_tool(generate(), "--product", product, folder="good")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertLess(time.monotonic() - started, 60)
        self.assertEqual(len(os.listdir(os.path.join(product, "setting"))), 105)
        with open(os.path.join(product, "setting", "telesport.bob"), "rb") as f:
            self.assertEqual(f.read().count(b"\r\n"), 100)
        self.assertTrue(os.path.exists(os.path.join(product, "kategorie.bob")))

    def test_other_sources_need_a_product_folder(self):
        sources = os.path.join(self.tmp, "questions")
        write_sources(sources, generate())
        default = os.path.join(self.tmp, "default-product")
        saved = make_bank.PRODUCT
        make_bank.PRODUCT = default  # were the guard gone, the write would land here
        try:
            with contextlib.redirect_stdout(io.StringIO()), \
                    contextlib.redirect_stderr(io.StringIO()) as err:
                with self.assertRaises(SystemExit) as exit_:
                    make_bank.main(["make_bank.py", "--sources", sources])
        finally:
            make_bank.PRODUCT = saved
        self.assertEqual(exit_.exception.code, 2)
        self.assertIn("needs --product", err.getvalue())
        self.assertFalse(os.path.exists(default))

    def test_normalise(self):
        cases = [
            ('Kto  napisał "Lalkę"?', "kto napisał lalkę"),
            ("ŁÓDŹ, Kraków - Gdańsk...", "łódź kraków gdańsk"),
            ("Rock'n'roll: AC/DC!", "rock n roll ac dc"),
            ("Język C++?", "język c++"),
        ]
        for text, normal in cases:
            self.assertEqual(make_bank.normalise(text), normal)
        self.assertNotEqual(make_bank.normalise("Łódź"), make_bank.normalise("Lodz"))

    def test_same_word(self):
        cases = [("salzburg", "salzburgu", True), ("sienkiewicz", "sienkiewicza", True),
                 ("czerwonej", "czerwone", True), ("nietoperz", "nie", False),
                 ("metan", "metal", False), ("polon", "poloneza", False),
                 ("1920", "1926", False), ("1920", "1920", True)]
        for a, b, alike in cases:
            self.assertEqual(make_bank.same_word(a, b), alike, (a, b))


if __name__ == "__main__":
    unittest.main()
