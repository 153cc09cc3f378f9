// The help page: well-formed HTML that explains every feature by the names
// the program shows.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string HelpPage()
{
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/doc/QUORVA_help.htm", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Checks that every element is closed in the order it was opened. Returns
// an empty string when the page is well formed, else what is wrong.
std::string CheckNesting(const std::string& page)
{
    static const std::set<std::string> kVoid = {"meta", "br", "img", "hr", "link", "input", "!doctype"};
    std::vector<std::string> open;
    std::regex tag("<(/?)([A-Za-z!][A-Za-z0-9]*)[^>]*>");
    for (std::sregex_iterator it(page.begin(), page.end(), tag), end; it != end; ++it) {
        std::string name = (*it)[2];
        for (char& ch : name)
            ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        if (kVoid.count(name))
            continue;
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

TEST(HelpPage, IsWellFormedHtmlWithATitle)
{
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

TEST(HelpPage, EveryLinkInsideThePageFindsItsSection)
{
    std::string page = HelpPage();
    std::set<std::string> ids;
    std::regex id("id=\"([^\"]+)\"");
    for (std::sregex_iterator it(page.begin(), page.end(), id), end; it != end; ++it)
        ids.insert((*it)[1]);
    std::regex link("href=\"#([^\"]+)\"");
    int links = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), link), end; it != end; ++it, ++links)
        EXPECT_TRUE(ids.count((*it)[1])) << "#" << (*it)[1];
    EXPECT_GE(links, 12);
}

// Each feature, by the words the program itself shows.
TEST(HelpPage, ExplainsEveryFeatureByItsLabel)
{
    std::string page = HelpPage();
    const char* expected[] = {
        // panes and rows
        "Original Lyrics", "Parody Lyrics", "Row synchronization",
        // syllables, the band, stress
        "Syllable highlighting", "green box", "bold", "red", "Use color triads", ">Row<", ">Syl-1<", ">Syl-2<",
        // rhymes
        "Get Rhymes", "Replace", "Copy", "1 syllable:", "2 syllables:", "no rhymes found",
        // right-click menu and keys
        "Edit Options", "Cut", "Paste", "<kbd>Ctrl</kbd>+<kbd>B</kbd>", "<kbd>Ctrl</kbd>+<kbd>I</kbd>",
        "<kbd>Ctrl</kbd>+<kbd>U</kbd>", "<kbd>Ctrl</kbd>+<kbd>S</kbd>", "<kbd>Ctrl</kbd>+<kbd>Z</kbd>",
        "<kbd>Home</kbd>", "<kbd>Ctrl</kbd>+<kbd>Delete</kbd>",
        // files and their format
        ">New<", ">Open<", ">Open Recent<", ">Close<", ">Save<", ">Save As<", ">Exit<", "Don't Save",
        "&lt;ORIGINAL&gt;", "&lt;/ORIGINAL&gt;", "&lt;PARODY&gt;", "&lt;/PARODY&gt;",
        // settings on disk
        "$LOCALAPPDATA/Quorva/config/config.dat", "$XDG_CONFIG_HOME/Quorva/config/config.dat",
        "~/.config/Quorva/config/config.dat",
    };
    for (const char* text : expected)
        EXPECT_NE(std::string::npos, page.find(text)) << "the help page does not mention " << text;
}

} // namespace
