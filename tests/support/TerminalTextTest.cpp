// Text made safe for a terminal: controls and bytes that are not UTF-8
// escaped, everything else unchanged.
#include "TerminalText.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminalText, EscapesControlsAndBytesThatAreNotUtf8) {
    const struct {
        // Strings rather than char pointers let a row hold a NUL. One literal is split after \x9b
        // because a hex escape would swallow the digits of "31m".
        std::string text, shown;
    } cases[] = {
        {"plain words, tabs\tand \\ backslashes", "plain words, tabs\tand \\ backslashes"},
        {"caf\xc3\xa9 \xe2\x80\x99 \xf0\x9f\x8e\xb5", "caf\xc3\xa9 \xe2\x80\x99 \xf0\x9f\x8e\xb5"},
        {"\x1b[31mred\x1b]0;title\x07", "\\x1b[31mred\\x1b]0;title\\x07"},
        {"line\nbreak\rand\x7f", "line\\x0abreak\\x0dand\\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"C1 \xc2\x9b"
         "31m and \xc2\x85",
         "C1 \\u009b31m and \\u0085"},
        {"nbsp \xc2\xa0 stays", "nbsp \xc2\xa0 stays"},
        {"Latin-1 caf\xe9 \x9b", "Latin-1 caf\\xe9 \\x9b"},
        {"cut \xe2\x80", "cut \\xe2\\x80"},
        {"overlong \xc0\xaf surrogate \xed\xa0\x80", "overlong \\xc0\\xaf surrogate \\xed\\xa0\\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, TerminalText::Escape(c.text)) << c.shown;
}

}  // namespace
