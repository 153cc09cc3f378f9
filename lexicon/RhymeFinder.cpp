#include "RhymeFinder.h"

#include "AsciiLetters.h"
#include "LetterNames.h"
#include "PhoneLookup.h"
#include "WordFrequencies.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <strings.h>
#include <unordered_set>

namespace {

// Consonant families by phone id (PhoneList's rows): consonants of one
// family stand in for each other in a family rhyme. 0: no family, the
// consonant matches only itself.
constexpr int kStops = 1, kFricatives = 2, kNasals = 3, kAffricates = 4;
constexpr int kFamily[PhoneLookup::NUM_PHONES] = {
    0,           0,           0,           0,           0,           0,  // AA AE AH AO AW AY
    kStops,      kAffricates, kStops,      kFricatives,                  // B CH D DH
    0,           0,           0,                                         // EH ER EY
    kFricatives, kStops,      0,           0,           0,               // F G HH IH IY
    kAffricates, kStops,      0,                                         // JH K L
    kNasals,     kNasals,     kNasals,     0,           0,               // M N NG OW OY
    kStops,      0,           kFricatives, kFricatives,                  // P R S SH
    kStops,      kFricatives, 0,           0,                            // T TH UH UW
    kFricatives, 0,           0,           kFricatives, kFricatives,     // V W Y Z ZH
};

// The phones of a rhyming tail, and which of them are vowels.
struct Tail {
    int id[Word::MAX_SYMBOLS];
    bool vowel[Word::MAX_SYMBOLS];
    int n = 0;
};

// Phone ids come from the table, so the row can be read without a check.
bool IsVowelId(int id) { return PhoneList[id].mClass == 0; }

Tail TailOf(const Word& word) {
    Tail tail;
    for (int i = word.mAccentInd; i < word.mNumSymbols; i++) {
        tail.id[tail.n] = word.mpSymbols[i].mPhoneId;
        tail.vowel[tail.n] = IsVowelId(tail.id[tail.n]);
        tail.n++;
    }
    return tail;
}

bool SameFrom(const Tail& x, int i, const Tail& y, int j) {
    if (x.n - i != y.n - j) return false;
    for (; i < x.n; i++, j++)
        if (x.id[i] != y.id[j]) return false;
    return true;
}

// Same vowels in the same places; each consonant the same or of its family.
bool SameVowelsKindredConsonants(const Tail& x, const Tail& y) {
    if (x.n != y.n) return false;
    for (int i = 0; i < x.n; i++) {
        if (x.vowel[i] != y.vowel[i]) return false;
        if (x.id[i] == y.id[i]) continue;
        if (x.vowel[i] || kFamily[x.id[i]] == 0 || kFamily[x.id[i]] != kFamily[y.id[i]]) return false;
    }
    return true;
}

// `longer` is `shorter` with one consonant put in after the stressed vowel.
bool OneConsonantMore(const Tail& shorter, const Tail& longer) {
    if (longer.n != shorter.n + 1 || shorter.id[0] != longer.id[0]) return false;
    int i = 1;
    while (i < shorter.n && shorter.id[i] == longer.id[i]) i++;
    return !longer.vowel[i] && SameFrom(shorter, i, longer, i + 1);
}

bool SameVowelSequence(const Tail& x, const Tail& y) {
    int i = 0, j = 0;
    for (;;) {
        while (i < x.n && !x.vowel[i]) i++;
        while (j < y.n && !y.vowel[j]) j++;
        if (i == x.n || j == y.n) return i == x.n && j == y.n;
        if (x.id[i++] != y.id[j++]) return false;
    }
}

// The same consonants in the same places after the stressed vowel (at
// least one); the vowels are free.
bool SameConsonants(const Tail& x, const Tail& y) {
    if (x.n != y.n) return false;
    bool any = false;
    for (int i = 1; i < x.n; i++) {
        if (x.vowel[i] != y.vowel[i]) return false;
        if (x.vowel[i]) continue;
        if (x.id[i] != y.id[i]) return false;
        any = true;
    }
    return any;
}

// A tail from the finder's own copy of the phones, read in entry order.
Tail TailOfPhones(const uint8_t* phones, uint32_t n) {
    Tail tail;
    for (uint32_t i = 0; i < n; i++) {
        tail.id[i] = phones[i];
        tail.vowel[i] = IsVowelId(phones[i]);
    }
    tail.n = static_cast<int>(n);
    return tail;
}

RhymeType RelationOfTails(const Tail& x, const Tail& y) {
    if (SameFrom(x, 0, y, 0)) return RhymeType::Perfect;
    if (x.id[0] != y.id[0]) return SameConsonants(x, y) ? RhymeType::Consonance : RhymeType::None;
    if (SameVowelsKindredConsonants(x, y)) return RhymeType::Family;
    if (OneConsonantMore(x, y)) return RhymeType::Additive;
    if (OneConsonantMore(y, x)) return RhymeType::Subtractive;
    if (SameVowelSequence(x, y)) return RhymeType::Assonance;
    return RhymeType::None;
}

// Vowels count as one marker, so equal consonant skeletons give equal keys.
uint32_t ConsonantKey(const Word& word) {
    uint32_t key = 2166136261u;
    for (int i = word.mAccentInd + 1; i < word.mNumSymbols; i++) {
        int id = word.mpSymbols[i].mPhoneId;
        key = (key ^ static_cast<uint32_t>(IsVowelId(id) ? 255 : id)) * 16777619u;
    }
    return key;
}

// The tail's vowels in order: every relation but consonance keeps them.
uint32_t VowelKey(const Word& word) {
    uint32_t key = 2166136261u;
    for (int i = word.mAccentInd; i < word.mNumSymbols; i++) {
        int id = word.mpSymbols[i].mPhoneId;
        if (IsVowelId(id)) key = (key ^ static_cast<uint32_t>(id)) * 16777619u;
    }
    return key;
}

// The word without an alternate's counter: READ(1) -> READ.
std::string_view BaseName(const Word& word) {
    std::string_view name(word.mName);
    size_t bracket = name.find('(');
    return bracket == std::string_view::npos || bracket == 0 ? name : name.substr(0, bracket);
}

using AsciiLetters::Lower;

bool IsNear(RhymeType type) { return type >= RhymeType::Family && type <= RhymeType::Consonance; }

// Where in the tail the last stressed vowel starts when its stress is a
// secondary one after the primary (AVATAR: AE V AH T AA2 R, at AA); 0 = none.
uint8_t SecondaryAt(const Word& w) {
    for (int i = w.mNumSymbols - 1; i > w.mAccentInd; i--) {
        const Symbol& s = w.mpSymbols[i];
        if (s.IsVowel() && s.mAccent == 2) return static_cast<uint8_t>(i - w.mAccentInd);
    }
    return 0;
}

// The tail of a word from its last secondary stress, or an empty tail.
Tail SecondaryTail(const Word& w) {
    Tail all = TailOf(w), tail;
    const int at = SecondaryAt(w);
    if (at == 0) return tail;
    for (int i = at; i < all.n; i++) {
        tail.id[tail.n] = all.id[i];
        tail.vowel[tail.n] = all.vowel[i];
        tail.n++;
    }
    return tail;
}

bool SamePhones(const Tail& x, const uint8_t* phones, uint32_t n) {
    if (x.n != static_cast<int>(n)) return false;
    for (uint32_t i = 0; i < n; i++)
        if (x.id[i] != phones[i]) return false;
    return true;
}

bool HasUnderscoreOrDot(const char* name) { return strchr(name, '_') || strchr(name, '.'); }

// Most entries a multisyllabic or phrase section lists.
const size_t kMaxLongRhymes = 24;

}  // namespace

