// Prints the quality figures of data/cmudict.0.7a and data/websters.txt,
// measured with the program's own loaders and syllable division.
//
//   wordlist_report [--misses] [DATA_FOLDER [WORD_LIST [MOBY_HYPHENATOR]]]
//
// --misses also lists the apostrophe entries whose count differs from the
// pronunciation's (entry, its count, the program's count).
//
// DATA_FOLDER defaults to the source tree's data/, WORD_LIST to Debian's
// wamerican list /usr/share/dict/american-english. MOBY_HYPHENATOR (mhyph.txt)
// is optional; without it the share of divisions equal to Moby's is skipped.

#include "PhoneLookup.h"
#include "RhymeDictionary.h"
#include "SyllableDictionary.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

FILE* gReport = stdout;  // the figures; stdout itself takes the division's trace lines
bool gListMisses = false;

// tolower is defined for unsigned char values and EOF, so the cast keeps bytes above 127, negative
// where char is signed, from being passed as they are.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsAscii(const std::string& s) {
    for (unsigned char c : s)
        if (c > 127) return false;
    return true;
}

// An empty total gives 0.0 instead of a division by zero. The 100.0 comes first so that the whole
// sum is done in floating point: Percent(1, 8) is 12.5, not 0.
double Percent(long part, long whole) { return whole ? 100.0 * part / whole : 0.0; }

// The syllable (0-based) holding an entry's primary stress.
int StressedSyllable(Word* w) {
    int syllable = 0;
    // Counts the vowels before the accented symbol. With the accent on the second vowel of the
    // entry, one vowel lies before it and the result is 1; with no vowel before it the result is
    // 0.
    for (int i = 0; i < w->GetAccentInd(); i++)
        if (w->GetSymbol(i)->IsVowel()) syllable++;
    return syllable;
}

// One division as the reports compare it: the syllable count, and the 0-based numbers of the
// stressed syllables in rising order.
struct LineResult {
    int count = 0;
    std::vector<int> stressed;  // syllables marked stressed
};

LineResult Divide(SyllableDictionary& syllables, const std::string& text) {
    // The buffers are static and overwritten by the next call, so what is needed is copied into
    // the result before returning. Calls must not overlap, from two threads for instance.
    static int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
    static AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
    LineResult r;
    syllables.GetSyllableDivisionsInLine(text.c_str(), positions, r.count, accents);
    // The second bound keeps the reading inside accents even if the count were larger than the
    // array; stress is then collected for the first MAX_LINE_SYLLABLES syllables.
    for (int i = 0; i < r.count && i < SyllableDictionary::MAX_LINE_SYLLABLES; i++)
        if (accents[i] != ACCENT_NONE) r.stressed.push_back(i);
    return r;
}

// The count and the stress the pronunciation gives.
bool Right(const LineResult& r, Word* w, bool withStress) {
    if (r.count != w->GetNumSyllables()) return false;
    // The whole list must match, so a division with no stress or with two stresses fails even when
    // one of them is right: for a word stressed on syllable 1, {1} passes and {0, 1} does not.
    return !withStress || r.stressed == std::vector<int>{StressedSyllable(w)};
}

std::vector<std::string> ReadLines(const std::string& path) {
    // A file that cannot be opened gives an empty list, the same as an empty file; main relies on
    // this to report a missing word list.
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The letter tokens the program makes of a text.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string word;
    // The added space closes the last word, which would otherwise never be pushed. The apostrophe
    // separates too, so "Don't" gives "don" and "t". A character that is neither separator nor
    // letter is dropped without ending the word: "a1b" gives "ab".
    for (char c : text + " ") {
        if (strchr(" ,';\t?!&.-\"()", c)) {
            if (!word.empty()) tokens.push_back(Lower(word));
            word.clear();
        } else if (isalpha(static_cast<unsigned char>(c))) {
            word += c;
        }
    }
    return tokens;
}

// A token the list leaves out on purpose: the tails of contractions.
bool IsTail(const std::string& t) {
    // Any single letter but a, e, i, o, u and y passes, not just s, t, d and m, so a lone "b" in a
    // word list counts as a tail as well. Tokens must be in lower case, as Tokens makes them.
    return (t.size() == 1 && !strchr("aeiouy", t[0])) || t == "ll" || t == "re" || t == "ve";
}

