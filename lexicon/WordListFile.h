// WordListFile: a big word list read whole into one buffer and cut into
// lines in place, so that loading it costs one read and no allocation per
// line (reading line by line with a copy of each was most of the time the
// syllable and pronouncing lists took to load). The lines are those
// FileManip::LoadFile gives with the newline stripped, except that a line
// is never cut into 255-byte pieces: without their newline, an empty line
// kept as "\n". They live as long as the file object.
//
// The buffer is mapped memory of its own, not the heap's: once the list is
// parsed it goes back to the system at once, whatever the allocator would
// keep (a freed heap block of megabytes can stay resident).
#ifndef QUORVA_WORDLISTFILE_H
#define QUORVA_WORDLISTFILE_H

#include <cstddef>

class WordListFile {
public:
    WordListFile() = default;
    ~WordListFile();
    WordListFile(const WordListFile&) = delete;
    WordListFile& operator=(const WordListFile&) = delete;

    // Reads `path` (a regular file within WholeFile's limit); false, after
    // a message on standard error, when it cannot be read.
    bool Read(const char* path);

    // The number of lines: what NextLine returns before null.
    int LineCount() const { return mCount; }
    // The next line, NUL-terminated and writable, or null after the last.
    char* NextLine();

private:
    void Release();

    char* mpBytes = nullptr;  // the file and a NUL; each newline but an empty line's becomes NUL
    size_t mSize = 0;         // bytes of the file
    size_t mMapped = 0;       // bytes mapped for mpBytes
    size_t mAt = 0;           // where the next line starts
    int mCount = 0;
    char mEmptyLine[2] = {'\n', '\0'};  // what each empty line reads as
};

#endif
