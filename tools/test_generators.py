"""Checks the word-list generators' decisions on small made-up inputs.

    cd tools && python3 -m unittest test_generators
"""
import collections
import json
import os
import tempfile
import unittest

import gen_cmudict
import gen_thesaurus
import gen_elastic
import gen_lyricwords
import gen_phrases
import gen_websters
import gen_wordfreq
from syldiv import Divider, check_examples


def cmu_lines(*lines):
    return [l.encode("latin-1") for l in lines]


class PronunciationDictionary(unittest.TestCase):
    def build(self, *lines):
        entries, report = gen_cmudict.build(cmu_lines(*lines))
        return [gen_cmudict.format_entry(n, p).decode("latin-1") for n, p in entries], report

    def test_missing_primary_stress_goes_to_first_secondary_else_first_vowel(self):
        out, report = self.build("THE  DH AH0", "GASIFY  G AE2 S AH0 F AY2",
                                 "MOTHER  M AH1 DH ER0")
        self.assertEqual(out, ["GASIFY  G AE1 S AH0 F AY2", "MOTHER  M AH1 DH ER0",
                               "THE  DH AH1"])
        self.assertEqual(report["stress given"], [b"THE", b"GASIFY"])

    def test_entries_the_program_cannot_hold_are_dropped(self):
        vowels32 = " ".join(["AH1"] + ["AH0"] * 31)
        out, report = self.build(
            "HMM  HH M",                               # no vowel
            "A" * 32 + "  AH1",                        # name of 32 bytes
            "B" * 31 + "  AH1",                        # 31 bytes: kept
            "LONG  " + vowels32 + " T",                # 33 phones
            "FULL  " + vowels32,                       # 32 phones: kept
            "ODD  AX1 D",                              # not a phone
            "ODD2  AH3 D",                             # not a stress digit
            "!EXCLAMATION-POINT  EH2 K S",             # not a word
            "Mother  M AH1 DH ER0", "MOTHER  M AA1 DH ER0")  # same name ignoring case
        self.assertEqual([l.split()[0] for l in out], ["B" * 31, "FULL", "Mother"])
        self.assertEqual(report["no vowel"], [b"HMM"])
        self.assertEqual(report["name too long"], [b"A" * 32])
        self.assertEqual(report["too many phones"], [b"LONG"])
        self.assertEqual(report["unknown phone"], [b"ODD", b"ODD2"])
        self.assertEqual(report["duplicate"], [b"MOTHER"])
        self.assertEqual(report["not a word"], [b"!EXCLAMATION-POINT"])

    def test_sorted_as_strcasecmp_compares(self):
        out, _ = self.build("AA  AA1", "A(1)  EY1", "A_B  EY1 B", "A'S  EY1 Z", "A  AH0",
                            "ZED  Z EH1 D", "abc  AE1 B K")
        self.assertEqual([l.split()[0] for l in out],
                         ["A", "A'S", "A(1)", "A_B", "AA", "abc", "ZED"])


