// The styled text reader on any bytes: an optional hyperlink section, then
// the character section, read into a shown editor. Whatever the bytes, the
// text stays a consistent chain and every link is counted where it is used;
// a text that was read is written and read back to the same bytes.
// Runs on an X display (xvfb-run).
#include "Fl_RichTextEditor.h"
#include "FuzzCheck.h"
#include "TextChecks.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>
#include <cstdio>
#include <cstring>

// The reader reports a damaged file in a message box. Here the box is not
// shown (a modal box would wait for a click); the messages are counted.
static int sAlerts = 0;
void fl_alert(const char*, ...) { sAlerts++; }

namespace {
Fl_Double_Window* sWindow;
Fl_RichTextEditor* sDisplay;

// Both sections as the editor writes them; empty when writing failed.
std::string Saved() {
    FILE* file = tmpfile();
    if (!file) return std::string();
    bool ok = sDisplay->SaveHyperlinksToFile(file) && sDisplay->SaveToFile(file);
    std::string bytes;
    if (ok) {
        rewind(file);
        char block[4096];
        size_t n;
        while ((n = fread(block, 1, sizeof block, file)) > 0) bytes.append(block, n);
    }
    fclose(file);
    return bytes;
}

void Clear() {
    sDisplay->DeleteAllText();
    sDisplay->EmptyHyperlinkList();
    FUZZ_CHECK(Fl_RichTextDisplay::mHyperlinkList.mCount == 0);
}

// Saving what was read and reading it back gives the same text, and saving
// that gives the same bytes. Only a link with an empty address cannot be
// saved (its length would be 0).
void CheckRoundTrip(const std::string& text) {
    bool emptyUrl = false;
    for (int i = 0; i < Fl_RichTextDisplay::mHyperlinkList.mCount; i++)
        emptyUrl |= Fl_RichTextDisplay::mHyperlinkList.mpItems[i]->mUrl[0] == '\0';
    sAlerts = 0;
    std::string first = Saved();
    FUZZ_CHECK(first.empty() == emptyUrl);
    if (emptyUrl) return;
    Clear();
    FILE* file = fmemopen(&first[0], first.size(), "rb");
    FUZZ_CHECK(file);
    FUZZ_CHECK(sDisplay->LoadHyperlinksFromFile(file) && sDisplay->LoadFromFile(file));
    fclose(file);
    FUZZ_CHECK(sAlerts == 0);
    FUZZ_CHECK(CheckedText(sDisplay) == text);
    CheckLinkCounts(sDisplay);
    FUZZ_CHECK(Saved() == first);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fl_open_display();
    sWindow = new Fl_Double_Window(400, 300);
    sDisplay = new Fl_RichTextEditor(0, 0, 400, 300);
    sWindow->end();
    sWindow->show();
    Fl::check();
    // An empty text read from a file: the first full layout, after which
    // the row count is that of the text (1).
    char none[4] = {0, 0, 0, 0};
    FILE* empty = fmemopen(none, sizeof none, "rb");
    sDisplay->LoadFromFile(empty);
    fclose(empty);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    bool withLinks = data[0] & 1;
    FILE* file = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!file) return 0;
    if (size == 1) {  // fmemopen of zero bytes is not portable; an empty file
        fclose(file);
        file = tmpfile();
    }
    sAlerts = 0;
    int linksBefore = Fl_RichTextDisplay::mHyperlinkList.mCount;
    int linksOk = withLinks ? sDisplay->LoadHyperlinksFromFile(file) : 1;
    long charsAt = ftell(file);
    int32_t count = 0;
    bool haveCount = fread(&count, 4, 1, file) == 1;  // little-endian machine
    fseek(file, charsAt, SEEK_SET);
    int charsOk = linksOk ? sDisplay->LoadFromFile(file) : 1;
    fclose(file);

    FUZZ_CHECK((linksOk && charsOk) == (sAlerts == 0));
    FUZZ_CHECK(sAlerts <= 1);
    std::string text = CheckedText(sDisplay);
    CheckLinkCounts(sDisplay);
    if (linksOk && charsOk) {
        FUZZ_CHECK(haveCount);
        FUZZ_CHECK(static_cast<int>(text.size()) == (count > 0 ? count : 0));
        FUZZ_CHECK(sDisplay->mpCurrentChar == nullptr);
        CheckRoundTrip(text);
    }
    if (linksOk && withLinks) FUZZ_CHECK(Fl_RichTextDisplay::mHyperlinkList.mCount >= linksBefore);
    for (int i = 0; i < Fl_RichTextDisplay::mHyperlinkList.mCount; i++)
        FUZZ_CHECK(strlen(Fl_RichTextDisplay::mHyperlinkList.mpItems[i]->mUrl) <= 255);

    Clear();
    return 0;
}
