#!/usr/bin/env python3
"""Builds data/thesaurus.txt: for each single word that WordNet 3.0 and the
pronouncing dictionary both know, the words related to it, tagged by kind.

    python3 tools/gen_thesaurus.py data/cmudict.0.7a /usr/share/wordnet data/thesaurus.txt

Line format (after '#' comment lines): `word tag:w1,w2 tag:w3 ...`, one line
a word, sorted by bytes; a word's groups in the order of TAGS, the words of a
group in WordNet's sense order (most common sense first), each once. Every
word named in a group has a line of its own. Tags:

    s  synonym (another word of one of the word's senses)
    h  hypernym (a broader word: coffee -> beverage)
    o  hyponym (a narrower word: coffee -> espresso)
    l  similar-to and also-see (adjectives and verbs: hot -> warm)
    d  derivationally related form (brew -> brewer)
    p  part and member meronyms and holonyms (cup -> handle, tree -> forest)
    t  topic domain, both ways (serve -> tennis)
    g  content words of the word's glosses (coffee -> beans, roasted)

Only the standard library; the same inputs give a byte-identical file.
"""
import os
import re
import sys

TAGS = "sholdptg"
# How many words a group keeps at most, in sense order: the tail of a long
# hyponym list (person has 400) is obscure and only makes the file large.
LIMITS = {"s": 40, "h": 20, "o": 40, "l": 30, "d": 20, "p": 30, "t": 20, "g": 40}
POINTERS = {
    "@": "h", "@i": "h", "~": "o", "~i": "o",
    "&": "l", "^": "l",
    "+": "d",
    "#m": "p", "#p": "p", "%m": "p", "%p": "p",
    ";c": "t", "-c": "t",
}
POS = {"n": "noun", "v": "verb", "a": "adj", "s": "adj", "r": "adv"}
# Words of glosses that say nothing about the subject.
STOPWORDS = set("""
a about above according across after again against all almost along also although among an and another any
anything are around as at be because been before being below between both but by can cannot could did do does
doing done down during each either especially etc even ever every for from further had has have having he her
here hers him his how however i if in into is it its itself just least less like made make makes making many may
me more most much must my neither no nor not of off often on once one only or other others otherwise our out over
own particular particularly per perhaps rather same several she should so some someone something sometimes such
than that the their them themselves then there these they thing things this those though through thus to too
toward towards under until up upon us usually use used using very via was way we were what when where whether
which while who whom whose why will with within without would yet you your
e g eg ie esp e.g i.e
kind kinds type types form forms part parts act something someone one ones person people state quality
""".split())
WORD = re.compile(r"^[a-z]+$")


def dictionary_words(path):
    words = set()
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith(";;;"):
                continue
            name = line.split("  ", 1)[0].lower()
            name = re.sub(r"\(\d+\)$", "", name)
            if WORD.match(name):
                words.add(name)
    return words


def clean_lemma(lemma):
    lemma = re.sub(r"\([a-z]+\)$", "", lemma)  # adjective markers: (a), (p), (ip)
    return lemma.lower()


def read_synsets(folder):
    """offset+pos -> (words, pointers, gloss)."""
    synsets = {}
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(folder, "data." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                body, _, gloss = line.partition(" | ")
                fields = body.split()
                offset, ss_type = fields[0], fields[2]
                count = int(fields[3], 16)
                words = [clean_lemma(fields[4 + 2 * i]) for i in range(count)]
                at = 4 + 2 * count
                pointer_count = int(fields[at])
                pointers = []
                for i in range(pointer_count):
                    symbol, target, target_pos, source_target = fields[at + 1 + 4 * i: at + 5 + 4 * i]
                    pointers.append((symbol, target + ("a" if target_pos == "s" else target_pos),
                                     int(source_target[:2], 16), int(source_target[2:], 16)))
                key = offset + ("a" if ss_type == "s" else ss_type)
                synsets[key] = (words, pointers, gloss.strip())
    return synsets


def read_index(folder):
    """lemma -> synset keys in sense order, nouns first, then verbs, adjectives, adverbs."""
    senses = {}
    for pos, letter in (("noun", "n"), ("verb", "v"), ("adj", "a"), ("adv", "r")):
        with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split()
                lemma, synset_count, pointer_count = fields[0], int(fields[2]), int(fields[3])
                offsets = fields[6 + pointer_count: 6 + pointer_count + synset_count]
                senses.setdefault(lemma, []).extend(o + letter for o in offsets)
    return senses


def read_exceptions(folder):
    base = {}
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(folder, pos + ".exc"), encoding="latin-1") as f:
            for line in f:
                fields = line.split()
                if len(fields) >= 2:
                    base.setdefault(fields[0], fields[1])
    return base


def base_form(token, lemmas, exceptions):
    """The WordNet lemma of a gloss word: itself, an irregular form's base, or
    the word without a regular ending (beans -> bean, roasted -> roast)."""
    if token in lemmas:
        return token
    if token in exceptions and exceptions[token] in lemmas:
        return exceptions[token]
    for suffix, replacement in (("ies", "y"), ("es", ""), ("s", ""), ("ied", "y"), ("ed", "e"), ("ed", ""),
                                ("ing", "e"), ("ing", ""), ("er", ""), ("est", "")):
        if token.endswith(suffix) and len(token) > len(suffix) + 2:
            stem = token[: -len(suffix)] + replacement
            if stem in lemmas:
                return stem
            if len(stem) > 2 and stem[-1] == stem[-2] and stem[:-1] in lemmas:  # stopped -> stop
                return stem[:-1]
    return None


