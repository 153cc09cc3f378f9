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
    mBytes.push_back('\0');  // the last line's end in either case
    return true;
}

char* WordListFile::NextLine() {
    if (mAt + 1 >= mBytes.size()) return nullptr;  // only the final NUL is left
    char* line = &mBytes[mAt];
    if (*line == '\n') {
        mAt++;
        mEmptyLine[0] = '\n';
        mEmptyLine[1] = '\0';
        return mEmptyLine;
    }
    char* end = static_cast<char*>(memchr(line, '\n', mBytes.size() - 1 - mAt));
    if (!end) end = &mBytes[mBytes.size() - 1];
    *end = '\0';
    mAt = static_cast<size_t>(end - mBytes.data()) + 1;
    return line;
}
