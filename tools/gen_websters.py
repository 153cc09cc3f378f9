#!/usr/bin/env python3
"""Builds data/websters.txt, the program's syllable-division list.

    python3 tools/gen_websters.py CMUDICT MHYPH LIANG OUTPUT [--cmu-only]

CMUDICT is the program's pronunciation dictionary (data/cmudict.0.7a, made by
gen_cmudict.py), MHYPH the Moby Hyphenator II word list (syllable breaks
marked by the byte 0xA5), LIANG a Liang hyphenation pattern file (Debian
hyphen-en-us: /usr/share/hyphen/hyph_en_US.dic). The output is the same for
the same inputs on every run; a summary goes to standard error.

One line per word: "word dotted index", single blanks, sorted by the word
with hyphens removed, compared in lower case. What goes in:
  * every word of the pronunciation dictionary made of letters (hyphens
    allowed), from its main entry (the one without a "(n)" counter, the one
    the rhyme lookup finds): as many syllables as the pronunciation has
    vowels, the stressed syllable the one holding the primary stress (the
    last, as in the rhyme lookup, when there are several);
    left out: single consonant letters and the contraction tails "ll", "re"
    and "ve", which the program meets as the tails of don't, it's, I'm,
    we'll, you're, I've and must count as nothing (unlisted, the letter rule
    gives them no syllable); words longer than 31 letters or with more than
    16 syllables (none at present);
  * the letter division comes from Moby when Moby divides the word into the
    same number of syllables; otherwise the letters are cut into that many
    pieces at the points that best agree with Moby's and the Liang patterns'
    break points and the usual consonant rules (see split_word);
  * stems that the program only meets in front of an apostrophe (didn in
    didn't, wouldn, isn ...), carrying the syllables of the whole contraction
    minus what the rest of it counts;
  * the words only Moby has (single words of letters and hyphens), with
    Moby's syllables and the stress the program guesses from a word's ending
    (one syllable: 0; a guess outside the word: 0). Measured on the words
    both sources have, Moby's count is right far more often than the
    program's rules (tools/measure_moby_only.py, figures in tools/README.md).
    --cmu-only leaves them out.
  * the sung forms of tools/sung_forms.txt (o'er, singin', y'all ...): a
    small reviewed table of words as songs write and sing them, each with
    its sung syllables and stress; the program looks a token with
    apostrophes up whole before it tries its apostrophe rules.
The dotted form is written without the word's hyphens: the program looks a
word up with its hyphens removed and counts every character of the dotted
form, so a hyphen there would push the later syllable starts one letter too
far.
"""
import os
import re
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0] if "/" in __file__ else ".")
from syldiv import Divider, apostrophe_rule  # noqa: E402

SUNG_FORMS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sung_forms.txt")

MAX_NAME = 31
MAX_SYLLABLES = 16
VOWEL_PHONES = {"AA", "AE", "AH", "AO", "AW", "AY", "EH", "ER", "EY", "IH",
                "IY", "OW", "OY", "UH", "UW"}
TAILS = {"ll", "re", "ve"}
WORD = re.compile(r"^[A-Z]+(-[A-Z]+)*$")
APOSTROPHE_WORD = re.compile(r"^[A-Z]*('[A-Z]*)+$|^[A-Z]+(['-][A-Z]*)+$")
DIGRAPHS = {"ch", "sh", "th", "ph", "ck", "ng", "wh", "gh", "qu"}
# vowel pairs read as one sound; pairs not listed (ia, io, eo, ua ...) are
# often said as two syllables
VOWEL_TEAMS = {"ou", "ee", "oo", "ai", "ay", "oa", "au", "aw", "ey", "oy",
               "oi", "ei", "ew", "ow", "uy"}


