// A whole small syllable list through the loader: one entry per line in
// file order, every entry found when the list is sorted, and words and
// lines divided with it stay inside their arrays.
#include "DivisionChecks.h"
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "LexiconLines.h"

#include <string>
#include <strings.h>

using namespace lexicon_lines;

namespace {

// Gives the key by which this harness orders and looks up entries: "re-do" becomes "redo".
std::string WithoutHyphens(std::string name) {
    std::string out;
    for (char c : name)
        if (c != '-') out += c;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFile raw(data, size);
    if (!raw.ok()) return 0;
    std::string kept;
    std::vector<std::string> names;
    for (const std::string& line : LoaderLines(raw.path())) {
        // A malformed line is left out of both the file and the expected names. An oversized one
        // still goes into the file but not into names, so the count check below holds only if the
        // loader skips it.
        if (!IsWellFormedSyllableLine(line.c_str())) continue;
        kept += line + "\n";
        if (!WordSyllable::IsOversized(line.c_str())) names.push_back(line.substr(0, line.find(' ')));
    }
    FuzzFile file(reinterpret_cast<const uint8_t*>(kept.data()), kept.size());
    if (!file.ok()) return 0;
    SyllableDictionary dictionary(file.path());

    FUZZ_CHECK(dictionary.mWords.mCount == static_cast<int>(names.size()));
    bool sorted = true;
    for (size_t i = 0; i < names.size(); i++) {
        char name[WordSyllable::MAX_NAME + 1];
        dictionary.mWords.mpItems[i]->GetName(name);
        FUZZ_CHECK(names[i] == name);
        // Equal neighbours, such as "re-do" and "redo", still count as sorted.
        if (i > 0 && strcasecmp(WithoutHyphens(names[i - 1]).c_str(), WithoutHyphens(names[i]).c_str()) > 0)
            sorted = false;
    }
    for (const std::string& name : names) {
        std::string key = WithoutHyphens(name);
        WordSyllable* found = dictionary.GetWord(key.c_str());
        // The lookup runs on an unsorted list too, but its result is checked only when sorted. The
        // check compares names, not positions, since entries with the same key are interchangeable
        // here.
        if (sorted && IsFoundByItsName(key)) {
            FUZZ_CHECK(found);
            char foundName[WordSyllable::MAX_NAME + 1];
            found->GetName(foundName);
            FUZZ_CHECK(strcasecmp(WithoutHyphens(foundName).c_str(), key.c_str()) == 0);
        }
        // The limit is tested on the bare key, so the two suffixed forms can exceed it by up to
        // three letters.
        if (key.size() > SyllableDictionary::MAX_WORD_LETTERS) continue;
        CheckWordDivision(dictionary, key.c_str(), false);
        CheckWordDivision(dictionary, (key + "ing").c_str(), false);
        CheckWordDivision(dictionary, (key + "es").c_str(), false);
    }
    // Takes the raw input rather than the kept lines, up to its first NUL because of c_str().
    CheckLineDivision(dictionary, std::string(reinterpret_cast<const char*>(data), size).c_str(), false);
    return 0;
}
