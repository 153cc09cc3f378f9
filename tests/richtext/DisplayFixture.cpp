/*
 * Puts two rich text displays side by side in a real X window and lets tests work them without a
 * user. Mouse input is made by filling in FLTK's global event state and calling a display's
 * handler directly. Results are read back from the character nodes, from the selection or
 * clipboard, and from pixels drawn offscreen. SetUp has to run first, since the helpers use the
 * window and displays it creates.
 */
#include "DisplayFixture.h"

#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Receives FL_PASTE and keeps the text.
class PasteTarget : public Fl_Widget {
public:
    std::string mText;
    bool mGot = false;
    PasteTarget() : Fl_Widget(0, 0, 1, 1) {}
    void draw() override {}
    int handle(int event) override {
        if (event != FL_PASTE) return 0;
        // Copied by length while the event is being handled, as the text belongs to FLTK.
        mText.assign(Fl::event_text(), static_cast<size_t>(Fl::event_length()));
        mGot = true;
        return 1;
    }
};

}  // namespace

// Opens the X display once, retrying: a busy virtual server may refuse a
// connection for a moment while many test programs start.
static void OpenDisplay() {
    // The connection lasts for the whole program, so later tests return here.
    if (fl_display) return;
    // 100 tries 50 ms apart, about five seconds in all.
    for (int i = 0; i < 100; i++) {
        if (Display* d = XOpenDisplay(nullptr)) {
            fl_open_display(d);
            return;
        }
        usleep(50000);
    }
    // The last attempt is FLTK's own, which ends the program with a message if it fails.
    fl_open_display();
}

void DisplayTest::SetUp() {
    OpenDisplay();
    mWindow.reset(new Fl_Double_Window(800, 300, "display test"));
    mDisplay = new Fl_RichTextDisplay(0, 0, 400, 300);
    mOther = new Fl_RichTextDisplay(400, 0, 400, 300);
    // Widgets made after this, such as the paste target, do not become children of the window. The
    // two displays did, and are deleted with it.
    mWindow->end();
    mWindow->show();
    mWindow->wait_for_expose();  // drawing before the first expose is lost
    Fl::check();
}

void DisplayTest::TearDown() {
    mWindow->hide();
    Fl::check();
    mWindow.reset();
    Fl_RichTextDisplay::RemoveUnusedHyperlinks();
    // Focus is global in FLTK and changes how a selection is drawn, so it must not carry over to
    // the next test.
    Fl::focus(nullptr);
}

std::string DisplayTest::Text(Fl_RichTextDisplay* d) {
    std::string s;
    for (Character* c = (d ? d : mDisplay)->mpFirstChar; c; c = c->mpNext) c->AppendBytes(s);
    return s;
}

// Counts nodes, not bytes: a UTF-8 character of several bytes is one node.
int DisplayTest::Count(Fl_RichTextDisplay* d) {
    int n = 0;
    for (Character* c = (d ? d : mDisplay)->mpFirstChar; c; c = c->mpNext) n++;
    return n;
}

int DisplayTest::Mouse(int event, int x, int y, int clicks, int state, int button, bool isClick,
                       Fl_RichTextDisplay* d) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = x + mWindow->x();
    Fl::e_y_root = y + mWindow->y();
    Fl::e_keysym = FL_Button + button;
    // FLTK counts the extra clicks: 0 is a single click, 1 a double click.
    Fl::e_clicks = clicks;
    Fl::e_is_click = isClick ? 1 : 0;
    // A release reports its button as already up; other events show it held down.
    Fl::e_state = state | (event == FL_RELEASE ? 0 : FL_BUTTON(button));
    return (d ? d : mDisplay)->handle(event);
}

int DisplayTest::Click(int x, int y, int clicks, int state) {
    Mouse(FL_PUSH, x, y, clicks, state);
    return Mouse(FL_RELEASE, x, y, clicks, state);
}

// Node positions are relative to the display, so its own x is added. Scrolling is not taken into
// account, and pos must name an existing node.
int DisplayTest::MidX(int pos, int dx) {
    Character* c = At(pos);
    return mDisplay->x() + c->mX + c->mWidth / 2 + dx;
}

// With rows 20 px high in a display at y 0, row 1 gives 30, inside its box from 24 to 44.
int DisplayTest::RowY(int row) { return mDisplay->y() + row * mDisplay->mLineHeight + 10; }

std::string DisplayTest::Pasted(int source) {
    PasteTarget target;
    // Source 0 is the selection, 1 the clipboard. When this program owns it, FLTK delivers
    // FL_PASTE before paste returns, so the text can be read at once.
    Fl::paste(target, source);
    return target.mText;
}

std::vector<unsigned char> DisplayTest::Snapshot(const char* name) {
    // Drawn into an offscreen image: windows of other test programs may
    // cover parts of this one on the shared virtual screen.
    mWindow->make_current();
    int w = mWindow->w(), h = mWindow->h();
    std::vector<unsigned char> img(static_cast<size_t>(w * h * 3));
    Fl_Offscreen offscreen = fl_create_offscreen(w, h);
    fl_begin_offscreen(offscreen);
    fl_color(FL_BLACK);
    fl_rectf(0, 0, w, h);
    mDisplay->draw();
    mOther->draw();
    // Must come before the offscreen is ended, as it reads from the surface being drawn on.
    fl_read_image(img.data(), 0, 0, w, h);
    fl_end_offscreen();
    fl_delete_offscreen(offscreen);
    if (const char* dir = getenv("QUORVA_SNAPSHOT_DIR")) {
        std::string path = std::string(dir) + "/" + name + ".ppm";
        if (FILE* f = fopen(path.c_str(), "wb")) {
            // P6 stores three bytes a pixel, row by row, just as the buffer does.
            fprintf(f, "P6\n%d %d\n255\n", w, h);
            fwrite(img.data(), 1, img.size(), f);
            fclose(f);
        }
    }
    return img;
}

unsigned DisplayTest::Pixel(const std::vector<unsigned char>& img, int x, int y) {
    // Takes the row length from the window, so img must be a snapshot of it. At width 800, pixel
    // (10, 3) starts at byte (3 * 800 + 10) * 3 = 7230.
    size_t i = static_cast<size_t>((y * mWindow->w() + x) * 3);
    return (static_cast<unsigned>(img[i]) << 16) | (static_cast<unsigned>(img[i + 1]) << 8) | img[i + 2];
}

// Gives the same 0xRRGGBB form as Pixel, for palette indexes and direct colours alike: 0xAAC8FF00
// becomes 0xAAC8FF.
unsigned DisplayTest::Rgb(Fl_Color c) {
    unsigned char r, g, b;
    Fl::get_color(c, r, g, b);
    return (static_cast<unsigned>(r) << 16) | (static_cast<unsigned>(g) << 8) | b;
}
