/*
 * Gives each dictionary entry a rank and a kind, kept in arrays by entry index. Load reads the
 * whole frequency list, cuts it into Line records and matches them with the dictionary's names;
 * the lyric list goes the same way and then overrides the kinds. Sorting checks, searches and
 * matching all use Compare's order, so a change there touches every step. An unsorted frequency
 * list makes Load fail, while an unsorted lyric list is merely dropped. MostCommon reads the
 * frequency list by itself, without dictionary or lyric corrections.
 */
#include "WordFrequencies.h"

#include "DataFolder.h"
#include "ListDamage.h"
#include "RhymeDictionary.h"
#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <strings.h>

namespace {

// One parsed line of either list. The word is a view into the file's text, so that string must
// outlive the record and stay unchanged.
struct Line {
    std::string_view word;
    uint32_t rank;
    bool ordinary;
    uint8_t kind;  // WordFrequencies::Kind
};

// Puts the path before the reader's reason, so that a message tells which of the two lists it
// concerns.
bool ReadAll(const std::string& path, std::string& text, std::string& error) {
    if (WholeFile::Read(path, text, error)) return true;
    error = path + ": " + error;
    return false;
}

// "word rank ordinary"; false for a line of another shape.
bool ParseLine(std::string_view line, Line& out) {
    size_t a = line.find(' ');
    // With no first blank, b takes npos too, so the one test below covers both missing blanks.
    size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    if (b == std::string_view::npos || a == 0) return false;
    out.word = line.substr(0, a);
    std::string_view rank = line.substr(a + 1, b - a - 1);
    std::string_view flag = line.substr(b + 1);
    if (!flag.empty() && flag.back() == '\r') flag.remove_suffix(1);
    // A third blank would end up inside flag and fail here, so a line with four fields is refused.
    if (flag != "0" && flag != "1") return false;
    out.ordinary = flag == "1";
    out.kind = out.ordinary ? WordFrequencies::kOrdinary : WordFrequencies::kRare;
    out.rank = 0;
    // An uncounted word keeps rank 0, which MostCommon leaves out.
    if (rank == "-") return true;
    // Nine digits reach at most 999,999,999, which fits uint32_t, so the sum below cannot
    // overflow. "120" builds up as 1, 12, 120.
    if (rank.empty() || rank.size() > 9) return false;
    for (char c : rank) {
        if (c < '0' || c > '9') return false;
        out.rank = out.rank * 10 + static_cast<uint32_t>(c - '0');
    }
    return true;
}

// The lookup's order: bytes compared with A-Z as a-z.
int Compare(std::string_view a, std::string_view b) {
    // Views have no NUL of their own, so only the common length is compared. "read" and "Reading"
    // agree over four bytes, and the shorter comes first.
    size_t n = std::min(a.size(), b.size());
    int cmp = strncasecmp(a.data(), b.data(), n);
    if (cmp != 0) return cmp;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// "word class" of data/lyricwords.txt: class 1, 0, s or x.
bool ParseKind(std::string_view line, Line& out) {
    size_t a = line.find(' ');
    if (a == std::string_view::npos || a == 0) return false;
    std::string_view flag = line.substr(a + 1);
    if (!flag.empty() && flag.back() == '\r') flag.remove_suffix(1);
    if (flag.size() != 1) return false;
    switch (flag[0]) {
        case '1':
            out.kind = WordFrequencies::kOrdinary;
            break;
        case '0':
            out.kind = WordFrequencies::kRare;
            break;
        case 's':
            out.kind = WordFrequencies::kStrong;
            break;
        case 'x':
            out.kind = WordFrequencies::kNever;
            break;
        default:
            return false;
    }
    out.word = line.substr(0, a);
    out.rank = 0;
    out.ordinary = out.kind == WordFrequencies::kOrdinary;
    return true;
}

// The lines of `text` that `parse` reads, skipping comments; the others
// go to `damage`, for `why`.
template <typename Parse>
std::vector<Line> ReadLines(const std::string& text, Parse parse, ListDamage& damage, const char* why) {
    std::vector<Line> lines;
    // Twelve bytes a line is only an estimate to spare regrowth; a wrong one costs time or memory,
    // not lines.
    lines.reserve(text.size() / 12);
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Counted before the skip, so that reported numbers match the file with its comments and
        // empty lines.
        number++;
        if (line.empty() || line[0] == '#') continue;
        Line parsed;
        if (parse(line, parsed)) lines.push_back(parsed);
        else damage.Add(number, std::string(line), why);
    }
    return lines;
}

// Equal neighbours pass, also those differing only in case. Both FindLine and the merge walk then
// settle on the first of them.
bool InOrder(const std::vector<Line>& lines) {
    return std::is_sorted(lines.begin(), lines.end(),
                          [](const Line& a, const Line& b) { return Compare(a.word, b.word) < 0; });
}

// Binary search, so the list must have passed InOrder. The pointer is good only while the vector
// is left alone.
const Line* FindLine(const std::vector<Line>& lines, std::string_view word) {
    auto it = std::lower_bound(lines.begin(), lines.end(), word,
                               [](const Line& line, std::string_view w) { return Compare(line.word, w) < 0; });
    return it != lines.end() && Compare(it->word, word) == 0 ? &*it : nullptr;
}

}  // namespace

