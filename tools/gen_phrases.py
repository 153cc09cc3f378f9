#!/usr/bin/env python3
"""Builds data/phrases.txt: phrases of two or three words that a rhyme list
can offer, keyed by the phones they rhyme on.

    python3 tools/gen_phrases.py data/cmudict.0.7a data/wordfreq.txt \
        data/lyricwords.txt /usr/share/wordnet data/phrases.txt

Two kinds of phrase, both made of ordinary lyric words only (wordfreq.txt's
ordinary column as data/lyricwords.txt corrects it):
- the multi-word lemmas of WordNet 3.0 (index.noun, .verb, .adj, .adv:
  ice cream, spare tire, on fire, give up), but not names (a lemma that the
  synsets of data.* write with a capital) and not those whose words are all
  function words;
- mosaics: a common verb (a single-word lemma of index.verb) followed by an
  object pronoun, which is sung weak and without its h: "buy her" rhymes
  with fire, "tell her" with seller, "know it" with poet.
The phones of a phrase are its words' first pronunciations run together,
function words sung weak. A phrase rhymes on the phones from the last
stressed vowel of a word that is not a function word.

Output, after '#' comment lines naming the sources: "key<TAB>rank<TAB>phrase",
sorted by key, then in the order a list shows them: mosaics and lemmas that
WordNet's tagged texts use (a tag count above 0) before the other lemmas,
each by rank, then by the phrase; at most 80 a key, of them at most 6
mosaics (the commonest verbs). key: the rhyming phones without stress
digits, AH and IH written AH where unstressed (a sung weak vowel), joined by
blanks; rank: the frequency rank of the phrase's rarest word in wordfreq.txt.
The same inputs give the same bytes.
"""

import hashlib
import os
import sys

# Function words never carry a phrase's rhyme; a phrase of nothing else is none.
FUNCTION = set("""
a an and as at but by for from he her him his i in is it its me my nor of on or our she so than that the
their them they to us we with you your am are be been being was were has have had do does did will would
shall should can could may might must this these those there what which who whom whose not no""".split())
# Particles (up, out, off, over) are no function words here: a phrasal verb
# stresses them (give up, make out).
# Object pronouns as a mosaic sings them after a verb.
WEAK_PRONOUNS = {
    "her": ["ER0"],
    "him": ["IH0", "M"],
    "it": ["IH0", "T"],
    "them": ["AH0", "M"],
    "me": ["M", "IY0"],
    "you": ["Y", "UW0"],
    "us": ["AH0", "S"],
}
VERB_RANK = 15000  # the mosaics' verbs: common ones only
THING_PRONOUNS = ("it", "them")
MAX_WORDS = 3
PER_KEY = 80  # a screenful and more: a list leaves out those that end in the word itself
MOSAICS_PER_KEY = 6  # the commonest verbs; real phrases take the rest of a screen


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def pronunciations(path):
    found = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if not line[:1].isalpha():
                continue
            name, phones = line.split(None, 1)
            if "(" not in name:
                found[name.lower()] = phones.split()
    return found


