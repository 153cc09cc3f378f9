// LyricsFile: the document on disk, the original and the parody text in two
// tagged sections:
//
//   [notes]  <ORIGINAL>\n  original bytes  \n</ORIGINAL>\n
//   [notes]  <PARODY>\n    parody bytes    \n</PARODY>\n  [notes]
//
// Reading is forgiving: sections may come in any order or be missing, a
// tag may have more text after it on its line, and a line that merely
// begins with "<" is text like any other. The line end the writer puts before each
// closing tag is dropped again on reading, so a save followed by an open
// gives back both texts byte for byte.
//
// Nothing the file holds is lost by opening and saving it:
//  - text outside the sections (notes) is kept and written back where it
//    was: before the first section, between the two, or after the last;
//    so is the text after each tag on its line ("<ORIGINAL> first draft");
//  - a file without any tag is a plain text: all of it is the original;
//  - "\r\n" and lone "\r" line ends are read as line ends, and the file is
//    written back with the kind of line end most of its lines had;
//  - a pane line that begins with a tag is written with one more "<" in
//    front ("<</PARODY> later"), which the reader takes away again; files
//    from earlier versions never hold such a line inside a section, as
//    every line there that began with a tag was read as that tag;
//  - a NUL byte, which no pane can hold, is read as kNulMark;
//  - a UTF-8 byte-order mark at the start of the file is set aside (it
//    would hide a first tag) and written again in front of the file.
#ifndef QUORVA_LYRICSFILE_H
#define QUORVA_LYRICSFILE_H

#include "LineEnds.h"
#include "WholeFile.h"

#include <cstdio>
#include <string>

class LyricsFile {
public:
    // What stands in for each NUL byte of a file.
    static constexpr char kNulMark = '?';

    // The largest lyrics file read, and so the largest written: a song
    // that could not be opened again is refused before it is saved.
    static constexpr size_t kMaxBytes = WholeFile::kDefaultLimit;

    // A whole file: the two pane texts (line ends "\n") and what the file
    // holds around them.
    struct Contents {
        std::string original, parody;
        std::string before;   // notes before the first tag
        std::string between;  // notes between the sections
        std::string after;    // notes after the last tag
        // Text after each tag on its line (the first line of each tag), in
        // the order <ORIGINAL>, </ORIGINAL>, <PARODY>, </PARODY>.
        std::string afterTag[4];
        LineEnds::Kind lineEnds = LineEnds::kLf;
        bool hasSections = true;     // false: no tag at all; the whole text is the original
        size_t nulBytes = 0;         // NUL bytes read as kNulMark
        bool byteOrderMark = false;  // the file began with a UTF-8 byte-order mark
    };

    // Writes the file safely (see SafeFileWriter). False on failure, with
    // the reason in `error`; the previous file is then left untouched.
    static bool Write(const char* path, const Contents& contents, std::string& error);
    static bool Write(const char* path, const std::string& original, const std::string& parody, std::string& error);

    // Reads the file. False when it cannot be read or is UTF-16 text
    // (see NotUtf8), with the reason in `error`. `bytes` receives the
    // file's size.
    static bool Read(const char* path, Contents& contents, std::string& error, size_t* bytes = nullptr);
    static bool Read(const char* path, std::string& original, std::string& parody, std::string& error,
                     size_t* bytes = nullptr);

    // True when the bytes hold an opening tag of either section at the start
    // of a line (a byte-order mark before the first is allowed): a file
    // without one is not a lyrics file.
    static bool HasSection(const std::string& content);

    // "UTF-16 text: save it as UTF-8" for bytes that begin with a UTF-16
    // byte-order mark, or whose first characters each have a NUL byte
    // beside them; "" for any other bytes, which are read as UTF-8.
    static std::string NotUtf8(const std::string& bytes);

    // The UTF-8 byte-order mark.
    static const char kByteOrderMark[];

    // Splits the bytes of a whole file.
    static Contents Parse(const std::string& content);
    static void Parse(const std::string& content, std::string& original, std::string& parody);

    // The bytes of a whole file. Pane texts may hold "\r\n" or "\r"; they
    // are written as line ends.
    static std::string Compose(const Contents& contents);

    // Compose, when the file would be no larger than kMaxBytes; else false
    // with the reason in `error` ("the song would be too large to open
    // again (17 MB; the limit is 16 MB)"), and nothing is to be written.
    static bool ComposeReadable(const Contents& contents, std::string& bytes, std::string& error);
};

#endif
