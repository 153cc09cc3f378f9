#include "RhymeScheme.h"

#include "EndRhymeRule.h"
#include "EyeRhyme.h"
#include "RhymeFinder.h"
#include "RhymeMatch.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// A parody line is compared with every other line of its letter while there
// are at most this many; in a larger group (a stanza of thousands of lines,
// or one past 26 sounds, which all share Z) with those nearest to it in the
// group, and with a line of the same rhyme sound found by its index.
const int kWholeGroup = 32;
const int kNearby = 16;  // lines of the group looked at on either side

int Size(const std::vector<LineAnalysis>& lines) { return static_cast<int>(lines.size()); }

bool IsBlankAt(const std::vector<LineAnalysis>& lines, int i) {
    return i < 0 || i >= Size(lines) || lines[static_cast<size_t>(i)].blank;
}

// The earlier lines of a stanza that share one last word, or one rhyme key.
struct Sharers {
    int first = -1;                // the first of them
    int last = -1;                 // the latest of them
    std::vector<int> unpartnered;  // those still without a partner
};

using SharerIndex = std::unordered_map<std::string_view, Sharers>;

// The entry of `key` (made empty when new; references into the index stay
// valid), or null for an empty key: one lookup a line and index.
Sharers* EntryOf(SharerIndex& index, const std::string& key) { return key.empty() ? nullptr : &index[key]; }

void Add(Sharers* sharers, int line, bool partnered) {
    if (!sharers) return;
    if (sharers->first < 0) sharers->first = line;
    sharers->last = line;
    if (!partnered) sharers->unpartnered.push_back(line);
}

// Lines that rhyme with a new line are those of the same last word and
// those of the same rhyme key (EndRhymeRule::Rhymes). The new line takes
// the letter of the latest of them and the first of them as its partner;
// each of them still without a partner takes the new line.
void JoinEarlier(Sharers* sharers, int line, std::vector<SchemeMark>& marks, SchemeMark& mark, int& latest) {
    if (!sharers || sharers->first < 0) return;
    if (mark.partner < 0 || sharers->first < mark.partner) mark.partner = sharers->first;
    if (sharers->last > latest) latest = sharers->last;
    for (int j : sharers->unpartnered) {
        SchemeMark& earlier = marks[static_cast<size_t>(j)];
        if (earlier.partner < 0) earlier.partner = line;
    }
    sharers->unpartnered.clear();
}

// The keys a line rhymes on: every pronunciation's (RhymeMatch::Keys), or
// the one rhyme key of a line made without them.
std::vector<std::string_view> KeysOf(const LineAnalysis& line) {
    std::vector<std::string_view> keys(line.rhymeKeys.begin(), line.rhymeKeys.end());
    if (keys.empty() && !line.rhymeKey.empty()) keys.push_back(line.rhymeKey);
    return keys;
}

// The eye-rhyme keys of a line (EyeRhyme): those it is found under, and
// those under which it looks for earlier lines. A weak last syllable looks
// only for stressed ones, so two weak endings never join by spelling.
struct EyeKeys {
    std::vector<std::string> mine, sought;
};

EyeKeys EyeKeysOf(const LineAnalysis& line) {
    EyeKeys eye;
    if (!line.lastWordEntry || line.lastWord.empty()) return eye;
    const EyeRhyme::Keys keys = EyeRhyme::Of(line.lastWord, *line.lastWordEntry);
    if (!keys.stressed.empty()) {
        eye.mine.push_back(keys.stressed);
        eye.sought = {keys.stressed, keys.StressedAsWeak()};
    }
    if (!keys.weak.empty()) {
        eye.mine.push_back(keys.weak);
        eye.sought.push_back(keys.WeakAsStressed());
    }
    return eye;
}

