// Recent files' paths as menu labels.
#include "MenuText.h"

#include <gtest/gtest.h>

namespace {

// FLTK labels show && as & and @@ as @; slashes, underscores and backslashes stay, and null gives
// "".
TEST(MenuText, DoublesAmpersandsAndAtSignsOnly) {
    EXPECT_EQ("/home/me/R&&B/_drafts\\song.txt", MenuText::Label("/home/me/R&B/_drafts\\song.txt"));
    EXPECT_EQ("@@home/me@@work/@@->song.txt@@", MenuText::Label("@home/me@work/@->song.txt@"));
    EXPECT_EQ("", MenuText::Label(nullptr));
}

}  // namespace
