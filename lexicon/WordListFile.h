// WordListFile: a big word list read whole into one buffer and cut into
// lines in place, so that loading it costs one read and no allocation per
// line (reading line by line with a copy of each was most of the time the
// syllable and pronouncing lists took to load). The lines are those
// FileManip::LoadFile gives with the newline stripped, except that a line
// is never cut into 255-byte pieces: without their newline, an empty line
// kept as "\n". They live as long as the file object.
#ifndef QUORVA_WORDLISTFILE_H
#define QUORVA_WORDLISTFILE_H

#include <string>

class WordListFile {
public:
    // Reads `path` (a regular file within WholeFile's limit); false, after
    // a message on standard error, when it cannot be read.
    bool Read(const char* path);

    // The number of lines: what NextLine returns before null.
    int LineCount() const { return mCount; }
    // The next line, NUL-terminated and writable, or null after the last.
    char* NextLine();

private:
    std::string mBytes;  // the file, each newline but an empty line's replaced by NUL
    size_t mAt = 0;      // where the next line starts
    int mCount = 0;
    char mEmptyLine[2] = {'\n', '\0'};  // what each empty line reads as
};

#endif
