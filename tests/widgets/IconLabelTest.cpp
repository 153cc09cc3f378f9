// Icon labels on menu items and widgets: their parts, forms, greyed images,
// and what they look like on screen.
#include <gtest/gtest.h>  // before the X11 headers, whose macros clash with it

#include "TestDisplay.h"
#include "icon_label.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_Menu_Window.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cstring>
#include <memory>

namespace {

// Side of the square test icons in pixels. The screen tests expect 16 * 16 = 256 pixels of an
// icon's colour, so the icons must be drawn unscaled.
const int kIcon = 16;

// A plain 16 by 16 image of one colour, owned by whoever gets it.
Fl_RGB_Image* SolidImage(uchar r, uchar g, uchar b) {
    uchar* pixels = new uchar[kIcon * kIcon * 3];
    for (int i = 0; i < kIcon * kIcon; ++i) {
        pixels[i * 3] = r;
        pixels[i * 3 + 1] = g;
        pixels[i * 3 + 2] = b;
    }
    Fl_RGB_Image* image = new Fl_RGB_Image(pixels, kIcon, kIcon, 3);
    // Makes the image delete[] the pixel buffer when it is destroyed; without it the buffer would
    // leak, since no one else keeps the pointer.
    image->alloc_array = 1;
    return image;
}

// The first pixel of an RGB image, as 0xRRGGBB.
unsigned FirstPixel(const Fl_Image* image) {
    // An RGB image keeps its packed pixels in data()[0]. Three bytes are read, so the image needs
    // a depth of at least 3; a pure red one gives 0xff0000.
    const uchar* p = reinterpret_cast<const uchar*>(image->data()[0]);
    return (p[0] << 16) | (p[1] << 8) | p[2];
}

// A multi label travels in the item's text pointer, so this cast holds only for items whose text
// was set from an Fl_Multi_Label; a plain string would be misread as a struct.
Fl_Multi_Label* MultiOf(const Fl_Menu_Item& item) {
    return reinterpret_cast<Fl_Multi_Label*>(const_cast<char*>(item.text));
}

// The flags are in place before a test calls set_icon_label, which picks the normal or the greyed
// image by them. The label type stays normal until that call.
Fl_Menu_Item MenuItem(Fl_Multi_Label* label, int flags = 0) {
    Fl_Menu_Item item = {};
    item.text = reinterpret_cast<const char*>(label);
    item.flags = flags;
    return item;
}

class IconLabelTest : public ::testing::Test {};

TEST_F(IconLabelTest, MadeInIconFormWithTwoBlanksBeforeTheText) {
    Fl_RGB_Image* red = SolidImage(255, 0, 0);
    Fl_Multi_Label* ml = make_icon_label("Cut", red);
    EXPECT_EQ(_FL_IMAGE_LABEL, ml->typea);
    EXPECT_EQ(FL_NORMAL_LABEL, ml->typeb);
    EXPECT_STREQ("  Cut", ml->labelb);

    Fl_Menu_Item item = MenuItem(ml);
    set_icon_label(&item);
    EXPECT_EQ(_FL_MULTI_LABEL, item.labeltype());
    EXPECT_EQ(reinterpret_cast<const char*>(red), ml->labela);
    EXPECT_STREQ("Cut", get_icon_label_text(&item));
    free_icon_label(&item);
    EXPECT_EQ(nullptr, item.text);
}

TEST_F(IconLabelTest, TextIsTheSameInBothFormsAndTogglingTwiceRestores) {
    Fl_RGB_Image* red = SolidImage(255, 0, 0);
    Fl_Menu_Item item = MenuItem(make_icon_label("Cut", red));
    set_icon_label(&item);
    Fl_Multi_Label* ml = MultiOf(item);

    // The call names no label, yet changes one that already exists: the form is state shared by
    // the whole program. A test that toggles must toggle back, or later tests start in text-only
    // form.
    toggle_icon_labels();
    EXPECT_EQ(FL_NORMAL_LABEL, ml->typea);
    EXPECT_EQ(FL_FREE_LABELTYPE, ml->typeb);
    EXPECT_STREQ("Cut", ml->labela);
    // The image pointer moves to the second part, under a type that draws no image, so the next
    // toggle can put it back.
    EXPECT_EQ(reinterpret_cast<const char*>(red), ml->labelb);
    EXPECT_STREQ("Cut", get_icon_label_text(&item));

    toggle_icon_labels();
    EXPECT_EQ(_FL_IMAGE_LABEL, ml->typea);
    EXPECT_EQ(FL_NORMAL_LABEL, ml->typeb);
    EXPECT_EQ(reinterpret_cast<const char*>(red), ml->labela);
    EXPECT_STREQ("  Cut", ml->labelb);
    EXPECT_STREQ("Cut", get_icon_label_text(&item));
    free_icon_label(&item);
}

TEST_F(IconLabelTest, FreeingInTextOnlyFormReleasesEverything) {
    // Run under the sanitizer build, a wrong start of the text allocation or
    // a forgotten image shows up as an error or a leak.
    Fl_Menu_Item item = MenuItem(make_icon_label("Paste", SolidImage(0, 0, 255)), FL_MENU_INACTIVE);
    // The item is inactive, so a greyed image exists beside the blue one, and freeing has both to
    // release as well as the text.
    set_icon_label(&item);
    toggle_icon_labels();
    EXPECT_STREQ("Paste", get_icon_label_text(&item));
    free_icon_label(&item);
    EXPECT_EQ(nullptr, item.text);
    toggle_icon_labels();  // back to icon form for the other tests
}

TEST_F(IconLabelTest, InactiveItemShowsAGreyedImageMadeOnce) {
    Fl_RGB_Image* red = SolidImage(255, 0, 0);
    Fl_Menu_Item item = MenuItem(make_icon_label("Cut", red), FL_MENU_INACTIVE);
    set_icon_label(&item);
    Fl_Multi_Label* ml = MultiOf(item);
    const Fl_Image* greyed = reinterpret_cast<const Fl_Image*>(ml->labela);
    ASSERT_NE(reinterpret_cast<const Fl_Image*>(red), greyed);
    EXPECT_EQ(kIcon, greyed->w());
    EXPECT_EQ(kIcon, greyed->h());
    // One third red, two thirds the toolkit's grey.
    uchar r, g, b;
    // The grey is read at run time because a program can change it. With a grey of 192, red should
    // be 84.15 + 128.64 = 212.79 and the other two channels 128.64; the tolerance of 3 takes up
    // rounding.
    Fl::get_color(FL_GRAY, r, g, b);
    unsigned pixel = FirstPixel(greyed);
    EXPECT_NEAR(0.33 * 255 + 0.67 * r, (pixel >> 16) & 0xff, 3);
    EXPECT_NEAR(0.67 * g, (pixel >> 8) & 0xff, 3);
    EXPECT_NEAR(0.67 * b, pixel & 0xff, 3);
    EXPECT_EQ(0xff0000u, FirstPixel(red)) << "the original must stay untouched";

    // The flag and the image in the label have to change together, since the menu draws whatever
    // image the label holds.
    set_active(&item, true);
    EXPECT_FALSE(item.flags & FL_MENU_INACTIVE);
    EXPECT_EQ(reinterpret_cast<const char*>(red), ml->labela);
    set_active(&item, false);
    EXPECT_TRUE(item.flags & FL_MENU_INACTIVE);
    // Comparing addresses rather than colours shows that the earlier greyed image came back and no
    // second one was made.
    EXPECT_EQ(reinterpret_cast<const Fl_Image*>(ml->labela), greyed) << "greyed image is reused";
    free_icon_label(&item);
}

TEST_F(IconLabelTest, NullTextAndImageGiveATransparentRowAndTwoBlanks) {
    Fl_Multi_Label* ml = make_icon_label(nullptr, nullptr);
    Fl_Menu_Item item = MenuItem(ml);
    set_icon_label(&item);
    const Fl_Image* image = reinterpret_cast<const Fl_Image*>(ml->labela);
    ASSERT_NE(nullptr, image);
    // As wide as a 16-pixel icon, so the text starts where it would beside a real one, while a
    // single row adds no height.
    EXPECT_EQ(16, image->w());
    EXPECT_EQ(1, image->h());
    EXPECT_NE(nullptr, dynamic_cast<const Fl_Pixmap*>(image));
    EXPECT_STREQ("  ", ml->labelb);
    EXPECT_STREQ("", get_icon_label_text(&item));
    free_icon_label(&item);
}

TEST_F(IconLabelTest, ForeignLabelsAreLeftAlone) {
    // A plain text item and a multi label that is not an icon label.
    Fl_Menu_Item plain = {};
    plain.text = "Plain";
    set_icon_label(&plain);
    // The label has no image to swap, but the inactive flag must still be set.
    set_active(&plain, false);
    EXPECT_EQ(FL_NORMAL_LABEL, plain.labeltype());
    EXPECT_STREQ("Plain", get_icon_label_text(&plain));
    EXPECT_TRUE(plain.flags & FL_MENU_INACTIVE);

    // Two normal parts match neither form of an icon label: icon form is image then normal,
    // text-only form is normal then free. The struct is on the stack and its strings are literals,
    // so freeing any of it would corrupt the heap.
    Fl_Multi_Label foreign = {"a", "b", FL_NORMAL_LABEL, FL_NORMAL_LABEL};
    Fl_Menu_Item other = {};
    foreign.label(&other);
    EXPECT_EQ(nullptr, get_icon_label_text(&other));
    free_icon_label(&other);  // not ours: untouched
    EXPECT_EQ(reinterpret_cast<const char*>(&foreign), other.text);
}

TEST_F(IconLabelTest, FreeingAPlainLabelDeletesItsText) {
    Fl_Box box(0, 0, 10, 10);
    // label() keeps the pointer without copying it, and nothing else in the test releases the
    // buffer. It has to come from new[], with room for five letters and the terminator.
    char* text = new char[6];
    strcpy(text, "Hello");
    box.label(text);
    EXPECT_STREQ("Hello", get_icon_label_text(&box));
    free_icon_label(&box);
    EXPECT_EQ(nullptr, box.label());
}

TEST_F(IconLabelTest, WidgetLabelCarriesTheImageOnlyInsideTheLabel) {
    Fl_Box box(0, 0, 100, 24);
    Fl_RGB_Image* red = SolidImage(255, 0, 0);
    box.label(reinterpret_cast<const char*>(make_icon_label("Copy", red)));
    set_icon_label(&box);
    EXPECT_EQ(_FL_MULTI_LABEL, box.labeltype());
    // An image set on the widget too could be drawn a second time beside the one inside the label.
    EXPECT_EQ(nullptr, box.image());
    EXPECT_STREQ("Copy", get_icon_label_text(&box));

    set_active(&box, false);
    EXPECT_FALSE(box.active());
    EXPECT_EQ(nullptr, box.image());
    Fl_Multi_Label* ml = reinterpret_cast<Fl_Multi_Label*>(const_cast<char*>(box.label()));
    EXPECT_NE(reinterpret_cast<const char*>(red), ml->labela);
    free_icon_label(&box);
    EXPECT_EQ(nullptr, box.label());
}

// --- On screen ---------------------------------------------------------------

// Counts pixels of a window area close to a colour.
int CountNear(const uchar* rgb, int n, int r, int g, int b) {
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const uchar* p = rgb + i * 3;
        // Each channel may be off by at most 23. Pure red matches, but red greyed with a grey of
        // 192, about (213, 129, 129), does not, so the two states of an icon can be told apart.
        // The buffer must hold n packed pixels of three bytes.
        if (abs(p[0] - r) < 24 && abs(p[1] - g) < 24 && abs(p[2] - b) < 24) ++count;
    }
    return count;
}