def lyric_words(freq, lyric):
    """word -> rank (0 not counted) for the ordinary lyric words."""
    ranks, ordinary = {}, set()
    with open(freq, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#"):
                continue
            word, rank, flag = line.split()
            ranks[word] = 0 if rank == "-" else int(rank)
            if flag == "1":
                ordinary.add(word)
    with open(lyric, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#"):
                continue
            word, kind = line.split()
            if kind == "1":
                ordinary.add(word)
            else:
                ordinary.discard(word)
    return {w: ranks.get(w, 0) for w in ordinary}


def is_vowel(phone):
    return phone[-1].isdigit()


def key_of(phones):
    out = []
    for p in phones:
        base = p.rstrip("012")
        if is_vowel(p) and p[-1] == "0" and base in ("AH", "IH"):
            base = "AH"
        out.append(base)
    return " ".join(out)


def rhyme_key(words, pron):
    """The key of a phrase, or None when no content word carries a stress."""
    phones, stressed = [], None
    for w in words:
        if w in FUNCTION:
            sung = WEAK_PRONOUNS.get(w) or [p[:-1] + "0" if is_vowel(p) else p for p in pron[w]]
            phones += sung
            continue
        for p in pron[w]:
            if is_vowel(p) and p[-1] == "1":
                stressed = len(phones)
            phones.append(p)
    return None if stressed is None else key_of(phones[stressed:])


def wordnet_lemmas(folder):
    """(words, tag count) of the multi-word lemmas, and the lemmas written with a capital."""
    lemmas = {}
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                part = line.split()
                if "_" not in part[0]:
                    continue
                tagged = int(part[5 + int(part[3])])
                lemmas[part[0]] = max(lemmas.get(part[0], 0), tagged)
    capitals = set()
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(folder, "data." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                part = line.split()
                for i in range(int(part[3], 16)):
                    word = part[4 + 2 * i]
                    if word != word.lower():
                        capitals.add(word.lower().split("(")[0])
    return lemmas, capitals


def sense_counts(folder):
    """lemma -> {part of speech digit: tagged uses} from cntlist.rev (1 noun, 2 verb, 3 and 5 adj, 4 adv)."""
    counts = {}
    with open(os.path.join(folder, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            key, _, count = line.split()
            lemma, _, rest = key.partition("%")
            pos = rest[0]
            found = counts.setdefault(lemma, {})
            found[pos] = found.get(pos, 0) + int(count)
    return counts


def verbs(folder):
    """Verbs that take a person, and those that take a thing, as object: the
    single-word lemmas of index.verb with a sense in the frames "Somebody
    ----s somebody" (9) or "Something ----s somebody" (10), or the frames
    "Somebody ----s something" (8) or "Something ----s something" (11), and
    used as verbs at least as often as otherwise (cntlist.rev)."""
    counts = sense_counts(folder)
    persons, things = set(), set()
    with open(os.path.join(folder, "data.verb"), encoding="latin-1") as f:
        for line in f:
            if line.startswith(" "):
                continue
            part = line.split("|")[0].split()
            words = [part[4 + 2 * i].lower() for i in range(int(part[3], 16))]
            at = 4 + 2 * len(words)
            at += 1 + 4 * int(part[at])
            frames = set()
            if at < len(part):
                for i in range(int(part[at])):
                    frames.add(int(part[at + 2 + 3 * i]))
            for w in words:
                if "_" in w:
                    continue
                if frames & {9, 10}:
                    persons.add(w)
                if frames & {8, 11}:
                    things.add(w)
    def verbal(w):
        c = counts.get(w, {})
        return c.get("2", 0) >= 2 and c.get("2", 0) >= sum(n for pos, n in c.items() if pos != "2")
    return {w for w in persons if verbal(w)}, {w for w in things if verbal(w)}


def build(cmu, freq, lyric, wordnet):
    pron = pronunciations(cmu)
    ranks = lyric_words(freq, lyric)
    usable = lambda w: w in ranks and w in pron and len(w) > 1 or w in ("a", "i")
    rows = set()
    lemmas, capitals = wordnet_lemmas(wordnet)
    for lemma in lemmas:
        words = lemma.split("_")
        if lemma in capitals or len(words) > MAX_WORDS or not all(usable(w) for w in words):
            continue
        if all(w in FUNCTION for w in words):
            continue
        key = rhyme_key(words, pron)
        if key:
            rank = max(ranks[w] or 10 ** 6 for w in words)
            rows.add((key, 0 if lemmas[lemma] else 1, rank, " ".join(words)))
    lemma_count = len(rows)
    lemma_phrases = {phrase for _, _, _, phrase in rows}
    persons, things = verbs(wordnet)
    for verb in sorted(persons | things):
        if verb in FUNCTION or not usable(verb) or not 0 < ranks[verb] <= VERB_RANK:
            continue
        for pronoun in WEAK_PRONOUNS:
            if verb not in (things if pronoun in THING_PRONOUNS else persons):
                continue
            key = rhyme_key([verb, pronoun], pron)
            if key:
                rows.add((key, 0, max(ranks[verb], ranks[pronoun]), verb + " " + pronoun))
    print("%d phrases: %d WordNet lemmas, %d mosaics" % (len(rows), lemma_count, len(rows) - lemma_count),
          file=sys.stderr)
    lines = [
        "# Phrases a rhyme list offers, by the phones they rhyme on; made by tools/gen_phrases.py.",
        "# Line: key<TAB>rank<TAB>phrase. key: the phones from the last stressed vowel of a content",
        "# word, stress digits dropped, an unstressed AH or IH written AH; rank: the frequency rank",
        "# of the phrase's rarest word (1000000 when not counted). In the order a list shows them.",
        "# Sources:",
        "#   %s (sha256 %s)" % (os.path.basename(cmu), sha256(cmu)),
        "#   %s (sha256 %s)" % (os.path.basename(freq), sha256(freq)),
        "#   %s (sha256 %s)" % (os.path.basename(lyric), sha256(lyric)),
        "#   WordNet 3.0 (Debian wordnet-base), index.*, data.* and cntlist.rev of %s:" % wordnet,
        "#     Copyright 2006 Princeton University, WordNet 3.0 licence (/usr/share/doc/wordnet-base/copyright).",
    ]
    shown, mosaics = {}, {}
    for key, tier, rank, phrase in sorted(rows):
        if phrase.split()[-1] in WEAK_PRONOUNS and len(phrase.split()) == 2 and phrase not in lemma_phrases:
            mosaics[key] = mosaics.get(key, 0) + 1
            if mosaics[key] > MOSAICS_PER_KEY:
                continue
        shown[key] = shown.get(key, 0) + 1
        if shown[key] <= PER_KEY:
            lines.append("%s\t%d\t%s" % (key, rank, phrase))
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
