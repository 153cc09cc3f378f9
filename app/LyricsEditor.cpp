#include "LyricsEditor.h"

#include "WindowShortcuts.h"

#include <FL/Fl.H>

// Declined before the editor looks at the key at all: Ctrl+0 and Ctrl+minus
// carry text and would otherwise be typed.
int LyricsEditor::HandleKey() {
    if (WindowShortcuts::Claims(Fl::event_key(), Fl::event_state())) return 0;
    return Fl_RichTextEditor::HandleKey();
}
