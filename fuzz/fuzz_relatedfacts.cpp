// The reader of the word lists' text for related words, on any text as
// either list: it never crashes, and every fact it gives is whole (a
// stress digit for each syllable, digits 0-2, no negative rank).
#include "FuzzCheck.h"
#include "RelatedFacts.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Thesaurus thesaurus = [] {
        Thesaurus t;
        std::string error;
        t.Parse("bean g:coffee\ncoffee s:java g:bean\ncup\njava s:coffee\na\nzz\n", error);
        return t;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int asPronunciations = 0; asPronunciations < 2; ++asPronunciations) {
        RelatedWords::Facts facts =
            asPronunciations ? RelatedFacts::Read(thesaurus, text, "") : RelatedFacts::Read(thesaurus, "", text);
        FUZZ_CHECK(facts.syllables.size() == static_cast<size_t>(thesaurus.Size()));
        for (size_t i = 0; i < facts.syllables.size(); ++i) {
            FUZZ_CHECK(facts.syllables[i] < 0 || static_cast<size_t>(facts.syllables[i]) == facts.stress[i].size());
            for (char c : facts.stress[i]) FUZZ_CHECK(c >= '0' && c <= '2');
            FUZZ_CHECK(facts.rank[i] >= 0 && facts.ordinary[i] <= 1);
        }
        RelatedWords related(thesaurus, std::move(facts));
        for (const RelatedWords::Entry& e : related.Find({"coffee"}, 10))
            FUZZ_CHECK(e.stress.size() == static_cast<size_t>(e.syllables));
    }
    return 0;
}
