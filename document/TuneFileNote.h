// TuneFileNote: the song's tune (a score or MIDI file) named in the lyrics
// file as a note line before the first section,
//     Tune: tunes/twinkle.musicxml
// like the theme line (SongTheme): readers that know nothing of tunes keep
// it as a note. The path is written relative to the lyrics file's folder
// when the tune lies under it, so a song and its tune can move together.
#ifndef QUORVA_TUNEFILENOTE_H
#define QUORVA_TUNEFILENOTE_H

#include <string>

class TuneFileNote {
public:
    static constexpr const char* kPrefix = "Tune: ";

    // The path on the last line that starts with kPrefix; "" when none.
    static std::string Read(const std::string& notesBefore);
    // The notes with their tune line set to `path` (replaced where it
    // stands, else added as the first line; removed when `path` is empty).
    // A path cannot hold a line end: one that does is not written.
    static std::string Write(const std::string& notesBefore, const std::string& path);

    // The tune's path as the lyrics file names it: relative to the lyrics
    // file's folder when the tune lies in it or below, else as given.
    static std::string Relative(const std::string& lyricsPath, const std::string& tunePath);
    // The path to open: a relative `notePath` is taken from the lyrics
    // file's folder.
    static std::string Resolve(const std::string& lyricsPath, const std::string& notePath);
};

#endif
