// The help page: well-formed HTML that explains every feature by the names
// the program shows.
#include <gtest/gtest.h>

#include "Fl_RichTextEditor.h"
#include "MenuTable.h"
#include "WindowShortcuts.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string HelpPage() {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/doc/QUORVA_help.htm", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Checks that every element is closed in the order it was opened. Returns
// an empty string when the page is well formed, else what is wrong.
std::string CheckNesting(const std::string& page) {
    static const std::set<std::string> kVoid = {"meta", "br", "img", "hr", "link", "input", "!doctype"};
    std::vector<std::string> open;
    std::regex tag("<(/?)([A-Za-z!][A-Za-z0-9]*)[^>]*>");
    for (std::sregex_iterator it(page.begin(), page.end(), tag), end; it != end; ++it) {
        std::string name = (*it)[2];
        for (char& ch : name) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        if (kVoid.count(name)) continue;
        if ((*it)[1] == "") {
            open.push_back(name);
        } else if (open.empty() || open.back() != name) {
            return "</" + name + "> at byte " + std::to_string(it->position()) + " closes " +
                   (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
        } else {
            open.pop_back();
        }
    }
    return open.empty() ? "" : "<" + open.back() + "> is never closed";
}

TEST(HelpPage, IsWellFormedHtmlWithATitle) {
    std::string page = HelpPage();
    ASSERT_FALSE(page.empty()) << "doc/QUORVA_help.htm is missing";
    EXPECT_EQ(0u, page.find("<!DOCTYPE html>"));
    EXPECT_NE(std::string::npos, page.find("<html"));
    EXPECT_NE(std::string::npos, page.find("<title>Quorva Help</title>"));
    EXPECT_NE(std::string::npos, page.find("</html>"));
    EXPECT_EQ("", CheckNesting(page));
    // Text never holds a bare "<" (tags in examples are written &lt;...&gt;).
    EXPECT_EQ(std::string::npos, page.find("< "));
}

TEST(HelpPage, SaysThatAnyUtf8TextWorks) {
    std::string page = HelpPage();
    EXPECT_NE(std::string::npos, page.find("Any UTF-8 text works"));
    EXPECT_NE(std::string::npos, page.find("<meta charset=\"utf-8\">"));
    EXPECT_NE(std::string::npos, page.find("caf\xC3\xA9"));
}

TEST(HelpPage, EveryLinkInsideThePageFindsItsSection) {
    std::string page = HelpPage();
    std::set<std::string> ids;
    std::regex id("id=\"([^\"]+)\"");
    for (std::sregex_iterator it(page.begin(), page.end(), id), end; it != end; ++it) ids.insert((*it)[1]);
    std::regex link("href=\"#([^\"]+)\"");
    int links = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it, ++links)
        EXPECT_TRUE(ids.count((*it)[1])) << "#" << (*it)[1];
    EXPECT_GE(links, 12);
}

// Each feature, by the words the program itself shows.
TEST(HelpPage, ExplainsEveryFeatureByItsLabel) {
    std::string page = HelpPage();
    const char* expected[] = {
        // panes and rows
        "Original Lyrics",
        "Parody Lyrics",
        "Row synchronization",
        // syllables, the band, stress
        "Syllable highlighting",
        "green box",
        "bold",
        "red",
        "Use color triads",
        ">Row<",
        ">Syl-1<",
        ">Syl-2<",
        // rhymes
        "Get Rhymes",
        "Replace",
        "Copy",
        "1 syllable:",
        "2 syllables:",
        "no rhymes found",
        // right-click menu and keys
        "Edit Options",
        "Cut",
        "Paste",
        "<kbd>Ctrl</kbd>+<kbd>B</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>I</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>U</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>S</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>Z</kbd>",
        "<kbd>Home</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>Delete</kbd>",
        // files and their format
        ">New<",
        ">Open<",
        ">Open Recent<",
        ">Close<",
        ">Save<",
        ">Save As<",
        ">Exit<",
        "Don't Save",
        "&lt;ORIGINAL&gt;",
        "&lt;/ORIGINAL&gt;",
        "&lt;PARODY&gt;",
        "&lt;/PARODY&gt;",
        // settings on disk
        "$LOCALAPPDATA/Quorva/config/config.dat",
        "$XDG_CONFIG_HOME/Quorva/config/config.dat",
        "~/.config/Quorva/config/config.dat",
    };
    for (const char* text : expected)
        EXPECT_NE(std::string::npos, page.find(text)) << "the help page does not mention " << text;
}

