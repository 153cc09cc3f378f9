// The rhyme groups of a pane's text: whatever the text, every member lies
// inside its line with its rhyming part inside its word, its group and
// colour exist, and the groups found after an edit of one line are those a
// fresh reading of the edited text finds (the incremental regrouping misses
// no stanza and keeps no stale member).
#include "FuzzCheck.h"
#include "RhymeDictionary.h"
#include "RhymeGroups.h"
#include "SyllableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Each line's members as sound and places, ids left out (they depend on history).
std::vector<std::string> Shown(const RhymeGroups& groups) {
    std::vector<std::string> shown;
    for (int l = 0; l < groups.LineCount(); l++) {
        std::string line;
        for (const RhymeGroups::Member& m : groups.Members(l))
            line += groups.Sound(m.group) + "@" + std::to_string(m.start) + "," + std::to_string(m.length) + "," +
                    std::to_string(m.rhymeStart) + "," + std::to_string(m.syllables) + ";";
        shown.push_back(line);
    }
    return shown;
}

void CheckMembers(const RhymeGroups& groups, const std::vector<std::string>& lines) {
    FUZZ_CHECK(groups.LineCount() == static_cast<int>(lines.size()));
    for (int l = 0; l < groups.LineCount(); l++)
        for (const RhymeGroups::Member& m : groups.Members(l)) {
            FUZZ_CHECK(m.start >= 0 && m.length > 0);
            FUZZ_CHECK(static_cast<size_t>(m.start + m.length) <= lines[static_cast<size_t>(l)].size());
            FUZZ_CHECK(m.rhymeStart >= m.start && m.rhymeStart < m.start + m.length);
            FUZZ_CHECK(m.group >= 0 && m.group < groups.GroupCount());
            FUZZ_CHECK(groups.Slot(m.group) >= 0 && groups.Slot(m.group) < RhymeGroups::kSlots);
            FUZZ_CHECK(!groups.Blank(l));
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static RhymeDictionary rhymes(QUORVA_SOURCE_DIR "/tests/analysis/rhymegroups.dict");
    static SyllableDictionary syllables(QUORVA_SOURCE_DIR "/tests/analysis/rhymegroups_words.txt");
    static bool quiet = (syllables.SetTrace(false), true);
    (void)quiet;
    // The first byte picks the line to edit; the text is cut where a 0xFF
    // byte stands: before it the song, after it the edited line's new text.
    if (size < 1 || size > 4096) return 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t cut = input.find('\xff');
    std::vector<std::string> before = Lines(input.substr(0, cut));
    std::vector<std::string> after = before;
    if (cut != std::string::npos)
        after[data[0] % after.size()] = input.substr(cut + 1, input.find('\n', cut) - cut - 1);

    RhymeGroups incremental(&rhymes, &syllables);
    incremental.SetLines(before);
    CheckMembers(incremental, before);
    incremental.SetLines(after);
    CheckMembers(incremental, after);
    RhymeGroups fresh(&rhymes, &syllables);
    fresh.SetLines(after);
    FUZZ_CHECK(Shown(incremental) == Shown(fresh));
    return 0;
}