// How many lines of the stanza end on each word and rhyme on each key: a
// line with a perfect partner anywhere in its stanza takes no near rhyme.
class PerfectCounts {
public:
    PerfectCounts(const std::vector<LineAnalysis>& lines, int first, int stop) {
        for (int i = first; i < stop; i++) {
            const LineAnalysis& line = lines[static_cast<size_t>(i)];
            if (line.lastWord.empty()) continue;
            mWords[line.lastWord]++;
            for (std::string_view key : KeysOf(line)) mKeys[key]++;
        }
    }
    bool HasPartner(const LineAnalysis& line) const {
        if (Count(mWords, line.lastWord) > 1) return true;
        for (std::string_view key : KeysOf(line))
            if (Count(mKeys, key) > 1) return true;
        return false;
    }

private:
    using Counts = std::unordered_map<std::string_view, int>;
    static int Count(const Counts& counts, std::string_view key) {
        auto found = counts.find(key);
        return found == counts.end() ? 0 : found->second;
    }
    Counts mWords, mKeys;
};

// Earlier lines of the stanza by the keys on which near rhymes meet
// (RhymeMatch::NearKeys). A near rhyme reaches back this many lines at most,
// so that a stanza of any length costs a few comparisons a line.
const int kNearReach = 4;

class NearIndex {
public:
    void Add(const LineAnalysis& line, int index) {
        for (const std::string& key : Keys(line)) {
            std::vector<int>& lines = mLines[key];
            if (lines.empty() || lines.back() != index) lines.push_back(index);
        }
    }
    // The earlier lines within reach of `index` that share a key with `line`, latest first.
    std::vector<int> Candidates(const LineAnalysis& line, int index) const {
        std::vector<int> found;
        for (const std::string& key : Keys(line)) {
            auto lines = mLines.find(key);
            if (lines == mLines.end()) continue;
            for (auto j = lines->second.rbegin(); j != lines->second.rend() && *j >= index - kNearReach; ++j)
                found.push_back(*j);
        }
        std::sort(found.rbegin(), found.rend());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    static std::vector<std::string> Keys(const LineAnalysis& line) {
        std::vector<std::string> keys;
        for (const Word* w : line.lastWordEntries)
            for (std::string& key : RhymeMatch::NearKeys(*w))
                if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(std::move(key));
        return keys;
    }
    std::unordered_map<std::string, std::vector<int>> mLines;
};

// Joins line `i`, which has no perfect partner in its stanza, to the latest
// earlier line within reach that it nearly rhymes with; returns that line,
// or -1. The earlier line takes `i` as its partner when it has no perfect one.
int JoinNear(const std::vector<LineAnalysis>& lines, const PerfectCounts& counts, const NearIndex& index, int i,
             std::vector<SchemeMark>& marks) {
    const LineAnalysis& line = lines[static_cast<size_t>(i)];
    for (int j : index.Candidates(line, i)) {
        if (marks[static_cast<size_t>(j)].partner >= 0) continue;  // taken: near rhymes pair lines left over
        const RhymeMatch::Result match = EndRhymeRule::Match(lines[static_cast<size_t>(j)], line);
        // Assonance alone, or consonance across the mouth (grain, sun), is too loose to join lines.
        if (match.kind != RhymeKind::Near || match.near == RhymeType::Assonance) continue;
        if (match.near == RhymeType::Consonance && !match.samePlace) continue;
        SchemeMark& mark = marks[static_cast<size_t>(i)];
        mark.partner = j;
        mark.near = true;
        mark.nearType = match.near;
        SchemeMark& earlier = marks[static_cast<size_t>(j)];
        if (earlier.partner < 0 && !counts.HasPartner(lines[static_cast<size_t>(j)])) {
            earlier.partner = i;
            earlier.near = true;
            earlier.nearType = match.near;
        }
        return j;
    }
    return -1;
}

// The parody lines of one letter whose last word is not empty, in order,
// and for a large group an index of them by rhyme sound (the key, or the
// word when it has none), made when first needed.
struct LetterGroup {
    std::vector<int> lines;
    bool indexed = false;  // bySound is made the first time a nearby search fails
    std::unordered_map<std::string_view, std::vector<int>> bySound;  // at most two lines a sound
};

std::string_view Sound(const LineAnalysis& line) {
    return line.rhymeKey.empty() ? std::string_view(line.lastWord) : std::string_view(line.rhymeKey);
}

// What the old whole-group loop finds among group.lines[from, to): the
// first other line, and the first other line that rhymes or nearly does.
void Compare(const std::vector<LineAnalysis>& parody, const LineAnalysis& line, int self, const std::vector<int>& lines,
             size_t from, size_t to, int& firstOther, int& rhyming) {
    for (size_t k = from; k < to && rhyming < 0; k++) {
        const int j = lines[k];
        if (j == self) continue;
        if (firstOther < 0) firstOther = j;
        if (EndRhymeRule::RhymesOrNearly(line, parody[static_cast<size_t>(j)])) rhyming = j;
    }
}

// A rhyming line of a large group: one nearby in the group, or one of the
// same sound anywhere in it.
int RhymingInLargeGroup(const std::vector<LineAnalysis>& parody, const LineAnalysis& line, int self, LetterGroup& group,
                        int& firstOther) {
    const std::vector<int>& lines = group.lines;
    const size_t at = static_cast<size_t>(std::lower_bound(lines.begin(), lines.end(), self) - lines.begin());
    const size_t from = at > static_cast<size_t>(kNearby) ? at - kNearby : 0;
    const size_t to = std::min(lines.size(), at + kNearby + 1);
    int rhyming = -1, nearbyFirst = -1;
    Compare(parody, line, self, lines, from, to, nearbyFirst, rhyming);
    firstOther = lines[0] != self ? lines[0] : lines[1];
    if (rhyming >= 0 || line.lastWord.empty()) return rhyming;
    if (!group.indexed) {
        for (int j : lines) {
            std::vector<int>& same = group.bySound[Sound(parody[static_cast<size_t>(j)])];
            if (same.size() < 2) same.push_back(j);
        }
        group.indexed = true;
    }
    auto same = group.bySound.find(Sound(line));
    if (same == group.bySound.end()) return -1;
    for (int j : same->second)
        if (j != self && EndRhymeRule::Rhymes(line, parody[static_cast<size_t>(j)])) return j;
    return -1;
}

}  // namespace

