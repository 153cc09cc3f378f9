/*
 * Keeps the song analysis that both gutters read in step with the editors. An edit goes from
 * TextChanged through Sync to SyncLines or SyncAll, and on to Reread when the line counts differ;
 * a change of mode goes through Reanalyse and Reload, which read both panes whole. For each pane
 * mSeen holds the version read and mHashes one entry per line, and both must move together with
 * the text given to mSong. While Analysing() is false they go stale, so whatever makes it true
 * again has to call Reload.
 */
#include "SongMeter.h"

#include "Fl_RichTextEditor.h"

#include <algorithm>
#include <utility>

namespace {

const uint64_t kHashStart = 14695981039346656037ull;  // FNV-1a
const uint64_t kHashFactor = 1099511628211ull;

// The cast stops a signed char from sign-extending: byte 0xC3 must enter as 195, not with all the
// upper bits set.
uint64_t HashByte(uint64_t hash, char byte) { return (hash ^ static_cast<unsigned char>(byte)) * kHashFactor; }

uint64_t HashLine(const std::string& line) {
    uint64_t hash = kHashStart;
    for (char byte : line) hash = HashByte(hash, byte);  // every byte: é and è share their first
    return hash;
}

// The hash of every line of a pane.
void HashLines(const Fl_RichTextEditor* editor, std::vector<uint64_t>& hashes) {
    hashes.resize(static_cast<size_t>(editor->LineCount()));
    for (size_t i = 0; i < hashes.size(); i++) hashes[i] = HashLine(editor->Line(static_cast<int>(i)));
}

}  // namespace

// Members are built in the order the class declares them: mSong takes mAnalyzer and the gutters
// take mSong, so those declarations must keep their order.
SongMeter::SongMeter(SyllableDictionary& syllables, RhymeDictionary& rhymes, Fl_RichTextEditor* original,
                     Fl_RichTextEditor* parody)
    : mpEditors{original, parody},
      mAnalyzer(syllables, &rhymes),
      mSong(mAnalyzer),
      mGutters{MeterGutter(original, mSong, SongAnalysis::ORIGINAL), MeterGutter(parody, mSong, SongAnalysis::PARODY)} {
    Reload();
}

void SongMeter::Reread(SongAnalysis::Pane pane) {
    Fl_RichTextEditor* editor = mpEditors[pane];
    mSeen[pane] = editor->Changes().Version();  // all of it is read now
    mSong.SetText(pane, editor->Text());
    HashLines(editor, mHashes[pane]);
}

void SongMeter::Reload() {
    if (!Analysing()) return;  // read when the gutters or the counts are shown
    for (int pane : {SongAnalysis::ORIGINAL, SongAnalysis::PARODY}) {
        mSeen[pane] = mpEditors[pane]->Changes().Version();  // all of it is read now
        HashLines(mpEditors[pane], mHashes[pane]);
    }
    mSong.SetSong(mpEditors[SongAnalysis::ORIGINAL]->Text(), mpEditors[SongAnalysis::PARODY]->Text());
    for (MeterGutter& gutter : mGutters)
        if (gutter.Shown()) gutter.SetShown(true);  // the text size may have changed with the text
}

void SongMeter::Reanalyse() {
    // Done even when Reload then returns at once, so that a later Reload cannot reuse divisions
    // made under the old lists or settings.
    mSong.Forget();
    Reload();
    mpEditors[0]->redraw();
    mpEditors[1]->redraw();
}

void SongMeter::SetElastic(bool on) {
    // Set before Reanalyse, or the lines would be divided again in the old mode.
    mAnalyzer.SetElastic(on);
    for (MeterGutter& gutter : mGutters) gutter.SetRanges(on);
    Reanalyse();
}

void SongMeter::SetWeighing(bool on) {
    if (on == mAnalyzer.Weighing()) return;
    mAnalyzer.SetWeighing(on);
    Reanalyse();
}

void SongMeter::TextChanged(Fl_RichTextEditor* editor) {
    if (!Analysing()) return;  // nothing shows the analysis: it catches up when something does
    if (editor == mpEditors[SongAnalysis::ORIGINAL]) Sync(SongAnalysis::ORIGINAL);
    else if (editor == mpEditors[SongAnalysis::PARODY]) Sync(SongAnalysis::PARODY);
}

void SongMeter::Sync(SongAnalysis::Pane pane) {
    const ChangedLines::Span span = mpEditors[pane]->Changes().Take(mSeen[pane]);
    // A line that came or went shifts the indexes behind it, so mHashes no longer matches the
    // editor by position.
    if (span.all || span.added != 0) SyncAll(pane);
    else SyncLines(pane, span.first, span.last);
    // A count shows red against the other pane's line: both gutters change.
    if (!Shown()) return;
    mpEditors[0]->redraw();
    mpEditors[1]->redraw();
}

// Lines first..last may have changed and no line came or went.
void SongMeter::SyncLines(SongAnalysis::Pane pane, int first, int last) {
    Fl_RichTextEditor* editor = mpEditors[pane];
    std::vector<uint64_t>& known = mHashes[pane];
    // Clamped to the hashed lines: a span of 3..9 over 6 known lines checks 3..5, and with none
    // known the loop does not run.
    last = std::min(last, static_cast<int>(known.size()) - 1);
    for (int line = std::max(first, 0); line <= last; line++) {
        const std::string& text = editor->Line(line);
        const uint64_t hash = HashLine(text);
        if (hash == known[line]) continue;
        known[line] = hash;
        mSong.SetLine(pane, line, text);
    }
}

void SongMeter::SyncAll(SongAnalysis::Pane pane) {
    Fl_RichTextEditor* editor = mpEditors[pane];
    HashLines(editor, mScratch);
    std::vector<uint64_t>& known = mHashes[pane];
    if (mScratch.size() != known.size()) {
        Reread(pane);
    } else {
        for (size_t i = 0; i < known.size(); i++)
            if (mScratch[i] != known[i]) mSong.SetLine(pane, static_cast<int>(i), editor->Line(static_cast<int>(i)));
        // The swap makes the fresh hashes the known ones without a copy; the next call overwrites
        // the old ones.
        std::swap(known, mScratch);
    }
}

void SongMeter::SetShown(bool shown) {
    // Taken before the gutters change, since Analysing() depends on them; with the counts already
    // on, the analysis is current and needs no Reload.
    const bool wasAnalysing = Analysing();
    for (MeterGutter& gutter : mGutters) gutter.SetShown(shown);
    if (shown && !wasAnalysing) Reload();
}

void SongMeter::SetCounting(bool counting) {
    const bool wasAnalysing = Analysing();
    mCounting = counting;
    if (counting && !wasAnalysing) Reload();
}

void SongMeter::SetListsReady(bool ready) {
    mListsReady = ready;
    if (ready) Reanalyse();
}

MeterGutter* SongMeter::GutterOf(Fl_RichTextEditor* editor) {
    if (editor == mpEditors[0]) return &mGutters[0];
    if (editor == mpEditors[1]) return &mGutters[1];
    return nullptr;
}

std::string SongMeter::TooltipAt(int x, int y, Fl_RichTextEditor** editor) {
    for (int pane = 0; pane < 2; pane++) {
        const int row = mGutters[pane].RowAt(x, y);
        if (row < 0) continue;
        if (editor) *editor = mpEditors[pane];
        return mGutters[pane].Describe(row);
    }
    return "";
}