RhymeFinder::RhymeFinder(const RhymeDictionary& dictionary, const WordFrequencies* frequencies)
    : mDictionary(dictionary), mpFrequencies(frequencies) {
    const int n = dictionary.mWords.mCount;
    mTailStart.resize(static_cast<size_t>(n) + 1);
    mTailPhones.reserve(static_cast<size_t>(n) * 4);
    mConsonantKey.resize(static_cast<size_t>(n));
    mVowelKey.resize(static_cast<size_t>(n));
    mSecondaryAt.resize(static_cast<size_t>(n));
    mLetters.resize(static_cast<size_t>(n));
    mNotAWord.resize(static_cast<size_t>(n));
    mAlternate.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        const Word& w = *dictionary.mWords.mpItems[i];
        mTailStart[static_cast<size_t>(i)] = static_cast<uint32_t>(mTailPhones.size());
        for (int p = w.mAccentInd; p < w.mNumSymbols; p++)
            mTailPhones.push_back(static_cast<uint8_t>(w.mpSymbols[p].mPhoneId));
        mConsonantKey[static_cast<size_t>(i)] = ConsonantKey(w);
        mVowelKey[static_cast<size_t>(i)] = VowelKey(w);
        mSecondaryAt[static_cast<size_t>(i)] = SecondaryAt(w);
        mLetters[static_cast<size_t>(i)] = LetterNames::IsSpokenAsLetters(w);
        mNotAWord[static_cast<size_t>(i)] = HasUnderscoreOrDot(w.mName);
        mAlternate[static_cast<size_t>(i)] = BaseName(w).size() != strlen(w.mName);
    }
    mTailStart[static_cast<size_t>(n)] = static_cast<uint32_t>(mTailPhones.size());
    mpMultisyllabic.reset(new MultisyllabicRhymes(dictionary));
}