void RhymeScheme::StanzaAround(const std::vector<LineAnalysis>& original, int index, int& first, int& end) {
    first = index;
    while (first > 0 && !IsBlankAt(original, first - 1)) first--;
    end = index + 1;
    while (end < Size(original) && !IsBlankAt(original, end)) end++;
}

void RhymeScheme::MarkStanza(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                             int first, int end, std::vector<SchemeMark>& originalMarks,
                             std::vector<SchemeMark>& parodyMarks, bool nearRhymes) {
    const int stop = std::min(end, Size(original));
    const PerfectCounts counts(original, first, stop);
    NearIndex nearIndex;
    std::vector<EyeKeys> eyeKeys;  // the index below refers to these strings
    for (int i = first; i < stop; i++) eyeKeys.push_back(EyeKeysOf(original[static_cast<size_t>(i)]));
    SharerIndex byWord, byKey;
    char next = 'A';
    for (int i = first; i < stop; i++) {
        SchemeMark& mark = originalMarks[static_cast<size_t>(i)];
        mark = SchemeMark();
        const LineAnalysis& line = original[static_cast<size_t>(i)];
        if (line.lastWord.empty()) continue;
        int latest = -1;
        Sharers* sameWord = EntryOf(byWord, line.lastWord);
        std::vector<Sharers*> sameKeys;
        for (std::string_view key : KeysOf(line)) sameKeys.push_back(&byKey[key]);
        JoinEarlier(sameWord, i, originalMarks, mark, latest);
        for (Sharers* sharers : sameKeys) JoinEarlier(sharers, i, originalMarks, mark, latest);
        const EyeKeys& eye = eyeKeys[static_cast<size_t>(i - first)];
        for (const std::string& key : eye.sought) JoinEarlier(&byKey[key], i, originalMarks, mark, latest);
        if (latest < 0 && nearRhymes && !counts.HasPartner(line) && !RhymeMatch::IsFunctionWord(line.lastWord))
            latest = JoinNear(original, counts, nearIndex, i, originalMarks);
        if (latest >= 0) {
            mark.letter = originalMarks[static_cast<size_t>(latest)].letter;
        } else {
            mark.letter = next;
            if (next < 'Z') next++;  // a stanza of more than 26 rhyme sounds shares the last letter
        }
        Add(sameWord, i, mark.partner >= 0);
        for (Sharers* sharers : sameKeys) Add(sharers, i, mark.partner >= 0);
        for (const std::string& key : eye.mine) Add(&byKey[key], i, mark.partner >= 0);
        if (!RhymeMatch::IsFunctionWord(line.lastWord)) nearIndex.Add(line, i);
    }
    MarkParody(parody, first, end, originalMarks, parodyMarks);
}

