#!/usr/bin/env python3
"""How clean the rhyme lists are, as a songwriter reads them: a report, not a
pass/fail test. For the COUNT commonest ordinary words of data/wordfreq.txt
it runs `QUORVA --rhymes WORD --json` (any version of the program) and
judges what it lists by a judge of its own, independent of the word lists
the program builds on (Hunspell, SCOWL):

- a word is ordinary when WordNet 3.0 (wordnet-base: index.*, the
  irregular forms of *.exc and WordNet's own detachment rules for regular
  endings) or the closed-class and interjection list below holds it; a
  lemma of three letters or fewer counts only when WordNet's tagged texts
  use it (cntlist.rev) or the list holds it, as the short entries of a
  dictionary are mostly abbreviations and symbols (co, de, rho);
- a phrase entry is a phrase when it is a multi-word lemma of WordNet, or
  a verb followed by an object pronoun (buy her, know it);
- a slur is a word of tools/lyricwords/never.txt, a crude word one of
  strong.txt (the program's own tables: these two are not independent).

It prints: the share of the first ten entries shown that are ordinary
words (sections in display order, each grouped by syllable count, folded
sections not shown); the entries listed (unfolded) that the judge finds no
ordinary word, with examples; the slurs and crude words listed anywhere
(folded sections too); the phrase entries that are no phrase. Goal: at
least 95 % ordinary among the first ten, no slur, no nonsense phrase.

    bench/rhyme_lists_report.py [QUORVA [COUNT [WORDNET_FOLDER]]]
"""

import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)

# Words WordNet leaves out (it holds nouns, verbs, adjectives and adverbs only)
# and interjections a song sings.
CLOSED = set("""
a an the this that these those i me my mine myself you your yours yourself he him his himself she her hers
herself it its itself we us our ours ourselves they them their theirs themselves who whom whose which what
whatever whoever and but or nor so yet for if than because though although while as at by from in into of
off on onto out over to up upon with within without about above across after against along among around
before behind below beneath beside between beyond down during except inside near since through throughout
till toward towards under underneath until unto am is are was were be been being has have had having do does
did done will would shall should can could may might must ought not no yes oh ooh ah aah whoa yeah hey ha
hi ho la na uh um hmm wow ow ay aye eh yo ya ye thee thou thy thine o'er 'em 'tis ain't nope yep okay ok
each every either neither some any many much more most few less least all both such another other ever
never here there where when why how then now once twice whether wherever whenever everybody everyone
everything nobody nothing someone something anybody anyone anything somebody
""".split())
WEAK_PRONOUNS = {"her", "him", "it", "them", "me", "you", "us"}


class WordNet:
    def __init__(self, folder):
        self.lemmas = {p: set() for p in ("noun", "verb", "adj", "adv")}
        self.exceptions = {p: {} for p in self.lemmas}
        self.tagged = set()
        for pos in self.lemmas:
            with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
                self.lemmas[pos] = {line.split()[0] for line in f if not line.startswith(" ")}
            with open(os.path.join(folder, pos + ".exc"), encoding="latin-1") as f:
                for line in f:
                    form, *bases = line.split()
                    self.exceptions[pos][form] = bases
        self.every = set().union(*self.lemmas.values())
        with open(os.path.join(folder, "cntlist.rev"), encoding="latin-1") as f:
            for line in f:
                key, _, count = line.split()
                if int(count) > 0:
                    self.tagged.add(key.split("%")[0])

    RULES = {
        "noun": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"),
                 ("men", "man"), ("ies", "y"), ("'s", ""), ("s'", "s")],
        "verb": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"),
                 ("ing", ""), ("in'", ""), ("in'", "e")],
        "adj": [("er", ""), ("est", ""), ("er", "e"), ("est", "e"), ("ier", "y"), ("iest", "y")],
        "adv": [],
    }

    def bases(self, word):
        """The lemmas `word` is a form of (morphy)."""
        found = set()
        for pos, lemmas in self.lemmas.items():
            if word in lemmas:
                found.add(word)
            for base in self.exceptions[pos].get(word, []):
                if base in lemmas:
                    found.add(base)
            for end, put in self.RULES[pos]:
                if word.endswith(end) and len(word) > len(end):
                    base = word[:len(word) - len(end)] + put
                    if base in lemmas:
                        found.add(base)
                    if end in ("ed", "ing") and len(base) > 2 and base[-1] == base[-2] and base[:-1] in lemmas:
                        found.add(base[:-1])  # stopped, stopping
        return found

    def ordinary(self, word):
        if word in CLOSED:
            return True
        if len(word) == 1:
            return False
        for base in self.bases(word):
            if len(base) > 3 or base in self.tagged:
                return True
        return False

    def phrase(self, words):
        if "_".join(words) in self.every:
            return True
        if len(words) == 2 and words[1] in WEAK_PRONOUNS and words[0] not in CLOSED:
            return any(base in self.lemmas["verb"] for base in self.bases(words[0]))
        return False


