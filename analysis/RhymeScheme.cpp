#include "RhymeScheme.h"

#include "EndRhymeRule.h"

namespace {

int Size(const std::vector<LineAnalysis>& lines) { return static_cast<int>(lines.size()); }

bool IsBlankAt(const std::vector<LineAnalysis>& lines, int i) {
    return i < 0 || i >= Size(lines) || lines[static_cast<size_t>(i)].blank;
}

}  // namespace

void RhymeScheme::StanzaAround(const std::vector<LineAnalysis>& original, int index, int& first, int& end) {
    first = index;
    while (first > 0 && !IsBlankAt(original, first - 1)) first--;
    end = index + 1;
    while (end < Size(original) && !IsBlankAt(original, end)) end++;
}

void RhymeScheme::MarkStanza(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                             int first, int end, std::vector<SchemeMark>& originalMarks,
                             std::vector<SchemeMark>& parodyMarks) {
    char next = 'A';
    for (int i = first; i < end && i < Size(original); i++) {
        SchemeMark& mark = originalMarks[static_cast<size_t>(i)];
        mark = SchemeMark();
        const LineAnalysis& line = original[static_cast<size_t>(i)];
        if (line.lastWord.empty()) continue;
        for (int j = first; j < i; j++) {
            SchemeMark& earlier = originalMarks[static_cast<size_t>(j)];
            if (earlier.letter && EndRhymeRule::Rhymes(original[static_cast<size_t>(j)], line)) {
                mark.letter = earlier.letter;
                if (mark.partner < 0) mark.partner = j;
                if (earlier.partner < 0) earlier.partner = i;
            }
        }
        if (!mark.letter) {
            mark.letter = next;
            if (next < 'Z') next++;  // a stanza of more than 26 rhyme sounds shares the last letter
        }
    }
    MarkParody(parody, first, end, originalMarks, parodyMarks);
}

void RhymeScheme::MarkParody(const std::vector<LineAnalysis>& parody, int first, int end,
                             const std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks) {
    const int last = end < Size(parody) ? end : Size(parody);
    for (int i = first; i < last; i++) {
        SchemeMark& mark = parodyMarks[static_cast<size_t>(i)];
        mark = SchemeMark();
        if (i >= static_cast<int>(originalMarks.size())) continue;
        mark.letter = originalMarks[static_cast<size_t>(i)].letter;
        if (!mark.letter) continue;
        const LineAnalysis& line = parody[static_cast<size_t>(i)];
        bool hasOthers = false, rhymes = false;
        for (int j = first; j < last; j++) {
            if (j == i || originalMarks[static_cast<size_t>(j)].letter != mark.letter) continue;
            if (parody[static_cast<size_t>(j)].lastWord.empty()) continue;
            if (mark.partner < 0) mark.partner = j;
            hasOthers = true;
            if (EndRhymeRule::RhymesOrNearly(line, parody[static_cast<size_t>(j)])) {
                rhymes = true;
                mark.partner = j;
                break;
            }
        }
        if (mark.partner < 0) mark.partner = originalMarks[static_cast<size_t>(i)].partner;
        mark.broken = !line.lastWord.empty() && hasOthers && !rhymes;
    }
}

void RhymeScheme::MarkAll(const std::vector<LineAnalysis>& original, const std::vector<LineAnalysis>& parody,
                          std::vector<SchemeMark>& originalMarks, std::vector<SchemeMark>& parodyMarks) {
    originalMarks.assign(original.size(), SchemeMark());
    parodyMarks.assign(parody.size(), SchemeMark());
    int i = 0;
    while (i < Size(original)) {
        if (IsBlankAt(original, i)) {
            i++;
            continue;
        }
        int first = 0, end = 0;
        StanzaAround(original, i, first, end);
        MarkStanza(original, parody, first, end, originalMarks, parodyMarks);
        i = end;
    }
}
