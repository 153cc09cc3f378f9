#include "SyllableDictionary.h"

#include "Apostrophe.h"
#include "AsciiLetters.h"
#include "ApostropheForms.h"
#include "ApostrophePieces.h"
#include "Initials.h"
#include "LetterNames.h"
#include "CompoundSplitter.h"
#include "DataFolder.h"
#include "ListDamage.h"
#include "FileManip.h"
#include "NumeralDivision.h"
#include "TerminalText.h"
#include "WordFolding.h"
#include "WordListFile.h"
#include "WordTokens.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <strings.h>
#include <utility>

namespace {

using AsciiLetters::IsLetter;
using AsciiLetters::Lower;

bool IsVowelLetter(char c) {  // either case
    c = Lower(c);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool IsDOrT(char c) {  // either case
    c = Lower(c);
    return c == 'd' || c == 't';
}

// The letter pairs that sound as one consonant; `a` and `b` are lower case.
bool IsDigraph(char a, char b) {
    static const char* const digraphs[] = {"ch", "sh", "th", "ph", "ck", "ng", "wh"};
    for (const char* d : digraphs)
        if (a == d[0] && b == d[1]) return true;
    return false;
}

// Collects the syllable starts of the letter-pattern rule: at most `limit`
// of them, the first (0) included.
class StartCollector {
public:
    StartCollector(int* starts, int limit) : mpStarts(starts), mLimit(limit), mCount(1) { starts[0] = 0; }
    bool Full() const { return mCount >= mLimit; }
    void Store(int position) {
        if (!Full()) mpStarts[mCount++] = position;
    }

private:
    int* mpStarts;
    int mLimit;
    int mCount;
};

// A word as the letter-pattern rule reads it: its letters in lower case, a
// mark for each (C a consonant, V the first vowel of a run, 2 a vowel that
// begins a syllable of its own inside a run, 1 one that does not), the
// syllables its vowels make and where an "-ing" or "-ed" begins.
struct LetterPattern {
    std::string letters;
    std::string marks;
    int syllables = 0;
    int suffix = -1;  // where "-ing" or "-ed" begins (below 1: neither)
    bool ing = false;
    bool ed = false;
    int used = 0;  // the letters sung: all but a silent final e

    explicit LetterPattern(const char* word) : letters(word) {
        for (char& c : letters) c = Lower(c);
        suffix = FileManip::EndsIn(letters.c_str(), "ing");
        ing = suffix >= 1;
        if (!ing) {
            suffix = FileManip::EndsIn(letters.c_str(), "ed");
            ed = suffix >= 1;
        }
        MarkVowelRuns();
        used = static_cast<int>(letters.size());
        // A silent final "e" after a consonant other than "l" ('make', not 'table').
        if (used >= 2 && letters[used - 1] == 'e' && marks[used - 2] == 'C' && letters[used - 2] != 'l') {
            syllables--;
            used--;
        }
    }

    char At(int i) const { return letters[static_cast<size_t>(i)]; }
    char Mark(int i) const { return marks[static_cast<size_t>(i)]; }

private:
    void MarkVowelRuns() {
        const int length = static_cast<int>(letters.size());
        bool inVowelRun = false;
        for (int k = 0; k < length; k++) {
            const char c = At(k);
            const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
            char mark = 'C';
            if (vowel && !inVowelRun) {
                mark = 'V';
                syllables++;
            } else if (vowel) {
                const bool splitsAfterI = At(k - 1) == 'i' && (c == 'a' || c == 'o' || c == 'u') &&
                                          (k == length - 1 || k < 2 || letters.compare(k - 2, 4, "tion") != 0);
                const bool quiet = c == 'e' && At(k - 1) == 'i' && k > 2 && At(k - 2) == 'u';
                mark = splitsAfterI || quiet ? '2' : '1';
                if (mark == '2') syllables++;
            }
            inVowelRun = vowel;
            marks += mark;
        }
    }
};

// Between two consonants ('hap|py'), minding digraphs and the suffix.
void SplitBetweenConsonants(const LetterPattern& w, StartCollector& found) {
    const int last = w.used - 1;
    if (last <= 2 || w.syllables < 2) return;
    for (int i = 2; i <= last - 1 && !found.Full(); i++) {
        if (w.Mark(i - 1) != 'C' || w.Mark(i) != 'C') continue;
        if (IsDigraph(w.At(i - 1), w.At(i))) continue;
        if (i == w.suffix - 1) {
            if (!(w.ed && !IsDOrT(w.At(i)))) found.Store(w.At(i - 1) == w.At(i) ? i : i + 1);
            return;
        }
        if (w.Mark(i - 2) == 'C' || (i == w.used - 2 && w.Mark(i + 1) == 'C')) {
            if (IsDigraph(w.At(i - 2), w.At(i - 1))) found.Store(i);
        } else {
            found.Store(i);
        }
    }
}

// Before a single consonant between vowels ('ba|by'), before a digraph
// ('mo|ther'), after a consonant that follows a split vowel ('pi|an|o').
void SplitBeforeConsonant(const LetterPattern& w, StartCollector& found) {
    for (int j = 2; j <= w.used - 1 && !found.Full(); j++) {
        if (w.Mark(j - 1) == 'C' && (w.Mark(j - 2) == 'V' || w.Mark(j - 2) == '1') && w.Mark(j) == 'V') {
            if (j != w.suffix) found.Store(j - 1);
            else if (w.ing || (w.ed && IsDOrT(w.At(w.suffix - 1)))) found.Store(w.suffix);
        } else if (j > 2 && w.Mark(j) == 'V' && IsDigraph(w.At(j - 2), w.At(j - 1))) {
            found.Store(j - 2);
        } else if (w.Mark(j - 1) == 'C' && w.Mark(j) == 'V' && w.Mark(j - 2) == '2') {
            found.Store(j);
        }
    }
}

// A consonant before "le" ('crum|ble').
void SplitBeforeLe(const LetterPattern& w, StartCollector& found) {
    for (int m = 1; m <= w.used - 3 && !found.Full(); m++)
        if (w.At(m + 1) == 'l' && w.At(m + 2) == 'e' && w.Mark(m) == 'C') found.Store(m);
}

// Split vowels ('qui|et').
void SplitInsideVowelRun(const LetterPattern& w, StartCollector& found) {
    for (int m = 1; m <= w.used - 1 && !found.Full(); m++)
        if (w.Mark(m) == '2') found.Store(m);
}

}  // namespace

// ------------------------------------------------------------------ the list

SyllableDictionary::SyllableDictionary() {
    Load((DataFolder::ForThisProgram() + "/data/websters.txt").c_str());
    std::string error;
    if (!mElastic.Load(ElasticWords::DefaultPath(), error)) TerminalText::Tell(error + ": every word counts one way");
    // Read now rather than at the first compound, which comes while typing.
    mCommonPath = DataFolder::ForThisProgram() + "/data/wordfreq.txt";
    LoadCommonWords();
}

void SyllableDictionary::LoadCommonWords() {
    if (mCommonPath.empty()) return;
    std::string error;
    if (!mCommon.Load(mCommonPath, error)) TerminalText::Tell(error + ": compounds take any listed word as a part");
    mCommonPath.clear();
}

bool SyllableDictionary::IsCommonPart(const char* word, int length) {
    LoadCommonWords();
    return mCommon.Contains(word, length);
}

SyllableDictionary::SyllableDictionary(const char* path) { Load(path); }

void SyllableDictionary::TakeListFrom(SyllableDictionary& other) {
    mWords.Swap(other.mWords);
    mBlocks.Swap(other.mBlocks);
    mDamage.swap(other.mDamage);
    EntriesChanged();  // the memo may remember the empty list's "not listed"
    other.EntriesChanged();
    std::swap(mElastic, other.mElastic);
    std::swap(mCommon, other.mCommon);
    std::swap(mCommonPath, other.mCommonPath);
}

void SyllableDictionary::EntriesChanged() {
    mFound.Forget();
    mVersion.Changed();
}

SyllableDictionary::~SyllableDictionary() {
    // The entries live in mBlocks, which releases them.
    for (int i = 0; i < mWords.mCount; i++) mWords.mpItems[i]->~WordSyllable();
}

void SyllableDictionary::Load(const char* path) {
    WordListFile file;
    if (!file.Read(path)) return;
    if (file.LineCount() > 0) mWords.SetSize(file.LineCount());
    EntriesChanged();
    // A damaged line is left out and told once; the rest of the list serves.
    ListDamage damage(path);
    int number = 0;
    while (const char* line = file.NextLine()) {
        number++;
        if (line[0] == '\n' || line[0] == '\0') continue;  // a blank line holds nothing to lose
        if (const char* why = WordSyllable::Problem(line)) {
            damage.Add(number, line, why);
            continue;
        }
        if (!WordSyllable::IsOversized(line))
            mWords.Add(new (mBlocks.AllocateArray<WordSyllable>(1)) WordSyllable(line));
    }
    mDamage = damage.Message();
}

namespace {

// strcasecmp against the entry's name without its hyphens, without copying
// the name: lookups run for every word of a line and, for words the list
// lacks, for every part the compound step tries.
int CompareWithName(const char* word, const WordSyllable& entry) {
    const char* name = entry.mName;
    const char* end = name + WordSyllable::MAX_NAME;
    for (;; word++, name++) {
        while (name < end && *name == '-') name++;
        unsigned char a = static_cast<unsigned char>(Lower(*word));
        unsigned char b = name < end ? static_cast<unsigned char>(Lower(*name)) : 0;
        if (a != b || a == 0) return a - b;
    }
}

}  // namespace

namespace {

// The syllable of a user entry's division ("every ev.ER.y 0") written in
// capitals while another holds a small letter: the one the word may drop;
// -1 for none.
int OptionalSyllable(const char* line) {
    const char* division = strchr(line, ' ');
    if (!division) return -1;
    division++;
    int syllable = 0, marked = -1;
    bool small = false, capitalsOnly = true, letters = false;
    for (const char* p = division;; p++) {
        if (*p == '.' || *p == ' ' || *p == '\0') {
            if (letters && capitalsOnly && marked < 0) marked = syllable;
            syllable++;
            capitalsOnly = true;
            letters = false;
            if (*p != '.') break;
        } else if (*p >= 'a' && *p <= 'z') {
            small = true;
            capitalsOnly = false;
            letters = true;
        } else if (*p >= 'A' && *p <= 'Z') {
            letters = true;
        }
    }
    return small ? marked : -1;
}

std::string UserKey(const char* word) {
    std::string key;
    for (const char* p = word; *p; p++)
        if (*p != '-') key += Lower(*p);
    return key;
}

}  // namespace

void SyllableDictionary::SetUserWord(const char* line) {
    auto entry = std::make_unique<WordSyllable>(line);
    char name[WordSyllable::MAX_NAME + 1];
    entry->GetName(name);
    mElastic.SetUserWord(name, entry->mNumSyllables, OptionalSyllable(line));
    mUserWords[UserKey(name)] = std::move(entry);
    mVersion.Changed();
}

bool SyllableDictionary::HasUserWord(const char* word) const {
    if (mUserWords.empty()) return false;
    return mUserWords.count(UserKey(word)) || mUserWords.count(UserKey(WordFolding(word).Text()));
}

WordSyllable* SyllableDictionary::GetWord(const char* word) {
    if (!mUserWords.empty()) {
        auto found = mUserWords.find(UserKey(word));
        if (found != mUserWords.end()) return found->second.get();
    }
    const WordFolding folded(word);
    if (folded.Text() != word) {
        word = folded.Text();
        auto found = mUserWords.find(UserKey(word));  // the user's entry of the plain spelling
        if (found != mUserWords.end()) return found->second.get();
    }
    return mFound.Lookup(word, [this](const char* w) {
        const int found = BinarySearch(w, 0, mWords.mCount - 1);
        return found < 0 ? nullptr : mWords.mpItems[found];
    });
}

int SyllableDictionary::BinarySearch(const char* word, int lo, int hi) {
    if (hi < lo) return -1;
    WordSyllable** first = mWords.mpItems + lo;
    WordSyllable** last = mWords.mpItems + hi + 1;
    WordSyllable** found = std::lower_bound(
        first, last, word, [](const WordSyllable* entry, const char* w) { return CompareWithName(w, *entry) > 0; });
    return found != last && CompareWithName(word, **found) == 0 ? static_cast<int>(found - mWords.mpItems) : -1;
}

// ------------------------------------------------------------------ lines

bool SyllableDictionary::StartsBeforeItsWord(const char* line, int position) {
    return StartsBeforeItsWord(line, line ? strlen(line) : 0, position);
}

bool SyllableDictionary::StartsBeforeItsWord(const char* line, size_t length, int position) {
    if (position < 0) return true;
    if (!line || static_cast<size_t>(position) >= length) return false;
    return WordTokens::IsSeparatorAt(line, position);
}

void SyllableDictionary::GetSyllableDivisionsInLine(const char* line, int* positions, int& count, AccentType* accents) {
    count = 0;
    // Divided as the list spells ("café" as "cafe", "don’t" as "don't");
    // the starts are then given in the line's own bytes.
    const WordFolding folded(line);
    line = folded.Text();
    const size_t length = strlen(line);
    size_t at = 0, start = 0;
    while (WordTokens::Next(line, length, at, start))
        GetSyllableDivisionsInToken(line, static_cast<int>(start), static_cast<int>(at - start), positions, count,
                                    accents);
    for (int k = 0; k < count; k++) positions[k] = folded.OriginalOffset(positions[k]);
}

DivisionStep SyllableDictionary::GetSyllableDivisionsInToken(const char* line, int offset, int length, int* positions,
                                                             int& count, AccentType* accents) {
    const char* token = line + offset;
    if (NumeralDivision(*this).Divide(line, offset, length, positions, count, accents)) return DivisionStep::NUMERAL;
    if (Initials::IsInitial(line, offset, length)) {
        int starts[MAX_WORD_SYLLABLES];
        int accent = -1;
        const int syllables = LetterNames::Divide(token[0], starts, accent);
        if (mTrace) printf("Accented syllable: %d\n", accent);
        AddWord(starts, syllables, accent, offset, nullptr, 0, positions, count, accents);
        return DivisionStep::LETTER_NAME;
    }
    bool hasApostrophe = false;
    for (int i = 0; i < length && !hasApostrophe; i++) hasApostrophe = Apostrophe::LengthAt(token + i) > 0;
    if (!hasApostrophe) return DivideLetters(line, offset, length, positions, count, accents);

    // The form: the token's letters and apostrophes, and where each lies.
    char form[MAX_WORD_LETTERS + 1];
    int byteOf[MAX_WORD_LETTERS + 1];
    int size = 0;
    bool hasLetter = false;
    for (int i = 0; i < length && size < MAX_WORD_LETTERS;) {
        int apostrophe = Apostrophe::LengthAt(token + i);
        if (apostrophe > 0 || IsLetter(token[i])) {
            hasLetter = hasLetter || apostrophe == 0;
            byteOf[size] = i;
            form[size++] = apostrophe > 0 ? Apostrophe::kNormal : token[i];
        }
        i += apostrophe > 0 ? apostrophe : 1;
    }
    form[size] = '\0';

    int starts[MAX_WORD_SYLLABLES];
    int syllables = 0;
    int accent = -1;
    for (int& s : starts) s = -1;
    DivisionStep step = hasLetter ? ApostropheForms(*this).Divide(form, starts, syllables, accent) : DivisionStep::NONE;
    if (step != DivisionStep::NONE) {
        if (mTrace) printf("Accented syllable: %d\n", accent);
        AddWord(starts, syllables, accent, offset, byteOf, size, positions, count, accents);
        return step;
    }
    // The contraction tails: each piece between apostrophes is divided alone.
    bool leading = true;
    for (int i = 0; i < length;) {
        int apostrophe = Apostrophe::LengthAt(token + i);
        if (apostrophe > 0) {
            i += apostrophe;
            leading = false;
            continue;
        }
        int start = i;
        while (i < length && Apostrophe::LengthAt(token + i) == 0) i++;
        int after = i;
        while (after < length && Apostrophe::LengthAt(token + after) > 0) after += Apostrophe::LengthAt(token + after);
        DividePiece(line, offset + start, i - start, leading, after < length ? token[after] : '\0', positions, count,
                    accents);
    }
    return DivisionStep::CONTRACTION_SPLIT;
}

void SyllableDictionary::DividePiece(const char* line, int offset, int length, bool leading, char next, int* positions,
                                     int& count, AccentType* accents) {
    const int before = count;
    DivideLetters(line, offset, length, positions, count, accents);  // also for its trace line
    const ApostrophePieces::Kind kind = ApostrophePieces::Of(line + offset, length, leading, next);
    if (kind == ApostrophePieces::Kind::WORD) return;
    if (kind == ApostrophePieces::Kind::LEADING_WORD &&
        (count > before || !ApostrophePieces::HasVowel(line + offset, length)))
        return;
    count = before;
    if (kind == ApostrophePieces::Kind::TAIL) return;
    int first = 0;  // the piece's first letter
    while (first < length && !IsLetter(line[offset + first])) first++;
    const int start[] = {first};
    // Stressed when it is the word itself ("Re's"), not a sung letter or "and".
    const int accent = kind == ApostrophePieces::Kind::LEADING_WORD ? 0 : -1;
    AddWord(start, 1, accent, offset, nullptr, 0, positions, count, accents);
}

DivisionStep SyllableDictionary::DivideLetters(const char* line, int offset, int length, int* positions, int& count,
                                               AccentType* accents) {
    // The word is the letters; a longer token is divided by its first
    // MAX_WORD_LETTERS letters.
    char word[MAX_WORD_LETTERS + 1];
    int letters = 0;
    for (int i = 0; i < length && letters < MAX_WORD_LETTERS; i++)
        if (IsLetter(line[offset + i])) word[letters++] = line[offset + i];
    word[letters] = '\0';

    int starts[MAX_WORD_SYLLABLES];
    int syllables = 0;
    int accent = -1;
    DivisionStep step = DivideWord(word, starts, syllables, accent);
    if (mTrace) printf("Accented syllable: %d\n", accent);
    AddWord(starts, syllables, accent, offset, nullptr, 0, positions, count, accents);
    return step;
}

void SyllableDictionary::AddWord(const int* starts, int syllables, int accent, int offset, const int* byteOf,
                                 int formSize, int* positions, int& count, AccentType* accents) {
    for (int j = 0; j < syllables && count < MAX_LINE_SYLLABLES; j++, count++) {
        int start = starts[j];
        // A list entry may mark starts past the form's end; they stay as
        // they are, as for a token of letters only.
        positions[count] = offset + (byteOf && start >= 0 && start < formSize ? byteOf[start] : start);
        if (syllables == 1) accents[count] = accent == 0 ? ACCENT_SINGLE : ACCENT_NONE;
        else accents[count] = j == accent ? ACCENT_PRIMARY : ACCENT_NONE;
    }
}

// ------------------------------------------------------------------ words

void SyllableDictionary::GetSyllableDivisions(const char* word, int* starts, int& count, int& accent) {
    DivideWord(word, starts, count, accent);
}

DivisionStep SyllableDictionary::DivideWord(const char* word, int* starts, int& count, int& accent) {
    if (!word || !word[0]) {
        count = 0;
        if (mTrace) printf("Problem with word provided\n");
        return DivisionStep::NONE;
    }
    for (int i = 0; i < MAX_WORD_SYLLABLES; i++) starts[i] = -1;
    accent = -1;

    if (WordSyllable* entry = GetWord(word)) {
        count = entry->GetSyllables(starts);
        accent = entry->mAccent;
        return DivisionStep::LIST;
    }

    static const struct {
        const char* suffix;
        bool allowDouble;
    } suffixes[] = {{"ing", true}, {"er", true}, {"ed", true}, {"ly", false}};
    for (const auto& s : suffixes) {
        GetSyllableDivisionsSuffix(word, starts, count, accent, s.suffix, s.allowDouble);
        if (count > 0) return DivisionStep::SUFFIX;
    }

    // Plurals: the stem's entry, and "es" as a syllable of its own after a
    // consonant other than "r" ('horses', 'makes' but not 'cares', 'goes').
    int length = static_cast<int>(strlen(word));
    if (length > 2 && word[length - 1] == 's' && word[length - 2] != 's') {
        GetSyllableDivisionsSuffix(word, starts, count, accent, "s", false);
        if (count > 0) {
            if (length > 3 && word[length - 2] == 'e' && !IsVowelLetter(word[length - 3]) && word[length - 3] != 'r' &&
                count < MAX_WORD_SYLLABLES)
                starts[count++] = length - 2;
            return DivisionStep::PLURAL;
        }
    }

    // Only words no other step knows get here, so lines of listed words
    // never pay for the search of a split.
    if (CompoundSplitter(*this).Divide(word, starts, count, accent)) return DivisionStep::COMPOUND;

    for (int i = 0; i < MAX_WORD_SYLLABLES; i++) starts[i] = -1;  // the rule leaves unfound starts alone
    accent = -1;
    GetSyllableDivisions2(word, starts, count);
    accent = count == 1 ? 0 : GetAccent2(word, starts, count);
    return DivisionStep::LETTER_RULE;
}

bool SyllableDictionary::IsListed(const char* word) {
    if (!word || !word[0]) return false;
    int starts[MAX_WORD_SYLLABLES];
    int count = 0, accent = -1;
    const DivisionStep step = DivideWord(word, starts, count, accent);
    return step != DivisionStep::LETTER_RULE && step != DivisionStep::NONE;
}

void SyllableDictionary::GetSyllableDivisionsSuffix(const char* word, int* starts, int& count, int& accent,
                                                    const char* suffix, bool allowDouble) {
    count = -1;
    int p = FileManip::EndsCaseIn(word, suffix);
    if (p <= 0) return;
    // No name is longer than MAX_NAME, so a longer stem is not in the list.
    char stem[WordSyllable::MAX_NAME + 1];
    bool isEd = strcasecmp(suffix, "ed") == 0;
    bool addsSyllable = strlen(suffix) > 1;

    WordSyllable* entry = nullptr;
    int suffixStart = p;
    char stemEnd = word[p - 1];
    if (p <= WordSyllable::MAX_NAME) {
        FileManip::SubStr(word, 0, p - 1, stem);
        entry = GetWord(stem);
    }
    if (!entry && allowDouble && p > 2 && Lower(word[p - 2]) == Lower(word[p - 1]) && p - 1 <= WordSyllable::MAX_NAME) {
        FileManip::SubStr(word, 0, p - 2, stem);
        entry = GetWord(stem);
        suffixStart = p - 1;  // the doubled letter begins the suffix's syllable
        stemEnd = word[p - 2];
    }
    if (!entry) return;

    count = entry->GetSyllables(starts);
    accent = entry->mAccent;
    if (addsSyllable && (!isEd || IsDOrT(stemEnd)) && count < MAX_WORD_SYLLABLES) starts[count++] = suffixStart;
}

void SyllableDictionary::GetSyllableDivisions2(const char* word, int* starts, int& count) {
    const LetterPattern pattern(word);
    count = std::min(pattern.syllables, static_cast<int>(MAX_WORD_SYLLABLES));
    StartCollector found(starts, count);
    SplitBetweenConsonants(pattern, found);
    SplitBeforeConsonant(pattern, found);
    SplitBeforeLe(pattern, found);
    SplitInsideVowelRun(pattern, found);
    std::sort(starts, starts + count);  // starts not found keep their -1 and come first
}

int SyllableDictionary::GetAccent2(const char* word, int* /*starts*/, int count) {
    static const struct {
        const char* endings[13];
        int fromEnd;  // result is count - fromEnd
    } rules[] = {
        {{"er", "ly"}, -1},
        {{"ial", "cian", "ic", "ics", "ion", "ish"}, 2},
        {{"able", "ery", "ian", "ible", "ia", "ient", "ious", "osis", "ual", "uous", "ior", "ity"}, 3},
        {{"ade", "ee", "ese", "que", "ette", "oon"}, 1},
        {{"cy", "ty", "phy", "gy", "al"}, 3},
    };
    for (const auto& rule : rules)
        for (const char* const* e = rule.endings; *e; e++)
            if (FileManip::EndsCaseIn(word, *e) > 0) return rule.fromEnd < 0 ? 0 : count - rule.fromEnd;
    return 0;
}