def table(name):
    with open(os.path.join(SOURCE, "tools", "lyricwords", name), encoding="utf-8") as f:
        return {line.split("#")[0].strip() for line in f} - {""}


def common_words(count):
    ranked = []
    with open(os.path.join(SOURCE, "data", "wordfreq.txt"), encoding="latin-1") as f:
        for line in f:
            if line.startswith("#"):
                continue
            word, rank, ordinary = line.split()
            if ordinary == "1" and rank != "-":
                ranked.append((int(rank), word))
    return [w for _, w in sorted(ranked)[:count]]


def listing(quorva, word):
    run = subprocess.run([quorva, "--rhymes", word, "--json"], capture_output=True, text=True)
    return json.loads(run.stdout)["sections"] if run.returncode == 0 else None


def shown(sections):
    entries = []
    for section in sections:
        if section.get("folded"):
            continue
        entries += [(section["type"], e["word"]) for e in
                    sorted(section["entries"], key=lambda e: e["syllables"])]
    return entries


def main(argv):
    quorva = argv[1] if len(argv) > 1 else os.path.join(SOURCE, "build", "quorva")
    count = int(argv[2]) if len(argv) > 2 else 1000
    wordnet = WordNet(argv[3] if len(argv) > 3 else "/usr/share/wordnet")
    never, strong = table("never.txt"), table("strong.txt")
    words = common_words(count)
    with ThreadPoolExecutor(3) as pool:
        listings = list(pool.map(lambda w: listing(quorva, w), words))
    first = first_ordinary = listed = 0
    failing, slurs, crude, phrases, bad_phrases = [], [], [], 0, []
    for word, sections in zip(words, listings):
        if sections is None:
            continue
        entries = shown(sections)
        for kind, name in entries[:10]:
            first += 1
            parts = name.split()
            first_ordinary += all(wordnet.ordinary(p) for p in parts) and (len(parts) == 1 or wordnet.phrase(parts))
        for kind, name in entries:
            listed += 1
            parts = name.split()
            if kind == "phrase":
                phrases += 1
                if not wordnet.phrase(parts) or not all(wordnet.ordinary(p) for p in parts):
                    bad_phrases.append(word + ": " + name)
            elif not wordnet.ordinary(name):
                failing.append(word + ": " + name)
        for section in sections:
            for e in section["entries"]:
                if e["word"] in never:
                    slurs.append(word + ": " + section["type"])
                if e["word"] in strong:
                    crude.append(word + ": " + e["word"])

    def examples(items, n=16):
        return ", ".join(items[:n]) + (", ..." if len(items) > n else "")
    print("%s: the %d commonest ordinary words of data/wordfreq.txt" % (quorva, len(words)))
    print("first ten entries shown that are ordinary words: %.1f%% (%d of %d)" %
          (100.0 * first_ordinary / max(first, 1), first_ordinary, first))
    print("entries listed (unfolded) that are no ordinary word: %d of %d (%s)" %
          (len(failing), listed, examples(failing)))
    print("slurs listed anywhere: %d; crude words listed anywhere: %d (%s)" %
          (len(slurs), len(crude), examples(crude, 8)))
    print("phrase entries that are no phrase: %d of %d (%s)" % (len(bad_phrases), phrases, examples(bad_phrases)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
