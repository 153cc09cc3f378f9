// WholeFile: a file's bytes, read at once and kept as they are on the disk
// (no line-end or encoding changes). Every file the program takes from
// outside comes through here, so every read is bounded: only a regular file
// is read (after following links; a FIFO, a device or a socket could block
// or never end), and one larger than the caller's limit is refused without
// reading it, with its size in the reason.
#ifndef QUORVA_WHOLEFILE_H
#define QUORVA_WHOLEFILE_H

#include <cstddef>
#include <string>

class WholeFile {
public:
    // Far beyond any song, settings or word list; what the window opens.
    static constexpr size_t kDefaultLimit = size_t(16) << 20;

    // Appends the bytes of `path` to `bytes`. False when the file cannot be
    // opened or read, is not a regular file, or holds more than `limit`
    // bytes, with the reason in `error` (the system's wording where it has one).
    static bool Read(const std::string& path, std::string& bytes, std::string& error, size_t limit = kDefaultLimit);

    // The checks of Read without the reading, for readers of their own
    // (line by line): a descriptor of the opened regular file of at most
    // `limit` bytes, or -1 with the reason in `error`.
    static int OpenRegular(const std::string& path, std::string& error, size_t limit = kDefaultLimit);

    // Why a file of this type (st_mode) is neither read nor written, such as
    // "not a regular file (a named pipe)"; "" for a regular file.
    static std::string WhyNotRegular(unsigned mode);

    // True when `bytes` of content can be read back under `limit`; else
    // false with both sizes in `error` ("17 MB; the limit is 16 MB").
    // Writers of the program's own files ask this first, so that nothing is
    // written that would then be refused.
    static bool Fits(size_t bytes, std::string& error, size_t limit = kDefaultLimit);

    // "16 MB", "200.5 MB", "812 bytes": a size for a message.
    static std::string SizeText(unsigned long long bytes);
};

#endif
