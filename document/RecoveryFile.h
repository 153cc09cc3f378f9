// RecoveryFile: one recovery copy, the unsaved document of a window kept on
// disk so that a crash, a killed process or a power cut loses nothing. It is
// a lyrics file (see LyricsFile, written with "\n" line ends) after a header
// of five lines:
//
//   Quorva recovery copy 1
//   name: /home/me/song.txt     the document's file; empty when unnamed
//   time: 1765790000            when the copy was made (seconds since 1970)
//   line-ends: crlf             the document file's own line ends
//   check: 0123456789abcdef     a checksum of everything the copy restores
//
// In the name, "%", control characters and DEL are written as "%XX". The
// checksum tells a whole copy from a cut or changed one.
#ifndef QUORVA_RECOVERYFILE_H
#define QUORVA_RECOVERYFILE_H

#include "LyricsFile.h"

#include <string>

class RecoveryFile {
public:
    // The largest copy written and read: a whole lyrics file (see
    // LyricsFile::kMaxBytes) and room for the header, so that the copy of
    // any document that can be saved can also be read back.
    static constexpr size_t kMaxBytes = LyricsFile::kMaxBytes + (size_t(64) << 10);

    struct Copy {
        std::string documentName;  // empty: an unnamed document
        long long savedAt = 0;     // seconds since 1970
        LyricsFile::Contents contents;
    };

    static std::string Compose(const Copy& copy);

    // False when the bytes are not a whole recovery copy, with the reason
    // in `error`; `copy` is then of no use.
    static bool Parse(const std::string& bytes, Copy& copy, std::string& error);
};

#endif