def gloss_words(gloss, lemmas, exceptions):
    """Content words of a gloss's definitions; its quoted examples are left out."""
    parts = [p for p in gloss.split(";") if not p.strip().startswith('"')]
    result = []
    for token in re.findall(r"[a-z]+", " ".join(parts).lower()):
        if token in STOPWORDS or len(token) < 3:
            continue
        base = base_form(token, lemmas, exceptions)
        if base and base not in STOPWORDS:
            result.append(base)
    return result


def build(dictionary, synsets, senses, exceptions):
    # Single letters are left out: WordNet lists them as letters, units and
    # vitamins (a for ampere, d for vitamin D), which only clutter a list of
    # words for a lyric.
    headwords = {w for w in senses if WORD.match(w) and len(w) > 1 and w in dictionary}
    related = {}
    for word in sorted(headwords):
        groups = {tag: [] for tag in TAGS}
        for key in senses[word]:
            words, pointers, gloss = synsets[key]
            position = words.index(word) + 1 if word in words else 0
            groups["s"].extend(words)
            for symbol, target, source, target_number in pointers:
                tag = POINTERS.get(symbol)
                if not tag:
                    continue
                if source and source != position:
                    continue  # a lexical pointer of another word of the synset
                target_words = synsets[target][0]
                if target_number:
                    groups[tag].append(target_words[target_number - 1])
                else:
                    groups[tag].extend(target_words)
            groups["g"].extend(gloss_words(gloss, headwords, exceptions))
        kept = {}
        for tag in TAGS:
            seen = {word}
            words = []
            for w in groups[tag]:
                if w in headwords and w not in seen and len(words) < LIMITS[tag]:
                    seen.add(w)
                    words.append(w)
            if words:
                kept[tag] = words
        related[word] = kept
    return related


HEADER = """\
# Thesaurus of Quorva: for each word, the words related to it by kind.
# Generated by tools/gen_thesaurus.py from WordNet 3.0 (Debian package
# wordnet-base, /usr/share/wordnet): single words that the pronouncing
# dictionary (data/cmudict.0.7a) also knows. Line: word tag:w1,w2 ...
# s synonym, h hypernym, o hyponym, l similar or also-see, d derivationally
# related, p part or member (meronym, holonym), t topic domain, g gloss word.
#
# WordNet 3.0 Copyright 2006 by Princeton University. All rights reserved.
#
# This software and database is being provided to you, the LICENSEE, by
# Princeton University under the following license. By obtaining, using
# and/or copying this software and database, you agree that you have
# read, understood, and will comply with these terms and conditions.:
#
# Permission to use, copy, modify and distribute this software and
# database and its documentation for any purpose and without fee or
# royalty is hereby granted, provided that you agree to comply with
# the following copyright notice and statements, including the disclaimer,
# and that the same appear on ALL copies of the software, database and
# documentation, including modifications that you make for internal
# use or for distribution.
#
# THIS SOFTWARE AND DATABASE IS PROVIDED "AS IS" AND PRINCETON
# UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES, EXPRESS OR
# IMPLIED. BY WAY OF EXAMPLE, BUT NOT LIMITATION, PRINCETON
# UNIVERSITY MAKES NO REPRESENTATIONS OR WARRANTIES OF MERCHANT-
# ABILITY OR FITNESS FOR ANY PARTICULAR PURPOSE OR THAT THE USE
# OF THE LICENSED SOFTWARE, DATABASE OR DOCUMENTATION WILL NOT
# INFRINGE ANY THIRD PARTY PATENTS, COPYRIGHTS, TRADEMARKS OR
# OTHER RIGHTS.
#
# The name of Princeton University or Princeton may not be used in
# advertising or publicity pertaining to distribution of the software
# and/or database. Title to copyright in this software, database and
# any associated documentation shall at all times remain with
# Princeton University and LICENSEE agrees to preserve same.
"""


def write(related, path):
    with open(path, "w", encoding="ascii", newline="\n") as out:
        out.write(HEADER)
        for word in sorted(related):
            groups = related[word]
            fields = [word] + ["%s:%s" % (tag, ",".join(groups[tag])) for tag in TAGS if tag in groups]
            out.write(" ".join(fields) + "\n")


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: gen_thesaurus.py cmudict.0.7a WORDNET_FOLDER thesaurus.txt\n")
        return 2
    dictionary = dictionary_words(argv[1])
    synsets = read_synsets(argv[2])
    senses = read_index(argv[2])
    exceptions = read_exceptions(argv[2])
    related = build(dictionary, synsets, senses, exceptions)
    write(related, argv[3])
    links = sum(len(w) for groups in related.values() for w in groups.values())
    sys.stderr.write("%d words, %d links\n" % (len(related), links))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
