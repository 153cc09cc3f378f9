#!/usr/bin/env python3
"""Measures whether words that only Moby Hyphenator divides should go into
the syllable list.

    python3 tools/measure_moby_only.py CMUDICT MHYPH WEBSTERS

For the words that both the pronunciation dictionary and Moby have (their
syllable count and stress known from the pronunciation), it compares two ways
of dividing a word the pronunciation dictionary did not have:
  * Moby: Moby's syllables (its first form in the generator's order, lower
    case first), stress by the ending rule the program uses for unknown
    words (one syllable: stress 0);
  * the program: the word left out of the list, divided by the program's
    suffix rules and letter rule (tools/syldiv.py), the rest of the list in
    place.
Prints, for each, the share with the right count and with count and stress.
"""
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0] if "/" in __file__ else ".")
import gen_websters as g  # noqa: E402
from syldiv import Divider, accent_guess  # noqa: E402


class Without(Divider):
    """The program's division with one word missing from the list."""

    def __init__(self, entries):
        super().__init__(entries)
        self.left_out = None

    def lookup(self, word):
        key = word.lower()
        return None if key == self.left_out else self.entries.get(key)


def read_websters(path):
    entries = {}
    with open(path) as f:
        for line in f:
            name, dotted, stress = line.split(" ")
            starts, pos = [], 0
            for piece in dotted.split("."):
                starts.append(pos)
                pos += len(piece)
            entries[name.replace("-", "")] = (starts, int(stress))
    return entries


def main(argv):
    cmu = g.read_cmudict(argv[1])
    moby = g.read_moby(argv[2])
    entries = read_websters(argv[3])
    program = Without(entries)
    total = 0
    moby_count = moby_both = prog_count = prog_both = 0
    for name in sorted(cmu):
        if not g.WORD.match(name) or "-" in name:
            continue
        key = name.lower()
        if key not in moby or key not in entries:
            continue
        n, stress = g.syllables_and_stress(cmu[name])
        total += 1
        forms = sorted(moby[key], key=lambda f: (f[0] != f[0].lower(), f[0]))
        pieces = forms[0][1]
        m = len(pieces)
        m_stress = 0 if m == 1 else accent_guess(key, None, m)
        moby_count += m == n
        moby_both += m == n and m_stress == stress
        program.left_out = key
        c, _, a = program.divide(key)
        prog_count += c == n
        prog_both += c == n and a == stress
    print("words in both: %d" % total)
    print("Moby:    count %.2f%%, count and stress %.2f%%"
          % (100.0 * moby_count / total, 100.0 * moby_both / total))
    print("program: count %.2f%%, count and stress %.2f%%"
          % (100.0 * prog_count / total, 100.0 * prog_both / total))
    only = [k for k in moby if k not in entries]
    print("words only Moby has: %d" % len(only))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