# -- inputs ---------------------------------------------------------------------
def read_cmudict(path):
    """Returns {NAME: [phones]} of the main entries (no counter)."""
    entries = {}
    with open(path, "rb") as f:
        for raw in f:
            if not raw[:1].isalpha():
                continue
            fields = raw.decode("latin-1").split()
            if "(" in fields[0]:
                continue
            entries[fields[0]] = fields[1:]
    return entries


def syllables_and_stress(phones):
    """(vowel count, index of the syllable holding the last primary stress)."""
    count, stress = 0, -1
    for p in phones:
        if p[-1].isdigit():
            if p[-1] == "1":
                stress = count
            count += 1
    return count, stress


def read_moby(path):
    """Returns {key: [(word, [piece, ...])]} for the single words of Moby;
    key is the word in lower case without hyphens."""
    moby = {}
    with open(path, "rb") as f:
        for raw in f:
            raw = raw.rstrip(b"\r\n")
            if not re.fullmatch(rb"[A-Za-z\xa5-]+", raw):
                continue
            text = raw.decode("latin-1")
            pieces = [p for p in re.split("[\xa5-]+", text) if p]
            word = text.replace("\xa5", "")
            key = word.replace("-", "").lower()
            if not pieces or not key:
                continue
            moby.setdefault(key, []).append((word, pieces))
    return moby


class Liang:
    """Liang's hyphenation: break points allowed by the patterns (odd values),
    ignoring the minimum lengths at the word's ends."""

    def __init__(self, path):
        self.patterns = {}
        with open(path, "r", encoding="utf-8") as f:
            lines = f.read().split("\n")
        for line in lines[1:]:
            line = line.strip()
            if not line or not re.fullmatch(r"[.a-z0-9]+", line):
                continue
            letters = re.sub(r"\d", "", line)
            values = [0] * (len(letters) + 1)
            i = 0
            for c in line:
                if c.isdigit():
                    values[i] = int(c)
                else:
                    i += 1
            self.patterns[letters] = values
        self.longest = max(len(k) for k in self.patterns)

    def breaks(self, word):
        w = "." + word.lower() + "."
        values = [0] * (len(w) + 1)
        for i in range(len(w)):
            for j in range(i + 1, min(len(w), i + self.longest) + 1):
                pat = self.patterns.get(w[i:j])
                if pat:
                    for k, v in enumerate(pat):
                        if v > values[i + k]:
                            values[i + k] = v
        # values[k] sits before w[k]; letter x of word is w[x + 1]
        return {x for x in range(1, len(word)) if values[x + 1] % 2 == 1}


# -- division -------------------------------------------------------------------
def vowel_flags(w):
    flags = []
    for i, c in enumerate(w):
        if c in "aeiou":
            flags.append(True)
        elif c == "y":
            before = i > 0 and w[i - 1] in "aeiou"
            after = i + 1 < len(w) and w[i + 1] in "aeiou"
            flags.append(not ((i == 0 or before) and after))
        else:
            flags.append(False)
    return flags


def default_breaks(w, v):
    """Break points of the usual consonant rules: V.CV, VC.CV, VC.CCV, and
    between two vowels that are not read as one."""
    points = set()
    runs = []
    i = 0
    while i < len(w):
        if v[i]:
            j = i
            while j < len(w) and v[j]:
                j += 1
            runs.append((i, j))
            i = j
        else:
            i += 1
    for (a, b), (c, _) in zip(runs, runs[1:]):
        cluster = w[b:c]
        if len(cluster) == 1:
            points.add(b)
        elif len(cluster) == 2:
            points.add(b if cluster in DIGRAPHS else b + 1)
        else:
            points.add(b + 2 if cluster[:2] in DIGRAPHS else b + 1)
    return points