// A key as the help page writes it: each part in <kbd>, joined with "+".
std::string Kbd(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& part : parts) s += (s.empty() ? "" : "+") + std::string("<kbd>") + part + "</kbd>";
    return s;
}

std::string KbdOfName(const std::string& name) {
    std::vector<std::string> parts;
    std::stringstream in(name);
    for (std::string part; std::getline(in, part, '+');)
        parts.push_back(part == "plus" ? "+" : part == "minus" ? "-" : part);
    return Kbd(parts);
}

std::string KbdOfBinding(const KeyBinding& b) {
    std::vector<std::string> parts;
    if (b.mState > 0 && (b.mState & FL_CTRL)) parts.push_back("Ctrl");
    if (b.mState > 0 && (b.mState & FL_SHIFT)) parts.push_back("Shift");
    switch (b.mKey) {
        case FL_Escape:
            parts.push_back("Esc");
            break;
        case FL_Enter:
            parts.push_back("Enter");
            break;
        case FL_KP_Enter:
            parts.push_back("keypad Enter");
            break;
        case FL_BackSpace:
            parts.push_back("Backspace");
            break;
        case FL_Delete:
            parts.push_back("Delete");
            break;
        case FL_Home:
            parts.push_back("Home");
            break;
        case FL_End:
            parts.push_back("End");
            break;
        case FL_Left:
            parts.push_back("&larr;");
            break;
        case FL_Right:
            parts.push_back("&rarr;");
            break;
        case FL_Up:
            parts.push_back("&uarr;");
            break;
        case FL_Down:
            parts.push_back("&darr;");
            break;
        default:
            parts.push_back(std::string(1, static_cast<char>(toupper(b.mKey))));
            break;
    }
    return Kbd(parts);
}

// Every key of the program is in the one table of the Keys section: the
// window's keys and every binding of the lyric panes' editor (but Ctrl+S,
// which the window takes, and the keys the editor leaves unhandled).
TEST(HelpPage, ListsEveryKeyOfTheProgramInOneTable) {
    std::string page = HelpPage();
    size_t section = page.find("<h2 id=\"keys\">");
    ASSERT_NE(std::string::npos, section);
    size_t begin = page.find("<table>", section);
    size_t end = page.find("</table>", section);
    ASSERT_LT(begin, end);
    ASSERT_LT(end, page.find("<h2", section + 1)) << "one table in the section";
    const std::string table = page.substr(begin, end - begin);

    for (int i = 0; i < WindowShortcuts::kNumCommands; i++) {
        std::string key = KbdOfName(WindowShortcuts::KeyName(static_cast<WindowShortcuts::Command>(i)));
        EXPECT_NE(std::string::npos, table.find(key)) << key;
    }
    auto check = [&](const KeyBinding& b) {
        if (b.mHandler == &Fl_RichTextEditor::HandleKeyIgnore && b.mKey != FL_Escape) return;
        if (WindowShortcuts::Claims(b.mKey, b.mState > 0 ? b.mState : 0)) return;
        std::string key = KbdOfBinding(b);
        EXPECT_NE(std::string::npos, table.find(key)) << key;
    };
    for (const KeyBinding& b : Fl_RichTextEditor::DefaultKeyBindings) check(b);
    for (const KeyBinding& b : Fl_RichTextEditor::ExtraKeyBindings) check(b);
}

// The page as read: tags gone, the few entities it uses as characters,
// each run of white space one space (labels break across source lines).
std::string PlainText(const std::string& page) {
    std::string text = std::regex_replace(page, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entities[] = {
        {"&hellip;", "\xE2\x80\xA6"}, {"&gt;", ">"}, {"&lt;", "<"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    for (const auto& e : entities) text = std::regex_replace(text, std::regex(e.first), e.second);
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// Each item of the menu bar is named on the page as the menu shows it, so a
// new item cannot come without its help (nor the page keep a gone one).
TEST(HelpPage, NamesEveryItemOfTheMenuBar) {
    const std::string text = PlainText(HelpPage());
    for (const MenuTable::Item& item : MenuTable::Items()) {
        if (item.mSource == MenuTable::kEnd) continue;
        std::string label;
        for (const char* c = item.mLabel; *c; c++)
            if (*c != '&') label += *c;
        EXPECT_NE(std::string::npos, text.find(label)) << label;
    }
}

}  // namespace
