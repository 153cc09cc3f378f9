// One line of the syllable list: the entry built from it is consistent
// with the line's dotted form and stays inside its fixed arrays.
#include "FuzzCheck.h"
#include "LexiconLines.h"

#include <climits>
#include <string>

using namespace lexicon_lines;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size < 254 ? size : 254);
    // The explicit length 2 keeps the NUL in the search set; without it the literal would end at
    // the newline.
    line = line.substr(0, line.find_first_of(std::string("\n\0", 2)));
    if (!IsWellFormedSyllableLine(line.c_str()) || WordSyllable::IsOversized(line.c_str())) return 0;

    WordSyllable entry(line.c_str());
    size_t first = line.find(' ');
    // Neither position is tested for npos; the well-formed check above has to guarantee both
    // spaces.
    size_t second = line.find(' ', first + 1);
    std::string name = line.substr(0, first);
    std::string dotted = line.substr(first + 1, second - first - 1);

    char stored[WordSyllable::MAX_NAME + 1];
    entry.GetName(stored);
    FUZZ_CHECK(name == stored);
    int dots = 0;
    // Starts at 1, so a leading dot adds no syllable: "a.bc" has one dot, two syllables and three
    // letters.
    for (size_t i = 1; i < dotted.size(); i++) dots += dotted[i] == '.';
    FUZZ_CHECK(entry.mNumSyllables == 1 + dots);
    FUZZ_CHECK(entry.mNumSyllables >= 1 && entry.mNumSyllables <= WordSyllable::MAX_SYLLABLES);

    int starts[WordSyllable::MAX_SYLLABLES];
    FUZZ_CHECK(entry.GetSyllables(starts) == entry.mNumSyllables);
    FUZZ_CHECK(starts[0] == 0);
    int letters = static_cast<int>(dotted.size()) - dots;
    for (int i = 1; i < entry.mNumSyllables; i++) {
        // Equal starts are accepted, as adjacent dots enclose no letters, and a start may equal
        // the letter count.
        FUZZ_CHECK(starts[i] >= starts[i - 1]);
        FUZZ_CHECK(starts[i] <= letters);
    }
    long stress = strtol(line.c_str() + second + 1, nullptr, 10);
    // Where long is wider than int, 3000000000 is expected as INT_MAX.
    stress = stress > INT_MAX ? INT_MAX : stress < INT_MIN ? INT_MIN : stress;
    FUZZ_CHECK(entry.mAccent == stress);
    return 0;
}
