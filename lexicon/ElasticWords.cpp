/*
 * Loads the words that can be sung with two syllable counts and tells, for a word already divided,
 * which counts it may take. Load and SetUserWord fill two separate maps keyed by the lowercased
 * word, and both renew mVersion so that results worked out earlier can be seen to be stale. Of
 * searches through Find, where the user's map hides the shipped one, and turns the stored syllable
 * into a position in the caller's division.
 */
#include "ElasticWords.h"

#include "DataFolder.h"
#include "ListDamage.h"
#include "SyllableDictionary.h"
#include "WholeFile.h"

#include <cstring>
#include <sstream>

namespace {

// Longer names are in no list, and a lookup key stays on the stack's scale.
constexpr size_t kMaxWord = 64;

// False for an empty word, one with any byte outside A-Z and a-z (so also with an apostrophe), or
// one of more than kMaxWord letters; `out` may then hold a part of the word.
bool LowerWord(const char* word, std::string& out) {
    out.clear();
    for (const char* p = word; *p; p++) {
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z' || out.size() >= kMaxWord) return false;
        out += c;
    }
    return !out.empty();
}

}  // namespace

std::string ElasticWords::DefaultPath() { return DataFolder::ForThisProgram() + "/data/elastic.txt"; }

bool ElasticWords::Load(const std::string& path, std::string& error) {
    std::string text;
    // Bounded, as every data file: a named pipe or a device is refused.
    if (!WholeFile::Read(path, text, error)) {
        error = "cannot read " + path + ": " + error;
        return false;
    }
    ListDamage damage(path);
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        number++;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string word, lower;
        Range r;
        // "every 2 3 1" passes: the ends differ by exactly one, and syllable 1 lies within 0 to 2,
        // the positions of the longest form.
        if (!(fields >> word >> r.shortest >> r.longest >> r.syllable) || !LowerWord(word.c_str(), lower) ||
            r.shortest < 1 || r.longest != r.shortest + 1 || r.longest > SyllableDictionary::MAX_WORD_SYLLABLES ||
            r.syllable < 0 || r.syllable >= r.longest) {
            damage.Add(number, line, "not \"word shortest longest syllable\"");
            continue;
        }
        // A word listed twice keeps its later line.
        mWords[lower] = r;
    }
    mDamage = damage.Message();
    mVersion.Changed();
    return true;
}

void ElasticWords::SetUserWord(const std::string& word, int count, int syllable) {
    std::string lower;
    if (!LowerWord(word.c_str(), lower)) return;
    Range r;
    // The shortest form must keep a syllable: count 3 with syllable 1 gives 2 to 3, but count 1
    // gives 1 to 1, stored as not elastic.
    r.shortest = syllable >= 0 && count > 1 ? count - 1 : count;
    r.longest = count;
    r.syllable = r.shortest < r.longest ? syllable : -1;
    mUserWords[lower] = r;
    mVersion.Changed();
}

const ElasticWords::Range* ElasticWords::Find(const std::string& lower) const {
    if (!mUserWords.empty()) {
        auto user = mUserWords.find(lower);
        if (user != mUserWords.end()) return &user->second;
    }
    auto found = mWords.find(lower);
    return found == mWords.end() ? nullptr : &found->second;
}

ElasticWords::Sung ElasticWords::Of(const char* word, int count) const {
    Sung sung{count, count, -1};
    std::string lower;
    if (count < 1 || (mWords.empty() && mUserWords.empty()) || !LowerWord(word, lower)) return sung;
    const Range* r = Find(lower);
    if (!r && lower.size() > 3 && lower.back() == 's') {  // a plural: "flowers", "families"
        lower.pop_back();
        r = Find(lower);
        // "families" has become "familie" here, and is tried as "family".
        if (!r && lower.size() > 3 && lower.compare(lower.size() - 2, 2, "ie") == 0) {
            lower.replace(lower.size() - 2, 2, "y");
            r = Find(lower);
        }
    }
    if (!r || r->shortest == r->longest) return sung;
    if (count == r->longest) sung.elastic = r->syllable;
    else if (count == r->shortest) sung.elastic = r->syllable > 0 ? r->syllable - 1 : 0;  // the one that stretches
    else return sung;
    sung.shortest = r->shortest;
    sung.longest = r->longest;
    return sung;
}