def piece_cost(w, v, a, b):
    groups = 0
    i = a
    while i < b:
        if v[i]:
            groups += 1
            while i < b and v[i]:
                i += 1
        else:
            i += 1
    if groups == 0:
        # a syllable sounded on l, m, n or r alone: hou.r, did.n, rhyth.m
        return 5.0 if b == len(w) and w[b - 1] in "lmnrs" else 9.0
    extra = groups - 1
    cost = 0.0
    if extra and b == len(w):
        # a silent final e, also before a final s or d: mak(e), mak(e)s
        tail = w[a:b]
        if re.search(r"[^aeiouy]e[sd]?$", tail):
            extra -= 1
            cost += 0.5
    return cost + 4.0 * extra


def break_cost(w, v, x, moby, liang, default):
    cost = 0.0
    if v[x - 1] and v[x]:
        cost += 7.0 if w[x - 1:x + 1] in VOWEL_TEAMS else 3.0
    if x == 2 and w.startswith("mc"):
        cost -= 4.0
    if w[x - 1:x + 1] in DIGRAPHS:
        cost += 3.0
    if x in moby:
        cost -= 3.0
    if x in liang:
        cost -= 2.0
    if x in default:
        cost -= 1.0
    return cost


def split_word(w, n, moby_points, liang_points):
    """Cuts w into n non-empty pieces at the cheapest points; returns the
    start of every piece."""
    L = len(w)
    if n <= 1:
        return [0]
    v = vowel_flags(w)
    default = default_breaks(w, v)
    bc = [0.0] + [break_cost(w, v, x, moby_points, liang_points, default)
                  for x in range(1, L)]
    INF = float("inf")
    # best[k][x]: cost of cutting w[:x] into k pieces
    best = [[INF] * (L + 1) for _ in range(n + 1)]
    back = [[-1] * (L + 1) for _ in range(n + 1)]
    best[0][0] = 0.0
    for k in range(1, n + 1):
        for x in range(k, L - (n - k) + 1):
            for a in range(k - 1, x):
                if best[k - 1][a] == INF:
                    continue
                c = best[k - 1][a] + piece_cost(w, v, a, x) + (bc[a] if a else 0.0)
                if c < best[k][x] - 1e-9:
                    best[k][x] = c
                    back[k][x] = a
    starts = []
    x = L
    for k in range(n, 0, -1):
        x = back[k][x]
        starts.append(x)
    return starts[::-1]


def moby_starts(pieces):
    starts, pos = [], 0
    for p in pieces:
        starts.append(pos)
        pos += len(p)
    return starts


def moby_division(key, n, moby):
    """Moby's starts for key when one of its forms has n syllables."""
    forms = moby.get(key, [])
    for word, pieces in sorted(forms, key=lambda f: (f[0] != f[0].lower(), f[0])):
        if len(pieces) == n:
            return moby_starts(pieces)
    return None


def all_moby_points(key, moby):
    points = set()
    for _, pieces in moby.get(key, []):
        points.update(moby_starts(pieces)[1:])
    return points


def dotted(key, starts):
    cut = starts[1:] + [len(key)]
    return ".".join(key[a:b] for a, b in zip(starts, cut))


# -- building the list --------------------------------------------------------------
class Entry:
    __slots__ = ("name", "key", "starts", "stress", "origin")

    def __init__(self, name, key, starts, stress, origin):
        self.name, self.key, self.starts = name, key, starts
        self.stress, self.origin = stress, origin


def divide(key, n, moby, liang):
    """(starts, from Moby?)"""
    if n > len(key):
        return None, False
    ms = moby_division(key, n, moby)
    if ms is not None:
        return ms, True
    return split_word(key, n, all_moby_points(key, moby), liang.breaks(key)), False


def is_excluded(key):
    return (len(key) == 1 and key not in "aeiouy") or key in TAILS


