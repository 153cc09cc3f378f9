"""A Python model of the program's division of words and lines into syllables
(SyllableDictionary::GetSyllableDivisions and friends), used by the word-list
generator to decide which entries the list needs. The program's own code is
the reference; tools/wordlist_report measures with it.

Words are str (ASCII letters). A dictionary is a mapping from the lower-case
hyphen-free name to (starts, accent).
"""

DIGRAPHS = {"ch", "sh", "th", "ph", "ck", "ng", "wh"}
SEPARATORS = " ,';\t?!&.-\"()"


class Divider:
    def __init__(self, entries):
        self.entries = entries  # key -> (starts list, accent)

    def lookup(self, word):
        return self.entries.get(word.lower())

    # -- one word -----------------------------------------------------------
    def divide(self, word):
        """Returns (count, starts[16], accent)."""
        if not word:
            return 0, [-1] * 16, -1
        starts = [-1] * 16
        hit = self.lookup(word)
        if hit is not None:
            s, a = hit
            for i, x in enumerate(s[:16]):
                starts[i] = x
            return len(s), starts, a
        for suffix, double in (("ing", True), ("er", True), ("ed", True),
                               ("ly", False)):
            r = self.divide_suffix(word, suffix, double)
            if r is not None and r[0] > 0:
                return r
        n = len(word)
        if n > 2 and word[-1] == "s" and word[-2] != "s":
            r = self.divide_suffix(word, "s", False)
            if r is not None and r[0] > 0:
                count, st, acc = r
                if (n > 3 and word[-2] == "e" and
                        word[-3] not in "aeiouAEIOU" and word[-3] != "r"):
                    if count < 16:
                        st[count] = n - 2
                    count += 1
                return count, st, acc
        count, st = self.fallback(word)
        accent = 0 if count == 1 else accent_guess(word, st, count)
        return count, st, accent

    def divide_suffix(self, word, suffix, allow_double):
        if not word.lower().endswith(suffix):
            return None
        p = len(word) - len(suffix)
        starts = [-1] * 16
        if p > 0:
            hit = self.lookup(word[:p])
            if hit is not None:
                s, a = hit
                for i, x in enumerate(s[:16]):
                    starts[i] = x
                count = len(s)
                if len(suffix) > 1:
                    if suffix != "ed" or word[p - 1] in "dtDT":
                        if count < 16:
                            starts[count] = p
                        count += 1
                return count, starts, a
        if allow_double and p > 2 and word[p - 2].lower() == word[p - 1].lower():
            hit = self.lookup(word[:p - 1])
            if hit is not None:
                s, a = hit
                for i, x in enumerate(s[:16]):
                    starts[i] = x
                count = len(s)
                if suffix != "ed" or word[p - 2] in "dtDT":
                    if count < 16:
                        starts[count] = p - 1
                    count += 1
                return count, starts, a
        return None

    # -- the letter-pattern rule -----------------------------------------------
    @staticmethod
    def fallback(word):
        t = word.lower()
        L = len(t)
        starts = [-1] * 16
        p = -1
        ing = ed = False
        if t.endswith("ing") and L - 3 >= 1:
            p, ing = L - 3, True
        else:
            p = L - 2 if t.endswith("ed") else -1
            ed = p >= 1
        marks = []
        in_run = False
        for i, c in enumerate(t):
            if c not in "aeiouy":
                marks.append("C")
                in_run = False
            elif not in_run:
                marks.append("V")
                in_run = True
            else:
                prev = t[i - 1]
                split = False
                if prev == "i" and c in "aou":
                    if i == L - 1 or t[i - 2:i + 2] != "tion":
                        split = True
                if c == "e" and prev == "i" and i > 2 and t[i - 2] == "u":
                    split = True
                marks.append("2" if split else "1")
        count = sum(1 for m in marks if m in "V2")
        Lw = L
        if L >= 2 and t[-1] == "e" and marks[-2] == "C" and t[-2] != "l":
            count -= 1
            Lw = L - 1
        last = Lw - 1
        starts[0] = 0
        k = 1

        def store(x):
            nonlocal k
            if k < 16:
                starts[k] = x
            k += 1

        if last > 2 and count >= 2:
            for i in range(2, last):
                if k >= count:
                    break
                if marks[i - 1] == "C" and marks[i] == "C":
                    if t[i - 1:i + 1] in DIGRAPHS:
                        continue
                    if i == p - 1:
                        if ed and t[i] not in "dt":
                            pass
                        else:
                            store(i if t[i - 1] == t[i] else i + 1)
                        break
                    if marks[i - 2] == "C" or (i == Lw - 2 and marks[i + 1] == "C"):
                        if t[i - 2:i] in DIGRAPHS:
                            store(i)
                    else:
                        store(i)
        if last >= 2:
            for j in range(2, last + 1):
                if k >= count:
                    break
                if marks[j - 1] == "C" and marks[j - 2] in "V1" and marks[j] == "V":
                    if j == p:
                        if ing or (ed and t[p - 1] in "dt"):
                            store(p)
                    else:
                        store(j - 1)
                elif j > 2 and marks[j] == "V" and t[j - 2:j] in DIGRAPHS:
                    store(j - 2)
                elif marks[j - 1] == "C" and marks[j] == "V" and marks[j - 2] == "2":
                    store(j)
        if Lw >= 4:
            for m in range(1, Lw - 2):
                if k >= count:
                    break
                if t[m + 1] == "l" and t[m + 2] == "e" and marks[m] == "C":
                    store(m)
        if Lw >= 2:
            for m in range(1, Lw):
                if k >= count:
                    break
                if marks[m] == "2":
                    store(m)
        n = min(max(count, 0), 16)
        starts[:n] = sorted(starts[:n])
        return count, starts

    # -- a line ---------------------------------------------------------------
    def divide_line(self, line):
        """Returns [(position, mark)], mark 0 none, 1 single, 2 primary."""
        out = []
        i = 0
        n = len(line)
        while i < n:
            if line[i] in SEPARATORS:
                i += 1
                continue
            j = i
            while j < n and line[j] not in SEPARATORS:
                j += 1
            token = line[i:j]
            word = "".join(c for c in token if c.isascii() and c.isalpha())
            count, starts, accent = self.divide(word)
            if count == 1:
                out.append((i + starts[0], 1 if accent == 0 else 0))
            elif count > 1:
                for s in range(count):
                    pos = i + (starts[s] if s < 16 else -1)
                    out.append((pos, 2 if s == accent else 0))
            i = j
        return out


