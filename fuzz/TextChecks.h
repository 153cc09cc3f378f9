// What must hold of a rich text after any load or edit: a well linked chain
// owned by its display, a current character inside it, a selection inside
// the text, and rows that follow the text's line breaks.
#ifndef QUORVA_TEXTCHECKS_H
#define QUORVA_TEXTCHECKS_H

#include "Character.h"
#include "Fl_RichTextDisplay.h"
#include "FuzzCheck.h"
#include "Hyperlink.h"
#include "Utf8.h"

#include <FL/Enumerations.H>
#include <string>

// The text's bytes, after checking the chain and its layout. The row count
// is the last node's row + 1 after a full layout; editing may leave it
// larger (rows are added as the text grows and dropped at the next full
// layout).
inline std::string CheckedText(Fl_RichTextDisplay* d, bool fullLayout = true) {
    std::string text;
    bool currentFound = d->mpCurrentChar == nullptr;
    Character* previous = nullptr;
    int rowBase = 0;
    int nodes = 0;
    for (Character* c = d->mpFirstChar; c; previous = c, c = c->mpNext) {
        FUZZ_CHECK(c->mpPrev == previous);
        FUZZ_CHECK(c->mpDisplay == d);
        // A face of FLTK's table plus the bold (+1) and italic (+2) offsets,
        // and a size FLTK can open: what a styled file can hold.
        int face = c->mFont - (c->mStyle & STYLE_BOLD) - (c->mStyle & STYLE_ITALIC);
        FUZZ_CHECK(face >= 0 && face < FL_FREE_FONT);
        FUZZ_CHECK(c->mSize <= Character::kMaxFileFontSize);
        FUZZ_CHECK(text.size() < 1000000);  // no cycle
        if (c == d->mpCurrentChar) currentFound = true;
        if (!previous) {
            FUZZ_CHECK(c->mLine == 0);
            rowBase = c->mY;
        } else {
            int step = c->mLine - previous->mLine;
            FUZZ_CHECK(previous->mChar == '\n' ? step == 1 : (step == 0 || step == 1));
        }
        FUZZ_CHECK(c->mY - rowBase == c->mLine * d->mLineHeight);
        // A node holds one character: a whole UTF-8 sequence, or one byte.
        FUZZ_CHECK(c->Length() >= 1 && c->Length() <= 4);
        char bytes[4];
        int length = c->GetBytes(bytes);
        FUZZ_CHECK(length == 1 || Utf8::SequenceLength(bytes, static_cast<size_t>(length)) == length);
        c->AppendBytes(text);
        nodes++;
    }
    FUZZ_CHECK(currentFound);
    int rows = previous ? previous->mLine + 1 : 1;
    FUZZ_CHECK(fullLayout ? d->mTotalLines == rows : d->mTotalLines >= rows);
    int n = nodes;
    // Text is selected when 0 <= start <= end; any other pair means none.
    bool selected = d->mSelectStart >= 0 && d->mSelectEnd >= d->mSelectStart;
    FUZZ_CHECK(!selected || d->mSelectEnd < n);
    return text;
}

// Every hyperlink record is counted once per character that carries it.
inline void CheckLinkCounts(Fl_RichTextDisplay* d) {
    List<Hyperlink*>& links = Fl_RichTextDisplay::mHyperlinkList;
    for (int i = 0; i < links.mCount; i++) {
        int uses = 0;
        for (Character* c = d->mpFirstChar; c; c = c->mpNext) uses += c->mpHyperlink == links.mpItems[i];
        FUZZ_CHECK(links.mpItems[i]->mRefCount == uses);
    }
    for (Character* c = d->mpFirstChar; c; c = c->mpNext) {
        if (!c->mpHyperlink) continue;
        bool listed = false;
        for (int i = 0; i < links.mCount; i++) listed |= links.mpItems[i] == c->mpHyperlink;
        FUZZ_CHECK(listed);
    }
}

#endif
