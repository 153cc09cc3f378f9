#include "CompoundSplitter.h"

#include "SyllableDictionary.h"

#include <cstring>

namespace {

// Measured by leaving each pronunciation-dictionary word out of the list in
// turn (tools/measure_compounds.py): splits into parts of four letters and
// more get the count right more often than the letter rule (92% against
// 85%), splits with a shorter part less often (a "nat" + "ion" reading).
// Parts the frequency list does not count go to the letter rule too: right
// for 92.35% of the same words against 92.07% (tools/measure_compounds.py
// --common); "staycation" is not stay + "cation".
constexpr int kShortestPart = 4;

}  // namespace

bool CompoundSplitter::IsPart(const char* word, int from, int to) {
    int length = to - from;
    if (length < kShortestPart || length > WordSyllable::MAX_NAME) return false;
    char part[WordSyllable::MAX_NAME + 1];
    memcpy(part, word + from, static_cast<size_t>(length));
    part[length] = '\0';
    return mDictionary.GetWord(part) != nullptr && mDictionary.IsCommonPart(part, length);
}

bool CompoundSplitter::Divide(const char* word, int* starts, int& count, int& accent) {
    int length = static_cast<int>(strlen(word));
    const int m = kShortestPart;
    if (length < 2 * m || length > MAX_PARTS * WordSyllable::MAX_NAME) return false;

    // Two parts: the fewest syllables, then the longest first part. Fewest
    // first, because a wrong cut usually adds a syllable: "livest" + "ream"
    // against "live" + "stream".
    bool found = false;
    for (int cut = length - m; cut >= m; cut--) {
        int cuts[] = {0, cut, length};
        int partStarts[WordSyllable::MAX_SYLLABLES];
        int partCount = 0, partAccent = -1;
        if (IsPart(word, cut, length) && IsPart(word, 0, cut) &&
            Combine(word, cuts, 2, partStarts, partCount, partAccent) && (!found || partCount < count)) {
            memcpy(starts, partStarts, sizeof(int) * static_cast<size_t>(partCount));
            count = partCount;
            accent = partAccent;
            found = true;
        }
    }
    if (found) return true;
    // Three parts: the first part as long as it can be, then the second.
    for (int first = length - 2 * m; first >= m; first--) {
        if (!IsPart(word, 0, first)) continue;
        for (int second = length - m; second >= first + m; second--) {
            int cuts[] = {0, first, second, length};
            if (IsPart(word, second, length) && IsPart(word, first, second) &&
                Combine(word, cuts, 3, starts, count, accent))
                return true;
        }
    }
    return false;
}

bool CompoundSplitter::Combine(const char* word, const int* cuts, int parts, int* starts, int& count, int& accent) {
    int total = 0;
    int stress = -1;
    for (int i = 0; i < parts; i++) {
        char part[WordSyllable::MAX_NAME + 1];
        int length = cuts[i + 1] - cuts[i];
        memcpy(part, word + cuts[i], static_cast<size_t>(length));
        part[length] = '\0';
        WordSyllable* entry = mDictionary.GetWord(part);
        if (!entry || total + entry->mNumSyllables > WordSyllable::MAX_SYLLABLES) return false;
        int partStarts[WordSyllable::MAX_SYLLABLES];
        int partCount = entry->GetSyllables(partStarts);
        // The first part that the list marks stressed carries the stress.
        if (stress < 0 && entry->mAccent >= 0 && entry->mAccent < partCount) stress = total + entry->mAccent;
        for (int j = 0; j < partCount; j++) partStarts[j] += cuts[i];
        memcpy(starts + total, partStarts, sizeof(int) * static_cast<size_t>(partCount));
        total += partCount;
    }
    count = total;
    accent = stress;
    return true;
}
