// The spell checker on any bytes: the personal word list read from a file
// of any content, then a line of any bytes checked with the fixture
// dictionary. Every span lies inside the line, in order, without overlap.
#include "FuzzCheck.h"
#include "FuzzFile.h"
#include "SpellChecker.h"

#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;  // suggestions for long words are slow: keep runs quick
    static SpellChecker checker;
    static bool loaded = checker.Load({"en_US", QUORVA_SOURCE_DIR "/tests/spelling/data/hunspell/en_US.aff",
                                       QUORVA_SOURCE_DIR "/tests/spelling/data/hunspell/en_US.dic"});
    FUZZ_CHECK(loaded);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\n') == std::string::npos ? bytes.size() : bytes.find('\n');
    const std::string path = FuzzScratchFile("spelling");
    if (path.empty()) return 0;
    if (FILE* f = fopen(path.c_str(), "wb")) {
        fwrite(bytes.data() + split, 1, bytes.size() - split, f);
        fclose(f);
    }
    std::string error;
    checker.LoadPersonal(path, error);
    unlink(path.c_str());
    const std::string line = bytes.substr(0, split);
    int end = 0;
    for (const SpellChecker::Span& span : checker.Check(line)) {
        FUZZ_CHECK(span.first >= end && span.second > 0);
        FUZZ_CHECK(static_cast<size_t>(span.first) + static_cast<size_t>(span.second) <= line.size());
        end = span.first + span.second;
        if (span.second <= 40)
            FUZZ_CHECK(checker.Suggest(line.substr(static_cast<size_t>(span.first), static_cast<size_t>(span.second)))
                           .size() <= SpellChecker::kMaxSuggestions);
    }
    return 0;
}
