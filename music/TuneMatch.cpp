/*
 * Gives each line of the pane the notes it is sung to, as slots of one syllable each, with
 * messages where pane and tune differ. A tune with syllables goes through MatchWords, which
 * carries one position in the tune's words from line to line and lets FindLine move it at a line's
 * start. A tune without them goes through MatchNotes, which deals out notes. Match then totals the
 * notes of each line. Blank lines keep their place without slots, so the result has the pane's
 * line indices.
 */
#include "TuneMatch.h"

#include "TuneLines.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// A run of syllables sung as one word; letters joins them in the form TuneMatch::Letters gives, so
// "Twin" and "kle" make "twinkle".
struct TuneWord {
    int firstSyllable = 0, syllableCount = 0;
    std::string letters;
    int line = 0;  // the tune's line (TuneLines) it is sung in
};

std::vector<TuneWord> WordsOf(const Tune& tune) {
    std::vector<TuneWord> words;
    const std::vector<TuneLine> lines = TuneLines::Of(tune);
    size_t line = 0;
    for (size_t s = 0; s < tune.syllables.size(); s++) {
        const TuneSyllable& syllable = tune.syllables[s];
        while (line + 1 < lines.size() && static_cast<int>(s) >= lines[line + 1].firstSyllable) line++;
        // A new tune line starts a new word even inside one, so that each word has a single line
        // number. The look at s - 1 comes after the empty test, so s is at least 1 there.
        if (words.empty() || syllable.wordStart || tune.syllables[s - 1].wordEnd ||
            words.back().line != static_cast<int>(line))
            words.push_back(TuneWord{static_cast<int>(s), 0, "", static_cast<int>(line)});
        words.back().syllableCount++;
        words.back().letters += TuneMatch::Letters(syllable.text);
    }
    return words;
}

// A syllable on three notes, the last tied over, has a noteCount of 3 but 2 sung notes.
SungSlot SlotOf(const Tune& tune, int firstNote, int noteCount, const std::string& text) {
    return SungSlot{firstNote, noteCount, tune.SungNotes(firstNote, noteCount), text};
}

void AddSlots(const Tune& tune, const TuneWord& word, LineNotes& line) {
    for (int s = word.firstSyllable; s < word.firstSyllable + word.syllableCount; s++) {
        const TuneSyllable& syllable = tune.syllables[static_cast<size_t>(s)];
        line.slots.push_back(SlotOf(tune, syllable.firstNote, syllable.noteCount, syllable.text));
    }
}

void AddProblem(LineNotes& line, const std::string& problem) {
    line.problem += (line.problem.empty() ? "" : "; ") + problem;
}

// A written word in quotes, without the punctuation around it.
std::string Quoted(const std::string& word) {
    // Only the ends are trimmed, so the apostrophe in "don't" stays.
    size_t begin = 0, end = word.size();
    while (begin < end && std::ispunct(static_cast<unsigned char>(word[begin]))) begin++;
    while (end > begin && std::ispunct(static_cast<unsigned char>(word[end - 1]))) end--;
    return "\"" + word.substr(begin, end - begin) + "\"";
}

// Where the tune sings the first words of a line (up to three): at `from`,
// else further on, else from the start; npos when nowhere.
size_t FindLine(const std::vector<std::string>& words, const std::vector<TuneWord>& sung, size_t from) {
    // Three words at most decide, so a difference later in the line does not keep it from being
    // found.
    const size_t count = std::min<size_t>(3, words.size());
    if (count == 0) return std::string::npos;
    auto startsAt = [&](size_t at) {
        if (at + count > sung.size()) return false;
        for (size_t k = 0; k < count; k++)
            if (!TuneMatch::SameWord(words[k], sung[at + k].letters)) return false;
        return true;
    };
    // Looking ahead first gives a repeated chorus its next singing in the tune; going back serves
    // a pane that repeats what the tune has once.
    for (size_t at = from; at < sung.size(); at++)
        if (startsAt(at)) return at;
    for (size_t at = 0; at < from && at < sung.size(); at++)
        if (startsAt(at)) return at;
    return std::string::npos;
}

