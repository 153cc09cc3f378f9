/*
 * Keeps the phrase file as one string and searches it in place. KeyOf builds the key that Find
 * looks up, and Find gives nothing until Load has succeeded.
 */
#include "PhraseList.h"

#include "DataFolder.h"
#include "PhoneLookup.h"
#include "WholeFile.h"
#include "Word.h"

std::string PhraseList::PathBeside(const std::string& frequencyPath) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, leaving the bare file name.
    return frequencyPath.substr(0, frequencyPath.rfind('/') + 1) + "phrases.txt";
}

bool PhraseList::Load(const std::string& path, std::string& error) {
    std::string text;
    mLoaded = false;
    if (!WholeFile::Read(path, text, error)) {
        error = path + ": " + error;
        return false;
    }
    mText = "\n" + text;  // so every line, the first too, is found after a line end
    mLoaded = true;
    return true;
}

std::string PhraseList::KeyOf(const Word& word) {
    std::string key;
    // A word without a main stress starts at its end and gets an empty key, which Find answers
    // with no phrases.
    for (int i = word.mAccentInd < 0 ? word.mNumSymbols : word.mAccentInd; i < word.mNumSymbols; i++) {
        const Symbol& s = word.mpSymbols[i];
        std::string name = PhoneList[s.mPhoneId].mName;
        if (s.IsVowel() && s.mAccent == 0 && (name == "IH" || name == "AH")) name = "AH";
        if (!key.empty()) key += ' ';
        key += name;
    }
    return key;
}

// The views point into mText, so they hold only until the next Load or the end of this object.
std::vector<std::string_view> PhraseList::Find(const std::string& key, std::string_view word, size_t limit) const {
    std::vector<std::string_view> found;
    if (!mLoaded || key.empty()) return found;
    // The line end and the tab make the key match whole, not as the tail of a longer one.
    const std::string start = "\n" + key + "\t";
    // The lines of a key stand together: find the first, read on while they match.
    for (size_t at = mText.find(start); at != std::string::npos && found.size() < limit;) {
        const size_t rank = at + start.size();
        const size_t phrase = mText.find('\t', rank);
        size_t end = mText.find('\n', rank);
        if (end == std::string::npos) end = mText.size();
        if (phrase == std::string::npos || phrase > end) break;
        std::string_view text(mText.data() + phrase + 1, end - phrase - 1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        const size_t blank = text.rfind(' ');
        if (blank != std::string_view::npos && text.substr(blank + 1) != word) found.push_back(text);
        if (mText.compare(end, start.size(), start) != 0) break;
        // `end` is at the line end that `start` begins with, so the next find matches right there.
        at = end;
    }
    return found;
}
