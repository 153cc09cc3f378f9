/*
 * Keeps the first damaged line in full detail and merely counts the later ones, until Message
 * words them as one sentence.
 */
#include "ListDamage.h"

#include "TerminalText.h"

namespace {

const size_t kShownBytes = 60;  // of a bad line: enough to find it

}  // namespace

void ListDamage::Add(int number, const std::string& line, const char* why) {
    if (mLines++ > 0) return;
    mFirst = number;
    mFirstWhy = why;
    mFirstLine = line.size() > kShownBytes ? line.substr(0, kShownBytes) + "..." : line;
}

std::string ListDamage::Message() const {
    if (mLines == 0) return "";
    std::string text = mPath + ", line " + std::to_string(mFirst) + ": " + mFirstWhy + ": \"" +
                       TerminalText::Escape(mFirstLine) + "\"";
    // The first line is already quoted, so three bad lines read "(and 2 more damaged lines)".
    if (mLines > 1)
        text += " (and " + std::to_string(mLines - 1) + " more damaged line" + (mLines > 2 ? "s" : "") + ")";
    return text;
}