// A possessive 's said as a syllable of its own after a hissing sound
// (ALICE'S, BUSH'S): the program divides the tail "s" alone and counts it 0.
bool IsSyllabicPossessive(Word* w) {
    int n = w->GetNumSymbols();
    const char* name = w->mName;
    size_t len = strlen(name);
    if (n < 3 || len < 2 || strcmp(name + len - 2, "'S") != 0) return false;
    // Filled once, on the first call, since the phone ids are looked up by name at run time.
    static const int sibilants[] = {PhoneLookup::GetId("S"),  PhoneLookup::GetId("Z"),  PhoneLookup::GetId("SH"),
                                    PhoneLookup::GetId("ZH"), PhoneLookup::GetId("CH"), PhoneLookup::GetId("JH")};
    // Reads the pronunciation from its end: last the sound of the s, before it the added vowel,
    // before that the hissing sound. ALICE'S ends in S AH Z, so S is found and AH is a vowel:
    // true. CAT'S ends in AE T S, and AE is no sibilant: false.
    int before = w->GetSymbol(n - 3)->GetPhoneId();
    for (int id : sibilants)
        if (id == before) return w->GetSymbol(n - 2)->IsVowel();
    return false;
}

void ReportContractions(RhymeDictionary& rhymes, SyllableDictionary& syllables) {
    long total = 0, right = 0, possessive = 0;
    for (int i = 0; i < rhymes.mWords.mCount; i++) {
        Word* w = rhymes.mWords.mpItems[i];
        // A bracket marks an alternate pronunciation, as in WORD(2); skipping those counts an
        // entry once, by its main pronunciation.
        if (!strchr(w->mName, '\'') || strchr(w->mName, '(')) continue;
        total++;
        LineResult r = Divide(syllables, Lower(w->mName));
        bool ok = Right(r, w, false);
        right += ok;
        if (!ok && gListMisses) fprintf(gReport, "  miss %s %d %d\n", w->mName, w->GetNumSyllables(), r.count);
        // Counted among the misses alone, so this figure is a part of "the others" (total - right)
        // in the printed line.
        possessive += !ok && IsSyllabicPossessive(w);
    }
    fprintf(gReport,
            "contractions: %ld of the %ld entries with an apostrophe count their vowels (%.2f%%);\n"
            "  of the %ld others, %ld are a possessive 's said as a syllable (ALICE'S)\n",
            right, total, Percent(right, total), total - right, possessive);
}

// The step that divides a single token (no separator in it), with its count.
DivisionStep StepOf(SyllableDictionary& syllables, const std::string& text, int& count) {
    static int positions[SyllableDictionary::MAX_LINE_SYLLABLES];
    static AccentType accents[SyllableDictionary::MAX_LINE_SYLLABLES];
    // The count is handed over by reference, so it is cleared here rather than trusting the
    // caller's value. The buffers are static for the same reason as in Divide, and their contents
    // are not used.
    count = 0;
    return syllables.GetSyllableDivisionsInToken(text.c_str(), 0, static_cast<int>(text.size()), positions, count,
                                                 accents);
}

// The same separators as in Tokens but without the apostrophe: "don't" is one token here, while
// Tokens splits it, because the steps for contractions work on the form as a whole.
bool IsOneToken(const std::string& text) { return text.find_first_of(" ,;\t?!&.-\"()") == std::string::npos; }

