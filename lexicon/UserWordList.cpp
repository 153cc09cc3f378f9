/*
 * Checks the divisions of words, keeps one line per word in mLines and writes them all to a text
 * file. Load and Put both pass a line through CheckLine, which takes it apart and hands the fields
 * to MakeLine, so stored and typed divisions meet the same rules. Accepted lines go to mLines and
 * to the dictionary. Save writes the file anew from mLines alone, so Load has to run before the
 * first Put, or the entries already in the file are lost.
 */
#include "UserWordList.h"

#include "AsciiLetters.h"
#include "SafeFileWriter.h"
#include "SyllableDictionary.h"
#include "TerminalText.h"
#include "WholeFile.h"
#include "WordSyllable.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace {

using AsciiLetters::IsLetter;
using AsciiLetters::Lower;

std::string WithoutHyphens(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '-') out += c;
    return out;
}

// A word the list can hold: letters and hyphens, at least one letter.
bool IsWord(const std::string& word) {
    bool letter = false;
    for (char c : word) {
        if (IsLetter(c)) letter = true;
        else if (c != '-') return false;
    }
    return letter;
}

// The division's syllables; false with a message when it is not a division
// of `word`.
bool SplitDivision(const std::string& word, const std::string& division, std::vector<std::string>& syllables,
                   std::string& error) {
    // Starts with one empty syllable for the first letters to go to; each dot opens the next, so
    // "hap.py" gives "hap" and "py".
    syllables.assign(1, "");
    bool letters = false;
    for (char c : division) {
        if (c == '.') {
            syllables.push_back("");
        } else if (IsLetter(c) || c == '-') {
            syllables.back() += c;
            letters = letters || IsLetter(c);
        } else {
            error = std::string("The division may hold only letters, hyphens and dots, not \"") + c + "\".";
            return false;
        }
    }
    if (!letters) {
        error = "The division has no letters.";
        return false;
    }
    std::string joined;
    for (const std::string& s : syllables) {
        // Hyphens alone do not make a syllable, so "-.a" is refused like ".a".
        if (WithoutHyphens(s).empty()) {
            error = "Every syllable needs letters: no dot at either end and no two dots together.";
            return false;
        }
        joined += s;
    }
    // Hyphens and case do not count: "mer.ry.go.round" spells "Merry-go-round".
    if (Lower(WithoutHyphens(joined)) != Lower(WithoutHyphens(word))) {
        error = "The division \"" + division + "\" does not spell \"" + word + "\".";
        return false;
    }
    if (static_cast<int>(syllables.size()) > WordSyllable::MAX_SYLLABLES) {
        error = "A word has at most " + std::to_string(WordSyllable::MAX_SYLLABLES) + " syllables; this division has " +
                std::to_string(syllables.size()) + ".";
        return false;
    }
    return true;
}

// A typed division may put one syllable in brackets, "ev.(er).y": the word
// may drop it when sung. `plain` is the division without the brackets and
// `optional` that syllable's index (-1 without brackets).
bool TakeOptionalMark(const std::string& division, std::string& plain, int& optional, std::string& error) {
    // Only the place of the brackets is judged here. The letters are left to SplitDivision:
    // "a.().b" becomes "a..b" and is refused there for its empty syllable.
    plain.clear();
    optional = -1;
    const size_t open = division.find('('), close = division.find(')');
    if (open == std::string::npos && close == std::string::npos) {
        plain = division;
        return true;
    }
    // The brackets must touch a dot or an end of the division on their outer sides, hold no dot or
    // second opening bracket, and have no bracket after them. When the last search finds nothing
    // it gives npos, which is greater than `close`, so a bracketed last syllable passes.
    const bool wholeSyllable =
        open != std::string::npos && close != std::string::npos && open < close &&
        (open == 0 || division[open - 1] == '.') && (close + 1 == division.size() || division[close + 1] == '.') &&
        division.find_first_of("()", close + 1) == std::string::npos && division.find_first_of("(.", open + 1) > close;
    if (!wholeSyllable) {
        error = "Brackets mark one whole syllable the word may drop, as in \"ev.(er).y\".";
        return false;
    }
    // The number of dots before the bracket is the syllable's index: 1 for "ev.(er).y", whose
    // plain form is "ev.er.y".
    optional = static_cast<int>(std::count(division.begin(), division.begin() + static_cast<long>(open), '.'));
    plain = division.substr(0, open) + division.substr(open + 1, close - open - 1) + division.substr(close + 1);
    return true;
}

