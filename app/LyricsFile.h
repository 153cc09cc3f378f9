// LyricsFile: the document on disk, the original and the parody text in two
// tagged sections:
//
//   <ORIGINAL>\n  original bytes  \n</ORIGINAL>\n
//   <PARODY>\n    parody bytes    \n</PARODY>\n
//
// Reading is forgiving: text outside the sections is ignored, sections may
// come in any order or be missing, anything after a tag on its line is
// ignored, and a line that merely begins with "<" is text like any other.
// The line end the writer puts before each closing tag is dropped again on
// reading, so a save followed by an open gives back both texts byte for byte.
#ifndef QUORVA_LYRICSFILE_H
#define QUORVA_LYRICSFILE_H

#include <cstdio>
#include <functional>
#include <string>

class LyricsFile {
public:
    // Writes the bytes of one pane to the open stream and nothing else.
    using PaneWriter = std::function<void(FILE*)>;

    // Writes the file safely (see SafeFileWriter). False on failure, with
    // the reason in `error`; the previous file is then left untouched.
    static bool Write(const char* path, const PaneWriter& original, const PaneWriter& parody,
                      std::string& error);
    static bool Write(const char* path, const std::string& original, const std::string& parody,
                      std::string& error);

    // Reads the file. False when it cannot be read, with the reason in
    // `error`. `bytes` receives the file's size.
    static bool Read(const char* path, std::string& original, std::string& parody, std::string& error,
                     size_t* bytes = nullptr);

    // True when the bytes hold an opening tag of either section at the start
    // of a line: a file without one is not a lyrics file.
    static bool HasSection(const std::string& content);

    // Splits the bytes of a whole file into the two texts.
    static void Parse(const std::string& content, std::string& original, std::string& parody);
};

#endif