bool RhymeFinder::Kindred(int a, int b) {
    if (a < 0 || b < 0 || a >= PhoneLookup::NUM_PHONES || b >= PhoneLookup::NUM_PHONES) return false;
    return kFamily[a] != 0 && kFamily[a] == kFamily[b];
}

RhymeType RhymeFinder::Relation(const Word& a, const Word& b) { return RelationOfTails(TailOf(a), TailOf(b)); }

const char* RhymeFinder::TypeName(RhymeType type) {
    switch (type) {
        case RhymeType::Perfect:
            return "perfect";
        case RhymeType::Family:
            return "family";
        case RhymeType::Additive:
            return "additive";
        case RhymeType::Subtractive:
            return "subtractive";
        case RhymeType::Assonance:
            return "assonance";
        case RhymeType::Consonance:
            return "consonance";
        case RhymeType::Multisyllabic:
            return "multisyllabic";
        case RhymeType::Phrase:
            return "phrase";
        case RhymeType::Rare:
            return "rare";
        case RhymeType::None:
            break;
    }
    return "none";
}

std::string RhymeFinder::StressPattern(const Word& word) {
    std::string pattern;
    for (int i = 0; i < word.mNumSymbols; i++)
        if (word.mpSymbols[i].IsVowel()) pattern += static_cast<char>('0' + word.mpSymbols[i].mAccent);
    return pattern;
}

bool RhymeFinder::IsOrdinary(int index) const { return mpFrequencies && mpFrequencies->IsOrdinary(index); }

bool RhymeFinder::IsHidden(int index, const Options& options) const {
    return mpFrequencies && mpFrequencies->IsHidden(index, options.strongLanguage);
}

int RhymeFinder::RankOf(int index) const { return mpFrequencies ? mpFrequencies->Rank(index) : 0; }

RhymeFinder::Entry RhymeFinder::MakeEntry(int index, bool ranked) const {
    const Word& w = *mDictionary.mWords.mpItems[index];
    return Entry{&w,
                 Lower(ranked ? BaseName(w) : std::string_view(w.mName)),
                 w.mNumSyllables,
                 StressPattern(w),
                 RankOf(index),
                 IsOrdinary(index)};
}

// By tier, then ordinary words first, each part by frequency, the uncounted
// last; ties keep the file order. One integer key a candidate: tier,
// ordinary, rank, index.
void RhymeFinder::Rank(std::vector<Candidate>& candidates, bool byFrequency) const {
    if (!byFrequency) return;
    std::vector<std::pair<uint64_t, Candidate>> keyed;
    keyed.reserve(candidates.size());
    for (const Candidate& c : candidates) {
        uint64_t rank = static_cast<uint64_t>(RankOf(c.index));
        if (rank == 0 || rank >= (1u << 30)) rank = (1u << 30) - 1;
        uint64_t rest = IsOrdinary(c.index) ? 0 : 1;
        const uint64_t tier = c.tier;
        keyed.push_back({tier << 62 | rest << 61 | rank << 31 | static_cast<uint64_t>(c.index), c});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); i++) candidates[i] = keyed[i].second;
}

