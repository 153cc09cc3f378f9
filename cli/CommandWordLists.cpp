/*
 * Checks that both word lists can be read before handing out their paths, and words the messages
 * for lists that are absent, unloadable or damaged. Find opens neither list, so callers still have
 * to test what they load and pass any damage text to TellDamage.
 */
#include "CommandWordLists.h"

#include "DataFolder.h"
#include "TerminalText.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kSyllableList[] = "websters.txt";
const char kPronouncingList[] = "cmudict.0.7a";

bool IsReadableFile(const std::string& path) {
    // stat follows links, so a link to a regular file passes; a folder of that name, which access
    // alone would accept, does not.
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), R_OK) == 0;
}

bool HoldsBoth(const std::string& folder) {
    return IsReadableFile(folder + "/" + kSyllableList) && IsReadableFile(folder + "/" + kPronouncingList);
}

}  // namespace

bool CommandWordLists::Find(const std::string& dataFolder, CommandWordLists& lists, std::string& error) {
    std::string folder = dataFolder;
    std::string looked = dataFolder;
    if (folder.empty()) {
        const std::string program = DataFolder::ProgramFolder();
        const char* dirs = getenv("XDG_DATA_DIRS");
        folder = DataFolder::Find(program, dirs) + "/data";
        // Only for the message: candidates /a and /b give "/a/data, /b/data".
        for (const std::string& candidate : DataFolder::Candidates(program, dirs))
            looked += (looked.empty() ? "" : ", ") + candidate + "/data";
    }
    // Both must lie in the same folder; on failure `lists` stays untouched.
    if (!HoldsBoth(folder)) {
        error = std::string("no word lists found: looked for ") + kSyllableList + " and " + kPronouncingList + " in " +
                looked;
        return false;
    }
    lists.syllables = folder + "/" + kSyllableList;
    lists.rhymes = folder + "/" + kPronouncingList;
    return true;
}

std::string CommandWordLists::Unloadable(const CommandWordLists& lists) {
    return "the word lists " + lists.syllables + " and " + lists.rhymes + " could not be loaded";
}

bool CommandWordLists::TellDamage(std::ostream& err, std::initializer_list<std::string> damages) {
    bool damaged = false;
    for (const std::string& damage : damages) {
        // An empty text means an undamaged list; the loop goes on after a damaged one so that each
        // gets its line.
        if (damage.empty()) continue;
        TerminalText::Tell(err, "damaged word list: " + damage);
        damaged = true;
    }
    return damaged;
}