// Draws a box carrying an icon label into an image, away from the screen, so
// other windows on the display cannot get in the way.
class IconLabelScreenTest : public IconLabelTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenTestDisplay());
        mWindow.reset(new Fl_Window(200, 40, "icon label"));
        // The window is still the current group here, so it takes the box as its child and deletes
        // it. The white flat background leaves the label as the only source of red and dark
        // pixels.
        mBox = new Fl_Box(0, 0, 200, 40);
        mBox->box(FL_FLAT_BOX);
        mBox->color(FL_WHITE);
        mBox->align(FL_ALIGN_INSIDE | FL_ALIGN_LEFT);
        mBox->labelcolor(FL_BLACK);
        mWindow->end();
        mBox->label(reinterpret_cast<const char*>(make_icon_label("Replace", SolidImage(255, 0, 0))));
        set_icon_label(mBox);
    }
    // Runs before the fixture destroys the window and the box with it; the box does not own its
    // label, so freeing it later would be too late.
    void TearDown() override { free_icon_label(mBox); }

    void Capture() {
        Fl_Image_Surface surface(200, 40);
        surface.set_current();
        surface.draw(mBox);
        std::unique_ptr<Fl_RGB_Image> image(surface.image());
        // Drawing must go back to the display before the local surface is destroyed, or later
        // drawing would use a surface that is gone.
        Fl_Display_Device::display_device()->set_current();
        // CountNear steps three bytes a pixel, so another depth would make it read the wrong
        // channels.
        ASSERT_EQ(3, image->d());
        const uchar* pixels = reinterpret_cast<const uchar*>(image->data()[0]);
        mRed = CountNear(pixels, 200 * 40, 255, 0, 0);
        mDark = CountNear(pixels, 200 * 40, 0, 0, 0);
    }

    std::unique_ptr<Fl_Window> mWindow;
    Fl_Box* mBox = nullptr;
    int mRed = 0, mDark = 0;
};

