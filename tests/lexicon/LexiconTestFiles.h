// Word lists for the lexicon tests, written to scratch files.
#ifndef QUORVA_LEXICONTESTFILES_H
#define QUORVA_LEXICONTESTFILES_H

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// A scratch file holding the given text, removed when the object goes.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& text) {
        char pattern[] = "/tmp/quorva-lexicon-XXXXXX";
        int fd = mkstemp(pattern);
        if (fd >= 0) {
            (void)!write(fd, text.data(), text.size());
            close(fd);
            mPath = pattern;
        }
    }
    ~ScratchFile() {
        if (!mPath.empty()) unlink(mPath.c_str());
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const char* path() const { return mPath.c_str(); }

private:
    std::string mPath;
};

// The path of a fixture under tests/lexicon/.
inline std::string Fixture(const char* name) { return std::string(QUORVA_SOURCE_DIR) + "/tests/lexicon/" + name; }

#endif
