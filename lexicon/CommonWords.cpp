#include "CommonWords.h"

#include "WholeFile.h"

#include <algorithm>

bool CommonWords::Load(const std::string& path, std::string& error) {
    // Read whole and kept as views into the text: the list has some 56,000
    // lines and is read while the user types (at the first compound), where
    // a set of strings costs many times more. Always on the heap, never in
    // the string's own small buffer: the views stay valid when the list is
    // moved (the window reads it on another thread).
    mText.clear();
    mText.reserve(64);
    if (!WholeFile::Read(path, mText, error)) {  // bounded: a pipe or a device is refused
        error = "cannot read " + path + ": " + error;
        return false;
    }
    mWords.clear();
    mWords.reserve(65536);
    size_t at = 0;
    while (at < mText.size()) {
        size_t end = mText.find('\n', at);
        if (end == std::string::npos) end = mText.size();
        const size_t blank = mText.find(' ', at);
        // "word rank ordinary": counted unless the rank is "-"
        if (mText[at] != '#' && blank < end && blank > at && blank + 1 < end && mText[blank + 1] != '-')
            mWords.emplace_back(mText.data() + at, blank - at);
        at = end + 1;
    }
    if (!std::is_sorted(mWords.begin(), mWords.end())) std::sort(mWords.begin(), mWords.end());
    mLoaded = true;
    return true;
}

bool CommonWords::Contains(const char* word, int length) const {
    if (!mLoaded) return true;
    char key[64];
    if (length <= 0 || length > static_cast<int>(sizeof key)) return false;
    for (int i = 0; i < length; i++) {
        const char c = word[i];
        key[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return std::binary_search(mWords.begin(), mWords.end(), std::string_view(key, static_cast<size_t>(length)));
}
