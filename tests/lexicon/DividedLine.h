// A line divided by a syllable list, as the lexicon tests compare it: the
// syllable starts, their accents, and the trace the division printed.
#ifndef QUORVA_DIVIDEDLINE_H
#define QUORVA_DIVIDEDLINE_H

#include "SyllableDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct DividedLine {
    int count;
    std::vector<int> positions;
    std::vector<int> accents;
    std::string trace;

    DividedLine(SyllableDictionary& dictionary, const char* text) {
        std::vector<int> starts(SyllableDictionary::MAX_LINE_SYLLABLES);
        std::vector<AccentType> marks(SyllableDictionary::MAX_LINE_SYLLABLES);
        count = -7;
        testing::internal::CaptureStdout();
        dictionary.GetSyllableDivisionsInLine(text, starts.data(), count, marks.data());
        trace = testing::internal::GetCapturedStdout();
        for (int i = 0; i < count; i++) {
            positions.push_back(starts[i]);
            accents.push_back(marks[i]);
        }
    }
};

#endif
