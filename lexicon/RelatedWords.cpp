#include "RelatedWords.h"

#include "RhymeFinder.h"

#include <algorithm>
#include <cctype>

namespace {

// How close each relation is, in Thesaurus::Relation's order. Hyponyms
// (coffee -> espresso) and parts (cup -> handle) serve a theme as well as
// broader words; a topic is loose.
const float kWeight[Thesaurus::kRelations] = {
    1.0f,  // Synonym
    0.7f,  // Hypernym
    0.8f,  // Hyponym
    0.8f,  // Similar
    0.7f,  // Derived
    0.7f,  // Part
    0.5f,  // Topic
    0.6f,  // Gloss
    0.6f,  // Coordinate
    0.6f,  // GlossedBy
};
// How much a link counts by how common the sense is that it comes from
// (Thesaurus::Link::sense): words like "cup" are cups to drink from before
// they are golf holes or trophies, and "take" is linked to money only by a
// rare sense of it.
const float kSenseWeight[Thesaurus::kRarestSense + 1] = {1.0f, 0.85f, 0.6f, 0.4f};
// A word two steps away counts this share of the path's two weights.
const float kSecondStep = 0.3f;
// Words with more links than this (small, world, plant) say little about a
// theme: they weigh half as a first step and are not passed through.
const int kHubLinks = 200;
// One theme word gives a word at most this much, however many paths lead there.
const float kMaxPerThemeWord = 1.5f;
// Paths of two steps give a word at most this much in all: many of them
// (money -> good, through goods, payment, commerce...) must not lift a word
// above one that a main sense links directly.
const float kMaxSecondSteps = 1.0f;

// Regular endings tried in order when a word is not in the thesaurus itself.
struct Ending {
    const char* suffix;
    const char* replacement;
};
const Ending kEndings[] = {{"ies", "y"}, {"ied", "y"}, {"es", ""},   {"s", ""},  {"ed", ""},
                           {"ed", "e"},  {"ing", ""},  {"ing", "e"}, {"er", ""}, {"est", ""}};

}  // namespace

namespace {

RelatedWords::Facts FactsOf(const Thesaurus& thesaurus, RhymeDictionary& dictionary,
                            const WordFrequencies* frequencies) {
    size_t count = static_cast<size_t>(thesaurus.Size());
    RelatedWords::Facts facts(count);
    int last = dictionary.mWords.mCount - 1;
    for (size_t i = 0; i < count; ++i) {
        std::string name(thesaurus.Name(static_cast<int>(i)));
        int entry = dictionary.BinarySearch(name.c_str(), 0, last);
        if (entry < 0 || (frequencies && frequencies->IsHidden(entry, false))) continue;  // never a related word
        const Word& word = *dictionary.mWords.mpItems[entry];
        facts.syllables[i] = static_cast<int8_t>(word.GetNumSyllables());
        facts.stress[i] = RhymeFinder::StressPattern(word);
        if (frequencies && frequencies->IsLoaded()) {
            facts.rank[i] = frequencies->Rank(entry);
            facts.ordinary[i] = frequencies->IsOrdinary(entry) ? 1 : 0;
        }
    }
    return facts;
}

}  // namespace

RelatedWords::RelatedWords(const Thesaurus& thesaurus, RhymeDictionary& dictionary, const WordFrequencies* frequencies)
    : RelatedWords(thesaurus, FactsOf(thesaurus, dictionary, frequencies)) {}

RelatedWords::RelatedWords(const Thesaurus& thesaurus, Facts facts) : mThesaurus(thesaurus), mFacts(std::move(facts)) {
    size_t count = static_cast<size_t>(thesaurus.Size());
    if (mFacts.syllables.size() != count) mFacts = Facts(count);  // facts for another thesaurus say nothing
}

int RelatedWords::Resolve(std::string_view word) const {
    if (word.empty() || word.size() > Thesaurus::kMaxWordLength) return -1;
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    int index = mThesaurus.Find(lower);
    if (index >= 0) return index;
    for (const Ending& ending : kEndings) {
        size_t suffix = std::char_traits<char>::length(ending.suffix);
        if (lower.size() < suffix + 2 || lower.compare(lower.size() - suffix, suffix, ending.suffix) != 0) continue;
        std::string stem = lower.substr(0, lower.size() - suffix) + ending.replacement;
        if ((index = mThesaurus.Find(stem)) >= 0) return index;
        // stopped -> stop, running -> run
        size_t n = stem.size();
        if (n >= 3 && stem[n - 1] == stem[n - 2] && (index = mThesaurus.Find(stem.substr(0, n - 1))) >= 0) return index;
    }
    return -1;
}

