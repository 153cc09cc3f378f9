// SongAnalysis: both panes analysed line by line, with the rhyme scheme.
// Results are kept per line: setting a pane's text re-divides only the lines
// whose text changed (a line's analysis depends on its text alone), and
// setting one line re-marks only the rhyme scheme of its stanza.
#ifndef QUORVA_SONGANALYSIS_H
#define QUORVA_SONGANALYSIS_H

#include "LineAnalysis.h"
#include "LineAnalyzer.h"
#include "PairComparison.h"
#include "PaneCounts.h"
#include "SchemeMark.h"

#include <string>
#include <vector>

class SongAnalysis {
public:
    enum Pane { ORIGINAL = 0, PARODY = 1 };

    explicit SongAnalysis(LineAnalyzer& analyzer);

    // The whole text of a pane, lines separated by "\n".
    void SetText(Pane pane, const std::string& text);
    // The whole text of both panes; the rhyme scheme is marked once, not
    // once per pane as two SetText calls would.
    void SetSong(const std::string& original, const std::string& parody);
    // Forgets every line, so that the next SetText divides them all anew
    // (after the word lists changed).
    void Forget();
    // One line of a pane changed; the other lines stay as they are.
    void SetLine(Pane pane, int index, const std::string& line);

    int LineCount(Pane pane) const { return static_cast<int>(mLines[pane].size()); }
    // A line's analysis; a line past the pane's end reads as blank.
    const LineAnalysis& Line(Pane pane, int index) const;
    // The pane's lines with words, words and syllables, kept as lines change.
    const PaneCounts& Counts(Pane pane) const { return mCounts[pane]; }
    // Line `index` of the parody against line `index` of the original.
    PairComparison Compare(int index, PairComparison::By by = PairComparison::By::kStress) const;
    // True when the line's range of sung counts does not meet the other
    // pane's matching line's (a missing line counts as blank); without
    // elastic words, when their counts differ.
    bool CountDiffers(int index) const;
    const SchemeMark& Mark(Pane pane, int index) const;
    // Whether near rhymes join lines of the original's scheme (on at first);
    // every stanza is marked again.
    void SetNearRhymes(bool on);

    LineAnalyzer& Analyzer() { return mAnalyzer; }

private:
    void Read(Pane pane, const std::string& text);  // analyses the lines; marks nothing
    void Remark(Pane pane, int index);

    LineAnalyzer& mAnalyzer;
    std::vector<LineAnalysis> mLines[2];
    std::vector<SchemeMark> mMarks[2];
    PaneCounts mCounts[2];
    bool mNearRhymes = true;
};

#endif
