#!/usr/bin/env python3
"""Builds data/lyricwords.txt: which words of the pronouncing dictionary a
rhyme list offers by default, as corrections to the "ordinary" column of
data/wordfreq.txt.

    python3 tools/gen_lyricwords.py data/cmudict.0.7a data/wordfreq.txt \
        /usr/share/hunspell/en_US.dic /usr/share/dict/american-english \
        data/lyricwords.txt

A word is an ordinary lyric word when it is
- in the system word list (Debian's wamerican, SCOWL size 50) in lower case,
- or in the Hunspell American English dictionary (hunspell-en-us, its
  stems with their affixes applied) in lower case, and counted among the
  30,000 most spoken words of data/wordfreq.txt,
- or counted there as common and ordinary (SCOWL size 70, same rank),
where the last two routes take no word that either list spells with a
capital only (a name). On top, the tables beside this script
(tools/lyricwords/) decide:
- short.txt: words of one or two letters are words only when listed
  there, of three letters only when in the system word list or there;
- not_words.txt: abbreviations, foreign function words, letter names and
  fragments that the lists hold in lower case are no lyric words;
- strong.txt: crude words, listed only with the "Strong language" setting;
- never.txt: slurs, never listed.
Entries with a digit, a dot, an underscore or a hyphen are no lyric words.

Output, after '#' comment lines naming the sources: "word class" in lower
case, in the order of data/wordfreq.txt (bytes), for each dictionary word
whose class differs from wordfreq.txt's ordinary column, and for every
strong or never word the dictionary holds. class: 1 ordinary, 0 a name or
rare word, s strong language, x never listed. The same inputs give the
same bytes.
"""

import hashlib
import os
import re
import sys

from gen_wordfreq import dictionary_words  # the pronouncing dictionary's words, as wordfreq reads them

COMMON_RANK = 30000
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lyricwords")
TABLES = ("short.txt", "not_words.txt", "strong.txt", "never.txt")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def table(name):
    words = []
    with open(os.path.join(HERE, name), encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                words.append(line)
    return set(words)


def frequencies(path):
    """word -> (rank or 0, ordinary), and the words in the file's order."""
    found, order = {}, []
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#"):
                continue
            word, rank, ordinary = line.split()
            found[word] = (0 if rank == "-" else int(rank), ordinary == "1")
            order.append(word)
    return found, order


def affix_rules(path):
    """flag -> (is suffix, combines with the other kind, [(strip, add, condition)])"""
    rules = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    i = 0
    while i < len(lines):
        head = lines[i].split()
        if len(head) == 4 and head[0] in ("PFX", "SFX") and head[2] in "YN":
            suffix = head[0] == "SFX"
            items = []
            for line in lines[i + 1:i + 1 + int(head[3])]:
                part = line.split()
                strip = "" if part[2] == "0" else part[2]
                add = part[3].split("/")[0]
                add = "" if add == "0" else add
                condition = part[4] if len(part) > 4 else "."
                items.append((strip, add, re.compile(condition + "$" if suffix else "^" + condition)))
            rules[head[1]] = (suffix, head[2] == "Y", items)
            i += int(head[3]) + 1
        else:
            i += 1
    return rules


def hunspell_words(dic):
    """Every form the dictionary accepts: stems, with suffixes, prefixes and both."""
    rules = affix_rules(dic[:-4] + ".aff")
    words = set()
    with open(dic, encoding="utf-8") as f:
        lines = f.read().split("\n")[1:]
    for line in lines:
        if not line:
            continue
        stem, _, flags = line.partition("/")
        words.add(stem)
        suffixed, prefixes = [], []
        for flag in flags:
            if flag not in rules:
                continue
            suffix, cross, items = rules[flag]
            for strip, add, condition in items:
                if not condition.search(stem):
                    continue
                if suffix and stem.endswith(strip):
                    form = stem[:len(stem) - len(strip)] + add
                    words.add(form)
                    if cross:
                        suffixed.append(form)
                elif not suffix and stem.startswith(strip):
                    words.add(add + stem[len(strip):])
                    if cross:
                        prefixes.append((strip, add))
        for form in suffixed:
            for strip, add in prefixes:
                words.add(add + form[len(strip):])
    return words


def system_words(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return {line.rstrip("\n") for line in f}


def classify(word, rank, ordinary, lists):
    hunspell, system, names, short, not_words, strong, never = lists
    if word in never:
        return "x"
    if word in strong:
        return "s"
    if word in not_words or re.search(r"[^a-z']", word):
        return "0"
    letters = len(word.replace("'", ""))
    if letters <= 2 or (letters == 3 and word not in system):
        return "1" if word in short else "0"
    if word in system:
        return "1"
    common = 0 < rank <= COMMON_RANK and word not in names
    return "1" if common and (word in hunspell or ordinary) else "0"


def header(paths):
    cmu, freq, dic, system = paths[:4]
    lines = [
        "# Which words a rhyme list offers by default; made by tools/gen_lyricwords.py.",
        "# Line: word class, for the words whose class differs from the ordinary column of",
        "# wordfreq.txt, and for every strong or never word. class: 1 an ordinary lyric word,",
        "# 0 a name or rare word, s strong language (listed only when asked for), x never listed.",
        "# Sources:",
        "#   %s (sha256 %s)" % (os.path.basename(cmu), sha256(cmu)),
        "#   %s (sha256 %s)" % (os.path.basename(freq), sha256(freq)),
        "#   Debian hunspell-en-us 2020.12.07, %s and .aff (sha256 %s, %s)," % (
            os.path.basename(dic), sha256(dic), sha256(dic[:-4] + ".aff")),
        "#     SCOWL size 60, Copyright 2000-2011 Kevin Atkinson and others; permission to use,",
        "#     copy, modify, distribute and sell (/usr/share/doc/hunspell-en-us/copyright).",
        "#   Debian wamerican 2020.12.07, %s (sha256 %s)," % (os.path.basename(system), sha256(system)),
        "#     SCOWL size 50, Copyright 2000-2011 Kevin Atkinson; the same permission",
        "#     (/usr/share/doc/wamerican/copyright).",
        "#   Quorva's own tables tools/lyricwords/{%s}" % ",".join(TABLES),
    ]
    for name in TABLES:
        lines.append("#     %s sha256 %s" % (name, sha256(os.path.join(HERE, name))))
    return lines


def build(cmu, freq, dic, system_path):
    words = dictionary_words(cmu)
    counted, order = frequencies(freq)
    hunspell = hunspell_words(dic)
    system = system_words(system_path)
    names = {w.lower() for w in hunspell | system if w[:1].isupper()}
    lower = lambda found: {w for w in found if w[:1].islower()}
    lists = (lower(hunspell), lower(system), names) + tuple(table(name) for name in TABLES)
    lines = header((cmu, freq, dic, system_path))
    extra = sorted((w for w in words if w not in counted and (w in lists[5] or w in lists[6])),
                   key=lambda w: w.encode("latin-1"))
    classes = {"1": 0, "0": 0, "s": 0, "x": 0}
    for word in sorted(order + extra, key=lambda w: w.encode("latin-1")):
        rank, ordinary = counted.get(word, (0, False))
        found = classify(word, rank, ordinary, lists)
        classes[found] += 1
        if found != ("1" if ordinary else "0"):
            lines.append("%s %s" % (word, found))
    print("%d lines; classes: %s" % (len(lines), classes), file=sys.stderr)
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    text = build(*argv[1:5])
    with open(argv[5], "w", encoding="latin-1", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