TEST_F(IconLabelScreenTest, DrawsTheIconBesideTheText) {
    Capture();
    // An exact count catches a clipped icon as well as a second copy, which would give 512.
    EXPECT_EQ(kIcon * kIcon, mRed) << "the whole icon, drawn once";
    EXPECT_GT(mDark, 20) << "the text";
}

TEST_F(IconLabelScreenTest, InactiveWidgetDrawsNoPureRed) {
    set_active(mBox, false);
    Capture();
    EXPECT_EQ(0, mRed);
}

TEST_F(IconLabelScreenTest, TextOnlyFormDrawsNoIcon) {
    toggle_icon_labels();
    Capture();
    // Toggled back before the checks. A failed assertion inside Capture returns only from Capture,
    // so this line still runs and the other tests get icon form.
    toggle_icon_labels();
    EXPECT_EQ(0, mRed);
    EXPECT_GT(mDark, 20);
}

// --- In a real pop-up menu -----------------------------------------------------

struct MenuShot {
    int red = 0, green = 0;  // pixels of the active and of the greyed icon's colour
    // Tells a menu that never opened from one that opened without the icons.
    bool seen = false;
};

// Runs inside the menu's modal loop: draws the open menu window into an
// image, counts the icon colours, then closes the menu with Escape.
void ShootOpenMenu(void* data) {
    MenuShot* shot = static_cast<MenuShot*>(data);
    // An open pop-up menu holds the grab, which is how its window is found from a timer.
    Fl_Window* menu = Fl::grab();
    if (menu) {
        shot->seen = true;
        Fl_Image_Surface surface(menu->w(), menu->h());
        surface.set_current();
        surface.draw(menu);
        std::unique_ptr<Fl_RGB_Image> image(surface.image());
        Fl_Display_Device::display_device()->set_current();
        const uchar* pixels = reinterpret_cast<const uchar*>(image->data()[0]);
        int n = image->w() * image->h();
        shot->red = CountNear(pixels, n, 255, 0, 0);
        uchar r, g, b;
        Fl::get_color(FL_GRAY, r, g, b);
        // The blend for a greyed green icon: with a grey of 192 it is (128, 212, 128). A
        // background of that grey is 64 away in red and so is not counted.
        shot->green = CountNear(pixels, n, int(0.67 * r), int(0.33 * 255 + 0.67 * g), int(0.67 * b));
    }
    // Without a key that closes the menu popup() would not return, so Escape is sent whatever was
    // found.
    Fl::e_keysym = FL_Escape;
    Fl::e_state = 0;
    Fl::handle(FL_KEYBOARD, menu ? menu : Fl::first_window());
}

