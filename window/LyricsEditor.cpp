#include "LyricsEditor.h"

#include "WindowShortcuts.h"

#include <FL/Fl.H>

// Declined before the editor looks at the key at all: Ctrl+0 and Ctrl+minus
// carry text and would otherwise be typed.
// Keys that notify already are told again; the listeners act only when the
// line changed, so a second notice costs a comparison.
int LyricsEditor::HandleKey() {
    if (WindowShortcuts::Claims(Fl::event_key(), Fl::event_state())) return 0;
    const int row = GetCursorLine();
    const int result = Fl_RichTextEditor::HandleKey();
    if (GetCursorLine() != row) DoCursorMovedCallbacks();
    return result;
}