// The file writes the optional syllable in capitals: older readers of the
// list compare divisions ignoring case, so they read the same division.
std::string MarkOptional(std::string division, int optional) {
    // Counts dots from 0, so an `optional` of -1 matches no syllable and the division comes back
    // unchanged.
    int syllable = 0;
    for (char& c : division) {
        if (c == '.') syllable++;
        else if (syllable == optional && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return division;
}

}  // namespace

bool UserWordList::MakeLine(const std::string& word, const std::string& division, int stressed, std::string& line,
                            std::string& error) {
    if (!IsWord(word)) {
        error = "\"" + word + "\" is not a word the list can hold: it needs letters, and only letters and hyphens.";
        return false;
    }
    // Hyphens count towards this limit too.
    if (static_cast<int>(word.size()) > WordSyllable::MAX_NAME) {
        error = "A word has at most " + std::to_string(WordSyllable::MAX_NAME) + " letters.";
        return false;
    }
    std::string plain;
    int optional = -1;
    // Must come before SplitDivision, which refuses brackets as characters that do not belong in a
    // division.
    if (!TakeOptionalMark(division, plain, optional, error)) return false;
    std::vector<std::string> syllables;
    if (!SplitDivision(word, plain, syllables, error)) return false;
    const int count = static_cast<int>(syllables.size());
    if (optional >= 0 && count < 2) {
        error = "A word of one syllable cannot drop it.";
        return false;
    }
    // Checked once the syllables are known, since their number is the upper limit.
    if (stressed < 1 || stressed > count) {
        error = "The stressed syllable must be one of the word's " + std::to_string(count) + " syllable" +
                (count == 1 ? "" : "s") + " (1 to " + std::to_string(count) + "), not " + std::to_string(stressed) +
                ".";
        return false;
    }
    // Lowered before the marking, or capitals the user typed would look like the mark of an
    // optional syllable. "Every", "ev.(er).y" and 1 give "every ev.ER.y 0". `line` is set only on
    // success.
    line = Lower(word) + " " + MarkOptional(Lower(plain), optional) + " " + std::to_string(stressed - 1);
    return true;
}

bool UserWordList::CheckLine(const std::string& line, std::string& error) {
    std::istringstream in(line);
    std::string word, division, stress, extra;
    // The stream skips any run of white space, so the count of blanks is what refuses doubled,
    // leading or trailing ones and tabs used in their place.
    if (!(in >> word >> division >> stress) || (in >> extra) || std::count(line.begin(), line.end(), ' ') != 2) {
        error = "not three fields separated by single blanks";
        return false;
    }
    char* end = nullptr;
    errno = 0;
    const long index = strtol(stress.c_str(), &end, 10);
    // `*end` catches anything after the digits and errno a number too large for a long. The limit
    // of 1000 only keeps the conversion to int and the + 1 in range; MakeLine compares the stress
    // with the real number of syllables.
    if (*end || errno || index < 0 || index > 1000) {
        error = "the stress \"" + stress + "\" is not a syllable number";
        return false;
    }
    std::string made;
    // The stress goes from 0-based to MakeLine's 1-based count. Capitals that mark an optional
    // syllable pass, as the spelling is compared without case.
    return MakeLine(word, division, static_cast<int>(index) + 1, made, error);
}

void UserWordList::Load(SyllableDictionary& dictionary, std::ostream& err) {
    std::string bytes, readError;
    if (!WholeFile::Read(mPath, bytes, readError)) {
        // The reason arrives as text, so a missing file is told from other failures by comparing
        // it with the system's own message.
        if (readError != strerror(ENOENT))  // a missing list is an empty one
            err << "Quorva: cannot read " << TerminalText::Escape(mPath) << ": " << readError << "\n";
        return;
    }
    std::istringstream in(bytes);
    std::string line;
    for (int number = 1; std::getline(in, line); number++) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::string error;
        if (!CheckLine(line, error)) {
            err << "Quorva: skipping line " << number << " of " << TerminalText::Escape(mPath) << " ("
                << TerminalText::Escape(error) << "): " << TerminalText::Escape(line) << "\n";
            continue;
        }
        // The key is in lower case, so "Happy" and "happy" share one entry and the later line
        // replaces the earlier; the line itself is kept as it was read.
        mLines[Lower(line.substr(0, line.find(' ')))] = line;
        dictionary.SetUserWord(line.c_str());
    }
}

bool UserWordList::Put(SyllableDictionary& dictionary, const std::string& line, std::string& error) {
    // A refused line changes neither the list nor the dictionary. After this check the word is
    // entered in both before the file is written, so when Save fails it stays in mLines and goes
    // out with the next successful save.
    if (!CheckLine(line, error)) return false;
    mLines[Lower(line.substr(0, line.find(' ')))] = line;
    dictionary.SetUserWord(line.c_str());
    return Save(error);
}

// Makes each folder on the path from the top down: for "/a/b/list.txt" first "/a", then "/a/b".
// The search starts at 1 to pass over the root's slash. The results of mkdir are ignored, as it
// also fails for a folder that exists; if one is really lacking, the write below reports it.
bool UserWordList::Save(std::string& error) const {
    // The folder may not exist yet on a first run.
    for (size_t slash = mPath.find('/', 1); slash != std::string::npos; slash = mPath.find('/', slash + 1))
        mkdir(mPath.substr(0, slash).c_str(), 0755);
    std::string text;
    // The map is sorted by its keys, so the file comes out in the order of the lower-case words.
    for (const auto& entry : mLines) text += entry.second + "\n";
    std::string why, sizes;
    // Safely, as every file of the program's: never half written, never into
    // a pipe, never larger than it is read.
    if (!WholeFile::Fits(text.size(), sizes)) why = "the list would be too large to read back (" + sizes + ")";
    else if (SafeFileWriter::Write(mPath.c_str(), text, why)) return true;
    error = "Could not write " + mPath + ": " + why;
    return false;
}