class SyllableList(unittest.TestCase):
    def test_syllables_and_stress_of_a_pronunciation(self):
        f = gen_websters.syllables_and_stress
        self.assertEqual(f("M AH1 DH ER0".split()), (2, 0))
        self.assertEqual(f("AH0 L AO1 NG S AY1 D".split()), (3, 2))  # the last primary

    def test_tails_and_consonant_letters_are_left_out(self):
        for key in ("s", "t", "m", "d", "ll", "re", "ve", "b"):
            self.assertTrue(gen_websters.is_excluded(key), key)
        for key in ("a", "i", "o", "y", "it", "we", "rev"):
            self.assertFalse(gen_websters.is_excluded(key), key)

    def test_split_word_gives_the_asked_number_of_valid_pieces(self):
        cases = {("baby", 2): "ba.by", ("hour", 2): "hou.r", ("fire", 2): "fi.re",
                 ("mccort", 2): "mc.cort", ("idea", 3): "i.de.a",
                 ("rhythm", 2): "rhy.thm", ("strength", 1): "strength"}
        for (word, n), want in cases.items():
            starts = gen_websters.split_word(word, n, set(), set())
            self.assertEqual(gen_websters.dotted(word, starts), want)
        for word in ("a", "ab", "queueing", "strengths"):
            for n in range(1, len(word) + 1):
                starts = gen_websters.split_word(word, n, set(), set())
                self.assertEqual(len(starts), n)
                self.assertEqual(starts[0], 0)
                self.assertEqual(starts, sorted(set(starts)))
                self.assertLess(starts[-1], len(word))

    def test_moby_division_used_only_with_the_same_count(self):
        moby = {"every": [("ev-ery", ["ev", "ery"])]}
        self.assertEqual(gen_websters.moby_division("every", 2, moby), [0, 2])
        self.assertIsNone(gen_websters.moby_division("every", 3, moby))

    def test_dotted_form_leaves_hyphens_out(self):
        e = gen_websters.Entry("well-being", "wellbeing", [0, 4, 6], 1, "moby")
        gen_websters.check(e)
        self.assertEqual(gen_websters.dotted(e.key, e.starts), "well.be.ing")

    def test_stems_met_only_before_an_apostrophe_carry_the_contraction(self):
        cmu = {"DID": "D IH1 D".split(), "DIDN'T": "D IH1 D AH0 N T".split(),
               "DON": "D AA1 N".split(), "DON'T": "D OW1 N T".split(),
               "IT": "IH1 T".split(), "IT'S": "IH1 T S".split(),
               "DOIN'": "D UW1 IH0 N".split(), "DOING": "D UW1 IH0 NG".split()}
        stats = collections.defaultdict(int)
        liang = gen_websters.Liang.__new__(gen_websters.Liang)
        liang.patterns, liang.longest = {"xx": [0, 0, 0]}, 2
        entries = gen_websters.cmu_words(cmu, {}, liang, stats)
        gen_websters.contraction_stems(cmu, entries, {}, liang, stats)
        self.assertEqual(sorted(entries), ["did", "didn", "doin", "doing", "don", "it"])
        self.assertEqual(gen_websters.dotted("didn", entries["didn"].starts), "did.n")
        self.assertEqual(entries["didn"].stress, 0)
        self.assertEqual(gen_websters.dotted("doin", entries["doin"].starts), "do.in")

    def test_possessive_stems_leave_the_syllable_of_the_s_to_the_rule(self):
        cmu = {"SAINT": "S EY1 N T".split(), "SAENS'S": "S EY1 N Z IH0 Z".split(),
               "DIDN'T": "D IH1 D AH0 N T".split()}
        stats = collections.defaultdict(int)
        liang = gen_websters.Liang.__new__(gen_websters.Liang)
        liang.patterns, liang.longest = {"xx": [0, 0, 0]}, 2
        entries = gen_websters.cmu_words(cmu, {}, liang, stats)
        gen_websters.contraction_stems(cmu, entries, {}, liang, stats)
        # saens by rule (1) plus the "'s" after s (1) already gives 2.
        self.assertNotIn("saens", entries)
        self.assertIn("didn", entries)  # other contractions keep their stems

    def test_sung_forms_table_is_read_and_checked(self):
        forms = gen_websters.read_sung_forms(gen_websters.SUNG_FORMS)
        by_form = {f: (starts, stress) for f, starts, stress in forms}
        self.assertEqual(by_form["c'mon"], ([0, 2], 1))
        self.assertEqual(by_form["o'er"], ([0], 0))
        for bad in ("o'er o.er 0\n",          # the dotted form spells another word
                    "o'er o'er 1\n",          # stress beyond the syllables
                    "oer oer 0\n",            # no apostrophe
                    "o'er o'er 0\no'er o'er 0\n"):  # twice
            with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
                f.write("# a group\n" + bad)
                f.flush()
                with self.assertRaises(AssertionError, msg=bad):
                    gen_websters.read_sung_forms(f.name)

    def test_model_divides_tokens_with_apostrophes_as_the_program(self):
        d = Divider({"o'er": ([0], 0), "go": ([0], 0), "going": ([0, 2], 0),
                     "james": ([0], 0), "doom": ([0], 0), "scroll": ([0], 0)})
        self.assertEqual(d.divide_line("o'er goin' James's don't doomscroll"),
                         [(0, 1), (5, 2), (7, 0), (11, 2), (16, 0), (19, 1),
                          (25, 2), (29, 0)])

    def test_model_of_the_program_matches_its_documented_examples(self):
        check_examples()