def cmu_words(cmu, moby, liang, stats):
    entries = {}
    for name in sorted(cmu):
        if not WORD.match(name):
            continue
        lower = name.lower()
        key = lower.replace("-", "")
        if is_excluded(key):
            stats["left out: consonant letter or tail"] += 1
            continue
        if len(lower) > MAX_NAME:
            stats["left out: longer than 31"] += 1
            continue
        n, stress = syllables_and_stress(cmu[name])
        if n > MAX_SYLLABLES:
            stats["left out: more than 16 syllables"] += 1
            continue
        if key in entries:
            # the same letters with and without hyphens: keep the plain word,
            # which sorts after its hyphenated twin and replaces it
            stats["left out: hyphenated twin of a plain word"] += 1
        starts, from_moby = divide(key, n, moby, liang)
        if starts is None:
            stats["left out: more syllables than letters"] += 1
            continue
        entries[key] = Entry(lower, key, starts, stress,
                             "moby" if from_moby else "aligned")
    return entries


def tokens_of(name):
    """The letter tokens the program makes of a word with apostrophes."""
    return [t for t in re.split(r"['\-.]", name.lower()) if t]


def read_sung_forms(path):
    """The table of sung forms: [(form, starts, stress)]; '#' starts a
    comment line."""
    forms, seen = [], set()
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            where = "%s:%d: %s" % (path, number, line)
            fields = line.split(" ")
            assert len(fields) == 3, where
            form, dots, stress = fields[0], fields[1], int(fields[2])
            assert re.fullmatch(r"[a-z']*[a-z][a-z']*", form) and "'" in form, where
            assert dots.replace(".", "") == form and ".." not in dots, where
            assert not dots.startswith(".") and not dots.endswith("."), where
            assert form not in seen, "twice: " + where
            seen.add(form)
            starts = moby_starts(dots.split("."))
            assert 0 <= stress < len(starts) and len(form) <= MAX_NAME, where
            forms.append((form, starts, stress))
    return forms


def sung_forms(forms, entries, stats):
    for form, starts, stress in forms:
        entries[form] = Entry(form, form, starts, stress, "sung")
    stats["sung forms added"] = len(forms)


def rule_tokens(name, toks):
    """The tokens the program divides for a contraction, and the syllables
    its apostrophe rule adds, when a rule takes the form whole. A "-in'"
    form goes by its "-ing" word; its stem (doin) still serves the same
    word written without the apostrophe."""
    words = [w for w in re.split(r"[\-.]", name.lower()) if w]
    rule, stem = apostrophe_rule(words[-1]) if words else (None, None)
    before = [t for w in words[:-1] for t in tokens_of(w)]
    if rule == "'er":
        return before + [stem], 0
    if rule in ("'s", "tail"):
        return before + [stem], 1
    return toks, 0


def contraction_stems(cmu, entries, moby, liang, stats):
    """Adds stems met only before or after an apostrophe, with the syllables
    that make the whole contraction count as the dictionary says."""
    divider = Divider({k: (e.starts, e.stress) for k, e in entries.items()})
    votes = {}
    for name in sorted(cmu):
        if "'" not in name or not APOSTROPHE_WORD.match(name):
            continue
        toks, added = rule_tokens(name, tokens_of(name))
        n, _ = syllables_and_stress(cmu[name])
        unknown = [t for t in toks if t not in entries and not is_excluded(t)]
        if len(unknown) != 1:
            continue
        stem = unknown[0]
        if len(stem) > MAX_NAME:
            continue
        rest = added + sum(divider.divide(t)[0] for t in toks if t != stem)
        need = n - rest
        if need >= 1:
            votes.setdefault(stem, []).append((need, name))
    added = 0
    for stem in sorted(votes):
        needs = [need for need, _ in votes[stem]]
        best = max(sorted(set(needs)), key=needs.count)
        rule = Divider.fallback(stem)[0]
        if needs.count(best) <= needs.count(rule):
            continue  # the letter rule already does as well
        # the stress: the contraction's primary stress when it falls in the
        # stem, else the stem's first syllable
        name = [nm for need, nm in votes[stem] if need == best][0]
        toks = tokens_of(name)
        before = sum(divider.divide(t)[0] for t in toks[:toks.index(stem)])
        _, stress = syllables_and_stress(cmu[name])
        stress -= before
        if not 0 <= stress < best:
            stress = 0
        if best >= 2 and re.search(r"[^aeiouy]n$", stem):
            # the n't of the contraction is a syllable of its own: does.n
            starts, _ = divide(stem[:-1], best - 1, moby, liang)
            starts = None if starts is None else starts + [len(stem) - 1]
        elif (stem.endswith("in") and stem + "g" in entries and
              len(entries[stem + "g"].starts) == best):
            # -in' for -ing: divided as the -ing word is (do.in, some.thin)
            starts = entries[stem + "g"].starts
        else:
            starts, _ = divide(stem, best, moby, liang)
        if starts is None:
            continue
        entries[stem] = Entry(stem, stem, starts, stress, "stem")
        added += 1
    stats["contraction stems added"] = added


