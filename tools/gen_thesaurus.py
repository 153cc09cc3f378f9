#!/usr/bin/env python3
"""Builds data/thesaurus.txt: for each single word that WordNet 3.0 and the
pronouncing dictionary both know, the words related to it, tagged by kind.

    python3 tools/gen_thesaurus.py data/cmudict.0.7a /usr/share/wordnet data/thesaurus.txt

Line format (after '#' comment lines): `word tag:w1,w2 tag1:w3 ...`, one line
a word, sorted by bytes; a word's groups in the order of TAGS, each tag's
groups by how common the sense is that they come from (see sense_tiers): no
digit for a main sense, then 1, 2 and 3 for ever rarer ones; the words of a
group in WordNet's sense order, each once under its tag, in its commonest
sense's group. Every word named in a group has a line of its own. Tags:

    s  synonym (another word of one of the word's senses)
    h  hypernym (a broader word: coffee -> beverage)
    o  hyponym (a narrower word: coffee -> espresso)
    l  similar-to and also-see (adjectives and verbs: hot -> warm)
    d  derivationally related form (brew -> brewer)
    p  part and member meronyms and holonyms (cup -> handle, tree -> forest)
    t  topic domain, both ways (serve -> tennis)
    g  content words of the word's glosses (coffee -> beans, roasted)
    c  coordinate: another word under the same broader word, when that
       broader word is narrow enough to mean something (cup -> bowl, both
       crockery); from the word's main senses only

How common a sense is comes from the tag counts of WordNet's cntlist.rev
(how often the sense was met in the tagged SemCor texts): cup is a drinking
vessel 14 times, a cupful 7, a verb twice; money is money 77 times.

Only the standard library; the same inputs give a byte-identical file.
"""
import os
import re
import sys

