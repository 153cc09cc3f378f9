// CommandWordLists: where the printing modes (--report, --rhymes) find the
// word lists: in the data folder the window uses (DataFolder), or in a
// folder given by a test. When they are not there, one clear message
// instead of every word reported unknown.
#ifndef QUORVA_COMMANDWORDLISTS_H
#define QUORVA_COMMANDWORDLISTS_H

#include <initializer_list>
#include <ostream>
#include <string>

class CommandWordLists {
public:
    std::string syllables;  // path of the syllable list
    std::string rhymes;     // path of the pronouncing dictionary

    // Finds both lists in `dataFolder` (which holds them itself) or, when it
    // is empty, in the data/ folder of the program's data folder. False when
    // either is not a readable file there, with a message naming the folders
    // looked in.
    static bool Find(const std::string& dataFolder, CommandWordLists& lists, std::string& error);

    // The message for lists found but empty or damaged.
    static std::string Unloadable(const CommandWordLists& lists);

    // Tells each list's damage (RhymeDictionary::Damage and the like) in a
    // line of its own on `err`; true when a list was damaged, for which a
    // command exits with 1 rather than give answers from part of a list.
    static bool TellDamage(std::ostream& err, std::initializer_list<std::string> damages);
};

#endif
