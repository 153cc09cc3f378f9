// Coloured letters in a selection stay readable: drawn in a colour with
// enough contrast on the selection's colour, of the same hue.
#include "DisplayFixture.h"

#include "ReadableColour.h"

#include <algorithm>
#include <vector>

namespace {

// Colours as the rhyme colours and the stress clashes give them.
const Fl_Color kLetterColours[] = {fl_rgb_color(0, 77, 180),
                                   fl_rgb_color(168, 64, 0),
                                   fl_rgb_color(0, 112, 48),
                                   fl_rgb_color(135, 0, 153),
                                   FL_RED,
                                   FL_BLACK};

TEST(ReadableColourTest, KeepsAReadableColourAndMovesOthersOnlyAsFarAsTheyMust) {
    const Fl_Color backgrounds[] = {FL_SELECTION_COLOR, 0xAAC8FF00, FL_WHITE, fl_rgb_color(30, 30, 30),
                                    fl_color_average(FL_SELECTION_COLOR, fl_rgb_color(245, 255, 205), 0.5f)};
    for (Fl_Color back : backgrounds) {
        for (Fl_Color text : kLetterColours) {
            const Fl_Color shown = ReadableColour::On(text, back);
            EXPECT_GE(ReadableColour::Contrast(shown, back), ReadableColour::kContrast)
                << std::hex << text << " on " << back;
            if (ReadableColour::Contrast(text, back) >= ReadableColour::kContrast) {
                EXPECT_EQ(text, shown);
            }
        }
    }
    // Lightened on the dark selection colour, the blue stays blue.
    unsigned char r, g, b;
    Fl::get_color(ReadableColour::On(kLetterColours[0], FL_SELECTION_COLOR), r, g, b);
    EXPECT_GT(b, r);
    EXPECT_GT(b, g);
}

class SelectionContrastTest : public DisplayTest {
protected:
    // The strongest contrast between a pixel of the letter at `pos` and the
    // middle of the blank after it (both selected): the letter's colour,
    // where its strokes are solid.
    double LetterContrast(const std::vector<unsigned char>& img, int pos) {
        Character* letter = At(pos);
        Character* blank = At(pos + 1);
        const unsigned back = Pixel(img, blank->mX + blank->mWidth / 2, blank->mY - 5);
        double best = 1;
        for (int y = letter->mY - mDisplay->mLineHeight + 5; y < letter->mY + 3; y++)  // within the selection
            for (int x = letter->mX; x < letter->mX + letter->mWidth; x++)
                best = std::max(best, ReadableColour::Contrast(Pixel(img, x, y) << 8, back << 8));
        return best;
    }
};

TEST_F(SelectionContrastTest, ColouredLettersAreReadableOnTheSelection) {
    Add("H H H H H H ");
    for (int i = 0; i < 6; i++) {
        At(2 * i)->mColor = kLetterColours[i];
        At(2 * i)->SetFontSize(24);
    }
    mDisplay->SelectText(0, 11);
    for (bool focused : {true, false}) {
        Fl::focus(focused ? mDisplay : nullptr);
        const auto img = Snapshot(focused ? "selected-colours-focused" : "selected-colours");
        for (int i = 0; i < 6; i++)
            EXPECT_GE(LetterContrast(img, 2 * i), 4.4)
                << "letter " << i << (focused ? " in the focused selection" : " in the selection");
    }
}

}  // namespace