ENDINGS = [
    (("er", "ly"), lambda c: 0),
    (("ial", "cian", "ic", "ics", "ion", "ish"), lambda c: c - 2),
    (("able", "ery", "ian", "ible", "ia", "ient", "ious", "osis", "ual",
      "uous", "ior", "ity"), lambda c: c - 3),
    (("ade", "ee", "ese", "que", "ette", "oon"), lambda c: c - 1),
    (("cy", "ty", "phy", "gy", "al"), lambda c: c - 3),
]


def accent_guess(word, starts, count):
    w = word.lower()
    for endings, result in ENDINGS:
        for e in endings:
            if len(w) > len(e) and w.endswith(e):
                return result(count)
    return 0


def check_examples():
    d = Divider({})
    table = {"happy": (2, [0, 3]), "baby": (2, [0, 2]), "mother": (2, [0, 2]),
             "table": (2, [0, 3]), "little": (2, [0, 3]), "apple": (2, [0, 2]),
             "crumble": (2, [0, 4]), "jumping": (2, [0, 4]),
             "running": (2, [0, 3]), "wanted": (2, [0, 4]),
             "jumped": (2, [-1, 0]), "quiet": (2, [0, 3]),
             "piano": (3, [0, 2, 4]), "radio": (3, [0, 2, 4]),
             "nation": (2, [0, 2]), "idea": (2, [0, 1]), "science": (1, [0]),
             "make": (1, [0]), "tree": (1, [0]), "be": (0, []), "the": (0, []),
             "hmm": (0, []), "strength": (1, [0]), "monster": (2, [0, 3]),
             "singing": (2, [0, 2]), "elephant": (3, [0, 1, 3]),
             "banana": (3, [0, 2, 4]), "union": (3, [0, 1, 3]),
             "photograph": (3, [0, 3, 6]), "butterfly": (3, [0, 3, 6])}
    for w, (c, s) in table.items():
        count, starts = d.fallback(w)
        assert (count, starts[:count]) == (c, s), (w, count, starts[:count])
    for w, c, r in (("employee", 2, 1), ("volunteer", 3, 0), ("union", 3, 1),
                    ("table", 2, -1), ("nation", 2, 0), ("democracy", 4, 1),
                    ("curiosity", 5, 2), ("electric", 3, 1), ("lemonade", 3, 2),
                    ("natural", 3, 0)):
        assert accent_guess(w, None, c) == r, w
    d = Divider({"horse": ([0], 0), "run": ([0], 0), "fast": ([0], 0),
                 "want": ([0], 0)})
    got = d.divide_line("The horses, running fast - wanted it's quiet!")
    assert got == list(zip([4, 8, 12, 15, 20, 27, 31, 34, 39, 42],
                           [2, 0, 2, 0, 1, 2, 0, 1, 2, 0])), got


if __name__ == "__main__":
    check_examples()
    print("ok")
