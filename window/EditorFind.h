// EditorFind: Find and Replace carried out in a rich-text editor. The
// editor's text is read with the byte where each of its characters starts,
// so that a TextSearch's byte offsets become the editor's character
// positions. A match found is selected; Replace changes a selected match
// (one undo record), Replace All every match that does not overlap the one
// before it (one undo step). Unless the search matches case, a replacement
// typed in lower case takes the case of each match it replaces
// (CasePattern). Nothing here notifies: the caller does.
#ifndef QUORVA_EDITORFIND_H
#define QUORVA_EDITORFIND_H

#include "TextSearch.h"

#include <string>

class Fl_RichTextEditor;

class EditorFind {
public:
    enum Result { kNotFound, kFound, kWrapped };

    // The next match after the selection's start, or after the cursor when
    // nothing is selected; `forward` false finds the one before.
    static Result Find(Fl_RichTextEditor* editor, const TextSearch& search, bool forward);
    // Replaces the selection when it is exactly a match; false when it is not.
    static bool ReplaceSelected(Fl_RichTextEditor* editor, const TextSearch& search, const std::string& replacement);
    // The number of matches replaced.
    static int ReplaceAll(Fl_RichTextEditor* editor, const TextSearch& search, const std::string& replacement);
};

#endif
