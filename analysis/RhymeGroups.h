// RhymeGroups: the words of one pane that rhyme with each other within a
// stanza (a run of lines between blank lines), end and internal rhymes
// alike, for the rhyme colours and the report.
//
// Two words join a group when any pronunciation of one has the same phones
// from its last primary stress on as any of the other (a perfect rhyme), or,
// for words that are not function words, when the two to three syllables
// from that stress on have the same vowels with the same stress (a
// multisyllabic rhyme: happy / daddy). An elided form the dictionary lacks
// is read as the word it stands for (hurl'd as hurled: RhymeSpelling's
// respellings). Function words (the, you, my...) join by perfect rhyme only. A group counts when it holds two different words,
// one of them a content word or a line's last word: the same word repeated
// is no rhyme, and "to ... you" inside lines is not coloured.
//
// A group's id belongs to its rhyme sound and is kept for the whole run, so
// a group keeps its colour while the song is edited. Lines are read again
// only when their text changed, and only the stanzas around them regrouped.
#ifndef QUORVA_RHYMEGROUPS_H
#define QUORVA_RHYMEGROUPS_H

#include <string>
#include <unordered_map>
#include <vector>

class RhymeDictionary;
class SyllableDictionary;

class RhymeGroups {
public:
    // A grouped word of a line.
    struct Member {
        int start = 0;       // byte of the line where the word starts
        int length = 0;      // bytes of the word
        int rhymeStart = 0;  // byte of the line where its rhyming syllables start
        int syllables = 0;   // how many of its last syllables rhyme
        int group = -1;      // the group's id

        bool operator==(const Member& o) const {
            return start == o.start && length == o.length && rhymeStart == o.rhymeStart && syllables == o.syllables &&
                   group == o.group;
        }
    };

    // Colours a group may take; see Slot.
    static constexpr int kSlots = 10;

    // Both dictionaries outlive this; without `rhymes` nothing groups, and
    // without `syllables` a member's rhyming part is its whole word.
    RhymeGroups(RhymeDictionary* rhymes, SyllableDictionary* syllables);

    // The pane's lines, without their newlines. Returns the lines whose
    // members changed, ascending.
    std::vector<int> SetLines(const std::vector<std::string>& lines);
    // The same, told that no line outside first..last differs from the
    // lines given last time, so the others are not compared (a keystroke
    // in a long song). A count of lines unlike the last is read as above.
    std::vector<int> SetLines(const std::vector<std::string>& lines, int first, int last);
    // The same for a text whose lines end with "\n".
    std::vector<int> SetText(const std::string& text);
    // Forgets every line and reading (the word lists changed).
    void Forget();

    int LineCount() const { return static_cast<int>(mLines.size()); }
    // The grouped words of a line, left to right; none past the end.
    const std::vector<Member>& Members(int line) const;
    // True for a line with no word: it parts stanzas.
    bool Blank(int line) const { return line < 0 || line >= LineCount() || mLines[static_cast<size_t>(line)].blank; }
    // The rhyme sound of a group: "P AY T" (perfect, phones from the stress)
    // or "M AE1 IY0" (the vowels of a multisyllabic rhyme).
    const std::string& Sound(int group) const { return mSounds[static_cast<size_t>(group)]; }
    // The colour of a group, 0 to kSlots - 1: chosen when its sound first
    // appeared, one that the groups of that stanza did not use yet.
    int Slot(int group) const { return mSlots[static_cast<size_t>(group)]; }
    int GroupCount() const { return static_cast<int>(mSounds.size()); }
    // Lines read since construction (re-reading only changed lines is tested).
    long ReadLines() const { return mRead; }

    static bool IsFunctionWord(const std::string& word);

private:
    struct Key {
        std::string sound;
        int syllables;
        int offset;         // byte of the word where the rhyming syllables start
        int pronunciation;  // 0 for the dictionary's first
    };
    struct Token {
        std::string name;  // lower case
        int start, length;
        bool function;
        const std::vector<Key>* keys;  // into mReadings
    };
    struct Line {
        std::string text;
        bool blank = true;
        std::vector<Token> tokens;
        std::vector<Member> members;
    };

    void Read(Line& line, const std::string& text);
    const std::vector<Key>& KeysOf(const std::string& word);
    void Regroup(int first, int end);
    // Bounds of the stanza holding `line`; a blank line is a stanza of its own.
    int StanzaFirst(int line) const;
    int StanzaEnd(int line) const;
    int IdOf(const std::string& sound, std::vector<bool>& usedSlots);

    RhymeDictionary* mpRhymes;
    SyllableDictionary* mpSyllables;
    std::vector<Line> mLines;
    std::unordered_map<std::string, std::vector<Key>> mReadings;  // by word
    std::unordered_map<std::string, int> mIds;                    // by sound
    std::vector<std::string> mSounds;
    std::vector<int> mSlots;
    long mRead = 0;
};

#endif