def moby_only_words(cmu, entries, moby, stats):
    """Words only Moby divides: Moby's syllables, stress by the program's
    guess from the word's ending. A word the pronunciation dictionary has but
    the list leaves out (etc, with more syllables than letters) stays out."""
    from syldiv import accent_guess
    cmu_keys = {name.lower().replace("-", "") for name in cmu if WORD.match(name)}
    added = 0
    for key in sorted(moby):
        if (key in entries or key in cmu_keys or len(key) > MAX_NAME or
                is_excluded(key)):
            continue
        forms = sorted(moby[key], key=lambda f: (f[0] != f[0].lower(), f[0]))
        word, pieces = forms[0]
        if len(pieces) > MAX_SYLLABLES:
            continue
        starts = moby_starts(pieces)
        n = len(starts)
        stress = 0 if n == 1 else accent_guess(key, starts, n)
        if not 0 <= stress < n:
            stress = 0
        entries[key] = Entry(word.lower(), key, starts, stress, "moby-only")
        added += 1
    stats["moby-only words added"] = added


def check(e):
    """The rules the program's loader and lookup rely on."""
    n = len(e.starts)
    assert (re.fullmatch(r"[a-z]+(-[a-z]+)*", e.name) or
            (e.origin == "sung" and re.fullmatch(r"[a-z']+", e.name))), e.name
    assert e.name.replace("-", "") == e.key and len(e.name) <= MAX_NAME, e.name
    assert 1 <= n <= MAX_SYLLABLES and 0 <= e.stress < n, e.name
    assert e.starts[0] == 0 and all(a < b for a, b in zip(e.starts, e.starts[1:]))
    assert e.starts[-1] < len(e.key), e.name


def write(entries, path):
    lines = []
    for key in sorted(entries):
        e = entries[key]
        check(e)
        lines.append("%s %s %d\n" % (e.name, dotted(e.key, e.starts), e.stress))
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.writelines(lines)
    return len(lines)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if len(args) != 4:
        sys.stderr.write(__doc__)
        return 2
    cmu = read_cmudict(args[0])
    moby = read_moby(args[1])
    liang = Liang(args[2])
    stats = {}
    stats_default = lambda k: stats.setdefault(k, 0)  # noqa: E731
    for k in ("left out: consonant letter or tail", "left out: longer than 31",
              "left out: more than 16 syllables",
              "left out: hyphenated twin of a plain word",
              "left out: more syllables than letters"):
        stats_default(k)
    entries = cmu_words(cmu, moby, liang, stats)
    stats["division from Moby"] = sum(e.origin == "moby" for e in entries.values())
    stats["division aligned"] = sum(e.origin == "aligned" for e in entries.values())
    sung_forms(read_sung_forms(SUNG_FORMS), entries, stats)
    contraction_stems(cmu, entries, moby, liang, stats)
    if "--cmu-only" not in argv:
        moby_only_words(cmu, entries, moby, stats)
    stats["entries written"] = write(entries, args[3])
    for k in sorted(stats):
        sys.stderr.write("%s: %d\n" % (k, stats[k]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
