// SongMeter: keeps the song analysis of both lyric editors up to date and
// owns their meter gutters. After an edit it hashes the lines the pane's
// change log names since it last read (all of them when the log cannot say) and re-analyses
// only the lines whose hash changed; when the number of lines changed it
// hands the whole text over, and the analysis still re-divides only lines
// it has not seen.
#ifndef QUORVA_SONGMETER_H
#define QUORVA_SONGMETER_H

#include "ChangeLog.h"
#include "LineAnalyzer.h"
#include "MeterGutter.h"
#include "SongAnalysis.h"

#include <cstdint>
#include <string>
#include <vector>

class Fl_RichTextEditor;
class RhymeDictionary;
class SyllableDictionary;

class SongMeter {
public:
    SongMeter(SyllableDictionary& syllables, RhymeDictionary& rhymes, Fl_RichTextEditor* original,
              Fl_RichTextEditor* parody);

    // The pane of `editor` changed. While neither the gutters nor the counts
    // are shown nothing is analysed; showing one reads both panes again.
    void TextChanged(Fl_RichTextEditor* editor);
    // Both panes were replaced (a file was opened or closed).
    void Reload();
    // The word lists changed: every line is divided again.
    void Reanalyse();
    // The "Elastic syllables" setting: lines get ranges of counts, or one
    // count each as before; every line is divided again.
    void SetElastic(bool on);
    // Each syllable weighed (LineAnalyzer::SetWeighing), or the analysis as before weights.
    void SetWeighing(bool on);

    void SetShown(bool shown);
    bool Shown() const { return mGutters[0].Shown(); }
    // The song counts need the analysis too: kept while either is on.
    void SetCounting(bool counting);
    // Until the word lists are in nothing is analysed; then every line is.
    void SetListsReady(bool ready);
    bool Analysing() const { return mListsReady && (Shown() || mCounting); }

    const SongAnalysis& Analysis() const { return mSong; }
    SongAnalysis& Analysis() { return mSong; }
    MeterGutter& Gutter(SongAnalysis::Pane pane) { return mGutters[pane]; }
    // The gutter drawn in `editor`, or null.
    MeterGutter* GutterOf(Fl_RichTextEditor* editor);
    // The tooltip text for a window point, with the editor under it; "" for none.
    std::string TooltipAt(int x, int y, Fl_RichTextEditor** editor);

private:
    void Sync(SongAnalysis::Pane pane);
    void SyncLines(SongAnalysis::Pane pane, int first, int last);
    void SyncAll(SongAnalysis::Pane pane);
    void Reread(SongAnalysis::Pane pane);

    Fl_RichTextEditor* mpEditors[2];
    LineAnalyzer mAnalyzer;
    SongAnalysis mSong;
    MeterGutter mGutters[2];
    std::vector<uint64_t> mHashes[2];  // per line, as last analysed
    std::vector<uint64_t> mScratch;
    unsigned long mSeen[2] = {ChangeLog::kNothingSeen, ChangeLog::kNothingSeen};  // each pane's version read
    bool mCounting = false;
    bool mListsReady = true;
};

#endif
