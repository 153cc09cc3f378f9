#include "WordListFile.h"

#include "TerminalText.h"
#include "WholeFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

bool WordListFile::Read(const char* path) {
    mBytes.clear();
    mAt = 0;
    mCount = 0;
    std::string error;
    if (!WholeFile::Read(path, mBytes, error)) {
        mBytes.clear();
        fprintf(stderr, "ERROR: could not open %s for reading\n", TerminalText::Escape(path).c_str());
        return false;
    }
    mCount = static_cast<int>(std::count(mBytes.begin(), mBytes.end(), '\n'));
    if (!mBytes.empty() && mBytes.back() != '\n') mCount++;  // a last line without its newline
    return true;
}

char* WordListFile::NextLine() {
    if (mAt >= mBytes.size()) return nullptr;
    char* line = &mBytes[mAt];
    if (*line == '\n') {
        mAt++;
        mEmptyLine[0] = '\n';
        mEmptyLine[1] = '\0';
        return mEmptyLine;
    }
    char* end = static_cast<char*>(memchr(line, '\n', mBytes.size() - mAt));
    if (!end) {  // the last line, ended by the string's own NUL (no copy to add one)
        mAt = mBytes.size();
        return line;
    }
    *end = '\0';
    mAt = static_cast<size_t>(end - mBytes.data()) + 1;
    return line;
}
