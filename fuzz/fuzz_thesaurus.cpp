// The thesaurus reader on any text: it accepts a file or refuses it whole
// with a message, never crashes; an accepted one is consistent (heads sorted
// and found by name, links within bounds, a GlossedBy link for each gloss
// link), and related words over it stay within the thesaurus, each once.
#include "FuzzCheck.h"
#include "RelatedWords.h"
#include "RhymeDictionary.h"
#include "Thesaurus.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void CheckThesaurus(const Thesaurus& thesaurus) {
    size_t glossLinks = 0, glossedBy = 0;
    for (int i = 0; i < thesaurus.Size(); ++i) {
        std::string_view name = thesaurus.Name(i);
        FUZZ_CHECK(!name.empty() && name.size() <= Thesaurus::kMaxWordLength);
        FUZZ_CHECK(thesaurus.Find(name) == i);
        if (i > 0) FUZZ_CHECK(thesaurus.Name(i - 1) < name);
        FUZZ_CHECK(thesaurus.LinksEnd(i) - thesaurus.LinksBegin(i) <= static_cast<long>(Thesaurus::kMaxLinksPerWord));
        for (const Thesaurus::Link* l = thesaurus.LinksBegin(i); l != thesaurus.LinksEnd(i); ++l) {
            FUZZ_CHECK(l->word < static_cast<uint32_t>(thesaurus.Size()));
            FUZZ_CHECK(l->relation < Thesaurus::Relation::GlossedBy);
            FUZZ_CHECK(l->sense <= Thesaurus::kRarestSense);
            glossLinks += l->relation == Thesaurus::Relation::Gloss;
        }
        for (const Thesaurus::Link* l = thesaurus.GlossedByBegin(i); l != thesaurus.GlossedByEnd(i); ++l) {
            FUZZ_CHECK(l->word < static_cast<uint32_t>(thesaurus.Size()));
            ++glossedBy;
        }
    }
    FUZZ_CHECK(glossLinks == glossedBy);
}

void CheckRelated(const Thesaurus& thesaurus) {
    // The related words' own small dictionary: thesaurus words outside it
    // have no pronunciation and are not listed.
    static RhymeDictionary dictionary(QUORVA_SOURCE_DIR "/tests/lexicon/theme.dict");
    RelatedWords related(thesaurus, dictionary, nullptr);
    std::vector<std::string> theme;
    for (int i = 0; i < thesaurus.Size() && i < 3; ++i) theme.emplace_back(thesaurus.Name(i));
    theme.push_back(theme.front() + "s");
    std::vector<RelatedWords::Entry> entries = related.Find(theme, 50);
    FUZZ_CHECK(entries.size() <= 50);
    for (size_t i = 0; i < entries.size(); ++i) {
        FUZZ_CHECK(thesaurus.Find(entries[i].word) >= 0);
        FUZZ_CHECK(entries[i].stress.size() == static_cast<size_t>(entries[i].syllables));
        for (size_t j = 0; j < i; ++j) FUZZ_CHECK(entries[j].word != entries[i].word);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Thesaurus thesaurus;
    std::string error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!thesaurus.Parse(text, error)) {
        FUZZ_CHECK(!error.empty() && error.find('\n') == std::string::npos);
        FUZZ_CHECK(!thesaurus.IsLoaded() && thesaurus.Size() == 0);
        return 0;
    }
    FUZZ_CHECK(thesaurus.Size() > 0);
    CheckThesaurus(thesaurus);
    CheckRelated(thesaurus);
    return 0;
}
