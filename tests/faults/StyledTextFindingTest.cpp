// Faults the styled text harness found in the reader, each kept as a
// regression test. Runs on an X display.
#include "Fl_RichTextDisplay.h"
#include "Fl_RichTextEditor.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_ask.H>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// The reader reports a damaged file in a message box, which would wait for
// a click; this program counts the messages instead.
static int sAlerts = 0;
void fl_alert(const char*, ...) { sAlerts++; }

namespace {

std::string Node(char c, int32_t font, int32_t size, int32_t style = 0) {
    int32_t fields[6] = {font, size, 56, 7, style, -1};
    std::string bytes(1, c);
    bytes.append(reinterpret_cast<const char*>(fields), sizeof fields);  // little-endian machine
    return bytes;
}

// A font size of 65536 made FLTK end the whole program ("Unable to find
// fonts") while the node was measured. The reader now refuses such a size
// as a damaged file; the largest size Xft takes still loads.
TEST(StyledTextFinding, HugeFontSizeIsADamagedFileNotTheEnd) {
    Fl_Double_Window window(200, 100);
    Fl_RichTextDisplay display(0, 0, 200, 100);
    window.end();
    window.show();
    Fl::check();
    const struct {
        int32_t size;
        int loaded;
    } cases[] = {{65536, 0}, {1 << 30, 0}, {65535, 1}, {16, 1}};
    for (const auto& c : cases) {
        std::string bytes("\1\0\0\0", 4);
        bytes += Node('a', 0, c.size);
        FILE* file = fmemopen(&bytes[0], bytes.size(), "rb");
        ASSERT_TRUE(file);
        sAlerts = 0;
        EXPECT_EQ(c.loaded, display.LoadFromFile(file)) << c.size;
        EXPECT_EQ(1 - c.loaded, sAlerts) << c.size;
        fclose(file);
        display.DeleteAllText();
    }
}

// A font number of INT_MIN with the bold bit overflowed while the style
// bits were taken off it (undefined behaviour, reported by UBSan).
TEST(StyledTextFinding, LowestFontNumberIsADamagedFile) {
    Fl_Double_Window window(200, 100);
    Fl_RichTextDisplay display(0, 0, 200, 100);
    window.end();
    std::string bytes("\1\0\0\0", 4);
    bytes += Node('a', INT32_MIN, 16, 1);
    FILE* file = fmemopen(&bytes[0], bytes.size(), "rb");
    ASSERT_TRUE(file);
    sAlerts = 0;
    EXPECT_EQ(0, display.LoadFromFile(file));
    EXPECT_EQ(1, sAlerts);
    fclose(file);
}

// Found by the editor harness: Shift+Up on the first row leaves a pair
// (-1, end) that selects nothing; after an undo shortened the text,
// Ctrl+Shift+Home kept that stale end and selected past the last character.
TEST(EditorFinding, CtrlShiftHomeWithoutSelectionSelectsUpToTheCursor) {
    Fl_Double_Window window(200, 100);
    Fl_RichTextEditor editor(0, 0, 200, 100);
    window.end();
    editor.AddText("f");
    editor.mpCurrentChar = editor.mpFirstChar;
    editor.mSelectStart = -1;
    editor.mSelectEnd = 1;  // nothing selected, end beyond the text
    Fl_RichTextEditor::HandleKeyCtrlShiftHome(0, &editor);
    EXPECT_EQ(editor.mSelectStart, 0);
    EXPECT_EQ(editor.mSelectEnd, 0);
}

}  // namespace
