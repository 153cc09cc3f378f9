// Every image the program loads is present, is a real PNG of a size that
// fits where it is shown, and is credited.
#include <FL/Fl_PNG_Image.H>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kRoot = QUORVA_SOURCE_DIR;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::set<std::string> FilesIn(const std::string& dir, const std::string& suffix) {
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                names.insert(name);
        }
        closedir(d);
    }
    return names;
}

struct ImageCase {
    const char* name;
    int maxW, maxH;  // where it is shown
    bool exactSize;  // menu icons are exactly 16 by 16
};

// The icons of the context menu and the rhyme panel buttons are 16 by 16;
// tool bar icons sit above a label in a 50 by 50 button; the tool bar logo
// must fit the 82-pixel high bar beside the Help section (at most 377 wide),
// and the About header leaves room for the About window's text below it.
const ImageCase kImages[] = {
    {"cut16x16.png", 16, 16, true},
    {"copy16x16.png", 16, 16, true},
    {"paste16x16.png", 16, 16, true},
    {"replace16x16.png", 16, 16, true},
    {"musical_note16x16.png", 16, 16, true},
    {"file_new_icon.png", 32, 32, false},
    {"file_open_icon.png", 32, 32, false},
    {"file_close_icon.png", 32, 32, false},
    {"file_save_icon.png", 32, 32, false},
    {"file_save_as_icon.png", 32, 32, false},
    {"file_exit_icon.png", 32, 32, false},
    {"help_help_icon.png", 32, 32, false},
    {"help_about_icon.png", 32, 32, false},
    {"quorva_head_label.png", 377, 82, false},
    {"quorva_logo_v2.png", 540, 150, false},
    {"quorva_icon_48.png", 48, 48, true},  // the window's icon and the desktop's
    {"quorva_icon_256.png", 256, 256, true},
};

class ImageFile : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ImageFile, LoadsAsAPngOfAFittingSize) {
    const ImageCase& c = GetParam();
    std::string path = kRoot + "/images/" + c.name;
    std::string bytes = ReadAll(path);
    ASSERT_GT(bytes.size(), 8u) << path;
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), bytes.substr(0, 8)) << path;

    Fl_PNG_Image image(path.c_str());
    ASSERT_EQ(0, image.fail()) << path;
    EXPECT_GT(image.w(), 0);
    EXPECT_GT(image.h(), 0);
    EXPECT_LE(image.w(), c.maxW);
    EXPECT_LE(image.h(), c.maxH);
    if (c.exactSize) {
        EXPECT_EQ(c.maxW, image.w());
        EXPECT_EQ(c.maxH, image.h());
    }
    EXPECT_EQ(4, image.d()) << "icons keep their transparency";
}

INSTANTIATE_TEST_SUITE_P(Images, ImageFile, ::testing::ValuesIn(kImages),
                         [](const ::testing::TestParamInfo<ImageCase>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

// Whatever image path the program's sources name must be one of the files
// checked above, so a typo in a file name cannot slip through.
TEST(ImageNames, EveryImageNamedInTheSourcesIsKnownAndPresent) {
    std::set<std::string> known;
    for (const ImageCase& c : kImages) known.insert(c.name);
    std::regex imagePath("images/([A-Za-z0-9_.-]+\\.(png|xpm|gif|jpg))");
    for (const char* dir : {"app", "support", "richtext"}) {
        for (const std::string& file : FilesIn(kRoot + "/" + dir, ".cpp")) {
            std::string text = ReadAll(kRoot + "/" + dir + "/" + file);
            for (std::sregex_iterator it(text.begin(), text.end(), imagePath), end; it != end; ++it)
                EXPECT_TRUE(known.count((*it)[1])) << dir << "/" << file << " names images/" << (*it)[1];
        }
    }
}

TEST(ImageNames, EveryImageIsCredited) {
    std::string credits = ReadAll(kRoot + "/images/CREDITS.md");
    ASSERT_FALSE(credits.empty());
    std::set<std::string> files = FilesIn(kRoot + "/images", ".png");
    EXPECT_EQ(sizeof(kImages) / sizeof(kImages[0]), files.size()) << "an image nobody loads, or one missing";
    for (const std::string& name : files)
        EXPECT_NE(std::string::npos, credits.find("`" + name + "`")) << name << " has no line in CREDITS.md";
}

}  // namespace
