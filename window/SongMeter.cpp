#include "SongMeter.h"

#include "Fl_RichTextEditor.h"

#include <algorithm>
#include <utility>

namespace {

const uint64_t kHashStart = 14695981039346656037ull;  // FNV-1a
const uint64_t kHashFactor = 1099511628211ull;

uint64_t HashByte(uint64_t hash, char byte) { return (hash ^ static_cast<unsigned char>(byte)) * kHashFactor; }

uint64_t HashOf(uint64_t hash, const Character* c) {
    char bytes[4];
    const int length = c->GetBytes(bytes);  // every byte: é and è share their first
    for (int i = 0; i < length; i++) hash = HashByte(hash, bytes[i]);
    return hash;
}

// The hash of every line of a pane and the first node of each line.
void HashLines(Fl_RichTextEditor* editor, std::vector<uint64_t>& hashes, std::vector<Character*>& starts) {
    hashes.clear();
    starts.assign(1, editor->mpFirstChar);
    uint64_t hash = kHashStart;
    for (Character* c = editor->mpFirstChar; c; c = c->mpNext) {
        if (c->mChar == '\n') {
            hashes.push_back(hash);
            hash = kHashStart;
            starts.push_back(c->mpNext);
        } else {
            hash = HashOf(hash, c);
        }
    }
    hashes.push_back(hash);
}

// The same hashes from the pane's text (TextOf): a node's bytes are its
// share of the text, so the two agree without a second walk of the nodes.
void HashLines(const std::string& text, std::vector<uint64_t>& hashes) {
    hashes.clear();
    uint64_t hash = kHashStart;
    for (char byte : text) {
        if (byte == '\n') {
            hashes.push_back(hash);
            hash = kHashStart;
        } else {
            hash = HashByte(hash, byte);
        }
    }
    hashes.push_back(hash);
}

// The hash of the line that starts at `c` (null: an empty last line).
uint64_t HashLine(const Character* c) {
    uint64_t hash = kHashStart;
    for (; c && c->mChar != '\n'; c = c->mpNext) hash = HashOf(hash, c);
    return hash;
}

std::string LineFrom(Character* c) {
    std::string text;
    for (; c && c->mChar != '\n'; c = c->mpNext) c->AppendBytes(text);
    return text;
}

std::string TextOf(Fl_RichTextEditor* editor) {
    std::string text;
    for (Character* c = editor->mpFirstChar; c; c = c->mpNext) c->AppendBytes(text);
    return text;
}

}  // namespace

SongMeter::SongMeter(SyllableDictionary& syllables, RhymeDictionary& rhymes, Fl_RichTextEditor* original,
                     Fl_RichTextEditor* parody)
    : mpEditors{original, parody},
      mAnalyzer(syllables, &rhymes),
      mSong(mAnalyzer),
      mGutters{MeterGutter(original, mSong, SongAnalysis::ORIGINAL), MeterGutter(parody, mSong, SongAnalysis::PARODY)} {
    Reload();
}

void SongMeter::Reread(SongAnalysis::Pane pane) {
    mpEditors[pane]->mChangedLines.Take();  // all of it is read now
    const std::string text = TextOf(mpEditors[pane]);
    mSong.SetText(pane, text);
    HashLines(text, mHashes[pane]);
}

void SongMeter::Reload() {
    if (!Analysing()) return;  // read when the gutters or the counts are shown
    for (Fl_RichTextEditor* editor : mpEditors) editor->mChangedLines.Take();  // all of it is read now
    const std::string original = TextOf(mpEditors[SongAnalysis::ORIGINAL]);
    const std::string parody = TextOf(mpEditors[SongAnalysis::PARODY]);
    mSong.SetSong(original, parody);
    HashLines(original, mHashes[SongAnalysis::ORIGINAL]);
    HashLines(parody, mHashes[SongAnalysis::PARODY]);
    for (MeterGutter& gutter : mGutters)
        if (gutter.Shown()) gutter.SetShown(true);  // the text size may have changed with the text
}

void SongMeter::Reanalyse() {
    mSong.Forget();
    Reload();
    mpEditors[0]->redraw();
    mpEditors[1]->redraw();
}

void SongMeter::SetElastic(bool on) {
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
    const ChangedLines::Span span = mpEditors[pane]->mChangedLines.Take();
    if (span.all || span.added != 0) SyncAll(pane);
    else SyncLines(pane, span.first, span.last);
    // A count shows red against the other pane's line: both gutters change.
    if (!Shown()) return;
    mpEditors[0]->redraw();
    mpEditors[1]->redraw();
}

// Lines first..last may have changed and no line came or went: each line's
// first node is the first node of its row, as the panes do not wrap.
void SongMeter::SyncLines(SongAnalysis::Pane pane, int first, int last) {
    Fl_RichTextEditor* editor = mpEditors[pane];
    std::vector<uint64_t>& known = mHashes[pane];
    last = std::min(last, static_cast<int>(known.size()) - 1);
    for (int line = std::max(first, 0); line <= last; line++) {
        Character* start = editor->GetRowStart(line);
        const uint64_t hash = HashLine(start);
        if (hash == known[line]) continue;
        known[line] = hash;
        mSong.SetLine(pane, line, LineFrom(start));
    }
}

void SongMeter::SyncAll(SongAnalysis::Pane pane) {
    std::vector<Character*> starts;
    HashLines(mpEditors[pane], mScratch, starts);
    std::vector<uint64_t>& known = mHashes[pane];
    if (mScratch.size() != known.size()) {
        Reread(pane);
    } else {
        for (size_t i = 0; i < known.size(); i++)
            if (mScratch[i] != known[i]) mSong.SetLine(pane, static_cast<int>(i), LineFrom(starts[i]));
        std::swap(known, mScratch);
    }
}

void SongMeter::SetShown(bool shown) {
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
