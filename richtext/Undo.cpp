/*
 * Provides the steps the undo records share: taking nodes out of the text, deleting detached
 * chains and exchanging styling. A text range is found through the node before it, null meaning
 * the start of the text.
 */
#include "Undo.h"

#include "Character.h"
#include "Fl_RichTextEditor.h"

unsigned long Undo::NewState() {
    static unsigned long last = 0;
    return ++last;
}

void Undo::DestroyChain(Character* first, Character* last) {
    if (!first || !last) return;
    Character* c = first;
    while (c) {
        Character* next = c->mpNext;
        // A detached chain keeps its old outer links, so the walk must end at last; going further
        // would delete nodes that are still in the text.
        bool wasLast = (c == last);
        delete c;
        if (wasLast) break;
        c = next;
    }
}

void Undo::DetachChain(Character* first, Character* last) {
    if (!first || !last) return;
    int from = mpEditor->GetCharPos(first);
    if (from < 0) return;
    // Three nodes from position 10 give the range 10 to 12.
    int length = 1;
    for (Character* c = first; c && c != last; c = c->mpNext) length++;
    // The display's own cut: the editor's would empty the undo lists.
    mpEditor->Fl_RichTextDisplay::CutText(from, from + length - 1, nullptr, nullptr);
}

void Undo::RestoreStyling(Character* copy, Character* before, bool withLinks) {
    Fl_RichTextEditor* editor = mpEditor;
    Character* first = before ? before->mpNext : editor->mpFirstChar;
    Character* text = first;
    Character* last = nullptr;
    int count = 0;
    // Copy and text are walked in step, and the shorter of the two ends the loop.
    for (Character* c = copy; c && text; c = c->mpNext, text = text->mpNext) {
        if (withLinks) text->CopyHyperlink(c);
        text->CopyAllStyling(c);
        last = text;
        count++;
    }
    // The old widths move the rows that follow; the row count, scroll
    // ranges and widest row must follow them as after any style change.
    editor->ResizeText();
    if (count > 1) {
        editor->Fl_RichTextDisplay::SelectText(first, last);
        editor->SetTextCursor(false);
    }
}

void Undo::SwapStyling(Character*& first, Character*& last, Character* before, bool withLinks) {
    Character* textFirst = before ? before->mpNext : mpEditor->mpFirstChar;
    Character* textLast = nullptr;
    Character* text = textFirst;
    for (Character* c = first; c && text; c = c->mpNext, text = text->mpNext) textLast = text;
    Character* now = nullptr;
    // The range's present styling must be copied before RestoreStyling overwrites it; that copy
    // then replaces the old chain, ready for the next exchange.
    if (textLast) Fl_RichTextDisplay::CopyCharacters(textFirst, textLast, &now);
    RestoreStyling(first, before, withLinks);
    DestroyChain(first, last);
    first = now;
    last = now ? now->GetLastChar() : nullptr;
}
