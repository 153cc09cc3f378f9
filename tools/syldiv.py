"""A Python model of the program's division of words and lines into syllables
(SyllableDictionary::GetSyllableDivisions and friends), used by the word-list
generator to decide which entries the list needs. The program's own code is
the reference; tools/wordlist_report measures with it.

Words are str (ASCII letters). A dictionary is a mapping from the lower-case
hyphen-free name to (starts, accent).
"""

DIGRAPHS = {"ch", "sh", "th", "ph", "ck", "ng", "wh"}
# The rule of the program's tokens is lexicon/WordTokens.cpp (WordTokens::
# kSeparators and WordTokens::Next); this is its copy for words and plain
# lines (no numerals, no initials). Apostrophes stay inside a token.
SEPARATORS = " ,;\t?!&.-\"()"
SHORTEST_PART = 4  # CompoundSplitter: shorter parts split too many words wrongly


def apostrophe_rule(form):
    """(rule, stem) of the apostrophe rule that applies to a form with one
    apostrophe, else (None, None). stem: the letters the rule divides."""
    if form.count("'") != 1:
        return None, None
    low = form.lower()
    if len(form) > 3 and low.endswith("in'"):
        return "dropped g", form[:-1]
    if len(form) > 3 and low.endswith("'er") and low[-4] in "aeiou":
        return "'er", form[:-3]
    if len(form) > 2 and low.endswith("'s"):
        stem = low[:-2]
        if (stem[-1] in "szx" or stem[-2:] in ("ch", "sh", "ce", "ge", "se", "ze")):
            return "'s", form[:-2]
    for tail in ("'ve", "'ll", "'d"):
        if len(form) > len(tail) and low.endswith(tail) and ends_in_consonant_sound(low[:-len(tail)]):
            return "tail", form[:-len(tail)]
    return None, None


def ends_in_consonant_sound(stem):
    """ApostropheForms' EndsInConsonantSound: a consonant letter other than
    y, w, r and an h after a vowel, or a silent e after one consonant that
    follows a vowel."""
    last, before, third = stem[-1], stem[-2:-1], stem[-3:-2]
    if last in "ywr":
        return False
    if last == "h":
        return before in ("c", "s", "t", "p") and before != ""
    if last == "e":
        return (before != "" and before not in "aeiouryhw" and third != "" and third in "aeiou")
    return last not in "aeiou"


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
        r = self.divide_compound(word)
        if r is not None:
            return r
        count, st = self.fallback(word)
        accent = 0 if count == 1 else accent_guess(word, st, count)
        return count, st, accent

    # -- words made of listed words ------------------------------------------
    def is_part(self, part):
        if not SHORTEST_PART <= len(part) <= 31:
            return False
        return self.lookup(part) is not None

    def divide_compound(self, word):
        """CompoundSplitter: two parts before three; of two-part splits the
        fewest syllables, then the longest first part; of three-part splits
        the longest first part, then second; None when no split fits."""
        L = len(word)
        m = SHORTEST_PART
        if L < 2 * m or L > 3 * 31:
            return None
        best = None
        for cut in range(L - m, m - 1, -1):
            if self.is_part(word[cut:]) and self.is_part(word[:cut]):
                r = self.combine([word[:cut], word[cut:]])
                if r is not None and (best is None or r[0] < best[0]):
                    best = r
        if best is not None:
            return best
        for first in range(L - 2 * m, m - 1, -1):
            if not self.is_part(word[:first]):
                continue
            for second in range(L - m, first + m - 1, -1):
                if self.is_part(word[second:]) and self.is_part(word[first:second]):
                    r = self.combine([word[:first], word[first:second], word[second:]])
                    if r is not None:
                        return r
        return None

    def combine(self, parts):
        starts, stress, offset = [], -1, 0
        for part in parts:
            s, a = self.lookup(part)
            if len(starts) + len(s) > 16:
                return None
            if stress < 0 and 0 <= a < len(s):
                stress = len(starts) + a
            starts += [x + offset for x in s]
            offset += len(part)
        count = len(starts)
        return count, starts + [-1] * (16 - count), stress

    # -- a token with apostrophes (ApostropheForms) ----------------------------
    def divide_form(self, form):
        """(count, starts, accent) of a form of letters and apostrophes as
        the program divides it whole, or None when it splits the form at
        its apostrophes."""
        hit = self.lookup(form)
        if hit is not None:
            s, a = hit
            return len(s), s + [-1] * (16 - len(s)), a
        lead = len(form) - len(form.lstrip("'"))
        core = form[lead:]
        if lead:
            if "'" not in core:
                return None
            hit = self.lookup(core)
            if hit is not None:
                s, a = hit
                return len(s), [x + lead for x in s] + [-1] * (16 - len(s)), a
        r = self.apostrophe_rule(core)
        if r is None or not lead:
            return r
        count, st, a = r
        return count, [x + lead if i < count else x for i, x in enumerate(st)], a

    def apostrophe_rule(self, form):
        rule, stem = apostrophe_rule(form)
        if rule == "dropped g":
            r = self.divide(stem + ("G" if stem[-1] == "N" else "g"))
        elif rule in ("'er", "'s", "tail"):
            r = self.divide(stem)
        else:
            return None
        count, st, a = r
        if count < 1:
            return None
        if rule in ("'s", "tail"):
            if count < 16:
                st[count] = len(stem)
            count += 1
        return count, st, a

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
        """Returns [(position, mark)], mark 0 none, 1 single, 2 primary.
        Tokens as WordTokens::Next cuts them (lexicon/WordTokens.cpp)."""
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
            self.divide_token(line[i:j], i, out)
            i = j
        return out

    def divide_token(self, token, offset, out):
        if "'" in token:
            at = [k for k, c in enumerate(token)
                  if c == "'" or (c.isascii() and c.isalpha())]
            form = "".join(token[k] for k in at)
            r = self.divide_form(form) if any(c != "'" for c in form) else None
            if r is not None:
                self.add_word(r, offset, at, out)
                return
            k = 0
            for piece in token.split("'"):
                if piece:
                    self.divide_token(piece, offset + k, out)
                k += len(piece) + 1
            return
        word = "".join(c for c in token if c.isascii() and c.isalpha())
        self.add_word(self.divide(word), offset, None, out)

    @staticmethod
    def add_word(r, offset, at, out):
        count, starts, accent = r
        for s in range(count):
            start = starts[s] if s < 16 else -1
            pos = offset + (at[start] if at is not None and start >= 0 else start)
            if count == 1:
                out.append((pos, 1 if accent == 0 else 0))
            else:
                out.append((pos, 2 if s == accent else 0))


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
