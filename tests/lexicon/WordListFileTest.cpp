// The big word lists' reader (one read, lines cut in place) and moving a
// loaded list into the window's empty dictionaries.
#include "FileManip.h"
#include "LexiconTestFiles.h"
#include "RhymeDictionary.h"
#include "SyllableDictionary.h"
#include "WordListFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drains the reader: NextLine is called until it gives null, so nothing is left for a second call.
// Each line is copied into a std::string, so the result does not lean on the reader's own memory.
std::vector<std::string> LinesOf(WordListFile& file) {
    std::vector<std::string> lines;
    while (const char* line = file.NextLine()) lines.push_back(line);
    return lines;
}

// Each text goes through both readers, the new one and FileManip::LoadFile, and both must give the
// same lines.
TEST(WordListFile, CutsTheFileIntoLinesAsTheLineReaderDid) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"happy hap.py 0\n", {"happy hap.py 0"}},
        {"a\nb", {"a", "b"}},            // the last line without its newline
        {"a\n\nb\n", {"a", "\n", "b"}},  // an empty line keeps its newline
        {"\n", {"\n"}},
        {"\n\n", {"\n", "\n"}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},  // a carriage return stays, as before
    };
    for (const auto& c : cases) {
        ScratchFile scratch(c.text);
        WordListFile file;
        ASSERT_TRUE(file.Read(scratch.path())) << c.text;
        EXPECT_EQ(static_cast<int>(c.lines.size()), file.LineCount()) << c.text;
        EXPECT_EQ(c.lines, LinesOf(file)) << c.text;
        EXPECT_EQ(nullptr, file.NextLine());

        // The list holds bare pointers that this test has to free, so each line is copied into
        // oldLines before its memory goes.
        List<char*> old;  // the reader the loaders used before
        FileManip::LoadFile(scratch.path(), old, true);
        std::vector<std::string> oldLines;
        for (int i = 0; i < old.mCount; i++) {
            oldLines.push_back(old.mpItems[i]);
            free(old.mpItems[i]);
        }
        EXPECT_EQ(c.lines, oldLines) << c.text;
    }
}

// A count of 2 shows that the 300 characters were not cut into pieces, and "b" that the next line
// still starts in the right place.
TEST(WordListFile, ALongLineStaysWhole) {
    const std::string longLine(300, 'a');
    ScratchFile scratch(longLine + "\nb\n");
    WordListFile file;
    ASSERT_TRUE(file.Read(scratch.path()));
    EXPECT_EQ(2, file.LineCount());
    EXPECT_EQ((std::vector<std::string>{longLine, "b"}), LinesOf(file));
}

// After a failed Read the object can still be asked: it has no lines and NextLine gives null at
// once. /tmp does exist, so a path being there is not enough for Read to succeed.
TEST(WordListFile, AMissingFileOrAFolderHasNoLines) {
    for (const char* path : {"/nonexistent/quorva/words.txt", "/tmp"}) {
        WordListFile file;
        EXPECT_FALSE(file.Read(path)) << path;
        EXPECT_EQ(0, file.LineCount());
        EXPECT_EQ(nullptr, file.NextLine());
    }
}

const char kSyllables[] = "day day 0\nhappy hap.py 0\nsunny sun.ny 0\n";

// The user's word is set before the list is taken, so taking must not wipe it. The count
// afterwards is 3, the lines of kSyllables: "zorp" is found by GetWord but is not counted in
// mWords.
TEST(WordListTaking, AnEmptySyllableListTakesALoadedOneAndKeepsTheUsersEntries) {
    ScratchFile list(kSyllables);
    SyllableDictionary loaded(list.path());
    SyllableDictionary window{SyllableDictionary::EmptyList{}};
    window.SetUserWord("zorp zo.rp 0");
    EXPECT_EQ(nullptr, window.GetWord("happy"));

    window.TakeListFrom(loaded);
    EXPECT_EQ(3, window.mWords.mCount);
    ASSERT_NE(nullptr, window.GetWord("happy"));
    EXPECT_EQ(2, window.GetWord("happy")->mNumSyllables);
    ASSERT_NE(nullptr, window.GetWord("zorp"));  // the user's entry stays
    EXPECT_EQ(2, window.GetWord("zorp")->mNumSyllables);
    // The entries were moved, not copied: the source is left with none.
    EXPECT_EQ(0, loaded.mWords.mCount);
}

// CAT and HAT both end in AE1 T and DOG in AO1 G, so two of the three words come back, HAT second.
// The lookup is in lower case while the names stay in capitals as the file has them.
TEST(WordListTaking, AnEmptyRhymeDictionaryTakesALoadedOne) {
    ScratchFile list("CAT  K AE1 T\nDOG  D AO1 G\nHAT  HH AE1 T\n");
    RhymeDictionary loaded(list.path());
    RhymeDictionary window{RhymeDictionary::EmptyList{}};
    EXPECT_EQ(nullptr, window.GetWord("cat"));

    window.TakeListFrom(loaded);
    Word* cat = window.GetWord("cat");
    ASSERT_NE(nullptr, cat);
    List<Word*> rhymes;
    window.GetRhymes(cat, rhymes);  // reads the rhyming tails' summaries, which came along
    ASSERT_EQ(2, rhymes.mCount);
    EXPECT_STREQ("HAT", rhymes.mpItems[1]->mName);
    EXPECT_EQ(0, loaded.mWords.mCount);
}

}  // namespace