// The pane's words on the tune's words, in order across the lines.
void MatchWords(const Tune& tune, const SongAnalysis& song, std::vector<LineNotes>& lines,
                std::vector<std::string>& problems) {
    const std::vector<TuneWord> sung = WordsOf(tune);
    size_t w = 0;
    for (size_t i = 0; i < lines.size(); i++) {
        const LineAnalysis& line = song.Line(SongAnalysis::ORIGINAL, static_cast<int>(i));
        if (line.blank) continue;
        std::vector<std::string> words = TuneMatch::Words(line.text);
        // A pane may leave lines of the tune out, or sing a chorus again:
        // the line starts where the tune sings its first words.
        const size_t found = FindLine(words, sung, w);
        // Only a jump ahead is reported: at word 4 with the line found at 6, two words are left
        // out. A jump back is a repeat and passes without a message.
        if (found != std::string::npos && found > w)
            AddProblem(lines[i], "the pane leaves out the tune's " + std::to_string(found - w) + " word" +
                                     (found - w == 1 ? "" : "s") + " before this line");
        if (found != std::string::npos) {
            w = found;
        } else if (!words.empty()) {
            // Words the tune does not sing here (another verse): the line is
            // sung to the tune's next line, from its start once the tune is over.
            if (w >= sung.size()) w = 0;
            const int tuneLine = sung[w].line;
            AddProblem(lines[i], "its words are not the tune's: sung to the notes of the tune's line " +
                                     std::to_string(tuneLine + 1));
            // Takes what is left of that tune line from w on, which may be its middle if the line
            // before stopped there.
            for (; w < sung.size() && sung[w].line == tuneLine; w++) AddSlots(tune, sung[w], lines[i]);
            continue;
        }
        for (size_t k = 0; k < words.size(); k++) {
            if (w >= sung.size()) {
                AddProblem(lines[i], "the tune's words end before " + Quoted(words[k]));
                break;
            }
            auto same = [&](size_t word, size_t tuneWord) {
                return word < words.size() && tuneWord < sung.size() &&
                       TuneMatch::SameWord(words[word], sung[tuneWord].letters);
            };
            if (!same(k, w)) {
                if (same(k, w + 1) && !same(k + 1, w)) {
                    AddProblem(lines[i], "the tune sings " + Quoted(sung[w].letters) + " before " + Quoted(words[k]));
                    w++;
                } else if (same(k + 1, w)) {
                    AddProblem(lines[i], Quoted(words[k]) + " is not sung in the tune");
                    continue;
                } else {
                    // Neither look helps, so the word counts as a replacement and is sung to the
                    // notes of the tune's word.
                    AddProblem(lines[i], Quoted(words[k]) + " is sung as " + Quoted(sung[w].letters));
                }
            }
            AddSlots(tune, sung[w++], lines[i]);
        }
    }
    if (w < sung.size()) {
        const size_t left = sung.size() - w;
        problems.push_back("the tune sings " + std::to_string(left) + " more word" + (left == 1 ? "" : "s") +
                           " after the pane's last line");
    }
}

// A tune without words: one syllable a note, tied notes as one.
void MatchNotes(const Tune& tune, const SongAnalysis& song, std::vector<LineNotes>& lines,
                std::vector<std::string>& problems) {
    // Lines below take ranges of these slots, not of notes. A tied note widens the slot before it,
    // whose sungNotes stays 1; a tie on the very first note has nothing to join and opens a slot.
    std::vector<SungSlot> slots;
    for (int n = 0; n < static_cast<int>(tune.notes.size()); n++) {
        if (tune.notes[static_cast<size_t>(n)].tiedOver && !slots.empty()) slots.back().noteCount++;
        else slots.push_back(SungSlot{n, 1, 1, ""});
    }
    std::vector<int> pane;  // the lines with words
    for (size_t i = 0; i < lines.size(); i++)
        if (!song.Line(SongAnalysis::ORIGINAL, static_cast<int>(i)).blank) pane.push_back(static_cast<int>(i));
    const std::vector<TuneLine> tuneLines = TuneLines::Of(tune);
    size_t next = 0;
    // With equal counts each pane line takes the notes of its tune line. Otherwise the syllable
    // counts deal them out: from slot 5, a line of 7 syllables takes slots 5 to 11.
    const bool oneForOne = tuneLines.size() == pane.size();
    if (!oneForOne)
        problems.push_back("the tune's " + std::to_string(tuneLines.size()) + " lines are not the pane's " +
                           std::to_string(pane.size()) + ": its notes are taken in order");
    for (size_t k = 0; k < pane.size(); k++) {
        LineNotes& line = lines[static_cast<size_t>(pane[k])];
        const int syllables = song.Line(SongAnalysis::ORIGINAL, pane[k]).syllables;
        size_t end = next + static_cast<size_t>(std::max(0, syllables));
        if (oneForOne) {
            // Slots are in note order, so both loops only move forward and no slot goes to two
            // lines.
            const TuneLine& sungLine = tuneLines[k];
            while (next < slots.size() && slots[next].firstNote < sungLine.firstNote) next++;
            end = next;
            while (end < slots.size() && slots[end].firstNote < sungLine.firstNote + sungLine.noteCount) end++;
        }
        // Has to come before the clamp below, which hides the shortage. It can happen only when
        // syllables deal out the slots.
        if (end > slots.size()) AddProblem(line, "the tune's notes end before this line's last syllable");
        end = std::min(end, slots.size());
        line.slots.assign(slots.begin() + static_cast<long>(next), slots.begin() + static_cast<long>(end));
        next = end;
        // The line keeps the tune line's notes even when the numbers differ; the difference is
        // only reported.
        if (oneForOne && static_cast<int>(line.slots.size()) != syllables)
            AddProblem(line,
                       std::to_string(syllables) + " syllables to " + std::to_string(line.slots.size()) + " notes");
    }
    if (next < slots.size() && !pane.empty())
        AddProblem(lines[static_cast<size_t>(pane.back())],
                   "the tune has " + std::to_string(slots.size() - next) + " more notes after this line");
}

}  // namespace

