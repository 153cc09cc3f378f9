// Opening a file and saving it loses nothing of what it held: NUL bytes,
// notes around the sections, a plain text without tags, Windows line ends,
// and pane lines that look like tags.
#include "AppTestSupport.h"

namespace {

class DocumentKeepsText : public AppTest {
protected:
    // Opens the bytes as a file of their own; returns its path.
    std::string Open(const std::string& bytes) {
        std::string path = mFolder.Put("song.txt", bytes);
        w->OpenFile(path.c_str());
        return path;
    }
    // Types at the start of a pane and saves.
    void TypeAndSave(Fl_RichTextEditor* editor, const std::string& text) {
        PlaceCursor(editor, -1);
        Type(editor, text);
        ASSERT_TRUE(w->Doc().Changed());
        ASSERT_EQ(0, w->SaveFile());
    }
    bool Told(const std::string& what) const {
        for (const std::string& m : mDesktop.messages)
            if (m.find(what) != std::string::npos) return true;
        return false;
    }
};

TEST_F(DocumentKeepsText, TextAfterANulByteIsShownAndSaved) {
    const char bytes[] = "<ORIGINAL>\nbefore\0after\nnext line\n</ORIGINAL>\n<PARODY>\np\n</PARODY>\n";
    std::string path = Open(std::string(bytes, sizeof bytes - 1));
    EXPECT_EQ("before?after\nnext line", Text(w->OriginalEditor()));
    EXPECT_TRUE(Told("1 NUL byte(s)"));
    TypeAndSave(w->OriginalEditor(), "x");
    EXPECT_EQ("<ORIGINAL>\nxbefore?after\nnext line\n</ORIGINAL>\n<PARODY>\np\n</PARODY>\n", ReadBytes(path));
}

TEST_F(DocumentKeepsText, NotesBeforeTheFirstTagAreSavedWhereTheyWere) {
    const std::string notes = "My notes on this song.\nSecond line of notes.\n\n";
    std::string path = Open(notes + "<ORIGINAL>\no\n</ORIGINAL>\n<PARODY>\np\n</PARODY>\n");
    EXPECT_EQ("o", Text(w->OriginalEditor()));
    TypeAndSave(w->ParodyEditor(), "new ");
    EXPECT_EQ(notes + "<ORIGINAL>\no\n</ORIGINAL>\n<PARODY>\nnew p\n</PARODY>\n", ReadBytes(path));

    // Save As takes the notes along; New forgets them.
    mDesktop.files.push_back(mFolder / "copy.txt");
    ASSERT_EQ(0, w->SaveAs());
    EXPECT_EQ(0u, ReadBytes(mFolder / "copy.txt").find(notes));
    w->NewFile();
    Type(w->OriginalEditor(), "fresh");
    mDesktop.files.push_back(mFolder / "fresh.txt");
    ASSERT_EQ(0, w->SaveFile());
    EXPECT_EQ("<ORIGINAL>\nfresh\n</ORIGINAL>\n<PARODY>\n\n</PARODY>\n", ReadBytes(mFolder / "fresh.txt"));
}

TEST_F(DocumentKeepsText, PlainTextFileIsShownInTheOriginalPane) {
    std::string path = Open("A shopping list\nmilk\n");
    EXPECT_EQ("A shopping list\nmilk\n", Text(w->OriginalEditor()));
    EXPECT_TRUE(Told("has no <ORIGINAL> or <PARODY> tag"));
    TypeAndSave(w->ParodyEditor(), "juice");
    EXPECT_EQ("<ORIGINAL>\nA shopping list\nmilk\n\n</ORIGINAL>\n<PARODY>\njuice\n</PARODY>\n", ReadBytes(path));
}

TEST_F(DocumentKeepsText, WindowsLineEndsAreReadAndWrittenBack) {
    std::string path = Open("<ORIGINAL>\r\none\r\ntwo\r\n</ORIGINAL>\r\n<PARODY>\r\nuno\r\n</PARODY>\r\n");
    EXPECT_EQ("one\ntwo", Text(w->OriginalEditor()));
    EXPECT_EQ("uno", Text(w->ParodyEditor()));
    TypeAndSave(w->ParodyEditor(), "x\n");
    EXPECT_EQ("<ORIGINAL>\r\none\r\ntwo\r\n</ORIGINAL>\r\n<PARODY>\r\nx\r\nuno\r\n</PARODY>\r\n", ReadBytes(path));
}

TEST_F(DocumentKeepsText, PaneLinesThatLookLikeTagsSurviveSaveAndOpen) {
    std::string path = Open("<ORIGINAL>\no\n</ORIGINAL>\n<PARODY>\nlast\n</PARODY>\n");
    TypeAndSave(w->ParodyEditor(), "</PARODY> later\n<ORIGINAL>\n");
    w->OpenFile(path.c_str());
    EXPECT_EQ("o", Text(w->OriginalEditor()));
    EXPECT_EQ("</PARODY> later\n<ORIGINAL>\nlast", Text(w->ParodyEditor()));
}

}  // namespace