void RhymeScheme::MarkParody(const std::vector<LineAnalysis>& parody, int first, int end,
                             const std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks) {
    const int last = std::min({end, Size(parody), static_cast<int>(originalMarks.size())});
    LetterGroup groups['Z' - 'A' + 1];
    for (int j = first; j < last; j++) {
        const char letter = originalMarks[static_cast<size_t>(j)].letter;
        const LineAnalysis& line = parody[static_cast<size_t>(j)];
        if (!letter || line.lastWord.empty()) continue;
        groups[letter - 'A'].lines.push_back(j);
    }
    for (int i = first; i < std::min(end, Size(parody)); i++) {
        SchemeMark& mark = parodyMarks[static_cast<size_t>(i)];
        mark = SchemeMark();
        if (i >= static_cast<int>(originalMarks.size())) continue;
        mark.letter = originalMarks[static_cast<size_t>(i)].letter;
        if (!mark.letter) continue;
        const LineAnalysis& line = parody[static_cast<size_t>(i)];
        LetterGroup& group = groups[mark.letter - 'A'];
        int firstOther = -1, rhyming = -1;
        if (group.lines.size() <= static_cast<size_t>(kWholeGroup)) {
            Compare(parody, line, i, group.lines, 0, group.lines.size(), firstOther, rhyming);
        } else {
            rhyming = RhymingInLargeGroup(parody, line, i, group, firstOther);
        }
        const bool hasOthers = firstOther >= 0;
        mark.partner = rhyming >= 0 ? rhyming : firstOther;
        if (mark.partner < 0) mark.partner = originalMarks[static_cast<size_t>(i)].partner;
        mark.broken = !line.lastWord.empty() && hasOthers && rhyming < 0;
        if (rhyming >= 0 && !EndRhymeRule::Rhymes(line, parody[static_cast<size_t>(rhyming)])) {
            const RhymeMatch::Result match = EndRhymeRule::Match(line, parody[static_cast<size_t>(rhyming)]);
            mark.near = match.kind == RhymeKind::Near;
            mark.nearType = match.near;
        }
    }
}

void RhymeScheme::MarkAll(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                          std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks,
                          bool nearRhymes) {
    originalMarks.assign(original.size(), SchemeMark());
    parodyMarks.assign(parody.size(), SchemeMark());
    int i = 0;
    while (i < Size(original)) {
        if (IsBlankAt(original, i)) {
            i++;
            continue;
        }
        int first = 0, end = 0;
        StanzaAround(original, i, first, end);
        MarkStanza(original, parody, first, end, originalMarks, parodyMarks, nearRhymes);
        i = end;
    }
}
