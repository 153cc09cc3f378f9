#!/usr/bin/env python3
"""Measures the compound step of the division (a word the list lacks,
divided as two or three listed words) against what the program did before
it (the suffix rules, then the letter rule).

    python3 tools/measure_compounds.py CMUDICT WEBSTERS [--common WORDFREQ]

Each word of the pronunciation dictionary that the list holds is left out of
the list in turn and divided by the program's model (tools/syldiv.py). For
the words the compound step then decides, it prints how often the compound
division and the old division (letter rule) have the pronunciation's count,
and count and stress. With --common it also prints how often the count is
right when only parts that the frequency list WORDFREQ counts (a rank, not
"-") are taken and the other words go to the letter rule, as the program
does when data/wordfreq.txt is there.
"""
import sys

sys.path.insert(0, __file__.rsplit("/", 1)[0] if "/" in __file__ else ".")
import gen_websters as g  # noqa: E402
from measure_moby_only import Without, read_websters  # noqa: E402
from syldiv import accent_guess  # noqa: E402


def read_counted(path):
    counted = set()
    with open(path) as f:
        for line in f:
            if not line.startswith("#"):
                word, rank, _ = line.split()
                if rank != "-":
                    counted.add(word)
    return counted


class CommonOnly(Without):
    """The division taking only counted words as compound parts."""

    def __init__(self, entries, counted):
        super().__init__(entries)
        self.counted = counted

    def is_part(self, part):
        return super().is_part(part) and part.lower() in self.counted


def main(argv):
    counted = read_counted(argv[4]) if len(argv) > 4 and argv[3] == "--common" else None
    cmu = g.read_cmudict(argv[1])
    entries = read_websters(argv[2])
    program = Without(entries)
    common = CommonOnly(entries, counted) if counted is not None else None
    total = comp_count = comp_both = old_count = old_both = common_count = 0
    for name in sorted(cmu):
        if not g.WORD.match(name) or "-" in name:
            continue
        key = name.lower()
        if key not in entries:
            continue
        program.left_out = key
        if any(program.divide_suffix(key, s, d) not in (None,) and
               program.divide_suffix(key, s, d)[0] > 0
               for s, d in (("ing", True), ("er", True), ("ed", True), ("ly", False))):
            continue  # a suffix rule decides it, before the compound step
        if key.endswith("s") and len(key) > 2 and key[-2] != "s":
            r = program.divide_suffix(key, "s", False)
            if r is not None and r[0] > 0:
                continue  # the plural rule decides it
        r = program.divide_compound(key)
        if r is None:
            continue
        n, stress = g.syllables_and_stress(cmu[name])
        total += 1
        comp_count += r[0] == n
        comp_both += r[0] == n and r[2] == stress
        c, st = program.fallback(key)
        a = 0 if c == 1 else accent_guess(key, st, c)
        old_count += c == n
        old_both += c == n and a == stress
        if common is not None:
            common.left_out = key
            rc = common.divide_compound(key)
            common_count += (rc[0] if rc is not None else c) == n
    print("words the compound step decides when left out of the list: %d" % total)
    print("compound:    count %.2f%%, count and stress %.2f%%"
          % (100.0 * comp_count / total, 100.0 * comp_both / total))
    print("letter rule: count %.2f%%, count and stress %.2f%%"
          % (100.0 * old_count / total, 100.0 * old_both / total))
    if common is not None:
        print("common parts only, else the letter rule: count %.2f%%" % (100.0 * common_count / total))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
