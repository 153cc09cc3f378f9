#!/usr/bin/env python3
"""Generates data/elastic.txt: words sung with one syllable more or less than
their listed count (every 2 or 3, hour 1 or 2, heaven 1 or 2).

    python3 tools/gen_elastic.py data/cmudict.0.7a data/elastic.txt

Sources, in order (a later source does not replace an earlier line):
  1. tools/elastic_forms.txt beside this script: our own reviewed table of
     sung elisions the pronouncing dictionary lacks;
  2. the pronouncing dictionary's alternates whose syllable counts differ by
     one (EVERY EH1 V ER0 IY0 and EVERY(1) EH1 V R IY0);
  3. the dictionary's "-ering" and "-ery" words whose "er" is an unstressed
     vowel after a consonant (WANDERING, MYSTERY), which speech says without
     it ("wand'ring", "myst'ry").
Output: comment lines, then "word shortest longest syllable" lines sorted by
bytes; syllable is the one (from 0) of the longest form that the shortest
drops. The same inputs give byte-identical output.
"""
import os
import re
import sys

VOWELS = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH", "IY",
          "OW", "OY", "UH", "UW"}
WORD = re.compile(r"^[A-Z]+$")
FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "elastic_forms.txt")


def vowels(phones):
    return [p.rstrip("012") for p in phones if p.rstrip("012") in VOWELS]


def read_cmudict(path):
    """{WORD: [phones of each pronunciation, main entry first]}"""
    words = {}
    with open(path, "rb") as f:
        for raw in f:
            if not raw[:1].isalpha():
                continue
            parts = raw.decode("latin-1").split()
            name = re.sub(r"\(\d+\)$", "", parts[0])
            words.setdefault(name, []).append(parts[1:])
    return words


def dropped_vowel(longer, shorter):
    """The index of the vowel of `longer` that `shorter` lacks: the first
    whose removal leaves the shorter's vowels; else (the vowels change too,
    PRAYER P R EY1 ER0 against P R EH1 R) the first unstressed one; else the
    first place where the vowel sequences part."""
    lv, sv = vowels(longer), vowels(shorter)
    for i in range(len(lv)):
        if lv[:i] + lv[i + 1:] == sv:
            return i
    stresses = [p[-1] for p in longer if p.rstrip("012") in VOWELS]
    if "0" in stresses:
        return stresses.index("0")
    for i, v in enumerate(sv):
        if lv[i] != v:
            return i
    return len(sv)


def read_forms(path):
    forms = {}
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if (len(fields) != 4 or not re.match(r"^[a-z]+$", fields[0]) or
                    not all(x.isdigit() for x in fields[1:])):
                sys.exit("%s:%d: not \"word shortest longest syllable\"" % (path, number))
            word, low, high, syl = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
            if high != low + 1 or not 0 <= syl < high or word in forms:
                sys.exit("%s:%d: counts, syllable or a second line for %s" % (path, number, word))
            forms[word] = (low, high, syl)
    return forms


def from_alternates(cmu):
    found = {}
    for name, prons in cmu.items():
        if not WORD.match(name) or len(prons) < 2:
            continue
        counts = [len(vowels(p)) for p in prons]
        low, high = min(counts), max(counts)
        if high != low + 1 or low < 1:
            continue
        longer = prons[counts.index(high)]
        shorter = prons[counts.index(low)]
        found[name.lower()] = (low, high, dropped_vowel(longer, shorter))
    return found


def from_er_endings(cmu):
    found = {}
    for name, prons in cmu.items():
        main = prons[0]
        if not WORD.match(name):
            continue
        tail = [p.rstrip("012") for p in main[-3:]]
        stress = [p for p in main if p.rstrip("012") in VOWELS]
        if name.endswith("ERING") and tail == ["ER", "IH", "NG"]:
            er = len(stress) - 2
        elif name.endswith("ERY") and [p.rstrip("012") for p in main[-2:]] == ["ER", "IY"]:
            er = len(stress) - 2
        else:
            continue
        # an unstressed er after a consonant, and a stressed syllable before it
        if er < 1 or stress[er] != "ER0" or main[main.index(stress[er]) - 1].rstrip("012") in VOWELS:
            continue
        count = len(stress)
        found[name.lower()] = (count - 1, count, er)
    return found


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    cmu = read_cmudict(argv[1])
    table = dict(read_forms(FORMS))
    counts = {"table": len(table), "alternates": 0, "er endings": 0}
    for source, found in (("alternates", from_alternates(cmu)), ("er endings", from_er_endings(cmu))):
        for word, entry in sorted(found.items()):
            if word not in table:
                table[word] = entry
                counts[source] += 1
    with open(argv[2], "w", encoding="ascii", newline="\n") as out:
        out.write("# Elastic words: sung with one syllable more or less than their listed count.\n")
        out.write("# Made by tools/gen_elastic.py from tools/elastic_forms.txt (the project's own table,\n")
        out.write("# %d words), the alternates of the Carnegie Mellon Pronouncing Dictionary 0.7a\n"
                  % counts["table"])
        out.write("# that differ by one syllable (%d words) and its -ering/-ery words whose\n"
                  % counts["alternates"])
        out.write("# unstressed er speech drops (%d words). The dictionary is\n" % counts["er endings"])
        out.write("# Copyright (c) 1993-2015 Carnegie Mellon University, BSD-2-Clause; its notice is\n")
        out.write("# kept in the header of data/cmudict.0.7a.\n")
        out.write("# word shortest longest syllable-dropped-from-the-longest (from 0)\n")
        for word in sorted(table):
            low, high, syl = table[word]
            out.write("%s %d %d %d\n" % (word, low, high, syl))
    sys.stderr.write("elastic words: %d (table %d, alternates %d, er endings %d)\n"
                     % (len(table), counts["table"], counts["alternates"], counts["er endings"]))


if __name__ == "__main__":
    main(sys.argv)
