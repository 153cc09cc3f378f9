#include "ThemedRhymes.h"

#include <algorithm>
#include <unordered_set>

namespace {
// A rhyme linked to the theme only faintly (one two-step path) is left out:
// such links (job, box for coffee) look random to a songwriter.
const float kMinScore = 0.25f;
}  // namespace

std::vector<ThemedRhymes::Entry> ThemedRhymes::Find(const RelatedWords& related, const std::vector<std::string>& theme,
                                                    const std::vector<RhymeFinder::Section>& sections) {
    std::vector<float> scores = related.Scores(theme);
    std::vector<Entry> found;
    std::vector<int> indices;  // thesaurus index of each found entry, for the order
    std::unordered_set<std::string> seen;
    for (const RhymeFinder::Section& section : sections) {
        for (const RhymeFinder::Entry& rhyme : section.entries) {
            // A rhyme such as "jars" counts by its stem.
            int index = related.Resolve(rhyme.name);
            if (!rhyme.ordinary || index < 0 || scores[static_cast<size_t>(index)] < kMinScore ||
                !seen.insert(rhyme.name).second)
                continue;
            found.push_back({rhyme, section.type, scores[static_cast<size_t>(index)]});
            indices.push_back(index);
        }
    }
    std::vector<size_t> order(found.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        bool perfectA = found[a].type == RhymeType::Perfect, perfectB = found[b].type == RhymeType::Perfect;
        if (perfectA != perfectB) return perfectA;
        return related.Before(indices[a], static_cast<float>(found[a].score), indices[b],
                              static_cast<float>(found[b].score));
    });
    std::vector<Entry> result;
    for (size_t i : order) result.push_back(found[i]);
    return result;
}