std::vector<RhymeFinder::Section> RhymeFinder::Find(const Word& word, const Options& options) const {
    const Tail query = TailOf(word);
    const uint32_t length = static_cast<uint32_t>(query.n);
    const uint32_t consonants = ConsonantKey(word);
    const uint32_t vowels = VowelKey(word);
    Word* const* words = mDictionary.mWords.mpItems;
    bool hasConsonant = false;  // consonance needs one
    for (int i = 1; i < query.n; i++) hasConsonant = hasConsonant || !query.vowel[i];
    const bool consonance = options.nearRhymes && hasConsonant;
    const bool hideRest = options.commonWordsFirst && mpFrequencies && mpFrequencies->IsLoaded();
    const bool firstScreen = hideRest && options.firstScreen;
    // Letters rhyme with letters only (day is no rhyme for "a").
    const bool noLetters = firstScreen && !LetterNames::IsSpokenAsLetters(word);
    const Tail querySecondary = firstScreen ? SecondaryTail(word) : Tail();  // avatar rhymes on AA R too

    std::vector<Candidate> found[static_cast<int>(RhymeType::None)];
    for (int i = 0, n = mDictionary.mWords.mCount; i < n; i++) {
        size_t k = static_cast<size_t>(i);
        if (firstScreen && (mNotAWord[k] || (noLetters && mLetters[k]))) continue;
        if (IsHidden(i, options)) continue;
        uint32_t start = mTailStart[k], tailLength = mTailStart[k + 1] - start;
        // A last secondary stress rhymes: the entry's on the word's tail, the word's on the entry's.
        const uint8_t at = firstScreen ? mSecondaryAt[k] : 0;
        if ((at && SamePhones(query, &mTailPhones[start + at], tailLength - at)) ||
            (querySecondary.n && SamePhones(querySecondary, &mTailPhones[start], tailLength))) {
            found[static_cast<int>(RhymeType::Perfect)].push_back({i, RhymeType::Perfect, 2});
            continue;
        }
        bool sameVowels = mVowelKey[k] == vowels;
        if (!sameVowels && !(consonance && mConsonantKey[k] == consonants)) continue;
        if (!sameVowels && tailLength != length) continue;
        if (!options.nearRhymes && tailLength != length) continue;
        RhymeType type = RelationOfTails(query, TailOfPhones(&mTailPhones[start], tailLength));
        if (type == RhymeType::Perfect)
            found[static_cast<int>(type)].push_back({i, type, static_cast<uint8_t>(mAlternate[k])});
        else if (options.nearRhymes && type != RhymeType::None) found[static_cast<int>(type)].push_back({i, type});
    }

    // A word is listed once, in its first section; the word itself not at all.
    std::unordered_set<std::string_view> seen{BaseName(word)};
    std::vector<Candidate> rare;  // perfect rhymes that are names or rare spellings
    std::vector<Section> sections;
    for (int t = 0; t <= static_cast<int>(RhymeType::Consonance); t++) {
        RhymeType type = static_cast<RhymeType>(t);
        if (type != RhymeType::Perfect && found[t].empty()) continue;
        bool near = IsNear(type);
        // Unranked perfect rhymes are the dictionary's own list, alternates and all.
        bool dedupe = near || options.commonWordsFirst;
        if (hideRest && (near || firstScreen)) {
            auto notOrdinary = [this](const Candidate& c) { return !IsOrdinary(c.index); };
            if (!near) std::copy_if(found[t].begin(), found[t].end(), std::back_inserter(rare), notOrdinary);
            found[t].erase(std::remove_if(found[t].begin(), found[t].end(), notOrdinary), found[t].end());
        }
        Rank(found[t], options.commonWordsFirst);
        Section section{type, {}};
        for (const Candidate& c : found[t]) {
            if (near && static_cast<int>(section.entries.size()) == kMaxNearRhymes) break;
            if (dedupe && !seen.insert(BaseName(*words[c.index])).second) continue;
            section.entries.push_back(MakeEntry(c.index, dedupe));
        }
        if (type == RhymeType::Perfect || !section.entries.empty()) sections.push_back(std::move(section));
    }
    if (firstScreen && options.longRhymes) AddLongRhymes(word, options, seen, sections);
    if (!rare.empty()) {
        Rank(rare, true);
        Section section{RhymeType::Rare, {}};
        for (const Candidate& c : rare)
            if (seen.insert(BaseName(*words[c.index])).second) section.entries.push_back(MakeEntry(c.index, true));
        bool nothingElse = true;
        for (const Section& other : sections) nothingElse = nothingElse && other.entries.empty();
        section.folded = !options.showRare && !nothingElse;
        if (!section.entries.empty()) sections.push_back(std::move(section));
    }
    return sections;
}