std::string TuneMatch::Letters(const std::string& word) {
    std::string letters;
    for (size_t i = 0; i < word.size(); i++) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        // The curly quotes are three bytes in UTF-8 and are skipped whole, so "don't" gives "dont"
        // with either apostrophe.
        if (c == 0xe2 && i + 2 < word.size() && word[i + 1] == '\x80' &&
            (word[i + 2] == '\x98' || word[i + 2] == '\x99')) {
            i += 2;  // a curly apostrophe
        } else if (c >= 0x80 || std::isalnum(c)) {
            // Only ASCII is lowered. Other bytes are kept as they are, so accented letters count,
            // but their capitals stay different from their small forms.
            letters += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
        }
    }
    return letters;
}

// Allows for clipped or variant spellings: the first letters must agree and the shorter word be
// the longer with at most two letters left out. "singin'" matches "singing" (6 letters against 7);
// "him" and "her" do not match.
bool TuneMatch::SameWord(const std::string& written, const std::string& sungLetters) {
    const std::string a = Letters(written), b = Letters(sungLetters);
    if (a == b) return true;
    // Two words without letters have already matched above; one without letters against one with
    // them fails here, before a[0] is read.
    if (a.empty() || b.empty() || a[0] != b[0]) return false;
    const std::string& longer = a.size() > b.size() ? a : b;
    const std::string& shorter = a.size() > b.size() ? b : a;
    if (longer.size() - shorter.size() > 2) return false;
    size_t at = 0;  // is the shorter the longer with letters left out?
    // Taking each letter at its first chance is enough: if the shorter fits in the longer at all,
    // this finds it.
    for (char c : longer)
        if (at < shorter.size() && shorter[at] == c) at++;
    return at == shorter.size();
}

std::vector<std::string> TuneMatch::Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    auto finish = [&]() {
        // A piece without letters or digits, such as a lone "&", is no word. The others keep their
        // punctuation.
        if (!Letters(word).empty()) words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < line.size(); i++) {
        const char c = line[i];
        const bool dash = line.compare(i, 3, "\xe2\x80\x94") == 0 || line.compare(i, 3, "\xe2\x80\x93") == 0;
        // A single hyphen stays inside its word. Of a double one, the second hyphen starts the
        // next word: "love--me" gives "love" and "-me", and Letters drops it when comparing.
        if (c == ' ' || c == '\t' || dash || (c == '-' && i + 1 < line.size() && line[i + 1] == '-')) {
            finish();
            // These dashes are three bytes long; the loop's own step takes the third.
            if (dash) i += 2;
        } else {
            word += c;
        }
    }
    finish();
    return words;
}

std::vector<LineNotes> TuneMatch::Match(const Tune& tune, const SongAnalysis& song,
                                        std::vector<std::string>& problems) {
    std::vector<LineNotes> lines(static_cast<size_t>(song.LineCount(SongAnalysis::ORIGINAL)));
    if (lines.empty() || tune.notes.empty()) return lines;
    std::vector<std::string> general;  // said after the lines' own
    if (tune.syllables.empty()) MatchNotes(tune, song, lines, general);
    else MatchWords(tune, song, lines, general);
    for (size_t i = 0; i < lines.size(); i++) {
        // Sums sungNotes rather than noteCount, so that a tied note does not count as room for
        // another syllable.
        for (const SungSlot& slot : lines[i].slots) lines[i].notes += slot.sungNotes;
        // Numbered from 1 with blank lines counted, as the pane has them.
        if (!lines[i].problem.empty()) problems.push_back("line " + std::to_string(i + 1) + ": " + lines[i].problem);
    }
    problems.insert(problems.end(), general.begin(), general.end());
    return lines;
}