class ElasticWords(unittest.TestCase):
    CMU = {
        "EVERY": [["EH1", "V", "ER0", "IY0"], ["EH1", "V", "R", "IY0"]],
        "FIRE": [["F", "AY1", "ER0"], ["F", "AY1", "R"]],
        "PRAYER": [["P", "R", "EH1", "R"], ["P", "R", "EY1", "ER0"]],
        "OUR": [["AW1", "ER0"], ["AW1", "R"], ["AA1", "R"]],
        "READ": [["R", "IY1", "D"], ["R", "EH1", "D"]],                       # same count
        "CARAMEL": [["K", "EH1", "R", "AH0", "M", "AH0", "L"], ["K", "AA1", "R", "M", "AH0", "L"],
                    ["K", "AA1", "R", "AH0", "M", "EH2", "L"]],
        "WANDERING": [["W", "AA1", "N", "D", "ER0", "IH0", "NG"]],
        "MYSTERY": [["M", "IH1", "S", "T", "ER0", "IY0"]],
        "ENTERING": [["EH1", "N", "T", "ER0", "IH0", "NG"]],
        "SERY": [["S", "ER1", "IY0"]],                                        # too short / stressed er
        "O'ER": [["OW1", "ER0"], ["OW1", "R"]],                               # not letters only
    }

    def test_alternates_one_syllable_apart_with_the_dropped_vowel(self):
        found = gen_elastic.from_alternates(self.CMU)
        self.assertEqual(found["every"], (2, 3, 1))
        self.assertEqual(found["fire"], (1, 2, 1))
        self.assertEqual(found["prayer"], (1, 2, 1))    # the longer one need not be the main entry
        self.assertEqual(found["our"], (1, 2, 1))
        self.assertEqual(found["caramel"], (2, 3, 1))
        self.assertNotIn("read", found)
        self.assertNotIn("o'er", found)

    def test_er_endings_drop_the_unstressed_er(self):
        found = gen_elastic.from_er_endings(self.CMU)
        self.assertEqual(found["wandering"], (2, 3, 1))
        self.assertEqual(found["mystery"], (2, 3, 1))
        self.assertEqual(found["entering"], (2, 3, 1))
        self.assertNotIn("sery", found)

    def test_table_is_checked(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
            f.write("# c\nheaven 1 2 1\n")
        try:
            self.assertEqual(gen_elastic.read_forms(f.name), {"heaven": (1, 2, 1)})
        finally:
            os.unlink(f.name)
        for bad in ("heaven 1 3 1\n", "heaven 1 2 2\n", "Heaven 1 2 1\n", "heaven 1 2\n",
                    "heaven 1 2 1\nheaven 1 2 0\n"):
            with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
                f.write(bad)
            try:
                with self.assertRaises(SystemExit):
                    gen_elastic.read_forms(f.name)
            finally:
                os.unlink(f.name)

    def test_output_is_the_same_on_each_run(self):
        with tempfile.TemporaryDirectory() as d:
            cmu = os.path.join(d, "cmu")
            with open(cmu, "w", encoding="latin-1") as f:
                f.write(";;; header\nEVERY  EH1 V ER0 IY0\nEVERY(1)  EH1 V R IY0\n"
                        "WANDERING  W AA1 N D ER0 IH0 NG\n")
            outs = []
            for name in ("a", "b"):
                out = os.path.join(d, name)
                gen_elastic.main(["gen_elastic.py", cmu, out])
                with open(out, "rb") as f:
                    outs.append(f.read())
            self.assertEqual(outs[0], outs[1])
            self.assertIn(b"every 2 3 1\n", outs[0])
            self.assertIn(b"wandering 2 3 1\n", outs[0])


class WordFrequencies(unittest.TestCase):
    def build(self, cmu, counts, wordlist):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for name, text in (("cmudict", cmu), ("index.json", json.dumps(counts)), ("words", wordlist)):
                paths.append(os.path.join(folder, name))
                with open(paths[-1], "w", encoding="latin-1") as f:
                    f.write(text)
            text = gen_wordfreq.build(*paths)
            self.assertEqual(text, gen_wordfreq.build(*paths), "the same inputs give the same bytes")
        return [l for l in text.splitlines() if not l.startswith("#")], text

    def test_ranks_ordinary_flags_and_order(self):
        cmu = (";;; comment\nA  AH1\nB  B IY1\nCAT  K AE1 T\nDON'T  D OW1 N T\nDONA  D OW1 N AH0\nHAT  HH AE1 T\n"
               "JOHN  JH AA1 N\nKAT  K AE1 T\nREAD  R IY1 D\nREAD(1)  R EH1 D\nZZYZX  Z IH1 Z\n")
        counts = [{"word": "the", "count": 900}, {"word": "John", "count": 50}, {"word": "john", "count": 5},
                  {"word": "cat", "count": 40}, {"word": "hat", "count": 40}, {"word": "read", "count": 30},
                  {"word": "don't", "count": 1}]
        words = "a\nb\ncat\nhat\nJohn\nread\ndona\ndon't\n"
        lines, text = self.build(cmu, counts, words)
        # the 900, john 55 (cases added), cat and hat 40 (tie: by the word), read 30, don't 1.
        self.assertEqual(lines, ["a - 1", "cat 3 1", "don't 6 1", "dona - 1", "hat 4 1", "john 2 0", "read 5 1"])
        self.assertIn("ISC licence", text)
        self.assertIn("Kevin Atkinson", text)


class Thesaurus(unittest.TestCase):
    # A made-up WordNet: coffee (also java) is a beverage, espresso and latte
    # coffees, brew (also perk, which the pronouncing dictionary lacks) a verb
    # derived from coffee only (java's derivation points at perk). Coffee is
    # also a colour, a sense the tagged texts (cntlist.rev) never use.
    DATA = {
        "noun": ["  1 the licence header",
                 "00000001 13 n 02 coffee 0 java 0 004 @ 00000002 n 0000 ~ 00000003 n 0000 ~ 00000010 n 0000 + 00000004 v 0101 "
                 "+ 00000004 v 0202 | a beverage made from roasted beans; \"coffee is hot\"",
                 "00000002 13 n 01 beverage 0 001 ~ 00000001 n 0000 | any liquid suitable for drinking",
                 "00000003 13 n 02 espresso 0 coffee_bean 0 001 @ 00000001 n 0000 | strong coffee",
                 "00000005 13 n 01 bean 0 000 | a seed",
                 "00000006 13 n 01 roast 0 000 | a cut of meat",
                 "00000008 13 n 02 a 0 ampere 0 000 | the unit of electric current",
                 "00000009 07 n 01 coffee 0 000 | a colour as of hot embers",
                 "00000010 13 n 01 latte 0 001 @ 00000001 n 0000 | coffee with milk"],
        "verb": ["00000004 34 v 02 brew 0 perk 0 001 + 00000001 n 0101 | prepare by boiling"],
        "adj": ["00000007 00 s 01 hot(a) 0 000 | of high temperature"],
        "adv": [],
    }
    INDEX = {
        "noun": ["  1 header", "a n 1 0 1 0 00000008", "ampere n 1 0 1 0 00000008", "bean n 1 0 1 0 00000005", "beverage n 1 1 ~ 1 0 00000002",
                 "coffee n 2 3 @ ~ + 2 1 00000001 00000009", "coffee_bean n 1 1 @ 1 0 00000003",
                 "espresso n 1 1 @ 1 0 00000003", "java n 1 1 + 1 0 00000001", "latte n 1 1 @ 1 0 00000010",
                 "roast n 1 0 1 0 00000006"],
        "verb": ["brew v 1 1 + 1 0 00000004", "perk v 1 1 + 1 0 00000004"],
        "adj": ["hot a 1 0 1 0 00000007"],
        "adv": [],
    }
    CMU = ";;; comment\nA  AH1\nAMPERE  AE1 M P IH0 R\nBEAN  B IY1 N\nBEVERAGE  B EH1 V ER0 IH0 JH\nBREW  B R UW1\nCOFFEE  K AA1 F IY0\n" \
          "ESPRESSO  EH0 S P R EH1 S OW2\nHOT  HH AA1 T\nJAVA  JH AA1 V AH0\nLATTE  L AA1 T EY2\nROAST  R OW1 S T\n"
    COUNTS = "coffee%1:13:00:: 1 9\n"

    def generate(self):
        with tempfile.TemporaryDirectory() as folder:
            for pos in ("noun", "verb", "adj", "adv"):
                for name, lines in (("data." + pos, self.DATA[pos]), ("index." + pos, self.INDEX[pos]),
                                    (pos + ".exc", [])):
                    with open(os.path.join(folder, name), "w", encoding="latin-1") as f:
                        f.write("".join(l + "\n" for l in lines))
            with open(os.path.join(folder, "cntlist.rev"), "w", encoding="latin-1") as f:
                f.write(self.COUNTS)
            cmu = os.path.join(folder, "cmudict")
            with open(cmu, "w", encoding="latin-1") as f:
                f.write(self.CMU)
            texts = []
            for run in range(2):
                out = os.path.join(folder, "out%d" % run)
                self.assertEqual(gen_thesaurus.main(["gen", cmu, folder, out]), 0)
                with open(out, "rb") as f:
                    texts.append(f.read())
        self.assertEqual(texts[0], texts[1], "the same inputs give the same bytes")
        text = texts[0].decode("ascii")
        return [l for l in text.splitlines() if not l.startswith("#")], text

    def test_relations_words_and_order(self):
        lines, text = self.generate()
        self.assertEqual(lines, [
            # a (ampere) is a single letter: left out.
            "ampere",
            "bean",
            "beverage o:coffee,java",
            # perk is not in the pronouncing dictionary.
            "brew d:coffee",
            # coffee_bean is a phrase; the quoted example (hot) is not a gloss
            # word; roasted and beans go to their lemmas; the derivation perk
            # belongs to java and is dropped with perk.
            # hot comes from the colour, a sense never met in the tagged
            # texts: tier 3.
            "coffee s:java h:beverage o:espresso,latte d:brew g:beverage,roast,bean g3:hot",
            # latte: under coffee beside espresso, a family small enough.
            "espresso h:coffee,java g:coffee c:latte",
            "hot",
            "java s:coffee h:beverage o:espresso,latte g:beverage,roast,bean",
            "latte h:coffee,java g:coffee c:espresso",
            "roast",
        ])
        self.assertIn("WordNet 3.0 Copyright 2006 by Princeton University", text)


if __name__ == "__main__":
    unittest.main()


class LyricWords(unittest.TestCase):
    def classify(self, word, rank=0, ordinary=False):
        hunspell = {"chez", "jo", "rho", "cafe", "slay", "brae", "hectare", "gonna"}
        system = {"rho", "cafe", "slay", "hectare", "hey"}
        names = {"jo", "o'brien"}  # written with a capital
        lists = (hunspell, system, names, {"oh", "la", "hey"}, {"rho"}, {"crude"}, {"slur"})
        return gen_lyricwords.classify(word, rank, ordinary, lists)

    def test_short_words_only_when_listed_or_in_the_system_list(self):
        self.assertEqual(self.classify("oh", 55, True), "1")
        self.assertEqual(self.classify("de", 1497, True), "0")    # two letters, not in short.txt
        self.assertEqual(self.classify("jo", 3458, True), "0")
        self.assertEqual(self.classify("chez", 13023, True), "1")  # four letters: the tables' work
        self.assertEqual(self.classify("eau", 25108, True), "0")   # three letters, not in the system list
        self.assertEqual(self.classify("hey", 93, True), "1")

    def test_tables_and_lists_decide(self):
        self.assertEqual(self.classify("rho", 40579, True), "0")  # not_words.txt
        self.assertEqual(self.classify("slur", 100, True), "x")
        self.assertEqual(self.classify("crude", 100, True), "s")
        self.assertEqual(self.classify("slay", 0, False), "1")     # the system list alone
        self.assertEqual(self.classify("brae", 46062, True), "0")  # Hunspell only, and rare
        self.assertEqual(self.classify("gonna", 81, False), "1")   # Hunspell and common
        self.assertEqual(self.classify("o'brien", 5000, True), "0")  # a name, however common
        self.assertEqual(self.classify("x-ray", 5000, True), "0")

    def test_the_real_tables_hold_no_word_twice_across_kinds(self):
        tables = [gen_lyricwords.table(name) for name in gen_lyricwords.TABLES]
        for i, a in enumerate(tables):
            for b in tables[i + 1:]:
                self.assertEqual(a & b, set())


class Phrases(unittest.TestCase):
    PRON = {"buy": ["B", "AY1"], "her": ["HH", "ER1"], "spare": ["S", "P", "EH1", "R"],
            "tire": ["T", "AY1", "ER0"], "on": ["AA1", "N"], "fire": ["F", "AY1", "ER0"],
            "know": ["N", "OW1"], "it": ["IH1", "T"], "why": ["W", "AY1"], "are": ["AA1", "R"]}

    def test_keys_from_the_last_stressed_content_word_with_weak_pronouns(self):
        key = lambda words: gen_phrases.rhyme_key(words.split(), self.PRON)
        self.assertEqual(key("buy her"), "AY ER")
        self.assertEqual(key("spare tire"), "AY ER")
        self.assertEqual(key("on fire"), "AY ER")
        self.assertEqual(key("know it"), "OW AH T")
        self.assertIsNone(gen_phrases.rhyme_key(["on", "it"], self.PRON))  # two function words