// The multisyllabic rhymes (most syllables matched first, then the most
// frequent) and the phrase rhymes, ordinary words only.
void RhymeFinder::AddLongRhymes(const Word& word, const Options& options, std::unordered_set<std::string_view>& seen,
                                std::vector<Section>& sections) const {
    std::vector<MultisyllabicRhymes::Match> matches = mpMultisyllabic->Find(word);
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [this, &options](const MultisyllabicRhymes::Match& m) {
                                     return !IsOrdinary(m.index) || IsHidden(m.index, options) ||
                                            mLetters[static_cast<size_t>(m.index)];
                                 }),
                  matches.end());
    std::stable_sort(matches.begin(), matches.end(), [this](const auto& a, const auto& b) {
        if (a.syllables != b.syllables) return a.syllables > b.syllables;
        const unsigned rankA = static_cast<unsigned>(RankOf(a.index) - 1),
                       rankB = static_cast<unsigned>(RankOf(b.index) - 1);
        return rankA < rankB;  // unranked (0) last
    });
    Section multisyllabic{RhymeType::Multisyllabic, {}};
    for (const MultisyllabicRhymes::Match& m : matches) {
        if (multisyllabic.entries.size() == kMaxLongRhymes) break;
        if (seen.insert(BaseName(*mDictionary.mWords.mpItems[m.index])).second)
            multisyllabic.entries.push_back(MakeEntry(m.index, true));
    }
    if (!multisyllabic.entries.empty()) sections.push_back(std::move(multisyllabic));
    if (!mPhrasePath.empty() && !mpPhraseList) {
        std::string error;
        mpPhraseList.reset(new PhraseList);
        mpPhraseList->Load(mPhrasePath, error);  // unreadable: the pairs of common words below
    }
    if (mpPhraseList && mpPhraseList->IsLoaded()) return AddPhrases(word, sections);
    if (!PhraseRhymes::CanHavePhrases(word) || !mpFrequencies || !mpFrequencies->IsLoaded()) return;
    if (!mpPhrases) mpPhrases.reset(new PhraseRhymes(mDictionary, *mpFrequencies));
    Section phrases{RhymeType::Phrase, {}};
    for (const PhraseRhymes::Phrase& p : mpPhrases->Find(word, kMaxLongRhymes)) {
        const Entry first = MakeEntry(p.first, true), second = MakeEntry(p.second, true);
        if (first.name == Lower(BaseName(word))) continue;
        phrases.entries.push_back(Entry{first.word, first.name + " " + second.name, first.syllables + second.syllables,
                                        first.stress + second.stress, p.rank, true});
    }
    if (!phrases.entries.empty()) sections.push_back(std::move(phrases));
}

// A phrase of the list as an entry: its words' syllables and stress added
// up, ranked by its rarest word; false when a word is not in the dictionary.
bool RhymeFinder::PhraseEntry(std::string_view phrase, Entry& entry) const {
    Word* const* words = mDictionary.mWords.mpItems;
    const int count = mDictionary.mWords.mCount;
    entry = Entry{nullptr, std::string(phrase), 0, "", 0, true};
    for (size_t start = 0; start <= phrase.size();) {
        size_t end = std::min(phrase.find(' ', start), phrase.size());
        const std::string part(phrase.substr(start, end - start));
        Word* const* at = std::lower_bound(words, words + count, part, [](const Word* w, const std::string& name) {
            return strcasecmp(w->mName, name.c_str()) < 0;
        });
        if (at == words + count || strcasecmp((*at)->mName, part.c_str()) != 0) return false;
        const int index = static_cast<int>(at - words);
        if (!entry.word) entry.word = *at;
        entry.syllables += (*at)->mNumSyllables;
        entry.stress += StressPattern(**at);
        const int rank = RankOf(index);
        entry.rank = rank == 0 || entry.rank < 0 ? -1 : std::max(entry.rank, rank);
        start = end + 1;
    }
    entry.rank = std::max(entry.rank, 0);
    return entry.word != nullptr;
}

// The phrase list's phrases that rhyme with `word` from its main stress.
void RhymeFinder::AddPhrases(const Word& word, std::vector<Section>& sections) const {
    Section phrases{RhymeType::Phrase, {}};
    const std::string self = Lower(BaseName(word));
    for (std::string_view phrase : mpPhraseList->Find(PhraseList::KeyOf(word), self, kMaxLongRhymes)) {
        Entry entry;
        if (PhraseEntry(phrase, entry)) phrases.entries.push_back(std::move(entry));
    }
    if (!phrases.entries.empty()) sections.push_back(std::move(phrases));
}
