/*
 * Holds each pane's line analyses, rhyme marks and running counts, and keeps the three in step as
 * text comes in. Read replaces a pane's lines and counts but not its marks, so its callers run
 * RhymeScheme::MarkAll right after it. SetLine does the least it can: nothing for equal text, no
 * marking when the scheme sees no change, one stanza through Remark, or both panes when an
 * original line turns blank or stops being blank.
 */
#include "SongAnalysis.h"

#include "RhymeScheme.h"

#include <unordered_map>
#include <utility>

namespace {

// Line and Mark return references, so an index out of range needs an object that outlives the
// call.
const LineAnalysis kBlankLine;
const SchemeMark kNoMark;

// The pieces number one more than the newlines: "a\n" gives "a" and "", and an empty text gives
// one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// True when the rhyme scheme sees no difference between the two analyses
// of a line: its marks, and those of its stanza, stay as they are.
bool SameForTheScheme(const LineAnalysis& a, const LineAnalysis& b) {
    return a.blank == b.blank && a.lastWord == b.lastWord && a.rhymeKey == b.rhymeKey &&
           a.lastWordEntry == b.lastWordEntry;
}

}  // namespace

SongAnalysis::SongAnalysis(LineAnalyzer& analyzer) : mAnalyzer(analyzer) {}

void SongAnalysis::SetText(Pane pane, const std::string& text) {
    Read(pane, text);
    RhymeScheme::MarkAll(mLines[ORIGINAL], mLines[PARODY], mMarks[ORIGINAL], mMarks[PARODY], mNearRhymes);
}

void SongAnalysis::SetSong(const std::string& original, const std::string& parody) {
    Read(ORIGINAL, original);
    Read(PARODY, parody);
    RhymeScheme::MarkAll(mLines[ORIGINAL], mLines[PARODY], mMarks[ORIGINAL], mMarks[PARODY], mNearRhymes);
}

// `known` points into the old lines, so mLines[pane] may be replaced only after the loop. A found
// analysis is copied, not moved, because a repeated line of the new text may need it again.
void SongAnalysis::Read(Pane pane, const std::string& text) {
    // Lines keep their analysis wherever they moved to.
    std::unordered_map<std::string, LineAnalysis*> known;
    for (LineAnalysis& line : mLines[pane]) known.emplace(line.text, &line);
    std::vector<std::string> texts = SplitLines(text);
    std::vector<LineAnalysis> lines;
    lines.reserve(texts.size());
    for (std::string& text : texts) {
        auto found = known.find(text);
        if (found != known.end()) lines.push_back(*found->second);
        else lines.push_back(mAnalyzer.Analyze(text));
    }
    mLines[pane] = std::move(lines);
    mCounts[pane] = PaneCounts();
    for (const LineAnalysis& line : mLines[pane]) mCounts[pane].Add(line, 1);
}

void SongAnalysis::SetNearRhymes(bool on) {
    if (on == mNearRhymes) return;
    mNearRhymes = on;
    RhymeScheme::MarkAll(mLines[ORIGINAL], mLines[PARODY], mMarks[ORIGINAL], mMarks[PARODY], mNearRhymes);
}

// With no old lines left, Read finds nothing to reuse and sends every line to the analyzer.
void SongAnalysis::Forget() {
    for (auto& lines : mLines) lines.clear();
    for (auto& marks : mMarks) marks.clear();
    for (auto& counts : mCounts) counts = PaneCounts();
}

void SongAnalysis::SetLine(Pane pane, int index, const std::string& line) {
    if (index < 0) return;
    std::vector<LineAnalysis>& lines = mLines[pane];
    const size_t at = static_cast<size_t>(index);
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (at < lines.size() && lines[at].text == text) return;
    const bool wasThere = at < lines.size();
    // Lines between the old end and `index` are filled in as default ones, and the marks grow
    // along with them.
    if (!wasThere) {
        lines.resize(at + 1);
        mMarks[pane].resize(at + 1);
    }
    LineAnalysis fresh = mAnalyzer.Analyze(text);
    // Both tests read the old analysis, so they come before it is overwritten. A line that was not
    // there has no marks yet and is never taken as kept.
    const bool stanzasMove = pane == ORIGINAL && fresh.blank != lines[at].blank;
    const bool schemeKept = wasThere && SameForTheScheme(fresh, lines[at]);
    mCounts[pane].Add(lines[at], -1);
    mCounts[pane].Add(fresh, 1);
    lines[at] = std::move(fresh);
    if (schemeKept) return;  // a change before the last word: no stanza is marked again
    if (stanzasMove)
        RhymeScheme::MarkAll(mLines[ORIGINAL], mLines[PARODY], mMarks[ORIGINAL], mMarks[PARODY], mNearRhymes);
    else Remark(pane, index);
}

void SongAnalysis::Remark(Pane pane, int index) {
    const std::vector<LineAnalysis>& original = mLines[ORIGINAL];
    // Stanzas come from the original alone; a line outside them has only its own mark to clear.
    if (index >= static_cast<int>(original.size()) || original[static_cast<size_t>(index)].blank) {
        if (index < LineCount(pane)) mMarks[pane][static_cast<size_t>(index)] = SchemeMark();
        return;
    }
    int first = 0, end = 0;
    RhymeScheme::StanzaAround(original, index, first, end);
    // The original's letters do not depend on the parody, so a parody change leaves them as they
    // are.
    if (pane == PARODY) RhymeScheme::MarkParody(mLines[PARODY], first, end, mMarks[ORIGINAL], mMarks[PARODY]);
    else RhymeScheme::MarkStanza(original, mLines[PARODY], first, end, mMarks[ORIGINAL], mMarks[PARODY], mNearRhymes);
}

const LineAnalysis& SongAnalysis::Line(Pane pane, int index) const {
    if (index < 0 || index >= LineCount(pane)) return kBlankLine;
    return mLines[pane][static_cast<size_t>(index)];
}

PairComparison SongAnalysis::Compare(int index, PairComparison::By by) const {
    return PairComparison::Compare(Line(ORIGINAL, index), Line(PARODY, index), by);
}

bool SongAnalysis::CountDiffers(int index) const {
    return !LineAnalysis::RangesMeet(Line(ORIGINAL, index), Line(PARODY, index));
}

const SchemeMark& SongAnalysis::Mark(Pane pane, int index) const {
    if (index < 0 || index >= static_cast<int>(mMarks[pane].size())) return kNoMark;
    return mMarks[pane][static_cast<size_t>(index)];
}
