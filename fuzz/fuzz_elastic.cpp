// The readers of data/elastic.txt (ElasticWords) and data/wordfreq.txt
// (CommonWords), and the optional syllable of a user's word-list line: any
// bytes load without harm, and what they say stays inside its bounds.
#include "CommonWords.h"
#include "ElasticWords.h"
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "SyllableDictionary.h"
#include "UserWordList.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFile file(data, size);
    if (!file.ok()) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    ElasticWords elastic;
    std::string error;
    FUZZ_CHECK(elastic.Load(file.path(), error));
    CommonWords common;
    FUZZ_CHECK(common.Load(file.path(), error));

    // Every word of the input, asked with every count a word may have.
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        for (int count = 0; count <= SyllableDictionary::MAX_WORD_SYLLABLES; count++) {
            const ElasticWords::Sung sung = elastic.Of(word.c_str(), count);
            FUZZ_CHECK(sung.shortest <= count && count <= sung.longest);
            FUZZ_CHECK(sung.elastic < count);
            FUZZ_CHECK(sung.elastic < 0 || sung.longest == sung.shortest + 1);
        }
        common.Contains(word.c_str(), static_cast<int>(word.size()));
    }

    // Each line that the user word list accepts, with its capitals.
    FuzzFile emptyList(nullptr, 0);
    if (!emptyList.ok()) return 0;
    SyllableDictionary dictionary(emptyList.path());
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!UserWordList::CheckLine(line, error)) continue;
        dictionary.SetUserWord(line.c_str());
        const std::string word = line.substr(0, line.find(' '));
        WordSyllable* entry = dictionary.GetWord(word.c_str());
        FUZZ_CHECK(entry != nullptr);
        const ElasticWords::Sung sung = dictionary.Elastic().Of(word.c_str(), entry->mNumSyllables);
        FUZZ_CHECK(sung.elastic < entry->mNumSyllables);
    }
    return 0;
}