std::string WordFrequencies::DefaultPath() { return DataFolder::ForThisProgram() + "/data/wordfreq.txt"; }

// An unreadable file gives an empty list and no message, and so does a count of zero or less.
std::vector<std::string> WordFrequencies::MostCommon(const std::string& path, int count) {
    std::string text, error;
    std::vector<std::pair<uint32_t, std::string>> ranked;
    if (!ReadAll(path, text, error)) return {};
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        Line line;
        std::string_view view(text.data() + start, end - start);
        if (!view.empty() && view[0] != '#' && ParseLine(view, line) && line.ordinary && line.rank > 0)
            ranked.emplace_back(line.rank, std::string(line.word));
        start = end + 1;
    }
    // Pairs sort by rank first, then by word, so equal ranks come out in a fixed order.
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::string> words;
    for (size_t i = 0; i < ranked.size() && static_cast<int>(i) < count; i++) words.push_back(ranked[i].second);
    return words;
}

std::string WordFrequencies::LyricWordsPath(const std::string& frequencyPath) {
    // "data/wordfreq.txt" keeps "data/". Without a slash, npos + 1 wraps to 0, and the bare file
    // name is left.
    return frequencyPath.substr(0, frequencyPath.rfind('/') + 1) + "lyricwords.txt";
}

bool WordFrequencies::Load(const std::string& path, const RhymeDictionary& dictionary, std::string& error) {
    // Cleared before anything can fail, so a failed reload leaves no ranks of the previous list
    // behind.
    mRank.clear();
    mKind.clear();
    std::string text;
    if (!ReadAll(path, text, error)) return false;
    ListDamage damage(path);  // lines of another shape, passed over in silence before
    std::vector<Line> lines = ReadLines(text, ParseLine, damage, "not \"word rank ordinary\"");
    // The walk below moves only forward, so a word out of order would be passed by unnoticed.
    if (!InOrder(lines)) {
        error = path + ": the words are not in the dictionary's order";
        return false;
    }
    // The lyric words' corrections; without the file the column stands.
    std::string lyricText, unused;
    // These records view lyricText, which is why it is declared at this level and not inside the
    // if.
    std::vector<Line> kinds;
    ListDamage kindDamage(LyricWordsPath(path));
    if (ReadAll(LyricWordsPath(path), lyricText, unused))
        kinds = ReadLines(lyricText, ParseKind, kindDamage, "not \"word class\"");
    if (!InOrder(kinds)) kinds.clear();

    const int n = dictionary.mWords.mCount;
    mRank.assign(static_cast<size_t>(n), 0);
    // Entries found in neither list stay kRare with rank 0. A dictionary without entries leaves
    // both arrays empty, so IsLoaded stays false although Load returns true.
    mKind.assign(static_cast<size_t>(n), kRare);
    // Main entries stand in the same order as the lines: one merge walk of
    // each list. An alternate, READ(1), looks up its word's lines.
    size_t next = 0, nextKind = 0;
    auto walk = [](const std::vector<Line>& list, size_t& at, std::string_view name) -> const Line* {
        while (at < list.size() && Compare(list[at].word, name) < 0) at++;
        // The cursor stays on a match, so a following entry of the same name finds the line again.
        return at < list.size() && Compare(list[at].word, name) == 0 ? &list[at] : nullptr;
    };
    for (int i = 0; i < n; i++) {
        std::string_view name(dictionary.mWords.mpItems[i]->mName);
        size_t bracket = name.find('(');
        const Line *line = nullptr, *kind = nullptr;
        // A name that begins with the bracket has no word before it and is walked as a main entry.
        if (bracket != std::string_view::npos && bracket > 0) {
            // Searched apart from the walk, so that alternates leave both cursors where they are.
            line = FindLine(lines, name.substr(0, bracket));
            if (!kinds.empty()) kind = FindLine(kinds, name.substr(0, bracket));
        } else {
            line = walk(lines, next, name);
            kind = walk(kinds, nextKind, name);
        }
        if (line) {
            mRank[static_cast<size_t>(i)] = line->rank;
            mKind[static_cast<size_t>(i)] = line->kind;
        }
        // Must follow the block above, since the lyric class wins over the column. A word listed
        // only there gets its kind but keeps rank 0.
        if (kind) mKind[static_cast<size_t>(i)] = kind->kind;
    }
    error = damage.Message();
    if (!kindDamage.Empty()) error += (error.empty() ? "" : "\n") + kindDamage.Message();
    return true;
}
