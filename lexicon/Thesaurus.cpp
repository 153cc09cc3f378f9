/*
 * Reads the thesaurus text into a few flat arrays and looks words up in them. Parse works in two
 * passes: ReadNames gathers the head words, then ReadLinks turns the words of each group into
 * indices, which may point to lines further down; AddGlossedBy finally turns the gloss links
 * round. A word's index is its rank among the heads. Each start array has one closing entry more
 * than there are words, so the range of word i ends where that of i + 1 begins. A refusal in
 * either pass clears the arrays.
 */
#include "Thesaurus.h"

#include "DataFolder.h"
#include "MappedFile.h"

#include <algorithm>

namespace {

bool IsWord(std::string_view word) {
    if (word.empty() || word.size() > Thesaurus::kMaxWordLength) return false;
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The place of the tag in kTags is the value of the Relation, so the string and the enum must keep
// the same order: 'g' is at 7, as Gloss is. GlossedBy has no tag, as no line may state it. The
// length leaves out the closing null, or a zero byte in the text would pass as a tag.
bool RelationOfTag(char tag, Thesaurus::Relation& relation) {
    static const char kTags[] = "sholdptgc";
    const char* at = std::char_traits<char>::find(kTags, sizeof kTags - 1, tag);
    if (!at) return false;
    relation = static_cast<Thesaurus::Relation>(at - kTags);
    return true;
}

// ReadLinks repeats these steps inline while it looks for the comma. Both must give the same value
// for a word, or its lookup starts at the wrong slot.
uint32_t HashOf(std::string_view word) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// The heads of the lines by hash, open addressing in one flat array: a link
// is found in a probe or two, where a binary search compares some fifteen
// words and a node-based map misses the cache (the load's largest cost).
class HeadTable {
public:
    explicit HeadTable(const Thesaurus& thesaurus) : mThesaurus(thesaurus) {
        // The size is a power of two, so a mask can stand for the remainder, and at least twice
        // the number of words: 9 words need 18 and get 32 slots. At least half the slots thus stay
        // empty, which is what ends the probing loops.
        size_t size = 16;
        while (size < static_cast<size_t>(thesaurus.Size()) * 2) size *= 2;
        mSlots.assign(size, kEmpty);
        for (int i = 0; i < thesaurus.Size(); ++i) {
            size_t slot = HashOf(thesaurus.Name(i)) & (size - 1);
            while (mSlots[slot] != kEmpty) slot = (slot + 1) & (size - 1);
            mSlots[slot] = static_cast<uint32_t>(i);
        }
    }
    // The index of `word`, whose HashOf is `hash`, or -1.
    int Find(std::string_view word, uint32_t hash) const {
        // An empty slot proves the word absent: it would have been put into the first free slot on
        // this same path, and nothing is ever removed.
        size_t mask = mSlots.size() - 1;
        for (size_t slot = hash & mask; mSlots[slot] != kEmpty; slot = (slot + 1) & mask)
            if (mThesaurus.Name(static_cast<int>(mSlots[slot])) == word) return static_cast<int>(mSlots[slot]);
        return -1;
    }

private:
    static constexpr uint32_t kEmpty = 0xffffffffu;
    const Thesaurus& mThesaurus;
    std::vector<uint32_t> mSlots;
};

std::string LineError(int number, const std::string& what) { return "line " + std::to_string(number) + ": " + what; }

}  // namespace

std::string Thesaurus::DefaultPath() { return DataFolder::ForThisProgram() + "/data/thesaurus.txt"; }

bool Thesaurus::Load(const std::string& path, std::string& error) {
    // Cleared before the file is opened, so that a failed open also leaves the thesaurus empty.
    Clear();
    MappedFile file;
    std::string why;
    if (!file.Open(path, why, kMaxFileBytes)) {
        error = path + (why.find("too large") != std::string::npos ? ": " + why : ": cannot be read");
        return false;
    }
    if (!Parse(file.Bytes(), error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool Thesaurus::Parse(std::string_view text, std::string& error) {
    Clear();
    // The bound also keeps the offsets within 32 bits, as a byte of text adds at most one letter
    // to the names and at most one link.
    if (text.size() > kMaxFileBytes) {
        error = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return false;
    }
    std::vector<Line> lines;
    if (!ReadNames(text, lines, error) || !ReadLinks(lines, error)) {
        Clear();
        return false;
    }
    // A text of comments alone gets through both passes but leaves the closing entry in
    // mNameStart, and IsLoaded would take that for a loaded thesaurus; hence the Clear.
    if (lines.empty()) {
        error = "no words";
        Clear();
        return false;
    }
    AddGlossedBy();
    return true;
}

void Thesaurus::Clear() {
    mNames.clear();
    mNameStart.clear();
    mLinkStart.clear();
    mLinks.clear();
    mGlossedByStart.clear();
    mGlossedBy.clear();
}

// First pass: the head word of every line, checked for its form and order.
bool Thesaurus::ReadNames(std::string_view text, std::vector<Line>& lines, std::string& error) {
    int number = 0;
    std::string_view previous;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // Without a final newline `end` is npos, and the substr then takes all that is left.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        std::string_view word = line.substr(0, line.find(' '));
        if (!IsWord(word)) {
            error = LineError(number, "not a word of lower-case letters (at most 31)");
            return false;
        }
        // Strictly rising order is what the binary search in Find rests on; equality is refused as
        // well, so a word has one index only.
        if (!lines.empty() && word <= previous) {
            error = LineError(number, "\"" + std::string(word) + "\" is out of order or repeated");
            return false;
        }
        previous = word;
        // The stored line is a view into the caller's text, which must stay in place until
        // ReadLinks is done; Load keeps its MappedFile open for that long.
        lines.push_back({line, number});
        mNameStart.push_back(static_cast<uint32_t>(mNames.size()));
        mNames.append(word);
    }
    // The closing entry: "cup" and "jar" give the starts 0, 3, 6, and Size() is 2.
    mNameStart.push_back(static_cast<uint32_t>(mNames.size()));
    return true;
}

// Second pass: the groups of each line, every word found among the heads.
bool Thesaurus::ReadLinks(const std::vector<Line>& lines, std::string& error) {
    // Needs the complete names with their closing entry, so this pass cannot be merged into the
    // first.
    HeadTable heads(*this);
    mLinkStart.reserve(lines.size() + 1);
    size_t separators = 0;  // one link follows each ':' and ','
    for (const Line& line : lines)
        for (char c : line.text) separators += c == ',' || c == ':';
    mLinks.reserve(separators);
    for (const Line& line : lines) {
        mLinkStart.push_back(static_cast<uint32_t>(mLinks.size()));
        size_t firstLink = mLinks.size();
        // For a line without a blank, find gives npos and min makes it the line's length: the word
        // simply has no links.
        std::string_view rest = line.text.substr(std::min(line.text.size(), line.text.find(' ')));
        while (!rest.empty()) {
            rest.remove_prefix(1);  // the blank before a group
            std::string_view group = rest.substr(0, rest.find(' '));
            rest.remove_prefix(group.size());
            Relation relation;
            // "s2:cup" has its colon at 2 and sense 2, "s:cup" has it at 1 and sense 0. With a
            // digit outside 1 to 3 the colon is expected at 1, so "s4:cup" is refused.
            const bool tiered = group.size() >= 2 && group[1] >= '1' && group[1] <= '0' + kRarestSense;
            const size_t colon = tiered ? 2 : 1;
            // The size is tested first, as the tests after it index into the group. It also
            // refuses the empty group that a doubled or trailing blank leaves.
            if (group.size() < colon + 2 || group[colon] != ':' || !RelationOfTag(group[0], relation)) {
                error = LineError(line.number, "a group is not tag:words");
                return false;
            }
            const uint8_t sense = static_cast<uint8_t>(tiered ? group[1] - '0' : 0);
            group.remove_prefix(colon + 1);
            while (true) {
                // The word up to the next comma, hashed on the way.
                uint32_t hash = 2166136261u;
                size_t length = 0;
                for (; length < group.size() && group[length] != ','; ++length)
                    hash = (hash ^ static_cast<unsigned char>(group[length])) * 16777619u;
                std::string_view word = group.substr(0, length);
                int index = heads.Find(word, hash);
                // An empty word, from two commas together or one at the end, fails here too, since
                // no head is empty.
                if (index < 0) {
                    error = LineError(line.number,
                                      "\"" + std::string(word.substr(0, kMaxWordLength)) + "\" has no line of its own");
                    return false;
                }
                // The bound counts all groups of the line together, not each one.
                if (mLinks.size() - firstLink >= kMaxLinksPerWord) {
                    error = LineError(line.number, "more than " + std::to_string(kMaxLinksPerWord) + " words");
                    return false;
                }
                mLinks.push_back({static_cast<uint32_t>(index), relation, sense});
                // The word reached the end of the group, so no comma follows to be skipped.
                if (word.size() == group.size()) break;
                group.remove_prefix(word.size() + 1);
            }
        }
    }
    mLinkStart.push_back(static_cast<uint32_t>(mLinks.size()));
    return true;
}

// Lists, for each word, the words whose glosses name it: coffee's glosses
// name beans, so bean gets coffee; in the order of the lines.
void Thesaurus::AddGlossedBy() {
    // A counting sort by the named word. The counts go one place to the right, so that summing
    // them gives the starts: counts 2, 0, 1 are stored as 0, 2, 0, 1 and become 0, 2, 2, 3.
    size_t count = static_cast<size_t>(Size());
    mGlossedByStart.assign(count + 1, 0);
    for (const Link& link : mLinks)
        if (link.relation == Relation::Gloss) ++mGlossedByStart[link.word + 1];
    for (size_t i = 0; i < count; ++i) mGlossedByStart[i + 1] += mGlossedByStart[i];
    mGlossedBy.resize(mGlossedByStart[count]);
    // The next free place of each word, in a copy because the starts themselves must stay as they
    // are. Filling by rising i keeps each word's entries in the order of the lines.
    std::vector<uint32_t> fill(mGlossedByStart.begin(), mGlossedByStart.end() - 1);
    for (size_t i = 0; i < count; ++i)
        for (uint32_t k = mLinkStart[i]; k < mLinkStart[i + 1]; ++k)
            if (mLinks[k].relation == Relation::Gloss)
                mGlossedBy[fill[mLinks[k].word]++] = {static_cast<uint32_t>(i), Relation::GlossedBy, mLinks[k].sense};
}

// Binary search over the sorted names. With no words `hi` starts at -1 and the loop does not run.
int Thesaurus::Find(std::string_view word) const {
    int lo = 0, hi = Size() - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        std::string_view name = Name(mid);
        if (name == word) return mid;
        if (name < word) lo = mid + 1;
        else hi = mid - 1;
    }
    return -1;
}

// The index must be from 0 to Size() - 1; it is not checked. The view points into mNames and is
// void after the next Load or Parse.
std::string_view Thesaurus::Name(int index) const {
    size_t i = static_cast<size_t>(index);
    return std::string_view(mNames).substr(mNameStart[i], mNameStart[i + 1] - mNameStart[i]);
}