// How many words outside the list each step of the division decides: the
// pronunciation dictionary's entries with an apostrophe (with how many of
// them get the entry's count) and the word list's words.
void ReportSteps(RhymeDictionary& rhymes, SyllableDictionary& syllables, const std::vector<std::string>& words) {
    // Reading a missing key of these maps yields 0, so a step that decided no word still prints a
    // row of zeros.
    std::map<DivisionStep, long> cmu, cmuRight, list;
    for (int i = 0; i < rhymes.mWords.mCount; i++) {
        Word* w = rhymes.mWords.mpItems[i];
        std::string name = Lower(w->mName);
        if (name.find('\'') == std::string::npos || name.find('(') != std::string::npos || !IsOneToken(name)) continue;
        int count = 0;
        DivisionStep step = StepOf(syllables, name, count);
        cmu[step]++;
        cmuRight[step] += count == w->GetNumSyllables();
    }
    for (const std::string& text : words) {
        if (!IsAscii(text) || !IsOneToken(text)) continue;
        int count = 0;
        list[StepOf(syllables, text, count)]++;
    }
    fprintf(gReport, "steps: the step that divides a single token outside the list\n");
    fprintf(gReport, "  %-22s %28s %14s\n", "step", "apostrophe entries (right)", "word list");
    // The rows come from this written list, not from the maps: a step added to DivisionStep is
    // counted above but stays out of the table until it is added here. LIST has its own row at the
    // end, as those tokens are in the list.
    for (DivisionStep step :
         {DivisionStep::WHOLE_FORM, DivisionStep::DROPPED_G, DivisionStep::ELIDED_ER, DivisionStep::LETTER_NAME,
          DivisionStep::SIBILANT_S, DivisionStep::SYLLABIC_TAIL, DivisionStep::CONTRACTION_SPLIT, DivisionStep::SUFFIX,
          DivisionStep::PLURAL, DivisionStep::COMPOUND, DivisionStep::LETTER_RULE}) {
        char right[64];
        snprintf(right, sizeof right, "%ld (%ld)", cmu[step], cmuRight[step]);
        fprintf(gReport, "  %-22s %28s %14ld\n", DivisionStepName(step), right, list[step]);
    }
    fprintf(gReport, "  %-22s %28ld %14ld\n", "(in the list)", cmu[DivisionStep::LIST], list[DivisionStep::LIST]);
}

void ReportWordList(RhymeDictionary& rhymes, SyllableDictionary& syllables, SyllableDictionary& rulesOnly,
                    const std::vector<std::string>& words) {
    long known = 0, count = 0, both = 0, ruleCount = 0, ruleBoth = 0, covered = 0;
    long missPossessive = 0, missTail = 0;
    for (const std::string& text : words) {
        bool isCovered = IsAscii(text);
        // Covered means that each token is either in the syllable list or a tail. "don't" needs
        // "don" to be listed, while "t" is excused. Non-ASCII words are never covered, yet they
        // stay in the total the share is taken of.
        for (const std::string& t : Tokens(text))
            if (!IsTail(t) && !syllables.GetWord(t.c_str())) isCovered = false;
        covered += isCovered;
        if (!IsAscii(text)) continue;
        // From here on the figures are about words that have a pronunciation to compare with;
        // their shares are taken of known, not of the whole list.
        Word* w = rhymes.GetWord(text.c_str());
        if (!w) continue;
        known++;
        LineResult r = Divide(syllables, text);
        count += Right(r, w, false);
        both += Right(r, w, true);
        if (!Right(r, w, true)) {
            // The possessive is tested first and the tail in the else, so a miss is put under one
            // reason at most and the two numbers can be added.
            if (IsSyllabicPossessive(w)) missPossessive++;
            else if (Tokens(text).size() == 1 && IsTail(Tokens(text)[0])) missTail++;
        }
        // The same word through the dictionary without a list, so both pairs of percentages rest
        // on the same words and can be compared directly.
        LineResult rule = Divide(rulesOnly, text);
        ruleCount += Right(rule, w, false);
        ruleBoth += Right(rule, w, true);
    }
    fprintf(gReport, "word list: %zu words, %ld in the pronunciation dictionary\n", words.size(), known);
    fprintf(gReport, "  with the syllable list: right count %.2f%%, right count and stress %.2f%% (%ld)\n",
            Percent(count, known), Percent(both, known), both);
    fprintf(gReport, "  of the %ld others, %ld are a possessive 's said as a syllable, %ld a letter or tail left out\n",
            known - both, missPossessive, missTail);
    fprintf(gReport, "  letter rule alone:      right count %.2f%%, right count and stress %.2f%% (%ld)\n",
            Percent(ruleCount, known), Percent(ruleBoth, known), ruleBoth);
    fprintf(gReport, "  covered by the syllable list (every token listed or a contraction tail): %.2f%% (%ld)\n",
            Percent(covered, static_cast<long>(words.size())), covered);
}