// The editors' context menu: "Cut" greyed while "Paste" stays active.
TEST_F(IconLabelScreenTest, PopupMenuShowsActiveAndGreyedIcons) {
    mWindow->show();
    while (!mWindow->visible()) Fl::wait(0.05);
    // Zeroed, so the third item has a null text, which marks the end of the menu.
    Fl_Menu_Item items[3] = {};
    items[0].text = reinterpret_cast<const char*>(make_icon_label("Cut", SolidImage(0, 255, 0)));
    items[0].flags = FL_MENU_INACTIVE;
    items[1].text = reinterpret_cast<const char*>(make_icon_label("Paste", SolidImage(255, 0, 0)));
    set_icon_label(&items[0]);
    set_icon_label(&items[1]);

    MenuShot shot;
    // Set before popup(), which blocks in its own loop until the menu closes; shot outlives the
    // timer's use of it for the same reason.
    Fl::add_timeout(0.3, ShootOpenMenu, &shot);
    const Fl_Menu_Item* picked = items->popup(20, 20, "Edit Options");
    EXPECT_EQ(nullptr, picked);
    ASSERT_TRUE(shot.seen);
    EXPECT_EQ(kIcon * kIcon, shot.red) << "the active item's icon, unchanged";
    EXPECT_EQ(kIcon * kIcon, shot.green) << "the inactive item's icon, greyed";
    free_icon_label(&items[0]);
    free_icon_label(&items[1]);
}

}  // namespace