std::vector<std::string> RelatedWords::ThemeWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= text.size() && words.size() < kMaxThemeWords; ++i) {
        unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalpha(c) && c < 0x80) {
            if (word.size() < Thesaurus::kMaxWordLength) word += static_cast<char>(std::tolower(c));
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

void RelatedWords::AddNeighbours(int from, float weight, bool secondStep, std::vector<float>& scores) const {
    auto add = [&](const Thesaurus::Link& link) {
        float w =
            kWeight[static_cast<int>(link.relation)] * kSenseWeight[std::min<int>(link.sense, Thesaurus::kRarestSense)];
        if (mThesaurus.LinkCount(static_cast<int>(link.word)) > kHubLinks) w *= 0.5f;
        if (secondStep) scores[link.word] += kSecondStep * weight * w;
        else scores[link.word] = std::max(scores[link.word], w);
    };
    for (const Thesaurus::Link* l = mThesaurus.LinksBegin(from); l != mThesaurus.LinksEnd(from); ++l) add(*l);
    for (const Thesaurus::Link* l = mThesaurus.GlossedByBegin(from); l != mThesaurus.GlossedByEnd(from); ++l) add(*l);
}

namespace {

// Every word one step from `from`, once or more.
template <typename Visit>
void ForEachNeighbour(const Thesaurus& thesaurus, int from, Visit visit) {
    for (const Thesaurus::Link* l = thesaurus.LinksBegin(from); l != thesaurus.LinksEnd(from); ++l)
        visit(static_cast<int>(l->word));
    for (const Thesaurus::Link* l = thesaurus.GlossedByBegin(from); l != thesaurus.GlossedByEnd(from); ++l)
        visit(static_cast<int>(l->word));
}

}  // namespace

std::vector<float> RelatedWords::Scores(const std::vector<std::string>& theme) const {
    size_t count = static_cast<size_t>(mThesaurus.Size());
    std::vector<float> total(count, 0.0f);
    std::vector<float> direct(count), scores(count);
    std::vector<int> themeIndices;
    for (const std::string& word : theme) {
        int index = Resolve(word);
        if (index < 0 || std::find(themeIndices.begin(), themeIndices.end(), index) != themeIndices.end()) continue;
        themeIndices.push_back(index);
        std::fill(direct.begin(), direct.end(), 0.0f);
        AddNeighbours(index, 1.0f, false, direct);
        std::fill(scores.begin(), scores.end(), 0.0f);
        // Each word one step away passes its links on once, however many
        // relations lead to it.
        std::vector<int> middles;
        ForEachNeighbour(mThesaurus, index, [&](int middle) { middles.push_back(middle); });
        std::sort(middles.begin(), middles.end());
        middles.erase(std::unique(middles.begin(), middles.end()), middles.end());
        for (int middle : middles)
            if (mThesaurus.LinkCount(middle) <= kHubLinks)
                AddNeighbours(middle, direct[static_cast<size_t>(middle)], true, scores);
        for (size_t i = 0; i < count; ++i)
            total[i] += std::min(direct[i] + std::min(scores[i], kMaxSecondSteps), kMaxPerThemeWord);
    }
    for (int index : themeIndices) total[static_cast<size_t>(index)] = 0.0f;
    return total;
}

int RelatedWords::Band(float score) { return static_cast<int>(score * 4.0f); }

bool RelatedWords::Before(int a, float scoreA, int b, float scoreB) const {
    if (Band(scoreA) != Band(scoreB)) return Band(scoreA) > Band(scoreB);
    size_t i = static_cast<size_t>(a), j = static_cast<size_t>(b);
    const std::vector<uint8_t>& ordinary = mFacts.ordinary;
    const std::vector<int>& rank = mFacts.rank;
    if (ordinary[i] != ordinary[j]) return ordinary[i] > ordinary[j];
    if (rank[i] != rank[j]) return rank[j] == 0 || (rank[i] != 0 && rank[i] < rank[j]);
    return a < b;
}

std::vector<RelatedWords::Entry> RelatedWords::Find(const std::vector<std::string>& theme, size_t limit) const {
    std::vector<float> scores = Scores(theme);
    // Names and rare words are no related words a lyric uses; without the
    // frequency list's judgement every word is listed.
    const bool anyOrdinary = std::find(mFacts.ordinary.begin(), mFacts.ordinary.end(), 1) != mFacts.ordinary.end();
    std::vector<int> found;
    for (size_t i = 0; i < scores.size(); ++i)
        if (scores[i] > 0.0f && mFacts.syllables[i] >= 0 && (mFacts.ordinary[i] || !anyOrdinary))
            found.push_back(static_cast<int>(i));
    auto before = [&](int a, int b) {
        return Before(a, scores[static_cast<size_t>(a)], b, scores[static_cast<size_t>(b)]);
    };
    size_t kept = std::min(limit, found.size());
    std::partial_sort(found.begin(), found.begin() + static_cast<long>(kept), found.end(), before);
    std::vector<Entry> entries;
    for (size_t i = 0; i < kept; ++i) entries.push_back(MakeEntry(found[i], scores[static_cast<size_t>(found[i])]));
    return entries;
}

RelatedWords::Entry RelatedWords::MakeEntry(int index, double score) const {
    size_t i = static_cast<size_t>(index);
    return Entry{std::string(mThesaurus.Name(index)),
                 score,
                 std::max<int>(0, mFacts.syllables[i]),
                 mFacts.stress[i],
                 mFacts.rank[i],
                 mFacts.ordinary[i] != 0};
}