// Moby's divisions of its single words, by lower-case word without hyphens:
// the syllable starts of each of its forms.
std::map<std::string, std::set<std::vector<int>>> ReadMoby(const std::string& path) {
    std::map<std::string, std::set<std::vector<int>>> moby;
    for (const std::string& line : ReadLines(path)) {
        std::string key;
        std::vector<int> starts{0};
        bool ok = !line.empty(), breakPending = false;
        // The bytes are read as unsigned, because a signed char could never equal 0xA5, one of the
        // two syllable separators. With separators after "syl" and "la", "syllable" gives the
        // starts 0, 3 and 5.
        for (unsigned char c : line) {
            if (c == 0xA5 || c == '-') {
                breakPending = true;
            } else if (isalpha(c)) {
                // A start is recorded when the next letter arrives, not at the separator. So a
                // separator at the beginning, at the end or doubled adds no empty syllable.
                if (breakPending && !key.empty() && starts.back() != static_cast<int>(key.size()))
                    starts.push_back(static_cast<int>(key.size()));
                breakPending = false;
                key += static_cast<char>(tolower(c));
            } else {
                // Any other byte, such as a space, a digit or a carriage return, drops the whole
                // line; this is what limits the map to single words.
                ok = false;
            }
        }
        // A set, since one spelling can be divided in several ways: pres-ent gives {0, 4} and
        // pre-sent {0, 3}, both under "present".
        if (ok && !key.empty()) moby[key].insert(starts);
    }
    return moby;
}

void ReportMoby(RhymeDictionary& rhymes, SyllableDictionary& syllables, const std::string& path) {
    auto moby = ReadMoby(path);
    long shared = 0, same = 0, sharedCmu = 0, sameCmu = 0;
    for (int i = 0; i < syllables.mWords.mCount; i++) {
        WordSyllable* e = syllables.mWords.mpItems[i];
        std::string name = e->mName, key;
        // Builds the key as ReadMoby does, in lower case and without hyphens; the two must stay
        // alike or the lookup fails.
        for (char c : name)
            if (c != '-') key += static_cast<char>(tolower(static_cast<unsigned char>(c)));
        auto it = moby.find(key);
        if (it == moby.end()) continue;
        int starts[WordSyllable::MAX_SYLLABLES];
        int n = e->GetSyllables(starts);
        // Equal to any one of Moby's forms is enough.
        bool equal = it->second.count(std::vector<int>(starts, starts + n)) > 0;
        shared++;
        same += equal;
        if (rhymes.GetWord(key.c_str())) {
            sharedCmu++;
            sameCmu += equal;
        }
    }
    fprintf(gReport,
            "division equal to Moby's: %.2f%% of the %ld entries Moby has; "
            "%.2f%% of the %ld of them that are pronunciation-dictionary words\n",
            Percent(same, shared), shared, Percent(sameCmu, sharedCmu), sharedCmu);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && strcmp(argv[1], "--misses") == 0) {
        gListMisses = true;
        // Drops the option so that the folder and file arguments below keep their positions with
        // or without it.
        argc--;
        argv++;
    }
    std::string data = argc > 1 ? argv[1] : std::string(QUORVA_SOURCE_DIR) + "/data";
    std::string wordList = argc > 2 ? argv[2] : "/usr/share/dict/american-english";
    std::string mobyPath = argc > 3 ? argv[3] : "";

    // The order matters: the descriptor of stdout is duplicated first, and then stdout is pointed
    // at /dev/null. The other way round the copy would lead to /dev/null as well and the figures
    // would be lost. Both come before any division runs, so its trace lines cannot mix with the
    // report.
    gReport = fdopen(dup(fileno(stdout)), "w");
    if (!gReport || !freopen("/dev/null", "w", stdout)) return 1;

    RhymeDictionary rhymes((data + "/cmudict.0.7a").c_str());
    SyllableDictionary syllables((data + "/websters.txt").c_str());
    // The path names no list on purpose: this dictionary stands for the letter rule alone in
    // ReportWordList.
    SyllableDictionary rulesOnly("/nonexistent/no-list.txt");
    fprintf(gReport, "entries: %d in cmudict.0.7a, %d in websters.txt\n", rhymes.mWords.mCount,
            syllables.mWords.mCount);
    ReportContractions(rhymes, syllables);
    std::vector<std::string> words = ReadLines(wordList);
    // A missing word list is no failure: the steps table still follows, with zeros in its word
    // list column.
    if (words.empty()) fprintf(gReport, "word list %s: not found\n", wordList.c_str());
    else ReportWordList(rhymes, syllables, rulesOnly, words);
    ReportSteps(rhymes, syllables, words);
    if (!mobyPath.empty()) ReportMoby(rhymes, syllables, mobyPath);
    fclose(gReport);
    return 0;
}