TAGS = "sholdptgc"
# How many words a group keeps at most, in sense order: the tail of a long
# hyponym list (person has 400) is obscure and only makes the file large.
LIMITS = {"s": 40, "h": 20, "o": 40, "l": 30, "d": 20, "p": 30, "t": 20, "g": 40, "c": 30}
# A broader word with more narrower words than this (container: 51) is too
# broad to make its narrower words alike: no coordinates through it.
MAX_FAMILY = 12
# Sense tiers: 0 for a main sense, 3 for one never met in the tagged texts.
TIERS = 4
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
    """lemma -> (synset key, part of speech, sense number) in sense order,
    nouns first, then verbs, adjectives, adverbs."""
    senses = {}
    for pos, letter in (("noun", "n"), ("verb", "v"), ("adj", "a"), ("adv", "r")):
        with open(os.path.join(folder, "index." + pos), encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                fields = line.split()
                lemma, synset_count, pointer_count = fields[0], int(fields[2]), int(fields[3])
                offsets = fields[6 + pointer_count: 6 + pointer_count + synset_count]
                senses.setdefault(lemma, []).extend((o + letter, letter, n + 1) for n, o in enumerate(offsets))
    return senses


def read_counts(folder):
    """(lemma, part of speech, sense number) -> tag count, from cntlist.rev:
    `lemma%ss_type:...  sense_number  tag_count`."""
    counts = {}
    pos_of = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}
    with open(os.path.join(folder, "cntlist.rev"), encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if len(fields) != 3 or "%" not in fields[0]:
                continue
            lemma, _, rest = fields[0].partition("%")
            key = (lemma, pos_of.get(rest[:1], "?"), int(fields[1]))
            counts[key] = counts.get(key, 0) + int(fields[2])
    return counts


def sense_tiers(lemma, senses, counts):
    """The tier of each of a lemma's senses: 0 for one that holds at least a
    quarter of the lemma's tagged uses, 1 for at least 8 %, 2 for any, 3 for
    none. A lemma never tagged has its first sense as its main one, the first
    sense of its other parts of speech tier 1, the rest tier 2."""
    tagged = [counts.get((lemma, pos, number), 0) for _, pos, number in senses]
    total = sum(tagged)
    tiers = []
    if total == 0:
        seen = set()
        for i, (_, pos, number) in enumerate(senses):
            tiers.append(0 if i == 0 else 1 if pos not in seen else 2)
            seen.add(pos)
        return tiers
    for count in tagged:
        share = count / total
        tiers.append(0 if share >= 0.25 else 1 if share >= 0.08 else 2 if count else 3)
    return tiers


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


def coordinates(synsets, key):
    """Words of the other narrower synsets of the synset's broader ones, where
    a broader one has at most MAX_FAMILY narrower ones."""
    words = []
    for symbol, target, _, _ in synsets[key][1]:
        if symbol not in ("@", "@i"):
            continue
        family = [t for s, t, _, _ in synsets[target][1] if s in ("~", "~i")]
        if len(family) > MAX_FAMILY:
            continue
        for sibling in family:
            if sibling != key:
                words.extend(synsets[sibling][0])
    return words


def build(dictionary, synsets, senses, exceptions, counts):
    # Single letters are left out: WordNet lists them as letters, units and
    # vitamins (a for ampere, d for vitamin D), which only clutter a list of
    # words for a lyric.
    headwords = {w for w in senses if WORD.match(w) and len(w) > 1 and w in dictionary}
    related = {}
    for word in sorted(headwords):
        groups = {tag: [] for tag in TAGS}  # (word, tier) in sense order
        for (key, _, _), tier in zip(senses[word], sense_tiers(word, senses[word], counts)):
            words, pointers, gloss = synsets[key]
            position = words.index(word) + 1 if word in words else 0
            groups["s"].extend((w, tier) for w in words)
            for symbol, target, source, target_number in pointers:
                tag = POINTERS.get(symbol)
                if not tag:
                    continue
                if source and source != position:
                    continue  # a lexical pointer of another word of the synset
                target_words = synsets[target][0]
                if target_number:
                    groups[tag].append((target_words[target_number - 1], tier))
                else:
                    groups[tag].extend((w, tier) for w in target_words)
            groups["g"].extend((w, tier) for w in gloss_words(gloss, headwords, exceptions))
            if tier == 0:
                groups["c"].extend((w, tier) for w in coordinates(synsets, key))
        kept = {}
        for tag in TAGS:
            best = {}  # word -> its commonest tier, in the order first met
            for w, tier in groups[tag]:
                if w in headwords and w != word and tier < best.get(w, TIERS):
                    best[w] = tier
            if tag == "c":  # a word that is linked more closely is not a coordinate too
                for other in TAGS[:-1]:
                    for w in kept.get(other, {}):
                        best.pop(w, None)
            chosen = dict(list(sorted(best.items(), key=lambda item: item[1]))[: LIMITS[tag]])
            if chosen:
                kept[tag] = {w: tier for w, tier in best.items() if w in chosen}
        related[word] = kept
    return related


HEADER = """\
# Thesaurus of Quorva: for each word, the words related to it by kind.
# Generated by tools/gen_thesaurus.py from WordNet 3.0 (Debian package
# wordnet-base, /usr/share/wordnet): single words that the pronouncing
# dictionary (data/cmudict.0.7a) also knows. Line: word tag:w1,w2 ...
# s synonym, h hypernym, o hyponym, l similar or also-see, d derivationally
# related, p part or member (meronym, holonym), t topic domain, g gloss word,
# c coordinate (under the same narrow broader word). A digit after the tag
# (s1, s2, s3) says the words come from a rarer sense of the word, by the
# sense counts of WordNet's cntlist.rev; none, from a main sense.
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
            fields = [word]
            for tag, group in ((tag, related[word][tag]) for tag in TAGS if tag in related[word]):
                for tier in range(TIERS):
                    words = [w for w, t in group.items() if t == tier]
                    if words:
                        fields.append("%s%s:%s" % (tag, str(tier) if tier else "", ",".join(words)))
            out.write(" ".join(fields) + "\n")


def main(argv):
    if len(argv) != 4:
        sys.stderr.write("usage: gen_thesaurus.py cmudict.0.7a WORDNET_FOLDER thesaurus.txt\n")
        return 2
    dictionary = dictionary_words(argv[1])
    synsets = read_synsets(argv[2])
    senses = read_index(argv[2])
    exceptions = read_exceptions(argv[2])
    counts = read_counts(argv[2])
    related = build(dictionary, synsets, senses, exceptions, counts)
    write(related, argv[3])
    links = sum(len(w) for groups in related.values() for w in groups.values())
    sys.stderr.write("%d words, %d links\n" % (len(related), links))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
